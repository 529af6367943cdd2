/*
 * Checks the lookup and find-or-insert functions over goods, clients, banks, classifiers and
 * waybills against a real test database. The tests plant rows with klients, prece and ievietot, or
 * let the functions insert them, then compare the returned key with the known one. Many lookups
 * answer 1 when nothing matches, so a genuine hit is shown by an exact key or by a value above 1;
 * the structural unit lookup answers 0 instead. Calls within a test build on rows left by earlier
 * calls, so their order matters.
 */
#include "common/data/Vaicajumi.h"
#include "common/data/RakstitajuTiesibas.h"
#include "sesija/Vaicajumi.h"
#include "tests/testlib/BibliotekasVide.h"

class VaicajumiTest : public BibliotekasVide {
protected:
    // The column name kol is put into the SQL text because a column cannot be a bound parameter,
    // so it must be a plain column name; the values are always bound. With kol empty, v is ignored
    // and only GNOS is filled.
    int klients(const QString& gnos, const QString& kol = {}, const QString& v = {}) {
        if (kol.isEmpty())
            return ievietot(QStringLiteral("INSERT INTO N_KLIENT (GNOS) VALUES (:G)"), {{"G", gnos}});
        return ievietot(QStringLiteral("INSERT INTO N_KLIENT (GNOS, %1) VALUES (:G, :V)").arg(kol),
                        {{"G", gnos}, {"V", v}});
    }
    int skaits(const QString& sql, const db::Params& p = {}) { return db::scalar<int>(c(), sql, p); }
};

TEST_F(VaicajumiTest, SingleValueQueries) {
    const int p = prece(QStringLiteral("A-1"));
    // Day and month differ on purpose: '05.06.2024' must come back as 5 June, and a reading as
    // month first would give 6 May.
    izpildit(QStringLiteral("UPDATE N_KLPREC SET NODOKLIS = 21, IEVDAT = '05.06.2024' WHERE ISN = :P"),
             {{"P", p}});
    EXPECT_EQ(GetNotUseString(d, QStringLiteral("N_KLPREC"), p, QStringLiteral("ARTIKULS")),
              QStringLiteral("A-1"));
    // Table and column are given in lower case here and in upper case in the other calls, so the
    // getters must accept either.
    EXPECT_DOUBLE_EQ(GetNotUseFloat(d, QStringLiteral("n_klprec"), p, QStringLiteral("nodoklis")), 21);
    EXPECT_EQ(GetNotUseDate(d, QStringLiteral("N_KLPREC"), p, QStringLiteral("IEVDAT")).date(),
              QDate(2024, 6, 5));
    // a missing row: empty values, no message
    EXPECT_EQ(GetNotUseString(d, QStringLiteral("N_KLPREC"), 999999, QStringLiteral("ARTIKULS")), QString());
    EXPECT_EQ(GetNotUseDate(d, QStringLiteral("N_KLPREC"), 999999, QStringLiteral("IEVDAT")),
              db::zeroDateTime());
    // Has to stand before the failing calls below, which add to the same list; the count of 2
    // further down relies on it being empty here.
    EXPECT_TRUE(zinas.shown.isEmpty());
    // a column or table that is not there (or is not a plain name): reported, empty value
    EXPECT_EQ(GetNotUseString(d, QStringLiteral("N_KLPREC"), p, QStringLiteral("NAV_TADA")), QString());
    // ISN is a real column, so the 0 and the message come from refusing the table text, not from a
    // missing column.
    EXPECT_DOUBLE_EQ(GetNotUseFloat(d, QStringLiteral("N_KLPREC WHERE 1=1 --"), p, QStringLiteral("ISN")), 0);
    // ASSERT stops the test here if a message is missing, since the next two lines index the list.
    ASSERT_EQ(zinas.shown.size(), 2);
    EXPECT_TRUE(zinas.shown[0].contains(QStringLiteral("GetNotUseString")));
    EXPECT_TRUE(zinas.shown[1].contains(QStringLiteral("GetNotUseFloat")));
}

