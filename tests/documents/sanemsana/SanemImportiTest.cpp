/*
 * Runs the imports that fill receiving waybills from text files, price lists and group files
 * against a test database, and checks the rows, certificates, log rows, totals and stock they
 * leave. A test makes its waybill with the fixture's helpers, has a Lasit function parse literal
 * file text, and hands the parsed records to the matching import together with the user and the
 * waybill key. Refusals are tested by comparing a text dump of the tables before and after the
 * call. Stopped imports and rows held by another connection test that a file is written whole or
 * not at all. Set-up rows have to be committed before a failing import, because its rollback would
 * take them away too.
 */
#include "documents/sanemsana/SanemImporti.h"
#include "common/data/MainFormDati.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/data/Vaicajumi.h"
#include "common/rakstitaji/RakstitajuPamats.h"
#include "common/stock/TekAtlikumi.h"
#include "documents/sanemsana/SanemNoPasutijumiem.h"
#include "documents/sanemsana/SanemNoSaraksta.h"
#include "documents/sanemsana/SanemXlsxImporti.h"
#include "platform/core/CodePage.h"
#include "platform/core/Error.h"
#include "sesija/Vaicajumi.h"
#include "tests/documents/sanemsana/ImportuParbaudes.h"
#include "tests/documents/sanemsana/SanemsanaVide.h"
#include "tests/testlib/AizturetsAtlikums.h"
#include "tests/testlib/CitsLietotajs.h"
#include <QDir>
#include <QFile>

// Holds what the import tests share: a 21 % rate on both goods, a dump of the written tables, the
// check that a failed import changed nothing, and ready Mirdex settings.
class SanemImporti : public SanemsanaVide {
protected:
    void SetUp() override {
        SanemsanaVide::SetUp();
        aktuRakstitajs();
        // Several tests rest on this rate: a gross price of 12.1 becomes 10 net, and 21 is the
        // value looked for in the NODOKLIS of a written line. It is committed so that the rollback
        // of a failing import does not undo it.
        izpildit("UPDATE N_KLPREC SET NODOKLIS = 21 WHERE ISN IN (:X, :Y)", {{"X", preceX}, {"Y", preceY}});
        commit();
    }
    // What the imports write, as one text: headers, lines, certificates, log rows and the stock.
    QString izraksts() {
        // The rows are read in key order, so two dumps differ only when the data does. A line's
        // price, rate, certificate and additional price stand in one string, which lets a test
        // look for a whole line with a single contains().
        QStringList l;
        db::Query g(c(), "SELECT ISN, NR_PAVADZ, ISKLIENT, ISNODALA, ISAGENTS FROM O_PAVADZ ORDER BY ISN");
        for (g.open(); !g.eof(); g.next())
            l << QString("G %1 %2 k%3 n%4 a%5")
                     .arg(g.field(0).asInt())
                     .arg(g.field(1).asString())
                     .arg(g.field(2).asInt())
                     .arg(g.field(3).asInt())
                     .arg(g.field(4).asInt());
        db::Query r(c(),
                    "SELECT ISPAVADZ, ISPRECE, DAUDZUMS, CENA, NODOKLIS, ISSERTIF, VAL_KURSS, CENA_PAP2 FROM "
                    "O_PRECE ORDER BY ISN");
        for (r.open(); !r.eof(); r.next())
            l << QString("R %1 p%2 q%3 c%4 v%5 s%6 k%7 pap%8")
                     .arg(r.field(0).asInt())
                     .arg(r.field(1).asInt())
                     .arg(r.field(2).asDouble())
                     .arg(r.field(3).asDouble())
                     .arg(r.field(4).asDouble())
                     .arg(r.field(5).asInt())
                     .arg(r.field(6).asDouble())
                     .arg(r.field(7).asDouble());
        // The certificate with key 1 is left out: it is the one that lines without a code of their
        // own carry, as the s1 in the expected texts shows. A certificate with an expiry date gets
        // a suffix, so a test can tell that none was set.
        db::Query s(c(), "SELECT GNOS, DERIGSLIDZ FROM N_SERTIF WHERE ISN > 1 ORDER BY ISN");
        for (s.open(); !s.eof(); s.next())
            l << "S " + s.field(0).asString() + (s.field(1).isNull() ? "" : " ar datumu");
        // A count is enough here: a log row left behind by a failed import changes the number and
        // with it the whole dump.
        l << QString("O %1").arg(skaitlis("SELECT COUNT(*) FROM O_OPERACIJAS"));
        l << "A " + tekAtlikumi();
        return l.join('\n');
    }
    void atlikumiSaskan() {
        ImportaAtlikumiSaskan(d, [this] { return tekAtlikumi(); });
    }
    // A bad file: one message, nothing written.
    void neko(const std::function<void()>& f, const QString& zinasDala) {
        // The test's own pending rows are committed first. Otherwise the import's rollback would
        // remove them as well, and the dump afterwards would differ although the import wrote
        // nothing.
        commit();
        ImportsNekoNeraksta([this] { return izraksts(); }, f, zinasDala);
    }
    // With pavadzime 0 there is no current waybill, so a goods record that comes before any header
    // has nowhere to go and is refused. The fixed sodien makes the day lock and the name of the
    // log file predictable, and the log lands in the test's own folder because faila points there.
    MirdexImports mirdex(int pavadzime = 0) {
        MirdexImports i;
        i.faila = mape.filePath("MIRDEX.BAR");
        i.pavadzime = pavadzime;
        i.nodala = nodA;
        i.agents = agents;
        i.sodien = QDate(2026, 12, 16);
        return i;
    }
};

