/*
 * Builds the CMR consignment note as a banded report and the SQL that feeds it. The constructor
 * sets up number format, two calculated fields and then the layout, whose fields find their data
 * by column name; a column renamed in CmrSql must therefore be renamed in Kastes too. The page
 * header holds boxes 1 to 5 and 16 to 18, the column header boxes 6 to 12, the detail band the
 * goods, and the page footer the remaining boxes. The chosen Veids affects both the query and the
 * layout.
 */
#include "documents/izrakstisana/druka/CmrForma.h"

#include "common/data/Vaicajumi.h"
#include "platform/core/NumberFormat.h"

#include <utility>
#include <vector>

namespace {

// Created on first use and then shared, since nearly every caption on the form asks for it.
const QFont& cmrParakstaFonts() {
    static const QFont f = rep::defaultFont(6);
    return f;
}

// A framed box with its number and caption; returns nothing, the data come separately.
void cmrKaste(rep::Band* b, const QString& nos, double x, double y, double w, double h, const QString& nr,
              const QString& paraksts) {
    b->addShape(nos + QStringLiteral("Ramis"), x, y, w, h, rep::ShapeKind::Rect);
    // A numbered box shifts its caption right to clear the number: at x = 95 the number spans 95.5
    // to 101 and the caption starts at 101. Without a number the caption starts at the frame's
    // edge.
    const double nx = nr.isEmpty() ? x + 0.5 : x + 6;
    if (!nr.isEmpty())
        b->addLabel(nos + QStringLiteral("Nr"), x + 0.5, y + 0.5, 5.5, 4, nr)->font =
            rep::defaultFont(9, true);
    // An empty caption leaves just the frame and number; boxes 21 to 24 use this and place their
    // own texts inside.
    if (paraksts.isEmpty()) return;
    // The width is what remains to the right edge less 0.5: for a numbered box at x = 0 that is 95
    // wide, 0 + 95 - 6 - 0.5 = 88.5.
    rep::Element* p = b->addLabel(nos, nx, y + 0.5, x + w - nx - 0.5, 3, paraksts);
    p->font = cmrParakstaFonts();
    // Long bilingual captions do not fit one 3-high line at this width, so the element may grow
    // downwards. Data fields inside the boxes start lower to leave room for that.
    p->stretch = true;
}

// A caption in the caption font.
void cmrTeksts(rep::Band* b, const char* nos, double x, double y, double w, const QString& t) {
    b->addLabel(QString::fromLatin1(nos), x, y, w, 3, t)->font = cmrParakstaFonts();
}

// Returns the element so that a caller can still adjust alignment, font or stretching after the
// defaults are set.
rep::Element* cmrLauks(rep::Band* b, const char* nos, double x, double y, double w, const char* lauks) {
    rep::Element* e = b->addField(QString::fromLatin1(nos), x, y, w, 4, QString::fromLatin1(lauks));
    e->font = rep::defaultFont(8);
    return e;
}

} // namespace

QString CmrNumurs(const QString& serija, const QString& numurs) {
    return serija.isEmpty() ? numurs : serija + QLatin1Char('-') + numurs;
}

TCmrForma::TCmrForma(db::Connection& db, const QString& name, Veids veids)
    : TIepakosanasForma(db, name, QStringLiteral("CMR forma")), m_veids(veids) {
    QuickRep1.printIfEmpty = true;
    // The footer carries the signature and payment boxes, so the last page needs it as much as the
    // others.
    QuickRep1.lastPageFooter = true;
    ReportSQL.setDisplayFormat(u"NETTO", QStringLiteral("0.000"));
    // Both calculated fields are declared before the layout is built, which refers to them by
    // name: the number in the title box and box 5, the currency in box 13.
    ReportSQL.addCalcField(QStringLiteral("ShPZ_Numurs"), db::FieldType::Text, 30);
    ReportSQL.addCalcField(QStringLiteral("ShValuta"), db::FieldType::Text, 3);
    // The handler reads PZ_SERIJA, NR_PAVADZ and PAVADZ_VAL from the row, so these columns have to
    // stay in the query. Series AB with number 12 gives AB-12.
    ReportSQL.onCalcFields = [](db::DataSet& ds) {
        ds.field(QStringLiteral("ShPZ_Numurs"))
            .setValue(CmrNumurs(ds.field(QStringLiteral("PZ_SERIJA")).asString(),
                                ds.field(QStringLiteral("NR_PAVADZ")).asString()));
        // A waybill without a currency code is shown in EUR.
        const QString val = ds.field(QStringLiteral("PAVADZ_VAL")).asString();
        ds.field(QStringLiteral("ShValuta")).setValue(val.isEmpty() ? QStringLiteral("EUR") : val);
    };
    Kastes();
}

