/*
 * Takes purchase prices, sale prices and promotions from D365 into the goods table N_KLPREC. Each
 * Get function checks the user's right, fills a D365GetDarbs with a record handler and leaves the
 * request and the loop to D365Get, which runs the handler while the function's queries are still
 * alive. Records are matched to goods by ARTIKULS5, and a record's writes share one SaveScope.
 * GetPrices and GetPromoPeriod hand changed prices to Parcenosana after updating the goods row,
 * because it recalculates the markup from that row and enters the old and new price in the day's
 * acts.
 */
#include "exchange/d365/D365Cenas.h"
#include "common/aprekini/CenuAlgoritmi.h"
#include "common/data/Operacijas.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/helpers/Datumi.h"
#include "common/rakstitaji/TO_parcpvTable.h"
#include "common/stock/Atlikumi.h"
#include "common/stock/Cenas.h"
#include "exchange/d365/D365Apmaina.h"
#include "platform/core/Error.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include <QJsonObject>
#include <cmath>
#include <map>
#include <vector>

namespace {

// The goods row the record's 5th article names, open on `prece`; false, with a status line, when the
// goods list has none.
bool AtrastPreci(D365Vide& v, db::Query& prece, const QJsonObject& o) {
    // Column 0 of `prece` has to be the goods ISN and K its article parameter. On true the row
    // stays open for the caller to read and close. An unknown article only skips the record, while
    // a record without Product throws and ends the operation.
    const QString produkts = D365Teksts(o, QStringLiteral("Product"));
    prece.close();
    prece.setParam(u"K", produkts);
    prece.open();
    if (!prece.eof() && prece.field(0).asInt() > 0) return true;
    prece.close();
    v.Status(QStringLiteral("Prece nav atrasta preču sarakstā. 5. artikuls : ") + produkts);
    return false;
}

} // namespace

