/*
 * Prints the quantities still to be shipped as a heading band, a line band and a closing total.
 * The constructor ties the fields to the query's columns by name, BazesSql selects those columns,
 * and Parametri fills the two dates the text names. BazesSql ends inside its WHERE clause and
 * OrderBy opens with GROUP BY, so a further condition has its place between the two texts.
 */
#include "reports/payment-reports/PrPasutTerminiForm.h"

#include "reports/ramis/AtlasesJosla.h"
#include "reports/payment-reports/PasutijumuAtskaite.h"

// A heading and its field share left edge and width. To move a column, change both, and for the
// unshipped quantity also the total in the last band.
TPrPasutTermini::TPrPasutTermini(db::Connection& db)
    : TPrAtskaite(db, QStringLiteral("PrPasutTermini"), QStringLiteral("PASŪTĪJUMU TERMIŅU  ATSKAITE")) {
    QuickRep1.title = QStringLiteral("PASŪTĪJUMU TERMIŅU  ATSKAITE");
    AtlasesJosla(QuickRep1, QRBand1, PasutijumuAtlasesEtiketes(), nullptr);
    const QFont virsraksti = rep::defaultFont(8, true), teksts = rep::defaultFont(8);
    QRBand3->height = 6;
    QRBand3->frame.top = QRBand3->frame.bottom = true;
    QRBand3->addLabel(QStringLiteral("ArtTitle"), 0, 1, 30, 4, QStringLiteral("Zovade artikuls"))->font =
        virsraksti;
    QRBand3->addLabel(QStringLiteral("NosTitle"), 31, 1, 100, 4, QStringLiteral("Zovade nosaukums"))->font =
        virsraksti;
    rep::Element* n =
        QRBand3->addLabel(QStringLiteral("NeatkrTitle"), 132, 1, 28, 4, QStringLiteral("Neatkrauts"));
    n->font = virsraksti;
    n->align = Qt::AlignRight | Qt::AlignTop;
    QRBand3->addLabel(QStringLiteral("TermTitle"), 163, 1, 27, 4, QStringLiteral("Termiņš"))->font =
        virsraksti;
    QRBand2->height = 4.5;
    QRBand2->addField(QStringLiteral("ARTIKULS"), 0, 0.3, 30, 4, QStringLiteral("ARTIKULS"))->font = teksts;
    QRBand2->addField(QStringLiteral("PRECE"), 31, 0.3, 100, 4, QStringLiteral("PRECE"))->font = teksts;
    rep::Element* d = QRBand2->addField(QStringLiteral("NEATKRAUTAIS"), 132, 0.3, 28, 4,
                                        QStringLiteral("NEATKRAUTAIS"), QStringLiteral("#0.00"));
    d->font = teksts;
    d->align = Qt::AlignRight | Qt::AlignTop;
    QRBand2
        ->addField(QStringLiteral("DAT_PIEGADE"), 163, 0.3, 27, 4, QStringLiteral("DAT_PIEGADE"),
                   QStringLiteral("dd.mm.yyyy"))
        ->font = teksts;
    QRBand4->height = 6;
    QRBand4->frame.top = true;
    QRBand4->addLabel(QStringLiteral("KopaTeksts"), 0, 1, 30, 4, QStringLiteral("Kopā :"))->font = virsraksti;
    rep::Element* s =
        QRBand4->addSum(QStringLiteral("KopaNeatkrauts"), 132, 1, 28, 4,
                        QuickRep1.addSum(QStringLiteral("Neatkrauts"), QStringLiteral("NEATKRAUTAIS")),
                        QStringLiteral("#0.00"));
    s->font = virsraksti;
    s->align = Qt::AlignRight | Qt::AlignTop;
}

db::ColumnList TPrPasutTermini::Kolonnas() const {
    return PasutijumuKolonnas();
}

// Only a positive rest of a line counts, so a line shipped over its approved quantity takes nothing
// from another; a line without either quantity is left out.
QString TPrPasutTermini::BazesSql() const {
    // An order line approved for 10 and shipped 4 gives 6; one approved for 5 and shipped 7 is
    // dropped before the SUM, so the item shows 6 and not 4. The + 0 keeps an index on
    // O_PASPAV.ISN out of the join, so the documents are not looked up from their lines.
    return QStringLiteral(
        "SELECT N_KLPREC.ARTIKULS, N_KLPREC.GNOS PRECE, O_PASPAV.ISNODALA, SUM(O_PASPRC.APSTIPRIN_DAUDZ - "
        "O_PASPRC.ATKR_DAUDZ) NEATKRAUTAIS, O_PASPRC.ISPRECE, O_PASPAV.DAT_PIEGADE FROM O_PASPAV JOIN "
        "O_PASPRC ON "
        "O_PASPRC.ISPASPAV = O_PASPAV.ISN + 0 JOIN N_KLIENT ON O_PASPAV.ISKLIENT = N_KLIENT.ISN JOIN "
        "N_KLPREC ON "
        "O_PASPRC.ISPRECE = N_KLPREC.ISN WHERE O_PASPAV.DAT_PIEGADE >= :DATNO AND O_PASPAV.DAT_PIEGADE < "
        ":DATBEIGAS AND O_PASPRC.APSTIPRIN_DAUDZ - O_PASPRC.ATKR_DAUDZ > 0");
}

QString TPrPasutTermini::OrderBy(int) const {
    // SQL wants each selected column outside the SUM in the GROUP BY, so a column added to
    // BazesSql is added here too. Lines that differ only in department stay apart, although the
    // department is not printed.
    return QStringLiteral(" GROUP BY N_KLPREC.ARTIKULS, N_KLPREC.GNOS, O_PASPAV.ISNODALA, O_PASPRC.ISPRECE, "
                          "O_PASPAV.DAT_PIEGADE ORDER BY O_PASPAV.DAT_PIEGADE DESCENDING, N_KLPREC.ARTIKULS, "
                          "N_KLPREC.GNOS, O_PASPRC.ISPRECE, O_PASPAV.ISNODALA");
}

// Whole days: a delivery time on the last day is in the period.
void TPrPasutTermini::Parametri() {
    // For 1 to 31 March the bounds are 1 March 00:00 and 1 April 00:00. The second is compared
    // with <, so a delivery at midnight on 1 April is outside.
    ReportSQL.setParam(QStringLiteral("DATNO"), QDateTime(DatumsNo, QTime(0, 0)));
    ReportSQL.setParam(QStringLiteral("DATBEIGAS"), QDateTime(DatumsLidz.addDays(1), QTime(0, 0)));
}
