/*
 * Prints and exports one line per goods item, with sales and moves between departments added
 * together in six column periods. PirmsVaicajuma assembles twelve SELECTs, a sales and a move part
 * for each period, whose FLAG is the column number. Sagatavot reads the stock, the promotions and
 * the purchase prices before printing, so the footer needs no queries of its own. For each item
 * GrupasBeigasBeforePrint fills m_rinda from these and from the column sums; the footer's fields,
 * the grand totals and EksportaRinda all read that one record, so it must be filled first.
 */
#include "reports/special-statistics/PrPrognozesanaForm.h"

#include "common/helpers/Datumi.h"
#include "common/stock/Cenas.h"
#include "platform/core/Clock.h"
#include "platform/core/NumberFormat.h"
#include "platform/db/Query.h"
#include "platform/ui/Busy.h"

namespace {

const double P1Art = 25, P1Nos = 62, P1Sk = 17, P1Lauks = 19;

// Column 0 starts at 25 + 62 = 87, and P1X(MaxAiles) = 87 + 6 * 17 = 189 is the left edge of the
// price, stock, order and sum columns.
double P1X(int i) {
    return P1Art + P1Nos + i * P1Sk;
}

QString P1Datums(const QDate& d) {
    return d.toString(QStringLiteral("dd.MM.yyyy"));
}

// Serves both kinds of SELECT, although each joins only one of the two department tables: O_PAVOUT
// for sales, O_PARPAV for moves. A condition on ISNODALA can therefore go only into a sales part,
// and one on ISNODALANO only into a move part.
db::ColumnList P1Kolonnas() {
    db::ColumnList k;
    k.add(QStringLiteral("ISNODALA"), QStringLiteral("O_PAVOUT.ISNODALA"))
        .add(QStringLiteral("ISNODALANO"), QStringLiteral("O_PARPAV.ISNODALANO"))
        .add(QStringLiteral("ISPRGRUPA"), QStringLiteral("N_KLPREC.ISPRGRUPA"))
        .add(QStringLiteral("N_KLPREC.ISN"))
        .add(QStringLiteral("ISPRKLIENT"), QStringLiteral("N_KLPREC.ISPRKLIENT"))
        .add(QStringLiteral("N_KLPREC.ISPAPILDGRUP1"))
        .add(QStringLiteral("N_KLPREC.ISPAPILDGRUP2"))
        .add(QStringLiteral("N_KLPREC.ISPAPILDGRUP3"));
    return k;
}

} // namespace

