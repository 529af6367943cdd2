#pragma once
#include "common/logi/PasutijumuAtlase.h"
#include "platform/ui/Form.h"

#include <vector>

class QLineEdit;
class QListWidget;
class QPushButton;

// "Pasūtījumu atlase (summārā)": the orders as a check list, the sum of the ticked ones, and the
// buttons. Each item keeps its order's place in the list of orders, so a bar in a number, route
// or name is only text.
class TPasutijumuAtlaseSummari : public ui::Form {
public:
    TPasutijumuAtlaseSummari(QWidget* owner, const QString& formName);
    // The ticked orders' sum in shSumma.
    void chkPasutSarakstsClick();
    // Writes the ticked orders; false (with the message) when refused, the window staying open.
    virtual bool btSaveClick() = 0;

    QListWidget* chkPasutSaraksts = nullptr;
    QLineEdit* shSumma = nullptr;
    QPushButton *btSave = nullptr, *btClose = nullptr;

protected:
    // The list rebuilt from `pasutijumi`, nothing ticked; `arAtslegu` adds the key at the end of the text.
    void RaditPasutijumus(std::vector<AtlasesPasutijums> pasutijumi, bool arAtslegu = false);
    // The ticked orders in list order.
    std::vector<AtlasesPasutijums> Atzimeti() const;

private:
    std::vector<AtlasesPasutijums> m_pasutijumi;
};
