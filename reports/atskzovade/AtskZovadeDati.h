#pragma once
#include "common/data/Lietotajs.h"
#include "platform/db/Condition.h"

#include <QDate>
#include <QString>
#include <QVariantList>
#include <optional>
#include <vector>

namespace db {
class Connection;
}

// A sale price number typed by the user: trimmed and read as a whole number; text that is no number
// reads as 1. `derigs` is false outside 1 to 16; `teksts` is what the field shows afterwards.
struct CenasNumurs {
    int numurs = 1;
    bool derigs = true;
    QString teksts = QStringLiteral("1");
};
CenasNumurs ParbauditCenasNr(const QString& teksts);

// The price number that the first of the chosen departments sells with (N_DEPART.CENKODS); empty
// when it has none or nothing is chosen. `nodalas` is a condition on ISN.
QString NodalasCenuKods(db::Connection& c, const db::Condition& nodalas);

// The six packaging tax rates of the settings row (N_ISI2.LIKME_…), in the order the tab shows them.
struct IepakojumaLikmes {
    double stikls = 0, plastmasa = 0, metals = 0, papirs = 0, koksne = 0, pet = 0;
};
IepakojumaLikmes LasitIepakojumaLikmes(db::Connection& c);
// A rate as typed: blanks around it, either decimal separator; anything else is 0.
double IepakojumaLikme(const QString& teksts);
// Writes the six rates as a save of their own when `lietotajs` may save settings; false (nothing
// written) for a user who may not, whose report then runs on the stored rates.
bool SaglabatIepakojumaLikmes(db::Connection& c, const Lietotajs& lietotajs, const IepakojumaLikmes& l);

// The article number of the minimum balances reports: a whole number from 1 to 7.
enum class ArtikulaNrKluda { Nav, Diapazons, NavSkaitlis };
ArtikulaNrKluda ParbauditArtikulaNr(const QString& teksts);

// The departments ticked in a selection dialog, as integer keys for a form to bind; empty while no
// department condition is set or none was ticked (a user's preset restriction alone lists none).
QVariantList TiktasNodalas(const db::Condition& nodalaWhere, const std::vector<qint64>& nodaluIsn,
                           int nodaluSkaits);

// The goods item typed on the goods-card tab: an article (the first 25 characters against the six
// articles, the first 50 against the seventh) or the start of a name. Of several matches the lowest
// key, so the same item comes every time; 0 when none matches or the text is empty.
qint64 AtrastPreci(db::Connection& c, const QString& teksts);
// Its statement, for a plan check.
QString PrecesMeklesanasSql();

// The statement of the template price list: the chosen goods (by group, supplier, goods item and the three
// extra groups) with the client's name as the column KLIENTS, bound as a value, ordered by article and
// name. An unknown client gives an empty name.
class TAtlasesRezultati;
struct UzlimjuVaicajums;
UzlimjuVaicajums CenuLapasSablonaVaicajums(db::Connection& c, const TAtlasesRezultati& a, qint64 klients);

// The price format label after a double click: one decimal fewer, and from none back to seven; more than
// eight decimals count as eight.
QString NakamaisCenuFormats(const QString& teksts);

// The cost column's caption of the gross-profit reports by the price base (0 the purchase price, 1 to
// 16 a sale price, 17 the NET price) and the base's list text ("3. pārdošanas cenu" gives "3.
// pārdošanas cena bez PVN"); the report with VAT shows the NET price, the others its sum.
QString BruttoIzmaksuVirsraksts(int pret, const QString& pretTeksts, bool arPvnForma);

// The calendar months a period touches, counting both ends' months; below 1 when it ends before it starts.
int PeriodaMenesi(const QDate& no, const QDate& lidz);

// A message that stops a hub's run: the window name and key it is translated under, and its Latvian text.
struct HubaZinojums {
    const char *logs, *atslega, *teksts;
};
// The checks of a sales-tab kind before its report, in the order they run: the purchase-price right
// (kinds 1 and 2), a department chosen (kinds 0 to 6 and 16; `irNodalas` when a department condition or
// its names are set), 1 to 14 departments ticked (kind 16), at most 10 months (kinds 5, 6) or 12 (kinds 0
// to 4). None when the run goes on.
std::optional<HubaZinojums> RealizacijasParbaude(int veids, bool neraditIepCenu, bool irNodalas,
                                                 int nodaluSkaits, const QDate& no, const QDate& lidz);
