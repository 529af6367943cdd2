/*
 * Draws a year chart of approved order quantities. The constructor lays out twelve bars of height
 * 0 with a value label above and a month name below each, and Sagatavot later looks them up by
 * name to size them. PasutijumuVaicajums and Periods form a pair that a derived form can reuse:
 * the first writes the statement with its placeholders, the second fills them, and both take the
 * selection from atlase().
 */
#include "reports/payment-reports/PrPasutGadsForm.h"

#include "platform/core/NumberFormat.h"
#include "platform/db/Query.h"
#include "reports/ramis/AtlasesJosla.h"
#include "reports/payment-reports/PasutijumuAtskaite.h"

#include <algorithm>

namespace {
const char* const MenesuNosaukumi[12] = {"Janvāris", "Februāris", "Marts",    "Aprīlis",
                                         "Maijs",    "Jūnijs",    "Jūlijs",   "Augusts",
                                         "Sept.",    "Oktobris",  "Novembr.", "Decembr."};
constexpr double V = TPrPasutGads::Vieniba;
} // namespace

TPrPasutGads::TPrPasutGads(db::Connection& db) : TPrPasutGads(db, true) {}

TPrPasutGads::TPrPasutGads(db::Connection& db, bool menesuStabini)
    : TPrAtskaite(db, menesuStabini ? QStringLiteral("PrPasutGads") : QStringLiteral("PrPasutMenesis"),
                  QStringLiteral("PASŪTĪJUMI PAR MĒNEŠIEM")) {
    QuickRep1.title = QStringLiteral("PASŪTĪJUMI PAR MĒNEŠIEM");
    QuickRep1.page.landscape = true;
    LapasPlatums(QuickRep1, 277);
    AtlasesJosla(QuickRep1, QRBand1, PasutijumuAtlasesEtiketes(), nullptr);
    QRBand3->height = 0;
    QRBand2->height = 548 * V;
    QRBand2->frame.bottom = true;
    QRBand4->height = 0;
    // A form that passes false gets the bands and the selection header but no QRShape, LB_ or
    // Menesis elements, so it has to override Sagatavot, which looks them up by name.
    if (!menesuStabini) return;
    const QFont teksts = rep::defaultFont(7);
    for (int i = 0; i < 12; ++i) {
        const double x = (8 + 72 * i) * V;
        rep::Element* s = QRBand2->addShape(QStringLiteral("QRShape%1").arg(i + 1), x, Pamats * V, 50 * V, 0,
                                            rep::ShapeKind::Rect);
        s->penMm = 0.4;
        rep::Element* l = QRBand2->addLabel(QStringLiteral("LB_%1").arg(i + 1), x - 5 * V, 5 * V, 60 * V, 4,
                                            QStringLiteral("0.00"));
        l->font = teksts;
        l->align = Qt::AlignHCenter | Qt::AlignTop;
        rep::Element* m = QRBand2->addLabel(QStringLiteral("Menesis%1").arg(i + 1), x - 5 * V, 523 * V,
                                            60 * V, 4, QString::fromUtf8(MenesuNosaukumi[i]));
        m->font = teksts;
        m->align = Qt::AlignHCenter | Qt::AlignTop;
    }
}

db::ColumnList TPrPasutGads::Kolonnas() const {
    return PasutijumuKolonnas();
}

db::Condition TPrPasutGads::atlase() const {
    db::Condition a;
    for (const db::Condition* c : {&NodaluWhere, &PrecuGrupuWhere, &PrecuWhere, &KlientuWhere, &KlGrupuWhere})
        a.add(*c);
    return a;
}

// The caller appends its own GROUP BY, and papildus lands inside the WHERE, so it has to begin
// with " AND ". The "+ 0" keeps the join off the index of O_PASPAV.ISN, so the documents are read
// first and their lines after them.
QString TPrPasutGads::PasutijumuVaicajums(const QString& lauki, const QString& papildus) const {
    return QStringLiteral("SELECT ") + lauki +
           QStringLiteral(
               " FROM O_PASPAV JOIN O_PASPRC ON O_PASPRC.ISPASPAV = O_PASPAV.ISN + 0 JOIN N_KLIENT ON "
               "O_PASPAV.ISKLIENT = N_KLIENT.ISN JOIN N_KLPREC ON O_PASPRC.ISPRECE = N_KLPREC.ISN WHERE "
               "O_PASPAV.DAT_PIEGADE >= :DATNO AND O_PASPAV.DAT_PIEGADE < :DATBEIGAS") +
           papildus + atlase().andSql(Kolonnas());
}

void TPrPasutGads::Periods(db::Query& q) const {
    atlase().bind(q);
    // The end is midnight after the last day and is compared with <, so a delivery at 15:30 on the
    // last day still counts.
    q.setParam(u"DATNO", QDateTime(DatumsNo, QTime(0, 0)));
    q.setParam(u"DATBEIGAS", QDateTime(DatumsLidz.addDays(1), QTime(0, 0)));
}

// Grouped by the full delivery date, not by month, so a month arrives as several rows that
// Sagatavot adds up.
QString TPrPasutGads::MenesuVaicajums() const {
    return PasutijumuVaicajums(
               QStringLiteral("O_PASPAV.DAT_PIEGADE DATUMS, SUM(O_PASPRC.APSTIPRIN_DAUDZ) DAUDZUMS")) +
           QStringLiteral(" GROUP BY O_PASPAV.DAT_PIEGADE ORDER BY O_PASPAV.DAT_PIEGADE");
}

// The chart anew on every run: the twelve amounts, then each bar scaled to the largest and standing on
// the base line.
void TPrPasutGads::Sagatavot() {
    MenesuDaudzumi.fill(0);
    db::Query q(Savienojums(), MenesuVaicajums(), &Lasisana());
    Periods(q);
    // The period condition drops rows with a NULL date, so month() - 1 stays within 0 to 11.
    for (q.open(); !q.eof(); q.next())
        MenesuDaudzumi[size_t(q.field(0).asDateTime().date().month() - 1)] += q.field(1).asDouble();
    // With no rows, or only negative sums, m is 0 and Augstums returns 0 instead of dividing by
    // it.
    const double m = std::max(0.0, *std::max_element(MenesuDaudzumi.begin(), MenesuDaudzumi.end()));
    for (int i = 0; i < 12; ++i) {
        const int a = Augstums(MenesuDaudzumi[size_t(i)], m);
        rep::Element* s = QuickRep1.element(QStringLiteral("QRShape%1").arg(i + 1));
        // Height and top change together to keep the foot on the base line: 50 against a largest
        // 200 gives 120 units, with the top at 520 - 120 = 400.
        s->height = a * V;
        s->top = (Pamats - a) * V;
        QuickRep1.element(QStringLiteral("LB_%1").arg(i + 1))->caption =
            core::formatFloat(QStringLiteral("0.00"), MenesuDaudzumi[size_t(i)]);
    }
}
