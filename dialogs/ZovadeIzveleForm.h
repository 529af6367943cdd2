#pragma once
#include "common/atlase/ZovadeIzveleDati.h"
#include "platform/db/MemTable.h"
#include "platform/ui/Form.h"

namespace db {
class Connection;
}
class QCheckBox;
class QLabel;
class QPushButton;
namespace ui {
class Grid;
}

// Picks one goods item by a name fragment or an article, 300 rows a page, with the
// department's stock, the box quantity and the document's price. OK, Enter and a double click
// choose the current row into IzveletaPrece; the close box or Escape leave the caller's preset.
class TZovadeIzvele : public ui::Form {
public:
    TZovadeIzvele(QWidget* owner, db::Connection& c, bool daudzumsBezDecimalam);
    ~TZovadeIzvele() override;
    int Izvele(QWidget* popupParent = nullptr);
    void IeladetLapu();

    // The goods object's price; the application sets it (0 while unset).
    static ZovadeIzvelesCena Cena;

    int MeklesanasVeids = 1;
    QString NosaukumaTeksts;
    QString ArtikulaTeksts;
    qint64 NodalasIsn = 0;
    qint64 CenasAtslega = 0;
    int CenasAtslegasVeids = 0;
    qint64 IzveletaPrece = 0;
    // The opener's connection and its firm's whole-quantities setting, handed by the accessor at every
    // call: the one instance outlives a reconnect and a change of the settings.
    db::Connection* Savienojums = nullptr;
    bool DaudzumsBezDecimalam = false;
    int LapasNr = 1;

    db::MemTable cdsZovadeIzvele;
    ui::Grid* grdZovadeIzvele = nullptr;
    QPushButton* btOK = nullptr;
    QCheckBox* chkTikaiArAtlikumu = nullptr;
    QLabel* lbRecRange = nullptr;
    QPushButton* btDown = nullptr;
    QPushButton* btUp = nullptr;

    void Izveleties(); // the current row chosen, the window closed
};

TZovadeIzvele* RaditZovadeIzvele(QWidget* owner, db::Connection& c, bool daudzumsBezDecimalam);
