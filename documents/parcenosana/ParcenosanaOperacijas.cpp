/*
 * Carries out commands on whole repricing acts: undoing one, clearing its promotion numbers,
 * merging several and copying one to sibling departments. Where a command has rights, locked days
 * or confirmations to check, that happens before its SaveScope opens, so a refusal has written
 * nothing. Refusals come back as a ParcenKluda in the result; a result with neither act nor error
 * means the user declined or there was nothing to make. Act lines are held in memory as poRinda
 * between reading and writing.
 */
#include "documents/parcenosana/ParcenosanaOperacijas.h"
#include "common/data/Operacijas.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/data/Tiesibas.h"
#include "common/data/Valodas.h"
#include "common/numbering/SakumaNumurs.h"
#include "common/rakstitaji/TO_parcpvTable.h"
#include "common/stock/Atlikumi.h"
#include "platform/core/Clock.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include "sesija/Atlikumi.h"
#include "sesija/Operacijas.h"
#include "sesija/Tiesibas.h"

namespace {

// The key picks the translation and the Latvian text goes along with it; fokuss names the control
// to go to and stays empty when no control is at fault.
ParcenKluda poKluda(const char* atslega, const char* teksts, const char* fokuss = "") {
    return ParcenKluda{
        TranslateLine(QStringLiteral("Parcenosana"), QString::fromLatin1(atslega), QString::fromUtf8(teksts)),
        QString::fromLatin1(fokuss), 0};
}

// Filled by position with brace lists, so the order of the members matters: the two integers come
// first, although the queries select KADA_CENA later. Moving a member means changing both
// push_back calls.
struct poRinda {
    int ISPRECE = 0, KADA_CENA = 0;
    double DAUDZUMS = 0, NODOKLIS = 0, CENA_NO = 0, CENA_UZ = 0, NEWIEPCENA = 0;
};

std::vector<poRinda> poRindas(db::Connection& c, int akts) {
    std::vector<poRinda> r;
    db::Query q(c,
                QStringLiteral("SELECT ISPRECE, DAUDZUMS, NODOKLIS, CENA_NO, CENA_UZ, KADA_CENA, NEWIEPCENA "
                               "FROM O_PARCPR WHERE ISPARCPV = :A ORDER BY ISN"));
    q.setParam(u"A", akts);
    q.open();
    for (; !q.eof(); q.next())
        r.push_back({q.field(0).asInt(), q.field(5).asInt(), q.field(1).asDouble(), q.field(2).asDouble(),
                     q.field(3).asDouble(), q.field(4).asDouble(), q.field(6).asDouble()});
    return r;
}

const QString poKopesPiezime = QStringLiteral("Kopēt visam nodaļu zaram");

} // namespace

