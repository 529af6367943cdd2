#include "KlerkaFixture.h"
#include "common/output/Dizainers.h"
#include "common/output/Excelexport.h"
#include "common/output/Fword.h"
#include "documents/pasutijumi/PasutijumiForm.h"
#include "platform/db/Sql.h"
#include "platform/proc/Zip.h"
#include "platform/report/Preview.h"
#include "platform/ui/Grid.h"
#include "tests/documents/pasutijumi/IerakstitFormas.h"
#include "tests/testlib/DocxVeidne.h"
#include "tests/testlib/ReportTexts.h"
#include "tests/testlib/StandIn.h"
#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

namespace {

// An order of today in department 2 by client 2 with its requisites source, with lines of the goods.
int drukasPasutijums(db::Connection& c, const QString& nr, int rekviziti, const std::vector<int>& preces) {
    const int h = int(db::insertReturning(
        c,
        "INSERT INTO O_PASPAV (NR_PAVADZ, DATUMS, DAT_PIEGADE, ISKLIENT, ISNODALA, ISAGENTS, ISAPMAKSVEIDS, "
        "PIEGADPIRCEJS, NELEGALIZ, ATKR_FLAG, REKVIZITIFROM) VALUES (:NR, :D, :D, 2, 2, 2, 1, 2, 'F', 0, :R) "
        "RETURNING ISN",
        {{"NR", nr}, {"D", QDate::currentDate()}, {"R", rekviziti}}));
    for (int p : preces)
        db::insertReturning(
            c,
            "INSERT INTO O_PASPRC (ISPASPAV, ISPRECE, DAUDZUMS, APSTIPRIN_DAUDZ, ATKR_DAUDZ, CENA, "
            "ATLAIDE, NODOKLIS) VALUES (:H, :P, 2, 2, 0, 1.5, 0, 21) RETURNING ISN",
            {{"H", h}, {"P", p}});
    c.shared().commitRetaining();
    return h;
}

} // namespace

