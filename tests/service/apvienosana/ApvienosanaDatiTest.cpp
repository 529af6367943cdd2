#include "service/apvienosana/ApvienosanaDati.h"
#include "common/aprekini/KlientaBilance.h"
#include "common/data/Lietotajs.h"
#include "common/data/MainFormDati.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include "platform/ui/Busy.h"
#include "tests/testlib/AtlikumuParbuve.h"
#include "tests/testlib/ZovadeDb.h"

#include <gtest/gtest.h>
#include <set>

namespace {

using V = ApvienosanasVeids;

class Apvienosana : public ::testing::Test {
protected:
    void SetUp() override { z = testlib::demoPecPieslegsanas(); }
    db::Connection& c() { return z->conn(); }
    db::Connection& zurnals() { return z->dati.AutoSavienojums(); }
    int skaits(const QString& sql, const db::Params& p = {}) { return db::scalar<int>(c(), sql, p); }
    void sql(const QString& s, const db::Params& p = {}) {
        db::SaveScope save(c());
        db::Query q(c(), s);
        q.setParams(p);
        q.exec();
        save.commit();
    }
    // A new row of the kind's table, referred to by nothing yet.
    int jauns(V v) {
        db::SaveScope save(c());
        db::Query q(
            c(), QStringLiteral("INSERT INTO %1 (GNOS) VALUES ('Jauns') RETURNING ISN").arg(MetaTabula(v)));
        q.exec();
        const int k = q.field(0).asInt();
        save.commit();
        return k;
    }
    // How many rows of each catalogued column present refer to the key; the tables derived from the
    // documents (current stock, the ledger) follow the documents instead, and are checked against
    // their rebuild.
    std::map<QString, int> atsauces(V v, int k) {
        std::map<QString, int> r;
        for (const Atsauce& a : Atsauces(v)) {
            if (a.atvasinata) continue;
            if (!IrKolonna(c(), QString::fromLatin1(a.tabula), QString::fromLatin1(a.kolonna))) continue;
            QString s = QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = :K")
                            .arg(QString::fromLatin1(a.tabula), QString::fromLatin1(a.kolonna));
            if (a.nosacijums) s += QStringLiteral(" AND ") + QString::fromLatin1(a.nosacijums);
            r[QString::fromLatin1(a.tabula) + QLatin1Char('.') + QString::fromLatin1(a.kolonna)] =
                skaits(s, {{"K", k}});
        }
        return r;
    }
    // A row in each catalogued table that takes one with only the key column, pointing at `k`; the
    // columns that took one.
    QStringList atsaucesVisur(V v, int k) {
        QStringList r;
        for (const Atsauce& a : Atsauces(v)) {
            const QString t = QString::fromLatin1(a.tabula), kol = QString::fromLatin1(a.kolonna);
            if (!IrKolonna(c(), t, kol) || t == QLatin1String("N_ISI2")) continue;
            QString cols = kol, vals = QStringLiteral(":K");
            if (a.nosacijums && QString::fromLatin1(a.nosacijums).contains(QStringLiteral("= 2")))
                cols += QStringLiteral(", KLIENTNODALAFLAG"), vals += QStringLiteral(", 2");
            try {
                db::SaveScope save(c());
                db::Query q(c(), QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(t, cols, vals));
                q.setParams({{"K", k}});
                q.exec();
                save.commit();
                r << t + QLatin1Char('.') + kol;
            } catch (const std::exception&) {
            }
        }
        return r;
    }
    std::unique_ptr<testlib::ZovadeDb> z;
};

} // namespace

