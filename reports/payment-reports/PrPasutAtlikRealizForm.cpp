/*
 * Combines one stock query with four side quantities that are read separately and matched by goods
 * key. Sagatavot() runs the side statements and fills one hash for each; while rows print or
 * export, Vertiba() only looks up the current row's goods in them. The stock is chosen by
 * IzveletaNodala but the side quantities by NodaluWhere, so the caller has to set both to the same
 * department for a row's figures to belong together.
 */
#include "reports/payment-reports/PrPasutAtlikRealizForm.h"

#include "platform/db/Query.h"
#include "reports/ramis/AtlasesJosla.h"

namespace {

// The side quantities by goods item: the statement (ending where the department condition follows) and
// the column the department condition reads. The documents drive the join (their date index), their
// lines follow by the document's key.
struct SanuDaudzums {
    const char *sql, *nodala, *prece;
    bool periods;
};
// The order must follow the enum Daudzums, because the position here becomes the index in
// m_daudzumi that Vertiba() uses. Each statement ends after a condition, so the department
// condition can follow with AND, and returns the goods key first and the sum second, as
// Sagatavot() reads them. The first two have no date parameters and therefore carry false.
const SanuDaudzums SanuDaudzumi[4] = {
    {"SELECT O_PASPRC.ISPRECE, SUM(COALESCE(O_PASPRC.APSTIPRIN_DAUDZ, 0) - COALESCE(O_PASPRC.ATKR_DAUDZ, 0)) "
     "FROM O_PASPAV JOIN O_PASPRC ON O_PASPRC.ISPASPAV = O_PASPAV.ISN + 0 WHERE O_PASPAV.PIEGADPIRCEJS = 2",
     "O_PASPAV.ISNODALA", "O_PASPRC.ISPRECE", false},
    {"SELECT O_PASPRC.ISPRECE, SUM(COALESCE(O_PASPRC.DAUDZUMS, 0) - COALESCE(O_PASPRC.APSTIPRIN_DAUDZ, 0)) "
     "FROM O_PASPAV JOIN O_PASPRC ON O_PASPRC.ISPASPAV = O_PASPAV.ISN + 0 WHERE O_PASPAV.PIEGADPIRCEJS = 2",
     "O_PASPAV.ISNODALA", "O_PASPRC.ISPRECE", false},
    {"SELECT O_PRCOUT.ISPRECE, SUM(O_PRCOUT.DAUDZUMS) FROM O_PAVOUT JOIN O_PRCOUT ON O_PRCOUT.ISPAVOUT = "
     "O_PAVOUT.ISN + 0 WHERE O_PAVOUT.DATUMS >= :DATNO AND O_PAVOUT.DATUMS < :DATBEIGAS",
     "O_PAVOUT.ISNODALA", "O_PRCOUT.ISPRECE", true},
    {"SELECT O_PRECE.ISPRECE, SUM(O_PRECE.DAUDZUMS) FROM O_PAVADZ JOIN O_PRECE ON O_PRECE.ISPAVADZ = "
     "O_PAVADZ.ISN + 0 WHERE O_PAVADZ.DAT_SANEM >= :DATNO AND O_PAVADZ.DAT_SANEM < :DATBEIGAS",
     "O_PAVADZ.ISNODALA", "O_PRECE.ISPRECE", true},
};

db::ColumnList NodalasKolonna(const char* kolonna) {
    // The department condition always asks for ISNODALA; this maps the name to the document table
    // of the given statement.
    db::ColumnList k;
    k.add(QStringLiteral("ISNODALA"), QString::fromLatin1(kolonna));
    return k;
}

} // namespace