TEST_F(VaicajumiTest, ClientLookupsByCode) {
    const int a = klients(QStringLiteral("Alfa"), QStringLiteral("IDKODS"), QStringLiteral("K-1"));
    const int b = klients(QStringLiteral("Beta"), QStringLiteral("PVNKODS"), QStringLiteral("LV400"));
    const int r = klients(QStringLiteral("Reg"), QStringLiteral("REGNR"), QStringLiteral("4000"));
    const int f = klients(QStringLiteral("Ftp"), QStringLiteral("FTP_KLKODS"), QStringLiteral("F-9"));
    const int s =
        ievietot(QStringLiteral("INSERT INTO N_KL_STRV (ISKLIENT, GNOS, KODS, FTP_KLKODS) VALUES (:K, "
                                "'Veikals', 'S-1', 'FS-1')"),
                 {{"K", b}});
    // A starting value other than 0, so that the check after the first call can tell an untouched
    // strv from one reset to 0.
    int strv = 55;
    EXPECT_EQ(KlientsPecIDKoda(c(), QStringLiteral(" K-1\t"), strv), a);
    EXPECT_EQ(strv, 55); // left as the caller set it
    // S-1 is the code of a unit, not of a client: the answer is the client that owns the unit, and
    // strv receives the key of the unit.
    EXPECT_EQ(KlientsPecIDKoda(c(), QStringLiteral("S-1"), strv), b);
    EXPECT_EQ(strv, s);
    EXPECT_EQ(KlientsPecIDKoda(c(), QStringLiteral("nav"), strv), 1);
    EXPECT_EQ(KlientsPecFTPKoda(c(), QStringLiteral("FS-1"), strv), b);
    EXPECT_EQ(strv, s);
    EXPECT_EQ(KlientsPecFTPKoda(c(), QStringLiteral("F-9 "), strv), f);
    // strv still held s from the call before, so the 0 was written by this call. The FTP lookup
    // clears strv when the client's own code matches, unlike KlientsPecIDKoda, which leaves it
    // alone.
    EXPECT_EQ(strv, 0);
    EXPECT_EQ(KlientsPecPVNKoda(c(), QStringLiteral("LV400 ")), b);
    EXPECT_EQ(KlientsPecRegNr(c(), QStringLiteral("4000")), r);
    // Alfa, Beta and Ftp were planted without REGNR; an empty number must not pick up one of them.
    EXPECT_EQ(KlientsPecRegNr(c(), QString()), 1);
    // With false as the last argument the function only searches: it answers 1, and the count
    // after it shows that no row was added.
    EXPECT_EQ(KlientsPecNosaukuma(c(), d.LietotajaDati(), QStringLiteral("Gamma"), false), 1);
    EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM N_KLIENT WHERE GNOS = 'Gamma'")), 0);
    // With true the missing client is inserted. The spaces around the name do not matter, as the
    // search for the bare name afterwards finds the same row.
    const int g = KlientsPecNosaukuma(c(), d.LietotajaDati(), QStringLiteral(" Gamma "), true);
    EXPECT_GT(g, 1);
    EXPECT_EQ(KlientsPecNosaukuma(c(), d.LietotajaDati(), QStringLiteral("Gamma"), false), g);
}

