#include "KlerkaFixture.h"
#include "app/Sakums.h"
#include "platform/db/SaveScope.h"
#include "platform/office/SheetReader.h"
#include "platform/report/Preview.h"
#include "platform/ui/Form.h"
#include "reports/brevnik/BrevnikMainForm.h"
#include "schema/tool/Vardnica.h"
#include "tests/testlib/Valoda.h"
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>

namespace {

class BrevnikaDiena : public KlerkaDiena {
protected:
    void SetUp() override {
        KlerkaDiena::SetUp();
        db::ConnectParams p;
        p.database = tmp.file(QStringLiteral("VIDEVUDODU.GDB"));
        schema::createDictionary(p);
        z->dati.BrevnikDatuBaze = p.database;
    }
    static void Lappuse(QWidget* w, int i) {
        auto* t = w->findChild<QTabWidget*>(QStringLiteral("IzvelesLappuses"));
        QTest::mouseClick(t->tabBar(), Qt::LeftButton, {}, t->tabBar()->tabRect(i).center());
        QApplication::processEvents();
    }
    static void Suna(QWidget* w, int rinda, int kolonna) {
        auto* t = w->findChild<QTableWidget*>(QStringLiteral("FiltraTikls"));
        const QRect r = t->visualRect(t->model()->index(rinda, kolonna));
        QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, QPoint(r.right() - 3, r.bottom() - 2));
        QApplication::processEvents();
    }
    TBrevnikMain* Izrakstisana() {
        return Atvert<TBrevnikMain>({QStringLiteral("Atskaites"), QStringLiteral("Brīvās formas atskaites"),
                                     QStringLiteral("Izrakstīšana")});
    }
    // The sales by goods as the clerk ticks them: the goods' name and the quantity sold, summed (sorted by
    // the name when `kartot`), and a filter row on the waybill's date "Lielāks vienāds" without a value.
    void PardosanaPaPrecem(TBrevnikMain* w, bool kartot) {
        testlib::Window k = klerks.on(w);
        k.tickItem(QStringLiteral("Preces nosaukums"), true, QStringLiteral("trLauki"));
        k.tickItem(QStringLiteral("Pārdotais daudzums"), true, QStringLiteral("trLauki"));
        if (kartot) {
            Lappuse(w, 1);
            k.tickItem(QStringLiteral("Preces nosaukums"), true, QStringLiteral("chklstKartotPec"));
        }
        Lappuse(w, 2);
        k.tickItem(QStringLiteral("Pārdotais daudzums"), true, QStringLiteral("chklstSumet"));
        Lappuse(w, 4);
        Suna(w, 0, 0);
        k.select(QStringLiteral("cboLauks"), QStringLiteral("Pavadzīmes datums"));
        Suna(w, 0, 1);
        k.select(QStringLiteral("cboIzteksme"), QStringLiteral("Lielāks vienāds"));
    }
};

