/*
 * Prints and exports one line per goods item, comparing sales, central stock and the stock of
 * chosen departments. PirmsVaicajuma builds one SELECT per department and joins them into m_sql;
 * Parametri binds the values collected there. Once the query is open, Sagatavot loads sales,
 * deliveries, group names and purchase prices into hashes and records two facts per result row.
 * Vertiba then gives each row's share of a figure to the group sums, and the group footer prints
 * them. m_pirmaRinda and m_iepCenas are indexed by row number, so they hold only for the result
 * they were built from.
 */
#include "reports/special-statistics/PrSagadePlanosanaForm.h"

#include "common/helpers/Datumi.h"
#include "common/stock/Cenas.h"
#include "platform/db/Query.h"
#include "platform/ui/Busy.h"
#include "reports/ramis/AtlasesJosla.h"
#include "reports/ramis/PaNodalam.h"

namespace {

const double SpArt = 25, SpMerv = 12, SpNos = 70, SpSk = 20, SpDat = 22;

// Left edge of a figure column, after the three text columns: SpX(0) is 25 + 12 + 70 = 107 and
// SpX(2) is 147.
double SpX(int skaitlis) {
    return SpArt + SpMerv + SpNos + skaitlis * SpSk;
}

// Translates the names used in the selection conditions into columns of the per-department SELECT
// in PirmsVaicajuma.
db::ColumnList SpPrecuKolonnas() {
    db::ColumnList k;
    k.add(QStringLiteral("ISPRGRUPA"), QStringLiteral("N_KLPREC.ISPRGRUPA"))
        .add(QStringLiteral("ISPRECE"), QStringLiteral("ATL.ISPRECE"))
        .add(QStringLiteral("N_KLPREC.ISPAPILDGRUP1"))
        .add(QStringLiteral("N_KLPREC.ISPAPILDGRUP2"))
        .add(QStringLiteral("N_KLPREC.ISPAPILDGRUP3"));
    return k;
}

// Must stay in the order of the Skaitlis enum, because the constructor takes the name and the
// figure by the same index.
const char* const SpLauki[] = {"PardDaudzums", "PardSumma",     "Atlik1Daudz",
                               "Atlik1Summa",  "AtlikDaudzums", "AtlikSumma"};

} // namespace

