// Click to first paint of the goods, clients, receiving, sales and payments windows, each opened
// through its menu item's accessor and destroyed again, beside the statements the window's first page
// runs (as the server lists them prepared once it has painted) run bare, the two taken in turn. Two firms:
// the demo firm, and a large one (100,000 goods in 200 groups, 50,000 clients, 1,000,000 waybill lines).
// bench_window_open [demo database [large database]]: missing databases are built and filled first;
// existing ones are reused. Targets: first paint within 0.3 s on the demo, within 1 s on the large
// firm, and within 2 × the bare statements.
#include "../BenchDataModule.h"
#include "app/Logi.h"
#include "common/data/MainFormDati.h"
#include "platform/db/DataSet.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/Grid.h"
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QWidget>
#include <cstdio>
#include <map>

namespace {

constexpr int preces = 100000, grupas = 200, klienti = 50000, reizes = 3;
constexpr int sanemGalvas = 16000, izrGalvas = 4000, rindasGalvai = 50; // 1,000,000 lines

void demo(db::Connection& c) {
    schema::fillDemo(c);
}

void liela(db::Connection& c) {
    QElapsedTimer t;
    t.start();
    izpildit(
        c, QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < %1) DO BEGIN "
                          "INSERT INTO N_PRGRUP (ISN, ISPARENT, GNOS) VALUES (1000 + :I, 0, 'Grupa ' || :I); "
                          "I = I + 1; END "
                          "INSERT INTO N_DEPART (ISN, GNOS) VALUES (100, 'Noliktava'); "
                          "INSERT INTO N_AGENTS (ISN, GNOS) VALUES (100, 'Agents'); "
                          "UPDATE OR INSERT INTO O_APMKONTI (ISN, NOSAUKUMS, BANKAKASECITS) VALUES (1, "
                          "'Parskaitijums', 0) MATCHING (ISN); END")
               .arg(grupas));
    izpildit(c,
             QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < %1) DO BEGIN "
                            "INSERT INTO N_KLPREC (ISN, GNOS, ARTIKULS, ISPRGRUPA, PARDCENA1, NODOKLIS, "
                            "MERVIENIBA) VALUES (100 + :I, 'Prece ' || :I, '47' || :I, 1000 + MOD(:I, %2), "
                            "MOD(:I, 97) + 0.5, 21, 'gab.'); I = I + 1; END END")
                 .arg(preces)
                 .arg(grupas));
    izpildit(c, QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < %1) DO BEGIN "
                               "INSERT INTO N_KLIENT (ISN, GNOS, IDKODS, REGNR, PIRCEJS, PIEGADAT) VALUES "
                               "(100 + :I, 'Klients ' || :I, 'K' || :I, '4000' || :I, 'T', 'T'); "
                               "I = I + 1; END END")
                    .arg(klienti));
    // receiving lines leave their totals out (the windows read them, never compute them)
    for (int no = 0; no < sanemGalvas; no += 2000)
        izpildit(c,
                 QStringLiteral(
                     "EXECUTE BLOCK AS DECLARE I INTEGER = %1; DECLARE J INTEGER; DECLARE H INTEGER; BEGIN "
                     "RDB$SET_CONTEXT('USER_TRANSACTION', 'ZOVADE_SUMMAS_VELAK', 'T'); "
                     "WHILE (I < %2) DO BEGIN "
                     "INSERT INTO O_PAVADZ (ISKLIENT, ISNODALA, ISAGENTS, NR_PAVADZ, DAT_SANEM, DAT_PAVADZ, "
                     "APM_LIDZ, NELEGALIZ, PZ_BLOK) VALUES (100 + MOD(:I, %3), 100, 100, 'S' || :I, "
                     "CAST('01.01.2024' AS TIMESTAMP) + MOD(:I, 1000), CAST('01.01.2024' AS TIMESTAMP) + "
                     "MOD(:I, 1000), CAST('01.02.2024' AS TIMESTAMP) + MOD(:I, 1000), 'F', 'F') "
                     "RETURNING ISN INTO :H; J = 0; WHILE (J < %4) DO BEGIN "
                     "INSERT INTO O_PRECE (ISPAVADZ, ISPRECE, DAUDZUMS, CENA, NODOKLIS) VALUES (:H, "
                     "100 + MOD(:I * %4 + :J, %5), 10, 1.5, 21); J = J + 1; END "
                     "I = I + 1; END END")
                     .arg(no)
                     .arg(no + 2000)
                     .arg(klienti)
                     .arg(rindasGalvai)
                     .arg(preces));
    for (int no = 0; no < izrGalvas; no += 1000)
        izpildit(c,
                 QStringLiteral(
                     "EXECUTE BLOCK AS DECLARE I INTEGER = %1; DECLARE J INTEGER; DECLARE H INTEGER; DECLARE "
                     "N INTEGER; BEGIN WHILE (I < %2) DO BEGIN N = I + 1; "
                     "INSERT INTO O_PAVOUT (ISKLIENT, ISNODALA, ISAGENTS, ISMASINA, ISAPMAKSVEIDS, DATUMS, "
                     "NR_PAVADZ, PZ_SERIJA, NELEGALIZ) VALUES (100 + MOD(:I, %3), 100, 100, 1, 1, "
                     "CAST('01.01.2024' AS TIMESTAMP) + MOD(:I, 1000), :N, 'ZV', 'F') "
                     "RETURNING ISN INTO :H; J = 0; WHILE (J < %4) DO BEGIN "
                     "INSERT INTO O_PRCOUT (ISPAVOUT, ISPRECE, DAUDZUMS, CENA, NODOKLIS, IEP_CENA) VALUES "
                     "(:H, 100 + MOD(:I * %4 + :J, %5), 2, 2.5, 21, 1.5); J = J + 1; END "
                     "I = I + 1; END END")
                     .arg(no)
                     .arg(no + 1000)
                     .arg(klienti)
                     .arg(rindasGalvai)
                     .arg(preces));
    izpildit(c, QStringLiteral("EXECUTE PROCEDURE GENERATORS_PAST_KEYS"));
    std::printf("large firm generated in %.1f s\n", t.elapsed() / 1000.0);
}

