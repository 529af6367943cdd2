/*
 * Keeps the O_PRATL_3D rows, which tie a storage place and an employee to an act, and hands act
 * lines that lack a place to the spreading code in ramis. The functions that write first check the
 * user's right and the date lock, then do their work in one save scope whose commit comes last, so
 * an exception on the way undoes the unit. Updates and deletes name both the row's key and the
 * act's key, so a row key belonging to another act changes nothing. The remaining functions read
 * which places have lines, which lines have no place, and the staff list.
 */
#include "documents/atlikumi/Akta3DVietas.h"
#include "common/data/MainFormDati.h"
#include "common/data/Operacijas.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/data/Tiesibas.h"
#include "common/rakstitaji/RakstitajuPamats.h"
#include "documents/atlikumi/AktaRinduRakstitajs.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include "sesija/Operacijas.h"
#include "sesija/Tiesibas.h"

namespace atlikumi {

namespace {

// Form and key are plain ASCII and go through Latin-1; the text carries Latvian letters and has to
// be read as UTF-8. Without a field argument the refusal points at no field.
AktaAtteikums vAtteikums(const char* forma, const char* atslega, const char* teksts,
                         AktaLauks l = AktaLauks::Nekas) {
    return {QString::fromLatin1(forma), QString::fromLatin1(atslega), QString::fromUtf8(teksts), l};
}

// Turns the refusal that Vietas3DAtteikums returns into an exception, so a caller inside this file
// stops before its first write.
void vParbaudit(TMainFormDati& sesija, db::Connection& c, int akts) {
    if (const auto at = Vietas3DAtteikums(sesija, c, akts)) throw AktaKluda(*at);
}

void vIzpildit(db::Connection& c, const char* sql, const db::Params& p) {
    db::Query q(c, QString::fromLatin1(sql));
    q.setParams(p);
    q.exec();
}

} // namespace

// The act is looked up before its date is tested, because the lock check needs the date from the
// act's head. An act key that finds no head comes back with isn 0 and gets its own refusal.
std::optional<AktaAtteikums> Vietas3DAtteikums(TMainFormDati& sesija, db::Connection& c, int akts) {
    const AktaInfo a = LasitAktu(c, akts);
    if (a.isn == 0)
        return vAtteikums("Parcenosana", "InsertInParcenosana3", "Sākumā jāizveido dokumena galva !!!");
    if (!DienaNavBloketa(sesija, a.datums))
        return vAtteikums("Parcenosana", "BtEditClick", "Datums ir bloķēts, labošanu izdarīt nedrīkst !!!");
    return std::nullopt;
}

// The key checks come first, so a missing place or employee is reported before rights and date are
// looked at. The `isn` parameter is left unchanged and the result goes to `rezultats`, so a
// repeated run of the unit takes the same branch again.
int Saglabat3DVietu(TMainFormDati& sesija, db::Connection& c, int akts, int isn, int vieta, int agents) {
    if (vieta == 0)
        throw AktaKluda(
            vAtteikums("Atlikumi", "spSave3DClick1", "Nav ievadīta 3D vieta !!!", AktaLauks::Nodala));
    if (agents == 0)
        throw AktaKluda(vAtteikums("Atlikumi", "spSave3DClick2",
                                   "Nav izvēlēts darbinieks, kas veiks inventarizāciju !!!"));
    PrasitTiesibas(sesija.LietotajaDati(), RakstitajaVeids::Inventarizacija,
                   isn == 0 ? Darbiba::Jauns : Darbiba::Labot);
    vParbaudit(sesija, c, akts);
    const AktaInfo a = LasitAktu(c, akts);
    int rezultats = isn;
    rakstitaji::AtkartotPecKonflikta(c, [&] {
        db::SaveScope save(c);
        if (isn == 0) {
            rezultats = int(db::insertReturning(
                c,
                QStringLiteral(
                    "INSERT INTO O_PRATL_3D (ISPRATLPAV, IS3DVIETA, ISAGENTS) VALUES (:A, :V, :AG) "
                    "RETURNING ISN"),
                {{"A", akts}, {"V", vieta}, {"AG", agents}}));
            // A new row is logged after the insert, since the log row needs the key that RETURNING
            // gives back.
            InsertOperacijaIB(sesija, QStringLiteral("J"), a.nr, QStringLiteral("O_PRATL_3D"), a.datums,
                              rezultats, {});
        } else {
            // An edit is logged before the update, while the row still holds its old values. The
            // callback supplies the new value for the two columns that change and nullopt for
            // other names.
            InsertOperacijaIB(sesija, QStringLiteral("L"), a.nr, QStringLiteral("O_PRATL_3D"), a.datums, isn,
                              {}, [&](const QString& k) -> std::optional<db::Value> {
                                  if (k == QLatin1String("IS3DVIETA")) return db::Value(vieta);
                                  if (k == QLatin1String("ISAGENTS")) return db::Value(agents);
                                  return std::nullopt;
                              });
            vIzpildit(
                c,
                "UPDATE O_PRATL_3D SET IS3DVIETA = :V, ISAGENTS = :AG WHERE ISN = :ISN AND ISPRATLPAV = :A",
                {{"V", vieta}, {"AG", agents}, {"ISN", isn}, {"A", akts}});
        }
        save.commit();
    });
    return rezultats;
}

// An empty list is refused before the rights check. The rows go in one unit, so a failure at the
// third of five leaves the first two in place as well.
void Dzest3DVietas(TMainFormDati& sesija, db::Connection& c, int akts, const QList<int>& rindas) {
    if (rindas.isEmpty())
        throw AktaKluda(vAtteikums("Parcenosana", "BtDeleteClick1", "Nav datu, ko dzēst !!!"));
    PrasitTiesibas(sesija.LietotajaDati(), RakstitajaVeids::Inventarizacija, Darbiba::Dzest);
    const AktaInfo a = LasitAktu(c, akts);
    if (a.isn != 0 && !DienaNavBloketa(sesija, a.datums))
        throw AktaKluda(
            vAtteikums("Parcenosana", "BtDeleteClick12", "Datums ir bloķēts, dzēšanu izdarīt nedrīkst !!!"));
    rakstitaji::AtkartotPecKonflikta(c, [&] {
        db::SaveScope save(c);
        for (const int isn : rindas) {
            // The log row comes before the delete, while the place row still exists.
            InsertOperacijaIB(sesija, QStringLiteral("D"), a.nr, QStringLiteral("O_PRATL_3D"), a.datums, isn,
                              {});
            vIzpildit(c, "DELETE FROM O_PRATL_3D WHERE ISN = :ISN AND ISPRATLPAV = :A",
                      {{"ISN", isn}, {"A", akts}});
        }
        save.commit();
    });
}

// Walks the department tree below `nodala` and adds the places the act lacks. With 1 as the start,
// 5 and 6 below it, 7 below 5, and 5 already on the act, the walk visits 5, 7, 6, adds 7 and 6 and
// returns 2.
int Aizpildit3DVietas(TMainFormDati& sesija, db::Connection& c, int akts, int nodala, int agents,
                      ui::IProgress& progress) {
    PrasitTiesibas(sesija.LietotajaDati(), RakstitajaVeids::Inventarizacija, Darbiba::Labot);
    vParbaudit(sesija, c, akts);
    int skaits = 0;
    rakstitaji::AtkartotPecKonflikta(c, [&] {
        // The unit can run again after a conflict, so the count restarts here; otherwise rows from
        // an undone run would be counted too.
        skaits = 0;
        db::SaveScope save(c);
        std::set<int> ir;
        {
            db::Query q(c, QStringLiteral("SELECT IS3DVIETA FROM O_PRATL_3D WHERE ISPRATLPAV = :A"));
            q.setParam(u"A", akts);
            for (q.open(); !q.eof(); q.next())
                ir.insert(q.field(0).asInt());
        }
        db::Query berni(c, QStringLiteral("SELECT ISN FROM N_DEPART WHERE ISPARENT = :P ORDER BY ISN"));
        db::Query ievietot(c,
                           QStringLiteral("INSERT INTO O_PRATL_3D (ISPRATLPAV, IS3DVIETA, ISAGENTS) VALUES "
                                          "(:A, :V, :AG) RETURNING ISN"));
        // The starting department counts as visited from the outset, so it gets no row of its own,
        // even when a cycle in the tree leads back to it.
        std::set<int> apmekletas{nodala};
        // the whole tree's size is not known before the walk: the bar counts the departments of the
        // company, an upper bound
        progress.setRange(db::scalar<int>(c, QStringLiteral("SELECT COUNT(*) FROM N_DEPART")));
        // depth first: a place, then its own sub-places, before its next sibling
        const std::function<void(int)> aizpildit = [&](int vecaks) {
            // The children are copied out and the query closed before going deeper, because the
            // recursive calls reuse the same `berni` query with another parent.
            std::vector<int> b;
            berni.setParam(u"P", vecaks);
            for (berni.open(); !berni.eof(); berni.next())
                b.push_back(berni.field(0).asInt());
            berni.close();
            for (const int v : b) {
                if (!apmekletas.insert(v).second) continue;
                progress.tick();
                // A place the act already has is not added again, but the walk still goes on into
                // its sub-places.
                if (ir.insert(v).second) {
                    ievietot.setParams({{"A", akts}, {"V", v}, {"AG", agents}});
                    ievietot.exec();
                    ievietot.close();
                    ++skaits;
                }
                aizpildit(v);
            }
        };
        aizpildit(nodala);
        save.commit();
    });
    return skaits;
}

// The first key in the list is the source and the others are the targets: for rows 12, 15 and 18
// the employee of 12 is written to 15 and 18, and the result is 2. With fewer than two rows there
// is no target, so 0 is returned, though only after the right and the act have been checked.
int MainitDarbinieku(TMainFormDati& sesija, db::Connection& c, int akts, const QList<int>& rindas) {
    PrasitTiesibas(sesija.LietotajaDati(), RakstitajaVeids::Inventarizacija, Darbiba::Labot);
    vParbaudit(sesija, c, akts);
    if (rindas.size() < 2) return 0;
    int skaits = 0;
    rakstitaji::AtkartotPecKonflikta(c, [&] {
        skaits = 0;
        db::SaveScope save(c);
        const int agents = db::scalar<int>(
            c, QStringLiteral("SELECT ISAGENTS FROM O_PRATL_3D WHERE ISN = :ISN AND ISPRATLPAV = :A"),
            {{"ISN", rindas.front()}, {"A", akts}}, 0);
        db::Query u(
            c, QStringLiteral("UPDATE O_PRATL_3D SET ISAGENTS = :AG WHERE ISN = :ISN AND ISPRATLPAV = :A"));
        for (qsizetype i = 1; i < rindas.size(); ++i) {
            u.setParams({{"AG", agents}, {"ISN", rindas[i]}, {"A", akts}});
            u.exec();
            ++skaits;
        }
        save.commit();
    });
    return skaits;
}

std::set<int> ApstradatasVietas(db::Connection& c, int akts) {
    std::set<int> v;
    // Place keys below 2 mean no place. An empty IS3DVIETA drops out as well, since a comparison
    // with NULL is not true.
    db::Query q(
        c, QStringLiteral("SELECT DISTINCT IS3DVIETA FROM O_PRATL_PRC WHERE ISPRATLPAV = :A AND IS3DVIETA "
                          ">= 2"));
    q.setParam(u"A", akts);
    for (q.open(); !q.eof(); q.next())
        v.insert(q.field(0).asInt());
    return v;
}

int RindasBezVietas(db::Connection& c, int akts) {
    return ramis::RindasBez3DVietas(c, Akta3DTabula, akts);
}

FWordDati Darbinieki3D(db::Connection& c, int akts) {
    // EXISTS keeps one row per place row however many act lines lie there; a join to the lines
    // would repeat it. The inner joins leave out a row whose employee or department is not found.
    db::Query q(c, QStringLiteral(
                       "SELECT N_AGENTS.GNOS AS DARBINIEKS, N_DEPART.GNOS AS VIETA_3D, O_PRATL_3D.IS3DVIETA, "
                       "O_PRATL_3D.ISPRATLPAV, CASE WHEN EXISTS (SELECT 1 FROM O_PRATL_PRC L WHERE "
                       "L.ISPRATLPAV = O_PRATL_3D.ISPRATLPAV AND L.IS3DVIETA = O_PRATL_3D.IS3DVIETA) THEN "
                       "'+' ELSE '' END AS VaiApstradats FROM O_PRATL_3D JOIN N_AGENTS ON N_AGENTS.ISN = "
                       "O_PRATL_3D.ISAGENTS JOIN N_DEPART ON N_DEPART.ISN = O_PRATL_3D.IS3DVIETA WHERE "
                       "O_PRATL_3D.ISPRATLPAV = :A ORDER BY N_AGENTS.GNOS, N_DEPART.GNOS, O_PRATL_3D.ISN"));
    q.setParam(u"A", akts);
    return FWordNolasit(q);
}

// Prepares the settings for ramis::Sadalit3D, which does the spreading, and supplies the log row
// through a callback. The result is the size of the list it returns.
int Izvietot3D(TMainFormDati& sesija, db::Connection& c, int akts, const QList<int>& rindas,
               ui::IProgress& progress) {
    if (!IrTiesibas(sesija, QStringLiteral("15"), 1))
        throw AktaKluda(vAtteikums("o_parpav", "ZovadeSadal1", "Jums nav tiesību mainīt datus !!!"));
    if (rindas.isEmpty())
        throw AktaKluda(
            vAtteikums("o_parpav", "ZovadeSadal2", "Nav iezīmētas zovade, kurām piešķirt 3 D vietu !!!"));
    const AktaInfo a = LasitAktu(c, akts);
    if (a.isn != 0 && !DienaNavBloketa(sesija, a.datums))
        throw AktaKluda(
            vAtteikums("Parcenosana", "BtEditClick", "Datums ir bloķēts, labošanu izdarīt nedrīkst !!!"));
    ramis::Sadalisana3D s;
    s.t = Akta3DTabula;
    s.nodala = a.nodala;
    // Columns whose values the parts take over from the line being spread.
    s.kopet = {QStringLiteral("ISPRATLPAV"), QStringLiteral("ISPRECE"), QStringLiteral("PARD_CENA"),
               QStringLiteral("IEP_CENA"), QStringLiteral("AUTO_FLAG")};
    s.sertifikatsVismaz1 = true;
    // Runs inside the unit below, so the log rows are undone together with the spread. The lambda
    // holds references to `sesija` and `a`, which outlive the call.
    s.pirms = [&](const ramis::Rinda3D& r) {
        InsertOperacijaIB(sesija, QStringLiteral("L"), a.nr, QStringLiteral("O_PRATL_PRC"), a.datums,
                          int(r.isn), QStringLiteral("3D PIEŠĶIR"), {}, r.prece);
    };
    const std::vector<qint64> saraksts(rindas.begin(), rindas.end());
    int skaits = 0;
    rakstitaji::AtkartotPecKonflikta(c, [&] {
        db::SaveScope save(c);
        // The count is assigned, not added up, so a repeated run does not need a reset.
        skaits = int(ramis::Sadalit3D(c, sesija.LietotajaDati(), RakstitajaVeids::Inventarizacija, s, akts,
                                      saraksts, progress)
                         .size());
        save.commit();
    });
    return skaits;
}

} // namespace atlikumi
