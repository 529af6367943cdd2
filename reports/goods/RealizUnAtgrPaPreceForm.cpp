/*
 * Builds a window that sets sales against returns for a period, one row per client and structural
 * unit, with three quantity columns per goods item. A refresh copies the selection dialog's
 * conditions, reads the goods list, then the figures into hashes, then opens the client list. The
 * statements name clients and goods, while the amounts and quantities are joined to the rows in
 * memory by client, unit and goods keys. The goods columns hold no data of their own: each carries
 * a packed key, from which a cell is worked out when the grid shows it. The goods list, the
 * figures, the place index and the kept row must therefore belong to the same refresh.
 */
#include "reports/goods/RealizUnAtgrPaPreceForm.h"
#include "platform/core/Clock.h"

#include "common/data/Atlase.h"
#include "common/data/MainFormDati.h"
#include "common/data/Valodas.h"
#include "common/helpers/Datumi.h"
#include "common/logi/Izskats.h"
#include "common/logi/TulkotLogu.h"
#include "dialogs/AtlaseAtskForm.h"
#include "platform/core/NumberFormat.h"
#include "platform/db/Query.h"
#include "platform/ui/Busy.h"
#include "platform/ui/DatePicker.h"
#include "platform/ui/Grid.h"

#include <QDateEdit>
#include <QDateTime>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QVBoxLayout>

TRealizUnAtgrPaPrece* RealizUnAtgrPaPrece = nullptr;

TRealizUnAtgrPaPrece* GetRealizUnAtgrPaPrece(QWidget* owner, TMainFormDati& dati) {
    return ui::getOrCreate(RealizUnAtgrPaPrece, owner, dati);
}

