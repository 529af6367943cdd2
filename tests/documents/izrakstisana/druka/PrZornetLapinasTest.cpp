#include "tests/documents/izrakstisana/druka/IzrDrukasTesti.h"

#include "documents/izrakstisana/druka/PrZornet_LapinasForm.h"
#include "platform/core/Error.h"

namespace {

class LapinasTests : public IzrPavTests {
protected:
    void SetUp() override {
        IzrPavTests::SetUp();
        agents = ins("INSERT INTO N_AGENTS (GNOS) VALUES ('Aivars Kalns') RETURNING ISN");
        otrs = ins("INSERT INTO N_KLIENT (GNOS, ADRESE, IDKODS) VALUES ('Aptieka Ābele', 'Cēsis, Rīgas 2', "
                   "'K-9') RETURNING ISN");
        exec(QStringLiteral("UPDATE N_KLIENT SET IDKODS='K-1' WHERE ISN=%1").arg(klients));
    }
    qint64 lapina(qint64 klientam, const char* nr, qint64 agentam, const QString& komentars = {},
                  const QString& adrese = {}) {
        const qint64 pz =
            parasta(QStringLiteral(", KOMENTARS, ADRESEFREE, ISAGENTS"),
                    QStringLiteral(", %1, %2, %3")
                        .arg(komentars.isEmpty() ? QStringLiteral("NULL") : db::sqlQuote(komentars),
                             adrese.isEmpty() ? QStringLiteral("NULL") : db::sqlQuote(adrese))
                        .arg(agentam));
        exec(QStringLiteral("UPDATE O_PAVOUT SET ISKLIENT=%1, NR_PAVADZ='%2' WHERE ISN=%3")
                 .arg(klientam)
                 .arg(QString::fromLatin1(nr))
                 .arg(pz));
        return pz;
    }
    rep::Document sagatavot(const QString& saraksts) {
        TPrZornet_Lapinas* f = izrForma<TPrZornet_Lapinas>();
        f->UzstaditParametru(QStringLiteral("PavadzISNSaraksts"), saraksts);
        return f->QuickRep1.prepare();
    }
    qint64 agents = 0, otrs = 0;
};

// Blocks by client name; the receiver with the waybill comment, the free address before the client's;
// a missing agent leaves its text empty; a waybill without lines has no block.
TEST_F(LapinasTests, OneBlockPerWaybillWithReceiverAddressAndStoredTotal) {
    const qint64 a = lapina(klients, "201", agents, QStringLiteral("Zvanīt iepriekš"));
    const qint64 b = lapina(otrs, "202", 999, {}, QStringLiteral("Cēsis, Vaļņu 7"));
    const qint64 tuksa = galva(1, 0.21);
    // the stored total prints, not the sum of the lines
    exec(QStringLiteral("UPDATE O_PAVOUT SET KOPSUMMA=99.5 WHERE ISN=%1").arg(a));
    const rep::Document d = sagatavot(QStringLiteral("%1,%2,%3").arg(a).arg(b).arg(tuksa));
    EXPECT_TRUE(testlib::matchesGolden(rep::dump(d), "tests/documents/izrakstisana/druka/lapinas.dump"));
    const struct {
        const char* element;
        const char* text;
    } cases[] = {
        {"DTNrPavadz", "202|201"},
        {"DTAgents", "|Aivars Kalns"},
        {"DTIdKods", "K-9|K-1"},
        {"DTKlientsKoment", "Aptieka Ābele|SIA Piegādātājs \\ Zvanīt iepriekš"},
        {"DTAdrese", "Cēsis, Vaļņu 7|Jelgava, Lielā 3"},
        {"DTKopsumma", "14.62|99.50"},
        // markup and VAT on the price
        {"CENAARPVN", "0.545|1.365|0.100|0.545|1.365|0.100"},
        {"SUMARPVNARATL", "10.890|2.730|1.000|10.890|2.730|1.000"},
        {"lbDTAgents", "Aģents :|Aģents :"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(teksts(d, c.element), QString::fromUtf8(c.text)) << c.element;
    EXPECT_EQ(atskaitesRindas(z.conn(), QString::fromUtf8("PrZornet_Lapinas Lapiņas")), 1);

    exec("UPDATE N_ISI2 SET IZRAGENTANOS='Pārdevējs :'");
    EXPECT_EQ(teksts(sagatavot(QString::number(a)), "lbDTAgents"), QString::fromUtf8("Pārdevējs :"));
}

// Each block stays whole on one page; one that does not fit in the rest starts the next page.
TEST_F(LapinasTests, BlockThatDoesNotFitStartsNewPageAndNoneIsSplit) {
    QStringList saraksts;
    for (int i = 0; i < 9; ++i) {
        const qint64 pz = lapina(klients, "300", agents);
        for (int r = 0; r < 4 + i * 3; ++r)
            rinda(pz, maize, 1, 1, 5);
        saraksts << QString::number(pz);
    }
    const rep::Document d = sagatavot(saraksts.join(QLatin1Char(',')));
    ASSERT_GE(d.pages.size(), 3u);
    int bloki = 0;
    for (const rep::Page& p : d.pages) {
        QString atverts;
        for (const rep::PlacedBand& b : p.bands) {
            if (b.name == QLatin1String("QRGroup1")) {
                EXPECT_TRUE(atverts.isEmpty()) << "an unfinished block before another";
                atverts = b.name;
                ++bloki;
            } else if (b.name == QLatin1String("DetailBand1")) {
                EXPECT_FALSE(atverts.isEmpty()) << "lines without their block's header on the page";
            } else if (b.name == QLatin1String("ChildBand1")) {
                EXPECT_FALSE(atverts.isEmpty());
                atverts.clear();
            }
        }
        EXPECT_TRUE(atverts.isEmpty()) << "a block split over a page end";
    }
    EXPECT_EQ(bloki, 9);
    // a page ends early only because the next block would not fit in its rest (body ends 287 mm)
    for (size_t i = 0; i + 1 < d.pages.size(); ++i) {
        const rep::PlacedBand& pedeja = d.pages[i].bands.back();
        EXPECT_EQ(pedeja.name, QStringLiteral("ChildBand1"));
        double bloks = 0;
        for (const rep::PlacedBand& b : d.pages[i + 1].bands) {
            bloks += b.height;
            if (b.name == QLatin1String("ChildBand1")) break;
        }
        EXPECT_GT(pedeja.top + pedeja.height + bloks, 287.0) << "page " << i + 1;
    }
}

// No marked waybill: no query and no page; a list that is not all integers is refused.
TEST_F(LapinasTests, EmptyListGivesNoReportAndBadListIsRefused) {
    EXPECT_TRUE(sagatavot(QString()).pages.empty());
    EXPECT_THROW(sagatavot(QStringLiteral("1,2) OR (1=1")), core::Error);
    const qint64 a = lapina(klients, "201", agents);
    EXPECT_EQ(sagatavot(QString::number(a)).pages.size(), 1u);
}

} // namespace
