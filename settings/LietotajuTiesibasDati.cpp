/*
 * Reads and writes users (O_USERS) and user groups (N_USERGROUPS) for the rights administration.
 * The writers first demand the matching right of the signed-in user, then check the input, and
 * only then open a save scope that holds both the change and its journal row, so the two are
 * committed together. User names are stored encoded and are decoded on reading, while the journal
 * gets them plain. The flag columns come from one table that drives the SELECT, INSERT and UPDATE
 * texts alike. Rights are a single text per user, read, altered in memory and written back whole.
 */
#include "settings/LietotajuTiesibasDati.h"
#include "common/data/Operacijas.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/data/Tiesibas.h"
#include "common/data/Valodas.h"
#include "common/helpers/Kodesana.h"
#include "common/helpers/Paroles.h"
#include "platform/core/Clock.h"
#include "platform/core/Error.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include "settings/Iespejas.h"
#include <QDateTime>
#include <algorithm>

namespace {

// The limit applies to the name as typed, before it is encoded.
constexpr int vardaGarums = 20;
constexpr int piezimjuGarums = 100; // O_OPERACIJAS.PIEZIMES

// Used both as a column list and, with colons added, as the parameter list, so the two keep the
// same order.
QString karodzinuSaraksts() {
    QStringList k;
    for (const LietotajaKarodzins& f : LietotajaKarodzini())
        k << f.kolonna;
    return k.join(QStringLiteral(", "));
}

// Called inside an open save scope by every writer here; moved after the commit, a failed journal
// write would leave a change without a trace.
void zurnals(db::Connection& c, const Lietotajs& l, const QString& taustins, const QString& tabula, int isn,
             const QString& piezimes) {
    InsertOperacijaIB(c, l.LietotajaVards, taustins, QString(), tabula, core::today(), isn, piezimes);
}

// Read afresh before a change, so that the change builds on the stored rights and not on what the
// caller last showed.
QString tiesibasTeksts(db::Connection& c, int isn) {
    return db::scalar<QString>(c, QStringLiteral("SELECT IESPEJAS FROM O_USERS WHERE ISN=:ISN"),
                               {{"ISN", isn}});
}

// Replaces the whole rights text and writes `zurnalaRindas` identical journal rows with it.
// Returns the text written, so that callers can show it without reading again.
QString ierakstitTiesibas(db::Connection& c, const Lietotajs& l, int isn, const QString& vards,
                          const QString& teksts, int zurnalaRindas) {
    db::SaveScope save(c);
    db::Query q(c, QStringLiteral("UPDATE O_USERS SET IESPEJAS=:IESPEJAS WHERE ISN=:ISN"));
    q.setParam(u"IESPEJAS", teksts);
    q.setParam(u"ISN", isn);
    q.exec();
    for (int i = 0; i < zurnalaRindas; ++i)
        zurnals(c, l, QStringLiteral("L"), QStringLiteral("O_USERS"), 0, vards);
    save.commit();
    return teksts;
}

// A name of 20 characters passes, one of 21 is refused.
void parbauditGarumu(const QString& vards) {
    if (vards.size() > vardaGarums)
        throw core::Error(
            TranslateLine(QStringLiteral("LietotajuTiesibas"), QStringLiteral("btSaveUserClick1"),
                          QStringLiteral("Lietotāja vārds nedrīkst būt garāks par 20 simboliem !!!")));
}

// Two empty texts count as equal, which is how a user is saved without typing a password.
void parbauditParoles(const QString& parole, const QString& apstiprinajums) {
    if (parole != apstiprinajums)
        throw core::Error(
            TranslateLine(QStringLiteral("OWebUser"), QStringLiteral("btnSaveClick3"),
                          QStringLiteral("Parolei un paroles apstiprinājumam jābūt vienādam !!!")));
}

// Marked as not returning because it always throws; callers need no branch after it.
[[noreturn]] void jauIr() {
    // shown untranslated, whatever the chosen language
    throw core::Error(QStringLiteral("Šāds lietotājs jau ir reģistrēts sistēmā !!!"));
}

// The parameters that INSERT and UPDATE have in common. Whatever only one of them uses, such as
// the password or the group, is added by the caller, so a new common field needs a place in both
// SQL texts.
db::Params lauki(const LietotajaRinda& r) {
    db::Params p;
    p.set(QStringLiteral("GNOS"), KodetTekstu(r.vards));
    p.set(QStringLiteral("FULLNAME"), KodetTekstu(r.pilnsVards));
    p.set(QStringLiteral("OBLIGLAUKU_COLOR"), r.krasa);
    p.set(QStringLiteral("REPORT_OUT"), r.atskaituKatalogs);
    // A flag missing from the map reads as false and is written as "F", so every flag column gets
    // a definite value.
    for (const LietotajaKarodzins& f : LietotajaKarodzini())
        p.set(f.kolonna, r.karodzini.value(f.kolonna) ? QStringLiteral("T") : QStringLiteral("F"));
    return p;
}

// Always gives exactly 100 characters: a name of 8 is followed by 92 spaces, a longer text is cut.
QString piezimes(const QString& teksts) {
    return teksts.leftJustified(piezimjuGarums, QLatin1Char(' '), true);
}

} // namespace

