/*
 * Answers who may write what. One table gives each kind of writing its right's code and its
 * refusal texts, and the questions look a kind up there and put its code and letter to IrTiesibas.
 * A writer is guarded by PrasitTiesibas, which throws the kind's refusal, while VarKomandu answers
 * for a window's button by leading it through the commands' table to the same kinds. The four
 * lists of exceptions hold only names and reasons: no question here reads them, so an entry by
 * itself grants nothing at run time.
 */
#include "common/data/RakstitajuTiesibas.h"
#include "common/data/Tiesibas.h"
#include "common/data/Valodas.h"

namespace {
// Only the text is read as UTF-8, because it holds Latvian letters: the "ī" of "tiesību" takes two
// bytes there, and fromLatin1 would make two wrong characters of it. The form and the key are
// plain ASCII names, for which both readings give the same. The literals must therefore reach the
// compiler's output as UTF-8.
AtteikumaTeksts t(const char* forma, const char* atslega, const char* teksts) {
    // The three strings fill the struct by position, in the order in which AtteikumaZina hands
    // them on to TranslateLine. All are QString, so a form and a key given the wrong way round
    // would still compile and only the translation would miss.
    return {QString::fromLatin1(forma), QString::fromLatin1(atslega), QString::fromUtf8(teksts)};
}
// The general refusal, for the kinds and actions that have no words of their own. The rows copy it
// when the table is first built, so the first call of RakstitajuTiesibas has to come after this
// constant is set up: it must not be made from a static initialiser of another source file.
const AtteikumaTeksts mainitDatus = t("o_parpav", "ZovadeSadal1", "Jums nav tiesību mainīt datus !!!");
// a service tool: its right's edit letter lets all its writes, its delete letter its deletions
RakstitajaTiesibas riks(RakstitajaVeids v, const char* kods) {
    // The empty braces name no writer classes, so RakstitajsPecKlases never answers with a kind
    // made here. The last value moves only the question about a new row onto the edit letter. For
    // SistemasIestatisana, btNewKonti asks Jauns and is answered by the edit letter of "30", while
    // btDelete in the same window asks Dzest and still needs the delete letter.
    return {v, QString::fromLatin1(kods), {}, mainitDatus, mainitDatus, mainitDatus, int(Darbiba::Labot)};
}
} // namespace

// A row's values come in this order: the kind, the right's code, the writer classes, the refusal
// texts for a new row, an edit and a deletion, and then, where given, the letter asked in place of
// the new one and the letter asked in place of the delete one. Position alone tells the three
// texts apart, so a swap compiles and shows the wrong words. Pasutijumi shows the order well: its
// new and edit texts are the same, its deletion has another.
const std::vector<RakstitajaTiesibas>& RakstitajuTiesibas() {
    // Codes are text, not numbers: "00" keeps both its zeros and "!V" is no number at all. Two
    // kinds may share a code, as Apmaksas and FiskalieCeki share "12", and they stay apart because
    // the lookup goes by kind. Two rows of one kind would not: RakstitajaTiesibasPec stops at the
    // first, and the second would never be used. A new kind needs its row before anything asks
    // about it, or the question throws.
    static const std::vector<RakstitajaTiesibas> tabula = {
        {RakstitajaVeids::Sanemsana,
         QStringLiteral("11"),
         {QStringLiteral("TO_preceTable")},
         t("o_pavadz", "FimkorTiesibas1", "Jums nav tiesību veidot saņemšanas pavadzīmes !!!"),
         t("o_pavadz", "ApvienotTiesibas", "Jums nav tiesību labot un dzēst saņemšanas pavadzīmes !!!"),
         t("o_pavadz", "ApvienotTiesibas", "Jums nav tiesību labot un dzēst saņemšanas pavadzīmes !!!")},
        {RakstitajaVeids::Izrakstisana,
         QStringLiteral("18"),
         {QStringLiteral("TO_prcoutTable")},
         t("TPardotVisuAtlikumi", "btIzrakstitClick2", "Jums nav tiesību izrakstīt jaunas pavadzīmes !!!"),
         mainitDatus,
         mainitDatus},
        {RakstitajaVeids::Parvietosana,
         QStringLiteral("13"),
         {QStringLiteral("TO_parpavTable")},
         t("o_pavadz", "ParvietotVisuTiesibas", "Jums nav tiesību veidot pārvietošanas pavadzīmes !!!"),
         mainitDatus,
         mainitDatus},
        {RakstitajaVeids::Atgriezsana,
         QStringLiteral("16"),
         {QStringLiteral("TO_atgpavTable")},
         t("o_pavadz", "IzveidotAtgrTiesibas", "Jums nav tiesību veidot atgriešanas pavadzīmes !!!"),
         mainitDatus,
         mainitDatus},
        {RakstitajaVeids::Parcenosana,
         QStringLiteral("14"),
         {QStringLiteral("TO_parcpvTable")},
         t("Parcenosana", "BtNewClick12", "Jums nav tiesību veidot jaunus pārcenošanas aktus !!!"),
         mainitDatus,
         mainitDatus},
        {RakstitajaVeids::Inventarizacija,
         QStringLiteral("15"),
         {},
         t("TAtlikumi", "AutoIevadeT1", "Jums nav tiesību labot inventarizācijas aktus !!!"),
         t("TAtlikumi", "AutoIevadeT1", "Jums nav tiesību labot inventarizācijas aktus !!!"),
         t("TAtlikumi", "ApvienotTiesibas1", "Jums nav tiesību labot un dzēst inventarizācijas aktus !!!")},
        {RakstitajaVeids::Pasutijumi,
         QStringLiteral("17"),
         {QStringLiteral("TO_paspavTable")},
         t("PasutijumuStatus", "btMainitClick3", "Jums nav tiesību labot pasūtījumus !!!"),
         t("PasutijumuStatus", "btMainitClick3", "Jums nav tiesību labot pasūtījumus !!!"),
         t("Pasutijumi", "ApvienotIezimetos5", "Jums nav tiesību dzēst pasūtījumus !!!")},
        {RakstitajaVeids::Apmaksas,
         QStringLiteral("12"),
         {},
         t("TApmaksasNoBankuFailiem", "ApmaksatTiesibas", "Jums nav tiesību veidot apmaksas !!!"),
         t("MainaIsPavadz", "btMainitClick3", "Jums nav tiesību labot apmaksas !!!"),
         t("MainaIsPavadz", "btMainitClick3", "Jums nav tiesību labot apmaksas !!!")},
        {RakstitajaVeids::Preces,
         QStringLiteral("00"),
         {},
         t("n_klprec", "TiesJaunasPreces1", "Jums nav tiesību ievadīt jaunas preces !!!"),
         t("n_klprec", "TiesLabotPreces1", "Jums nav tiesību labot preces !!!"),
         t("n_klprec", "TiesLabotPreces1", "Jums nav tiesību labot preces !!!")},
        {RakstitajaVeids::Klienti, QStringLiteral("01"), {}, mainitDatus, mainitDatus, mainitDatus},
        // the levelling writes the sales and receiving waybills that even the stock out under its own
        // right, as a clerk without the sales right may be the one who closes the stock-taking
        {RakstitajaVeids::Izlidzinasana,
         QStringLiteral("53"),
         {},
         mainitDatus,
         mainitDatus,
         mainitDatus,
         int(Darbiba::Labot)},
        // the promotions due are put in force by their own window's run, at a start too
        {RakstitajaVeids::AkcijuParcenosana,
         QStringLiteral("76"),
         {},
         mainitDatus,
         mainitDatus,
         mainitDatus,
         int(Darbiba::Labot)},
        // the currencies' window greys its commands without words of its own
        {RakstitajaVeids::Valutas, QStringLiteral("08"), {}, mainitDatus, mainitDatus, mainitDatus},
        // a receipt records a new sale or return at the register: who may make payments prints it
        {RakstitajaVeids::FiskalieCeki,
         QStringLiteral("12"),
         {},
         t("TApmaksasNoBankuFailiem", "ApmaksatTiesibas", "Jums nav tiesību veidot apmaksas !!!"),
         t("TApmaksasNoBankuFailiem", "ApmaksatTiesibas", "Jums nav tiesību veidot apmaksas !!!"),
         t("TApmaksasNoBankuFailiem", "ApmaksatTiesibas", "Jums nav tiesību veidot apmaksas !!!")},
        {RakstitajaVeids::Lietotaji, QStringLiteral("34"), {}, mainitDatus, mainitDatus, mainitDatus},
        // the client card's units tab greys its commands without words of its own
        {RakstitajaVeids::Strukturvienibas, QStringLiteral("72"), {}, mainitDatus, mainitDatus, mainitDatus},
        // the classifiers below grey their commands without words of their own
        // the right has one letter for its prices' changes: whoever may edit them also adds and
        // deletes them, on the client card and on the goods card alike
        {RakstitajaVeids::SpecCenas,
         QStringLiteral("57"),
         {},
         mainitDatus,
         mainitDatus,
         mainitDatus,
         int(Darbiba::Labot),
         int(Darbiba::Labot)},
        {RakstitajaVeids::Agenti, QStringLiteral("10"), {}, mainitDatus, mainitDatus, mainitDatus},
        {RakstitajaVeids::Nodalas, QStringLiteral("03"), {}, mainitDatus, mainitDatus, mainitDatus},
        {RakstitajaVeids::Sertifikati, QStringLiteral("04"), {}, mainitDatus, mainitDatus, mainitDatus},
        {RakstitajaVeids::PapildGrupas3, QStringLiteral("38"), {}, mainitDatus, mainitDatus, mainitDatus},
        {RakstitajaVeids::Masinas, QStringLiteral("45"), {}, mainitDatus, mainitDatus, mainitDatus},
        {RakstitajaVeids::Projekti,
         QStringLiteral("47"),
         {},
         mainitDatus,
         t("ProjektuFinVadiba", "trProjektiEditing", "Jums projekta labošana nav atļauta !!!"),
         mainitDatus},
        // an exchange's run writes what its service sends as one change of the firm's data
        {RakstitajaVeids::D365,
         QStringLiteral("90"),
         {},
         mainitDatus,
         mainitDatus,
         mainitDatus,
         int(Darbiba::Labot)},
        {RakstitajaVeids::KaseSvari,
         QStringLiteral("32"),
         {},
         mainitDatus,
         mainitDatus,
         mainitDatus,
         int(Darbiba::Labot)},
        {RakstitajaVeids::WWWVeikals,
         QStringLiteral("97"),
         {},
         mainitDatus,
         mainitDatus,
         mainitDatus,
         int(Darbiba::Labot)},
        {RakstitajaVeids::WooCommerce,
         QStringLiteral("!V"),
         {},
         mainitDatus,
         mainitDatus,
         mainitDatus,
         int(Darbiba::Labot)},
        {RakstitajaVeids::Shopify,
         QStringLiteral("!Y"),
         {},
         mainitDatus,
         mainitDatus,
         mainitDatus,
         int(Darbiba::Labot)},
        {RakstitajaVeids::Equinox,
         QStringLiteral("!="),
         {},
         mainitDatus,
         mainitDatus,
         mainitDatus,
         int(Darbiba::Labot)},
        {RakstitajaVeids::ETop,
         QStringLiteral("54"),
         {},
         mainitDatus,
         mainitDatus,
         mainitDatus,
         int(Darbiba::Labot)},
        {RakstitajaVeids::Horizon,
         QStringLiteral("33"),
         {},
         mainitDatus,
         mainitDatus,
         mainitDatus,
         int(Darbiba::Labot)},
        {RakstitajaVeids::Rubex,
         QStringLiteral("!6"),
         {},
         mainitDatus,
         mainitDatus,
         mainitDatus,
         int(Darbiba::Labot)},
        riks(RakstitajaVeids::SistemasIestatisana, "30"),
        riks(RakstitajaVeids::Pasizmaksa, "31"),
        riks(RakstitajaVeids::AprekinuServiss, "35"),
        riks(RakstitajaVeids::PerioduBlokesana, "42"),
        riks(RakstitajaVeids::Apvienosana, "52"),
        riks(RakstitajaVeids::DatuAttirisana, "69"),
        riks(RakstitajaVeids::Sinhronizacija, "66"),
        riks(RakstitajaVeids::Facepalm, "!X"),
        // the banks' list greys its commands without words of its own
        {RakstitajaVeids::Bankas, QStringLiteral("05"), {}, mainitDatus, mainitDatus, mainitDatus},
        riks(RakstitajaVeids::OperacijuProtokols, "60"),
        {RakstitajaVeids::KlientuGrupas, QStringLiteral("02"), {}, mainitDatus, mainitDatus, mainitDatus},
        {RakstitajaVeids::KlientuPapildGrupas,
         QStringLiteral("94"),
         {},
         mainitDatus,
         mainitDatus,
         mainitDatus},
        {RakstitajaVeids::MuitasDeklaracijas,
         QStringLiteral("06"),
         {},
         mainitDatus,
         mainitDatus,
         mainitDatus},
        {RakstitajaVeids::Licences, QStringLiteral("07"), {}, mainitDatus, mainitDatus, mainitDatus},
        {RakstitajaVeids::Atlaides, QStringLiteral("09"), {}, mainitDatus, mainitDatus, mainitDatus},
        {RakstitajaVeids::PapildGrupas1, QStringLiteral("49"), {}, mainitDatus, mainitDatus, mainitDatus},
        {RakstitajaVeids::PapildGrupas2, QStringLiteral("37"), {}, mainitDatus, mainitDatus, mainitDatus},
        {RakstitajaVeids::VeikaluTikli, QStringLiteral("!0"), {}, mainitDatus, mainitDatus, mainitDatus},
        {RakstitajaVeids::PrecuGrupas, QStringLiteral("!2"), {}, mainitDatus, mainitDatus, mainitDatus},
        // the tasks' and the web users' windows grey their commands without words of their own
        {RakstitajaVeids::Uzdevumi, QStringLiteral("99"), {}, mainitDatus, mainitDatus, mainitDatus},
        {RakstitajaVeids::WebLietotaji, QStringLiteral("65"), {}, mainitDatus, mainitDatus, mainitDatus},
    };
    // Callers get the table itself and not a copy. This is what lets RakstitajaTiesibasPec hand
    // out a reference to a single row: the vector is const and static, so no row moves while the
    // program runs.
    return tabula;
}

