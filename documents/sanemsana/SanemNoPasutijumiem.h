#pragma once
#include "dialogs/PasutijumuAtlaseSummari.h"
#include <QString>
#include <vector>

struct FirmasIestatijumi;
struct Lietotajs;
class TMainFormDati;

namespace db {
class Connection;
}

// An order offered to a receiving waybill; its sum counts the lines outside the excluded goods group.
using SanemamsPasutijums = AtlasesPasutijums;

// Orders carried by vehicles the supplier pays for that no receiving waybill of this supplier has taken
// yet (its link text holding "|number|"), newest first; lines of the goods group set as excluded count
// for nothing, and an order with no other lines is not offered.
std::vector<SanemamsPasutijums> PasutijumiSanemsanai(db::Connection& c, int klients);
// Every line of the orders (the excluded group left out) becomes a line of the waybill with the
// order line's goods, price, quantity and VAT, and the orders' numbers are appended to the waybill's
// link text; lines, stock and link are one unit. Refuses a locked waybill or receiving date. Returns
// the lines written.
int SanemtNoPasutijumiem(TMainFormDati& sesija, db::Connection& c, const Lietotajs& l,
                         const FirmasIestatijumi& f, int pavadzime,
                         const std::vector<SanemamsPasutijums>& pasutijumi);

// "Pasūtījumu atlase (summārā)" of a receiving waybill.
class TPasutAtlaseSanemSummari : public TPasutijumuAtlaseSummari {
public:
    TPasutAtlaseSanemSummari(QWidget* owner, TMainFormDati& dati);
    TMainFormDati& Sesija;
    // Before each showing: the waybill and its supplier; the list is built again.
    void Sagatavot(db::Connection& c, int pavadzime, int klients);
    bool btSaveClick() override;

    int Rindas = 0; // lines written by the last save

private:
    db::Connection* m_c = nullptr;
    int m_pavadzime = 0;
};

TPasutAtlaseSanemSummari* GetPasutAtlaseSanemSummari(QWidget* owner, TMainFormDati& dati);
extern TPasutAtlaseSanemSummari* PasutAtlaseSanemSummari;
