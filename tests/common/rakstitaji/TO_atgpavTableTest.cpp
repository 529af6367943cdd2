/*
 * Drives the return writer through its call order, O_ATGPAVInsert for the header, O_ATGPRCInsert
 * for the lines, then Saglabat, and checks the rows, log and stock left behind. The fixture
 * commits a department holding 10 of A1, and the stock figures expected in the tests are counted
 * from that 10. Writers work on c(), where their unsaved rows can be read, while cits shows what
 * has been committed. Input travels in the writer's public fields, which the inserts also fill
 * with the values they resolved.
 */
#include "common/rakstitaji/TO_atgpavTable.h"
#include "common/data/MainFormDati.h"
#include "common/stock/Atlikumi.h"
#include "platform/core/Error.h"
#include "sesija/Atlikumi.h"
#include "tests/common/rakstitaji/RakstitajuVide.h"
#include "tests/testlib/Golden.h"

class AtgpavRakstitajs : public RakstitajuVide {
protected:
    void SetUp() override {
        RakstitajuVide::SetUp();
        n = nodala();
        k = klients(QStringLiteral("K-1"));
        arpus = klients(QStringLiteral("A-1"), 0, QStringLiteral("T"));
        trisPreces();
        // Comes last because it receives p1 into n, so both must exist, and its commit makes the
        // clients and goods visible to cits.
        sakumaStavoklis(n);
    }
    int n = 0, k = 0, arpus = 0;
};

// A return from a buyer by client code with lines by goods key, by a found article, by an unknown
// article (new goods), by an unknown article without a name (goods 1) and by two articles.
TEST_F(AtgpavRakstitajs, WritesTheWholeReturnAtTheClosingCommit) {
    arPrecuObjektu();
    // Higher keys than this belong to goods created during the test; the dump and the stamp check
    // select by it.
    const int pedejaPrece = db::scalar<int>(c(), QStringLiteral("SELECT MAX(ISN) FROM N_KLPREC"));
    const QStringList atlikumiPirms = tekAtlikumi(*cits);
    {
        TO_atgpavTable w(c(), d.LietotajaDati());
        w.KL_IDKODS = QStringLiteral("K-1");
        w.ISNODALA = n;
        w.FROM_WHAT = 2;
        w.DATUMS = QDate(2024, 3, 10);
        w.NR_PAVADZ = QStringLiteral("A-123456789012345678");
        w.OperacijuPiezimes = QStringLiteral("No pavadzīmes");
        w.KustetAtlikumu = true;
        EXPECT_GT(w.O_ATGPAVInsert(), 0);
        EXPECT_EQ(w.ISKLIENT, k);
        EXPECT_EQ(w.ISAGENTS, 1);

        w.ISPRECE = p1;
        w.DAUDZUMS = 2;
        w.CENA = 10;
        w.O_ATGPRCInsert();
        w.ISPRECE = 0;
        w.ARTIKULS = QStringLiteral("B1");
        w.O_ATGPRCInsert();
        w.ARTIKULS = QStringLiteral("NAV-1");
        w.O_ATGPRCInsert(); // no name: goods 1
        w.ARTIKULS = QStringLiteral("JAUNS-1");
        w.GNOS = QStringLiteral("Jauna prece");
        w.NODOKLIS = 21;
        w.O_ATGPRCInsert();
        // X is no article of the prepared goods, but C2 is the second article of C1, so the line
        // can reach p3 through ARTIKULS2.
        w.ARTIKULS = QStringLiteral("X");
        w.ARTIKULS2 = QStringLiteral("C2");
        w.DAUDZUMS = 3;
        w.O_ATGPRCInsert();

        citsNeredz({"O_ATGPAV", "O_ATGPRC", "O_OPERACIJAS"});
        EXPECT_EQ(tekAtlikumi(*cits), atlikumiPirms);
        w.Saglabat();
    }
    QStringList dump;
    dump << rindas(*cits, QStringLiteral("SELECT ISKLIENT, ISNODALA, ISAGENTS, ISMASINA, DATUMS, DAT_ATKR, "
                                         "NR_PAVADZ, FROM_WHAT, NELEGALIZ, IEVKODS FROM O_ATGPAV"));
    dump << rindas(*cits, QStringLiteral("SELECT ISPRECE, CENA, DAUDZUMS, NODOKLIS, ISSERTIF FROM O_ATGPRC "
                                         "ORDER BY ISN"));
    dump << rindas(
        *cits,
        QStringLiteral("SELECT ISN, ARTIKULS, GNOS, NODOKLIS FROM N_KLPREC WHERE ISN > %1").arg(pedejaPrece));
    redzamsKaGolden(dump, QStringLiteral("atgpav.dump"));
    jaunasPrecesNoPrecuObjekta(pedejaPrece);
}

