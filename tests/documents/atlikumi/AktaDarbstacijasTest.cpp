/*
 * Starts two copies of this test program as child processes that write lines into one act at the
 * same time, then checks their work from the parent. The parent creates and commits the goods, a
 * receipt and the act, and passes the database, the password and the act's number through
 * environment variables. Each child reads them, saves its lines and prints a count, which the
 * parent parses from the output. At the end the stored lines are counted and the current stock is
 * compared with one rebuilt from the documents.
 */
#include "common/stock/TekAtlikumi.h"
#include "documents/atlikumi/AktaDati.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include "tests/testlib/BibliotekasVide.h"
#include <QCoreApplication>
#include <QProcess>
#include <QRegularExpression>
#include <cstdio>

namespace {

// Parent and child both use these names: the parent fills the variables before the start, the
// child reads the act's number from the third and hands the first two to its base class.
const char* const adDb = "ZV_AKTS_DARBSTACIJA_DB";
const char* const adParole = "ZV_AKTS_DARBSTACIJA_PAROLE";
const char* const adAkts = "ZV_AKTS_DARBSTACIJA_AKTS";
// Per workstation 60 lines over 10 goods give 6 lines a goods item, so 12 over both with a
// quantity of 1. The check for "/F=12" below rests on these numbers and must change with them.
constexpr int adRindas = 60, adPreces = 10;

// A child workstation: counts the act's goods, each line setting the goods' current stock, and prints
// how many lines it wrote.
class AktaBerns : public BernaDarbstacija {
public:
    AktaBerns() : BernaDarbstacija(adDb, adParole) {}

protected:
    void darbs(TMainFormDati& d) override {
        db::Connection& c = *d.ZOVADE_DB;
        const atlikumi::AktaInfo a = atlikumi::LasitAktu(c, qEnvironmentVariableIntValue(adAkts));
        std::vector<int> preces;
        // The parent names its goods D0 to D9, so the prefix picks just those. The fixed order
        // makes both children walk the goods in the same sequence and meet on the same stock.
        db::Query q(c,
                    QStringLiteral("SELECT ISN FROM N_KLPREC WHERE ARTIKULS STARTING WITH 'D' ORDER BY ISN"));
        for (q.open(); !q.eof(); q.next())
            preces.push_back(q.field(0).asInt());
        q.close();
        int rakstitas = 0;
        for (int i = 0; i < adRindas; ++i) {
            atlikumi::AktaRinda r;
            r.prece = preces[size_t(i) % preces.size()];
            r.daudzums = 1;
            if (atlikumi::SaglabatRindu(c, d.LietotajaDati(), d.FirmasDati(), a, r, true).isn > 0)
                ++rakstitas;
        }
        std::printf("RINDAS %d\n", rakstitas);
        // Output to a pipe is buffered, so the count is pushed out at once for the parent to read.
        std::fflush(stdout);
    }
};

// The suite name given here must match the filter the parent starts its children with.
const bool adBerns = RegistretBernu<AktaBerns>(adDb, "AktaDarbstacija", "Skaitit");

} // namespace

