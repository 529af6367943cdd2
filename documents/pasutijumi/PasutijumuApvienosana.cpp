/*
 * Merges, copies and transfers orders, each held as a head row in O_PASPAV with its lines in
 * O_PASPRC, and moves lines between heads. The merge and the line move read the heads into a small
 * snapshot, return a refusal text while nothing has been written yet, and then write inside a save
 * scope that is committed as the last step. The copy uses a scope too, but its rights check comes
 * first and its result is a key, 0 when the source does not exist. The transfer run opens no scope
 * here: it passes one order after another to MakeParvPZ and carries a running waybill number
 * through the calls.
 */
#include "documents/pasutijumi/PasutijumuApvienosana.h"

#include "common/data/MainFormDati.h"
#include "common/data/Operacijas.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/data/Tiesibas.h"
#include "common/data/Valodas.h"
#include "common/numbering/PavadzimjuNumuri.h"
#include "platform/core/Cancelled.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include "platform/registry/RegKey.h"
#include "sesija/Operacijas.h"
#include "sesija/Tiesibas.h"

namespace {

// The key is plain ASCII, but the default text holds Latvian letters, so it has to be read as
// UTF-8; Latin-1 would garble them.
QString apvZina(const char* atslega, const char* teksts) {
    return TranslateLine(QStringLiteral("Pasutijumi"), QString::fromLatin1(atslega),
                         QString::fromUtf8(teksts));
}

// What the checks need to know of one order head, read once. When `ir` is false the head was not
// found and the other fields are mere defaults, so callers test `ir` first.
struct ApvGalva {
    bool ir = false;
    QString nr;
    QDate datums;
    bool bloketa = false, nodota = false, apmaksata = false;
};

ApvGalva apvGalva(db::Connection& c, qint64 isn) {
    db::Query q(
        c, QStringLiteral("SELECT NR_PAVADZ, DATUMS, PZ_BLOK, D365_SENT, D365_ID, APMAKS_SUM FROM O_PASPAV "
                          "WHERE ISN = :ISN"));
    q.setParam(u"ISN", isn);
    q.open();
    ApvGalva g;
    if (q.eof()) return g;
    g.ir = true;
    g.nr = q.field(0).asString().trimmed();
    g.datums = q.field(1).asDate();
    // The flag is a text column: "T" after trimming means locked, and anything else counts as
    // open.
    g.bloketa = q.field(2).asString().trimmed() == QLatin1String("T");
    // Either trace is enough: a filled D365_SENT, or a D365_ID that is not blank.
    g.nodota = !q.field(3).isNull() || !q.field(4).asString().trimmed().isEmpty();
    // Any sum other than 0 counts as paid, a negative one too. The prepayment links in O_APMPAV
    // are counted only when the sum is 0, because || stops at the first true side.
    g.apmaksata =
        q.field(5).asDouble() != 0 ||
        db::scalar<int>(
            c, QStringLiteral("SELECT COUNT(*) FROM O_APMPAV WHERE ISPAVADZ = :H AND PASUTIJUMS = 'T'"),
            {{"H", isn}}) > 0;
    return g;
}

// Orders dated on a locked day may change only where the settings allow it.
bool apvDienaAtlauta(db::Connection& c, const QDate& d) {
    // The setting in N_ISI2 is queried only for a locked day; an open day is accepted without it.
    return DienaNavBloketa(c, d) ||
           db::scalar<QString>(c, QStringLiteral("SELECT FIRST 1 LAUTPASUTBLOKDAT FROM N_ISI2")).trimmed() ==
               QLatin1String("T");
}

} // namespace

