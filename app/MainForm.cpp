/*
 * Assembles the main window, ties it to the session's services and carries out the menu commands
 * that need more than a table lookup. Construction runs in a fixed order: menu, tool bars, first
 * enabling pass, then jobs, mail sender, translation and start-up. A click on an ordinary item
 * passes its component name to the window table, and the function found there supplies the window
 * to show. An item is usable only when the user's rights allow it and its "zovadePieejams"
 * property is true, and sub-menus derive their state from their items. Session data, fonts and the
 * database connection all come from MainFormDati.
 */
#include "app/MainForm.h"
#include "app/AutomatiskieProcesi.h"
#include "app/DatuModulis.h"
#include "app/Logi.h"
#include "app/PrecuSaites.h"
#include "app/StartForm.h"
#include "common/aprekini/PrecuAprekini.h"
#include "common/data/Kludas.h"
#include "common/data/Valodas.h"
#include "common/epasts/SendEMail.h"
#include "common/logi/Izskats.h"
#include "common/logi/TulkotLogu.h"
#include "common/output/Dizainers.h"
#include "common/output/UzlimjuDati.h"
#include "platform/proc/Proc.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/Messages.h"
#include "sesija/Kludas.h"
#include "sesija/SesijasLogi.h"
#include "settings/LietotajaIzvelne.h"
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

TMainForm* MainForm = nullptr;

namespace {
// The one mail sender of the signed-in session, on the main connection in the user's name.
std::unique_ptr<TSendEMail>& SesijasEpasts() {
    // Empty until the main window's constructor fills it. Being static, the sender would live
    // until program exit if the window's destructor did not reset it.
    static std::unique_ptr<TSendEMail> e;
    return e;
}
} // namespace

QString GalvenasDatuBazesFails() {
    return MainFormDati && MainFormDati->ZOVADE_DB ? MainFormDati->ZOVADE_DB->params().database : QString();
}

TMainForm::TMainForm(QWidget* owner) : ui::Form(owner, QStringLiteral("MainForm")), m_akcijas(this) {
    setWindowTitle(QStringLiteral("Kalnavo ver. " ZOVADE_VERSION));
    // A fixed strip: no minimise or maximise box of its own ("Samazināt" minimises it).
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setSizeGripEnabled(false);
    resize(1319, 135);

    // The menu has to exist first: the tool buttons look up its items by name to share their
    // handlers and availability. The enabling pass below then needs both, since it walks all
    // registered actions.
    IzveidotIzvelni();
    IzveidotRikjoslas();
    m_akcijas.finalize();
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    l->setMenuBar(MainMenu1);
    l->addWidget(ToolBar1);
    l->addWidget(ToolBar2);
    AtspejotNepieejamos();

    edControl->setFixedSize(0, 0);
    AutoProcesi = std::make_unique<TAutomatiskieProcesi>(this);
    RegistretAutomatiskosDarbus(*AutoProcesi, this);
    RegistretLogusZemakajiem();
    RegistretPrecuAprekinus(MainFormDati->LietotajaDati(), MainFormDati->FirmasDati());
    RegistretPrecuSaites();
    SesijasEpasts() = std::make_unique<TSendEMail>(*MainFormDati->ZOVADE_DB, MainFormDati->LietotajaVards,
                                                   EpastaVideNoRegistra());
    IestatitServisaEpastu(SesijasEpasts().get());
    TranslateForm(this);
    FormCreate();
    // the session's transactions that have only read end once idle for a minute
    auto* dikstave = new QTimer(this);
    // A check every 30 s against a 60 s limit means a transaction that falls idle just after one
    // check ends up to about 90 s later.
    connect(dikstave, &QTimer::timeout, this, [] {
        if (MainFormDati) MainFormDati->BeigtDikstavosasTransakcijas(60000);
    });
    dikstave->start(30000);
}

TMainForm::~TMainForm() {
    // The shared pointer is withdrawn before the sender is destroyed, so no one can fetch it while
    // it dangles.
    IestatitServisaEpastu(nullptr);
    SesijasEpasts().reset();
    if (MainForm == this) MainForm = nullptr;
}

// Looks first among the registered actions, then for a menu of that name, whose own action is
// returned, and last for any child action, which is how the named separators such as "N7" are
// found. Null when nothing matches.
QAction* TMainForm::Item(const QString& name) const {
    if (QAction* a = m_akcijas.action(name)) return a;
    if (auto* m = findChild<QMenu*>(name)) return m->menuAction();
    return findChild<QAction*>(name);
}