// One file passes through all the record forms. Its first record goes into the existing waybill,
// PZ-1 gets X1 and Y1, NAV goes to the log, PZ-2 gets one Y1, and the empty line ends the reading
// before the last record.
TEST_F(SanemImporti, MirdexHeadersLinesPricesAndNotFoundLog) {
    const int esosa = galva("E1", QDate(2026, 12, 1));
    rinda(esosa, preceY, 1, 4.5); // Y's last purchase price
    // Client 1 receives the waybill whose client code is not found, so this flag decides the VAT
    // of PZ-2: its line must carry 0, while the line of the same goods in PZ-1 keeps 21.
    izpildit("UPDATE N_KLIENT SET NAVAPGRNOD = 'T' WHERE ISN = 1");
    commit();
    PrarekinatTekAtlikumus(GalvenaisSavienojums(d), d.TRAN_APREKINS());
    const QByteArray fails = core::toCp1257(u"00001,9X1,2\n" // before any header: into the current waybill
                                            u"00001,X,PZ-1,PIEGĀ\n"
                                            u"00001,A,X1,3,2,5\n"      // price with a comma
                                            u"00002,Y1,2\n"            // no kind field: Y1 without a price
                                            u"00003,B,NAV,1,1\n"       // unknown article
                                            u"00001,X,PZ-2,NEZINĀMS\n" // unknown client code: client 1
                                            u"00001,D,Y1,1.5,1.25\n"
                                            u"\n"
                                            u"00001,A,X1,100\n");
    izpildit("UPDATE N_KLPREC SET ARTIKULI_N = '|9x1|' WHERE ISN = :X", {{"X", preceX}});
    commit();
    // stopped after a header and lines were written: nothing stays, no log of unknown articles
    ImportsApturets(
        c(),
        [&](ui::IProgress& p) {
            ImportetMirdex(d, c(), d.LietotajaDati(), d.FirmasDati(), LasitMirdex(fails, "MIRDEX.BAR"),
                           mirdex(esosa), p);
        },
        5);
    // The log is a file and no database rollback would remove it, so its absence has to be checked
    // apart from the tables.
    EXPECT_TRUE(QDir(mape.path()).entryList({"NEIEGAJA*"}).isEmpty());
    ui::RecordingProgress soli;
    const MirdexRezultats r = ImportetMirdex(d, c(), d.LietotajaDati(), d.FirmasDati(),
                                             LasitMirdex(fails, "MIRDEX.BAR"), mirdex(esosa), soli);
    // The progress must arrive exactly at the maximum it announced, although the file holds a
    // record that gives no line and text that is not read.
    EXPECT_EQ(soli.steps, soli.maximum);
    // The existing waybill counts as the first of the three because the record before any header
    // was written into it; PZ-1 and PZ-2 follow in file order, which the indexes below depend on.
    ASSERT_EQ(r.pavadzimes.size(), 3u);
    // Only written lines count: 9X1, X1, Y1 and the Y1 of PZ-2. NAV is not among them.
    EXPECT_EQ(r.rindas, 4);
    const int pz1 = r.pavadzimes[1], pz2 = r.pavadzimes[2];
    EXPECT_EQ(skaitlis("SELECT ISKLIENT FROM O_PAVADZ WHERE ISN = :H", {{"H", pz1}}), piegadatajs);
    EXPECT_EQ(skaitlis("SELECT ISKLIENT FROM O_PAVADZ WHERE ISN = :H", {{"H", pz2}}), 1);
    EXPECT_EQ(skaitlis("SELECT ISNODALA FROM O_PAVADZ WHERE ISN = :H", {{"H", pz1}}), nodA);
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_PRECE WHERE ISPAVADZ = :H AND ISPRECE = :X",
                       {{"H", esosa}, {"X", preceX}}),
              1); // found inside ARTIKULI_N, whatever the case
    // The price 2,5 is cut in two by the same comma that separates the fields, so the reader has
    // to join the last two parts again; taken alone, the first part would give 2.
    EXPECT_EQ(skaitlis("SELECT CENA FROM O_PRECE WHERE ISPAVADZ = :H AND ISPRECE = :X",
                       {{"H", pz1}, {"X", preceX}}),
              2.5);
    // The record 00002,Y1,2 has no price, so the line takes the 4.5 of the last purchase, put into
    // the existing waybill at the start of the test.
    EXPECT_EQ(skaitlis("SELECT CENA FROM O_PRECE WHERE ISPAVADZ = :H AND ISPRECE = :Y",
                       {{"H", pz1}, {"Y", preceY}}),
              4.5);
    EXPECT_EQ(skaitlis("SELECT DAUDZUMS FROM O_PRECE WHERE ISPAVADZ = :H", {{"H", pz2}}), 1.5);
    EXPECT_EQ(skaitlis("SELECT NODOKLIS FROM O_PRECE WHERE ISPAVADZ = :H", {{"H", pz2}}),
              0); // client without VAT
    EXPECT_EQ(skaitlis("SELECT NODOKLIS FROM O_PRECE WHERE ISPAVADZ = :H", {{"H", pz1}}), 21);
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_PRECE WHERE ISPAVADZ = :H AND ISPRECE = :X",
                       {{"H", pz1}, {"X", preceX}}),
              1); // the record after the empty line is not read
    // each line's log row carries the line's own key
    db::Query q(c(), "SELECT ISN FROM O_PRECE WHERE ISPAVADZ IN (:A, :B)");
    q.setParam(u"A", pz1);
    q.setParam(u"B", pz2);
    // Looks for a log row by table and key together, since a line and a waybill may have the same
    // key number. Exactly one is expected for a new row, so both a lacking and a doubled entry
    // fail.
    auto zurnalaRindas = [&](const char* tabula, int isn) {
        return skaitlis(
            "SELECT COUNT(*) FROM O_OPERACIJAS WHERE TAUSTINS = 'J' AND BAZE = :T AND ISN_BAZE = :I",
            {{"T", tabula}, {"I", isn}});
    };
    for (q.open(); !q.eof(); q.next())
        EXPECT_EQ(zurnalaRindas("O_PRECE", q.field(0).asInt()), 1);
    EXPECT_EQ(zurnalaRindas("O_PAVADZ", pz1), 1);
    atlikumiSaskan();

    ASSERT_FALSE(r.neatrastoZurnals.isEmpty());
    // The date in the name is the sodien handed in with the settings, not the clock of the
    // machine.
    EXPECT_TRUE(r.neatrastoZurnals.endsWith("NEIEGAJA_16.12.2026.BAR"));
    QFile f(r.neatrastoZurnals);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The whole record follows the article as it was read, so the user can find it in the file.
    // Comparing all bytes also proves that no other record was logged and that the line ends with
    // CR LF.
    EXPECT_EQ(f.readAll(), QByteArray("Nav atrasts NAV 00003,B,NAV,1,1\r\n"));
}

