#include "documents/apmaksas/ApmaksasForm.h"
#include "documents/apmaksas/ApmaksuSaraksts.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/Grid.h"
#include "tests/documents/apmaksas/ApmaksuVide.h"
#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <gtest/gtest.h>

using ApmaksasLogs = ApmaksuVide;

// A buyer's payment entered as a user would: it is saved, shows its links, and its waybills leave
// the unpaid list.
TEST_F(ApmaksasLogs, PircejaApmaksaNoJaunaLidzSaitem) {
    const int w1 = izrakstita(pircejs2, 40, QDate(2025, 2, 1), "W1");
    const int w2 = izrakstita(pircejs2, 25, QDate(2025, 2, 2), "W2");
    commit();
    auto* logs = static_cast<TApmaksas*>(GetApmaksas(nullptr));
    logs->ensureCreated();
    logs->BtNew->click();
    EXPECT_EQ(logs->stavoklis(), TApmaksas::Stavoklis::Jauns);
    logs->APMAKS_DAT->setDate(QDate(2025, 3, 1));
    logs->APMAKS_DOK->setText(QStringLiteral("BANKA-1"));
    logs->APMAKS_SUM->setText(QLocale().toString(100.0, 'f', 2));
    logs->ievade().klients = pircejs2;
    logs->ievade().nodala = nod;
    logs->ievade().agents = agents;
    logs->ShIdKods->setText(QStringLiteral("P2"));
    logs->ShIdKodsExit();
    logs->ievade().puse = 2;
    logs->BtKlientsClick(); // no picker registered: the client stays, its side is taken over
    logs->BtSave->click();
    ASSERT_EQ(logs->stavoklis(), TApmaksas::Stavoklis::Skatit) << zinas.shown.join('\n').toStdString();
    const int k = logs->tekosaApmaksa();
    ASSERT_GT(k, 0);
    parbauditInvariantus();
    EXPECT_DOUBLE_EQ(lauks("O_APMAKS", k, "PARPALIKUM"), 35);
    EXPECT_EQ(logs->Dati.O_APMPAV.count(), 2);
    logs->Lapas->setCurrentIndex(1);
    EXPECT_EQ(logs->Dati.qParadi.count(), 0);
    (void)w1;
    (void)w2;
    // the overpayment button now works on the payment
    EXPECT_TRUE(logs->BtParpalikums->isEnabled());
    delete logs;
}

TEST_F(ApmaksasLogs, SarakstaLapasKartibaUnKrasa) {
    c().executeImmediate(
        QStringLiteral(
            "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 2500) DO BEGIN INSERT INTO "
            "O_APMAKS (ISKLIENT, APMAKS_DAT, APMAKS_DOK, APMAKS_SUM, PARPALIKUM, SANEM_IZR, NELEGALIZ) "
            "VALUES (%1, '2025-01-01', 'N' || :I, 0, IIF(:I = 1, 0.01, IIF(:I = 2, 0.02, 0)), 2, 'F'); "
            "I = I + 1; END END")
            .arg(pircejs));
    commit();
    auto skaitsLapa = [&](int lapa, const ApmaksuFiltrs& f = {}) {
        const SqlTeksts t = ApmaksuSarakstaSql(f, {}, QString(), lapa);
        db::Query q(c(), t.sql);
        q.setParams(t.params);
        q.open();
        return q.fetchAll();
    };
    EXPECT_EQ(skaitsLapa(1), 1000);
    EXPECT_EQ(skaitsLapa(3), 500);
    EXPECT_EQ(skaitsLapa(4), 0);
    ApmaksuFiltrs ar;
    ar.tikaiArParpalikumu = true;
    EXPECT_EQ(skaitsLapa(1, ar), 2);
    EXPECT_FALSE(IrParpalikumaKrasa(0.01));
    EXPECT_TRUE(IrParpalikumaKrasa(0.02));
    // a payment whose department and agent rows are missing stays listed
    ApmaksuFiltrs nr;
    nr.numurs = QStringLiteral(" N7 ");
    EXPECT_EQ(skaitsLapa(1, nr), 1);
    // order texts
    EXPECT_EQ(NakamaApmaksuKartiba("KLIENTS", ""), "KLIENTS ASCENDING");
    EXPECT_EQ(NakamaApmaksuKartiba("KLIENTS", "KLIENTS ASCENDING"), "KLIENTS DESCENDING");
    EXPECT_EQ(NakamaApmaksuKartiba("APMAKS_DAT", "KLIENTS DESCENDING"), "APMAKS_DAT ASCENDING");
    EXPECT_EQ(ApmaksuKartiba("KLIENTS DESCENDING"), " ORDER BY N_KLIENT.GNOS DESCENDING");
    EXPECT_EQ(ApmaksuKartiba("1; DROP TABLE O_APMAKS"), " ORDER BY O_APMAKS.APMAKS_DAT DESCENDING");
    EXPECT_EQ(ApmaksuKartiba(" O_APMAKS.ISN "), " ORDER BY O_APMAKS.ISN");
    // the window pages: past the last page it comes back to the last one with payments
    auto* logs = static_cast<TApmaksas*>(GetApmaksas(nullptr));
    logs->Lapa = 5;
    logs->MakeO_APMAKSSQL(0, false);
    EXPECT_EQ(logs->Lapa, 3);
    EXPECT_EQ(logs->Dati.O_APMAKS.count(), 500);
    logs->Kartiba = QStringLiteral("ISN) UNION SELECT 1");
    logs->Lapa = 1;
    logs->MakeO_APMAKSSQL(0, false);
    EXPECT_EQ(logs->Dati.O_APMAKS.count(), 1000);
    delete logs;
}
