/*
 * Prints the lines of the chosen waybills by supplier, with the waybill quantity, the counted
 * quantity and their difference. The constructor sets up the calculated field, the supplier group,
 * the columns and the footer. Each run then writes the query from the key list, opens it and
 * gathers the codes not found into one footer label. Grouping and gathering both depend on the row
 * order that query gives.
 */
#include "documents/sanemsana/PrSanSalidzinajums.h"

#include "common/data/Vaicajumi.h"
#include "platform/report/Columns.h"

TPrSanSalidzinajums::TPrSanSalidzinajums(db::Connection& db)
    : TDrukasForma(db, QStringLiteral("PrSanSalidzinajums"), QStringLiteral("PrSanSalidzinajums")) {
    // A run without waybills or without lines has no rows, and the form still has to print.
    QuickRep1.printIfEmpty = true;
    // The name ties together the display format, the handler and the last quantity column, so it
    // must be changed in all of them.
    ReportSQL.addCalcField(QStringLiteral("Starpiba"), db::FieldType::Real);
    for (const char* f : {"DAUDZUMS", "DAUDZUMS_PARB", "Starpiba"})
        ReportSQL.setDisplayFormat(QString::fromLatin1(f), QStringLiteral("#0.000"));
    // Counted minus waybill quantity: 10 on the waybill and 8 counted gives -2.000, so a shortage
    // is negative and a surplus positive.
    ReportSQL.onCalcFields = [](db::DataSet& ds) {
        ds.field(u"Starpiba")
            .setValue(ds.field(u"DAUDZUMS_PARB").asDouble() - ds.field(u"DAUDZUMS").asDouble());
    };
    const QFont f8 = rep::defaultFont(8), b8 = rep::defaultFont(8, true);
    // A new group starts when KLIENTS changes, so rows must arrive sorted by that name; otherwise
    // one supplier would be split over several groups.
    rep::Group* g = QuickRep1.addGroup(QStringLiteral("QRGroup1"), {QStringLiteral("KLIENTS")}, 17, 12);
    rep::Band* h = g->header();
    // Entries must alternate between left (x 0) and right (x 95), because y moves down only after
    // a right one. A null `field` marks the value that is composed from two columns.
    const struct {
        const char *name, *cap, *field;
        double x;
    } galva[] = {{"QRDBTextKlients", "Piegādātājs :", "KLIENTS", 0},
                 {"QRDBTextDatPavadz", "P/Z datums :", "DAT_PAVADZ", 95},
                 {"QRDBTextDatSanem", "Saņemšanas datums :", "DAT_SANEM", 0},
                 {"shNumurs", "P/Z numurs :", nullptr, 95}};
    double y = 0;
    for (const auto& r : galva) {
        h->addLabel(QStringLiteral("lb") + QString::fromLatin1(r.name), r.x, y, 33, 4.5,
                    QString::fromUtf8(r.cap))
            ->font = f8;
        rep::Element* v =
            r.field
                ? h->addField(QString::fromLatin1(r.name), r.x + 34, y, 60, 4.5, QString::fromLatin1(r.field))
                : h->addExpression(QString::fromLatin1(r.name), r.x + 34, y, 60, 4.5, [this] {
                      // Worked out at print time from the data set's current row: series "AB" and
                      // number "123" give "AB 123", and without a series just "123".
                      const int row = ReportSQL.row();
                      const QString serija = ReportSQL.value(row, u"PZ_SERIJA").toString();
                      const QString nr = ReportSQL.value(row, u"NR_PAVADZ").toString();
                      return QVariant(serija.isEmpty() ? nr : serija + QLatin1Char(' ') + nr);
                  });
        v->font = b8;
        if (r.x > 0) y += 5;
    }
    // captionTop 11 sets the column captions below the two header lines, the second of which ends
    // at 9.5.
    const rep::Table t = rep::addColumns(
        QuickRep1, h, QuickRep1.addBand(rep::BandKind::Detail, QStringLiteral("QRBand3"), 5), nullptr,
        {{.caption = "Artikuls", .field = "ARTIKULS", .width = 25, .name = "DTArtikuls"},
         {.caption = "Zovade nosaukums", .field = "PRECE", .width = 60, .name = "DTPrece"},
         {.caption = "Daudzums pavadzīmē",
          .field = "DAUDZUMS",
          .width = 24,
          .align = Qt::AlignRight,
          .name = "DTDaudzums"},
         {.caption = "Pārbaudes daudzums",
          .field = "DAUDZUMS_PARB",
          .width = 24,
          .align = Qt::AlignRight,
          .name = "DTParb"},
         {.caption = "Daudzumu starpība",
          .field = "Starpiba",
          .width = 24,
          .align = Qt::AlignRight,
          .name = "DTStarpiba"},
         {.caption = "7. Artikuls", .field = "ARTIKULS7", .width = 25, .name = "DTArtikuls7"}},
        {.captionTop = 11});
    (void)t;
    rep::Band* f = g->footer();
    f->addLabel(QStringLiteral("lbNeatrastie"), 0, 1, 40, 4.5, QStringLiteral("Neatrastie artikuli :"))
        ->font = b8;
    // The pointer is kept because the text is known only after the query has run.
    m_neatrastie = f->addLabel(QStringLiteral("mmNeatrastie"), 41, 1, 149, 4.5, QString());
    m_neatrastie->font = f8;
    m_neatrastie->stretch = true;
}

