/*
 * Sorts clients into three groups by their orders in a period: 1 for no order, 2 for at least one,
 * 3 for a delivery point that has an order day in the period but no order. BazesSql joins one
 * SELECT per group with UNION and marks its rows with FLAG; the report groups on FLAG, and
 * GrupasTeksts turns it into text. Group 3 looks at single delivery points, so a client can appear
 * there as well as in group 1 or 2. BazesSql and Parametri both build on atlase(), which keeps the
 * SQL and its values in step.
 */
#include "reports/payment-reports/PrKlientPasutNepasutForm.h"

#include "reports/ramis/AtlasesJosla.h"

namespace {

// The order-day columns of a delivery point by ISO weekday, Monday first.
const char* const DienuKolonnas[7] = {"N_KL_STRV.ORDER_1", "N_KL_STRV.ORDER_2", "N_KL_STRV.ORDER_3",
                                      "N_KL_STRV.ORDER_4", "N_KL_STRV.ORDER_5", "N_KL_STRV.ORDER_6",
                                      "N_KL_STRV.ORDER_7"};

// Gives the long text for the group header or the short mark for a row. The numbers are the FLAG
// constants in BazesSql; an unknown one prints as the number itself.
QString GrupasTeksts(int flag, bool virsraksts) {
    switch (flag) {
    case 1:
        return virsraksts ? QStringLiteral("NAV IZDARĪJUŠI PASŪTĪJUMUS : ") : QStringLiteral("Nav");
    case 2:
        return virsraksts ? QStringLiteral("IR IZDARĪJUŠI PASŪTĪJUMUS : ") : QStringLiteral("Ir");
    case 3:
        return virsraksts ? QStringLiteral("NAV PASŪTĪJUMUS NEDĒĻAS DIENĀ : ") : QStringLiteral("Nav ned.d.");
    default:
        return QString::number(flag);
    }
}

} // namespace

TPrKlientPasutNepasut::TPrKlientPasutNepasut(db::Connection& db)
    : TPrAtskaite(db, QStringLiteral("PrKlientPasutNepasut"), QStringLiteral("PASŪTĪJUMA ATSKAITE")) {
    QuickRep1.title = QStringLiteral("PASŪTĪJUMA ATSKAITE");
    AtlasesJosla(QuickRep1, QRBand1,
                 {{"KlientuAtlase", "Klients(-i) :"}, {"KlientuGrupuAtlase", "Klientu grupa(-s):"}}, nullptr);
    const QFont virsraksti = rep::defaultFont(8, true), teksts = rep::defaultFont(8);
    QRBand3->height = 6;
    QRBand3->frame.top = QRBand3->frame.bottom = true;
    QRBand3->addLabel(QStringLiteral("NosTitle"), 20, 1, 80, 4, QStringLiteral("Klienta nosaukums"))->font =
        virsraksti;
    QRBand3->addLabel(QStringLiteral("TelTitle"), 101, 1, 30, 4, QStringLiteral("Telefons"))->font =
        virsraksti;
    QRBand3->addLabel(QStringLiteral("AdrTitle"), 132, 1, 58, 4, QStringLiteral("Adrese"))->font = virsraksti;

    // Header only: the footer height is 0, and the rows must arrive sorted by FLAG or a heading
    // would repeat.
    rep::Group* g = QuickRep1.addGroup(QStringLiteral("QRGroup1"), QStringList{QStringLiteral("FLAG")}, 7, 0);
    g->header()
        ->addExpression(
            QStringLiteral("QRDBText2"), 0, 2, 120, 4,
            [this] { return QVariant(GrupasTeksts(ReportSQL.field(QStringLiteral("FLAG")).asInt(), true)); })
        ->font = virsraksti;

    QRBand2->height = 5;
    QRBand2
        ->addExpression(
            QStringLiteral("QRDBText3"), 0, 0.5, 19, 4,
            [this] { return QVariant(GrupasTeksts(ReportSQL.field(QStringLiteral("FLAG")).asInt(), false)); })
        ->font = teksts;
    QRBand2->addField(QStringLiteral("QRDBText1"), 20, 0.5, 80, 4, QStringLiteral("GNOS"))->font = teksts;
    QRBand2->addField(QStringLiteral("QRDBText4"), 101, 0.5, 30, 4, QStringLiteral("TELEFONS"))->font =
        teksts;
    QRBand2->addField(QStringLiteral("QRDBText5"), 132, 0.5, 58, 4, QStringLiteral("ADRESE"))->font = teksts;
    QRBand4->height = 0;
}

