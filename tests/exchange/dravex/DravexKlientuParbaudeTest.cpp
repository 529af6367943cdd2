// The client check against a real FTP server on 127.0.0.1: the request goes up, the service's answer
// comes a moment later and is matched to the firm's clients and units, the kept codes are stored.
#include "exchange/dravex/DravexKlientuParbaude.h"
#include "platform/core/Error.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include "tests/peers/PyFtpServeris.h"
#include "tests/testlib/TempDir.h"
#include "tests/testlib/TestDatabase.h"
#include "tests/testlib/VisasTiesibas.h"
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// Plays both sides of the exchange: the wait callback handed to DravexKlientuAtbilde stands in for
// the service by writing the answer straight into the FTP server's folder. The lines that call
// returns feed DravexPartneri, whose rows are first compared as display text and then passed to
// DravexSaglabatKodus, after which the tables are read back. A second test leaves the request
// unanswered, then stops the server. GoogleTest builds the fixture anew for each test, so
// database, folders and server are not shared between them.
class DravexKlientuParbaude : public ::testing::Test {
protected:
    // The server's port is known only once it runs, so the account's host and port are filled in
    // here and not in the member's initializer.
    void SetUp() override {
        ASSERT_GT(ftp.port(), 0);
        QDir(ftp.sakne()).mkpath(QStringLiteral("Request"));
        QDir().mkpath(izvade);
        konts.ftpHosts = QStringLiteral("127.0.0.1");
        konts.ftpPorts = ftp.port();
    }
    // Takes an INSERT without its own RETURNING clause, as one is appended here. The retaining
    // commit makes the row permanent yet leaves the shared transaction open for the next
    // statement.
    int ievietot(const QString& sql) {
        const int i = int(db::insertReturning(db.conn(), sql + QStringLiteral(" RETURNING ISN"), {}));
        db.conn().shared().commitRetaining();
        return i;
    }
    QString atbilde() const { return QDir(ftp.sakne()).filePath(QStringLiteral("Request/n_klient.answ")); }
    testlib::TestDatabase db;
    // Must stay above ftp and izvade: members are initialized in declaration order, and both take
    // their paths from tmp. Destruction runs in reverse, so the server goes before its folder.
    testlib::TempDir tmp;
    testlib::PyFtpServeris ftp{tmp.file(QStringLiteral("ftp")), QStringLiteral("firma"), QStringLiteral("p&w=1")};
    QString izvade = tmp.file(QStringLiteral("izvade"));
    DravexKonts konts{.lietotajs = QStringLiteral("firma"), .parole = QStringLiteral("p&w=1")};
};

