/*
 * Runs two copies of the test program against one database to see that department numbers stay
 * unique across processes. The parent commits a department whose counter stands at 500, starts
 * both children with the database path in an environment variable, and gathers the numbers they
 * print. The name of that variable also registers the child's work, so both sides share one
 * constant.
 */
#include "documents/pasutijumi/PasutGalva.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include "tests/testlib/BibliotekasVide.h"
#include <QCoreApplication>
#include <QProcess>
#include <QRegularExpression>
#include <cstdio>

namespace {

const char* const pnDb = "ZV_PAS_NUMURI_DB";
constexpr int pnReizes = 30;

// A workstation that starts department-numbered orders again and again and prints each number.
class PasutNumuruBerns : public BernaDarbstacija {
public:
    PasutNumuruBerns() : BernaDarbstacija(pnDb) {}

protected:
    void darbs(TMainFormDati& d) override {
        for (int i = 0; i < pnReizes; ++i) {
            const PasutNodalasNumurs n = PasutNemtNodalasNumuru(*d.ZOVADE_DB, d.LietotajaDati(), 101);
            // A refused number ends the loop here, and the failed assertion reaches the parent as
            // a non-zero exit code.
            ASSERT_FALSE(n.kluda);
            std::printf("NR:%s\n", qPrintable(n.numurs));
        }
        std::fflush(stdout);
    }
};

const bool pnBerns = RegistretBernu<PasutNumuruBerns>(pnDb, "PasutNumuruBerns", "Numbers");

} // namespace

class PasutNumuruDarbstacijas : public BibliotekasVide {};

// Two workstations starting orders on one department at once never get the same number.
TEST_F(PasutNumuruDarbstacijas, TwoProcessesGetDifferentDepartmentNumbers) {
    {
        db::SaveScope save(c());
        db::Query(c(),
                  QStringLiteral("INSERT INTO N_DEPART (ISN, GNOS, PASUTPZNR_1) VALUES (101, 'Nod', '500')"))
            .exec();
        // Committed before the children start, since their connections cannot see this
        // transaction's uncommitted row.
        save.commit();
    }
    // Both are started before either is waited for, so that their loops can overlap.
    QProcess a, b;
    for (QProcess* p : {&a, &b}) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(pnDb), tdb.path());
        p->setProcessEnvironment(env);
        p->start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("--gtest_filter=PasutNumuruBerns.*")});
    }
    QStringList numuri;
    static const QRegularExpression re(QStringLiteral("^NR:(\\d+)$"), QRegularExpression::MultilineOption);
    for (QProcess* p : {&a, &b}) {
        ASSERT_TRUE(p->waitForFinished(300000));
        const QString izvade = QString::fromUtf8(p->readAllStandardOutput());
        EXPECT_EQ(p->exitCode(), 0) << izvade.toStdString() << p->readAllStandardError().toStdString();
        for (auto it = re.globalMatch(izvade); it.hasNext();)
            numuri << it.next().captured(1);
    }
    // Counted before duplicates are removed, so a lost number and a repeated one fail at different
    // lines.
    ASSERT_EQ(numuri.size(), 2 * pnReizes);
    numuri.removeDuplicates();
    EXPECT_EQ(numuri.size(), 2 * pnReizes);
    c().shared().commitRetaining();
    EXPECT_EQ(db::scalar<QString>(c(), QStringLiteral("SELECT PASUTPZNR_1 FROM N_DEPART WHERE ISN = 101"))
                  .trimmed(),
              QString::number(500 + 2 * pnReizes));
}
