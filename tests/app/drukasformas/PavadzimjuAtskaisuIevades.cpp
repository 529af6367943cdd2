#include "common/output/AtskaitesForma.h"
#include "tests/app/drukasformas/DrukasFormuIevades.h"
#include "tests/testlib/VisasTiesibas.h"

// The inputs of the waybill registers: the demo firm's whole period with the title the hub gives, and a
// name of the demo data each prints (the title for a form whose page shows no such name).
// Each file of inputs has a namespace of its own: the test folder compiles as one unit.
namespace drukas_ievades::pavadzimes {

void periods(TDrukasForma& f, db::Connection&) {
    auto* a = dynamic_cast<TAtskaitesForma*>(&f);
    ASSERT_TRUE(a) << f.FormasVards().toStdString();
    a->UzstaditPeriodu(QDate(2025, 1, 1), QDate(2026, 12, 31));
    a->UzstaditVirsrakstu(QStringLiteral("DEMO ") + f.FormasVards().toUpper());
}

// the invoices' run records them on the sales waybills: a user who may edit those runs it
void rekiniNoPZ(TDrukasForma& f, db::Connection& c) {
    periods(f, c);
    f.UzstaditParametru(QStringLiteral("Lietotajs"), QVariant::fromValue(testlib::administrators()));
}

const bool pavadzimjuIevades = pievienotIevades({
    {QStringLiteral("PrIzrPavSum"), {periods, {}}},
    {QStringLiteral("PrIzrPavSum4"), {periods, {}}},
    {QStringLiteral("PrIzrPavSum3"), {periods, {}}},
    {QStringLiteral("PrIzrPavIzverst"), {periods, QStringLiteral("Piens 2,5% 1 l")}},
    {QStringLiteral("PrIzrPavPaDienam"), {periods, {}}},
    {QStringLiteral("PrIzrPavPaKlGrupam"), {periods, {}}},
    {QStringLiteral("PrIzrPavValuta"), {periods, {}}},
    {QStringLiteral("PrIzrPZRegZurn"), {periods, {}}},
    {QStringLiteral("PrIzrPavSumApmHalvec"),
     {periods, QStringLiteral("IZRAKSTĪTĀS PAVADZĪMES AR BONUSU. Atlase pēc apmaksas datuma")}},
    {QStringLiteral("PrRealizUnApmaksaPaPrecem"), {periods, QStringLiteral("Piens 2,5% 1 l")}},
    {QStringLiteral("PrPrecSanDok"), {periods, {}}},
    {QStringLiteral("PrAgentuAtskPiegadesVietas"), {periods, {}}},
    // the bonus reports make their own titles
    {QStringLiteral("PrAgentuAtskBonusi"), {periods, QStringLiteral("AĢENTU BONUSI NO PAVADZĪMJU SUMMĀM")}},
    {QStringLiteral("PrAgentuAtskBonusiZovade"),
     {periods, QStringLiteral("AĢENTU BONUSA ATSKAITE NO PRECĒM")}},
    {QStringLiteral("PrRekinsNoPZ"), {rekiniNoPZ, QStringLiteral("SUMMA APMAKSAI")}},
    {QStringLiteral("PrIzrRekini"), {periods, {}}},
    {QStringLiteral("PrPavPrNorSanemts"), {periods, {}}},
    {QStringLiteral("PrPavPrNorParvietots"), {periods, {}}},
    {QStringLiteral("PrPavPrNorAtgriezsana"), {periods, {}}},
    {QStringLiteral("PrPavPrNorParcenosana"), {periods, {}}},
    {QStringLiteral("PrPavPrNorIzrakstisana"), {periods, {}}},
    {QStringLiteral("PrPavPrNorAtlikumi"), {periods, {}}},
});

} // namespace drukas_ievades::pavadzimes
