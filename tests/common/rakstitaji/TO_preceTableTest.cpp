/*
 * Drives TO_preceTable, which stores a goods receipt as one header and its lines, and checks the
 * rows it leaves in the database. A caller fills the writer's public fields, calls O_PAVADZInsert
 * to resolve the supplier and department and create the header, then O_PRECEInsert once per line,
 * and ends with Saglabat. Results come back in fields of the same object, such as ISPAVADZ,
 * RindasISPRECE and KludasTeksts. The tests use two connections: c() shares the writer's
 * transaction and sees its open work, while cits sees committed rows. The last test leaves the
 * writer aside and compares the block read of goods with the read of one.
 */
#include "common/rakstitaji/TO_preceTable.h"
#include "common/data/MainFormDati.h"
#include "common/rakstitaji/RakstitajuPreces.h"
#include "common/stock/Atlikumi.h"
#include "tests/common/rakstitaji/RakstitajuVide.h"
#include "tests/testlib/Golden.h"

// Gives the tests a department with code N-1, a supplier with VAT code LV100 and three goods, p1
// to p3. The codes are fixed here because the tests look these rows up by code, not by key.
class PreceRakstitajs : public RakstitajuVide {
protected:
    void SetUp() override {
        RakstitajuVide::SetUp();
        n = nodala();
        izpildit(QStringLiteral("UPDATE N_DEPART SET KODS = 'N-1' WHERE ISN = :N"), {{"N", n}});
        piegadatajs = ievietot(QStringLiteral("INSERT INTO N_KLIENT (GNOS, PVNKODS) VALUES ('P', 'LV100')"));
        trisPreces();
        // Gives p2 a name of its own, so that a line carrying just this name must resolve to p2.
        izpildit(QStringLiteral("UPDATE N_KLPREC SET GNOS = 'Sāls' WHERE ISN = :P"), {{"P", p2}});
        sakumaStavoklis(0);
    }
    int n = 0, piegadatajs = 0;
};

// A waybill by supplier VAT code and department code, lines by goods key, by a found article,
// by name, by an unknown article (new goods), by two articles and by nothing (goods 1).
TEST_F(PreceRakstitajs, WritesTheWholeWaybillAtTheClosingCommit) {
    arPrecuObjektu();
    // Taken before the writer runs: goods it creates get a higher key, so the dump can pick them
    // out with ISN > pedejaPrece.
    const int pedejaPrece = db::scalar<int>(c(), QStringLiteral("SELECT MAX(ISN) FROM N_KLPREC"));
    {
        TO_preceTable w(c(), d.LietotajaDati(), d.FirmasDati());
        w.KL_PVNKODS = QStringLiteral("LV100");
        w.NOD_KODS = QStringLiteral("N-1");
        w.DAT_SANEM = QDate(2024, 3, 10);
        // The number is 20 characters long, "S-" plus 18 digits, so the size check below proves
        // that it comes through at full length.
        w.NR_PAVADZ = QStringLiteral("S-123456789012345678");
        w.OperacijuPiezimes = QStringLiteral("Imports");
        w.O_PAVADZInsert();
        EXPECT_GT(w.ISPAVADZ, 0);
        EXPECT_EQ(w.ISKLIENT, piegadatajs);
        EXPECT_EQ(w.ISNODALA, n);
        // DAT_PAVADZ was never set; an empty document date takes the receipt date.
        EXPECT_EQ(w.DAT_PAVADZ, QDate(2024, 3, 10));
        EXPECT_EQ(w.NR_PAVADZ.size(), 20);

        w.ISPRECE = p1;
        w.DAUDZUMS = 2;
        w.CENA = 6;
        w.O_PRECEInsert();
        // The goods key is zeroed so that the article decides the line. The test clears keys by
        // hand between lines, or an earlier key could hide the lookup being tried.
        w.ISPRECE = 0;
        w.ARTIKULS = QStringLiteral("B1");
        w.O_PRECEInsert();
        w.ARTIKULS.clear();
        w.GNOS = QStringLiteral("Sāls");
        w.O_PRECEInsert();
        // RindasISPRECE tells which goods the line ended up with, while ISPRECE is the caller's
        // input.
        EXPECT_EQ(w.RindasISPRECE, p2);
        // No goods carry this article, so the line has to create them. The name, VAT rate and
        // reverse VAT mark set here are what the last query of the dump reads back from the new
        // goods row.
        w.ARTIKULS = QStringLiteral("JAUNS-1");
        w.GNOS = QStringLiteral("Jauna prece");
        w.NODOKLIS = 21;
        w.ZovadePVNReverss = 1;
        w.O_PRECEInsert();
        w.ARTIKULS = QStringLiteral("X");
        w.ARTIKULS2 = QStringLiteral("C2");
        w.O_PRECEInsert();
        // With ISPRECE still 0, clearing both articles and the name leaves nothing to search by,
        // which leads to goods 1.
        w.ARTIKULS.clear();
        w.ARTIKULS2.clear();
        w.GNOS.clear();
        w.O_PRECEInsert();
        EXPECT_EQ(w.RindasISPRECE, 1);

        // Must stand before Saglabat: header, lines and log rows have to stay hidden from other
        // connections until the whole waybill is complete, and the current stock must not move
        // early either.
        citsNeredz({"O_PAVADZ", "O_PRECE", "O_OPERACIJAS"});
        EXPECT_TRUE(tekAtlikumi(*cits).isEmpty());
        w.Saglabat();
    }
    QStringList dump;
    // Read through the second connection, so the golden file is compared with committed data. The
    // order of the queries is part of the expected text.
    dump << rindas(*cits,
                   QStringLiteral("SELECT ISKLIENT, ISNODALA, ISAGENTS, DAT_SANEM, DAT_PAVADZ, NR_PAVADZ, "
                                  "ISAPMAKSVEIDS, NELEGALIZ, QUIVO_EXPORT, PZ_BLOK, IEVKODS FROM O_PAVADZ"));
    // Sorting by key keeps the lines in the order they were inserted, so the dump is the same on
    // every run.
    dump << rindas(*cits,
                   QStringLiteral("SELECT ISPRECE, CENA, DAUDZUMS, NODOKLIS, PARD_CENA, ISSERTIF, VAL_KURSS, "
                                  "CENA_PAP2, PVN_REVERSS FROM O_PRECE ORDER BY ISN"));
    dump << rindas(
        *cits,
        QStringLiteral("SELECT ISN, ARTIKULS, GNOS, NODOKLIS, PVN_REVERSS FROM N_KLPREC WHERE ISN > %1")
            .arg(pedejaPrece));
    redzamsKaGolden(dump, QStringLiteral("prece.dump"));
    jaunasPrecesNoPrecuObjekta(pedejaPrece);
}