// The header totals of an import are made once per waybill at its end, equal to a sum of their lines,
// and the lines' own totals triggers work again after it, a failed import included.
TEST_F(SanemImporti, MirdexTotalsOnceAndTriggersBackAfterwards) {
    auto summas = [this] {
        QStringList l;
        db::Query q(c(),
                    "SELECT ISN, BEZPVNSUMMA, PVNSUMMA, KOPSUMMA, PARDKOPSUMMA FROM O_PAVADZ ORDER BY ISN");
        for (q.open(); !q.eof(); q.next())
            l << QString("%1 %2 %3 %4 %5")
                     .arg(q.field(0).asInt())
                     .arg(q.field(1).asDouble())
                     .arg(q.field(2).asDouble())
                     .arg(q.field(3).asDouble())
                     .arg(q.field(4).asDouble());
        return l.join('\n');
    };
    // Recomputes the totals of all waybills with the database procedure and returns them in the
    // same form as summas(), so the two texts can be compared directly. The keys are collected
    // before the procedure runs, so the query is not still reading O_PAVADZ while its rows are
    // being updated.
    auto parrekinatas = [&] {
        db::Query q(c(), "SELECT ISN FROM O_PAVADZ");
        std::vector<int> visas;
        for (q.open(); !q.eof(); q.next())
            visas.push_back(q.field(0).asInt());
        for (int h : visas)
            izpildit("EXECUTE PROCEDURE UPD_O_PAVADZ_SUM(:H)", {{"H", h}});
        return summas();
    };
    const MirdexRezultats r =
        ImportetMirdex(d, c(), d.LietotajaDati(), d.FirmasDati(),
                       LasitMirdex(core::toCp1257(u"00001,X,PZ-1,PIEGĀ\n00001,A,X1,3,2.5\n00002,A,Y1,2,1.25\n"
                                                  u"00001,X,PZ-2,PIEGĀ\n00001,A,X1,1,4\n"),
                                   "M.BAR"),
                       mirdex());
    ASSERT_EQ(r.pavadzimes.size(), 2u);
    // 3 pieces at 2.5 and 2 at 1.25 give 7.5 + 2.5 = 10.
    EXPECT_EQ(skaitlis("SELECT BEZPVNSUMMA FROM O_PAVADZ WHERE ISN = :H", {{"H", r.pavadzimes[0]}}), 10);
    const QString pec = summas();
    EXPECT_EQ(parrekinatas(), pec);
    // This line is added outside the import, so only the triggers can bring it into the total: the
    // 4 from the import plus 6 makes 10. Had they stayed switched off, the sum would still be 4.
    rinda(r.pavadzimes[1], preceY, 1, 6);
    EXPECT_EQ(skaitlis("SELECT BEZPVNSUMMA FROM O_PAVADZ WHERE ISN = :H", {{"H", r.pavadzimes[1]}}), 10);
    commit();

    // Makes the database itself fail on a chosen line: quantity 99 raises an exception in the
    // middle of an import, after an earlier line has already been accepted.
    definet({"CREATE EXCEPTION E_IMPORTS_TESTS 'tests'",
             "CREATE TRIGGER IMPORTS_TESTS_BI FOR O_PRECE ACTIVE BEFORE INSERT POSITION 50 AS BEGIN IF "
             "(NEW.DAUDZUMS = 99) THEN EXCEPTION E_IMPORTS_TESTS; END"});
    // The pause between write attempts is a hook shared by the whole program. It is replaced with
    // one that returns at once, so the test does not wait, and the old one is put back at the end
    // for the tests that follow.
    const auto pauze = rakstitaji::Pauze();
    rakstitaji::Pauze() = [](int) {};
    // The first record is good and the second is stopped by the trigger, so the total below has to
    // stay 10: the accepted line must go together with the refused one.
    EXPECT_THROW(ImportetMirdex(d, c(), d.LietotajaDati(), d.FirmasDati(),
                                LasitMirdex("00001,A,X1,1,1\n00001,A,X1,99,1\n", "M.BAR"),
                                mirdex(r.pavadzimes[1])),
                 core::Error);
    EXPECT_EQ(skaitlis("SELECT BEZPVNSUMMA FROM O_PAVADZ WHERE ISN = :H", {{"H", r.pavadzimes[1]}}), 10);
    // The same proof as after the successful import: 10 + 5 = 15 comes out only if the failed
    // import also left the totals triggers working.
    rinda(r.pavadzimes[1], preceY, 1, 5);
    EXPECT_EQ(skaitlis("SELECT BEZPVNSUMMA FROM O_PAVADZ WHERE ISN = :H", {{"H", r.pavadzimes[1]}}), 15);
    rakstitaji::Pauze() = pauze;
}

