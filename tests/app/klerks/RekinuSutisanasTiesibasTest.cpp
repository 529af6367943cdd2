// The e-mail and messaging senders mark the document sent: "Sūtīt" is grey for whom its register's edit
// right refuses, and a press reaching it anyway sends nothing and marks nothing.
#include "KlerkaFixture.h"
#include "common/epasts/RekinaNosutisana.h"
#include "exchange/rekini/RekiniE_MailForm.h"
#include "exchange/rekini/RekiniWhatsappForm.h"
#include "platform/db/Sql.h"
#include "tests/testlib/CitsLietotajs.h"
#include "tests/testlib/KomanduLietotaji.h"
#include <QLineEdit>
#include <QPushButton>

TEST_F(KlerkaDiena, TheSendersAreGreyWhereTheSentMarkWouldBeRefused) {
    const int pz = db::scalar<int>(c(), QStringLiteral("SELECT FIRST 1 ISN FROM O_PAVOUT ORDER BY ISN"));
    const int pas = db::scalar<int>(c(), QStringLiteral("SELECT FIRST 1 ISN FROM O_PASPAV ORDER BY ISN"));
    const auto atzime = [&](const char* tabula, int isn) {
        return db::scalar<int>(c(),
                               QStringLiteral("SELECT COALESCE(FTP_STATUSS, 0) FROM %1 WHERE ISN = :I")
                                   .arg(QLatin1String(tabula)),
                               {{"I", isn}});
    };
    const int pzBija = atzime("O_PAVOUT", pz), pasBija = atzime("O_PASPAV", pas);
    // each sender as the user given finds it: offered or grey, and a press of a grey one refused
    const auto parbaudit = [&](const SesijasVide& v, bool pasts, bool whatsapp) {
        {
            TRekiniE_Mail w(nullptr, v);
            w.DokumentaVeids = DokPavadzime;
            w.DokumentaIsn = pz;
            w.FormShow();
            w.edFreeMail->setText(QStringLiteral("klients@127.0.0.1"));
            EXPECT_EQ(w.btSutit->isEnabled(), pasts);
            if (!pasts) {
                EXPECT_EQ(w.btSutitClick(), AtteikumaZina(RakstitajaVeids::Izrakstisana, Darbiba::Labot));
                EXPECT_EQ(atzime("O_PAVOUT", pz), pzBija);
            }
        }
        TRekiniWhatsapp w(nullptr, v);
        w.DokumentaIsn = pas;
        w.FormShow();
        w.edFreeMobTel->setText(QStringLiteral("+37120000000"));
        EXPECT_EQ(w.btSutit->isEnabled(), whatsapp);
        if (!whatsapp) {
            EXPECT_EQ(w.btSutitClick(), AtteikumaZina(RakstitajaVeids::Pasutijumi, Darbiba::Labot));
            EXPECT_EQ(atzime("O_PASPAV", pas), pasBija);
        }
    };
    testlib::katramLietotajam(c(), tmp.path(), "18_TFFF17_TFFF",
                              [&](const SesijasVide& v, bool var) { parbaudit(v, var, var); });
    // the sales clerk mails a waybill; without the orders' edit letter it sends no order
    parbaudit(testlib::sesijaLietotajam(c(), QStringLiteral("PARDEVEJS"), QStringLiteral("18_TTTT17_TFFF"),
                                        tmp.path()),
              true, false);
}
