/*
 * Checks, saves and deletes the header of a return and keeps stock in line with it. AtgrTruksti
 * collects the missing fields and AtgrKontrole picks the first failed check in a fixed order.
 * AtgrSaglabatGalvu compares the header with the values taken earlier by AtgrVecaGalvaNo and moves
 * the stock of the lines when department, day, direction or approval changed. AtgrDzest takes back
 * the stock and waybill shares before it removes the rows. Both writers do their changes inside
 * SaglabatAtkartojot, which may run its block again, and write the operation log only after it has
 * succeeded.
 */
#include "documents/atgriezsana/AtgrGalva.h"
#include "common/data/Operacijas.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/data/Tiesibas.h"
#include "common/rakstitaji/RakstitajuPamats.h"
#include "common/stock/Atlikumi.h"
#include "documents/atgriezsana/AtgrSadalijums.h"
#include "platform/core/Clock.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include "sesija/Atlikumi.h"
#include "sesija/Operacijas.h"
#include "sesija/Tiesibas.h"
#include <QDateTime>
#include <optional>
#include <vector>

namespace {

// Brings a flag to exactly "T" or "F". Padding or an empty value would otherwise look like a
// change: "T  " becomes "T", an empty text "F".
QString agKarogs(const QString& f) {
    return f.trimmed().startsWith(QLatin1Char('T')) ? QStringLiteral("T") : QStringLiteral("F");
}

struct AgRinda {
    int isn = 0;
    int prece = 0;
    double daudzums = 0;
};

// Reads all the lines into memory before returning, so callers can move stock and delete rows
// without an open query over the same table.
std::vector<AgRinda> agRindas(db::Connection& c, int atgriezsana) {
    db::Query q(
        c, QStringLiteral("SELECT ISN, ISPRECE, DAUDZUMS FROM O_ATGPRC WHERE ISATGPAV = :ISN ORDER BY ISN"));
    q.setParam(u"ISN", atgriezsana);
    std::vector<AgRinda> r;
    for (q.open(); !q.eof(); q.next())
        r.push_back({q.field(0).asInt(), q.field(1).asInt(), q.field(2).asDouble()});
    return r;
}

} // namespace

// A return from a buyer, direction 2, brings goods in and counts as plus. Any other value counts
// as minus, as for goods going back to a supplier. Negating the result undoes an earlier movement.
double AtgrKustibasZime(int virziens) {
    return virziens == 2 ? 1.0 : -1.0;
}

// Collects every missing field instead of stopping at the first. The numbers are the places of the
// checks in AtgrKontrole, which looks entries up by them; 2 and 5 are left out because they belong
// to checks made there.
std::vector<AtgrKluda> AtgrTruksti(db::DataSet& g) {
    std::vector<AtgrKluda> r;
    const QDate datums = g.field(u"DATUMS").asDate();
    if (!datums.isValid() || datums <= QDate(1899, 12, 30))
        r.push_back({1, "Atgriezsana", "BtSaveClick1", "Nav ievadīts atgriezšanas datums !!!", "DATUMS"});
    if (g.field(u"NR_PAVADZ").asString().isEmpty())
        r.push_back(
            {3, "o_parpav", "MakePavadzKontrole2", "Nav ievadīts pavadzīmes numurs !!!", "NR_PAVADZ"});
    if (g.field(u"ISKLIENT").asInt() == 0)
        r.push_back({4, "IzrakstitVisu", "btIzrakstitClick1", "Nav izvēlēts klients !!!", "BtPiegadatajs"});
    if (g.field(u"ISNODALA").asInt() == 0)
        r.push_back({6, "Parcenosana", "BtSaveClick3", "Nav ievadīta nodaļa/noliktava !!!", "BtNodala"});
    if (g.field(u"ISAGENTS").asInt() == 0)
        r.push_back({7, "PasutPiegArStatistiku", "btNewPasutClick1", "Nav ievadīts aģents !!!", "btAgents"});
    if (g.field(u"ISMASINA").asInt() == 0)
        r.push_back({8, "Atgriezsana", "BtSaveClick3", "Nav ievadīts šoferis/auto transporta līdzeklis !!!",
                     "btSoferis"});
    if (g.field(u"FROM_WHAT").asInt() == 0)
        r.push_back(
            {9, "Atgriezsana", "BtSaveClick4", "Nav ievadīts kam tiek atgriezta prece !!!", "FROM_WHAT"});
    return r;
}