QToolButton* TMainForm::Poga(const QString& name) const {
    return findChild<QToolButton*>(name);
}

void TMainForm::AtspejotNepieejamos() {
    // An action that never got the property reads as false and stays disabled. Sub-menus come
    // afterwards because their state depends on what this loop leaves enabled.
    for (QAction* a : m_akcijas.all())
        a->setEnabled(TiesibasAtlauj(a) && a->property("zovadePieejams").toBool());
    IespejotApaksizvelnes();
}

namespace {
// Whether the menu has an item a user can choose; a sub-menu counts by its own items and is greyed
// when it has none, since it would open onto nothing.
bool irIzveleams(QMenu* m) {
    bool kads = false;
    for (QAction* a : m->actions()) {
        if (a->isSeparator() || !a->isVisible()) continue;
        // The nested menu is settled before it is counted: if all its items are disabled it is
        // greyed itself and no longer makes its parent choosable.
        if (QMenu* apaks = a->menu())
            a->setEnabled(irIzveleams(apaks) && TMainForm::TiesibasAtlauj(a) &&
                          a->property("zovadePieejams").toBool());
        // No early return at the first enabled item, because the loop must still reach the nested
        // menus further down and set their state.
        kads = kads || a->isEnabled();
    }
    return kads;
}
} // namespace

void TMainForm::IespejotApaksizvelnes() {
    for (QAction* a : MainMenu1->actions())
        if (QMenu* m = a->menu()) a->setEnabled(irIzveleams(m) && TiesibasAtlauj(a));
}

bool TMainForm::closing() {
    // the main window's close ends the program
    QCoreApplication::quit();
    return true;
}

// Escape would reject the dialog and so end the program: only "Beigt darbu" and closing do that.
void TMainForm::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        e->ignore();
        return;
    }
    ui::Form::keyPressEvent(e);
}

void TMainForm::resizeEvent(QResizeEvent* e) {
    ui::Form::resizeEvent(e);
    IzvietotSadalitajus();
}

// The panel of the font size is as wide as the two buttons above it; the spacers before them
// take the rest of each row.
void TMainForm::IzvietotSadalitajus() {
    QWidget* min = Poga(QStringLiteral("spMimimizet"));
    QWidget* beigt = Poga(QStringLiteral("spBeigtDarbu"));
    if (!min || !beigt || !pnlFontaIzmers) return;
    // With width hints of 90 and 95 for the buttons the panel gets 185, but if its own contents
    // ask for 200 it gets 200, so the label and the list are not cut off.
    const int pogas = min->sizeHint().width() + beigt->sizeHint().width();
    pnlFontaIzmers->setFixedWidth(std::max(pogas, pnlFontaIzmers->sizeHint().width()));
}

// Returns false in three cases: the table has no row for the item, the row has no function, or the
// function gives no window. The start window is closed even then.
bool TMainForm::AtvertLogu(const QString& izvelne) {
    AizvertStartForm();
    const LogaIeraksts* e = AtrastLogu(izvelne);
    if (!e || !e->pieeja) return false;
    QWidget* w = e->pieeja(this);
    if (!w) return false;
    // show() alone leaves a minimised window minimised, so rows marked atjaunot are restored
    // first.
    if (e->atjaunot && w->isMinimized()) w->showNormal();
    w->show();
    w->raise();
    w->activateWindow();
    return true;
}

void TMainForm::KlasifikatorsClick(const QString& kods, const QString& tabula) {
    AizvertStartForm();
    // one window serves every classifier table: its rights code and table are set at every click
    const KlasifikatoraPieeja& f = KlasifikatoraLogs();
    QWidget* w = f ? f(this, kods, tabula) : nullptr;
    if (!w) return;
    if (w->isMinimized()) w->showNormal();
    w->show();
    w->raise();
}

void TMainForm::Beigtdarbu1Click() {
    QCoreApplication::quit();
}

void TMainForm::spMimimizetClick() {
    AizvertStartForm();
    showMinimized();
}

void TMainForm::Parsistmu1Click() {
    if (!StartForm) return;
    StartForm->Tulkot();
    StartForm->showNonModal();
}

