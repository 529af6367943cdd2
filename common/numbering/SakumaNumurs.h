#pragma once
#include <QString>

namespace db {
class Connection;
}

// The registers whose workstations number new documents from a counter of their own.
enum class NumuretaTabula {
    Atgriezsana = 2,
    Parvietosana = 3,
    Pasutijums = 4,
    Inventarizacija = 5,
    Parcenosana = 6
};

struct SakumaNumurs {
    int Skaititajs = 0;
    QString Serija;
};

// The counter a register proposes its next new document from. A workstation that never numbered one
// (counter 0 or less) starts after the greatest whole number of the register's documents, in the
// series of the newest one when it keeps no series of its own (stock-taking and repricing acts have
// none), so it
// neither proposes 0 nor a number in use; a counter in use stays as it is, with its series.
SakumaNumurs RegistraSakumaNumurs(db::Connection& c, NumuretaTabula t, int skaititajs, const QString& serija);
// The counter `skaititajs` as the register writes it in `serija` (stock-taking and repricing acts: in
// the register): as the series writes its numbers, plain in a series that holds none yet
// (NumursKaSerija).
QString RegistraNumurs(db::Connection& c, NumuretaTabula t, int skaititajs, const QString& serija);