namespace {

// The selection's columns in a sales or a returns branch: the department is the document header's.
db::ColumnList RuaKolonnas(bool atgriesana) {
    // The names on the left must be spelled as the conditions name their columns. The same
    // condition on ISNODALA or ISPRECE can so be written against the sales or the returns tables;
    // the other columns come from the goods card in both cases and need N_KLPREC joined.
    db::ColumnList k;
    k.add(QStringLiteral("ISNODALA"),
          atgriesana ? QStringLiteral("O_ATGPAV.ISNODALA") : QStringLiteral("O_PAVOUT.ISNODALA"))
        .add(QStringLiteral("ISPRGRUPA"), QStringLiteral("N_KLPREC.ISPRGRUPA"))
        .add(QStringLiteral("ISPRKLIENT"), QStringLiteral("N_KLPREC.ISPRKLIENT"))
        .add(QStringLiteral("ISPRECE"),
             atgriesana ? QStringLiteral("O_ATGPRC.ISPRECE") : QStringLiteral("O_PRCOUT.ISPRECE"))
        .add(QStringLiteral("N_KLPREC.ISPAPILDGRUP1"), QStringLiteral("N_KLPREC.ISPAPILDGRUP1"))
        .add(QStringLiteral("N_KLPREC.ISPAPILDGRUP2"), QStringLiteral("N_KLPREC.ISPAPILDGRUP2"))
        .add(QStringLiteral("N_KLPREC.ISPAPILDGRUP3"), QStringLiteral("N_KLPREC.ISPAPILDGRUP3"));
    return k;
}

// RealizUnAtgrKlientuSql writes this condition into its text and RealizUnAtgrParametri takes the
// parameters from it. Both go through here and use the prefix ATL, so the parameter names in the
// text and those set on the data set agree.
db::Condition RuaAtlase(const RealizUnAtgrAtlase& a) {
    return VeidotAtlasesWhere(
        {a.nodalas, a.grupas, a.piegadataji, a.preces, a.papild1, a.papild2, a.papild3});
}

// The text starts with AND, so the statement it is added to must already have a WHERE. An empty
// condition adds nothing and leaves the statement valid. The prefix must be the one used later
// when the parameters are bound.
QString RuaUn(const db::Condition& c, bool atgriesana, const QString& prefikss) {
    return c.isEmpty() ? QString() : QStringLiteral(" AND ") + c.sql(RuaKolonnas(atgriesana), prefikss);
}

// The joins are inner ones, so a line whose client or goods card is not found drops out. The
// N_KLPREC join has to stay last here and in the returns text, because RuaSkaitluSql cuts the text
// off at that join.
const QString kRuaPardosana = QStringLiteral(
    " FROM O_PRCOUT JOIN O_PAVOUT ON O_PAVOUT.ISN = O_PRCOUT.ISPAVOUT JOIN N_KLIENT ON O_PAVOUT.ISKLIENT = "
    "N_KLIENT.ISN JOIN N_KLPREC ON O_PRCOUT.ISPRECE = N_KLPREC.ISN");
const QString kRuaAtgriesana = QStringLiteral(
    " FROM O_ATGPRC JOIN O_ATGPAV ON O_ATGPAV.ISN = O_ATGPRC.ISATGPAV JOIN N_KLIENT ON O_ATGPAV.ISKLIENT = "
    "N_KLIENT.ISN JOIN N_KLPREC ON O_ATGPRC.ISPRECE = N_KLPREC.ISN");

// The selection in the goods list's two places: the header's department and the line's goods on the lines
// as they are gathered, the goods' groups, supplier and extra groups on the goods card, read once per
// goods item instead of once per line.
db::Condition RuaRinduAtlase(const RealizUnAtgrAtlase& a) {
    return VeidotAtlasesWhere({a.nodalas, a.preces});
}
db::Condition RuaPrecuAtlase(const RealizUnAtgrAtlase& a) {
    return VeidotAtlasesWhere({a.grupas, a.piegadataji, a.papild1, a.papild2, a.papild3});
}

// Two shapes of one list, name first and key second. The line conditions use the prefix ATL and
// the goods card conditions ATP, so that both can stand in one statement without their parameter
// names meeting.
QString RuaPrecuSql(const RealizUnAtgrAtlase& a) {
    const db::Condition karte = RuaPrecuAtlase(a);
    if (karte.isEmpty())
        // nothing asked of the goods card: the two branches' goods keys made one list first, so each
        // goods item is named once, not once per branch and then once more by the union
        return QStringLiteral(
                   "SELECT N_KLPREC.GNOS PRECE, S.ISPRECE FROM (SELECT O_PRCOUT.ISPRECE FROM O_PRCOUT JOIN "
                   "O_PAVOUT ON O_PAVOUT.ISN = O_PRCOUT.ISPAVOUT JOIN N_KLIENT ON O_PAVOUT.ISKLIENT = "
                   "N_KLIENT.ISN WHERE O_PAVOUT.DATUMS BETWEEN :DAT_NO AND :DAT_LIDZ") +
               RuaUn(RuaRinduAtlase(a), false, QStringLiteral("ATL")) +
               QStringLiteral(" UNION SELECT O_ATGPRC.ISPRECE FROM O_ATGPRC JOIN O_ATGPAV ON O_ATGPAV.ISN = "
                              "O_ATGPRC.ISATGPAV JOIN N_KLIENT ON O_ATGPAV.ISKLIENT = N_KLIENT.ISN WHERE "
                              "O_ATGPAV.DATUMS "
                              "BETWEEN :DAT_NO AND :DAT_LIDZ) S JOIN N_KLPREC ON S.ISPRECE = N_KLPREC.ISN "
                              "ORDER BY 1, 2");
    // Each branch first reduces its lines to distinct goods keys and only then joins the goods
    // card: 500 lines of one goods item read its card once in that branch. WHERE 1 = 1 is there
    // only to give the appended AND something to follow. The closing UNION drops a goods item that
    // was both sold and returned, so it gets one set of columns.
    return QStringLiteral(
               "SELECT N_KLPREC.GNOS PRECE, S.ISPRECE FROM (SELECT O_PRCOUT.ISPRECE FROM O_PRCOUT JOIN "
               "O_PAVOUT ON O_PAVOUT.ISN = O_PRCOUT.ISPAVOUT JOIN N_KLIENT ON O_PAVOUT.ISKLIENT = "
               "N_KLIENT.ISN WHERE O_PAVOUT.DATUMS BETWEEN :DAT_NO AND :DAT_LIDZ") +
           RuaUn(RuaRinduAtlase(a), false, QStringLiteral("ATL")) +
           QStringLiteral(
               " GROUP BY O_PRCOUT.ISPRECE) S JOIN N_KLPREC ON S.ISPRECE = N_KLPREC.ISN WHERE 1 = 1") +
           RuaUn(karte, false, QStringLiteral("ATP")) +
           QStringLiteral(
               " UNION SELECT N_KLPREC.GNOS PRECE, S.ISPRECE FROM (SELECT O_ATGPRC.ISPRECE FROM O_ATGPRC "
               "JOIN O_ATGPAV ON O_ATGPAV.ISN = O_ATGPRC.ISATGPAV JOIN N_KLIENT ON O_ATGPAV.ISKLIENT = "
               "N_KLIENT.ISN WHERE O_ATGPAV.DATUMS BETWEEN :DAT_NO AND :DAT_LIDZ GROUP BY "
               "O_ATGPRC.ISPRECE) S JOIN N_KLPREC ON S.ISPRECE = N_KLPREC.ISN ORDER BY 1, 2");
}

// Whether the selection names nothing but departments: the goods list then holds every known goods item
// the figures can count, so the figures need not read the goods card of each line to know its goods.
bool RuaTikaiNodalas(const RealizUnAtgrAtlase& a) {
    // A condition added to RealizUnAtgrAtlase that narrows the goods must be tested here too.
    // Otherwise a narrowed goods list would be taken for a complete one, and
    // RealizUnAtgrLasitSkaitlus would leave the amounts of the other goods out of the client
    // totals.
    return a.grupas.isEmpty() && a.piegadataji.isEmpty() && a.preces.isEmpty() && a.papild1.isEmpty() &&
           a.papild2.isEmpty() && a.papild3.isEmpty();
}

// Per client and unit (0 for none) in the period, limited by the departments alone; `arKarti`: lines of
// known goods only, through the goods card (else the caller keeps the rows of the goods it knows).
QString RuaSkaitluSql(bool atgriesana, const QString& kolonnas, const QString& grupet,
                      const RealizUnAtgrAtlase& a, bool arKarti) {
    const QString pav = atgriesana ? QStringLiteral("O_ATGPAV") : QStringLiteral("O_PAVOUT");
    const QString no = atgriesana ? kRuaAtgriesana : kRuaPardosana;
    // The extra columns and the extra grouping must match, as the caller's non-summed column has
    // to appear in GROUP BY. Without the goods card the FROM text is cut before its last join. If
    // that join's wording changed, indexOf would give -1 and left(-1) returns the whole text, so
    // the join would quietly stay.
    return QStringLiteral("SELECT %1.ISKLIENT, COALESCE(%1.ISKLSTRV, 0), ").arg(pav) + kolonnas +
           (arKarti ? no : no.left(no.indexOf(QLatin1String(" JOIN N_KLPREC")))) +
           QStringLiteral(" WHERE %1.DATUMS BETWEEN :DAT_NO AND :DAT_LIDZ").arg(pav) +
           RuaUn(a.nodalas, atgriesana, QStringLiteral("ATL")) +
           QStringLiteral(" GROUP BY %1.ISKLIENT, COALESCE(%1.ISKLSTRV, 0)").arg(pav) + grupet;
}

// Both percentages are applied one after the other, and a null one counts as 0. A price of 10, a
// quantity of 3, PIECENOJ 10 and SKONTO_ATL -5 give 10 * 3 * 1.10 * 0.95 = 31.35. The divisor
// 100.00 keeps the fraction of a whole-number percentage.
const QString kRuaPardots = QStringLiteral("SUM((O_PRCOUT.CENA*O_PRCOUT.DAUDZUMS*(1+COALESCE(O_PRCOUT."
                                           "PIECENOJ,0)/100.00))*(1+COALESCE(O_PRCOUT.SKONTO_ATL,0)/"
                                           "100.00))");
// Return lines carry one percentage in this sum: 10 * 3 with PIECENOJ 10 gives 33.
const QString kRuaAtgriezts =
    QStringLiteral("SUM(O_ATGPRC.CENA*O_ATGPRC.DAUDZUMS*(1+COALESCE(O_ATGPRC.PIECENOJ,0)/100.00))");

// Per client, unit and goods item the quantity and the amount: a row's amounts are its goods' added up,
// so the sales and the returns are each read once.
QStringList RuaSkaitluVaicajumi(const RealizUnAtgrAtlase& a, bool arKarti) {
    // The order matters: RealizUnAtgrLasitSkaitlus takes the first statement as the sales and the
    // second as the returns. It also reads by position: client, unit, goods item, quantity,
    // amount.
    return {RuaSkaitluSql(false, QStringLiteral("O_PRCOUT.ISPRECE, SUM(O_PRCOUT.DAUDZUMS), ") + kRuaPardots,
                          QStringLiteral(", O_PRCOUT.ISPRECE"), a, arKarti),
            RuaSkaitluSql(true, QStringLiteral("O_ATGPRC.ISPRECE, SUM(O_ATGPRC.DAUDZUMS), ") + kRuaAtgriezts,
                          QStringLiteral(", O_ATGPRC.ISPRECE"), a, arKarti)};
}

// BETWEEN includes both ends, and both are bound as midnight: for July 2023 the limits are
// 1.7.2023 00:00 and 31.7.2023 00:00.
void RuaPeriods(db::Query& q, const RealizUnAtgrAtlase& a) {
    q.setParam(u"DAT_NO", QDateTime(a.no, QTime(0, 0)));
    q.setParam(u"DAT_LIDZ", QDateTime(a.lidz, QTime(0, 0)));
}

QString RuaDaudzums(double v) {
    return core::shortestText(v, core::decimalSeparator());
}

} // namespace

