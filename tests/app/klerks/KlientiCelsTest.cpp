#include "Klasifikatori/klienti/KlientuSarakstsForm.h"
#include "KlerkaFixture.h"
#include "platform/db/Sql.h"
#include <QAction>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>

// The clients list as a clerk works it: find the client by a part of its name, open its card, change
// its discount and telephone, save, and the list shows the change.
TEST_F(KlerkaDiena, ClientFoundChangedAndListed) {
    QWidget* saraksts =
        Atvert({QStringLiteral("Dati"), QStringLiteral("Saraksti"), QStringLiteral("Klienti")});
    ASSERT_TRUE(saraksts);
    testlib::Window s = klerks.on(saraksts);
    s.type(QStringLiteral("shKlientiFind"), QStringLiteral("Skola"), false)
        .enter(QStringLiteral("shKlientiFind"));
    EXPECT_EQ(s.rows(QStringLiteral("grdKlienti")), 1);
    EXPECT_EQ(s.cell(0, QStringLiteral("Nosaukums"), QStringLiteral("grdKlienti")),
              QStringLiteral("SIA Skola Plus"));

    klerks.inDialog([](testlib::Window& karte) {
        karte.type(QStringLiteral("edATLAIDE"), QStringLiteral("7.5"));
        karte.type(QStringLiteral("edMOBTELEFONS"), QStringLiteral("+37120000005"));
        karte.press(QStringLiteral("btSave"));
    });
    s.press(QStringLiteral("Klienta rekvizīti"));
    EXPECT_EQ(klerks.shown(), QStringList());
    EXPECT_DOUBLE_EQ(db::scalar<double>(c(), "SELECT ATLAIDE FROM N_KLIENT WHERE ISN = 6"), 7.5);
    const int r = s.findRow(QStringLiteral("SIA Skola Plus"), QStringLiteral("grdKlienti"));
    ASSERT_GE(r, 0);
    EXPECT_EQ(s.cell(r, QStringLiteral("Mobilais telefons"), QStringLiteral("grdKlienti")),
              QStringLiteral("+37120000005"));
}

// A new client's typed name is never dropped by closing the card: the clerk is asked, Cancel keeps the
// card open with the name, Yes saves it. A card closed untouched asks nothing.
TEST_F(KlerkaDiena, ClientCardAsksBeforeDroppingATypedName) {
    QWidget* saraksts =
        Atvert({QStringLiteral("Dati"), QStringLiteral("Saraksti"), QStringLiteral("Klienti")});
    ASSERT_TRUE(saraksts);
    testlib::Window s = klerks.on(saraksts);
    const QString jautajums = QStringLiteral("Klienta dati nav saglabāti. Saglabāt tos?");
    bool atverta = false;
    klerks.inDialog([&](testlib::Window& karte) {
        karte.type(QStringLiteral("edGNOS"), QStringLiteral("SIA Jaunais Draugs"));
        karte.tick(QStringLiteral("chkPIRCEJS"), true);
        klerks.answer(ui::Cancel);
        karte.press(QStringLiteral("Aizvērt"));
        atverta = karte.widget()->isVisible();
        EXPECT_EQ(karte.text(QStringLiteral("edGNOS")), QStringLiteral("SIA Jaunais Draugs"));
        klerks.answer(ui::Yes);
        karte.press(QStringLiteral("Aizvērt"));
    });
    s.press(QStringLiteral("Jauns klients"));
    EXPECT_TRUE(atverta);
    EXPECT_EQ(klerks.shown(), (QStringList{jautajums, jautajums}));
    EXPECT_EQ(db::scalar<int>(c(), "SELECT COUNT(*) FROM N_KLIENT WHERE GNOS = 'SIA Jaunais Draugs'"), 1);

    klerks.clearShown();
    s.clickRow(0, QStringLiteral("grdKlienti"));
    klerks.inDialog([](testlib::Window& karte) { karte.press(QStringLiteral("Aizvērt")); });
    s.press(QStringLiteral("Klienta rekvizīti"));
    EXPECT_EQ(klerks.shown(), QStringList());
}

namespace {

// The goods window's client picker on the special prices tab, pressed with no pick scripted: the
// picker closes unanswered and the client list stays with the goods window, never shown.
Tn_klientSaraksts* neredzetsSaraksts(testlib::WindowDriver& klerks, QWidget* preces) {
    testlib::Window p = klerks.on(preces);
    p.clickRow(0, QStringLiteral("grdN_KLPREC"));
    auto* lapas = preces->findChild<QTabWidget*>(QStringLiteral("Lappuses"));
    if (!lapas) return nullptr;
    lapas->setCurrentWidget(preces->findChild<QWidget*>(QStringLiteral("tabSpecCenas")));
    QApplication::processEvents();
    p.press(QStringLiteral("btKlients"));
    // the class has no meta-object of its own: findChild would take any dialog
    for (QWidget* w : preces->findChildren<QWidget*>())
        if (auto* s = dynamic_cast<Tn_klientSaraksts*>(w)) return s;
    return nullptr;
}

// The list's menu items by caption, sub-menus walked.
QMap<QString, QAction*> izvelnesKomandas(QWidget* logs) {
    QMap<QString, QAction*> v;
    for (QMenuBar* bar : logs->findChildren<QMenuBar*>()) {
        if (bar->window() != logs) continue;
        QList<QAction*> darbibas = bar->actions();
        while (!darbibas.isEmpty()) {
            QAction* a = darbibas.takeFirst();
            if (a->menu())
                darbibas << a->menu()->actions();
            else if (!a->isSeparator())
                v.insert(a->text().remove(QLatin1Char('&')), a);
        }
    }
    return v;
}

} // namespace

