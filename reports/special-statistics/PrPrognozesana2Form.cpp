/*
 * Builds a landscape forecast in which one group footer per goods item carries everything and the
 * detail band is kept at zero height. PirmsVaicajuma joins one SELECT per column period into
 * m_sql, and each record is tagged with its period in FLAG2 and its kind of movement in FLAG.
 * While the records pass, the group's sums call Vertiba, which lets a quantity into the cells it
 * belongs to. The footer's beforePrint then takes the last period's sums and the stock read by
 * Sagatavot, works out the order quantity and decides whether the line prints.
 */
#include "reports/special-statistics/PrPrognozesana2Form.h"

#include "platform/core/NumberFormat.h"

namespace {

const double P2Art = 28, P2Nos = 70, P2Cena = 16, P2Sk = 20, P2Lauks = 20;

// The 14 before the first column holds the row captions, which are placed at P2X(0) - 14. Column 0
// starts at 28 + 70 + 32 + 14 = 144, and P2X(Ailes) = 224 is where the stock column begins.
double P2X(int aile) {
    return P2Art + P2Nos + 2 * P2Cena + 14 + aile * P2Sk;
}

// Ties the column names used in the selection conditions to the tables of this query. The
// department is the view's own, while the goods attributes come from the joined goods card.
db::ColumnList P2Kolonnas() {
    db::ColumnList k;
    k.add(QStringLiteral("ISNODALA"), QStringLiteral("V_PROGNOZ2.ISNODALA"))
        .add(QStringLiteral("ISPRGRUPA"), QStringLiteral("N_KLPREC.ISPRGRUPA"))
        .add(QStringLiteral("N_KLPREC.ISN"))
        .add(QStringLiteral("ISPRKLIENT"), QStringLiteral("N_KLPREC.ISPRKLIENT"))
        .add(QStringLiteral("N_KLPREC.ISPAPILDGRUP1"))
        .add(QStringLiteral("N_KLPREC.ISPAPILDGRUP2"))
        .add(QStringLiteral("N_KLPREC.ISPAPILDGRUP3"));
    return k;
}

} // namespace