// The conditions are bound under the same prefixes that RuaPrecuSql wrote into the text. The order
// of the result, by name and then by key, becomes the order of the goods columns, and the index in
// this vector is the place by which the cells find their goods item.
std::vector<RealizUnAtgrPrece> RealizUnAtgrPreces(db::Connection& c, const RealizUnAtgrAtlase& a) {
    db::Query q(c, RuaPrecuSql(a));
    RuaRinduAtlase(a).bind(q, QStringLiteral("ATL"));
    RuaPrecuAtlase(a).bind(q, QStringLiteral("ATP"));
    RuaPeriods(q, a);
    std::vector<RealizUnAtgrPrece> p;
    for (q.open(); !q.eof(); q.next())
        p.push_back({q.field(1).asInt64(), q.field(0).asString()});
    return p;
}

// The first literal ends inside the open EXISTS bracket, so the selection is tested on the
// document's lines, and the next literal closes it. UNION merges the two branches: a client with
// both sales and returns in one unit is one row. ISKLIENT and ISKLSTRV are selected as the key
// that ties a row to its figures, with unit 0 for null just as in RuaSkaitluSql.
QString RealizUnAtgrKlientuSql(const RealizUnAtgrAtlase& a) {
    // per document header: its client and unit named once, its lines asked only whether one of them
    // counts (a line of a known goods item under the selection), not each summed under the names; the
    // structural-unit table by the header's unit, a document without one is unit 0
    return QStringLiteral("SELECT N_KLIENT.GNOS KLIENTS, N_KL_STRV.GNOS STRUKTURV, O_PAVOUT.ISKLIENT, "
                          "COALESCE(O_PAVOUT.ISKLSTRV, 0) ISKLSTRV FROM O_PAVOUT JOIN N_KLIENT ON "
                          "O_PAVOUT.ISKLIENT = N_KLIENT.ISN LEFT JOIN N_KL_STRV ON O_PAVOUT.ISKLSTRV = "
                          "N_KL_STRV.ISN WHERE O_PAVOUT.DATUMS BETWEEN :DAT_NO AND :DAT_LIDZ AND EXISTS "
                          "(SELECT 1 FROM O_PRCOUT JOIN N_KLPREC ON O_PRCOUT.ISPRECE = N_KLPREC.ISN WHERE "
                          "O_PRCOUT.ISPAVOUT = O_PAVOUT.ISN") +
           RuaUn(RuaAtlase(a), false, QStringLiteral("ATL")) +
           QStringLiteral(
               ") GROUP BY N_KLIENT.GNOS, N_KL_STRV.GNOS, O_PAVOUT.ISKLIENT, COALESCE(O_PAVOUT.ISKLSTRV, 0) "
               "UNION SELECT N_KLIENT.GNOS KLIENTS, N_KL_STRV.GNOS STRUKTURV, O_ATGPAV.ISKLIENT, "
               "COALESCE(O_ATGPAV.ISKLSTRV, 0) ISKLSTRV FROM O_ATGPAV JOIN N_KLIENT ON O_ATGPAV.ISKLIENT = "
               "N_KLIENT.ISN LEFT JOIN N_KL_STRV ON O_ATGPAV.ISKLSTRV = N_KL_STRV.ISN WHERE O_ATGPAV.DATUMS "
               "BETWEEN :DAT_NO AND :DAT_LIDZ AND EXISTS (SELECT 1 FROM O_ATGPRC JOIN N_KLPREC ON "
               "O_ATGPRC.ISPRECE = N_KLPREC.ISN WHERE O_ATGPRC.ISATGPAV = O_ATGPAV.ISN) GROUP BY "
               "N_KLIENT.GNOS, "
               "N_KL_STRV.GNOS, O_ATGPAV.ISKLIENT, COALESCE(O_ATGPAV.ISKLSTRV, 0) ORDER BY 1, 2, 3, 4");
}

