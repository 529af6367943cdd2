#pragma once
// The system's e-shop clients given customer accounts in the OpenCart shop: the customer with its
// password hash, a default address and a customer group of its own, keyed by the customer's number.
#include <QDate>
#include <QString>
#include <functional>

struct Lietotajs;

class OcSavienojums;
namespace db {
class Connection;
}
namespace ui {
struct IProgress;
}

struct OcKlientuSaites {
    std::function<void(const QString&)> statuss;
    std::function<void(const QString&)> kluda; // a failed insert, which the run passes over
};

// Buyers marked for the e-shop with a structural unit whose e-mail the shop does not know yet, in
// key order; a client the shop knows is left as the shop has it. The shop never gets a plain
// password: a plain PIN code is stored as hash:salt first, an empty one becomes a random password
// stored so. In maintenance mode, off again on every way out. Returns the customers created.
int SutitKlientusOc(db::Connection& c, const Lietotajs& l, OcSavienojums& s, const QDate& sodien,
                    const OcKlientuSaites& saites, ui::IProgress& gaita);
