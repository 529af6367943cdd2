// The stock sums a data reduction and a goods merge leave, folded by set, against the database's fold of
// one key at a time on the same rows: the same rows to the bit, and the stock still its rebuild.
#include "common/stock/KustibuSalocisana.h"
#include "common/data/Lietotajs.h"
#include "common/stock/TekAtlikumi.h"
#include "platform/core/Cancelled.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include "platform/ui/Busy.h"
#include "service/apvienosana/ApvienosanaDati.h"
#include "service/arhivesana/DatuAttirisanaDati.h"
#include "tests/testlib/AtlikumuParbuve.h"
#include "tests/testlib/ZovadeDb.h"

#include <gtest/gtest.h>

namespace {

// Each sum table with its key columns and its sums.
struct Tabula {
    const char* vards;
    const char* atslegas;
    const char* summas;
};
const Tabula kTabulas[] = {
    {"O_KUSTIBU_MENESI", "ISPRECE, ISNODALA, MENESIS, NELEGALIZ, ISSERTIF",
     "DAUDZUMS, IEP_SUMMA, PARD_SUMMA"},
    {"O_KUSTIBU_GADI", "ISPRECE, GADS, VEIDS, NELEGALIZ, IEKLAUTS, SKAITS",
     "DAUDZUMS, IEP_SUMMA, PARD_SUMMA, CENAS_SUMMA, IEP_PVN, PARD_PVN, CENAS_PVN"},
    {"O_KUSTIBU_LIDZ", "ISPRECE, GADS, VEIDS, NELEGALIZ, SKAITS",
     "DAUDZUMS, IEP_SUMMA, PARD_SUMMA, CENAS_SUMMA, IEP_PVN, PARD_PVN, CENAS_PVN"},
};

class KustibuSalocisana : public ::testing::Test {
protected:
    void SetUp() override {
        z = testlib::demoPecPieslegsanas();
        // three departments' receipts and sales over three years, beside the demo firm's own
        std::vector<int> nodalas, preces;
        db::Query n(c(), QStringLiteral("SELECT FIRST 3 ISN FROM N_DEPART WHERE ISN > 1 ORDER BY ISN"));
        for (n.open(); !n.eof(); n.next())
            nodalas.push_back(n.field(0).asInt());
        db::Query p(c(), QStringLiteral("SELECT FIRST 5 ISN FROM N_KLPREC WHERE ISN > 1 ORDER BY ISN"));
        for (p.open(); !p.eof(); p.next())
            preces.push_back(p.field(0).asInt());
        ASSERT_EQ(nodalas.size(), 3u);
        db::SaveScope save(c());
        for (int gads : {2023, 2024, 2025})
            for (int menesis : {2, 5, 9})
                for (int nodala : nodalas) {
                    const QDateTime d(QDate(gads, menesis, 3 + nodala % 7), QTime(0, 0));
                    const int h = int(db::insertReturning(
                        c(),
                        QStringLiteral("INSERT INTO O_PAVADZ (DAT_SANEM, DAT_PAVADZ, NR_PAVADZ, ISKLIENT, "
                                       "ISNODALA, NELEGALIZ) VALUES (:D, :D, 'T', 1, :N, :F) RETURNING ISN"),
                        {{"D", d}, {"N", nodala}, {"F", menesis == 9 ? "T" : "F"}}, QStringLiteral("ISN")));
                    const int s = int(db::insertReturning(
                        c(),
                        QStringLiteral("INSERT INTO O_PAVOUT (ISNODALA, DATUMS, NELEGALIZ) VALUES (:N, :D, "
                                       "'F') RETURNING ISN"),
                        {{"D", d.addDays(10)}, {"N", nodala}}, QStringLiteral("ISN")));
                    for (size_t k = 0; k < preces.size(); ++k) {
                        db::Query l(c(),
                                    QStringLiteral("INSERT INTO O_PRECE (ISPAVADZ, ISPRECE, VAL_KURSS, "
                                                   "CENA, DAUDZUMS, NODOKLIS, ATLAIDE, PARD_CENA) VALUES "
                                                   "(:H, :P, 1, :C, :Q, 21, 0, :V)"));
                        l.setParams({{"H", h},
                                     {"P", preces[k]},
                                     {"C", 1.13 + 0.37 * double(k)},
                                     {"Q", 3.3 * double(k + 1) + menesis},
                                     {"V", 2.71 + 0.5 * double(k)}});
                        l.exec();
                        db::Query o(c(), QStringLiteral("INSERT INTO O_PRCOUT (ISPAVOUT, ISPRECE, DAUDZUMS, "
                                                        "CENA, NODOKLIS) VALUES (:H, :P, :Q, :C, 21)"));
                        o.setParams({{"H", s}, {"P", preces[k]}, {"Q", 1.1 * double(k + 1)}, {"C", 2.99}});
                        o.exec();
                    }
                }
        // the current stock is no trigger's: it follows the documents written here by its rebuild
        TekAtlikumiNoKustibam(c(), c().shared());
        save.commit();
        m_preces = preces;
    }
    db::Connection& c() { return z->conn(); }

