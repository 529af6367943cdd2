#include "tests/reports/AtskaisuFixture.h"

#include "common/stock/TekAtlikumi.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "reports/turnover/ApgrozijumaVaicajums.h"

#include <QRegularExpression>
#include <map>
#include <set>

namespace {

// Turnover movements around March 2024: acts in January (wood only) and February, receipts
// before and in the period and on the act's date, a sale before the February act, and a transfer
// from the warehouse to the shop in the period; with the common fixture's sales and return.
class ApgrozijumsTests : public AtskaisuTests {
protected:
    void SetUp() override {
        AtskaisuTests::SetUp();
        db::SaveScope save(z.conn());
        const qint64 grupa =
            ins("INSERT INTO N_PRGRUP (GNOS, GRUPKOD) VALUES ('Pārtika', 'P1') RETURNING ISN");
        exec(QStringLiteral("UPDATE N_KLPREC SET ISPRGRUPA = %1, NODOKLIS = 21").arg(grupa));
        exec(QStringLiteral(
                 "UPDATE N_KLPREC SET ISPRKLIENT = %1, BRUTOSVARS = 0.5, ARTIKULS3 = 'M3' WHERE ISN = %2")
                 .arg(klients)
                 .arg(maize));
        exec(QStringLiteral("UPDATE N_KLPREC SET LITRAZA = 0.5 WHERE ISN = %1").arg(udens));

        aktsJanvaris = akts("10.01.2024", "F", {{koks, 7}});
        aktsFebruaris = akts("20.02.2024", "F", {{maize, 10}, {udens, 20}});
        sanemsana("20.02.2024", maize, 100); // on the base date: not counted
        sanemsana("25.02.2024", maize, 5);
        sanemsana("05.03.2024", udens, 10);
        rinda(pavadzime("01.02.2024", nodala, klients, "F"), koks, 2, 3.00, 2.00);
        const qint64 parv =
            ins(QStringLiteral("INSERT INTO O_PARPAV (DATUMS, ISNODALANO, ISNODALAUZ, NELEGALIZ) "
                               "VALUES ('20.03.2024', %1, %2, 'F') RETURNING ISN")
                    .arg(nodala)
                    .arg(veikals));
        exec(QStringLiteral("INSERT INTO O_PARPRC (ISPARVPAV, ISPRECE, DAUDZUMS, CENA, PARD_CENA, NODOKLIS) "
                            "VALUES (%1, %2, 3, 1.20, 2.00, 21)")
                 .arg(parv)
                 .arg(maize));
        save.commit();
    }

    ApgrozijumaPieprasijums pieprasijums() {
        ApgrozijumaPieprasijums p;
        p.DatNo = marts1;
        p.DatLidz = marts31;
        p.PvnPamats = 1;
        return p;
    }
    void tikaiNoliktava(ApgrozijumaPieprasijums& p) {
        p.NodalasWhere = db::Condition().add("ISNODALA", db::Op::Equal, {nodala});
        p.NodalaNoWhere = db::Condition().add("ISNODALANO", db::Op::Equal, {nodala});
        p.NodalaUzWhere = db::Condition().add("ISNODALAUZ", db::Op::Equal, {nodala});
    }

    // The rows folded as they are read are the statement's: the same columns, rows and order, the
    // same figures.
    void vienadiLasijumi(db::Query& q, const ApgrozijumaPieprasijums& p, const SakumaBaze& b) {
        std::vector<db::FieldDef> lauki;
        std::vector<std::vector<db::Value>> rindas;
        if (!LasitApgrozijumu(z.conn(), nullptr, p, b, lauki, rindas)) {
            EXPECT_TRUE(ApgrozijumsPaNodalam(p));
            return;
        }
        ASSERT_EQ(int(lauki.size()), q.fieldCount());
        for (int i = 0; i < q.fieldCount(); ++i)
            EXPECT_EQ(lauki[size_t(i)].name, q.fieldName(i).toUpper());
        size_t n = 0;
        for (; !q.eof(); q.next(), ++n) {
            ASSERT_LT(n, rindas.size()) << "fewer rows folded than the statement gives";
            const std::vector<db::Value>& r = rindas[n];
            for (int i = 0; i < q.fieldCount(); ++i) {
                const db::Value v = q.field(i).value();
                if (v.isDouble() || r[size_t(i)].isDouble())
                    EXPECT_NEAR(r[size_t(i)].toDouble(), v.toDouble(), 1e-9)
                        << "row " << n << ", " << lauki[size_t(i)].name.toStdString();
                else
                    EXPECT_EQ(r[size_t(i)].toString(), v.toString())
                        << "row " << n << ", " << lauki[size_t(i)].name.toStdString();
            }
        }
        EXPECT_EQ(n, rindas.size());
    }

    // The folded rows summed per PRECE, in the query's order of first appearance.
    std::vector<std::pair<QString, ApgrozijumaKolonnas>> izpildit(const ApgrozijumaPieprasijums& p,
                                                                  bool atbilde, int* jautajumi = nullptr) {
        const SakumaBaze b = ApgrozijumaSakumaBaze(z.conn(), nullptr, p, [&] {
            if (jautajumi) ++*jautajumi;
            return atbilde;
        });
        const ApgrozijumaSql sql = ApgrozijumaVaicajums(p, b);
        db::Query q(z.conn(), sql.teksts);
        for (const auto& [n, v] : sql.parametri.items())
            q.setParam(n, v);
        q.open();
        q.fetchAll();
        vienadiLasijumi(q, p, b);
        q.first();
        std::vector<std::pair<QString, ApgrozijumaKolonnas>> r;
        std::set<std::pair<QString, int>> redzeti;
        for (; !q.eof(); q.next()) {
            const QString nos = q.field(u"PRECE").asString();
            // every goods item's branches come summed in one row (per department with that grouping)
            EXPECT_TRUE(redzeti.insert({nos, q.field(u"ISPRECE").asInt()}).second) << nos.toStdString();
            if (r.empty() || r.back().first != nos) r.push_back({nos, {}});
            const double litraza = q.field(u"LITRAZA").asDouble(), svars = q.field(u"BRUTOSVARS").asDouble();
            r.back().second += SalocitRindu(q, true, [&](int f, double d, double s) {
                return SalocitApgrozijumu(f, d, s, litraza, svars, p.DaudzumaVeids);
            });
        }
        return r;
    }

