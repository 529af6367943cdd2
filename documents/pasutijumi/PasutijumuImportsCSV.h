#pragma once
#include <QString>
#include <QStringList>
#include <functional>

namespace db {
class Connection;
}

// What an order import from a semicolon-separated file did.
struct CSVImportaIznakums {
    int pasutijumi = 0; // orders written
    int rindas = 0;     // order lines written
    // The file's lines left out because their client code names no client, as read.
    QStringList bezKlienta;
    bool partraukts = false; // stopped at a line that could not be written
};

// Reads order lines ("client code;date;number;delivery date;comment;article;quantity;price with VAT;
// discount") into orders of department `nodala` and agent `agents`: consecutive lines of one client and
// number form one order, written with its lines as one unit through the order writer. A line whose
// client is not found opens no order and joins none (named in one message at the end); a line whose
// article names no goods is left out. A line that cannot be written, or an order's date that is no
// date, stops the import with a message: the orders before it stay, that order leaves nothing.
// The file is in code page 1257 unless a byte-order mark names its encoding.
CSVImportaIznakums ImportsNoCSV(db::Connection& c, const QString& fails, int nodala, int agents,
                                const std::function<void(const QString&)>& zinot);
