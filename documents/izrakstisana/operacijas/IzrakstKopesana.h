#pragma once
#include "common/numbering/PavadzimjuNumuri.h"
#include "documents/izrakstisana/rindas/IzrakstRindas.h"
#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

class TMainFormDati;

namespace db {
class Connection;
}
class TIzrakstisanaDati;
class TO_prcoutTable;

// The texts an operation shows for the locks of a saved waybill it would change.
struct BlokaTeksti {
    QString Diena, Bloks, Eksports;
};
// The editing texts (locked day, PZ_BLOK, exported).
BlokaTeksti LabosanasBlokaTeksti();
// The first lock that keeps the waybill from being changed, as the tool's text; empty when none
// (also for a waybill that does not exist).
QString PavadzimesBloks(db::Connection& c, qint64 pavadzime, const BlokaTeksti& t);
// The same, thrown as core::Error.
void ParbauditBloku(db::Connection& c, qint64 pavadzime, const BlokaTeksti& t);

// A saved waybill's header as the line save takes it; Pavadzime 0 when it does not exist.
RindasGalva SaglabatasRindasGalva(db::Connection& c, qint64 pavadzime);
// The writer of lines added to that saved waybill: its header values, the log note, stock moved.
void SaglabatasPavadzimesRakstitajs(TO_prcoutTable& w, const RindasGalva& g, const QString& piezimes);
struct SaglabataRinda {
    qint64 Isn = 0;
    RindasVertibas Vertibas; // the line save's columns as stored
};
// The waybill's lines in entry order; with `virs`, only those of a greater quantity.
std::vector<SaglabataRinda> SaglabatasRindas(db::Connection& c, qint64 pavadzime,
                                             std::optional<double> virs = {});

// Marked waybill keys as the text of an IN list (integers only).
QString AtslegasTeksts(const std::vector<qint64>& atslegas);

// What the copy and the summary need from the window.
struct KopesanasVide {
    QString Lietotajs;
    bool VarZemMinCen = false;
    bool TikaiTekosaDiena = false;
    QString LietotajaNodalas;
    PZNumuraJautajums jautatNumuru;                  // a taken "-KOPIJA" number
    std::function<bool(const QString&)> apstiprinat; // Yes/No after the checks; empty: yes
};

struct KopesanasRezultats {
    qint64 Pavadzime = 0;  // the new waybill; 0 when the header check refused it
    QString Atteikums;     // the header check's text then
    QStringList Izlaistas; // articles of lines left out for lack of stock
};

// The quantity a copy of `procents` takes of a line of `daudzums`: all at 100, else whole for
// piece goods and in hundredths for the rest (halves to even); 0 for a text that is no number.
// core::Error for a percentage below 0 or above 100.
double KopijasDaudzums(const QString& procents, double daudzums, bool gabali);

// Copies the waybill into a new one (header check, header save and line saves), taking `procents`
// of every line; below 100 the source keeps the rest (it must not be locked). One unit: committed
// once or nothing. The list of `d` must be open; it stands on the new header afterwards.
KopesanasRezultats KopetPavadzimi(TIzrakstisanaDati& d, TMainFormDati& sesija, const Lietotajs& l,
                                  const FirmasIestatijumi& f, qint64 avots, const QString& procents,
                                  const KopesanasVide& v);

// A new waybill with the header of `tekosa` and the lines of the marked waybills summed per
// goods, discount and VAT rate (average price). The marked waybills are not changed. One unit.
// Refused (core::Error, nothing written) on a locked day of `tekosa`, without it, or with no marks;
// nothing either when the question is not answered Yes.
KopesanasRezultats SummaraPavadzime(TIzrakstisanaDati& d, TMainFormDati& sesija, const Lietotajs& l,
                                    const FirmasIestatijumi& f, qint64 tekosa,
                                    const std::vector<qint64>& iezimetas, const KopesanasVide& v);

// The lines of the marked waybills as the workbook PZ_SUM.XLSX (one sheet, 15 columns), in the
// order of the marks. core::Error when the file cannot be written.
void VeidoPZXLS(db::Connection& c, const std::vector<qint64>& iezimetas, const QString& cels);
