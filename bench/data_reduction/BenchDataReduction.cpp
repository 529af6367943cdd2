// The data reduction and a merge of a goods item with 50,000 lines, on copies of the report data set
// (bench_reportdata), each beside bare SQL doing the same writes in the same run, the sides in turn over
// three rounds, medians reported, and what each side left compared: for the reduction the
// opening waybills by INSERT … SELECT from the department balances, the client balances from the grouped
// balance read, and one DELETE per table; for the merge one UPDATE per catalogued column. Every side
// works on a fresh copy, so the kept data set is never written.
// bench_data_reduction [database]
#include "../reportdata/ReportData.h"
#include "common/aprekini/KlientaBilance.h"
#include "common/data/DarbaSledzene.h"
#include "common/data/IndeksuPilnums.h"
#include "common/data/Lietotajs.h"
#include "platform/core/Cancelled.h"
#include "platform/db/Condition.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include "platform/ui/Busy.h"
#include "service/apvienosana/ApvienosanaDati.h"
#include "service/arhivesana/DatuAttirisanaDati.h"

#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

const QDate kD(2024, 1, 1);

void bareAttirisana(db::Connection& c) {
    const auto tr = c.newTransaction();
    const db::Params d{{"D", QDateTime(kD, QTime(0, 0))}, {"D1", QDateTime(kD.addDays(-1), QTime(0, 0))}};
    const auto sql = [&](const QString& s) {
        db::Query q(c, s, tr.get());
        if (s.contains(QLatin1String(":D"))) q.setParams({{"D", QDateTime(kD, QTime(0, 0))}});
        q.exec();
    };
    db::scalar<int>(
        c,
        QStringLiteral("SELECT RDB$SET_CONTEXT('USER_TRANSACTION', 'ZOVADE_SUMMAS_VELAK', '1') FROM N_ISI"),
        {}, 0, tr.get());
    sql(QStringLiteral(
        "INSERT INTO O_PAVADZ (DAT_SANEM, DAT_PAVADZ, NR_PAVADZ, ISKLIENT, ISNODALA, NELEGALIZ, "
        "QUIVO_EXPORT, APMAKS_SUM, ATGPRECSUM, ISAGENTS) SELECT :D, :D, 'AUTO', 1, ISN, 'F', 'F', 0, 0, "
        "1 FROM N_DEPART"));
    std::vector<int> nodalas;
    {
        db::Query q(c, QStringLiteral("SELECT ISN FROM N_DEPART"), tr.get());
        for (q.open(); !q.eof(); q.next())
            nodalas.push_back(q.field(0).asInt());
    }
    for (int n : nodalas) {
        db::Query q(
            c,
            QStringLiteral(
                "INSERT INTO O_PRECE (ISPAVADZ, ISPRECE, VAL_KURSS, CENA, DAUDZUMS, NODOKLIS, "
                "ATLAIDE, PARD_CENA) SELECT (SELECT FIRST 1 ISN FROM O_PAVADZ WHERE NR_PAVADZ = "
                "'AUTO' AND DAT_SANEM = :D AND ISNODALA = :N), A.ISPRECE, 1, COALESCE((SELECT FIRST 1 "
                "L.CENA * (1 + COALESCE(L.ATLAIDE, 0) / 100) FROM O_PRECE L JOIN O_PAVADZ P ON P.ISN = "
                "L.ISPAVADZ WHERE L.ISPRECE = A.ISPRECE AND P.ISNODALA = :N ORDER BY P.DAT_SANEM "
                "DESCENDING, L.ISN DESCENDING), 0), A.Q, K.NODOKLIS, 0, K.PARDCENA1 FROM (SELECT "
                "ISPRECE, SUM(DAUDZUMS) Q FROM ATLSARNODALA(:N, :D1) GROUP BY ISPRECE) A JOIN "
                "N_KLPREC K ON K.ISN = A.ISPRECE WHERE ABS(A.Q) > 0.00001"),
            tr.get());
        db::Params p = d;
        p.set(QStringLiteral("N"), n);
        q.setParams(p);
        q.exec();
    }
    std::vector<qint64> klienti;
    {
        db::Query q(c, QStringLiteral("SELECT ISN FROM N_KLIENT"), tr.get());
        for (q.open(); !q.eof(); q.next())
            klienti.push_back(q.field(0).asInt());
    }
    const QHash<qint64, double> b =
        KlientuBilances(c, klienti, false, db::Condition(), QDateTime(kD, QTime(0, 0)), tr.get());
    for (qint64 k : klienti) {
        db::Query u(c,
                    QStringLiteral(
                        "UPDATE N_KLIENT SET SAKATLSUM = :S, SAKATLDAT = :D, SAKATLAPM = 0 WHERE ISN = :K"),
                    tr.get());
        u.setParams({{"S", b.value(k)}, {"D", QDateTime(kD, QTime(0, 0))}, {"K", k}});
        u.exec();
    }
    // the older documents go with the lines' and the ledger's triggers standing aside, the ledger of
    // their days and its sums by their own statements
    db::scalar<int>(
        c,
        QStringLiteral("SELECT RDB$SET_CONTEXT('USER_TRANSACTION', 'ZOVADE_KUSTIBAS_KOPA', '1') + "
                       "RDB$SET_CONTEXT('USER_TRANSACTION', 'ZOVADE_KUSTIBAS_PARBUVE', '1') FROM N_ISI"),
        {}, 0, tr.get());
    for (const char* s :
         {"DELETE FROM O_PRECE WHERE ISPAVADZ IN (SELECT ISN FROM O_PAVADZ WHERE DAT_SANEM < :D)",
          "DELETE FROM O_PAVADZ WHERE DAT_SANEM < :D",
          "DELETE FROM O_PARPRC WHERE ISPARVPAV IN (SELECT ISN FROM O_PARPAV WHERE DATUMS < :D)",
          "DELETE FROM O_PARPAV WHERE DATUMS < :D",
          "DELETE FROM O_ATGPRC WHERE ISATGPAV IN (SELECT ISN FROM O_ATGPAV WHERE DATUMS < :D)",
          "DELETE FROM O_ATGSADAL WHERE ISATGPAV IN (SELECT ISN FROM O_ATGPAV WHERE DATUMS < :D)",
          "DELETE FROM O_ATGPAV WHERE DATUMS < :D",
          "DELETE FROM O_PRCOUT WHERE ISPAVOUT IN (SELECT ISN FROM O_PAVOUT WHERE DATUMS < :D)",
          "DELETE FROM O_PAVOUT WHERE DATUMS < :D",
          "DELETE FROM O_PRATL_PRC WHERE ISPRATLPAV IN (SELECT ISN FROM O_PRATL_PAV WHERE DATUMS < :D)",
          "DELETE FROM O_PRATL_3D WHERE ISPRATLPAV IN (SELECT ISN FROM O_PRATL_PAV WHERE DATUMS < :D)",
          "DELETE FROM O_PRATL_PAV WHERE DATUMS < :D",
          "DELETE FROM O_PARCPR WHERE ISPARCPV IN (SELECT ISN FROM O_PARCPV WHERE DATUMS < :D)",
          "DELETE FROM O_PARCPV WHERE DATUMS < :D",
          "DELETE FROM O_APMPAV WHERE ISAPMAKS IN (SELECT ISN FROM O_APMAKS WHERE APMAKS_DAT < :D)",
          "DELETE FROM O_APMAKS WHERE APMAKS_DAT < :D",
          "DELETE FROM O_PASPRC WHERE ISPASPAV IN (SELECT ISN FROM O_PASPAV WHERE DATUMS < :D)",
          "DELETE FROM O_PASPAV WHERE DATUMS < :D",
          "DELETE FROM O_KUSTIBAS WHERE DATUMS < :D",
          "DELETE FROM O_KUSTIBU_MENESI WHERE MENESIS < :D",
          "DELETE FROM O_KUSTIBU_LIDZ",
          "UPDATE O_KUSTIBU_GADI SET IEKLAUTS = NULL WHERE IEKLAUTS IS NOT NULL",
          "DELETE FROM O_KUSTIBU_GADI WHERE GADS < EXTRACT(YEAR FROM CAST(:D AS TIMESTAMP))"})
        sql(QString::fromLatin1(s));
    tr->commit();
}

