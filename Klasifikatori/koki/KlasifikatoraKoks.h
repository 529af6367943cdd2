#pragma once
#include "Klasifikatori/koki/KokaDati.h"
#include "platform/ui/Form.h"
#include <QTreeWidget>
#include <functional>

class QAction;
class QPushButton;
class TMainFormDati;
class QHBoxLayout;
class QVBoxLayout;

// The tree view of the classifier trees: a drag ends in one call with the dragged node and the
// node it was dropped on (null when the drop missed a node or left the tree), and moves nothing
// by itself.
class TKokaSkats : public QTreeWidget {
public:
    explicit TKokaSkats(QWidget* parent);
    std::function<void(QTreeWidgetItem* vilktais, QTreeWidgetItem* merkis)> VilksanasBeigas;
    // a label edited in place to a new text
    std::function<void(QTreeWidgetItem* mezgls, const QString& teksts)> Parsaukts;

protected:
    void startDrag(Qt::DropActions actions) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dragMoveEvent(QDragMoveEvent* e) override;
    void dropEvent(QDropEvent* e) override;
    void commitData(QWidget* editor) override;

private:
    QTreeWidgetItem* m_merkis = nullptr;
};

// The node a drop at `p` (viewport coordinates) lands on: its label or the indentation left of
// it; null below the last node, on an expand button or right of a label.
QTreeWidgetItem* KokaVilksanasMerkis(const QTreeWidget* koks, const QPoint& p);

// The shared window of the classifier trees: new rows, new rows under the current one, edit in the
// card, delete, re-parenting by drag, and picking by double click or Enter.
class TKlasifikatoraKoks : public ui::Form {
public:
    TKlasifikatoraKoks(QWidget* owner, TMainFormDati& dati, const QString& formName, const KokaVeids& veids);

    // the session the tree works on, handed on to the cards it opens
    TMainFormDati& Sesija;

    void btNewClick();
    void btJaunsZemTekosaClick();
    void btEditClick();
    void btDzestClick();
    void Izveleties();
    void TreeView1EndDrag(QTreeWidgetItem* vilktais, QTreeWidgetItem* merkis);
    void TreeView1Edited(QTreeWidgetItem* mezgls, const QString& teksts);
    void AtjaunotMezglaNosaukumu();
    void IezimetMezgluPecISN(qint64 isn);
    qint64 TekosaISN() const;
    // Selects the row whose name, else code, is the text; says so when there is none.
    void Meklet(const QString& teksts);

    TKokaSkats* TreeView1 = nullptr;
    QPushButton* btNew = nullptr;
    QPushButton* btJaunsZemTekosa = nullptr;
    QPushButton* btEdit = nullptr;
    QPushButton* btDzest = nullptr;
    QPushButton* btClose = nullptr;
    QPushButton* btMeklet = nullptr; // only where pievienotMeklesanu added it
    // the picker's preset and result
    qint64 Izvele = 0;
    // the row a "Jauns" has just inserted, while its card is open; 0 otherwise
    qint64 JaunaISN = 0;
    bool TiesLabot = false, TiesJauns = false, TiesDzest = false;

protected:
    void activated() override;
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    // Fills the empty tree.
    virtual void ieladet();
    virtual bool jaIelade() { return TreeView1->topLevelItemCount() == 0; }
    // Opens the row's card modally.
    virtual void raditKarti(qint64 isn) = 0;
    // The word "nodaļas" / "aģentus" … of the move refusal.
    virtual QString parvietotNedrikst() const = 0;
    virtual QString dzestArBerniem() const = 0;
    // A new row at the top level (null) or under the node, then its card.
    void jaunsIeraksts(QTreeWidgetItem* vecaks);
    // Labels editable in place where the tree allows it and the user may edit.
    void rediget(QTreeWidgetItem* mezgls) const;
    // "Pārvietot … uz pirmo līmeni": with the new right and a current row, asked with these texts,
    // the row and its node go to the first level (the node first), then "Pārvietošana notikusi".
    void uzPirmoLimeni(const QString& jautajums, const QString& virsraksts);
    // The window's command that does it, kept grey with "Jauns" for whom the move's write refuses.
    QAction* UzPirmoLimeni = nullptr;
    // "Meklēt" before "Aizvērt": the shared search dialog, then Meklet with its text.
    void pievienotMeklesanu();
    // The window's size under root\atslega ("Height", "Width"), each skipped when missing; the form
    // then keeps only the place. A tree that does not call it has its size and place kept by the form.
    void nolasitIzmeru(const QString& atslega);
    void saglabatIzmeru(const QString& atslega) const;

    KokaVeids m_veids;
    QHBoxLayout* m_rikjosla = nullptr;
    QVBoxLayout* m_izkartojums = nullptr;
};