TPrPrognozesana::TPrPrognozesana(db::Connection& db)
    : TPrPrognozesanasForma(db, QStringLiteral("PrPrognozesana"), MaxAiles) {
    // Left empty here because the periods are not known yet; PirmsVaicajuma finds the label by
    // this name and fills it.
    QRBand5->addLabel(QStringLiteral("shAkcijuPeriods"), 0, 4, 110, 4, QString());

    const QFont virsraksti = rep::defaultFont(7, true), teksts = rep::defaultFont(7);
    Virsraksts(QStringLiteral("NosaukumsTitle"), 0, 1, P1Art + P1Nos, QStringLiteral("Zovade nosaukums"));
    Virsraksts(QStringLiteral("RealizTitle"), P1X(0), 0.5, MaxAiles * P1Sk,
               QStringLiteral("REALIZĀCIJA UN PĀRVIETOTS PAR PERIODIEM"));
    for (int i = 0; i < MaxAiles; ++i)
        Virsraksts(QStringLiteral("MEN_%1TXT").arg(i + 1), P1X(i), 5, P1Sk, QString());
    const double x = P1X(MaxAiles);
    Virsraksts(QStringLiteral("IepCenaTitle"), x, 1, P1Lauks, QStringLiteral("Iep.cena ar PVN"));
    Virsraksts(QStringLiteral("AtlikumsTitle"), x + P1Lauks, 1, P1Lauks,
               QStringLiteral("Tekošais atlikums (daudz.)"));
    Virsraksts(QStringLiteral("JapasutaTitle"), x + 2 * P1Lauks, 1, P1Lauks,
               QStringLiteral("Jāpasūta (daudzums)"));
    Virsraksts(QStringLiteral("SummaTitle"), x + 3 * P1Lauks, 1, P1Lauks, QStringLiteral("Pasūtījuma summa"));

    QRBand2->height = 0;
    // The key is ISN, not the article or the name, so two items with the same name keep separate
    // lines. It relies on OrderBy keeping an item's records together.
    QRGrupa = QuickRep1.addGroup(
        QStringLiteral("QRGrupa"),
        [this] { return QVariant(qlonglong(m_kolonnas(ReportSQL, KolIsn).value().toInt64())); }, 0, 5);
    GrupasBeigas = QRGrupa->footer();
    GrupasBeigas->name = QStringLiteral("GrupasBeigas");
    GrupasBeigas->addField(QStringLiteral("ARTIKULS"), 0, 0.5, P1Art, 4, QStringLiteral("ARTIKULS"))->font =
        teksts;
    rep::Element* prece = GrupasBeigas->addExpression(QStringLiteral("shPrece"), P1Art, 0.5, P1Nos, 4,
                                                      [this] { return QVariant(m_rinda.nosaukums); });
    prece->font = teksts;
    // Bold is set both ways on every line, as the same element prints all items and would
    // otherwise stay bold after the first promotion.
    prece->onPrint = [this, prece](QString&) { prece->font.setBold(m_rinda.akcija); };
    for (int i = 0; i < MaxAiles; ++i) {
        rep::Sum* s = QuickRep1.addSum(
            QStringLiteral("MEN_%1_IZR").arg(i + 1), [this, i] { return Vertiba(i); }, QRGrupa);
        s->includeSuppressed = true;
        // Kept for use beyond the printed cell: the last column's sum is the base of the order
        // quantity, and the export writes all six.
        m_ailuSummas[size_t(i)] = s;
        rep::Element* e = GrupasBeigas->addSum(QStringLiteral("MEN_%1_IZR").arg(i + 1), P1X(i), 0.5, P1Sk, 4,
                                               s, QStringLiteral("#0.00"));
        e->align = Qt::AlignRight | Qt::AlignTop;
        e->font = teksts;
    }
    const auto lauks = [&](rep::Band* b, const char* vards, int k, rep::Hook<QVariant()> f) {
        rep::Element* e =
            b->addExpression(QString::fromLatin1(vards), x + k * P1Lauks, 0.5, P1Lauks, 4, std::move(f));
        e->align = Qt::AlignRight | Qt::AlignTop;
        e->font = teksts;
        return e;
    };
    lauks(GrupasBeigas, "shIepCena", 0, [this] {
        return QVariant(core::format(u"%10.3f", {m_rinda.iepCena}));
    })->onPrint = [this](QString& t) {
        // The price itself stays in m_rinda, because the order sum is computed from it; only the
        // printed text is replaced. EksportaRinda makes the same check and writes an empty cell.
        if (IepirkumaCenaSlepta(false)) t = Slepts;
    };
    lauks(GrupasBeigas, "shAtlikums", 1,
          [this] { return QVariant(core::format(u"%10.3f", {m_rinda.atlikums})); });
    lauks(GrupasBeigas, "Japasuta", 2,
          [this] { return QVariant(core::formatFloat(u"#0.00", m_rinda.japasuta)); });
    lauks(GrupasBeigas, "PasutSumma", 3,
          [this] { return QVariant(core::formatFloat(u"#0.00", m_rinda.summa)); });
    GrupasBeigas->beforePrint = [this] { return GrupasBeigasBeforePrint(); };
    EksportaRindasJosla(GrupasBeigas);
    // every goods item's row goes to the file, its line printed or not; the totals are the printed lines'
    GrupasBeigas->afterPrint = [this](bool printed) {
        // beforePrint has already zeroed the order and its sum for a suppressed line, so its row
        // reaches the file with 0 in both, but with its stock, price and period figures.
        if (printed) {
            m_kopaJapasuta += m_rinda.japasuta;
            m_kopaSumma += m_rinda.summa;
        }
        EksportetRindu();
    };
    QRBand4->height = 6;
    QRBand4->frame.top = true;
    QRBand4->addLabel(QStringLiteral("KopaTeksts"), 0, 1, P1Art + P1Nos, 4, QStringLiteral("Kopā :"))->font =
        virsraksti;
    lauks(QRBand4, "KopaJapasuta", 2, [this] {
        return QVariant(core::formatFloat(u"#0.00", m_kopaJapasuta));
    })->top = 1;
    lauks(QRBand4, "KopaPasutSumma", 3, [this] {
        return QVariant(core::formatFloat(u"#0.00", m_kopaSumma));
    })->top = 1;
}

