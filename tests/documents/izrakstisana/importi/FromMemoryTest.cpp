/*
 * Exercises the turning of a comma-separated text into sales waybills or orders. The parser is
 * tried alone first: it joins the lines, cuts them at "#" into a header part and a goods part, and
 * gives back records, an empty result or an exception. The database tests then pass parsed records
 * through one helper, whose flag chooses waybills or orders, and read the written tables back as
 * short strings. A header and its goods are tied by the number that starts both records. Goods are
 * received and the current stock recalculated in the set-up, because the shortage messages depend
 * on that table.
 */
#include "documents/izrakstisana/importi/FromMemory.h"
#include "common/data/MainFormDati.h"
#include "common/data/Vaicajumi.h"
#include "platform/core/Error.h"
#include "platform/db/Sql.h"
#include "platform/registry/RegKey.h"
#include "sesija/Vaicajumi.h"
#include "tests/common/rakstitaji/PrecuAizstajejs.h"
#include "tests/documents/izrakstisana/IzrakstKrajums.h"
#include "tests/testlib/BibliotekasVide.h"
#include "tests/testlib/TempDir.h"

namespace {

// Parsing alone: what each record gives, and the texts that are refused whole.
TEST(AtminasTeksts, RecordsOptionalFieldsAndLineBreaks) {
    // the Part's example, a VAT number and a comment broken over lines
    const auto t =
        LasitAtminasTekstu({"1,LV1", "01,A-15,Veikals,01.02.2024 10:30,N2,A7;2,LV202,A-16,#1,P11,12,0,5,",
                            "iepakojumā;1,P28,3,0,0,;2,P11,1.5,0,0,#beigas"},
                           QLatin1Char('.'));
    // The two strings are joined with nothing between them: "LV1" and "01" give LV101, and the
    // sixth field of the first goods record continues in the second string. The text after the
    // closing "#" is ignored.
    ASSERT_TRUE(t);
    ASSERT_EQ(t->galvas.size(), 2u);
    const AtminasGalva& a = t->galvas[0];
    EXPECT_EQ(a.nr, 1);
    EXPECT_EQ(a.pvnKods, QStringLiteral("LV101"));
    EXPECT_EQ(a.numurs, QStringLiteral("A-15"));
    EXPECT_EQ(a.komentars, QStringLiteral("Veikals"));
    // The record holds "01.02.2024 10:30", read as day, month, year; the time is accepted and does
    // not show in the field.
    EXPECT_EQ(a.ievadits, QDate(2024, 2, 1));
    EXPECT_EQ(a.nodalasKods, QStringLiteral("N2"));
    EXPECT_EQ(a.agentaKods, QStringLiteral("A7"));
    // This header stops after seven fields, so the eighth, the client key, stays unset instead of
    // becoming 0.
    EXPECT_FALSE(a.klients);
    const AtminasGalva& b = t->galvas[1];
    EXPECT_EQ(b.numurs, QStringLiteral("A-16"));
    EXPECT_EQ(b.komentars, QString());
    // "2,LV202,A-16," breaks off after an empty fourth field. Missing trailing fields count as
    // empty, so the date is invalid and no error is raised.
    EXPECT_FALSE(b.ievadits.isValid());
    ASSERT_EQ(t->preces.size(), 3u);
    // Goods fields run: header number, article, quantity, price, discount, comment. In
    // "1,P11,12,0,5,iepakojumā" the 0 is the price and the 5 the discount.
    EXPECT_EQ(t->preces[0].atlaide, 5);
    EXPECT_EQ(t->preces[0].komentars, QStringLiteral("iepakojumā"));
    // The first field is the link to the header numbered 2, not a running number of the goods
    // record, which is the third here.
    EXPECT_EQ(t->preces[2].nr, 2);
    EXPECT_EQ(t->preces[2].daudzums, 1.5);
    // client key and delivery place
    const auto k = LasitAtminasTekstu({"5,,B-1,,,,,42,7#5,X,1,0,0,x#"}, QLatin1Char('.'));
    ASSERT_TRUE(k);
    // Empty fields still count: in "5,,B-1,,,,,42,7" the 42 is the eighth field and the 7 the
    // ninth.
    EXPECT_EQ(k->galvas[0].klients, 42);
    EXPECT_EQ(k->galvas[0].strukturvieniba, QStringLiteral("7"));
    // a comma workstation reads "1.5" as no number
    EXPECT_THROW(LasitAtminasTekstu({"1,LV1,A,#1,P11,1.5,0,0,#"}, QLatin1Char(',')), core::Error);
    // nothing to do
    EXPECT_FALSE(LasitAtminasTekstu({"bez restītes"}, QLatin1Char('.')));
    // The "#" is there but no goods follow it, which is an empty result, not an error.
    EXPECT_FALSE(LasitAtminasTekstu({"1,LV1,A,#"}, QLatin1Char('.')));

    // One bad record refuses the whole text. The message quotes the record as it was cut out and
    // counts fields from one. "1,P11,12,0,5" has five fields, because even an empty comment needs
    // the comma before it. The last text has a complete goods record and is refused just for
    // lacking the closing "#".
    const struct {
        const char* teksts;
        const char* zina;
    } nelasami[] = {
        {"1,LV1,A,#1,P11,12,0,5#", "Nevar nolasīt ierakstu \"1,P11,12,0,5\": precei vajag sešus laukus"},
        {"x,LV1,A,#1,P11,12,0,5,#", "Nevar nolasīt ierakstu \"x,LV1,A,\": 1. lauks nav vesels skaitlis"},
        {"1,LV1,A,,32.13.2024#1,P11,1,0,0,#",
         "Nevar nolasīt ierakstu \"1,LV1,A,,32.13.2024\": 5. lauks nav datums"},
        {"1,LV1,A,#1,P11,daudz,0,0,#", "Nevar nolasīt ierakstu \"1,P11,daudz,0,0,\": 3. lauks nav skaitlis"},
        {"1,LV1,A,,,,,k#1,P11,1,0,0,#",
         "Nevar nolasīt ierakstu \"1,LV1,A,,,,,k\": 8. lauks nav vesels skaitlis"},
        {"1,LV1,A,#1,P11,1,0,0,", "Preču daļa nebeidzas ar \"#\": nekas netika ierakstīts"},
    };
    for (const auto& n : nelasami) {
        try {
            LasitAtminasTekstu({QString::fromUtf8(n.teksts)}, QLatin1Char('.'));
            // Reached when the parser accepts the text without throwing; without it such a case
            // would pass unnoticed.
            ADD_FAILURE() << n.teksts;
        } catch (const core::Error& e) {
            EXPECT_EQ(e.message(), QString::fromUtf8(n.zina));
        }
    }
}

// Department 101 (code N2) holds 20 of P11 and 1 of P28; S1 is a service. Client LV101 has payment
// term 10 days; client 402 has agent 211.
class FromMemoryTests : public BibliotekasVide {
protected:
    // Clients, agents and departments get fixed keys because the expected strings print them.
    // Goods keys are generated, so they are kept in members and printed as articles.
    void SetUp() override {
        BibliotekasVide::SetUp();
        reg::setFile(dir.file(QStringLiteral("reg.ini")));
        izpildit("INSERT INTO N_DEPART (ISN, GNOS, KODS) VALUES (101, 'Nod 101', 'N2')");
        izpildit("INSERT INTO N_DEPART (ISN, GNOS) VALUES (102, 'Nod 102')");
        izpildit("INSERT INTO N_AGENTS (ISN, GNOS, KODS) VALUES (201, 'Ag 201', 'A7')");
        izpildit("INSERT INTO N_AGENTS (ISN, GNOS) VALUES (202, 'Ag 202')");
        izpildit("INSERT INTO N_AGENTS (ISN, GNOS) VALUES (211, 'Ag 211')");
        izpildit("INSERT INTO N_MASINA (ISN, GNOS) VALUES (301, 'Auto')");
        // Agent key 5 is not among the agents inserted here; for this client the tests expect the
        // opener's agent when the record names none.
        izpildit("INSERT INTO N_KLIENT (ISN, GNOS, PVNKODS, KONSIGN, ISKLAGENTS) VALUES (401, 'Alfa', "
                 "'LV101', 10, 5)");
        izpildit("INSERT INTO N_KLIENT (ISN, GNOS, ISKLAGENTS) VALUES (402, 'Beta', 211)");
        izpildit("INSERT INTO N_KL_STRV (ISN, ISKLIENT, ADRESE) VALUES (501, 402, 'Ogre, Skolas 1')");
        p11 = prece(QStringLiteral("P11"));
        p28 = prece(QStringLiteral("P28"));
        s1 = prece(QStringLiteral("S1"));
        // There is no WHERE, so all goods cost 12.10 with 21 % VAT. A record with price 0 takes
        // this price without VAT: 12.10 / 1.21 = 10.
        izpildit("UPDATE N_KLPREC SET PARDCENA1 = 12.10, NODOKLIS = 21");
        // A service gets no receipt below, yet its line must be written without a shortage
        // message.
        izpildit("UPDATE N_KLPREC SET PAKALPOJ = 'T' WHERE ISN = :K", {{"K", s1}});
        // Goods arrive in department 101 alone, so a waybill that falls back to department 102
        // finds a stock of 0.
        sanemt(p11, 101, 20, QDate::currentDate().addDays(-1));
        sanemt(p28, 101, 1, QDate::currentDate().addDays(-1));
        commit();
        // Fills O_TEKATLIK, the table the tests sum, from the receipts committed just before.
        PrarekinatTekAtlikumus(GalvenaisSavienojums(d), d.TRAN_APREKINS());
        commit();
        preces.emplace();
    }
    void TearDown() override {
        // Released before the base class tears down, the reverse of the order in SetUp.
        preces.reset();
        BibliotekasVide::TearDown();
    }
    // Splits at line breaks because the parser takes a list of lines. The three keys are the
    // opener's agent, department and vehicle, used where a record gives no usable one; vehicle 399
    // is not inserted by the set-up, so the fallback for a missing vehicle is covered too.
    AtminasRezultats veidot(const QString& teksts, bool pasutijumi, ui::IProgress& p = ui::noProgress()) {
        const auto t = LasitAtminasTekstu(teksts.split(QLatin1Char('\n')), QLatin1Char('.'));
        EXPECT_TRUE(t);
        return VeidotNoAtminas(c(), d, d.LietotajaDati(), d.FirmasDati(), *t, pasutijumi, {202, 102, 399}, p);
    }
    // Headers as "number:client:department:agent:vehicle:entered:address" and lines as
    // "number:goods:quantity:price:markup:comment", in key order.
    QStringList dokumenti(const char* galva, const char* rindas, const char* saite, const char* piezimes,
                          const char* atlaide, const char* vieta) {
        QStringList r;
        // Table and column names are put into the text because SQL parameters can stand for values
        // only. The vehicle column is read just for O_PAVOUT; for another header table a constant
        // 0 keeps the field positions the same.
        db::Query q(
            c(), QStringLiteral("SELECT NR_PAVADZ, ISKLIENT, ISNODALA, ISAGENTS, %1, IEVDAT, %2 FROM %3 "
                                "ORDER BY ISN")
                     .arg(QLatin1String(QLatin1String(galva) == QLatin1String("O_PAVOUT") ? "ISMASINA" : "0"),
                          QLatin1String(vieta), QLatin1String(galva)));
        // Today's date is printed as a word, so the expected lists hold on whatever day the tests
        // run.
        for (q.open(); !q.eof(); q.next())
            r << QStringLiteral("%1:%2:%3:%4:%5:%6:%7")
                     .arg(q.field(0).asString())
                     .arg(q.field(1).asInt())
                     .arg(q.field(2).asInt())
                     .arg(q.field(3).asInt())
                     .arg(q.field(4).asInt())
                     .arg(q.field(5).asDateTime().date() == QDate::currentDate()
                              ? QStringLiteral("šodien")
                              : q.field(5).asDateTime().date().toString(QStringLiteral("dd.MM.yyyy")))
                     .arg(q.field(6).asString());
        db::Query l(c(), QStringLiteral(
                             "SELECT H.NR_PAVADZ, L.ISPRECE, L.DAUDZUMS, L.CENA, L.%1, L.%2 FROM %3 L JOIN "
                             "%4 H ON H.ISN = L.%5 ORDER BY L.ISN")
                             .arg(QLatin1String(atlaide), QLatin1String(piezimes), QLatin1String(rindas),
                                  QLatin1String(galva), QLatin1String(saite)));
        // A goods key other than those of P11 and P28 is printed as S1.
        for (l.open(); !l.eof(); l.next())
            r << QStringLiteral("%1:%2:%3:%4:%5:%6")
                     .arg(l.field(0).asString())
                     .arg(l.field(1).asInt() == p11   ? "P11"
                          : l.field(1).asInt() == p28 ? "P28"
                                                      : "S1")
                     .arg(l.field(2).asDouble())
                     .arg(l.field(3).asDouble())
                     .arg(l.field(4).asDouble())
                     .arg(l.field(5).asString());
        return r;
    }
    // Header 1 appears twice, as A-15 and A-18, so the goods numbered 1 go to both. A-16 has an
    // unknown VAT number; A-17 has no VAT number but client key 402 and place 501, with an unknown
    // department code. Among the goods, NAV is an unknown article and number 9 has no header.
    const QString teksts = QStringLiteral(
        "1,LV101,A-15,Veikals,01.02.2024 "
        "10:30,N2,A7;2,LV999,A-16,;3,,A-17,,,XX,,402,501;1,LV1\n01,A-18,Otrs,#"
        "1,P11,12,0,5,iepakojumā;1,P28,3,0,0,;1,NAV,1,0,0,;3,S1,2,0,0,pakalpojums;9,P11,1,0,0,#");
    int p11 = 0, p28 = 0, s1 = 0;
    std::optional<testlib::PrecuAizstajejs> preces;
    testlib::TempDir dir;
};

// A-15 takes 12 of the 20 P11 and is short of P28, where 3 are asked and 1 is there. A-18 lands in
// department 102, so both goods report 0.00 and it keeps its header without lines. The record
// numbered 9 leaves neither a line nor a message.
TEST_F(FromMemoryTests, SalesWaybillsWithFallbacksStockAndMessages) {
    const AtminasRezultats r = veidot(teksts, false);
    EXPECT_EQ(r.kluda, QString());
    EXPECT_EQ(r.dokumenti.size(), 3u);
    EXPECT_EQ(r.zinas, (QStringList{"P Nepietiekošs atlikums =       1.00", "Artikuls NAV nav atrasts!!!",
                                    "Klients ar PVN reģ.numuru LV999 nav atrasts!!!",
                                    "P Nepietiekošs atlikums =       0.00",
                                    "P Nepietiekošs atlikums =       0.00", "Artikuls NAV nav atrasts!!!"}));
    // an unknown department code and the missing agent code fall back to the opener's department and
    // the client's agent; a vehicle that does not exist becomes 1
    EXPECT_EQ(dokumenti("O_PAVOUT", "O_PRCOUT", "ISPAVOUT", "PRECKOMENT", "PIECENOJ", "ADRESEFREE"),
              (QStringList{"A-15:401:101:201:1:01.02.2024:", "A-17:402:102:211:1:šodien:Ogre, Skolas 1",
                           "A-18:401:102:202:1:šodien:", "A-15:P11:12:10:-5:iepakojumā",
                           "A-17:S1:2:10:0:pakalpojums"}));
    // The 10 days of the client's term run from today, not from the entered date 01.02.2024.
    EXPECT_EQ(db::scalar<QDate>(c(), "SELECT APM_LIDZ FROM O_PAVOUT WHERE NR_PAVADZ = 'A-15'"),
              QDate::currentDate().addDays(10));
    EXPECT_EQ(skaitlis("SELECT SUM(ATLIKUMS) FROM O_TEKATLIK WHERE ISPRECE = :P", {{"P", p11}}), 8);
    IzrSaskanoti(c(), d);
}

// Goods on two lines of a waybill: the second is checked against what the first left of the stock.
TEST_F(FromMemoryTests, TheSameGoodsAgainIsCheckedAgainstWhatTheLineBeforeLeft) {
    // P11 holds 20 in the department
    const AtminasRezultats r = veidot(
        QStringLiteral("1,LV101,A-15,Veikals,01.02.2024 10:30,N2,A7#1,P11,12,0,0,;1,P11,12,0,0,#"), false);
    EXPECT_EQ(r.kluda, QString());
    EXPECT_EQ(r.rindas, 1);
    // The first line leaves 20 - 12 = 8, which is less than the 12 asked again. The message gives
    // the 8, and the second line is left out whole, not cut down to what remains.
    EXPECT_EQ(r.zinas, QStringList{"P Nepietiekošs atlikums =       8.00"});
    EXPECT_EQ(skaitlis("SELECT SUM(ATLIKUMS) FROM O_TEKATLIK WHERE ISPRECE = :P", {{"P", p11}}), 8);
    IzrSaskanoti(c(), d);
}

// Stopped at the second header, the first waybill stays whole with its stock and nothing follows.
TEST_F(FromMemoryTests, AStopKeepsTheDocumentsBeforeIt) {
    ui::RecordingProgress stop;
    stop.cancelAfter = 2;
    const AtminasRezultats r = veidot(teksts, false, stop);
    EXPECT_TRUE(r.partraukts);
    EXPECT_EQ(r.dokumenti.size(), 1u);
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_PAVOUT"), 1);
    // 20 - 12 = 8: the stock taken by A-15 stays taken after the stop.
    EXPECT_EQ(skaitlis("SELECT SUM(ATLIKUMS) FROM O_TEKATLIK WHERE ISPRECE = :P", {{"P", p11}}), 8);
    IzrSaskanoti(c(), d);
}

// The same text written as orders: P28 is ordered 3 times over its stock of 1, A-18 gets its lines
// too, and the shortage messages are gone. Articles and clients are still checked.
TEST_F(FromMemoryTests, OrdersWithoutStockCheckAndOnALockedDay) {
    const AtminasRezultats r = veidot(teksts, true);
    EXPECT_EQ(r.zinas,
              (QStringList{"Artikuls NAV nav atrasts!!!", "Klients ar PVN reģ.numuru LV999 nav atrasts!!!",
                           "Artikuls NAV nav atrasts!!!"}));
    // Orders keep the delivery place as a key, so 501 or 0 stands where the waybills showed an
    // address, and the vehicle is the constant 0.
    EXPECT_EQ(dokumenti("O_PASPAV", "O_PASPRC", "ISPASPAV", "PIEZIMES", "ATLAIDE", "ISKLSTRV"),
              (QStringList{"A-15:401:101:201:0:01.02.2024:0", "A-17:402:102:211:0:šodien:501",
                           "A-18:401:102:202:0:šodien:0", "A-15:P11:12:10:-5:iepakojumā",
                           "A-15:P28:3:10:0:", "A-17:S1:2:10:0:pakalpojums", "A-18:P11:12:10:-5:iepakojumā",
                           "A-18:P28:3:10:0:"}));
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_PASPRC WHERE APSTIPRIN_DAUDZ <> DAUDZUMS"), 0);
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_PASPAV WHERE PIEGADPIRCEJS <> 2"), 0);
    // Orders take nothing from stock, so all 20 remain.
    EXPECT_EQ(skaitlis("SELECT SUM(ATLIKUMS) FROM O_TEKATLIK WHERE ISPRECE = :P", {{"P", p11}}), 20);

    // Locked after the orders are written. The next call asks for sales waybills, and the refusal
    // comes back in the result's kluda, not as an exception; O_PAVOUT is still empty, since the
    // orders went to O_PASPAV.
    izpildit("INSERT INTO O_DIENAS (DATUMS, FLAG) VALUES (:D, 'T')", {{"D", QDate::currentDate()}});
    commit();
    const AtminasRezultats b = veidot(teksts, false);
    EXPECT_EQ(b.kluda, QStringLiteral("Datums ir bloķēts !!!"));
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_PAVOUT"), 0);
}

} // namespace