// All checks run before the save scope opens, so a refusal leaves the tables as they were. After
// that the order of steps matters: log, read the groups, delete the old lines, insert the merged
// ones, recalculate, delete the emptied heads.
QString ApvienotPasutijumus(TMainFormDati& sesija, db::Connection& c, int merkis,
                            const std::vector<qint64>& iezimetie) {
    const Lietotajs& l = sesija.LietotajaDati();
    if (!VarRakstit(l, RakstitajaVeids::Pasutijumi, Darbiba::Labot))
        return AtteikumaZina(RakstitajaVeids::Pasutijumi, Darbiba::Labot);
    // Looked up here but tested in the loop, and only once another existing order turns up.
    // Marking just the target regroups its own lines and needs no delete right.
    const bool varDzest = VarRakstit(l, RakstitajaVeids::Pasutijumi, Darbiba::Dzest);
    const ApvGalva m = apvGalva(c, merkis);
    if (!m.ir) return apvZina("VeidotJaunuPasut3", "Nav izvēlēts pasūtījums, kurā ievietot zovade !!!");
    if (!apvDienaAtlauta(c, m.datums))
        return apvZina("ApvienotIezimetos1", "Datums ir bloķēts, apvienošanu izdarīt nedrīkst !!!");
    if (iezimetie.empty())
        return apvZina("ApvienotIezimetos2", "Nav iezīmēti pasūtījumi, kurus apvienot !!!");
    // The target's `apmaksata` is not tested: payment stops an order that would be deleted, while
    // the target keeps its head.
    if (m.bloketa || m.nodota)
        return QStringLiteral("Pasūtījums Nr.%1 ir bloķēts, apvienošanu izdarīt nedrīkst !!!").arg(m.nr);
    // Orders that passed the checks and will disappear, with the number and date the log entries
    // need.
    std::vector<std::pair<qint64, ApvGalva>> citi;
    for (qint64 k : iezimetie) {
        // The target may be among the marked orders; it was checked above and must not be treated
        // as one to delete.
        if (k == merkis) continue;
        const ApvGalva g = apvGalva(c, k);
        if (!g.ir) continue;
        if (!varDzest) return AtteikumaZina(RakstitajaVeids::Pasutijumi, Darbiba::Dzest);
        if (g.apmaksata)
            return QStringLiteral("Pasūtījums Nr.%1 ir apmaksāts, apvienošanu izdarīt nedrīkst !!!")
                .arg(g.nr);
        // A locked day, the lock flag and a handover all give this one text, which names the first
        // order that failed.
        if (!apvDienaAtlauta(c, g.datums) || g.bloketa || g.nodota)
            return QStringLiteral("Pasūtījums Nr.%1 ir bloķēts, apvienošanu izdarīt nedrīkst !!!").arg(g.nr);
        citi.emplace_back(k, g);
    }
    // Built from all marked keys, not from `citi`, so a marked target has its own lines regrouped
    // with the rest. With target 7 and marks 7 and 9 the lines of both are merged; with only 9
    // marked, the lines of 7 stay as they are and the merged ones are added beside them.
    const QString saraksts = db::keyListSql(iezimetie);
    db::SaveScope save(c);
    for (const auto& [k, g] : citi)
        InsertOperacijaIB(sesija, QStringLiteral("APVIEN"), g.nr, QStringLiteral("O_PASPAV"), g.datums,
                          int(k), QStringLiteral("Apvienots ar ") + QString::number(merkis));
    // The groups are held in memory because the rows they are computed from are deleted before the
    // new ones are inserted.
    std::vector<db::Params> grupas;
    {
        // ISPASPAV is not a grouping column, which is what lets lines of different orders fall
        // together. GROUP BY treats nulls as equal, so lines without a note can merge, and a null
        // certificate counts as 1. Currency has to stay in the grouping, or prices in different
        // currencies would be averaged.
        db::Query q(
            c, QStringLiteral("SELECT ISPRECE, ATLAIDE, NODOKLIS, COALESCE(ISSERTIF, 1), PVN_REVERSS, "
                              "PIEZIMES, VALUTA, SUM(CENA * DAUDZUMS), SUM(DAUDZUMS), SUM(ATKR_DAUDZ), "
                              "SUM(APSTIPRIN_DAUDZ), AVG(CENA), MIN(TERMINS) FROM O_PASPRC WHERE ISPASPAV IN "
                              "(%1) GROUP BY ISPRECE, ATLAIDE, NODOKLIS, COALESCE(ISSERTIF, 1), PVN_REVERSS, "
                              "PIEZIMES, VALUTA")
                   .arg(saraksts));
        for (q.open(); !q.eof(); q.next()) {
            // Example: 10 pieces at 2.00 and 30 at 3.00 give 110 / 40 = 2.75. With 5 at 2.00 and
            // -5 at 4.00 the quantity is 0, and AVG gives 3.00 instead of a division by zero.
            const double daudz = q.field(8).asDouble();
            // a group whose quantities cancel out has no weighted price: its lines' plain average
            const double cena =
                std::abs(daudz) > 1e-9 ? q.field(7).asDouble() / daudz : q.field(11).asDouble();
            db::Params p;
            p.set("H", merkis);
            p.set("P", q.field(0).asInt());
            p.set("C", cena);
            p.set("D", daudz);
            p.set("A", q.field(9).asDouble());
            p.set("AP", q.field(10).asDouble());
            p.set("AT", q.field(1).value());
            p.set("N", q.field(2).value());
            p.set("S", q.field(3).asInt());
            p.set("R", q.field(4).value());
            p.set("PZ", q.field(5).value());
            p.set("V", q.field(6).value());
            p.set("T", q.field(12).value());
            grupas.push_back(std::move(p));
        }
    }
    {
        // Must come before the inserts: they go in under the target's key, and when the target is
        // in the list this delete would take the merged lines as well.
        db::Query d(c, QStringLiteral("DELETE FROM O_PASPRC WHERE ISPASPAV IN (%1)").arg(saraksts));
        d.exec();
    }
    for (const db::Params& p : grupas) {
        db::Query i(
            c, QStringLiteral("INSERT INTO O_PASPRC (ISPASPAV, ISPRECE, CENA, DAUDZUMS, ATKR_DAUDZ, "
                              "APSTIPRIN_DAUDZ, ATLAIDE, NODOKLIS, ISSERTIF, PVN_REVERSS, PIEZIMES, VALUTA, "
                              "TERMINS) VALUES (:H, :P, :C, :D, :A, :AP, :AT, :N, :S, :R, :PZ, :V, :T)"));
        i.setParams(p);
        i.exec();
    }
    // Runs after the inserts so that the procedure finds the merged lines in place.
    db::execProcedure(c, QStringLiteral("UPD_O_PASPAV_SUM"), {{"ISPASPAV", merkis}});
    {
        db::Query d(
            c, QStringLiteral("DELETE FROM O_PASPAV WHERE ISN IN (%1) AND ISN <> :ISN_NEW").arg(saraksts));
        // Keeps the target's head, since its key may be in the list too.
        d.setParam(u"ISN_NEW", merkis);
        d.exec();
    }
    save.commit();
    return {};
}