// Stock by direction, VAT of a client outside VAT, the header's department and date for every line.
TEST_F(AtgpavRakstitajs, MovesStockByDirectionWithTheHeadersDepartment) {
    struct Gadijums {
        int noKa, klients;
        double atlikums, pvn;
    };
    // From 10 in stock and a quantity of 5, direction 1 gives 10 - 5 = 5 and direction 2 gives 10
    // + 5 = 15. The third case repeats direction 1 for the client with NAVAPGRNOD 'T': VAT 0,
    // although A1 carries 21.
    for (const Gadijums& g : {Gadijums{1, k, 5, 21}, Gadijums{2, k, 15, 21}, Gadijums{1, arpus, 5, 0}}) {
        SCOPED_TRACE(g.noKa);
        // Without the undo the second case would start from 5 and end at 10 instead of 15.
        db::SaveScope neturet(c()); // each case's waybill saved inside it and undone with it
        TO_atgpavTable w(c(), d.LietotajaDati());
        w.ISKLIENT = g.klients;
        w.ISNODALA = n;
        w.FROM_WHAT = g.noKa;
        w.DATUMS = QDate(2024, 3, 10);
        w.KustetAtlikumu = true;
        w.O_ATGPAVInsert();
        // Values changed after the header insert must not reach the line: the line insert puts the
        // header's department and date back.
        w.ISNODALA = 9999;
        w.DATUMS = QDate(2020, 1, 1);
        w.ISPRECE = p1;
        w.DAUDZUMS = 5;
        w.O_ATGPRCInsert();
        EXPECT_EQ(w.ISNODALA, n);
        EXPECT_EQ(w.DATUMS, QDate(2024, 3, 10));
        w.Saglabat();
        EXPECT_EQ(TekosaisAtlikums(d, p1, n, QStringLiteral("F")), g.atlikums);
        EXPECT_EQ(db::scalar<double>(c(), QStringLiteral("SELECT NODOKLIS FROM O_ATGPRC WHERE ISN = :I"),
                                     {{"I", w.RindasISN}}),
                  g.pvn);
    }
}

// An unknown department (9999), a zero ISMASINA and a client left unset all fall back to key 1, in
// the writer's fields as well. DAT_ATKR is not set either and is stored equal to DATUMS. The row
// is read on c() because nothing has been saved.
TEST_F(AtgpavRakstitajs, HeaderDefaultsUnknownReferencesAndDates) {
    TO_atgpavTable w(c(), d.LietotajaDati());
    w.ISNODALA = 9999;
    w.ISMASINA = 0;
    w.DATUMS = QDate(2024, 3, 10);
    w.O_ATGPAVInsert();
    EXPECT_EQ(w.ISNODALA, 1);
    EXPECT_EQ(w.ISMASINA, 1);
    EXPECT_EQ(w.ISKLIENT, 1);
    EXPECT_EQ(rindas(c(), QStringLiteral("SELECT ISNODALA, ISKLIENT, DAT_ATKR FROM O_ATGPAV WHERE ISN = %1")
                              .arg(w.ISATGPAV)),
              QStringList{QStringLiteral("1|1|10.03.2024")});
}

// A stock movement the database refuses at the save fails the save whole: no line stays without its
// movement, and nothing of the waybill stays.
TEST_F(AtgpavRakstitajs, AFailingMovementFailsTheSaveWhole) {
    // The generator starts at 1, so the first write to O_TEKATLIK draws 0 and raises, and the next
    // draws -1 and passes. The line insert below succeeds, which shows that it leaves the stock
    // table alone until Saglabat.
    kludainas(QStringLiteral("O_TEKATLIK"), 1);
    {
        TO_atgpavTable w(c(), d.LietotajaDati());
        w.ISKLIENT = k;
        w.ISNODALA = n;
        w.FROM_WHAT = 1;
        w.DATUMS = QDate(2024, 3, 10);
        w.KustetAtlikumu = true;
        w.O_ATGPAVInsert();
        w.ISPRECE = p1;
        w.DAUDZUMS = 5;
        w.O_ATGPRCInsert();
        EXPECT_GT(w.RindasISN, 0);
        EXPECT_THROW(w.Saglabat(), core::Error);
    }
    // Counted on the writer's own connection, so rows left behind uncommitted would be found too.
    EXPECT_EQ(skaits(c(), "O_ATGPAV"), 0);
    EXPECT_EQ(skaits(c(), "O_ATGPRC"), 0);
    EXPECT_EQ(skaits(c(), "O_OPERACIJAS", "TAUSTINS = 'J'"), 0);
    EXPECT_EQ(TekosaisAtlikums(d, p1, n, QStringLiteral("F")), 10);
}