QString TCmrForma::CmrSql(const QString& prece, const QString& netto, Rindas rindas) const {
    // Each pair is an expression and an optional alias. The list serves both the select list and
    // the grouping, so a column added here is grouped automatically and the two cannot drift
    // apart.
    std::vector<std::pair<QString, QString>> k = {
        {QStringLiteral("O_PAVOUT.NR_PAVADZ"), {}},
        {QStringLiteral("O_PAVOUT.PZ_SERIJA"), {}},
        {QStringLiteral("O_PAVOUT.DATUMS"), {}},
        {QStringLiteral("N_MASINA.VADITAJS"), {}},
        {QStringLiteral("N_MASINA.VALSTS_NR"), {}},
        {QStringLiteral("N_MASINA.PIEKEBES_NR"), {}},
        {QStringLiteral("N_MASINA.UZNEMUMA_GNOS"), {}},
        {QStringLiteral("N_MASINA.UZNEMUMA_ADRESE"), {}},
        {QStringLiteral("N_MASINA.UZNEMUMA_VALSTS"), {}},
        {QStringLiteral("N_KLIENT.GNOS"), QStringLiteral("KLIENTS")},
        {QStringLiteral("N_KLIENT.ADRESE"), {}},
        {QStringLiteral("N_KLIENT.ADRESE2"), {}},
        {QStringLiteral("N_KLIENT.VALSTS"), {}},
        {QStringLiteral("O_PRCOUT.PRECKOMENT"), {}},
        {prece, QStringLiteral("PRECE")},
        {QStringLiteral("N_KLPREC.MUITASKODS"), {}},
        {QStringLiteral("O_PAVOUT.MARSRUTS_NO"), {}},
        {QStringLiteral("O_PAVOUT.MARSRUTS_UZ"), {}},
        {QStringLiteral("O_PAVOUT.KRAVAS_VEIDS"), {}},
        {QStringLiteral("N_DEPART.TIRDZNADR"), {}},
        {QStringLiteral("O_PAVOUT.KOPSUMMA"), {}},
        {QStringLiteral("O_PAVOUT.PAVADZ_VAL"), {}},
        {QStringLiteral("O_PAVOUT.ISKLSTRV"), {}},
    };
    // Selected only for the variant whose box 2 prints it; the other variant has no field bound to
    // this column.
    if (m_veids == Veids::ArNodoklaKodiem) k.push_back({QStringLiteral("N_KLIENT.PVNKODS"), {}});
    QStringList kolonnas, grupa;
    for (const auto& [izteiksme, vards] : k) {
        // The alias belongs to the select list alone: N_KLIENT.GNOS is selected as "N_KLIENT.GNOS
        // KLIENTS" but grouped as plain N_KLIENT.GNOS.
        kolonnas << (vards.isEmpty() ? izteiksme : izteiksme + QLatin1Char(' ') + vards);
        grupa << izteiksme;
    }
    // The weight stays outside the shared list because its place in the grouping depends on the
    // mode. In Summetas it has to be an aggregate, which may not be grouped.
    kolonnas << netto + QStringLiteral(" NETTO");
    // Here the weight is an ordinary column, and a grouped query must name every selected column
    // that is not an aggregate.
    if (rindas == Rindas::GalvasSvars) grupa << netto;
    // a waybill without a vehicle row still prints its goods
    const QString savienojumi = QStringLiteral(
        "LEFT JOIN N_MASINA ON O_PAVOUT.ISMASINA = N_MASINA.ISN JOIN N_DEPART ON O_PAVOUT.ISNODALA = "
        "N_DEPART.ISN");
    // PaRindai passes an empty grouping, so equal lines stay separate. The department is an inner
    // join, unlike the vehicle: a waybill whose department has no row yields no goods rows at all.
    return LapasSql(kolonnas.join(QStringLiteral(", ")),
                    rindas != Rindas::PaRindai ? grupa.join(QStringLiteral(", ")) : QString(), savienojumi);
}

