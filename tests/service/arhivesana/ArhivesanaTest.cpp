#include "app/AutomatiskieProcesi.h"
#include "app/MainForm.h"
#include "common/data/Epasts.h"
#include "common/output/Excelexport.h"
#include "platform/core/PrivateFile.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "platform/proc/Proc.h"
#include "platform/proc/Zip.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/Busy.h"
#include "platform/ui/RadioGroup.h"
#include "service/arhivesana/ArhivesanaDati.h"
#include "service/arhivesana/ArhivesanaForm.h"
#include "tests/app/klerks/KlerkaFixture.h"
#include "tests/testlib/NogalinamsBerns.h"
#include "tests/testlib/SavsServeris.h"
#include "tests/testlib/TestDatabase.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QProcessEnvironment>
#include <QScopeGuard>
#include <csignal>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const QStringList kIzvelne{QStringLiteral("Serviss"), QStringLiteral("Datu arhivēšana")};

QString Gbak() {
    return StandartaGbak();
}

// A backup tool that writes down the arguments and the password it was given, then runs the real one:
// what every user of the machine could read from the process table is in `argumenti`.
QString IerakstosaisGbak(const QString& mape) {
    const QString skripts = QDir(mape).filePath(QStringLiteral("gbak"));
    QFile f(skripts);
    f.open(QIODevice::WriteOnly);
    f.write(QStringLiteral(
                "#!/bin/sh\nprintf '%s\\n' \"$@\" > '%1/argumenti'\nprintf '%s' \"$ISC_PASSWORD\" > "
                "'%1/parole'\nfor a; do k=$a; done\nstat -c %a \"$(dirname \"$k\")\" > '%1/kopijasMape'\n"
                "exec '%2' \"$@\"\n")
                .arg(mape, Gbak())
                .toLocal8Bit());
    f.close();
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return skripts;
}

QString Lasit(const QString& fails) {
    QFile f(fails);
    f.open(QIODevice::ReadOnly);
    return QString::fromLocal8Bit(f.readAll());
}

// The README's shell block of the backups section that restores an archive of the backup window.
QString ArhivaAtjaunosanasRindas() {
    const QString teksts = Lasit(qEnvironmentVariable("ZOVADE_SOURCE_DIR") + QStringLiteral("/README.md"));
    const qsizetype no = teksts.indexOf(QStringLiteral("\n## Backups\n"));
    const qsizetype lidz = teksts.indexOf(QStringLiteral("\n## "), no + 1);
    if (no < 0) return {};
    QString bloks;
    bool iekse = false;
    for (const QString& r : teksts.mid(no, lidz - no).split(QLatin1Char('\n'))) {
        if (r.startsWith(QLatin1String("```"))) {
            if (iekse && bloks.contains(QLatin1String("unzip"))) return bloks;
            iekse = r == QLatin1String("```sh");
            bloks.clear();
            continue;
        }
        if (iekse) bloks += r + QLatin1Char('\n');
    }
    return {};
}

// Each user table's row count, and the sums of the document amounts, as one text to compare.
QString Nospiedums(db::Connection& c) {
    QStringList tabulas;
    {
        db::Query q(c,
                    QStringLiteral("SELECT TRIM(RDB$RELATION_NAME) FROM RDB$RELATIONS WHERE "
                                   "COALESCE(RDB$SYSTEM_FLAG, 0) = 0 AND RDB$VIEW_BLR IS NULL ORDER BY 1"));
        for (q.open(); !q.eof(); q.next())
            tabulas << q.field(0).asString();
    }
    QStringList r;
    for (const QString& t : tabulas)
        r << t + QLatin1Char('=') +
                 QString::number(db::scalar<int>(c, QStringLiteral("SELECT COUNT(*) FROM ") + t));
    for (const char* s :
         {"SELECT SUM(DAUDZUMS * CENA) FROM O_PRCOUT", "SELECT SUM(DAUDZUMS * CENA) FROM O_PRECE",
          "SELECT SUM(APMAKS_SUM) FROM O_APMAKS", "SELECT SUM(SAKATLSUM) FROM N_KLIENT"})
        r << QString::number(db::scalar<double>(c, QString::fromLatin1(s)), 'f', 4);
    return r.join(QLatin1Char(';'));
}

