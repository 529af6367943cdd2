#include "tests/reports/goods/KartinasFixture.h"

#include "platform/db/Sql.h"
#include "platform/office/SheetReader.h"
#include "reports/goods/PrSertAtlikumiForm.h"
#include "reports/goods/SertAtlikumiDati.h"
#include "tests/testlib/Golden.h"

#include "tests/testlib/FormasSesija.h"
#include <memory>

namespace {

// Bread and water with certificates in March: bread's "Sert-5" receipts beside its stock sold and
// counted without one; water received under "O'Brien sert" in the shop, sold without it; salt whose
// only stock came with "Sert-5"; a certificate left with 0.0004; one whose validity ended long ago.
class SertAtlikumiTests : public KartinasTests {
protected:
    void SetUp() override {
        KartinasTests::SetUp();
        db::SaveScope save(z.conn());
        const qint64 obrien = ins(
            "INSERT INTO N_SERTIF (GNOS, DERIGSLIDZ) VALUES ('O''Brien sert', '30.06.2024') RETURNING ISN");
        const qint64 mazs = ins("INSERT INTO N_SERTIF (GNOS) VALUES ('Mazs') RETURNING ISN");
        const qint64 vecs =
            ins("INSERT INTO N_SERTIF (GNOS, DERIGSLIDZ) VALUES ('Vecs', '01.01.2020') RETURNING ISN");
        sals = ins(
            "INSERT INTO N_KLPREC (GNOS, ARTIKULS, MERVIENIBA, PARDCENA1) VALUES ('Sāls', 'S-1', 'kg', 0.50) "
            "RETURNING ISN");
        const auto sertificets = [&](qint64 pz, qint64 sert, qint64 nod) {
            exec(QStringLiteral("UPDATE O_PRECE SET ISSERTIF = %1 WHERE ISPAVADZ = %2").arg(sert).arg(pz));
            exec(QStringLiteral("UPDATE O_PAVADZ SET ISNODALA = %1 WHERE ISN = %2").arg(nod).arg(pz));
        };
        sertificets(sanemsana("01.03.2024", udens, 5), obrien, veikals);
        sertificets(sanemsana("02.03.2024", udens, 0.0004), mazs, nodala);
        sertificets(sanemsana("03.03.2024", maize, 1), vecs, nodala);
        sanemsana("04.03.2024", sals, 3, 0.30, 0.50);
        save.commit();
    }
    SertAtlikumuPieprasijums pieprasijums() const {
        SertAtlikumuPieprasijums p;
        p.DatumsLidz = marts31;
        p.SertDatumsNo = QDate(2024, 1, 1);
        p.SertDatumsLidz = QDate(2024, 12, 31);
        return p;
    }
    qint64 sals = 0;
};

TEST_F(SertAtlikumiTests, BalancesPerGoodsDepartmentAndCertificateWithTheGoodsStock) {
    const SertAtlikumi a = LasitSertAtlikumus(z.conn(), pieprasijums());
    QStringList rindas;
    for (const SertAtlikumuRinda& r : a.rindas)
        if (r.drukat)
            rindas << QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8")
                          .arg(r.Prece, r.Nodala, r.Sertifikats, QString::number(r.Atlikums, 'f', 3),
                               r.Klients, QString::number(r.IepCena, 'f', 3),
                               QString::number(r.IepCenaArPVN, 'f', 3), QString::number(r.PardSumma, 'f', 2));
    // "Mazs" (0.0004) prints no row, "Vecs" (validity ended) none at all
    EXPECT_EQ(rindas,
              (QStringList{"Ūdens 0,5 l|Veikals Cēsis|O'Brien sert|5.000|SIA Piegādātājs|1.200|1.452|0.00",
                           "Maize|Noliktava Rīga|Sert-5|14.000|SIA Piegādātājs|1.200|1.452|0.00",
                           "Sāls|Noliktava Rīga|Sert-5|3.000|SIA Piegādātājs|0.300|0.363|1.50"}));
    QStringList kajenes;
    for (const SertAtlikumuKajene& k : a.kajenes)
        kajenes << QStringLiteral("%1|%2|%3|%4")
                       .arg(QString::number(k.sertSumma, 'f', 3), QString::number(k.precesAtlikums, 'f', 3))
                       .arg(k.atskiriba)
                       .arg(k.drukat);
    // water: its stock in the shop and the warehouse its rows name is 0.0004, sold without certificate;
    // bread: stock counted and sold without one; salt: all of it with "Sert-5"
    EXPECT_EQ(kajenes, (QStringList{"5.000|0.000|1|1", "14.000|3.000|1|1", "3.000|3.000|0|1"}));
    EXPECT_TRUE(a.kopa.atskiriba());
}

// Salt under a second certificate from another supplier, received in both departments: each row names
// its own certificate's latest supplier, whatever the department, and its department's own price.
TEST_F(SertAtlikumiTests, EachCertificatesOwnLatestSupplierAndDepartmentsPrice) {
    {
        db::SaveScope save(z.conn());
        const qint64 s7 = ins("INSERT INTO N_SERTIF (GNOS) VALUES ('Sert-7') RETURNING ISN");
        for (const auto& [nod, cena] : {std::pair{veikals, 0.40}, std::pair{nodala, 0.45}}) {
            const qint64 pz = sanemsana("05.03.2024", sals, 2, cena, 0.50);
            exec(QStringLiteral("UPDATE O_PRECE SET ISSERTIF = %1 WHERE ISPAVADZ = %2").arg(s7).arg(pz));
            exec(QStringLiteral("UPDATE O_PAVADZ SET ISNODALA = %1, ISKLIENT = %2 WHERE ISN = %3")
                     .arg(nod)
                     .arg(pircejs)
                     .arg(pz));
        }
        save.commit();
    }
    QStringList rindas;
    for (const SertAtlikumuRinda& r : LasitSertAtlikumus(z.conn(), pieprasijums()).rindas)
        if (r.IsPrece == sals)
            rindas << QStringLiteral("%1|%2|%3|%4")
                          .arg(r.Nodala, r.Sertifikats, r.Klients, QString::number(r.IepCena, 'f', 2));
    EXPECT_EQ(rindas, (QStringList{"Noliktava Rīga|Sert-5|SIA Piegādātājs|0.30",
                                   "Noliktava Rīga|Sert-7|SIA Pircējs|0.45",
                                   "Veikals Cēsis|Sert-7|SIA Pircējs|0.40"}));
}

TEST_F(SertAtlikumiTests, FormPrintsFootersAndWritesTheSheet) {
    DokumentuIzvade::AtskaisuKatalogs = dir.path();
    std::unique_ptr<TPrSertAtlikumi> f(new TPrSertAtlikumi(z.conn()));
    f->QuickRep1.clock = [] { return QDateTime(QDate(2024, 4, 2), QTime(9, 30)); };
    f->UzstaditPeriodu({}, marts31);
    f->UzstaditOpciju(QStringLiteral("SertDerigsNo"), QDate(2024, 1, 1));
    f->UzstaditOpciju(QStringLiteral("SertDerigsLidz"), QDate(2024, 12, 31));
    f->UzstaditNosacijumu(QStringLiteral("PrecuWhere"),
                          db::Condition().add(QStringLiteral("ISPRECE"), db::Op::In, {maize, udens, sals}));
    f->UzstaditVirsrakstu(QStringLiteral("SERTIFIKĀTU ATLIKUMU ATSKAITE UZ 31.03.2024"));
    const rep::Document d = testlib::arSesiju(*f).prepare();
    EXPECT_EQ(textsOf(d, "shIzsaukums"), (QStringList{"!!!", "!!!", ""}));
    EXPECT_EQ(textsOf(d, "shZovadeAtlik2"), QStringList{"6.000"});
    EXPECT_EQ(textsOf(d, "shIzsaukums2"), QStringList{"!!!"});
    EXPECT_TRUE(testlib::matchesGolden(rep::dump(d), "tests/reports/goods/golden/sert_atlikumi.dump"));
    QVector<office::SheetTable> lapas;
    ASSERT_TRUE(office::SheetReader::read(dir.file(QStringLiteral("SertifikatuAtlikumi.XLSX")), lapas));
    ASSERT_EQ(lapas.size(), 1);
    ASSERT_EQ(lapas[0].rows.size(), 3);
    EXPECT_EQ(lapas[0].rows[0][2].toString(), "O'Brien sert");
    EXPECT_DOUBLE_EQ(lapas[0].rows[2][6].toDouble(), 3);

    // a user who may not see purchase prices sees "---" and the sheet gets none
    z.dati.NERADITIEPCENU = true;
    EXPECT_EQ(textsOf(testlib::arSesiju(*f).prepare(), "IepCena").value(0), "---");
    z.dati.NERADITIEPCENU = false;
    DokumentuIzvade::AtskaisuKatalogs.clear();
}

} // namespace
