#pragma once
#include "platform/db/Condition.h"
#include "platform/ui/Form.h"

class TMainFormDati;
struct Lietotajs;
namespace db {
class Connection;
}

class QCheckBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QRadioButton;

// "Pavadzīmju eksports failā PAVADZIMES.XLSX": marked sales waybills or transfers, or those of a
// period and selection, with their lines into one spreadsheet file for another database.
class TUzDisketes : public ui::Form {
public:
    TMainFormDati& Sesija;
    explicit TUzDisketes(QWidget* owner, TMainFormDati& dati);
    ~TUzDisketes() override;

    // Set by the caller before showing: marked keys, each followed by ","; 1 sales, 2 transfers.
    QString IezimetasPavadzimes;
    int DokumentuVeids = 1;

    // The shared selection dialog's department and client conditions for the export, on the header
    // table's columns; transfers, which have no client column, take only the receiving department.
    static db::Condition Atlase(QWidget* owner, db::Connection& c, const Lietotajs& l, int dokumentuVeids);

    QRadioButton* rdIezimetas = nullptr;
    QRadioButton* rdFiltrs = nullptr;
    QDateEdit* DatumsNo = nullptr;
    QDateEdit* DatumsLidz = nullptr;
    QPushButton* btAtlase = nullptr;
    QPushButton* btkatalogs = nullptr;
    QLineEdit* shKatalogs = nullptr;
    QCheckBox* chkAriIepCenas = nullptr;
    QPushButton* BtNew = nullptr;
    QPushButton* BtClose = nullptr;

    void IestatitAtlasesVeidu();
    void btkatalogsClick();
    void btAtlaseClick();
    // The export; true when the file was written (the window then closes).
    bool BtNewClick();

protected:
    void activated() override;

private:
    db::Condition m_atlasesNosacijumi;
};

TUzDisketes* RaditUzDisketes(QWidget* owner, TMainFormDati& dati);
extern TUzDisketes* UzDisketes;
