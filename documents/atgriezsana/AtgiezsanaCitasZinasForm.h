#pragma once
#include "platform/db/Value.h"
#include "platform/ui/Form.h"
#include <QHash>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QMenu;
class QPushButton;
class TAtgriezsanaDati;
class TMainFormDati;
namespace ui {
class RadioGroup;
}

// "Citas ziņas par atgriezšanu": the further header fields of the current return. They take input only
// while the register holds the header new or edited; the header save stores them.
class TAtgiezsanaCitasZinas : public ui::Form {
public:
    TAtgiezsanaCitasZinas(QWidget* owner, TMainFormDati& sesija, TAtgriezsanaDati& dati);
    TMainFormDati& Sesija;

    QGroupBox* Konti = nullptr;
    QMenu* Kontejumi = nullptr;
    ui::RadioGroup *FTP_STATUSS = nullptr, *rdBankRekv = nullptr;
    QComboBox *INTRA_DARV = nullptr, *INTRA_TRANSP = nullptr, *INTRA_PIEGADE = nullptr;
    QPushButton* btClose = nullptr;
    // The control of a header column (null when the window has none).
    QWidget* Lauks(const QString& kolonna) const { return m_lauki.value(kolonna); }

    // Applies an item of the account-set menu: its four accounts go into the header being edited.
    void KontejumsClick(const QString& teksts);
    // Shows the current header; the controls take input only while it is edited.
    void Sagatavot();

protected:
    void activated() override;

private:
    bool labo() const;
    void rakstit(const QString& kolonna, const db::Value& v);
    TAtgriezsanaDati& m_dati;
    QHash<QString, QWidget*> m_lauki;
    bool m_pilda = false;
};
