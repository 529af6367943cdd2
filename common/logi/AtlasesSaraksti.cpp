/*
 * Fills and reads the check lists, template combos and trees of the selection windows. Check lists
 * carry each key inside the item text, so saving a template joins the checked items' key parts,
 * and ticking from a template searches for those parts again. Tree nodes carry their keys as item
 * data; one depth-first walk gives both the index of a key and the node at an index, and the tree
 * loader uses the two to find the parent to load under.
 */
#include "common/logi/AtlasesSaraksti.h"
#include "common/data/Atlase.h"
#include "platform/ui/Busy.h"
#include <QComboBox>
#include <QListWidget>
#include <QRegularExpression>
#include <QStyledItemDelegate>
#include <QTreeWidget>
#include <unordered_map>
#include <unordered_set>

namespace {

// Joins the key parts of the checked items in list order; a null list or one with nothing checked
// gives an empty text.
QString atlasesAtzimetas(const QListWidget* saraksts) {
    QString atslegas;
    for (int i = 0; saraksts && i < saraksts->count(); ++i)
        if (saraksts->item(i)->checkState() == Qt::Checked)
            atslegas += SablonaAtslegasDala(saraksts->item(i)->text());
    return atslegas;
}

// Combo entry i and atslegas[i] belong to the same template, so callers can take the keys by the
// combo's index. Both are emptied first, and an empty template list leaves the combo at -1.
void atlasesKombo(const std::vector<AtlasesSablons>& sabloni, QComboBox* combo, QStringList& atslegas) {
    combo->clear();
    atslegas.clear();
    for (const AtlasesSablons& s : sabloni) {
        combo->addItem(s.nosaukums);
        atslegas << s.atslegas;
    }
    combo->setCurrentIndex(combo->count() > 0 ? 0 : -1);
}

// Draws an item up to the run of blanks before its key.
class BezAtslegas : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QString displayText(const QVariant& value, const QLocale& locale) const override {
        return SarakstaRedzamaisTeksts(QStyledItemDelegate::displayText(value, locale));
    }
};

} // namespace

// "Rīga", 150 blanks and "|12|" give "Rīga"; with fewer than 20 blanks before the bar the text
// comes back whole.
QString SarakstaRedzamaisTeksts(const QString& teksts) {
    // the shortest run the lists use is 50 blanks; a name never holds that many
    static const QRegularExpression atslega(QStringLiteral(" {20,}\\|"));
    const qsizetype p = teksts.indexOf(atslega);
    return p < 0 ? teksts : teksts.left(p);
}

void SlepjSarakstaAtslegas(QAbstractItemView* saraksts) {
    // A view does not take ownership of its delegate, so the list is made its parent and deletes
    // it.
    if (saraksts) saraksts->setItemDelegate(new BezAtslegas(saraksts));
}

void NodaluSabloniSaglabat(db::Connection& c, const QString& nosaukums, const QListWidget* saraksts) {
    NodaluSablonuAtslegasSaglabat(c, nosaukums, atlasesAtzimetas(saraksts));
}
void NodaluSabloni(db::Connection& c, QComboBox* combo, QStringList& atslegas) {
    atlasesKombo(NodaluSablonuSaraksts(c), combo, atslegas);
}
void KlGrupuSablonsSaglabat(db::Connection& c, const QString& nosaukums, const QListWidget* saraksts) {
    KlGrupuSablonaAtslegasSaglabat(c, nosaukums, atlasesAtzimetas(saraksts));
}
void KlGrupuSabloni(db::Connection& c, QComboBox* combo, QStringList& atslegas) {
    atlasesKombo(KlGrupuSablonuSaraksts(c), combo, atslegas);
}

void IezimetNoSablona(QListWidget* saraksts, const QString& sablonaAtslegas) {
    for (int i = 0; i < saraksts->count(); ++i) {
        const QString dala = SablonaAtslegasDala(saraksts->item(i)->text());
        // The empty part is ruled out first because contains() is true for an empty text, which
        // would tick an item without a key. The bars around a key keep "|1|" from matching inside
        // "|12|".
        const bool ir = !dala.isEmpty() && sablonaAtslegas.contains(dala);
        saraksts->item(i)->setCheckState(ir ? Qt::Checked : Qt::Unchecked);
    }
}