void bareApvienot(db::Connection& c, int no, int uz) {
    const auto tr = c.newTransaction();
    db::scalar<int>(
        c,
        QStringLiteral("SELECT RDB$SET_CONTEXT('USER_TRANSACTION', 'ZOVADE_SUMMAS_VELAK', '1') FROM N_ISI"),
        {}, 0, tr.get());
    // the ledger and its sums move by the statements over their own tables below, the lines' and the
    // ledger's triggers standing aside
    db::scalar<int>(
        c,
        QStringLiteral("SELECT RDB$SET_CONTEXT('USER_TRANSACTION', 'ZOVADE_KUSTIBAS_KOPA', '1') + "
                       "RDB$SET_CONTEXT('USER_TRANSACTION', 'ZOVADE_KUSTIBAS_PARBUVE', '1') FROM N_ISI"),
        {}, 0, tr.get());
    for (const Atsauce& a : Atsauces(ApvienosanasVeids::Prece)) {
        if (a.neobligata) continue;
        db::Query q(c,
                    QStringLiteral("UPDATE %1 SET %2 = :UZ WHERE %2 = :NO")
                        .arg(QString::fromLatin1(a.tabula), QString::fromLatin1(a.kolonna)),
                    tr.get());
        q.setParams({{"UZ", uz}, {"NO", no}});
        q.exec();
    }
    tr->commit();
}

