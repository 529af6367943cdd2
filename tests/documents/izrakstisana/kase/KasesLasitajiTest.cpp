#include "documents/izrakstisana/kase/KasesLasitaji.h"
#include "common/data/MainFormDati.h"
#include "common/data/Vaicajumi.h"
#include "common/rakstitaji/RakstitajuPamats.h"
#include "documents/izrakstisana/kase/KasesChdPos.h"
#include "documents/izrakstisana/kase/KasesFailuUzskaite.h"
#include "documents/izrakstisana/kase/KasesFirebirdPos.h"
#include "documents/izrakstisana/kase/KasesGremolt.h"
#include "documents/izrakstisana/kase/KasesImports.h"
#include "documents/izrakstisana/kase/KasesPavadzimes.h"
#include "documents/izrakstisana/kase/KasesRiks.h"
#include "documents/izrakstisana/kase/KasesUvs.h"
#include "documents/izrakstisana/logs/PZDialogi.h"
#include "platform/core/Error.h"
#include "platform/db/SaveScope.h"
#include "platform/office/DbfFile.h"
#include "sesija/Vaicajumi.h"
#include "tests/common/rakstitaji/PrecuAizstajejs.h"
#include "tests/documents/izrakstisana/IzrakstOperacijuVide.h"
#include "tests/documents/izrakstisana/kase/KasesTestVide.h"
#include "tests/testlib/Golden.h"
#include "tests/testlib/TestDatabase.h"
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <gtest/gtest.h>

