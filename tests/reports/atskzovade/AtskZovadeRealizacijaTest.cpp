#include "tests/reports/atskzovade/AtskZovadeFixture.h"

#include "reports/atskzovade/AtskZovadeDati.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTabWidget>

namespace {

// The checks before a sales report at their limits: the right, the departments and the months.
TEST(RealizacijasParbaude, StopsAtTheLimits) {
    const QDate jan1(2024, 1, 1), dec31(2024, 12, 31);
    const struct {
        int veids;
        bool bezIep, irNodalas;
        int nodalas;
        QDate no, lidz;
        const char* atslega; // of the message; none when the run goes on
    } gadijumi[] = {
        {1, true, true, 1, jan1, jan1, "btParvPzAtsakitesClick1"},
        {2, true, true, 1, jan1, jan1, "btParvPzAtsakitesClick1"},
        {4, true, true, 1, jan1, jan1, nullptr},
        // the right comes before the department
        {1, true, false, 0, jan1, jan1, "btParvPzAtsakitesClick1"},
        {0, false, false, 0, jan1, jan1, "ObligatiNodala1"},
        {16, false, false, 3, jan1, jan1, "ObligatiNodala1"},
        // a user's preset departments count as a choice for the month kinds, not for the departments kind
        {0, false, true, 0, jan1, dec31, nullptr},
        {16, false, true, 0, jan1, jan1, "btAtskRealizParPrecemClick1"},
        {16, false, true, 14, jan1, jan1, nullptr},
        {16, false, true, 15, jan1, jan1, "btAtskRealizParPrecemClick1"},
        // twelve months run the sums, not the receipts and balances
        {4, false, true, 1, jan1, dec31, nullptr},
        {5, false, true, 1, jan1, dec31, "btAtskRealizParPrecemClick2"},
        {6, false, true, 1, {2024, 1, 15}, {2024, 11, 14}, "btAtskRealizParPrecemClick2"},
        {5, false, true, 1, jan1, {2024, 10, 31}, nullptr},
        {0, false, true, 1, jan1, {2025, 1, 1}, "btAtskRealizParPrecemClick3"},
        // a period that ends before it starts passes both
        {0, false, true, 1, dec31, jan1, nullptr},
        {5, false, true, 1, dec31, jan1, nullptr},
        // the tables, files and quantity reports check nothing here
        {7, false, false, 0, jan1, {2026, 1, 1}, nullptr},
        {14, false, false, 0, jan1, {2026, 1, 1}, nullptr},
    };
    for (const auto& g : gadijumi) {
        SCOPED_TRACE(g.veids);
        const auto z = RealizacijasParbaude(g.veids, g.bezIep, g.irNodalas, g.nodalas, g.no, g.lidz);
        EXPECT_EQ(z ? QString::fromLatin1(z->atslega) : QString(), QString::fromLatin1(g.atslega));
    }
    EXPECT_EQ(QString::fromUtf8(RealizacijasParbaude(5, false, true, 1, jan1, dec31)->teksts),
              QStringLiteral("Periods nedrīkst pārsniegt 10 mēnešus !!!"));
    EXPECT_EQ(PeriodaMenesi(jan1, dec31), 12);
}

// The options follow the kind: the approval choice for kinds 5, 6 and 14, returns and all goods for 0 to 6
// (disabling keeps the ticks); the order by the final sum clears the returns; a restricted user's
// approval stays locked.
TEST_F(AtskZovadeTests, SalesTabOptionsFollowTheKind) {
    TAtskZovade* h = Hubs();
    h->Lappuses->setCurrentWidget(h->RealizPrecgrup);
    QCoreApplication::processEvents();
    EXPECT_EQ(testlib::clippedTexts(h), QStringList());
    h->chkRelizPrAtgriesana->setChecked(true);
    klerks.on(h).tick(QStringLiteral("Kārtot pēc gala summas"), true);
    EXPECT_FALSE(h->chkRelizPrAtgriesana->isChecked());
    // unticking leaves the returns alone
    h->chkRelizPrAtgriesana->setChecked(true);
    klerks.on(h).tick(QStringLiteral("Kārtot pēc gala summas"), false);
    EXPECT_TRUE(h->chkRelizPrAtgriesana->isChecked());
    h->chkAriBezRealizacijas->setChecked(true);

    // the kinds are greyed until their forms come, so they are set rather than clicked
    const auto izveleties = [&](int k) {
        h->RealizPrecGrupAtskVeids->setItemIndex(k);
        h->IestatitRealizOpcijas();
    };
    for (const auto& [veids, apstiprin, karogi] : {std::tuple{0, false, true},
                                                   {5, true, true},
                                                   {7, false, false},
                                                   {14, true, false},
                                                   {16, false, false}}) {
        SCOPED_TRACE(veids);
        izveleties(veids);
        EXPECT_EQ(h->RealizPrecGrupApstiprin->isEnabled(), apstiprin);
        EXPECT_EQ(h->chkRelizPrAtgriesana->isEnabled(), karogi);
        EXPECT_EQ(h->chkAriBezRealizacijas->isEnabled(), karogi);
        EXPECT_TRUE(h->chkRelizPrAtgriesana->isChecked());
        EXPECT_TRUE(h->chkAriBezRealizacijas->isChecked());
    }
    // the sales by departments and the goods × clients tables have their forms
    EXPECT_TRUE(h->btAtskRealizParPrecem->isEnabled());
    for (int k : {7, 15}) {
        izveleties(k);
        EXPECT_TRUE(h->btAtskRealizParPrecem->isEnabled()) << k;
    }

    z.dati.DRIKST_BLACK = true;
    izveleties(5);
    EXPECT_FALSE(h->RealizPrecGrupApstiprin->isEnabled());
    z.dati.DRIKST_BLACK = false;
}

// What a kind hands its form, before the forms are in the program: the options and conditions by the
// names those forms take, the client and agent rules, the title.
TEST_F(AtskZovadeTests, SalesKindsHandTheirForms) {
    TAtskZovade* h = Hubs();
    h->Lappuses->setCurrentWidget(h->RealizPrecgrup);
    QCoreApplication::processEvents();
    AtlasesIzvele agenti;
    agenti.atslegas = {41};
    AtlaseAtsk5->AgentuNosacijumi(agenti);
    AtlasesIzvele kl;
    kl.atslegas = {klients};
    kl.teksts = QStringLiteral("SIA Klients");
    AtlaseAtsk5->KlientuNosacijumi(kl);
    h->chkRealizKlientPiegad->setChecked(true);
    // the approval chosen under kind 5 still holds for the kinds that grey it
    h->RealizPrecGrupAtskVeids->setItemIndex(5);
    h->IestatitRealizOpcijas();
    izvelet(h->RealizPrecGrupApstiprin, 2);

    const QStringList kopejie{QStringLiteral("NodaluWhere"),       QStringLiteral("PrecuGrupuWhere"),
                              QStringLiteral("Papild1GrupuWhere"), QStringLiteral("Papild2GrupuWhere"),
                              QStringLiteral("Papild3GrupuWhere"), QStringLiteral("PrecuWhere")};
    const struct {
        int veids;
        bool klientaAgenti;
        QString virsraksts;
        QStringList opcijas, nosacijumi;
        QString agenti;
    } gadijumi[] = {
        {2,
         false,
         "REALIZĀCIJA PAR PREČU GRUPĀM 01.03.2024-31.03.2024 Pārdošanas cenās ar PVN ",
         {"Grupesana", "AtskaitesVeids", "NemtAtgriesanu", "AriBezRealizacijas", "KartotPecGalaSummas",
          "NodaluKoks", "IezimetasNodalas"},
         {"KlientuWhere", "KlGrupuWhere", "AgentuWhere"},
         "MY_PROC.ISAGENTS = 41"},
        {6,
         true,
         "SAŅEMTS, REALIZĀCIJA UN ATLIKUMI PA PREČU GRUPĀM DAUDZUMA IZTEIKSMĒ 01.03.2024-31.03.2024",
         {"Grupesana", "AtskaitesVeids", "Apstiprinasana", "NemtAtgriesanu", "AriBezRealizacijas",
          "IezimetasNodalas"},
         {"KlientuWhere", "KlGrupuWhere", "AgentuWhere", "AgentuAtgrWhere", "AgentuSanemWhere"},
         "N_KLIENT.ISKLAGENTS = 41"},
        {16,
         false,
         "REALIZĀCIJA PAR NODAĻĀM DAUDZUMA IZTEIKSMĒ 01.03.2024-31.03.2024",
         {},
         {"NodaluIsnWhere", "PiegadatajuWhere"},
         ""},
    };
    for (const auto& g : gadijumi) {
        SCOPED_TRACE(g.veids);
        h->chkRealizPrecAgenti->setChecked(g.klientaAgenti);
        h->RealizPrecGrupAtskVeids->setItemIndex(g.veids);
        IerakstosaForma f(z.conn(), QStringLiteral("PrRealiz"));
        h->RealizNodot(f, g.veids);
        EXPECT_EQ(f.virsraksts, g.virsraksts);
        EXPECT_EQ(f.no, marts1);
        QStringList opcijas, nosacijumi;
        for (const auto& [n, v] : f.opcijas)
            opcijas << n;
        for (const auto& [n, v] : f.nosacijumi)
            nosacijumi << n;
        opcijas.sort();
        QStringList sagaiditas = g.opcijas;
        sagaiditas.sort();
        EXPECT_EQ(opcijas, sagaiditas);
        QStringList sagaiditie = kopejie + g.nosacijumi;
        sagaiditie.sort();
        nosacijumi.sort();
        EXPECT_EQ(nosacijumi, sagaiditie);
        if (!g.agenti.isEmpty()) {
            EXPECT_EQ(f.nosacijumi["AgentuWhere"], g.agenti);
            // the client choice means the goods' suppliers
            EXPECT_TRUE(f.nosacijumi["KlientuWhere"].startsWith(QStringLiteral("ISPRKLIENT")))
                << f.nosacijumi["KlientuWhere"].toStdString();
        }
        if (f.opcijas.count(QStringLiteral("Apstiprinasana"))) {
            EXPECT_EQ(f.opcijas[QStringLiteral("Apstiprinasana")], QVariant(2));
        }
        EXPECT_EQ(f.teksti[QStringLiteral("KlientuAtlase")], QStringLiteral("SIA Klients"));
        EXPECT_EQ(f.teksti.count(QStringLiteral("AgentuAtlase")), g.veids == 16 ? 0u : 1u);
    }
}

} // namespace
