#include "tests/reports/special-statistics/SpecDatiFixture.h"

#include "platform/office/SheetReader.h"
#include "reports/special-statistics/PrSpecZovadeKlGrupasForm.h"
#include "tests/testlib/ReportTexts.h"

#include "tests/testlib/FormasSesija.h"
#include <QProcess>
#include <memory>

namespace {

class SpecZovadeKlGrupasTests : public SpecDatiTests {
protected:
    void SetUp() override {
        SpecDatiTests::SetUp();
        forma = std::make_unique<TPrSpecZovadeKlGrupas>(z.conn());
        pulkstenis(forma->QuickRep1);
        forma->UzstaditPeriodu(marts1, marts31);
        forma->UzstaditVirsrakstu(
            QStringLiteral("REALIZĀCIJA PAR PRECĒM UN KLIENTU GRUPĀM 01.03.2024-31.03.2024"));
    }
    QString darbgramata() {
        QVector<office::SheetTable> lapas;
        EXPECT_TRUE(office::SheetReader::read(dir.file(QStringLiteral("SpecZovadeKlGrupas.XLSX")), lapas));
        QString t = lapas.value(0).fieldNames.join(QLatin1Char(';')) + QLatin1Char('\n');
        for (const auto& r : lapas.value(0).rows) {
            QStringList c;
            for (const QVariant& v : r)
                c << (v.typeId() == QMetaType::Double ? core::formatFloat(u"0.00", v.toDouble())
                                                      : v.toString());
            t += c.join(QLatin1Char(';')) + QLatin1Char('\n');
        }
        return t;
    }
    std::unique_ptr<TPrSpecZovadeKlGrupas> forma;
};

// The first five client groups in the report's order take the columns (a nameless one keeps an empty
// heading and is named by its key in the workbook); the sixth group's crates print a line of zeros and
// count in no total. Clients without a group are left out. The workbook holds the printed lines.
TEST_F(SpecZovadeKlGrupasTests, GoodsByTheFirstFiveClientGroups) {
    const rep::Document d = testlib::arSesiju(*forma).prepare();
    EXPECT_TRUE(
        testlib::matchesGolden(rep::dump(d), "tests/reports/special-statistics/golden/spec_kl_grupas.dump"));
    EXPECT_EQ(textsOf(d, "PRECE"), (QStringList{"Ūdens 0,5 l", "Gaļa", "Kokmateriāli", "Maize", "Piens",
                                                "Depozīta pudele", "Zivis"}));
    EXPECT_EQ(forma->GrupuNosaukumi[4], QString::number(klGrupas[2]));
    EXPECT_EQ(textsOf(d, "GR_5"), QStringList{QString()});
    // the crates of the sixth group: a line, all zeros
    EXPECT_EQ(textsOf(d, "GrSumKopa").at(5), QStringLiteral("0.00"));
    // water 10 × 1.21 to the shops and 2 × 1.21 to the cafés, bread 2.42 and 3 × 2.42 to the nameless
    EXPECT_EQ(textsOf(d, "GrSumKopa").at(0), QStringLiteral("14.52"));

    const QString xlsx = darbgramata();
    // the cafés' water comes first by the group's name
    EXPECT_TRUE(
        xlsx.startsWith(QStringLiteral("ISN;PRECE;ARTIKULS;DAUDZ_KAFEJNĪCAS;SUM_KAFEJNĪCAS;DAUDZ_VEIKALI;"
                                       "SUM_VEIKALI;")))
        << xlsx.toStdString();
    EXPECT_TRUE(xlsx.contains(QStringLiteral("DAUDZ_%1").arg(klGrupas[2]))) << xlsx.toStdString();
    EXPECT_EQ(xlsx.count(QLatin1Char('\n')), 1 + 7);
    EXPECT_TRUE(xlsx.contains(QStringLiteral("%1.00;Ūdens 0,5 l;A-1;2.00;2.42;10.00;12.10;").arg(udens)))
        << xlsx.toStdString();

    // the PDF shows the title, a line and the totals
    const QString pdf = dir.file(QStringLiteral("spec.pdf"));
    testlib::arSesiju(*forma).exportFile(pdf);
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished());
    const QString teksts = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_TRUE(teksts.contains(QStringLiteral("REALIZĀCIJA PAR PRECĒM UN KLIENTU GRUPĀM")))
        << teksts.toStdString();
    EXPECT_TRUE(teksts.contains(QStringLiteral("Ūdens 0,5 l"))) << teksts.toStdString();
    EXPECT_TRUE(teksts.contains(QStringLiteral("Kopā :"))) << teksts.toStdString();
}