    // Every row of the sum tables, each value to the last bit, sorted.
    QStringList rindas() {
        QStringList r;
        for (const Tabula& t : kTabulas) {
            db::Query q(c(),
                        QStringLiteral("SELECT %1, %2 FROM %3")
                            .arg(QLatin1String(t.atslegas), QLatin1String(t.summas), QLatin1String(t.vards)));
            for (q.open(); !q.eof(); q.next()) {
                QStringList v{QLatin1String(t.vards)};
                for (int i = 0; i < q.fieldCount(); ++i)
                    v << (q.field(i).isNull() ? QStringLiteral("-")
                          : q.fieldType(i) == db::FieldType::Real
                              ? QString::number(q.field(i).asDouble(), 'g', 17)
                              : q.field(i).asString());
                r << v.join(QLatin1Char('|'));
            }
        }
        r.sort();
        return r;
    }
    // The sum tables' rows as they were, written back.
    struct Kopija {
        std::vector<std::vector<db::Value>> rindas[3];
    };
    Kopija kopet() {
        Kopija k;
        for (int t = 0; t < 3; ++t) {
            db::Query q(c(), QStringLiteral("SELECT %1, %2 FROM %3")
                                 .arg(QLatin1String(kTabulas[t].atslegas), QLatin1String(kTabulas[t].summas),
                                      QLatin1String(kTabulas[t].vards)));
            for (q.open(); !q.eof(); q.next()) {
                std::vector<db::Value> v;
                for (int i = 0; i < q.fieldCount(); ++i)
                    v.push_back(q.field(i).value());
                k.rindas[t].push_back(std::move(v));
            }
        }
        return k;
    }
    void atjaunot(const Kopija& k) {
        db::SaveScope save(c());
        for (int t = 0; t < 3; ++t) {
            db::Query(c(), QStringLiteral("DELETE FROM %1").arg(QLatin1String(kTabulas[t].vards))).exec();
            const QStringList kolonnas = (QLatin1String(kTabulas[t].atslegas) + QStringLiteral(", ") +
                                          QLatin1String(kTabulas[t].summas))
                                             .split(QStringLiteral(", "));
            QStringList vietas;
            for (int i = 0; i < kolonnas.size(); ++i)
                vietas << QStringLiteral(":V%1").arg(i);
            db::Query q(c(), QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                 .arg(QLatin1String(kTabulas[t].vards), kolonnas.join(QStringLiteral(", ")),
                                      vietas.join(QStringLiteral(", "))));
            for (const auto& r : k.rindas[t]) {
                db::Params p;
                for (size_t i = 0; i < r.size(); ++i)
                    p.set(QStringLiteral("V%1").arg(i), r[i]);
                q.setParams(p);
                q.exec();
            }
        }
        save.commit();
    }
    int vairakuRinduAtslegas() {
        return db::scalar<int>(
                   c(),
                   QStringLiteral("SELECT COUNT(*) FROM (SELECT 1 X FROM O_KUSTIBU_MENESI GROUP BY ISPRECE, "
                                  "ISNODALA, MENESIS, NELEGALIZ, ISSERTIF HAVING COUNT(*) > 1)")) +
               db::scalar<int>(c(),
                               QStringLiteral("SELECT COUNT(*) FROM (SELECT 1 X FROM O_KUSTIBU_GADI GROUP "
                                              "BY ISPRECE, GADS, VEIDS, NELEGALIZ HAVING COUNT(*) > 1)"));
    }
    // The fold of one key at a time and the fold by set, each from the rows as they are now: the rows
    // each leaves and how many it folded.
    void salidzinat(const std::optional<std::vector<int>>& preces) {
        const Kopija pirms = kopet();
        ASSERT_GT(vairakuRinduAtslegas(), 0);
        int pa1 = 0;
        {
            auto tr = c().newTransaction();
            pa1 = SalocitKustibas(c(), tr.get());
            tr->commit();
        }
        c().shared().commitRetaining();
        const QStringList gaidits = rindas();
        atjaunot(pirms);
        // every key a run of goods at a time, as a job showing its progress folds them
        ui::RecordingProgress progress;
        EXPECT_EQ(SalocitKustibasKopa(c(), preces, preces ? nullptr : &progress), pa1);
        if (!preces)
            EXPECT_TRUE(progress.lines.join(QLatin1Char('\n')).contains(QStringLiteral("līdz precei")));
        c().shared().commitRetaining();
        EXPECT_EQ(rindas(), gaidits);
        EXPECT_EQ(vairakuRinduAtslegas(), 0);
        testlib::atlikumiKaParbuve(c());
    }
    std::unique_ptr<testlib::ZovadeDb> z;
    std::vector<int> m_preces;
};

} // namespace

