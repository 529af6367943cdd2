/*
 * Builds a window's "Manas izvēlnes" submenu from a stored list of item names and lets the user
 * edit that list in a two-tree dialog. Both paths start from `Izvelne` and `Kolonna`, which must
 * be set before any read, because the settings column chosen there decides whose choice is loaded.
 * Names are what is stored, while the trees hold captions only, so saving walks the menu again to
 * turn each caption back into a name. After a save the old copies are removed and new ones built,
 * in that order, since the builder only appends.
 */
#include "settings/LietotajaIzvelne.h"
#include "common/data/Kludas.h"
#include "common/logi/Izskats.h"
#include "common/logi/TulkotLogu.h"
#include "dialogs/SavienojumaPieeja.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include <QAction>
#include <QDropEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QSet>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

// The one shared window; null until `RaditIzvelnesKonfig` is first called.
TIzvelnesKonfig* IzvelnesKonfig = nullptr;

namespace {

// Written without an accelerator, so lookups and comparisons strip "&" from the menu's own caption
// first.
const QString kManasIzvelnes = QStringLiteral("Manas izvēlnes");

// Takes out every "&", wherever it stands: "&Fails" and "Fai&ls" both become "Fails".
QString bezAkseleratora(QString s) {
    return s.remove(QLatin1Char('&'));
}

// Decides which items may be offered or copied. The user's own submenu is left out so that copies
// are never made from copies; callers skip a refused item before descending, so everything below a
// hidden or disabled submenu is left out too.
bool piedalas(const QAction* a) {
    return a->isEnabled() && a->isVisible() && bezAkseleratora(IzvelnesTeksts(a)) != kManasIzvelnes;
}

// The settings columns that hold a user menu; the column name goes into SQL text.
QString parbauditaKolonna(const QString& kolonna) {
    // A column name cannot be bound as a parameter, so it is checked against this fixed list
    // before being put into the SQL. A window with a new column of its own must be added here as
    // well.
    static const QSet<QString> atlautas = {"MENU_MAIN", "MENU_O_PAVADZ", "MENU_O_PAVOUT", "MENU_O_PARPAV",
                                           "MENU_O_PASPAV"};
    return db::checkedIdentifier(kolonna, atlautas);
}

} // namespace

// All separators share the caption "-", so by caption alone they cannot be told apart.
QString IzvelnesTeksts(const QAction* a) {
    if (a->isSeparator()) return QStringLiteral("-");
    return a->text();
}

// The menu's name wins for a submenu; its title action's own name is only the fallback when the
// menu has none.
QString IzvelnesNosaukums(const QAction* a) {
    if (a->menu() && !a->menu()->objectName().isEmpty()) return a->menu()->objectName();
    return a->objectName();
}

QList<QAction*> IzvelnesBerni(const QAction* a) {
    return a->menu() ? a->menu()->actions() : QList<QAction*>();
}

// The user name is set at every call, not just at creation, because the same window serves later
// openers too.
TIzvelnesKonfig* RaditIzvelnesKonfig(QWidget* owner, db::Connection& c, const QString& lietotajs) {
    TIzvelnesKonfig* k = ArSavienojumu(IzvelnesKonfig, owner, c);
    k->LietotajaVards = lietotajs;
    return k;
}

