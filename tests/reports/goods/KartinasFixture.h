/*
 * Builds a bread movement history on top of the shared report fixture and gives tests the request
 * and the text forms to check a goods card against. SetUp writes the documents by date in one save
 * scope, using the base class's goods, department and client keys. A test takes the ready request,
 * obtains a card from it and flattens the card's rows to strings, either in full or by kind alone.
 */
#pragma once
#include "tests/reports/AtskaisuFixture.h"

#include "reports/goods/PrecuKartinaDati.h"

// Bread in March across the warehouse and the shop, every movement kind once or more: a receipt
// before the period (the opening balance), a receipt, a transfer warehouse -> shop, two stock-taking
// acts on the day of a sale, written-down and flagged sales lines, a repricing, a promotion act left
// unapproved, an order and a return to the supplier; beside the fixture's sales and buyer's return.
class KartinasTests : public AtskaisuTests {
protected:
    void SetUp() override {
        AtskaisuTests::SetUp();
        db::SaveScope save(z.conn());
        // Dated one day before the period that pieprasijums() asks for (2024 is a leap year, but
        // the 28th is still in February), so it can only count towards the opening balance.
        sanemsana("28.02.2024", maize, 4);
        sanemsana("05.03.2024", maize, 10);
        const qint64 parv =
            ins(QStringLiteral("INSERT INTO O_PARPAV (DATUMS, NR_PAVADZ, ISNODALANO, ISNODALAUZ, "
                               "NELEGALIZ) VALUES ('08.03.2024', 'T-1', %1, %2, 'F') RETURNING ISN")
                    .arg(nodala)
                    .arg(veikals));
        exec(QStringLiteral("INSERT INTO O_PARPRC (ISPARVPAV, ISPRECE, DAUDZUMS, CENA, PARD_CENA, NODOKLIS) "
                            "VALUES (%1, %2, 3, 1.20, 2.00, 21)")
                 .arg(parv)
                 .arg(maize));
        // Two separate acts share one date and goods item with different quantities, 5 and 2, so
        // merging them or swapping their order shows up in the rows.
        akts("10.03.2024", "F", {{maize, 5}});
        akts("10.03.2024", "F", {{maize, 2}});
        const qint64 pz = pavadzime("18.03.2024", nodala, klients, "F");
        rinda(pz, maize, 1, 2.00, 1.20);
        // The update matches by waybill alone, so it has to run while the waybill holds just this
        // one line; after the second insert it would mark both.
        exec(QStringLiteral("UPDATE O_PRCOUT SET DAUDZUMS_NOCEN = 1 WHERE ISPAVOUT = %1").arg(pz));
        rinda(pz, maize, 1, 2.00, 1.20);
        // The null test singles out the second line, since the first already has DAUDZUMS_NOCEN =
        // 1. The two lines are otherwise inserted with equal values and could not be told apart.
        exec(QStringLiteral("UPDATE O_PRCOUT SET FLAG = 1024 WHERE ISPAVOUT = %1 AND DAUDZUMS_NOCEN IS NULL")
                 .arg(pz));
        const qint64 pzN = pavadzime("19.03.2024", nodala, klients, "T");
        rinda(pzN, maize, 1, 2.00, 1.20);
        // Same stepwise marking as above: the first line gets 1025 while it is alone, then the
        // second gets 7 because its FLAG is still null.
        exec(QStringLiteral("UPDATE O_PRCOUT SET FLAG = 1025 WHERE ISPAVOUT = %1").arg(pzN));
        rinda(pzN, maize, 1, 2.00, 1.20);
        exec(QStringLiteral("UPDATE O_PRCOUT SET FLAG = 7 WHERE ISPAVOUT = %1 AND FLAG IS NULL").arg(pzN));
        // The two calls differ in kind and in the NELEGALIZ mark as well as in date, giving one
        // document of each combination 0/F and 1/T.
        parcenosana("20.03.2024", 0, "F");
        parcenosana("21.03.2024", 1, "T");
        const qint64 pas =
            ins(QStringLiteral("INSERT INTO O_PASPAV (DATUMS, NR_PAVADZ, ISKLIENT, ISNODALA, "
                               "NELEGALIZ) VALUES ('22.03.2024', 'O-1', %1, %2, 'F') RETURNING ISN")
                    .arg(pircejs)
                    .arg(nodala));
        exec(QStringLiteral("INSERT INTO O_PASPRC (ISPASPAV, ISPRECE, DAUDZUMS, CENA, NODOKLIS, ATLAIDE) "
                            "VALUES (%1, %2, 6, 2.00, 21, 0)")
                 .arg(pas)
                 .arg(maize));
        const qint64 atg =
            ins(QStringLiteral("INSERT INTO O_ATGPAV (DATUMS, NR_PAVADZ, ISKLIENT, ISNODALA, "
                               "FROM_WHAT) VALUES ('25.03.2024', 'A-2', %1, %2, 1) RETURNING ISN")
                    .arg(klients)
                    .arg(nodala));
        exec(QStringLiteral("INSERT INTO O_ATGPRC (ISATGPAV, ISPRECE, DAUDZUMS, CENA, IEP_CENA, NODOKLIS) "
                            "VALUES (%1, %2, 1, 1.20, 1.20, 21)")
                 .arg(atg)
                 .arg(maize));
        save.commit();
    }

