#pragma once
#include <memory>

class QJsonObject;

struct D365Vide;

// The stores' sales since the last complete run, each a locked sales waybill (the sale's record key
// in D365_ID) written whole through the sales-waybill writer, its lines taking the goods off the
// department's stock; a sale already held by its D365_ID is passed over, so a rerun writes nothing
// twice. A sale without its client code goes to client 1. 0 or -1.
int GetStoreSales(D365Vide& v);
// The transfers between departments, each a locked transfer waybill without prices, its lines with
// their certificates (found or made once), the stock moved out of one department and into the other;
// a transfer already held by its D365_ID is passed over. 0 or -1.
int GetTransfers(D365Vide& v);
// The purchase orders: each a locked receiving waybill at price 0, a return order a return waybill
// to the supplier with its quantities turned positive; an order already held by its D365_ID in its
// own table is passed over. 0 or -1.
int GetPurchaseOrders(D365Vide& v);

// One store sale as its locked sales waybill, header, lines and stock movements in one save; false
// when a waybill already holds its D365_ID. The statements are prepared once for the whole list.
class D365PardosanuRakstitajs {
public:
    explicit D365PardosanuRakstitajs(D365Vide& v);
    ~D365PardosanuRakstitajs();
    D365PardosanuRakstitajs(const D365PardosanuRakstitajs&) = delete;
    D365PardosanuRakstitajs& operator=(const D365PardosanuRakstitajs&) = delete;
    bool Rakstit(const QJsonObject& pardosana);

private:
    struct Vaicajumi;
    D365Vide& m_v;
    std::unique_ptr<Vaicajumi> m;
};
