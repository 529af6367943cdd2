/*
 * Fills a test database with the documents of one warehouse and works out its stock value
 * independently, so that a settlement can be compared with it. SetUp adds its documents on top of
 * those the base fixture leaves, all in one save. A test can take a choice from noliktava, change
 * its flags or dates, and pass it to vertiba, which sums the documents with plain SQL. Since
 * vertiba has an upper date bound and no lower one, February's documents count in a value taken at
 * the end of March, as an opening balance would.
 */
#pragma once
#include "tests/reports/waybills/PavaddokumentuFixture.h"

#include "platform/db/Query.h"
#include "reports/waybills/PavPrNorekins.h"

// The accompanying documents of March with documents of every kind in February beside them: a receipt,
// a sale, a transfer into the warehouse, returns both ways, and repricing acts in both months (a March
// one lowering prices) with a promotion act the settlement leaves out.
class PrecuNorekinaTests : public PavaddokumentuTests {
protected:
    // The base SetUp must run first, because the inserts below use the connection and the keys of
    // departments, clients and goods it prepares.
    void SetUp() override {
        PavaddokumentuTests::SetUp();
        db::SaveScope save(z.conn());
        sanRinda(sanemsana("20.02.2024", "S-2", "'70'", "NULL"), maize, 6, 1.10, 12, 2.10, "EUR");
        const qint64 pz = pavadzime("25.02.2024", nodala, pircejs, "F");
        rinda(pz, udens, 3, 1.00, 0.55);
        // The sums are written directly, without lines. The warehouse is the receiver, so vertiba
        // adds 6 and 7.26 (6 + 1.26) at purchase price, 10 and 12.10 at sale price.
        exec(QStringLiteral(
                 "INSERT INTO O_PARPAV (DATUMS, NR_PAVADZ, ISNODALANO, ISNODALAUZ, KOPSUMMA, BEZPVNSUMMA, "
                 "PVNSUMMA, IEPBEZPVNSUMMA, IEPPVNSUMMA) VALUES ('26.02.2024', 'T-0', %1, %2, 12.1, 10, "
                 "2.1, 6, 1.26)")
                 .arg(veikals)
                 .arg(nodala));
        atgriezums("27.02.2024", "R-0", klients, 1, udens, 1, 1.20, 1.20);
        atgriezums("28.02.2024", "A-0", pircejs, 2, maize, 1, 2.00, 1.20);
        akts("10.02.2024", "PA-1", 0, maize, 2.00, 2.40, 5);
        // Kind 1 is skipped by vertiba, so this drop of 2.00 does not count. The two kind 0 acts
        // do: PA-1 gives (2.40 - 2.00) * 5 = 2.00, PA-2 gives (0.90 - 1.00) * 20 = -2.00, which
        // cancel by the end of March.
        akts("11.03.2024", "AK-1", 1, udens, 1.00, 0.80, 10);
        akts("21.03.2024", "PA-2", 0, udens, 1.00, 0.90, 20);
        save.commit();
    }

    // `kads` is the direction: 1 returns goods to a supplier, 2 takes them back from a buyer. The
    // header goes in first because the line needs its ISN.
    void atgriezums(const char* datums, const char* nr, qint64 kl, int kads, qint64 prece, double daudzums,
                    double cena, double iepCena) {
        const qint64 a =
            ins(QStringLiteral(
                    "INSERT INTO O_ATGPAV (DATUMS, NR_PAVADZ, ISKLIENT, ISNODALA, FROM_WHAT, NELEGALIZ) "
                    "VALUES ('%1', '%2', %3, %4, %5, 'F') RETURNING ISN")
                    .arg(QString::fromLatin1(datums), QString::fromLatin1(nr))
                    .arg(kl)
                    .arg(nodala)
                    .arg(kads));
        exec(QStringLiteral("INSERT INTO O_ATGPRC (ISATGPAV, ISPRECE, DAUDZUMS, CENA, IEP_CENA, NODOKLIS) "
                            "VALUES (%1, %2, %3, %4, %5, 21)")
                 .arg(a)
                 .arg(prece)
                 .arg(daudzums)
                 .arg(cena)
                 .arg(iepCena));
    }
    // `no` and `uz` are the old and new sale prices with VAT; `veids` 0 makes the act count in the
    // stock value.
    void akts(const char* datums, const char* nr, int veids, qint64 prece, double no, double uz,
              double daudzums) {
        const qint64 a =
            ins(QStringLiteral("INSERT INTO O_PARCPV (ISNODALA, DATUMS, NR_PAVADZ, PZ_VEIDS, NELEGALIZ) "
                               "VALUES (%1, '%2', '%3', %4, 'F') RETURNING ISN")
                    .arg(nodala)
                    .arg(QString::fromLatin1(datums), QString::fromLatin1(nr))
                    .arg(veids));
        exec(QStringLiteral("INSERT INTO O_PARCPR (ISPARCPV, ISPRECE, CENA_NO, CENA_UZ, DAUDZUMS, NODOKLIS) "
                            "VALUES (%1, %2, %3, %4, %5, 21)")
                 .arg(a)
                 .arg(prece)
                 .arg(no)
                 .arg(uz)
                 .arg(daudzums));
    }