int GetPurchPrices(D365Vide& v) {
    PrasitTiesibas(v.lietotajs, RakstitajaVeids::D365, Darbiba::Labot);
    db::Connection& c = *v.c;
    bool parrekinat = false;
    {
        db::Query q(c, QStringLiteral("SELECT FIRST 1 RECALC_PIEC_1_2 FROM N_ISI2"));
        q.open();
        // An empty N_ISI2, or a value other than "T", leaves the recalculation off.
        parrekinat = !q.eof() && q.field(0).asString() == QLatin1String("T");
    }
    // the decimals of the goods window's price format; the prices under the exchange's own right
    TCenuAlgoritmuAprekins algoritmi(c, v.lietotajs, RakstitajaVeids::D365, Darbiba::Labot);
    db::Query prece(c, QStringLiteral("SELECT FIRST 1 ISN, ARTIKULS, GNOS, PARDCENA3, PARDCENA4, PARDCENA6, PARDCENA7, "
                                      "NODOKLIS, NETCENAALGORITM FROM N_KLPREC WHERE ARTIKULS5 = :K ORDER BY ISN"));
    db::Query cena(c, QStringLiteral("UPDATE N_KLPREC SET NEWIEPCENA = :C WHERE ISN = :ISN"));
    db::Query abas(c, QStringLiteral("UPDATE N_KLPREC SET NEWIEPCENA = :C, NEWIEPCENA2 = :C WHERE ISN = :ISN"));
    db::Query neto(c, QStringLiteral("UPDATE N_KLPREC SET NET_CENA = :C WHERE ISN = :ISN"));
    db::Query uzcenojumi(c, QStringLiteral("UPDATE N_KLPREC SET PIECEN3 = :P3, PIECEN4 = :P4, PIECEN6 = :P6, PIECEN7 = :P7 "
                                           "WHERE ISN = :ISN"));
    const QString parrekinasana = QStringLiteral(
        "Mainot 1. jauno iep.cenu pārrēķināt 1. un 5. pārdošanas cenu, NET cenu un piecenojumus 3.,4.,6.,7 cenām");
    D365GetDarbs d;
    d.operacija = QStringLiteral("GetPurchPrices");
    d.saraksts = QStringLiteral("GetPurchPrices");
    d.fails = QStringLiteral("GetPurchPrices.json");
    d.locekli = [](const QDate&, const QDate&) { return QStringLiteral(",\"Product\":\"\""); };
    d.ieraksts = [&](const QJsonObject& o) {
        if (!AtrastPreci(v, prece, o)) return;
        const QString produkts = D365Teksts(o, QStringLiteral("Product"));
        const int isn = prece.field(0).asInt();
        const QString nosaukums = prece.field(2).asString();
        const QString piezime = QStringLiteral("No D365 GetPurchPrices ") + prece.field(1).asString() +
                                QLatin1Char('|') + nosaukums;
        // Prices 3, 4, 6 and 7 in this order, read before anything is written; `uzc` below picks
        // them by the same positions 0 to 3.
        double cenas[4];
        for (int i = 0; i < 4; ++i) cenas[i] = prece.field(3 + i).asDouble();
        const double nodoklis = prece.field(7).asDouble();
        const QString formula = prece.field(8).asString();
        prece.close();
        // Compared as text, so a JSON false and the string "false" both count. With any other
        // value, null included, only NEWIEPCENA changes and NEWIEPCENA2 stays.
        const bool regulara = D365Teksts(o, QStringLiteral("PromoPrice")) == QLatin1String("false");
        const auto zurnals = [&](const char* kods, const QString& teksts) {
            InsertOperacijaIB(c, v.lietotajs.LietotajaVards, QString::fromLatin1(kods), nosaukums,
                              QStringLiteral("N_KLPREC"), v.sodien, isn, teksts.left(100), {}, isn);
        };
        // Holds everything written for the record. An exception that gets past the inner part
        // skips save.commit() and ends the operation in D365Get's own catch.
        db::SaveScope save(c);
        try {
            // a price that cannot be written leaves the goods item's price as it was
            db::SaveScope dala(c, db::SaveScope::Part);
            const double jauna = D365Skaitlis(o, QStringLiteral("PurchPrice"));
            db::Query& q = regulara ? abas : cena;
            q.setParams({{"C", jauna}, {"ISN", isn}});
            q.exec();
            zurnals("D365 MAINA NEWIEPCENA", piezime);
            // The price and its journal line are committed as one part, so a failure of either
            // takes back both and the record goes on.
            dala.commit();
        } catch (const std::exception& e) {
            v.Status(QStringLiteral("Kļūda mainot datus N_KLPREC 5. artikuls : ") + produkts + QStringLiteral(" Error : ") +
                     QString::fromUtf8(e.what()));
        }
        if (parrekinat) {
            zurnals("D365 MAINA NO NEWIEPCENA", parrekinasana);
            // Order matters: the net price is worked out after the new purchase price is in the
            // row, and stored before prices 1 and 5 are recalculated.
            const double net = SpecialaCena(c, formula, isn, 0, 0);
            zurnals("D365 MAINA NO NET_CENA", parrekinasana);
            neto.setParams({{"C", net}, {"ISN", isn}});
            neto.exec();
            algoritmi.ParrekinatCenasPecAlgoritma(isn, {{1, 1}, {5, 5}}, false);
            // The markup divides by the net price, so a net price of 0 leaves the four stored
            // markups as they were.
            if (net != 0) {
                // The tax is taken off the price and the rest is set against the net price, in
                // percent: 12.10 with 21 % tax is 10.00, and over a net price of 8.00 that is a
                // markup of 25.
                const auto uzc = [&](int i) { return cenas[i] / (1 + nodoklis / 100) / net * 100 - 100; };
                uzcenojumi.setParams({{"P3", uzc(0)}, {"P4", uzc(1)}, {"P6", uzc(2)}, {"P7", uzc(3)}, {"ISN", isn}});
                uzcenojumi.exec();
            }
        }
        save.commit();
    };
    return D365Get(v, d);
}