// The backup restored with the tool's -c into a database of its own.
std::unique_ptr<db::Connection> Atjaunot(const QString& zip, const QString& mape, db::ConnectParams p) {
    QByteArray kopija;
    proc::ZipArchive z;
    if (!z.open(zip) || z.count() != 1 || !z.read(0, kopija)) return nullptr;
    const QString cpy = QDir(mape).filePath(QStringLiteral("atjaunot.cpy"));
    QFile f(cpy);
    f.open(QIODevice::WriteOnly);
    f.write(kopija);
    f.close();
    const QString fdb = QDir(mape).filePath(QStringLiteral("atjaunota.fdb"));
    QFile::remove(fdb);
    proc::RunOptions o;
    o.env = {{QStringLiteral("ISC_USER"), p.user}, {QStringLiteral("ISC_PASSWORD"), p.password}};
    const proc::RunResult r = proc::run(Gbak(), {QStringLiteral("-c"), cpy, fdb}, o);
    if (r.exitCode != 0) {
        ADD_FAILURE() << r.err.toStdString();
        return nullptr;
    }
    p.database = fdb;
    return db::Connection::attach(p);
}

// A backup tool that has written part of its copy and goes on no further: its process id in `gbak.pid`
// once the part is there.
QString IesaktaisGbak(const QString& mape) {
    const QString skripts = QDir(mape).filePath(QStringLiteral("gbak-iesakts"));
    QFile f(skripts);
    f.open(QIODevice::WriteOnly);
    f.write(
        QStringLiteral("#!/bin/sh\nfor a; do k=$a; done\nhead -c 65536 /dev/zero > \"$k\"\n"
                       "echo $$ > '%1/gbak.pid.new'\nmv '%1/gbak.pid.new' '%1/gbak.pid'\nexec sleep 600\n")
            .arg(mape)
            .toLocal8Bit());
    f.close();
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return skripts;
}

class ArhivesanaCels : public KlerkaDiena {
protected:
    void SetUp() override {
        KlerkaDiena::SetUp();
        if (Gbak().isEmpty()) GTEST_SKIP() << "the server's backup tool is not installed";
        QDir().mkpath(tmp.file(QStringLiteral("out")));
        QDir().mkpath(tmp.file(QStringLiteral("arh")));
        DokumentuIzvade::AtskaisuKatalogs = tmp.file(QStringLiteral("out")) + QLatin1Char('/');
    }
    QDateTime nakamais() {
        reg::RegKey r;
        if (!r.openKey(reg::root() + QStringLiteral("\\Arhivs"), false) ||
            !r.valueExists(QStringLiteral("NextLaiks")))
            return {};
        return r.readDateTime(QStringLiteral("NextLaiks"));
    }
    QString iestatijums(const char* v) {
        reg::RegKey r;
        r.openKey(reg::root() + QStringLiteral("\\Arhivs"), false);
        return r.valueExists(QString::fromLatin1(v)) ? r.readString(QString::fromLatin1(v)) : QString();
    }
    void iestatit(const char* v, const QString& vertiba) {
        reg::RegKey r;
        r.openKey(reg::root() + QStringLiteral("\\Arhivs"), true);
        r.writeString(QString::fromLatin1(v), vertiba);
    }
};

} // namespace

// The stored command: the tool's path (quoted or not, with blanks) and its options; a password an
// earlier version kept there is dropped with its value, however it is written.
TEST(GbakKomanda, ReadsThePathAndDropsThePassword) {
    struct Gadijums {
        const char* teksts;
        const char* riks;
        QStringList opcijas;
    } const gadijumi[] = {
        {"\"C:\\Program Files\\Firebird\\Firebird_2_5\\bin\\gbak.exe\" -g -v -USER SYSDBA -PAS slepena",
         "C:\\Program Files\\Firebird\\Firebird_2_5\\bin\\gbak.exe",
         {"-g", "-v", "-USER", "SYSDBA"}},
        {"/usr/bin/gbak -g -password slepena -v", "/usr/bin/gbak", {"-g", "-v"}},
        {"/usr/bin/gbak -pas slepena", "/usr/bin/gbak", {}},
        {"C:\\FB\\GBAK.EXE -g -PA slepena", "C:\\FB\\GBAK.EXE", {"-g", "-PA", "slepena"}},
        {"/opt/fb/bin/gbak -se \"localhost:service mgr\"",
         "/opt/fb/bin/gbak",
         {"-se", "localhost:service mgr"}},
        {"", "", {}},
    };
    for (const Gadijums& g : gadijumi) {
        SCOPED_TRACE(g.teksts);
        const GbakKomanda k = LasitGbakKomandu(QString::fromUtf8(g.teksts));
        EXPECT_EQ(k.riks, QString::fromUtf8(g.riks));
        EXPECT_EQ(k.opcijas, g.opcijas);
        // what the window shows reads back the same
        EXPECT_EQ(LasitGbakKomandu(GbakKomandasTeksts(k)), k);
    }
}

