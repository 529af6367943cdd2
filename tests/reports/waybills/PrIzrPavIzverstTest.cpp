#include "tests/reports/waybills/PavadzimjuDatiFixture.h"

#include "platform/report/Document.h"
#include "reports/waybills/PrIzrPavIzverstForm.h"
#include "tests/testlib/Golden.h"
#include "tests/testlib/ReportTexts.h"

#include "tests/testlib/FormasSesija.h"
#include <QFile>
#include <memory>

namespace {

class IzverstTests : public PavadzimjuDatiTests {
protected:
    std::unique_ptr<TPrIzrPavIzverst> forma() {
        auto f = std::make_unique<TPrIzrPavIzverst>(z.conn());
        pulkstenis(f->QuickRep1);
        f->UzstaditPeriodu(marts1, marts31);
        f->UzstaditVirsrakstu(
            QStringLiteral("IZRAKSTĪTĀS PAVADZĪMES (IZVĒRSTĀ FORMA) 01.03.2024-31.03.2024"));
        atlasesTeksti(*f);
        for (const char* e : {"PrecuGrupuAtlase", "Papild1GrupuAtlase", "Papild2GrupuAtlase",
                              "Papild3GrupuAtlase", "PrecuAtlase"})
            f->UzstaditAtlasesTekstu(QString::fromLatin1(e), QString());
        return f;
    }
    static double summa(const QStringList& t) {
        double s = 0;
        for (const QString& x : t)
            s += x.toDouble();
        return s;
    }
};

// Lines by client and waybill with the waybill's own totals in its footer; a client's footer adds its
// waybills; two clients of one name each have theirs; the workbook holds the printed lines.
TEST_F(IzverstTests, LinesFootersAndWorkbook) {
    auto f = forma();
    const rep::Document d = testlib::arSesiju(*f).prepare();
    EXPECT_TRUE(testlib::matchesGolden(rep::dump(d), "tests/reports/waybills/golden/izverst.dump"));
    const QStringList klienti = textsOf(d, "lbKlients");
    EXPECT_EQ(klienti, (QStringList{"Kopā klientam : SIA Piegādātājs", "Kopā klientam : SIA Pircējs",
                                    "Kopā klientam : SIA Pircējs"}));
    // the first "SIA Pircējs" (the mixed and the unapproved waybill)
    const QStringList pz = textsOf(d, "ShKopSumma"), kl = textsOf(d, "ShKlPardArPVN");
    ASSERT_EQ(pz.size(), 6);
    EXPECT_NEAR(kl[1].toDouble(), pz[2].toDouble() + pz[3].toDouble(), 0.005);
    EXPECT_NEAR(textsOf(d, "ShAtskPardArPVN").value(0).toDouble(), summa(kl), 0.005);
    EXPECT_NEAR(textsOf(d, "QRExprDaudzums").value(0).toDouble(), summa(textsOf(d, "DAUDZUMS")), 0.0005);

    const office::SheetTable t = lapa(QStringLiteral("IzrPavIzversa.XLSX"));
    const QStringList preces = textsOf(d, "ShPrece"), sumBez = textsOf(d, "SUMMABEZPVN");
    ASSERT_EQ(t.rows.size(), preces.size());
    for (qsizetype i = 0; i < t.rows.size(); ++i) {
        EXPECT_EQ(t.rows[i][t.fieldIndex(QStringLiteral("NOSAUKUMS"))].toString(), preces[i]);
        EXPECT_NEAR(t.rows[i][t.fieldIndex(QStringLiteral("SUMBEZPVN"))].toDouble(), sumBez[i].toDouble(),
                    0.0005);
    }
}

// With a goods group chosen the waybill footer shows only its listed lines; as the summary form 3 no line
// prints, the footers stay and no workbook is written; a line without purchase price has markup
// percent 0 and an empty purchase cell.
TEST_F(IzverstTests, GoodsChoiceSummaryFormAndZeroPurchase) {
    saglabat(QStringLiteral("UPDATE O_PRCOUT SET IEP_CENA = 0 WHERE ISPAVOUT = %1 AND ISPRECE = %2")
                 .arg(pzJaukta)
                 .arg(koks));
    saglabat(QStringLiteral("UPDATE N_KLPREC SET ISPRGRUPA = 77 WHERE ISN = %1").arg(udens));
    auto f = forma();
    const rep::Document visas = testlib::arSesiju(*f).prepare();
    const int koka = textsOf(visas, "ARTIKULS").indexOf(QStringLiteral("K-1"));
    ASSERT_GE(koka, 0);
    EXPECT_EQ(textsOf(visas, "UzcenProc")[koka], QStringLiteral("0.00"));
    const office::SheetTable t = lapa(QStringLiteral("IzrPavIzversa.XLSX"));
    EXPECT_FALSE(t.rows[koka][t.fieldIndex(QStringLiteral("IEP_CENA"))].isValid());

    f->UzstaditOpciju(QStringLiteral("SummaraForma3"), true);
    const rep::Document kopsummas = testlib::arSesiju(*f).prepare();
    EXPECT_TRUE(textsOf(kopsummas, "ShPrece").isEmpty());
    EXPECT_EQ(textsOf(kopsummas, "ShKopSumma"), textsOf(visas, "ShKopSumma"));
    EXPECT_EQ(textsOf(kopsummas, "ShKlPardArPVN"), textsOf(visas, "ShKlPardArPVN"));
    EXPECT_FALSE(QFile::exists(dir.file(QStringLiteral("IzrPavIzversa.XLSX"))));

    f->UzstaditOpciju(QStringLiteral("SummaraForma3"), false);
    f->UzstaditNosacijumu(QStringLiteral("PrecuGrupuWhere"),
                          db::Condition().add(QStringLiteral("ISPRGRUPA"), db::Op::Equal, {77}));
    const rep::Document udens_ = testlib::arSesiju(*f).prepare();
    // the mixed waybill: only its water, 10 × 0.90 × 1.21
    const QStringList pz = textsOf(udens_, "lbPavadzime");
    const int j = pz.indexOf(QStringLiteral("Kopā pavadzīmē (pēc dokumenta): 12.03.2024 P-4"));
    ASSERT_GE(j, 0);
    EXPECT_EQ(textsOf(udens_, "ShKopSumma")[j], QStringLiteral("10.89"));
    EXPECT_EQ(textsOf(udens_, "ShBezPVNSummaPzIepBezPVN")[j], QStringLiteral("9.00"));
}

// A user without purchase prices sees "---" for every purchase figure and markup, lines and totals; one
// who may not see those of marked goods only on the marked goods' lines.
TEST_F(IzverstTests, HiddenPurchasePrices) {
    saglabat(QStringLiteral("UPDATE N_KLPREC SET NERIEPCENUUSER = 'T' WHERE ISN = %1").arg(koks));
    z.dati.NERIEPCENUIEZIM = true;
    auto f = forma();
    rep::Document d = testlib::arSesiju(*f).prepare();
    const QStringList art = textsOf(d, "ARTIKULS"), iep = textsOf(d, "QRDBText9");
    for (qsizetype i = 0; i < art.size(); ++i)
        EXPECT_EQ(iep[i] == QStringLiteral("---"), art[i] == QStringLiteral("K-1")) << art[i].toStdString();
    EXPECT_NE(textsOf(d, "QRExpr6").value(0), QStringLiteral("---"));
    z.dati.NERIEPCENUIEZIM = false;
    z.dati.NERADITIEPCENU = true;
    d = testlib::arSesiju(*f).prepare();
    for (const char* e :
         {"QRDBText7", "QRDBText9", "QRDBText12", "ShPzIepBezPVN", "ShKlUzcenoj", "QRExpr6", "QRExpr2"})
        for (const QString& t : textsOf(d, e))
            EXPECT_EQ(t, QStringLiteral("---")) << e;
    EXPECT_NE(textsOf(d, "UzcenProc").value(0), QStringLiteral("---"));
    const office::SheetTable t = lapa(QStringLiteral("IzrPavIzversa.XLSX"));
    for (const auto& r : t.rows)
        for (const char* k : {"IEP_CENA", "IEPSUMMA", "UZCEN_SUM"})
            EXPECT_FALSE(r[t.fieldIndex(QString::fromLatin1(k))].isValid()) << k;
}

} // namespace
