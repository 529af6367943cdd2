#include "common/output/AtskaitesForma.h"
#include "tests/app/drukasformas/DrukasFormuIevades.h"

// The inputs of the declarations: the demo firm's whole period, and a text of the statutory form each
// prints (their pages show the form's own heading, not a title the hub gives).
namespace drukas_ievades::deklaracijas {

void periods(TDrukasForma& f, db::Connection&) {
    auto* a = dynamic_cast<TAtskaitesForma*>(&f);
    ASSERT_TRUE(a) << f.FormasVards().toStdString();
    a->UzstaditPeriodu(QDate(2025, 1, 1), QDate(2026, 12, 31));
}

// The period after the demo's goods are given what a declaration needs (changes made once).
std::function<void(TDrukasForma&, db::Connection&)> periodsUn(const char* sql) {
    return [sql](TDrukasForma& f, db::Connection& c) {
        for (const QString& s : QString::fromUtf8(sql).split(QLatin1Char(';'), Qt::SkipEmptyParts))
            db::Query(c, s).exec();
        // the report reads in a snapshot of its own
        c.shared().commitRetaining();
        periods(f, c);
    };
}

// every goods item a drink of one kind with a volume, pieces per box and a supplier
const char* const Dzerieni =
    "UPDATE OR INSERT INTO N_PAPILDGRUP1 (ISN, GNOS, KODS) VALUES (90001, 'Vīns', 'V1') MATCHING (ISN);"
    "UPDATE N_KLPREC SET ISPAPILDGRUP1 = 90001, LITRAZA = 0.75, SKKASTE = 20, "
    "ISPRKLIENT = (SELECT MIN(ISN) FROM N_KLIENT)";
// the receiving waybills purchases from another EU state
const char* const EsPirkumi = "UPDATE O_PAVADZ SET PVN_DARVEIDS = 5";

const QString Titullapa = QStringLiteral("PĀRSKATS PAR TIRDZNIECĪBU AR EIROPAS SAVIENĪBAS DALĪBVALSTĪM");
const QString Pielikums = QStringLiteral("Pārskats par priekšnodokļa summām, kas iekļautas PVN deklarācijā");

const bool deklaracijuIevades = pievienotIevades({
    {QStringLiteral("PrIntrastat1AIeved"), {periods, QStringLiteral("PAPILDLAPA")}},
    {QStringLiteral("PrIntrastat1BIeved"), {periods, QStringLiteral("PAPILDLAPA")}},
    {QStringLiteral("PrIntrastat2AIzved"), {periods, QStringLiteral("PAPILDLAPA")}},
    {QStringLiteral("PrIntrastat2BIzved"), {periods, QStringLiteral("PAPILDLAPA")}},
    {QStringLiteral("PrIntrastat1AIevedTitle"), {periods, Titullapa}},
    {QStringLiteral("PrIntrastat1BIevedTitle"), {periods, Titullapa}},
    {QStringLiteral("PrIntrastat2AIzvedTitle"), {periods, Titullapa}},
    {QStringLiteral("PrIntrastat2BIzvedTitle"), {periods, Titullapa}},
    {QStringLiteral("PrPVNAtskaite"),
     {periods, QStringLiteral("Pārskats par priekšnodokļa summām, kas iekļautas pievienotās vērtības nodokļa "
                              "deklarācijā")}},
    {QStringLiteral("PrPVN_1_1000"), {periods, Pielikums}},
    {QStringLiteral("PrPVN_2_1000"), {periodsUn(EsPirkumi), Pielikums}},
    {QStringLiteral("PrPVN_3_1000"), {periods, Pielikums}},
    {QStringLiteral("PrAlkoholaAprite"), {periodsUn(Dzerieni), QStringLiteral("Veidlapa Nr.AV")}},
    {QStringLiteral("PrAlusAprite"), {periodsUn(Dzerieni), QStringLiteral("Veidlapa Nr.AL4")}},
    {QStringLiteral("PrTabakasAprite"), {periodsUn(Dzerieni), QStringLiteral("Veidlapa Nr. TV")}},
});

} // namespace drukas_ievades::deklaracijas
