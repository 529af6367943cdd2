/*
 * Prints one table of goods per waybill and transfer, with totals for quantity and amount, under a
 * heading that shows which selections were made. The constructor chains a band for each entry of
 * kJoslas below the title and adds the table with a calculated unit price. QuickRep1BeforePrint
 * fills the heading and opens the rows of PrecuSummarasVaicajums. Both the query and the selection
 * bands read Dati, so it must be filled before the run and left unchanged until the printing ends.
 */
#include "documents/izrakstisana/piegade/PrPrecuSummaraForm.h"
#include "documents/izrakstisana/piegade/ReisuFormas.h"
#include "platform/core/Clock.h"
#include "platform/report/Columns.h"

namespace {

// The heading's selection lines: label, caption and the condition that makes it print.
struct AtlasesJosla {
    const char* etikete;
    const char* teksts;
    // A pointer to member lets one constant table serve each form object, which applies it to its
    // own Dati.
    db::Condition ReisuAtskaitesDati::*nosacijums;
};
// The order here is the order of the lines in the heading. The label also names the band, with
// "Band" appended, so it has to be unique.
const AtlasesJosla kJoslas[] = {
    {"NodaluAtlase", "Nodaļa/Noliktava (-s):", &ReisuAtskaitesDati::NodalasWhere},
    {"AgentuAtlase", "Aģents(-i) :", &ReisuAtskaitesDati::AgentiWhere},
    {"KlientuAtlase", "Klients(-i) :", &ReisuAtskaitesDati::KlientiWhere},
    {"KlientuGrupuAtlase", "Klientu grupa (-s) :", &ReisuAtskaitesDati::KlGrupasWhere},
    {"SoferuAtlase", "Šoferis (-i) :", &ReisuAtskaitesDati::MasinasWhere},
};
} // namespace

TPrPrecuSummara::TPrPrecuSummara(db::Connection& db)
    : TDrukasForma(db, QStringLiteral("PrPrecuSummara"), QStringLiteral("PAVADZIMJU KOPSAVILKUMS")) {
    QuickRep1.printIfEmpty = true;
    const Qt::Alignment pa_labi = Qt::AlignRight;
    rep::Band* t = QuickRep1.addBand(rep::BandKind::Title, QStringLiteral("TitleBand1"), 21);
    ReisuLapasGalva(t, 190);
    // Each new band is attached to the one before it, not to the title, which stacks them one
    // below another.
    rep::Band* ieprieks = t;
    for (const AtlasesJosla& j : kJoslas) {
        rep::Band* b = ieprieks->addChild(QLatin1String(j.etikete) + QStringLiteral("Band"), 5);
        ReisuGalvasRinda(b, QLatin1String(j.etikete), 0.5, QString::fromUtf8(j.teksts), 190)->stretch = true;
        const auto nosacijums = j.nosacijums;
        // Tested while printing, so a selection made after construction counts; an empty condition
        // suppresses its line.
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
    // The price is derived from the summed row: an amount of 12.10 for 4 pieces gives 3.0250. A
    // quantity of 0, as when lines of 5 and -5 cancel out, leaves the price empty instead of
    // dividing by zero.
    ReportSQL.onCalcFields = [](db::DataSet& ds) {
        const double daudz = ds.field(u"DAUDZUMS").asDouble();
        ds.field(u"PardCena")
            .setValue(daudz != 0 ? db::Value(ds.field(u"PARD_SUMMA").asDouble() / daudz) : db::Value());
    };
}

void TPrPrecuSummara::QuickRep1BeforePrint() {
    QuickRep1.element(QStringLiteral("lbFirma"))->caption = Firma;
    const QDate sodien = QuickRep1.clock ? QuickRep1.clock().date() : core::today();
    QuickRep1.element(QStringLiteral("lbDatums"))->caption = sodien.toString(QStringLiteral("dd.MM.yyyy"));
    ReisuAtvertRindas(Savienojums(), ReportSQL, PrecuSummarasVaicajums(Dati));
}