// Checks run from cheap to costly: today's lock, the act's department, the user's access to it,
// then the questions. The new act is dated today, so it is today that must be unlocked and not the
// day of the original act.
ParcenOperacija AtgriezeniskaParcenosana(TMainFormDati& sesija, db::Connection& c, const Lietotajs& lietotajs,
                                         const FirmasIestatijumi& firma, int akts,
                                         const QString& lietotajaNodalas, int& tekNr,
                                         const ParcenJautat& jautat) {
    ParcenOperacija r;
    const QDate sodien = core::today();
    if (!DienaNavBloketa(sesija, sodien)) {
        r.kluda = poKluda("BtEditClick", "Datums ir bloķēts, labošanu izdarīt nedrīkst !!!");
        return r;
    }
    const ParcenGalva g = LasitGalvu(c, akts);
    if (g.ISNODALA == 0) {
        r.kluda = poKluda("BtSaveClick3", "Nav ievadīta nodaļa/noliktava !!!", "BtNodala");
        return r;
    }
    if (!IrSaraksta(lietotajaNodalas, g.ISNODALA)) {
        r.kluda = poKluda("BtSaveClick6", "Jums ir aizliegts strādāt ar šo nodaļu !!!", "BtNodala");
        return r;
    }
    // Declining returns akts 0 with no error, which the caller can tell apart from a refused
    // check.
    if (!jautat(AtgriezJautajums::Veikt)) return r;
    // Asked before the transaction opens, so no save is held open while the user is thinking.
    const bool mainit = jautat(AtgriezJautajums::MainitCenas);

    TO_parcpvTable w(c, lietotajs, firma);
    {
        db::SaveScope save(c);
        w.DATUMS = sodien;
        w.ISNODALA = g.ISNODALA;
        w.PZ_VEIDS = g.PZ_VEIDS;
        // The counter is passed in and replaced by the one the register answers, and the printed
        // number is then built from that same counter, so the two calls have to stay in this
        // order.
        tekNr = RegistraSakumaNumurs(c, NumuretaTabula::Parcenosana, tekNr, {}).Skaititajs;
        w.NR_PAVADZ = AktaNumurs(RegistraNumurs(c, NumuretaTabula::Parcenosana, tekNr, {}));
        w.O_PARCPVInsert();
        // poRindas returns a finished list, so the inserts below do not disturb an open query on
        // the same table.
        for (const poRinda& l : poRindas(c, akts)) {
            const double atlikums = TekosaisAtlikums(sesija, l.ISPRECE, g.ISNODALA, QStringLiteral("K"));
            // Goods that are sold out get no line. The original quantity plays no part: a line of
            // 10 pieces from 5.00 to 4.00 with 3 left in stock becomes 3 pieces from 4.00 to 5.00.
            if (atlikums <= 0) continue;
            w.ISPRECE = l.ISPRECE;
            w.DAUDZUMS = atlikums;
            w.CENA_NO = l.CENA_UZ;
            w.CENA_UZ = l.CENA_NO;
            w.KADA_CENA = l.KADA_CENA;
            w.NEWIEPCENA = w.NEWIEPCENA_NO = 0;
            // Carries the user's second answer to the writer; without it the act would be made
            // with whatever the writer holds by default.
            w.MainitCenas = mainit;
            w.O_PARCPRInsert();
        }
        w.Saglabat();
        save.commit();
    }
    // Reached only after the commit, so the caller's counter moves past a number that is really in
    // use.
    ++tekNr;
    r.akts = w.ISPARCPV;
    return r;
}

void DzestAkcijuNumurus(TMainFormDati& sesija, db::Connection& c, int akts) {
    // clearing the promotion's numbers changes the act's header, not a deletion of it
    PrasitTiesibas(sesija.LietotajaDati(), RakstitajaVeids::Parcenosana, Darbiba::Labot);
    const ParcenGalva g = LasitGalvu(c, akts);
    // Gives the new value for the two columns about to change and nothing for other columns, so
    // the change list covers just these two.
    const LaukuVertibas nulles = [](const QString& k) -> std::optional<db::Value> {
        if (k == QLatin1String("AKCIJA_SAKUMS") || k == QLatin1String("AKCIJA_BEIGAS")) return db::Value(0);
        return std::nullopt;
    };
    // Built while the row still holds its old values; after the UPDATE there would be no
    // difference left to list.
    const QString izmainas = IzmainuSaraksts(sesija, QStringLiteral("O_PARCPV"), akts, nulles);
    {
        db::SaveScope save(c);
        db::Query q(
            c, QStringLiteral("UPDATE O_PARCPV SET AKCIJA_SAKUMS = 0, AKCIJA_BEIGAS = 0 WHERE ISN = :I"));
        q.setParam(u"I", akts);
        q.exec();
        save.commit();
    }
    // Logged after the commit, so a failed update leaves no log row behind. The act's own number
    // and date identify it in the log.
    InsertOperacijaArIzmainam(sesija, QStringLiteral("L"), g.NR_PAVADZ, QStringLiteral("O_PARCPV"), g.DATUMS,
                              akts, {}, izmainas);
}

