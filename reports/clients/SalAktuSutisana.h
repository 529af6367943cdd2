#pragma once
#include "common/data/Epasts.h"
#include "platform/db/Condition.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace db {
class Connection;
}

// The addresses of one address text as a clerk types them: split at commas, semicolons and blanks,
// empty pieces dropped.
QStringList SadalitAdreses(const QString& teksts);

// One client that gets its reconciliation act by mail: its addresses, each once (exact match) in the
// order met (the card's subscription address first, then its structural units' five), and the pieces
// refused as addresses.
struct AktaSanemejs {
    qint64 klients = 0;
    QString nosaukums;
    QStringList adreses, sliktas;
};

// The clients of the client-card (N_KLIENT.ISN) and group (ISKLGRUPA) selections with an address on
// their card or on one of their structural units, by name; a client whose texts hold no valid address
// is listed with its refused pieces only.
std::vector<AktaSanemejs> AktuSanemeji(db::Connection& c, const db::Condition& klienti,
                                       const db::Condition& grupas);

// The message of an act: its subject, and the body read from that file (every line followed by CR LF;
// empty when the file is not there).
QString AktaTema(const QString& firma);
QString AktaTeksts(const QString& fails);

// What a mail run did, for its closing message.
struct AktuSutisanasRezultats {
    int klienti = 0;  // clients whose act was written
    int vestules = 0; // messages the sender took
    int kludas = 0;   // messages the sender refused
    int sliktas = 0;  // pieces skipped as no address
};
