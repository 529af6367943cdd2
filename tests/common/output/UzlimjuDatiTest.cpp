/*
 * Runs the statements that feed the label and shelf-tag data against a test database and checks
 * the rows they return. PlauktuZimjuDati turns a kind number, a condition, an order and a currency
 * rate into SQL with parameters; the fixture's helper opens that as a data set, and the tests read
 * columns by name. Kinds 1 to 8 read documents or goods through a condition, and kind 9 lists
 * departments. Amounts are checked against small hand-made documents, and the last test shows
 * which conditions and orders are refused before any statement is run.
 */
#include "common/output/UzlimjuDati.h"
#include "common/data/MainFormDati.h"
#include "platform/db/DataSet.h"
#include "tests/testlib/Biblioteka2Fixture.h"
#include <QSet>

namespace {
// Builds a condition of one column equal to one value. The column should carry its table name, as
// in O_PAVOUT.ISN, because the builder refuses a bare ISN.
db::Condition uzlVienads(const char* kolonna, const db::Value& v) {
    return db::Condition().add(QString::fromLatin1(kolonna), db::Op::Equal, {v});
}
} // namespace

// Adds to the database fixture a known user name, a way to open a kind by number, and a common set
// of goods and clients that a test loads only when it needs them.
class UzlimjuDatiDb : public Biblioteka2Db {
protected:
    void SetUp() override {
        Biblioteka2Db::SetUp();
        // The apostrophe and the Latvian letters are there on purpose: the name must come back
        // unchanged in FULLNAME, which it would not if it were pasted into the SQL unescaped.
        dati.LietotajaPilnaisVards = QStringLiteral("Jānis O'Bērziņš");
    }
    // Opens a statement of PlauktuZimjuDati with its parameters.
    std::unique_ptr<db::DataSet> atvert(unsigned veids, const db::Condition& nosacijums,
                                        const QStringList& kartiba = {}, double kurss = 1) {
        // Kept in a named variable because the loop below walks its parameters; a temporary could
        // be gone by then.
        const UzlimjuVaicajums v =
            PlauktuZimjuDati(c(), dati.LietotajaDati(), veids, nosacijums, kartiba, kurss);
        auto ds = std::make_unique<db::DataSet>(c());
        ds->setSelectSql(v.sql);
        // Parameters are set after the SQL that names them and before the open that uses them.
        for (const auto& [n, val] : v.parametri.items())
            ds->setParam(n, val);
        ds->open();
        return ds;
    }
    // The fixed numbers are used throughout the tests: clients 20 and 21, bank 30 (of client 20
    // only), departments 2 and 3, goods 100 to 102. Call it once per test, before the documents
    // that refer to them.
    void precesUnKlienti() {
        exec("INSERT INTO N_KLIENT (ISN, GNOS, ISBANKA) VALUES (20, 'Pircējs SIA', 30)");
        exec("INSERT INTO N_KLIENT (ISN, GNOS) VALUES (21, 'Piegādātājs AS')");
        exec("INSERT INTO N_BANKA (ISN, GNOS, KODS) VALUES (30, 'Banka', 'BANKLV2X')");
        exec("INSERT INTO N_DEPART (ISN, GNOS) VALUES (2, 'Sūtītāja')");
        exec("INSERT INTO N_DEPART (ISN, GNOS) VALUES (3, 'Saņēmēja')");
        // The figures give round results: 2.42 with 21 % tax is 2.00 without it, and two pieces
        // make 0.5 * 2 = 1 in LITRAZASSUMMA, 2 * 2 = 4 in APJOMASUMMA and 0.1 * 2 = 0.2 in
        // AKCIZNODSUM.
        exec("INSERT INTO N_KLPREC (ISN, ISPRGRUPA, GNOS, ARTIKULS, PARDCENA1, NODOKLIS, LITRAZA, APJOMS, "
             "PVN_REVERSS, AKCIZNOD) VALUES (100, 1, 'Ābolu sula', '4750000000001', 2.42, 21, 0.5, 2, 1, "
             "0.1)");
        // Goods 100 has reverse-charge code 1, this one code 2 and goods 102 none, so a waybill
        // with all three covers both the summary by code and the sum of lines without a code.
        exec("INSERT INTO N_KLPREC (ISN, ISPRGRUPA, GNOS, PARDCENA1, NODOKLIS, PVN_REVERSS) "
             "VALUES (101, 1, 'Koks', 5, 21, 2)");
        exec("INSERT INTO N_KLPREC (ISN, ISPRGRUPA, GNOS, PARDCENA1, NODOKLIS) VALUES (102, 1, 'Maize', "
             "1.21, 21)");
    }
};

