/*
 * Recomputes stored sale prices, suppliers, paid sums and small euro differences from the waybills
 * and payments. Each computation asks for the user's right first, collects the rows it needs in a
 * vector and then writes them back one by one, reporting to the progress. The writes stand in a
 * db::SaveScope on the caller's transaction and are kept by its commit. Log entries follow that
 * commit, so work that was given up is not logged. Three computations use one scope throughout;
 * ApmaksuEURKorekcija takes one for its first part and another for each waybill.
 */
#include "service/aprekini/AprekinuServiss.h"

#include "common/data/Lietotajs.h"
#include "common/data/Operacijas.h"
#include "common/data/RakstitajuTiesibas.h"
#include "platform/core/Clock.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/Rounding.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/ui/Busy.h"

#include <QSet>
#include <cmath>
#include <vector>

namespace {

// Allocations that a waybill's paid sum is made of: not the placeholder rows, not those to orders
// (their waybill key holds an order's key).
const QString kApmaksuRindas = QStringLiteral(
    "O_APMPAV.NR_PAVADZ <> '*******' AND (O_APMPAV.PASUTIJUMS IS NULL OR O_APMPAV.PASUTIJUMS <> 'T')");

// Writes on the connection, not in the caller's transaction, so it has to follow the commit: an
// earlier entry could outlast work that is then undone.
void Zurnals(db::Connection& c, const QString& lietotajs, const QString& taustins) {
    InsertOperacija(c, lietotajs, taustins, QString(), QString(), core::today(), 0, QString());
}

QString Summa(double v) {
    return core::formatFloat(u"0.00", v);
}

} // namespace

int ParnestCenasNoPavadzimem(db::Connection& c, db::Transaction& tr, const db::Condition& preces,
                             ui::IProgress& p, const Lietotajs& l) {
    PrasitTiesibas(l, RakstitajaVeids::AprekinuServiss, Darbiba::Labot);
    const QString& lietotajs = l.LietotajaVards;
    db::SaveScope save(tr);
    // Sorting keeps the lines of a goods item together with the newest receiving date first; the
    // higher waybill key and then the higher line key decide ties. The condition speaks of
    // ISPRECE, which the column list maps to O_PRECE.ISPRECE, and its values are bound afterwards.
    db::Query q(c,
                QStringLiteral("SELECT O_PRECE.ISPRECE, O_PRECE.PARD_CENA FROM O_PRECE JOIN O_PAVADZ ON "
                               "O_PRECE.ISPAVADZ = O_PAVADZ.ISN WHERE 1 = 1") +
                    preces.andSql(
                        db::ColumnList().add(QStringLiteral("ISPRECE"), QStringLiteral("O_PRECE.ISPRECE"))) +
                    QStringLiteral(" ORDER BY O_PRECE.ISPRECE, O_PAVADZ.DAT_SANEM DESCENDING, O_PAVADZ.ISN "
                                   "DESCENDING, O_PRECE.ISN DESCENDING"),
                &tr);
    preces.bind(q);
    std::vector<std::pair<qint64, double>> pedejas; // the newest line of each goods item
    // Only the first line of each run is taken: (7, 2.50), (7, 2.10), (9, 4.00) leave 2.50 for
    // item 7 and 4.00 for item 9. This comparison with the last entry depends on the sort order
    // above.
    for (q.open(); !q.eof(); q.next())
        if (pedejas.empty() || pedejas.back().first != q.field(0).asInt64())
            pedejas.emplace_back(q.field(0).asInt64(), q.field(1).asDouble());
    q.close();
    db::Query u(c, QStringLiteral("UPDATE N_KLPREC SET PARDCENA1 = :PARDCENA1 WHERE ISN = :ISN"), &tr);
    const int visas = int(pedejas.size());
    for (int i = 0; i < visas; ++i) {
        // A stop asked for comes in through this call; the scope is then left without its commit
        // and no price is kept.
        p.rows(i, visas);
        u.setParam(u"PARDCENA1", core::roundMoney(pedejas[size_t(i)].second));
        u.setParam(u"ISN", pedejas[size_t(i)].first);
        u.exec();
    }
    p.rows(visas, visas);
    save.commit();
    Zurnals(c, lietotajs, QStringLiteral("PZ->KL CEN"));
    return visas;
}