// Each entry pairs a column of O_USERS with its caption. Adding one here brings the column into
// reading, inserting and updating at once, so the column must exist in the table first. The names
// go into SQL text as they stand and must remain fixed literals.
const QList<LietotajaKarodzins>& LietotajaKarodzini() {
    static const QList<LietotajaKarodzins> k = {
        {"DRIKST_BLACK", "Neļaut strādāt ar neapstiprinātām pavadzīmēm"},
        {"LAUTATBL", "Ļaut atbloķēt pavadzīmes"},
        {"LAUTFREECENA", "Ļaut ievadīt brīvo cenu / atlaidi precei"},
        {"LAUTFREECENAPAKALP", "Ļaut ievadīt brīvo cenu / atlaidi pakalpojumiem"},
        {"NELABOIEPCENU", "Neļaut labot iepirkuma cenu"},
        {"NERADITIEPCENU", "Nerādīt iepirkuma cenu"},
        {"NERIEPCENUIEZIM", "Nerādīt iepirkuma cenu tikai iezīmētajām precēm"},
        {"VARZEMMINCEN", "Var pārdot zem minimālās cenas"},
        {"TIKAILIETOTAJAKL", "Rādīt tikai lietotāja klientus"},
        {"PARV_VISAS_NOD", "Pārvietošanā - rādīt visas nodaļas"},
        {"PECKLASIF_VISAS_NOD", "Preču sarakstā - rādīt visas nodaļas"},
        {"LAUTPASIZMBLOKPER", "Ļaut piešķirt pašizmaksu arī bloķētā periodā"},
        {"SANPIESAISTPIEGAD", "Saņemt tikai no piesaistītā piegādātāja"},
        {"APMIZRTEKDIENA", "Apmaksa un izrakstīšana tikai tekošā dienā"},
        {"NEBLOKPECIZDR", "Nebloķēt pavadzīmes pēc izdrukas"},
        {"UZWWWNESUTIT", "Jaunai precei likt \"Uz WWW nesūtīt\""},
        {"NEMAINITAKCIJUCENU", "Neļaut mainīt akciju precēm cenu"},
        {"LAUTRECEPTBLOKPER", "Var labot ražošanas receptes arī bloķētā periodā"},
    };
    return k;
}

// `veids` is cast unchecked, so it must be the number of one of the `Darbiba` values.
void PrasitLietotajuTiesibas(const Lietotajs& l, int veids) {
    PrasitTiesibas(l, RakstitajaVeids::Lietotaji, Darbiba(veids));
}

