/*
 * Prints a cross table of clients by goods, cut into blocks of eleven goods columns. The base
 * query lists the goods; Sagatavot cuts that list into m_bloki, adds one row per block to
 * m_blokuRindas and loads m_klienti once. While printing, the detail band of each block calls
 * SagatavotBloku, which sets the headings, queries the cells and refills m_klientuRindas for the
 * sub-detail to print. Cells are thus read during printing, so the period, PecTermina and the
 * department selection must stay unchanged from the run until the last block is out.
 */
#include "reports/payment-reports/PrPasutPaKlientiemDaudzForm.h"

#include "common/data/Valodas.h"
#include "platform/db/Query.h"
#include "reports/ramis/AtlasesJosla.h"
#include "reports/payment-reports/PasutijumuAtskaite.h"

namespace {

// The layout's units are the designed pixels: the client column 166, each goods column 80.
constexpr double KlientaPlatums = rep::pxToMm(166), PrecesPlatums = rep::pxToMm(80);
// Limit in characters for the client text, code included.
constexpr int KlientaGarums = 50;

// Columns count from 1: in designed pixels column 1 starts at 166 and column 11 at 166 + 10 * 80 =
// 966.
double PrecesX(int n) {
    return KlientaPlatums + (n - 1) * PrecesPlatums;
}

} // namespace