// The single way from a kind to its row, used by both the right's question and the refusal's
// words. It returns a reference to the row, which the callers keep only while they read it. A kind
// without a row ends in an exception rather than in an empty row, so a forgotten row can be taken
// neither for a granted right nor for a refused one.
const RakstitajaTiesibas& RakstitajaTiesibasPec(RakstitajaVeids veids) {
    // The rows are tried in order and the first match ends the search, so a row's place has no
    // meaning as long as each kind stands in the table once. The scan is repeated for each
    // question: a refusal in PrasitTiesibas runs it twice, once for the right and once for the
    // words.
    for (const RakstitajaTiesibas& r : RakstitajuTiesibas())
        if (r.veids == veids) return r;
    // every kind has its row: the data layer's test reads each one
    throw core::Error(QStringLiteral("Rakstītājam nav tiesību rindas"));
}

// Finds the kind for code that knows only a writer's class name. The name must match whole and in
// the same letter case: "TO_atgpavTable" gives Atgriezsana, "TO_atgpav" gives nothing. Many rows
// list no class, for example Inventarizacija and Apmaksas, so false means only that no row names
// this class; it does not mean that the class may write without a right.
bool RakstitajsPecKlases(const QString& klase, RakstitajaVeids& veids) {
    // A class belongs in one row only. Listed under two kinds, it would be answered with whichever
    // row stands first, and its writes would then be asked under that kind's code alone.
    for (const RakstitajaTiesibas& r : RakstitajuTiesibas())
        if (r.klases.contains(klase)) {
            // The kind is set only on a match. After false the variable still holds what the
            // caller put in it, so the result has to be looked at before the kind is used.
            veids = r.veids;
            return true;
        }
    return false;
}

// The yes-or-no question on which both PrasitTiesibas and VarKomandu rest. A refusal is a plain
// false, which lets a caller that only wants to know, such as VarKomandu, go on without catching
// anything. The exception that can still come out of it is the one for a kind without a row, and
// that is a gap in the table, not an answer about the user.
bool VarRakstit(const Lietotajs& l, RakstitajaVeids veids, Darbiba d) {
    // The row is looked up before the user is considered at all, so a kind that has no row shows
    // itself at the first question asked by anyone, also by a user who holds every right.
    const RakstitajaTiesibas& r = RakstitajaTiesibasPec(veids);
    // The letter is not always that of the action asked, since the row may put another in its
    // place. SpecCenas with Dzest is answered by the edit letter of "57", while Apvienosana with
    // Dzest is answered by the delete letter of "52". For this reason callers should name a kind
    // and an action here and not pass a code and a letter of their own to IrTiesibas, which would
    // skip the row's replacement.
    return IrTiesibas(l, r.kods, r.burts(d));
}

// Gives the words of a refusal without finding out whether there is one: it is not told the user,
// so it is meant to follow a false from VarRakstit. The words go by the action asked and not by
// the letter that decided. A refused deletion of a payment says that payments may not be edited,
// because the row of Apmaksas repeats its edit text in the deletion's place.
QString AtteikumaZina(RakstitajaVeids veids, Darbiba d) {
    // When PrasitTiesibas calls this, the row is certain to exist, because VarRakstit has just
    // found the same one. A direct call with a kind that has no row throws here.
    const RakstitajaTiesibas& r = RakstitajaTiesibasPec(veids);
    // Whatever is neither Jauns nor Labot takes the deletion's text, so an action added to Darbiba
    // would fall there until it got a branch of its own. The three choices are members of one row,
    // so the reference is bound to the chosen member and no strings are copied.
    const AtteikumaTeksts& a = d == Darbiba::Jauns ? r.jauns : d == Darbiba::Labot ? r.labot : r.dzest;
    // The form and the key name a text only together. The key "btMainitClick3" stands under
    // PasutijumuStatus for the orders and under MainaIsPavadz for the payments, with different
    // words. Where rows repeat a pair, as "MainaIsPavadz" with "btMainitClick3" for editing and
    // deleting payments, they repeat the same Latvian text too, and a change of wording has to be
    // made in each of them.
    return TranslateLine(a.forma, a.atslega, a.teksts);
}

// The guard to call before the first write of an action. It returns silently when the right is
// there and leaves by TiesibuAtteikums when it is not, so nothing after it in the caller runs.
// Called after some rows are already written, it would leave those to the caller's rollback, which
// is why the question belongs in front of the work. It covers one kind and one action: work that
// writes two kinds asks twice, or is explained in CitaVeidaRakstisanas.
void PrasitTiesibas(const Lietotajs& l, RakstitajaVeids veids, Darbiba d) {
    // The same kind and action go to both calls, so the words fit what was refused. A user without
    // the right to new transfers who asks for Parvietosana with Jauns gets the text "Jums nav
    // tiesību veidot pārvietošanas pavadzīmes !!!" passed through TranslateLine; for an edit of
    // the same transfer he gets the general text of mainitDatus.
    if (!VarRakstit(l, veids, d)) throw TiesibuAtteikums(AtteikumaZina(veids, d));
}

// Tables and stored procedures that may be written without a right. Procedures stand beside tables
// because running one can write too: UPD_O_PAVADZ_SUM is the one UpdSanPavSum runs, UPDATETEKATLIK
// the one UpdateTekAtlik runs. An entry names no function, so its reason has to hold for every
// write to that name, wherever it is made. When it holds only for one place, the entry belongs in
// FunkcijasBezTiesibam.
const std::vector<RakstisanaBezTiesibam>& TabulasBezTiesibam() {
    // The list is filled by a lambda called on the spot, which keeps the helper and the shared
    // reasons local to it. It runs once, at the first call, and a second thread arriving meanwhile
    // waits for it. Of the stock ledger only O_KUSTIBU_GADI is listed here; O_KUSTIBAS,
    // O_KUSTIBU_LIDZ and O_KUSTIBU_MENESI are excused function by function in
    // FunkcijasBezTiesibam, so a new place that writes those needs an entry there.
    static const std::vector<RakstisanaBezTiesibam> tabula = [] {
        // Both strings are read as Latin-1, one byte to a character. The names and the reasons in
        // this list therefore have to stay plain ASCII; a Latvian letter in a reason would come
        // out as two characters.
        const auto r = [](const char* kas, const char* kapec) {
            // The member for the covered tables is left at its default, since in this list the
            // name itself is the table or the procedure.
            return RakstisanaBezTiesibam{QString::fromLatin1(kas), QString::fromLatin1(kapec)};
        };
        // A log that first asked a right would leave unrecorded just the actions of those who lack
        // it, so its rows are written whatever the user may do.
        const char* zurnals = "a log row of what was done, written for any user who did it";
        // This reason holds only while the target can be counted again from the documents' lines,
        // whose own writers ask their rights. If one of the tables that carry it got a column that
        // someone fills in by hand, the reason would no longer fit and the table would need a kind
        // of its own.
        const char* parskaits =
            "recounted from the documents' lines already written: holds no figure of its own";
        // Written once and used for five names, among them CLIENTS and ZOVADE. An entry holds the
        // bare name with nothing to tell which database is meant, so it serves only as long as the
        // firm's own database has no table of that name.
        const char* ierice = "a device's or peer's own database, filled for it from what the firm holds";
        // The order of the entries has no meaning. What matters is that each reason describes the
        // table as it is today: a trace, a recount, a lock, the program's own texts or another
        // database. When a listed table starts to hold data of the firm that someone decides
        // about, its entry has to go and its writers have to ask a kind from RakstitajuTiesibas.
        return std::vector<RakstisanaBezTiesibam>{
            r("O_OPERACIJAS", zurnals),
            r("O_ERRORINFO", "an error row, written wherever the program fails"),
            r("O_LOGON", "the sign-in log of the user's own session"),
            r("O_DARBU_TURETAJI", "a job's lock, taken and given back around the job's own writes"),
            r("N_VALODAS", "the program's own texts in the users' languages, no data of the firm"),
            r("O_TEKATLIK", parskaits),
            r("O_KUSTIBU_GADI", parskaits),
            r("UPDATETEKATLIK", parskaits),
            r("TEKATLPROCOPTIMIZ", parskaits),
            r("UPD_O_PAVOUT_SUM", parskaits),
            r("UPD_O_PAVADZ_SUM", parskaits),
            r("PARCENPAVSUM", parskaits),
            r("IZRPAVSUM", parskaits),
            r("PLU", ierice),
            r("CLIENTS", ierice),
            r("MON", ierice),
            r("TOLVERN_ZOVADE", ierice),
            r("ZOVADE", ierice),
            r("O_DARBU_SLEDZENES", "a job's lock, taken and given back around the job's own writes"),
            r("O_DARBU_SLEDZENES_OTRA", "a job's lock, taken and given back around the job's own writes"),
            r("TEKATLAKTAIESTATIT", parskaits),
        };
    }();
    return tabula;
}