TPrSagadePlanosana::TPrSagadePlanosana(db::Connection& db)
    : TPrAtskaite(db, QStringLiteral("PrSagadePlanosana"), QStringLiteral("SAGĀDE PLĀNOŠANA")) {
    QuickRep1.page.landscape = true;
    QuickRep1.previewZoom = rep::PreviewZoom::PageWidth;
    AtlasesJosla(QuickRep1, QRBand1,
                 {{"NodaluAtlase", "Nodaļa/Noliktava (-s):"},
                  {"PrecuGrupuAtlase", "Preču grupa(-s) :"},
                  {"PrecuAtlase", "Prece(-s):"},
                  {"Papild1GrupuAtlase", "1.Papildus grupa(-s) :"},
                  {"Papild2GrupuAtlase", "2.Papildus grupa(-s) :"},
                  {"Papild3GrupuAtlase", "3.Papildus grupa(-s) :"}},
                 nullptr);

    const QFont virsraksti = rep::defaultFont(7, true), teksts = rep::defaultFont(8);
    QRBand3->height = 10;
    QRBand3->frame.top = QRBand3->frame.bottom = true;
    // Returns the element so that a caller can set more on it. It captures locals by reference and
    // must not be kept beyond the constructor.
    const auto virsraksts = [&](const QString& vards, double x, double y, double w, const QString& t,
                                Qt::Alignment a = Qt::AlignLeft | Qt::AlignTop) {
        rep::Element* e = QRBand3->addLabel(vards, x, y, w, 4, t);
        e->font = virsraksti;
        e->align = a;
        return e;
    };
    virsraksts(QStringLiteral("ArtikulsTitle"), 0, 3, SpArt, QStringLiteral("Zovade artikuls"));
    virsraksts(QStringLiteral("MervTitle"), SpArt, 3, SpMerv, QStringLiteral("Mērv."));
    virsraksts(QStringLiteral("NosaukumsTitle"), SpArt + SpMerv, 3, SpNos,
               QStringLiteral("Zovade nosaukums"));
    // The middle caption is empty here because it carries the central department's name, which
    // PirmsVaicajuma fills in before each run.
    const QString bloki[3] = {QStringLiteral("Pārdots"), QString(),
                              QStringLiteral("Atlikums atlasītajās nodaļās")};
    const QString bvardi[3] = {QStringLiteral("shPardots"), QStringLiteral("shAtl1"),
                               QStringLiteral("shAtlikums")};
    // Each block covers two figure columns: for b = 1 the quantity stands at SpX(2) = 147 and the
    // sum at SpX(3) = 167.
    for (int b = 0; b < 3; ++b) {
        virsraksts(bvardi[b], SpX(2 * b), 0.5, 2 * SpSk, bloki[b], Qt::AlignHCenter | Qt::AlignTop);
        virsraksts(bvardi[b] + QStringLiteral("Daudz"), SpX(2 * b), 5, SpSk, QStringLiteral("Daudzums"),
                   Qt::AlignRight | Qt::AlignTop);
        virsraksts(bvardi[b] + QStringLiteral("Summa"), SpX(2 * b + 1), 5, SpSk,
                   QStringLiteral("Iep.c. bez PVN"), Qt::AlignRight | Qt::AlignTop);
    }
    // Skaitli, the last enum value, is the number of figures (6), so this column starts just right
    // of the last one, at 227 + 1.
    virsraksts(QStringLiteral("PiegadeTitle"), SpX(Skaitli) + 1, 1, SpDat,
               QStringLiteral("Pedējās piegādes datums"))
        ->stretch = true;

    // one line per goods item, its footer; the rows are its stock per department
    QRBand2->height = 0;
    // The group breaks when the item key changes, so all rows of an item must be adjacent; OrderBy
    // sees to that.
    QRGrupa = QuickRep1.addGroup(
        QStringLiteral("QRGrupa"),
        [this] { return QVariant(qlonglong(m_kolonnas(ReportSQL, KolIsPrece).value().toInt64())); }, 0, 5);
    QRGrupasBeigas = QRGrupa->footer();
    QRGrupasBeigas->name = QStringLiteral("QRGrupasBeigas");
    QRGrupasBeigas->addField(QStringLiteral("ARTIKULS"), 0, 0.5, SpArt, 4, QStringLiteral("ARTIKULS"))->font =
        teksts;
    QRGrupasBeigas
        ->addField(QStringLiteral("MERVIENIBA"), SpArt, 0.5, SpMerv, 4, QStringLiteral("MERVIENIBA"))
        ->font = teksts;
    QRGrupasBeigas->addField(QStringLiteral("PRECE"), SpArt + SpMerv, 0.5, SpNos, 4, QStringLiteral("PRECE"))
        ->font = teksts;
    QRBand4->height = 6;
    QRBand4->frame.top = true;
    QRBand4->addLabel(QStringLiteral("KopaTeksts"), 0, 1, SpArt + SpMerv + SpNos, 4, QStringLiteral("Kopā :"))
        ->font = virsraksti;
    for (int s = 0; s < Skaitli; ++s) {
        const QString lauks = QString::fromLatin1(SpLauki[s]);
        // s is captured by value, since the callback is called long after this loop has ended.
        const auto vertiba = [this, s] { return Vertiba(s); };
        // purchase-valued figures are not for a user who may see no purchase prices
        const bool iepirkuma = s == PardSumma || s == Atlik1Summa;
        // Replaces only the printed text; the sum behind it is still calculated, so the export
        // needs its own check in EksportaRinda.
        const auto slept = [this](QString& t) {
            if (IepirkumaCenaSlepta(false)) t = Slepts;
        };
        rep::Sum* g = QuickRep1.addSum(QStringLiteral("Gr") + lauks, vertiba, QRGrupa);
        // The detail band has no height, so the sum is told to count rows that are not printed.
        g->includeSuppressed = true;
        // Kept so that EksportaRinda can write the same group sums that the footer prints.
        m_grupasSummas[s] = g;
        rep::Element* e = QRGrupasBeigas->addSum(lauks, SpX(s), 0.5, SpSk, 4, g, QStringLiteral("#0.00"));
        e->align = Qt::AlignRight | Qt::AlignTop;
        e->font = teksts;
        if (iepirkuma) e->onPrint = slept;
        // Only the money figures get a grand total; quantities of different items may be in
        // different units.
        if (s == PardSumma || s == Atlik1Summa || s == AtlikSumma) {
            // Without a group argument the sum runs over the whole report, fed by the same
            // callback as the group sum.
            rep::Sum* k = QuickRep1.addSum(QStringLiteral("Kop") + lauks, vertiba);
            k->includeSuppressed = true;
            rep::Element* ke = QRBand4->addSum(QStringLiteral("Kop") + lauks, SpX(s), 1, SpSk, 4, k,
                                               QStringLiteral("#0.00"));
            ke->align = Qt::AlignRight | Qt::AlignTop;
            ke->font = virsraksti;
            if (iepirkuma) ke->onPrint = slept;
        }
    }
    // An item without a known delivery gives an invalid date and prints as an empty cell.
    rep::Element* piegade =
        QRGrupasBeigas->addExpression(QStringLiteral("PedPiegade"), SpX(Skaitli) + 1, 0.5, SpDat, 4, [this] {
            const QDate d = PedejaPiegade();
            return d.isValid() ? QVariant(d.toString(QStringLiteral("dd.MM.yyyy"))) : QVariant(QString());
        });
    piegade->font = teksts;
    EksportaRindasJosla(QRGrupasBeigas);
}