ParcenOperacija ApvienotAktus(TMainFormDati& sesija, db::Connection& c, const std::vector<int>& akti) {
    PrasitTiesibas(sesija.LietotajaDati(), RakstitajaVeids::Parcenosana, Darbiba::Labot);
    ParcenOperacija r;
    if (akti.empty()) {
        r.kluda = poKluda("IezimetParcen1", "Nav iezīmēti pārcenosanas akti !!!");
        return r;
    }
    // Each act is tested before the first write, because the merge deletes lines from all of them;
    // one locked day refuses the whole merge.
    for (int a : akti)
        if (!DienaNavBloketa(sesija, LasitGalvu(c, a).DATUMS)) {
            r.kluda = poKluda("BtEditClick", "Datums ir bloķēts, labošanu izdarīt nedrīkst !!!");
            return r;
        }
    // The first act in the caller's list survives with its header untouched, so the order of the
    // list decides which number and date remain.
    const int merkis = akti.front();
    const QString saraksts = db::keyListSql(std::vector<qint64>(akti.begin(), akti.end()));
    db::SaveScope save(c);
    // the groups are read before anything is deleted
    std::vector<poRinda> grupas;
    {
        // Lines merge only when goods, VAT rate, both prices and price number agree. Quantities 2
        // and 3 of one goods from 10 to 8 become one line of 5, while a line from 9 to 8 stays
        // separate. Equal lines within a single act are joined too.
        db::Query q(c, QStringLiteral("SELECT ISPRECE, SUM(DAUDZUMS), NODOKLIS, CENA_NO, CENA_UZ, KADA_CENA "
                                      "FROM O_PARCPR WHERE ISPARCPV IN (%1) "
                                      "GROUP BY ISPRECE, NODOKLIS, CENA_NO, CENA_UZ, KADA_CENA")
                           .arg(saraksts));
        q.open();
        for (; !q.eof(); q.next())
            grupas.push_back({q.field(0).asInt(), q.field(5).asInt(), q.field(1).asDouble(),
                              q.field(2).asDouble(), q.field(3).asDouble(), q.field(4).asDouble(), 0});
    }
    // The surviving act loses its lines as well, since their quantities are already in the groups;
    // keeping them would count them twice. Lines go before the headers they refer to.
    db::Query(c, QStringLiteral("DELETE FROM O_PARCPR WHERE ISPARCPV IN (%1)").arg(saraksts)).exec();
    db::Query dzest(c, QStringLiteral("DELETE FROM O_PARCPV WHERE ISN IN (%1) AND ISN <> :T").arg(saraksts));
    dzest.setParam(u"T", merkis);
    dzest.exec();
    db::Query ins(c, QStringLiteral("INSERT INTO O_PARCPR (ISPARCPV, ISPRECE, DAUDZUMS, NODOKLIS, CENA_NO, "
                                    "CENA_UZ, KADA_CENA) VALUES (:A, :P, :D, :N, :NO, :UZ, :K)"));
    for (const poRinda& l : grupas) {
        ins.setParam(u"A", merkis).setParam(u"P", l.ISPRECE).setParam(u"D", l.DAUDZUMS);
        ins.setParam(u"N", l.NODOKLIS).setParam(u"NO", l.CENA_NO).setParam(u"UZ", l.CENA_UZ);
        ins.setParam(u"K", l.KADA_CENA);
        ins.exec();
    }
    save.commit();
    r.akts = merkis;
    return r;
}