TEST_F(VaicajumiTest, ClientsAndBanksInserted) {
    // No bank is named, only an account: its characters 5 to 8, HABA, lead to the bank with code
    // HABALV22. The closing 1 marks the new client as supplier (PIEGADAT 'T', PIRCEJS 'F'), and
    // the registration number is stored without its spaces.
    const int k =
        KlientsAtrastVaiIevietot(c(), d.LietotajaDati(), QStringLiteral("Piegādātājs"),
                                 QStringLiteral(" 40001 "), QStringLiteral("LV40001"), QStringLiteral("Rīga"),
                                 QStringLiteral("LV12HABA0000000000001"), QString(), 1);
    // The inner join returns a row only if ISBANKA points to an existing bank, so the check for
    // eof also proves that the bank was linked.
    db::Query q(c(),
                QStringLiteral("SELECT K.REGNR, K.PIEGADAT, K.PIRCEJS, B.KODS, B.GNOS FROM N_KLIENT K JOIN "
                               "N_BANKA B ON B.ISN = K.ISBANKA WHERE K.ISN = :K"));
    q.setParam(u"K", k);
    q.open();
    ASSERT_FALSE(q.eof());
    EXPECT_EQ(q.field(0).asString(), QStringLiteral("40001"));
    EXPECT_EQ(q.field(1).asString(), QStringLiteral("T"));
    EXPECT_EQ(q.field(2).asString(), QStringLiteral("F"));
    EXPECT_EQ(q.field(3).asString(), QStringLiteral("HABALV22"));
    EXPECT_EQ(q.field(4).asString(), QStringLiteral("Swedbank AS"));
    q.close();
    // Name and kind differ from the first call, yet the registration number alone is enough to
    // find the same client instead of inserting another.
    EXPECT_EQ(KlientsAtrastVaiIevietot(c(), d.LietotajaDati(), QStringLiteral("Cits"),
                                       QStringLiteral("40001"), {}, {}, {}, {}, 2),
              k);

    // a bank given by its code alone gets the code as its name
    const int b = BankaPecKodaVaiKonta(c(), d.LietotajaDati(), QStringLiteral("NDEALV2X"), QString());
    EXPECT_EQ(db::scalar<QString>(c(), QStringLiteral("SELECT GNOS FROM N_BANKA WHERE ISN = :B"), {{"B", b}}),
              QStringLiteral("NDEALV2X"));
    // A given code outranks the account: LV12HABA points to the bank made earlier in this test,
    // but the bank with code NDEALV2X is returned.
    EXPECT_EQ(
        BankaPecKodaVaiKonta(c(), d.LietotajaDati(), QStringLiteral("NDEALV2X"), QStringLiteral("LV12HABA")),
        b);
    // unknown bank part of the account: a bank with an empty code
    const int tukss = BankaPecKodaVaiKonta(c(), d.LietotajaDati(), QString(), QStringLiteral("LV12ZZZZ000"));
    // QQQQ is as unknown as ZZZZ, and both end at the same row, so unknown accounts do not add a
    // new bank each time.
    EXPECT_EQ(BankaPecKodaVaiKonta(c(), d.LietotajaDati(), QString(), QStringLiteral("LV99QQQQ")), tukss);
    // One character over each limit: 61 and 31 are cut to 60 and 30 when stored, so the next call
    // with exactly 60 and 30 finds this row.
    const int c2 = BankaAtrastVaiIevietot(c(), d.LietotajaDati(), QString(61, u'N'), QString(31, u'K'));
    EXPECT_EQ(BankaAtrastVaiIevietot(c(), d.LietotajaDati(), QString(60, u'N'), QString(30, u'K')), c2);
}

TEST_F(VaicajumiTest, BuyerByNameIgnoresCaseAndLatvianLetters) {
    const int k = klients(QStringLiteral("Bērziņš SIA"));
    // The stored name also has SIA at its end, so the match cannot require the whole name; ē, ņ
    // and š are matched by e, n and s.
    EXPECT_EQ(PircejsPecNosaukuma(c(), d.LietotajaDati(), QStringLiteral("Berzins"), false), k);
    EXPECT_EQ(PircejsPecNosaukuma(c(), d.LietotajaDati(), QStringLiteral("bērziņš"), false), k);
    // A buyer made from a typed name gets a capital at the start of each word, also after the
    // hyphen, and is marked as a buyer.
    const int jauns = PircejsPecNosaukuma(c(), d.LietotajaDati(), QStringLiteral("jānis ozols-liepa"), true);
    EXPECT_EQ(
        db::scalar<QString>(c(), QStringLiteral("SELECT GNOS FROM N_KLIENT WHERE ISN = :K"), {{"K", jauns}}),
        QStringLiteral("Jānis Ozols-Liepa"));
    EXPECT_EQ(db::scalar<QString>(c(), QStringLiteral("SELECT PIRCEJS FROM N_KLIENT WHERE ISN = :K"),
                                  {{"K", jauns}}),
              QStringLiteral("T"));
}

