#pragma once
#include "common/data/Klasifikatori.h"
#include "common/data/MainFormDati.h"
#include "schema/tool/Schema.h"
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>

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
