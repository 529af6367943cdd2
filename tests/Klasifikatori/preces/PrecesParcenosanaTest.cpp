/*
 * Runs VeidotParcenosanasAktu against a test database and checks which departments are asked
 * about, which repricing rows are written and how they are grouped into acts. The fixture sets up
 * one goods item with stock in three departments, and its parcenot helper feeds the call with
 * answers queued in atbildes while recording the question texts in jautats. Standing answers live
 * in st, which is passed to successive calls, so a test that needs a fresh start must reset it.
 * Results are read back from O_PARCPV and O_PARCPR as short strings.
 */
#include "Klasifikatori/preces/PrecesParcenosana.h"
#include "common/rakstitaji/RakstitajuPreces.h"
#include "tests/testlib/BibliotekasVide.h"
#include <deque>

namespace {

class PrecesParcenosana : public BibliotekasVide {
protected:
    void SetUp() override {
        // The base setup comes first because the inserts and updates below need its connection.
        BibliotekasVide::SetUp();
        // the act writer finds goods through the program's goods object; here its key and VAT rate
        rakstitaji::Preces().pecIsn = [this](db::Connection&, int isn) {
            rakstitaji::RindasPrece r;
            r.ISN = isn;
            r.NODOKLIS = skaitlis("SELECT NODOKLIS FROM N_KLPREC WHERE ISN = :K", {{"K", isn}});
            return r;
        };
        // The UPDATE that follows would silently change nothing in an empty N_ISI, so a row is put
        // there first.
        if (skaitlis("SELECT COUNT(*) FROM N_ISI") == 0) izpildit("INSERT INTO N_ISI (ISN) VALUES (1)");
        izpildit("UPDATE N_ISI SET ISIAUTPARC = 'T'");
        p = ievietot(
            "INSERT INTO N_KLPREC (GNOS, ARTIKULS, ISPRGRUPA, NODOKLIS) VALUES ('Prece', 'A1', 1, 21)");
        // A and C sell at price 1 and B at price 2; the case limited to the department's own price
        // relies on B being the one that differs.
        a = nod("A", 1);
        b = nod("B", 2);
        cc = nod("C", 1);
        atlikums(a, 5);
        atlikums(b, 3);
        atlikums(cc, 2);
        commit();
    }
    void TearDown() override {
        // The hook is global and its lambda captures this fixture, so it must be cleared before
        // the fixture is gone, or a later call would use a dangling pointer.
        rakstitaji::Preces().pecIsn = nullptr;
        BibliotekasVide::TearDown();
    }
    // citi is pasted into the UPDATE as SQL text, so pass literal assignments such as FLAG_3D =
    // 'T', not values that need quoting.
    int nod(const QString& gnos, int cenkods, const QString& citi = {}) {
        const int k =
            ievietot("INSERT INTO N_DEPART (GNOS, CENKODS) VALUES (:G, :C)", {{"G", gnos}, {"C", cenkods}});
        if (!citi.isEmpty()) izpildit("UPDATE N_DEPART SET " + citi + " WHERE ISN = :K", {{"K", k}});
        return k;
    }
    void atlikums(int nodala, double q) {
        izpildit("INSERT INTO O_TEKATLIK (ISPRECE, ISNODALA, NELEGALIZ, ATLIKUMS) VALUES (:P, :N, 'F', :Q)",
                 {{"P", p}, {"N", nodala}, {"Q", q}});
    }
    // nodalas limits the departments as a comma-ended key list, empty meaning no limit; pirma is
    // the receiving department, 0 for none. Because st is passed on every call, answers given in
    // one call can carry over to the next.
    int parcenot(int nr, double jauna, double veca, const QString& nodalas = {}, qint64 pirma = 0) {
        return VeidotParcenosanasAktu(
            c(), p, nr, jauna, veca, nodalas, pirma, st,
            [this](const QString& t1, const QString& t2, QString& veids) {
                jautats << t1 + t2;
                veids = veidsAtbildei;
                // An empty queue answers no, so a test needs to queue just the answers it cares
                // about and any further question leaves that department's price alone.
                if (atbildes.empty()) return ParcenosanasAtbilde::Neparcenot;
                const auto x = atbildes.front();
                atbildes.pop_front();
                return x;
            },
            d.LietotajaDati(), d.FirmasDati());
    }
    // Formats a row as department, price number, old>new price, x quantity and kind, for example
    // "A 1 1>1.01 x5 Parastā". With no kind the string ends in a space. Ordering by R.ISN gives
    // the order of writing.
    QStringList rindas() {
        QStringList r;
        db::Query q(
            c(), "SELECT D.GNOS, R.KADA_CENA, R.CENA_NO, R.CENA_UZ, R.DAUDZUMS, H.AKCIJAS_VEIDS, H.ISN FROM "
                 "O_PARCPR R JOIN O_PARCPV H ON H.ISN = R.ISPARCPV JOIN N_DEPART D ON D.ISN = H.ISNODALA "
                 "WHERE H.PZ_VEIDS = 0 ORDER BY R.ISN");
        for (q.open(); !q.eof(); q.next())
            r << QString("%1 %2 %3>%4 x%5 %6")
                     .arg(q.field(0).asString())
                     .arg(q.field(1).asInt())
                     .arg(q.field(2).asDouble())
                     .arg(q.field(3).asDouble())
                     .arg(q.field(4).asDouble())
                     .arg(q.field(5).asString());
        return r;
    }
    int akti() { return int(skaitlis("SELECT COUNT(*) FROM O_PARCPV WHERE PZ_VEIDS = 0")); }