TEST_F(SanemImporti, MirdexBadHeaderWritesNothing) {
    // The locked day is the sodien of the settings, the date a new header would get, so the import
    // is refused at the header, before its goods line matters.
    izpildit("INSERT INTO O_DIENAS (DATUMS, FLAG) VALUES (:D, 'T')", {{"D", QDate(2026, 12, 16)}});
    neko(
        [&] {
            ImportetMirdex(d, c(), d.LietotajaDati(), d.FirmasDati(),
                           LasitMirdex("00001,X,PZ,PIEGĀ\n00001,A,X1,1\n", "M.BAR"), mirdex());
        },
        QString::fromUtf8("Datums ir bloķēts"));
    // The lock has to go before the next cases, or they would be refused for the date and never
    // get to the check of the client.
    izpildit("DELETE FROM O_DIENAS");
    neko(
        [&] {
            ImportetMirdex(d, c(), d.LietotajaDati(), d.FirmasDati(),
                           LasitMirdex(core::toCp1257(u"00001,X,PZ,BLOĶĒ\n00001,A,X1,1\n"), "M.BAR"),
                           mirdex());
        },
        QString::fromUtf8("klients bloķēts"));
    // No header and no current waybill: the message has to name the file and the record number.
    // The name comes from faila in the settings, not from the M.BAR handed to the reader.
    neko(
        [&] {
            ImportetMirdex(d, c(), d.LietotajaDati(), d.FirmasDati(), LasitMirdex("00001,A,X1,1\n", "M.BAR"),
                           mirdex());
        },
        "MIRDEX.BAR: 1");
    // the line written before the bad header does not stay either
    const int h = galva("Z", QDate(2026, 12, 10));
    neko(
        [&] {
            ImportetMirdex(d, c(), d.LietotajaDati(), d.FirmasDati(),
                           LasitMirdex(core::toCp1257(u"00001,A,X1,1\n00001,X,PZ,PIRCĒ\n"), "M.BAR"),
                           mirdex(h));
        },
        QString::fromUtf8("pircējs"));
    // A locked waybill refuses new lines even when its day is open and the file has no header that
    // could be at fault.
    izpildit("UPDATE O_PAVADZ SET PZ_BLOK = 'T' WHERE ISN = :H", {{"H", h}});
    neko(
        [&] {
            ImportetMirdex(d, c(), d.LietotajaDati(), d.FirmasDati(), LasitMirdex("00001,A,X1,1\n", "M.BAR"),
                           mirdex(h));
        },
        QString::fromUtf8("Pavadzīme ir bloķēta"));
}

TEST_F(SanemImporti, ImeiLinesCertificatesAndCurrency) {
    const int h = galva("I1", QDate(2026, 12, 10));
    izpildit("INSERT INTO N_VALUTA (INOS, DATUMS, KURSS) VALUES ('USD', :D, 0.9)",
             {{"D", QDate(2026, 12, 1)}});
    // The fields used are the article, quantity, amount, IMEI code and currency, from the third
    // on. The third record has no IMEI and an amount in USD, and the last names an article no
    // goods have.
    const QByteArray fails = "a\tb\tX1\t1\t100\tIMEI-1\t\r\n"
                             "a\tb\tX1\t1\t100\tIMEI-2\t\r\n"
                             "a\tb\tX1\t2\t300\t\tUSD\r\n"
                             "a\tb\tNAV\t1\t5\tIMEI-9\t\r\n";
    QStringList zinas;
    const auto rindas = LasitImeiTekstu(fails, "IMEI.TXT");
    commit(); // a stopped unit rolls back what is still open
    // Stopped after two steps, the import must take back both the lines and the certificates made
    // so far; otherwise the full run below would start from leftovers and the counts further down
    // would be wrong.
    ImportsApturets(
        c(),
        [&](ui::IProgress& p) { ImportetImei(d, c(), d.LietotajaDati(), d.FirmasDati(), h, rindas, {}, p); },
        2);
    // Three of the four records become lines. An article that is not found does not stop the
    // import: it is reported through the callback and the rest is written.
    EXPECT_EQ(ImportetImei(d, c(), d.LietotajaDati(), d.FirmasDati(), h, rindas,
                           [&](const QString& z) { zinas << z; }),
              3);
    EXPECT_EQ(zinas, QStringList{"Artikuls NAV nav atrasts !!!"});
    const QString pec = izraksts();
    // IMEI-9 gets its certificate although its article is not found and it has no line, so
    // certificates are made regardless of the goods.
    EXPECT_TRUE(pec.contains("S IMEI-1\nS IMEI-2\nS IMEI-9\n")) << qPrintable(pec);
    EXPECT_FALSE(pec.contains("ar datumu"));
    // The amount is for the whole record: 300 USD for 2 pieces is 150 each, and at the rate 0.9
    // that is 135. The rate is dated 1 December and the waybill 10 December, so an earlier rate is
    // used when the day has none of its own.
    EXPECT_TRUE(pec.contains(QString("p%1 q2 c135 v21 s1 k0.9").arg(preceX))) << qPrintable(pec);
    atlikumiSaskan();
    // a second import reuses the certificates
    ImportetImei(d, c(), d.LietotajaDati(), d.FirmasDati(), h, rindas, {});
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM N_SERTIF WHERE GNOS LIKE 'IMEI%'"), 3);
    // The lines are added again, 3 + 3, while the three certificates stay three: importing a file
    // twice doubles its lines but not its codes.
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_PRECE WHERE ISPAVADZ = :H", {{"H", h}}), 6);

    neko([&] { LasitImeiTekstu("a\tb\tX1\t1\t5\t1\n\ta\tb\tX1\t0\t5\t2\n", "IMEI.TXT"); }, "IMEI.TXT");
    // Reading fails before anything reaches the database, and the message quotes the text that is
    // not a number, so it can be found in the file.
    neko([&] { LasitImeiTekstu("a\tb\tX1\tdivi\t5\t1\n", "IMEI.TXT"); }, "\"divi\"");
    izpildit("INSERT INTO O_DIENAS (DATUMS, FLAG) VALUES (:D, 'T')", {{"D", QDate(2026, 12, 10)}});
    neko([&] { ImportetImei(d, c(), d.LietotajaDati(), d.FirmasDati(), h, rindas, {}); },
         QString::fromUtf8("Datums ir bloķēts"));
}