namespace {

// Waybill `jauna` of department 101 (02.05.2024) takes the sales; goods A45 has article 45, B has
// ARTIKULS3 "B-7" and ARTIKULS6 000123, both VAT 21.
class KasesLasitaji : public IzrakstOperacijuVide {
protected:
    void SetUp() override {
        IzrakstOperacijuVide::SetUp();
        vide.lietotajs = d;
        vide.firma = d;
        a45 = preceAr("45", "NODOKLIS=21", 50);
        b = preceAr("B", "NODOKLIS=21, ARTIKULS3='B-7', ARTIKULS6='000123'", 50);
        vecais = preceAr("0045", "NODOKLIS=21", 0);
        jauna = pavadzime("K1");
        commit();
        PrarekinatTekAtlikumus(GalvenaisSavienojums(d), d.TRAN_APREKINS());
        commit();
        mape = dir.file(QStringLiteral("kase"));
        QDir().mkpath(mape);
        reg::RegKey k;
        k.openKey(QStringLiteral("Software\\Tolvern\\Kalnavo\\KaseSvariExp"), true);
        k.writeString(QStringLiteral("OPTIMADir"), mape + QStringLiteral("\\X.DBF"));
        k.writeString(QStringLiteral("SAMS4Dir"), mape + QStringLiteral("\\PLU.TXT"));
        k.writeString(QString::fromLatin1(kKasesSkatitajs),
                      rakstit("skats.sh", "#!/bin/sh\necho \"$1\" >> skatits\n"));
        k.writeString(QString::fromLatin1(kKasesGaidit), QStringLiteral("2"));
        vide.zina = [this](const QString& t) { zinas << t; };
        vide.kluda = [this](const QString& tag, const QString& t) { zinas << tag + u'|' + t; };
        vide.statuss = [this](const QString& t) {
            if (!t.isEmpty() && statusi.value(statusi.size() - 1) != t) statusi << t;
        };
        vide.sodien = QDate(2025, 1, 5);
    }
    // a file of the register folder; a tool script is made executable
    QString rakstit(const char* vards, const QByteArray& saturs) {
        return kasestest::RakstitFailu(mape, vards, saturs);
    }
    QByteArray lasit(const char* vards) {
        QFile f(QDir(mape).filePath(QString::fromLatin1(vards)));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // "ARTICLE xQUANTITY @PRICE" of the waybill's lines
    QStringList jaunas() {
        QStringList r;
        db::Query q(c(), QStringLiteral(
                             "SELECT P.ARTIKULS, L.DAUDZUMS, L.CENA, L.NODOKLIS, L.PIECENOJ FROM O_PRCOUT L "
                             "JOIN N_KLPREC P ON P.ISN = L.ISPRECE WHERE L.ISPAVOUT=:P ORDER BY L.ISN"));
        q.setParam(u"P", jauna);
        for (q.open(); !q.eof(); q.next())
            r << QStringLiteral("%1x%2@%3/%4/%5")
                     .arg(q.field(0).asString())
                     .arg(q.field(1).asDouble())
                     .arg(q.field(2).asDouble(), 0, 'g', 12)
                     .arg(q.field(3).asDouble())
                     .arg(q.field(4).asDouble());
        return r;
    }
    // "client/payment kind/number/department/agent" of a waybill's header
    QString galva(int p) {
        return db::scalar<QString>(
            c(),
            "SELECT ISKLIENT || '/' || ISAPMAKSVEIDS || '/' || NR_PAVADZ || '/' || ISNODALA || "
            "'/' || ISAGENTS FROM O_PAVOUT WHERE ISN = :P",
            {{"P", p}});
    }
    int jRindas() {
        return int(
            skaitlis("SELECT COUNT(*) FROM O_OPERACIJAS WHERE TAUSTINS = 'J' AND BAZE = 'O_PRCOUT' AND "
                     "NUMURS = 'K1'"));
    }
    int a45 = 0, b = 0, vecais = 0, jauna = 0;
    QString mape;
    KasesVide vide;
    QStringList zinas, statusi;
};

TEST(KasesFaili, TextLayoutsFieldsAndNumbers) {
    const auto o = LasitOptimaTxt("x,0045,,,,,,,2.5,24.2\r\n"
                                  "x,ab,,,,,,,2,4.84\r\n" // nine commas: the sum runs to the line's end
                                  "\r\n");
    ASSERT_EQ(o.size(), 2u);
    EXPECT_EQ(o[0].artikuls, QStringLiteral("45"));
    EXPECT_EQ(o[0].daudzums, 2.5);
    EXPECT_EQ(o[0].summa, 24.2);
    EXPECT_EQ(o[1].artikuls, QStringLiteral("ab"));
    EXPECT_EQ(o[1].summa, 4.84);
    EXPECT_TRUE(o[0].nezinama.isEmpty()); // this reader lists no unknown sales

    const auto o2 = LasitOptima2Txt("1,0123,,,,,,2500,2420\n1,9,,,,,,0,100");
    ASSERT_EQ(o2.size(), 2u);
    EXPECT_EQ(o2[0].artikuls, QStringLiteral("0123")); // taken as it is
    EXPECT_EQ(o2[0].daudzums, 2.5);
    EXPECT_EQ(o2[0].summa, 24.2);
    EXPECT_EQ(o2[1].daudzums, 0);

    const auto s = LasitSams4("0045,242,250\r\n99,242,250\r\n98,100,0\r\n");
    ASSERT_EQ(s.size(), 3u);
    EXPECT_EQ(s[0].artikuls, QStringLiteral("45"));
    EXPECT_EQ(s[0].summa, 2.42);
    EXPECT_EQ(s[0].daudzums, 2.5);
    EXPECT_EQ(s[1].nezinama, QStringLiteral("Nav atrasts 99 Daudzums=2.5 summa=2.42"));
    EXPECT_TRUE(s[2].nezinama.isEmpty()); // quantity 0 leaves no trace

    // Qurion: kind "1" records only; "2300" and eight characters: the last four; decimal commas
    const auto q = LasitQurion("1;;;;23000045;;;2,5;24,2\r\n2;;;;45\r\n1;;;;2300045;;;0;1\r\n"
                               "1;;;;230000456;;;0;0.5\r\n");
    ASSERT_EQ(q.size(), 3u);
    EXPECT_EQ(q[0].artikuls, QStringLiteral("0045"));
    EXPECT_EQ(q[0].daudzums, 2.5);
    EXPECT_EQ(q[0].summa, 24.2);
    EXPECT_EQ(q[1].artikuls, QStringLiteral("2300045")); // seven characters: whole
    EXPECT_EQ(q[2].artikuls, QStringLiteral("230000456"));
    EXPECT_EQ(q[2].summa, 0.5); // a point reads as the comma
    EXPECT_TRUE(q[0].nezinama.isEmpty());

    EXPECT_EQ(Optima2ZFails(QDate(2025, 1, 5)), QStringLiteral("25_01_05.log"));
    EXPECT_EQ(NeiegajusoSaraksts(QDate(2024, 3, 15)), QStringLiteral("NEIEGAJA_15.03.2024.TXT"));
}

TEST_F(KasesLasitaji, BookingPricesStockLogAndFailure) {
    std::vector<KasesPardosana> p =
        LasitOptima2Txt("1,45,,,,,,2500,2420\n1,B-7,,,,,,0,100\n1,NAV,,,,,,1000,1\n");
    KasesPardosana slikta;
    slikta.artikuls = QStringLiteral("45");
    slikta.kluda = QStringLiteral("bojāts");
    p.push_back(slikta);
    p.push_back(p[0]); // after the failure: not booked
    const KasesRezultats r =
        GramatotPardosanas(c(), d, jauna, p, KasesMeklesana::VisiArtikuli, QStringLiteral("NO OPTIMA"));
    EXPECT_EQ(r.gramatotas, 2);
    EXPECT_EQ(r.kluda, QStringLiteral("bojāts"));
    EXPECT_TRUE(r.nezinamas.isEmpty());
    // 24.20 / 2.5 / 1.21 = 8; a known row of quantity 0 gets price 0
    EXPECT_EQ(jaunas(), (QStringList{"45x2.5@8/21/0", "Bx0@0/21/0"}));
    EXPECT_EQ(jRindas(), 2);
    vienotiba();
    EXPECT_DOUBLE_EQ(skaitlis("SELECT SUM(ATLIKUMS) FROM O_TEKATLIK WHERE ISPRECE = :P", {{"P", a45}}), 47.5);
}

TEST_F(KasesLasitaji, LockedWaybillBooksNothing) {
    izpildit("UPDATE O_PAVOUT SET PZ_BLOK = 'T' WHERE ISN = " + QString::number(jauna));
    commit();
    EXPECT_THROW(
        GramatotPardosanas(c(), d, jauna, LasitSams4("45,100,100"), KasesMeklesana::VisiArtikuli, {}),
        core::Error);
    EXPECT_TRUE(jaunas().isEmpty());
}

// A second workstation holds A45's stock row, met after B's sale is booked: the whole booking is
// undone before each pause and booked again, never in part. Held through every attempt: nothing
// booked and the goods named; freed at the first pause: every sale once, stock as its rebuild.
TEST_F(KasesLasitaji, AHeldStockRowBooksTheWholeFileAgain) {
    const std::vector<KasesPardosana> p = LasitSams4("B-7,121,100\r\n45,242,200\r\n45,121,100\r\n");
    auto otra = tdb.connect();
    db::Query aiznemt(*otra, QStringLiteral("UPDATE O_TEKATLIK SET ATLIKUMS = ATLIKUMS WHERE ISPRECE = :P"));
    aiznemt.setParam(u"P", a45);
    const std::function<void(int)> bija = rakstitaji::Pauze();
    int pauzes = 0;
    bool atbrivot = false;
    rakstitaji::Pauze() = [&](int) {
        ++pauzes;
        if (atbrivot) otra->shared().rollback();
    };
    struct Atjaunot {
        const std::function<void(int)>& bija;
        ~Atjaunot() { rakstitaji::Pauze() = bija; }
    } atjaunot{bija};

    aiznemt.exec();
    try {
        GramatotPardosanas(c(), d, jauna, p, KasesMeklesana::VisiArtikuli, QStringLiteral("NO SAMS"));
        ADD_FAILURE() << "booked while the stock row was held";
    } catch (const rakstitaji::Konflikts& e) {
        EXPECT_EQ(e.prece(), a45);
    }
    EXPECT_EQ(pauzes, rakstitaji::KonfliktaMeginajumi - 1);
    EXPECT_TRUE(jaunas().isEmpty());
    EXPECT_EQ(jRindas(), 0);

    pauzes = 0;
    atbrivot = true;
    const KasesRezultats r =
        GramatotPardosanas(c(), d, jauna, p, KasesMeklesana::VisiArtikuli, QStringLiteral("NO SAMS"));
    EXPECT_EQ(pauzes, 1);
    EXPECT_TRUE(r.kluda.isEmpty()) << r.kluda.toStdString();
    EXPECT_EQ(r.gramatotas, 3);
    EXPECT_EQ(jaunas(), (QStringList{"Bx1@1/21/0", "45x2@1/21/0", "45x1@1/21/0"}));
    EXPECT_EQ(jRindas(), 3);
    vienotiba();
    EXPECT_DOUBLE_EQ(skaitlis("SELECT SUM(ATLIKUMS) FROM O_TEKATLIK WHERE ISPRECE = :P", {{"P", a45}}), 47);
}

TEST_F(KasesLasitaji, OptimaTableInternalCodeRetryAndUnknownList) {
    office::DbfFile f;
    ASSERT_TRUE(f.create(QDir(mape).filePath(QStringLiteral("X.DBF")), {{"F1", 'N', 10, 0},
                                                                        {"F2", 'C', 10, 0},
                                                                        {"F3", 'C', 20, 0},
                                                                        {"F6", 'N', 10, 0},
                                                                        {"F7", 'N', 10, 0}}));
    ASSERT_TRUE(f.append({123, "B-7", "Bē", 2000, 2420}));         // found as 000123
    ASSERT_TRUE(f.append({1234567, "x", "Nezināms", 1500, 1234})); // one lookup only, listed
    ASSERT_TRUE(f.append({77, "y", "Nulle", 0, 500}));             // quantity 0: no trace
    ASSERT_TRUE(f.close());
    rakstit("RECEIVE_Z.BAT", "#!/bin/sh\necho z > ran\n");
    NolasitKasi(c(), jauna, 0, 2, vide);
    EXPECT_EQ(lasit("ran"), QByteArray("z\n"));
    EXPECT_EQ(jaunas(), (QStringList{"Bx2@10/21/0"}));
    EXPECT_EQ(lasit("NEIEGAJA_05.01.2025.TXT"),
              QByteArray("Nav atrasts 1234567, Daudzums =      1.500 Summa =      12.34 \r\n"));
    EXPECT_EQ(statusi, (QStringList{"Nav atrasts 1234567"}));
    EXPECT_EQ(lasit("skatits"),
              (QDir(mape).filePath(QStringLiteral("NEIEGAJA_05.01.2025.TXT")) + "\n").toUtf8());

    // kind 5, answered No: the picked table is read, no tool runs; sums listed in cents
    QFile::remove(QDir(mape).filePath(QStringLiteral("ran")));
    vide.jautat = [](const QString& q) { return q != QStringLiteral("Vai pieslēgties kasei ?"); };
    vide.izveletiesTabulu = [this] { return QDir(mape).filePath(QStringLiteral("X.DBF")); };
    NolasitKasi(c(), jauna, 5, 2, vide);
    EXPECT_FALSE(QFile::exists(QDir(mape).filePath(QStringLiteral("ran"))));
    EXPECT_EQ(jaunas(), (QStringList{"Bx2@10/21/0", "Bx2@10/21/0"}));
    EXPECT_EQ(lasit("NEIEGAJA_05.01.2025.TXT"),
              QByteArray("Nav atrasts 1234567, Daudzums =      1.500 Summa =      12.34 \r\n"
                         "Nav atrasts x Nezin\xe2ms =    1234.00 \r\n"));
    EXPECT_TRUE(zinas.isEmpty()) << zinas.join(u'\n').toStdString();
    vienotiba();

    // a table that cannot be read: the error log names the setting's file
    vide.izveletiesTabulu = [this] { return QDir(mape).filePath(QStringLiteral("NAV.DBF")); };
    NolasitKasi(c(), jauna, 5, 1, vide);
    ASSERT_EQ(zinas.size(), 1);
    EXPECT_TRUE(
        zinas[0].startsWith(QStringLiteral("TNoKases::OptimaImpArtikuls|Nav atrodams fails PAY.DBF ???")));
}

TEST_F(KasesLasitaji, SamsCommandFileWaitUnknownListAndTimeOut) {
    // the tool takes the command, leaves the sales and deletes its command file
    rakstit("RECEIVE_X.BAT",
            "#!/bin/sh\ncp command.run seen\nprintf '0045,242,250\\r\\n99,242,250\\r\\n' > PAY.TXT\n"
            "rm command.run\n");
    NolasitKasi(c(), jauna, 11, 1, vide);
    EXPECT_EQ(lasit("seen"), QByteArray("RECEIVE_X_C.BAT\r\n"));
    EXPECT_EQ(jaunas(), (QStringList{"45x2.5@0.8/21/0"}));
    // the same file again: booked a second time only on the clerk's word
    QStringList jautajumi;
    vide.jautat = [&](const QString& q) {
        jautajumi << q;
        return true;
    };
    NolasitKasi(c(), jauna, 11, 1, vide); // the second run appends to the day's list
    ASSERT_EQ(jautajumi.size(), 1);
    EXPECT_TRUE(
        jautajumi[0].startsWith("Fails PAY.TXT (26 baiti, no \"0045,242,250\" līdz \"99,242,250\") šai "
                                "kasei jau ir iegrāmatots"))
        << jautajumi[0].toStdString();
    EXPECT_EQ(
        lasit("NEIEGAJA_05.01.2025.TXT"),
        QByteArray("Nav atrasts 99 Daudzums=2.5 summa=2.42\r\nNav atrasts 99 Daudzums=2.5 summa=2.42\r\n"));
    EXPECT_EQ(jRindas(), 2);
    EXPECT_TRUE(zinas.isEmpty());

    // a tool that never takes the command: after the time limit nothing is booked
    rakstit("RECEIVE_Z.BAT", "#!/bin/sh\nprintf '45,100,100\\r\\n' > PAY.TXT\n");
    NolasitKasi(c(), jauna, 11, 2, vide);
    EXPECT_EQ(jaunas().size(), 2);
    ASSERT_EQ(zinas.size(), 1);
    EXPECT_TRUE(zinas[0].contains(QStringLiteral("nekas nav iegrāmatots")));
    // and a cancel does the same at once
    vide.turpinat = [] { return false; };
    NolasitKasi(c(), jauna, 11, 2, vide);
    EXPECT_EQ(jaunas().size(), 2);
    EXPECT_EQ(zinas.size(), 2);
    vienotiba();
}

// The same register file booked again: the clerk is asked; no answer or No books nothing and says
// so, Yes books it once more. Another content is booked without a question.
TEST_F(KasesLasitaji, TheSameRegisterFileBookedAgainAsksFirst) {
    rakstit("RECEIVE_X.BAT", "#!/bin/sh\n");
    rakstit("PAY.TXT", "x,45,,,,,,,1,12.1\r\nx,B-7,,,,,,,2,24.2\r\n");
    NolasitKasi(c(), jauna, 3, 1, vide);
    EXPECT_EQ(jaunas().size(), 2);
    EXPECT_EQ(
        db::scalar<QString>(c(),
                            "SELECT ISNODALA || '/' || KASES_VEIDS || '/' || REIZE || '/' || FAILS || "
                            "'/' || IZMERS || '/' || PIRMAIS_CEKS || '/' || PEDEJAIS_CEKS || '/' || "
                            "ISPAVOUT || '/' || IEVKODS || '/' || CHAR_LENGTH(DIGESTS) FROM O_KASES_FAILI"),
        QStringLiteral("101/3/1/PAY.TXT/39/x,45,,,,,,,1,12.1/x,B-7,,,,,,,2,24.2/%1/ADMIN/64").arg(jauna));

    // no question to ask: skipped, and said so
    NolasitKasi(c(), jauna, 3, 1, vide);
    EXPECT_EQ(jaunas().size(), 2);
    ASSERT_EQ(zinas.size(), 1);
    EXPECT_TRUE(
        zinas[0].startsWith("Fails PAY.TXT (39 baiti, no \"x,45,,,,,,,1,12.1\" līdz \"x,B-7,,,,,,,2,24.2\") "
                            "jau ir iegrāmatots "))
        << zinas[0].toStdString();
    EXPECT_TRUE(zinas[0].endsWith(", pavadzīmē K1 (ADMIN); atkārtoti tas nav iegrāmatots."))
        << zinas[0].toStdString();

    // No: nothing; Yes: booked a second time and counted
    QStringList jautajumi;
    bool ja = false;
    vide.jautat = [&](const QString& q) {
        jautajumi << q;
        return ja;
    };
    NolasitKasi(c(), jauna, 3, 1, vide);
    EXPECT_EQ(jaunas().size(), 2);
    ja = true;
    NolasitKasi(c(), jauna, 3, 1, vide);
    EXPECT_EQ(jaunas().size(), 4);
    NolasitKasi(c(), jauna, 3, 1, vide);
    EXPECT_EQ(jaunas().size(), 6);
    ASSERT_EQ(jautajumi.size(), 3);
    EXPECT_TRUE(
        jautajumi[1].endsWith(".\nVai tiešām grāmatot to vēlreiz? Tad pārdošanas būs iegrāmatotas divreiz."));
    EXPECT_TRUE(jautajumi[2].contains(" (kopā 2 reizes).\n")) << jautajumi[2].toStdString();
    EXPECT_EQ(skaitlis("SELECT MAX(REIZE) FROM O_KASES_FAILI"), 3);

    // another day's file
    jautajumi.clear();
    rakstit("PAY.TXT", "x,45,,,,,,,1,12.1\r\n");
    NolasitKasi(c(), jauna, 3, 1, vide);
    EXPECT_EQ(jaunas().size(), 7);
    EXPECT_TRUE(jautajumi.isEmpty());
    vienotiba();
}

// Another workstation books the same file at this moment: its record holds the key, so this one's
// booking is undone, waits, and once the other has committed asks the clerk as for a booked file.
TEST_F(KasesLasitaji, AFileAnotherWorkstationIsBookingIsWaitedForThenAsked) {
    rakstit("RECEIVE_X.BAT", "#!/bin/sh\n");
    const QByteArray saturs = "x,45,,,,,,,1,12.1\r\n";
    rakstit("PAY.TXT", saturs);
    auto otra = tdb.connect();
    {
        db::Query q(*otra,
                    QStringLiteral("INSERT INTO O_KASES_FAILI (ISNODALA, KASES_VEIDS, DIGESTS, REIZE, FAILS, "
                                   "IEVKODS) VALUES (101, 3, :D, 1, 'PAY.TXT', 'OTRA')"));
        q.setParam(u"D", QString::fromLatin1(KasesFailaZime(QStringLiteral("PAY.TXT"), saturs).digests));
        q.exec();
    }
    int pauzes = 0;
    const std::function<void(int)> bija = rakstitaji::Pauze();
    rakstitaji::Pauze() = [&](int) {
        if (pauzes++ == 0) otra->shared().commit();
    };
    QStringList jautajumi;
    vide.jautat = [&](const QString& q) {
        jautajumi << q;
        return false;
    };
    NolasitKasi(c(), jauna, 3, 1, vide);
    rakstitaji::Pauze() = bija;
    EXPECT_GE(pauzes, 1);
    ASSERT_EQ(jautajumi.size(), 1);
    EXPECT_TRUE(jautajumi[0].contains(QStringLiteral("jau ir iegrāmatots"))) << jautajumi[0].toStdString();
    EXPECT_TRUE(jaunas().isEmpty());
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_KASES_FAILI"), 1);
    EXPECT_EQ(jRindas(), 0);
}

// Every text reader of a register folder fed a file whose second sale's quantity is NaN: the run
// ends with the reader's message naming the file and the line; nothing is booked or recorded.
TEST_F(KasesLasitaji, ARefusedFileBooksNothing) {
    reg::RegKey k;
    k.openKey(QStringLiteral("Software\\Tolvern\\Kalnavo\\KaseSvariExp"), true);
    for (const char* v : {"QURION5000Dir", "CHD5010Dir", "CHD_ECRODir", "CHDPOSDir", "CHDPOS_NewDir"})
        k.writeString(QLatin1String(v), mape + QStringLiteral("\\X.TXT"));
    rakstit("RECEIVE_X.BAT", "#!/bin/sh\nrm -f command.run\n");
    rakstit("readsales.exe", "#!/bin/sh\n");
    rakstit("NOKASE_HD.TXT", "\"R1\",1,2,3,\"\"\r\n");
    struct Gadijums {
        int veids;
        const char* fails;
        const char* saturs;
    };
    const Gadijums gadijumi[] = {
        {3, "PAY.TXT", "x,45,,,,,,,1,12.1\r\nx,45,,,,,,,NaN,1\r\n"},
        {9, "X_REP.LOG", "1,45,,,,,,1000,1210\r\n1,45,,,,,,NaN,1\r\n"},
        {11, "PAY.TXT", "45,121,100\r\n45,1,NaN\r\n"},
        {16, "FromQurion.TXT", "1;;;;45;;;1;1,21\r\n1;;;;45;;;NaN;1\r\n"},
        {6, "PAY.CSV", "45,121,1000\r\n45,1,NaN\r\n"},
        {17, "PAY.CSV", "45,\"A\",1,1.21\r\n45,\"B\",NaN,1\r\n"},
        {12, "NOKASE.TXT", "\"45\",1.21,1\r\n\"45\",1,NaN\r\n"},
        {27, "NOKASE_DT.TXT", "\"R1\",\"45\",1.21,1\r\n\"R1\",\"45\",1,NaN\r\n"},
    };
    for (const Gadijums& g : gadijumi) {
        SCOPED_TRACE(g.veids);
        rakstit(g.fails, g.saturs);
        zinas.clear();
        NolasitKasi(c(), jauna, g.veids, 1, vide);
        ASSERT_EQ(zinas.size(), 1);
        EXPECT_TRUE(
            zinas[0].startsWith(QStringLiteral("Failā %1 2. rindā: daudzums \"NaN\" nav skaitlis. Nekas nav "
                                               "ielasīts")
                                    .arg(QLatin1String(g.fails))))
            << zinas[0].toStdString();
        EXPECT_TRUE(jaunas().isEmpty());
        EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_KASES_FAILI"), 0);
        EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_PAVOUT"), 1 + 1); // no waybill made either
    }
    EXPECT_EQ(jRindas(), 0);
    vienotiba();
}

TEST_F(KasesLasitaji, OptimaTextFilesFailuresAndMissingFolder) {
    rakstit("RECEIVE_X.BAT", "#!/bin/sh\n");
    rakstit("PAY.TXT",
            "x,0045,,,,,,,1,12.1\r\nx,0045,,,,,,,1,12.1\r\nx,45,,,,,,,zz,1\r\nx,45,,,,,,,1,12.1\r\n");
    NolasitKasi(c(), jauna, 3, 1, vide);
    // a line that is no sale of the format refuses the file whole: nothing is booked
    EXPECT_TRUE(jaunas().isEmpty());
    EXPECT_EQ(zinas, QStringList{"Failā PAY.TXT 3. rindā: daudzums \"zz\" nav skaitlis. Nekas nav ielasīts; "
                                 "izlabojiet failu un lasiet to vēlreiz."});
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_KASES_FAILI"), 0);
    rakstit("PAY.TXT", "x,0045,,,,,,,1,12.1\r\nx,0045,,,,,,,1,12.1\r\n");
    zinas.clear();
    NolasitKasi(c(), jauna, 3, 1, vide);
    EXPECT_EQ(jaunas(), (QStringList{"45x1@10/21/0", "45x1@10/21/0"}));
    EXPECT_TRUE(zinas.isEmpty()) << zinas.join(u'|').toStdString();
    EXPECT_FALSE(QFile::exists(QDir(mape).filePath(QStringLiteral("NEIEGAJA_05.01.2025.TXT"))));

    // OPTIMA 2 TXT, Z mode: the day's file by today's date; missing, it is named
    zinas.clear();
    NolasitKasi(c(), jauna, 9, 2, vide);
    ASSERT_EQ(zinas.size(), 1);
    EXPECT_EQ(zinas[0], QStringLiteral("Fails nav atrasts !!!\n") +
                            QDir(mape).filePath(QStringLiteral("25_01_05.log")));
    rakstit("RECEIVE_Z.BAT", "#!/bin/sh\n");
    rakstit("25_01_05.log", "1,45,,,,,,2000,2420\n");
    NolasitKasi(c(), jauna, 9, 2, vide);
    EXPECT_EQ(jaunas().size(), 3);
    EXPECT_EQ(jaunas().last(), QStringLiteral("45x2@10/21/0"));
    vienotiba();

    zinas.clear();
    reg::RegKey k;
    k.openKey(QStringLiteral("Software\\Tolvern\\Kalnavo\\KaseSvariExp"), true);
    k.writeString(QStringLiteral("SAMS4Dir"), QString());
    NolasitKasi(c(), jauna, 11, 1, vide);
    EXPECT_EQ(zinas, (QStringList{
                         "Nav iestādīts Sams4 kases aparāta katalogs. Jāiestāda pie datu eksporta uz kasi"}));
}

TEST_F(KasesLasitaji, QurionToolGetsTheDepartmentCodeAndLinesAreBooked) {
    reg::RegKey k;
    k.openKey(QStringLiteral("Software\\Tolvern\\Kalnavo\\KaseSvariExp"), true);
    k.writeString(QStringLiteral("QURION5000Dir"), QString());
    NolasitKasi(c(), jauna, 16, 1, vide);
    EXPECT_EQ(
        zinas,
        (QStringList{"Nav iestādīts QURION kases aparāta katalogs. Jāiestāda pie datu eksporta uz kasi"}));
    zinas.clear();
    k.writeString(QStringLiteral("QURION5000Dir"), mape + QStringLiteral("\\Q.TXT"));
    izpildit("UPDATE N_DEPART SET KODS = '007' WHERE ISN = 101");
    commit();
    // the tool gets the code as its one argument and leaves the day's sales
    rakstit("RECEIVE_Z.BAT", "#!/bin/sh\nprintf '%s|%s\\n' \"$#\" \"$1\" > args\n"
                             "printf '1;;;;23000045;;;2,5;24,2\\r\\n1;;;;NAV;;;1;1\\r\\n2;;;;45;;;1;1\\r\\n"
                             "1;;;;B-7;;;0;5\\r\\n' > FromQurion.TXT\n");
    NolasitKasi(c(), jauna, 16, 2, vide);
    EXPECT_EQ(lasit("args"), QByteArray("1|007\n"));
    // the article as it stands: "0045" is another goods item than "45"
    EXPECT_EQ(jaunas(), (QStringList{"0045x2.5@8/21/0", "Bx0@0/21/0"}));
    EXPECT_EQ(jRindas(), 2);
    // unknown articles are passed over without a list
    EXPECT_FALSE(QFile::exists(QDir(mape).filePath(QStringLiteral("NEIEGAJA_05.01.2025.TXT"))));
    EXPECT_TRUE(zinas.isEmpty()) << zinas.join(u'|').toStdString();
    vienotiba();

    // no file: the error log names it, nothing more is booked
    rakstit("RECEIVE_X.BAT", "#!/bin/sh\nrm -f FromQurion.TXT\n");
    NolasitKasi(c(), jauna, 16, 1, vide);
    EXPECT_EQ(zinas, QStringList{"Nav atrodams fails " + QDir(mape).filePath("FromQurion.TXT") +
                                 ". Kase nav atstājusi pārdošanu failu; nekas nav iegrāmatots."});
    EXPECT_EQ(jaunas().size(), 2);
}

TEST(KasesFaili, ChdRegisterAndPosLayouts) {
    struct Gadijums {
        const char* rinda;
        QString artikuls;
        double daudzums, summa;
        bool kluda;
    };
    const auto parbaudit = [](const std::vector<KasesPardosana>& r, std::initializer_list<Gadijums> g) {
        ASSERT_EQ(r.size(), g.size());
        size_t i = 0;
        for (const Gadijums& x : g) {
            SCOPED_TRACE(x.rinda);
            EXPECT_EQ(r[i].artikuls, x.artikuls);
            EXPECT_EQ(r[i].daudzums, x.daudzums);
            EXPECT_EQ(r[i].summa, x.summa);
            EXPECT_EQ(!r[i].kluda.isEmpty(), x.kluda);
            ++i;
        }
    };
    // 5-series: sum in cents, quantity in thousandths, exactly three fields
    parbaudit(LasitCHD5010("475,1250,2000\r\n0012,100,1000\r\nAB12,100,500\r\n"),
              {{"475,1250,2000", "475", 2, 12.5, false},
               {"0012", "12", 1, 1, false},
               {"AB12", "AB12", 0.5, 1, false}});
    // ECRO: the quoted name with its commas is cut out
    parbaudit(LasitCHDEcro("123,\"Maize, balta\",2,3.00\r\n9,\"a\"b\",1,2\r\n"),
              {{"quoted", "123", 2, 3, false}, {"third quote", "9", 1, 2, false}});
    // CHD POS: the article's quotes dropped whatever they are
    parbaudit(LasitCHDPos("\"0042\",2.42,2\r\n'AB',1,0\r\n"),
              {{"0042", "42", 2, 2.42, false}, {"AB", "AB", 0, 1, false}});
    const auto c = LasitCHDEcro("7,\"N\",0,0\r\n");
    EXPECT_EQ(c[0].nezinama,
              QStringLiteral("7  Summa =       0.00 Daudzums =      0.000 ")); // whatever the quantity
    EXPECT_TRUE(LasitCHDPos("\"7\",1,0\r\n")[0].nezinama.isEmpty());
    EXPECT_EQ(LasitCHDPos("\"7\",1,2\r\n")[0].nezinama, QStringLiteral("Nav atrasts 7 Daudzums=2 summa=1"));
}

TEST(KasesFaili, ChdPosTemplateLinesRunAsArguments) {
    struct Gadijums {
        const char* rinda;
        QStringList argumenti; // empty: refused
    };
    const Gadijums gadijumi[] = {
        {"\"C:\\POS dir\\readsales.exe\" -m:XXXXXXXX -d=19000101 -o:Item,NOKASE.TXT",
         {"C:\\POS dir\\readsales.exe", "-m:K-15", "-d=20240502", "-o:Item,NOKASE.TXT"}},
        // the value takes the eight characters after the marker, also those of a shorter value
        {"r -d=0101X -dt=12345678Z", {"r", "-d=20240502", "-dt=20240502Z"}},
        {"r -o:x", {"r", "-o:x"}}, // neither marker: unchanged
        {"r \"-m:12345678 tail\"", {"r", "-m:K-15 tail"}},
        {"r -d=20240101 > out.txt", {}},
        {"r -m:X & del *.*", {}},
        {"r $(id)", {}},
        {"r `id`", {}},
        {"r a;b", {}},
        {"r a|b", {}},
        {"   ", {}},
    };
    for (const Gadijums& g : gadijumi) {
        SCOPED_TRACE(g.rinda);
        const ChdPosKomanda k = ChdPosSablonaKomanda(QString::fromUtf8(g.rinda), "K-15", "20240502");
        EXPECT_EQ(k.argumenti.isEmpty() ? QStringList() : k.argumenti, g.argumenti);
        EXPECT_EQ(k.kluda.isEmpty(), !g.argumenti.isEmpty());
    }
    EXPECT_EQ(
        ChdPosSablonaKomanda("r >x", "", "").kluda,
        QStringLiteral("Komandu šablona NOKASE_ET.BAT rindā ir zīme \">\", rinda netiek izpildīta:\nr >x"));
}

// CHD 5-series: the command file for the tool, the wait, PAY.CSV booked without log rows, the fifth
// line failing with the rest unread; ECRO with quoted names; both folders unset named.
TEST_F(KasesLasitaji, ChdRegisterCommandFileWaitAndPayCsv) {
    reg::RegKey k;
    k.openKey(QStringLiteral("Software\\Tolvern\\Kalnavo\\KaseSvariExp"), true);
    NolasitKasi(c(), jauna, 6, 1, vide);
    NolasitKasi(c(), jauna, 17, 1, vide);
    EXPECT_EQ(
        zinas,
        (QStringList{"Nav iestādīts CHD5010 kases aparāta katalogs. Jāiestāda pie datu eksporta uz kasi",
                     "Nav iestādīts CHD ECRO kases aparāta katalogs. Jāiestāda pie datu eksporta uz kasi"}));
    zinas.clear();
    k.writeString(QStringLiteral("CHD5010Dir"), mape + QStringLiteral("\\PLU.CSV"));
    rakstit(
        "RECEIVE_X.BAT",
        "#!/bin/sh\ncp command.run seen\n"
        "printf '0045,1250,2000\\r\\nB-7,121,1000\\r\\n99,242,2500\\r\\n45,0,0\\r\\n45,abc,1000\\r\\n"
        "45,100,1000\\r\\n45,100,1000\\r\\n45,100,1000\\r\\n45,100,1000\\r\\n45,100,1000\\r\\n' > PAY.CSV\n"
        "rm command.run\n");
    NolasitKasi(c(), jauna, 6, 1, vide);
    EXPECT_EQ(lasit("seen"), QByteArray("RECEIVE_X_C.BAT\r\n"));
    // the fifth line's sum is no number: the file is refused whole
    EXPECT_TRUE(jaunas().isEmpty());
    EXPECT_EQ(zinas, QStringList{"Failā PAY.CSV 5. rindā: summa \"abc\" nav skaitlis. Nekas nav ielasīts; "
                                 "izlabojiet failu un lasiet to vēlreiz."});
    rakstit("RECEIVE_X.BAT",
            "#!/bin/sh\nprintf '0045,1250,2000\\r\\nB-7,121,1000\\r\\n99,242,2500\\r\\n45,0,0\\r\\n' "
            "> PAY.CSV\nrm command.run\n");
    zinas.clear();
    NolasitKasi(c(), jauna, 6, 1, vide);
    EXPECT_EQ(jaunas(), (QStringList{"45x2@5.1652892562/21/0", "Bx1@1/21/0", "45x0@0/21/0"}));
    EXPECT_TRUE(zinas.isEmpty()) << zinas.join(u'|').toStdString();
    EXPECT_EQ(lasit("NEIEGAJA_05.01.2025.TXT"),
              QByteArray("99  Summa =       2.42 Daudzums =      2.500 \r\n"));
    EXPECT_TRUE(statusi.contains(QStringLiteral("Nav atrasts 99")));
    EXPECT_EQ(jRindas(), 0); // these readers log no line
    vienotiba();

    // Z mode: the other command and batch; ECRO's own folder and layout
    zinas.clear();
    k.writeString(QStringLiteral("CHD_ECRODir"), mape + QStringLiteral("/ecro/PLU.CSV"));
    QDir().mkpath(mape + QStringLiteral("/ecro"));
    kasestest::RakstitFailu(mape + QStringLiteral("/ecro"), "RECEIVE_Z.BAT",
                            "#!/bin/sh\ncp command.run seen\nprintf '45,\"Maize, "
                            "balta\",2,2.42\\r\\n45,\"\",0,0\\r\\n' > PAY.CSV\n"
                            "rm command.run\n");
    NolasitKasi(c(), jauna, 17, 2, vide);
    QFile seen(mape + QStringLiteral("/ecro/seen"));
    ASSERT_TRUE(seen.open(QIODevice::ReadOnly));
    EXPECT_EQ(seen.readAll(), QByteArray("RECEIVE_Z_C.BAT\r\n"));
    EXPECT_EQ(jaunas().mid(3), (QStringList{"45x2@1/21/0", "45x0@0/21/0"}));
    EXPECT_TRUE(zinas.isEmpty()) << zinas.join(u'|').toStdString();
    vienotiba();
}

// CHD POS kind 12: the standard command recorded in NOKASE.BAT, NOKASE.TXT booked (IMPPOSCENA0 at
// price 0, unknown quantity 0 silent); a site template run by arguments, one with an operator refused.
TEST_F(KasesLasitaji, ChdPosStandardLineTemplateAndRefusal) {
    reg::RegKey k;
    k.openKey(QStringLiteral("Software\\Tolvern\\Kalnavo\\KaseSvariExp"), true);
    NolasitKasi(c(), jauna, 12, 1, vide);
    EXPECT_EQ(zinas, QStringList{"Nav iestādīts POS katalogs !!!"});
    zinas.clear();
    k.writeString(QStringLiteral("CHDPOSDir"), mape + QStringLiteral("\\POS.TXT"));
    izpildit("UPDATE N_KLPREC SET IMPPOSCENA0 = 'T' WHERE ISN = " + QString::number(b));
    rakstit("dati", "\"0045\",2.42,2\r\n\"B-7\",5,2\r\n\"ZZ\",1,0\r\n\"YY\",1.5,3\r\n");
    rakstit("readsales.exe", "#!/bin/sh\nprintf '%s|' \"$@\" > args\ncp dati NOKASE.TXT\n");
    NolasitKasi(c(), jauna, 12, 1, vide);
    EXPECT_EQ(lasit("args"), QByteArray("-m:K1|-d=20240502|-o:Item,NOKASE.TXT|-ve|-p:1257|"));
    EXPECT_EQ(lasit("NOKASE.BAT"),
              "\"" + QDir::toNativeSeparators(QDir(mape).filePath("readsales.exe")).toUtf8() +
                  "\" -m:K1 -d=20240502 -o:Item,NOKASE.TXT -ve -p:1257 \r\n");
    EXPECT_EQ(jaunas(), (QStringList{"45x2@1/21/0", "Bx2@0/21/0"}));
    EXPECT_EQ(lasit("NEIEGAJA_05.01.2025.TXT"), QByteArray("Nav atrasts YY Daudzums=3 summa=1.5\r\n"));
    EXPECT_EQ(jRindas(), 2);
    EXPECT_TRUE(zinas.isEmpty()) << zinas.join(u'|').toStdString();

    // the site's template: its first line by arguments, NOKASE.BAT left as it was
    QFile::remove(QDir(mape).filePath("NOKASE.BAT"));
    rakstit("NOKASE_ET.BAT", "readsales.exe -m:XXXXXXXX -d=19000101 \"-o:Item,NOKASE.TXT\" -x\r\nsecond\r\n");
    vide.jautat = [](const QString&) { return true; }; // the same sales again, as the clerk asked
    NolasitKasi(c(), jauna, 12, 2, vide);
    EXPECT_EQ(lasit("args"), QByteArray("-m:K1|-d=20240502|-o:Item,NOKASE.TXT|-x|"));
    EXPECT_FALSE(QFile::exists(QDir(mape).filePath("NOKASE.BAT")));
    EXPECT_EQ(jaunas().size(), 4);

    // a template written for the command interpreter is refused before anything runs
    QFile::remove(QDir(mape).filePath("args"));
    rakstit("NOKASE_ET.BAT", "readsales.exe -m:XXXXXXXX -d=19000101 > log.txt\r\n");
    NolasitKasi(c(), jauna, 12, 1, vide);
    ASSERT_EQ(zinas.size(), 1);
    EXPECT_TRUE(zinas[0].contains(QStringLiteral("rinda netiek izpildīta")));
    EXPECT_FALSE(QFile::exists(QDir(mape).filePath("args")));
    EXPECT_EQ(jaunas().size(), 4);
    vienotiba();
}

// Kind 27: receipts of named clients become waybills of their own, the rest is summed into the
// open waybill's lines; tenders read forward only; unknown sales listed and kept; a second run with
// the box ticked adds everything to the open waybill's lines.
TEST_F(KasesLasitaji, ChdPosNewReceiptsPerClientSummedLinesAndPaymentOffer) {
    const testlib::PrecuAizstajejs preces;
    izpildit("INSERT INTO N_KLIENT (ISN, GNOS, IDKODS) VALUES (402, 'Beta', 'K7')");
    izpildit("INSERT INTO N_KLIENT (ISN, GNOS, IDKODS) VALUES (403, 'Gamma', 'K9')");
    commit();
    reg::RegKey k;
    k.openKey(QStringLiteral("Software\\Tolvern\\Kalnavo\\KaseSvariExp"), true);
    k.writeString(QStringLiteral("CHDPOS_NewDir"), mape + QStringLiteral("\\POS.TXT"));
    rakstit("dt", "\"R1\",\"45\",1.21,1\r\n\"R2\",\"45\",2.42,2\r\n\"R2\",\"ZZ\",5,2\r\n\"R2\",\"ZZ\",5,0\r\n"
                  "\"R4\",\"B-7\",12.1,1\r\n\"R3\",\"45\",3.63,3\r\n\"R5\",\"45\",1.21,1\r\n");
    // R3's tender stands before R4's: read forward only, R3 and every receipt after it have none
    rakstit("hd",
            "\"R1\",1,2,3,\"\"\r\n\"R2\",1,2,3,\"K7\"\r\n\"R3\",1,2,3,\"K7\"\r\n\"R4\",1,2,3,\"K9\"\r\n");
    rakstit("readsales.exe", "#!/bin/sh\necho \"$@\" >> args\n"
                             "case \"$3\" in *DT*) cp dt NOKASE_DT.TXT;; *HD*) cp hd NOKASE_HD.TXT;; esac\n");
    QList<QList<int>> piedavats;
    vide.piedavatApmaksu = [&](const QList<int>& l) { piedavats << l; };
    NolasitKasi(c(), jauna, 27, 1, vide);
    EXPECT_EQ(lasit("args"), QByteArray("-m:K1 -d=20240502 -o:Item,NOKASE_DT.TXT -ve -p:1257\n"
                                        "-m:K1 -d=20240502 -o:Tender,NOKASE_HD.TXT -ve -p:1257\n"));
    EXPECT_TRUE(lasit("NOKASE.BAT").endsWith("-o:Tender,NOKASE_HD.TXT -ve -p:1257 \r\n"));
    EXPECT_EQ(jaunas(), QStringList{"45x5@1/21/0"});
    ASSERT_EQ(piedavats.size(), 1);
    ASSERT_EQ(piedavats[0].size(), 3);
    EXPECT_EQ(piedavats[0][0], jauna);
    EXPECT_EQ(galva(piedavats[0][1]), QStringLiteral("402/2/K1/101/201"));
    EXPECT_EQ(galva(piedavats[0][2]), QStringLiteral("403/2/K1/101/201"));
    EXPECT_EQ(rindas(piedavats[0][1]), QStringList{"45x2"});
    EXPECT_EQ(rindas(piedavats[0][2]), QStringList{"Bx1"});
    EXPECT_EQ(lasit("NEIEGAJA_05.01.2025.TXT"), QByteArray("Nav atrasts ZZ Daudzums=2 summa=5\r\n"));
    EXPECT_EQ(db::scalar<QString>(
                  c(), "SELECT ISPAVOUT || '/' || KASES_TIPS || '/' || ARTIKULS || '/' || DAUDZUMS || "
                       "'/' || CENA FROM O_NEIEGAJA"),
              QString::number(jauna) + QStringLiteral("/CHD POS NEW/ZZ/2.000000000000000/2.500000000000000"));
    EXPECT_TRUE(zinas.isEmpty()) << zinas.join(u'|').toStdString();
    vienotiba();

    // the box ticked: every known sale of a second run adds to the open waybill's lines
    vide.nedalit = true;
    vide.jautat = [](const QString&) { return true; }; // the same day again, as the clerk asked
    NolasitKasi(c(), jauna, 27, 2, vide);
    EXPECT_EQ(jaunas(), (QStringList{"45x12@1/21/0", "Bx1@10/21/0"}));
    ASSERT_EQ(piedavats.size(), 2);
    EXPECT_EQ(piedavats[1], QList<int>{jauna});
    vienotiba();

    // a file the tool did not leave: named, nothing booked
    QFile::remove(QDir(mape).filePath("NOKASE_HD.TXT"));
    rakstit("readsales.exe", "#!/bin/sh\n");
    NolasitKasi(c(), jauna, 27, 1, vide);
    EXPECT_EQ(zinas, QStringList{"Nav atrodams fails " + QDir(mape).filePath("NOKASE_HD.TXT")});
    EXPECT_EQ(piedavats.size(), 2);

    // the offer's lines: name right-aligned in 40, key in the last ten, ticked below kind 3
    izpildit("UPDATE O_PAVOUT SET ISAPMAKSVEIDS = 3 WHERE ISN = " + QString::number(piedavats[0][2]));
    izpildit("UPDATE N_KLIENT SET GNOS = :G WHERE ISN = 402", {{"G", QString(45, u'x')}});
    const auto o = ApmaksaiPiedavat(c(), {jauna, piedavats[0][1], piedavats[0][2], 999999});
    ASSERT_EQ(o.size(), 4u);
    TPZIzveleApmaksai d(nullptr, this->d);
    for (const ApmaksasPiedavajums& x : o)
        d.Pievienot(x.klients, x.pavadzime, x.atzimets);
    EXPECT_EQ(d.Saraksts->item(0)->text(),
              QString(36, u' ') + "Alfa  " + QString::number(jauna).rightJustified(10));
    EXPECT_EQ(d.Saraksts->item(1)->data(Qt::UserRole).toInt(), piedavats[0][1]); // a longer name whole
    EXPECT_EQ(d.Saraksts->item(1)->text().size(), 57);
    EXPECT_EQ((QList<bool>{o[0].atzimets, o[1].atzimets, o[2].atzimets, o[3].atzimets}),
              (QList<bool>{true, true, false, true}));
    QList<int> l;
    for (const int p : {5, 0, 5, 7})
        PievienotPavadzimi(l, p);
    EXPECT_EQ(l, (QList<int>{5, 7}));
}

TEST(KasesFaili, GremoltNumberFormsAndBatch) {
    struct Gadijums {
        const char* numurs;
        int z;
        const char* kase;
        bool pecDatuma;
    };
    for (const Gadijums& g :
         {Gadijums{"125", 125, "", false}, Gadijums{"2-125", 125, "2", false},
          Gadijums{" 2 - 125", 125, "2", false}, Gadijums{"AB", 0, "", true}, Gadijums{"0", 0, "", true},
          Gadijums{"2-x", 0, "", true}, Gadijums{"", 0, "", true}}) {
        SCOPED_TRACE(g.numurs);
        const GremoltFiltrs f = GremoltFiltrsNoNumura(QString::fromUtf8(g.numurs));
        EXPECT_EQ(f.zAtskaite, g.z);
        EXPECT_EQ(f.kase, QString::fromUtf8(g.kase));
        EXPECT_EQ(f.pecDatuma, g.pecDatuma);
    }
    EXPECT_EQ(GremoltKomandas("BACK.EXE", QDate(2024, 5, 2), QDate(2024, 5, 9), 0),
              (QStringList{"del r_artik.xls", "BACK.EXE -r1 -dno02.05.2024 -dlidz09.05.2024",
                           "PAUSE 'Nespieziet ENTER taustinu'"}));
    EXPECT_EQ(GremoltKomandas("B", QDate(2024, 5, 2), QDate(2024, 5, 9), 125).value(1),
              QStringLiteral("B -r1 -dno02.05.2024 -dlidz09.05.2024 -z125"));
}

// Gremolt 2001: the batch for report 125 of register 2, the sheet grouped by client code and payment
// kind into waybills (the first into the open one), discounts 10 and 100, a return, IMPPOSCENA0, a
// 30-character article found by its first 25, an unknown article and an unknown client, the advance
// payment; Z mode reads the sheet in the folder without a batch.
TEST_F(KasesLasitaji, GremoltSheetGroupsIntoWaybillsWithAdvancePayment) {
    const testlib::PrecuAizstajejs preces;
    izpildit("INSERT INTO N_KLIENT (ISN, GNOS, IDKODS) VALUES (402, 'Beta', 'K7')");
    izpildit("UPDATE N_KLPREC SET IMPPOSCENA0 = 'T' WHERE ISN = " + QString::number(vecais));
    const int garais = preceAr("ABCDEFGHIJKLMNOPQRSTUVWXY", "NODOKLIS=21", 10);
    izpildit("UPDATE O_PAVOUT SET NR_PAVADZ = '2-125', APM_LIDZ = '2024-05-09' WHERE ISN = " +
             QString::number(jauna));
    commit();
    PrarekinatTekAtlikumus(GalvenaisSavienojums(d), d.TRAN_APREKINS());
    commit();
    reg::RegKey k;
    k.openKey(QStringLiteral("Software\\Tolvern\\Kalnavo\\KaseSvariExp"), true);
    NolasitKasi(c(), jauna, 4, 1, vide);
    EXPECT_EQ(zinas,
              QStringList{"Nav iestādīts Gremolt 2001 kases aparāta katalogs. Jāiestāda pie datu eksporta "
                          "uz kasi"});
    zinas.clear();
    k.writeString(QStringLiteral("Gremolt2001Dir"), mape + QStringLiteral("\\GREM.INI"));
    k.writeString(QStringLiteral("Gremolt2001Programma"), QStringLiteral("C:\\GREM\\BACK.EXE"));
    // the configured runner stands in for the command processor and the back-office program
    k.writeString(
        QString::fromLatin1(kKasesRiks),
        rakstit("riks.sh", "#!/bin/sh\ncp \"$1\" seen\ncp '" +
                               (testlib::sourceDir() + "/tests/fixtures/kase/R_ARTIK.XLS").toUtf8() +
                               "' R_ARTIK.XLS\n"));
    QList<QList<int>> piedavats;
    vide.piedavatApmaksu = [&](const QList<int>& l) { piedavats << l; };
    NolasitKasi(c(), jauna, 8, 1, vide);
    EXPECT_EQ(lasit("seen"),
              QByteArray("del r_artik.xls\r\nC:\\GREM\\BACK.EXE -r1 -dno02.05.2024 -dlidz09.05.2024 "
                         "-z125\r\nPAUSE 'Nespieziet ENTER taustinu'\r\n"));
    EXPECT_EQ(jaunas(), (QStringList{"0045x2@0/21/0", "45x1@1/21/0", "45x3@27.5482093664/21/-10",
                                     "45x1@4.13223140496/21/-100", "Bx-1@10/21/0"}));
    ASSERT_EQ(piedavats.size(), 1);
    ASSERT_EQ(piedavats[0].size(), 3);
    EXPECT_EQ(piedavats[0][0], jauna);
    EXPECT_EQ(galva(piedavats[0][1]), QStringLiteral("401/3/2-125/101/201"));
    EXPECT_EQ(galva(piedavats[0][2]), QStringLiteral("402/2/2-125/101/201"));
    EXPECT_EQ(rindas(piedavats[0][1]), QStringList{"45x1"});
    EXPECT_EQ(rindas(piedavats[0][2]), (QStringList{"45x2", "ABCDEFGHIJKLMNOPQRSTUVWXYx1"}));
    EXPECT_EQ(db::scalar<int>(c(), "SELECT COUNT(*) FROM O_PRCOUT WHERE ISPRECE = :G", {{"G", garais}}), 1);
    EXPECT_EQ(lasit("NEIEGAJA_05.01.2025.TXT"),
              QByteArray("Nav atrasts NAV  Summa =       5.00 Daudzums =      2.000 \r\n"
                         "Nav atrasts klients ZZ: 45  Summa =       1.21 Daudzums =      1.000 \r\n"));
    EXPECT_EQ(zinas,
              QStringList{"Nav atrasti klienti ar kodiem: ZZ. Viņu pārdošanas nav iegrāmatotas, tās ir "
                          "neiegājušo pārdošanu sarakstā."});
    EXPECT_EQ(
        db::scalar<QString>(c(), "SELECT ISKLIENT || '/' || APMAKS_DOK || '/' || CAST(PARPALIKUM AS INTEGER) "
                                 "|| '/' || APMAKS_SUM || '/' || ISAPMAKSVEIDS || '/' || SANEM_IZR || '/' || "
                                 "ISNODALA FROM O_APMAKS"),
        QStringLiteral("402/AVANSS/50/0.000000000000000/1/2/101"));
    vienotiba();

    // Z mode, waybill number AB: no batch; the rows of the waybill's date, every register
    QFile::remove(QDir(mape).filePath("seen"));
    izpildit("UPDATE O_PAVOUT SET NR_PAVADZ = 'AB' WHERE ISN = " + QString::number(jauna));
    commit();
    zinas.clear();
    const int bija = int(jaunas().size());
    vide.jautat = [](const QString&) { return true; }; // the same sheet again, as the clerk asked
    NolasitKasi(c(), jauna, 4, 2, vide);
    EXPECT_FALSE(QFile::exists(QDir(mape).filePath("seen")));
    const QStringList pec = jaunas();
    EXPECT_EQ(pec.size(), bija + 5);
    EXPECT_TRUE(pec.contains(QStringLiteral("45x5@10/21/0"))); // register 3
    EXPECT_EQ(pec.count(QStringLiteral("45x1@1/21/0")), 1);    // the next day's row is not read
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_APMAKS"), 2);
    vienotiba();

    // no sheet: named, nothing booked
    QFile::remove(QDir(mape).filePath("R_ARTIK.XLS"));
    zinas.clear();
    NolasitKasi(c(), jauna, 4, 2, vide);
    EXPECT_EQ(zinas, QStringList{"Nav atrodams fails " + QDir(mape).filePath("R_ARTIK.XLS") +
                                 ".\nImports nenotiek"});
}

// A point of sale's own Firebird database made by the test: its tables, then its rows.
void posBaze(const db::ConnectParams& p, const QStringList& tabulas, const QStringList& rindas) {
    auto pos = db::Connection::create(p);
    {
        db::SaveScope s(*pos);
        for (const QString& t : tabulas)
            pos->executeImmediate(t);
        s.commit();
    }
    db::SaveScope s(*pos);
    for (const QString& r : rindas)
        pos->executeImmediate(r);
    s.commit();
}

QStringList sakartotas(QStringList l) {
    l.sort();
    return l;
}

// Rikar POS and AL POS: a day's sales summed per code in their own databases (types 11 and 4 apart,
// discounts rounded per line, 30-character codes, the earliest article column winning, tiny
// quantities passed over, unknown codes listed); empty settings named; a refused login through the
// server reports without the password.
TEST_F(KasesLasitaji, RikarAndAlPosFromTheirFirebirdDatabases) {
    const int garais = preceAr("ABCDEFGHIJKLMNOPQRSTUVWXY", "NODOKLIS=21", 10);
    preceAr("77", "NODOKLIS=21", 10);
    preceAr("X2", "NODOKLIS=21, ARTIKULS2='77'", 10);
    commit();
    PrarekinatTekAtlikumus(GalvenaisSavienojums(d), d.TRAN_APREKINS());
    commit();
    Q_UNUSED(garais);
    d.AtskaisuKatalogs = mape;
    vide.atskaisuKatalogs = mape;
    const QStringList rikarTabulas{
        "CREATE TABLE WAYBILLH (PKEY INTEGER, TYP INTEGER, DAT DATE, DISCOUNTP DOUBLE PRECISION)",
        "CREATE TABLE WAYBILLD (DOCID INTEGER, BARCODE VARCHAR(40), CNT DOUBLE PRECISION, SUMMA DOUBLE "
        "PRECISION)"};
    const QStringList rikarRindas{
        "INSERT INTO WAYBILLH VALUES (1, 11, '2024-05-02', 0.1)",
        "INSERT INTO WAYBILLH VALUES (2, 4, '2024-05-02', 0)",
        "INSERT INTO WAYBILLH VALUES (3, 11, '2024-05-03', 0)",
        "INSERT INTO WAYBILLH VALUES (4, 7, '2024-05-02', 0)",
        "INSERT INTO WAYBILLD VALUES (1, '45', -2, 2.425)", // 2.1825 -> 2.18
        "INSERT INTO WAYBILLD VALUES (1, '45', -1, 1.11)",  // 0.999 -> 1.00
        "INSERT INTO WAYBILLD VALUES (2, '45', 1, 1.21)",   // a return: its own row
        "INSERT INTO WAYBILLD VALUES (1, 'ABCDEFGHIJKLMNOPQRSTUVWXYZ1234', -1, 12.1)",
        "INSERT INTO WAYBILLD VALUES (1, '77', -1, 1.3444)", // 1.20996 -> 1.21
        "INSERT INTO WAYBILLD VALUES (1, 'B-7', -0.0005, 1)",
        "INSERT INTO WAYBILLD VALUES (1, 'NAV', -2, 3.8889)",
        "INSERT INTO WAYBILLD VALUES (3, '45', -5, 5)",
        "INSERT INTO WAYBILLD VALUES (4, '45', -5, 5)"};
    db::ConnectParams rp;
    rp.database = dir.file(QStringLiteral("rikar.fdb"));
    posBaze(rp, rikarTabulas, rikarRindas);
    db::ConnectParams ap;
    ap.database = dir.file(QStringLiteral("alpos.fdb"));
    ap.charset = QStringLiteral("UTF8");
    posBaze(ap,
            {"CREATE TABLE PLU (REPTYPE INTEGER, ITM_TYPE INTEGER, REPDT DATE, ITM_CODE VARCHAR(30), ITM_QTY "
             "DOUBLE "
             "PRECISION, ITM_TOTAL DOUBLE PRECISION)"},
            {"INSERT INTO PLU VALUES (0, 0, '2024-05-02', '45', 2, 2.42)",
             "INSERT INTO PLU VALUES (0, 0, '2024-05-02', '45', 2, 2.42)",
             "INSERT INTO PLU VALUES (1, 0, '2024-05-02', '45', 9, 9)",
             "INSERT INTO PLU VALUES (0, 1, '2024-05-02', '45', 9, 9)",
             "INSERT INTO PLU VALUES (0, 0, '2024-05-03', '45', 9, 9)"});

    reg::RegKey k;
    k.openKey(QStringLiteral("Software\\Tolvern\\Kalnavo\\KaseSvariExp"), true);
    k.writeString(QStringLiteral("RikarPOSDir"), rp.database);
    NolasitKasi(c(), jauna, 24, 1, vide);
    EXPECT_EQ(zinas,
              QStringList{"Nav izvēlēts AL POS Report fails !!!\nIestata pie datu eksporta uz kasēm."});
    zinas.clear();
    NolasitKasi(c(), jauna, 22, 2, vide);
    EXPECT_EQ(sakartotas(jaunas()), (QStringList{"45x-1@1/21/0", "45x3@0.876033057851/21/0", "77x1@1/21/0",
                                                 "ABCDEFGHIJKLMNOPQRSTUVWXYx1@9/21/0"}));
    EXPECT_EQ(lasit("NEIEGAJA_05.01.2025.TXT"),
              QByteArray("Nav atrasts NAV, Daudzums =      2.000 Summa =       3.50 \r\n"));
    EXPECT_EQ(jRindas(), 4);
    EXPECT_TRUE(zinas.isEmpty()) << zinas.join(u'|').toStdString();
    vienotiba();

    k.writeString(QStringLiteral("AlPosReportDir"), ap.database);
    k.writeString(QStringLiteral("RikarPOSDir"), QString());
    NolasitKasi(c(), jauna, 22, 1, vide);
    EXPECT_EQ(zinas, QStringList{"Nav izvēlēts Rikar POS fails !!!\nIestata pie datu eksporta uz kasēm."});
    zinas.clear();
    NolasitKasi(c(), jauna, 24, 1, vide);
    EXPECT_EQ(jaunas().size(), 5);
    EXPECT_EQ(jaunas().last(), QStringLiteral("45x4@1/21/0"));
    EXPECT_TRUE(zinas.isEmpty()) << zinas.join(u'|').toStdString();
    vienotiba();

    // through the server on 127.0.0.1 with the user and password of the settings
    const QString serveris = qEnvironmentVariable("ZOVADE_TEST_SERVER");
    ASSERT_FALSE(serveris.isEmpty()) << testlib::ServerDatabase::why();
    const QString fails = qEnvironmentVariable("ZOVADE_TEST_SERVER_DIR") +
                          QStringLiteral("/rikar-%1.fdb").arg(QCoreApplication::applicationPid());
    QFile::remove(fails);
    db::ConnectParams sp;
    sp.database = fails;
    posBaze(sp, rikarTabulas, rikarRindas);
    QFile::setPermissions(fails, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther | QFile::WriteOther);
    const QString parole = qEnvironmentVariable("ZOVADE_TEST_SERVER_PASSWORD");
    k.writeString(QStringLiteral("RikarPOSDir"), serveris + u':' + fails);
    k.writeString(QStringLiteral("RikarPOSLietotajs"), QStringLiteral("SYSDBA"));
    k.writeString(QStringLiteral("RikarPOSParole"), parole);
    NolasitKasi(c(), jauna, 22, 1, vide);
    EXPECT_EQ(jaunas().size(), 9);
    EXPECT_TRUE(zinas.isEmpty()) << zinas.join(u'|').toStdString();
    k.writeString(QStringLiteral("RikarPOSParole"), QStringLiteral("nepareiza-parole-42"));
    NolasitKasi(c(), jauna, 22, 1, vide);
    QFile::remove(fails);
    ASSERT_EQ(zinas.size(), 1);
    EXPECT_TRUE(
        zinas[0].startsWith(QStringLiteral("TNoKases::RikarImport|Neizdodas pieslēgties pie Rikar datu "
                                           "bāzes !!!\n")));
    EXPECT_FALSE(zinas[0].contains(QStringLiteral("nepareiza-parole-42")));
    EXPECT_FALSE(zinas[0].contains(parole));
    EXPECT_EQ(jaunas().size(), 9);
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_OPERACIJAS WHERE PIEZIMES CONTAINING 'nepareiza' OR PIEZIMES2 "
                       "CONTAINING 'nepareiza'"),
              0);
    vienotiba();
}

