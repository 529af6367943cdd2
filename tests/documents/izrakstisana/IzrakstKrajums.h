#pragma once
#include "common/data/MainFormDati.h"
#include "common/data/Vaicajumi.h"
#include "common/stock/TekAtlikumi.h"
#include "platform/db/Query.h"
#include "sesija/Vaicajumi.h"
#include <QStringList>
#include <cmath>
#include <gtest/gtest.h>

// The current stock as "goods/department/approval=quantity", rows that are not zero, in key order:
// compared before and after a rebuild from the documents.
inline QStringList IzrKrajums(db::Connection& c) {
    QStringList r;
    db::Query q(
        c, QStringLiteral("SELECT ISPRECE, ISNODALA, NELEGALIZ, SUM(ATLIKUMS) FROM O_TEKATLIK GROUP BY 1, 2, "
                          "3 HAVING ABS(SUM(ATLIKUMS)) > 0.00001 ORDER BY 1, 2, 3"));
    for (q.open(); !q.eof(); q.next())
        r << QStringLiteral("%1/%2/%3=%4")
                 .arg(q.field(0).asInt())
                 .arg(q.field(1).asInt())
                 .arg(q.field(2).asString())
                 .arg(q.field(3).asDouble());
    return r;
}

// Waybills whose stored total without VAT differs from their lines and other costs, as
// "key:stored/lines"; empty when all agree.
inline QStringList IzrNesaskanotasSummas(db::Connection& c) {
    QStringList r;
    db::Query q(c,
                QStringLiteral("SELECT H.ISN, COALESCE(H.BEZPVNSUMMA, 0), (SELECT COALESCE(SUM(L.CENA * "
                               "L.DAUDZUMS * (1 + COALESCE(L.PIECENOJ, 0) / 100)), 0) FROM O_PRCOUT L WHERE "
                               "L.ISPAVOUT = H.ISN) + COALESCE(H.CITAS_IZM, 0) + COALESCE(H.CITAS2_IZM, 0) "
                               "FROM O_PAVOUT H ORDER BY H.ISN"));
    for (q.open(); !q.eof(); q.next())
        if (std::abs(q.field(1).asDouble() - q.field(2).asDouble()) > 0.011)
            r << QStringLiteral("%1:%2/%3")
                     .arg(q.field(0).asInt())
                     .arg(q.field(1).asDouble())
                     .arg(q.field(2).asDouble());
    return r;
}

// The current stock agrees with a rebuild from the documents, and every header with its lines.
inline void IzrSaskanoti(db::Connection& c, TMainFormDati& sesija) {
    const QStringList tagad = IzrKrajums(c);
    PrarekinatTekAtlikumus(GalvenaisSavienojums(sesija), sesija.TRAN_APREKINS());
    EXPECT_EQ(tagad, IzrKrajums(c));
    EXPECT_EQ(IzrNesaskanotasSummas(c), QStringList());
}