// The lines are written in the name of the user the import is handed, not of the one signed in.
TEST_F(SanemImporti, ImportedLinesCarryTheUserHandedIn) {
    // In the rights string the second letter after the underscore allows changing and the third
    // allows adding, so this user may do both and differs from the signed-in one by name.
    Lietotajs cits =
        testlib::citsLietotajs(d.LietotajaDati(), QStringLiteral("CITS"), QStringLiteral("11_TTTF"));
    const int h = galva("U1", QDate(2026, 12, 10));
    commit();
    ImportetImei(d, c(), cits, d.FirmasDati(), h, LasitImeiTekstu("a\tb\tX1\t1\t5\tIMEI-U\t\r\n", "IMEI.TXT"),
                 {});
    ImportetCsvPapildcenas(d, c(), cits, d.FirmasDati(), h, LasitCsvPapildcenas("X1;2;1,5;2,1\n", "P.CSV"),
                           {});
    // One line comes from each of the two imports, so both must have taken the name from the user
    // handed in.
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_PRECE WHERE ISPAVADZ = :H AND IEVKODS = 'CITS'", {{"H", h}}),
              2);
}

TEST_F(SanemImporti, CsvLinesWithAdditionalPricesAndPurchasePrices) {
    const int h = galva("C1", QDate(2026, 12, 10));
    QStringList zinas;
    // Fields are separated by semicolons, so a comma can stand in a price. The empty line ends the
    // file: three records remain and the last X1 is never read.
    const auto rindas = LasitCsvPapildcenas("X1;2;1,5;2,1\nNAV;1;1;1\nY1;0;1;1\n\nX1;9;9;9\n", "P.CSV");
    ASSERT_EQ(rindas.size(), 3u);
    commit(); // a stopped unit rolls back what is still open
    ImportsApturets(
        c(),
        [&](ui::IProgress& p) {
            ImportetCsvPapildcenas(d, c(), d.LietotajaDati(), d.FirmasDati(), h, rindas, {}, p);
        },
        1);
    // Only X1 is written. NAV is reported through the callback, while Y1 with quantity 0 is passed
    // over without a message, which is why exactly one message is expected.
    EXPECT_EQ(ImportetCsvPapildcenas(d, c(), d.LietotajaDati(), d.FirmasDati(), h, rindas,
                                     [&](const QString& z) { zinas << z; }),
              1);
    ASSERT_EQ(zinas.size(), 1);
    EXPECT_TRUE(zinas[0].contains("NAV"));
    // Goods that are not found must not turn into a line on the goods with key 1.
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_PRECE WHERE ISPAVADZ = :H AND ISPRECE = 1", {{"H", h}}), 0);
    EXPECT_TRUE(izraksts().contains(QString("p%1 q2 c1.5 v21 s1 k1 pap2.1").arg(preceX)))
        << qPrintable(izraksts());
    atlikumiSaskan();

    // purchase prices fill only unpriced lines
    rinda(h, preceY, 1, 0);
    rinda(h, preceY, 1, 7);
    commit();
    ImportsApturets(
        c(),
        [&](ui::IProgress& p) {
            ImportetIepirkumaCenas(d, c(), d.LietotajaDati(), h,
                                   LasitCsvIepirkumaCenas("Y1;3\nX1;1\n", "C.CSV"), p);
        },
        1);
    EXPECT_EQ(ImportetIepirkumaCenas(d, c(), d.LietotajaDati(), h,
                                     LasitCsvIepirkumaCenas("Y1;3,25\nNAV;1\n\n", "C.CSV")),
              1);
    // The empty price becomes 3.25 and the other stays 7, together 10.25. Had both been
    // overwritten, the sum would be 6.5.
    EXPECT_EQ(skaitlis("SELECT SUM(CENA) FROM O_PRECE WHERE ISPAVADZ = :H AND ISPRECE = :Y",
                       {{"H", h}, {"Y", preceY}}),
              10.25);
    // Both lines have a price by now, so a repeated import at 5 changes neither of them.
    ImportetIepirkumaCenas(d, c(), d.LietotajaDati(), h, LasitCsvIepirkumaCenas("Y1;5\n", "C.CSV"));
    EXPECT_EQ(skaitlis("SELECT SUM(CENA) FROM O_PRECE WHERE ISPAVADZ = :H AND ISPRECE = :Y",
                       {{"H", h}, {"Y", preceY}}),
              10.25);
    EXPECT_EQ(
        skaitlis("SELECT COUNT(*) FROM O_OPERACIJAS WHERE TAUSTINS = 'L' AND ISN_BAZE = :Y", {{"Y", preceY}}),
        2);

    neko([&] { LasitCsvPapildcenas("X1;2;lēts;1\n", "P.CSV"); }, "P.CSV");
    // A record without its price field is refused while reading, not taken as a price of 0.
    neko([&] { LasitCsvIepirkumaCenas("X1\n", "C.CSV"); }, "C.CSV");
    izpildit("UPDATE O_PAVADZ SET PZ_BLOK = 'T' WHERE ISN = :H", {{"H", h}});
    neko(
        [&] {
            ImportetIepirkumaCenas(d, c(), d.LietotajaDati(), h, LasitCsvIepirkumaCenas("Y1;1\n", "C.CSV"));
        },
        QString::fromUtf8("Pavadzīme ir bloķēta"));
}

