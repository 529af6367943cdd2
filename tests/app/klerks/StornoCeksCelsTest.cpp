#include "KlerkaFixture.h"
#include "KlerkaSoli.h"
#include "documents/apmaksas/ApmaksasForm.h"
#include "platform/db/Sql.h"
#include "tests/testlib/TempDir.h"
#include <QDir>
#include <QFile>

// A STORNO receipt takes back a sale the cash register recorded: on money the firm paid out it is
// printed only for a refund to a buyer. MU-101, paid to a supplier, is refused with the reason and
// nothing reaches the register's folder; a refund paid to a buyer gets its receipt.

namespace {

class StornoCeks : public KlerkaDiena {
protected:
    void SetUp() override {
        KlerkaDiena::SetUp();
        // every department's cash register driver in this test's folder, and a refund the firm paid to a
        // buyer
        db::Query(c(), QStringLiteral("UPDATE N_DEPART SET KASE_DIR = :D"))
            .setParam(u"D", kase.path())
            .exec();
        db::Query(c(), QStringLiteral("INSERT INTO O_APMAKS (ISKLIENT, ISNODALA, ISAGENTS, ISAPMAKSVEIDS, "
                                      "APMAKS_DAT, APMAKS_DOK, APMAKS_SUM, PARPALIKUM, VALUTA, VAL_KURSS, "
                                      "SANEM_IZR, NELEGALIZ, QUIVO_EXPORT) VALUES (6, 4, 2, 2, '16.12.2025', "
                                      "'AT-7', 12.5, 0, 'EUR', 1, 1, 'F', 'F')"))
            .exec();
        c().shared().commitRetaining();
    }
    QStringList KasesFaili() const { return QDir(kase.path()).entryList(QDir::Files); }
    testlib::TempDir kase;
};

} // namespace

TEST_F(StornoCeks, AStornoOfASuppliersPaymentIsRefusedAndABuyersRefundPrinted) {
    ASSERT_EQ(db::scalar<QString>(c(), "SELECT PIRCEJS FROM N_KLIENT WHERE ISN = 6"), QStringLiteral("T"));
    auto* r = Atvert<TApmaksas>({QStringLiteral("Dati"), QStringLiteral("Apmaksa")});
    ASSERT_TRUE(r);
    testlib::Window w = klerks.on(r);
    testlib::choosePopup(r->grdO_APMAKS, QStringLiteral("STORNO čeks uz CHD F"),
                         klerkasoli::ApmaksasRinda(w, QStringLiteral("MU-101")));
    EXPECT_EQ(klerks.shown(), QStringList{QStringLiteral("Šī ir apmaksa piegādātājam: STORNO čeku izsist var "
                                                         "tikai par naudu, kas atmaksāta pircējam !!!")});
    EXPECT_EQ(KasesFaili(), QStringList());

    klerks.clearShown();
    testlib::choosePopup(r->grdO_APMAKS, QStringLiteral("STORNO čeks uz CHD F"),
                         klerkasoli::ApmaksasRinda(w, QStringLiteral("AT-7")));
    EXPECT_EQ(klerks.shown(), QStringList());
    ASSERT_EQ(KasesFaili(), QStringList{QStringLiteral("s3010.txt")});
    QFile f(QDir(kase.path()).filePath(QStringLiteral("s3010.txt")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().contains("RETURN: deptnr=7; qnty=1; price=     12.50; name=\"Nr.AT-7\""));
}
