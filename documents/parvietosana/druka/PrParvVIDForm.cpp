/*
 * Prints the standard transfer waybill in two layouts: one without VAT, and one with VAT,
 * certificates, box counts and a driver line. The layout is fixed by the constructor's veids,
 * which picks the price expression, the columns and the height of the title. The SQL therefore
 * never changes after construction, and QuickRep1BeforePrint just binds the transfer's key and
 * reopens the query. For the layout with certificates it then runs a second query and writes the
 * vehicle and driver into the label shSoferis.
 */
#include "documents/parvietosana/druka/PrParvVIDForm.h"

#include "common/data/Vaicajumi.h"
#include "platform/core/NumberFormat.h"
#include "platform/db/Query.h"
#include "platform/report/Columns.h"

TPrParvStandarta::TPrParvStandarta(db::Connection& db, Veids veids)
    : TParvDrukasForma(db,
                       veids == Veids::VID ? QStringLiteral("PrParvVID") : QStringLiteral("PrParvVostrel"),
                       QStringLiteral("Pavadzīme")),
      m_veids(veids) {
    const bool sert = veids == Veids::ArSertifikatu;
    QuickRep1.printIfEmpty = true;
    // without VAT for the tax office, with the line's VAT on the layout with certificates
    const QString cena = sert ? QStringLiteral("O_PARPRC.PARD_CENA*(1+COALESCE(O_PARPRC.NODOKLIS,0)/100)")
                              : QStringLiteral("O_PARPRC.PARD_CENA");
    // The price expression is inserted twice, so the unit price and the line sum follow the same
    // VAT rule. At 10.00, rate 21 and four pieces, the layout with certificates gets 12.10 and
    // 48.40, the other 10.00 and 40.00. PVNSUMMA is the difference of the two stored totals, 121 -
    // 100 = 21, and is null if either of them is null.
    ReportSQL.setSelectSql(
        QStringLiteral(
            "SELECT O_PARPRC.DAUDZUMS, O_PARPRC.ISSERTIF, O_PARPRC.ISN, O_PARPRC.ISPARVPAV, "
            "O_PARPRC.NODOKLIS, %1 "
            "PARD_CENA, O_PARPRC.DAUDZUMS*%1 PARD_SUMMA, N_KLPREC.GNOS PRECE, N_KLPREC.ARTIKULS, "
            "N_KLPREC.MERVIENIBA, "
            "N_KLPREC.SKKASTE, O_PARPAV.DATUMS, O_PARPAV.DAT_PIEGADE, O_PARPAV.NR_PAVADZ, O_PARPAV.ISMASINA, "
            "O_PARPAV.DARIJUMAVEIDS, O_PARPAV.KOPSUMMA, O_PARPAV.KOPSUMMA-O_PARPAV.BEZPVNSUMMA PVNSUMMA, "
            "O_PARPAV.BEZPVNSUMMA, N_DEPARTUZ.GNOS KLIENTS, N_DEPARTUZ.ADRESE, N_DEPARTUZ.TIRDZNADR, "
            "N_DEPARTUZ.REGNR, N_DEPARTUZ.NODOKLA_NR, N_DEPART.GNOS NOS_GNOS, N_DEPART.REGNR NOS_REGNR, "
            "N_DEPART.NODOKLA_NR NOS_NODOKLA_NR, N_DEPART.ADRESE NOS_ADRESE, N_DEPART.TIRDZNADR "
            "NOS_TIRDZNADR FROM "
            "O_PARPAV JOIN O_PARPRC ON O_PARPRC.ISPARVPAV = O_PARPAV.ISN JOIN N_KLPREC ON N_KLPREC.ISN = "
            "O_PARPRC.ISPRECE LEFT JOIN N_DEPART ON N_DEPART.ISN = O_PARPAV.ISNODALANO LEFT JOIN N_DEPART "
            "N_DEPARTUZ "
            "ON N_DEPARTUZ.ISN = O_PARPAV.ISNODALAUZ WHERE O_PARPAV.ISN = :ISPARVPAV ORDER BY O_PARPRC.ISN")
            .arg(cena));
    // These three fields are calculated for both layouts, though just the one with certificates
    // shows them.
    ReportSQL.addCalcField(QStringLiteral("ShZovadEertifikats"), db::FieldType::Text, 250);
    ReportSQL.addCalcField(QStringLiteral("IepakSkaitsSTR"), db::FieldType::Text, 50);
    ReportSQL.addCalcField(QStringLiteral("IepakSkaits"), db::FieldType::Real);
    // ISSERTIF decides whether the goods name gets a certificate: key 25 gives "name /
    // certificate", key 10 gives the name alone. The lookup runs once for each calculation of a
    // row with a key above 10.
    ReportSQL.onCalcFields = [this](db::DataSet& ds) {
        const int s = ds.field(u"ISSERTIF").asInt();
        // certificate keys up to 10 are the catch-all ones and add nothing
        ds.field(u"ShZovadEertifikats")
            .setValue(
                ds.field(u"PRECE").asString() +
                (s > 10 ? QStringLiteral(" / ") + GetNotUseString(Savienojums(), QStringLiteral("N_SERTIF"),
                                                                  s, QStringLiteral("GNOS"))
                        : QString()));
        const double kaste = ds.field(u"SKKASTE").asDouble();
        // Guards the division: goods without a box size leave both box fields unset.
        if (kaste != 0) {
            const double q = ds.field(u"DAUDZUMS").asDouble();
            // Boxes times pieces per box: 30 pieces at 12 per box print as " 2.50x12.00". A
            // part-filled box shows as a fraction and is not rounded up.
            ds.field(u"IepakSkaitsSTR").setValue(core::format(u"%5.2fx%5.2f", {q / kaste, kaste}));
            // The same count as a number, because the text above cannot be added up in the
            // summary.
            ds.field(u"IepakSkaits").setValue(q / kaste);
        }
    };
    ReportSQL.setDisplayFormat(QStringLiteral("PARD_CENA"), QStringLiteral("#0.00"));
    ReportSQL.setDisplayFormat(QStringLiteral("DAUDZUMS"), QStringLiteral("#0.000"));
    for (const char* f : {"KOPSUMMA", "PVNSUMMA", "BEZPVNSUMMA"})
        ReportSQL.setDisplayFormat(QString::fromLatin1(f), QStringLiteral("0.00"));
    const QFont f8 = rep::defaultFont(8), b8 = rep::defaultFont(8, true);

    // The layout with certificates needs 5 more for its driver line, which stands at 57 and is 4.5
    // high.
    rep::Band* t = QuickRep1.addBand(rep::BandKind::Title, QStringLiteral("TitleBand1"), sert ? 62 : 57);
    rep::Element* virs =
        t->addLabel(QStringLiteral("lbVirsraksts"), 0, 0, 190, 7, QStringLiteral("Pārvietošanas pavadzīme"));
    virs->font = rep::defaultFont(13, true);
    virs->align = Qt::AlignHCenter | Qt::AlignTop;
    t->addField(QStringLiteral("DTDatums"), 0, 8, 60, 4.5, QStringLiteral("DATUMS"))->font = f8;
    ReportSQL.setDisplayFormat(QStringLiteral("DATUMS"), QStringLiteral("dd.mm.yyyy"));
    rep::Element* nr = t->addField(QStringLiteral("DTNumurs"), 130, 8, 60, 4.5, QStringLiteral("NR_PAVADZ"));
    nr->font = b8;
    nr->align = Qt::AlignRight | Qt::AlignTop;
    // Draws a department's heading and four captioned rows, 4.5 apart from 5 below y. lauki must
    // hold exactly the four columns that match paraksti in order, as they are paired by index
    // without a check. Each element is named by the prefix p and the column, for example
    // lbNosNOS_GNOS, which keeps the two blocks apart.
    const auto bloks = [&](double y, const char* virsraksts, const char* p, const QStringList& lauki,
                           const char* adresesParaksts) {
        t->addLabel(QLatin1String(p), 0, y, 60, 4.5, QString::fromUtf8(virsraksts))->font = b8;
        const QStringList paraksti = {QStringLiteral("Nosaukums:"), QStringLiteral("Reģ.Nr:"),
                                      QStringLiteral("Juridiskā adrese:"),
                                      QString::fromUtf8(adresesParaksts)};
        for (int i = 0; i < 4; ++i)
            lauks(t, QLatin1String(p) + lauki[i], paraksti[i], 0, y + 5 + i * 4.5, 31, 158, lauki[i])->font =
                f8;
    };
    bloks(14, "Nosūtītājs", "lbNos", {"NOS_GNOS", "NOS_NODOKLA_NR", "NOS_ADRESE", "NOS_TIRDZNADR"},
          "Izsniegš. adrese:");
    bloks(37, "Saņēmējs", "lbSan", {"KLIENTS", "NODOKLA_NR", "ADRESE", "TIRDZNADR"}, "Saņemš. adrese:");
    lauks(t, QStringLiteral("DTApraksts"), QStringLiteral("Apraksts :"), 0, 52, 31, 158,
          QStringLiteral("DARIJUMAVEIDS"))
        ->font = f8;
    // shSoferis exists in this layout alone. QuickRep1BeforePrint looks it up by name, so the
    // condition there has to match this one.
    if (sert) {
        t->addLabel(QStringLiteral("lbSoferisCap"), 0, 57, 45, 4.5,
                    QStringLiteral("Šoferis / Autotransports :"))
            ->font = f8;
        t->addLabel(QStringLiteral("shSoferis"), 46, 57, 144, 4.5, QString())->font = f8;
    }

    const Qt::Alignment r = Qt::AlignRight;
    // The two sets take 185 and 186 of the width. The layout with certificates sums its boxes and
    // quantities, the other sums nothing, and that decides below whether the table comes with a
    // summary band.
    std::vector<rep::Column> kolonnas;
    if (sert)
        kolonnas = {
            {.caption = "Artikuls", .field = "ARTIKULS", .width = 24},
            {.caption = "Zovade nosaukums / Sertifikāts",
             .field = "ShZovadEertifikats",
             .width = 62,
             .stretch = true},
            {.caption = "Mērv.", .field = "MERVIENIBA", .width = 12},
            {.caption = "Iepakojumu skaits",
             .field = "IepakSkaitsSTR",
             .width = 22,
             .align = r,
             .sum = "QRExprIepak",
             .sumMask = "#0.00"},
            {.caption = "Daudzums",
             .field = "DAUDZUMS",
             .width = 20,
             .align = r,
             .sum = "QRExprDaudz",
             .sumMask = "#0.000"},
            {.caption = "Cena ar PVN", .field = "PARD_CENA", .width = 22, .align = r},
            {.caption = "Summa ar PVN", .field = "PARD_SUMMA", .width = 23, .align = r, .mask = "#0.00"}};
    else
        kolonnas = {
            {.caption = "Artikuls", .field = "ARTIKULS", .width = 26},
            {.caption = "Zovade nosaukums", .field = "PRECE", .width = 76, .stretch = true},
            {.caption = "Mērv.", .field = "MERVIENIBA", .width = 14},
            {.caption = "Daudzums", .field = "DAUDZUMS", .width = 22, .align = r},
            {.caption = "Cena bez PVN", .field = "PARD_CENA", .width = 24, .align = r},
            {.caption = "Summa bez PVN", .field = "PARD_SUMMA", .width = 24, .align = r, .mask = "#0.00"}};
    rep::Table tab =
        rep::addTable(QuickRep1, kolonnas, {.headerHeight = 9, .summaryHeight = 70}, {.captionHeight = 8});
    tab.header->frame = {true, true, true, true};
    // Captions such as "Iepakojumu skaits" are wider than their columns and need to wrap.
    for (const rep::Table::Parts& p : tab.columns)
        p.caption->stretch = true;
    if (sert) {
        // boxes are summed by their number, not their text
        rep::Table::Parts iepak = tab.column(QStringLiteral("QRExprIepak"));
        // iepak is a copy, but total is a pointer, so this changes the element in the report. The
        // column keeps showing IepakSkaitsSTR while its total adds the numbers: 2.5 and 4 boxes
        // give 6.50.
        if (iepak.total) iepak.total->field = QStringLiteral("IepakSkaits");
        tab.summary->addLabel(QStringLiteral("lbKopa"), 0, 1, 30, 4, QStringLiteral("Kopā:"))->font = b8;
    }
    // the tax-office layout sums no column, so the table made no summary band
    rep::Band* sb = tab.summary
                        ? tab.summary
                        : QuickRep1.addBand(rep::BandKind::Summary, QStringLiteral("SummaryBand1"), 70);
    sb->frame.top = true;
    // The totals are the transfer's stored sums, repeated on each row, and are not added up from
    // the printed lines.
    kopsummasUnParaksti(sb, {"BEZPVNSUMMA", "PVNSUMMA", "KOPSUMMA"}, QStringLiteral("Kopā : EUR"), false);
}