TIzvelnesKonfig::TIzvelnesKonfig(QWidget* owner, db::Connection& c)
    : ui::Form(owner, QStringLiteral("IzvelnesKonfig")), Savienojums(&c) {
    setWindowTitle(QStringLiteral("Izvēlnes konfigurēšana"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    // The trees have fixed sizes as well, so a change here has to be matched in their
    // `setFixedSize` calls.
    setFixedSize(777, 478);

    TreeViewNo = new QTreeWidget(this);
    TreeViewNo->setObjectName(QStringLiteral("TreeViewNo"));
    TreeViewNo->setHeaderHidden(true);
    TreeViewNo->setFixedSize(360, 421);
    TreeViewNo->setDragEnabled(true);
    TreeViewNo->setDragDropMode(QAbstractItemView::DragOnly);
    TreeViewNo->setSelectionBehavior(QAbstractItemView::SelectRows);
    TreeViewUz = new QTreeWidget(this);
    TreeViewUz->setObjectName(QStringLiteral("TreeViewUz"));
    TreeViewUz->setHeaderHidden(true);
    // The chosen items form a flat list without children, so no room is kept for expanders.
    TreeViewUz->setRootIsDecorated(false);
    TreeViewUz->setFixedSize(361, 421);
    TreeViewUz->setAcceptDrops(true);
    TreeViewUz->viewport()->setAcceptDrops(true);
    TreeViewUz->setDragDropMode(QAbstractItemView::DropOnly);
    // An item view receives its mouse and drag events on the viewport, so the filters go there and
    // not on the trees. Both trees must exist by now, as `eventFilter` dereferences both.
    TreeViewNo->viewport()->installEventFilter(this);
    TreeViewUz->viewport()->installEventFilter(this);

    btIzveleties = new QPushButton(this);
    btIzveleties->setObjectName(QStringLiteral("btIzveleties"));
    btIzveleties->setIcon(style()->standardIcon(QStyle::SP_ArrowRight));
    btAtceltIzveli = new QPushButton(this);
    btAtceltIzveli->setObjectName(QStringLiteral("btAtceltIzveli"));
    btAtceltIzveli->setIcon(style()->standardIcon(QStyle::SP_ArrowLeft));
    btSave = new QPushButton(QStringLiteral("Saglabāt"), this);
    btSave->setObjectName(QStringLiteral("btSave"));
    btSave->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
    btClose = new QPushButton(QStringLiteral("Aizvērt"), this);
    btClose->setObjectName(QStringLiteral("btClose"));
    btClose->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));

    auto* vidus = new QVBoxLayout;
    vidus->addStretch(1);
    vidus->addWidget(btIzveleties);
    vidus->addSpacing(20);
    vidus->addWidget(btAtceltIzveli);
    vidus->addStretch(1);
    auto* koki = new QHBoxLayout;
    koki->addWidget(TreeViewNo);
    koki->addLayout(vidus);
    koki->addWidget(TreeViewUz);
    auto* pogas = new QHBoxLayout;
    pogas->addStretch(1);
    pogas->addWidget(btSave);
    pogas->addWidget(btClose);
    auto* l = new QVBoxLayout(this);
    l->addLayout(koki);
    l->addLayout(pogas);

    connect(btIzveleties, &QPushButton::clicked, this, [this] { btIzveletiesClick(); });
    connect(btAtceltIzveli, &QPushButton::clicked, this, [this] { btAtceltIzveliClick(); });
    connect(btSave, &QPushButton::clicked, this, [this] { btSaveClick(); });
    connect(btClose, &QPushButton::clicked, this, [this] { btCloseClick(); });

    // Runs last, when every button and caption it is to work on already exists.
    TranslateForm(this);
    UzstaditFontu(this);
}

// With no menu set the list is empty, and the walks over it simply do nothing.
QList<QAction*> TIzvelnesKonfig::virsItems() const {
    return Izvelne ? Izvelne->actions() : QList<QAction*>();
}

// Reads the first row of N_ISI2; no row gives an empty text, the same as no choice.
QString TIzvelnesKonfig::NolasitIzveli() const {
    const QString kolonna = parbauditaKolonna(Kolonna);
    db::Query q(*Savienojums, QStringLiteral("SELECT %1 FROM N_ISI2").arg(kolonna));
    q.open();
    return q.eof() ? QString() : q.field(kolonna).asString();
}

// The trees are filled before the base class handles the event, so the window appears with current
// content.
void TIzvelnesKonfig::showEvent(QShowEvent* e) {
    FormShow();
    ui::Form::showEvent(e);
}

void TIzvelnesKonfig::FormShow() {
    QString teksts;
    try {
        teksts = NolasitIzveli();
    } catch (const core::Error& e) {
        // The failure is logged and the window still opens: the left tree shows the menu, the
        // right one stays empty.
        MyErrorHandle(*Savienojums, LietotajaVards, QStringLiteral("TIzvelnesKonfig::FormShow"), e.message(),
                      e.detail());
    }
    TreeViewNo->clear();
    TreeViewUz->clear();
    MenuIelade(virsItems(), nullptr, teksts);
    TreeViewNo->expandAll();
}

