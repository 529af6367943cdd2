#include "common/aprekini/VidSvPasizm.h"
#include "common/data/Lietotajs.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/ui/Busy.h"
#include "service/pasizmaksa/IepCenSadDati.h"
#include "tests/service/pasizmaksa/GajiensDati.h"

#include <array>
#include <map>

namespace {

class VidejaisGajiens : public GajiensDati {
protected:
    // Every transfer, sales and stock-taking line's cost by kind and key.
    std::map<qint64, double> visas() {
        std::map<qint64, double> m = izmaksas();
        db::Query q(z.conn(), QStringLiteral("SELECT ISN, COALESCE(IEP_CENA, 0) FROM O_PRATL_PRC"));
        for (q.open(); !q.eof(); q.next())
            m[1000000000 + q.field(0).asInt64()] = q.field(1).asDouble();
        return m;
    }

    struct Rinda {
        qint64 isn;
        QDateTime datums;
        int nodala, prece, flag;
    };
    // The period's lines of a statement over :NO and :BEIG (key, date, department, goods, kind).
    std::vector<Rinda> rindas(const QString& sql, const IepCenSadParametri& p, qint64 tikaiNodala) {
        db::Query q(z.conn(), sql);
        q.setParam(u"NO", QDateTime(p.no, QTime(0, 0)));
        q.setParam(u"BEIG", QDateTime(p.lidz.addDays(1), QTime(0, 0)));
        std::vector<Rinda> r;
        for (q.open(); !q.eof(); q.next())
            if (!tikaiNodala || q.field(2).asInt64() == tikaiNodala)
                r.push_back({q.field(0).asInt64(), q.field(1).asDateTime(), q.field(2).asInt(),
                             q.field(3).asInt(), q.field(4).asInt()});
        return r;
    }
    void ierakstit(const char* tabula, const char* kolonna, qint64 isn, double cena) {
        db::Query u(z.conn(), QStringLiteral("UPDATE %1 SET %2 = :C WHERE ISN = :ISN")
                                  .arg(QLatin1String(tabula), QLatin1String(kolonna)));
        u.setParam(u"C", cena);
        u.setParam(u"ISN", isn);
        u.exec();
    }

