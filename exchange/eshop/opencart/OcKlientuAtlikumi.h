#pragma once
// Each e-shop client's balance shown in the OpenCart shop as the customer's one 'Atlikums' transaction.
#include <QDate>
#include <QString>
#include <functional>

class OcSavienojums;
namespace db {
class Connection;
}
struct Lietotajs;
namespace ui {
struct IProgress;
}

struct OcKlientuAtlikumuRezultats {
    int nosutiti = 0;
    int izlaisti = 0; // the shop's customer of that id has another e-mail
};

// Every client marked for the e-shop whose IDKODS is the shop's customer number (digits only). A shop
// customer of that number with another e-mail than the client's is someone else: skipped and told
// through `zina`. The shop stays open meanwhile; `gaita` may cancel between clients.
// Refused (TiesibuAtteikums) before anything is sent for a user without the shop exchange's right.
OcKlientuAtlikumuRezultats SutitKlientuAtlikumusOc(db::Connection& c, const Lietotajs& l, OcSavienojums& s,
                                                   const QDate& sodien,
                                                   const std::function<void(const QString&)>& statuss,
                                                   const std::function<void(const QString&)>& zina,
                                                   ui::IProgress& gaita);