// A reduction in the middle of a year that carries the balances only: its opening waybills leave the
// sums of every goods item in every department unfolded under the job's hold, beside balance rows and
// year sums of the years before (a reduction that deletes makes the sums of the cut month and year
// anew, one row a key).
TEST_F(KustibuSalocisana, AfterAReductionMidYearTheFoldBySetLeavesTheRowsOfTheFoldByKey) {
    SalocitKustibas(c());
    c().shared().commitRetaining();
    {
        // the run's own fold is left to the test's hold
        KustibuSummasSalocitVelak velak(c());
        Attirit(c(), Lietotajs{.LietotajaVards = QStringLiteral("ADMIN")},
                AttirisanasParametri{QDate(2024, 7, 1), true, true, false, 0, 1}, {}, ui::noProgress());
    }
    salidzinat(std::nullopt);
}

// A goods merge writes the two items' sums alone: folding theirs by set leaves what the fold of every
// key leaves, the other goods' keys having been folded before.
TEST_F(KustibuSalocisana, AfterAGoodsMergeTheFoldOfItsTwoItemsLeavesTheRowsOfTheWholeFold) {
    SalocitKustibas(c());
    c().shared().commitRetaining();
    const int no = m_preces[0], uz = m_preces[1];
    {
        KustibuSummasSalocitVelak velak(c());
        Apvienot(c(), z->dati.AutoSavienojums(), Lietotajs{.LietotajaVards = QStringLiteral("ADMIN")},
                 ApvienosanasVeids::Prece, no, uz, {});
    }
    salidzinat(std::vector<int>{no, uz});
}

// Another workstation's save holds rows of a key to fold: the fold by set gives way to the fold of one
// key at a time, which folds every other key and leaves that one to its holder; nothing is counted
// twice or lost.
TEST_F(KustibuSalocisana, ARowAnotherWorkstationHoldsLeavesItsKeyToTheHolder) {
    const QStringList summas = testlib::kustibuSummas(c());
    ASSERT_GT(vairakuRinduAtslegas(), 1);
    auto otrs = db::Connection::attach(c().params());
    auto tr = otrs->newTransaction();
    db::Query tur(
        *otrs,
        QStringLiteral("UPDATE O_KUSTIBU_MENESI SET DAUDZUMS = DAUDZUMS WHERE ISPRECE = :P AND "
                       "ISNODALA = (SELECT MIN(ISNODALA) FROM O_KUSTIBU_MENESI WHERE ISPRECE = :P)"),
        tr.get());
    tur.setParams({{"P", m_preces[2]}});
    tur.exec();
    ASSERT_GT(tur.rowsAffected(), 1);
    EXPECT_GT(SalocitKustibasKopa(c()), 0);
    c().shared().commitRetaining();
    EXPECT_GE(vairakuRinduAtslegas(), 1);
    EXPECT_EQ(testlib::kustibuSummas(c()), summas);
    tr->rollback();
    EXPECT_GT(SalocitKustibasKopa(c()), 0);
    c().shared().commitRetaining();
    EXPECT_EQ(vairakuRinduAtslegas(), 0);
    EXPECT_EQ(testlib::kustibuSummas(c()), summas);
}

