#pragma once
#include "platform/ui/Form.h"
#include <vector>

class QListWidget;

// "Sortimenta menedžeru atlase": the managers whose goods groups the workbench shows.
class TSortimAgentuAtlase : public ui::Form {
public:
    explicit TSortimAgentuAtlase(QWidget* owner);

    // The chosen managers' keys; changed only by "Aizvērt", not by the close box.
    std::vector<qint64> Menedzeri;
    QListWidget* lstAgenti = nullptr;

    void Aizpildit();

protected:
    void showEvent(QShowEvent* e) override;
};
