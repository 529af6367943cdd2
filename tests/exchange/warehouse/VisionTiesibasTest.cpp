#include "common/data/RakstitajuTiesibas.h"
#include "exchange/warehouse/VisionFaili.h"
#include "platform/core/CodePage.h"
#include "tests/testlib/AtteiktasRakstisanas.h"
#include "tests/testlib/BibliotekasVide.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

// The warehouse's counted balances (its IR report) become stock-taking acts: a user who may not make
// acts is refused before the first act or line is written, and the report stays for the next run.
namespace {

class VisionTiesibas : public BibliotekasVide {
protected:
    void SetUp() override {
        BibliotekasVide::SetUp();
        ASSERT_TRUE(mape.isValid());
        prece(QStringLiteral("VT-1"));
        i.mape = mape.path();
        i.nodala = nodala();
        commit();
        QDir().mkpath(mape.filePath(QStringLiteral("DATA/OUT")));
        // a balance record: the kind, the day, the article and the two counted quantities
        QString r = QStringLiteral("I20250315") + QStringLiteral("VT-1").leftJustified(30, u' ');
        r += QStringLiteral("5").rightJustified(9, u' ') + QStringLiteral("0").rightJustified(9, u' ');
        QFile f(fails());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(core::toCp1257(r) + "\r\n");
    }
    QString fails() const { return mape.filePath(QStringLiteral("DATA/OUT/IR0001.TXT")); }
    VisionIznakums lasit(const Lietotajs& l) {
        return SanemtVision(c(), l, d.FirmasDati(), i, {}, {}, ui::noProgress());
    }
    QTemporaryDir mape;
    VisionIestatijumi i;
};

// The run's job lock is taken and let go around the refusal: its rows are the lock's, no data of the
// firm, and the next run is not held up by it.
TEST_F(VisionTiesibas, AViewerReadsNoBalancesIntoAnAct) {
    const RakstitajaVeids v = RakstitajaVeids::Inventarizacija;
    for (const QString& burti : {QStringLiteral("TFFF"), testlib::burtiBez(v, Darbiba::Jauns)}) {
        SCOPED_TRACE(burti.toStdString());
        const Lietotajs l = testlib::arTiesibam(d.LietotajaDati(), testlib::visasRakstitajuTiesibas(burti));
        const testlib::TabuluNospiedums bija = testlib::nospiedums(c());
        try {
            lasit(l);
            ADD_FAILURE() << "the balances were read into an act";
        } catch (const TiesibuAtteikums& e) {
            EXPECT_EQ(e.message(), AtteikumaZina(v, Darbiba::Jauns));
        }
        EXPECT_EQ(testlib::atskiribasBezSledzenem(bija, testlib::nospiedums(c())), QStringList());
        EXPECT_TRUE(QFile::exists(fails()));
    }
    // a user of the stock-taking right alone reads it
    const Lietotajs tikaiAkti = testlib::arTiesibam(d.LietotajaDati(), QStringLiteral("15_TTTT"));
    EXPECT_EQ(lasit(tikaiAkti).faili, 1);
    EXPECT_FALSE(QFile::exists(fails()));
}

TEST_F(VisionTiesibas, AdminReadsTheBalancesIntoAnAct) {
    EXPECT_EQ(lasit(d.LietotajaDati()).faili, 1);
    EXPECT_FALSE(QFile::exists(fails()));
    EXPECT_EQ(skaitlis("SELECT SUM(R.DAUDZUMS) FROM O_PRATL_PRC R JOIN O_PRATL_PAV H ON H.ISN = R.ISPRATLPAV "
                       "WHERE H.NR_PAVADZ = 'VISION' AND H.ISNODALA = :N",
                       {{"N", i.nodala}}),
              5);
}

} // namespace