// Sets what RealizUnAtgrKlientuSql refers to, so it has to be given the same selection, after the
// statement is set and before the data set is opened.
void RealizUnAtgrParametri(db::DataSet& ds, const RealizUnAtgrAtlase& a) {
    const db::Params atlase = RuaAtlase(a).params(QStringLiteral("ATL"));
    for (const auto& [n, v] : atlase.items())
        ds.setParam(n, v);
    ds.setParam(QStringLiteral("DAT_NO"), QDateTime(a.no, QTime(0, 0)));
    ds.setParam(QStringLiteral("DAT_LIDZ"), QDateTime(a.lidz, QTime(0, 0)));
}

RealizUnAtgrSkaitli RealizUnAtgrLasitSkaitlus(db::Connection& c, const RealizUnAtgrAtlase& a,
                                              const std::vector<RealizUnAtgrPrece>* preces) {
    RealizUnAtgrSkaitli s;
    // The goods list can stand in for the goods card only when nothing but departments is
    // selected. The figures are limited by departments alone: with only goods item A selected, a
    // client who also bought B still has B in the sales amount. Filtering by the shorter list
    // would lose B, so the card is joined then, and also when no list is given.
    const bool arKarti = !preces || !RuaTikaiNodalas(a);
    QSet<qint64> zinamas;
    if (!arKarti)
        for (const RealizUnAtgrPrece& p : *preces)
            zinamas.insert(p.isn);
    const QStringList sql = RuaSkaitluVaicajumi(a, arKarti);
    for (int i = 0; i < sql.size(); ++i) {
        db::Query q(c, sql[i]);
        // The departments are the one condition in both statements, so no other part of the
        // selection is bound here.
        a.nodalas.bind(q, QStringLiteral("ATL"));
        RuaPeriods(q, a);
        for (q.open(); !q.eof(); q.next()) {
            // The same pair of client and unit that rekinat and SunuRindaLasit build from a list
            // row; unit 0 stands for a document without a unit.
            const QPair<qint64, qint64> k{q.field(0).asInt64(), q.field(1).asInt64()};
            const qint64 prece = q.field(2).asInt64();
            if (!arKarti && !zinamas.contains(prece)) continue; // a line of goods without a card
            // Sales are kept per client and unit, while returned quantities are added up over the
            // client's units. If client 7 returned 2 of goods item 12 in unit 0 and 3 in unit 4,
            // the quantity is 5 for the client as a whole, but the returned amounts stay apart per
            // unit.
            if (i == 0) {
                s.izrakstits[k][prece] += q.field(3).asDouble();
                // The statement gives a row per goods item, so the client's and unit's amount is
                // gathered over several rows: 20.00 for one goods item and 11.35 for another
                // become 31.35.
                s.pardots[k] += q.field(4).asDouble();
            } else {
                // returned goods count for the client whatever the unit
                s.atgrieztsPrecei[k.first][prece] += q.field(3).asDouble();
                s.atgriezts[k] += q.field(4).asDouble();
            }
        }
    }
    return s;
}

