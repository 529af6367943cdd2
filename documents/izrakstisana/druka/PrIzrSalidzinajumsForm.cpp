/*
 * Prints marked waybills line by line, with the waybill quantity, the counted quantity and their
 * difference, grouped by client. The constructor builds the bands and the calculated field once.
 * Before a print, QuickRep1BeforePrint turns the key list into a query and gathers the not-found
 * articles by client name in m_neatrastie. The group footer then looks up its own client's list
 * there while the report prints. Both the groups and the gathering depend on the sort order of the
 * query, which keeps rows of one client and one waybill together.
 */
#include "documents/izrakstisana/druka/PrIzrSalidzinajumsForm.h"

#include "documents/izrakstisana/druka/PrZornet_LapinasForm.h"

#include "common/data/Vaicajumi.h"
#include "platform/db/Sql.h"
#include "platform/report/Columns.h"

// The text is taken by value because the loop shortens it. "A1\n\nB2\n" gives "A1", "" and "B2":
// after the last feed the remainder is empty and the loop ends. An empty text gives no lines at
// all.
QStringList NeatrastoRindas(QString teksts) {
    QStringList rindas;
    while (!teksts.isEmpty()) {
        const qsizetype lf = teksts.indexOf(QLatin1Char('\n'));
        if (lf < 0) {
            rindas << teksts;
            break;
        }
        rindas << teksts.left(lf);
        teksts = teksts.mid(lf + 1);
    }
    return rindas;
}

TPrIzrSalidzinajums::TPrIzrSalidzinajums(db::Connection& db)
    : TIzrDrukasForma(db, QStringLiteral("PrIzrSalidzinajums"),
                      QStringLiteral("Izrakstīšanas salīdzinājums")) {
    Sasaistit("PavadzSaraksts", &PavadzSaraksts);
    QuickRep1.printIfEmpty = true;
    // Counted minus waybill quantity: 10 on the waybill and 8 counted give -2, so a shortage is
    // negative and a surplus positive.
    ReportSQL.addCalcField(QStringLiteral("Starpiba"), db::FieldType::Real);
    ReportSQL.onCalcFields = [](db::DataSet& ds) {
        // an uncounted line counts as 0
        ds.field(u"Starpiba")
            .setValue(ds.field(u"DAUDZUMS_PARB").asDouble() - ds.field(u"DAUDZUMS").asDouble());
    };
    const QFont f9 = rep::defaultFont(9);
    rep::Group* g = QuickRep1.addGroup(QStringLiteral("QRGroup1"), {QStringLiteral("KLIENTS")}, 17, 8);
    rep::Band* h = g->header();
    h->frame.top = true;
    h->addLabel(QStringLiteral("lbPiegadatajs"), 0, 1, 28, 5.5, QStringLiteral("Piegādātājs :"))->font = f9;
    h->addField(QStringLiteral("QRDBText1"), 29, 0.5, 161, 5.5, QStringLiteral("KLIENTS"))->font =
        rep::defaultFont(12, true);
    h->addLabel(QStringLiteral("lbDatums"), 0, 6.5, 28, 4.5, QStringLiteral("P/Z datums :"))->font = f9;
    h->addField(QStringLiteral("QRDBText5"), 29, 6.5, 40, 4.5, QStringLiteral("DATUMS"))->font = f9;
    h->addLabel(QStringLiteral("lbNumurs"), 0, 11.5, 28, 4.5, QStringLiteral("P/Z numurs :"))->font = f9;
    rep::Element* nr =
        h->addField(QStringLiteral("QRDBText6"), 29, 11.5, 60, 4.5, QStringLiteral("NR_PAVADZ"));
    nr->font = f9;
    // With series AB and number 123 the text becomes "AB 123"; without a series the text passed in
    // is left as it is.
    nr->onPrint = [this](QString& teksts) {
        const QString serija = ReportSQL.field(u"PZ_SERIJA").asString();
        if (!serija.isEmpty()) teksts = serija + QLatin1Char(' ') + ReportSQL.field(u"NR_PAVADZ").asString();
    };
    // The column captions hang on the group header as its child band, so they belong to the
    // client's group and not to the page.
    rep::Band* kolonnas = h->addChild(QStringLiteral("ChildBand1"), 9);
    kolonnas->frame.top = kolonnas->frame.bottom = true;
    rep::Band* d = QuickRep1.addBand(rep::BandKind::Detail, QStringLiteral("DetailBand1"), 5);
    rep::addColumns(
        QuickRep1, kolonnas, d, nullptr,
        {{.caption = QStringLiteral("Artikuls"), .field = QStringLiteral("ARTIKULS"), .width = 24},
         {.caption = QStringLiteral("7. Artikuls"), .field = QStringLiteral("ARTIKULS7"), .width = 24},
         {.caption = QStringLiteral("Zovade nosaukums"),
          .field = QStringLiteral("PRECE"),
          .width = 62,
          .stretch = true},
         {.caption = QStringLiteral("Daudzums pavadzīmē"),
          .field = QStringLiteral("DAUDZUMS"),
          .width = 25,
          .align = Qt::AlignRight},
         {.caption = QStringLiteral("Pārbaudes daudzums"),
          .field = QStringLiteral("DAUDZUMS_PARB"),
          .width = 25,
          .align = Qt::AlignRight},
         {.caption = QStringLiteral("Daudzumu starpība"),
          .field = QStringLiteral("Starpiba"),
          .width = 25,
          .align = Qt::AlignRight}},
        {.captionFont = rep::defaultFont(7, true), .captionTop = 0.5, .captionHeight = 8});
    // The caption elements are found by the column's field name plus "Caption", so renaming a
    // field above means renaming it here too. Their long texts may wrap in the narrow columns.
    for (rep::Element* e : {QuickRep1.element(QStringLiteral("DAUDZUMSCaption")),
                            QuickRep1.element(QStringLiteral("DAUDZUMS_PARBCaption")),
                            QuickRep1.element(QStringLiteral("StarpibaCaption"))})
        e->stretch = true;
    rep::Band* f = g->footer();
    f->frame.top = true;
    f->addLabel(QStringLiteral("lbNeatrastie"), 0, 1, 40, 4.5, QStringLiteral("Neatrastie artikuli :"))
        ->font = rep::defaultFont(9, true);
    m_memo = f->addLabel(QStringLiteral("memDrovikNeatrastie"), 41, 1, 149, 4.5, QString());
    m_memo->font = f9;
    // The articles are joined with line feeds into one label, so it has to grow beyond its
    // single-line height.
    m_memo->stretch = true;
    // the footer stands on its group's last row: only that client's waybills
    f->beforePrint = [this] {
        // A client without an entry yields an empty list and so an empty text, which also clears
        // what the previous group left in the label.
        m_memo->caption = m_neatrastie.value(ReportSQL.field(u"KLIENTS").asString()).join(QLatin1Char('\n'));
        return true;
    };
}