TPrPasutPaKlientiemDaudz::TPrPasutPaKlientiemDaudz(db::Connection& db)
    : TPrAtskaite(db, QStringLiteral("PrPasutPaKlientiemDaudz"), QStringLiteral("Pasūtījuma atskaite")) {
    QuickRep1.title = QStringLiteral("Pasūtījuma atskaite");
    QuickRep1.page.landscape = true;
    QuickRep1.printIfEmpty = true;
    LapasPlatums(QuickRep1, 277);
    // The detail runs over the blocks, not over the rows of ReportSQL. The report keeps pointers
    // to this member and to m_klientuRindas, so both have to live as long as it does.
    QuickRep1.rows = &m_blokuRindas;
    AtlasesJosla(QuickRep1, QRBand1,
                 {{"NodaluAtlase", "Nodaļa/Noliktava (-s):"},
                  {"PrecuGrupuAtlase", "Preču grupa(-s) :"},
                  {"KlientuAtlase", "Klients(-i) :"},
                  {"Papild1GrupuAtlase", "1.Papildus grupa(-s):"},
                  {"Papild2GrupuAtlase", "2.Papildus grupa(-s):"},
                  {"Papild3GrupuAtlase", "3.Papildus grupa(-s):"},
                  {"PrecuAtlase", "Prece(-s):"},
                  {"KlientuGrupuAtlase", "Klientu grupa(-s) :"}},
                 nullptr);
    QRBand3->height = 0;
    QRBand4->height = 0;

    // a block: its goods are set before its client lines print
    QRBand2->name = QStringLiteral("DetailBand1");
    QRBand2->height = 0;
    // The band has no height of its own and serves as the hook that prepares a block. Filling the
    // client rows any later would print the sub-detail with those of the block before.
    QRBand2->beforePrint = [this] {
        SagatavotBloku(m_blokuRindas.value(QStringLiteral("BLOKS")).toInt());
        return true;
    };

    // SagatavotBloku appends its values by position, so this order, the client and then Prece1 to
    // Prece11, has to match the rows built there.
    QStringList lauki = {QStringLiteral("ShKlients")};
    for (int n = 1; n <= BlokaPreces; ++n)
        lauki << QStringLiteral("Prece%1").arg(n);
    m_klientuRindas.setFields(lauki);

    const QFont virsraksti = rep::defaultFont(6.5, true), teksts = rep::defaultFont(7);
    rep::SubDetail* sub = QuickRep1.addSubDetail(QStringLiteral("QRSubDetail1"), &m_klientuRindas, 4.5);
    rep::Band* galva = sub->header();
    galva->name = QStringLiteral("QRGroup1");
    galva->height = 13;
    galva->repeatOnNewPage = true;
    galva->frame.top = galva->frame.bottom = true;
    galva
        ->addLabel(QStringLiteral("QRLabel10"), 0, 1, KlientaPlatums - 1, 4,
                   QStringLiteral("Klienta nosaukums"))
        ->font = virsraksti;
    rep::Element* precuNos =
        galva->addLabel(QStringLiteral("QRLabel11"), KlientaPlatums, 0.5, BlokaPreces * PrecesPlatums, 3.5,
                        QStringLiteral("Preču nosaukums"));
    precuNos->font = virsraksti;
    precuNos->align = Qt::AlignHCenter | Qt::AlignTop;
    rep::Band* josla = sub->band();
    josla->frame.bottom = true;
    josla->frame.penMm = 0.1;
    josla->addField(QStringLiteral("ShKlients"), 0, 0.3, KlientaPlatums - 1, 4, QStringLiteral("ShKlients"))
        ->font = teksts;
    rep::Band* kaja = sub->footer();
    kaja->name = QStringLiteral("GroupFooterBand1");
    kaja->height = 6;
    kaja->addLabel(QStringLiteral("QRLabel12"), 0, 1, KlientaPlatums - 1, 4, QStringLiteral("Kopā: "))->font =
        virsraksti;
    for (int n = 1; n <= BlokaPreces; ++n) {
        const double x = PrecesX(n);
        rep::Element* v = galva->addLabel(QStringLiteral("PrcNos%1").arg(n), x + 0.3, 4.5,
                                          PrecesPlatums - 0.6, 8, QStringLiteral("-"));
        v->font = virsraksti;
        v->stretch = true;
        v->align = Qt::AlignHCenter | Qt::AlignTop;
        const QString lauks = QStringLiteral("Prece%1").arg(n);
        rep::Element* s = josla->addField(lauks, x, 0.3, PrecesPlatums - 0.6, 4, lauks);
        s->font = teksts;
        s->align = Qt::AlignRight | Qt::AlignTop;
        // The sum adds up column n over the client lines. The pointer is kept because a total
        // covers one block and SagatavotBloku has to reset it.
        rep::Sum* summa = QuickRep1.addSum(QStringLiteral("Kopa%1").arg(n), lauks);
        summa->over = josla;
        m_summas.push_back(summa);
        rep::Element* k =
            kaja->addSum(QStringLiteral("PRSumma%1").arg(n), x, 1, PrecesPlatums - 0.6, 4, summa);
        k->font = virsraksti;
        k->align = Qt::AlignRight | Qt::AlignTop;
    }
}

// Returns false for any other name and leaves the setting as it was. PecTermina selects the date
// column in the goods, client and cell statements as well as the wording of the title, so it has
// to be set before the run.
bool TPrPasutPaKlientiemDaudz::Opcija(const QString& n, const QVariant& v) {
    if (n != QLatin1String("PecTermina")) return false;
    PecTermina = v.toBool();
    return true;
}

db::ColumnList TPrPasutPaKlientiemDaudz::Kolonnas() const {
    db::ColumnList k = PasutijumuKolonnas();
    // Adds the three extra goods groups to the common order columns, for the Papild1 to Papild3
    // conditions in Nosacijumi().
    for (int i = 1; i <= 3; ++i)
        k.add(QStringLiteral("N_KLPREC.ISPAPILDGRUP%1").arg(i),
              QStringLiteral("N_KLPREC.ISPAPILDGRUP%1").arg(i));
    return k;
}

// Decides which goods and clients are listed. KlientuVaicajums writes its SQL from this list and
// Sagatavot binds from it, so a condition added here reaches both.
std::vector<const db::Condition*> TPrPasutPaKlientiemDaudz::Nosacijumi() const {
    return {&NodaluWhere,  &PrecuGrupuWhere,   &PrecuWhere,        &KlientuWhere,
            &KlGrupuWhere, &Papild1GrupuWhere, &Papild2GrupuWhere, &Papild3GrupuWhere};
}