// Rounds of each side, in turn on fresh copies: a single round, ours first, measured the load of the
// moment and which side warmed the cache.
constexpr int reizes = 3;

void Rinda(const char* ko, const std::vector<double>& musu, const std::vector<double>& bare) {
    const double m = mediana(musu), b = mediana(bare);
    std::printf("data_reduction: %s: ours %.2f s (best %.2f), bare SQL %.2f s (best %.2f), medians of %d "
                "rounds in turn, %.2fx\n",
                ko, m, *std::min_element(musu.begin(), musu.end()), b,
                *std::min_element(bare.begin(), bare.end()), int(musu.size()), b > 0 ? m / b : 0);
}

// What a reduction leaves: the opening lines and their quantity, the documents older than the date,
// the lines left of each kind, and the clients' opening balances.
struct Skaitli {
    int rindas = 0, vecie = 0;
    double daudzums = 0, bilances = 0;
    QString atlikusas, summas;
    QString teksts() const {
        return QStringLiteral("%1 opening lines of %2 pieces, %3 older documents, lines left %4, client "
                              "openings %5, stock sums %6")
            .arg(rindas)
            .arg(daudzums, 0, 'f', 3)
            .arg(vecie)
            .arg(atlikusas)
            .arg(bilances, 0, 'f', 2)
            .arg(summas);
    }
};
bool Vienadi(const Skaitli& a, const Skaitli& b) {
    return a.rindas == b.rindas && a.vecie == b.vecie && a.atlikusas == b.atlikusas && a.summas == b.summas &&
           std::abs(a.daudzums - b.daudzums) < 0.001 && std::abs(a.bilances - b.bilances) < 0.005;
}

