#include "common/output/AtskaitesForma.h"
#include "tests/app/drukasformas/DrukasFormuIevades.h"

// The inputs of the payment report forms: the demo firm's whole period and a title, as the payments hub
// hands them, with a name of the demo data each prints; `sql` first adds what the demo data lacks for
// the form to list anything (a natural person, waybills due before they were paid).
// Each file of inputs has a namespace of its own: the test folder compiles as one unit.
namespace drukas_ievades::apmaksas {

std::function<void(TDrukasForma&, db::Connection&)> periodsUn(const char* sql = nullptr) {
    return [sql](TDrukasForma& f, db::Connection& c) {
        auto* a = dynamic_cast<TAtskaitesForma*>(&f);
        ASSERT_TRUE(a) << f.FormasVards().toStdString();
        if (sql) {
            db::Query(c, QString::fromLatin1(sql)).exec();
            // the report reads in a snapshot of its own
            c.shared().commitRetaining();
        }
        a->UzstaditPeriodu(QDate(2025, 1, 1), QDate(2026, 12, 31));
        a->UzstaditVirsrakstu(QStringLiteral("DEMO ") + f.FormasVards().toUpper());
    };
}

const bool apmaksuIevades = pievienotIevades({
    {QStringLiteral("PrIzdarApm"), {periodsUn(), QStringLiteral("Kafejnīca Rīts")}},
    {QStringLiteral("PrKasesGramata"), {periodsUn(), QStringLiteral("MU-103")}},
    {QStringLiteral("PrApmaksaPaDienam"), {periodsUn(), QStringLiteral("20.01.2026")}},
    {QStringLiteral("PrDeklarac1000"), {periodsUn(), QStringLiteral("SIA Skola Plus")}},
    {QStringLiteral("Pr4pielikums"),
     {periodsUn("UPDATE N_KLIENT SET PERSONA = 'T' WHERE ISN = 3"), QStringLiteral("AS Maizes Nams")}},
    {QStringLiteral("PrApmaksaPaVeidiem"), {periodsUn(), QStringLiteral("Kafejnīca Rīts")}},
    {QStringLiteral("PrKavetasApm"),
     {periodsUn("UPDATE O_PAVOUT SET APM_LIDZ = DATUMS - 30"), QStringLiteral("Kopā klientam")}},
    {QStringLiteral("PrRekinsVelkora"), {periodsUn(), QStringLiteral("SIA Skola Plus")}},
    {QStringLiteral("PrPlanApmaks"), {periodsUn(), QStringLiteral("DEMO PRPLANAPMAKS")}},
    {QStringLiteral("PrPlanApmaksValuta"),
     {periodsUn("UPDATE O_PAVADZ SET VALUTARPVNSUM = KOPSUMMA"), QStringLiteral("DEMO PRPLANAPMAKSVALUTA")}},
    {QStringLiteral("PrPirctermAnalize"), {periodsUn(), QStringLiteral("DEMO PRPIRCTERMANALIZE")}},
    {QStringLiteral("PrSverPasutijumi"), {periodsUn(), QStringLiteral("Izstrādājums")}},
    {QStringLiteral("PrApmParPrec"), {periodsUn(), QStringLiteral("DEMO PRAPMPARPREC")}},
    {QStringLiteral("PrPrecSanDokParv"), {periodsUn(), QStringLiteral("Veikals Centrs")}},
    {QStringLiteral("PrParvAtskIepCen"), {periodsUn(), QStringLiteral("Veikals Jelgava")}},
    {QStringLiteral("PrParvZovadeGravnik"), {periodsUn(), QStringLiteral("Veikals Centrs")}},
});

} // namespace drukas_ievades::apmaksas
