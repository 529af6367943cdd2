#pragma once
#include "tests/reports/AtskaisuFixture.h"

// The report fixture's March sales grouped for the gross profit: water and bread in one goods group
// of the category "Pārtika", timber in a top-level group; bread's sale in the shop carries an extra
// discount of 10 %, timber sells at its cost.
class BrutoTests : public AtskaisuTests {
protected:
    void SetUp() override {
        AtskaisuTests::SetUp();
        db::SaveScope save(z.conn());
        kategorija = ins("INSERT INTO N_PRGRUP (GNOS, ISPARENT) VALUES ('Pārtika', 0) RETURNING ISN");
        grupa =
            ins(QStringLiteral("INSERT INTO N_PRGRUP (GNOS, ISPARENT) VALUES ('Ēdieni', %1) RETURNING ISN")
                    .arg(kategorija));
        augsta = ins("INSERT INTO N_PRGRUP (GNOS, ISPARENT) VALUES ('Būvmateriāli', 0) RETURNING ISN");
        exec(QStringLiteral("UPDATE N_KLPREC SET ISPRGRUPA = %1, ISPRKLIENT = %2 WHERE ISN IN (%3, %4)")
                 .arg(grupa)
                 .arg(klients)
                 .arg(udens)
                 .arg(maize));
        exec(QStringLiteral("UPDATE N_KLPREC SET ISPRGRUPA = %1, ISPRKLIENT = NULL, ARTIKULS2 = 'O''Brien' "
                            "WHERE ISN = %2")
                 .arg(augsta)
                 .arg(koks));
        exec(
            QStringLiteral("UPDATE O_PRCOUT SET SKONTO_ATL = -10 WHERE ISPAVOUT = %1").arg(pzNeapstiprinata));
        exec(QStringLiteral("UPDATE N_KLIENT SET PIEGADAT = 'T' WHERE ISN = %1").arg(klients));
        rinda(pavadzime("20.03.2024", nodala, pircejs, "F"), koks, 3, 1.00, 1.00);
        save.commit();
    }
    qint64 kategorija = 0, grupa = 0, augsta = 0;
};