namespace {

// The repricing of one changed sale price n: its formula price and markup recalculated, and a line
// in today's act "NO D365" (of the promotion text) of every department that sells at n and carries
// the goods item by its assortment or its stock, when the price moved by more than 0.009 and the act
// does not list the same goods, number and price yet.
class Parcenosana {
public:
    // Keeps references to `v` and its connection, so both must outlive the object. One object
    // serves a whole run and reuses its queries from record to record.
    explicit Parcenosana(D365Vide& v)
        : m_v(v), m_c(*v.c), m_algoritmi(*v.c, v.lietotajs, RakstitajaVeids::D365, Darbiba::Labot) {}
    // The goods row is expected to hold the new price already, which is why the caller passes the
    // old one: it can no longer be read from the row.
    void Pierakstit(int isn, int n, const QString& akcija, double veca, double jauna) {
        m_algoritmi.ParrekinatCenasPecAlgoritma(isn, n, n, true);
        {
            // `n` becomes part of a column name, which a query parameter cannot carry. The callers
            // here pass 3, 4, 6 or 7.
            db::Query q(m_c, QStringLiteral("SELECT NET_CENA, NODOKLIS, PARDCENA%1 FROM N_KLPREC WHERE ISN = :ISN").arg(n));
            q.setParam(u"ISN", isn);
            q.open();
            const double net = q.field(0).asDouble(), nodoklis = q.field(1).asDouble(), pard = q.field(2).asDouble();
            q.close();
            // No markup can be set against a net price of 0 or below, so the stored one stays.
            if (net > 0) {
                db::Query u(m_c, QStringLiteral("UPDATE N_KLPREC SET PIECEN%1 = :P WHERE ISN = :ISN").arg(n));
                // Uses the price as read back after the recalculation, not `jauna`. A price of
                // 9.68 with 21 % tax is 8.00, which over a net price of 10.00 gives a markup of
                // -20.
                u.setParams({{"P", pard / (1 + nodoklis / 100) / net * 100 - 100}, {"ISN", isn}});
                u.exec();
            }
        }
        // The markup above is updated even for a tiny move; only the acts are skipped. The limit
        // lies just under one cent, so 1.99 to 2.00 still counts despite the rounding of doubles,
        // while 1.990 to 1.995 does not.
        if (std::abs(jauna - veca) <= 0.009) return;
        TO_parcpvTable akts(m_c, m_v.lietotajs, m_v.firma);
        std::vector<int> nodalas;
        m_nodalas.close();
        m_nodalas.setParam(u"N", n);
        // The departments are collected first and the query closed, so it is not left open while
        // the loop below looks up stock and writes act lines.
        for (m_nodalas.open(); !m_nodalas.eof(); m_nodalas.next()) nodalas.push_back(m_nodalas.field(0).asInt());
        m_nodalas.close();
        for (const int nodala : nodalas) {
            // The stock is asked for only when the assortment does not list the item; either one
            // is enough.
            const bool nes = ir(m_sortiments, {{"D", nodala}, {"P", isn}}) ||
                             TekosaisAtlikums(m_c, isn, nodala, QStringLiteral("K")) > 0;
            if (!nes) continue;
            const int a = akts.AtrastAktu(nodala, QStringLiteral("NO D365"), m_v.sodien, 0, akcija.left(100));
            // Taking the same price in again on the same day finds its line here and adds no
            // second one. A further change of the price differs in CENA_UZ and gets its own line.
            if (ir(m_irRinda, {{"A", a}, {"P", isn}, {"C", jauna}, {"N", n}})) continue;
            akts.ISPRECE = isn;
            akts.KADA_CENA = n;
            // An act line carries at least 1: a stock of 0 or below is entered as 1, a stock of 12
            // as 12.
            akts.DAUDZUMS = qMax(1.0, TekosaisAtlikums(m_c, isn, nodala, QStringLiteral("F")));
            akts.CENA_NO = veca;
            akts.CENA_UZ = jauna;
            akts.NEWIEPCENA = 0;
            akts.NEWIEPCENA_NO = 0;
            akts.MainitCenas = false; // the goods row holds the new price already
            akts.O_PARCPRInsert();
        }
        // Called once after the loop, for the lines of all departments together.
        akts.Saglabat();
    }

private:
    static bool ir(db::Query& q, const db::Params& p) {
        // The query is reused for each check, so it is closed before new parameters are set and
        // again once the answer is known.
        q.close();
        q.setParams(p);
        q.open();
        const bool r = !q.eof();
        q.close();
        return r;
    }
    D365Vide& m_v;
    // Must stay declared above the queries: members are initialised in order of declaration, and
    // the queries are built from m_c.
    db::Connection& m_c;
    TCenuAlgoritmuAprekins m_algoritmi; // the decimals of the goods window's price format
    db::Query m_nodalas{m_c, QStringLiteral("SELECT ISN FROM N_DEPART WHERE CENKODS = :N ORDER BY ISN")};
    db::Query m_sortiments{m_c, QStringLiteral("SELECT FIRST 1 1 FROM O_SORTIMENTS WHERE ISNODALA = :D AND "
                                               "ISPRGRUPA_PRECE = :P AND FLAG = 2")};
    db::Query m_irRinda{m_c, QStringLiteral("SELECT FIRST 1 1 FROM O_PARCPR WHERE ISPARCPV = :A AND ISPRECE = :P AND "
                                            "CENA_UZ = :C AND KADA_CENA = :N")};
};

void zurnalaRinda(D365Vide& v, int isn, const QString& artikuls, const QString& nosaukums) {
    InsertOperacijaIB(*v.c, v.lietotajs.LietotajaVards, QStringLiteral("L"), nosaukums, QStringLiteral("N_KLPREC"), v.sodien,
                      isn, QStringLiteral("No D365 pārcenošanā ") + artikuls + QLatin1Char('|') + nosaukums, {}, isn);
}

} // namespace

