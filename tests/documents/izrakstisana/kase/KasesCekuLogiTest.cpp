#include "documents/izrakstisana/kase/KasesCeki.h"
#include "documents/izrakstisana/logs/IzrakstisanaForm.h"
#include "documents/izrakstisana/operacijas/IzrakstIzvades.h"
#include "platform/core/NumberFormat.h"
#include "tests/documents/izrakstisana/IzrakstOperacijuVide.h"
#include "tests/testlib/WindowDriver.h"
#include <QAction>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// The register shows waybill K8 (12.10, unpaid) of department 101, a Gremolt point of sale (kind 8)
// whose KASE_DIR names a file in a temporary cash folder. The receipt routines are registered as
// the program registers them.
class KasesCekuLogi : public IzrakstOperacijuVide {
protected:
    void SetUp() override {
        IzrakstOperacijuVide::SetUp();
        testlib::useTestFont();
        core::setDecimalSeparator(QLatin1Char('.'));
        mape = dir.file(QStringLiteral("pos"));
        QDir().mkpath(mape);
        izpildit("UPDATE N_DEPART SET KASE_DIR = :D, KASESAPAR = 8 WHERE ISN = 101",
                 {{"D", mape + QStringLiteral("/POS.EXE")}});
        jauna = pavadzime("K8", 401, QDate::currentDate());
        izpildit("UPDATE O_PAVOUT SET PZ_SERIJA = 'KS' WHERE ISN = " + QString::number(jauna));
        rinda(jauna, gab, 1, 10);
        PavadzimesSummuProc(c(), jauna);
        commit();
        RegistretKasesCekus();
        f = std::make_unique<TIzrakstisana>(nullptr, d);
        f->show();
        f->Iestatijumi.KasesKlients = 401;
        f->Iestatijumi.LastIsNodala = 101;
        f->Iestatijumi.LastIsAgents = 201;
        f->Iestatijumi.LastIsMasina = 301;
        f->Iestatijumi.TekPZNr = 500;
        f->MakeO_PAVADZSQL(jauna, true);
    }
    void TearDown() override {
        f.reset();
        IzrCekaRutinas().clear();
        IzrakstOperacijuVide::TearDown();
    }
    QAction* komanda(const char* teksts) { return f->Darbiba(IzvelnesVards(QString::fromUtf8(teksts))); }
    // the newest waybill: client, department, number with series, payment account, date
    QString jaunaka() {
        db::Query q(c(),
                    QStringLiteral("SELECT FIRST 1 ISKLIENT, ISNODALA, NR_PAVADZ, PZ_SERIJA, ISAPMAKSVEIDS, "
                                   "DATUMS FROM O_PAVOUT ORDER BY ISN DESC"));
        q.open();
        return QStringLiteral("%1|%2|%3|%4|%5|%6")
            .arg(q.field(0).asInt())
            .arg(q.field(1).asInt())
            .arg(q.field(2).asString().trimmed(), q.field(3).asString().trimmed())
            .arg(q.field(4).asInt())
            .arg(q.field(5).asDate() == QDate::currentDate() ? "today" : "other");
    }
    std::unique_ptr<TIzrakstisana> f;
    testlib::WindowDriver klerks;
    QString mape;
    int jauna = 0;
};