TPrPrognozesana2::TPrPrognozesana2(db::Connection& db)
    : TPrPrognozesanasForma(db, QStringLiteral("PrPrognozesana2"), Ailes) {
    const QFont virsraksti = rep::defaultFont(7, true), teksts = rep::defaultFont(7);
    Virsraksts(QStringLiteral("ArtikulsTitle"), 0, 1, P2Art + P2Nos / 2,
               QStringLiteral("Zovade Artikuls / nosaukums"));
    Virsraksts(QStringLiteral("Artikuls2Title"), P2Art + P2Nos / 2, 1, P2Nos / 2 + 2,
               QStringLiteral("2. Artikuls / 2. nosaukums"));
    Virsraksts(QStringLiteral("Cena1Title"), P2Art + P2Nos + 2, 1, P2Cena,
               QStringLiteral("1. pārd. cena ar PVN"));
    Virsraksts(QStringLiteral("Cena4Title"), P2Art + P2Nos + 2 + P2Cena, 1, P2Cena,
               QStringLiteral("4. pārd. cena ar PVN"));
    Virsraksts(QStringLiteral("RealizTitle"), P2X(0), 0.5, Ailes * P2Sk,
               QStringLiteral("REALIZĀCIJA PAR PERIODIEM"));
    for (int i = 0; i < Ailes; ++i)
        Virsraksts(QStringLiteral("MEN_%1TXT").arg(i + 1), P2X(i), 5, P2Sk, QString());
    Virsraksts(QStringLiteral("AtlikumsTitle"), P2X(Ailes), 1, P2Lauks,
               QStringLiteral("Tekošais atlikums (daudz.)"));
    Virsraksts(QStringLiteral("JapasutaTitle"), P2X(Ailes) + P2Lauks, 1, P2Lauks,
               QStringLiteral("Jāpasūta (daudzums)"));

    QRBand2->height = 0;
    // Records are grouped by ISN, so the query must deliver an item's records next to each other;
    // a split run would print the item twice, each time with part of its sums. The three rows
    // below end at 0.5 + 2 * 4 + 4 = 12.5, within the 13 given here.
    QRGrupa = QuickRep1.addGroup(
        QStringLiteral("QRGrupa"),
        [this] { return QVariant(qlonglong(m_kolonnas(ReportSQL, KolIsn).value().toInt64())); }, 0, 13);
    GrupasBeigas = QRGrupa->footer();
    GrupasBeigas->name = QStringLiteral("GrupasBeigas");
    GrupasBeigas->frame.bottom = true;
    const auto lauks = [&](const char* vards, double x, double y, double w, const char* kolonna,
                           const QString& maska = QString()) {
        rep::Element* e = GrupasBeigas->addField(QString::fromLatin1(vards), x, y, w, 4,
                                                 QString::fromLatin1(kolonna), maska);
        e->font = teksts;
        return e;
    };
    lauks("ARTIKULS", 0, 0.5, P2Art, "ARTIKULS");
    lauks("PRECE", 0, 4.5, P2Art + P2Nos / 2, "PRECE")->stretch = true;
    lauks("ARTIKULS2", P2Art + P2Nos / 2, 0.5, P2Nos / 2, "ARTIKULS2");
    lauks("GNOS2", P2Art + P2Nos / 2, 4.5, P2Nos / 2, "GNOS2");
    lauks("PARDCENA1", P2Art + P2Nos + 2, 0.5, P2Cena, "PARDCENA1", QStringLiteral("#0.000"))->align =
        Qt::AlignRight | Qt::AlignTop;
    lauks("PARDCENA4", P2Art + P2Nos + 2 + P2Cena, 0.5, P2Cena, "PARDCENA4", QStringLiteral("#0.000"))
        ->align = Qt::AlignRight | Qt::AlignTop;
    const char* const rindas[3] = {"Realizēts", "Pārvietots No", "Kopā"};
    const char* const vardi[3] = {"IZR", "PARV", "KOPA"};
    for (int r = 0; r < 3; ++r) {
        const double y = 0.5 + r * 4;
        GrupasBeigas
            ->addLabel(QStringLiteral("%1Teksts").arg(QString::fromLatin1(vardi[r])), P2X(0) - 14, y, 14, 4,
                       QString::fromUtf8(rindas[r]))
            ->font = teksts;
        for (int i = 0; i < Ailes; ++i) {
            const QString vards = QStringLiteral("MEN_%1_%2").arg(i + 1).arg(QString::fromLatin1(vardi[r]));
            // The lambda takes r and i by value because it runs while the report prints, long
            // after these loops have ended. Being tied to QRGrupa, each sum covers one goods item.
            rep::Sum* s = QuickRep1.addSum(
                vards, [this, r, i] { return Vertiba(r, i); }, QRGrupa);
            s->includeSuppressed = true;
            // The beforePrint hook needs the sold and moved sums again, so they are kept by
            // column; the total row is only printed.
            if (r == 0) m_izr[size_t(i)] = s;
            if (r == 1) m_parv[size_t(i)] = s;
            rep::Element* e = GrupasBeigas->addSum(vards, P2X(i), y, P2Sk, 4, s, QStringLiteral("#0.00"));
            e->align = Qt::AlignRight | Qt::AlignTop;
            e->font = teksts;
        }
    }
    const auto skaitlis = [&](rep::Band* b, const char* vards, double x, double y, rep::Hook<QVariant()> f) {
        rep::Element* e = b->addExpression(QString::fromLatin1(vards), x, y, P2Lauks, 4, std::move(f));
        e->align = Qt::AlignRight | Qt::AlignTop;
        e->font = teksts;
        return e;
    };
    skaitlis(GrupasBeigas, "shAtlikums", P2X(Ailes), 0.5,
             [this] { return QVariant(core::format(u"%10.3f", {m_atlikums})); });
    skaitlis(GrupasBeigas, "shJapasuta", P2X(Ailes) + P2Lauks, 0.5,
             [this] { return QVariant(core::format(u"%10.3f", {m_japasuta})); });
    // Runs when the item's sums are complete. With 10 sold and 2 moved out in the fourth period,
    // an increase of 50 and a stock of 5, the order is 12 * 1.5 - 5 = 13. With a stock of 18 it is
    // 0, and the line is left out unless RaditVisas is set.
    GrupasBeigas->beforePrint = [this] {
        const qint64 k = m_kolonnas(ReportSQL, KolIsn).value().toInt64();
        m_atlikums = Atlikums(k);
        m_japasuta = Japasuta(m_izr[Ailes - 1]->value() + m_parv[Ailes - 1]->value(), m_atlikums);
        if (!RaditVisas && m_japasuta <= 0) {
            m_japasuta = 0;
            return false;
        }
        return true;
    };
    // The grand total is built from printed lines only, so it agrees with what the reader can add
    // up on paper.
    GrupasBeigas->afterPrint = [this](bool printed) {
        if (printed) m_kopaJapasuta += m_japasuta;
    };
    QRBand4->height = 6;
    QRBand4->frame.top = true;
    QRBand4->addLabel(QStringLiteral("KopaTeksts"), 0, 1, P2Art + P2Nos, 4, QStringLiteral("Kopā :"))->font =
        virsraksti;
    skaitlis(QRBand4, "shJapasutaKopa", P2X(Ailes) + P2Lauks, 1,
             [this] { return QVariant(core::format(u"%10.3f", {m_kopaJapasuta})); });
}