// Returns the number of the sale price a record sets, and in `kopija` the second price column that
// gets the same value. 0 means that no price fits, and `kopija` is then 0 too.
int D365CenasNumurs(const QString& zimols, const QString& limenis, int& kopija) {
    kopija = 0;
    // The comma operator sets `kopija` to 10 and returns 6. The level plays no part for a brand
    // other than "Top".
    if (zimols != QLatin1String("Top")) return kopija = 10, 6;
    if (limenis == QLatin1String("PriceHighRisk")) return kopija = 11, 3;
    if (limenis == QLatin1String("PriceMediumRisk")) return kopija = 12, 4;
    if (limenis == QLatin1String("PriceLowRisk")) return kopija = 13, 7;
    return 0;
}

int GetPrices(D365Vide& v) {
    PrasitTiesibas(v.lietotajs, RakstitajaVeids::D365, Darbiba::Labot);
    db::Connection& c = *v.c;
    Parcenosana parcenosana(v);
    // All columns are taken because the price column to compare with is known only once the
    // record's brand and level are read.
    db::Query prece(c, QStringLiteral("SELECT FIRST 1 * FROM N_KLPREC WHERE ARTIKULS5 = :K ORDER BY ISN"));
    D365GetDarbs d;
    d.operacija = QStringLiteral("GetPrices");
    d.saraksts = QStringLiteral("GetPrices");
    d.fails = QStringLiteral("GetPrices.json");
    d.locekli = [](const QDate&, const QDate&) { return QStringLiteral(",\"Product\":\"\""); };
    d.ieraksts = [&](const QJsonObject& o) {
        if (!AtrastPreci(v, prece, o)) return;
        const QString produkts = D365Teksts(o, QStringLiteral("Product"));
        const int isn = prece.field(u"ISN").asInt();
        const QString artikuls = prece.field(u"ARTIKULS").asString();
        const QString nosaukums = prece.field(u"GNOS").asString();
        const QString zimols = D365Teksts(o, QStringLiteral("BrandType"));
        // Read only for "Top": a missing member throws, so other brands' records may come without
        // a level.
        const QString limenis = zimols == QLatin1String("Top") ? D365Teksts(o, QStringLiteral("PriceLevelType")) : QString();
        int m = 0;
        const int n = D365CenasNumurs(zimols, limenis, m);
        const double veca = n > 0 ? prece.field(QStringLiteral("PARDCENA%1").arg(n)).asDouble() : 0;
        prece.close();
        // A "Top" record with an unknown level is left out with no log line and no change.
        if (n == 0) return;
        const double cena = D365Skaitlis(o, QStringLiteral("SalesPrice"));
        // an equal price, or none above 0, changes nothing
        if (cena == veca || cena <= 0) return;
        db::SaveScope save(c);
        try {
            db::SaveScope dala(c, db::SaveScope::Part);
            // The price and its copy are set together: "Top" with PriceHighRisk writes PARDCENA3
            // and PARDCENA11.
            db::Query q(c, QStringLiteral("UPDATE N_KLPREC SET PARDCENA%1 = :C, PARDCENA%2 = :C WHERE ISN = :ISN").arg(n).arg(m));
            q.setParams({{"C", cena}, {"ISN", isn}});
            q.exec();
            zurnalaRinda(v, isn, artikuls, nosaukums);
            dala.commit();
        } catch (const std::exception& e) {
            v.Status(QStringLiteral("Kļūda mainot datus N_KLPREC 5. artikuls : ") + produkts + QStringLiteral(" Error : ") +
                     QString::fromUtf8(e.what()));
        }
        parcenosana.Pierakstit(isn, n, QString(), veca, cena);
        save.commit();
    };
    return D365Get(v, d);
}

