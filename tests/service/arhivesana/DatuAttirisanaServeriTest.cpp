#include "common/data/DarbaSledzene.h"
#include "common/data/Klasifikatori.h"
#include "common/data/Lietotajs.h"
#include "common/data/LoguRegistrs.h"
#include "common/data/MainFormDati.h"
#include "common/output/Excelexport.h"
#include "platform/core/Cancelled.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include "platform/registry/RegKey.h"
#include "schema/tool/Schema.h"
#include "service/arhivesana/ArhivesanaDati.h"
#include "service/arhivesana/DatuAttirisanaDati.h"
#include "service/arhivesana/DatuAttirisanaForm.h"
#include "tests/service/arhivesana/ApturetaAttirisana.h"
#include "tests/testlib/TempDir.h"
#include "tests/testlib/TestDatabase.h"
#include "tests/testlib/WindowDriver.h"
#include "tests/testlib/ZovadeDb.h"

#include <QDateEdit>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <unistd.h>

// Two workstations of a firm on the server: the first one's reduction makes its archive copy where the
// database is, by the server, and is stopped half-way; the second one's login names the copy by its path
// on the server and the server, and its window finds that copy and runs the reduction to its end. A copy
// an older run left on a workstation's own disk is named with that computer, and a rerun elsewhere says
// where it is instead of copying the half-reduced firm.

namespace {

const QDate kServeraDiena(2026, 1, 1);

class AttirisanaServeri : public ::testing::Test {
protected:
    void SetUp() override {
        if (!sdb.available()) GTEST_SKIP() << testlib::ServerDatabase::why();
        if (StandartaGbak().isEmpty()) GTEST_SKIP() << "the server's backup tool is not installed";
        reg::setFile(tmp.file(QStringLiteral("reg.ini")));
        DokumentuIzvade::AtskaisuKatalogs = tmp.path() + QLatin1Char('/');
        pirma = db::Connection::attach(sdb.params());
        schema::fillDemo(*pirma);
        pirma->shared().commit();
        const db::ServerAddress s = db::serverAddress(sdb.params().database);
        serveris = s.host;
        kopija = QFileInfo(s.path).absolutePath() + QStringLiteral("/ARH-%1.FDB").arg(::getpid());
    }
    void TearDown() override {
        pirma.reset();
        if (!kopija.isEmpty()) QFile::remove(kopija);
        DokumentuIzvade::AtskaisuKatalogs.clear();
    }
    int skaits(db::Connection& c, const QString& sql) { return db::scalar<int>(c, sql); }

    testlib::ServerDatabase sdb{QStringLiteral("attirisana-serveri")};
    testlib::TempDir tmp;
    std::unique_ptr<db::Connection> pirma;
    QString serveris, kopija;
};

} // namespace