// The stock ledger's month sums and its year sums as a reader adds them (the balance rows and the year
// sums not yet in them), folded or not: the month sums' quantity, the year sums' rows counted and
// quantity, each total over the goods (the goods `prece` alone when given) to a thousandth. Values are
// left out: the bare prices the opening lines by the department's receipts alone.
QString KustibuSummas(db::Connection& c, int prece = 0) {
    const QString kur = prece ? QStringLiteral(" WHERE ISPRECE = %1").arg(prece) : QString();
    const QString un = prece ? QStringLiteral(" AND ISPRECE = %1").arg(prece) : QString();
    QStringList r;
    for (const QString& sql :
         {QStringLiteral("SELECT SUM(DAUDZUMS), 0 FROM O_KUSTIBU_MENESI") + kur,
          QStringLiteral(
              "SELECT SUM(S), SUM(Q) FROM (SELECT SUM(SKAITS) S, SUM(DAUDZUMS) Q FROM O_KUSTIBU_LIDZ") +
              kur +
              QStringLiteral(
                  " UNION ALL SELECT SUM(SKAITS), SUM(DAUDZUMS) FROM O_KUSTIBU_GADI WHERE IEKLAUTS IS NULL") +
              un + QLatin1Char(')')}) {
        db::Query q(c, sql);
        q.open();
        // a sum that comes to nothing on one side and to a rounding's crumb on the other reads alike
        for (int i : {0, 1})
            r << QString::number(std::round(q.field(i).asDouble() * 1000) / 1000 + 0.0, 'f', 3);
    }
    return r.join(QLatin1Char('/'));
}
Skaitli PecAttirisanas(db::Connection& c) {
    Skaitli s;
    db::Query a(c,
                QStringLiteral("SELECT COUNT(*), SUM(L.DAUDZUMS) FROM O_PRECE L JOIN O_PAVADZ H ON H.ISN = "
                               "L.ISPAVADZ WHERE H.NR_PAVADZ = 'AUTO' AND H.DAT_SANEM = '01.01.2024'"));
    a.open();
    s.rindas = a.field(0).asInt();
    s.daudzums = a.field(1).asDouble();
    for (const char* t : {"O_PAVADZ WHERE DAT_SANEM", "O_PAVOUT WHERE DATUMS", "O_PARPAV WHERE DATUMS",
                          "O_ATGPAV WHERE DATUMS", "O_PRATL_PAV WHERE DATUMS", "O_APMAKS WHERE APMAKS_DAT",
                          "O_PASPAV WHERE DATUMS", "O_PARCPV WHERE DATUMS"})
        s.vecie += db::scalar<int>(
            c, QStringLiteral("SELECT COUNT(*) FROM %1 < '01.01.2024'").arg(QString::fromLatin1(t)));
    QStringList l;
    for (const char* t : {"O_PRECE", "O_PRCOUT", "O_PARPRC", "O_ATGPRC", "O_PRATL_PRC"})
        l << QString::number(db::scalar<int>(c, QStringLiteral("SELECT COUNT(*) FROM ") + QLatin1String(t)));
    s.atlikusas = l.join(QLatin1Char('/'));
    s.bilances = db::scalar<double>(c, QStringLiteral("SELECT COALESCE(SUM(SAKATLSUM), 0) FROM N_KLIENT"));
    s.summas = KustibuSummas(c);
    return s;
}

// What a merge leaves: per catalogued column the rows that name the item kept and the merged one.
QString PecApvienosanas(db::Connection& c, int no, int uz) {
    QStringList l;
    for (const Atsauce& a : Atsauces(ApvienosanasVeids::Prece)) {
        if (a.neobligata || a.atvasinata) continue;
        const QString sql = QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = %3")
                                .arg(QString::fromLatin1(a.tabula), QString::fromLatin1(a.kolonna));
        const int paliek = db::scalar<int>(c, sql.arg(uz)), apvienota = db::scalar<int>(c, sql.arg(no));
        if (paliek || apvienota)
            l << QStringLiteral("%1.%2 %3+%4")
                     .arg(QString::fromLatin1(a.tabula), QString::fromLatin1(a.kolonna))
                     .arg(paliek)
                     .arg(apvienota);
    }
    return l.join(QStringLiteral(", ")) + QStringLiteral("; stock sums of the item kept ") +
           KustibuSummas(c, uz) + QStringLiteral(", of the merged one ") + KustibuSummas(c, no);
}

