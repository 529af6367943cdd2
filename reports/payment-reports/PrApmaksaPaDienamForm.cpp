/*
 * Prints and exports payments by day, setting the returns and the sold quantities of the same day
 * against each day's payment sum. The lines come from the grouped payment query that BazesSql and
 * OrderBy describe; Sagatavot then reads returns and sales into three maps keyed by day. Printed
 * values, totals and export rows go through arPvn, bezPvn and daudzums, which look up the current
 * line's day in those maps. Sagatavot therefore has to run before a line is printed or exported,
 * and the queries must form the day through the same Diena call, or the keys would not meet.
 */
#include "reports/payment-reports/PrApmaksaPaDienamForm.h"

#include "common/output/DrukasSesija.h"
#include "platform/db/Query.h"

TPrApmaksaPaDienam::TPrApmaksaPaDienam(db::Connection& db)
    : TPrApmaksuAtskaite(db, QStringLiteral("PrApmaksaPaDienam"),
                         QStringLiteral("APMAKSA PA DIENĀM AR DAUDZUMIEM")) {
    AtlasesJosla(QuickRep1, QRBand1,
                 {{"NodaluAtlase", "Nodaļa/Noliktava (-s):"},
                  {"KlientuGrupuAtlase", "Klientu grupa(-s) :"},
                  {"KlientuAtlase", "Klients(-i) :"},
                  {"AgentuAtlase", "Aģents(i):"}},
                 nullptr);
    const QFont virsraksti = rep::defaultFont(8, true), teksts = rep::defaultFont(8);
    QRBand3->height = 10;
    QRBand3->frame.top = QRBand3->frame.bottom = true;
    QRBand2->height = 5;
    QRBand4->height = 6;
    QRBand4->frame.top = true;
    QRBand4->addLabel(QStringLiteral("KopaTeksts"), 0, 1, 30, 4, QStringLiteral("Kopā :"))->font = virsraksti;
    QRBand3->addLabel(QStringLiteral("DatumsTitle"), 0, 1, 30, 4, QStringLiteral("Datums"))->font =
        virsraksti;
    QRBand2->addField(QStringLiteral("APMAKS_DAT"), 0, 0.5, 30, 4, QStringLiteral("APMAKS_DAT"))->font =
        teksts;
    // One entry describes a figure once, and its heading, value and total are built from it
    // together, so the three stay aligned. Left edges 50 apart with a width of 48 leave a gap of 2
    // between columns.
    const struct {
        const char *v, *t, *maska;
        double x;
        double (TPrApmaksaPaDienam::*vertiba)();
    } kolonnas[] = {
        {"ApmaksArPVN", "Apmaksas summa ar PVN (mīnus atgriešana)", "#0.00", 40, &TPrApmaksaPaDienam::arPvn},
        {"ApmaksBezPVN", "Apmaksas summa bez PVN (mīnus atgriešana)", "#0.00", 90,
         &TPrApmaksaPaDienam::bezPvn},
        {"Daudzums", "Daudzums (mīnus atgriešana)", "#0.000", 140, &TPrApmaksaPaDienam::daudzums}};
    for (const auto& k : kolonnas) {
        rep::Element* h = QRBand3->addLabel(QString::fromLatin1(k.v) + QStringLiteral("Title"), k.x, 1, 48, 8,
                                            QString::fromUtf8(k.t));
        h->font = virsraksti;
        h->stretch = true;
        // The method pointer is copied because the lambdas below run at print time, when this
        // local table is gone; capturing k by reference would leave them dangling.
        const auto f = k.vertiba;
        rep::Element* v = QRBand2->addExpression(
            QString::fromLatin1(k.v), k.x, 0.5, 48, 4, [this, f] { return QVariant((this->*f)()); },
            QString::fromLatin1(k.maska));
        // The total calls the same method as the line, so it works from the full figures and not
        // from the rounded text on paper.
        rep::Element* s = QRBand4->addSum(QStringLiteral("Kopa") + QString::fromLatin1(k.v), k.x, 1, 48, 4,
                                          QuickRep1.addSum(QStringLiteral("Sum") + QString::fromLatin1(k.v),
                                                           [this, f] { return (this->*f)(); }),
                                          QString::fromLatin1(k.maska));
        v->font = teksts;
        s->font = virsraksti;
        for (rep::Element* e : {h, v, s})
            e->align = Qt::AlignRight | Qt::AlignTop;
    }
}