// Catches the first paint of a window or any of its children.
struct PirmaKrasosana : QObject {
    QWidget* logs = nullptr;
    bool ir = false;
    bool eventFilter(QObject* o, QEvent* e) override {
        if (!ir && logs && e->type() == QEvent::Paint && o->isWidgetType() &&
            static_cast<QWidget*>(o)->window() == logs)
            ir = true;
        return false;
    }
};

// Milliseconds from building a window to its first paint; the window is destroyed after (`atverts`
// runs while it is still open).
double atvertLogu(const std::function<QWidget*()>& veidot, const std::function<void()>& atverts = {}) {
    PirmaKrasosana k;
    qApp->installEventFilter(&k);
    QElapsedTimer t;
    t.start();
    QWidget* w = veidot();
    k.logs = w;
    w->show();
    while (!k.ir && t.elapsed() < 30000)
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    const double ms = t.nsecsElapsed() / 1e6;
    qApp->removeEventFilter(&k);
    if (atverts) atverts();
    delete w;
    QApplication::processEvents();
    return ms;
}

double atvert(const QString& izvelne, const std::function<void()>& atverts = {}) {
    return atvertLogu([&] { return AtrastLogu(izvelne)->pieeja(nullptr); }, atverts);
}

// The statements prepared on the program's connections, as the server lists them, in a snapshot of
// their own.
QStringList sagatavotie(TMainFormDati& sesija) {
    QStringList r;
    for (db::Connection* c : {sesija.ZOVADE_DB, sesija.fdcZOVADE}) {
        if (!c) continue;
        auto t = c->newTransaction(db::Transaction::Kind::ReadOnlySnapshot);
        db::Query q(*c,
                    QStringLiteral("SELECT MON$SQL_TEXT FROM MON$STATEMENTS WHERE MON$ATTACHMENT_ID = "
                                   "CURRENT_CONNECTION AND MON$SQL_TEXT NOT CONTAINING 'MON$'"),
                    t.get());
        for (q.open(); !q.eof(); q.next())
            r << q.field(0).asString();
    }
    return r;
}

// A statement of a window's first page, with the values of its parameters where the window's grid
// runs it.
struct Vaicajums {
    QString sql;
    db::Params p;
    bool arNull = false;
};