// Returns the first failure in the order of the numbers, or a default AtgrKluda when all checks
// pass. It only reads, so it can be called again after the user corrects a field.
AtgrKluda AtgrKontrole(db::DataSet& g, const QString& atlautasNodalas) {
    const QDate datums = g.field(u"DATUMS").asDate();
    const int klients = g.field(u"ISKLIENT").asInt();
    const int nodala = g.field(u"ISNODALA").asInt();
    const int virziens = g.field(u"FROM_WHAT").asInt();
    const std::vector<AtgrKluda> truksti = AtgrTruksti(g);
    const auto trukst = [&truksti](int nr) -> std::optional<AtgrKluda> {
        for (const AtgrKluda& k : truksti)
            if (k.nr == nr) return k;
        return std::nullopt;
    };
    if (auto k = trukst(1)) return *k;
    // Reached only by a date that counts as entered: 31.12.1899 passes check 1 and is refused
    // here.
    if (datums <= QDate(1900, 1, 1))
        return {2, "Parcenosana", "BtSaveClick1", "Datums nevar būt mazāks par 01.01.1900 !!!", {}};
    if (auto k = trukst(3)) return *k;
    if (auto k = trukst(4)) return *k;
    db::Query k(*g.connection(), QStringLiteral("SELECT PIRCEJS, PIEGADAT, ATGR_BLOK, ATGR_PRGRUPAS, "
                                                "NELAUT_IZRAKSTIT FROM N_KLIENT WHERE ISN = :ISN"));
    k.setParam(u"ISN", klients);
    k.open();
    // Gives false when the client row is not found, so such a client fails check 10 or 11 as being
    // neither supplier nor buyer.
    const auto karogs = [&k](const char16_t* kol) { return !k.eof() && k.field(kol).asString() == u"T"; };
    // A blocked client is refused only when ATGR_PRGRUPAS is empty. With groups listed there the
    // header passes this check.
    if (karogs(u"ATGR_BLOK") && (k.eof() || k.field(u"ATGR_PRGRUPAS").asString().isEmpty()))
        return {5, "Atgriezsana", "BtSaveClick2", "Šim klientam atgriešanu veikt ir aizliegts !!!",
                "BtPiegadatajs"};
    for (int nr : {6, 7, 8, 9})
        if (auto t = trukst(nr)) return *t;
    // The client must fit the direction: 1 needs a supplier, 2 a buyer. Direction 0 has already
    // been stopped by check 9.
    if (virziens == 1 && !karogs(u"PIEGADAT"))
        return {10, "Atgriezsana", "BtSaveClick5", "Šis klients nav piegādātājs !!!", "BtPiegadatajs"};
    if (virziens == 2 && !karogs(u"PIRCEJS"))
        return {11, "Atgriezsana", "BtSaveClick6", "Šis klients nav pircējs !!!", "BtPiegadatajs"};
    if (karogs(u"NELAUT_IZRAKSTIT"))
        return {12, "Atgriezsana", "BtSaveClick7",
                "Uz doto klientu nevar veikt atgriešanu (klients bloķēts) !!!", "BtPiegadatajs"};
    if (!DienaNavBloketa(*g.connection(), datums))
        return {13, "Parcenosana", "BtEditClick", "Datums ir bloķēts, labošanu izdarīt nedrīkst !!!", {}};
    if (!IrSaraksta(atlautasNodalas, nodala))
        return {14, "Parcenosana", "BtSaveClick6", "Jums ir aizliegts strādāt ar šo nodaļu !!!", "BtNodala"};
    return {};
}