// Takes the periods, conditions and article choice as they stand now, so a later change to them
// has no effect on m_sql.
void TPrPrognozesana::PirmsVaicajuma() {
    m_kolonnas.Notirit();
    QDate no, lidz;
    // Finds the earliest start and the latest end over the six columns, which may be given in any
    // order or overlap. The invalid initial dates make the first column's values the starting
    // point.
    for (int i = 0; i < MaxAiles; ++i) {
        if (!no.isValid() || AilesNo[size_t(i)] < no) no = AilesNo[size_t(i)];
        if (!lidz.isValid() || AilesLidz[size_t(i)] > lidz) lidz = AilesLidz[size_t(i)];
    }
    AiluVirsraksti();
    QuickRep1.element(QStringLiteral("shAkcijuPeriods"))->caption =
        QStringLiteral("Akciju periods ") + P1Datums(no) + QLatin1Char('-') + P1Datums(lidz);

    // The goods conditions apply to sales and moves alike, but the departments do not: sales are
    // limited by NodaluWhere, moves by the departments they leave, NodaluNoWhere.
    db::Condition kopejais, pardosana, parvietosana;
    for (const db::Condition* c : {&PrecuWhere, &PrecuGrupuWhere, &PiegadatajuWhere, &Papild1GrupuWhere,
                                   &Papild2GrupuWhere, &Papild3GrupuWhere})
        kopejais.add(*c);
    pardosana.add(NodaluWhere).add(kopejais);
    parvietosana.add(NodaluNoWhere).add(kopejais);
    const QString art = ArtikulaKolonna(ArtikulaNr);
    // The NULL test is needed because in SQL a comparison with NULL is not true, so goods whose
    // flag was never filled in would drop out of the forecast.
    const QString aktivas = QStringLiteral(" AND (N_KLPREC.NEAKTIVA != 'T' OR N_KLPREC.NEAKTIVA IS NULL)");
    QStringList dalas;
    for (int p = 0; p < 2; ++p)
        for (int n = 1; n <= MaxAiles; ++n) {
            // Both parts of a period use the same :DAT_NOn and :DAT_LIDZn and return the same
            // FLAG. Their select lists must stay alike in number, order and type of columns, since
            // the results are united by position.
            const bool parv = p == 1;
            QString s = QStringLiteral("SELECT %1 ARTIKULS, N_KLPREC.ISN, N_KLPREC.GNOS PRECE, ").arg(art);
            s += parv ? QStringLiteral(
                            "SUM(O_PARPRC.DAUDZUMS) DAUDZUMS, %1 FLAG, O_PARPAV.ISNODALANO ISNODALA FROM "
                            "O_PARPAV JOIN O_PARPRC ON O_PARPRC.ISPARVPAV = O_PARPAV.ISN JOIN N_KLPREC ON "
                            "N_KLPREC.ISN = O_PARPRC.ISPRECE WHERE O_PARPAV.DATUMS BETWEEN :DAT_NO%1 AND "
                            ":DAT_LIDZ%1")
                            .arg(n)
                      : QStringLiteral(
                            "SUM(O_PRCOUT.DAUDZUMS) DAUDZUMS, %1 FLAG, O_PAVOUT.ISNODALA FROM O_PAVOUT "
                            "JOIN O_PRCOUT ON O_PRCOUT.ISPAVOUT = O_PAVOUT.ISN JOIN N_KLPREC ON "
                            "N_KLPREC.ISN = O_PRCOUT.ISPRECE WHERE O_PAVOUT.DATUMS BETWEEN :DAT_NO%1 AND "
                            ":DAT_LIDZ%1")
                            .arg(n);
            // each part's values under its own names: the two department choices are bound apart
            s += aktivas + (parv ? parvietosana.andSql(P1Kolonnas(), QStringLiteral("ATLP"))
                                 : pardosana.andSql(P1Kolonnas()));
            // Grouping by department as well means an item sold in two departments has two records
            // with the same FLAG. The column sum joins them again, and Sagatavot uses the
            // department of the first.
            s += QStringLiteral(" GROUP BY %1, N_KLPREC.ISN, N_KLPREC.GNOS, %2")
                     .arg(art,
                          parv ? QStringLiteral("O_PARPAV.ISNODALANO") : QStringLiteral("O_PAVOUT.ISNODALA"));
            dalas << s;
        }
    // a sale and a move out of one goods item, column and quantity are two records, not one
    m_sql = dalas.join(QStringLiteral(" UNION ALL "));
    m_parametri = pardosana.params();
    // The prefix must be the one passed to andSql above, or the placeholders of the move parts
    // would find no values. The goods conditions are bound twice, once under each set of names.
    const db::Params parv = parvietosana.params(QStringLiteral("ATLP"));
    for (const auto& [n, v] : parv.items())
        m_parametri.set(n, v);
}