void TPrSagadePlanosana::UzstaditNosacijumu(const QString& loceklis, const db::Condition& c) {
    if (loceklis == QLatin1String("NodaluIsnWhere"))
        NodaluIsnWhere = c;
    else
        TPrAtskaite::UzstaditNosacijumu(loceklis, c);
}

// Returns false for a name it does not know. A CentralaNodala value that is not a number becomes
// 0, which PirmsVaicajuma takes as no central department to name.
bool TPrSagadePlanosana::Opcija(const QString& n, const QVariant& v) {
    if (n == QLatin1String("CentralaNodala"))
        CentralaNodala = v.toInt();
    else if (n == QLatin1String("TikaiNeaktivas"))
        TikaiNeaktivas = v.toBool();
    else
        return false;
    return true;
}

// Runs before the query is opened: m_sql, m_parametri and the caption all depend on options and
// conditions set after construction.
void TPrSagadePlanosana::PirmsVaicajuma() {
    m_kolonnas.Notirit();
    db::Condition preces;
    for (const db::Condition* c :
         {&PrecuGrupuWhere, &PrecuWhere, &Papild1GrupuWhere, &Papild2GrupuWhere, &Papild3GrupuWhere})
        preces.add(*c);
    const QString precuAtlase = preces.andSql(SpPrecuKolonnas()) +
                                (TikaiNeaktivas ? QStringLiteral(" AND N_KLPREC.NEAKTIVA = 'T'") : QString());
    // These values belong to the text in precuAtlase. Every SELECT repeats that text with the same
    // parameter names, so one set of values serves them all.
    m_parametri = preces.params();
    // the central department first, then each chosen one: a department in both gives rows under both
    std::vector<std::pair<int, int>> nodalas{{CentralaNodala, 1}};
    for (const auto& [isn, nosaukums] : AtlasitasNodalas(Savienojums(), NodaluIsnWhere))
        nodalas.emplace_back(isn, 2);
    QStringList dalas;
    int n = 0;
    // Each department gets its own parameter. With 7 as the central and 3 and 7 as the chosen
    // ones, NOD1 = 7 has flag 1, NOD2 = 3 and NOD3 = 7 have flag 2.
    for (const auto& [isn, flag] : nodalas) {
        const QString p = QStringLiteral("NOD%1").arg(++n);
        m_parametri.set(p, isn);
        // OrderBy refers to these columns by position and m_kolonnas by name, so adding or moving
        // one affects both. WHERE 1 = 1 lets the item filter be appended with its leading AND even
        // when nothing else is filtered.
        dalas << QStringLiteral(
                     "SELECT ATL.ISPRECE, CAST(:%1 AS INTEGER) ISNODALA, SUM(ATL.DAUDZUMS) DAUDZUMS, "
                     "SUM(ATL.DAUDZUMS*N_KLPREC.PARDCENA1) PARD_SUMMA, N_KLPREC.GNOS PRECE, "
                     "N_KLPREC.ARTIKULS, N_PRGRUP.GNOS GRUPA, N_KLPREC.MERVIENIBA, N_KLPREC.PARDCENA1, "
                     "N_KLPREC.ISPAPILDGRUP1, N_KLPREC.ISPAPILDGRUP2, N_KLPREC.ISPAPILDGRUP3, %2 FLAG "
                     "FROM ATLSARNODALA(:%1, :DATLIDZ) ATL JOIN N_KLPREC ON N_KLPREC.ISN = ATL.ISPRECE "
                     "JOIN N_PRGRUP ON N_PRGRUP.ISN = N_KLPREC.ISPRGRUPA WHERE 1 = 1")
                         .arg(p)
                         .arg(flag) +
                     precuAtlase +
                     QStringLiteral(" GROUP BY ATL.ISPRECE, N_KLPREC.GNOS, N_KLPREC.ARTIKULS, N_PRGRUP.GNOS, "
                                    "N_KLPREC.MERVIENIBA, N_KLPREC.PARDCENA1, N_KLPREC.ISPAPILDGRUP1, "
                                    "N_KLPREC.ISPAPILDGRUP2, N_KLPREC.ISPAPILDGRUP3");
    }
    // UNION drops identical rows, but rows of different departments differ in ISNODALA, and the
    // central department's differ in FLAG from the same department when chosen, so those all
    // survive.
    m_sql = dalas.join(QStringLiteral(" UNION "));
    const bool centralaIr = CentralaNodala != 0;
    QString nosaukums;
    if (centralaIr) {
        db::Query q(Savienojums(), QStringLiteral("SELECT GNOS FROM N_DEPART WHERE ISN = :ISN"));
        q.setParam(u"ISN", CentralaNodala);
        q.open();
        if (!q.eof()) nosaukums = q.field(0).asString();
    }
    // Set on every run, so no earlier department's name is left; with no department found only the
    // prefix remains.
    QuickRep1.element(QStringLiteral("shAtl1"))->caption = QStringLiteral("Atl. ") + nosaukums;
}