int GetPromoPeriod(D365Vide& v) {
    PrasitTiesibas(v.lietotajs, RakstitajaVeids::D365, Darbiba::Labot);
    db::Connection& c = *v.c;
    Parcenosana parcenosana(v);
    db::Query prece(c, QStringLiteral("SELECT FIRST 1 ISN, ARTIKULS, GNOS, PARDCENA3, PARDCENA4, PARDCENA6, PARDCENA7 FROM "
                                      "N_KLPREC WHERE ARTIKULS5 = :K ORDER BY ISN"));
    D365GetDarbs d;
    d.operacija = QStringLiteral("GetPromoPeriod");
    d.saraksts = QStringLiteral("GetPromoPeriod");
    d.fails = QStringLiteral("GetPromoPeriod.json");
    d.locekli = [](const QDate&, const QDate&) { return QStringLiteral(",\"Product\":\"\",\"Sent\":true"); };
    d.ieraksts = [&](const QJsonObject& o) {
        if (!AtrastPreci(v, prece, o)) return;
        const QString produkts = D365Teksts(o, QStringLiteral("Product"));
        const int isn = prece.field(0).asInt();
        const QString artikuls = prece.field(1).asString(), nosaukums = prece.field(2).asString();
        // Keyed by price number, not by column position: price 6 sits in column 5 and price 7 in
        // column 6.
        const std::map<int, double> vecas{{3, prece.field(3).asDouble()}, {4, prece.field(4).asDouble()},
                                          {6, prece.field(5).asDouble()}, {7, prece.field(6).asDouble()}};
        prece.close();
        const D365Akcija a = D365LasitAkciju(o);
        const bool top = a.top;
        const QString statuss = D365Teksts(o, QStringLiteral("PromoStatus"));
        const bool speka = statuss == QLatin1String("Approved") || statuss == QLatin1String("Active");
        // The price is read only for a promotion in force, so an ended one may come without it.
        // Its 0 then keeps the prices and the acts untouched.
        const double jauna = speka ? D365Skaitlis(o, QStringLiteral("PromoPrice")) : 0;
        std::vector<int> mainitas;
        // Collects only the prices that really change: with a "Top" price of 1.50 over old prices
        // 3 = 2.00, 4 = 1.50 and 7 = 1.50, the list holds just 3.
        if (speka)
            for (const int n : top ? std::vector<int>{3, 4, 7} : std::vector<int>{6})
                if (vecas.at(n) != jauna) mainitas.push_back(n);
        // A promotion not in force is written each time, to clear its name and period. One in
        // force is written only when a price changes and the new price is above 0.
        const bool rakstit = !speka || (!mainitas.empty() && jauna > 0);
        db::SaveScope save(c);
        if (rakstit) {
            try {
                db::SaveScope dala(c, db::SaveScope::Part);
                // "Top" and other promotions keep name and period in separate fields, so ending
                // one kind does not wipe the other's texts.
                QString sql = QStringLiteral("UPDATE N_KLPREC SET %1 = :NOS, %2 = :PER")
                                  .arg(top ? QStringLiteral("FIELD3") : QStringLiteral("FIELD5"),
                                       top ? QStringLiteral("FIELD4") : QStringLiteral("FIELD6"));
                for (const int n : mainitas) sql += QStringLiteral(", PARDCENA%1 = :C").arg(n);
                db::Query q(c, sql + QStringLiteral(" WHERE ISN = :ISN"));
                q.setParam(u"NOS", speka ? a.nosaukums : QString());
                q.setParam(u"PER", speka ? a.periods : QString());
                // :C stands in the statement only when a price column was added, so it is bound
                // under the same condition.
                if (!mainitas.empty()) q.setParam(u"C", jauna);
                q.setParam(u"ISN", isn);
                q.exec();
                zurnalaRinda(v, isn, artikuls, nosaukums);
                dala.commit();
            } catch (const std::exception& e) {
                v.Status(QStringLiteral("Kļūda mainot datus N_KLPREC 5. artikuls : ") + produkts +
                         QStringLiteral(" Error : ") + QString::fromUtf8(e.what()));
            }
        }
        // Each changed price is repriced on its own, with its own old value. A new price of 0 can
        // leave numbers in the list, but nothing was written for them, so no act is made either.
        if (jauna > 0)
            for (const int n : mainitas) parcenosana.Pierakstit(isn, n, a.teksts, vecas.at(n), jauna);
        save.commit();
    };
    return D365Get(v, d);
}

