#pragma once
#include "tests/reports/special-statistics/SpecDatiFixture.h"

// The special statistics' data with what ordering, planning and forecasting read beyond it: water
// received into the warehouse on 20 February (30 at 1.20, sale price 2.00) and bread on 29 February
// (10 at 1.00), an order to the supplier (40 water, 25 February) and one from the first shop (7
// water, 3 March), water moved from the warehouse to the shop (4, 16 March, 1.30 with 21 % VAT), 3
// water returned to the supplier (18 March), a count of 5 bread in the shop (20 March), and water sold
// in the previous year (3 on 28 February and 6 on 15 March 2023).
class PlanosanasTests : public SpecDatiTests {
protected:
    void SetUp() override {
        SpecDatiTests::SetUp();
        db::SaveScope save(z.conn());
        sanemsana("20.02.2024", udens, 30, 1.20, 2.00);
        sanemsana("29.02.2024", maize, 10, 1.00, 1.80);
        pasutijums("25.02.2024", 1, klients, udens, 40);
        pasutijums("03.03.2024", 2, klienti[0], udens, 7);
        parvietosana("16.03.2024", nodala, veikals, udens, 4, 1.30, 2.00);
        const qint64 a =
            ins(QStringLiteral(
                    "INSERT INTO O_ATGPAV (DATUMS, NR_PAVADZ, ISKLIENT, ISNODALA, FROM_WHAT, NELEGALIZ) "
                    "VALUES ('18.03.2024', 'A-3', %1, %2, 1, 'F') RETURNING ISN")
                    .arg(klients)
                    .arg(nodala));
        exec(QStringLiteral("INSERT INTO O_ATGPRC (ISATGPAV, ISPRECE, DAUDZUMS, CENA, IEP_CENA, NODOKLIS, "
                            "PIECENOJ) VALUES (%1, %2, 3, 1.20, 1.20, 21, 0)")
                 .arg(a)
                 .arg(udens));
        akts("20.03.2024", "F", {{maize, 5}}, veikals);
        rinda(pavadzime("28.02.2023", nodala, klienti[0], "F"), udens, 3, 1.00, 0.50);
        rinda(pavadzime("15.03.2023", nodala, klienti[1], "F"), udens, 6, 1.00, 0.50);
        save.commit();
    }

    qint64 pasutijums(const char* datums, int veids, qint64 kl, qint64 prece, double daudzums) {
        const qint64 p =
            ins(QStringLiteral("INSERT INTO O_PASPAV (PIEGADPIRCEJS, DATUMS, NR_PAVADZ, ISKLIENT, "
                               "ISNODALA) VALUES (%1, '%2', 'O-%3', %4, %5) RETURNING ISN")
                    .arg(veids)
                    .arg(QString::fromLatin1(datums))
                    .arg(kl)
                    .arg(kl)
                    .arg(nodala));
        exec(QStringLiteral("INSERT INTO O_PASPRC (ISPASPAV, ISPRECE, DAUDZUMS, CENA) VALUES (%1, %2, %3, 1)")
                 .arg(p)
                 .arg(prece)
                 .arg(daudzums));
        return p;
    }
    qint64 parvietosana(const char* datums, qint64 no, qint64 uz, qint64 prece, double daudzums, double cena,
                        double pard) {
        const qint64 p =
            ins(QStringLiteral("INSERT INTO O_PARPAV (DATUMS, NR_PAVADZ, ISNODALANO, ISNODALAUZ, "
                               "NELEGALIZ) VALUES ('%1', 'PP-%2', %3, %4, 'F') RETURNING ISN")
                    .arg(QString::fromLatin1(datums))
                    .arg(prece)
                    .arg(no)
                    .arg(uz));
        exec(QStringLiteral("INSERT INTO O_PARPRC (ISPARVPAV, ISPRECE, DAUDZUMS, CENA, PARD_CENA, NODOKLIS) "
                            "VALUES (%1, %2, %3, %4, %5, 21)")
                 .arg(p)
                 .arg(prece)
                 .arg(daudzums)
                 .arg(cena)
                 .arg(pard));
        return p;
    }
};