// A run value, when present, replaces the member list; otherwise the keys set by the opener stay.
// The query must be open before the codes are gathered, as they come from its rows.
void TPrSanSalidzinajums::QuickRep1BeforePrint() {
    if (Parametrs(QStringLiteral("PavadzIsnSaraksts")).isValid()) {
        PavadzIsnSaraksts.clear();
        for (const QVariant& v : Parametrs(QStringLiteral("PavadzIsnSaraksts")).toList())
            PavadzIsnSaraksts << v.toLongLong();
    }
    // the keys are integers: the list is written from them alone
    QStringList atslegas;
    for (qint64 k : PavadzIsnSaraksts)
        atslegas << QString::number(k);
    // "IN ()" is not valid SQL, so an empty list is written as "IN (0)".
    if (atslegas.isEmpty()) atslegas << QStringLiteral("0");
    ReportSQL.close();
    // Inner joins leave out a waybill without goods lines, and with it its memo. Sorting by
    // O_PAVADZ.ISN before O_PRECE.ISN keeps a waybill's lines together even when two waybills
    // share supplier, date and number.
    ReportSQL.setSelectSql(
        QStringLiteral(
            "SELECT O_PAVADZ.DAT_PAVADZ, O_PAVADZ.DAT_SANEM, N_KLIENT.GNOS KLIENTS, O_PAVADZ.NR_PAVADZ, "
            "O_PAVADZ.PZ_SERIJA, O_PAVADZ.DUNO_NEATRASTIE, O_PRECE.ISPAVADZ, O_PRECE.DAUDZUMS, "
            "O_PRECE.DAUDZUMS_PARB, N_KLPREC.ARTIKULS, N_KLPREC.ARTIKULS7, N_KLPREC.GNOS PRECE "
            "FROM O_PAVADZ, O_PRECE, N_KLPREC, N_KLIENT WHERE O_PAVADZ.ISN = O_PRECE.ISPAVADZ AND "
            "O_PRECE.ISPRECE = N_KLPREC.ISN AND O_PAVADZ.ISKLIENT = N_KLIENT.ISN AND O_PAVADZ.ISN IN (") +
        atslegas.join(QLatin1Char(',')) +
        QStringLiteral(
            ") ORDER BY N_KLIENT.GNOS, O_PAVADZ.DAT_PAVADZ, O_PAVADZ.NR_PAVADZ, O_PAVADZ.ISN, O_PRECE.ISN"));
    ReportSQL.setConnection(Savienojums(), &Savienojums().shared());
    ReportSQL.open();
    // Cleared first, so that a second run does not add the same codes again.
    Neatrastie.clear();
    qint64 iepriekseja = -1;
    for (int r = 0; r < ReportSQL.count(); ++r) {
        const qint64 pz = ReportSQL.value(r, u"ISPAVADZ").toInt();
        // The memo repeats on each line of its waybill; comparing with the previous key takes it
        // once, so a waybill of three lines adds its codes one time. This works only while those
        // lines are adjacent.
        if (pz == iepriekseja) continue;
        iepriekseja = pz;
        const QString teksts = ReportSQL.value(r, u"DUNO_NEATRASTIE").toString();
        // Splitting an empty text would still yield one empty entry and print as a blank line.
        if (!teksts.isEmpty()) Neatrastie << teksts.split(QLatin1Char('\n'));
    }
    m_neatrastie->caption = Neatrastie.join(QLatin1Char('\n'));
}
