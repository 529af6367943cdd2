#include "exchange/d365/D365Cenas.h"
#include "common/aprekini/CenuAlgoritmi.h"
#include "common/data/Operacijas.h"
#include "common/stock/Cenas.h"
#include "exchange/d365/D365Apmaina.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"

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
