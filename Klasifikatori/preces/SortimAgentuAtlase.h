#pragma once
#include "platform/ui/Form.h"
#include <vector>

class TMainFormDati;

class QListWidget;

// "Sortimenta menedžeru atlase": the managers whose goods groups the workbench shows.
class TSortimAgentuAtlase : public ui::Form {
public:
    TSortimAgentuAtlase(QWidget* owner, TMainFormDati& dati);
    TMainFormDati& Sesija;

    // The chosen managers' keys; changed only by "Aizvērt", not by the close box.
    std::vector<qint64> Menedzeri;
    QListWidget* lstAgenti = nullptr;

    void Aizpildit();

protected:
    void showEvent(QShowEvent* e) override;
};