// Must run after the periods and conditions are set, since the headings, the SQL text and the
// parameters are all derived from them here.
void TPrPrognozesana2::PirmsVaicajuma() {
    m_kolonnas.Notirit();
    AiluVirsraksti();
    db::Condition atlase;
    for (const db::Condition* c : {&NodaluWhere, &PrecuWhere, &PrecuGrupuWhere, &PiegadatajuWhere,
                                   &Papild1GrupuWhere, &Papild2GrupuWhere, &Papild3GrupuWhere})
        atlase.add(*c);
    const QString art = ArtikulaKolonna(ArtikulaNr);
    QStringList dalas;
    // The first arg fills in the article column and the second the period number, so part 3 reads
    // :DAT_NO3 and :DAT_LIDZ3 and returns 3 as FLAG2. Parametri sets parameters of the same names.
    // The selection conditions are alike in all parts, so one set of their values is enough.
    for (int n = 1; n <= Ailes; ++n)
        dalas
            << QStringLiteral(
                   "SELECT %1 ARTIKULS, N_KLPREC.ISN, N_KLPREC.GNOS PRECE, SUM(V_PROGNOZ2.DAUDZUMS) "
                   "DAUDZUMS, V_PROGNOZ2.FLAG, %2 FLAG2, V_PROGNOZ2.ISNODALA, N_KLPREC.PARDCENA1, "
                   "N_KLPREC.PARDCENA4, N_KLPREC.ARTIKULS2, N_KLPREC.GNOS2 FROM V_PROGNOZ2 JOIN "
                   "N_KLPREC ON N_KLPREC.ISN = V_PROGNOZ2.ISPRECE WHERE V_PROGNOZ2.DATUMS BETWEEN "
                   ":DAT_NO%2 AND :DAT_LIDZ%2")
                       .arg(art)
                       .arg(n) +
                   atlase.andSql(P2Kolonnas()) +
                   QStringLiteral(
                       " GROUP BY %1, N_KLPREC.ISN, N_KLPREC.GNOS, V_PROGNOZ2.ISNODALA, N_KLPREC.PARDCENA1, "
                       "N_KLPREC.PARDCENA4, N_KLPREC.ARTIKULS2, N_KLPREC.GNOS2, V_PROGNOZ2.FLAG")
                       .arg(art);
    // UNION loses no records here: the parts differ in FLAG2, and within a part all grouping
    // columns are also selected.
    m_sql = dalas.join(QStringLiteral(" UNION "));
    m_parametri = atlase.params();
}

// The numbers are positions in the select list: 1 ARTIKULS, 2 ISN, 3 PRECE, 5 FLAG, 6 FLAG2. A
// column inserted among them shifts the order, and ISN has to stay ahead of the flags to keep the
// group whole.
QString TPrPrognozesana2::OrderBy(int kartosana) const {
    // sales before moves out; one goods item's records together also when two share a name or an article
    return kartosana != 0 ? QStringLiteral(" ORDER BY 3, 2, 5, 6") : QStringLiteral(" ORDER BY 1, 2, 5, 6");
}

// The grand total only grows during printing, so it has to start from zero for each run.
void TPrPrognozesana2::Sagatavot() {
    m_atlikums = m_japasuta = m_kopaJapasuta = 0;
    if (ReportSQL.active()) LasitAtlikumus();
}

// The column index counts from 0 but FLAG2 from 1. Kind 0 takes FLAG 1, kind 1 takes FLAG 11, and
// kind 2, the total row, takes every FLAG. A record with FLAG 11, FLAG2 3 and quantity 4 thus adds
// 4 to the moved and total cells of column index 2 and 0 to all others.
double TPrPrognozesana2::Vertiba(int veids, int aile) {
    if (m_kolonnas(ReportSQL, KolFlag2).value().toInt() != aile + 1) return 0;
    const int flag = m_kolonnas(ReportSQL, KolFlag).value().toInt();
    if ((veids == 0 && flag != 1) || (veids == 1 && flag != 11)) return 0;
    return m_kolonnas(ReportSQL, KolDaudzums).asDouble();
}
