#pragma once
#include "documents/parcenosana/AkcijuImportsXLS.h"
#include "platform/ui/Form.h"

class TMainFormDati;
class QCheckBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// "Akciju imports no XLS": promotion acts from a workbook for the checked departments. Created once
// by the register and kept; its column numbers and file are kept in the registry.
class TAkcijuImportsXLS : public ui::Form {
public:
    TAkcijuImportsXLS(QWidget* owner, TMainFormDati& dati);
    ~TAkcijuImportsXLS() override;
    TMainFormDati& Sesija;

    QLineEdit *edArtikuls = nullptr, *edNosaukums = nullptr, *edLitraza = nullptr, *edIepCenaDatNo = nullptr,
              *edIepCenaDatLidz = nullptr, *edAkcijaNo = nullptr, *edAkcijaLidz = nullptr,
              *edAkcijaVeids = nullptr, *edCena = nullptr, *edIepCena = nullptr, *edFileName = nullptr;
    QCheckBox* chkDaudzTekAtlik = nullptr;
    QTreeWidget* trNodalas = nullptr;
    QListWidget* lstProcess = nullptr;
    QPushButton *btGetFile = nullptr, *btImports = nullptr, *btClose = nullptr;

    void RakstitProcesa(const QString& teksts, bool jaunaRinda);
    void btGetFileClick();
    void btImportsClick();

protected:
    void activated() override;
};

TAkcijuImportsXLS* RaditAkcijuImportsXLS(QWidget* owner, TMainFormDati& dati);
