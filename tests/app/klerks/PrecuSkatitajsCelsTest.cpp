#include "KlerkaFixture.h"
#include "common/data/Vaicajumi.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include "platform/ui/Messages.h"
#include "sesija/Vaicajumi.h"
#include <QAbstractButton>
#include <QAction>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>
#include <QTableView>
#include <cstdio>

namespace {

// Every row of every table of the firm, one text per table: what a view-only user must leave as it was.
// The operation log's rows of reports run are the log of what was looked at, not a write.
QMap<QString, QString> visasTabulas(db::Connection& c) {
    QStringList tabulas;
    db::Query t(c, QStringLiteral("SELECT TRIM(RDB$RELATION_NAME) FROM RDB$RELATIONS WHERE "
                                  "COALESCE(RDB$SYSTEM_FLAG, 0) = 0 AND RDB$VIEW_BLR IS NULL"));
    for (t.open(); !t.eof(); t.next())
        tabulas << t.field(0).asString();
    QMap<QString, QString> v;
    for (const QString& n : tabulas) {
        db::Query q(c, QStringLiteral("SELECT * FROM %1").arg(n) +
                           (n == QLatin1String("O_OPERACIJAS")
                                ? QStringLiteral(" WHERE COALESCE(TAUSTINS, '') <> 'ATSKAITE'")
                                : QString()));
        QStringList rindas;
        for (q.open(); !q.eof(); q.next()) {
            QStringList r;
            for (int i = 0; i < q.fieldCount(); ++i)
                r << (q.field(i).isNull() ? QStringLiteral("<null>") : q.field(i).asString());
            rindas << r.join(QLatin1Char('|'));
        }
        rindas.sort();
        v.insert(n, rindas.join(QLatin1Char('\n')));
    }
    return v;
}

QStringList mainitasTabulas(const QMap<QString, QString>& bija, const QMap<QString, QString>& ir) {
    QStringList v;
    for (auto i = ir.begin(); i != ir.end(); ++i)
        if (bija.value(i.key()) != i.value()) {
            v << i.key();
            const QStringList a = bija.value(i.key()).split(QLatin1Char('\n')),
                              b = i.value().split(QLatin1Char('\n'));
            for (const QString& x : b)
                if (!a.contains(x))
                    std::printf("DIFF %s + %s\n", qPrintable(i.key()), qPrintable(x.left(3000)));
            for (const QString& x : a)
                if (!b.contains(x))
                    std::printf("DIFF %s - %s\n", qPrintable(i.key()), qPrintable(x.left(3000)));
        }
    return v;
}

// A user who says Yes to every question: a write that a question guards is not stopped by the No.
class VisamPiekrit : public ui::IMessages {
public:
    VisamPiekrit() : m_bija(&ui::msg()) { ui::setMessages(this); }
    ~VisamPiekrit() override { ui::setMessages(m_bija); }
    void show(const QString&, const QString&, ui::Icon) override {}
    ui::Btn ask(const QString&, const QString&, int pogas, ui::Btn deflt, ui::Icon) override {
        if (pogas & ui::Yes) return ui::Yes;
        if (pogas & ui::Ok) return ui::Ok;
        return deflt;
    }

private:
    ui::IMessages* m_bija;
};

QWidget* precuLogs(testlib::WindowDriver& klerks, TMainForm& forma) {
    QWidget* w = klerks.openFromMenu(forma.MainMenu1, {QStringLiteral("Dati"), QStringLiteral("Saraksti"),
                                                       QStringLiteral("Zovade un preču grupas")});
    if (w) testlib::showAndSettle(w);
    return w;
}

void raditCilni(QTabWidget* lapas, QWidget* cilne) {
    lapas->setCurrentWidget(cilne);
    QApplication::processEvents();
}

// Every enabled button shown on `kur` pressed, then every enabled item of its pop-up menu chosen;
// questions answered Yes, dialogs closed unanswered, file dialogs cancelled. Returns what was pressed.
QStringList spiestVisuCilne(testlib::WindowDriver& klerks, QWidget* logs, QWidget* kur) {
    VisamPiekrit jaa;
    QStringList spiestas;
    for (QAbstractButton* b : kur->findChildren<QAbstractButton*>()) {
        if (!b->isVisibleTo(logs) || !b->isEnabled() || b->isCheckable() || b->text().isEmpty()) continue;
        if (QString(b->text()).remove(QLatin1Char('&')).contains(QStringLiteral("Aizvērt"))) continue;
        if (b->objectName().isEmpty()) continue;
        spiestas << b->objectName();
        klerks.on(logs).press(b->objectName());
    }
    if (kur->contextMenuPolicy() == Qt::ActionsContextMenu)
        for (const QString& k : testlib::enabledPopupCommands(kur)) {
            spiestas << k;
            testlib::choosePopup(kur, k);
            QApplication::processEvents();
        }
    return spiestas;
}

} // namespace

