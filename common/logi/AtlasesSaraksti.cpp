#include "common/logi/AtlasesSaraksti.h"
#include "common/data/Atlase.h"
#include "platform/ui/Busy.h"
#include <QComboBox>
#include <QListWidget>
#include <QTreeWidget>

namespace {

QString atlasesAtzimetas(const QListWidget* saraksts) {
    QString atslegas;
    for (int i = 0; saraksts && i < saraksts->count(); ++i)
        if (saraksts->item(i)->checkState() == Qt::Checked)
            atslegas += SablonaAtslegasDala(saraksts->item(i)->text());
    return atslegas;
}

void atlasesKombo(const std::vector<AtlasesSablons>& sabloni, QComboBox* combo, QStringList& atslegas) {
    combo->clear();
    atslegas.clear();
    for (const AtlasesSablons& s : sabloni) {
        combo->addItem(s.nosaukums);
        atslegas << s.atslegas;
    }
    combo->setCurrentIndex(combo->count() > 0 ? 0 : -1);
}

} // namespace

void NodaluSabloniSaglabat(const QString& nosaukums, const QListWidget* saraksts) {
    NodaluSablonuAtslegasSaglabat(nosaukums, atlasesAtzimetas(saraksts));
}
void NodaluSabloni(QComboBox* combo, QStringList& atslegas) {
    atlasesKombo(NodaluSablonuSaraksts(), combo, atslegas);
}
void KlGrupuSablonsSaglabat(const QString& nosaukums, const QListWidget* saraksts) {
    KlGrupuSablonaAtslegasSaglabat(nosaukums, atlasesAtzimetas(saraksts));
}
void KlGrupuSabloni(QComboBox* combo, QStringList& atslegas) {
    atlasesKombo(KlGrupuSablonuSaraksts(), combo, atslegas);
}

void IezimetNoSablona(QListWidget* saraksts, const QString& sablonaAtslegas) {
    for (int i = 0; i < saraksts->count(); ++i) {
        const QString dala = SablonaAtslegasDala(saraksts->item(i)->text());
        const bool ir = !dala.isEmpty() && sablonaAtslegas.contains(dala);
        saraksts->item(i)->setCheckState(ir ? Qt::Checked : Qt::Unchecked);
    }
}

namespace {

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

void IeladetKokuAgentiNodalas(const QString& tabula, QTreeWidget* koks, qint64 vecaks, qint64 klients,
                              bool ar3D, bool parvietojumamUz) {
    // the agents' group layout loads a member under its group too, so a known key is no reason to skip
    const bool drelmark =
        tabula.trimmed().compare(QLatin1String("DRELMARK_AGENTS"), Qt::CaseInsensitive) == 0;
    for (const KokaMezglaRinda& r : KokaRindas(tabula, vecaks, klients, ar3D, parvietojumamUz)) {
        if (!drelmark && KokaMezglaIndekss(koks, r.isn) != -1) continue;
        QTreeWidgetItem* mezgls = nullptr;
        if (r.isparent == 0 || r.isparent == r.isn) {
            mezgls = new QTreeWidgetItem(koks, QStringList{r.gnos});
        } else {
            QTreeWidgetItem* vecakaMezgls = KokaMezgls(koks, KokaMezglaIndekss(koks, r.isparent));
            if (!vecakaMezgls) continue;
            mezgls = new QTreeWidgetItem(vecakaMezgls, QStringList{r.gnos});
        }
        mezgls->setData(0, Qt::UserRole, r.isn);
        mezgls->setData(0, Qt::UserRole + 1, r.isparent);
        IeladetKokuAgentiNodalas(tabula, koks, r.isn, klients, ar3D, parvietojumamUz);
        ui::pump();
    }
}
