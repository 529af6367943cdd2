/*
 * Keeps one table of exchange writes, each stored with the kind and action its refusal must name,
 * and runs them in turn on one database connection as a viewer. The fixture seeds and commits a
 * goods item, a group and a client; Vide carries their keys to the writes, and a printout of the
 * tables before and after each call shows what changed. The second test makes four of the same
 * calls with the same arguments as administrator, so those four are known to have something to
 * write when they are refused.
 */
#include "common/data/RakstitajuTiesibas.h"
#include "exchange/d365/D365Apmaina.h"
#include "exchange/d365/D365Cenas.h"
#include "exchange/d365/D365Klasifikatori.h"
#include "exchange/d365/D365Sortiments.h"
#include "exchange/d365/D365Sutisana.h"
#include "exchange/dravex/DravexKlientuParbaude.h"
#include "exchange/eshop/EShopSaraksti.h"
#include "exchange/etop/ETopDati.h"
#include "exchange/feeds/LatakkoLasitaji.h"
#include "exchange/gramatvediba/HorizonEksports.h"
#include "exchange/shopify/ShopifyDati.h"
#include "exchange/warehouse/EquinoxPasutijumi.h"
#include "exchange/warehouse/VisionFaili.h"
#include "exchange/woocommerce/WooKategorijas.h"
#include "exchange/woocommerce/WooPreces.h"
#include "platform/ui/Busy.h"
#include "tests/testlib/BibliotekasVide.h"
#include "tests/testlib/TabuluNospiedums.h"
#include "tests/testlib/VisasTiesibas.h"
#include <QJsonArray>
#include <QJsonObject>
#include <functional>

// The exchanges' own writes, called as their windows, jobs and runs call them: a user who may only
// view is refused with the words of the kind the write asks and not a row of the database changes;
// ADMIN writes.
namespace {

// Swallows messages and errors alike: the Horizon row is judged by the exception and the tables,
// not by what the export reports.
struct HorizonZinas : IHorizonZinas {
    void Zina(const QString&) override {}
    void Kluda(const QString&, const QString&) override {}
};

// GoogleTest builds a new fixture object for each test, so the keys p, g and k belong to the rows
// seeded for that test.
class ApmainuRakstisana : public BibliotekasVide {
protected:
    void SetUp() override {
        BibliotekasVide::SetUp();
        // The status import names its item by the sku A-1 and the result is then looked up under
        // key p, so the two texts must stay the same.
        p = prece(QStringLiteral("A-1"));
        g = ievietot(QStringLiteral("INSERT INTO N_PRGRUP (GNOS, GRUPKOD) VALUES ('Grupa', 'G1')"));
        // PINKODS is seeded without a colon. The administrator's test expects ParolesUzHash to
        // convert one row and knows the stored hash by the colon in it, so a seed with a colon
        // would prove nothing.
        k = ievietot(QStringLiteral("INSERT INTO N_KLIENT (GNOS, IDKODS, PIRCEJS, E_KLIENTS, PINKODS) "
                                    "VALUES ('Klients', 'K1', 'T', 'T', 'slepens')"));
        // Committed before any write runs, so a rollback inside a write cannot take the seeded
        // rows with it and show up as a difference.
        commit();
    }
    static Lietotajs skatitajs() {
        Lietotajs l;
        l.LietotajaVards = QStringLiteral("LIETOTAJS");
        l.LietotajaTiesibas = testlib::visasRakstitajuTiesibas(QStringLiteral("TFFF"));
        return l;
    }
    int p = 0, g = 0, k = 0;
};

// What a write is given: the connection and the goods item, group and client it may write.
struct Vide {
    // A reference, and d365() passes its address on, so the connection has to outlive this object
    // and each D365Vide made from it.
    db::Connection& c;
    int p, g, k;
    // Builds a new D365Vide for each call, so nothing one exchange leaves in it reaches the next.
    // The address points at port 1 of this same machine: a call that got past the refusal would
    // not reach a real service.
    D365Vide d365(const Lietotajs& l) const {
        D365Vide v;
        v.c = &c;
        v.lietotajs = l;
        v.restAdrese = QStringLiteral("https://127.0.0.1:1/nekur");
        return v;
    }
};

// One row of the table: kas labels its failures, veids and darbiba give the expected refusal text,
// and rakstit makes the call.
struct Rakstisana {
    const char* kas;
    RakstitajaVeids veids;
    Darbiba darbiba;
    // A std::function, because the rows mix plain lambdas with ones that hold a function pointer.
    std::function<void(const Vide&, const Lietotajs&)> rakstit;
};

} // namespace