// The run's own steps as it logs them, each with its time and, with ZOVADE_DATA_REDUCTION_STEPS=1, the
// engine's work since the step before (its attachment's record and page counters, read in a transaction
// of their own so each reading is fresh), on stderr; the per-goods lines are left out. The longest wait
// between two signs of life (a line, a step, a stop check) is kept for the clerk's 2 s.
class SoluLaiki : public ui::IProgress {
public:
    explicit SoluLaiki(db::Connection& c)
        : m_c(c), m_stats(qEnvironmentVariableIntValue("ZOVADE_DATA_REDUCTION_STEPS")) {
        m_t.start();
        m_pedejais = 0;
        if (m_stats) m_skaitli = skaitli();
    }
    void setRange(int) override { dzivs(); }
    void step(int) override { dzivs(); }
    void line(const QString& teksts, bool) override {
        dzivs();
        m_pedejaRinda = teksts;
        // a department's first goods item only
        if (teksts.contains(QLatin1String(" Prece ")) && !teksts.contains(QLatin1String(" Prece 1/"))) return;
        const double t = m_t.nsecsElapsed() / 1e9;
        if (m_kustibasNo < 0 && teksts.startsWith(QStringLiteral("Dzēšu noliktavas kustības")))
            m_kustibasNo = t;
        if (m_kustibasNo >= 0 && m_kustibasLidz < 0 &&
            teksts.startsWith(QStringLiteral("Pārrēķinu noliktavas kustību summas")))
            m_kustibasLidz = t;
        QString darbs;
        if (m_stats) {
            const std::vector<qint64> s = skaitli();
            QStringList l;
            for (size_t i = 0; i < s.size(); ++i)
                l << QStringLiteral("%1 %2").arg(QLatin1String(kNosaukumi[i])).arg(s[i] - m_skaitli[i]);
            darbs = QStringLiteral(" [") + l.join(QStringLiteral(", ")) + QLatin1Char(']');
            m_skaitli = s;
        }
        std::fprintf(stderr, "%8.2f s (+%6.2f)%s | %s\n", t, t - m_iepr, qPrintable(darbs),
                     qPrintable(teksts));
        m_iepr = t;
    }
    bool cancelled() const override {
        const_cast<SoluLaiki*>(this)->dzivs();
        return !m_apturetPie.isEmpty() && m_pedejaRinda.startsWith(m_apturetPie);
    }
    // Stop is asked for from the first line that starts with `teksts` on (ZOVADE_DATA_REDUCTION_STOP_AT),
    // so a run can be left as a clerk's Stop leaves it there and the next run measured after it.
    void apturetPie(const QString& teksts) { m_apturetPie = teksts; }
    double ilgakaisKlusums() const { return m_klusums; }
    // The longest wait over a second after each step's lines, longest first.
    QString garakieKlusumi() const {
        std::vector<std::pair<double, QString>> l;
        for (auto i = m_garakie.begin(); i != m_garakie.end(); ++i)
            l.emplace_back(i.value(), i.key());
        std::sort(l.rbegin(), l.rend());
        QStringList r;
        for (const auto& [t, solis] : l)
            r << QStringLiteral("%1 s after \"%2\"").arg(t, 0, 'f', 2).arg(solis);
        return r.join(QStringLiteral(", "));
    }
    // The ledger step (the opening rows written in place and the older rows deleted, a department a unit):
    // its time and its longest wait between two signs of progress; a negative time when it did not end.
    double kustibuSolis() const { return m_kustibasLidz < 0 ? -1 : m_kustibasLidz - m_kustibasNo; }
    double kustibuKlusums() const { return m_kustibuKlusums; }
    // The line shown last before the longest wait: the step it was spent in.
    const QString& klusumaVieta() const { return m_klusumaVieta; }

private:
    static constexpr const char* kNosaukumi[] = {"seq",   "idx",     "ins",   "upd",  "del",   "backout",
                                                 "purge", "expunge", "fetch", "read", "write", "mark"};
    std::vector<qint64> skaitli() {
        auto tr = m_c.newTransaction(db::Transaction::Kind::ReadOnlySnapshot);
        db::Query q(
            m_c,
            QStringLiteral("SELECT R.MON$RECORD_SEQ_READS, R.MON$RECORD_IDX_READS, R.MON$RECORD_INSERTS, "
                           "R.MON$RECORD_UPDATES, R.MON$RECORD_DELETES, R.MON$RECORD_BACKOUTS, "
                           "R.MON$RECORD_PURGES, R.MON$RECORD_EXPUNGES, "
                           "I.MON$PAGE_FETCHES, I.MON$PAGE_READS, I.MON$PAGE_WRITES, I.MON$PAGE_MARKS "
                           "FROM MON$ATTACHMENTS A JOIN MON$RECORD_STATS R ON R.MON$STAT_ID = "
                           "A.MON$STAT_ID JOIN MON$IO_STATS I ON I.MON$STAT_ID = A.MON$STAT_ID WHERE "
                           "A.MON$ATTACHMENT_ID = CURRENT_CONNECTION"),
            tr.get());
        q.open();
        std::vector<qint64> s;
        for (int i = 0; i < 12; ++i)
            s.push_back(q.field(i).asInt64());
        tr->commit();
        return s;
    }
    void dzivs() {
        const double t = m_t.nsecsElapsed() / 1e9;
        if (t - m_pedejais > m_klusums) {
            m_klusums = t - m_pedejais;
            m_klusumaVieta = m_pedejaRinda;
        }
        if (m_kustibasNo >= 0 && m_kustibasLidz < 0)
            m_kustibuKlusums = std::max(m_kustibuKlusums, t - m_pedejais);
        // the longest waits of each step apart: the step named by the line shown before it, its numbers
        // left out
        if (t - m_pedejais > 1.0) {
            static const QRegularExpression skaitli(QStringLiteral("[0-9]+"));
            const QString solis = QString(m_pedejaRinda).replace(skaitli, QStringLiteral("#"));
            double& garakais = m_garakie[solis];
            garakais = std::max(garakais, t - m_pedejais);
        }
        m_pedejais = t;
    }
    db::Connection& m_c;
    bool m_stats;
    QElapsedTimer m_t;
    double m_pedejais = 0, m_iepr = 0, m_klusums = 0;
    double m_kustibasNo = -1, m_kustibasLidz = -1, m_kustibuKlusums = 0;
    std::vector<qint64> m_skaitli;
    QString m_pedejaRinda, m_klusumaVieta, m_apturetPie;
    QMap<QString, double> m_garakie;
};