// Every line import of the register refuses, in its own data function, a viewer and a user who may
// edit receiving waybills but not add to them (the purchase prices, which price lines already there,
// only the viewer), whatever window or tool calls it: nothing is written, and the rights are asked
// first, so the refusal is theirs even on a locked day.
TEST_F(SanemImporti, LineImportsRefuseWhomTheRightsDoNotLetAdd) {
    const int h = galva("V1", QDate(2026, 12, 10));
    izpildit("INSERT INTO O_DIENAS (DATUMS, FLAG) VALUES (:D, 'T')", {{"D", QDate(2026, 12, 10)}});
    const auto mirdexGrupas = LasitMirdexGrupas("1,A,SN1,1,Telefoni\r\n", "G.BAR");
    // Pairs each import with the right it asks for. The right decides both whether a user is
    // expected to be refused and which refusal text must come back.
    const struct {
        const char* imports;
        Darbiba darbiba;
        std::function<void(const Lietotajs&)> darbs;
    } importi[] = {
        {"IMEI", Darbiba::Jauns,
         [&](const Lietotajs& l) {
             ImportetImei(d, c(), l, d.FirmasDati(), h, LasitImeiTekstu("a\tb\tX1\t1\t5\tI-1\n", "I.TXT"),
                          {});
         }},
        {"papildcenas", Darbiba::Jauns,
         [&](const Lietotajs& l) {
             ImportetCsvPapildcenas(d, c(), l, d.FirmasDati(), h, LasitCsvPapildcenas("X1;2;1;2\n", "P.CSV"),
                                    {});
         }},
        {"saraksts", Darbiba::Jauns,
         [&](const Lietotajs& l) {
             IerakstitNoSaraksta(d, c(), l, d.FirmasDati(), h, {{preceX, 0, 2, 12.1}});
         }},
        {"Mirdex", Darbiba::Jauns,
         [&](const Lietotajs& l) {
             ImportetMirdex(
                 d, c(), l, d.FirmasDati(),
                 LasitMirdex(core::toCp1257(u"00001,X,PZ-9,PIEGĀ\n00001,A,X1,3,2,5\n"), "MIRDEX.BAR"),
                 mirdex(h));
         }},
        {"Mirdex pēc grupām", Darbiba::Jauns,
         [&](const Lietotajs& l) {
             ImportetMirdexPecGrupam(d, c(), l, d.FirmasDati(), h, mirdexGrupas, {{"Telefoni", preceX, 10}},
                                     {});
         }},
        {"darba grāmata", Darbiba::Jauns,
         [&](const Lietotajs& l) {
             DarbaGramatasRinda r;
             r.rinda = 2;
             r.artikuls = QStringLiteral("X1");
             r.daudzums = 1;
             r.cena = 2;
             ImportetDarbaGramatu(d, c(), l, d.FirmasDati(), h, {r}, {});
         }},
        {"PAVADZIMES.XLSX", Darbiba::Jauns,
         [&](const Lietotajs& l) {
             // One header with nothing filled in is enough here, as in the orders case below: the
             // rights are asked before the contents are used, so no real data is needed.
             ImportetPavadzimesXlsx(d, c(), l, d.FirmasDati(), std::vector<PavXlsxGalva>(1), {});
         }},
        {"no pasūtījumiem", Darbiba::Jauns,
         [&](const Lietotajs& l) {
             SanemtNoPasutijumiem(d, c(), l, d.FirmasDati(), h, std::vector<SanemamsPasutijums>(1));
         }},
        {"iepirkuma cenas", Darbiba::Labot,
         [&](const Lietotajs& l) {
             // This one asks for the change right, because it adds no line and only prices those
             // already on the waybill.
             ImportetIepirkumaCenas(d, c(), l, h, LasitCsvIepirkumaCenas("X1;3\n", "C.CSV"));
         }},
    };
    // The first user may only look; the second may change but not add. All nine imports are
    // therefore refused to the first, and to the second all but the purchase prices.
    for (const char* tiesibas : {"11_TFFF", "11_TTFT"}) {
        SCOPED_TRACE(tiesibas);
        Lietotajs l = testlib::citsLietotajs(d.LietotajaDati(), QStringLiteral("SKATITAJS"),
                                             QString::fromLatin1(tiesibas));
        for (const auto& i : importi) {
            SCOPED_TRACE(i.imports);
            // Skips a pair the rights allow, here the purchase prices for the user who may change.
            // With the day locked it could only be refused for the date, which is not what is
            // tested.
            if (VarRakstit(l, RakstitajaVeids::Sanemsana, i.darbiba)) continue;
            neko([&] { i.darbs(l); }, AtteikumaZina(RakstitajaVeids::Sanemsana, i.darbiba));
        }
    }
}

TEST_F(SanemImporti, ListEntriesNetOfVatAndPriceNumber) {
    const int h = galva("S1", QDate(2026, 12, 10), nodA, 0, "NELEGALIZ='T', PIECENOJ=3");
    izpildit("UPDATE N_DEPART SET CENKODS = 4 WHERE ISN = :N", {{"N", nodA}});
    // The client has no price group yet, so the number comes from the department of the waybill.
    EXPECT_EQ(SarakstaCenasNr(c(), h), 4);
    izpildit("UPDATE N_KLIENT SET CENUGRUPA = 2 WHERE ISN = :K", {{"K", piegadatajs}});
    // Once the client has a price group, it goes before that of the department, which is still 4.
    EXPECT_EQ(SarakstaCenasNr(c(), h), 2);
    // The entries hold goods, quantity and a price with VAT. The one with quantity 0, the one
    // without goods and the X entry after it give no line, so two of the five are written.
    const std::vector<SarakstaIeraksts> saraksts = {
        {preceX, 0, 2, 12.1}, {preceY, 0, 0, 5}, {preceY, 0, 1, 24.2}, {0, 0, 9, 9}, {preceX, 0, 1, 1}};
    EXPECT_EQ(IerakstitNoSaraksta(d, c(), d.LietotajaDati(), d.FirmasDati(), h, saraksts), 2);
    const QString pec = izraksts();
    // List prices include VAT and the lines hold the net price: 12.1 / 1.21 = 10, and for the
    // other goods 24.2 / 1.21 = 20.
    EXPECT_TRUE(pec.contains(QString("R %1 p%2 q2 c10 v21").arg(h).arg(preceX))) << qPrintable(pec);
    EXPECT_TRUE(pec.contains(QString("R %1 p%2 q1 c20 v21").arg(h).arg(preceY))) << qPrintable(pec);
    // The discount on both lines is the PIECENOJ = 3 that the waybill was given when it was made.
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_PRECE WHERE ATLAIDE = 3"), 2);
    atlikumiSaskan();
    EXPECT_TRUE(tekAtlikumi().contains(QString("%1/%2/T=2").arg(preceX).arg(nodA)))
        << qPrintable(tekAtlikumi());
    izpildit("INSERT INTO O_DIENAS (DATUMS, FLAG) VALUES (:D, 'T')", {{"D", QDate(2026, 12, 10)}});
    neko([&] { IerakstitNoSaraksta(d, c(), d.LietotajaDati(), d.FirmasDati(), h, saraksts); },
         QString::fromUtf8("Datums ir bloķēts"));
}

