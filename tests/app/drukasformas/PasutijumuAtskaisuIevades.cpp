/*
 * Registers the order reports' inputs, which all go through `periodsUn`: it returns a function
 * that may first run an update, may pick the warehouse, and then sets the period and title. The
 * SQL runs when the test calls the input, not at registration. Its changes are committed to the
 * demo database, so forms run later on the same data meet them too.
 */
#include "common/output/AtskaitesForma.h"
#include "tests/app/drukasformas/DrukasFormuIevades.h"

// The inputs of the order report forms: the demo firm's whole period, a title and, where the form needs
// it, the central warehouse, with a text each prints; `sql` first adds what the demo orders lack for the
// form to list anything (an agent, a note, a delivery date).
namespace drukas_ievades::pasutijumu_atskaites {

std::function<void(TDrukasForma&, db::Connection&)> periodsUn(const char* sql = nullptr,
                                                              bool nodala = false) {
    // Captures the SQL pointer, not a copy of the text, so callers must pass a literal.
    return [sql, nodala](TDrukasForma& f, db::Connection& c) {
        auto* a = dynamic_cast<TAtskaitesForma*>(&f);
        // On a form of another class this records the failure and returns from the lambda, so the
        // lines below have a valid `a`. The macro needs a function returning void, as this lambda
        // does.
        ASSERT_TRUE(a) << f.FormasVards().toStdString();
        if (sql) {
            db::Query(c, QString::fromLatin1(sql)).exec();
            // Commits the update so that other transactions can see it, while the retaining kind
            // leaves the current one open for the form's own queries.
            c.shared().commitRetaining();
        }
        if (nodala) {
            // An aggregate without grouping yields exactly one row, so the field is read with no
            // eof test. If several departments bear the name, the lowest key is taken.
            db::Query q(c, QStringLiteral("SELECT MIN(ISN) FROM N_DEPART WHERE GNOS = 'Centrālā noliktava'"));
            q.open();
            a->UzstaditOpciju(QStringLiteral("IzveletasNodalas"), q.field(0).asInt64());
        }
        a->UzstaditPeriodu(QDate(2025, 1, 1), QDate(2026, 12, 31));
        a->UzstaditVirsrakstu(QStringLiteral("DEMO ") + f.FormasVards().toUpper());
    };
}

const bool pasutAtskaisuIevades = pievienotIevades({
    {QStringLiteral("PrKlientPasutNepasut"), {periodsUn(), QStringLiteral("IR IZDARĪJUŠI PASŪTĪJUMUS")}},
    {QStringLiteral("PrNeizpildPasutijumi"), {periodsUn(), QStringLiteral("Kopā klientam")}},
    {QStringLiteral("PrPasutAtlikRealiz"), {periodsUn(nullptr, true), QStringLiteral("Baltmaize 500 g")}},
    {QStringLiteral("PrPasutArAgentu"),
     {periodsUn("UPDATE O_PASPAV SET ISAGENTS = (SELECT MIN(ISN) FROM N_AGENTS) WHERE ISAGENTS IS NULL"),
      QStringLiteral("Aģents :")}},
    {QStringLiteral("PrPasutArKomentUnKl"),
     {periodsUn("UPDATE O_PASPRC SET PIEZIMES = 'Demo piezīme' WHERE PIEZIMES IS NULL OR PIEZIMES = ''"),
      QStringLiteral("AR KOMENTĀRU UN KLIENTU")}},
    {QStringLiteral("PrPasutTermini"),
     {periodsUn("UPDATE O_PASPAV SET DAT_PIEGADE = DATUMS WHERE DAT_PIEGADE IS NULL"),
      QStringLiteral("Kopā :")}},
    {QStringLiteral("PrPasutGads"), {periodsUn(), QStringLiteral("Janvāris")}},
    {QStringLiteral("PrPasutMenesis"), {periodsUn(), QStringLiteral("Atlik")}},
    {QStringLiteral("PrPasutijumiAtsk"),
     {[](TDrukasForma& f, db::Connection& c) {
          // Runs the common input first for the warehouse, period and title, then adds the options
          // that this report alone is given here.
          periodsUn(nullptr, true)(f, c);
          auto* a = dynamic_cast<TAtskaitesForma*>(&f);
          a->UzstaditOpciju(QStringLiteral("RaditKlAtsifr"), true);
          a->UzstaditOpciju(QStringLiteral("AtlikumaDatums"), QDate(2026, 1, 31));
          a->UzstaditOpciju(QStringLiteral("PasutijumaVeids"), 2);
      },
      QStringLiteral("Sadalījums par klientiem")}},
    {QStringLiteral("PrPasutPaKlientiemDaudz"), {periodsUn(), QStringLiteral("Klienta nosaukums")}},
});

} // namespace drukas_ievades::pasutijumu_atskaites