// Every column of the schema named as a goods, client, department or bank key is either in the
// catalogue (and so moved by a merge and counted as a reference) or listed with the reason it is not;
// every column the catalogue names outside the optional tables is there.
TEST_F(Apvienosana, TheCatalogueCoversEveryKeyColumnOfTheSchema) {
    std::set<QString> katalogs;
    for (V v : {V::Prece, V::Klients, V::Nodala, V::Banka})
        for (const Atsauce& a : Atsauces(v)) {
            const QString n =
                QString::fromLatin1(a.tabula) + QLatin1Char('.') + QString::fromLatin1(a.kolonna);
            katalogs.insert(n);
            if (!a.neobligata)
                EXPECT_TRUE(IrKolonna(c(), QString::fromLatin1(a.tabula), QString::fromLatin1(a.kolonna)))
                    << n.toStdString();
        }
    for (const NavAtsauce& n : NavAtsauces())
        katalogs.insert(QString::fromLatin1(n.tabula) + QLatin1Char('.') + QString::fromLatin1(n.kolonna));
    db::Query q(
        c(),
        QStringLiteral(
            "SELECT TRIM(RF.RDB$RELATION_NAME), TRIM(RF.RDB$FIELD_NAME) FROM RDB$RELATION_FIELDS RF JOIN "
            "RDB$RELATIONS R ON R.RDB$RELATION_NAME = RF.RDB$RELATION_NAME WHERE COALESCE(R.RDB$SYSTEM_FLAG, "
            "0) = 0 AND R.RDB$VIEW_BLR IS NULL AND (RF.RDB$FIELD_NAME STARTING 'ISPREC' OR "
            "RF.RDB$FIELD_NAME STARTING 'ISKLIENT' OR RF.RDB$FIELD_NAME STARTING 'ISPRKLIENT' OR "
            "RF.RDB$FIELD_NAME STARTING 'ISNODALA' OR RF.RDB$FIELD_NAME STARTING 'ISPIRCEJS' OR "
            "RF.RDB$FIELD_NAME STARTING 'ISDEPART' OR RF.RDB$FIELD_NAME CONTAINING 'ISBANKA' OR "
            "RF.RDB$FIELD_NAME STARTING 'ISPRODUKTS') ORDER BY 1, 2"));
    QStringList trukst;
    int n = 0;
    for (q.open(); !q.eof(); q.next(), ++n) {
        const QString k = q.field(0).asString() + QLatin1Char('.') + q.field(1).asString();
        if (!katalogs.count(k)) trukst << k;
    }
    EXPECT_GT(n, 60);
    EXPECT_EQ(trukst, QStringList());
}

// A goods merge moves every catalogued reference of the source onto the target, takes the target's
// origin code in the acts both share, adds the source's codes to the target's extra codes and deletes the
// source; the log row names both.
TEST_F(Apvienosana, AGoodsMergeMovesEveryReference) {
    const int s = jauns(V::Prece), t = jauns(V::Prece);
    const QStringList visur = atsaucesVisur(V::Prece, s);
    EXPECT_GE(visur.size(), 12) << visur.join(QLatin1Char(',')).toStdString();
    // and the demo firm's own history of a goods item
    const int demo = skaits(
        QStringLiteral("SELECT FIRST 1 ISPRECE FROM O_PRCOUT GROUP BY ISPRECE ORDER BY COUNT(*) DESC"));
    sql(QStringLiteral("UPDATE N_ISI2 SET ISPREC_KOKMATTRANSP = %1").arg(s));
    sql(QStringLiteral(
            "UPDATE N_KLPREC SET ARTIKULS = 'A', ARTIKULS2 = 'B', ARTIKULI_N = '|C|' WHERE ISN = %1")
            .arg(s));
    sql(QStringLiteral("UPDATE N_KLPREC SET ARTIKULI_N = '|A|' WHERE ISN = %1").arg(t));
    // three acts: both goods counted (the target's origin 7), the source alone (its 3), the target
    // alone without an origin
    const auto akts = [&] {
        db::SaveScope save(c());
        db::Query q(c(), QStringLiteral("INSERT INTO O_PRATL_PAV (ISNODALA, DATUMS, NR_PAVADZ) VALUES (2, "
                                        "'01.01.2026', 'A') RETURNING ISN"));
        q.exec();
        const int a = q.field(0).asInt();
        save.commit();
        return a;
    };
    const int a1 = akts(), a2 = akts(), a3 = akts();
    for (auto [a, p, f] : {std::tuple{a1, s, QStringLiteral("5")}, std::tuple{a1, t, QStringLiteral("7")},
                           std::tuple{a2, s, QStringLiteral("3")}, std::tuple{a3, t, QStringLiteral("NULL")}})
        sql(QStringLiteral(
                "INSERT INTO O_PRATL_PRC (ISPRATLPAV, ISPRECE, DAUDZUMS, AUTO_FLAG) VALUES (%1, %2, 1, %3)")
                .arg(a)
                .arg(p)
                .arg(f));

    const auto bijaS = atsauces(V::Prece, s), bijaT = atsauces(V::Prece, t);
    const int zurnals0 =
        skaits(QStringLiteral("SELECT COUNT(*) FROM O_OPERACIJAS WHERE TAUSTINS = 'PRC.APV.'"));
    Apvienot(c(), zurnals(), Lietotajs{.LietotajaVards = QStringLiteral("ADMIN")}, V::Prece, s, t,
             {true, true});
    const auto pecS = atsauces(V::Prece, s), pecT = atsauces(V::Prece, t);
    for (const auto& [k, n] : bijaS) {
        EXPECT_EQ(pecS.at(k), 0) << k.toStdString();
        EXPECT_EQ(pecT.at(k), n + bijaT.at(k)) << k.toStdString();
    }
    EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM N_KLPREC WHERE ISN = %1").arg(s)), 0);
    EXPECT_EQ(
        db::scalar<QString>(c(), QStringLiteral("SELECT ARTIKULI_N FROM N_KLPREC WHERE ISN = %1").arg(t)),
        QStringLiteral("|C||A||B|"));
    EXPECT_EQ(db::scalar<QString>(c(), QStringLiteral("SELECT ARTIKULS FROM N_KLPREC WHERE ISN = %1").arg(t)),
              QString());
    const auto izcelsme = [&](int a) {
        QStringList r;
        db::Query q(
            c(),
            QStringLiteral("SELECT AUTO_FLAG FROM O_PRATL_PRC WHERE ISPRATLPAV = %1 ORDER BY ISN").arg(a));
        for (q.open(); !q.eof(); q.next())
            r << q.field(0).asString();
        return r;
    };
    EXPECT_EQ(izcelsme(a1), (QStringList{QStringLiteral("7"), QStringLiteral("7")}));
    EXPECT_EQ(izcelsme(a2), QStringList{QStringLiteral("3")});
    EXPECT_EQ(izcelsme(a3), QStringList{QStringLiteral("0")});
    EXPECT_EQ(
        skaits(QStringLiteral("SELECT COUNT(*) FROM O_OPERACIJAS WHERE TAUSTINS = 'PRC.APV.' AND PIEZIMES = "
                              "'ISPRECENO=%1 ISPRECEUZ=%2 DZĒST=-1'")
                   .arg(s)
                   .arg(t)),
        1);
    EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM O_OPERACIJAS WHERE TAUSTINS = 'PRC.APV.'")),
              zurnals0 + 1);

    // the demo firm's busiest goods item into another, its document totals as they were
    const double summa = db::scalar<double>(c(), QStringLiteral("SELECT SUM(KOPSUMMA) FROM O_PAVOUT"));
    const int lines = skaits(QStringLiteral("SELECT COUNT(*) FROM O_PRCOUT WHERE ISPRECE = %1").arg(demo));
    Apvienot(c(), zurnals(), Lietotajs{.LietotajaVards = QStringLiteral("ADMIN")}, V::Prece, demo, t, {});
    EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM O_PRCOUT WHERE ISPRECE = %1").arg(demo)), 0);
    EXPECT_GE(skaits(QStringLiteral("SELECT COUNT(*) FROM O_PRCOUT WHERE ISPRECE = %1").arg(t)), lines);
    EXPECT_NEAR(db::scalar<double>(c(), QStringLiteral("SELECT SUM(KOPSUMMA) FROM O_PAVOUT")), summa, 0.001);
    EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM N_KLPREC WHERE ISN = %1").arg(demo)),
              1); // not deleted
}

