#include "exchange/via3l/Via3lImports.h"
#include "app/PrecuSaites.h"
#include "common/rakstitaji/RakstitajuPamats.h"
#include "common/rakstitaji/RakstitajuPreces.h"
#include "platform/core/CodePage.h"
#include "platform/core/Error.h"
#include "platform/core/FileLimits.h"
#include "platform/core/NumberFormat.h"
#include "platform/db/Query.h"
#include "tests/testlib/BibliotekasVide.h"
#include "tests/testlib/OuterFiles.h"
#include "tests/testlib/TempDir.h"

namespace {

QStringList Fails(const QString& id, const QString& klients, const QStringList& rindas) {
    QStringList r{"<?xml version=\"1.0\" encoding=\"windows-1257\" ?>", "<TPLSalesInvoiceData>", "\t<TPLSalesInvoiceSpec>",
                  "\t\t<OriginalInvoiceId>" + id + "</OriginalInvoiceId>", "\t\t<CustAccount>" + klients + "</CustAccount>",
                  "\t</TPLSalesInvoiceSpec>"};
    for (const QString& l : rindas) {
        const QStringList v = l.split(u'|');
        r << "\t<TPLSalesInvoiceLine>" << "\t\t<ItemId>" + v[0] + "</ItemId>" << "\t\t<Qty>" + v[1] + "</Qty>"
          << "\t\t<SalesPrice>" + v[2] + "</SalesPrice>" << "\t\t<LinePercent>" + v[3] + "</LinePercent>"
          << "\t\t<ExciseFrom>" + v.value(4) + "</ExciseFrom>" << "\t</TPLSalesInvoiceLine>";
    }
    r << "</TPLSalesInvoiceData>";
    return r;
}

class Via3lImports : public BibliotekasVide {
protected:
    void SetUp() override {
        BibliotekasVide::SetUp();
        RegistretPrecuSaites();
        nodala = ievietot("INSERT INTO N_DEPART (GNOS) VALUES ('Noliktava')");
        const int k = ievietot("INSERT INTO N_KLIENT (GNOS, IDKODS) VALUES ('Pircējs', 'C-1')");
        p1 = ievietot("INSERT INTO N_KLPREC (GNOS, ARTIKULS, ISPRGRUPA, NODOKLIS) VALUES ('Sula', 'A-1', 1, 21)");
        p2 = ievietot("INSERT INTO N_KLPREC (GNOS, ARTIKULS, ISPRGRUPA, NODOKLIS) VALUES ('Maize', 'B-2', 1, 12)");
        h = ievietot(QStringLiteral("INSERT INTO O_PAVOUT (ISKLIENT, ISNODALA, DATUMS, PZ_SERIJA, NR_PAVADZ, NELEGALIZ) "
                                    "VALUES (%1, %2, '01.12.2026', 'AB-12', '0034', 'F')").arg(k).arg(nodala));
        izpildit(QStringLiteral("INSERT INTO O_PRCOUT (ISPAVOUT, ISPRECE, DAUDZUMS, CENA, PIECENOJ, NODOKLIS) VALUES (%1, "
                                "%2, 3, 2.5, -5, 21)").arg(h).arg(p1));
        izpildit(QStringLiteral("INSERT INTO O_PRCOUT (ISPAVOUT, ISPRECE, DAUDZUMS, CENA, PIECENOJ, NODOKLIS) VALUES (%1, "
                                "%2, 1, 4, 0, 12)").arg(h).arg(p2));
        commit();
    }
    void TearDown() override {
        rakstitaji::Preces() = {};
        BibliotekasVide::TearDown();
    }
    Via3lImportaRezultats importet(const QStringList& f) {
        const Via3lFails fails =
            Via3lLasitFailu(core::toCp1257(f.join(QStringLiteral("\r\n"))), QStringLiteral("v.XML"));
        return Via3lImportetPavadzimi(c(), c(), d.LietotajaDati(), fails, QDate(2026, 12, 2));
    }
    QStringList Rindas() {
        QStringList r;
        db::Query q(c(), QStringLiteral("SELECT P.ARTIKULS, L.DAUDZUMS, L.CENA, L.PIECENOJ FROM O_PRCOUT L JOIN N_KLPREC P "
                                        "ON P.ISN = L.ISPRECE WHERE L.ISPAVOUT = %1 ORDER BY L.ISN").arg(h));
        for (q.open(); !q.eof(); q.next())
            r << QStringLiteral("%1 %2 %3 %4").arg(q.field(0).asString()).arg(q.field(1).asDouble()).arg(q.field(2).asDouble()).arg(q.field(3).asDouble());
        return r;
    }
    int nodala = 0, p1 = 0, p2 = 0, h = 0;
};

} // namespace

