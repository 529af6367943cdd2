#include "tests/reports/special-statistics/SpecDatiFixture.h"

#include "platform/office/SheetReader.h"
#include "reports/special-statistics/PrKlientiPrecuGrupasForm.h"
#include "tests/testlib/ReportTexts.h"

#include "tests/testlib/FormasSesija.h"
#include <memory>

namespace {

QVector<office::SheetTable> lasit(const QString& cels) {
    QVector<office::SheetTable> lapas;
    EXPECT_TRUE(office::SheetReader::read(cels, lapas)) << cels.toStdString();
    return lapas;
}

// One line per client by its key (two of one name apart), the first six goods groups of the report's
// order as columns without VAT; the seventh counts in no column and no total but is in both workbooks,
// whose client lines hold each client's own amounts.
TEST_F(SpecDatiTests, ClientsByTheFirstSixGoodsGroups) {
    TPrKlientiPrecuGrupas f(z.conn());
    pulkstenis(f.QuickRep1);
    f.UzstaditPeriodu(marts1, marts31);
    f.UzstaditVirsrakstu(QStringLiteral("REALIZĀCIJA PAR KLIENTIEM UN PREČU GRUPĀM 01.03.2024-31.03.2024"));
    const rep::Document d = testlib::arSesiju(f).prepare();
    EXPECT_TRUE(testlib::matchesGolden(rep::dump(d),
                                       "tests/reports/special-statistics/golden/klienti_pr_grupas.dump"));
    EXPECT_EQ(textsOf(d, "ShKlientsAdrese"),
              (QStringList{"SIA Bezvārda / Iela 3", "SIA Kafejnīcas / Iela 2", "SIA Skolas / Iela 4",
                           "SIA Slimnīcas / Iela 5", "SIA Veikali / Iela 1", "SIA Veikali / Cita iela 9",
                           "SIA Viesnīcas / Iela 6"}));
    // water 10.00 without its VAT, bread 2.00 and milk 3.00 for the first shop; the crates are nowhere
    EXPECT_EQ(textsOf(d, "GrSumKopa").at(4), QStringLiteral("15.00"));
    EXPECT_EQ(textsOf(d, "GrSumKopa").at(6), QStringLiteral("0.00"));
    EXPECT_EQ(textsOf(d, "GR_1").value(0), QStringLiteral("Maize"));
    EXPECT_EQ(f.GrupuISN[5], prGrupas_[4]);

    const QVector<office::SheetTable> grupas = lasit(dir.file(QStringLiteral("KlientiPrecuGrupas1.XLSX")));
    ASSERT_EQ(grupas.size(), 1);
    ASSERT_EQ(grupas[0].rows.size(), 7);
    EXPECT_EQ(grupas[0].rows[6][1].toString(), QStringLiteral("Tara"));
    const QVector<office::SheetTable> klienti = lasit(dir.file(QStringLiteral("KlientiPrecuGrupas2.XLSX")));
    ASSERT_EQ(klienti.size(), 1);
    const QStringList& lauki = klienti[0].fieldNames;
    EXPECT_EQ(lauki.mid(0, 6), (QStringList{"ISN", "KL_GRUPA", "VALSTS", "ADRESE", "PIEZIMES", "KLIENTS"}));
    const int tara = lauki.indexOf(QStringLiteral("SUM_%1").arg(prGrupas_[3]));
    const int dzerieni = lauki.indexOf(QStringLiteral("SUM_%1").arg(prGrupas_[0]));
    ASSERT_GE(tara, 0);
    ASSERT_EQ(klienti[0].rows.size(), 7);
    EXPECT_DOUBLE_EQ(klienti[0].rows[6][tara].toDouble(), 0.40);
    EXPECT_DOUBLE_EQ(klienti[0].rows[4][dzerieni].toDouble(), 10.00);
    EXPECT_DOUBLE_EQ(klienti[0].rows[5][dzerieni].toDouble(), 0.0);
    EXPECT_EQ(klienti[0].rows[5][0].toLongLong(), vardaBralis);
}

// The approval choice reads the waybill's own flag; the clients condition the client card's key.
TEST_F(SpecDatiTests, ClientsByGoodsGroupsApprovalAndClients) {
    TPrKlientiPrecuGrupas f(z.conn());
    f.UzstaditPeriodu(marts1, marts31);
    f.UzstaditOpciju(QStringLiteral("Apstiprinasana"), 2);
    EXPECT_EQ(textsOf(testlib::arSesiju(f).prepare(), "ShKlientsAdrese"),
              QStringList{"SIA Kafejnīcas / Iela 2"});
    f.UzstaditOpciju(QStringLiteral("Apstiprinasana"), 1);
    db::Condition k;
    k.add(QStringLiteral("N_KLIENT.ISN"), db::Op::In, {klienti[1], klienti[0]});
    f.UzstaditNosacijumu(QStringLiteral("KlientuWhere"), k);
    EXPECT_EQ(textsOf(testlib::arSesiju(f).prepare(), "ShKlientsAdrese"),
              QStringList{"SIA Veikali / Iela 1"});
}

} // namespace
