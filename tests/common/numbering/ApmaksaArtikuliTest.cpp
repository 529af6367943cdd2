/*
 * Checks the payment of waybills and the automatic article numbers on a test database, often
 * reading back over a second connection, which sees only committed rows. The payment tests insert
 * a waybill, call ApmaksaPavadzimi and follow what it writes: the payment, its link to the
 * waybill, the waybill's paid sum and a log entry. The article tests set a counter in N_ISI, take
 * a number and compare both the number and the counter left behind. Errors come back as shown
 * messages, which are read from zinas.
 */
#include "common/data/Lietotajs.h"
#include "common/helpers/Kodi.h"
#include "common/numbering/Apmaksa.h"
#include "common/numbering/Artikuli.h"
#include "tests/testlib/BibliotekasVide.h"

class ApmaksaTest : public BibliotekasVide {
protected:
    // Returns the new waybill's ISN; the sum left to pay is kopsumma less samaksats. It doesn't
    // commit, so a test that needs the row to outlast a failed call has to commit first.
    int pavadzime(double kopsumma, double samaksats, const QDate& dat = QDate(2024, 2, 3)) {
        return ievietot(
            QStringLiteral("INSERT INTO O_PAVOUT (ISKLIENT, ISNODALA, ISAGENTS, NR_PAVADZ, DATUMS, "
                           "KOPSUMMA, APMAKS_SUM, ISAPMAKSVEIDS, NELEGALIZ) VALUES (4, 5, 6, 'A-17', :D, "
                           ":K, :S, 2, 'F')"),
            {{"D", dat}, {"K", kopsumma}, {"S", samaksats}});
    }
    // Counts on the test's own connection, so its uncommitted rows count too. The table name goes
    // into the SQL text because it can't be a parameter.
    int skaits(const char* tabula) {
        return db::scalar<int>(c(), QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(tabula)));
    }
};

TEST_F(ApmaksaTest, PaysTheRestInOneStep) {
    const int pz = pavadzime(100, 40);
    commit();
    ApmaksaPavadzimi(c(), Lietotajs{.LietotajaVards = QStringLiteral("ADMIN")}, pz);
    auto cits = tdb.connect(); // committed
    db::Query a(*cits, QStringLiteral("SELECT * FROM O_APMAKS"));
    a.open();
    ASSERT_FALSE(a.eof());
    // 100 in all less the 40 already paid. The number, client and payment kind below come from the
    // waybill.
    EXPECT_DOUBLE_EQ(a.field(u"APMAKS_SUM").asDouble(), 60);
    EXPECT_EQ(a.field(u"APMAKS_DOK").asString(), QStringLiteral("A-17"));
    EXPECT_EQ(a.field(u"APMAKS_DAT").asDate(), QDate(2024, 2, 3)); // the waybill's date, not today
    EXPECT_EQ(a.field(u"ISKLIENT").asInt(), 4);
    EXPECT_EQ(a.field(u"SANEM_IZR").asInt(), 2);
    EXPECT_EQ(a.field(u"QUIVO_EXPORT").asString(), QStringLiteral("F"));
    // The payment's ISN ties the records together: the link row and the log entry must both carry
    // it.
    const int apm = a.field(u"ISN").asInt();
    db::Query l(*cits, QStringLiteral("SELECT ISAPMAKS, ISPAVADZ, SUMMA, NR_PAVADZ FROM O_APMPAV"));
    l.open();
    EXPECT_EQ(l.field(0).asInt(), apm);
    EXPECT_EQ(l.field(1).asInt(), pz);
    EXPECT_DOUBLE_EQ(l.field(2).asDouble(), 60);
    db::Query h(*cits,
                QStringLiteral("SELECT APMAKS_SUM, APMAKS_DOK, APMAKS_DAT FROM O_PAVOUT WHERE ISN = :I"));
    h.setParam(u"I", pz);
    h.open();
    // The paid sum has risen from 40 to the full 100, which leaves a rest of 0 for the second call
    // below.
    EXPECT_DOUBLE_EQ(h.field(0).asDouble(), 100);
    EXPECT_EQ(h.field(1).asString(), QStringLiteral("A-17"));
    EXPECT_EQ(db::scalar<int>(*cits,
                              QStringLiteral("SELECT COUNT(*) FROM O_OPERACIJAS WHERE BAZE = "
                                             "'O_APMAKS' AND TAUSTINS = 'J' AND ISN_BAZE = :A"),
                              {{"A", apm}}),
              1);
    // paid: a second call writes nothing
    ApmaksaPavadzimi(c(), Lietotajs{.LietotajaVards = QStringLiteral("ADMIN")}, pz);
    EXPECT_EQ(skaits("O_APMAKS"), 1);
}