ParcenOperacija KopetNodaluZaram(TMainFormDati& sesija, db::Connection& c, int akts, const QString& lietotajs,
                                 const std::function<bool()>& jautat) {
    PrasitTiesibas(sesija.LietotajaDati(), RakstitajaVeids::Parcenosana, Darbiba::Jauns);
    ParcenOperacija r;
    if (akts == 0) {
        r.kluda = poKluda("Kopet1", "Nav datu no kā kopēt !!!");
        return r;
    }
    const ParcenGalva g = LasitGalvu(c, akts);
    // The copies take over the date of the source act, so that day is the one checked here.
    if (!DienaNavBloketa(sesija, g.DATUMS)) {
        r.kluda = poKluda("Kopet2", "Datums ir bloķēts, kopēšanu veikt nedrīkst !!!");
        return r;
    }
    if (!jautat()) return r;
    const std::vector<poRinda> rindas = poRindas(c, akts);
    std::vector<int> nodalas;
    {
        // Siblings share the parent of the act's department, and the source department is left
        // out. With no siblings the list is empty, the loop below writes nothing and akts stays 0.
        db::Query q(c,
                    QStringLiteral("SELECT ISN FROM N_DEPART WHERE ISPARENT = (SELECT ISPARENT FROM N_DEPART "
                                   "WHERE ISN = :N) AND ISN <> 1 AND ISN <> :N ORDER BY ISN"));
        q.setParam(u"N", g.ISNODALA);
        q.open();
        for (; !q.eof(); q.next())
            nodalas.push_back(q.field(0).asInt());
    }
    // The prefix takes 4 of the 15 characters, leaving 11 for the old number: PC-000123456 becomes
    // Kop-PC-00012345. Copies made in one run share this number.
    const QString nr = (QStringLiteral("Kop-") + g.NR_PAVADZ.trimmed()).left(15);
    const QString kods = lietotajs.left(20);
    // Invalid dates and those up to the end of 1899 count as no date and are stored as an empty
    // value; 30.12.1899 is one of them.
    auto datums = [](const QDate& d) { return d.isValid() && d.year() > 1899 ? db::Value(d) : db::Value(); };
    // Notes what was inserted, because the row keys are known only inside the save while the log
    // is written after it. prece is 0 for a header.
    struct Zurnals {
        QString tabula;
        int isn, prece;
    };
    std::vector<Zurnals> zurnals;
    {
        db::SaveScope save(c);
        for (int nodala : nodalas) {
            // Taken once per department, so a header and its lines carry the same entry time.
            const QDateTime tagad = core::now();
            db::Params p;
            p.set(QStringLiteral("D"), g.DATUMS);
            p.set(QStringLiteral("NR"), nr);
            p.set(QStringLiteral("N"), nodala);
            p.set(QStringLiteral("K"), g.KOMENTARS);
            p.set(QStringLiteral("V"), g.PZ_VEIDS);
            p.set(QStringLiteral("NO"), datums(g.AKCIJA_NO));
            p.set(QStringLiteral("LI"), datums(g.AKCIJA_LIDZ));
            p.set(QStringLiteral("DOT"), g.AKCNEDOTATL ? QStringLiteral("T") : QStringLiteral("F"));
            p.set(QStringLiteral("IEPNO"), datums(g.AKCIJA_IEPC_NO));
            p.set(QStringLiteral("AV"), g.AKCIJAS_VEIDS);
            p.set(QStringLiteral("T"), tagad);
            p.set(QStringLiteral("KODS"), kods);
            // The key comes back from the insert itself, as the lines below need it for ISPARCPV.
            const int galva = int(db::insertReturning(
                c,
                QStringLiteral(
                    "INSERT INTO O_PARCPV (DATUMS, NR_PAVADZ, ISNODALA, KOMENTARS, PZ_VEIDS, AKCIJA_NO, "
                    "AKCIJA_LIDZ, AKCNEDOTATL, AKCIJA_IEPC_NO, AKCIJAS_VEIDS, IEVDAT, IEVKODS) VALUES "
                    "(:D, :NR, :N, :K, :V, :NO, :LI, :DOT, :IEPNO, :AV, :T, :KODS) RETURNING ISN"),
                p));
            zurnals.push_back({QStringLiteral("O_PARCPV"), galva, 0});
            for (const poRinda& l : rindas) {
                db::Params lp;
                lp.set(QStringLiteral("A"), galva);
                lp.set(QStringLiteral("NO"), l.CENA_NO);
                lp.set(QStringLiteral("UZ"), l.CENA_UZ);
                lp.set(QStringLiteral("D"), l.DAUDZUMS);
                lp.set(QStringLiteral("P"), l.ISPRECE);
                lp.set(QStringLiteral("K"), l.KADA_CENA);
                lp.set(QStringLiteral("N"), l.NODOKLIS);
                lp.set(QStringLiteral("IEP"), l.NEWIEPCENA);
                lp.set(QStringLiteral("T"), tagad);
                lp.set(QStringLiteral("KODS"), kods);
                const int rinda = int(db::insertReturning(
                    c,
                    QStringLiteral(
                        "INSERT INTO O_PARCPR (ISPARCPV, CENA_NO, CENA_UZ, DAUDZUMS, ISPRECE, "
                        "KADA_CENA, NODOKLIS, NEWIEPCENA, IEVDAT, IEVKODS) VALUES (:A, :NO, :UZ, :D, "
                        ":P, :K, :N, :IEP, :T, :KODS) RETURNING ISN"),
                    lp));
                zurnals.push_back({QStringLiteral("O_PARCPR"), rinda, l.ISPRECE});
            }
            // Overwritten on each pass, so the copy for the department with the highest ISN is the
            // one returned.
            r.akts = galva;
        }
        save.commit();
    }
    for (const Zurnals& z : zurnals)
        InsertOperacija(sesija, QStringLiteral("J"), nr, z.tabula, g.DATUMS, z.isn, poKopesPiezime, {},
                        z.prece);
    return r;
}