// A statement the database refuses undoes the whole merge: every reference stays on the source, the
// source stays; only the log row remains. An optional table is moved where the database has it.
TEST_F(Apvienosana, ARefusedStatementUndoesTheMergeAndOptionalTablesMoveWhereTheyAre) {
    const int s = jauns(V::Prece), t = jauns(V::Prece);
    atsaucesVisur(V::Prece, s);
    sql(QStringLiteral("CREATE TABLE O_DETALAS (ISN INTEGER, ISPRECE INTEGER)"));
    sql(QStringLiteral("INSERT INTO O_DETALAS (ISN, ISPRECE) VALUES (1, %1)").arg(s));
    // a test trigger that refuses the receiving lines' change
    sql(QStringLiteral(
            "CREATE TRIGGER TEST_ATTEIKT FOR O_PRECE BEFORE UPDATE AS BEGIN IF (NEW.ISPRECE = %1) THEN "
            "NEW.DAUDZUMS = 1 / (NEW.ISPRECE - NEW.ISPRECE); END")
            .arg(t));
    const auto bija = atsauces(V::Prece, s);
    ASSERT_GT(bija.at(QStringLiteral("O_PRECE.ISPRECE")), 0);
    const int zurnals0 =
        skaits(QStringLiteral("SELECT COUNT(*) FROM O_OPERACIJAS WHERE TAUSTINS = 'PRC.APV.'"));
    EXPECT_ANY_THROW(Apvienot(c(), zurnals(), Lietotajs{.LietotajaVards = QStringLiteral("ADMIN")}, V::Prece,
                              s, t, {true, false}));
    EXPECT_EQ(atsauces(V::Prece, s), bija);
    EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM O_DETALAS WHERE ISPRECE = %1").arg(s)), 1);
    EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM N_KLPREC WHERE ISN = %1").arg(s)), 1);
    EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM O_OPERACIJAS WHERE TAUSTINS = 'PRC.APV.'")),
              zurnals0 + 1);
    // refused while its lines moved, and while their ledger rows moved by set: either way the ledger's
    // triggers stand again for the saves that follow on the transaction
    const auto stav = [&] {
        return db::scalar<QString>(
            c(),
            QStringLiteral("SELECT COALESCE(RDB$GET_CONTEXT('USER_TRANSACTION', 'ZOVADE_KUSTIBAS_KOPA'), "
                           "'') || COALESCE(RDB$GET_CONTEXT('USER_TRANSACTION', "
                           "'ZOVADE_KUSTIBAS_PARBUVE'), '') FROM RDB$DATABASE"));
    };
    EXPECT_EQ(stav(), QString());
    sql(QStringLiteral("DROP TRIGGER TEST_ATTEIKT"));
    sql(QStringLiteral(
            "CREATE TRIGGER TEST_ATTEIKT FOR O_KUSTIBAS BEFORE UPDATE AS BEGIN IF (NEW.ISPRECE = %1) "
            "THEN NEW.DAUDZUMS = 1 / (NEW.ISPRECE - NEW.ISPRECE); END")
            .arg(t));
    // a ledger row of the source for the refusal to meet
    sql(QStringLiteral(
            "INSERT INTO O_KUSTIBAS (ISPRECE, ISNODALA, DATUMS, VEIDS, ISRINDA, DAUDZUMS, NELEGALIZ, "
            "ISSERTIF) VALUES (%1, 1, '01.01.2026', 2, -1, -1, 'F', 0)")
            .arg(s));
    EXPECT_ANY_THROW(Apvienot(c(), zurnals(), Lietotajs{.LietotajaVards = QStringLiteral("ADMIN")}, V::Prece,
                              s, t, {true, false}));
    EXPECT_EQ(atsauces(V::Prece, s), bija);
    EXPECT_EQ(stav(), QString());

    sql(QStringLiteral("DROP TRIGGER TEST_ATTEIKT"));
    Apvienot(c(), zurnals(), Lietotajs{.LietotajaVards = QStringLiteral("ADMIN")}, V::Prece, s, t,
             {true, false});
    EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM O_DETALAS WHERE ISPRECE = %1").arg(t)), 1);
    EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM N_KLPREC WHERE ISN = %1").arg(s)), 0);
}