TEST_F(ApmaksaTest, TheRestIsPaidInWholeCents) {
    // 0.3 - 0.1 is not 0.2 in binary: the payment and its link must carry the rounded rest
    const int pz = pavadzime(0.3, 0.1);
    commit();
    ApmaksaPavadzimi(c(), Lietotajs{.LietotajaVards = QStringLiteral("ADMIN")}, pz);
    auto cits = tdb.connect();
    // EXPECT_EQ on purpose: 0.3 - 0.1 gives 0.19999999999999998, one step away from 0.2, and
    // EXPECT_DOUBLE_EQ would let that pass.
    EXPECT_EQ(db::scalar<double>(*cits, QStringLiteral("SELECT APMAKS_SUM FROM O_APMAKS")), 0.2);
    EXPECT_EQ(db::scalar<double>(*cits, QStringLiteral("SELECT SUMMA FROM O_APMPAV")), 0.2);
}

TEST_F(ApmaksaTest, NothingForSmallRestsOrCreditNotes) {
    // The rest is 0.004, less than a cent, and for the credit note it is -50. Neither may produce
    // a payment or a link.
    ApmaksaPavadzimi(c(), Lietotajs{.LietotajaVards = QStringLiteral("ADMIN")}, pavadzime(100.004, 100));
    ApmaksaPavadzimi(c(), Lietotajs{.LietotajaVards = QStringLiteral("ADMIN")}, pavadzime(-50, 0));
    EXPECT_EQ(skaits("O_APMAKS"), 0);
    EXPECT_EQ(skaits("O_APMPAV"), 0);
}

TEST_F(ApmaksaTest, AFailedStepLeavesNothing) {
    const int pz = pavadzime(80, 0);
    c().executeImmediate(QStringLiteral("CREATE EXCEPTION ZV_APM_KLUDA 'injected'"));
    // Makes each insert into O_APMPAV fail. A payment written before its link must then be undone
    // as well, so both tables are counted.
    c().executeImmediate(QStringLiteral(
        "CREATE TRIGGER ZV_APM_TRIG FOR O_APMPAV BEFORE INSERT AS BEGIN EXCEPTION ZV_APM_KLUDA; END"));
    // Firebird puts the trigger in force at commit. The waybill is committed with it and so is
    // still there to be checked after the failed call.
    commit();
    ApmaksaPavadzimi(c(), Lietotajs{.LietotajaVards = QStringLiteral("ADMIN")}, pz);
    EXPECT_EQ(skaits("O_APMAKS"), 0);
    EXPECT_EQ(skaits("O_APMPAV"), 0);
    EXPECT_DOUBLE_EQ(skaitlis(QStringLiteral("SELECT APMAKS_SUM FROM O_PAVOUT WHERE ISN = :I"), {{"I", pz}}),
                     0);
    auto cits = tdb.connect(); // the log's own connection commits at once: look from outside
    EXPECT_EQ(
        db::scalar<int>(*cits, QStringLiteral("SELECT COUNT(*) FROM O_OPERACIJAS WHERE BAZE = 'O_APMAKS'")),
        0);
    // The database exception doesn't reach the caller: a single message names the procedure and
    // gives the user's text.
    ASSERT_EQ(zinas.shown.size(), 1);
    EXPECT_TRUE(zinas.shown[0].contains(QStringLiteral("ApmaksaPavadzimi")));
    EXPECT_TRUE(zinas.shown[0].contains(QStringLiteral("Apmaksu izdarīt neizdevās !!!")));
}

TEST_F(ApmaksaTest, OrderPrepaymentsUpToTheDay) {
    // Client and day are stored with the payment, sum and order flag with its link row, so the
    // function under test needs both tables.
    const auto apmaksa = [&](int klients, const QDate& d, double summa, const char* pas) {
        const int a = ievietot(QStringLiteral("INSERT INTO O_APMAKS (ISKLIENT, APMAKS_DAT) VALUES (:K, :D)"),
                               {{"K", klients}, {"D", d}});
        ievietot(QStringLiteral("INSERT INTO O_APMPAV (ISAPMAKS, SUMMA, PASUTIJUMS) VALUES (:A, :S, :P)"),
                 {{"A", a}, {"S", summa}, {"P", pas}});
    };
    // Each sum is double the one before, so a wrong choice of rows shows in the total: 50 would
    // mean that the row with flag F was counted.
    apmaksa(7, QDate(2024, 3, 1), 10, "T");
    apmaksa(7, QDate(2024, 3, 2), 20, "T");
    apmaksa(7, QDate(2024, 3, 1), 40, "F");
    apmaksa(8, QDate(2024, 3, 1), 80, "T");
    // The day given is included: 1 March gives 10 and 2 March adds 20. A client without payments
    // gives 0.
    EXPECT_DOUBLE_EQ(PasutijumuApmaksuSumma(c(), 7, QDate(2024, 3, 1)), 10);
    EXPECT_DOUBLE_EQ(PasutijumuApmaksuSumma(c(), 7, QDate(2024, 3, 2)), 30);
    EXPECT_DOUBLE_EQ(PasutijumuApmaksuSumma(c(), 9, QDate(2024, 3, 2)), 0);
}

