/*
 * Lays out cost, optional sales and gross profit by goods group as a cross table whose columns are
 * split into blocks. The constructor creates one fixed set of column elements that all blocks
 * reuse. Sagatavot cuts the records of ReportSQL into blocks and reads the goods groups and the
 * cell sums into memory with two more queries. While printing, the outer rows are the blocks, and
 * the band of each calls SagatavotBloku to swap captions, visibility and detail rows. The field
 * order set in the constructor and the value order in SagatavotBloku have to agree.
 */
#include "reports/grossprofit/GrupuSummas.h"

#include "common/data/Vaicajumi.h"
#include "common/data/Valodas.h"
#include "platform/db/Query.h"
#include "reports/grossprofit/BruttoIzkartojums.h"

#include <QDateTime>

namespace {
const QString GsMaska = QStringLiteral("#0.000");
const double GsKreisa = 45; // the goods group's name
} // namespace

TGrupuSummas::TGrupuSummas(db::Connection& db, const QString& name, const QString& caption, int kolonnas,
                           bool arPardosanu, const QString& kolonnuVirsraksts)
    : TPrAtskaite(db, name, caption), m_kolonnas(kolonnas), m_arPardosanu(arPardosanu) {
    BruttoAinava(*this);
    QuickRep1.printIfEmpty = true;
    // The main rows are the blocks, not the records of ReportSQL, which only supply the columns.
    QuickRep1.rows = &m_blokuRindas;
    BruttoAtlasesEtiketes(*this,
                          {{"KlientuGrupuAtlase", "Klientu grupa(-s) :"}, {"AgentuAtlase", "Aģents(-i) :"}});

    // the block: a page of its own; its column captions stand in the column header of each page
    QRBand2->height = 0.5;
    QRBand2->newPageBefore = true;
    // BLOKS holds the block's index in m_bloki; the block is loaded here so that the detail rows
    // printed under this band are its own.
    QRBand2->beforePrint = [this] {
        SagatavotBloku(m_blokuRindas.value(QStringLiteral("BLOKS")).toInt());
        return true;
    };

    const QFont virsrakstaFonts = rep::defaultFont(6.5, true);
    const int figuras = arPardosanu ? 3 : 2;
    // the block's columns share the page's width after the goods group's name
    const double platums = (277 - GsKreisa - 1) / kolonnas - 1;
    // With 6 columns platums is (277 - 45 - 1) / 6 - 1 = 37.5 and the step 38.5, so the last
    // column starts at 46 + 5 * 38.5 = 238.5 and ends at 276, inside the page.
    const double solis = platums + 1;
    QRBand3->height = arPardosanu ? 16 : 14;
    QRBand3->frame.top = QRBand3->frame.bottom = true;
    QRBand3->addLabel(QStringLiteral("lbKolonnas"), 0, 1, GsKreisa, 4, kolonnuVirsraksts)->font =
        virsrakstaFonts;
    QRBand3->addLabel(QStringLiteral("lbPrecuGrupa"), 0, 6, GsKreisa, 4, QStringLiteral("Preču grupa"))
        ->font = virsrakstaFonts;
    // Two stacked figures start at 0.3 and 4.3 and are 4 high, hence 8.5; three side by side need
    // only one line.
    rep::SubDetail* sub =
        QuickRep1.addSubDetail(QStringLiteral("QRSubDetail2"), &m_grupuRindas, figuras == 3 ? 4.5 : 8.5);
    sub->footer()->name = QStringLiteral("QRBand5");
    sub->footer()->height = figuras == 3 ? 6 : 10;
    sub->footer()->frame.top = true;
    sub->band()->addField(QStringLiteral("GNOS"), 0, 0.3, GsKreisa, 4, QStringLiteral("GNOS"))->stretch =
        true;
    sub->footer()->addLabel(QStringLiteral("lbKopa"), 0, 1, GsKreisa, 4, QStringLiteral("Kopā: "))->font =
        rep::defaultFont(7, true);
    // The order of these names is the order in which SagatavotBloku must fill a row: for two
    // columns without sales GNOS, IepSumma1, Brutto1, IepSumma2, Brutto2.
    QStringList lauki = {QStringLiteral("GNOS")};
    const char* const nosaukumi[] = {"IepSumma", "PardSumma", "Brutto"};
    const char* const virsraksti[] = {"Iep. summa", "Pārd. summa bez PVN", "Brutto peļņa"};
    for (int i = 1; i <= kolonnas; ++i) {
        const double left = GsKreisa + 1 + (i - 1) * solis;
        // SagatavotBloku looks this element up by name and sets its caption without a null check,
        // so both places must choose between Menesis and Nodala alike.
        rep::Element* k =
            QRBand3->addLabel(QStringLiteral("%1Text").arg(name.contains(QLatin1String("Menes"))
                                                               ? QStringLiteral("Menesis%1").arg(i)
                                                               : QStringLiteral("Nodala%1").arg(i)),
                              left, 1, platums, 4, QString());
        k->font = virsrakstaFonts;
        k->align = Qt::AlignHCenter | Qt::AlignTop;
        // f counts the figures actually placed while n picks the name: without sales Brutto has n
        // = 2 but f = 1, which puts it on the second line.
        int f = 0;
        for (int n = 0; n < 3; ++n) {
            if (n == 1 && !arPardosanu) continue;
            const QString lauks = QString::fromLatin1(nosaukumi[n]) + QString::number(i);
            lauki << lauks;
            // stacked: the cost above on the left, the profit below on the right; else side by side
            const double l = arPardosanu ? left + f * (platums / 3 + 0.01) : left;
            // A column of 37.5 gives three figures 12 wide at steps of 12.51, which leaves a gap
            // of about half a millimetre between them.
            const double w = arPardosanu ? platums / 3 - 0.5 : platums;
            const double top = arPardosanu ? 0 : f * 4;
            const Qt::Alignment a = (arPardosanu || f > 0 ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop;
            rep::Element* v = QRBand3->addLabel(
                lauks + QStringLiteral("Caption"), l, arPardosanu ? 6 : 6 + top, w, arPardosanu ? 9 : 4,
                QString::fromUtf8(n == 0 && arPardosanu ? "Iepirkuma summa" : virsraksti[n]));
            v->font = virsrakstaFonts;
            v->stretch = arPardosanu;
            v->align = a;
            rep::Element* e = sub->band()->addField(lauks, l, 0.3 + top, w, 4, lauks, GsMaska);
            e->font = rep::defaultFont(6.5);
            e->align = a;
            // The sum and its footer element share the name Kopa plus the field; SagatavotBloku
            // uses the element's name to hide the totals of columns a block lacks.
            rep::Sum* s = QuickRep1.addSum(QStringLiteral("Kopa") + lauks, lauks);
            s->over = sub->band();
            m_sumas.push_back(s);
            rep::Element* ks =
                sub->footer()->addSum(QStringLiteral("Kopa") + lauks, l, 1 + top, w, 4, s, GsMaska);
            ks->font = rep::defaultFont(6.5, true);
            ks->align = a;
            ++f;
        }
    }
    // The field list is set once for the full number of columns, so a shorter block must still
    // fill every field.
    m_grupuRindas.setFields(lauki);
}

// The shared gross profit settings get the condition first; the base class sees only what they do
// not accept.
void TGrupuSummas::UzstaditNosacijumu(const QString& loceklis, const db::Condition& nosacijums) {
    if (!BruttoNosacijums(loceklis, nosacijums)) TPrAtskaite::UzstaditNosacijumu(loceklis, nosacijums);
}

db::Condition TGrupuSummas::Atlase() const {
    db::Condition c;
    for (const db::Condition* n : {&NodaluWhere, &PrecuGrupuWhere, &PrecuWhere, &KlientuWhere, &KlGrupuWhere,
                                   &Papild1GrupuWhere, &Papild2GrupuWhere, &Papild3GrupuWhere})
        c.add(*n);
    // A condition on the client's agent replaces the one on the sales agent; the two are not
    // combined.
    c.add(KlAgentuWhere.isEmpty() ? AgentuWhere : KlAgentuWhere);
    return c;
}

// The period is appended after translation, so it is not part of the translated text.
void TGrupuSummas::PirmsVaicajuma() {
    QuickRep1.title = TranslateLine(QStringLiteral("T") + FormasVards(),
                                    QStringLiteral("QuickRep1BeforePrintH1"), VirsrakstaTeksts()) +
                      QStringLiteral(" ") + DatumsNo.toString(QStringLiteral("dd.MM.yyyy")) +
                      QStringLiteral("-") + DatumsLidz.toString(QStringLiteral("dd.MM.yyyy"));
}

// Everything kept from an earlier run is cleared first, even if ReportSQL turns out to be
// inactive.
void TGrupuSummas::Sagatavot() {
    m_bloki.clear();
    m_grupas.clear();
    m_summas.clear();
    m_blokuRindas.clear();
    m_grupuRindas.clear();
    if (ReportSQL.active())
        for (ReportSQL.first(); !ReportSQL.eof(); ReportSQL.next()) {
            // A block is opened only when there is a column to put in it, so none is empty: 14
            // columns at 6 per block give 6, 6 and 2.
            if (m_bloki.empty() || int(m_bloki.back().size()) == m_kolonnas) m_bloki.emplace_back();
            m_bloki.back().push_back({RindasAtslega(), RindasVirsraksts()});
        }
    for (size_t b = 0; b < m_bloki.size(); ++b)
        m_blokuRindas.append({int(b)});

    const db::Condition atlase = Atlase();
    // Both queries share this join and the condition below, so a cell's figures come from the same
    // lines that put its goods group in the list. The + 0 leaves the result as it is but makes the
    // key an expression, which keeps an optimizer from using a plain index on O_PAVOUT.ISN.
    const QString no = QStringLiteral(" FROM O_PAVOUT JOIN O_PRCOUT ON O_PRCOUT.ISPAVOUT = O_PAVOUT.ISN + 0 "
                                      "JOIN N_KLPREC ON O_PRCOUT.ISPRECE = N_KLPREC.ISN JOIN N_KLIENT ON "
                                      "O_PAVOUT.ISKLIENT = N_KLIENT.ISN ");
    QString kur = QStringLiteral("WHERE O_PAVOUT.DATUMS BETWEEN :DAT_NO AND :DAT_LIDZ");
    if (!atlase.isEmpty()) kur += " AND " + atlase.sql(Kolonnas(), QStringLiteral("G"));
    // The prefix G must be the one given to atlase.sql above, or the parameters would not be found
    // by name.
    const auto atvert = [&](db::Query& q) {
        q.setParam(u"DAT_NO", QDateTime(DatumsNo, QTime(0, 0)));
        q.setParam(u"DAT_LIDZ", QDateTime(DatumsLidz, QTime(0, 0)));
        atlase.bind(q, QStringLiteral("G"));
        q.open();
    };
    // the rows: every goods group with a line in the period and selection
    db::Query grupas(Savienojums(),
                     QStringLiteral("SELECT N_PRGRUP.ISN, N_PRGRUP.GNOS") + no +
                         QStringLiteral("JOIN N_PRGRUP ON N_KLPREC.ISPRGRUPA = N_PRGRUP.ISN ") + kur +
                         QStringLiteral(" GROUP BY N_PRGRUP.ISN, N_PRGRUP.GNOS ORDER BY N_PRGRUP.GNOS"),
                     &Lasisana());
    for (atvert(grupas); !grupas.eof(); grupas.next())
        m_grupas.emplace_back(grupas.field(u"ISN").asInt(), grupas.field(u"GNOS").asString());
    // every cell at once: the sums by goods group and column
    db::Query summas(Savienojums(),
                     QStringLiteral("SELECT N_KLPREC.ISPRGRUPA, %1 ATSLEGA, "
                                    "SUM(O_PRCOUT.IEP_CENA * O_PRCOUT.DAUDZUMS) IEPIRKUMA_SUMMA, %2 "
                                    "REALIZACIJAS_SUMMA")
                             .arg(KolonnasAtslega(), BruttoPardosana()) +
                         no + kur + QStringLiteral(" GROUP BY 1, 2"),
                     &Lasisana());
    // The grouping yields one record per goods group and column key. The key must equal what
    // RindasAtslega returned for the column, otherwise the cell is not found and shows zero.
    for (atvert(summas); !summas.eof(); summas.next())
        m_summas.insert(
            {summas.field(u"ISPRGRUPA").asInt(), summas.field(u"ATSLEGA").asInt()},
            {summas.field(u"IEPIRKUMA_SUMMA").asDouble(), summas.field(u"REALIZACIJAS_SUMMA").asDouble()});
    if (!m_bloki.empty()) SagatavotBloku(0); // the first page's column header prints before the block
}

// The block's captions and rows; the columns it lacks print nothing, the totals start from zero.
void TGrupuSummas::SagatavotBloku(int bloks) {
    // Block 0 is prepared in Sagatavot and again by its band, so sums, captions, visibility and
    // rows are all set anew rather than adjusted.
    for (rep::Sum* s : m_sumas)
        s->reset();
    // A named empty list lives as long as the reference k; an index out of range then gives a
    // block without columns.
    const std::vector<Kolonna> tuksa;
    const std::vector<Kolonna>& k =
        bloks >= 0 && bloks < int(m_bloki.size()) ? m_bloki[size_t(bloks)] : tuksa;
    const bool menesi = FormasVards().contains(QLatin1String("Menes"));
    for (int i = 1; i <= m_kolonnas; ++i) {
        const bool ir = i <= int(k.size());
        QuickRep1
            .element(menesi ? QStringLiteral("Menesis%1Text").arg(i) : QStringLiteral("Nodala%1Text").arg(i))
            ->caption = ir ? k[size_t(i - 1)].virsraksts : QStringLiteral(" ");
        // With 2 columns in a block of 6, columns 3 to 6 are switched off. Column 1 stays on even
        // in an empty block, and PardSumma elements that were not created are passed over.
        for (const char* f : {"IepSumma", "PardSumma", "Brutto"}) {
            const QString lauks = QString::fromLatin1(f) + QString::number(i);
            for (const QString& e :
                 {lauks, lauks + QStringLiteral("Caption"), QStringLiteral("Kopa") + lauks})
                if (rep::Element* el = QuickRep1.element(e)) el->enabled = ir || i == 1;
        }
    }
    m_grupuRindas.clear();
    // Each block repeats all goods groups, also those with nothing in its columns.
    for (const auto& [isn, nosaukums] : m_grupas) {
        QVariantList r = {nosaukums};
        for (int i = 1; i <= m_kolonnas; ++i) {
            // A missing pair and a missing column both give zeros, which keeps the row as long as
            // the field list.
            const Summas s = i <= int(k.size()) ? m_summas.value({isn, k[size_t(i - 1)].atslega}) : Summas{};
            r << s.iep;
            if (m_arPardosanu) r << s.pard;
            // The profit needs the sales amount even where that is not shown: 120 sold at a cost
            // of 90 gives 30.
            r << s.pard - s.iep;
        }
        m_grupuRindas.append(r);
    }
}

// Empty before the first run and when the column list had no records.
QList<QStringList> TGrupuSummas::Bloki() const {
    QList<QStringList> r;
    for (const auto& b : m_bloki) {
        QStringList v;
        for (const Kolonna& k : b)
            v << k.virsraksts;
        r << v;
    }
    return r;
}