// Goods "view only": the writes of the list, the card and its tabs are grey; every command still
// offered, pressed on every tab with every question answered Yes, leaves every table as it was.
TEST_F(KlerkaDiena, ViewOnlyGoodsUserPressingEveryCardCommandWritesNothing) {
    {
        db::SaveScope save(c());
        // a special price and a minimum of every goods item, for the deletes to have something
        db::Query(c(), QStringLiteral("INSERT INTO O_SPECCENAS (ISPRECE, ISKLIENT, KLIENTNODALAFLAG, FLAG, "
                                      "CENA_1, ATLAIDE, DAT_NO, DAT_LIDZ) SELECT ISN, 5, 1, 1, 0.99, 0, "
                                      "'01.01.2020', '31.12.2030' FROM N_KLPREC"))
            .exec();
        db::Query(c(), QStringLiteral("INSERT INTO O_MINIMUMI (ISPRECE, ISNODALA, DAUDZUMS, MAKSIMUMS) "
                                      "SELECT ISN, 2, 4, 9 FROM N_KLPREC"))
            .exec();
        save.commit();
    }
    Galvenais(QStringLiteral("SKATITAJS"), QStringLiteral("00_TFFF!2_TFFF"));
    // the demonstration firm's units setting is empty: the card proposes the goods' own units and
    // stores nothing
    ASSERT_EQ(db::scalar<QString>(c(), QStringLiteral("SELECT COALESCE(MERVIENIBAS, '') FROM N_ISI2")),
              QString());
    const QMap<QString, QString> bija = visasTabulas(c());
    QWidget* preces = precuLogs(klerks, *forma);
    ASSERT_TRUE(preces);
    auto* lapas = preces->findChild<QTabWidget*>(QStringLiteral("Lappuses"));
    ASSERT_TRUE(lapas);
    testlib::Window p = klerks.on(preces);
    ASSERT_GT(p.rows(QStringLiteral("grdN_KLPREC")), 0);
    p.clickRow(0, QStringLiteral("grdN_KLPREC"));

    const QStringList izslegtas = testlib::disabledCommands(preces);
    for (const char* k :
         {"Jauna prece", "Dzēst preci", "Kopēt datus no tekošās jaunai precei", "Jauna preču grupa",
          "Dzēst preču grupu", "Preču grupai piešķirt Uzlīmju un plauktu zīmju nosaukumus"})
        EXPECT_TRUE(izslegtas.contains(QString::fromUtf8(k)))
            << k << " in " << izslegtas.join(", ").toStdString();
    QWidget* grdPreces = preces->findChild<QWidget*>(QStringLiteral("grdN_KLPREC"));
    EXPECT_TRUE(testlib::disabledPopupCommands(grdPreces).contains(
        QStringLiteral("Iezīmētajām precēm pievienot atmiņā ieliktās speciālās cenas")));

    // the prices: saving and the group's markup recalculation grey
    QWidget* tabCenas = preces->findChild<QWidget*>(QStringLiteral("tabCenas"));
    raditCilni(lapas, tabCenas);
    EXPECT_FALSE(p.button(QStringLiteral("btSaveCenas"))->isEnabled());
    EXPECT_TRUE(testlib::disabledPopupCommands(tabCenas).contains(
        QStringLiteral("Pārrēķiināt piecenojumu šai preču grupai")));
    // the special prices: the goods item's row listed, adding and deleting grey
    raditCilni(lapas, preces->findChild<QWidget*>(QStringLiteral("tabSpecCenas")));
    ASSERT_GT(p.rows(QStringLiteral("grdSpecCenas")), 0);
    p.clickRow(0, QStringLiteral("grdSpecCenas"));
    for (const char* k : {"btPievienot", "btDelSpecCenu"})
        EXPECT_FALSE(p.button(QString::fromLatin1(k))->isEnabled()) << k;
    // the minimums: shown, not editable, their copy and delete grey
    QWidget* tabMinimumi = preces->findChild<QWidget*>(QStringLiteral("tabMinimumi"));
    raditCilni(lapas, tabMinimumi);
    EXPECT_GT(p.rows(QStringLiteral("grdMinimumi")), 0);
    EXPECT_EQ(p.grid(QStringLiteral("grdMinimumi"))->editTriggers(), QAbstractItemView::NoEditTriggers);
    const QStringList minIzslegtas = testlib::disabledPopupCommands(tabMinimumi);
    for (const char* k : {"Kopēt tekošai precei no atmiņā ieliktiem Minimumiem un Maksimumiem",
                          "Dzēst precei piesaistītos Minimumus un Maksimumus"})
        EXPECT_TRUE(minIzslegtas.contains(QString::fromUtf8(k))) << k;
    EXPECT_EQ(mainitasTabulas(bija, visasTabulas(c())), QStringList());

    // every tab of the card, every command it still offers
    QStringList spiestas;
    for (int i = 0; i < lapas->count(); ++i) {
        if (!lapas->isTabVisible(i) || !lapas->isTabEnabled(i)) continue;
        QWidget* cilne = lapas->widget(i);
        SCOPED_TRACE(cilne->objectName().toStdString());
        raditCilni(lapas, cilne);
        spiestas << spiestVisuCilne(klerks, preces, cilne);
        // the window may have gone back to the list: stand on the tab again for the next
        raditCilni(lapas, cilne);
        EXPECT_EQ(mainitasTabulas(bija, visasTabulas(c())), QStringList())
            << spiestas.join(", ").toStdString();
    }
    // and the window's own menus: every item not greyed (the option ticks aside)
    {
        VisamPiekrit jaa;
        for (QMenuBar* bar : preces->findChildren<QMenuBar*>()) {
            if (bar->window() != preces) continue; // a picker it owns is a window of its own
            QList<QAction*> darbibas = bar->actions();
            while (!darbibas.isEmpty()) {
                QAction* a = darbibas.takeFirst();
                if (a->menu()) {
                    darbibas << a->menu()->actions();
                    continue;
                }
                if (a->isSeparator() || !a->isEnabled() || !a->isVisible() || a->isCheckable()) continue;
                spiestas << a->text();
                a->trigger();
                QApplication::processEvents();
                for (QWidget* w : QApplication::topLevelWidgets())
                    if (w != preces && w != forma.get() && w->isVisible() && !qobject_cast<QMenu*>(w))
                        w->hide();
            }
        }
    }
    EXPECT_FALSE(spiestas.isEmpty());
    EXPECT_EQ(mainitasTabulas(bija, visasTabulas(c())), QStringList()) << spiestas.join(", ").toStdString();
}

