#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include "tests/testlib/IsaisIndekss.h"
#include "tests/testlib/Palaists.h"
#include "tests/testlib/TestDatabase.h"
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace teksta_atslegas {

using Iznakums = testlib::Palaists;

Iznakums zovadeDb(const QStringList& args) {
    return testlib::palaistProgrammu(QStringLiteral(ZOVADE_DB_TOOL), args, 600000);
}

// translations whose text starts below a blank, at a blank, or is empty
void tulkojumi(db::Connection& c, int no, const QStringList& teksti) {
    auto tr = c.newTransaction(db::Transaction::Kind::AutoCommit);
    db::Query q(c,
                QStringLiteral("INSERT INTO N_VALODAS (ISN, FORM_NAME, COMPONENT_NAME, LV) VALUES (:I, "
                               "'TestaForma', :K, :T)"),
                tr.get());
    for (const QString& t : teksti) {
        q.setParams({{"I", no}, {"K", QStringLiteral("k%1").arg(no)}, {"T", t}});
        q.exec();
        ++no;
    }
}

} // namespace teksta_atslegas

// A fresh demonstration firm holds translations starting with a line feed: the check reads every index
// whole and ends with 0.
TEST(CheckTekstaAtslegas, ADemonstrationFirmChecksWhole) {
    using namespace teksta_atslegas;
    QTemporaryDir dir;
    const QString firma = dir.filePath(QStringLiteral("DEMO.FDB"));
    for (const char* darbs : {"create", "demo"}) {
        const Iznakums r = zovadeDb({QString::fromLatin1(darbs), firma});
        ASSERT_EQ(r.kods, 0) << darbs << ": " << r.izvade.toStdString();
    }
    const Iznakums r = zovadeDb({QStringLiteral("check"), firma});
    EXPECT_EQ(r.kods, 0) << r.izvade.toStdString();
    EXPECT_FALSE(r.izvade.contains(QStringLiteral("Indekss"))) << r.izvade.toStdString();
}

// An index missing a row of a table whose keys start with a tab, a line feed or a blank, or are empty or
// NULL, is named with the rows it does reach: each of them but the missing one.
TEST(CheckTekstaAtslegas, AShortIndexOverKeysStartingBelowABlankIsNamedWithItsRows) {
    using namespace teksta_atslegas;
    QTemporaryDir dir;
    const QString cels = dir.filePath(QStringLiteral("firma.fdb"));
    ASSERT_TRUE(QFile::copy(testlib::templateDatabase(), cels));
    QFile::setPermissions(cels, QFile::ReadOwner | QFile::WriteOwner);
    qint64 rindas = 0;
    testlib::IsinatIndeksus(
        cels,
        [&](db::Connection& c) {
            tulkojumi(c, 900001,
                      {QStringLiteral("\tcilne"), QStringLiteral("\nrinda"), QStringLiteral(" atstarpe"),
                       QStringLiteral(""), QString(), QStringLiteral("\x01")});
            rindas = db::scalar<qint64>(c, QStringLiteral("SELECT COUNT(*) FROM N_VALODAS"));
        },
        [&](db::Connection& c) { tulkojumi(c, 900100, {QStringLiteral("\tvēl viena")}); });
    const Iznakums r = zovadeDb({QStringLiteral("check"), cels});
    EXPECT_EQ(r.kods, 1) << r.izvade.toStdString();
    const QString isais = QStringLiteral("sasniedz %1 rindas, tabulā ir %2").arg(rindas).arg(rindas + 1);
    EXPECT_TRUE(r.izvade.contains(QStringLiteral("Indekss N_VALODAS_LV tabulā N_VALODAS ") + isais))
        << r.izvade.toStdString();
    // every index the missing row's write touched, each with the same rows
    const QStringList nosauktie = r.izvade.split(u'\n').filter(QStringLiteral("Indekss "));
    EXPECT_GE(nosauktie.size(), 2) << r.izvade.toStdString();
    for (const QString& rinda : nosauktie)
        EXPECT_TRUE(rinda.endsWith(QStringLiteral("N_VALODAS ") + isais)) << rinda.toStdString();
}