TEST_F(ApmainuRakstisana, AViewerIsRefusedEveryExchangeWriteAndNothingIsWritten) {
    using V = RakstitajaVeids;
    using D = Darbiba;
    using T = const Vide;
    // Turns an exchange function into the table's signature. The pointer f is captured by value,
    // as the returned lambda is called long after this one has ended. The int result is dropped: a
    // refusal is expected as an exception.
    const auto d365 = [](int (*f)(D365Vide&)) {
        return [f](T& t, const Lietotajs& l) {
            D365Vide v = t.d365(l);
            f(v);
        };
    };
    // The same for functions that also take a selection. A default one will do, since the refusal
    // must not depend on which documents were chosen.
    const auto d365Post = [](int (*f)(D365Vide&, const D365SutisanasAtlase&)) {
        return [f](T& t, const Lietotajs& l) {
            D365Vide v = t.d365(l);
            f(v, D365SutisanasAtlase{});
        };
    };
    const std::vector<Rakstisana> rakstisanas = {
        {"GetPurchPrices", V::D365, D::Labot, d365(GetPurchPrices)},
        {"GetPrices", V::D365, D::Labot, d365(GetPrices)},
        {"GetPromoPeriod", V::D365, D::Labot, d365(GetPromoPeriod)},
        {"GetPromoPeriodA", V::D365, D::Labot, d365(GetPromoPeriodA)},
        {"GetVirselVendors", V::D365, D::Labot, d365(GetVirselVendors)},
        {"GetVirselCustomers", V::D365, D::Labot, d365(GetVirselCustomers)},
        {"GetCategories", V::D365, D::Labot, d365(GetCategories)},
        {"GetVirselProducts", V::D365, D::Labot, d365(GetVirselProducts)},
        {"GetSortiments", V::D365, D::Labot, d365(GetSortiments)},
        {"GetVENDGR", V::D365, D::Labot, d365(GetVENDGR)},
        {"PostSAN", V::D365, D::Labot, d365Post(PostSAN)},
        {"PostIZR", V::D365, D::Labot, d365Post(PostIZR)},
        {"PostPAR", V::D365, D::Labot, d365(PostPAR)},
        {"PostPAS", V::D365, D::Labot, d365(PostPAS)},
        {"PostATGR", V::D365, D::Labot, d365Post(PostATGR)},
        {"PostINV", V::D365, D::Labot, d365Post(PostINV)},
        {"DravexSaglabatKodus", V::Klienti, D::Labot,
         [](T& t, const Lietotajs& l) {
             DravexSaglabatKodus(t.c, l, {{QStringLiteral("Klients"), t.k, 0, QStringLiteral("DX-1")}});
         }},
        {"ParolesUzHash", V::WWWVeikals, D::Labot, [](T& t, const Lietotajs& l) { ParolesUzHash(t.c, l); }},
        {"WooSaglabatAtsauci", V::WooCommerce, D::Labot,
         [](T& t, const Lietotajs& l) { WooSaglabatAtsauci(t.c, l, 1, t.p, QStringLiteral("77")); }},
        {"WooSaglabatKategoriju", V::WooCommerce, D::Labot,
         [](T& t, const Lietotajs& l) { WooSaglabatKategoriju(t.c, l, 1, t.g, QStringLiteral("78")); }},
        {"SaglabatGrupasKodu", V::Shopify, D::Labot,
         [](T& t, const Lietotajs& l) { SaglabatGrupasKodu(t.c, l, t.g, QStringLiteral("9001")); }},
        {"SaglabatShopifyID", V::Shopify, D::Labot,
         [](T& t, const Lietotajs& l) {
             SaglabatShopifyID(t.c, l, R"({"product": {"id": 5, "variants": []}})", ShopifyProdukts{});
         }},
        {"ImportetStatusus", V::Preces, D::Labot,
         [](T& t, const Lietotajs& l) { ImportetStatusus(t.c, l, R"([{"sku": "A-1", "status": "X"}])"); }},
        {"ImportetETopKlientus", V::ETop, D::Labot,
         [](T& t, const Lietotajs& l) {
             ui::RecordingProgress gaita;
             ImportetETopKlientus(t.c, l,
                                  QJsonArray{QJsonObject{{QStringLiteral("name"), QStringLiteral("Jauns")}}},
                                  {}, gaita);
         }},
        {"EksportetUzHorizon", V::Horizon, D::Labot,
         [](T& t, const Lietotajs& l) {
             HorizonZinas z;
             ui::RecordingProgress gaita;
             EksportetUzHorizon(t.c, l, HorizonDarbs{}, HorizonVeids::Sanemsana, z, gaita);
         }},
        {"AtzimetEquinoxNosutitus", V::Equinox, D::Labot,
         [](T& t, const Lietotajs& l) {
             AtzimetEquinoxNosutitus(t.c, l, {1}, QDateTime(QDate(2026, 1, 5), {}));
         }},
    };
    const Lietotajs l = skatitajs();
    const Vide vide{c(), p, g, k};
    for (const Rakstisana& r : rakstisanas) {
        SCOPED_TRACE(r.kas);
        // Taken anew for each row, so a change is reported under the write that made it and not
        // under all the later ones too.
        const testlib::TabuluNospiedums bija = testlib::nospiedums(c());
        try {
            r.rakstit(vide, l);
            // Records the failure without leaving the test, so the tables are still compared and
            // the remaining rows still run. An exception of another type is not caught here and
            // ends the loop.
            ADD_FAILURE() << "the write was let through";
        } catch (const TiesibuAtteikums& e) {
            // The whole text is compared, so a write that asks for the wrong kind fails too:
            // ParolesUzHash must be refused in the words for WWWVeikals and Labot.
            EXPECT_EQ(e.message(), AtteikumaZina(r.veids, r.darbiba));
        }
        EXPECT_EQ(testlib::atskiribas(bija, testlib::nospiedums(c())), QStringList());
    }
}

