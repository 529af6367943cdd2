/*
 * Draws a month chart by day on the frame of the year chart, whose constructor is told to leave
 * out the month bars. The constructor creates the stock bar, three bars and two labels for each of
 * 31 days, and a legend; Sagatavot runs the three statements of DienuVaicajumi, collects them in
 * DienuDati and TekAtlikums, and then sizes the elements by name. All bars share one scale, so the
 * largest has to be known before the first is drawn.
 */
#include "reports/payment-reports/PrPasutMenesisForm.h"

#include "common/stock/Atlikumi.h"
#include "platform/core/NumberFormat.h"
#include "platform/db/Query.h"

#include <algorithm>

TPrPasutMenesis::TPrPasutMenesis(db::Connection& db) : TPrPasutGads(db, false) {
    const QFont teksts = rep::defaultFont(6);
    // The stock bar takes units 8 to 28, left of the first day slot, which starts at 33.
    rep::Element* atl = QRBand2->addShape(QStringLiteral("QRShapeAtlikums"), 8 * Vieniba, Pamats * Vieniba,
                                          20 * Vieniba, 0, rep::ShapeKind::Rect);
    atl->penMm = 0.6;
    rep::Element* la = QRBand2->addLabel(QStringLiteral("LB_Atlikums"), 3 * Vieniba, 5 * Vieniba,
                                         30 * Vieniba, 4, QStringLiteral("0"));
    la->font = teksts;
    la->align = Qt::AlignHCenter | Qt::AlignTop;
    rep::Element* at = QRBand2->addLabel(QStringLiteral("AtlikTeksts"), 3 * Vieniba, 523 * Vieniba,
                                         30 * Vieniba, 4, QStringLiteral("Atlik"));
    at->font = teksts;
    at->align = Qt::AlignHCenter | Qt::AlignTop;
    // the 31 day slots: ordered (red), shipped over it (green), with a comment (yellow, thin)
    for (int i = 0; i < 31; ++i) {
        // A slot is 33 units wide: day 1 has its main bars at 33 to 53 and the thin one at 53 to
        // 58, and day 2 starts at 66.
        const double x = (33 * i + 33) * Vieniba;
        const QString n = QString::number(i + 1);
        QRBand2->addShape(QStringLiteral("Sarkans") + n, x, Pamats * Vieniba, 20 * Vieniba, 0,
                          rep::ShapeKind::Rect);
        // Same place and width as the ordered bar and added after it, so the unshipped rest shows
        // above the shipped part.
        QRBand2
            ->addShape(QStringLiteral("Zals") + n, x, Pamats * Vieniba, 20 * Vieniba, 0, rep::ShapeKind::Rect)
            ->penMm = 0.5;
        QRBand2
            ->addShape(QStringLiteral("Dzeltens") + n, x + 20 * Vieniba, Pamats * Vieniba, 5 * Vieniba, 0,
                       rep::ShapeKind::Rect)
            ->penStyle = Qt::DotLine;
        rep::Element* v = QRBand2->addLabel(QStringLiteral("Vertiba") + n, x, 5 * Vieniba, 28 * Vieniba, 4,
                                            QStringLiteral("0"));
        v->font = teksts;
        v->align = Qt::AlignHCenter | Qt::AlignTop;
        rep::Element* d = QRBand2->addLabel(QStringLiteral("Diena") + n, (33 * i + 27) * Vieniba,
                                            523 * Vieniba, 25 * Vieniba, 4, n);
        d->font = teksts;
        d->align = Qt::AlignHCenter | Qt::AlignTop;
    }
    QRBand4->height = 8;
    const char* const legenda[4] = {"Tekošais atlikums", "Neizpildītie pasūtījumi", "Izpildītie pasūtījumi",
                                    "Pasūtījumi ar komentāru"};
    // The legend is placed in mm, not in chart units: the four entries start at 0, 60, 120 and
    // 180.
    for (int i = 0; i < 4; ++i) {
        QRBand4->addShape(QStringLiteral("Legenda%1").arg(i + 1), 60.0 * i, 2, 3, 3, rep::ShapeKind::Rect);
        QRBand4
            ->addLabel(QStringLiteral("LegendaTeksts%1").arg(i + 1), 60.0 * i + 5, 1.5, 54, 4,
                       QString::fromUtf8(legenda[i]))
            ->font = teksts;
    }
}

