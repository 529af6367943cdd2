// The supplier feed list saved into goods, groups and the three balances waybills (100,000 records
// unless told: groups found or added, goods written by update-or-insert, one waybill line each, the
// lines of vanished articles deleted, the stock of the departments rebuilt), beside bare SQL running
// the same statements with the same lookups; each round moves the list on by 2,000 articles, so both
// sides add, overwrite and delete.
// bench_feeds_save [database [records]]: the database is built anew.
#include "../BenchDataModule.h"
#include "common/data/MainFormDati.h"
#include "common/rakstitaji/SummasVelak.h"
#include "common/stock/TekAtlikumi.h"
#include "exchange/feeds/LatakkoSaglabasana.h"
#include "platform/db/Condition.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/ui/Busy.h"
#include <QApplication>
#include <QHash>
#include <cstdio>

namespace {

// Builds the rows both sides need: six suppliers, each with its own department (ISN 201 to 206)
// and one waybill, ATL0 to ATL5. The seasons follow as top groups whose GNOS2 is 'S' or 'W', the
// codes the list carries in Sezona, and the single 'T' row is the one tiesi looks up for
// ISPAPILDGRUP2.
void piepildit(db::Connection& c) {
    izpildit(c, QStringLiteral(
                    "EXECUTE BLOCK AS DECLARE I INTEGER = 0; DECLARE K INTEGER; BEGIN WHILE (I < 6) DO "
                    "BEGIN INSERT INTO N_KLIENT (GNOS) VALUES ('Piegādātājs ' || :I) RETURNING ISN INTO :K; "
                    "INSERT INTO N_DEPART (ISN, GNOS) VALUES (201 + :I, 'Noliktava ' || :I); "
                    "INSERT INTO O_PAVADZ (NR_PAVADZ, DAT_PAVADZ, DAT_SANEM, ISKLIENT, ISNODALA, NELEGALIZ) "
                    "VALUES ('ATL' || :I, '01.01.2024', '01.01.2024', :K, 201 + :I, 'F'); I = I + 1; END "
                    "INSERT INTO N_PRGRUP (GNOS, GNOS2, ISPARENT) VALUES ('Vasaras', 'S', 0); "
                    "INSERT INTO N_PRGRUP (GNOS, GNOS2, ISPARENT) VALUES ('Ziemas', 'W', 0); "
                    "INSERT INTO N_PAPILDGRUP2 (GNOS) VALUES ('T'); END"));
}

struct Pz {
    int isn, klients, nodala;
};

// Makes records nobide to nobide + skaits - 1, every value computed from the index alone, so an
// article that appears in two rounds has the same supplier and data in both. pz must point at no
// fewer than three entries. With 100,000 records, offset 2000 shares 98,000 articles with offset
// 0, drops the first 2,000 and adds 2,000 new ones.
std::vector<PiegadesIeraksts> saraksts(const Pz* pz, int skaits, int nobide) {
    std::vector<PiegadesIeraksts> v;
    v.reserve(size_t(skaits));
    const char* zimoli[] = {"Nokian", "Michelin", "Continental", "Bridgestone", "Kama"};
    for (int i = nobide; i < nobide + skaits; ++i) {
        PiegadesIeraksts r;
        const int b = i % 3;
        // For i = 7 this gives ARTIKULS5 "100007", ARTIKULS "T0-L7", the supplier of pz[1], size
        // "225/50R20", season S, brand Continental, net price 37, sale price 37 * 1.21 + 15 =
        // 59.77 and stock 8. ARTIKULS5 is unique within a list, so each record ends as one goods
        // row and one waybill line.
        r.ARTIKULS5 = QString::number(100000 + i);
        r.ARTIKULS = QStringLiteral("T%1-L%2").arg(i % 7).arg(i);
        r.GNOS = QStringLiteral("Riepa %1").arg(i);
        r.ISPRKLIENT = pz[b].klients;
        // The remainders by 20, 6 and 9 repeat together after 180 records, and the season follows
        // the parity of i, so a full list holds just 180 pairs of season and size. Group inserts
        // are therefore rare after the first records.
        r.PrecuGrupa =
            QStringLiteral("%1/%2R%3").arg(155 + (i % 20) * 10).arg(45 + (i % 6) * 5).arg(13 + (i % 9));
        r.Sezona = i % 2 ? QStringLiteral("S") : QStringLiteral("W");
        r.BrandName = QLatin1String(zimoli[i % 5]);
        r.NetPrice = 30 + (i % 100);
        r.PARDCENA1 = r.NetPrice * 1.21 + 15;
        r.Atlikums = 1 + i % 17;
        r.EDITKODS = QStringLiteral("BENCH");
        r.EDITDAT = QDateTime(QDate(2024, 1, 1), QTime(0, 0));
        r.IEVKODS = QStringLiteral("BENCH");
        r.IEVDAT = r.EDITDAT;
        v.push_back(std::move(r));
    }
    return v;
}

// The same statements as the save, written out by hand.
void tiesi(db::Connection& c, const Pz* pz, const std::vector<PiegadesIeraksts>& s, double pvn) {
    {
        // The scope covers everything from the flag reset to the totals, and the enclosing block
        // closes it before the stock is rebuilt.
        db::SaveScope save(c);
        // The waybills are registered before their lines change and Aprekinat is called once after
        // the deletes, so the totals are asked for over the final lines and inside the same save.
        rakstitaji::SummasVelak summas(c);
        for (int b = 0; b < 3; ++b)
            summas.Pievienot(QStringLiteral("O_PRECE"), pz[b].isn);
        // These caches live for one call and spare a lookup for each repeated season, size or
        // brand. A missing season is stored as 0, so its "not cached" mark is -1; in the other
        // two, 0 itself means not cached.
        QHash<QString, int> sezonas, izmeri, papild;
        // The statements used per record are created once, outside the loop, and rerun with new
        // parameters.
        db::Query sez(c, QStringLiteral("SELECT FIRST 1 ISN FROM N_PRGRUP WHERE GNOS2 = :S ORDER BY ISN"));
        db::Query izm(c,
                      QStringLiteral(
                          "SELECT FIRST 1 ISN FROM N_PRGRUP WHERE ISPARENT = :P AND GNOS = :G ORDER BY ISN"));
        db::Query izmJ(c,
                       QStringLiteral("INSERT INTO N_PRGRUP (GNOS, ISPARENT) VALUES (:G, :P) RETURNING ISN"));
        db::Query pg(c, QStringLiteral("SELECT FIRST 1 ISN FROM N_PAPILDGRUP3 WHERE GNOS = :G ORDER BY ISN"));
        db::Query pgJ(c, QStringLiteral("INSERT INTO N_PAPILDGRUP3 (GNOS) VALUES (:G) RETURNING ISN"));
        db::Query esosa(
            c, QStringLiteral("SELECT FIRST 1 ISN FROM N_KLPREC WHERE ARTIKULS5 = :A5 AND ISPRKLIENT = :K "
                              "ORDER BY ISN"));
        // MATCHING makes article plus supplier the key: a known pair is overwritten, creation date
        // and user included, and a new one is inserted. RETURNING gives the ISN in both cases,
        // which the waybill line needs.
        db::Query prece(
            c,
            QStringLiteral(
                "UPDATE OR INSERT INTO N_KLPREC (ARTIKULS, ARTIKULS3, ARTIKULS4, ARTIKULS5, GNOS, GNOS2, "
                "ISPRGRUPA, NODOKLIS, MERVIENIBA, ISPAPILDGRUP1, ISPAPILDGRUP2, ISPAPILDGRUP3, PARDCENA1, "
                "ISPRKLIENT, FIELD1, FIELD2, FIELD3, FIELD7, FIELD8, FIELD9, FIELD10, FIELD11, FIELD12, "
                "FIELD13, FIELD14, BRUTOSVARS, WEB_SALE, WEB_SALE_DATLIDZ, EDITDAT, EDITKODS, IEVDAT, "
                "IEVKODS) "
                "VALUES (:ARTIKULS, '', '', :ARTIKULS5, :GNOS, '', :ISPRGRUPA, :NODOKLIS, 'gab.', 0, :G2, "
                ":G3, "
                ":PARDCENA1, :ISPRKLIENT, '', '', '', '', '', '', '', '', '', '', '', 0, 'T', '31.12.3000', "
                ":EDITDAT, :EDITKODS, :IEVDAT, :IEVKODS) MATCHING (ARTIKULS5, ISPRKLIENT) RETURNING ISN"));
        // Writing a line also sets FLAG_PLZIME to 'T', which is what keeps it from the delete
        // after the loop.
        db::Query rinda(
            c, QStringLiteral("UPDATE OR INSERT INTO O_PRECE (ISPAVADZ, ISPRECE, CENA, DAUDZUMS, NODOKLIS, "
                              "ATLAIDE, PARD_CENA, ISSERTIF, FLAG_PLZIME, VAL_KURSS) VALUES (:P, :PRECE, "
                              ":CENA, :DAUDZ, :PVN, 0, :PARD, 1, 'T', 1) MATCHING (ISPAVADZ, ISPRECE)"));
        const int g2 =
            db::scalar<int>(c, QStringLiteral("SELECT FIRST 1 ISN FROM N_PAPILDGRUP2 WHERE GNOS = 'T'"));
        // Read once, so that the three waybills get the same date even if the run passes midnight.
        const QDate sodien = QDate::currentDate();
        for (int b = 0; b < 3; ++b) {
            db::Query(c,
                      QStringLiteral("UPDATE O_PAVADZ SET DAT_SANEM = :D, DAT_PAVADZ = :D WHERE ISN = :ISN"))
                .setParam(u"D", sodien)
                .setParam(u"ISN", pz[b].isn)
                .exec();
            // First half of the clean-up: every line of the waybill is marked 'F' before the list
            // is written, and the lines still 'F' afterwards belong to articles no longer in the
            // list. It has to run before the first rinda.exec().
            db::Query(c, QStringLiteral("UPDATE O_PRECE SET FLAG_PLZIME = 'F' WHERE ISPAVADZ = :ISN"))
                .setParam(u"ISN", pz[b].isn)
                .exec();
        }
        for (const PiegadesIeraksts& r : s) {
            int vecaks = sezonas.value(r.Sezona, -1);
            if (vecaks < 0) {
                sez.setParam(u"S", r.Sezona).open();
                vecaks = sez.eof() ? 0 : sez.field(0).asInt();
                sez.close();
                sezonas.insert(r.Sezona, vecaks);
            }
            // The parent is part of the key because the same size under another season is another
            // group: with parent 1 the key reads "1|225/50R20".
            const QString k = QString::number(vecaks) + u'|' + r.PrecuGrupa;
            int grupa = izmeri.value(k, 0);
            if (!grupa) {
                izm.setParam(u"P", vecaks).setParam(u"G", r.PrecuGrupa).open();
                grupa = izm.eof() ? 0 : izm.field(0).asInt();
                izm.close();
                // Found or added, the ISN goes into the cache, so each pair of parent and size is
                // looked up and inserted at most once per call.
                if (!grupa) {
                    izmJ.setParam(u"G", r.PrecuGrupa).setParam(u"P", vecaks).exec();
                    grupa = izmJ.field(0).asInt();
                }
                izmeri.insert(k, grupa);
            }
            int g3 = papild.value(r.BrandName, 0);
            if (!g3) {
                pg.setParam(u"G", r.BrandName).open();
                g3 = pg.eof() ? 0 : pg.field(0).asInt();
                pg.close();
                if (!g3) {
                    pgJ.setParam(u"G", r.BrandName).exec();
                    g3 = pgJ.field(0).asInt();
                }
                papild.insert(r.BrandName, g3);
            }
            // This lookup is here for its cost, as one of those the bare side repeats. Its row is
            // not read, since the update-or-insert below matches the same pair by itself.
            esosa.setParam(u"A5", r.ARTIKULS5).setParam(u"K", r.ISPRKLIENT).open();
            esosa.close();
            prece.setParams({{QStringLiteral("ARTIKULS"), r.ARTIKULS},
                             {QStringLiteral("ARTIKULS5"), r.ARTIKULS5},
                             {QStringLiteral("GNOS"), r.GNOS},
                             {QStringLiteral("ISPRGRUPA"), grupa},
                             {QStringLiteral("NODOKLIS"), pvn},
                             {QStringLiteral("G2"), g2},
                             {QStringLiteral("G3"), g3},
                             {QStringLiteral("PARDCENA1"), r.PARDCENA1},
                             {QStringLiteral("ISPRKLIENT"), r.ISPRKLIENT},
                             {QStringLiteral("EDITDAT"), r.EDITDAT},
                             {QStringLiteral("EDITKODS"), r.EDITKODS},
                             {QStringLiteral("IEVDAT"), r.IEVDAT},
                             {QStringLiteral("IEVKODS"), r.IEVKODS}});
            prece.exec();
            const int isn = prece.field(0).asInt();
            int b = 0;
            // The search has no end test. It relies on the list having been made by saraksts from
            // this same pz, where each supplier is one of the first three.
            while (pz[b].klients != r.ISPRKLIENT)
                ++b;
            rinda.setParams({{QStringLiteral("P"), pz[b].isn},
                             {QStringLiteral("PRECE"), isn},
                             {QStringLiteral("CENA"), r.NetPrice},
                             {QStringLiteral("DAUDZ"), r.Atlikums},
                             {QStringLiteral("PVN"), pvn},
                             {QStringLiteral("PARD"), r.PARDCENA1}});
            rinda.exec();
        }
        // Second half of the clean-up, valid only once the whole list is written. When the list
        // moves from offset 0 to 2000, the lines of records 0 to 1999 are still 'F' and go here;
        // their goods rows stay in N_KLPREC.
        for (int b = 0; b < 3; ++b)
            db::Query(c, QStringLiteral("DELETE FROM O_PRECE WHERE ISPAVADZ = :ISN AND FLAG_PLZIME = 'F'"))
                .setParam(u"ISN", pz[b].isn)
                .exec();
        summas.Aprekinat();
        save.commit();
    }
    // The stock is rebuilt in a transaction of its own, begun after the save has been committed so
    // that it can see the new lines, one department at a time.
    db::Transaction aprekins(c);
    for (int b = 0; b < 3; ++b) {
        db::Condition f;
        f.add(QStringLiteral("ISNODALA"), db::Op::Equal, {pz[b].nodala});
        PrarekinatTekAtlikumus(c, aprekins, f, QStringLiteral("BENCH"));
    }
}

} // namespace