// Reads like the price transfer, but takes the waybill's client. The join to N_KLPREC serves the
// filter on the present supplier and also drops lines whose goods item is not in that table.
int ParnestKlientusNoPavadzimem(db::Connection& c, db::Transaction& tr, bool visam, ui::IProgress& p,
                                const Lietotajs& l) {
    PrasitTiesibas(l, RakstitajaVeids::AprekinuServiss, Darbiba::Labot);
    const QString& lietotajs = l.LietotajaVards;
    db::SaveScope save(tr);
    // the newest receiving waybill of each goods item comes first in its run of rows
    db::Query q(
        c,
        QStringLiteral("SELECT O_PRECE.ISPRECE, O_PAVADZ.ISKLIENT FROM O_PRECE JOIN O_PAVADZ ON "
                       "O_PAVADZ.ISN = O_PRECE.ISPAVADZ JOIN N_KLPREC ON N_KLPREC.ISN = O_PRECE.ISPRECE") +
            (visam ? QString()
                   : QStringLiteral(" WHERE (N_KLPREC.ISPRKLIENT = 1 OR N_KLPREC.ISPRKLIENT IS NULL)")) +
            QStringLiteral(" ORDER BY O_PRECE.ISPRECE, O_PAVADZ.DAT_SANEM DESCENDING, O_PAVADZ.ISN "
                           "DESCENDING, O_PRECE.ISN DESCENDING"),
        &tr);
    std::vector<std::pair<qint64, qint64>> pedejie;
    // Stands for no item seen yet, which counts on no goods key being -1.
    qint64 iepriekseja = -1;
    for (q.open(); !q.eof(); q.next()) {
        const qint64 prece = q.field(0).asInt64();
        if (prece == iepriekseja) continue;
        // Remembered before the client is tested, so an older waybill cannot stand in: with client
        // 0 on the newest and 15 on the one before, the item is left out and keeps its supplier.
        iepriekseja = prece;
        if (q.field(1).asInt64() > 0) pedejie.emplace_back(prece, q.field(1).asInt64());
    }
    q.close();
    db::Query u(c, QStringLiteral("UPDATE N_KLPREC SET ISPRKLIENT = :ISPRKLIENT WHERE ISN = :ISN"), &tr);
    const int visi = int(pedejie.size());
    for (int i = 0; i < visi; ++i) {
        p.rows(i, visi);
        u.setParam(u"ISPRKLIENT", pedejie[size_t(i)].second);
        u.setParam(u"ISN", pedejie[size_t(i)].first);
        u.exec();
    }
    p.rows(visi, visi);
    save.commit();
    Zurnals(c, lietotajs, QStringLiteral("PZ->KL KLI"));
    return visi;
}

