#include "service/riki/DzestOperacijuProtokolsForm.h"
#include "service/riki/OperacijuProtokolsDati.h"
#include "tests/app/klerks/KlerkaFixture.h"

#include <QDateEdit>

namespace {

const QStringList kIzvelne{QStringLiteral("Serviss"), QStringLiteral("Operāciju protokola dzēšana")};

class DzestOperacijuProtokolsTest : public KlerkaDiena {
protected:
    void SetUp() override {
        KlerkaDiena::SetUp();
        core::setTodayForTests(QDate(2026, 6, 30));
        db::Query(c(), QStringLiteral("DELETE FROM O_OPERACIJAS")).exec();
        // rows written 181 and 179 days before, a report's stopwatch row and one late on a day
        for (const auto& [taustins, ievdat] :
             {std::pair{"J", "31.12.2025 10:00"}, std::pair{"L", "02.01.2026 10:00"},
              std::pair{"ATSKAITE", "15.06.2025 08:00"}, std::pair{"J", "01.01.2026 23:59:59"}})
            db::Query(c(), QStringLiteral(
                               "INSERT INTO O_OPERACIJAS (TAUSTINS, IEVKODS, IEVDAT) VALUES ('%1', 'ADMIN', "
                               "'%2')")
                               .arg(QLatin1String(taustins), QLatin1String(ievdat)))
                .exec();
        c().shared().commitRetaining();
    }
    QStringList atlikusas() {
        QStringList r;
        db::Query q(c(), QStringLiteral("SELECT TAUSTINS, IEVDAT FROM O_OPERACIJAS ORDER BY IEVDAT"));
        for (q.open(); !q.eof(); q.next())
            r << q.field(0).asString() + QLatin1Char(' ') +
                     q.field(1).asDateTime().toString(QStringLiteral("dd.MM.yyyy"));
        return r;
    }
};

} // namespace

// The default period takes every row written on the days up to 180 days before today, the last of them
// whole, and the deletion is logged; a "No" closes the window with every row kept.
TEST_F(DzestOperacijuProtokolsTest, TheDefaultPeriodTakesWholeDaysAfterAQuestion) {
    auto* w = Atvert<TDzestOperacijuProtokols>(kIzvelne);
    ASSERT_TRUE(w);
    EXPECT_EQ(testlib::clippedTexts(w), QStringList());
    EXPECT_EQ(testlib::disabledCommands(w), QStringList());
    EXPECT_EQ(w->DatumsLidz->date(), QDate(2026, 1, 1));
    testlib::Window k = klerks.on(w);
    klerks.answer(ui::No);
    k.press(QStringLiteral("Dzēst"));
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(atlikusas().size(), 4);

    w = Atvert<TDzestOperacijuProtokols>(kIzvelne);
    klerks.answer(ui::Yes);
    klerks.on(w).press(QStringLiteral("Dzēst"));
    EXPECT_FALSE(w->isVisible());
    ASSERT_FALSE(klerks.shown().isEmpty());
    EXPECT_TRUE(klerks.shown().last().startsWith(QStringLiteral("Dati no operāciju protokola ir izdzēsti.")));
    const QStringList palika = atlikusas();
    ASSERT_EQ(palika.size(), 2);
    EXPECT_EQ(palika[0], QStringLiteral("L 02.01.2026"));
    EXPECT_TRUE(palika[1].startsWith(QStringLiteral("D ")));
    EXPECT_EQ(
        db::scalar<QString>(c(), QStringLiteral("SELECT PIEZIMES FROM O_OPERACIJAS WHERE TAUSTINS = 'D'")),
        QStringLiteral("Dzēst operacijas par 01.01.1900-01.01.2026"));
}

// A period ending before it starts deletes nothing and is still logged; a deletion the database refuses
// deletes nothing, logs nothing and leaves other work of the shared transaction alone.
TEST_F(DzestOperacijuProtokolsTest, AnEmptyOrRefusedPeriodDeletesNothing) {
    EXPECT_EQ(DzestOperacijuProtokolu(c(), z->dati.LietotajaDati(), QDate(2026, 1, 5), QDate(2025, 1, 1)), 0);
    EXPECT_EQ(atlikusas().size(), 5);
    db::Query(c(), QStringLiteral("CREATE EXCEPTION ZV_ATTEIKTS 'atteikts'")).exec();
    c().shared().commitRetaining();
    db::Query(c(),
              QStringLiteral("CREATE TRIGGER ZV_NEDZEST FOR O_OPERACIJAS BEFORE DELETE AS BEGIN EXCEPTION "
                             "ZV_ATTEIKTS; END"))
        .exec();
    c().shared().commitRetaining();
    db::Query(c(), QStringLiteral("UPDATE N_ISI SET ISIBLOKDIENAS = 3"))
        .exec(); // another window's unsaved work
    EXPECT_THROW(DzestOperacijuProtokolu(c(), z->dati.LietotajaDati(), QDate(1900, 1, 1), QDate(2026, 1, 1)),
                 db::Error);
    EXPECT_EQ(atlikusas().size(), 5);
    c().shared().rollbackRetaining();
    EXPECT_NE(db::scalar<int>(c(), QStringLiteral("SELECT COALESCE(ISIBLOKDIENAS, 0) FROM N_ISI")), 3);
}
