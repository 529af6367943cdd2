/*
 * Checks the two documents made from the list of picked goods: a repricing act and a transfer
 * between departments. SetUp puts known stock into department A, replaces the hooks that give
 * goods data and prices, and opens the in-memory list. A test fills that list with rinda, calls
 * the function with its choices and reads the written header and lines back from the database. The
 * refusal tests run a table of bad inputs and then check that no document was written. The
 * transfer test also compares the moved stock with a full rebuild.
 */
#include "Klasifikatori/preces/AtminasDokumenti.h"
#include "Klasifikatori/preces/MemoryZovadeDati.h"
#include "common/data/MainFormDati.h"
#include "common/data/Vaicajumi.h"
#include "common/numbering/ParvNumurs.h"
#include "common/rakstitaji/RakstitajuPreces.h"
#include "common/stock/TekAtlikumi.h"
#include "platform/db/MemTable.h"
#include "platform/db/Sql.h"
#include "platform/registry/RegKey.h"
#include "sesija/Vaicajumi.h"
#include "tests/testlib/BibliotekasVide.h"

namespace {

// X: 10 received into A on 01.12, 4.99 and 2.00 as prices 1 and 2; Y: 1 received; S: a service.
class AtminasDokumenti : public BibliotekasVide {
protected:
    void SetUp() override {
        BibliotekasVide::SetUp();
        // This hook and the next are global and replace the usual lookups of goods and prices. The
        // first one captures the fixture, so TearDown has to clear both before the fixture goes
        // away.
        rakstitaji::Preces().pecIsn = [this](db::Connection&, int isn) {
            rakstitaji::RindasPrece r;
            r.ISN = isn;
            r.NODOKLIS = skaitlis("SELECT NODOKLIS FROM N_KLPREC WHERE ISN = :K", {{"K", isn}});
            r.PardCena = skaitlis("SELECT PARDCENA1 FROM N_KLPREC WHERE ISN = :K", {{"K", isn}});
            return r;
        };
        rakstitaji::Preces().cenuSarakstaCena = [](db::Connection&, const Lietotajs&, int, int nr) {
            return std::optional<double>(nr * 1.0);
        };
        // Adds the settings row only when the table is empty, so there are never two because of
        // this test.
        if (skaitlis("SELECT COUNT(*) FROM N_ISI") == 0) izpildit("INSERT INTO N_ISI (ISN) VALUES (1)");
        a = nodala();
        b = nodala();
        x = ievietot(
            "INSERT INTO N_KLPREC (GNOS, ARTIKULS, ISPRGRUPA, NODOKLIS, PARDCENA1, PARDCENA2) VALUES "
            "('Iks', 'X1', 1, 21, 4.99, 2)");
        y = prece("Y1");
        s = prece("S1");
        izpildit("UPDATE N_KLPREC SET PAKALPOJ = 'T' WHERE ISN = :I", {{"I", s}});
        // The last two values matter to the transfer test: a price of 3.00 raised by 10 % gives
        // the purchase price of 3.30 expected there.
        sanemt(x, a, 10, QDate(2026, 12, 1), "F", 3.00, 10);
        sanemt(y, a, 1, QDate(2026, 12, 1));
        commit();
        // Builds the current stock from the receipts, which are committed first.
        PrarekinatTekAtlikumus(GalvenaisSavienojums(d), d.TRAN_APREKINS());
        // The columns have to be defined before the table is opened.
        MemoryZovadeKolonnas(atlasitie, false);
        atlasitie.open();
        // Removes a stored setting that could otherwise carry over and steer a later run.
        reg::RegKey().deleteKey(reg::root() + "\\ParvOrder");
    }
    void TearDown() override {
        rakstitaji::Preces().pecIsn = nullptr;
        rakstitaji::Preces().cenuSarakstaCena = nullptr;
        BibliotekasVide::TearDown();
    }
    // Adds one picked row. Prices left at 0 mean that none was taken into the list.
    void rinda(int prece, const char* artikuls, double daudzums, double cena1 = 0, double cena2 = 0) {
        atlasitie.append();
        atlasitie.field(u"ISN").setValue(prece);
        atlasitie.field(u"ARTIKULS").setValue(QString::fromLatin1(artikuls));
        atlasitie.field(u"GNOS").setValue(QStringLiteral("P"));
        atlasitie.field(u"DAUDZUMS").setValue(daudzums);
        atlasitie.field(u"PARDCENA1").setValue(cena1);
        atlasitie.field(u"PARDCENA2").setValue(cena2);
        atlasitie.post();
    }
    // Gives the current stock as one text, such as 5/2=10 for ten of goods 5 in department 2. Sums
    // that cancel out to nearly 0 are left out and the order is fixed, so two states can be
    // compared as plain text.
    QString tekAtlikumi() {
        QStringList l;
        db::Query q(c(), "SELECT ISPRECE, ISNODALA, SUM(ATLIKUMS) FROM O_TEKATLIK GROUP BY 1, 2 HAVING "
                         "ABS(SUM(ATLIKUMS)) > 0.0001 ORDER BY 1, 2");
        for (q.open(); !q.eof(); q.next())
            l << QString("%1/%2=%3")
                     .arg(q.field(0).asInt())
                     .arg(q.field(1).asInt())
                     .arg(q.field(2).asDouble());
        return l.join(' ');
    }
    // Writes each line of an act as goods, quantity, old price, new price and price number, in the
    // order the lines were inserted.
    QString aktaRindas(int akts) {
        QStringList l;
        db::Query q(c(),
                    "SELECT ISPRECE, DAUDZUMS, CENA_NO, CENA_UZ, KADA_CENA FROM O_PARCPR WHERE ISPARCPV = :A "
                    "ORDER BY ISN");
        q.setParam(u"A", akts);
        for (q.open(); !q.eof(); q.next())
            l << QString("%1:%2 %3>%4 #%5")
                     .arg(q.field(0).asInt())
                     .arg(q.field(1).asDouble())
                     .arg(q.field(2).asDouble())
                     .arg(q.field(3).asDouble())
                     .arg(q.field(4).asInt());
        return l.join(", ");
    }
    db::MemTable atlasitie;
    int a = 0, b = 0, x = 0, y = 0, s = 0;
};

TEST_F(AtminasDokumenti, RepricingWritesOneLinePerRowFromTheStockOnTheActsDate) {
    // The list says 3 while the stock is 10, so the act's quantity shows which of the two was
    // used.
    rinda(x, "X1", 3, 4.99, 2);
    rinda(y, "Y1", 7); // no price taken: the card's price 1 (0 here)
    // The choices are the department, the act's number, the stock date, which of the prices to
    // change, and the percentage as typed text.
    ParcenotNoAtminasIzvele iz{a, "NUMURS-GARAKS-PAR-15", QDate(2026, 12, 5), 1, "10"};
    ParcenotNoAtminasRezultats r = ParcenotNoAtminas(c(), atlasitie, iz, d.LietotajaDati(), d.FirmasDati());
    ASSERT_FALSE(r.atteikums) << r.atteikums.teksts.toStdString();
    EXPECT_EQ(r.rindas, 2);
    // the quantity is the stock on that day, not the list's; 10 % of 4.99 by the money rule
    EXPECT_EQ(aktaRindas(r.akts), QString("%1:10 4.99>5.49 #1, %2:1 0>0 #1").arg(x).arg(y));
    const db::Value galva = db::scalarValue(c(),
                                            "SELECT NR_PAVADZ || '|' || PZ_VEIDS || '|' || ISNODALA FROM "
                                            "O_PARCPV WHERE ISN = :A",
                                            {{"A", r.akts}});
    // The typed number has 20 characters and is stored as its first 15.
    EXPECT_EQ(galva.toString(), QString("NUMURS-GARAKS-P|0|%1").arg(a));
    // the goods' prices stay
    EXPECT_DOUBLE_EQ(skaitlis("SELECT PARDCENA1 FROM N_KLPREC WHERE ISN = :X", {{"X", x}}), 4.99);

    // price 2 lowered by 20 %; a stock date before the receipt gives 0
    iz = {a, "2", QDate(2026, 11, 30), 2, "-20"};
    // Price 2 goes from 2 to 1.6, which is 20 % less. The receipt is dated a day after this stock
    // date, so the quantities are 0, yet both lines are still written.
    r = ParcenotNoAtminas(c(), atlasitie, iz, d.LietotajaDati(), d.FirmasDati());
    ASSERT_FALSE(r.atteikums);
    EXPECT_EQ(aktaRindas(r.akts), QString("%1:0 2>1.6 #2, %2:0 0>0 #2").arg(x).arg(y));
}

TEST_F(AtminasDokumenti, RepricingRefusalsWriteNothing) {
    // Blocks one day, which the last case of the table uses as its date.
    izpildit("INSERT INTO O_DIENAS (DATUMS, FLAG) VALUES (:D, 'T')", {{"D", QDate(2026, 12, 9)}});
    commit();
    // Each case breaks a single condition and leaves the rest valid, so the message can be tied to
    // its cause. The last member tells which input the refusal points to, or Nekas when it
    // concerns no single input.
    struct {
        const char* tiesibas;
        bool rindas;
        const char* numurs;
        const char* procenti;
        QDate datums;
        const char* teksts;
        AtminasAtteikums::Lauks lauks;
    } gadijumi[] = {
        {"14_TTFF", true, "1", "5", QDate(2026, 12, 5),
         "Jums nav tiesību veidot jaunus pārcenošanas aktus !!!", AtminasAtteikums::Nekas},
        {nullptr, false, "1", "5", QDate(2026, 12, 5),
         "Nav datu, ko pārcenot\nJāatzīmē preču izvēlē vismaz viena prece !!!", AtminasAtteikums::Nekas},
        {nullptr, true, "", "5", QDate(2026, 12, 5), "Nav ievadīts numurs !!!", AtminasAtteikums::Numurs},
        {nullptr, true, "1", "0", QDate(2026, 12, 5), "Nav ievadīts nocenojuma/uzcenojuma % !!!",
         AtminasAtteikums::Procenti},
        {nullptr, true, "1", "pieci", QDate(2026, 12, 5), "Nav ievadīts nocenojuma/uzcenojuma % !!!",
         AtminasAtteikums::Procenti},
        {nullptr, true, "1", "5", QDate(2026, 12, 9), "Datums ir bloķēts !!!", AtminasAtteikums::Datums},
    };
    for (const auto& g : gadijumi) {
        // A case with a rights text runs as an ordinary user, the others as ADMIN with no rights
        // text at all.
        d.LietotajaVards = g.tiesibas ? "ZANE" : "ADMIN";
        d.LietotajaTiesibas = g.tiesibas ? g.tiesibas : "";
        // Empties the list, so a case without rows does not see those of the case before it.
        atlasitie.emptyTable();
        if (g.rindas) rinda(x, "X1", 1, 4.99);
        const ParcenotNoAtminasRezultats r = ParcenotNoAtminas(
            c(), atlasitie, {a, g.numurs, g.datums, 1, g.procenti}, d.LietotajaDati(), d.FirmasDati());
        EXPECT_EQ(r.atteikums.teksts, QString::fromUtf8(g.teksts)) << g.procenti;
        EXPECT_EQ(r.atteikums.lauks, g.lauks) << g.teksts;
    }
    // One count after the loop covers all the cases, since any act written by one of them would
    // still be there.
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_PARCPV"), 0);
}

TEST_F(AtminasDokumenti, TransferMovesWhatTheStockCoversAndAdvancesTheNumber) {
    // The stock of X is 10. This row takes 6 and the next takes the remaining 4, so the third
    // finds 0 and is left out, which shows that earlier rows of the same list are counted.
    rinda(x, "X1", 6);
    rinda(x, "X1", 4);  // exactly what the first left
    rinda(x, "X1", 1);  // none left after the two: left out
    rinda(y, "Y1", 2);  // short: left out with its message
    rinda(s, "S1", 50); // a service always moves
    // The last value, 40, is the number read when the dialog was opened. It is not needed here,
    // because 125 is a plain number.
    const ParvietotNoAtminasRezultats r =
        ParvietotNoAtminas(c(), atlasitie, {a, b, "125", QDate(2026, 12, 5), 0, 3, 40}, d.LietotajaDati());
    ASSERT_FALSE(r.atteikums) << r.atteikums.teksts.toStdString();
    // Two rows of X and the service are moved. The third row of X and the row of Y, with 2 wanted
    // and 1 in stock, are skipped.
    EXPECT_EQ(r.rindas, 3);
    EXPECT_EQ(r.izlaistas,
              (QStringList{"Prece X1 P\n netiks pārvietota.\nAtlikumā nav tik daudz preču !!!",
                           "Prece Y1 P\n netiks pārvietota.\nAtlikumā nav tik daudz preču !!!"}));
    // the purchase price of the latest receipt with its discount
    EXPECT_DOUBLE_EQ(skaitlis("SELECT MAX(CENA) FROM O_PARPRC WHERE ISPRECE = :X", {{"X", x}}), 3.30);
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_PARPRC WHERE ISPARVPAV = :P", {{"P", r.pavadzime}}), 3);
    EXPECT_EQ(db::scalarValue(c(),
                              "SELECT NR_PAVADZ || '|' || ISNODALANO || '|' || ISNODALAUZ FROM O_PARPAV "
                              "WHERE ISN = :P",
                              {{"P", r.pavadzime}})
                  .toString(),
              QString("125|%1|%2").arg(a).arg(b));
    // The typed number 125 is advanced by one, not the 40 that was passed along.
    EXPECT_EQ(LasitTekPZNr(), 126);
    // the current stock the writer moved equals a rebuild from the documents
    const QString pec = tekAtlikumi();
    EXPECT_TRUE(pec.contains(QString("%1/%2=10").arg(x).arg(b))) << pec.toStdString();
    // Works the stock out again from the documents. Any difference from the text kept above would
    // mean that the transfer moved the stock wrongly.
    PrarekinatTekAtlikumus(GalvenaisSavienojums(d), d.TRAN_APREKINS());
    EXPECT_EQ(pec, tekAtlikumi());

    // a number with letters: the one read when the dialog opened advances; all short: a header alone
    atlasitie.emptyTable();
    // Department A has no X left after the first transfer, so even a single piece is short.
    rinda(x, "X1", 1);
    const ParvietotNoAtminasRezultats r2 =
        ParvietotNoAtminas(c(), atlasitie, {a, b, "A-7", QDate(2026, 12, 5), 0, 1, 40}, d.LietotajaDati());
    ASSERT_FALSE(r2.atteikums);
    EXPECT_EQ(r2.rindas, 0);
    // The header is written although no line follows it, so a caller cannot take a document key as
    // proof of moved goods.
    EXPECT_NE(r2.pavadzime, 0);
    EXPECT_EQ(r2.izlaistas.size(), 1);
    // A-7 cannot be advanced as a number, so 40 becomes 41.
    EXPECT_EQ(LasitTekPZNr(), 41);
}

TEST_F(AtminasDokumenti, TransferRefusalsWriteNothing) {
    izpildit("INSERT INTO O_DIENAS (DATUMS, FLAG) VALUES (:D, 'T')", {{"D", QDate(2026, 12, 9)}});
    commit();
    struct {
        const char* tiesibas;
        bool rindas;
        // Stands for the receiving department: 0 for none, 1 for the giving department itself, 2
        // for the other one. The call below turns it into a key.
        int uz;
        const char* numurs;
        QDate datums;
        const char* teksts;
    } gadijumi[] = {
        {"13_TTFF", true, 2, "1", QDate(2026, 12, 5), "Jums nav tiesību veidot pārvietošanas pavadzīmes !!!"},
        {nullptr, false, 2, "1", QDate(2026, 12, 5),
         "Nav datu, ko pārvietot\nJāatzīmē preču izvēlē vismaz viena prece !!!"},
        {nullptr, true, 0, "1", QDate(2026, 12, 5), "Jāizvēlas nodaļa !!!"},
        {nullptr, true, 2, "", QDate(2026, 12, 5), "Nav ievadīts pavadzīmes numurs !!!"},
        {nullptr, true, 1, "1", QDate(2026, 12, 5),
         "Nodala uz kuru tiks pārvietots nedrīkst sakrist ar saņemšanas nodaļu !!!"},
        {nullptr, true, 2, "1", QDate(2026, 12, 9), "Datums ir bloķēts !!!"},
    };
    // The user and the list are set afresh for each case, so neither the rights nor the rows of
    // one case reach the next.
    for (const auto& g : gadijumi) {
        d.LietotajaVards = g.tiesibas ? "ZANE" : "ADMIN";
        d.LietotajaTiesibas = g.tiesibas ? g.tiesibas : "";
        atlasitie.emptyTable();
        if (g.rindas) rinda(x, "X1", 1);
        const ParvietotNoAtminasRezultats r = ParvietotNoAtminas(c(), atlasitie,
                                                                 {a,
                                                                  g.uz == 0   ? 0
                                                                  : g.uz == 1 ? a
                                                                              : b,
                                                                  g.numurs, g.datums, 0, 1, 0},
                                                                 d.LietotajaDati());
        EXPECT_EQ(r.atteikums.teksts, QString::fromUtf8(g.teksts));
    }
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_PARPAV"), 0);
    // A refusal leaves the waybill counter alone too: no number has been stored at all.
    EXPECT_EQ(LasitTekPZNr(), std::nullopt);
}

} // namespace
