/*
 * Runs the structural unit tab of the client window: a tree of units with buttons, a search field,
 * renaming in place and dragging. strukturvLapa builds the tab and connects it, and
 * IeladetStrukturvKoku fills the tree for the current client. Each tree node carries the unit's
 * key and its parent's key, and the handlers pass these to the functions that change the database.
 * Adding, deleting and moving touch the database first and the tree only after success, so a
 * failed call leaves the tree as it was. IestatitStrukturvPogas sets the buttons again when the
 * tree may have become empty or stopped being so.
 */
#include "Klasifikatori/klienti/KlientaEditForm.h"
#include "Klasifikatori/klienti/KlientiDati.h"
#include "Klasifikatori/klienti/StrukturvDati.h"
#include "Klasifikatori/klienti/StrukturvKarte.h"
#include "common/data/Kludas.h"
#include "common/data/Tiesibas.h"
#include "common/data/Valodas.h"
#include "platform/db/DbError.h"
#include "platform/db/Sql.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Tree.h"
#include "sesija/Kludas.h"
#include "sesija/Tiesibas.h"
#include <QHBoxLayout>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The object name matters: strukturvLapa and IestatitStrukturvPogas find the buttons by it.
QPushButton* stPoga(QWidget* lapa, const char* vards, const char* teksts) {
    auto* b = new QPushButton(QString::fromUtf8(teksts), lapa);
    b->setObjectName(QLatin1String(vards));
    return b;
}

// Makes a node that is not yet in the tree; the caller places it. The editable flag only makes
// renaming possible, and the tree's mayRename callback decides whether the user may do it.
QTreeWidgetItem* stMezgls(const QString& teksts, qint64 isn, qint64 vecaks) {
    auto* it = new QTreeWidgetItem(QStringList{teksts});
    it->setData(0, ui::Tree::KeyRole, isn);
    it->setData(0, ui::Tree::ParentRole, vecaks);
    it->setFlags(it->flags() | Qt::ItemIsEditable);
    return it;
}

// Shown when a rename or move finds that the unit no longer exists, for instance because another
// user has deleted it.
QString stNeatrasts() {
    return TranslateLine(QStringLiteral("n_klprec"), QStringLiteral("TreeView1Edited1"),
                         QStringLiteral("Ieraksts nav atrasts !!!"));
}

// Enter in the search field.
class StMeklesana : public QObject {
public:
    // The parent owns the filter. The search field is passed as parent, so the filter lives
    // exactly as long as the field it watches.
    StMeklesana(QObject* p, std::function<void()> f) : QObject(p), m_f(std::move(f)) {}
    // Qt reports the main key as Key_Return and the one on the number pad as Key_Enter, so both
    // are tested. Returning true consumes the key press, and the field does not handle it a second
    // time; other events pass through.
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::KeyPress) {
            const int k = static_cast<QKeyEvent*>(e)->key();
            if (k == Qt::Key_Return || k == Qt::Key_Enter) {
                m_f();
                return true;
            }
        }
        return QObject::eventFilter(o, e);
    }

private:
    std::function<void()> m_f;
};

} // namespace

