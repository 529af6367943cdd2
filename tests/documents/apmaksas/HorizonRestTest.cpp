#include "common/data/Kludas.h"
#include "common/output/Excelexport.h"
#include "documents/apmaksas/HorizonImports.h"
#include "documents/apmaksas/HorizonRestForm.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/Busy.h"
#include "platform/ui/RadioGroup.h"
#include "tests/documents/apmaksas/ApmaksuVide.h"
#include "tests/documents/apmaksas/BaituFails.h"
#include "tests/platform/net/VietejaisHttp.h"
#include "tests/testlib/WindowDriver.h"

#include <QDateEdit>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

QString eRinda(const QString& datums, double summa, const QString& pamat, const QString& kods,
               const QString& atsauce, const QString& regNr) {
    QJsonObject pdok{{"DAT_DOK", datums + "T00:00:00"},
                     {"SUMMA_PV", summa},
                     {"PAMAT", pamat},
                     {"BK", QJsonObject{{"DAR_REGNUM", regNr}}},
                     {"K", QJsonObject{{"KODS", kods}, {"PK_KLIENTS", QJsonObject{{"href", atsauce}}}}}};
    return QString::fromUtf8(QJsonDocument(QJsonObject{{"PDOK", pdok}}).toJson(QJsonDocument::Compact));
}

QByteArray eAtbilde(const QStringList& rindas) {
    return ("{\"collection\":{\"row\":[" + rindas.join(',') + "]}}").toUtf8();
}

} // namespace

TEST(HorizonKods, NoPamatojuma) {
    const struct {
        const char* pamat;
        std::optional<QString> kods;
    } gadijumi[] = {
        {"Apmaksa ID: - 123456789", QString("123456")},
        {"Identifikācijas numurs: 123456", QString("123456")},
        {"Rēķins par VIDEO: -:- P1", QString("EO: -:")},
        {"apmaksa id P1 rēķins", QString("P1 rēķ")},
        {"Par precēm", std::nullopt},
        {"ID", QString("")},
    };
    for (const auto& g : gadijumi)
        EXPECT_EQ(HorizonKlientaKods(QString::fromUtf8(g.pamat)), g.kods) << g.pamat;
    EXPECT_EQ(
        HorizonApmaksuVaicajums(QDate(2025, 3, 1)),
        "TDdmMUSar/query?columns=PDOK.DAT_DOK,PDOK.SUMMA_PV,PDOK.BK.DAR_REGNUM,PDOK.PAMAT,K.KODS,LASTEV."
        "LAIKS&filter=LASTEV.LAIKS gt '01.03.2025' and startswith(K.KODS, 'E')");
}