TEST_F(DravexKlientuParbaude, PartnersMatchedToClientsAndUnitsAndTheirCodesStored) {
    // The same registration number with and without the LV prefix: both clients have to match the
    // partner DX-A.
    const int a = ievietot(QStringLiteral("INSERT INTO N_KLIENT (GNOS, REGNR) VALUES ('SIA Alfa', '40003000001')"));
    const int b = ievietot(QStringLiteral("INSERT INTO N_KLIENT (GNOS, REGNR) VALUES ('SIA Alfa 2', 'LV40003000001')"));
    // set up already: not offered
    ievietot(QStringLiteral("INSERT INTO N_KLIENT (GNOS, REGNR, FTP_TIPS, FTP_KLKODS, IDKODS) VALUES "
                            "('Gatavs', '40003000001', 1, 'X', 'ID')"));
    // This unit's KODS equals the answer's CodeInClient P-1, so for SIA Alfa the unit is offered
    // in place of the client.
    const int v = ievietot(
        QStringLiteral("INSERT INTO N_KL_STRV (ISKLIENT, GNOS, KODS) VALUES (%1, 'Veikals', 'P-1')").arg(a));
    const int g = ievietot(QStringLiteral("INSERT INTO N_KLIENT (GNOS, REGNR) VALUES ('SIA Gamma', '50003000002')"));
    // the unit with this delivery point has its code: the client is offered
    ievietot(QStringLiteral("INSERT INTO N_KL_STRV (ISKLIENT, GNOS, KODS, FTP_KLKODS) VALUES (%1, 'Noliktava', "
                            "'P-2', 'JAU')")
                 .arg(g));
    // Partners follow one another without an element around each, so a Code line starts the next
    // one. The third has an empty code and adds no row, although its registration number is SIA
    // Alfa's.
    const QByteArray saturs =
        "<Partners>\r\n<Code>DX-A</Code>\r\n<RegNo>40003000001</RegNo>\r\n<CodeInClient>P-1</CodeInClient>\r\n"
        "<Code>DX-G</Code>\r\n<RegNo>50003000002</RegNo>\r\n<CodeInClient>P-2</CodeInClient>\r\n"
        "<Code></Code>\r\n<RegNo>40003000001</RegNo>\r\n</Partners>\r\n";
    int gaidits = 0;
    // The answer is written only on the first wait, and only if the request is already on the
    // server. Were the upload late, no answer would appear and the call would end in an error.
    const QStringList rindas = DravexKlientuAtbilde(konts, QStringLiteral("Request"), izvade, 5, [&](int) {
        // the service answers once it has seen the request
        if (gaidits++ == 0 && QFile::exists(QDir(ftp.sakne()).filePath(QStringLiteral("Request/Request.xml")))) {
            QFile f(atbilde());
            f.open(QIODevice::WriteOnly);
            f.write(saturs);
        }
    });
    // One wait is enough: the answer written during it is found at the next look.
    EXPECT_EQ(gaidits, 1);
    QFile pieprasijums(QDir(ftp.sakne()).filePath(QStringLiteral("Request/Request.xml")));
    ASSERT_TRUE(pieprasijums.open(QIODevice::ReadOnly));
    const QList<QByteArray> p = pieprasijums.readAll().split('\n');
    // Four CR LF lines split at LF give five parts: the lines keep their CR, and the fifth is what
    // follows the last LF.
    ASSERT_EQ(p.size(), 5);
    EXPECT_EQ(p[0], "<?xml version='1.0' encoding='Windows-1257'?>\r");
    EXPECT_TRUE(p[1].startsWith("<REQUEST  date='"));
    EXPECT_EQ(p[2], "<DocType>4</DocType>\r");
    EXPECT_EQ(p[3], "</REQUEST>\r");
    EXPECT_TRUE(QFile::exists(QDir(izvade).filePath(QStringLiteral("N_KLIENT.xml"))));

    const std::vector<DravexPartneris> r = DravexPartneri(db.conn(), rindas);
    QStringList teksti;
    for (const DravexPartneris& x : r)
        teksti << DravexPartneraTeksts(x);
    // Columns are padded to 30, 8 and 10 characters. A unit shows as client//unit with its ISN
    // negated, which tells it from a client's ISN in the same column.
    EXPECT_EQ(teksti, (QStringList{
                          QStringLiteral("SIA Alfa//Veikals              | %1 | DX-A      ").arg(QStringLiteral("-%1").arg(v).leftJustified(8)),
                          QStringLiteral("SIA Alfa 2                     | %1 | DX-A      ").arg(QString::number(b).leftJustified(8)),
                          QStringLiteral("SIA Gamma                      | %1 | DX-G      ").arg(QString::number(g).leftJustified(8)),
                      }))
        << teksti.join(u'\n').toStdString();

    // The rows go in unfiltered, so each offered code is stored.
    DravexSaglabatKodus(db.conn(), testlib::administrators(), r);
    db::Query q(db.conn(),
                QStringLiteral("SELECT K.GNOS, COALESCE(K.FTP_TIPS, 0), COALESCE(K.FTP_KLKODS, ''), "
                               "COALESCE((SELECT LIST(S.FTP_KLKODS) FROM N_KL_STRV S WHERE S.ISKLIENT = K.ISN), '') "
                               "FROM N_KLIENT K WHERE K.ISN IN (%1, %2, %3) ORDER BY K.ISN")
                    .arg(a)
                    .arg(b)
                    .arg(g));
    QStringList ieraksti;
    for (q.open(); !q.eof(); q.next())
        ieraksti << QStringLiteral("%1|%2|%3|%4").arg(q.field(0).asString()).arg(q.field(1).asInt()).arg(q.field(2).asString(), q.field(3).asString());
    // SIA Alfa itself stays without type and code, since DX-A went to its unit. SIA Alfa 2 and SIA
    // Gamma get type 1 and their codes, and Gamma's unit keeps JAU.
    EXPECT_EQ(ieraksti, (QStringList{"SIA Alfa|0||DX-A", "SIA Alfa 2|1|DX-A|", "SIA Gamma|1|DX-G|JAU"}));
}

TEST_F(DravexKlientuParbaude, NoAnswerInTimeIsAFailureWithoutThePassword) {
    int gaidits = 0;
    try {
        // The callback only counts and never sleeps; a limit of 2 comes to four waits before the
        // call gives up.
        DravexKlientuAtbilde(konts, QStringLiteral("Request"), izvade, 2, [&](int) { ++gaidits; });
        FAIL() << "no answer came";
    } catch (const core::Error& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("n_klient.answ")));
        // Looks for the start of the password, so a message quoting it cut short or with its tail
        // altered would fail too.
        EXPECT_FALSE(e.message().contains(QStringLiteral("p&w")));
    }
    EXPECT_EQ(gaidits, 4);
    ftp.stop();
    // An unreachable server reaches the caller as the same exception type as a missing answer.
    EXPECT_THROW(DravexKlientuAtbilde(konts, QStringLiteral("Request"), izvade, 2, [](int) {}), core::Error);
}

} // namespace