    qint64 aktsJanvaris = 0, aktsFebruaris = 0;
};

// SAK, SANEMTS, PARV_UZ, IZRAKST, PARV_NO, ATGR, BEIG, S_BEIG per report line.
using Skaitli = std::array<double, 8>;
Skaitli skaitli(const ApgrozijumaKolonnas& k) {
    return {k.SAK_ATLIK, k.SANEMTS, k.PARV_UZ,    k.IZRAKST,
            k.PARV_NO,   k.ATGR,    k.BEIG_ATLIK, std::round(k.S_BEIG_ATLIK * 100) / 100};
}

TEST_F(ApgrozijumsTests, FoldsToHandComputedFigures) {
    struct Gadijums {
        const char* nosaukums;
        std::function<void(ApgrozijumaPieprasijums&)> izvele;
        bool atbilde;
        int jautajumi;
        std::map<QString, Skaitli> gaidits;
    };
    const auto noliktava = [this](ApgrozijumaPieprasijums& p) { tikaiNoliktava(p); };
    const auto optimizets = [this](bool ja) {
        saglabat(QStringLiteral("UPDATE O_PRATL_PAV SET OPTIMIZETS = '%1' WHERE ISN = %2")
                     .arg(ja ? "T" : "F")
                     .arg(aktsFebruaris));
    };
    // the warehouse, per goods base: wood from January's act less February's sale; bread 10 counted + 5
    // received after the act (100 on its date not counted); in March 2 sold, 1 back from a buyer, 3 sent
    const std::map<QString, Skaitli> noliktavaPecPrecem = {
        {"Maize", {15, 0, 0, 2, 3, 1, 11, 13.2}},
        {"Ūdens 0,5 l", {20, 10, 0, 5, 0, 0, 25, 33.0}},
        {"Kokmateriāli", {5, 0, 0, 0, 0, 0, 5, 4.4}},
    };
    const std::vector<Gadijums> gadijumi = {
        {"latest act not optimised: per goods, no question", noliktava, true, 0, noliktavaPecPrecem},
        {"optimised act, answer No: per goods",
         [&](ApgrozijumaPieprasijums& p) {
             optimizets(true);
             tikaiNoliktava(p);
         },
         false, 1, noliktavaPecPrecem},
        {"optimised act, answer Yes: wood has no base",
         [&](ApgrozijumaPieprasijums& p) {
             optimizets(true);
             tikaiNoliktava(p);
         },
         true,
         1,
         {{"Maize", {15, 0, 0, 2, 3, 1, 11, 13.2}}, {"Ūdens 0,5 l", {20, 10, 0, 5, 0, 0, 25, 33.0}}}},
        {"no act before the period: no question, an act inside the period is no base",
         [&](ApgrozijumaPieprasijums& p) {
             optimizets(false);
             tikaiNoliktava(p);
             p.DatNo = QDate(2024, 1, 5);
             p.DatLidz = QDate(2024, 2, 10);
         },
         true,
         0,
         {{"Kokmateriāli", {0, 0, 0, 2, 0, 0, -2, -4.0}}}},
        {"approved only, unapproved latest act: its date is the base, its lines are left out",
         [&](ApgrozijumaPieprasijums& p) {
             saglabat(
                 QStringLiteral("UPDATE O_PRATL_PAV SET NEAPSTIPR = 'T' WHERE ISN = %1").arg(aktsFebruaris));
             tikaiNoliktava(p);
             p.ApstiprinasanasVeids = 1;
         },
         true,
         0,
         {{"Maize", {5, 0, 0, 2, 3, 1, 1, 1.2}},
          {"Ūdens 0,5 l", {0, 10, 0, 5, 0, 0, 5, 9.0}},
          {"Kokmateriāli", {5, 0, 0, 0, 0, 0, 5, 4.4}}}},
        {"the shop, approved only: the transfer in, not the unapproved sale",
         [this](ApgrozijumaPieprasijums& p) {
             p.NodalasWhere = db::Condition().add("ISNODALA", db::Op::Equal, {veikals});
             p.NodalaNoWhere = db::Condition().add("ISNODALANO", db::Op::Equal, {veikals});
             p.NodalaUzWhere = db::Condition().add("ISNODALAUZ", db::Op::Equal, {veikals});
             p.ApstiprinasanasVeids = 1;
         },
         true,
         0,
         {{"Maize", {0, 0, 3, 0, 0, 0, 3, 3.6}}}},
        {"the shop, unapproved only",
         [this](ApgrozijumaPieprasijums& p) {
             p.NodalasWhere = db::Condition().add("ISNODALA", db::Op::Equal, {veikals});
             p.NodalaNoWhere = db::Condition().add("ISNODALANO", db::Op::Equal, {veikals});
             p.NodalaUzWhere = db::Condition().add("ISNODALAUZ", db::Op::Equal, {veikals});
             p.ApstiprinasanasVeids = 2;
         },
         true,
         0,
         {{"Maize", {0, 0, 0, 4, 0, 0, -4, -4.8}}}},
        {"by departments: the transfer under both",
         [](ApgrozijumaPieprasijums& p) {
             p.GrupesanasVeids = 4;
             p.ZovadeIsnWhere = db::Condition();
         },
         true,
         0,
         {{"Noliktava Rīga", {40, 10, 0, 7, 3, 1, 41, 50.6}},
          {"Veikals Cēsis", {0, 0, 3, 4, 0, 0, -1, -1.2}}}},
        {"by suppliers: only bread has one",
         [this](ApgrozijumaPieprasijums& p) {
             tikaiNoliktava(p);
             p.GrupesanasVeids = 3;
         },
         true,
         0,
         {{"SIA Piegādātājs", {15, 0, 0, 2, 3, 1, 11, 13.2}}}},
        {"goods conditions: the goods' supplier and group pick bread",
         [this](ApgrozijumaPieprasijums& p) {
             tikaiNoliktava(p);
             p.KlientuWhere = db::Condition().add("ISPRKLIENT", db::Op::Equal, {klients});
             p.PrecuGrupasWhere = db::Condition().add("ISPRGRUPA", db::Op::IsNotNull);
         },
         true,
         0,
         {{"Maize", {15, 0, 0, 2, 3, 1, 11, 13.2}}}},
        {"gross weight: water has none, its money stays",
         [this](ApgrozijumaPieprasijums& p) {
             tikaiNoliktava(p);
             p.DaudzumaVeids = 2;
             p.ZovadeIsnWhere = db::Condition().add("N_KLPREC.ISN", db::Op::In, {maize, udens});
         },
         true,
         0,
         {{"Maize", {7.5, 0, 0, 1, 1.5, 0.5, 5.5, 13.2}}, {"Ūdens 0,5 l", {0, 0, 0, 0, 0, 0, 0, 33.0}}}},
        // last: it adds an act
        {"a later act of wood in the shop: each department's own base",
         [this](ApgrozijumaPieprasijums& p) {
             akts("25.02.2024", "F", {{koks, 50}}, veikals);
             p.GrupesanasVeids = 4;
             p.ZovadeIsnWhere = db::Condition().add("N_KLPREC.ISN", db::Op::Equal, {koks});
         },
         true,
         0,
         {{"Noliktava Rīga", {5, 0, 0, 0, 0, 0, 5, 4.4}}, {"Veikals Cēsis", {50, 0, 0, 0, 0, 0, 50, 60}}}},
    };
    for (const Gadijums& g : gadijumi) {
        SCOPED_TRACE(g.nosaukums);
        ApgrozijumaPieprasijums p = pieprasijums();
        g.izvele(p);
        int jautajumi = 0;
        std::map<QString, Skaitli> ir;
        for (const auto& [nos, k] : izpildit(p, g.atbilde, &jautajumi)) {
            EXPECT_FALSE(ir.count(nos)) << nos.toStdString() << " comes in two places";
            ir[nos] = skaitli(k);
        }
        EXPECT_EQ(ir, g.gaidits);
        EXPECT_EQ(jautajumi, g.jautajumi);
    }
}

// Money with VAT: a VAT rate left empty on the lines and the goods counts as 0 %, as a 0 does.
TEST_F(ApgrozijumsTests, AnEmptyVatRateCountsAsZero) {
    const char* const tabulas[] = {"N_KLPREC", "O_PRECE", "O_PRCOUT", "O_ATGPRC", "O_PARPRC"};
    const auto likme = [&](const char* vertiba) {
        for (const char* t : tabulas)
            saglabat(
                QStringLiteral("UPDATE %1 SET NODOKLIS = %2").arg(QLatin1String(t), QLatin1String(vertiba)));
    };
    const auto summas = [&](int cenuPamats) {
        ApgrozijumaPieprasijums p = pieprasijums();
        p.PvnPamats = 0;
        p.CenuPamats = cenuPamats;
        p.GrupesanasVeids = 4;
        std::map<QString, Skaitli> r;
        for (const auto& [nos, k] : izpildit(p, true))
            r[nos] = skaitli(k);
        return r;
    };
    for (const int cenuPamats : {0, 1}) {
        SCOPED_TRACE(cenuPamats);
        likme("0");
        const auto arNulli = summas(cenuPamats);
        ASSERT_FALSE(arNulli.empty());
        EXPECT_NE(arNulli.begin()->second[7], 0);
        likme("NULL");
        EXPECT_EQ(summas(cenuPamats), arNulli);
    }
}

// The period's bounds: a document on the first and on the last day counts, an act on the last day
// counts nowhere.
TEST_F(ApgrozijumsTests, PeriodBoundsAndActOnTheLastDay) {
    ApgrozijumaPieprasijums p = pieprasijums();
    tikaiNoliktava(p);
    p.DatNo = QDate(2024, 3, 5);
    p.DatLidz = QDate(2024, 3, 10);
    {
        db::SaveScope save(z.conn());
        akts("10.03.2024", "F", {{tara, 4}});
        save.commit();
    }
    std::map<QString, Skaitli> ir;
    for (const auto& [nos, k] : izpildit(p, true))
        ir[nos] = skaitli(k);
    EXPECT_EQ(ir.at("Ūdens 0,5 l"), (Skaitli{20, 10, 0, 5, 0, 0, 25, 33.0}));
    EXPECT_EQ(ir.at("Depozīta pudele"), (Skaitli{0, 0, 0, 0, 0, 0, 0, 0}));
}

// A reading in a read-only snapshot, as a report form reads, names the goods on an attachment of its
// own: its rows are the shared reading's for every head, a goods item without a group or supplier
// left out alike; a goods card new or renamed in work not yet
// committed is named by the reading that sees it, and one merged away after the snapshot began keeps
// its line.
TEST_F(ApgrozijumsTests, ASnapshotReadingNamesTheGoodsAsTheSharedOne) {
    const auto lasit = [&](db::Transaction* tr, const ApgrozijumaPieprasijums& p) {
        SakumaBaze b;
        b.optimizets = false;
        std::vector<db::FieldDef> lauki;
        std::vector<std::vector<db::Value>> rindas;
        EXPECT_TRUE(LasitApgrozijumu(z.conn(), tr, p, b, lauki, rindas));
        QStringList r;
        for (const auto& rinda : rindas) {
            QStringList x;
            for (const db::Value& v : rinda)
                x << v.toString();
            r << x.join(u'|');
        }
        return r;
    };
    const struct {
        const char* nosaukums;
        std::function<void(ApgrozijumaPieprasijums&)> izvele;
    } gadijumi[] = {
        {"per goods item", [](ApgrozijumaPieprasijums&) {}},
        {"by groups", [](ApgrozijumaPieprasijums& p) { p.GrupesanasVeids = 2; }},
        {"by suppliers", [](ApgrozijumaPieprasijums& p) { p.GrupesanasVeids = 3; }},
        {"by the article", [](ApgrozijumaPieprasijums& p) { p.KartosanasVeids = 1; }},
        {"quantities only", [](ApgrozijumaPieprasijums& p) { p.TikaiDaudzumi = true; }},
        {"the act form", [](ApgrozijumaPieprasijums& p) { p.AktaForma = true; }},
        {"a goods condition",
         [this](ApgrozijumaPieprasijums& p) {
             p.ZovadeIsnWhere = db::Condition().add("N_KLPREC.ISN", db::Op::In, {maize, udens});
         }},
    };
    {
        // a goods item with movements and no group, which no head shows
        db::SaveScope save(z.conn());
        sanemsana("05.03.2024", prece("Bez grupas", "B-1", "", "gab", 0, "F"), 2);
        save.commit();
    }
    for (const auto& g : gadijumi) {
        SCOPED_TRACE(g.nosaukums);
        ApgrozijumaPieprasijums p = pieprasijums();
        g.izvele(p);
        const QStringList koplietota = lasit(nullptr, p);
        EXPECT_FALSE(koplietota.isEmpty());
        const auto tr = z.conn().newTransaction(db::Transaction::Kind::ReadOnlySnapshot);
        EXPECT_EQ(lasit(tr.get(), p), koplietota);
    }

    const ApgrozijumaPieprasijums p = pieprasijums();
    {
        // written in a transaction of the reading's own, not yet committed
        const auto mans = z.conn().newTransaction(db::Transaction::Kind::ReadCommitted);
        db::Query parsaukt(z.conn(),
                           QStringLiteral("UPDATE N_KLPREC SET GNOS = 'Rupjmaize' WHERE ISN = %1").arg(maize),
                           mans.get());
        parsaukt.exec();
        EXPECT_TRUE(lasit(mans.get(), p).join(u'\n').contains(u"Rupjmaize"))
            << "a card renamed in the reading's own unsaved work kept its old name";
        const auto ievietot = [&](const QString& sql) {
            db::Query q(z.conn(), sql, mans.get());
            q.open();
            return q.field(u"ISN").asInt64();
        };
        const qint64 jauna =
            ievietot(QStringLiteral(
                         "INSERT INTO N_KLPREC (GNOS, ARTIKULS, MERVIENIBA, ISPRGRUPA) SELECT 'Jaunā prece', "
                         "'J-1', 'gab', ISPRGRUPA FROM N_KLPREC WHERE ISN = %1 RETURNING ISN")
                         .arg(maize));
        const qint64 pz = ievietot(
            QStringLiteral("INSERT INTO O_PAVADZ (ISNODALA, ISKLIENT, NR_PAVADZ, DAT_PAVADZ, DAT_SANEM, "
                           "NELEGALIZ) VALUES (%1, %2, 'S-J', '10.03.2024', '10.03.2024', 'F') RETURNING ISN")
                .arg(nodala)
                .arg(klients));
        db::Query q(
            z.conn(),
            QStringLiteral("INSERT INTO O_PRECE (ISPAVADZ, ISPRECE, DAUDZUMS, CENA, ATLAIDE, NODOKLIS, "
                           "PARD_CENA) VALUES (%1, %2, 4, 1.20, 0, 21, 2.00)")
                .arg(pz)
                .arg(jauna),
            mans.get());
        q.exec();
        EXPECT_TRUE(lasit(mans.get(), p).join(u'\n').contains(u"Jaunā prece"))
            << "a card of the reading's own unsaved work lost its line";
    }
    // a goods item merged away while the report reads: its card and lines gone after the snapshot began
    const auto tr = z.conn().newTransaction(db::Transaction::Kind::ReadOnlySnapshot);
    tr->start();
    const QStringList pirms = lasit(tr.get(), p);
    ASSERT_TRUE(pirms.join(u'\n').contains(u"Kokmateriāli"));
    {
        db::SaveScope save(z.conn());
        for (const char* t : {"O_PRCOUT", "O_PRECE", "O_ATGPRC", "O_PARPRC", "O_PRATL_PRC"})
            exec(QStringLiteral("DELETE FROM %1 WHERE ISPRECE = %2").arg(QString::fromLatin1(t)).arg(koks));
        exec(QStringLiteral("DELETE FROM N_KLPREC WHERE ISN = %1").arg(koks));
        save.commit();
    }
    EXPECT_EQ(lasit(tr.get(), p), pirms);
}

// Every combination of the builder's choices prepares on Firebird; a bad article number is refused.
TEST_F(ApgrozijumsTests, EveryCombinationPrepares) {
    int sagatavoti = 0;
    for (int grupesana = 1; grupesana <= 4; ++grupesana)
        for (const bool optimizets : {true, false})
            for (int apst = 0; apst <= 2; ++apst)
                for (int cena = 0; cena <= 1; ++cena)
                    for (int pvn = 0; pvn <= 1; ++pvn)
                        for (int art = 1; art <= 6; art += (grupesana == 1 ? 1 : 5)) {
                            ApgrozijumaPieprasijums p = pieprasijums();
                            tikaiNoliktava(p);
                            p.PiegadatajiWhere =
                                db::Condition().add("ISKLIENT", db::Op::In, {klients, pircejs});
                            p.Papild3Where = db::Condition().add("ISPAPILDGRUP3", db::Op::NotIn, {99});
                            p.GrupesanasVeids = grupesana;
                            p.KartosanasVeids = art % 2;
                            p.ApstiprinasanasVeids = apst;
                            p.CenuPamats = cena;
                            p.PvnPamats = pvn;
                            p.ArtikulaNr = QString::number(art);
                            SakumaBaze b;
                            b.optimizets = optimizets;
                            db::Query q(z.conn(), ApgrozijumaVaicajums(p, b).teksts);
                            ASSERT_NO_THROW(q.plan())
                                << grupesana << optimizets << apst << cena << pvn << art;
                            ++sagatavoti;
                        }
    EXPECT_EQ(sagatavoti, 2 * 3 * 2 * 2 * (6 + 3 * 2));
    ApgrozijumaPieprasijums p = pieprasijums();
    p.ArtikulaNr = QStringLiteral("7");
    EXPECT_THROW(ApgrozijumaVaicajums(p, {}), core::Error);
    p.ArtikulaNr = QStringLiteral("1 FROM X");
    EXPECT_THROW(ApgrozijumaVaicajums(p, {}), core::Error);
    // a department column among the goods conditions, and a goods column among the department ones
    p = pieprasijums();
    p.PrecuGrupasWhere = db::Condition().add("ISNODALA", db::Op::Equal, {nodala});
    EXPECT_THROW(ApgrozijumaVaicajums(p, {}), core::Error);
    p = pieprasijums();
    p.NodalasWhere = db::Condition().add("ISPRGRUPA", db::Op::Equal, {1});
    EXPECT_THROW(ApgrozijumaVaicajums(p, {}), core::Error);
}

} // namespace
namespace {

// Each branch drives from its header's date (or department and date) index and reaches its lines by
// header key, with or without departments, in both variants; no document table is read whole, and
// the goods card is reached by its key from the summed rows X.
TEST_F(ApgrozijumsTests, PlanDrivesFromHeaderDates) {
    const QRegularExpression sakums(
        QStringLiteral("JOIN \\(X U (?:W )?(\\w+) INDEX \\((\\w+)\\), X U (?:W )?(\\w+) INDEX \\((\\w+)\\)"));
    for (const bool nodalas : {false, true})
        for (const bool optimizets : {true, false}) {
            SCOPED_TRACE(std::to_string(nodalas) + std::to_string(optimizets));
            ApgrozijumaPieprasijums p = pieprasijums();
            if (nodalas) tikaiNoliktava(p);
            SakumaBaze b;
            b.optimizets = optimizets;
            db::Query q(z.conn(), ApgrozijumaVaicajums(p, b).teksts);
            const QString plans = q.plan();
            // with the per-goods base the movements before and in the period are, over every
            // department, the goods items' balance rows read whole, the year sums they do not hold
            // through their mark's index and the ledger rows of the period's year up to its end through
            // the day index,
            // and one department's ledger rows through their index; only the period's acts are read
            // from their tables, the latest counts before it from the ledger
            EXPECT_EQ(plans.count(QStringLiteral("NATURAL")), optimizets || nodalas ? 0 : 1)
                << plans.toStdString();
            EXPECT_EQ(plans.contains(QStringLiteral("X U H G Y NATURAL")), !optimizets && !nodalas)
                << plans.toStdString();
            EXPECT_EQ(plans.contains(QStringLiteral("X U H G Y INDEX (O_KUSTIBU_GADI_IEKLAUTS")),
                      !optimizets && !nodalas)
                << plans.toStdString();
            EXPECT_EQ(plans.contains(QStringLiteral("X U H G K INDEX (O_KUSTIBAS_DIENA)")),
                      !optimizets && !nodalas)
                << plans.toStdString();
            EXPECT_FALSE(plans.contains(QStringLiteral("O_KUSTIBAS_GADS"))) << plans.toStdString();
            EXPECT_EQ(plans.contains(QStringLiteral("X U H G K INDEX (O_KUSTIBAS_NODALA")),
                      !optimizets && nodalas)
                << plans.toStdString();
            EXPECT_TRUE(plans.contains(QStringLiteral(", N_KLPREC INDEX (RDB$PRIMARY")))
                << plans.toStdString();
            int zari = 0;
            for (auto m = sakums.globalMatch(plans); m.hasNext();) {
                const auto g = m.next();
                if (!g.captured(1).startsWith(QStringLiteral("O_"))) continue; // the per-goods act lookups
                ++zari;
                EXPECT_TRUE(g.captured(2).contains(QStringLiteral("DAT"))) << g.captured(0).toStdString();
                EXPECT_TRUE(g.captured(4).startsWith(QStringLiteral("O_")) &&
                            g.captured(4).contains(QStringLiteral("_IS")))
                    << g.captured(0).toStdString();
            }
            EXPECT_EQ(zari, optimizets ? 14 : 1);
        }
    // a whole year reads its year sums, and of its ledger rows only what its last day holds after
    // midnight, through the index of that day
    ApgrozijumaPieprasijums p = pieprasijums();
    p.DatNo = QDate(2024, 1, 1), p.DatLidz = QDate(2024, 12, 31);
    SakumaBaze b;
    b.optimizets = false;
    db::Query q(z.conn(), ApgrozijumaVaicajums(p, b).teksts);
    const QString plans = q.plan();
    EXPECT_TRUE(plans.contains(QStringLiteral("K INDEX (O_KUSTIBAS_DIENA)"))) << plans.toStdString();
    EXPECT_FALSE(plans.contains(QStringLiteral("O_KUSTIBAS_GADS"))) << plans.toStdString();
}

} // namespace
namespace {

// The forms' own variants keep the fixed plan: the journals' quantity form, the summary form and the
// inventory act form (its optimised variant without the period's document branches), each branch from
// a header date index to its lines by header key, nothing read whole.
TEST_F(ApgrozijumsTests, FormVariantsDriveFromHeaderDates) {
    const QRegularExpression sakums(
        QStringLiteral("JOIN \\(X U (?:W )?(\\w+) INDEX \\((\\w+)\\), X U (?:W )?(\\w+) INDEX \\((\\w+)\\)"));
    struct {
        const char* nosaukums;
        std::function<void(ApgrozijumaPieprasijums&)> izvele;
        bool optimizets;
        int zari;
    } const gadijumi[] = {
        {"journal", [](ApgrozijumaPieprasijums& p) { p.TikaiDaudzumi = true; }, false, 1},
        {"summary", [](ApgrozijumaPieprasijums& p) { p.SummaraForma = true; }, false, 1},
        {"act form, per goods", [](ApgrozijumaPieprasijums& p) { p.AktaForma = true; }, false, 1},
        {"act form, optimised",
         [](ApgrozijumaPieprasijums& p) {
             p.AktaForma = true;
             p.PvnNoKartinas = true;
         },
         true, 8},
    };
    for (const auto& g : gadijumi) {
        SCOPED_TRACE(g.nosaukums);
        ApgrozijumaPieprasijums p = pieprasijums();
        tikaiNoliktava(p);
        g.izvele(p);
        SakumaBaze b;
        b.optimizets = g.optimizets;
        db::Query q(z.conn(), ApgrozijumaVaicajums(p, b).teksts);
        const QString plans = q.plan();
        // the per-goods variants read the department's stock ledger rows once, through its index
        EXPECT_FALSE(plans.contains(QStringLiteral("NATURAL"))) << plans.toStdString();
        EXPECT_EQ(plans.contains(QStringLiteral("X U H G K INDEX (O_KUSTIBAS_NODALA")), !g.optimizets)
            << plans.toStdString();
        int zari = 0;
        for (auto m = sakums.globalMatch(plans); m.hasNext();) {
            const auto k = m.next();
            if (!k.captured(1).startsWith(QStringLiteral("O_"))) continue;
            ++zari;
            EXPECT_TRUE(k.captured(2).contains(QStringLiteral("DAT"))) << k.captured(0).toStdString();
        }
        EXPECT_EQ(zari, g.zari);
    }
}

} // namespace
namespace {

// The per-goods opening balances read from the stock ledger give every row and column the document
// lines gave, for every form, price and VAT basis, approval, grouping and department choice, over
// history holding every kind of movement: receipts, sales with mark-up and discount and returns both
// ways at a VAT rate other than the goods card's, transfers both ways, an unapproved sale, a goods item
// whose movements all precede its act, an unapproved act that still hides what came before it, two
// acts of one day and an act within the period; sales at and after the period's last midnight.
TEST_F(ApgrozijumsTests, LedgerOpeningEqualsTheDocumentLines) {
    {
        db::SaveScope save(z.conn());
        const qint64 pz = pavadzime("05.01.2024", nodala, klients, "F");
        exec(QStringLiteral("INSERT INTO O_PRCOUT (ISPAVOUT, ISPRECE, DAUDZUMS, CENA, IEP_CENA, NODOKLIS, "
                            "PIECENOJ, SKONTO_ATL) VALUES (%1, %2, 3, 2.10, 1.10, 12, 5, -2)")
                 .arg(pz)
                 .arg(udens));
        rinda(pavadzime("06.01.2024", veikals, pircejs, "T"), maize, 1.5, 2.40, 1.25, 12);
        rinda(pavadzime("15.02.2024", veikals, pircejs, "F"), koks, 4, 3.00, 2.00, 21);
        for (const auto& [kur, no] : {std::pair{nodala, 1}, std::pair{veikals, 2}}) {
            const qint64 a =
                ins(QStringLiteral("INSERT INTO O_ATGPAV (DATUMS, NR_PAVADZ, ISKLIENT, ISNODALA, "
                                   "FROM_WHAT, NELEGALIZ) VALUES ('%1', 'A-%2', %3, %4, %2, "
                                   "'F') RETURNING ISN")
                        .arg(no == 1 ? "08.01.2024" : "25.02.2024")
                        .arg(no)
                        .arg(klients)
                        .arg(kur));
            exec(
                QStringLiteral("INSERT INTO O_ATGPRC (ISATGPAV, ISPRECE, DAUDZUMS, CENA, IEP_CENA, NODOKLIS, "
                               "PIECENOJ) VALUES (%1, %2, 2, 1.90, 1.05, 12, 10)")
                    .arg(a)
                    .arg(no == 1 ? udens : maize));
        }
        for (const auto& [datums, no, uz] :
             {std::tuple{"12.01.2024", nodala, veikals}, std::tuple{"26.02.2024", veikals, nodala}}) {
            const qint64 t = ins(QStringLiteral("INSERT INTO O_PARPAV (DATUMS, ISNODALANO, ISNODALAUZ, "
                                                "NELEGALIZ) VALUES ('%1', %2, %3, 'F') RETURNING ISN")
                                     .arg(QString::fromLatin1(datums))
                                     .arg(no)
                                     .arg(uz));
            exec(QStringLiteral(
                     "INSERT INTO O_PARPRC (ISPARVPAV, ISPRECE, DAUDZUMS, CENA, PARD_CENA, NODOKLIS) "
                     "VALUES (%1, %2, 2.5, 1.15, 1.90, 12)")
                     .arg(t)
                     .arg(udens));
        }
        // salt, sold in the shop only before the unapproved act that counts it: with only the approved
        // operations nothing of it is left, not even a line of noughts
        const qint64 sals = prece("Sāls", "S-1", "", "kg", 0, "F");
        exec(QStringLiteral("UPDATE N_KLPREC SET ISPRGRUPA = (SELECT ISPRGRUPA FROM N_KLPREC WHERE ISN = "
                            "%1), NODOKLIS = 21 WHERE ISN = %2")
                 .arg(maize)
                 .arg(sals));
        rinda(pavadzime("10.02.2024", veikals, pircejs, "F"), sals, 1, 1.00, 0.50);
        // in the shop: wood and bread counted by an unapproved act, wood after its only movement there
        akts("27.02.2024", "F", {{maize, 6}, {koks, 1}, {sals, 2}}, veikals, "T");
        // a second act of the shop that day, whose bread counts beside the first's; and an act of the
        // warehouse within March, the latest one before the later periods
        akts("27.02.2024", "F", {{maize, 1}}, veikals);
        akts("15.03.2024", "F", {{udens, 3}});
        // earlier years: water sold in the shop, which no act counts; bread sold in the warehouse
        // before the act that counts it
        rinda(pavadzime("14.05.2022", veikals, pircejs, "F"), udens, 2, 1.10, 0.55, 12);
        rinda(pavadzime("03.11.2023", veikals, pircejs, "T"), udens, 1, 1.20, 0.60);
        rinda(pavadzime("20.12.2023", nodala, klients, "F"), maize, 3, 2.20, 1.15);
        // a sale on the year's last day after its midnight, which a period ending that day leaves out,
        // and on the last day of March one at its midnight, which a period ending then holds, and one
        // after it
        rinda(pavadzime("31.12.2024 15:30:00", veikals, pircejs, "F"), udens, 1, 1.30, 0.65, 12);
        rinda(pavadzime("31.03.2024", nodala, klients, "F"), koks, 1, 3.10, 2.05);
        rinda(pavadzime("31.03.2024 09:15:00", nodala, klients, "F"), maize, 2, 2.50, 1.30);
        save.commit();
    }
    const auto rindas = [&](const ApgrozijumaPieprasijums& p, bool noDokumentiem) {
        SakumaBaze b;
        b.optimizets = false;
        b.noDokumentiem = noDokumentiem;
        const ApgrozijumaSql sql = ApgrozijumaVaicajums(p, b);
        db::Query q(z.conn(), sql.teksts);
        q.setParams(sql.parametri);
        q.open();
        q.fetchAll();
        vienadiLasijumi(q, p, b);
        q.first();
        std::map<std::pair<QString, int>, std::vector<double>> r;
        for (; !q.eof(); q.next()) {
            auto& v = r[{q.field(u"PRECE").asString(), q.field(u"ISPRECE").asInt()}];
            for (int f = 1; f <= ApgrozijumaZari; ++f) {
                v.push_back(q.field(ApgrozijumaDaudzums(f)).asDouble());
                if (!p.TikaiDaudzumi) v.push_back(q.field(ApgrozijumaSumma(f)).asDouble());
            }
        }
        return r;
    };
    struct Forma {
        const char* nosaukums;
        std::function<void(ApgrozijumaPieprasijums&)> izvele;
    } const formas[] = {
        {"turnover", [](ApgrozijumaPieprasijums&) {}},
        {"by departments", [](ApgrozijumaPieprasijums& p) { p.GrupesanasVeids = 4; }},
        // the period's receipts and sales of chosen clients come from the lines, which name them
        {"clients chosen",
         [this](ApgrozijumaPieprasijums& p) {
             p.PiegadatajiWhere = db::Condition().add("ISKLIENT", db::Op::Equal, {klients});
             p.PircejiWhere = db::Condition().add("ISKLIENT", db::Op::Equal, {pircejs});
         }},
        {"journal", [](ApgrozijumaPieprasijums& p) { p.TikaiDaudzumi = true; }},
        {"summary", [](ApgrozijumaPieprasijums& p) { p.SummaraForma = true; }},
        {"act form", [](ApgrozijumaPieprasijums& p) { p.AktaForma = true, p.DatLidz = p.DatNo; }},
        {"act form, card VAT",
         [](ApgrozijumaPieprasijums& p) { p.AktaForma = p.PvnNoKartinas = true, p.DatLidz = p.DatNo; }},
        // a year later every movement before the period is in the years before its own
        {"a later year",
         [](ApgrozijumaPieprasijums& p) { p.DatNo = QDate(2025, 3, 1), p.DatLidz = QDate(2025, 3, 31); }},
        // before the balance rows' year, which then read the year sums alone
        {"an earlier year",
         [](ApgrozijumaPieprasijums& p) { p.DatNo = QDate(2023, 12, 1), p.DatLidz = QDate(2023, 12, 31); }},
        // across the new year: the ledger rows of two years by their days
        {"across the new year",
         [](ApgrozijumaPieprasijums& p) { p.DatNo = QDate(2023, 11, 1), p.DatLidz = QDate(2024, 3, 31); }},
        // whole years: their year sums
        {"a whole year",
         [](ApgrozijumaPieprasijums& p) { p.DatNo = QDate(2024, 1, 1), p.DatLidz = QDate(2024, 12, 31); }},
        {"two whole years",
         [](ApgrozijumaPieprasijums& p) { p.DatNo = QDate(2023, 1, 1), p.DatLidz = QDate(2024, 12, 31); }},
        {"act form a later year, card VAT",
         [](ApgrozijumaPieprasijums& p) {
             p.AktaForma = p.PvnNoKartinas = true, p.DatNo = p.DatLidz = QDate(2025, 3, 1);
         }},
    };
    int salidzinati = 0;
    const auto salidzinat = [&] {
        for (const Forma& f : formas)
            for (const bool noliktava : {false, true})
                for (int apst = 0; apst <= 2; ++apst)
                    for (int cena = 0; cena <= 1; ++cena)
                        for (int pvn = 0; pvn <= 1; ++pvn) {
                            SCOPED_TRACE(std::string(f.nosaukums) + " " + std::to_string(noliktava) +
                                         std::to_string(apst) + std::to_string(cena) + std::to_string(pvn));
                            ApgrozijumaPieprasijums p = pieprasijums();
                            if (noliktava) tikaiNoliktava(p);
                            p.ApstiprinasanasVeids = apst;
                            p.CenuPamats = cena;
                            p.PvnPamats = pvn;
                            f.izvele(p);
                            const auto virsgramata = rindas(p, false), dokumenti = rindas(p, true);
                            ASSERT_EQ(virsgramata.size(), dokumenti.size());
                            for (const auto& [k, v] : dokumenti) {
                                const auto i = virsgramata.find(k);
                                ASSERT_NE(i, virsgramata.end()) << k.first.toStdString();
                                for (size_t n = 0; n < v.size(); ++n)
                                    EXPECT_NEAR(i->second[n], v[n], 1e-9)
                                        << k.first.toStdString() << " column " << n;
                            }
                            ++salidzinati;
                        }
    };
    // the year sums alone; then with the balance rows of the years before 2024; then with a line of
    // 2022 saved after them, which they do not hold; then with it folded into them
    {
        SCOPED_TRACE("year sums");
        salidzinat();
    }
    EXPECT_GT(SalocitKustibas(z.conn()), 0);
    EXPECT_GT(
        db::scalar<int>(z.conn(), QStringLiteral("SELECT COUNT(*) FROM O_KUSTIBU_LIDZ WHERE GADS = 2024")),
        0);
    {
        SCOPED_TRACE("balance rows");
        salidzinat();
    }
    {
        db::SaveScope save(z.conn());
        rinda(pavadzime("30.06.2022", veikals, pircejs, "F"), udens, 4, 1.00, 0.50, 12);
        save.commit();
    }
    EXPECT_EQ(
        db::scalar<int>(
            z.conn(),
            QStringLiteral("SELECT COUNT(*) FROM O_KUSTIBU_GADI WHERE IEKLAUTS IS NULL AND GADS < 2024")),
        1);
    {
        SCOPED_TRACE("a line after the balance rows");
        salidzinat();
    }
    SalocitKustibas(z.conn());
    EXPECT_EQ(
        db::scalar<int>(
            z.conn(),
            QStringLiteral("SELECT COUNT(*) FROM O_KUSTIBU_GADI WHERE IEKLAUTS IS NULL AND GADS < 2024")),
        0);
    EXPECT_EQ(
        db::scalar<int>(
            z.conn(),
            QStringLiteral("SELECT COUNT(*) FROM (SELECT 1 X FROM O_KUSTIBU_LIDZ GROUP BY ISPRECE, VEIDS, "
                           "NELEGALIZ HAVING COUNT(*) > 1)")),
        0);
    {
        SCOPED_TRACE("folded again");
        salidzinat();
    }
    // the whole rebuild writes the year sums anew, and the balance rows with them go
    {
        db::SaveScope save(z.conn());
        PrarekinatKustibas(z.conn(), z.conn().shared(), {});
        save.commit();
    }
    EXPECT_EQ(db::scalar<int>(z.conn(), QStringLiteral("SELECT COUNT(*) FROM O_KUSTIBU_LIDZ")), 0);
    {
        SCOPED_TRACE("rebuilt");
        salidzinat();
    }
    EXPECT_EQ(salidzinati, 5 * 13 * 2 * 3 * 2 * 2);
}

} // namespace