// Two workstations count into one act through the database server at once, sharing the goods: no
// line is lost, and the current stock equals its rebuild.
TEST(AktaDarbstacijasServeris, DivasDarbstacijasSkaitaVienuAktu) {
    testlib::ServerDatabase serveris(QStringLiteral("atlikumi"));
    ASSERT_TRUE(serveris.available()) << serveris.why();
    const db::ConnectParams& p = serveris.params();
    auto c = db::Connection::attach(p);
    int akts = 0;
    {
        db::SaveScope save(*c);
        const int nodala = int(db::insertReturning(
            *c, QStringLiteral("INSERT INTO N_DEPART (GNOS) VALUES ('Centrs') RETURNING ISN")));
        const int h = int(db::insertReturning(
            *c,
            QStringLiteral(
                "INSERT INTO O_PAVADZ (ISNODALA, DAT_SANEM, NELEGALIZ) VALUES (:N, '01.01.2026', 'F') "
                "RETURNING ISN"),
            {{"N", nodala}}));
        for (int i = 0; i < adPreces; ++i) {
            const int pr = int(db::insertReturning(
                *c, QStringLiteral("INSERT INTO N_KLPREC (GNOS, ARTIKULS) VALUES ('P', :A) RETURNING ISN"),
                {{"A", QStringLiteral("D%1").arg(i)}}));
            db::insertReturning(
                *c,
                QStringLiteral("INSERT INTO O_PRECE (ISPAVADZ, ISPRECE, DAUDZUMS, CENA) VALUES (:H, "
                               ":P, 50, 1) RETURNING ISN"),
                {{"H", h}, {"P", pr}});
        }
        // Dated after the receipt of 1 January, so the counted quantity replaces the 50 received:
        // a goods item ends at 12, not 62.
        akts = int(db::insertReturning(
            *c,
            QStringLiteral("INSERT INTO O_PRATL_PAV (ISNODALA, DATUMS, NR_PAVADZ, "
                           "NEAPSTIPR) VALUES (:N, '01.02.2026', '1', 'F') RETURNING ISN"),
            {{"N", nodala}}));
        // The children work through their own connections and see only committed rows, so this
        // must come before they start.
        save.commit();
    }
    QProcess a, b;
    // Both processes are started before either is waited for; waiting inside this loop would make
    // them count one after the other.
    for (QProcess* pr : {&a, &b}) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(adDb), p.database);
        env.insert(QString::fromLatin1(adParole), p.password);
        env.insert(QString::fromLatin1(adAkts), QString::number(akts));
        pr->setProcessEnvironment(env);
        pr->setProcessChannelMode(QProcess::MergedChannels);
        pr->start(QCoreApplication::applicationFilePath(),
                  {QStringLiteral("--gtest_filter=AktaDarbstacija.*")});
    }
    int rakstitas = 0;
    for (QProcess* pr : {&a, &b}) {
        // Up to five minutes for each process, in milliseconds.
        ASSERT_TRUE(pr->waitForFinished(300000));
        const QString izvade = QString::fromUtf8(pr->readAll());
        EXPECT_EQ(pr->exitCode(), 0) << izvade.toStdString();
        const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("RINDAS (\\d+)")).match(izvade);
        ASSERT_TRUE(m.hasMatch()) << izvade.toStdString();
        rakstitas += m.captured(1).toInt();
    }
    // Ends the shared transaction, so the reads below begin in a new one that sees what the
    // children committed.
    c->shared().commit();
    EXPECT_EQ(rakstitas, 2 * adRindas);
    EXPECT_EQ(db::scalar<int>(*c, QStringLiteral("SELECT COUNT(*) FROM O_PRATL_PRC WHERE ISPRATLPAV = :A"),
                              {{"A", akts}}),
              2 * adRindas);
    // One text for the whole stock, with entries such as 7/1/F=12 for goods, department and part.
    // Rows of one key are summed first, so the text does not depend on how many rows hold a
    // balance.
    const QString tek = QStringLiteral("SELECT LIST(K, ' ') FROM (SELECT ISPRECE || '/' || ISNODALA || '/' "
                                       "|| NELEGALIZ || '=' || SUM(ATLIKUMS) K "
                                       "FROM O_TEKATLIK GROUP BY ISPRECE, ISNODALA, NELEGALIZ HAVING "
                                       "ABS(SUM(ATLIKUMS)) > 0.0001 ORDER BY 1)");
    const QString pirms = db::scalar<QString>(*c, tek);
    // each goods item counted 12 times over both workstations
    EXPECT_TRUE(pirms.contains(QStringLiteral("/F=12"))) << pirms.toStdString();
    // A balance of 50 would be a goods item still at its receipt, untouched by the count.
    EXPECT_FALSE(pirms.contains(QStringLiteral("=50"))) << pirms.toStdString();
    {
        // Rebuilds the stock from the documents, with a date far enough ahead to take them all in.
        // Emptying and filling share one transaction, so no reader sees the table empty between
        // them.
        db::Transaction t(*c);
        t.start();
        db::Query d(*c, QStringLiteral("DELETE FROM O_TEKATLIK"), &t);
        d.exec();
        db::Query i(
            *c,
            QStringLiteral("INSERT INTO O_TEKATLIK (ISPRECE, ISNODALA, ATLIKUMS, NELEGALIZ) SELECT ISPRECE, "
                           "ISNODALA, SUM(DAUDZUMS), NELEGALIZ FROM ATLIKUMUSARAKSTSAPSTNEAPST('31.12.9999', "
                           "'') GROUP BY ISPRECE, ISNODALA, NELEGALIZ"),
            &t);
        i.exec();
        t.commit();
    }
    c->shared().commit();
    EXPECT_EQ(db::scalar<QString>(*c, tek), pirms);
}