// Strips a leading ";" and a closing "?" when both are present, so ";12345?" gives "12345" and
// "12345" stays as it is. The result is cut to 30 characters.
QString AtgrKlientaKods(const QString& teksts) {
    QString t = teksts;
    if (t.size() >= 2 && t.startsWith(QLatin1Char(';')) && t.endsWith(QLatin1Char('?')))
        t = t.mid(1, t.size() - 2);
    return t.left(30);
}

// Looks for the code both on the client itself and in N_KL_STRV. UNION drops duplicates, so a
// client found in both places gives one row. Without a match the result is 0.
int AtgrKlientsPecKoda(db::Connection& c, const QString& kods) {
    db::Query q(c, QStringLiteral("SELECT ISN FROM N_KLIENT WHERE IDKODS = :K1 UNION "
                                  "SELECT ISKLIENT FROM N_KL_STRV WHERE KODS = :K2"));
    q.setParam(u"K1", kods);
    q.setParam(u"K2", kods);
    q.open();
    return q.eof() ? 0 : q.field(0).asInt();
}

AtgrKlients AtgrKlientaDati(db::Connection& c, int klients) {
    db::Query q(c, QStringLiteral("SELECT PIRCEJS, GNOS, ISKLAGENTS, IDKODS FROM N_KLIENT WHERE ISN = :ISN"));
    q.setParam(u"ISN", klients);
    q.open();
    AtgrKlients k;
    if (q.eof()) return k;
    k.gnos = q.field(u"GNOS").asString();
    k.idkods = q.field(u"IDKODS").asString();
    // Suggests the direction from the client: a buyer gives 2, everyone else 1. A client marked as
    // both buyer and supplier therefore gets 2.
    k.virziens = q.field(u"PIRCEJS").asString() == u"T" ? 2 : 1;
    const int agents = q.field(u"ISKLAGENTS").asInt();
    // Agent keys of 1 and below are treated as no agent and give 0, which AtgrTruksti reports as
    // missing.
    k.agents = agents > 1 ? agents : 0;
    return k;
}

// "12" gives 13. A number that is not purely digits, such as "A12", cannot be counted on, so the
// caller's current value is returned unchanged.
int AtgrNakamaisNumurs(const QString& numurs, int tagadejais) {
    bool ok = false;
    const int n = numurs.trimmed().toInt(&ok);
    return ok ? n + 1 : tagadejais;
}

// Takes the four values that decide where the stock of the lines sits. It must be called before
// the user changes them, because AtgrSaglabatGalvu undoes the old movement with exactly these.
AtgrVecaGalva AtgrVecaGalvaNo(db::DataSet& g) {
    return {g.field(u"ISNODALA").asInt(), g.field(u"DATUMS").asDate(), g.field(u"FROM_WHAT").asInt(),
            agKarogs(g.field(u"NELEGALIZ").asString())};
}