// A typed name keeps only its file part and the characters of a plain file name.
TEST(GbakKomanda, TypedNamesBecomePlainFileNames) {
    const std::pair<const char*, const char*> gadijumi[] = {
        {"05032025", "05032025"},       {"C:\\Arhivi\\marts", "marts"},
        {"../../etc/passwd", "passwd"}, {"..", ""},
        {"D:kopija", "kopija"},         {"nakts kopija*?", "naktskopija"},
        {"Rīga-1_a.b", "Rīga-1_a.b"},   {"   ", ""},
    };
    for (const auto& [ievade, vards] : gadijumi)
        EXPECT_EQ(DrossArhivaVards(QString::fromUtf8(ievade)), QString::fromUtf8(vards)) << ievade;
    EXPECT_EQ(ArhivaVardsNoDatuma(QDate(2025, 3, 5)), QStringLiteral("05032025"));
}

// Through the server, as a firm's workstation backs its database up: the password reaches the tool only
// in its environment, the archive restores into a database that counts and sums as the source; a wrong
// password or a missing tool leaves no archive and no copy.
TEST(ArhivesanaServeris, PasswordOnlyInTheEnvironmentAndTheArchiveRestores) {
    testlib::ServerDatabase sdb(QStringLiteral("arhivesana"));
    if (!sdb.available()) GTEST_SKIP() << testlib::ServerDatabase::why();
    // the engine set up before its first use, as a local attach does: loaded for the server alone it
    // would keep the installation's settings, and the later tests' local files could not be shared
    // with the backup tool
    db::prepareEmbeddedEngine();
    if (Gbak().isEmpty()) GTEST_SKIP() << "the server's backup tool is not installed";
    testlib::TempDir tmp;
    QDir().mkpath(tmp.file(QStringLiteral("out")));
    QDir().mkpath(tmp.file(QStringLiteral("arh")));
    ArhivesanasDarbs d;
    d.datuBaze = sdb.params().database;
    d.lietotajs = sdb.params().user;
    d.parole = sdb.params().password;
    d.arhivaMape = tmp.file(QStringLiteral("arh"));
    d.vards = QStringLiteral("nakts");
    d.komanda = {IerakstosaisGbak(tmp.path()), NoklusetasGbakOpcijas(d.lietotajs)};
    // a backup of the same name killed before, its partial copy left in its folder: the next backup
    // removes it (the folder named as this machine's runs name theirs, by a process that is gone)
    const QString mirusi = [&] {
        const core::PrivateSideFolder paraugs(QDir(d.arhivaMape).filePath(QStringLiteral("nakts.zip")));
        const pid_t berns = ::fork();
        if (berns == 0) ::_exit(0);
        ::waitpid(berns, nullptr, 0);
        const QString vards = QFileInfo(paraugs.path()).fileName();
        return QDir(d.arhivaMape)
            .filePath(QStringLiteral("nakts.zip.~%1@%2.abcdef")
                          .arg(berns)
                          .arg(vards.section(QLatin1Char('@'), 1).section(QLatin1Char('.'), 0, 0)));
    }();
    ASSERT_TRUE(QDir().mkpath(mirusi));
    {
        QFile dala(QDir(mirusi).filePath(QStringLiteral("nakts.cpy")));
        ASSERT_TRUE(dala.open(QIODevice::WriteOnly));
        dala.write(QByteArray(4096, 'x'));
    }

    // the whole firm in a file: the copy, while the tool writes it, in a folder only its owner may
    // enter, the archive readable by its owner only, under the usual umask
    const mode_t umaska = ::umask(022);
    ArhivesanasRezultats r = Arhivet(d, ui::noProgress());
    ::umask(umaska);
    ASSERT_TRUE(r.izdevies()) << r.zinojums.toStdString();
    EXPECT_EQ(r.arhivs, QDir(d.arhivaMape).filePath(QStringLiteral("nakts.zip")));
    EXPECT_EQ(Lasit(tmp.file(QStringLiteral("kopijasMape"))).trimmed(), QStringLiteral("700"));
    // beside the archive, never in the report folder
    EXPECT_TRUE(Lasit(tmp.file(QStringLiteral("argumenti")))
                    .trimmed()
                    .section(QLatin1Char('\n'), -1)
                    .startsWith(QDir(d.arhivaMape).filePath(QStringLiteral("nakts.zip.~"))))
        << Lasit(tmp.file(QStringLiteral("argumenti"))).toStdString();
    EXPECT_EQ(QFile::permissions(r.arhivs), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                QFileDevice::ReadUser | QFileDevice::WriteUser);
    // an archive written over keeps what its owner gave it
    QFile::setPermissions(r.arhivs, QFile::permissions(r.arhivs) | QFileDevice::ReadGroup);
    ASSERT_TRUE(Arhivet(d, ui::noProgress()).izdevies());
    EXPECT_TRUE(QFile::permissions(r.arhivs) & QFileDevice::ReadGroup);
    EXPECT_FALSE(Lasit(tmp.file(QStringLiteral("argumenti"))).contains(d.parole));
    EXPECT_EQ(Lasit(tmp.file(QStringLiteral("parole"))), d.parole);
    // the copy went with its folder
    EXPECT_EQ(QDir(d.arhivaMape).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{QStringLiteral("nakts.zip")});
    QStringList nosaukumi;
    ASSERT_TRUE(proc::zipEntryNames(r.arhivs, nosaukumi));
    EXPECT_EQ(nosaukumi, QStringList{QStringLiteral("nakts.cpy")});
    {
        auto avots = db::Connection::attach(sdb.params());
        auto atjaunota = Atjaunot(r.arhivs, tmp.path(), sdb.params());
        ASSERT_TRUE(atjaunota);
        EXPECT_EQ(Nospiedums(*atjaunota), Nospiedums(*avots));
    }
    // unpacked by hand under the usual umask, the whole firm stays its owner's only
    {
        const QString mape = tmp.file(QStringLiteral("izpakots"));
        int kods = -1;
        const QString izvade = testlib::palaistBash(
            QStringLiteral("umask 022; unzip -q -o '%1' -d '%2'; stat -c %a '%2/nakts.cpy'")
                .arg(r.arhivs, mape),
            QProcessEnvironment::systemEnvironment(), &kods);
        ASSERT_EQ(kods, 0) << izvade.toStdString();
        EXPECT_EQ(izvade.trimmed(), QStringLiteral("600")) << "the unpacked copy's mode";
    }
    // the README's restore lines, run as written on this archive on the test's server: the server's
    // address and folder, the archive's place and name stand in for the README's
    {
        QString rindas = ArhivaAtjaunosanasRindas();
        ASSERT_TRUE(rindas.contains(QStringLiteral("gbak -c"))) << rindas.toStdString();
        const QString serveris = qEnvironmentVariable("ZOVADE_TEST_SERVER") + QLatin1Char(':');
        const QString mape = qEnvironmentVariable("ZOVADE_TEST_SERVER_DIR");
        const QString vards = QStringLiteral("FIRMA-nakts-%1").arg(::getpid());
        rindas.replace(QStringLiteral("~/zovade-kopijas/01072026.zip"), r.arhivs)
            .replace(QStringLiteral("~/zovade-atjaunosana"), tmp.file(QStringLiteral("atjaunosana")))
            .replace(QStringLiteral("FIRMA-01072026"), vards)
            .replace(QStringLiteral("01072026"), QStringLiteral("nakts"))
            .replace(QStringLiteral("localhost/3050:"), serveris)
            .replace(QStringLiteral("/srv/zovade"), mape);
        QProcessEnvironment vide = QProcessEnvironment::systemEnvironment();
        vide.insert(QStringLiteral("ZOVADE_PAROLE"), sdb.params().password);
        vide.insert(QStringLiteral("PATH"), QFileInfo(QStringLiteral(ZOVADE_DB_TOOL)).absolutePath() +
                                                QLatin1Char(':') + vide.value(QStringLiteral("PATH")));
        int kods = -1;
        const QString izvade = testlib::palaistBash(rindas, vide, &kods);
        const QString fails = mape + QLatin1Char('/') + vards + QStringLiteral(".FDB");
        const auto prom = qScopeGuard([&] { QFile::remove(fails); });
        ASSERT_EQ(kods, 0) << rindas.toStdString() << izvade.toStdString();
        EXPECT_FALSE(QFileInfo::exists(tmp.file(QStringLiteral("atjaunosana/nakts.cpy"))));
        db::ConnectParams p = sdb.params();
        p.database = serveris + fails;
        auto avots = db::Connection::attach(sdb.params());
        auto atjaunota = db::Connection::attach(p);
        EXPECT_EQ(Nospiedums(*atjaunota), Nospiedums(*avots));
    }

    const QByteArray bija = Lasit(r.arhivs).toLocal8Bit();
    ArhivesanasDarbs nepareiza = d;
    nepareiza.parole = QStringLiteral("nav-ta-parole");
    r = Arhivet(nepareiza, ui::noProgress());
    EXPECT_EQ(r.kluda, ArhivesanasKluda::RiksNeizdevas);
    EXPECT_FALSE(r.zinojums.contains(nepareiza.parole));
    EXPECT_EQ(QDir(d.arhivaMape).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{QStringLiteral("nakts.zip")});
    EXPECT_EQ(Lasit(r.arhivs).toLocal8Bit(), bija); // the earlier archive stays as it was

    ArhivesanasDarbs bezRika = d;
    bezRika.vards = QStringLiteral("cits");
    bezRika.komanda.riks = tmp.file(QStringLiteral("nav/gbak"));
    EXPECT_EQ(Arhivet(bezRika, ui::noProgress()).kluda, ArhivesanasKluda::NavRika);
    ArhivesanasDarbs bezMapes = d;
    bezMapes.vards = QStringLiteral("cits");
    bezMapes.arhivaMape = tmp.file(QStringLiteral("nav"));
    EXPECT_EQ(Arhivet(bezMapes, ui::noProgress()).kluda, ArhivesanasKluda::NavMapes);
    EXPECT_EQ(QDir(d.arhivaMape).entryList(QDir::Files), QStringList{QStringLiteral("nakts.zip")});
}