// Single functions that write without asking a right in their own body, while the tables they
// touch stay guarded elsewhere. N_KLPREC shows the difference: PievienoNav may add its one row at
// the start, yet goods as such have the kind Preces. The key is the source path, a space and the
// function's name. It is plain text, so moving or renaming the function leaves the old key behind
// and the compiler says nothing; change both together.
const std::vector<RakstisanaBezTiesibam>& FunkcijasBezTiesibam() {
    // A reason belongs to the function and its tables taken together, not to the table alone.
    // N_ISI2 stands in entries about a card's layout, label lengths, a shortcut menu and named
    // choices of departments, each excused on its own ground, and none of them lets a further
    // function write N_ISI2.
    static const std::vector<RakstisanaBezTiesibam> tabula = [] {
        // the tables the reason covers follow it
        const auto r = [](const char* kas, const char* kapec,
                          std::initializer_list<const char*> tabulas = {}) {
            // This local list hides the function t above, which makes the refusal texts; inside
            // this lambda the plain name means the list.
            QStringList t;
            // The names arrive as C strings in an initializer_list, whose array lives only as long
            // as the call, so they are turned into strings the row owns. Without a third argument
            // the loop has nothing to do and the list stays empty. With {"N_ISI", "N_ISI2"}, as
            // for IeladetIestatijumus, it ends with those two names in the same order.
            for (const char* x : tabulas)
                t << QString::fromLatin1(x);
            // An empty table list does not mean that nothing is written. SaglabatTabulasRindu has
            // none because its caller names the table, PievienotIerakstu because it fills a list
            // in memory, and the entries for a shop's database because no table of the firm is
            // touched. Which of these it is can be read only in the reason.
            return RakstisanaBezTiesibam{QString::fromLatin1(kas), QString::fromLatin1(kapec), t};
        };
        // Several reasons rest on the caller, as that of mainitCenas does: it is called only by
        // TO_parcpvTable::O_PARCPRInsert after its PrasitJaunu. Such an entry stays true only
        // while this holds, so a new caller has to ask first and be named in the reason. Others
        // rest on the moment, before anyone works, and would stop being true if the function were
        // called later too. Long reasons are cut into neighbouring literals, which the compiler
        // joins without a gap, so a piece that goes on ends in a space.
        return std::vector<RakstisanaBezTiesibam>{
            r("app/EnterPaswordForm.cpp btOKClick",
              "the sign-in: no user is signed in yet; it stores the "
              "signing user's own password and the first "
              "user of an empty database",
              {"O_USERS"}),
            r("app/MainFormSakums.cpp FormCreate",
              "the start puts users without a group into the default one, before anyone works", {"O_USERS"}),
            r("documents/apmaksas/ApmaksuDati.cpp AtceltPiesaistes",
              "undoes a payment's links for DzestApmaksu, which asks the delete right before it",
              {"N_KLIENT", "O_APMPAV"}),
            r("documents/sanemsana/PavadzUzlimes.cpp DrukatPavadzUzlimes",
              "marks the lines whose labels were printed: a print journal of the lines", {"O_PRECE"}),
            r("documents/atgriezsana/AtgrKontejumi.cpp AtgrIeliekNodalasKontejumus",
              "sets the accounts of the return whose line AtgrSaglabatRindu saves under the right it asked",
              {"O_ATGPAV"}),
            r("documents/pasutijumi/PavadzimesNoPasutijuma.cpp AtzimetPasutijumaRindu",
              "marks the order line shipped by the waybill its caller writes under the waybill's right",
              {"O_PASPRC"}),
            r("documents/pasutijumi/PavadzimesNoPasutijuma.cpp AtzimetPasutijumuStatusu",
              "recounts the orders' shipped status from their lines after the waybills are written",
              {"O_PASPAV"}),
            r("documents/apmaksas/BankasApmaksas.cpp GramatotRindu",
              "books one statement line for GramatotIzrakstu, which asks the new payments right first",
              {"N_KLIENT", "O_BANKAS_RINDAS"}),
            r("app/MainFormSakums.cpp BloketVecasDienas",
              "the start closes the days older than the firm's own setting allows, before anyone works",
              {"O_DIENAS"}),
            r("Klasifikatori/klienti/KlientiDati.cpp SaglabatPapildDatuNosaukumus",
              "a part of the client card's save (Tn_klientDati::Saglabat), which asked the clients' right "
              "first",
              {"N_ISI"}),
            r("Klasifikatori/preces/MemoryZovadeDati.cpp DzestAtminasPreces",
              "empties the department's list a hand terminal collected, once taken into a document: a "
              "scratch list, no data of the firm a right guards",
              {"O_MEMZOVADE"}),
            r("Klasifikatori/preces/N_klprecSarakstsDati.cpp SarakstaVaicajumsVeidot",
              "builds the goods list's statements and runs none; SaglabatSarakstaRindu runs them after "
              "asking",
              {"N_KLPREC"}),
            r("Klasifikatori/preces/PrecesKartesSkats.cpp SaglabatKartesSkatu",
              "the goods card's layout of columns, a display setting: no data of the firm", {"N_ISI2"}),
            r("Klasifikatori/preces/PrecesKomandas.cpp SaglabatIekrasotLimitu",
              "whether the goods list colours the items under their minimum, a display setting", {"N_ISI2"}),
            r("Klasifikatori/preces/PrecesUzlimes.cpp SaglabatUzlimjuGarumus",
              "how many letters of a name the labels print on a line, a print setting", {"N_ISI2"}),
            r("settings/LietotajaIzvelne.cpp btSaveClick",
              "the arrangement of the program's own shortcut menu: no data of the firm", {"N_ISI2"}),
            r("common/data/MainFormDati.cpp IeladetIestatijumus",
              "the start makes the settings rows a new database lacks, before anyone works",
              {"N_ISI", "N_ISI2"}),
            r("exchange/top/TopEksports.cpp EksportetTop",
              "fills the TOP format's own database from what the firm holds: no row of the firm's",
              {"PARDOSANA", "VEIKALI"}),
            r("exchange/warehouse/VisionFaili.cpp AtzimetApstradatu",
              "the record of a warehouse file read, so it is not read twice: written in the save of "
              "the documents the file gave, whose writes ask their own rights",
              {"O_NOLIKTAVAS_FAILI"}),
            r("common/data/SlepenasKolonnas.cpp SagatavotInstalacijasAtslegu",
              "records which key the installation's secrets go under: no data of the firm",
              {"O_INSTALACIJAS_ATSLEGA"}),
            // the start's rows, before anyone works
            r("common/data/Klasifikatori.cpp PievienoNav",
              "the start makes the \"Nav noteikts\" row 1 a classifier lacks (KlasifikatoruTabulas)",
              {"N_KLPREC"}),
            r("common/data/MainFormDati.cpp IestatitCenasNosaukumu",
              "names an unnamed price by its number; called only by IeladetIestatijumus at the start",
              {"N_ISI"}),
            r("common/numbering/Saraksti.cpp IzveidotApmaksasKontu",
              "the start makes the fixed payment accounts a new database lacks (IzveidotApmaksasKontus)",
              {"O_APMKONTI"}),
            // the windows' own choices
            r("common/data/Atlase.cpp NodaluSablonuAtslegasSaglabat",
              "a named choice of departments the filter windows offer again: no document or card",
              {"N_ISI2"}),
            r("common/data/Atlase.cpp NodaluSablonsDzest",
              "a named choice of departments the filter windows offer again: no document or card",
              {"N_ISI2"}),
            r("common/data/Atlase.cpp KlGrupuSablonaAtslegasSaglabat",
              "a named choice of client groups the filter windows offer again: no document or card",
              {"N_ISI2"}),
            r("common/data/Atlase.cpp KlGrupuSablonsDzest",
              "a named choice of client groups the filter windows offer again: no document or card",
              {"N_ISI2"}),
            // counters, locks and marks beside a document its caller's writer writes under its right
            r("common/numbering/Artikuli.cpp Get1AutoArtikuls",
              "moves on the automatic goods code's counter, as a sequence does; the goods saved with the "
              "code ask the goods right",
              {"N_ISI"}),
            r("common/numbering/Artikuli.cpp Get2AutoArtikuls",
              "moves on the automatic second code's counter, as a sequence does; the goods saved with the "
              "code ask the goods right",
              {"N_ISI"}),
            r("common/numbering/PavadzimjuNumuri.cpp SlegtNumuruDiapazonu",
              "a number range's lock row, held for the writer about to take a number", {"O_PZ_NUMURI"}),
            r("common/numbering/PavadzimjuNumuri.cpp PZNumursIerakstit",
              "the number of a header its caller's writer has just written under the writer's right: "
              "documents/atlikumi/AktaDokumenti.cpp adRakstit, documents/pasutijumi/apstrade/IzrakstPZ.cpp "
              "MakeIzrakstPZ",
              {"PZ_NUMURS_IZRAKSTAM"}),
            r("common/numbering/PavadzimjuNumuri.cpp IeliekNodalasKontejumus",
              "the department's accounts into a sales header being saved; called by IzrakstRinduSaglabasana "
              "and IzrakstPZNoPasutijuma after they ask the sales right",
              {"O_PAVOUT"}),
            r("common/numbering/PavadzimjuNumuri.cpp IerakstitNeiegajusoRindu",
              "a log row of a receipt's line the cash register did not take, beside the receipt",
              {"O_NEIEGAJA"}),
            r("common/data/WebImporti.cpp IerakstitImportu",
              "marks a web shop's order as read, beside the order its orders' writer saved under its right",
              {"O_WEB_IMPORTI"}),
            r("common/data/Vaicajumi.cpp StrukturvienibaAtrastVaiIevietot",
              "the client's delivery address a sales header names; called only by "
              "TO_prcoutTable::O_PAVOUTInsert after its PrasitJaunu",
              {"N_KL_STRV"}),
            r("common/rakstitaji/TO_parcpvTable.cpp mainitCenas",
              "the prices a repricing line sets; called only by TO_parcpvTable::O_PARCPRInsert after its "
              "PrasitJaunu",
              {"N_KLPREC", "O_SPECCENAS"}),
            r("common/stock/Atlikumi.cpp PasutijumaAtkrausana",
              "lowers an order line's unloaded quantity by the line just written or deleted; called by the "
              "returns', sales' and transfers' line saves and deletes (AtgrGalva, AtgrRindas, "
              "IzrakstDzesana, "
              "IzrakstRinduSaglabasana, ParvRindas, ParvietosanasDati) after they ask their kind's right",
              {"O_PASPRC"}),
            // the stock ledger: recounted from the documents' lines, it holds no figure of its own
            r("common/stock/TekAtlikumi.cpp PrarekinatKustibas",
              "the stock ledger rebuilt from the documents' lines; called by PrarekinatTekAtlikumus",
              {"O_KUSTIBAS", "O_KUSTIBU_LIDZ", "O_KUSTIBU_MENESI"}),
            r("common/stock/KustibasKopa.cpp ParvietotPreci",
              "moves a merged goods item's ledger rows; called only by service/apvienosana Apvienot, which "
              "asks the merge right",
              {"O_KUSTIBAS"}),
            r("common/stock/KustibasKopa.cpp SanemtasRindas",
              "the ledger rows of receiving lines kept by a reduction; called only within Attirit, which "
              "asks the reduction's right",
              {"ZV_KUSTIBAS_SANEMTAS"}),
            r("common/stock/KustibasKopa.cpp SanemtasRindasVecoVieta",
              "the ledger rows of receiving lines kept by a reduction; called only within Attirit, which "
              "asks the reduction's right",
              {"ZV_KUSTIBAS_SANEMTAS_VIETA"}),
            r("common/stock/KustibasKopa.cpp DzestPirms",
              "the ledger's days a reduction cuts; called only within Attirit, which asks the reduction's "
              "delete right",
              {"O_KUSTIBAS", "ZV_KUSTIBAS_DZEST_PIRMS"}),
            r("service/periodi/AtlautasDienasDati.cpp IzveidotDienas",
              "fills the calendar's missing days, each unblocked, as the periods' window opens: a day's "
              "row without a block changes nothing a right guards; the blocks ask the periods' right",
              {"O_DIENAS"}),
            r("documents/pasutijumi/SendSMSDati.cpp SutitSMS",
              "records on the order which status text was sent to its client by SMS and when, once the "
              "service took it: a journal of the sending, as a print's lock; the order's own data stay",
              {"O_PASPAV"}),
            r("common/stock/KustibuSalocisana.cpp SalocitKustibasKopa",
              "folds the stock ledger's year sums into its balance rows and month sums, recounted from the "
              "ledger's own rows: holds no figure of its own",
              {"O_KUSTIBU_LIDZ", "O_KUSTIBU_MENESI", "ZV_SALOKT_GADI", "ZV_SALOKT_MENESI"}),
            r("exchange/feeds/LatakkoSaraksts.cpp PievienotIerakstu",
              "adds a row to the import window's list in memory (a MemTable handed over as a data set): no "
              "database row"),
            r("common/data/SlepenasKolonnas.cpp AizsargatKlajasSlepenas",
              "stores a secret held in the clear under the installation's key at a workstation's first "
              "login: the same value, read back unchanged, so nothing a right guards changes"),
            r("service/sinhronizacija/SinhronizacijaDati.cpp Mainit",
              "a synchronisation pass's change of a client or goods row found in the target; the key map "
              "is made only by SinhronizetPasu, after it asks the synchronisation's right"),
            r("service/sinhronizacija/SinhronizacijaDati.cpp operator()",
              "a synchronisation pass's insert of a row into the target; made only for the key map of "
              "SinhronizetPasu, after it asks the synchronisation's right"),
            r("common/rakstitaji/RakstitajuPamats.cpp Ievietot",
              "the writers' shared insert of a row into the table its caller names: the caller asks the "
              "right of what it inserts, and the sources' scan reads each call as the caller's write"),
            r("common/aprekini/ApmaksuPiesaistes.cpp IevietotApmaksu",
              "the shared insert of a payment row: its callers (IevietotApmaksasRindu's and the payments' "
              "saves) ask, and the sources' scan reads each call as the caller's write",
              {"O_APMAKS"}),
            r("settings/TabulasRindas.cpp SaglabatTabulasRindu",
              "the settings windows' shared save of a row of the table its caller names; called only by "
              "SaglabatApmaksasVeidu and SaglabatKartesRindu, which ask the system settings' right"),
            r("exchange/devices/PosUvs.cpp SutitUvsPosJauno",
              "fills the UVS cash register's own database (its clients and goods) from what the firm holds: "
              "no row of the firm's"),
            // the parts of a payment's save, written in the unit of a caller that asked before
            r("common/aprekini/ApmaksuPiesaistes.cpp IevietotApmaksasRindu",
              "a new payment row for its callers, which ask first: ApmaksatMaksUzdevumus and "
              "GramatotIzrakstu "
              "(GramatotRindu) the new payments right; the web shops' prepaid orders (OpenCart's "
              "priekssamaksa, ImportetETopPasutijumus) write it with the order, after its writer asked the "
              "orders' new right",
              {"O_APMAKS"}),
            r("common/aprekini/ApmaksuPiesaistes.cpp IestatitApmaksasSummas",
              "sets the linked sum and the overpayment of a payment its caller is writing: "
              "SaglabatJaunuApmaksu and ApmaksatMaksUzdevumus and GramatotRindu after the new payments "
              "right, "
              "IzlietotParpalikumu after the payments' edit right",
              {"O_APMAKS"}),
            r("common/aprekini/ApmaksuPiesaistes.cpp IevietotPiesaisti",
              "one link of a payment its caller is writing (ApmaksatSakumaAtlikumu, PiesaistitDokumentam, "
              "OpenCart's priekssamaksa), under the right that caller's own caller asked",
              {"O_APMPAV"}),
            r("common/aprekini/ApmaksuPiesaistes.cpp PaaugstinatApmaksato",
              "raises the paid sum of a document a payment being written is linked to "
              "(PiesaistitDokumentam, OpenCart's priekssamaksa, PartvietotPiesaisti after the payments' "
              "edit right)"),
            r("common/aprekini/ApmaksuPiesaistes.cpp ApmaksatSakumaAtlikumu",
              "links a payment being written to the client's opening balance; called only by "
              "SaglabatJaunuApmaksu (the new payments right) and IzlietotParpalikumu (the payments' edit "
              "right) after they ask",
              {"N_KLIENT"}),
            r("common/aprekini/ApmaksuPiesaistes.cpp PasutijumaPiesaistesUzPavadzimi",
              "moves an order's prepayment links onto the waybill made from it, after the waybill's writer "
              "asked its new right (MakeSanemPZ, IzrakstPZNoPasutijuma): the payment itself stays",
              {"O_APMPAV"}),
            r("documents/atgriezsana/AtgrSadalijums.cpp AtgrNonemtDalu",
              "takes a removed share of a return off its waybill's returned sum; called by "
              "AtgrDzestSadalijumu and AtgrDzest after they ask the returns' delete right"),
            r("documents/parvietosana/ParvietosanasDati.cpp ParvAtjaunot",
              "writes a transfer's changed header or line; called by ParvSaglabatGalvu and ParvSaglabatRindu "
              "after they ask the transfers' right"),
            r("common/stock/TekAtlikumi.cpp UzstaditApstiprinasanasPazimes",
              "sets an unset or unknown approval flag of the document headers to \"F\", so the stock's "
              "recount reads each header's flag alike; called only by TekAtlikOptimizacija, the recount job "
              "that runs for any user as PrarekinatTekAtlikumus does: no flag a user set changes"),
            r("exchange/eshop/opencart/OcSavienojums.cpp ServisaRezims",
              "switches the shop's maintenance mode on and off around a run's writes, a lock of the shop's "
              "own database: its runs (the stock, the prices, the clients, the catalogue) ask the shop "
              "exchange's right first"),
            r("exchange/eshop/opencart/OpencartKatalogs.cpp dzest",
              "the catalogue's writer into the shop's own database, made only by SutitOcKatalogu and "
              "SutitOcFiltrusUnAtributus after they ask the shop exchange's right"),
            r("exchange/eshop/opencart/OpencartKatalogs.cpp opcijas",
              "the catalogue's writer into the shop's own database, made only by SutitOcKatalogu and "
              "SutitOcFiltrusUnAtributus after they ask the shop exchange's right"),
            r("exchange/eshop/opencart/OpencartKatalogs.cpp rakstit",
              "the catalogue's writer into the shop's own database, made only by SutitOcKatalogu and "
              "SutitOcFiltrusUnAtributus after they ask the shop exchange's right"),
            r("settings/SysConDati.cpp LasitIestatijumuRindu",
              "makes the one empty settings row a database lacks before the settings window reads it, as "
              "the start does: no setting is written"),
            r("exchange/gramatvediba/SorveltKopejie.h pabeigt",
              "the exported marks of the documents a finance export wrote, set in its unit; made only by "
              "EksportetUzSorvelt's steps, EksportetUzZalkti, EksportetUz1C and EksportetUzJumis after they "
              "ask the finance export's right"),
            r("exchange/woocommerce/WooAtriAtlikumi.cpp WooIerakstitAtrosAtlikumus",
              "writes the stock into the shop's own database, no row of the firm's; its run "
              "(TWWWWooCommerce::SendAtlikumiFD) asks the WooCommerce exchange's right first"),
        };
    }();
    return tabula;
}

