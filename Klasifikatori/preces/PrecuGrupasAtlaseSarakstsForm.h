#pragma once
#include "platform/ui/Form.h"
#include <QList>

class TMainFormDati;

class QTreeWidget;

// "Preču grupu atlases": the goods list's own goods-group filter. Only goods whose own group is
// selected pass; sub-groups are not included.
class TPrecuGrupasAtlaseSaraksts : public ui::Form {
public:
    TPrecuGrupasAtlaseSaraksts(QWidget* owner, TMainFormDati& dati);
    TMainFormDati& Sesija;

    QTreeWidget* treePrecuGrupas = nullptr;
    // The groups chosen when the window last closed; empty: no group condition.
    QList<qint64> Grupas;
    void AtcelVisasAtlasesClick();

protected:
    void showEvent(QShowEvent* e) override;
    // however the window is closed
    void hideEvent(QHideEvent* e) override;

private:
    void VeidotGrupuFiltru();
};