// Fills both trees in one walk: each item goes to the left tree under its parent, and to the right
// one if its name is stored. The right list therefore follows the menu's order, not the order in
// the stored text.
void TIzvelnesKonfig::MenuIelade(const QList<QAction*>& items, QTreeWidgetItem* parent,
                                 const QString& teksts) {
    for (QAction* a : items) {
        if (!piedalas(a)) continue;
        const QString caption = IzvelnesTeksts(a);
        auto* node = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(TreeViewNo);
        node->setText(0, caption);
        const QString name = IzvelnesNosaukums(a);
        // The enclosing bars make the match whole: in "|mnAB||mnC|" the name "mnA" is not found,
        // though its letters are there.
        if (!name.isEmpty() && teksts.contains(QLatin1Char('|') + name + QLatin1Char('|')))
            new QTreeWidgetItem(TreeViewUz, QStringList{caption});
        const QList<QAction*> berni = IzvelnesBerni(a);
        if (!berni.isEmpty()) MenuIelade(berni, node, teksts);
    }
}

// Depth-first search for an exact caption, accelerator included, which fits because the tree nodes
// were filled with that same text. The first match decides; an empty result from a submenu lets
// the search go on to the next item.
QString TIzvelnesKonfig::MenuNameNoTeksta(const QList<QAction*>& items, const QString& caption) {
    for (QAction* a : items) {
        if (IzvelnesTeksts(a) == caption) return IzvelnesNosaukums(a);
        const QList<QAction*> berni = IzvelnesBerni(a);
        if (!berni.isEmpty()) {
            const QString n = MenuNameNoTeksta(berni, caption);
            if (!n.isEmpty()) return n;
        }
    }
    return {};
}

// Unlike `MenuNameNoTeksta`, accepts the caption with or without accelerators, so "&Manas
// izvēlnes" is found by its plain text.
QAction* TIzvelnesKonfig::MenuItemNoTeksta(const QList<QAction*>& items, const QString& caption) {
    for (QAction* a : items) {
        const QString t = IzvelnesTeksts(a);
        if (t == caption || bezAkseleratora(t) == caption) return a;
        const QList<QAction*> berni = IzvelnesBerni(a);
        if (!berni.isEmpty())
            if (QAction* r = MenuItemNoTeksta(berni, caption)) return r;
    }
    return nullptr;
}

// The same `target` is passed down at every level, so items chosen from deep submenus land side by
// side in one flat menu, in menu order.
void TIzvelnesKonfig::MenuSaraksts(const QList<QAction*>& items, QAction* target, const QString& teksts) {
    for (QAction* a : items) {
        if (!piedalas(a)) continue;
        const QString name = IzvelnesNosaukums(a);
        if (!name.isEmpty() && teksts.contains(QLatin1Char('|') + name + QLatin1Char('|')))
            PievienotMenu(a, target);
        const QList<QAction*> berni = IzvelnesBerni(a);
        if (!berni.isEmpty()) MenuSaraksts(berni, target, teksts);
    }
}

// The copy belongs to the target menu, which is how `DzestMenu` later recognises what it may
// delete.
void TIzvelnesKonfig::PievienotMenu(QAction* source, QAction* target) {
    QMenu* m = target ? target->menu() : nullptr;
    if (!m || !source) return;
    auto* copy = new QAction(IzvelnesTeksts(source), m);
    if (source->isSeparator()) copy->setSeparator(true);
    // A submenu's title item does nothing when triggered, so neither does its copy.
    if (!source->menu()) {
        // The source may be destroyed before its copy; the guarded pointer then turns the click
        // into nothing. Triggering the source, not repeating its work, keeps one handler for both.
        QPointer<QAction> src(source);
        QObject::connect(copy, &QAction::triggered, copy, [src] {
            if (src) src->trigger();
        });
    }
    m->addAction(copy);
}

// Empties the user's submenu down to its first two entries, which are not copies and must stay
// first for this to hold.
void TIzvelnesKonfig::DzestMenu() {
    QAction* manas = MenuItemNoTeksta(virsItems(), kManasIzvelnes);
    if (!manas || !manas->menu()) return;
    QMenu* m = manas->menu();
    // Each removal moves the rest up, so the index stays at 2: with five entries it runs three
    // times and leaves entries 0 and 1.
    while (m->actions().size() > 2) {
        QAction* a = m->actions().at(2);
        m->removeAction(a);
        // An action owned by something else is only taken out of the menu; its owner still holds
        // it.
        if (a->parent() == m) delete a;
    }
}

