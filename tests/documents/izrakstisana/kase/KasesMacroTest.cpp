#include "documents/izrakstisana/kase/KasesMacro.h"
#include "documents/izrakstisana/kase/KasesRiks.h"
#include "platform/core/NumberFormat.h"
#include "tests/documents/izrakstisana/IzrakstOperacijuVide.h"
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// key codes of an ASCII text, each followed by a comma
QString K(const char* t) {
    QString r;
    for (const char* c = t; *c; ++c)
        r += QString::number(6000 + *c) + u',';
    return r;
}

TEST(ChdMacroTeksti, CustomerGoodsAndMacroRecords) {
    core::setDecimalSeparator(QLatin1Char('.'));
    EXPECT_EQ(K("1"), "6049,");
    ChdMacroDati d;
    d.klients = QStringLiteral("\"Alfa\" SIA");
    d.regNr = QStringLiteral("40001234567");
    d.numurs = QStringLiteral("123456789012");
    d.serija = QStringLiteral("KS");
    d.datums = QDate(2025, 12, 16);
    d.kopsumma = 4.7;
    d.posNodalas = {3, 0, 0, 0, 0, 2, 7};
    d.rindas = {{1.5, -0.3, 2, 21, "Maize", "MAIZE"},
                {2, 0, 1, 0, "Ļoti \"gara\" preces nosaukuma rinda", ""}};
    ChdMacroFaili f = ChdMacroSaturs(d);
    EXPECT_TRUE(f.kluda.isEmpty());
    EXPECT_EQ(f.customer, QStringList{"1,\" Alfa  SIA\",\"40001234567\",\"\",\"\",0,0.00"});
    EXPECT_EQ(f.plu, (QStringList{"7,\"MAIZE\",1.50,0.00,0.00,2,1,0,0,1,0,1,0,0",
                                  "9,\"Ļoti  gara  preces n\",2.00,0.00,0.00,3,1,0,0,1,0,1,0,0"}));
    // the discounted line runs its discount record; the next line's goods number skips one
    EXPECT_EQ(
        f.macro,
        (QStringList{"1,6049,30000,5002", "2,11000," + K("PZ #KS ") + "5003", "3," + K("123456789") + "5004",
                     "4," + K("012") + "24000,5005", "5,11000," + K("PZ Dat.") + "5006",
                     "6," + K("16.12.20") + "5007", "7," + K("25") + "24000,5008",
                     "8," + K("2.000") + "14000," + K("7") + "18000,5009", "9," + K("30") + "13001,5010",
                     "10," + K("1.000") + "14000," + K("9") + "18000,25000"}));

    // a short client, no series, a short number, a return: the quantities typed without their sign
    d.klients = QStringLiteral("Alfa");
    d.regNr = QStringLiteral("4000123");
    d.serija.clear();
    d.numurs = QStringLiteral("K7");
    d.kopsumma = -3;
    d.rindas = {{1.5, 0, -2, 21, "Maize", ""}};
    f = ChdMacroSaturs(d);
    EXPECT_EQ(f.customer, QStringList{"1,\"Alfa 4000123\",\"\",\"\",\"\",0,0.00"});
    EXPECT_EQ(f.macro.at(1), "2,11000," + K("PZ # ") + "5003");
    EXPECT_EQ(f.macro.at(3), "4,24000,5005");
    EXPECT_EQ(f.macro.last(), "8,21000," + K("2.000") + "14000," + K("7") + "18000,25000");

    // the client left off the receipt: no customer record, record 1 goes straight on
    d.klientaRekviziti = false;
    f = ChdMacroSaturs(d);
    EXPECT_TRUE(f.customer.isEmpty());
    EXPECT_EQ(f.macro.first(), "1,5002");

    // a rate without a register department refuses the receipt, naming it
    d.rindas.push_back({1, 0, 1, 9, "Sāls", ""});
    f = ChdMacroSaturs(d);
    EXPECT_EQ(f.kluda, "PVN likmei 9% nav kases nodaļas, čeku izsist nevar !!!");
    EXPECT_TRUE(f.plu.isEmpty() && f.macro.isEmpty());
}

// Waybill `jauna` K25 (client 401 with a registration number) in department 101 of kind 25, whose
// register folder is a temporary one holding a CHDMACRO.bat stub.
class KasesMacro : public IzrakstOperacijuVide {
protected:
    void SetUp() override {
        IzrakstOperacijuVide::SetUp();
        vide.lietotajs = d;
        core::setDecimalSeparator(QLatin1Char('.'));
        mape = dir.file(QStringLiteral("chd"));
        QDir().mkpath(mape);
        izpildit("UPDATE N_DEPART SET KASE_DIR = :D, KASESAPAR = 25 WHERE ISN = 101", {{"D", mape}});
        izpildit("UPDATE N_KLIENT SET REGNR = '4000123' WHERE ISN = 401");
        izpildit("UPDATE N_ISI2 SET POSNOD_21 = 2");
        izpildit("INSERT INTO O_APMKONTI (ISN, NOSAUKUMS, BANKAKASECITS) VALUES (2, 'Karte', 0)");
        jauna = pavadzime("K25");
        rinda(jauna, gab, 1, 10);
        PavadzimesSummuProc(c(), jauna);
        commit();
        skripts(QDir(mape).filePath(QStringLiteral("CHDMACRO.bat")), "cp chdmacro.txt ran\n");
        vide.zina = [this](const QString& t) { zinas << t; };
        vide.jautat = [](const QString&) { return true; };
        vide.sanemtNaudu = [this](double, int, int) { return sloti; };
    }
    static void skripts(const QString& cels, const QByteArray& saturs) {
        QFile b(cels);
        ASSERT_TRUE(b.open(QIODevice::WriteOnly));
        b.write("#!/bin/sh\n" + saturs);
        b.close();
        b.setPermissions(b.permissions() | QFile::ExeOwner);
    }
    bool ir(const char* vards) const {
        return QFile::exists(QDir(mape).filePath(QString::fromLatin1(vards)));
    }
    int maksajumi() {
        return skaitlis("SELECT COUNT(*) FROM O_APMPAV WHERE ISPAVADZ = " + QString::number(jauna));
    }
    QString mape;
    int jauna = 0;
    CekaVide vide{.sesija = &d};
    std::optional<std::array<CekaSlots, 3>> sloti =
        std::array<CekaSlots, 3>{{{6, 1, 1}, {4, 2, 0}, {5, 1, 1}}};
    QStringList zinas;
};

