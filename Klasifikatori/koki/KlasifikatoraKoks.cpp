/*
 * Shows a classifier table as a tree and runs its commands: insert, edit, delete, rename in place,
 * move, search and pick. A node carries its row's key in Qt::UserRole; inserted and moved nodes
 * also record the parent's key in Qt::UserRole + 1, 0 being the top level. Insert, delete and move
 * write to the database first and change the tree only after that succeeded. activated() works out
 * the rights the commands depend on, so it has to run before them. TKokaSkats leaves the nodes
 * where they are during a drag and reports its end, and a finished rename, through callbacks.
 */
#include "Klasifikatori/koki/KlasifikatoraKoks.h"
#include "Klasifikatori/koki/FindN_KLIENTForm.h"
#include "common/data/Accessors.h"
#include "common/data/Atlase.h"
#include "common/data/MainFormDati.h"
#include "common/data/Tiesibas.h"
#include "common/data/Valodas.h"
#include "common/logi/AtlasesSaraksti.h"
#include "platform/db/DbError.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/Messages.h"
#include <QAction>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

TKokaSkats::TKokaSkats(QWidget* parent) : QTreeWidget(parent) {
    setObjectName(QStringLiteral("TreeView1"));
    setHeaderHidden(true);
    setDragEnabled(true);
    setAcceptDrops(true);
    setDragDropMode(QAbstractItemView::DragDrop);
    // Renaming stays off until activated() has worked out the rights and sets the triggers.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
}

void TKokaSkats::startDrag(Qt::DropActions actions) {
    QTreeWidgetItem* vilktais = currentItem();
    // The base call below returns only when the drag is over, and dropEvent sets m_merkis in the
    // meantime. Without this reset, a cancelled drag would report the target of the previous one.
    m_merkis = nullptr;
    QTreeWidget::startDrag(actions);
    if (VilksanasBeigas) VilksanasBeigas(vilktais, m_merkis);
}

void TKokaSkats::dragEnterEvent(QDragEnterEvent* e) {
    // The base class is not asked, here or in dragMoveEvent, so its own per-item rules do not
    // refuse a position; dropEvent decides what was hit.
    e->acceptProposedAction();
}

void TKokaSkats::dragMoveEvent(QDragMoveEvent* e) {
    e->acceptProposedAction();
}

void TKokaSkats::dropEvent(QDropEvent* e) {
    // A drag from another widget gets no target. The copy action set below matters as well: after
    // a move action QAbstractItemView removes the dragged rows itself, and TreeView1EndDrag would
    // be handed a node that is gone.
    m_merkis = e->source() == this ? KokaVilksanasMerkis(this, e->position().toPoint()) : nullptr;
    // the window moves the node itself, after its checks
    e->setDropAction(Qt::CopyAction);
    e->accept();
}

void TKokaSkats::commitData(QWidget* editor) {
    // The old text has to be taken before the base call writes the editor's text into the node.
    // Comparing the two keeps an editor closed without a change from causing a database write.
    QTreeWidgetItem* m = currentItem();
    const QString vecais = m ? m->text(0) : QString();
    QTreeWidget::commitData(editor);
    if (m && m->text(0) != vecais && Parsaukts) Parsaukts(m, m->text(0));
}

// Finds the node whose label lies under the point, or null when the drop missed. With a label
// starting at 40, a text 100 wide and an indentation of 20, x from 40 to 148 hits, 149 and beyond
// misses, and 20 to 39 misses as the expand button.
QTreeWidgetItem* KokaVilksanasMerkis(const QTreeWidget* koks, const QPoint& p) {
    QTreeWidgetItem* mezgls = koks->itemAt(p);
    if (!mezgls) return nullptr;
    const QRect r = koks->visualItemRect(mezgls);
    const int teksts = koks->fontMetrics().horizontalAdvance(mezgls->text(0)) + 8;
    if (p.x() > r.left() + teksts) return nullptr;
    // the expand button sits in the last indentation step before the label
    if (p.x() < r.left() && p.x() >= r.left() - koks->indentation()) return nullptr;
    return mezgls;
}

