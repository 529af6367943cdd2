#include "Klasifikatori/preces/IzrakstSarakstsForm.h"
#include "Klasifikatori/preces/PrecesForm.h"
#include "platform/registry/RegKey.h"
#include "tests/testlib/BibliotekasVide.h"
#include "tests/testlib/TempDir.h"
#include "tests/testlib/WindowDriver.h"
#include <QApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QPointer>
#include <QTableView>
#include <QTest>

namespace {

class IzrakstSarakstsFormTest : public BibliotekasVide {
protected:
    // The goods window is the program's one: no test may meet it with another test's database.
    static void bezPrecuLoga() {
        QList<QPointer<QWidget>> logi;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("n_klprec")) logi << w;
        // deleting one may take others with it
        for (QPointer<QWidget>& w : logi)
            delete w.data();
    }
    void SetUp() override {
        bezPrecuLoga();
        BibliotekasVide::SetUp();
        reg::setFile(tmp.file(QStringLiteral("reg.ini")));
        testlib::useTestFont();
        n = nodala();
        const int g = ievietot("INSERT INTO N_PRGRUP (ISPARENT, GNOS) VALUES (0, 'Grupa')");
        for (auto [art, cena, neakt] : {std::tuple{"A1", 1.25, "F"}, {"B2", 2.5, "F"}, {"C3", 3.0, "T"}}) {
            const int p =
                ievietot("INSERT INTO N_KLPREC (ARTIKULS, GNOS, ISPRGRUPA, PARDCENA1, NEAKTIVA_PARD, "
                         "NODOKLIS) VALUES (:A, :A, :G, :C, :N, 21)",
                         {{"A", art}, {"G", g}, {"C", cena}, {"N", neakt}});
            izpildit(
                "INSERT INTO O_TEKATLIK (ISPRECE, ISNODALA, NELEGALIZ, ATLIKUMS) VALUES (:P, :N, 'F', 5)",
                {{"P", p}, {"N", n}});
            preces << p;
        }
        izpildit("UPDATE N_ISI SET MAX_PZ_GARUMS=1");
        commit();
        logs = std::make_unique<TIzrakstSaraksts>(nullptr, d);
        logs->Rezims = 3;
        logs->NodalaISN = n;
    }
    void TearDown() override {
        logs.reset();
        bezPrecuLoga();
        BibliotekasVide::TearDown();
    }
    // One modal showing worked by `darbs`, closed by the button it names.
    void atvert(const std::function<void(testlib::Window&)>& darbs) {
        klerks.inDialog([&](testlib::Window& w) {
            testlib::showAndSettle(w.widget());
            darbs(w);
        });
        logs->showModal();
    }
    // Types a quantity the way a clerk does: a digit in the grid, then Enter.
    void daudzums(testlib::Window& w, int rinda, const QString& d) {
        w.clickRow(rinda);
        QTest::keyClicks(w.grid(), d);
        QTest::keyClick(w.field("shDaudzums"), Qt::Key_Return);
    }
    QStringList izvele() {
        QStringList r;
        for (const IzveletaPrece& i : logs->Izvele.Izvele())
            r << QStringLiteral("%1:%2@%3").arg(preces.indexOf(i.ZovadeISN)).arg(i.Daudzums).arg(i.Cena);
        return r;
    }
    testlib::TempDir tmp;
    testlib::WindowDriver klerks;
    std::unique_ptr<TIzrakstSaraksts> logs;
    QList<int> preces;
    int n = 0;
};

