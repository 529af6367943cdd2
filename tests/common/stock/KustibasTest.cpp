// The stock ledger against the documents: whatever a save, an edit, a removal, an approval or a
// date change does to a document, stock at any date read from the ledger is what the document lines
// give by the stock rule, counted here from the lines alone.
#include "common/stock/Atlikumi.h"
#include "common/stock/TekAtlikumi.h"
#include "platform/db/SaveScope.h"
#include "sesija/Atlikumi.h"
#include "tests/testlib/BibliotekasVide.h"
#include <functional>
#include <map>
#include <tuple>

namespace {

struct Rinda {
    int p, n;
    QDate d;
    double q;
    bool neapst;
    int sert;
};

const QList<QDate> dienas{QDate(2024, 1, 31), QDate(2024, 2, 1),  QDate(2024, 2, 14),
                          QDate(2024, 2, 15), QDate(2024, 2, 29), QDate(2024, 3, 1),
                          QDate(2024, 3, 20), QDate(2024, 4, 30), QDate(9999, 12, 31)};

} // namespace

class KustibasTest : public BibliotekasVide {
protected:
    // Every line's signed movement and every counted line, read from the documents.
    void lasit(std::vector<Rinda>& kust, std::vector<Rinda>& akti) {
        const auto no = [&](std::vector<Rinda>& v, const char* sql) {
            db::Query q(c(), QString::fromLatin1(sql));
            for (q.open(); !q.eof(); q.next()) {
                const int s = q.field(5).isNull() ? 0 : q.field(5).asInt();
                v.push_back({q.field(0).asInt(), q.field(1).asInt(),
                             q.field(2).isNull() ? QDate() : q.field(2).asDate(), q.field(3).asDouble(),
                             q.field(4).asString() == QLatin1String("T"), s <= 1 ? 0 : s});
            }
        };
        no(kust,
           "SELECT L.ISPRECE, H.ISNODALA, H.DAT_SANEM, L.DAUDZUMS, H.NELEGALIZ, L.ISSERTIF FROM O_PRECE L "
           "JOIN O_PAVADZ H ON H.ISN = L.ISPAVADZ");
        no(kust,
           "SELECT L.ISPRECE, H.ISNODALA, H.DATUMS, -L.DAUDZUMS, H.NELEGALIZ, L.ISSERTIF FROM O_PRCOUT L "
           "JOIN O_PAVOUT H ON H.ISN = L.ISPAVOUT");
        no(kust,
           "SELECT L.ISPRECE, H.ISNODALANO, H.DATUMS, -L.DAUDZUMS, H.NELEGALIZ, L.ISSERTIF FROM O_PARPRC "
           "L JOIN O_PARPAV H ON H.ISN = L.ISPARVPAV");
        no(kust,
           "SELECT L.ISPRECE, H.ISNODALAUZ, H.DATUMS, L.DAUDZUMS, H.NELEGALIZ, L.ISSERTIF FROM O_PARPRC "
           "L JOIN O_PARPAV H ON H.ISN = L.ISPARVPAV");
        no(kust, "SELECT L.ISPRECE, H.ISNODALA, H.DATUMS, CASE H.FROM_WHAT WHEN 1 THEN -L.DAUDZUMS ELSE "
                 "L.DAUDZUMS END, H.NELEGALIZ, L.ISSERTIF FROM O_ATGPRC L JOIN O_ATGPAV H ON H.ISN = "
                 "L.ISATGPAV WHERE H.FROM_WHAT IN (1, 2)");
        no(akti,
           "SELECT L.ISPRECE, H.ISNODALA, H.DATUMS, L.DAUDZUMS, H.NEAPSTIPR, L.ISSERTIF FROM O_PRATL_PRC "
           "L JOIN O_PRATL_PAV H ON H.ISN = L.ISPRATLPAV");
    }

    // The rule: the newest count on or before the day (every count of that day), plus the movements
    // of the later days up to the day. apst 0 all, 1 approved, 2 not approved; sert -1 all.
    static double atlikums(const std::vector<Rinda>& kust, const std::vector<Rinda>& akti, int p, int n,
                           const QDate& d, int apst, int sert) {
        const auto der = [&](const Rinda& r) {
            return r.p == p && r.n == n && r.d.isValid() && r.d <= d &&
                   (apst == 0 || (apst == 1) == !r.neapst) && (sert == -1 || r.sert == sert);
        };
        QDate pedejais;
        for (const Rinda& a : akti)
            if (der(a) && (!pedejais.isValid() || a.d > pedejais)) pedejais = a.d;
        double s = 0;
        for (const Rinda& a : akti)
            if (der(a) && a.d == pedejais) s += a.q;
        for (const Rinda& k : kust)
            if (der(k) && (!pedejais.isValid() || k.d > pedejais)) s += k.q;
        return s;
    }