// On the demonstration firm a sales report by goods since a date is composed, saved, the window
// closed, and the definition loaded into a new window from the menu; its statement gives the sales.
TEST_F(BrevnikaDiena, ASalesReportByGoodsWithADateFilterIsSavedClosedAndLoadedAgain) {
    TBrevnikMain* w = Izrakstisana();
    ASSERT_TRUE(w);
    EXPECT_TRUE(testlib::clippedTexts(w).isEmpty()) << testlib::clippedTexts(w).join('\n').toStdString();
    EXPECT_EQ(klerks.shown(), QStringList());
    testlib::Window k = klerks.on(w);
    PardosanaPaPrecem(w, true);
    Suna(w, 0, 2);
    k.type(QStringLiteral("edPiemers"), QStringLiteral("1.12.2025"));
    Lappuse(w, 5);
    k.type(QStringLiteral("Virsraksts1"), QStringLiteral("Pardosana pa precem"));
    EXPECT_EQ(testlib::disabledCommands(w), QStringList());

    const QString cels = tmp.file(QStringLiteral("pardosana.BRV"));
    klerks.chooseFile(cels);
    k.press(QStringLiteral("Saglabāt"));
    QFile f(cels);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray saglabats = f.readAll();
    EXPECT_TRUE(
        saglabats.startsWith("/* SAKUMS=D_PRCOUT */\r\nSELECT N_KLPREC.GNOS, SUM(O_PRCOUT.DAUDZUMS)\r\n"
                             "  FROM N_KLPREC, O_PRCOUT, O_PAVOUT\r\n  WHERE O_PRCOUT.ISPRECE = N_KLPREC.ISN "
                             "AND O_PRCOUT.ISPAVOUT = O_PAVOUT.ISN  AND  O_PAVOUT.DATUMS >= '01.12.2025'\r\n"
                             "  GROUP BY N_KLPREC.GNOS\r\n  ORDER BY 1\r\n"))
        << saglabats.toStdString();
    EXPECT_TRUE(saglabats.contains("\r\n/* HEAD_1=Pardosana pa precem */\r\n"));
    k.press(QStringLiteral("Aizvērt"));
    EXPECT_FALSE(w->isVisible());

    TBrevnikMain* otrs = Izrakstisana();
    ASSERT_TRUE(otrs);
    EXPECT_NE(otrs, w);
    EXPECT_EQ(otrs->atceretaisFails(), cels);
    klerks.chooseFile(cels);
    klerks.on(otrs).press(QStringLiteral("Lasīt"));
    EXPECT_EQ(klerks.shown(), QStringList());
    auto* ailes = otrs->findChild<QListWidget*>(QStringLiteral("lstAtlasesEkrans"));
    ASSERT_EQ(ailes->count(), 2);
    EXPECT_EQ(ailes->item(0)->text(), QStringLiteral("Preces nosaukums"));
    auto* filtrs = otrs->findChild<QTableWidget*>(QStringLiteral("FiltraTikls"));
    ASSERT_EQ(filtrs->rowCount(), 2);
    EXPECT_EQ(filtrs->item(0, 0)->text(), QStringLiteral("Pavadzīmes datums"));
    EXPECT_EQ(filtrs->item(0, 1)->text(), QStringLiteral("Lielāks vienāds"));
    EXPECT_EQ(filtrs->item(0, 2)->text(), QStringLiteral("01.12.2025"));
    EXPECT_EQ(otrs->findChild<QListWidget*>(QStringLiteral("chklstSumet"))->item(0)->checkState(),
              Qt::Checked);
    EXPECT_EQ(klerks.on(otrs).text(QStringLiteral("Virsraksts1")), QStringLiteral("Pardosana pa precem"));

    // the loaded report builds the same file, and its statement sums the firm's sales by goods
    const BrevnikDefinicija d = BrevnikSQL(otrs->stavoklis(), otrs->vardnica());
    EXPECT_EQ(DefinicijasBaiti(d.rindas), saglabats);
    auto tr = c().newTransaction(db::Transaction::Kind::ReadOnlySnapshot);
    db::Query q(c(), d.izpildamais, tr.get());
    double kopa = 0;
    int rindas = 0;
    for (q.open(); !q.eof(); q.next()) {
        kopa += q.field(1).asDouble();
        ++rindas;
    }
    const double parbaude = db::scalar<double>(
        c(), QStringLiteral("SELECT SUM(R.DAUDZUMS) FROM O_PRCOUT R JOIN O_PAVOUT P ON P.ISN = R.ISPAVOUT "
                            "JOIN N_KLPREC K ON K.ISN = R.ISPRECE WHERE P.DATUMS >= '01.12.2025'"));
    EXPECT_GT(rindas, 0);
    EXPECT_NEAR(kopa, parbaude, 0.001);
    EXPECT_EQ(klerks.pendingAnswers(), 0u);
}

