#include "documents/izrakstisana/kase/KasesStrongPoint.h"
#include "documents/izrakstisana/kase/KasesImports.h"
#include "documents/izrakstisana/kase/KasesRiks.h"
#include "platform/core/Error.h"
#include "platform/core/NumberFormat.h"
#include "tests/common/rakstitaji/PrecuAizstajejs.h"
#include "tests/documents/izrakstisana/IzrakstOperacijuVide.h"
#include "tests/documents/izrakstisana/kase/KasesTestVide.h"
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

QByteArray ieraksts(const QString& kods, const char* summa, const char* daudzums, const char* pvn) {
    QByteArray r = "<I07>\r\n<I07_KODAS>" + kods.toLatin1() + "</I07_KODAS>\r\n";
    if (summa) r += QByteArray("  <I07_SUMA>") + summa + "</I07_SUMA>\r\n";
    if (daudzums) r += QByteArray("<T_KIEKIS>") + daudzums + "</T_KIEKIS>\r\n";
    if (pvn) r += QByteArray("<I07_PVM>") + pvn + "</I07_PVM>\r\n";
    return r + "</I07>\r\n";
}

TEST(StrongPointFaili, RecordsFieldsAndTheDaysFiles) {
    core::setDecimalSeparator(QLatin1Char('.'));
    const auto r = LasitStrongPoint("<I06>x</I06>\r\n" + ieraksts("000045", "20.00", "2", "4.2") +
                                    ieraksts("46", nullptr, "1", "0") + ieraksts("", "1", "1", "0") +
                                    ieraksts("AB", "1", "1", "0"));
    ASSERT_EQ(r.size(), 2u);    // an empty code ends the file
    EXPECT_EQ(r[0].kods, "45"); // leading zeros dropped
    EXPECT_EQ(r[0].summa, 20);
    EXPECT_EQ(r[0].daudzums, 2);
    EXPECT_EQ(r[0].pvn, 4.2);
    EXPECT_EQ(r[1].kods, "46");
    EXPECT_EQ(r[1].summa, 0); // no tag line: 0
    // a code that is no goods key, a number that is none, a record cut: the file is refused at the
    // record's line
    for (const auto& [baiti, teksts] : std::vector<std::pair<QByteArray, const char*>>{
             {"<I06/>\r\n" + ieraksts("AB", "1", "1", "0"), "Failā D.EIP 2. rindā: preces kods \"AB\""},
             {ieraksts("7", "1", "1", "0") + ieraksts("7", "zz", "1", "0"),
              "Failā D.EIP 7. rindā: summa \"zz\""},
             {ieraksts("7", "1", "1", "0").chopped(9), "Failā D.EIP 1. rindā: fails ir nepilnīgs"}}) {
        try {
            LasitStrongPoint(baiti, QStringLiteral("D.EIP"));
            ADD_FAILURE() << teksts;
        } catch (const core::Error& e) {
            EXPECT_TRUE(e.message().startsWith(QString::fromUtf8(teksts))) << e.message().toStdString();
        }
    }

    testlib::TempDir d;
    const QString mape = d.file(QStringLiteral("pos"));
    QDir().mkpath(mape + QStringLiteral("/RIV_SALES_D20240502_sub.EIP"));
    for (const char* f :
         {"B_RIV_SALES_D20240502_2.eip", "A_RIV_SALES_D20240502_1.EIP", "RIV_SALES_D20240502.EIP",
          "RIV_SALES_D20240503_1.EIP", "RIV_SALES_D20240502_3.TXT"}) {
        QFile x(QDir(mape).filePath(QString::fromLatin1(f)));
        ASSERT_TRUE(x.open(QIODevice::WriteOnly));
    }
    EXPECT_EQ(StrongPointFaili(mape, QDate(2024, 5, 2)),
              (QStringList{QDir(mape).filePath("A_RIV_SALES_D20240502_1.EIP"),
                           QDir(mape).filePath("B_RIV_SALES_D20240502_2.eip")}));
}