// Gives the texts in the order VeidotSarakstu runs them, with the figures in the variant chosen
// when the goods list is passed along.
QStringList RealizUnAtgrVaicajumi(const RealizUnAtgrAtlase& a) {
    return QStringList{RuaPrecuSql(a), RealizUnAtgrKlientuSql(a)} +
           RuaSkaitluVaicajumi(a, !RuaTikaiNodalas(a));
}

TRealizUnAtgrPaPrece::TRealizUnAtgrPaPrece(QWidget* owner, TMainFormDati& dati)
    : ui::Form(owner, QStringLiteral("RealizUnAtgrPaPrece")), Sesija(dati) {
    setWindowTitle(QStringLiteral("Realizācija un atgriezts pa precēm"));
    auto* v = new QVBoxLayout(this);
    auto* augsa = new QHBoxLayout;
    v->addLayout(augsa);
    auto* periods = new QGroupBox(QStringLiteral("Laika periods"), this);
    periods->setObjectName(QStringLiteral("GroupBox1"));
    auto* p = new QHBoxLayout(periods);
    DatumsNo = ui::datePicker(periods, QStringLiteral("DatumsNo"));
    DatumsLidz = ui::datePicker(periods, QStringLiteral("DatumsLidz"));
    p->addWidget(DatumsNo);
    p->addWidget(new QLabel(QStringLiteral("-"), periods));
    p->addWidget(DatumsLidz);
    augsa->addWidget(periods);
    const auto poga = [this](const char* vards, const char* teksts) {
        auto* b = new QPushButton(QString::fromUtf8(teksts), this);
        b->setObjectName(QString::fromLatin1(vards));
        return b;
    };
    btAtlase = poga("btAtlase", "&Atlase");
    btRefresh = poga("btRefresh", "Atjaunot");
    btClose = poga("btClose", "Aizvērt");
    augsa->addWidget(btAtlase);
    augsa->addWidget(btRefresh);
    augsa->addStretch(1);
    augsa->addWidget(btClose);

    grdSaraksts = new ui::Grid(this, QStringLiteral("grdSaraksts"));
    grdSaraksts->setObjectName(QStringLiteral("grdSaraksts"));
    grdSaraksts->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdSaraksts->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The titles of the goods columns hold a kind and a goods name, which can be longer than the
    // column, so they wrap over two lines.
    grdSaraksts->setWrapTitles(true);
    grdSaraksts->header()->setTitleLines(2);
    v->addWidget(grdSaraksts, 1);

    // Closing the selection does not rebuild the list; new conditions and dates take effect with
    // the next press of the refresh button.
    connect(btAtlase, &QPushButton::clicked, this, [this] { btAtlaseClick(); });
    connect(btRefresh, &QPushButton::clicked, this, [this] { VeidotSarakstu(); });
    connect(btClose, &QPushButton::clicked, this, [this] { close(); });

    RaditAtlaseAtsk(this, *Sesija.ZOVADE_DB, Sesija.LietotajaDati());
    const QDate sodien = core::today();
    DatumsNo->setDate(MenesaPirmaDiena(sodien));
    DatumsLidz->setDate(MenesaPedejaDiena(sodien));
    resize(1100, 600);
    TranslateForm(this);
    UzstaditFontu(this);
}