// Builds the tab and connects its controls. The page must already belong to this window, because
// findChild looks for the new buttons among the window's descendants.
void Tn_klientEdit::strukturvLapa(QWidget* lapa) {
    // The cast is unchecked, so the caller has to give a page that already has a QVBoxLayout.
    auto* v = static_cast<QVBoxLayout*>(lapa->layout());
    auto* h = new QHBoxLayout;
    const std::pair<const char*, const char*> pogas[] = {{"btJaunsStrukt", "Jauns"},
                                                         {"btJaunsZemTekStrukt", "Jauns zem tekošā"},
                                                         {"btStrvDzest", "Dzēst"},
                                                         {"btStrvLabot", "Labot"},
                                                         {"btCloseStrukt", "Aizvērt"}};
    for (const auto& [n, t] : pogas)
        h->addWidget(stPoga(lapa, n, t));
    v->addLayout(h);
    auto* m = new QHBoxLayout;
    m->addWidget(new QLabel(QStringLiteral("Meklēšana"), lapa));
    auto* mekle = new QLineEdit(lapa);
    mekle->setObjectName(QStringLiteral("shFindStrukturv"));
    mekle->installEventFilter(new StMeklesana(mekle, [this] { MekletStrukturv(); }));
    m->addWidget(mekle);
    v->addLayout(m);
    TreeView1 = new ui::Tree(lapa, QStringLiteral("TreeView1"));
    v->addWidget(TreeView1);

    connect(findChild<QPushButton*>(QStringLiteral("btJaunsStrukt")), &QPushButton::clicked, this,
            [this] { btJaunsStruktClick(); });
    connect(findChild<QPushButton*>(QStringLiteral("btJaunsZemTekStrukt")), &QPushButton::clicked, this,
            [this] { btJaunsZemTekStruktClick(); });
    connect(findChild<QPushButton*>(QStringLiteral("btStrvDzest")), &QPushButton::clicked, this,
            [this] { btDzestStruktClick(); });
    connect(findChild<QPushButton*>(QStringLiteral("btStrvLabot")), &QPushButton::clicked, this,
            [this] { btEditStrukturClick(); });
    connect(findChild<QPushButton*>(QStringLiteral("btCloseStrukt")), &QPushButton::clicked, this,
            [this] { reject(); });
    // renaming and moving change the unit as "Labot" does
    TreeView1->mayRename = [this](QTreeWidgetItem*) { return IrTiesibas(Sesija, QStringLiteral("72"), 1); };
    TreeView1->mayDrag = [this] { return IrTiesibas(Sesija, QStringLiteral("72"), 1); };
    // The tree reports the new text with the node, and the unit is found by the node's key. A
    // false result means there is no such row, while other failures arrive as exceptions and go to
    // MyErrorHandle.
    TreeView1->renamed = [this](QTreeWidgetItem* it, const QString& t) {
        try {
            if (!PardevetStrukturvienibu(n_klientDati->savienojums(), Sesija.LietotajaDati(),
                                         ui::Tree::key(it), t))
                ui::msg().show(stNeatrasts());
        } catch (const std::exception& e) {
            MyErrorHandle(Sesija, QStringLiteral("Tn_klientEdit::TreeView1Edited"),
                          QString::fromUtf8(e.what()));
        }
    };
    TreeView1->dropped = [this](QTreeWidgetItem* velk, QTreeWidgetItem* merkis, ui::Tree::DropZone z) {
        // A drop outside the tree's nodes changes nothing. Of the remaining zones only Indent is
        // told apart: it puts the unit beside the target, the others put it under the target.
        if (z == ui::Tree::DropZone::None || !merkis) return;
        nomestStrukturv(velk, merkis, z == ui::Tree::DropZone::Indent);
    };
}

// Rebuilds the tree from the database. Clearing it deletes all nodes, so no node pointer taken
// before this call may be used after it.
void Tn_klientEdit::IeladetStrukturvKoku() {
    TreeView1->clear();
    db::DataSet& ds = n_klientDati->EditN_KLIENT;
    // a client not yet stored has no units
    const qint64 klients =
        ds.active() && ds.state() != db::DataSet::State::Insert ? ds.field(u"ISN").asInt64() : 0;
    if (klients > 0) {
        // One pass is enough because StrukturvKoks lists a parent before its children. With unit 5
        // at the top and unit 8 under it, 5 is already in the map when 8 looks for its parent. A
        // unit whose parent is 0, itself or not in the map goes to the top level.
        QHash<qint64, QTreeWidgetItem*> mezgli;
        for (const StrukturvMezgls& m : StrukturvKoks(n_klientDati->savienojums(), klients)) {
            QTreeWidgetItem* it = stMezgls(m.gnos, m.isn, m.isparent);
            QTreeWidgetItem* vecaks = m.isparent != m.isn ? mezgli.value(m.isparent) : nullptr;
            if (vecaks)
                vecaks->addChild(it);
            else
                TreeView1->addTopLevelItem(it);
            mezgli.insert(m.isn, it);
        }
    }
    // Has to come after the filling, since the buttons depend on whether the tree has nodes.
    IestatitStrukturvPogas();
    if (TreeView1->topLevelItemCount() > 0) TreeView1->setCurrentItem(TreeView1->topLevelItem(0));
}