// A clerk prints the current order from the tool button and the reports menu, the confirmed invoices
// of the marked orders in the copies asked, and the marked orders' list; an order without lines is
// refused where a line is needed. The print items act only while their forms are there.
TEST_F(KlerkaDiena, OrderPrintItems) {
    const int h = drukasPasutijums(c(), "DR-1", 2, {2, 7});
    drukasPasutijums(c(), "DR-2", 1, {2});
    const int tukss = drukasPasutijums(c(), "DR-0", 1, {});
    Galvenais();
    {
        // without the forms every print item is greyed
        for (int i = 0; i < int(PasutijumaForma::Skaits); ++i)
            IestatitPasutijumaFormu(PasutijumaForma(i), {});
        auto* r = Atvert<TPasutijumi>({QStringLiteral("Dati"), QStringLiteral("Pasūtījumi")});
        ASSERT_TRUE(r);
        r->MakeO_PAVADZSQL(h, false);
        const QStringList pelekie = testlib::disabledCommands(r);
        for (const char* t :
             {"&Rēķins", "Kvīts", "Rēķins ar apstiprināto daudzumu", "Palodžu griešanas pasūtījums"})
            EXPECT_TRUE(pelekie.contains(QString::fromUtf8(t).remove('&'))) << t;
        r->close();
        delete Pasutijumi;
        Pasutijumi = nullptr;
    }
    IerakstitFormas formas;
    auto* r = Atvert<TPasutijumi>({QStringLiteral("Dati"), QStringLiteral("Pasūtījumi")});
    ASSERT_TRUE(r);
    r->MakeO_PAVADZSQL(h, false);
    testlib::Window w = klerks.on(r);
    EXPECT_EQ(testlib::clippedTexts(r), QStringList());
    const QStringList pelekie = testlib::disabledCommands(r);
    for (const char* t : {"Rēķins", "Kvīts", "Rēķins ar apstiprināto daudzumu", "Saraksts par dienu",
                          "Palodžu griešanas pasūtījums", "Šablona rēķins"})
        EXPECT_FALSE(pelekie.contains(QString::fromUtf8(t))) << t;
    const auto izvelne = [r](const QStringList& cels) {
        QAction* x = testlib::WindowDriver::menuItem(r->MainMenu1, cels);
        EXPECT_TRUE(x && x->isEnabled()) << cels.join('/').toStdString();
        if (x) x->trigger();
        QApplication::processEvents();
    };
    w.press(QStringLiteral("btRekins"));
    izvelne({QStringLiteral("Atskaites"), QStringLiteral("Rēķini"),
             QStringLiteral("Rēķins ar apstiprināto daudzumu")});
    ASSERT_EQ(formas.darbi.size(), 2u);
    EXPECT_EQ(formas.darbi[0].forma, PasutijumaForma::PrPasutijumiRekins);
    EXPECT_EQ(formas.darbi[0].d.pasutijums, h);
    // the tool button takes the order's own requisites, the menu item always the firm's
    EXPECT_EQ(formas.darbi[0].d.rekviziti, 2);
    EXPECT_FALSE(formas.darbi[0].d.apstiprinatie);
    EXPECT_EQ(formas.darbi[1].d.rekviziti, 1);
    EXPECT_TRUE(formas.darbi[1].d.apstiprinatie);

    // the day's list by the order's date as a value
    izvelne({QStringLiteral("Atskaites"), QStringLiteral("Saraksts par dienu")});
    ASSERT_EQ(formas.darbi.size(), 3u);
    EXPECT_EQ(formas.darbi[2].forma, PasutijumaForma::PrPasutSaraksts);
    EXPECT_EQ(formas.darbi[2].d.diena, QDate::currentDate());
    EXPECT_FALSE(formas.darbi[2].d.mainitStatusu);

    // the list of the marked orders: refused without marks, then their keys
    izvelne({QStringLiteral("Atskaites"), QStringLiteral("Palodžu griešanas pasūtījums")});
    EXPECT_EQ(klerks.shown().last(), QStringLiteral("Nav atzīmēti pasūtījumi izdrukai !!!"));
    r->grdO_PASPAV->markRow(w.findRow(QStringLiteral("DR-2"), QStringLiteral("grdO_PASPAV")));
    r->grdO_PASPAV->markRow(w.findRow(QStringLiteral("DR-1"), QStringLiteral("grdO_PASPAV")));
    // the grid gives its marks in row order
    const std::vector<qint64> iezimetie = r->grdO_PASPAV->markedKeys();
    ASSERT_EQ(iezimetie.size(), 2u);
    izvelne({QStringLiteral("Atskaites"), QStringLiteral("Saraksts ar atlasītajiem")});
    ASSERT_EQ(formas.darbi.size(), 4u);
    EXPECT_EQ(formas.darbi[3].d.pasutijumi, iezimetie);
    EXPECT_TRUE(formas.darbi[3].d.mainitStatusu);

    // confirmed invoices of the marked orders: a copies text that is no number prints one of each
    r->grdO_PASPAV->clearMarks();
    r->grdO_PASPAV->markRow(w.findRow(QStringLiteral("DR-2"), QStringLiteral("grdO_PASPAV")));
    r->grdO_PASPAV->markRow(w.findRow(QStringLiteral("DR-1"), QStringLiteral("grdO_PASPAV")));
    klerks.inDialog([](testlib::Window& d) {
        auto* e = d.widget()->findChild<QLineEdit*>(QStringLiteral("shLabelCount"));
        ASSERT_TRUE(e);
        EXPECT_EQ(testlib::clippedTexts(d.widget()), QStringList());
        e->setText(QStringLiteral("divi"));
        QTest::keyClick(e, Qt::Key_Return);
    });
    izvelne({QStringLiteral("Atskaites"), QStringLiteral("Rēķini"),
             QStringLiteral("Rēķins ar apstiprināto daudzumu visiem iezīmētajiem pasūtījumiem")});
    ASSERT_EQ(formas.darbi.size(), 6u);
    for (size_t i = 4; i < 6; ++i) {
        EXPECT_TRUE(formas.darbi[i].d.uzPrinteri);
        EXPECT_EQ(formas.darbi[i].d.kopijas, 1);
    }
    EXPECT_EQ(formas.darbi[4].d.pasutijums, iezimetie[0]);
    EXPECT_EQ(formas.darbi[5].d.pasutijums, iezimetie[1]);
    // the list stands on the last marked order
    EXPECT_EQ(r->TekosaisPasutijums(), iezimetie[1]);

    // an order without lines: the tool button refuses, the receipt still opens its form
    r->MakeO_PAVADZSQL(tukss, false);
    klerks.clearShown();
    w.press(QStringLiteral("btRekins"));
    EXPECT_EQ(klerks.shown(), QStringList{QStringLiteral("Pasūtījumā nav datu, drukāt nevar !!!")});
    izvelne({QStringLiteral("Atskaites"), QStringLiteral("Kvīts")});
    ASSERT_EQ(formas.darbi.size(), 7u);
    EXPECT_EQ(formas.darbi[6].d.pasutijums, tukss);
    EXPECT_EQ(formas.darbi[6].d.veids, 3);
    EXPECT_EQ(klerks.pendingAnswers(), 0u);
}