// Positions in the select list: 1 ARTIKULS, 2 ISN, 3 PRECE, 5 FLAG. As FLAG comes last, an item's
// first record belongs to the earliest numbered column in which it has any movement.
QString TPrPrognozesana::OrderBy(int kartosana) const {
    // one goods item's records together also when two share a name or an article
    return kartosana != 0 ? QStringLiteral(" ORDER BY 3, 2, 5") : QStringLiteral(" ORDER BY 1, 2, 5");
}

void TPrPrognozesana::Sagatavot() {
    m_preces.clear();
    m_kopaJapasuta = m_kopaSumma = 0;
    m_rinda = {};
    // Built before the check for an open query, because EksportaKolonnas and EksportaRinda both
    // take their six period column names from this list. The leading number keeps the names
    // distinct even when two columns cover the same period.
    m_ailuKolonnas.clear();
    for (int i = 0; i < MaxAiles; ++i)
        m_ailuKolonnas << QStringLiteral("Realizācija%1_%2_%3")
                              .arg(i + 1)
                              .arg(DatumsYYYYMMDD(AilesNo[size_t(i)]), DatumsYYYYMMDD(AilesLidz[size_t(i)]));
    if (!ReportSQL.active()) return;
    LasitAtlikumus();
    // the promotion acts (kind 1) whose promotion overlaps the window period, once for all goods: the
    // first of a goods item and department marks its name
    QHash<QPair<qint64, int>, QString> akcijas;
    {
        // The three date tests together cover each kind of overlap. For a window of days 10 to 20,
        // a promotion of days 5 to 25 meets only the first, 15 to 25 the second and 5 to 15 the
        // third, while 1 to 9 meets none.
        db::Query q(
            Savienojums(),
            QStringLiteral("SELECT O_PARCPR.ISPRECE, O_PARCPV.ISNODALA, O_PARCPR.ISN, O_PARCPV.AKCIJA_NO, "
                           "O_PARCPV.AKCIJA_LIDZ FROM O_PARCPV JOIN O_PARCPR ON O_PARCPR.ISPARCPV = "
                           "O_PARCPV.ISN WHERE O_PARCPV.PZ_VEIDS = 1 AND ((O_PARCPV.AKCIJA_NO <= :DAT_NO AND "
                           "O_PARCPV.AKCIJA_LIDZ >= :DAT_LIDZ) OR O_PARCPV.AKCIJA_NO BETWEEN :DAT_NO AND "
                           ":DAT_LIDZ OR O_PARCPV.AKCIJA_LIDZ BETWEEN :DAT_NO AND :DAT_LIDZ) ORDER BY "
                           "O_PARCPR.ISN"),
            &Lasisana());
        q.setParam(u"DAT_NO", QDateTime(DatumsNo, QTime(0, 0)));
        q.setParam(u"DAT_LIDZ", QDateTime(DatumsLidz, QTime(0, 0)));
        for (q.open(); !q.eof(); q.next()) {
            const QPair<qint64, int> k{q.field(0).asInt64(), q.field(1).asInt()};
            // Records come in ascending ISN, so skipping a key already present keeps the lowest
            // ISN of that item and department.
            if (akcijas.contains(k) || q.field(2).asInt64() < 1) continue;
            akcijas.insert(k, QStringLiteral(" Akc.") + P1Datums(q.field(3).asDate()) + QLatin1Char('-') +
                                  P1Datums(q.field(4).asDate()));
        }
    }
    // the price once per goods item, of the department of its first record
    ui::IProgress& gaita = QuickRep1.progress();
    for (ReportSQL.first(); !ReportSQL.eof(); ReportSQL.next()) {
        const qint64 k = m_kolonnas(ReportSQL, KolIsn).value().toInt64();
        // An item has a record per department, column and kind of movement; this check limits the
        // price lookup to one per item.
        if (m_preces.contains(k)) continue;
        Prece p;
        p.nodala = m_kolonnas(ReportSQL, KolIsNodala).value().toInt();
        // The expressions add the tax, and the first also ATLAIDE with its own sign. A CENA of 10
        // with ATLAIDE -10 and NODOKLIS 21 gives 10 * 0.9 * 1.21 = 10.89; without ATLAIDE it is
        // 12.10.
        p.iepCena = PedejaIepirkumaCena(Savienojums(), int(k), p.nodala,
                                        QStringLiteral("CENA*(1+ATLAIDE/100)*(1+NODOKLIS/100)"),
                                        QStringLiteral("CENA*(1+NODOKLIS/100)"), core::today(), &Lasisana());
        // Looked up for the first record's department only. Without a match the text is empty,
        // which the footer takes as no promotion.
        p.akcija = akcijas.value({k, p.nodala});
        m_preces.insert(k, p);
        gaita.tick();
    }
    // The loop has left the dataset at its end; printing has to start from the first record again.
    ReportSQL.first();
}

