/*
 * Prints one framed block per marked waybill: the constructor lays out a group band over ISPAVOUT
 * and the run fills it from a single query. QuickRep1BeforePrint turns the key list into SQL,
 * opens the rows and counts them per waybill in m_rindas. When a group header is about to print,
 * its handler uses that count to decide whether the block still fits on the page. The counts must
 * therefore be complete before the first header prints, and the query must deliver the rows of a
 * waybill side by side.
 */
#include "documents/izrakstisana/druka/PrZornet_LapinasForm.h"

#include "common/data/Vaicajumi.h"
#include "platform/db/Condition.h"
#include "platform/db/Sql.h"
#include "platform/report/Columns.h"

// The result goes straight behind WHERE in a statement for which no parameters are set, so the
// keys have to be in the text itself. The brackets keep the condition one term even when a long
// list is split into several parts.
QString PavadzimjuNosacijums(const std::vector<qint64>& atslegas) {
    db::Condition c;
    c.add(QStringLiteral("O_PAVOUT.ISN"), db::Op::In,
          std::vector<db::Value>(atslegas.begin(), atslegas.end()));
    // integer keys are written into the text, so the condition binds nothing
    return QLatin1Char('(') + c.sql(db::ColumnList{QStringLiteral("O_PAVOUT.ISN")}) + QLatin1Char(')');
}

TPrZornet_Lapinas::TPrZornet_Lapinas(db::Connection& db)
    : TIzrDrukasForma(db, QStringLiteral("PrZornet_Lapinas"), QStringLiteral("Lapiņas")) {
    Sasaistit("PavadzISNSaraksts", &PavadzISNSaraksts);
    // Only the starting value; each run sets it again from whether any waybill was marked.
    QuickRep1.printIfEmpty = true;
    ReportSQL.setDisplayFormat(u"DAUDZUMS", QStringLiteral("#0.000"));
    ReportSQL.setDisplayFormat(u"CENAARPVN", QStringLiteral("0.000"));
    ReportSQL.setDisplayFormat(u"SUMARPVNARATL", QStringLiteral("0.000"));
    ReportSQL.setDisplayFormat(u"KOPSUMMA", QStringLiteral("0.00"));
    ReportSQL.addCalcField(QStringLiteral("ShKlientsKoment"), db::FieldType::Text, 200);
    ReportSQL.addCalcField(QStringLiteral("ShAdrese"), db::FieldType::Text, 200);
    ReportSQL.onCalcFields = [](db::DataSet& ds) {
        QString klients = ds.field(u"KLIENTS").asString();
        const QString koment = ds.field(u"KOMENTARS").asString();
        if (!koment.isEmpty()) klients += QStringLiteral(" \\ ") + koment;
        ds.field(u"ShKlientsKoment").setValue(klients.left(200));
        const QString briva = ds.field(u"ADRESEFREE").asString();
        ds.field(u"ShAdrese").setValue((briva.isEmpty() ? ds.field(u"ADRESE").asString() : briva).left(200));
    };

    QuickRep1.addBand(rep::BandKind::Title, QStringLiteral("TitleBand1"), 0);
    // A new block starts whenever ISPAVOUT changes from one row to the next, so the ORDER BY of
    // the run has to keep each waybill's rows together. Otherwise one waybill would fall apart
    // into several blocks.
    rep::Group* g = QuickRep1.addGroup(QStringLiteral("QRGroup1"), {QStringLiteral("ISPAVOUT")}, 29, 7);
    rep::Band* h = g->header();
    h->frame.top = h->frame.bottom = true;
    const QFont liels = rep::defaultFont(11, true);
    // Lays one header row: a caption 38 mm wide named "lb" plus the field's name, and the field
    // itself at x. The run looks up "lbDTAgents" by that pattern, so renaming DTAgents here means
    // changing the lookup as well.
    auto rinda = [&](const char* nos, const char* paraksts, double y, const char* lauks, double x, double w) {
        h->addLabel(QStringLiteral("lb") + QString::fromLatin1(nos), 0, y, 38, 5.5,
                    QString::fromUtf8(paraksts))
            ->font = liels;
        rep::Element* e = h->addField(QString::fromLatin1(nos), x, y, w, 5.5, QString::fromLatin1(lauks));
        e->font = liels;
        return e;
    };
    rinda("DTNrPavadz", "Pasūtījuma Nr :", 1, "NR_PAVADZ", 39, 60);
    h->addField(QStringLiteral("DTDatums"), 110, 1, 40, 5.5, QStringLiteral("DATUMS"))->font = liels;
    rinda("DTAgents", "Aģents :", 6.5, "AGENTS", 39, 151);
    rinda("DTIdKods", "Saņēmējs :", 12, "IDKODS", 39, 30);
    h->addField(QStringLiteral("DTKlientsKoment"), 70, 12, 120, 5.5, QStringLiteral("ShKlientsKoment"))
        ->font = liels;
    rinda("DTAdrese", "Adrese :", 17.5, "ShAdrese", 39, 151);
    rep::Band* d = QuickRep1.addBand(rep::BandKind::Detail, QStringLiteral("DetailBand1"), 5);
    rep::addColumns(
        QuickRep1, h, d, nullptr,
        {{.caption = QStringLiteral("Artikuls"), .field = QStringLiteral("ARTIKULS"), .width = 28},
         {.caption = QStringLiteral("Zovade nosaukums"),
          .field = QStringLiteral("PRECE"),
          .width = 75,
          .stretch = true},
         {.caption = QStringLiteral("Mērvien."), .field = QStringLiteral("MERVIENIBA"), .width = 15},
         {.caption = QStringLiteral("Daudzums"),
          .field = QStringLiteral("DAUDZUMS"),
          .width = 22,
          .align = Qt::AlignRight},
         {.caption = QStringLiteral("Cena"),
          .field = QStringLiteral("CENAARPVN"),
          .width = 22,
          .align = Qt::AlignRight},
         {.caption = QStringLiteral("Summa"),
          .field = QStringLiteral("SUMARPVNARATL"),
          .width = 23,
          .align = Qt::AlignRight}},
        {.captionTop = 24});
    // The total is the waybill's own KOPSUMMA, repeated on each of its rows, and not a sum over
    // the printed lines.
    rep::Band* f = g->footer();
    f->frame.top = true;
    f->addLabel(QStringLiteral("lbKopa"), 120, 1, 20, 5, QStringLiteral("Kopā :"))->font = liels;
    rep::Element* k = f->addField(QStringLiteral("DTKopsumma"), 141, 1, 49, 5, QStringLiteral("KOPSUMMA"));
    k->font = liels;
    k->align = Qt::AlignRight | Qt::AlignTop;
    rep::Band* strip = f->addChild(QStringLiteral("ChildBand1"), 5);
    strip->frame.top = strip->frame.bottom = true;

    // the whole block on one page: its lines, header, footer and strip at their heights in mm
    h->beforePrint = [this, h, d, f, strip] {
        // Looks up the row count of the waybill whose header is about to print; a key that was not
        // counted gives 0. With the heights set here, ten lines need 10 * 5 + 29 + 7 + 5 = 91 mm.
        const int rindas = m_rindas.value(ReportSQL.field(u"ISPAVOUT").asInt64());
        const double bloks = rindas * d->height + h->height + f->height + strip->height;
        // Set to true or false for each header, so a break asked for by one block does not carry
        // over to the next. The small tolerance keeps a block that ends exactly at the bottom edge
        // on its page despite floating-point error.
        h->newPageBefore = QuickRep1.currentYMm() + bloks > QuickRep1.bodyBottomMm() + 1e-6;
        return true;
    };
}