// The clerk's backup from the menu: the place chosen with the button, the name typed, mail ticked;
// the archive restores into a database that counts and sums as the working one, the mail carries it,
// the next automatic backup moves to tomorrow and the window closes. A password an earlier version
// stored in the command is gone from the window and from the settings.
TEST_F(ArhivesanaCels, TheClerksBackupRestoresAndIsMailed) {
    iestatit("ArhPrepare", QStringLiteral("\"%1\" -g -v -USER SYSDBA -PAS slepena").arg(Gbak()));
    auto* w = Atvert<TArhivesana>(kIzvelne);
    ASSERT_TRUE(w);
    IerakstitEpastu pasts;
    IestatitServisaEpastu(&pasts);
    EXPECT_EQ(testlib::clippedTexts(w), QStringList());
    EXPECT_EQ(testlib::disabledCommands(w), QStringList());
    EXPECT_EQ(w->edAutoLaiks->text(), QStringLiteral("12:00"));
    EXPECT_EQ(w->shArhPrepare->text(), QStringLiteral("\"%1\" -g -v -USER SYSDBA").arg(Gbak()));
    EXPECT_EQ(w->DatuBazesVards, c().params().database);
    testlib::Window k = klerks.on(w);
    w->shArhPrepare->setText(QStringLiteral("\"%1\" -g -v").arg(IerakstosaisGbak(tmp.path())));

    klerks.chooseFile(tmp.file(QStringLiteral("arh/kopijas.zip")));
    k.press(QStringLiteral("BitBtn3"));
    EXPECT_EQ(w->shArhivaKatalogs->text(),
              QDir::toNativeSeparators(tmp.file(QStringLiteral("arh/kopijas.zip"))));
    k.type(QStringLiteral("shArhivaVards"), QStringLiteral("..\\vakara kopija"));
    k.tick(QStringLiteral("chkEMail"), true);
    k.press(QStringLiteral("btArhivet"));

    const QString zip = tmp.file(QStringLiteral("arh/vakarakopija.zip"));
    ASSERT_TRUE(QFileInfo(zip).isFile())
        << klerks.shown().join(QLatin1Char('|')).toStdString()
        << db::scalar<QString>(c(),
                               QStringLiteral("SELECT FIRST 1 PIEZIMES FROM O_ERRORINFO ORDER BY ISN DESC"))
               .toStdString();
    EXPECT_EQ(QDir(tmp.file(QStringLiteral("out"))).entryList(QDir::Files), QStringList());
    {
        auto atjaunota = Atjaunot(zip, tmp.path(), c().params());
        ASSERT_TRUE(atjaunota);
        EXPECT_EQ(Nospiedums(*atjaunota), Nospiedums(c()));
    }
    ASSERT_EQ(pasts.vestules.size(), 1);
    EXPECT_EQ(pasts.vestules[0].teksts, QStringLiteral("GDB KOPIJA"));
    EXPECT_EQ(nakamais(), QDateTime(core::today().addDays(1), QTime(12, 0)));
    EXPECT_FALSE(w->isVisible());
    EXPECT_FALSE(iestatijums("ArhPrepare").contains(QStringLiteral("slepena")));
    EXPECT_FALSE(iestatijums("ArhPrepare").contains(QStringLiteral("-PAS")));
    EXPECT_EQ(iestatijums("FailaVards"), QStringLiteral("..\\vakara kopija"));
    IestatitServisaEpastu(nullptr);
}

