#pragma once
#include "platform/ui/Form.h"
#include <functional>

class QCheckBox;
class QLineEdit;
namespace ui {
class RadioGroup;
}

// "Meklēšana" of the goods window: the search text and mode; the search itself is the goods
// window's. Non-modal; closes after a search unless "Meklēšanas logu nevērt ciet" is ticked.
class TFindN_KLPREC : public ui::Form {
public:
    explicit TFindN_KLPREC(QWidget* owner);
    ~TFindN_KLPREC() override;

    QLineEdit* shMeklet = nullptr;
    ui::RadioGroup* rdMeklVeids = nullptr;
    QCheckBox* chkNotClose = nullptr;

    // The goods window's part: the chosen mode (-1 none) and the text (empty: only the mode).
    std::function<void(int veids, const QString& teksts)> meklet;
    void btMekletClick();

protected:
    void showEvent(QShowEvent* e) override;
};
