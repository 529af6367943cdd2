/*
 * Holds the catalogue of rights, edits the text in which a user's rights are kept, and reads and
 * stores a user's forbidden-prices text in O_USERS. The rights functions work purely on strings:
 * they take a text and return the changed one, and the caller has to store it. They accept only
 * codes found in the catalogue, which is built once from the table below. The database functions
 * first turn a readable user name into a key through LietotajaIsn and then work by that key, with
 * 0 meaning that there is no such user.
 */
#include "settings/Iespejas.h"
#include "common/data/Operacijas.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/helpers/Kodesana.h"
#include "platform/core/Clock.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "settings/LietotajuTiesibasDati.h"

namespace {

// Raw form of a catalogue entry, pointing at string literals. The code comes first here, while
// Iespeja has the name first; both are strings there, so a swapped order would still compile.
struct KatalogaRinda {
    // Two plain ASCII characters. Rights texts refer to a right by this code, so changing one here
    // cuts the connection to entries already stored under it.
    const char* kods;
    // UTF-8 text for display; no lookup in this code goes by the name, so it can be reworded
    // freely.
    const char* nosaukums;
};

// A leading "    " marks a sub-right.
const KatalogaRinda iespejuRindas[] = {
    {"00", "Kl.-Zovade"},
    {"89", "    Kl.-Zovade-Cenu algoritmi"},
    {"78", "    Kl.-Zovade-Neļaut labot MINIMĀLO PĀRD. CENU [X]"},
    {"!1", "    Kl.-Zovade-Neļaut labot pakalpojuma pazīmi [X]"},
    {"!2", "Kl.-Preču grupas"},
    {"!9", "    Kl-Preču grupas-Minimālie uzcenojumi"},
    {"01", "Kl.-Klienti"},
    {"56", "    Kl.-Klienti-Papildus dati"},
    {"57", "    Kl.-Klienti-Speciālās cenas"},
    {"59", "    Kl.-Klienti-līguma sākuma un beigu datums"},
    {"71", "    Kl.-Klienti-Papildus dati 2"},
    {"72", "    Kl.-Klienti-Struktūrvienības"},
    {"02", "Kl.-Klientu grupas"},
    {"94", "Kl.-Klientu papildus grupa"},
    {"03", "Kl.-Nodaļas/Noliktavas"},
    {"04", "Kl.-Sertifikāti"},
    {"05", "Kl.-Bankas"},
    {"06", "Kl.-Muitas deklarācijas"},
    {"07", "Kl.-Licences"},
    {"08", "Kl.-Valūtas"},
    {"09", "Kl.-Atlaides"},
    {"10", "Kl.-Aģenti"},
    {"49", "Kl.-Papildus grupas - 1"},
    {"37", "Kl.-Papildus grupas - 2"},
    {"38", "Kl.-Papildus grupas - 3"},
    {"45", "Kl.-Autotransports un šoferi"},
    {"!0", "Kl.-Veikalu tīkli"},
    {"11", "Saņemšana-Pavadzīmju reģistrācija"},
    {"79", "    Saņemšana-Neļaut labot ATLAIDI"},
    {"80", "    Saņemšana-Neļaut labot PĀRDOŠANAS CENU"},
    {"!#", "    Saņemšana - Saņemšanas summu informācijas logs"},
    {"12", "Apmaksa"},
    {"13", "Pārvietošana"},
    {"14", "Pārcenošana"},
    {"!;", "    Pārcenošana-Kopēt visam nodaļu koka zaram..."},
    {"15", "Inventarizācijas dati"},
    {"16", "Atgriešana"},
    {"17", "Pasūtījumi"},
    {"!<", "    Pasūtījumi-Neļaut veidot pavadzīmes no pasūtījumiem"},
    {"!W", "    Pasūtījumi-Neļaut mainīt pasūtījuma datumu"},
    {"!]", "    Pasūtījumi,Izrakstīšana-Bloķēt 'Var aizvietot' lauku"},
    {"18", "Izrakstīšana"},
    {"!$", "    Izrakstīšana-Summu informācijas logs"},
    {"!Z", "    Izrakstīšana-Bloķēt \"Apaļot pārdošanas cenu bez PVN ar atlaidi uz 2 zīmēm aiz komata\""},
    {"47", "Projektu finansu vadība"},
    {"!(", "Infopanelis"},
    {"19", "Atskaites par precēm"},
    {"20", "Atskaites par klientiem"},
    {"21", "Atskaites par pavadzīmēm"},
    {"22", "Atskaites par apmaksām un pārvietošanu"},
    {"23", "Speciālās statistikas atskaites"},
    {"!)", "Atskaites-Realizācija pa dienām"},
    {"!*", "Atskaites-Realizācija un atgriezts pa precēm"},
    {"!3", "Atskaites-Bruto peļņa precēm nodaļu griezumā"},
    {"!8", "Atskaites-Preču aprite"},
    {"50", "Brīvās-Preču saraksts"},
    {"58", "Brīvās-Klientu saraksts"},
    {"95", "Brīvās-Klientu saraksts ar struktūrvinībām"},
    {"51", "Brīvās-Nodaļu saraksts"},
    {"24", "Brīvās-Saņemšana"},
    {"28", "Brīvās-Apmaksas"},
    {"63", "Brīvās-Pārvietošana"},
    {"27", "Brīvās-Pārcenošana"},
    {"29", "Brīvās-Inventarizācija"},
    {"26", "Brīvās-Atgriešana"},
    {"39", "Brīvās-Pasūtījumi"},
    {"25", "Brīvās-Izrakstīšana"},
    {"62", "Brīvās-Izrakstīšanas pavadzīmes galvas"},
    {"40", "Brīvās-Tekošie atlikumi"},
    {"41", "Brīvās-Operāciju protokols"},
    {"!>", "Brīvās-Neielasītās zovade"},
    {"30", "Serviss-Sistēmas iestādīšana"},
    {"31", "Serviss-Pašizmaksas piešķiršana"},
    {"35", "Serviss-Aprēķinu serviss"},
    {"32", "Serviss-Datu eksp.un imp.-Uz kasi un svariem"},
    {"!:", "    Serviss-Datu eksp.un imp.-Uz kasi un svariem-Cenas # maiņa"},
    {"![", "    Serviss-Datu eksp.un imp.-Uz kasi un svariem-Artikula # maiņa"},
    {"33", "    Serviss-Datu eksp.un imp.-Uz QUIVO - Finsnsu Uzskaites sistēmu"},
    {"73", "    Serviss-Datu eksp.un imp.-Uz BRENVO PASUT.DBF failu"},
    {"74", "    Serviss-Datu eksp.un imp.-No BRENVO pasūtījumu faila"},
    {"96", "    Serviss-Datu eksp.un imp.-Uz Nielsen FTP"},
    {"97", "    Serviss-Datu eksp.un imp.-Datu apmaiņa ar Opencart un XML WWW veikalu"},
    {"!V", "    Serviss-Datu eksp.un imp.-Datu apmaiņa ar WooCommerce WWW veikalu"},
    {"!X", "    Serviss-Datu eksp.un imp.-Datu apmaiņa ar Facepalm WWW veikalu"},
    {"!Y", "    Serviss-Datu eksp.un imp.-Datu apmaiņa ar Shopify WWW veikalu"},
    {"!%", "    Serviss-Datu eksp.un imp.-Pasūtījumu saņemšana no Edisoft"},
    {"!&", "    Serviss-Datu eksp.un imp.-Datu apmaiņa ar Telemaa"},
    {"!=", "    Serviss-Datu eksp.un imp.-Datu apmaiņa ar Equinox"},
    {"54", "    Serviss-Datu eksp.un imp.-Datu apmaiņa ar E-Top"},
    {"!7", "    Serviss-Datu eksp.un imp.-Datu eksports TOP formātā"},
    {"!6", "    Serviss-Datu eksp.un imp.-Rubex automātiskie procesi"},
    {"90", "    Serviss-Datu apmaiņa ar D365"},
    {"91", "    Serviss-Datu apmaiņa ar VIA3L"},
    {"92", "    Serviss-Datu apmaiņa ar PEPPOL E-Rēķini XML"},
    {"34", "Serviss-Lietotāju tiesības"},
    {"65", "Serviss-WWW Lietotāju tiesības"},
    {"42", "Serviss-Periodu bloķēšana"},
    {"66", "Serviss-ONLINE Datu sinhronizācija"},
    {"98", "    Serviss-ONLINE datu sinhr.piekļuve tikai datumam un sūtīšanai"},
    {"52", "Serviss-Preču, klientu, nodaļu, banku maiņa"},
    {"53", "Serviss-Preču atlikumu izlīdzināšana no inventarizācijas"},
    {"67", "Serviss-Šoferu/Reisu piešķiršana"},
    {"68", "Serviss-Datu arhivēšana"},
    {"69", "Serviss-Datu kopēšana ar attīrīšanu"},
    {"60", "Serviss-Operāciju protokola dzēšana"},
    {"75", "Serviss-E-mail izsūtīšana klientiem"},
    {"76", "Serviss-Akciju/nodaļu speciālo cenu auto pārcenošana"},
    {"77", "Serviss-Saglabāto aiļu platumu dzēšana logos"},
    {"99", "Serviss-Lietotāju uzdevumi"},
    {"46", "Serviss-Etiķešu, plauktu zīmju formu redaktors-pavadzīmēm"},
    {"70", "Serviss-Etiķešu, plauktu zīmju formu redaktors-nodaļu sarakstam"},
    {"61", "Serviss-Lokalizācija"},
    // handheld terminals: a neutral prefix in place of a product name
    {"81", "Terminālis-Saņemšana"},
    {"82", "Terminālis-Inventarizācija"},
    {"83", "Terminālis-Pasūtījumi"},
    {"84", "Terminālis-Atgriešana"},
    {"85", "Terminālis-Pārvietošana"},
    {"86", "Terminālis-Labot iepirkuma cenu"},
    {"87", "Terminālis-Izrakstīšana"},
    {"88", "Terminālis-Jaunas zovade ievads"},
    {"93", "Terminālis-Ražošana"},
    {"!-", "Ražošana-Tāmes un receptes"},
    {"!.", "Ražošana-Ražošanas process"},
    {"!?", "DRELMARK-Kl.-Darbinieki un komandas"},
    {"!@", "DRELMARK-Kl.-Darbi, materiāli, produkti"},
    {"!B", "DRELMARK-Kl.-Klienti"},
    {"!C", "DRELMARK-Kl.-Projeku stadijas"},
    {"!D", "DRELMARK-Kl.-Stacijas"},
    {"!E", "DRELMARK-Projekti "},
    {"!F", "DRELMARK-Projekti-Piezīmes"},
    {"!G", "DRELMARK-Projekti-Specifikācija"},
    {"!H", "DRELMARK-Laika ieraksti"},
    {"!I", "DRELMARK-Produkti"},
    {"!J", "DRELMARK-Produkti-Darbi un materiāli"},
    {"!K", "DRELMARK-Produkti-Izmaksas(atskaite)"},
    {"!L", "DRELMARK-Darbinieku ekrāns"},
    {"!N", "DRELMARK-Darbu konktrole"},
    {"!O", "DRELMARK-Darbu plāns"},
    {"!P", "DRELMARK-Serviss->Sistēmas iestatīšana"},
    {"!R", "DRELMARK-Serviss-Darbu plānu pārrēķins"},
    {"!S", "DRELMARK-Atskaites-Standartizētās atskaites"},
    {"!T", "DRELMARK-Atskaites-Darbinieku produktivitātes salīdzināšana"},
    {"!U", "DRELMARK-Atskaites-Dienas atskaite uz e-mail"},
};

// Length of one entry in a rights text: two characters of code, an underscore and four letters, as
// in "34_TFTF". Entries follow each other without a separator, so this length has to hold for the
// positions to stay right.
constexpr int ierakstaGarums = 7;

// Accepts exactly four capital T or F: "TFTF" passes, "TFT" and "tftf" do not. A different length
// would shift the entries that follow in the rights text.
bool derigiBurti(const QString& burti) {
    if (burti.size() != 4) return false;
    for (QChar ch : burti)
        if (ch != QLatin1Char('T') && ch != QLatin1Char('F')) return false;
    return true;
}

} // namespace

