#pragma once
#include "common/data/SesijasVide.h"
#include "platform/ui/Form.h"

#include <vector>

class QDateEdit;
class QPushButton;
class QTableWidget;

// "Atlase pēc parametriem": the goods with no stock and no receipt, transfer, return or sale in a
// period, for the merging window to pick from. The list is rebuilt at each showing and on "Atjaunot";
// the rows the clerk marks are the result.
class TAltasePecParam : public ui::Form {
public:
    TAltasePecParam(QWidget* owner, const SesijasVide& s);

    QDateEdit *dtDatNo = nullptr, *dtDatLidz = nullptr;
    QTableWidget* grdZovade = nullptr;
    QPushButton *btRefresh = nullptr, *btClose = nullptr;

    void IestatitSesiju(const SesijasVide& s) { m_s = s; }
    void btRefreshClick();
    // The keys of the marked rows, in the list's order.
    std::vector<int> Iezimetas() const;

protected:
    void created() override;
    void activated() override;

private:
    SesijasVide m_s;
};