    // Adds a repricing document with one bread line from 2.00 to 1.80 and quantity 0. The kind
    // also fills the number, as %3 occurs twice in the text: kind 1 gives 'C-1'.
    void parcenosana(const char* datums, int veids, const char* nelegaliz) {
        const qint64 a =
            ins(QStringLiteral("INSERT INTO O_PARCPV (ISNODALA, DATUMS, NR_PAVADZ, PZ_VEIDS, NELEGALIZ) "
                               "VALUES (%1, '%2', 'C-%3', %3, '%4') RETURNING ISN")
                    .arg(nodala)
                    .arg(QString::fromLatin1(datums))
                    .arg(veids)
                    .arg(QString::fromLatin1(nelegaliz)));
        exec(QStringLiteral("INSERT INTO O_PARCPR (ISPARCPV, ISPRECE, CENA_NO, CENA_UZ, DAUDZUMS) "
                            "VALUES (%1, %2, 2.00, 1.80, 0)")
                 .arg(a)
                 .arg(maize));
    }

    // Returns a fresh request on each call, so a test may narrow or change its copy without
    // affecting others. Both departments are included, so the transfer between them has its two
    // ends inside the selection.
    KartinasPieprasijums pieprasijums() const {
        KartinasPieprasijums p;
        p.DatumsNo = marts1;
        p.DatumsLidz = marts31;
        p.ArtikulaNr = QStringLiteral("1");
        p.NodaluWhere.add(QStringLiteral("ISNODALA"), db::Op::In, {nodala, veikals});
        p.PrecuWhere.add(QStringLiteral("ISPRECE"), db::Op::Equal, {maize});
        return p;
    }

    // One line per row: kind, date, in, out, balance text, status.
    static QStringList rindas(const PrecuKartina& k) {
        QStringList l;
        for (const KartinasRinda& r : k.rindas)
            l << QStringLiteral("%1|%2|%3|%4|%5|%6")
                     .arg(r.OperacijaTXT, r.Datums.toString(QStringLiteral("dd.MM")), r.SanemtsDaudzums,
                          r.IzdotsDaudzums, r.AtlikumsTXT, r.Statuss);
        return l;
    }
    // Keeps the card's row order and repeats, for tests that check only which kinds appear and in
    // what sequence.
    static QStringList veidi(const PrecuKartina& k) {
        QStringList l;
        for (const KartinasRinda& r : k.rindas)
            l << r.OperacijaTXT;
        return l;
    }
};