QList<LietotajuGrupa> NolasitLietotajuGrupas(db::Connection& c) {
    QList<LietotajuGrupa> r;
    db::Query q(c, QStringLiteral("SELECT ISN, GNOS FROM N_USERGROUPS ORDER BY GNOS"));
    for (q.open(); !q.eof(); q.next())
        r.append({q.field(u"ISN").asInt(), q.field(u"GNOS").asString()});
    return r;
}

// Sorted here and not by the query, because the database holds the names encoded and would order
// them by their encoded form.
QStringList GrupasLietotaji(db::Connection& c, int grupa) {
    QStringList r;
    db::Query q(c, QStringLiteral("SELECT GNOS FROM O_USERS WHERE ISUSERGROUP=:G"));
    q.setParam(u"G", grupa);
    for (q.open(); !q.eof(); q.next())
        r << DekodetTekstu(q.field(u"GNOS").asString());
    std::sort(r.begin(), r.end());
    return r;
}

// Looks up the key by name first, then reads the row by that key. Nothing is returned both when
// the name is unknown and when the row is gone by the second query.
std::optional<LietotajaRinda> NolasitLietotaju(db::Connection& c, const QString& vards) {
    const int isn = LietotajaIsn(c, vards);
    if (isn == 0) return std::nullopt;
    db::Query q(c, QStringLiteral("SELECT ISN, GNOS, FULLNAME, IESPEJAS, NODALAS, PRGRUPAS, ISAGENTS, "
                                  "ISUSERGROUP, OBLIGLAUKU_COLOR, REPORT_OUT, ") +
                       karodzinuSaraksts() + QStringLiteral(" FROM O_USERS WHERE ISN=:ISN"));
    q.setParam(u"ISN", isn);
    q.open();
    if (q.eof()) return std::nullopt;
    LietotajaRinda r;
    r.isn = isn;
    r.vards = DekodetTekstu(q.field(u"GNOS").asString());
    r.pilnsVards = DekodetTekstu(q.field(u"FULLNAME").asString());
    r.iespejas = q.field(u"IESPEJAS").asString();
    r.nodalas = q.field(u"NODALAS").asString();
    r.prgrupas = q.field(u"PRGRUPAS").asString();
    r.agents = q.field(u"ISAGENTS").asInt();
    r.grupa = q.field(u"ISUSERGROUP").asInt();
    r.krasa = q.field(u"OBLIGLAUKU_COLOR").asInt();
    r.atskaituKatalogs = q.field(u"REPORT_OUT").asString();
    // Only "T" is true; "F", null or any other content reads as false.
    for (const LietotajaKarodzins& f : LietotajaKarodzini())
        r.karodzini[f.kolonna] = q.field(f.kolonna).asString() == QLatin1String("T");
    return r;
}

// Returns the new user's key, or 0 without writing when the name is empty. The other refusals
// throw before the save scope is opened. NODALAS, PRGRUPAS and IESPEJAS are not part of the
// INSERT, so values set for them in `r` are not stored by this call.
int PievienotLietotaju(db::Connection& c, const Lietotajs& l, const LietotajaRinda& r, const QString& parole,
                       const QString& apstiprinajums) {
    PrasitTiesibas(l, RakstitajaVeids::Lietotaji, Darbiba::Jauns);
    if (r.vards.isEmpty()) return 0;
    if (LietotajaIsn(c, r.vards) != 0) jauIr();
    parbauditGarumu(r.vards);
    parbauditParoles(parole, apstiprinajums);
    db::SaveScope save(c);
    db::Params p = lauki(r);
    // An empty password is stored as it is and not as the hash of an empty text.
    p.set(QStringLiteral("PASWORD"), parole.isEmpty() ? QString() : LietotajaParolesHash(parole));
    // A new user always gets an agent and a group: 0 or a negative number becomes 1, while 7 stays
    // 7.
    p.set(QStringLiteral("ISAGENTS"), r.agents > 0 ? r.agents : 1);
    p.set(QStringLiteral("ISUSERGROUP"), r.grupa > 0 ? r.grupa : 1);
    // The second list becomes the values by turning ", " into ", :". For columns A and B, "A, B"
    // becomes "A, :B", and the colon that ends the literal before it completes ":A, :B".
    const int isn = int(db::insertReturning(
        c,
        QStringLiteral("INSERT INTO O_USERS (GNOS, FULLNAME, PASWORD, OBLIGLAUKU_COLOR, REPORT_OUT, "
                       "ISAGENTS, ISUSERGROUP, ") +
            karodzinuSaraksts() +
            QStringLiteral(") VALUES (:GNOS, :FULLNAME, :PASWORD, :OBLIGLAUKU_COLOR, :REPORT_OUT, "
                           ":ISAGENTS, :ISUSERGROUP, :") +
            karodzinuSaraksts().replace(QStringLiteral(", "), QStringLiteral(", :")) +
            QStringLiteral(") RETURNING ISN"),
        p));
    zurnals(c, l, QStringLiteral("J"), QStringLiteral("O_USERS"), 0, r.vards);
    save.commit();
    return isn;
}