// Returns from buyers net out in their goods' line; by goods groups one line per group, the article
// column empty; approval chooses the waybills and the return documents by their own flags.
TEST_F(SpecZovadeKlGrupasTests, ReturnsGroupsAndApproval) {
    struct Gadijums {
        const char* nosaukums;
        int detalizacija, apstiprinasana;
        bool atgriesana, artikulaVieta;
        QStringList preces, kopa;
    };
    const Gadijums gadijumi[] = {
        {"ar atgriešanu",
         0,
         0,
         true,
         false,
         {"Ūdens 0,5 l", "Gaļa", "Kokmateriāli", "Maize", "Piens", "Depozīta pudele", "Zivis"},
         {"13.31", "9.68", "36.30", "9.68", "5.44", "0.00", "6.05"}},
        {"preču grupas",
         1,
         0,
         false,
         false,
         {"Būve", "Dzērieni", "Gaļa", "Maize", "Piens", "Tara", "Zivis"},
         {"36.30", "14.52", "9.68", "9.68", "5.44", "0.00", "6.05"}},
        {"tikai neapstiprinātās ar atgriešanu", 0, 2, true, false, {"Ūdens 0,5 l", "Gaļa"}, {"2.42", "9.68"}},
        {"tikai apstiprinātās, grupa artikula vietā",
         0,
         1,
         false,
         true,
         {"Ūdens 0,5 l", "Kokmateriāli", "Maize", "Piens", "Depozīta pudele", "Zivis"},
         {"12.10", "36.30", "9.68", "5.44", "0.00", "6.05"}},
    };
    for (const Gadijums& g : gadijumi) {
        SCOPED_TRACE(g.nosaukums);
        forma->UzstaditOpciju(QStringLiteral("Detalizacija"), g.detalizacija);
        forma->UzstaditOpciju(QStringLiteral("Apstiprinasana"), g.apstiprinasana);
        forma->UzstaditOpciju(QStringLiteral("ArAtgriesanu"), g.atgriesana);
        forma->UzstaditOpciju(QStringLiteral("GrupaArtikulaVieta"), g.artikulaVieta);
        const rep::Document d = testlib::arSesiju(*forma).prepare();
        EXPECT_EQ(textsOf(d, "PRECE"), g.preces);
        EXPECT_EQ(textsOf(d, "GrSumKopa"), g.kopa);
        const QStringList artikuli = textsOf(d, "ShArtikuls");
        if (g.detalizacija == 1) EXPECT_EQ(artikuli.count(QString()), artikuli.size());
        if (g.artikulaVieta) EXPECT_EQ(artikuli.value(0), QStringLiteral("Dzērieni"));
        EXPECT_EQ(textsOf(d, "shAtgrLabel").value(0), g.atgriesana
                                                          ? QStringLiteral("Ņemt vērā atgriešanu")
                                                          : QStringLiteral("Neņemt vērā atgriešanu"));
    }
}

// Conditions on the columns each part reads: the return's department, the client card's agent.
TEST_F(SpecZovadeKlGrupasTests, ConditionsQualifiedPerPart) {
    forma->UzstaditOpciju(QStringLiteral("ArAtgriesanu"), true);
    db::Condition nod, ag, kg;
    nod.add(QStringLiteral("ISNODALA"), db::Op::Equal, {nodala});
    ag.add(QStringLiteral("N_KLIENT.ISKLAGENTS"), db::Op::IsNull);
    kg.add(QStringLiteral("ISKLGRUPA"), db::Op::In, {klGrupas[0], klGrupas[2]});
    forma->UzstaditNosacijumu(QStringLiteral("NodaluWhere"), nod);
    forma->UzstaditNosacijumu(QStringLiteral("AgentuWhere"), ag);
    forma->UzstaditNosacijumu(QStringLiteral("KlGrupuWhere"), kg);
    const rep::Document d = testlib::arSesiju(*forma).prepare();
    // the nameless group's sales were in the shop: only the first group's, with its return
    EXPECT_EQ(textsOf(d, "PRECE"), (QStringList{"Ūdens 0,5 l", "Maize", "Piens"}));
    EXPECT_EQ(textsOf(d, "GrSumKopa"), (QStringList{"10.89", "2.42", "3.63"}));
    EXPECT_TRUE(forma->Vaicajums().contains(QStringLiteral("O_ATGPAV.ISNODALA")))
        << forma->Vaicajums().toStdString();
}

} // namespace