// A folder typed into the place is that folder, not its parent; the window closes saying where the
// archive went.
TEST_F(ArhivesanaCels, ATypedFolderTakesTheArchiveAndTheClerkIsTold) {
    auto* w = Atvert<TArhivesana>(kIzvelne);
    ASSERT_TRUE(w);
    testlib::Window k = klerks.on(w);
    w->shArhPrepare->setText(QStringLiteral("\"%1\" -g -v").arg(IerakstosaisGbak(tmp.path())));
    const QString mape = tmp.file(QStringLiteral("arh/dienas"));
    ASSERT_TRUE(QDir().mkpath(mape));
    k.type(QStringLiteral("shArhivaKatalogs"), mape);
    k.type(QStringLiteral("shArhivaVards"), QStringLiteral("kopija"));
    k.press(QStringLiteral("btArhivet"));
    const QString zip = QDir(mape).filePath(QStringLiteral("kopija.zip"));
    EXPECT_TRUE(QFileInfo(zip).isFile()) << klerks.shown().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(QDir(tmp.file(QStringLiteral("arh"))).entryList(QDir::Files), QStringList());
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(klerks.shown(),
              QStringList{QStringLiteral("Arhivēšana pabeigta. Arhīvs: ") + QDir::toNativeSeparators(zip)});
}

