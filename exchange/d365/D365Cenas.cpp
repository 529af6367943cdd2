#include "exchange/d365/D365Cenas.h"
#include "common/aprekini/CenuAlgoritmi.h"
#include "common/data/Operacijas.h"
#include "common/rakstitaji/TO_parcpvTable.h"
#include "common/stock/Atlikumi.h"
#include "common/stock/Cenas.h"
#include "exchange/d365/D365Apmaina.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include <cmath>
#include <vector>

int GetPurchPrices(D365Vide& v) {
    db::Connection& c = *v.c;
    bool parrekinat = false;
    {
        db::Query q(c, QStringLiteral("SELECT FIRST 1 RECALC_PIEC_1_2 FROM N_ISI2"));
        q.open();
        parrekinat = !q.eof() && q.field(0).asString() == QLatin1String("T");
    }
    TCenuAlgoritmuAprekins algoritmi(c); // the decimals of the goods window's price format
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
        const QString produkts = D365Teksts(o, QStringLiteral("Product"));
        prece.close();
        prece.setParam(u"K", produkts);
        prece.open();
        if (prece.eof()) {
            prece.close();
            v.Status(QStringLiteral("Prece nav atrasta preču sarakstā. 5. artikuls : ") + produkts);
            return;
        }
        const int isn = prece.field(0).asInt();
        const QString nosaukums = prece.field(2).asString();
        const QString piezime = QStringLiteral("No D365 GetPurchPrices ") + prece.field(1).asString() +
                                QLatin1Char('|') + nosaukums;
        double cenas[4];
        for (int i = 0; i < 4; ++i) cenas[i] = prece.field(3 + i).asDouble();
        const double nodoklis = prece.field(7).asDouble();
        const QString formula = prece.field(8).asString();
        prece.close();
        const bool regulara = D365Teksts(o, QStringLiteral("PromoPrice")) == QLatin1String("false");
        const auto zurnals = [&](const char* kods, const QString& teksts) {
            InsertOperacijaIB(c, v.lietotajs.LietotajaVards, QString::fromLatin1(kods), nosaukums,
                              QStringLiteral("N_KLPREC"), v.sodien, isn, teksts.left(100), {}, isn);
        };
        db::SaveScope save(c);
        try {
            // a price that cannot be written leaves the goods item's price as it was
            db::SaveScope dala(c, db::SaveScope::Part);
            const double jauna = D365Skaitlis(o, QStringLiteral("PurchPrice"));
            db::Query& q = regulara ? abas : cena;
            q.setParams({{"C", jauna}, {"ISN", isn}});
            q.exec();
            zurnals("D365 MAINA NEWIEPCENA", piezime);
            dala.commit();
        } catch (const std::exception& e) {
            v.Status(QStringLiteral("Kļūda mainot datus N_KLPREC 5. artikuls : ") + produkts + QStringLiteral(" Error : ") +
                     QString::fromUtf8(e.what()));
        }
        if (parrekinat) {
            zurnals("D365 MAINA NO NEWIEPCENA", parrekinasana);
            const double net = SpecialaCena(c, formula, isn, 0, 0);
            zurnals("D365 MAINA NO NET_CENA", parrekinasana);
            neto.setParams({{"C", net}, {"ISN", isn}});
            neto.exec();
            algoritmi.ParrekinatCenasPecAlgoritma(isn, {{1, 1}, {5, 5}}, false);
            if (net != 0) {
                const auto uzc = [&](int i) { return cenas[i] / (1 + nodoklis / 100) / net * 100 - 100; };
                uzcenojumi.setParams({{"P3", uzc(0)}, {"P4", uzc(1)}, {"P6", uzc(2)}, {"P7", uzc(3)}, {"ISN", isn}});
                uzcenojumi.exec();
            }
        }
        save.commit();
    };
    return D365Get(v, d);
}

int D365CenasNumurs(const QString& zimols, const QString& limenis, int& kopija) {
    kopija = 0;
    if (zimols != QLatin1String("Top")) return kopija = 10, 6;
    if (limenis == QLatin1String("PriceHighRisk")) return kopija = 11, 3;
    if (limenis == QLatin1String("PriceMediumRisk")) return kopija = 12, 4;
    if (limenis == QLatin1String("PriceLowRisk")) return kopija = 13, 7;
    return 0;
}

