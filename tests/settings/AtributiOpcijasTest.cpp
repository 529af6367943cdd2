#include "platform/registry/RegKey.h"
#include "platform/ui/Modal.h"
#include "settings/AtributiOpcijasForm.h"
#include "settings/SysConForm.h"
#include "tests/testlib/BibliotekasVide.h"
#include "tests/testlib/WindowDriver.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>

// The list text read back entry by entry, and what deleting each entry leaves of it.
TEST(AtributuOpcijas, ReadingAndDeletingKeepTheRestAsItStood) {
    struct Gadijums {
        const char* teksts;
        std::vector<std::pair<const char*, const char*>> opcijas;
        std::vector<const char*> bezKatras; // the text without the entry of that index
    };
    const Gadijums gadijumi[] = {
        {"", {}, {}},
        {"|Krāsa:12|", {{"Krāsa", "12"}}, {""}},
        {"|Krāsa:12||Izmērs:7||Svars:1kg|",
         {{"Krāsa", "12"}, {"Izmērs", "7"}, {"Svars", "1kg"}},
         {"|Izmērs:7||Svars:1kg|", "|Krāsa:12||Svars:1kg|", "|Krāsa:12||Izmērs:7|"}},
        // a code met inside another entry's name, and two equal entries: only the one chosen goes
        {"|A12:x||B:12||B:12|",
         {{"A12", "x"}, {"B", "12"}, {"B", "12"}},
         {"|B:12||B:12|", "|A12:x||B:12|", "|A12:x||B:12|"}},
        // an entry not closed by "|" is not one
        {"|Krāsa:sarkana|Izmērs:S|Svars",
         {{"Krāsa", "sarkana"}, {"Izmērs", "S"}},
         {"Izmērs:S|Svars", "|Krāsa:sarkana|Svars"}},
    };
    for (const Gadijums& g : gadijumi) {
        SCOPED_TRACE(g.teksts);
        const QString t = QString::fromUtf8(g.teksts);
        const std::vector<AtributaOpcija> o = AtributuOpcijas(t);
        ASSERT_EQ(o.size(), g.opcijas.size());
        for (size_t i = 0; i < o.size(); ++i) {
            EXPECT_EQ(o[i].nosaukums, QString::fromUtf8(g.opcijas[i].first));
            EXPECT_EQ(o[i].kods, QString::fromUtf8(g.opcijas[i].second));
            EXPECT_EQ(QString(t).remove(o[i].sakums, o[i].garums), QString::fromUtf8(g.bezKatras[i]));
        }
    }
    AtributaOpcija gars;
    gars.nosaukums = QString(60, QLatin1Char('N'));
    gars.kods = QStringLiteral("7");
    EXPECT_EQ(AtributaRinda(gars), QString(60, QLatin1Char('N')) + QStringLiteral(" | 7    "));
}

namespace {

class AtributiOpcijasTest : public BibliotekasVide {
protected:
    void SetUp() override {
        BibliotekasVide::SetUp();
        reg::setFile(regDir.filePath(QStringLiteral("reg.ini")));
    }
    QString saraksts() {
        return db::scalar<db::Value>(c(), QStringLiteral("SELECT WWW_ATRIBOPCIJAS_LIST FROM N_ISI2"))
            .toString();
    }
    QTemporaryDir regDir;
    testlib::WindowDriver klerks;
};

} // namespace

// From the settings window: the clerk adds two attributes, is refused an empty code and a name with
// the list's separator, deletes the first entry; the settings window's save stores the list, its
// close without saving would not.
TEST_F(AtributiOpcijasTest, EditedFromTheSettingsWindowAndStoredByItsSave) {
    izpildit(QStringLiteral("UPDATE N_ISI2 SET WWW_ATRIBOPCIJAS_LIST = '|Vecs:1|'"));
    commit();
    TSysCon w(nullptr, d);
    klerks.inDialog([](testlib::Window& d) {
        auto* a = dynamic_cast<TAtributiOpcijas*>(d.widget());
        ASSERT_TRUE(a);
        EXPECT_EQ(testlib::clippedTexts(a), QStringList());
        EXPECT_EQ(a->shList->count(), 1);
        d.type(QStringLiteral("edNosaukums"), QStringLiteral("Krasa"));
        d.press(QStringLiteral("Pievienot"));
        d.type(QStringLiteral("edKods"), QStringLiteral("12"));
        d.press(QStringLiteral("Pievienot"));
        d.type(QStringLiteral("edNosaukums"), QStringLiteral("Izmers|XL"));
        d.type(QStringLiteral("edKods"), QStringLiteral("7"));
        d.press(QStringLiteral("Pievienot"));
        d.type(QStringLiteral("edNosaukums"), QStringLiteral("Izmers"));
        d.type(QStringLiteral("edKods"), QStringLiteral("7"));
        d.press(QStringLiteral("Pievienot"));
        EXPECT_EQ(a->shList->count(), 3);
        a->shList->setCurrentRow(0);
        d.press(QStringLiteral("Dzēst"));
        EXPECT_EQ(a->Teksts, QStringLiteral("|Krasa:12||Izmers:7|"));
        d.press(QStringLiteral("Aizvērt"));
    });
    w.btWWW_Atributi->click();
    EXPECT_EQ(klerks.shown(),
              (QStringList{QStringLiteral("Nav ievadīts kods !!!"),
                           QStringLiteral("Nosaukumā un kodā nedrīkst būt simboli \"|\" un \":\" !!!")}));
    EXPECT_EQ(saraksts(), QStringLiteral("|Vecs:1|"));
    ASSERT_TRUE(w.Saglabat());
    EXPECT_EQ(saraksts(), QStringLiteral("|Krasa:12||Izmers:7|"));
}