// Waybill `jauna` of department 101 (02.05.2024), whose KASE_DIR names a file in the POS folder.
class KasesStrongPoint : public IzrakstOperacijuVide {
protected:
    void SetUp() override {
        IzrakstOperacijuVide::SetUp();
        vide.lietotajs = d;
        vide.firma = d;
        core::setDecimalSeparator(QLatin1Char('.'));
        izpildit("UPDATE N_KLPREC SET NODOKLIS = 21 WHERE ISN = " + QString::number(gab));
        izpildit("UPDATE N_KLPREC SET NODOKLIS = 21, IMPPOSCENA0 = 'T', PARDCENA1 = 6.05 WHERE ISN = " +
                 QString::number(kg));
        jauna = pavadzime("S1");
        commit();
        mape = dir.file(QStringLiteral("pos"));
        QDir().mkpath(mape);
        izpildit("UPDATE N_DEPART SET KASE_DIR = :D WHERE ISN = 101",
                 {{"D", mape + QStringLiteral("/POS.EXE")}});
        commit();
        reg::RegKey k;
        k.openKey(QLatin1String(kKasesAtslega), true);
        k.writeString(QLatin1String(kKasesSkatitajs),
                      rakstit("skats.sh", "#!/bin/sh\necho \"$1\" >> skatits\n"));
        vide.zina = [this](const QString& t) { zinas << t; };
        vide.kluda = [this](const QString& tag, const QString& t) { zinas << tag + u'|' + t; };
        vide.sodien = QDate(2025, 1, 5);
    }
    QString rakstit(const char* vards, const QByteArray& saturs) {
        return kasestest::RakstitFailu(mape, vards, saturs);
    }
    QStringList jaunas() {
        QStringList r;
        db::Query q(c(),
                    QStringLiteral("SELECT P.ARTIKULS, L.DAUDZUMS, L.CENA FROM O_PRCOUT L JOIN N_KLPREC P ON "
                                   "P.ISN = L.ISPRECE WHERE L.ISPAVOUT=:P ORDER BY L.ISN"));
        q.setParam(u"P", jauna);
        for (q.open(); !q.eof(); q.next())
            r << QStringLiteral("%1x%2@%3")
                     .arg(q.field(0).asString())
                     .arg(q.field(1).asDouble())
                     .arg(q.field(2).asDouble());
        return r;
    }
    QString kods(int isn, int nulles = 0) const { return QString(nulles, u'0') + QString::number(isn); }
    int jauna = 0;
    QString mape;
    KasesVide vide;
    QStringList zinas;
    testlib::PrecuAizstajejs preces; // the writer finds goods as the program's goods object does
};

TEST_F(KasesStrongPoint, TwoFilesOfTheDayBookedUnknownListedPricesByRule) {
    rakstit("A_RIV_SALES_D20240502_1.EIP", ieraksts(kods(gab, 3), "20.00", "2", "4.20") +
                                               ieraksts("999999", "5", "1", "0") +
                                               ieraksts("888888", "5", "0", "0"));
    rakstit("B_RIV_SALES_D20240502_2.EIP",
            ieraksts(kods(kg), "100", "1", "21") + ieraksts(kods(gab), "0", "0", "0"));
    rakstit("C_RIV_SALES_D20240503_1.EIP", ieraksts(kods(gab), "20", "2", "4.2"));
    NolasitKasi(c(), jauna, 23, 1, vide);
    EXPECT_TRUE(zinas.isEmpty()) << zinas.join(u'|').toStdString();
    // (20 + 4.20) / 1.21 / 2 = 10; IMPPOSCENA0 goods at the system's price (6.05 with VAT); quantity 0
    // priced by the writer too
    const QStringList l = jaunas();
    ASSERT_EQ(l.size(), 3);
    EXPECT_EQ(l[0], "GABx2@10");
    EXPECT_EQ(l[1], "KGx1@5");
    EXPECT_TRUE(l[2].startsWith("GABx0@"));
    QFile saraksts(QDir(mape).filePath("NEIEGAJA_05.01.2025.TXT"));
    ASSERT_TRUE(saraksts.open(QIODevice::ReadOnly));
    EXPECT_EQ(saraksts.readAll(), QByteArray("Nav atrasts Isn=999999 Daudzums=1 summa=5\r\n"));
    QFile skatits(QDir(mape).filePath("skatits"));
    EXPECT_TRUE(skatits.exists());
    vienotiba();
}

TEST_F(KasesStrongPoint, ABadRecordRefusesTheDayAndFoldersAreChecked) {
    rakstit("RIV_SALES_D20240502_1.EIP", ieraksts(kods(gab), "12.1", "1", "0") +
                                             ieraksts(kods(gab), "x", "1", "0") +
                                             ieraksts(kods(gab), "12.1", "1", "0"));
    NolasitKasi(c(), jauna, 23, 2, vide);
    // a record whose sum is no number refuses the day's files before anything is booked
    EXPECT_TRUE(jaunas().isEmpty());
    EXPECT_EQ(zinas,
              QStringList{"Failā RIV_SALES_D20240502_1.EIP 7. rindā: summa \"x\" nav skaitlis. Nekas nav "
                          "ielasīts; izlabojiet failu un lasiet to vēlreiz."});
    vienotiba();

    zinas.clear();
    izpildit("UPDATE N_DEPART SET KASE_DIR = :D WHERE ISN = 101",
             {{"D", mape + QStringLiteral("/nav/POS.EXE")}});
    commit();
    NolasitKasi(c(), jauna, 23, 1, vide);
    ASSERT_EQ(zinas.size(), 1);
    EXPECT_TRUE(zinas[0].startsWith(
        "TNoKases::StrongPointImport|Nav atrodams katalogs vai katalogā nav EIP failu :"));
    zinas.clear();
    izpildit("UPDATE N_DEPART SET KASE_DIR = '' WHERE ISN = 101");
    commit();
    NolasitKasi(c(), jauna, 23, 1, vide);
    EXPECT_EQ(zinas, QStringList{"Nav iestatīts POS katalogs (nodaļu sarakstā-Kases katalogs) !!!"});
    EXPECT_TRUE(jaunas().isEmpty());
}

} // namespace
