#include "tests/reports/stock/KrajumuFixture.h"

#include "common/output/Excelexport.h"
#include "platform/office/SheetReader.h"
#include "platform/report/Render.h"
#include "reports/stock/PrInvNeievaditsForm.h"

#include "tests/testlib/FormasSesija.h"
#include <QDir>
#include <QFile>

namespace {

// The warehouse's act "INV-3" of 31.03 counts 4 bottles of water; the shop's act of that number
// counts bread. Book in the warehouse on 31.03: water 4 (the act), bread 5, timber -2 (sold without
// stock), deposit bottles 0 (received and sold).
class NeievTests : public KrajumuTests {
protected:
    void SetUp() override {
        KrajumuTests::SetUp();
        DokumentuIzvade::AtskaisuKatalogs = dir.path();
        {
            db::SaveScope save(z.conn());
            exec(QStringLiteral("UPDATE N_KLPREC SET PARDCENA1 = 2.00, ARTIKULS2 = 'M-2', ARTIKULS = "
                                "'M-123456789012345678901' WHERE ISN = %1")
                     .arg(maize));
            exec(QStringLiteral("UPDATE N_KLPREC SET PARDCENA1 = 3.00 WHERE ISN = %1").arg(koks));
            const qint64 pz = pavadzime("28.03.2024", nodala, pircejs, "F");
            rinda(pz, koks, 2, 3.00, 1.00);
            rinda(pz, tara, 1, 0.10, 0.10);
            sanemsana("27.03.2024", tara, 1, 0.10);
            aktuRinda(akts3(nodala), udens, 4);
            aktuRinda(akts3(veikals), maize, 1);
            save.commit();
        }
        forma = new TPrInvNeievadits(z.conn());
        forma->QuickRep1.clock = [] { return QDateTime(QDate(2024, 4, 2), QTime(9, 30)); };
        forma->UzstaditVirsrakstu(
            TPrInvNeievadits::Virsraksts(QStringLiteral("INV-3"), QStringLiteral("31.03.2024")));
    }
    void TearDown() override {
        delete forma;
        DokumentuIzvade::AtskaisuKatalogs.clear();
    }
    qint64 akts3(qint64 nod) {
        return ins(
            QStringLiteral("INSERT INTO O_PRATL_PAV (ISNODALA, DATUMS, NR_PAVADZ, NEAPSTIPR) VALUES (%1, "
                           "'31.03.2024', 'INV-3', 'F') RETURNING ISN")
                .arg(nod));
    }
    void aktuRinda(qint64 akts, qint64 prece, double daudzums) {
        exec(QStringLiteral("INSERT INTO O_PRATL_PRC (ISPRATLPAV, ISPRECE, DAUDZUMS) VALUES (%1, %2, %3)")
                 .arg(akts)
                 .arg(prece)
                 .arg(daudzums));
    }
    rep::Document sagatavot(const char* akts = "INV-3", bool otrais = false, int kartosana = 1) {
        forma->UzstaditKartosanu(kartosana);
        forma->UzstaditOpciju(QStringLiteral("AktaNr"), QString::fromLatin1(akts));
        forma->UzstaditOpciju(QStringLiteral("AktaDatums"), marts31);
        forma->UzstaditOpciju(QStringLiteral("OtraisArtikuls"), otrais);
        return testlib::arSesiju(*forma).prepare();
    }
    QString teksts(const rep::Document& d, const char* el) {
        return textsOf(d, QString::fromLatin1(el)).join('|');
    }
    QVector<QVector<QVariant>> lapa(QStringList* kolonnas = nullptr) {
        QVector<office::SheetTable> lapas;
        EXPECT_TRUE(office::SheetReader::read(dir.file(QStringLiteral("NeievPrecuAtlik.XLSX")), lapas));
        if (lapas.isEmpty()) return {};
        if (kolonnas) *kolonnas = lapas[0].fieldNames;
        return lapas[0].rows;
    }
    TPrInvNeievadits* forma = nullptr;
};

// Entered goods are left out whatever they counted, a balance of 0 too; a negative balance is
// listed, and a line of the shop's act of the same number does not enter the warehouse's bread.
TEST_F(NeievTests, GoodsNotEntered) {
    rep::Document d = sagatavot();
    EXPECT_TRUE(testlib::matchesGolden(rep::dump(d), "tests/reports/stock/golden/inv_neievadits.dump"));
    EXPECT_EQ(forma->AktaNodala(), nodala);
    EXPECT_EQ(teksts(d, "NodaluAtlase"), "Noliktava Rīga");
    EXPECT_EQ(teksts(d, "QRSysData3"), "NEIEVADĪTIE PREČU ATLIKUMI AKTĀ NR INV-3 UZ 31.03.2024(ieskaitot)");
    EXPECT_EQ(teksts(d, "QRDBText1"), "Kokmateriāli|Maize");
    EXPECT_EQ(teksts(d, "ShArtikuls"), "K-1|M-123456789012345678");
    EXPECT_EQ(teksts(d, "Atlikums"), "-2.000|5.000");
    EXPECT_EQ(teksts(d, "PardSumma"), "-6.00|10.00");
    EXPECT_EQ(teksts(d, "ShNrPk"), "1|2");
    EXPECT_EQ(teksts(d, "QRExpr1"), "3.000");
    EXPECT_EQ(teksts(d, "QRExpr2"), "4.00");
    QStringList kolonnas;
    const QVector<QVector<QVariant>> r = lapa(&kolonnas);
    EXPECT_EQ(kolonnas, (QStringList{"ISPRECE", "PRECE", "ARTIKULS", "GRUPA", "ATLIKUMS"}));
    ASSERT_EQ(r.size(), 2);
    EXPECT_EQ(r[1][0].toLongLong(), maize);
    EXPECT_EQ(r[1][2].toString(), "M-123456789012345678901");
    EXPECT_DOUBLE_EQ(r[0][4].toDouble(), -2);
    // the second article prints, the sort by article still follows the first
    d = sagatavot("INV-3", true, 0);
    EXPECT_EQ(teksts(d, "ShArtikuls"), "|M-2");
    EXPECT_EQ(teksts(d, "QRDBText1"), "Kokmateriāli|Maize");
    EXPECT_EQ(db::scalar<int>(z.conn(), "SELECT COUNT(*) FROM O_OPERACIJAS WHERE TAUSTINS = 'ATSKAITE' AND "
                                        "PIEZIMES = 'PrInvNeievadits' AND NUMURS STARTING WITH 'h='"),
              2);
}

// Every goods item entered: the page with its headers and totals 0; an act number that no act bears:
// no department, no page, a workbook with its column row only; a refused spreadsheet row stops the
// rows written, not the numbering.
TEST_F(NeievTests, EmptyAndRefusedRuns) {
    saglabat(
        QStringLiteral("INSERT INTO O_PRATL_PRC (ISPRATLPAV, ISPRECE, DAUDZUMS) SELECT ISN, %1, 0 FROM "
                       "O_PRATL_PAV WHERE NR_PAVADZ = 'INV-3' AND ISNODALA = %2 UNION ALL SELECT ISN, %3, 7 "
                       "FROM O_PRATL_PAV WHERE NR_PAVADZ = 'INV-3' AND ISNODALA = %2")
            .arg(maize)
            .arg(nodala)
            .arg(koks));
    rep::Document d = sagatavot();
    EXPECT_EQ(d.pages.size(), 1);
    EXPECT_EQ(teksts(d, "QRDBText1"), "");
    EXPECT_EQ(teksts(d, "QRExpr1"), "0.000");
    EXPECT_EQ(teksts(d, "QRExpr2"), "0.00");
    d = sagatavot("NAV");
    EXPECT_EQ(forma->AktaNodala(), 0);
    EXPECT_EQ(d.pages.size(), 0);
    QStringList kolonnas;
    EXPECT_TRUE(lapa(&kolonnas).isEmpty());
    EXPECT_EQ(kolonnas.size(), 5);
    saglabat(QStringLiteral("DELETE FROM O_PRATL_PRC WHERE ISPRECE IN (%1, %2)").arg(maize).arg(koks));
    ASSERT_TRUE(QFile::remove(dir.file(QStringLiteral("NeievPrecuAtlik.XLSX"))));
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("NeievPrecuAtlik.XLSX/x")));
    zinas.clear();
    d = sagatavot();
    EXPECT_EQ(teksts(d, "ShNrPk"), "1|2");
    EXPECT_EQ(zinas.shown.size(), 1) << zinas.shown.join('|').toStdString();
}

// The balance list drives the query; goods and groups by key.
TEST_F(NeievTests, PlanOfTheBalanceList) {
    sagatavot();
    db::Query q(z.conn(), forma->Vaicajums());
    const QString plans = q.plan();
    EXPECT_TRUE(plans.contains(QStringLiteral("ATL NATURAL"))) << plans.toStdString();
    EXPECT_FALSE(plans.contains(QStringLiteral("N_KLPREC NATURAL"))) << plans.toStdString();
    EXPECT_FALSE(plans.contains(QStringLiteral("N_PRGRUP NATURAL"))) << plans.toStdString();
}

} // namespace