TKlasifikatoraKoks::TKlasifikatoraKoks(QWidget* owner, TMainFormDati& dati, const QString& formName,
                                       const KokaVeids& veids)
    : ui::Form(owner, formName), Sesija(dati), m_veids(veids) {
    m_izkartojums = new QVBoxLayout(this);
    m_rikjosla = new QHBoxLayout;
    m_izkartojums->addLayout(m_rikjosla);
    const auto poga = [&](const char* nosaukums, const QString& teksts, void (TKlasifikatoraKoks::*f)()) {
        auto* b = new QPushButton(teksts, this);
        b->setObjectName(QLatin1String(nosaukums));
        m_rikjosla->addWidget(b);
        // The member pointer is kept by value in the connection, since poga's own parameters are
        // gone by the time the button is clicked.
        connect(b, &QPushButton::clicked, this, [this, f] { (this->*f)(); });
        return b;
    };
    btNew = poga("btNew", QStringLiteral("Jauns"), &TKlasifikatoraKoks::btNewClick);
    btJaunsZemTekosa = poga("btJaunsZemTekosa", QStringLiteral("Jauns zem tekošā"),
                            &TKlasifikatoraKoks::btJaunsZemTekosaClick);
    btEdit = poga("btEdit", QStringLiteral("Labot"), &TKlasifikatoraKoks::btEditClick);
    btDzest = poga("btDzest", QStringLiteral("Dzēst"), &TKlasifikatoraKoks::btDzestClick);
    m_rikjosla->addStretch();
    btClose = new QPushButton(QStringLiteral("Aizvērt"), this);
    btClose->setObjectName(QStringLiteral("btClose"));
    connect(btClose, &QPushButton::clicked, this, [this] { close(); });
    TreeView1 = new TKokaSkats(this);
    TreeView1->VilksanasBeigas = [this](QTreeWidgetItem* v, QTreeWidgetItem* m) { TreeView1EndDrag(v, m); };
    TreeView1->Parsaukts = [this](QTreeWidgetItem* m, const QString& t) { TreeView1Edited(m, t); };
    TreeView1->installEventFilter(this);
    connect(TreeView1, &QTreeWidget::itemDoubleClicked, this, [this] { Izveleties(); });
    m_izkartojums->addWidget(TreeView1);
    // Added last, behind the stretch, which puts it at the far end; pievienotMeklesanu relies on
    // these two being the last items of the bar.
    m_rikjosla->addWidget(btClose);
}

qint64 TKlasifikatoraKoks::TekosaISN() const {
    const QTreeWidgetItem* m = TreeView1->currentItem();
    // 0 stands for no current node, and btDzestClick reports it as nothing to delete.
    return m ? m->data(0, Qt::UserRole).toLongLong() : 0;
}

void TKlasifikatoraKoks::ieladet() {
    IeladetKokuAgentiNodalas(*Sesija.ZOVADE_DB, Sesija.LietotajaDati(), m_veids.tabula, TreeView1, 0, 0, true,
                             false);
}

void TKlasifikatoraKoks::activated() {
    // When jaIelade() declines, the nodes stay and only the rights and flags below are renewed.
    if (jaIelade()) {
        TreeView1->clear();
        ieladet();
    }
    const Lietotajs& l = Sesija.LietotajaDati();
    // the window's own code, and the right the tree's writes ask: a command is never enabled whose
    // write would be refused
    TiesLabot = IrTiesibas(l, m_veids.kods, 1) && VarRakstit(l, m_veids.tiesibas, Darbiba::Labot);
    TiesJauns = IrTiesibas(l, m_veids.kods, 2) && VarRakstit(l, m_veids.tiesibas, Darbiba::Jauns);
    TiesDzest = IrTiesibas(l, m_veids.kods, 3) && VarRakstit(l, m_veids.tiesibas, Darbiba::Dzest);
    btEdit->setEnabled(TiesLabot);
    btNew->setEnabled(TiesJauns);
    btJaunsZemTekosa->setEnabled(TiesJauns);
    btDzest->setEnabled(TiesDzest);
    if (UzPirmoLimeni) UzPirmoLimeni->setEnabled(TiesJauns);
    // Renaming in place needs both a tree kind that allows it and the right to edit.
    const bool parsaukt = m_veids.parsaukt && TiesLabot;
    TreeView1->setEditTriggers(parsaukt
                                   ? QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked
                                   : QAbstractItemView::NoEditTriggers);
    // Qt opens an editor only if the trigger and the item's own flag both permit it, so the flag
    // is renewed on every node, including those just loaded.
    for (QTreeWidgetItemIterator it(TreeView1); *it; ++it)
        rediget(*it);
    TreeView1->setFocus();
    // Comes after the loading, because clear() has dropped the current node and the key can be
    // found only among the new ones.
    if (Izvele != 0) IezimetMezgluPecISN(Izvele);
}