// What stops a backup, each with its message and no archive, the next automatic backup where it was,
// no mail: no place, no name, a time that is no time, a tool that is not there, a tool that fails.
TEST_F(ArhivesanaCels, AFailedBackupLeavesNoArchiveAndKeepsTheNextTime) {
    const QDateTime bija(QDate(2020, 1, 1), QTime(12, 0));
    {
        reg::RegKey r;
        r.openKey(reg::root() + QStringLiteral("\\Arhivs"), true);
        r.writeDateTime(QStringLiteral("NextLaiks"), bija);
    }
    auto* w = Atvert<TArhivesana>(kIzvelne);
    ASSERT_TRUE(w);
    IerakstitEpastu pasts;
    IestatitServisaEpastu(&pasts);
    testlib::Window k = klerks.on(w);
    k.tick(QStringLiteral("chkEMail"), true);
    const QString labs = w->shArhPrepare->text();
    const QString neesosa = tmp.file(QStringLiteral("nav/gbak"));
    // a tool that exits with an error: its database is not there
    const QString nepareizaDb = tmp.file(QStringLiteral("nav.fdb"));
    struct Gadijums {
        const char* nos;
        QString vieta, vards, laiks, komanda, db;
        const char* zina;
    } const gadijumi[] = {
        {"no place", "", "a", "12:00", labs, {}, "Nav izvēlēts arhīva katalogs"},
        {"no name",
         tmp.file(QStringLiteral("arh/a.zip")),
         "/..",
         "12:00",
         labs,
         {},
         "Nav ievadīts arhīva faila"},
        {"no time", tmp.file(QStringLiteral("arh/a.zip")), "a", "25:00", labs, {}, "laiks nav pareizs"},
        {"no tool", tmp.file(QStringLiteral("arh/a.zip")), "a", "12:00", neesosa, {}, "gbak nav atrasts"},
        {"no folder", tmp.file(QStringLiteral("nav/a.zip")), "a", "12:00", labs, {}, "katalogs neeksistē"},
        {"tool fails", tmp.file(QStringLiteral("arh/a.zip")), "a", "12:00", labs, nepareizaDb,
         "neizdevās izveidot"},
    };
    for (const Gadijums& g : gadijumi) {
        SCOPED_TRACE(g.nos);
        w->show();
        k.type(QStringLiteral("shArhivaKatalogs"), g.vieta);
        k.type(QStringLiteral("shArhivaVards"), g.vards);
        k.type(QStringLiteral("edAutoLaiks"), g.laiks);
        k.type(QStringLiteral("shArhPrepare"), g.komanda);
        w->DatuBazesVards = g.db.isEmpty() ? c().params().database : g.db;
        const int zinas = klerks.shown().size();
        k.press(QStringLiteral("btArhivet"));
        ASSERT_EQ(klerks.shown().size(), zinas + 1);
        EXPECT_TRUE(klerks.shown().last().contains(QString::fromUtf8(g.zina)))
            << klerks.shown().last().toStdString();
        EXPECT_EQ(QDir(tmp.file(QStringLiteral("arh"))).entryList(QDir::Files), QStringList());
        EXPECT_EQ(QDir(tmp.file(QStringLiteral("out"))).entryList(QDir::Files), QStringList());
        EXPECT_EQ(nakamais(), bija);
        EXPECT_TRUE(w->isVisible());
    }
    EXPECT_TRUE(pasts.vestules.isEmpty());
    k.type(QStringLiteral("edAutoLaiks"), QStringLiteral("12:00"));
    IestatitServisaEpastu(nullptr);
}

