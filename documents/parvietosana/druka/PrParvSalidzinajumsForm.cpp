/*
 * Compares the quantities on several transfers with the counted ones, in one report. The
 * constructor builds a group band keyed on ISN, a detail line with a calculated difference and a
 * closing summary. QuickRep1BeforePrint turns the key list into an IN condition, opens the query,
 * walks the rows once to gather the not-found codes into m_neatrastie, and rewinds for printing.
 * Grouping and gathering both rely on the query keeping a transfer's rows together.
 */
#include "documents/parvietosana/druka/PrParvSalidzinajumsForm.h"

#include "common/data/Vaicajumi.h"
#include "platform/db/Condition.h"
#include "platform/db/Sql.h"
#include "platform/report/Columns.h"

TPrParvSalidzinajums::TPrParvSalidzinajums(db::Connection& db)
    : TDrukasForma(db, QStringLiteral("PrParvSalidzinajums"),
                   QStringLiteral("PĀRVIETOŠANAS PAVADZĪMES SALĪDZINĀJUMS")) {
    ReportSQL.addCalcField(QStringLiteral("Starpiba"), db::FieldType::Real);
    // Counted minus waybill quantity: 10 on the waybill and 8 counted give -2, so a negative value
    // means fewer were counted.
    ReportSQL.onCalcFields = [](db::DataSet& ds) {
        // an uncounted line counts as 0
        ds.field(u"Starpiba")
            .setValue(ds.field(u"DAUDZUMS_PARB").asDouble() - ds.field(u"DAUDZUMS").asDouble());
    };
    for (const char16_t* f : {u"DAUDZUMS", u"DAUDZUMS_PARB", u"Starpiba"})
        ReportSQL.setDisplayFormat(QString::fromUtf16(f), QStringLiteral("#0.000"));
    const QFont f9 = rep::defaultFont(9), b9 = rep::defaultFont(9, true);
    // A new group starts when ISN changes from one row to the next, so rows of one transfer must
    // be adjacent. The query's ORDER BY ensures that.
    rep::Group* g = QuickRep1.addGroup(QStringLiteral("QRGroup1"), {QStringLiteral("ISN")}, 23, 0);
    rep::Band* h = g->header();
    h->newPageBefore = true;
    h->frame.top = true;
    // Adds a caption and its field on one row of the group header and returns the field, so the
    // caller can set its font or print hook. The caption's element name is the field's name with
    // "Cap" after it.
    const auto rinda = [&](const char* vards, double top, const char* teksts, const char* lauks) {
        h->addLabel(QLatin1String(vards) + QStringLiteral("Cap"), 0, top, 28, 4.5, QString::fromUtf8(teksts))
            ->font = f9;
        return h->addField(QLatin1String(vards), 29, top, 161, 4.5, QLatin1String(lauks));
    };
    rinda("shNodalaNo", 1, "Nodaļa NO :", "NODALANO")->font = b9;
    rinda("shDatums", 6, "P/Z datums :", "DATUMS")->font = f9;
    rep::Element* nr = rinda("shNumurs", 11, "P/Z numurs :", "NR_PAVADZ");
    nr->font = f9;
    nr->onPrint = [this](QString& teksts) {
        // Without a series the text stays the plain number. With series "AB" and number 15 it
        // becomes "AB 15".
        const QString serija = ReportSQL.field(u"PZ_SERIJA").asString();
        if (!serija.isEmpty()) teksts = serija + QLatin1Char(' ') + ReportSQL.field(u"NR_PAVADZ").asString();
    };
    rinda("shNodalaUz", 16, "Nodaļa UZ :", "NODALAUZ")->font = b9;
    ReportSQL.setDisplayFormat(QStringLiteral("DATUMS"), QStringLiteral("dd.mm.yyyy"));
    // The column captions hang under the group header, so they come again with each transfer. The
    // height of 9 holds captions that start at 0.5 and are 8 high.
    rep::Band* kolonnas = h->addChild(QStringLiteral("ChildBand1"), 9);
    kolonnas->frame.top = kolonnas->frame.bottom = true;
    rep::Band* d = QuickRep1.addBand(rep::BandKind::Detail, QStringLiteral("DetailBand1"), 5);
    const Qt::Alignment r = Qt::AlignRight;
    rep::addColumns(
        QuickRep1, kolonnas, d, nullptr,
        {{.caption = QStringLiteral("Artikuls"), .field = QStringLiteral("ARTIKULS"), .width = 30},
         {.caption = QStringLiteral("Zovade nosaukums"),
          .field = QStringLiteral("PRECE"),
          .width = 82,
          .stretch = true},
         {.caption = QStringLiteral("Daudzums pavadzīmē"),
          .field = QStringLiteral("DAUDZUMS"),
          .width = 24,
          .align = r},
         {.caption = QStringLiteral("Pārbaudes daudzums"),
          .field = QStringLiteral("DAUDZUMS_PARB"),
          .width = 24,
          .align = r},
         {.caption = QStringLiteral("Daudzumu starpība"),
          .field = QStringLiteral("Starpiba"),
          .width = 24,
          .align = r}},
        {.captionFont = rep::defaultFont(7, true), .captionTop = 0.5, .captionHeight = 8});
    // These captions are found by the field's name followed by "Caption", so renaming one of the
    // fields means changing this list too. They stretch because two words have to fit in a width
    // of 24.
    for (const char* e : {"DAUDZUMSCaption", "DAUDZUMS_PARBCaption", "StarpibaCaption"})
        QuickRep1.element(QLatin1String(e))->stretch = true;
    // the not-found codes of every transfer, once after the last
    rep::Band* s = QuickRep1.addBand(rep::BandKind::Summary, QStringLiteral("SummaryBand1"), 6.5);
    s->frame.top = true;
    s->addLabel(QStringLiteral("lbNeatrastie"), 0, 1, 40, 4.5, QStringLiteral("Neatrastie artikuli :"))
        ->font = b9;
    // The pointer is kept because the text is known only after the query has run. The label
    // stretches to hold any number of codes.
    m_neatrastie = s->addLabel(QStringLiteral("memNeatrastie"), 41, 1, 149, 4.5, QString());
    m_neatrastie->font = f9;
    m_neatrastie->stretch = true;
}

