#include "service/periodi/AtlautasDienasForm.h"
#include "tests/app/klerks/KlerkaFixture.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

namespace {

const QStringList kIzvelne{QStringLiteral("Serviss"), QStringLiteral("Periodu bloķēšana")};

class AtlautasDienasCels : public KlerkaDiena {
protected:
    int skaits(const QString& sql) { return db::scalar<int>(c(), sql); }
    // The clerk clicks a year and a month in their lists.
    void Izveleties(TAtlautasDienas* w, const QString& gads, const QString& menesis) {
        for (auto [l, t] : {std::pair{w->Gadi, gads}, std::pair{w->Menesi, menesis}}) {
            const auto atrasts = l->findItems(t, Qt::MatchExactly);
            ASSERT_EQ(atrasts.size(), 1) << t.toStdString();
            l->scrollToItem(atrasts.first());
            QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(atrasts.first()).center());
        }
        QCoreApplication::processEvents();
    }
    QStringList Atzimetas(QListWidget* l) {
        QStringList r;
        for (int i = 0; i < l->count(); ++i)
            if (l->item(i)->checkState() == Qt::Checked) r << l->item(i)->text();
        return r;
    }
};

} // namespace

// The first opening makes the calendar; the clerk locks a day and a month of 2024, opens one day again
// and sets the number of days left open, which is refused until it is a whole number.
TEST_F(AtlautasDienasCels, LocksDaysAndMonthsAndKeepsTheSettings) {
    DemoDiena();
    auto* w = Atvert<TAtlautasDienas>(kIzvelne);
    ASSERT_TRUE(w);
    EXPECT_EQ(testlib::clippedTexts(w), QStringList());
    EXPECT_EQ(testlib::disabledCommands(w), QStringList());
    EXPECT_EQ(klerks.shown(), QStringList());
    EXPECT_GT(skaits(QStringLiteral("SELECT COUNT(*) FROM O_DIENAS WHERE DATUMS = '01.01.1996'")), 0);
    testlib::Window k = klerks.on(w);

    Izveleties(w, QStringLiteral("2024"), QStringLiteral("Februāris"));
    EXPECT_EQ(w->Dienas->count(), 29);
    k.tickItem(QStringLiteral("10"), true, QStringLiteral("Dienas"));
    EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM O_DIENAS WHERE FLAG = 'T'")), 1);
    EXPECT_EQ(
        skaits(QStringLiteral("SELECT COUNT(*) FROM O_DIENAS WHERE FLAG = 'T' AND DATUMS = '10.02.2024'")),
        1);

    k.tickItem(QStringLiteral("Marts"), true, QStringLiteral("Menesi"));
    EXPECT_EQ(w->Dienas->count(), 31);
    EXPECT_EQ(Atzimetas(w->Dienas).size(), 31);
    EXPECT_EQ(Atzimetas(w->Menesi), QStringList{QStringLiteral("Marts")});
    EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM O_OPERACIJAS WHERE TAUSTINS = 'J' AND BAZE = "
                                    "'O_DIENAS' AND DATUMS >= '01.03.2024' AND DATUMS < '01.04.2024'")),
              31);
    k.tickItem(QStringLiteral("15"), false, QStringLiteral("Dienas"));
    EXPECT_EQ(Atzimetas(w->Menesi), QStringList());

    // another year and back: what is stored is shown
    Izveleties(w, QStringLiteral("2023"), QStringLiteral("Februāris"));
    EXPECT_EQ(w->Dienas->count(), 28);
    EXPECT_EQ(Atzimetas(w->Dienas), QStringList());
    Izveleties(w, QStringLiteral("2024"), QStringLiteral("Februāris"));
    EXPECT_EQ(Atzimetas(w->Dienas), QStringList{QStringLiteral("10")});

    w->shDienas->clear();
    k.tick(QStringLiteral("chkAriBloketa"), true);
    klerks.answer(ui::Ok);
    k.press(QStringLiteral("Aizvērt"));
    EXPECT_TRUE(w->isVisible());
    ASSERT_FALSE(klerks.shown().isEmpty());
    EXPECT_TRUE(klerks.shown().last().contains(QStringLiteral("Atļaut koriģēt pēdējās dienas")));
    k.type(QStringLiteral("shDienas"), QStringLiteral("7"));
    k.press(QStringLiteral("Aizvērt"));
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(skaits(QStringLiteral("SELECT ISIBLOKDIENAS FROM N_ISI")), 7);
    EXPECT_EQ(db::scalar<QString>(c(), QStringLiteral("SELECT ISILAUTAPMAKSAT FROM N_ISI2")),
              QStringLiteral("T"));
}

// A user who may only look at the period lock sees the days but changes none of them nor the settings,
// and the calendar is not made for them.
TEST_F(AtlautasDienasCels, AViewerChangesNothing) {
    Galvenais(QStringLiteral("SKATITAJS"), QStringLiteral("42_TFFF"));
    auto* w = Atvert<TAtlautasDienas>(kIzvelne);
    ASSERT_TRUE(w);
    EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM O_DIENAS")), 0);
    EXPECT_GE(w->Dienas->count(), 28);
    EXPECT_FALSE(w->Dienas->item(0)->flags() & Qt::ItemIsUserCheckable);
    EXPECT_FALSE(w->Menesi->item(0)->flags() & Qt::ItemIsUserCheckable);
    EXPECT_FALSE(w->shDienas->isEnabled());
    EXPECT_FALSE(w->chkAriBloketa->isEnabled());
}