// The shell's daily tick backs up without showing the window once the next moment has passed, the
// name made from the tick's day; a failed backup stays due, and switched off or not due nothing runs.
TEST_F(ArhivesanaCels, TheDailyTickBacksUpWhenDue) {
    TMainForm& m = Galvenais();
    QDateTime tagad(QDate(2025, 1, 3), QTime(13, 0));
    m.AutoProcesi->Pulkstenis = [&] { return tagad; };
    {
        reg::RegKey r;
        r.openKey(reg::root() + QStringLiteral("\\Arhivs"), true);
        r.writeString(QStringLiteral("FailaVards"), QStringLiteral("vakardiena"));
        r.writeBool(QStringLiteral("VeidotNoDat"), true);
        r.writeString(QStringLiteral("AutoArhLaiks"), QStringLiteral("12:30"));
        r.writeString(QStringLiteral("ArhPrepare"), QStringLiteral("\"%1\" -g").arg(Gbak()));
    }
    const auto arhivi = [this] { return QDir(tmp.file(QStringLiteral("arh"))).entryList(QDir::Files); };
    struct Gadijums {
        const char* nos;
        int auto_;
        QDateTime nakamais;
        QString vieta;
        bool izveido;
        QDateTime pec;
    };
    const QDateTime ritdiena(QDate(2025, 1, 4), QTime(12, 30));
    const Gadijums gadijumi[] = {
        {"switched off", 0, tagad.addSecs(-60), tmp.file(QStringLiteral("arh/x.zip")), false,
         tagad.addSecs(-60)},
        {"not due", 1, tagad.addSecs(60), tmp.file(QStringLiteral("arh/x.zip")), false, tagad.addSecs(60)},
        {"no folder", 1, tagad.addSecs(-60), tmp.file(QStringLiteral("nav/x.zip")), false,
         tagad.addSecs(-60)},
        {"due", 1, tagad.addSecs(-60), tmp.file(QStringLiteral("arh/x.zip")), true, ritdiena},
    };
    for (const Gadijums& g : gadijumi) {
        SCOPED_TRACE(g.nos);
        if (Arhivesana) delete Arhivesana;
        {
            reg::RegKey r;
            r.openKey(reg::root() + QStringLiteral("\\Arhivs"), true);
            r.writeInteger(QStringLiteral("AutoArhivs"), g.auto_);
            r.writeDateTime(QStringLiteral("NextLaiks"), g.nakamais);
            r.writeString(QStringLiteral("Katalogs"), g.vieta);
        }
        const int zinas = klerks.shown().size();
        m.AutoProcesi->ArhivaLaiksTimer();
        EXPECT_EQ(arhivi(), g.izveido ? QStringList{QStringLiteral("03012025.zip")} : QStringList());
        EXPECT_EQ(nakamais(), g.pec);
        if (Arhivesana) EXPECT_FALSE(Arhivesana->isVisible());
        // the failed one says why; the others ask nothing
        EXPECT_EQ(klerks.shown().size(), zinas + (g.vieta.contains(QStringLiteral("nav")) ? 1 : 0));
    }
}

