#include "documents/sanemsana/PavadzKopesana.h"
#include "SanemsanaVide.h"
#include "common/data/MainFormDati.h"
#include "common/data/Vaicajumi.h"
#include "common/rakstitaji/RakstitajuPamats.h"
#include "common/stock/TekAtlikumi.h"
#include "documents/sanemsana/PieskIzmaksas.h"
#include "platform/db/DbError.h"
#include "sesija/Vaicajumi.h"

namespace {

class PavadzKopesana : public SanemsanaVide {
protected:
    void atlikumiSaskan(const char* kur) {
        SCOPED_TRACE(kur);
        const QString pec = tekAtlikumi();
        PrarekinatTekAtlikumus(GalvenaisSavienojums(d), d.TRAN_APREKINS());
        EXPECT_EQ(pec, tekAtlikumi());
    }
    int pavadzSkaits() { return int(skaitlis("SELECT COUNT(*) FROM O_PAVADZ")); }
};

TEST(KopijasNumurs, TrimmedSuffixedAndCut) {
    EXPECT_EQ(KopijasNumurs("ABCDEFGHIJK"), "ABCDEFGHIJK-KOP");
    EXPECT_EQ(KopijasNumurs("A1 "), "A1-KOPIJA");
    EXPECT_EQ(KopijasNumurs(""), "-KOPIJA");
}

TEST_F(PavadzKopesana, PaidSourceGivesAFullUnpaidCopyWithStockLogAndTotals) {
    const int h = galva("P-7", QDate(2024, 3, 5), 0, 0,
                        "APMAKS_SUM=50, APMAKS_DOK='MAKS-1', PZ_BLOK='T', TRANSP_IZM=12, CITAS_2=4, "
                        "KOMENTARS='Komentārs', PZ_SERIJA='AB', PIECENOJ=-2, ATTACH_1_NAME='a.pdf'");
    rinda(h, preceX, 2, 10);
    const int r2 = rinda(h, preceY, 3, 4.5, "USD", 0.9);
    rinda(h, preceX, 1.5, 8);
    izpildit("UPDATE O_PRECE SET ISSERTIF = 0 WHERE ISN = :I", {{"I", r2}});
    izpildit("UPDATE O_PRECE SET ISSERTIF = 44 WHERE ISPAVADZ = :H AND ISPRECE = :P AND DAUDZUMS = 2",
             {{"H", h}, {"P", preceX}});
    commit();
    PrarekinatTekAtlikumus(GalvenaisSavienojums(d), d.TRAN_APREKINS());
    const QString pirms = tekAtlikumi();

    const PavadzKopija k = KopetPavadzimi(d, c(), h, QString(), d.LietotajaVards);
    ASSERT_EQ(k.kluda.nr, 0) << k.kluda.teksts.toStdString();
    ASSERT_GT(k.isn, h);
    db::Query g(c(), "SELECT * FROM O_PAVADZ WHERE ISN = :I");
    g.setParam(u"I", k.isn);
    g.open();
    EXPECT_EQ(g.field(u"NR_PAVADZ").asString(), "P-7-KOPIJA");
    EXPECT_EQ(g.field(u"APMAKS_SUM").asDouble(), 0);
    EXPECT_TRUE(g.field(u"APMAKS_DOK").isNull());
    EXPECT_TRUE(g.field(u"PZ_BLOK").isNull());
    EXPECT_TRUE(g.field(u"ATTACH_1_NAME").isNull());
    EXPECT_EQ(g.field(u"CITAS_2").asDouble(), 0);
    EXPECT_EQ(g.field(u"TRANSP_IZM").asDouble(), 12);
    EXPECT_EQ(g.field(u"KOMENTARS").asString(), "Komentārs");
    EXPECT_EQ(g.field(u"PZ_SERIJA").asString(), "AB");
    EXPECT_EQ(g.field(u"PIECENOJ").asDouble(), -2);
    EXPECT_EQ(g.field(u"QUIVO_EXPORT").asString(), "F");
    EXPECT_EQ(g.field(u"ISNODALA").asInt(), nodA);
    // the totals follow the lines at once
    const double liniju =
        skaitlis("SELECT SUM(ROUND_MONEY(CENA * DAUDZUMS * (1 + ATLAIDE / 100) * (1 + NODOKLIS "
                 "/ 100))) FROM O_PRECE WHERE ISPAVADZ = :H",
                 {{"H", k.isn}});
    EXPECT_NEAR(g.field(u"KOPSUMMA").asDouble(), liniju, 0.011);
    EXPECT_EQ(g.field(u"KOPSUMMA").asDouble(),
              skaitlis("SELECT KOPSUMMA FROM O_PAVADZ WHERE ISN = :H", {{"H", h}}));
    g.close();

    db::Query l(
        c(), "SELECT ISPRECE, DAUDZUMS, CENA, VALUTA, VAL_KURSS, ISSERTIF FROM O_PRECE WHERE ISPAVADZ = :H "
             "ORDER BY ISN");
    l.setParam(u"H", k.isn);
    QStringList rindas;
    for (l.open(); !l.eof(); l.next())
        rindas << QString("%1/%2/%3/%4/%5/%6")
                      .arg(l.field(0).asInt() == preceX ? "X" : "Y")
                      .arg(l.field(1).asDouble())
                      .arg(l.field(2).asDouble())
                      .arg(l.field(3).asString())
                      .arg(l.field(4).asDouble())
                      .arg(l.field(5).asInt());
    EXPECT_EQ(rindas.join(' '), "X/2/10/EUR/1/44 Y/3/4.5/USD/0.9/1 X/1.5/8/EUR/1/1");
    // header and three lines logged as created
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_OPERACIJAS WHERE TAUSTINS = 'J' AND NUMURS = 'P-7-KOPIJA'"),
              4);
    EXPECT_NE(tekAtlikumi(), pirms);
    // the source's 3.5 and 3 (rebuilt before) and the copy's
    EXPECT_EQ(tekAtlikumi(), QString("%1/%2/F=7 %3/%2/F=6").arg(preceX).arg(nodA).arg(preceY));
    atlikumiSaskan("pēc kopēšanas");
}