// Builds the condition that a delivery point has an order day on some weekday of the period.
// Friday to Monday gives ORDER_5, ORDER_6, ORDER_7 and ORDER_1 joined by OR. The caller has to put
// it in brackets, because AND follows it.
QString TPrKlientPasutNepasut::NedelasDienas(const QDate& no, const QDate& lidz) {
    QStringList termini;
    QDate d = no;
    // The body runs at least once, so the condition is never empty, even when lidz is before no.
    // Seven terms cover the whole week, so a longer period stops there.
    do {
        // Qt numbers Monday 1 to Sunday 7 for a valid date, hence the - 1 for the array index.
        const QString t = QString::fromLatin1(DienuKolonnas[d.dayOfWeek() - 1]) + QStringLiteral("='T'");
        if (!termini.contains(t)) termini << t;
        d = d.addDays(1);
    } while (d <= lidz && termini.size() < 7);
    return termini.join(QStringLiteral(" OR "));
}

// Both names lead to columns of N_KLIENT, the one table that all three SELECTs read in their outer
// FROM.
db::ColumnList TPrKlientPasutNepasut::Kolonnas() const {
    db::ColumnList k;
    k.add(QStringLiteral("N_KLIENT.ISN"), QStringLiteral("N_KLIENT.ISN"))
        .add(QStringLiteral("ISKLGRUPA"), QStringLiteral("N_KLIENT.ISKLGRUPA"));
    return k;
}

db::Condition TPrKlientPasutNepasut::atlase() const {
    db::Condition a;
    a.add(KlientuWhere);
    a.add(KlGrupuWhere);
    return a;
}

// UNION: equal lines of one group print once (two clients of one name, phone and address).
QString TPrKlientPasutNepasut::BazesSql() const {
    // The same selection closes each of the three SELECTs; left off one, that group would list
    // clients outside the selection.
    const QString a = atlase().andSql(Kolonnas());
    // whole days: an order stored with a time of day on the last day is in the period
    const QString periods = QStringLiteral("O_PASPAV.DATUMS >= :DAT_NO AND O_PASPAV.DATUMS < :DAT_BEIGAS");
    // Group 3 requires the order to be for the same delivery point: a client who ordered only for
    // another point is in group 2 and also in group 3. Its rows carry the delivery point's
    // address, not the client's.
    return QStringLiteral(
               "SELECT N_KLIENT.GNOS, 1 FLAG, N_KLIENT.TELEFONS, N_KLIENT.ADRESE FROM N_KLIENT "
               "WHERE NOT EXISTS (SELECT 1 FROM O_PASPAV WHERE %1 AND O_PASPAV.ISKLIENT = N_KLIENT.ISN)")
               .arg(periods) +
           a +
           QStringLiteral(
               " UNION SELECT N_KLIENT.GNOS, 2 FLAG, N_KLIENT.TELEFONS, N_KLIENT.ADRESE FROM N_KLIENT "
               "WHERE EXISTS (SELECT 1 FROM O_PASPAV WHERE %1 AND O_PASPAV.ISKLIENT = N_KLIENT.ISN)")
               .arg(periods) +
           a +
           QStringLiteral(
               " UNION SELECT N_KLIENT.GNOS, 3 FLAG, N_KLIENT.TELEFONS, N_KL_STRV.ADRESE FROM N_KLIENT "
               "JOIN N_KL_STRV ON N_KLIENT.ISN = N_KL_STRV.ISKLIENT WHERE (%2) AND NOT EXISTS (SELECT 1 "
               "FROM O_PASPAV WHERE %1 AND O_PASPAV.ISKLIENT = N_KLIENT.ISN AND O_PASPAV.ISKLSTRV = "
               "N_KL_STRV.ISN)")
               .arg(periods, NedelasDienas(DatumsNo, DatumsLidz)) +
           a;
}

QString TPrKlientPasutNepasut::OrderBy(int) const {
    // The numbers are positions in the SELECT list: FLAG first, then name, phone and address.
    // Reordering the columns means changing these too.
    return QStringLiteral(" ORDER BY 2, 1, 3, 4");
}

void TPrKlientPasutNepasut::Parametri() {
    ReportSQL.setParam(QStringLiteral("DAT_NO"), QDateTime(DatumsNo, QTime(0, 0)));
    // Midnight after the last day, to go with the strict "<" in the SQL.
    ReportSQL.setParam(QStringLiteral("DAT_BEIGAS"), QDateTime(DatumsLidz.addDays(1), QTime(0, 0)));
    // Held in a variable so that the object lives through the whole loop over its items.
    const db::Params p = atlase().params();
    for (const auto& [nosaukums, vertiba] : p.items())
        ReportSQL.setParam(nosaukums, vertiba);
}