    // Stock of every goods item and department at every day, by approval and certificate, read from the
    // ledger equals the documents; and the month sums equal the ledger's own rows.
    void saskan(const QString& solis) {
        SCOPED_TRACE(solis.toStdString());
        std::vector<Rinda> kust, akti;
        lasit(kust, akti);
        for (int p : preces)
            for (int n : nodalas)
                for (const QDate& d : dienas) {
                    EXPECT_NEAR(ZovadeAtlikumsProc(c(), nullptr, p, n, d),
                                atlikums(kust, akti, p, n, d, 0, -1), 1e-9)
                        << p << " " << n << " " << d.toString(Qt::ISODate).toStdString();
                    EXPECT_NEAR(ZovadeAtlikumsApstiprinatais(this->d, p, n, d),
                                atlikums(kust, akti, p, n, d, 1, -1), 1e-9)
                        << p << " " << n << " " << d.toString(Qt::ISODate).toStdString();
                    EXPECT_NEAR(ZovadeAtlikumsNeapstiprinatais(this->d, p, n, d),
                                atlikums(kust, akti, p, n, d, 2, -1), 1e-9)
                        << p << " " << n << " " << d.toString(Qt::ISODate).toStdString();
                    EXPECT_NEAR(ZovadeAtlikumsSertifProc(c(), nullptr, p, n, 30, d),
                                atlikums(kust, akti, p, n, d, 0, 30), 1e-9)
                        << p << " " << n << " " << d.toString(Qt::ISODate).toStdString();
                }
        EXPECT_EQ(
            skaitlis(QStringLiteral(
                "SELECT COUNT(*) FROM (SELECT ISPRECE, ISNODALA, ZV_MENESIS(DATUMS) M, NELEGALIZ, ISSERTIF, "
                "SUM(DAUDZUMS) Q FROM O_KUSTIBAS WHERE VEIDS <> 7 GROUP BY 1, 2, 3, 4, 5) K FULL JOIN "
                "(SELECT ISPRECE, ISNODALA, MENESIS M, NELEGALIZ, ISSERTIF, SUM(DAUDZUMS) Q FROM "
                "O_KUSTIBU_MENESI GROUP BY 1, 2, 3, 4, 5) B ON B.ISPRECE = K.ISPRECE AND B.ISNODALA = "
                "K.ISNODALA AND B.M = K.M AND B.NELEGALIZ = K.NELEGALIZ AND B.ISSERTIF = K.ISSERTIF "
                "WHERE ABS(COALESCE(K.Q, 0) - COALESCE(B.Q, 0)) > 1E-9")),
            0);
        gadiSaskan();
        // every row as its line gives it now, with the VAT rate and a return's own-price value the
        // turnover reports read
        EXPECT_EQ(
            skaitlis(QStringLiteral(
                "SELECT COUNT(*) FROM O_KUSTIBAS K FULL JOIN ZV_KUSTIBU_AVOTS A ON A.ISRINDA = K.ISRINDA "
                "AND A.VEIDS = K.VEIDS WHERE K.ISRINDA IS NULL OR A.ISRINDA IS NULL OR "
                "ABS(COALESCE(K.IEP_SUMMA, 0) - COALESCE(A.IEP_SUMMA, 0)) > 1E-9 OR "
                "ABS(COALESCE(K.PARD_SUMMA, 0) - COALESCE(A.PARD_SUMMA, 0)) > 1E-9 OR "
                "K.NODOKLIS IS DISTINCT FROM A.NODOKLIS OR K.CENAS_SUMMA IS DISTINCT FROM A.CENAS_SUMMA")),
            0);
    }

