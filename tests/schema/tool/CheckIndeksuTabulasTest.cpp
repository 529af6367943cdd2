#include "common/data/IndeksuPilnums.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include "tests/testlib/IsaisIndekss.h"
#include "tests/testlib/Palaists.h"
#include "tests/testlib/TestDatabase.h"
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A table the check walks, with a row of its own for the test to write: the stock's tables the
// recount and the folds write by key (KrajumaTabulas) and the translations, whose keys start below a
// blank.
struct Tabula {
    const char* vards;
    const char* rinda; // an insert of one row, :N making it the n-th
};
const Tabula kTabulas[] = {
    {"O_TEKATLIK", "INSERT INTO O_TEKATLIK (ISPRECE, ISNODALA, NELEGALIZ, ATLIKUMS) VALUES (:N, 2, 'F', 3)"},
    {"O_KUSTIBAS",
     "INSERT INTO O_KUSTIBAS (ISPRECE, ISNODALA, DATUMS, VEIDS, ISRINDA, DAUDZUMS, NELEGALIZ, ISSERTIF) "
     "VALUES (:N, 2, '10.03.2024', 1, :N, 1, 'F', 0)"},
    {"O_KUSTIBU_MENESI", "INSERT INTO O_KUSTIBU_MENESI (ISPRECE, ISNODALA, MENESIS, NELEGALIZ, ISSERTIF, "
                         "DAUDZUMS) VALUES (:N, 2, "
                         "'01.03.2024', 'F', 0, 1)"},
    {"O_KUSTIBU_GADI", "INSERT INTO O_KUSTIBU_GADI (ISPRECE, GADS, VEIDS, NELEGALIZ, SKAITS, DAUDZUMS) "
                       "VALUES (:N, 2024, 1, 'F', "
                       "1, 1)"},
    {"O_KUSTIBU_LIDZ", "INSERT INTO O_KUSTIBU_LIDZ (ISPRECE, GADS, VEIDS, NELEGALIZ, SKAITS, DAUDZUMS) "
                       "VALUES (:N, 2024, 1, 'F', "
                       "1, 1)"},
    {"N_VALODAS", "INSERT INTO N_VALODAS (ISN, FORM_NAME, COMPONENT_NAME, LV) VALUES (900000 + :N, "
                  "'TestaForma', 'k' || :N, "
                  "'\trinda')"},
};

void rindas(db::Connection& c, int no, int lidz) {
    auto tr = c.newTransaction(db::Transaction::Kind::AutoCommit);
    for (const Tabula& t : kTabulas)
        for (int n = no; n <= lidz; ++n) {
            db::Query q(c, QString::fromLatin1(t.rinda), tr.get());
            q.setParam(u"N", n);
            q.exec();
        }
}

} // namespace

// Every table of the list has an index missing its newest row, as a killed fold leaves the stock's
// ledger: the check names an index of each with the rows it reaches against the table's, and ends
// with 1.
TEST(CheckIndeksuTabulas, EachTablesShortIndexIsNamed) {
    QStringList gadijumi;
    for (const Tabula& t : kTabulas)
        gadijumi << QLatin1String(t.vards);
    for (const QString& t : KrajumaTabulas())
        EXPECT_TRUE(gadijumi.contains(t)) << t.toStdString() << ", a table of the stock, has no case here";

    QTemporaryDir dir;
    const QString cels = dir.filePath(QStringLiteral("firma.fdb"));
    ASSERT_TRUE(QFile::copy(testlib::templateDatabase(), cels));
    QFile::setPermissions(cels, QFile::ReadOwner | QFile::WriteOwner);
    // each table's rows before and after the rows its indexes miss (the ledger's triggers write its sums)
    std::map<QString, qint64> bija, ir;
    const auto skaits = [](db::Connection& c, std::map<QString, qint64>& kur) {
        for (const Tabula& t : kTabulas)
            kur[QLatin1String(t.vards)] =
                db::scalar<qint64>(c, QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(t.vards)));
    };
    testlib::IsinatIndeksus(
        cels,
        [&](db::Connection& c) {
            rindas(c, 1001, 1020);
            skaits(c, bija);
        },
        [&](db::Connection& c) {
            rindas(c, 2000, 2000);
            skaits(c, ir);
        });
    const testlib::Palaists r =
        testlib::palaistProgrammu(QStringLiteral(ZOVADE_DB_TOOL), {QStringLiteral("check"), cels}, 600000);
    EXPECT_EQ(r.kods, 1) << r.izvade.toStdString();
    for (const Tabula& t : kTabulas) {
        const QString v = QLatin1String(t.vards);
        const QString isais =
            QStringLiteral(" tabulā %1 sasniedz %2 rindas, tabulā ir %3\n").arg(v).arg(bija[v]).arg(ir[v]);
        EXPECT_TRUE(r.izvade.contains(isais))
            << v.toStdString() << " not named short: " << r.izvade.toStdString();
    }
}
