#pragma once

#include <QString>
#include <memory>

class QJsonObject;
namespace db {
class Connection;
}

struct D365Vide;
struct Lietotajs;

// The master data of the GET run, each record written and kept by itself, matched by the code the
// service knows it by: vendors and customers by IDKODS, categories by GRUPKOD, products by ARTIKULS5.
// 0, or -1 when the operation failed (logged; the records before it kept, its date unmoved).
int GetVirselVendors(D365Vide& v);
int GetVirselCustomers(D365Vide& v);
int GetCategories(D365Vide& v);
int GetVirselProducts(D365Vide& v);

// The parts of one ItemBarCodeOther list: the second article (13 characters), the third and fourth
// (25) and the rest after the fourth, as the goods row keeps them.
struct D365Svitrkodi {
    QString a2, a3, a4, n;
};
D365Svitrkodi D365SadalitSvitrkodus(const QString& saraksts);

// The goods row of one product by its number (ARTIKULS5): its group, supplier, certificate and deposit
// goods looked up, the 39 columns written in one update-or-insert and kept by their own save. The
// statements are prepared once for the whole list.
class D365ProduktuRakstitajs {
public:
    // Refused (TiesibuAtteikums) unless the user may run the D365 exchange's writes.
    D365ProduktuRakstitajs(db::Connection& c, const Lietotajs& l);
    ~D365ProduktuRakstitajs();
    D365ProduktuRakstitajs(const D365ProduktuRakstitajs&) = delete;
    D365ProduktuRakstitajs& operator=(const D365ProduktuRakstitajs&) = delete;
    void Rakstit(const QJsonObject& produkts);

private:
    struct Vaicajumi;
    static std::unique_ptr<Vaicajumi> vaicajumi(db::Connection& c, const Lietotajs& l);
    std::unique_ptr<Vaicajumi> m;
};