// The UVS database as a fake: it records the data source, login and queries, and answers rows.
struct UvsViltus {
    QString dsn, lietotajs, parole;
    QStringList vaicajumi;
    QList<QVariantList> parametri;
    std::vector<QVariantList> rindas;
    bool atteikt = false;
};

class UvsViltusAvots : public UvsAvots {
public:
    explicit UvsViltusAvots(UvsViltus& v) : m_v(v) {}
    std::vector<QVariantList> vaicat(const QString& sql, const QVariantList& p) override {
        m_v.vaicajumi << sql;
        m_v.parametri << p;
        return m_v.rindas;
    }

private:
    UvsViltus& m_v;
};

// UVS POS: the SQL of both queries (month-first dates), old tables by ARTIKULS alone, new tables by
// goods key then barcode with the price option's reduction, returned packaging into one receiving
// waybill of the chosen supplier (kept for the next run), No and Yes without a supplier, a refused
// connection without the password.
TEST_F(KasesLasitaji, UvsOldAndNewTablesPackagingQuestionAndSupplier) {
    const testlib::PrecuAizstajejs preces;
    const int tara = preceAr("TARA", "NODOKLIS=21, TARA='T'", 10);
    izpildit("INSERT INTO N_KLIENT (ISN, GNOS) VALUES (402, 'Piegādātājs')");
    commit();
    PrarekinatTekAtlikumus(GalvenaisSavienojums(d), d.TRAN_APREKINS());
    commit();
    d.AtskaisuKatalogs = mape;
    vide.atskaisuKatalogs = mape;
    UvsViltus f;
    const UvsSavienotajs odbc = UvsSavienojums();
    UvsSavienojums() = [&](const QString& dsn, const QString& l,
                           const QString& p) -> std::unique_ptr<UvsAvots> {
        f.dsn = dsn;
        f.lietotajs = l;
        f.parole = p;
        if (f.atteikt) throw core::Error(QStringLiteral("[unixODBC] Login failed for user 'import'."));
        return std::make_unique<UvsViltusAvots>(f);
    };
    EXPECT_EQ(UvsVecaisVaicajums(QDate(2024, 3, 5)).section(QStringLiteral("WHERE "), 1),
              QStringLiteral("dbo.uvs1.timestart>='03.05.2024' AND dbo.uvs1.timestart<'03.06.2024' GROUP BY "
                             "dbo.k3.barcode"));

    // kind 19: ARTIKULS alone, 0.0005 of a known barcode passed over, unknown ones listed anyway
    f.rindas = {{"45", 2, 2.42}, {"B-7", 1, 1}, {"45", 0.0005, 1}, {"ZZ", 0.0005, 1}};
    NolasitKasi(c(), jauna, 19, 1, vide);
    EXPECT_EQ(f.dsn, QStringLiteral("UVS_DB"));
    EXPECT_EQ(f.lietotajs, QStringLiteral("import"));
    EXPECT_TRUE(f.vaicajumi.value(0).contains(
        QStringLiteral("timestart>='05.02.2024' AND dbo.uvs1.timestart<'05.03.2024'")));
    EXPECT_EQ(jaunas(), QStringList{"45x2@1/21/0"});
    EXPECT_EQ(lasit("NEIEGAJA_02.05.2024.TXT"),
              QByteArray("Nav atrasts B-7 =       1.00 \r\nNav atrasts ZZ =       1.00 \r\n"));
    EXPECT_TRUE(zinas.isEmpty()) << zinas.join(u'|').toStdString();

    // kind 26 through the department's own data source: Yes, supplier 402
    izpildit("UPDATE N_DEPART SET KASE_DIR = 'MANS_DSN' WHERE ISN = 101");
    commit();
    const QString a = QString::number(a45), t = QString::number(tara);
    f.rindas = {{a, "CITS", 2.00, 1.50, 1, 2, 3.63},
                {"999999", "B-7", 0, 0, 0, 1, 12.1},
                {t, "", 0, 0, 0, -3, -3.63},
                {t, "", 0, 0, 2, -1, -1.21},
                {"888", "NAV", 0, 0, 0, 2, 5}};
    QStringList jautajumi;
    QList<int> iepriekseji;
    int izvele = 402;
    vide.jautat = [&](const QString& q) {
        jautajumi << q;
        return izvele >= 0;
    };
    vide.piegadatajs = [&](int p) {
        iepriekseji << p;
        return std::max(izvele, 0);
    };
    NolasitKasi(c(), jauna, 26, 1, vide);
    EXPECT_EQ(f.dsn, QStringLiteral("MANS_DSN"));
    EXPECT_TRUE(f.vaicajumi.last().contains(
        QStringLiteral("O_PAVOUT.Year = ? AND O_PAVOUT.Month = ? AND O_PAVOUT.Day = ?")));
    EXPECT_EQ(f.parametri.last(), (QVariantList{2024, 5, 2}));
    EXPECT_EQ(jautajumi, QStringList{"Vai veidot saņemšanas pavadzīmi ar taru ?"});
    EXPECT_EQ(iepriekseji, QList<int>{0});
    EXPECT_EQ(jaunas().mid(1), (QStringList{"45x2@1.5/21/0", "Bx1@10/21/0"}));
    EXPECT_EQ(db::scalar<QString>(
                  c(),
                  "SELECT FLAG || '/' || DAUDZUMS_NOCEN || '/' || CAST(CENA_NOCEN * 100 AS INTEGER) "
                  "FROM O_PRCOUT WHERE ISPAVOUT = :P AND ISPRECE = :K AND FLAG = 1",
                  {{"P", jauna}, {"K", a45}}),
              QStringLiteral("1/2.000000000000000/50"));
    EXPECT_EQ(db::scalar<QString>(
                  c(), "SELECT P.NR_PAVADZ || '/' || P.ISKLIENT || '/' || COUNT(*) || '/' || SUM(L.DAUDZUMS) "
                       "FROM O_PAVADZ P JOIN O_PRECE L ON L.ISPAVADZ = P.ISN WHERE P.ISKLIENT = 402 GROUP BY "
                       "P.NR_PAVADZ, P.ISKLIENT"),
              QStringLiteral("02052024/402/2/4.000000000000000"));
    EXPECT_EQ(db::scalar<QString>(c(), "SELECT ARTIKULS || '/' || KASES_TIPS || '/' || CENA FROM O_NEIEGAJA"),
              QStringLiteral("888/UVS POS NEW/2.500000000000000"));
    EXPECT_TRUE(lasit("NEIEGAJA_02.05.2024.TXT").endsWith("Nav atrasts ISN=888 =       5.00 \r\n"));
    EXPECT_TRUE(zinas.isEmpty()) << zinas.join(u'|').toStdString();
    vienotiba();

    {
        reg::RegKey r;
        r.openKey(QStringLiteral("Software\\Tolvern\\Kalnavo\\KaseSvariExp"), false);
        EXPECT_EQ(r.readInteger(QStringLiteral("UVS_Piegadatajs")), 402); // preselected next time
    }
    // the next run: No books the packaging into the open waybill and forgets the supplier
    f.rindas = {{t, "", 0, 0, 0, -3, -3.63}};
    izvele = -1;
    NolasitKasi(c(), jauna, 26, 1, vide);
    EXPECT_EQ(jaunas().last(), QStringLiteral("TARAx-3@1/21/0"));
    // Yes without a supplier: no receiving waybill, the rows go to the open waybill
    izvele = 0;
    NolasitKasi(c(), jauna, 26, 1, vide);
    EXPECT_EQ(iepriekseji, (QList<int>{0, 0}));
    EXPECT_EQ(jaunas().size(), 5);
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_PAVADZ WHERE ISKLIENT = 402"), 1);
    vienotiba();

    // a refused connection books nothing and never shows the password
    f.atteikt = true;
    reg::RegKey k;
    k.openKey(QStringLiteral("Software\\Tolvern\\Kalnavo\\KaseSvariExp"), true);
    k.writeString(QStringLiteral("UVSParole"), QStringLiteral("slepena-uvs"));
    NolasitKasi(c(), jauna, 26, 1, vide);
    EXPECT_EQ(f.parole, QStringLiteral("slepena-uvs"));
    ASSERT_EQ(zinas.size(), 1);
    EXPECT_TRUE(zinas[0].startsWith(
        QStringLiteral("TNoKases::UVSImportNew|Kaut kas nav korekti pieslēdzoties pie kases !!!\n")));
    EXPECT_FALSE(zinas[0].contains(QStringLiteral("slepena")));
    EXPECT_EQ(jaunas().size(), 5);
    UvsSavienojums() = odbc;
}