TEST_F(PavadzKopesana, RefusedByAHeaderCheckWritesNothing) {
    const int h = galva("S-1", QDate(2024, 3, 6));
    rinda(h, preceX, 2);
    ievietot("INSERT INTO O_DIENAS (DATUMS, FLAG) VALUES (:D, 'T')", {{"D", QDate(2024, 3, 6)}});
    const int pircejaPZ = galva("S-2", QDate(2024, 3, 7), 0, pircejs);
    rinda(pircejaPZ, preceX, 2);
    commit();
    const int skaits = pavadzSkaits();
    const QString atl = tekAtlikumi();
    const struct { int avots, nr; } cases[] = {{h, 4}, {pircejaPZ, 11}};
    for (const auto& cs : cases) {
        const PavadzKopija k = KopetPavadzimi(d, c(), cs.avots, QString(), d.LietotajaVards);
        EXPECT_EQ(k.isn, 0);
        EXPECT_EQ(k.kluda.nr, cs.nr) << k.kluda.teksts.toStdString();
    }
    // a department the user may not work with
    const PavadzKopija k = KopetPavadzimi(d, c(), pircejaPZ, QString::number(nodB) + ",", d.LietotajaVards);
    EXPECT_EQ(k.kluda.nr, 11);
    EXPECT_EQ(pavadzSkaits(), skaits);
    EXPECT_EQ(tekAtlikumi(), atl);
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_OPERACIJAS WHERE NUMURS LIKE '%KOPIJA'"), 0);
}

TEST_F(PavadzKopesana, AFailingLineLeavesNoHeaderNoLineNoStock) {
    const int h = galva("T-1", QDate(2024, 3, 5));
    rinda(h, preceX, 2);
    rinda(h, preceY, 5);
    commit();
    definet({"CREATE EXCEPTION KOPIJA_TESTS 'tests'",
             "CREATE TRIGGER KOPIJA_TESTS_BI FOR O_PRECE ACTIVE BEFORE INSERT POSITION 50 AS BEGIN IF "
             "(NEW.DAUDZUMS = 5) THEN EXCEPTION KOPIJA_TESTS; END"});
    const int skaits = pavadzSkaits();
    const QString atl = tekAtlikumi();
    EXPECT_THROW(KopetPavadzimi(d, c(), h, QString(), d.LietotajaVards), core::Error);
    EXPECT_EQ(pavadzSkaits(), skaits);
    EXPECT_EQ(tekAtlikumi(), atl);
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_OPERACIJAS WHERE NUMURS LIKE '%KOPIJA'"), 0);
}

} // namespace

namespace {

// Another workstation holds the stock row of the copy's second goods item until the copy pauses.
TEST_F(PavadzKopesana, ALockedStockRowWritesTheWholeCopyAgainHoldingNothingMeanwhile) {
    const int h = galva("P-9", QDate(2024, 3, 5));
    rinda(h, preceX, 2, 10);
    rinda(h, preceY, 3, 4);
    commit();
    PrarekinatTekAtlikumus(GalvenaisSavienojums(d), d.TRAN_APREKINS());
    commit();
    const auto cits = tdb.connect();
    const auto mainit = [&](int prece) {
        db::Query q(*cits, "UPDATE O_TEKATLIK SET ATLIKUMS = ATLIKUMS WHERE ISPRECE = :P AND ISNODALA = :N");
        q.setParams({{"P", prece}, {"N", nodA}});
        q.exec();
    };
    mainit(preceY);
    QStringList pauzes;
    const auto pauze = rakstitaji::Pauze();
    rakstitaji::Pauze() = [&](int) {
        // the first line's stock row is free while the copy waits: nothing of it is held
        try {
            mainit(preceX);
            pauzes << "brivs";
        } catch (const db::Error& e) {
            pauzes << (e.isLockConflict() ? "aiznemts" : "kluda");
        }
        cits->shared().commitRetaining();
    };
    PavadzKopija k;
    try {
        k = KopetPavadzimi(d, c(), h, QString(), d.LietotajaVards);
    } catch (...) {
        rakstitaji::Pauze() = pauze;
        throw;
    }
    rakstitaji::Pauze() = pauze;
    ASSERT_EQ(k.kluda.nr, 0) << k.kluda.teksts.toStdString();
    EXPECT_EQ(pauzes, QStringList{"brivs"});
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_PAVADZ WHERE NR_PAVADZ = 'P-9-KOPIJA'"), 1);
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_PRECE WHERE ISPAVADZ = :H", {{"H", k.isn}}), 2);
    atlikumiSaskan("pēc kopijas");
}

} // namespace
