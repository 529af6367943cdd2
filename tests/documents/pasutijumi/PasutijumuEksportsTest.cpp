/*
 * Checks which sender an exported order goes to and which conditions skip an order or end the run.
 * The fixture writes orders and client settings, then calls EksportetPasutijumus with recording
 * senders and callbacks in place of the user interface, so messages, questions and folder reads
 * can be compared afterwards. The result is true when the run reached its end, even if some orders
 * were passed over, and false when a check stopped it. The day is fixed, which keeps the date
 * limits repeatable.
 */
#include "documents/pasutijumi/PasutijumuEksports.h"
#include "common/data/Accessors.h"
#include "tests/documents/pasutijumi/PasutijumuVide.h"

namespace {

class PasutijumuEksports : public PasutijumuVide {
protected:
    const QDate sodiena{2026, 12, 18};
    // An order of today to client `k`, whose exchange format becomes `formats`.
    int pas(const QString& nr, int k, int formats, const QDateTime& datums = {},
            const QDateTime& termins = {}) {
        // The exchange format belongs to the client, not to the order: a later call for the same
        // client also changes the format of its earlier orders.
        izpildit("UPDATE N_KLIENT SET FTP_TIPS=:F WHERE ISN=:K", {{"F", formats}, {"K", k}});
        const int h = pasutijums(nr, sodiena);
        // Date and term default to midnight of the fixed day; a test passes its own values to
        // reach the limits.
        izpildit("UPDATE O_PASPAV SET ISKLIENT=:K, DATUMS=:D, DAT_PIEGADE=:T WHERE ISN=:H",
                 {{"K", k},
                  {"D", datums.isValid() ? datums : QDateTime(sodiena, QTime(0, 0))},
                  {"T", termins.isValid() ? termins : QDateTime(sodiena, QTime(0, 0))},
                  {"H", h}});
        return h;
    }
    // Commits the prepared data first, then runs the export with callbacks that record into the
    // fixture's members.
    bool eksportet(const std::vector<qint64>& k, const QString& lietotajs = "ANNA") {
        commit();
        EksportaSaskarne s;
        s.sodiena = sodiena;
        s.zinot = [this](const QString& z) { zinas << z; };
        s.jautat = [this](const QString& t, const QString& v) {
            jautajumi << v + ": " + t;
            // An empty answer queue means Yes, so a test queues answers only where it needs a No.
            return atbildes.isEmpty() || atbildes.takeFirst();
        };
        // The folder is handed over as a function and its calls are counted, which shows how often
        // the export asks for it.
        s.edisoftKatalogs = [this] {
            ++katalogaLasijumi;
            return katalogs;
        };
        return EksportetPasutijumus(c(), k, lietotajs, sutitaji, s);
    }
    IerakstitPasutijumuSutisanu sutitaji;
    QStringList zinas, jautajumi;
    QList<bool> atbildes;
    QString katalogs = "/edi/out";
    int katalogaLasijumi = 0;
};

TEST_F(PasutijumuEksports, RoutingByFormat) {
    const int k4 = ievietot("INSERT INTO N_KLIENT (GNOS) VALUES ('Gamma')");
    const int k5 = ievietot("INSERT INTO N_KLIENT (GNOS) VALUES ('Delta')");
    const int k6 = ievietot("INSERT INTO N_KLIENT (GNOS) VALUES ('Epsilon')");
    // formats 0, 2 and 6 are told and passed over; Edisoft's folder is read once for two orders
    const int a = pas("A", k1, 1), b = pas("B", k2, 3), c3 = pas("C", k3, 4), d = pas("D", k4, 5),
              e = pas("E", k5, 2), f = pas("F", k6, 6);
    const int g = pas("G", k5, 2);
    izpildit("UPDATE N_KLIENT SET FTP_TIPS=0 WHERE ISN=:K", {{"K", k5}});
    EXPECT_TRUE(eksportet({a, b, c3, d, e, f, g}));
    // Format 1 goes to Dravex, 4 to Telema, 3 and 5 to Edisoft, which also receives the folder and
    // the format number.
    EXPECT_EQ(
        sutitaji.sutitie,
        QStringList({QStringLiteral("Dravex %1").arg(a), QStringLiteral("Edisoft %1 /edi/out 3").arg(b),
                     QStringLiteral("Telema %1").arg(c3), QStringLiteral("Edisoft %1 /edi/out 5").arg(d)}));
    EXPECT_EQ(katalogaLasijumi, 1);
    // The messages belong to E, F and G in this order, so index 1 is the one for F.
    ASSERT_EQ(zinas.size(), 3);
    EXPECT_EQ(zinas[1],
              "Pasūtījuma : 18.12.2026 pasūtījumu Nr.F\n piegādātājam Epsilon no Noliktava A\n\n nav "
              "iestādīts datu apmaiņas formāts, eksports nenotiks !!!");
    EXPECT_EQ(jautajumi.first(),
              "E-pavadzīmes eksporta apstiprinājums: Vai tiešām vēlaties eksportēt 18.12.2026 "
              "pasūtījumu Nr.A\nPiegādātājam Alfa SIA no Noliktava A?");
}

TEST_F(PasutijumuEksports, ChecksThatEndOrSkip) {
    struct Gadijums {
        const char* nosaukums;
        QDateTime datums, termins;
        const char* saraksts; // the client's LIETOT_EL_PAS
        QString lietotajs;
        int statuss;
        // bezKataloga leaves the Edisoft folder empty; ne answers the confirmation with No.
        bool bezKataloga, ne;
        // The expected return value: false when the check ends the run, true when the order is
        // sent or just skipped.
        bool lidzGalam;
        const char* zina; // the start of the one message, or empty
        int sutiti;
    };
    const QDateTime d0(QDate(2026, 12, 18), QTime(0, 0));
    // User names are matched whole: "TAVA2" is refused although it is a part of "NOLIKTAVA2",
    // while ADMIN passes without being listed. The 30-day limit counts the time of day: 17.01.2027
    // 00:00 passes and 08:00 on that day does not. A No skips the order without ending the run.
    const std::vector<Gadijums> gadijumi = {
        {"listed user", {}, {}, "KASE1,NOLIKTAVA2,", "NOLIKTAVA2", 0, false, false, true, "", 1},
        {"part of a name",
         {},
         {},
         "KASE1,NOLIKTAVA2,",
         "TAVA2",
         0,
         false,
         false,
         false,
         "Jums nav tiesību sūtīt elektroniski klientam Beta SIA",
         0},
        {"administrator", {}, {}, "KASE1,", "ADMIN", 0, false, false, true, "", 1},
        {"sent already",
         {},
         {},
         "",
         "ANNA",
         1,
         false,
         false,
         false,
         "Pasūtījums jau vienreiz nosūtīts !!!",
         0},
        {"yesterday",
         d0.addDays(-1),
         {},
         "",
         "ANNA",
         0,
         false,
         false,
         false,
         "Pasūtījuma datumam jābūt lielākam",
         0},
        {"term at 30 days", {}, d0.addDays(30), "", "ANNA", 0, false, false, true, "", 1},
        {"term at 30 days 08:00",
         {},
         d0.addDays(30).addSecs(8 * 3600),
         "",
         "ANNA",
         0,
         false,
         false,
         false,
         "Pasūtījuma datums vai termiņš pārsniedz 30 dienas !!!",
         0},
        {"no folder", {}, {}, "", "ANNA", 0, true, false, false, "Nav ievadīts EDISOFT katalogs", 0},
        {"answered No", {}, {}, "", "ANNA", 0, false, true, true, "", 0},
    };
    for (const Gadijums& g : gadijumi) {
        SCOPED_TRACE(g.nosaukums);
        sutitaji.sutitie.clear();
        zinas.clear();
        // Replacing the queue drops an answer that the previous case left unused because a check
        // stopped it before the question.
        atbildes = {!g.ne};
        katalogs = g.bezKataloga ? QString() : QStringLiteral("/edi/out");
        izpildit("UPDATE N_KLIENT SET LIETOT_EL_PAS=:L WHERE ISN=:K",
                 {{"L", QString::fromUtf8(g.saraksts)}, {"K", k2}});
        const int h = pas("X", k2, 3, g.datums, g.termins);
        izpildit("UPDATE O_PASPAV SET FTP_STATUSS=:S WHERE ISN=:H", {{"S", g.statuss}, {"H", h}});
        EXPECT_EQ(eksportet({h}, g.lietotajs), g.lidzGalam);
        EXPECT_EQ(sutitaji.sutitie.size(), g.sutiti);
        if (*g.zina) {
            ASSERT_EQ(zinas.size(), 1);
            EXPECT_TRUE(zinas[0].startsWith(QString::fromUtf8(g.zina))) << zinas[0].toStdString();
        } else {
            EXPECT_TRUE(zinas.isEmpty());
        }
    }
    // the folder's message names the menu item only while it opens a window
    katalogs.clear();
    for (const bool pieejams : {false, true}) {
        // The unary plus turns the lambda into a function pointer, giving both branches of the
        // conditional one type.
        SetIzvelnesPunktaParbaude(pieejams
                                      ? +[](const QString& i) { return i == u"PastjumusaemananoEdisoft1"; }
                                      : IzvelnesPunktaParbaude(nullptr));
        zinas.clear();
        EXPECT_FALSE(eksportet({pas("E", k2, 3)}));
        ASSERT_EQ(zinas.size(), 1);
        EXPECT_EQ(zinas[0].contains(QStringLiteral("Serviss->Datu eksports")), pieejams)
            << zinas[0].toStdString();
        // When the menu item cannot be opened, the message names the setting KatalogsPasutOut
        // instead of the menu path.
        EXPECT_EQ(zinas[0].contains(QStringLiteral("KatalogsPasutOut")), !pieejams) << zinas[0].toStdString();
    }
    // The check is set outside the fixture and would outlast this test, so it is taken off again.
    SetIzvelnesPunktaParbaude(nullptr);
    // an ended run sends nothing after the order that ended it
    sutitaji.sutitie.clear();
    // Yesterday's order comes first and ends the run, so today's order, which could be sent by
    // itself, must not go out either.
    const int vakar = pas("V", k1, 1, d0.addDays(-1)), sodien = pas("S", k1, 1);
    EXPECT_FALSE(eksportet({vakar, sodien}));
    EXPECT_TRUE(sutitaji.sutitie.isEmpty());
    // a Telema failure is told and the run goes on
    sutitaji.telemasKluda = "savienojums";
    zinas.clear();
    EXPECT_TRUE(eksportet({pas("T1", k3, 4), pas("T2", k1, 1)}));
    EXPECT_EQ(zinas, QStringList{"Kļūda nosūtot datus : savienojums"});
    // The recorder also counts the failed Telema attempt, so the two entries are T1 and T2, the
    // latter sent after the failure.
    EXPECT_EQ(sutitaji.sutitie.size(), 2);
}

} // namespace