TRealizUnAtgrPaPrece::~TRealizUnAtgrPaPrece() {
    // Members are destroyed in reverse order of declaration, so without this line m_sunuRinda
    // would be gone before the data set whose listener writes to it.
    qSaraksts.reset();
}

void TRealizUnAtgrPaPrece::btAtlaseClick() {
    TAtlaseAtsk* a = RaditAtlaseAtsk(this, *Sesija.ZOVADE_DB, Sesija.LietotajaDati());
    // The hiding has to come first, as it would otherwise take away the four pages shown by the
    // loop.
    a->PaslepptVisasLapas();
    for (QWidget* lapa : {a->Nodalas, a->PrecuGrupas, a->Klienti, a->Zovade})
        a->RaditLapu(lapa);
    a->showModal(this);
}

// The order of steps is fixed: the goods list comes first because the figures may be filtered by
// it and the columns are made from it, and the figures must be there before the data set opens,
// since its calculated fields read them.
void TRealizUnAtgrPaPrece::VeidotSarakstu() {
    ui::Busy busy;
    const TAtlaseAtsk* d = RaditAtlaseAtsk(this, *Sesija.ZOVADE_DB, Sesija.LietotajaDati());
    RealizUnAtgrAtlase a;
    a.no = DatumsNo->date();
    a.lidz = DatumsLidz->date();
    a.nodalas = d->NodalaWhere;
    a.grupas = d->PrGrupaWhere;
    a.piegadataji = d->KlientsPrWhere;
    a.preces = d->PreceWhere;
    a.papild1 = d->PapGrupa1Where;
    a.papild2 = d->PapGrupa2Where;
    a.papild3 = d->PapGrupa3Where;

    db::Connection& c = *Sesija.ZOVADE_DB;
    m_preces = RealizUnAtgrPreces(c, a);
    m_skaitli = RealizUnAtgrLasitSkaitlus(c, a, &m_preces);
    // The index is emptied first, as a goods item missing from the new list would otherwise keep a
    // place that now belongs to another one.
    m_precesVieta.clear();
    m_precesVieta.reserve(qsizetype(m_preces.size()));
    for (size_t i = 0; i < m_preces.size(); ++i)
        m_precesVieta.insert(m_preces[i].isn, int(i));

    auto ds = std::make_unique<db::DataSet>(c);
    ds->setSelectSql(RealizUnAtgrKlientuSql(a));
    RealizUnAtgrParametri(*ds, a);
    ds->addCalcField(QStringLiteral("Pardots"), db::FieldType::Real);
    ds->addCalcField(QStringLiteral("Atgriezts"), db::FieldType::Real);
    ds->setDisplayFormat(u"Pardots", QStringLiteral("0.00"));
    ds->setDisplayFormat(u"Atgriezts", QStringLiteral("0.00"));
    std::vector<ui::ColumnSpec> kolonnas{
        {QStringLiteral("KLIENTS"), QStringLiteral("Klients"), 377},
        {QStringLiteral("STRUKTURV"), QStringLiteral("Struktūrvienība"), 371},
        {QStringLiteral("Pardots"), QStringLiteral("Pārdots EUR"), 114},
        {QStringLiteral("Atgriezts"), QStringLiteral("Atgriezts EUR"), 128}};
    // Room for the four fixed columns and three per goods item: 200 goods items make 604 columns.
    kolonnas.reserve(kolonnas.size() + 3 * m_preces.size());
    for (size_t i = 0; i < m_preces.size(); ++i) {
        const RealizUnAtgrPrece& p = m_preces[i];
        const QString k = QString::number(p.isn);
        // Counts the kinds along the prefixes, so their order must stay the one PrecesSuna
        // decodes: sold 0, returned 1, difference 2. The key is the place shifted left by two bits
        // plus the kind: the goods item at place 5 has the keys 20, 21 and 22.
        int veids = 0;
        for (const auto& [priedeklis, virsraksts] :
             {std::pair{"IZR_", "Izr. "}, {"ATGR_", "Atgr. "}, {"ATL_", "Atl. "}}) {
            const QString lauks = QString::fromLatin1(priedeklis) + k;
            kolonnas.push_back({lauks,
                                QString::fromLatin1(virsraksts) + p.nosaukums,
                                100,
                                int(Qt::AlignRight | Qt::AlignVCenter),
                                {},
                                true,
                                qint64(i) << 2 | veids++});
        }
    }
    // Set before open, so that the rows get their amounts as they are read.
    ds->onCalcFields = [this](db::DataSet& d) { rekinat(d); };
    // three cells per client and goods item: worked out when shown, so a month of thousands of goods
    // and clients holds only the figures read
    grdSaraksts->setShownValue([this](const db::DataSet& d, int rinda, qint64 kolonna) -> QString {
        return PrecesSuna(d, rinda, kolonna);
    });
    // The kept figures are stored by place in the goods list, and the places have just changed.
    // They cannot be carried over even if the new list is as long as the former one.
    m_sunuRinda = {};
    // rows read on keep their places; any other change of the list asks its figures again
    ds->addListener([this](db::DataChange c, int) {
        // The kept row is known by its number, and after a change of the list the same number may
        // mean another client.
        if (c != db::DataChange::Scrolled && c != db::DataChange::Fetched) m_sunuRinda = {};
    });
    ds->open();
    // Looked up once, before the grid is bound, because PrecesSuna gives an empty text while
    // either index is negative.
    m_klientaLauks = ds->fieldIndex(u"ISKLIENT");
    m_vienibasLauks = ds->fieldIndex(u"ISKLSTRV");
    grdSaraksts->bind(*ds, std::move(kolonnas));
    // Moving the pointer leaves the data set itself in place, so the grid's binding stays valid.
    // The former data set is destroyed here, after the grid has been bound to the new one.
    qSaraksts = std::move(ds);
}

