/*
 * Shows the cost calculation of one order, line by line, with the added charges and the packaging
 * weights per material below the table. The figures come from AprekinatPasizmaksu; the form only
 * lays them out and copies them. QuickRep1BeforePrint stores the result in Aprekins, fills the
 * captions from it and turns its lines into m_rindas, which the report walks. PasutijumaIsn and
 * Rezims must therefore be set before the run, and Aprekins holds the figures afterwards.
 */
#include "documents/pasutijumi/druka/PrPasutPasizmDRNAkcizeForm.h"

#include "common/data/Vaicajumi.h"
#include "common/output/DrukasSesija.h"
#include "platform/core/NumberFormat.h"
#include "platform/report/Columns.h"

namespace {

// An empty optional becomes an invalid QVariant, which keeps a figure that was not calculated
// apart from a calculated 0.
QVariant var(const std::optional<double>& v) {
    return v ? QVariant(*v) : QVariant();
}

} // namespace

TPrPasutPasizmDRNAkcize::TPrPasutPasizmDRNAkcize(db::Connection& db)
    : TPasutDrukasForma(db, QStringLiteral("PrPasutPasizmDRNAkcize"),
                        QStringLiteral("PAŠIZMAKSAS APRĒĶINS AR DRN UN AKCĪZI")) {
    QuickRep1.printIfEmpty = true;
    QuickRep1.page = rep::PageSetup::a4(true);
    // Rows are appended by position, so this order must match the value list in
    // QuickRep1BeforePrint: five basic values, the share, five materials, then excise, transport,
    // sum and cost.
    m_rindas.setFields({"ARTIKULS", "PRECE", "ShCena", "DAUDZUMS", "ShSumma", "ApgrozProporcija",
                        "CalcDRN_Stikls", "CalcDRN_Plastmasa", "CalcDRN_Metals", "CalcDRN_Papirs",
                        "CalcDRN_Koks", "Akcize", "CalcTransp", "SummaArPiesk", "Pasizmaksa"});
    // The report keeps a pointer to the member, so refilling m_rindas is enough for a new run.
    QuickRep1.rows = &m_rindas;
    const QFont f8 = rep::defaultFont(8), b8 = rep::defaultFont(8, true);
    rep::Band* t = QuickRep1.addBand(rep::BandKind::Title, QStringLiteral("TitleBand1"), 30);
    t->addLabel(QStringLiteral("shISIORGNOS"), 0, 0, 150, 4.5, QString())->font = rep::defaultFont(9);
    t->addSysData(QStringLiteral("QRSysData3"), 0, 5, 200, 7, rep::SysDataKind::Title)->font =
        rep::defaultFont(13, true);
    t->addSysData(QStringLiteral("QRSysData1"), 222, 0, 55, 4.5, rep::SysDataKind::DateTime,
                  QStringLiteral("Drukāts : "))
        ->font = f8;
    t->addSysData(QStringLiteral("QRSysData2"), 222, 5, 55, 4.5, rep::SysDataKind::PageNumber,
                  QStringLiteral("Lappuse : "))
        ->font = f8;
    const std::pair<const char*, const char*> galva[] = {
        {"lbNr", "Pasūtījuma Nr :"}, {"lbDatums", "Datums :"}, {"lbKlients", "Piegādātajs :"}};
    double y = 14;
    // Each entry makes two labels: the fixed text under the name with "Cap" added, and an empty
    // one under the plain name, which QuickRep1BeforePrint fills.
    for (const auto& [nos, cap] : galva) {
        t->addLabel(QString::fromLatin1(nos) + QStringLiteral("Cap"), 0, y, 30, 4.5, QString::fromUtf8(cap))
            ->font = b8;
        t->addLabel(QString::fromLatin1(nos), 31, y, 150, 4.5, QString())->font = f8;
        y += 5;
    }
    const Qt::Alignment r = Qt::AlignRight;
    // Builds a right-aligned column with two decimals; leaving out the last argument gives it no
    // total name.
    auto k = [&](const char* cap, const char* lauks, double w, const char* summa = "") {
        return rep::Column{.caption = QString::fromUtf8(cap),
                           .field = QString::fromLatin1(lauks),
                           .width = w,
                           .align = r,
                           .mask = QStringLiteral("0.00"),
                           .sum = QString::fromLatin1(summa),
                           .sumMask = QStringLiteral("0.00")};
    };
    std::vector<rep::Column> kol = {
        {.caption = "Zovade artikuls", .field = "ARTIKULS", .width = 18},
        {.caption = "Zovade nosaukums", .field = "PRECE", .width = 40, .stretch = true},
        k("Cena", "ShCena", 14),
        {.caption = "Daudzums", .field = "DAUDZUMS", .width = 14, .align = r, .sum = "sumDaudzums"},
        k("Summa bez piesk.", "ShSumma", 16, "sumShSumma"),
        k("Apgroz. proporc.", "ApgrozProporcija", 14),
        k("DRN Stikls", "CalcDRN_Stikls", 14, "sumStikls"),
        k("DRN Plastmasa", "CalcDRN_Plastmasa", 15, "sumPlastmasa"),
        k("DRN Metāls", "CalcDRN_Metals", 14, "sumMetals"),
        k("DRN Papīrs", "CalcDRN_Papirs", 14, "sumPapirs"),
        k("DRN Koks", "CalcDRN_Koks", 14, "sumKoks"),
        k("Akcīze", "Akcize", 14, "sumAkcize"),
        k("Transporta izm.", "CalcTransp", 15, "sumTransp"),
        k("Summa kopā ar piesk.", "SummaArPiesk", 17, "sumSummaArPiesk"),
        k("Pašizm. bez PVN", "Pasizmaksa", 16)};
    // Applies to whichever column stands last, so Pasizmaksa must stay at the end of the list. A
    // unit cost of 1.2345 would show as 1.23 with the common mask.
    kol.back().mask = QStringLiteral("0.0000");
    rep::Table tab =
        rep::addTable(QuickRep1, kol, {.headerHeight = 10, .summaryHeight = 32}, {.captionHeight = 8});
    tab.header->frame.top = true;
    tab.header->frame.bottom = true;
    tab.summary->addLabel(QStringLiteral("lbKopa"), 0, 1, 30, 4, QStringLiteral("Kopā :"))->font = b8;
    // The captions follow the material order of drnKg, and there must be one for every index below
    // PasizmaksasMaterialuSkaits.
    const char* kg[] = {
        "DRN Stikls (kg):", "DRN Plastmasa (kg):", "DRN Metāls (kg):", "DRN Papīrs (kg):", "DRN Koks (kg):"};
    // The weights stand 5 apart from 7 downwards. The fifth starts at 27 and ends at 31.5, just
    // inside the summary height of 32, so another material needs a taller band.
    for (int i = 0; i < PasizmaksasMaterialuSkaits; ++i) {
        tab.summary
            ->addLabel(QStringLiteral("lbKg%1Cap").arg(i + 1), 0, 7 + i * 5, 35, 4.5,
                       QString::fromUtf8(kg[i]))
            ->font = f8;
        tab.summary->addLabel(QStringLiteral("lbKg%1").arg(i + 1), 36, 7 + i * 5, 30, 4.5, QString())->font =
            f8;
    }
}