// The numbers are positions in the SELECT list: 5 is PRECE, 1 ISPRECE, 13 FLAG and 2 ISNODALA.
QString TPrSagadePlanosana::OrderBy(int) const {
    // by name; one goods item's rows together (two of one name stay apart), central first
    return QStringLiteral(" ORDER BY 5, 1, 13, 2");
}

// The main query uses only the end of the period, as it reads stock at that date; the start date
// is bound in Sagatavot for the sales read.
void TPrSagadePlanosana::Parametri() {
    ReportSQL.setParam(QStringLiteral("DATLIDZ"), QDateTime(DatumsLidz, QTime(0, 0)));
    for (const auto& [nosaukums, vertiba] : m_parametri.items())
        ReportSQL.setParam(nosaukums, vertiba);
}

// Everything is cleared before the check for an open query. With m_pirmaRinda empty, Vertiba then
// returns 0 for any row.
void TPrSagadePlanosana::Sagatavot() {
    m_pardots.clear();
    m_piegades.clear();
    m_pirmaRinda.clear();
    m_iepCenas.clear();
    for (QHash<qint64, QString>& g : m_papGrupas)
        g.clear();
    if (!ReportSQL.active()) return;
    db::ColumnList nodala;
    nodala.add(QStringLiteral("ISNODALA"), QStringLiteral("O_PAVOUT.ISNODALA"));
    // each goods item's sales and last delivery into the chosen departments, one grouped read each
    db::Query p(
        Savienojums(),
        QStringLiteral("SELECT O_PRCOUT.ISPRECE, SUM(O_PRCOUT.DAUDZUMS), "
                       "SUM(O_PRCOUT.IEP_CENA*O_PRCOUT.DAUDZUMS) FROM O_PAVOUT JOIN O_PRCOUT ON "
                       "O_PRCOUT.ISPAVOUT = O_PAVOUT.ISN WHERE O_PAVOUT.DATUMS BETWEEN :DATNO AND :DATLIDZ") +
            NodaluWhere.andSql(nodala) + QStringLiteral(" GROUP BY O_PRCOUT.ISPRECE"),
        &Lasisana());
    // The condition's text is already in the SQL, so its values must be bound as well before the
    // query is opened.
    NodaluWhere.bind(p);
    p.setParam(u"DATNO", QDateTime(DatumsNo, QTime(0, 0)));
    p.setParam(u"DATLIDZ", QDateTime(DatumsLidz, QTime(0, 0)));
    for (p.open(); !p.eof(); p.next())
        m_pardots.insert(p.field(0).asInt64(), {p.field(1).asDouble(), p.field(2).asDouble()});
    db::ColumnList sanemts;
    sanemts.add(QStringLiteral("ISNODALA"), QStringLiteral("O_PAVADZ.ISNODALA"));
    // There is no lower date limit, so the last delivery may be older than the period itself.
    db::Query s(
        Savienojums(),
        QStringLiteral("SELECT O_PRECE.ISPRECE, MAX(O_PAVADZ.DAT_SANEM) FROM O_PAVADZ JOIN O_PRECE ON "
                       "O_PRECE.ISPAVADZ = O_PAVADZ.ISN WHERE O_PAVADZ.DAT_SANEM <= :DATLIDZ") +
            NodaluWhere.andSql(sanemts) + QStringLiteral(" GROUP BY O_PRECE.ISPRECE"),
        &Lasisana());
    NodaluWhere.bind(s);
    s.setParam(u"DATLIDZ", QDateTime(DatumsLidz, QTime(0, 0)));
    for (s.open(); !s.eof(); s.next())
        m_piegades.insert(s.field(0).asInt64(), s.field(1).asDate());
    // The tables are numbered from 1 and the array from 0, hence g + 1.
    for (int g = 0; g < 3; ++g) {
        db::Query q(Savienojums(), QStringLiteral("SELECT ISN, GNOS FROM N_PAPILDGRUP%1").arg(g + 1),
                    &Lasisana());
        for (q.open(); !q.eof(); q.next())
            m_papGrupas[g].insert(q.field(0).asInt64(), q.field(1).asString());
    }
    // the central stock's value: each goods item's last purchase price in the central department, read
    // for all goods at once rather than a statement per goods item
    const QHash<int, double> centralasCenas =
        PedejasIepirkumaCenas(Savienojums(), CentralaNodala, QStringLiteral("CENA"), QStringLiteral("CENA"),
                              DatumsLidz, &Lasisana());
    ui::IProgress& gaita = QuickRep1.progress();
    // Start value that differs from the first item's key, so that the first row counts as a first
    // row; keys are taken never to be -1.
    qint64 iepriekseja = -1;
    // Every row adds exactly one entry to both vectors, even when its price is 0, which keeps them
    // in step with ReportSQL.row(). Rows of items 5, 5 and 8 give first-row marks 1, 0 and 1.
    for (ReportSQL.first(); !ReportSQL.eof(); ReportSQL.next()) {
        const qint64 k = m_kolonnas(ReportSQL, KolIsPrece).value().toInt64();
        m_pirmaRinda.push_back(k != iepriekseja);
        iepriekseja = k;
        double cena = 0;
        if (m_kolonnas(ReportSQL, KolFlag).value().toInt() == 1) {
            // An item with no known purchase price gets 0, so its central stock shows a quantity
            // but no value.
            cena = centralasCenas.value(int(k));
            gaita.tick();
        }
        m_iepCenas.push_back(cena);
    }
    // Back to the first row, as the report reads the cursor from here.
    ReportSQL.first();
}