// Returns and sales are restricted through their own department columns, so their two conditions
// are kept here for Sagatavot; every other name goes on to the base class.
void TPrApmaksaPaDienam::UzstaditNosacijumu(const QString& l, const db::Condition& c) {
    if (l == QLatin1String("AtgrNodaluWhere"))
        AtgrNodaluWhere = c;
    else if (l == QLatin1String("IzrNodaluWhere"))
        IzrNodaluWhere = c;
    else
        TPrApmaksuAtskaite::UzstaditNosacijumu(l, c);
}

QString TPrApmaksaPaDienam::BazesSql() const {
    // The day takes %2 and the amount %1, so the arguments stand in the opposite order to the
    // columns. The text ends inside the WHERE clause, which leaves room for more conditions before
    // the grouping from OrderBy.
    return QStringLiteral("SELECT %2 APMAKS_DAT, SUM(%1) APMAKS_SUM FROM O_APMAKS "
                          "JOIN N_KLIENT ON O_APMAKS.ISKLIENT = N_KLIENT.ISN WHERE ")
               .arg(Summa(), Diena(QStringLiteral("O_APMAKS.APMAKS_DAT"))) +
           Periods() + Virziens() + Apstiprinata();
}

QString TPrApmaksaPaDienam::OrderBy(int) const {
    // Position 1 is the day expression, so each day gives a single line and can serve as the key
    // for the lookups.
    return QStringLiteral(" GROUP BY 1 ORDER BY 1");
}

// The period's returns and sales by day, each document kind read once through its own department column;
// the client, client-group and agent choices restrict them as they restrict the payments. The headers'
// keys are not offered as an index (+ 0), so each read starts from the period's documents by their date
// and reaches the lines by their document, never walking every line.
void TPrApmaksaPaDienam::Sagatavot() {
    // Emptied before the early return, so that figures of an earlier run can't remain when no
    // query is open.
    m_atgriezts.clear();
    m_pardots.clear();
    m_atgrDaudz.clear();
    if (!ReportSQL.active()) return;
    const auto lasit = [this](const QString& dok, const QString& no, const QString& summa,
                              const db::Condition& nodalas, std::map<QDateTime, double>& kur) {
        db::Condition atlase;
        atlase.add(nodalas).add(KlGrupuWhere).add(AgentuWhere).add(KlientuWhere);
        db::ColumnList k;
        // Maps the names used in conditions to columns of this query. The department is entered
        // both bare and with the document table's name, so either spelling is found; the client's
        // group comes from N_KLIENT, one reason for the join below.
        k.add(QStringLiteral("ISNODALA"), dok + QStringLiteral(".ISNODALA"))
            .add(dok + QStringLiteral(".ISNODALA"), dok + QStringLiteral(".ISNODALA"))
            .add(QStringLiteral("ISKLIENT"), dok + QStringLiteral(".ISKLIENT"))
            .add(QStringLiteral("ISKLGRUPA"), QStringLiteral("N_KLIENT.ISKLGRUPA"))
            .add(QStringLiteral("ISAGENTS"), dok + QStringLiteral(".ISAGENTS"))
            .add(QStringLiteral("N_KLIENT.ISKLAGENTS"), QStringLiteral("N_KLIENT.ISKLAGENTS"));
        // The period is half open: a document dated exactly DATNO counts, one dated exactly
        // DATBEIGAS does not.
        db::Query q(
            Savienojums(),
            Papildus(QStringLiteral("SELECT %4, SUM(%2) FROM %3 JOIN N_KLIENT ON %1.ISKLIENT = N_KLIENT.ISN "
                                    "WHERE %1.DATUMS >= :DATNO AND %1.DATUMS < :DATBEIGAS")
                         .arg(dok, summa, no, Diena(dok + QStringLiteral(".DATUMS"))) +
                     atlase.andSql(k) + QStringLiteral(" GROUP BY 1")),
            &Lasisana());
        atlase.bind(q);
        q.setParam(u"DATNO", QDateTime(DatumsNo, QTime(0, 0)));
        q.setParam(u"DATBEIGAS", Beigas());
        // A day not yet in the map starts at 0, so += is right for its first row too.
        for (q.open(); !q.eof(); q.next())
            kur[q.field(0).asDateTime()] += q.field(1).asDouble();
    };
    const QString atgr = QStringLiteral("O_ATGPAV");
    // Return sums are read from the headers alone. Joined to its lines, a return of 100.00 with
    // three lines would count as 300.00, which is why the returned quantity has a separate read
    // below.
    lasit(atgr, atgr, QStringLiteral("O_ATGPAV.KOPSUMMA"), AtgrNodaluWhere, m_atgriezts);
    lasit(QStringLiteral("O_PAVOUT"),
          QStringLiteral("O_PAVOUT JOIN O_PRCOUT ON O_PAVOUT.ISN + 0 = O_PRCOUT.ISPAVOUT"),
          QStringLiteral("O_PRCOUT.DAUDZUMS"), IzrNodaluWhere, m_pardots);
    lasit(atgr, QStringLiteral("O_ATGPAV JOIN O_ATGPRC ON O_ATGPAV.ISN + 0 = O_ATGPRC.ISATGPAV"),
          QStringLiteral("O_ATGPRC.DAUDZUMS"), AtgrNodaluWhere, m_atgrDaudz);
}

