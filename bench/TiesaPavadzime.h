#pragma once
// The bare SQL of one sales or receiving waybill as the writers write it, for the benchmarks that
// compare the writers with it: the header, then per line the goods row, the line and its "J" log row (in
// the name of `lietotajs`) with prepared statements, then the lines' stock movements in the goods' order,
// as the writers make them, and the header totals once. The caller's save scope holds it; throws what
// the database throws.
#include "common/data/Operacijas.h"
#include "common/rakstitaji/SummasVelak.h"
#include "platform/db/Sql.h"
#include <algorithm>
#include <vector>

struct TiesaPavadzime {
    bool izrakstisana = true;
    int klients = 0, nodala = 0;
    QDate datums;
    QString numurs;
    double daudzums = 1; // of each line; sales take it out of stock
};

inline int IerakstitTiesi(db::Connection& c, const QString& lietotajs, const TiesaPavadzime& p,
                          const std::vector<int>& preces) {
    rakstitaji::SummasVelak summas(c);
    const QString tabula = p.izrakstisana ? QStringLiteral("O_PRCOUT") : QStringLiteral("O_PRECE");
    const QDateTime tagad = QDateTime::currentDateTime();
    const qint64 galva = db::insertReturning(
        c,
        p.izrakstisana
            ? QStringLiteral(
                  "INSERT INTO O_PAVOUT (ISKLIENT, ISNODALA, DATUMS, NR_PAVADZ, NELEGALIZ, CITAS_IZM, "
                  "CITAS2_IZM, CITAS_18, CITAS2_18, IEVDAT, IEVKODS) VALUES (:K, :N, :D, :NR, 'F', 0, "
                  "0, 0, 0, :T, 'BENCH') RETURNING ISN")
            : QStringLiteral("INSERT INTO O_PAVADZ (ISKLIENT, ISNODALA, DAT_SANEM, DAT_PAVADZ, NR_PAVADZ, "
                             "NELEGALIZ, IEVDAT, IEVKODS) VALUES (:K, :N, :D, :D, :NR, 'F', :T, 'BENCH') "
                             "RETURNING ISN"),
        {{"K", p.klients}, {"N", p.nodala}, {"D", p.datums}, {"NR", p.numurs}, {"T", tagad}});
    db::Query prece(c, QStringLiteral("SELECT NODOKLIS, ARTIKULS FROM N_KLPREC WHERE ISN = :P"));
    db::Query rinda(
        c,
        p.izrakstisana
            ? QStringLiteral("INSERT INTO O_PRCOUT (ISPAVOUT, ISPRECE, CENA, DAUDZUMS, NODOKLIS, PIECENOJ, "
                             "IEP_CENA, ISSERTIF, IEVDAT, IEVKODS) VALUES (:H, :P, 1, :Q, :NOD, 0, 0, 1, :T, "
                             "'BENCH') RETURNING ISN")
            : QStringLiteral(
                  "INSERT INTO O_PRECE (ISPAVADZ, ISPRECE, CENA, DAUDZUMS, NODOKLIS, ATLAIDE, "
                  "ISSERTIF, VAL_KURSS, IEVDAT, IEVKODS) VALUES (:H, :P, 1, :Q, :NOD, 0, 1, 1, :T, "
                  "'BENCH') RETURNING ISN"));
    db::Query atlikums(c, QStringLiteral("EXECUTE PROCEDURE UPDATETEKATLIK(:P, :N, :Q, 'F', 1)"));
    for (int x : preces) {
        prece.setParam(u"P", x);
        prece.open();
        const double nodoklis = prece.field(0).asDouble();
        const QString artikuls = prece.field(1).asString();
        prece.close();
        rinda.setParam(u"H", galva).setParam(u"P", x).setParam(u"Q", p.daudzums).setParam(u"NOD", nodoklis);
        rinda.setParam(u"T", QDateTime::currentDateTime());
        rinda.open();
        const int isn = rinda.field(0).asInt();
        rinda.close();
        InsertOperacijaIB(c, lietotajs, QStringLiteral("J"), p.numurs, tabula, p.datums, isn, artikuls, {},
                          x);
    }
    std::vector<int> sakartotas = preces;
    std::sort(sakartotas.begin(), sakartotas.end());
    for (int x : sakartotas) {
        atlikums.setParam(u"P", x)
            .setParam(u"N", p.nodala)
            .setParam(u"Q", p.izrakstisana ? -p.daudzums : p.daudzums);
        atlikums.exec();
    }
    summas.Pievienot(tabula, int(galva));
    summas.Aprekinat();
    return int(galva);
}