// Returns the key of the saved header, or 0 when the dataset was not being edited or the user
// refused the number. Database errors are not caught here and reach the caller.
int AtgrSaglabatGalvu(TMainFormDati& sesija, db::DataSet& g, const AtgrVecaGalva& veca,
                      const QString& lietotajs, const PZNumuraJautajums& jautat) {
    if (!g.editing()) return 0;
    db::Connection& c = *g.connection();
    const bool jauna = g.state() == db::DataSet::State::Insert;
    const int vecais = jauna ? 0 : g.field(u"ISN").asInt();
    // a stored return saved with nothing changed writes nothing: no stamp, log row or number taken
    if (!jauna) {
        bool mainits = false;
        for (int i = 0; i < g.fieldCount() && !mainits; ++i)
            mainits = !(g.field(i).value() == g.field(i).oldValue());
        if (!mainits) {
            g.cancel();
            return vecais;
        }
    }
    PrasitTiesibas(sesija.LietotajaDati(), RakstitajaVeids::Atgriezsana,
                   jauna ? Darbiba::Jauns : Darbiba::Labot);

    // The entry date and user are set only when still missing, with a date before 10.01.1900
    // counting as missing. The edit stamp is renewed at every save that gets this far.
    const QDateTime tagad = core::now();
    if (g.field(u"IEVDAT").isNull() || g.field(u"IEVDAT").asDate() < QDate(1900, 1, 10))
        g.field(u"IEVDAT").setValue(tagad);
    if (g.field(u"IEVKODS").asString().isEmpty()) g.field(u"IEVKODS").setValue(lietotajs);
    g.field(u"EDITDAT").setValue(tagad);
    g.field(u"EDITKODS").setValue(lietotajs);

    // one answer to the duplicate-number question, however often a lock conflict runs the save again;
    // a number seen taken already is asked about before the save, not while the range is locked
    const PZNumuraJautajums vienreiz = PZJautatVienreiz(jautat);
    const QString serija = g.field(u"PZ_SERIJA").asString();
    // The result of the call is not used here: vienreiz keeps the answer and gives it again inside
    // the unit, where it decides.
    if (PZNumursAiznemts(c, PZDokuments::Atgriezsana, g.field(u"NR_PAVADZ").asString(), serija, vecais))
        vienreiz();
    // A type of its own, so that the catch below takes only the user's refusal and lets real
    // errors pass.
    struct Atteikts {};
    QString izmainas;
    bool atteikts = false;
    try {
        // The block may run more than once, so it reads its values from the dataset afresh and
        // assigns izmainas rather than adding to it.
        rakstitaji::SaglabatAtkartojot(c, [&] {
            const int nodala = g.field(u"ISNODALA").asInt();
            const QDate datums = g.field(u"DATUMS").asDate();
            const int virziens = g.field(u"FROM_WHAT").asInt();
            const QString karogs = agKarogs(g.field(u"NELEGALIZ").asString());
            // stock sits per department, day and approval, its sign by the direction: a change of any
            // moves every line from where it was to where it is now
            if (!jauna && (nodala != veca.nodala || datums != veca.datums || virziens != veca.virziens ||
                           karogs != agKarogs(veca.nelegaliz))) {
                // Two movements per line: take back the old one, then make the new one. With
                // direction 2 and 5 pieces moved from department 3 to 4, that is -5 in 3 and +5 in
                // 4. If only the direction changes from 2 to 1, both are -5, so stock falls by 10:
                // the 5 received are undone and 5 go out.
                for (const AgRinda& r : agRindas(c, vecais)) {
                    // An invalid old date cannot name a day, so the new date stands in for it.
                    ZovadeKustibaProc(c, r.prece, veca.nodala, 1,
                                      -AtgrKustibasZime(veca.virziens) * r.daudzums, agKarogs(veca.nelegaliz),
                                      veca.datums.isValid() ? veca.datums : datums);
                    ZovadeKustibaProc(c, r.prece, nodala, 1, AtgrKustibasZime(virziens) * r.daudzums, karogs,
                                      datums);
                }
            }
            // last: the number under the range's lock, then the row; the range stays locked only until
            // this unit commits. A refusal undoes the movements and leaves the header being entered.
            QString numurs = g.field(u"NR_PAVADZ").asString();
            if (PZNumursPedejais(c, PZDokuments::Atgriezsana, numurs, serija, vecais, vienreiz) < 0)
                throw Atteikts{};
            // PZNumursPedejais may hand back a different number, so it goes into the row before
            // the post.
            g.field(u"NR_PAVADZ").setValue(numurs);
            // The list of changes is made before the post, while the edited values are still
            // pending. A column the dataset lacks gives nullopt, which is distinct from a null
            // value.
            if (!jauna)
                izmainas =
                    IzmainuSaraksts(sesija, QStringLiteral("O_ATGPAV"), vecais, [&g](const QString& k) {
                        return g.fieldIndex(k) < 0 ? std::optional<db::Value>()
                                                   : std::optional<db::Value>(g.field(k).value());
                    });
            g.post();
        });
    } catch (const Atteikts&) {
        atteikts = true;
    }
    if (atteikts) return 0;
    // Read again after the post, since vecais is 0 for a new return.
    const int isn = g.field(u"ISN").asInt();
    const QString numurs = g.field(u"NR_PAVADZ").asString();
    const QDate datums = g.field(u"DATUMS").asDate();
    if (jauna)
        InsertOperacija(sesija, QStringLiteral("J"), numurs, QStringLiteral("O_ATGPAV"), datums, isn, {});
    else
        InsertOperacijaArIzmainam(sesija, QStringLiteral("L"), numurs, QStringLiteral("O_ATGPAV"), datums,
                                  isn, {}, izmainas);
    return isn;
}