// Appends without clearing, so on a menu that already has copies `DzestMenu` must be called first
// or they would appear twice.
void TIzvelnesKonfig::IeladetManasIzvelnes() {
    QString teksts;
    try {
        teksts = NolasitIzveli();
    } catch (const core::Error&) {
        return; // building the copies never reports
    }
    QAction* manas = MenuItemNoTeksta(virsItems(), kManasIzvelnes);
    if (!manas) return;
    MenuSaraksts(virsItems(), manas, teksts);
}

// Captions are the identity here: a second node with the same caption is ignored. A null node, as
// from a drop without a pressed item, adds nothing.
void TIzvelnesKonfig::Izveleties(QTreeWidgetItem* node) {
    if (!node) return;
    const QString t = node->text(0);
    for (int i = 0; i < TreeViewUz->topLevelItemCount(); ++i)
        if (TreeViewUz->topLevelItem(i)->text(0) == t) return;
    new QTreeWidgetItem(TreeViewUz, QStringList{t});
}

void TIzvelnesKonfig::btIzveletiesClick() {
    Izveleties(TreeViewNo->currentItem());
}

// Deleting an item also detaches it from its tree, and with no current item the delete of null
// does nothing.
void TIzvelnesKonfig::btAtceltIzveliClick() {
    delete TreeViewUz->currentItem();
}

// Joins the names as "|mnA||mnB|", the form that the readers search. On failure it returns before
// the menu is touched, so the window stays open with the list as edited.
bool TIzvelnesKonfig::btSaveClick() {
    QString jauns;
    for (int i = 0; i < TreeViewUz->topLevelItemCount(); ++i)
        jauns += QLatin1Char('|') + MenuNameNoTeksta(virsItems(), TreeViewUz->topLevelItem(i)->text(0)) +
                 QLatin1Char('|');
    try {
        const QString kolonna = parbauditaKolonna(Kolonna);
        // the same choice again writes nothing (a column never set reads as no choice)
        if (jauns != NolasitIzveli()) {
            db::SaveScope save(*Savienojums);
            db::Query q(*Savienojums, QStringLiteral("UPDATE N_ISI2 SET %1 = :MENU").arg(kolonna));
            q.setParam(u"MENU", jauns);
            q.exec();
            // Committed at once: a later rollback of someone else's work must not take the choice with it.
            save.commit();
        }
    } catch (const core::Error& e) {
        MyErrorHandle(*Savienojums, LietotajaVards, QStringLiteral("TIzvelnesKonfig::btSaveClick"),
                      e.message(), e.detail());
        return false;
    }
    // Rebuilt from the stored text just written, so the open window's menu matches it without a
    // restart.
    DzestMenu();
    IeladetManasIzvelnes();
    accept();
    return true;
}

void TIzvelnesKonfig::btCloseClick() {
    reject();
}

bool TIzvelnesKonfig::eventFilter(QObject* o, QEvent* e) {
    if (o == TreeViewNo->viewport() && e->type() == QEvent::MouseButtonPress) {
        // Kept in viewport coordinates, which is what `itemAt` expects when the drop comes.
        PelesPunkts = static_cast<QMouseEvent*>(e)->position().toPoint();
    } else if (o == TreeViewUz->viewport()) {
        // any drag is welcome; what a drop adds is the left node under the last mouse press
        if (e->type() == QEvent::DragEnter || e->type() == QEvent::DragMove) {
            // Drag-enter and drag-move events both derive from `QDropEvent`, so one cast serves
            // them.
            auto* d = static_cast<QDropEvent*>(e);
            d->setDropAction(Qt::CopyAction);
            d->accept();
            // Returning true keeps the tree's own drag handling, which would judge the drag by its
            // data, from running.
            return true;
        }
        if (e->type() == QEvent::Drop) {
            auto* d = static_cast<QDropEvent*>(e);
            Izveleties(TreeViewNo->itemAt(PelesPunkts));
            d->setDropAction(Qt::CopyAction);
            d->accept();
            return true;
        }
    }
    return ui::Form::eventFilter(o, e);
}
