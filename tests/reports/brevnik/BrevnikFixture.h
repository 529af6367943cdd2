#pragma once
#include "platform/db/Query.h"
#include "platform/registry/RegKey.h"
#include "reports/brevnik/BrevnikDati.h"
#include "schema/tool/Vardnica.h"
#include "tests/testlib/TempDir.h"
#include "tests/testlib/WindowDriver.h"
#include "tests/testlib/ZovadeDb.h"
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace brevniks {

// The dictionary the program ships, built once for the whole test program.
inline QString PiegadataVardnica() {
    static QTemporaryDir dir;
    static const QString cels = [] {
        const QString p = dir.filePath(QStringLiteral("VIDEVUDODU.GDB"));
        db::ConnectParams c;
        c.database = p;
        schema::createDictionary(c);
        return p;
    }();
    return cels;
}

inline std::unique_ptr<db::Connection> Pieslegt(const QString& cels) {
    db::ConnectParams p;
    p.database = cels;
    return db::Connection::attach(p);
}

// A row of a crafted dictionary: name, description, type, relation, example source; offered unless
// `mast` is empty; a heading when `num` is 0.
inline QStringList Rinda(const QString& vards, const QString& apraksts,
                         const QString& tips = QStringLiteral("C"), const QString& rela = {},
                         const QString& klasf = {}, const QString& mast = QStringLiteral("X"), int num = 1) {
    return {vards, apraksts, tips, QStringLiteral("10"), QStringLiteral("0"), mast, QString::number(num),
            rela,  klasf};
}

class BrevnikTests : public ::testing::Test {
protected:
    void SetUp() override {
        reg::setFile(tmp.file(QStringLiteral("reg.ini")));
        testlib::useTestFont();
        z = std::make_unique<testlib::ZovadeDb>();
        vardnica = Pieslegt(PiegadataVardnica());
    }
    void TearDown() override {
        vardnica.reset();
        z.reset();
    }
    db::Connection& c() { return z->conn(); }
    Vardnica Ielasit(const QString& tabula) {
        Vardnica v;
        DbfScan(*vardnica, c(), tabula, v);
        return v;
    }
    // The offered field of that name; fails the test when the dictionary has none.
    static MyRec Lauks(const Vardnica& v, const QString& vards) {
        const VardnicasRinda* r = v.piedavatais(vards);
        EXPECT_TRUE(r) << vards.toStdString();
        return r ? r->rec : MyRec{};
    }
    static FiltraRinda Filtrs(const Vardnica& v, const QString& vards, const QString& op,
                              const QString& vertiba) {
        FiltraRinda f;
        const MyRec r = Lauks(v, vards);
        f.lauks = r.FIELD_DESC;
        f.rec = std::make_shared<MyRec>(r);
        f.izteiksme = op;
        f.piemers = vertiba;
        return f;
    }
    static FiltraRinda Markieris(const QString& m) {
        FiltraRinda f;
        f.izteiksme = m;
        return f;
    }
    // Prepares and opens the statement as the builder runs it, read only; the engine's message when
    // it cannot.
    QString Sagatavot(const QString& sql, int* rindas = nullptr) {
        try {
            auto tr = c().newTransaction(db::Transaction::Kind::ReadOnlySnapshot);
            db::Query q(c(), sql, tr.get());
            q.open();
            int n = 0;
            for (; !q.eof() && n < 1000; q.next())
                ++n;
            if (rindas) *rindas = n;
            return {};
        } catch (const core::Error& e) {
            return e.message() + QStringLiteral("\n") + sql;
        }
    }

    testlib::TempDir tmp;
    std::unique_ptr<testlib::ZovadeDb> z;
    std::unique_ptr<db::Connection> vardnica;
};

} // namespace brevniks