// Escape in the filter grid ends the cell's edit and nothing else; closing the builder with work not
// saved asks, and a Cancel keeps the fields, sums and filter.
TEST_F(BrevnikaDiena, EscapeInTheFilterGridEndsTheEditAndClosingWithUnsavedWorkAsks) {
    TBrevnikMain* w = Izrakstisana();
    ASSERT_TRUE(w);
    testlib::Window k = klerks.on(w);
    PardosanaPaPrecem(w, false);
    Suna(w, 0, 2);
    auto* piemers = w->findChild<QLineEdit*>(QStringLiteral("edPiemers"));
    ASSERT_TRUE(piemers->isVisible());
    QTest::keyClicks(piemers, QStringLiteral("1.12"));
    QTest::keyClick(piemers, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(piemers->isVisible());
    auto* filtrs = w->findChild<QTableWidget*>(QStringLiteral("FiltraTikls"));
    EXPECT_EQ(filtrs->item(0, 0)->text(), QStringLiteral("Pavadzīmes datums"));
    EXPECT_EQ(filtrs->item(0, 2)->text(), QString()); // the edit given up
    EXPECT_EQ(klerks.shown(), QStringList());

    // Escape once more in the grid, no edit open: the builder would close, so it asks
    klerks.answer(ui::Cancel);
    QTest::keyClick(filtrs, Qt::Key_Escape);
    QApplication::processEvents();
    ASSERT_EQ(klerks.shown().size(), 1);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->stavoklis().ailes.size(), 2u);
    EXPECT_EQ(w->stavoklis().sumet.size(), 1u);
    EXPECT_EQ(filtrs->item(0, 0)->text(), QStringLiteral("Pavadzīmes datums"));

    // saved, the builder closes without a question
    klerks.clearShown();
    klerks.chooseFile(tmp.file(QStringLiteral("escape.BRV")));
    k.press(QStringLiteral("Saglabāt"));
    k.press(QStringLiteral("Aizvērt"));
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(klerks.shown(), QStringList());
    EXPECT_EQ(klerks.pendingAnswers(), 0u);
}

} // namespace

