// The Dynamics 365 store sales import of 10,000 sales of 10 lines (100,000 lines) over 100 goods, 5
// departments and 50 clients: each sale checked by its record key and written whole through the
// sales-waybill writer with its stock movements, one save a sale; against bare SQL doing the same
// check, the same header and line inserts and the same stock updates (UPDATETEKATLIK), a commit a
// sale. The sales are parsed once for both sides; the waybills and stock are emptied before each.
// bench_d365_store_sales [database]: a missing database is built first. ZOVADE_D365_PARDOSANAS
// lowers the count for a quick look.
#include "../BenchDataModule.h"
#include "app/PrecuSaites.h"
#include "common/aprekini/PrecuAprekini.h"
#include "common/rakstitaji/RakstitajuPamats.h"
#include "exchange/d365/D365Apmaina.h"
#include "exchange/d365/D365Dokumenti.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include <QJsonArray>
#include <QJsonObject>
#include <cstdio>

namespace {

// The count is read once, before main runs. A variable that is set but doesn't hold a number reads
// as 0, which gives an empty sale list.
const int pardosanas = qEnvironmentVariableIsSet("ZOVADE_D365_PARDOSANAS")
                           ? qEnvironmentVariableIntValue("ZOVADE_D365_PARDOSANAS")
                           : 10000;

// Everything follows from the sale's index, so each run gets the same list. Sale 13 goes to
// department 4 and client C13 with goods P91 to P99 and then P0, since (13 * 7 + 9) % 100 wraps to
// 0. The codes must stay within what aizpildit inserts: departments 1 to 5, C0 to C49, P0 to P99.
QJsonArray atbilde() {
    QJsonArray a;
    for (int i = 0; i < pardosanas; ++i) {
        QJsonArray rindas;
        // Ten consecutive numbers modulo 100 never repeat, so a sale names ten different goods.
        // Prices include 21 % tax: 1.21 * (1 + r) comes back to 1 + r once the tax is taken out.
        for (int r = 0; r < 10; ++r)
            rindas.append(QJsonObject{{QStringLiteral("Product"), QStringLiteral("P%1").arg((i * 7 + r) % 100)},
                                      {QStringLiteral("Qty"), 1 + r % 3},
                                      {QStringLiteral("SalesPrice"), 1.21 * (1 + r)}});
        // RecId is unique in the list, so the record-key check skips no sale when the waybills
        // start out empty.
        a.append(QJsonObject{{QStringLiteral("RecId"), QStringLiteral("R%1").arg(i)},
                             {QStringLiteral("ISNDepartment"), 1 + i % 5},
                             {QStringLiteral("OrderAccount"), QStringLiteral("C%1").arg(i % 50)},
                             {QStringLiteral("InvoiceId"), QStringLiteral("IZR-%1").arg(i)},
                             {QStringLiteral("InvoiceDate"), QStringLiteral("2024-03-05T00:00:00")},
                             {QStringLiteral("line"), rindas}});
    }
    return a;
}

// Fills the database with the goods, clients and departments the sales refer to, in one save.
void aizpildit(db::Connection& c) {
    db::SaveScope s(c);
    // Sales name their department by ISN, so the numbers 1 to 5 are fixed here, and a row that
    // already has one is renamed instead of colliding. Clients and goods are found by code, so
    // their ISN isn't set.
    db::Query d(c, QStringLiteral("UPDATE OR INSERT INTO N_DEPART (ISN, GNOS) VALUES (:I, :G) MATCHING (ISN)"));
    for (int i = 1; i <= 5; ++i) d.setParams({{"I", i}, {"G", QStringLiteral("Veikals %1").arg(i)}}), d.exec();
    db::Query k(c, QStringLiteral("INSERT INTO N_KLIENT (IDKODS, GNOS, PIRCEJS) VALUES (:K, :K, 'T')"));
    for (int i = 0; i < 50; ++i) k.setParams({{"K", QStringLiteral("C%1").arg(i)}}), k.exec();
    db::Query g(c, QStringLiteral("INSERT INTO N_KLPREC (ARTIKULS5, ARTIKULS, GNOS, NODOKLIS) VALUES (:K, :K, :K, 21)"));
    for (int i = 0; i < 100; ++i) g.setParams({{"K", QStringLiteral("P%1").arg(i)}}), g.exec();
    s.commit();
}

// The bare side: the record-key check, the client and goods lookups, the inserts and the stock.
void bare(db::Connection& c, const QJsonArray& a) {
    // The statements are built once and run again with new parameters for each sale, so their
    // construction isn't repeated per sale or line.
    db::Query ir(c, QStringLiteral("SELECT FIRST 1 ISN FROM O_PAVOUT WHERE D365_ID = :ID"));
    db::Query klients(c, QStringLiteral("SELECT FIRST 1 ISN FROM N_KLIENT WHERE IDKODS = :K"));
    db::Query prece(c, QStringLiteral("SELECT FIRST 1 ISN, NODOKLIS FROM N_KLPREC WHERE ARTIKULS5 = :K ORDER BY ISN"));
    db::Query galva(c, QStringLiteral("INSERT INTO O_PAVOUT (ISNODALA, ISKLIENT, NR_PAVADZ, DATUMS, D365_ID, PZ_BLOK, "
                                      "NELEGALIZ, IEVDAT, IEVKODS) VALUES (:N, :K, :NR, :D, :ID, 'T', 'F', :T, 'BENCH') "
                                      "RETURNING ISN"));
    db::Query rinda(c, QStringLiteral("INSERT INTO O_PRCOUT (ISPAVOUT, ISPRECE, DAUDZUMS, CENA, NODOKLIS, IEVDAT, IEVKODS) "
                                      "VALUES (:P, :G, :Q, :C, :V, :T, 'BENCH')"));
    db::Query krajums(c, QStringLiteral("EXECUTE PROCEDURE UPDATETEKATLIK(:G, :N, :Q, 'F', 0)"));
    for (const QJsonValue& v : a) {
        const QJsonObject o = v.toObject();
        const QString id = o.value(QLatin1String("RecId")).toString();
        ir.close();
        ir.setParam(u"ID", id);
        ir.open();
        const bool jau = !ir.eof();
        ir.close();
        if (jau) continue;
        // Opened after the key check, so a sale that is skipped starts no save.
        db::SaveScope s(c);
        klients.close();
        klients.setParam(u"K", o.value(QLatin1String("OrderAccount")).toString());
        klients.open();
        // A client code that isn't found falls back to client 1.
        const int k = klients.eof() ? 1 : klients.field(0).asInt();
        klients.close();
        const int nodala = o.value(QLatin1String("ISNDepartment")).toInt();
        galva.setParams({{"N", nodala}, {"K", k}, {"NR", o.value(QLatin1String("InvoiceId")).toString()},
                         {"D", QDate(2024, 3, 5)}, {"ID", id}, {"T", QDateTime::currentDateTime()}});
        galva.exec();
        // The ISN comes from the insert's RETURNING clause, and every line below needs it as
        // ISPAVOUT.
        const int isn = galva.field(0).asInt();
        for (const QJsonValue& l : o.value(QLatin1String("line")).toArray()) {
            const QJsonObject r = l.toObject();
            prece.close();
            prece.setParam(u"K", r.value(QLatin1String("Product")).toString());
            prece.open();
            // Read without an eof check: this relies on every product code in the sales having a
            // row in N_KLPREC.
            const int g = prece.field(0).asInt();
            const double pvn = prece.field(1).asDouble();
            prece.close();
            const double q = r.value(QLatin1String("Qty")).toDouble();
            // The price is stored without tax: 2.42 at 21 % becomes 2.42 / 1.21 = 2.
            rinda.setParams({{"P", isn}, {"G", g}, {"Q", q}, {"C", r.value(QLatin1String("SalesPrice")).toDouble() / (1 + pvn / 100)},
                             {"V", pvn}, {"T", QDateTime::currentDateTime()}});
            rinda.exec();
            // The quantity is negated because a sale takes goods out of stock: 3 sold is passed as
            // -3.
            krajums.setParams({{"G", g}, {"N", nodala}, {"Q", -q}});
            krajums.exec();
        }
        // The header, its ten lines and their stock changes are committed together.
        s.commit();
    }
}

} // namespace