int GetPromoPeriodA(D365Vide& v) {
    PrasitTiesibas(v.lietotajs, RakstitajaVeids::D365, Darbiba::Labot);
    db::Connection& c = *v.c;
    // Goods are matched in the UPDATE itself, without AtrastPreci: each row with the article gets
    // the text, and an article that matches none passes without a log line.
    db::Query top(c, QStringLiteral("UPDATE N_KLPREC SET AKCIJAS_VEIDS_1 = :T WHERE ARTIKULS5 = :K"));
    db::Query cita(c, QStringLiteral("UPDATE N_KLPREC SET AKCIJAS_VEIDS_2 = :T WHERE ARTIKULS5 = :K"));
    D365GetDarbs d;
    d.operacija = QStringLiteral("GetPromoPeriodA");
    d.saraksts = QStringLiteral("GetPromoPeriodA");
    d.fails = QStringLiteral("GetPromoPeriodA.json");
    d.locekli = [](const QDate&, const QDate&) { return QStringLiteral(",\"Product\":\"\",\"Sent\":true"); };
    d.ieraksts = [&](const QJsonObject& o) {
        const QString produkts = D365Teksts(o, QStringLiteral("Product"));
        const D365Akcija a = D365LasitAkciju(o);
        const QString statuss = D365Teksts(o, QStringLiteral("PromoStatus"));
        const bool speka = statuss == QLatin1String("Approved") || statuss == QLatin1String("Active");
        db::SaveScope save(c);
        db::Query& q = a.top ? top : cita;
        // A promotion that is neither Approved nor Active empties the text of its own kind; the
        // other kind's column is left alone.
        q.setParams({{"T", speka ? a.teksts : QString()}, {"K", produkts}});
        q.exec();
        save.commit();
    };
    return D365Get(v, d);
}

// Reads the parts of a promotion record that both promotion operations use. It throws on a missing
// member or a bad date, which ends the operation at that record.
D365Akcija D365LasitAkciju(const QJsonObject& o) {
    D365Akcija a;
    a.top = D365Teksts(o, QStringLiteral("PromoType")) == QLatin1String("Top");
    a.nosaukums = D365Teksts(o, QStringLiteral("PromoDesignation"));
    const auto datums = [&](const char* k) {
        const QString t = D365Teksts(o, QString::fromLatin1(k));
        // Only the date part is used: "2024-03-01T00:00:00" is cut to "2024-03-01" and comes out
        // as "01.03.2024".
        const QDate d = DatumsNoISO(t.left(10));
        if (!d.isValid()) throw core::Error(QStringLiteral("Nederīgs datums \"%1\" laukā %2").arg(t, QLatin1String(k)));
        return d.toString(QStringLiteral("dd.MM.yyyy"));
    };
    a.periods = datums("FromDatePromo") + QLatin1Char('-') + datums("ToDatePromo");
    // Name and period in one text, such as "Spring 01.03.2024-14.03.2024". GetPromoPeriod passes
    // it on for the act and GetPromoPeriodA stores it with the goods.
    a.teksts = a.nosaukums + QLatin1Char(' ') + a.periods;
    return a;
}
