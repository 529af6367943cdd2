#include "tests/reports/stock/MinimumuFixture.h"

#include "common/stock/TekAtlikumi.h"
#include "reports/stock/PrNelikvidiCrastelForm.h"
#include "reports/stock/PrPrecuGrLimitiNodalasForm.h"
#include "reports/stock/PrPrecuGrupuLimitiForm.h"

#include <QDir>
namespace {

void drukat(const rep::Document& d, const QVector<QVector<QVariant>>& l) {
    (void)d;
    for (const auto& r : l) {
        QStringList s;
        for (const QVariant& v : r) s << v.toString();
        std::cout << s.join('|').toStdString() << std::endl;
    }
}

TEST_F(MinimumuTests, IzpeteNelikvidi) {
    z.dati.NERADITIEPCENU = false;
    PrarekinatTekAtlikumus();
    auto* f = GetPrNelikvidiCrastel(nullptr);
    f->QuickRep1.clock = pulkstenis;
    f->UzstaditPeriodu(marts1, marts31);
    f->UzstaditNosacijumu(QStringLiteral("NodaluWhere"), nodalas({nodala, veikals}));
    { const rep::Document d = f->QuickRep1.prepare(); drukat(d, lapa("Nelikvidi.XLSX")); }
    std::cout << zinas.shown.join('|').toStdString() << std::endl;
    std::cout << QDir(dir.path()).entryList().join(' ').toStdString() << std::endl;
    delete PrNelikvidiCrastel;
}

TEST_F(MinimumuTests, IzpeteLimiti) {
    z.dati.NERADITIEPCENU = false;
    saglabat(QStringLiteral("UPDATE OR INSERT INTO N_PRGRUP (ISN, GNOS, GRUPKOD) VALUES (1, 'Sakne', '00') MATCHING (ISN)"));
    saglabat(QStringLiteral("INSERT INTO N_PRGRUP (ISN, ISPARENT, GNOS, GRUPKOD, MAX_ATLIKUMS) VALUES (10, 0, 'Dzērieni', '01', '%1,50|')").arg(nodala));
    saglabat(QStringLiteral("INSERT INTO N_PRGRUP (ISN, ISPARENT, GNOS, GRUPKOD, MAX_ATLIKUMS) VALUES (11, 10, 'Ūdeņi', '0101', '%1,3|%2,7|')").arg(nodala).arg(veikals));
    saglabat(QStringLiteral("INSERT INTO N_PRGRUP (ISN, ISPARENT, GNOS, GRUPKOD) VALUES (12, 0, 'Maizes', '02')"));
    saglabat(QStringLiteral("UPDATE N_KLPREC SET ISPRGRUPA = 11 WHERE ISN = %1").arg(udens));
    saglabat(QStringLiteral("UPDATE N_KLPREC SET ISPRGRUPA = 12 WHERE ISN = %1").arg(maize));
    PrarekinatTekAtlikumus();
    auto* f = GetPrPrecuGrupuLimiti(nullptr);
    f->QuickRep1.clock = pulkstenis;
    f->UzstaditPeriodu(marts1, marts31);
    { const rep::Document d = f->QuickRep1.prepare(); drukat(d, lapa("PrecuGrupuLimiti.XLSX")); }
    std::cout << zinas.shown.join('|').toStdString() << std::endl;
    delete PrPrecuGrupuLimiti;
    auto* g = GetPrPrecuGrLimitiNodalas(nullptr);
    g->QuickRep1.clock = pulkstenis;
    g->UzstaditPeriodu(marts1, marts31);
    { const rep::Document d = g->QuickRep1.prepare(); std::cout << rep::dump(d).toStdString(); drukat(d, lapa("PrecuGrupuLimiti.XLSX")); }
    delete PrPrecuGrLimitiNodalas;
}

} // namespace
