#include "common/data/DarbaSledzene.h"
#include "common/data/Lietotajs.h"
#include "common/output/Excelexport.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/Busy.h"
#include "service/arhivesana/ArhivesanaDati.h"
#include "service/arhivesana/DatuAttirisanaDati.h"
#include "service/arhivesana/DatuAttirisanaForm.h"
#include "tests/app/klerks/KlerkaFixture.h"
#include "tests/testlib/AtlikumuParbuve.h"
#include "tests/testlib/NogalinamsBerns.h"
#include "tests/testlib/Validacija.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

// A clerk's reduction killed late, after its archive copy: the reduction's window and the login name the
// copy as the way back, and the firm returned to it as they say (every workstation out, the database
// file replaced by the copy) opens with every document it had, validates clean, its stock equal to its
// rebuild, no run named unfinished, and the reduction then runs to its end.

namespace {

const QDate kKopijasDiena(2026, 1, 1);

// The window's run on the firm `ZOVADE_KOPIJA_DB` as a clerk starts it, in a process of its own: the
// archive copy to `ZOVADE_KOPIJA_ARHIVS`, then the reduction, until the test kills it.
TEST(KopijaNogalinataisBerns, RunsTheWindowUntilKilled) {
    const QString db = qEnvironmentVariable("ZOVADE_KOPIJA_DB");
    if (db.isEmpty()) GTEST_SKIP() << "run by the archive copy's kill test as the clerk's workstation";
    testlib::TempDir tmp;
    reg::setFile(tmp.file(QStringLiteral("reg.ini")));
    DokumentuIzvade::AtskaisuKatalogs = tmp.path() + QLatin1Char('/');
    TMainFormDati dati;
    const auto bija = ProgrammasLogi().UzstaditDatus([&dati] { return &dati; });
    dati.KlasifikatoruRindas = &KlasifikatoruTabulas;
    dati.PieslegtZOVADE_DB(db, {});
    dati.PieslegtFdc(db, {});
    dati.LietotajaVards = QStringLiteral("BERNS");
    dati.LietotajaTiesibas = QStringLiteral("69_TTTT");
    {
        testlib::WindowDriver klerks;
        TDatuAttirisana w(nullptr, testlib::SesijaNo(dati));
        testlib::showAndSettle(&w);
        testlib::Window k = klerks.on(&w);
        klerks.chooseFile(qEnvironmentVariable("ZOVADE_KOPIJA_ARHIVS"));
        k.press(QStringLiteral("btGetKopijasFails"));
        w.dtDatums->setDate(kKopijasDiena);
        klerks.answer(ui::Yes);
        k.press(QStringLiteral("btProcess"));
        ADD_FAILURE() << "the run ended before it was killed: " << klerks.shown().join('|').toStdString();
    }
    dati.Atvienot();
    ProgrammasLogi().UzstaditDatus(bija);
}

class AttirisanaNogalinata : public KlerkaDiena {
protected:
    int skaits(const QString& sql) { return db::scalar<int>(c(), sql); }
    // The documents of every kind and their lines, whatever their date.
    QString Dokumenti() {
        QStringList r;
        for (const char* t :
             {"O_PAVADZ", "O_PRECE", "O_PAVOUT", "O_PRCOUT", "O_PARPAV", "O_PARPRC", "O_ATGPAV", "O_ATGPRC",
              "O_PRATL_PAV", "O_PRATL_PRC", "O_APMAKS", "O_PASPAV", "O_PASPRC"})
            r << QStringLiteral("%1 %2")
                     .arg(QLatin1String(t))
                     .arg(skaits(QStringLiteral("SELECT COUNT(*) FROM ") + QLatin1String(t)));
        return r.join(QStringLiteral(", "));
    }
    // The reduction's window as another workstation opens it: the line it shows of an unfinished run.
    QString LoguNepabeigts() {
        TDatuAttirisana w(nullptr, testlib::SesijaNo(z->dati));
        testlib::showAndSettle(&w);
        EXPECT_EQ(testlib::clippedTexts(&w), QStringList());
        return w.lbNepabeigts->isHidden() ? QString() : w.lbNepabeigts->text();
    }
};

} // namespace

