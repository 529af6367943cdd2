#include "documents/izrakstisana/operacijas/IzrakstCitasIzmaksas.h"
#include "common/data/MainFormDati.h"
#include "documents/izrakstisana/logs/IzrakstisanaForm.h"
#include "platform/ui/Messages.h"
#include "tests/documents/izrakstisana/IzrakstOperacijuVide.h"
#include <QAction>
#include <QLineEdit>
#include <QTest>

namespace {

// Waybill C1 of the shared fixture with goods worth 200.00 without VAT, its first line at VAT 21.
class IzrakstCitasIzmaksasTests : public IzrakstOperacijuVide {
protected:
    void SetUp() override {
        IzrakstOperacijuVide::SetUp();
        pav = pavadzime("C1");
        rinda(pav, gab, 1, 100);
        rinda(pav, kg, 2, 50, 0, 12);
        PavadzimesSummuProc(c(), pav);
        commit();
        ui::setMessages(&zinas);
    }
    void TearDown() override {
        ui::setMessages(nullptr);
        IzrakstOperacijuVide::TearDown();
    }
    // types into the field and leaves it
    static void ievadit(QLineEdit* e, const QString& t) {
        e->setText(t);
        emit e->editingFinished();
    }
    double galvas(const char* kolonna) {
        return skaitlis(
            QStringLiteral("SELECT %1 FROM O_PAVOUT WHERE ISN=%2").arg(QLatin1String(kolonna)).arg(pav));
    }
    ui::ScriptedMessages zinas;
};

TEST_F(IzrakstCitasIzmaksasTests, PercentAmountAndVatOfOtherCosts) {
    TIzrakstisana f(nullptr, d);
    f.show();
    f.MakeO_PAVADZSQL(pav, true);
    TIzrCitasIzmaksas& ci = *f.CitasIzmaksas;
    db::DataSet& ds = f.Dati->O_PAVADZ;
    // outside an edit the fields only show
    EXPECT_TRUE(ci.CITAS_IZM->isReadOnly());
    EXPECT_EQ(ci.CITAS_IZM->text(), "0.00");
    ievadit(ci.CITAS_IZM, "5");
    EXPECT_EQ(ds.field(u"CITAS_IZM").asDouble(), 0);

    f.BtEditClick();
    ASSERT_TRUE(ds.editing());
    EXPECT_FALSE(ci.CITAS1_PROC->isReadOnly());
    // a percent of the saved lines, its VAT at the first line's rate
    ci.CITAS1_PROCEnter();
    ievadit(ci.CITAS1_PROC, "10");
    EXPECT_DOUBLE_EQ(ds.field(u"CITAS_IZM").asDouble(), 20);
    EXPECT_DOUBLE_EQ(ds.field(u"CITAS_18").asDouble(), 4.2);
    EXPECT_EQ(ci.CITAS_IZM->text(), "20.00");
    EXPECT_EQ(ci.CITAS_18->text(), "4.20");
    // leaving the percent unchanged recalculates nothing
    ievadit(ci.CITAS_18, "3");
    ci.CITAS1_PROCEnter();
    ievadit(ci.CITAS1_PROC, "10.00");
    EXPECT_DOUBLE_EQ(ds.field(u"CITAS_18").asDouble(), 3);
    // an amount keeps a VAT typed by the user; with none the VAT follows the amount
    ci.CITAS_IZM->setText("30");
    QTest::keyClick(ci.CITAS_IZM, Qt::Key_Return);
    EXPECT_EQ(f.focusWidget(), ci.CITAS_18);
    EXPECT_DOUBLE_EQ(ds.field(u"CITAS_IZM").asDouble(), 30);
    EXPECT_DOUBLE_EQ(ds.field(u"CITAS_18").asDouble(), 3);
    ievadit(ci.CITAS_18, "");
    ievadit(ci.CITAS_IZM, "25,1");
    EXPECT_DOUBLE_EQ(ds.field(u"CITAS_18").asDouble(), 5.27);
    // a state fee carries no VAT
    f.Darbiba("CitasizmaksasirValtsnodevabezPVN")->setChecked(true);
    ievadit(ci.CITAS_18, "0");
    ievadit(ci.CITAS_IZM, "40");
    EXPECT_DOUBLE_EQ(ds.field(u"CITAS_18").asDouble(), 0);
    f.Darbiba("CitasizmaksasirValtsnodevabezPVN")->setChecked(false);
    ci.CITAS1_PROCEnter();
    ievadit(ci.CITAS1_PROC, "5");
    EXPECT_DOUBLE_EQ(ds.field(u"CITAS_IZM").asDouble(), 10);
    EXPECT_DOUBLE_EQ(ds.field(u"CITAS_18").asDouble(), 2.1);
    // no number, or an absurd one: a message naming the field, the column as it was and the field showing it
    for (const auto& [e, nosaukums] :
         {std::pair{ci.CITAS1_PROC, "Citas izm. %"}, std::pair{ci.CITAS_IZM, "Citas izmaksas"},
          std::pair{ci.CITAS_18, "Citu izmaksu PVN"}})
        for (const char* teksts : {"1O", "1e99"}) {
            zinas.clear();
            ievadit(e, teksts);
            ASSERT_EQ(zinas.shown.size(), 1) << e->objectName().toStdString();
            EXPECT_TRUE(
                zinas.shown[0].startsWith(QStringLiteral("Laukā \"%1\"").arg(QString::fromUtf8(nosaukums))))
                << zinas.shown[0].toStdString();
        }
    EXPECT_DOUBLE_EQ(ds.field(u"CITAS1_PROC").asDouble(), 5);
    EXPECT_DOUBLE_EQ(ds.field(u"CITAS_IZM").asDouble(), 10);
    EXPECT_EQ(ci.CITAS_IZM->text(), "10.00");
    EXPECT_EQ(db::scalar<double>(c(), QStringLiteral("SELECT CITAS_IZM FROM O_PAVOUT WHERE ISN=%1").arg(pav)),
              0);

    // the header save stores them with the totals
    const double bez = galvas("BEZPVNSUMMA"), kop = galvas("KOPSUMMA");
    zinas.clear();
    f.BtSaveClick();
    EXPECT_TRUE(zinas.shown.isEmpty()) << zinas.shown.join('|').toStdString();
    EXPECT_FALSE(ds.editing());
    EXPECT_DOUBLE_EQ(galvas("CITAS1_PROC"), 5);
    EXPECT_DOUBLE_EQ(galvas("CITAS_IZM"), 10);
    EXPECT_DOUBLE_EQ(galvas("CITAS_18"), 2.1);
    EXPECT_NEAR(galvas("BEZPVNSUMMA"), bez + 10, 0.001);
    EXPECT_NEAR(galvas("KOPSUMMA"), kop + 12.1, 0.001);
    EXPECT_TRUE(ci.CITAS_IZM->isReadOnly());
    EXPECT_EQ(ci.CITAS_IZM->text(), "10.00");
}

} // namespace
