// A user who may only view the WooCommerce window on the demonstration firm: its sends and its receipt
// are grey, and the same entries started as the main window's timer starts them send nothing to the
// local stand-in of the shop and leave no run mark.
#include "common/data/LietotajaAizsardziba.h"
#include "exchange/woocommerce/WWWWooCommerceForm.h"
#include "tests/app/klerks/KlerkaFixture.h"
#include "tests/app/klerks/RunasZime.h"
#include "tests/app/klerks/SavienotajaCels.h"
#include "tests/peers/WooServeris.h"
#include <QLineEdit>
#include <QListWidget>

namespace {

class WooCommerceSkatitajs : public KlerkaDiena {
protected:
    void SetUp() override {
        KlerkaDiena::SetUp();
        IestatitInstalacijasAtslegasFailu(tmp.file(QStringLiteral("instalacija.atslega")));
    }
    void TearDown() override {
        KlerkaDiena::TearDown();
        IestatitInstalacijasAtslegasFailu({});
    }
    TWWWWooCommerce* Atvert() {
        auto* w = KlerkaDiena::Atvert<TWWWWooCommerce>(
            {QStringLiteral("Serviss"), QStringLiteral("Datu eksports un imports"),
             QStringLiteral("Datu apmaiņa ar WooCommerce WWW veikalu")});
        if (w) {
            w->pulkstenis = [] { return QDateTime(QDate(2026, 12, 16), QTime(9, 5, 7)); };
            w->caFails = srv.sertifikats();
        }
        return w;
    }
    testlib::WooServeris srv;
};

TEST_F(WooCommerceSkatitajs, AViewerSendsNothingToTheShop) {
    // a goods item the shop knows, with a line on a document: its stock and price would go
    for (const char* s :
         {"UPDATE N_KLPREC SET ARTIKULS7 = '101' WHERE ISN = (SELECT MIN(ISN) FROM N_KLPREC WHERE ISN > 1)",
          "INSERT INTO O_PAVADZ (ISNODALA, DAT_SANEM, NR_PAVADZ) VALUES (1, '2026-12-01', 'WOO-S1')",
          "INSERT INTO O_PRECE (ISPAVADZ, ISPRECE, DAUDZUMS, CENA, ATLAIDE, NODOKLIS) SELECT P.ISN, K.ISN, "
          "2, 1, "
          "0, 21 FROM O_PAVADZ P, N_KLPREC K WHERE P.NR_PAVADZ = 'WOO-S1' AND K.ARTIKULS7 = '101'"})
        db::Query(c(), QString::fromUtf8(s)).exec();
    c().shared().commitRetaining();
    // the settings as ADMIN keeps them
    {
        TWWWWooCommerce* w = Atvert();
        ASSERT_NE(w, nullptr);
        testlib::Window l = klerks.on(w);
        l.type(QStringLiteral("edWebAdrese"), srv.adrese());
        l.type(QStringLiteral("edAPIUserName"), QStringLiteral("ck_Demo"));
        l.type(QStringLiteral("edAPIParole"), QStringLiteral("cs_Demo"));
        l.select(QStringLiteral("cmbNodalaIn"), QStringLiteral("Centrālā noliktava"));
        delete w;
    }
    forma.reset();
    Galvenais(QStringLiteral("SKATITAJS"), QStringLiteral("!V_TFFF"));
    TWWWWooCommerce* w = Atvert();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->edWebAdrese->text(), srv.adrese());
    SkatitajsNeSuta(
        w, [this] { return srv.pieprasijumi().size(); }, reg::root() + QStringLiteral("\\WWWWooCommerce"));
}

} // namespace
