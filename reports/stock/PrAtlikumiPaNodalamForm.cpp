/*
 * Lays out stock as a table of goods items against up to twelve departments. The statement returns
 * one row per item and department; those rows stay hidden, and the footer of the ISPRECE group
 * prints twelve sums, each picking out the rows of its own department. Sagatavot decides before
 * printing which department belongs to which column and writes the names to a separate workbook.
 * NodalaKolonnai, m_virsraksti and m_summas share one index, so a column's department, heading and
 * sum have to stay at the same position.
 */
#include "reports/stock/PrAtlikumiPaNodalamForm.h"

#include "common/data/Vaicajumi.h"
#include "common/data/Valodas.h"
#include "platform/db/Query.h"

#include <QDateTime>

TPrAtlikumiPaNodalam::TPrAtlikumiPaNodalam(db::Connection& db)
    : TPrKrajumuAtskaite(db, QStringLiteral("PrAtlikumiPaNodalam"),
                         QStringLiteral("PREČU ATLIKUMI PA NODAĻĀM"), false) {
    QuickRep1.printIfEmpty = true;
    Ainava();
    m_tekosie = QRBand5->addLabel(QStringLiteral("lbTekosieAtlikumi"), 120, 4, 90, 4,
                                  QStringLiteral("Izmantoti tekošie atlikumi"));
    m_tekosie->enabled = false;

    // Column i starts at 88 + i * 16, a width of 15 and a gap of 1, so the twelfth starts at 264
    // and ends at 279.
    const double sak = 88, platums = 15;
    QRBand3->height = 9;
    QRBand3->addLabel(QStringLiteral("QRLabel1"), 0, 1, 25, 4, QStringLiteral("Artikuls"));
    QRBand3->addLabel(QStringLiteral("QRLabel2"), 26, 1, 61, 4, QStringLiteral("Zovade nosaukums"));
    // single rows never print: the goods item's line is its group's footer
    QRBand2->enabled = false;
    QRBand2->height = 0;
    rep::Group* g =
        QuickRep1.addGroup(QStringLiteral("QRGroup1"), QStringList{QStringLiteral("ISPRECE")}, 0, 5);
    rep::Band* beigas = g->footer();
    beigas->name = QStringLiteral("GrupasBeigas");
    beigas->addField(QStringLiteral("QRDBText1"), 0, 0.5, 25, 4, QStringLiteral("ARTIKULS"))->font =
        rep::defaultFont(8);
    rep::Element* nos = beigas->addField(QStringLiteral("PRECE"), 26, 0.5, 61, 4, QStringLiteral("PRECE"));
    nos->font = rep::defaultFont(8);
    for (int i = 0; i < Kolonnas12; ++i) {
        const double x = sak + i * (platums + 1);
        rep::Element* v =
            QRBand3->addLabel(QStringLiteral("MEN_%1TXT").arg(i + 1), x, 0.5, platums, 8, QString());
        v->align = Qt::AlignHCenter;
        v->font = rep::defaultFont(7);
        v->stretch = true;
        m_virsraksti[i] = v;
        rep::Sum* s = QuickRep1.addSum(
            QStringLiteral("MEN_%1").arg(i + 1),
            [this, i] {
                // A row with 7 pieces in department 3 adds 7 to the column assigned to 3 and 0 to
                // the others. The test against 0 keeps an unassigned column from collecting rows
                // whose department reads as 0.
                return NodalaKolonnai[i] != 0 && ReportSQL.field(u"ISNODALA").asInt() == NodalaKolonnai[i]
                           ? ReportSQL.field(u"ATLIKUMS").asDouble()
                           : 0.0;
            },
            g);
        // QRBand2 is switched off, so the rows being added never print and the sum has to count
        // suppressed rows.
        s->includeSuppressed = true;
        m_summas[i] = s;
        rep::Element* e = beigas->addSum(QStringLiteral("QRExpr%1").arg(i + 1), x, 0.5, platums, 4, s,
                                         QStringLiteral("#0.000"));
        e->align = Qt::AlignRight;
        e->font = rep::defaultFont(8);
        BezNullem(e);
    }
    EksportaRindasJosla(beigas);
}

// Must name the source that BazesSql puts into its FROM clause, which switches on the same flag.
QString TPrAtlikumiPaNodalam::NodalasKolonna() const {
    return NemtTekAtlikumus ? QStringLiteral("O_TEKATLIK.ISNODALA") : QStringLiteral("ATL.ISNODALA");
}