// Needs no SQL of its own for the lines, as the constructor's text stays valid; closing, binding
// and opening again is enough to print another transfer.
void TPrParvStandarta::QuickRep1BeforePrint() {
    // A given run value wins; otherwise the key already set on the form is used.
    if (const QVariant v = Parametrs(QStringLiteral("PavadzISN")); v.isValid()) PavadzISN = v.toInt();
    ReportSQL.close();
    ReportSQL.setConnection(Savienojums(), &Savienojums().shared());
    ReportSQL.clearParams();
    ReportSQL.setParam(QStringLiteral("ISPARVPAV"), PavadzISN);
    ReportSQL.open();
    ReportSQL.count();
    // The title's fields take their values from the current row, so the cursor goes back to the
    // first line before printing.
    ReportSQL.first();
    // The other layout has no driver label, so the lookup of shSoferis below would find no such
    // element there.
    if (m_veids != Veids::ArSertifikatu) return;
    // the standard form's driver rule: empty when the vehicle has neither name nor plate
    db::Query m(
        Savienojums(),
        QStringLiteral("SELECT M.GNOS, M.REGNR, M.VALSTS_NR, M.VADITAJS FROM O_PARPAV H JOIN N_MASINA M ON "
                       "M.ISN = H.ISMASINA WHERE H.ISN = :ISN"),
        &Savienojums().shared());
    m.setParam(u"ISN", PavadzISN);
    m.open();
    // Name and plate together decide whether anything prints: with both empty the line stays
    // blank, even if REGNR or the driver is filled in. Columns are read by position, so the SELECT
    // order must stay.
    const QString gnos = m.field(0).asString(), valsts = m.field(2).asString();
    // Assigned on each run, also when empty, so the driver of a previously printed transfer does
    // not remain. "Van", "R1", "P1" and "Driver" give "Van Reģ.Nr.R1 Auto P1 Driver".
    QuickRep1.element(QStringLiteral("shSoferis"))->caption =
        gnos.isEmpty() && valsts.isEmpty()
            ? QString()
            : gnos + QStringLiteral(" Reģ.Nr.") + m.field(1).asString() + QStringLiteral(" Auto ") + valsts +
                  QLatin1Char(' ') + m.field(3).asString();
}
