#pragma once
#include "common/data/FirmasIestatijumi.h"
#include "common/data/Lietotajs.h"
#include "common/numbering/PavadzimjuNumuri.h"
#include "platform/core/Clock.h"
#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

class TMainFormDati;

namespace db {
class Connection;
}

// Imports into sales waybills. Each checks the waybill's locks first and writes a whole file or
// nothing: a failing line throws core::Error and leaves nothing of the file stored.

// ---- bar-module files (MIRDEX.BAR: article and quantity; MIRDEX.CSV: a code naming goods and certificate)

struct IzrMirdexRinda {
    int rinda = 0;                  // line number in the file, from 1
    QByteArray baiti;               // the line as read, its line end included
    QString artikuls;               // the article, or the code of a .CSV line
    std::optional<double> daudzums; // none when the quantity text is no number (.BAR only)
};
// The lines of a .BAR file (code page 1257); a line whose seventh character is "A" or "B" carries
// one more leading field. Empty lines are passed over.
std::vector<IzrMirdexRinda> LasitIzrMirdexBar(const QByteArray& baiti);
// The lines of a .CSV file: the third field is the code.
std::vector<IzrMirdexRinda> LasitIzrMirdexCsv(const QByteArray& baiti);

// The goods a bar-module article names (0: none).
int IzrMirdexPrece(db::Connection& c, const QString& artikuls);

struct IzrMirdexRezultats {
    int rindas = 0;             // lines written
    QList<QByteArray> nezinami; // lines whose goods were not found, as read
};
// Writes one line per known article into the waybill through the line save (stock moved, a log row
// per line), as one unit. A .BAR line is priced by the goods' sale price 1 and gets its certificate
// from the department's batches; a .CSV line gets the certificate its code names (created when
// missing) and the goods' stock under it. Locked day, locked or exported waybill: core::Error first.
// Written in the name of `l`; a deposit tare priced as the goods card of `l` and `f` prices it.
IzrMirdexRezultats ImportetIzrMirdex(db::Connection& c, TMainFormDati& sesija, const Lietotajs& l,
                                     const FirmasIestatijumi& f, qint64 pavadzime,
                                     const std::vector<IzrMirdexRinda>& rindas, bool arSertifikatiem);
// Appends the unknown lines to NEIEGAJA.BAR or NEIEGAJA.CSV beside the file read; core::Error
// when it cannot be written.
void PierakstitNeiegajusas(const QString& avotaFails, const QList<QByteArray>& rindas);

// ---- spreadsheet files: the first sheet, a title row, columns by number (0: no such column)

struct IzrXlsKolonnas {
    int Artikuls = 0, Daudzums = 0, Cena = 0, Komentars = 0, Klients = 0, Datums = 0, Numurs = 0, Serija = 0,
        ApmVeids = 0, ApmTermins = 0, Debets = 0, Kredits = 0;
};
// The register's settings (a missing value or one that is not a number is 0); `ir`, when given,
// gets 1 for each value the key holds and 0 for each it lacks.
IzrXlsKolonnas LasitIzrXlsKolonnas(IzrXlsKolonnas* ir = nullptr);
// Whether the settings were ever stored.
bool IzrXlsKolonnasIr();
void SaglabatIzrXlsKolonnas(const IzrXlsKolonnas& k);

struct IzrXlsRinda {
    int rinda = 0; // row number in the sheet, the title row being 1
    QString artikuls, daudzums, cena, komentars, klients, datums, numurs, serija, apmVeids, apmTermins,
        debets, kredits;
};
// Every data row's cells as text; a file that cannot be read throws core::Error naming it.
std::vector<IzrXlsRinda> LasitIzrXls(const QString& cels, const IzrXlsKolonnas& k);

struct IzrXlsRezultats {
    int rindas = 0;           // lines written
    int pavadzimes = 0;       // waybills written
    QStringList neimportetas; // rows left out, each with its reason
};
// Each row with an article and a quantity other than 0 becomes a line of the waybill through the
// sales writer (a price of 0 priced by it); rows of unknown articles are left out and listed.
// Written as `l`; an article is looked up as the goods card of `l` and `f` finds it.
IzrXlsRezultats ImportetIzrXlsVienaPavadzime(db::Connection& c, const Lietotajs& l,
                                             const FirmasIestatijumi& f, qint64 pavadzime,
                                             const std::vector<IzrXlsRinda>& rindas, bool arKomentaru);

// What the new waybill being entered in the register lends to the headers of the file.
struct IzrXlsJaunaGalva {
    int Nodala = 0, Agents = 0, Masina = 0;
    QDate Datums;   // for rows without a date
    QString Numurs; // for rows without a number
    QDate Sodien = core::today();
    bool TikaiTekosaDiena = false;
    QString LietotajaNodalas;
};
// Consecutive rows with the same date, number, series and client make one new waybill, written with
// its first line. A header the header check refuses, or whose client is not known, is left out with
// its rows and listed.
// Written as `l` with the firm's settings `f`.
IzrXlsRezultats ImportetIzrXlsArDalijumu(db::Connection& c, TMainFormDati& sesija, const Lietotajs& l,
                                         const FirmasIestatijumi& f, const std::vector<IzrXlsRinda>& rindas,
                                         const IzrXlsJaunaGalva& jauna, const PZNumuraJautajums& jautat);

// ---- certificates

// One line of quantity 1 per certificate, each a copy of the line being entered (goods, price,
// discount, VAT), with its stock movement; all as one unit. Locks first; an empty list writes nothing.
// Written in the name of `l`; a deposit tare priced as the goods card of `l` and `f` prices it.
int PievienotSertifikatuSarakstu(db::Connection& c, TMainFormDati& sesija, const Lietotajs& l,
                                 const FirmasIestatijumi& f, qint64 pavadzime, int prece, double cena,
                                 double atlaide, double nodoklis, const std::vector<qint64>& sertifikati,
                                 bool kasesParrekins);
// Gives the lines from `noRindas` (a line key; 0: all) to the last, in entry order, the certificate
// of the department's batches that covers their quantity, as one unit. Returns the lines changed.
int PieskirtSertifikatus(db::Connection& c, const Lietotajs& l, qint64 pavadzime, qint64 noRindas,
                         bool arAtlikumu, bool fifo);