TEST_F(VaicajumiTest, ClassifierLookupsFindOrInsert) {
    const int ag = AgentsAtrastVaiIevietot(c(), d.LietotajaDati(), QStringLiteral("Aģents"));
    EXPECT_EQ(AgentsAtrastVaiIevietot(c(), d.LietotajaDati(), QStringLiteral("Aģents")), ag);
    izpildit(QStringLiteral("UPDATE N_AGENTS SET KODS = 'AG1' WHERE ISN = :A"), {{"A", ag}});
    EXPECT_EQ(AgentsPecKoda(c(), QStringLiteral("AG1")), ag);
    EXPECT_EQ(AgentsPecKoda(c(), QStringLiteral(" AG1")), 1); // compared as given
    const int m =
        MasinaAtrastVaiIevietot(c(), d.LietotajaDati(), QStringLiteral("Volvo"), QStringLiteral("Pēteris"));
    // The second text is left empty, and the row is still found by the first one alone.
    EXPECT_EQ(MasinaAtrastVaiIevietot(c(), d.LietotajaDati(), QStringLiteral("Volvo"), QString()), m);
    const int n =
        ievietot(QStringLiteral("INSERT INTO N_DEPART (GNOS, KODS, TELEMAA_KODS, EDISOFT_KODS) VALUES ('N', "
                                "'K1', 'T1', 'E1')"));
    // The last argument picks the column to search: 1 is KODS, 2 is TELEMAA_KODS, 3 is
    // EDISOFT_KODS. An unlisted value such as 4 answers 1, and so does T1 under kind 1, because a
    // code is not looked for in the other columns.
    EXPECT_EQ(NodalaPecKoda(c(), QStringLiteral("K1"), 1), n);
    EXPECT_EQ(NodalaPecKoda(c(), QStringLiteral("T1"), 2), n);
    EXPECT_EQ(NodalaPecKoda(c(), QStringLiteral("E1"), 3), n);
    EXPECT_EQ(NodalaPecKoda(c(), QStringLiteral("K1"), 4), 1);
    EXPECT_EQ(NodalaPecKoda(c(), QStringLiteral("T1"), 1), 1);
    // 1 is what the client lookups answer for no match and 0 is no client, so neither may gain a
    // unit; the count below confirms that nothing was inserted.
    EXPECT_EQ(StrukturvienibaAtrastVaiIevietot(c(), 1, QStringLiteral("Iela 1")), 0);
    EXPECT_EQ(StrukturvienibaAtrastVaiIevietot(c(), 0, QStringLiteral("Iela 1")), 0);
    EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM N_KL_STRV")), 0);
    const int k = klients(QStringLiteral("K"));
    const int s = StrukturvienibaAtrastVaiIevietot(c(), k, QStringLiteral("Iela 1"));
    EXPECT_GT(s, 0);
    EXPECT_EQ(StrukturvienibaAtrastVaiIevietot(c(), k, QStringLiteral("Iela 1")), s);
    const int kg = KlientuGrupaAtrastVaiIevietot(c(), d.LietotajaDati(), QStringLiteral("Vairumtirgotāji"));
    EXPECT_EQ(KlientuGrupaAtrastVaiIevietot(c(), d.LietotajaDati(), QStringLiteral("Vairumtirgotāji")), kg);
    ievietot(QStringLiteral("INSERT INTO O_APMKONTI (NOSAUKUMS, KODS) VALUES ('Banka', 'B')"));
    EXPECT_GT(KodsNoTabulas(c(), QStringLiteral("B")), 1);
    EXPECT_EQ(KodsNoTabulas(c(), QStringLiteral("nav")), 1);
    const QDate lidz(2025, 1, 1);
    // The 210 characters are cut to 200 on insert. The second call gives exactly 200 and no date,
    // and must find the same certificate, so the missing date does not prevent a match.
    const int sert = SertifikatsAtrastVaiIevietot(c(), d.LietotajaDati(), RakstitajaVeids::Sertifikati,
                                                  Darbiba::Jauns, QString(210, u'S'), lidz);
    EXPECT_EQ(SertifikatsAtrastVaiIevietot(c(), d.LietotajaDati(), RakstitajaVeids::Sertifikati,
                                           Darbiba::Jauns, QString(200, u'S'), QDate()),
              sert);
    // This test never calls commit() itself, so a row visible through a second connection must
    // have been committed by the function.
    auto cits = tdb.connect(); // the certificate is committed at once
    EXPECT_EQ(
        db::scalar<int>(*cits, QStringLiteral("SELECT COUNT(*) FROM N_SERTIF WHERE ISN = :S"), {{"S", sert}}),
        1);
}

