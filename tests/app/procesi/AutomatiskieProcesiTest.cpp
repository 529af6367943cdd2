#include "app/AutomatiskieProcesi.h"
#include "app/StartForm.h"
#include "platform/db/Sql.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/Messages.h"
#include "tests/testlib/TempDir.h"
#include "tests/testlib/ZovadeDb.h"
#include <QCoreApplication>
#include <QSet>
#include <QTimer>
#include <QVariant>
#include <QWidget>
#include <gtest/gtest.h>
#include <map>
#include <memory>

namespace {

using Vertibas = std::initializer_list<std::pair<const char*, QVariant>>;

// Takes the day first, unlike QDate: dt(15, 5, 2024, 9, 0) is 15 May 2024, 09:00:00.
QDateTime dt(int d, int m, int y, int h, int min, int s = 0) {
    return QDateTime(QDate(y, m, d), QTime(h, min, s));
}

// Base of the tests that need no database of their own. It owns the object under test, its clock
// and the record of worker calls.
class Procesi : public ::testing::Test {
protected:
    // The settings file is switched before the object is made, so nothing is read from another
    // one. The clock function reads `tagad` at each call, so a plain assignment in a test moves
    // the time at once.
    void SetUp() override {
        reg::setFile(dir.file("Kalnavo.ini"));
        p = std::make_unique<TAutomatiskieProcesi>();
        p->Pulkstenis = [this] { return tagad; };
    }
    // Each test gets the check for unexpected boxes here, unless it set `kludasGaiditas`. The
    // object goes before the settings file is released.
    void TearDown() override {
        if (!kludasGaiditas) {
            EXPECT_TRUE(box.shown.isEmpty()) << box.shown.join("\n").toStdString();
        }
        p.reset();
        reg::setFile(QString());
    }

    // Writes values into a job key as its window would: ints, texts, date-times.
    static void iestatit(const char* atslega, Vertibas vertibas) {
        // Only the values passed in are written; others already in the key stay. Later calls in a
        // test therefore change single settings, and a test that needs a value gone has to delete
        // it.
        reg::RegKey r;
        r.openKey(reg::root() + "\\" + atslega, true);
        for (const auto& [vards, v] : vertibas) {
            // The stored type matters: a mode saved as the text "1" is an error, as the
            // DueMomentRules table shows, so ints must not be written as strings.
            if (v.typeId() == QMetaType::Int)
                r.writeInteger(vards, v.toInt());
            else if (v.typeId() == QMetaType::QDateTime)
                r.writeDateTime(vards, v.toDateTime());
            else
                r.writeString(vards, v.toString());
        }
    }

    // Every known job records its name when it runs; e-shop jobs answer `rezultats`.
    void registretVisus() {
        for (const QString& n : TAutomatiskieProcesi::DarbuNosaukumi())
            p->RegistretDarbuArRezultatu(n, [this, n] {
                izsaukumi << n;
                // Looked up when the job runs, so a test can change the answer between ticks.
                // count() comes first because operator[] would insert a missing name as false, and
                // the default must be true.
                return rezultats.count(n) ? rezultats[n] : true;
            });
    }

    // Keeps the order of Taimeri(), so the expected lists in the tests depend on that order as
    // well as on the names.
    QStringList aktivie() const {
        QStringList out;
        for (QTimer* t : p->Taimeri())
            if (t->isActive()) out << t->objectName();
        return out;
    }

