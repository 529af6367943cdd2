#include "GalvenaisFixture.h"
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QToolBar>
#include <QToolButton>

TEST_F(GalvenaisLogsTest, EveryWindowOfTheTableHasItsItemAndItemNamesAreUnique) {
    TMainForm& f = Forma();
    // a misspelt name in the table would leave its window unreachable
    for (const LogaIeraksts& e : LoguTabula())
        EXPECT_TRUE(f.Item(e.izvelne) || f.Poga(e.izvelne)) << e.izvelne.toStdString();
    // rights and the user's own menus find items by name: one name, one item, each with a caption
    QSet<QString> vardi;
    // findChildren searches recursively, so the items of nested submenus are checked in their own
    // menu's turn and the name set spans the whole menu tree.
    for (QMenu* m : f.findChildren<QMenu*>()) {
        for (QAction* a : m->actions()) {
            if (a->isSeparator() || a->objectName().isEmpty()) continue;
            EXPECT_FALSE(a->text().trimmed().isEmpty()) << a->objectName().toStdString();
            if (a->menu()) continue; // a submenu's own action is listed where it hangs
            EXPECT_FALSE(vardi.contains(a->objectName())) << a->objectName().toStdString();
            vardi.insert(a->objectName());
        }
    }
    EXPECT_EQ(f.Item("Beigtdarbu1")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
    EXPECT_TRUE(f.Item("N4")->isSeparator());
    ASSERT_TRUE(f.ToolBar1 && f.ToolBar2);
    // The control exists but takes no width, so it occupies no room in the window.
    EXPECT_EQ(f.edControl->width(), 0);
}

// The window and its menus drawn as a user sees them: nothing cut off, every item inside its
// menu, the right-hand controls at the right edge. The pictures stay in the test's folder.
TEST_F(GalvenaisLogsTest, WindowAndMenusDrawWhole) {
    TMainForm& f = Forma();
    f.show();
    // The width is fixed because the right-edge checks at the end of this test count back from
    // 1400.
    f.resize(1400, f.height());
    QApplication::processEvents();
    const QImage logs = f.grab().toImage();
    // A grabbed picture is measured in device pixels, so this equality relies on a device pixel
    // ratio of 1.
    EXPECT_EQ(logs.size(), f.size());
    EXPECT_TRUE(logs.save(tmp.file(QStringLiteral("galvenais-logs.png"))));
    for (const char* m : {"Dati", "Klasifikatori1", "Atskaites1", "Serviss1", "Datueksports1"}) {
        QMenu* menu = f.findChild<QMenu*>(m);
        ASSERT_TRUE(menu) << m;
        // The menu was not popped up, so it is given its preferred size here before the grab and
        // the item rectangles are taken.
        menu->adjustSize();
        const QImage bilde = menu->grab().toImage();
        const QRect laukums(QPoint(0, 0), bilde.size());
        int redzami = 0;
        for (QAction* a : menu->actions()) {
            if (!a->isVisible() || a->isSeparator()) continue; // Qt folds separators at the edges
            const QRect r = menu->actionGeometry(a);
            EXPECT_FALSE(r.isEmpty()) << m << " " << a->objectName().toStdString();
            EXPECT_TRUE(laukums.contains(r)) << m << " " << a->objectName().toStdString();
            ++redzami;
        }
        // Without this count a menu whose items are all hidden would pass the loop above
        // unchecked.
        EXPECT_GT(redzami, 0) << m;
        // the captions are drawn: the picture is not one flat colour
        QSet<QRgb> krasas;
        // Every third pixel in both directions is sampled, and both loops stop once a second
        // colour turns up.
        for (int y = 0; y < bilde.height() && krasas.size() < 2; y += 3)
            for (int x = 0; x < bilde.width() && krasas.size() < 2; x += 3)
                krasas.insert(bilde.pixel(x, y));
        EXPECT_GE(krasas.size(), 2) << m;
        EXPECT_TRUE(bilde.save(tmp.file(QStringLiteral("izvelne-%1.png").arg(QLatin1String(m)))));
    }
    // the last two buttons and the font size stand at the right edge
    EXPECT_GT(f.Poga("spBeigtDarbu")->mapTo(&f, QPoint(0, 0)).x(), 1400 - 250);
    // mapTo turns the control's own origin into window coordinates, since x() alone is relative to
    // its parent. The panel must start beyond 1100 and the button above beyond 1150.
    EXPECT_GT(f.pnlFontaIzmers->mapTo(&f, QPoint(0, 0)).x(), 1400 - 300);
}

// Both windows are opened, minimised and asked for again: the payments window must come back, the
// project finance window must stay minimised.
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
    // One call came from the menu item and one from the toolbar button, which shows that a
    // repeated click asks the accessor again.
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
    // Guarded pointers turn null when a dialog is deleted, which lets the test see whether the
    // first window outlives the second click.
    QList<QPointer<QDialog>> raditi;
    BrivasFormasLogs() = [&](QWidget* o, const QString& v, const QString& db, const QString& vdb,
                             const QString& t, bool utf8) -> QWidget* {
        // The order is form name, main database, second database, title and character set; the
        // expected string below is joined the same way.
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
    // The slot holds the latest window: after two clicks it points to the second one, though the
    // first is still open.
    EXPECT_EQ(f.BrivasFormas[0], raditi[1]);
    EXPECT_EQ(args[0], QStringList({"D_KLPREC", z->tdb.path(), "/dati/brevnik.fdb", "Preču saraksts",
                                    z->dati.DbUTF8 ? "UTF8" : "-"})
                           .join('|'));
    // The goods list was shown without a modal run; the returns list below is the one that goes
    // through the modal runner.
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
    // The first round answers No and the stored value must survive; the second answers Yes and it
    // must be gone.
    msgs.answers = {ui::No};
    f.Item("Saglabtoaiuplatumudzana1")->trigger();
    EXPECT_EQ(msgs.shown, QStringList({"Vai dzēst saglabātos aiļu platumus un logu izmērus ?"}));
    EXPECT_EQ(msgs.titles, QStringList({"KALNAVO"}));
    EXPECT_TRUE(r.valueExists("dbgSaraksts"));
    msgs.answers = {ui::Yes};
    f.Item("Saglabtoaiuplatumudzana1")->trigger();
    reg::RegKey r2;
    // Opened without leave to create it, so the key itself must still exist after the deletion and
    // only its value is missing.
    ASSERT_TRUE(r2.openKey(reg::root() + "\\GridSetup", false));
    EXPECT_FALSE(r2.valueExists("dbgSaraksts"));
}

TEST_F(GalvenaisLogsTest, FontSizeIsKeptOnlyUnderAnExistingSetupKey) {
    z->dati.FontaIzmers = 13; // not in the list: the box keeps its own choice
    EXPECT_EQ(Forma().cmbFontSize->currentText(), "12");
    z->dati.FontaIzmers = 9;
    // The font size is taken up while the window is built, so the change from 13 to 9 needs a new
    // window; Forma() replaces the earlier one.
    TMainForm& f = Forma();
    EXPECT_EQ(f.cmbFontSize->currentText(), "9");
    f.cmbFontSize->setCurrentText("10");
    f.cmbFontSizeChange();
    EXPECT_EQ(z->dati.FontaIzmers, 10);
    reg::RegKey r;
    // With the key gone a change of size must not bring it back; once the key exists again, the
    // next change writes 8 into it and applies it to the window.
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
    // Set after the window is built, so the handler has to look the folder up at the click. The
    // temporary folder holds no such document, and the message must give the full path tried.
    z->dati.ProgrammasKatalogs = tmp.path();
    f.Item("Jaunumi1")->trigger();
    ASSERT_EQ(msgs.shown.size(), 1);
    EXPECT_EQ(msgs.shown[0], "Nav atrodams jaunumu fails " + tmp.file("Doc/IzmainasKalnavo.docx"));
}

TEST_F(GalvenaisLogsTest, LabelEditorsChooseTheOutsideProgramOnlyForWaybills) {
    // The current folder belongs to the whole process. It is put back before the assertion on the
    // message count, because a failed ASSERT leaves the test at once and later tests would run in
    // the temporary folder.
    const QString bija = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(tmp.path())); // no designer program here
    TMainForm& f = Forma();
    z->dati.PL_ZIMES_TIPS = 1;
    z->dati.PL_ZIMES_PATH = tmp.file("etiketes");
    // With type 1 the first editor item looks for the program set in PL_ZIMES_PATH, while the
    // second item still looks for the standard one. With type 0 the first item does so too, which
    // gives the three messages in this order.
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
    // Shown first, so that the visible and minimised states checked below reflect the key press
    // and the click.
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
    // The drop is committed before the window is built, so its start-up already meets a database
    // without the table.
    c().shared().commit();
    TMainForm& f = Forma("JANIS", "00_TTTT");
    EXPECT_FALSE(f.IrInicializets);
    // The failure must not escape as an exception: the window object exists, stays marked
    // uninitialised, and one message names the table.
    ASSERT_EQ(msgs.shown.size(), 1);
    EXPECT_TRUE(msgs.shown[0].contains("N_TIKLS")) << msgs.shown[0].toStdString();
}
