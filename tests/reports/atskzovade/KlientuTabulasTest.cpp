#include "tests/reports/atskzovade/AtskZovadeFixture.h"

#include "platform/report/Preview.h"
#include "reports/atskzovade/KlientuTabulas.h"
#include "reports/goods/KlientuStrukturvAtlaseForm.h"
#include "reports/goods/PrRealizPreceKlientsTab2Form.h"

#include <QCoreApplication>
#include <QListWidget>
#include <QTabWidget>
#include <algorithm>

namespace {

// Sales of March 2024 for two agents: agent A with 22 clients (the first with a second address and an
// address holding an apostrophe), agent B with two clients whose addresses hold a colon and a comma,
// each in its own structural unit.
class KlientuTabulasTests : public AtskZovadeTests {
protected:
    void SetUp() override {
        AtskZovadeTests::SetUp();
        db::SaveScope s(z.conn());
        const qint64 grupa = ins("INSERT INTO N_PRGRUP (GNOS) VALUES ('Pārtika') RETURNING ISN");
        exec(QStringLiteral("UPDATE N_KLPREC SET ISPRGRUPA = %1").arg(grupa));
        agentsA = ins("INSERT INTO N_AGENTS (GNOS) VALUES ('Aģents A') RETURNING ISN");
        agentsB = ins("INSERT INTO N_AGENTS (GNOS) VALUES ('Aģents B') RETURNING ISN");
        exec("INSERT INTO N_KL_STRV (ISN, GNOS) VALUES (3, 'Filiāle 3')");
        exec("INSERT INTO N_KL_STRV (ISN, GNOS) VALUES (15, 'Filiāle 15')");
        for (int i = 1; i <= 22; ++i) {
            const qint64 k = ins(QStringLiteral("INSERT INTO N_KLIENT (GNOS) VALUES ('K%1') RETURNING ISN")
                                     .arg(i, 2, 10, QLatin1Char('0')));
            pardot(k, agentsA, i == 1 ? "Rīga, Ostas 1" : "", 0);
            if (i == 1) pardot(k, agentsA, "O'Hara iela 2", 0);
        }
        kolA = ins("INSERT INTO N_KLIENT (GNOS) VALUES ('Kols') RETURNING ISN");
        kolB = ins("INSERT INTO N_KLIENT (GNOS) VALUES ('Komats') RETURNING ISN");
        pardot(kolA, agentsB, "Liepāja: centrs", 3);
        pardot(kolB, agentsB, "Cēsis, Rīgas 5", 15);
        s.commit();
    }
    void pardot(qint64 klients, qint64 agents, const char* adrese, int strv) {
        const qint64 pz = pavadzime("20.03.2024", nodala, klients, "F");
        rinda(pz, maize, 1, 2.0, 1.0);
        db::Query q(z.conn(),
                    QStringLiteral("UPDATE O_PAVOUT SET ISAGENTS = :A, ADRESEFREE = :ADR, ISKLSTRV = :S "
                                   "WHERE ISN = :ISN"));
        q.setParam(u"A", agents);
        q.setParam(u"ADR", *adrese ? db::Value(QString::fromUtf8(adrese)) : db::Value());
        q.setParam(u"S", strv ? db::Value(strv) : db::Value());
        q.setParam(u"ISN", pz);
        q.exec();
    }
    KlientuTabulasAtlase atlase(int apstiprinasana = 0) {
        KlientuTabulasAtlase a;
        a.no = marts1;
        a.lidz = marts31;
        a.apstiprinasana = apstiprinasana;
        return a;
    }
    qint64 agentsA = 0, agentsB = 0, kolA = 0, kolB = 0;
};

// Parts of at most 21 columns, per agent in the agents' name order; each agent's first part starts anew.
TEST_F(KlientuTabulasTests, PartsPerAgentAndTheirColumns) {
    struct {
        int veids, apstiprinasana;
        std::vector<std::pair<qint64, int>> dalas; // agent, columns
        int adreses;                               // address entries over all parts
        QStringList zinas;
    } const gadijumi[] = {
        {7, 0, {{agentsA, 21}, {agentsA, 1}, {agentsB, 2}}, 0, {}},
        // the first client's two addresses give two rows; the apostrophe one is refused, its row stays
        {8,
         0,
         {{agentsA, 21}, {agentsA, 2}, {agentsB, 2}},
         2,
         {QStringLiteral(
              "Klientam K01 struktūrvienības adresē O'Hara iela 2 ir apastrofs('), lūdzu izlabot !!!"),
          QStringLiteral(
              "Klientam Kols struktūrvienības adresē Liepāja: centrs ir simbols (:), lūdzu izlabot !!!")}},
        // no agent split: the fixture's two buyers without an agent too
        {10, 0, {{0, 21}, {0, 5}}, 0, {}},
        {10, 2, {{0, 1}}, 0, {}},
        {15, 0, {{0, 2}}, 2, {}},
    };
    for (const auto& g : gadijumi) {
        SCOPED_TRACE(g.veids * 10 + g.apstiprinasana);
        QStringList zinas;
        const auto dalas = KlientuTabulasDalas(z.conn(), g.veids, atlase(g.apstiprinasana), {},
                                               [&](const QString& t) { zinas << t; });
        ASSERT_EQ(dalas.size(), g.dalas.size());
        int adreses = 0;
        for (size_t i = 0; i < dalas.size(); ++i) {
            EXPECT_EQ(dalas[i].agents, g.dalas[i].first) << i;
            EXPECT_EQ(dalas[i].klienti.size(), g.dalas[i].second) << i;
            adreses += int(dalas[i].adreses.size());
        }
        EXPECT_EQ(adreses, g.adreses);
        EXPECT_EQ(zinas, g.zinas);
    }
    // by client name; the address with a comma is one column's text, as it stands
    const auto dalas8 = KlientuTabulasDalas(z.conn(), 8, atlase(), {}, {});
    EXPECT_EQ(dalas8.back().adreses, QVariantList{QStringLiteral("Cēsis, Rīgas 5")});
    EXPECT_EQ(dalas8.back().klienti, (QVariantList{kolA, kolB}));
}

// A waybill whose agent's row is gone is still a sale of its client: the agent gets a part of its own.
TEST_F(KlientuTabulasTests, AnAgentWithoutItsRowKeepsItsClients) {
    qint64 k = 0;
    {
        db::SaveScope s(z.conn());
        k = ins("INSERT INTO N_KLIENT (GNOS) VALUES ('Bez aģenta') RETURNING ISN");
        pardot(k, 999999, "", 0);
        s.commit();
    }
    const auto dalas = KlientuTabulasDalas(z.conn(), 7, atlase(), {}, {});
    ASSERT_FALSE(dalas.empty());
    const auto i = std::find_if(dalas.begin(), dalas.end(), [](const auto& d) { return d.agents == 999999; });
    ASSERT_NE(i, dalas.end());
    EXPECT_EQ(i->klienti, QVariantList{k});
}

// Approved waybills are those not flagged 'T': one without a flag keeps its client among the approved.
TEST_F(KlientuTabulasTests, AWaybillWithoutAFlagIsApproved) {
    qint64 k = 0;
    {
        db::SaveScope s(z.conn());
        k = ins("INSERT INTO N_KLIENT (GNOS) VALUES ('Bez karoga') RETURNING ISN");
        pardot(k, agentsB, "", 0);
        exec(QStringLiteral("UPDATE O_PAVOUT SET NELEGALIZ = NULL WHERE ISKLIENT = %1").arg(k));
        s.commit();
    }
    for (int veids : {7, 10}) {
        SCOPED_TRACE(veids);
        bool ir = false;
        for (const KlientuTabulasDala& d : KlientuTabulasDalas(z.conn(), veids, atlase(1), {}, {}))
            ir = ir || d.klienti.contains(QVariant(k));
        EXPECT_TRUE(ir);
    }
}

// The structural units as the dialog lists them, and the parts for the units left ticked.
TEST_F(KlientuTabulasTests, StructuralUnits) {
    const auto rindas = KlientuTabulasStrukturvienibas(z.conn(), atlase());
    ASSERT_EQ(rindas.size(), 2u);
    EXPECT_EQ(rindas[0].teksts, QStringLiteral("Kols Filiāle 3"));
    EXPECT_EQ(rindas[0].atslega, 3);
    EXPECT_EQ(rindas[1].atslega, 15);

    const auto dalas = KlientuTabulasDalas(z.conn(), 15, atlase(), {3}, {});
    ASSERT_EQ(dalas.size(), 1u);
    EXPECT_EQ(dalas[0].klienti, QVariantList{kolA});
    EXPECT_EQ(dalas[0].adreses, QVariantList{qint64(3)});
}

// The agents chosen in the dialog limit the agent list; a client condition limits the columns.
TEST_F(KlientuTabulasTests, SelectionLimitsAgentsAndClients) {
    KlientuTabulasAtlase a = atlase();
    a.agenti = db::Condition().add(QStringLiteral("O_PAVOUT.ISAGENTS"), db::Op::In, {agentsB});
    auto dalas = KlientuTabulasDalas(z.conn(), 7, a, {}, {});
    ASSERT_EQ(dalas.size(), 1u);
    EXPECT_EQ(dalas[0].agents, agentsB);

    a = atlase();
    a.klienti = db::Condition().add(QStringLiteral("ISKLIENT"), db::Op::In, {kolA});
    dalas = KlientuTabulasDalas(z.conn(), 10, a, {}, {});
    ASSERT_EQ(dalas.size(), 1u);
    EXPECT_EQ(dalas[0].klienti, QVariantList{kolA});
}

} // namespace

