#include "common/data/MainFormDati.h"
#include "documents/pasutijumi/apstrade/PasutPiegadatDati.h"
#include "tests/documents/pasutijumi/apstrade/ApstradesVide.h"

#include "platform/core/Error.h"
#include "platform/db/MemTable.h"
#include <QDir>
#include <QTemporaryDir>

namespace {

class PasutPiegadatTests : public ApstradesVide {
protected:
    void SetUp() override {
        ApstradesVide::SetUp();
        izpildit("UPDATE N_KLIENT SET PIEGADAT = 'T' WHERE ISN = :K", {{"K", k3}});
        izpildit(
            "UPDATE N_KLPREC SET ISPRKLIENT = :K, BRUTOSVARS = 0.5, LITRAZA = 2, NODOKLIS = 12 WHERE ISN IN "
            "(:A, :B)",
            {{"K", k3}, {"A", pa}, {"B", pb}});
        commit();
    }
    // A buyer's order line of the period in a department, approved and shipped as given.
    void pircejs(int nodala, int prece, double daudz, double apstipr = 0, double atkr = 0) {
        const int h = pasutijums("P", QDate(2026, 12, 10), "PIEGADPIRCEJS=2, ISNODALA=:N", {{"N", nodala}});
        rinda(h, prece, daudz, 10, 0, 21, apstipr, atkr);
    }
    std::vector<PiegadatajaRinda> saraksts(int piegadatajs = 0) {
        return PasutPiegadatSaraksts(c(), QDate(2026, 12, 1), QDate(2026, 12, 31), piegadatajs);
    }
    QStringList galvas() {
        QStringList r;
        db::Query q(
            c(), "SELECT H.ISNODALA, H.NR_PAVADZ, H.PIEGADPIRCEJS, COUNT(L.ISN), SUM(L.DAUDZUMS), "
                 "MAX(L.NODOKLIS), MAX(L.CENA) FROM O_PASPAV H JOIN O_PASPRC L ON L.ISPASPAV = H.ISN WHERE "
                 "H.ISKLIENT = :K GROUP BY H.ISN, H.ISNODALA, H.NR_PAVADZ, H.PIEGADPIRCEJS ORDER BY H.ISN");
        q.setParam(u"K", k3);
        for (q.open(); !q.eof(); q.next())
            r << QStringLiteral("%1 %2 k%3 %4 lines %5 vat %6 @%7")
                     .arg(q.field(0).asInt() == nodA ? QStringLiteral("A") : QStringLiteral("B"),
                          q.field(1).asString().trimmed())
                     .arg(q.field(2).asInt())
                     .arg(q.field(3).asInt())
                     .arg(q.field(4).asDouble())
                     .arg(q.field(5).asDouble())
                     .arg(q.field(6).asDouble());
        return r;
    }
};

TEST_F(PasutPiegadatTests, ListsOnlyUntouchedLinesPerDepartmentWithTheNewestPrice) {
    pircejs(nodA, pa, 4);
    pircejs(nodA, pa, 1);
    pircejs(nodB, pa, 2);
    pircejs(nodA, pb, 3, 3);    // approved
    pircejs(nodA, pb, 3, 0, 1); // partly shipped
    pircejs(nodA, ps, 7);       // no supplier
    // receiving prices of goods A in department A (the setting-up receipt of the 1st at 1): the newest
    // counts
    for (const auto& [diena, cena] : {std::pair{5, 1.5}, std::pair{8, 2.25}}) {
        const int w = ievietot("INSERT INTO O_PAVADZ (ISKLIENT, ISNODALA, DAT_SANEM) VALUES (:K, :N, :D)",
                               {{"K", k3}, {"N", nodA}, {"D", QDate(2026, 12, diena)}});
        izpildit("INSERT INTO O_PRECE (ISPAVADZ, ISPRECE, DAUDZUMS, CENA) VALUES (:W, :P, 1, :C)",
                 {{"W", w}, {"P", pa}, {"C", cena}});
    }
    const auto r = saraksts();
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].ISNODALA, nodA);
    EXPECT_DOUBLE_EQ(r[0].DAUDZUMS, 5);
    EXPECT_DOUBLE_EQ(r[0].SVARS, 2.5);
    EXPECT_DOUBLE_EQ(r[0].APJOMS, 10);
    EXPECT_DOUBLE_EQ(r[0].Cena, 2.25);
    EXPECT_EQ(r[0].PIEGADATAJ, QStringLiteral("Beta filiāle"));
    EXPECT_EQ(r[1].ISNODALA, nodB);
    EXPECT_DOUBLE_EQ(r[1].Cena, 0); // no receiving history there
    EXPECT_TRUE(saraksts(k1).empty());

    // the list file holds the rows field by field in the list's order
    QTemporaryDir d;
    const QString fails = QDir(d.path()).filePath(QStringLiteral("PasutPiegadatPasutijumi.cds"));
    PasutPiegadatSaglabatSarakstu(r, fails);
    db::MemTable t;
    t.loadFromFile(fails);
    t.open();
    QStringList lauki;
    for (const db::FieldDef& f : t.definedFields())
        lauki << f.name;
    EXPECT_EQ(lauki.join(u','), QStringLiteral("PIEGADATAJ,ISPRKLIENT,PRECE,ISPRECE,ARTIKULS,DAUDZUMS,SVARS,"
                                               "APJOMS,SKKASTE,ISNODALA,CENA"));
    ASSERT_EQ(t.count(), 2);
    t.setRow(0);
    EXPECT_EQ(t.field(u"PIEGADATAJ").asString(), QStringLiteral("Beta filiāle"));
    EXPECT_EQ(t.field(u"ISNODALA").asInt(), nodA);
    EXPECT_DOUBLE_EQ(t.field(u"DAUDZUMS").asDouble(), 5);
    EXPECT_DOUBLE_EQ(t.field(u"Cena").asDouble(), 2.25);
    // a folder that cannot be written leaves the failure to the caller
    EXPECT_THROW(PasutPiegadatSaglabatSarakstu(r, QDir(d.path()).filePath(QStringLiteral("nav/x.cds"))),
                 core::Error);
}