// With BezKludasLoga a final failure shows nothing: the caller reads KludasTeksts; the "E" row stays.
TEST_F(PreceRakstitajs, ASilentFailureKeepsItsTextForTheCaller) {
    kludainas(QStringLiteral("O_PAVADZ"), 5);
    TO_preceTable w(c(), d.LietotajaDati(), d.FirmasDati());
    // Has to be set before the insert, since the failure is reported inside that call.
    w.BezKludasLoga = true;
    w.NR_PAVADZ = QStringLiteral("9");
    w.O_PAVADZInsert();
    // A key of 0 is how the caller learns that no header was created.
    EXPECT_EQ(w.ISPAVADZ, 0);
    EXPECT_TRUE(zinas.shown.isEmpty());
    EXPECT_TRUE(w.KludasTeksts.startsWith(QStringLiteral("Neizdevās izveidot saņemšanas pavadzīmi !!!\n")))
        << w.KludasTeksts.toStdString();
    EXPECT_TRUE(w.KludasTeksts.contains(QStringLiteral("ZV_E_O_PAVADZ")));
    // Counted from the second connection, so the error row is committed even though the header is
    // not.
    EXPECT_EQ(skaits(*cits, "O_OPERACIJAS", "TAUSTINS = 'E' AND BAZE = 'O_PAVADZ'"), 1);
    EXPECT_EQ(skaits(*cits, "O_ERRORINFO"), 0);
}

