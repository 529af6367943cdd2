// The goods card layout on the goods window.
#include "Klasifikatori/preces/PrecesForm.h"
#include "Klasifikatori/preces/PrecesKartesSkats.h"
#include "common/data/MainFormDati.h"
#include "platform/db/Sql.h"
#include <QSplitter>
#include <QTabWidget>

// Adds the user view page right after the data page, reads the stored layout and applies it. The
// page's object name matters, since PielietotSkatuIestatijumus finds pages by name.
void Tn_klprec::veidotLietotajaSkatu() {
    tabUserView = new QWidget(Lappuses);
    tabUserView->setObjectName(QStringLiteral("tabUserView"));
    // controls are placed on it at their own positions, without a layout
    Lappuses->insertTab(Lappuses->indexOf(tabDati) + 1, tabUserView, QStringLiteral("Dati"));
    connect(Sadalitajs, &QSplitter::splitterMoved, this, [this] { SplitterMoved(); });
    try {
        if (Sesija.ZOVADE_DB)
            Sesija.ZovadeKartesSkats = db::scalar<QString>(
                *Sesija.ZOVADE_DB, QStringLiteral("SELECT FIRST 1 N_KLPRECVIEW FROM N_ISI2"));
    } catch (const std::exception&) {
        // the cached layout stays
    }
    PielietotSkatuIestatijumus();
}

void Tn_klprec::PielietotSkatuIestatijumus() {
    const QString skats = Sesija.ZovadeKartesSkats;
    // A page that is absent, or exists but is not a tab (indexOf gives -1), is skipped.
    for (const QString& l : KartesLapas)
        if (auto* w = Lappuses->findChild<QWidget*>(l); w && Lappuses->indexOf(w) >= 0)
            Lappuses->setTabVisible(Lappuses->indexOf(w), KartesLapaRedzama(skats, l));
    PielietotKartesSkatu(skats, tabUserView, tabDati, [this](const QString& l) -> QWidget* {
        auto* w = Lappuses->findChild<QWidget*>(l);
        return w && Lappuses->indexOf(w) >= 0 ? w : nullptr;
    });
}

// Keeps the tree panel at least 180 pixels wide by taking space from its neighbour: sizes of 100
// and 900 become 180 and 820. The qMax stops the neighbour going negative when the total is under
// 180.
void Tn_klprec::SplitterMoved() {
    if (pnlGroupTree->width() >= 180) return;
    QList<int> izmeri = Sadalitajs->sizes();
    const int kopa = izmeri.value(0) + izmeri.value(1);
    izmeri[0] = 180;
    if (izmeri.size() > 1) izmeri[1] = qMax(0, kopa - 180);
    Sadalitajs->setSizes(izmeri);
}
