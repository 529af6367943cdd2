/*
 * Drives the price page of the goods card and the goods list's pop-up command in a real window
 * over a test database. The fixture creates one group with three goods, two from the same supplier
 * and one without any, so that changes made for a whole supplier can be told apart from changes
 * made for a whole group. Answers to questions are queued on klerks before the command that asks,
 * and the effect is then read from N_KLPREC.
 */
#include "Klasifikatori/preces/PrecesForm.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Tree.h"
#include "tests/testlib/WindowDriver.h"
#include "tests/testlib/ZovadeDb.h"
#include <QAction>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class NetCenasKarte : public ::testing::Test {
protected:
    void SetUp() override {
        reg::setFile(mape.filePath("reg.ini"));
        testlib::useTestFont();
        // Group and supplier are inserted first because the goods rows refer to their keys.
        grupa = ievietot("INSERT INTO N_PRGRUP (GNOS, ISPARENT) VALUES ('Dzērieni', 0)");
        kl = ievietot("INSERT INTO N_KLIENT (GNOS) VALUES ('Piegādātājs')");
        sula = prece("Sula", kl);
        udens = prece("Ūdens", kl);
        bez = prece("Bez piegādātāja", 0);
        db.conn().shared().commitRetaining();
    }
    void TearDown() override { delete logs; }
    int ievietot(const QString& sql, const db::Params& p = {}) {
        return int(db::insertReturning(db.conn(), sql + " RETURNING ISN", p));
    }
    // A supplier key of 0 is stored as NULL. The stored values, price 10 and logistics 1 %, are
    // what the net price check starts from.
    int prece(const QString& gnos, int pieg) {
        return ievietot(
            "INSERT INTO N_KLPREC (GNOS, ISPRGRUPA, ISPRKLIENT, NEWIEPCENA, BONUSS, LOGISTIKA, "
            "MERVIENIBA, NETCENAALGORITM) VALUES (:G, :R, :K, 10, 2, 1, 'gab', '<JIC>*(1-<LOGISTIKA>)')",
            {{"G", gnos}, {"R", grupa}, {"K", pieg ? db::Value(pieg) : db::Value()}});
    }
    // the card of one goods item on its price page
    void atvertCenas(const QString& gnos) {
        if (!logs) logs = new Tn_klprec(nullptr, db.dati);
        testlib::showAndSettle(logs);
        logs->TreeView1->setCurrentItem(logs->TreeView1->findKey(grupa));
        logs->dati.SqlBrowN_KLPREC.locate(u"GNOS", gnos);
        logs->Lappuses->setCurrentWidget(logs->tabCenas);
    }
    // The column name is put into the SQL text, since a parameter can carry a value but not a
    // name.
    double kol(int p, const char* k) {
        return db::scalar<double>(db.conn(), QStringLiteral("SELECT %1 FROM N_KLPREC WHERE ISN=:P").arg(k),
                                  {{"P", p}}, 0.0);
    }

    QTemporaryDir mape;
    testlib::ZovadeDb db;
    testlib::WindowDriver klerks;
    Tn_klprec* logs = nullptr;
    int grupa = 0, kl = 0, sula = 0, udens = 0, bez = 0;
};

TEST_F(NetCenasKarte, NetPriceFromStoredValuesAndTheSupplierWideChange) {
    atvertCenas("Sula");
    ASSERT_TRUE(logs->KarteAtverta);
    auto* grp = logs->findChild<QGroupBox*>("grpNetCena");
    ASSERT_NE(grp, nullptr);
    EXPECT_EQ(testlib::clippedTexts(grp), QStringList());
    EXPECT_EQ(testlib::disabledCommands(grp), QStringList());
    testlib::Window k = klerks.on(logs);
    // the formula reads the stored 1 %, not the 5 just typed
    k.type("Loģistikas %", "5");
    // 10 * (1 - 0.01) = 9.9, whereas the typed 5 % would have given 9.5.
    EXPECT_EQ(logs->KartesLauki.value("NET_CENA")->text(), "9.9");

    klerks.answer(ui::No);
    k.press("btMainitLogistiku");
    EXPECT_EQ(klerks.shown(),
              QStringList{"Vai tiešām vēlaties mainīt loģistikas procentu visām šī piegādātāja precēm ?"});
    // After the answer No the other goods of the supplier still have the old percentage.
    EXPECT_DOUBLE_EQ(kol(udens, "LOGISTIKA"), 1);
    klerks.answer(ui::Yes);
    k.press("btMainitLogistiku");
    // The change reaches both goods of the supplier, the open one and the one not shown.
    for (int p : {sula, udens}) {
        EXPECT_DOUBLE_EQ(kol(p, "LOGISTIKA"), 5);
        EXPECT_DOUBLE_EQ(kol(p, "NET_CENA"), 9.3);
    }
    // The item without a supplier keeps its 1 %.
    EXPECT_DOUBLE_EQ(kol(bez, "LOGISTIKA"), 1);
}

TEST_F(NetCenasKarte, WithoutSupplierOrRightNothingChanges) {
    atvertCenas("Bez piegādātāja");
    ASSERT_TRUE(logs->KarteAtverta);
    klerks.on(logs).press("btMainitBonusu");
    // The message is the only thing shown: no question is asked when there is no supplier to
    // change goods for.
    EXPECT_EQ(klerks.shown(), QStringList{"Precei nav aizpildīts piegādātājs !!!"});
    delete logs;
    // Cleared so that atvertCenas() builds a new window for the new user, and so that TearDown
    // does not delete the old one twice.
    logs = nullptr;

    db.dati.LietotajaVards = "ZANE";
    db.dati.LietotajaTiesibas = "00_TFFF";
    atvertCenas("Sula");
    // Two buttons share this caption, so it is expected twice; nothing else in the group box is
    // disabled.
    EXPECT_EQ(testlib::disabledCommands(logs->findChild<QGroupBox*>("grpNetCena")),
              QStringList({"Mainīt piegādātāja precēm", "Mainīt piegādātāja precēm"}));
}

// The list's pop-up command gives the tree's group the reverse-VAT flag of the list's item.
TEST_F(NetCenasKarte, GroupReverseVatFromTheListsPopUp) {
    // Only Sula gets the flag, so the other goods can have it at the end only through the command.
    db::Query q(db.conn(), "UPDATE N_KLPREC SET PVN_REVERSS = 1 WHERE ISN = :P");
    q.setParam(u"P", sula);
    q.exec();
    db.conn().shared().commitRetaining();
    atvertCenas("Sula");
    // atvertCenas() has already located Sula in the list, so switching to the list page leaves it
    // as the item the command works from.
    logs->Lappuses->setCurrentWidget(logs->tabSaraksts);
    auto* a = logs->findChild<QAction*>("Preugrupaipieirt1");
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(a->isEnabled());
    // One answer is enough: the first text shown is the question and the second just reports the
    // end.
    klerks.answer(ui::Yes);
    a->trigger();
    EXPECT_EQ(klerks.shown(),
              QStringList({"Vai tiešām vēlaties šai preču grupai piešķirt Reversā PVN pazīmi no šīs zovade ?",
                           "Process veikts !!!"}));
    // The flag goes by group and not by supplier, so the item without a supplier gets it too.
    for (int p : {sula, udens, bez})
        EXPECT_DOUBLE_EQ(kol(p, "PVN_REVERSS"), 1);
}

} // namespace
