#include "common/output/AtskaitesForma.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include "service/sinhronizacija/PrPievienojamieKlientiForm.h"
#include "tests/app/drukasformas/DrukasFormuIevades.h"

// The inputs of the service tools' report forms, as the goods reports hub hands them: a period and a
// title of its own.
namespace drukas_ievades::servisa_atskaites {

// The demo firm prices every line: a transfer of nothing in 2000, moving no stock, carries none.
void bezIepirkumaCenas(TDrukasForma& f, db::Connection& c) {
    auto* a = dynamic_cast<TAtskaitesForma*>(&f);
    ASSERT_TRUE(a) << f.FormasVards().toStdString();
    const qint64 t = db::insertReturning(
        c, QStringLiteral("INSERT INTO O_PARPAV (DATUMS, NR_PAVADZ, ISNODALANO, ISNODALAUZ) VALUES "
                          "('03.01.2000', 'DEMO-1', (SELECT MIN(ISN) FROM N_DEPART), (SELECT MAX(ISN) FROM "
                          "N_DEPART)) RETURNING ISN"));
    db::Query q(
        c, QStringLiteral("INSERT INTO O_PARPRC (ISPARVPAV, ISPRECE, DAUDZUMS, CENA) VALUES (:T, (SELECT "
                          "MIN(ISN) FROM N_KLPREC), 0, 0)"));
    q.setParam(u"T", t);
    q.exec();
    c.shared().commitRetaining();
    a->UzstaditPeriodu(QDate(2000, 1, 1), QDate(2000, 12, 31));
    a->UzstaditVirsrakstu(QStringLiteral("DEMO ") + f.FormasVards().toUpper());
}

// The clients of a catalogue that the working database lacks: the demo firm set beside itself, by
// client code, lacks none, so the title and the column heads print alone.
void pievienojamieKlienti(TDrukasForma& f, db::Connection&) {
    auto* p = dynamic_cast<TAtskaitesForma*>(&f);
    ASSERT_TRUE(p) << f.FormasVards().toStdString();
    p->UzstaditOpciju(QStringLiteral("KlientuSalidz"), 2);
}

// The consistency checks read the whole database: the demo firm's data as it is, under their titles.
const bool servisaIevades = pievienotIevades({
    {QStringLiteral("PrBeziepCenas"), {bezIepirkumaCenas, QStringLiteral("DEMO-1")}},
    {QStringLiteral("PrApmaksuSummuParbaude"), {drukas_ievades::bezParametriem, {}}},
    {QStringLiteral("PrApmaksatasPZSaitesParbaude"), {drukas_ievades::bezParametriem, {}}},
    {QStringLiteral("PrPZParmaksuParbaude"),
     {drukas_ievades::bezParametriem, QStringLiteral("PAVADZĪMJU PĀRMAKSAS PĀRBAUDE")}},
    {QStringLiteral("PrApmPZNelegalizParbaude"), {drukas_ievades::bezParametriem, {}}},
    {QStringLiteral("PrAtgriesanasParbaude"), {drukas_ievades::bezParametriem, {}}},
    {QStringLiteral("PrPZBezsaturaParbaude"),
     {drukas_ievades::bezParametriem, QStringLiteral("PAVADZĪMES BEZ SATURA GALVA BEZ SUMMĀM")}},
    {QStringLiteral("PrArtikuluParbaude"), {drukas_ievades::bezParametriem, {}}},
    {QStringLiteral("PrPievienojamieKlienti"), {pievienojamieKlienti, QStringLiteral("Reģistrācijas Nr")}},
});

const bool sinhronizacijasFormas = pievienotLoguFormas({
    {QStringLiteral("PrPievienojamieKlienti"),
     [](db::Connection& c) { return std::make_unique<TPrPievienojamieKlienti>(c); }},
});

} // namespace drukas_ievades::servisa_atskaites