TEST(Via3lSadalitId, SeriesAndNumber) {
    EXPECT_EQ(Via3lSadalitId("AB-12-0034"), std::make_pair(QString("AB-12"), QString("0034")));
    EXPECT_EQ(Via3lSadalitId("0034"), std::make_pair(QString(), QString("0034")));
    EXPECT_EQ(Via3lSadalitId("AB-"), std::make_pair(QString(), QString("AB-")));
}

// The first line as shipped (a discount of 5 equal to the line's -5) stays; the second shipped short is
// changed with the stock moved back by the difference and one log row; the third is added. The totals
// follow the lines. Imported again, the first two stay as they are and nothing is added.
TEST_F(Via3lImports, LinesComparedChangedAndAdded) {
    const double atlikums0 = skaitlis(QStringLiteral("SELECT COALESCE(SUM(ATLIKUMS), 0) FROM O_TEKATLIK WHERE ISPRECE = %1").arg(p2));
    const QStringList f = Fails("AB-12-0034", "C-1", {"A-1|3|2.5|5|", "B-2|0.5|4|0|", "JAUNA-9|2|1.5|0|"});
    Via3lImportaRezultats r = importet(f);
    EXPECT_TRUE(r.pienemts);
    EXPECT_EQ(r.mainitas, 1);
    EXPECT_EQ(r.pievienotas, 1);
    EXPECT_EQ(Rindas(), (QStringList{"A-1 3 2.5 -5", "B-2 0.5 4 0", "JAUNA-9 2 1.5 0"}));
    EXPECT_EQ(skaitlis(QStringLiteral("SELECT COALESCE(SUM(ATLIKUMS), 0) FROM O_TEKATLIK WHERE ISPRECE = %1").arg(p2)),
              atlikums0 + 0.5);
    EXPECT_EQ(skaitlis(QStringLiteral("SELECT COUNT(*) FROM O_OPERACIJAS WHERE PIEZIMES STARTING WITH 'VIA3L korekcija no "
                                      "FTP, iIspavout=%1'").arg(h)),
              1);
    EXPECT_NEAR(skaitlis(QStringLiteral("SELECT BEZPVNSUMMA FROM O_PAVOUT WHERE ISN = %1").arg(h)),
                skaitlis(QStringLiteral("SELECT SUM(CENA * DAUDZUMS * (1 + PIECENOJ / 100)) FROM O_PRCOUT WHERE ISPAVOUT = %1").arg(h)),
                0.01);
    r = importet(f);
    EXPECT_EQ(r.pievienotas, 0);
    EXPECT_LE(r.mainitas, 1);
    EXPECT_EQ(Rindas().size(), 3);
}

// Another workstation holds the second line's stock row: the whole waybill's changes are undone and
// made again once the row is free, so each line is changed, counted and logged once.
TEST_F(Via3lImports, AHeldStockRowChangesTheWaybillAgainWhole) {
    izpildit(QStringLiteral(
                 "INSERT INTO O_TEKATLIK (ISPRECE, ISNODALA, NELEGALIZ, ATLIKUMS) VALUES (%1, %2, 'F', 0)")
                 .arg(p2)
                 .arg(nodala));
    commit();
    const std::unique_ptr<db::Connection> cits = tdb.connect();
    db::Query turet(*cits,
                    QStringLiteral("UPDATE O_TEKATLIK SET ATLIKUMS = ATLIKUMS WHERE ISPRECE = %1").arg(p2));
    turet.exec();
    const std::function<void(int)> pauze = rakstitaji::Pauze();
    int pauzes = 0;
    rakstitaji::Pauze() = [&](int) {
        if (++pauzes == 2) cits->shared().commitRetaining();
    };
    const Via3lImportaRezultats r =
        importet(Fails("AB-12-0034", "C-1", {"A-1|4|2.5|5|", "B-2|0.5|4|0|", "JAUNA-9|2|1.5|0|"}));
    rakstitaji::Pauze() = pauze;
    EXPECT_EQ(pauzes, 2);
    EXPECT_EQ(r.mainitas, 2);
    EXPECT_EQ(r.pievienotas, 1);
    EXPECT_EQ(Rindas(), (QStringList{"A-1 4 2.5 -5", "B-2 0.5 4 0", "JAUNA-9 2 1.5 0"}));
    EXPECT_EQ(
        skaitlis(QStringLiteral(
                     "SELECT COUNT(*) FROM O_OPERACIJAS WHERE PIEZIMES STARTING WITH 'VIA3L korekcija no "
                     "FTP, iIspavout=%1'")
                     .arg(h)),
        2);
}