// ADMIN's writes go through: the client's code, the goods status, the shop's reference and the
// password's hash are stored.
TEST_F(ApmainuRakstisana, AdminWritesWhatTheExchangesBring) {
    const Lietotajs a = testlib::administrators();
    DravexSaglabatKodus(c(), a, {{QStringLiteral("Klients"), k, 0, QStringLiteral("DX-1")}});
    // The result counts the goods updated: one JSON entry with a matching sku gives 1.
    EXPECT_EQ(ImportetStatusus(c(), a, R"([{"sku": "A-1", "status": "X"}])"), 1);
    WooSaglabatKategoriju(c(), a, 1, g, QStringLiteral("78"));
    EXPECT_EQ(ParolesUzHash(c(), a), 1);
    commit();
    // Both conditions sit on the one row with key k, so the count is 1 only if the code and the
    // hash were both stored there.
    EXPECT_EQ(
        skaitlis(QStringLiteral("SELECT COUNT(*) FROM N_KLIENT WHERE ISN = :I AND FTP_KLKODS = 'DX-1' AND "
                                "POSITION(':' IN PINKODS) > 0"),
                 {{"I", k}}),
        1);
    EXPECT_EQ(skaitlis(QStringLiteral("SELECT COUNT(*) FROM N_KLPREC WHERE ISN = :I AND FIELD15 = 'X'"),
                       {{"I", p}}),
              1);
}