TEST_F(IzrakstSarakstsFormTest, IevadeArBlokētuCenuUnSaglabat) {
    atvert([&](testlib::Window& w) {
        EXPECT_EQ(w.widget()->windowTitle(), "Izrakstīšana no saraksta");
        EXPECT_EQ(testlib::clippedTexts(w.widget()), QStringList());
        // the goods inactive for sale are left out
        ASSERT_EQ(w.rows(), 2);
        EXPECT_EQ(w.cell(0, "Artikuls"), "A1");
        // no kind chosen: the department's purchase price, none yet
        EXPECT_EQ(w.cell(0, "Cena"), "0.00000");
        w.select("cmbCenasVeids", "1. Pārdošanas cena");
        EXPECT_EQ(w.cell(0, "Cena"), "1.25000");
        w.tick("Bloķēt cenu", true);
        EXPECT_FALSE(w.field("shCena")->isEnabled());

        daudzums(w, 0, "3");
        EXPECT_EQ(w.cell(0, "Daudzums"), "3.000");
        EXPECT_EQ(w.text("shRinduSkaits"), "1");
        // stored and moved on to the next row
        EXPECT_EQ(w.grid()->currentIndex().row(), 1);
        daudzums(w, 1, "7");
        // over the waybill's maximum of one line the counter turns red
        EXPECT_EQ(w.text("shRinduSkaits"), "2");
        EXPECT_EQ(w.field("shRinduSkaits")->palette().color(QPalette::Base), QColor(Qt::red));
        // back to 0 keeps the entry's place
        daudzums(w, 0, "0");
        EXPECT_EQ(w.text("shRinduSkaits"), "1");
        EXPECT_NE(w.field("shRinduSkaits")->palette().color(QPalette::Base), QColor(Qt::red));
        EXPECT_EQ(testlib::disabledCommands(w.widget()), QStringList());
        // the goods window opens modally on the current row
        w.clickRow(1);
        klerks.inDialog([&](testlib::Window& g) {
            auto* preceLogs = static_cast<Tn_klprec*>(g.widget());
            EXPECT_TRUE(preceLogs->GaidosaPrece == preces[1] || preceLogs->PedejaPrece == preces[1]);
        });
        w.press("Preču saraksts");
        EXPECT_EQ(klerks.dialogsRun().last(), "n_klprec");
        w.press("Saglabāt");
    });
    EXPECT_EQ(izvele(), QStringList({"0:0@1.25", "1:7@2.5"}));

    // the next showing starts empty; "Aizvērt" leaves the document nothing
    atvert([&](testlib::Window& w) {
        EXPECT_EQ(w.text("shRinduSkaits"), "0");
        EXPECT_EQ(w.cell(1, "Daudzums"), "0.000");
        // nothing listed: the fills, the stock card and the goods window have nothing to act on
        w.type("Platums", "99");
        QCoreApplication::processEvents();
        EXPECT_EQ(w.rows(), 0);
        EXPECT_EQ(testlib::disabledCommands(w.widget()),
                  QStringList({"Aizpildīt ar Daudzums = Minimums - Atlikums",
                               "Aizpildīt ar Daudzums = Minimums - Atlikums - (Pasūtīts-Atkrauts)",
                               "Atskaite", "Preču saraksts"}));
        // the fill from the menu: minimum 2 over stock 5 gives nothing; a department minimum of 8 gives 3
        izpildit("INSERT INTO O_MINIMUMI (ISPRECE, ISNODALA, DAUDZUMS) VALUES (:P, :N, 8)",
                 {{"P", preces[0]}, {"N", n}});
        w.type("Platums", "");
        QCoreApplication::processEvents();
        QMenuBar* mb = w.widget()->findChild<QMenuBar*>();
        testlib::WindowDriver::menuItem(mb, {"Operācijas", "Aizpildīt ar Daudzums = Minimums - Atlikums"})
            ->trigger();
        EXPECT_EQ(w.cell(0, "Daudzums"), "3.000");
        EXPECT_EQ(w.cell(1, "Daudzums"), "0.000");
        daudzums(w, 1, "4");
        w.press("Aizvērt");
    });
    EXPECT_TRUE(izvele().isEmpty());
}

TEST_F(IzrakstSarakstsFormTest, BrivaCenaFormatsUnKludainsIzmers) {
    atvert([&](testlib::Window& w) {
        w.select("cmbCenasVeids", "1. Pārdošanas cena");
        w.clickRow(1);
        QTest::keyClicks(w.grid(), "2");
        EXPECT_EQ(w.text("shCena"), "2.50000");
        w.type("shCena", "2,75", false);
        w.field("shDaudzums")->setFocus();
        QTest::keyClick(w.field("shDaudzums"), Qt::Key_Return);
        QTest::keyClick(w.field("shCena"), Qt::Key_Return);
        EXPECT_EQ(izvele(), QStringList({"1:2@2.75"}));

        // the format label: one decimal fewer per double click
        QTest::mouseDClick(w.field("shZimjuSkaits"), Qt::LeftButton);
        EXPECT_EQ(w.text("shZimjuSkaits"), "Pārdošanas cenu attēlošanas formāts : 0.0000");
        EXPECT_EQ(w.cell(0, "Cena"), "1.2500");
        // down to no decimals in the grid, while the price box keeps 5; then back to 5
        for (int i = 0; i < 4; ++i)
            QTest::mouseDClick(w.field("shZimjuSkaits"), Qt::LeftButton);
        EXPECT_EQ(w.text("shZimjuSkaits"), "Pārdošanas cenu attēlošanas formāts : 0.");
        EXPECT_EQ(w.cell(1, "Cena"), "3");
        w.clickRow(0);
        EXPECT_EQ(w.text("shCena"), "1.25000");
        QTest::mouseDClick(w.field("shZimjuSkaits"), Qt::LeftButton);
        EXPECT_EQ(w.cell(0, "Cena"), "1.25000");

        // a width that is not a number: the message, an empty list, the entries kept
        w.type("Platums", "x");
        w.enter("Platums");
        QCoreApplication::processEvents();
        EXPECT_EQ(w.rows(), 0);
        w.press("Saglabāt");
    });
    ASSERT_FALSE(klerks.shown().isEmpty());
    EXPECT_TRUE(klerks.shown().last().contains("Laukā \"Platums\" jāievada skaitlis: x"))
        << klerks.shown().last().toStdString();
    EXPECT_EQ(izvele(), QStringList({"1:2@2.75"}));
}

} // namespace
