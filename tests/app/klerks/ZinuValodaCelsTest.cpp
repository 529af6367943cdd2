/*
 * Checks that three kinds of message come out in the language chosen for the session, in English
 * and then in Russian. One order is stored and committed, the register is opened from its Latvian
 * menu, and a table of expected texts then drives a loop. Each pass switches the language first,
 * compares two texts built by direct calls, and last runs the merge command on the open register
 * to read the question it shows. The register is opened once and kept across both languages, so a
 * text fixed at opening would fail here.
 */
#include "KlerkaFixture.h"
#include "common/data/DarbaSledzene.h"
#include "documents/pasutijumi/PasutijumiForm.h"
#include "exchange/eshop/EShopFtp.h"
#include "platform/core/Clock.h"
#include "platform/db/Sql.h"
#include "tests/testlib/Valoda.h"
#include <QAction>
#include <QApplication>

namespace {

struct ZinuValoda {
    const char* valoda;
    const char *aizturets, *nepienemti, *vairak, *apvienot;
};

// Whole texts, compared character by character, so a changed wording or a misplaced value fails.
// The date comes from the Latvian run name passed in the test: "Datu attīrīšana uz 01.01.2026" has
// to come back as "Data reduction to 01.01.2026".
const ZinuValoda kValodas[] = {
    {"EN",
     "Data reduction to 01.01.2026 was not finished: its workstation stopped in its middle (the program was "
     "interrupted, the power or the computer failed). Until it ends, no workstation saves, changes or "
     "deletes "
     "documents that change the stock (receiving, sales, transfer and return waybills, stock-taking and "
     "repricing acts), orders, payments or clients' opening balances, nor deletes clients. The administrator "
     "ends it by running the data reduction again to the same date (Service → Data copying with reduction) "
     "to "
     "its end: if that is not you, tell the administrator.",
     "The FTP server did not accept the files (2 of 2): WWW_Atlikumi.XML, CRC.XML", " and 1 more",
     "Do you really want to merge the marked orders ?"},
    {"RU",
     "Очистка данных на 01.01.2026 не была завершена: её рабочее место прекратило работу посреди неё "
     "(программа была прервана, пропало питание или отказал компьютер). До её окончания ни на одном рабочем "
     "месте не сохраняются, не изменяются и не удаляются документы, изменяющие остатки товаров (накладные "
     "получения, выписки, перемещения и возврата, акты инвентаризации и переоценки), заказы, оплаты и "
     "начальные сальдо клиентов, и не удаляются клиенты. Её завершает администратор, снова запустив очистку "
     "данных на ту же дату (Сервис → Копирование данных с очисткой) до её окончания: если это не вы, "
     "сообщите ему.",
     "FTP-сервер не принял файлы (2 из 2): WWW_Atlikumi.XML, CRC.XML", " и ещё 1",
     "Вы действительно хотите объединить отмеченные заказы ?"},
};

} // namespace

// After an English or a Russian login the messages of a held firm's login, of an e-shop's FTP server
// that refused files and of the orders' merge speak that language, their values in their places.
TEST_F(KlerkaDiena, TheHeldFirmTheRefusedFilesAndTheMergeQuestionSpeakTheLanguage) {
    db::insertReturning(
        c(),
        "INSERT INTO O_PASPAV (NR_PAVADZ, DATUMS, DAT_PIEGADE, ISKLIENT, ISNODALA, ISAGENTS, "
        "ISAPMAKSVEIDS, PIEGADPIRCEJS, NELEGALIZ, ATKR_FLAG) VALUES ('VAL-1', :D, :D, 2, 2, 2, 1, 2, "
        "'F', 0) RETURNING ISN",
        {{"D", core::today()}});
    // An uncommitted row is invisible to other transactions, so the order is committed before the
    // register reads it.
    c().shared().commitRetaining();
    // the register opened from its menu; each message is looked up when it is shown
    auto* r = Atvert<TPasutijumi>({QStringLiteral("Dati"), QStringLiteral("Pasūtījumi")});
    ASSERT_TRUE(r);
    testlib::Window w = klerks.on(r);
    const int rinda = w.findRow(QStringLiteral("VAL-1"), QStringLiteral("grdO_PASPAV"));
    ASSERT_GE(rinda, 0);
    for (const ZinuValoda& v : kValodas) {
        testlib::IzveletiesValodu(z->dati, QString::fromLatin1(v.valoda));
        // the run's Latvian name as its lock's row stores it, said in the session's language
        EXPECT_EQ(AizturetaFirmaTeksts(QStringLiteral("Datu attīrīšana uz 01.01.2026")),
                  QString::fromUtf8(v.aizturets));
        EXPECT_EQ(NepienemtiFaili({QStringLiteral("WWW_Atlikumi.XML"), QStringLiteral("CRC.XML")}, 2),
                  QString::fromUtf8(v.nepienemti));
        QStringList daudzi;
        // Makes F0.XML to F20.XML. The expected ending counts 1 more, so 20 of the 21 names are
        // listed and the last is only counted.
        for (int i = 0; i < 21; ++i)
            daudzi << QStringLiteral("F%1.XML").arg(i);
        EXPECT_TRUE(NepienemtiFaili(daudzi, 21).endsWith(QString::fromUtf8(v.vairak))) << v.valoda;

        w.clickRow(rinda, QStringLiteral("grdO_PASPAV"));
        r->grdO_PASPAV->markRow(rinda);
        // Queued before the command is triggered, because the question needs its answer while the
        // command runs. No declines the merge, leaving the order for the next language.
        klerks.answer(ui::No);
        QAction* apv = r->Komanda(QStringLiteral("Apvienot"));
        ASSERT_TRUE(apv && apv->isEnabled());
        apv->trigger();
        QApplication::processEvents();
        // The shown messages are not cleared between passes, so only the last one belongs to this
        // language.
        EXPECT_EQ(klerks.shown().last(), QString::fromUtf8(v.apvienot));
    }
    // The loop ends in Russian, so the session is put back to Latvian.
    testlib::IzveletiesValodu(z->dati, QStringLiteral("LV"));
}
