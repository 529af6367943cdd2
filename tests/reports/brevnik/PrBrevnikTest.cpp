/*
 * Prints query results through TPrBrevnik and compares them with stored dumps, the text of an
 * exported PDF and the number of columns placed. SetUp inserts and commits a small set of sales; a
 * test then gets a form from Forma, sets its totals and groups, and runs it through
 * testlib::arSesiju. The statement's columns and the Ailes list correspond by position, so a
 * change in the order of one must be made in the other. The clock and captions are fixed to keep
 * the dumps repeatable.
 */
#include "platform/db/Sql.h"
#include "platform/report/Document.h"
#include "platform/report/Report.h"
#include "reports/brevnik/PrBrevnikForm.h"
#include "tests/reports/brevnik/BrevnikFixture.h"
#include "tests/testlib/FormasSesija.h"
#include "tests/testlib/Golden.h"
#include <QProcess>

using namespace brevniks;

namespace {

// Only apraksts is decoded as UTF-8, since the titles carry Latvian letters. A field name or type
// letter outside ASCII would be garbled here.
MyRec Aile(const char* vards, const char* apraksts, const char* tips, int dec, int platums) {
    MyRec r;
    r.FIELD_NAME = QString::fromLatin1(vards);
    r.FIELD_DESC = QString::fromUtf8(apraksts);
    r.FIELD_TYPE = QString::fromLatin1(tips);
    r.FIELD_DEC = dec;
    r.pikseli = platums;
    return r;
}

class PrBrevnikTests : public BrevnikTests {
protected:
    void SetUp() override {
        BrevnikTests::SetUp();
        // two departments, three goods lines; the second department's waybill has no payment date
        const qint64 kl = db::insertReturning(
            c(), QStringLiteral("INSERT INTO N_KLIENT (GNOS) VALUES ('SIA Pircējs') RETURNING ISN"));
        // Quantities and prices stay text and enter the INSERT as written, so 1.125 needs no
        // number formatting and keeps its decimal point.
        const struct {
            const char* nodala;
            const char* datums;
            const char* prece;
            const char* daudz;
            const char* cena;
        } rindas[] = {{"Rīga", "05.03.2026", "Maize", "2.5", "1.25"},
                      {"Rīga", "05.03.2026", "Piens", "4", "0.9"},
                      {"Valmiera", "06.03.2026", "Siers", "1.125", "7"}};
        QHash<QString, qint64> pz;
        for (const auto& r : rindas) {
            const QString n = QString::fromUtf8(r.nodala);
            // A department and its waybill are made on the first line that names it and reused
            // afterwards: the two Rīga lines share one waybill, so three lines give two.
            if (!pz.contains(n)) {
                const qint64 nod = db::insertReturning(
                    c(), QStringLiteral("INSERT INTO N_DEPART (GNOS) VALUES ('%1') RETURNING ISN").arg(n));
                pz[n] = db::insertReturning(
                    c(), QStringLiteral("INSERT INTO O_PAVOUT (ISKLIENT, ISNODALA, NR_PAVADZ, DATUMS) "
                                        "VALUES (%1, %2, '1', '%3') RETURNING ISN")
                             .arg(kl)
                             .arg(nod)
                             .arg(QString::fromLatin1(r.datums)));
            }
            const qint64 p = db::insertReturning(
                c(), QStringLiteral("INSERT INTO N_KLPREC (GNOS, NODOKLIS) VALUES ('%1', 21) RETURNING ISN")
                         .arg(QString::fromLatin1(r.prece)));
            db::Query(c(),
                      QStringLiteral("INSERT INTO O_PRCOUT (ISPAVOUT, ISPRECE, DAUDZUMS, CENA, PIECENOJ, "
                                     "NODOKLIS) VALUES (%1, %2, %3, %4, 0, 21)")
                          .arg(pz[n])
                          .arg(p)
                          .arg(QString::fromLatin1(r.daudz), QString::fromLatin1(r.cena)))
                .exec();
        }
        c().shared().commit();
    }
    // The caller owns the form and may still change its public fields before preparing it.
    // Subtotals, decimals, filter text and the ticked lists are left for the test to set.
    std::unique_ptr<TPrBrevnik> Forma(const QString& sql, std::vector<MyRec> ailes) {
        auto f = std::make_unique<TPrBrevnik>(c());
        f->QuickRep1.clock = [] { return QDateTime(QDate(2026, 3, 9), QTime(10, 15)); };
        f->Vaicajums = sql;
        f->Ailes = std::move(ailes);
        f->Virsraksts1 = QStringLiteral("Pārdotās preces");
        f->Virsraksts2 = QStringLiteral("Marts");
        f->Paraksts = QStringLiteral("Sagatavoja: Anna Ozola");
        return f;
    }
    // With on false the column stays in the sum or group list but is not chosen, which is how the
    // tests show that being listed is not enough.
    static Atzime Tick(const MyRec& r, bool on = true) { return Atzime{r, on}; }