TEST_F(SanemImporti, MirdexByGroupMapsGroupsToBaseGoods) {
    const int h = galva("G1", QDate(2026, 12, 10));
    izpildit("INSERT INTO N_VALUTA (INOS, DATUMS, KURSS) VALUES ('USD', :D, 0.9)",
             {{"D", QDate(2026, 12, 10)}});
    commit();
    PrarekinatTekAtlikumus(GalvenaisSavienojums(d), d.TRAN_APREKINS());
    // The fields are a record number, kind, code, quantity and group. Unlike in the plain Mirdex
    // file, an empty line does not end the reading, so the four records on both sides of it are
    // read.
    const QByteArray fails = core::toCp1257(u"1,A,SN1,1,Telefoni\r\n"
                                            u"2,A,SN2,2.5,TELEFONI\r\n"
                                            u"\r\n"
                                            u"3,A,SN1,1,Telefoni\r\n"
                                            u"4,A,K1,1,Kabeļi\r\n");
    const auto ieraksti = LasitMirdexGrupas(fails, "G.BAR");
    ASSERT_EQ(ieraksti.size(), 4u);
    // Groups that differ only in case count as one, shown in the spelling met first and in the
    // order of the file.
    EXPECT_EQ(MirdexGrupuSaraksts(ieraksti), QStringList({"Telefoni", "Kabeļi"}));
    // the cables are left unmapped: no lines and no error
    const std::vector<MirdexGrupa> grupas = {{"telefoni", preceX, 10}, {"Kabeļi", 0, 1}};
    ImportsApturets(
        c(),
        [&](ui::IProgress& p) {
            ImportetMirdexPecGrupam(d, c(), d.LietotajaDati(), d.FirmasDati(), h, ieraksti, grupas, "USD", p);
        },
        2);
    EXPECT_EQ(ImportetMirdexPecGrupam(d, c(), d.LietotajaDati(), d.FirmasDati(), h, ieraksti, grupas, "USD"),
              3);
    // The price 10 comes from the mapping and not from the file; at the USD rate 0.9 it is stored
    // as 9, with the currency and rate kept on the line.
    EXPECT_EQ(
        skaitlis(
            "SELECT COUNT(*) FROM O_PRECE WHERE ISPAVADZ = :H AND ISPRECE = :X AND CENA = 9 AND VAL_KURSS "
            "= 0.9 AND VALUTA = 'USD'",
            {{"H", h}, {"X", preceX}}),
        3);
    // The quantities of the three phone records, 1 + 2.5 + 1; the cable record would have made it
    // 5.5.
    EXPECT_EQ(skaitlis("SELECT SUM(DAUDZUMS) FROM O_PRECE WHERE ISPAVADZ = :H", {{"H", h}}), 4.5);
    // one certificate per code, the code appended each time
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM N_SERTIF WHERE GNOS IN ('SN1', 'SN2')"), 2);
    EXPECT_EQ(skaitlis("SELECT COUNT(DISTINCT ISSERTIF) FROM O_PRECE WHERE ISPAVADZ = :H", {{"H", h}}), 2);
    db::Query a(c(), "SELECT ARTIKULI_N FROM N_KLPREC WHERE ISN = :X");
    a.setParam(u"X", preceX);
    a.open();
    EXPECT_EQ(a.field(0).asString(), "\r\nSN1\r\nSN2\r\nSN1");
    atlikumiSaskan();

    neko([&] { LasitMirdexGrupas("1,A,SN1,1\r\n", "G.BAR"); }, QString::fromUtf8("G.BAR rindā 1"));
    // The first record is good, so the row number in the message has to point at the bad one and
    // not at the start of the file.
    neko([&] { LasitMirdexGrupas("1,A,SN1,1,X\r\n1,A,SN2,divi,X\r\n", "G.BAR"); },
         QString::fromUtf8("G.BAR rindā 2"));
    const int bloketa = galva("G2", QDate(2026, 12, 10), 0, 0, "PZ_BLOK='T'");
    neko(
        [&] {
            ImportetMirdexPecGrupam(d, c(), d.LietotajaDati(), d.FirmasDati(), bloketa, ieraksti, grupas, {});
        },
        QString::fromUtf8("bloķēta"));
}