// Writes that go to a table of one kind while the work is done under another kind's right. The
// payment in ApmaksaPavadzimi, for one, puts the paid sum on O_PAVOUT, the sales waybills' table.
// Here the table is the third word of the key and not a list beside it, so a function that reaches
// two foreign tables has two entries, as ParcenotArAtlasi has for N_KLPREC and O_SPECCENAS, each
// with its own reason.
const std::vector<RakstisanaBezTiesibam>& CitaVeidaRakstisanas() {
    // What counts is the kind and not the code. CeksCHD3010 has an entry for O_APMAKS although the
    // receipts' right and the payments' right are both "12", because FiskalieCeki and Apmaksas are
    // separate kinds. Should one of the two get another code, the reason given there would no
    // longer hold.
    static const std::vector<RakstisanaBezTiesibam> tabula = [] {
        // There is no parameter for tables, as the key carries the one it is about. The path, the
        // function and the table are parted by single spaces, so none of the three may contain a
        // space.
        const auto r = [](const char* kas, const char* kapec) {
            // The reason is read as UTF-8, so in this list it could hold Latvian letters, unlike
            // in the two lists above; the key is still read as Latin-1 and has to stay ASCII.
            return RakstisanaBezTiesibam{QString::fromLatin1(kas), QString::fromUtf8(kapec)};
        };
        // The reasons are of a few sorts: a running number that a document takes from N_DEPART, a
        // mark or link left on the document it was made from, a price that is the very purpose of
        // an act, a code learnt from an import for the next one. They describe the columns written
        // now. The key goes no deeper than the table, so if such a function starts to write other
        // columns of it, the entry would seem to cover them too, and the reason has to be thought
        // over again.
        return std::vector<RakstisanaBezTiesibam>{
            r("Klasifikatori/preces/PrecesKarte.cpp SaveInN_KLPREC O_SPECCENAS",
              "a new goods item takes the special prices its group's goods have: part of making the card"),
            r("Klasifikatori/preces/PrecesImportsPecArtikula.cpp ImportetPrecesPecArtikula O_SPECCENAS",
              "the goods' sale prices per department (rows of departments, not of clients), given by the "
              "sheet with the goods' own prices"),
            r("common/numbering/Apmaksa.cpp ApmaksaPavadzimi O_PAVOUT",
              "the paid sum and document a payment puts on the sales waybill it pays"),
            r("documents/apmaksas/BankasApmaksas.cpp GramatotIzrakstu N_KLIENT",
              "the account a statement's payment came from, added to its client's further accounts so the "
              "next statement finds the client"),
            r("documents/apmaksas/HorizonImports.cpp GramatotHorizonApmaksas N_KLIENT",
              "the finance system's code of a paying client, added to the client's codes so the next import "
              "finds the client"),
            r("documents/apmaksas/HorizonImports.cpp GramatotHorizonPavadzimes O_PAVOUT",
              "the paid sum the finance system's payments put on the sales waybills they pay"),
            r("documents/apmaksas/MaksUzdevumi.cpp DzestMaksUzdevumus O_PAVADZ",
              "the receiving waybills' mark of a payment order prepared for them, cleared with the orders "
              "deleted"),
            r("documents/sanemsana/MaksUzdDati.cpp MaksUzdSaglabat O_PAVADZ",
              "the receiving waybill's mark that a payment order is prepared for it"),
            r("documents/izrakstisana/kase/KasesGremolt.cpp GramatotGremolt O_APMAKS",
              "the payment of a cash register's sale, booked with the sale it pays"),
            r("documents/izrakstisana/kase/KasesCeki.cpp CeksCHD3010 O_APMAKS",
              "the receipt's payments to the register's accounts left unapproved: the receipt's right is "
              "the payments' own (code 12)"),
            r("documents/izrakstisana/operacijas/IzrakstNumuri.cpp PieskirtPZNumuru N_DEPART",
              "the department's running number the waybill takes"),
            r("documents/izrakstisana/operacijas/IzrakstPZApvienosana.cpp ApvienotPavadzimes O_APMAKS",
              "the merged waybills' payments, their sums recounted on the waybill that takes them over"),
            r("documents/izrakstisana/piegade/ReisuPieskirsana.cpp MainitReisu O_PARPAV",
              "the trip's vehicle given to the transfers the trip carries with its sales waybills"),
            r("documents/izrakstisana/riki/FimkorIzrakstisanaDati.cpp FimkorSaglabat O_PASPAV",
              "the order's mark that its goods were written out by the documents made from it"),
            r("documents/izrakstisana/riki/IzrakstSvari.cpp SvertIebraucot N_KLIENT",
              "the tare of the client's vehicle the weighing reads, kept on the client for its next "
              "weighing"),
            r("documents/izrakstisana/riki/IzrakstSvari.cpp SvertIzbraucot N_KLIENT",
              "the tare of the client's vehicle the weighing reads, kept on the client for its next "
              "weighing"),
            r("documents/parcenosana/ParcenosanaArAtlasi.cpp ParcenotArAtlasi N_KLPREC",
              "the new sale prices a repricing act puts on its goods: the act's purpose"),
            r("documents/parcenosana/ParcenosanaArAtlasi.cpp ParcenotArAtlasi O_SPECCENAS",
              "the sale prices per department a repricing act changes (rows of departments, not of clients)"),
            r("documents/parcenosana/ParcenosanaDati.cpp InsertInParcenosana N_KLPREC",
              "the new sale prices a repricing act puts on its goods: the act's purpose"),
            r("documents/parcenosana/ParcenosanaDati.cpp InsertInParcenosana O_SPECCENAS",
              "the sale prices per department a repricing act changes (rows of departments, not of clients)"),
            r("documents/parcenosana/VirselImports.cpp VirselImports N_KLPREC",
              "the supplier's prices and promotion texts the price file's repricing puts on its goods"),
            r("documents/parvietosana/ParvApvienosana.cpp ParvApvienot O_PAVADZ",
              "the receiving waybills' link to the transfer made from them, moved to the merged transfer"),
            r("documents/parvietosana/ParvCenuParbaude.cpp ParcenotPreci N_KLPREC",
              "the sale price the repricing made from a transfer's price check puts on the goods"),
            r("documents/parvietosana/ParvIzrakstisana.cpp ParvIzrakstitVisu N_DEPART",
              "the department's running number the sales waybill takes"),
            r("documents/parvietosana/ParvIzrakstisana.cpp ParvIzrakstitVisu O_PARPAV",
              "the transfer's link to the sales waybill that sold it all, and its lock"),
            r("documents/pasutijumi/IzrakstPZNoPasutijuma.cpp IzrakstPZGalva N_DEPART",
              "the department's running number the sales waybill takes"),
            r("documents/pasutijumi/IzrakstPZNoPasutijuma.cpp MakeIzrakstPZ N_DEPART",
              "the department's running number the sales waybill takes"),
            r("documents/pasutijumi/ParvPZNoPasutijuma.cpp MakeParvPZ O_PASPAV",
              "the order's mark that a transfer was made from it, with the transfer's departments"),
            r("documents/pasutijumi/PasutGalva.cpp PasutNemtNodalasNumuru N_DEPART",
              "the department's running number the order takes"),
            r("documents/pasutijumi/PasutijumuImportsPemblor.cpp ImportsNoPemblor N_KLPREC",
              "a goods item made for a service line is marked a service: part of making it, which asks the "
              "goods' new right"),
            r("documents/sanemsana/PardotVisu.cpp PardotVisuPavadzimi O_PAVADZ",
              "the receiving waybill's link to the sales waybill that sold it all"),
            r("documents/sanemsana/ParvietotVisu.cpp ParvietotVisuPavadzimi O_PAVADZ",
              "the receiving waybill's link to the transfer that moved it all"),
            r("documents/sanemsana/RindasSaglabasana.cpp SaglabatRindu N_KLPREC",
              "the goods' first receipt date, written once by its first receiving line"),
            r("documents/sanemsana/SanemCenas.cpp UpdateKlasifCenuKlientu N_KLPREC",
              "the sale prices and supplier a received line gives its goods"),
            r("documents/sanemsana/SanemCenas.cpp UpdateKlasifCenuKlientu O_SPECCENAS",
              "the sale prices per department a received line gives its goods (rows of departments, not of "
              "clients)"),
            r("documents/sanemsana/SanemImporti.cpp ImportetMirdexPecGrupam N_KLPREC",
              "the supplier's article codes a receiving import adds to its goods so the next file finds "
              "them"),
        };
    }();
    return tabula;
}

