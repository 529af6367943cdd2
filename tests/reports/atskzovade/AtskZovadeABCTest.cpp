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
    for (int i : {0, 1, 2, 3})
        EXPECT_TRUE(veidi.at(i)->isEnabled()) << i;
    EXPECT_EQ(testlib::disabledCommands(h), QStringList());

    h->chkABCKlientsPiegadatajs->setChecked(true);
    izvelet(h->rdABC_3DVeids, 1);
    // the supplier option greys and keeps its tick
    EXPECT_FALSE(h->chkABCKlientsPiegadatajs->isEnabled());
    EXPECT_TRUE(h->chkABCKlientsPiegadatajs->isChecked());
    EXPECT_FALSE(h->grpPardAtsakaite->isEnabled());
    EXPECT_EQ(testlib::disabledCommands(h), QStringList());
    klerks.on(h).press(QStringLiteral("btPrecuABC"));

    IerakstosaForma* f = forma(DrukasFormasVards("PrInvAkts3D"));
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

// The ABC kinds on one form: kind 0 the plain analysis, kind 2 with the departments' balances; the client
// choice goes on the goods' supplier while the box is ticked, and the client label says which.
TEST_F(AtskZovadeTests, AbcKindsHandTheirSelectionAndKind) {
    TAtskZovade* h = Hubs();
    h->Lappuses->setCurrentWidget(h->tabZovadeABC);
    QCoreApplication::processEvents();
    AtlasesIzvele k;
    k.atslegas = {klients};
    k.teksts = QStringLiteral("SIA Klients");
    AtlaseAtsk14->KlientuNosacijumi(k);
    AtlasesIzvele n;
    n.atslegas = {nodala};
    n.teksts = QStringLiteral("Noliktava");
    AtlaseAtsk14->NodaluNosacijumi(n);
    const auto uz = [](const char* kolonna, qint64 v) {
        return db::Condition().add(QString::fromLatin1(kolonna), db::Op::Equal, {v}).text();
    };
    const struct {
        int veids;
        bool piegadataji;
        int atskaitesVeids;
        QString klienti, etikete;
    } gadijumi[] = {{0, false, 1, uz("ISKLIENT", klients), QStringLiteral("Klients(-i):")},
                    {2, true, 2, uz("ISPRKLIENT", klients), QStringLiteral("Piegādātājs(-i):")},
                    {0, true, 1, uz("ISPRKLIENT", klients), QStringLiteral("Piegādātājs(-i):")}};
    int skatits = 0;
    for (const auto& g : gadijumi) {
        SCOPED_TRACE(g.veids);
        izvelet(h->rdABC_3DVeids, g.veids);
        EXPECT_TRUE(h->chkABCKlientsPiegadatajs->isEnabled());
        h->chkABCKlientsPiegadatajs->setChecked(g.piegadataji);
        EXPECT_EQ(testlib::disabledCommands(h), QStringList());
        klerks.on(h).press(QStringLiteral("btPrecuABC"));
        IerakstosaForma* f = forma(DrukasFormasVards("PrZovadeABC"));
        ASSERT_TRUE(f);
        EXPECT_EQ(f->skatits, ++skatits);
        EXPECT_EQ(f->opcijas[QStringLiteral("AtskaitesVeids")], QVariant(g.atskaitesVeids));
        EXPECT_EQ(f->virsraksts, QStringLiteral("Preču ABC atskaite 01.03.2024-31.03.2024"));
        EXPECT_EQ(f->no, marts1);
        EXPECT_EQ(f->lidz, marts31);
        EXPECT_EQ(f->nosacijumi["KlientuWhere"], g.klienti);
        EXPECT_EQ(f->nosacijumi["NodaluWhere"], uz("ISNODALA", nodala));
        EXPECT_EQ(f->teksti["lbKlients"], g.etikete);
        EXPECT_EQ(f->teksti["KlientuAtlase"], QStringLiteral("SIA Klients"));
        EXPECT_EQ(f->teksti["NodaluAtlase"], QStringLiteral("Noliktava"));
        for (const char* n : {"KlGrupuWhere", "AgentuWhere", "PrecuWhere", "PrecuGrupuWhere"})
            EXPECT_EQ(f->nosacijumi.count(QString::fromLatin1(n)), 1u) << n;
    }
}

} // namespace
