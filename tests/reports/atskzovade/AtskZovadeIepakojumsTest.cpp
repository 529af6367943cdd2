#include "tests/reports/atskzovade/AtskZovadeFixture.h"

#include "platform/core/NumberFormat.h"
#include "reports/atskzovade/AtskZovadeDati.h"

#include <QLineEdit>
#include <QTabWidget>

namespace {

// Rates as typed: blanks around, either separator; anything else is 0.
TEST_F(AtskZovadeTests, PackagingRatesAsTyped) {
    const std::pair<const char*, double> gadijumi[] = {
        {" 0,025 ", 0.025}, {"0.5", 0.5}, {"", 0}, {"abc", 0}, {"1,2,3", 0}};
    for (const auto& [teksts, likme] : gadijumi)
        EXPECT_DOUBLE_EQ(IepakojumaLikme(QString::fromLatin1(teksts)), likme) << teksts;
}

// A user with the settings' save right stores the rates at once; others store nothing. The tab shows the
// stored rates each time it is shown.
TEST_F(AtskZovadeTests, PackagingRatesStoredWithTheRightOnly) {
    IepakojumaLikmes l;
    l.stikls = 0.025, l.plastmasa = 0.5, l.metals = 0.1, l.papirs = 0.2, l.koksne = 0.3, l.pet = 0.4;
    z.dati.LietotajaVards = QStringLiteral("ANNA");
    z.dati.LietotajaTiesibas = QStringLiteral("30_TFFF");
    EXPECT_FALSE(SaglabatIepakojumaLikmes(z.conn(), z.dati.LietotajaDati(), l));
    EXPECT_DOUBLE_EQ(LasitIepakojumaLikmes(z.conn()).stikls, 0);

    z.dati.LietotajaTiesibas = QStringLiteral("30_TTFF");
    EXPECT_TRUE(SaglabatIepakojumaLikmes(z.conn(), z.dati.LietotajaDati(), l));
    // saved on its own: no save is left open on the settings row
    EXPECT_FALSE(z.conn().shared().inSave());
    const IepakojumaLikmes s = LasitIepakojumaLikmes(z.conn());
    EXPECT_DOUBLE_EQ(s.stikls, 0.025);
    EXPECT_DOUBLE_EQ(s.pet, 0.4);

    core::setDecimalSeparator(QLatin1Char(','));
    TAtskZovade* h = Hubs();
    h->Lappuses->setCurrentWidget(h->TabSheet2);
    EXPECT_EQ(h->shStikls->text(), QStringLiteral("0,025"));
    h->shStikls->setText(QStringLiteral("9"));
    h->Lappuses->setCurrentWidget(h->AkcijuPage);
    h->Lappuses->setCurrentWidget(h->TabSheet2);
    EXPECT_EQ(h->shStikls->text(), QStringLiteral("0,025"));
    EXPECT_EQ(h->shKoks->text(), QStringLiteral("0,3"));
    EXPECT_EQ(testlib::clippedTexts(h), QStringList());
    core::setDecimalSeparator(QLatin1Char('.'));
}

} // namespace

namespace {

TEST_F(AtskZovadeTests, MinimumBalancesArticleNumber) {
    const std::pair<const char*, ArtikulaNrKluda> gadijumi[] = {
        {"1", ArtikulaNrKluda::Nav},         {" 7 ", ArtikulaNrKluda::Nav},
        {"0", ArtikulaNrKluda::Diapazons},   {"8", ArtikulaNrKluda::Diapazons},
        {"-1", ArtikulaNrKluda::Diapazons},  {"", ArtikulaNrKluda::NavSkaitlis},
        {"2a", ArtikulaNrKluda::NavSkaitlis}};
    for (const auto& [teksts, kluda] : gadijumi)
        EXPECT_EQ(ParbauditArtikulaNr(QString::fromLatin1(teksts)), kluda) << teksts;

    TAtskZovade* h = Hubs();
    h->Lappuses->setCurrentWidget(h->MinAtlik);
    QCoreApplication::processEvents();
    EXPECT_EQ(testlib::clippedTexts(h), QStringList());
    // the mail goes with the second kind by departments only
    izvelet(h->rdMinAtlikumi, 2);
    EXPECT_TRUE(h->chkMinimumiEmail->isEnabled());
    EXPECT_EQ(testlib::disabledCommands(h), QStringList());
    klerks.on(h).tick(QStringLiteral("chkMinimumiEmail"), true);
    klerks.on(h).press(QStringLiteral("btAtskMinAtlikumi"));
    IerakstosaForma* f = forma(DrukasFormasVards("PrMinAtlPaNodalam"));
    EXPECT_EQ(f->opcijas["AtskaitesVeids"], QVariant(2));
    EXPECT_EQ(f->opcijas["SutitEpastu"], QVariant(true));
    EXPECT_EQ(f->opcijas["ArtikulaNr"], QVariant(QStringLiteral("1")));
    EXPECT_TRUE(f->virsraksts.startsWith(QStringLiteral("PREČU MINIMĀLO ATLIKUMU ATSKAITE AR SADALĪJUMU")))
        << f->virsraksts.toStdString();
    izvelet(h->rdMinAtlikumi, 1);
    EXPECT_FALSE(h->chkMinimumiEmail->isEnabled());
    // the central warehouse's kind wants one to three departments ticked
    izvelet(h->rdMinAtlikumi, 3);
    klerks.on(h).press(QStringLiteral("btAtskMinAtlikumi"));
    EXPECT_EQ(klerks.shown().last(),
              QStringLiteral("Atlasītas vairāk par trijām nodaļām vai nav atlasīt neviena nodaļa !!!"));
    EXPECT_EQ(forma(DrukasFormasVards("PrMinAtlOmberlin")), nullptr);
}

} // namespace

namespace {

// Only departments ticked in the dialog enter the list, as keys.
TEST_F(AtskZovadeTests, SufficiencyDepartmentKeys) {
    const db::Condition nodalas =
        db::Condition().add(QStringLiteral("ISNODALA"), db::Op::In, {qint64(3), qint64(7)});
    EXPECT_EQ(TiktasNodalas({}, {}, 0), QVariantList());
    // a user's restriction sets the condition but ticks nothing
    EXPECT_EQ(TiktasNodalas(nodalas, {}, 0), QVariantList());
    EXPECT_EQ(TiktasNodalas(nodalas, {3, 7, 12}, 3), (QVariantList{qint64(3), qint64(7), qint64(12)}));
    EXPECT_EQ(TiktasNodalas({}, {3}, 1), QVariantList());
}

} // namespace