void TPrIzrSalidzinajums::QuickRep1BeforePrint() {
    PienemtParametrus();
    // The form can run more than once and the loop below appends, so lists of an earlier run would
    // otherwise print again.
    m_neatrastie.clear();
    ReportSQL.close();
    // Works on a copy, so the parameter keeps its form: "(1,2,3) " becomes "1,2,3" before parsing.
    // The SQL condition is then built from the parsed integer keys, not from the text.
    QString saraksts = PavadzSaraksts;
    saraksts.remove(QLatin1Char('(')).remove(QLatin1Char(')'));
    const std::vector<qint64> atslegas = db::parseKeyList(saraksts.trimmed());
    // no marked waybill: nothing to read and no page
    QuickRep1.printIfEmpty = !atslegas.empty();
    if (atslegas.empty()) return;
    ReportSQL.setConnection(Savienojums(), &Savienojums().shared());
    // The client's name comes first in the order so that a group is not split. The waybill's key
    // after date and number keeps the lines of two waybills with equal date and number from
    // mixing, which the loop below needs.
    ReportSQL.setSelectSql(
        QStringLiteral(
            "SELECT O_PAVOUT.DATUMS, N_KLIENT.GNOS KLIENTS, O_PAVOUT.NR_PAVADZ, O_PAVOUT.PZ_SERIJA, "
            "O_PAVOUT.DROVIK_NEATRASTIE, O_PRCOUT.ISPAVOUT, N_KLPREC.ARTIKULS, N_KLPREC.ARTIKULS7, "
            "N_KLPREC.GNOS PRECE, O_PRCOUT.DAUDZUMS, O_PRCOUT.DAUDZUMS_PARB FROM O_PAVOUT "
            "JOIN O_PRCOUT ON O_PAVOUT.ISN = O_PRCOUT.ISPAVOUT JOIN N_KLPREC ON O_PRCOUT.ISPRECE = "
            "N_KLPREC.ISN "
            "JOIN N_KLIENT ON O_PAVOUT.ISKLIENT = N_KLIENT.ISN WHERE ") +
        PavadzimjuNosacijums(atslegas) +
        QStringLiteral(" ORDER BY N_KLIENT.GNOS, O_PAVOUT.DATUMS, O_PAVOUT.NR_PAVADZ, O_PAVOUT.ISN, "
                       "O_PRCOUT.ISN"));
    ReportSQL.open();
    qint64 iepriekseja = 0;
    for (int r = 0, n = ReportSQL.count(); r < n; ++r) {
        const qint64 pz = ReportSQL.value(r, u"ISPAVOUT").toInt64();
        // The join repeats the waybill's not-found text on every line, so it is taken from the
        // first row alone: a waybill with three lines adds its list once.
        if (pz == iepriekseja) continue;
        iepriekseja = pz;
        // The key is the client's name, the same value the group breaks on, and += starts an empty
        // list for a name not met before.
        m_neatrastie[ReportSQL.value(r, u"KLIENTS").toString()] +=
            NeatrastoRindas(ReportSQL.value(r, u"DROVIK_NEATRASTIE").toString());
    }
    ReportSQL.first();
}
