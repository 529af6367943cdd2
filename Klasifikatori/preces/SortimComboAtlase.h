#pragma once
#include "platform/ui/Form.h"
#include <QPointer>

class QComboBox;
class QListWidget;

// "Sortimenta atlase": ticks values of a caller's assortment selector, writing the marks into the
// selector's items (see SortimentaAtlase.h for the item format).
class TSortimComboAtlase : public ui::Form {
public:
    explicit TSortimComboAtlase(QWidget* owner);

    QPointer<QComboBox> Atlasitajs;
    int AtlasitajaVeids = 1; // 1 key selector, any other a text selector
    QListWidget* lstVertibas = nullptr;

    void Aizpildit();
    // "OK": marks on the ticked items, off the others; with something ticked the selector moves to
    // its marked-values entry.
    void btCloseClick();

protected:
    void showEvent(QShowEvent* e) override;
};

// The one shared dialog, made with the first owner that asks; once that owner is gone the next
// caller gets a new one.
TSortimComboAtlase* CreateSortimComboAtlase(QWidget* owner);