// Copies the head with one INSERT ... SELECT, then the lines one by one under the new key. The
// result is that key, or 0 when the source does not exist.
int KopetPasutijumu(TMainFormDati& sesija, db::Connection& c, int avots) {
    PrasitTiesibas(sesija.LietotajaDati(), RakstitajaVeids::Pasutijumi, Darbiba::Jauns);
    // One list serves both the INSERT columns and the SELECT, so the two cannot drift apart. The
    // number is left out because the copy gets its own. The paid sum and the D365 columns are not
    // listed either, so this insert does not carry them over.
    static const char* const kolonnas =
        "ISNODALA, ISNODALAUZ, ISKLIENT, ISAGENTS, ISMASINA, ISKLSTRV, ISAPMAKSVEIDS, ISKLIENT_OTRS, DATUMS, "
        "PZ_SERIJA, DAT_PIEGADE, DAT_PIEGADE0, PIECENOJ, KOMENTARS, APM_LIDZ, PIEGADPIRCEJS, NELEGALIZ, "
        "APMNOTEIKUMI, APMNOTTERMINI, TRANSP_VEIDS, MARSRUTS_NO, MARSRUTS_UZ, PVN_REVERSS, REKVIZITIFROM, "
        "DARIJUMAVEIDS, PZ_BLOK, SORTIM_PIEGAD, DRN_STIKLS, DRN_STIKLS_PRECE, DRN_PLASTMASA, "
        "DRN_PLASTMASA_PRECE, "
        "DRN_METALS, DRN_METALS_PRECE, DRN_PAPIRS, DRN_PAPIRS_PRECE, DRN_KOKS, DRN_KOKS_PRECE, TRANSP_IZM, "
        "CAV_NR";
    const QString nr = db::scalar<QString>(
        c, QStringLiteral("SELECT NR_PAVADZ FROM O_PASPAV WHERE ISN = :ISN"), {{"ISN", avots}});
    // COUNT gives a row even for an unknown key, so 0 plainly means there is no such order, and
    // the function leaves before the scope opens.
    if (!db::scalar<int>(c, QStringLiteral("SELECT COUNT(*) FROM O_PASPAV WHERE ISN = :ISN"),
                         {{"ISN", avots}}))
        return 0;
    db::SaveScope save(c);
    // the new key from the insert itself: another workstation may move the generator meanwhile
    const int jauns = int(db::insertReturning(
        c,
        QStringLiteral("INSERT INTO O_PASPAV (NR_PAVADZ, %1) SELECT :NR, %1 FROM O_PASPAV WHERE ISN = :ISN "
                       "RETURNING ISN")
            .arg(QLatin1String(kolonnas)),
        {{"NR", KopijasNumurs(nr)}, {"ISN", avots}}));
    const QDate datums = db::scalar<QDate>(c, QStringLiteral("SELECT DATUMS FROM O_PASPAV WHERE ISN = :ISN"),
                                           {{"ISN", jauns}});
    const QString jaunaisNr = KopijasNumurs(nr);
    InsertOperacijaIB(sesija, QStringLiteral("J"), jaunaisNr, QStringLiteral("O_PASPAV"), datums, jauns,
                      QStringLiteral("KOPĒT"));
    // Sorting by ISN inserts the copies in the order of the source lines' keys.
    db::Query l(
        c, QStringLiteral("SELECT ISPRECE, CENA, DAUDZUMS, APSTIPRIN_DAUDZ, ATKR_DAUDZ, ATLAIDE, NODOKLIS, "
                          "ISSERTIF, PIEZIMES FROM O_PASPRC WHERE ISPASPAV = :H ORDER BY ISN"));
    l.setParam(u"H", avots);
    for (l.open(); !l.eof(); l.next()) {
        // A certificate of 0 is written as 1, the same value the merge uses for a line without
        // one.
        const int sert = l.field(7).asInt();
        db::insertReturning(
            c,
            QStringLiteral("INSERT INTO O_PASPRC (ISPASPAV, ISPRECE, CENA, DAUDZUMS, APSTIPRIN_DAUDZ, "
                           "ATKR_DAUDZ, ATLAIDE, NODOKLIS, ISSERTIF, PIEZIMES) VALUES (:H, :P, :C, "
                           ":D, :AP, :A, :AT, :N, :S, :PZ) RETURNING ISN"),
            {{"H", jauns},
             {"P", l.field(0).asInt()},
             {"C", l.field(1).value()},
             {"D", l.field(2).value()},
             {"AP", l.field(3).value()},
             {"A", l.field(4).value()},
             {"AT", l.field(5).value()},
             {"N", l.field(6).value()},
             {"S", sert == 0 ? 1 : sert},
             {"PZ", l.field(8).value()}});
        InsertOperacijaIB(sesija, QStringLiteral("J"), jaunaisNr, QStringLiteral("O_PASPRC"), datums, 0,
                          QStringLiteral("KOPĒT"), {}, l.field(0).asInt());
    }
    save.commit();
    return jauns;
}