TEST_F(VaicajumiTest, GoodsGroupsByKind) {
    const int g =
        ievietot(QStringLiteral("INSERT INTO N_PRGRUP (ISPARENT, GNOS, GRUPKOD) VALUES (0, 'Dzērieni', "
                                "'D01')"));
    // The text D01 is the GRUPKOD of the planted group, not its name, so kind 0 also finds a group
    // by code.
    EXPECT_EQ(PrecuGrupaAtrastVaiIevietot(c(), d.LietotajaDati(), QStringLiteral("D01"), {}, {}, 0), g);
    // kind 0: a new group under a parent found anywhere in the tree, or made at the top
    const int sulas = PrecuGrupaAtrastVaiIevietot(c(), d.LietotajaDati(), QStringLiteral("Sulas"),
                                                  QStringLiteral("Dzērieni"), {}, 0);
    EXPECT_EQ(
        db::scalar<int>(c(), QStringLiteral("SELECT ISPARENT FROM N_PRGRUP WHERE ISN = :G"), {{"G", sulas}}),
        g);
    // Neither name exists yet, so one call makes two rows: the parent at the top with ISPARENT 0,
    // and the group beneath it.
    const int augli = PrecuGrupaAtrastVaiIevietot(c(), d.LietotajaDati(), QStringLiteral("Āboli"),
                                                  QStringLiteral("Augļi"), {}, 0);
    const int augluK =
        db::scalar<int>(c(), QStringLiteral("SELECT ISPARENT FROM N_PRGRUP WHERE ISN = :G"), {{"G", augli}});
    EXPECT_EQ(
        db::scalar<int>(c(), QStringLiteral("SELECT ISPARENT FROM N_PRGRUP WHERE ISN = :G"), {{"G", augluK}}),
        0);
    // kind 4: a path from the top; the same name under another parent is not taken
    const int c4 =
        PrecuGrupaAtrastVaiIevietot(c(), d.LietotajaDati(), QStringLiteral("Sulas"),
                                    QStringLiteral("Bezalkoholiskie"), QStringLiteral("Dzērieni"), 4);
    EXPECT_NE(c4, sulas);
    EXPECT_EQ(PrecuGrupaAtrastVaiIevietot(c(), d.LietotajaDati(), QStringLiteral("Sulas"),
                                          QStringLiteral("Bezalkoholiskie"), QStringLiteral("Dzērieni"), 4),
              c4);
    // With no parents given, kind 4 looks only at the top level, so both Sulas groups deeper in
    // the tree are passed over and a third is made with ISPARENT 0.
    const int augsa = PrecuGrupaAtrastVaiIevietot(c(), d.LietotajaDati(), QStringLiteral("Sulas"), {}, {}, 4);
    EXPECT_NE(augsa, sulas);
    EXPECT_EQ(
        db::scalar<int>(c(), QStringLiteral("SELECT ISPARENT FROM N_PRGRUP WHERE ISN = :G"), {{"G", augsa}}),
        0);
    // Kind 2 works on the separate table N_PAPILDGRUP2; after two calls it holds one row for the
    // name.
    const int pg = PrecuGrupaAtrastVaiIevietot(c(), d.LietotajaDati(), QStringLiteral("Bio"), {}, {}, 2);
    EXPECT_EQ(PrecuGrupaAtrastVaiIevietot(c(), d.LietotajaDati(), QStringLiteral("Bio"), {}, {}, 2), pg);
    EXPECT_EQ(db::scalar<int>(c(), QStringLiteral("SELECT COUNT(*) FROM N_PAPILDGRUP2 WHERE GNOS = 'Bio'")),
              1);
}