// The statements a window's first page runs: those the connections hold prepared once it has painted
// on its first opening (a finished query's statement stays prepared for the next of its text) that were
// not prepared before it opened. A grid's list statement runs with the parameters its data set holds,
// so the bare reads the rows the window shows; another statement's parameter goes as NULL: it is
// prepared and run all the same, and the key lookups it makes find no row.
std::vector<Vaicajums> logaVaicajumi(TMainFormDati& sesija, const QString& izvelne, double& ms) {
    const QStringList pirms = sagatavotie(sesija);
    QStringList r;
    std::map<QString, Vaicajums> saraksti;
    ms = atvert(izvelne, [&] {
        for (const QString& s : sagatavotie(sesija))
            if (!pirms.contains(s) && !r.contains(s)) r << s;
        // ui::Grid declares no meta-object of its own, so a search by its type also finds every other
        // table view (a card's plain QTableWidget); only a real grid has a data set to ask
        for (QWidget* w : QApplication::topLevelWidgets())
            for (const QTableView* t : w->findChildren<QTableView*>()) {
                const auto* g = dynamic_cast<const ui::Grid*>(t);
                const db::DataSet* ds = g ? g->dataSet() : nullptr;
                if (!ds || !ds->active()) continue;
                std::vector<QString> vardi;
                saraksti[QString::fromUtf8(db::translateParams(ds->selectSql(), vardi))] = {ds->selectSql(),
                                                                                            ds->params()};
            }
    });
    std::vector<Vaicajums> v;
    for (QString s : r) {
        if (const auto it = saraksti.find(s); it != saraksti.end()) {
            v.push_back(it->second);
            continue;
        }
        bool citats = false, arNull = false;
        for (qsizetype i = 0; i < s.size(); ++i)
            if (s[i] == u'\'')
                citats = !citats;
            else if (s[i] == u'?' && !citats) {
                s.replace(i, 1, QStringLiteral("NULL"));
                arNull = true;
            }
        v.push_back({s, {}, arNull});
    }
    return v;
}

// The least a window showing that page costs: a bare window with one grid over the first statement,
// shown at the size of the registers; no menus, buttons, tree or saved layout.
double tuksaisLogs(db::Connection& c, const QString& sql) {
    db::DataSet ds;
    return atvertLogu([&] {
        auto* w = new QWidget;
        w->resize(1000, 650);
        auto* g = new ui::Grid(w, QStringLiteral("grdTukss"));
        g->resize(980, 630);
        ds.close();
        ds.setConnection(c);
        ds.setSelectSql(sql);
        ds.open();
        g->bind(ds);
        return w;
    });
}

int lasit(db::Connection& c, const Vaicajums& v, int rindas = 200) {
    db::Query q(c, v.sql);
    for (const QString& n : q.paramNames())
        for (const auto& [vards, vertiba] : v.p.items())
            if (vards.compare(n, Qt::CaseInsensitive) == 0) q.setParam(n, vertiba);
    int n = 0;
    for (q.open(); !q.eof() && n < rindas; q.next())
        ++n;
    return n;
}

struct Logs {
    const char* nosaukums;
    const char* izvelne;
    QStringList bare; // the list statement of a bare window with one grid, and what it needs
    int saraksts = 0; // the one of them its grid shows
};

// The program shows its main window before any other: fonts, style and the first widgets are set up
// by then, and no window pays for them.
void iesildit() {
    QWidget logs;
    logs.resize(400, 300);
    auto* g = new ui::Grid(&logs, QStringLiteral("grdIesildit"));
    g->resize(380, 280);
    logs.show();
    QApplication::processEvents();
}

