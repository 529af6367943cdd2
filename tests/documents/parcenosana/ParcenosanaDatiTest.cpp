/*
 * Checks the data side of repricing acts without their windows: the filter and sort order of the
 * act list, the checks and saving of an act's header, the lookup of old prices and articles, and
 * the saving and deletion of lines. The first fixture lists acts through the same SQL builders
 * that the register's filter and sort settings go through. The second derives from it, creates one
 * act, and saves lines through a helper that answers the price question and records what was
 * asked. Some tests switch settings shared with the code under test and have to set them back
 * before later steps rely on them.
 */
#include "tests/documents/parcenosana/ParcenosanaFixture.h"

#include "documents/parcenosana/ParcenosanaDati.h"
#include "platform/core/Error.h"
#include "tests/testlib/CitsLietotajs.h"

namespace {

class ParcenosanaDatiTests : public ParcenosanaTests {
protected:
    // The act numbers the filter lists, in list order.
    QStringList saraksts(const ParcenFiltrs& f, const QString& nodalas = {},
                         const QString& kartiba = QStringLiteral("ISN ASCENDING")) {
        // ParcenAktuSql fills in the parameters while it builds the text, so they can be bound
        // only after the query has been made.
        db::Params p;
        db::Query q(z.conn(),
                    ParcenAktuSql(f, nodalas, p) + QStringLiteral(" ORDER BY ") + ParcenAktuKartiba(kartiba));
        q.setParams(p);
        q.open();
        QStringList r;
        // Act numbers are stored with blanks in front, so they are trimmed before they are
        // compared with the expected ones.
        for (; !q.eof(); q.next())
            r << q.field(u"NR_PAVADZ").asString().trimmed();
        return r;
    }
};

TEST_F(ParcenosanaDatiTests, ActFilterAsATableOfChoices) {
    // Four acts differ in date, number, department and kind, so that each filter setting leaves
    // out a different set of them. The first number is stored with its leading blanks.
    akts("05.03.2024", "          12", nodala);
    akts("10.03.2024", "A1", otra, 1, "10.03.2024", "20.03.2024", "Pavasaris");
    akts("15.04.2024", "7", nodala, 0, "15.04.2024", "15.04.2024");
    akts("16.04.2024", "8", nodala); // kind left empty: a repricing act
    // A case changes a fresh filter, may limit the user to a list of departments, and names the
    // acts that should remain.
    struct Gadijums {
        const char* nosaukums;
        std::function<void(ParcenFiltrs&)> iestatit;
        QString nodalas;
        QStringList gaidits;
    };
    // The kind in the filter is one higher than the stored one: 0 takes all acts, 1 the repricing
    // acts stored as 0 or left empty, 2 the promotions stored as 1. Both ends of a date range
    // count, so act 7 of 15.04 is found by a range ending that day. The departments a user is
    // limited to apply on top of the chosen one, so choosing another department finds nothing.
    // Text with a quote in it is compared as plain text.
    const std::vector<Gadijums> gadijumi = {
        {"fresh installation", [](ParcenFiltrs&) {}, {}, {"12", "A1", "7", "8"}},
        {"dates",
         [](ParcenFiltrs& f) { f.DatumsNo = QDate(2024, 3, 6), f.DatumsLidz = QDate(2024, 4, 15); },
         {},
         {"A1", "7"}},
        {"number without the stored blanks",
         [](ParcenFiltrs& f) { f.NrPavadz = QStringLiteral("12"); },
         {},
         {"12"}},
        {"number holding a quote",
         [](ParcenFiltrs& f) { f.NrPavadz = QStringLiteral("1' OR '1'='1"); },
         {},
         {}},
        {"department", [this](ParcenFiltrs& f) { f.Nodala = int(otra); }, {}, {"A1"}},
        {"department with Visas",
         [this](ParcenFiltrs& f) { f.Nodala = int(otra), f.NodalaVisas = true; },
         {},
         {"12", "A1", "7", "8"}},
        {"repricing acts", [](ParcenFiltrs& f) { f.PzVeids = 1; }, {}, {"12", "7", "8"}},
        {"promotions", [](ParcenFiltrs& f) { f.PzVeids = 2; }, {}, {"A1"}},
        {"active on a date",
         [](ParcenFiltrs& f) { f.NeatlasitPecAkcijas = false, f.AktivaAkcijaDat = QDate(2024, 3, 20); },
         {},
         {"A1"}},
        {"active on the creation day of a repricing act",
         [](ParcenFiltrs& f) { f.NeatlasitPecAkcijas = false, f.AktivaAkcijaDat = QDate(2024, 4, 15); },
         {},
         {"7"}},
        {"active date ignored for repricing acts",
         [](ParcenFiltrs& f) { f.PzVeids = 1, f.NeatlasitPecAkcijas = false; },
         {},
         {"12", "7", "8"}},
        {"promotion kind", [](ParcenFiltrs& f) { f.AkcijasVeids = QStringLiteral("Pavasaris"); }, {}, {"A1"}},
        {"promotion kind holding a quote",
         [](ParcenFiltrs& f) { f.AkcijasVeids = QStringLiteral("Pav'asaris"); },
         {},
         {}},
        {"a user limited to departments",
         [this](ParcenFiltrs& f) { f.Nodala = int(otra); },
         QString::number(nodala),
         {}},
        {"a user limited to one department",
         [](ParcenFiltrs&) {},
         QString::number(nodala) + QStringLiteral(","),
         {"12", "7", "8"}},
    };
    // Each case starts from a new filter, so no setting carries over from the one before.
    for (const Gadijums& g : gadijumi) {
        ParcenFiltrs f;
        g.iestatit(f);
        EXPECT_EQ(saraksts(f, g.nodalas), g.gaidits) << g.nosaukums;
    }
}

TEST_F(ParcenosanaDatiTests, StoredSortReachesTheListOnlyAsAColumnWithItsDirection) {
    // An order is used only if both its column and its direction are known. "NR_PAVADZ UPWARDS"
    // therefore loses its column too and falls back to the act date, newest first. Some names are
    // those of list columns and are translated, as NODALA is to N_DEPART.GNOS.
    const struct {
        const char* kartiba;
        const char* gaidits;
    } gadijumi[] = {
        {"", "O_PARCPV.DATUMS DESCENDING"},
        {"DATUMS", "O_PARCPV.DATUMS DESCENDING"},
        {"DATUMS ASCENDING", "O_PARCPV.DATUMS ASCENDING"},
        {"NODALA DESCENDING", "N_DEPART.GNOS DESCENDING"},
        {"N_DEPART.GNOS ASCENDING", "N_DEPART.GNOS ASCENDING"},
        {"SHAKCIJANO ASCENDING", "O_PARCPV.AKCIJA_NO ASCENDING"},
        {"ISN ASCENDING, (SELECT 1 FROM RDB$DATABASE)", "O_PARCPV.DATUMS DESCENDING"},
        {"KOMENTARS ASCENDING", "O_PARCPV.DATUMS DESCENDING"},
        {"NR_PAVADZ UPWARDS", "O_PARCPV.DATUMS DESCENDING"},
    };
    for (const auto& g : gadijumi)
        EXPECT_EQ(ParcenAktuKartiba(QString::fromLatin1(g.kartiba)), QString::fromLatin1(g.gaidits))
            << g.kartiba;
    // STARPIBA is not stored but computed: the price difference times the quantity. A line order
    // that isn't recognised falls back to the order of adding, not to a date.
    EXPECT_EQ(ParcenRinduKartiba(QStringLiteral("STARPIBA DESCENDING")),
              QStringLiteral("(O_PARCPR.CENA_UZ - O_PARCPR.CENA_NO) * O_PARCPR.DAUDZUMS DESCENDING"));
    EXPECT_EQ(ParcenRinduKartiba(QStringLiteral("NODOKLIS; DELETE")), QStringLiteral("O_PARCPR.ISN"));
    // the direction flips on every click, whichever column
    EXPECT_EQ(NakamaParcenKartiba(QStringLiteral("ISN"), {}), QStringLiteral("ISN ASCENDING"));
    EXPECT_EQ(NakamaParcenKartiba(QStringLiteral("DATUMS"), QStringLiteral("ISN ASCENDING")),
              QStringLiteral("DATUMS DESCENDING"));

    // The earlier act has the higher number and the department that sorts first, so ordering by
    // number and ordering by department give opposite results.
    akts("05.03.2024", "2", nodala);
    akts("06.03.2024", "1", otra);
    ParcenFiltrs f;
    EXPECT_EQ(saraksts(f, {}, QStringLiteral("DATUMS")), (QStringList{"1", "2"}));
    EXPECT_EQ(saraksts(f, {}, QStringLiteral("NR_PAVADZ ASCENDING")), (QStringList{"1", "2"}));
    EXPECT_EQ(saraksts(f, {}, QStringLiteral("NODALA ASCENDING")), (QStringList{"2", "1"}));
    // These orders are only run, to show that the database accepts the translated columns. The
    // sequence is not checked, just that both acts are still listed.
    for (const char* k : {"SHIEPCENALIDZ DESCENDING", "AKCIJA_BEIGAS ASCENDING", "IEVKODS DESCENDING"})
        EXPECT_EQ(saraksts(f, {}, QString::fromLatin1(k)).size(), 2) << k;
}

TEST_F(ParcenosanaDatiTests, AnActTheFilterHidesMovesTheFilterToItsDate) {
    const qint64 marts = akts("05.03.2024", "1", nodala);
    const qint64 aprilis = akts("15.04.2024", "2", nodala, 1, "15.04.2024", "20.04.2024");
    commit();
    TParcenosanaDati d(z.conn());
    ParcenFiltrs f;
    // The filter is set so that the April act is hidden three times over: by date, by number and
    // by kind. Moving the date alone would not bring it into view.
    f.DatumsNo = f.DatumsLidz = QDate(2024, 3, 5);
    f.NrPavadz = QStringLiteral("1");
    f.PzVeids = 1;
    QStringList zinas;
    auto zinot = [&](const QString& t) { zinas << t; };
    // With the flag false the list opens under the filter as it stands, says nothing, and rests on
    // its first act although another one was asked for.
    ASSERT_TRUE(d.MakeO_PAVADZSQL(f, {}, {}, int(aprilis), false, zinot));
    EXPECT_EQ(d.TekosaisAkts(), int(marts)); // not followed: the first act
    ASSERT_TRUE(d.MakeO_PAVADZSQL(f, {}, {}, int(aprilis), true, zinot));
    // The single message comes from the second call, which was told to follow the act and did not
    // find it under the filter.
    EXPECT_EQ(zinas, QStringList{"Esošais filtrs tiek pārlikts uz pavadzīmes datumu !!!"});
    EXPECT_EQ(d.TekosaisAkts(), int(aprilis));
    // The filter is passed by reference and is changed for the caller: both dates become the act's
    // day, and the number and the kind are cleared, since each of them would still hide the act.
    EXPECT_EQ(f.DatumsNo, QDate(2024, 4, 15));
    EXPECT_EQ(f.DatumsLidz, QDate(2024, 4, 15));
    EXPECT_TRUE(f.NrPavadz.isEmpty());
    EXPECT_EQ(f.PzVeids, 0);
    // The end of the promotion is delivered as ready text in day.month.year form.
    EXPECT_EQ(d.O_PARCPV.field(u"SHAKCIJALIDZ").asString(), QStringLiteral("20.04.2024"));
}

TEST_F(ParcenosanaDatiTests, HeaderChecksAsATable) {
    // A row flagged 'T' in O_DIENAS blocks its day: a header dated 01.02.2024 must be refused.
    exec("INSERT INTO O_DIENAS (DATUMS, FLAG) VALUES ('01.02.2024', 'T')");
    commit();
    // Makes a header that passes the checks. Each case spoils one thing in a new copy, so the
    // message it gets can only come from that change.
    auto derigs = [this] {
        ParcenGalva g;
        g.DATUMS = QDate(2024, 3, 5);
        g.NR_PAVADZ = QStringLiteral("5");
        g.ISNODALA = int(nodala);
        g.PZ_VEIDS = 1;
        g.AKCIJA_NO = g.AKCIJA_LIDZ = QDate(2024, 3, 5);
        return g;
    };
    // zina is the message expected and fokuss the control that should receive the focus, empty
    // where none is named. The case with the department list leaves the header valid and shuts the
    // user out instead, by naming two other departments.
    const struct {
        std::function<void(ParcenGalva&)> mainit;
        QString nodalas;
        const char* zina;
        const char* fokuss;
    } gadijumi[] = {
        {[](ParcenGalva& g) { g.DATUMS = QDate(); }, {}, "Nav ievadīts datums !!!", "DATUMS"},
        {[](ParcenGalva& g) { g.DATUMS = QDate(1900, 1, 1); },
         {},
         "Datums nevar būt mazāks par 01.01.1900 !!!",
         ""},
        {[](ParcenGalva& g) { g.NR_PAVADZ.clear(); },
         {},
         "Nav ievadīts pārcenošanas akta Nr !!!",
         "EditNR_PAVADZ"},
        {[](ParcenGalva& g) { g.ISNODALA = 0; }, {}, "Nav ievadīta nodaļa/noliktava !!!", "BtNodala"},
        {[](ParcenGalva& g) { g.DATUMS = QDate(2024, 2, 1); },
         {},
         "Datums ir bloķēts, labošanu izdarīt nedrīkst !!!",
         ""},
        {[](ParcenGalva&) {}, QString::number(otra) + QStringLiteral(",") + QString::number(otra + 1),
         "Jums ir aizliegts strādāt ar šo nodaļu !!!", "BtNodala"},
        {[](ParcenGalva& g) { g.AKCIJA_LIDZ = QDate(); },
         {},
         "Akcijām noteikti jāievada laika periods !!!",
         ""},
    };
    for (const auto& g : gadijumi) {
        ParcenGalva galva = derigs();
        g.mainit(galva);
        const auto k = ParbauditGalvu(z.conn(), galva, g.nodalas);
        ASSERT_TRUE(k.has_value()) << g.zina;
        EXPECT_EQ(k->zina, QString::fromUtf8(g.zina));
        EXPECT_EQ(k->fokuss, QString::fromLatin1(g.fokuss));
    }
    // The unspoiled header passes even for a user limited to departments, as long as its own one
    // is in the list. Without this check the table could succeed because everything is refused.
    EXPECT_FALSE(ParbauditGalvu(z.conn(), derigs(), QString::number(nodala)).has_value());
    ParcenGalva parcen = derigs();
    parcen.PZ_VEIDS = 0;
    parcen.AKCIJA_LIDZ = QDate();
    EXPECT_FALSE(ParbauditGalvu(z.conn(), parcen, {}).has_value()); // a repricing act needs no period
}

TEST_F(ParcenosanaDatiTests, HeaderSavedNumberedLoggedAndDeletedWithItsLines) {
    // Numbers are set to the right in 15 characters, so "7" gets 14 blanks and sorts before "12"
    // even as text. A longer number loses its end: only the first 15 of the 20 letters stay.
    EXPECT_EQ(AktaNumurs(QStringLiteral("7")), QString(14, QLatin1Char(' ')) + QStringLiteral("7"));
    EXPECT_EQ(AktaNumurs(QStringLiteral("ABCDEFGHIJKLMNOPQRST")), QStringLiteral("ABCDEFGHIJKLMNO"));

    ParcenGalva g;
    g.DATUMS = g.AKCIJA_NO = g.AKCIJA_LIDZ = g.AKCIJA_IEPC_NO = g.AKCIJA_IEPC_LIDZ = QDate(2024, 3, 5);
    g.NR_PAVADZ = QStringLiteral("7");
    g.ISNODALA = int(nodala);
    const auto lietotajs = [](const char* vards) {
        Lietotajs l;
        l.LietotajaVards = QString::fromLatin1(vards);
        l.LietotajaTiesibas = QStringLiteral("14_TTTF");
        return l;
    };
    // The first save inserts the header and leaves its key in g. That is why the second save
    // below, made with the same g, changes this act and returns the same key.
    const int isn = SaglabatGalvu(z.conn(), g, lietotajs("ANNA"));
    ASSERT_GT(isn, 10);
    const ParcenGalva lasita = LasitGalvu(z.conn(), isn);
    EXPECT_EQ(lasita.NR_PAVADZ, AktaNumurs(QStringLiteral("7")));
    EXPECT_EQ(lasita.AKCIJA_LIDZ, QDate(2024, 3, 5)); // a repricing act keeps its creation day
    EXPECT_FALSE(lasita.AKCNEDOTATL);

    g.KOMENTARS = QStringLiteral("Labots");
    g.AKCNEDOTATL = true;
    // Another user saves the second time: IEVKODS keeps the one who created the act and EDITKODS
    // takes the one who changed it last.
    EXPECT_EQ(SaglabatGalvu(z.conn(), g, lietotajs("JANIS")), isn);
    EXPECT_EQ(db::scalar<QString>(
                  z.conn(), QStringLiteral("SELECT IEVKODS || '/' || EDITKODS FROM O_PARCPV WHERE ISN = "
                                           "%1")
                                .arg(isn)),
              QStringLiteral("ANNA/JANIS"));
    // The log row of an edit lists changed fields as name:old->new, so the flag that was just set
    // appears as F->T.
    EXPECT_TRUE(db::scalar<QString>(z.conn(),
                                    QStringLiteral("SELECT PIEZIMES2 FROM O_OPERACIJAS WHERE TAUSTINS = 'L'"))
                    .contains(QStringLiteral("AKCNEDOTATL:F->T")));

    rinda(isn, udens, 1, 1, 2);
    rinda(isn, maize, 1, 1, 2);
    // A second act with a line of its own shows that the deletion stops at the lines of the act it
    // was given.
    const qint64 cits = akts("05.03.2024", "8", nodala);
    rinda(cits, udens, 1, 1, 2);
    commit();
    DzestAktu(z.conn(), z.dati.LietotajaDati(), isn);
    EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM O_PARCPR WHERE ISPARCPV = %1").arg(isn)), 0);
    EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM O_PARCPV WHERE ISN = %1").arg(isn)), 0);
    EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM O_PARCPR WHERE ISPARCPV = %1").arg(cits)), 1);
    const QString k = QString::number(isn);
    // The act's life is logged as J for the insert, L for the edit and D for the deletion, each
    // with its key. The second act was written straight to the table and has no log row.
    EXPECT_EQ(operacijas(QStringLiteral("O_PARCPV")), (QStringList{"J:" + k, "L:" + k, "D:" + k}));
    EXPECT_EQ(AkcijuVeidi(z.conn()), QStringList{});
}

TEST_F(ParcenosanaDatiTests, LinePriceNumberOldPriceAndMarkdown) {
    EXPECT_EQ(NodalasJaunoRinduCenasNr(z.conn(), int(nodala)), 3);
    EXPECT_EQ(NodalasJaunoRinduCenasNr(z.conn(), int(otra)), 1); // price number 0
    // Price numbers 3 and 16 both lead to a price of the goods, here 1.30 and 1.60. Numbers 0 and
    // 17 have none and give 0 instead of an error, so a caller can't tell them from a price of
    // zero.
    EXPECT_DOUBLE_EQ(
        SpekaEsosaCena(z.conn(), z.dati.FirmasDati(), int(udens), int(nodala), 3, QDate(2024, 3, 5)), 1.30);
    EXPECT_DOUBLE_EQ(
        SpekaEsosaCena(z.conn(), z.dati.FirmasDati(), int(udens), int(nodala), 16, QDate(2024, 3, 5)), 1.60);
    EXPECT_DOUBLE_EQ(
        SpekaEsosaCena(z.conn(), z.dati.FirmasDati(), int(udens), int(nodala), 0, QDate(2024, 3, 5)), 0);
    EXPECT_DOUBLE_EQ(
        SpekaEsosaCena(z.conn(), z.dati.FirmasDati(), int(udens), int(nodala), 17, QDate(2024, 3, 5)), 0);

    // prices kept per department: the special price valid on the act's date
    exec(QStringLiteral(
             "INSERT INTO O_SPECCENAS (ISPRECE, ISKLIENT, KLIENTNODALAFLAG, CENAS_NR, DAT_NO, DAT_LIDZ, "
             "CENA_1) VALUES (%1, %2, 2, 3, '01.03.2024', '31.03.2024', 0.95)")
             .arg(udens)
             .arg(nodala));
    // From here on the price comes from the department's special prices and not from the goods.
    z.dati.PARDCENASAR = true;
    EXPECT_DOUBLE_EQ(
        SpekaEsosaCena(z.conn(), z.dati.FirmasDati(), int(udens), int(nodala), 3, QDate(2024, 3, 5)), 0.95);
    // On 05.04.2024 the special price has run out, and the result is 0: there is no falling back
    // to the goods' own 1.30.
    EXPECT_DOUBLE_EQ(
        SpekaEsosaCena(z.conn(), z.dati.FirmasDati(), int(udens), int(nodala), 3, QDate(2024, 4, 5)), 0);
    EXPECT_DOUBLE_EQ(
        SpekaEsosaCena(z.conn(), z.dati.FirmasDati(), int(udens), int(nodala), 17, QDate(2024, 3, 5)), 0);
    z.dati.PARDCENASAR = false;

    // A change of 0 % gives no value at all, which is different from a price that stays the same.
    // Otherwise the sign decides: 2 with -10 % is 1.8 and with 10 % is 2.2.
    EXPECT_FALSE(NocenotaCena(2, 0).has_value());
    EXPECT_DOUBLE_EQ(*NocenotaCena(2, -10), 1.8);
    EXPECT_DOUBLE_EQ(*NocenotaCena(2, 10), 2.2);
}

TEST_F(ParcenosanaDatiTests, ArticleSearchWildcardsAndPackageBarcodes) {
    // The article begins with a letter outside ASCII and is in lower case, so the searches below
    // can show where ignoring case stops working. The item also gets a package barcode.
    exec(QStringLiteral("UPDATE N_KLPREC SET ARTIKULS = 'ābols-xy', EAN_KASTE = '4750001' WHERE ISN = %1")
             .arg(koks));
    QString kods;
    EXPECT_EQ(AtrastPreciPecArtikula(z.conn(), QStringLiteral("*-XY"), kods), int(koks));
    EXPECT_EQ(AtrastPreciPecArtikula(z.conn(), QStringLiteral("m-1"), kods),
              int(maize)); // exact, case ignored
    EXPECT_EQ(AtrastPreciPecArtikula(z.conn(), QStringLiteral("ā*"), kods),
              0); // no national upper case in a pattern
    EXPECT_EQ(AtrastPreciPecArtikula(z.conn(), QStringLiteral("4750001"), kods), int(koks));
    // After a barcode search kods holds the code that matched. A search that finds nothing empties
    // it, so no code from an earlier search is left behind.
    EXPECT_EQ(kods, QStringLiteral("4750001"));
    EXPECT_EQ(AtrastPreciPecArtikula(z.conn(), QStringLiteral("nav'tāda"), kods), 0);
    EXPECT_TRUE(kods.isEmpty());
}

// Adds a committed repricing act dated 05.03.2024 and the helpers for saving lines to it.
class ParcenosanaRindasTests : public ParcenosanaDatiTests {
protected:
    void SetUp() override {
        ParcenosanaDatiTests::SetUp();
        parcen = int(akts("05.03.2024", "          12", nodala));
        commit();
    }
    // Saves a line and returns the code of the save: 1 when it is saved, a negative number for
    // each kind of refusal. The question about changing the price gets the given answer, with no
    // answer counting as No. The line is passed by reference because a save writes the new key
    // into it.
    int saglabat(ParcenRinda& r, int akts, std::optional<bool> atbilde, QString* kluda = nullptr,
                 bool klusi = false) {
        // The list is emptied before every save, so afterwards it holds only the questions of the
        // latest one.
        jautajumi.clear();
        Lietotajs anna =
            testlib::citsLietotajs(z.dati.LietotajaDati(), QStringLiteral("ANNA"), QStringLiteral("14_TTTT"));
        return InsertInParcenosana(
            z.conn(), anna, z.dati.FirmasDati(), r, akts, klusi,
            [&](const QString& j) {
                jautajumi << j;
                return atbilde.value_or(false);
            },
            kluda);
    }
    // Prepares a line of 2 pieces whose old price comes from the same lookup the product code
    // offers. The lookup follows the price mode in force at that moment, so a test must switch the
    // mode before it calls this helper.
    ParcenRinda jauna(qint64 prece, int nr, double uz) {
        ParcenRinda r;
        r.ISPRECE = int(prece);
        r.KADA_CENA = nr;
        r.DAUDZUMS = 2;
        r.CENA_NO =
            SpekaEsosaCena(z.conn(), z.dati.FirmasDati(), int(prece), int(nodala), nr, QDate(2024, 3, 5));
        r.CENA_UZ = uz;
        return r;
    }
    int parcen = 0;
    QStringList jautajumi;
};

TEST_F(ParcenosanaRindasTests, ChecksRefuseTheLineWithTheirMessages) {
    exec("INSERT INTO O_DIENAS (DATUMS, FLAG) VALUES ('01.02.2024', 'T')");
    // This act lies on a blocked day. It is written directly to the table, so it can exist
    // although the day is closed, and a line can then be tried on it.
    const int bloketais = int(akts("01.02.2024", "9", nodala));
    commit();
    const struct {
        std::function<void(ParcenRinda&)> mainit;
        int akts;
        int kods;
        const char* zina;
    } gadijumi[] = {
        {[](ParcenRinda& r) { r.ISPRECE = 0; }, 1, -1, "Nav ievadīts zovade nosaukums !!!"},
        {[](ParcenRinda& r) { r.DAUDZUMS = 0; }, 1, -2, "Nav ievadīts daudzums !!!"},
        {[](ParcenRinda&) {}, 0, -3, "Sākumā jāizveido dokumena galva !!!"},
        {[](ParcenRinda&) {}, bloketais, -4, "Datums ir bloķēts, labošanu izdarīt nedrīkst !!!"},
    };
    // In the table, act 1 stands for the fixture's act, 0 for no act, and any other value is a
    // real key. The answer is Yes throughout, so a refusal can't be mistaken for a price change
    // that was declined.
    for (const auto& g : gadijumi) {
        ParcenRinda r = jauna(udens, 3, 1.5);
        g.mainit(r);
        QString kluda;
        EXPECT_EQ(saglabat(r, g.akts == 1 ? parcen : g.akts, true, &kluda), g.kods);
        EXPECT_EQ(kluda, QString::fromUtf8(g.zina));
    }
    // Refused lines leave nothing behind: no row was written and the price is still 1.30.
    EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM O_PARCPR")), 0);
    EXPECT_DOUBLE_EQ(cena(udens, 3), 1.30);
}

TEST_F(ParcenosanaRindasTests, PriceQuestionAnsweredYesAndNoInBothPriceModes) {
    ParcenRinda ja = jauna(udens, 3, 1.5);
    // The question quotes the old price with two decimals, and Yes writes the line's new price to
    // the goods along with the line.
    ASSERT_EQ(saglabat(ja, parcen, true), 1);
    EXPECT_EQ(jautajumi, QStringList{"Vai mainīt klasifikatora pārdošanas cenu ? Vecā cena ir 1.30"});
    EXPECT_DOUBLE_EQ(cena(udens, 3), 1.5);
    // The save has put the key of the new line into ja.ISN, and the log row refers to it.
    EXPECT_EQ(operacijas(QStringLiteral("O_PARCPR")), QStringList{"J:" + QString::number(ja.ISN)});

    ParcenRinda ne = jauna(maize, 3, 2.5);
    // No refuses only the price change. The line itself is saved and the save still returns 1.
    ASSERT_EQ(saglabat(ne, parcen, false), 1);
    EXPECT_EQ(jautajumi.size(), 1);
    EXPECT_DOUBLE_EQ(cena(maize, 3), 2.30);

    // equal within a cent: no question, no price
    ParcenRinda vienada = jauna(maize, 1, 2.105);
    // 2.105 and 2.10 differ by half a cent, which counts as the same price. The answer would have
    // been Yes, so the unchanged price shows that no change was attempted.
    ASSERT_EQ(saglabat(vienada, parcen, true), 1);
    EXPECT_TRUE(jautajumi.isEmpty());
    EXPECT_DOUBLE_EQ(cena(maize, 1), 2.10);

    // an edited line asks nothing and changes no price; its "L" row lists the change
    ja.CENA_UZ = 1.7;
    ja.DAUDZUMS = 5;
    // ja already has a key, so this save updates the line. The goods' price stays at 1.5 although
    // the line now says 1.7.
    ASSERT_EQ(saglabat(ja, parcen, true), 1);
    EXPECT_TRUE(jautajumi.isEmpty());
    EXPECT_DOUBLE_EQ(cena(udens, 3), 1.5);
    EXPECT_TRUE(db::scalar<QString>(z.conn(),
                                    QStringLiteral("SELECT PIEZIMES2 FROM O_OPERACIJAS WHERE TAUSTINS = 'L' "
                                                   "AND BAZE = 'O_PARCPR'"))
                    .contains(QStringLiteral("DAUDZUMS:2->5")));

    // price number 16 and the silent save
    ParcenRinda klusi = jauna(udens, 16, 1.9);
    // The silent save would be answered No, yet the price becomes 1.9: it asks nothing and acts as
    // if the answer were Yes.
    ASSERT_EQ(saglabat(klusi, parcen, false, nullptr, true), 1);
    EXPECT_TRUE(jautajumi.isEmpty());
    EXPECT_DOUBLE_EQ(cena(udens, 16), 1.9);

    // prices kept per department: the special price of the number changes, the goods' price not
    exec(QStringLiteral(
             "INSERT INTO O_SPECCENAS (ISPRECE, ISKLIENT, KLIENTNODALAFLAG, CENAS_NR, DAT_NO, DAT_LIDZ, "
             "CENA_1) VALUES (%1, %2, 2, 3, '01.03.2024', '31.03.2024', 0.95)")
             .arg(udens)
             .arg(nodala));
    commit();
    z.dati.PARDCENASAR = true;
    ParcenRinda spec = jauna(udens, 3, 0.8);
    // The old price of the new line is already the department's 0.95, because the mode was
    // switched on before the line was prepared.
    EXPECT_DOUBLE_EQ(spec.CENA_NO, 0.95);
    ASSERT_EQ(saglabat(spec, parcen, true), 1);
    EXPECT_EQ(jautajumi, QStringList{"Vai mainīt klasifikatora pārdošanas cenu ? Vecā cena ir 0.95"});
    EXPECT_DOUBLE_EQ(db::scalar<double>(z.conn(), QStringLiteral("SELECT CENA_1 FROM O_SPECCENAS")), 0.8);
    // The 1.5 is what the first save in this test wrote; the change to 0.8 went only to the
    // special price.
    EXPECT_DOUBLE_EQ(cena(udens, 3), 1.5);
    z.dati.PARDCENASAR = false;
}

TEST_F(ParcenosanaRindasTests, PromotionLinesAndBarredUsersChangeNoPrice) {
    // The promotion runs from 01.03 to 10.03 and so covers 05.03, the date of the fixture's act.
    // Its maize line is what makes maize a promoted item for the later saves.
    const int akcija = int(akts("01.03.2024", "A", nodala, 1, "01.03.2024", "10.03.2024"));
    rinda(akcija, maize, 3, 2.30, 1.99);
    commit();
    ParcenRinda a = jauna(udens, 3, 0.99);
    // A line in a promotion act is saved without the question, and its 0.99 doesn't reach the
    // goods.
    ASSERT_EQ(saglabat(a, akcija, true), 1);
    EXPECT_TRUE(jautajumi.isEmpty());
    EXPECT_DOUBLE_EQ(cena(udens, 3), 1.30);

    // maize is promoted in the department on the act's date: a barred user's line saves without a question
    z.dati.NEMAINITAKCIJUCENU = true;
    ParcenRinda b = jauna(maize, 3, 2.0);
    ASSERT_EQ(saglabat(b, parcen, true), 1);
    EXPECT_TRUE(jautajumi.isEmpty());
    EXPECT_DOUBLE_EQ(cena(maize, 3), 2.30);
    // timber is promoted nowhere: the barred user is still asked
    ParcenRinda c = jauna(koks, 3, 1.4);
    // The bar applies item by item: it holds only for goods under a promotion, so here the
    // question is put and Yes changes the price.
    ASSERT_EQ(saglabat(c, parcen, true), 1);
    EXPECT_EQ(jautajumi.size(), 1);
    EXPECT_DOUBLE_EQ(cena(koks, 3), 1.4);
    z.dati.NEMAINITAKCIJUCENU = false;
}

TEST_F(ParcenosanaRindasTests, AFailedPriceWriteLeavesNeitherLineNorPrice) {
    // The exception has to be committed before the trigger that names it is created, and the
    // trigger before the save that should run into it.
    exec("CREATE EXCEPTION E_TESTS_CENA 'Cenu mainīt nedrīkst'");
    commit();
    exec("CREATE TRIGGER T_TESTS_CENA FOR N_KLPREC BEFORE UPDATE AS BEGIN IF (NEW.PARDCENA3 <> "
         "OLD.PARDCENA3) THEN "
         "EXCEPTION E_TESTS_CENA; END");
    commit();
    // The trigger objects only when price 3 changes, so the line itself could be stored and it is
    // the price write that fails. Both must then disappear, or the act would show a repricing that
    // never took place.
    ParcenRinda r = jauna(udens, 3, 1.5);
    QString kluda;
    EXPECT_EQ(saglabat(r, parcen, true, &kluda), -5);
    EXPECT_TRUE(kluda.startsWith(QStringLiteral("Saglabāt neizdevās, mēģinat vēlreiz !!!\n")))
        << kluda.toStdString();
    // The key is back at 0, so saving the same object again would insert a line and not look for
    // one that was never kept.
    EXPECT_EQ(r.ISN, 0);
    EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM O_PARCPR")), 0);
    EXPECT_DOUBLE_EQ(cena(udens, 3), 1.30);
    EXPECT_TRUE(operacijas(QStringLiteral("O_PARCPR")).isEmpty());

    // a price number without a price column fails the same way, not silently
    ParcenRinda bezCenas = jauna(udens, 17, 1.5);
    // Yes asks for a price to be written under number 17, which has none. The save fails as a
    // whole instead of keeping the line without the price; with No there is no price to write.
    EXPECT_EQ(saglabat(bezCenas, parcen, true, &kluda), -5);
    EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM O_PARCPR")), 0);
    // answered No, the same line is saved
    EXPECT_EQ(saglabat(bezCenas, parcen, false), 1);
}

TEST_F(ParcenosanaRindasTests, MarkedLinesDeletedEachWithItsLogRow) {
    // All three lines belong to the same act and only the first and the last are marked, so the
    // middle one shows that the deletion goes by key and not by act or by range.
    const qint64 a = rinda(parcen, udens, 3, 1, 2), b = rinda(parcen, maize, 3, 1, 2),
                 c = rinda(parcen, koks, 3, 1, 2);
    commit();
    EXPECT_TRUE(DzestRindas(z.conn(), z.dati.LietotajaDati(), parcen, {a, c}));
    EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM O_PARCPR")), 1);
    EXPECT_EQ(skaits(QStringLiteral("SELECT ISN FROM O_PARCPR")), int(b));
    // Each deleted line has its own D row with its key, in the order in which the keys were given.
    EXPECT_EQ(operacijas(QStringLiteral("O_PARCPR")),
              (QStringList{"D:" + QString::number(a), "D:" + QString::number(c)}));
    // Deleting a line leaves the goods' price as it is.
    EXPECT_DOUBLE_EQ(cena(udens, 3), 1.30);
}

} // namespace
