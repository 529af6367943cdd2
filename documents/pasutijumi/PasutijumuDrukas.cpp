/*
 * Holds the table of printable order forms and turns a chosen entry into the settings its form is
 * opened with. DrukatPasutijumu takes an entry, checks that its form has an opener, reads the
 * requisites number from the order where the entry calls for it, builds a PasutijumaDruka and
 * hands it to that opener. The functions at the end fill the same structure for printed lists,
 * from marked keys, a day or the register's filter, and leave what they do not set at its default.
 */
#include "documents/pasutijumi/PasutijumuDrukas.h"
#include "common/data/MainFormDati.h"

#include "common/data/Valodas.h"
#include "platform/core/DayNumber.h"
#include "platform/db/Query.h"

namespace {

using F = PasutijumaForma;
using V = PasutijumaDrukasVienums;

// Entries made here share one form and differ just in their settings. The three flags in the
// middle are positional and easy to swap: "RekinsApstiprinatais" passes false, true, false and so
// sets `apstiprinatie`. `arKartibu` is switched on for all of them.
V rekins(const char* vards, int veids, int rekviziti, bool arAtlaidi, bool apstiprinatie, bool bezIzsniedzeja,
         bool vajagRindu = false) {
    V v{vards, F::PrPasutijumiRekins};
    v.veids = veids;
    v.rekviziti = rekviziti;
    v.arAtlaidi = arAtlaidi;
    v.apstiprinatie = apstiprinatie;
    v.bezIzsniedzeja = bezIzsniedzeja;
    v.vajagRindu = vajagRindu;
    v.arKartibu = true;
    return v;
}

// For the other forms; what is not set here keeps the structure's default. `veids` tells apart
// entries that share a form: "RekinsWombar" is 1 and "AvansaWombar" is 2 of the same one.
V forma(const char* vards, F f, int veids = 0, bool vajagRindu = false) {
    V v{vards, f};
    v.veids = veids;
    v.vajagRindu = vajagRindu;
    return v;
}

std::vector<V> vienumi() {
    // The names are lookup keys and must stay unique, since the search stops at the first match.
    // "RekinsApstiprinatais" has to remain in the list: DrukatApstiprinatoVisiem fetches it by
    // that name.
    std::vector<V> r = {
        rekins("btRekins", 2, V::NoPasutijuma, false, false, false, true),
        rekins("RekinsApstiprinatais", 2, 1, false, true, false),
        rekins("RekinsBezVarda", 2, 1, false, false, true),
        rekins("RekinsArAtlaidi", 2, 1, true, false, false),
        rekins("RekinsNoNodalas", 2, 2, false, false, false),
        rekins("InvoiceKaPasutijums", 1, 1, false, false, false),
        rekins("Kvits", 3, 1, false, false, false),
        forma("RekinsBezAtlaides", F::PrRekinsBezAtlaides, 0, true),
        forma("RekinsJorvast", F::PrPasutJorvast),
        forma("RekinsWombar", F::PrRekinsWombar, 1),
        forma("AvansaWombar", F::PrRekinsWombar, 2),
        forma("RekinsDerigTerm2", F::PrRekinsDerigTerm2, 0, true),
        forma("InvoiceAngliski", F::PrPasutHelvorn),
        forma("PasAngliski", F::PrAngliski),
        forma("PasAngliski2", F::PrAngliskiTezvor),
        forma("PasCenaArPVN", F::PrPasutDromlin),
        forma("PasTilpums", F::PrPasutZukor),
        forma("PasRekLigums", F::PrPasutRekLigumsnoPasutForm),
        forma("PasRekins", F::PrPasutRekNoPasut),
        forma("Pas12Artik", F::PrPasut_1_2Artik),
        forma("Pas12ArtikVeidi", F::PrPasutNorbek),
        forma("PasLitraza", F::PrPasutWombar),
        forma("Pas17Artik", F::PrPasut_1_7Artik),
        forma("PasIepakojuma", F::PrPasutPelvin),
        forma("PasAuto", F::PrAutoPasut),
        forma("PasBilde", F::PrPasutBilde),
        forma("ParadaApstiprinajums", F::PrParadaApstiptin),
        forma("CenuLapa", F::PrPasutCenuLapa),
        forma("CenuPiedavajums", F::PrCenuPiedavajumsYfrel),
        forma("LigumaPielikums", F::PrLigumaPielikums),
        forma("Pasizmaksa", F::PrPasutPasizmDRNAkcize, 1),
        forma("Pasizmaksa3Cena", F::PrPasutPasizmDRNAkcize, 2),
    };
    // the firm's name with the department's address and bank details, prices before the discount
    V yfrel = forma("RekinsYfrel", F::PrRekEurYfrel);
    yfrel.rekviziti = 3;
    r.push_back(yfrel);
    // the same form with the 3rd and 4th article instead of the 7th
    V artik34 = forma("Pas134Artik", F::PrPasut_1_7Artik);
    artik34.artikuli34 = true;
    r.push_back(artik34);
    // the package form: the invoice kind with its requisites switch off
    V virsel = forma("PasRekIepakojuma", F::PrPasutijumiVirsel, 2, true);
    virsel.rekviziti = 0;
    // forma() does not set this, so it is done by hand; without it the line order would not reach
    // the form.
    virsel.arKartibu = true;
    r.push_back(virsel);
    return r;
}

} // namespace

