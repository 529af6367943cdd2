#pragma once
#include "platform/db/SaveScope.h"
#include "tests/testlib/DrukasFixture.h"

#include <QDate>

// The database of the report tests: two departments, two clients, goods in extra groupings and,
// in March 2024, sales waybills approved and not, a return from a buyer, and a sale after the
// period. Report tests add what their report needs beyond it with the helpers below: receipts
// (with a certificate), stock-taking acts (optimised or plain, approved or not) and promotions.
class AtskaisuTests : public DrukasTests {
protected:
    void SetUp() override {
        DrukasTests::SetUp();
        // committed, as a report reads in a snapshot of its own
        db::SaveScope save(z.conn());
        veikals = ins("INSERT INTO N_DEPART (GNOS) VALUES ('Veikals Cēsis') RETURNING ISN");
        pircejs = ins("INSERT INTO N_KLIENT (GNOS) VALUES ('SIA Pircējs') RETURNING ISN");
        exec(QStringLiteral("UPDATE N_KLPREC SET ISPAPILDGRUP3 = 7 WHERE ISN = %1").arg(maize));
        exec(QStringLiteral("UPDATE N_KLPREC SET ISPAPILDGRUP3 = 8 WHERE ISN = %1").arg(udens));

        pzApstiprinata = pavadzime("10.03.2024", nodala, klients, "F");
        rinda(pzApstiprinata, udens, 5, 1.00, 0.60);
        rinda(pzApstiprinata, maize, 2, 2.00, 1.20);
        pzNeapstiprinata = pavadzime("15.03.2024", veikals, pircejs, "T");
        rinda(pzNeapstiprinata, maize, 4, 2.50, 1.20);
        pzPecPerioda = pavadzime("01.04.2024", nodala, klients, "F");
        rinda(pzPecPerioda, udens, 1, 1.00, 0.60);

        atgriezta =
            ins(QStringLiteral("INSERT INTO O_ATGPAV (DATUMS, NR_PAVADZ, ISKLIENT, ISNODALA, FROM_WHAT) "
                               "VALUES ('12.03.2024', 'A-1', %1, %2, 2) RETURNING ISN")
                    .arg(klients)
                    .arg(nodala));
        exec(QStringLiteral("INSERT INTO O_ATGPRC (ISATGPAV, ISPRECE, DAUDZUMS, CENA, IEP_CENA) "
                            "VALUES (%1, %2, 1, 2.00, 1.20)")
                 .arg(atgriezta)
                 .arg(maize));
        save.commit();
    }

    // A change the reports are to see: committed at once.
    void saglabat(const QString& sql) {
        db::SaveScope save(z.conn());
        exec(sql);
        save.commit();
    }

    qint64 pavadzime(const char* datums, qint64 nod, qint64 kl, const char* nelegaliz) {
        return ins(QStringLiteral("INSERT INTO O_PAVOUT (DATUMS, NR_PAVADZ, ISKLIENT, ISNODALA, NELEGALIZ) "
                                  "VALUES ('%1', 'P-%2', %3, %4, '%5') RETURNING ISN")
                       .arg(QString::fromLatin1(datums))
                       .arg(++m_numurs)
                       .arg(kl)
                       .arg(nod)
                       .arg(QString::fromLatin1(nelegaliz)));
    }
    void rinda(qint64 pz, qint64 prece, double daudzums, double cena, double iepCena, double nodoklis = 21) {
        db::Query q(z.conn(),
                    QStringLiteral("INSERT INTO O_PRCOUT (ISPAVOUT, ISPRECE, DAUDZUMS, CENA, IEP_CENA, "
                                   "NODOKLIS, PIECENOJ) VALUES (:PZ, :P, :D, :C, :I, :N, 0)"));
        q.setParam(u"N", nodoklis);
        q.setParam(u"PZ", pz);
        q.setParam(u"P", prece);
        q.setParam(u"D", daudzums);
        q.setParam(u"C", cena);
        q.setParam(u"I", iepCena);
        q.exec();
    }

    // A stock-taking act of the department (the warehouse when 0) counting the goods at 1.20 / 2.00.
    qint64 akts(const char* datums, const char* optimizets, std::vector<std::pair<qint64, double>> rindas,
                qint64 nod = 0, const char* neapstiprinats = "F") {
        const qint64 a =
            ins(QStringLiteral("INSERT INTO O_PRATL_PAV (ISNODALA, DATUMS, OPTIMIZETS, NEAPSTIPR) "
                               "VALUES (%1, '%2', '%3', '%4') RETURNING ISN")
                    .arg(nod ? nod : nodala)
                    .arg(QString::fromLatin1(datums), QString::fromLatin1(optimizets),
                         QString::fromLatin1(neapstiprinats)));
        for (const auto& [prece, daudzums] : rindas)
            exec(
                QStringLiteral("INSERT INTO O_PRATL_PRC (ISPRATLPAV, ISPRECE, DAUDZUMS, IEP_CENA, PARD_CENA) "
                               "VALUES (%1, %2, %3, 1.20, 2.00)")
                    .arg(a)
                    .arg(prece)
                    .arg(daudzums));
        return a;
    }

    // A repricing act of the department, a promotion (kind 1) or a plain repricing (0), listing the
    // goods item, with its promotion period.
    qint64 akcija(qint64 nod, int veids, qint64 prece, const char* no, const char* lidz) {
        const qint64 a =
            ins(QStringLiteral("INSERT INTO O_PARCPV (ISNODALA, PZ_VEIDS, AKCIJA_NO, AKCIJA_LIDZ) "
                               "VALUES (%1, %2, '%3', '%4') RETURNING ISN")
                    .arg(nod)
                    .arg(veids)
                    .arg(QString::fromLatin1(no), QString::fromLatin1(lidz)));
        exec(QStringLiteral("INSERT INTO O_PARCPR (ISPARCPV, ISPRECE) VALUES (%1, %2)").arg(a).arg(prece));
        return a;
    }

    // A receiving waybill of the warehouse from the supplier with one line, received on `datums`; the
    // line carries the fixture's certificate.
    qint64 sanemsana(const char* datums, qint64 prece, double daudzums, double cena = 1.20,
                     double pard = 2.00) {
        const qint64 pz =
            ins(QStringLiteral("INSERT INTO O_PAVADZ (ISNODALA, ISKLIENT, NR_PAVADZ, DAT_PAVADZ, DAT_SANEM, "
                               "NELEGALIZ) VALUES (%1, %2, 'S-%3', '%4', '%4', 'F') RETURNING ISN")
                    .arg(nodala)
                    .arg(klients)
                    .arg(++m_numurs)
                    .arg(QString::fromLatin1(datums)));
        db::Query q(
            z.conn(),
            QStringLiteral("INSERT INTO O_PRECE (ISPAVADZ, ISPRECE, DAUDZUMS, CENA, ATLAIDE, NODOKLIS, "
                           "PARD_CENA, ISSERTIF) VALUES (:PZ, :P, :D, :C, 0, 21, :PC, :S)"));
        q.setParam(u"PZ", pz);
        q.setParam(u"P", prece);
        q.setParam(u"D", daudzums);
        q.setParam(u"C", cena);
        q.setParam(u"PC", pard);
        q.setParam(u"S", sertifikats);
        q.exec();
        return pz;
    }

    const QDate marts1{2024, 3, 1}, marts31{2024, 3, 31};
    qint64 veikals = 0, pircejs = 0;
    qint64 pzApstiprinata = 0, pzNeapstiprinata = 0, pzPecPerioda = 0, atgriezta = 0;

private:
    int m_numurs = 0;
};