// Gremolt: a first sorted row of a client leaves the open waybill out of the offer; an advance query
// whose first row sums to 0 writes no advance payment at all, also for the rows after it.
TEST_F(KasesLasitaji, GremoltFirstClientRowAndZeroFirstAdvance) {
    const testlib::PrecuAizstajejs preces;
    izpildit("INSERT INTO N_KLIENT (ISN, GNOS, IDKODS) VALUES (402, 'Beta', 'K7')");
    izpildit("INSERT INTO N_KLIENT (ISN, GNOS, IDKODS) VALUES (403, 'Gamma', 'K8')");
    commit();
    const auto rinda = [](const char* kl, double daudz, double summa, double pvn,
                          const char* datums = "02.05.2024") {
        GremoltRinda r;
        r.klients = QString::fromUtf8(kl);
        r.artikuls = QStringLiteral("45");
        r.apmVeids = QStringLiteral("1");
        r.kase = QStringLiteral("1");
        r.datums = QString::fromUtf8(datums);
        r.daudzums = daudz;
        r.summa = summa;
        r.nodoklis = pvn;
        return r;
    };
    QList<int> piedavats;
    const GremoltRezultats r = GramatotGremolt(
        c(), d, jauna,
        {rinda("K8", 1, 1.21, 21), rinda("K7", 1, 1.21, 21), rinda("K7", 0, 0, 20), rinda("K8", 0, 50, 20)},
        [&](const QList<int>& l) { piedavats = l; });
    ASSERT_EQ(piedavats.size(), 2);
    EXPECT_FALSE(piedavats.contains(jauna));
    EXPECT_EQ(galva(piedavats[0]).left(3), QStringLiteral("402")); // sorted by client code
    EXPECT_TRUE(jaunas().isEmpty());
    EXPECT_EQ(r.avansi, 0);
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_APMAKS"), 0);
    // the first advance row not 0: every row is written; the waybill's date filters them too
    const GremoltRezultats a = GramatotGremolt(
        c(), d, jauna,
        {rinda("K8", 0, 50, 20), rinda("K7", 0, 20, 20), rinda("K7", 0, -20, 20, "01.05.2024")});
    EXPECT_EQ(a.avansi, 2);
    EXPECT_EQ(db::scalar<QString>(c(),
                                  "SELECT LIST(ISKLIENT || ':' || CAST(PARPALIKUM AS INTEGER), ' ') FROM "
                                  "(SELECT ISKLIENT, PARPALIKUM FROM O_APMAKS ORDER BY ISN)"),
              QStringLiteral("402:20 403:50"));
    vienotiba();
}

} // namespace