// Clients, departments and banks: every catalogued reference moves; a special price holds a client or a
// department by its flag, and only the merged kind's rows move; a transfer between the two departments
// becomes one within the target. The system row is never a source, a row never merges into itself.
TEST_F(Apvienosana, ClientsDepartmentsAndBanksMoveTheirReferences) {
    for (V v : {V::Klients, V::Nodala, V::Banka}) {
        SCOPED_TRACE(MetaTabula(v).toStdString());
        const int s = jauns(v), t = jauns(v);
        atsaucesVisur(v, s);
        const auto bijaS = atsauces(v, s), bijaT = atsauces(v, t);
        Apvienot(c(), zurnals(), Lietotajs{.LietotajaVards = QStringLiteral("ADMIN")}, v, s, t,
                 {false, false});
        const auto pecS = atsauces(v, s), pecT = atsauces(v, t);
        for (const auto& [k, n] : bijaS) {
            EXPECT_EQ(pecS.at(k), 0) << k.toStdString();
            EXPECT_EQ(pecT.at(k), n + bijaT.at(k)) << k.toStdString();
        }
        EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE ISN = %2").arg(MetaTabula(v)).arg(s)),
                  1);
        EXPECT_THROW(
            Apvienot(c(), zurnals(), Lietotajs{.LietotajaVards = QStringLiteral("ADMIN")}, v, 1, t, {}),
            core::Error);
        EXPECT_THROW(
            Apvienot(c(), zurnals(), Lietotajs{.LietotajaVards = QStringLiteral("ADMIN")}, v, t, t, {}),
            core::Error);
    }
    // the kinds of special price: a client's and a department's of the same key
    const int k = jauns(V::Klients), k2 = jauns(V::Klients);
    sql(QStringLiteral("INSERT INTO O_SPECCENAS (ISKLIENT, KLIENTNODALAFLAG) VALUES (%1, 2)").arg(k));
    sql(QStringLiteral("INSERT INTO O_SPECCENAS (ISKLIENT, KLIENTNODALAFLAG) VALUES (%1, 1)").arg(k));
    Apvienot(c(), zurnals(), Lietotajs{.LietotajaVards = QStringLiteral("ADMIN")}, V::Klients, k, k2, {});
    EXPECT_EQ(
        skaits(QStringLiteral("SELECT COUNT(*) FROM O_SPECCENAS WHERE ISKLIENT = %1 AND KLIENTNODALAFLAG = 2")
                   .arg(k)),
        1);
    EXPECT_EQ(
        skaits(QStringLiteral("SELECT COUNT(*) FROM O_SPECCENAS WHERE ISKLIENT = %1 AND KLIENTNODALAFLAG = 1")
                   .arg(k2)),
        1);
    const int n1 = jauns(V::Nodala), n2 = jauns(V::Nodala);
    sql(QStringLiteral("INSERT INTO O_PARPAV (ISNODALANO, ISNODALAUZ, DATUMS) VALUES (%1, %2, '01.01.2026')")
            .arg(n1)
            .arg(n2));
    Apvienot(c(), zurnals(), Lietotajs{.LietotajaVards = QStringLiteral("ADMIN")}, V::Nodala, n1, n2,
             {true, false});
    EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM O_PARPAV WHERE ISNODALANO = %1 AND ISNODALAUZ = %1")
                         .arg(n2)),
              1);
    EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM N_DEPART WHERE ISN = %1").arg(n1)), 0);
}

