/*
 * Checks the commands of a comand.pos file, and the run that writes it and books the payment. The
 * first test feeds ComandPosRindas and ComandPosMaksajums by hand and compares whole lines. The
 * others run CeksComandPos on a stored waybill, with callbacks in place of the user: they collect
 * messages, answer questions, and record the payment request before returning the slot the test
 * has set. Results are read back from the file, the recorded calls and the payments in the
 * database.
 */
#include "documents/izrakstisana/kase/KasesComandPos.h"
#include "platform/core/CodePage.h"
#include "platform/core/NumberFormat.h"
#include "tests/documents/izrakstisana/IzrakstOperacijuVide.h"
#include "tests/documents/izrakstisana/kase/KasesTestVide.h"
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

TEST(ComandPosTeksti, LineAndSummaryModesHeadDepartmentsAndPayments) {
    // The expected texts are written with a point, so the separator is set here and not left to an
    // earlier test.
    core::setDecimalSeparator(QLatin1Char('.'));
    ComandPosDati d;
    d.regNr = QStringLiteral(" 40001234567");
    d.klients = QStringLiteral("\"Alfa\" SIA ");
    d.pvnKods = QStringLiteral(" LV40001234567 ");
    d.adrese = QStringLiteral("Rīga, \"Centrs\"");
    d.kopsumma = 20;
    // rate 0 -> 3, 21 -> 2, an unset 5 -> 1, 22 and any rate off the table -> 7
    d.posNodalas = {3, 0, 0, 0, 0, 2, 7};
    // The fields are price, discount, quantity, tax rate, article, unit and name. A line gives
    // PRG, DISC and SALE in that order, with DISC even for 0, and the sign of the discount is
    // dropped: -10 prints as 10. The rate 0.4 is served like rate 0, by department 3.
    d.rindas = {{1.25, -10, 3, 21, "4711", "gab", "Maize"},
                {2, 0, 1, 5, "1", "kg", "Siers"},
                {0.5, 5, 2, 22, "2", "gab", "Ola"},
                {1, 0, 1, 9, "3", "", "Sāls"},
                {1, 0, 1, 0.4, "4", "", "Ūdens"}};
    // Blanks typed at the ends are trimmed, but those that replace quotes stay, hence the blank
    // before Alfa and the one after Centrs.
    EXPECT_EQ(ComandPosRindas(d),
              (QStringList{"HEAD: MAKS= Alfa  SIA; PVN=LV40001234567;ADR=Rīga,  Centrs ;",
                           "PRG:  PLU=4711; MERV=gab; NODALA=2; CENA=1.25; GNOS=Maize;",
                           "DISC: PRC=10.000000;", "SALE:  PLU=4711; QNTY=3.00; CENA=1.25;",
                           "PRG:  PLU=1; MERV=kg; NODALA=1; CENA=2.00; GNOS=Siers;", "DISC: PRC=0.000000;",
                           "SALE:  PLU=1; QNTY=1.00; CENA=2.00;",
                           "PRG:  PLU=2; MERV=gab; NODALA=7; CENA=0.50; GNOS=Ola;", "DISC: PRC=5.000000;",
                           "SALE:  PLU=2; QNTY=2.00; CENA=0.50;",
                           "PRG:  PLU=3; MERV=; NODALA=7; CENA=1.00; GNOS=Sāls;", "DISC: PRC=0.000000;",
                           "SALE:  PLU=3; QNTY=1.00; CENA=1.00;",
                           "PRG:  PLU=4; MERV=; NODALA=3; CENA=1.00; GNOS=Ūdens;", "DISC: PRC=0.000000;",
                           "SALE:  PLU=4; QNTY=1.00; CENA=1.00;"}));

    // no registration number: no HEAD whatever else the client has; a return with a series is one
    // summary line of the negative total at the department of the first line's rate
    d.regNr.clear();
    // Number and series together make the article, 12AB. The series is what selects the single
    // line: once it is cleared below, the return goes line by line again.
    d.serija = QStringLiteral("AB");
    d.numurs = QStringLiteral("12");
    d.datums = QDate(2024, 5, 2);
    d.kopsumma = -15.5;
    d.rindas[0].daudzums = -3;
    EXPECT_EQ(ComandPosRindas(d),
              (QStringList{"PRG:  PLU=12AB; MERV=GAB; NODALA=2; CENA=-15.50; GNOS=Pavadzīme "
                           "Nr.12 AB-02.05.2024;",
                           "RETURN:  PLU=12AB; QNTY=1; CENA=-15.50;"}));
    d.serija.clear();
    // Index 2 comes after PRG and DISC, as there is no HEAD. The quantity -3 picks RETURN and is
    // printed without its sign.
    EXPECT_EQ(ComandPosRindas(d).at(2), "RETURN:  PLU=4711; QNTY=3.00; CENA=1.25;");
    d.serija = QStringLiteral("AB");
    d.rindas.clear();
    // With no lines there is no rate to go by, and the summary falls to department 3, the one for
    // rate 0.
    EXPECT_TRUE(ComandPosRindas(d).first().contains(QStringLiteral("NODALA=3;")));

    struct Maksajums {
        int konts, tips;
        double summa;
        const char* ieraksts;
    };
    // Account 1 gives an empty text, and it is the account that decides: type 1 on account 3 does
    // print. Type 0 becomes MEDIA=1 and type 1 becomes MEDIA=0; types 2 and 5 leave the bare
    // command.
    const Maksajums m[] = {{1, 1, 5, ""},
                           {2, 0, 12.1, "PAYM: MEDIA=1;AMOUNT=12.10;"},
                           {3, 1, 5, "PAYM: MEDIA=0;AMOUNT=5.00;"},
                           {4, 2, 5, "PAYM: "},
                           {5, 5, 5, "PAYM: "}};
    for (const Maksajums& x : m)
        EXPECT_EQ(ComandPosMaksajums(x.konts, x.tips, x.summa), QString::fromUtf8(x.ieraksts)) << x.konts;
}