// Payments with code E: booked once, unallocated, the code into the comment once; rows without a
// client or code give their lines, the firm's own pass over, a locked day is not imported; the
// file of those lines byte for byte.
TEST_F(ApmaksuVide, HorizonApmaksasArKoduE) {
    izpildit("INSERT INTO O_DIENAS (DATUMS, FLAG) VALUES ('2025-03-03', 'T')");
    commit();
    const QStringList rindas{
        eRinda("2025-03-01", 12.5, "Apmaksa ID: P1", "E001", "/rest/TDdmCustomer/5", "BK-0001-2025-ABCDEFGH"),
        eRinda("2025-03-02", 7, "Identifikācijas numurs: P2", "E002", "/rest/TDdmCustomer/6", "BK2"),
        eRinda("2025-03-02", 3, "Par ID: X9", "E003", "/rest/TDdmCustomer/7", "BK3"),
        eRinda("2025-03-02", 4, "Rēķins 5 &<\r\n", "E004", "/rest/TDdmCustomer/88", "BK4"),
        eRinda("2025-03-02", 5, "Alga", "E005", "/rest/TDdmUznemums/1", "BK5"),
        eRinda("2025-03-03", 6, "ID P1", "E001", "/rest/TDdmCustomer/5", "BK6"),
        "{\"PDOK\":{\"PAMAT\":\"ID P1\"}}"};
    QStringList zinas;
    const QList<HorizonApmaksa> l = HorizonApmaksas(eAtbilde(rindas), zinas);
    EXPECT_EQ(zinas, QStringList{"Rinda 7 nav pilnīga, tā izlaista"});
    HorizonRezultats r = GramatotHorizonApmaksas(c(), d, l, nod);
    parbauditInvariantus();
    EXPECT_EQ(r.gramatotas, 2);
    EXPECT_EQ(r.zinas,
              (QStringList{"Nav atrasts klients pēc koda X9 | Kods=E003 | Pamat=Par ID: X9 Datums=02.03.2025",
                           "Nav atrasts pamatojumā ID | Kods=E004 | Pamat=Rēķins 5 &<\r\n Datums=02.03.2025 "
                           "vai nevar atšīfrēt klienta kodu no 88",
                           "Datums 03.03.2025 ir bloķēts, apmaksa BK6 netika importēta"}));
    EXPECT_EQ(
        skaits("SELECT COUNT(*) FROM O_APMAKS WHERE ISKLIENT = :K AND APMAKS_SUM = 0 AND PARPALIKUM = 12.5 "
               "AND APMAKS_DOK = 'BK-0001-2025-AB' AND ISNODALA = :N AND SANEM_IZR = 2",
               {{"K", pircejs}, {"N", nod}}),
        1);
    EXPECT_EQ(teksts("SELECT KLKOMENT FROM N_KLIENT WHERE ISN = :K", {{"K", pircejs}}), "E001");

    // A second run books nothing and adds no code again; a comment at its width takes no more.
    izpildit("UPDATE N_KLIENT SET KLKOMENT = :T WHERE ISN = :K", {{"T", QString(249, 'x')}, {"K", pircejs2}});
    r = GramatotHorizonApmaksas(c(), d, l, nod);
    EXPECT_EQ(r.gramatotas, 0);
    EXPECT_EQ(skaits("SELECT COUNT(*) FROM O_APMAKS"), 2);
    EXPECT_EQ(teksts("SELECT KLKOMENT FROM N_KLIENT WHERE ISN = :K", {{"K", pircejs}}), "E001");
    EXPECT_EQ(teksts("SELECT KLKOMENT FROM N_KLIENT WHERE ISN = :K", {{"K", pircejs2}}), QString(249, 'x'));

    QTemporaryDir d;
    const QString cels = d.filePath("HorizonNeiegaja.txt");
    RakstitHorizonNeiegaja(cels, r.zinas);
    QFile f(cels);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(baitiKaFails(f.readAll(), "tests/documents/apmaksas/faili/HorizonNeiegaja.txt"));
}

// The window on a fresh database, its settings in a file of the test, a stand-in service that asks
// for basic authentication.
class HorizonLogs : public ApmaksuVide {
protected:
    void SetUp() override {
        ApmaksuVide::SetUp();
        reg::setFile(mape.filePath("reg.ini"));
        DokumentuIzvade::AtskaisuKatalogs = mape.path() + "/"; // as the session sets it at sign-in
        serveris.prasitPieeju("lietotajs", "pa:role");
        l = new TApmaksHorizonRest(nullptr, d);
        l->edRestAdrese->setText(serveris.adrese() + "/rest/");
        l->edUserName->setText("lietotajs");
        l->edPasword->setText("pa:role");
        l->dtDatumsNo->setDate(QDate(2025, 3, 1));
        l->AtvertFailu = [this](const QString& c) { atvertie << c; };
    }
    void TearDown() override {
        delete l;
        reg::setFile({});
        DokumentuIzvade::AtskaisuKatalogs.clear();
        ApmaksuVide::TearDown();
    }
    QString cels(const QString& vaicajums) { return QUrl("/rest/" + vaicajums).toString(QUrl::FullyEncoded); }
    QStringList procesaRindas() const {
        QStringList r;
        for (int i = 0; i < l->lstProcess->count(); ++i)
            r << l->lstProcess->item(i)->text().mid(15); // past "dd.MM hh:mm:ss-"
        return r;
    }