void TPrPasutPaKlientiemDaudz::PirmsVaicajuma() {
    QuickRep1.title =
        TranslateLine(QStringLiteral("TPrPasutPaKlientiemDaudz"), QStringLiteral("QuickRepBeforePrintH1"),
                      QStringLiteral("Pasūtījumi klientu un preču griezumā daudzuma izteiskmē")) +
        QLatin1Char(' ') + DatumsNo.toString(QStringLiteral("dd.MM.yyyy")) + QLatin1Char('-') +
        DatumsLidz.toString(QStringLiteral("dd.MM.yyyy")) + QLatin1Char(' ') +
        (PecTermina
             ? TranslateLine(QStringLiteral("TPrPasutPaKlientiemDaudz"),
                             QStringLiteral("QuickRepBeforePrintH2"), QStringLiteral("(pasūtījuma termiņš)"))
             : TranslateLine(QStringLiteral("TPrPasutPaKlientiemDaudz"),
                             QStringLiteral("QuickRepBeforePrintH3"),
                             QStringLiteral("(pasūtījuma datums)"))) +
        QLatin1Char(' ');
}

// The order lines of the period, the documents driving the join through the index of the chosen date.
QString TPrPasutPaKlientiemDaudz::Avots() const {
    const QString datums =
        PecTermina ? QStringLiteral("O_PASPAV.DAT_PIEGADE") : QStringLiteral("O_PASPAV.DATUMS");
    // arg() replaces both %1 marks with the one column name. The "+ 0" keeps O_PASPAV.ISN off its
    // index, which leaves the date to lead the join.
    return QStringLiteral(
               " FROM O_PASPAV JOIN O_PASPRC ON O_PASPRC.ISPASPAV = O_PASPAV.ISN + 0 JOIN N_KLIENT ON "
               "O_PASPAV.ISKLIENT = N_KLIENT.ISN JOIN N_KLPREC ON O_PASPRC.ISPRECE = N_KLPREC.ISN "
               "WHERE %1 >= :DATNO AND %1 < :DATBEIGAS")
        .arg(datums);
}

QString TPrPasutPaKlientiemDaudz::BazesSql() const {
    return QStringLiteral("SELECT N_KLPREC.ISN, N_KLPREC.GNOS, N_KLPREC.ARTIKULS") + Avots();
}

// The join gives one row per order line; the grouping reduces them to one per goods item, as
// otherwise an item would take several columns. ISN at the end keeps items of the same name in a
// fixed order, and so in the same block from run to run.
QString TPrPasutPaKlientiemDaudz::OrderBy(int) const {
    return QStringLiteral(" GROUP BY N_KLPREC.ISN, N_KLPREC.GNOS, N_KLPREC.ARTIKULS ORDER BY N_KLPREC.GNOS, "
                          "N_KLPREC.ISN");
}

// Whole days: an order dated (or due) with a time of day on the last day is in the period.
void TPrPasutPaKlientiemDaudz::Parametri() {
    // The same bounds as in Periods, which serves the client and cell queries. They have to stay
    // alike, or the goods listed and the quantities shown would cover different periods.
    ReportSQL.setParam(QStringLiteral("DATNO"), QDateTime(DatumsNo, QTime(0, 0)));
    ReportSQL.setParam(QStringLiteral("DATBEIGAS"), QDateTime(DatumsLidz.addDays(1), QTime(0, 0)));
}

void TPrPasutPaKlientiemDaudz::Periods(db::Query& q) const {
    q.setParam(u"DATNO", QDateTime(DatumsNo, QTime(0, 0)));
    q.setParam(u"DATBEIGAS", QDateTime(DatumsLidz.addDays(1), QTime(0, 0)));
}