namespace {

// On the demonstration firm the sales by goods are run to the browse, confirmed into a workbook
// whose summed column is "SUMMA", and run again to the print preview.
TEST_F(BrevnikaDiena, ASalesReportRunsThroughTheBrowseToAWorkbookAndToThePreview) {
    TBrevnikMain* w = Izrakstisana();
    ASSERT_TRUE(w);
    testlib::Window k = klerks.on(w);
    k.tickItem(QStringLiteral("Preces nosaukums"), true, QStringLiteral("trLauki"));
    k.tickItem(QStringLiteral("Pārdotais daudzums"), true, QStringLiteral("trLauki"));
    Lappuse(w, 2);
    k.tickItem(QStringLiteral("Pārdotais daudzums"), true, QStringLiteral("chklstSumet"));
    Lappuse(w, 5);
    k.press(QStringLiteral("Atskaiti veidot XLSX eksporta failā"));
    const QString xlsx = tmp.file(QStringLiteral("pardosana.XLSX"));
    k.type(QStringLiteral("NameDBF"), xlsx);
    int rindas = 0;
    QStringList kluditie, komandas;
    klerks.inDialog([&](testlib::Window& d) {
        rindas = d.rows();
        kluditie = testlib::clippedTexts(d.grid()->window());
        komandas = testlib::enabledCommands(d.grid()->window());
        d.press(QStringLiteral("Apstiprināt"));
    });
    k.press(QStringLiteral("Atskaite"));
    EXPECT_GT(rindas, 0);
    EXPECT_EQ(kluditie, QStringList());
    EXPECT_EQ(komandas, QStringList({"Apstiprināt", "Aizvērt"}));
    EXPECT_EQ(klerks.shown(), QStringList({"Dati noeksportēti XLSX formātā !!!"}));
    QVector<office::SheetTable> lapas;
    ASSERT_TRUE(office::SheetReader::read(xlsx, lapas));
    EXPECT_EQ(lapas[0].fieldNames, QStringList({"GNOS", "SUMMA"}));
    EXPECT_EQ(lapas[0].rows.size(), rindas);

    klerks.clearShown();
    k.press(QStringLiteral("Atskaiti neveidot eksporta failā"));
    int lappuses = 0;
    rep::setPreviewRunner([&](rep::PreviewDialog& p) { lappuses = p.pageCount(); });
    klerks.pressInDialog(QStringLiteral("Apstiprināt"));
    k.press(QStringLiteral("Atskaite"));
    rep::setPreviewRunner({});
    EXPECT_GT(lappuses, 0);
    EXPECT_EQ(klerks.shown(), QStringList());
}

class BrevnikaBeigas : public BrevnikaDiena, public ::testing::WithParamInterface<const char*> {};

// The clerk opens the goods list builder from the menu in the session's language, runs a report to
// its browse and leaves it, types a title, and closes the main window: the program ends with every
// window gone and the builder's settings, the title among them, kept for the next run.
TEST_P(BrevnikaBeigas, ClosingTheMainWindowAfterARunEndsCleanlyWithTheSettingsSaved) {
    testlib::IzveletiesValodu(z->dati, QString::fromLatin1(GetParam()));
    Galvenais();
    const QStringList cels = IzvelnesCels(forma->MainMenu1->actions(), QStringLiteral("Preusaraksts1"));
    ASSERT_EQ(cels.size(), 3);
    auto* w = dynamic_cast<TBrevnikMain*>(klerks.openFromMenu(forma->MainMenu1, cels));
    ASSERT_TRUE(w);
    testlib::showAndSettle(w);
    testlib::Window k = klerks.on(w);
    QTreeWidgetItem* lauks = nullptr;
    for (QTreeWidgetItemIterator i(w->findChild<QTreeWidget*>(QStringLiteral("trLauki"))); *i && !lauks; ++i)
        if ((*i)->parent()) lauks = *i; // a field, not the node of its table
    ASSERT_TRUE(lauks);
    k.tickItem(lauks->text(0), true, QStringLiteral("trLauki"));
    int rindas = -1;
    klerks.inDialog([&](testlib::Window& d) { rindas = d.rows(); });
    k.press(QStringLiteral("btAtskaite"));
    EXPECT_GT(rindas, 0);
    Lappuse(w, 5);
    k.type(QStringLiteral("Virsraksts1"), QStringLiteral("Preces beigas"));

    klerks.answer(ui::No); // the report not saved: closed without it
    AizvertLogus(forma.release());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
    EXPECT_EQ(ui::openForms().size(), 0);
    BrevnikIestatijumi i;
    QString kluda;
    EXPECT_TRUE(LasitIestatijumus(i, &kluda));
    EXPECT_EQ(kluda, QString());
    EXPECT_EQ(i.virsraksts1, QStringLiteral("Preces beigas"));
}

INSTANTIATE_TEST_SUITE_P(Valodas, BrevnikaBeigas, ::testing::Values("LV", "EN"),
                         [](const ::testing::TestParamInfo<const char*>& i) { return std::string(i.param); });

} // namespace
namespace {

// In a Russian session the goods and the client lists are run as the language walk ran them, with no
// column ticked: the clerk is told in Russian to tick a field, and no statement runs. A field whose
// statement the database refuses is then run: the clerk reads the Russian words for the refusal, while
// the statement and the engine's words go into the error log in the clerk's name.
TEST_F(BrevnikaDiena, InARussianSessionTheListsSayWhatIsMissingAndKeepTheEnginesWordsInTheLog) {
    {
        db::ConnectParams p;
        p.database = z->dati.BrevnikDatuBaze;
        // a field the dictionary's checks let through whose statement the database refuses
        auto v = db::Connection::attach(p);
        db::SaveScope s(*v);
        db::Query(*v, QStringLiteral("INSERT INTO D_KLPREC (FIELD_NAME, FIELD_DESC, FIELD_TYPE, FIELD_LEN, "
                                     "FIELD_DEC, FIELD_MAST, FIELD_NUM) VALUES ('N_KLPREC.ISN / 0', "
                                     "'Kods uz nulli', 'N', 10, 0, 'X', 1)"))
            .exec();
        s.commit();
    }
    testlib::IzveletiesValodu(z->dati, QStringLiteral("RU"));
    Galvenais();
    const auto dzinejs = [](const QStringList& l) {
        static const QRegularExpression re(QStringLiteral("SELECT|FROM|Dynamic SQL|arithmetic|divide"),
                                           QRegularExpression::CaseInsensitiveOption);
        return l.join(QLatin1Char('\n')).contains(re);
    };
    int caurskates = 0;
    for (const char* izvelne : {"Preusaraksts1", "Klientusaraksts1"}) {
        SCOPED_TRACE(izvelne);
        const QStringList cels = IzvelnesCels(forma->MainMenu1->actions(), QString::fromLatin1(izvelne));
        ASSERT_EQ(cels.size(), 3);
        auto* w = dynamic_cast<TBrevnikMain*>(klerks.openFromMenu(forma->MainMenu1, cels));
        ASSERT_TRUE(w);
        testlib::showAndSettle(w);
        klerks.clearShown();
        klerks.inDialog([&](testlib::Window& d) {
            ++caurskates;
            d.press(QStringLiteral("cpClose"));
        });
        klerks.on(w).press(QStringLiteral("btAtskaite"));
        EXPECT_EQ(klerks.shown(),
                  QStringList({QStringLiteral(
                      "Для отчёта не выбрано ни одной колонки: отметьте хотя бы одно поле !!!")}));
        EXPECT_EQ(caurskates, 0);
        klerks.on(w).press(QStringLiteral("btClose"));
    }
    klerks.clearShown();

    const int rindas = db::scalar<int>(c(), QStringLiteral("SELECT COUNT(*) FROM O_ERRORINFO"));
    auto* w = dynamic_cast<TBrevnikMain*>(klerks.openFromMenu(
        forma->MainMenu1, IzvelnesCels(forma->MainMenu1->actions(), QStringLiteral("Preusaraksts1"))));
    ASSERT_TRUE(w);
    testlib::showAndSettle(w);
    klerks.on(w).tickItem(QStringLiteral("Kods uz nulli"), true, QStringLiteral("trLauki"));
    klerks.clearShown();
    klerks.inDialog([&](testlib::Window& d) {
        ++caurskates;
        d.press(QStringLiteral("cpClose"));
    });
    klerks.on(w).press(QStringLiteral("btAtskaite"));
    EXPECT_EQ(caurskates, 1);
    ASSERT_EQ(klerks.shown().size(), 1);
    EXPECT_FALSE(dzinejs(klerks.shown())) << klerks.shown().join('\n').toStdString();
    EXPECT_TRUE(klerks.shown()[0].contains(QStringLiteral("журнале ошибок")))
        << klerks.shown()[0].toStdString();
    auto tr = c().newTransaction(db::Transaction::Kind::ReadOnlySnapshot);
    db::Query q(c(),
                QStringLiteral("SELECT PIETEICEJS, LOGA_NOS, PIEZIMES FROM O_ERRORINFO ORDER BY ISN DESC"),
                tr.get());
    q.open();
    ASSERT_EQ(db::scalar<int>(c(), QStringLiteral("SELECT COUNT(*) FROM O_ERRORINFO")), rindas + 1);
    EXPECT_EQ(q.field(0).asString(), z->dati.LietotajaVards);
    EXPECT_EQ(q.field(1).asString(), QStringLiteral("TBrevnikBrowse::FormShow"));
    EXPECT_TRUE(q.field(2).asString().contains(QStringLiteral("N_KLPREC.ISN / 0")))
        << q.field(2).asString().toStdString();
}

} // namespace
