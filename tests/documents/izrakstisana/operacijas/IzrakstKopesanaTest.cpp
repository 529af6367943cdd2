/*
 * Exercises copying a waybill by percentage, summing several waybills into one and writing them to
 * a workbook, with the results read back from a test database. The first two tests call the pure
 * quantity and number functions, while the others start from the source waybill pav, L1, which has
 * five lines. In most of them kopet() runs the copy and the new header, its lines, the log rows
 * and the source are compared with what was there before. Setup changes are committed before the
 * operation under test. The last test also swaps a pause hook that lives outside the fixture, so
 * it has to put it back.
 */
#include "documents/izrakstisana/operacijas/IzrakstKopesana.h"
#include "common/data/MainFormDati.h"
#include "common/data/Vaicajumi.h"
#include "common/rakstitaji/RakstitajuPamats.h"
#include "platform/core/Error.h"
#include "platform/db/DbError.h"
#include "platform/office/SheetReader.h"
#include "sesija/Vaicajumi.h"
#include "tests/documents/izrakstisana/IzrakstOperacijuVide.h"

namespace {

class IzrakstKopesanaTests : public IzrakstOperacijuVide {
protected:
    KopesanasVide vide() const {
        KopesanasVide v;
        v.Lietotajs = QStringLiteral("ADMIN");
        // The number question is answered in code, so a copy that asks it does not wait for a
        // user.
        v.jautatNumuru = [] { return PZNumuraIzvele::Paturet; };
        return v;
    }
    // The dataset opened by atvert() and the ISN passed later name the same waybill, so the two
    // cannot disagree. Both the environment and the dataset are built anew for a second copy
    // within one test.
    KopesanasRezultats kopet(const QString& procents) {
        return KopetPavadzimi(atvert(pav), d, d.LietotajaDati(), d.FirmasDati(), pav, procents, vide());
    }
    QString numurs(qint64 p) {
        return db::scalar<QString>(c(), QStringLiteral("SELECT NR_PAVADZ FROM O_PAVOUT WHERE ISN=:P"),
                                   {{"P", p}});
    }
};

TEST(IzrakstKopesana, QuantityOfACopy) {
    struct Gadijums {
        const char* procents;
        double daudzums;
        bool gabali;
        double sagaidams;
    };
    const Gadijums g[] = {{"100", 2.5, false, 2.5}, {"30", 10, true, 3},  {"30", 1, true, 0},
                          {"33", 7, false, 2.31},   {"50", 5, true, 2},   {"50", 7, true, 4},
                          {"", 5, false, 0},        {"abc", 5, false, 0}, {"0", 5, false, 0},
                          {" 25 ", 2, false, 0.5},  {"100", 7, true, 7}};
    for (const Gadijums& x : g)
        EXPECT_DOUBLE_EQ(KopijasDaudzums(QString::fromLatin1(x.procents), x.daudzums, x.gabali), x.sagaidams)
            << x.procents << " " << x.daudzums;
    for (const char* p : {"-1", "100.5", "250"})
        EXPECT_THROW(KopijasDaudzums(QString::fromLatin1(p), 5, false), core::Error) << p;
}

// The number is trimmed, the seven characters of -KOPIJA are added and the end is cut. Eight
// characters still fit whole (8 + 7 = 15), nine lose the last letter, and a number of 15 leaves no
// room for the suffix, so the copy's number equals the source's.
TEST(IzrakstKopesana, NumberOfACopyIsCutTo15Characters) {
    const std::pair<const char*, const char*> g[] = {{"77", "77-KOPIJA"},
                                                     {" 12 ", "12-KOPIJA"},
                                                     {"12345678", "12345678-KOPIJA"},
                                                     {"123456789", "123456789-KOPIJ"},
                                                     {"1234567890", "1234567890-KOPI"},
                                                     {"12345678901234", "12345678901234-"},
                                                     {"123456789012345", "123456789012345"},
                                                     {"", "-KOPIJA"}};
    for (const auto& [no, uz] : g)
        EXPECT_EQ(KopijasNumurs(QString::fromLatin1(no)), QString::fromLatin1(uz));
}

TEST_F(IzrakstKopesanaTests, CopyBelow100SplitsTheLinesAndNamesTheSkippedOnes) {
    const KopesanasRezultats r = kopet(QStringLiteral("30"));
    ASSERT_GT(r.Pavadzime, 0) << r.Atteikums.toStdString();
    EXPECT_EQ(numurs(r.Pavadzime), QStringLiteral("L1-KOPIJA"));
    // GAB1: 0.3 of one piece rounds to nothing; MAZ: 2 pieces with the stock already sold
    EXPECT_EQ(rindas(r.Pavadzime), (QStringList{"GABx3", "KGx2.1", "PAKx0.6"}));
    // What the copy took is subtracted from the source: GAB 10 becomes 3 and 7, KG 7 becomes 2.1
    // and 4.9, PAK 2 becomes 0.6 and 1.4. Lines that gave nothing keep their full quantity.
    EXPECT_EQ(rindas(pav), (QStringList{"GABx7", "KGx4.9", "GAB1x1", "PAKx1.4", "MAZx5"}));
    // Only the line short of stock is reported. GAB1, whose share rounded to zero, is left out of
    // the copy without being named.
    EXPECT_EQ(r.Izlaistas, QStringList{"MAZ"});
    EXPECT_EQ(db::scalar<QString>(c(), QStringLiteral("SELECT NELEGALIZ FROM O_PAVOUT WHERE ISN=:P"),
                                  {{"P", r.Pavadzime}}),
              QStringLiteral("F"));
    // the new header and its three lines, and the three source lines that kept the rest
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_OPERACIJAS WHERE TAUSTINS='J' AND BAZE IN ('O_PAVOUT', "
                       "'O_PRCOUT')"),
              4);
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_OPERACIJAS WHERE TAUSTINS='L' AND BAZE='O_PRCOUT'"), 3);
    vienotiba();
}

