#pragma once
#include "platform/db/DataSet.h"
#include "platform/ui/Form.h"
#include <vector>

namespace db {
class Connection;
}
class QComboBox;
class QDateEdit;
class QListWidget;
class QPushButton;
namespace ui {
class Grid;
}

// Ticks goods groups; GrupuAtslegas in and out ("|12||40|", keys of existing groups only).
class TPrecuGrupuAtlase : public ui::Form {
public:
    TPrecuGrupuAtlase(QWidget* owner, db::Connection& c);
    int Izvele(QWidget* popupParent = nullptr);
    void IeladetSarakstu();

    QString GrupuAtslegas;
    // The opener's connection, handed by the accessor at every call: the one instance outlives a reconnect.
    db::Connection* Savienojums = nullptr;
    QListWidget* chkAtlasPrGrupas = nullptr;
    QPushButton* BitBtn1 = nullptr;

protected:
    bool closing() override;
};

// Marks documents of one kind and period; after closing Atslegas holds the marked documents'
// keys (the quantities come from PzDaudzumi / PzKopDaudzums), ApstiprinataIzvele whether "&OK"
// closed the window.
class TPzAtlase : public ui::Form {
public:
    TPzAtlase(QWidget* owner, db::Connection& c);
    int Izvele(QWidget* popupParent = nullptr);
    void IeladetPavadzimes();
    int Veids() const;

    QString GalvasTabula, RinduTabula, SaitesLauks;
    std::vector<qint64> Atslegas;
    // The opener's connection, handed by the accessor at every call: the one instance outlives a reconnect.
    db::Connection* Savienojums = nullptr;
    bool ApstiprinataIzvele = false;

    QComboBox* cmbPavadzimes = nullptr;
    QDateEdit* DatumsNo = nullptr;
    QDateEdit* DatumsLidz = nullptr;
    ui::Grid* grdPavadzimes = nullptr;
    db::DataSet qPavadzimes;
    QPushButton* BitBtn2 = nullptr;
    QPushButton* BitBtn1 = nullptr;

protected:
    bool closing() override;
};

TPrecuGrupuAtlase* GetPrecuGrupuAtlase(QWidget* owner, db::Connection& c);
TPzAtlase* RaditPzAtlase(QWidget* owner, db::Connection& c);