void TPrParvSalidzinajums::QuickRep1BeforePrint() {
    if (const QVariant v = Parametrs(QStringLiteral("PavadzSaraksts")); v.isValid())
        PavadzSaraksts = v.toString();
    // Cleared before the early return below, so codes from an earlier run cannot stay on the form.
    m_neatrastie->caption.clear();
    ReportSQL.close();
    QString saraksts = PavadzSaraksts;
    // "(12,15) " loses its brackets here and its trailing space in the next statement, which
    // leaves "12,15" for the parser and gives the keys 12 and 15.
    saraksts.remove(QLatin1Char('(')).remove(QLatin1Char(')'));
    const std::vector<qint64> atslegas = db::parseKeyList(saraksts.trimmed());
    // With no keys nothing is opened and nothing is printed. With keys the report prints even when
    // the query finds no lines for them.
    QuickRep1.printIfEmpty = !atslegas.empty();
    if (atslegas.empty()) return;
    db::Condition kuras;
    // The keys travel as bound parameters: the condition supplies both the SQL text and the
    // matching values, so the two must come from the same object.
    kuras.add(QStringLiteral("H.ISN"), db::Op::In, std::vector<db::Value>(atslegas.begin(), atslegas.end()));
    ReportSQL.setConnection(Savienojums(), &Savienojums().shared());
    ReportSQL.setSelectSql(
        QStringLiteral(
            "SELECT H.DATUMS, H.NR_PAVADZ, H.PZ_SERIJA, H.ISN, NNO.GNOS NODALANO, NUZ.GNOS NODALAUZ, "
            "K.ARTIKULS, K.GNOS PRECE, L.DAUDZUMS, L.DAUDZUMS_PARB, H.TERM_NEATRASTIE FROM O_PARPAV H "
            "JOIN O_PARPRC L ON L.ISPARVPAV = H.ISN JOIN N_KLPREC K ON K.ISN = L.ISPRECE "
            "LEFT JOIN N_DEPART NNO ON NNO.ISN = H.ISNODALANO LEFT JOIN N_DEPART NUZ ON NUZ.ISN = "
            "H.ISNODALAUZ WHERE ") +
        kuras.sql(db::ColumnList{QStringLiteral("H.ISN")}) +
        QStringLiteral(" ORDER BY H.DATUMS, H.NR_PAVADZ, H.ISN, L.ISN"));
    // Removes the parameters of an earlier run, which may have had a longer key list than this
    // one.
    ReportSQL.clearParams();
    const db::Params parametri = kuras.params();
    for (const auto& [n, v] : parametri.items())
        ReportSQL.setParam(n, v);
    ReportSQL.open();
    QStringList neatrastie;
    qint64 ieprieksejais = 0;
    // TERM_NEATRASTIE belongs to the transfer and repeats on each of its lines, so it is taken
    // once per change of ISN: rows with 12, 12 and 15 are read twice, not three times. This works
    // because the ORDER BY includes H.ISN before the line's key, so two transfers with the same
    // date and number do not mix.
    for (int i = 0, n = ReportSQL.count(); i < n; ++i) {
        const qint64 isn = ReportSQL.value(i, u"ISN").toInt64();
        if (isn == ieprieksejais) continue;
        ieprieksejais = isn;
        // each piece between line feeds, the last one included; a transfer without codes adds none
        const QString teksts = ReportSQL.value(i, u"TERM_NEATRASTIE").toString();
        if (!teksts.isEmpty()) neatrastie += teksts.split(QLatin1Char('\n'));
    }
    // One code per line, in the order the transfers print: "A\nB" from the first and "C" from the
    // second give three lines.
    m_neatrastie->caption = neatrastie.join(QLatin1Char('\n'));
    ReportSQL.first();
}
