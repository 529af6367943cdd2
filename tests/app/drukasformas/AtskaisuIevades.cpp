#include "common/output/AtskaitesForma.h"
#include "reports/goods/PrPrecuApriteForm.h"
#include "tests/app/drukasformas/DrukasFormuIevades.h"

// The inputs of the goods, stock, turnover and gross-profit report forms: the demo firm's whole period,
// handed as the reports hub hands it, and the title the hub gives. The circulation window's forms are
// made as that window makes them, with no tab loaded.
// Each file of inputs has a namespace of its own: the test folder compiles as one unit.
namespace drukas_ievades::atskaites {

// The period of the demo documents, with the title the hub would give, as the hub sets them.
void periods(TDrukasForma& f, db::Connection&) {
    auto* a = dynamic_cast<TAtskaitesForma*>(&f);
    ASSERT_TRUE(a) << f.FormasVards().toStdString();
    a->UzstaditPeriodu(QDate(2025, 1, 1), QDate(2026, 12, 31));
    a->UzstaditVirsrakstu(QStringLiteral("DEMO ") + f.FormasVards().toUpper());
}

// The period and title, and the options the hub hands the form besides; `sql` first adds what the
// demo data lacks for the form to list anything.
std::function<void(TDrukasForma&, db::Connection&)> ar(std::map<QString, QVariant> opcijas,
                                                       QDate no = QDate(2025, 1, 1),
                                                       QDate lidz = QDate(2026, 12, 31),
                                                       const char* sql = nullptr) {
    return [opcijas, no, lidz, sql](TDrukasForma& f, db::Connection& c) {
        periods(f, c);
        dynamic_cast<TAtskaitesForma&>(f).UzstaditPeriodu(no, lidz);
        if (sql) {
            db::Query(c, QString::fromLatin1(sql)).exec();
            // the report reads in a snapshot of its own
            c.shared().commitRetaining();
        }
        for (const auto& [nosaukums, vertiba] : opcijas)
            dynamic_cast<TAtskaitesForma&>(f).UzstaditOpciju(nosaukums, vertiba);
    };
}

// The demo stock-taking act.
const std::map<QString, QVariant> DemoAkts{{QStringLiteral("AktaNr"), QStringLiteral("1")},
                                           {QStringLiteral("AktaDatums"), QDate(2025, 12, 31)}};
const QDate AktaDiena(2025, 12, 31);
// Minimums above every demo balance: on the goods cards, and for the central warehouse.
const char* const KartesMinimumi = "UPDATE N_KLPREC SET MINIMUMS = 100000 WHERE ISN > 1";
const char* const VeikalaMinimumi =
    "MERGE INTO O_MINIMUMI M USING (SELECT ISN FROM N_KLPREC WHERE ISN > 1) P ON M.ISPRECE = P.ISN AND "
    "M.ISNODALA = 2 WHEN NOT MATCHED THEN INSERT (ISPRECE, ISNODALA, DAUDZUMS) VALUES (P.ISN, 2, 100000)";
// The demo act's lines counted at a place by an agent.
const char* const AktsPaVietam =
    "UPDATE O_PRATL_PRC SET IS3DVIETA = (SELECT MIN(ISN) FROM N_DEPART), ISAGENTS = (SELECT MIN(ISN) FROM "
    "N_AGENTS)";

const bool atskaisuIevades = pievienotIevades({
    {QStringLiteral("PrPrecuSaraksts"), {periods, {}}},
    {QStringLiteral("PrRealizDaudzSvarsSum"), {periods, {}}},
    {QStringLiteral("PrAktivizetasZovade"), {periods, {}}},
    {QStringLiteral("PrPrecuKartina"), {periods, {}}},
    {QStringLiteral("PrRealizPrecGrup"), {periods, {}}},
    {QStringLiteral("PrRealizPrecGrupIzrSanAtlik"), {periods, {}}},
    {QStringLiteral("PrZovadeABC"), {periods, {}}},
    {QStringLiteral("PrPrecuPietiekamiba"), {periods, {}}},
    {QStringLiteral("PrRealizPaNodalamQuorvel"), {periods, {}}},
    {QStringLiteral("PrPrecuKartina3Papildcena"), {periods, {}}},
    {QStringLiteral("PrPrecuKartinaGimbrel"), {periods, {}}},
    {QStringLiteral("PrPrecuKartinaAkcizeta"), {periods, {}}},
    {QStringLiteral("PrSertifKartina"), {periods, {}}},
    {QStringLiteral("PrSertAtlikumi"), {periods, {}}},
    {QStringLiteral("PrRealizAtskCrastel"), {periods, {}}},
    {QStringLiteral("PrRealizPreceKlientsTab2"), {periods, {}}},
    {QStringLiteral("PrPriceListArKlientu"), {periods, {}}},
    {QStringLiteral("PrPriceListTilpIep"), {periods, {}}},
    {QStringLiteral("PrPriceList1_2Artikuls"), {periods, {}}},
    {QStringLiteral("PrPriceListArBildi"), {periods, {}}},
    {QStringLiteral("PrPriceZeltrik"), {periods, QStringLiteral("SIA Ziemeļu Tirdzniecība")}},
    {QStringLiteral("PrIepakojums"), {periods, {}}},
    {QStringLiteral("PrIepakojumsArDalijumu"), {periods, {}}},
    {QStringLiteral("PrAkcijas"), {ar({}, QDate(2025, 12, 20), QDate(2025, 12, 31)), {}}},
    {QStringLiteral("PrInvAkts"), {periods, {}}},
    {QStringLiteral("PrInvAktsIepPard"), {periods, {}}},
    {QStringLiteral("PrInvAktsSkKaste"), {periods, {}}},
    {QStringLiteral("PrInvAkts3D"), {periods, {}}},
    {QStringLiteral("PrAtlikumiPaNodalam"), {periods, {}}},
    {QStringLiteral("PrInvSalidzAkts"), {ar(DemoAkts, AktaDiena, AktaDiena), {}}},
    {QStringLiteral("PrInvSalidz3D"), {ar(DemoAkts, AktaDiena, AktaDiena, AktsPaVietam), {}}},
    {QStringLiteral("PrInvNeievadits"), {ar(DemoAkts, AktaDiena, AktaDiena), {}}},
    {QStringLiteral("PrInvAktsSadalIepCen"), {periods, {}}},
    {QStringLiteral("PrInvKopsavAkts"), {ar(DemoAkts, AktaDiena, AktaDiena), {}}},
    {QStringLiteral("PrAtlikumiPrGrupasTek"), {periods, {}}},
    {QStringLiteral("PrPasivPrec"), {periods, {}}},
    {QStringLiteral("PrMinAtlOmberlin"), {ar({{"CentralaNodala", 2}}, {}, AktaDiena, VeikalaMinimumi), {}}},
    {QStringLiteral("PrAtlikUnRezervets"), {periods, {}}},
    {QStringLiteral("PrMinAtlPaNodalam"), {periods, {}}},
    {QStringLiteral("PrMinAtl"), {ar({}, {}, AktaDiena, KartesMinimumi), {}}},
    {QStringLiteral("PrAtlikumiUnRealizPaNodalam"), {periods, {}}},
    {QStringLiteral("PrNelikvidiCrastel"), {periods, {}}},
    {QStringLiteral("PrPrecuGrupuLimiti"), {periods, {}}},
    {QStringLiteral("PrPrecuGrLimitiNodalas"), {periods, {}}},
    {QStringLiteral("PrApgrIzversta"), {periods, {}}},
    {QStringLiteral("PrApgrArPapNodalu"), {periods, {}}},
    {QStringLiteral("PrApgrAtlikZurn"), {periods, {}}},
    {QStringLiteral("PrApgrAtlikZurn2"), {periods, {}}},
    {QStringLiteral("PrApgrInvAkts"), {periods, {}}},
    {QStringLiteral("PrApgrSummara"), {periods, {}}},
    {QStringLiteral("PrApgrPaNodCrastel"), {periods, {}}},
    {QStringLiteral("PrBruttoPelna"), {periods, {}}},
    {QStringLiteral("PrBruttoPelnaArPVN"), {periods, {}}},
    {QStringLiteral("PrBruttoPelnaStrukturv"), {periods, {}}},
    {QStringLiteral("PrUzcenojums"), {periods, {}}},
    {QStringLiteral("PrGrupuSummasPaMenesiem"), {periods, {}}},
    {QStringLiteral("PrGrupuSummasPaNodalam"), {periods, {}}},
    {QStringLiteral("PrPrecuApriteZovade"),
     {bezParametriem, QStringLiteral("Preču aprite - preču griezums")}},
    {QStringLiteral("PrPrecuApritePiegadataji"),
     {bezParametriem, QStringLiteral("Preču aprite - piegādātāju griezums")}},
    {QStringLiteral("PrPrecuApriteNodalas"),
     {bezParametriem, QStringLiteral("Preču aprite - nodaļu griezums")}},
});

const bool apritesFormas = pievienotLoguFormas({
    {QStringLiteral("PrPrecuApriteZovade"), [](db::Connection& c) { return PrPrecuApriteZovade(c); }},
    {QStringLiteral("PrPrecuApritePiegadataji"),
     [](db::Connection& c) { return PrPrecuApritePiegadataji(c); }},
    {QStringLiteral("PrPrecuApriteNodalas"), [](db::Connection& c) { return PrPrecuApriteNodalas(c); }},
});

} // namespace drukas_ievades::atskaites