    testlib::TempDir dir;
    // A Wednesday, which the weekly export depends on; 09:00 lies an hour before the 10:00 used
    // when a job has no valid time.
    QDateTime tagad = dt(15, 5, 2024, 9, 0);
    std::unique_ptr<TAutomatiskieProcesi> p;
    QStringList izsaukumi;
    std::map<QString, bool> rezultats;
    ui::ScriptedMessages box;
    // Set to true by tests that expect error boxes; they then have to check `box` themselves.
    bool kludasGaiditas = false;
};

// Tests whose failures are stored in O_ERRORINFO and shown in a box.
class ProcesiDb : public Procesi {
protected:
    // Counts through a fresh connection, so an error counts only once its row is committed. The
    // text is matched against LOGA_NOS, which holds the name of the function that failed.
    int kludas(const QString& tags) {
        auto c = z.tdb.connect();
        return db::scalar<int>(*c, "SELECT COUNT(*) FROM O_ERRORINFO WHERE LOGA_NOS = :T", {{"T", tags}});
    }
    testlib::ZovadeDb z;
};

// Nothing runs before the start pass; the timers poll no more than once a minute, in whole
// minutes, so a due moment of hh:mm is seen in its minute without hammering the database.
TEST_F(Procesi, TimersStartOffAndPollInWholeMinutes) {
    QSet<QString> vardi;
    for (QTimer* x : p->Taimeri()) {
        const std::string n = x->objectName().toStdString();
        EXPECT_FALSE(x->isActive()) << n;
        // The parent owns its timers, and another test finds them through findChild, which
        // searches children only.
        EXPECT_EQ(x->parent(), p.get()) << n;
        EXPECT_GE(x->interval(), 60000) << n;
        // 15 minutes, 900000 ms, passes; 90000 ms would not, being a minute and a half.
        EXPECT_EQ(x->interval() % 60000, 0) << n;
        // The names have to be unique: they serve as keys when a window is registered and when a
        // timer is looked up.
        EXPECT_FALSE(vardi.contains(x->objectName())) << n;
        vardi.insert(x->objectName());
    }
    EXPECT_FALSE(vardi.isEmpty());
    // names are checked: an unknown job or a window for a timer without due moments is refused
    EXPECT_FALSE(p->RegistretDarbu("TWWWEksports::Nekas", [] {}));
    EXPECT_FALSE(p->RegistretLogu("ArhivaLaiks", [] { return nullptr; }));
}

TEST_F(Procesi, ATickReachesItsHandler) {
    registretVisus();
    iestatit("RubexAutoProcess", {{"RubexVisionAutoFlag", 1}});
    // With an interval of 0 the timer fires as soon as events are processed. The loop gives up
    // after 20 rounds, so a tick that never arrives is a failed check and not a hang.
    p->RubexLaiks->setInterval(0);
    p->RubexLaiks->start();
    for (int i = 0; i < 20 && izsaukumi.isEmpty(); ++i)
        QCoreApplication::processEvents();
    p->RubexLaiks->stop();
    // More than one tick may get through before stop(), so only the first two calls are compared.
    // One handler call makes both, in this order.
    ASSERT_GE(izsaukumi.size(), 2);
    EXPECT_EQ(izsaukumi.mid(0, 2),
              (QStringList{"TRubexAutoProcess::ReceiveVision", "TRubexAutoProcess::SendLTXml"}));
}

TEST_F(Procesi, DueMomentRules) {
    // One row of settings for the same job: `rezims` goes to AutoSanemt, `minutes` to SanemtTime
    // and `laiks` to SanemPlkst, and `gaidits` is the moment that must come out at the time
    // `tagad`.
    struct Gadijums {
        const char* nosaukums;
        QDateTime tagad;
        QVariant rezims; // invalid: value missing
        const char* minutes;
        const char* laiks;
        QDateTime gaidits; // invalid: an error
    };
    const QDateTime nekad = TAutomatiskieProcesi::Nekad();
    // Mode 1 takes the next hh:mm, and the current minute's start still counts as today: at
    // 10:00:00 the answer is today, at 11:00 tomorrow. Mode 2 adds minutes to now and keeps the
    // seconds: 09:00:12 + 20 min = 09:20:12. The largest step is 1439 min, 23 h 59 min, so 09:00
    // becomes 08:59 the next day.
    const Gadijums g[] = {
        {"mode 1 before the time", dt(15, 5, 2024, 9, 0), 1, "20", "10:00", dt(15, 5, 2024, 10, 0)},
        {"mode 1 after the time", dt(15, 5, 2024, 11, 0), 1, "20", "10:00", dt(16, 5, 2024, 10, 0)},
        {"mode 1 at the time", dt(15, 5, 2024, 10, 0), 1, "", "10:00", dt(15, 5, 2024, 10, 0)},
        {"mode 1 empty time is 10:00", dt(15, 5, 2024, 9, 0), 1, "", "", dt(15, 5, 2024, 10, 0)},
        {"mode 1 bad time is 10:00", dt(15, 5, 2024, 10, 30), 1, "", "pusdienas", dt(16, 5, 2024, 10, 0)},
        {"mode 1 hour without zero", dt(15, 5, 2024, 7, 0), 1, "", " 8:05", dt(15, 5, 2024, 8, 5)},
        {"mode 1 hour 24 is no time", dt(15, 5, 2024, 9, 0), 1, "", "24:00", dt(15, 5, 2024, 10, 0)},
        {"mode 2 twenty minutes", dt(15, 5, 2024, 9, 0, 12), 2, " 20 ", "10:00", dt(15, 5, 2024, 9, 20, 12)},
        {"mode 2 zero minutes", dt(15, 5, 2024, 9, 0), 2, "0", "", dt(15, 5, 2024, 9, 0)},
        {"mode 2 1439 minutes", dt(15, 5, 2024, 9, 0), 2, "1439", "", dt(16, 5, 2024, 8, 59)},
        {"mode 2 1440 minutes", dt(15, 5, 2024, 9, 0), 2, "1440", "", {}},
        {"mode 2 negative minutes", dt(15, 5, 2024, 9, 0), 2, "-5", "", {}},
        {"mode 2 text minutes", dt(15, 5, 2024, 9, 0), 2, "divdesmit", "", {}},
        {"mode 2 empty minutes", dt(15, 5, 2024, 9, 0), 2, "", "", {}},
        {"mode 0 never", dt(15, 5, 2024, 9, 0), 0, "20", "10:00", nekad},
        {"mode 3 never", dt(15, 5, 2024, 9, 0), 3, "20", "10:00", nekad},
        {"mode missing", dt(15, 5, 2024, 9, 0), QVariant(), "20", "10:00", {}},
        {"mode stored as text", dt(15, 5, 2024, 9, 0), "1", "20", "10:00", {}},
    };
    for (const Gadijums& c : g) {
        SCOPED_TRACE(c.nosaukums);
        {
            // Without this the rows with no mode would find the one written by an earlier row,
            // since iestatit leaves unnamed values alone.
            reg::RegKey r;
            r.deleteKey(reg::root() + "\\WWWWooCommerce");
        }
        if (c.rezims.isValid())
            iestatit("WWWWooCommerce",
                     {{"AutoSanemt", c.rezims}, {"SanemtTime", c.minutes}, {"SanemPlkst", c.laiks}});
        else
            iestatit("WWWWooCommerce", {{"SanemtTime", c.minutes}, {"SanemPlkst", c.laiks}});
        tagad = c.tagad;
        // Cleared to an invalid moment, so a result left over from the previous row cannot satisfy
        // the checks.
        p->NakamaisWooPasutijumi = QDateTime();
        if (c.gaidits.isValid()) {
            EXPECT_NO_THROW(p->AprekinatNakamoLaiku("NakamaisWooPasutijumi"));
            EXPECT_EQ(p->NakamaisWooPasutijumi, c.gaidits);
        } else {
            // An error must both throw and set the moment to never. Were the old moment kept, the
            // job could still fall due on a setting that was rejected.
            EXPECT_THROW(p->AprekinatNakamoLaiku("NakamaisWooPasutijumi"), core::Error);
            EXPECT_EQ(p->NakamaisWooPasutijumi, nekad);
        }
    }
}

TEST_F(Procesi, DueMomentOfMissingKeyAndOfTheFeedsWithoutMinutes) {
    // A key that does not exist means never and is no error, whereas a key that exists without its
    // mode throws, as in the "mode missing" row above.
    p->AprekinatNakamoLaiku("NakamaisShopifyZovade");
    EXPECT_EQ(p->NakamaisShopifyZovade, TAutomatiskieProcesi::Nekad());
    // The tyre feeds offer no "every N minutes": mode 2 is never.
    iestatit("LatakkoImports", {{"AutoProcess", 2}, {"SanemPlkst", "10:00"}});
    p->AprekinatNakamoLaiku("NakamaisLatakko");
    EXPECT_EQ(p->NakamaisLatakko, TAutomatiskieProcesi::Nekad());
    // One key, several jobs: each reads its own values.
    iestatit("WWWExp",
             {{"AutoPrecuAtlikumi", 1}, {"AtlikPlkst", "12:30"}, {"AutoSanemt", 2}, {"SanemtTime", "5"}});
    // Mode 1 with 12:30 gives today at 12:30, and mode 2 with 5 minutes gives 09:00 + 5 = 09:05.
    p->AprekinatNakamoLaiku("NakamaisWWWAtlikumi");
    p->AprekinatNakamoLaiku("NakamaisWWWPasutijumi");
    EXPECT_EQ(p->NakamaisWWWAtlikumi, dt(15, 5, 2024, 12, 30));
    EXPECT_EQ(p->NakamaisWWWPasutijumi, dt(15, 5, 2024, 9, 5));
    EXPECT_THROW(p->AprekinatNakamoLaiku("NakamaisKaut kas"), core::Error);
}

TEST_F(Procesi, PassEnablesEachTimerFromItsOwnSettings) {
    registretVisus();
    iestatit("Arhivs", {{"AutoArhivs", 1}});
    iestatit("IepCenSad", {{"AutoPieskir", 0}});
    iestatit("NielsenExp",
             {{"AutoSagatavosana", 1}, {"DatumsLidz", dt(12, 5, 2024, 0, 0)}, {"NedelasDiena", 2}});
    iestatit("WWWExp",
             {{"AutoPrecuAtlikumi", 0}, {"AutoKlasifikatori", 0}, {"AutoSanemt", 0}, {"VestureTips", 1}});
    iestatit("TekAtlikApr", {{"TekAtlikAuto", 1}, {"TekAtlikAutoPlkst", "14:30"}, {"TekAtlikVeids", 4}});
    // This key and the next share the timer TelemaaEdisoftLaiks; one of the two switched on is
    // enough to start it.
    iestatit("Edisoft", {{"AutoImport", 0}, {"LaiksNo", " 0:10"}, {"LaiksLidz", "23:59"}});
    iestatit("Telema", {{"AutoImports", 1}, {"LaiksNo", " 0:10"}, {"LaiksLidz", "23:59"}});
    // The two flags belong to separate timers: RubexLaiks stays off while RubexLaiksTirgava is on.
    iestatit("RubexAutoProcess", {{"RubexVisionAutoFlag", 0}, {"RubexTirgavaAutoFlag", 1}});
    iestatit("KaseSvariExp", {{"PosAutoExport", 1}, {"PosAutpPlkst", "10:00"}});
    iestatit("EquinoxExp", {{"AutoApmaina", 1}, {"AutoApmainaTime", " 15 "}});
    iestatit("ApmaksHorizonRest", {{"AutoApmaina", 1}, {"AutoApmainaTime", "30"}});
    iestatit("QuivoExp", {{"HorizonKopaArApmaksam", 1}});
    // A failed read in a group zeroes the values after it: the orders mode is never read.
    iestatit("WWWWooCommerce", {{"AutoPrecuAtlikumi", 1}, {"AutoSanemt", 1}});
    // One job with a due moment is enough for a timer shared by several: stock is off, but orders
    // fall due at 09:00 + 20 min = 09:20.
    iestatit("WWWFacepalm", {{"AutoPrecuAtlikumi", 0}, {"AutoSanemt", 2}, {"SanemtTime", "20"}});
    iestatit("WWWWShopify", {{"AutoKlasifikatori", 0}, {"AutoSanemt", 0}, {"AutoAtlikumi", 0}});
    iestatit("WWWWE_Top", {{"AutoSanemt", 1}});
    // For this key only 1 means on. With 2 its timer is missing from the list below, though the
    // minutes are valid.
    iestatit("VIA3LExp", {{"AutoApmaina", 2}, {"AutoApmainaTime", "15"}});
    // 08:00 has already passed at 09:00, so the first run is due on 16 May.
    iestatit("PEPPOL_E_Rekini", {{"AutoApmaina", 1}, {"ApmainaPlkst", "08:00"}});

    p->SaktAutomatiskosProcesus();

    EXPECT_EQ(aktivie(),
              (QStringList{"ArhivaLaiks", "WWWDatuApmaina", "tmrTekAtlikAuto", "TelemaaEdisoftLaiks",
                           "POSLaiks", "RubexLaiksTirgava", "tmrNielsen", "tmrEquinox", "tmrHorizonApmaksas",
                           "WWWFacepalmDatuApmaina", "tmrWWWE_Top", "tmrE_Rekini"}));
    // The interval comes from text in minutes, spaces allowed: " 15 " gives 15 * 60000 = 900000
    // ms.
    EXPECT_EQ(p->tmrEquinox->interval(), 15 * 60000);
    EXPECT_EQ(p->tmrHorizonApmaksas->interval(), 30 * 60000);
    EXPECT_TRUE(p->HorizonKopaArApmaksam);
    EXPECT_EQ(p->TekAtlikAutoPlkst, "14:30");
    EXPECT_EQ(p->TekAtlikVeids, 4);
    EXPECT_TRUE(p->TelemaAuto);
    EXPECT_FALSE(p->EdisoftAuto);
    // The text is kept as stored, leading space included; the tests of the daily window use the
    // same form.
    EXPECT_EQ(p->TelemaLaiksNo, " 0:10");
    EXPECT_EQ(p->PosAutpPlkst, "10:00");
    // Wednesday after the period that ended on Sunday: the weekly export ran in the pass.
    EXPECT_EQ(izsaukumi, QStringList{"MakeNielsenFiles"});
    // VestureTips is 1 and no time was written for it, so the default of 10:00 applies, still
    // ahead today.
    EXPECT_EQ(p->NakamaisWWWVesture, dt(15, 5, 2024, 10, 0));
    EXPECT_EQ(p->NakamaisWWWAtlikumi, TAutomatiskieProcesi::Nekad());
    EXPECT_EQ(p->NakamaisFacepalmPasutijumi, dt(15, 5, 2024, 9, 20));
    EXPECT_EQ(p->NakamaisERekini, dt(16, 5, 2024, 8, 0));
}

TEST_F(Procesi, PassWithoutKeysLeavesEverythingOff) {
    // No key exists, and that is not an error either: the check in TearDown would fail on any box.
    p->SaktAutomatiskosProcesus();
    EXPECT_TRUE(aktivie().isEmpty());
    EXPECT_FALSE(p->HorizonKopaArApmaksam);
}

TEST_F(ProcesiDb, BadSettingsLeaveTheirTimerOffWithAMessageAndTheOthersOn) {
    kludasGaiditas = true;
    // `taimeris` is null for a step that has no timer; `tags` is the process name quoted in the
    // message, which for one row differs from the timer's name.
    struct Gadijums {
        const char* atslega;
        Vertibas vertibas;
        const char* taimeris;
        const char* tags;
    };
    // In the order of the pass.
    const Gadijums g[] = {
        // A promotions key without "AutoPieskir" stops only the promotion step.
        {"AkcijuAutoParcen", {{"AutoPieskirSpecCenas", 1}}, nullptr, "PalaistAkcijuParbaudes"},
        {"WWWExp", {{"AutoPrecuAtlikumi", 2}, {"AtlikumiTime", "1440"}}, "WWWDatuApmaina", "WWWDatuApmaina"},
        {"TekAtlikApr",
         {{"TekAtlikAuto", 1}, {"TekAtlikAutoPlkst", ""}},
         "tmrTekAtlikAuto",
         "tmrTekAtlikAuto"},
        {"Edisoft",
         {{"AutoImport", 1}, {"LaiksNo", "rīts"}, {"LaiksLidz", "23:59"}},
         "TelemaaEdisoftLaiks",
         "Edisoft"},
        {"KaseSvariExp", {{"PosAutoExport", 1}, {"PosAutpPlkst", "10.00"}}, "POSLaiks", "POSLaiks"},
        {"EquinoxExp", {{"AutoApmaina", 1}, {"AutoApmainaTime", "ik stundu"}}, "tmrEquinox", "tmrEquinox"},
        {"WWWWooCommerce",
         {{"AutoZovade", 2}, {"ZovadeTime", "desmit"}},
         "WWWWooDatuApmaina",
         "WWWWooDatuApmaina"},
        {"WWWWShopify",
         {{"AutoKlasifikatori", 1}, {"AutoSanemt", 2}, {"SanemtTime", "-5"}},
         "tmrWWWShopify",
         "tmrWWWShopify"},
        {"VIA3LExp", {{"AutoApmaina", 1}, {"AutoApmainaTime", "0"}}, "tmrVIA3L", "tmrVIA3L"},
    };
    for (const Gadijums& c : g)
        iestatit(c.atslega, c.vertibas);
    // Valid settings beside the broken ones show that the pass goes on after each error. 1439 is
    // the largest step accepted, one less than the 1440 refused above.
    iestatit("Arhivs", {{"AutoArhivs", 1}});
    iestatit("WWWFacepalm", {{"AutoPrecuAtlikumi", 1}, {"AutoSanemt", 0}});
    iestatit("WWWWE_Top", {{"AutoSanemt", 2}, {"SanemtTime", "1439"}});
    iestatit("LatakkoImports", {{"AutoProcess", 1}});
    iestatit("PEPPOL_E_Rekini", {{"AutoApmaina", 2}, {"ApmainaTime", "60"}});

    p->SaktAutomatiskosProcesus();

    EXPECT_EQ(aktivie(), (QStringList{"ArhivaLaiks", "WWWFacepalmDatuApmaina", "tmrWWWE_Top", "tmrLatakko",
                                      "tmrE_Rekini"}));
    // Exactly one message for each bad key. The check is fatal because the loop below indexes
    // `box.shown` by the rows of `g`, which works only with equal sizes and the same order.
    ASSERT_EQ(box.shown.size(), int(std::size(g)));
    for (int i = 0; i < int(std::size(g)); ++i) {
        EXPECT_TRUE(box.shown[i].startsWith(
            QString(
                "KĻŪDA FUNKCIJĀ :TAutomatiskieProcesi::SaktAutomatiskosProcesus PAZIŅOJUMS : Automātiskais "
                "process \"%1\" netiek ieslēgts: ")
                .arg(g[i].tags)))
            << box.shown[i].toStdString();
        if (g[i].taimeris) {
            EXPECT_FALSE(p->findChild<QTimer*>(g[i].taimeris)->isActive());
        }
    }
    // Each message is also stored, all under the name of the pass and not of the timer, so the
    // count equals the nine rows.
    EXPECT_EQ(kludas("TAutomatiskieProcesi::SaktAutomatiskosProcesus"), int(std::size(g)));
    // Index 1 is the WWWExp row; its message has to quote the value that was refused.
    EXPECT_TRUE(box.shown[1].contains("1440"));
    EXPECT_FALSE(p->EdisoftAuto);
}

TEST_F(Procesi, DueMomentHandlerRunsDueJobsInOrderAndRecomputesAfterSuccess) {
    registretVisus();
    // At 09:00 this gives stock due at 09:20, orders at 10:00 and lists at 09:00, since 0 minutes
    // means now. History is off.
    iestatit("WWWExp", {{"AutoPrecuAtlikumi", 2},
                        {"AtlikumiTime", "20"},
                        {"AutoSanemt", 1},
                        {"SanemPlkst", "10:00"},
                        {"AutoKlasifikatori", 2},
                        {"SarakstiTime", "0"},
                        {"VestureTips", 0}});
    p->SaktAutomatiskosProcesus();
    ASSERT_TRUE(p->WWWDatuApmaina->isActive());

    // The lists job (0 minutes) is due at every tick; the others not yet.
    tagad = dt(15, 5, 2024, 9, 10);
    p->WWWDatuApmainaTimer();
    EXPECT_EQ(izsaukumi, QStringList{"TWWWEksports::SendKlasifikatori"});

    izsaukumi.clear();
    // All three are due now. They run in the handler's fixed order and not by due moment: lists,
    // due since 09:10, still come last.
    tagad = dt(15, 5, 2024, 10, 0, 30);
    p->WWWDatuApmainaTimer();
    EXPECT_EQ(izsaukumi, (QStringList{"TWWWEksports::SendAtlikumi", "TWWWEksports::ReceivePasutijumi",
                                      "TWWWEksports::SendKlasifikatori"}));
    // The next moment is counted from the run and not from the old due moment: 10:00:30 + 20 min =
    // 10:20:30.
    EXPECT_EQ(p->NakamaisWWWAtlikumi, dt(15, 5, 2024, 10, 20, 30));
    EXPECT_EQ(p->NakamaisWWWPasutijumi, dt(16, 5, 2024, 10, 0));
    EXPECT_EQ(p->NakamaisWWWVesture, TAutomatiskieProcesi::Nekad());
    EXPECT_TRUE(p->WWWDatuApmaina->isActive());

    // A worker that declines (another job of its window runs) keeps its job due.
    izsaukumi.clear();
    rezultats["TWWWEksports::SendAtlikumi"] = false;
    // Past 10:20:30, so stock is due. The refusal must leave that moment as it was, so the next
    // tick tries again.
    tagad = dt(15, 5, 2024, 10, 21);
    p->WWWDatuApmainaTimer();
    EXPECT_EQ(p->NakamaisWWWAtlikumi, dt(15, 5, 2024, 10, 20, 30));
    rezultats.clear();
    tagad = dt(15, 5, 2024, 10, 22);
    p->WWWDatuApmainaTimer();
    // Two, because the recorder notes the name before it answers: the declined call at 10:21
    // counts along with the accepted one at 10:22. The new moment is 10:22 + 20 min = 10:42.
    EXPECT_EQ(izsaukumi.count("TWWWEksports::SendAtlikumi"), 2);
    EXPECT_EQ(p->NakamaisWWWAtlikumi, dt(15, 5, 2024, 10, 42));
}

TEST_F(Procesi, OnceADayJobMissedAtStartRunsTheNextDay) {
    registretVisus();
    iestatit("WWWWE_Top", {{"AutoSanemt", 1}, {"SanemPlkst", "10:00"}});
    // The start comes after 10:00, so the pass sets the first due moment to 16 May 10:00 and does
    // not make up for today.
    tagad = dt(15, 5, 2024, 11, 0);
    p->SaktAutomatiskosProcesus();
    // The last of these equals the due moment exactly and still runs nothing: a job starts only
    // once its moment lies in the past, as at 10:00:40 below.
    for (QDateTime t : {dt(15, 5, 2024, 11, 1), dt(15, 5, 2024, 23, 59), dt(16, 5, 2024, 10, 0)}) {
        tagad = t;
        p->tmrWWWE_TopTimer();
    }
    EXPECT_TRUE(izsaukumi.isEmpty());
    tagad = dt(16, 5, 2024, 10, 0, 40);
    p->tmrWWWE_TopTimer();
    // A minute later nothing runs again, because the first run moved the due moment to 17 May.
    tagad = dt(16, 5, 2024, 10, 1, 40);
    p->tmrWWWE_TopTimer();
    EXPECT_EQ(izsaukumi, QStringList{"TWWWE_Top::ReceivePasutijumi"});
    EXPECT_EQ(p->NakamaisETopPasutijumi, dt(17, 5, 2024, 10, 0));
}

TEST_F(Procesi, TimerIsOffWhileItsJobRunsAndAJobWithoutWorkerDoesNothing) {
    iestatit("LatakkoImports", {{"AutoProcess", 1}, {"SanemPlkst", "10:00"}});
    iestatit("WWWWShopify",
             {{"AutoKlasifikatori", 2}, {"KlasifikatoriTime", "0"}, {"AutoSanemt", 0}, {"AutoAtlikumi", 0}});
    p->SaktAutomatiskosProcesus();
    tagad = dt(15, 5, 2024, 10, 0, 5);
    // No worker yet: nothing runs, the job stays due and the timer stays on.
    p->tmrLatakkoTimer();
    EXPECT_TRUE(p->tmrLatakko->isActive());
    EXPECT_EQ(p->NakamaisLatakko, dt(15, 5, 2024, 10, 0));

    // Starts as true, the opposite of what is expected, so a worker that was never called fails
    // the check.
    bool biejaIeslegts = true;
    p->RegistretDarbu("TLatakkoImports", [&] { biejaIeslegts = p->tmrLatakko->isActive(); });
    p->tmrLatakkoTimer();
    EXPECT_FALSE(biejaIeslegts);
    EXPECT_TRUE(p->tmrLatakko->isActive());
    EXPECT_EQ(p->NakamaisLatakko, dt(16, 5, 2024, 10, 0));

    // The job window: shown minimised around the run, closed unless the user had it open.
    QWidget logs;
    // -1 tells a worker that never ran apart from one that ran with the window hidden, which would
    // give 0.
    int redzams = -1;
    p->RegistretLogu("tmrWWWShopify", [&] { return &logs; });
    p->RegistretDarbuArRezultatu("TWWWShopify::SendZovade", [&] {
        redzams = logs.isVisible();
        return true;
    });
    // The lists job was due from the start at 09:00 and the clock stands at 10:00:05, so this tick
    // runs it and the window must come up for it.
    p->tmrWWWShopifyTimer();
    EXPECT_EQ(redzams, 1);
    EXPECT_FALSE(logs.isVisible());
    logs.showNormal();
    p->tmrWWWShopifyTimer();
    EXPECT_TRUE(logs.isVisible());
}

TEST_F(ProcesiDb, FailingWorkerIsShownAndLeavesItsTimerOffOnlyWhereTheJobSwitchedItOff) {
    kludasGaiditas = true;
    iestatit("WWWFacepalm", {{"AutoPrecuAtlikumi", 2}, {"AtlikumiTime", "0"}, {"AutoSanemt", 0}});
    iestatit("EquinoxExp", {{"AutoApmaina", 1}, {"AutoApmainaTime", "5"}, {"AutoKlienti", 1}});
    p->SaktAutomatiskosProcesus();
    p->RegistretDarbuArRezultatu("TWWWFacepalm::SendAtlikumi",
                                 []() -> bool { throw core::Error("FTP nav pieejams"); });
    p->RegistretDarbu("TExpEquinox::ExportPartners", [] { throw core::Error("Equinox nav pieejams"); });

    // With 0 minutes the job is due at 09:00 exactly, and a moment must have passed before it
    // counts, so the clock is moved on by a minute.
    tagad = tagad.addSecs(60);
    p->WWWFacepalmDatuApmainaTimer();
    p->tmrEquinoxTimer();
    // The two handlers differ. This one keeps its timer off while it works, so an exception leaves
    // it off; the other leaves its timer on throughout and will try again at the next tick.
    EXPECT_FALSE(p->WWWFacepalmDatuApmaina->isActive());
    EXPECT_TRUE(p->tmrEquinox->isActive());
    EXPECT_EQ(
        box.shown,
        (QStringList{"KĻŪDA FUNKCIJĀ :TAutomatiskieProcesi::WWWFacepalmDatuApmainaTimer PAZIŅOJUMS : FTP "
                     "nav pieejams",
                     "KĻŪDA FUNKCIJĀ :TAutomatiskieProcesi::tmrEquinoxTimer PAZIŅOJUMS : Equinox nav "
                     "pieejams"}));
}

TEST_F(Procesi, OnceADayJobsWithNextMomentInTheRegistry) {
    registretVisus();
    // A missing "NextLaiks" is 01.01.1900: the job runs at the first tick.
    iestatit("Arhivs", {{"AutoArhivs", 1}});
    // Noon is still ahead at 09:00, so the second handler below runs nothing yet.
    iestatit("IepCenSad", {{"AutoPieskir", 1}, {"NextLaiks", dt(15, 5, 2024, 12, 0)}});
    p->ArhivaLaiksTimer();
    p->PasizmaksasLaiksTimer();
    EXPECT_EQ(izsaukumi, QStringList{"AutoArhivet"});
    // The handlers never write the moment: until the worker does, every tick runs it again.
    p->ArhivaLaiksTimer();
    EXPECT_EQ(izsaukumi.count("AutoArhivet"), 2);

    izsaukumi.clear();
    tagad = dt(15, 5, 2024, 12, 0, 1);
    // Mode 2 is not 1, so the archive no longer runs. No new start pass is needed, because the
    // handler reads the flag at each tick.
    iestatit("Arhivs", {{"AutoArhivs", 2}});
    p->ArhivaLaiksTimer();
    p->PasizmaksasLaiksTimer();
    EXPECT_EQ(izsaukumi, QStringList{"TIepCenSad::AutoPieskirt"});
}

TEST_F(Procesi, StockRecalculationRunsInItsMinute) {
    registretVisus();
    struct Gadijums {
        const char* plkst;
        QDateTime tagad;
        bool darbs;
    };
    // The whole minute counts: 14:30:00 and 14:30:59 both match 14:30, while 14:29:59 does not. An
    // empty time matches nothing, not even midnight.
    const Gadijums g[] = {
        {" 8:00", dt(15, 5, 2024, 8, 0, 30), true}, // the window's default matches 08:00
        {" 8:00", dt(15, 5, 2024, 8, 1, 0), false},   {"14:30", dt(15, 5, 2024, 14, 30, 0), true},
        {"14:30", dt(15, 5, 2024, 14, 30, 59), true}, {"14:30", dt(15, 5, 2024, 14, 29, 59), false},
        {"", dt(15, 5, 2024, 0, 0, 0), false},
    };
    for (const Gadijums& c : g) {
        izsaukumi.clear();
        // Set directly, without the start pass: this handler compares the clock with the time the
        // object keeps.
        p->TekAtlikAutoPlkst = c.plkst;
        tagad = c.tagad;
        p->tmrTekAtlikAutoTimer();
        EXPECT_EQ(izsaukumi.size(), c.darbs ? 1 : 0) << c.plkst << " " << c.tagad.toString().toStdString();
    }
}

TEST_F(ProcesiDb, StockRecalculationRebuildsCurrentStock) {
    // Nothing is in stock: a leftover row must go.
    {
        // registretVisus is not called here, so the tick runs the real recalculation and not a
        // recorder.
        db::Query q(z.conn(),
                    "INSERT INTO O_TEKATLIK (ISPRECE, ISNODALA, ATLIKUMS, NELEGALIZ) VALUES (1, 1, 5, 'F')");
        q.exec();
        // The row must be committed, or the other connections would not see it and the test would
        // pass without any work done.
        z.dati.ZOVADE_DB_TRAN().commitRetaining();
    }
    // Matches the fixture's 09:00, so each tick in the loop finds its minute.
    p->TekAtlikAutoPlkst = "09:00";
    for (int veids : {0, 4}) {
        SCOPED_TRACE(veids);
        p->TekAtlikVeids = veids;
        p->tmrTekAtlikAutoTimer();
        auto c = z.tdb.connect();
        // Rows with zero stock may remain; only a non-zero quantity would be a leftover.
        EXPECT_EQ(db::scalar<int>(*c, "SELECT COUNT(*) FROM O_TEKATLIK WHERE ATLIKUMS <> 0"), 0);
    }
    EXPECT_TRUE(box.shown.isEmpty()) << box.shown.join("\n").toStdString();
}

TEST_F(ProcesiDb, EdiImportsRunInsideTheirDailyWindow) {
    registretVisus();
    iestatit("Telema", {{"AutoImports", 1}, {"LaiksNo", " 0:10"}, {"LaiksLidz", "23:59"}});
    iestatit("Edisoft", {{"AutoImport", 1}, {"LaiksNo", "12:00"}, {"LaiksLidz", "13:00"}});
    p->SaktAutomatiskosProcesus();
    ASSERT_TRUE(p->TelemaaEdisoftLaiks->isActive());
    struct Gadijums {
        QDateTime tagad;
        QStringList darbi;
    };
    // The start belongs to the window, so 00:10 runs. The end is a moment and not a whole minute:
    // 13:00:01 is past 13:00, and 23:59:30 is past 23:59. At 12:00 both windows are open and the
    // jobs run in a fixed order.
    const Gadijums g[] = {
        {dt(15, 5, 2024, 0, 5), {}},
        {dt(15, 5, 2024, 0, 10), {"RunTelemaExchange"}},
        {dt(15, 5, 2024, 12, 0), {"RunTelemaExchange", "ProcessEdisoft"}},
        {dt(15, 5, 2024, 13, 0, 1), {"RunTelemaExchange"}},
        {dt(15, 5, 2024, 23, 59, 30), {}},
    };
    for (const Gadijums& c : g) {
        izsaukumi.clear();
        tagad = c.tagad;
        p->TelemaaEdisoftLaiksTimer();
        EXPECT_EQ(izsaukumi, c.darbi) << c.tagad.toString().toStdString();
    }

    // A failing Telema exchange leaves the timer off, without a box; an Edisoft run in the same tick
    // switches it on again.
    p->RegistretDarbu("RunTelemaExchange", [] { throw core::Error("Telema neatbild"); });
    // Outside the 12:00-13:00 window, so only the failing exchange runs and nothing switches the
    // timer back on.
    tagad = dt(15, 5, 2024, 14, 0);
    p->TelemaaEdisoftLaiksTimer();
    EXPECT_FALSE(p->TelemaaEdisoftLaiks->isActive());
    tagad = dt(15, 5, 2024, 12, 30);
    // The failure above left the timer off, so it is started by hand. At 12:30 both windows are
    // open: the first job fails again and the second then restores the timer.
    p->TelemaaEdisoftLaiks->start();
    p->TelemaaEdisoftLaiksTimer();
    EXPECT_TRUE(p->TelemaaEdisoftLaiks->isActive());
    EXPECT_TRUE(box.shown.isEmpty());
    // One stored row for each of the two failing ticks, although neither showed a box.
    EXPECT_EQ(kludas("TAutomatiskieProcesi::TelemaaEdisoftLaiksTimer"), 2);
}

TEST_F(Procesi, PointOfSaleExportRunsOnceInItsMinuteWithItsTimerOff) {
    iestatit("KaseSvariExp", {{"PosAutoExport", 1}, {"PosAutpPlkst", "10:00"}});
    p->SaktAutomatiskosProcesus();
    int reizes = 0;
    p->RegistretDarbu("AutoExportPOS", [&] {
        // Checked inside the worker, since only there can it be seen that the timer is off during
        // the run; the last check shows it on again.
        EXPECT_FALSE(p->POSLaiks->isActive());
        ++reizes;
    });
    // Three ticks a minute apart, as the timer would give them. Only 10:00:30 falls in the minute
    // 10:00, so the job runs once.
    for (QDateTime t : {dt(15, 5, 2024, 9, 59, 30), dt(15, 5, 2024, 10, 0, 30), dt(15, 5, 2024, 10, 1, 30)}) {
        tagad = t;
        p->POSLaiksTimer();
    }
    EXPECT_EQ(reizes, 1);
    EXPECT_TRUE(p->POSLaiks->isActive());
}

TEST_F(Procesi, WeeklyMarketResearchExport) {
    registretVisus();
    // Week days from Monday 13 May 2024; the last exported period ended on Sunday 12 May.
    iestatit("NielsenExp", {{"DatumsLidz", dt(12, 5, 2024, 0, 0)}, {"NedelasDiena", 2}});
    // Week days count from Monday as 0, so 2 is Wednesday: the period ended on the 12th, the new
    // week starts on the 13th, and the export is due from the 15th. Later days count too, as the
    // 18th shows, so a missed Wednesday is caught up.
    const std::pair<QDate, bool> g[] = {{QDate(2024, 5, 12), false},
                                        {QDate(2024, 5, 13), false},
                                        {QDate(2024, 5, 14), false},
                                        {QDate(2024, 5, 15), true},
                                        {QDate(2024, 5, 18), true}};
    for (const auto& [d, darbs] : g) {
        izsaukumi.clear();
        tagad = QDateTime(d, QTime(9, 0));
        p->tmrNielsenTimer();
        EXPECT_EQ(izsaukumi.size(), darbs ? 1 : 0) << d.toString().toStdString();
    }
    // The export moves the period on by a week: nothing until the next Wednesday.
    iestatit("NielsenExp", {{"DatumsLidz", dt(19, 5, 2024, 0, 0)}});
    izsaukumi.clear();
    // A Tuesday. With the period now ending on 19 May the export is due from the 22nd.
    tagad = dt(21, 5, 2024, 9, 0);
    p->tmrNielsenTimer();
    EXPECT_TRUE(izsaukumi.isEmpty());
    // Without "DatumsLidz" the weekday is 2 whatever "NedelasDiena" says.
    {
        reg::RegKey r;
        r.openKey(reg::root() + "\\NielsenExp", false);
        r.deleteValue("DatumsLidz");
        r.writeInteger("NedelasDiena", 6);
    }
    // A Wednesday. Weekday 6 would wait for Sunday, so a run on this day shows that 2 was used.
    tagad = dt(22, 5, 2024, 9, 0);
    p->tmrNielsenTimer();
    EXPECT_EQ(izsaukumi, QStringList{"MakeNielsenFiles"});
}

TEST_F(Procesi, ExchangeStepsRunAsTheirFlagsSay) {
    registretVisus();
    iestatit("EquinoxExp", {{"AutoKlienti", 1}, {"AutoZovade", 0}, {"AutoPasutijumi", 1}});
    iestatit("VIA3LExp", {{"AutoParvAtgr", 1}, {"AutoIzrakstisana", 1}, {"AutoImports", 1}});
    // No start pass comes before this: these handlers read their step flags at each tick. The
    // steps run in a fixed order, and the one set to 0 is skipped while the next still runs.
    p->tmrEquinoxTimer();
    p->tmrVIA3LTimer();
    // The missing fourth Equinox value stops nothing before it.
    EXPECT_EQ(izsaukumi, (QStringList{"TExpEquinox::ExportPartners", "TExpEquinox::ExportOrders",
                                      "TExpVIA3L::ParvietosanasEksports", "TExpVIA3L::IzrakstisanasEksports",
                                      "TExpVIA3L::FaktiskoPavadzimjuImports"}));

    // The results flag under its own name, and a setting an older version saved under a misspelt one.
    for (const char* vards : {"AutoImports", "AutoPAutoImportsasutijumi"}) {
        reg::RegKey r;
        r.openKey(reg::root() + "\\EquinoxExp", true);
        // Both names are removed first, so that each round has exactly one of them and the result
        // can be put down to it.
        r.deleteValue("AutoImports");
        r.deleteValue("AutoPAutoImportsasutijumi");
        r.writeInteger(vards, 1);
        izsaukumi.clear();
        p->tmrEquinoxTimer();
        EXPECT_EQ(izsaukumi, (QStringList{"TExpEquinox::ExportPartners", "TExpEquinox::ExportOrders",
                                          "TExpEquinox::ImportResults"}))
            << vards;
    }
    // The proper name wins over the old one.
    {
        reg::RegKey r;
        r.openKey(reg::root() + "\\EquinoxExp", true);
        // With the values opposed, a run of the import would mean that the old name had been used.
        r.writeInteger("AutoImports", 0);
        r.writeInteger("AutoPAutoImportsasutijumi", 1);
    }
    izsaukumi.clear();
    p->tmrEquinoxTimer();
    EXPECT_EQ(izsaukumi, (QStringList{"TExpEquinox::ExportPartners", "TExpEquinox::ExportOrders"}));

    izsaukumi.clear();
    // Registering a name again replaces its worker, here with one that also checks the timer from
    // inside the run.
    p->RegistretDarbu("TApmaksHorizonRest::ProcessImports", [&] {
        EXPECT_FALSE(p->tmrHorizonApmaksas->isActive());
        izsaukumi << "ProcessImports";
    });
    p->tmrHorizonApmaksasTimer();
    // The second tick adds the extra export after the import, which accounts for the three entries
    // below.
    p->HorizonKopaArApmaksam = true;
    p->tmrHorizonApmaksasTimer();
    EXPECT_EQ(izsaukumi,
              (QStringList{"ProcessImports", "ProcessImports", "TExpQuivo::btHorizonExportsClick"}));
    // No pass started this timer in the test, so it is on only because the handler switches it on
    // after its work.
    EXPECT_TRUE(p->tmrHorizonApmaksas->isActive());
}

TEST_F(ProcesiDb, EInvoicesOnceADayAndABadSettingStopsTheirTimer) {
    kludasGaiditas = true;
    registretVisus();
    iestatit("PEPPOL_E_Rekini", {{"AutoApmaina", 1},
                                 {"ApmainaPlkst", "10:00"},
                                 {"SanemsanasImports", 1},
                                 {"IzrakstisanasEksports", 1}});
    p->SaktAutomatiskosProcesus();
    // Of the four ticks only 10:00:30 finds the job due. It runs receiving before sending and
    // moves the moment to the next day, so 18:00 brings nothing more.
    for (QDateTime t : {dt(15, 5, 2024, 9, 59), dt(15, 5, 2024, 10, 0, 30), dt(15, 5, 2024, 10, 1, 30),
                        dt(15, 5, 2024, 18, 0)}) {
        tagad = t;
        p->tmrE_RekiniTimer();
    }
    EXPECT_EQ(izsaukumi,
              (QStringList{"TExpPEPPOL_E_Rekini::SanemsanasImports", "TExpPEPPOL_E_Rekini::SutitERekinus"}));
    EXPECT_EQ(p->NakamaisERekini, dt(16, 5, 2024, 10, 0));
    EXPECT_TRUE(p->tmrE_Rekini->isActive());

    // Changed to every 1440 minutes while running: one message, then the timer waits for the next start.
    iestatit("PEPPOL_E_Rekini", {{"AutoApmaina", 2}, {"ApmainaTime", "1440"}, {"IzrakstisanasEksports", 0}});
    // Past the 10:00 due on 16 May, so the handler gets as far as the changed setting.
    tagad = dt(16, 5, 2024, 10, 0, 30);
    p->tmrE_Rekini->start();
    p->tmrE_RekiniTimer();
    EXPECT_FALSE(p->tmrE_Rekini->isActive());
    EXPECT_EQ(box.shown.size(), 1);
    EXPECT_EQ(kludas("TAutomatiskieProcesi::tmrE_RekiniTimer"), 1);
}

TEST_F(Procesi, PromotionRunsAtStartBeforeTheLaterTimers) {
    registretVisus();
    iestatit("AkcijuAutoParcen", {{"AutoPieskir", 1}, {"AutoPieskirSpecCenas", 1}});
    iestatit("Arhivs", {{"AutoArhivs", 1}});
    iestatit("WWWWE_Top", {{"AutoSanemt", 1}});
    // Both start as the opposite of what is expected, so a worker that never ran fails both
    // checks.
    bool arhivsIeslegts = false, eTopIeslegts = true;
    p->RegistretDarbu("RunParbAkcPardCenas", [&] {
        izsaukumi << "RunParbAkcPardCenas";
        arhivsIeslegts = p->ArhivaLaiks->isActive();
        eTopIeslegts = p->tmrWWWE_Top->isActive();
    });
    p->SaktAutomatiskosProcesus();
    EXPECT_EQ(izsaukumi, (QStringList{"RunParbAkcPardCenas", "RunParbSpecCenas"}));
    EXPECT_TRUE(arhivsIeslegts);
    EXPECT_FALSE(eTopIeslegts);

    izsaukumi.clear();
    // Only 1 switches this step on; 2 counts as off, just as 0 does.
    iestatit("AkcijuAutoParcen", {{"AutoPieskir", 2}, {"AutoPieskirSpecCenas", 0}});
    p->PalaistAkcijuParbaudes();
    EXPECT_TRUE(izsaukumi.isEmpty());
}

// The splash form stays up until the first job that runs.
class KlusaSplash : public TStartForm {
public:
    using TStartForm::TStartForm;

protected:
    // The base form opens the login dialog on its first activation. Left empty, show() puts up the
    // splash and nothing else.
    void activated() override {}
};

TEST_F(Procesi, HandlersCloseTheSplashForm) {
    registretVisus();
    KlusaSplash splash(nullptr);
    // The handlers reach the splash through this global. It points at a local object, so it is
    // cleared at the end of the test, before that object is destroyed.
    StartForm = &splash;
    struct Gadijums {
        const char* nosaukums;
        std::function<void()> tikss;
    };
    // The archive handler needs its flag, and the recalculation needs its minute, which is the
    // fixture's 09:00.
    iestatit("Arhivs", {{"AutoArhivs", 1}});
    p->TekAtlikAutoPlkst = "09:00";
    const Gadijums g[] = {
        {"ArhivaLaiksTimer", [&] { p->ArhivaLaiksTimer(); }},
        {"tmrTekAtlikAutoTimer", [&] { p->tmrTekAtlikAutoTimer(); }},
        {"RubexLaiksTimer", [&] { p->RubexLaiksTimer(); }},
        {"WWWDatuApmainaTimer", [&] { p->WWWDatuApmainaTimer(); }},
        {"tmrHorizonApmaksasTimer", [&] { p->tmrHorizonApmaksasTimer(); }},
    };
    for (const Gadijums& c : g) {
        // Shown afresh for each handler, so none passes because an earlier one had already hidden
        // the form.
        splash.show();
        c.tikss();
        EXPECT_FALSE(splash.isVisible()) << c.nosaukums;
    }
    StartForm = nullptr;
}

} // namespace
