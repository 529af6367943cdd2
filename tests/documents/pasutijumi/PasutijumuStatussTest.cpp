/*
 * Drives the order status window for one article in one department against a real database: its
 * stock figures, its list of lines still waiting, and the change of a line's confirmed quantity.
 * Each test inserts orders through the fixture, has the window load them by properties or by
 * Ieladet, types into shJaunaisDaudzums and calls btMainitClick. The outcome is read from the
 * widgets, from the messages gathered in zinas.shown and from the PASUT_EDIT rows of O_OPERACIJAS.
 * Refusals and the next delivery date are tested on the data functions directly, without the
 * window.
 */
#include "tests/testlib/DrukasFixture.h"

#include "documents/pasutijumi/PasutijumuStatussDati.h"
#include "documents/pasutijumi/PasutijumuStatussForm.h"

#include "platform/db/SaveScope.h"

#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>

namespace {

class PasutijumuStatussTests : public DrukasTests {
protected:
    // RaditPasutijumuStatus hands back the window that already exists, so one left standing could
    // reach the next test with this test's data. Deleting null does nothing, which suits a test
    // that opens no window.
    void TearDown() override { delete PasutijumuStatus; }

    // A buyer's order of the department with one line of the goods: confirmed and shipped quantities.
    qint64 pasutijums(qint64 prece, double apstiprinats, double atkrauts, int veids = 2,
                      const QString& datums = QStringLiteral("05.03.2024")) {
        // The header goes in first because the line refers to its ISN. PIEGADPIRCEJS takes veids:
        // 2 is a buyer's order, 1 a supplier's. The delivery date is fixed at 10.03.2024 whatever
        // datums is, so a test can tell the two dates apart.
        const qint64 h = ins(QStringLiteral("INSERT INTO O_PASPAV (DATUMS, DAT_PIEGADE, NR_PAVADZ, ISKLIENT, "
                                            "ISNODALA, PIEGADPIRCEJS) VALUES ('%1', '10.03.2024', 'P-1', %2, "
                                            "%3, %4) RETURNING ISN")
                                 .arg(datums)
                                 .arg(klients)
                                 .arg(nodala)
                                 .arg(veids));
        // Returns the ISN of the line, not of the header; a test that changes the header has to
        // look it up through ISPASPAV. %3 is used twice, so the ordered quantity equals the
        // confirmed one.
        return ins(
            QStringLiteral("INSERT INTO O_PASPRC (ISPASPAV, ISPRECE, DAUDZUMS, APSTIPRIN_DAUDZ, ATKR_DAUDZ) "
                           "VALUES (%1, %2, %3, %3, %4) RETURNING ISN")
                .arg(h)
                .arg(prece)
                .arg(apstiprinats)
                .arg(atkrauts));
    }
    // Counts the log rows of every order, so within a test the number grows with each change that
    // succeeded.
    int labojumi() {
        return db::scalar<int>(
            z.conn(), QStringLiteral("SELECT COUNT(*) FROM O_OPERACIJAS WHERE TAUSTINS='PASUT_EDIT'"));
    }
};

TEST_F(PasutijumuStatussTests, FiguresListAndChangeOfConfirmedQuantity) {
    exec(QStringLiteral(
             "INSERT INTO O_TEKATLIK (ISPRECE, ISNODALA, ATLIKUMS, NELEGALIZ) VALUES (%1, %2, 2, 'F')")
             .arg(udens)
             .arg(nodala));
    // The volume 0.0005 is chosen for the rounding: the window shows three decimals and is
    // expected to give 0.001.
    exec(QStringLiteral("UPDATE N_KLPREC SET SKKASTE=12, SKKASTELIELA=144, BRUTOSVARS=0.55, APJOMS=0.0005 "
                        "WHERE ISN=%1")
             .arg(udens));
    const qint64 rinda = pasutijums(udens, 5, 1);
    TPasutijumuStatus* f = RaditPasutijumuStatus(nullptr, z.dati);
    // A second request gives the same window, not a new one.
    EXPECT_EQ(RaditPasutijumuStatus(nullptr, z.dati), f);
    EXPECT_EQ(f->objectName(), QStringLiteral("PasutijumuStatus"));
    EXPECT_FALSE(f->isVisible());

    // The sales register's way in: three properties, then the load request.
    f->setProperty("PrecesISN", int(udens));
    f->setProperty("NodalasISN", int(nodala));
    f->setProperty("Datums", QDate(2024, 3, 5));
    // Ieladet has to be set last, since setting it loads with the three values given before. It
    // reads back as false, so it works as a request and not as a stored state.
    f->setProperty("Ieladet", true);
    EXPECT_FALSE(f->property("Ieladet").toBool());
    // Free stock 2 + (1 - 5) stays at 0; the reserve counts the confirmed quantity.
    EXPECT_EQ(f->shBrivAtlikums->text(), QStringLiteral("     0.000"));
    // The 1 already shipped is not taken off here: the reserve is 5, not 4, while the free stock
    // above does count it (2 + 1 - 5 = -2, shown as 0).
    EXPECT_EQ(f->shRezervets->text(), QStringLiteral("     5.000"));
    EXPECT_EQ(f->shNakPiegDat->text(), QStringLiteral("Nav pasūtīts"));
    EXPECT_EQ(f->shSkLielajaKaste->text(), QStringLiteral("   144.000"));
    EXPECT_EQ(f->shApjoms->text(), QStringLiteral("     0.001"));
    ASSERT_EQ(f->grdStatusaLogs->rowCount(), 1);
    EXPECT_EQ(f->grdStatusaLogs->item(0, 0)->text(), QStringLiteral("SIA Piegādātājs"));
    // Column 3 holds the delivery date, not the order's date 05.03.2024; column 4 holds the
    // confirmed quantity.
    EXPECT_EQ(f->grdStatusaLogs->item(0, 3)->text(), QStringLiteral("10.03.2024"));
    EXPECT_EQ(f->grdStatusaLogs->item(0, 4)->text(), QStringLiteral("5.000"));

    // The same quantity is told to the user and leaves no log row.
    f->shJaunaisDaudzums->setText(QStringLiteral("5"));
    f->btMainitClick();
    EXPECT_EQ(zinas.shown, QStringList{"Esošais daudzums ir vienāds ar jauno !!!"});
    EXPECT_EQ(labojumi(), 0);

    // Spaces around the number are accepted. The log row keeps the old and new quantity as "5->3"
    // together with the order's number.
    f->shJaunaisDaudzums->setText(QStringLiteral(" 3 "));
    f->btMainitClick();
    EXPECT_EQ(
        db::scalar<QString>(z.conn(), QStringLiteral("SELECT PIEZIMES || '|' || NUMURS FROM O_OPERACIJAS "
                                                     "WHERE TAUSTINS='PASUT_EDIT'")),
        QStringLiteral("5->3|P-1"));
    EXPECT_DOUBLE_EQ(db::scalar<double>(z.conn(),
                                        QStringLiteral("SELECT APSTIPRIN_DAUDZ FROM O_PASPRC WHERE ISN=:I"),
                                        {{"I", rinda}}),
                     3);
    // The list and the reserve follow the change without a new load request.
    EXPECT_EQ(f->grdStatusaLogs->item(0, 4)->text(), QStringLiteral("3.000"));
    EXPECT_EQ(f->shRezervets->text(), QStringLiteral("     3.000"));

    // Down to the shipped quantity: the line no longer waits, so the list empties.
    f->shJaunaisDaudzums->setText(QStringLiteral("1"));
    // Confirmed 1 and shipped 1 leave nothing to deliver.
    f->btMainitClick();
    EXPECT_EQ(f->grdStatusaLogs->rowCount(), 0);
    // Two rows, for 5->3 and 3->1; the refused 5->5 added none.
    EXPECT_EQ(labojumi(), 2);
}

TEST_F(PasutijumuStatussTests, LinesWithAnEmptyQuantityNeitherHoldNorFreeStock) {
    exec(QStringLiteral(
             "INSERT INTO O_TEKATLIK (ISPRECE, ISNODALA, ATLIKUMS, NELEGALIZ) VALUES (%1, %2, 10, 'F')")
             .arg(udens)
             .arg(nodala));
    // never approved, approved and never shipped, shipped beyond the approval, and one approved 4 of
    // which 1 is shipped: only the last holds stock
    const qint64 neapstiprinata = pasutijums(udens, 6, 0);
    // Gets an empty shipped quantity below, so although 2 are approved it must not count: counted,
    // it would make the reserve 6 and the free stock 5.
    const qint64 nesutita = pasutijums(udens, 2, 0);
    const qint64 parsutita = pasutijums(udens, 1, 3);
    pasutijums(udens, 4, 1);
    // The helper takes plain numbers, so the empty quantities can only be written afterwards.
    exec(QStringLiteral("UPDATE O_PASPRC SET APSTIPRIN_DAUDZ = NULL WHERE ISN IN (%1, %2)")
             .arg(neapstiprinata)
             .arg(parsutita));
    exec(QStringLiteral("UPDATE O_PASPRC SET ATKR_DAUDZ = NULL WHERE ISN = %1").arg(nesutita));
    TPasutijumuStatus* f = RaditPasutijumuStatus(nullptr, z.dati);
    f->setProperty("PrecesISN", int(udens));
    f->setProperty("NodalasISN", int(nodala));
    f->setProperty("Datums", QDate(2024, 3, 5));
    f->setProperty("Ieladet", true);
    // 10 + (1 - 4) = 7. Taking the empty approval of the line with 3 shipped as 0 would add 3 and
    // give 10.
    EXPECT_EQ(f->shBrivAtlikums->text(), QStringLiteral("     7.000"));
    EXPECT_EQ(f->shRezervets->text(), QStringLiteral("     4.000"));
    EXPECT_EQ(f->grdStatusaLogs->rowCount(), 1);
}

TEST_F(PasutijumuStatussTests, FailedUpdateLeavesNoLogRow) {
    {
        // The trigger is committed before it is needed, as Firebird puts a new trigger into force
        // only at commit. It empties the key of a line whose confirmed quantity becomes 99, so
        // just that update fails.
        db::SaveScope s(z.conn());
        exec("CREATE TRIGGER PASPRC_TEST_KLUDA FOR O_PASPRC BEFORE UPDATE AS BEGIN "
             "IF (NEW.APSTIPRIN_DAUDZ = 99) THEN NEW.ISN = NULL; END");
        s.commit();
    }
    qint64 rinda = 0;
    {
        // The line is committed on its own, so undoing the failed change cannot take the line away
        // with it.
        db::SaveScope s(z.conn());
        rinda = pasutijums(udens, 5, 0);
        s.commit();
    }
    TPasutijumuStatus* f = RaditPasutijumuStatus(nullptr, z.dati);
    f->Ieladet(int(udens), int(nodala), QDate(2024, 3, 5));
    f->shJaunaisDaudzums->setText(QStringLiteral("99"));
    f->btMainitClick();
    // A failure in the database is told with the same text as a number that cannot be read.
    ASSERT_EQ(zinas.shown.size(), 1);
    EXPECT_TRUE(zinas.shown[0].contains(QStringLiteral("Nav pareizi ievadīts daudzums ???")));
    // The log row and the quantity stand or fall together: no row is left and the line still has
    // 5.
    EXPECT_EQ(labojumi(), 0);
    EXPECT_DOUBLE_EQ(db::scalar<double>(z.conn(),
                                        QStringLiteral("SELECT APSTIPRIN_DAUDZ FROM O_PASPRC WHERE ISN=:I"),
                                        {{"I", rinda}}),
                     5);
}

TEST_F(PasutijumuStatussTests, EmptyListAndBadNumberChangeNothing) {
    TPasutijumuStatus* f = RaditPasutijumuStatus(nullptr, z.dati);
    f->Ieladet(int(maize), int(nodala), QDate(2024, 3, 5));
    EXPECT_EQ(f->grdStatusaLogs->rowCount(), 0);
    EXPECT_EQ(f->shRezervets->text(), QStringLiteral("     0.000"));
    EXPECT_EQ(f->shBrivAtlikums->text(), QStringLiteral("     0.000"));
    // With no line in the list the present quantity counts as 0. The messages show the order of
    // the checks: "abc" fails as a number and "0" as unchanged, both before the missing order is
    // noticed; only "7" gets that far.
    for (const char* teksts : {"7", "0", "abc"}) {
        f->shJaunaisDaudzums->setText(QString::fromUtf8(teksts));
        f->btMainitClick();
    }
    ASSERT_EQ(zinas.shown.size(), 3);
    EXPECT_EQ(zinas.shown[0], QStringLiteral("Nav zināms pasūtījums, kuram mainīt daudzumu !!!"));
    EXPECT_EQ(zinas.shown[1], QStringLiteral("Esošais daudzums ir vienāds ar jauno !!!"));
    EXPECT_TRUE(zinas.shown[2].contains(QStringLiteral("Nav pareizi ievadīts daudzums ???")))
        << zinas.shown[2].toStdString();
    EXPECT_EQ(labojumi(), 0);
}

TEST_F(PasutijumuStatussTests, ChangeRefusedAsALineEditWouldBe) {
    // Closes the day 12.03.2024, on which one of the orders below is dated.
    exec(QStringLiteral("INSERT INTO O_DIENAS (DATUMS, FLAG) VALUES ('12.03.2024', 'T')"));
    // LAUTPASUTBLOKDAT 'F' keeps orders of a closed day from being changed. The statement works
    // whether or not row 10 exists.
    exec(QStringLiteral(
        "UPDATE OR INSERT INTO N_ISI2 (ISN, LAUTPASUTBLOKDAT) VALUES (10, 'F') MATCHING (ISN)"));
    // Takes a line's ISN, as pasutijums returns it, and sets columns of the header that line
    // belongs to.
    const auto galva = [&](qint64 rinda, const QString& kol) {
        exec(QStringLiteral("UPDATE O_PASPAV SET %1 WHERE ISN=(SELECT ISPASPAV FROM O_PASPRC WHERE ISN=%2)")
                 .arg(kol)
                 .arg(rinda));
    };
    const qint64 bloketa = pasutijums(udens, 5, 0);
    galva(bloketa, QStringLiteral("PZ_BLOK='T'"));
    const qint64 slegta = pasutijums(udens, 5, 0, 2, QStringLiteral("12.03.2024"));
    const qint64 nodota = pasutijums(udens, 5, 0);
    galva(nodota, QStringLiteral("D365_ID='X-1'"));
    // The control line: an empty text means the change is allowed.
    const qint64 bezAtteikuma = pasutijums(udens, 5, 0);
    struct {
        qint64 rinda;
        QString teksts;
    } gadijumi[] = {
        {bloketa, QStringLiteral("Pasūtījums ir bloķēts, labošanu izdarīt nedrīkst !!!")},
        {slegta, QStringLiteral("Datums ir bloķēts, labošanu izdarīt nedrīkst !!!")},
        {nodota, QStringLiteral("Pasūtījums ir nodots Dynamics 365, labošanu izdarīt nedrīkst !!!")},
        {bezAtteikuma, QString()},
    };
    for (const auto& g : gadijumi)
        EXPECT_EQ(MainitApstiprinatoAtteikums(z.conn(), z.dati.LietotajaDati(), g.rinda), g.teksts);
    // With the setting at 'T' the closed day alone no longer refuses the change.
    exec(QStringLiteral("UPDATE N_ISI2 SET LAUTPASUTBLOKDAT='T'"));
    EXPECT_EQ(MainitApstiprinatoAtteikums(z.conn(), z.dati.LietotajaDati(), slegta), QString());

    // a user who may only view orders is refused too; the row names who changed it
    const QString bija = z.dati.LietotajaVards;
    z.dati.LietotajaVards = QStringLiteral("ANNA");
    z.dati.LietotajaTiesibas = QStringLiteral("17_TFFF");
    EXPECT_EQ(MainitApstiprinatoAtteikums(z.conn(), z.dati.LietotajaDati(), bezAtteikuma),
              QStringLiteral("Jums nav tiesību labot pasūtījumus !!!"));
    // The two rights strings differ only in the second letter after "17_", and that letter turns
    // the refusal into permission.
    z.dati.LietotajaTiesibas = QStringLiteral("17_TTFF");
    EXPECT_EQ(MainitApstiprinatoAtteikums(z.conn(), z.dati.LietotajaDati(), bezAtteikuma), QString());
    TPasutijumuStatus* f = RaditPasutijumuStatus(nullptr, z.dati);
    f->Ieladet(int(udens), int(nodala), QDate(2024, 3, 5));
    const auto& rindas = f->grdStatusaLogs;
    ASSERT_GE(rindas->rowCount(), 1);
    // Changes the line without the window: the row carries the line's ISN, the order's number and
    // date and the present quantity 5, and the new quantity comes as text.
    MainitApstiprinatoDaudzumu(
        z.conn(), z.dati.LietotajaDati(),
        PasutijumaStatusaRinda{bezAtteikuma, {}, QStringLiteral("P-1"), QDate(2024, 3, 5), {}, 5},
        QStringLiteral("4"));
    EXPECT_EQ(
        db::scalar<QString>(z.conn(), QStringLiteral("SELECT IEVKODS || '|' || PIEZIMES || '|' || BAZE FROM "
                                                     "O_OPERACIJAS WHERE TAUSTINS='PASUT_EDIT'")),
        QStringLiteral("ANNA|5->4|O_PASPRC"));
    z.dati.LietotajaVards = bija;
}

TEST_F(PasutijumuStatussTests, NextDeliveryPrefersReceivingThenSupplierOrder) {
    const QDate sodien(2024, 3, 5);
    auto nakosa = [&] {
        return PasutijumuStatusaSkaitliNolasit(z.conn(), int(udens), int(nodala), sodien, sodien).nakPiegade;
    };
    // The order's own date decides, not its delivery date: this one is to be delivered on 10.03,
    // after today, and still does not count.
    pasutijums(udens, 4, 0, 1, QStringLiteral("05.03.2024")); // today is not after today
    EXPECT_EQ(nakosa(), QStringLiteral("Nav pasūtīts"));
    // The later date goes in first, so the answer 12.03 is the earliest date and not the first
    // row.
    pasutijums(udens, 4, 0, 1, QStringLiteral("20.03.2024"));
    pasutijums(udens, 4, 0, 1, QStringLiteral("12.03.2024"));
    EXPECT_EQ(nakosa(), QStringLiteral("12.03.2024"));
    // The receiving waybill wins although its 25.03 is later than the order's 12.03: the source
    // comes before the date.
    const qint64 pz =
        ins(QStringLiteral("INSERT INTO O_PAVADZ (ISNODALA, DAT_SANEM) VALUES (%1, '25.03.2024') "
                           "RETURNING ISN")
                .arg(nodala));
    exec(QStringLiteral("INSERT INTO O_PRECE (ISPAVADZ, ISPRECE, DAUDZUMS) VALUES (%1, %2, 10)")
             .arg(pz)
             .arg(udens));
    EXPECT_EQ(nakosa(), QStringLiteral("25.03.2024"));
    // Supplier orders never count as reserved.
    EXPECT_EQ(PasutijumuStatusaSkaitliNolasit(z.conn(), int(udens), int(nodala), sodien, sodien).rezervets,
              0);
}

} // namespace