// Sales and moves share the FLAG numbering, so both land in the same column. A record with FLAG 6
// and quantity 4 gives 4 for index 5 and 0 for the other five.
double TPrPrognozesana::Vertiba(int aile) {
    return m_kolonnas(ReportSQL, KolFlag).value().toInt() == aile + 1
               ? m_kolonnas(ReportSQL, KolDaudzums).asDouble()
               : 0.0;
}

// With 40 in the sixth column, an increase of 20, a stock of 30 and a price of 2.5, the order is
// 40 * 1.2 - 30 = 18 and its sum 45. With a stock of 60 the result is -12, so unless RaditVisas is
// set both figures become 0 and the line is not printed. An item missing from m_preces would get
// price 0 and no promotion.
bool TPrPrognozesana::GrupasBeigasBeforePrint() {
    const qint64 k = m_kolonnas(ReportSQL, KolIsn).value().toInt64();
    const Prece p = m_preces.value(k);
    m_rinda.atlikums = Atlikums(k);
    m_rinda.iepCena = p.iepCena;
    m_rinda.nosaukums = m_kolonnas(ReportSQL, KolPrece).asString().trimmed() + p.akcija;
    m_rinda.akcija = !p.akcija.isEmpty();
    m_rinda.japasuta = Japasuta(m_ailuSummas[MaxAiles - 1]->value(), m_rinda.atlikums);
    m_rinda.summa = m_rinda.japasuta * m_rinda.iepCena;
    if (!RaditVisas && m_rinda.japasuta <= 0) {
        m_rinda.japasuta = m_rinda.summa = 0;
        return false;
    }
    return true;
}

// The names are the keys by which EksportaRinda sets its values, so both must be changed together.
void TPrPrognozesana::EksportaKolonnas(TExcelExport& e) {
    e.AddColumn(QStringLiteral("ARTIKULS"), 1);
    e.AddColumn(QStringLiteral("ZOVADE_NOSAUKUMS"), 1);
    for (const QString& k : m_ailuKolonnas)
        e.AddColumn(k, 6);
    for (const char* k : {"TEKOŠAIS_ATLIKUMS", "IEP_CENA_AR_PVN", "JĀPASŪTA", "PASŪTĪJUMA_SUMMA"})
        e.AddColumn(QString::fromUtf8(k), 6);
}

// Called from the footer's afterPrint, when m_rinda and the group's sums still hold the item just
// handled.
void TPrPrognozesana::EksportaRinda(TExcelExport& e) {
    e.SetValue(QStringLiteral("ARTIKULS"), m_kolonnas(ReportSQL, KolArtikuls).asString());
    e.SetValue(QStringLiteral("ZOVADE_NOSAUKUMS"), m_rinda.nosaukums);
    for (int i = 0; i < MaxAiles; ++i)
        e.SetSkaitlis(m_ailuKolonnas[i], m_ailuSummas[size_t(i)]->value());
    e.SetSkaitlis(QStringLiteral("TEKOŠAIS_ATLIKUMS"), m_rinda.atlikums);
    if (IepirkumaCenaSlepta(false))
        e.SetTukss(QStringLiteral("IEP_CENA_AR_PVN"));
    else
        e.SetSkaitlis(QStringLiteral("IEP_CENA_AR_PVN"), m_rinda.iepCena);
    e.SetSkaitlis(QStringLiteral("JĀPASŪTA"), m_rinda.japasuta);
    e.SetSkaitlis(QStringLiteral("PASŪTĪJUMA_SUMMA"), m_rinda.summa);
}
