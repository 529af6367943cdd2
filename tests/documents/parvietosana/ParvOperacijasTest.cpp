/*
 * Exercises the commands that change whole transfers: merging, prices taken from purchase costs,
 * discount, change of vehicle and clearing of the counted quantity. Each command returns an empty
 * text on success and the message for the user on refusal, so a test compares that text first and
 * then the rows. Where quantities or merged documents are involved, saskanoti() compares the kept
 * stock with a rebuild. A change made by direct SQL has to precede the command that should notice
 * it.
 */
#include "tests/documents/parvietosana/ParvVide.h"

#include "common/aprekini/VidSvPasizm.h"

namespace {

class ParvOperacijasTest : public ParvVide {
protected:
    // Reads one number for one transfer; the statement must name its key :H. With several lines in
    // a transfer only an aggregate gives a definite answer.
    double lauks(const char* sql, int isn) { return skaitlis(QString::fromLatin1(sql), {{"H", isn}}); }
    int rinduSkaits(int isn) { return int(lauks("SELECT COUNT(*) FROM O_PARPRC WHERE ISPARVPAV = :H", isn)); }
};

// A merge is refused, naming the transfer, when any of them may not be changed or moved other stock;
// nothing is merged then.
TEST_F(ParvOperacijasTest, MergeRefusals) {
    const int C = nodala();
    const struct {
        const char* kas;
        const char* izmaina; // applied to the marked transfer
        // Only part of the message is compared, because the full text also names the transfer.
        const char* zinojums;
    } cases[] = {
        {"locked", "PZ_BLOK='T'", "Pavadzīme ir bloķēta, labošanu izdarīt nedrīkst !!!"},
        {"sent", "D365_ID='X1'", "Pavadzīme ir nosūtīta, labošanu izdarīt nedrīkst !!!"},
        {"other department", "ISNODALAUZ=%C", "Pavadzīmēm jābūt ar vienādām nodaļām un apstiprinājumu !!!"},
        {"unapproved", "NELEGALIZ='T'", "Pavadzīmēm jābūt ar vienādām nodaļām un apstiprinājumu !!!"},
    };
    // The target serves all cases, so it must still have its single line after each refusal.
    const int merkis = galva(QStringLiteral("M1"));
    rinda(merkis, P, 1);
    for (const auto& x : cases) {
        SCOPED_TRACE(x.kas);
        // Every marked transfer gets a number beginning with T-, which the message is searched for
        // below.
        const int t = galva(QStringLiteral("T-%1").arg(QLatin1String(x.kas).left(5)));
        rinda(t, P, 1);
        // The key of the third department is known only at run time, so it replaces the
        // placeholder here.
        izpildit(QStringLiteral("UPDATE O_PARPAV SET %1 WHERE ISN = :H")
                     .arg(QString::fromLatin1(x.izmaina).replace(QStringLiteral("%C"), QString::number(C))),
                 {{"H", t}});
        commit();
        // The target is in the list as well, as it would be when it is marked together with the
        // others.
        const QString z = ParvApvienot(d, merkis, {merkis, t});
        EXPECT_TRUE(z.contains(QString::fromUtf8(x.zinojums))) << z.toStdString();
        EXPECT_TRUE(z.contains(QStringLiteral("T-"))) << z.toStdString();
        EXPECT_EQ(rinduSkaits(t), 1);
        EXPECT_EQ(rinduSkaits(merkis), 1);
    }
    // without the edit right
    d.LietotajaVards = QStringLiteral("JANIS");
    d.LietotajaTiesibas = QStringLiteral("13_TFFF");
    // Rights are checked even when the list holds nothing but the target.
    EXPECT_EQ(ParvApvienot(d, merkis, {merkis}), QStringLiteral("Jums nav tiesības labot !!!"));
}

// Lines and receiving-waybill links move to the target; a transfer of another date is re-booked at the
// target's date; the merged headers go, with their two log rows; stock equals the rebuild.
TEST_F(ParvOperacijasTest, MergeMovesLinesLinksAndStock) {
    const int merkis = galva(QStringLiteral("M1"), QDate(2026, 3, 1));
    rinda(merkis, P, 1);
    const int t1 = galva(QStringLiteral("T1"), QDate(2026, 3, 1));
    rinda(t1, P, 2);
    // This transfer is four days later than the target, so its stock movement has to move to 1
    // March.
    const int t2 = galva(QStringLiteral("T2"), QDate(2026, 3, 5));
    rinda(t2, P, 3);
    const int pz = sanemt(P, A, 1, QDate(2026, 1, 6));
    // Links a receiving waybill to a transfer that is about to disappear; without the move the
    // link would point to a deleted header.
    izpildit(QStringLiteral("UPDATE O_PAVADZ SET ISPARVPAV = :T WHERE ISN = :P"), {{"T", t2}, {"P", pz}});
    parrekinat();
    // The target stands in the middle of the list and must be neither merged into itself nor
    // deleted.
    EXPECT_EQ(ParvApvienot(d, merkis, {t1, merkis, t2}), QString());
    EXPECT_EQ(rinduSkaits(merkis), 3);
    EXPECT_EQ(skaitlis(QStringLiteral("SELECT COUNT(*) FROM O_PARPAV")), 1);
    EXPECT_EQ(skaitlis(QStringLiteral("SELECT ISPARVPAV FROM O_PAVADZ WHERE ISN = :P"), {{"P", pz}}), merkis);
    // Two merged transfers with two log rows each make 4.
    EXPECT_EQ(skaitlis(QStringLiteral(
                  "SELECT COUNT(*) FROM O_OPERACIJAS WHERE TAUSTINS IN ('APVIEN', 'D PIE APV')")),
              4);
    // The lines of 1, 2 and 3 pieces add up to 6, so the merge neither lost nor doubled a
    // movement.
    EXPECT_DOUBLE_EQ(atlikums(P, B), 6);
    saskanoti();
}

// The price commands under both costing settings; a locked transfer is refused.
TEST_F(ParvOperacijasTest, PricesFromPurchaseCosts) {
    // A received 10 at 1 and 10 at 3 (on a later day), so the average in A is 2 after both
    izpildit(QStringLiteral("UPDATE O_PRECE SET CENA = 1, ATLAIDE = 0"));
    sanemt(P, A, 10, QDate(2026, 2, 1), QStringLiteral("F"), 3);
    parrekinat();
    const int t = galva(QStringLiteral("C1"), QDate(2026, 3, 1));
    // Both prices start at 9, a value no costing gives, so a price left untouched would be
    // noticed.
    rinda(t, P, 4, 9, 9);
    commit();
    // One object serves both settings, so the change of ISIFIFO below must take effect without
    // creating it again.
    TVidSvPasizm vid(c());
    // the average: the sender's for the purchase price, the receiver's (no purchases) for the sale price
    izpildit(QStringLiteral("UPDATE N_ISI SET ISIFIFO = 0"));
    commit();
    EXPECT_EQ(ParvCenasNoIepirkuma(d, t, false, vid), QString());
    // (10 * 1 + 10 * 3) / 20 = 2.
    EXPECT_NEAR(lauks("SELECT CENA FROM O_PARPRC WHERE ISPARVPAV = :H", t), 2, 1e-6);
    EXPECT_EQ(ParvCenasNoIepirkuma(d, t, true, vid), QString());
    EXPECT_NEAR(lauks("SELECT PARD_CENA FROM O_PARPRC WHERE ISPARVPAV = :H", t), 0, 1e-6);
    // FIFO values both on the sender's receipts, alike
    izpildit(QStringLiteral("UPDATE N_ISI SET ISIFIFO = 1"));
    commit();
    EXPECT_EQ(ParvCenasNoIepirkuma(d, t, false, vid), QString());
    EXPECT_EQ(ParvCenasNoIepirkuma(d, t, true, vid), QString());
    const double fifo = lauks("SELECT CENA FROM O_PARPRC WHERE ISPARVPAV = :H", t);
    // The value must lie between the two receipt prices; the test does not fix it more closely,
    // only that both prices get the same one.
    EXPECT_GT(fifo, 1);
    EXPECT_LT(fifo, 3);
    EXPECT_NEAR(lauks("SELECT PARD_CENA FROM O_PARPRC WHERE ISPARVPAV = :H", t), fifo, 1e-9);
    izpildit(QStringLiteral("UPDATE O_PARPAV SET PZ_BLOK = 'T' WHERE ISN = :H"), {{"H", t}});
    EXPECT_EQ(ParvCenasNoIepirkuma(d, t, true, vid),
              QStringLiteral("Pavadzīme ir bloķēta, labošanu izdarīt nedrīkst !!!"));
    // The discount has its own wording for a locked transfer.
    EXPECT_EQ(ParvAtlaide(d, t, 10), QStringLiteral("Pavadzīme ir bloķēta, atlaidi piešķirt nedrīkst !!!"));
}

TEST_F(ParvOperacijasTest, DiscountVehicleAndCountedQuantity) {
    const int t = galva();
    rinda(t, P, 2, 10, 5);
    const int cita = galva(QStringLiteral("101"));
    rinda(cita, P, 1, 10, 5);
    // Sets the counted quantity on the lines of both transfers, so the second one shows whether a
    // command reaches too far.
    izpildit(QStringLiteral("UPDATE O_PARPRC SET DAUDZUMS_PARB = 7"));
    commit();
    // A negative percentage lowers the price: 10 less 10 percent is 9. The other transfer keeps
    // its 10.
    EXPECT_EQ(ParvAtlaide(d, t, -10), QString());
    EXPECT_NEAR(lauks("SELECT PARD_CENA FROM O_PARPRC WHERE ISPARVPAV = :H", t), 9, 1e-9);
    EXPECT_NEAR(lauks("SELECT PARD_CENA FROM O_PARPRC WHERE ISPARVPAV = :H", cita), 10, 1e-9);
    EXPECT_EQ(ParvAtlaide(d, t, 0), QString());
    // The header's total follows the lines: 2 pieces at 9 make 18, and a discount of 0 has changed
    // nothing.
    EXPECT_NEAR(lauks("SELECT BEZPVNSUMMA FROM O_PARPAV WHERE ISN = :H", t), 18, 1e-9);

    const int m = ievietot(QStringLiteral("INSERT INTO N_MASINA (GNOS) VALUES ('Auto')"));
    EXPECT_EQ(ParvMainitMasinu(d, t, m), QString());
    EXPECT_EQ(lauks("SELECT ISMASINA FROM O_PARPAV WHERE ISN = :H", t), m);
    // The log note holds the old and the new key, with 0 for no vehicle.
    EXPECT_EQ(skaitlis(QStringLiteral("SELECT COUNT(*) FROM O_OPERACIJAS WHERE PIEZIMES = :N"),
                       {{"N", QStringLiteral("ISMASINA 0->%1").arg(m)}}),
              1);
    izpildit(QStringLiteral("UPDATE O_PARPAV SET PZ_BLOK = 'T' WHERE ISN = :H"), {{"H", cita}});
    EXPECT_EQ(ParvMainitMasinu(d, cita, m),
              QStringLiteral("Pavadzīme ir bloķēta, labošanu izdarīt nedrīkst !!!"));

    // An empty selection is answered with a message and is not taken to mean all transfers.
    EXPECT_EQ(ParvAttiritParbaudi(d, {}), QStringLiteral("Nav atzīmētas pavadzīmes, kurām attīrīt !!!"));
    EXPECT_EQ(ParvAttiritParbaudi(d, {t}), QString());
    EXPECT_EQ(lauks("SELECT DAUDZUMS_PARB FROM O_PARPRC WHERE ISPARVPAV = :H", t), 0);
    EXPECT_EQ(lauks("SELECT DAUDZUMS_PARB FROM O_PARPRC WHERE ISPARVPAV = :H", cita), 7);
    d.LietotajaVards = QStringLiteral("JANIS");
    d.LietotajaTiesibas = QStringLiteral("13_TFFF");
    // This transfer is locked too, yet the message about the missing right is the one returned.
    EXPECT_EQ(ParvAttiritParbaudi(d, {cita}), QStringLiteral("Jums nav tiesības labot !!!"));
    EXPECT_EQ(lauks("SELECT DAUDZUMS_PARB FROM O_PARPRC WHERE ISPARVPAV = :H", cita), 7);
    saskanoti();
}

} // namespace