// Waybill `jauna` K8 of client 401 (registration number set) in department 101 of kind 8, whose
// KASE_DIR names a file in a temporary cash folder; account 2 is a card account.
class KasesComandPos : public IzrakstOperacijuVide {
protected:
    void SetUp() override {
        IzrakstOperacijuVide::SetUp();
        vide.lietotajs = d;
        core::setDecimalSeparator(QLatin1Char('.'));
        mape = dir.file(QStringLiteral("pos"));
        QDir().mkpath(mape);
        // comand.pos is written beside the file named here, so only the folder part counts.
        izpildit("UPDATE N_DEPART SET KASE_DIR = :D, KASESAPAR = 8 WHERE ISN = 101",
                 {{"D", mape + QStringLiteral("/POS.EXE")}});
        izpildit("UPDATE N_KLIENT SET REGNR = '40001234567', PVNKODS = 'LV40001234567', ADRESE = 'Rīga' "
                 "WHERE ISN = 401");
        // Shows up as NODALA=4 in the file, since the goods are taxed at 21.
        izpildit("UPDATE N_ISI2 SET POSNOD_21 = 4");
        izpildit("INSERT INTO O_APMKONTI (ISN, NOSAUKUMS, BANKAKASECITS) VALUES (2, 'Karte', 0)");
        jauna = pavadzime("K8");
        rinda(jauna, gab, 1, 10);
        PavadzimesSummuProc(c(), jauna);
        commit();
        vide.zina = [this](const QString& t) { zinas << t; };
        vide.jautat = [](const QString&) { return true; };
        // pirmais is read at the call, so a test can set another answer, or none, before each run.
        vide.sanemtPirmo = [this](double s, int n, int k) {
            dialogs << QStringLiteral("%1|%2|%3").arg(s).arg(n).arg(k);
            return pirmais;
        };
    }
    QString fails() const { return QDir(mape).filePath(QStringLiteral("comand.pos")); }
    QByteArray lasit() const {
        QFile x(fails());
        return x.open(QIODevice::ReadOnly) ? x.readAll() : QByteArray();
    }
    QStringList maksajumi() { return kasestest::Maksajumi(c(), jauna); }
    QString mape;
    int jauna = 0;
    CekaVide vide{.sesija = &d};
    std::optional<CekaSlots> pirmais = CekaSlots{20, 2, 0};
    QStringList zinas, dialogs;
};