// Returns false without writing when the name is empty; other refusals throw. Only the columns
// that are meant to change enter the SQL text, so each condition there is repeated below where its
// parameter is bound, and the two must stay in step.
bool SaglabatLietotaju(db::Connection& c, const Lietotajs& l, const LietotajaRinda& r, const QString& parole,
                       const QString& apstiprinajums) {
    PrasitTiesibas(l, RakstitajaVeids::Lietotaji, Darbiba::Labot);
    if (r.vards.isEmpty()) return false;
    parbauditGarumu(r.vards);
    const int cits = LietotajaIsn(c, r.vards);
    // Finding the user's own row is no clash: it only means that the name was kept.
    if (cits != 0 && cits != r.isn) jauIr();
    parbauditParoles(parole, apstiprinajums);
    QString sql = QStringLiteral("UPDATE O_USERS SET GNOS=:GNOS, FULLNAME=:FULLNAME, "
                                 "OBLIGLAUKU_COLOR=:OBLIGLAUKU_COLOR, REPORT_OUT=:REPORT_OUT, "
                                 "NODALAS=:NODALAS, PRGRUPAS=:PRGRUPAS");
    for (const LietotajaKarodzins& f : LietotajaKarodzini())
        sql += QStringLiteral(", ") + f.kolonna + QStringLiteral("=:") + f.kolonna;
    // An empty password means "leave as it is", so the column is left out of the UPDATE
    // altogether.
    if (!parole.isEmpty()) sql += QStringLiteral(", PASWORD=:PASWORD");
    // Here a negative number leaves the column untouched, while 0 stores 1: -1 keeps the agent, 0
    // resets it to 1 and 7 sets 7. The group below follows the same rule.
    if (r.agents >= 0) sql += QStringLiteral(", ISAGENTS=:ISAGENTS");
    if (r.grupa >= 0) sql += QStringLiteral(", ISUSERGROUP=:ISUSERGROUP");
    sql += QStringLiteral(" WHERE ISN=:ISN");
    db::SaveScope save(c);
    db::Query q(c, sql);
    q.setParams(lauki(r));
    q.setParam(u"NODALAS", r.nodalas);
    q.setParam(u"PRGRUPAS", r.prgrupas);
    if (!parole.isEmpty()) q.setParam(u"PASWORD", LietotajaParolesHash(parole));
    if (r.agents >= 0) q.setParam(u"ISAGENTS", r.agents > 0 ? r.agents : 1);
    if (r.grupa >= 0) q.setParam(u"ISUSERGROUP", r.grupa > 0 ? r.grupa : 1);
    q.setParam(u"ISN", r.isn);
    q.exec();
    // Another user may have deleted the row since it was read. The throw comes before both the
    // journal row and the commit, so no change is recorded that did not happen.
    if (q.rowsAffected() != 1)
        throw core::Error(TranslateLine(QStringLiteral("LietotajuTiesibas"),
                                        QStringLiteral("LietotajiListClick"),
                                        QStringLiteral("Lietotājs nav atrasts !!!")));
    zurnals(c, l, QStringLiteral("L"), QStringLiteral("O_USERS"), 0, r.vards);
    save.commit();
    return true;
}