TEST_F(UzlimjuDatiDb, EveryKindPreparesAndRunsOnAFreshDatabase) {
    // Each kind is paired with a column it may be filtered on. Kind 9 has none and gets an empty
    // condition.
    const std::pair<unsigned, const char*> veidi[] = {
        {1, "O_PAVOUT.ISN"}, {2, "O_ATGPRC.ISN"}, {3, "O_PAVOUT.ISN"},
        {4, "N_KLPREC.ISN"}, {5, "O_PARCPR.ISN"}, {6, "O_PARPRC.ISN"},
        {7, "O_PASPRC.ISN"}, {8, "O_PRECE.ISN"},  {9, nullptr}};
    for (auto [veids, kol] : veidi) {
        SCOPED_TRACE(veids);
        std::unique_ptr<db::DataSet> ds;
        // Comparing with 0 matches no row, so this proves that the statement prepares and runs,
        // not what it returns. The assertion ends the whole test at the first kind that fails, as
        // the checks below need an open data set.
        ASSERT_NO_THROW(ds = atvert(veids, kol ? uzlVienads(kol, 0) : db::Condition()));
        if (veids != 9) {
            EXPECT_EQ(ds->count(), 0);
        }
        // a data set needs every column name once
        QSet<QString> vardi;
        for (int i = 0; i < ds->fieldCount(); ++i)
            EXPECT_FALSE(vardi.contains(ds->fieldDef(i).name)) << ds->fieldDef(i).name.toStdString();
        for (int i = 0; i < ds->fieldCount(); ++i)
            vardi.insert(ds->fieldDef(i).name);
        if (veids != 9) {
            // Columns that kinds 1 to 8 must all supply under the same names, whatever tables they
            // read.
            for (const char* n : {"ISN", "GNOS", "ARTIKULS", "ARTIKULS2", "ARTIKULS3", "PARDCENA1",
                                  "PARDCENA1BEZPVN", "PREC_PVN", "LITRAZA", "DERDIENAS", "ISPRKLIENT",
                                  "PREC_KOMENTARS", "DAUDZUMS", "ISIERAKSTS", "FIELD15", "PAPILDGRUPA3"}) {
                EXPECT_TRUE(vardi.contains(n)) << n;
            }
        }
        if (veids != 4 && veids != 9) {
            EXPECT_TRUE(vardi.contains("FULLNAME"));
        }
    }
    // Kind 4 takes a condition on this same column, so it is the unknown number 10 that is
    // refused.
    EXPECT_THROW(PlauktuZimjuDati(c(), dati.LietotajaDati(), 10, uzlVienads("N_KLPREC.ISN", 1)), core::Error);
}