TPrPasutAtlikRealiz::TPrPasutAtlikRealiz(db::Connection& db)
    : TPrAtskaite(db, QStringLiteral("PrPasutAtlikRealiz"), QStringLiteral("PASŪTĪJUMA ATSKAITE")) {
    QuickRep1.title = QStringLiteral("PASŪTĪJUMA ATSKAITE");
    AtlasesJosla(QuickRep1, QRBand1,
                 {{"NodaluAtlase", "Nodaļa/Noliktava (-s):"},
                  {"PrecuGrupuAtlase", "Preču grupa(-s) :"},
                  {"PrecuAtlase", "Prece(-s):"},
                  {"KlientuAtlase", "Zovade klients(-i):"},
                  {"Papild1GrupuAtlase", "1.Papildus grupa(-s) :"},
                  {"Papild2GrupuAtlase", "2.Papildus grupa(-s) :"},
                  {"Papild3GrupuAtlase", "3.Papildus grupa(-s) :"}},
                 nullptr);
    const QFont virsraksti = rep::defaultFont(7, true), teksts = rep::defaultFont(7);
    struct Kolonna {
        const char *nosaukums, *virsraksts;
        double x, w;
    };
    const Kolonna kolonnas[] = {
        {"QRDBText1", "Zovade artikuls", 0, 22},
        {"QRDBText2", "Zovade nosaukums", 23, 65},
        {"QRDBText3", "Atlikums", 89, 16},
        {"shNeapstiprin", "Neapstipr. pasūtījum", 106, 16},
        {"shPasutits", "Pasūtīts, bet neatkrauts", 123, 18},
        {"shIzrakstits", "Izrakstits", 142, 15},
        {"shSanemts", "Saņemts", 158, 15},
        {"shBrivais", "Brīvais atlikums", 174, 16},
    };
    QRBand3->height = 10;
    QRBand3->frame.top = QRBand3->frame.bottom = true;
    QRBand2->height = 4.5;
    int n = 0;
    for (const Kolonna& k : kolonnas) {
        rep::Element* v = QRBand3->addLabel(QStringLiteral("Title%1").arg(++n), k.x, 1, k.w, 8,
                                            QString::fromUtf8(k.virsraksts));
        v->font = virsraksti;
        v->stretch = true;
        // The first two columns are text and stay left-aligned; the rest are quantities.
        if (n > 2) v->align = Qt::AlignRight | Qt::AlignTop;
    }
    QRBand2
        ->addField(QString::fromLatin1(kolonnas[0].nosaukums), kolonnas[0].x, 0.3, kolonnas[0].w, 4,
                   QStringLiteral("ARTIKULS"))
        ->font = teksts;
    QRBand2
        ->addField(QString::fromLatin1(kolonnas[1].nosaukums), kolonnas[1].x, 0.3, kolonnas[1].w, 4,
                   QStringLiteral("PRECE"))
        ->font = teksts;
    rep::Element* atl = QRBand2->addField(QString::fromLatin1(kolonnas[2].nosaukums), kolonnas[2].x, 0.3,
                                          kolonnas[2].w, 4, QStringLiteral("ATLIKUMS"), QStringLiteral("#0"));
    atl->font = teksts;
    atl->align = Qt::AlignRight | Qt::AlignTop;
    // Pairs the column index with the quantity, as the two orders differ: column 3 shows the
    // unapproved orders, which are number 1 in the enum, and column 4 the unshipped ones, number
    // 0.
    const std::pair<int, Daudzums> aprekini[] = {
        {3, NeapstiprinPasut}, {4, Pasutits}, {5, Izrakstits}, {6, Sanemts}};
    for (const auto& [i, d] : aprekini) {
        const Kolonna& k = kolonnas[i];
        // The copy d = d is needed because C++17 does not let a lambda capture a structured
        // binding directly, and the lambda outlives the loop.
        rep::Element* e = QRBand2->addExpression(
            QString::fromLatin1(k.nosaukums), k.x, 0.3, k.w, 4,
            [this, d = d] { return QVariant(Vertiba(d)); }, QStringLiteral("#0"));
        e->font = teksts;
        e->align = Qt::AlignRight | Qt::AlignTop;
    }
    rep::Element* b = QRBand2->addExpression(
        QString::fromLatin1(kolonnas[7].nosaukums), kolonnas[7].x, 0.3, kolonnas[7].w, 4,
        [this] { return QVariant(BrivaisAtlikums()); }, QStringLiteral("#0"));
    b->font = teksts;
    b->align = Qt::AlignRight | Qt::AlignTop;
    QRBand4->height = 0;
}

bool TPrPasutAtlikRealiz::Opcija(const QString& n, const QVariant& v) {
    if (n != QLatin1String("IzveletasNodalas")) return false;
    // A value that does not convert to a number gives 0.
    IzveletaNodala = v.toLongLong();
    return true;
}

db::ColumnList TPrPasutAtlikRealiz::Kolonnas() const {
    db::ColumnList k;
    k.add(QStringLiteral("ISPRGRUPA"), QStringLiteral("N_KLPREC.ISPRGRUPA"))
        .add(QStringLiteral("ISPRECE"), QStringLiteral("N_KLPREC.ISN"));
    // For the additional groups the lookup name includes the table, unlike the two names above.
    for (int i = 1; i <= 3; ++i)
        k.add(QStringLiteral("N_KLPREC.ISPAPILDGRUP%1").arg(i),
              QStringLiteral("N_KLPREC.ISPAPILDGRUP%1").arg(i));
    return k;
}

std::vector<const db::Condition*> TPrPasutAtlikRealiz::Nosacijumi() const {
    // NodaluWhere is left out on purpose of this list: the stock is already limited to one
    // department by the bound NODALA.
    return {&PrecuGrupuWhere, &PrecuWhere, &Papild1GrupuWhere, &Papild2GrupuWhere, &Papild3GrupuWhere};
}

// The department and the stock date are bound: the balance list of that department at the period end.
QString TPrPasutAtlikRealiz::BazesSql() const {
    // The condition 1 = 1 lets the chosen filters follow with AND and keeps the statement valid
    // when there are none.
    return QStringLiteral(
        "SELECT N_KLPREC.ARTIKULS, N_KLPREC.GNOS PRECE, ATL.ISPRECE, SUM(ATL.DAUDZUMS) ATLIKUMS "
        "FROM ATLSARNODALA(:NODALA, :STDATUMS) ATL JOIN N_KLPREC ON ATL.ISPRECE = N_KLPREC.ISN "
        "WHERE 1 = 1");
}

