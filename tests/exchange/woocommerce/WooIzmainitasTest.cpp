// What the WooCommerce sends read for "only new or changed": the goods changed since the last run or
// never taken by the shop (no reference kept), and the stock of the goods whose document lines were
// written or edited since (every line while no run was before); and every read of a send refuses a
// user the exchange's right refuses, before anything could be sent.
#include "common/data/RakstitajuTiesibas.h"
#include "exchange/woocommerce/WooAtlikumi.h"
#include "exchange/woocommerce/WooKategorijas.h"
#include "exchange/woocommerce/WooPreces.h"
#include "exchange/woocommerce/WooTarvik.h"
#include "tests/testlib/BibliotekasVide.h"
#include <algorithm>

namespace {

class WooIzmainitas : public BibliotekasVide {
protected:
    void SetUp() override {
        BibliotekasVide::SetUp();
        izpildit(QStringLiteral("UPDATE N_KLPREC SET WEB_NESUTIT = 'T'"));
    }
    // A goods item with the shop's reference `atsauce` (none: never taken) and its edit stamp.
    int prece(const char* atsauce, const char* labots) {
        const int p = BibliotekasVide::prece();
        izpildit(QStringLiteral("UPDATE N_KLPREC SET ARTIKULS7 = :A, EDITDAT = :E WHERE ISN = :P"),
                 {{"A", atsauce ? db::Value(QString::fromLatin1(atsauce)) : db::Value()},
                  {"E", labots ? db::Value(QDateTime::fromString(QString::fromLatin1(labots), Qt::ISODate))
                               : db::Value()},
                  {"P", p}});
        return p;
    }
    const QDateTime pedeja{QDate(2026, 12, 10), QTime(8, 0)};
};

TEST_F(WooIzmainitas, ChangedOnlyTakesWhatChangedOrTheShopNeverHad) {
    // A, B without an edit date (B in the shop); C edited before the last run, never taken; D edited
    // after it; E in the shop and unchanged
    const int a = prece(nullptr, nullptr);
    prece("77", nullptr);
    const int cc = prece(nullptr, "2026-12-01T10:00:00"), dd = prece("78", "2026-12-15T10:00:00");
    prece("79", "2026-12-01T10:00:00");
    WooPrecuAtlase atl;
    atl.visiDati = true;
    atl.tikaiJaunas = true;
    atl.iepriekseja = pedeja;
    QList<int> preces;
    for (const WooPrece& p : WooPreces(c(), d.LietotajaDati(), atl))
        preces << p.isn;
    EXPECT_EQ(preces, (QList<int>{a, cc, dd}));

    // the stock: a line written after the last run (the writers stamp a new line's entry time only), one
    // written before, one without either stamp, one written before and edited after
    const int n = nodala();
    const auto rinda = [&](const char* atsauce, const char* ievadits, const char* labots) {
        const int p = prece(atsauce, "2026-12-01T10:00:00");
        const int h = sanemt(p, n, 1, QDate(2026, 12, 1));
        izpildit(
            QStringLiteral("UPDATE O_PRECE SET IEVDAT = :I, EDITDAT = :E WHERE ISPAVADZ = :H"),
            {{"I", ievadits ? db::Value(QDateTime::fromString(QString::fromLatin1(ievadits), Qt::ISODate))
                            : db::Value()},
             {"E", labots ? db::Value(QDateTime::fromString(QString::fromLatin1(labots), Qt::ISODate))
                          : db::Value()},
             {"H", h}});
        return p;
    };
    const int x = rinda("81", "2026-12-15T10:00:00", nullptr);
    const int y = rinda("82", "2026-12-01T10:00:00", nullptr);
    const int z = rinda("83", nullptr, nullptr);
    const int w = rinda("84", "2026-12-01T10:00:00", "2026-12-15T10:00:00");
    const auto atlikumi = [&](const QDateTime& kopsNo) {
        WooAtlikumuAtlase s;
        s.nodalas = {n};
        s.tikaiJaunas = true;
        s.iepriekseja = kopsNo;
        s.sodien = QDate(2026, 12, 16);
        QList<int> r;
        for (const WooAtlikumuPrece& p : WooAtlikumuPreces(c(), d.LietotajaDati(), s))
            r << p.isn;
        std::sort(r.begin(), r.end());
        return r;
    };
    EXPECT_EQ(atlikumi(pedeja), (QList<int>{x, w}));
    // no run before (the mark could not be read): every line, those without a stamp too
    EXPECT_EQ(atlikumi(QDateTime(QDate(1900, 1, 1), QTime(0, 0))), (QList<int>{x, y, z, w}));
}

TEST_F(WooIzmainitas, AUserTheExchangesRightRefusesReadsNothingToSend) {
    Lietotajs l = d.LietotajaDati();
    l.LietotajaVards = QStringLiteral("SKATITAJS");
    l.LietotajaTiesibas = QStringLiteral("!V_TFFF");
    EXPECT_THROW(WooPreces(c(), l, WooPrecuAtlase{}), TiesibuAtteikums);
    EXPECT_THROW(WooGrupas(c(), l, 1), TiesibuAtteikums);
    EXPECT_THROW(WooTarvikPreces(c(), l, 1, 1, {}, {}), TiesibuAtteikums);
    EXPECT_THROW(WooAtlikumuPreces(c(), l, WooAtlikumuAtlase{}), TiesibuAtteikums);
}

} // namespace
