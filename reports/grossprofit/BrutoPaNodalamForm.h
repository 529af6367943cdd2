#pragma once
#include "platform/db/DataSet.h"
#include "platform/ui/Form.h"
#include "reports/grossprofit/BrutoPaNodalamDati.h"
#include "reports/ramis/AnalizesFiltrs.h"

class TMainFormDati;

#include <memory>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class TAtverumsIzveleBruttoNod;
namespace ui {
class Grid;
}

// "Bruto peļņa precēm pa nodaļām": the goods sold in a period with their quantity, cost, sales and gross
// profit over all departments, narrowed by categories, goods groups, one supplier and an article search,
// sorted by a title click and widened by per-department columns of the breakdown definition. It only
// reads. Placement and definition live in the registry from one run to the next.
class TBrutoPaNodalam : public ui::Form {
public:
    // the session the window works on, handed by its opener
    TMainFormDati& Sesija;
    TBrutoPaNodalam(QWidget* owner, TMainFormDati& dati);
    ~TBrutoPaNodalam() override;

    QString IzveletieLauki;
    Kartosana kartosana;
    QString AtverumaNodalas() const { return m_definicija.AtverumaNodalas(); }

    // Rebuilds the columns from the definition and reads the list again.
    void IeladetDatus();
    // A click on a column title (an empty field: no column).
    void grdBrutoPaNodalamTitleClick(const QString& lauks);
    void btAtverumsClick();
    void btExpCSVClick();

    std::unique_ptr<db::DataSet> sqlSaraksts;
    ui::Grid* grdBrutoPaNodalam = nullptr;
    AnalizesFiltrs filtrs;
    QPushButton *btRefresh = nullptr, *btExpCSV = nullptr, *btAtverums = nullptr, *btClose = nullptr;
    QLineEdit* shAtlase = nullptr;
    QLabel* lbBezPasizmaksas = nullptr; // the list's sales lines still without a cost price

protected:
    void created() override;

private:
    void kalkulet(db::DataSet& ds);
    bool slepts(const QString& lauks) const;
    AtverumaDefinicija m_definicija;
    BrutoRinduAprekins m_aprekins;
    TAtverumsIzveleBruttoNod* m_atverums = nullptr;
};

// The window's typed opener: made with the owner on first use, not shown.
TBrutoPaNodalam* BrutoPaNodalamDll(QWidget* owner, TMainFormDati& dati);