// Line columns: sale price by the department's price number, VAT of a private supplier,
// currency rate and code, extra prices.
TEST_F(PreceRakstitajs, ResolvesLineColumns) {
    izpildit(QStringLiteral("UPDATE N_KLPREC SET PARDCENA3 = 3.3, PARDCENA7 = 1.3 WHERE ISN = :P"),
             {{"P", p1}});
    // PERSONA 'T' makes this a private supplier; its line is expected with VAT 0 where the other
    // cases get 21.
    const int persona =
        ievietot(QStringLiteral("INSERT INTO N_KLIENT (GNOS, PERSONA) VALUES ('Persona', 'T')"));
    commit(); // a writer left without its closing commit undoes the whole shared transaction
    struct Gadijums {
        const char* nosaukums;
        QString karogs;
        int cenkods;
        double pardCena3;
        int klients;
        bool aizpildit;
        double pap2, pap3;
        QString rinda; // PARD_CENA|NODOKLIS|VALUTA|VAL_KURSS|CENA_PAP2|CENA_PAP3
    };
    // The department's price number counts when its flag is "T" and that price is filled: number 3
    // with 3.3 gives 3.3. An empty price, number 16 or flag "F" gives 12.1 instead.
    const std::vector<Gadijums> gadijumi = {
        {"price number 3", "T", 3, 3.3, piegadatajs, false, 0, 0, "3.3|21|EUR|1||"},
        {"price number 3 empty", "T", 3, 0, piegadatajs, false, 0, 0, "12.1|21|EUR|1||"},
        {"price number 16", "T", 16, 3.3, piegadatajs, false, 0, 0, "12.1|21|EUR|1||"},
        {"department without the flag", "F", 3, 3.3, piegadatajs, false, 0, 0, "12.1|21|EUR|1||"},
        {"private supplier", "F", 0, 3.3, persona, false, 0, 0, "12.1|0|EUR|1||"},
        {"extra prices filled", "F", 0, 3.3, piegadatajs, true, 0, 5, "12.1|21|EUR|1|13|13"},
        {"extra prices given", "F", 0, 3.3, piegadatajs, true, 4, 5, "12.1|21|EUR|1|4|5"},
    };
    for (const Gadijums& g : gadijumi) {
        SCOPED_TRACE(g.nosaukums);
        // Both updates are repeated in each round, because a writer that ends without Saglabat
        // also undoes the updates made before it in the same transaction.
        izpildit(QStringLiteral("UPDATE N_DEPART SET CENNRREGFLAG = :F, CENKODS = :C WHERE ISN = :N"),
                 {{"F", g.karogs}, {"C", g.cenkods}, {"N", n}});
        izpildit(QStringLiteral("UPDATE N_KLPREC SET PARDCENA3 = :C WHERE ISN = :P"),
                 {{"C", g.pardCena3}, {"P", p1}});
        // With filling on, CENA_PAP2 decides for both extra prices. Given 0 and 5, both become 13,
        // which equals CENA 10 times the 1.3 set in PARDCENA7, so the 5 is replaced. Given 4 and
        // 5, both stay. With filling off, zeros are read back as empty.
        d.FILL2IEPCENA = g.aizpildit;
        TO_preceTable w(c(), d.LietotajaDati(), d.FirmasDati());
        w.ISKLIENT = g.klients;
        w.ISNODALA = n;
        w.DAT_SANEM = QDate(2024, 3, 10);
        w.O_PAVADZInsert();
        w.ISPRECE = p1;
        w.CENA = 10;
        w.DAUDZUMS = 1;
        // The currency is stored as "EUR", and a rate of 0 becomes 1, both in the field and in the
        // row.
        w.VALUTA = QStringLiteral("EURO");
        w.VAL_KURSS = 0;
        w.CENA_PAP2 = g.pap2;
        w.CENA_PAP3 = g.pap3;
        w.O_PRECEInsert();
        EXPECT_EQ(w.VAL_KURSS, 1);
        // The line is not committed, so it is read on the writer's own connection.
        EXPECT_EQ(
            rindas(c(), QStringLiteral("SELECT PARD_CENA, NODOKLIS, VALUTA, VAL_KURSS, CENA_PAP2, CENA_PAP3 "
                                       "FROM O_PRECE WHERE ISN = %1")
                            .arg(w.RindasISN)),
            QStringList{g.rinda});
    }
}

