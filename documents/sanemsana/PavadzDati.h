#pragma once
#include "common/data/Lietotajs.h"
#include "platform/db/Condition.h"
#include "platform/db/DataSet.h"
#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <utility>
#include <vector>

// The receiving register's data: the waybill list O_PAVADZ, the lines O_PRECE of one waybill and the
// small lookups the register's satellites share. Every data set runs on the main connection in its
// shared transaction; every post of the register happens inside a save scope, which commits it.
class To_pavadzDati {
public:
    explicit To_pavadzDati(db::Connection& c);
    ~To_pavadzDati();
    To_pavadzDati(const To_pavadzDati&) = delete;
    To_pavadzDati& operator=(const To_pavadzDati&) = delete;

    db::Connection& conn() const { return m_c; }

    db::DataSet O_PAVADZ;
    db::DataSet O_PRECE;
    // Does the goods item already have a line on the waybill (ISPRECE, ISPAVADZ).
    db::DataSet VaiAtkArtikuli;
    // The waybills holding a goods item (ISPRECE), newest receipt first, once per line.
    db::DataSet MekletPecZovade;
    db::DataSet qApmaksVeidi;

    // The register fills its panels here (the header after-scroll; the line after-scroll, which the
    // two lookups also run).
    std::function<void()> O_PAVADZAfterScroll;
    std::function<void()> O_PRECEAfterScroll;

    // Opens the lookups with their parameters.
    void AtvertVaiAtkArtikuli(int prece, int pavadzime);
    void AtvertMekletPecZovade(int prece);

    // The list statement up to its WHERE (the joins), and the lines statement up to its ORDER BY.
    static QString GalvasPamatSql();
    static QString RindasPamatSql();
    // Stored header columns the list selects and the header posts write.
    static const QStringList& GalvasKolonnas();
    // Columns the line posts write.
    static const QStringList& RindasKolonnas();

private:
    db::Connection& m_c;
};

extern To_pavadzDati* o_pavadzDati;

// ---- the waybill list

// The filter window's values as the list reads them.
struct PavadzFiltrs {
    QDate sanemNo{1900, 1, 1}, sanemLidz{3000, 1, 1};
    bool sanemVisi = false;
    QDate pavadzNo{1900, 1, 1}, pavadzLidz{3000, 1, 1};
    bool pavadzVisi = false;
    QDate apmNo{1900, 1, 1}, apmLidz{3000, 1, 1};
    bool apmVisi = false;
    QString numurs;
    int apstiprinats = 0; // 0 all, 1 approved only, 2 unapproved only
    int apmaksats = 0;    // 0 all, 1 unpaid only, 2 paid only
    int parvietots = 0;   // 0 all, 1 transferred only, 2 not transferred only
    int blokets = 0;      // 0 all, 1 locked only, 2 not locked only
};

// Who asks: the user's departments ("3,5,12"; shorter than two characters: all) and whether the user
// sees only approved waybills.
struct PavadzLietotajs {
    QString nodalas;
    bool tikaiApstiprinatas = false;
};

// The list's condition: the selection dialog's conditions (on O_PAVADZ.ISNODALA, ISKLIENT,
// N_KLIENT.ISKLGRUPA, O_PAVADZ.ISAGENTS), then the filter and the user. Values are bound.
db::Condition PavadzSarakstaNosacijums(const db::Condition& atlase, const PavadzFiltrs& f,
                                       const PavadzLietotajs& l);
// The columns that condition may name, with their SQL.
const db::ColumnList& PavadzSarakstaKolonnas();
// The ORDER BY of a stored order text ("KLIENTS ASCENDING", "O_PAVADZ.DAT_SANEM DESCENDING,
// O_PAVADZ.NR_PAVADZ DESCENDING", …): only the grid's columns and those composite keys reach SQL;
// any other text gives the default order (waybill date, supplier name).
QString PavadzKartibasSql(const QString& kartiba);
// The same for the lines: a lines grid column with its direction, else " O_PRECE.ISN ".
QString RindasKartibasSql(const QString& kartiba);
// The order text after a click on the title of `lauks` in the list (each click reverses).
QString PavadzKartibaPecKlikska(const QString& lauks, const QString& tagadeja);
QString RindasKartibaPecKlikska(const QString& lauks, const QString& tagadeja);
// Which titles are bold under an order text.
QStringList PavadzTreknieLauki(const QStringList& lauki, const QString& kartiba);
QStringList RindasTreknieLauki(const QStringList& lauki, const QString& kartiba);

