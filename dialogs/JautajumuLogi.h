#pragma once
#include "common/data/Lietotajs.h"
#include "common/data/RakstitajuTiesibas.h"
#include "platform/ui/Form.h"
#include <QDate>
#include <QStringList>
#include <vector>

namespace db {
class Connection;
}
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// Small questions that registers ask in the middle of an operation. Each Izvele() sets the
// results as a fresh showing does, shows the window modally and returns; the caller then reads
// the fields. Closing by the close box leaves those fresh results.

// Which article column (1 to 6) a report prints.
class TArtikulaIzvele : public ui::Form {
public:
    explicit TArtikulaIzvele(QWidget* owner = nullptr);
    int Izvele(QWidget* popupParent = nullptr);
    int Numurs() const; // the combo box's text as a number (0 when it is none)
    QComboBox* cmbNumurs = nullptr;
    QPushButton* btOK = nullptr;
};

// The period of a report; "Nedrukāt" skips it.
class TGetDatNoLidz : public ui::Form {
public:
    explicit TGetDatNoLidz(QWidget* owner = nullptr);
    int Izvele(QWidget* popupParent = nullptr);
    bool Nedrukat = false;
    QDateEdit* DatumsNo = nullptr;
    QDateEdit* DatumsLidz = nullptr;
    QPushButton* btAtskaite = nullptr;
    QPushButton* btNedrukat = nullptr;
};

// How many copies to print; the last number is kept under IzrakstOrder\PZSkaits.
class TGetPZSkaits : public ui::Form {
public:
    explicit TGetPZSkaits(QWidget* owner = nullptr);
    ~TGetPZSkaits() override;
    int Izvele(QWidget* popupParent = nullptr);
    bool Nedrukat = false;
    QLineEdit* shLabelCount = nullptr;
    QPushButton* btNedrukat = nullptr;
};

// A list of certificate (IMEI) numbers; "Saglabāt" turns the lines into certificate keys,
// adding the numbers not known yet (empty lines are skipped), as new lines of the document of kind
// `Veids` are entered: refused, and nothing added, for a user who may not add its lines.
class TIMEIIevads : public ui::Form {
public:
    TIMEIIevads(QWidget* owner, db::Connection& c);
    // The opener's user and the kind of its document, handed at every call as the connection is.
    Lietotajs Ievaditajs;
    RakstitajaVeids Veids = RakstitajaVeids::Sanemsana;
    int Izvele(QWidget* popupParent = nullptr);
    QStringList Rindas() const;
    std::vector<qint64> Sertifikati; // the keys after "Saglabāt"
    // The opener's connection, handed by the accessor at every call: the one instance outlives a reconnect.
    db::Connection* Savienojums = nullptr;
    QPlainTextEdit* SarakstsMemo = nullptr;
    QPushButton* btSave = nullptr;
    QPushButton* btClose = nullptr;
};

// How a sale-price change is carried into one department's stock.
class TParcenJautajums : public ui::Form {
public:
    TParcenJautajums(QWidget* owner, db::Connection& c);
    int Izvele(QWidget* popupParent = nullptr);
    // The flags cleared and the act kinds listed again, as each showing does.
    void Sagatavot();
    QString ParcenVeids() const;
    // The opener's connection, handed by the accessor at every call: the one instance outlives a reconnect.
    db::Connection* Savienojums = nullptr;
    bool Parcenot = false, ParcenotVisas = false, NeparcenotNevienu = false, ParcenotTikaiSanem = false,
         ParcenotTikaiNodCenu = false, ParrekinatKlasif = false;
    QLabel* shLabel1 = nullptr;
    QLabel* shLabel2 = nullptr;
    QComboBox* cmbParcenVeids = nullptr;
    std::vector<QPushButton*> Pogas; // in the order of the flags above, "Nepārcenot" third
};

TArtikulaIzvele* RaditArtikulaIzvele(QWidget* owner);
TGetDatNoLidz* RaditGetDatNoLidz(QWidget* owner);
TGetPZSkaits* RaditGetPZSkaits(QWidget* owner);
TIMEIIevads* RaditIMEIIevads(QWidget* owner, db::Connection& c, const Lietotajs& l, RakstitajaVeids veids);
TParcenJautajums* RaditParcenJautajums(QWidget* owner, db::Connection& c);
