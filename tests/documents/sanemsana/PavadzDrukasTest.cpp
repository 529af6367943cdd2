#include "tests/documents/sanemsana/SanemsanaVide.h"

#include "common/output/Dizainers.h"
#include "documents/sanemsana/KasesIzdOrderis.h"
#include "documents/sanemsana/PavadzDrukas.h"
#include "documents/sanemsana/PavadzUzlimes.h"
#include "platform/ui/Actions.h"
#include "platform/ui/FileDialogs.h"
#include "platform/ui/Grid.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QThread>

namespace {

class PavadzDrukasTests : public SanemsanaVide {
protected:
    void TearDown() override {
        delete KasesIzdOrderis;
        SanemsanaVide::TearDown();
    }
    ui::ScriptedModal modals;

    // A stand-in program that writes its arguments into `zime`.
    QString programma(const QString& cels, const QString& zime) {
        QFile f(cels);
        f.open(QIODevice::WriteOnly);
        f.write(QStringLiteral("#!/bin/sh\necho \"$@\" > \"%1\"\n").arg(zime).toUtf8());
        f.close();
        f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
        return cels;
    }
    static bool gaidit(const QString& p) {
        QElapsedTimer t;
        t.start();
        while (!QFileInfo::exists(p) && t.elapsed() < 20000)
            QThread::msleep(20);
        QThread::msleep(50);
        return QFileInfo::exists(p);
    }
    static QString lasit(const QString& p) {
        QFile f(p);
        return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
    }
    // A waybill with two lines, both marked on the goods page.
    To_pavadz* atzimetasRindas() {
        const int h = galva("N8", QDate::currentDate());
        r1 = rinda(h, preceX, 3);
        r2 = rinda(h, preceY, 0);
        To_pavadz* l = logs();
        l->Lapas->setCurrentWidget(l->tabPreces);
        l->grdO_PRECE->markAll();
        return l;
    }
    QString karogi() {
        return db::scalar<QString>(c(), QStringLiteral("SELECT LIST(COALESCE(FLAG_PLZIME, '-'), '') FROM "
                                                       "(SELECT FLAG_PLZIME FROM O_PRECE ORDER BY ISN)"));
    }
    int r1 = 0, r2 = 0;
};

// The print commands are on; the cash order is filled from the current waybill's supplier.
TEST_F(PavadzDrukasTests, PrintCommandsAreConnected) {
    const int h = galva("N7", QDate::currentDate(), nodA, 0, "KOPSUMMA=12.5");
    To_pavadz* l = logs();
    EXPECT_TRUE(l->btPrint->isEnabled());
    for (const char* k : {"ArPrecuGrupu", "ArSertifikatu", "ArSkaituKaste", "BezPardCenam",
                          "SaisinataPardCenas", "SaisinataIepCenas", "SaisinataAtlikumi", "StingrasUzskaites",
                          "Invoice2Pap", "MaterialoVertibu", "KasesIzdevumaOrderis", "SanemtaSalidzinajums"})
        EXPECT_TRUE(l->Komandas->action(QString::fromLatin1(k))->isEnabled()) << k;
    EXPECT_EQ(PavadzDrukasIsn(l), h);

    l->Komandas->action(QStringLiteral("KasesIzdevumaOrderis"))->trigger();
    ASSERT_NE(KasesIzdOrderis, nullptr);
    EXPECT_EQ(modals.ran, QStringList({"KasesIzdOrderis"}));
    EXPECT_EQ(KasesIzdOrderis->shSanemNos->text(), "Piegādātājs SIA");
    EXPECT_EQ(KasesIzdOrderis->shSumma[0]->text(), "12.50");
}

TEST_F(PavadzDrukasTests, ComparisonWithoutMarkedWaybillsSaysSo) {
    galva("N7", QDate::currentDate());
    To_pavadz* l = logs();
    l->Komandas->action(QStringLiteral("SanemtaSalidzinajums"))->trigger();
    ASSERT_FALSE(zinas.shown.isEmpty());
    EXPECT_EQ(zinas.shown.last(), "Nav atzīmētas pavadzīmes izdrukai !!!");
}

// The outside label program gets the rows and the argument 1; the flag only after a hand-over.
TEST_F(PavadzDrukasTests, LabelsThroughTheOutsideProgram) {
    To_pavadz* l = atzimetasRindas();
    ASSERT_EQ(l->grdO_PRECE->markedKeys().size(), 2u);
    MainFormDati->PL_ZIMES_TIPS = 1;
    MainFormDati->PL_ZIMES_PATH = mape.filePath(QStringLiteral("nav.sh"));
    l->Komandas->action(QStringLiteral("PlauktuZimes"))->trigger();
    ASSERT_FALSE(zinas.shown.isEmpty());
    EXPECT_TRUE(zinas.shown.last().startsWith("Nav atrodams alternatīvās plauktu zīmes palaižamais fails"));
    EXPECT_EQ(karogi(), "--");

    const QString arg = mape.filePath(QStringLiteral("args.txt"));
    MainFormDati->PL_ZIMES_PATH = programma(mape.filePath(QStringLiteral("pl.sh")), arg);
    l->btPrintEtikete->click();
    ASSERT_TRUE(gaidit(arg));
    EXPECT_EQ(lasit(arg).trimmed(), "1");
    EXPECT_EQ(karogi(), "--"); // labels set no flag
    const QString csv = lasit(QDir(QDir::tempPath()).filePath(QStringLiteral("PlauktuZimes.csv")));
    EXPECT_EQ(csv.count(QLatin1Char('\n')), 2) << csv.toStdString();
    EXPECT_TRUE(csv.contains(QStringLiteral("%1;1;%2;").arg(preceX).arg(r1))) << csv.toStdString();

    QFile::remove(arg);
    l->Komandas->action(QStringLiteral("PlauktuZimes"))->trigger();
    ASSERT_TRUE(gaidit(arg));
    EXPECT_EQ(karogi(), "TT");
    const QString pecDaudzuma = lasit(QDir(QDir::tempPath()).filePath(QStringLiteral("PlauktuZimes.csv")));
    EXPECT_TRUE(pecDaudzuma.contains(QStringLiteral("%1;3;%2;").arg(preceX).arg(r1)))
        << pecDaudzuma.toStdString();
    EXPECT_TRUE(pecDaudzuma.contains(QStringLiteral("%1;0;%2;").arg(preceY).arg(r2)))
        << pecDaudzuma.toStdString();
}

// The designer path: a cancelled layout dialog or a missing designer hands nothing over and sets no flag.
TEST_F(PavadzDrukasTests, LabelsThroughTheDesigner) {
    To_pavadz* l = atzimetasRindas();
    MainFormDati->PL_ZIMES_TIPS = 0;
    ui::ScriptedFiles faili;
    l->Komandas->action(QStringLiteral("BrivasPlauktuZimes"))->trigger();
    ASSERT_EQ(faili.asked.size(), 1u);
    EXPECT_EQ(faili.asked[0].title, "Kur atrodas plauktu zīmes/uzlīmes fails ?");
    EXPECT_EQ(karogi(), "--");

    ASSERT_FALSE(QFileInfo::exists(KorvelaFails()));
    EXPECT_FALSE(DrukatPavadzUzlimes(l, PavadzUzlimjuVeids::PlauktuZimes, true));
    EXPECT_EQ(karogi(), "--");

    const QString arg = mape.filePath(QStringLiteral("korvela.txt"));
    programma(KorvelaFails(), arg);
    const bool nodotas = DrukatPavadzUzlimes(l, PavadzUzlimjuVeids::PlauktuZimes, false);
    const bool sagaidits = gaidit(arg);
    QFile::remove(KorvelaFails());
    EXPECT_TRUE(nodotas);
    ASSERT_TRUE(sagaidits);
    const QString args = lasit(arg);
    EXPECT_TRUE(args.contains(QDir(QCoreApplication::applicationDirPath()).filePath("PlauktuZimes.qr2")))
        << args.toStdString();
    EXPECT_TRUE(args.trimmed().endsWith("-3")) << args.toStdString();
    EXPECT_EQ(karogi(), "TT");
}

TEST_F(PavadzDrukasTests, LabelsWithoutMarkedLinesSaySo) {
    galva("N9", QDate::currentDate());
    To_pavadz* l = logs();
    EXPECT_FALSE(DrukatPavadzUzlimes(l, PavadzUzlimjuVeids::Etiketes, false));
    ASSERT_FALSE(zinas.shown.isEmpty());
    EXPECT_EQ(zinas.shown.last(), "Nav iezīmētas zovade, kam drukāt !!!");
}

} // namespace