void TKlasifikatoraKoks::showEvent(QShowEvent* e) {
    ui::Form::showEvent(e);
    // a picker run (PickKey) stands on the caller's key at once, before the window is activated
    if (const qint64 preset = property(PickedKeyProperty).toLongLong(); preset != 0) {
        // Set before the call, since activated() ends by selecting the node with this key.
        Izvele = preset;
        activated();
    }
}

bool TKlasifikatoraKoks::eventFilter(QObject* o, QEvent* e) {
    if (o == TreeView1 && e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            Izveleties();
            // Returning true keeps Enter from the tree even in a window that is no picker, where
            // Izveleties does nothing.
            return true;
        }
    }
    return ui::Form::eventFilter(o, e);
}

void TKlasifikatoraKoks::rediget(QTreeWidgetItem* mezgls) const {
    const bool var = m_veids.parsaukt && TiesLabot;
    // Only the editable bit changes; the drag, drop and selection flags stay as they were.
    mezgls->setFlags(var ? mezgls->flags() | Qt::ItemIsEditable : mezgls->flags() & ~Qt::ItemIsEditable);
}

void TKlasifikatoraKoks::TreeView1Edited(QTreeWidgetItem* mezgls, const QString& teksts) {
    if (!m_veids.parsaukt || !TiesLabot || !mezgls) return;
    try {
        KokaParsaukt(*Sesija.ZOVADE_DB, Sesija.LietotajaDati(), m_veids,
                     mezgls->data(0, Qt::UserRole).toLongLong(), teksts);
    } catch (const TiesibuAtteikums& e) {
        ui::msg().show(e.message());
        return;
    }
    // setText does not go through commitData, so this does not report another rename.
    mezgls->setText(0, teksts);
}

void TKlasifikatoraKoks::Izveleties() {
    // Double click and Enter both end here, and they pick only in a window opened as a picker and
    // with a current node.
    if (!m_veids.atlasitajs || !TreeView1->currentItem()) return;
    // The choice is stored in both places before the window closes, because a modal caller reads
    // it as soon as the run ends.
    Izvele = TekosaISN();
    setProperty(PickedKeyProperty, int(Izvele)); // PickKey reads the choice of a modal run
    if (isModal())
        accept();
    else
        close();
}

void TKlasifikatoraKoks::IezimetMezgluPecISN(qint64 isn) {
    // If no node is found for the key, the current one stays.
    if (QTreeWidgetItem* m = KokaMezgls(TreeView1, KokaMezglaIndekss(TreeView1, isn)))
        TreeView1->setCurrentItem(m);
}

void TKlasifikatoraKoks::AtjaunotMezglaNosaukumu() {
    // The name is read back from the table, not from the card, so the label is right whether the
    // card was saved or just closed.
    if (QTreeWidgetItem* m = TreeView1->currentItem())
        m->setText(0, KokaNosaukums(*Sesija.ZOVADE_DB, m_veids.tabula, TekosaISN()));
}

void TKlasifikatoraKoks::btNewClick() {
    jaunsIeraksts(nullptr);
}