// Sort choice 0 by article, any other by name and article.
QString TPrPasutAtlikRealiz::OrderBy(int k) const {
    // Grouping by the goods key keeps two items with the same article and name in separate rows,
    // which Vertiba() needs to find their quantities. The key also ends both sorts, so that equal
    // names print in a fixed order.
    return QStringLiteral(" GROUP BY N_KLPREC.ARTIKULS, N_KLPREC.GNOS, ATL.ISPRECE") +
           (k == 0 ? QStringLiteral(" ORDER BY N_KLPREC.ARTIKULS, ATL.ISPRECE")
                   : QStringLiteral(" ORDER BY N_KLPREC.GNOS, N_KLPREC.ARTIKULS, ATL.ISPRECE"));
}

void TPrPasutAtlikRealiz::Parametri() {
    ReportSQL.setParam(QStringLiteral("NODALA"), IzveletaNodala);
    // This is the last day itself, unlike DATBEIGAS in Sagatavot(), which is the day after.
    ReportSQL.setParam(QStringLiteral("STDATUMS"), QDateTime(DatumsLidz, QTime(0, 0)));
}

QStringList TPrPasutAtlikRealiz::SanuVaicajumi() const {
    QStringList v;
    for (const SanuDaudzums& s : SanuDaudzumi)
        v << QString::fromLatin1(s.sql) +
                 NodaluWhere.andSql(NodalasKolonna(s.nodala), QStringLiteral("NOD")) +
                 QStringLiteral(" GROUP BY ") + QString::fromLatin1(s.prece);
    return v;
}

// Each side quantity once per run for every goods item, in the run's snapshot.
void TPrPasutAtlikRealiz::Sagatavot() {
    // Clearing comes before the check, so that a run without an open query leaves no quantities of
    // an earlier one behind.
    for (auto& d : m_daudzumi)
        d.clear();
    if (!ReportSQL.active()) return;
    const QStringList v = SanuVaicajumi();
    for (int i = 0; i < 4; ++i) {
        db::Query q(Savienojums(), v[i], &Lasisana());
        NodaluWhere.bind(q, QStringLiteral("NOD"));
        // Only the statements for issued and received goods contain these parameters. The end is
        // exclusive: a period up to 31 March binds 1 April 00:00.
        if (SanuDaudzumi[i].periods) {
            q.setParam(u"DATNO", QDateTime(DatumsNo, QTime(0, 0)));
            q.setParam(u"DATBEIGAS", QDateTime(DatumsLidz.addDays(1), QTime(0, 0)));
        }
        // An insert would replace an earlier entry for the same goods; the GROUP BY of the
        // statement gives one row per item, so nothing is lost. Goods outside the printed list are
        // loaded too and simply never looked up.
        for (q.open(); !q.eof(); q.next())
            m_daudzumi[size_t(i)].insert(q.field(0).asInt64(), q.field(1).asDouble());
    }
}

double TPrPasutAtlikRealiz::Vertiba(Daudzums d) {
    // QHash returns 0 for a key it does not hold, so goods without such documents need no check.
    return m_daudzumi[size_t(d)].value(ReportSQL.field(QStringLiteral("ISPRECE")).asInt64());
}

double TPrPasutAtlikRealiz::BrivaisAtlikums() {
    // Unapproved orders do not reduce the balance, and it may go below zero: stock 20 with 6
    // unshipped gives 14, stock 5 with 8 gives -3.
    return ReportSQL.field(QStringLiteral("ATLIKUMS")).asDouble() - Vertiba(Pasutits);
}

void TPrPasutAtlikRealiz::EksportaKolonnas(TExcelExport& e) {
    // The names must match those in EksportaRinda(), which fills the cells by name. Here the
    // unshipped orders stand before the unapproved ones, the reverse of the printed columns.
    e.AddColumn(QStringLiteral("ARTIKULS"), 1);
    e.AddColumn(QStringLiteral("NOSAUKUMS"), 1);
    for (const char* k : {"ATLIKUMS", "Pasutits", "Neapstipr", "Izrakstits", "Sanemts", "BrivAtlik"})
        e.AddColumn(QString::fromLatin1(k), 6);
}

void TPrPasutAtlikRealiz::EksportaRinda(TExcelExport& e) {
    e.SetValue(QStringLiteral("ARTIKULS"), ReportSQL.field(QStringLiteral("ARTIKULS")).asString());
    e.SetValue(QStringLiteral("NOSAUKUMS"), ReportSQL.field(QStringLiteral("PRECE")).asString());
    e.SetSkaitlis(QStringLiteral("ATLIKUMS"), ReportSQL.field(QStringLiteral("ATLIKUMS")).asDouble());
    e.SetSkaitlis(QStringLiteral("Pasutits"), Vertiba(Pasutits));
    e.SetSkaitlis(QStringLiteral("Neapstipr"), Vertiba(NeapstiprinPasut));
    e.SetSkaitlis(QStringLiteral("Izrakstits"), Vertiba(Izrakstits));
    e.SetSkaitlis(QStringLiteral("Sanemts"), Vertiba(Sanemts));
    e.SetSkaitlis(QStringLiteral("BrivAtlik"), BrivaisAtlikums());
}
