#include "Klasifikatori/preces/PrecesPiecenojumi.h"
#include "common/data/Operacijas.h"
#include "common/stock/Cenas.h"
#include "platform/core/Rounding.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include <QDate>
#include <vector>

namespace {

double piecenojumaBaze(db::Connection& c, qint64 prece, int n) {
    const QString izteiksme = QStringLiteral("CENA*(1+ATLAIDE/100)");
    const int nodala =
        db::scalar<int>(c, QStringLiteral("SELECT FIRST 1 ISN FROM N_DEPART WHERE CENKODS = :N"), {{"N", n}});
    if (nodala >= 1)
        return PedejaIepirkumaCena(int(prece), nodala, izteiksme, QStringLiteral("CENA"),
                                   QDate::currentDate());
    std::vector<int> visas;
    {
        db::Query q(c, QStringLiteral("SELECT ISN FROM N_DEPART"));
        for (q.open(); !q.eof(); q.next())
            visas.push_back(q.field(0).asInt());
    }
    for (int k : visas) {
        const double b =
            PedejaIepirkumaCena(int(prece), k, izteiksme, QStringLiteral("CENA"), QDate::currentDate());
        if (b > 0) return b;
    }
    return 0;
}

} // namespace

bool ParrekinatPiecenojumu(db::Connection& c, qint64 prece, int n) {
    if (n < 1 || n > 16) return false;
    db::Query r(c, QStringLiteral("SELECT PARDCENA%1, NODOKLIS FROM N_KLPREC WHERE ISN = :K").arg(n));
    r.setParam(u"K", prece);
    r.open();
    if (r.eof()) return false;
    const double cena = r.field(0).asDouble(), pvn = r.field(1).asDouble();
    r.close();
    if (!(cena > 0)) return false;
    const double baze = piecenojumaBaze(c, prece, n);
    if (!(baze > 0)) return false;
    db::Query u(c, QStringLiteral("UPDATE N_KLPREC SET PIECEN%1 = :P WHERE ISN = :K").arg(n));
    u.setParam(u"P", core::roundHalfEven(cena / (1 + pvn / 100) / baze * 100 - 100, 3)).setParam(u"K", prece);
    u.exec();
    return true;
}

int ParrekinatGrupasPiecenojumus(db::Connection& c, qint64 grupa) {
    std::vector<qint64> preces;
    QString grupasNosaukums;
    {
        db::Query q(
            c, QStringLiteral("SELECT G.GNOS, K.ISN FROM N_KLPREC K JOIN N_PRGRUP G ON G.ISN = K.ISPRGRUPA "
                              "WHERE K.ISPRGRUPA = :G ORDER BY K.ISN"));
        q.setParam(u"G", grupa);
        for (q.open(); !q.eof(); q.next()) {
            if (preces.empty()) grupasNosaukums = q.field(0).asString();
            preces.push_back(q.field(1).asInt64());
        }
    }
    db::SaveScope save(c);
    InsertOperacijaIB(QStringLiteral("L"), grupasNosaukums, QStringLiteral("N_KLPREC"), QDate::currentDate(),
                      int(grupa), QStringLiteral("Maina piecenojumu visai grupai"));
    for (qint64 p : preces)
        for (int n = 1; n <= 15; ++n) // price 16 keeps its markup
            ParrekinatPiecenojumu(c, p, n);
    save.commit();
    return int(preces.size());
}