// `vards` serves only the journal, as the row to delete is found by `isn`; the caller must pass
// the two for the same user.
void DzestLietotaju(db::Connection& c, const Lietotajs& l, int isn, const QString& vards) {
    PrasitTiesibas(l, RakstitajaVeids::Lietotaji, Darbiba::Dzest);
    db::SaveScope save(c);
    db::Query q(c, QStringLiteral("DELETE FROM O_USERS WHERE ISN=:ISN"));
    q.setParam(u"ISN", isn);
    q.exec();
    zurnals(c, l, QStringLiteral("D"), QStringLiteral("O_USERS"), 0, vards);
    save.commit();
}

// Applies the codes one after another to the same text, each building on the result of the one
// before, and then writes once. Returns the resulting rights text.
QString DotLietotajamTiesibas(db::Connection& c, const Lietotajs& l, int isn, const QString& vards,
                              const QStringList& kodi, const QString& burti) {
    PrasitTiesibas(l, RakstitajaVeids::Lietotaji, Darbiba::Labot);
    QString t = tiesibasTeksts(c, isn);
    int doti = 0;
    for (const QString& k : kodi) {
        const QString jauns = DotTiesibas(t, k, burti);
        // Only codes found in the catalogue count. With three codes of which two are in it, there
        // is one UPDATE and two journal rows; with none in it, nothing is written.
        if (IrKatalogaKods(k)) ++doti;
        t = jauns;
    }
    return doti ? ierakstitTiesibas(c, l, isn, vards, t, doti) : t;
}

// Unlike granting, this writes one journal row however many codes are taken away.
QString AtnemtLietotajamTiesibas(db::Connection& c, const Lietotajs& l, int isn, const QString& vards,
                                 const QStringList& kodi) {
    PrasitTiesibas(l, RakstitajaVeids::Lietotaji, Darbiba::Labot);
    const QString vecais = tiesibasTeksts(c, isn);
    QString t = vecais;
    for (const QString& k : kodi)
        t = AtnemtTiesibas(t, k);
    // Comparing the texts avoids an UPDATE and a journal row when the user had none of the rights
    // to be removed.
    return t == vecais ? t : ierakstitTiesibas(c, l, isn, vards, t, 1);
}

// Overwrites the user's rights with the remembered text; nothing of the former rights is merged
// in. An empty memory is refused, so this cannot be used to clear them.
QString IeliktTiesibasNoAtminas(db::Connection& c, const Lietotajs& l, int isn, const QString& vards,
                                const QString& atmina) {
    PrasitTiesibas(l, RakstitajaVeids::Lietotaji, Darbiba::Labot);
    if (atmina.isEmpty())
        throw core::Error(
            TranslateLine(QStringLiteral("LietotajuTiesibas"), QStringLiteral("PievienotNoAtminas1"),
                          QStringLiteral("Sākumā jāieliek kāda lietotāja tiesības atminā !!!")));
    return ierakstitTiesibas(c, l, isn, vards, atmina, 1);
}