const std::vector<PasutijumaDrukasVienums>& PasutijumuDrukasVienumi() {
    // Built on the first call and never changed afterwards, so pointers and references into it
    // stay valid for the rest of the run.
    static const std::vector<V> v = vienumi();
    return v;
}

const PasutijumaDrukasVienums* AtrastDrukasVienumu(const QString& vards) {
    // The comparison is exact and case-sensitive. An unknown name gives nullptr, which the caller
    // has to expect.
    for (const V& v : PasutijumuDrukasVienumi())
        if (vards == QLatin1String(v.vards)) return &v;
    return nullptr;
}

// Answers two questions with one query: whether the order has a line at all, and which requisites
// it uses. The inner join gives no row for an order without lines or for an unknown key, and both
// come back as nullopt. The number returned is the requisites choice, not the line's key.
std::optional<int> PasutijumaRindaDrukai(db::Connection& c, int pasutijums) {
    db::Query q(c, QStringLiteral("SELECT FIRST 1 O_PASPRC.ISN, O_PASPAV.REKVIZITIFROM FROM O_PASPAV JOIN "
                                  "O_PASPRC ON O_PASPRC.ISPASPAV = O_PASPAV.ISN WHERE O_PASPAV.ISN = :ISN"));
    q.setParam(u"ISN", pasutijums);
    q.open();
    if (q.eof()) return std::nullopt;
    const int r = q.field(1).isNull() ? 0 : q.field(1).asInt();
    // Only 1 to 3 are accepted and the rest becomes 1: 3 stays 3, while 5 and a null (read as 0)
    // both give 1.
    return r >= 1 && r <= 3 ? r : 1;
}

QString DrukasRinduKartiba(const QString& kartibaO_PRECE) {
    return kartibaO_PRECE.trimmed().isEmpty() ? QString() : PasutijumuRinduKartiba(kartibaO_PRECE);
}

PasutijumaDruka PasutijumaDrukasIestatijumi(const PasutijumaDrukasVienums& v, int pasutijums,
                                            int pasutijumaRekviziti, const QString& kartibaO_PRECE) {
    PasutijumaDruka d;
    d.pasutijums = pasutijums;
    d.veids = v.veids;
    // The order's own number is used only by entries marked NoPasutijuma. With 3 on the order,
    // "btRekins" prints with 3, while "RekinsNoNodalas" keeps its fixed 2.
    d.rekviziti = v.rekviziti == V::NoPasutijuma ? pasutijumaRekviziti : v.rekviziti;
    d.arAtlaidi = v.arAtlaidi;
    d.apstiprinatie = v.apstiprinatie;
    d.bezIzsniedzeja = v.bezIzsniedzeja;
    d.artikuli34 = v.artikuli34;
    // the window never sends the electronic-document notice; that is the e-mail sender's
    d.eDokuments = false;
    // Entries without `arKartibu` ignore the grid's sort order, and their `rinduKartiba` stays at
    // its default.
    if (v.arKartibu) d.rinduKartiba = DrukasRinduKartiba(kartibaO_PRECE);
    return d;
}

DrukasVide LogaDrukasVide(db::Connection& c, const Lietotajs& l, const FirmasIestatijumi& f) {
    return {c, l, f};
}

// True means that an opener was found and called; it says nothing about what the form did
// afterwards.
bool AtvertPasutijumaFormu(PasutijumaForma f, QWidget* owner, const DrukasVide& vide,
                           const PasutijumaDruka& d) {
    const PasutijumaFormasAtvertajs& a = PasutijumaFormasVieta(f);
    if (!a) return false;
    a(owner, vide, d);
    return true;
}