    const MyRec nodala = Aile("N_DEPART.GNOS", "Nodaļa", "C", 0, 100);
    const MyRec prece = Aile("N_KLPREC.GNOS", "Prece", "C", 0, 120);
    const MyRec daudz = Aile("O_PRCOUT.DAUDZUMS", "Daudzums", "N", 2, 80);
    const MyRec cena = Aile("O_PRCOUT.CENA", "Cena", "N", 0, 60);
    const MyRec datums = Aile("O_PAVOUT.DATUMS", "Datums", "D", 0, 90);
    const MyRec tukss = Aile("O_PAVOUT.APMAKS_DAT", "Apmaksāts", "D", 0, 90);
    // The constant last column holds 30.12.1899, day zero of the date type, which has to print as
    // blank. The sorting keeps a department's rows together; without it a subtotal that resets on
    // a change of department could appear more than once for the same one.
    const QString sql = QStringLiteral(
        "SELECT N_DEPART.GNOS, N_KLPREC.GNOS, O_PRCOUT.DAUDZUMS, O_PRCOUT.CENA, O_PAVOUT.DATUMS, "
        "CAST('30.12.1899' AS DATE) AS TUKSS FROM O_PRCOUT JOIN O_PAVOUT ON O_PAVOUT.ISN = O_PRCOUT.ISPAVOUT "
        "JOIN N_DEPART ON N_DEPART.ISN = O_PAVOUT.ISNODALA JOIN N_KLPREC ON N_KLPREC.ISN = O_PRCOUT.ISPRECE "
        "ORDER BY 1, 2");
};

// Masks from the decimals (the setting over FIELD_DEC, "#0" without decimals), a total only for a
// ticked column, subtotals resetting per department, the empty date blank, the filter line.
TEST_F(PrBrevnikTests, TotalsSubtotalsMasksAndTheFilterLine) {
    // The leading " AND" is cut off but the space after it stays, hence two spaces after the
    // colon. A condition without that prefix is taken whole.
    EXPECT_EQ(TPrBrevnik::FiltraRinda(QStringLiteral(" AND O_PRCOUT.DAUDZUMS>0 ")),
              QStringLiteral("Atlase :  O_PRCOUT.DAUDZUMS>0 "));
    EXPECT_EQ(TPrBrevnik::FiltraRinda(QStringLiteral("(A=1)")), QStringLiteral("Atlase : (A=1)"));
    // A positive setting replaces the field's own decimals: 2 with setting 3 gives three places.
    // Zero or a negative setting falls back to FIELD_DEC, and a field with 0 decimals remains a
    // whole number even with setting 3.
    const struct {
        int fieldDec, iestatijums;
        const char* maska;
    } maskas[] = {{0, 3, "#0"}, {2, 3, "#0.000"}, {2, 0, "#0.00"}, {1, -1, "#0.0"}};
    for (const auto& m : maskas)
        EXPECT_EQ(TPrBrevnik::SkaitluMaska(Aile("X", "X", "N", m.fieldDec, 10), m.iestatijums),
                  QString::fromLatin1(m.maska));
    EXPECT_EQ(TPrBrevnik::DecimalzimesNo(QStringLiteral("3")), 3);
    // Text that is not a whole number counts as 0, which the masks above treat as no setting.
    EXPECT_EQ(TPrBrevnik::DecimalzimesNo(QStringLiteral("2,5")), 0);

    auto f = Forma(sql, {nodala, prece, daudz, cena, datums, tukss});
    f->Sumet = {Tick(daudz), Tick(cena, false)};
    f->Grupet = {Tick(nodala), Tick(prece, false)};
    f->Starpsumma = true;
    f->Decimalzimes = 3;
    f->Filtrs = QStringLiteral(" AND O_PRCOUT.DAUDZUMS>0 ");
    EXPECT_TRUE(testlib::matchesGolden(rep::dump(testlib::arSesiju(*f).prepare()),
                                       "tests/reports/brevnik/golden/kopsummas.dump"));
    EXPECT_EQ(f->Kluda(), QString());
    EXPECT_EQ(f->KolonnuSkaits(), 6);

    // without the subtotal flag no group footer, however the group list is ticked
    f->Starpsumma = false;
    // Zero returns the quantity to its own two decimals. Its total is 2.5 + 4 + 1.125 = 7.625, and
    // the PDF check below expects 7.62, so the exact half is not rounded up.
    f->Decimalzimes = 0;
    EXPECT_TRUE(testlib::matchesGolden(rep::dump(testlib::arSesiju(*f).prepare()),
                                       "tests/reports/brevnik/golden/bez_starpsummam.dump"));

    // The letter outside ASCII in the name makes the export cope with such a path too.
    const QString pdf = tmp.file(QStringLiteral("brivā.pdf"));
    testlib::arSesiju(*f).exportFile(pdf, rep::FileFormat::Pdf);
    QProcess pr;
    // The last argument "-" sends the text to standard output, where it is read below. The program
    // must be installed: if it cannot start, waitForFinished returns false and the test fails
    // there.
    pr.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(pr.waitForFinished(30000));
    const QString t = QString::fromUtf8(pr.readAllStandardOutput());
    for (const char* s :
         {"Pārdotās preces", "Marts", "Kopā", "7.62", "Sagatavoja: Anna Ozola", "Lappuse : 1"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(s))) << s << "\n" << t.toStdString();
}

// More than 31 columns print the first 31; columns past the band's edge are left out with their titles.
TEST_F(PrBrevnikTests, ColumnsStopAtThirtyOneAndAtTheBandsEdge) {
    QStringList izteiksmes;
    std::vector<MyRec> ailes;
    // At 20 wide plus a gap of 4, even 35 columns would end at 39 + 35 * 24 = 879, inside the edge
    // of 1047. What stops the printing here is therefore the number of slots and not the width.
    for (int i = 1; i <= 35; ++i) {
        izteiksmes << QStringLiteral("%1 AS K%1").arg(i);
        ailes.push_back(Aile("X", "K", "N", 0, 20));
        // Separate titles let the dump be searched for one column; the printed values are bare
        // numbers and cannot match "K32".
        ailes.back().FIELD_DESC = QStringLiteral("K%1").arg(i);
    }
    // RDB$DATABASE is Firebird's system table with one row, so the constants come back as a single
    // record.
    auto f = Forma(QStringLiteral("SELECT %1 FROM RDB$DATABASE").arg(izteiksmes.join(QStringLiteral(", "))),
                   ailes);
    const rep::Document d = testlib::arSesiju(*f).prepare();
    EXPECT_EQ(f->KolonnuSkaits(), TPrBrevnik::Sloti);
    const QString teksts = rep::dump(d);
    EXPECT_TRUE(teksts.contains(QStringLiteral("K31"))) << teksts.toStdString();
    EXPECT_FALSE(teksts.contains(QStringLiteral("K32")));

    // 39 + 404 + 404 holds two columns of 400; the third would end past 1047
    auto p =
        Forma(sql, {Aile("N_DEPART.GNOS", "Nodaļa", "C", 0, 400), Aile("N_KLPREC.GNOS", "Prece", "C", 0, 400),
                    Aile("O_PRCOUT.DAUDZUMS", "Daudzums", "N", 2, 400)});
    EXPECT_TRUE(testlib::matchesGolden(rep::dump(testlib::arSesiju(*p).prepare()),
                                       "tests/reports/brevnik/golden/malas.dump"));
    // The statement selects six columns and Ailes describes three, of which the third is dropped
    // at the edge.
    EXPECT_EQ(p->KolonnuSkaits(), 2);
}

} // namespace