// Built on the same source and conditions as the goods list, so a client appears when at least one
// order line passes the whole selection. Grouping by ISN keeps two clients of the same name apart.
QString TPrPasutPaKlientiemDaudz::KlientuVaicajums() const {
    db::Condition atlase;
    for (const db::Condition* c : Nosacijumi())
        atlase.add(*c);
    return QStringLiteral("SELECT N_KLIENT.ISN, N_KLIENT.GNOS, N_KLIENT.IDKODS") + Avots() +
           atlase.andSql(Kolonnas()) +
           QStringLiteral(" GROUP BY N_KLIENT.GNOS, N_KLIENT.ISN, N_KLIENT.IDKODS ORDER BY N_KLIENT.GNOS, "
                          "N_KLIENT.ISN");
}

// A block's cells: its goods in the chosen departments.
db::Condition TPrPasutPaKlientiemDaudz::SunuAtlase(const std::vector<qint64>& preces) const {
    std::vector<db::Value> k;
    for (qint64 p : preces)
        k.emplace_back(p);
    // Works on a local copy, so the goods of one block do not pile up in the report's own
    // department selection.
    db::Condition atlase = NodaluWhere;
    atlase.add(QStringLiteral("ISPRECE"), db::Op::In, k);
    return atlase;
}

// One statement for the whole block: every client's quantity of each of its goods, found through the
// goods' lines (the date is kept off its index: a block's eleven goods have few lines, a period many, and
// a run reads one block after another).
QString TPrPasutPaKlientiemDaudz::SunuVaicajums(const std::vector<qint64>& preces) const {
    const QString datums =
        PecTermina ? QStringLiteral("O_PASPAV.DAT_PIEGADE + 0") : QStringLiteral("O_PASPAV.DATUMS + 0");
    // The grouping gives one row per pair of client and goods item, so SagatavotBloku can insert
    // the rows into its hash without one overwriting another.
    return QStringLiteral(
               "SELECT O_PASPAV.ISKLIENT, O_PASPRC.ISPRECE, SUM(O_PASPRC.DAUDZUMS) FROM O_PASPRC JOIN "
               "O_PASPAV ON O_PASPAV.ISN = O_PASPRC.ISPASPAV WHERE %1 >= :DATNO AND %1 < :DATBEIGAS")
               .arg(datums) +
           SunuAtlase(preces).andSql(Kolonnas()) + QStringLiteral(" GROUP BY 1, 2 ORDER BY 1, 2");
}

// The goods in blocks of eleven in the order of the list, and the one client list of every block.
void TPrPasutPaKlientiemDaudz::Sagatavot() {
    // Emptied before the check below, so a run without an open query leaves no blocks or clients
    // of an earlier one.
    m_bloki.clear();
    m_klienti.clear();
    m_blokuRindas.clear();
    m_klientuRindas.clear();
    if (!ReportSQL.active()) return;
    for (ReportSQL.first(); !ReportSQL.eof(); ReportSQL.next()) {
        // A block is opened just before an item goes in, so none is ever empty: 25 goods make
        // blocks of 11, 11 and 3.
        if (m_bloki.empty() || int(m_bloki.back().size()) == BlokaPreces) m_bloki.emplace_back();
        // The column the item will take, read before push_back changes the size;
        // KolonnasVirsraksts treats column 11 differently.
        const int n = int(m_bloki.back().size()) + 1;
        m_bloki.back().push_back(
            {ReportSQL.field(QStringLiteral("ISN")).asInt64(),
             KolonnasVirsraksts(n, ReportSQL.field(QStringLiteral("ARTIKULS")).asString(),
                                ReportSQL.field(QStringLiteral("GNOS")).asString())});
    }
    for (size_t b = 0; b < m_bloki.size(); ++b)
        m_blokuRindas.append({int(b)});
    if (m_bloki.empty()) return;

    db::Query klienti(Savienojums(), KlientuVaicajums(), &Lasisana());
    db::Condition atlase;
    for (const db::Condition* c : Nosacijumi())
        atlase.add(*c);
    // Binds the conditions that KlientuVaicajums wrote into the text; both have to come from
    // Nosacijumi() for the parameters to match.
    atlase.bind(klienti);
    Periods(klienti);
    for (klienti.open(); !klienti.eof(); klienti.next())
        m_klienti.push_back({klienti.field(0).asInt64(),
                             KlientaTeksts(klienti.field(2).asString(), klienti.field(1).asString())});
}