int main(int argc, char** argv) {
    return BenchMain(argc, argv, [&] {
        // without forced writes: a commit a sale on both sides would otherwise time the disk alone
        BenchDataModule dm(argc, argv, QStringLiteral("d365_store_sales.fdb"), aizpildit, BenchDb::Reuse, true);
        db::Connection& c = dm.c();
        const QJsonArray a = atbilde();
        D365Vide v;
        v.c = &c;
        v.lietotajs.LietotajaVards = QStringLiteral("BENCH");
        v.lietotajs.LietotajaTiesibas = benchRakstitajuTiesibas();
        RegistretPrecuAprekinus(v.lietotajs, FirmasIestatijumi{});
        RegistretPrecuSaites();
        // The pause hook is replaced by one that returns at once, so no waiting through it enters
        // the import's time.
        rakstitaji::Pauze() = [](int) {};
        const auto tirit = [&c] {
            db::SaveScope s(c);
            // Lines go before headers, because the subquery finds them through the headers'
            // D365_ID; the other order would match no lines.
            c.executeImmediate(QStringLiteral("DELETE FROM O_PRCOUT WHERE ISPAVOUT IN (SELECT ISN FROM O_PAVOUT WHERE D365_ID "
                                              "IS NOT NULL)"),
                               &c.shared());
            c.executeImmediate(QStringLiteral("DELETE FROM O_PAVOUT WHERE D365_ID IS NOT NULL"), &c.shared());
            // Unlike the waybills, the stock and O_OPERACIJAS are emptied whole, with no filter on
            // D365_ID.
            c.executeImmediate(QStringLiteral("DELETE FROM O_TEKATLIK"), &c.shared());
            c.executeImmediate(QStringLiteral("DELETE FROM O_OPERACIJAS"), &c.shared());
            s.commit();
        };
        const auto [imports, tiesi] = medianas(
            1,
            [&] {
                // Each side clears first. Otherwise the side that runs second would find every
                // record key present and skip the sales.
                tirit();
                D365PardosanuRakstitajs r(v);
                for (const QJsonValue& p : a) r.Rakstit(p.toObject());
            },
            [&] {
                tirit();
                bare(c, a);
            });
        // Counted once, after both sides, and used for both rates below, so they are comparable
        // only if both sides wrote the same number of lines.
        const int rindas = db::scalar<int>(c, QStringLiteral("SELECT COUNT(*) FROM O_PRCOUT"));
        std::printf("sales: %d of 10 lines (lines after the last side: %d)\n", pardosanas, rindas);
        // Times are in milliseconds: 100,000 lines in 50,000 ms is 2,000 lines/s.
        std::printf("import (writer, stock, a save a sale): %.0f ms, %.0f lines/s\n", imports, rindas / (imports / 1000));
        std::printf("bare SQL (the same inserts and stock):  %.0f ms, %.0f lines/s\n", tiesi, rindas / (tiesi / 1000));
        // Above 1 the import is the slower side; 2.00 means it took twice as long as the bare SQL.
        std::printf("ratio import / bare: %.2f\n", imports / tiesi);
    });
}
