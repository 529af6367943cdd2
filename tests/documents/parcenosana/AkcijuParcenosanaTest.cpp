/*
 * These tests drive the promotion repricing class through chosen calendar days on a test database
 * and compare what it leaves there. Each test seeds promotions, lines and stock with plain SQL,
 * commits, then calls parbaude once for each simulated day. The readers akti, atzimes and
 * karodzini turn the resulting acts, marks and flags into short strings that can be compared
 * whole. State passes from one simulated day to the next through the database, so the order of the
 * runs within a test matters. The last test makes the database refuse one price change, to see
 * that a failed promotion leaves nothing behind.
 */
#include "tests/documents/parcenosana/ParcenosanaFixture.h"

#include "documents/parcenosana/AkcijuParcenosana.h"
#include "platform/core/Error.h"
#include "platform/db/SaveScope.h"

namespace {

// Adds the promotion runs and the text readers to the shared repricing fixture. The two data
// members at the end are settings that parbaude copies into each new run, so a test has to set
// them before the run they should affect.
class AkcijuTests : public ParcenosanaTests {
protected:
    // A run of the sale-price check on the given day; the log comes back.
    QStringList parbaude(const QDate& diena, const std::function<void(AkcijuParcenosana&)>& darbs = {}) {
        QStringList logs;
        // A new object is built for every call, so a later day can learn of an earlier one only
        // from what was stored, as it would after a program restart.
        AkcijuParcenosana a(z.conn(), z.dati.LietotajaDati(), z.dati.FirmasDati(), diena,
                            [&](const QString& t) { logs << t; });
        a.MainitNedotAtladi = nedotAtlaidi;
        a.Filtrs = filtrs;
        // An empty std::function tests false, so a call with only a date runs the sale-price
        // check. Tests of the purchase-price and special-price checks pass a lambda that calls
        // those methods instead.
        if (darbs)
            darbs(a);
        else
            a.ParbauditPardosanasCenas();
        return logs;
    }
    // Books one delivery: a header carrying the department and the receiving date, then one goods
    // line tied to it by the returned key. The date matters because the quantity on an act depends
    // on what had been received by the act's day. The caller commits.
    void krajums(qint64 prece, qint64 nod, const QString& datums, double daudzums) {
        const qint64 h =
            ins(QStringLiteral("INSERT INTO O_PAVADZ (ISNODALA, DAT_SANEM, NELEGALIZ) VALUES (%1, '%2', "
                               "'F') RETURNING ISN")
                    .arg(nod)
                    .arg(datums));
        exec(
            QStringLiteral(
                "INSERT INTO O_PRECE (ISPAVADZ, ISPRECE, DAUDZUMS, CENA, NODOKLIS, ISSERTIF) VALUES (%1, %2, "
                "%3, 1, 21, 1)")
                .arg(h)
                .arg(prece)
                .arg(daudzums));
    }
    // The plain repricing acts written: "number date department | goods:price number:from>to:quantity ...".
    QStringList akti() {
        // Ordering by ISN, for acts here and for their lines below, lets a plain list comparison
        // check the sequence as well as the content. PZ_VEIDS = 0 leaves out the promotions
        // themselves, which the tests store with 1.
        QStringList r;
        db::Query q(z.conn(),
                    QStringLiteral("SELECT ISN, TRIM(NR_PAVADZ), DATUMS, ISNODALA FROM O_PARCPV WHERE "
                                   "PZ_VEIDS = 0 ORDER BY ISN"));
        q.open();
        for (; !q.eof(); q.next()) {
            // The department is shortened to R for the fixture's own one and O for any other. The
            // bar is added before the lines are read, so an act without lines comes out as "BEIG_D
            // 20.05 R |".
            QString t = q.field(1).asString() + QLatin1Char(' ') +
                        q.field(2).asDate().toString(QStringLiteral("dd.MM")) + QLatin1Char(' ') +
                        (q.field(3).asInt64() == nodala ? QStringLiteral("R") : QStringLiteral("O")) +
                        QStringLiteral(" |");
            db::Query l(z.conn(),
                        QStringLiteral("SELECT ISPRECE, KADA_CENA, CENA_NO, CENA_UZ, DAUDZUMS FROM O_PARCPR "
                                       "WHERE ISPARCPV = :I ORDER BY ISN"));
            l.setParam(u"I", q.field(0).asInt64());
            l.open();
            for (; !l.eof(); l.next())
                t += QStringLiteral(" %1:%2:%3>%4:%5")
                         .arg(nosaukums(l.field(0).asInt64()))
                         .arg(l.field(1).asInt())
                         .arg(l.field(2).asDouble())
                         .arg(l.field(3).asDouble())
                         .arg(l.field(4).asDouble());
            r << t;
        }
        return r;
    }
    // Knows just the three goods of the fixture: any key that is neither water nor bread reads as
    // koks, so a test that adds other goods has to extend this.
    QString nosaukums(qint64 p) {
        return p == udens   ? QStringLiteral("udens")
               : p == maize ? QStringLiteral("maize")
                            : QStringLiteral("koks");
    }
    // Gives the numbers of the start and end acts the promotion points to, as "start/end", with a
    // dash for a mark that is null. A promotion started but not ended reads "SAK_A12/-". The left
    // joins keep the row even when both marks are null.
    QString atzimes(qint64 akcija) {
        db::Query q(z.conn(),
                    QStringLiteral("SELECT P.AKCIJA_SAKUMS, P.AKCIJA_BEIGAS, S.NR_PAVADZ, B.NR_PAVADZ FROM "
                                   "O_PARCPV P LEFT JOIN O_PARCPV S ON S.ISN = P.AKCIJA_SAKUMS LEFT JOIN "
                                   "O_PARCPV B ON B.ISN = P.AKCIJA_BEIGAS WHERE P.ISN = :I"));
        q.setParam(u"I", akcija);
        q.open();
        return (q.field(0).isNull() ? QStringLiteral("-") : q.field(2).asString().trimmed()) +
               QLatin1Char('/') +
               (q.field(1).isNull() ? QStringLiteral("-") : q.field(3).asString().trimmed());
    }
    // One character for each of two flag columns, PRCNEDOTATL first and PRCNEDOTATL3 second, with
    // a dash for null. This tells a flag never written from one set back: "--" before, "-T" during
    // and "-F" after a promotion on price 3.
    QString karodzini(qint64 prece) {
        return db::scalar<QString>(
            z.conn(), QStringLiteral("SELECT COALESCE(PRCNEDOTATL, '-') || COALESCE(PRCNEDOTATL3, '-') FROM "
                                     "N_KLPREC WHERE ISN = %1")
                          .arg(prece));
    }
    bool nedotAtlaidi = false;
    AkcijuNodaluFiltrs filtrs;
};

TEST_F(AkcijuTests, PromotionStartedAndEndedByTheClockAcrossItsPeriod) {
    // The second delivery arrives while the promotion runs, so the start act has to show 7 and the
    // end act 7 + 3 = 10.
    krajums(udens, nodala, "01.05.2024", 7);
    krajums(udens, nodala, "12.05.2024", 3);
    // The number is stored with leading blanks on purpose: the log line repeats them, while the
    // act number built from it is the trimmed SAK_A12.
    const qint64 a12 = akts("02.05.2024", "  A12", nodala, 1, "10.05.2024", "14.05.2024");
    rinda(a12, udens, 3, 1.30, 0.99);
    rinda(a12, maize, 1, 2.10, 1.80);
    commit();
    nedotAtlaidi = true;

    // One day before the period there must be neither an act nor a mark.
    parbaude(QDate(2024, 5, 9));
    EXPECT_TRUE(akti().isEmpty());
    EXPECT_EQ(atzimes(a12), QStringLiteral("-/-"));

    const QStringList logs = parbaude(QDate(2024, 5, 10)); // the first day starts it
    // The log is compared whole, which also fixes the order of the two passes: ends are handled
    // before starts, even when there is nothing to end.
    EXPECT_EQ(logs, (QStringList{"Apstrādāju akciju pārdošanas cenu beigas",
                                 "Apstrādāju akciju pārdošanas cenu sākumus", "Pārcenoju akcijai Nr  A12",
                                 "---------------- OK ---------------"}));
    // Reads as price 3 of water going from 1.3 to 0.99 with 7 in stock; the delivery of 12.05 is
    // not yet counted. Bread was never delivered, so its line carries quantity 0 but is still
    // written.
    EXPECT_EQ(akti(), QStringList{"SAK_A12 10.05 R | udens:3:1.3>0.99:7 maize:1:2.1>1.8:0"});
    EXPECT_DOUBLE_EQ(cena(udens, 3), 0.99);
    EXPECT_DOUBLE_EQ(cena(maize, 1), 1.80);
    // The flag column follows the price number of the line: water is repriced at price 3 and gets
    // the second flag, bread at price 1 and gets the first.
    EXPECT_EQ(karodzini(udens), QStringLiteral("-T"));
    EXPECT_EQ(karodzini(maize), QStringLiteral("T-"));
    EXPECT_EQ(atzimes(a12), QStringLiteral("SAK_A12/-"));

    parbaude(QDate(2024, 5, 14)); // the last day: nothing yet
    EXPECT_EQ(akti().size(), 1);

    parbaude(QDate(2024, 5, 15)); // the day after ends it, with the stock of the last day
    // The end act swaps the two prices of each line, 0.99 back to 1.3, and is dated the day after
    // the last day of the period.
    EXPECT_EQ(akti(), (QStringList{"SAK_A12 10.05 R | udens:3:1.3>0.99:7 maize:1:2.1>1.8:0",
                                   "BEIG_A12 15.05 R | udens:3:0.99>1.3:10 maize:1:1.8>2.1:0"}));
    EXPECT_DOUBLE_EQ(cena(udens, 3), 1.30);
    EXPECT_DOUBLE_EQ(cena(maize, 1), 2.10);
    EXPECT_EQ(karodzini(udens), QStringLiteral("-F"));
    EXPECT_EQ(atzimes(a12), QStringLiteral("SAK_A12/BEIG_A12"));

    // With both marks set, a further run must find nothing to do, so the number of acts stays at
    // two.
    parbaude(QDate(2024, 5, 16));
    EXPECT_EQ(akti().size(), 2);
}

TEST_F(AkcijuTests, EndsBeforeStartsAndGoodsKeptByAContinuingPromotion) {
    // A and B overlap on water on 13.05 and 14.05, and B outlasts A. Bread is in A alone, so when
    // A ends the two lines have to be treated differently.
    const qint64 a = akts("01.05.2024", "A", nodala, 1, "10.05.2024", "14.05.2024");
    rinda(a, udens, 3, 1.30, 0.99);
    rinda(a, maize, 3, 2.30, 1.99);
    const qint64 b = akts("01.05.2024", "B", nodala, 1, "13.05.2024", "20.05.2024");
    rinda(b, udens, 3, 1.30, 0.89);
    const qint64 c = akts("01.05.2024", "C", nodala, 1, "16.05.2024", "25.05.2024");
    rinda(c, koks, 3, 0, 5);
    // the other department's promotion covers water too, but only its own department counts
    const qint64 o = akts("01.05.2024", "O", otra, 1, "01.05.2024", "30.05.2024");
    // Bread at price 1 is used by no other promotion here. If the filter let this one through, its
    // act would break the exact list below and its mark would no longer be empty.
    rinda(o, maize, 1, 2.10, 1.50);
    commit();
    // Set only now, but before the first run, so both the starts and the ends in this test are
    // limited to the one department.
    filtrs.atslegas = {nodala};

    // This one run starts both A and B. Their acts carry the first day of each period, 10.05 and
    // 13.05, not the day of the run.
    parbaude(QDate(2024, 5, 13));
    // the end caught up later: the run of the 17th ends A with an act of the 15th, then starts C
    const QStringList logs = parbaude(QDate(2024, 5, 17));
    EXPECT_TRUE(logs.contains(QStringLiteral(
        "Atrasta nākotnes akcija, nepārceno atpakaļ Datums=01.05.2024 Nr=B Prece : A-1 Ūdens 0,5 l")))
        << logs.join(QLatin1Char('\n')).toStdString();
    // B's start act shows 1.3 as the old price although A had just set 0.99: the figure matches
    // B's own line, not the price in force. A's end act lists bread alone, because water is still
    // held by B until 20.05.
    EXPECT_EQ(akti(), (QStringList{"SAK_A 10.05 R | udens:3:1.3>0.99:0 maize:3:2.3>1.99:0",
                                   "SAK_B 13.05 R | udens:3:1.3>0.89:0",
                                   "BEIG_A 15.05 R | maize:3:1.99>2.3:0", "SAK_C 16.05 R | koks:3:0>5:0"}));
    EXPECT_DOUBLE_EQ(cena(udens, 3), 0.89); // B goes on
    EXPECT_DOUBLE_EQ(cena(maize, 3), 2.30);
    EXPECT_EQ(atzimes(o), QStringLiteral("-/-")); // outside the department filter

    // B ends while C runs on other goods; an ending whose every line is kept gets an empty act
    const qint64 d = akts("01.05.2024", "D", nodala, 1, "18.05.2024", "19.05.2024");
    // D lies wholly inside C's period and covers the same goods and price number, so D's only line
    // has to be kept when D ends.
    rinda(d, koks, 3, 5, 4);
    commit();
    parbaude(QDate(2024, 5, 18));
    parbaude(QDate(2024, 5, 21));
    EXPECT_EQ(atzimes(d), QStringLiteral("SAK_D/BEIG_D"));
    // The first four acts were checked above and are skipped. D's end comes before B's although B
    // was created earlier; their dates, 20.05 and 21.05, follow the ends of the periods, and both
    // are caught up in the single run of 21.05.
    EXPECT_EQ(akti().mid(4), (QStringList{"SAK_D 18.05 R | koks:3:5>4:0", "BEIG_D 20.05 R |",
                                          "BEIG_B 21.05 R | udens:3:0.89>1.3:0"}));
    EXPECT_DOUBLE_EQ(cena(udens, 3), 1.30);
    EXPECT_DOUBLE_EQ(cena(koks, 3), 4); // D set it, C still runs
}

TEST_F(AkcijuTests, WhollyPastAndEmptyPromotionsAndAClaimHeldElsewhere) {
    const qint64 pagajusi = akts("01.04.2024", "P", nodala, 1, "01.04.2024", "05.04.2024");
    rinda(pagajusi, udens, 3, 1.30, 0.99);
    // This promotion gets no lines. It is due on the day of the run, so the check picks it up and
    // logs it, yet must leave neither act nor mark.
    const qint64 tuksa = akts("01.05.2024", "T", nodala, 1, "01.05.2024", "30.05.2024");
    const qint64 cita = akts("01.05.2024", "K", nodala, 1, "01.05.2024", "30.05.2024");
    rinda(cita, maize, 3, 2.30, 1.99);
    commit();

    // another workstation holds the claim on K while this run goes
    auto otraVieta = z.tdb.connect();
    // The update stays uncommitted in a second connection, which keeps the row locked. The run
    // must report the promotion as taken and go on, not wait or fail.
    db::Query claim(*otraVieta,
                    QStringLiteral("UPDATE O_PARCPV SET AKCIJA_SAKUMS = -1 WHERE ISN = %1").arg(cita));
    claim.exec();
    const QStringList logs = parbaude(QDate(2024, 5, 10));
    EXPECT_TRUE(logs.contains(
        QStringLiteral("Akcija Nr P (01.04.2024-05.04.2024) nav sākta un jau beigusies, nepārcenoju")));
    EXPECT_TRUE(logs.contains(QStringLiteral("Pārcenoju akcijai NrT")));
    EXPECT_TRUE(logs.contains(QStringLiteral("Akciju NrK jau apstrādā cita darba vieta")));
    EXPECT_TRUE(akti().isEmpty());
    EXPECT_DOUBLE_EQ(cena(udens, 3), 1.30);
    EXPECT_EQ(atzimes(pagajusi), QStringLiteral("-/-"));
    EXPECT_EQ(atzimes(tuksa), QStringLiteral("-/-"));
    // The rollback releases the row and takes the -1 away with it, so the promotion looks
    // unstarted again to the next run.
    otraVieta->shared().rollback();

    parbaude(QDate(2024, 5, 11));
    // K is started a day late, yet its act is dated 01.05, the first day of its period. P and T
    // are passed over once more.
    EXPECT_EQ(akti(), QStringList{"SAK_K 01.05 R | maize:3:2.3>1.99:0"});
    EXPECT_EQ(atzimes(pagajusi), QStringLiteral("-/-"));
    EXPECT_EQ(atzimes(tuksa), QStringLiteral("-/-"));
}

TEST_F(AkcijuTests, PurchasePricePromotionTakenOnceWithItsPeriod) {
    exec(QStringLiteral("UPDATE N_KLPREC SET NEWIEPCENA = 0.50 WHERE ISN = %1").arg(udens));
    const qint64 a = akts("01.05.2024", "I", nodala, 1, "01.05.2024", "30.05.2024");
    // The purchase price gets its own shorter period, 10.05 to 12.05, inside the sale period of
    // 01.05 to 30.05. The dates of the runs below show that the shorter one decides.
    exec(QStringLiteral(
             "UPDATE O_PARCPV SET AKCIJA_IEPC_NO = '10.05.2024', AKCIJA_IEPC_LIDZ = '12.05.2024' WHERE ISN "
             "= %1")
             .arg(a));
    // The same line is stored twice, so the test can show that the goods still end up at 0.40 with
    // a single start act.
    for (int i = 0; i < 2; ++i)
        exec(QStringLiteral(
                 "INSERT INTO O_PARCPR (ISPARCPV, ISPRECE, KADA_CENA, NEWIEPCENA, NEWIEPCENA_NO) VALUES "
                 "(%1, %2, 3, 0.40, 0.50)")
                 .arg(a)
                 .arg(udens));
    commit();
    auto iep = [this] {
        return db::scalar<double>(
            z.conn(), QStringLiteral("SELECT NEWIEPCENA FROM N_KLPREC WHERE ISN = %1").arg(udens));
    };
    parbaude(QDate(2024, 5, 10), [](AkcijuParcenosana& p) { p.ParbauditIepirkumaCenas(); });
    EXPECT_DOUBLE_EQ(iep(), 0.40);
    EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM O_PARCPV WHERE NR_PAVADZ = 'IEP.SAK_I'")), 1);
    EXPECT_DOUBLE_EQ(cena(udens, 1), 1.10); // sale prices stay
    // The day after 12.05 puts back 0.50, the old purchase price held in the line, although the
    // sale period is still open.
    parbaude(QDate(2024, 5, 13), [](AkcijuParcenosana& p) { p.ParbauditIepirkumaCenas(); });
    EXPECT_DOUBLE_EQ(iep(), 0.50);
    EXPECT_EQ(db::scalar<QString>(
                  z.conn(), QStringLiteral("SELECT DATUMS FROM O_PARCPV WHERE NR_PAVADZ = 'IEP.BEIG_I'"))
                  .left(10),
              QStringLiteral("13.05.2024").left(10));
    EXPECT_EQ(atzimes(a), QStringLiteral("-/-")); // the sale-price marks are untouched
}

TEST_F(AkcijuTests, DepartmentAndPurchasePriceSpecialPrices) {
    // With KLIENTNODALAFLAG 2, ISKLIENT holds a department key. The check should turn this row
    // into a promotion for that department with the same period.
    const qint64 spec =
        ins(QStringLiteral("INSERT INTO O_SPECCENAS (ISPRECE, ISKLIENT, KLIENTNODALAFLAG, DAT_NO, DAT_LIDZ, "
                           "CENA_1) VALUES (%1, %2, 2, '10.05.2024', '20.05.2024', 0.77) RETURNING ISN")
                .arg(udens)
                .arg(otra));
    // The same kind of row, but for a department whose price number is 17. Sixteen is the highest
    // one accepted, so it must be logged and left without a promotion.
    const qint64 liela =
        ins(QStringLiteral("INSERT INTO O_SPECCENAS (ISPRECE, ISKLIENT, KLIENTNODALAFLAG, DAT_NO, "
                           "DAT_LIDZ, CENA_1) VALUES (%1, %2, 2, '10.05.2024', '20.05.2024', 0.5) "
                           "RETURNING ISN")
                .arg(maize)
                .arg(ins("INSERT INTO N_DEPART (GNOS, CENKODS) VALUES ('Liela', 17) RETURNING ISN")));
    commit();
    const QStringList logs =
        parbaude(QDate(2024, 5, 12), [](AkcijuParcenosana& p) { p.ParbauditSpecCenas(); });
    EXPECT_TRUE(logs.contains(QStringLiteral("Akciju neveidoju %1, jo cenas Nr lielāks par 16").arg(liela)));
    const qint64 akcija =
        db::scalar<qint64>(z.conn(), QStringLiteral("SELECT ISN FROM O_PARCPV WHERE NR_PAVADZ = "
                                                    "'SPC%1' AND PZ_VEIDS = 1 AND AKCIJA_NO = "
                                                    "'10.05.2024' AND AKCIJA_LIDZ = '20.05.2024'")
                                         .arg(spec));
    ASSERT_GT(akcija, 0);
    {
        db::Query l(z.conn(),
                    QStringLiteral("SELECT KADA_CENA, CENA_NO, CENA_UZ FROM O_PARCPR WHERE ISPARCPV = %1")
                        .arg(akcija));
        l.open();
        ASSERT_FALSE(l.eof());
        EXPECT_EQ(l.field(0).asInt(), 1); // the department's price number 0
        // The old price is not in the special price row; it has to come from the goods' current
        // price 1.
        EXPECT_DOUBLE_EQ(l.field(1).asDouble(), 1.10);
        EXPECT_DOUBLE_EQ(l.field(2).asDouble(), 0.77);
    }
    EXPECT_DOUBLE_EQ(cena(udens, 1), 1.10); // no price now: the promotion check puts it into force
    // Both marks hold the key of the one promotion created, since that promotion covers the start
    // as well as the end.
    EXPECT_EQ(
        db::scalar<QString>(z.conn(), QStringLiteral("SELECT AKCIJA_SAKUMS || '/' || AKCIJA_BEIGAS FROM "
                                                     "O_SPECCENAS WHERE ISN = %1")
                                          .arg(spec)),
        QStringLiteral("%1/%1").arg(akcija));
    EXPECT_TRUE(db::scalar<QString>(z.conn(),
                                    QStringLiteral("SELECT COALESCE(AKCIJA_SAKUMS, 0) FROM O_SPECCENAS WHERE "
                                                   "ISN = %1")
                                        .arg(liela)) == QStringLiteral("0"));
    // An ordinary sale-price run on the same day now finds the new promotion, whose period 10.05
    // to 20.05 is open, and only this changes the price.
    parbaude(QDate(2024, 5, 12));
    EXPECT_DOUBLE_EQ(cena(udens, 1), 0.77);

    // purchase-price special price: formulas recompute prices 1 to 10; every selling department gets a line
    exec(QStringLiteral("UPDATE N_DEPART SET CENKODS = 12 WHERE ISN = %1").arg(otra));
    // The formula yields price 1 as 0.60 * 2 = 1.2. Price 12 gets a value of its own because it
    // lies outside the recomputed prices 1 to 10 and must come through unchanged.
    exec(QStringLiteral("UPDATE N_KLPREC SET CENA1ALGORITM = '<JIC>*2', PARDCENA12 = 3.12 WHERE ISN = %1")
             .arg(maize));
    const qint64 iep =
        ins(QStringLiteral("INSERT INTO O_SPECCENAS (ISPRECE, FLAG, DAT_NO, DAT_LIDZ, CENA_1) VALUES (%1, "
                           "4, '01.05.2024', '31.12.2024', 0.60) RETURNING ISN")
                .arg(maize));
    commit();
    parbaude(QDate(2024, 5, 12), [](AkcijuParcenosana& p) { p.ParbauditSpecCenuIepCenas(); });
    EXPECT_DOUBLE_EQ(cena(maize, 1), 1.2);
    EXPECT_DOUBLE_EQ(cena(maize, 3), 2.30);
    // The mark is expected to be exactly 100 here, not the key of an act as with the department
    // price above.
    EXPECT_EQ(db::scalar<int>(
                  z.conn(), QStringLiteral("SELECT AKCIJA_SAKUMS FROM O_SPECCENAS WHERE ISN = %1").arg(iep)),
              100);
    QStringList rindas;
    db::Query q(z.conn(),
                QStringLiteral("SELECT V.ISNODALA, R.KADA_CENA, R.CENA_NO, R.CENA_UZ FROM O_PARCPR R JOIN "
                               "O_PARCPV V ON V.ISN = R.ISPARCPV WHERE R.ISPRECE = %1 AND V.PZ_VEIDS = 0 AND "
                               "V.DATUMS = '12.05.2024' ORDER BY V.ISNODALA")
                    .arg(maize));
    q.open();
    for (; !q.eof(); q.next())
        rindas << QStringLiteral("%1:%2:%3>%4")
                      .arg(q.field(0).asInt64() == nodala ? QStringLiteral("R") : QStringLiteral("O"))
                      .arg(q.field(1).asInt())
                      .arg(q.field(2).asDouble())
                      .arg(q.field(3).asDouble());
    // the department of price 12 reads its old and new price like the rest
    EXPECT_TRUE(rindas.contains(QStringLiteral("R:3:2.3>2.3"))) << rindas.join(' ').toStdString();
    // The old and new price are equal, and the line is still written: an unchanged price does not
    // drop the department from the acts.
    EXPECT_TRUE(rindas.contains(QStringLiteral("O:12:3.12>3.12"))) << rindas.join(' ').toStdString();
}

// The stored filter is SQL text, so the reader accepts just a list of numeric keys after IN or NOT
// IN. An added condition, a subquery, an empty list or another column gives no filter at all, not
// a partly read one.
TEST(AkcijuNodaluFiltrs, StoredTextReadOnlyAsKeyLists) {
    const struct {
        const char* teksts;
        bool derigs;
        std::vector<qint64> atslegas;
        bool apgriezts;
    } gadijumi[] = {
        {"", true, {}, false},
        {" ISNODALA IN(3,5) ", true, {3, 5}, false},
        {"ISNODALA IN(4) ", true, {4}, false},
        {" ISNODALA NOT IN(7, 8) ", true, {7, 8}, true},
        {" ISNODALA IN(3) OR 1=1 ", false, {}, false},
        {" ISNODALA IN(SELECT ISN FROM N_DEPART) ", false, {}, false},
        {" ISNODALA IN() ", false, {}, false},
        {"ISPRECE IN(3)", false, {}, false},
    };
    for (const auto& g : gadijumi) {
        const auto f = LasitAkcijuNodaluFiltru(QString::fromLatin1(g.teksts));
        ASSERT_EQ(f.has_value(), g.derigs) << g.teksts;
        // Rejected texts have no value to look into, so the remaining checks apply to accepted
        // ones.
        if (!f) continue;
        EXPECT_EQ(f->atslegas, g.atslegas) << g.teksts;
        EXPECT_EQ(f->apgriezts, g.apgriezts) << g.teksts;
        // Writing the filter out and reading it again must give the same keys. The written form of
        // an inverted filter is checked separately after the loop.
        EXPECT_EQ(LasitAkcijuNodaluFiltru(AkcijuNodaluFiltraTeksts(*f))->atslegas, g.atslegas);
    }
    EXPECT_EQ(AkcijuNodaluFiltraTeksts({{3, 5}, true}), QStringLiteral(" ISNODALA NOT IN(3,5) "));
}

} // namespace