// Over every department a document without one counts nowhere: a sale and a transfer in March with no
// department leave every goods item's figures as they were, on the optimised base (the period read from
// the documents) as on the per-goods one.
TEST_F(ApgrozijumsTests, ADocumentWithoutADepartmentCountsNowhere) {
    saglabat(QStringLiteral("UPDATE O_PRATL_PAV SET OPTIMIZETS = 'T' WHERE ISN = %1").arg(aktsFebruaris));
    const auto skaitliVisam = [this] {
        std::map<QString, Skaitli> r;
        for (const auto& [nos, k] : izpildit(pieprasijums(), true))
            r[nos] = skaitli(k);
        return r;
    };
    const std::map<QString, Skaitli> pirms = skaitliVisam();
    ASSERT_FALSE(pirms.empty());
    {
        db::SaveScope save(z.conn());
        const qint64 pz = ins(QStringLiteral("INSERT INTO O_PAVOUT (DATUMS, NR_PAVADZ, ISKLIENT, NELEGALIZ) "
                                             "VALUES ('12.03.2024', 'P-BEZ', %1, 'F') RETURNING ISN")
                                  .arg(klients));
        rinda(pz, maize, 4, 3.00, 2.00);
        const qint64 parv = ins(QStringLiteral(
            "INSERT INTO O_PARPAV (DATUMS, NELEGALIZ) VALUES ('21.03.2024', 'F') RETURNING ISN"));
        exec(QStringLiteral("INSERT INTO O_PARPRC (ISPARVPAV, ISPRECE, DAUDZUMS, CENA, PARD_CENA, NODOKLIS) "
                            "VALUES (%1, %2, 6, 1.20, 2.00, 21)")
                 .arg(parv)
                 .arg(udens));
        save.commit();
    }
    const std::map<QString, Skaitli> pec = skaitliVisam();
    EXPECT_EQ(pec, pirms);
}
