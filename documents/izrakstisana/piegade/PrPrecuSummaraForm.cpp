#include "documents/izrakstisana/piegade/PrPrecuSummaraForm.h"
#include "common/data/MainFormDati.h"
#include "platform/report/Columns.h"

namespace {
TPrPrecuSummara* g_precuSummara = nullptr;

// The heading's selection lines: label, caption and the condition that makes it print.
struct AtlasesJosla {
    const char* etikete;
    const char* teksts;
    db::Condition ReisuAtskaitesDati::*nosacijums;
};
const AtlasesJosla kJoslas[] = {
    {"NodaluAtlase", "Nodaļa/Noliktava (-s):", &ReisuAtskaitesDati::NodalasWhere},
    {"AgentuAtlase", "Aģents(-i) :", &ReisuAtskaitesDati::AgentiWhere},
    {"KlientuAtlase", "Klients(-i) :", &ReisuAtskaitesDati::KlientiWhere},
    {"KlientuGrupuAtlase", "Klientu grupa (-s) :", &ReisuAtskaitesDati::KlGrupasWhere},
    {"SoferuAtlase", "Šoferis (-i) :", &ReisuAtskaitesDati::MasinasWhere},
};
} // namespace

TPrPrecuSummara* GetPrPrecuSummara(QWidget* owner) {
    if (!g_precuSummara) {
        g_precuSummara = new TPrPrecuSummara(owner);
        QObject::connect(g_precuSummara, &QObject::destroyed, [] { g_precuSummara = nullptr; });
    }
    return g_precuSummara;
}

TPrPrecuSummara::TPrPrecuSummara(QWidget* owner)
    : TDrukasForma(owner, QStringLiteral("PrPrecuSummara"), QStringLiteral("PAVADZIMJU KOPSAVILKUMS")) {
    QuickRep1.printIfEmpty = true;
    const QFont f8 = rep::defaultFont(8), b9 = rep::defaultFont(9, true);
    const Qt::Alignment pa_labi = Qt::AlignRight;
    rep::Band* t = QuickRep1.addBand(rep::BandKind::Title, QStringLiteral("TitleBand1"), 21);
    t->addSysData(QStringLiteral("QRSysData1"), 0, 0, 80, 4, rep::SysDataKind::DateTime,
                  QStringLiteral("Drukāts : "))
        ->font = f8;
    rep::Element* lapa = t->addSysData(QStringLiteral("QRSysData2"), 110, 0, 80, 4,
                                       rep::SysDataKind::PageNumber, QStringLiteral("Lappuse : "));
    lapa->align = pa_labi | Qt::AlignTop;
    lapa->font = f8;
    rep::Element* v = t->addSysData(QStringLiteral("QRSysData3"), 0, 5, 190, 6, rep::SysDataKind::Title);
    v->font = rep::defaultFont(12, true);
    v->align = Qt::AlignHCenter | Qt::AlignTop;
    const auto rinda = [&](rep::Band* b, const char* vards, double top, const char* teksts) {
        b->addLabel(QLatin1String(vards) + QStringLiteral("Cap"), 0, top, 40, 4.5, QString::fromUtf8(teksts))
            ->font = f8;
        rep::Element* e = b->addLabel(QLatin1String(vards), 41, top, 149, 4.5, QString());
        e->font = b9;
        e->stretch = true;
    };
    rinda(t, "lbDatums", 12, "Sastādīšanas datums :");
    rinda(t, "lbFirma", 16.5, "Kravas nosūtītājs :");
    rep::Band* ieprieks = t;
    for (const AtlasesJosla& j : kJoslas) {
        rep::Band* b = ieprieks->addChild(QLatin1String(j.etikete) + QStringLiteral("Band"), 5);
        rinda(b, j.etikete, 0.5, j.teksts);
        const auto nosacijums = j.nosacijums;
        b->beforePrint = [this, nosacijums] { return !(Dati.*nosacijums).isEmpty(); };
        ieprieks = b;
    }
    rep::Table tab = rep::addTable(
        QuickRep1,
        {{.caption = "Zovade artikuls", .field = "ARTIKULS", .width = 28},
         {.caption = "Zovade nosaukums", .field = "PRECE", .width = 60},
         {.caption = "Merv.", .field = "MERVIENIBA", .width = 12},
         {.caption = "Cena ar PVN", .field = "PardCena", .width = 20, .align = pa_labi, .mask = "#0.0000"},
         {.caption = "Daudzums",
          .field = "DAUDZUMS",
          .width = 22,
          .align = pa_labi,
          .mask = "#0.000",
          .sum = "sumDaudzums",
          .sumMask = "#0.000"},
         {.caption = "Summa ar PVN",
          .field = "PARD_SUMMA",
          .width = 24,
          .align = pa_labi,
          .mask = "#0.000",
          .sum = "sumSumma",
          .sumMask = "#0.00"},
         {.caption = "Pavadzīmes Nr", .field = "NR_PAVADZ", .width = 20}},
        {.headerHeight = 6});
    tab.header->frame = {.top = true, .bottom = true};
    tab.summary->frame.top = true;
    tab.summary->addLabel(QStringLiteral("lbKopa"), 0, 1, 30, 4, QStringLiteral("Kopā:"))->font =
        rep::defaultFont(8, true);
    ReportSQL.addCalcField(QStringLiteral("PardCena"), db::FieldType::Real);
    ReportSQL.onCalcFields = [](db::DataSet& ds) {
        const double daudz = ds.field(u"DAUDZUMS").asDouble();
        ds.field(u"PardCena")
            .setValue(daudz != 0 ? db::Value(ds.field(u"PARD_SUMMA").asDouble() / daudz) : db::Value());
    };
}

void TPrPrecuSummara::QuickRep1BeforePrint() {
    QuickRep1.element(QStringLiteral("lbFirma"))->caption =
        MainFormDati ? MainFormDati->ISIORGNOS : QString();
    const QDate sodien = QuickRep1.clock ? QuickRep1.clock().date() : QDate::currentDate();
    QuickRep1.element(QStringLiteral("lbDatums"))->caption = sodien.toString(QStringLiteral("dd.MM.yyyy"));
    const ReisuVaicajums v = PrecuSummarasVaicajums(Dati);
    ReportSQL.close();
    ReportSQL.setConnection(*MainFormDati->ZOVADE_DB);
    ReportSQL.setSelectSql(v.sql);
    ReportSQL.clearParams();
    for (const auto& [vards, x] : v.params.items())
        ReportSQL.setParam(vards, x);
    ReportSQL.open();
    ReportSQL.fetchAll();
}