// Asks for the right to delete before anything is read, and does nothing when the header no longer
// exists.
void AtgrDzest(TMainFormDati& sesija, db::Connection& c, int isn) {
    PrasitTiesibas(sesija.LietotajaDati(), RakstitajaVeids::Atgriezsana, Darbiba::Dzest);
    db::Query h(c, QStringLiteral("SELECT NR_PAVADZ, DATUMS, ISNODALA, ISKLIENT, FROM_WHAT, NELEGALIZ FROM "
                                  "O_ATGPAV WHERE ISN = :ISN"));
    h.setParam(u"ISN", isn);
    h.open();
    if (h.eof()) return;
    const QString numurs = h.field(u"NR_PAVADZ").asString();
    const QDate datums = h.field(u"DATUMS").asDate();
    const int nodala = h.field(u"ISNODALA").asInt(), klients = h.field(u"ISKLIENT").asInt();
    const int virziens = h.field(u"FROM_WHAT").asInt();
    const QString karogs = agKarogs(h.field(u"NELEGALIZ").asString());
    h.close();

    std::vector<AgRinda> rindas;
    // rindas is declared outside the block because the log below needs the lines after they are
    // gone. Each run assigns it anew, so a repeated run does not double it.
    rakstitaji::SaglabatAtkartojot(c, [&] {
        rindas = agRindas(c, isn);
        for (const AgRinda& r : rindas) {
            // The opposite of the stored movement: a line of 5 with direction 2 had added 5, so 5
            // are taken off again, under the same department, day and approval.
            ZovadeKustibaProc(c, r.prece, nodala, 1, -AtgrKustibasZime(virziens) * r.daudzums, karogs,
                              datums);
            db::Query d(c, QStringLiteral("DELETE FROM O_ATGPRC WHERE ISN = :ISN"));
            d.setParam(u"ISN", r.isn);
            d.exec();
            PasutijumaAtkrausana(sesija, klients, r.prece, r.isn, r.daudzums, false);
        }
        // each share leaves its waybill's returned sum; the waybill table follows the direction
        db::Query s(c, QStringLiteral("SELECT ISPAVADZ, SUMMA FROM O_ATGSADAL WHERE ISATGPAV = :ISN"));
        s.setParam(u"ISN", isn);
        // The shares are gathered first and the query closed before AtgrNonemtDalu starts changing
        // the waybills.
        std::vector<std::pair<int, double>> dalas;
        for (s.open(); !s.eof(); s.next())
            dalas.emplace_back(s.field(0).asInt(), s.field(1).asDouble());
        s.close();
        for (const auto& [pavadzime, summa] : dalas) {
            // Shares without a waybill key have no sum to correct, so they are only deleted below.
            if (pavadzime > 0) AtgrNonemtDalu(c, virziens, pavadzime, summa);
        }
        db::Query ds(c, QStringLiteral("DELETE FROM O_ATGSADAL WHERE ISATGPAV = :ISN"));
        ds.setParam(u"ISN", isn);
        ds.exec();
        // The header goes last, after its lines and shares, so that no rows are left pointing to a
        // missing return.
        db::Query dh(c, QStringLiteral("DELETE FROM O_ATGPAV WHERE ISN = :ISN"));
        dh.setParam(u"ISN", isn);
        dh.exec();
    });
    // Logged only once the deletion has gone through: one entry for each line with its goods, then
    // one for the header.
    for (const AgRinda& r : rindas)
        InsertOperacija(sesija, QStringLiteral("D"), numurs, QStringLiteral("O_ATGPRC"), datums, r.isn, {},
                        {}, r.prece);
    InsertOperacija(sesija, QStringLiteral("D"), numurs, QStringLiteral("O_ATGPAV"), datums, isn, {});
}
