#include "tests/reports/clients/KlientuFixture.h"
#include "tests/testlib/SakumaMape.h"

#include "common/data/Epasts.h"
#include "dialogs/AtlaseAtskForm.h"
#include "platform/core/Error.h"
#include "reports/clients/PrKlSalAktsForm.h"
#include "reports/clients/PrKlSalAktsShortForm.h"
#include "reports/clients/SalAktuSutisana.h"

#include <QProcess>

#include <QCheckBox>
#include <QFile>
#include <QPushButton>

namespace {

// The address texts as clerks type them: what is split off.
TEST(SalAktuAdreses, SplitAndChecked) {
    EXPECT_EQ(SadalitAdreses(QStringLiteral(" a@b.lv, c@d.lv;e@f.lv  g@h.lv ")),
              (QStringList{"a@b.lv", "c@d.lv", "e@f.lv", "g@h.lv"}));
    EXPECT_EQ(SadalitAdreses(QStringLiteral("a@b.lv\r\nBcc: x@y.lv")),
              (QStringList{"a@b.lv", "Bcc:", "x@y.lv"}));
}

// A mail stand-in that refuses to go on at its n-th message.
struct KluduEpasts : IerakstitEpastu {
    int kluda = 2;
    int SendEMail(const QString& p1, const QString& t, const QString& a, const QString& p2,
                  const QString& tema) override {
        if (int(vestules.size()) + 1 == kluda) throw core::Error(QStringLiteral("Savienojums pārtraukts"));
        return IerakstitEpastu::SendEMail(p1, t, a, p2, tema);
    }
};

// The balance page's act kinds: each hands its form the page's inputs; the e-mail run writes one act
// per client with an address and mails it to each of its addresses once.
class SalAktuSutisanaTests : public KlientuTests {
protected:
    void SetUp() override {
        KlientuTests::SetUp();
        // the acts themselves, as the program has them
        ProgrammasDrukasFormas().registret(QStringLiteral("PrKlSalAkts"), [](db::Connection& c) {
            return std::make_unique<TPrKlSalAkts>(c);
        });
        ProgrammasDrukasFormas().registret(QStringLiteral("PrKlSalAktsShort"), [](db::Connection& c) {
            return std::make_unique<TPrKlSalAktsShort>(c);
        });
        db::SaveScope save(z.conn());
        exec(QStringLiteral("UPDATE N_ISI SET ISIORGNOS = 'SIA Zovade'"));
        exec(
            QStringLiteral("UPDATE N_KLIENT SET SUBSCRIBE_MAIL = 'gramatvediba@pircejs.lv, nav-adrese' WHERE "
                           "ISN = %1")
                .arg(pircejs));
        // two units with the same addresses, one of them the card's
        for (int i = 0; i < 2; ++i)
            exec(QStringLiteral(
                     "INSERT INTO N_KL_STRV (ISKLIENT, GNOS, E_MAIL1, E_MAIL2) VALUES (%1, 'Veikals "
                     "%2', 'gramatvediba@pircejs.lv', 'birojs@pircejs.lv')")
                     .arg(pircejs)
                     .arg(i));
        // a client of the same address as another's
        exec(QStringLiteral("INSERT INTO N_KLIENT (GNOS, PIRCEJS, SUBSCRIBE_MAIL) VALUES ('SIA Cits', 'T', "
                            "'birojs@pircejs.lv')"));
        save.commit();
    }
    void TearDown() override {
        IestatitServisaEpastu(nullptr);
        KlientuTests::TearDown();
    }
};

TEST_F(SalAktuSutisanaTests, ActKindsHandTheirInputs) {
    ierakstit();
    TAtskKlienti* h = Hubs();
    h->Lappuses->setCurrentWidget(h->KlientuBilance);
    const QList<QRadioButton*> veidi = h->rdbAtskVeids->findChildren<QRadioButton*>();
    for (int k = 0; k < 8; ++k)
        EXPECT_TRUE(veidi[k]->isEnabled()) << k;
    for (QWidget* w : std::initializer_list<QWidget*>{h->rdSavstNorAdrese, h->chkSavstElPazinojums,
                                                      h->chkSavstSutitE_mail})
        EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
    izvelet(h->rdSavstNorAdrese, 2);
    h->chkSavstElPazinojums->setChecked(true);
    struct Veids {
        int k;
        const char* forma;
        const char* virsraksts;
        bool valuta, anglu;
    };
    const Veids v[] = {
        {1, "PrKlSalAkts", "SAVSTARPĒJO NORĒĶINU SALĪDZINĀŠANAS AKTS 01.03.2024-31.03.2024", false, false},
        {4, "PrKlSalAkts", "SAVSTARPĒJO NORĒĶINU SALĪDZINĀŠANAS AKTS 01.03.2024-31.03.2024", true, false},
        {7, "PrKlSalAkts", "Mutual Comparison Act 01.03.2024-31.03.2024", false, true},
        {6, "PrKlSalAktsShort", "SAVSTARPĒJO NORĒĶINU SALĪDZINĀŠANAS AKTS 01.03.2024-31.03.2024", false,
         false},
    };
    for (const Veids& x : v) {
        SCOPED_TRACE(x.k);
        izvelet(h->rdbAtskVeids, x.k);
        ASSERT_TRUE(h->AtskaisuPogas[2]->isEnabled());
        klerks.on(h).press(QStringLiteral("btPrintBilance"));
        IerakstosaForma* f = forma(QString::fromLatin1(x.forma));
        ASSERT_TRUE(f);
        EXPECT_EQ(f->virsraksts, QString::fromUtf8(x.virsraksts));
        EXPECT_EQ(f->opcijas["AdresesVeids"], QVariant(2));
        EXPECT_EQ(f->opcijas["ElParakstaPazinojums"], QVariant(true));
        EXPECT_EQ(f->no, marts1);
        EXPECT_EQ(f->lidz, marts31);
        if (x.k == 6) {
            EXPECT_FALSE(f->opcijas.count(QStringLiteral("AktsValuta")));
            EXPECT_FALSE(f->nosacijumi.count(QStringLiteral("KlientuIsnWhere")));
        } else {
            EXPECT_EQ(f->opcijas["AktsValuta"], QVariant(x.valuta));
            EXPECT_EQ(f->opcijas["AktsAngliski"], QVariant(x.anglu));
        }
    }
}

// One PDF per client with an address, each of its addresses once, the refused piece skipped and
// counted; the body from the start folder's file; the clerk's selection again afterwards.
TEST_F(SalAktuSutisanaTests, ActsByMail) {
    TAtskKlienti* h = Hubs();
    testlib::IestatitSakumaMapi(tmp.path());
    {
        QFile t(tmp.file(QStringLiteral("SavstNorSalAkts.txt")));
        ASSERT_TRUE(t.open(QIODevice::WriteOnly));
        t.write("Labdien!\nPielikumā akts.");
    }
    IerakstitEpastu pasts;
    IestatitServisaEpastu(&pasts);
    h->Lappuses->setCurrentWidget(h->KlientuBilance);
    TAtlaseAtsk* a = h->TabasAtlase(2);
    a->KlGrupuNosacijumi(AtlasesIzvele{});
    izvelet(h->rdbAtskVeids, 1);
    h->chkSavstSutitE_mail->setChecked(true);
    klerks.on(h).press(QStringLiteral("btPrintBilance"));
    const QString zina = klerks.shown().join(QLatin1Char('|'));
    QStringList adresati;
    for (const auto& v : pasts.vestules) {
        adresati << v.adresati;
        EXPECT_EQ(v.tema, QStringLiteral("Savstarpējo norēķinu salīdzināšanas akts no SIA Zovade"));
        EXPECT_EQ(v.teksts, QStringLiteral("Labdien!\r\nPielikumā akts.\r\n"));
    }
    EXPECT_EQ(adresati, (QStringList{"birojs@pircejs.lv", "gramatvediba@pircejs.lv", "birojs@pircejs.lv"}));
    // the last client's act stays in the attachment
    QProcess p;
    p.start(
        QStringLiteral("pdftotext"),
        {QStringLiteral("-layout"), tmp.file(QStringLiteral("SalidzinasanasAkts.pdf")), QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QString akts = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_TRUE(akts.contains(QStringLiteral("SIA Pircējs"))) << akts.toStdString();
    EXPECT_FALSE(akts.contains(QStringLiteral("SIA Cits"))) << akts.toStdString();
    EXPECT_TRUE(zina.contains(QStringLiteral("klientiem: 2"))) << zina.toStdString();
    EXPECT_TRUE(zina.contains(QStringLiteral("e-pasti: 3"))) << zina.toStdString();
    EXPECT_TRUE(zina.contains(QStringLiteral("nederīgas adreses: 1"))) << zina.toStdString();
    EXPECT_TRUE(a->KlientsWhere.isEmpty());
    EXPECT_TRUE(a->KlientsIsnWhere.isEmpty());
}

// Without a letter text the clerk is asked before any act goes with an empty body: No sends nothing.
TEST_F(SalAktuSutisanaTests, ActsWithoutALetterTextAskFirst) {
    TAtskKlienti* h = Hubs();
    testlib::IestatitSakumaMapi(tmp.path());
    IerakstitEpastu pasts;
    IestatitServisaEpastu(&pasts);
    h->Lappuses->setCurrentWidget(h->KlientuBilance);
    h->TabasAtlase(2)->KlGrupuNosacijumi(AtlasesIzvele{});
    izvelet(h->rdbAtskVeids, 1);
    h->chkSavstSutitE_mail->setChecked(true);
    klerks.answer(ui::No);
    klerks.on(h).press(QStringLiteral("btPrintBilance"));
    ASSERT_EQ(klerks.shown().size(), 1);
    EXPECT_TRUE(klerks.shown().front().startsWith(QStringLiteral("Vēstules teksts nav atrasts vai ir tukšs")))
        << klerks.shown().front().toStdString();
    EXPECT_TRUE(pasts.vestules.empty());
}

// A sender failing in the middle ends the run with its message; the page's client selection is the
// clerk's again.
TEST_F(SalAktuSutisanaTests, SelectionRestoredAfterAFailure) {
    TAtskKlienti* h = Hubs();
    KluduEpasts pasts;
    IestatitServisaEpastu(&pasts);
    h->Lappuses->setCurrentWidget(h->KlientuBilance);
    TAtlaseAtsk* a = h->TabasAtlase(2);
    a->KlientuNosacijumi(AtlasesIzvele{{qint64(pircejs)}, false, QStringLiteral("SIA Pircējs")});
    const QString pirms = a->KlientsWhere.text(), pirmsIsn = a->KlientsIsnWhere.text();
    izvelet(h->rdbAtskVeids, 6);
    h->chkSavstSutitE_mail->setChecked(true);
    testlib::IestatitSakumaMapi(tmp.path()); // no letter text there: sent empty as the clerk agrees
    klerks.answer(ui::Yes);
    klerks.on(h).press(QStringLiteral("btPrintBilance"));
    const QString zina = klerks.shown().join(QLatin1Char('|'));
    EXPECT_TRUE(zina.contains(QStringLiteral("Savienojums pārtraukts"))) << zina.toStdString();
    EXPECT_EQ(pasts.vestules.size(), 1);
    EXPECT_EQ(a->KlientsWhere.text(), pirms);
    EXPECT_EQ(a->KlientsIsnWhere.text(), pirmsIsn);
}

} // namespace