    // The page's choice over the warehouse, every kind ticked.
    PavPrNorIzvele noliktava() const {
        // Three conditions name the same warehouse because transfers keep their two departments in
        // columns of their own. The kind flags are left at the structure's defaults.
        PavPrNorIzvele iz;
        iz.No = marts1;
        iz.Lidz = marts31;
        iz.Nodalas = db::Condition().add(QStringLiteral("ISNODALA"), db::Op::Equal, {nodala});
        iz.NodalasNo = db::Condition().add(QStringLiteral("ISNODALANO"), db::Op::Equal, {nodala});
        iz.NodalasUz = db::Condition().add(QStringLiteral("ISNODALAUZ"), db::Op::Equal, {nodala});
        iz.NodaluTeksts = QStringLiteral("Centrālā noliktava");
        return iz;
    }

    // The warehouse's stock value up to the period's end by the kinds chosen, read straight from the
    // documents: receipts, transfers in and out, returns (to a supplier at its own values, negative),
    // repricing of sale prices and sales (negative).
    NorekinaSummas vertiba(const PavPrNorIzvele& iz) {
        // Each kind adds one SELECT with four columns in a fixed order: purchase value without and
        // with VAT, then sale value without and with VAT. They are summed by position, so a new
        // kind must keep that order.
        QStringList dalas;
        const QString n = QString::number(nodala);
        if (iz.Sanemsana)
            dalas << QStringLiteral(
                         "SELECT BEZPVNSUMMA, KOPSUMMA, PARDBEZPVNSUMMA, PARDKOPSUMMA FROM O_PAVADZ WHERE "
                         "ISNODALA = %1 AND DAT_SANEM <= '%9'")
                         .arg(n);
        // S is 1 for a transfer in, -1 for one out, and 0 when the warehouse is on both sides or
        // on neither.
        if (iz.Parvietosana)
            dalas << QStringLiteral(
                         "SELECT IEPBEZPVNSUMMA * S, (IEPBEZPVNSUMMA + IEPPVNSUMMA) * S, BEZPVNSUMMA * S, "
                         "KOPSUMMA * S FROM (SELECT P.*, CASE WHEN ISNODALAUZ = %1 THEN 1 ELSE 0 END - "
                         "CASE WHEN ISNODALANO = %1 THEN 1 ELSE 0 END S FROM O_PARPAV P WHERE DATUMS <= "
                         "'%9')")
                         .arg(n);
        // With both flags set no direction filter is added. For a supplier return the document's
        // own sums are the purchase value and its IEP sums the sale value, hence the swapped
        // columns.
        if (iz.AtgrPiegad || iz.AtgrNoPirc) {
            const QString kads = iz.AtgrPiegad && iz.AtgrNoPirc ? QString()
                                 : iz.AtgrPiegad                ? QStringLiteral(" AND FROM_WHAT = 1")
                                                                : QStringLiteral(" AND FROM_WHAT = 2");
            dalas << QStringLiteral(
                         "SELECT IIF(FROM_WHAT = 1, -BEZPVNSUMMA, IEPBEZPVNSUMMA), IIF(FROM_WHAT = 1, "
                         "-KOPSUMMA, IEPBEZPVNSUMMA + IEPPVNSUMMA), IIF(FROM_WHAT = 1, -IEPBEZPVNSUMMA, "
                         "BEZPVNSUMMA), IIF(FROM_WHAT = 1, -(IEPBEZPVNSUMMA + IEPPVNSUMMA), KOPSUMMA) FROM "
                         "O_ATGPAV WHERE ISNODALA = %1 AND DATUMS <= '%9'%2")
                         .arg(n, kads);
        }
        // Repricing leaves the purchase value alone. The difference includes VAT, so the net part
        // is taken out of it: 2.00 at 21 % gives 2.00 * 100 / 121 = 1.65.
        if (iz.Parcenosana)
            dalas << QStringLiteral(
                         "SELECT 0, 0, (L.CENA_UZ - L.CENA_NO) * L.DAUDZUMS * 100 / (100 + L.NODOKLIS), "
                         "(L.CENA_UZ - L.CENA_NO) * L.DAUDZUMS FROM O_PARCPV A JOIN O_PARCPR L ON "
                         "L.ISPARCPV = A.ISN WHERE A.ISNODALA = %1 AND A.DATUMS <= '%9' AND "
                         "COALESCE(A.PZ_VEIDS, 0) = 0")
                         .arg(n);
        if (iz.Izrakstisana)
            dalas << QStringLiteral("SELECT -IEPBEZPVNSUMMA, -(IEPBEZPVNSUMMA + IEPPVNSUMMA), -BEZPVNSUMMA, "
                                    "-KOPSUMMA FROM O_PAVOUT WHERE ISNODALA = %1 AND DATUMS <= '%9'")
                         .arg(n);
        NorekinaSummas s;
        if (dalas.isEmpty()) return s;
        // arg() fills the lowest-numbered markers first, so %9 is still there for the date after
        // the department has been put in.
        for (QString& d : dalas)
            d.replace(QStringLiteral("%9"), iz.Lidz.toString(QStringLiteral("dd.MM.yyyy")));
        // UNION ALL keeps documents with equal sums apart; a plain UNION would merge them and lose
        // value.
        db::Query q(z.conn(), QStringLiteral("SELECT SUM(A), SUM(B), SUM(C), SUM(D) FROM (") +
                                  dalas.join(QStringLiteral(" UNION ALL ")) +
                                  QStringLiteral(") X (A, B, C, D)"));
        q.open();
        s.IepBezPVN = q.field(0).asDouble();
        s.IepArPVN = q.field(1).asDouble();
        s.PardBezPVN = q.field(2).asDouble();
        s.PardArPVN = q.field(3).asDouble();
        return s;
    }
};