TEST_F(VaicajumiTest, ArticleOfAnEdiLine) {
    const int p = prece(QStringLiteral("4750000000017"));
    izpildit(
        QStringLiteral("UPDATE N_KLPREC SET ARTIKULS3 = 'PIRC-7', ARTIKULI_N = '|X1|Y2|' WHERE ISN = :P"),
        {{"P", p}});
    // Each row gives the article, the buyer's code, the supplier's code, the column suffix for
    // each code, and the expected result. Suffix 3 means ARTIKULS3, where PIRC-7 is stored. Y2 is
    // found as one entry of the list in ARTIKULI_N, and the main article is returned. The row that
    // creates goods comes last, so the others run with only the planted goods.
    struct {
        const char *art, *pirc, *pieg, *sufPirc, *sufPieg;
        const char* rez;
    } gadijumi[] = {
        {"4750000000017", "", "", "", "", "4750000000017"},
        {"Y2", "", "", "", "", "4750000000017"},
        {"", "PIRC-7", "", "3", "", "4750000000017"},
        {"", "", "PIRC-7", "", "3", "4750000000017"}, // the supplier's code stands in for the article
        {"nav", "PIRC-7", "", "1", "", "nav"},        // suffix 1 names ARTIKULS itself: not found, created
    };
    for (const auto& g : gadijumi)
        EXPECT_EQ(AtrastArtikulu(c(), d.LietotajaDati(), d.DEF_PVN, QString::fromUtf8(g.art),
                                 QString::fromUtf8(g.pirc), QString::fromUtf8(g.pieg),
                                 QStringLiteral("Jauna"), QStringLiteral("gab"), QStringLiteral("21"),
                                 QString::fromUtf8(g.sufPirc), QString::fromUtf8(g.sufPieg)),
                  QString::fromUtf8(g.rez))
            << g.art << "/" << g.pirc << "/" << g.pieg;
    // a supplier's code longer than 25: the goods are made with its first 25 characters
    d.DEF_PVN = 12;
    // 30 characters, 26 letters and 4 digits, so the cut to 25 ends at Y.
    const QString gars = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123");
    // Returns the shortened supplier's code, while the new row keeps ART-NEW as ARTIKULS and takes
    // the code into ARTIKULS6, as suffix 6 says. The tax text is not a number, so NODOKLIS falls
    // back to the default rate of 12 set above.
    EXPECT_EQ(AtrastArtikulu(c(), d.LietotajaDati(), d.DEF_PVN, QStringLiteral("ART-NEW"), {}, gars,
                             QStringLiteral("Jauna"), QStringLiteral("kg"), QStringLiteral("nav skaitlis"),
                             {}, QStringLiteral("6")),
              gars.left(25));
    db::Query q(c(), QStringLiteral(
                         "SELECT ARTIKULS6, NODOKLIS, MERVIENIBA FROM N_KLPREC WHERE ARTIKULS = 'ART-NEW'"));
    q.open();
    ASSERT_FALSE(q.eof());
    EXPECT_EQ(q.field(0).asString(), gars.left(25));
    EXPECT_DOUBLE_EQ(q.field(1).asDouble(), 12);
    // The suffix selects a column, and a column name cannot be bound, so text that is not a plain
    // suffix must end in core::Error.
    EXPECT_THROW(AtrastArtikulu(c(), d.LietotajaDati(), d.DEF_PVN, QStringLiteral("x"), {}, {}, {}, {}, {},
                                QStringLiteral("2 OR 1=1"), {}),
                 core::Error);
}