namespace {

TEST_F(AkcijuTests, AFailedPromotionIsUndoneWholeAndEndsTheRun) {
    const qint64 a = akts("01.05.2024", "A", nodala, 1, "10.05.2024", "14.05.2024");
    // Water comes first so that its price has already been changed when the bread line fails;
    // otherwise there would be nothing to undo.
    rinda(a, udens, 3, 1.30, 0.99);
    rinda(a, maize, 3, 2.30, 1.99);
    const qint64 b = akts("01.05.2024", "B", nodala, 1, "11.05.2024", "14.05.2024");
    rinda(b, koks, 3, 1, 0.5);
    exec("CREATE EXCEPTION E_TESTS_AKCIJA 'Maizes cenu mainīt nedrīkst'");
    commit();
    // The trigger fires only when price 3 of bread really changes, here from 2.30 to 1.99, so
    // updates of other goods or columns go through.
    exec(QStringLiteral(
             "CREATE TRIGGER T_TESTS_AKCIJA FOR N_KLPREC BEFORE UPDATE AS BEGIN IF (NEW.ISN = %1 AND "
             "NEW.PARDCENA3 <> OLD.PARDCENA3) THEN EXCEPTION E_TESTS_AKCIJA; END")
             .arg(maize));
    commit();
    // Switched on so that the flags are written too, and their undoing can be seen: water must
    // read "--", not "-T".
    nedotAtlaidi = true;
    EXPECT_THROW(parbaude(QDate(2024, 5, 12)), core::Error);
    // neither the act, nor the first line's price or flag, nor the mark stayed; B was not reached
    EXPECT_TRUE(akti().isEmpty());
    EXPECT_DOUBLE_EQ(cena(udens, 3), 1.30);
    EXPECT_EQ(karodzini(udens), QStringLiteral("--"));
    EXPECT_EQ(atzimes(a), QStringLiteral("-/-"));
    // B was due as well, from 11.05, so its empty marks show that the run stopped at the failure
    // and did not go on to the next promotion.
    EXPECT_EQ(atzimes(b), QStringLiteral("-/-"));
}

} // namespace