namespace {

// Walks the tree with its own stack. Nodes are pushed last to first so that they are popped first
// to last: A with children B and C, then D, comes out as A, B, C, D.
void atlaseKokaSaraksts(const QTreeWidget* koks, std::vector<QTreeWidgetItem*>& out) {
    std::vector<QTreeWidgetItem*> steks;
    for (int i = koks->topLevelItemCount() - 1; i >= 0; --i)
        steks.push_back(koks->topLevelItem(i));
    while (!steks.empty()) {
        QTreeWidgetItem* it = steks.back();
        steks.pop_back();
        out.push_back(it);
        for (int i = it->childCount() - 1; i >= 0; --i)
            steks.push_back(it->child(i));
    }
}

} // namespace

// The index holds only until nodes are added, removed or moved, since both this and KokaMezgls
// walk the tree afresh.
int KokaMezglaIndekss(const QTreeWidget* koks, qint64 isn) {
    std::vector<QTreeWidgetItem*> visi;
    atlaseKokaSaraksts(koks, visi);
    for (size_t i = 0; i < visi.size(); ++i)
        if (visi[i]->data(0, Qt::UserRole).toLongLong() == isn) return int(i);
    return -1;
}

QTreeWidgetItem* KokaMezgls(const QTreeWidget* koks, int indekss) {
    std::vector<QTreeWidgetItem*> visi;
    atlaseKokaSaraksts(koks, visi);
    return indekss >= 0 && size_t(indekss) < visi.size() ? visi[size_t(indekss)] : nullptr;
}

void IeladetKokuAgentiNodalas(db::Connection& c, const Lietotajs& l, const QString& tabula, QTreeWidget* koks,
                              qint64 vecaks, qint64 klients, bool ar3D, bool parvietojumamUz) {
    // one read of the whole table, then the levels from memory: a query per node took a minute
    // for some 20,000 storage places
    const KokaVisasRindas dati = KokaRindasVisas(c, l, tabula, klients, ar3D, parvietojumamUz);
    // Children by parent key, in the order read. The pointers lead into dati.visas, so dati must
    // stay unchanged until the loop ends. Rows that name themselves as parent are left out, as
    // they would be their own children without end.
    std::unordered_map<qint64, std::vector<const KokaMezglaRinda*>> berni;
    for (const KokaMezglaRinda& r : dati.visas)
        if (r.isparent != 0 && r.isparent != r.isn) berni[r.isparent].push_back(&r);

    // keys already shown are skipped with their subtree, except in the agents' group layout
    std::unordered_set<qint64> zinami;
    if (!dati.drelmark) {
        std::vector<QTreeWidgetItem*> visi;
        atlaseKokaSaraksts(koks, visi);
        for (QTreeWidgetItem* it : visi)
            zinami.insert(it->data(0, Qt::UserRole).toLongLong());
    }
    int pievienoti = 0;
    // depth first, as the rows were once read level by level
    std::vector<std::pair<QTreeWidgetItem*, const KokaMezglaRinda*>> steks;
    // Pushed in reverse, so the first row of a level is popped first and its whole subtree is
    // placed before the next row.
    auto ielikt = [&](QTreeWidgetItem* vecakaMezgls, const std::vector<const KokaMezglaRinda*>& rindas) {
        for (auto it = rindas.rbegin(); it != rindas.rend(); ++it)
            steks.emplace_back(vecakaMezgls, *it);
    };
    // Parent 0 starts from the top-level rows; any other key starts from the children of its node,
    // and nothing is added when the tree has no such node.
    if (vecaks == 0) {
        std::vector<const KokaMezglaRinda*> augsa;
        for (const KokaMezglaRinda& r : dati.augsa)
            augsa.push_back(&r);
        ielikt(nullptr, augsa);
    } else if (QTreeWidgetItem* v = KokaMezgls(koks, KokaMezglaIndekss(koks, vecaks))) {
        if (auto b = berni.find(vecaks); b != berni.end()) ielikt(v, b->second);
    }
    while (!steks.empty()) {
        // Copied by value, because pop_back() destroys the pair on the stack.
        const auto [vecakaMezgls, r] = steks.back();
        steks.pop_back();
        // insert() reports false for a known key; leaving here, before the children are pushed, is
        // what skips the subtree. A key that occurs twice among the rows is also placed only once.
        if (!dati.drelmark && !zinami.insert(r->isn).second) continue;
        QTreeWidgetItem* mezgls = vecakaMezgls ? new QTreeWidgetItem(vecakaMezgls, QStringList{r->gnos})
                                               : new QTreeWidgetItem(koks, QStringList{r->gnos});
        mezgls->setData(0, Qt::UserRole, r->isn);
        mezgls->setData(0, Qt::UserRole + 1, r->isparent);
        if (auto b = berni.find(r->isn); b != berni.end()) ielikt(mezgls, b->second);
        if (++pievienoti % 500 == 0) ui::pump();
    }
}
