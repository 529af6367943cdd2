#include "Klasifikatori/preces/MemoryZovadeForm.h"
#include "Klasifikatori/preces/ParcenotFromMemForm.h"
#include "Klasifikatori/preces/ParvietotFromMemForm.h"
#include "common/output/Excelexport.h"
#include "common/rakstitaji/RakstitajuPreces.h"
#include "platform/db/Sql.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/Grid.h"
#include "platform/ui/RadioGroup.h"
#include "tests/testlib/BibliotekasVide.h"
#include "tests/testlib/StandIn.h"
#include "tests/testlib/TempDir.h"
#include "tests/testlib/WindowDriver.h"
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

namespace {

class MemoryZovadeFormTest : public BibliotekasVide {
protected:
    void SetUp() override {
        BibliotekasVide::SetUp();
        reg::setFile(tmp.file(QStringLiteral("reg.ini")));
        testlib::useTestFont();
        nod = nodala();
        a = prece("A1");
        b = prece("B2");
        for (const auto& [p, d] : {std::pair{a, 2.0}, std::pair{b, 3.0}})
            izpildit("INSERT INTO O_MEMZOVADE (ISNODALA, ISPRECE, DAUDZUMS) VALUES (:N, :P, :D)",
                     {{"N", nod}, {"P", p}, {"D", d}});
        commit();
    }
    void TearDown() override {
        delete MemoryZovade;
        BibliotekasVide::TearDown();
    }
    testlib::TempDir tmp;
    testlib::WindowDriver klerks;
    int nod = 0, a = 0, b = 0;
};

// Read from the outside list, one added as the goods window adds it, marks reversed and deleted,
// printed to the Zebra file; nothing printed without a marked row.
TEST_F(MemoryZovadeFormTest, ListReadMarkedPrintedAndDeleted) {
    TMemoryZovade* w = GetMemoryZovade(nullptr, d);
    testlib::showAndSettle(w);
    EXPECT_EQ(testlib::clippedTexts(w), QStringList());
    EXPECT_EQ(testlib::disabledCommands(w), QStringList({"1 gab.", "Ar norādīto daudz.", "Reverss", "Dzēst",
                                                         "Dzēst no atmiņas", "Pārvietot", "Pārcenot"}));
    w->cmbNodala->setCurrentIndex(w->cmbNodala->findData(nod));
    testlib::Window k = klerks.on(w);
    k.press("btIelasitNoMemZovade");
    ASSERT_EQ(w->cdsSaraksts.count(), 2);
    EXPECT_DOUBLE_EQ(w->cdsSaraksts.value(1, u"DAUDZUMS").toDouble(), 3);
    w->IsPrece = a;
    w->IsNodala = 0;
    w->Daudzums = 1;
    w->AddPreceToMemory();
    // the same goods twice: two rows, the new one after its equal in the article order
    EXPECT_EQ(w->cdsSaraksts.count(), 3);
    EXPECT_EQ(w->cdsSaraksts.value(1, u"ISNODALA").toInt(), nod);
    EXPECT_DOUBLE_EQ(w->cdsSaraksts.value(1, u"DAUDZUMS").toDouble(), 1);
    k.press("btPrint1Gab");
    EXPECT_EQ(klerks.shown(), QStringList{"Nav iezīmēta neviena prece !!!"});

    w->grdMemoryZovade->markRow(0);
    k.press("btReverss");
    EXPECT_EQ(w->grdMemoryZovade->markedRows(), (std::vector<int>{1, 2}));
    // the Zebra file: the template from the start folder, the file in the current one
    const QString sablons = tmp.file("Zebra.etl");
    QFile s(sablons);
    ASSERT_TRUE(s.open(QIODevice::WriteOnly));
    s.write("^FD<ARTIKULS> <SKAITS>^FS\r\n");
    s.close();
    const QString bija = QDir::currentPath();
    QDir::setCurrent(tmp.path());
    w->rdForma->setItemIndex(4);
    k.press("btPrintDaudzums");
    QDir::setCurrent(bija);
    QFile::remove(sablons);
    QFile z(tmp.file("zebra.dat"));
    ASSERT_TRUE(z.open(QIODevice::ReadOnly));
    EXPECT_EQ(z.readAll(), QByteArray("^FDA1 1^FS\r\n^FDB2 3^FS\r\n"));

    k.press("btDzest");
    EXPECT_EQ(w->cdsSaraksts.count(), 1);
    k.press("btDelMemZovade");
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_MEMZOVADE"), 0);
    EXPECT_EQ(klerks.pendingAnswers(), 0u);
}

// A title click sorts ascending, a second descending, a column without an order does nothing; new
// rows take their place and marks follow their rows. Department change keeps quantities and marks.
TEST_F(MemoryZovadeFormTest, TitlesSortAndTheDepartmentChangeKeepsMarks) {
    const int cita = nodala();
    TMemoryZovade* w = GetMemoryZovade(nullptr, d);
    testlib::showAndSettle(w);
    w->cmbNodala->setCurrentIndex(w->cmbNodala->findData(nod));
    const int c3 = prece("C3");
    for (const auto& [p, q] : {std::pair{b, 5.0}, {c3, 1.0}, {a, 3.0}}) {
        w->IsPrece = p;
        w->IsNodala = 0;
        w->Daudzums = q;
        w->AddPreceToMemory();
    }
    testlib::Window k = klerks.on(w);
    auto seciba = [&] {
        QStringList r;
        for (int i = 0; i < k.rows(); ++i)
            r << k.cell(i, "ARTIKULS");
        return r;
    };
    EXPECT_EQ(seciba(), QStringList({"A1", "B2", "C3"}));
    QHeaderView* h = k.grid()->horizontalHeader();
    auto virsraksts = [&](int kolonna) {
        QTest::mouseClick(
            h->viewport(), Qt::LeftButton, {},
            QPoint(h->sectionViewportPosition(kolonna) + h->sectionSize(kolonna) / 2, h->height() / 2));
    };
    w->grdMemoryZovade->markRow(1); // B2
    virsraksts(3);                  // Daudzums
    EXPECT_EQ(w->Indekss, "DAUDZUMS_ASC");
    EXPECT_EQ(seciba(), QStringList({"C3", "A1", "B2"}));
    EXPECT_EQ(w->grdMemoryZovade->markedRows(), std::vector<int>{2});
    virsraksts(3);
    EXPECT_EQ(w->Indekss, "DAUDZUMS_DESC");
    EXPECT_EQ(seciba(), QStringList({"B2", "A1", "C3"}));
    w->IsPrece = a;
    w->Daudzums = 4;
    w->AddPreceToMemory();
    EXPECT_EQ(seciba(), QStringList({"B2", "A1", "A1", "C3"}));
    EXPECT_EQ(w->grdMemoryZovade->markedRows(), std::vector<int>{0});

    // another department: its prices and stock, the same quantities and marks
    izpildit("INSERT INTO O_TEKATLIK (ISPRECE, ISNODALA, NELEGALIZ, ATLIKUMS) VALUES (:P, :N, 'F', 7)",
             {{"P", b}, {"N", cita}});
    commit();
    w->cmbNodala->setCurrentIndex(w->cmbNodala->findData(cita));
    w->cmbNodalaCloseUp();
    EXPECT_EQ(seciba(), QStringList({"B2", "A1", "A1", "C3"}));
    EXPECT_EQ(w->grdMemoryZovade->markedRows(), std::vector<int>{0});
    EXPECT_DOUBLE_EQ(w->cdsSaraksts.value(0, u"ATLIKUMS").toDouble(), 7);
    EXPECT_DOUBLE_EQ(w->cdsSaraksts.value(0, u"DAUDZUMS").toDouble(), 5);
    EXPECT_EQ(w->cdsSaraksts.value(3, u"ISNODALA").toInt(), cita);

    // shown again with its rows of another department: the selector follows, the rows stay
    w->cmbNodala->setCurrentIndex(w->cmbNodala->findData(nod));
    QEvent aktivs(QEvent::WindowActivate);
    QCoreApplication::sendEvent(w, &aktivs);
    EXPECT_EQ(klerks.shown(), QStringList{"Mainu nodaļu izvēlnē"});
    EXPECT_EQ(w->cmbNodala->currentData().toInt(), cita);
    EXPECT_DOUBLE_EQ(w->cdsSaraksts.value(0, u"ATLIKUMS").toDouble(), 7);
}

// Labels through the designer (a layout of the start folder, the marked rows as its data), through
// the alternative label program (the goods keys, one label each) and the Zebra file handed to the
// configured send program.
TEST_F(MemoryZovadeFormTest, PrintRoutesReachTheirPrograms) {
    TMemoryZovade* w = GetMemoryZovade(nullptr, d);
    testlib::showAndSettle(w);
    w->cmbNodala->setCurrentIndex(w->cmbNodala->findData(nod));
    testlib::Window k = klerks.on(w);
    k.press("btIelasitNoMemZovade");
    w->grdMemoryZovade->markRow(1);
    const QString bija = QDir::currentPath();
    QDir::setCurrent(tmp.path());
    // the designer is looked for in the current folder
    testlib::recordingProgram(tmp.file("Korvela"), tmp.file("korvela.txt"));
    QFile(tmp.file("PlauktuZimes.qr2")).open(QIODevice::WriteOnly);
    k.press("btPrintDaudzums");
    ASSERT_TRUE(testlib::waitForFile(tmp.file("korvela.txt")));
    QFile ka(tmp.file("korvela.txt"));
    ASSERT_TRUE(ka.open(QIODevice::ReadOnly));
    const QString argumenti = QString::fromUtf8(ka.readAll());
    EXPECT_TRUE(argumenti.contains(QDir(tmp.path()).filePath("PlauktuZimes.qr2"))) << argumenti.toStdString();
    EXPECT_EQ(w->cdsAtlasitie.count(), 1);
    EXPECT_EQ(w->cdsAtlasitie.value(0, u"ARTIKULS").toString(), "B2");

    d.PL_ZIMES_TIPS = 1;
    d.PL_ZIMES_PATH = testlib::recordingProgram(tmp.file("etiketes"), tmp.file("etiketes.txt"));
    w->rdForma->setItemIndex(2);
    k.press("btPrint1Gab");
    ASSERT_TRUE(testlib::waitForFile(tmp.file("etiketes.txt")));
    QFile ea(tmp.file("etiketes.txt"));
    ASSERT_TRUE(ea.open(QIODevice::ReadOnly));
    EXPECT_EQ(ea.readAll(), QByteArray("6\n")); // free forms: mode 6
    QFile csv(QDir(DokumentuIzvade::SavaNodosanasMape()).filePath("PlauktuZimes.csv"));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    EXPECT_TRUE(csv.readAll().startsWith(QString("%1;").arg(b).toLatin1()));

    // Zebra: the file, then the configured program with the file's path as its one argument
    const QString sablons = tmp.file("Zebra.etl");
    QFile s(sablons);
    ASSERT_TRUE(s.open(QIODevice::WriteOnly));
    s.write("^FD<ARTIKULS>^FS\r\n");
    s.close();
    {
        reg::RegKey r;
        ASSERT_TRUE(r.openKey("Software\\Tolvern\\Kalnavo\\MemoryZovade", true));
        r.writeString("ZebraKomanda", testlib::recordingProgram(tmp.file("zebra"), tmp.file("zebra.txt")));
    }
    w->rdForma->setItemIndex(4);
    k.press("btPrint1Gab");
    QDir::setCurrent(bija);
    QFile::remove(sablons);
    QFile za(tmp.file("zebra.txt"));
    ASSERT_TRUE(za.open(QIODevice::ReadOnly));
    EXPECT_EQ(za.readAll(), (QDir(tmp.path()).filePath("zebra.dat") + "\n").toUtf8());
    EXPECT_TRUE(klerks.shown().isEmpty()) << klerks.shown().join('|').toStdString();
}

// Repricing and transfer of the marked rows through their dialogs; without the rights both buttons
// are greyed.
TEST_F(MemoryZovadeFormTest, RepricingAndTransferFromTheMarkedRows) {
    izpildit("UPDATE N_KLPREC SET PARDCENA1 = 2 WHERE ISN = :P", {{"P", a}});
    izpildit("INSERT INTO O_TEKATLIK (ISPRECE, ISNODALA, NELEGALIZ, ATLIKUMS) VALUES (:P, :N, 'F', 9)",
             {{"P", a}, {"N", nod}});
    const int uz = ievietot("INSERT INTO N_DEPART (GNOS, CENKODS) VALUES ('Veikals', 3)");
    if (skaitlis("SELECT COUNT(*) FROM N_ISI") == 0) izpildit("INSERT INTO N_ISI (ISN) VALUES (1)");
    commit();
    // the writers find goods and list prices through the program's goods object
    rakstitaji::Preces().pecIsn = [](db::Connection&, int isn) {
        rakstitaji::RindasPrece r;
        r.ISN = isn;
        return r;
    };
    rakstitaji::Preces().cenuSarakstaCena = [](db::Connection&, const Lietotajs&, int, int nr) {
        return std::optional<double>(nr * 1.0);
    };
    TMemoryZovade* w = GetMemoryZovade(nullptr, d);
    testlib::showAndSettle(w);
    w->cmbNodala->setCurrentIndex(w->cmbNodala->findData(nod));
    testlib::Window k = klerks.on(w);
    k.press("btIelasitNoMemZovade");
    w->grdMemoryZovade->markRow(0); // A1, 2 in memory
    EXPECT_EQ(testlib::disabledCommands(w), QStringList());

    klerks.inDialog([&](testlib::Window& dlg) {
        ASSERT_TRUE(dynamic_cast<TParcenotFromMem*>(dlg.widget()));
        EXPECT_EQ(testlib::clippedTexts(dlg.widget()), QStringList());
        EXPECT_EQ(testlib::disabledCommands(dlg.widget()), QStringList());
        // without a number the act is refused and the dialog stays for it
        dlg.type("edPzNumurs", "").press("btParcenot");
        EXPECT_EQ(klerks.shown(), QStringList{"Nav ievadīts numurs !!!"});
        EXPECT_TRUE(dlg.widget()->isVisible());
        klerks.clearShown();
        dlg.type("edPzNumurs", "MEM-1").type("edNocenojums", "10");
        dlg.select("cmbCenasNr", "1");
        dlg.press("btParcenot");
    });
    k.press("brParcenot");
    EXPECT_EQ(db::scalarValue(c(), "SELECT NR_PAVADZ || '|' || ISNODALA FROM O_PARCPV").toString(),
              QString("MEM-1|%1").arg(nod));
    EXPECT_DOUBLE_EQ(skaitlis("SELECT CENA_UZ FROM O_PARCPR"), 2.2);

    klerks.inDialog([&](testlib::Window& dlg) {
        ASSERT_TRUE(dynamic_cast<TParvietotFromMem*>(dlg.widget()));
        EXPECT_EQ(testlib::clippedTexts(dlg.widget()), QStringList());
        EXPECT_EQ(testlib::disabledCommands(dlg.widget()), QStringList());
        dlg.press("btParvietot"); // no department yet
        dlg.select("cmbNodalas", "Veikals");
        dlg.type("edPzNumurs", "77");
        dlg.press("btParvietot");
    });
    k.press("btParvietot");
    EXPECT_EQ(klerks.shown(), QStringList{"Jāizvēlas nodaļa !!!"});
    EXPECT_EQ(db::scalarValue(c(), "SELECT NR_PAVADZ || '|' || ISNODALANO || '|' || ISNODALAUZ FROM O_PARPAV")
                  .toString(),
              QString("77|%1|%2").arg(nod).arg(uz));
    EXPECT_DOUBLE_EQ(skaitlis("SELECT SUM(DAUDZUMS) FROM O_PARPRC"), 2);
    EXPECT_DOUBLE_EQ(skaitlis("SELECT PARD_CENA FROM O_PARPRC"),
                     3); // the receiving department's price number

    d.LietotajaVards = "ZANE";
    d.LietotajaTiesibas = "13_TTFF14_TTFF";
    k.clickRow(0);
    EXPECT_EQ(testlib::disabledCommands(w), QStringList({"Pārvietot", "Pārcenot"}));
    EXPECT_EQ(klerks.pendingAnswers(), 0u);
    rakstitaji::Preces().pecIsn = nullptr;
    rakstitaji::Preces().cenuSarakstaCena = nullptr;
}

} // namespace