// By the scrambled name, matched to the letter (SQL ignores trailing blanks).
int LietotajaIsn(db::Connection& c, const QString& lietotajs) {
    // GNOS holds the name in scrambled form, so the search value has to go through the same
    // function before it can match.
    const QString gnos = KodetTekstu(lietotajs);
    db::Query q(c, QStringLiteral("SELECT ISN, GNOS FROM O_USERS WHERE GNOS=:GNOS"));
    q.setParam(u"GNOS", gnos);
    q.open();
    // More than one row can satisfy the SQL comparison when names differ only in trailing blanks,
    // so each candidate is compared again as an exact string and the first true match wins.
    for (; !q.eof(); q.next())
        if (q.field(u"GNOS").asString() == gnos) return q.field(u"ISN").asInt();
    return 0;
}

// Built on the first call and kept for the life of the program, so callers may hold on to the
// reference. The order of the table above becomes the display order.
const QList<Iespeja>& IespejuKatalogs() {
    static const QList<Iespeja> katalogs = [] {
        QList<Iespeja> k;
        // The two fields change places here: name first, then code.
        for (const KatalogaRinda& r : iespejuRindas)
            k.append({QString::fromUtf8(r.nosaukums), QString::fromLatin1(r.kods)});
        return k;
    }();
    return katalogs;
}