TEST_F(IzrakstKopesanaTests, CopyAt100LeavesTheSourceAndAnEmptyPercentageCopiesTheHeaderOnly) {
    const QStringList pirms = rindas(pav);
    const KopesanasRezultats r = kopet(QStringLiteral("100"));
    ASSERT_GT(r.Pavadzime, 0);
    EXPECT_EQ(rindas(r.Pavadzime), (QStringList{"GABx10", "KGx7", "GAB1x1", "PAKx2"}));
    EXPECT_EQ(r.Izlaistas, QStringList{"MAZ"});
    EXPECT_EQ(rindas(pav), pirms);
    vienotiba();

    // An empty percentage makes every quantity zero, so a header is still written but no line is
    // tried against the stock and MAZ is not reported this time.
    const KopesanasRezultats t = kopet(QString());
    ASSERT_GT(t.Pavadzime, 0);
    EXPECT_EQ(rindas(t.Pavadzime), QStringList());
    EXPECT_EQ(rindas(pav), pirms);
    EXPECT_TRUE(t.Izlaistas.isEmpty());
}

// A client whose group has IZV_TIKAI_KODS set is not carried over to the copy; the new header gets
// client 1 instead.
TEST_F(IzrakstKopesanaTests, CardOnlyClientBecomesClientOne) {
    izpildit("INSERT INTO N_KLGRUP (ISN, GNOS, IZV_TIKAI_KODS) VALUES (7, 'Kartes', 1)");
    izpildit("UPDATE N_KLIENT SET ISKLGRUPA=7 WHERE ISN=401");
    commit();
    const KopesanasRezultats r = kopet(QStringLiteral("100"));
    EXPECT_EQ(skaitlis("SELECT ISKLIENT FROM O_PAVOUT WHERE ISN=:P", {{"P", r.Pavadzime}}), 1);
}

TEST_F(IzrakstKopesanaTests, LocksAndBadPercentageChangeNothing) {
    struct Gadijums {
        const char* nosaukums;
        const char* sql;
        const char* procents;
        QString zina;
    };
    const BlokaTeksti t = LabosanasBlokaTeksti();
    // The expected texts come from LabosanasBlokaTeksti(), so rewording a message does not break
    // the test. An empty text means only the exception type is checked, and an empty statement
    // means the percentage alone causes the refusal.
    const Gadijums g[] = {
        {"locked day", "INSERT INTO O_DIENAS (ISN, DATUMS, FLAG) VALUES (1, '02.05.2024', 'T')", "50",
         t.Diena},
        {"locked waybill", "UPDATE O_PAVOUT SET PZ_BLOK='T'", "50", t.Bloks},
        {"exported", "UPDATE O_PAVOUT SET D365_ID='X1'", "50", t.Eksports},
        {"out of range", "", "101", {}},
    };
    for (const Gadijums& x : g) {
        SCOPED_TRACE(x.nosaukums);
        if (*x.sql) izpildit(QString::fromLatin1(x.sql));
        // Committed before the copy, so that a rollback during the refusal cannot take the case's
        // own setup with it.
        commit();
        const QStringList pirms = stavoklis();
        try {
            kopet(QString::fromLatin1(x.procents));
            ADD_FAILURE() << "not refused";
        } catch (const core::Error& e) {
            if (!x.zina.isEmpty()) {
                EXPECT_EQ(e.message(), x.zina);
            }
        }
        EXPECT_EQ(stavoklis(), pirms);
        // The locks are lifted before the next case; a day left locked could refuse the following
        // one with the wrong message.
        izpildit("DELETE FROM O_DIENAS");
        izpildit("UPDATE O_PAVOUT SET PZ_BLOK=NULL, D365_ID=NULL");
        commit();
    }
    // a locked source copied whole stays as it is and may be copied
    izpildit("UPDATE O_PAVOUT SET PZ_BLOK='T'");
    commit();
    EXPECT_GT(kopet(QStringLiteral("100")).Pavadzime, 0);
}

