#include "common/data/RakstitajuTiesibas.h"
#include "documents/izrakstisana/kase/KasesCeki.h"
#include "tests/documents/izrakstisana/IzrakstOperacijuVide.h"
#include "tests/testlib/TabuluNospiedums.h"
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// A sales waybill's fiscal receipt records a sale at the register: a user who may not make payments
// is refused before the register's file or any payment is written; ADMIN rings it up.
class KasesTiesibas : public IzrakstOperacijuVide {};

TEST_F(KasesTiesibas, AViewerRingsUpNoReceipt) {
    const QString mape = dir.file(QStringLiteral("kase"));
    QDir().mkpath(mape);
    izpildit("UPDATE N_DEPART SET KASE_DIR = :D WHERE ISN = 101", {{"D", mape}});
    const int pav = pavadzime("K1", 401, QDate::currentDate());
    rinda(pav, gab, 1, 10);
    PavadzimesSummuProc(c(), pav);
    commit();
    CekaVide v;
    v.sesija = &d;
    QStringList zinas;
    v.zina = [&](const QString& z) { zinas << z; };
    v.sanemtNaudu = [](double s, int, int k) {
        return std::optional<std::array<CekaSlots, 3>>({CekaSlots{s, k, 1}, CekaSlots{}, CekaSlots{}});
    };
    const QString fails = QDir(mape).filePath(QStringLiteral("s3010.txt"));
    for (const char* tiesibas : {"12_TFFF18_TTTT", "12_TTFF18_TTTT"}) {
        v.lietotajs = d.LietotajaDati();
        v.lietotajs.LietotajaVards = QStringLiteral("KASIERIS");
        v.lietotajs.LietotajaTiesibas = QString::fromLatin1(tiesibas);
        const testlib::TabuluNospiedums bija = testlib::nospiedums(c());
        try {
            CeksCHD3010(c(), pav, 1, 7, v);
            ADD_FAILURE() << tiesibas << " rang it up";
        } catch (const TiesibuAtteikums& e) {
            EXPECT_EQ(e.message(), AtteikumaZina(RakstitajaVeids::FiskalieCeki, Darbiba::Jauns)) << tiesibas;
        }
        EXPECT_FALSE(QFile::exists(fails)) << tiesibas;
        EXPECT_EQ(testlib::atskiribas(bija, testlib::nospiedums(c())), QStringList()) << tiesibas;
    }
    v.lietotajs = d.LietotajaDati();
    EXPECT_TRUE(CeksCHD3010(c(), pav, 1, 7, v)) << zinas.join(u'\n').toStdString();
    EXPECT_TRUE(QFile::exists(fails));
}

} // namespace
