#include "common/data/MainFormDati.h"
#include "common/data/Vaicajumi.h"
#include "sesija/Vaicajumi.h"
#include "tests/reports/stock/KrajumuFixture.h"

#include "common/output/Excelexport.h"
#include "common/stock/TekAtlikumi.h"
#include "platform/office/SheetReader.h"
#include "platform/report/Render.h"
#include "reports/stock/PrAtlikumiPaNodalamForm.h"
#include "tests/testlib/FormasSesija.h"

namespace {

class PaNodalamTests : public KrajumuTests {
protected:
    void SetUp() override {
        KrajumuTests::SetUp();
        DokumentuIzvade::AtskaisuKatalogs = dir.path();
        forma = new TPrAtlikumiPaNodalam(z.conn());
        forma->QuickRep1.clock = [] { return QDateTime(QDate(2024, 4, 2), QTime(9, 30)); };
        forma->UzstaditPeriodu({}, marts31);
        forma->UzstaditKartosanu(1);
    }
    void TearDown() override {
        delete forma;
        DokumentuIzvade::AtskaisuKatalogs.clear();
    }
    void nodalas(const QList<qint64>& n) {
        std::vector<db::Value> k;
        for (qint64 x : n)
            k.emplace_back(x);
        forma->UzstaditNosacijumu(QStringLiteral("NodaluWhere"),
                                  k.empty() ? db::Condition()
                                            : db::Condition().add(QStringLiteral("ISNODALA"), db::Op::In, k));
    }
    QString teksts(const rep::Document& d, const char* el) {
        return textsOf(d, QString::fromLatin1(el)).join('|');
    }
    QVector<QVector<QVariant>> lapa(const char* fails) {
        QVector<office::SheetTable> lapas;
        EXPECT_TRUE(office::SheetReader::read(dir.file(QString::fromLatin1(fails)), lapas));
        return lapas.isEmpty() ? QVector<QVector<QVariant>>{} : lapas[0].rows;
    }
    TPrAtlikumiPaNodalam* forma = nullptr;
};

// Two departments at the date: the warehouse (Noliktava Rīga) in the first column, the shop in the
// second, the ten others empty; each goods item one line.
TEST_F(PaNodalamTests, TwoDepartmentsAtTheDate) {
    nodalas({nodala, veikals});
    const rep::Document d = testlib::arSesiju(*forma).prepare();
    EXPECT_TRUE(testlib::matchesGolden(rep::dump(d), "tests/reports/stock/golden/atlikumi_pa_nodalam.dump"));
    EXPECT_EQ(teksts(d, "MEN_1TXT"), "Noliktava Rīga");
    EXPECT_EQ(teksts(d, "MEN_2TXT"), "Veikals Cēsis");
    EXPECT_EQ(teksts(d, "MEN_3TXT"), "");
    EXPECT_EQ(teksts(d, "PRECE"), "Maize|Ūdens 0,5 l");
    EXPECT_EQ(teksts(d, "QRExpr1"), "5.000|10.000");
    EXPECT_EQ(teksts(d, "QRExpr2"), "-1.000|"); // no water in the shop: blank
    EXPECT_EQ(teksts(d, "QRExpr3"), "|");
    // the moment the figures are of: the date's end, its counts included
    EXPECT_EQ(teksts(d, "lbTekosieAtlikumi"), "Atlikumi 31.03.2024 dienas beigās");
    const QVector<QVector<QVariant>> rindas = lapa("AtlikPaNodalam.XLSX");
    ASSERT_EQ(rindas.size(), 2);
    EXPECT_EQ(rindas[1].value(1).toString(), "Ūdens 0,5 l");
    EXPECT_DOUBLE_EQ(rindas[0].value(2).toDouble(), 5);
    EXPECT_DOUBLE_EQ(rindas[0].value(3).toDouble(), -1);
    const QVector<QVector<QVariant>> nos = lapa("AtlikPaNodalam_Nodalas.XLSX");
    ASSERT_EQ(nos.size(), 2);
    EXPECT_EQ(nos[1].value(0).toString(), "Veikals Cēsis");
    // only a 3D place chosen: no line and no column, both workbooks whole and empty
    nodalas({vietaA});
    EXPECT_EQ(teksts(testlib::arSesiju(*forma).prepare(), "PRECE"), "");
    EXPECT_TRUE(lapa("AtlikPaNodalam.XLSX").isEmpty());
    EXPECT_TRUE(lapa("AtlikPaNodalam_Nodalas.XLSX").isEmpty());
}

// Fourteen departments: the first twelve by name get columns, the 3D places none; current stock
// prints its label.
TEST_F(PaNodalamTests, FourteenDepartmentsAndCurrentStock) {
    QList<qint64> visas{nodala, veikals};
    {
        db::SaveScope save(z.conn());
        for (int i = 1; i <= 12; ++i)
            visas << ins(QStringLiteral("INSERT INTO N_DEPART (GNOS) VALUES ('Filiāle %1') RETURNING ISN")
                             .arg(i, 2, 10, QLatin1Char('0')));
        save.commit();
    }
    PrarekinatTekAtlikumus(GalvenaisSavienojums(z.dati), z.dati.TRAN_APREKINS());
    nodalas(visas + QList<qint64>{vietaA});
    forma->UzstaditOpciju(QStringLiteral("NemtTekAtlikumus"), true);
    const rep::Document d = testlib::arSesiju(*forma).prepare();
    EXPECT_EQ(teksts(d, "MEN_1TXT"), "Filiāle 01");
    EXPECT_EQ(teksts(d, "MEN_12TXT"), "Filiāle 12");
    // the warehouse and the shop sort after the branches: read, printed nowhere
    EXPECT_EQ(teksts(d, "PRECE"), "Maize|Ūdens 0,5 l");
    for (int i = 1; i <= 12; ++i)
        EXPECT_EQ(teksts(d, QStringLiteral("QRExpr%1").arg(i).toLatin1().constData()), "|") << i;
    EXPECT_EQ(teksts(d, "lbTekosieAtlikumi"), "Izmantoti tekošie atlikumi");
    EXPECT_EQ(lapa("AtlikPaNodalam_Nodalas.XLSX").size(), 12);
    EXPECT_EQ(lapa("AtlikPaNodalam.XLSX").value(0).size(), 14);
    // a second run with two departments replaces the columns
    nodalas({nodala, veikals});
    forma->UzstaditOpciju(QStringLiteral("NemtTekAtlikumus"), false);
    const rep::Document o = testlib::arSesiju(*forma).prepare();
    EXPECT_EQ(teksts(o, "MEN_1TXT"), "Noliktava Rīga");
    EXPECT_EQ(teksts(o, "MEN_12TXT"), "");
    EXPECT_EQ(teksts(o, "lbTekosieAtlikumi"), "Atlikumi 31.03.2024 dienas beigās");
}

} // namespace
