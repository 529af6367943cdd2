#pragma once
#include "common/data/Lietotajs.h"
#include "documents/ramis/DokumentaLogs.h"
#include "platform/db/Condition.h"
#include "platform/db/DataSet.h"
#include <QDate>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>

// The orders register's data: the order list O_PAVADZ over O_PASPAV, the lines O_PRECE of one order
// over O_PASPRC, the structural units of the current order's client and the payment kinds. Every data
// set runs on the main connection in its shared transaction.
class TPasutijumiDati {
public:
    explicit TPasutijumiDati(db::Connection& c);
    ~TPasutijumiDati();
    TPasutijumiDati(const TPasutijumiDati&) = delete;
    TPasutijumiDati& operator=(const TPasutijumiDati&) = delete;

    db::Connection& conn() const { return m_c; }

    db::DataSet O_PAVADZ;
    db::DataSet O_PRECE;
    db::DataSet N_KL_STRV;
    db::DataSet qApmaksVeidi;

    // The register fills its header fields and refreshes its commands here after the list moves, and
    // its line fields after the lines move.
    std::function<void()> EdO_PAVADZAfterScroll;
    std::function<void()> EdO_PRECEAfterScroll;
    // Raised while the list query looks for an order: the header refresh then waits for its end.
    bool NeritinatPecScroll = false;

    // The import file dialog: each caller sets its title, file name, filter ("Text|*.csv") and default
    // extension before Execute, which gives the chosen path (empty when cancelled).
    struct ImportaFails {
        QString Title, FileName, Filter, DefaultExt;
        QString Execute() const;
    } GetImportFile;

    // The lines of one order sorted by a stored order text (checked by PasutijumuRinduKartiba).
    void AtvertRindas(int pasutijums, const QString& kartibaO_PRECE);
    // The structural units of a client, for the header's unit box.
    void AtvertStruktVienibas(int klients);

    // Header and line columns the data sets write.
    static const QStringList& GalvasKolonnas();
    static const QStringList& RindasKolonnas();
    // The columns of the list and of the lines as their statements return them.
    static QStringList SarakstaLauki();
    static QStringList RinduLauki();

private:
    db::Connection& m_c;
};

extern TPasutijumiDati* PasutijumiDati;

// ---- the order list

// The filter window's values as the list reads them; item 0 of each choice means all.
struct PasutijumuFiltrs {
    QDate DatumsNo{1900, 1, 1}, DatumsLidz{3000, 1, 1};
    QDate TerminsNo{1900, 1, 1}, TerminsLidz{3000, 1, 1};
    bool chkPasTerm = true;
    QString NrPavadz;
    int Klients = 0, OtrsKlients = 0, Nodala = 0, Agents = 0, Masina = 0;
    bool CheckKlienti = true, chkOtrsKlients = true, CheckDepart = true, chkAgents = true, chkSoferi = true;
    int ApstiprNeapstipr = 0, rdElExpFlag = 0, rdbApmaksa = 0, rdPasutVeids = 0, rdTranspApr = 0;
    // "Nav apstrādāts", "Daļēja P/Z", "Atkrauts pilnībā", "Ir apstrādāts", "Nesūtīs", "Apstrādē"
    std::array<bool, 6> Statusi{};
    QString Grupa;
    bool chkVisasNodGrupas = true;
    bool chkWebPasutijumi = false, chkPrepAgents = false;
    bool chkBezSanRekiniem = false, chkBezIzrakstRekini = false;
};

// Who asks: the allowed departments ("3,5"; empty: all) and whether only approved orders show.
struct PasutijumuLietotajs {
    QString nodalas;
    bool drikstBlack = false;
};

// The list's condition, date first. The user's department list is read as integer keys; a list that
// does not parse lets no order through.
db::Condition PasutijumuSarakstaNosacijums(const PasutijumuFiltrs& f, const PasutijumuLietotajs& l);
const db::ColumnList& PasutijumuSarakstaKolonnas();

// The one check of a stored sort text: a field of the grid's select list or one of the register's
// composite sorts, each followed by ASCENDING or DESCENDING, as the SQL after ORDER BY; anything else
// gives an empty text (unsorted). The print forms call the same check.
QString PasutijumuKartiba(const QString& kartiba);
// The same for the lines; anything else gives " O_PASPRC.ISN ".
QString PasutijumuRinduKartiba(const QString& kartiba);
// The sort text after a title click (each click flips the direction).
QString PasutijumuKartibaPecKlikska(const QString& lauks, const QString& tagadeja);
QString PasutijumuRinduKartibaPecKlikska(const QString& lauks, const QString& tagadeja);
// The list's titles shown bold under a sort text.
QStringList PasutijumuTreknieLauki(const QStringList& lauki, const QString& kartiba);

// The statement of one list page (1000 orders from (lapa - 1) × 1000); `kartibaSql` from
// PasutijumuKartiba, empty for none. The "Bez … rēķiniem" filters drop the page's orders that already
// have such an invoice. Parameters go to `p`.
constexpr int PasutijumuLapa = 1000;
QString PasutijumuSarakstaSql(const db::Condition& nosacijums, int lapa, const QString& kartibaSql,
                              bool bezSanemsanas, bool bezIzrakstisanas, db::Params& p);

// The keys of every order the list's condition selects, over all its pages: a subquery for "ISN IN (…)".
QString PasutijumuSarakstaAtslegasSql(const db::Condition& nosacijums, db::Params& p);

// An order's date by its key; invalid when there is no such order.
QDate PasutijumaDatums(db::Connection& c, int isn);
// Sets the filter to one order date as widening does: the other choices that could hide the order are
// reset; the vehicle, department group, export, payment and prepared-by-agent choices stay.
void PaplasinatFiltru(PasutijumuFiltrs& f, const QDate& datums);

// Handed to Dynamics 365 as every register asks it.
using ramis::IrNodotsD365;

// "Daudzums logs = Veids + daudzums veidā" for all users: written and committed at once with a log row.
void SaglabatVeidsDaudzums(db::Connection& c, const Lietotajs& l, bool ieslegts);
bool LasitVeidsDaudzums(db::Connection& c);
// Whether the settings switch of unapproved-article lines is on (its value trimmed is "1").
bool LasitZornetAtsifr(db::Connection& c);
