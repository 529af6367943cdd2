#include "documents/pasutijumi/PasutijumuImportsCSV.h"
#include "common/aprekini/KlprecInfo.h"
#include "platform/core/CodePage.h"
#include "platform/core/Error.h"
#include "platform/core/FileLimits.h"
#include "tests/common/rakstitaji/PrecuAizstajejs.h"
#include "tests/documents/pasutijumi/PasutijumuVide.h"
#include "tests/testlib/OuterFiles.h"
#include <QFile>

namespace {

class PasutijumuImportsCSV : public PasutijumuVide {
protected:
    void SetUp() override {
        PasutijumuVide::SetUp();
        pa = prece("ART-A");
        pb = prece("ART-B");
        izpildit("UPDATE N_KLPREC SET NODOKLIS=21, PARDCENA1=6.05");
        izpildit("UPDATE N_KLIENT SET ATLAIDE=-3 WHERE ISN=:K", {{"K", k1}});
        commit();
    }
    QString fails(const QString& teksts, bool utf8) {
        const QString f = mape.filePath(utf8 ? "u.csv" : "w.csv");
        QFile x(f);
        EXPECT_TRUE(x.open(QIODevice::WriteOnly));
        x.write(utf8 ? QByteArray("\xEF\xBB\xBF") + teksts.toUtf8() : core::toCp1257(teksts));
        return f;
    }
    CSVImportaIznakums importet(const QString& teksts, bool utf8 = false,
                                ui::IProgress& gaita = ui::noProgress()) {
        return ImportsNoCSV(
            c(), d.LietotajaDati(), d.FirmasDati(), fails(teksts, utf8), nodA, agents,
            [this](const QString& z) { zinas << z; }, gaita);
    }
    // "number|client|date|term|comment|nodala|agent: article×quantity@price%discount …" per order in key
    // order
    QStringList pasutijumi() {
        QStringList r;
        db::Query h(
            c(), "SELECT ISN, NR_PAVADZ, ISKLIENT, DATUMS, DAT_PIEGADE, KOMENTARS, ISNODALA, ISAGENTS FROM "
                 "O_PASPAV ORDER BY ISN");
        for (h.open(); !h.eof(); h.next()) {
            QString t = QStringList{h.field(1).asString(),
                                    h.field(2).asString(),
                                    h.field(3).asDate().toString("dd.MM.yyyy"),
                                    h.field(4).asDate().toString("dd.MM.yyyy"),
                                    h.field(5).asString(),
                                    QString::number(h.field(6).asInt() == nodA),
                                    QString::number(h.field(7).asInt() == agents)}
                            .join('|') +
                        ":";
            db::Query l(c(),
                        "SELECT P.ARTIKULS, L.DAUDZUMS, L.APSTIPRIN_DAUDZ, L.CENA, L.ATLAIDE FROM O_PASPRC L "
                        "JOIN N_KLPREC P ON P.ISN = L.ISPRECE WHERE L.ISPASPAV=:H ORDER BY L.ISN");
            l.setParam(u"H", h.field(0).asInt());
            for (l.open(); !l.eof(); l.next()) {
                EXPECT_EQ(l.field(1).asDouble(), l.field(2).asDouble());
                t += QStringLiteral(" %1x%2@%3%%4")
                         .arg(l.field(0).asString())
                         .arg(l.field(1).asDouble())
                         .arg(l.field(3).asDouble(), 0, 'f', 4)
                         .arg(l.field(4).asDouble());
            }
            r << t;
        }
        return r;
    }
    int pa = 0, pb = 0;
    QStringList zinas;
    testlib::PrecuAizstajejs precuAvots;
};

// One file in code page 1257 and in UTF-8 with a mark: a title line and an unknown client are left
// out and named, never joined to another client's order; orders open on every change of client or
// number; a price or discount of 0 takes the client's catalogue price or discount; a comma or a point
// reads as the decimal mark; an article that names no goods adds no line.
TEST_F(PasutijumuImportsCSV, OrdersByChangeOfClientAndNumber) {
    const QString teksts = "Klients;Datums;Nr;Termiņš;Komentārs;Artikuls;Daudzums;Cena;Atlaide\r\n"
                           "A1;10.12.2026;7;12.12.2026;Ātri;ART-A;2;12,10;0\r\n"
                           "A1;;7;;;ART-B;1.5;;5\n"
                           "ZZ;10.12.2026;7;12.12.2026;;ART-A;1;1;0\r"
                           " B2 ;11.12.2026;8;13.12.2026;;ART-A;1;6.05;2\n"
                           "A1;10.12.2026;7;12.12.2026;;NAV-TADAS;1;1;0\n";
    TN_KlprecInfo katalogs(c(), d, d, "ART-B", 1);
    katalogs.ISKLIENT = k1;
    katalogs.KLIENTNODALAFLAG = 1;
    katalogs.NoklAtlaide = -3;
    const double cenaB = katalogs.Cena() / 1.21;
    TN_KlprecInfo katalogsA(c(), d, d, "ART-A", 1);
    katalogsA.ISKLIENT = k1;
    katalogsA.KLIENTNODALAFLAG = 1;
    katalogsA.NoklAtlaide = -3;
    katalogsA.Cena();
    const double atlaideA = katalogsA.Atlaide;
    const QStringList gaidits = {
        QStringLiteral("7|%1|10.12.2026|12.12.2026|Ātri|1|1: ART-Ax2@10.0000%%2 ART-Bx1.5@%3%5")
            .arg(k1)
            .arg(atlaideA)
            .arg(cenaB, 0, 'f', 4),
        QStringLiteral("8|%1|11.12.2026|13.12.2026||1|1: ART-Ax1@5.0000%2").arg(k2),
        QStringLiteral("7|%1|10.12.2026|12.12.2026||1|1:").arg(k1)};
    for (const bool utf8 : {false, true}) {
        SCOPED_TRACE(utf8 ? "UTF-8" : "1257");
        izpildit("DELETE FROM O_PASPRC");
        izpildit("DELETE FROM O_PASPAV");
        commit();
        zinas.clear();
        const CSVImportaIznakums iz = importet(teksts, utf8);
        EXPECT_FALSE(iz.partraukts);
        EXPECT_EQ(iz.pasutijumi, 3);
        EXPECT_EQ(iz.rindas, 3);
        EXPECT_EQ(pasutijumi(), gaidits);
        ASSERT_EQ(zinas.size(), 1);
        EXPECT_EQ(zinas[0], "Šīm rindām nav atrasts klients, tās netika ielasītas:\n"
                            "Klients;Datums;Nr;Termiņš;Komentārs;Artikuls;Daudzums;Cena;Atlaide\n"
                            "ZZ;10.12.2026;7;12.12.2026;;ART-A;1;1;0");
    }
    // an empty file writes nothing and says nothing
    izpildit("DELETE FROM O_PASPRC");
    izpildit("DELETE FROM O_PASPAV");
    zinas.clear();
    EXPECT_EQ(importet(QString()).pasutijumi, 0);
    EXPECT_TRUE(pasutijumi().isEmpty());
    EXPECT_TRUE(zinas.isEmpty());
}

// A value the format cannot hold, a date that is none (after the first line of an order too), a file of
// another format and one cut inside its last line: each refuses the whole file with a message naming
// the file and line, and nothing is written.
// Stopped inside the second order, the import keeps the first, undoes the one it was writing and names
// the orders kept.
TEST_F(PasutijumuImportsCSV, StopUndoesTheOrderBeingWritten) {
    ui::RecordingProgress stop;
    stop.cancelAfter = 4;
    const CSVImportaIznakums iz = importet("A1;10.12.2026;1;12.12.2026;;ART-A;1;1;0\n"
                                           "A1;10.12.2026;1;12.12.2026;;ART-B;1;1;0\n"
                                           "A1;10.12.2026;2;12.12.2026;;ART-A;2;1;0\n"
                                           "A1;10.12.2026;2;12.12.2026;;ART-B;2;1;0\n",
                                           false, stop);
    EXPECT_TRUE(iz.partraukts);
    EXPECT_EQ(iz.pasutijumi, 1);
    const QStringList p = pasutijumi();
    ASSERT_EQ(p.size(), 1);
    EXPECT_TRUE(p[0].startsWith("1|")) << p[0].toStdString();
    EXPECT_EQ(db::scalar<int>(c(), "SELECT COUNT(*) FROM O_PASPRC"), 2);
    EXPECT_EQ(zinas, QStringList{"Imports pārtraukts. Saglabāto pasūtījumu skaits: 1"});
}

TEST_F(PasutijumuImportsCSV, AFileWithABadValueWritesNothing) {
    const QString laba = "A1;10.12.2026;1;12.12.2026;;ART-A;1;1;0\n";
    const struct {
        QString teksts;
        const char* zina;
    } cases[] = {
        {laba + "A1;;1;;;ART-B;1e308;1;0\n", "w.csv 2. rindā: daudzums \"1e308\" nav skaitlis"},
        {laba + "A1;;1;;;ART-B;1000000000000;1;0\n", "w.csv 2. rindā: daudzums 1000000000000 ir ārpus"},
        {laba + "A1;;1;;;ART-B;NaN;1;0\n", "w.csv 2. rindā: daudzums \"NaN\" nav skaitlis"},
        {laba + "A1;;1;;;ART-B;1;12,5,1;0\n", "w.csv 2. rindā: cena \"12,5,1\" nav skaitlis"},
        {laba + "A1;;1;;;ART-B;1;1;5000\n", "w.csv 2. rindā: atlaide 5000 ir ārpus"},
        {laba + "A1;31.02.2026;1;;;ART-B;1;1;0\n",
         "w.csv 2. rindā: pasūtījuma datums \"31.02.2026\" nav derīgs"},
        {laba + "A1;10.12.2026;2;0000-00-00;;ART-B;1;1;0\n",
         "w.csv 2. rindā: piegādes datums \"0000-00-00\""},
        {laba + "A1;;2;;;ART-B;1;1;0\n", "w.csv 2. rindā: ar šo rindu sākas pasūtījums, bet tajā nav"},
        {laba + "A1;32.12.2026;2;12.12.2026;;ART-A;1;1;0\n",
         "w.csv 2. rindā: pasūtījuma datums \"32.12.2026\""},
        {laba + "A1;10.12.2026;1;12.12.2026;;ART-B;1", "w.csv 2. rindā: fails ir nepilnīgs"},
        {laba + QString::fromLatin1("PK\x03\x04garbage\n"), "w.csv 2. rindā: fails ir nepilnīgs vai nav"},
        {QStringLiteral("K"), "w.csv 1. rindā: fails ir nepilnīgs vai nav"},
    };
    for (const auto& x : cases) {
        SCOPED_TRACE(x.teksts.toStdString());
        zinas.clear();
        const CSVImportaIznakums iz = importet(x.teksts);
        EXPECT_TRUE(iz.partraukts);
        EXPECT_EQ(iz.pasutijumi, 0);
        ASSERT_EQ(zinas.size(), 1);
        EXPECT_TRUE(zinas[0].startsWith(QStringLiteral("Failā ") + QString::fromUtf8(x.zina)))
            << zinas[0].toStdString();
        EXPECT_TRUE(pasutijumi().isEmpty());
    }
    // a last line without its line end but with all its fields is read
    zinas.clear();
    EXPECT_EQ(importet(laba + "A1;10.12.2026;2;12.12.2026;;ART-B;1;1;0").pasutijumi, 2);
    EXPECT_TRUE(zinas.isEmpty());
}

// The hostile files every reader must refuse: each within 5 s and 200 MB, with the file named.
TEST_F(PasutijumuImportsCSV, HostileFilesRefused) {
    QByteArray laba;
    for (int i = 0; i < 100; ++i)
        laba += "A1;10.12.2026;" + QByteArray::number(i) + ";12.12.2026;;ART-A;" +
                QByteArray::number(i % 9 + 1) + ";1;0\r\n";
    const QString cels = mape.filePath("h.csv");
    for (const testlib::HostileFile& h : testlib::hostileFiles(laba)) {
        // the format alone, without the database a child process may not share
        const testlib::ChildRead r = testlib::writeAndReadHostile(h, cels, [](const QString& f) {
            try {
                PasutijumuCSVRindas(core::readOuterFile(f, core::OuterFile::Csv), QStringLiteral("h.csv"));
            } catch (const core::Error& e) {
                return e.message();
            }
            return QString();
        });
        testlib::expectHostileRefused(h, r, QStringLiteral("h.csv"));
    }
    // and the import itself writes nothing of any of them
    for (const testlib::HostileFile& h : testlib::hostileFiles(laba)) {
        if (h.size > 0 || h.lineBytes > 0) continue;
        QFile f(cels);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(h.bytes);
        f.close();
        zinas.clear();
        ImportsNoCSV(c(), d.LietotajaDati(), d.FirmasDati(), cels, nodA, agents,
                     [this](const QString& z) { zinas << z; });
        ASSERT_EQ(zinas.size(), 1) << h.what;
        EXPECT_TRUE(zinas[0].contains(QStringLiteral("h.csv"))) << h.what;
    }
    EXPECT_TRUE(pasutijumi().isEmpty());
}

} // namespace