int GetPrices(D365Vide& v) {
    db::Connection& c = *v.c;
    TCenuAlgoritmuAprekins algoritmi(c); // the decimals of the goods window's price format
    db::Query prece(c, QStringLiteral("SELECT FIRST 1 * FROM N_KLPREC WHERE ARTIKULS5 = :K ORDER BY ISN"));
    db::Query nodalas(c, QStringLiteral("SELECT ISN FROM N_DEPART WHERE CENKODS = :N ORDER BY ISN"));
    db::Query sortiments(c, QStringLiteral("SELECT FIRST 1 1 FROM O_SORTIMENTS WHERE ISNODALA = :D AND ISPRGRUPA_PRECE = :P "
                                           "AND FLAG = 2"));
    db::Query irRinda(c, QStringLiteral("SELECT FIRST 1 1 FROM O_PARCPR WHERE ISPARCPV = :A AND ISPRECE = :P AND "
                                        "CENA_UZ = :C AND KADA_CENA = :N"));
    const auto ir = [](db::Query& q, const db::Params& p) {
        q.close();
        q.setParams(p);
        q.open();
        const bool r = !q.eof();
        q.close();
        return r;
    };
    D365GetDarbs d;
    d.operacija = QStringLiteral("GetPrices");
    d.saraksts = QStringLiteral("GetPrices");
    d.fails = QStringLiteral("GetPrices.json");
    d.locekli = [](const QDate&, const QDate&) { return QStringLiteral(",\"Product\":\"\""); };
    d.ieraksts = [&](const QJsonObject& o) {
        const QString produkts = D365Teksts(o, QStringLiteral("Product"));
        prece.close();
        prece.setParam(u"K", produkts);
        prece.open();
        if (prece.eof()) {
            prece.close();
            v.Status(QStringLiteral("Prece nav atrasta preču sarakstā. 5. artikuls : ") + produkts);
            return;
        }
        const int isn = prece.field(u"ISN").asInt();
        const QString artikuls = prece.field(u"ARTIKULS").asString();
        const QString nosaukums = prece.field(u"GNOS").asString();
        const QString zimols = D365Teksts(o, QStringLiteral("BrandType"));
        const QString limenis = zimols == QLatin1String("Top") ? D365Teksts(o, QStringLiteral("PriceLevelType")) : QString();
        int m = 0;
        const int n = D365CenasNumurs(zimols, limenis, m);
        const double veca = n > 0 ? prece.field(QStringLiteral("PARDCENA%1").arg(n)).asDouble() : 0;
        prece.close();
        if (n == 0) return;
        const double cena = D365Skaitlis(o, QStringLiteral("SalesPrice"));
        // an equal price, or none above 0, changes nothing
        if (cena == veca || cena <= 0) return;
        db::SaveScope save(c);
        try {
            db::SaveScope dala(c, db::SaveScope::Part);
            db::Query q(c, QStringLiteral("UPDATE N_KLPREC SET PARDCENA%1 = :C, PARDCENA%2 = :C WHERE ISN = :ISN").arg(n).arg(m));
            q.setParams({{"C", cena}, {"ISN", isn}});
            q.exec();
            InsertOperacijaIB(c, v.lietotajs.LietotajaVards, QStringLiteral("L"), nosaukums, QStringLiteral("N_KLPREC"),
                              v.sodien, isn, QStringLiteral("No D365 pārcenošanā ") + artikuls + QLatin1Char('|') + nosaukums,
                              {}, isn);
            dala.commit();
        } catch (const std::exception& e) {
            v.Status(QStringLiteral("Kļūda mainot datus N_KLPREC 5. artikuls : ") + produkts + QStringLiteral(" Error : ") +
                     QString::fromUtf8(e.what()));
        }
        algoritmi.ParrekinatCenasPecAlgoritma(isn, n, n, true);
        {
            db::Query q(c, QStringLiteral("SELECT NET_CENA, NODOKLIS, PARDCENA%1 FROM N_KLPREC WHERE ISN = :ISN").arg(n));
            q.setParam(u"ISN", isn);
            q.open();
            const double net = q.field(0).asDouble(), nodoklis = q.field(1).asDouble(), pard = q.field(2).asDouble();
            q.close();
            if (net > 0) {
                db::Query u(c, QStringLiteral("UPDATE N_KLPREC SET PIECEN%1 = :P WHERE ISN = :ISN").arg(n));
                u.setParams({{"P", pard / (1 + nodoklis / 100) / net * 100 - 100}, {"ISN", isn}});
                u.exec();
            }
        }
        if (std::abs(cena - veca) > 0.009) {
            TO_parcpvTable akts(c, v.lietotajs, v.firma);
            std::vector<int> nod;
            nodalas.close();
            nodalas.setParam(u"N", n);
            for (nodalas.open(); !nodalas.eof(); nodalas.next()) nod.push_back(nodalas.field(0).asInt());
            nodalas.close();
            for (const int nodala : nod) {
                const bool nes = ir(sortiments, {{"D", nodala}, {"P", isn}}) || TekosaisAtlikums(c, isn, nodala, QStringLiteral("K")) > 0;
                if (!nes) continue;
                const int a = akts.AtrastAktu(nodala, QStringLiteral("NO D365"), v.sodien, 0, QString());
                if (ir(irRinda, {{"A", a}, {"P", isn}, {"C", cena}, {"N", n}})) continue;
                akts.ISPRECE = isn;
                akts.KADA_CENA = n;
                akts.DAUDZUMS = qMax(1.0, TekosaisAtlikums(c, isn, nodala, QStringLiteral("F")));
                akts.CENA_NO = veca;
                akts.CENA_UZ = cena;
                akts.MainitCenas = false; // the goods row holds the new price already
                akts.O_PARCPRInsert();
            }
            akts.Saglabat();
        }
        save.commit();
    };
    return D365Get(v, d);
}