// Goods or departments merged: the target keeps one current-stock row per goods item, department and
// approval holding both stocks, the source none, and the stock and the ledger equal their rebuild.
TEST_F(Apvienosana, AMergeKeepsOneStockRowPerGoodsAndDepartment) {
    const auto daudzums = [&](const QString& kur) {
        return db::scalar<double>(
            c(), QStringLiteral("SELECT COALESCE(SUM(ATLIKUMS), 0) FROM O_TEKATLIK WHERE ") + kur);
    };
    // the two goods with stock in the most departments
    std::vector<int> preces;
    {
        db::Query q(
            c(), QStringLiteral("SELECT FIRST 2 ISPRECE FROM O_TEKATLIK WHERE ISPRECE > 1 AND ATLIKUMS <> 0 "
                                "GROUP BY ISPRECE ORDER BY COUNT(DISTINCT ISNODALA) DESC, 1"));
        for (q.open(); !q.eof(); q.next())
            preces.push_back(q.field(0).asInt());
    }
    ASSERT_EQ(preces.size(), 2u);
    const int s = preces[0], t = preces[1];
    const double kopa = daudzums(QStringLiteral("ISPRECE IN (%1, %2)").arg(s).arg(t));
    ASSERT_NE(kopa, 0);
    Apvienot(c(), zurnals(), Lietotajs{.LietotajaVards = QStringLiteral("ADMIN")}, V::Prece, s, t,
             {true, false});
    EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM O_TEKATLIK WHERE ISPRECE = %1").arg(s)), 0);
    EXPECT_NEAR(daudzums(QStringLiteral("ISPRECE = %1").arg(t)), kopa, 1e-6);
    EXPECT_GT(
        skaits(QStringLiteral("SELECT COUNT(DISTINCT ISNODALA) FROM O_TEKATLIK WHERE ISPRECE = %1").arg(t)),
        1);
    testlib::atlikumiKaParbuve(c());

    // the two departments with the most stock rows
    std::vector<int> nodalas;
    {
        db::Query q(c(),
                    QStringLiteral("SELECT FIRST 2 ISNODALA FROM O_TEKATLIK WHERE ATLIKUMS <> 0 GROUP BY "
                                   "ISNODALA ORDER BY COUNT(*) DESC, 1"));
        for (q.open(); !q.eof(); q.next())
            nodalas.push_back(q.field(0).asInt());
    }
    ASSERT_EQ(nodalas.size(), 2u);
    // a stock-taking act of the target now counts for the source's earlier movements too: the stock
    // is the rebuild's, not the two added
    Apvienot(c(), zurnals(), Lietotajs{.LietotajaVards = QStringLiteral("ADMIN")}, V::Nodala, nodalas[0],
             nodalas[1], {false, false});
    EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM O_TEKATLIK WHERE ISNODALA = %1").arg(nodalas[0])),
              0);
    testlib::atlikumiKaParbuve(c());
}