// Stopped, the fold's run of goods keys is undone: the sums stay as they were, unfolded and true.
TEST_F(KustibuSalocisana, AStoppedFoldLeavesTheSumsAsTheyWere) {
    const QStringList pirms = rindas();
    ASSERT_GT(vairakuRinduAtslegas(), 0);
    ui::RecordingProgress progress;
    progress.cancelAfter = 0;
    EXPECT_THROW(SalocitKustibasKopa(c(), std::nullopt, &progress), core::Cancelled);
    c().shared().commitRetaining();
    EXPECT_EQ(rindas(), pirms);
}

namespace {

// Two goods items far apart in key (100 and 9000) received on each of `dienas` into a new department,
// inside the caller's save; their keys.
std::vector<db::Value> divasTalasPrecesSanemtas(db::Connection& c, const std::vector<QDate>& dienas) {
    std::vector<db::Value> preces;
    const db::Value nodala = db::insertReturning(
        c, QStringLiteral("INSERT INTO N_DEPART (GNOS) VALUES ('Noliktava') RETURNING ISN"), {},
        QStringLiteral("ISN"));
    for (int atslega : {100, 9000}) {
        db::Query(c, QStringLiteral("SET GENERATOR N_KLPRECGEN TO %1").arg(atslega)).exec();
        preces.push_back(db::insertReturning(
            c, QStringLiteral("INSERT INTO N_KLPREC (GNOS) VALUES ('Prece') RETURNING ISN"), {},
            QStringLiteral("ISN")));
    }
    for (const QDate& d : dienas) {
        const db::Value h = db::insertReturning(
            c,
            QStringLiteral("INSERT INTO O_PAVADZ (DAT_SANEM, DAT_PAVADZ, NR_PAVADZ, ISKLIENT, ISNODALA, "
                           "NELEGALIZ) VALUES (:D, :D, 'G', 1, :N, 'F') RETURNING ISN"),
            {{"D", QDateTime(d, QTime(0, 0))}, {"N", nodala}}, QStringLiteral("ISN"));
        for (const db::Value& p : preces)
            db::Query(c, QStringLiteral("INSERT INTO O_PRECE (ISPAVADZ, ISPRECE, VAL_KURSS, CENA, DAUDZUMS, "
                                        "NODOKLIS, ATLAIDE, PARD_CENA) VALUES (:H, :P, 1, 2.5, 4, 21, 0, 3)"))
                .setParams({{"H", h}, {"P", p}})
                .exec();
    }
    return preces;
}

} // namespace

// Sums of a single year leave no balance rows: a fold showing its progress still goes a run of goods keys
// at a time, each run a unit of its own, where it took every key in one (a firm's first year, a
// synchronisation into an empty database).
TEST(KustibuSalocisanaGads, OneYearsSumsFoldARunOfGoodsAtATime) {
    testlib::ZovadeDb z;
    db::Connection& c = z.conn();
    std::vector<db::Value> preces;
    {
        // two goods items far apart in key, each received twice in one year, their sums left unfolded
        KustibuSummasSalocitVelak velak(c);
        db::SaveScope save(c);
        preces = divasTalasPrecesSanemtas(c, {QDate(2025, 4, 3), QDate(2025, 4, 17)});
        TekAtlikumiNoKustibam(c, c.shared());
        save.commit();
    }
    c.shared().commitRetaining();
    const auto vairakas = [&] {
        return db::scalar<int>(
            c, QStringLiteral("SELECT COUNT(*) FROM (SELECT 1 X FROM O_KUSTIBU_MENESI GROUP BY "
                              "ISPRECE, ISNODALA, MENESIS, NELEGALIZ, ISSERTIF HAVING COUNT(*) > 1)"));
    };
    ASSERT_EQ(vairakas(), 2);
    ASSERT_EQ(db::scalar<int>(c, QStringLiteral("SELECT COUNT(DISTINCT GADS) FROM O_KUSTIBU_GADI")), 1);
    ui::RecordingProgress progress;
    EXPECT_GT(SalocitKustibasKopa(c, std::nullopt, &progress), 0);
    c.shared().commitRetaining();
    // each run's line takes the place of the one before: the last names the run that reached the far item
    ASSERT_FALSE(progress.lines.isEmpty());
    EXPECT_GE(progress.lines.last().section(QLatin1Char(' '), -1).toLongLong(), preces.back().toInt64())
        << progress.lines.last().toStdString();
    EXPECT_EQ(vairakas(), 0);
    testlib::atlikumiKaParbuve(c);
}