TEST_F(KasesComandPos, FileThenTheUnpaidRestPaidOnce) {
    ASSERT_TRUE(CeksComandPos(c(), jauna, 8, vide));
    // fromLatin1 maps each byte to one character, so this compares the raw bytes. The payment line
    // shows the 20.00 handed over, while only 12.10 is booked.
    EXPECT_EQ(QString::fromLatin1(lasit()),
              QString::fromLatin1("HEAD: MAKS=Alfa; PVN=LV40001234567;ADR=R\xeega;\r\n"
                                  "PRG:  PLU=GAB; MERV=gab ; NODALA=4; CENA=12.10; GNOS=P;\r\n"
                                  "DISC: PRC=0.000000;\r\n"
                                  "SALE:  PLU=GAB; QNTY=1.00; CENA=12.10;\r\n"
                                  "PAYM: MEDIA=1;AMOUNT=20.00;\r\n"));
    EXPECT_EQ(dialogs, QStringList{"12.1|101|1"});
    // the rest of the waybill, not the amount typed
    EXPECT_EQ(maksajumi(), QStringList{"2:12.1"});
    EXPECT_TRUE(zinas.isEmpty()) << zinas.join(u'|').toStdString();
    // paid in full: the file again, no second payment
    QFile::remove(fails());
    ASSERT_TRUE(CeksComandPos(c(), jauna, 8, vide));
    // The old file was removed before this run, so finding one proves that it was written again.
    EXPECT_TRUE(QFile::exists(fails()));
    EXPECT_EQ(maksajumi(), QStringList{"2:12.1"});
}

TEST_F(KasesComandPos, RefusalsWriteAndPayNothing) {
    const QString nulle = "Ar 0 summu čeku izsist nevar !!!";
    const QString nav = "Nodaļai nav iestādīts kases katalogs, čeku izveidot nevar !!!";
    pirmais.reset();
    EXPECT_FALSE(CeksComandPos(c(), jauna, 8, vide));
    EXPECT_FALSE(QFile::exists(fails()));

    pirmais = CekaSlots{20, 1, 1};
    // a folder in the file's place: it cannot be written, whoever runs the test
    QDir(mape).mkdir(QStringLiteral("comand.pos"));
    // The dialog has already been answered here, but the payment is booked only after the file is
    // written, so a failed write leaves one message and no payment.
    EXPECT_FALSE(CeksComandPos(c(), jauna, 8, vide));
    EXPECT_EQ(zinas.size(), 1);
    EXPECT_TRUE(maksajumi().isEmpty());
    // QFile::exists is true for a folder too, so it has to go before the checks below.
    QDir(mape).rmdir(QStringLiteral("comand.pos"));

    struct Gadijums {
        const char* kaseDir; // nullptr: the cash folder
        double kopsumma;
        QString zina;
    };
    // The size of the total counts, not its sign: 0.004 and -0.009 are both under a cent. POS.EXE
    // has no folder part, so it is refused like an empty KASE_DIR.
    const Gadijums g[] = {
        {nullptr, 0.004, nulle}, {nullptr, -0.009, nulle}, {"", 12.1, nav}, {"POS.EXE", 12.1, nav}};
    for (const Gadijums& x : g) {
        zinas.clear();
        izpildit("UPDATE N_DEPART SET KASE_DIR = :D WHERE ISN = 101",
                 {{"D", x.kaseDir ? QString::fromLatin1(x.kaseDir) : mape + QStringLiteral("/")}});
        // The folder rows set 12.1 again, so that the zero left by the rows before them cannot be
        // the cause of the refusal.
        izpildit("UPDATE O_PAVOUT SET KOPSUMMA = :K WHERE ISN = :P", {{"K", x.kopsumma}, {"P", jauna}});
        EXPECT_FALSE(CeksComandPos(c(), jauna, 8, vide)) << x.kopsumma;
        EXPECT_EQ(zinas, QStringList{x.zina});
    }
    EXPECT_FALSE(QFile::exists(fails()));
    EXPECT_TRUE(maksajumi().isEmpty());
    EXPECT_EQ(dialogs.size(), 2); // only the two runs that reached the dialog

    // a declined return receipt: nothing
    izpildit("UPDATE O_PAVOUT SET KOPSUMMA = -0.01 WHERE ISN = " + QString::number(jauna));
    vide.jautat = [](const QString&) { return false; };
    EXPECT_FALSE(CeksComandPos(c(), jauna, 8, vide));
    EXPECT_FALSE(QFile::exists(fails()));
    EXPECT_EQ(dialogs.size(), 2);
}

} // namespace