TEST_F(IzrakstKopesanaTests, AFailurePartWayLeavesNothingWritten) {
    c().executeImmediate(QStringLiteral("CREATE EXCEPTION ZV_KOP 'apturēts'"));
    commit();
    // The trigger fires on the source line of KG, the only one reduced to 4.9 (7 less 2.1) at 30
    // %. The failure therefore comes in the middle of the copy, after rows have already been
    // written.
    c().executeImmediate(QStringLiteral("CREATE TRIGGER ZV_KOP_BU FOR O_PRCOUT BEFORE UPDATE AS BEGIN IF "
                                        "(NEW.DAUDZUMS = 4.9) THEN EXCEPTION ZV_KOP; END"));
    commit();
    const QStringList pirms = stavoklis();
    const double galvas = skaitlis("SELECT COUNT(*) FROM O_PAVOUT");
    EXPECT_ANY_THROW(kopet(QStringLiteral("30")));
    EXPECT_EQ(stavoklis(), pirms);
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_PAVOUT"), galvas);
    // the header and the first line were saved before the failure: their log rows went with them
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_OPERACIJAS WHERE BAZE IN ('O_PAVOUT', 'O_PRCOUT')"), 0);
}

TEST_F(IzrakstKopesanaTests, SummaryGroupsByGoodsDiscountAndVat) {
    const int b = pavadzime("L2");
    rinda(b, gab, 1, 4);     // joins GAB 10 at 2: 11 at 24/11
    rinda(b, kg, 1, 3, -10); // another discount: a line of its own
    rinda(b, gab1, -1, 5);   // with +1 of the first waybill: nothing
    PavadzimesSummuProc(c(), b);
    commit();
    PrarekinatTekAtlikumus(GalvenaisSavienojums(d), d.TRAN_APREKINS());
    commit();
    const QStringList pirms = rindas(pav);
    // The waybill b supplies the header, hence the number L2-KOPIJA, and the list supplies the
    // lines to be summed.
    const KopesanasRezultats r =
        SummaraPavadzime(atvert(b), d, d.LietotajaDati(), d.FirmasDati(), b, {pav, b}, vide());
    ASSERT_GT(r.Pavadzime, 0);
    EXPECT_EQ(numurs(r.Pavadzime), QStringLiteral("L2-KOPIJA"));
    EXPECT_EQ(rindas(r.Pavadzime), (QStringList{"GABx11", "KGx1", "KGx7", "PAKx2"}));
    // The price of a joined line is the average weighted by quantity: (10 x 2 + 1 x 4) / 11 =
    // 24/11, about 2.18, not the plain average 3.
    EXPECT_NEAR(skaitlis("SELECT CENA FROM O_PRCOUT WHERE ISPAVOUT=:P AND ISPRECE=:G",
                         {{"P", r.Pavadzime}, {"G", gab}}),
                24.0 / 11, 1e-9);
    EXPECT_EQ(r.Izlaistas, QStringList{"MAZ"});
    EXPECT_EQ(rindas(pav), pirms);
    vienotiba();

    // An empty list of waybills and a header ISN of 0 are both refused with an exception, not
    // answered with an empty result.
    EXPECT_THROW(SummaraPavadzime(atvert(b), d, d.LietotajaDati(), d.FirmasDati(), b, {}, vide()),
                 core::Error);
    EXPECT_THROW(SummaraPavadzime(atvert(b), d, d.LietotajaDati(), d.FirmasDati(), 0, {pav}, vide()),
                 core::Error);
}