// A merged client's opening balance joins the target's: the target's balance at any later day is
// both clients' before, whichever of them had an opening balance and of which day; the source owes
// nothing afterwards.
TEST_F(Apvienosana, AMergedClientsOpeningBalanceGoesWithIt) {
    struct Gadijums {
        const char* sakumsNo; // the source's opening day, or nullptr
        const char* sakumsUz;
    };
    const QDateTime velak(QDate(2031, 1, 1), QTime(0, 0));
    for (const Gadijums& g : {Gadijums{nullptr, nullptr}, Gadijums{"01.01.2026", nullptr},
                              Gadijums{"01.01.2026", "01.03.2026"}, Gadijums{nullptr, "01.03.2026"}}) {
        SCOPED_TRACE(std::string(g.sakumsNo ? g.sakumsNo : "-") + "/" + (g.sakumsUz ? g.sakumsUz : "-"));
        z.reset();
        SetUp();
        // two buyers with sales waybills, each with an opening balance
        std::vector<int> klienti;
        {
            db::Query q(c(), QStringLiteral(
                                 "SELECT FIRST 2 ISKLIENT FROM O_PAVOUT WHERE ISKLIENT > 1 AND ISKLIENT IN "
                                 "(SELECT ISN FROM N_KLIENT WHERE COALESCE(PIEGADAT, 'F') <> 'T') GROUP BY "
                                 "ISKLIENT ORDER BY COUNT(*) DESC, 1"));
            for (q.open(); !q.eof(); q.next())
                klienti.push_back(q.field(0).asInt());
        }
        ASSERT_EQ(klienti.size(), 2u);
        const int s = klienti[0], t = klienti[1];
        for (const auto& [k, d, summa] : {std::tuple{s, g.sakumsNo, 55.98}, std::tuple{t, g.sakumsUz, 10.0}})
            sql(QStringLiteral("UPDATE N_KLIENT SET SAKATLSUM = :S, SAKATLDAT = %1 WHERE ISN = :K")
                    .arg(d ? QStringLiteral("'%1'").arg(QLatin1String(d)) : QStringLiteral("NULL")),
                {{"S", summa}, {"K", k}});
        const auto bilance = [&](int k) {
            return KlientaBilance(c(), k, false, false, db::Condition(), velak);
        };
        const double kopa = bilance(s) + bilance(t);
        EXPECT_DOUBLE_EQ(SakumaAtlikums(c(), s), 55.98);
        Apvienot(c(), zurnals(), Lietotajs{.LietotajaVards = QStringLiteral("ADMIN")}, V::Klients, s, t,
                 {false, false});
        EXPECT_NEAR(bilance(t), kopa, 0.005);
        EXPECT_NEAR(bilance(s), 0, 0.005);
        EXPECT_DOUBLE_EQ(SakumaAtlikums(c(), s), 0);
    }
}

// The extra codes as the merge builds them.
TEST(ApvienotiArtikuli, CodesJoinOnceBetweenBars) {
    EXPECT_EQ(ApvienotiArtikuli(QStringLiteral("|A|"), {QStringLiteral("A"), QStringLiteral("B")},
                                QStringLiteral("|C|")),
              QStringLiteral("|C||A||B|"));
    EXPECT_EQ(ApvienotiArtikuli({}, {QString(), QStringLiteral(" ")}, {}), QString());
    EXPECT_EQ(ApvienotiArtikuli({}, {QStringLiteral("X"), QStringLiteral("X")}, {}), QStringLiteral("|X|"));
}

