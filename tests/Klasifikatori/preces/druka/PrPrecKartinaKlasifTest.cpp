/*
 * Checks the goods movement card at two levels: the running balance object fed rows by hand, and
 * the whole report over a database. For the report, SetUp inserts movements of one goods item
 * through helpers that write a document header and its line, commits them and fills the form's
 * period, department, goods and captions. The tests prepare the document and read its elements row
 * by row, joined by '|'. The expected balances build on each other in date order, so a quantity or
 * date changed in SetUp can shift the balances printed after it.
 */
#include "Klasifikatori/preces/PrecesKartinasAtversana.h"
#include "Klasifikatori/preces/druka/PrPrecKartinaKlasifForm.h"
#include "common/data/Accessors.h"
#include "platform/db/SaveScope.h"
#include "platform/report/Render.h"
#include "tests/testlib/DrukasFixture.h"
#include <QProcess>

namespace {

// The card's running balance, fed rows as the report prints them.
TEST(PrecesKartinasGaita, BalanceOpeningTextActsAndOrders) {
    // The opening balance comes from this callback and not from the rows: 10 for item 1 and 0 for
    // another item, so the first receipt of 5 prints 10.000 and then 15.000.
    PrecesKartinasGaita g([](int prece, int, const QDate& d) {
        EXPECT_EQ(d, QDate(2024, 2, 29)); // the day before the period
        return prece == 1 ? 10.0 : 0.0;
    });
    g.Sakt();
    const QDate no(2024, 3, 1);
    const QDateTime d1(QDate(2024, 3, 2), QTime()), d2(QDate(2024, 3, 3), QTime());
    // The cases are one continuous run through the same object, so they cannot be reordered or
    // tried singly: 10 + 5 = 15, the repricing leaves 15, and 15 - 2 = 13.
    struct Gadijums {
        int prece, flag;
        double daudzums;
        QDateTime datums;
        const char* operacija;
        // The balance is padded to ten characters with three decimals, so the spaces count in the
        // comparison. The opening text stands before it with one space between, and that space
        // stays even when an order shows no balance.
        const char* atlikums;
    } gadijumi[] = {
        {1, KartSanemsana, 5, d1, "Saņemšana", "Sāk.atl.=10.000     15.000"},
        {1, KartParcenosana, 3, d1, "Pārcen.", "    15.000"},
        {1, KartIzrakstisana, 2, d1, "Izrakst.", "    13.000"},
        {1, KartAtlikums, 4, d1, "Atlikums", "     4.000"},   // the act replaces the documents' balance
        {1, KartAtlikums, 1.5, d1, "Atlikums", "     5.500"}, // a second act line of the day adds up
        {1, KartPasutijums, 7, d2, "Pasūt.", ""},             // an order moves nothing and shows no balance
        {1, KartAtlikums, 2, d2, "Atlikums", "     2.000"},   // not the previous row's kind: replaces again
        {1, KartParvNo, 1, d2, "Pārv. -", "     1.000"},
        {2, KartPasutijums, 1, d2, "Pasūt.",
         "Sāk.atl.=0.000 "}, // a new goods item starts from its own balance
        {2, KartAtgrPiegadatajam, 1, d2, "Atgr.-", "    -1.000"},
    };
    for (const Gadijums& c : gadijumi) {
        const auto iz = g.Rinda(c.prece, 7, c.flag, c.daudzums, c.datums, no);
        EXPECT_EQ(iz.operacija, QString::fromUtf8(c.operacija)) << c.flag;
        EXPECT_EQ(iz.atlikums, QString::fromUtf8(c.atlikums)) << c.flag << " " << c.daudzums;
        EXPECT_EQ(iz.sarkans, c.flag == KartPasutijums);
    }
    // The total adds up all act lines, 4 + 1.5 + 2 = 7.5, although in the balance an act may
    // replace what stood before.
    EXPECT_EQ(g.Skaititajs(KartAtlikums), 7.5);
    EXPECT_EQ(g.Skaititajs(KartParcenosana), 3); // counted, never printed
    // The orders of 7 and 1 do not enter a total, just as they do not move the balance.
    EXPECT_EQ(g.Skaititajs(KartPasutijums), 0);
    // Starting again clears the totals, so the 5 received in the first run is gone.
    g.Sakt();
    EXPECT_EQ(g.Skaititajs(KartSanemsana), 0);
}

// One goods item with every kind of movement in one department, and a stranger department's.
class PrecesKartinaTests : public DrukasTests {
protected:
    void SetUp() override {
        DrukasTests::SetUp();
        otra = ins("INSERT INTO N_DEPART (GNOS) VALUES ('Veikals Ogre') RETURNING ISN");
        // The flag alone hides nothing: the first test still prints 0.450. It takes effect
        // together with the right NERIEPCENUIEZIM on the form.
        exec(QStringLiteral("UPDATE N_KLPREC SET NERIEPCENUUSER = 'T' WHERE ISN = %1").arg(udens));
        // before the period: 10 received
        sanemsana("10.02.2024", "10.02.2024", udens, 10, 0.5, 0, "F");
        // received on the 2nd on a waybill of the 28th: placed by the date received
        sanemsana("28.02.2024", "02.03.2024", udens, 5, 0.5, -10, "F");
        // Two transfers between the same departments in opposite directions: the card of `nodala`
        // shows them as +2 and -1.
        parvietosana("03.03.2024", otra, nodala, 2);
        parvietosana("03.03.2024", nodala, otra, 1);
        // The second argument is the direction: 2 brings goods back into stock (+1 here), 1 sends
        // them to the supplier (-2 on the next line).
        atgriesana("04.03.2024", 2, 1, 0.4, 0.55);
        atgriesana("04.03.2024", 1, 2, 0.45, 0.5);
        parcenosana("05.03.2024", 0, 1.1, 1.2);
        parcenosana("05.03.2024", 1, 1.2, 0.9); // a promotion is not listed
        // The 'T' marks the document as unapproved. It prints status N but still lowers the
        // balance, from 15 to 12.
        izrakstisana("06.03.2024", nodala, 3, "T");
        izrakstisana("07.03.2024", nodala, 1, "F");
        // Belongs to the other department, so it is absent from the single-department card and
        // appears when all departments are chosen.
        izrakstisana("07.03.2024", otra, 4, "F");
        const qint64 akts =
            ins(QStringLiteral("INSERT INTO O_PRATL_PAV (ISNODALA, DATUMS, NR_PAVADZ, NEAPSTIPR) "
                               "VALUES (%1, '07.03.2024', 'A-7', 'F') RETURNING ISN")
                    .arg(nodala));
        // Two lines of one act on the same day: the first replaces the balance of 11 with 4, the
        // second adds 1 to give 5.
        for (double d : {4.0, 1.0})
            exec(
                QStringLiteral("INSERT INTO O_PRATL_PRC (ISPRATLPAV, ISPRECE, DAUDZUMS, IEP_CENA, PARD_CENA) "
                               "VALUES (%1, %2, %3, 0.45, 1.2)")
                    .arg(akts)
                    .arg(udens)
                    .arg(d));
        const qint64 pas =
            ins(QStringLiteral("INSERT INTO O_PASPAV (ISNODALA, ISKLIENT, DATUMS, NR_PAVADZ, "
                               "NELEGALIZ) VALUES (%1, %2, '08.03.2024', 'P-8', 'F') RETURNING ISN")
                    .arg(nodala)
                    .arg(klients));
        exec(QStringLiteral(
                 "INSERT INTO O_PASPRC (ISPASPAV, ISPRECE, DAUDZUMS, CENA, NODOKLIS, ATLAIDE) VALUES "
                 "(%1, %2, 6, 1, 21, 0)")
                 .arg(pas)
                 .arg(udens));
        izrakstisana("01.04.2024", nodala, 9, "F"); // after the period
        db::SaveScope s(z.conn());
        // Committed before the form is created, so the report's reading does not depend on the
        // transaction that wrote the rows.
        s.commit();
        forma = std::make_unique<TPrPrecKartinaKlasif>(z.conn());
        forma->QuickRep1.clock = [] { return QDateTime(QDate(2024, 4, 2), QTime(10, 0)); };
        forma->DatumsNo = QDate(2024, 3, 1);
        forma->DatumsLidz = QDate(2024, 3, 31);
        forma->NodalaISN = int(nodala);
        forma->PrecesISN = int(udens);
        // The captions are the caller's to supply and are printed as given; the department and
        // goods themselves are chosen by the keys above.
        forma->NodaluAtlase = QStringLiteral("Noliktava Rīga");
        forma->PrecuAtlase = QStringLiteral("Ūdens 0,5 l");
        forma->Virsraksts = QStringLiteral("PREČU KARTIŅA 01.03.2024-31.03.2024");
    }
    void TearDown() override {
        // The form was built on the database connection, so it is destroyed before the base class
        // tears the database down.
        forma.reset();
        DrukasTests::TearDown();
    }
    // Takes the waybill date and the date received separately, so a receipt can fall in another
    // period than its waybill. The last three values go into one arg() call, which fills %3 to %5
    // together; %3 also makes the document number, such as S-28.02.2024.
    void sanemsana(const char* datums, const char* sanemts, qint64 prece, double d, double cena,
                   double atlaide, const char* nelegaliz) {
        const qint64 p =
            ins(QStringLiteral("INSERT INTO O_PAVADZ (ISNODALA, ISKLIENT, DAT_PAVADZ, DAT_SANEM, "
                               "NR_PAVADZ, NELEGALIZ) VALUES (%1, %2, '%3', '%4', 'S-%3', '%5') "
                               "RETURNING ISN")
                    .arg(nodala)
                    .arg(klients)
                    .arg(QString::fromLatin1(datums), QString::fromLatin1(sanemts),
                         QString::fromLatin1(nelegaliz)));
        exec(QStringLiteral(
                 "INSERT INTO O_PRECE (ISPAVADZ, ISPRECE, DAUDZUMS, CENA, ATLAIDE, NODOKLIS, PARD_CENA) "
                 "VALUES (%1, %2, %3, %4, %5, 21, 1.1)")
                 .arg(p)
                 .arg(prece)
                 .arg(d)
                 .arg(cena)
                 .arg(atlaide));
    }
    // The source department's key goes into the document number, which keeps two transfers of the
    // same day apart.
    void parvietosana(const char* datums, qint64 no, qint64 uz, double d) {
        const qint64 p =
            ins(QStringLiteral("INSERT INTO O_PARPAV (ISNODALANO, ISNODALAUZ, DATUMS, NR_PAVADZ, "
                               "NELEGALIZ) VALUES (%1, %2, '%3', 'PV-%4', 'F') RETURNING ISN")
                    .arg(no)
                    .arg(uz)
                    .arg(QString::fromLatin1(datums))
                    .arg(no));
        exec(QStringLiteral("INSERT INTO O_PARPRC (ISPARVPAV, ISPRECE, DAUDZUMS, CENA, PARD_CENA, NODOKLIS) "
                            "VALUES (%1, %2, %3, 0.45, 1, 21)")
                 .arg(p)
                 .arg(udens)
                 .arg(d));
    }
    // noKa is stored in FROM_WHAT and also ends the document number, giving AT-1 and AT-2.
    void atgriesana(const char* datums, int noKa, double d, double cena, double iepCena) {
        const qint64 p = ins(QStringLiteral("INSERT INTO O_ATGPAV (ISNODALA, ISKLIENT, DATUMS, NR_PAVADZ, "
                                            "FROM_WHAT, NELEGALIZ) VALUES (%1, %2, '%3', 'AT-%4', %4, 'F') "
                                            "RETURNING ISN")
                                 .arg(nodala)
                                 .arg(klients)
                                 .arg(QString::fromLatin1(datums))
                                 .arg(noKa));
        exec(QStringLiteral("INSERT INTO O_ATGPRC (ISATGPAV, ISPRECE, DAUDZUMS, CENA, IEP_CENA, NODOKLIS) "
                            "VALUES (%1, %2, %3, %4, %5, 21)")
                 .arg(p)
                 .arg(udens)
                 .arg(d)
                 .arg(cena)
                 .arg(iepCena));
    }
    // veids 0 is a repricing the card lists and 1 a promotion it leaves out. The quantity of 8
    // does not touch the balance.
    void parcenosana(const char* datums, int veids, double no, double uz) {
        const qint64 p = ins(QStringLiteral("INSERT INTO O_PARCPV (ISNODALA, DATUMS, NR_PAVADZ, PZ_VEIDS, "
                                            "NELEGALIZ) VALUES (%1, '%2', 'PC-%3', %3, 'F') RETURNING ISN")
                                 .arg(nodala)
                                 .arg(QString::fromLatin1(datums))
                                 .arg(veids));
        exec(QStringLiteral("INSERT INTO O_PARCPR (ISPARCPV, ISPRECE, CENA_NO, CENA_UZ, DAUDZUMS) VALUES "
                            "(%1, %2, %3, %4, 8)")
                 .arg(p)
                 .arg(udens)
                 .arg(no)
                 .arg(uz));
    }
    void izrakstisana(const char* datums, qint64 nod, double d, const char* nelegaliz) {
        const qint64 p = ins(QStringLiteral("INSERT INTO O_PAVOUT (ISNODALA, ISKLIENT, DATUMS, NR_PAVADZ, "
                                            "NELEGALIZ) VALUES (%1, %2, '%3', 'IZ-%3', '%4') RETURNING ISN")
                                 .arg(nod)
                                 .arg(klients)
                                 .arg(QString::fromLatin1(datums), QString::fromLatin1(nelegaliz)));
        exec(QStringLiteral("INSERT INTO O_PRCOUT (ISPAVOUT, ISPRECE, DAUDZUMS, CENA, NODOKLIS, PIECENOJ, "
                            "IEP_CENA) VALUES (%1, %2, %3, 1, 21, 10, 0.45)")
                 .arg(p)
                 .arg(udens)
                 .arg(d));
    }
    QString teksts(const rep::Document& d, const char* el) {
        return textsOf(d, QString::fromLatin1(el)).join('|');
    }