// Exact, case-sensitive search through the whole catalogue; the cost is small at this size, and
// the leading blanks of sub-rights play no part because only codes are compared.
bool IrKatalogaKods(const QString& kods) {
    for (const Iespeja& i : IespejuKatalogs())
        if (i.kods == kods) return true;
    return false;
}

// Works on a copy and returns it. With "00_TTTT34_TFFF", code "34" and letters "TTFF", the entry
// is found at 7, the letters are replaced from 10 on, and the result is "00_TTTT34_TTFF".
QString DotTiesibas(const QString& teksts, const QString& kods, const QString& burti) {
    // Passing the catalogue test also means that the code has two characters, which the offset of
    // 3 below relies on.
    if (!IrKatalogaKods(kods) || !derigiBurti(burti)) return teksts;
    QString r = teksts;
    const qsizetype p = TiesibuVieta(r, kods);
    // No entry yet: a complete one is added at the end, so "00_TTTT" with "34" and "TFFF" becomes
    // "00_TTTT34_TFFF".
    if (p < 0) return r + kods + QLatin1Char('_') + burti;
    // a cut-off last entry is completed rather than left short
    return r.replace(p + 3, 4, burti);
}

// Cuts the whole entry out so that its neighbours close up: removing "34" from
// "00_TTTT34_TFFF89_TTTT" leaves "00_TTTT89_TTTT".
QString AtnemtTiesibas(const QString& teksts, const QString& kods) {
    if (!IrKatalogaKods(kods)) return teksts;
    QString r = teksts;
    const qsizetype p = TiesibuVieta(r, kods);
    // If the last entry is cut off, remove() stops at the end of the text, so no length check is
    // needed.
    if (p >= 0) r.remove(p, ierakstaGarums);
    return r;
}

