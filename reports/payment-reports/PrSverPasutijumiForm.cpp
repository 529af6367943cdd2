/*
 * Prints ordered goods as sheets grouped by client, with a running row number and the quantity to
 * issue. BazesSql and Parametri choose the order lines by date and order kind, while hooks on the
 * bands count the rows and call Izdot for each. Two members carry state between rows: m_rindasNr,
 * restarted after each client heading, and m_dalas, which keeps the share already found for a
 * product. Sagatavot resets both, so one run does not inherit from another.
 */
#include "reports/payment-reports/PrSverPasutijumiForm.h"

#include "common/stock/Atlikumi.h"
#include "platform/core/Rounding.h"

#include <cmath>

TPrSverPasutijumi::TPrSverPasutijumi(db::Connection& db)
    : TPrAtskaite(db, QStringLiteral("PrSverPasutijumi"), QStringLiteral("PrSverPasutijumi")) {
    QuickRep1.printIfEmpty = true;
    VeidotAtlasesJoslu({QStringLiteral("NodaluAtlase")});
    QRBand1->height = 0;
    QRBand3->height = 0;
    const QFont virsraksti = rep::defaultFont(9, true), teksts = rep::defaultFont(9);
    // Grouping is by client key; OrderBy sorts by name and then by that key, which keeps the rows
    // of two clients with one name apart.
    rep::Group* g = QuickRep1.addGroup(QStringLiteral("QRGroup1"), QStringList{QStringLiteral("ISKLIENT")}, 22, 2);
    rep::Band* galva = g->header();
    galva->newPageBefore = true;
    galva->addLabel(QStringLiteral("lbPasutNr"), 0, 1, 30, 5, QStringLiteral("Pasūtījuma Nr :"))->font = virsraksti;
    galva->addField(QStringLiteral("NR_PAVADZ"), 31, 1, 40, 5, QStringLiteral("NR_PAVADZ"))->font = virsraksti;
    galva->addField(QStringLiteral("DATUMS"), 72, 1, 30, 5, QStringLiteral("DATUMS"), QStringLiteral("dd.mm.yyyy"))->font =
        virsraksti;
    galva->addLabel(QStringLiteral("lbSanemejs"), 0, 7, 30, 5, QStringLiteral("Saņēmējs :"))->font = virsraksti;
    galva->addField(QStringLiteral("IDKODS"), 31, 7, 30, 5, QStringLiteral("IDKODS"))->font = virsraksti;
    galva->addField(QStringLiteral("KLIENTS"), 62, 7, 128, 5, QStringLiteral("KLIENTS"))->font = virsraksti;
    // One list drives both heading and value. For ARTIKULS, PRECE and DAUDZUMS the first entry is
    // also the query field; the other three are recognised by name in the loop, and a new name
    // without its own branch is taken as a field.
    const struct {
        const char *v, *t;
        double x, w;
        bool labi;
    } kolonnas[] = {{"shNrPK", "Nr. P/K", 0, 12, true},       {"ARTIKULS", "Artikuls", 14, 30, false},
                    {"PRECE", "Izstrādājums", 46, 84, false}, {"DAUDZUMS", "Pasūtīts", 132, 18, true},
                    {"Izdot", "Izdot", 152, 18, true},        {"Sverums", "Svērums", 172, 18, true}};
    QRBand2->height = 6;
    QRBand2->frame.bottom = true;
    for (const auto& k : kolonnas) {
        const QString v = QString::fromLatin1(k.v);
        rep::Element* h = galva->addLabel(v + QStringLiteral("Title"), k.x, 15, k.w, 5, QString::fromUtf8(k.t));
        h->font = virsraksti;
        rep::Element* e = nullptr;
        if (v == QLatin1String("shNrPK"))
            e = QRBand2->addExpression(v, k.x, 1, k.w, 4.5, [this] { return QVariant(QString::number(m_rindasNr)); });
        else if (v == QLatin1String("Izdot"))
            e = QRBand2->addExpression(v, k.x, 1, k.w, 4.5, [this] { return QVariant(Izdot()); }, QStringLiteral("#0.0"));
        else if (v == QLatin1String("Sverums"))
            e = QRBand2->addLabel(v, k.x, 1, k.w, 4.5, QString());
        else
            e = QRBand2->addField(v, k.x, 1, k.w, 4.5, v, v == QLatin1String("DAUDZUMS") ? QStringLiteral("#0.0") : QString());
        e->font = teksts;
        if (k.labi) h->align = e->align = Qt::AlignRight | Qt::AlignTop;
    }
    // The header leaves the counter at 0 and the detail band raises it before it prints, so the
    // first line of every client is number 1.
    galva->afterPrint = [this](bool) { m_rindasNr = 0; };
    QRBand2->beforePrint = [this] {
        ++m_rindasNr;
        return true;
    };
    g->footer()->frame.top = true;
}

