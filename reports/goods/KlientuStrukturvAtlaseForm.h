#pragma once
#include "common/data/Accessors.h"
#include "platform/ui/Form.h"

#include <vector>

class QListWidget;
class QPushButton;

// "Klientu struktūrvienību atlase atskaitei": the clients' structural units of the hub's query, all
// ticked at first; "Reverss" inverts the ticks, "Aizvērt" keeps the ticked units' keys (from each
// item's data, never from its text) in StrukturvSaraksts and closes. The close box keeps the list of
// the previous use.
class TKlientuStrukturvAtlase : public ui::Form {
public:
    TKlientuStrukturvAtlase(QWidget* owner, db::Connection& c);

    // The opener's connection, handed by the accessor at every call: the one window outlives a reconnect.
    db::Connection* Savienojums;

    KlientuStrukturvAtlasesIevade AtlasesSQL;
    std::vector<qint64> StrukturvSaraksts;

    QListWidget* chkAtlase = nullptr;
    QPushButton* btReverss = nullptr;
    QPushButton* btClose = nullptr;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void FormShow();
    void btReverssClick();
    void btCloseClick();
};

extern TKlientuStrukturvAtlase* KlientuStrukturvAtlase;
TKlientuStrukturvAtlase* GetKlientuStrukturvAtlase(QWidget* owner, db::Connection& c);
// The hub's typed opener: shows the dialog modally over the query, on the connection of the session the
// window registry hands its windows, and returns StrukturvSaraksts.
std::vector<qint64> KlientuStrukturvAtlasit(QWidget* owner, const KlientuStrukturvAtlasesIevade& ievade);