TEST_F(UzlimjuDatiDb, SalesWaybillAmountsFollowTheRate) {
    precesUnKlienti();
    exec("INSERT INTO O_IZRKONTI (ISN, ISNODALA, VISAS_NODALAS, PARD_18_D, PARD_18_K, PARD_18_PVN) "
         "VALUES (1, 2, 'F', '2310', '6110', '5721')");
    // The waybill itself is marked for reverse charge; further down the mark is taken off to see
    // the same lines without it.
    const qint64 pz =
        ins("INSERT INTO O_PAVOUT (ISKLIENT, ISNODALA, NR_PAVADZ, PVN_REVERSS) VALUES (20, 2, 'PZ1', 'T')");
    const qint64 l1 =
        ins(QString("INSERT INTO O_PRCOUT (ISPAVOUT, ISPRECE, CENA, DAUDZUMS, NODOKLIS, PIECENOJ, "
                    "PVN_REVERSS) VALUES (%1, 100, 10, 2, 21, 0, 1)")
                .arg(pz));
    // Carries both a markup and an early-payment percentage, and a two-letter CENA_ID that the
    // statement splits into two columns.
    ins(QString("INSERT INTO O_PRCOUT (ISPAVOUT, ISPRECE, CENA, DAUDZUMS, NODOKLIS, PIECENOJ, SKONTO_ATL, "
                "CENA_ID) "
                "VALUES (%1, 101, 5, 1, 21, -10, 2, 'AB')")
            .arg(pz));
    ins(QString(
            "INSERT INTO O_PRCOUT (ISPAVOUT, ISPRECE, CENA, DAUDZUMS, NODOKLIS) VALUES (%1, 102, 1, 3, 21)")
            .arg(pz));
    const db::Condition nos = uzlVienads("O_PAVOUT.ISN", pz);
    // Read back from the stored header instead of being worked out here, so the check is about the
    // division by the rate and not about how the header is summed.
    const double kopsumma =
        db::scalar<double>(c(), "SELECT KOPSUMMA FROM O_PAVOUT WHERE ISN=" + QString::number(pz));

    // The rate is 2, so price and line sums are halved: 10 becomes 5, and 10 * 2 becomes 10
    // without tax and 12.1 with it. The order by line number makes row 0 the line of goods 100;
    // the spaces around the column name are accepted.
    auto ds = atvert(1, nos, {" O_PRCOUT.ISN "}, 2);
    ASSERT_EQ(ds->count(), 3);
    auto v = [&](int r, const char* n) { return ds->value(r, QString::fromLatin1(n)); };
    EXPECT_EQ(v(0, "ISIERAKSTS").toInt(), l1);
    EXPECT_DOUBLE_EQ(v(0, "CENA").toDouble(), 5);
    EXPECT_DOUBLE_EQ(v(0, "SUMBEZPVN").toDouble(), 10);
    EXPECT_DOUBLE_EQ(v(0, "SUMARPVN").toDouble(), 12.1);
    EXPECT_DOUBLE_EQ(v(0, "KOPSUMMA").toDouble(), kopsumma / 2);
    EXPECT_DOUBLE_EQ(v(0, "VALKURSS").toDouble(), 2);
    EXPECT_DOUBLE_EQ(v(0, "LITRAZASSUMMA").toDouble(), 1); // not divided
    EXPECT_DOUBLE_EQ(v(0, "APJOMASUMMA").toDouble(), 4);
    // This sum is not divided by the rate either: goods 102 gives 1 * 3 = 3, not 1.5.
    EXPECT_DOUBLE_EQ(v(0, "BEZPVNSUMMA_NEREVERSS").toDouble(), 3); // only the line without a code
    EXPECT_DOUBLE_EQ(v(0, "AKCIZNODSUM").toDouble(), 0.2);
    // line 602: markup -10 %, early-payment discount 2 %
    EXPECT_NEAR(v(1, "SUMBEZPVNARATL").toDouble(), 5 * 0.9 * 1.02 / 2, 1e-9);
    // Compared with a tolerance because the factors have no exact binary form, and multiplying
    // them in another order may change the last digit.
    EXPECT_NEAR(v(1, "PVNSUMMA").toDouble(), 5 * 0.9 * 0.21 * 1.02 / 2, 1e-9);
    EXPECT_EQ(v(1, "CENA_ID_1").toString(), "A");
    EXPECT_EQ(v(1, "CENA_ID_2").toString(), "B");
    EXPECT_EQ(v(2, "CENA_ID_1").toString(), "");
    // A reverse-charge line shows its code in place of the tax rate; a line without a code shows
    // the rate with two decimals.
    EXPECT_EQ(v(0, "NODOKLIS_R").toString(), "R1");
    EXPECT_EQ(v(2, "NODOKLIS_R").toString(), "21.00");
    // two reverse-charge codes, code 1 first; amounts before the rate
    EXPECT_EQ(v(0, "R_ATSIFR").toString(),
              QString("R1: 20.00 EUR\nR2: %1 EUR\n").arg(QLocale().toString(5 * 0.9 * 1.02, 'f', 2)));
    EXPECT_EQ(v(0, "SUMMAS_D").toString(), "2310");
    EXPECT_EQ(v(0, "PVN_D").toString(), "2310");
    EXPECT_EQ(v(0, "PVN_K").toString(), "5721");
    EXPECT_EQ(v(0, "FULLNAME").toString(), "Jānis O'Bērziņš");
    EXPECT_EQ(v(0, "KLIENTS").toString(), "Pircējs SIA");
    EXPECT_EQ(v(0, "BANKA_KODS").toString(), "BANKLV2X");
    EXPECT_EQ(v(0, "NODALA").toString(), "Sūtītāja");
    // A sales waybill has no receiving department, and the column then holds one space instead of
    // being empty.
    EXPECT_EQ(v(0, "NODALAUZ").toString(), " ");
    // No delivery date was entered, and 1 January 1900 stands in for it.
    EXPECT_EQ(v(0, "DAT_PIEGADE").toDateTime().date(), QDate(1900, 1, 1));

    // a waybill without reverse-charge lines: an empty summary; rate 0 counts as 1
    exec(QString("UPDATE O_PAVOUT SET PVN_REVERSS='F' WHERE ISN=%1").arg(pz));
    ds = atvert(3, nos, {}, 0);
    ASSERT_EQ(ds->count(), 3);
    EXPECT_EQ(ds->value(0, u"R_ATSIFR").toString(), "");
    EXPECT_EQ(ds->value(0, u"NODOKLIS_R").toString(), "21.00");
    EXPECT_DOUBLE_EQ(ds->value(0, u"KOPSUMMA").toDouble(), kopsumma);
    // a condition on a looked-up table reaches the look-ups too: same department, same accounts
    ds = atvert(1, uzlVienads("N_KLIENT.GNOS", "Pircējs SIA"), {"O_PRCOUT.ISN DESC"});
    ASSERT_EQ(ds->count(), 3);
    // Relies on the three lines having been given consecutive numbers, so in descending order the
    // first row is the third line.
    EXPECT_EQ(ds->value(0, u"ISIERAKSTS").toInt(), l1 + 2);
    EXPECT_EQ(ds->value(0, u"SUMMAS_K").toString(), "6110");
}