    // The year sums equal the ledger's rows over all departments: their count, quantity and each value
    // with and without its rows' VAT rates, per goods item, year, kind and approval.
    void gadiSaskan() {
        const QString gadaSummas = QStringLiteral(
            "%1, SUM(DAUDZUMS) Q, SUM(IEP_SUMMA) I, SUM(PARD_SUMMA) V, SUM(CENAS_SUMMA) C, SUM(%2) IP, "
            "SUM(%3) VP, SUM(%4) CP");
        const QString pvn = QStringLiteral("%1 * (1 + COALESCE(NODOKLIS, 0) / 100.0)");
        const QString starpiba = QStringLiteral(" OR ABS(COALESCE(K.%1, 0) - COALESCE(B.%1, 0)) > 1E-9");
        EXPECT_EQ(skaitlis(QStringLiteral("SELECT COUNT(*) FROM (SELECT ISPRECE, EXTRACT(YEAR FROM DATUMS) G, "
                                          "VEIDS, NELEGALIZ") +
                           gadaSummas.arg(QStringLiteral(", COUNT(*) N"), pvn.arg(QStringLiteral("IEP_SUMMA")),
                                          pvn.arg(QStringLiteral("PARD_SUMMA")),
                                          pvn.arg(QStringLiteral("CENAS_SUMMA"))) +
                           QStringLiteral(" FROM O_KUSTIBAS WHERE VEIDS BETWEEN 1 AND 6 GROUP BY 1, 2, 3, 4) K "
                                          "FULL JOIN (SELECT ISPRECE, GADS G, VEIDS, NELEGALIZ") +
                           gadaSummas.arg(QStringLiteral(", SUM(SKAITS) N"), QStringLiteral("IEP_PVN"),
                                          QStringLiteral("PARD_PVN"), QStringLiteral("CENAS_PVN")) +
                           QStringLiteral(" FROM O_KUSTIBU_GADI GROUP BY 1, 2, 3, 4 HAVING SUM(SKAITS) <> 0) B "
                                          "ON B.ISPRECE = K.ISPRECE AND B.G = K.G AND B.VEIDS = K.VEIDS AND "
                                          "B.NELEGALIZ = K.NELEGALIZ WHERE K.N IS DISTINCT FROM B.N") +
                           starpiba.arg(QStringLiteral("Q")) + starpiba.arg(QStringLiteral("I")) +
                           starpiba.arg(QStringLiteral("V")) + starpiba.arg(QStringLiteral("C")) +
                           starpiba.arg(QStringLiteral("IP")) + starpiba.arg(QStringLiteral("VP")) +
                           starpiba.arg(QStringLiteral("CP"))),
                  0);
    }

    int rinda(const char* tabula, const char* galva, int h) {
        return int(skaitlis(QStringLiteral("SELECT MAX(ISN) FROM %1 WHERE %2 = :H")
                                .arg(QLatin1String(tabula), QLatin1String(galva)),
                            {{"H", h}}));
    }

    QList<int> preces, nodalas;
};

