#pragma once
#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

struct Lietotajs;

namespace db {
class Connection;
}

// Sales read back from a department's cash register and booked as lines of the open sales
// waybill. The readers here take files and return sales; the booking takes a connection. Nothing
// here opens a window: questions and progress come in as callbacks.

// One sale as the register recorded it.
struct KasesPardosana {
    QString artikuls;
    double daudzums = 0;
    double summa = 0; // with VAT, in money
    QString nezinama; // the unknown-sales list's line for it; empty: an unknown sale leaves no trace
    QString kluda;    // a value that could not be read: the run stops at this sale
};

// Where the register's article is looked for in N_KLPREC.
enum class KasesMeklesana {
    Artikuls6,    // ARTIKULS6, then padded with zeros to six digits (OPTIMA internal code)
    VisiArtikuli, // any of ARTIKULS to ARTIKULS7
    // any of them by the article's first 25 characters; IMPPOSCENA0 goods are booked at price 0
    // (their quantity still moves stock)
    PosArtikuli,
    // ARTIKULS to ARTIKULS6 by the code's first 25 characters, ARTIKULS7 by the whole code, the
    // earliest column winning; a known sale of 0.001 or less in quantity is passed over
    PosKodi,
    // ARTIKULS alone; a known sale of 0.001 or less in quantity is passed over
    Artikuls1,
};

// The readers take the file's bytes and its name (for the messages) and refuse a file that is not
// of their format whole, with core::Error naming the file and the line: a line without the
// format's fields, a field that is no number of the format (the register files write a decimal
// point) or outside its kind's bound. Nothing is then booked.

// OPTIMA TXT: article field 2 (a whole number in plain form), quantity field 9, sum field 10 to
// the next comma or the line's end.
std::vector<KasesPardosana> LasitOptimaTxt(const QByteArray& baiti,
                                           const QString& fails = QStringLiteral("PAY.TXT"));
// OPTIMA 2 TXT: article field 2 as it is, quantity field 8 in thousandths, sum field 9 in cents.
std::vector<KasesPardosana> LasitOptima2Txt(const QByteArray& baiti,
                                            const QString& fails = QStringLiteral("X_REP.LOG"));
// SAMS 4 S: article field 1, sum field 2 in cents, quantity field 3 in hundredths.
std::vector<KasesPardosana> LasitSams4(const QByteArray& baiti,
                                       const QString& fails = QStringLiteral("PAY.TXT"));
// Qurion 5000 FromQurion.TXT: ";"-separated, only kind "1" records; article field 5 as it stands
// (eight characters from "2300": the last four), quantity field 8, amount field 9, each with a
// decimal comma or point.
std::vector<KasesPardosana> LasitQurion(const QByteArray& baiti,
                                        const QString& fails = QStringLiteral("FromQurion.TXT"));
// CHD 5-series and 3-series PAY.CSV: exactly three fields, article (a whole number in plain form),
// sum in cents, quantity in thousandths. Unknown sales are listed whatever their quantity.
std::vector<KasesPardosana> LasitCHD5010(const QByteArray& baiti,
                                         const QString& fails = QStringLiteral("PAY.CSV"));
// CHD ECRO PAY.CSV: the line's first quoted stretch (the goods name) cut out, then article field 1
// (plain form), quantity field 3 and sum field 4. A file whose last line lost its line end was cut
// and is refused whole at that line.
std::vector<KasesPardosana> LasitCHDEcro(const QByteArray& baiti,
                                         const QString& fails = QStringLiteral("PAY.CSV"));
// CHD POS NOKASE.TXT: article field 1 without its quotes (plain form), sum field 2, quantity field
// 3; unknown sales of quantity 0 leave no trace.
std::vector<KasesPardosana> LasitCHDPos(const QByteArray& baiti,
                                        const QString& fails = QStringLiteral("NOKASE.TXT"));
// An OPTIMA dBase table: F1 internal number (kind 0) or F2 article with F3 name (kind 5), F6
// quantity in thousandths, F7 sum in cents. core::Error when the table cannot be read or a record's
// number is none or out of bounds (naming the record).
std::vector<KasesPardosana> LasitOptimaDbf(const QString& cels, bool arArtikulu);

// The OPTIMA 2 TXT Z-mode file name of a day: yy_MM_dd.log.
QString Optima2ZFails(const QDate& diena);
// The unknown-sales list of a day: NEIEGAJA_dd.MM.yyyy.TXT.
QString NeiegajusoSaraksts(const QDate& diena);

struct KasesRezultats {
    int gramatotas = 0;     // lines booked and committed
    QStringList nezinamas;  // unknown-sales list lines of the run
    QString kluda;          // the failing sale's message (the run stopped there); empty when none
    QString kludasArtikuls; // that sale's article
};
// Books each known sale as a line of the waybill (PIECENOJ 0, the goods' VAT, CENA the sum
// without VAT per unit, 0 for quantity 0), moving current stock and logging a "J" row with the
// note (none for an empty note). One unit: each sale under a savepoint, so a failing sale is undone
// alone, stops the run and is reported; the lines before it are committed. A stock row another
// workstation holds is no failing sale: the whole unit is undone and runs again after a pause
// (rakstitaji::AtkartotPecKonflikta), and after the last attempt rakstitaji::Konflikts leaves with
// nothing booked. Locked day or waybill: core::Error before anything is written. `statuss` hears
// "Nav atrasts <article>". `sakt` runs first inside the unit (the booked file's record,
// KasesGramatotVienreiz); what it throws leaves with nothing written.
KasesRezultats GramatotPardosanas(db::Connection& c, const Lietotajs& l, qint64 pavadzime,
                                  const std::vector<KasesPardosana>& p, KasesMeklesana m,
                                  const QString& piezime,
                                  const std::function<void(const QString&)>& statuss = {},
                                  const std::function<void()>& sakt = {});

// Appends the lines to the day's unknown-sales list in the folder (code page 1257, CR LF).
// False when the file cannot be written.
bool PierakstitNezinamasPardosanas(const QString& mape, const QStringList& rindas, const QDate& diena);