// What nothing refers to goes; a row with any one kind of reference stays; a client with an opening
// balance stays; the client kind's special prices go with their client only when asked.
TEST_F(Apvienosana, OnlyRowsNothingRefersToAreDeleted) {
    for (V v : {V::Prece, V::Klients}) {
        SCOPED_TRACE(MetaTabula(v).toStdString());
        // one new row per kind of reference, each referred to from that one table only (a derived table
        // keeps no row)
        std::vector<std::pair<int, QString>> turetie;
        for (const Atsauce& a : Atsauces(v)) {
            const QString t = QString::fromLatin1(a.tabula), kol = QString::fromLatin1(a.kolonna);
            if (!IrKolonna(c(), t, kol) || t == QLatin1String("N_ISI2") || a.atvasinata) continue;
            const int k = jauns(v);
            db::SaveScope save(c());
            try {
                db::Query q(c(), QStringLiteral("INSERT INTO %1 (%2) VALUES (:K)").arg(t, kol));
                q.setParams({{"K", k}});
                q.exec();
                save.commit();
                turetie.emplace_back(k, t + QLatin1Char('.') + kol);
            } catch (const std::exception&) {
            }
        }
        const int brivs = jauns(v);
        const int ar = jauns(v);
        // current stock of nothing is no reason to keep the goods, and goes with it
        sql(QStringLiteral("INSERT INTO O_TEKATLIK (ISPRECE, ISNODALA, ATLIKUMS) VALUES (%1, 2, 0)")
                .arg(brivs));
        if (v == V::Klients)
            sql(QStringLiteral("UPDATE N_KLIENT SET SAKATLSUM = 5 WHERE ISN = %1").arg(ar));
        else
            sql(QStringLiteral("INSERT INTO O_OPERACIJAS (TAUSTINS, ISPRECE) VALUES ('X', %1)")
                    .arg(brivs)); // no reference
        ASSERT_GT(turetie.size(), 10u);
        ui::RecordingProgress p;
        DzestNeatsauktos(c(), zurnals(), Lietotajs{.LietotajaVards = QStringLiteral("ADMIN")}, v, false, p);
        for (const auto& [k, kur] : turetie)
            EXPECT_EQ(
                skaits(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE ISN = %2").arg(MetaTabula(v)).arg(k)), 1)
                << kur.toStdString();
        EXPECT_EQ(
            skaits(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE ISN = %2").arg(MetaTabula(v)).arg(brivs)),
            0);
        EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE ISN = %2").arg(MetaTabula(v)).arg(ar)),
                  v == V::Klients ? 1 : 0);
        EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE ISN = 1").arg(MetaTabula(v))), 1);
    }
    // a client held by its special price alone goes with it when asked
    const int k = jauns(V::Klients);
    sql(QStringLiteral("INSERT INTO O_SPECCENAS (ISKLIENT) VALUES (%1)").arg(k));
    ui::RecordingProgress p;
    DzestNeatsauktos(c(), zurnals(), Lietotajs{.LietotajaVards = QStringLiteral("ADMIN")}, V::Klients, true,
                     p);
    EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM N_KLIENT WHERE ISN = %1").arg(k)), 0);
    EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM O_SPECCENAS WHERE ISKLIENT = %1").arg(k)), 0);
}

// The goods without movement: no stock in sum (below 0.005) and no receipt, transfer, return or sale in
// the period, both days counted; an item with no current-stock row is never listed; a stock-taking act
// is no movement.
TEST_F(Apvienosana, GoodsWithoutMovementInAPeriod) {
    struct Gadijums {
        const char* nos;
        std::vector<double> atlikumi; // current-stock rows
        const char* kustiba;          // a document of the item dated on the period's last day, or none
        bool redzama;
    } const gadijumi[] = {
        {"no stock row", {}, nullptr, false},
        {"0", {0}, nullptr, true},
        {"0.004", {0.004}, nullptr, true},
        {"0.005", {0.005}, nullptr, false},
        {"sold on the last day", {0}, "O_PRCOUT", false},
        {"received on the last day", {0}, "O_PRECE", false},
        {"counted only", {0}, "O_PRATL_PRC", true},
    };
    const QDate no(2025, 3, 1), lidz(2025, 3, 31);
    std::vector<std::pair<int, bool>> preces;
    for (const Gadijums& g : gadijumi) {
        const int p = jauns(V::Prece);
        for (double a : g.atlikumi)
            sql(QStringLiteral(
                    "INSERT INTO O_TEKATLIK (ISPRECE, ISNODALA, NELEGALIZ, ATLIKUMS) VALUES (%1, 2, 'F', %2)")
                    .arg(p)
                    .arg(a));
        if (g.kustiba) {
            const QString k = QString::fromLatin1(g.kustiba);
            if (k == QLatin1String("O_PRCOUT")) {
                db::SaveScope s(c());
                db::Query h(c(), QStringLiteral("INSERT INTO O_PAVOUT (DATUMS, ISNODALA, ISKLIENT) VALUES "
                                                "('31.03.2025', 2, 1) RETURNING ISN"));
                h.exec();
                db::Query(c(), QStringLiteral(
                                   "INSERT INTO O_PRCOUT (ISPAVOUT, ISPRECE, DAUDZUMS) VALUES (%1, %2, 1)")
                                   .arg(h.field(0).asInt())
                                   .arg(p))
                    .exec();
                s.commit();
            } else if (k == QLatin1String("O_PRECE")) {
                db::SaveScope s(c());
                db::Query h(c(), QStringLiteral("INSERT INTO O_PAVADZ (DAT_SANEM, ISNODALA, ISKLIENT) VALUES "
                                                "('31.03.2025', 2, 1) RETURNING ISN"));
                h.exec();
                db::Query(c(), QStringLiteral(
                                   "INSERT INTO O_PRECE (ISPAVADZ, ISPRECE, DAUDZUMS) VALUES (%1, %2, 1)")
                                   .arg(h.field(0).asInt())
                                   .arg(p))
                    .exec();
                s.commit();
            } else {
                db::SaveScope s(c());
                db::Query h(
                    c(),
                    QStringLiteral(
                        "INSERT INTO O_PRATL_PAV (DATUMS, ISNODALA) VALUES ('31.03.2025', 2) RETURNING ISN"));
                h.exec();
                db::Query(c(),
                          QStringLiteral(
                              "INSERT INTO O_PRATL_PRC (ISPRATLPAV, ISPRECE, DAUDZUMS) VALUES (%1, %2, 1)")
                              .arg(h.field(0).asInt())
                              .arg(p))
                    .exec();
                s.commit();
            }
        }
        preces.emplace_back(p, g.redzama);
    }
    std::set<int> saraksta;
    for (const PreceBezKustibas& p : PrecesBezKustibas(c(), no, lidz))
        saraksta.insert(p.isn);
    for (size_t i = 0; i < preces.size(); ++i)
        EXPECT_EQ(saraksta.count(preces[i].first) > 0, preces[i].second) << gadijumi[i].nos;
}

// Inactive goods go with their leftovers; one sales line keeps an item, and so does a counted line of
// quantity (its zero lines and leftovers undone with it). The second-article groups put the highest sale
// price first and leave empty articles out.
TEST_F(Apvienosana, InactiveGoodsAndSecondArticleGroups) {
    const auto autoPavadzime = [&](int p) {
        db::SaveScope s(c());
        db::Query h(c(), QStringLiteral("INSERT INTO O_PAVADZ (DAT_SANEM, ISNODALA, ISKLIENT, NR_PAVADZ) "
                                        "VALUES ('01.01.2026', 2, 1, 'AUTO') RETURNING ISN"));
        h.exec();
        db::Query(c(), QStringLiteral("INSERT INTO O_PRECE (ISPAVADZ, ISPRECE, DAUDZUMS) VALUES (%1, %2, 0)")
                           .arg(h.field(0).asInt())
                           .arg(p))
            .exec();
        db::Query(
            c(), QStringLiteral(
                     "INSERT INTO O_TEKATLIK (ISPRECE, ISNODALA, NELEGALIZ, ATLIKUMS) VALUES (%1, 2, 'F', 0)")
                     .arg(p))
            .exec();
        db::Query(c(), QStringLiteral("INSERT INTO O_MINIMUMI (ISPRECE, ISNODALA) VALUES (%1, 2)").arg(p))
            .exec();
        s.commit();
    };
    const int iet = jauns(V::Prece), pardota = jauns(V::Prece), skaitita = jauns(V::Prece);
    for (int p : {iet, pardota, skaitita})
        autoPavadzime(p);
    {
        db::SaveScope s(c());
        db::Query h(c(), QStringLiteral("INSERT INTO O_PAVOUT (DATUMS, ISNODALA, ISKLIENT) VALUES "
                                        "('01.01.2026', 2, 1) RETURNING ISN"));
        h.exec();
        db::Query(c(), QStringLiteral("INSERT INTO O_PRCOUT (ISPAVOUT, ISPRECE, DAUDZUMS) VALUES (%1, %2, 1)")
                           .arg(h.field(0).asInt())
                           .arg(pardota))
            .exec();
        db::Query a(c(),
                    QStringLiteral(
                        "INSERT INTO O_PRATL_PAV (DATUMS, ISNODALA) VALUES ('01.01.2026', 2) RETURNING ISN"));
        a.exec();
        for (const char* q : {"0", "2"})
            db::Query(c(), QStringLiteral(
                               "INSERT INTO O_PRATL_PRC (ISPRATLPAV, ISPRECE, DAUDZUMS) VALUES (%1, %2, %3)")
                               .arg(a.field(0).asInt())
                               .arg(skaitita)
                               .arg(QString::fromLatin1(q)))
                .exec();
        s.commit();
    }
    ui::RecordingProgress p;
    DzestNeaktivasPreces(c(), zurnals(), Lietotajs{.LietotajaVards = QStringLiteral("ADMIN")}, p);
    const auto ir = [&](int k) {
        return skaits(QStringLiteral("SELECT COUNT(*) FROM N_KLPREC WHERE ISN = %1").arg(k)) > 0;
    };
    EXPECT_FALSE(ir(iet));
    EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM O_MINIMUMI WHERE ISPRECE = %1").arg(iet)), 0);
    EXPECT_TRUE(ir(pardota));
    EXPECT_TRUE(ir(skaitita));
    EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM O_PRATL_PRC WHERE ISPRECE = %1").arg(skaitita)), 2);
    EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM O_MINIMUMI WHERE ISPRECE = %1").arg(skaitita)), 1);

    sql(QStringLiteral("UPDATE N_KLPREC SET ARTIKULS2 = NULL"));
    const int a = jauns(V::Prece), b = jauns(V::Prece), tuks = jauns(V::Prece), tuks2 = jauns(V::Prece);
    sql(QStringLiteral("UPDATE N_KLPREC SET ARTIKULS2 = 'X2', PARDCENA1 = 5 WHERE ISN = %1").arg(a));
    sql(QStringLiteral("UPDATE N_KLPREC SET ARTIKULS2 = 'X2', PARDCENA1 = 9 WHERE ISN = %1").arg(b));
    sql(QStringLiteral("UPDATE N_KLPREC SET ARTIKULS2 = '' WHERE ISN IN (%1, %2)").arg(tuks).arg(tuks2));
    EXPECT_EQ(VienadiOtrieArtikuli(c()), (std::vector<std::vector<int>>{{b, a}}));
}
