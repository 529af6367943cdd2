/*
 * Builds the common parts of write-off and hand-over acts on a report that the caller owns.
 * AktaKolonnas makes the goods table, and AktaNorakstisanasSumma later adds to that table's
 * summary band, so it needs the table first. The approval and commission texts are passed as
 * functions and asked while printing, not while the layout is built.
 */
#include "documents/ramis/NorakstisanasAkts.h"

namespace ramis {

namespace {
const QString apstiprinu = QStringLiteral("Apstiprinu : __________________________________________");
} // namespace

// Only the price and amount columns vary between acts: the caller gives their captions and fields.
// The quantity keeps three decimals in its total, while the amount's total follows summasMaska.
rep::Table AktaKolonnas(rep::Report& r, const QString& cenasParaksts, const QString& cenasLauks,
                        const QString& summasParaksts, const QString& summasLauks,
                        const rep::TableBands& joslas, const QString& summasMaska) {
    const Qt::Alignment pa_labi = Qt::AlignRight;
    return rep::addTable(
        r,
        {{.caption = QStringLiteral("Artikuls"), .field = QStringLiteral("ARTIKULS"), .width = 28},
         {.caption = QStringLiteral("Zovade nosaukums"), .field = QStringLiteral("PRECE"), .width = 66},
         {.caption = QStringLiteral("Mērv."), .field = QStringLiteral("MERVIENIBA"), .width = 14},
         {.caption = QStringLiteral("Daudzums"),
          .field = QStringLiteral("DAUDZUMS"),
          .width = 24,
          .align = pa_labi,
          .sum = QStringLiteral("QRExprDaudzums"),
          .sumMask = QStringLiteral("#0.000")},
         {.caption = cenasParaksts, .field = cenasLauks, .width = 26, .align = pa_labi},
         {.caption = summasParaksts,
          .field = summasLauks,
          .width = 27,
          .align = pa_labi,
          .sum = QStringLiteral("QRExprSumma"),
          .sumMask = summasMaska}},
        joslas, {.captionHeight = 8});
}

void AktaApstiprinajums(rep::Band* galva, std::function<QString()> teksts) {
    const QFont f9 = rep::defaultFont(9);
    rep::Element* apst = galva->addLabel(QStringLiteral("lbApstiprinu"), 100, 9.5, 90, 4.5, apstiprinu);
    apst->font = f9;
    apst->stretch = true;
    rep::Element* otra =
        galva->addLabel(QStringLiteral("lbApstiprinu2"), 100, 15, 90, 4.5,
                        QStringLiteral("____________________________________________________"));
    otra->font = f9;
    // The elements are captured by pointer and changed before each print. Both are set in either
    // case, since the same report may print again after the text was set or cleared; an empty text
    // has to bring back the blank line and the second rule.
    galva->beforePrint = [apst, otra, teksts = std::move(teksts)] {
        const QString t = teksts();
        apst->caption = t.isEmpty() ? apstiprinu : t;
        otra->enabled = t.isEmpty();
        return true;
    };
}

rep::Band* AktaKomisija(rep::Band* sastavs) {
    const QFont f9 = rep::defaultFont(9);
    rep::Band* komisija = sastavs->addChild(QStringLiteral("ChildKomisija"), 28.6);
    komisija
        ->addLabel(QStringLiteral("lbKomisija"), 0, 1, 190, 4.5,
                   QStringLiteral("         Komisija sekojošā sastāvā : "
                                  "_______________________________________________________________________"))
        ->font = f9;
    // The four rules start at 7, 12.3, 17.6 and 22.9; the last ends at 27.4, within the block's
    // height of 28.6. More rules or wider steps need a higher block.
    for (int i = 0; i < 4; ++i)
        komisija
            ->addLabel(QStringLiteral("lbKomisija%1").arg(i + 1), 50, 7 + i * 5.3, 140, 4.5,
                       QString(80, QLatin1Char('_')))
            ->font = f9;
    return komisija;
}

void AktaNorakstisanasSumma(rep::Report& r, const rep::Table& t, const QString& summasLauks,
                            const QString& maska, std::function<QString()> komisija) {
    t.summary->frame = {true, true, true, true};
    t.summary
        ->addLabel(QStringLiteral("lbNorakstSumma"), 0, 7, 60, 4.5, QStringLiteral("Norakstīšanas summa"))
        ->font = rep::defaultFont(9, true);
    // This sum is separate from the amount column's own total but adds up the same kind of field,
    // so summasLauks should be the one given to AktaKolonnas if both are to agree.
    rep::Sum* summa = r.addSum(QStringLiteral("sumNorakst"), summasLauks);
    // Position 163 and width 27 end at 190, flush with the right edge of the commission line
    // below.
    rep::Element* s = t.summary->addSum(QStringLiteral("QRExprNorakst"), 163, 7, 27, 4.5, summa, maska);
    s->font = rep::defaultFont(9, true);
    s->align = Qt::AlignRight | Qt::AlignTop;
    rep::Element* kom = t.summary->addLabel(
        QStringLiteral("lbKomisijaParaksts"), 0, 15, 190, 4.5,
        QStringLiteral(
            "Komisija : "
            "___________________________________________________________________________________"));
    kom->font = rep::defaultFont(9);
    kom->stretch = true;
    // The text is replaced only when one is set; otherwise the blank line for signatures prints as
    // laid out.
    kom->onPrint = [komisija = std::move(komisija)](QString& teksts) {
        const QString k = komisija();
        if (!k.isEmpty()) teksts = k;
    };
}

} // namespace ramis
