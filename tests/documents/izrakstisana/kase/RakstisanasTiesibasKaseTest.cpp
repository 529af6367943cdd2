/*
 * Checks who may ring up a fiscal receipt for a sales waybill. The fixture prepares one waybill
 * and a register folder, and fills a CekaVide with callbacks that answer in place of a clerk. The
 * refusal tests hand the register calls to atteiktasRakstisanas, put the user it passes into that
 * CekaVide, and check on refusal that no file was written and no peer was called. The last test
 * rings up the same waybill as the session's own user and expects success, which shows that the
 * refusals come from the user and not from the preparation.
 */
#include "common/data/RakstitajuTiesibas.h"
#include "documents/izrakstisana/kase/KasesCeki.h"
#include "documents/izrakstisana/kase/KasesComandPos.h"
#include "documents/izrakstisana/kase/KasesMacro.h"
#include "documents/izrakstisana/kase/KasesTikiTaka.h"
#include "platform/core/Clock.h"
#include "tests/documents/izrakstisana/IzrakstOperacijuVide.h"
#include "tests/testlib/AtteiktasRakstisanas.h"
#include "tests/testlib/TabuluNospiedums.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

// A sales waybill's fiscal receipt records a sale at the register: a user who may not make payments
// is refused before the register's file or any payment is written; ADMIN rings it up.
class KasesTiesibas : public IzrakstOperacijuVide {
protected:
    void SetUp() override {
        IzrakstOperacijuVide::SetUp();
        const QString mape = dir.file(QStringLiteral("kase"));
        // The folder has to exist before a receipt is rung, because KASE_DIR points the register's
        // file into it.
        QDir().mkpath(mape);
        izpildit("UPDATE N_DEPART SET KASE_DIR = :D WHERE ISN = 101", {{"D", mape}});
        // the receipt and its payment are dated today: a day and hour of the test's own
        core::setNowForTests(QDateTime(QDate(2026, 12, 15), QTime(10, 0)));
        pav = pavadzime("K1", 401, core::today());
        rinda(pav, gab, 1, 10);
        PavadzimesSummuProc(c(), pav);
        commit();
        // A borrowed pointer: d comes from the base fixture and so outlives v, which is a member
        // of this class.
        v.sesija = &d;
        v.zina = [this](const QString& z) { zinas << z; };
        // Pays the asked sum s in full in the first of the three slots and leaves the other two
        // empty.
        v.sanemtNaudu = [](double s, int, int k) {
            return std::optional<std::array<CekaSlots, 3>>({CekaSlots{s, k, 1}, CekaSlots{}, CekaSlots{}});
        };
        fails = QDir(mape).filePath(QStringLiteral("s3010.txt"));
    }
    void TearDown() override {
        // The set time would otherwise still hold for tests that run after this one.
        core::setNowForTests({});
        IzrakstOperacijuVide::TearDown();
    }
    int pav = 0;
    CekaVide v;
    QStringList zinas;
    QString fails;
};

TEST_F(KasesTiesibas, AViewerRingsUpNoReceipt) {
    testlib::atteiktasRakstisanas(
        c(), d.LietotajaDati(),
        {{"receipt", RakstitajaVeids::FiskalieCeki, Darbiba::Jauns, [&](const Lietotajs& l) {
              v.lietotajs = l;
              try {
                  CeksCHD3010(c(), pav, 1, 7, v);
              } catch (const TiesibuAtteikums&) {
                  EXPECT_FALSE(QFile::exists(fails)) << l.LietotajaTiesibas.toStdString();
                  // Rethrown so that the refusal still reaches atteiktasRakstisanas after the
                  // check.
                  throw;
              }
          }}});
}

// Every register's receipt is refused before its file or its peer is reached, not after, when its
// payment would be refused with the receipt already rung.
TEST_F(KasesTiesibas, AViewerRingsUpNoReceiptAtAnyRegister) {
    bool sazinajas = false;
    TikiTakaSaite saite;
    saite.get = [&](const QString&, const net::HttpClient::Pairs&) {
        sazinajas = true;
        return net::HttpResponse{};
    };
    saite.post = [&](const QString&, const QByteArray&, const QString&, const net::HttpClient::Pairs&) {
        sazinajas = true;
        return net::HttpResponse{};
    };
    const auto faili = [this] { return QDir(QFileInfo(fails).path()).entryList(QDir::Files); };
    const auto kase = [&](const char* kas, std::function<void()> zvanit) {
        // kas and zvanit are captured by value because they are parameters of this lambda and the
        // case is called after it has returned; faili is a local of the test and may be captured
        // by reference.
        return testlib::RakstisanasGadijums{kas, RakstitajaVeids::FiskalieCeki, Darbiba::Jauns,
                                            [&faili, zvanit, kas, this](const Lietotajs& l) {
                                                v.lietotajs = l;
                                                const QStringList bija = faili();
                                                try {
                                                    zvanit();
                                                } catch (const TiesibuAtteikums&) {
                                                    EXPECT_EQ(faili(), bija) << kas;
                                                    throw;
                                                }
                                            }};
    };
    testlib::atteiktasRakstisanas(c(), d.LietotajaDati(),
                                  {kase("CHD 5", [&] { CHD5Macro(c(), pav, 7, v); }),
                                   kase("ComandPos", [&] { CeksComandPos(c(), pav, 7, v); }),
                                   kase("TikiTaka", [&] {
                                       // Cleared at the start of a call, so that contact made
                                       // during an earlier call is not counted against this one.
                                       sazinajas = false;
                                       try {
                                           TikiTakaMacro(c(), pav, v, saite);
                                       } catch (const TiesibuAtteikums&) {
                                           EXPECT_FALSE(sazinajas) << "the register was reached";
                                           // The handler in kase catches this again and compares
                                           // the file list as well.
                                           throw;
                                       }
                                   })});
}

TEST_F(KasesTiesibas, AdminRingsUpTheReceipt) {
    v.lietotajs = d.LietotajaDati();
    EXPECT_TRUE(CeksCHD3010(c(), pav, 1, 7, v)) << zinas.join(u'\n').toStdString();
    EXPECT_TRUE(QFile::exists(fails));
}

} // namespace