// Each kind of document saved, edited, moved to another day, month or department, approved and
// unapproved, and removed line by line and whole.
TEST_F(KustibasTest, EveryChangeOfEveryDocumentKindKeepsTheLedger) {
    preces = {prece(), prece()};
    nodalas = {nodala(), nodala(), nodala()};
    const int p = preces[0], p2 = preces[1], n = nodalas[0], n2 = nodalas[1], n3 = nodalas[2];
    const QDate d(2024, 2, 14);
    int s = 0, pz = 0, pv = 0, ag = 0, ab = 0, ak = 0;
    const std::vector<std::pair<const char*, std::function<void()>>> soli = {
        {"received", [&] { s = sanemt(p, n, 10, d, "F", 2, 10, 30); }},
        {"second receipt in another month", [&] { sanemt(p, n, 5, QDate(2024, 1, 31), "T"); }},
        {"sold", [&] { pz = pardot(p, n, 3, d); }},
        {"sold back (negative quantity)", [&] { pardot(p, n, -1, QDate(2024, 2, 29)); }},
        {"transferred", [&] { pv = parvietot(p, n, n2, 4, QDate(2024, 2, 15)); }},
        {"returned to the supplier", [&] { ag = atgriezt(p, n, 1, 1, QDate(2024, 3, 1)); }},
        {"returned by a buyer", [&] { ab = atgriezt(p2, n2, 2, 6, d); }},
        {"counted", [&] { ak = akts(p, n2, 20, QDate(2024, 2, 20)); }},
        {"receipt line's quantity edited",
         [&] {
             izpildit(QStringLiteral("UPDATE O_PRECE SET DAUDZUMS = 12 WHERE ISPAVADZ = :H"), {{"H", s}});
         }},
        {"receipt line's goods changed",
         [&] {
             izpildit(QStringLiteral("UPDATE O_PRECE SET ISPRECE = :P WHERE ISPAVADZ = :H"),
                      {{"P", p2}, {"H", s}});
         }},
        {"receipt line's certificate dropped",
         [&] {
             izpildit(QStringLiteral("UPDATE O_PRECE SET ISSERTIF = 1 WHERE ISPAVADZ = :H"), {{"H", s}});
         }},
        {"receipt unapproved",
         [&] {
             izpildit(QStringLiteral("UPDATE O_PAVADZ SET NELEGALIZ = 'T' WHERE ISN = :H"), {{"H", s}});
         }},
        {"receipt moved to the next month",
         [&] {
             izpildit(QStringLiteral("UPDATE O_PAVADZ SET DAT_SANEM = '01.03.2024' WHERE ISN = :H"),
                      {{"H", s}});
         }},
        {"receipt moved to another department",
         [&] {
             izpildit(QStringLiteral("UPDATE O_PAVADZ SET ISNODALA = :N WHERE ISN = :H"),
                      {{"N", n3}, {"H", s}});
         }},
        {"receipt without a date",
         [&] {
             izpildit(QStringLiteral("UPDATE O_PAVADZ SET DAT_SANEM = NULL WHERE ISN = :H"), {{"H", s}});
         }},
        {"receipt dated again",
         [&] {
             izpildit(QStringLiteral("UPDATE O_PAVADZ SET DAT_SANEM = '14.02.2024' WHERE ISN = :H"),
                      {{"H", s}});
         }},
        {"sale line added",
         [&] {
             ievietot(QStringLiteral(
                          "INSERT INTO O_PRCOUT (ISPAVOUT, ISPRECE, DAUDZUMS, CENA) VALUES (:H, :P, 2, 1)"),
                      {{"H", pz}, {"P", p}});
         }},
        {"sale moved back a month",
         [&] {
             izpildit(QStringLiteral("UPDATE O_PAVOUT SET DATUMS = '15.01.2024' WHERE ISN = :H"),
                      {{"H", pz}});
         }},
        {"sale unapproved",
         [&] {
             izpildit(QStringLiteral("UPDATE O_PAVOUT SET NELEGALIZ = 'T' WHERE ISN = :H"), {{"H", pz}});
         }},
        {"sale line's VAT rate changed",
         [&] {
             izpildit(QStringLiteral("UPDATE O_PRCOUT SET NODOKLIS = 12 WHERE ISPAVOUT = :H"), {{"H", pz}});
         }},
        {"sale line removed",
         [&] {
             izpildit(QStringLiteral("DELETE FROM O_PRCOUT WHERE ISN = :R"),
                      {{"R", rinda("O_PRCOUT", "ISPAVOUT", pz)}});
         }},
        {"transfer's receiving side changed",
         [&] {
             izpildit(QStringLiteral("UPDATE O_PARPAV SET ISNODALAUZ = :N WHERE ISN = :H"),
                      {{"N", n3}, {"H", pv}});
         }},
        {"transfer's quantity edited",
         [&] {
             izpildit(QStringLiteral("UPDATE O_PARPRC SET DAUDZUMS = 1.5 WHERE ISPARVPAV = :H"), {{"H", pv}});
         }},
        {"transfer approved after being unapproved",
         [&] {
             izpildit(QStringLiteral("UPDATE O_PARPAV SET NELEGALIZ = 'T' WHERE ISN = :H"), {{"H", pv}});
             izpildit(QStringLiteral("UPDATE O_PARPAV SET NELEGALIZ = NULL WHERE ISN = :H"), {{"H", pv}});
         }},
        {"return line's price and VAT rate changed",
         [&] {
             izpildit(QStringLiteral("UPDATE O_ATGPRC SET CENA = 1.75, NODOKLIS = 5 WHERE ISATGPAV = :H"),
                      {{"H", ag}});
         }},
        {"return to supplier turned into a buyer's return",
         [&] {
             izpildit(QStringLiteral("UPDATE O_ATGPAV SET FROM_WHAT = 2 WHERE ISN = :H"), {{"H", ag}});
         }},
        {"return of another kind moves nothing",
         [&] {
             izpildit(QStringLiteral("UPDATE O_ATGPAV SET FROM_WHAT = 3 WHERE ISN = :H"), {{"H", ab}});
         }},
        {"count's day changed",
         [&] {
             izpildit(QStringLiteral("UPDATE O_PRATL_PAV SET DATUMS = '14.02.2024' WHERE ISN = :H"),
                      {{"H", ak}});
         }},
        {"count unapproved",
         [&] {
             izpildit(QStringLiteral("UPDATE O_PRATL_PAV SET NEAPSTIPR = 'T' WHERE ISN = :H"), {{"H", ak}});
         }},
        {"count's quantity edited",
         [&] {
             izpildit(QStringLiteral("UPDATE O_PRATL_PRC SET DAUDZUMS = 7 WHERE ISPRATLPAV = :H"),
                      {{"H", ak}});
         }},
        {"transfer header removed",
         [&] {
             izpildit(QStringLiteral("DELETE FROM O_PARPAV WHERE ISN = :H"), {{"H", pv}});
         }},
        {"receipt removed with its lines",
         [&] {
             izpildit(QStringLiteral("DELETE FROM O_PRECE WHERE ISPAVADZ = :H"), {{"H", s}});
             izpildit(QStringLiteral("DELETE FROM O_PAVADZ WHERE ISN = :H"), {{"H", s}});
         }},
        {"count removed",
         [&] {
             izpildit(QStringLiteral("DELETE FROM O_PRATL_PAV WHERE ISN = :H"), {{"H", ak}});
         }},
    };
    for (const auto& [nosaukums, solis] : soli) {
        solis();
        saskan(QString::fromUtf8(nosaukums));
    }
    // the ledger holds nothing the documents do not give
    EXPECT_EQ(skaitlis(QStringLiteral("SELECT COUNT(*) FROM O_KUSTIBAS")),
              skaitlis(QStringLiteral("SELECT COUNT(*) FROM ZV_KUSTIBU_AVOTS")));
}