// Nothing can be added until the client is stored, as a unit needs the client's key. Editing,
// deleting and adding below another unit also need at least one unit in the tree. Right "72" is
// asked with 2 for both kinds of adding, 1 for editing and 3 for deleting.
void Tn_klientEdit::IestatitStrukturvPogas() {
    db::DataSet& ds = n_klientDati->EditN_KLIENT;
    const bool saglabats = ds.active() && ds.state() != db::DataSet::State::Insert;
    const bool tukss = TreeView1->topLevelItemCount() == 0;
    auto iesl = [this](const char* b, bool j) { findChild<QPushButton*>(QLatin1String(b))->setEnabled(j); };
    iesl("btJaunsStrukt", saglabats && IrTiesibas(Sesija, QStringLiteral("72"), 2));
    iesl("btStrvLabot", saglabats && !tukss && IrTiesibas(Sesija, QStringLiteral("72"), 1));
    iesl("btJaunsZemTekStrukt", saglabats && !tukss && IrTiesibas(Sesija, QStringLiteral("72"), 2));
    iesl("btStrvDzest", saglabats && !tukss && IrTiesibas(Sesija, QStringLiteral("72"), 3));
}

// Opens the card for a node and then brings the tree in line with the result. The node may be gone
// when this returns, because a change of client reloads the tree, so callers must not use it
// afterwards.
void Tn_klientEdit::atvertStrukturv(QTreeWidgetItem* mezgls) {
    // One card is kept in m_strvKarte and reused, so the key and the node are set before each
    // Atvert, which reads the key.
    TN_kl_strvEdit* k = ui::getOrCreate(m_strvKarte, this, Sesija);
    k->StrukturvISN = ui::Tree::key(mezgls);
    k->Mezgls = mezgls;
    try {
        k->Atvert();
    } catch (const std::exception& e) {
        MyErrorHandle(Sesija, QStringLiteral("Tn_klientEdit::btEditStrukturClick"),
                      QString::fromUtf8(e.what()));
        return;
    }
    k->showModal(this);
    // The card outlives this call while the node may be deleted later, so the pointer is not left
    // in it.
    k->Mezgls = nullptr;
    // The unit now belongs to another client and has to leave this tree. The return is essential:
    // the reload has deleted the node that the lines below would use.
    if (k->KlientsMainits) {
        IeladetStrukturvKoku();
        return;
    }
    // the stored name, whatever the card did
    const QString n = db::scalar<QString>(n_klientDati->savienojums(),
                                          QStringLiteral("SELECT GNOS FROM N_KL_STRV WHERE ISN=:I"),
                                          {{"I", ui::Tree::key(mezgls)}});
    // An empty result, as when the row is gone, leaves the node's text alone.
    if (!n.isEmpty()) mezgls->setText(0, n);
}

// The unit is stored before its card opens, so closing the card without saving still leaves it in
// place under the default name.
void Tn_klientEdit::btJaunsStruktClick() {
    const qint64 klients = n_klientDati->EditN_KLIENT.field(u"ISN").asInt64();
    if (klients <= 0) return;
    int isn = 0;
    try {
        isn = JaunaStrukturvieniba(n_klientDati->savienojums(), Sesija.LietotajaDati(), klients, 0,
                                   QStringLiteral("Jauna struktūrvienība"));
    } catch (const std::exception& e) {
        MyErrorHandle(Sesija, QStringLiteral("Tn_klientEdit::btJaunsStruktClick"),
                      QString::fromUtf8(e.what()));
        return;
    }
    QTreeWidgetItem* it = stMezgls(QStringLiteral("Jauna struktūrvienība"), isn, 0);
    TreeView1->addTopLevelItem(it);
    TreeView1->setCurrentItem(it);
    // Needed for the first unit of a client: the tree was empty until now, so the edit, delete and
    // add-below buttons were disabled.
    IestatitStrukturvPogas();
    atvertStrukturv(it);
}