// A key absent from a hash gives 0, so a client with returns alone shows 0.00 as sold. Both key
// fields must stay in the client statement.
void TRealizUnAtgrPaPrece::rekinat(db::DataSet& ds) {
    const QPair<qint64, qint64> k{ds.field(u"ISKLIENT").asInt64(), ds.field(u"ISKLSTRV").asInt64()};
    ds.field(u"Pardots").setValue(m_skaitli.pardots.value(k));
    ds.field(u"Atgriezts").setValue(m_skaitli.atgriezts.value(k));
}

QString TRealizUnAtgrPaPrece::PrecesSuna(const db::DataSet& ds, int rinda, qint64 kolonna) const {
    // Undoes the packing of the column key: 22 >> 2 is place 5 and 22 & 3 is kind 2. A negative
    // key or a place past the list gives an empty text below.
    const size_t precesNr = size_t(kolonna >> 2);
    if (kolonna < 0 || precesNr >= m_preces.size() || m_klientaLauks < 0 || m_vienibasLauks < 0) return {};
    const SunuRinda& r = m_sunuRinda;
    // The row is spread out again only when the data set, the row or the length of the goods list
    // differs. The reference r names the member that SunuRindaLasit refills, so the reads below
    // see the new figures.
    if (r.ds != &ds || r.rinda != rinda || r.izr.size() != m_preces.size()) SunuRindaLasit(ds, rinda);
    const int veids = int(kolonna & 3);
    const double i = r.izr[precesNr], a = r.atgr[precesNr];
    // The third kind is returned less sold: 10 sold and 2 returned show -8.
    const double x = veids == 0 ? i : veids == 1 ? a : a - i;
    if (x == 0) return QStringLiteral("0");
    return RuaDaudzums(x);
}

