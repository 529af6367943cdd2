#pragma once
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include "platform/registry/RegKey.h"
#include "reports/projekti/ProjektiDati.h"
#include "reports/projekti/ProjektuFinVadibaForm.h"
#include "tests/testlib/DrukasFixture.h"
#include "tests/testlib/WindowDriver.h"

// The project tests' database: the report firm with a client; each test adds its projects,
// payments, orders and attachments, committed as the window reads them.
class ProjektuTests : public DrukasTests {
protected:
    void SetUp() override {
        DrukasTests::SetUp();
        reg::setFile(dir.file(QStringLiteral("reg.ini")));
        testlib::useTestFont();
        z.dati.LietotajaTiesibas = QStringLiteral("47_TTTT");
    }
    void TearDown() override { delete ProjektuFinVadiba; }

    db::Connection& c() { return z.conn(); }
    qint64 projekts(const char* nos, qint64 vecaks = 0) {
        db::SaveScope save(c());
        const qint64 isn = ins(QStringLiteral("INSERT INTO N_PROJEKTS (GNOS, ISPARENT, ISAGENTS) VALUES "
                                              "('%1', %2, 1) RETURNING ISN")
                                   .arg(QString::fromUtf8(nos))
                                   .arg(vecaks));
        save.commit();
        return isn;
    }
    void saglabat(const QString& sql) {
        db::SaveScope save(c());
        exec(sql);
        save.commit();
    }
    int skaits(const QString& sql) { return db::scalar<int>(c(), sql); }

    testlib::WindowDriver klerks;
};
