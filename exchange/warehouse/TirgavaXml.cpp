#include "exchange/warehouse/TirgavaXml.h"

#include "common/aprekini/KlprecInfo.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/Rounding.h"
#include "platform/db/Query.h"

#include <vector>

QStringList TirgavaRindas(db::Connection& c, const Lietotajs& l, const FirmasIestatijumi& f, int nodala,
                          int klients, const QDate& diena, const std::function<void(int, int)>& gaita) {
    struct Prece {
        int isn;
        QString artikuls, artikuls2;
        double atlikums;
    };
    std::vector<Prece> preces;
    {
        db::Query q(c, QStringLiteral("SELECT P.ISN, P.ARTIKULS, P.ARTIKULS2, SUM(T.ATLIKUMS) FROM N_KLPREC P JOIN "
                                      "O_TEKATLIK T ON T.ISPRECE = P.ISN AND T.ISNODALA = :N WHERE "
                                      "COALESCE(P.ARTIKULS, '') <> '' AND COALESCE(P.ARTIKULS2, '') <> '' GROUP BY "
                                      "P.ISN, P.ARTIKULS, P.ARTIKULS2 ORDER BY P.ARTIKULS, P.ISN"));
        q.setParam(u"N", nodala);
        q.open();
        for (; !q.eof(); q.next())
            preces.push_back({q.field(0).asInt(), q.field(1).asString(), q.field(2).asString(), q.field(3).asDouble()});
    }
    const int kopa = int(preces.size());
    QStringList rindas{QStringLiteral("<?xml version='1.0' encoding='UTF-8'?>")};
    // one goods card for the whole run, asked once per item
    TN_KlprecInfo info(c, l, f, 0);
    int n = 0;
    for (const Prece& p : preces) {
        ++n;
        if (gaita && n % 50 == 0) gaita(n, kopa);
        info.ISN = p.isn;
        info.IeladetPecISN();
        info.DATUMS = QDateTime(diena, {});
        info.ISKLIENT = klients;
        info.KLIENTNODALAFLAG = 1;
        info.ISNODALA = nodala;
        const double cena = info.Cena();
        const double ar = core::roundMoney(cena * (1 + info.Atlaide / 100.0));
        rindas << QStringLiteral("\t<product>") << QStringLiteral("\t\t<ean_code>") + p.artikuls2 + QStringLiteral("</ean_code>")
               << QStringLiteral("\t\t<supplier_code>") + p.artikuls + QStringLiteral("</supplier_code>")
               << QStringLiteral("\t\t<price>") + core::formatFloat(u"0.00", ar) + QStringLiteral("</price>")
               // + 0.0: a sum rounded to minus zero is written as 0
               << QStringLiteral("\t\t<stock>") + core::formatFloat(u"0", core::roundHalfAway(p.atlikums, 0) + 0.0) +
                      QStringLiteral("</stock>")
               << QStringLiteral("\t</product>");
    }
    if (gaita) gaita(kopa, kopa);
    return rindas;
}
