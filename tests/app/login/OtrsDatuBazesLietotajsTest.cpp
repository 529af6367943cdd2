/*
 * Runs a README's shell block of grants against a private database server, then drives the
 * document writers over a connection signed in as the user that block creates. The order is fixed:
 * the demonstration rows are committed first, the grants run next, and only then can KLERKS
 * attach. The cases share that one connection and are settled one at a time, by a commit when the
 * case returns and a rollback when it throws. The sales waybill's key passes from the first case
 * to the cash register case and to the last check. The results are read back over a separate
 * attachment with the owner's parameters, which sees committed rows only.
 */
#include "app/PrecuSaites.h"
#include "common/data/Klasifikatori.h"
#include "common/data/MainFormDati.h"
#include "common/rakstitaji/TO_atgpavTable.h"
#include "common/rakstitaji/TO_parcpvTable.h"
#include "common/rakstitaji/TO_parpavTable.h"
#include "common/rakstitaji/TO_paspavTable.h"
#include "common/rakstitaji/TO_prcoutTable.h"
#include "common/rakstitaji/TO_preceTable.h"
#include "documents/apmaksas/ApmaksuDati.h"
#include "documents/atlikumi/AktaDati.h"
#include "documents/izrakstisana/kase/KasesLasitaji.h"
#include "documents/izrakstisana/operacijas/IzrakstDzesana.h"
#include "platform/core/Clock.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/Messages.h"
#include "schema/tool/Schema.h"
#include "tests/schema/tool/ReadmeAizstajeji.h"
#include "tests/testlib/PieslegtaVeidne.h"
#include "tests/testlib/SavsServeris.h"
#include "tests/testlib/TempDir.h"
#include <QFile>
#include <functional>
#include <gtest/gtest.h>