void merit(const char* firma, TMainFormDati& sesija, db::Connection& c, double merkisMs) {
    iesildit();
    const QString pirmaGrupa = db::scalar<QString>(
        c, QStringLiteral("SELECT FIRST 1 ISPRGRUPA FROM N_KLPREC WHERE ISN > 1 ORDER BY ISPRGRUPA"));
    const std::vector<Logs> logi = {
        {"goods",
         "Zovade1",
         {QStringLiteral("SELECT ISN, ISPARENT, GNOS, COLOR FROM N_PRGRUP ORDER BY GNOS"),
          QStringLiteral("SELECT FIRST 200 ISN, ARTIKULS, GNOS, PARDCENA1, PARDCENA1 / (1 + NODOKLIS / 100), "
                         "MERVIENIBA FROM N_KLPREC WHERE ISPRGRUPA = %1 ORDER BY GNOS")
              .arg(pirmaGrupa)},
         1},
        {"clients",
         "Klienti1",
         {QStringLiteral("SELECT FIRST 200 ISN, IDKODS, GNOS, REGNR, PVNKODS, ADRESE FROM N_KLIENT ORDER BY "
                         "GNOS")}},
        {"receiving",
         "Pavadzmjureistrcija1",
         {QStringLiteral("SELECT FIRST 200 P.*, K.GNOS, D.GNOS, A.GNOS FROM O_PAVADZ P JOIN N_KLIENT K ON "
                         "P.ISKLIENT = K.ISN JOIN N_DEPART D ON P.ISNODALA = D.ISN JOIN N_AGENTS A ON "
                         "P.ISAGENTS = A.ISN ORDER BY P.DAT_PAVADZ DESC")}},
        {"sales",
         "Pavadzmjuizrakstana1",
         {QStringLiteral("SELECT FIRST 200 P.*, K.GNOS, D.GNOS FROM O_PAVOUT P JOIN N_KLIENT K ON P.ISKLIENT "
                         "= K.ISN JOIN N_DEPART D ON P.ISNODALA = D.ISN ORDER BY P.DATUMS DESC")}},
        {"payments",
         "Apmaksa1",
         {QStringLiteral("SELECT FIRST 200 A.*, K.GNOS FROM O_APMAKS A LEFT JOIN N_KLIENT K ON A.ISKLIENT = "
                         "K.ISN ORDER BY A.APMAKS_DAT DESC"),
          QStringLiteral("SELECT FIRST 200 P.ISN, P.NR_PAVADZ, P.KOPSUMMA, K.GNOS FROM O_PAVOUT P JOIN "
                         "N_KLIENT K ON P.ISKLIENT = K.ISN ORDER BY P.DATUMS DESC")}},
    };
    for (const Logs& l : logi) {
        double pirmais = 0;
        const std::vector<Vaicajums> vaicajumi =
            logaVaicajumi(sesija, QString::fromLatin1(l.izvelne), pirmais);
        const auto arParametriem =
            std::count_if(vaicajumi.begin(), vaicajumi.end(), [](const Vaicajums& v) { return v.arNull; });
        const auto [logs, bare] = medianas(
            reizes, [&] { atvert(QString::fromLatin1(l.izvelne)); },
            [&] {
                for (const Vaicajums& v : vaicajumi)
                    lasit(c, v);
            });
        const auto [tukss, bare2] = medianas(
            reizes, [&] { tuksaisLogs(c, l.bare.at(l.saraksts)); }, [] {});
        (void)bare2;
        std::printf("%s, %s window: first open %.0f ms, again %.0f ms (target %.0f ms), its %lld first-page "
                    "statements bare (200 rows each; grids' lists with their parameters, %lld others with a "
                    "NULL) %.1f ms, ratio "
                    "%.2f (target at most 2); a bare window with one grid over its list statement %.0f ms\n",
                    firma, l.nosaukums, pirmais, logs, merkisMs, static_cast<long long>(vaicajumi.size()),
                    static_cast<long long>(arParametriem), bare, logs / std::max(bare, 0.001), tukss);
    }
}

} // namespace

int main(int argc, char** argv) {
    return BenchMain(argc, argv, [&] {
        {
            BenchDataModule dm(argc > 1 ? 2 : 1, argv, QStringLiteral("window_open_demo.fdb"), demo);
            reg::setFile(QFileInfo(dm.path).dir().filePath(QStringLiteral("bench_window_open.ini")));
            dm.d.LietotajaVards = QStringLiteral("ADMIN");
            merit("demo", dm.d, dm.c(), 300);
        }
        char* liela_args[] = {argv[0], argc > 2 ? argv[2] : nullptr};
        BenchDataModule dm(argc > 2 ? 2 : 1, liela_args, QStringLiteral("window_open_large.fdb"), liela);
        reg::setFile(QFileInfo(dm.path).dir().filePath(QStringLiteral("bench_window_open_large.ini")));
        dm.d.LietotajaVards = QStringLiteral("ADMIN");
        std::printf("large firm: goods %d, clients %d, lines %d\n",
                    db::scalar<int>(dm.c(), QStringLiteral("SELECT COUNT(*) FROM N_KLPREC")),
                    db::scalar<int>(dm.c(), QStringLiteral("SELECT COUNT(*) FROM N_KLIENT")),
                    db::scalar<int>(dm.c(), QStringLiteral("SELECT (SELECT COUNT(*) FROM O_PRECE) + "
                                                           "(SELECT COUNT(*) FROM O_PAVOUT P JOIN O_PRCOUT R "
                                                           "ON R.ISPAVOUT = P.ISN) FROM RDB$DATABASE")));
        merit("large", dm.d, dm.c(), 1000);
    });
}
