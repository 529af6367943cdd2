#pragma once
#include "platform/db/Connection.h"
#include "reports/projekti/PiesaistesDati.h"
#include <QDate>
#include <QList>
#include <QString>
#include <optional>
#include <vector>

// The totals of a project and its subprojects in a period: the attachments, actual figures from
// payments, projected ones from orders, added costs spread by the root tree's expenses, markup and
// profit.

// One attachment of the attached list; `summa` is signed (expenses below 0).
struct PiesaistitaRinda {
    QString klients;
    QDate datums;
    QString numurs;
    double summa = 0;
    qint64 piesaiste = 0; // O_PROJ_IZM.ISN
    DokTabula tabula = DokTabula::Apmaksa;
    qint64 pastavigais = 0;
    qint64 klientaIsn = 0;
    qint64 projekts = 0;
    QString nosaukums;
};
enum class PiesaistuKartiba { Noklusejums, Summa, Datums, Numurs, Klients };
// The attachments of the projects whose documents are dated in the period (both ends included):
// orders first, then payments; by default by client, newest first, then number.
std::vector<PiesaistitaRinda> PiesaistitieDokumenti(db::Connection& c, const QList<qint64>& projekti, const QDate& no,
                                                    const QDate& lidz, PiesaistuKartiba kartiba);

struct ProjektaStatuss {
    bool pabeigts = false;
    double uzcenojums = 0;
    bool pieskIzmaksa = false;
    QString pieskNosaukums;
    QDate sakums, beigas;
    QString komentars;
};
// All zero for a project that is not there.
ProjektaStatuss ProjektaStatusaDati(db::Connection& c, qint64 isn);
// The status labels' texts, which stay Latvian.
QString StatusaTeksts(const ProjektaStatuss& s);
QString UzcenojumaTeksts(const ProjektaStatuss& s);

struct ProjektaKopsummas {
    double ienakumiFakts = 0, ienakumiProj = 0;
    double izdevumiFakts = 0, izdevumiProj = 0; // 0 or below
    double pieskFakts = 0, pieskProj = 0;
    double uzcenFakts = 0, uzcenProj = 0;       // 0 or below: a further cost
    double pelnaFakts = 0, pelnaProj = 0;
    std::optional<double> procFakts, procProj; // none while the column's income is 0
    double attiecibaTek = 0, attiecibaIepr = 0; // added costs / root expenses
};
// The previous period of the same length, ending on `no` (both ends included).
std::pair<QDate, QDate> IeprieksejaisPeriods(const QDate& no, const QDate& lidz);
// Every added-cost project with its descendants.
QList<qint64> PieskaitamoIzmaksuSaraksts(db::Connection& c);
// The totals of the selected project over the rows of its attached list.
ProjektaKopsummas Kopsummas(db::Connection& c, qint64 projekts, const QDate& no, const QDate& lidz, bool arPieskIzm,
                            const std::vector<PiesaistitaRinda>& rindas, double uzcenojums);
