/*
 * Two child processes book the same bank statement into one database at once, and the parent
 * checks that together they book each line exactly one time. The parent inserts a buyer and
 * waybills, writes the statement to a temporary file and passes the database, password and file
 * path through environment variables. Each child is this same executable run with a test filter;
 * it answers with printed text that the parent parses. The inserted rows must be visible to other
 * connections before the children start, and the tables are counted after both have ended.
 */
#include "documents/apmaksas/BankasApmaksas.h"
#include "documents/apmaksas/BankuLasitaji.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include "tests/testlib/BibliotekasVide.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cstdio>

namespace {

const char* const bdDb = "ZV_BANKA_DARBSTACIJA_DB";
const char* const bdParole = "ZV_BANKA_DARBSTACIJA_PAROLE";
const char* const bdFails = "ZV_BANKA_DARBSTACIJA_FAILS";
// Sets the number of waybills, statement entries and expected bookings alike. The total 30000.0 in
// bdParbaudit is 300 times 100.00 written out, so it has to change together with this value.
constexpr int bdRindas = 300;
const QString bdKonts = QStringLiteral("LV80HABA0551000000001");

// A child workstation: reads the statement, matches it and books it, then prints what it counted.
class BankasBerns : public BernaDarbstacija {
public:
    BankasBerns() : BernaDarbstacija(bdDb, bdParole) {}

protected:
    void darbs(TMainFormDati& d) override {
        db::Connection& c = *d.ZOVADE_DB;
        IzrakstaNolasijums n =
            LasitIzrakstaFailu(IzrakstaFormats::ISO, qEnvironmentVariable(bdFails), IzrakstaIzvele{});
        // A failed assertion returns from darbs before the result line is printed. The parent then
        // finds no match for its pattern and shows this child's whole output.
        ASSERT_TRUE(n.kluda.isEmpty()) << n.kluda.toStdString();
        for (IzrakstaRinda& r : n.rindas)
            IestatitNoklusejumus(c, r, 1, false);
        SaskanotIzrakstu(c, n.rindas, {});
        GramatosanasVide v;
        v.lietotajs = d.LietotajaVards;
        int jautajumi = 0;
        QString pazinojums;
        // Answers no and counts the question, so a run needs nobody at the screen. The parent
        // expects the count to be 0 in both children.
        v.jautat = [&jautajumi](const QString&) {
            ++jautajumi;
            return false;
        };
        v.pazinot = [&pazinojums](const QString& z) { pazinojums = z; };
        const GramatosanasRezultats g = GramatotIzrakstu(c, d, n.rindas, v);
        // The word and the five numbers, in this order, are what the regular expression in bdDivas
        // picks apart; change both together.
        std::printf("GRAMATOSANA %d %d %d %d %d\n", g.gramatotas, g.dublikati, g.atteiktas, g.kludas,
                    jautajumi);
        std::printf("PAZINOJUMS %s\n", pazinojums.toUtf8().constData());
        std::fflush(stdout);
    }
};

// The initialiser registers the child before main runs. The suite name has to stay equal to the
// one in the --gtest_filter argument of bdDivas, or the started process would not select this job.
const bool bdBerns = RegistretBernu<BankasBerns>(bdDb, "BankaDarbstacija", "Gramatot");

// A buyer with the statement's account and a sales waybill of 100.00 for each line.
void bdSagatavot(db::Connection& c) {
    db::SaveScope save(c);
    const int klients = int(db::insertReturning(
        c,
        QStringLiteral("INSERT INTO N_KLIENT (GNOS, PIRCEJS, PIEGADAT, KONTS) VALUES ('Ābele', 'T', 'F', :K) "
                       "RETURNING ISN"),
        {{"K", bdKonts}}));
    const int nodala = int(db::insertReturning(
        c, QStringLiteral("INSERT INTO N_DEPART (GNOS) VALUES ('Centrs') RETURNING ISN")));
    // The waybills share buyer, date and sum and differ by number, W1 to W300, which the statement
    // repeats as its payment details.
    for (int i = 1; i <= bdRindas; ++i)
        db::insertReturning(
            c,
            QStringLiteral("INSERT INTO O_PAVOUT (ISKLIENT, ISNODALA, DATUMS, NR_PAVADZ, KOPSUMMA, "
                           "APMAKS_SUM, NELEGALIZ) VALUES (:K, :N, '2026-01-01', :NR, 100, 0, 'F') "
                           "RETURNING ISN"),
            {{"K", klients}, {"N", nodala}, {"NR", QStringLiteral("W%1").arg(i)}});
    save.commit();
}

// One statement: a line of 100.00 a day, each paying its own waybill.
QString bdIzraksts(const QTemporaryDir& mape) {
    QByteArray x = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Document "
                   "xmlns=\"urn:iso:std:iso:20022:tech:xsd:camt.053.001.02\">\n<BkToCstmrStmt>\n<Stmt>\n";
    // Entry 1 is dated 2026-01-02 and entry 300 is dated 2026-10-28. Date, reference and details
    // differ from entry to entry, so no line resembles another of the same statement, and a
    // reported duplicate points to the other workstation. The marker %2 stands in two places and
    // one arg call fills both.
    for (int i = 1; i <= bdRindas; ++i)
        x += QStringLiteral(
                 "<Ntry>\n<Amt Ccy=\"EUR\">100.00</Amt>\n<CdtDbtInd>CRDT</CdtDbtInd>\n<Sts>BOOK</Sts>\n"
                 "<BookgDt>\n<Dt>%1</Dt>\n</BookgDt>\n<AcctSvcrRef>REF%2</AcctSvcrRef>\n<NtryDtls>\n"
                 "<TxDtls>\n<RltdPties>\n<Dbtr>\n<Nm>Ābele</Nm>\n</Dbtr>\n<DbtrAcct>\n<Id>\n<IBAN>%3</IBAN>\n"
                 "</Id>\n</DbtrAcct>\n</RltdPties>\n<RmtInf>\n<Ustrd>W%2</Ustrd>\n</RmtInf>\n</TxDtls>\n"
                 "</NtryDtls>\n</Ntry>\n")
                 .arg(QDate(2026, 1, 1).addDays(i).toString(Qt::ISODate))
                 .arg(i)
                 .arg(bdKonts)
                 .toUtf8();
    x += "</Stmt>\n</BkToCstmrStmt>\n</Document>\n";
    const QString cels = mape.filePath(QStringLiteral("izraksts.xml"));
    // Leaving the function closes the file and writes out its buffer, so the text is complete on
    // disk before a child opens it.
    QFile f(cels);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(x);
    return cels;
}

// Two workstations book the statement at once; each line is booked by one of them, the other is told.
void bdDivas(const QString& db, const QString& parole) {
    // Declared before the processes and so destroyed after them: the statement file outlives both
    // children, even when an assertion returns early.
    QTemporaryDir mape;
    const QString fails = bdIzraksts(mape);
    QProcess a, b;
    // Both are started before either is waited for; waiting inside this loop would run them one
    // after the other and leave nothing to compete for.
    for (QProcess* p : {&a, &b}) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(bdDb), db);
        env.insert(QString::fromLatin1(bdParole), parole);
        env.insert(QString::fromLatin1(bdFails), fails);
        p->setProcessEnvironment(env);
        // Error output joins the normal output, so one readAll gives the result line and whatever
        // the child complained about.
        p->setProcessChannelMode(QProcess::MergedChannels);
        p->start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("--gtest_filter=BankaDarbstacija.*")});
    }
    int gramatotas = 0, dublikati = 0;
    for (QProcess* p : {&a, &b}) {
        ASSERT_TRUE(p->waitForFinished(300000));
        const QString izvade = QString::fromUtf8(p->readAll());
        EXPECT_EQ(p->exitCode(), 0) << izvade.toStdString();
        const QRegularExpressionMatch m =
            QRegularExpression(QStringLiteral("GRAMATOSANA (\\d+) (\\d+) (\\d+) (\\d+) (\\d+)"))
                .match(izvade);
        ASSERT_TRUE(m.hasMatch()) << izvade.toStdString();
        gramatotas += m.captured(1).toInt();
        dublikati += m.captured(2).toInt();
        EXPECT_EQ(m.captured(3).toInt(), 0) << "atteiktas";
        EXPECT_EQ(m.captured(4).toInt(), 0) << "kļūdas";
        EXPECT_EQ(m.captured(5).toInt(), 0) << "jautājumi";
        // A child that skipped nothing has nothing to tell. With a split of 180 and 120, the first
        // reports 120 duplicates and the second 180.
        if (m.captured(2).toInt() > 0) {
            EXPECT_TRUE(
                izvade.contains(QStringLiteral("Jau iegrāmatotas rindas izlaistas: %1").arg(m.captured(2))))
                << izvade.toStdString();
        }
    }
    // The 300 lines are offered twice, 600 in all: 300 get booked and 300 are found already
    // booked. How they split between the children depends on timing, so just the sums are fixed.
    EXPECT_EQ(gramatotas, bdRindas);
    EXPECT_EQ(dublikati, bdRindas);
}

