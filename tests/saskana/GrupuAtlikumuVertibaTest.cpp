// The stock by goods groups at the last purchase price, as "Realizācija un atlikumi par preču grupām"
// prints it, against the recount: each department's stock at its own last purchase price, a transfer
// in newer than its last receipt included, so a department that gets goods only by transfer is valued
// at what they came in at.
#include "platform/core/NumberFormat.h"
#include "platform/db/Query.h"
#include "reports/special-statistics/PrReazlizAtlikForm.h"
#include "tests/saskana/SaskanasFirma.h"
#include "tests/testlib/FormasSesija.h"
#include "tests/testlib/ReportTexts.h"
#include <cmath>
#include <memory>
#include <set>

using namespace saskana;

namespace {

class GrupuAtlikumuVertiba : public Firma {
protected:
    void SetUp() override {
        Firma::SetUp();
        generet();
        p.lasit(c());
    }
    Parskaitijums p;
};

} // namespace

TEST_F(GrupuAtlikumuVertiba, EachDepartmentsStockAtItsLastPurchasePrice) {
    const auto [no, lidz] = periodi.last();
    // the goods' groups by name, and the departments the report counts (no storage places)
    std::map<int, QString> grupa;
    {
        db::Query q(c(), QStringLiteral("SELECT P.ISN, G.GNOS FROM N_KLPREC P JOIN N_PRGRUP G ON G.ISN = "
                                        "P.ISPRGRUPA"));
        for (q.open(); !q.eof(); q.next())
            grupa[q.field(0).asInt()] = q.field(1).asString();
    }
    std::set<int> skaitamas;
    {
        db::Query q(c(), QStringLiteral("SELECT ISN FROM N_DEPART WHERE FLAG_3D IS NULL OR FLAG_3D <> 'T'"));
        for (q.open(); !q.eof(); q.next())
            skaitamas.insert(q.field(0).asInt());
    }
    // the report takes a department's latest receipt whatever its date: the firm has none after the period
    const QDate beigas(2100, 1, 1);
    std::set<Vieta> sanemtas, parvietotas;
    for (const Kustiba& k : p.kustibas) {
        if (k.veids == 'S') sanemtas.insert({k.prece, k.nodala});
        if (k.veids == 'U') parvietotas.insert({k.prece, k.nodala});
    }
    std::map<QString, double> jabut;
    int tikaiParvietotas = 0;
    for (const auto& [v, daudzums] : p.atlikumi(lidz)) {
        if (!skaitamas.count(v.second) || !grupa.count(v.first)) continue;
        jabut[grupa[v.first]] += daudzums * p.pedejaCena(v.first, v.second, beigas);
        if (!sanemtas.count(v) && parvietotas.count(v)) ++tikaiParvietotas;
    }
    // the check reaches stock that only came in by transfer
    ASSERT_GT(tikaiParvietotas, 20);

    const auto f = std::make_unique<TPrReazlizAtlik>(c());
    f->UzstaditPeriodu(no, lidz);
    const rep::Document d = testlib::arSesiju(*f).prepare();
    const QStringList grupas = textsOf(d, "GNOS"), vertibas = textsOf(d, "AtlikIep");
    ASSERT_EQ(grupas.size(), vertibas.size());
    int salidzinatas = 0;
    for (int i = 0; i < grupas.size(); ++i) {
        const auto j = jabut.find(grupas[i]);
        const double gaidits = j == jabut.end() ? 0 : j->second;
        EXPECT_NEAR(core::toNumber(vertibas[i]), gaidits, 0.011) << grupas[i].toStdString();
        if (j != jabut.end()) ++salidzinatas;
    }
    EXPECT_EQ(salidzinatas, int(jabut.size()));
}
