/*
 * Exercises the client card's data module and its helper functions against a test database,
 * checking both the returned result and the rows left in the tables. A typical test inserts rows,
 * opens a card with AtvertKlientu, changes fields through ds() and saves through saglabat(). The
 * key passed to both steps selects the mode: 0 is a new card, a positive key is an edit, and a
 * negative key is a copy of that client. Opening comes before field changes and saving, because
 * those work on the dataset the opening filled. The fixture shares one module per test and keeps
 * the questions asked by the latest save.
 */
#include "Klasifikatori/klienti/KlientiDati.h"
#include "common/data/RakstitajuTiesibas.h"
#include "tests/testlib/BibliotekasVide.h"
#include "tests/testlib/TabuluNospiedums.h"
#include "tests/testlib/VisasTiesibas.h"

namespace {

// Owns the module under test and offers short helpers for the inserts, saves and journal counts
// the tests repeat. The module is built on the connection of the base fixture, so it must be
// created after the base SetUp and destroyed before the base TearDown.
class KlientiDati : public BibliotekasVide {
protected:
    void SetUp() override {
        BibliotekasVide::SetUp();
        dati = std::make_unique<Tn_klientDati>(c());
        // This pointer only borrows the object; dati stays the owner.
        n_klientDati = dati.get();
    }
    void TearDown() override {
        // Cleared before the reset, so the shared pointer never refers to a destroyed module.
        n_klientDati = nullptr;
        dati.reset();
        BibliotekasVide::TearDown();
    }
    // Inserts a client and returns its key. The defaults give a buyer who is not a supplier, the
    // one-role combination the save accepts. The agent is 1, which matches the default previous
    // agent in saglabat(), so a plain edit is no agent change.
    int klients(const QString& gnos, const QString& kods = {}, const QString& regnr = {},
                const QString& pircejs = "T", const QString& piegadat = "F") {
        return ievietot(
            QStringLiteral("INSERT INTO N_KLIENT (GNOS, IDKODS, REGNR, PIRCEJS, PIEGADAT, ISKLAGENTS) "
                           "VALUES (:G, :K, :R, :P, :S, 1)"),
            {{"G", gnos}, {"K", kods}, {"R", regnr}, {"P", pircejs}, {"S", piegadat}});
    }
    // Counts journal rows by operation letter and table name, across all records; a test that
    // needs one record's entries has to filter by ISN_BAZE itself.
    int operacijas(const QString& taustins, const QString& baze) {
        return int(skaitlis(QStringLiteral("SELECT COUNT(*) FROM O_OPERACIJAS WHERE TAUSTINS=:T AND BAZE=:B"),
                            {{"T", taustins}, {"B", baze}}));
    }
    // Saves the open card and answers each question with atbilde, keeping the texts in jautajumi.
    // The list is emptied first, so it describes the latest save alone. isn goes in as the opening
    // key and comes back as the stored key after a successful insert. agents is the agent before
    // the change, which the save compares with the one on the card.
    KlientaSaglabasRezultats saglabat(int& isn, int agents = 1, bool atbilde = true) {
        jautajumi.clear();
        return dati->Saglabat(d.LietotajaDati(), isn, agents, [&](const QString& j) {
            jautajumi << j;
            return atbilde;
        });
    }
    db::DataSet& ds() { return dati->EditN_KLIENT; }