    QTemporaryDir mape;
    testlib::VietejaisHttp serveris;
    TApmaksHorizonRest* l = nullptr;
    QStringList atvertie;
};

// A manual run of mode 1 through the service: the request as sent, rows booked, the file of rows not
// imported opened; a second run books nothing. A wrong password and a missing one are reported.
TEST_F(HorizonLogs, ManualaApmaksuImports) {
    const QString vaicajums = HorizonApmaksuVaicajums(QDate(2025, 3, 1));
    const QByteArray atbilde =
        eAtbilde({eRinda("2025-03-01", 12.5, "ID P1", "E001", "/rest/TDdmCustomer/5", "B1"),
                  eRinda("2025-03-01", 3, "ID X9", "E003", "/rest/TDdmCustomer/7", "B3")});
    EXPECT_TRUE(l->ProcessImports(TApmaksHorizonRest::Manuali));
    // the stand-in answers what it got; routed under its own encoding of that path
    ASSERT_EQ(serveris.pieprasijumi().size(), 1);
    EXPECT_EQ(QUrl::fromPercentEncoding(serveris.pieprasijumi()[0].toUtf8()), "/rest/" + vaicajums);
    serveris.marsruts(serveris.pieprasijumi()[0], 200, QString::fromUtf8(atbilde));
    zinas.clear();
    EXPECT_TRUE(l->ProcessImports(TApmaksHorizonRest::Manuali));
    EXPECT_TRUE(zinas.shown.isEmpty()) << zinas.shown.join('|').toStdString();
    EXPECT_EQ(
        skaits("SELECT COUNT(*) FROM O_APMAKS WHERE ISKLIENT = :K AND PARPALIKUM = 12.5", {{"K", pircejs}}),
        1);
    EXPECT_EQ(atvertie, QStringList{mape.filePath("HorizonNeiegaja.txt")});
    EXPECT_TRUE(procesaRindas().contains("Imports pabeigts"));
    EXPECT_FALSE(l->isVisible());
    l->ProcessImports(TApmaksHorizonRest::Manuali);
    EXPECT_EQ(skaits("SELECT COUNT(*) FROM O_APMAKS"), 1);

    // A time-out of a manual run: its box and the error log.
    serveris.marsruts(serveris.pieprasijumi()[0], -1, "3");
    l->GaidisanasSekundes = 1;
    zinas.clear();
    l->ProcessImports(TApmaksHorizonRest::Manuali);
    ASSERT_EQ(zinas.shown.size(), 1);
    // in the clerk's words; the library's own only in the error row
    EXPECT_TRUE(zinas.shown[0].endsWith("Paziņojums :\nserveris 127.0.0.1 neatbildēja paredzētajā laikā"))
        << zinas.shown[0].toStdString();
    EXPECT_EQ(skaits("SELECT COUNT(*) FROM O_ERRORINFO"), 1);
    EXPECT_EQ(skaits("SELECT COUNT(*) FROM O_ERRORINFO WHERE PIEZIMES CONTAINING 'timed out'"), 1);

    l->edPasword->setText("cita");
    zinas.clear();
    l->ProcessImports(TApmaksHorizonRest::Manuali);
    ASSERT_EQ(zinas.shown.size(), 1);
    EXPECT_TRUE(
        zinas.shown[0].startsWith("Kļūda apmaksu importā no Horizon Rest savienojuma. Status Code=401\n"));
    l->edPasword->clear();
    zinas.clear();
    l->ProcessImports(TApmaksHorizonRest::Manuali);
    EXPECT_EQ(zinas.shown, QStringList{"Nav ievadīta partole !!!"});
}