void TKlasifikatoraKoks::btJaunsZemTekosaClick() {
    // Without a current node nothing is inserted, whereas btNewClick adds at the top level
    // regardless.
    if (QTreeWidgetItem* vecaks = TreeView1->currentItem()) jaunsIeraksts(vecaks);
}

// Inserts a row under vecaks, or at the top level when it is null, and then opens its card. The
// row gets its key and a preset name first because the card is opened by key.
void TKlasifikatoraKoks::jaunsIeraksts(QTreeWidgetItem* vecaks) {
    const qint64 v = vecaks ? vecaks->data(0, Qt::UserRole).toLongLong() : 0;
    const QString nos = vecaks ? m_veids.jaunsZem : m_veids.jauns;
    qint64 isn = 0;
    try {
        isn = KokaJaunsIeraksts(*Sesija.ZOVADE_DB, Sesija.LietotajaDati(), m_veids, v, nos);
    } catch (const TiesibuAtteikums& e) {
        ui::msg().show(e.message());
        return;
    }
    auto* m = vecaks ? new QTreeWidgetItem(vecaks, QStringList{nos})
                     : new QTreeWidgetItem(TreeView1, QStringList{nos});
    m->setData(0, Qt::UserRole, isn);
    m->setData(0, Qt::UserRole + 1, v);
    rediget(m);
    // Makes the new node current, which AtjaunotMezglaNosaukumu below needs, as it renews the
    // label of the current node.
    IezimetMezgluPecISN(isn);
    // Holds the key only while the card is open, so raditKarti can tell a row just inserted from
    // one opened by btEditClick, where this is 0. raditKarti therefore must not return before its
    // card has closed.
    JaunaISN = isn;
    raditKarti(isn);
    JaunaISN = 0;
    AtjaunotMezglaNosaukumu();
}

void TKlasifikatoraKoks::btEditClick() {
    if (!TreeView1->currentItem()) return;
    const qint64 isn = TekosaISN();
    // The row with key 1 is reserved: this command and btDzestClick both refuse it.
    if (isn == 1) {
        ui::msg().show(TranslateLine(QStringLiteral("Klasifikators"), QStringLiteral("btEditClick1"),
                                     QStringLiteral("Tas ir sistēmas parametrs, labot nevar !!!")));
        return;
    }
    raditKarti(isn);
    AtjaunotMezglaNosaukumu();
}

void TKlasifikatoraKoks::btDzestClick() {
    QTreeWidgetItem* m = TreeView1->currentItem();
    if (!m) return;
    const qint64 isn = TekosaISN();
    // All refusals come before the question, so the clerk is asked only about a row whose deletion
    // will be attempted.
    if (isn == 0) {
        ui::msg().show(TranslateLine(QStringLiteral("Parcenosana"), QStringLiteral("BtDeleteClick1"),
                                     QStringLiteral("Nav datu, ko dzēst !!!")));
        return;
    }
    if (isn == 1) {
        ui::msg().show(TranslateLine(QStringLiteral("Klasifikators"), QStringLiteral("btDeleteClick1"),
                                     QStringLiteral("Tas ir sistēmas parametrs, dzēst nevar !!!")));
        return;
    }
    // Counts the children in the tree as loaded; only a node without any goes on to the question.
    if (m->childCount() > 0) {
        ui::msg().show(dzestArBerniem());
        return;
    }
    // Taken while the node exists; it serves both the question and the call that deletes the row.
    const QString teksts = m->text(0).trimmed();
    if (ui::msg().ask(TranslateLine(QStringLiteral("Parcenosana"), QStringLiteral("BtDeleteClick4"),
                                    QStringLiteral("Vai tiešām vēlaties dzēst šo ierakstu ?")) +
                          QLatin1Char(' ') + teksts,
                      TranslateLine(QStringLiteral("AgentiSar"), QStringLiteral("btDeleteClickQ1"),
                                    QStringLiteral("DZĒŠANAS PAZIŅOJUMS")),
                      ui::Yes | ui::No, ui::No, ui::Icon::Question) != ui::Yes)
        return;
    try {
        KokaDzestIerakstu(*Sesija.ZOVADE_DB, Sesija.LietotajaDati(), m_veids, isn, teksts);
    } catch (const TiesibuAtteikums& e) {
        ui::msg().show(e.message());
        return;
    } catch (const db::Error& e) {
        // A database error at this point is presented as linked data still existing, with the
        // database's own text on a second line. The node stays in the tree.
        ui::msg().show(
            TranslateLine(QStringLiteral("Klasifikators"), QStringLiteral("btDeleteClick3"),
                          QStringLiteral(
                              "Dzēšana netiks izdarīta, atrasti dati saistītajās tabulās (datu bāzēs) !!!")) +
            QLatin1Char('\n') + e.message());
        return;
    }
    // Destroying a QTreeWidgetItem also takes it out of its tree, so m must not be used after
    // this. It comes last so that a failed delete keeps the node.
    delete m;
}

