/*
 * Merges the lines of several marked orders into one new order and then updates the marked orders
 * themselves. VeidotNoIezimetajiem checks the right and the inputs, reads header values from the
 * current order and gets the shop delivery date from PiegadeVeikalaPecGrafika before any writing
 * starts. The writing is one block handed to SaglabatAtkartojot: header, grouped lines, Saglabat,
 * then the updates with their log entries. The updates come last and quote the number of the new
 * order.
 */
#include "documents/pasutijumi/apstrade/PasutijumsNoIezimetajiemDati.h"
#include "common/data/RakstitajuTiesibas.h"

#include "common/data/Operacijas.h"
#include "common/data/Vaicajumi.h"
#include "common/helpers/Datumi.h"
#include "common/rakstitaji/RakstitajuPamats.h"
#include "common/rakstitaji/TO_paspavTable.h"
#include "platform/core/Error.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include <vector>

// Picks the earliest schedule date later than `sodien`. Rows are chosen by the weekday of
// `sodien`, Qt's 1 for Monday to 7 for Sunday, while each row's date is worked out from the day
// after it.
QDate PiegadeVeikalaPecGrafika(db::Connection& c, int klients, int nodala, const QDate& sodien) {
    db::Query q(c,
                QStringLiteral("SELECT ISN, PIEGADE, PIEG_TERMINS_FLAG FROM N_KLPASGRAF WHERE ISKLIENT = "
                               ":K AND NODALAS CONTAINING :N AND DIENA_DATUMS = :D ORDER BY DIENA_DATUMS"));
    q.setParam(u"K", klients);
    // The bars keep numbers whole: department 5 searches for "|5|", which does not occur in
    // "|15|".
    q.setParam(u"N", QStringLiteral("|%1|").arg(nodala));
    q.setParam(u"D", sodien.dayOfWeek());
    QDate r;
    for (q.open(); !q.eof(); q.next()) {
        if (!r.isValid()) {
            if (q.field(u"ISN").asInt() <= 0) break;
            // A far-off start value lets the first later date win the comparison below. Until a
            // row is seen r stays invalid, which the caller takes as no date to set.
            r = QDate(3000, 12, 31);
        }
        const QDate d = NedelasDienaUnNedela(q.field(u"PIEG_TERMINS_FLAG").asInt(),
                                             q.field(u"PIEGADE").asInt(), sodien.addDays(1));
        if (d < r && d > sodien) r = d;
    }
    return r;
}