// At full scale a copy per side and round would hold several copies of the data set at once: with
// ZOVADE_DATA_REDUCTION_IN_PLACE=ours or bare, that side alone runs once on the database given, which
// must be a scratch copy, the merge and then the reduction (which leaves too few lines for the merge
// at a tenth), printing its time and what it left, so two
// runs on two fresh copies, one after the other, compare the sides.
void NaVietas(int argc, char** argv, bool musu) {
    auto dm = atskaisuDati::atvert(argc, argv);
    db::Connection& c = dm->c();
    const char* puse = musu ? "ours" : "bare";
    if (ietvert("merge")) {
        const int no = atskaisuDati::pirmaPrece, uz = atskaisuDati::pirmaPrece + 1;
        const int lidz =
            db::scalar<int>(c, QStringLiteral("SELECT FIRST 1 SKIP 49999 ISN FROM O_PRCOUT ORDER BY ISN"));
        atskaisuDati::izpilditSaglabajot(
            c, QStringLiteral("UPDATE O_PRCOUT SET ISPRECE = %1 WHERE ISN <= %2").arg(no).arg(lidz));
        const double s = sekundes([&] {
            if (musu)
                Apvienot(c, c,
                         Lietotajs{.LietotajaVards = QStringLiteral("BENCH"),
                                   .LietotajaTiesibas = QStringLiteral("52_TTTT69_TTTT")},
                         ApvienosanasVeids::Prece, no, uz, {});
            else
                bareApvienot(c, no, uz);
        });
        std::printf("data_reduction: merge in place, %s: %.2f s; %s\n", puse, s,
                    qPrintable(PecApvienosanas(c, no, uz)));
    }
    if (ietvert("reduction")) {
        SoluLaiki soli(c);
        soli.apturetPie(qEnvironmentVariable("ZOVADE_DATA_REDUCTION_STOP_AT"));
        const double s = sekundes([&] {
            if (musu) try {
                    Attirit(c,
                            Lietotajs{.LietotajaVards = QStringLiteral("BENCH"),
                                      .LietotajaTiesibas = QStringLiteral("52_TTTT69_TTTT")},
                            AttirisanasParametri{kD, true, true, true, 0, 1}, {}, soli);
                } catch (const core::Cancelled&) {
                    std::printf("data_reduction: stopped after \"%s\"\n", qPrintable(soli.klusumaVieta()));
                    return;
                }
            else
                bareAttirisana(c);
        });
        std::printf("data_reduction: reduction in place, %s: %.2f s; %s\n", puse, s,
                    qPrintable(PecAttirisanas(c).teksts()));
        if (musu)
            std::printf(
                "data_reduction: the longest wait between two signs of progress %.2f s, after \"%s\"\n",
                soli.ilgakaisKlusums(), qPrintable(soli.klusumaVieta()));
        if (musu)
            std::printf("data_reduction: the ledger step %.2f s, its longest wait %.2f s\n",
                        soli.kustibuSolis(), soli.kustibuKlusums());
        if (musu)
            std::printf("data_reduction: waits over a second by step: %s\n",
                        qPrintable(soli.garakieKlusumi()));
    }
}