// Works as btJaunsStruktClick does, but under the selected unit. The buttons need no update,
// because the tree already had that unit in it.
void Tn_klientEdit::btJaunsZemTekStruktClick() {
    QTreeWidgetItem* tek = TreeView1->currentItem();
    const qint64 klients = n_klientDati->EditN_KLIENT.field(u"ISN").asInt64();
    if (!tek || klients <= 0) return;
    const qint64 vecaks = ui::Tree::key(tek);
    const QString nos = QStringLiteral("Jauna struktūrvienība (Zem esošās)");
    int isn = 0;
    try {
        // stored under the current unit whatever its key, as the tree shows it
        isn = JaunaStrukturvieniba(n_klientDati->savienojums(), Sesija.LietotajaDati(), klients, vecaks, nos);
    } catch (const std::exception& e) {
        MyErrorHandle(Sesija, QStringLiteral("Tn_klientEdit::btJaunsZemTekStruktClick"),
                      QString::fromUtf8(e.what()));
        return;
    }
    QTreeWidgetItem* it = stMezgls(nos, isn, vecaks);
    tek->addChild(it);
    TreeView1->setCurrentItem(it);
    atvertStrukturv(it);
}

void Tn_klientEdit::btEditStrukturClick() {
    if (QTreeWidgetItem* it = TreeView1->currentItem()) atvertStrukturv(it);
}

// Deletes only a unit without children in the tree; the user must delete or move the lower units
// first. Any answer but Yes keeps the unit.
void Tn_klientEdit::btDzestStruktClick() {
    QTreeWidgetItem* it = TreeView1->currentItem();
    if (!it) return;
    if (it->childCount() > 0) {
        ui::msg().show(TranslateLine(QStringLiteral("n_klientEdit"), QStringLiteral("btDzestClick1"),
                                     QStringLiteral("Dzēst nedrīkst, dotajai struktūrvienībai ir pakārtotās "
                                                    "struktūrvienības !!!")));
        return;
    }
    if (ui::msg().ask(TranslateLine(QStringLiteral("Parcenosana"), QStringLiteral("BtDeleteClick4"),
                                    QStringLiteral("Vai tiešām vēlaties dzēst šo ierakstu ?")) +
                          QLatin1Char(' ') + it->text(0).trimmed(),
                      TranslateLine(QStringLiteral("AgentiSar"), QStringLiteral("btDeleteClickQ1"),
                                    QStringLiteral("DZĒŠANAS PAZIŅOJUMS")),
                      ui::Yes | ui::No, ui::No, ui::Icon::Question) != ui::Yes)
        return;
    // If the database refuses, SaistitoDatuZina turns the error text into the message shown, and
    // the return keeps the node in the tree.
    try {
        DzestStrukturvienibu(n_klientDati->savienojums(), Sesija.LietotajaDati(), ui::Tree::key(it));
    } catch (const db::Error& e) {
        ui::msg().show(SaistitoDatuZina(QString::fromUtf8(e.what())));
        return;
    }
    // Deleting a QTreeWidgetItem also takes it out of its tree, so no separate removal is needed.
    // The buttons are set afterwards because this may have been the last unit.
    delete it;
    IestatitStrukturvPogas();
}

// Runs on Enter in the search field. The search goes to the database, so it also matches the
// address and trade, which the tree does not show. A unit found there but not in the loaded tree,
// such as one added since by someone else, gives the same message as no match.
void Tn_klientEdit::MekletStrukturv() {
    const QString t = findChild<QLineEdit*>(QStringLiteral("shFindStrukturv"))->text();
    if (t.isEmpty()) return;
    const qint64 isn = MekletStrukturvienibu(n_klientDati->savienojums(),
                                             n_klientDati->EditN_KLIENT.field(u"ISN").asInt64(), t);
    QTreeWidgetItem* it = isn ? TreeView1->findKey(isn) : nullptr;
    if (!it) {
        ui::msg().show(TranslateLine(QStringLiteral("ParcenosanaMeklet"), QStringLiteral("btMekletClick1"),
                                     QStringLiteral("Nav atrasts !!!")));
        return;
    }
    // The selection makes the found unit the one that the edit and delete buttons work on.
    TreeView1->setCurrentItem(it);
    TreeView1->setFocus();
}