    std::unique_ptr<TPrPrecKartinaKlasif> forma;
    qint64 otra = 0;
};

TEST_F(PrecesKartinaTests, EveryMovementKindWithBalanceTotalsAndStatus) {
    const rep::Document d = forma->QuickRep1.prepare();
    EXPECT_TRUE(testlib::matchesGolden(rep::dump(d), "tests/Klasifikatori/preces/druka/preces_kartina.dump"));
    EXPECT_EQ(teksts(d, "OperacijaTXT"),
              QStringLiteral("Saņemšana|Pārv. +|Pārv. -|Atgr.+|Atgr.-|Pārcen.|Izrakst.|Izrakst.|Atlikums|"
                             "Atlikums|Pasūt."));
    // 10 before, +5 +2 -1 +1 -2, repricing, -3 (unapproved) -1, then the act's 4 + 1 on the same day
    EXPECT_EQ(teksts(d, "AtlikumsTXT"),
              QStringLiteral("Sāk.atl.=10.000     15.000|    17.000|    16.000|    "
                             "17.000|    15.000|    15.000|    12.000|    11.000|     "
                             "4.000|     5.000|"));
    // One letter for each of the eleven rows; the only N, in seventh place, is the unapproved sale
    // of 3.
    EXPECT_EQ(teksts(d, "QRLabel29"), QStringLiteral("A|A|A|A|A|A|N|A|A|A|A"));
    EXPECT_EQ(teksts(d, "QRDBText3"),
              QStringLiteral("SIA Piegādātājs|Veikals Ogre->Noliktava Rīga|Noliktava "
                             "Rīga->Veikals Ogre|SIA Piegādātājs|SIA Piegādātājs|"
                             "Noliktava Rīga|SIA Piegādātājs|SIA Piegādātājs|Noliktava "
                             "Rīga|Noliktava Rīga|SIA Piegādātājs"));
    // the receipt's price with its discount; the repricing's old price
    EXPECT_EQ(teksts(d, "QRDBText6").section('|', 0, 0), QStringLiteral("0.450"));
    // Sections count from zero, so 5 is the sixth row, the repricing from 1.1 to 1.2.
    EXPECT_EQ(teksts(d, "QRDBText6").section('|', 5, 5), QStringLiteral("1.100"));
    // Only receipts within the period are totalled: the 10 received in February is in the opening
    // balance and not here.
    EXPECT_EQ(teksts(d, "lbSanemsana"), QStringLiteral("     5.000"));
    EXPECT_EQ(teksts(d, "lbAtlikumi"), QStringLiteral("     5.000"));
    // 3 + 1, the unapproved sale included.
    EXPECT_EQ(teksts(d, "lbIzrakstisana"), QStringLiteral("     4.000"));
    EXPECT_EQ(atskaitesRindas(z.conn(), QStringLiteral("PrPrecKartinaKlasif PREČU KARTIŅAS")), 1);

    const QString pdf = dir.file(QStringLiteral("kartina.pdf"));
    forma->QuickRep1.exportFile(pdf);
    QProcess p;
    // Needs the pdftotext program on the path. The final "-" sends the text to standard output; if
    // the program cannot start, waitForFinished returns false and the test stops there.
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    for (const char* t : {"Sāk.atl.=10.000", "Ievadītie atlikumi :", "Atgriezšana piegādātājam :", "Pasūt."})
        EXPECT_TRUE(text.contains(QString::fromUtf8(t))) << t << "\n" << text.toStdString();
}

TEST_F(PrecesKartinaTests, HiddenPurchasePricesAlsoInAReturnToTheSupplier) {
    forma->NERIEPCENUIEZIM = true; // the goods item is flagged for such users
    const rep::Document d = forma->QuickRep1.prepare();
    EXPECT_EQ(teksts(d, "QRDBText6"), QStringLiteral("---|---|---|---|---|---|---|---|---|---|---"));
    // In a return to the supplier this column gives away the purchase price too, so it is masked
    // in row 4. The client's return in row 3 keeps its figure: 0.4 with 21 % tax is 0.484, printed
    // as 0.48.
    EXPECT_EQ(teksts(d, "QRDBText8").section('|', 4, 4), QStringLiteral("---")); // kind 12
    EXPECT_EQ(teksts(d, "QRDBText8").section('|', 3, 3), QStringLiteral("0.48"));
    // With the goods flag cleared the prices come back although the form's right is still set, so
    // both are needed to hide them.
    exec(QStringLiteral("UPDATE N_KLPREC SET NERIEPCENUUSER = 'F' WHERE ISN = %1").arg(udens));
    EXPECT_EQ(teksts(forma->QuickRep1.prepare(), "QRDBText6").section('|', 0, 0), QStringLiteral("0.450"));
    // This right works without the flag, which is 'F' by now; section 10 is the last row, the
    // order.
    forma->NERADITIEPCENU = true;
    EXPECT_EQ(teksts(forma->QuickRep1.prepare(), "QRDBText6").section('|', 10, 10), QStringLiteral("---"));
}

TEST_F(PrecesKartinaTests, AllDepartmentsAndAnEmptyPeriod) {
    // Zero stands for all departments, so the sales total becomes 3 + 1 + 4 = 8.
    forma->NodalaISN = 0;
    const rep::Document visas = forma->QuickRep1.prepare();
    EXPECT_EQ(teksts(visas, "lbIzrakstisana"),
              QStringLiteral("     8.000")); // the other department's sale too
    forma->DatumsNo = forma->DatumsLidz = QDate(2025, 1, 1);
    const rep::Document tuksa = forma->QuickRep1.prepare();
    EXPECT_EQ(teksts(tuksa, "OperacijaTXT"), QString());
    // The totals are printed even when the period has no rows.
    EXPECT_EQ(teksts(tuksa, "lbSanemsana"), QStringLiteral("     0.000"));
}

// Callers below the report library make it by name and hand their inputs over as run values.
TEST_F(PrecesKartinaTests, MadeByNameWithTitleCaptionsAndRights) {
    // Cleared so that the start date can come only from the value handed over by name below.
    forma->DatumsNo = {};
    const auto liec = [this](const char* n, const QVariant& v) {
        forma->UzstaditParametru(QString::fromLatin1(n), v);
    };
    liec("DatumsNo", QDate(2024, 3, 1));
    liec("DatumsLidz", QDate(2024, 3, 31));
    liec("NodalaISN", int(nodala));
    liec("PrecesISN", int(udens));
    liec("Virsraksts", QStringLiteral("X"));
    liec("NodaluAtlase", QStringLiteral("N"));
    liec("PrecuAtlase", QStringLiteral("P"));
    liec("NERADITIEPCENU", true);
    const rep::Document d = forma->QuickRep1.prepare();
    EXPECT_EQ(teksts(d, "NodaluAtlase"), QStringLiteral("N"));
    EXPECT_EQ(teksts(d, "QRSysData3"), QStringLiteral("X"));
    // Ten separators mean eleven rows, as many as when the fields are set directly.
    EXPECT_EQ(teksts(d, "OperacijaTXT").count('|'), 10);
    EXPECT_EQ(teksts(d, "QRDBText6").section('|', 0, 0), QStringLiteral("---"));
}

} // namespace