    int p = 0, a = 0, b = 0, cc = 0;
    ParcenosanasStavoklis st;
    std::deque<ParcenosanasAtbilde> atbildes;
    QStringList jautats;
    QString veidsAtbildei = "Parastā";
};

TEST_F(PrecesParcenosana, SettingAndCentRounding) {
    izpildit("UPDATE N_ISI SET ISIAUTPARC = 'F'");
    commit();
    // With the setting off the call returns 0 before asking anything, although the prices differ
    // and there is stock.
    EXPECT_EQ(parcenot(1, 2, 1), 0);
    EXPECT_EQ(jautats, QStringList());
    izpildit("UPDATE N_ISI SET ISIAUTPARC = 'T'");
    commit();
    EXPECT_EQ(parcenot(1, 1.004, 1.001), 0); // the same in cents
    EXPECT_EQ(jautats, QStringList());
    // One answer for three departments: A is repriced, B and C get the queue's default no, so the
    // call returns 1.
    atbildes = {ParcenosanasAtbilde::Parcenot};
    EXPECT_EQ(parcenot(1, 1.01, 1.0), 1);
    EXPECT_EQ(jautats.value(0), "Nodaļā A palicis       5.00 gab. par veco cenu   1.000");
    EXPECT_EQ(rindas(), QStringList{"A 1 1>1.01 x5 Parastā"});
}

TEST_F(PrecesParcenosana, StockAssortmentAndSkippedDepartments) {
    const int neg = nod("Negatīvs", 1), sort = nod("Sortiments", 1),
              nep = nod("Nepārcenot", 1, "NEPARCENOT = 'T'"), vieta = nod("Vieta", 1, "FLAG_3D = 'T'");
    // Two departments have the same stock of -2 and differ in the assortment row alone, which
    // isolates its effect.
    atlikums(neg, -2);
    atlikums(sort, -2);
    atlikums(nep, 4);
    atlikums(vieta, 4);
    izpildit("INSERT INTO O_SORTIMENTS (FLAG, ISPRGRUPA_PRECE, VEIDS, ISNODALA) VALUES (2, :P, 'I', :N)",
             {{"P", p}, {"N", sort}});
    commit();
    // visas stands for a yes to all given earlier, so no question is expected.
    st.visas = true;
    EXPECT_EQ(parcenot(1, 2, 1), 4);
    EXPECT_EQ(jautats, QStringList());
    // Sortiments is written with quantity 1 in spite of its negative stock, because the item is in
    // its assortment; Negatīvs has no such row and is left out. NEPARCENOT and FLAG_3D departments
    // are left out even with stock 4. The kind is empty since no question supplied one.
    EXPECT_EQ(rindas(), QStringList({"A 1 1>2 x5 ", "B 1 1>2 x3 ", "C 1 1>2 x2 ", "Sortiments 1 1>2 x1 "}));
    // a user limited to some departments is asked only about those
    st = {};
    atbildes = {ParcenosanasAtbilde::Neparcenot};
    parcenot(1, 3, 2, QString("%1,").arg(b));
    EXPECT_EQ(jautats.size(), 1);
    EXPECT_TRUE(jautats.value(0).startsWith("Nodaļā B "));
}

TEST_F(PrecesParcenosana, StandingAnswers) {
    struct {
        const char* kas;
        ParcenosanasAtbilde atbilde;
        int jautajumi;
        QStringList nodalas;
    } gadijumi[] = {
        {"all", ParcenosanasAtbilde::ParcenotVisas, 1, {"A", "B", "C", "A", "B", "C"}},
        {"none", ParcenosanasAtbilde::NeparcenotNevienu, 1, {}},
        {"receiving department", ParcenosanasAtbilde::TikaiSanemsanasNodala, 1, {"B", "B"}},
        {"own price", ParcenosanasAtbilde::TikaiNodalasCenu, 1, {"B", "B"}},
    };
    for (const auto& g : gadijumi) {
        // Rows go before their headers, as O_PARCPR refers to O_PARCPV through ISPARCPV.
        izpildit("DELETE FROM O_PARCPR");
        izpildit("DELETE FROM O_PARCPV");
        commit();
        st = {};
        jautats.clear();
        atbildes = {g.atbilde};
        // two prices of one save: the answer of the first stands for the second
        parcenot(2, 2, 1, {}, b);
        // Uses price 2 and receiving department B, so both limiting answers lead to B: it is the
        // receiving department and the one with CENKODS 2.
        parcenot(2, 4, 3, {}, b);
        EXPECT_EQ(jautats.size(), g.jautajumi) << g.kas;
        QStringList n;
        for (const QString& r : rindas())
            n << r.section(' ', 0, 0);
        EXPECT_EQ(n, g.nodalas) << g.kas;
    }
    // the next save clears them
    st.notirit();
    jautats.clear();
    parcenot(2, 5, 4);
    // The queue is empty, so each of the three departments is asked and gets a plain no, which
    // does not stand for the next one.
    EXPECT_EQ(jautats.size(), 3);
}

TEST_F(PrecesParcenosana, OneActPerDepartmentDayAndKind) {
    st.visas = true;
    parcenot(1, 2, 1);
    parcenot(3, 2, 1);
    // Prices 1 and 3 share the three acts of the day, one per department.
    EXPECT_EQ(akti(), 3);
    st.veids = "Cits";
    parcenot(1, 3, 2);
    // Another kind opens three more acts. Three calls over three departments give the 9 rows
    // checked next.
    EXPECT_EQ(akti(), 6);
    EXPECT_EQ(rindas().size(), 9);
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_PARCPV WHERE DATUMS = :D", {{"D", QDate::currentDate()}}), 6);
}

} // namespace