// Prepares one run. Counts and rows of an earlier run are dropped first, so the form can be
// printed again with another list.
void TPrZornet_Lapinas::QuickRep1BeforePrint() {
    PienemtParametrus();
    m_rindas.clear();
    ReportSQL.close();
    const std::vector<qint64> atslegas = db::parseKeyList(PavadzISNSaraksts);
    // no marked waybill: nothing to read and no page
    QuickRep1.printIfEmpty = !atslegas.empty();
    // Leaving here also keeps an empty list out of the IN condition. With keys given, printIfEmpty
    // stays true, so a page comes out even if the query finds no rows.
    if (atslegas.empty()) return;
    rep::Element* agents = el("lbDTAgents");
    // The settings may hold another caption for the agent row. The default is assigned again on
    // each run, so a caption from an earlier run does not linger.
    const QString agentaNos = db::scalar<QString>(
        Savienojums(), QStringLiteral("SELECT IZRAGENTANOS FROM N_ISI2"), {}, {}, &Savienojums().shared());
    agents->caption = agentaNos.isEmpty() ? QStringLiteral("Aģents :") : agentaNos;
    ReportSQL.setConnection(Savienojums(), &Savienojums().shared());
    ReportSQL.setSelectSql(
        QStringLiteral(
            "SELECT O_PAVOUT.DATUMS, O_PAVOUT.NR_PAVADZ, O_PAVOUT.KOPSUMMA, O_PAVOUT.ADRESEFREE, "
            "O_PAVOUT.KOMENTARS, O_PRCOUT.DAUDZUMS, O_PRCOUT.ISPAVOUT, N_KLPREC.GNOS PRECE, "
            "N_KLPREC.MERVIENIBA, N_KLPREC.ARTIKULS, N_KLIENT.GNOS KLIENTS, N_KLIENT.IDKODS, "
            "N_KLIENT.ISN ISKLIENT, N_KLIENT.ADRESE, N_AGENTS.GNOS AGENTS, "
            "O_PRCOUT.CENA*(1.00+COALESCE(O_PRCOUT.PIECENOJ,0)/100.00)*(1+COALESCE(O_PRCOUT.NODOKLIS,0)/"
            "100.00) CENAARPVN, "
            "O_PRCOUT.CENA*(1.00+COALESCE(O_PRCOUT.PIECENOJ,0)/100.00)*(1+COALESCE(O_PRCOUT.NODOKLIS,0)/"
            "100.00)*O_PRCOUT.DAUDZUMS "
            "SUMARPVNARATL FROM O_PAVOUT JOIN O_PRCOUT ON O_PRCOUT.ISPAVOUT = O_PAVOUT.ISN "
            "JOIN N_KLPREC ON N_KLPREC.ISN = O_PRCOUT.ISPRECE JOIN N_KLIENT ON N_KLIENT.ISN = "
            "O_PAVOUT.ISKLIENT "
            "LEFT JOIN N_AGENTS ON N_AGENTS.ISN = O_PAVOUT.ISAGENTS WHERE ") +
        PavadzimjuNosacijums(atslegas) +
        QStringLiteral(" ORDER BY N_KLIENT.GNOS, N_KLIENT.ISN, O_PAVOUT.ISN, N_KLPREC.KART_IZR_PZ, "
                       "N_KLPREC.ARTIKULS, O_PRCOUT.ISN"));
    ReportSQL.open();
    const int n = ReportSQL.count();
    // Rows with ISPAVOUT 5, 5, 8 leave the counts 5 -> 2 and 8 -> 1.
    for (int r = 0; r < n; ++r)
        ++m_rindas[ReportSQL.value(r, u"ISPAVOUT").toInt64()];
    // Printing starts from the first row, so the cursor is put there once counting is done.
    ReportSQL.first();
}