// Articles looked up in blocks find what each single lookup finds: any article column, trailing
// blanks, only the first 25 characters in the short columns, the case as written, an article held
// by two goods or by none, a repeated and an empty article, and more articles than one block holds.
TEST_F(SanemImporti, ArticlesInBlocksFindWhatSingleLookupsFind) {
    // 45 characters: longer than the 25 compared with the short columns, yet within the 50
    // compared with ARTIKULS7.
    const QString gars = QStringLiteral("GARS-%1").arg(QString(40, QLatin1Char('x')));
    int nr = 0;
    // Makes goods with a unique main article and the wanted one in the given column, so a hit can
    // only come from that column.
    auto prece = [&](const char* kolonna, const QString& artikuls) {
        return ievietot(QStringLiteral("INSERT INTO N_KLPREC (GNOS, ARTIKULS, %1) VALUES ('B', :R, :A)")
                            .arg(QLatin1String(kolonna)),
                        {{"R", QStringLiteral("ZZ%1").arg(++nr)}, {"A", artikuls}});
    };
    prece("ARTIKULS3", "Trešais");
    prece("ARTIKULS6", "SESTAIS  ");
    prece("ARTIKULS7", gars);
    // The same long article, cut to 25 characters, sits in a short column of other goods, so the
    // full text and its beginning can be found in different places.
    prece("ARTIKULS5", gars.left(25));
    prece("ARTIKULS2", "DIVI");
    prece("ARTIKULS4", "DIVI");
    prece("ARTIKULS2", "mazie");
    for (int i = 0; i < 60; ++i)
        prece("ARTIKULS2", QStringLiteral("BL%1").arg(i));
    // The order matters to the checks by index below: 0 and 1 differ only in case, and 4 is the
    // long article cut to 30 characters. Trešais comes twice and must be answered both times.
    QStringList artikuli = {"Trešais", "trešais", "SESTAIS", gars, gars.left(30), "DIVI",
                            "mazie",   "MAZIE",   "nav",     "",   "Trešais"};
    // Only BL0 to BL59 exist, so the last ten find nothing and go to the fallback.
    for (int i = 0; i < 70; ++i)
        artikuli << QStringLiteral("BL%1").arg(i);
    int citadiSauca = 0;
    // The fallback answers -1 for one article, a value no lookup gives, so the result shows that
    // its answer was really used. It also counts how often it is asked.
    const std::vector<int> rez = ImportaPreces(c(), artikuli, [&](const QString& a) {
        ++citadiSauca;
        return a == QLatin1String("nav") ? -1 : 0;
    });
    ASSERT_EQ(rez.size(), size_t(artikuli.size()));
    for (int i = 0; i < artikuli.size(); ++i) {
        const QString& a = artikuli[i];
        // The expected key is looked up singly with the same cuts: 25 characters for the short
        // columns and 50 for ARTIKULS7. An empty article is 0 without asking, since it must not
        // match goods whose columns are empty.
        int viena =
            a.isEmpty()
                ? 0
                : (int)skaitlis(QStringLiteral("SELECT FIRST 1 ISN FROM N_KLPREC WHERE ARTIKULS = :A "
                                               "OR ARTIKULS2 = :A OR ARTIKULS3 = :A OR ARTIKULS4 = :A "
                                               "OR ARTIKULS5 = :A OR ARTIKULS6 = :A OR ARTIKULS7 = :B"),
                                {{"A", a.left(25)}, {"B", a.left(50)}});
        if (a == QLatin1String("nav")) viena = -1;
        EXPECT_EQ(rez[size_t(i)], viena) << qPrintable(a);
    }
    EXPECT_NE(rez[0], 0);
    EXPECT_EQ(rez[1], 0);
    EXPECT_NE(rez[4], 0); // its first 25 characters in a short column
    // the fallback asked once per distinct article that nothing holds
    EXPECT_EQ(citadiSauca, 1 + 1 + 1 + 10);
}

// Article columns that no goods fills are left out of the lookup, but a column filled later is
// looked in again; blanks fill nothing.
TEST_F(SanemImporti, ArticlesSkipOnlyColumnsNoGoodsFills) {
    const int p = ievietot("INSERT INTO N_KLPREC (GNOS, ARTIKULS, ARTIKULS3) VALUES ('T', 'T-1', '  ')");
    // The blanks in ARTIKULS3 do not count as filled. T-3 is held nowhere yet, and with no
    // fallback given it comes back as 0.
    EXPECT_EQ(ImportaPreces(c(), {"T-1", "T-3"}, {}), (std::vector<int>{p, 0}));
    const int q = ievietot("INSERT INTO N_KLPREC (GNOS, ARTIKULS, ARTIKULS6) VALUES ('T', 'T-2', 'T-3')");
    // T-3 now sits in ARTIKULS6, which was empty at the first call. A list of filled columns
    // remembered from that call would miss it and return 0 again.
    EXPECT_EQ(ImportaPreces(c(), {"T-1", "T-3"}, {}), (std::vector<int>{p, q}));
}

// Another workstation holds the second line's stock row: each receiving file import is undone whole
// and written again after a pause, every line once; held through every attempt, it writes nothing and
// names the goods.
TEST_F(SanemImporti, AHeldStockRowWritesTheWholeFileAgain) {
    const int h = galva("H1", QDate(2026, 12, 10));
    commit();
    const struct {
        const char* kas;
        std::function<void()> importet;
    } importi[] = {
        {"Mirdex",
         [&] {
             ImportetMirdex(
                 d, c(), d.LietotajaDati(), d.FirmasDati(),
                 LasitMirdex(core::toCp1257(u"00001,X,PZ-H,PIEGĀ\n00001,A,X1,3,2\n00001,A,Y1,2,1\n"),
                             "MIRDEX.BAR"),
                 mirdex());
         }},
        {"IMEI",
         [&] {
             ImportetImei(
                 d, c(), d.LietotajaDati(), d.FirmasDati(), h,
                 LasitImeiTekstu("a\tb\tX1\t1\t100\tIMEI-H1\t\r\na\tb\tY1\t1\t50\tIMEI-H2\t\r\n", "IMEI.TXT"),
                 {});
         }},
    };
    for (const auto& i : importi) {
        SCOPED_TRACE(i.kas);
        const int rindas = skaitlis("SELECT COUNT(*) FROM O_PRECE");
        {
            // A connection of its own plays the other workstation. With 0 the row stays held
            // through all attempts, and the inner block ends the hold before the next holder takes
            // the same row.
            testlib::AizturetsAtlikums turets(tdb.connect(), preceY, nodA, 0);
            const QString pirms = izraksts();
            testlib::AtteicasAizturetam([&] { i.importet(); }, preceY);
            // There is a pause between attempts but none after the last one, hence one fewer than
            // the number of attempts.
            EXPECT_EQ(turets.pauzes(), rakstitaji::KonfliktaMeginajumi - 1);
            EXPECT_EQ(izraksts(), pirms);
        }
        // Without the last argument the row is let go after the first pause, so the first attempt
        // fails and the second goes through.
        testlib::AizturetsAtlikums turets(tdb.connect(), preceY, nodA);
        i.importet();
        EXPECT_EQ(turets.pauzes(), 1);
        // The line of X was already written when the first attempt met the held row of Y. Exactly
        // two new lines prove that it was undone and not written twice.
        EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_PRECE") - rindas, 2);
        atlikumiSaskan();
    }
}
