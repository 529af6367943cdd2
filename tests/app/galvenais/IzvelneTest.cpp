#include "GalvenaisFixture.h"
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>

TEST_F(GalvenaisLogsTest, MenuTreeAndToolBarsCarryTheirNamesAndCaptions) {
    TMainForm& f = Forma();
    struct {
        const char* name;
        const char* caption;
    } const items[] = {
        {"Dati", "&Dati"},
        {"Klasifikatori1", "&Saraksti"},
        {"Pavadzmjureistrcija1", "&Saņemšana-Pavadzīmju reģistrācija             "},
        {"Prvietoana1", "Pā&rvietošana"},
        {"Zovade1", "&Zovade un preču grupas"},
        {"NodaasNoliktavas1", "&Nodaļas / Noliktavas"},
        {"Atlaides1", "A&tlaides"},
        {"Atskaitesparpavadzmm1", "Atskaites par pava&dzīmēm"},
        {"Brvsformasatskaites1", "&Brīvās formas atskaites"},
        {"Saemanaspavadzmes1", "Saņe&mšana"},
        {"BrNeielastszovade1", "Neielasītās zovade"},
        {"Sistmasiestdana1", "S&istēmas iestatīšana"},
        {"Datueksports1", "Datu &eksports un imports"},
        {"UzQUIVOfinansuuzskaitessistmu1", "Uz &QUIVO - Finansu Uskaites Sistēmu"},
        {"ONLINEdatusinhronizcija1", "ONLINE datu sinhronizācija"},
        {"Rubexautomtiskieprocesi1", "Rubex automātiskie procesi"},
        {"Palgs1", "&Palīgs"},
        {"InformcijauzTOLVERN1", "Informācija uz TOLVERN"},
        {"Manasizvlnes1", "Manas izvēlnes"},
        {"Konfigurana1", "Konfigurēšana"},
        {"btInventarizacija", "Inventariz."},
        {"spBeigtDarbu", "Beigt darbu"},
        {"btMemoryZovade", "Zovade atmiņā"},
    };
    for (const auto& i : items) {
        QAction* a = f.Item(QString::fromLatin1(i.name));
        ASSERT_TRUE(a) << i.name;
        EXPECT_EQ(a->text(), QString::fromUtf8(i.caption)) << i.name;
    }
    EXPECT_TRUE(f.Item("Autotransportsunoferi1")->text().startsWith("Autotransports, šoferi, pakomāti  "));
    EXPECT_EQ(f.Item("Beigtdarbu1")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
    EXPECT_EQ(f.Item("btSanemsana")->toolTip(), "Pavadzīmju reģistrācija");

    // the top level and the menus' sizes, separators named
    QStringList virs;
    for (QAction* a : f.MainMenu1->actions())
        virs << a->text();
    EXPECT_EQ(virs, QStringList({"&Dati", "&Atskaites", "&Serviss", "&Palīgs", "Manas izvēlnes"}));
    EXPECT_EQ(f.findChild<QMenu*>("Brvsformasatskaites1")->actions().size(), 16);
    EXPECT_EQ(f.findChild<QMenu*>("Datueksports1")->actions().size(), 20);
    EXPECT_EQ(f.findChild<QMenu*>("Klasifikatori1")->actions().size(), 17);
    EXPECT_TRUE(f.Item("N4")->isSeparator());

    ASSERT_TRUE(f.ToolBar1 && f.ToolBar2);
    EXPECT_EQ(f.ToolBar1->windowTitle(), "Pirmā rinda");
    EXPECT_EQ(f.ToolBar2->windowTitle(), "Atskaites");
    for (const char* b : {"btSanemsana", "SpIzrakstisana", "spProjekti", "spMimimizet", "btZovadeUnGrupas",
                          "spSpecStatistika"})
        EXPECT_TRUE(f.Poga(b)) << b;
    EXPECT_EQ(f.edControl->width(), 0);

    f.show();
    f.resize(1400, f.height());
    QApplication::processEvents();
    EXPECT_TRUE(f.grab().save("/tmp/zovade-galvenais-logs.png"));
    for (const char* m : {"Dati", "Klasifikatori1", "Atskaites1", "Serviss1", "Datueksports1"}) {
        QMenu* menu = f.findChild<QMenu*>(m);
        menu->adjustSize();
        EXPECT_TRUE(menu->grab().save(QString("/tmp/zovade-izvelne-%1.png").arg(m)));
    }
    // the last two buttons and the font size stand at the right edge
    EXPECT_GT(f.Poga("spBeigtDarbu")->mapTo(&f, QPoint(0, 0)).x(), 1400 - 250);
    EXPECT_GT(f.pnlFontaIzmers->mapTo(&f, QPoint(0, 0)).x(), 1400 - 300);
}

TEST_F(GalvenaisLogsTest, OpeningRestoresOnlyWhereTheItemSaysSo) {
    Vadit("Apmaksa1");
    Vadit("Projektufinansuvadba1");
    TMainForm& f = Forma();
    ASSERT_TRUE(f.Item("Apmaksa1")->isEnabled());
    f.Item("Apmaksa1")->trigger();
    f.Item("Projektufinansuvadba1")->trigger();
    QWidget* apm = logi["Apmaksa1"];
    QWidget* proj = logi["Projektufinansuvadba1"];
    ASSERT_TRUE(apm && proj);
    EXPECT_TRUE(apm->isVisible());
    apm->showMinimized();
    proj->showMinimized();
    f.Item("btApmaksa")->trigger(); // the button shares the item's handler
    f.Item("Projektufinansuvadba1")->trigger();
    EXPECT_FALSE(apm->isMinimized());
    EXPECT_TRUE(proj->isMinimized());
    EXPECT_EQ(vadati["Apmaksa1"], 2);
}

TEST_F(GalvenaisLogsTest, ClassifierItemsPassTheirCodeAndTable) {
    QStringList izsauc;
    QWidget logs(nullptr, Qt::Window);
    KlasifikatoraLogs() = [&](QWidget*, const QString& k, const QString& t) {
        izsauc << k + "," + t;
        return &logs;
    };
    TMainForm& f = Forma();
    f.Item("Bankas1")->trigger();
    f.Item("Klientupapildusgrupa1")->trigger();
    f.Item("Autotransportsunoferi1")->trigger();
    EXPECT_EQ(izsauc, QStringList({"05,N_BANKA", "94,N_KLGRUPPAP1", "45,N_MASINA"}));
    EXPECT_TRUE(logs.isVisible());
}

TEST_F(GalvenaisLogsTest, FreeFormListsOpenANewWindowEachClickReturnsModal) {
    QStringList args;
    QList<QPointer<QDialog>> raditi;
    BrivasFormasLogs() = [&](QWidget* o, const QString& v, const QString& db, const QString& vdb,
                             const QString& t, bool utf8) -> QWidget* {
        args << QStringList{v, db, vdb, t, utf8 ? "UTF8" : "-"}.join('|');
        auto* d = new QDialog(o);
        d->setObjectName(v);
        raditi << d;
        return d;
    };
    z->dati.BrevnikDatuBaze = "/dati/brevnik.fdb";
    TMainForm& f = Forma();
    f.Item("Preusaraksts1")->trigger();
    f.Item("Preusaraksts1")->trigger();
    ASSERT_EQ(raditi.size(), 2);
    EXPECT_TRUE(raditi[0] && raditi[0]->isVisible());
    EXPECT_TRUE(raditi[1]->isVisible());
    EXPECT_EQ(f.BrivasFormas[0], raditi[1]);
    EXPECT_EQ(args[0], QStringList({"D_KLPREC", z->tdb.path(), "/dati/brevnik.fdb", "Preču saraksts",
                                    z->dati.DbUTF8 ? "UTF8" : "-"})
                           .join('|'));
    EXPECT_TRUE(modal.ran.isEmpty());
    f.Item("Atgrieanaspavadzmes1")->trigger();
    EXPECT_EQ(modal.ran, QStringList({"D_ATGPRC"}));
    EXPECT_TRUE(args.last().contains("|Atgriešanas pavadzīmes|"));
}

TEST_F(GalvenaisLogsTest, DeletingSavedLayoutsAsksFirst) {
    reg::RegKey r;
    ASSERT_TRUE(r.openKey(reg::root() + "\\GridSetup", true));
    r.writeString("dbgSaraksts", "x");
    TMainForm& f = Forma();
    msgs.answers = {ui::No};
    f.Item("Saglabtoaiuplatumudzana1")->trigger();
    EXPECT_EQ(msgs.shown, QStringList({"Vai dzēst saglabātos aiļu platumus un logu izmērus ?"}));
    EXPECT_EQ(msgs.titles, QStringList({"KALNAVO"}));
    EXPECT_TRUE(r.valueExists("dbgSaraksts"));
    msgs.answers = {ui::Yes};
    f.Item("Saglabtoaiuplatumudzana1")->trigger();
    reg::RegKey r2;
    ASSERT_TRUE(r2.openKey(reg::root() + "\\GridSetup", false));
    EXPECT_FALSE(r2.valueExists("dbgSaraksts"));
}

TEST_F(GalvenaisLogsTest, FontSizeIsKeptOnlyUnderAnExistingSetupKey) {
    z->dati.FontaIzmers = 13; // not in the list: the box keeps its own choice
    EXPECT_EQ(Forma().cmbFontSize->currentText(), "12");
    z->dati.FontaIzmers = 9;
    TMainForm& f = Forma();
    EXPECT_EQ(f.cmbFontSize->currentText(), "9");
    f.cmbFontSize->setCurrentText("10");
    f.cmbFontSizeChange();
    EXPECT_EQ(z->dati.FontaIzmers, 10);
    reg::RegKey r;
    r.deleteKey(reg::root() + "\\Setup");
    f.cmbFontSize->setCurrentText("9");
    f.cmbFontSizeChange();
    EXPECT_FALSE(r.keyExists(reg::root() + "\\Setup")); // not created
    ASSERT_TRUE(r.openKey(reg::root() + "\\Setup", true));
    f.cmbFontSize->setCurrentText("8");
    f.cmbFontSizeChange();
    EXPECT_EQ(r.readInteger("FontSize"), 8);
    EXPECT_EQ(f.font().pointSize(), 8);
}

TEST_F(GalvenaisLogsTest, MissingNewsFileIsReported) {
    TMainForm& f = Forma();
    z->dati.ProgrammasKatalogs = tmp.path();
    f.Item("Jaunumi1")->trigger();
    ASSERT_EQ(msgs.shown.size(), 1);
    EXPECT_EQ(msgs.shown[0], "Nav atrodams jaunumu fails " + tmp.file("Doc/IzmainasKalnavo.docx"));
}

TEST_F(GalvenaisLogsTest, LabelEditorsChooseTheOutsideProgramOnlyForWaybills) {
    const QString bija = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(tmp.path())); // no designer program here
    TMainForm& f = Forma();
    z->dati.PL_ZIMES_TIPS = 1;
    z->dati.PL_ZIMES_PATH = tmp.file("etiketes");
    f.Item("Formuredaktors1")->trigger();
    f.Item("Etieuplauktuzmjuformuredaktorsnodausarakstam1")->trigger();
    z->dati.PL_ZIMES_TIPS = 0;
    f.Item("Formuredaktors1")->trigger();
    QDir::setCurrent(bija);
    ASSERT_EQ(msgs.shown.size(), 3) << msgs.shown.join('\n').toStdString();
    EXPECT_EQ(msgs.shown[0],
              "Nav atrodams alternatīvās plauktu zīmes palaižamais fails " + tmp.file("etiketes") + " !!!");
    EXPECT_TRUE(msgs.shown[1].startsWith("Nav atrodams palaižamais fails Korvela"));
    EXPECT_TRUE(msgs.shown[2].startsWith("Nav atrodams palaižamais fails Korvela"));
}

TEST_F(GalvenaisLogsTest, ConfigurationOpensModalAndMinimiseMinimises) {
    TMainForm& f = Forma();
    f.show();
    f.Item("Konfigurana1")->trigger();
    EXPECT_EQ(modal.ran, QStringList({"IzvelnesKonfig"}));
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&f, &esc); // does not end the program
    EXPECT_TRUE(f.isVisible());
    f.Item("spMimimizet")->trigger();
    EXPECT_TRUE(f.isMinimized());
}

TEST_F(GalvenaisLogsTest, AFailedStartLeavesTheWindowUninitialised) {
    db::Query q(c(), "DROP TABLE N_TIKLS");
    q.exec();
    c().shared().commit();
    TMainForm& f = Forma("JANIS", "00_TTTT");
    EXPECT_FALSE(f.IrInicializets);
    ASSERT_EQ(msgs.shown.size(), 1);
    EXPECT_TRUE(msgs.shown[0].contains("N_TIKLS")) << msgs.shown[0].toStdString();
}