double TPrApmaksaPaDienam::arPvn() {
    const auto d = ReportSQL.field(QStringLiteral("APMAKS_DAT")).asDateTime();
    // A day without returns counts 0, and find adds no entry for it. Payments of 500.00 with
    // returns of 120.00 give 380.00; returns above the payments give a negative amount.
    const auto i = m_atgriezts.find(d);
    return ReportSQL.field(QStringLiteral("APMAKS_SUM")).asDouble() -
           (i == m_atgriezts.end() ? 0 : i->second);
}

double TPrApmaksaPaDienam::bezPvn() {
    // The rate is a percentage already contained in the amount, so it is divided out: with DEF_PVN
    // at 21, 121.00 / 1.21 gives 100.00.
    return arPvn() / (FormasFirma(*this).DEF_PVN / 100 + 1);
}

double TPrApmaksaPaDienam::daudzums() {
    const auto d = ReportSQL.field(QStringLiteral("APMAKS_DAT")).asDateTime();
    // Either side may be missing and then counts 0: 12.5 sold and 2 returned give 10.5, while
    // returns alone give a negative quantity.
    const auto p = m_pardots.find(d), a = m_atgrDaudz.find(d);
    return (p == m_pardots.end() ? 0 : p->second) - (a == m_atgrDaudz.end() ? 0 : a->second);
}

void TPrApmaksaPaDienam::EksportaKolonnas(TExcelExport& e) {
    // EksportaRinda addresses the columns by these names, so a name has to be changed in both
    // methods.
    e.AddColumn(QStringLiteral("DATUMS"), 9);
    e.AddColumn(QStringLiteral("SummaArPVN"), 6);
    e.AddColumn(QStringLiteral("SummaBezPVN"), 6);
    e.AddColumn(QStringLiteral("Daudzums"), 6);
}

void TPrApmaksaPaDienam::EksportaRinda(TExcelExport& e) {
    const QDateTime d = ReportSQL.field(QStringLiteral("APMAKS_DAT")).asDateTime();
    // A value at exactly midnight is written as a date alone; with any other time, such as
    // 14:30:00, the time is kept.
    e.SetValue(QStringLiteral("DATUMS"),
               d.toString(d.time() == QTime(0, 0) ? QStringLiteral("dd.MM.yyyy")
                                                  : QStringLiteral("dd.MM.yyyy HH:mm:ss")));
    e.SetSkaitlis(QStringLiteral("SummaArPVN"), arPvn());
    e.SetSkaitlis(QStringLiteral("SummaBezPVN"), bezPvn());
    e.SetSkaitlis(QStringLiteral("Daudzums"), daudzums());
}
