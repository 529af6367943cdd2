/*
 * Builds and runs a landscape table of packaging tax with a tax and a quantity column per
 * material. The constructor derives the material columns from the shared suffix list, so field,
 * total and element names stay in step. On each run PirmsVaicajuma builds the SQL text together
 * with its parameters, and BazesSql and Parametri then hand out those stored results, so it has to
 * run before them.
 */
#include "reports/goods/PrIepakojumsArDalijumuForm.h"

#include "common/data/Vaicajumi.h"
#include "platform/report/Columns.h"

TPrIepakojumsArDalijumu::TPrIepakojumsArDalijumu(db::Connection& db)
    : TPrIepakojumaForma(db, QStringLiteral("PrIepakojumsArDalijumu"),
                         QStringLiteral("IEPAKOJUMU NODOKLIS")) {
    ReportSQL.addCalcField(QStringLiteral("VeidaTeksts"), db::FieldType::Text, 10);
    // VEIDS 1 prints "Saņ."; every other number falls into "Izr.".
    ReportSQL.onCalcFields = [](db::DataSet& ds) {
        ds.field(u"VeidaTeksts")
            .setValue(ds.field(u"VEIDS").asInt() == 1 ? QStringLiteral("Saņ.") : QStringLiteral("Izr."));
    };
    std::vector<rep::Column> kolonnas{
        {.caption = "Artikuls", .field = "ARTIKULS", .width = 20},
        {.caption = "Veids", .field = "VeidaTeksts", .width = 9},
        {.caption = "Zovade nosaukums", .field = "PRECE", .width = 48, .stretch = true},
        {.caption = "Daudz.",
         .field = "DAUDZUMS",
         .width = 15,
         .align = Qt::AlignRight,
         .mask = "0.00",
         .sum = "KopaDAUDZUMS",
         .sumMask = "0.00"}};
    // These names are matched to the suffixes by position, so both lists must keep the same order
    // and length.
    static const char* const nosaukumi[] = {"Stikls", "Plastmasa", "Pet izejmat.",
                                            "Metāls", "Papīrs",    "Koksne"};
    for (int m = 0; m < IepakojumaMaterialuSkaits; ++m) {
        const QString suf = QLatin1String(IepakojumaMaterialuSufiksi[m]);
        // The caption is 29 wide to span this tax column and the quantity column after it, each 14
        // wide; the quantity column therefore has no caption of its own.
        kolonnas.push_back({.caption = QString::fromUtf8(nosaukumi[m]),
                            .field = QStringLiteral("IEPAK_SUMMA_") + suf,
                            .width = 14,
                            .align = Qt::AlignRight,
                            .mask = "0.00",
                            .sum = QStringLiteral("KopaIEPAK_SUMMA_") + suf,
                            .sumMask = "0.00",
                            .captionWidth = 29});
        kolonnas.push_back({.field = QStringLiteral("IEPAK_") + suf,
                            .width = 14,
                            .align = Qt::AlignRight,
                            .mask = "0.00",
                            .sum = QStringLiteral("KopaIEPAK_") + suf,
                            .sumMask = "0.00"});
    }
    // Captions start at 5.5 to leave room above them for the shared heading, which takes 0.5 to
    // 4.5.
    rep::ColumnStyle stils;
    stils.captionTop = 5.5;
    rep::addColumns(QuickRep1, QRBand3, QRBand2, QRBand4, kolonnas, stils);
    for (const rep::Column& k : kolonnas)
        if (!k.caption.isEmpty())
            QuickRep1.element(k.field + QStringLiteral("Caption"))->align = Qt::AlignHCenter;
    // The position is read back after addColumns has placed the columns, so the heading follows
    // any change in the widths before it.
    const double pa = QuickRep1.element(QStringLiteral("IEPAK_SUMMA_STIKLSCaption"))->left;
    QRBand3
        ->addLabel(QStringLiteral("lbIepakojumaVirsraksts"), pa, 0.5, 277 - pa, 4,
                   QStringLiteral("Iepakojuma summa / daudzums"))
        ->align = Qt::AlignHCenter;
    QRBand3->height = 11;
    QRBand4->addLabel(QStringLiteral("lbKopa"), 0, 1, 30, 4, QStringLiteral("Kopā:"))->font =
        rep::defaultFont(8, true);
}

void TPrIepakojumsArDalijumu::PirmsVaicajuma() {
    // Emptied first so that parameters of the previous run are not bound to the new SQL.
    m_params = {};
    IepakojumaAtlase a = Atlase(SaglabatasIepakojumaLikmes(Savienojums()));
    a.noPavadzimes = false;
    m_sql = IepakojumaPrecuSql(a, m_params);
}

void TPrIepakojumsArDalijumu::Parametri() {
    for (const auto& [n, v] : m_params.items())
        ReportSQL.setParam(n, v);
}