TEST_F(AttirisanaNogalinata, TheArchiveCopyNamedAfterAKillBringsTheFirmBackWhole) {
    if (StandartaGbak().isEmpty()) GTEST_SKIP() << "the server's backup tool is not installed";
    const QString arhivs = tmp.file(QStringLiteral("ARH2026.FDB"));
    const QString pirms = Dokumenti();
    ASSERT_GT(skaits(QStringLiteral("SELECT COUNT(*) FROM O_PAVOUT WHERE DATUMS < '01.01.2026'")), 0);
    // the run's ledger writes counted on a copy run to its end, the firm made afresh, the kill set at
    // nine tenths of them: late, in the deletion of the ledger's old days
    int visi = 0;
    {
        testlib::apturetRakstot(c(), QStringLiteral("O_KUSTIBAS"), "INSERT OR DELETE", -1);
        AttirisanasParametri p;
        p.datums = kKopijasDiena;
        Attirit(c(), Lietotajs{.LietotajaVards = QStringLiteral("ADMIN")}, p, {}, ui::noProgress());
        c().shared().commitRetaining();
        visi = testlib::apturetasRindas(c());
        ASSERT_GT(visi, 10);
        z.reset();
        z = std::make_unique<testlib::ZovadeDb>();
        schema::fillDemo(c());
        c().shared().commitRetaining();
    }
    const QString db = z->tdb.path();
    testlib::apturetRakstot(c(), QStringLiteral("O_KUSTIBAS"), "INSERT OR DELETE", visi * 9 / 10);
    {
        auto cits = z->tdb.connect();
        testlib::NogalinamsBerns berns(
            QStringLiteral("KopijaNogalinataisBerns.*"),
            {{QStringLiteral("ZOVADE_KOPIJA_DB"), db}, {QStringLiteral("ZOVADE_KOPIJA_ARHIVS"), arhivs}});
        ASSERT_TRUE(
            berns.nogalinatKad([&] { return testlib::apturetasRindas(*cits) >= visi * 9 / 10; }, 240000))
            << berns.izvade();
    }
    c().executeImmediate(QStringLiteral("DROP TRIGGER ZV_APTURET"));
    c().shared().commitRetaining();
    ASSERT_TRUE(QFileInfo::exists(arhivs));
    // what every workstation is told: the run again, and the way back to the copy made before it
    const QString zina =
        QStringLiteral(
            "Datu attīrīšana uz 01.01.2026 netika pabeigta: palaidiet to vēlreiz\nJa datu bāze ir bojāta "
            "(pēc sweep "
            "tās pārbaude gfix -v -full atrod kļūdas vai to nevar atvērt), atgriezieties pie kopijas, "
            "kas izveidota pirms darba: kad visas darba vietas ir izgājušas, aizstājiet datu bāzes "
            "failu %1 ar kopiju %2, tad palaidiet darbu vēlreiz. Pēc kopijas izveides saglabātie "
            "dokumenti jāievada vēlreiz.")
            .arg(QDir::toNativeSeparators(db),
                 QDir::toNativeSeparators(QFileInfo(arhivs).absoluteFilePath()));
    EXPECT_EQ(LoguNepabeigts(), zina);
    EXPECT_EQ(NepabeigtoDarbuZinas(c()), QStringList{zina});
    // as the message says: every workstation out, the database file replaced by the copy
    z->dati.Atvienot();
    ASSERT_TRUE(QFile::remove(db));
    ASSERT_TRUE(QFile::copy(arhivs, db));
    EXPECT_EQ(testlib::validacija(db), (std::map<QString, int>{}));
    z->dati.PieslegtZOVADE_DB(db, {});
    z->dati.PieslegtFdc(db, {});
    // the kill's tool came along in the copy, made after it was set
    c().executeImmediate(QStringLiteral("DROP TRIGGER ZV_APTURET"));
    c().shared().commitRetaining();
    EXPECT_EQ(Dokumenti(), pirms);
    testlib::atlikumiKaParbuve(c());
    EXPECT_EQ(NepabeigtieDarbi(c()), QStringList());
    EXPECT_EQ(LoguNepabeigts(), QString());
    // and the reduction run again from there ends
    AttirisanasParametri p;
    p.datums = kKopijasDiena;
    p.kopija = arhivs;
    Attirit(c(), Lietotajs{.LietotajaVards = QStringLiteral("ADMIN")}, p, {}, ui::noProgress());
    c().shared().commitRetaining();
    EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM O_PAVOUT WHERE DATUMS < '01.01.2026'")), 0);
    testlib::atlikumiKaParbuve(c());
    EXPECT_EQ(NepabeigtieDarbi(c()), QStringList());
}
