/*
 * Runs the operations on whole repricing acts against a test database: reversing an act, clearing
 * promotion marks, merging marked acts, copying to sibling departments, and repricing or moving
 * remembered lines. The tests insert acts and lines, commit, call an operation and read the tables
 * back as compact strings. Where an operation asks a question, a lambda answers it, so the yes and
 * the no path both run without a dialog. Refusals and failures are checked too: the acts must then
 * read exactly as they did before the call.
 */
#include "tests/documents/parcenosana/ParcenosanaFixture.h"

#include "common/data/RakstitajuTiesibas.h"
#include "documents/parcenosana/ParcenosanaAtmina.h"
#include "documents/parcenosana/ParcenosanaOperacijas.h"
#include "platform/core/Error.h"
#include "tests/testlib/CitsLietotajs.h"
#include "tests/testlib/TabuluNospiedums.h"

namespace {

class ParcenosanaOperacijasTests : public ParcenosanaTests {
protected:
    // The number goes into the SQL through QString::arg, which writes a decimal point whatever the
    // system locale is, so a fractional stock stays valid SQL. The tests commit once their whole
    // setup is in place.
    void atlikums(qint64 prece, qint64 nod, double daudz) {
        exec(QStringLiteral(
                 "INSERT INTO O_TEKATLIK (ISPRECE, ISNODALA, NELEGALIZ, ATLIKUMS) VALUES (%1, %2, 'F', %3)")
                 .arg(prece)
                 .arg(nod)
                 .arg(daudz));
    }
    // The lines of an act as "goods:quantity:from>to:price number", in key order.
    QStringList rindas(int akts) {
        // Doubles print without trailing zeros, so 1.30 reads as 1.3 and 1.00 as 1 in the expected
        // strings. Every goods id other than udens is printed as maize, so the acts read here may
        // hold only those two goods. ISN as the last sort key keeps lines with the same goods and
        // old price in a fixed order.
        QStringList r;
        db::Query q(z.conn(),
                    QStringLiteral("SELECT ISPRECE, DAUDZUMS, CENA_NO, CENA_UZ, KADA_CENA, NEWIEPCENA_NO "
                                   "FROM O_PARCPR WHERE ISPARCPV = :A ORDER BY ISPRECE, CENA_NO, ISN"));
        q.setParam(u"A", akts);
        q.open();
        for (; !q.eof(); q.next())
            r << QStringLiteral("%1:%2:%3>%4:%5")
                     .arg(q.field(0).asInt() == udens ? QStringLiteral("udens") : QStringLiteral("maize"))
                     .arg(q.field(1).asDouble())
                     .arg(q.field(2).asDouble())
                     .arg(q.field(3).asDouble())
                     .arg(q.field(4).asInt());
        return r;
    }
    // The column text is pasted into the SELECT, so it can be an expression as well: several
    // columns joined with || are compared in one string. A NULL among them makes the whole result
    // NULL, so a cleared column must really hold 0 to read as 0.
    QString teksts(int akts, const char* kolonna) {
        return db::scalar<QString>(
            z.conn(),
            QStringLiteral("SELECT %1 FROM O_PARCPV WHERE ISN = %2").arg(QLatin1String(kolonna)).arg(akts));
    }
};

// A reverse act swaps the old and the new price and takes the department's present stock in place
// of the line's quantity. Lines of 4 and 2 from 1.00 to 1.30 both come back as 7 from 1.30 to
// 1.00.
TEST_F(ParcenosanaOperacijasTests, ReverseActTakesTheStockAndOptionallyThePrices) {
    const int a = int(akts("05.03.2024", "5", nodala));
    rinda(a, udens, 3, 1.00, 1.30, 4);
    rinda(a, udens, 3, 1.00, 1.30, 2); // the same goods twice: twice the whole stock
    rinda(a, maize, 3, 2.00, 2.30, 1); // no stock: no line
    atlikums(udens, nodala, 7);
    atlikums(udens, otra, 50); // another department's stock does not count
    commit();

    // The first question, whether to make the act, gets a yes in both passes. Only the answer
    // about changing prices differs, so the act must come out the same and just the goods price
    // may vary.
    for (const bool mainit : {false, true}) {
        SCOPED_TRACE(mainit);
        // Price 3 starts each pass at 1.30, the new price of the source lines. A pass that leaves
        // prices alone must still show 1.30 at the end, and the other one 1.00.
        exec(QStringLiteral("UPDATE N_KLPREC SET PARDCENA3 = 1.30 WHERE ISN = %1").arg(udens));
        commit();
        // The number goes in by reference: the new act takes 41, stored right-aligned with leading
        // blanks, and the variable comes back as 42 for the next act.
        int nr = 41;
        QList<AtgriezJautajums> jautats;
        const ParcenOperacija r =
            AtgriezeniskaParcenosana(z.dati, z.conn(), z.dati.LietotajaDati(), z.dati.FirmasDati(), a, {}, nr,
                                     [&](AtgriezJautajums j) {
                                         jautats << j;
                                         return j == AtgriezJautajums::Veikt || mainit;
                                     });
        ASSERT_FALSE(r.kluda);
        // The order of the questions is fixed as well as their number: the act first, the prices
        // second.
        EXPECT_EQ(jautats, (QList<AtgriezJautajums>{AtgriezJautajums::Veikt, AtgriezJautajums::MainitCenas}));
        EXPECT_EQ(nr, 42);
        EXPECT_EQ(teksts(r.akts, "NR_PAVADZ"), QStringLiteral("             41"));
        EXPECT_EQ(db::scalar<QDate>(z.conn(),
                                    QStringLiteral("SELECT DATUMS FROM O_PARCPV WHERE ISN = %1").arg(r.akts)),
                  QDate::currentDate());
        EXPECT_EQ(rindas(r.akts), (QStringList{"udens:7:1.3>1:3", "udens:7:1.3>1:3"}));
        EXPECT_DOUBLE_EQ(cena(udens, 3), mainit ? 1.00 : 1.30);
    }
}

// An error and a declined question are different outcomes. An error fills kluda, while a no leaves
// kluda empty and returns act 0; in both cases the number and the count of acts must stay as they
// were.
TEST_F(ParcenosanaOperacijasTests, ReverseActChecksAndNoLeaveNothing) {
    const int a = int(akts("05.03.2024", "5", nodala));
    const int bezNodalas = int(akts("05.03.2024", "6", 0));
    rinda(a, udens, 3, 1.00, 1.30, 4);
    commit();
    int nr = 1;
    const int bija = skaits("SELECT COUNT(*) FROM O_PARCPV");
    auto ne = [](AtgriezJautajums) { return false; };
    EXPECT_EQ(AtgriezeniskaParcenosana(z.dati, z.conn(), z.dati.LietotajaDati(), z.dati.FirmasDati(),
                                       bezNodalas, {}, nr, ne)
                  .kluda->zina,
              QStringLiteral("Nav ievadīta nodaļa/noliktava !!!"));
    // The list names otra and 0 but not the act's own department, so the call ends in an error
    // that points the focus at BtNodala.
    EXPECT_EQ(AtgriezeniskaParcenosana(z.dati, z.conn(), z.dati.LietotajaDati(), z.dati.FirmasDati(), a,
                                       QString::number(otra) + QStringLiteral(",0"), nr, ne)
                  .kluda->fokuss,
              QStringLiteral("BtNodala"));
    // The empty department list sets no limit here, so the call gets as far as the first question
    // and stops at the no.
    const ParcenOperacija r = AtgriezeniskaParcenosana(z.dati, z.conn(), z.dati.LietotajaDati(),
                                                       z.dati.FirmasDati(), a, {}, nr, ne);
    EXPECT_FALSE(r.kluda);
    EXPECT_EQ(r.akts, 0);
    EXPECT_EQ(nr, 1);
    EXPECT_EQ(skaits("SELECT COUNT(*) FROM O_PARCPV"), bija);

    // an act without stock left still gives an empty act of today
    const ParcenOperacija tuks =
        AtgriezeniskaParcenosana(z.dati, z.conn(), z.dati.LietotajaDati(), z.dati.FirmasDati(), a, {}, nr,
                                 [](AtgriezJautajums) { return true; });
    EXPECT_NE(tuks.akts, 0);
    EXPECT_TRUE(rindas(tuks.akts).isEmpty());
    // The empty act uses up a number too, so 1 becomes 2.
    EXPECT_EQ(nr, 2);
}

TEST_F(ParcenosanaOperacijasTests, ResetClearsThePromotionMarksAndLogsTheChange) {
    const int a = int(akts("05.03.2024", "5", nodala)); // a repricing act is reset like a promotion
    exec(QStringLiteral(
             "UPDATE O_PARCPV SET AKCIJA_SAKUMS = 17, AKCIJA_BEIGAS = 18, AKCIJA_IEPC_SAK = 5 WHERE "
             "ISN = %1")
             .arg(a));
    commit();
    // Only the start and end marks go to 0. AKCIJA_IEPC_SAK was set to 5 beforehand to show that
    // the purchase price mark survives the reset.
    DzestAkcijuNumurus(z.dati, z.conn(), a);
    EXPECT_EQ(teksts(a, "AKCIJA_SAKUMS || ':' || AKCIJA_BEIGAS || ':' || AKCIJA_IEPC_SAK"),
              QStringLiteral("0:0:5"));
    // One log entry is expected, of kind L and with the act's ISN.
    EXPECT_EQ(operacijas(QStringLiteral("O_PARCPV")), QStringList{QStringLiteral("L:%1").arg(a)});
}

// Lines are added together when goods, price number, old price and new price all agree: 2 and 5 of
// water from 1.00 to 1.30 become 7. The act that remains is the first in the list passed in, here
// otrais, although pirmais is older and has the lower ISN.
TEST_F(ParcenosanaOperacijasTests, MergeRegroupsLinesIntoTheFirstMarkedAct) {
    const int pirmais = int(akts("05.03.2024", "5", nodala));
    const int otrais = int(akts("06.03.2024", "6", otra, 1, "06.03.2024", "09.03.2024"));
    const int cits = int(akts("06.03.2024", "7", nodala));
    rinda(pirmais, udens, 3, 1.00, 1.30, 2);
    rinda(otrais, udens, 3, 1.00, 1.30, 5);
    rinda(otrais, udens, 3, 1.00, 1.40, 1); // another new price: its own line
    rinda(otrais, maize, 1, 2.00, 2.30, 1);
    rinda(cits, maize, 1, 2.00, 2.30, 9);
    // Gives the act that is merged away a value in NEWIEPCENA_NO, so that the later count can
    // prove the regrouped lines do not carry it over.
    exec(QStringLiteral("UPDATE O_PARCPR SET NEWIEPCENA_NO = 0.5 WHERE ISPARCPV = %1").arg(pirmais));
    commit();

    const ParcenOperacija r = ApvienotAktus(z.dati, z.conn(), {otrais, pirmais});
    ASSERT_FALSE(r.kluda);
    EXPECT_EQ(r.akts, otrais);
    EXPECT_EQ(rindas(otrais), (QStringList{"udens:7:1>1.3:3", "udens:1:1>1.4:3", "maize:1:2>2.3:1"}));
    EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM O_PARCPV WHERE ISN = %1").arg(pirmais)), 0);
    EXPECT_EQ(skaits(QStringLiteral(
                         "SELECT COUNT(*) FROM O_PARCPR WHERE NEWIEPCENA_NO IS NOT NULL AND ISPARCPV = %1")
                         .arg(otrais)),
              0);
    // the target keeps its header: department and kind of the first marked act
    EXPECT_EQ(teksts(otrais, "ISNODALA || ':' || PZ_VEIDS"), QStringLiteral("%1:1").arg(otra));
    // An act that was not marked keeps its line, although the same goods at the same prices occur
    // in the target.
    EXPECT_EQ(rindas(cits), QStringList{"maize:9:2>2.3:1"});
    EXPECT_TRUE(operacijas(QStringLiteral("O_PARCPR")).isEmpty());
}

TEST_F(ParcenosanaOperacijasTests, MergeRefusedOrFailedLeavesEveryAct) {
    // Marks 01.02.2024 as a blocked day. One act of that date among the marked ones is enough to
    // refuse the whole merge.
    exec("INSERT INTO O_DIENAS (DATUMS, FLAG) VALUES ('01.02.2024', 'T')");
    const int a = int(akts("05.03.2024", "5", nodala));
    const int b = int(akts("06.03.2024", "6", nodala));
    const int bloketais = int(akts("01.02.2024", "9", nodala));
    rinda(a, udens, 3, 1.00, 1.30, 2);
    rinda(b, udens, 3, 1.00, 1.30, 5);
    commit();
    EXPECT_EQ(ApvienotAktus(z.dati, z.conn(), {}).kluda->zina,
              QStringLiteral("Nav iezīmēti pārcenosanas akti !!!"));
    EXPECT_EQ(ApvienotAktus(z.dati, z.conn(), {a, bloketais}).kluda->zina,
              QStringLiteral("Datums ir bloķēts, labošanu izdarīt nedrīkst !!!"));

    exec("CREATE EXCEPTION TEST_APVIENOT 'apvienot aizliegts'");
    // The trigger fires only on a line of quantity 7, which is the sum of 2 and 5. The setup lines
    // pass, and the failure strikes while the merged line is being written.
    exec("CREATE TRIGGER TEST_APVIENOT FOR O_PARCPR BEFORE INSERT AS BEGIN "
         "IF (NEW.DAUDZUMS = 7) THEN EXCEPTION TEST_APVIENOT; END");
    // The exception and the trigger have to be committed before the merge runs, since Firebird
    // puts such definitions in force at commit.
    commit();
    EXPECT_THROW(ApvienotAktus(z.dati, z.conn(), {a, b}), core::Error);
    // Both acts read as before only if all that the merge did up to the failure was undone.
    EXPECT_EQ(rindas(a), QStringList{"udens:2:1>1.3:3"});
    EXPECT_EQ(rindas(b), QStringList{"udens:5:1>1.3:3"});
}

// The departments form a small tree: nodala, otra and tresa share one parent, and Dziļāk hangs
// below tresa. Copying from nodala must reach otra and tresa, but neither nodala itself nor the
// deeper level.
TEST_F(ParcenosanaOperacijasTests, CopyGoesToEverySiblingDepartmentOnly) {
    const qint64 vecaks = ins("INSERT INTO N_DEPART (GNOS, ISPARENT) VALUES ('Rīga', 1) RETURNING ISN");
    exec(QStringLiteral("UPDATE N_DEPART SET ISPARENT = %1 WHERE ISN IN (%2, %3)")
             .arg(vecaks)
             .arg(nodala)
             .arg(otra));
    const qint64 tresa =
        ins(QStringLiteral("INSERT INTO N_DEPART (GNOS, ISPARENT) VALUES ('Jūrmala', %1) RETURNING ISN")
                .arg(vecaks));
    ins(QStringLiteral("INSERT INTO N_DEPART (GNOS, ISPARENT) VALUES ('Dziļāk', %1) RETURNING ISN")
            .arg(tresa));
    const int a = int(akts("05.03.2024", "123456789012345", nodala, 1, "05.03.2024", "09.03.2024", "Ziema"));
    exec(QStringLiteral("UPDATE O_PARCPV SET AKCIJA_IEPC_NO = '05.03.2024', AKCIJA_IEPC_LIDZ = '07.03.2024' "
                        "WHERE ISN = %1")
             .arg(a));
    rinda(a, udens, 16, 1.00, 1.30, 2);
    rinda(a, maize, 3, 2.00, 2.30, 1);
    exec(QStringLiteral("UPDATE O_PARCPR SET NEWIEPCENA = 0.7, NEWIEPCENA_NO = 0.6 WHERE ISPARCPV = %1")
             .arg(a));
    commit();

    // A no to the question returns act 0. The counts of two headers and four lines in the log
    // further down would also reveal copies made by this call.
    EXPECT_EQ(KopetNodaluZaram(z.dati, z.conn(), a, QStringLiteral("Anna"), [] { return false; }).akts, 0);
    const ParcenOperacija r = KopetNodaluZaram(
        z.dati, z.conn(), a, QStringLiteral("Anna Ozola Bērziņa-Kalniņa"), [] { return true; });
    ASSERT_FALSE(r.kluda);
    // Copies are found by an ISN above that of the source, which works because the source was the
    // last act inserted before the call.
    db::Query q(z.conn(),
                QStringLiteral("SELECT ISN, ISNODALA, NR_PAVADZ, AKCIJAS_VEIDS, AKCIJA_IEPC_NO, "
                               "AKCIJA_IEPC_LIDZ, IEVKODS FROM O_PARCPV WHERE ISN > %1 ORDER BY ISN")
                    .arg(a));
    q.open();
    QList<qint64> nodalas;
    for (; !q.eof(); q.next()) {
        nodalas << q.field(1).asInt64();
        // The prefix and the old number are cut to 15 characters together, so 4 of prefix leave
        // room for the first 11 digits. The user name is cut to 20 characters in the same way.
        EXPECT_EQ(q.field(2).asString(), QStringLiteral("Kop-12345678901"));
        EXPECT_EQ(q.field(3).asString(), QStringLiteral("Ziema"));
        EXPECT_EQ(q.field(4).asDate(), QDate(2024, 3, 5));
        // The purchase price period keeps its start but loses its end, though the source has
        // 07.03.2024 there. The lines likewise keep NEWIEPCENA and drop NEWIEPCENA_NO.
        EXPECT_TRUE(q.field(5).isNull());
        EXPECT_EQ(q.field(6).asString(), QStringLiteral("Anna Ozola Bērziņa-K"));
        EXPECT_EQ(rindas(q.field(0).asInt()), (QStringList{"udens:2:1>1.3:16", "maize:1:2>2.3:3"}));
        EXPECT_EQ(
            skaits(QStringLiteral("SELECT COUNT(*) FROM O_PARCPR WHERE ISPARCPV = %1 AND NEWIEPCENA = 0.7 "
                                  "AND NEWIEPCENA_NO IS NULL")
                       .arg(q.field(0).asInt())),
            2);
    }
    EXPECT_EQ(nodalas, (QList<qint64>{otra, tresa}));
    // With several copies made, the act handed back is the last one.
    EXPECT_EQ(r.akts, db::scalar<int>(z.conn(), QStringLiteral("SELECT MAX(ISN) FROM O_PARCPV")));
    EXPECT_EQ(operacijas(QStringLiteral("O_PARCPV")).size(), 2);
    EXPECT_EQ(operacijas(QStringLiteral("O_PARCPR")).size(), 4);
    EXPECT_DOUBLE_EQ(cena(udens, 16), 1.60); // no price changes

    // a department without siblings: nothing
    const int vientuls = int(akts("05.03.2024", "8", tresa + 1));
    commit();
    EXPECT_EQ(KopetNodaluZaram(z.dati, z.conn(), vientuls, {}, [] { return true; }).akts, 0);
    EXPECT_EQ(KopetNodaluZaram(z.dati, z.conn(), 0, {}, [] { return true; }).kluda->zina,
              QStringLiteral("Nav datu no kā kopēt !!!"));
}

// The same remembered line ISNs are used in two ways: repricing writes new lines into the target
// and leaves the source alone, while moving takes the lines themselves to another act.
TEST_F(ParcenosanaOperacijasTests, LineMemoryRepricesIntoTheActOrMovesThere) {
    const int avots = int(akts("01.03.2024", "1", nodala));
    const qint64 u = rinda(avots, udens, 3, 1.30, 1.17, 4);
    const qint64 m = rinda(avots, maize, 3, 2.30, 2.50, 2);
    const qint64 dzesta = rinda(avots, maize, 3, 2.30, 9.99, 1);
    exec(QStringLiteral("DELETE FROM O_PARCPR WHERE ISN = %1").arg(dzesta)); // deleted since: not found
    const int otrs = int(akts("05.03.2024", "2", otra)); // its department sells with price 1
    commit();
    const std::vector<qint64> atmina{u, m, dzesta};

    Lietotajs anna =
        testlib::citsLietotajs(z.dati.LietotajaDati(), QStringLiteral("Anna"), QStringLiteral("14_TTTT"));
    EXPECT_EQ(ParcenotNoAtminas(z.conn(), anna, z.dati.FirmasDati(), otrs, atmina), 2);
    // The old price comes from the goods' present price 1, which is 1.10 and 2.10, and not from
    // the remembered 1.30 and 2.30. Quantity and new price are taken over from the remembered
    // line.
    EXPECT_EQ(rindas(otrs), (QStringList{"udens:4:1.1>1.17:1", "maize:2:2.1>2.5:1"}));
    EXPECT_DOUBLE_EQ(cena(udens, 1), 1.17); // recorded without asking, the price with it
    EXPECT_EQ(rindas(avots).size(), 2);     // the remembered lines stay

    // moving: the lines go unchanged, twice means into the second act; a promotion counts as started
    const int akcija = int(akts("06.03.2024", "A", nodala, 1, "06.03.2024", "09.03.2024"));
    const int akcija2 = int(akts("07.03.2024", "B", nodala, 1, "07.03.2024", "09.03.2024"));
    exec(QStringLiteral("UPDATE O_PARCPV SET AKCIJA_SAKUMS = 55 WHERE ISN = %1").arg(akcija2));
    commit();
    // a viewer of repricing acts, and one who may add but not change them, move nothing
    for (const char* tiesibas : {"14_TFFF", "14_TFTT"}) {
        Lietotajs l = anna;
        l.LietotajaTiesibas = QString::fromLatin1(tiesibas);
        // The snapshot is taken anew for each set of rights, just before the refused call, so any
        // row written despite the refusal shows up as a difference.
        const testlib::TabuluNospiedums bija = testlib::nospiedums(z.conn());
        EXPECT_THROW(ParvietotAtminu(z.conn(), l, akcija, atmina), TiesibuAtteikums) << tiesibas;
        EXPECT_EQ(testlib::atskiribas(bija, testlib::nospiedums(z.conn())), QStringList()) << tiesibas;
    }
    EXPECT_EQ(ParvietotAtminu(z.conn(), z.dati.LietotajaDati(), akcija, atmina), 2);
    // The lines keep their ISNs when moved, so the same memory finds them again in akcija and
    // takes them on to akcija2. That is why akcija ends up empty.
    EXPECT_EQ(ParvietotAtminu(z.conn(), z.dati.LietotajaDati(), akcija2, atmina), 2);
    EXPECT_TRUE(rindas(avots).isEmpty());
    EXPECT_TRUE(rindas(akcija).isEmpty());
    EXPECT_EQ(rindas(akcija2), (QStringList{"udens:4:1.3>1.17:3", "maize:2:2.3>2.5:3"}));
    EXPECT_EQ(teksts(akcija, "AKCIJA_SAKUMS"), QStringLiteral("10"));
    EXPECT_EQ(teksts(akcija2, "AKCIJA_SAKUMS"), QStringLiteral("55")); // started already
    // Moving changes no goods price: price 3 stays at 1.30 although the moved line has 1.17 as its
    // new price.
    EXPECT_DOUBLE_EQ(cena(udens, 3), 1.30);
}

} // namespace
