#pragma once
#include "common/data/Klasifikatori.h"
#include "common/data/LoguRegistrs.h"
#include "common/data/MainFormDati.h"
#include "common/data/RakstitajuTiesibas.h"
#include "platform/db/Query.h"
#include "schema/tool/Schema.h"
#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <set>
#include <stdexcept>
#include <vector>

// The zone as the program fixes it at its start (app/main.cpp): without TZ the C library reads the zone
// file again on every local-time conversion, a cost per line the clerk's program does not have.
inline const bool benchLaikaJosla = [] {
    if (!qEnvironmentVariableIsSet("TZ")) qputenv("TZ", ":/etc/localtime");
    return true;
}();

// A rights text giving every kind of document the writers write all four letters (view, edit, new,
// delete), as the rights window writes it: a bench's user who is not ADMIN and may write what it times,
// so a writer's check of the right is measured as a clerk meets it.
inline QString benchRakstitajuTiesibas() {
    QString t;
    for (const RakstitajaTiesibas& r : RakstitajuTiesibas())
        t += r.kods + QStringLiteral("_TTTT");
    return t;
}

// The check run the tests make of a writing benchmark (ZOVADE_BENCH_CI=1): one round a side at its
// smallest size, so that a change that breaks what it times fails the tests, not the next measurement.
inline bool benchParbaude() {
    static const bool p = qEnvironmentVariableIntValue("ZOVADE_BENCH_CI") == 1;
    return p;
}
// The rounds a side: `reizes`, or one in the check run.
inline int benchReizes(int reizes) {
    return benchParbaude() ? 1 : reizes;
}
// A size of the bench: `izmers`, or `mazs` in the check run.
inline int benchIzmers(int izmers, int mazs) {
    return benchParbaude() ? mazs : izmers;
}

// Runs one statement (DDL, a filling EXECUTE BLOCK) in a transaction of its own.
inline void izpildit(db::Connection& c, const QString& sql) {
    db::Transaction t(c);
    t.start();
    c.executeImmediate(sql, &t);
    t.commit();
}