// A count of one day replaces what came before it, whichever month the balance is read in; the day's
// other movements are inside the count.
TEST_F(KustibasTest, CountsAcrossMonthsAndTheirDay) {
    preces = {prece()};
    nodalas = {nodala()};
    const int p = preces[0], n = nodalas[0];
    for (int m = 1; m <= 4; ++m) {
        sanemt(p, n, 10 * m, QDate(2024, m, 1));
        pardot(p, n, m, QDate(2024, m, 14));
    }
    akts(p, n, 3, QDate(2024, 2, 14));
    akts(p, n, 4, QDate(2024, 2, 14), "T"); // a second act of the same day adds up
    sanemt(p, n, 100, QDate(2024, 2, 14));  // inside the count
    saskan(QStringLiteral("counts"));
    EXPECT_DOUBLE_EQ(ZovadeAtlikumsProc(c(), nullptr, p, n, QDate(2024, 2, 14)), 7);
    EXPECT_DOUBLE_EQ(ZovadeAtlikumsProc(c(), nullptr, p, n, QDate(2024, 3, 31)), 7 + 30 - 3);
    EXPECT_DOUBLE_EQ(ZovadeAtlikumsApstiprinatais(d, p, n, QDate(2024, 3, 31)), 3 + 30 - 3);
    EXPECT_DOUBLE_EQ(ApgrozijumaDaudzums(d, p, n, QDate(2024, 2, 14)), 2);
}

// Two workstations saving lines of the same goods in the same department and month at once both
// commit, neither waiting for the other, and the balance holds both.
TEST_F(KustibasTest, TwoWorkstationsSavingOneGoodsItemBothCommit) {
    preces = {prece()};
    nodalas = {nodala()};
    const int p = preces[0], n = nodalas[0];
    sanemt(p, n, 100, QDate(2024, 2, 1));
    commit();
    auto otrs = db::Connection::attach(c().params());
    auto tr1 = c().newTransaction();
    auto tr2 = otrs->newTransaction();
    const auto pardosana = [&](db::Connection& k, db::Transaction* tr, double q) {
        const int h = int(db::insertReturning(
            k,
            QStringLiteral("INSERT INTO O_PAVOUT (ISNODALA, DATUMS) VALUES (:N, '14.02.2024') RETURNING ISN"),
            {{"N", n}}, QStringLiteral("ISN"), tr));
        db::Query l(
            k,
            QStringLiteral("INSERT INTO O_PRCOUT (ISPAVOUT, ISPRECE, DAUDZUMS, CENA) VALUES (:H, :P, :Q, 1)"),
            tr);
        l.setParam(u"H", h).setParam(u"P", p).setParam(u"Q", q);
        l.exec();
    };
    pardosana(c(), tr1.get(), 3);
    pardosana(*otrs, tr2.get(), 4); // while the first is still open
    pardosana(c(), tr1.get(), 5);
    tr2->commit();
    tr1->commit();
    otrs.reset();
    commit();
    EXPECT_DOUBLE_EQ(ZovadeAtlikumsProc(c(), nullptr, p, n, QDate(2024, 2, 29)), 88);
    saskan(QStringLiteral("after both"));
}

