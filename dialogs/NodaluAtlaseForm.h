#pragma once
#include "platform/ui/Form.h"

struct Lietotajs;
namespace db {
class Connection;
}

class QListWidget;
class QPushButton;

// Ticks departments: NodaluSaraksts in ("3,7,") pre-ticks them, out it holds the ticked keys
// ("3,7,") and NodaluNosaukumi their names ("Centrs,Kase,").
class TNodaluAtlase : public ui::Form {
public:
    TNodaluAtlase(QWidget* owner, db::Connection& c, const Lietotajs& lietotajs);
    // Lists the departments, pre-ticks NodaluSaraksts and shows the window modally.
    int Izvele(QWidget* popupParent = nullptr);
    void IeladetSarakstu();

    QString NodaluSaraksts;
    QString NodaluNosaukumi;
    // The opener's connection and its user's departments, handed by the accessor at every call: the
    // one instance outlives a reconnect and a new sign-in.
    db::Connection* Savienojums = nullptr;
    QString LietotajaNodalas;
    bool VisasNodalas = false; // the user's PECKLASIF_VISAS_NOD
    QListWidget* chkAtlasNodalas = nullptr;
    QPushButton* btClose = nullptr;

protected:
    bool closing() override;
};

TNodaluAtlase* RaditNodaluAtlase(QWidget* owner, db::Connection& c, const Lietotajs& lietotajs);
