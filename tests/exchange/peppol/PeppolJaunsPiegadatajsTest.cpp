// A receiving clerk's e-invoice import: an invoice of a supplier the firm has is taken in; one of a
// supplier the firm has not is refused in the clients' words before anything is written, and its file
// stays to be read by one who may add clients.
#include "app/PrecuSaites.h"
#include "common/aprekini/PrecuAprekini.h"
#include "common/data/RakstitajuTiesibas.h"
#include "exchange/peppol/PeppolDati.h"
#include "platform/db/Query.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/Messages.h"
#include "tests/common/output/ERekinaPiemeri.h"
#include "tests/testlib/Golden.h"
#include "tests/testlib/TabuluNospiedums.h"
#include "tests/testlib/TempDir.h"
#include "tests/testlib/TestDatabase.h"
#include "tests/testlib/VisasTiesibas.h"
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

class PeppolJaunsPiegadatajs : public ::testing::Test {
protected:
    void SetUp() override {
        reg::setFile(tmp.file(QStringLiteral("reg.ini")));
        RegistretPrecuAprekinus(klerks, firma);
        RegistretPrecuSaites();
        QDir(tmp.path()).mkpath(QStringLiteral("in"));
        firma.ISIREGNR = QStringLiteral("FR23342");
    }
    QString ielikt() {
        const QString uz = tmp.path() + QStringLiteral("/in/base-example.xml");
        EXPECT_TRUE(QFile::copy(
            testlib::sourceDir() + QStringLiteral("/tests/fixtures/peppol/base-example.xml"), uz));
        return uz;
    }
    ERekinaIznakums importet(const QString& cels) {
        return ImportetERekinaFailu(db.conn(), klerks, firma, cels, 1,
                                    [this](const QString& t) { zurnals << t; });
    }
    testlib::TempDir tmp;
    testlib::TestDatabase db;
    // receiving waybills, every letter; every other kind only to view
    Lietotajs klerks{.LietotajaVards = QStringLiteral("NOLIKTAVA"),
                     .LietotajaTiesibas = testlib::visasRakstitajuTiesibas(QStringLiteral("TFFF"))
                                              .replace(QStringLiteral("11_TFFF"), QStringLiteral("11_TTTT"))};
    FirmasIestatijumi firma = testlib::EFirma();
    ui::ScriptedMessages msg;
    QStringList zurnals;
};

TEST_F(PeppolJaunsPiegadatajs, AReceivingClerkTakesInAKnownSuppliersInvoiceAndNoNewSupplier) {
    const QString fails = ielikt();
    // the supplier's bank the firm has: only the supplier is new
    {
        db::Query q(db.conn(),
                    QStringLiteral("INSERT INTO N_BANKA (GNOS, KODS) VALUES ('Banka', 'BIC324098')"));
        q.exec();
        db.conn().shared().commitRetaining();
    }
    const testlib::TabuluNospiedums pirms = testlib::nospiedums(db.conn());
    EXPECT_EQ(importet(fails), ERekinaIznakums::Kluda);
    EXPECT_TRUE(zurnals.join(u'\n').contains(AtteikumaZina(RakstitajaVeids::Klienti, Darbiba::Jauns)))
        << zurnals.join(u'\n').toStdString();
    EXPECT_EQ(testlib::atskiribas(pirms, testlib::nospiedums(db.conn())), QStringList());
    EXPECT_TRUE(QFile::exists(fails));
    // the supplier the firm has: the same clerk's import goes through
    {
        db::Query q(db.conn(), QStringLiteral("INSERT INTO N_KLIENT (GNOS, REGNR, PIEGADAT) VALUES "
                                              "('SupplierTradingName Ltd.', '99887766', 'T')"));
        q.exec();
        db.conn().shared().commitRetaining();
    }
    zurnals.clear();
    EXPECT_EQ(importet(fails), ERekinaIznakums::Ierakstits) << zurnals.join(u'\n').toStdString();
    db::Query h(db.conn(),
                QStringLiteral("SELECT COUNT(*) FROM O_PAVADZ H JOIN N_KLIENT K ON K.ISN = H.ISKLIENT WHERE "
                               "K.REGNR = '99887766'"));
    h.open();
    EXPECT_EQ(h.field(0).asInt(), 1);
    EXPECT_FALSE(QFile::exists(fails));
}

} // namespace
