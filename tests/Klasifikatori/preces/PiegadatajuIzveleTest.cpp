/*
 * Checks two windows that let a user tick suppliers or goods groups, and the text of keys in which
 * the choice travels. The caller sets the property "Atlase" before showing a window, showing fills
 * the list from it, and closing writes the ticked rows back in the order of the list. A key stands
 * between two bars of its own, so 5 and 17 give "|5||17|".
 */
#include "Klasifikatori/preces/AtslegasSaraksts.h"
#include "Klasifikatori/preces/PiegadatajuIzveleForm.h"
#include "tests/testlib/BibliotekasVide.h"
#include "tests/testlib/WindowDriver.h"
#include <QComboBox>
#include <QListWidget>

namespace {

class PiegadatajuIzveleTest : public BibliotekasVide {
protected:
    void SetUp() override {
        BibliotekasVide::SetUp();
        testlib::useTestFont();
    }
    void TearDown() override {
        // The windows are kept in global pointers. Each test makes one of them, and deleting the
        // other, still null, does nothing. Both go before the library they were opened on.
        delete PiegadatajuIzvele;
        delete PecuGrupuAtlaseKlients;
        BibliotekasVide::TearDown();
    }
    int klients(const char* nos, const char* piegad) {
        return ievietot("INSERT INTO N_KLIENT (GNOS, PIEGADAT) VALUES (:G, :P)",
                        {{"G", QString::fromUtf8(nos)}, {"P", QString::fromLatin1(piegad)}});
    }
    // Turns the rows into texts in list order with a plus after each ticked one, so order and
    // ticks are compared at once.
    static QStringList saraksts(const QListWidget* l) {
        QStringList r;
        for (int i = 0; i < l->count(); ++i)
            r << l->item(i)->text() + (l->item(i)->checkState() == Qt::Checked ? "+" : "");
        return r;
    }
    testlib::WindowDriver klerks;
};

TEST_F(PiegadatajuIzveleTest, KeyTextsAsTheTableGivesThem) {
    struct {
        // A part that is not a number is dropped, and so is a key without its closing bar: "|x||7"
        // gives nothing. Duplicates and their order stay. Where something was dropped, the keys
        // cannot give the same text back.
        const char* teksts;
        std::vector<int> atslegas;
        bool atpakal; // the keys give the text back
    } gadijumi[] = {{"", {}, true},       {"|5||17|", {5, 17}, true}, {"|5||5|", {5, 5}, true},
                    {"|x||7", {}, false}, {"||3|", {3}, false},       {"|1||11|", {1, 11}, true}};
    for (const auto& g : gadijumi) {
        EXPECT_EQ(AtslegasNoTeksta(QString::fromLatin1(g.teksts)), g.atslegas) << g.teksts;
        if (g.atpakal) {
            EXPECT_EQ(AtslegasTeksts(g.atslegas), QString::fromLatin1(g.teksts));
        }
    }
}

TEST_F(PiegadatajuIzveleTest, SuppliersRoundTripAddAndDropNonSuppliers) {
    // two suppliers with one digit in common, and one that stopped supplying
    const int a = klients("SIA Alfa | Beta", "T");
    const int b = klients("SIA Gamma", "T");
    const int nav = klients("Pircējs", "F");
    TPiegadatajuIzvele* w = GetPiegadatajuIzvele(nullptr, d);
    // The order is neither by key nor by name, and the list has to keep it. The client in the
    // middle is not a supplier and drops out.
    w->setProperty("Atlase", AtslegasTeksts({b, nav, a}));
    testlib::showAndSettle(w);
    EXPECT_EQ(testlib::clippedTexts(w), QStringList());
    EXPECT_EQ(testlib::disabledCommands(w), QStringList());
    EXPECT_EQ(saraksts(w->chkPiegadataji), QStringList({"SIA Gamma+", "SIA Alfa | Beta+"}));
    // the combo's supplier added (twice is allowed); one unticked
    testlib::Window l = klerks.on(w);
    w->cmbN_KLIENT->setCurrentIndex(w->cmbN_KLIENT->findData(b));
    l.press("Pievienot");
    // The rows are now Gamma, Alfa and Gamma again, so clearing the second leaves the key of Gamma
    // twice.
    w->chkPiegadataji->item(1)->setCheckState(Qt::Unchecked);
    w->close();
    EXPECT_EQ(w->property("Atlase").toString(), AtslegasTeksts({b, b}));
    // an empty text: an empty list and an empty text back
    w->setProperty("Atlase", QString());
    testlib::showAndSettle(w);
    EXPECT_EQ(w->chkPiegadataji->count(), 0);
    w->close();
    EXPECT_EQ(w->property("Atlase").toString(), QString());
}

TEST_F(PiegadatajuIzveleTest, FullBoxGroupsWithoutGroupOne) {
    const int g1 = ievietot("INSERT INTO N_PRGRUP (GNOS, GRUPKOD) VALUES ('Maize', 'B')");
    const int g11 = ievietot("INSERT INTO N_PRGRUP (GNOS, GRUPKOD) VALUES ('Piens', 'A')");
    TPecuGrupuAtlaseKlients* w = GetPecuGrupuAtlaseKlients(nullptr, d);
    w->setProperty("Atlase", AtslegasTeksts({g11}));
    testlib::showAndSettle(w);
    const QStringList s = saraksts(w->chkAtlasGrupas);
    // The rows are filtered by name, so groups that the library brings along do not matter. A row
    // shows the code, a space and the name.
    EXPECT_EQ(s.filter("Piens"), QStringList({"A Piens+"}));
    EXPECT_EQ(s.filter("Maize"), QStringList({"B Maize"}));
    for (int i = 0; i < w->chkAtlasGrupas->count(); ++i)
        EXPECT_NE(w->chkAtlasGrupas->item(i)->data(Qt::UserRole).toInt(), 1);
    // The row is found by its key, since its place depends on the sorting by code.
    for (int i = 0; i < w->chkAtlasGrupas->count(); ++i)
        if (w->chkAtlasGrupas->item(i)->data(Qt::UserRole).toInt() == g1)
            w->chkAtlasGrupas->item(i)->setCheckState(Qt::Checked);
    w->close();
    // in list order: code A before B
    EXPECT_EQ(w->property("Atlase").toString(), AtslegasTeksts({g11, g1}));
}

} // namespace
