/*
 * Checks the search for document lines without a cost price in March 2024, the question that
 * follows a find, and the notice about stock-taking in the period. Documents are written through
 * the fixture's connection, some by its helpers and some by the SQL helpers here, and the code
 * under test then reads them over that same connection. The table-driven cases that write data
 * roll back the shared transaction first, so that each starts from the fixture's own rows. The
 * last case runs nothing and looks only at the query plans.
 */
#include "tests/reports/AtskaisuFixture.h"

#include "common/data/Accessors.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "reports/ramis/IepirkumaCenuParbaude.h"

namespace {

class IepirkumaCenuParbaudeTests : public AtskaisuTests {
protected:
    // The price goes into the SQL text without quotes, so "0" stores a zero and "NULL" a missing
    // price. The header comes first because its line needs the returned ISN.
    qint64 parvietosana(const char* datums, const char* cena) {
        const qint64 p =
            ins(QStringLiteral("INSERT INTO O_PARPAV (DATUMS, NR_PAVADZ, ISNODALANO, ISNODALAUZ) "
                               "VALUES ('%1', 'T-1', %2, %3) RETURNING ISN")
                    .arg(QString::fromLatin1(datums))
                    .arg(nodala)
                    .arg(veikals));
        exec(
            QStringLiteral("INSERT INTO O_PARPRC (ISPARVPAV, ISPRECE, DAUDZUMS, CENA) VALUES (%1, %2, 1, %3)")
                .arg(p)
                .arg(maize)
                .arg(QString::fromLatin1(cena)));
        return p;
    }
    // Only IEP_CENA varies, again unquoted so that "NULL" works; the selling price stays at 2.00
    // and must not count as a cost price.
    void atgriesana(const char* datums, const char* iepCena) {
        const qint64 a = ins(QStringLiteral("INSERT INTO O_ATGPAV (DATUMS, NR_PAVADZ, ISKLIENT, ISNODALA, "
                                            "FROM_WHAT) VALUES ('%1', 'A-9', %2, %3, 2) RETURNING ISN")
                                 .arg(QString::fromLatin1(datums))
                                 .arg(klients)
                                 .arg(nodala));
        exec(QStringLiteral("INSERT INTO O_ATGPRC (ISATGPAV, ISPRECE, DAUDZUMS, CENA, IEP_CENA) "
                            "VALUES (%1, %2, 1, 2.00, %3)")
                 .arg(a)
                 .arg(udens)
                 .arg(QString::fromLatin1(iepCena)));
    }
    BezPasizmaksas atrast() { return AtrastBezPasizmaksas(z.conn(), nullptr, marts1, marts31); }
};

// The fixture's lines all carry a cost price; each case adds what one check must find, and the
// first check that finds a line wins.
TEST_F(IepirkumaCenuParbaudeTests, ChecksInOrderOnTheirLines) {
    struct {
        const char* nosaukums;
        std::function<void()> dati;
        BezPasizmaksas sagaidits;
    } const gadijumi[] = {
        {"nothing missing", [] {}, BezPasizmaksas::Nav},
        {"a sales line of the last day, at noon, with 0; a transfer too: sales win",
         [this] {
             // Noon on 31.03 fails if the period's end is compared as midnight. The transfer is
             // dated earlier, 10.03, so the expected answer shows that the kind of document
             // decides and not the date.
             const qint64 pz = pavadzime("31.03.2024 12:00", nodala, klients, "F");
             rinda(pz, maize, 1, 2.00, 0);
             parvietosana("10.03.2024", "0");
         },
         BezPasizmaksas::Izrakstisana},
        {"a sales line with NULL",
         [this] {
             const qint64 pz = pavadzime("01.03.2024", nodala, klients, "F");
             // Written by hand because the insert must leave the cost column out; the other cases
             // pass rinda a 0.
             exec(QStringLiteral(
                      "INSERT INTO O_PRCOUT (ISPAVOUT, ISPRECE, DAUDZUMS, CENA) VALUES (%1, %2, 1, 2)")
                      .arg(pz)
                      .arg(maize));
         },
         BezPasizmaksas::Izrakstisana},
        {"a sales line of the next day does not count",
         [this] { rinda(pavadzime("01.04.2024", nodala, klients, "F"), maize, 1, 2.00, 0); },
         BezPasizmaksas::Nav},
        {"only a transfer with 0", [this] { parvietosana("15.03.2024", "0"); }, BezPasizmaksas::Parvietosana},
        {"a transfer with NULL before the period does not count",
         [this] { parvietosana("29.02.2024", "NULL"); }, BezPasizmaksas::Nav},
        {"a return long before the period", [this] { atgriesana("05.01.2020", "NULL"); },
         BezPasizmaksas::Atgriesana},
    };
    // The last two rows differ on purpose: a transfer of 29.02.2024 lies before the period and is
    // ignored, while a return of 05.01.2020 is still found.
    for (const auto& g : gadijumi) {
        SCOPED_TRACE(g.nosaukums);
        // Without this the sales line of the second case would stay and win in every later one.
        z.conn().shared().rollbackRetaining();
        g.dati();
        EXPECT_EQ(atrast(), g.sagaidits);
    }
}

TEST_F(IepirkumaCenuParbaudeTests, OneQuestionAtMostAndYesShows) {
    int jautajumi = 0, paradits = 0;
    QString teksts;
    // The counters are captured by reference and run on over all calls, so the expected numbers
    // below are totals and not per call.
    const auto parbaudit = [&](bool atbilde) {
        ParbaudaIepirkumaCenas(
            z.conn(), marts1, marts31,
            [&](const QString& t) {
                ++jautajumi;
                teksts = t;
                return atbilde;
            },
            [&] { ++paradits; });
    };
    // The answer is ready to be yes, yet with every line priced neither callback may run.
    parbaudit(true);
    EXPECT_EQ(jautajumi, 0);
    EXPECT_EQ(paradits, 0);

    // sales, transfers and returns all without: still one question
    rinda(pzApstiprinata, koks, 1, 3.00, 0);
    parvietosana("15.03.2024", "0");
    atgriesana("15.03.2024", "0");
    parbaudit(false);
    EXPECT_EQ(jautajumi, 1);
    EXPECT_EQ(paradits, 0);
    EXPECT_EQ(teksts, BezPasizmaksasJautajums());
    // The same data asked again gives a second question, and only this yes raises the show count,
    // from 0 to 1.
    parbaudit(true);
    EXPECT_EQ(jautajumi, 2);
    EXPECT_EQ(paradits, 1);
}

// The question names the cost-price menu item only while that item opens its window; otherwise it
// says what holds meanwhile. The question line stays either way.
TEST_F(IepirkumaCenuParbaudeTests, QuestionNamesTheMenuItemOnlyWhenItOpens) {
    const QString pilns = QStringLiteral(
        "Konstatēti ieraksti bez pašizmaksas !!!\n\n Pašizmaksas piešķiršana notiek Serviss->Pašizmaksas "
        "piešķiršana.\nVai parādīt zovade bez pašizmaksas ?");
    const QString pagaidam = QStringLiteral(
        "Konstatēti ieraksti bez pašizmaksas !!!\n\n Pašizmaksas piešķiršana vēl nav pieejama: atskaitē "
        "šīs rindas ir ar pašizmaksu 0. Pārvietošanas un atgriešanas rindām pašizmaksu var ievadīt "
        "dokumentā.\nVai parādīt zovade bez pašizmaksas ?");
    struct {
        const char* nosaukums;
        // A plain null is a valid value and counts as "the item does not open". The third row says
        // yes to every name but the right one, which proves that the check is asked about exactly
        // this item.
        IzvelnesPunktaParbaude parbaude;
        QString sagaidits;
    } const gadijumi[] = {
        {"no check set", nullptr, pagaidam},
        {"the item opens nothing", [](const QString&) { return false; }, pagaidam},
        {"another item opens", [](const QString& i) { return i != QLatin1String("Paizmaksaspieirana1"); },
         pagaidam},
        {"the item opens", [](const QString& i) { return i == QLatin1String("Paizmaksaspieirana1"); }, pilns},
    };
    for (const auto& g : gadijumi) {
        SCOPED_TRACE(g.nosaukums);
        SetIzvelnesPunktaParbaude(g.parbaude);
        EXPECT_EQ(BezPasizmaksasJautajums(), g.sagaidits);
    }
    // The check is set through a free function and outlives the test, so it is put back for the
    // tests that follow.
    SetIzvelnesPunktaParbaude(nullptr);
}

TEST_F(IepirkumaCenuParbaudeTests, StockTakingNoticeByDayAndDepartment) {
    const db::Condition veikala = db::Condition().add(QStringLiteral("ISNODALA"), db::Op::Equal, {veikals});
    struct {
        // The first day is left out as a whole: 01.03 at 15:00 gives no notice, so comparing with
        // midnight of that day would not do. The last day counts at any hour.
        const char* datums;
        bool veikalam;
        bool sagaidits;
    } const gadijumi[] = {
        {"01.03.2024 15:00", false, false}, // the first day: no notice
        {"31.03.2024 18:00", false, true},  // the last day, any hour
        {"01.04.2024", false, false},
        {"15.03.2024", true, false}, // outside the department selection
    };
    for (const auto& g : gadijumi) {
        SCOPED_TRACE(g.datums);
        // Otherwise the act of 31.03 would remain and turn the 01.04 case true.
        z.conn().shared().rollbackRetaining();
        akts(g.datums, "F", {{maize, 1}});
        EXPECT_EQ(InventarizacijaPerioda(z.conn(), nullptr, marts1, marts31,
                                         g.veikalam ? veikala : db::Condition()),
                  g.sagaidits);
    }
    // The act of the last case is still there, but it gave false under this condition, so the true
    // result comes from the shop's own act.
    akts("15.03.2024", "F", {{maize, 1}}, veikals);
    EXPECT_TRUE(InventarizacijaPerioda(z.conn(), nullptr, marts1, marts31, veikala));
}

// Each check and the notice read through an index; no document table is read whole.
TEST_F(IepirkumaCenuParbaudeTests, ChecksReadThroughIndexes) {
    QStringList vaicajumi;
    for (BezPasizmaksas p :
         {BezPasizmaksas::Izrakstisana, BezPasizmaksas::Parvietosana, BezPasizmaksas::Atgriesana})
        vaicajumi << BezPasizmaksasSql(p);
    // The condition changes the SQL text, so both forms are planned. No query is opened, so
    // departments 1 and 2 need not exist.
    vaicajumi << InventarizacijaPeriodaSql({})
              << InventarizacijaPeriodaSql(
                     db::Condition().add(QStringLiteral("ISNODALA"), db::Op::In, {qint64(1), qint64(2)}));
    for (const QString& sql : vaicajumi) {
        db::Query q(z.conn(), sql);
        const QString plans = q.plan();
        SCOPED_TRACE(plans.toStdString());
        // In a Firebird plan NATURAL marks a table read whole. The INDEX check is needed too,
        // since an empty plan would pass the other one.
        EXPECT_TRUE(plans.contains(QLatin1String("INDEX")));
        EXPECT_FALSE(plans.contains(QLatin1String("NATURAL")));
    }
}

} // namespace