TEST_F(KasesCekuLogi, ClerkRingsUpIntoTheDepartmentFolderAndGetsTheNextCashSale) {
    ASSERT_TRUE(komanda("Veidot čeku nodaļas katalogā"));
    EXPECT_TRUE(komanda("Veidot čeku nodaļas katalogā")->isEnabled());
    EXPECT_TRUE(komanda("Drukāt čeku")->isEnabled());
    const int pirms = skaitlis("SELECT COUNT(*) FROM O_PAVOUT");
    QStringList kludas, izslegtas;
    QString summa;
    klerks.inDialog([&](testlib::Window& w) {
        kludas = testlib::clippedTexts(w.widget());
        izslegtas = testlib::disabledCommands(w.widget());
        summa = w.text(QStringLiteral("edSumma1")).trimmed();
        w.press(QStringLiteral("OK"));
    });
    komanda("Veidot čeku nodaļas katalogā")->trigger();
    EXPECT_EQ(kludas, QStringList());
    EXPECT_EQ(izslegtas, QStringList());
    EXPECT_EQ(summa, "12.10");
    EXPECT_TRUE(klerks.shown().isEmpty()) << klerks.shown().join(u'|').toStdString();
    QFile pos(QDir(mape).filePath(QStringLiteral("comand.pos")));
    ASSERT_TRUE(pos.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pos.readAll().contains("SALE:  PLU=K8KS; QNTY=1; CENA=12.10;\r\n"));
    EXPECT_EQ(skaitlis("SELECT APMAKS_SUM * 100 FROM O_PAVOUT WHERE ISN = " + QString::number(jauna)), 1210);
    EXPECT_EQ(db::scalar<QString>(c(), "SELECT PZ_BLOK FROM O_PAVOUT WHERE ISN = " + QString::number(jauna)),
              "T");
    // the next cash sale: saved for the cash client, today, the running number, the receipt's series
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_PAVOUT"), pirms + 1);
    EXPECT_EQ(jaunaka(), "401|101|500|KS|1|today");
    EXPECT_EQ(f->Iestatijumi.TekPZNr, 501);

    // with "Pēc čeka neveidot jaunu pavadzīmi" the list stays on the receipt's waybill
    f->Darbiba(QStringLiteral("NeveidotJaunuPZ"))->setChecked(true);
    f->MakeO_PAVADZSQL(jauna, true);
    klerks.pressInDialog(QStringLiteral("OK"));
    komanda("Veidot čeku nodaļas katalogā")->trigger();
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_PAVOUT"), pirms + 1);
    EXPECT_EQ(f->Dati->TekosaPavadzime(), jauna);
    // already paid: the file again, no second payment
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_APMPAV WHERE ISPAVADZ = " + QString::number(jauna)), 1);

    // "Aizvērt" in the dialog: no new file, no new waybill
    f->Darbiba(QStringLiteral("NeveidotJaunuPZ"))->setChecked(false);
    pos.close();
    pos.remove();
    klerks.pressInDialog(QStringLiteral("Aizvērt"));
    komanda("Veidot čeku nodaļas katalogā")->trigger();
    EXPECT_FALSE(pos.exists());
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_PAVOUT"), pirms + 1);
    EXPECT_EQ(klerks.pendingAnswers(), 0u);
}

TEST_F(KasesCekuLogi, EachCommandServesOnlyItsKinds) {
    // a CHD register kind is "Drukāt čeku"'s: the folder command only locks the waybill
    izpildit("UPDATE N_DEPART SET KASESAPAR = 7 WHERE ISN = 101");
    commit();
    komanda("Veidot čeku nodaļas katalogā")->trigger();
    EXPECT_TRUE(klerks.dialogsRun().isEmpty());
    EXPECT_EQ(db::scalar<QString>(c(), "SELECT PZ_BLOK FROM O_PAVOUT WHERE ISN = " + QString::number(jauna)),
              "T");
    EXPECT_FALSE(QFile::exists(QDir(mape).filePath(QStringLiteral("comand.pos"))));
    // and "Drukāt čeku" refuses a paid waybill before anything
    izpildit("UPDATE O_PAVOUT SET APMAKS_SUM = 0.01 WHERE ISN = " + QString::number(jauna));
    commit();
    f->MakeO_PAVADZSQL(jauna, true);
    komanda("Drukāt čeku")->trigger();
    EXPECT_EQ(klerks.shown(), QStringList{"Pavadzīme jau ir apmaksāta, čeku izsist nevar !!!"});
    EXPECT_TRUE(klerks.dialogsRun().isEmpty());
}

} // namespace