// Three steps build on one another: link the loose allocations, set the paid sums to 0, then add
// up what is linked. They share one transaction, so the sums already include the new links;
// summing first would miss those payments.
ApmaksuParlikums ParliktApmaksas(db::Connection& c, db::Transaction& tr, const db::Condition& klienti,
                                 ui::IProgress& p, const Lietotajs& l) {
    PrasitTiesibas(l, RakstitajaVeids::AprekinuServiss, Darbiba::Labot);
    const QString& lietotajs = l.LietotajaVards;
    ApmaksuParlikums r;
    db::SaveScope save(tr);
    const QString apmaksuKlienti =
        klienti.andSql(db::ColumnList().add(QStringLiteral("ISKLIENT"), QStringLiteral("O_APMAKS.ISKLIENT")));

    // re-linking: the allocations not linked, each to the waybill of its client, number and date
    struct Saite {
        qint64 isn, klients;
        // True when SANEM_IZR is 1; any other value counts as the sales side.
        bool sanemsana;
        QString numurs;
        QDateTime datums;
    };
    std::vector<Saite> saites;
    {
        // Only a key of exactly 0 counts as not linked. NULL fails this comparison, and also the
        // one in kApmaksuRindas, so an allocation without a waybill number is not read.
        db::Query q(
            c,
            QStringLiteral("SELECT O_APMPAV.ISN, O_APMAKS.ISKLIENT, O_APMAKS.SANEM_IZR, O_APMPAV.NR_PAVADZ, "
                           "O_APMPAV.DAT_PAVADZ FROM O_APMAKS JOIN O_APMPAV ON O_APMAKS.ISN = "
                           "O_APMPAV.ISAPMAKS WHERE ") +
                kApmaksuRindas + QStringLiteral(" AND O_APMPAV.ISPAVADZ = 0") + apmaksuKlienti +
                QStringLiteral(" ORDER BY O_APMPAV.ISN"),
            &tr);
        klienti.bind(q);
        for (q.open(); !q.eof(); q.next())
            saites.push_back({q.field(0).asInt64(), q.field(1).asInt64(), q.field(2).asInt() == 1,
                              q.field(3).asString(), q.field(4).asDateTime()});
    }
    // FIRST 1 with ORDER BY ISN settles duplicates: of two waybills with the same client, number
    // and date the lower key is taken. The date is matched with DAT_SANEM here and with DATUMS on
    // the sales side.
    db::Query sanemsana(
        c,
        QStringLiteral("SELECT FIRST 1 ISN FROM O_PAVADZ WHERE ISKLIENT = :ISKLIENT AND NR_PAVADZ = "
                       ":NR_PAVADZ AND DAT_SANEM = :DATUMS ORDER BY ISN"),
        &tr);
    db::Query pardosana(
        c,
        QStringLiteral("SELECT FIRST 1 ISN FROM O_PAVOUT WHERE ISKLIENT = :ISKLIENT AND NR_PAVADZ = "
                       ":NR_PAVADZ AND DATUMS = :DATUMS ORDER BY ISN"),
        &tr);
    db::Query piesaistit(c, QStringLiteral("UPDATE O_APMPAV SET ISPAVADZ = :ISPAVADZ WHERE ISN = :ISN"), &tr);
    const int visas = int(saites.size());
    for (int i = 0; i < visas; ++i) {
        p.rows(i, visas);
        const Saite& s = saites[size_t(i)];
        db::Query& q = s.sanemsana ? sanemsana : pardosana;
        q.setParam(u"ISKLIENT", s.klients);
        q.setParam(u"NR_PAVADZ", s.numurs);
        q.setParam(u"DATUMS", s.datums);
        q.open();
        const qint64 pavadzime = q.eof() ? 0 : q.field(0).asInt64();
        q.close();
        // Without a match the allocation stays at 0, so a later run tries it again.
        if (pavadzime <= 0) continue;
        piesaistit.setParam(u"ISPAVADZ", pavadzime);
        piesaistit.setParam(u"ISN", s.isn);
        piesaistit.exec();
        ++r.piesaistitas;
    }
    p.rows(visas, visas);

    // the chosen clients' paid sums from nothing, then from their allocations
    const QString klientuWhere =
        klienti.isEmpty()
            ? QString()
            : QStringLiteral(" WHERE ") + klienti.sql(db::ColumnList{QStringLiteral("ISKLIENT")});
    // Starting from 0 is what gives waybills without allocations their 0 and lets the later
    // updates add instead of set. An empty condition yields no WHERE, so both tables are then
    // reset whole.
    for (const char* tabula : {"O_PAVOUT", "O_PAVADZ"}) {
        db::Query z(
            c, QStringLiteral("UPDATE %1 SET APMAKS_SUM = 0").arg(QLatin1String(tabula)) + klientuWhere, &tr);
        klienti.bind(z);
        z.exec();
    }
    struct Grupa {
        qint64 pavadzime, klients;
        bool sanemsana;
        double summa;
    };
    std::vector<Grupa> grupas;
    {
        // A waybill comes back once for each client and side value it is paid under. Payments with
        // side 2 and with NULL form two groups for the same O_PAVOUT row, which the adding update
        // brings together: 30.00 and 20.00 make 50.00.
        db::Query q(c,
                    QStringLiteral("SELECT O_APMPAV.ISPAVADZ, O_APMAKS.ISKLIENT, O_APMAKS.SANEM_IZR, "
                                   "SUM(O_APMPAV.SUMMA) FROM O_APMAKS JOIN O_APMPAV ON O_APMAKS.ISN = "
                                   "O_APMPAV.ISAPMAKS WHERE ") +
                        kApmaksuRindas + QStringLiteral(" AND O_APMPAV.ISPAVADZ > 0") + apmaksuKlienti +
                        QStringLiteral(" GROUP BY O_APMPAV.ISPAVADZ, O_APMAKS.ISKLIENT, O_APMAKS.SANEM_IZR"),
                    &tr);
        klienti.bind(q);
        for (q.open(); !q.eof(); q.next())
            grupas.push_back(
                {q.field(0).asInt64(), q.field(1).asInt64(), q.field(2).asInt() == 1, q.field(3).asDouble()});
    }
    // one waybill may be paid by payments booked on either side's number: the sums of a waybill add up
    db::Query sanSumma(
        c,
        QStringLiteral("UPDATE O_PAVADZ SET APMAKS_SUM = COALESCE(APMAKS_SUM, 0) + :APMAKS_SUM "
                       "WHERE ISN = :ISN AND ISKLIENT = :ISKLIENT"),
        &tr);
    db::Query izrSumma(
        c,
        QStringLiteral("UPDATE O_PAVOUT SET APMAKS_SUM = COALESCE(APMAKS_SUM, 0) + :APMAKS_SUM "
                       "WHERE ISN = :ISN AND ISKLIENT = :ISKLIENT"),
        &tr);
    const int visasGrupas = int(grupas.size());
    for (int i = 0; i < visasGrupas; ++i) {
        p.rows(i, visasGrupas);
        const Grupa& g = grupas[size_t(i)];
        db::Query& u = g.sanemsana ? sanSumma : izrSumma;
        u.setParam(u"APMAKS_SUM", core::roundMoney(g.summa));
        u.setParam(u"ISN", g.pavadzime);
        u.setParam(u"ISKLIENT", g.klients);
        u.exec();
        // No row is hit when the linked waybill is gone or belongs to another client than the
        // payment; such a group is not counted.
        r.summas += u.rowsAffected() > 0 ? 1 : 0;
    }
    p.rows(visasGrupas, visasGrupas);
    save.commit();
    Zurnals(c, lietotajs, QStringLiteral("APM PARLIK"));
    return r;
}

