#include "tests/reports/stock/MinimumuFixture.h"

#include "reports/stock/PrAtlikumiUnRealizPaNodalamForm.h"

namespace {

class AtlikumiUnRealizTests : public MinimumuTests {
protected:
    void SetUp() override {
        MinimumuTests::SetUp();
        z.dati.NERADITIEPCENU = false;
        forma = GetPrAtlikumiUnRealizPaNodalam(nullptr);
        forma->QuickRep1.clock = pulkstenis;
        forma->UzstaditPeriodu(marts1, marts31);
    }
    void TearDown() override {
        delete PrAtlikumiUnRealizPaNodalam;
        MinimumuTests::TearDown();
    }
    qint64 jaunaNodala(const QString& nosaukums) {
        db::SaveScope save(z.conn());
        const qint64 n = ins(QStringLiteral("INSERT INTO N_DEPART (GNOS) VALUES ('%1') RETURNING ISN").arg(nosaukums));
        save.commit();
        return n;
    }
    TPrAtlikumiUnRealizPaNodalam* forma = nullptr;
};

TEST_F(AtlikumiUnRealizTests, Izpete) {
    forma->UzstaditNosacijumu(QStringLiteral("NodaluWhere"), nodalas({nodala, veikals, vietaA}));
    const rep::Document d = forma->QuickRep1.prepare();
    std::cout << rep::dump(d).toStdString() << std::endl;
    for (const auto& r : lapa("AtlikumiRealizets.XLSX")) {
        QStringList s;
        for (const QVariant& v : r) s << v.toString();
        std::cout << s.join('|').toStdString() << std::endl;
    }
}

} // namespace