QString TPrAtlikumiPaNodalam::BazesSql() const {
    const QString avots = NemtTekAtlikumus ? QStringLiteral("O_TEKATLIK") : QStringLiteral("ATL");
    const QString no =
        NemtTekAtlikumus ? QStringLiteral("O_TEKATLIK") : QStringLiteral("ATLIKUMUSARAKSTS(:DATLIDZ, 0) ATL");
    return QStringLiteral(
               "SELECT %1.ISPRECE, N_KLPREC.GNOS PRECE, %2 ARTIKULS, N_PRGRUP.GNOS GRUPA, "
               "N_KLPREC.MERVIENIBA, N_KLPREC.PARDCENA1, %1.ISNODALA, SUM(%1.%3) ATLIKUMS FROM %4 "
               "JOIN N_KLPREC ON %1.ISPRECE = N_KLPREC.ISN LEFT JOIN N_PRGRUP ON N_KLPREC.ISPRGRUPA = "
               "N_PRGRUP.ISN WHERE 1 = 1")
        .arg(avots, ArtikulaKolonna(ArtikulaNr),
             NemtTekAtlikumus ? QStringLiteral("ATLIKUMS") : QStringLiteral("DAUDZUMS"), no);
}

QString TPrAtlikumiPaNodalam::OrderBy(int kartosana) const {
    const QString g = QStringLiteral(" GROUP BY 1, 2, 3, 4, 5, 6, 7");
    if (kartosana == 0) return g + QStringLiteral(" ORDER BY 3, 2, 7");
    if (kartosana == 2) return g + QStringLiteral(" ORDER BY 4, 2, 7");
    return g + QStringLiteral(" ORDER BY 2, 3, 7");
}

void TPrAtlikumiPaNodalam::Parametri() {
    // Only the dated source has the :DATLIDZ placeholder; the O_TEKATLIK statement has no
    // parameter of that name.
    if (!NemtTekAtlikumus) ReportSQL.setParam(QStringLiteral("DATLIDZ"), QDateTime(DatumsLidz, QTime(0, 0)));
}

// The columns: the first twelve departments by name among the chosen ones, 3D places left out.
void TPrAtlikumiPaNodalam::Sagatavot() {
    TPrKrajumuAtskaite::Sagatavot();
    // the moment of the figures: today's stock, or the stock at the end of the day, its count included
    m_tekosie->caption =
        NemtTekAtlikumus
            ? TranslateLine(QStringLiteral("PrAtlikumiPaNodalam"), QStringLiteral("lbTekosieAtlikumi"),
                            QStringLiteral("Izmantoti tekošie atlikumi"))
            : TranslateLine(QStringLiteral("PrAtlikumiPaNodalam"), QStringLiteral("lbAtlikumiUzDienu"),
                            QStringLiteral("Atlikumi %1 dienas beigās"),
                            {DatumsLidz.toString(QStringLiteral("dd.MM.yyyy"))});
    m_tekosie->enabled = true;
    // Columns left from an earlier run are cleared first, since a run with fewer departments fills
    // only the leading ones.
    NodalaKolonnai.fill(0);
    for (rep::Element* v : m_virsraksti)
        v->caption.clear();
    TExcelExport saraksts(QStringLiteral("AtlikPaNodalam_Nodalas.XLSX"));
    saraksts.TuksasLapas = true; // no department chosen that has a column: the file says so, empty
    saraksts.AddColumn(QStringLiteral("Nosaukums"), 1);
    int i = 0;
    // The index is not checked in the loop, so NodaluKolonnas must return no more than the twelve
    // entries it is asked for. The workbook lines follow the same order: the third name belongs to
    // Nodala_3.
    for (const auto& [isn, nosaukums] : NodaluKolonnas(Kolonnas12)) {
        saraksts.SetValue(QStringLiteral("Nosaukums"), nosaukums);
        saraksts.InsertLine();
        m_virsraksti[i]->caption = nosaukums;
        NodalaKolonnai[i++] = isn;
    }
    saraksts.Close();
}

void TPrAtlikumiPaNodalam::EksportaKolonnas(TExcelExport& e) {
    e.AddColumn(QStringLiteral("Artikuls"), 1);
    e.AddColumn(QStringLiteral("Nosaukums"), 1);
    // All twelve columns are created even when fewer departments are chosen, under the names that
    // EksportaRinda fills; an unassigned one gets 0.
    for (int i = 1; i <= Kolonnas12; ++i)
        e.AddColumn(QStringLiteral("Nodala_%1").arg(i), 6);
}

void TPrAtlikumiPaNodalam::EksportaRinda(TExcelExport& e) {
    e.SetValue(QStringLiteral("Artikuls"), ReportSQL.field(u"ARTIKULS").asString());
    e.SetValue(QStringLiteral("Nosaukums"), ReportSQL.field(u"PRECE").asString());
    // Fifteen significant digits hide binary remainders of the addition, so 0.1 + 0.2 is written
    // as 0.3.
    for (int i = 0; i < Kolonnas12; ++i)
        e.SetValue(QStringLiteral("Nodala_%1").arg(i + 1), QString::number(m_summas[i]->value(), 'g', 15));
}