// Sagatavot takes the statements by index and their columns by position, so the order of both is
// fixed. The third has one row per department and goods item, however many order lines share the
// pair, so that its stock is added once.
QStringList TPrPasutMenesis::DienuVaicajumi() const {
    return {PasutijumuVaicajums(QStringLiteral("O_PASPAV.DAT_PIEGADE DATUMS, SUM(O_PASPRC.APSTIPRIN_DAUDZ) "
                                               "DAUDZUMS, SUM(O_PASPRC.ATKR_DAUDZ) ATKR_DAUDZ")) +
                QStringLiteral(" GROUP BY O_PASPAV.DAT_PIEGADE ORDER BY O_PASPAV.DAT_PIEGADE"),
            PasutijumuVaicajums(
                QStringLiteral("O_PASPAV.DAT_PIEGADE DATUMS, SUM(O_PASPRC.APSTIPRIN_DAUDZ) DAUDZUMS"),
                QStringLiteral(" AND O_PASPRC.PIEZIMES IS NOT NULL")) +
                QStringLiteral(" GROUP BY O_PASPAV.DAT_PIEGADE ORDER BY O_PASPAV.DAT_PIEGADE"),
            PasutijumuVaicajums(QStringLiteral("O_PASPAV.ISNODALA, O_PASPRC.ISPRECE")) +
                QStringLiteral(" GROUP BY O_PASPAV.ISNODALA, O_PASPRC.ISPRECE ORDER BY O_PASPAV.ISNODALA, "
                               "O_PASPRC.ISPRECE")};
}

// Every figure of the chart is set again on every run: nothing of an earlier month stays on the page.
void TPrPasutMenesis::Sagatavot() {
    DienuDati.fill(Diena{});
    TekAtlikums = 0;
    const QStringList v = DienuVaicajumi();
    {
        db::Query q(Savienojums(), v[0], &Lasisana());
        Periods(q);
        for (q.open(); !q.eof(); q.next()) {
            // Indexed by the day of the month alone: in a period over two months the 5th of both
            // would add up in one slot.
            Diena& d = DienuDati[size_t(q.field(0).asDateTime().date().day() - 1)];
            d.Apstiprinats += q.field(1).asDouble();
            d.Atkrauts += q.field(2).asDouble();
        }
    }
    {
        db::Query q(Savienojums(), v[1], &Lasisana());
        Periods(q);
        for (q.open(); !q.eof(); q.next())
            DienuDati[size_t(q.field(0).asDateTime().date().day() - 1)].ArKomentaru += q.field(1).asDouble();
    }
    {
        // today's stock of the goods ordered, each in the order's department; a negative sum is none
        db::Query q(Savienojums(), v[2], &Lasisana());
        Periods(q);
        // The statement yields the department first, while TekosaisAtlikums is given the goods
        // item first, hence field 1 before field 0.
        for (q.open(); !q.eof(); q.next())
            TekAtlikums +=
                TekosaisAtlikums(Savienojums(), q.field(1).asInt(), q.field(0).asInt(), QStringLiteral("K"));
        // Cut off after the summing, so a shortage in one pair still reduces the others: 10 and -4
        // give 6, 3 and -5 give 0.
        TekAtlikums = std::max(0.0, TekAtlikums);
    }
    // Starts from the stock, which is not negative by now, so m is at least 0. With a stock of 300
    // and a day of 120 ordered and 90 shipped as the other values, the bars are 480, 192 and 144
    // units high.
    double m = TekAtlikums;
    for (const Diena& d : DienuDati)
        m = std::max({m, d.Apstiprinats, d.Atkrauts, d.ArKomentaru});
    const auto stabins = [&](const QString& vards, double vertiba) {
        const int a = Augstums(vertiba, m);
        rep::Element* s = QuickRep1.element(vards);
        s->height = a * Vieniba;
        s->top = (Pamats - a) * Vieniba;
    };
    stabins(QStringLiteral("QRShapeAtlikums"), TekAtlikums);
    QuickRep1.element(QStringLiteral("LB_Atlikums"))->caption =
        core::formatFloat(QStringLiteral("0"), TekAtlikums);
    // Runs over 31 slots whatever the month's length; a day without orders, or one the month
    // lacks, gets bars of height 0 and the label "0".
    for (int i = 0; i < 31; ++i) {
        const QString n = QString::number(i + 1);
        const Diena& d = DienuDati[size_t(i)];
        stabins(QStringLiteral("Sarkans") + n, d.Apstiprinats);
        stabins(QStringLiteral("Zals") + n, d.Atkrauts);
        stabins(QStringLiteral("Dzeltens") + n, d.ArKomentaru);
        QuickRep1.element(QStringLiteral("Vertiba") + n)->caption =
            core::formatFloat(QStringLiteral("0"), d.Apstiprinats);
    }
}