// The payments go first because that part also rounds the waybills' paid sums, which the second
// part compares with the totals. With a scope for each waybill, a stop loses at most the one in
// hand.
EurKorekcija ApmaksuEURKorekcija(db::Connection& c, db::Transaction& tr, ui::IProgress& p,
                                 const Lietotajs& l) {
    PrasitTiesibas(l, RakstitajaVeids::AprekinuServiss, Darbiba::Labot);
    const QString& lietotajs = l.LietotajaVards;
    EurKorekcija r;
    {
        db::SaveScope save(tr);
        // The rounding statements pick only rows whose value the rounding changes. The first
        // statement sets the rate to 1 on each run, with a missing currency counted as euro.
        for (const char* sql :
             {"UPDATE O_PRECE SET VAL_KURSS = 1 WHERE VALUTA = 'EUR' OR VALUTA IS NULL OR VALUTA = ''",
              "UPDATE O_PAVADZ SET APMAKS_SUM = ROUND_MONEY(APMAKS_SUM) WHERE APMAKS_SUM <> "
              "ROUND_MONEY(APMAKS_SUM)",
              "UPDATE O_PAVOUT SET APMAKS_SUM = ROUND_MONEY(APMAKS_SUM) WHERE APMAKS_SUM <> "
              "ROUND_MONEY(APMAKS_SUM)",
              "UPDATE O_APMPAV SET SUMMA = ROUND_MONEY(SUMMA) WHERE SUMMA <> ROUND_MONEY(SUMMA)",
              "UPDATE O_APMAKS SET APMAKS_SUM = ROUND_MONEY(APMAKS_SUM), PARPALIKUM = "
              "ROUND_MONEY(PARPALIKUM) "
              "WHERE APMAKS_SUM <> ROUND_MONEY(APMAKS_SUM) OR PARPALIKUM <> ROUND_MONEY(PARPALIKUM)"})
            db::Query(c, QString::fromLatin1(sql), &tr).exec();
        std::vector<std::pair<qint64, double>> maksajumi;
        {
            // The join leaves out payments without allocations. The sum takes in all allocations
            // of a payment, placeholder rows and those to orders included.
            db::Query q(
                c,
                QStringLiteral("SELECT O_APMAKS.ISN, O_APMAKS.APMAKS_SUM, SUM(O_APMPAV.SUMMA) FROM O_APMAKS "
                               "JOIN O_APMPAV ON O_APMAKS.ISN = O_APMPAV.ISAPMAKS GROUP BY O_APMAKS.ISN, "
                               "O_APMAKS.APMAKS_SUM"),
                &tr);
            for (q.open(); !q.eof(); q.next()) {
                const double starpiba = std::abs(q.field(2).asDouble() - q.field(1).asDouble());
                // The bounds lie half-way between cents, so floating-point noise does not decide a
                // case: a payment of 100.00 with allocations of 100.02 is corrected, with 100.03
                // it is left alone.
                if (starpiba > 0.005 && starpiba < 0.025)
                    maksajumi.emplace_back(q.field(0).asInt64(), q.field(2).asDouble());
            }
        }
        db::Query u(c, QStringLiteral("UPDATE O_APMAKS SET APMAKS_SUM = :SUMMA WHERE ISN = :ISN"), &tr);
        for (const auto& [isn, summa] : maksajumi) {
            u.setParam(u"SUMMA", core::roundMoney(summa));
            u.setParam(u"ISN", isn);
            u.exec();
        }
        r.maksajumi = int(maksajumi.size());
        save.commit();
    }

    // each waybill outside the bounds by itself: its other costs and its totals, kept together
    for (auto [tabula, procedura, skaits] : {std::tuple{"O_PAVOUT", "UPD_O_PAVOUT_SUM", &r.pardosana},
                                             std::tuple{"O_PAVADZ", "UPD_O_PAVADZ_SUM", &r.sanemsana}}) {
        struct Labojums {
            qint64 isn;
            QString numurs;
            double vecais, jaunais;
        };
        std::vector<Labojums> labojumi;
        {
            const QString t = QLatin1String(tabula);
            db::Query q(
                c,
                QStringLiteral("SELECT ISN, NR_PAVADZ, KOPSUMMA, APMAKS_SUM, CITAS_IZM FROM %1 WHERE "
                               "ABS(KOPSUMMA - APMAKS_SUM) > 0.005 AND ABS(KOPSUMMA - APMAKS_SUM) < 0.025 "
                               "ORDER BY ISN")
                    .arg(t),
                &tr);
            // The new other costs are the paid sum less the total, each rounded first, so the sign
            // follows the payment: 100.02 paid on 100.00 gives 0.02, and 99.99 paid gives -0.01.
            for (q.open(); !q.eof(); q.next())
                labojumi.push_back({q.field(0).asInt64(), q.field(1).asString(), q.field(4).asDouble(),
                                    core::roundMoney(core::roundMoney(q.field(3).asDouble()) -
                                                     core::roundMoney(q.field(2).asDouble()))});
        }
        db::Query u(
            c, QStringLiteral("UPDATE %1 SET CITAS_IZM = :SUMMA WHERE ISN = :ISN").arg(QLatin1String(tabula)),
            &tr);
        db::Query summas(c, QStringLiteral("EXECUTE PROCEDURE %1(:ISN)").arg(QLatin1String(procedura)), &tr);
        const int visi = int(labojumi.size());
        for (int i = 0; i < visi; ++i) {
            p.rows(i, visi);
            // Inside this loop l is the correction, not the user; the user's name comes from
            // lietotajs.
            const Labojums& l = labojumi[size_t(i)];
            {
                // The procedure runs after the update so that it finds the new CITAS_IZM, and the
                // shared scope prevents costs and totals from being stored one without the other.
                db::SaveScope save(tr);
                u.setParam(u"SUMMA", l.jaunais);
                u.setParam(u"ISN", l.isn);
                u.exec();
                summas.setParam(u"ISN", l.isn);
                summas.exec();
                save.commit();
            }
            // Counted and logged only after the commit, so a waybill whose update failed shows up
            // in neither.
            ++*skaits;
            InsertOperacijaArIzmainam(c, lietotajs, QStringLiteral("L"), l.numurs, QLatin1String(tabula),
                                      core::today(), int(l.isn), QStringLiteral("EUR korekcija"),
                                      QStringLiteral("CITAS_IZM:") + Summa(l.vecais) + QStringLiteral("->") +
                                          Summa(l.jaunais) + QStringLiteral(" | "));
        }
        p.rows(visi, visi);
    }
    return r;
}