// Supplier and department codes: a later code wins; codes that match nothing give key 1.
TEST_F(PreceRakstitajs, ResolvesSupplierAndDepartmentCodes) {
    const int n2 =
        ievietot(QStringLiteral("INSERT INTO N_DEPART (GNOS, KODS, EDISOFT_KODS) VALUES ('E', 'N-2', "
                                "'EDI-2')"));
    const int k2 = ievietot(QStringLiteral("INSERT INTO N_KLIENT (GNOS, IDKODS) VALUES ('K', 'K-2')"));
    // The exchange code sits on the delivery point, not on the client, so finding client k2 by it
    // means going through this row's ISKLIENT.
    const int strv =
        ievietot(QStringLiteral("INSERT INTO N_KL_STRV (ISKLIENT, GNOS, FTP_KLKODS) VALUES (:K, 'S', "
                                "'FTP-2')"),
                 {{"K", k2}});
    commit(); // a writer left without its closing commit undoes the whole shared transaction
    struct Gadijums {
        const char* nosaukums;
        std::function<void(TO_preceTable&)> iestatit;
        int klients, strv, nodala;
    };
    // Where two codes are given they point to different rows, which shows the winner: LV100 alone
    // gives piegadatajs, but with K-2 added the result is k2. Both exchange codes find k2, yet
    // just the second one also fills ISKLSTRV.
    const std::vector<Gadijums> gadijumi = {
        {"VAT code", [](TO_preceTable& w) { w.KL_PVNKODS = "LV100"; }, piegadatajs, 0, 1},
        {"id code after VAT code",
         [](TO_preceTable& w) {
             w.KL_PVNKODS = "LV100";
             w.KL_IDKODS = "K-2";
         },
         k2, 0, 1},
        {"exchange code: no delivery point", [](TO_preceTable& w) { w.KL_FTPKODS = "FTP-2"; }, k2, 0, 1},
        {"second exchange code", [](TO_preceTable& w) { w.KL_FTPKODS2 = "FTP-2"; }, k2, strv, 1},
        {"unknown codes",
         [](TO_preceTable& w) {
             w.KL_IDKODS = "NAV";
             w.NOD_KODS = "NAV";
         },
         1, 0, 1},
        {"department code", [](TO_preceTable& w) { w.NOD_KODS = "N-1"; }, 1, 0, n},
        {"Edisoft code wins",
         [](TO_preceTable& w) {
             w.NOD_KODS = "N-1";
             w.NOD_EDISOFT_KODS = "EDI-2";
         },
         1, 0, n2},
    };
    for (const Gadijums& g : gadijumi) {
        SCOPED_TRACE(g.nosaukums);
        TO_preceTable w(c(), d.LietotajaDati(), d.FirmasDati());
        // The codes must be in place before the insert, which turns them into keys.
        g.iestatit(w);
        w.O_PAVADZInsert();
        EXPECT_EQ(w.ISKLIENT, g.klients);
        EXPECT_EQ(w.ISKLSTRV, g.strv);
        EXPECT_EQ(w.ISNODALA, g.nodala);
        // The stored row is checked as well as the fields. Agent and payment kind were not given
        // and are stored as 1.
        EXPECT_EQ(rindas(c(), QStringLiteral(
                                  "SELECT ISKLIENT, ISNODALA, ISAGENTS, ISAPMAKSVEIDS FROM O_PAVADZ WHERE "
                                  "ISN = %1")
                                  .arg(w.ISPAVADZ)),
                  QStringList{QStringLiteral("%1|%2|1|1").arg(g.klients).arg(g.nodala)});
    }
}

// The goods of many lines read in blocks equal the goods object's read of each: a VAT rate out of
// range is none (but stored as it is for who asks), a key repeats, a key has no goods, and the keys
// run past one block.
TEST_F(PreceRakstitajs, ReadsTheGoodsOfManyLinesAsEachLineWould) {
    arPrecuObjektu();
    izpildit(QStringLiteral("UPDATE N_KLPREC SET NODOKLIS = 150, PVN_REVERSS = 2, NEWIEPCENA = 3.5, "
                            "ISSERTIF1 = 4 WHERE ISN = :P"),
             {{"P", p2}});
    // Adds 600 goods in one statement, with VAT rates cycling from 0 to 29 and prices that are
    // mostly not round, so a value attached to the wrong goods would show up.
    c().executeImmediate(
        QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 600) DO BEGIN "
                       "INSERT INTO N_KLPREC (GNOS, ARTIKULS, NODOKLIS, PARDCENA1) VALUES ('G', 'G' "
                       "|| :I, MOD(:I, 30), :I / 7.0); I = I + 1; END END"));
    std::vector<int> atslegas = {p1, p2, p3, p2, 0, 999999};
    db::Query q(c(), QStringLiteral("SELECT ISN FROM N_KLPREC WHERE GNOS = 'G'"));
    for (q.open(); !q.eof(); q.next())
        atslegas.push_back(q.field(0).asInt());
    rakstitaji::PrecuRindas rindas;
    rakstitaji::PrecesPecIsn(c(), atslegas, rindas);
    const QHash<int, rakstitaji::RindasPrece>& preces = rindas.preces;
    // The list holds 606 keys: six written out and 600 read. The second p2, the 0 and the 999999
    // add no entry, which leaves p1, p2, p3 and the 600.
    EXPECT_EQ(preces.size(), 603);
    EXPECT_FALSE(preces.contains(999999));
    // The raw rate is kept apart in nodokli, while the goods entry must match what PrecePecIsn
    // gives for the same key.
    EXPECT_EQ(rindas.nodokli.value(p2), 150);
    for (int isn : atslegas) {
        if (isn == 0 || isn == 999999) continue;
        const rakstitaji::RindasPrece viena = rakstitaji::PrecePecIsn(c(), isn);
        const rakstitaji::RindasPrece p = preces.value(isn);
        EXPECT_EQ(
            std::tuple(p.ISN, p.NODOKLIS, p.PVN_REVERSS, p.ISSERTIF1, p.ARTIKULS, p.PardCena, p.NEWIEPCENA),
            std::tuple(viena.ISN, viena.NODOKLIS, viena.PVN_REVERSS, viena.ISSERTIF1, viena.ARTIKULS,
                       viena.PardCena, viena.NEWIEPCENA))
            << isn;
    }
}