// Looking at the minimums stores nothing, also for a user who may edit them; a minimum typed into a
// department's empty row stores that one row.
TEST_F(KlerkaDiena, GoodsMinimumsTabStoresOnlyWhatIsTyped) {
    Galvenais();
    const int bija = db::scalar<int>(c(), "SELECT COUNT(*) FROM O_MINIMUMI");
    QWidget* preces = precuLogs(klerks, *forma);
    ASSERT_TRUE(preces);
    auto* lapas = preces->findChild<QTabWidget*>(QStringLiteral("Lappuses"));
    testlib::Window p = klerks.on(preces);
    ASSERT_GT(p.rows(QStringLiteral("grdN_KLPREC")), 0);
    p.clickRow(0, QStringLiteral("grdN_KLPREC"));
    const QString nosaukums = p.cell(0, QStringLiteral("GNOS"), QStringLiteral("grdN_KLPREC"));
    QWidget* tabMinimumi = preces->findChild<QWidget*>(QStringLiteral("tabMinimumi"));
    raditCilni(lapas, tabMinimumi);
    ASSERT_GT(p.rows(QStringLiteral("grdMinimumi")), 1);
    EXPECT_EQ(db::scalar<int>(c(), "SELECT COUNT(*) FROM O_MINIMUMI"), bija);
    // ticking a department narrows the list; still nothing stored
    p.tickItem(p.cell(0, QStringLiteral("Nodaļa/Noliktava"), QStringLiteral("grdMinimumi")), true,
               QStringLiteral("chkAtlasNodalas"));
    ASSERT_EQ(p.rows(QStringLiteral("grdMinimumi")), 1);
    EXPECT_EQ(db::scalar<int>(c(), "SELECT COUNT(*) FROM O_MINIMUMI"), bija);
    EXPECT_TRUE(testlib::disabledPopupCommands(tabMinimumi).isEmpty());

    p.typeInCell(0, QStringLiteral("Minimums"), QStringLiteral("5"), QStringLiteral("grdMinimumi"));
    p.typeInCell(0, QStringLiteral("Maksimums"), QStringLiteral("12"), QStringLiteral("grdMinimumi"));
    EXPECT_EQ(klerks.shown(), QStringList());
    EXPECT_EQ(db::scalar<int>(c(), "SELECT COUNT(*) FROM O_MINIMUMI"), bija + 1);
    const db::Params prece = {
        {"P", db::scalar<int>(c(), "SELECT ISN FROM N_KLPREC WHERE GNOS = :G", {{"G", nosaukums}})}};
    EXPECT_DOUBLE_EQ(db::scalar<double>(c(), "SELECT DAUDZUMS FROM O_MINIMUMI WHERE ISPRECE = :P", prece), 5);
    EXPECT_DOUBLE_EQ(db::scalar<double>(c(), "SELECT MAKSIMUMS FROM O_MINIMUMI WHERE ISPRECE = :P", prece),
                     12);
    // seen again: the stored row, nothing added
    lapas->setCurrentIndex(0);
    QApplication::processEvents();
    raditCilni(lapas, tabMinimumi);
    EXPECT_EQ(p.cell(0, QStringLiteral("Minimums"), QStringLiteral("grdMinimumi")), QStringLiteral("5"));
    EXPECT_EQ(db::scalar<int>(c(), "SELECT COUNT(*) FROM O_MINIMUMI"), bija + 1);
}