TEST_F(UzlimjuDatiDb, OtherKindsOnASmallFixture) {
    precesUnKlienti();
    // kind 4: goods items, one row each, no ORDER BY
    const db::Condition divas = db::Condition().add("N_KLPREC.ISN", db::Op::In, {100, 101});
    EXPECT_FALSE(PlauktuZimjuDati(c(), dati.LietotajaDati(), 4, divas).sql.contains("ORDER BY"));
    auto ds = atvert(4, divas, {"n_klprec.gnos"});
    ASSERT_EQ(ds->count(), 2);
    // Goods 100 was inserted first, so finding Koks in row 0 shows that the order was applied, and
    // that a column name in lower case is accepted.
    EXPECT_EQ(ds->value(0, u"PRECE").toString(), "Koks");
    EXPECT_EQ(ds->value(0, u"DAUDZUMS").toInt(), 1);
    EXPECT_EQ(ds->value(1, u"ISIERAKSTS").toInt(), 100);
    EXPECT_DOUBLE_EQ(ds->value(1, u"PARDCENA1BEZPVN").toDouble(), 2);

    // kind 2: a line with rate 0 counts as rate 1
    const qint64 atg = ins("INSERT INTO O_ATGPAV (ISKLIENT, ISNODALA, NR_PAVADZ) VALUES (21, 2, 'A1')");
    // Here the rate comes from each line and not from the caller: 4 * 3 = 12 stays 12 for rate 0
    // and becomes 6 for rate 2.
    for (const char* kurss : {"0", "2"})
        ins(QString("INSERT INTO O_ATGPRC (ISATGPAV, ISPRECE, CENA, DAUDZUMS, PIECENOJ, NODOKLIS, VAL_KURSS) "
                    "VALUES (%1, 100, 4, 3, 0, 21, %2)")
                .arg(atg)
                .arg(kurss));
    ds = atvert(2, uzlVienads("O_ATGPRC.ISATGPAV", atg), {"O_ATGPRC.ISN"});
    ASSERT_EQ(ds->count(), 2);
    EXPECT_DOUBLE_EQ(ds->value(0, u"SUMBEZPVN").toDouble(), 12);
    EXPECT_DOUBLE_EQ(ds->value(1, u"SUMBEZPVN").toDouble(), 6);
    EXPECT_EQ(ds->value(0, u"KLIENTS").toString(), "Piegādātājs AS");

    // kind 6: the supplier of the newest receipt of the goods in the sending department
    const qint64 s1 = ins("INSERT INTO O_PAVADZ (ISKLIENT, ISNODALA, NR_PAVADZ, DAT_PAVADZ) VALUES (20, 2, "
                          "'S-1', '01.02.2025')");
    // Same goods and department as S-1 but dated two days later and from the other client, so
    // number and supplier name both tell which receipt was chosen.
    const qint64 s2 = ins("INSERT INTO O_PAVADZ (ISKLIENT, ISNODALA, NR_PAVADZ, DAT_PAVADZ) VALUES (21, 2, "
                          "'S-2', '03.02.2025')");
    const qint64 s3 = ins("INSERT INTO O_PAVADZ (ISKLIENT, ISNODALA, NR_PAVADZ) VALUES (20, 3, 'S-3')");
    ins(QString("INSERT INTO O_PRECE (ISPAVADZ, ISPRECE, CENA, DAUDZUMS, ATLAIDE, NODOKLIS, PARD_CENA) "
                "VALUES (%1, 100, 1, 10, -10, 21, 2.42)")
            .arg(s1));
    ins(QString("INSERT INTO O_PRECE (ISPAVADZ, ISPRECE, CENA, DAUDZUMS) VALUES (%1, 100, 1, 10)").arg(s2));
    ins(QString("INSERT INTO O_PRECE (ISPAVADZ, ISPRECE, CENA, DAUDZUMS) VALUES (%1, 101, 1, 10)").arg(s3));
    const qint64 pv = ins("INSERT INTO O_PARPAV (ISNODALANO, ISNODALAUZ, NR_PAVADZ) VALUES (2, 3, 'P1')");
    ins(QString("INSERT INTO O_PARPRC (ISPARVPAV, ISPRECE, CENA, PARD_CENA, NODOKLIS, DAUDZUMS) "
                "VALUES (%1, 100, 1, 2, 21, 5)")
            .arg(pv));
    ins(QString("INSERT INTO O_PARPRC (ISPARVPAV, ISPRECE, CENA, DAUDZUMS) VALUES (%1, 101, 1, 5)").arg(pv));
    ds = atvert(6, uzlVienads("O_PARPRC.ISPARVPAV", pv), {"O_PARPRC.ISN"});
    ASSERT_EQ(ds->count(), 2);
    EXPECT_EQ(ds->value(0, u"PIEG_NR_PAVADZ").toString(), "S-2");
    EXPECT_EQ(ds->value(0, u"PIEG_NOSAUKUMS").toString(), "Piegādātājs AS");
    EXPECT_TRUE(ds->value(1, u"PIEG_NR_PAVADZ").isNull()); // received only in another department
    EXPECT_EQ(ds->value(0, u"NODALA").toString(), "Sūtītāja");
    EXPECT_EQ(ds->value(0, u"NODALAUZ").toString(), "Saņēmēja");
    EXPECT_DOUBLE_EQ(ds->value(0, u"CENAARPVNBEZATLAIDES").toDouble(), 2.42);

    // kind 8: receiving lines with the line discount
    ds = atvert(8, uzlVienads("O_PRECE.ISPAVADZ", s1));
    ASSERT_EQ(ds->count(), 1);
    // The discount of -10 is added as a percentage: 1 * 10 * 0.9 = 9. The sales value ignores it:
    // 2.42 * 10 = 24.2.
    EXPECT_DOUBLE_EQ(ds->value(0, u"SUMMABEZPVN").toDouble(), 9);
    EXPECT_DOUBLE_EQ(ds->value(0, u"PARDARPVN").toDouble(), 24.2);
    EXPECT_EQ(ds->value(0, u"KLIENTS").toString(), "Pircējs SIA");

    // kind 7: order lines with the line discount as markup
    const qint64 pas =
        ins("INSERT INTO O_PASPAV (ISKLIENT, ISNODALA, ISNODALAUZ, NR_PAVADZ) VALUES (20, 2, 3, 'O1')");
    ins(QString("INSERT INTO O_PASPRC (ISPASPAV, ISPRECE, CENA, DAUDZUMS, ATLAIDE, NODOKLIS) "
                "VALUES (%1, 102, 10, 2, -5, 21)")
            .arg(pas));
    ds = atvert(7, uzlVienads("O_PASPRC.ISPASPAV", pas));
    ASSERT_EQ(ds->count(), 1);
    // 10 * 2 * 0.95 = 19; the line's ATLAIDE of -5 comes back under the name PIECENOJ.
    EXPECT_DOUBLE_EQ(ds->value(0, u"SUMBEZPVNARATL").toDouble(), 19);
    EXPECT_DOUBLE_EQ(ds->value(0, u"PIECENOJ").toDouble(), -5);
    EXPECT_EQ(ds->value(0, u"NODALA_UZ").toString(), "Saņēmēja");

    // kind 5: repricing lines
    const qint64 pc =
        ins("INSERT INTO O_PARCPV (ISNODALA, NR_PAVADZ, AKCIJA_NO) VALUES (2, 'C1', '01.03.2025')");
    ins(QString("INSERT INTO O_PARCPR (ISPARCPV, ISPRECE, CENA_NO, CENA_UZ, DAUDZUMS) VALUES (%1, 100, 3, "
                "2.5, 4)")
            .arg(pc));
    ds = atvert(5, uzlVienads("O_PARCPR.ISPARCPV", pc));
    ASSERT_EQ(ds->count(), 1);
    // The difference for one piece, 3 - 2.5, not multiplied by the quantity of 4.
    EXPECT_DOUBLE_EQ(ds->value(0, u"CENU_STARPIBA").toDouble(), 0.5);
    EXPECT_EQ(ds->value(0, u"AKCIJA_NO").toDateTime().date(), QDate(2025, 3, 1));

    // kind 9 ignores condition and order
    ds = atvert(9, uzlVienads("NEKAS", 1), {"arī nekas"});
    EXPECT_EQ(ds->count(), db::scalar<int>(c(), "SELECT COUNT(*) FROM N_DEPART"));
}