// README's grants for a second database user, run as written on a server: that user's workstation then
// saves a document of every register, a stock-taking act's line, a cash register's sales, a deletion and a
// payment, as a clerk's workstation signed in as that database user does. Each of them runs the firm's
// triggers, procedures and stored functions in that user's name.
TEST(OtrsDatuBazesLietotajs, READMEsGrantsLetASecondDatabaseUserSaveEveryKindOfDocument) {
    testlib::TempDir tmp;
    reg::setFile(tmp.file(QStringLiteral("reg.ini")));
    // The test clock stands on the day the documents carry in `diena`, so they are dated today
    // whatever the real date is.
    core::setTodayForTests(QDate(2026, 1, 20));
    testlib::SavsServeris s;
    ASSERT_TRUE(s.gatavs) << s.kludas.toStdString();
    // the firm's database as its owner's first sign-in leaves it, with the demonstration firm
    const QString fails = s.datuMape() + QStringLiteral("/FIRMA.FDB");
    // QFile::copy returns false rather than overwrite an existing file, and everything below needs
    // this copy, so a failure ends the test here.
    ASSERT_TRUE(QFile::copy(testlib::pieslegtaVeidne(), fails));
    // QFile::copy carries the source's permissions over, so a read-only template would give a
    // database that cannot be written; owner read and write are set outright.
    QFile::setPermissions(fails, QFile::ReadOwner | QFile::WriteOwner);
    db::ConnectParams sysdba;
    sysdba.database = QStringLiteral("127.0.0.1/%1:%2").arg(s.ports).arg(fails);
    sysdba.password = s.parole;
    sysdba.charset = QStringLiteral("UTF8");
    {
        // The connection lives in its own block and commits before that block ends: the grants and
        // the clerk's session come from other attachments, which would not see uncommitted rows.
        auto c = db::Connection::attach(sysdba);
        schema::fillDemo(*c, {});
        c->shared().commit();
    }

    // README's block, its server's path and the owner's password for the test server's
    QString bloks = readme::sadalasBloks(QStringLiteral("## Several workstations on one server database"),
                                         QStringLiteral("GRANT ALL ON"));
    // The sign-in below uses exactly this name and password. If the README's text changes, the
    // test stops here and prints the block instead of failing later with a refused login.
    ASSERT_TRUE(bloks.contains(QStringLiteral("CREATE USER KLERKS PASSWORD 'klerka parole'")))
        << bloks.toStdString();
    // QString::replace changes every occurrence, so each command of the block that names the
    // README's path reaches the test server's database.
    bloks.replace(QStringLiteral("localhost/3050:/srv/zovade/FIRMA.FDB"), sysdba.database);
    QProcessEnvironment vide = s.vide();
    vide.insert(QStringLiteral("ZOVADE_PAROLE"), s.parole);
    // Starts at -1 so that a run which never set the exit code cannot pass for the 0 expected
    // below.
    int kods = -1;
    const QString izvade = testlib::palaistBash(bloks, vide, &kods);
    ASSERT_EQ(kods, 0) << izvade.toStdString();
    // Exit code 0 is not enough: blank output is required too, so a statement that only printed a
    // complaint still fails the test. An empty and a null QString compare equal.
    ASSERT_EQ(izvade.trimmed(), QString()) << "the grants said something: " << izvade.toStdString();

    TMainFormDati d;
    d.KlasifikatoruRindas = &KlasifikatoruTabulas;
    // Both connections of the data module sign in as KLERKS. The program's user set below is a
    // separate matter: the documents are saved as ADMIN, while the server checks the rights of
    // KLERKS.
    d.PieslegtZOVADE_DB(sysdba.database, QStringLiteral("klerka parole"), QStringLiteral("KLERKS"));
    d.PieslegtFdc(sysdba.database, QStringLiteral("klerka parole"), QStringLiteral("KLERKS"));
    d.LietotajaVards = QStringLiteral("ADMIN");
    db::Connection& c = *d.ZOVADE_DB;
    // Proves whose rights are being tested. Under the owner's name every case could succeed
    // without a single grant. TRIM drops any padding of the returned name.
    ASSERT_EQ(db::scalar<QString>(c, QStringLiteral("SELECT TRIM(CURRENT_USER) FROM RDB$DATABASE")),
              QStringLiteral("KLERKS"));
    RegistretPrecuSaites();
    const Lietotajs& l = d.LietotajaDati();
    const QDate diena(2026, 1, 20);
    const int klients =
        db::scalar<int>(c, QStringLiteral("SELECT FIRST 1 ISN FROM N_KLIENT WHERE ISN > 1 ORDER BY ISN"));
    const int nodala = 2;
    // The transfer needs a second department, so key 2, already taken by `nodala`, is left out.
    // ORDER BY makes the choice the same on each run.
    const int cita = db::scalar<int>(
        c, QStringLiteral("SELECT FIRST 1 ISN FROM N_DEPART WHERE ISN > 1 AND ISN <> 2 ORDER BY ISN"));
    // The cash register case finds the article by its ARTIKULS, so one without a code is no use;
    // COALESCE rules out NULL together with the empty text.
    const int prece = db::scalar<int>(c, QStringLiteral("SELECT FIRST 1 ISN FROM N_KLPREC WHERE ISN > 1 AND "
                                                        "COALESCE(ARTIKULS, '') <> '' ORDER BY ISN"));
    const QString artikuls = db::scalar<QString>(
        c, QStringLiteral("SELECT ARTIKULS FROM N_KLPREC WHERE ISN = :P"), {{"P", prece}});
    // Filled by the first case and captured by reference, so the later cases read the key at the
    // time they run; it is 0 until then.
    int pardosana = 0;
    // A sales waybill `nr` of one line that moves stock, saved by that user; its key.
    const auto pardosanasPavadzime = [&](const QString& nr) {
        // The header goes in before its line, and Saglabat follows both. The key is taken from
        // ISPAVOUT only after that.
        TO_prcoutTable w(c, l);
        w.ISKLIENT = klients;
        w.ISNODALA = nodala;
        w.DATUMS = diena;
        w.NR_PAVADZ = nr;
        w.KustetAtlikumu = true;
        w.O_PAVOUTInsert();
        w.ISPRECE = prece;
        w.DAUDZUMS = 1;
        w.CENA = 2;
        w.O_PRCOUTInsert();
        w.Saglabat();
        return w.ISPAVOUT;
    };

    struct Gadijums {
        const char* kas;
        // Returning means the document was saved and throwing means it was refused; the loop below
        // knows no other signal.
        std::function<void()> saglabat;
    };
    // The sales waybill must stay ahead of the cash register case, which books into it.
    const std::vector<Gadijums> gadijumi = {
        {"sales waybill", [&] { pardosana = pardosanasPavadzime(QStringLiteral("KL-S")); }},
        {"receiving waybill",
         [&] {
             TO_preceTable w(c, l, d.FirmasDati());
             w.ISKLIENT = klients;
             w.ISNODALA = nodala;
             w.DAT_SANEM = diena;
             w.NR_PAVADZ = QStringLiteral("KL-R");
             w.O_PAVADZInsert();
             w.ISPRECE = prece;
             w.DAUDZUMS = 5;
             w.CENA = 2;
             w.O_PRECEInsert();
             w.Saglabat();
         }},
        {"transfer",
         [&] {
             TO_parpavTable w(c, l);
             w.ISNODALANO = nodala;
             w.ISNODALAUZ = cita;
             w.DATUMS = diena;
             w.NR_PAVADZ = QStringLiteral("KL-T");
             w.KustetAtlikumu = true;
             w.O_PARPAVInsert();
             w.ISPRECE = prece;
             w.DAUDZUMS = 1;
             w.O_PARPRCInsert();
             w.Saglabat();
         }},
        {"return",
         [&] {
             TO_atgpavTable w(c, l);
             w.ISKLIENT = klients;
             w.ISNODALA = nodala;
             w.DATUMS = diena;
             w.NR_PAVADZ = QStringLiteral("KL-A");
             w.KustetAtlikumu = true;
             w.O_ATGPAVInsert();
             w.ISPRECE = prece;
             w.DAUDZUMS = 1;
             w.CENA = 2;
             w.O_ATGPRCInsert();
             w.Saglabat();
         }},
        {"repricing",
         [&] {
             TO_parcpvTable w(c, l, d.FirmasDati());
             w.ISNODALA = nodala;
             w.DATUMS = diena;
             w.NR_PAVADZ = QStringLiteral("KL-C");
             w.O_PARCPVInsert();
             w.ISPRECE = prece;
             w.CENA_UZ = 9;
             w.O_PARCPRInsert();
             w.Saglabat();
         }},
        {"order",
         [&] {
             TO_paspavTable w(c, l);
             w.ISKLIENT = klients;
             w.ISNODALA = nodala;
             w.DATUMS = diena;
             w.NR_PAVADZ = QStringLiteral("KL-P");
             w.O_PASPAVInsert();
             w.ISPRECE = prece;
             w.DAUDZUMS = 1;
             w.O_PASPRCInsert();
             w.Saglabat();
         }},
        {"stock-taking act and its line",
         [&] {
             atlikumi::AktaGalva g;
             g.nodala = nodala;
             g.datums = diena;
             g.nr = QStringLiteral("KL-I");
             // The header is saved first because its line stores the key returned here, and
             // because LasitAktu needs that key to fetch the act for SaglabatRindu.
             const int akts = atlikumi::SaglabatGalvu(c, l, g, std::nullopt, {}, false);
             atlikumi::AktaRinda r;
             r.akts = akts;
             r.prece = prece;
             r.daudzums = 7;
             atlikumi::SaglabatRindu(c, l, d.FirmasDati(), atlikumi::LasitAktu(c, akts), r, true);
         }},
        {"cash register's sales booked into the sales waybill",
         [&] {
             const KasesRezultats r = GramatotPardosanas(c, l, pardosana, {{artikuls, 1, 1.21, {}, {}}},
                                                         KasesMeklesana::Artikuls1, QStringLiteral("KASE"));
             // A refused booking comes back in the result, not as an exception, so it is turned
             // into one for the loop to roll back. No error text but nothing booked counts as
             // refused too.
             if (!r.kluda.isEmpty() || r.gramatotas != 1)
                 throw core::Error(QStringLiteral("%1 (%2 booked)").arg(r.kluda).arg(r.gramatotas));
         }},
        {"payment of the sales waybill",
         [&] {
             Apmaksa a;
             a.klients = klients;
             a.nodala = nodala;
             a.agents = 1;
             a.veids = 1;
             a.puse = 2;
             a.datums = diena;
             a.dok = QStringLiteral("KL-M");
             a.summa = 1;
             SaglabatJaunuApmaksu(c, l, a, SaglabasRezims::Avanss, {}, false, ParaduOpcijas());
         }},
        {"deletion of a sales waybill",
         [&] {
             // Makes a waybill of its own to delete, so that KL-S keeps its header and lines for
             // the counts at the end.
             const int dzesama = pardosanasPavadzime(QStringLiteral("KL-D"));
             QStringList teikts;
             // DzestPavadzimes returns how many it deleted. Anything but 1 is thrown on with the
             // texts it reported, which would otherwise be lost.
             if (DzestPavadzimes(c, d, {qint64(dzesama)}, [&](const QString& t) { teikts << t; }) != 1)
                 throw core::Error(teikts.join(u'\n'));
         }},
    };
    // Collects the message boxes of all the cases; a box shown during a save that otherwise
    // succeeded still fails the check after the loop.
    ui::ScriptedMessages zinas;
    for (const Gadijums& g : gadijumi) {
        SCOPED_TRACE(g.kas);
        try {
            g.saglabat();
            // The retaining forms end the work of this case but keep the transaction usable, so
            // the next case goes on over the same connection, and a refused one leaves nothing
            // half written behind.
            c.shared().commitRetaining();
        } catch (const std::exception& e) {
            // Does not end the test, so one run lists each refused case and not just the first.
            ADD_FAILURE() << g.kas << " refused: " << e.what();
            c.shared().rollbackRetaining();
        }
    }
    EXPECT_EQ(zinas.shown, QStringList());
    // each one written, read back by the owner's workstation
    auto ipasnieks = db::Connection::attach(sysdba);
    for (const auto& [tabula, nr] :
         std::vector<std::pair<QString, QString>>{{QStringLiteral("O_PAVOUT"), QStringLiteral("KL-S")},
                                                  {QStringLiteral("O_PAVADZ"), QStringLiteral("KL-R")},
                                                  {QStringLiteral("O_PARPAV"), QStringLiteral("KL-T")},
                                                  {QStringLiteral("O_ATGPAV"), QStringLiteral("KL-A")},
                                                  {QStringLiteral("O_PARCPV"), QStringLiteral("KL-C")},
                                                  {QStringLiteral("O_PASPAV"), QStringLiteral("KL-P")},
                                                  {QStringLiteral("O_PRATL_PAV"), QStringLiteral("KL-I")}})
        EXPECT_EQ(db::scalar<int>(*ipasnieks,
                                  QStringLiteral("SELECT COUNT(*) FROM %1 WHERE NR_PAVADZ = :N").arg(tabula),
                                  {{"N", nr}}),
                  1)
            << tabula.toStdString();
    EXPECT_EQ(db::scalar<int>(*ipasnieks,
                              QStringLiteral("SELECT COUNT(*) FROM O_APMAKS WHERE APMAKS_DOK = 'KL-M'")),
              1);
    // A count of 0 would also fit a waybill that was never written; the deletion case rules that
    // out by insisting on exactly one deleted.
    EXPECT_EQ(
        db::scalar<int>(*ipasnieks, QStringLiteral("SELECT COUNT(*) FROM O_PAVOUT WHERE NR_PAVADZ = 'KL-D'")),
        0);
    // One line from the waybill's own O_PRCOUTInsert and one from the booked sale: 1 + 1 = 2.
    EXPECT_EQ(db::scalar<int>(*ipasnieks, QStringLiteral("SELECT COUNT(*) FROM O_PRCOUT WHERE ISPAVOUT = :P"),
                              {{"P", pardosana}}),
              2)
        << "the cash register's sale was not booked";
    d.Atvienot();
    // The test clock is shared by the whole test program, so it is released for the tests that
    // follow.
    core::setTodayForTests({});
}