TEST_F(IzrakstKopesanaTests, WorkbookHasOneRowPerLineOfTheMarkedWaybills) {
    izpildit("UPDATE N_KLIENT SET IDKODS='A1', PASTINDEKS='LV-1000', ADRESE='Iela 1' WHERE ISN=401");
    izpildit("UPDATE N_KLPREC SET GNOS='Gabali', ARTIKULS2='G2' WHERE ISN=:P", {{"P", gab}});
    commit();
    const QString cels = dir.file(QStringLiteral("PZ_SUM.XLSX"));
    VeidoPZXLS(c(), {pav}, cels);
    office::SheetTable t;
    QString kluda;
    ASSERT_TRUE(office::SheetReader::readSheet(cels, {}, t, &kluda)) << kluda.toStdString();
    // The order of the columns is part of the check, and the indexes used on the row below depend
    // on it.
    EXPECT_EQ(t.fieldNames, (QStringList{"KL_NOS", "IDKODS", "PASTINDEKS", "KL_ADRESE", "KL_ADRESE2",
                                         "IZR_DAT", "PZ_SERIJA", "PZ_NR", "PRC_NOS", "PRC_ART", "PRC_ART2",
                                         "PRC_DAUDZ", "PRC_CENA", "PRC_ATL", "PVN"}));
    // All five lines are exported, including MAZ, which a copy would skip for lack of stock. The
    // assertion stops the test before rows[0] is read from an empty table.
    ASSERT_EQ(t.rows.size(), 5);
    const QVector<QVariant>& r = t.rows[0];
    EXPECT_EQ(r[0].toString(), QStringLiteral("Alfa"));
    EXPECT_EQ(r[1].toString(), QStringLiteral("A1"));
    EXPECT_EQ(r[5].toString(), QStringLiteral("02.05.2024"));
    EXPECT_EQ(r[7].toString(), QStringLiteral("L1"));
    EXPECT_EQ(r[8].toString(), QStringLiteral("Gabali"));
    EXPECT_EQ(r[10].toString(), QStringLiteral("G2"));
    EXPECT_EQ(r[11].typeId(), QMetaType::Double);
    EXPECT_DOUBLE_EQ(r[11].toDouble(), 10);
    EXPECT_DOUBLE_EQ(r[12].toDouble(), 2);
    EXPECT_DOUBLE_EQ(r[14].toDouble(), 21);
}

} // namespace

namespace {

// Another workstation holds the stock row of the copy's second line until the copy pauses: the whole
// copy is undone, holds nothing while it waits and is written again, instead of being refused.
TEST_F(IzrakstKopesanaTests, ALockedStockRowWritesTheWholeCopyAgain) {
    const auto cits = tdb.connect();
    // Setting ATLIKUMS to itself changes no value but locks the row until this connection commits.
    const auto mainit = [&](int prece) {
        db::Query q(*cits, "UPDATE O_TEKATLIK SET ATLIKUMS = ATLIKUMS WHERE ISPRECE = :P AND ISNODALA = 101");
        q.setParam(u"P", prece);
        q.exec();
    };
    mainit(kg);
    QStringList pauzes;
    const auto pauze = rakstitaji::Pauze();
    // Runs while the copy waits. The copy's first line, GAB, had already been handled, so getting
    // its stock row here proves the copy gave up its locks; a conflict would be noted as
    // "aiznemts". The commit then frees both rows, without which the next attempt would meet the
    // KG lock again.
    rakstitaji::Pauze() = [&](int) {
        try {
            mainit(gab);
            pauzes << "brivs";
        } catch (const db::Error& e) {
            pauzes << (e.isLockConflict() ? "aiznemts" : "kluda");
        }
        cits->shared().commitRetaining();
    };
    KopesanasRezultats r;
    // The hook captures local variables by reference, so it is restored on the exception path too;
    // left in place, it would be called after they are gone.
    try {
        r = kopet(QStringLiteral("100"));
    } catch (...) {
        rakstitaji::Pauze() = pauze;
        throw;
    }
    rakstitaji::Pauze() = pauze;
    ASSERT_GT(r.Pavadzime, 0) << r.Atteikums.toStdString();
    // Exactly one pause shows that the second attempt succeeded, and the single L1-KOPIJA header
    // below shows that the first attempt left none behind.
    EXPECT_EQ(pauzes, QStringList{"brivs"});
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_PAVOUT WHERE NR_PAVADZ = 'L1-KOPIJA'"), 1);
    EXPECT_EQ(rindas(r.Pavadzime).size(), rindas(pav).size() - r.Izlaistas.size());
}

} // namespace