// The whole list statement; its parameters go to `p`.
QString PavadzSarakstaSql(const db::Condition& nosacijums, const QString& kartiba, db::Params& p);
// The fallback statement: only the user's departments, no order.
QString PavadzRezervesSql(const PavadzLietotajs& l, db::Params& p);

// ---- header values

// The internal number of a new waybill: the department's counter (taken and advanced in one
// statement and committed at once; `noNodalas` set) or, without a counter, the greatest stored number
// plus one.
QString NakamaisIeksejaisNr(db::Connection& c, const Lietotajs& l, int nodala, bool& noNodalas);
// A typed internal number as stored: its first 10 characters right-aligned to 10 by blanks.
QString NormalizetIeksejoNr(const QString& nr);
// Another waybill with the same stored internal number (of the department when `tikaiNodala`);
// `isn` is the edited one (0 for a new one).
bool IrCitsIeksejaisNr(db::Connection& c, const QString& normalizets, int nodala, bool tikaiNodala, int isn);
// Any other waybill with this supplier's number.
bool IrTadsNumurs(db::Connection& c, const QString& numurs, int isn);
// The supplier's monthly limit (0: none) and the sum of its waybills received in the month of `datums`.
struct MenesaLimits {
    double limits = 0;
    double summa = 0;
    bool parsniegts() const { return limits > 0 && summa > limits; }
};
MenesaLimits PiegadatajaMenesaLimits(db::Connection& c, int klients, const QDate& datums);

// One failed header check: the message (translation form, key, Latvian text; an empty form is shown
// as it is) and the control that takes the focus (empty: the focus stays).
struct PavadzKluda {
    int nr = 0;
    QString forma, atslega, teksts, fokuss;
};
// The checks of a header about to be saved, in order; nr 0 when all pass. `numuraTeksts` is the text
// of the number edit, `vecaisSanemDatums` the receiving date when editing began.
PavadzKluda PavadzKontrole(db::DataSet& galva, const QString& numuraTeksts, const QDate& vecaisSanemDatums,
                           const QString& lietotajaNodalas);

// What the header was when editing began.
struct VecaGalva {
    double piecenojums = 0;
    double apmaksa = 0;
    int nodala = 0;
    QDate sanemDatums;
    QString nelegaliz;
};
// Posts the header in insert or edit state as one unit with what follows from it: a changed discount
// goes to every line, a changed department or approval flag moves each line's quantity in the current
// stock, and the totals are recomputed. `pirmsApstiprinasanas` runs after all that, before the commit
// (the change log reads the stored row there). Returns the waybill key. On failure nothing stays written
// and a post that failed leaves the data set in its state.
// Refused, with nothing written, when the user may not add (a new header) or edit receiving waybills.
int SaglabatGalvu(db::DataSet& galva, const Lietotajs& l, const VecaGalva& veca,
                  const std::function<void(int isn)>& pirmsApstiprinasanas);
// Deletes a header (no lines may remain) and commits; refused unless the user may delete.
void DzestGalvu(db::Connection& c, const Lietotajs& l, int isn);
// The goods and quantity of each line of a waybill.
std::vector<std::pair<int, double>> PavadzimesRindas(db::Connection& c, int isn);
// Whether the waybill still has lines.
bool IrRindas(db::Connection& c, int isn);

// The currency price of a line as its panel shows it ("%15.7f"), empty for rate 0 or 1.
QString CenaValutaTeksts(double cena, double kurss);
// A waybill counts as paid when the rest is below 0.005.
bool IrApmaksata(double kopsumma, double apmaksats, double atgriezts);
// How many decimals sale prices computed from a markup get, from the goods catalogue's stored mask.
int PardCenuZimjuSkaitsNoMaskas(const QString& maska, bool atslegaIr);
// Whether a promotion act valid on the day holds the goods (in the department when its key is above 0).
bool SanemPreceAkcija(db::Connection& c, int prece, int nodala, const QDate& datums);