bool DrukatPasutijumu(const DrukasVide& vide, const PasutijumaDrukasVienums& v, int pasutijums,
                      const QString& kartibaO_PRECE, QWidget* owner,
                      const std::function<void(const QString&)>& zinot) {
    // Tested before the order is read, so a form without an opener gives false with no query and
    // no message.
    if (!PasutijumaFormasVieta(v.forma)) return false;
    // Used as it is when the query below is skipped; in that case the entry has its own requisites
    // and this value is ignored.
    int rekviziti = 1;
    if (v.vajagRindu || v.rekviziti == V::NoPasutijuma) {
        const std::optional<int> r = PasutijumaRindaDrukai(vide.savienojums, pasutijums);
        // Only entries with `vajagRindu` refuse an order without lines. An entry that merely asks
        // for the order's requisites would go on with 1.
        if (!r && v.vajagRindu) {
            zinot(TranslateLine(QStringLiteral("Pasutijumi"), QStringLiteral("BtPrintClick1"),
                                QStringLiteral("Pasūtījumā nav datu, drukāt nevar !!!")));
            return false;
        }
        rekviziti = r.value_or(1);
    }
    return AtvertPasutijumaFormu(v.forma, owner, vide,
                                 PasutijumaDrukasIestatijumi(v, pasutijums, rekviziti, kartibaO_PRECE));
}

int DrukasKopijas(const QString& teksts) {
    bool ok = false;
    const int k = teksts.trimmed().toInt(&ok);
    // Always gives at least one copy: " 3 " is 3, while "0", "-2", an empty field, letters and a
    // number too large for int all give 1.
    return ok && k >= 1 ? k : 1;
}

// Sends the same form to the printer for each marked order, calling `uzPasutijumu` before it. The
// entry fixes the requisites at 1, so they are not queried per order, and orders are not tested
// for lines here.
void DrukatApstiprinatoVisiem(const DrukasVide& vide, const std::vector<qint64>& iezimetie, int kopijas,
                              const QString& kartibaO_PRECE, QWidget* owner,
                              const std::function<void(qint64)>& uzPasutijumu) {
    const V* v = AtrastDrukasVienumu(QStringLiteral("RekinsApstiprinatais"));
    for (qint64 isn : iezimetie) {
        uzPasutijumu(isn);
        PasutijumaDruka d = PasutijumaDrukasIestatijumi(*v, int(isn), 1, kartibaO_PRECE);
        d.uzPrinteri = true;
        d.kopijas = kopijas;
        AtvertPasutijumaFormu(F::PrPasutijumiRekins, owner, vide, d);
    }
}

// Differs from Palodzes, which passes the same keys, in asking for the status change as well.
PasutijumaDruka SarakstsArAtlasitajiem(const std::vector<qint64>& iezimetie) {
    PasutijumaDruka d;
    d.pasutijumi = iezimetie;
    d.mainitStatusu = true;
    return d;
}

// Sets the day twice, as a value and as a filter on the order date. SarakstsParDienuArSummam sets
// the value alone and adds no condition.
PasutijumaDruka SarakstsParDienu(const QDate& diena) {
    PasutijumaDruka d;
    d.diena = diena;
    d.nosacijumi.add(QStringLiteral("O_PASPAV.DATUMS"), db::Op::Equal, {db::Value(diena)});
    return d;
}

PasutijumaDruka SarakstsParDienuArSummam(const QDate& diena) {
    PasutijumaDruka d;
    d.diena = diena;
    return d;
}

PasutijumaDruka SarakstsArGrupam(const PasutijumuFiltrs& f) {
    PasutijumaDruka d;
    d.datumsNo = f.DatumsNo;
    d.datumsLidz = f.DatumsLidz;
    d.terminsNo = f.TerminsNo;
    d.terminsLidz = f.TerminsLidz;
    // The filter's choice is shifted down by one: 1 becomes 0 and 2 becomes 1.
    d.pasutVeids = f.rdPasutVeids - 1;
    // A ticked box wins over a chosen agent: 0 is passed even if `Agents` still holds a key. The
    // client below works the same way.
    d.agents = f.chkAgents ? 0 : f.Agents;
    d.klients = f.CheckKlienti ? 0 : f.Klients;
    return d;
}

// The period is taken from the filter for both the date fields and the title, so the heading
// cannot name other dates than the settings. The condition is passed on unchanged.
PasutijumaDruka NobidesNoCenam(const db::Condition& atlase, const PasutijumuFiltrs& f) {
    PasutijumaDruka d;
    d.nosacijumi = atlase;
    d.datumsNo = f.DatumsNo;
    d.datumsLidz = f.DatumsLidz;
    d.virsraksts = TranslateLine(QStringLiteral("TPasutijumi"), QStringLiteral("Nobdesnodefintajmcenm1Click"),
                                 QStringLiteral("NOBĪDES NO DEFINĒTAJĀM PĀRDOŠANAS CENĀM PASŪTĪJUMOS PAR")) +
                   QLatin1Char(' ') + core::dateText(f.DatumsNo) + QLatin1Char('-') +
                   core::dateText(f.DatumsLidz);
    return d;
}

PasutijumaDruka Sudzibas(const db::Condition& atlase) {
    PasutijumaDruka d;
    d.nosacijumi = atlase;
    return d;
}

PasutijumaDruka Palodzes(const std::vector<qint64>& iezimetie) {
    PasutijumaDruka d;
    d.pasutijumi = iezimetie;
    return d;
}