// The check of the reduction's indexes that a run after an unfinished one makes first, alone: it writes
// nothing, so it runs on the kept data set itself (ZOVADE_DATA_REDUCTION_IN_PLACE=indexes), each of its
// lines with its time on stderr, then its time in all and its longest wait between two signs of progress.
void IndeksuParbaude(int argc, char** argv) {
    auto dm = atskaisuDati::atvert(argc, argv);
    db::Connection& c = dm->c();
    SoluLaiki soli(c);
    size_t nepilni = 0;
    const double s = sekundes([&] { nepilni = NepilniIndeksi(c, AttirisanasTabulas(), &soli).size(); });
    std::printf("data_reduction: index check, %zu tables: %.2f s, %zu indexes at odds with their table\n",
                static_cast<size_t>(AttirisanasTabulas().size()), s, nepilni);
    std::printf(
        "data_reduction: the check's longest wait between two signs of progress %.2f s, after \"%s\"\n",
        soli.ilgakaisKlusums(), qPrintable(soli.klusumaVieta()));
}

} // namespace

int main(int argc, char** argv) {
    BenchAtlase(argc, argv);
    // how often the job lock moves its hold to a new transaction (ms); a large value keeps it in one
    // transaction for the whole run, as it was held before, for the comparison
    if (qEnvironmentVariableIsSet("ZOVADE_DATA_REDUCTION_LOCK_RENEW_MS"))
        DarbaSledzene::atjaunosanasMs() = qEnvironmentVariableIntValue("ZOVADE_DATA_REDUCTION_LOCK_RENEW_MS");
    return BenchMain(argc, argv, [&] {
        const QString vieta = qEnvironmentVariable("ZOVADE_DATA_REDUCTION_IN_PLACE");
        if (vieta == QLatin1String("indexes")) return IndeksuParbaude(argc, argv);
        if (!vieta.isEmpty()) return NaVietas(argc, argv, vieta == QLatin1String("ours"));
        const QString avots = atskaisuDati::cels(argc, argv);
        atskaisuDati::atvert(argc, argv); // built when missing
        QTemporaryDir mape;
        const auto kopija = [&](const char* vards) {
            const QString f = mape.filePath(QString::fromLatin1(vards));
            QFile::remove(f);
            QFile::copy(avots, f);
            QByteArray cels = f.toLocal8Bit();
            char* args[] = {argv[0], cels.data()};
            return atskaisuDati::atvert(2, args);
        };
        if (ietvert("reduction")) {
            // what the run must leave: the stock of the day before as opening lines, nothing older
            int rindas = 0;
            double daudzums = 0;
            {
                auto dm = atskaisuDati::atvert(argc, argv);
                db::Query g(dm->c(), QStringLiteral("SELECT COUNT(*), SUM(Q) FROM (SELECT N.ISN, "
                                                    "A.ISPRECE, SUM(A.DAUDZUMS) Q FROM N_DEPART N, "
                                                    "ATLSARNODALA(N.ISN, '31.12.2023') A GROUP BY 1, 2 "
                                                    "HAVING ABS(SUM(A.DAUDZUMS)) > 0.00001)"));
                g.open();
                rindas = g.field(0).asInt();
                daudzums = g.field(1).asDouble();
            }
            std::vector<double> musu, bare;
            Skaitli musuSk, bareSk;
            for (int k = 0; k < reizes; ++k)
                for (int puse : {k % 2, 1 - k % 2}) {
                    auto dm = kopija(puse == 0 ? "ours.fdb" : "bare.fdb");
                    db::Connection& c = dm->c();
                    if (puse == 0) {
                        musu.push_back(sekundes([&] {
                            Attirit(c,
                                    Lietotajs{.LietotajaVards = QStringLiteral("BENCH"),
                                              .LietotajaTiesibas = QStringLiteral("52_TTTT69_TTTT")},
                                    AttirisanasParametri{kD, true, true, true, 0, 1}, {}, ui::noProgress());
                        }));
                        musuSk = PecAttirisanas(c);
                    } else {
                        bare.push_back(sekundes([&] { bareAttirisana(c); }));
                        bareSk = PecAttirisanas(c);
                    }
                }
            Rinda(qPrintable(
                      QStringLiteral("reduction before %1").arg(kD.toString(QStringLiteral("dd.MM.yyyy")))),
                  musu, bare);
            if (musuSk.rindas != rindas || std::abs(musuSk.daudzums - daudzums) > 0.001 || musuSk.vecie != 0)
                throw std::runtime_error("the reduction left other opening lines or older documents");
            if (!Vienadi(musuSk, bareSk))
                throw std::runtime_error(
                    QStringLiteral("the two sides of the reduction left different figures: ours %1, bare %2")
                        .arg(musuSk.teksts(), bareSk.teksts())
                        .toStdString());
            std::printf("data_reduction: checked, both sides: %s\n", qPrintable(musuSk.teksts()));
        }
        if (ietvert("merge")) {
            const int no = atskaisuDati::pirmaPrece, uz = atskaisuDati::pirmaPrece + 1;
            // the item gets 50,000 sales lines once, in a copy both sides start from
            const QString pamats = mape.filePath(QStringLiteral("merge-base.fdb"));
            {
                auto dm = kopija("merge-base.fdb");
                db::Connection& c = dm->c();
                const int lidz = db::scalar<int>(
                    c, QStringLiteral("SELECT FIRST 1 SKIP 49999 ISN FROM O_PRCOUT ORDER BY ISN"));
                atskaisuDati::izpilditSaglabajot(
                    c, QStringLiteral("UPDATE O_PRCOUT SET ISPRECE = %1 WHERE ISN <= %2").arg(no).arg(lidz));
            }
            std::vector<double> musu, bare;
            QString musuSk, bareSk;
            for (int k = 0; k < reizes; ++k)
                for (int puse : {k % 2, 1 - k % 2}) {
                    const QString f = mape.filePath(puse == 0 ? QStringLiteral("merge-ours.fdb")
                                                              : QStringLiteral("merge-bare.fdb"));
                    QFile::remove(f);
                    QFile::copy(pamats, f);
                    QByteArray cels = f.toLocal8Bit();
                    char* args[] = {argv[0], cels.data()};
                    auto dm = atskaisuDati::atvert(2, args);
                    db::Connection& c = dm->c();
                    if (puse == 0) {
                        musu.push_back(sekundes([&] {
                            Apvienot(c, c,
                                     Lietotajs{.LietotajaVards = QStringLiteral("BENCH"),
                                               .LietotajaTiesibas = QStringLiteral("52_TTTT69_TTTT")},
                                     ApvienosanasVeids::Prece, no, uz, {});
                        }));
                        musuSk = PecApvienosanas(c, no, uz);
                    } else {
                        bare.push_back(sekundes([&] { bareApvienot(c, no, uz); }));
                        bareSk = PecApvienosanas(c, no, uz);
                    }
                }
            Rinda("merge of a goods item with 50,000 lines", musu, bare);
            if (musuSk != bareSk)
                throw std::runtime_error(
                    QStringLiteral("the two sides of the merge moved different lines: ours %1, bare %2")
                        .arg(musuSk, bareSk)
                        .toStdString());
            std::printf("data_reduction: merge checked, both sides: %s\n", qPrintable(musuSk));
        }
    });
}