void TKlasifikatoraKoks::TreeView1EndDrag(QTreeWidgetItem* vilktais, QTreeWidgetItem* merkis) {
    // Moving hangs on the right to add, not the right to edit; uzPirmoLimeni follows the same
    // rule.
    if (!TiesJauns) {
        ui::msg().show(parvietotNedrikst());
        return;
    }
    // A cancelled drag or a drop beside a label arrives with a null target and ends without a
    // message.
    if (!vilktais || !merkis) return;
    const qint64 isn = vilktais->data(0, Qt::UserRole).toLongLong();
    const qint64 uz = merkis->data(0, Qt::UserRole).toLongLong();
    if (isn == uz) {
        ui::msg().show(TranslateLine(QStringLiteral("AgentiSar"), QStringLiteral("TreeView1EndDrag2"),
                                     QStringLiteral("Pašu zem sevis pārvietot nedrīkst !!!")));
        return;
    }
    db::Connection& c = *Sesija.ZOVADE_DB;
    // Asks whether the target lies somewhere below the dragged row. If 5 is above 8, putting 5
    // under 8 would make each the ancestor of the other and cut the branch off from the top level.
    if (KokaIrZemSava(c, m_veids.tabula, uz, isn, m_veids.ciklsAizliedz)) {
        ui::msg().show(TranslateLine(QStringLiteral("AgentiSar"), QStringLiteral("TreeView1EndDrag3"),
                                     QStringLiteral("Pārvietot zem sava apakšzara nedrīkst !!!")));
        return;
    }
    if (ui::msg().ask(TranslateLine(QStringLiteral("Tn_klientEdit"), QStringLiteral("TreeView1EditedQ3"),
                                    QStringLiteral("Vai tiešām vēlaties pārvietot %1 zem %2 ?"),
                                    {KokaNosaukums(c, m_veids.tabula, isn), merkis->text(0).trimmed()}),
                      QString(), ui::Yes | ui::No, ui::No, ui::Icon::Question) != ui::Yes)
        return;
    try {
        // Written before the node is touched, so after a refusal the tree still shows the old
        // place.
        KokaParvietot(c, Sesija.LietotajaDati(), m_veids, isn, uz);
    } catch (const TiesibuAtteikums& e) {
        ui::msg().show(e.message());
        return;
    }
    // A top-level node has no parent item and must be taken from the tree widget instead. Either
    // way the node comes out undeleted with its whole subtree, and it has to be detached before
    // addChild will accept it.
    QTreeWidgetItem* vecaks = vilktais->parent();
    QTreeWidgetItem* nonemts = vecaks ? vecaks->takeChild(vecaks->indexOfChild(vilktais))
                                      : TreeView1->takeTopLevelItem(TreeView1->indexOfTopLevelItem(vilktais));
    // Keeps the recorded parent key in step with the row just written.
    nonemts->setData(0, Qt::UserRole + 1, uz);
    merkis->addChild(nonemts);
    // Taking the node out made Qt choose another current one, so the moved node is selected again.
    TreeView1->setCurrentItem(nonemts);
}