void TMainForm::Saglabtoaiuplatumudzana1Click() {
    AizvertStartForm();
    const QString q = TranslateLine(QStringLiteral("TMainForm"), QStringLiteral("SaglabatoAiluDzesanaQ1"),
                                    QStringLiteral("Vai dzēst saglabātos aiļu platumus un logu izmērus ?"));
    // Any answer other than Yes keeps the saved widths and sizes.
    if (ui::msg().ask(q, QStringLiteral("KALNAVO"), ui::Yes | ui::No, ui::No, ui::Icon::Question) == ui::Yes)
        DzestGridSetup();
}

void TMainForm::Formuredaktors1Click() {
    AizvertStartForm();
    try {
        // the one sales line of key 1 at most: the designer needs the columns, not the rows
        const UzlimjuVaicajums v =
            PlauktuZimjuDati(*MainFormDati->ZOVADE_DB, MainFormDati->LietotajaDati(), 1,
                             db::Condition().add(QStringLiteral("O_PRCOUT.ISN"), db::Op::Equal, {1}));
        const auto radit = [](const QString& t) { ui::msg().show(t); };
        // A non-zero PL_ZIMES_TIPS selects the alternative label designer, zero the report
        // designer. Both get the same query and the same message callback.
        if (MainFormDati->PL_ZIMES_TIPS != 0)
            CallAlternartPlZimes(*MainFormDati->ZOVADE_DB, MainFormDati->FirmasDati(), v, 0, 0, radit);
        else
            QRDesignReport(*MainFormDati->ZOVADE_DB, v, nullptr, 1, false, 0, 0, QString(), QString(), false,
                           radit);
    } catch (const core::Error& e) {
        MyErrorHandle(*MainFormDati, QStringLiteral("TMainForm::Formuredaktors1Click"), e.message(),
                      e.detail());
    }
}

void TMainForm::Etieuplauktuzmjuformuredaktorsnodausarakstam1Click() {
    AizvertStartForm();
    try {
        // Differs from the delivery-note variant in passing 9 instead of 1 and an empty condition,
        // and in using the report designer whatever PL_ZIMES_TIPS says.
        QRDesignReport(*MainFormDati->ZOVADE_DB,
                       PlauktuZimjuDati(*MainFormDati->ZOVADE_DB, MainFormDati->LietotajaDati(), 9, {}),
                       nullptr, 1, false, 0, 0, QString(), QString(), false,
                       [](const QString& t) { ui::msg().show(t); });
    } catch (const core::Error& e) {
        MyErrorHandle(*MainFormDati,
                      QStringLiteral("TMainForm::Etieuplauktuzmjuformuredaktorsnodausarakstam1Click"),
                      e.message());
    }
}

void TMainForm::Jaunumi1Click() {
    AizvertStartForm();
    const QString fails = QDir::toNativeSeparators(
        QDir(MainFormDati->ProgrammasKatalogs).filePath(QStringLiteral("Doc/IzmainasKalnavo.docx")));
    if (QFileInfo::exists(fails))
        proc::openFile(fails);
    else
        ui::msg().show(TranslateLine(QStringLiteral("MainForm"), QStringLiteral("Jaunumi1Click1"),
                                     QStringLiteral("Nav atrodams jaunumu fails %1"), {fails}));
}

void TMainForm::Konfigurana1Click() {
    AizvertStartForm();
    TIzvelnesKonfig* k = RaditIzvelnesKonfig(this, *MainFormDati->ZOVADE_DB, MainFormDati->LietotajaVards);
    // The live menu and the column name are handed over before the window is run modally.
    k->Izvelne = MainMenu1;
    k->Kolonna = QStringLiteral("MENU_MAIN");
    if (k->isMinimized()) k->showNormal();
    k->showModal();
}

void TMainForm::cmbFontSizeChange() {
    try {
        bool ok = false;
        const int n = cmbFontSize->currentText().toInt(&ok);
        // Thrown only to reach the fallback below: choosing "9" sets and stores 9, while text that
        // is no number sets 12 and stores nothing.
        if (!ok) throw core::Error(QStringLiteral("Nepareizs fonta izmērs"));
        MainFormDati->FontaIzmers = n;
        reg::RegKey r;
        // If the key does not open, the size still applies to this session but is not saved.
        if (r.openKey(reg::root() + QStringLiteral("\\Setup"), false))
            r.writeInteger(QStringLiteral("FontSize"), n);
    } catch (const core::Error&) {
        MainFormDati->FontaIzmers = 12;
    }
    // Runs after both outcomes, so the fallback size is applied to the windows as well.
    UzstaditSesijasIzskatu(*MainFormDati);
    MainitFontuVisamFormam();
}