// Coordinates are relative to each band, and the boxes tile a width of 190, mostly as two halves
// of 95. Heights have to add up to the band: in the header's left half 28 + 28 + 16 + 20 + 10 =
// 102. Moving one box means moving those below it and perhaps the band height.
void TCmrForma::Kastes() {
    const bool arNodoklaKodiem = m_veids == Veids::ArNodoklaKodiem;
    const QFont f8 = rep::defaultFont(8);
    rep::Band* g = QuickRep1.addBand(rep::BandKind::PageHeader, QStringLiteral("PageHeaderBand1"), 102);
    // 1: the sender, the firm
    cmrKaste(g, QStringLiteral("lbKaste1"), 0, 0, 95, 28, QStringLiteral("1"),
             QStringLiteral("Nosūtītājs (nosaukums, adrese, valsts) Sender (Name, address, country)"));
    FirmasTeksts(g, "shSutitajs", "ISIORGNOS", 5, 8, 88, 4)->font = f8;
    FirmasTeksts(g, "shSutitajaAdrese", "ISIORGADR", 5, 12.5, 88, 4)->font = f8;
    // With tax codes the country shrinks to 40 and ends at 45, leaving the rest of the row from 46
    // for the code. Box 2 splits its country row the same way.
    FirmasTeksts(g, "shSutitajaValsts", "ISIORGVALSTS", 5, 17, arNodoklaKodiem ? 40 : 88, 4)->font = f8;
    if (arNodoklaKodiem) FirmasTeksts(g, "shSutitajaNodNr", "ISINOD_NR", 46, 17, 47, 4)->font = f8;
    // the title box
    g->addShape(QStringLiteral("shpVirsraksts"), 95, 0, 95, 28, rep::ShapeKind::Rect);
    g->addLabel(QStringLiteral("lbVirsraksts1"), 97, 1, 91, 4,
                QStringLiteral("Starptautiskā preču-transporta pavadzīme"))
        ->font = f8;
    g->addLabel(QStringLiteral("lbVirsraksts2"), 97, 5.5, 91, 4, QStringLiteral("International waybill"))
        ->font = f8;
    g->addLabel(QStringLiteral("lbCMR"), 97, 12, 20, 7, QStringLiteral("CMR"))->font =
        rep::defaultFont(14, true);
    g->addField(QStringLiteral("DTNumurs"), 120, 13, 68, 6, QStringLiteral("ShPZ_Numurs"))->font =
        rep::defaultFont(11, true);
    // 2: the consignee
    cmrKaste(g, QStringLiteral("lbKaste2"), 0, 28, 95, 28, QStringLiteral("2"),
             QStringLiteral("Saņēmējs (nosaukums, adrese, valsts) Consignee (Name, address, country)"));
    cmrLauks(g, "DTKlients", 5, 36, 88, "KLIENTS");
    cmrLauks(g, "DTAdrese", 5, 40.5, 88, "ADRESE");
    cmrLauks(g, "DTValsts", 5, 45, arNodoklaKodiem ? 40 : 88, "VALSTS");
    if (arNodoklaKodiem) cmrLauks(g, "DTPvnKods", 46, 45, 47, "PVNKODS");
    // 16: the carrier
    cmrKaste(g, QStringLiteral("lbKaste16"), 95, 28, 95, 28, QStringLiteral("16"),
             QStringLiteral("Pārvadātājs (nosaukums, adrese, valsts) Carner (Name, address, country)"));
    if (!arNodoklaKodiem) {
        cmrLauks(g, "DTParvadatajs", 100, 36, 88, "UZNEMUMA_GNOS");
        cmrLauks(g, "DTParvAdrese", 100, 40.5, 88, "UZNEMUMA_ADRESE");
        cmrLauks(g, "DTParvValsts", 100, 45, 88, "UZNEMUMA_VALSTS");
    }
    // 3: the place of delivery
    cmrKaste(g, QStringLiteral("lbKaste3"), 0, 56, 95, 16, QStringLiteral("3"),
             QStringLiteral("Kravas izkraušanas vieta \\ Place od delivery of the goods"));
    cmrTeksts(g, "lbVieta3", 5, 61, 18, QStringLiteral("Vieta \\ Place"));
    // Created without text because the address depends on the row and is worked out while
    // printing.
    rep::Element* vieta = g->addLabel(QStringLiteral("shPiegAdrese"), 24, 60.5, 69, 4, QString());
    vieta->font = f8;
    // Starts from the client's second address and replaces it with the address of the N_KL_STRV
    // row named by ISKLSTRV. The replacement happens only if the key is not zero and the address
    // found is not empty, so a missing entry falls back to ADRESE2.
    vieta->onPrint = [this](QString& t) {
        t = rinda("ADRESE2").toString();
        if (const int strv = rinda("ISKLSTRV").toInt(); strv != 0) {
            const QString a =
                GetNotUseString(Savienojums(), QStringLiteral("N_KL_STRV"), strv, QStringLiteral("ADRESE"));
            if (!a.isEmpty()) t = a;
        }
    };
    cmrTeksts(g, "lbValsts3", 5, 66, 18, QStringLiteral("Valsts \\ Country"));
    cmrLauks(g, "DTValsts3", 24, 65.5, 69, "VALSTS");
    // 17: a successive carrier
    cmrKaste(
        g, QStringLiteral("lbKaste17"), 95, 56, 95, 16, QStringLiteral("17"),
        QStringLiteral("Turmākais pārvadātājs (nosaukums, adrese, valsts) Successive carner (Name, address, "
                       "country)"));
    // 4: place and date of taking over
    cmrKaste(
        g, QStringLiteral("lbKaste4"), 0, 72, 95, 20, QStringLiteral("4"),
        QStringLiteral("Karavas iekraušanas vieta un datums Place and date of taking over of the goods"));
    cmrTeksts(g, "lbVieta4", 5, 78, 18, QStringLiteral("Vieta \\ Place"));
    cmrLauks(g, "DTTirdzAdr", 24, 77.5, 69, "TIRDZNADR");
    cmrTeksts(g, "lbValsts4", 5, 82.5, 18, QStringLiteral("Valsts \\ Country"));
    // The loading country is the firm's own, as in box 1, while the loading place above comes from
    // the department of the waybill.
    FirmasTeksts(g, "shValsts4", "ISIORGVALSTS", 24, 82, 69, 4)->font = f8;
    cmrTeksts(g, "lbDatums4", 5, 87, 18, QStringLiteral("Datums \\ Date"));
    cmrLauks(g, "DTDatums4", 24, 86.5, 69, "DATUMS");
    // 18: the carrier's reservations
    cmrKaste(g, QStringLiteral("lbKaste18"), 95, 72, 95, 20, QStringLiteral("18"),
             QStringLiteral("Pārvadātāja aizrādījumi un piezīmes Carrier's reservations and observations"));
    // 5: annexed documents
    cmrKaste(g, QStringLiteral("lbKaste5"), 0, 92, 190, 10, QStringLiteral("5"),
             QStringLiteral("Pievienotie dokumenti \\ Annexed documents"));
    // The annexed document is the waybill itself, under the same composed number as in the title
    // box.
    cmrLauks(g, "DTDokumenti", 5, 96, 100, "ShPZ_Numurs");

    // boxes 6 to 12 head the goods rows
    rep::Band* kg = QuickRep1.addBand(rep::BandKind::ColumnHeader, QStringLiteral("ColumnHeaderBand1"), 12);
    // The widths add up to the full 190: 28 + 22 + 22 + 58 + 20 + 22 + 18.
    const struct {
        const char* nr;
        const char* paraksts;
        double w;
    } kolonnas[] = {
        {"6", "Zīmes un numuri Marks and Nos", 28},   {"7", "Vietu skaits Number of pack", 22},
        {"8", "Iepakojuma veids Method of pack", 22}, {"9", "Kravas nosaukums Nature of the goods", 58},
        {"10", "Statist. Nr. Statist. number", 20},   {"11", "Bruto svars, kg Gross weight in kg", 22},
        {"12", "Apjoms, m3 Volume, m3", 18},
    };
    // Runs through the left edges 0, 28, 50, 72, 130, 150 and 172. The detail fields repeat these
    // edges plus 0.5 as fixed numbers, so a changed width has to be carried over there by hand.
    double x = 0;
    for (const auto& k : kolonnas) {
        cmrKaste(kg, QStringLiteral("lbKaste") + QLatin1String(k.nr), x, 0, k.w, 12, QLatin1String(k.nr),
                 QString::fromUtf8(k.paraksts));
        x += k.w;
    }
    rep::Band* d = QuickRep1.addBand(rep::BandKind::Detail, QStringLiteral("DetailBand1"), 5);
    // Carries the outer edges of the form down through the goods rows, joining the boxes above to
    // those in the footer.
    d->frame.left = d->frame.right = true;
    cmrLauks(d, "PRECKOMENT", 0.5, 0.5, 27, "PRECKOMENT");
    cmrLauks(d, "KRAVAS_VEIDS", 28.5, 0.5, 21, "KRAVAS_VEIDS");
    // A long goods text wraps and grows downwards instead of being cut at the column width of 57.
    cmrLauks(d, "PRECE", 72.5, 0.5, 57, "PRECE")->stretch = true;
    cmrLauks(d, "MUITASKODS", 130.5, 0.5, 19, "MUITASKODS");
    cmrLauks(d, "NETTO", 150.5, 0.5, 21, "NETTO")->align = Qt::AlignRight | Qt::AlignTop;

    // The height matches the lowest boxes, 86 + 10 = 96. Together with the header's 102 and the
    // column header's 12, the fixed bands take 210 of the 297 of an A4 page; goods rows get the
    // rest less the margins.
    rep::Band* p = QuickRep1.addBand(rep::BandKind::PageFooter, QStringLiteral("PageFooterBand1"), 96);
    // the dangerous goods row
    p->addShape(QStringLiteral("shpADR"), 0, 0, 95, 8, rep::ShapeKind::Rect);
    cmrTeksts(p, "lbKlase", 1, 1, 22, QStringLiteral("Klase\\Class"));
    cmrTeksts(p, "lbCipars", 24, 1, 22, QStringLiteral("Cipars\\Number"));
    cmrTeksts(p, "lbBurts", 47, 1, 22, QStringLiteral("Burts\\Letter"));
    cmrTeksts(p, "lbADR", 70, 1, 24, QStringLiteral("ADR\\Contract"));
    // 13: the sender's instructions with the declared value
    cmrKaste(
        p, QStringLiteral("lbKaste13"), 0, 8, 95, 22, QStringLiteral("13"),
        QStringLiteral("Nosūtītāja norādījumi (muitas u.c. formalitātes) Sender instructions (Customs and "
                       "other formalities)"));
    cmrTeksts(p, "lbVertiba", 5, 15, 50, QStringLiteral("Norādītā kravas vērtība Published cargo price"));
    if (!arNodoklaKodiem) {
        rep::Element* v = cmrLauks(p, "DTValuta", 56, 14.5, 10, "ShValuta");
        // Replaces the regular font that cmrLauks has just set, so currency and amount are both
        // bold.
        v->font = rep::defaultFont(8, true);
        rep::Element* s = p->addLabel(QStringLiteral("shVertiba"), 67, 14.5, 26, 4, QString());
        s->font = rep::defaultFont(8, true);
        // A missing total prints as blank, not as 0.00. Otherwise the total is divided by the
        // rate: 150 at a rate of 1.5 prints 100.00. The rate is looked up by PavadzISN, so the
        // form must be set to the waybill before printing.
        s->onPrint = [this](QString& t) {
            // the declared value at the currency table's rate on the waybill date, none counting as 1
            const db::Value kopa = rinda("KOPSUMMA");
            t = kopa.isNull()
                    ? QString()
                    : core::formatFloat(u"0.00", kopa.toDouble() / PavadzimesKurss(Savienojums(), PavadzISN,
                                                                                   nullptr, true));
        };
    }
    rep::Element* piez = p->addLabel(
        QStringLiteral("lbLimits"), 5, 20, 88, 3,
        QStringLiteral(
            "(IY.n.23.p.3.p.paredzētās atbildības limita pārsniegšanas gadijumā tiek norādīts tikai "
            "pēc papildu maksājuma likmes sakaņošanas)"));
    piez->font = cmrParakstaFonts();
    piez->stretch = true;
    // 19: to be paid by, an empty grid
    cmrKaste(p, QStringLiteral("lbKaste19"), 95, 0, 95, 40, QStringLiteral("19"),
             QStringLiteral("Jāapmaksā To be payd by:"));
    cmrTeksts(p, "lbSutitajs19", 130, 4, 20, QStringLiteral("Sūtītājs\\Sender"));
    cmrTeksts(p, "lbValuta19", 150, 4, 18, QStringLiteral("Valūta\\Currecy"));
    cmrTeksts(p, "lbSanemejs19", 168, 4, 22, QStringLiteral("Saņēmējs\\Consignce"));
    const char* rindas19[] = {"Likme\\Carriage charges",
                              "Atlaides\\Reductions",
                              "Starpība\\Balance",
                              "Uzcenojumi\\Supplem charges",
                              "Papildus iekasējumi\\Other charges",
                              "Citi\\Misclianeous",
                              "Kopā\\ Total to be paid"};
    // The bound has to match the number of captions above. The last row starts at 8 + 4.5 * 6 = 35
    // and ends at 39.5, just inside the box height of 40.
    for (int i = 0; i < 7; ++i) {
        const double y = 8 + 4.5 * i;
        p->addShape(QStringLiteral("shpRinda19_%1").arg(i), 95, y, 95, 4.5, rep::ShapeKind::Rect);
        // The temporary byte array lives until the end of this call, and cmrTeksts turns the name
        // into its own string before that.
        cmrTeksts(p, QStringLiteral("lbRinda19_%1").arg(i).toLatin1().constData(), 96, y + 0.7, 33,
                  QString::fromUtf8(rindas19[i]));
    }
    // 14: cash on delivery
    cmrKaste(p, QStringLiteral("lbKaste14"), 0, 30, 95, 10, QStringLiteral("14"), QStringLiteral("Atmaksa"));
    cmrTeksts(p, "lbAtmaksa", 5, 34, 50, QStringLiteral("Cash on delivery"));
    // 15 and 20: freight payment, special agreements
    cmrKaste(p, QStringLiteral("lbKaste15"), 0, 40, 95, 12, QStringLiteral("15"),
             QStringLiteral("Apmaksas noteikumi \\ Directions as to freight payment"));
    cmrTeksts(p, "lbFranko", 5, 45, 40, QStringLiteral("Franko\\Freght paid"));
    cmrTeksts(p, "lbNefranko", 5, 48.5, 40, QStringLiteral("Nefranko\\Freght to be paid"));
    cmrKaste(p, QStringLiteral("lbKaste20"), 95, 40, 95, 12, QStringLiteral("20"),
             QStringLiteral("Īpaši saskaņoti noteikumi \\ Special agreements"));
    // 21: established
    cmrKaste(p, QStringLiteral("lbKaste21"), 0, 52, 190, 12, QStringLiteral("21"), QString());
    cmrTeksts(p, "lbSastadits", 5, 53, 30, QStringLiteral("Sastādīts Established"));
    // The place of establishment is taken from the start of the waybill's route, and the date
    // below it is the waybill date.
    cmrLauks(p, "DTMarsrutsNo", 36, 53, 80, "MARSRUTS_NO");
    cmrTeksts(p, "lbDatums21", 5, 58, 30, QStringLiteral("Datums In"));
    cmrLauks(p, "DTDatums21", 36, 58, 40, "DATUMS");
    // 22 to 24: signatures
    cmrKaste(p, QStringLiteral("lbKaste22"), 0, 64, 63, 22, QStringLiteral("22"), QString());
    cmrTeksts(p, "lbIerasanas22", 5, 65, 56,
              QStringLiteral("Ierašanās iekraušanai Arrival for loading _____st____min"));
    cmrTeksts(p, "lbAizbrauksana22", 5, 69, 56, QStringLiteral("Aizbraukšana Departure _____st____min"));
    cmrTeksts(p, "lbParaksts22", 5, 80, 56,
              QStringLiteral("Nosūtītāja paraksts un zīmogs Sognature and stamp of the sender"));
    cmrKaste(p, QStringLiteral("lbKaste23"), 63, 64, 64, 22, QStringLiteral("23"), QString());
    cmrTeksts(p, "lbCelazime", 68, 65, 57, QStringLiteral("Ceļazīmes Nr."));
    cmrTeksts(p, "lbVaditaji", 68, 69, 14, QStringLiteral("Vadītāju"));
    cmrTeksts(p, "lbUzvardi", 68, 72, 14, QStringLiteral("uzvārdi"));
    // Comes from the vehicle row, as do the two registration numbers in box 25; without a vehicle
    // these columns are null through the left join.
    cmrLauks(p, "DTVaditajs", 83, 70, 43, "VADITAJS");
    cmrTeksts(p, "lbParaksts23", 68, 80, 57,
              QStringLiteral("Pārvadātāja paraksts un zīmogs Sognature and stamp of the carrier"));
    cmrKaste(p, QStringLiteral("lbKaste24"), 127, 64, 63, 22, QStringLiteral("24"), QString());
    cmrTeksts(p, "lbSanemta", 132, 65, 56, QStringLiteral("Krava saņemta Goods received"));
    cmrTeksts(p, "lbDatums24", 132, 68.5, 56, QStringLiteral("Datums Date _________________20"));
    cmrTeksts(p, "lbIerasanas24", 132, 72, 56,
              QStringLiteral("Ierašanās izkraušanai Arrival for unloading _______st______min"));
    cmrTeksts(p, "lbAizbrauksana24", 132, 75.5, 56,
              QStringLiteral("Aizbraukšana Departure _______st______min"));
    cmrTeksts(p, "lbParaksts24", 132, 80, 56,
              QStringLiteral("Saņēmēja paraksts un zīmogs Signature and stamp of the consignee"));
    // 25 and 26: the vehicle
    cmrKaste(p, QStringLiteral("lbKaste25"), 0, 86, 95, 10, QStringLiteral("25"),
             QStringLiteral("Reģistr. Nr.\\Registr. No."));
    cmrTeksts(p, "lbVilcejs25", 5, 90, 20, QStringLiteral("Vilcējs\\Truck"));
    cmrTeksts(p, "lbPiekabe25", 50, 90, 22, QStringLiteral("Puspiekabe\\Semi-trailor"));
    // Aligned right so that the truck number ends at 45, right before the slash at 46, and the
    // trailer number continues after it from 50.
    cmrLauks(p, "DTValstsNr", 5, 92, 40, "VALSTS_NR")->align = Qt::AlignRight | Qt::AlignTop;
    p->addLabel(QStringLiteral("lbSlipsvitra"), 46, 92, 3, 4, QStringLiteral("/"))->font = f8;
    cmrLauks(p, "DTPiekabe", 50, 92, 43, "PIEKEBES_NR");
    cmrKaste(p, QStringLiteral("lbKaste26"), 95, 86, 95, 10, QStringLiteral("26"),
             QStringLiteral("Marka\\Type"));
    cmrTeksts(p, "lbVilcejs26", 100, 90, 20, QStringLiteral("Vilcējs\\Truck"));
    cmrTeksts(p, "lbPiekabe26", 145, 90, 22, QStringLiteral("Puspiekabe\\Semi-trailor"));
}
