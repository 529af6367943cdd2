#pragma once
#include "common/data/FirmasIestatijumi.h"
#include "common/data/Lietotajs.h"
#include "platform/core/Error.h"
#include "platform/ui/Busy.h"
#include <QDate>
#include <QList>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace db {
class Connection;
}

// The acts' data code; its own namespace, beside the other registers' like-named writers.
namespace atlikumi {

// The header of a stock-taking act as the register edits it.
struct AktaGalva {
    int isn = 0; // 0 for a new act
    int nodala = 0;
    QDate datums;
    QString nr;
    QString neapstipr = QStringLiteral("F");
    QString optimizets = QStringLiteral("F");
};

// The field a refused check sends the clerk to.
enum class AktaLauks { Nekas, Datums, Numurs, Nodala, Prece, Daudzums };

// A refused check: the message's translation pair, its Latvian text and where the focus goes.
struct AktaAtteikums {
    QString forma;
    QString atslega;
    QString teksts;
    AktaLauks fokuss = AktaLauks::Nekas;
};

// The checks before a header save, in their order; nullopt when the header may be written.
// `atlautasNodalas` is the user's department list (shorter than two characters: every department).
std::optional<AktaAtteikums> ParbauditGalvu(db::Connection& c, const AktaGalva& g,
                                            const QString& atlautasNodalas);

// The questions a header save may ask; each answers true for Yes.
struct GalvasJautajumi {
    std::function<bool()> dublikats;  // another act holds the same number
    std::function<bool()> parrekinat; // the approval changed: recompute current stock?
};

// Writes the header (insert or, with `vecais`, edit) and its log row as one unit; with the option
// `parrekinat` on, a date or department change sets the current stock of the act's goods in the old
// and the new department, and an approval change does so when the question is answered Yes. Returns
// the act's key, 0 when a question's No stopped it (nothing written). Throws on a database failure,
// nothing written.
int SaglabatGalvu(db::Connection& c, const Lietotajs& l, AktaGalva g, const std::optional<AktaGalva>& vecais,
                  const GalvasJautajumi& jautajumi, bool parrekinat,
                  ui::IProgress& progress = ui::noProgress());

// Why a header cannot be deleted; nullopt when it can.
std::optional<AktaAtteikums> GalvuNevarDzest(db::Connection& c, int akts);
// Deletes the header with its place rows and logs it, one unit.
void DzestGalvu(db::Connection& c, const Lietotajs& l, int akts);

// One counted line.
struct AktaRinda {
    int isn = 0; // 0 for a new line
    int akts = 0;
    int prece = 0;
    int sertifikats = 1;
    int vieta3d = 0;
    int agents = 0;
    double daudzums = 0;
    double pardCena = 0;
    double iepCena = 0;
    std::optional<int> autoFlag;
};

// The act values a line save needs.
struct AktaInfo {
    int isn = 0;
    int nodala = 0;
    QDate datums;
    QString nr;
    QString neapstipr;
};
AktaInfo LasitAktu(db::Connection& c, int akts);

// The checks of a line save; nullopt when it may be written.
std::optional<AktaAtteikums> ParbauditRindu(db::Connection& c, const AktaRinda& r, const AktaInfo& a);

// What a line save wrote.
struct RindasRezultats {
    int isn = 0;
    int depozitaIsn = 0; // the deposit-packaging line added with a new line
};

// A post refused three times: the clerk's message (translated) and the database's text.
class RindaNeizdevas : public core::Error {
public:
    explicit RindaNeizdevas(const QString& teksts);
};

// Writes a line, a new line's deposit-packaging line and, with `parrekinat`, the current stock of
// their goods (and of the goods an edit replaced) as one unit; each post is tried three times under
// its own savepoint. An edit's change list is taken before its post. After the third failure of a
// post RindaNeizdevas is thrown with nothing of the unit written.
RindasRezultats SaglabatRindu(db::Connection& c, const Lietotajs& l, const FirmasIestatijumi& f,
                              const AktaInfo& a, const AktaRinda& r, bool parrekinat);

// Deletes the lines (in the order given) with their log rows, marks the act not complete and, with
// `parrekinat`, sets the current stock of their goods; one unit. Throws with nothing deleted.
void DzestRindas(db::Connection& c, const Lietotajs& l, const AktaInfo& a, const QList<int>& rindas,
                 bool parrekinat);

// Clears the automatic-entry mark of every line of the act with one "L" row and commits; refused
// without the edit right or on a locked date.
std::optional<AktaAtteikums> NonemtAutoPazimi(db::Connection& c, const Lietotajs& l, int akts);

// The weight-code settings of the article entry.
struct ArtikulaDekodesana {
    QString prefix;
    bool dekodet = false;
};

// What an article text typed or scanned into a line finds.
struct ArtikulaAtradums {
    int prece = 0;
    int sertifikats = 0;                 // above 10 when the text named a certificate
    std::optional<double> svaraDaudzums; // the quantity a weight code carried
    QString kastesEAN;                   // the text, when a box or pallet code found the goods
};

// Weight code: the article (characters 3 to 7) and the quantity (8 to 12 in thousandths; nullopt
// when those are no number); nullopt when the text is no weight code under these settings.
struct SvaraKods {
    QString artikuls;
    std::optional<double> daudzums;
};
std::optional<SvaraKods> DekodetSvaraKodu(const QString& teksts, const ArtikulaDekodesana& d);

// The lookup order of the article entry: weight code, certificate, the seven article columns and
// the article list, then box and pallet codes.
ArtikulaAtradums MekletArtikulu(db::Connection& c, const QString& teksts, const ArtikulaDekodesana& d);

// The proposed sale price with VAT of the goods for the act's department and date: the department's
// price number (CENKODS, or the first price when the setting PARDCENASAR says so), promotions included;
// 0 when it cannot be read. `arSpeccenuPazimi` false: the price number alone, whatever PARDCENASAR says.
// The user's forbidden price numbers read as -1.
double PiedavatPardCenu(db::Connection& c, const Lietotajs& l, const FirmasIestatijumi& f, int prece,
                        int nodala, const QDate& datums, bool arSpeccenuPazimi = true);
// The proposed purchase price without VAT of a counted quantity in the act's department at its date:
// valued on the newest inflows as the filled acts value their lines, the last purchase price (of the
// department, else of any) when none covers it; 0 only for goods never received.
double PiedavatIepCenu(db::Connection& c, int prece, int nodala, const QDate& datums, double daudzums);
// Sets the current stock of every goods item of the act in the department, in the caller's unit.
void IestatitAktaAtlikumus(db::Connection& c, int akts, int nodala);
// The goods' current stock in the department in the act's approval part.
double PiedavatDaudzumu(db::Connection& c, int prece, int nodala, const QString& neapstipr);

// A certificate the line's goods were received or moved under, or the line's own.
struct AktaSertifikats {
    int isn = 0;
    QString gnos;
    QDate derigsLidz;
};
std::vector<AktaSertifikats> PrecesSertifikati(db::Connection& c, int prece, int sertifikats);
// The name, with " Derīgs līdz dd.MM.yyyy" when the date is 10.01.1900 or later.
QString SertifikataTeksts(const AktaSertifikats& s);

// The quantity of the edited line counted in boxes, big boxes or pallets, by the packaging code.
double SkaitsKastes(db::Connection& c, int prece, const QString& kastesEAN, double daudzums);

} // namespace atlikumi
