#include "documents/pasutijumi/PasutijumuImportsCSV.h"
#include "common/aprekini/KlprecInfo.h"
#include "platform/core/CodePage.h"
#include "tests/common/rakstitaji/PrecuAizstajejs.h"
#include "tests/documents/pasutijumi/PasutijumuVide.h"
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
    CSVImportaIznakums importet(const QString& teksts, bool utf8 = false) {
        return ImportsNoCSV(c(), fails(teksts, utf8), nodA, agents, [this](const QString& z) { zinas << z; });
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
    TN_KlprecInfo katalogs(c(), "ART-B", 1);
    katalogs.ISKLIENT = k1;
    katalogs.KLIENTNODALAFLAG = 1;
    katalogs.NoklAtlaide = -3;
    const double cenaB = katalogs.Cena() / 1.21;
    TN_KlprecInfo katalogsA(c(), "ART-A", 1);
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

// A date that is no date stops the import at its line with the message: the order before stays whole,
// nothing of the line's order or of the lines after it is written.
TEST_F(PasutijumuImportsCSV, ABadDateStopsAtItsLine) {
    const CSVImportaIznakums iz = importet("A1;10.12.2026;1;12.12.2026;;ART-A;1;1;0\n"
                                           "A1;10.12.2026;1;12.12.2026;;ART-B;1;1;0\n"
                                           "A1;32.12.2026;2;12.12.2026;;ART-A;1;1;0\n"
                                           "A1;10.12.2026;3;12.12.2026;;ART-A;1;1;0\n");
    EXPECT_TRUE(iz.partraukts);
    EXPECT_EQ(iz.pasutijumi, 1);
    ASSERT_EQ(zinas.size(), 1);
    EXPECT_TRUE(zinas[0].startsWith("Kaut kas nav kārtībā ar pasūtījuma rindu:\nA1;32.12.2026;2;"))
        << zinas[0].toStdString();
    EXPECT_TRUE(zinas[0].endsWith("Paziņojums:\n\"32.12.2026\" nav pareizs datums"))
        << zinas[0].toStdString();
    const QStringList p = pasutijumi();
    ASSERT_EQ(p.size(), 1);
    EXPECT_TRUE(p[0].startsWith("1|")) << p[0].toStdString();
    EXPECT_EQ(p[0].count(" ART-"), 2);
}

} // namespace
