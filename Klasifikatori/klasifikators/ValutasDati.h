#pragma once
#include "common/data/Lietotajs.h"
#include "platform/db/Connection.h"
#include "platform/ui/Busy.h"
#include <QDate>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

namespace net {
class HttpClient;
}

// One rate of N_VALUTA.
struct ValutasKurss {
    qint64 isn = 0;
    QString inos, konvUz;
    double kurss = 0;
    QDate datums;
};

// The currencies' data: the days with rates, newest first, and the rates of a day by code.
class TValutasDati {
public:
    explicit TValutasDati(db::Connection& c) : m_c(c) {}
    QList<QDate> Dienas() const;
    std::vector<ValutasKurss> Kursi(const QDate& diena) const;
    // Stores a rate (isn 0: a new one) with its stamps and log row ("J" with the new key, "L" with the
    // changed columns) in one save; returns the row's key.
    qint64 Saglabat(const ValutasKurss& k, const Lietotajs& l);
    // Deletes on the self-committing connection, then the shared one commits what it holds.
    static void Dzest(db::Connection& pasapstiprinosa, db::Connection& kopiga, const Lietotajs& l,
                      qint64 isn);

private:
    db::Connection& m_c;
};

// The rates service's address (scheme and host); a setting under Software\Tolvern\Kalnavo\Valutas.
QString KursuServisaAdrese();
void SaglabatKursuServisaAdresi(const QString& adrese);

// The rate of `kods` in the answer's lines: the line after "<ID>code</ID>", between its first six
// characters and "</Rate>", with a point as the decimal separator; nullopt when the code is missing.
// core::Error when the rate text is no number.
std::optional<double> KurssNoAtbildes(const QStringList& rindas, const QString& kods);

struct KursuImportaRezultats {
    int dienas = 0, rakstiti = 0;
    bool partraukts = false; // stopped by the user before a day; the days before it stay
};
// Fetches each day from `no` (01.01.2014 at the earliest) to `lidz` and writes the rates of the
// currencies the table already holds (the reciprocal of the service's value); each day's rates are
// stored together. core::Error naming the day when the service does not answer with success; the
// days before it stay stored. `progress` ticks and names each day; a stop ends the import before
// the next day, the days before it stored.
KursuImportaRezultats ImporteKursus(db::Connection& c, const Lietotajs& l, const net::HttpClient& http,
                                    const QString& adrese, const QDate& no, const QDate& lidz,
                                    ui::IProgress& progress = ui::noProgress());
