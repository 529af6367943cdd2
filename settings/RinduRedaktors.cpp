/*
 * Keeps a grid and the list m_saraksts in step, so that grid row r shows element r and the current
 * row leads to its record. The flag m_labo says whether that record is being changed; while it is
 * set, moving in the grid does not reload the editor. Derived editors supply paraditRindu and
 * iestatitPogas, which are called after the list or the flag has changed.
 */
#include "settings/RinduRedaktors.h"
#include <QHeaderView>
#include <QSignalBlocker>
#include <QTableWidget>

// Qt reports row -1 when there is no current cell; that gives key 0, which Labot treats as nothing
// to edit.
int TRinduRedaktors::TekosaAtslega() const {
    const int r = rezgis->currentRow();
    return r >= 0 && r < m_saraksts.size() ? m_saraksts[r].isn : 0;
}

TabulasRinda TRinduRedaktors::tekosaRinda() const {
    const int r = rezgis->currentRow();
    return r >= 0 && r < m_saraksts.size() ? m_saraksts[r] : TabulasRinda{};
}

void TRinduRedaktors::Labot() {
    if (TekosaAtslega() == 0) return;
    m_labo = true;
    iestatitPogas();
}

void TRinduRedaktors::Atcelt() {
    if (!m_labo) return;
    m_labo = false;
    paraditRindu();
    iestatitPogas();
}

void TRinduRedaktors::raditSarakstu(const QVector<TabulasRinda>& rindas, const QStringList& kolonnas,
                                    int atslega) {
    m_saraksts = rindas;
    {
        // Filling the grid and moving its cursor would emit currentCellChanged and show rows half
        // way through; the row is shown once, after the blocker is gone.
        const QSignalBlocker b(rezgis);
        rezgis->setRowCount(int(m_saraksts.size()));
        // With keys 3 and 7, asking for 7 selects row 1, asking for 9 leaves row 0, and an empty
        // list gives -1.
        int tekosa = m_saraksts.isEmpty() ? -1 : 0;
        for (int r = 0; r < m_saraksts.size(); ++r) {
            for (int k = 0; k < kolonnas.size(); ++k)
                rezgis->setItem(r, k, new QTableWidgetItem(m_saraksts[r].lauks(kolonnas[k]).toString()));
            if (m_saraksts[r].isn == atslega) tekosa = r;
        }
        rezgis->setCurrentCell(tekosa, 0);
    }
    paraditRindu();
    iestatitPogas();
}

void TRinduRedaktors::veidotRezgi(const QString& vards, const QStringList& virsraksti, QWidget* vecaks,
                                  QObject* filtrs) {
    rezgis = new QTableWidget(0, int(virsraksti.size()), vecaks);
    rezgis->setObjectName(vards);
    rezgis->setHorizontalHeaderLabels(virsraksti);
    rezgis->setEditTriggers(QAbstractItemView::NoEditTriggers);
    rezgis->setSelectionBehavior(QAbstractItemView::SelectRows);
    rezgis->setSelectionMode(QAbstractItemView::SingleSelection);
    rezgis->verticalHeader()->hide();
    rezgis->installEventFilter(filtrs);
    QObject::connect(rezgis, &QTableWidget::currentCellChanged, rezgis, [this] {
        // Without this test, a move would overwrite the values being typed.
        if (!m_labo) paraditRindu();
    });
}