namespace {

// The client and agent lists read the waybills of the period through an index, never a document table whole.
TEST_F(KlientuTabulasTests, PeriodQueriesReadThroughIndexes) {
    KlientuTabulasAtlase a = atlase(1);
    a.nodalas = db::Condition().add(QStringLiteral("O_PAVOUT.ISNODALA"), db::Op::In, {nodala});
    for (int veids : {7, 8, 10, 15})
        for (const QString& sql : KlientuTabulasVaicajumi(veids, a)) {
            db::Query q(z.conn(), sql);
            const QString plans = q.plan();
            SCOPED_TRACE(plans.toStdString());
            EXPECT_TRUE(plans.contains(QLatin1String("O_PAVOUT INDEX")));
            for (const char* tabula : {"O_PAVOUT NATURAL", "O_PRCOUT NATURAL"})
                EXPECT_FALSE(plans.contains(QLatin1String(tabula)));
        }
}

// The sales tab runs the parts as previews of one form, one after another, per agent in name order; a
// refused address is told and its part goes on.
TEST_F(KlientuTabulasTests, HubPreviewsThePartsInTurn) {
    TAtskZovade* h = Hubs();
    h->Lappuses->setCurrentWidget(h->RealizPrecgrup);
    QCoreApplication::processEvents();
    EXPECT_EQ(testlib::clippedTexts(h), QStringList());
    IerakstosaForma f(z.conn(), QStringLiteral("PrRealizPreceKlientsTab2"));
    std::vector<std::pair<qint64, qsizetype>> dalas; // agent, columns
    f.skatot = [&] {
        dalas.emplace_back(f.opcijas[QStringLiteral("AgentaISN")].toLongLong(),
                           f.opcijas[QStringLiteral("KlientuSaraksts")].toList().size());
    };
    klerks.clearShown();
    h->KlientuTabulasRadit(f, 8);
    EXPECT_EQ(dalas, (std::vector<std::pair<qint64, qsizetype>>{{agentsA, 21}, {agentsA, 2}, {agentsB, 2}}));
    EXPECT_EQ(f.opcijas[QStringLiteral("AdresuDalijums")], QVariant(true));
    EXPECT_EQ(f.no, marts1);
    ASSERT_EQ(klerks.shown().size(), 2);
    EXPECT_TRUE(klerks.shown()[0].contains(QStringLiteral("ir apastrofs('), lūdzu izlabot !!!")));
    EXPECT_TRUE(klerks.shown()[1].contains(QStringLiteral("ir simbols (:), lūdzu izlabot !!!")));

    // without agents: one list of every buyer of the period, the fixture's own two included
    dalas.clear();
    h->KlientuTabulasRadit(f, 10);
    EXPECT_EQ(dalas, (std::vector<std::pair<qint64, qsizetype>>{{0, 21}, {0, 5}}));
}

} // namespace

