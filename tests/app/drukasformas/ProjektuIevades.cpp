#include "reports/projekti/PrProjektsKopaForm.h"
#include "reports/projekti/ProjektiDati.h"
#include "tests/app/drukasformas/DrukasFormuIevades.h"
#include "tests/testlib/VisasTiesibas.h"

// The project report's input: a project of the demo firm with the firm's payments of January 2026
// attached, handed over as the project finance window hands it.
namespace drukas_ievades::projekti {

void projekts(TDrukasForma& f, db::Connection& c) {
    auto* a = dynamic_cast<TPrProjektsKopa*>(&f);
    ASSERT_TRUE(a);
    const qint64 p = ProjektsJauns(c, testlib::administrators(), 0, QStringLiteral("Demo projekts"));
    db::Query(c, QStringLiteral("INSERT INTO O_PROJ_IZM (ISPROJEKTS, TABULA, ISTABULA, SUMMA_FLAG, SUMMAS_DALA) "
                                "SELECT %1, 'O_APMAKS', ISN, 0, 100 FROM O_APMAKS")
                     .arg(p))
        .exec();
    c.shared().commitRetaining();
    a->DatumsNo = QDate(2025, 1, 1);
    a->DatumsLidz = QDate(2026, 12, 31);
    a->ProjektaSaraksts = ProjektaApakskoks(c, p, {0});
    a->ProjektaNosaukums = QStringLiteral("Demo projekts");
    a->PvnLikme = 21;
}

const bool projektuIevades = pievienotIevades({
    {QStringLiteral("PrProjektsKopa"), {projekts, QStringLiteral("Faktiskie ienākumi")}},
});

const bool projektuFormas = pievienotLoguFormas({
    {QStringLiteral("PrProjektsKopa"), [](db::Connection& c) { return std::make_unique<TPrProjektsKopa>(c); }},
});

} // namespace drukas_ievades::projekti
