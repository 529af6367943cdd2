/*
 * Checks, on real rows, the query that lists sales waybills and department transfers for a period,
 * and the call that moves chosen documents of both kinds to another vehicle. The fixture extends
 * the rows of its base environment. saraksts() runs the SQL and parameters that
 * ReisuSarakstaVaicajums builds and turns each row into one text, so the list tests compare
 * content and order at once. The reassignment test reads the two document tables and the operation
 * log directly, to see that they change together or not at all.
 */
#include "documents/izrakstisana/piegade/ReisuPieskirsana.h"
#include "common/atlase/AtlasesNosacijumi.h"
#include "tests/documents/izrakstisana/IzrakstOperacijuVide.h"

namespace {

// Waybill L1 (client 401, agent 201, vehicle 301, 02.05.2024) and beside it: L9 of client 402 on
// the period's last day, L0 of the day after, LX without an agent; transfer P1 into department
// 102 by vehicle 302, P2 without a vehicle.
class ReisuTests : public IzrakstOperacijuVide {
protected:
    // The base SetUp has to run first: the rows added here stand beside its waybill L1, and the
    // transfers name department 101, which is not inserted here.
    void SetUp() override {
        IzrakstOperacijuVide::SetUp();
        izpildit("INSERT INTO N_MASINA (ISN, GNOS) VALUES (302, 'Reiss 2')");
        izpildit("INSERT INTO N_DEPART (ISN, GNOS) VALUES (102, 'Veikals')");
        izpildit("INSERT INTO N_KLIENT (ISN, GNOS, ISKLGRUPA) VALUES (402, 'Beta', 7)");
        l9 = pavadzime("L9", 402, QDate(2024, 6, 1));
        pavadzime("L0", 402, QDate(2024, 6, 2));
        // LX loses its agent only after it is inserted. It is missing from the expected lists, as
        // is P2 without a vehicle, so a waybill needs an agent and a transfer needs a vehicle to
        // be listed.
        const int lx = pavadzime("LX");
        izpildit("UPDATE O_PAVOUT SET ISAGENTS = NULL WHERE ISN = :P", {{"P", lx}});
        p1 = parvietojums("P1", 302);
        parvietojums("P2", 0);
        commit();
    }
    // Inserts a transfer from department 101 to 102 and returns its key. A vehicle of 0 is stored
    // as NULL; the date, 10.05.2024, lies inside the default period of saraksts().
    int parvietojums(const char* nr, int masina) {
        return ievietot(
            "INSERT INTO O_PARPAV (ISNODALANO, ISNODALAUZ, ISMASINA, DATUMS, NR_PAVADZ, KOPSUMMA) "
            "VALUES (101, 102, :M, :D, :N, 12.5)",
            {{"M", masina ? db::Value(masina) : db::Value()},
             {"D", QDate(2024, 5, 10)},
             {"N", QString::fromLatin1(nr)}});
    }
    // "NR_PAVADZ KLIENTS/AGENTS/MASINA FLAG" of the list, in its order
    QStringList saraksts(const TAtlasesRezultati* a, QDate no = QDate(2024, 5, 1),
                         QDate lidz = QDate(2024, 6, 1)) {
        // The result is read by column position: 0 holds the client or, for a transfer, the
        // receiving department, 1 the agent, 2 the number, 5 the vehicle and 7 the kind, 1 for a
        // waybill and 2 for a transfer. A changed column order in the query has to be followed
        // here.
        const ReisuSaraksts s = ReisuSarakstaVaicajums(no, lidz, a);
        db::Query q(c(), s.sql);
        q.setParams(s.params);
        QStringList r;
        for (q.open(); !q.eof(); q.next())
            r << QStringLiteral("%1 %2/%3/%4 %5")
                     .arg(q.field(2).asString(), q.field(0).asString().trimmed(),
                          q.field(1).asString().trimmed(), q.field(5).asString())
                     .arg(q.field(7).asInt());
        return r;
    }
    int l9 = 0, p1 = 0;
};

TEST_F(ReisuTests, ListWithAndWithoutTransfers) {
    // A transfer has no agent, so the text of P1 has nothing between its two slashes: receiving
    // department Veikals, vehicle Reiss 2, kind 2.
    const QStringList visi{"L1 Alfa/Ag/Auto 1", "L9 Beta/Ag/Auto 1", "P1 Veikals//Reiss 2 2"};
    EXPECT_EQ(saraksts(nullptr), visi);

    const struct {
        const char* ko;
        std::function<void(TAtlasesRezultati&)> atlasit;
        QStringList gaidits;
    } gadijumi[] = {
        {"client: no transfers",
         [](TAtlasesRezultati& a) {
             a.KlientuNosacijumi({{401}, false, "Alfa"});
         },
         {"L1 Alfa/Ag/Auto 1"}},
        {"client group: no transfers",
         [](TAtlasesRezultati& a) {
             a.KlGrupuNosacijumi({{7}, false, "7"});
         },
         {"L9 Beta/Ag/Auto 1"}},
        {"agent: no transfers",
         [](TAtlasesRezultati& a) {
             a.AgentuNosacijumi({{201}, false, "Ag"});
         },
         {"L1 Alfa/Ag/Auto 1", "L9 Beta/Ag/Auto 1"}},
        {"vehicle: both kinds by their own column",
         [](TAtlasesRezultati& a) {
             a.MasinuNosacijumi({{302}, false, "Reiss 2"});
         },
         {"P1 Veikals//Reiss 2 2"}},
        {"department: the sales department and the receiving one",
         [](TAtlasesRezultati& a) {
             a.NodaluNosacijumi({{102}, false, "Veikals"});
         },
         {"P1 Veikals//Reiss 2 2"}},
    };
    // Each case starts from a fresh selection, so that conditions of one case do not narrow the
    // next.
    for (const auto& g : gadijumi) {
        TAtlasesRezultati a;
        g.atlasit(a);
        EXPECT_EQ(saraksts(&a), g.gaidits) << g.ko;
    }
    // the period's days count whole at both ends, nothing outside it
    EXPECT_EQ(saraksts(nullptr, QDate(2024, 6, 1), QDate(2024, 6, 1)), QStringList{"L9 Beta/Ag/Auto 1"});
}

TEST_F(ReisuTests, ConditionsKeptForTheTripSummary) {
    TAtlasesRezultati a;
    a.MasinuNosacijumi({{302}, false, "Reiss 2"});
    ReisuSaraksts s = ReisuSarakstaVaicajums(QDate(2024, 5, 1), QDate(2024, 6, 1), &a);
    EXPECT_TRUE(s.arParvietojumiem);
    EXPECT_FALSE(s.parvWhere.isEmpty());
    // A copy is needed, because s is overwritten by the second call while the earlier transfer
    // condition must still be passed in and compared.
    const db::Condition ieprieks = s.parvWhere;
    // The client condition joins the vehicle condition already in the selection. Transfers now
    // leave the list, yet the condition handed in as the last argument comes back unchanged in
    // parvWhere.
    a.KlientuNosacijumi({{401}, false, "Alfa"});
    s = ReisuSarakstaVaicajums(QDate(2024, 5, 1), QDate(2024, 6, 1), &a, ieprieks);
    EXPECT_FALSE(s.arParvietojumiem);
    EXPECT_EQ(s.parvWhere.text(), ieprieks.text());
    EXPECT_FALSE(s.sql.contains(QLatin1String("O_PARPAV")));
}

TEST_F(ReisuTests, MixedReassignmentIsOneSave) {
    // Both vehicles in one text, waybill first: 301/302 means L1 is on 301 and P1 on 302.
    const auto masinas = [this] {
        return QString::number(skaitlis("SELECT ISMASINA FROM O_PAVOUT WHERE ISN = :P", {{"P", pav}})) +
               u'/' + QString::number(skaitlis("SELECT ISMASINA FROM O_PARPAV WHERE ISN = :P", {{"P", p1}}));
    };
    const auto zurnals = [this] {
        return skaitlis("SELECT COUNT(*) FROM O_OPERACIJAS WHERE TAUSTINS = 'L' AND PIEZIMES = 'ISMASINA "
                        "MAINA'");
    };
    // The second value is the kind of document and decides the table: 1 for O_PAVOUT, 2 for
    // O_PARPAV. This local d hides the fixture's member, hence this->d in the calls below.
    const std::vector<ReisaDokuments> d{{pav, 1, "L1", QDate(2024, 5, 2)}, {p1, 2, "P1", QDate(2024, 5, 10)}};

    // a refused transfer leaves the waybill before it and the log as they were
    izpildit("CREATE EXCEPTION TEST_REISS 'atteikts'");
    commit();
    izpildit("CREATE TRIGGER TEST_REISS FOR O_PARPAV BEFORE UPDATE AS BEGIN EXCEPTION TEST_REISS; END");
    commit();
    // L1 comes first in the set and would move from 301 to 302 before the trigger refuses P1.
    // Finding 301 afterwards shows that the finished step was undone too.
    EXPECT_THROW(MainitReisu(c(), this->d, d, 302), core::Error);
    EXPECT_EQ(masinas(), QStringLiteral("301/302"));
    EXPECT_EQ(zurnals(), 0);
    izpildit("DROP TRIGGER TEST_REISS");
    commit();

    // L1 is already on 301 and only P1 really moves, but the log is expected to get a row for each
    // document, in the order of the set.
    MainitReisu(c(), this->d, d, 301);
    EXPECT_EQ(masinas(), QStringLiteral("301/301"));
    db::Query q(c(),
                QStringLiteral("SELECT BAZE, ISN_BAZE, NUMURS, DATUMS FROM O_OPERACIJAS WHERE PIEZIMES = "
                               "'ISMASINA MAINA' ORDER BY ISN"));
    QStringList rindas;
    for (q.open(); !q.eof(); q.next())
        rindas << QStringLiteral("%1 %2 %3 %4")
                      .arg(q.field(0).asString(), QString::number(q.field(1).asInt()), q.field(2).asString(),
                           q.field(3).asDate().toString(QStringLiteral("dd.MM")));
    EXPECT_EQ(rindas, (QStringList{QStringLiteral("O_PAVOUT %1 L1 02.05").arg(pav),
                                   QStringLiteral("O_PARPAV %1 P1 10.05").arg(p1)}));
}

} // namespace