TEST_F(PasutPiegadatTests, HeadersPerDepartmentLinesAddedOnRepeatAndAFailedLineAlone) {
    pircejs(nodA, pa, 5);
    pircejs(nodB, pa, 2);
    pircejs(nodA, pb, 1);
    commit();
    const QDate sodien(2026, 12, 14);
    std::vector<PiegadatajaRinda> r = saraksts();
    ASSERT_EQ(r.size(), 3u);
    r.push_back(r[0]);
    r.back().DAUDZUMS = 0; // edited to 0: skipped
    PiegadatajuPasutijumi x = PasutPiegadatApstiprinat(c(), d.LietotajaDati(), r, sodien);
    EXPECT_EQ(x.Rakstitas, 3);
    EXPECT_TRUE(x.Kludas.isEmpty());
    // VAT is the goods' own
    EXPECT_EQ(galvas(),
              (QStringList{"A AUTO PAS k1 2 lines 6 vat 12 @1", "B AUTO PAS k1 1 lines 2 vat 12 @0"}));

    // approving again adds to the day's headers; a line the database refuses is undone alone and named
    izpildit("CREATE EXCEPTION PIEG_TESTS 'atteikts'");
    commit();
    izpildit(QStringLiteral(
                 "CREATE TRIGGER PIEG_TESTS_BI FOR O_PASPRC BEFORE INSERT AS BEGIN IF (NEW.ISPRECE = %1) "
                 "THEN EXCEPTION PIEG_TESTS; END")
                 .arg(pb));
    commit();
    x = PasutPiegadatApstiprinat(c(), d.LietotajaDati(), saraksts(), sodien);
    EXPECT_EQ(x.Rakstitas, 2);
    ASSERT_EQ(x.Kludas.size(), 1);
    EXPECT_TRUE(x.Kludas[0].startsWith(QStringLiteral("ART-B ")));
    EXPECT_EQ(galvas(),
              (QStringList{"A AUTO PAS k1 3 lines 11 vat 12 @1", "B AUTO PAS k1 2 lines 4 vat 12 @0"}));

    // stopped at its third row (the refused line first), the approval keeps the line written before the
    // stop, leaves the last department untouched and says it stopped
    ui::RecordingProgress stop;
    stop.cancelAfter = 2;
    x = PasutPiegadatApstiprinat(c(), d.LietotajaDati(), saraksts(), sodien, stop);
    EXPECT_TRUE(x.Partraukts);
    EXPECT_EQ(x.Rakstitas, 1);
    EXPECT_EQ(x.Kludas.size(), 1);
    EXPECT_EQ(galvas(),
              (QStringList{"A AUTO PAS k1 4 lines 16 vat 12 @1", "B AUTO PAS k1 2 lines 4 vat 12 @0"}));

    // a locked day writes nothing
    izpildit("INSERT INTO O_DIENAS (DATUMS, FLAG) VALUES (:D, 'T')", {{"D", sodien}});
    EXPECT_THROW(PasutPiegadatApstiprinat(c(), d.LietotajaDati(), saraksts(), sodien), core::Error);
    EXPECT_EQ(galvas().size(), 2);
}

} // namespace