// The backup killed below: this test program run again, backing up into the folder it is given until it
// is killed in the tool's work.
TEST(ArhivesanaBerns, BacksUpUntilKilled) {
    const QString mape = qEnvironmentVariable("ZOVADE_ARHIVS_MAPE");
    if (mape.isEmpty()) GTEST_SKIP() << "run by the killed backup's test as its second process";
    ArhivesanasDarbs d;
    d.datuBaze = qEnvironmentVariable("ZOVADE_ARHIVS_DB");
    d.arhivaMape = mape;
    d.vards = QStringLiteral("nakts");
    d.komanda = {qEnvironmentVariable("ZOVADE_ARHIVS_RIKS"), {}};
    (void)Arhivet(d, ui::noProgress());
}

// A backup killed with its copy half written leaves its folder; the next backup, under another name,
// removes it, and keeps a folder of a backup still running and one of another machine.
TEST_F(ArhivesanaCels, TheNextBackupRemovesAKilledBackupsFolderWhateverItsName) {
    const QString arh = tmp.file(QStringLiteral("arh"));
    const QString gbakPid = tmp.file(QStringLiteral("gbak.pid"));
    {
        testlib::NogalinamsBerns berns(QStringLiteral("ArhivesanaBerns.BacksUpUntilKilled"),
                                       {{QStringLiteral("ZOVADE_ARHIVS_MAPE"), arh},
                                        {QStringLiteral("ZOVADE_ARHIVS_DB"), c().params().database},
                                        {QStringLiteral("ZOVADE_ARHIVS_RIKS"), IesaktaisGbak(tmp.path())}});
        ASSERT_TRUE(berns.nogalinatKad([&] { return QFileInfo(gbakPid).size() > 0; })) << berns.izvade();
    }
    // the tool goes down with the program, as at a power cut
    ::kill(pid_t(Lasit(gbakPid).trimmed().toLongLong()), SIGKILL);
    const QStringList nogalinata = QDir(arh).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    ASSERT_EQ(nogalinata.size(), 1);
    ASSERT_TRUE(nogalinata[0].startsWith(QStringLiteral("nakts.zip.~"))) << nogalinata[0].toStdString();
    EXPECT_EQ(QFileInfo(QDir(arh).filePath(nogalinata[0] + QStringLiteral("/nakts.cpy"))).size(), 65536);

    QProcess dzivs;
    dzivs.start(QStringLiteral("sleep"), {QStringLiteral("60")});
    ASSERT_TRUE(dzivs.waitForStarted());
    const QString dators = nogalinata[0].section(QLatin1Char('@'), 1).section(QLatin1Char('.'), 0, 0);
    const QString mirusais = nogalinata[0].section(QLatin1Char('~'), 1).section(QLatin1Char('@'), 0, 0);
    QStringList paliek = {QStringLiteral("dienas.zip.~%1@%2.abcdef").arg(dzivs.processId()).arg(dators),
                          QStringLiteral("dienas.zip.~%1@cits-dators.abcdef").arg(mirusais)};
    for (const QString& n : paliek)
        ASSERT_TRUE(QDir(arh).mkdir(n));

    auto* w = Atvert<TArhivesana>(kIzvelne);
    ASSERT_TRUE(w);
    testlib::Window k = klerks.on(w);
    k.type(QStringLiteral("shArhivaKatalogs"), arh);
    k.type(QStringLiteral("shArhivaVards"), QStringLiteral("vakara"));
    k.type(QStringLiteral("shArhPrepare"), QStringLiteral("\"%1\" -g").arg(Gbak()));
    k.press(QStringLiteral("btArhivet"));
    EXPECT_TRUE(QFileInfo(QDir(arh).filePath(QStringLiteral("vakara.zip"))).isFile())
        << klerks.shown().join(QLatin1Char('|')).toStdString();
    QStringList palika = QDir(arh).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    palika.sort();
    paliek.sort();
    EXPECT_EQ(palika, paliek) << "the killed backup's folder " << nogalinata[0].toStdString();
    dzivs.kill();
    dzivs.waitForFinished();
}
