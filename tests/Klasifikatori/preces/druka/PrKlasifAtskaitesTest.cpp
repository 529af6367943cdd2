/*
 * Prepares the goods classifier reports straight from their form objects and compares the printed
 * texts and golden dumps. SetUp writes goods that differ in customs code, supplier, packaging,
 * scale flags and group, then commits them; a test creates a form on the same connection, sets its
 * parameters and passes it to sagatavot, which fixes the clock, hands over the session and
 * prepares the document. Several tests prepare the same form repeatedly, so they also cover what a
 * changed parameter or right does to a later run.
 */
#include "Klasifikatori/preces/druka/PrKlasifAtskaites.h"
#include "common/data/Operacijas.h"
#include "common/output/DrukasSesija.h"
#include "platform/db/SaveScope.h"
#include "platform/report/Render.h"
#include "tests/testlib/DrukasFixture.h"

namespace {

// Goods with and without customs codes, suppliers, packaging and scale flags, in two groups.
class KlasifAtskaitesTests : public DrukasTests {
protected:
    void SetUp() override {
        DrukasTests::SetUp();
        arzemju = ins("INSERT INTO N_KLIENT (GNOS, ARZEMPIEG) VALUES ('Foreign Ltd', 'T') RETURNING ISN");
        dzerieni = ins("INSERT INTO N_PRGRUP (GNOS) VALUES ('Dzērieni') RETURNING ISN");
        maizes = ins("INSERT INTO N_PRGRUP (GNOS) VALUES ('Maizes') RETURNING ISN");
        tuksa = ins("INSERT INTO N_PRGRUP (GNOS) VALUES ('Tukšā') RETURNING ISN");
        // water: empty code, foreign supplier, for both scales, no discount at the point of sale
        set(udens,
            "KN_KODS = '', ISPRKLIENT = %1, EXPSVARI = 'T', EXPSVARI2 = 'T', PRCNEDOTATL = 'T', "
            "PARDCENA1 = 1.5, PIECEN1 = 30, ISPRGRUPA = %2",
            arzemju, dzerieni);
        // packaging: null code, home supplier
        set(tara, "KN_KODS = NULL, ISPRKLIENT = %1, TARA = 'T', ISPRGRUPA = %2", klients, dzerieni);
        // timber: null code, no supplier
        set(koks, "KN_KODS = NULL, ISPRKLIENT = NULL, EXPSVARI = 'T', ISPRGRUPA = %1", maizes, 0);
        // bread: has a code, sold without discount, never received
        set(maize, "KN_KODS = '1905', PRCNEDOTATL = 'T', PARDCENA1 = 2, PIECEN1 = 25, ISPRGRUPA = %1", maizes,
            0);
        // two receipts of water: the later one's discounted price counts
        sanemsana("01.03.2024", 0.8, 0);
        // A discount is a negative percentage: 1.0 with -20 gives the 0.800 expected in the price
        // column.
        sanemsana("05.03.2024", 1.0, -20);
        db::SaveScope s(z.conn());
        // Committed so that the rows are visible beyond the transaction that wrote them.
        s.commit();
    }
    void TearDown() override {
        // The price test switches these rights on in the shared session data, so they are reset
        // here.
        z.dati.NERADITIEPCENU = z.dati.NERIEPCENUIEZIM = false;
        DrukasTests::TearDown();
    }
    // Fills the placeholders of the fragment `kas` first and only then puts the result into the
    // UPDATE, so the numbering of the two strings does not clash. A fragment that uses just %1 is
    // given 0 for b, which then has no placeholder to fill.
    void set(qint64 prece, const char* kas, qint64 a, qint64 b) {
        exec(QStringLiteral("UPDATE N_KLPREC SET %1 WHERE ISN = %2")
                 .arg(QString::fromUtf8(kas).arg(a).arg(b))
                 .arg(prece));
    }
    // Adds a one-unit receipt of water as a header and a line tied by the returned key. The single
    // date fills both '%2' places, so the received date and the waybill date are equal.
    void sanemsana(const char* datums, double cena, double atlaide) {
        const qint64 p =
            ins(QStringLiteral("INSERT INTO O_PAVADZ (ISNODALA, DAT_SANEM, DAT_PAVADZ) VALUES (%1, "
                               "'%2', '%2') RETURNING ISN")
                    .arg(nodala)
                    .arg(QString::fromLatin1(datums)));
        exec(QStringLiteral(
                 "INSERT INTO O_PRECE (ISPAVADZ, ISPRECE, DAUDZUMS, CENA, ATLAIDE) VALUES (%1, %2, 1, "
                 "%3, %4)")
                 .arg(p)
                 .arg(udens)
                 .arg(cena)
                 .arg(atlaide));
    }
    // a run as the goods window starts it, handing the user and the firm of the session
    template <class F> rep::Document sagatavot(const std::unique_ptr<F>& f) {
        // A fixed time of printing keeps the golden dumps the same from run to run.
        f->QuickRep1.clock = [] { return QDateTime(QDate(2024, 4, 2), QTime(10, 0)); };
        // Handed over anew before each prepare, which is how a right changed in z.dati between two
        // runs reaches a form that already exists.
        UzstaditSesiju(*f, z.dati.LietotajaDati(), z.dati.FirmasDati());
        return f->QuickRep1.prepare();
    }
    QString teksts(const rep::Document& d, const char* el) {
        return textsOf(d, QString::fromLatin1(el)).join('|');
    }
    qint64 arzemju = 0, dzerieni = 0, maizes = 0, tuksa = 0;
};

TEST_F(KlasifAtskaitesTests, WithoutCustomsCodesAllAndForeignSuppliersOnly) {
    const auto f = std::make_unique<TPrKlasifZovadeBezKN>(z.conn());
    const rep::Document visas = sagatavot(f);
    EXPECT_TRUE(testlib::matchesGolden(rep::dump(visas), "tests/Klasifikatori/preces/druka/bez_kn.dump"));
    // empty and null codes alike, the schema's "Nav noteikts" row among them; ordered by article
    EXPECT_EQ(teksts(visas, "QRDBText1"), QStringLiteral("|A-1|K-1|T-1"));
    // Of the goods without a code, water has the foreign supplier and packaging a home one, so the
    // narrowed run leaves A-1 alone.
    f->UzstaditParametru(QStringLiteral("TikaiArzemju"), true);
    const rep::Document arz = sagatavot(f);
    EXPECT_EQ(teksts(arz, "QRDBText1"), QStringLiteral("A-1")); // timber has no supplier at all
    EXPECT_EQ(teksts(arz, "QRSysData3"),
              QStringLiteral("ZOVADE BEZ KN KODIEM TIKAI PAR ĀRZEMJU PIEGĀDĀTĀJIEM"));
    // The form was prepared twice, and both runs are counted under the same name although the
    // second printed a longer title.
    EXPECT_EQ(atskaitesRindas(z.conn(), QStringLiteral("PrKlasifZovadeBezKN ZOVADE BEZ KN KODIEM")), 2);
}

TEST_F(KlasifAtskaitesTests, GoodsWithSuppliersAndTheirLatestReceiptPrice) {
    const auto f = std::make_unique<TPrKlasifPrecuSaraksts>(z.conn());
    const rep::Document d = sagatavot(f);
    EXPECT_TRUE(
        testlib::matchesGolden(rep::dump(d), "tests/Klasifikatori/preces/druka/ar_piegadatajiem.dump"));
    // group name order: drinks before breads; the later receipt with its discount
    EXPECT_EQ(teksts(d, "QRDBText2"), QStringLiteral("Ūdens 0,5 l|Maize"));
    // Bread has no supplier, yet it keeps its row: the text after the separator is empty.
    EXPECT_EQ(teksts(d, "QRDBText3"), QStringLiteral("Foreign Ltd|"));
    EXPECT_EQ(teksts(d, "QRDBText4"), QStringLiteral("0.800|0.000"));
    // a user who may not see the prices of flagged goods: only bread is flagged
    exec(QStringLiteral("UPDATE N_KLPREC SET NERIEPCENUUSER = 'T' WHERE ISN = %1").arg(maize));
    // This right hides prices of flagged goods only, so water still shows 0.800 while bread turns
    // from 0.000 to dashes.
    z.dati.NERIEPCENUIEZIM = true;
    EXPECT_EQ(teksts(sagatavot(f), "QRDBText4"), QStringLiteral("0.800|---"));
    // This right hides the price whatever the flag on the goods says, so water is masked too.
    z.dati.NERADITIEPCENU = true;
    EXPECT_EQ(teksts(sagatavot(f), "QRDBText4"), QStringLiteral("---|---"));
}

TEST_F(KlasifAtskaitesTests, PackagingAndWeighedGoods) {
    const auto f = std::make_unique<TPrKlasifTara>(z.conn());
    // Mode 1 lists packaging and mode 2 weighed goods. The mode is set once as a field and once by
    // name, so both ways are covered.
    f->Rezims = 1;
    EXPECT_EQ(teksts(sagatavot(f), "QRDBText1"), QStringLiteral("T-1"));
    f->UzstaditParametru(QStringLiteral("Rezims"), 2);
    const rep::Document d = sagatavot(f);
    EXPECT_TRUE(testlib::matchesGolden(rep::dump(d), "tests/Klasifikatori/preces/druka/sveramas.dump"));
    EXPECT_EQ(teksts(d, "QRDBText1"), QStringLiteral("A-1|K-1")); // both scales: once
    EXPECT_EQ(teksts(d, "QRSysData3"), QStringLiteral("SVERAMĀS ZOVADE"));
}

TEST_F(KlasifAtskaitesTests, ChangesOfThePeriodNewestFirst) {
    // Writes one row of the operations log for a goods item. An empty remark is stored as null and
    // not as an empty string, as the check of the first character in p1 and p2 decides.
    const auto logs = [this](const char* t, const char* p1, const char* p2, const char* kad, qint64 prece) {
        db::Query q(z.conn(),
                    QStringLiteral("INSERT INTO O_OPERACIJAS (TAUSTINS, IEVKODS, IEVDAT, BAZE, ISN_BAZE, "
                                   "PIEZIMES, PIEZIMES2) VALUES (:T, 'ADMIN', :D, 'N_KLPREC', :B, :P1, "
                                   ":P2)"));
        q.setParam(u"T", QString::fromLatin1(t));
        q.setParam(u"D", QDateTime::fromString(QString::fromLatin1(kad), QStringLiteral("dd.MM.yyyy HH:mm")));
        q.setParam(u"B", prece);
        q.setParam(u"P1", *p1 ? db::Value(QString::fromUtf8(p1)) : db::Value());
        q.setParam(u"P2", *p2 ? db::Value(QString::fromUtf8(p2)) : db::Value());
        q.exec();
    };
    logs("J", "Jauna prece", "", "01.03.2024 09:00", udens);
    logs("L", "", "GNOS:A->B | ", "31.03.2024 23:30", maize); // the last day counts whole
    logs("PVN", "x", "y", "15.03.2024 12:00", 999999);        // a deleted goods item: no name
    // Midnight of 1 April is the first moment after the period, so this row must stay out while
    // the one of 31 March 23:30 stays in.
    logs("D", "ārpus", "", "01.04.2024 00:00", udens);
    const auto f = std::make_unique<TPrN_KLPRECIzmainas>(z.conn());
    f->DatumsNo = QDate(2024, 3, 1);
    f->DatumsLidz = QDate(2024, 3, 31);
    const rep::Document d = sagatavot(f);
    EXPECT_TRUE(testlib::matchesGolden(rep::dump(d), "tests/Klasifikatori/preces/druka/izmainas.dump"));
    EXPECT_EQ(teksts(d, "QRDBText1"), QStringLiteral("Labots|PVN|Jauns"));
    // The first remark itself ends in "| ", and teksts() adds its own separator after it, hence "|
    // |". The two remarks of a row are joined by a space, as in "x y", with no stray space when
    // one of them is null.
    EXPECT_EQ(teksts(d, "QRDBText5"), QStringLiteral("GNOS:A->B | |x y|Jauna prece"));
    // The row whose goods key matches nothing is still printed, with an empty name between the two
    // separators.
    EXPECT_EQ(teksts(d, "QRDBText2"), QStringLiteral("Maize||Ūdens 0,5 l"));
    EXPECT_EQ(teksts(d, "QRDBText4").section('|', 0, 0), QStringLiteral("31.03.2024 23:30:00"));
    EXPECT_EQ(teksts(d, "QRSysData3"),
              QStringLiteral("IZDARĪTĀS IZMAIŅAS PREČU SARAKSTĀ 01.03.2024-31.03.2024"));
}

TEST_F(KlasifAtskaitesTests, GroupsWithTheirGoodsInTreeOrder) {
    const auto f = std::make_unique<TPrPrecuGruapsZovade>(z.conn());
    // Each entry is a pair of group key and caption. The list's order is the print order, and the
    // caption is printed as given, including the leading spaces that indent a child group.
    f->UzstaditParametru(QStringLiteral("Grupas"),
                         QVariantList{QVariantList{int(maizes), QStringLiteral("Maizes")},
                                      QVariantList{int(tuksa), QStringLiteral("Tukšā")},
                                      QVariantList{int(dzerieni), QStringLiteral("  Dzērieni")}});
    const rep::Document d = sagatavot(f);
    EXPECT_TRUE(
        testlib::matchesGolden(rep::dump(d), "tests/Klasifikatori/preces/druka/grupas_ar_precem.dump"));
    EXPECT_EQ(teksts(d, "QRDBText3"), QStringLiteral("Maizes|  Dzērieni")); // the empty group prints nothing
    // Timber and bread belong to Maizes, water and packaging to Dzērieni, so the goods come in
    // pairs under their group.
    EXPECT_EQ(teksts(d, "QRDBText1"), QStringLiteral("K-1|M-1|A-1|T-1"));
    // a second run holds only its own rows
    EXPECT_EQ(teksts(sagatavot(f), "QRDBText1"), QStringLiteral("K-1|M-1|A-1|T-1"));
}

} // namespace