TEST_F(UzlimjuDatiDb, ConditionsAndOrdersNameOnlyColumnsTheKindReads) {
    precesUnKlienti();
    // a text value travels as a parameter, quote and all
    const db::Condition teksts = uzlVienads("N_KLPREC.GNOS", "O'Koks");
    exec("UPDATE N_KLPREC SET GNOS='O''Koks' WHERE ISN=101");
    const UzlimjuVaicajums v = PlauktuZimjuDati(c(), dati.LietotajaDati(), 4, teksts);
    // If the name appeared in the SQL text, its quote could end the literal early.
    EXPECT_FALSE(v.sql.contains("Koks"));
    auto ds = atvert(4, teksts);
    ASSERT_EQ(ds->count(), 1);
    EXPECT_EQ(ds->value(0, u"ISN").toInt(), 101);

    // Each row has one thing wrong. The last four carry a condition that is accepted elsewhere, so
    // the order alone must cause the refusal; a second column belongs in its own list entry, not
    // after a comma.
    const struct {
        unsigned veids;
        db::Condition nos;
        QStringList kartiba;
    } nepareizi[] = {{4, db::Condition(), {}},                                 // every goods item
                     {4, uzlVienads("ISN", 1), {}},                            // not qualified
                     {4, uzlVienads("O_PRCOUT.ISN", 1), {}},                   // a table kind 4 does not read
                     {6, uzlVienads("NODUZ.ISN", 1), {}},                      // an alias, not a table
                     {1, uzlVienads("O_PAVOUT.ISN=1 OR 1", 1), {}},            // text in place of a column
                     {4, uzlVienads("N_KLPREC.ISN", 1), {"N_KLPREC.NAV"}},     // no such column
                     {4, uzlVienads("N_KLPREC.ISN", 1), {"N_KLPREC.GNOS; 1"}}, // text after the column
                     {4, uzlVienads("N_KLPREC.ISN", 1), {"N_KLPREC.GNOS DESC, N_KLPREC.ISN"}},
                     {4, uzlVienads("N_KLPREC.ISN", 1), {"N_KLPREC.GNOS COLLATE X"}}};
    for (const auto& n : nepareizi) {
        SCOPED_TRACE(n.nos.text().toStdString() + " / " + n.kartiba.join('|').toStdString());
        // The exception must come from building the statement, as nothing is opened here.
        EXPECT_THROW(PlauktuZimjuDati(c(), dati.LietotajaDati(), n.veids, n.nos, n.kartiba), core::Error);
    }
}