void TKlasifikatoraKoks::uzPirmoLimeni(const QString& jautajums, const QString& virsraksts) {
    if (!TiesJauns) {
        ui::msg().show(parvietotNedrikst());
        return;
    }
    QTreeWidgetItem* m = TreeView1->currentItem();
    if (!m) return;
    if (ui::msg().ask(jautajums, virsraksts, ui::Yes | ui::No, ui::No, ui::Icon::Question) != ui::Yes) return;
    try {
        // The final 0 is the parent key of the top level. TekosaISN() is still the key of m, since
        // nothing has changed the current node.
        KokaParvietot(*Sesija.ZOVADE_DB, Sesija.LietotajaDati(), m_veids, TekosaISN(), 0);
    } catch (const TiesibuAtteikums& e) {
        ui::msg().show(e.message());
        return;
    }
    QTreeWidgetItem* vecaks = m->parent();
    QTreeWidgetItem* nonemts = vecaks ? vecaks->takeChild(vecaks->indexOfChild(m))
                                      : TreeView1->takeTopLevelItem(TreeView1->indexOfTopLevelItem(m));
    nonemts->setData(0, Qt::UserRole + 1, 0);
    // Goes to the head of the list, where it is easy to see. A node already at the top level
    // passes through the same steps and just moves to first place.
    TreeView1->insertTopLevelItem(0, nonemts);
    TreeView1->setCurrentItem(nonemts);
    ui::msg().show(TranslateLine(QStringLiteral("n_klprec"), QStringLiteral("ParvietotGrupu"),
                                 QStringLiteral("Pārvietošana notikusi")));
}

void TKlasifikatoraKoks::pievienotMeklesanu() {
    btMeklet = new QPushButton(QStringLiteral("Meklēt"), this);
    btMeklet->setObjectName(QStringLiteral("btMeklet"));
    connect(btMeklet, &QPushButton::clicked, this, [this] {
        // the client list's search dialog, shared; however it closes, its text is searched
        TFindN_KLIENT* d = CreateFindN_KLIENT(this);
        d->showModal(this);
        Meklet(d->teksts());
    });
    // Lands in front of the stretch, behind the command buttons: with four buttons, the stretch
    // and btClose the count is 6, so the index is 4.
    m_rikjosla->insertWidget(m_rikjosla->count() - 2, btMeklet);
}

void TKlasifikatoraKoks::Meklet(const QString& teksts) {
    // The table is searched, not the nodes, and 0 means nothing was found. A key found in the
    // table is then looked up in the tree.
    const qint64 isn = KokaMeklet(*Sesija.ZOVADE_DB, m_veids.tabula, teksts);
    if (isn != 0)
        IezimetMezgluPecISN(isn);
    else
        ui::msg().show(TranslateLine(QStringLiteral("ParcenosanaMeklet"), QStringLiteral("btMekletClick"),
                                     QStringLiteral("Nav atrasts !!!")));
}

void TKlasifikatoraKoks::nolasitIzmeru(const QString& atslega) {
    // the size is this key's; the form keeps only the place
    keepOwnSize();
    try {
        reg::RegKey k;
        if (k.openKey(reg::root() + QLatin1Char('\\') + atslega, false) &&
            k.valueExists(QStringLiteral("Height"))) {
            // Each side is set on its own, keeping the other as it is, so a stored Height without
            // a Width changes only the height. A Width without a Height is not looked at.
            resize(width(), k.readInteger(QStringLiteral("Height")));
            if (k.valueExists(QStringLiteral("Width")))
                resize(k.readInteger(QStringLiteral("Width")), height());
        }
    } catch (...) {
        // the designed size stays
    }
}

void TKlasifikatoraKoks::saglabatIzmeru(const QString& atslega) const {
    try {
        reg::RegKey k;
        if (k.openKey(reg::root() + QLatin1Char('\\') + atslega, true)) {
            // Written before Width because nolasitIzmeru needs Height: if the second write fails,
            // the height alone can still be restored.
            k.writeInteger(QStringLiteral("Height"), height());
            k.writeInteger(QStringLiteral("Width"), width());
        }
    } catch (...) {
        // a size that cannot be kept is not worth a message at exit
    }
}