namespace {

// The designer stand-in's "data.txt": its field names and its row count.
std::pair<QStringList, int> dizaineraDati(const QString& mape) {
    const QString f = QDir(mape).filePath(QStringLiteral("data.txt"));
    EXPECT_TRUE(testlib::waitForFile(f));
    QFile d(f);
    if (!d.open(QIODevice::ReadOnly)) return {};
    const QStringList r = QString::fromUtf8(d.readAll()).split(QLatin1Char('\n'));
    QFile::remove(f);
    return {r.value(0).split(QLatin1Char(',')), r.value(1).toInt()};
}

QStringList sablonaDokumenti;
bool pierakstitSablonu(const QString& cels) {
    sablonaDokumenti << cels;
    return true;
}

} // namespace

// Labels of the marked lines through the designer (as many rows as each line's quantity, none for
// a quantity 0), and the template invoice of the order through a .qr2 layout and a .docx template.
TEST_F(KlerkaDiena, OrderLabelsAndTemplateThroughTheDesignerAndTheFiller) {
    const int h = drukasPasutijums(c(), "SB-1", 1, {2, 7});
    db::Query u(c(),
                "UPDATE O_PASPRC SET DAUDZUMS = CASE WHEN ISPRECE = 2 THEN 3 ELSE 0 END WHERE ISPASPAV=:H");
    u.setParam(u"H", h).exec();
    c().shared().commitRetaining();
    const QString iepriekseja = QDir::currentPath();
    const QString mape = tmp.file(QStringLiteral("darbs"));
    QDir().mkpath(mape);
    QDir::setCurrent(mape);
    ASSERT_TRUE(QFile::copy(KORVELA_STANDIN, KorvelaFails()));
    auto* r = Atvert<TPasutijumi>({QStringLiteral("Dati"), QStringLiteral("Pasūtījumi")});
    ASSERT_TRUE(r);
    r->MakeO_PAVADZSQL(h, false);
    testlib::Window w = klerks.on(r);
    QTabBar* lapas = r->PavadzimesPage->tabBar();
    QTest::mouseClick(lapas, Qt::LeftButton, {}, lapas->tabRect(1).center());
    QApplication::processEvents();
    ASSERT_EQ(w.rows(QStringLiteral("grdO_PASPRC")), 2);
    r->grdO_PASPRC->markRow(0);
    r->grdO_PASPRC->markRow(1);
    // the layout in the start folder
    QFile(QDir(mape).filePath(QStringLiteral("Etiketes.qr2"))).open(QIODevice::WriteOnly);
    w.press(QStringLiteral("btUzlimes"));
    auto [lauki, skaits] = dizaineraDati(mape);
    EXPECT_EQ(skaits, 3);
    QFile a(QDir(mape).filePath(QStringLiteral("args.txt")));
    ASSERT_TRUE(a.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(a.readAll())
                    .startsWith(QStringLiteral("-\"%1\"").arg(
                        QDir::toNativeSeparators(QDir(mape).filePath(QStringLiteral("Etiketes.qr2"))))));
    a.close();

    // the goods card of the current line's goods in the order's department, up to the order's day
    r->grdO_PASPRC->clearMarks();
    QStringList kartina;
    rep::Document kartinasLapas;
    rep::setPreviewRunner([&](rep::PreviewDialog& p) {
        kartina << p.windowTitle();
        kartinasLapas = p.document();
    });
    QAction* k = testlib::WindowDriver::menuItem(
        r->MainMenu1, {QStringLiteral("Atskaites"), QStringLiteral("Preču kartiņa")});
    ASSERT_TRUE(k && k->isEnabled());
    k->trigger();
    QApplication::processEvents();
    rep::setPreviewRunner({});
    EXPECT_EQ(kartina.size(), 1);
    EXPECT_EQ(textsOf(kartinasLapas, QStringLiteral("PrecuAtlase")).value(0),
              db::scalar<QString>(c(), QStringLiteral("SELECT GNOS FROM N_KLPREC WHERE ISN = :I"),
                                  {{"I", PasutijumiDati->O_PRECE.field(u"ISPRECE").asInt()}}));
    EXPECT_EQ(textsOf(kartinasLapas, QStringLiteral("NodaluAtlase")).value(0),
              db::scalar<QString>(c(), QStringLiteral("SELECT GNOS FROM N_DEPART WHERE ISN = 2")));
    EXPECT_EQ(textsOf(kartinasLapas, QStringLiteral("QRSysData3")).value(0),
              QStringLiteral("PREČU KARTIŅA 01.01.1900-") +
                  QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));

    // the template: a layout through the designer, one row per line with the calculated fields
    QTest::mouseClick(lapas, Qt::LeftButton, {}, lapas->tabRect(0).center());
    QApplication::processEvents();
    const QString izkartojums = QDir(mape).filePath(QStringLiteral("Rekins.QR2"));
    QFile(izkartojums).open(QIODevice::WriteOnly);
    klerks.chooseFile(izkartojums);
    w.press(QStringLiteral("btSablonaRekins"));
    std::tie(lauki, skaits) = dizaineraDati(mape);
    EXPECT_EQ(skaits, 2);
    for (const char* l : {"ARTIKULS", "GNOS", "DAUDZUMS", "IEPCENA", "DALTERMINS_1"})
        EXPECT_TRUE(lauki.contains(QString::fromLatin1(l))) << l;

    // a missing file is said; a .docx is filled and opened
    klerks.chooseFile(QDir(mape).filePath(QStringLiteral("nav.docx")));
    w.press(QStringLiteral("btSablonaRekins"));
    EXPECT_EQ(klerks.shown().last(), QStringLiteral("DOC vai QR2 Fails nav atrodams !!!"));
    const QString veidne = QDir(mape).filePath(QStringLiteral("PasutRekins.docx"));
    testlib::makeDocx(
        veidne,
        QStringLiteral("<w:p><w:r><w:t xml:space=\"preserve\">[&lt;ARTIKULS&gt; &lt;DAUDZUMS&gt;; ]</w:t>"
                       "</w:r></w:p>"),
        QString(), QString());
    const auto vecais = TFWord::AtvertFailu;
    TFWord::AtvertFailu = &pierakstitSablonu;
    klerks.chooseFile(veidne);
    w.press(QStringLiteral("btSablonaRekins"));
    TFWord::AtvertFailu = vecais;
    ASSERT_EQ(sablonaDokumenti.size(), 1) << klerks.shown().join('\n').toStdString();
    QByteArray xml;
    ASSERT_TRUE(proc::zipReadEntry(sablonaDokumenti[0], QStringLiteral("word/document.xml"), xml));
    const QString teksts = QString::fromUtf8(xml).remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    EXPECT_TRUE(teksts.contains(QStringLiteral("; "))) << teksts.toStdString();
    EXPECT_EQ(teksts.count(QStringLiteral("; ")), 2) << teksts.toStdString();
    QDir::setCurrent(iepriekseja);
    EXPECT_EQ(klerks.pendingAnswers(), 0u);
}

