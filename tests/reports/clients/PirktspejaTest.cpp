#include "tests/reports/clients/KlientuFixture.h"

#include "reports/clients/PrPirktspPaMenesiemForm.h"
#include "tests/testlib/ReportTexts.h"

#include "tests/testlib/FormasSesija.h"
#include <memory>

namespace {

// The fixture's March: the first buyer's approved waybill (9.00 without VAT) and its return of 2.00,
// the second buyer's unapproved waybill (10.00); a third buyer without sales.
class PirktspejaTests : public KlientuTests {
protected:
    void SetUp() override {
        KlientuTests::SetUp();
        saglabat(
            QStringLiteral("INSERT INTO N_KLIENT (GNOS, PIRCEJS, TELEFONS, VALSTS) VALUES ('SIA Tukšais', "
                           "'T', '29000000', 'Latvija')"));
        f = std::make_unique<TPrPirktspPaMenesiem>(z.conn());
        pulkstenis(f->QuickRep1);
        f->UzstaditPeriodu(marts1, marts31);
        f->UzstaditVirsrakstu(
            QStringLiteral("PIRKTSPĒJA PA MĒNEŠIEM 01.03.2024-31.03.2024 pārdošanas cenās bez PVN"));
    }
    // Each printed buyer's total, by name.
    std::map<QString, QString> kopa(const rep::Document& d) {
        std::map<QString, QString> k;
        const QStringList n = textsOf(d, "ShKlients"), v = textsOf(d, "KOPA");
        for (int i = 0; i < n.size() && i < v.size(); ++i)
            k[n[i]] = v[i];
        return k;
    }
    std::unique_ptr<TPrPirktspPaMenesiem> f;
};

TEST_F(PirktspejaTests, SalesByMonthAsPrinted) {
    f->UzstaditOpciju(QStringLiteral("NemtVeraAtgriesanu"), true);
    const rep::Document d = testlib::arSesiju(*f).prepare();
    EXPECT_TRUE(testlib::matchesGolden(rep::dump(d), "tests/reports/clients/golden/pirktspeja.dump"));
    EXPECT_EQ(kopa(d), (std::map<QString, QString>{{"SIA Piegādātājs", "7.00"}, {"SIA Pircējs", "10.00"}}));
    EXPECT_EQ(textsOf(d, "MEN_1TXT"), QStringList{"3.2024"});
    EXPECT_EQ(textsOf(d, "MEN_2TXT"), QStringList{""});
    EXPECT_EQ(textsOf(d, "shNemtAtgreisanu"), QStringList{"Ņem vērā atgriešanu"});
    EXPECT_EQ(textsOf(d, "SumKOPA"), QStringList{"17.00"});
}

// Header and line mode agree for every measure both can give (the line mode taken by an extra-group
// condition over every goods item); quantities and gross profit come from the lines; approved only.
TEST_F(PirktspejaTests, MeasuresInBothModes) {
    for (int cena : {0, 1, 2, 3}) {
        SCOPED_TRACE(cena);
        f->UzstaditOpciju(QStringLiteral("CenuBaze"), cena);
        f->UzstaditNosacijumu(QStringLiteral("Papild3GrupuWhere"), db::Condition());
        ASSERT_FALSE(f->RindasRezims());
        const auto galvas = kopa(testlib::arSesiju(*f).prepare());
        f->UzstaditNosacijumu(
            QStringLiteral("Papild3GrupuWhere"),
            db::Condition().add(QStringLiteral("N_KLPREC.ISPAPILDGRUP3"), db::Op::In, {7, 8}));
        ASSERT_TRUE(f->RindasRezims());
        EXPECT_EQ(kopa(testlib::arSesiju(*f).prepare()), galvas);
        EXPECT_EQ(galvas.size(), 2u);
    }
    f->UzstaditNosacijumu(QStringLiteral("Papild3GrupuWhere"), db::Condition());
    f->UzstaditOpciju(QStringLiteral("TikaiApstiprinatas"), true);
    f->UzstaditOpciju(QStringLiteral("CenuBaze"), 4);
    EXPECT_EQ(kopa(testlib::arSesiju(*f).prepare()),
              (std::map<QString, QString>{{"SIA Piegādātājs", "7.00"}}));
    f->UzstaditOpciju(QStringLiteral("CenuBaze"), 5);
    EXPECT_EQ(kopa(testlib::arSesiju(*f).prepare()),
              (std::map<QString, QString>{{"SIA Piegādātājs", "3.60"}}));
    // a line without a cost price counts it at 0, and nothing is written to the lines
    saglabat(QStringLiteral("UPDATE O_PRCOUT SET IEP_CENA = NULL WHERE ISPRECE = %1").arg(udens));
    EXPECT_EQ(kopa(testlib::arSesiju(*f).prepare()),
              (std::map<QString, QString>{{"SIA Piegādātājs", "6.60"}}));
    EXPECT_EQ(
        db::scalar<int>(z.conn(), QStringLiteral("SELECT COUNT(*) FROM O_PRCOUT WHERE IEP_CENA IS NULL")), 2);
}

// Months across a year's end and a short period's columns; a sale and a return that cancel out print
// only with zero lines asked, but enter the grand totals; the buyers without sales and their contact
// data; the workbook with empty cells for months without purchases.
TEST_F(PirktspejaTests, MonthsZeroLinesAndWorkbook) {
    {
        db::SaveScope save(z.conn());
        rinda(pavadzime("15.01.2024", nodala, pircejs, "F"), maize, 40, 2.50, 1.20);
        const qint64 a =
            ins(QStringLiteral("INSERT INTO O_ATGPAV (DATUMS, NR_PAVADZ, ISKLIENT, ISNODALA, FROM_WHAT) "
                               "VALUES ('20.02.2024', 'A-2', %1, %2, 2) RETURNING ISN")
                    .arg(pircejs)
                    .arg(nodala));
        exec(QStringLiteral(
                 "INSERT INTO O_ATGPRC (ISATGPAV, ISPRECE, DAUDZUMS, CENA, IEP_CENA, PIECENOJ) VALUES "
                 "(%1, %2, 40, 2.50, 1.20, 0)")
                 .arg(a)
                 .arg(maize));
        rinda(pavadzime("20.03.2024", nodala, pircejs, "F"), maize, 1, 1000.00, 1.20);
        save.commit();
    }
    f->UzstaditPeriodu(QDate(2024, 1, 15), QDate(2024, 3, 14));
    f->UzstaditOpciju(QStringLiteral("NemtVeraAtgriesanu"), true);
    f->UzstaditNosacijumu(QStringLiteral("KlientuWhere"),
                          db::Condition().add(QStringLiteral("N_KLIENT.ISN"), db::Op::Equal, {pircejs}));
    rep::Document d = testlib::arSesiju(*f).prepare();
    EXPECT_EQ((QStringList{textsOf(d, "MEN_1TXT").value(0), textsOf(d, "MEN_2TXT").value(0),
                           textsOf(d, "MEN_3TXT").value(0), textsOf(d, "MEN_4TXT").value(0)}),
              (QStringList{"1.2024", "2.2024", "3.2024", ""}));
    EXPECT_TRUE(kopa(d).empty());
    EXPECT_EQ(textsOf(d, "SumMEN_1"), QStringList{"100.00"});
    EXPECT_EQ(textsOf(d, "SumMEN_2"), QStringList{"-100.00"});
    f->UzstaditOpciju(QStringLiteral("DrukatAr0"), true);
    d = testlib::arSesiju(*f).prepare();
    EXPECT_EQ(kopa(d), (std::map<QString, QString>{{"SIA Pircējs", "0.00"}}));
    const auto lapas = lasit(tmp.file(QStringLiteral("PirktspPaMenesiem.XLSX")));
    ASSERT_EQ(lapas.size(), 1);
    ASSERT_EQ(lapas[0].rows.size(), 1);
    const auto& r = lapas[0].rows[0];
    EXPECT_EQ(r.value(lapas[0].fieldIndex(QStringLiteral("MEN_1"))).toDouble(), 100.0);
    EXPECT_EQ(r.value(lapas[0].fieldIndex(QStringLiteral("MEN_2"))).toDouble(), -100.0);
    EXPECT_FALSE(r.value(lapas[0].fieldIndex(QStringLiteral("MEN_3"))).isValid() &&
                 !r.value(lapas[0].fieldIndex(QStringLiteral("MEN_3"))).toString().isEmpty());

    // the buyers without sales: no line without zero lines, each selected buyer with them
    f->UzstaditNosacijumu(QStringLiteral("KlientuWhere"), db::Condition());
    f->UzstaditPeriodu(marts1, marts31);
    f->UzstaditOpciju(QStringLiteral("NemtVeraAtgriesanu"), false);
    f->UzstaditOpciju(QStringLiteral("DrukatAr0"), false);
    f->UzstaditOpciju(QStringLiteral("AriBezRealizacijas"), true);
    EXPECT_EQ(kopa(testlib::arSesiju(*f).prepare()).size(), 2u);
    f->UzstaditOpciju(QStringLiteral("DrukatAr0"), true);
    f->UzstaditOpciju(QStringLiteral("KlientaPapildusDati"), true);
    const auto k = kopa(testlib::arSesiju(*f).prepare());
    EXPECT_EQ(k.size(), 3u);
    EXPECT_EQ(k.count(QStringLiteral("SIA Tukšais/29000000/Latvija")), 1u);
}

// From the hub: a period of thirteen months is refused, twelve accepted; gross profit with returns
// unchecks the returns and goes on; purchase values are refused to a user who may not see them.
TEST_F(PirktspejaTests, HubChecks) {
    ierakstit();
    TAtskKlienti* h = Hubs();
    h->Lappuses->setCurrentWidget(h->tabPirktspeja);
    ASSERT_TRUE(h->AtskaisuPogas[3]->isEnabled());
    h->DatumsNo->setDate(QDate(2024, 1, 1));
    h->DatumsLidz->setDate(QDate(2025, 1, 1));
    klerks.on(h).press(QStringLiteral("btPrintPirktspPaMenesiem"));
    EXPECT_EQ(klerks.shown(), QStringList{"Periods nedrīkst pārsniegt 12 mēnešus !!!"});
    EXPECT_FALSE(forma(QStringLiteral("PrPirktspPaMenesiem")));
    h->DatumsLidz->setDate(QDate(2024, 12, 31));
    izvelet(h->rdPirktspCena, 5);
    h->chkNemtAtgriesanu->setChecked(true);
    klerks.on(h).press(QStringLiteral("btPrintPirktspPaMenesiem"));
    IerakstosaForma* f = forma(QStringLiteral("PrPirktspPaMenesiem"));
    ASSERT_TRUE(f);
    EXPECT_FALSE(h->chkNemtAtgriesanu->isChecked());
    EXPECT_EQ(f->opcijas["NemtVeraAtgriesanu"], QVariant(false));
    EXPECT_EQ(f->opcijas["CenuBaze"], QVariant(5));
    EXPECT_EQ(f->virsraksts, QStringLiteral("PIRKTSPĒJA PA MĒNEŠIEM 01.01.2024-31.12.2024 brutto peļņa"));
    EXPECT_EQ(f->skatits, 1);
    z.dati.NERADITIEPCENU = true;
    izvelet(h->rdPirktspCena, 0);
    klerks.on(h).press(QStringLiteral("btPrintPirktspPaMenesiem"));
    EXPECT_EQ(klerks.shown().last(),
              QStringLiteral("Jums nav tiesības veidot atskaites ar iepirkuma cenu !!!"));
    EXPECT_EQ(f->skatits, 1);
}

} // namespace
