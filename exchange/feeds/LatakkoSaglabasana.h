#pragma once
#include "common/data/Lietotajs.h"
#include "exchange/feeds/LatakkoSaraksts.h"
#include <QByteArray>
#include <QSet>
#include <functional>

namespace db {
class Connection;
}
namespace ui {
struct IProgress;
}

// The three feeds in the order the save handles them.
enum class Barotne { Latakko = 0, RiepuZona = 1, Egzotika = 2 };

// The feeds' balances waybills (O_PAVADZ keys; 0: none chosen).
struct AtlikumuPavadzimes {
    int latakko = 0, riepuZona = 0, egzotika = 0;
    int atslega(Barotne b) const {
        return b == Barotne::Latakko ? latakko : b == Barotne::RiepuZona ? riepuZona : egzotika;
    }
};

// A picture fetched by address: its bytes, or empty with the reason in `kluda`.
using BildesIeguve = std::function<QByteArray(const QString& adrese, QString& kluda)>;
namespace net {
class HttpClient;
}
// A picture's fetch through `h`: http or https only, certificates verified, size and time capped.
QByteArray IegutBildi(const net::HttpClient& h, const QString& adrese, QString& kluda);

struct SaglabasanasIevade {
    AtlikumuPavadzimes pavadzimes;
    double defPvn = 0;
    QString latakkoBildes; // the Latakko picture service's base address
    // Feeds whose read failed this run: their waybill, lines and dates stay as they were.
    QSet<Barotne> neizdevusies;
    BildesIeguve bilde;
};

// Writes the feed list into the goods catalogue and the feeds' balances waybills in one save: groups
// and extra groups found or added, goods matched by (ARTIKULS5, ISPRKLIENT) and overwritten or added
// (a new one gets its picture), one waybill line per goods item, the lines of vanished articles
// deleted, the waybills redated; after the commit the departments' current stock is rebuilt. A
// missing choice throws core::Error with its message and writes nothing; an error inside the pass
// undoes the whole save. `zinot` gets the process log's lines (text, replace the last line).
void SaglabatSarakstu(db::Connection& c, const Lietotajs& l, const SaglabasanasIevade& iev,
                      const std::vector<PiegadesIeraksts>& saraksts,
                      const std::function<void(const QString&, bool)>& zinot, ui::IProgress& gaita);