// Ties a window's command to the kind and the action of the write behind it, for VarKomandu. Rows
// of the same form and command add up, and each of them has to be met. LatakkoImports btSave has
// three, so it takes the right to edit goods, the right to add goods and the right to make
// receiving waybills. A choice between two rights is put inside one row, never in two.
const std::vector<RakstitajaKomanda>& RakstitajuKomandas() {
    // Three helpers make the three shapes of a row, and the choice among them decides between
    // "and" and "or". The save button of n_bankaEdit is one row from v with Jauns and Labot, so a
    // user who may only edit banks passes. Written as two rows from r, the same button would ask
    // for both rights and refuse that user.
    static const std::vector<RakstitajaKomanda> tabula = [] {
        // For a write with one demand. The second action and the second kind are left at the
        // defaults of RakstitajaKomanda. VarKomandu asks about them as well once the first
        // question is refused, so these defaults take part in the answer for each row made here
        // and must not be changed without a thought for that.
        const auto r = [](const char* forma, const char* komanda, RakstitajaVeids v, Darbiba d) {
            return RakstitajaKomanda{QString::fromLatin1(forma), QString::fromLatin1(komanda), v, d};
        };
        // a command whose write is the one or the other action of its kind
        const auto v = [](const char* forma, const char* komanda, RakstitajaVeids k, Darbiba d, Darbiba vai) {
            // For a save button that serves both a new row and a changed one. Either right opens
            // it: with Jauns refused and Labot granted the command passes. An open button
            // therefore doesn't tell which of the two the user holds, and the writer behind it
            // still has to ask for the action it is really about to do. The second kind is not
            // passed and stays at its default.
            return RakstitajaKomanda{QString::fromLatin1(forma), QString::fromLatin1(komanda), k, d, vai};
        };
        // a command whose write is of the one kind or of the other
        const auto w = [](const char* forma, const char* komanda, RakstitajaVeids k, Darbiba d, Darbiba vai,
                          RakstitajaVeids vaiVeids) {
            // The arguments follow the order of the struct's members, so the second action comes
            // before the second kind, and each action belongs to its own kind. The row of
            // EdisoftReceive btImports reads: new for Pasutijumi, or new for Sanemsana. Either one
            // is enough. In the row of ExpEquinox btImports both actions are Labot, once for
            // Sanemsana and once for Parvietosana.
            return RakstitajaKomanda{
                QString::fromLatin1(forma), QString::fromLatin1(komanda), k, d, vai, vaiVeids};
        };
        using V = RakstitajaVeids;
        using D = Darbiba;
        // Names are compared letter by letter and in their case: o_pavadz has "BtNew", AgentiSar
        // has "btNew". Odd spellings such as "Dzst1" are keys and must not be tidied here alone,
        // since a row that no longer matches makes no demand. The kind is that of the data written
        // and not of the window: eksuzCHD30101 in TApmaksas asks FiskalieCeki. The action too goes
        // by the data: btDelDatums in n_agentsEdit asks Labot, while btDelAtributs in n_klprec
        // asks Dzest.
        return std::vector<RakstitajaKomanda>{
            r("o_pavadz", "BtNew", V::Sanemsana, D::Jauns),
            r("o_pavadz", "BtKopet", V::Sanemsana, D::Jauns),
            r("o_pavadz", "BtEdit", V::Sanemsana, D::Labot),
            r("o_pavadz", "BtDelete", V::Sanemsana, D::Dzest),
            r("o_pavadz", "BtEditPR", V::Sanemsana, D::Labot),
            r("o_pavadz", "BtDeletePR", V::Sanemsana, D::Dzest),
            r("TApmaksas", "BtNew", V::Apmaksas, D::Jauns),
            r("TApmaksas", "BtEdit", V::Apmaksas, D::Labot),
            r("TApmaksas", "BtDelete", V::Apmaksas, D::Dzest),
            r("TApmaksas", "eksuzCHD30101", V::FiskalieCeki, D::Jauns),
            r("TApmaksas", "STORNOeksuzCHD30101", V::FiskalieCeki, D::Jauns),
            r("TApmaksas", "eksuzOPTIMA1", V::FiskalieCeki, D::Jauns),
            r("TApmaksas", "eksuzCHDFdrobasnauda1", V::FiskalieCeki, D::Jauns),
            r("TApmaksas", "STORNOuzOPTIMAdrobasnauda1", V::FiskalieCeki, D::Jauns),
            r("TApmaksas", "STORNOuzCHDFdrobasnauda1", V::FiskalieCeki, D::Jauns),
            r("ExpPEPPOL_E_Rekini", "btSanemt", V::Sanemsana, D::Jauns),
            r("ExpVIA3L", "btImports", V::Izrakstisana, D::Labot),
            r("n_klprec", "PiecPec1JaunCenai", V::Preces, D::Labot),
            r("n_klprec", "PiecPecNetCenai", V::Preces, D::Labot),
            r("n_klprec", "ParrekinatNo1JaunasCenas", V::Preces, D::Labot),
            r("n_klprec", "ParrekinatJaunoCenu", V::Preces, D::Labot),
            r("Klasifikators", "Omnivapakomtuimports1", V::Masinas, D::Jauns),
            r("n_klprec", "btDelSpecCenu", V::SpecCenas, D::Dzest),
            r("ExpD365", "btGETDatuApmaina", V::D365, D::Labot),
            r("ExpD365", "btPOSTDatuApmaina", V::D365, D::Labot),
            r("WWWWooCommerce", "btExportZovade", V::WooCommerce, D::Labot),
            r("WWWWooCommerce", "btSanemt", V::Pasutijumi, D::Jauns),
            r("WWWShopify", "btExportZovade", V::Shopify, D::Labot),
            // the stock and prices go into the shop as the exchange's run
            r("WWWShopify", "btExportAtlikumi", V::Shopify, D::Labot),
            r("WWWShopify", "btSanemt", V::Pasutijumi, D::Jauns),
            r("WWWE_Top", "btSanemt", V::ETop, D::Labot),
            r("WWWE_Top", "btSanemt", V::Pasutijumi, D::Jauns),
            r("WWWPrestaShop", "btSanemt", V::Pasutijumi, D::Jauns),
            r("WWWFacepalm", "btSanemt", V::Pasutijumi, D::Jauns),
            r("ExpQuivo", "btHorizonExports", V::Horizon, D::Labot),
            r("WWWEksports", "btSutitKlasif", V::WWWVeikals, D::Labot),
            r("WWWEksports", "btSanemt", V::Pasutijumi, D::Jauns),
            r("WWWEksports", "btSanemt", V::WWWVeikals, D::Labot),
            // the stock, and the clients' balances of the waybills' history, go into the shop as the
            // exchange's run
            r("WWWEksports", "btExportAtlikumi", V::WWWVeikals, D::Labot),
            r("WWWEksports", "btPZVesture", V::WWWVeikals, D::Labot),
            r("LatakkoImports", "btImportTarvikStatusi", V::Preces, D::Labot),
            r("LatakkoImports", "btSave", V::Preces, D::Labot),
            r("LatakkoImports", "btSave", V::Preces, D::Jauns),
            r("LatakkoImports", "btSave", V::Sanemsana, D::Jauns),
            r("ExpEquinox", "btSanemsana", V::Equinox, D::Labot),
            r("ExpKaseSvari", "btSave", V::KaseSvari, D::Labot),
            r("Pasutijumi", "JaunsArNodNr", V::Pasutijumi, D::Jauns),
            r("Pasutijumi", "EksportsVision", V::Pasutijumi, D::Labot),
            r("Pasutijumi", "EksportsEquinox", V::Equinox, D::Labot),
            r("Pasutijumi", "Apvienot", V::Pasutijumi, D::Labot),
            r("Pasutijumi", "Parvietot", V::Pasutijumi, D::Labot),
            r("Pasutijumi", "Parvietot", V::Parvietosana, D::Jauns),
            r("PasutApstiprinPirc", "btPavadzime", V::Izrakstisana, D::Jauns),
            r("PasutApstiprinPirc", "btPavadzime", V::Pasutijumi, D::Labot),
            r("PZArAtlasi", "btVeidotPZ", V::Izrakstisana, D::Jauns),
            r("PZArAtlasi", "btVeidotPZ", V::Pasutijumi, D::Labot),
            r("IzrakstisanasKontesana", "btNewKonti", V::SistemasIestatisana, D::Jauns),
            r("IzrakstisanasKontesana", "btEditKonti", V::SistemasIestatisana, D::Labot),
            r("IzrakstisanasKontesana", "btDelete", V::SistemasIestatisana, D::Dzest),
            r("SanemsanasKontesana", "btNewKonti", V::SistemasIestatisana, D::Jauns),
            r("SanemsanasKontesana", "btEditKonti", V::SistemasIestatisana, D::Labot),
            r("SanemsanasKontesana", "btDelete", V::SistemasIestatisana, D::Dzest),
            r("ParvKonti", "btNewKonti", V::SistemasIestatisana, D::Jauns),
            r("ParvKonti", "btEditKonti", V::SistemasIestatisana, D::Labot),
            r("ParvKonti", "btDelete", V::SistemasIestatisana, D::Dzest),
            r("ReverssPVNKonti", "btNewKonti", V::SistemasIestatisana, D::Jauns),
            r("ReverssPVNKonti", "btEditKonti", V::SistemasIestatisana, D::Labot),
            r("ReverssPVNKonti", "btDelete", V::SistemasIestatisana, D::Dzest),
            r("AtgriesanasKontesana", "btNewKonti", V::SistemasIestatisana, D::Jauns),
            r("AtgriesanasKontesana", "btEditKonti", V::SistemasIestatisana, D::Labot),
            r("AtgriesanasKontesana", "btDelete", V::SistemasIestatisana, D::Dzest),
            r("Atgriezsana", "EksportsVISION", V::Atgriezsana, D::Labot),
            r("Izrakstisana", "Attrtprbaudesdaudzumu1", V::Izrakstisana, D::Labot),
            r("Izrakstisana", "ISIIZRKOMENTDROPDOWN", V::SistemasIestatisana, D::Labot),
            r("Izrakstisana", "IZRAGENTNOKLIENT", V::SistemasIestatisana, D::Labot),
            r("Atlikumi", "BtKopet", V::Inventarizacija, D::Jauns),
            r("Atlikumi", "NoMIRDEX1", V::Inventarizacija, D::Jauns),
            r("Atlikumi", "NoEXCELfaila1", V::Inventarizacija, D::Jauns),
            r("Atlikumi", "AtlikumuIevadsNoSaraksta1", V::Inventarizacija, D::Jauns),
            // a waybill's payment writes a new payment; an order's is the orders window's edit
            r("o_pavadz", "ApmaksatPavadzimi", V::Apmaksas, D::Jauns),
            r("TApmaksatSanemPZ", "btApmaksat", V::Apmaksas, D::Jauns),
            r("Izrakstisana", "Apmakstpavadzmi1", V::Apmaksas, D::Jauns),
            r("ApmaksatPZ", "btApmaksat", V::Apmaksas, D::Jauns),
            r("Pasutijumi", "Apmaksat", V::Pasutijumi, D::Labot),
            r("ApmaksatPasutijumu", "btApmaksat", V::Pasutijumi, D::Labot),
            // a stock-taking act's fills add lines and mark it optimised; deleted lines clear the mark
            r("Atlikumi", "Atlikumunonullana1", V::Inventarizacija, D::Jauns),
            r("Atlikumi", "Aizpildtartekoajiematlikumiem1", V::Inventarizacija, D::Jauns),
            r("Atlikumi", "AizpildtneievadtoaraprintiematlikumiemparSertifiktiemIMEI1", V::Inventarizacija,
              D::Jauns),
            r("Atlikumi", "AizpildtneievadtoarapratlikparSertifiktiemtikaijanav01", V::Inventarizacija,
              D::Jauns),
            r("Atlikumi", "Zovadesadaltpaiepirkumucenm1", V::Inventarizacija, D::Labot),
            // the client card's special prices: each command under the special prices' right
            r("n_klientEdit", "btPievienot", V::SpecCenas, D::Jauns),
            r("n_klientEdit", "btPievienotGrupaiArPapildgrupu", V::SpecCenas, D::Jauns),
            r("n_klientEdit", "btPievienotGrupai", V::SpecCenas, D::Jauns),
            r("n_klientEdit", "btDzestSpecCenu", V::SpecCenas, D::Dzest),
            r("n_klientEdit", "btDzestSpecCenuNoGrupas", V::SpecCenas, D::Dzest),
            r("n_klientEdit", "miKopetSpecGrupai", V::SpecCenas, D::Jauns),
            r("n_klientEdit", "miKopetSpecRegNr", V::SpecCenas, D::Jauns),
            r("n_klientEdit", "miKopetGrupasGrupai", V::SpecCenas, D::Jauns),
            r("n_klientEdit", "miKopetGrupasRegNr", V::SpecCenas, D::Jauns),
            r("n_klientEdit", "miParvietotUzGrupam", V::SpecCenas, D::Labot),
            r("n_klientEdit", "miParvietotUzGrupam", V::SpecCenas, D::Dzest),
            // the merging of goods, clients, departments and banks, and the clean-up of the empty ones
            r("PreceKlientMaina", "btMainitZovade", V::Apvienosana, D::Labot),
            r("PreceKlientMaina", "btMainitKlientus", V::Apvienosana, D::Labot),
            r("PreceKlientMaina", "btNodalasMaina", V::Apvienosana, D::Labot),
            r("PreceKlientMaina", "btBankaMaina", V::Apvienosana, D::Labot),
            r("PreceKlientMaina", "Apvienotaarviendiem2artikuliem1", V::Apvienosana, D::Labot),
            r("PreceKlientMaina", "chkDzesPreci", V::Apvienosana, D::Dzest),
            r("PreceKlientMaina", "chkDzesKlientu", V::Apvienosana, D::Dzest),
            r("PreceKlientMaina", "chkDzesNodalu", V::Apvienosana, D::Dzest),
            r("PreceKlientMaina", "chkDzesBanka", V::Apvienosana, D::Dzest),
            r("PreceKlientMaina", "btDzestKlientus", V::Apvienosana, D::Dzest),
            r("PreceKlientMaina", "btDzestZovade", V::Apvienosana, D::Dzest),
            r("PreceKlientMaina", "btDzestNeaktivasZovade", V::Apvienosana, D::Dzest),
            r("PreceKlientMaina", "btDzestPasutijumus", V::Apvienosana, D::Dzest),
            r("MainaIsPavadz", "btMainit", V::Apmaksas, D::Labot),
            r("MinimumaAprekins", "btRekinat1Precei", V::Preces, D::Labot),
            r("MinimumaAprekins", "btRekinatGrupai", V::Preces, D::Labot),
            r("n_klprec", "Preugrupaipieirt1", V::Preces, D::Labot),
            r("DatuAttirisana", "btProcess", V::DatuAttirisana, D::Labot),
            r("DatuAttirisana", "chkDzestDatus", V::DatuAttirisana, D::Dzest),
            // the clients list's imports
            r("n_klientSaraksts", "miKlientiNoXLSRegNr", V::Klienti, D::Jauns),
            r("n_klientSaraksts", "miKlientiNoXLSIsn", V::Klienti, D::Jauns),
            r("n_klientSaraksts", "miKlientiNoOmnivaCSV", V::Klienti, D::Jauns),
            r("n_klientSaraksts", "miKlientuBankasNoXLS", V::Klienti, D::Jauns),
            r("n_klientSaraksts", "miKlientuBankasNoXLS", V::Klienti, D::Labot),
            r("n_klientSaraksts", "miAtlaidesNoXLS", V::Klienti, D::Jauns),
            r("n_klientSaraksts", "miAtlaidesNoXLS", V::Klienti, D::Labot),
            r("n_klientSaraksts", "miAtlaidesNoXLS", V::SpecCenas, D::Labot),
            r("o_pavadz", "Sadalit3D", V::Sanemsana, D::Labot),
            r("Atgriezsana", "Sadalit3D", V::Atgriezsana, D::Labot),
            // the users, their groups and their rights
            r("LietotajuTiesibas", "btAddUser", V::Lietotaji, D::Jauns),
            r("LietotajuTiesibas", "btNewGrupa", V::Lietotaji, D::Jauns),
            r("LietotajuTiesibas", "btSaveUser", V::Lietotaji, D::Labot),
            r("LietotajuTiesibas", "btSaveGroup", V::Lietotaji, D::Labot),
            r("LietotajuTiesibas", "btParvietotUz", V::Lietotaji, D::Labot),
            r("LietotajuTiesibas", "btParvietotNo", V::Lietotaji, D::Labot),
            r("LietotajuTiesibas", "btSaveIespejas", V::Lietotaji, D::Labot),
            r("LietotajuTiesibas", "btDeleteUser", V::Lietotaji, D::Dzest),
            r("LietotajuTiesibas", "btDeleteGroup", V::Lietotaji, D::Dzest),
            r("DzestOperacijuProtokols", "btDzest", V::OperacijuProtokols, D::Dzest),
            r("FromDravex", "btSave", V::Pasutijumi, D::Jauns),
            r("DravexParametri", "btSaveKlKasif", V::Klienti, D::Labot),
            r("BrenvoPasutImp", "btImports", V::Pasutijumi, D::Jauns),
            r("n_departEdit", "btVeidot3D", V::Nodalas, D::Jauns),
            r("NodaluIzveide3D", "btVeidot", V::Nodalas, D::Jauns),
            r("PasutijumsNoIezimetajiem", "btVeidot", V::Pasutijumi, D::Jauns),
            r("Atlikumi", "BtDeletePR", V::Inventarizacija, D::Dzest),
            r("NoKases", "bt_X_Rezims", V::Izrakstisana, D::Jauns),
            r("NoKases", "bt_Z_Rezims", V::Izrakstisana, D::Jauns),
            // the classifier trees' commands, each under its tree's kind
            r("AgentiSar", "btNew", V::Agenti, D::Jauns),
            r("AgentiSar", "btNewSub", V::Agenti, D::Jauns),
            r("AgentiSar", "btEdit", V::Agenti, D::Labot),
            r("AgentiSar", "btDelete", V::Agenti, D::Dzest),
            r("NodalasSar", "btNew", V::Nodalas, D::Jauns),
            r("NodalasSar", "btJaunsZemTekosa", V::Nodalas, D::Jauns),
            r("NodalasSar", "btEdit", V::Nodalas, D::Labot),
            r("NodalasSar", "btDzest", V::Nodalas, D::Dzest),
            r("KlientuGrupSar", "NewN_KLIENT", V::KlientuGrupas, D::Jauns),
            r("KlientuGrupSar", "JaunsZemTekosa", V::KlientuGrupas, D::Jauns),
            r("KlientuGrupSar", "EditN_KLIENT", V::KlientuGrupas, D::Labot),
            r("KlientuGrupSar", "Dzest", V::KlientuGrupas, D::Dzest),
            r("N_TIKLSSar", "btNew", V::VeikaluTikli, D::Jauns),
            r("N_TIKLSSar", "btNewZemTekosa", V::VeikaluTikli, D::Jauns),
            r("N_TIKLSSar", "btEdit", V::VeikaluTikli, D::Labot),
            r("N_TIKLSSar", "btDelete", V::VeikaluTikli, D::Dzest),
            r("n_PapildGrup1", "btNew", V::PapildGrupas1, D::Jauns),
            r("n_PapildGrup1", "btNewSub", V::PapildGrupas1, D::Jauns),
            r("n_PapildGrup1", "btEdit", V::PapildGrupas1, D::Labot),
            r("n_PapildGrup1", "btDelete", V::PapildGrupas1, D::Dzest),
            r("n_prgrupSar", "btNew", V::PrecuGrupas, D::Jauns),
            r("n_prgrupSar", "btJaunsZemTekosa", V::PrecuGrupas, D::Jauns),
            r("n_prgrupSar", "btEdit", V::PrecuGrupas, D::Labot),
            r("n_prgrupSar", "btDzest", V::PrecuGrupas, D::Dzest),
            r("n_klprec", "btJaunsGrupa", V::PrecuGrupas, D::Jauns),
            r("n_klprec", "btJaunsZemTekosaGrupa", V::PrecuGrupas, D::Jauns),
            r("Pasutijumi", "NoFimkorXls", V::Pasutijumi, D::Jauns),
            r("o_parpav", "Sadalit3D1", V::Parvietosana, D::Labot),
            r("RekiniE_Mail", "btSutit", V::Izrakstisana, D::Labot),
            r("RekiniWhatsapp", "btSutit", V::Pasutijumi, D::Labot),
            r("ExpPEPPOL_E_Rekini", "btExportZovade", V::Izrakstisana, D::Labot),
            r("ExpQuivo", "btdzestExpPazimi", V::Horizon, D::Labot),
            r("ExpQuivo", "btTildeExp", V::Horizon, D::Labot),
            r("ExpQuivo", "btZalktisExport", V::Horizon, D::Labot),
            r("ExpQuivo", "bt1CExports", V::Horizon, D::Labot),
            r("ExpQuivo", "btLursoftXMLExport", V::Horizon, D::Labot),
            r("ExpQuivo", "btDelHorizonExport", V::Horizon, D::Labot),
            r("ExpVIA3L", "btParvietosana", V::Parvietosana, D::Labot),
            r("ExpVIA3L", "btIzrakstisana", V::Izrakstisana, D::Labot),
            r("ExpVIA3L", "btIzrakstisana", V::Atgriezsana, D::Labot),
            r("SysCon", "btSaglabat", V::SistemasIestatisana, D::Labot),
            r("Tasks", "btNew", V::Uzdevumi, D::Jauns),
            r("Tasks", "btEdit", V::Uzdevumi, D::Labot),
            r("Tasks", "btDzest", V::Uzdevumi, D::Dzest),
            r("OWebUser", "btnJauns", V::WebLietotaji, D::Jauns),
            r("OWebUser", "btnEdit", V::WebLietotaji, D::Labot),
            r("OWebUser", "btnDzest", V::WebLietotaji, D::Dzest),
            r("WWWWooCommerce", "btExportAtlikumi", V::WooCommerce, D::Labot),
            // the further commands whose press reaches a write, by window
            w("EdisoftReceive", "btImports", V::Pasutijumi, D::Jauns, D::Jauns, V::Sanemsana),
            r("FimkorIzrakstisana", "PieskIzmaksuGrupa", V::Izrakstisana, D::Labot),
            r("FimkorIzrakstisana", "Transportaparm3prece1", V::Izrakstisana, D::Labot),
            r("FimkorIzrakstisana", "Transportaparm3prece2", V::Izrakstisana, D::Labot),
            r("PasutAtlaseIzrakstSummari", "btSave", V::Izrakstisana, D::Jauns),
            r("TApmaksas", "Apmaksanosagatavotajiemmaksjumauzdevumiem1", V::Apmaksas, D::Jauns),
            r("AizliegtPardCenas", "btSave", V::Lietotaji, D::Labot),
            r("AkcijuAutoParcenosana", "btParbAkcIepCenas", V::AkcijuParcenosana, D::Jauns),
            r("AkcijuAutoParcenosana", "btParbAkcPardCenas", V::AkcijuParcenosana, D::Jauns),
            r("AkcijuAutoParcenosana", "btParbSpecCenIep", V::AkcijuParcenosana, D::Jauns),
            r("AkcijuAutoParcenosana", "btParbSpecCenas", V::AkcijuParcenosana, D::Jauns),
            r("AkcijuImportsXLS", "btImports", V::Parcenosana, D::Jauns),
            r("ApkalpesProcenti", "btSaveProc", V::SistemasIestatisana, D::Labot),
            r("ApmaksHorizonRest", "btImports", V::Apmaksas, D::Jauns),
            r("Atgriezsana", "BtDelete", V::Atgriezsana, D::Dzest),
            r("Atgriezsana", "BtDeletePR", V::Atgriezsana, D::Dzest),
            v("Atgriezsana", "BtSave", V::Atgriezsana, D::Jauns, D::Labot),
            v("Atgriezsana", "BtSavePR", V::Atgriezsana, D::Jauns, D::Labot),
            r("Atgriezsana", "KopetUzTekoso", V::Atgriezsana, D::Jauns),
            r("Atgriezsana", "ParvietotIezimetas", V::Parvietosana, D::Jauns),
            r("Atgriezsana", "btDzestSadal", V::Atgriezsana, D::Dzest),
            r("Atgriezsana", "btSadalit", V::Atgriezsana, D::Labot),
            r("Atlikumi", "Automtskievadapazmesnoemana1", V::Inventarizacija, D::Labot),
            r("Atlikumi", "MaintDarbiniekuAentunopirmieraksta1", V::Inventarizacija, D::Labot),
            r("Atlikumi", "spAutoAizpild3D", V::Inventarizacija, D::Labot),
            r("Atlikumi", "spDelete3D", V::Inventarizacija, D::Dzest),
            v("Atlikumi", "spSave3D", V::Inventarizacija, D::Jauns, D::Labot),
            r("AutoRekini", "btKavejumaRekini", V::Izrakstisana, D::Jauns),
            r("AutoRekini", "btVeidotRekinus", V::Izrakstisana, D::Jauns),
            r("AutoRekiniNoSar", "btVeidotRekinus", V::Izrakstisana, D::Jauns),
            r("AutoRekiniSadal", "btVeidotRekinus", V::Izrakstisana, D::Jauns),
            r("E_Coment", "btKopet", V::Preces, D::Labot),
            w("ExpEquinox", "btImports", V::Sanemsana, D::Labot, D::Labot, V::Parvietosana),
            r("ExpressPasts", "btTracking", V::Izrakstisana, D::Labot),
            r("FimkorIzrakstisana", "btSave", V::Izrakstisana, D::Jauns),
            w("FimkorIzrakstisana", "btSave", V::Sanemsana, D::Jauns, D::Jauns, V::Parvietosana),
            r("FimkorIzrakstisana", "btTranspParrekins", V::Pasutijumi, D::Labot),
            w("FromMemory", "btVeidot", V::Izrakstisana, D::Jauns, D::Jauns, V::Pasutijumi),
            r("InvIzlidz", "btIzlidzinat", V::Izlidzinasana, D::Labot),
            r("Izrakstisana", "BtDelete", V::Izrakstisana, D::Dzest),
            r("Izrakstisana", "BtNew", V::Izrakstisana, D::Jauns),
            v("Izrakstisana", "BtSave", V::Izrakstisana, D::Jauns, D::Labot),
            r("LatakkoImports", "btEgzotikaImports", V::Preces, D::Jauns),
            r("LatakkoImports", "btEgzotikaImports", V::Sanemsana, D::Jauns),
            r("LatakkoImports", "btLatakkoImports", V::Preces, D::Jauns),
            r("LatakkoImports", "btLatakkoImports", V::Sanemsana, D::Jauns),
            r("LatakkoImports", "btRiepuZonaImports", V::Preces, D::Jauns),
            r("LatakkoImports", "btRiepuZonaImports", V::Sanemsana, D::Jauns),
            r("LietotajuAtlase", "btSave", V::Lietotaji, D::Labot),
            r("LietotajuTiesibas", "Pievienotlietotjutiesbasnoatmias1", V::Lietotaji, D::Labot),
            r("MaksUzdevumuAtlase", "btDzest", V::Apmaksas, D::Dzest),
            r("MaksUzdevumuAtlase", "btVeiktApmaksu", V::Apmaksas, D::Jauns),
            r("n_agentsEdit", "btAddDatums", V::Agenti, D::Labot),
            r("n_agentsEdit", "btAddNedela", V::Agenti, D::Labot),
            r("n_agentsEdit", "btDelDatums", V::Agenti, D::Labot),
            r("n_agentsEdit", "btDeleteNedela", V::Agenti, D::Labot),
            v("n_atlaides", "btSave", V::Atlaides, D::Jauns, D::Labot),
            v("n_bankaEdit", "btSave", V::Bankas, D::Jauns, D::Labot),
            r("N_kl_strvEdit", "btMainitPasutNodalu", V::Strukturvienibas, D::Labot),
            v("N_kl_strvEdit", "btSaglabat", V::Klienti, D::Jauns, D::Labot),
            r("n_klientEdit", "btAutoDzest", V::Klienti, D::Labot),
            r("n_klientEdit", "btGrafDzest", V::Klienti, D::Dzest),
            r("n_klientEdit", "btJaunsStrukt", V::Strukturvienibas, D::Jauns),
            r("n_klientEdit", "btJaunsZemTekStrukt", V::Strukturvienibas, D::Jauns),
            r("n_klientEdit", "btStrvDzest", V::Strukturvienibas, D::Dzest),
            r("n_klientEdit", "miKopetLietotajus", V::Klienti, D::Labot),
            r("n_klientSaraksts", "btDelete", V::Klienti, D::Dzest),
            v("n_klpasgrafEdit", "btSave", V::Klienti, D::Jauns, D::Labot),
            r("n_klprec", "Dzst1", V::Preces, D::Dzest),
            r("n_klprec", "DzstpreceipiesaisttosMinimumusunMaksimumus1", V::Preces, D::Dzest),
            r("n_klprec", "Iezmtajmprecmpievienotatmiieliktsspecilscenas1", V::SpecCenas, D::Jauns),
            v("n_klprec", "ImportsnoXLSfaila2", V::Preces, D::Jauns, D::Labot),
            r("n_klprec", "Kopt13papilduspreugrupuvisaipreugrupai1", V::Preces, D::Labot),
            r("n_klprec", "Koptievadtosminimumusvisaipreugrupai1", V::Preces, D::Labot),
            r("n_klprec", "Koptpiecenojumavismprecemaipreugrupai1", V::Preces, D::Labot),
            r("n_klprec", "Koptprdoanascenasprecmarviendu1papildusgrupas1", V::Preces, D::Labot),
            r("n_klprec", "KopttekoaipreceinoatmiieliktiemMinimumiemunMaksimumiem1", V::Preces, D::Labot),
            r("n_klprec", "MainitAtminasPrecuGrupu", V::Preces, D::Labot),
            r("n_klprec", "N1Attlaimportspc7artikula1", V::Preces, D::Labot),
            r("n_klprec", "N1Attlapievienoanapc1vai7artikula1", V::Preces, D::Labot),
            r("n_klprec", "N2Attlapievienoanapc1vai7artikula1", V::Preces, D::Labot),
            r("n_klprec", "N3Attlaimportspc1vai7artikula1", V::Preces, D::Labot),
            r("n_klprec", "PreugrupaipieirtUzlmjuunplauktuzmjunosaukumus1", V::Preces, D::Labot),
            r("n_klprec", "PreugrupuimportsnoXLSfaila1", V::Preces, D::Labot),
            r("n_klprec", "Preuminimloatlikumuimportspanodam1", V::Preces, D::Labot),
            v("n_klprec", "PreuungrupuimportsnoXLSfailaatpazanapciekjkodaISN1", V::Preces, D::Jauns,
              D::Labot),
            r("n_klprec", "Prriintpiecenojumuaipreugrupai1", V::Preces, D::Labot),
            r("n_klprec", "Prvietotdotogrupuuzpirmolmeni1", V::PrecuGrupas, D::Jauns),
            r("n_klprec", "SpecilocenuimportsnoXLSXfailaarnodamkolonns1", V::SpecCenas, D::Jauns),
            r("n_klprec", "SpecilocenuimportsnoXLSfaila1", V::SpecCenas, D::Jauns),
            r("n_klprec", "WWWkomentralaukaimportsnoCSVfailaatpazanapcartikula1", V::Preces, D::Labot),
            r("n_klprec", "btAddAtributs", V::Preces, D::Labot),
            r("n_klprec", "btDelAtributs", V::Preces, D::Dzest),
            r("n_klprec", "btDelGrupu", V::PrecuGrupas, D::Dzest),
            r("n_klprec", "btDelPreci", V::Preces, D::Dzest),
            r("n_klprec", "btMainitBonusu", V::Preces, D::Labot),
            r("n_klprec", "btMainitLogistiku", V::Preces, D::Labot),
            r("n_klprec", "btPievienot", V::SpecCenas, D::Jauns),
            r("n_klprec", "btSaveAtrib", V::Preces, D::Labot),
            r("n_klprec", "btSaveCenas", V::Preces, D::Labot),
            r("n_klprec", "btSaveDati", V::Preces, D::Labot),
            r("n_klprec", "btSaveSortiments", V::Preces, D::Labot),
            r("n_klprec", "btSaveWWW", V::Preces, D::Labot),
            r("n_klprec", "ekoaipreceipievienotatmiieliktosatribtusopcijas1", V::Preces, D::Labot),
            v("n_masinaEdit", "BtSave", V::Masinas, D::Jauns, D::Labot),
            v("n_papildgrup3", "btSave", V::PapildGrupas3, D::Jauns, D::Labot),
            r("n_prgrupSar", "Prvietotdotogrupuuzpirmolmeni1", V::PrecuGrupas, D::Jauns),
            v("n_projekts", "BtSave", V::Projekti, D::Jauns, D::Labot),
            r("NodalasSar", "Prvietotdotogrupuuzpirmolmeni1", V::Nodalas, D::Jauns),
            r("NoMirdexGrupa", "btSave", V::Sanemsana, D::Jauns),
            r("o_parpav", "Apvienot1", V::Parvietosana, D::Dzest),
            r("o_parpav", "AttiritParbaudi1", V::Parvietosana, D::Labot),
            r("o_parpav", "BtDelete", V::Parvietosana, D::Dzest),
            r("o_parpav", "BtDeletePR", V::Parvietosana, D::Dzest),
            r("o_parpav", "BtKopet", V::Parvietosana, D::Jauns),
            v("o_parpav", "BtSave", V::Parvietosana, D::Jauns, D::Labot),
            v("o_parpav", "BtSavePR", V::Parvietosana, D::Jauns, D::Labot),
            v("o_parpav", "NoMirdex1", V::Parvietosana, D::Jauns, D::Labot),
            v("o_parpav", "NoSaraksta1", V::Parvietosana, D::Jauns, D::Labot),
            r("o_parpav", "PardCenasUzIepCenam1", V::Parvietosana, D::Labot),
            r("o_parpav", "ParrekinatIepCenas1", V::Parvietosana, D::Labot),
            r("o_parpav", "SanemtNoXLSX1", V::Parvietosana, D::Jauns),
            v("o_parpav", "SertIMEI1", V::Parvietosana, D::Jauns, D::Labot),
            r("o_parpav", "btAtlaide", V::Parvietosana, D::Labot),
            r("o_pavadz", "BloketIezimetas", V::Sanemsana, D::Labot),
            v("o_pavadz", "BtSavePR", V::Sanemsana, D::Jauns, D::Labot),
            r("o_pavadz", "NonemtNeapstiprinats", V::Sanemsana, D::Labot),
            r("o_pavadz", "btSanemNoSaraksts", V::Sanemsana, D::Jauns),
            r("o_pavadzSadalPieskIzm", "btParrekIepSummu", V::Sanemsana, D::Labot),
            r("o_pavadzSadalPieskIzm", "btSave", V::Sanemsana, D::Labot),
            r("Omniva", "btTracking", V::Izrakstisana, D::Labot),
            v("OWebUser", "btnSave", V::WebLietotaji, D::Jauns, D::Labot),
            r("Parcenosana", "Akcijuiekjonumurudzana2", V::Parcenosana, D::Labot),
            r("Parcenosana", "Atgriezeniskprcenoana2", V::Parcenosana, D::Jauns),
            r("Parcenosana", "BtDelete", V::Parcenosana, D::Dzest),
            v("Parcenosana", "BtSavePR", V::Parcenosana, D::Jauns, D::Labot),
            r("Parcenosana", "Koptvisamnodaukokam1", V::Parcenosana, D::Jauns),
            r("Parcenosana", "PrcenoanuimportsnoVirselXLSXfaila1", V::Parcenosana, D::Jauns),
            r("Parcenosana", "Prvietotatmiieliktsuztekooakcijasprcenoanasaktu1", V::Parcenosana, D::Labot),
            r("ParcenosanaArAtlasi", "btParcenot", V::Parcenosana, D::Jauns),
            r("ParvietotFromMem", "btParvietot", V::Parvietosana, D::Jauns),
            r("ParvSoferaMaina", "btMainit", V::Parvietosana, D::Labot),
            r("PasutEditList", "btClearAtlase", V::Pasutijumi, D::Labot),
            r("PasutEditVirsel", "btDelApstiprin", V::Pasutijumi, D::Labot),
            r("PasutGrafiks", "AtzmeNestspastjumu1", V::Pasutijumi, D::Jauns),
            r("PasutGrafiks", "btAutoPasut", V::Pasutijumi, D::Jauns),
            r("Pasutijumi", "DatiNoFTP", V::Pasutijumi, D::Jauns),
            r("Pasutijumi", "IezimetasParvietot", V::Pasutijumi, D::Labot),
            r("Pasutijumi", "ImportsCSV", V::Pasutijumi, D::Jauns),
            r("Pasutijumi", "NoPemblorXlsx", V::Pasutijumi, D::Jauns),
            r("Pasutijumi", "NoVirselXls", V::Pasutijumi, D::Jauns),
            r("Pasutijumi", "NonemtBlokesanu", V::Pasutijumi, D::Labot),
            r("Pasutijumi", "SadalitAgentiem", V::Pasutijumi, D::Labot),
            r("Pasutijumi", "VeidotIzrGalvu", V::Izrakstisana, D::Jauns),
            r("Pasutijumi", "btKopet", V::Pasutijumi, D::Jauns),
            r("PasutijumuStatus", "btMainit", V::Pasutijumi, D::Labot),
            r("PasutPiegadat", "btApstiprinat", V::Pasutijumi, D::Jauns),
            r("PasutPiegArStatistiku", "btUzPasut", V::Pasutijumi, D::Jauns),
            r("PasutPiegArStatistiku", "btUzPasutAuto", V::Pasutijumi, D::Jauns),
            r("PasutPiegNoMinimuma", "btUzPasut", V::Pasutijumi, D::Jauns),
            r("PasutPiegNoMinimuma", "btUzPasutAuto", V::Pasutijumi, D::Jauns),
            r("PasutVirsel", "btUzPasutAuto", V::Pasutijumi, D::Jauns),
            r("ProjektuFinVadiba", "Iezmtajiemielikt1", V::Projekti, D::Labot),
            r("ProjektuFinVadiba", "IezmtajiemizemtVienmruzoposteni1", V::Projekti, D::Labot),
            r("ProjektuFinVadiba", "Iezmtajiempiesaistjumiemmaintprojektuuztekoo1", V::Projekti, D::Labot),
            r("ProjektuFinVadiba", "btAtvienotNoPostena", V::Projekti, D::Dzest),
            r("ProjektuFinVadiba", "btAtvienotNoVisiem", V::Projekti, D::Dzest),
            r("ProjektuFinVadiba", "btDelete", V::Projekti, D::Dzest),
            r("ProjektuFinVadiba", "btNew", V::Projekti, D::Jauns),
            r("ProjektuFinVadiba", "btNewSub", V::Projekti, D::Jauns),
            r("ProjektuFinVadiba", "btPievienotArSummu", V::Projekti, D::Labot),
            r("ProjektuFinVadiba", "btPievienotPostenim100", V::Projekti, D::Labot),
            r("ProjektuFinVadiba", "btPievienotZinamos", V::Projekti, D::Labot),
            r("ProjektuFinVadiba", "btSadalNoAtminas", V::Projekti, D::Labot),
            r("PVNMaina", "btMainit", V::Preces, D::Labot),
            r("PZArAtlasi", "btMainitZovade", V::Pasutijumi, D::Labot),
            r("PZIzveleApmaksai", "btApmaksat", V::Apmaksas, D::Jauns),
            r("ReisuPieskirsana", "btMainitSoferi", V::Izrakstisana, D::Labot),
            r("Sinhronizacija", "btSagatavot", V::Sinhronizacija, D::Labot),
            r("Sinhronizacija", "btSagatavot", V::Sinhronizacija, D::Dzest),
            r("TApmaksas", "BtSave", V::Apmaksas, D::Jauns),
            r("TaraRegistracija", "btSave", V::Izrakstisana, D::Jauns),
            v("Tasks", "btSave", V::Uzdevumi, D::Jauns, D::Labot),
            r("TekAtlikApr", "btAprekins", V::AprekinuServiss, D::Labot),
            r("TIzrakstitVisu", "btIzrakstit", V::Izrakstisana, D::Jauns),
            r("TMaksUzd", "btDrukat", V::Apmaksas, D::Jauns),
            v("TO_AUTOREKINI_Edit", "btSaglabat", V::Klienti, D::Jauns, D::Labot),
            r("Valutas", "Delete", V::Valutas, D::Dzest),
            r("Valutas", "btImports", V::Valutas, D::Jauns),
            r("VelN_PRGRUP", "btVisamPrecem", V::Preces, D::Labot),
        };
    }();
    // VarKomandu walks this same vector for each command it is asked about. The vector is built
    // once, so only the walk is repeated and no row is made anew.
    return tabula;
}