// The 20 departments and 20 agents ("Nodaļa 0" …, "Aģents 0" …) a register benchmark's documents are
// spread over; their keys follow the not-defined rows of each table.
inline void piepilditNodalasUnAgentus(db::Connection& c) {
    izpildit(c, QStringLiteral(R"(EXECUTE BLOCK AS
DECLARE I INTEGER = 0;
BEGIN
  WHILE (I < 20) DO BEGIN
    INSERT INTO N_DEPART (GNOS) VALUES ('Nodaļa ' || :I);
    INSERT INTO N_AGENTS (GNOS) VALUES ('Aģents ' || :I);
    I = I + 1;
  END
END)"));
}

// Reads every row of a statement with its parameters, as a report fetches all of its rows, in `tr` when
// given (else the shared transaction); returns how many.
inline int lasitVisas(db::Connection& c, const QString& sql, const db::Params& p = {},
                      db::Transaction* tr = nullptr) {
    db::Query q(c, sql, tr);
    q.setParams(p);
    int n = 0;
    for (q.open(); !q.eof(); q.next())
        ++n;
    return n;
}

// A stock-taking act's lines, goods item, quantity and prices, in one order, as text: two acts an
// import or split wrote on each side compare equal line by line.
inline QStringList aktaRinduTeksti(db::Connection& c, int akts) {
    QStringList r;
    db::Query q(c, QStringLiteral("SELECT ISPRECE, DAUDZUMS, PARD_CENA, IEP_CENA FROM O_PRATL_PRC WHERE "
                                  "ISPRATLPAV = :A ORDER BY 1, 2, 3, 4"));
    q.setParam(u"A", akts);
    const auto cena = [&q](int k) {
        return q.field(k).isNull() ? QStringLiteral("-") : QString::number(q.field(k).asDouble(), 'f', 4);
    };
    for (q.open(); !q.eof(); q.next())
        r << QStringLiteral("%1|%2|%3|%4")
                 .arg(q.field(0).asInt())
                 .arg(q.field(1).asDouble(), 0, 'f', 3)
                 .arg(cena(2), cena(3));
    return r;
}

// Where two lists of rows (each row's values as one text) first differ, or empty: the row's place,
// both sides' counts and the two texts (a row only one side has named so), so that a mismatch names
// the row and the figure at once.
inline std::string atskiriba(const QStringList& musu, const QStringList& bare) {
    for (qsizetype i = 0; i < std::max(musu.size(), bare.size()); ++i)
        if (musu.value(i) != bare.value(i))
            return (QStringLiteral("line %1 of %2/%3: ").arg(i).arg(musu.size()).arg(bare.size()) +
                    (i >= musu.size()   ? QStringLiteral("none against ") + bare.value(i)
                     : i >= bare.size() ? musu.value(i) + QStringLiteral(" against none")
                                        : musu.value(i) + QStringLiteral(" against ") + bare.value(i)))
                .toStdString();
    return {};
}

// Stops the bench when the two sides' rows differ, naming what was compared and the first difference.
inline void salidzinatRindas(const char* ko, const QStringList& musu, const QStringList& bare) {
    if (const std::string a = atskiriba(musu, bare); !a.empty())
        throw std::runtime_error(std::string(ko) + ": ours and the bare differ at " + a);
}

// Every row of a statement, its values as text joined by "|" ("-" for none), in `tr` when given.
inline QStringList rinduTeksti(db::Connection& c, const QString& sql, const db::Params& p = {},
                               db::Transaction* tr = nullptr) {
    db::Query q(c, sql, tr);
    q.setParams(p);
    QStringList r;
    for (q.open(); !q.eof(); q.next()) {
        QStringList v;
        for (int k = 0; k < q.fieldCount(); ++k)
            v << (q.field(k).isNull() ? QStringLiteral("-") : q.field(k).asString());
        r << v.join(QLatin1Char('|'));
    }
    return r;
}

// The current stock of every goods item, department and mark ("goods|department|mark"), taken before
// and after a side's work to tell what it moved.
using AtlikumuKarte = std::map<QString, double>;
inline AtlikumuKarte tekosieAtlikumi(db::Connection& c) {
    AtlikumuKarte a;
    db::Query q(c,
                QStringLiteral("SELECT ISPRECE, ISNODALA, NELEGALIZ, SUM(ATLIKUMS) FROM O_TEKATLIK GROUP BY "
                               "1, 2, 3"));
    for (q.open(); !q.eof(); q.next())
        a[QStringLiteral("%1|%2|%3")
              .arg(q.field(0).asString(), q.field(1).asString(), q.field(2).asString())] =
            q.field(3).asDouble();
    return a;
}
// The stock a side moved, a row "goods|department|mark|change" (three decimals) for each that changed,
// in key order.
inline QStringList atlikumuIzmainas(const AtlikumuKarte& pirms, const AtlikumuKarte& pec) {
    QStringList r;
    const auto vertiba = [](const AtlikumuKarte& k, const QString& a) {
        const auto i = k.find(a);
        return i == k.end() ? 0.0 : i->second;
    };
    std::set<QString> atslegas;
    for (const auto& [a, v] : pirms)
        atslegas.insert(a);
    for (const auto& [a, v] : pec)
        atslegas.insert(a);
    for (const QString& a : atslegas)
        if (const double d = vertiba(pec, a) - vertiba(pirms, a); std::abs(d) >= 0.0005)
            r << a + QLatin1Char('|') + QString::number(d, 'f', 3);
    return r;
}

// How a benchmark takes a database named on its command line.
enum class BenchDb {
    Reuse, // reads only: an existing database is measured as it is
    Fresh  // writes: a second run on the same rows would measure other work, so it starts anew
};

// The data module of a benchmark, connected as the program connects it, on the database
// named by the first argument or else on `fileName` in a folder of its own. A missing
// database is built from schema/ and filled by `fill` first; an existing one is reused, or
// refused by a benchmark that writes. `bezGaidisanas` builds it without forced writes (the engine
// then does not wait for the disk at every page it writes back), for data sets that are only read.
class BenchDataModule {
public:
    BenchDataModule(int argc, char** argv, const QString& fileName,
                    const std::function<void(db::Connection&)>& fill, BenchDb kind = BenchDb::Reuse,
                    bool bezGaidisanas = false) {
        path = argc > 1 ? QString::fromLocal8Bit(argv[1]) : m_dir.filePath(fileName);
        if (kind == BenchDb::Fresh && QFileInfo::exists(path))
            throw std::runtime_error(path.toStdString() +
                                     " exists: this benchmark writes, so it builds fresh data each run; "
                                     "name a new file");
        if (!QFileInfo::exists(path)) {
            db::ConnectParams p;
            p.database = path;
            // the check run measures nothing: it does not wait for the disk either
            if (bezGaidisanas || benchParbaude()) p.forcedWrites = 0;
            auto c = schema::createDatabase(p);
            fill(*c);
        }
        ProgrammasLogi().UzstaditDatus([this] { return &d; });
        d.KlasifikatoruRindas = &KlasifikatoruTabulas;
        d.PieslegtZOVADE_DB(path, {});
        d.PieslegtFdc(path, {});
        d.LietotajaVards = QStringLiteral("BENCH");
        d.LietotajaTiesibas = benchRakstitajuTiesibas();
    }
    ~BenchDataModule() {
        d.Atvienot();
        ProgrammasLogi().UzstaditDatus({});
    }
    db::Connection& c() { return *d.ZOVADE_DB; }

    TMainFormDati d;
    QString path;

private:
    QTemporaryDir m_dir;
};

// Seconds one run of `f` takes.
inline double sekundes(const std::function<void()>& f) {
    QElapsedTimer t;
    t.start();
    f();
    return t.nsecsElapsed() / 1e9;
}

// The median of a side's rounds, for a bench whose rounds each need a setting-up of their own (a fresh
// copy, an empty target) and so cannot go through laiki().
inline double mediana(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// The best and the median of `reizes` runs of each, in milliseconds, the two taken in turn (the
// side that goes first changes every round) so that the load of the machine falls on both alike.
struct AbuLaiki {
    double minA, medA, minB, medB;
};
inline AbuLaiki laiki(int reizes, const std::function<void()>& a, const std::function<void()>& b) {
    std::vector<double> ma, mb;
    auto merit = [](const std::function<void()>& f, std::vector<double>& m) {
        QElapsedTimer t;
        t.start();
        f();
        m.push_back(t.nsecsElapsed() / 1e6);
    };
    for (int i = 0; i < reizes; ++i) {
        if (i % 2 == 0) {
            merit(a, ma);
            merit(b, mb);
        } else {
            merit(b, mb);
            merit(a, ma);
        }
    }
    std::sort(ma.begin(), ma.end());
    std::sort(mb.begin(), mb.end());
    return {ma.front(), ma[ma.size() / 2], mb.front(), mb[mb.size() / 2]};
}

// A line of a few milliseconds is timed over more runs than three: its median would be one
// scheduling hiccup of the shared machine. After one run of each to see how long they take, about a
// second of each side, 3 to 41 runs.
inline AbuLaiki laikiPecIlguma(const std::function<void()>& a, const std::function<void()>& b) {
    const AbuLaiki pirmais = laiki(1, a, b);
    const double ilgakais = std::max({pirmais.medA, pirmais.medB, 0.1});
    return laiki(std::clamp(int(1000 / ilgakais) | 1, 3, 41), a, b);
}

// Medians of `reizes` runs of each, in milliseconds, taken in turn as laiki() takes them.
inline std::pair<double, double> medianas(int reizes, const std::function<void()>& a,
                                          const std::function<void()>& b) {
    const AbuLaiki l = laiki(reizes, a, b);
    return {l.medA, l.medB};
}

// The rounds of a bench whose two sides each write work of their own: round k runs `musu(k)` and
// `bare(k)`, the first changing every round, each returning the seconds its work took (what it sets up
// before it untimed); then `rindas(k, true)` and `rindas(k, false)` give what each side wrote in that
// round, each row's values as one text, which must be alike and not empty: the first difference stops
// the bench naming `ko` and the row. Gives both sides' medians in seconds.
struct KartuMedianas {
    double musu = 0, bare = 0;
    int kartas = 0;
    qsizetype rindas = 0; // the rows each side wrote in its last round
    double attieciba() const { return bare > 0 ? musu / bare : 0; }
};
inline KartuMedianas kartasPamisus(const char* ko, int reizes, const std::function<double(int)>& musu,
                                   const std::function<double(int)>& bare,
                                   const std::function<QStringList(int, bool)>& rindas) {
    std::vector<double> m, b;
    KartuMedianas r;
    for (int k = 0; k < reizes; ++k) {
        if (k % 2 == 0) {
            m.push_back(musu(k));
            b.push_back(bare(k));
        } else {
            b.push_back(bare(k));
            m.push_back(musu(k));
        }
        const QStringList rm = rindas(k, true), rb = rindas(k, false);
        if (rm.isEmpty())
            throw std::runtime_error(std::string(ko) + ": ours wrote nothing in round " +
                                     std::to_string(k + 1));
        salidzinatRindas(ko, rm, rb);
        r.rindas = rm.size();
    }
    r.musu = mediana(m);
    r.bare = mediana(b);
    r.kartas = reizes;
    return r;
}

// The report benches' optional name part after the database: only the lines whose name holds it run
// (all when there is none), so one line can be timed or profiled alone.
inline QString& benchAtlase() {
    static QString teksts;
    return teksts;
}
inline void BenchAtlase(int argc, char** argv) {
    if (argc > 2) benchAtlase() = QString::fromLocal8Bit(argv[2]);
}
inline bool ietvert(const char* nosaukums) {
    return QString::fromUtf8(nosaukums).contains(benchAtlase());
}

// The frame of a bench's main: an offscreen application, output by lines, a failure's text on stderr
// and exit code 1.
inline int BenchMain(int argc, char** argv, const std::function<void()>& bench) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    QApplication app(argc, argv);
    try {
        bench();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