// Exactly one payment of 100.00 per line, each waybill paid once, each payment with its log row.
void bdParbaudit(db::Connection& c) {
    EXPECT_EQ(db::scalar<int>(c, QStringLiteral("SELECT COUNT(*) FROM O_APMAKS")), bdRindas);
    // Adds the overpaid part to the paid part, so the total holds however a payment was divided
    // between the two.
    EXPECT_DOUBLE_EQ(
        db::scalar<double>(c, QStringLiteral("SELECT SUM(APMAKS_SUM + PARPALIKUM) FROM O_APMAKS")), 30000.0);
    EXPECT_EQ(db::scalar<int>(c, QStringLiteral("SELECT COUNT(*) FROM O_PAVOUT WHERE APMAKS_SUM = 100")),
              bdRindas);
    EXPECT_EQ(db::scalar<int>(c, QStringLiteral("SELECT COUNT(*) FROM O_APMPAV")), bdRindas);
    EXPECT_EQ(db::scalar<int>(c, QStringLiteral("SELECT COUNT(*) FROM O_OPERACIJAS WHERE TAUSTINS = 'J' AND "
                                                "BAZE = 'O_APMAKS'")),
              bdRindas);
}

} // namespace

class BankasDarbstacijas : public BibliotekasVide {};

TEST_F(BankasDarbstacijas, DivasDarbstacijasGramatoVienuIzrakstu) {
    bdSagatavot(c());
    bdDivas(tdb.path(), {});
    // Ends this connection's transaction, so the counts below are read in a new one, begun after
    // the children finished.
    commit();
    bdParbaudit(c());
}

// The same through the database server, as the workstations of a firm work.
TEST(BankasDarbstacijasServeris, DivasDarbstacijasGramatoVienuIzrakstu) {
    testlib::ServerDatabase serveris(QStringLiteral("apmaksas"));
    ASSERT_TRUE(serveris.available()) << serveris.why();
    // A reference into serveris, which therefore has to live until the end of the test.
    const db::ConnectParams& p = serveris.params();
    auto c = db::Connection::attach(p);
    bdSagatavot(*c);
    bdDivas(p.database, p.password);
    c->shared().commit();
    bdParbaudit(*c);
}
