/*
 * Prepares a database session for the project tests and gives them short helpers to write and read
 * project data. SetUp directs the settings to a file of the test, sets the font and grants the
 * rights; a test then adds rows, each insert in its own committed save, and calls the data
 * functions or opens the window. TearDown destroys the window that is still open.
 */
#pragma once
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include "platform/registry/RegKey.h"
#include "reports/projekti/KopsummasDati.h"
#include "reports/projekti/PiesaistesDati.h"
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
        // The window keeps its dates in the registry when destroyed; with a file in the test's own
        // directory they do not carry over elsewhere.
        reg::setFile(dir.file(QStringLiteral("reg.ini")));
        testlib::useTestFont();
        z.dati.LietotajaTiesibas = QStringLiteral("47_TTTT");
    }
    // Deleting null does nothing, so tests without a window pass here too. A test that deletes its
    // window itself relies on this pointer being null afterwards.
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
    // Returns the single value of a query; the tests use it for keys as well as for counts.
    int skaits(const QString& sql) { return db::scalar<int>(c(), sql); }
    double summa(const QString& sql) { return db::scalar<double>(c(), sql); }
    // A payment received (SANEM_IZR 1, an expense) or made to us (2, income), committed.
    qint64 apmaksa(const char* datums, int sanemIzr, double summa, double parpalikums = 0, const char* dok = "A-1",
                   qint64 kl = 0) {
        // The total of a payment is summa plus parpalikums, for example 190 + 10 = 200. The date
        // is day.month.year, with a time if needed, and kl 0 means the fixture's client.
        db::SaveScope save(c());
        const qint64 isn =
            ins(QStringLiteral("INSERT INTO O_APMAKS (APMAKS_DAT, ISKLIENT, SANEM_IZR, APMAKS_SUM, PARPALIKUM, "
                               "APMAKS_DOK) VALUES ('%1', %2, %3, %4, %5, '%6') RETURNING ISN")
                    .arg(QString::fromLatin1(datums))
                    .arg(kl ? kl : klients)
                    .arg(sanemIzr)
                    .arg(summa)
                    .arg(parpalikums)
                    .arg(QString::fromLatin1(dok)));
        save.commit();
        return isn;
    }
    // An order to a supplier (PIEGADPIRCEJS 1, a planned cost) or from a buyer (2).
    qint64 pasutijums(const char* datums, int piegadPircejs, double kopsumma, const char* nr = "P-1", qint64 kl = 0) {
        db::SaveScope save(c());
        const qint64 isn =
            ins(QStringLiteral("INSERT INTO O_PASPAV (DATUMS, ISKLIENT, PIEGADPIRCEJS, KOPSUMMA, NR_PAVADZ) "
                               "VALUES ('%1', %2, %3, %4, '%5') RETURNING ISN")
                    .arg(QString::fromLatin1(datums))
                    .arg(kl ? kl : klients)
                    .arg(piegadPircejs)
                    .arg(kopsumma)
                    .arg(QString::fromLatin1(nr)));
        save.commit();
        return isn;
    }
    // With flag 0 dala is a percentage of the document's total, with flag 1 an amount: on a
    // payment of 200, flag 0 and 25 attach 50, flag 1 and 30 attach 30.
    void piesaistit(qint64 projekts, const char* tabula, qint64 dok, int flag, double dala) {
        saglabat(QStringLiteral("INSERT INTO O_PROJ_IZM (ISPROJEKTS, TABULA, ISTABULA, SUMMA_FLAG, SUMMAS_DALA) "
                                "VALUES (%1, '%2', %3, %4, %5)")
                     .arg(projekts)
                     .arg(QString::fromLatin1(tabula))
                     .arg(dok)
                     .arg(flag)
                     .arg(dala));
    }
    // The candidates of March 2024 in a mode.
    std::vector<Kandidats> kandidati(bool piesaistitie, int veids = 0) {
        KandidatuAtlase a;
        a.tikaiPiesaistitie = piesaistitie;
        a.veids = veids;
        a.no = QDate(2024, 3, 1);
        a.lidz = QDate(2024, 3, 31);
        return Kandidati(c(), a);
    }
    // A key alone does not identify a candidate, so the table must match too; a search for an
    // order has to pass Pasutijums. The result points into v and is valid only as long as v is.
    static const Kandidats* atrast(const std::vector<Kandidats>& v, qint64 isn, DokTabula t = DokTabula::Apmaksa) {
        for (const Kandidats& k : v)
            if (k.isn == isn && k.tabula == t) return &k;
        return nullptr;
    }

    // Answers and dialog steps are queued before the press that needs them; a pendingAnswers of 0
    // at the end proves that every expected question was asked.
    testlib::WindowDriver klerks;
};