void TRealizUnAtgrPaPrece::SunuRindaLasit(const db::DataSet& ds, int rinda) const {
    SunuRinda& r = m_sunuRinda;
    // A new or cleared row starts with zeros for every place, and the places noted for an earlier
    // length are dropped, as they could lie past the end.
    if (r.izr.size() != m_preces.size()) {
        r.izr.assign(m_preces.size(), 0.0);
        r.atgr.assign(m_preces.size(), 0.0);
        r.aizpilditas.clear();
    }
    // Only the places the previous row filled are set back to zero, not the whole vectors. A goods
    // item both sold and returned is noted twice, which merely zeroes it twice.
    for (const int v : r.aizpilditas)
        r.izr[size_t(v)] = r.atgr[size_t(v)] = 0;
    r.aizpilditas.clear();
    r.ds = &ds;
    r.rinda = rinda;
    const qint64 klients = ds.value(rinda, m_klientaLauks).toInt64(),
                 vieniba = ds.value(rinda, m_vienibasLauks).toInt64();
    // Copies one goods hash into the vector and notes each place it fills; a place not noted would
    // show its figure in the next row as well.
    const auto izvietot = [&](const QHash<qint64, double>& skaitli, std::vector<double>& kur) {
        for (auto it = skaitli.cbegin(); it != skaitli.cend(); ++it) {
            const int v = m_precesVieta.value(it.key(), -1);
            if (v < 0) continue; // goods outside the list have no column
            kur[size_t(v)] = it.value();
            r.aizpilditas.push_back(v);
        }
    };
    // A client and unit without sales leave the sold places at zero.
    if (const auto izr = m_skaitli.izrakstits.constFind({klients, vieniba});
        izr != m_skaitli.izrakstits.cend())
        izvietot(*izr, r.izr);
    // Looked up by client without the unit, so the rows of a client's several units show the same
    // returned quantity: 5 returned by client 7 appears in both its unit 0 and its unit 4 row.
    if (const auto atgr = m_skaitli.atgrieztsPrecei.constFind(klients);
        atgr != m_skaitli.atgrieztsPrecei.cend())
        izvietot(*atgr, r.atgr);
}