// Commands left out of RakstitajuKomandas on purpose, with the place where the right is asked
// instead or the reason why none is. Without a row there VarKomandu lets them through, so for
// these the reason is the only thing that tells a decision from an oversight. The key is the form,
// a space and the command, spelt as a row of the commands' table would spell them.
const std::vector<RakstisanaBezTiesibam>& KomandasBezTiesibam() {
    // A command belongs either here or in RakstitajuKomandas. With a row there its demand is
    // applied whatever this list says, so a command that gets such a row has to lose its entry
    // here.
    static const std::vector<RakstisanaBezTiesibam> tabula = [] {
        const auto r = [](const char* kas, const char* kapec) {
            // The empty braces say outright that no tables go with a command; what it writes is
            // told in the reason, where it matters.
            return RakstisanaBezTiesibam{QString::fromLatin1(kas), QString::fromUtf8(kapec), {}};
        };
        // Two sorts stand here. For some the kind is known only once the window is open, so no
        // fixed row could name it: IMEIIevads btSave goes by the document that opened it,
        // Klasifikators btDelete by the classifier shown. The others are open to whoever may look
        // and ask only in the branch that writes. A row in the commands' table would bind all
        // branches: ExpQuivo btQUIVO would then be refused for the clients' sheet too, which marks
        // nothing.
        return std::vector<RakstisanaBezTiesibam>{
            r("IMEIIevads btSave",
              "the certificates' list of a document's lines stores the new numbers under the right of the "
              "document its opener names (DokumentaVeids), opened only where lines are being added; a "
              "refusal is said in place and the list stays"),
            r("Klasifikators btDelete",
              "the general list deletes from the classifier it shows, asking that classifier's own kind, "
              "by which TKlasifikators::aktivizet greys it"),
            r("Izrakstisana btSablonaRekins",
              "prints the waybill from a template for whoever may look; the stored sums it mends first "
              "(SaskanotPavadzimesSummas) are recounted from the waybill's own lines"),
            r("ExpKaseSvari btPosMK95_96",
              "the registers' export asks the exchange's right only for the TikiTaka register, whose "
              "export marks the goods sent; the other registers' files write no row of the firm's"),
            r("ExpQuivo btQUIVO",
              "the clients' sheet alone marks nothing and is offered to whoever may look; an export of "
              "documents, which marks them exported, is grey without the finance export's right"),
            r("NobidesNoCenam btAtskaite",
              "a report for whoever may look; the repricing act it offers after the preview is offered "
              "only to whom the repricing's new right lets make one (veidotAktu)"),
        };
    }();
    return tabula;
}