    // The costs line by line as the average run worked them out before its walk: each line's average
    // looked up on the database, each cost written before the next line is priced; over both kinds a
    // span of one goods item and department takes its first line's average up to the next change.
    void pecRindam(const IepCenSadParametri& p, qint64 tikaiNodala) {
        TVidSvPasizm vid(z.conn());
        const QString bezCenas = QStringLiteral(" AND (L.%1 = 0 OR L.%1 IS NULL)");
        const QString parv =
            QStringLiteral("SELECT L.ISN, H.DATUMS, H.ISNODALANO, L.ISPRECE, 1 FROM O_PARPRC L "
                           "JOIN O_PARPAV H ON H.ISN = L.ISPARVPAV WHERE H.DATUMS >= :NO AND "
                           "H.DATUMS < :BEIG") +
            bezCenas.arg(QStringLiteral("CENA"));
        const QString izr = QStringLiteral("SELECT L.ISN, H.DATUMS, H.ISNODALA, L.ISPRECE, 2 FROM O_PRCOUT L "
                                           "JOIN O_PAVOUT H ON H.ISN = L.ISPAVOUT WHERE H.DATUMS >= :NO AND "
                                           "H.DATUMS < :BEIG") +
                            bezCenas.arg(QStringLiteral("IEP_CENA"));
        // a count priced again reads as without a cost, and keeps the one it had when none is found
        std::map<qint64, double> bija;
        if (p.atlikumi == 2) {
            db::Query b(z.conn(),
                        QStringLiteral("SELECT L.ISN, L.IEP_CENA FROM O_PRATL_PRC L JOIN O_PRATL_PAV H ON "
                                       "H.ISN = L.ISPRATLPAV WHERE H.DATUMS >= :NO AND H.DATUMS < :BEIG"));
            b.setParam(u"NO", QDateTime(p.no, QTime(0, 0)));
            b.setParam(u"BEIG", QDateTime(p.lidz.addDays(1), QTime(0, 0)));
            for (b.open(); !b.eof(); b.next())
                bija[b.field(0).asInt64()] = b.field(1).asDouble();
            b.close();
            db::Query q(z.conn(),
                        QStringLiteral("UPDATE O_PRATL_PRC SET IEP_CENA = 0 WHERE ISPRATLPAV IN (SELECT "
                                       "ISN FROM O_PRATL_PAV WHERE DATUMS >= :NO AND DATUMS < :BEIG)"));
            q.setParam(u"NO", QDateTime(p.no, QTime(0, 0)));
            q.setParam(u"BEIG", QDateTime(p.lidz.addDays(1), QTime(0, 0)));
            q.exec();
        }
        if (p.atlikumi != 0)
            for (const Rinda& r :
                 rindas(QStringLiteral(
                            "SELECT L.ISN, H.DATUMS, H.ISNODALA, L.ISPRECE, 3 FROM O_PRATL_PRC L JOIN "
                            "O_PRATL_PAV H ON H.ISN = L.ISPRATLPAV WHERE H.DATUMS >= :NO AND "
                            "H.DATUMS < :BEIG") +
                            bezCenas.arg(QStringLiteral("IEP_CENA")) + QStringLiteral(" ORDER BY L.ISN"),
                        p, tikaiNodala)) {
                const double c = vid.VidejaSvertaPasizmaksa(r.prece, r.nodala, false, false, r.datums);
                ierakstit("O_PRATL_PRC", "IEP_CENA", r.isn,
                          c != 0 ? c : (bija.count(r.isn) ? bija.at(r.isn) : 0.0));
            }
        const auto rakstit = [&](const Rinda& r, double cena) {
            if (r.flag == 1)
                ierakstit("O_PARPRC", "CENA", r.isn, cena);
            else
                ierakstit("O_PRCOUT", "IEP_CENA", r.isn, cena);
        };
        if (p.parvietosana != 0 && p.izrakstisana != 0) {
            const std::vector<Rinda> r =
                rindas(parv + QStringLiteral(" UNION ALL ") + izr + QStringLiteral(" ORDER BY 2, 5, 4, 3, 1"),
                       p, tikaiNodala);
            for (std::size_t i = 0; i < r.size();) {
                const Rinda& s = r[i];
                const QDate lidz = NakamaVidejasIzmaina(z.conn(), s.prece, s.nodala, s.datums.date());
                const double cena =
                    vid.VidejaSvertaPasizmaksa(s.prece, s.nodala, false, s.flag == 1, s.datums);
                for (; i < r.size() && r[i].prece == s.prece && r[i].nodala == s.nodala &&
                       r[i].datums.date() < lidz;
                     ++i)
                    rakstit(r[i], cena);
            }
            return;
        }
        if (p.parvietosana != 0)
            for (const Rinda& r : rindas(parv + QStringLiteral(" ORDER BY H.DATUMS, L.ISN"), p, tikaiNodala))
                rakstit(r, vid.VidejaSvertaPasizmaksa(r.prece, r.nodala, true, true, r.datums));
        if (p.izrakstisana != 0)
            for (const Rinda& r : rindas(izr + QStringLiteral(" ORDER BY H.DATUMS, L.ISN"), p, tikaiNodala))
                rakstit(r, vid.VidejaSvertaPasizmaksa(r.prece, r.nodala, false, false, r.datums));
    }
};

// The average run's walk over the period gives every line the cost the line-by-line lookups gave, to
// the cent: both kinds in spans with the counts, for the whole firm and for one department, and each
// kind in a run of its own.
TEST_F(VidejaisGajiens, WalkGivesTheLineByLineCosts) {
    struct Gadijums {
        const char* nosaukums;
        std::vector<std::array<int, 3>> soli; // the runs in turn: counts, transfers, sales
        bool vienaNodala;
        int mainitas;
        bool retas = false; // a goods item far off in keys first, so the goods are read by their keys
    };
    const Gadijums gadijumi[] = {
        {"both kinds and the counts, every department", {{2, 1, 1}}, false, 250},
        {"both kinds, one department", {{0, 1, 1}}, true, 80},
        {"the transfers, then the sales", {{0, 1, 0}, {0, 0, 1}}, false, 250},
        {"goods keys far apart", {{2, 1, 1}}, false, 250, true},
    };
    {
        // a sale at the very moment the goods leave by transfer, on a day they also come in: the next
        // day's last cost is one of two costs apart
        db::SaveScope s(z.conn());
        rinda(pavadzime(QStringLiteral("03.03.2024 10:00"), nodalas[0], klients), preces[0], 1, 5.0);
        // costs before the month, read as the openings: a sale's cost weeks before, with the stock of
        // that day; a priced transfer out, the receipt after it, and the kiosk stocked by it alone; a
        // buyer's return on a return waybill
        sanemt(QStringLiteral("05.01.2024 09:00"), nodalas[1], preces[1], 20, 1.30);
        const qint64 pz = pavadzime(QStringLiteral("10.01.2024 12:00"), nodalas[1], klients);
        rinda(pz, preces[1], 4, 5.0);
        exec(sql("UPDATE O_PRCOUT SET IEP_CENA = 1.4 WHERE ISPAVOUT = %1", {pz}));
        sanemt(QStringLiteral("06.01.2024 09:00"), nodalas[1], preces[2], 8, 2.10);
        const qint64 t = parvietot(QStringLiteral("15.01.2024 10:00"), nodalas[1], nodalas[2]);
        parvietotRinda(t, preces[2], 3);
        exec(sql("UPDATE O_PARPRC SET CENA = 1.6 WHERE ISPARVPAV = %1", {t}));
        atgriezt(QStringLiteral("12.02.2024 15:00"), nodalas[0], preces[3], 2, 1.25);
        s.commit();
    }
    for (const Gadijums& g : gadijumi) {
        SCOPED_TRACE(g.nosaukums);
        if (g.retas) {
            db::SaveScope s(z.conn());
            const qint64 tala =
                ins(sql("INSERT INTO N_KLPREC (ISN, GNOS, ARTIKULS, PARDCENA1, NODOKLIS) VALUES "
                        "(%1, 'Tālā', 'T1', 9.68, 21) RETURNING ISN",
                        {preces.back() + 40}));
            sanemt(QStringLiteral("08.01.2024 09:00"), nodalas[0], tala, 10, 2.40);
            const qint64 pz = pavadzime(QStringLiteral("18.01.2024 12:00"), nodalas[0], klients);
            rinda(pz, tala, 2, 6.0);
            exec(sql("UPDATE O_PRCOUT SET IEP_CENA = 2.5 WHERE ISPAVOUT = %1", {pz}));
            rinda(pavadzime(QStringLiteral("12.03.2024 12:00"), nodalas[0], klients), tala, 1, 6.0);
            s.commit();
        }
        std::vector<IepCenSadParametri> soli;
        for (const auto& s : g.soli) {
            IepCenSadParametri p;
            p.no = QDate(2024, 3, 1);
            p.lidz = QDate(2024, 3, 31);
            p.atlikumi = s[0];
            p.parvietosana = s[1];
            p.izrakstisana = s[2];
            p.lietotajs = QStringLiteral("ANNA");
            if (g.vienaNodala) {
                p.atlase.NodalaWhere =
                    db::Condition().add(QStringLiteral("ISNODALA"), db::Op::Equal, {nodalas[0]});
                p.atlase.NodalaNoWhere =
                    db::Condition().add(QStringLiteral("ISNODALANO"), db::Op::Equal, {nodalas[0]});
                p.atlase.NodaluIsn = {nodalas[0]};
            }
            soli.push_back(p);
        }
        const std::map<qint64, double> bez = visas();
        std::map<qint64, double> agrak;
        {
            db::SaveScope s(z.conn()); // undone: the walk starts from the same lines
            for (const IepCenSadParametri& p : soli)
                pecRindam(p, g.vienaNodala ? nodalas[0] : 0);
            agrak = visas();
        }
        db::SaveScope s(z.conn());
        for (const IepCenSadParametri& p : soli)
            PieskirtVidejo(z.conn(), Lietotajs{.LietotajaVards = QStringLiteral("ADMIN")}, p,
                           ui::noProgress());
        const std::map<qint64, double> tagad = visas();
        ASSERT_EQ(tagad.size(), agrak.size());
        int mainitas = 0, atskiras = 0;
        for (const auto& [isn, cena] : agrak) {
            atskiras += std::llround(tagad.at(isn) * 100) != std::llround(cena * 100) ||
                        std::abs(tagad.at(isn) - cena) > 1e-9;
            mainitas += bez.at(isn) != cena;
        }
        EXPECT_EQ(atskiras, 0) << "of " << agrak.size() << " lines";
        for (const auto& [isn, cena] : agrak)
            if (std::abs(tagad.at(isn) - cena) > 1e-9) {
                ADD_FAILURE() << "the first line apart: " << isn << " " << tagad.at(isn) << " against "
                              << cena;
                break;
            }
        EXPECT_GT(mainitas, g.mainitas);
    }
}

} // namespace