// Checks the rights, the input and both heads before writing, then re-points the lines with a
// single UPDATE; the line rows keep their own keys.
QString ParvietotRindas(TMainFormDati& sesija, db::Connection& c, const std::vector<qint64>& rindas,
                        int merkis) {
    if (!VarRakstit(sesija.LietotajaDati(), RakstitajaVeids::Pasutijumi, Darbiba::Labot))
        return AtteikumaZina(RakstitajaVeids::Pasutijumi, Darbiba::Labot);
    if (rindas.empty())
        return apvZina("IezimetasParvietot2", "Nav atlasītas zovade, kuras pārvietot uz šo pasūtījumu !!!");
    const ApvGalva m = apvGalva(c, merkis);
    if (!m.ir)
        return apvZina("IezimetasParvietot3",
                       "Nav izveidota pasūtījuma galva uz kuru pārvietot iezīmētos !!!");
    const QString saraksts = db::keyListSql(rindas);
    // Has to be read before the update, because afterwards the lines name the target as their
    // order.
    const int avots = db::scalar<int>(
        c,
        QStringLiteral("SELECT FIRST 1 ISPASPAV FROM O_PASPRC WHERE ISN IN (%1) ORDER BY ISN").arg(saraksts));
    // The target is tested first, so its number is the one reported when both orders are closed to
    // change. Payment is not a reason to refuse here.
    for (const std::pair<int, ApvGalva>& g :
         {std::make_pair(merkis, m), std::make_pair(avots, apvGalva(c, avots))}) {
        if (!g.second.ir) continue;
        if (g.second.bloketa || g.second.nodota || !apvDienaAtlauta(c, g.second.datums))
            return QStringLiteral("Pasūtījums Nr.%1 ir bloķēts, zovade pārvietot nedrīkst !!!")
                .arg(g.second.nr);
    }
    db::SaveScope save(c);
    {
        db::Query u(c, QStringLiteral("UPDATE O_PASPRC SET ISPASPAV = :H WHERE ISN IN (%1)").arg(saraksts));
        u.setParam(u"H", merkis);
        u.exec();
    }
    QStringList atslegas;
    for (qint64 k : rindas)
        atslegas << QString::number(k);
    // The text is cut to 100 characters. Ten seven-digit keys already make 22 + 79 = 101, so the
    // target at the end is lost from the text; `merkis` is therefore useful as the separate record
    // key.
    InsertOperacijaIB(sesija, QStringLiteral("L"), m.nr, QStringLiteral("O_PASPRC"), m.datums, merkis,
                      (QStringLiteral("Iezīmēto pārvietošana ") + atslegas.join(QLatin1Char(',')) +
                       QStringLiteral(" uz ") + QString::number(merkis))
                          .left(100));
    db::execProcedure(c, QStringLiteral("UPD_O_PASPAV_SUM"), {{"ISPASPAV", avots}});
    save.commit();
    return {};
}