// Every line a job shows, in order, none replaced; a stop asked once a line holding `apturet` is shown.
struct VisasRindas : ui::IProgress {
    void setRange(int) override {}
    void step(int) override {}
    void line(const QString& text, bool) override {
        lines << text;
        if (!apturet.isEmpty() && text.contains(apturet)) aptureta = true;
    }
    bool cancelled() const override { return aptureta; }
    QStringList lines;
    QString apturet;
    bool aptureta = false;
};

// After a data reduction only the cut year's sums are left and no balance rows: before it folds, the fold
// asks whether an older year is left, a run of goods keys at a time, each run shown and Stop heeded
// there, where the one question walked the entries of every deleted year sum without a sign.
TEST(KustibuSalocisanaGads, TheYearsLeftAfterAReductionAreAskedARunOfGoodsAtATime) {
    testlib::ZovadeDb z;
    db::Connection& c = z.conn();
    std::vector<db::Value> preces;
    {
        // two goods items far apart in key, received in two years, their sums folded by key
        db::SaveScope save(c);
        preces = divasTalasPrecesSanemtas(c, {QDate(2023, 5, 3), QDate(2024, 4, 3), QDate(2024, 4, 17)});
        TekAtlikumiNoKustibam(c, c.shared());
        save.commit();
    }
    SalocitKustibas(c);
    c.shared().commitRetaining();
    {
        // the reduction deletes 2023; its opening lines' sums are left to the test's hold unfolded
        KustibuSummasSalocitVelak velak(c);
        Attirit(c, Lietotajs{.LietotajaVards = QStringLiteral("ADMIN")},
                AttirisanasParametri{QDate(2024, 1, 1), true, false, true, 0, 1}, {}, ui::noProgress());
    }
    c.shared().commitRetaining();
    ASSERT_EQ(db::scalar<int>(c, QStringLiteral("SELECT COUNT(*) FROM O_KUSTIBU_GADI WHERE GADS < 2024")), 0);
    ASSERT_EQ(db::scalar<int>(c, QStringLiteral("SELECT COUNT(*) FROM O_KUSTIBU_LIDZ")), 0);
    const QString jautajums = QStringLiteral("pārbaudu gadus līdz precei ");
    const auto vairakas = [&] {
        return db::scalar<int>(
            c, QStringLiteral("SELECT COUNT(*) FROM (SELECT 1 X FROM O_KUSTIBU_GADI GROUP BY ISPRECE, GADS, "
                              "VEIDS, NELEGALIZ HAVING COUNT(*) > 1)"));
    };
    const int pirms = vairakas();
    ASSERT_GT(pirms, 0);

    // stopped at the question's first run: it ends there, nothing folded
    VisasRindas apturets;
    apturets.apturet = jautajums;
    EXPECT_THROW(SalocitKustibasKopa(c, std::nullopt, &apturets), core::Cancelled);
    c.shared().commitRetaining();
    EXPECT_EQ(vairakas(), pirms);
    ASSERT_EQ(apturets.lines.size(), 1) << apturets.lines.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(apturets.lines.first().contains(jautajums)) << apturets.lines.first().toStdString();

    // its runs shown before the fold's first, the near item's run short of the far one's key
    VisasRindas progress;
    EXPECT_GT(SalocitKustibasKopa(c, std::nullopt, &progress), 0);
    c.shared().commitRetaining();
    qsizetype pirmaSalocisana = 0;
    while (pirmaSalocisana < progress.lines.size() &&
           !progress.lines[pirmaSalocisana].contains(QStringLiteral("summas: līdz precei")))
        ++pirmaSalocisana;
    ASSERT_LT(pirmaSalocisana, progress.lines.size()) << progress.lines.join(QLatin1Char('\n')).toStdString();
    ASSERT_GT(pirmaSalocisana, 1) << progress.lines.join(QLatin1Char('\n')).toStdString();
    for (qsizetype i = 0; i < pirmaSalocisana; ++i)
        EXPECT_TRUE(progress.lines[i].contains(jautajums)) << progress.lines[i].toStdString();
    EXPECT_LT(progress.lines.first().section(QLatin1Char(' '), -1).toLongLong(), preces.back().toInt64())
        << progress.lines.first().toStdString();
    EXPECT_EQ(vairakas(), 0);
    testlib::atlikumiKaParbuve(c);
}