// The client list the goods window made as a picker and never showed: its search sets the list up
// first and stands on the client found, as it does in the list on screen.
TEST_F(KlerkaDiena, ClientSearchWorksInAPickerNeverShown) {
    QWidget* preces = Atvert(
        {QStringLiteral("Dati"), QStringLiteral("Saraksti"), QStringLiteral("Zovade un preču grupas")});
    ASSERT_TRUE(preces);
    Tn_klientSaraksts* s = neredzetsSaraksts(klerks, preces);
    ASSERT_TRUE(s);
    ASSERT_FALSE(s->isVisible());
    EXPECT_EQ(klerks.dialogsRun(), QStringList({QStringLiteral("n_klientSaraksts")}));
    const QMap<QString, QAction*> k = izvelnesKomandas(s);
    ASSERT_TRUE(k.contains(QStringLiteral("Meklēt klientu")));
    EXPECT_TRUE(k[QStringLiteral("Meklēt klientu")]->isEnabled());
    EXPECT_FALSE(k[QStringLiteral("Turpināt meklēt klientu")]->isEnabled());

    klerks.inDialog([](testlib::Window& d) {
        d.type(QStringLiteral("shMeklet"), QStringLiteral("skola"), false);
        d.press(QStringLiteral("btMeklet"));
    });
    k[QStringLiteral("Meklēt klientu")]->trigger();
    EXPECT_EQ(klerks.shown(), QStringList());
    ASSERT_TRUE(s->MainSql.active());
    EXPECT_EQ(s->MainSql.field(u"GNOS").asString(), QStringLiteral("SIA Skola Plus"));
    EXPECT_TRUE(k[QStringLiteral("Turpināt meklēt klientu")]->isEnabled());
    k[QStringLiteral("Turpināt meklēt klientu")]->trigger();
    EXPECT_EQ(s->MainSql.field(u"GNOS").asString(), QStringLiteral("SIA Skola Plus"));

    // a text no client holds: said, and the list stays where it stood
    klerks.inDialog([](testlib::Window& d) {
        d.type(QStringLiteral("shMeklet"), QStringLiteral("Nekas tads"), false);
        d.press(QStringLiteral("btMeklet"));
    });
    k[QStringLiteral("Meklēt klientu")]->trigger();
    EXPECT_EQ(klerks.shown(), QStringList({QStringLiteral("Nav atrasts !!!")}));
    EXPECT_EQ(s->MainSql.field(u"GNOS").asString(), QStringLiteral("SIA Skola Plus"));
    EXPECT_EQ(klerks.pendingAnswers(), 0u);
}

// The same unseen list for a user who may only look at goods: its writes are grey, the imports of
// clients, their accounts and special prices with them, and every menu item it offers, chosen with
// file dialogs cancelled, changes no client.
TEST_F(KlerkaDiena, ClientListMenuOfAPickerNeverShownForAViewer) {
    Galvenais(QStringLiteral("SKATITAJS"), QStringLiteral("00_TFFF!2_TFFF"));
    QWidget* preces = Atvert(
        {QStringLiteral("Dati"), QStringLiteral("Saraksti"), QStringLiteral("Zovade un preču grupas")});
    ASSERT_TRUE(preces);
    Tn_klientSaraksts* s = neredzetsSaraksts(klerks, preces);
    ASSERT_TRUE(s);
    ASSERT_FALSE(s->isVisible());
    EXPECT_EQ(testlib::disabledCommands(s),
              QStringList(
                  {QStringLiteral("Turpināt meklēt klientu"),
                   QStringLiteral("Klientu imports no XLS faila - atpazīšana pēc reģistrācijas Nr."),
                   QStringLiteral("Klientu imports no XLS faila - atpazīšana pēc iekšējā koda (ISN)"),
                   QStringLiteral("Klientu banku imports no XLSX faila - atpazīšana pēc klientu koda"),
                   QStringLiteral("Klientu imports no Omniva CSV faila"),
                   QStringLiteral("Speciālo cenu imports no XLS faila"), QStringLiteral("Turpināt meklēšanu"),
                   QStringLiteral("Jauns klients"), QStringLiteral("Kopēt datus no tekošā jaunam klientam"),
                   QStringLiteral("Dzēst klientu")}));

    const auto klienti = [this] {
        return db::scalar<QString>(c(), "SELECT LIST(ISN || ':' || GNOS, ',') FROM N_KLIENT");
    };
    const QString bija = klienti();
    const QMap<QString, QAction*> k = izvelnesKomandas(s);
    QStringList izveletas;
    for (auto i = k.begin(); i != k.end(); ++i) {
        if (!i.value()->isEnabled() || i.key() == QStringLiteral("Meklēt klientu")) continue;
        izveletas << i.key();
        i.value()->trigger();
        QApplication::processEvents();
    }
    // the three exports and the template report end at their cancelled file dialog
    EXPECT_EQ(izveletas.size(), 4) << izveletas.join(", ").toStdString();
    EXPECT_EQ(klerks.shown(), QStringList()) << izveletas.join(", ").toStdString();
    EXPECT_EQ(klienti(), bija);
}
