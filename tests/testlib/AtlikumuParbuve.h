#pragma once
#include "common/stock/TekAtlikumi.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include <QStringList>
#include <cmath>
#include <gtest/gtest.h>

namespace testlib {

// The current stock's non-zero rows, "goods|department|approval|quantity".
inline QStringList tekAtlikumi(db::Connection& c, db::Transaction* tr = nullptr) {
    QStringList r;
    db::Query q(c,
                QStringLiteral("SELECT ISPRECE, ISNODALA, NELEGALIZ, ATLIKUMS FROM O_TEKATLIK WHERE "
                               "ABS(ATLIKUMS) > 0.0005 ORDER BY 1, 2, 3"),
                tr);
    for (q.open(); !q.eof(); q.next())
        r << QStringLiteral("%1|%2|%3|%4")
                 .arg(q.field(0).asInt())
                 .arg(q.field(1).asInt())
                 .arg(q.field(2).asString())
                 .arg(q.field(3).asDouble(), 0, 'f', 3);
    return r;
}

// The ledger's movements per goods item and department, its month sums per month (quantity and purchase
// value) and its year sums per kind and year (count, quantity, purchase value with VAT, sale value), the
// non-zero ones.
inline QStringList kustibuSummas(db::Connection& c) {
    QStringList r;
    for (const char* s :
         {"SELECT ISPRECE, ISNODALA, 0, SUM(DAUDZUMS) FROM O_KUSTIBAS WHERE VEIDS <> 7 GROUP BY 1, 2",
          "SELECT ISPRECE, ISNODALA, EXTRACT(YEAR FROM MENESIS) * 100 + EXTRACT(MONTH FROM MENESIS), "
          "SUM(DAUDZUMS) FROM O_KUSTIBU_MENESI GROUP BY 1, 2, 3",
          "SELECT ISPRECE, ISNODALA, -EXTRACT(YEAR FROM MENESIS) * 100 - EXTRACT(MONTH FROM MENESIS), "
          "SUM(IEP_SUMMA) FROM O_KUSTIBU_MENESI GROUP BY 1, 2, 3",
          "SELECT ISPRECE, VEIDS, GADS, SUM(SKAITS) FROM O_KUSTIBU_GADI GROUP BY 1, 2, 3",
          "SELECT ISPRECE, VEIDS, GADS + 10000, SUM(DAUDZUMS) FROM O_KUSTIBU_GADI GROUP BY 1, 2, 3",
          "SELECT ISPRECE, VEIDS, GADS + 20000, SUM(IEP_PVN) FROM O_KUSTIBU_GADI GROUP BY 1, 2, 3",
          "SELECT ISPRECE, VEIDS, GADS + 30000, SUM(PARD_SUMMA) FROM O_KUSTIBU_GADI GROUP BY 1, 2, 3"}) {
        db::Query q(c, QString::fromLatin1(s));
        for (q.open(); !q.eof(); q.next())
            if (std::abs(q.field(3).asDouble()) > 0.0005)
                r << QStringLiteral("%1|%2|%3|%4")
                         .arg(q.field(0).asInt())
                         .arg(q.field(1).asInt())
                         .arg(q.field(2).asInt())
                         .arg(q.field(3).asDouble(), 0, 'f', 3);
    }
    r.sort();
    return r;
}

// The current stock and the ledger as a job left them (committed) equal their rebuild from the
// documents, with one current-stock row per goods item, department and approval.
inline void atlikumiKaParbuve(db::Connection& c) {
    EXPECT_EQ(
        db::scalar<int>(c, QStringLiteral("SELECT COUNT(*) FROM (SELECT ISPRECE FROM O_TEKATLIK GROUP BY "
                                          "ISPRECE, ISNODALA, NELEGALIZ HAVING COUNT(*) > 1)")),
        0);
    const QStringList atlikumi = tekAtlikumi(c), kustibas = kustibuSummas(c);
    {
        auto tr = c.newTransaction();
        PrarekinatTekAtlikumus(c, *tr);
        tr->commit();
    }
    c.shared().commitRetaining();
    EXPECT_EQ(tekAtlikumi(c), atlikumi);
    EXPECT_EQ(kustibuSummas(c), kustibas);
}

// The current stock as a job left it (committed) equals its recount from the ledger as it stands, the
// recount undone: for a job killed between two units, whose ledger only its rerun completes.
inline void atlikumiKaKustibas(db::Connection& c) {
    c.shared().commitRetaining();
    const QStringList atlikumi = tekAtlikumi(c);
    std::vector<int> preces;
    {
        db::Query q(c, QStringLiteral("SELECT ISPRECE FROM O_KUSTIBAS UNION SELECT ISPRECE FROM O_TEKATLIK"));
        for (q.open(); !q.eof(); q.next())
            preces.push_back(q.field(0).asInt());
    }
    auto tr = c.newTransaction();
    {
        // undone whole: a firm a killed reduction holds refuses the recount's writes, so this save lets
        // go of the hold for itself alone
        db::SaveScope undone(*tr);
        db::Query(c, QStringLiteral("UPDATE O_DARBU_TURETAJI SET AIZTURE = 0 WHERE AIZTURE = 1"), tr.get())
            .exec();
        TekAtlikumiNoKustibam(c, *tr, preces);
        EXPECT_EQ(tekAtlikumi(c, tr.get()), atlikumi) << "the current stock is not as its ledger stands";
    }
    tr->rollback();
}

} // namespace testlib