// Tells whether a user's rights suffice for a window's command. It looks for a reason to refuse
// and gives false at the first row that isn't met. The answer is about the command as a whole,
// before it is known which rows it will write, so it does not stand in for PrasitTiesibas, which
// asks at the write with the exact kind and action. A matching row whose kind is missing from the
// rights' table throws instead of answering.
bool VarKomandu(const Lietotajs& l, const QString& forma, const QString& komanda) {
    // The names are compared first, so rights are asked only for matching rows, and the row's
    // second choice only when the first is refused. FimkorIzrakstisana btSave has two rows: new
    // sales waybills, and new receiving waybills or new transfers. With the rights to sales and
    // transfers the first row is met, the second is refused on receiving but granted on transfers,
    // and the answer is true. With the sales right alone both choices of the second row are
    // refused and the answer is false.
    for (const RakstitajaKomanda& k : RakstitajuKomandas())
        if (k.forma == forma && k.komanda == komanda && !VarRakstit(l, k.veids, k.darbiba) &&
            !VarRakstit(l, k.vaiVeids, k.vai))
            return false;
    // Reached when each matching row was met, and equally when no row matched; the caller can't
    // tell which. Izrakstisana btSablonaRekins gets its true in the second way, being listed only
    // in KomandasBezTiesibam. A command that begins to write therefore needs a row in
    // RakstitajuKomandas, or it stays open to every user as far as this question goes.
    return true;
}
