#pragma once
#include "tests/reports/AtskaisuFixture.h"

#include "platform/db/Sql.h"

#include <QProcess>

// The report database with stock movements of every kind placed at 3D storage places of the
// warehouse (A and B) and the shop (C): receipts on 01.03, a transfer of bread from the warehouse
// to the shop on 05.03, the sales and the buyer's return of the report fixture (unplaced lines get
// place A or C), an approved stock-taking act of the warehouse's water on 20.03, an unapproved
// sale after it on 25.03 and a return to the supplier on 26.03.
class KrajumuTests : public AtskaisuTests {
protected:
    // The text of a PDF file as pdftotext lays it out, its white space folded.
    static QString pdfTeksts(const QString& pdf) {
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        EXPECT_TRUE(p.waitForFinished(30000)) << pdf.toStdString();
        return QString::fromUtf8(p.readAllStandardOutput()).simplified();
    }
    void SetUp() override {
        AtskaisuTests::SetUp();
        db::SaveScope save(z.conn());
        vietaA = vieta("A-1-1");
        vietaB = vieta("B-2-1");
        vietaC = vieta("C-1-1");
        sanemsana("01.03.2024", udens, 20, 0.40);
        sanemsana("01.03.2024", maize, 10, 1.00);
        exec(QStringLiteral("UPDATE O_PRECE SET IS3DVIETA = %1").arg(vietaA));
        const qint64 parv =
            ins(QStringLiteral("INSERT INTO O_PARPAV (DATUMS, NR_PAVADZ, ISNODALANO, ISNODALAUZ, "
                               "NELEGALIZ) VALUES ('05.03.2024', 'PV-1', %1, %2, 'F') "
                               "RETURNING ISN")
                    .arg(nodala)
                    .arg(veikals));
        exec(QStringLiteral("INSERT INTO O_PARPRC (ISPARVPAV, ISPRECE, DAUDZUMS, CENA, NODOKLIS, "
                            "IS3DVIETA_NO, IS3DVIETA_UZ) VALUES (%1, %2, 3, 1.00, 21, %3, %4)")
                 .arg(parv)
                 .arg(maize)
                 .arg(vietaA)
                 .arg(vietaC));
        exec(QStringLiteral("UPDATE O_PRCOUT SET IS3DVIETA = %1 WHERE ISPAVOUT IN (%2, %3)")
                 .arg(vietaA)
                 .arg(pzApstiprinata)
                 .arg(pzPecPerioda));
        exec(QStringLiteral("UPDATE O_PRCOUT SET IS3DVIETA = %1 WHERE ISPAVOUT = %2")
                 .arg(vietaC)
                 .arg(pzNeapstiprinata));
        exec(QStringLiteral("UPDATE O_ATGPRC SET IS3DVIETA = %1").arg(vietaA));
        // the act finds 12 bottles of water: 9 at A, 3 moved to B
        const qint64 akts =
            ins(QStringLiteral("INSERT INTO O_PRATL_PAV (ISNODALA, DATUMS, NR_PAVADZ, NEAPSTIPR) "
                               "VALUES (%1, '20.03.2024', 'INV-1', 'F') RETURNING ISN")
                    .arg(nodala));
        for (const auto& [v, d] : {std::pair{vietaA, 9}, std::pair{vietaB, 3}})
            exec(QStringLiteral("INSERT INTO O_PRATL_PRC (ISPRATLPAV, ISPRECE, DAUDZUMS, IS3DVIETA) VALUES "
                                "(%1, %2, %3, %4)")
                     .arg(akts)
                     .arg(udens)
                     .arg(d)
                     .arg(v));
        const qint64 neap = pavadzime("25.03.2024", nodala, pircejs, "T");
        rinda(neap, udens, 2, 1.00, 0.40);
        exec(QStringLiteral("UPDATE O_PRCOUT SET IS3DVIETA = %1 WHERE ISPAVOUT = %2").arg(vietaB).arg(neap));
        const qint64 atgr =
            ins(QStringLiteral("INSERT INTO O_ATGPAV (DATUMS, NR_PAVADZ, ISKLIENT, ISNODALA, "
                               "FROM_WHAT) VALUES ('26.03.2024', 'A-2', %1, %2, 1) RETURNING ISN")
                    .arg(klients)
                    .arg(nodala));
        exec(QStringLiteral(
                 "INSERT INTO O_ATGPRC (ISATGPAV, ISPRECE, DAUDZUMS, CENA, IS3DVIETA) VALUES (%1, %2, "
                 "1, 1.00, %3)")
                 .arg(atgr)
                 .arg(maize)
                 .arg(vietaA));
        save.commit();
    }

    qint64 vieta(const char* nosaukums) {
        return ins(QStringLiteral(
                       "INSERT INTO N_DEPART (GNOS, FLAG_3D, RINDA) VALUES ('%1', 'T', '1') RETURNING ISN")
                       .arg(QString::fromLatin1(nosaukums)));
    }
    double atlikums(const char* procedura, qint64 prece, qint64 nod, const QDate& d) {
        return db::scalar<double>(
            z.conn(),
            QStringLiteral("SELECT ATLIKUMS FROM %1(:P, :N, :D)").arg(QString::fromLatin1(procedura)),
            {{"P", prece}, {"N", nod}, {"D", QDateTime(d, QTime(0, 0))}});
    }

    qint64 vietaA = 0, vietaB = 0, vietaC = 0;
};