// Moves a dragged unit under the target, or beside it when uzAtkapi is true. It checks the right
// and the position, asks the user, stores the new parent and only then moves the node.
void Tn_klientEdit::nomestStrukturv(QTreeWidgetItem* velk, QTreeWidgetItem* merkis, bool uzAtkapi) {
    if (!velk || !merkis || !IrTiesibas(Sesija, QStringLiteral("72"), 1)) return;
    // Climbs from the target to the top, looking for the dragged unit. If B lies under A, dropping
    // A on B goes from B to A and is refused, as is dropping A on itself. Without this the units
    // would form a ring with no way up to the top level.
    for (QTreeWidgetItem* p = merkis; p; p = p->parent())
        if (p == velk) {
            ui::msg().show(TranslateLine(QStringLiteral("AgentiSar"), QStringLiteral("TreeView1EndDrag2"),
                                         QStringLiteral("Pašu zem sevis pārvietot nedrīkst !!!")));
            return;
        }
    db::Connection& c = n_klientDati->savienojums();
    const qint64 isn = ui::Tree::key(velk);
    const QString nos =
        db::scalar<QString>(c, QStringLiteral("SELECT GNOS FROM N_KL_STRV WHERE ISN=:I"), {{"I", isn}});
    // A count is needed because an empty name could come from a missing row as well as from a unit
    // stored without a name.
    if (db::scalar<qint64>(c, QStringLiteral("SELECT COUNT(*) FROM N_KL_STRV WHERE ISN=:I"), {{"I", isn}},
                           0) == 0) {
        ui::msg().show(stNeatrasts());
        return;
    }
    if (ui::msg().ask(TranslateLine(QStringLiteral("Tn_klientEdit"), QStringLiteral("TreeView1EditedQ3"),
                                    QStringLiteral("Vai tiešām vēlaties pārvietot %1 zem %2 ?"),
                                    {nos, merkis->text(0).trimmed()}),
                      QString(), ui::Yes | ui::No, ui::No) != ui::Yes)
        return;
    // on an indentation the unit goes beside the target, so it takes the target's parent
    QTreeWidgetItem* jaunsVecaks = uzAtkapi ? merkis->parent() : merkis;
    // If target 8 lies under 5, a drop on 8 stores parent 8 and an indented drop stores 5. Beside
    // a target at the top level there is no parent node, so 0 is stored.
    const qint64 vecaks = jaunsVecaks ? ui::Tree::key(jaunsVecaks) : 0;
    try {
        if (!ParvietotStrukturvienibu(c, Sesija.LietotajaDati(), isn, vecaks)) {
            ui::msg().show(stNeatrasts());
            return;
        }
    } catch (const std::exception& e) {
        MyErrorHandle(Sesija, QStringLiteral("Tn_klientEdit::TreeView1EndDrag"), QString::fromUtf8(e.what()));
        return;
    }
    // Keeps the node's own record of its parent equal to what was just stored; moving the node
    // below does not go through stMezgls, which set it first.
    velk->setData(0, ui::Tree::ParentRole, vecaks);
    if (uzAtkapi) {
        // The node is taken out first and the target's index looked up afterwards, because the
        // removal may shift it. With the dragged unit at 0 and the target at 2 under one parent,
        // the target moves to 1, and inserting at 1 puts the unit just before it. Only the parent
        // is stored, not this position, so the next load sorts the level by name again.
        QTreeWidgetItem* no = velk->parent();
        (no ? no->takeChild(no->indexOfChild(velk))
            : TreeView1->takeTopLevelItem(TreeView1->indexOfTopLevelItem(velk)));
        if (jaunsVecaks)
            jaunsVecaks->insertChild(jaunsVecaks->indexOfChild(merkis), velk);
        else
            TreeView1->insertTopLevelItem(TreeView1->indexOfTopLevelItem(merkis), velk);
        TreeView1->setCurrentItem(velk);
    } else {
        TreeView1->moveNode(velk, merkis);
    }
}