namespace {

// The real table form run as the hub runs it: the address kind in three consecutive parts (agent A in
// two blocks, then agent B), each preview's grand total leaving out the sales to the refused addresses;
// the structural-unit kind through its dialog, "Reverss" and one unit ticked again.
TEST_F(KlientuTabulasTests, RealFormPerPartAndUnitDialog) {
    TAtskZovade* h = Hubs();
    h->Lappuses->setCurrentWidget(h->RealizPrecgrup);
    QCoreApplication::processEvents();
    const auto f = std::make_unique<TPrRealizPreceKlientsTab2>(z.conn());
    KlientuStrukturvAtlasesSlot() = &KlientuStrukturvAtlasit;
    QStringList kopas, pirmie;
    const auto skatit = [&](int dalas) {
        for (int i = 0; i < dalas; ++i)
            klerks.inDialog([&](testlib::Window& d) {
                auto* p = dynamic_cast<rep::PreviewDialog*>(d.widget());
                ASSERT_TRUE(p);
                kopas << textsOf(p->document(), QStringLiteral("shKopSumma")).join(QLatin1Char(' '));
                pirmie << textsOf(p->document(), QStringLiteral("KlNos1")).value(0);
            });
    };
    klerks.clearShown();
    skatit(3);
    h->KlientuTabulasRadit(*f, 8);
    EXPECT_EQ(kopas, (QStringList{"20.0", "2.0", "1.0"})); // the refused address kept its place in the block
    EXPECT_EQ(pirmie, (QStringList{" K01 Rīga, Ostas 1", " K21 ", " Komats Cēsis, Rīgas 5"}));
    EXPECT_EQ(klerks.shown().size(), 2); // the hub's two refused addresses, no column limit

    kopas.clear();
    pirmie.clear();
    klerks.inDialog([&](testlib::Window& d) {
        auto* s = dynamic_cast<TKlientuStrukturvAtlase*>(d.widget());
        ASSERT_TRUE(s);
        ASSERT_EQ(s->chkAtlase->count(), 2);
        d.press(QStringLiteral("Reverss"));
        d.tickItem(QStringLiteral("Kols Filiāle 3"), true);
        d.press(QStringLiteral("Aizvērt"));
    });
    skatit(1);
    h->KlientuTabulasRadit(*f, 15);
    EXPECT_EQ(kopas, QStringList{"1.0"});
    EXPECT_EQ(pirmie, QStringList{" Kols Filiāle 3"});
    EXPECT_EQ(klerks.pendingAnswers(), 0u);
    KlientuStrukturvAtlasesSlot() = nullptr;
}

} // namespace