ApvienosanasRezultats VeidotNoIezimetajiem(db::Connection& c, const Lietotajs& l,
                                           const ApvienosanasUzdevums& u,
                                           const std::function<void(const QString&)>& zinojums) {
    PrasitTiesibas(l, RakstitajaVeids::Pasutijumi, Darbiba::Jauns);
    // the register hands in whole keys; anything else is refused before a statement sees it
    const std::vector<qint64> atslegas = db::parseKeyList(u.IezimetieISN);
    if (atslegas.empty()) throw core::Error(QStringLiteral("Nav atlasīts neviens pasūtījums !!!"));
    // A key list cannot be bound as one parameter, so the text for IN (...) is written out from
    // the parsed numbers, not from the caller's string.
    const QString saraksts = db::keyListSql(atslegas);

    db::Query t(c, QStringLiteral("SELECT ISAGENTS, NR_PAVADZ, KOMENTARS, PIEGADPIRCEJS, ISAPMAKSVEIDS, "
                                  "ISKLIENT, DATUMS FROM O_PASPAV WHERE ISN = :ISN"));
    // The current order is not compared with the marked keys, so it need not be one of them.
    // Besides header values it gives the client for the supplier check and the date for the log
    // entries.
    t.setParam(u"ISN", u.TekosaisPasutijums);
    t.open();
    if (t.eof()) throw core::Error(QStringLiteral("Nav izvēlēts pasūtījums, kurā ievietot zovade !!!"));
    const int agents = t.field(0).asInt();
    const QString numurs = t.field(1).asString().trimmed();
    const QString komentars = t.field(2).asString();
    const int veids = t.field(3).asInt();
    const int apmaksa = t.field(4).asInt();
    const int tekosaisKlients = t.field(5).asInt();
    const QDate datums = t.field(6).asDate();
    t.close();
    const bool parbauditPiegadataju = GetNotUseString(c, QStringLiteral("N_KLIENT"), u.IsKlients,
                                                      QStringLiteral("SORTIM_PIEGAD")) == QLatin1String("T");
    const QDate veikala = PiegadeVeikalaPecGrafika(c, u.IsKlients, u.IsNodala, u.Sodien);

    ApvienosanasRezultats r;
    rakstitaji::SaglabatAtkartojot(c, [&] {
        // Cleared inside the block, so that a repeated run would not add to the Rindas of the run
        // before it.
        r = {};
        TO_paspavTable w(c, l);
        w.ISKLIENT = u.IsKlients;
        w.ISNODALA = u.IsNodala;
        w.ISAGENTS = agents;
        w.DATUMS = u.Sodien;
        // Fifteen characters at most, so 11 of the old number remain: "123456789012" becomes
        // "KOP-12345678901".
        w.NR_PAVADZ = (QStringLiteral("KOP-") + numurs).left(15);
        w.DAT_PIEGADE = u.Sodien.addDays(1);
        if (veikala.isValid()) w.PIEGADE_VEIKALA = veikala;
        w.KOMENTARS = komentars;
        w.PIEGADPIRCEJS = veids;
        w.ISAPMAKSVEIDS = apmaksa;
        w.OperacijuPiezimes = QStringLiteral("Pasūtījums no iezīmētajiem");
        w.O_PASPAVInsert();
        r.ISN = w.ISPASPAV;
        r.NR_PAVADZ = w.NR_PAVADZ;

        db::Query g(c, QStringLiteral("SELECT L.ISPRECE, L.ATLAIDE, L.NODOKLIS, COALESCE(L.ISSERTIF, 1), "
                                      "SUM(L.CENA * L.DAUDZUMS), SUM(L.DAUDZUMS), SUM(L.ATKR_DAUDZ), "
                                      "SUM(L.APSTIPRIN_DAUDZ) FROM O_PASPRC L WHERE L.ISPASPAV IN (%1) "
                                      "GROUP BY L.ISPRECE, L.ATLAIDE, L.NODOKLIS, COALESCE(L.ISSERTIF, 1)")
                           .arg(saraksts));
        struct Grupa {
            int prece, sertifikats;
            double atlaide, summa, daudzums, atkr, apstiprin;
        };
        // The groups are copied out and the query closed before lines are inserted into the same
        // table.
        std::vector<Grupa> grupas;
        for (g.open(); !g.eof(); g.next())
            grupas.push_back({g.field(0).asInt(), g.field(3).asInt(), g.field(1).asDouble(),
                              g.field(4).asDouble(), g.field(5).asDouble(), g.field(6).asDouble(),
                              g.field(7).asDouble()});
        g.close();
        for (const Grupa& x : grupas) {
            // Applies when the new order's client has SORTIM_PIEGAD set to T: the ISPRKLIENT of
            // the goods must then be the client of the current order, not of the new one. A
            // mismatch skips that group and the others go on; if all are skipped, the header stays
            // and Rindas is 0.
            if (parbauditPiegadataju &&
                int(GetNotUseFloat(c, QStringLiteral("N_KLPREC"), x.prece, QStringLiteral("ISPRKLIENT"))) !=
                    tekosaisKlients) {
                if (zinojums)
                    zinojums(QStringLiteral("Prece %1 %2 netiks iekļauta - nesakrīt piegādātāji !!!")
                                 .arg(GetNotUseString(c, QStringLiteral("N_KLPREC"), x.prece,
                                                      QStringLiteral("ARTIKULS")),
                                      GetNotUseString(c, QStringLiteral("N_KLPREC"), x.prece,
                                                      QStringLiteral("GNOS"))));
                continue;
            }
            w.ISPRECE = x.prece;
            w.ISSERTIF = x.sertifikats;
            w.DAUDZUMS = x.daudzums;
            w.ATKR_DAUDZ = x.atkr;
            w.APSTIPRIN_DAUDZ = x.apstiprin;
            // Weighted price: 2 pieces at 3.00 and 6 at 5.00 sum to 36, and 36 / 8 gives 4.50. A
            // total quantity of zero gives price 0 instead of a division by zero.
            w.CENA = x.daudzums != 0 ? x.summa / x.daudzums : 0;
            w.PIECENOJ = x.atlaide;
            w.OperacijuPiezimes = QStringLiteral("KOPĒT");
            w.O_PASPRCInsert();
            ++r.Rindas;
        }
        w.Saglabat();

        const QString piezime = QStringLiteral("ISPASPAV=") + u.IezimetieISN;
        // Changes one column on the marked orders and logs once per call, however many orders
        // matched. Column and condition become part of the SQL text, so they are fixed strings
        // here; the value itself is bound.
        const auto atjaunot = [&](const QString& kolonna, const db::Value& v, const QString& nosacijums,
                                  const QString& numursZurnala) {
            db::Query q(c, QStringLiteral("UPDATE O_PASPAV SET %1 = :V WHERE ISN IN (%2)%3")
                               .arg(kolonna, saraksts, nosacijums));
            q.setParam(u"V", v);
            q.exec();
            InsertOperacijaIB(c, l.LietotajaVards, QStringLiteral("L"), numursZurnala,
                              QStringLiteral("O_PASPAV"), datums, 0, piezime);
        };
        const QString apvienots = QStringLiteral("Apvienots uz ") + r.NR_PAVADZ;
        // An order that already has a comment keeps it; COALESCE makes a NULL comment count as
        // empty.
        atjaunot(QStringLiteral("KOMENTARS"), apvienots,
                 QStringLiteral(" AND COALESCE(CHAR_LENGTH(KOMENTARS), 0) = 0"),
                 QStringLiteral("KOMENTARS->") + apvienots);
        if (u.KopetNodaluUz)
            atjaunot(QStringLiteral("ISNODALAUZ"), u.IsNodala, {},
                     QStringLiteral("NODALAUZ->%1").arg(u.IsNodala));
        if (u.MainitVeidu > 0)
            atjaunot(QStringLiteral("PIEGADPIRCEJS"), u.MainitVeidu, {},
                     QStringLiteral("PIEGADPIRCEJS->%1").arg(u.MainitVeidu));
    });
    return r;
}