// A shipped line with a value that is no number undoes the whole file; a file for a waybill not found
// counts as taken in with its status line; a file without its header is not taken.
TEST_F(Via3lImports, BadNumberUnknownWaybillAndNoHeader) {
    const QStringList pirms = Rindas();
    EXPECT_THROW(importet(Fails("AB-12-0034", "C-1", {"A-1|9|2.5|5|", "B-2|x|4|0|"})), core::Error);
    EXPECT_EQ(Rindas(), pirms);
    const Via3lImportaRezultats r = importet(Fails("AB-12-0034", "C-9", {"A-1|9|2.5|5|"}));
    EXPECT_TRUE(r.pienemts);
    EXPECT_EQ(r.zinojums, "Pavadzīme 0034 klienta kodam C-9 nav atrasta !!!");
    EXPECT_FALSE(importet({"<TPLSalesInvoiceData>", "</TPLSalesInvoiceData>"}).pienemts);
    EXPECT_EQ(Rindas(), pirms);
}

namespace {
QByteArray via3lFails(const char* daudzums) {
    return core::toCp1257(Fails("AB-12-0034", "C-1",
                                {"A-1|3|2.5|5|", QStringLiteral("B-2|%1|4|0|").arg(QLatin1String(daudzums))})
                              .join(QStringLiteral("\r\n")) +
                          QStringLiteral("\r\n"));
}
} // namespace

// The shipped-waybill file against what it must refuse: cut, one byte, another format, 2 GB, a 100 MB
// line, and a quantity of 1e308, NaN or "12,5"; each named by the file and its line, within the kit's
// time and memory, before anything is written.
TEST(Via3lFaili, HostileFilesAndValuesAreRefusedWithTheirLine) {
    core::setDecimalSeparator(QLatin1Char('.'));
    const QString vards = QStringLiteral("V-1.XML");
    const Via3lFails labs = Via3lLasitFailu(via3lFails("0.5"), vards);
    ASSERT_EQ(labs.rindas.size(), 2u);
    EXPECT_EQ(labs.rindas[1].daudzums, 0.5);
    EXPECT_EQ(labs.rindas[0].piecenoj, -5);
    EXPECT_EQ(labs.rindas[1].rinda, 14);
    testlib::TempDir dir;
    for (const testlib::HostileFile& h : testlib::hostileFiles(via3lFails("1"))) {
        const testlib::ChildRead r = testlib::writeAndReadHostile(h, dir.file(vards), [&](const QString& p) {
            try {
                const Via3lFails f =
                    Via3lLasitFailu(core::readOuterFile(p, core::OuterFile::PartnerText), vards);
                // a file of another kind is left where it is, unread; it must not pass as one of ours
                return f.irDati ? QStringLiteral("read %1").arg(vards)
                                : QStringLiteral("not ours %1").arg(vards);
            } catch (const core::Error& e) {
                return e.message();
            }
        });
        testlib::expectHostileRefused(h, r, vards);
        EXPECT_FALSE(r.message.startsWith(QStringLiteral("read"))) << h.what;
    }
    for (const char* v : {"1e308", "NaN", "12,5", "", "2000000000"}) {
        try {
            Via3lLasitFailu(via3lFails(v), vards);
            ADD_FAILURE() << v << " read";
        } catch (const core::Error& e) {
            EXPECT_TRUE(e.message().startsWith(QStringLiteral("Failā V-1.XML 16. rindā: Qty")))
                << e.message().toStdString();
        }
    }
    EXPECT_EQ(Via3lLasitFailu(via3lFails("-0"), vards).rindas[1].daudzums, 0.0);
}