TEST_F(KasesMacro, FilesLogPaymentsThenTool) {
    ASSERT_TRUE(CHD5Macro(c(), jauna, 25, vide));
    EXPECT_TRUE(zinas.isEmpty()) << zinas.join(u'|').toStdString();
    QFile cust(QDir(mape).filePath(QStringLiteral("customer.txt")));
    ASSERT_TRUE(cust.open(QIODevice::ReadOnly));
    EXPECT_EQ(cust.readAll(), QByteArray("1,\"Alfa 4000123\",\"\",\"\",\"\",0,0.00\r\n"));
    QFile plu(QDir(mape).filePath(QStringLiteral("plu.txt")));
    ASSERT_TRUE(plu.open(QIODevice::ReadOnly));
    EXPECT_EQ(plu.readAll(), QByteArray("7,\"P\",12.10,0.00,0.00,2,1,0,0,1,0,1,0,0\r\n"));
    QFile macro(QDir(mape).filePath(QStringLiteral("chdmacro.txt"))),
        ran(QDir(mape).filePath(QStringLiteral("ran")));
    ASSERT_TRUE(macro.open(QIODevice::ReadOnly) && ran.open(QIODevice::ReadOnly));
    const QByteArray m = macro.readAll();
    EXPECT_TRUE(m.startsWith("1,6049,30000,5002\r\n"));
    EXPECT_EQ(ran.readAll(), m); // the tool ran after the files were in place
    EXPECT_EQ(
        skaitlis("SELECT COUNT(*) FROM O_OPERACIJAS WHERE TAUSTINS STARTING WITH 'CHD_MACRO' AND PIEZIMES = "
                 "'Nr=K25 Datums=02.05.2024 Summa=     12.10'"),
        1);
    EXPECT_EQ(maksajumi(), 3); // 6, 4 and the rest 2.10
}

TEST_F(KasesMacro, RefusalsWriteNothingAndNoOkPaysNothing) {
    // no OK: the files stay, nothing is paid, the tool does not run
    sloti.reset();
    EXPECT_FALSE(CHD5Macro(c(), jauna, 25, vide));
    EXPECT_TRUE(ir("chdmacro.txt"));
    EXPECT_FALSE(ir("ran"));
    EXPECT_EQ(maksajumi(), 0);
    QFile::remove(QDir(mape).filePath(QStringLiteral("chdmacro.txt")));

    // a rate without a department, a zero sum: a message and no file
    izpildit("UPDATE O_PRCOUT SET NODOKLIS = 9 WHERE ISPAVOUT = " + QString::number(jauna));
    EXPECT_FALSE(CHD5Macro(c(), jauna, 25, vide));
    izpildit("UPDATE O_PAVOUT SET KOPSUMMA = 0.009 WHERE ISN = " + QString::number(jauna));
    EXPECT_FALSE(CHD5Macro(c(), jauna, 25, vide));
    EXPECT_EQ(zinas, (QStringList{"PVN likmei 9% nav kases nodaļas, čeku izsist nevar !!!",
                                  "Ar 0 summu čeku izsist nevar !!!"}));
    EXPECT_FALSE(ir("chdmacro.txt"));

    // a terminal-client folder whose share cannot be restored
    zinas.clear();
    const QString parbaude = dir.file(QStringLiteral("parbaude.sh"));
    skripts(parbaude, "printf '%s\\n' \"$1\" > " + dir.file(QStringLiteral("share")).toLocal8Bit() +
                          "\necho 'System error 67'\n");
    reg::RegKey k;
    k.openKey(QLatin1String(kKasesAtslega), true);
    k.writeString(QLatin1String(kKasesKoplietojums), parbaude);
    izpildit("UPDATE N_DEPART SET KASE_DIR = '\\\\tsclient\\D\\Kase' WHERE ISN = 101");
    EXPECT_FALSE(CHD5Macro(c(), jauna, 25, vide));
    EXPECT_EQ(zinas,
              QStringList{"Neizdevās atjaunot savienojumu ar lokālo disku, čeku izsist neizdevās !!!"});
    QFile share(dir.file(QStringLiteral("share")));
    ASSERT_TRUE(share.open(QIODevice::ReadOnly));
    EXPECT_EQ(share.readAll(), QByteArray("\\\\tsclient\\D\n")); // the share alone, as one argument
    skripts(parbaude, "echo 'The command completed successfully.'\n");
    EXPECT_TRUE(ChdMacroKoplietojumsAtjaunots(QStringLiteral("\\\\tsclient\\D")));
    EXPECT_EQ(ChdMacroKoplietojums(QStringLiteral("D:\\Kase")), QString());
    EXPECT_EQ(maksajumi(), 0);
}

} // namespace