TEST_F(AttirisanaServeri, TheCopyIsTheServersAndASecondWorkstationFindsItAndEndsTheRun) {
    // the first workstation: the copy at a path on the server, then the run stopped after a few units
    const QString vieta = AttirisanasKopijasVieta(sdb.params().database, kopija);
    EXPECT_EQ(vieta, QStringLiteral("%1/%2:%3")
                         .arg(serveris)
                         .arg(db::serverAddress(sdb.params().database).port)
                         .arg(kopija));
    {
        // the tool as this workstation starts it, each start's arguments written down
        const QString gbak = tmp.file(QStringLiteral("gbak"));
        {
            QFile f(gbak);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(QStringLiteral("#!/bin/sh\necho \"$*\" >> '%1'\nexec '%2' \"$@\"\n")
                        .arg(tmp.file(QStringLiteral("argumenti")), StandartaGbak())
                        .toLocal8Bit());
            f.close();
            f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        AttirisanasKopija k{sdb.params().database,
                            sdb.params().user,
                            sdb.params().password,
                            kopija,
                            {gbak, NoklusetasGbakOpcijas(sdb.params().user)},
                            {gbak, {QStringLiteral("-c"), QStringLiteral("-v")}}};
        // a password the server refuses: the clerk told where, no copy, the password nowhere in the text
        AttirisanasKopija nepareiza = k;
        nepareiza.parole = QStringLiteral("nav-ta-parole");
        const QString kluda = VeidotAttirisanasKopiju(nepareiza, ui::noProgress());
        EXPECT_TRUE(kluda.startsWith(QStringLiteral("Serveris %1 kopiju neizveidoja: ").arg(serveris)))
            << kluda.toStdString();
        EXPECT_FALSE(kluda.contains(nepareiza.parole)) << kluda.toStdString();
        EXPECT_FALSE(QFileInfo::exists(kopija));
        QFile::remove(tmp.file(QStringLiteral("argumenti")));
        ASSERT_EQ(VeidotAttirisanasKopiju(k, ui::noProgress()), QString());
        // made by the server's service manager in the database's folder: the backup streamed into the
        // restore, no file of the firm on this workstation's disk
        const QString pakalpojums = QStringLiteral("%1/%2:service_mgr")
                                        .arg(serveris)
                                        .arg(db::serverAddress(sdb.params().database).port);
        QFile argumenti(tmp.file(QStringLiteral("argumenti")));
        ASSERT_TRUE(argumenti.open(QIODevice::ReadOnly));
        QStringList starti = QString::fromLocal8Bit(argumenti.readAll()).trimmed().split(QLatin1Char('\n'));
        starti.sort();
        EXPECT_EQ(starti,
                  (QStringList{QStringLiteral("-c -se %1 stdin %2").arg(pakalpojums, kopija),
                               QStringLiteral("-g -USER SYSDBA -se %1 %2 stdout")
                                   .arg(pakalpojums, db::serverAddress(sdb.params().database).path)}));
        EXPECT_TRUE(QFileInfo::exists(kopija));
        EXPECT_EQ(QDir(tmp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                  (QStringList{QStringLiteral("argumenti"), QStringLiteral("gbak")}));
        EXPECT_TRUE(AttirisanasKopijaIr(sdb.params(), vieta));
        db::ConnectParams a = sdb.params();
        a.database = vieta;
        EXPECT_EQ(ParbauditArhivu(*pirma, a, kServeraDiena, true), QString());
        // a second copy over it is refused, the first left as it is
        EXPECT_EQ(VeidotAttirisanasKopiju(k, ui::noProgress()),
                  QStringLiteral("Šāds datu kopijas fails jau eksistē."));
    }
    const int vecie =
        skaits(*pirma, QStringLiteral("SELECT COUNT(*) FROM O_PAVOUT WHERE DATUMS < '01.01.2026'"));
    ASSERT_GT(vecie, 0);
    {
        attirisana::Aptur a;
        a.pec = 3;
        AttirisanasParametri p;
        p.datums = kServeraDiena;
        p.kopija = vieta;
        EXPECT_THROW(Attirit(*pirma,
                             Lietotajs{.LietotajaVards = QStringLiteral("PIRMA"),
                                       .LietotajaTiesibas = QStringLiteral("69_TTTT")},
                             p, {}, a),
                     core::Cancelled);
        pirma->shared().rollback();
    }

    // the second workstation: its login names the copy on the server
    TMainFormDati dati;
    const auto bija = ProgrammasLogi().UzstaditDatus([&dati] { return &dati; });
    dati.KlasifikatoruRindas = &KlasifikatoruTabulas;
    dati.PieslegtZOVADE_DB(sdb.params().database, sdb.params().password);
    dati.PieslegtFdc(sdb.params().database, sdb.params().password);
    dati.LietotajaVards = QStringLiteral("OTRA");
    dati.LietotajaTiesibas = QStringLiteral("69_TTTT");
    const QString db = db::serverAddress(sdb.params().database).path;
    const QString zina =
        QStringLiteral(
            "Datu attīrīšana uz 01.01.2026 netika pabeigta: palaidiet to vēlreiz\nJa datu bāze ir bojāta "
            "(pēc sweep tās pārbaude gfix -v -full atrod kļūdas vai to nevar atvērt), atgriezieties pie "
            "kopijas, kas izveidota pirms darba: kad visas darba vietas ir izgājušas, aizstājiet datu bāzes "
            "failu %1 serverī %2 ar kopiju %3 serverī %2, tad palaidiet darbu vēlreiz. Pēc kopijas izveides "
            "saglabātie dokumenti jāievada vēlreiz.")
            .arg(db, serveris, kopija);
    EXPECT_EQ(NepabeigtoDarbuZinas(*dati.ZOVADE_DB), QStringList{zina});
    {
        testlib::WindowDriver klerks;
        TDatuAttirisana w(nullptr, testlib::SesijaNo(dati));
        testlib::showAndSettle(&w);
        testlib::Window k = klerks.on(&w);
        EXPECT_EQ(w.lbNepabeigts->text(), zina);
        EXPECT_EQ(w.shFails->text(), vieta);
        EXPECT_EQ(w.dtDatums->date(), kServeraDiena);
        klerks.answer(ui::Yes); // delete the older data
        klerks.answer(ui::Yes); // the copy is there: go on without a new one
        k.press(QStringLiteral("btProcess"));
        EXPECT_EQ(klerks.shown().last(), QStringLiteral("Process pabeigts"))
            << klerks.shown().join('|').toStdString();
        EXPECT_TRUE(klerks.shown().contains(QStringLiteral(
            "Šāds datu kopijas fails jau eksistē.\n Kopija netiks izveidota.\n\n Vai turpināt procesu ?")))
            << klerks.shown().join('|').toStdString();
    }
    EXPECT_EQ(NepabeigtieDarbi(*dati.ZOVADE_DB), QStringList());
    EXPECT_EQ(
        skaits(*dati.ZOVADE_DB, QStringLiteral("SELECT COUNT(*) FROM O_PAVOUT WHERE DATUMS < '01.01.2026'")),
        0);
    // the copy still holds the firm as it was before the first write
    {
        db::ConnectParams a = sdb.params();
        a.database = vieta;
        auto c = db::Connection::attach(a);
        EXPECT_EQ(skaits(*c, QStringLiteral("SELECT COUNT(*) FROM O_PAVOUT WHERE DATUMS < '01.01.2026'")),
                  vecie);
    }
    dati.Atvienot();
    ProgrammasLogi().UzstaditDatus(bija);
}

TEST_F(AttirisanaServeri, ACopyOnAnotherWorkstationsDiskIsNamedWithItAndNeverMadeAgain) {
    // a run of an older version, its copy on the disk of the computer "kase-2", stopped half-way
    {
        attirisana::Aptur a;
        a.pec = 3;
        AttirisanasParametri p;
        p.datums = kServeraDiena;
        p.kopija = QStringLiteral("/home/anna/ARH2026.FDB");
        EXPECT_THROW(Attirit(*pirma,
                             Lietotajs{.LietotajaVards = QStringLiteral("PIRMA"),
                                       .LietotajaTiesibas = QStringLiteral("69_TTTT")},
                             p, {}, a),
                     core::Cancelled);
        pirma->shared().rollback();
        auto tr = pirma->newTransaction(db::Transaction::Kind::AutoCommit);
        db::Query q(
            *pirma,
            QStringLiteral("UPDATE O_DARBU_TURETAJI SET DARBA_VIETA = 'kase-2' WHERE KOPIJA IS NOT NULL"),
            tr.get());
        q.exec();
    }
    EXPECT_TRUE(NepabeigtoDarbuZinas(*pirma).value(0).contains(
        QStringLiteral("ar kopiju /home/anna/ARH2026.FDB datorā kase-2, tad")))
        << NepabeigtoDarbuZinas(*pirma).value(0).toStdString();
    TMainFormDati dati;
    const auto bija = ProgrammasLogi().UzstaditDatus([&dati] { return &dati; });
    dati.KlasifikatoruRindas = &KlasifikatoruTabulas;
    dati.PieslegtZOVADE_DB(sdb.params().database, sdb.params().password);
    dati.PieslegtFdc(sdb.params().database, sdb.params().password);
    dati.LietotajaVards = QStringLiteral("OTRA");
    dati.LietotajaTiesibas = QStringLiteral("69_TTTT");
    const QString pirms = attirisana::Nospiedums(*dati.ZOVADE_DB);
    {
        testlib::WindowDriver klerks;
        TDatuAttirisana w(nullptr, testlib::SesijaNo(dati));
        testlib::showAndSettle(&w);
        testlib::Window k = klerks.on(&w);
        EXPECT_EQ(w.shFails->text(), QStringLiteral("/home/anna/ARH2026.FDB"));
        k.press(QStringLiteral("btProcess"));
        EXPECT_EQ(
            klerks.shown().join(QLatin1Char('|')), // refused before it asks whether to delete anything
            QStringLiteral("Datu kopija, kas izveidota pirms nepabeigtās datu attīrīšanas, ir "
                           "/home/anna/ARH2026.FDB datorā kase-2, un šeit tā nav atrodama. Palaidiet datu "
                           "attīrīšanu tur, kur kopija ir pieejama, vai ierakstiet ceļu, kur tā ir: jauna "
                           "kopija tagad saturētu daļēji attīrītus datus."))
            << klerks.shown().join('|').toStdString();
    }
    // nothing copied, nothing written
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("/home/anna/ARH2026.FDB")));
    EXPECT_EQ(attirisana::Nospiedums(*dati.ZOVADE_DB), pirms);
    dati.Atvienot();
    ProgrammasLogi().UzstaditDatus(bija);
}
