/*
 * Opens the receiving register from the main menu on the demo data, widens its filter through the
 * dialog and compares the numbers of the waybills listed.
 */
#include "GalvenaisFixture.h"
#include "documents/sanemsana/PavadzFiltrsForm.h"
#include "documents/sanemsana/PavadzForm.h"
#include "schema/tool/Schema.h"
#include <QCheckBox>
#include <QDateEdit>
#include <QPushButton>
#include <QTest>

// As a new user on the demo firm: the receiving register lists the demo's waybills of December and
// January once the filter takes every date.
TEST_F(GalvenaisLogsTest, ReceivingRegisterShowsTheDemoWaybills) {
    schema::fillDemo(c());
    c().shared().commitRetaining();
    Forma().Item("Pavadzmjureistrcija1")->trigger();
    ASSERT_NE(o_pavadz, nullptr);
    // The answer is queued before the button is clicked, because the filter is modal and the click
    // does not return until the dialog is closed.
    modal.answers.push_back([](QDialog& dlg) {
        auto& f = static_cast<To_pavadzFiltrs&>(dlg);
        f.DatSanemNo->setDate(QDate(1900, 1, 1));
        f.DatSanemLidz->setDate(QDate(3000, 1, 1));
        // Boxes already ticked are skipped, since a click would clear them.
        for (QCheckBox* b : {f.chkSanemDatVisi, f.chkPavadzDatVisi, f.chkVisiApmLidz, f.chkVisiKlienti,
                             f.chkVisasNodalas, f.chkVisiKlGrupa})
            if (!b->isChecked()) QTest::mouseClick(b, Qt::LeftButton);
        QTest::mouseClick(f.btAtlasit, Qt::LeftButton);
        return dlg.result();
    });
    QTest::mouseClick(o_pavadz->btFiltrs, Qt::LeftButton);
    QStringList nr;
    for (int r = 0; r < o_pavadzDati->O_PAVADZ.count(); ++r)
        nr << o_pavadzDati->O_PAVADZ.value(r, u"NR_PAVADZ").toString().trimmed();
    // Sorted as text, so 1001 comes before 512 and the register's own order is not checked.
    nr.sort();
    EXPECT_EQ(nr, QStringList({"0950", "1001", "512", "554", "ML-70", "ML-77"}));
    delete o_pavadz;
}