// The block's headings and client lines; its totals start from zero. A column without goods shows "-",
// 0 in every line and no total.
void TPrPasutPaKlientiemDaudz::SagatavotBloku(int bloks) {
    // The sums run on from line to line, so without the reset a block's totals would include those
    // of the blocks before it.
    for (rep::Sum* s : m_summas)
        s->reset();
    m_klientuRindas.clear();
    if (bloks < 0 || bloks >= int(m_bloki.size())) return;
    const std::vector<Prece>& preces = m_bloki[size_t(bloks)];
    std::vector<qint64> atslegas;
    // Keys are collected in column order, so atslegas[n - 1] belongs to column n. In a block of 3
    // goods, columns 4 to 11 get "-" and their totals are switched off.
    for (int n = 1; n <= BlokaPreces; ++n) {
        const bool ir = n <= int(preces.size());
        QuickRep1.element(QStringLiteral("PrcNos%1").arg(n))->caption =
            ir ? preces[size_t(n - 1)].virsraksts : QStringLiteral("-");
        QuickRep1.element(QStringLiteral("PRSumma%1").arg(n))->enabled = ir;
        if (ir) atslegas.push_back(preces[size_t(n - 1)].isn);
    }

    QHash<QPair<qint64, qint64>, double> sunas;
    db::Query q(Savienojums(), SunuVaicajums(atslegas), &Lasisana());
    // The statement and its parameters are both made from atslegas; a different list here would
    // not fit the placeholders in the text.
    SunuAtlase(atslegas).bind(q);
    Periods(q);
    for (q.open(); !q.eof(); q.next())
        sunas.insert({q.field(0).asInt64(), q.field(1).asInt64()}, q.field(2).asDouble());

    for (const Klients& k : m_klienti) {
        QVariantList r = {k.teksts};
        // Pairs missing from the hash read as 0.0, so a client who ordered nothing in this block
        // still gets a full line. The row always holds the text and eleven numbers, as the field
        // list requires.
        for (int n = 1; n <= BlokaPreces; ++n)
            r << (n <= int(atslegas.size()) ? sunas.value({k.isn, atslegas[size_t(n - 1)]}) : 0.0);
        m_klientuRindas.append(r);
    }
}

// The article and the name; the eleventh column, as designed, the name alone.
QString TPrPasutPaKlientiemDaudz::KolonnasVirsraksts(int n, const QString& artikuls,
                                                     const QString& nosaukums) {
    if (n == BlokaPreces || artikuls.isEmpty()) return nosaukums;
    return artikuls + QLatin1Char(' ') + nosaukums;
}

// Cut after joining, so a long name loses its end and the code stays: a code of 6 characters and
// the space leave 43 for the name.
QString TPrPasutPaKlientiemDaudz::KlientaTeksts(const QString& kods, const QString& nosaukums) {
    return (kods.isEmpty() ? nosaukums : kods + QLatin1Char(' ') + nosaukums).left(KlientaGarums);
}

// Copies the keys without the headings, in print order; the result is empty before a run and after
// one that found no goods.
std::vector<std::vector<qint64>> TPrPasutPaKlientiemDaudz::Bloki() const {
    std::vector<std::vector<qint64>> r;
    for (const auto& b : m_bloki) {
        r.emplace_back();
        for (const Prece& p : b)
            r.back().push_back(p.isn);
    }
    return r;
}
