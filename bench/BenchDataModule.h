#pragma once
#include "common/data/Klasifikatori.h"
#include "common/data/MainFormDati.h"
#include "schema/tool/Schema.h"
#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

// Runs one statement (DDL, a filling EXECUTE BLOCK) in a transaction of its own.
inline void izpildit(db::Connection& c, const QString& sql) {
    db::Transaction t(c);
    t.start();
    c.executeImmediate(sql, &t);
    t.commit();
}

// The data module of a benchmark, connected as the program connects it, on the database
// named by the first argument or else on `fileName` in a folder of its own. A missing
// database is built from schema/ and filled by `fill` first; an existing one is reused.
class BenchDataModule {
public:
    BenchDataModule(int argc, char** argv, const QString& fileName,
                    const std::function<void(db::Connection&)>& fill) {
        path = argc > 1 ? QString::fromLocal8Bit(argv[1]) : m_dir.filePath(fileName);
        if (!QFileInfo::exists(path)) {
            db::ConnectParams p;
            p.database = path;
            auto c = schema::createDatabase(p);
            fill(*c);
        }
        MainFormDati = &d;
        d.KlasifikatoruRindas = &KlasifikatoruTabulas;
        d.PieslegtZOVADE_DB(path, {});
        d.PieslegtFdc(path, {});
        d.LietotajaVards = QStringLiteral("BENCH");
    }
    ~BenchDataModule() {
        d.Atvienot();
        MainFormDati = nullptr;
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

// Medians of `reizes` runs of each, in milliseconds, the two taken in turn so that the load of
// the machine falls on both alike.
inline std::pair<double, double> medianas(int reizes, const std::function<void()>& a,
                                          const std::function<void()>& b) {
    std::vector<double> ma, mb;
    for (int i = 0; i < reizes; ++i) {
        QElapsedTimer t;
        t.start();
        a();
        ma.push_back(t.nsecsElapsed() / 1e6);
        t.start();
        b();
        mb.push_back(t.nsecsElapsed() / 1e6);
    }
    std::sort(ma.begin(), ma.end());
    std::sort(mb.begin(), mb.end());
    return {ma[ma.size() / 2], mb[mb.size() / 2]};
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