// A clerk imports orders from a CSV file from the list's pop-up menu: the file chosen in the dialog,
// the orders written into the department and agent chosen last, the list showing them; a line of an
// unknown client is named.
TEST_F(KlerkaDiena, OrderImportFromCsv) {
    const QString kods = db::scalar<QString>(c(), "SELECT IDKODS FROM N_KLIENT WHERE ISN=2").trimmed();
    const QString artikuls = db::scalar<QString>(c(), "SELECT ARTIKULS FROM N_KLPREC WHERE ISN=2").trimmed();
    ASSERT_FALSE(kods.isEmpty());
    ASSERT_FALSE(artikuls.isEmpty());
    const QString fails = tmp.file(QStringLiteral("pasutijumi.csv"));
    QFile f(fails);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QStringLiteral("%1;%2;CSV-1;%2;;%3;4;0;0\r\nNAV;%2;CSV-2;%2;;%3;1;0;0\r\n")
                .arg(kods, QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")), artikuls)
                .toUtf8());
    f.close();
    auto* r = Atvert<TPasutijumi>({QStringLiteral("Dati"), QStringLiteral("Pasūtījumi")});
    ASSERT_TRUE(r);
    testlib::Window w = klerks.on(r);
    QAction* a = r->Komanda(QStringLiteral("ImportsCSV"));
    ASSERT_TRUE(a && a->isEnabled());
    klerks.chooseFile(fails);
    a->trigger();
    QApplication::processEvents();
    ASSERT_EQ(klerks.shown().size(), 1);
    EXPECT_TRUE(klerks.shown()[0].endsWith(
        QStringLiteral("\nNAV;") + QDate::currentDate().toString("dd.MM.yyyy") + ";CSV-2;" +
        QDate::currentDate().toString("dd.MM.yyyy") + ";;" + artikuls + ";1;0;0"))
        << klerks.shown()[0].toStdString();
    EXPECT_GE(w.findRow(QStringLiteral("CSV-1"), QStringLiteral("grdO_PASPAV")), 0);
    EXPECT_EQ(db::scalar<double>(
                  c(), "SELECT SUM(L.DAUDZUMS) FROM O_PASPRC L JOIN O_PASPAV H ON H.ISN = L.ISPASPAV "
                       "WHERE H.NR_PAVADZ = 'CSV-1' AND H.ISKLIENT = 2"),
              4.0);
    EXPECT_EQ(db::scalar<int>(c(), "SELECT COUNT(*) FROM O_PASPAV WHERE NR_PAVADZ = 'CSV-2'"), 0);

    // the listed orders in the Fimkor workbook where the clerk says, the file named in the message;
    // the question cancelled, nothing is written or said
    QAction* x = testlib::WindowDriver::menuItem(
        r->MainMenu1,
        {QStringLiteral("Atskaites"), QStringLiteral("Pasūtījumu sarakts XLS formātā (Fimkor)")});
    ASSERT_TRUE(x && x->isEnabled());
    const qsizetype teikts = klerks.shown().size();
    klerks.chooseFile({});
    x->trigger();
    QApplication::processEvents();
    EXPECT_EQ(klerks.shown().size(), teikts);
    ASSERT_FALSE(klerks.filesAsked().empty());
    EXPECT_EQ(klerks.filesAsked().back().fileName, QStringLiteral("PasutijumuSarakstsFimkor.XLSX"));
    EXPECT_TRUE(QDir(DokumentuIzvade::Katalogs())
                    .entryList({QStringLiteral("PasutijumuSarakstsFimkor*")}, QDir::Files)
                    .isEmpty());
    const QString mape = tmp.file(QStringLiteral("izvade"));
    QDir().mkpath(mape);
    const QString xlsx = QDir(mape).filePath(QStringLiteral("saraksts.XLSX"));
    klerks.chooseFile(QDir(mape).filePath(QStringLiteral("saraksts")));
    x->trigger();
    QApplication::processEvents();
    EXPECT_EQ(klerks.shown().last(), QStringLiteral("Izveidots fails ") + QDir::toNativeSeparators(xlsx));
    EXPECT_TRUE(QFileInfo::exists(xlsx));
    EXPECT_EQ(klerks.pendingAnswers(), 0u);
}