// The order kind is the one option known here; any other name is refused with false.
bool TPrSverPasutijumi::Opcija(const QString& n, const QVariant& v) {
    if (n != QLatin1String("PasutVeids")) return false;
    PasutVeids = v.toInt();
    return true;
}

// Ties the names used by filter conditions to columns of the query. They rely on its table names,
// so the join to N_KLPREC must stay for the product group to work.
db::ColumnList TPrSverPasutijumi::Kolonnas() const {
    db::ColumnList k;
    k.add(QStringLiteral("ISNODALA"), QStringLiteral("O_PASPAV.ISNODALA"))
        .add(QStringLiteral("O_PASPAV.ISNODALA"), QStringLiteral("O_PASPAV.ISNODALA"))
        .add(QStringLiteral("ISPRGRUPA"), QStringLiteral("N_KLPREC.ISPRGRUPA"))
        .add(QStringLiteral("ISPRECE"), QStringLiteral("O_PASPRC.ISPRECE"))
        .add(QStringLiteral("ISKLIENT"), QStringLiteral("O_PASPAV.ISKLIENT"));
    return k;
}

// The order's key is not offered as an index (+ 0), so the read starts from the period's orders.
QString TPrSverPasutijumi::BazesSql() const {
    // PILNPASUT and ISPRECE are not printed; Izdot needs them.
    return QStringLiteral("SELECT O_PASPAV.DATUMS, O_PASPAV.NR_PAVADZ, N_KLPREC.GNOS PRECE, N_KLIENT.GNOS KLIENTS, "
                          "O_PASPRC.DAUDZUMS, N_KLIENT.PILNPASUT, O_PASPRC.ISPRECE, N_KLPREC.ARTIKULS, "
                          "N_KLIENT.IDKODS, O_PASPAV.ISKLIENT FROM O_PASPAV "
                          "JOIN O_PASPRC ON O_PASPAV.ISN + 0 = O_PASPRC.ISPASPAV "
                          "JOIN N_KLPREC ON O_PASPRC.ISPRECE = N_KLPREC.ISN "
                          "JOIN N_KLIENT ON O_PASPAV.ISKLIENT = N_KLIENT.ISN "
                          "WHERE O_PASPAV.DATUMS >= :DATNO AND O_PASPAV.DATUMS < :DATBEIGAS "
                          "AND O_PASPAV.PIEGADPIRCEJS = :VEIDS");
}

void TPrSverPasutijumi::Parametri() {
    ReportSQL.setParam(QStringLiteral("DATNO"), QDateTime(DatumsNo, QTime(0, 0)));
    // The end is midnight after the last day and is itself excluded: for the 1st to the 31st, an
    // order at 23:30 on the 31st still counts.
    ReportSQL.setParam(QStringLiteral("DATBEIGAS"), QDateTime(DatumsLidz.addDays(1), QTime(0, 0)));
    ReportSQL.setParam(QStringLiteral("VEIDS"), PasutVeids);
}

void TPrSverPasutijumi::Sagatavot() {
    // Shares are read afresh for each run, since they may have changed since the last one.
    m_dalas.clear();
    m_rindasNr = 0;
}

double TPrSverPasutijumi::Izdot() {
    const double d = ReportSQL.field(u"DAUDZUMS").asDouble();
    if (ReportSQL.field(u"PILNPASUT").asString() == QLatin1String("T")) return std::round(d * 10) / 10;
    const int prece = ReportSQL.field(u"ISPRECE").asInt();
    auto i = m_dalas.find(prece);
    // SarazotaDala is asked once per product in a run; later lines of that product use the stored
    // share.
    if (i == m_dalas.end()) i = m_dalas.emplace(prece, SarazotaDala(Savienojums(), prece)).first;
    return std::round(d * i->second * 10) / 10;
}
