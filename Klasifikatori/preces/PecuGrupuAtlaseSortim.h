#pragma once
#include "platform/ui/Form.h"
#include <QString>

class TMainFormDati;

class QListWidget;

// "Preču grupu atlase sortimentam": the assortment goods groups to work on.
class TPecuGrupuAtlaseSortim : public ui::Form {
public:
    TPecuGrupuAtlaseSortim(QWidget* owner, TMainFormDati& dati);
    TMainFormDati& Sesija;

    // Chosen group keys, "12,25" (empty: none chosen); read when shown, rebuilt on every close.
    QString GrupuSaraksts;
    QListWidget* lstGrupas = nullptr;

    // The list from the database, ticked by GrupuSaraksts.
    void Aizpildit();

protected:
    void showEvent(QShowEvent* e) override;
    void done(int r) override;
};

// Check-list items carry their row's key; these read the ticked ones and tick by keys.
QList<qint64> AtzimetasAtslegas(const QListWidget* l);
void PievienotAtzimejamu(QListWidget* l, const QString& teksts, qint64 atslega, bool atzimets);