// Gives one row's contribution to one figure; the sums add these up per item and for the whole
// report. A row outside the prepared range counts as 0, which also guards the vector accesses
// below.
double TPrSagadePlanosana::Vertiba(int skaitlis) {
    const int r = ReportSQL.row();
    if (r < 0 || size_t(r) >= m_pirmaRinda.size()) return 0;
    const int flag = m_kolonnas(ReportSQL, KolFlag).value().toInt();
    const double daudzums = m_kolonnas(ReportSQL, KolDaudzums).asDouble();
    switch (skaitlis) {
    case PardDaudzums:
    case PardSumma: {
        // the item's sales once, on its first row
        if (!m_pirmaRinda[size_t(r)]) return 0;
        // Sales are known per item, not per department. An item with 10 sold and three stock rows
        // gives 10, 0 and 0; without the first-row check the line would show 30.
        const Pardots p = m_pardots.value(m_kolonnas(ReportSQL, KolIsPrece).value().toInt64());
        return skaitlis == PardDaudzums ? p.daudzums : p.summa;
    }
    case Atlik1Daudz:
        return flag == 1 ? daudzums : 0;
    // Central stock of 4 at a last purchase price of 2.50 gives 10. Rows with flag 2 add nothing
    // here and go to the two figures below.
    case Atlik1Summa:
        return flag == 1 ? daudzums * m_iepCenas[size_t(r)] : 0;
    case AtlikDaudzums:
        return flag == 2 ? daudzums : 0;
    case AtlikSumma:
        return flag == 2 ? m_kolonnas(ReportSQL, KolPardSumma).asDouble() : 0;
    default:
        return 0;
    }
}

