#pragma once
#include "settings/TabulasRindas.h"

class QObject;
class QTableWidget;
class QWidget;

// The list side of the small table editors (payment kinds, posting maps): a read-only grid of the
// rows, the current row, and whether it is being changed. The editor shows the row and sets its
// buttons; a change is started by "Labot" (or "Jauns") and dropped by Atcelt.
class TRinduRedaktors {
public:
    virtual ~TRinduRedaktors() = default;
    int TekosaAtslega() const;
    bool Labo() const { return m_labo; }
    void Labot();
    // Drops a pending change and shows the current row again.
    void Atcelt();

    QTableWidget* rezgis = nullptr;

protected:
    // Makes the read-only, whole-row grid with these titles; the grid's focus goes to `filtrs`
    // (the editor cancels a pending change there) and a move shows the row while none is changed.
    void veidotRezgi(const QString& vards, const QStringList& virsraksti, QWidget* vecaks, QObject* filtrs);
    // Fills the grid with these columns of the rows and puts the cursor on the row with the key
    // (the first row when it is not there); then shows that row and sets the buttons.
    void raditSarakstu(const QVector<TabulasRinda>& rindas, const QStringList& kolonnas, int atslega);
    TabulasRinda tekosaRinda() const;
    virtual void paraditRindu() = 0;
    virtual void iestatitPogas() = 0;

    QVector<TabulasRinda> m_saraksts;
    bool m_labo = false;
};