int main(int argc, char** argv) {
    // Must come before QApplication is constructed, because Qt picks its platform plugin there;
    // offscreen lets the program run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    QApplication app(argc, argv);
    try {
        BenchDataModule dm(argc, argv, QStringLiteral("feeds_save.fdb"), piepildit, BenchDb::Fresh);
        dm.d.LietotajaVards = QStringLiteral("ADMIN");
        db::Connection& c = dm.c();
        const int skaits = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 100000;
        // the first three waybills are ours, the next three the bare side's: each side keeps its own
        Pz pz[6];
        // The order by ISN fixes which waybills fall to which side, and the bound of 6 keeps the
        // loop inside pz.
        db::Query q(c, QStringLiteral(
                           "SELECT ISN, ISKLIENT, ISNODALA FROM O_PAVADZ WHERE NR_PAVADZ STARTING WITH 'ATL' "
                           "ORDER BY ISN"));
        int n = 0;
        for (q.open(); !q.eof() && n < 6; q.next())
            pz[n++] = {q.field(0).asInt(), q.field(1).asInt(), q.field(2).asInt()};
        // Each side counts its own rounds, so both go through the same offsets 0, 2000, 4000 and
        // so on, whatever the order they are called in.
        int karta = 0, kartaTiesi = 0;
        const Lietotajs l{.LietotajaVards = QStringLiteral("ADMIN")};
        // The list is generated inside the timed call here and in bare alike, so that cost weighs
        // on both sides.
        const auto musu = [&] {
            SaglabasanasIevade iev;
            iev.pavadzimes = {pz[0].isn, pz[1].isn, pz[2].isn};
            iev.defPvn = 21;
            SaglabatSarakstu(
                c, l, iev, saraksts(pz, skaits, 2000 * karta++), [](const QString&, bool) {},
                ui::noProgress());
        };
        // pz + 3 makes the fourth to sixth waybills look like indexes 0 to 2, as saraksts and
        // tiesi both expect.
        const auto bare = [&] { tiesi(c, pz + 3, saraksts(pz + 3, skaits, 2000 * kartaTiesi++), 21); };
        const AbuLaiki b = laiki(2, musu, bare);
        const int rindas =
            db::scalar<int>(c, QStringLiteral("SELECT COUNT(*) FROM O_PRECE WHERE ISPAVADZ IN (%1, %2, %3)")
                                   .arg(pz[0].isn)
                                   .arg(pz[1].isn)
                                   .arg(pz[2].isn));
        const int rindasTiesi =
            db::scalar<int>(c, QStringLiteral("SELECT COUNT(*) FROM O_PRECE WHERE ISPAVADZ IN (%1, %2, %3)")
                                   .arg(pz[3].isn)
                                   .arg(pz[4].isn)
                                   .arg(pz[5].isn));
        std::printf(
            "feeds_save: %d records, lines %d / %d; the save %.0f ms (median %.0f), bare SQL %.0f ms (median "
            "%.0f), ratio of medians %.2f\n",
            skaits, rindas, rindasTiesi, b.minA, b.medA, b.minB, b.medB, b.medA / b.medB);
        // Each list holds skaits different articles spread over the side's three waybills, so each
        // side must end with exactly skaits lines. More would mean vanished articles were left
        // behind, fewer that lines were lost; either gives exit code 1.
        return rindas == skaits && rindasTiesi == skaits ? 0 : 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}