// Mode 2 through the window: the waybill paid, the progress bar hidden again, the window left open.
TEST_F(HorizonLogs, ApmaksatasPavadzimes) {
    izpildit("UPDATE N_KLIENT SET HORIZON_ID = 77 WHERE ISN = :K", {{"K", pircejs}});
    const int w = izrakstita(pircejs, 100, QDate(2025, 3, 1), "00123");
    commit();
    l->rdApmVeids->setItemIndex(1);
    const QString rinda =
        "{\"PDOK\":{\"PK_DOK\":{\"href\":\"/rest/TNdmPvzSale/1\"},\"DAT_DOK\":\"2025-03-01T00:00:00\","
        "\"DOK_NR\":\"00123\",\"SUMMA\":100,\"SUMMA_PIES_PV2V\":40,\"K\":{\"PK_KLIENTS\":{\"href\":"
        "\"/rest/TDdmCustomer/77\"}}}}";
    l->ProcessImports(TApmaksHorizonRest::Manuali);
    ASSERT_EQ(serveris.pieprasijumi().size(), 1);
    serveris.marsruts(serveris.pieprasijumi()[0], 200, "{\"collection\":{\"row\":[" + rinda + "]}}");
    l->show();
    zinas.clear();
    l->ProcessImports(TApmaksHorizonRest::Manuali);
    EXPECT_TRUE(zinas.shown.isEmpty());
    parbauditInvariantus();
    EXPECT_DOUBLE_EQ(lauks("O_PAVOUT", w, "APMAKS_SUM"), 40);
    EXPECT_TRUE(l->isVisible());
    EXPECT_EQ(procesaRindas().last(), "Sāku Apmaksu dalījumu pa pavadzīmēm pabeigts");
}

// Stopped in the progress window between two invoices: the first stays booked whole, the second
// untouched until the next run.
TEST_F(HorizonLogs, ApmaksatasPavadzimesApturetas) {
    izpildit("UPDATE N_KLIENT SET HORIZON_ID = 77 WHERE ISN = :K", {{"K", pircejs}});
    const int w1 = izrakstita(pircejs, 100, QDate(2025, 3, 1), "00123");
    const int w2 = izrakstita(pircejs, 50, QDate(2025, 3, 1), "00124");
    commit();
    l->rdApmVeids->setItemIndex(1);
    const auto rinda = [](int nr, const char* dok, int summa) {
        return QString("{\"PDOK\":{\"PK_DOK\":{\"href\":\"/rest/TNdmPvzSale/%1\"},\"DAT_DOK\":"
                       "\"2025-03-01T00:00:00\",\"DOK_NR\":\"%2\",\"SUMMA\":100,\"SUMMA_PIES_PV2V\":%3,"
                       "\"K\":{\"PK_KLIENTS\":{\"href\":\"/rest/TDdmCustomer/77\"}}}}")
            .arg(nr)
            .arg(dok)
            .arg(summa);
    };
    l->ProcessImports(TApmaksHorizonRest::Manuali);
    ASSERT_EQ(serveris.pieprasijumi().size(), 1);
    serveris.marsruts(serveris.pieprasijumi()[0], 200,
                      "{\"collection\":{\"row\":[" + rinda(1, "00123", 40) + "," + rinda(2, "00124", 30) +
                          "]}}");
    l->show();
    {
        testlib::WindowDriver klerks;
        klerks.cancelJobAfter(1);
        l->ProcessImports(TApmaksHorizonRest::Manuali);
        EXPECT_EQ(klerks.dialogsRun(), QStringList{ui::kJobWindow});
    }
    EXPECT_DOUBLE_EQ(lauks("O_PAVOUT", w1, "APMAKS_SUM"), 40);
    EXPECT_DOUBLE_EQ(lauks("O_PAVOUT", w2, "APMAKS_SUM"), 0);
    parbauditInvariantus();
    EXPECT_EQ(procesaRindas().last(), "Imports pārtraukts");
}

