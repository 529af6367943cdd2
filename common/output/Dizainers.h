#pragma once
#include "common/data/FirmasIestatijumi.h"
#include "common/output/UzlimjuDati.h"
#include <QDate>
#include <QImage>
#include <QString>
#include <functional>
#include <memory>

namespace db {
class Connection;
class DataSet;
} // namespace db

// What the goods-information object answers for one goods item (the label price and the
// promotion of each price number 1 … 16).
struct UzlimesCenuJautajums {
    qint64 prece = 0;
    int cenuVeids = 0;  // 1 for a client, 2 for a department, 0 the object's defaults
    qint64 atslega = 0; // the client or department of the price kind
    qint64 nodala = 0;
    QDate datums;
    double klientaAtlaide = 0;
};
struct UzlimesCenas {
    double cena = 0;          // the sale price
    double grupasAtlaide = 0; // goods-group discount percentage left by the price computation
    double akcijasCena[16] = {};
    double pirmsAkcijas[16] = {};
    QDate akcijaNo[16], akcijaLidz[16];
};
// Read on the connection the labels' rows come from.
using UzlimesCenuAprekins = std::function<UzlimesCenas(db::Connection&, const UzlimesCenuJautajums&)>;
// The goods subsystem registers its price computation here; without one, labels keep the prices
// their statement delivered.
void IestatitUzlimesCenuAprekinu(UzlimesCenuAprekins f);

// Tells the user a message; the window supplies it.
using DizaineraZinojums = std::function<void(const QString&)>;

// The designer's program file, looked up in the current folder.
QString KorvelaFails();

// Writes the rows of the statement, run with its parameters on `c` (or, when it is empty, of the caller's
// data set)
// with the label fields added into "QRDesign_<date>_<time>_<ms>.xml" in the private folder of working
// copies (DokumentuIzvade::DarbaKopijuMape) and starts the
// designer with -"layout" -"pdf" -"data file" -3 (or -4). Returns the data file's path, empty when nothing
// was written. What went wrong is told to `zinot` (the window shows it). With `gaidit` it returns only
// after the designer has ended (a PDF it writes is then there to use).
QString QRDesignReport(db::Connection& c, const UzlimjuVaicajums& vaicajums, db::DataSet* dati, int kopijas,
                       bool aprekinatCenas, qint64 nodala, qint64 klients, const QString& izkartojums,
                       const QString& pdfFails, bool rezims4, const DizaineraZinojums& zinot,
                       bool gaidit = false);

// Hands the rows, read on `c`, to the outside label program (the firm's PL_ZIMES_PATH) as "PlauktuZimes.csv"
// in the private folder of working copies, which the program is given as its temporary folder
// ("ISN;quantity;ISIERAKSTS;" lines, code page 1257), with the kind number as its one argument.
// Failures after the program check are silent.
void CallAlternartPlZimes(db::Connection& c, const FirmasIestatijumi& f, const UzlimjuVaicajums& vaicajums,
                          int veids, int viensGabala, const DizaineraZinojums& zinot);

// A QR code (version chosen by size, level M, 8-bit text in code page 1257), each module a square
// of the given pixels, black on white without a quiet zone; saved as BMP when a file is named.
// Null when drawing or saving failed; an empty image when the text could not be encoded.
std::unique_ptr<QImage> QRKodsBitmap(const QString& teksts, int pikseliModulim, const QString& fails);