// The name is resolved to a key first because only LietotajaIsn compares it exactly. An empty
// result can mean either an unknown user or a user with nothing stored; a caller that must tell
// them apart has to ask LietotajaIsn.
QString NolasitAizliegtasCenas(db::Connection& c, const QString& lietotajs) {
    const int isn = LietotajaIsn(c, lietotajs);
    if (isn == 0) return {};
    db::Query q(c, QStringLiteral("SELECT AIZLIEGTCENAS FROM O_USERS WHERE ISN=:ISN"));
    q.setParam(u"ISN", isn);
    q.open();
    return q.eof() ? QString() : q.field(u"AIZLIEGTCENAS").asString();
}

bool SaglabatAizliegtasCenas(db::Connection& c, const Lietotajs& l, const QString& lietotajs,
                             const QString& teksts) {
    // An unknown name ends here, before the right is checked, so false means no such user and a
    // missing right shows up as an exception.
    const int isn = LietotajaIsn(c, lietotajs);
    if (isn == 0) return false;
    // Throws before the save scope is opened, so a refusal leaves nothing to undo. The right is
    // that of l, the user doing the edit, not of lietotajs, whose row is changed.
    PrasitTiesibas(l, RakstitajaVeids::Lietotaji, Darbiba::Labot);
    // The update and its log row share one scope: if either throws, the commit is not reached and
    // neither stays.
    db::SaveScope save(c);
    db::Query q(c, QStringLiteral("UPDATE O_USERS SET AIZLIEGTCENAS=:AIZLIEGTCENAS WHERE ISN=:ISN"));
    q.setParam(u"AIZLIEGTCENAS", teksts);
    q.setParam(u"ISN", isn);
    q.exec();
    // The log row carries both names: the editor as the one who acted and the edited user in the
    // last argument.
    InsertOperacijaIB(c, l.LietotajaVards, QStringLiteral("L"), QString(), QStringLiteral("O_USERS"),
                      core::today(), 0, lietotajs);
    save.commit();
    return true;
}
