// The feed list saved on a real database: goods matched by the supplier's article, groups found or
// added, one line per goods item on its feed's balances waybill, vanished articles' lines deleted,
// the waybills redated and the departments' stock rebuilt; refused and failing saves write nothing.
#include "exchange/feeds/LatakkoSaglabasana.h"
#include "common/data/RakstitajuTiesibas.h"
#include "platform/core/Clock.h"
#include "platform/core/Error.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/ui/Busy.h"
#include "tests/testlib/TabuluNospiedums.h"
#include "tests/testlib/ZovadeDb.h"
#include <gtest/gtest.h>
#include <optional>

namespace {

// Each test builds its own fixture object, so the ids, the picture addresses, the log and the
// save's inputs start afresh. A test adjusts l or iev, runs SaglabatSarakstu through saglabat,
// then reads the tables back as plain text with viens, rindas or rindaNo. Picture downloads and
// log messages are captured by callbacks instead of going out.
class LatakkoSaglabasanaTest : public ::testing::Test {
protected:
    // Index i ties together one supplier, one department and one waybill, and the same index is
    // what ieraksts and rindaNo take. The order is Latakko, Riepu Zona, Egzotika, because
    // pavadzimes is filled from pz in that order.
    void SetUp() override {
        db::SaveScope s(c());
        for (int i = 0; i < 3; ++i) {
            klienti[i] = ievietot(
                QStringLiteral("INSERT INTO N_KLIENT (GNOS) VALUES ('Piegādātājs %1') RETURNING ISN").arg(i));
            nodalas[i] = ievietot(
                QStringLiteral("INSERT INTO N_DEPART (GNOS) VALUES ('Noliktava %1') RETURNING ISN").arg(i));
            // Both dates start on the same past day, so a waybill the save redates to today can be
            // told from one it left alone.
            pz[i] = ievietot(
                QStringLiteral("INSERT INTO O_PAVADZ (NR_PAVADZ, DAT_PAVADZ, DAT_SANEM, ISKLIENT, ISNODALA, "
                               "NELEGALIZ) VALUES ('ATL%1', '01.02.2024', '01.02.2024', %2, %3, 'F') "
                               "RETURNING ISN")
                    .arg(i)
                    .arg(klienti[i])
                    .arg(nodalas[i]));
        }
        // GNOS2 'S' equals the Sezona that ieraksts sets; the first test expects new size groups
        // to hang under this row. No size group is seeded, so the save has to add it.
        ievietot(
            QStringLiteral("INSERT INTO N_PRGRUP (GNOS, GNOS2, ISPARENT) VALUES ('Vasaras riepas', 'S', 0) "
                           "RETURNING ISN"));
        // New goods are expected to point at these two rows. N_PAPILDGRUP3 is left empty on
        // purpose of the checks: a maker found there after a save was added by that save.
        ievietot(QStringLiteral("INSERT INTO N_PAPILDGRUP1 (GNOS) VALUES ('S') RETURNING ISN"));
        ievietot(QStringLiteral("INSERT INTO N_PAPILDGRUP2 (GNOS) VALUES ('T') RETURNING ISN"));
        // The seed rows are committed before a test runs, so a save that is undone cannot take
        // them with it.
        s.commit();
        iev.pavadzimes = {pz[0], pz[1], pz[2]};
        iev.defPvn = 21;
        iev.latakkoBildes = QStringLiteral("https://bildes.example");
        // The address is noted before the outcome is decided, so failed downloads are counted too.
        // An address containing "slikta" gives no bytes and an error text; otherwise the bytes are
        // built from the address, which lets a test see from the stored picture which address it
        // came from.
        iev.bilde = [this](const QString& adrese, QString& kluda) -> QByteArray {
            adreses << adrese;
            if (adrese.contains(QLatin1String("slikta"))) {
                kluda = QStringLiteral("HTTP 404");
                return {};
            }
            return "PNG:" + adrese.toUtf8();
        };
    }
    db::Connection& c() { return db.conn(); }
    // The SQL must end in a RETURNING clause with the id first, since field 0 is read straight
    // after exec. Committing is left to the caller.
    int ievietot(const QString& sql) {
        db::Query q(c(), sql);
        q.exec();
        return q.field(0).asInt();
    }
    // Gives the first column of the first row. The "<nav>" marker keeps "no row" apart from an
    // empty value, and it also makes a failed comparison readable.
    QString viens(const QString& sql) {
        db::Query q(c(), sql);
        q.open();
        return q.eof() ? QStringLiteral("<nav>") : q.field(0).asString();
    }
    // Each row becomes one string with its fields joined by '|'. Rows keep the order the query
    // gives, so a query that may return several needs its own ORDER BY.
    QStringList rindas(const QString& sql) {
        QStringList r;
        db::Query q(c(), sql);
        for (q.open(); !q.eof(); q.next()) {
            QStringList v;
            for (int i = 0; i < q.fieldCount(); ++i)
                v << q.field(i).asString();
            r << v.join(u'|');
        }
        return r;
    }
    // Builds a complete record in which only the supplier depends on the feed number. Size, maker
    // and season are the same for each record, so several records share one size group and one
    // maker unless a test changes them.
    PiegadesIeraksts ieraksts(int barotne, const QString& a5, const QString& artikuls, double atlikums,
                              double cena, const QString& bilde = {}) {
        PiegadesIeraksts r;
        r.ARTIKULS = artikuls;
        r.ARTIKULS5 = a5;
        r.GNOS = QStringLiteral("205/55R16 Nokian ") + a5;
        r.FIELD1 = QStringLiteral("205");
        // The sale price differs from the net price so that a mix-up shows: net 50 gives 50 * 1.21
        // + 15 = 75.5, and net 40 gives 63.4. The goods row is checked against the first figure,
        // the waybill line against the net price.
        r.PARDCENA1 = cena * 1.21 + 15;
        r.NetPrice = cena;
        r.Atlikums = atlikums;
        r.ISPRKLIENT = klienti[barotne];
        r.PrecuGrupa = QStringLiteral("205/55R16");
        r.BrandName = QStringLiteral("Nokian");
        r.Sezona = QStringLiteral("S");
        r.ImageId = bilde;
        return r;
    }
    // Uses l and iev as they stand at the call, so a test sets rights, waybills or failed feeds
    // beforehand. Exceptions pass through to the test.
    void saglabat(const std::vector<PiegadesIeraksts>& s) {
        SaglabatSarakstu(
            c(), l, iev, s,
            [this](const QString& t, bool aizv) {
                // With aizv set the message replaces the last one, as a progress line would on
                // screen. On an empty log it is appended instead, because last() needs an element.
                if (aizv && !zurnals.isEmpty())
                    zurnals.last() = t;
                else
                    zurnals << t;
            },
            ui::noProgress());
    }
    // Puts a whole waybill into one string, "article|price|quantity|flag" per line, with ';'
    // between lines sorted by supplier's article. Two lines read "L1|50|4|T;L2|60|12|T", and a
    // waybill without lines gives an empty string.
    QString rindaNo(int p) {
        return rindas(QStringLiteral(
                          "SELECT N_KLPREC.ARTIKULS5, O_PRECE.CENA, O_PRECE.DAUDZUMS, O_PRECE.FLAG_PLZIME "
                          "FROM O_PRECE JOIN N_KLPREC ON N_KLPREC.ISN = O_PRECE.ISPRECE WHERE "
                          "O_PRECE.ISPAVADZ = %1 ORDER BY N_KLPREC.ARTIKULS5")
                          .arg(pz[p]))
            .join(u';');
    }
    testlib::ZovadeDb db;
    // The name is 33 characters long, and the first test expects EDITKODS to hold just its first
    // 20, "NOLIKTAVAS_PARZINIS_". The rights string is the full set;
    // AsksTheRightOfEachKindItWrites swaps it for shorter ones.
    Lietotajs l{.LietotajaVards = QStringLiteral("NOLIKTAVAS_PARZINIS_AR_GARU_VARDU"),
                .LietotajaTiesibas = QStringLiteral("00_TTTT11_TTTT!2_TTTT38_TTTT")};
    int klienti[3] = {}, nodalas[3] = {}, pz[3] = {};
    SaglabasanasIevade iev;
    QStringList adreses, zurnals;
};

TEST_F(LatakkoSaglabasanaTest, GoodsGroupsLinesAndStock) {
    // an article the supplier no longer offers sits on the Latakko waybill; Egzotika has no records
    db::SaveScope s(c());
    const int veca =
        ievietot(QStringLiteral("INSERT INTO N_KLPREC (ARTIKULS, ARTIKULS5, ISPRKLIENT, GNOS) VALUES "
                                "('VECA', 'V1', %1, 'Veca riepa') RETURNING ISN")
                     .arg(klienti[0]));
    // The same old goods go on waybills 0 and 2. Feed 0 sends records without V1, so its line must
    // go; feed 2 sends none at all, so its line must stay.
    for (int p : {0, 2})
        db::Query(
            c(), QStringLiteral("INSERT INTO O_PRECE (ISPAVADZ, ISPRECE, CENA, DAUDZUMS, FLAG_PLZIME) VALUES "
                                "(%1, %2, 5, 7, 'T')")
                     .arg(pz[p])
                     .arg(veca))
            .exec();
    // Committed first, so the save meets these lines as data already there.
    s.commit();
    saglabat(
        {ieraksts(0, QStringLiteral("L1"), QStringLiteral("TS2055516Nokia-L1"), 4, 50, QStringLiteral("77")),
         ieraksts(0, QStringLiteral("L2"), QStringLiteral("TS2055516Nokia-L2"), 12, 60,
                  QStringLiteral("slikta")),
         ieraksts(1, QStringLiteral("R1"), QStringLiteral("TS2055516Nokia-Z3"), 3, 40,
                  QStringLiteral("rz.example/r1.jpg"))});

    // the goods: under the season's size group, the maker added as extra group 3, the e-shop flag
    EXPECT_EQ(
        rindas(QStringLiteral(
            "SELECT K.ARTIKULS, K.PARDCENA1, K.NODOKLIS, K.MERVIENIBA, K.WEB_SALE, G.GNOS, P.GNOS2, G3.GNOS, "
            "G1.GNOS, G2.GNOS, K.EDITKODS FROM N_KLPREC K JOIN N_PRGRUP G ON G.ISN = K.ISPRGRUPA JOIN "
            "N_PRGRUP P "
            "ON P.ISN = G.ISPARENT JOIN N_PAPILDGRUP3 G3 ON G3.ISN = K.ISPAPILDGRUP3 JOIN N_PAPILDGRUP1 G1 "
            "ON "
            "G1.ISN = K.ISPAPILDGRUP1 JOIN N_PAPILDGRUP2 G2 ON G2.ISN = K.ISPAPILDGRUP2 WHERE K.ARTIKULS5 "
            "IN ('L1', 'R1') ORDER BY K.ARTIKULS5")),
        (QStringList{"TS2055516Nokia-L1|75.5|21|gab.|T|205/55R16|S|Nokian|S|T|NOLIKTAVAS_PARZINIS_",
                     "TS2055516Nokia-Z3|63.4|21|gab.|T|205/55R16|S|Nokian|S|T|NOLIKTAVAS_PARZINIS_"}));
    // Three records name this size, so a count of 1 shows that the group added for one record is
    // found again for the next.
    EXPECT_EQ(viens(QStringLiteral("SELECT COUNT(*) FROM N_PRGRUP WHERE GNOS = '205/55R16'")),
              QStringLiteral("1"));
    EXPECT_EQ(viens(QStringLiteral("SELECT COUNT(*) FROM N_PAPILDGRUP3 WHERE GNOS = 'Nokian'")),
              QStringLiteral("1"));
    // pictures of new goods by the feed's rule; a failed one is logged and the save goes on
    EXPECT_EQ(adreses, (QStringList{"https://bildes.example/api/articleImageBig/77",
                                    "https://bildes.example/api/articleImageBig/slikta",
                                    "https://rz.example/r1.jpg"}));
    EXPECT_EQ(viens(QStringLiteral("SELECT BILDE FROM N_KLPREC WHERE ARTIKULS5 = 'R1'")),
              QStringLiteral("PNG:https://rz.example/r1.jpg"));
    // The log is searched, not compared by position, and printed in full when the message is
    // missing.
    EXPECT_TRUE(zurnals.contains(
        QStringLiteral("Kļūda ielasot preci artikulam TS2055516Nokia-L2 Piegādātāja artikuls L2 Rinda "
                       ":https://bildes.example/api/articleImageBig/slikta Kļūda:HTTP 404")))
        << zurnals.join(u'\n').toStdString();
    // lines: the vanished article's line gone, the feed without records untouched
    EXPECT_EQ(rindaNo(0), QStringLiteral("L1|50|4|T;L2|60|12|T"));
    EXPECT_EQ(rindaNo(1), QStringLiteral("R1|40|3|T"));
    EXPECT_EQ(rindaNo(2), QStringLiteral("V1|5|7|T"));
    const QString sodien = core::today().toString(QStringLiteral("dd.MM.yyyy"));
    // The waybills were inserted in index order, so sorting by ISN lists them as feeds 0, 1 and 2.
    // The third keeps its old dates because its feed had no records.
    EXPECT_EQ(rindas(QStringLiteral(
                         "SELECT DAT_SANEM, DAT_PAVADZ FROM O_PAVADZ WHERE ISN IN (%1, %2, %3) ORDER BY ISN")
                         .arg(pz[0])
                         .arg(pz[1])
                         .arg(pz[2])),
              (QStringList{sodien + u'|' + sodien, sodien + u'|' + sodien,
                           QStringLiteral("01.02.2024|01.02.2024")}));
    // current stock equals the lines, the vanished goods none in the Latakko department
    EXPECT_EQ(
        rindas(
            QStringLiteral("SELECT K.ARTIKULS5, T.ISNODALA, T.ATLIKUMS FROM O_TEKATLIK T JOIN N_KLPREC K ON "
                           "K.ISN = T.ISPRECE WHERE T.ISNODALA IN (%1, %2, %3) AND T.ATLIKUMS <> 0 ORDER BY "
                           "K.ARTIKULS5")
                .arg(nodalas[0])
                .arg(nodalas[1])
                .arg(nodalas[2])),
        (QStringList{QStringLiteral("L1|%1|4").arg(nodalas[0]), QStringLiteral("L2|%1|12").arg(nodalas[0]),
                     QStringLiteral("R1|%1|3").arg(nodalas[1]), QStringLiteral("V1|%1|7").arg(nodalas[2])}));
    EXPECT_EQ(zurnals.last(), QStringLiteral("Preču saglabāšana ir pabeigta"));
}

// Saves the same supplier's article twice, with the name, price, quantity and edit stamp changed
// in between, and checks that the existing rows are updated in place.
TEST_F(LatakkoSaglabasanaTest, SecondSaveOverwritesWithoutNewPicturesOrRows) {
    saglabat({ieraksts(0, QStringLiteral("L1"), QStringLiteral("A-1"), 4, 50, QStringLiteral("77"))});
    // The id is kept from the first save; finding it again after the second proves the row was
    // updated and not deleted and inserted anew.
    const QString isn = viens(QStringLiteral("SELECT ISN FROM N_KLPREC WHERE ARTIKULS5 = 'L1'"));
    PiegadesIeraksts r =
        ieraksts(0, QStringLiteral("L1"), QStringLiteral("A-1"), 9, 55, QStringLiteral("77"));
    r.GNOS = QStringLiteral("Jauns nosaukums");
    // A stamp carried by the record is stored as it is. In the first test, where the record has
    // none, the user's name is written instead.
    r.EDITKODS = QStringLiteral("CITS");
    r.EDITDAT = QDateTime(QDate(2023, 5, 6), QTime(7, 8));
    r.IrKlasifikatora = QStringLiteral("T");
    saglabat({r});
    // The second record still carries an ImageId, yet the one download comes from the first save:
    // goods already there are not asked for a picture again.
    EXPECT_EQ(adreses.size(), 1);
    EXPECT_EQ(
        rindas(QStringLiteral("SELECT ISN, GNOS, EDITKODS, EDITDAT FROM N_KLPREC WHERE ARTIKULS5 = 'L1'")),
        QStringList{isn + QStringLiteral("|Jauns nosaukums|CITS|06.05.2023 07:08:00")});
    // The quantity is replaced, not added up: 4 and then 9 leaves 9, not 13, and still on one
    // line.
    EXPECT_EQ(rindaNo(0), QStringLiteral("L1|55|9|T"));
    EXPECT_EQ(viens(QStringLiteral("SELECT COUNT(*) FROM N_PRGRUP WHERE GNOS = '205/55R16'")),
              QStringLiteral("1"));
}

TEST_F(LatakkoSaglabasanaTest, ProgressEveryTenthRecordInOneLine) {
    std::vector<PiegadesIeraksts> s;
    for (int i = 0; i < 25; ++i)
        s.push_back(ieraksts(0, QStringLiteral("L%1").arg(i), QStringLiteral("A-%1").arg(i), 1, 10));
    saglabat(s);
    // The whole log is compared, so a progress text left standing as a line of its own would make
    // the list longer than three and fail the test.
    EXPECT_EQ(zurnals, (QStringList{"Sāku saglabāšanu preču sarakstā un atlikumos...",
                                    "Atjaunoju saņemšanas pavadzīmes pazīmi Latakko ...",
                                    "Preču saglabāšana ir pabeigta"}));
    // The 25 articles differ, so each must have its own line, including the five after the last
    // full ten.
    EXPECT_EQ(viens(QStringLiteral("SELECT COUNT(*) FROM O_PRECE WHERE ISPAVADZ = %1").arg(pz[0])),
              QStringLiteral("25"));
}

// A choice missing, or nothing to save: the message, and nothing written.
TEST_F(LatakkoSaglabasanaTest, RefusedSavesWriteNothing) {
    // In the waybill columns -1 stands for the fixture's own waybill and 0 for one not chosen. The
    // id 999999 counts as chosen but matches no waybill, which leads to the "not found" message
    // instead of a "not chosen" one.
    const struct {
        AtlikumuPavadzimes pz;
        bool tukss;
        const char* zina;
    } gadijumi[] = {
        {{0, 1, 1}, false, "Nav izvēlēta Latakko atlikumu pavadzīme !!!"},
        {{1, 0, 1}, false, "Nav izvēlēta Riepu Zonas atlikumu pavadzīme !!!"},
        {{1, 1, 0}, false, "Nav izvēlēta Egzotika atlikumu pavadzīme !!!"},
        {{-1, -1, -1}, true, "Nav datu, ko importēt !!!"},
        {{-1, -1, 999999},
         false,
         "Latakko/RiepuZone/Egzotika atlikumu pavadzīme nav atrasta, process nenotiek !!!"},
    };
    for (const auto& g : gadijumi) {
        iev.pavadzimes = {g.pz.latakko < 0 ? pz[0] : g.pz.latakko,
                          g.pz.riepuZona < 0 ? pz[1] : g.pz.riepuZona,
                          g.pz.egzotika < 0 ? pz[2] : g.pz.egzotika};
        // The list stays empty just for the tukss case, where all three waybills are valid, so the
        // empty list is the sole cause of that refusal.
        std::vector<PiegadesIeraksts> s;
        if (!g.tukss) s.push_back(ieraksts(0, QStringLiteral("L1"), QStringLiteral("A-1"), 1, 10));
        // A save that returns normally is reported with the message it should have given. The
        // message itself is compared in the handler, and an exception of another type is not
        // caught here and fails the test.
        try {
            saglabat(s);
            ADD_FAILURE() << g.zina;
        } catch (const core::Error& e) {
            EXPECT_EQ(e.message(), QString::fromUtf8(g.zina));
        }
        // Checked after each case, so a refusal that had already written the goods is caught at
        // the case that did it.
        EXPECT_EQ(viens(QStringLiteral("SELECT COUNT(*) FROM N_KLPREC WHERE ARTIKULS5 = 'L1'")),
                  QStringLiteral("0"));
    }
}

// A database error in the middle of the pass undoes the groups, goods and lines written before it.
TEST_F(LatakkoSaglabasanaTest, ErrorInThePassLeavesNothingHalfWritten) {
    // Size groups are counted before the save because SetUp already seeds one row; the test needs
    // the count unchanged, not zero.
    const QString grupas = viens(QStringLiteral("SELECT COUNT(*) FROM N_PRGRUP"));
    // The record differs from a good one by its 40-character article. It stands second, after a
    // valid L1, so that there is earlier work to undo.
    PiegadesIeraksts slikts = ieraksts(1, QStringLiteral("R9"), QString(40, QLatin1Char('X')), 1, 10);
    EXPECT_THROW(saglabat({ieraksts(0, QStringLiteral("L1"), QStringLiteral("A-1"), 1, 10), slikts}),
                 std::exception);
    EXPECT_EQ(viens(QStringLiteral("SELECT COUNT(*) FROM N_KLPREC WHERE ARTIKULS5 IN ('L1', 'R9')")),
              QStringLiteral("0"));
    EXPECT_EQ(viens(QStringLiteral("SELECT COUNT(*) FROM N_PRGRUP")), grupas);
    // This test puts no lines in beforehand, so the whole table can be expected empty.
    EXPECT_EQ(viens(QStringLiteral("SELECT COUNT(*) FROM O_PRECE")), QStringLiteral("0"));
    EXPECT_EQ(viens(QStringLiteral("SELECT DAT_SANEM FROM O_PAVADZ WHERE ISN = %1").arg(pz[0])),
              QStringLiteral("01.02.2024"));
}

// A feed whose read failed keeps its waybill, lines and dates; the others are refreshed.
TEST_F(LatakkoSaglabasanaTest, FailedFeedKeepsItsWaybill) {
    saglabat({ieraksts(0, QStringLiteral("L1"), QStringLiteral("A-1"), 1, 10),
              ieraksts(1, QStringLiteral("R1"), QStringLiteral("A-2"), 2, 10)});
    // The first save redated this waybill to today. Setting the old date back makes a second
    // redating visible; otherwise both outcomes would show the same day.
    db::Query(c(), QStringLiteral("UPDATE O_PAVADZ SET DAT_SANEM = '01.02.2024' WHERE ISN = %1").arg(pz[1]))
        .exec();
    // The changed date is committed before the next save begins, so it belongs to the starting
    // state and not to that save's work.
    c().shared().commitRetaining();
    iev.neizdevusies = {Barotne::RiepuZona};
    // Emptied so that the message looked for at the end can come only from the second save.
    zurnals.clear();
    // Records for the failed feed are passed in on purpose: R2 must be ignored, while L2 is saved
    // as usual.
    saglabat({ieraksts(0, QStringLiteral("L2"), QStringLiteral("A-3"), 5, 10),
              ieraksts(1, QStringLiteral("R2"), QStringLiteral("A-4"), 6, 10)});
    // L1 is missing from the second list and its feed was read, so its line is deleted and L2
    // takes its place.
    EXPECT_EQ(rindaNo(0), QStringLiteral("L2|10|5|T"));
    // R1 is missing from the second list too, but its feed is marked as failed, so absence does
    // not count as vanished and the line stays.
    EXPECT_EQ(rindaNo(1), QStringLiteral("R1|10|2|T"));
    EXPECT_EQ(viens(QStringLiteral("SELECT DAT_SANEM FROM O_PAVADZ WHERE ISN = %1").arg(pz[1])),
              QStringLiteral("01.02.2024"));
    EXPECT_EQ(viens(QStringLiteral("SELECT COUNT(*) FROM N_KLPREC WHERE ARTIKULS5 = 'R2'")),
              QStringLiteral("0"));
    EXPECT_TRUE(zurnals.contains(
        QStringLiteral("RiepuZona: datus neizdevās ielasīt, tās atlikumu pavadzīme netiek mainīta")));
}

// The save writes receiving lines, goods and the groups it adds, each under its own right: a clerk
// short of one is refused in that kind's words with nothing written, also when the refusal meets a
// group to add in the middle of the pass; a group already there asks nothing. The groups' refusals
// share their words, so each group's case gives the other group's right.
TEST_F(LatakkoSaglabasanaTest, AsksTheRightOfEachKindItWrites) {
    using V = RakstitajaVeids;
    {
        // The size group under the summer season and the maker are put in first, so that saving
        // zinami has no group to add and needs no group right.
        db::SaveScope s(c());
        const int vasara = viens(QStringLiteral("SELECT ISN FROM N_PRGRUP WHERE GNOS2 = 'S'")).toInt();
        ievietot(
            QStringLiteral("INSERT INTO N_PRGRUP (GNOS, ISPARENT) VALUES ('205/55R16', %1) RETURNING ISN")
                .arg(vasara));
        ievietot(QStringLiteral("INSERT INTO N_PAPILDGRUP3 (GNOS) VALUES ('Nokian') RETURNING ISN"));
        s.commit();
    }
    // a first record whose size group and maker are there, then one needing a new size group or maker
    const std::vector<PiegadesIeraksts> zinami = {
        ieraksts(0, QStringLiteral("L1"), QStringLiteral("A-1"), 1, 10)};
    // Both lists begin with the known record, so the group to add is met only after L1 has been
    // handled; a refusal there must also undo L1.
    std::vector<PiegadesIeraksts> jaunaGrupa = zinami, jaunsRazotajs = zinami;
    jaunaGrupa.push_back(ieraksts(0, QStringLiteral("L2"), QStringLiteral("A-2"), 2, 10));
    // Only the size changes and the maker stays known, so the size group's right is the one that
    // decides. The next list does the reverse with the maker.
    jaunaGrupa.back().PrecuGrupa = QStringLiteral("225/45R17");
    jaunsRazotajs.push_back(ieraksts(0, QStringLiteral("L3"), QStringLiteral("A-3"), 3, 10));
    jaunsRazotajs.back().BrandName = QStringLiteral("Viking");
    // Refusals come before the saved cases because the data carries over from row to row. Once
    // "225/45R17" or "Viking" has been added, the same list would find it and no longer ask for
    // the right. The second row has the right to add goods but lacks the one to change them, and
    // is still refused, although L1 is new.
    const struct {
        const char* tiesibas;
        // A reference to one of the three lists above, which must therefore outlive the table.
        const std::vector<PiegadesIeraksts>& saraksts;
        std::optional<std::pair<V, Darbiba>> atteikums; // none: saved
        const char* rindas;                             // the Latakko waybill's lines once saved
    } gadijumi[] = {
        {"11_TTTT", zinami, std::pair{V::Preces, Darbiba::Jauns}, ""},
        {"00_TFTF11_TTTT", zinami, std::pair{V::Preces, Darbiba::Labot}, ""},
        {"00_TTTT", zinami, std::pair{V::Sanemsana, Darbiba::Jauns}, ""},
        {"00_TTTT11_TTTT38_TTTT", jaunaGrupa, std::pair{V::PrecuGrupas, Darbiba::Jauns}, ""},
        {"00_TTTT11_TTTT!2_TTTT", jaunsRazotajs, std::pair{V::PapildGrupas3, Darbiba::Jauns}, ""},
        {"00_TTTT11_TTTT", zinami, std::nullopt, "L1|10|1|T"},
        {"00_TTTT11_TTTT!2_TTTT", jaunaGrupa, std::nullopt, "L1|10|1|T;L2|10|2|T"},
        {"00_TTTT11_TTTT38_TTTT", jaunsRazotajs, std::nullopt, "L1|10|1|T;L3|10|3|T"},
    };
    for (const auto& g : gadijumi) {
        // Names the rights and the last article in a failure, since the cases share the same
        // checks.
        SCOPED_TRACE(std::string(g.tiesibas) + ", last record " + g.saraksts.back().ARTIKULS5.toStdString());
        l.LietotajaTiesibas = QString::fromLatin1(g.tiesibas);
        // Taken anew for each case, because earlier cases may have changed the tables.
        const testlib::TabuluNospiedums bija = testlib::nospiedums(c());
        if (g.atteikums) {
            try {
                saglabat(g.saraksts);
                ADD_FAILURE() << "saved without the right";
            } catch (const core::Error& e) {
                EXPECT_EQ(e.message(), AtteikumaZina(g.atteikums->first, g.atteikums->second));
            }
            // Compares the tables before and after the refused save; an empty list of differences
            // means that nothing stayed written, not even the L1 that came first.
            EXPECT_EQ(testlib::atskiribasBezSledzenem(bija, testlib::nospiedums(c())), QStringList());
            continue;
        }
        saglabat(g.saraksts);
        // Each saved list replaces the waybill's lines: the last case shows L1 and L3, with the L2
        // of the case before it gone.
        EXPECT_EQ(rindaNo(0), QString::fromLatin1(g.rindas));
    }
    // L2 has the new size with the known maker and L3 the known size with the new maker. L2 is
    // still found here although its waybill line was deleted by the last save, because the goods
    // row itself remains.
    EXPECT_EQ(rindas(QStringLiteral("SELECT P.ARTIKULS5, G.GNOS, M.GNOS FROM N_KLPREC P JOIN N_PRGRUP G ON "
                                    "G.ISN = P.ISPRGRUPA JOIN N_PAPILDGRUP3 M ON M.ISN = P.ISPAPILDGRUP3 "
                                    "WHERE P.ARTIKULS5 IN ('L2', 'L3') ORDER BY 1")),
              (QStringList{QStringLiteral("L2|225/45R17|Nokian"), QStringLiteral("L3|205/55R16|Viking")}));
}

} // namespace
