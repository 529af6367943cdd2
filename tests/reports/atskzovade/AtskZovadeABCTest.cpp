#include "tests/reports/atskzovade/AtskZovadeFixture.h"

#include <QCheckBox>
#include <QGroupBox>

namespace {

// The 3D balances: the department choice on the balance rows' column, the user's own departments when
// nothing is chosen, the end of the period alone; the ABC kinds wait for their form, the sales report for
// orders is a file the hub writes.
TEST_F(AtskZovadeTests, ThreeDBalances) {
    z.dati.LietotajaNodalas = QString::number(nodala);
    TAtskZovade* h = Hubs();
    h->Lappuses->setCurrentWidget(h->tabZovadeABC);
    QCoreApplication::processEvents();
    EXPECT_EQ(testlib::clippedTexts(h), QStringList());
    const QList<QRadioButton*> veidi = h->rdABC_3DVeids->findChildren<QRadioButton*>();
    for (int i : {0, 2})
        EXPECT_FALSE(veidi.at(i)->isEnabled()) << i;
    EXPECT_TRUE(veidi.at(3)->isEnabled());
    EXPECT_EQ(testlib::disabledCommands(h), QStringList{QStringLiteral("Atskaite")});

    h->chkABCKlientsPiegadatajs->setChecked(true);
    izvelet(h->rdABC_3DVeids, 1);
    // the supplier option greys and keeps its tick
    EXPECT_FALSE(h->chkABCKlientsPiegadatajs->isEnabled());
    EXPECT_TRUE(h->chkABCKlientsPiegadatajs->isChecked());
    EXPECT_FALSE(h->grpPardAtsakaite->isEnabled());
    EXPECT_EQ(testlib::disabledCommands(h), QStringList());
    klerks.on(h).press(QStringLiteral("btPrecuABC"));

    IerakstosaForma* f = forma(Window::PrInvAkts3D);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->skatits, 1);
    EXPECT_EQ(f->virsraksts, QStringLiteral("Preču atlikumi 3 D novietojumā uz 31.03.2024"));
    EXPECT_FALSE(f->no.isValid());
    EXPECT_EQ(f->lidz, marts31);
    EXPECT_EQ(f->nosacijumi["NodaluWhere"], QStringLiteral("ISNODALA = %1").arg(nodala));
    EXPECT_EQ(f->nosacijumi.count(QStringLiteral("PrecuWhere")), 1u);
    // no client or agent choice reaches the 3D list
    EXPECT_EQ(f->nosacijumi.count(QStringLiteral("KlientuWhere")), 0u);
    EXPECT_EQ(f->teksti.count(QStringLiteral("KlientuAtlase")), 0u);
}

} // namespace
