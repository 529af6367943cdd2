#pragma once
#include "common/data/Lietotajs.h"
#include "documents/sanemsana/RindasKontrole.h"
#include "documents/sanemsana/RindasSaglabasana.h"
#include "platform/db/DataSet.h"
#include <QList>
#include <functional>
#include <vector>

class TMainFormDati;

// A certificate as its list shows it: the name, and " Derīgs līdz " with the date from 10.01.1900 on.
QString SertifikataTeksts(const QString& gnos, const QDate& derigsLidz);

struct SertifSarakstaRinda {
    int isn = 0;
    QString teksts;
};
// The certificates a line may take: every one named by receiving or transfer lines of the goods, and
// the line's own, each once, by name.
QList<SertifSarakstaRinda> RindasSertifikati(db::Connection& c, int prece, int sertifikats);

// The values of the new line that every code's line copies.
struct SertifRindasModelis {
    int prece = 0;
    QString valuta;
    double kurss = 0;
    double cena = 0, atlaide = 0, pardCena = 0, nodoklis = 0;
    QString pardValuta; // the sale price's currency; empty or "EUR": none
};
struct SertifRinduRezultats {
    int saglabatas = 0;
    PavadzKluda kluda; // the line check that stopped the list (nr 0: all were saved)
};
// One line of quantity 1 per certificate key, in list order, each checked and written with its stock
// through the line save, all in one save that another workstation's lock undoes and writes again from
// the first line (rakstitaji::SaglabatAtkartojot); a purchase or sale price in a foreign currency is
// converted at the receiving date's rate (`kursaZina` hears when that day has no rate and an earlier
// one is taken). A refused line ends the list; the lines before it stay. The data set is on the
// lines of waybill `pavadzime`; a pending new line is used for the first key. `tikaiAkceptetie`: the
// user may receive only from the goods' accepted suppliers.
// `cenas` runs for each line, still unsaved, after its check passed.
SertifRinduRezultats SertifikatuRindas(TMainFormDati& sesija, db::DataSet& rindas, int pavadzime,
                                       const QString& lietotajs, const SertifRindasModelis& m,
                                       const std::vector<qint64>& sertifikati, bool tikaiAkceptetie,
                                       const std::function<void()>& kursaZina,
                                       const std::function<void(const PavadzRindasGalva&)>& cenas = {});

// Clears the checked quantities of the waybills' lines and their list of codes not found, in one unit.
void AttiritParbaudesDaudzumu(db::Connection& c, const Lietotajs& l, const QList<int>& pavadzimes);