// A line of an earlier year saved by another workstation while the fold makes the balance rows is
// either in them or left out of them whole: the balance rows and the year sums they do not hold add up
// to the ledger before the newest year, and the next fold takes the line in.
TEST_F(KustibasTest, BalanceRowsKeepALineSavedDuringTheFold) {
    preces = {prece()};
    nodalas = {nodala()};
    const int p = preces[0], n = nodalas[0];
    sanemt(p, n, 100, QDate(2022, 3, 1));
    sanemt(p, n, 10, QDate(2024, 3, 1));
    commit();
    const auto pirmsGada = [&] {
        return skaitlis(QStringLiteral(
            "SELECT SUM(Q) FROM (SELECT DAUDZUMS Q FROM O_KUSTIBU_LIDZ WHERE GADS <= 2024 UNION ALL SELECT "
            "DAUDZUMS FROM O_KUSTIBU_GADI WHERE (IEKLAUTS IS NULL OR IEKLAUTS > 2024) AND GADS < 2024)"));
    };
    auto otrs = db::Connection::attach(c().params());
    auto tr2 = otrs->newTransaction();
    const int h = int(db::insertReturning(
        *otrs,
        QStringLiteral("INSERT INTO O_PAVOUT (ISNODALA, DATUMS) VALUES (:N, '14.02.2023') RETURNING ISN"),
        {{"N", n}}, QStringLiteral("ISN"), tr2.get()));
    db::Query l(
        *otrs,
        QStringLiteral("INSERT INTO O_PRCOUT (ISPAVOUT, ISPRECE, DAUDZUMS, CENA) VALUES (:H, :P, 7, 1)"),
        tr2.get());
    l.setParam(u"H", h).setParam(u"P", p);
    l.exec();
    SalocitKustibas(c()); // while the sale is not yet committed
    tr2->commit();
    otrs.reset();
    commit();
    EXPECT_DOUBLE_EQ(skaitlis(QStringLiteral("SELECT SUM(DAUDZUMS) FROM O_KUSTIBU_LIDZ")), 100);
    EXPECT_DOUBLE_EQ(pirmsGada(), 93);
    SalocitKustibas(c());
    EXPECT_DOUBLE_EQ(skaitlis(QStringLiteral("SELECT SUM(DAUDZUMS) FROM O_KUSTIBU_LIDZ")), 93);
    EXPECT_DOUBLE_EQ(pirmsGada(), 93);
    EXPECT_EQ(skaitlis(QStringLiteral(
                  "SELECT COUNT(*) FROM O_KUSTIBU_GADI WHERE IEKLAUTS IS NULL AND GADS < 2024")),
              0);
    saskan(QStringLiteral("folded"));
    // saves that fold the year key of 2023 keep its marked row apart from theirs
    for (int i = 0; i < 60; ++i)
        pardot(p, n, 1, QDate(2023, 5, 1));
    commit();
    EXPECT_LT(skaitlis(QStringLiteral("SELECT COUNT(*) FROM O_KUSTIBU_GADI WHERE GADS = 2023")), 40);
    EXPECT_DOUBLE_EQ(skaitlis(QStringLiteral("SELECT SUM(DAUDZUMS) FROM O_KUSTIBU_LIDZ")), 93);
    EXPECT_DOUBLE_EQ(pirmsGada(), 33);
    saskan(QStringLiteral("folded as saved"));
}

