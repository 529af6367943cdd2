/*
 * Checks the inventory comparison tab of the hub form by pressing its real print button against a
 * test database. Acts are saved and committed first, then the tab is shown, a kind and a price
 * choice are selected, and the button is pressed. The result is read from two places: the messages
 * shown to the user, and the report forms that the fixture records with their options, title and
 * preview count. Those records last for a whole test, so later checks build on earlier presses.
 */
#include "tests/reports/atskzovade/AtskZovadeFixture.h"

#include <QComboBox>
#include <QTabWidget>

namespace {

class InvSalidzTests : public AtskZovadeTests {
protected:
    // Saves an act with one bread line through the fixture, then overwrites its number, since the
    // tests need to choose the number themselves.
    void aktsNr(const char* datums, const char* nr) {
        const qint64 a = akts(datums, "F", {{maize, 1}});
        exec(QStringLiteral("UPDATE O_PRATL_PAV SET NR_PAVADZ = '%1' WHERE ISN = %2")
                 .arg(QLatin1String(nr))
                 .arg(a));
    }
    TAtskZovade* Tabs() {
        TAtskZovade* h = Hubs();
        h->Lappuses->setCurrentWidget(h->InvSalidzAkts);
        QCoreApplication::processEvents();
        return h;
    }
    // Returns only the messages of this press, joined by "|", because earlier ones are cleared
    // first. An empty string means that nothing was reported.
    QString palaist(TAtskZovade* h, int veids, int cenas = 0) {
        klerks.clearShown();
        izvelet(h->SalAktsVeids, veids);
        izvelet(h->SalAktsVeidsCenas, cenas);
        klerks.on(h).press(QStringLiteral("btPrintInvSalidzAkts"));
        return klerks.shown().join(QLatin1Char('|'));
    }
};

TEST_F(InvSalidzTests, WithoutActsNothingRuns) {
    TAtskZovade* h = Tabs();
    EXPECT_EQ(h->cmbInvAktaNr->count(), 0);
    EXPECT_EQ(palaist(h, 0), QStringLiteral("Nav izvēlēts inventarizācijas akts !!!"));
    EXPECT_TRUE(formas().empty());
    EXPECT_EQ(testlib::clippedTexts(h), QStringList());
    EXPECT_EQ(testlib::disabledCommands(h), QStringList());
}

// The newest act is chosen each time the tab is shown; acts of one day by their number.
TEST_F(InvSalidzTests, ActListNewestFirst) {
    {
        db::SaveScope s(z.conn());
        // Saved with B-2 before A-1, so the expected order cannot come from the order of
        // insertion.
        aktsNr("15.03.2024", "B-2");
        aktsNr("15.03.2024", "A-1");
        aktsNr("31.03.2024", "15");
        s.commit();
    }
    TAtskZovade* h = Tabs();
    QStringList saraksts;
    for (int i = 0; i < h->cmbInvAktaNr->count(); ++i)
        saraksts << h->cmbInvAktaNr->itemText(i);
    EXPECT_EQ(saraksts, (QStringList{"31.03.2024 15", "15.03.2024 A-1", "15.03.2024 B-2"}));
    // Picks the oldest act, so that leaving the tab and coming back has a choice to reset.
    h->cmbInvAktaNr->setCurrentIndex(2);
    h->Lappuses->setCurrentWidget(h->ApgrAtskaite);
    h->Lappuses->setCurrentWidget(h->InvSalidzAkts);
    EXPECT_EQ(h->cmbInvAktaNr->currentText(), QStringLiteral("31.03.2024 15"));
}

// Each kind: its form, the act number as a value, its own inputs and, for the goods not entered, its title.
TEST_F(InvSalidzTests, KindsHandTheActToTheirForms) {
    {
        db::SaveScope s(z.conn());
        aktsNr("31.03.2024", "15");
        s.commit();
    }
    TAtskZovade* h = Tabs();
    const struct {
        int veids, cenas;
        DrukasFormasVards forma;
        // Options in "ir" must have the given value; names in "nav" must not be set at all. A name
        // must not be in both, as reading through [] can add the key.
        std::vector<std::pair<const char*, QVariant>> ir;
        std::vector<const char*> nav;
    } gadijumi[] = {
        {0,
         3,
         DrukasFormasVards("PrInvSalidzAkts"),
         {{"AktaNr", "15"}, {"BezOptimizacijas", false}, {"CenuTips", 3}},
         {"AktaDatums"}},
        {2, 0, DrukasFormasVards("PrInvSalidzAkts"), {{"BezOptimizacijas", true}, {"CenuTips", 0}}, {}},
        {1,
         0,
         DrukasFormasVards("PrInvNeievadits"),
         {{"AktaNr", "15"}, {"AktaDatums", QDate(2024, 3, 31)}},
         {"CenuTips"}},
        {3,
         5,
         DrukasFormasVards("PrInvKopsavAkts"),
         {{"CenuTips", 5}},
         {"BezOptimizacijas", "TikaiNesakritosie"}},
        {4,
         1,
         DrukasFormasVards("PrInvSalidz3D"),
         {{"BezOptimizacijas", false}, {"NeraditNulles", false}},
         {}},
    };
    for (const auto& g : gadijumi) {
        SCOPED_TRACE(g.veids);
        // Kinds 0 and 2 share a form, so options left by the first would blur the check of the
        // second. The form does not exist before its first use, hence the test for null.
        if (forma(g.forma)) forma(g.forma)->opcijas.clear();
        EXPECT_EQ(palaist(h, g.veids, g.cenas), QString());
        IerakstosaForma* f = forma(g.forma);
        ASSERT_TRUE(f);
        for (const auto& [n, v] : g.ir)
            EXPECT_EQ(f->opcijas[QString::fromLatin1(n)], v) << n;
        for (const char* n : g.nav)
            EXPECT_FALSE(f->opcijas.count(QString::fromLatin1(n))) << n;
    }
    EXPECT_EQ(forma(DrukasFormasVards("PrInvNeievadits"))->virsraksts,
              QStringLiteral("NEIEVADĪTIE PREČU ATLIKUMI AKTĀ NR 15 UZ 31.03.2024(ieskaitot)"));
    // Kinds 0 and 2 each previewed this form once; clearing the options leaves the count alone.
    EXPECT_EQ(forma(DrukasFormasVards("PrInvSalidzAkts"))->skatits, 2);

    // a typed act is cut the same way
    h->cmbInvAktaNr->setEditText(QStringLiteral("30.03.2024 77"));
    palaist(h, 0);
    EXPECT_EQ(forma(DrukasFormasVards("PrInvSalidzAkts"))->opcijas["AktaNr"], QVariant(QStringLiteral("77")));
    // Text without a leading date gives a message and no preview, so the count below stays at the
    // 1 from the loop.
    h->cmbInvAktaNr->setEditText(QStringLiteral("nav datums"));
    EXPECT_FALSE(palaist(h, 1).isEmpty());
    EXPECT_EQ(forma(DrukasFormasVards("PrInvNeievadits"))->skatits, 1);
}

TEST_F(InvSalidzTests, PurchasePricesBarredExceptNotEntered) {
    {
        db::SaveScope s(z.conn());
        // With an act present, the refusal below can only concern the prices, not a missing act.
        aktsNr("31.03.2024", "15");
        s.commit();
    }
    z.dati.NERADITIEPCENU = true;
    TAtskZovade* h = Tabs();
    for (int k : {0, 2, 3, 4})
        EXPECT_EQ(palaist(h, k, 1), QStringLiteral("Jums nav tiesības veidot atskaiti iepirkumu cenās !!!"))
            << k;
    EXPECT_EQ(palaist(h, 1), QString());
    EXPECT_EQ(palaist(h, 0, 0), QString());
    // Refused presses create no form: the two are from kind 1 and from kind 0 with price choice 0.
    EXPECT_EQ(formas().size(), 2u);
}

} // namespace
