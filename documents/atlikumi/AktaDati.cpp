/*
 * Reads, checks, saves and deletes act headers and their goods lines, and offers the codes,
 * prices, quantities and certificates that fill a line. The Parbaudit and GalvuNevarDzest checks
 * only report a refusal, while the save and delete functions test user rights but leave the field
 * and date checks to the caller, so the checks have to run first. Saves and deletes put the data,
 * the log row and the requested balance recalculation into one SaveScope that commits last, and a
 * lock conflict runs that whole unit again. Zero in an ISN stands for "none" throughout: a new
 * row, an act not found, or a save the user declined.
 */
#include "documents/atlikumi/AktaDati.h"
#include "common/aprekini/KlprecInfo.h"
#include "common/data/DarbaSledzene.h"
#include "common/data/Operacijas.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/data/Tiesibas.h"
#include "common/data/Vaicajumi.h"
#include "common/data/Valodas.h"
#include "common/numbering/Transports.h"
#include "common/rakstitaji/RakstitajuPamats.h"
#include "common/stock/Atlikumi.h"
#include "common/stock/Cenas.h"
#include "platform/core/Clock.h"
#include "platform/db/DbError.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include <QDateTime>
#include <QHash>
#include <set>

namespace atlikumi {

namespace {

constexpr int kPostaMeginajumi = 3;

// Reduces a stored or typed flag to exactly T or F, so that two flags can be compared as text. "T
// " gives T; an empty text, "F" and a lower-case "t" all give F.
QString adKarogs(const QString& f) {
    return f.trimmed().startsWith(QLatin1Char('T')) ? QStringLiteral("T") : QStringLiteral("F");
}

// The edited values of a row for the "L" change list.
LaukuVertibas adVertibas(const QHash<QString, db::Value>& v) {
    // The map is captured by value because the returned function outlives the caller's temporary.
    // Lookup is by upper-case name, so the keys must be upper case too; a column absent from the
    // map answers nullopt, which keeps it apart from one edited to null.
    return [v](const QString& kol) -> std::optional<db::Value> {
        const auto it = v.find(kol.toUpper());
        if (it == v.end()) return std::nullopt;
        return *it;
    };
}

// The goods of the act, or of one goods item, set to their balances in a department.
void adAktaPreces(db::Connection& c, int akts, int nodala) {
    // An act or department of zero or less is skipped silently, so callers may pass an unset value
    // without testing it.
    if (akts <= 0 || nodala <= 0) return;
    db::execProcedure(c, QStringLiteral("TEKATLAKTAIESTATIT"), {{"ISPRATLPAV", akts}, {"ISNODALA", nodala}});
}

// The one-item counterpart of adAktaPreces. The guard also absorbs the 0 that SaglabatRindu gets
// when the stored line has no goods item to be found.
void adPrecesAtlikums(db::Connection& c, int prece, int nodala) {
    if (prece <= 0 || nodala <= 0) return;
    db::execProcedure(c, QStringLiteral("TEKATLPRECEIESTATIT"), {{"ISPRECE", prece}, {"ISNODALA", nodala}});
}

// One post under its own savepoint, tried up to three times; a lock conflict is no fault of the
// row and goes straight to the unit's retry. After the last failure `kluda` carries the text.
template <class F>
int adPostet(db::Connection& c, F post, const QString& forma, const QString& atslega, const char* teksts) {
    // No end condition here: the loop leaves only by returning the new ISN or by throwing.
    for (int meginajums = 1;; ++meginajums) {
        try {
            // Part limits a failed try to its own work, so what the surrounding unit has already
            // written is still there for the next try.
            db::SaveScope dala(c, db::SaveScope::Part);
            const int isn = post();
            dala.commit();
            return isn;
        } catch (const db::Error& e) {
            // Must come before the counting: a conflict repeated here would use up the tries while
            // the surrounding unit still held its old state. Rethrown, it reaches
            // AtkartotPecKonflikta, which starts the unit afresh.
            if (e.isLockConflict()) throw;
            // a held firm refuses every try alike: said at once, in its own words
            AizturetasFirmasAtteikums(c, e);
            // Failures 1 and 2 fall through to another try; failure 3 throws the translated text
            // with the database message on a second line.
            if (meginajums >= kPostaMeginajumi)
                throw RindaNeizdevas(TranslateLine(forma, atslega, QString::fromUtf8(teksts)) +
                                     QStringLiteral("\n") + e.message());
        }
    }
}

// Fixed three decimals for the log texts, whatever the user's locale: 2.5 becomes "2.500".
QString adFormats(double v) {
    return QString::number(v, 'f', 3);
}

} // namespace

RindaNeizdevas::RindaNeizdevas(const QString& teksts) : core::Error(teksts) {}

// Returns the first refusal found, with the field to go back to, or nullopt when the header may be
// saved. The checks on the entered values come first, so the database is asked about the day only
// for a header that is filled in.
std::optional<AktaAtteikums> ParbauditGalvu(db::Connection& c, const AktaGalva& g,
                                            const QString& atlautasNodalas) {
    // A date up to 30.12.1899 counts as not entered and sends the user to the date field. Later
    // dates up to 01.01.1900 get the next refusal instead, so 02.01.1900 is the earliest date that
    // passes both.
    if (!g.datums.isValid() || g.datums <= QDate(1899, 12, 30))
        return AktaAtteikums{QStringLiteral("Atlikumi"), QStringLiteral("BtSaveClick1"),
                             QStringLiteral("Nav ievadīts inventarizācijas akta datums !!!"),
                             AktaLauks::Datums};
    if (g.datums <= QDate(1900, 1, 1))
        return AktaAtteikums{QStringLiteral("Parcenosana"), QStringLiteral("BtSaveClick1"),
                             QStringLiteral("Datums nevar būt mazāks par 01.01.1900 !!!"), AktaLauks::Nekas};
    if (g.nr.trimmed().isEmpty())
        return AktaAtteikums{QStringLiteral("Atlikumi"), QStringLiteral("BtSaveClick2"),
                             QStringLiteral("Nav ievadīts inventarizācijas akta Nr !!!"), AktaLauks::Numurs};
    if (g.nodala == 0)
        return AktaAtteikums{QStringLiteral("Parcenosana"), QStringLiteral("BtSaveClick3"),
                             QStringLiteral("Nav ievadīta nodaļa/noliktava !!!"), AktaLauks::Nodala};
    if (!DienaNavBloketa(c, g.datums))
        return AktaAtteikums{QStringLiteral("Parcenosana"), QStringLiteral("BtEditClick"),
                             QStringLiteral("Datums ir bloķēts, labošanu izdarīt nedrīkst !!!"),
                             AktaLauks::Nekas};
    if (!IrSaraksta(atlautasNodalas, g.nodala))
        return AktaAtteikums{QStringLiteral("Parcenosana"), QStringLiteral("BtSaveClick6"),
                             QStringLiteral("Jums ir aizliegts strādāt ar šo nodaļu !!!"), AktaLauks::Nodala};
    return std::nullopt;
}

// Gives back the ISN of the header, or 0 when the number is a duplicate and the user did not
// accept it. `vecais` is the header as it was read; it decides what counts as changed and so what
// is recalculated.
int SaglabatGalvu(db::Connection& c, const Lietotajs& l, AktaGalva g, const std::optional<AktaGalva>& vecais,
                  const GalvasJautajumi& jautajumi, bool parrekinat, ui::IProgress& progress) {
    // Either sign of a new act is enough. Past the insert branch `vecais` therefore has a value
    // and is read without a test.
    const bool jauns = !vecais || g.isn == 0;
    PrasitTiesibas(l, RakstitajaVeids::Inventarizacija, jauns ? Darbiba::Jauns : Darbiba::Labot);
    g.neapstipr = adKarogs(g.neapstipr);
    // the complete mark is set only by the fills; a clerk may clear it, never set it
    if (jauns || adKarogs(vecais->optimizets) != QStringLiteral("T")) g.optimizets = QStringLiteral("F");
    // Only an act already stored as T arrives here with the caller's own value; the others were
    // set to F just above. Stored F with T sent in gives F, stored T with F sent in gives F.
    g.optimizets = adKarogs(g.optimizets);
    const QDateTime tagad = core::now();
    const QDateTime datums(g.datums, QTime(0, 0));

    if (jauns) {
        // The number is looked for among all acts, whatever their department or date. Without a
        // `dublikats` callback nobody can accept the duplicate, so it is refused. The question is
        // asked before the unit opens, so a retry does not ask it again.
        if (db::scalar<int>(c, QStringLiteral("SELECT FIRST 1 1 FROM O_PRATL_PAV WHERE NR_PAVADZ = :NR"),
                            {{"NR", g.nr}}, 0) > 0 &&
            !(jautajumi.dublikats && jautajumi.dublikats()))
            return 0;
        // Declared outside the unit so that a repeated run overwrites the ISN of the run that was
        // undone.
        int isn = 0;
        rakstitaji::AtkartotPecKonflikta(c, [&] {
            db::SaveScope save(c);
            isn = rakstitaji::Ievietot(c, QStringLiteral("O_PRATL_PAV"),
                                       {{"ISNODALA", g.nodala},
                                        {"DATUMS", datums},
                                        {"NR_PAVADZ", g.nr},
                                        {"NEAPSTIPR", g.neapstipr},
                                        {"OPTIMIZETS", g.optimizets},
                                        {"IEVDAT", tagad},
                                        {"IEVKODS", l.LietotajaVards},
                                        {"EDITDAT", tagad},
                                        {"EDITKODS", l.LietotajaVards}});
            // Written inside the same scope as the header, so neither is stored without the other.
            InsertOperacijaIB(c, l.LietotajaVards, QStringLiteral("J"), g.nr, QStringLiteral("O_PRATL_PAV"),
                              g.datums, isn, QString());
            save.commit();
        });
        return isn;
    }

    // Only the columns a user can edit are compared; with the stamps among them, each save would
    // look like a change.
    const rakstitaji::Kolonnas galva = {{"ISNODALA", g.nodala},
                                        {"DATUMS", datums},
                                        {"NR_PAVADZ", g.nr},
                                        {"NEAPSTIPR", g.neapstipr},
                                        {"OPTIMIZETS", g.optimizets}};
    // a header saved as it was read is left alone: no stamps, no log row
    if (!rakstitaji::RindaMainitos(c, QStringLiteral("O_PRATL_PAV"), g.isn, galva)) return g.isn;

    // The stored flag is normalised before comparing, otherwise a padded "T " would pass for a
    // change and raise the recalculation question.
    const bool apstMainits = g.neapstipr != adKarogs(vecais->neapstipr);
    const bool vietaMainita = g.nodala != vecais->nodala || g.datums != vecais->datums;
    // The two triggers differ. A new department or date recalculates only if the caller passed
    // `parrekinat`; a changed NEAPSTIPR asks through the callback, whatever `parrekinat` says.
    // Both are settled before the unit starts, so the user answers once however often it is
    // retried.
    bool parrekinatGalvu = parrekinat && vietaMainita;
    if (apstMainits && jautajumi.parrekinat && jautajumi.parrekinat()) parrekinatGalvu = true;

    rakstitaji::AtkartotPecKonflikta(c, [&] {
        db::SaveScope save(c);
        // the change list against the stored row, before the update
        InsertOperacijaIB(c, l.LietotajaVards, QStringLiteral("L"), g.nr, QStringLiteral("O_PRATL_PAV"),
                          g.datums, g.isn, QString(),
                          adVertibas({{"ISNODALA", g.nodala},
                                      {"DATUMS", datums},
                                      {"NR_PAVADZ", g.nr},
                                      {"NEAPSTIPR", g.neapstipr},
                                      {"OPTIMIZETS", g.optimizets}}));
        // The IEV stamps are filled only where they are missing, so the first author is kept,
        // while the EDIT stamps are replaced on each update.
        db::Query u(
            c, QStringLiteral(
                   "UPDATE O_PRATL_PAV SET ISNODALA = :ISNODALA, DATUMS = :DATUMS, NR_PAVADZ = :NR, "
                   "NEAPSTIPR = :NEAPSTIPR, OPTIMIZETS = :OPTIMIZETS, "
                   "IEVDAT = CASE WHEN IEVDAT IS NULL OR IEVDAT < '10.01.1900' THEN :TAGAD ELSE IEVDAT END, "
                   "IEVKODS = CASE WHEN COALESCE(IEVKODS, '') = '' THEN :LIETOTAJS ELSE IEVKODS END, "
                   "EDITDAT = :TAGAD, EDITKODS = :LIETOTAJS WHERE ISN = :ISN"));
        u.setParams({{"ISNODALA", g.nodala},
                     {"DATUMS", datums},
                     {"NR", g.nr},
                     {"NEAPSTIPR", g.neapstipr},
                     {"OPTIMIZETS", g.optimizets},
                     {"TAGAD", tagad},
                     {"LIETOTAJS", l.LietotajaVards},
                     {"ISN", g.isn}});
        u.exec();
        if (parrekinatGalvu) {
            // Moving an act from department 3 to 5 takes two steps, first 3 and then 5, because
            // the goods leave one balance and enter the other. A change of date or flag alone
            // takes one step, for the current department.
            const int soli = vecais->nodala != g.nodala ? 2 : 1;
            progress.setRange(soli);
            if (vecais->nodala != g.nodala) {
                adAktaPreces(c, g.isn, vecais->nodala);
                progress.step();
            }
            // Has to follow the UPDATE, so that the procedure works on the header with its new
            // department, date and flag, and stay before the commit, so that header and balances
            // change together.
            adAktaPreces(c, g.isn, g.nodala);
            progress.step();
        }
        save.commit();
    });
    return g.isn;
}

// Tells why an act may not be deleted, or nullopt if it may. DzestGalvu does not repeat these
// tests, so this one is to be called before it.
std::optional<AktaAtteikums> GalvuNevarDzest(db::Connection& c, int akts) {
    if (akts <= 0)
        return AktaAtteikums{QStringLiteral("Parcenosana"), QStringLiteral("BtDeleteClick1"),
                             QStringLiteral("Nav datu, ko dzēst !!!"), AktaLauks::Nekas};
    // Reads the stored act, so the blocked-day test uses the date in the database and not one
    // still being edited on screen.
    const AktaInfo a = LasitAktu(c, akts);
    if (a.isn == 0)
        return AktaAtteikums{QStringLiteral("Parcenosana"), QStringLiteral("BtDeleteClick1"),
                             QStringLiteral("Nav datu, ko dzēst !!!"), AktaLauks::Nekas};
    if (!DienaNavBloketa(c, a.datums))
        return AktaAtteikums{QStringLiteral("Parcenosana"), QStringLiteral("BtDeleteClick12"),
                             QStringLiteral("Datums ir bloķēts, dzēšanu izdarīt nedrīkst !!!"),
                             AktaLauks::Nekas};
    // Goods lines are not removed along with the header; one remaining line is enough to refuse.
    if (db::scalar<int>(c, QStringLiteral("SELECT FIRST 1 1 FROM O_PRATL_PRC WHERE ISPRATLPAV = :A"),
                        {{"A", akts}}, 0) > 0)
        return AktaAtteikums{
            QStringLiteral("Atlikumi"), QStringLiteral("BtDeleteClick1"),
            QStringLiteral("Sākumā jāizdzēš zovade, pēc tam var dzēst inventarizācijas akta galvu !!!"),
            AktaLauks::Nekas};
    return std::nullopt;
}

void DzestGalvu(db::Connection& c, const Lietotajs& l, int akts) {
    PrasitTiesibas(l, RakstitajaVeids::Inventarizacija, Darbiba::Dzest);
    const QString lietotajs = l.LietotajaVards;
    // Read before the delete, since the log row needs the number and date of a header that is gone
    // by then.
    const AktaInfo a = LasitAktu(c, akts);
    rakstitaji::AtkartotPecKonflikta(c, [&] {
        db::SaveScope save(c);
        // Rows of O_PRATL_3D point to the header through ISPRATLPAV, so they go first and the
        // header last.
        for (const char* sql :
             {"DELETE FROM O_PRATL_3D WHERE ISPRATLPAV = :A", "DELETE FROM O_PRATL_PAV WHERE ISN = :A"}) {
            db::Query d(c, QString::fromLatin1(sql));
            d.setParam(u"A", akts);
            d.exec();
        }
        InsertOperacijaIB(c, lietotajs, QStringLiteral("D"), a.nr, QStringLiteral("O_PRATL_PAV"), a.datums,
                          akts, QString());
        save.commit();
    });
}

AktaInfo LasitAktu(db::Connection& c, int akts) {
    AktaInfo a;
    db::Query q(c, QStringLiteral(
                       "SELECT ISN, ISNODALA, DATUMS, NR_PAVADZ, NEAPSTIPR FROM O_PRATL_PAV WHERE ISN = :A"));
    q.setParam(u"A", akts);
    q.open();
    // No such act: the untouched AktaInfo goes back, and callers recognise it by ISN 0. This is
    // not treated as an error.
    if (q.eof()) return a;
    a.isn = q.field(u"ISN").asInt();
    a.nodala = q.field(u"ISNODALA").asInt();
    a.datums = q.field(u"DATUMS").asDate();
    a.nr = q.field(u"NR_PAVADZ").asString();
    a.neapstipr = q.field(u"NEAPSTIPR").asString();
    return a;
}

// The order matters: the blocked-day test reads the act's date, which means something only once
// the act is known to exist.
std::optional<AktaAtteikums> ParbauditRindu(db::Connection& c, const AktaRinda& r, const AktaInfo& a) {
    if (r.prece == 0)
        return AktaAtteikums{QStringLiteral("Parcenosana"), QStringLiteral("InsertInParcenosana1"),
                             QStringLiteral("Nav ievadīts zovade nosaukums !!!"), AktaLauks::Prece};
    if (a.isn == 0)
        return AktaAtteikums{QStringLiteral("Parcenosana"), QStringLiteral("InsertInParcenosana3"),
                             QStringLiteral("Sākumā jāizveido dokumena galva !!!"), AktaLauks::Daudzums};
    if (!DienaNavBloketa(c, a.datums))
        return AktaAtteikums{QStringLiteral("Parcenosana"), QStringLiteral("BtEditClick"),
                             QStringLiteral("Datums ir bloķēts, labošanu izdarīt nedrīkst !!!"),
                             AktaLauks::Nekas};
    return std::nullopt;
}

namespace {

// One column set serves the goods line, the deposit line and the edit. The insert uses all of it;
// the edit in SaglabatRindu leaves out the act and, for its change list, the stamps.
rakstitaji::Kolonnas adRindasKolonnas(const Lietotajs& l, const AktaInfo& a, const AktaRinda& r,
                                      const QDateTime& tagad) {
    // A line without an `autoFlag` sends a default Value rather than 0, which keeps "not set"
    // apart from the 0 that NonemtAutoPazimi writes.
    db::Value autoFlag;
    if (r.autoFlag) autoFlag = *r.autoFlag;
    return {{"ISPRATLPAV", a.isn},         {"ISPRECE", r.prece},
            {"ISSERTIF", r.sertifikats},   {"IS3DVIETA", r.vieta3d},
            {"ISAGENTS", r.agents},        {"DAUDZUMS", r.daudzums},
            {"PARD_CENA", r.pardCena},     {"IEP_CENA", r.iepCena},
            {"AUTO_FLAG", autoFlag},       {"IEVDAT", tagad},
            {"IEVKODS", l.LietotajaVards}, {"EDITDAT", tagad},
            {"EDITKODS", l.LietotajaVards}};
}

// The article is written out as text beside the amounts, so the log row stays readable even if the
// catalogue changes later. A quantity of 2.5 appears as " Daudzums=2.500".
void adJaunaRindaZurnala(db::Connection& c, const QString& lietotajs, const AktaInfo& a, const AktaRinda& r,
                         int isn) {
    const QString artikuls = db::scalar<QString>(
        c, QStringLiteral("SELECT ARTIKULS FROM N_KLPREC WHERE ISN = :P"), {{"P", r.prece}});
    InsertOperacijaIB(c, lietotajs, QStringLiteral("J"), a.nr, QStringLiteral("O_PRATL_PRC"), a.datums, isn,
                      QStringLiteral("Artikuls=") + artikuls + QStringLiteral(" Daudzums=") +
                          adFormats(r.daudzums) + QStringLiteral(" Iep.Cena=") + adFormats(r.iepCena) +
                          QStringLiteral(" Pārd.cena=") + adFormats(r.pardCena) +
                          QStringLiteral(" Issertif=") + QString::number(r.sertifikats),
                      {}, r.prece);
}

} // namespace

// Saves one line and, for a new line whose goods item has a deposit item, a second line for the
// deposit. If either post fails for good, the exception leaves before the commit, so no goods line
// is kept without its deposit line.
RindasRezultats SaglabatRindu(db::Connection& c, const Lietotajs& l, const FirmasIestatijumi& f,
                              const AktaInfo& a, const AktaRinda& r, bool parrekinat) {
    RindasRezultats rez;
    const bool jauna = r.isn == 0;
    PrasitTiesibas(l, RakstitajaVeids::Inventarizacija, jauna ? Darbiba::Jauns : Darbiba::Labot);
    rakstitaji::AtkartotPecKonflikta(
        c,
        [&] {
            // A retried unit starts from an empty result; otherwise the ISNs of an undone run
            // could be returned.
            rez = {};
            db::SaveScope save(c);
            const QDateTime tagad = core::now();
            // Collects the goods whose balance this save touches. Being a set, it recalculates an
            // item once even when it is added twice.
            std::set<int> preces = {r.prece};
            if (jauna) {
                rez.isn = adPostet(
                    c,
                    [&] {
                        return rakstitaji::Ievietot(c, QStringLiteral("O_PRATL_PRC"),
                                                    adRindasKolonnas(l, a, r, tagad));
                    },
                    QStringLiteral("TParcenosana"), QStringLiteral("InsertInParcenosanaM1"),
                    "Saglabāt neizdevās, mēģinat vēlreiz !!!");
                adJaunaRindaZurnala(c, l.LietotajaVards, a, r, rez.isn);
                db::Query t(c,
                            QStringLiteral(
                                "SELECT ISDEPOZITATARA, DEPOZITATARADAUDZUMS FROM N_KLPREC WHERE ISN = :P"));
                t.setParam(u"P", r.prece);
                t.open();
                // A deposit item counts only when its ISN is above 1; null, 0 and 1 add no second
                // line.
                if (!t.eof() && t.field(0).asInt() > 1) {
                    AktaRinda d;
                    d.akts = a.isn;
                    d.prece = t.field(0).asInt();
                    d.sertifikats = 0;
                    d.vieta3d = r.vieta3d;
                    d.agents = r.agents;
                    // The deposit count per unit is at least 1. With 0 stored and 12 pieces
                    // counted the deposit line gets 12; with 20 stored it gets 240.
                    d.daudzums = std::max(1.0, t.field(1).asDouble()) * r.daudzums;
                    d.pardCena = PiedavatPardCenu(c, l, f, d.prece, a.nodala, a.datums);
                    // Both fields of the query have been read by now; nothing after this may use
                    // `t`.
                    t.close();
                    rez.depozitaIsn = adPostet(
                        c,
                        [&] {
                            return rakstitaji::Ievietot(c, QStringLiteral("O_PRATL_PRC"),
                                                        adRindasKolonnas(l, a, d, tagad));
                        },
                        QStringLiteral("TAtlikumi"), QStringLiteral("BtSavePRClick_M1"),
                        "Depozīta taru saglabāt neizdevās, mēģinat vēlreiz !!!");
                    adJaunaRindaZurnala(c, l.LietotajaVards, a, d, rez.depozitaIsn);
                    preces.insert(d.prece);
                }
            } else {
                // The goods item stored before the edit. If the user changed item 10 to item 20,
                // both balances are out of date, so both enter the set; if the item stayed the
                // same, the set still holds one.
                const int vecaPrece = db::scalar<int>(
                    c, QStringLiteral("SELECT ISPRECE FROM O_PRATL_PRC WHERE ISN = :I"), {{"I", r.isn}}, 0);
                preces.insert(vecaPrece);
                const rakstitaji::Kolonnas k = adRindasKolonnas(l, a, r, tagad);
                QHash<QString, db::Value> v;
                // The stamps are kept out of the comparison, otherwise the change list would
                // report them on each edit.
                for (const auto& [kol, val] : k)
                    if (!kol.startsWith(QLatin1String("IEV")) && !kol.startsWith(QLatin1String("EDIT")))
                        v.insert(kol, val);
                // the change list is taken against the stored row before the post
                const QString izmainas =
                    IzmainuSaraksts(c, QStringLiteral("O_PRATL_PRC"), r.isn, adVertibas(v));
                rez.isn = adPostet(
                    c,
                    [&] {
                        db::Query u(
                            c, QStringLiteral(
                                   "UPDATE O_PRATL_PRC SET ISPRECE = :ISPRECE, ISSERTIF = :ISSERTIF, "
                                   "IS3DVIETA = :IS3DVIETA, ISAGENTS = :ISAGENTS, DAUDZUMS = :DAUDZUMS, "
                                   "PARD_CENA = :PARD_CENA, IEP_CENA = :IEP_CENA, AUTO_FLAG = :AUTO_FLAG, "
                                   "IEVDAT = CASE WHEN IEVDAT IS NULL OR IEVDAT < '10.01.1900' THEN :IEVDAT "
                                   "ELSE IEVDAT END, IEVKODS = CASE WHEN COALESCE(IEVKODS, '') = '' THEN "
                                   ":IEVKODS ELSE IEVKODS END, EDITDAT = :EDITDAT, EDITKODS = :EDITKODS "
                                   "WHERE ISN = :ISN"));
                        // The UPDATE has no ISPRATLPAV parameter, because an edited line stays in
                        // its act; binding it would name a parameter the statement does not have.
                        for (const auto& [kol, val] : k)
                            if (kol != QLatin1String("ISPRATLPAV")) u.setParam(kol, val);
                        u.setParam(u"ISN", r.isn);
                        u.exec();
                        return r.isn;
                    },
                    QStringLiteral("TParcenosana"), QStringLiteral("InsertInParcenosanaM1"),
                    "Saglabāt neizdevās, mēģinat vēlreiz !!!");
                // The log row is built here by hand because the change list was taken before the
                // UPDATE; by now the stored row equals the edited one and a comparison would find
                // nothing.
                db::Query z(c, OperacijasIevietosana({QStringLiteral("'L'"), QStringLiteral(":IEVKODS"),
                                                      QStringLiteral("CAST('NOW' AS TIMESTAMP)"),
                                                      QStringLiteral(":DATUMS"), QStringLiteral(":NUMURS"),
                                                      QStringLiteral("'O_PRATL_PRC'"), QStringLiteral(":ISN"),
                                                      QStringLiteral("''"), QStringLiteral(":ISPRECE"),
                                                      QStringLiteral(":IZMAINAS")}));
                // The act number is cut to 15 characters for the log column; the header keeps it
                // whole.
                z.setParams({{"IEVKODS", l.LietotajaVards},
                             {"DATUMS", QDateTime(a.datums, QTime(0, 0))},
                             {"NUMURS", a.nr.left(15)},
                             {"ISN", r.isn},
                             {"ISPRECE", r.prece},
                             {"IZMAINAS", izmainas}});
                z.exec();
            }
            // Runs after the lines are written and before the commit, so the balances already
            // include them and are undone with them if the unit fails.
            if (parrekinat)
                for (const int p : preces)
                    adPrecesAtlikums(c, p, a.nodala);
            save.commit();
        },
        [&r] { return r.prece; });
    return rez;
}

// Deletes the listed lines of one act as one unit: if one delete fails, none of them is kept.
void DzestRindas(db::Connection& c, const Lietotajs& l, const AktaInfo& a, const QList<int>& rindas,
                 bool parrekinat) {
    PrasitTiesibas(l, RakstitajaVeids::Inventarizacija, Darbiba::Dzest);
    const QString& lietotajs = l.LietotajaVards;
    rakstitaji::AtkartotPecKonflikta(c, [&] {
        db::SaveScope save(c);
        std::set<int> preces;
        for (const int isn : rindas) {
            // The goods item must be read before the delete, because both the log row and the
            // recalculation need it afterwards.
            const int prece = db::scalar<int>(
                c, QStringLiteral("SELECT ISPRECE FROM O_PRATL_PRC WHERE ISN = :I"), {{"I", isn}}, 0);
            // The act is part of the condition, so an ISN belonging to another act deletes
            // nothing.
            db::Query d(c, QStringLiteral("DELETE FROM O_PRATL_PRC WHERE ISN = :I AND ISPRATLPAV = :A"));
            d.setParams({{"I", isn}, {"A", a.isn}});
            d.exec();
            // Already deleted, or a line of another act: it gets no log row and no recalculation.
            // A repeated ISN in the list is caught here as well.
            if (d.rowsAffected() == 0) continue;
            preces.insert(prece);
            InsertOperacijaIB(c, lietotajs, QStringLiteral("D"), a.nr, QStringLiteral("O_PRATL_PRC"),
                              a.datums, isn, QString(), {}, prece);
        }
        // Called once for the whole list and inside the unit, so the act's mark changes together
        // with its lines.
        AtzimetOptimizetu(c, l, Darbiba::Dzest, a.isn, 2);
        if (parrekinat)
            for (const int p : preces)
                adPrecesAtlikums(c, p, a.nodala);
        save.commit();
    });
}

// Clears the automatic mark on all lines of the act. Missing rights come back as a refusal for the
// caller to show, in the same form as a blocked day.
std::optional<AktaAtteikums> NonemtAutoPazimi(db::Connection& c, const Lietotajs& l, int akts) {
    if (!VarRakstit(l, RakstitajaVeids::Inventarizacija, Darbiba::Labot))
        return AktaAtteikums{QStringLiteral("TAtlikumi"), QStringLiteral("AutoIevadeT1"),
                             QStringLiteral("Jums nav tiesību labot inventarizācijas aktus !!!"),
                             AktaLauks::Nekas};
    const AktaInfo a = LasitAktu(c, akts);
    if (!DienaNavBloketa(c, a.datums))
        return AktaAtteikums{QStringLiteral("Parcenosana"), QStringLiteral("BtEditClick"),
                             QStringLiteral("Datums ir bloķēts, labošanu izdarīt nedrīkst !!!"),
                             AktaLauks::Nekas};
    db::SaveScope save(c);
    db::Query u(c, QStringLiteral("UPDATE O_PRATL_PRC SET AUTO_FLAG = 0 WHERE ISPRATLPAV = :A"));
    u.setParam(u"A", akts);
    u.exec();
    // One log row covers the whole act, so the ISN given here is that of the act, although the
    // table named is that of the lines.
    InsertOperacijaIB(c, l.LietotajaVards, QStringLiteral("L"), a.nr, QStringLiteral("O_PRATL_PRC"), a.datums,
                      akts, QStringLiteral("AUTO_FLAG=0"));
    save.commit();
    return std::nullopt;
}

// Splits a 13-character scale code into article and quantity; nullopt means the text is to be
// searched as an ordinary article. Decoding needs the setting switched on and a prefix that is not
// empty, since every text starts with an empty one.
std::optional<SvaraKods> DekodetSvaraKodu(const QString& teksts, const ArtikulaDekodesana& d) {
    if (!d.dekodet || d.prefix.isEmpty() || teksts.size() != 13 || !teksts.startsWith(d.prefix))
        return std::nullopt;
    SvaraKods k;
    // The positions are fixed and do not follow the length of the prefix. With prefix "21", the
    // code 2112345015007 gives article 12345, then 01500, which is 1.5, and the last digit is not
    // used.
    k.artikuls = teksts.mid(2, 5);
    bool ok = false;
    // If these five characters are not a number, the article is still returned and the quantity
    // keeps its default.
    const int tukstosas = teksts.mid(7, 5).toInt(&ok);
    if (ok) k.daudzums = tukstosas / 1000.0;
    return k;
}

// Tries the sources from the most exact to the loosest and stops at the first hit; `prece` 0 means
// nothing was found.
ArtikulaAtradums MekletArtikulu(db::Connection& c, const QString& teksts, const ArtikulaDekodesana& d) {
    ArtikulaAtradums r;
    QString t = teksts;
    // From here on the article cut from the scale code replaces the scanned text in each search,
    // and its quantity is returned whichever search finds the goods.
    if (const auto k = DekodetSvaraKodu(teksts, d)) {
        t = k->artikuls;
        r.svaraDaudzums = k->daudzums;
    }
    int sertifikats = 0;
    // A certificate match comes before the articles because it also fixes the certificate of the
    // line, which the later searches cannot supply.
    if (const int p = SertifikatiPrecei(c, t, sertifikats)) {
        r.prece = p;
        r.sertifikats = sertifikats;
        return r;
    }
    // the articles as typed first, by their indexes (a scanned code is found so); only a text no
    // article holds as typed is compared ignoring case, which reads the whole catalogue
    const QString kolonnas = QStringLiteral(
        "SELECT MIN(ISN) FROM N_KLPREC WHERE %1(ARTIKULS) = :A25 OR %1(ARTIKULS2) = :A25 OR %1(ARTIKULS3) = "
        ":A25 OR %1(ARTIKULS4) = :A25 OR %1(ARTIKULS5) = :A25 OR %1(ARTIKULS6) = :A25 OR %1(ARTIKULS7) = "
        ":A50");
    // The empty argument turns %1(ARTIKULS) into a plain bracketed column, and UPPER below makes
    // the same text ignore case. MIN picks the lowest ISN when several goods share an article. The
    // text is cut to 25 characters, or 50 for ARTIKULS7, so a longer one matches by its beginning.
    r.prece = db::scalar<int>(c, kolonnas.arg(QString()), {{"A25", t.left(25)}, {"A50", t.left(50)}}, 0);
    const QString a25 = t.left(25).toUpper(), a50 = t.left(50).toUpper();
    if (r.prece == 0)
        r.prece = db::scalar<int>(c, kolonnas.arg(QStringLiteral("UPPER")), {{"A25", a25}, {"A50", a50}}, 0);
    // The test for an empty text is needed: CONTAINING an empty string is true for every row that
    // is not null, so MIN would offer an unrelated item.
    if (r.prece == 0 && !a25.isEmpty())
        r.prece = db::scalar<int>(
            c, QStringLiteral("SELECT MIN(ISN) FROM N_KLPREC WHERE ARTIKULI_N CONTAINING :A25"),
            {{"A25", a25}}, 0);
    if (r.prece == 0 && !t.isEmpty()) {
        const QString k30 = t.left(30);
        r.prece = db::scalar<int>(c,
                                  QStringLiteral("SELECT MIN(ISN) FROM N_KLPREC WHERE EAN_KASTE = :K OR "
                                                 "EAN_KASTELIELA = :K OR EAN_PALETE = :K"),
                                  {{"K", k30}}, 0);
        // The code is handed back only when a box or pallet code matched; SkaitsKastes takes it to
        // work out the quantity.
        if (r.prece) r.kastesEAN = t;
    }
    return r;
}

// Offers the selling price of a goods item in a department on a date. A result of 0 means there is
// no price to offer, not that the goods are free.
double PiedavatPardCenu(db::Connection& c, const Lietotajs& l, const FirmasIestatijumi& f, int prece,
                        int nodala, const QDate& datums, bool arSpeccenuPazimi) {
    if (prece <= 0) return 0;
    // CENKODS counts price rows from 1 and the list from 0: code 3 reads row 2, while 0 gives -1
    // and is raised to the first row.
    int indekss = int(GetNotUseFloat(c, QStringLiteral("N_DEPART"), nodala, QStringLiteral("CENKODS"))) - 1;
    if (indekss < 0) indekss = 0;
    // Applies only when the caller asks for it; the setting then overrides the department's own
    // price row with the first one.
    if (arSpeccenuPazimi && f.PARDCENASAR) indekss = 0;
    TN_KlprecInfo p(c, l, f, prece);
    // Department and date have to be set before AkcijasCena, since the price list is read straight
    // after it.
    p.ISNODALA = nodala;
    p.DATUMS = QDateTime(datums, QTime(0, 0));
    p.AkcijasCena();
    // A missing list, or one shorter than the department's code, gives 0 instead of reading past
    // its end.
    if (!p.CenuSaraksts || indekss >= p.CenuSaraksts->size()) return 0;
    return TN_KlprecInfo::RindasVertiba(p.CenuSaraksts->at(indekss)).value_or(0);
}

double PiedavatIepCenu(db::Connection& c, int prece, int nodala, const QDate& datums, double daudzums) {
    if (prece <= 0) return 0;
    // Filled by the price calculation but not needed here; only the price is returned.
    QStringList slani;
    return InventarizacijasCena(c, prece, nodala, slani, datums, 0, daudzums, daudzums);
}

// Opens no scope of its own, so a caller that needs the balances to stand or fall with other
// changes has to hold one.
void IestatitAktaAtlikumus(db::Connection& c, int akts, int nodala) {
    adAktaPreces(c, akts, nodala);
}

// Lists the certificates met with this goods item in O_PRECE and O_PARPRC, plus the one given, so
// that the line's present certificate stays selectable even without such a row. RDB$DATABASE holds
// exactly one row, which makes it a source for that single value; UNION drops duplicates.
std::vector<AktaSertifikats> PrecesSertifikati(db::Connection& c, int prece, int sertifikats) {
    std::vector<AktaSertifikats> r;
    db::Query q(
        c, QStringLiteral("SELECT S.ISN, S.GNOS, S.DERIGSLIDZ FROM N_SERTIF S WHERE S.ISN IN (SELECT "
                          "ISSERTIF FROM O_PRECE WHERE ISPRECE = :P UNION SELECT ISSERTIF FROM O_PARPRC "
                          "WHERE ISPRECE = :P UNION SELECT CAST(:S AS INTEGER) FROM RDB$DATABASE) ORDER BY "
                          "S.GNOS"));
    q.setParams({{"P", prece}, {"S", sertifikats}});
    // A certificate without an expiry date gets an invalid QDate, which SertifikataTeksts then
    // leaves out of the text.
    for (q.open(); !q.eof(); q.next())
        r.push_back({q.field(0).asInt(), q.field(1).asString(),
                     q.field(2).isNull() ? QDate() : q.field(2).asDateTime().date()});
    return r;
}

QString SertifikataTeksts(const AktaSertifikats& s) {
    QString t = s.gnos;
    // Dates before 10.01.1900 are treated as no expiry date. A certificate "A1" valid to 5 March
    // 2030 reads "A1 Derīgs līdz 05.03.2030".
    if (s.derigsLidz.isValid() && s.derigsLidz >= QDate(1900, 1, 10))
        t += QStringLiteral(" Derīgs līdz ") + s.derigsLidz.toString(QStringLiteral("dd.MM.yyyy"));
    return t.left(200);
}

// The flag goes through adKarogs first, so an act's raw NEAPSTIPR can be passed as it was read.
double PiedavatDaudzumu(db::Connection& c, int prece, int nodala, const QString& neapstipr) {
    return TekosaisAtlikums(c, prece, nodala, adKarogs(neapstipr));
}

// An empty `kastesEAN`, the usual result of MekletArtikulu when no box code matched, is passed on
// together with a true flag that says so.
double SkaitsKastes(db::Connection& c, int prece, const QString& kastesEAN, double daudzums) {
    return KastesPaletesEAN(c, prece, kastesEAN, kastesEAN.isEmpty(), daudzums);
}

} // namespace atlikumi