// The number goes up once per order handed to MakeParvPZ; missing and skipped orders use none.
// Starting at 120 with five marked orders, one missing and one already in `nodalaNo`, the calls
// get 120, 121 and 122, and 123 is stored and returned.
int ParvietotPasutijumus(db::Connection& c, const Lietotajs& l, const FirmasIestatijumi& f,
                         const std::vector<qint64>& iezimetie, int nodalaNo, bool masinaNoNodalas, int numurs,
                         int masina, const PZZinojums& zinot, ui::IProgress& gaita) {
    // each order becomes a transfer and is changed into one
    PrasitTiesibas(l, RakstitajaVeids::Parvietosana, Darbiba::Jauns);
    // Both rights are asked for before the loop, so missing rights cannot stop the run halfway
    // through the orders.
    PrasitTiesibas(l, RakstitajaVeids::Pasutijumi, Darbiba::Labot);
    // Captures by reference, so it writes the number reached at the time of the call.
    // ParvietotClick reads the same registry value to offer the next number.
    const auto glabatNumuru = [&] {
        if (numurs <= 0) return;
        reg::RegKey r;
        r.openKey(reg::root() + QStringLiteral("\\ParvOrder"), true);
        r.writeInteger(QStringLiteral("TekPZNr"), numurs);
    };
    gaita.setRange(int(iezimetie.size()));
    int parvietoti = 0;
    for (qint64 k : iezimetie) {
        // A stop is noticed between orders, never inside one. If it is asked for during the last
        // order, the loop ends normally and nothing is thrown.
        if (gaita.cancelled()) {
            // the waybills written so far took their numbers: the counter must not hand them out again
            glabatNumuru();
            if (zinot)
                zinot(TranslateLine(QStringLiteral("Pasutijumi"), QStringLiteral("ParvietotPartraukts"),
                                    QStringLiteral("Pārtraukts: pārvietoto pasūtījumu skaits: %1"))
                          .arg(parvietoti));
            throw core::Cancelled();
        }
        // Stepped before the skips below, so that the progress also reaches its end when orders
        // are passed over.
        gaita.step();
        db::Query q(c, QStringLiteral("SELECT ISNODALA, NR_PAVADZ FROM O_PASPAV WHERE ISN = :ISN"));
        q.setParam(u"ISN", k);
        q.open();
        if (q.eof()) continue;
        if (q.field(0).asInt() == nodalaNo) {
            if (zinot)
                zinot(QStringLiteral("Pasūtījumam Nr.") + q.field(1).asString().trimmed() +
                      QStringLiteral(" sakritīs nodaļas, pārvietošana netiks veikta !!!"));
            continue;
        }
        // The row is no longer needed, and MakeParvPZ goes on to work with the same connection.
        q.close();
        // Built anew for each order, so nothing set for one carries over to the next.
        ParvPZParametri p;
        p.rezims = 5;
        p.nodalaNo = nodalaNo;
        p.masinaNoNodalas = masinaNoNodalas;
        p.numurs = numurs;
        p.masina = masina;
        MakeParvPZ(c, l, f, int(k), p, zinot);
        ++numurs;
        ++parvietoti;
    }
    glabatNumuru();
    return numurs;
}