    std::unique_ptr<Tn_klientDati> dati;
    QStringList jautajumi;
};

// Compares the code's column list with the real table, so a column added, renamed, retyped or
// narrowed on one side alone fails here and not during a save.
TEST_F(KlientiDati, KolonnuSarakstsAtbilstDatubazei) {
    // The test reads just the column descriptions of the result, so it does not matter whether a
    // row matches.
    db::Query q(c(), "SELECT * FROM N_KLIENT WHERE ISN=0");
    q.open();
    int kolonnas = 0;
    for (const KlientaKolonna& k : KlientaKolonnas()) {
        const int i = q.fieldIndex(k.nosaukums);
        // Has to be an assert: a missing column gives a negative index, which the calls below must
        // not receive.
        ASSERT_GE(i, 0) << k.nosaukums.toStdString();
        const db::FieldType t = q.fieldType(i);
        switch (k.veids) {
        case KlKolonnasVeids::Vesels:
        case KlKolonnasVeids::Mazs:
            EXPECT_EQ(t, db::FieldType::Integer) << k.nosaukums.toStdString();
            break;
        case KlKolonnasVeids::Skaitlis:
            EXPECT_EQ(t, db::FieldType::Real) << k.nosaukums.toStdString();
            break;
        case KlKolonnasVeids::Datums:
            EXPECT_EQ(t, db::FieldType::DateTime) << k.nosaukums.toStdString();
            break;
        case KlKolonnasVeids::Teksts:
        case KlKolonnasVeids::Karodzins:
            EXPECT_EQ(t, db::FieldType::Text) << k.nosaukums.toStdString();
            // The database column may be wider than the listed length but not narrower, otherwise
            // a text that fits the list would not fit the table.
            EXPECT_GE(q.fieldSize(i), k.garums) << k.nosaukums.toStdString();
            break;
        case KlKolonnasVeids::Garais:
            EXPECT_TRUE(t == db::FieldType::Blob || t == db::FieldType::Text) << k.nosaukums.toStdString();
            break;
        }
        // With each listed name found in the table, an equal count means the table has no column
        // the list lacks, provided the list names none twice.
        ++kolonnas;
    }
    // every column of the row is written by the save
    EXPECT_EQ(kolonnas, q.fieldCount());
}

// The next code is one more than the highest purely numeric code. "A7" and "BB" do not count, so
// the answer stays at the starting value 2.
TEST_F(KlientiDati, NakamaisKodsNoSkaitliskajiemKodiem) {
    EXPECT_EQ(NakamaisKlientaKods(c()), 2);
    klients("A", "A7");
    klients("B", "BB");
    EXPECT_EQ(NakamaisKlientaKods(c()), 2);
    klients("C", "5");
    // "0012" and " 12 " both read as 12, which beats 5 and gives 13. Leading zeros and surrounding
    // spaces therefore must not make a code non-numeric.
    klients("D", "0012");
    klients("E", " 12 ");
    EXPECT_EQ(NakamaisKlientaKods(c()), 13);
}

// Turns the stored flag numbers into display texts. Numbers outside the known range give an empty
// text, not an error.
TEST_F(KlientiDati, SarakstuTeksti) {
    EXPECT_EQ(CenasVeidaTeksts(1), "Pārd. cena");
    EXPECT_EQ(CenasVeidaTeksts(2), "Atlaide %");
    EXPECT_EQ(CenasVeidaTeksts(3), "Cenas Nr");
    EXPECT_EQ(CenasVeidaTeksts(0), "");
    EXPECT_EQ(CenasVeidaTeksts(4), "");

    // The four numbers are the input; the four texts are the expected output, in the order term,
    // day, delivery term, delivery day.
    struct Gadijums {
        int termins, diena, piegTermins, piegade;
        const char *t, *d, *pt, *p;
    };
    // The term decides how the day is read. Term 0 shows 15 as a day number, term 1 shows "Katru
    // dienu" whatever the day is, and term 2 turns 1 into "Pirmdiena". The delivery day differs
    // for term 1, where 4 stays "4". Weekdays 0 and 8 lie outside 1 to 7 and give empty texts.
    // Term 7 is valid for delivery but unknown for the first term, and an unknown term blanks its
    // day too.
    const Gadijums gadijumi[] = {
        {0, 15, 0, 20, "Vienu reizi mēnesī", "15", "Vienu reizi mēnesī", "20"},
        {1, 3, 1, 4, "Katru dienu", "Katru dienu", "Katru dienu", "4"},
        {2, 1, 7, 7, "Vienu reizi nedēļā", "Pirmdiena", "Vienu reizi nākošajā nedēļā", "Svētdiena"},
        {6, 0, 3, 8, "Mēneša pēdējā pilnajā nedēļā", "", "Pāra nedēļās", ""},
        {7, 2, 8, 2, "", "", "", ""},
    };
    for (const Gadijums& g : gadijumi) {
        const GrafikaTeksti t = GrafikaTekstus(g.termins, g.diena, g.piegTermins, g.piegade);
        EXPECT_EQ(t.Termins, QString::fromUtf8(g.t)) << g.termins;
        EXPECT_EQ(t.ShDienaDatums, QString::fromUtf8(g.d)) << g.termins;
        EXPECT_EQ(t.PiegTermins, QString::fromUtf8(g.pt)) << g.piegTermins;
        EXPECT_EQ(t.ShPiegade, QString::fromUtf8(g.p)) << g.piegTermins;
    }
}

// Checks which rows reach the client's lists and how stored key lists become names when the
// schedule row changes.
TEST_F(KlientiDati, KlientaSarakstiUnGrafikaNosaukumi) {
    const int k = klients("K");
    const int p = prece("A1");
    // a department's special price whose department key equals the client's key stays out
    izpildit("INSERT INTO O_SPECCENAS (ISPRECE, ISKLIENT, KLIENTNODALAFLAG, FLAG, CENA_1) VALUES (:P, :K, 1, "
             "1, 2)",
             {{"P", p}, {"K", k}});
    izpildit("INSERT INTO O_SPECCENAS (ISPRECE, ISKLIENT, KLIENTNODALAFLAG, FLAG, CENA_1) VALUES (:P, :K, 2, "
             "1, 3)",
             {{"P", p}, {"K", k}});
    // KLIENTNODALAFLAG is left null here, and the row still counts as the client's own. FLAG 0 has
    // no price kind, which is where the empty text among the expected ones comes from.
    izpildit("INSERT INTO O_SPECCENAS (ISPRECE, ISKLIENT, FLAG, ATLAIDE) VALUES (:P, :K, 0, 5)",
             {{"P", p}, {"K", k}});
    const int g = ievietot("INSERT INTO N_PRGRUP (GNOS) VALUES ('G')");
    izpildit("INSERT INTO O_CENASPRGRUPAS (ISKLIENT, ISPRGRUPA, FLAG) VALUES (:K, :G, 2)",
             {{"K", k}, {"G", g}});
    // No group has the key 99999, so this row is left out of the list and the count below stays at
    // 1.
    izpildit("INSERT INTO O_CENASPRGRUPAS (ISKLIENT, ISPRGRUPA, FLAG) VALUES (:K, 99999, 3)", {{"K", k}});
    const int n1 = ievietot("INSERT INTO N_DEPART (GNOS) VALUES ('B nodaļa')");
    const int n12 = ievietot("INSERT INTO N_DEPART (GNOS) VALUES ('A nodaļa')");
    ievietot("INSERT INTO N_DEPART (GNOS, FLAG_3D) VALUES ('Vieta', 'T')");
    const int s = ievietot("INSERT INTO N_KL_STRV (ISKLIENT, GNOS) VALUES (:K, 'Filiāle')", {{"K", k}});
    // Keys are stored framed by bars, as "|key|key|". The department inserted later is named "A
    // nodaļa" and stands first, so the expected order A, B cannot come from ascending keys.
    izpildit(
        "INSERT INTO N_KLPASGRAF (ISKLIENT, TERMINS_FLAG, PIEG_TERMINS_FLAG, NODALAS, STRUKTURVIEN) VALUES "
        "(:K, 1, 1, :N, :S)",
        {{"K", k}, {"N", QStringLiteral("|%1|%2|").arg(n12).arg(n1)}, {"S", QStringLiteral("|%1|").arg(s)}});
    // QString::arg fills both places with the same value, so the key is joined to itself into one
    // longer number that merely contains its digits.
    izpildit(
        "INSERT INTO N_KLPASGRAF (ISKLIENT, TERMINS_FLAG, PIEG_TERMINS_FLAG, NODALAS) VALUES (:K, 1, 1, :N)",
        {{"K", k}, {"N", QStringLiteral("|%1%1|").arg(n1)}});

    // The client is opened first, since the lists are loaded for the client that is open.
    dati->AtvertKlientu(k);
    dati->AtvertKlientaSarakstus();
    ASSERT_EQ(dati->SpecCenas.count(), 2);
    QStringList veidi;
    for (int r = 0; r < 2; ++r)
        veidi << dati->SpecCenas.value(r, u"FlagText").toString();
    // Sorted here so that the check does not depend on the order of the price rows.
    veidi.sort();
    EXPECT_EQ(veidi, QStringList({"", "Pārd. cena"}));
    ASSERT_EQ(dati->O_CENASPRGRUPAS.count(), 1);
    EXPECT_EQ(dati->O_CENASPRGRUPAS.value(0, u"FlagText").toString(), "Atlaide %");

    std::vector<GrafikaSaraksti> rezultati;
    dati->N_KLPASGRAF.first(); // no card: nothing to tell
    // The handler is set after first(), so that move is not recorded. next() then reports the
    // second schedule row and prior() the first one, which is why rezultati[0] belongs to the row
    // with the joined key.
    dati->grafikaSarakstiMainiti = [&](const GrafikaSaraksti& s) { rezultati.push_back(s); };
    dati->N_KLPASGRAF.next();
    dati->N_KLPASGRAF.prior();
    // An assert, because the elements are indexed right after it.
    ASSERT_EQ(rezultati.size(), 2u);
    // "|1212|" holds neither 1 nor 12 when the key is framed
    EXPECT_TRUE(rezultati[0].nodalas.isEmpty());
    EXPECT_EQ(rezultati[1].nodalas, QStringList({"A nodaļa", "B nodaļa"}));
    EXPECT_EQ(rezultati[1].strukturvienibas, QStringList({"Filiāle"}));
    EXPECT_EQ(dati->N_KLPASGRAF.field(u"Termins").asString(), "Katru dienu");
}

// The second argument is the client to leave out of the search, so a card does not report its own
// number. With 0 nobody is left out and the first client is found. An empty number gives an empty
// answer.
TEST_F(KlientiDati, RegNrDublikats) {
    const int a = klients("Pirmais", {}, "4000");
    klients("Otrais", {}, "4000");
    EXPECT_EQ(MekletRegNrDublikatu(c(), a, "4000"), "Otrais");
    EXPECT_EQ(MekletRegNrDublikatu(c(), 0, "4000"), "Pirmais");
    EXPECT_EQ(MekletRegNrDublikatu(c(), a, "4001"), "");
    EXPECT_EQ(MekletRegNrDublikatu(c(), a, ""), "");
}

TEST_F(KlientiDati, AdresesUnTelefoni) {
    // A bar ends an address rather than separating two, so the text after the last bar is dropped.
    // Writing therefore puts a bar after the last address too, or reading it back would lose that
    // address.
    EXPECT_EQ(AdresuRindas("Rīga|Ogre|atlikums"), QStringList({"Rīga", "Ogre"}));
    EXPECT_EQ(AdresuRindas(""), QStringList());
    EXPECT_EQ(AdresuTeksts({"Rīga", "Ogre"}), "Rīga|Ogre|");
    // Spaces and the line feed are removed, while the comma between numbers, the leading plus and
    // the carriage return stay.
    EXPECT_EQ(TirtMobiloTelefonu("+371 29 111 222,\n29 333\r444"), "+37129111222,29333\r444");
}

// Each check of the save stops it with its message, in order, and writes nothing.
TEST_F(KlientiDati, SaglabasParbaudesSecibaa) {
    klients("Aizņemts", "77");
    commit(); // the code check reads on its own connection
    const double pirms = skaitlis("SELECT COUNT(*) FROM N_KLIENT");
    // One way of spoiling a valid card, with the start of the message it must give; vards only
    // labels a failure.
    struct Gadijums {
        const char* vards;
        std::function<void(db::DataSet&)> liekt;
        QString zina;
    };
    // Each case breaks a single rule of a card that would otherwise pass, so the message can be
    // tied to that rule. The two role cases show that exactly one of PIRCEJS and PIEGADAT has to
    // be "T".
    const Gadijums gadijumi[] = {
        {"nav nosaukuma", [](db::DataSet& d) { d.field(u"GNOS").setValue(QString()); },
         "Nav ievadīts klienta nosaukums !!!"},
        {"kods aizņemts", [](db::DataSet& d) { d.field(u"IDKODS").setValue("77"); },
         "Klienta kods nedrīkst atkārtoties (klienta kodā vai klientu struktūrvienību kodā) !!!\n"},
        {"ne pircējs, ne piegādātājs", [](db::DataSet& d) { d.field(u"PIRCEJS").setValue("F"); },
         "Klientam jābūt atzīmētam kā pircējam vai piegādātājam !!!"},
        {"abi", [](db::DataSet& d) { d.field(u"PIEGADAT").setValue("T"); },
         "Klients vienlaicīgi nevar būt piegādātājs un pircējs !!!"},
    };
    for (const Gadijums& g : gadijumi) {
        // Reopened for each case, so one case's change does not carry over into the next.
        dati->AtvertKlientu(0);
        ds().field(u"GNOS").setValue("Jauns");
        ds().field(u"PIRCEJS").setValue("T");
        g.liekt(ds());
        int isn = 0;
        const KlientaSaglabasRezultats r = saglabat(isn);
        EXPECT_FALSE(r.saglabats) << g.vards;
        // Compared by its beginning, since the message about a taken code may go on after the line
        // break.
        EXPECT_TRUE(r.zina.startsWith(g.zina)) << g.vards << ": " << r.zina.toStdString();
        // A refused save must leave the key at 0, or the caller would take the card for a stored
        // client.
        EXPECT_EQ(isn, 0);
    }
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM N_KLIENT"), pirms);
}

// The role and the opening balance date are checked against the client's waybills, but just for a
// client that already exists.
TEST_F(KlientiDati, DokumentuParbaudesTikaiEsosam) {
    const int k = klients("Pircējs");
    const int n = nodala();
    const int p = prece();
    const int iz = pardot(p, n, 1, QDate(2024, 3, 5));
    // The helper's waybill is moved to this client, so that the checks have a document to find.
    izpildit("UPDATE O_PAVOUT SET ISKLIENT=:K WHERE ISN=:I", {{"K", k}, {"I", iz}});
    commit();

    dati->AtvertKlientu(k);
    // Both flags change together: clearing the buyer flag alone, or setting the supplier flag
    // alone, would be stopped earlier by the role rule.
    ds().field(u"PIRCEJS").setValue("F");
    ds().field(u"PIEGADAT").setValue("T");
    int isn = k;
    EXPECT_EQ(saglabat(isn).zina, "Šis klients nevar būt piegādātājs, jo tam ir izrakstītas pavadzīmes !!!");

    // the opening balance date counts by days: the waybill's own day is rejected, the day before passes
    dati->AtvertKlientu(k);
    ds().field(u"SAKATLDAT").setValue(QDateTime(QDate(2024, 3, 5), QTime(0, 0)));
    // The waybill is moved to 15:00. Comparing exact times would let midnight of 5 March pass as
    // earlier than the waybill, so the refusal below proves the comparison goes by day.
    izpildit("UPDATE O_PAVOUT SET DATUMS=:D WHERE ISN=:I",
             {{"D", QDateTime(QDate(2024, 3, 5), QTime(15, 0))}, {"I", iz}});
    EXPECT_EQ(saglabat(isn).zina, "Ir atrastas pavadzīmes pirms sākuma atlikuma datuma !!!");
    // The card stays open after a refusal, so correcting the date and saving again is enough.
    ds().field(u"SAKATLDAT").setValue(QDateTime(QDate(2024, 3, 4), QTime(0, 0)));
    EXPECT_TRUE(saglabat(isn).saglabats);

    // a new client is not checked against documents
    dati->AtvertKlientu(-k);
    ds().field(u"IDKODS").setValue("N1");
    ds().field(u"SAKATLDAT").setValue(QDateTime(QDate(2030, 1, 1), QTime(0, 0)));
    int jauns = -k;
    EXPECT_TRUE(saglabat(jauns).saglabats);
    // The save replaces the negative source key with the key of the new row.
    EXPECT_GT(jauns, k);
}

// Answering no to the duplicate number question must leave both tables untouched and the card open
// for another try.
TEST_F(KlientiDati, RegNrJautajumsNeNeRaksta) {
    klients("Cits", {}, "4000");
    const double pirms = skaitlis("SELECT COUNT(*) FROM N_KLIENT");
    dati->AtvertKlientu(0);
    ds().field(u"GNOS").setValue("Jauns");
    ds().field(u"PIRCEJS").setValue("T");
    ds().field(u"REGNR").setValue("4000");
    // This name is stored in N_ISI and not in the client row, so the client count alone would not
    // show that it was written too early.
    ds().field(u"PROGR_1TXT").setValue("Programma");
    int isn = 0;
    const KlientaSaglabasRezultats r = saglabat(isn, 1, false);
    EXPECT_FALSE(r.saglabats);
    // The empty message tells the user's own refusal from a failed check, which returns a text.
    EXPECT_EQ(r.zina, "");
    EXPECT_EQ(jautajumi, QStringList({"Atkārtojās reģistrācijas numuri ar klientu Cits\nVai saglabāt ?"}));
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM N_KLIENT"), pirms);
    EXPECT_EQ(db::scalar<QString>(c(), "SELECT ISIPROGR_1TXT FROM N_ISI"), "");
    EXPECT_TRUE(ds().editing());

    // The same card is saved again without reopening. This time the answer is yes, and the name
    // reaches N_ISI together with the client.
    EXPECT_TRUE(saglabat(isn, 1, true).saglabats);
    EXPECT_EQ(db::scalar<QString>(c(), "SELECT ISIPROGR_1TXT FROM N_ISI"), "Programma");
}

// The card's save asks the clients' right itself: a new card is refused to a viewer and to a user who
// may edit but not add, a change to one who may only add, and nothing is written each time.
TEST_F(KlientiDati, KartesSaglabasanaAtteicLietotajamBezTiesibam) {
    // Runs the save under the given rights; the shared helper does the checking, so the save's
    // return value is not used here.
    const auto atteikts = [&](const QString& tiesibas) {
        testlib::atteiktsUnNekasNeierakstits(c(), d, tiesibas, [&] {
            int isn = 0;
            saglabat(isn);
        });
    };
    // By the cases in this test, the letters after the first one stand for edit and then add.
    // "01_TFFF" has neither and "01_TTFT" can edit but not add, so both are refused a new card.
    for (const char* t : {"01_TFFF", "01_TTFT"}) {
        dati->AtvertKlientu(0);
        ds().field(u"GNOS").setValue("Jauns klients");
        atteikts(QString::fromLatin1(t));
    }
    // Stores a client under the fixture's own rights, because the last case needs an existing card
    // to change.
    dati->AtvertKlientu(0);
    ds().field(u"GNOS").setValue("Jauns klients");
    ds().field(u"PIRCEJS").setValue("T");
    int isn = 0;
    const KlientaSaglabasRezultats r = saglabat(isn);
    ASSERT_TRUE(r.saglabats) << r.zina.toStdString();
    commit();
    dati->AtvertKlientu(isn);
    ds().field(u"TELEFONS").setValue("2911");
    atteikts(QStringLiteral("01_TFTT"));
}

// Follows one client through insert, edit and copy, checking the stamps and journal rows after
// each save.
TEST_F(KlientiDati, JaunsLabotsKopetsArZimogiemUnZurnalu) {
    d.LietotajaVards = "JANIS";
    d.LietotajaTiesibas = "01_TTTF";
    dati->AtvertKlientu(0);
    // These values come from opening a new card, before anything is typed in.
    EXPECT_EQ(ds().field(u"ISBANKA").asInt(), 1);
    EXPECT_EQ(ds().field(u"SPECPVNLIKME").asInt(), -1);
    EXPECT_EQ(ds().field(u"PIEGADAT").asString(), "F");
    ds().field(u"GNOS").setValue("Jauns klients");
    ds().field(u"PIRCEJS").setValue("T");
    ds().field(u"HORIZON_ID").setValue(55);
    // The save below is told that the previous agent was 1, so agent 7 is a change even on a new
    // card and is journalled as "Old=1 New=7".
    ds().field(u"ISKLAGENTS").setValue(7);
    int isn = 0;
    ASSERT_TRUE(saglabat(isn, 1).saglabats);
    ASSERT_GT(isn, 0);
    EXPECT_EQ(db::scalar<QString>(c(), "SELECT IEVKODS FROM N_KLIENT WHERE ISN=:I", {{"I", isn}}), "JANIS");
    EXPECT_EQ(
        skaitlis("SELECT COUNT(*) FROM O_OPERACIJAS WHERE TAUSTINS='J' AND BAZE='N_KLIENT' AND ISN_BAZE=:I",
                 {{"I", isn}}),
        1);
    EXPECT_EQ(db::scalar<QString>(c(), "SELECT PIEZIMES FROM O_OPERACIJAS WHERE BAZE='N_KLIENT AĢENTI'"),
              "Old=1 New=7");

    // an edit logs the changed columns before the post
    izpildit("UPDATE N_KLIENT SET IEVDAT='01.01.2020', IEVKODS='PETERIS' WHERE ISN=:I", {{"I", isn}});
    commit();
    dati->AtvertKlientu(isn);
    ds().field(u"TELEFONS").setValue("2911");
    // A PIN change has to be journalled without its value: the entry shows "***", and 4321 must
    // appear nowhere in it.
    ds().field(u"PINKODS").setValue("4321");
    int labots = isn;
    ASSERT_TRUE(saglabat(labots, 7).saglabats);
    EXPECT_EQ(labots, isn);
    const QString izmainas = db::scalar<QString>(
        c(), "SELECT PIEZIMES2 FROM O_OPERACIJAS WHERE TAUSTINS='L' AND BAZE='N_KLIENT' AND ISN_BAZE=:I",
        {{"I", isn}});
    EXPECT_TRUE(izmainas.contains("TELEFONS:NULL->2911")) << izmainas.toStdString();
    EXPECT_TRUE(izmainas.contains("PINKODS:NULL->***")) << izmainas.toStdString();
    EXPECT_FALSE(izmainas.contains("4321"));
    // Still 1, from the first save: agent 7 was passed as the previous agent and stayed on the
    // card, so the edit adds no entry. The first save's entry carries the letter "L" although the
    // client was new.
    EXPECT_EQ(operacijas("L", "N_KLIENT AĢENTI"), 1);
    EXPECT_EQ(db::scalar<QString>(c(), "SELECT IEVKODS FROM N_KLIENT WHERE ISN=:I", {{"I", isn}}), "PETERIS");

    // a copy is a new row of its own: fresh stamps, no HORIZON_ID, the source untouched
    d.LietotajaVards = "ANNA";
    dati->AtvertKlientu(-isn);
    EXPECT_EQ(ds().field(u"GNOS").asString(), "Jauns klients");
    EXPECT_TRUE(ds().field(u"HORIZON_ID").isNull());
    EXPECT_TRUE(ds().field(u"IEVKODS").isNull());
    // The negative key tells the save to insert. Passing the positive key would address the source
    // row.
    int kopija = -isn;
    ASSERT_TRUE(saglabat(kopija, 7).saglabats);
    ASSERT_GT(kopija, isn);
    EXPECT_EQ(db::scalar<QString>(c(), "SELECT IEVKODS FROM N_KLIENT WHERE ISN=:I", {{"I", kopija}}), "ANNA");
    EXPECT_EQ(db::scalar<QString>(c(), "SELECT TELEFONS FROM N_KLIENT WHERE ISN=:I", {{"I", kopija}}),
              "2911");
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM N_KLIENT WHERE GNOS='Jauns klients'"), 2);
}

// A changed exchange format marks the client's orders and sales waybills as exchanged, in the save.
TEST_F(KlientiDati, FormataMainaTikaiSaglabajot) {
    const int k = klients("EDI");
    // Gives the client a starting format, so that saving 3 over 3 can be told from the later
    // change to 4.
    izpildit("UPDATE N_KLIENT SET FTP_TIPS=3 WHERE ISN=:K", {{"K", k}});
    const int citsK = klients("Cits");
    // One waybill and one order belong to the client, and one waybill to another client, which
    // must stay unmarked.
    const int iz = ievietot("INSERT INTO O_PAVOUT (ISKLIENT) VALUES (:K)", {{"K", k}});
    const int citsIz = ievietot("INSERT INTO O_PAVOUT (ISKLIENT) VALUES (:K)", {{"K", citsK}});
    const int pas = ievietot("INSERT INTO O_PASPAV (ISKLIENT) VALUES (:K)", {{"K", k}});
    commit();

    dati->AtvertKlientu(k);
    int isn = k;
    ASSERT_TRUE(saglabat(isn).saglabats); // same format: nothing marked
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_PAVOUT WHERE FTP_STATUSS=1"), 0);

    dati->AtvertKlientu(k);
    ds().field(u"FTP_TIPS").setValue(4);
    ds().cancelPending(); // changed and closed unsaved
    // The card is reopened after the cancel, so the next change starts again from the stored
    // format 3.
    dati->AtvertKlientu(k);
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_PAVOUT WHERE FTP_STATUSS=1"), 0);

    ds().field(u"FTP_TIPS").setValue(4);
    ASSERT_TRUE(saglabat(isn).saglabats);
    EXPECT_EQ(skaitlis("SELECT FTP_STATUSS FROM O_PAVOUT WHERE ISN=:I", {{"I", iz}}), 1);
    EXPECT_EQ(skaitlis("SELECT FTP_STATUSS FROM O_PASPAV WHERE ISN=:I", {{"I", pas}}), 1);
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_PAVOUT WHERE ISN=:I AND FTP_STATUSS=1", {{"I", citsIz}}), 0);
    // Two journal entries for one marked waybill and one marked order; this data does not show
    // whether entries go by document or by table.
    EXPECT_EQ(
        skaitlis("SELECT COUNT(*) FROM O_OPERACIJAS WHERE PIEZIMES='Auto FTP_STATUSS=1 pie FTP_TIPS maiņas'"),
        2);
}

// The names of the extra fields are written one by one, and a failure must undo those already
// written without discarding the caller's other unsaved work.
TEST_F(KlientiDati, RefusedNameUndoesOnlyTheNamesWrittenBefore) {
    izpildit("UPDATE N_ISI SET ISIUZTURLIGLIDZTXT = 'lidz', ISIUZTURLIGNOTXT = 'no', ISIAPKLIGNOTXT = NULL");
    commit();
    // The trigger counts updates with this generator, whose value rises by 1 on each call: the
    // first two updates get 1 and 2 and pass, the third gets 3 and raises the exception.
    c().executeImmediate("CREATE GENERATOR ZV_ISI_RAKSTI");
    c().executeImmediate("CREATE EXCEPTION ZV_ISI_KLUDA 'nosaukums atteikts'");
    // The generator and the exception are committed first, because the trigger created next refers
    // to both.
    c().shared().commit();
    // the third update of N_ISI is refused
    c().executeImmediate("CREATE TRIGGER ZV_ISI_KLUDA FOR N_ISI BEFORE UPDATE AS BEGIN "
                         "IF (GEN_ID(ZV_ISI_RAKSTI, 1) = 3) THEN EXCEPTION ZV_ISI_KLUDA; END");
    c().shared().commit();
    // This insert is deliberately not committed. If the failure rolled back the whole transaction,
    // the row would vanish and the last check would give 0.
    const int nodala =
        ievietot("INSERT INTO N_DEPART (GNOS) VALUES ('Nesaglabata')"); // earlier, unsaved work
    dati->AtvertKlientu(0);
    ds().field(u"UZTURLIGLIDZTXT").setValue("jauns lidz");
    ds().field(u"UZTURLIGNOTXT").setValue("jauns no");
    ds().field(u"APKLIGNOTXT").setValue("jauns apkl");
    EXPECT_THROW(SaglabatPapildDatuNosaukumus(c(), ds()), core::Error);
    // In SQL, joining text with null gives null, so COALESCE is needed for the third name. The
    // result "lidz|no|" shows the first two names restored and the third never set.
    EXPECT_EQ(db::scalar<QString>(c(), "SELECT ISIUZTURLIGLIDZTXT || '|' || ISIUZTURLIGNOTXT || '|' || "
                                       "COALESCE(ISIAPKLIGNOTXT, '') FROM N_ISI"),
              "lidz|no|");
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM N_DEPART WHERE ISN = :I", {{"I", nodala}}), 1);
}

// Checks the template invoice list, with its contract numbers and month sums, and then the
// distinct texts offered for bookkeeping.
TEST_F(KlientiDati, AutoRekiniUnGramatosanasSaraksti) {
    const int k = klients("K");
    izpildit("UPDATE N_KLIENT SET LIGNR='KL-1' WHERE ISN=:K", {{"K", k}});
    const int p = prece("A1");
    const int arNr =
        ievietot("INSERT INTO N_KL_STRV (ISKLIENT, GNOS, LIGNR) VALUES (:K, 'S1', 'ST-9')", {{"K", k}});
    const int bezNr =
        ievietot("INSERT INTO N_KL_STRV (ISKLIENT, GNOS, LIGNR) VALUES (:K, 'S2', '')", {{"K", k}});
    // Inserts a template for 2 units at 1.25, so an invoiced month amounts to 2.5. A null or 0 in
    // dzests both mean a live row, and a null strv means no unit.
    auto rinda = [&](const db::Value& strv, int seciba, const db::Value& dzests, int janv, int julijs) {
        return ievietot(
            "INSERT INTO O_AUTOREKINI (ISKLIENT, ISPRECE, ISKLSTRV, SECIBA, DEL_FLAG, DAUDZUMS, CENA, "
            "MENESIS_1, MENESIS_7) VALUES (:K, :P, :S, :N, :D, 2, 1.25, :M1, :M7)",
            {{"K", k}, {"P", p}, {"S", strv}, {"N", seciba}, {"D", dzests}, {"M1", janv}, {"M7", julijs}});
    };
    const int a = rinda(arNr, 1, db::Value(), 1, 0);
    const int b = rinda(bezNr, 2, 0, 0, 1);
    const int c1 = rinda(db::Value(), 1, db::Value(), 1, 1);
    rinda(db::Value(), 3, 1, 1, 1); // marked deleted: not listed

    dati->AtvertKlientu(k);
    dati->AtvertKlientaSarakstus();
    db::DataSet& ar = dati->O_AUTOREKINI;
    ASSERT_EQ(ar.count(), 3);
    // a unit without a contract number counts under the client's
    struct Sagaidams {
        int isn;
        QString lignr;
        double janv, julijs; // 0: empty
    };
    // Rows are ordered by contract number and then by SECIBA. Template c1 has no unit and b has a
    // unit with an empty number, so both take "KL-1" with positions 1 and 2; template a has the
    // unit's own "ST-9" and comes last.
    const Sagaidams sagaidami[] = {{c1, "KL-1", 2.5, 2.5}, {b, "KL-1", 0, 2.5}, {a, "ST-9", 2.5, 0}};
    for (int r = 0; r < 3; ++r) {
        const Sagaidams& s = sagaidami[r];
        EXPECT_EQ(ar.value(r, u"ISN").toInt(), s.isn) << r;
        EXPECT_EQ(ar.value(r, u"LIGNR").toString(), s.lignr) << r;
        EXPECT_EQ(ar.value(r, u"PRECE").toString(),
                  db::scalar<QString>(c(), "SELECT GNOS FROM N_KLPREC WHERE ISN=:P", {{"P", p}}));
        for (const auto& [lauks, summa] : {std::pair{u"Summa_1", s.janv}, std::pair{u"Summa_7", s.julijs}}) {
            // A month that is not invoiced must be null, not a sum of 0.
            if (summa == 0) {
                EXPECT_TRUE(ar.value(r, lauks).isNull()) << r;
            } else {
                EXPECT_DOUBLE_EQ(ar.value(r, lauks).toDouble(), summa) << r;
            }
        }
        EXPECT_TRUE(ar.value(r, u"Summa_2").isNull()) << r;
    }

    // "Saņ B" and "Pamats 1" each occur twice, and one row has no PAMATS. The expected lists show
    // each text once, sorted by text, with the missing one as an empty entry.
    izpildit("INSERT INTO O_PAVADZKONTI (GNOS, TIPS, PAMATS) VALUES ('A', 'Saņ B', 'Pamats 1')");
    izpildit("INSERT INTO O_PAVADZKONTI (GNOS, TIPS, PAMATS) VALUES ('B', 'Saņ A', 'Pamats 1')");
    izpildit("INSERT INTO O_PAVADZKONTI (GNOS, TIPS) VALUES ('C', 'Saņ B')");
    izpildit("INSERT INTO O_IZRKONTI (TIPS, PAMATS) VALUES ('Izr', 'Izr pamats')");
    izpildit("INSERT INTO O_APMKONTI (ISN, NOSAUKUMS, TIPS) VALUES (100, 'Banka', 'Apm')");
    dati->AtvertGramatosanasSarakstus();
    auto saraksts = [](db::DataSet& ds) {
        QStringList s;
        for (int r = 0; r < ds.count(); ++r)
            s << ds.value(r, 0).toString();
        return s;
    };
    EXPECT_EQ(saraksts(dati->qTipsSanem), QStringList({"Saņ A", "Saņ B"}));
    EXPECT_EQ(saraksts(dati->qPamatsSanem), QStringList({"", "Pamats 1"}));
    EXPECT_EQ(saraksts(dati->qTipsIzrakst), QStringList({"Izr"}));
    EXPECT_EQ(saraksts(dati->qPamatsIzrakst), QStringList({"Izr pamats"}));
    // Checks for presence alone, so other payment kinds in the table do not disturb the test.
    EXPECT_TRUE(saraksts(dati->qTipsApmaks).contains("Apm"));
}

} // namespace
