#include "common/output/AtskaitesForma.h"
#include "tests/app/drukasformas/DrukasFormuIevades.h"

// The inputs of the client report forms: the demo firm's whole period as the client reports hub hands
// it, with the title it gives, and a demo buyer or supplier each prints.
namespace drukas_ievades::klientu_atskaites {

void periods(TDrukasForma& f, db::Connection&) {
    auto* a = dynamic_cast<TAtskaitesForma*>(&f);
    ASSERT_TRUE(a) << f.FormasVards().toStdString();
    a->UzstaditPeriodu(QDate(2025, 1, 1), QDate(2026, 12, 31));
    a->UzstaditVirsrakstu(QStringLiteral("DEMO ") + f.FormasVards().toUpper());
}

// The purchasing power over the demo firm's last year: at most twelve months.
void gads(TDrukasForma& f, db::Connection&) {
    auto* a = dynamic_cast<TAtskaitesForma*>(&f);
    ASSERT_TRUE(a) << f.FormasVards().toStdString();
    a->UzstaditPeriodu(QDate(2026, 1, 1), QDate(2026, 12, 31));
    a->UzstaditVirsrakstu(QStringLiteral("DEMO ") + f.FormasVards().toUpper());
}

const bool klientuAtskaisuIevades = pievienotIevades({
    {QStringLiteral("PrKlBilance"), {periods, QStringLiteral("Kafejnīca Rīts")}},
    {QStringLiteral("PrNorekinsArPirc"), {periods, QStringLiteral("Kafejnīca Rīts")}},
    {QStringLiteral("PrNorPircSummari"), {periods, QStringLiteral("Kafejnīca Rīts")}},
    {QStringLiteral("PrNorekArPircStrukt"), {periods, QStringLiteral("Kafejnīca Rīts")}},
    {QStringLiteral("PrNorekinsArPircHalvec"), {periods, QStringLiteral("Kafejnīca Rīts")}},
    {QStringLiteral("PrPavUnApm"), {periods, QStringLiteral("Kafejnīca Rīts")}},
    {QStringLiteral("PrPavUnApmIzversta"), {periods, QStringLiteral("Kafejnīca Rīts")}},
    {QStringLiteral("PrZurnals6Summ"), {periods, QStringLiteral("SIA Piena Ceļš")}},
    {QStringLiteral("PrZurnals6Izverst"), {periods, QStringLiteral("SIA Piena Ceļš")}},
    {QStringLiteral("PrSpecCenas"), {periods, QString()}},
    {QStringLiteral("PrAutoRekTab"), {periods, QString()}},
    {QStringLiteral("PrPasivKlient"), {periods, QString()}},
    {QStringLiteral("PrKlSalAkts"), {periods, QStringLiteral("Kafejnīca Rīts")}},
    {QStringLiteral("PrKlSalAktsShort"), {periods, QString()}},
    {QStringLiteral("PrPirktspPaMenesiem"), {gads, QStringLiteral("Kafejnīca Rīts")}},
    {QStringLiteral("PrLigumuAnalize"), {periods, QStringLiteral("Kafejnīca Rīts")}},
    {QStringLiteral("PrLigumuDatumi"), {periods, QStringLiteral("Kafejnīca Rīts")}},
});

} // namespace drukas_ievades::klientu_atskaites