// An item missing from the hash gives a default QDate, which is invalid; both callers test for
// that.
QDate TPrSagadePlanosana::PedejaPiegade() {
    return m_piegades.value(m_kolonnas(ReportSQL, KolIsPrece).value().toInt64());
}

// The names must match those used in EksportaRinda. Columns of type 1 are filled there with
// SetValue, those of types 3 and 6 with SetSkaitlis or left empty.
void TPrSagadePlanosana::EksportaKolonnas(TExcelExport& e) {
    const std::pair<const char*, int> kolonnas[] = {
        {"PRECE", 1},      {"ARTIKULS", 1},   {"GRUPA", 1},      {"ISPRECE", 3},
        {"MERVIENIBA", 1}, {"PARDCENA1", 6},  {"PARDDAUDZ", 6},  {"PARDSUMMA", 6},
        {"ATLIK1DAUD", 6}, {"ATLIK1SUMM", 6}, {"ATLIKDAUDZ", 6}, {"ATLIKSUMMA", 6},
        {"PAPGRUPA1", 1},  {"PAPGRUPA2", 1},  {"PAPGRUPA3", 1},  {"PEDPIEGAD", 1}};
    for (const auto& [n, v] : kolonnas)
        e.AddColumn(QString::fromLatin1(n), v);
}

// Text comes from the current row, which is the same for all rows of an item, while the figures
// come from the finished group sums.
void TPrSagadePlanosana::EksportaRinda(TExcelExport& e) {
    e.SetValue(QStringLiteral("PRECE"), m_kolonnas(ReportSQL, KolPrece).asString());
    e.SetValue(QStringLiteral("ARTIKULS"), m_kolonnas(ReportSQL, KolArtikuls).asString());
    e.SetValue(QStringLiteral("GRUPA"), m_kolonnas(ReportSQL, KolGrupa).asString());
    e.SetSkaitlis(QStringLiteral("ISPRECE"), double(m_kolonnas(ReportSQL, KolIsPrece).value().toInt64()));
    e.SetValue(QStringLiteral("MERVIENIBA"), m_kolonnas(ReportSQL, KolMervieniba).asString());
    e.SetSkaitlis(QStringLiteral("PARDCENA1"), m_kolonnas(ReportSQL, KolPardCena1).asDouble());
    const char* const kolonnas[Skaitli] = {"PARDDAUDZ",  "PARDSUMMA",  "ATLIK1DAUD",
                                           "ATLIK1SUMM", "ATLIKDAUDZ", "ATLIKSUMMA"};
    const bool slept = IepirkumaCenaSlepta(false);
    for (int s = 0; s < Skaitli; ++s) {
        const QString k = QString::fromLatin1(kolonnas[s]);
        // The two figures at purchase cost are left blank for the same users who see the
        // placeholder in print.
        if (slept && (s == PardSumma || s == Atlik1Summa))
            e.SetTukss(k);
        else
            e.SetSkaitlis(k, m_grupasSummas[s]->value());
    }
    // Keys are looked up in the hash of their own additional group; an unknown key gives an empty
    // text.
    const int pap[3] = {KolPap1, KolPap2, KolPap3};
    for (int g = 0; g < 3; ++g)
        e.SetValue(QStringLiteral("PAPGRUPA%1").arg(g + 1),
                   m_papGrupas[g].value(m_kolonnas(ReportSQL, pap[g]).value().toInt64()));
    const QDate d = PedejaPiegade();
    e.SetValue(QStringLiteral("PEDPIEGAD"),
               d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")) : QString());
}