void TPrPasutPasizmDRNAkcize::QuickRep1BeforePrint() {
    el("shISIORGNOS")->caption = FormasFirma(*this).ISIORGNOS;
    QuickRep1.title = FormasVirsraksts();
    // Calculated afresh on each run, before anything below reads from it.
    Aprekins = AprekinatPasizmaksu(Savienojums(), PasutijumaIsn, Rezims);
    el("lbNr")->caption = Aprekins.numurs;
    el("lbDatums")->caption =
        Aprekins.datums.isValid() ? Aprekins.datums.toString(QStringLiteral("dd.MM.yyyy")) : QString();
    el("lbKlients")->caption = Aprekins.klients;
    // Label names count from 1 and drnKg from 0, so lbKg1 shows drnKg[0]. The temporary byte array
    // behind constData() lives until the end of the whole statement, which covers the call to
    // el().
    for (int i = 0; i < PasizmaksasMaterialuSkaits; ++i)
        el(QStringLiteral("lbKg%1").arg(i + 1).toLatin1().constData())->caption =
            core::shortestText(Aprekins.drnKg[size_t(i)]);
    // Without this a second run would add the same lines again.
    m_rindas.clear();
    for (const PasizmaksasRinda& r : Aprekins.rindas)
        m_rindas.append({r.artikuls, r.nosaukums, r.cena, r.daudzums, r.summa, var(r.proporcija),
                         var(r.drn[0]), var(r.drn[1]), var(r.drn[2]), var(r.drn[3]), var(r.drn[4]),
                         var(r.akcize), var(r.transports), var(r.summaArPiesk), var(r.pasizmaksa)});
}