TEST_F(VaicajumiTest, ClientCodeUsedElsewhere) {
    QString saraksts;
    EXPECT_FALSE(KlientuStrukturvSaraksts(c(), 0, 0, QString(), saraksts));
    const int pats = klients(QStringLiteral("Pats"), QStringLiteral("IDKODS"), QStringLiteral("K"));
    // The only holder of the code is the client being edited, which does not count as use
    // elsewhere.
    EXPECT_FALSE(KlientuStrukturvSaraksts(c(), pats, 0, QStringLiteral("K"), saraksts));
    EXPECT_TRUE(saraksts.isEmpty());
    for (int i = 0; i < 19; ++i)
        klients(QStringLiteral("C%1").arg(i), QStringLiteral("IDKODS"), QStringLiteral("K"));
    // The client's own unit does count, unlike its own client row: 19 other clients and this unit
    // make exactly 20 rows, the most that are listed without the closing line.
    ievietot(QStringLiteral("INSERT INTO N_KL_STRV (ISKLIENT, GNOS, KODS) VALUES (:K, 'Noliktava', 'K')"),
             {{"K", pats}});
    commit();
    EXPECT_TRUE(KlientuStrukturvSaraksts(c(), pats, 0, QStringLiteral("K"), saraksts)); // 20 rows
    EXPECT_EQ(saraksts.count(QLatin1Char('\n')), 20);
    EXPECT_FALSE(saraksts.contains(QStringLiteral("un citi")));
    EXPECT_TRUE(saraksts.contains(QStringLiteral("Pats-Noliktava\n")));
    klients(QStringLiteral("C19"), QStringLiteral("IDKODS"), QStringLiteral("K"));
    commit();
    EXPECT_TRUE(KlientuStrukturvSaraksts(c(), pats, 0, QStringLiteral("K"), saraksts)); // 21 rows
    EXPECT_TRUE(saraksts.endsWith(QStringLiteral(" un citi ...\n")));
    // One newline more than the 21 rows, on account of the closing line.
    EXPECT_EQ(saraksts.count(QLatin1Char('\n')), 22);
}

TEST_F(VaicajumiTest, WaybillGoesToTheClientsExchange) {
    std::vector<std::pair<int, QString>> sutits;
    // The senders are shared by the whole program, so the test swaps in recorders that note the
    // waybill key and, for edisoft, the folder; nothing is really sent.
    DokumentuApmainasSutitaji().dravex = [&](int pz) { sutits.push_back({pz, QStringLiteral("dravex")}); };
    DokumentuApmainasSutitaji().edisoft = [&](int pz, const QString& mape) { sutits.push_back({pz, mape}); };
    // Only formats 1 and 3 lead to a sender, and format 3 also passes on the client's FTP_TODIR.
    // The others run through the same call to show that they send nothing.
    for (int formats : {0, 1, 2, 3, 4, 5, 6}) {
        const int k =
            ievietot(QStringLiteral("INSERT INTO N_KLIENT (GNOS, FTP_TIPS, FTP_TODIR) VALUES ('K', :F, "
                                    "'/srv/edi')"),
                     {{"F", formats}});
        const int pz = ievietot(QStringLiteral("INSERT INTO O_PAVOUT (ISKLIENT) VALUES (:K)"), {{"K", k}});
        KlientaFTPParametri(c(), pz);
        if (formats == 1) {
            EXPECT_EQ(sutits.back(), std::make_pair(pz, QStringLiteral("dravex")));
        }
        if (formats == 3) {
            EXPECT_EQ(sutits.back(), std::make_pair(pz, QStringLiteral("/srv/edi")));
        }
    }
    // Seven waybills but two records: this total is what proves that formats 0, 2, 4, 5 and 6
    // stayed silent.
    EXPECT_EQ(sutits.size(), 2u);
    // The recorders refer to the local sutits, which ends with this test, while the senders live
    // on; left in place, a later call would write into a destroyed vector.
    DokumentuApmainasSutitaji() = {};
}