// Returns the new group's key, or 0 without writing when the name is empty.
int JaunaLietotajuGrupa(db::Connection& c, const Lietotajs& l, const QString& nosaukums) {
    PrasitTiesibas(l, RakstitajaVeids::Lietotaji, Darbiba::Jauns);
    if (nosaukums.isEmpty()) return 0;
    // The comparison is exact, so names differing only in letter case count as different groups.
    for (const LietotajuGrupa& g : NolasitLietotajuGrupas(c))
        if (g.nosaukums == nosaukums)
            throw core::Error(TranslateLine(QStringLiteral("LietotajuTiesibas"),
                                            QStringLiteral("btNewGrupaClick1"),
                                            QStringLiteral("Šāda grupa jau ir reģistrēts sistēmā !!!")));
    db::SaveScope save(c);
    // Taken once and bound to both dates, so a new group has equal creation and edit times; the
    // user's name likewise fills both name columns.
    const QDateTime tagad = core::now();
    const QString kas = l.LietotajaVards;
    const int isn = int(db::insertReturning(
        c,
        QStringLiteral(
            "INSERT INTO N_USERGROUPS (GNOS, IEVDAT, EDITDAT, IEVKODS, EDITKODS) VALUES (:G, :D, :D, "
            ":K, :K) RETURNING ISN"),
        {{"G", nosaukums}, {"D", tagad}, {"K", kas}}));
    zurnals(c, l, QStringLiteral("J"), QStringLiteral("N_USERGROUPS"), 0, nosaukums);
    save.commit();
    return isn;
}

// Group 1 is the one given to users saved without a group, and it may not be renamed. That is
// checked before the empty name, so for this group the caller gets the error and not a plain
// false.
bool SaglabatLietotajuGrupu(db::Connection& c, const Lietotajs& l, int isn, const QString& nosaukums) {
    PrasitTiesibas(l, RakstitajaVeids::Lietotaji, Darbiba::Labot);
    if (isn == 1)
        throw core::Error(TranslateLine(QStringLiteral("LietotajuTiesibas"),
                                        QStringLiteral("btSaveGroupClick1"),
                                        QStringLiteral("Šo grupu nedrīkst labot !!!")));
    if (nosaukums.isEmpty()) return false;
    // Must be read before the UPDATE: the journal records the former name, which is gone
    // afterwards.
    const QString vecais = db::scalar<QString>(
        c, QStringLiteral("SELECT GNOS FROM N_USERGROUPS WHERE ISN=:ISN"), {{"ISN", isn}});
    db::SaveScope save(c);
    db::Query q(c, QStringLiteral("UPDATE N_USERGROUPS SET GNOS=:G, EDITDAT=:D, EDITKODS=:K WHERE ISN=:ISN"));
    q.setParam(u"G", nosaukums);
    q.setParam(u"D", core::now());
    q.setParam(u"K", l.LietotajaVards);
    q.setParam(u"ISN", isn);
    q.exec();
    zurnals(c, l, QStringLiteral("L"), QStringLiteral("N_USERGROUPS"), 0, piezimes(vecais));
    save.commit();
    return true;
}

// A group is deleted only when no user points to it, so no ISUSERGROUP is left naming a missing
// group.
void DzestLietotajuGrupu(db::Connection& c, const Lietotajs& l, int isn) {
    PrasitTiesibas(l, RakstitajaVeids::Lietotaji, Darbiba::Dzest);
    if (db::scalar<int>(c, QStringLiteral("SELECT COUNT(*) FROM O_USERS WHERE ISUSERGROUP=:G"),
                        {{"G", isn}}) > 0)
        throw core::Error(TranslateLine(QStringLiteral("LietotajuTiesibas"),
                                        QStringLiteral("btDeleteGroupClick"),
                                        QStringLiteral("Sākumā jādzēš lietotāji no šīs grupas !!!")));
    // Fetched while the row still exists, for the journal; after the DELETE there is nothing to
    // read it from.
    const QString vards = db::scalar<QString>(
        c, QStringLiteral("SELECT GNOS FROM N_USERGROUPS WHERE ISN=:ISN"), {{"ISN", isn}});
    db::SaveScope save(c);
    db::Query q(c, QStringLiteral("DELETE FROM N_USERGROUPS WHERE ISN=:ISN"));
    q.setParam(u"ISN", isn);
    q.exec();
    // The group's key goes into this journal row beside the padded name, whereas the other journal
    // calls here pass 0.
    zurnals(c, l, QStringLiteral("D"), QStringLiteral("N_USERGROUPS"), isn, piezimes(vards));
    save.commit();
}
