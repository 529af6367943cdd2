#pragma once
#include "common/data/Epasts.h"
#include <QString>

namespace db {
class Connection;
}

// What the mail sender needs beyond the firm's settings row: kept per workstation under the
// key "Epasts" of the system's root, so no secret is among them.
struct EpastaVide {
    // The one mail service that wants STARTTLS with TLS 1.2 whatever the TLS text says; compared
    // exactly with the host setting. Empty: none.
    QString MakonaHosts;
    int SavienojumaLaiks = 30; // seconds to connect
    int SutisanasLaiks = 300;  // seconds for the whole exchange
    // Allows a login over a connection that is not encrypted. Off: a password with a TLS text naming
    // no TLS is a connection failure.
    bool AtlautParoliBezTLS = false;
    // Trusted roots beside the system's (a PEM file); empty: the system's.
    QString Sertifikati;
};
// The values under the registry key, defaults where a value is missing.
EpastaVide EpastaVideNoRegistra();

// Results of SendEMail.
enum EpastaRezultats {
    EpastsNosutits = 1,
    EpastsNavFaila = -1,
    EpastsNavHost = -2,
    EpastsNavLietotaja = -3,
    EpastsNavSutitaja = -4,
    EpastsNavSanemeja = -5,
    EpastsCitaKluda = -6,
    EpastsNavSavienojuma = -7,
    EpastsNeNosutits = -8,
};

// The message of a result that names a mail setting left empty (-2 to -4); empty for any other. The
// sender shows it itself only when no recipients are named: a caller naming them shows it.
QString EpastaIestatijumuZina(int rezultats);

// Sends one message with the mail settings of N_ISI, read afresh on each call on `c`; shows its own
// messages (a caller only tests the result). Attachments: full paths or empty. Recipients: addresses
// separated by commas; empty means the default list of the settings. A failure that is neither the
// connection nor the transfer is stored in the error log in the name of `lietotajs`.
// With `zina` the message it would show is put there instead (the last, empty when sent).
int SendEMail(db::Connection& c, const QString& lietotajs, const EpastaVide& vide, const QString& pielikums1,
              const QString& teksts, const QString& adresati, const QString& tema, const QString& pielikums2,
              QString* zina = nullptr);

// The sender as the service mail of the program (IestatitServisaEpastu).
class TSendEMail : public IServisaEpasts {
public:
    TSendEMail(db::Connection& c, QString lietotajs, EpastaVide vide)
        : m_c(c), m_lietotajs(std::move(lietotajs)), m_vide(std::move(vide)) {}
    int SendEMail(const QString& pielikums1, const QString& teksts, const QString& adresati,
                  const QString& pielikums2, const QString& tema) override {
        return ::SendEMail(m_c, m_lietotajs, m_vide, pielikums1, teksts, adresati, tema, pielikums2);
    }
    int SendEMailKlusi(const QString& pielikums1, const QString& teksts, const QString& adresati,
                       const QString& pielikums2, const QString& tema, QString& zina) override {
        zina.clear();
        return ::SendEMail(m_c, m_lietotajs, m_vide, pielikums1, teksts, adresati, tema, pielikums2, &zina);
    }

private:
    db::Connection& m_c;
    QString m_lietotajs;
    EpastaVide m_vide;
};