class ArtikuliTest : public BibliotekasVide {
protected:
    // Commits so that skaititajs() can see the starting value over its own connection even when
    // the call under test leaves the counter alone.
    void sakums(const char* kol, const QString& v) {
        izpildit(QStringLiteral("UPDATE N_ISI SET %1 = :V").arg(QLatin1String(kol)), {{"V", v}});
        commit();
    }
    // Opens a new connection, so a counter that was moved but not committed would still show its
    // old value.
    QString skaititajs(const char* kol) {
        auto cits = tdb.connect();
        return db::scalar<QString>(*cits, QStringLiteral("SELECT %1 FROM N_ISI").arg(QLatin1String(kol)));
    }
    void prece2(const QString& a1, const QString& a2) {
        izpildit(QStringLiteral("INSERT INTO N_KLPREC (GNOS, ARTIKULS, ARTIKULS2) VALUES ('P', :A, :B)"),
                 {{"A", a1}, {"B", a2}});
    }
};

TEST_F(ArtikuliTest, FirstArticleSkipsTakenAndAddsCheckDigit) {
    QString r;
    sakums("ISIARTIKUL_SAKUM", QStringLiteral("15"));
    // 15 is free and is given out as it stands; the counter then holds the next number to try, 16.
    Get1AutoArtikuls(c(), r);
    EXPECT_EQ(r, QStringLiteral("15"));
    EXPECT_EQ(skaititajs("ISIARTIKUL_SAKUM"), QStringLiteral("16"));
    prece2(QStringLiteral("16"), QString());
    prece2(QStringLiteral("17"), QString());
    prece2(QString(), QStringLiteral("18")); // only a second article: no clash for the first
    // The search starts at 16, passes 16 and 17 and stops at 18. The counter jumps to 19, so the
    // numbers passed over aren't tried again.
    Get1AutoArtikuls(c(), r);
    EXPECT_EQ(r, QStringLiteral("18"));
    EXPECT_EQ(skaititajs("ISIARTIKUL_SAKUM"), QStringLiteral("19"));

    // Twelve digits get an EAN check digit as the thirteenth. The counter runs on without it, from
    // 475000000001 to 475000000002.
    sakums("ISIARTIKUL_SAKUM", QStringLiteral("475000000001"));
    Get1AutoArtikuls(c(), r);
    EXPECT_EQ(r, EANKontrolcipars(QStringLiteral("475000000001?")));
    EXPECT_EQ(r.size(), 13);
    EXPECT_EQ(skaititajs("ISIARTIKUL_SAKUM"), QStringLiteral("475000000002"));
    sakums("ISIARTIKUL_SAKUM", QStringLiteral("4750000000017"));
    Get1AutoArtikuls(c(), r);
    EXPECT_EQ(r, QStringLiteral("4750000000017")); // 13 digits: no check digit added
}

TEST_F(ArtikuliTest, SecondArticleSkipsBothColumns) {
    QString r;
    sakums("ISIARTIKUL2_SAKUM", QStringLiteral("30"));
    // One number is taken in each column: a search of the first column alone would give 31, and of
    // the second alone 30.
    prece2(QStringLiteral("30"), QString());
    prece2(QString(), QStringLiteral("31"));
    Get2AutoArtikuls(c(), r);
    EXPECT_EQ(r, QStringLiteral("32"));
    EXPECT_EQ(skaititajs("ISIARTIKUL2_SAKUM"), QStringLiteral("33"));
}

TEST_F(ArtikuliTest, OffOrBrokenCounter) {
    // r starts filled to show that the call empties it and doesn't merely leave it untouched.
    QString r = QStringLiteral("x");
    // An empty, zero or negative counter means that numbering is off: no number, the counter
    // unchanged and no message.
    for (const char* v : {"", "0", "-4"}) {
        sakums("ISIARTIKUL_SAKUM", QString::fromLatin1(v));
        Get1AutoArtikuls(c(), r);
        EXPECT_TRUE(r.isEmpty());
        EXPECT_EQ(skaititajs("ISIARTIKUL_SAKUM"), QString::fromLatin1(v));
    }
    EXPECT_TRUE(zinas.shown.isEmpty());
    // Text that isn't a number is treated as a wrong setting, not as off: the result is empty here
    // too, but a message is shown. The counter keeps its text.
    sakums("ISIARTIKUL2_SAKUM", QStringLiteral("abc"));
    Get2AutoArtikuls(c(), r);
    EXPECT_TRUE(r.isEmpty());
    EXPECT_EQ(skaititajs("ISIARTIKUL2_SAKUM"), QStringLiteral("abc"));
    ASSERT_EQ(zinas.shown.size(), 1);
    EXPECT_TRUE(zinas.shown[0].contains(QStringLiteral("Nav korekti iestādīts 2. sākuma artikuls !!!")));
}
