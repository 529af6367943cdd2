/*
 * Tests how the total of a return is shared out over the client's waybills and how a share is
 * taken back. The direction decides the table: O_PAVADZ for a supplier, O_PAVOUT for a buyer. A
 * split writes rows to O_ATGSADAL and adds the same amounts to ATGPRECSUM of the waybills, so the
 * tests read both sides and expect them to change together or not at all.
 */
#include "tests/documents/atgriezsana/AtgrVide.h"

#include "documents/atgriezsana/AtgrSadalijums.h"
#include "platform/core/Error.h"

namespace {

class AtgrSadalijums : public AtgrVide {
protected:
    // A return of the given total, and the client's waybills with the given open amounts.
    int atgriezsana(double kopsumma, int virziens = 1, const QDate& d = QDate(2026, 3, 5)) {
        // The return has no lines here, so its total is written directly. It has to be set before
        // a split, which shares out what is left of this sum.
        const int h = atgr("S1", d, virziens, nodA, virziens == 1 ? piegadatajs : pircejs);
        izpildit("UPDATE O_ATGPAV SET KOPSUMMA = :S WHERE ISN = :H", {{"S", kopsumma}, {"H", h}});
        return h;
    }
    int pavadzime(int virziens, const QString& nr, const QDate& d, double kopsumma, double apmaksats = 0,
                  const QString& nelegaliz = "F") {
        // Table and date column depend on the direction and go in as text, since SQL parameters
        // can stand for values but not for names.
        const bool s = virziens == 1;
        return ievietot(QString("INSERT INTO %1 (ISKLIENT, ISNODALA, NR_PAVADZ, %2, KOPSUMMA, APMAKS_SUM, "
                                "ATGPRECSUM, NELEGALIZ) VALUES (:K, :N, :NR, :D, :S, :A, 0, :F)")
                            .arg(s ? "O_PAVADZ" : "O_PAVOUT", s ? "DAT_SANEM" : "DATUMS"),
                        {{"K", s ? piegadatajs : pircejs},
                         {"N", nodA},
                         {"NR", nr},
                         {"D", d},
                         {"S", kopsumma},
                         {"A", apmaksats},
                         {"F", nelegaliz}});
    }
    QString atgriezts(int virziens, const std::vector<int>& pz) {
        QStringList l;
        // QString::number keeps six significant digits by default, which hides rounding noise:
        // 6.68 prints as "6.68". Amounts with more digits would be shortened, so keep test sums
        // small.
        for (const int p : pz)
            l << QString::number(skaitlis(QString("SELECT COALESCE(ATGPRECSUM, 0) FROM %1 WHERE ISN = :P")
                                              .arg(virziens == 1 ? "O_PAVADZ" : "O_PAVOUT"),
                                          {{"P", p}}));
        return l.join(' ');
    }
};

TEST_F(AtgrSadalijums, CandidatesByDirectionApprovalAndOpenAmount) {
    for (const int v : {1, 2}) {
        SCOPED_TRACE(v);
        const int h = atgriezsana(100, v);
        pavadzime(v, "B", QDate(2026, 2, 2), 50, 50);     // fully paid
        // Shares its date with B, was inserted later and is still expected before it, so waybills
        // of one day are ordered by number.
        pavadzime(v, "A", QDate(2026, 2, 2), 40, 0, "T"); // not approved
        pavadzime(v, "C", QDate(2026, 1, 2), 30);         // oldest first
        pavadzime(v, "Z", QDate(2026, 1, 1), 0.01);       // too small to list
        const auto nr = [&](bool arAtlikumu, AtgrApstiprinajums a) {
            QStringList l;
            for (const AtgrKlientaPZ& p : AtgrKlientaPavadzimes(c(), h, arAtlikumu, a))
                l << p.nr;
            return l.join(',');
        };
        EXPECT_EQ(nr(false, AtgrApstiprinajums::Visas), "C,A,B");
        EXPECT_EQ(nr(true, AtgrApstiprinajums::Visas), "C,A");
        EXPECT_EQ(nr(false, AtgrApstiprinajums::Apstiprinatas), "C,B");
        EXPECT_EQ(nr(false, AtgrApstiprinajums::Neapstiprinatas), "A");
    }
}

// With 100 to share and 30, 50 and 40 open, the first two are filled and the third gets the
// remaining 20. With lautAr0 the whole sum goes to the first marked waybill, even beyond its open
// amount.
TEST_F(AtgrSadalijums, SharesOverMarkedWaybills) {
    const struct {
        const char* kas;
        double kopsumma;
        std::vector<double> atverts;
        bool lautAr0;
        const char* sagaida;
    } gadijumi[] = {
        {"three waybills", 100, {30, 50, 40}, false, "30 50 20"},
        {"nothing open is passed over", 100, {0, 30}, false, "0 30"},
        {"the whole remainder on the first", 100, {30, 50}, true, "100 0"},
        {"even one with nothing open", 100, {0, 30}, true, "100 0"},
        {"cents kept whole", 10.006, {3.333, 20}, false, "3.33 6.68"},
        {"nothing left to split", 0, {30}, false, "0"},
    };
    // Runs on across the cases, so the waybills get different numbers and rising dates although
    // they belong to one client.
    int n = 0;
    for (const auto& g : gadijumi) {
        SCOPED_TRACE(g.kas);
        const int h = atgriezsana(g.kopsumma);
        std::vector<int> pz;
        for (const double a : g.atverts) {
            ++n;
            // The total is 100 and all but a is paid, which leaves exactly a open.
            pz.push_back(pavadzime(1, QString::number(n), QDate(2026, 1, 1).addDays(n), 100, 100 - a));
        }
        AtgrSadalit(c(), d.LietotajaDati(), h, pz, g.lautAr0);
        EXPECT_EQ(atgriezts(1, pz), g.sagaida);
        // Rounding to cents may exceed the total slightly: 10.006 is shared as 3.33 and 6.68,
        // together 10.01, so half a cent is allowed on top.
        EXPECT_LE(skaitlis("SELECT COALESCE(SUM(SUMMA), 0) FROM O_ATGSADAL WHERE ISATGPAV = :H", {{"H", h}}),
                  g.kopsumma + 0.005);
    }
}

TEST_F(AtgrSadalijums, SplitTwiceThenUnsplitAndTheDateLock) {
    const int v = 2;
    const int h = atgriezsana(50, v);
    const int pz = pavadzime(v, "P1", QDate(2026, 2, 1), 100);
    EXPECT_EQ(AtgrSadalit(c(), d.LietotajaDati(), h, {pz}, false), 1);
    izpildit("UPDATE O_ATGPAV SET KOPSUMMA = 80 WHERE ISN = :H", {{"H", h}});
    // The first split used 50, so raising the total to 80 leaves 30 for the second. It adds a row
    // of its own and the waybill reaches 50 + 30 = 80.
    EXPECT_EQ(AtgrSadalit(c(), d.LietotajaDati(), h, {pz}, false), 1);
    EXPECT_EQ(atgriezts(v, {pz}), "80");
    // The waybill takes over the date of the return, 5 March, and not the day of the split.
    EXPECT_EQ(skaitlis("SELECT EXTRACT(DAY FROM ATGRPRDAT) FROM O_PAVOUT WHERE ISN = :P", {{"P", pz}}), 5);
    EXPECT_EQ(
        skaitlis("SELECT COUNT(*) FROM O_ATGSADAL WHERE ISATGPAV = :H AND NR_PAVADZ = 'P1'", {{"H", h}}), 2);
    // The highest key belongs to the later split of 30. Deleting it brings the waybill back to 50
    // and leaves 30 unshared.
    const int otra = int(skaitlis("SELECT MAX(ISN) FROM O_ATGSADAL WHERE ISATGPAV = :H", {{"H", h}}));
    AtgrDzestSadalijumu(c(), d.LietotajaDati(), h, {otra});
    EXPECT_EQ(atgriezts(v, {pz}), "50");
    EXPECT_NEAR(AtgrNesadalitaSumma(c(), h), 30, 1e-9);

    izpildit("INSERT INTO O_DIENAS (DATUMS, FLAG) VALUES ('05.03.2026', 'T')");
    // A locked day is reported here by an exception, while the line actions return a code or a
    // message, so callers need a different way of handling it.
    EXPECT_THROW(AtgrSadalit(c(), d.LietotajaDati(), h, {pz}, false), core::Error);
    EXPECT_THROW(AtgrDzestSadalijumu(c(), d.LietotajaDati(), h, {otra - 1}), core::Error);
    EXPECT_EQ(atgriezts(v, {pz}), "50");
}

TEST_F(AtgrSadalijums, AFailureMidwayChangesNothing) {
    const int h = atgriezsana(100);
    const int a = pavadzime(1, "A", QDate(2026, 1, 1), 30);
    const int b = pavadzime(1, "B", QDate(2026, 1, 2), 100);
    commit();
    // The trigger refuses just waybill B. Of the 100, A would take 30 and B 70, so the failure
    // strikes when part of the work may already be done.
    definet({"CREATE EXCEPTION E_ATGR_SAD 'atteikts'",
             "CREATE TRIGGER ATGR_SAD FOR O_PAVADZ ACTIVE BEFORE UPDATE POSITION 99 AS BEGIN "
             "IF (NEW.NR_PAVADZ = 'B') THEN EXCEPTION E_ATGR_SAD; END"});
    EXPECT_ANY_THROW(AtgrSadalit(c(), d.LietotajaDati(), h, {a, b}, false));
    // Makes anything left over from the failed split permanent, so a share of A that was not
    // undone would show up below.
    commit();
    EXPECT_EQ(atgriezts(1, {a, b}), "0 0");
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_ATGSADAL"), 0);
}

} // namespace
