#pragma once
#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <functional>
#include <vector>

struct Lietotajs;
namespace db {
class Connection;
}

// What one shop's stock run reads of the window.
struct WooAtlikumuAtlase {
    int veikals = 1;        // 1: the product reference in ARTIKULS7, 2: in ARTIKULS6
    int cenasNr = 1;        // PARDCENA1 .. PARDCENA16
    QList<int> nodalas;     // none: every department
    bool tikaiJaunas = false;
    QDateTime iepriekseja;  // lines written or edited since this moment, when tikaiJaunas
    QDate sodien;           // the day the web sale is judged by
    // From this many goods on, the stock is read for all of them in one grouped pass instead of two
    // reads per goods item.
    int vienaLasisanaNo = 500;
};

// One goods item's stock request: the shop's product and variation ids (digits only, else empty and
// the item is not sent) and the body of its PUT.
struct WooAtlikumuPrece {
    int isn = 0;
    QString nosaukums, atsauce, produkts, variacija;
    bool derigs = false; // the reference gave ids of digits only
    QByteArray kermenis;
    QString cels() const; // "/wp-json/wc/v3/products/12" or ".../products/12/variations/34"
};

// The goods of the shop's departments that the shop knows (a reference in its column), each with its
// stock over the shop's departments, its prices and one stock value per department row, in the order
// of the goods and then of the departments. `progress` gets each department row and the total. The stock
// goes into the shop as the exchange's run: its right is asked before anything is sent.
std::vector<WooAtlikumuPrece> WooAtlikumuPreces(db::Connection& c, const Lietotajs& l,
                                                const WooAtlikumuAtlase& a,
                                                const std::function<void(int, int)>& progress = {});