// A timer run shows no box: a 500 with its body and a time-out go to the process list and the error
// log, and nothing escapes; a run started while one is going does nothing.
TEST_F(HorizonLogs, AutomatiskaPalaisana) {
    const QString vaicajums = HorizonApmaksuVaicajums(QDate(2025, 3, 1));
    l->ProcessImports(TApmaksHorizonRest::Automatiski);
    serveris.marsruts(serveris.pieprasijumi()[0], 500, "iekšēja kļūda");
    zinas.clear();
    bool parklajas = true;
    QTimer::singleShot(0, [&] { parklajas = l->ProcessImports(TApmaksHorizonRest::Automatiski); });
    EXPECT_TRUE(l->ProcessImports(TApmaksHorizonRest::Automatiski));
    EXPECT_FALSE(parklajas);
    EXPECT_TRUE(zinas.shown.isEmpty()) << zinas.shown.join('|').toStdString();
    EXPECT_TRUE(procesaRindas().contains("Kļūda apmaksu importā no Horizon Rest savienojuma. Status "
                                         "Code=500\niekšēja kļūda"));

    serveris.marsruts(serveris.pieprasijumi()[0], -1, "5");
    l->GaidisanasSekundes = 1;
    EXPECT_TRUE(l->ProcessImports(TApmaksHorizonRest::Automatiski));
    EXPECT_TRUE(zinas.shown.isEmpty());
    EXPECT_TRUE(
        procesaRindas().join('|').contains("Kļūda apmaksu importā no Horizon Rest savienojuma. Paziņojums "
                                           ":\nserveris 127.0.0.1 neatbildēja paredzētajā laikā"))
        << procesaRindas().join('|').toStdString();
    EXPECT_EQ(skaits("SELECT COUNT(*) FROM O_ERRORINFO"), 3); // the 404, the 500, the time-out
    EXPECT_EQ(skaits("SELECT COUNT(*) FROM O_APMAKS"), 0);
    EXPECT_EQ(atvertie.size(), 0);
}

// The password is kept encrypted for the user and read back; a plain stored value still reads.
TEST_F(HorizonLogs, ParoleAizsargata) {
    l->SaglabatIestatijumus();
    QFile f(reg::file());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_FALSE(f.readAll().contains("pa:role"));
    TApmaksHorizonRest otrs(nullptr, d);
    EXPECT_EQ(otrs.edPasword->text(), "pa:role");
    EXPECT_EQ(otrs.edPasword->echoMode(), QLineEdit::Password);
    {
        reg::RegKey r;
        r.openKey(reg::root() + "\\ApmaksHorizonRest", false);
        r.writeString("Pasword", "vienkarsa");
    }
    TApmaksHorizonRest tresais(nullptr, d);
    EXPECT_EQ(tresais.edPasword->text(), "vienkarsa");
    EXPECT_EQ(tresais.edRestAdrese->text(), serveris.adrese() + "/rest/");
    reg::RegKey r;
    r.deleteKey(reg::root() + "\\ApmaksHorizonRest");
    TApmaksHorizonRest jauns(nullptr, d);
    EXPECT_TRUE(jauns.edRestAdrese->text().startsWith("https://"));
}

// A process line past 200 characters goes on in a second line; the replace flag overwrites the last.
TEST_F(HorizonLogs, ProcesaRindas) {
    l->PievienotProcesaRindu(QString(435, 'x'));
    ASSERT_EQ(l->lstProcess->count(), 2);
    EXPECT_EQ(l->lstProcess->item(0)->text().size(), 200);
    EXPECT_EQ(l->lstProcess->item(1)->text(), QString(250, 'x'));
    l->PievienotProcesaRindu("cita", true);
    ASSERT_EQ(l->lstProcess->count(), 2);
    EXPECT_TRUE(l->lstProcess->item(1)->text().endsWith("-cita"));
}
