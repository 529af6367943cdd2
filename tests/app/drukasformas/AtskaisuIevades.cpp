#include "common/output/AtskaitesForma.h"
#include "reports/goods/PrPrecuApriteForm.h"
#include "tests/app/drukasformas/DrukasFormuIevades.h"

// The inputs of the goods, stock, turnover and gross-profit report forms: the demo firm's whole period,
// handed as the reports hub hands it, with the title the hub gives, and a name of the demo data each
// prints (the title for a form the demo data leaves without rows). The circulation window's forms are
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
std::function<void(TDrukasForma&, db::Connection&)> arOpcijam(std::map<QString, QVariant> opcijas,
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

// The special statistics' planning forms over the demo period: the central warehouse chosen (and as the
// central one), the forecasts' columns the whole period.
void planosana(TDrukasForma& f, db::Connection& c) {
    periods(f, c);
    auto& a = dynamic_cast<TAtskaitesForma&>(f);
    a.UzstaditPeriodu(QDate(2025, 1, 1), QDate(2025, 12, 31));
    const db::Condition nodala = db::Condition().add(QStringLiteral("ISNODALA"), db::Op::Equal, {2});
    if (f.FormasVards() == QLatin1String("PrSagadePlanosana")) {
        a.UzstaditNosacijumu(QStringLiteral("NodaluWhere"), nodala);
        a.UzstaditNosacijumu(QStringLiteral("NodaluIsnWhere"),
                             db::Condition().add(QStringLiteral("ISN"), db::Op::Equal, {2}));
        a.UzstaditOpciju(QStringLiteral("CentralaNodala"), 2);
    } else if (f.FormasVards() == QLatin1String("PrPasutSanemtsIzrakst")) {
        a.UzstaditNosacijumu(QStringLiteral("NodaluWhere"), nodala);
        a.UzstaditOpciju(QStringLiteral("AtlikumaNodala"), 2);
    } else if (f.FormasVards().startsWith(QLatin1String("PrPrognozesana"))) {
        const int ailes = f.FormasVards() == QLatin1String("PrPrognozesana") ? 6 : 4;
        for (int i = 1; i <= ailes; ++i) {
            a.UzstaditOpciju(QStringLiteral("Aile%1No").arg(i), QDate(2025, 1, 1));
            a.UzstaditOpciju(QStringLiteral("Aile%1Lidz").arg(i), QDate(2026, 12, 31));
        }
        a.UzstaditOpciju(QStringLiteral("RaditVisas"), true);
    }
}

const bool atskaisuIevades = pievienotIevades({
    {QStringLiteral("PrPrecuSaraksts"), {periods, QStringLiteral("Piens 2,5% 1 l")}},
    {QStringLiteral("PrRealizDaudzSvarsSum"), {periods, QStringLiteral("Piens 2,5% 1 l")}},
    {QStringLiteral("PrAktivizetasZovade"), {periods, {}}},
    {QStringLiteral("PrPrecuKartina"), {periods, QStringLiteral("Piens 2,5% 1 l")}},
    {QStringLiteral("PrRealizPrecGrup"), {periods, QStringLiteral("Piens 2,5% 1 l")}},
    {QStringLiteral("PrRealizPrecGrupIzrSanAtlik"), {periods, QStringLiteral("Piens 2,5% 1 l")}},
    {QStringLiteral("PrZovadeABC"), {periods, QStringLiteral("Piens 2,5% 1 l")}},
    {QStringLiteral("PrPrecuPietiekamiba"), {periods, QStringLiteral("Piens 2,5% 1 l")}},
    {QStringLiteral("PrRealizPaNodalamQuorvel"), {periods, QStringLiteral("Piens 2,5% 1 l")}},
    {QStringLiteral("PrPrecuKartina3Papildcena"), {periods, QStringLiteral("Piens 2,5% 1 l")}},
    {QStringLiteral("PrPrecuKartinaGimbrel"), {periods, QStringLiteral("Piens 2,5% 1 l")}},
    {QStringLiteral("PrPrecuKartinaAkcizeta"), {periods, QStringLiteral("Piens 2,5% 1 l")}},
    {QStringLiteral("PrSertifKartina"), {periods, QStringLiteral("Piens 2,5% 1 l")}},
    {QStringLiteral("PrSertAtlikumi"), {periods, QStringLiteral("Piens 2,5% 1 l")}},
    {QStringLiteral("PrRealizAtskCrastel"), {periods, {}}},
    {QStringLiteral("PrRealizPreceKlientsTab2"), {periods, QStringLiteral("Piens 2,5% 1 l")}},
    {QStringLiteral("PrPriceListArKlientu"), {periods, QStringLiteral("Piens 2,5% 1 l")}},
    {QStringLiteral("PrPriceListTilpIep"), {periods, QStringLiteral("Piens 2,5% 1 l")}},
    {QStringLiteral("PrPriceList1_2Artikuls"), {periods, QStringLiteral("Piens 2,5% 1 l")}},
    {QStringLiteral("PrPriceListArBildi"), {periods, QStringLiteral("Piens 2,5% 1 l")}},
    {QStringLiteral("PrPriceZeltrik"), {periods, QStringLiteral("SIA Ziemeļu Tirdzniecība")}},
    {QStringLiteral("PrIepakojums"), {periods, {}}},
    {QStringLiteral("PrIepakojumsArDalijumu"), {periods, QStringLiteral("Piens 2,5% 1 l")}},
    {QStringLiteral("PrAkcijas"),
     {arOpcijam({}, QDate(2025, 12, 20), QDate(2025, 12, 31)), QStringLiteral("Rudzu maize 800 g")}},
    {QStringLiteral("PrInvAkts"), {periods, QStringLiteral("Piens 2,5% 1 l")}},
    {QStringLiteral("PrInvAktsIepPard"), {periods, QStringLiteral("Piens 2,5% 1 l")}},
    {QStringLiteral("PrInvAktsSkKaste"), {periods, QStringLiteral("Piens 2,5% 1 l")}},
    {QStringLiteral("PrInvAkts3D"), {periods, {}}},
    {QStringLiteral("PrAtlikumiPaNodalam"), {periods, QStringLiteral("Piens 2,5% 1 l")}},
    {QStringLiteral("PrInvSalidzAkts"),
     {arOpcijam(DemoAkts, AktaDiena, AktaDiena), QStringLiteral("Piens 2,5% 1 l")}},
    {QStringLiteral("PrInvSalidz3D"),
     {arOpcijam(DemoAkts, AktaDiena, AktaDiena, AktsPaVietam), QStringLiteral("Piens 2,5% 1 l")}},
    {QStringLiteral("PrInvNeievadits"),
     {arOpcijam(DemoAkts, AktaDiena, AktaDiena), QStringLiteral("Veikals Centrs")}},
    {QStringLiteral("PrInvAktsSadalIepCen"), {periods, QStringLiteral("Piens 2,5% 1 l")}},
    {QStringLiteral("PrInvKopsavAkts"),
     {arOpcijam(DemoAkts, AktaDiena, AktaDiena), QStringLiteral("Veikals Centrs")}},
    {QStringLiteral("PrAtlikumiPrGrupasTek"), {periods, QStringLiteral("Piens 2,5% 1 l")}},
    {QStringLiteral("PrPasivPrec"), {periods, {}}},
    {QStringLiteral("PrMinAtlOmberlin"),
     {arOpcijam({{"CentralaNodala", 2}}, {}, AktaDiena, VeikalaMinimumi),
      QStringLiteral("Centrālā noliktava")}},
    {QStringLiteral("PrAtlikUnRezervets"), {periods, QStringLiteral("Piens 2,5% 1 l")}},
    {QStringLiteral("PrMinAtlPaNodalam"), {periods, QStringLiteral("Piens 2,5% 1 l")}},
    {QStringLiteral("PrMinAtl"),
     {arOpcijam({}, {}, AktaDiena, KartesMinimumi), QStringLiteral("Piens 2,5% 1 l")}},
    {QStringLiteral("PrAtlikumiUnRealizPaNodalam"), {periods, QStringLiteral("Piens 2,5% 1 l")}},
    {QStringLiteral("PrNelikvidiCrastel"), {periods, QStringLiteral("Piena produkti")}},
    {QStringLiteral("PrPrecuGrupuLimiti"), {periods, QStringLiteral("Pārtika")}},
    {QStringLiteral("PrPrecuGrLimitiNodalas"), {periods, QStringLiteral("Centrālā noliktava")}},
    {QStringLiteral("PrApgrIzversta"), {periods, QStringLiteral("Piens 2,5% 1 l")}},
    {QStringLiteral("PrApgrArPapNodalu"), {periods, QStringLiteral("Piens 2,5% 1 l")}},
    {QStringLiteral("PrApgrAtlikZurn"), {periods, QStringLiteral("Piens 2,5% 1 l")}},
    {QStringLiteral("PrApgrAtlikZurn2"), {periods, QStringLiteral("Piens 2,5% 1 l")}},
    {QStringLiteral("PrApgrInvAkts"), {periods, QStringLiteral("Piens 2,5% 1 l")}},
    {QStringLiteral("PrApgrSummara"), {periods, QStringLiteral("Piens 2,5% 1 l")}},
    {QStringLiteral("PrApgrPaNodCrastel"), {periods, QStringLiteral("Piens 2,5% 1 l")}},
    {QStringLiteral("PrBruttoPelna"), {periods, QStringLiteral("Piens 2,5% 1 l")}},
    {QStringLiteral("PrBruttoPelnaArPVN"), {periods, QStringLiteral("Piens 2,5% 1 l")}},
    {QStringLiteral("PrBruttoPelnaStrukturv"), {periods, QStringLiteral("Piens 2,5% 1 l")}},
    {QStringLiteral("PrUzcenojums"), {periods, QStringLiteral("Piens 2,5% 1 l")}},
    {QStringLiteral("PrGrupuSummasPaMenesiem"), {periods, QStringLiteral("Piena produkti")}},
    {QStringLiteral("PrGrupuSummasPaNodalam"), {periods, QStringLiteral("Centrālā noliktava")}},
    // the demonstration firm's buyers are of its catering group
    {QStringLiteral("PrSpecZovadeKlGrupas"),
     {arOpcijam({}, QDate(2025, 1, 1), QDate(2026, 12, 31)), QStringLiteral("Ēdināšana")}},
    // the demonstration firm's buyers are of its catering group
    {QStringLiteral("PrKlientiPrecuGrupas"),
     {arOpcijam({}, QDate(2025, 1, 1), QDate(2026, 12, 31)), QStringLiteral("Ēdināšana")}},
    {QStringLiteral("PrApgrStruktura"), {periods, QStringLiteral("Piena produkti")}},
    {QStringLiteral("PrReazlizAtlik"), {periods, QStringLiteral("Piena produkti")}},
    {QStringLiteral("PrApgrozHevanto"), {periods, QStringLiteral("Piena produkti")}},
    {QStringLiteral("PrBrutoPelnaKlientiem"), {periods, QStringLiteral("DEMO PRBRUTOPELNAKLIENTIEM")}},
    {QStringLiteral("PrPasutSanemtsIzrakst"), {planosana, QStringLiteral("Piens 2,5% 1 l")}},
    {QStringLiteral("PrSagadePlanosana"), {planosana, QStringLiteral("Piens 2,5% 1 l")}},
    {QStringLiteral("PrPrognozesana"), {planosana, QStringLiteral("Piens 2,5% 1 l")}},
    {QStringLiteral("PrPrognozesana2"), {planosana, QStringLiteral("Piens 2,5% 1 l")}},
    {QStringLiteral("PrPardBrutto"), {planosana, QStringLiteral("Piena produkti")}},
    {QStringLiteral("PrApgrPrGrupNodalam"), {planosana, QStringLiteral("Piens 2,5% 1 l")}},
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