// Saving keeps the sums of a key that many lines reach folded, in the saves' own work. A workstation
// saving lines of one goods item while another holds that key's rows in a fold of its own saves
// without waiting and leaves the key to it, as does the stock optimisation's fold meanwhile; the
// stock at every date is what the lines give before, in between and after.
TEST_F(KustibasTest, SavesFoldTheSumsWithoutWaitingOnEachOther) {
    preces = {prece()};
    nodalas = {nodala()};
    const int p = preces[0], n = nodalas[0];
    const auto rindas = [&](db::Connection& k, db::Transaction* tr) {
        return std::make_pair(
            db::scalar<int>(k,
                            QStringLiteral("SELECT COUNT(*) FROM O_KUSTIBU_MENESI WHERE ISPRECE = :P AND "
                                           "ISNODALA = :N AND MENESIS = '01.02.2024'"),
                            {{"P", p}, {"N", n}}, 0, tr),
            db::scalar<int>(k,
                            QStringLiteral("SELECT COUNT(*) FROM O_KUSTIBU_GADI WHERE ISPRECE = :P AND "
                                           "GADS = 2024 AND VEIDS = 2"),
                            {{"P", p}}, 0, tr));
    };
    // one sales waybill of `skaits` lines of `q` pieces each
    const auto pardosana = [&](db::Connection& k, db::Transaction* tr, int skaits, double q) {
        const int h = int(db::insertReturning(
            k,
            QStringLiteral("INSERT INTO O_PAVOUT (ISNODALA, DATUMS) VALUES (:N, '14.02.2024') RETURNING ISN"),
            {{"N", n}}, QStringLiteral("ISN"), tr));
        db::Query l(
            k,
            QStringLiteral("INSERT INTO O_PRCOUT (ISPAVOUT, ISPRECE, DAUDZUMS, CENA) VALUES (:H, :P, :Q, 1)"),
            tr);
        for (int i = 0; i < skaits; ++i) {
            l.setParam(u"H", h).setParam(u"P", p).setParam(u"Q", q);
            l.exec();
        }
    };
    sanemt(p, n, 10000, QDate(2024, 1, 5));
    pardosana(c(), nullptr, 500, 1);
    commit();
    saskan(QStringLiteral("500 lines saved"));
    // never more than a look's gap past the threshold, where 500 rows were added
    const auto [menesi0, gadi0] = rindas(c(), nullptr);
    EXPECT_LE(menesi0, 32 + 21 + 1);
    EXPECT_LE(gadi0, 32 + 21 + 1);

    auto otrs = db::Connection::attach(c().params());
    auto tr1 = c().newTransaction();
    auto tr2 = otrs->newTransaction();
    // the first folds the key and holds its rows until it commits
    {
        db::Query f(c(),
                    QStringLiteral("EXECUTE PROCEDURE ZV_KUSTIBU_MENESI_SALOKT :P, :N, '01.02.2024', 'F', 0"),
                    tr1.get());
        f.setParam(u"P", p).setParam(u"N", n);
        f.exec();
        db::Query g(c(), QStringLiteral("EXECUTE PROCEDURE ZV_KUSTIBU_GADI_SALOKT :P, 2024, 2, 'F'"), tr1.get());
        g.setParam(u"P", p);
        g.exec();
    }
    pardosana(c(), tr1.get(), 10, 2);
    EXPECT_DOUBLE_EQ(ZovadeAtlikumsProc(c(), tr1.get(), p, n, QDate(2024, 2, 29)), 10000 - 500 - 20);
    // the second looks at the key again and again, finds its rows held and saves on: none of its
    // rows is folded
    pardosana(*otrs, tr2.get(), 200, 3);
    EXPECT_EQ(rindas(*otrs, tr2.get()), std::make_pair(menesi0 + 200, gadi0 + 200));
    EXPECT_DOUBLE_EQ(ZovadeAtlikumsProc(*otrs, tr2.get(), p, n, QDate(2024, 2, 29)), 10000 - 500 - 600);
    // the fold of everything leaves the key too
    {
        auto treja = db::Connection::attach(c().params());
        auto tr3 = treja->newTransaction();
        SalocitKustibas(*treja, tr3.get());
        EXPECT_EQ(rindas(*treja, nullptr), std::make_pair(menesi0, gadi0));
    }
    tr2->commit();
    saskan(QStringLiteral("the second committed"));
    tr1->commit();
    otrs.reset();
    commit();
    saskan(QStringLiteral("both committed"));
    EXPECT_DOUBLE_EQ(ZovadeAtlikumsProc(c(), nullptr, p, n, QDate(2024, 2, 29)), 10000 - 500 - 20 - 600);
    // later saves fold what the second left
    pardosana(c(), nullptr, 30, 1);
    commit();
    EXPECT_LE(rindas(c(), nullptr).first, 32 + 21 + 1);
    EXPECT_LE(rindas(c(), nullptr).second, 32 + 21 + 1);
    saskan(QStringLiteral("folded again"));
}

