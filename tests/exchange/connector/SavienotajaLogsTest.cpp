// The connector windows' frame on a window of its own: the log's split and cap, an entry's steps
// with its run mark, the busy decline reached from the event pump, an error escaping the work, and
// the schedule values read one by one from a key that lacks some.
#include "exchange/connector/SavienotajaLogs.h"
#include "platform/core/Error.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/RadioGroup.h"
#include "tests/testlib/TempDir.h"
#include "tests/testlib/WindowDriver.h"
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <gtest/gtest.h>

namespace {

const SavienotajaIeeja kA{"SendAtlikumi", "Nepilda atlikumu sūtīšanu - pildās cits process", "Sāk atlikumu sūtīšanu ...",
                          "LastAtlikumi", "Atlikumi aizsūtīti !!!", "Atlikumi aizsūtīti"};
const SavienotajaIeeja kP{"ReceivePasutijumi", "Nepilda pasūtījumu saņmšanu - pildās cits process",
                          "Sāk pasūtījumu saņemšanu ...", "LastReceive", "Pasūtījumi saņemti !!!", "Pasūtījumu saņemti"};

class Logs : public TSavienotajaLogs {
public:
    Logs()
        : TSavienotajaLogs(nullptr, QStringLiteral("Parbaude"), QStringLiteral("TParbaude"),
                           QStringLiteral("Parbaude"), RakstitajaVeids::WWWVeikals, SesijasVide{}, 300) {
        grafiks(tabSutisana, "rdSanemt", QStringLiteral("Pasūtījumu datu apmaiņa"), QStringLiteral("Nesaņemt automātiski"),
                QStringLiteral("Vienu reizi dienā"), "shSanemPlkst", "edSanemtTime", "AutoSanemt", "SanemtTime",
                "SanemPlkst");
    }
    using TSavienotajaLogs::grafikaGrupa;
    using TSavienotajaLogs::Ieeja;
    using TSavienotajaLogs::lasitGrafikus;
    using TSavienotajaLogs::Neiztur;
    using TSavienotajaLogs::rakstitGrafikus;
};

class SavienotajaLogs : public ::testing::Test {
protected:
    void SetUp() override { reg::setFile(tmp.file(QStringLiteral("reg.ini"))); }
    QStringList rindas() const {
        QStringList r;
        for (int i = 0; i < l.lstProcess->count(); ++i)
            r << l.lstProcess->item(i)->text();
        return r;
    }
    testlib::TempDir tmp;
    testlib::WindowDriver klerks;
    Logs l;
    const QDateTime laiks{QDate(2026, 12, 16), QTime(9, 5, 7)};
};

TEST_F(SavienotajaLogs, LogLinesAreStampedSplitAndCapped) {
    l.pulkstenis = [this] { return laiks; };
    const QString garss(250 - 15, QLatin1Char('x'));
    const struct {
        QString teksts;
        bool aizstat;
        QStringList pec; // the log afterwards
    } gadijumi[] = {
        // replacing in an empty log adds the line
        {QStringLiteral("pirmā"), true, {QStringLiteral("16.12-09:05:07 pirmā")}},
        // 250 characters in all: 200 with the stamp, then the rest alone
        {garss, false,
         {QStringLiteral("16.12-09:05:07 pirmā"), QStringLiteral("16.12-09:05:07 ") + garss.left(185), garss.mid(185)}},
        // a long replacement keeps only its first 200 characters
        {garss, true,
         {QStringLiteral("16.12-09:05:07 pirmā"), QStringLiteral("16.12-09:05:07 ") + garss.left(185),
          QStringLiteral("16.12-09:05:07 ") + garss.left(185)}},
    };
    for (const auto& g : gadijumi) {
        l.ProcesaZinojums(g.teksts, g.aizstat);
        EXPECT_EQ(rindas(), g.pec);
    }
    // 3000 lines stay; at 3001 the oldest goes before the next is added
    l.suknis = {};
    l.lstProcess->clear();
    for (int i = 0; i < 3000; ++i)
        l.lstProcess->addItem(QString::number(i));
    l.ProcesaZinojums(QStringLiteral("a"));
    EXPECT_EQ(l.lstProcess->count(), 3001);
    EXPECT_EQ(l.lstProcess->item(0)->text(), QStringLiteral("0"));
    l.ProcesaZinojums(QStringLiteral("b"));
    EXPECT_EQ(l.lstProcess->count(), 3001);
    EXPECT_EQ(l.lstProcess->item(0)->text(), QStringLiteral("1"));
}

TEST_F(SavienotajaLogs, EntryStepsBusyDeclineAndAnEscapingError) {
    l.pulkstenis = [this] { return laiks; };
    const auto zime = [this](const char* v) {
        reg::RegKey k;
        return k.openKey(l.registraCels(), false) && k.valueExists(QLatin1String(v)) ? k.readDateTime(QLatin1String(v))
                                                                                      : QDateTime();
    };
    // a failing check: its message, false, no log line, no run mark, no work
    EXPECT_FALSE(l.Ieeja(kA, [] { return Logs::Neiztur(-1, "WWWWooCommerce", "ParbaudaParametrus1", "Nav ievadīta WEB adrese !!!"); },
                         [] { ADD_FAILURE(); }, [] { ADD_FAILURE(); }));
    EXPECT_EQ(klerks.shown(), QStringList{QStringLiteral("Nav ievadīta WEB adrese !!!")});
    EXPECT_EQ(l.lstProcess->count(), 0);
    EXPECT_FALSE(zime("LastAtlikumi").isValid());

    // the other entry, started from the event pump while the first works, is declined after its own
    // preparation; the first ends with its mark and texts
    int iekšā = 0, sagatavots = 0;
    bool otra = true;
    l.suknis = [&] {
        if (iekšā++ == 0) otra = l.Ieeja(kP, [] { return 1; }, [&] { ++sagatavots; }, [] { ADD_FAILURE(); });
    };
    EXPECT_TRUE(l.Ieeja(kA, [] { return 1; }, [&] { ++sagatavots; }, [&] { EXPECT_TRUE(l.Aiznemts()); }));
    EXPECT_FALSE(otra);
    EXPECT_EQ(sagatavots, 2);
    QStringList bez;
    for (const QString& r : rindas())
        bez << r.mid(15);
    EXPECT_EQ(bez, (QStringList{"Sāk atlikumu sūtīšanu ...", "Nepilda pasūtījumu saņmšanu - pildās cits process",
                                "Atlikumi aizsūtīti"}));
    EXPECT_EQ(l.StatusBar1->text(), QStringLiteral("Atlikumi aizsūtīti !!!"));
    EXPECT_EQ(zime("LastAtlikumi"), laiks);
    EXPECT_FALSE(zime("LastReceive").isValid());
    EXPECT_FALSE(l.Aiznemts());

    // an error escaping the work: logged, no mark, the flag cleared, the next entry runs
    l.suknis = {};
    EXPECT_FALSE(l.Ieeja(kP, {}, {}, [] { throw core::Error(QStringLiteral("savienojums zudis")); }));
    EXPECT_TRUE(rindas().last().endsWith(QStringLiteral("savienojums zudis")));
    EXPECT_FALSE(zime("LastReceive").isValid());
    EXPECT_FALSE(l.Aiznemts());
    EXPECT_TRUE(l.Ieeja(kP, {}, {}, {}));
    EXPECT_EQ(zime("LastReceive"), laiks);
}

TEST_F(SavienotajaLogs, ScheduleValuesReadOneByOne) {
    auto* grupa = l.grafikaGrupa("rdSanemt");
    auto* minutes = l.findChild<QLineEdit*>(QStringLiteral("edSanemtTime"));
    auto* plkst = l.findChild<QLineEdit*>(QStringLiteral("shSanemPlkst"));
    ASSERT_TRUE(grupa && minutes && plkst);
    // the design defaults while no key exists
    EXPECT_EQ(grupa->itemIndex(), 0);
    EXPECT_EQ(minutes->text(), QStringLiteral("20"));
    EXPECT_EQ(plkst->text(), QStringLiteral("10:00"));
    const struct {
        std::function<void(reg::RegKey&)> likt;
        int rezims;
        const char *min, *laiks;
    } gadijumi[] = {
        {[](reg::RegKey& k) {
             k.writeInteger(QStringLiteral("AutoSanemt"), 2);
             k.writeString(QStringLiteral("SanemtTime"), QStringLiteral("45"));
             k.writeString(QStringLiteral("SanemPlkst"), QStringLiteral("07:30"));
         },
         2, "45", "07:30"},
        // a mode of another kind leaves its item; a missing text value empties its field
        {[](reg::RegKey& k) {
             k.writeString(QStringLiteral("AutoSanemt"), QStringLiteral("viens"));
             k.deleteValue(QStringLiteral("SanemtTime"));
         },
         2, "", "07:30"},
        {[](reg::RegKey& k) { k.writeInteger(QStringLiteral("AutoSanemt"), 7); }, 2, "", "07:30"},
        {[](reg::RegKey& k) { k.writeInteger(QStringLiteral("AutoSanemt"), 1); }, 1, "", "07:30"},
    };
    for (const auto& g : gadijumi) {
        reg::RegKey k;
        ASSERT_TRUE(k.openKey(l.registraCels(), true));
        g.likt(k);
        l.lasitGrafikus(k);
        EXPECT_EQ(grupa->itemIndex(), g.rezims);
        EXPECT_EQ(minutes->text(), QLatin1String(g.min));
        EXPECT_EQ(plkst->text(), QLatin1String(g.laiks));
    }
    // written back as shown
    minutes->setText(QStringLiteral("5"));
    {
        reg::RegKey k;
        k.openKey(l.registraCels(), true);
        l.rakstitGrafikus(k);
    }
    reg::RegKey k;
    ASSERT_TRUE(k.openKey(l.registraCels(), false));
    EXPECT_EQ(k.readInteger(QStringLiteral("AutoSanemt")), 1);
    EXPECT_EQ(k.readString(QStringLiteral("SanemtTime")), QStringLiteral("5"));
    EXPECT_EQ(k.readString(QStringLiteral("SanemPlkst")), QStringLiteral("07:30"));
}

} // namespace
