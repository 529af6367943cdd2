/*
 * Follows the header of a goods return from its checks to its delete, on a database filled by the
 * AtgrVide fixture. AtgrKontrole judges the edited dataset, AtgrVecaGalvaNo keeps the header as it
 * was before a change, AtgrSaglabatGalvu stores it and moves the stock of its lines, and AtgrDzest
 * removes it again. Results are read back through SQL, and the running stock is compared with a
 * rebuild from the documents. Two tests plant a trigger that throws, to show that a save or delete
 * happens whole or not at all.
 */
#include "common/data/MainFormDati.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/data/Vaicajumi.h"
#include "sesija/Vaicajumi.h"
#include "tests/documents/atgriezsana/AtgrVide.h"
#include "tests/testlib/TabuluNospiedums.h"
#include "tests/testlib/VisasTiesibas.h"

#include "documents/atgriezsana/AtgrGalva.h"

namespace {

// jauna() leaves the dataset in Insert state with an unposted row, so a test has to save or cancel
// that row before it asks for the next header.
class AtgrGalva : public AtgrVide {
protected:
    // A new header that passes every check.
    db::DataSet& jauna() {
        db::DataSet& g = galvas();
        g.append();
        g.field(u"DATUMS").setValue(QDateTime(QDate(2026, 3, 5), QTime(0, 0)));
        g.field(u"NR_PAVADZ").setValue(QStringLiteral("501"));
        g.field(u"ISKLIENT").setValue(piegadatajs);
        g.field(u"ISNODALA").setValue(nodA);
        g.field(u"ISAGENTS").setValue(agents);
        g.field(u"ISMASINA").setValue(masina);
        // Has to agree with ISKLIENT: 1 is a return to a supplier and 2 a return from a buyer, so
        // with 2 here check 11 would refuse the header.
        g.field(u"FROM_WHAT").setValue(1);
        g.field(u"NELEGALIZ").setValue(QStringLiteral("F"));
        g.field(u"QUIVO_EXPORT").setValue(QStringLiteral("F"));
        return g;
    }
};

// Each row starts from a header that passes and spoils as little as possible. The first failed
// check wins, so the expected number is also the place of that check in the order.
TEST_F(AtgrGalva, TheFourteenChecksInTheirOrder) {
    // Locks the day after the one jauna() uses, so only the row that moves DATUMS to 6 March meets
    // check 13.
    izpildit("INSERT INTO O_DIENAS (DATUMS, FLAG) VALUES ('06.03.2026', 'T')");
    struct Gadijums {
        const char* kas;
        std::function<void(db::DataSet&, AtgrVide&)> mainit;
        // The user's departments as comma-separated text. Empty text sets no limit, and neither
        // does a text of one character, as the row with "9" shows.
        QString lietotajaNodalas;
        int nr;
        const char* forma;
        const char* atslega;
        const char* teksts;
        const char* fokuss;
    };
    // Field name and value are captured by copy, because the returned lambda runs in the loop
    // below, long after this call has ended.
    auto set = [](const char* f, db::Value v) {
        return [f, v](db::DataSet& g, AtgrVide&) { g.field(QString::fromLatin1(f)).setValue(v); };
    };
    const std::vector<Gadijums> gadijumi = {
        {"all pass", [](db::DataSet&, AtgrVide&) {}, {}, 0, "", "", "", ""},
        {"no date",
         set("DATUMS", db::Value()),
         {},
         1,
         "Atgriezsana",
         "BtSaveClick1",
         "Nav ievadīts atgriezšanas datums !!!",
         "DATUMS"},
        {"01.01.1900 itself",
         set("DATUMS", QDateTime(QDate(1900, 1, 1), QTime(0, 0))),
         {},
         2,
         "Parcenosana",
         "BtSaveClick1",
         "Datums nevar būt mazāks par 01.01.1900 !!!",
         ""},
        {"no number",
         set("NR_PAVADZ", QString()),
         {},
         3,
         "o_parpav",
         "MakePavadzKontrole2",
         "Nav ievadīts pavadzīmes numurs !!!",
         "NR_PAVADZ"},
        {"no client before any other",
         [](db::DataSet& g, AtgrVide&) {
             // Client, department and agent are all missing, which breaks checks 4, 6 and 7 at
             // once. Getting 4 proves that the client is looked at first.
             g.field(u"ISKLIENT").setValue(0);
             g.field(u"ISNODALA").setValue(0);
             g.field(u"ISAGENTS").setValue(0);
         },
         {},
         4,
         "IzrakstitVisu",
         "btIzrakstitClick1",
         "Nav izvēlēts klients !!!",
         "BtPiegadatajs"},
        {"returns blocked",
         set("ISKLIENT", atgrBloks),
         {},
         5,
         "Atgriezsana",
         "BtSaveClick2",
         "Šim klientam atgriešanu veikt ir aizliegts !!!",
         "BtPiegadatajs"},
        {"no department",
         set("ISNODALA", 0),
         {},
         6,
         "Parcenosana",
         "BtSaveClick3",
         "Nav ievadīta nodaļa/noliktava !!!",
         "BtNodala"},
        {"no agent",
         set("ISAGENTS", 0),
         {},
         7,
         "PasutPiegArStatistiku",
         "btNewPasutClick1",
         "Nav ievadīts aģents !!!",
         "btAgents"},
        {"no vehicle",
         set("ISMASINA", 0),
         {},
         8,
         "Atgriezsana",
         "BtSaveClick3",
         "Nav ievadīts šoferis/auto transporta līdzeklis !!!",
         "btSoferis"},
        {"no direction",
         set("FROM_WHAT", 0),
         {},
         9,
         "Atgriezsana",
         "BtSaveClick4",
         "Nav ievadīts kam tiek atgriezta prece !!!",
         "FROM_WHAT"},
        {"buyer sent to supplier",
         set("ISKLIENT", pircejs),
         {},
         10,
         "Atgriezsana",
         "BtSaveClick5",
         "Šis klients nav piegādātājs !!!",
         "BtPiegadatajs"},
        {"supplier as buyer",
         set("FROM_WHAT", 2),
         {},
         11,
         "Atgriezsana",
         "BtSaveClick6",
         "Šis klients nav pircējs !!!",
         "BtPiegadatajs"},
        {"client blocked",
         set("ISKLIENT", bloketais),
         {},
         12,
         "Atgriezsana",
         "BtSaveClick7",
         "Uz doto klientu nevar veikt atgriešanu (klients bloķēts) !!!",
         "BtPiegadatajs"},
        {"locked day",
         set("DATUMS", QDateTime(QDate(2026, 3, 6), QTime(0, 0))),
         {},
         13,
         "Parcenosana",
         "BtEditClick",
         "Datums ir bloķēts, labošanu izdarīt nedrīkst !!!",
         ""},
        {"department not allowed", [](db::DataSet&, AtgrVide&) {}, "99,98", 14, "Parcenosana", "BtSaveClick6",
         "Jums ir aizliegts strādāt ar šo nodaļu !!!", "BtNodala"},
        {"one-character department text allows all", [](db::DataSet&, AtgrVide&) {}, "9", 0, "", "", "", ""},
        {"groups-only block passes the header", set("ISKLIENT", atgrGrupas), {}, 0, "", "", "", ""},
    };
    for (const Gadijums& g : gadijumi) {
        SCOPED_TRACE(g.kas);
        db::DataSet& ds = jauna();
        g.mainit(ds, *this);
        const AtgrKluda k = AtgrKontrole(ds, g.lietotajaNodalas);
        EXPECT_EQ(k.nr, g.nr);
        EXPECT_EQ(k.forma, QString::fromUtf8(g.forma));
        EXPECT_EQ(k.atslega, QString::fromUtf8(g.atslega));
        EXPECT_EQ(k.teksts, QString::fromUtf8(g.teksts));
        EXPECT_EQ(k.fokuss, QString::fromUtf8(g.fokuss));
        ds.cancel();
    }
    // The client abi counts as supplier and as buyer, so neither check 10 nor check 11 stops it in
    // either direction.
    for (int virziens : {1, 2}) {
        db::DataSet& ds = jauna();
        ds.field(u"ISKLIENT").setValue(abi);
        ds.field(u"FROM_WHAT").setValue(virziens);
        EXPECT_EQ(AtgrKontrole(ds, {}).nr, 0) << virziens;
        ds.cancel();
    }
}

// A code read from a card arrives as ;CODE? and the two marks come off only as a pair. ;PIEG1?
// becomes PIEG1, while ;PIEG1 and PIEG1? stay as they are and then match no client, which gives 0.
TEST_F(AtgrGalva, ClientByCodeWithAndWithoutCardReaderMarks) {
    // STRV9 belongs to a branch, not to a client. The lookup must also search N_KL_STRV and return
    // the client who owns the branch, here pircejs.
    izpildit("INSERT INTO N_KL_STRV (ISKLIENT, GNOS, KODS) VALUES (:K, 'Filiāle', 'STRV9')",
             {{"K", pircejs}});
    const struct {
        const char* ievade;
        const char* kods;
        int klients;
    } gadijumi[] = {
        {"PIEG1", "PIEG1", piegadatajs},
        {";PIEG1?", "PIEG1", piegadatajs},
        {";PIEG1", ";PIEG1", 0},
        {"PIEG1?", "PIEG1?", 0},
        {"STRV9", "STRV9", pircejs},
        {";STRV9?", "STRV9", pircejs},
        {"NAV", "NAV", 0},
        {";?", "", 0},
    };
    for (const auto& g : gadijumi) {
        const QString kods = AtgrKlientaKods(QString::fromUtf8(g.ievade));
        EXPECT_EQ(kods, QString::fromUtf8(g.kods)) << g.ievade;
        EXPECT_EQ(AtgrKlientsPecKoda(c(), kods), g.klients) << g.ievade;
    }
    EXPECT_EQ(AtgrKlientaKods(QString(40, 'A')).size(), 30);

    izpildit("UPDATE N_KLIENT SET ISKLAGENTS = :A WHERE ISN = :K", {{"A", agents}, {"K", abi}});
    // Agent 1 is treated as no agent: the supplier stored with ISKLAGENTS = 1 comes back with
    // agents 0, while the agent set for abi is passed on.
    izpildit("UPDATE N_KLIENT SET ISKLAGENTS = 1 WHERE ISN = :K", {{"K", piegadatajs}});
    const AtgrKlients a = AtgrKlientaDati(c(), abi);
    EXPECT_EQ(a.virziens, 2);
    EXPECT_EQ(a.agents, agents);
    EXPECT_EQ(a.gnos, "Abi SIA");
    EXPECT_EQ(a.idkods, "ABI01");
    const AtgrKlients p = AtgrKlientaDati(c(), piegadatajs);
    EXPECT_EQ(p.virziens, 1);
    EXPECT_EQ(p.agents, 0);
}

// When the trimmed text is a whole number the proposal is that number plus one, so 0417 gives 418
// and loses its leading zero. Text such as 12-A and an empty field give the second argument, 50,
// as it is and not raised to 51.
TEST_F(AtgrGalva, NumberFieldExitProposesTheNextNumber) {
    const struct {
        const char* numurs;
        int pec;
    } gadijumi[] = {{"0417", 418}, {"12", 13}, {" 7 ", 8}, {"12-A", 50}, {"AB", 50}, {"", 50}};
    for (const auto& g : gadijumi)
        EXPECT_EQ(AtgrNakamaisNumurs(QString::fromUtf8(g.numurs), 50), g.pec) << g.numurs;
}

// The header save asks the returns' right itself, whoever calls it: a viewer and a user who may edit
// but not add get the refusal and the database is as it was; a change is refused to a user who may
// only add.
TEST_F(AtgrGalva, HeaderSaveRefusesWhomTheReturnsRightDoesNotLetWrite) {
    const auto kaLietotajs = [&](const QString& tiesibas, const std::function<void()>& f) {
        testlib::atteiktsUnNekasNeierakstits(c(), d, tiesibas, f);
    };
    const auto paturet = [] { return PZNumuraIzvele::Paturet; };
    // After the underscore the second flag governs changing, the third adding and the fourth
    // deleting. 16_TTFT may therefore change but not add, 16_TFTT may add but not change, and
    // 16_TTTF may do both but not delete.
    for (const QString& t : {QStringLiteral("16_TFFF"), QStringLiteral("16_TTFT")}) {
        db::DataSet& g = jauna();
        kaLietotajs(t, [&] { AtgrSaglabatGalvu(d, g, {}, "LIETOTAJS", paturet); });
        g.cancel();
    }
    db::DataSet& g = jauna();
    const int isn = AtgrSaglabatGalvu(d, g, {}, "ADMIN", paturet);
    ASSERT_GT(isn, 0);
    // Taken before NR_PAVADZ is set, so that the save receives the header as it was stored.
    const AtgrVecaGalva veca = AtgrVecaGalvaNo(g);
    g.edit();
    g.field(u"NR_PAVADZ").setValue(QStringLiteral("777"));
    kaLietotajs(QStringLiteral("16_TFTT"), [&] { AtgrSaglabatGalvu(d, g, veca, "LIETOTAJS", paturet); });
    kaLietotajs(QStringLiteral("16_TTTF"), [&] { AtgrDzest(d, c(), isn); });
}

TEST_F(AtgrGalva, NewReturnIsStoredWithAuditFieldsAndLogged) {
    db::DataSet& g = jauna();
    // The answer NeSaglabat would call the save off with 0, so a positive ISN also shows that no
    // question about a duplicate number was asked.
    const int isn = AtgrSaglabatGalvu(d, g, {}, "JANIS", [] { return PZNumuraIzvele::NeSaglabat; });
    ASSERT_GT(isn, 10);
    EXPECT_EQ(g.state(), db::DataSet::State::Browse);
    EXPECT_EQ(g.field(u"ISN").asInt(), isn);
    EXPECT_EQ(g.field(u"KLIENTS").asString(), "Piegādātājs SIA");
    EXPECT_EQ(db::scalar<QString>(c(), "SELECT IEVKODS FROM O_ATGPAV WHERE ISN = :I", {{"I", isn}}), "JANIS");
    EXPECT_EQ(db::scalar<QString>(c(), "SELECT EDITKODS FROM O_ATGPAV WHERE ISN = :I", {{"I", isn}}),
              "JANIS");
    // The operations log marks a new record with J, a change with L and a delete with D. Later
    // tests count these rows.
    EXPECT_EQ(operacijas("J", "O_ATGPAV", isn), 1);
}

// A stored return opened and saved with nothing changed is left as it was: no stamp, no log row, no
// number range row; the header is back to browsing. One field changed is saved as before.
TEST_F(AtgrGalva, AnUntouchedSaveWritesNothing) {
    const int h = atgr("77", QDate(2026, 3, 5), 1, nodA, piegadatajs);
    commit();
    const testlib::TabuluNospiedums bija = testlib::nospiedums(c());
    db::DataSet& g = galvas(h);
    g.edit();
    // The ISN of the header comes back even when nothing is written. A result of 0 means that the
    // save was called off.
    ASSERT_EQ(AtgrSaglabatGalvu(d, g, AtgrVecaGalvaNo(g), "JANIS", [] { return PZNumuraIzvele::Paturet; }),
              h);
    EXPECT_EQ(g.state(), db::DataSet::State::Browse);
    commit();
    EXPECT_EQ(testlib::atskiribas(bija, testlib::nospiedums(c())), QStringList());

    db::DataSet& otra = galvas(h);
    otra.edit();
    otra.field(u"KOMENTARS").setValue(QStringLiteral("Bojāts iepakojums"));
    ASSERT_EQ(
        AtgrSaglabatGalvu(d, otra, AtgrVecaGalvaNo(otra), "JANIS", [] { return PZNumuraIzvele::Paturet; }),
        h);
    EXPECT_EQ(db::scalar<QString>(c(), "SELECT EDITKODS FROM O_ATGPAV WHERE ISN = :I", {{"I", h}}), "JANIS");
    EXPECT_EQ(operacijas("L", "O_ATGPAV", h), 1);
}

TEST_F(AtgrGalva, EachAnswerOfTheDuplicateNumberQuestion) {
    // 501 clashes with the new header, and 507 decides which number comes next. The answer
    // Nakamais must give 508, one past the highest, and not 502, the first free one.
    izpildit("INSERT INTO O_PAVOUT (NR_PAVADZ, PZ_SERIJA, DATUMS) VALUES ('501', 'AB', '01.03.2026')");
    izpildit("INSERT INTO O_PAVOUT (NR_PAVADZ, PZ_SERIJA, DATUMS) VALUES ('507', 'AB', '01.03.2026')");
    commit();
    const struct {
        PZNumuraIzvele atbilde;
        bool saglabats;
        const char* numurs;
    } gadijumi[] = {{PZNumuraIzvele::NeSaglabat, false, "501"},
                    {PZNumuraIzvele::Paturet, true, "501"},
                    {PZNumuraIzvele::Nakamais, true, "508"}};
    for (const auto& x : gadijumi) {
        SCOPED_TRACE(int(x.atbilde));
        const double pirms = skaitlis("SELECT COUNT(*) FROM O_ATGPAV");
        db::DataSet& g = jauna();
        g.field(u"PZ_SERIJA").setValue(QStringLiteral("AB"));
        int jautats = 0;
        const int isn = AtgrSaglabatGalvu(d, g, {}, "ADMIN", [&] {
            ++jautats;
            return x.atbilde;
        });
        EXPECT_EQ(jautats, 1);
        EXPECT_EQ(isn != 0, x.saglabats);
        EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_ATGPAV"), pirms + (x.saglabats ? 1 : 0));
        EXPECT_EQ(g.field(u"NR_PAVADZ").asString(), QString::fromUtf8(x.numurs));
        if (!x.saglabats) {
            // A save that was called off leaves the header pending with its number unchanged, so
            // it can be corrected and saved again. Here it must be cancelled before the next
            // jauna().
            EXPECT_EQ(g.state(), db::DataSet::State::Insert);
            g.cancel();
        }
    }
    // a return from a buyer without a series is no duplicate of a number of another buyer's return
    atgr("900", QDate(2026, 3, 1), 2, 0, pircejs);
    db::DataSet& g = jauna();
    g.field(u"NR_PAVADZ").setValue(QStringLiteral("900"));
    EXPECT_GT(AtgrSaglabatGalvu(d, g, {}, "ADMIN", [] { return PZNumuraIzvele::NeSaglabat; }), 0);
}

// Department, date, direction and approval of a return with lines, each changed and back, and the
// delete: the kept current stock always equals a rebuild from the documents.
TEST_F(AtgrGalva, HeaderChangesMoveTheLinesStockLikeARebuild) {
    // a count between the two dates: a line dated before it no longer moves current stock
    akts(preceX, nodA, 10, QDate(2026, 2, 20));
    commit();
    // Takes the count of 10 into the running stock before the first line is added. The line of 4
    // then brings X down to 6, and Y, which was not counted, goes to -2.5.
    PrarekinatTekAtlikumus(GalvenaisSavienojums(d), d.TRAN_APREKINS());
    const int h = atgr("77", QDate(2026, 3, 5), 1, nodA);
    rinda(h, preceX, 4);
    rinda(h, preceY, 2.5);
    const int cits = atgr("78", QDate(2026, 3, 5), 2, nodB, pircejs);
    rinda(cits, preceX, 1);
    {
        const auto [kept, rebuilt] = atlikumiUnParrekins();
        ASSERT_EQ(kept, rebuilt);
    }
    // The steps build on each other, each starting from what the one before stored. Approval is
    // set in department B and cleared in A, so the undo must use the old pair of values. The date
    // step goes back to 1 February, before the count of 20 February: X returns from 6 to 10, while
    // the uncounted Y stays at -2.5.
    const struct {
        const char* kas;
        const char* lauks;
        db::Value vertiba;
    } soli[] = {
        {"department", "ISNODALA", nodB},
        {"approval", "NELEGALIZ", QStringLiteral("T")},
        {"department back", "ISNODALA", nodA},
        {"approval back", "NELEGALIZ", QStringLiteral("F")},
        {"date", "DATUMS", QDateTime(QDate(2026, 2, 1), QTime(0, 0))},
        {"direction", "FROM_WHAT", 2},
        {"direction back", "FROM_WHAT", 1},
    };
    for (const auto& s : soli) {
        SCOPED_TRACE(s.kas);
        db::DataSet& g = galvas(h);
        g.edit();
        // Must come before the field is set, because the save takes back the stock movement under
        // the old values and then books it under the new ones.
        const AtgrVecaGalva veca = AtgrVecaGalvaNo(g);
        g.field(QString::fromLatin1(s.lauks)).setValue(s.vertiba);
        // The client changes along with the direction, since the supplier would not pass as a
        // buyer.
        if (QString::fromLatin1(s.lauks) == "FROM_WHAT")
            g.field(u"ISKLIENT").setValue(s.vertiba.toInt() == 2 ? abi : piegadatajs);
        ASSERT_EQ(AtgrSaglabatGalvu(d, g, veca, "ADMIN", [] { return PZNumuraIzvele::Paturet; }), h);
        const auto [kept, rebuilt] = atlikumiUnParrekins();
        EXPECT_EQ(kept, rebuilt);
        // The pointer difference is the index of the step and each save adds one log row, so the
        // third step, index 2, expects 3.
        EXPECT_EQ(operacijas("L", "O_ATGPAV", h), int(&s - soli) + 1);
    }
    // department A, supplier, approved, February: X as counted after it, Y −2.5; the other return's +1 in B
    EXPECT_EQ(tekAtlikumi(),
              QString("%1/%2/F=10 %1/%3/F=1 %4/%2/F=-2.5").arg(preceX).arg(nodA).arg(nodB).arg(preceY));

    // The X line is dated before the count, so its delete must not give 4 back and X stays 10. Y
    // disappears from the stock text altogether instead of showing 0.
    AtgrDzest(d, c(), h);
    const auto [kept, rebuilt] = atlikumiUnParrekins();
    EXPECT_EQ(kept, rebuilt);
    EXPECT_EQ(tekAtlikumi(), QString("%1/%2/F=10 %1/%3/F=1").arg(preceX).arg(nodA).arg(nodB));
}

TEST_F(AtgrGalva, AFailedPostInTheMiddleChangesNothing) {
    const int h = atgr("77", QDate(2026, 3, 5), 1, nodA);
    rinda(h, preceX, 4);
    rinda(h, preceY, 2);
    commit();
    // the old department's movement is undone before the new one fails
    definet({"CREATE EXCEPTION E_ATGR_TESTS 'test'",
             "CREATE TRIGGER ATGR_TESTS FOR O_TEKATLIK ACTIVE BEFORE INSERT OR UPDATE POSITION 99 AS BEGIN "
             "IF (NEW.ISNODALA = " +
                 QByteArray::number(nodB) + ") THEN EXCEPTION E_ATGR_TESTS; END"});
    // The trigger throws only for stock rows of nodB, so taking the goods back in nodA succeeds
    // and booking them in nodB fails.
    const QString pirms = tekAtlikumi();
    db::DataSet& g = galvas(h);
    g.edit();
    const AtgrVecaGalva veca = AtgrVecaGalvaNo(g);
    g.field(u"ISNODALA").setValue(nodB);
    EXPECT_ANY_THROW(AtgrSaglabatGalvu(d, g, veca, "ADMIN", [] { return PZNumuraIzvele::Paturet; }));
    EXPECT_EQ(g.state(), db::DataSet::State::Edit); // still being edited: it can be saved again
    // Makes permanent whatever the failed save left behind. If its first half had not been rolled
    // back, the checks below would see it.
    commit();
    EXPECT_EQ(tekAtlikumi(), pirms);
    EXPECT_EQ(skaitlis("SELECT ISNODALA FROM O_ATGPAV WHERE ISN = :H", {{"H", h}}), nodA);
    EXPECT_EQ(operacijas("L", "O_ATGPAV", h), 0);
}

TEST_F(AtgrGalva, DeleteTakesLinesSplitSharesAndHeaderTogether) {
    const int pz1 =
        ievietot("INSERT INTO O_PAVADZ (NR_PAVADZ, ISKLIENT, KOPSUMMA, ATGPRECSUM) VALUES ('S1', :K, "
                 "500, 0)",
                 {{"K", piegadatajs}});
    const int izr =
        ievietot("INSERT INTO O_PAVOUT (NR_PAVADZ, ISKLIENT, KOPSUMMA, ATGPRECSUM) VALUES ('I1', :K, "
                 "300, 0)",
                 {{"K", pircejs}});
    const int h = atgr("77", QDate(2026, 3, 5), 1);
    const int r1 = rinda(h, preceX, 4);
    rinda(h, preceY, 2);
    const int cits = atgr("78", QDate(2026, 3, 5), 1);
    const int buyer = atgr("79", QDate(2026, 3, 5), 2, 0, pircejs);
    // Sets part of a return against one waybill. ISPAVADZ holds the ISN of an O_PAVADZ row when
    // goods go to a supplier and of an O_PAVOUT row when they come from a buyer, so the delete has
    // to choose the table by direction.
    const auto dala = [&](int a, int pz, double s) {
        izpildit("INSERT INTO O_ATGSADAL (ISATGPAV, ISPAVADZ, NR_PAVADZ, SUMMA) VALUES (:A, :P, 'S1', :S)",
                 {{"A", a}, {"P", pz}, {"S", s}});
    };
    // The supplier's waybill gets 30 + 12.5 from the return to be deleted and 20 from another one,
    // together the 62.5 stored below. The delete must subtract both of its own shares and leave
    // 20.
    dala(h, pz1, 30);
    dala(h, pz1, 12.5);
    dala(cits, pz1, 20);
    dala(buyer, izr, 7);
    izpildit("UPDATE O_PAVADZ SET ATGPRECSUM = 62.5 WHERE ISN = :P", {{"P", pz1}});
    // the order line the first line was made from
    const int pas = ievietot("INSERT INTO O_PASPAV (ISKLIENT) VALUES (:K)", {{"K", piegadatajs}});
    // The order line points at the return line through ISPASPRC_SAIST. Deleting that line takes
    // its quantity of 4 off ATKR_DAUDZ, so 10 becomes 6.
    const int pasRinda =
        ievietot("INSERT INTO O_PASPRC (ISPASPAV, ISPRECE, ISPASPRC_SAIST, ATKR_DAUDZ) VALUES "
                 "(:H, :P, :R, 10)",
                 {{"H", pas}, {"P", preceX}, {"R", r1}});
    izpildit("UPDATE O_PAVOUT SET ATGPRECSUM = 7 WHERE ISN = :P", {{"P", izr}});
    commit();

    AtgrDzest(d, c(), h);
    AtgrDzest(d, c(), buyer);
    commit();
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_ATGPAV WHERE ISN IN (:A, :B)", {{"A", h}, {"B", buyer}}), 0);
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_ATGPRC WHERE ISATGPAV = :A", {{"A", h}}), 0);
    EXPECT_EQ(
        skaitlis("SELECT COUNT(*) FROM O_ATGSADAL WHERE ISATGPAV IN (:A, :B)", {{"A", h}, {"B", buyer}}), 0);
    // every waybill's returned sum equals its remaining split rows
    EXPECT_DOUBLE_EQ(skaitlis("SELECT ATGPRECSUM FROM O_PAVADZ WHERE ISN = :P", {{"P", pz1}}), 20);
    EXPECT_DOUBLE_EQ(skaitlis("SELECT ATGPRECSUM FROM O_PAVOUT WHERE ISN = :P", {{"P", izr}}), 0);
    EXPECT_DOUBLE_EQ(skaitlis("SELECT ATKR_DAUDZ FROM O_PASPRC WHERE ISN = :R", {{"R", pasRinda}}), 6);
    const auto [kept, rebuilt] = atlikumiUnParrekins();
    EXPECT_EQ(kept, rebuilt);
    EXPECT_EQ(operacijas("D", "O_ATGPAV", h), 1);
    EXPECT_EQ(operacijas("D", "O_ATGPRC", r1), 1);
}

TEST_F(AtgrGalva, AFailedDeleteKeepsEverything) {
    const int pz1 = ievietot("INSERT INTO O_PAVADZ (NR_PAVADZ, KOPSUMMA, ATGPRECSUM) VALUES ('S1', 500, 30)");
    const int h = atgr("77", QDate(2026, 3, 5), 1);
    rinda(h, preceX, 4);
    izpildit("INSERT INTO O_ATGSADAL (ISATGPAV, ISPAVADZ, NR_PAVADZ, SUMMA) VALUES (:A, :P, 'S1', 30)",
             {{"A", h}, {"P", pz1}});
    commit();
    definet({"CREATE EXCEPTION E_ATGR_DZ 'test'", "CREATE TRIGGER ATGR_DZ FOR O_ATGPAV ACTIVE BEFORE DELETE "
                                                  "POSITION 99 AS BEGIN EXCEPTION E_ATGR_DZ; END"});
    // The trigger throws on the header row itself. Anything already done to the lines, the shares,
    // the waybill's sum and the log by then has to be taken back with it.
    const QString pirms = tekAtlikumi();
    EXPECT_ANY_THROW(AtgrDzest(d, c(), h));
    commit();
    EXPECT_EQ(tekAtlikumi(), pirms);
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_ATGPRC WHERE ISATGPAV = :A", {{"A", h}}), 1);
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_ATGSADAL WHERE ISATGPAV = :A", {{"A", h}}), 1);
    EXPECT_DOUBLE_EQ(skaitlis("SELECT ATGPRECSUM FROM O_PAVADZ WHERE ISN = :P", {{"P", pz1}}), 30);
    EXPECT_EQ(operacijas("D", "O_ATGPAV", h), 0);
}

} // namespace