// The rebuild puts a damaged ledger right from the documents, a filtered one only where it looks;
// folding the month rows changes no figure.
TEST_F(KustibasTest, RebuildRepairsAndFoldingKeepsTheFigures) {
    preces = {prece(), prece()};
    nodalas = {nodala(), nodala()};
    for (int p : preces)
        for (int n : nodalas)
            for (int m = 1; m <= 3; ++m) {
                const int h = sanemt(p, n, m, QDate(2024, m, 10));
                pardot(p, n, 1, QDate(2024, m, 20));
                izpildit(QStringLiteral("UPDATE O_PAVADZ SET NELEGALIZ = 'T' WHERE ISN = :H"), {{"H", h}});
            }
    commit();
    const int pirms = int(skaitlis(QStringLiteral("SELECT COUNT(*) FROM O_KUSTIBU_MENESI")));
    EXPECT_GT(SalocitKustibas(c()), 0);
    EXPECT_LT(skaitlis(QStringLiteral("SELECT COUNT(*) FROM O_KUSTIBU_MENESI")), pirms);
    EXPECT_EQ(
        skaitlis(QStringLiteral("SELECT COUNT(*) FROM (SELECT 1 FROM O_KUSTIBU_MENESI GROUP BY ISPRECE, "
                                "ISNODALA, MENESIS, NELEGALIZ, ISSERTIF HAVING COUNT(*) > 1) K (X)")),
        0);
    EXPECT_EQ(skaitlis(QStringLiteral("SELECT COUNT(*) FROM (SELECT 1 FROM O_KUSTIBU_GADI GROUP BY ISPRECE, "
                                      "GADS, VEIDS, NELEGALIZ HAVING COUNT(*) > 1) K (X)")),
              0);
    saskan(QStringLiteral("folded"));

    // damage that only a rebuild can find: rows lost and a sum gone astray
    izpildit(QStringLiteral("DELETE FROM O_KUSTIBAS WHERE ISPRECE = :P"), {{"P", preces[0]}});
    izpildit(QStringLiteral("UPDATE O_KUSTIBU_MENESI SET DAUDZUMS = DAUDZUMS + 1000 WHERE ISPRECE = :P"),
             {{"P", preces[1]}});
    commit();
    db::Condition tikaiOtra;
    tikaiOtra.add(QStringLiteral("ISPRECE"), db::Op::Equal, {preces[1]});
    PrarekinatKustibas(c(), c().shared(), tikaiOtra);
    // a filtered rebuild takes its rows out of the year sums and puts them back as rewritten
    gadiSaskan();
    EXPECT_EQ(
        skaitlis(QStringLiteral("SELECT COUNT(*) FROM O_KUSTIBAS WHERE ISPRECE = :P"), {{"P", preces[0]}}),
        0);
    auto tr = c().newTransaction();
    PrarekinatTekAtlikumus(c(), *tr);
    tr->commit();
    commit();
    saskan(QStringLiteral("rebuilt"));
    // the rebuild's own transaction leaves the month sums to the saves again
    sanemt(preces[0], nodalas[0], 1, QDate(2024, 3, 31));
    saskan(QStringLiteral("saved after the rebuild"));
}

// A job holding KustibuSummasSalocitVelak writes hundreds of ledger rows of one goods item in one unit
// without the sums' trigger folding any of them inside the unit (which would delete again the unit's
// own new rows: a kill there can leave their index missing entries); the job's fold afterwards leaves
// one row per key and every figure as it was. A job inside another leaves the fold to the outer one.
TEST_F(KustibasTest, AJobFoldsTheSumsOnceItsUnitsAreWritten) {
    preces = {prece()};
    nodalas = {nodala()};
    const int p = preces[0], n = nodalas[0];
    const auto rindas = [&] {
        return db::scalar<int>(c(), QStringLiteral("SELECT COUNT(*) FROM O_KUSTIBU_GADI WHERE ISPRECE = :P"),
                               {{"P", p}}) +
               db::scalar<int>(c(),
                               QStringLiteral("SELECT COUNT(*) FROM O_KUSTIBU_MENESI WHERE ISPRECE = :P"),
                               {{"P", p}});
    };
    sanemt(p, n, 10000, QDate(2024, 1, 5));
    commit();
    const int bija = rindas();
    {
        KustibuSummasSalocitVelak velak(c());
        {
            KustibuSummasSalocitVelak iekseja(c());
            const int h = int(db::insertReturning(
                c(),
                QStringLiteral(
                    "INSERT INTO O_PAVOUT (ISNODALA, DATUMS) VALUES (:N, '14.02.2024') RETURNING ISN"),
                {{"N", n}}, QStringLiteral("ISN")));
            db::Query l(
                c(), QStringLiteral(
                         "INSERT INTO O_PRCOUT (ISPAVOUT, ISPRECE, DAUDZUMS, CENA) VALUES (:H, :P, 1, 1)"));
            for (int i = 0; i < 300; ++i) {
                l.setParam(u"H", h).setParam(u"P", p);
                l.exec();
            }
            commit();
            iekseja.salocit();
        }
        // two sum rows (month and year) per line, none folded
        EXPECT_EQ(rindas(), bija + 600);
        velak.salocit();
    }
    // one row per key: the receipt's and the sales' month and year
    EXPECT_EQ(rindas(), 4);
    saskan(QStringLiteral("folded after the job"));
    EXPECT_DOUBLE_EQ(ZovadeAtlikumsProc(c(), nullptr, p, n, QDate(2024, 2, 29)), 10000 - 300);
}
