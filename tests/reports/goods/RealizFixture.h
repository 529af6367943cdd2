#pragma once
#include "tests/reports/AtskaisuFixture.h"

#include "platform/db/Sql.h"
#include "platform/office/SheetReader.h"
#include "reports/ramis/PrAtskaite.h"

// The report fixture with goods groups (water in "Dzērieni", bread in "Maizes"), a litre volume on
// the water, a third department and, beyond March, a sale of bread on 15.07.2023 and one of water on
// 10.06.2024 in the warehouse: the ends of a twelve-month period.
class RealizTests : public AtskaisuTests {
protected:
    void SetUp() override {
        AtskaisuTests::SetUp();
        db::SaveScope save(z.conn());
        dzerieni = ins("INSERT INTO N_PRGRUP (GNOS) VALUES ('Dzērieni') RETURNING ISN");
        maizes = ins("INSERT INTO N_PRGRUP (GNOS) VALUES ('Maizes') RETURNING ISN");
        exec(QStringLiteral("UPDATE N_KLPREC SET ISPRGRUPA = %1, LITRAZA = 0.5 WHERE ISN = %2")
                 .arg(dzerieni)
                 .arg(udens));
        exec(QStringLiteral("UPDATE N_KLPREC SET ISPRGRUPA = %1 WHERE ISN IN (%2, %3, %4)")
                 .arg(maizes)
                 .arg(maize)
                 .arg(tara)
                 .arg(koks));
        trese = ins("INSERT INTO N_DEPART (GNOS) VALUES ('Veikals Tukums') RETURNING ISN");
        const qint64 jul = pavadzime("15.07.2023", nodala, klients, "F");
        rinda(jul, maize, 3, 2.00, 1.20);
        const qint64 jun = pavadzime("10.06.2024", nodala, klients, "F");
        rinda(jun, udens, 7, 1.00, 0.60);
        save.commit();
    }

    // A current-stock row of the goods item in the department.
    void tekosais(qint64 prece, qint64 nod, double q, const char* nelegaliz = "F") {
        saglabat(
            QStringLiteral("INSERT INTO O_TEKATLIK (ISPRECE, ISNODALA, NELEGALIZ, ATLIKUMS) VALUES (%1, %2, "
                           "'%3', %4)")
                .arg(prece)
                .arg(nod)
                .arg(QString::fromLatin1(nelegaliz))
                .arg(q));
    }

    // The rows of a workbook the report wrote into the report folder.
    office::SheetTable lapa(const char* fails) {
        QVector<office::SheetTable> lapas;
        EXPECT_TRUE(office::SheetReader::read(dir.file(QString::fromLatin1(fails)), lapas));
        return lapas.isEmpty() ? office::SheetTable() : lapas.first();
    }

    qint64 dzerieni = 0, maizes = 0, trese = 0;
};
