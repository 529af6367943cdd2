/*
 * Provides the fixture for payment tests: a small set of base records, writers that insert
 * documents directly, and readers that fetch single values back. Documents are inserted by plain
 * SQL, while payments go through the real save routine, so the tests compare its work with known
 * input. Base records are created once per test in SetUp and their keys kept in the members, which
 * the writers use to fill in department, agent and group. After each save through saglabat, the
 * stored sums of the whole database are compared with the link rows.
 */
#pragma once
#include "common/data/MainFormDati.h"
#include "documents/apmaksas/ApmaksuDati.h"
#include "platform/core/Rounding.h"
#include "platform/db/Sql.h"
#include "tests/testlib/BibliotekasVide.h"

// A small payment world: a kind, a department and agent, a client group with two buyers (the first
// with an opening balance) and a supplier, and writers for documents and payments.
class ApmaksuVide : public BibliotekasVide {
protected:
    // The base class has to be set up first, as the inserts need its connection. The group must
    // exist before the clients, because klients reads its key from the member.
    void SetUp() override {
        BibliotekasVide::SetUp();
        veids = ievietot(QStringLiteral("INSERT INTO O_APMKONTI (NOSAUKUMS, AVANSS) VALUES ('Banka', 'F')"));
        avansaVeids =
            ievietot(QStringLiteral("INSERT INTO O_APMKONTI (NOSAUKUMS, AVANSS) VALUES ('Avanss', 'T')"));
        nod = ievietot(QStringLiteral("INSERT INTO N_DEPART (GNOS) VALUES ('Centrs')"));
        agents = ievietot(QStringLiteral("INSERT INTO N_AGENTS (GNOS) VALUES ('Aģents')"));
        grupa = ievietot(QStringLiteral("INSERT INTO N_KLGRUP (GNOS) VALUES ('Grupa')"));
        // The only client with an opening balance: 50 from 2025-01-01. Tests that want payments to
        // go straight to waybills use the second buyer.
        pircejs = klients(QStringLiteral("P1"), "T", "F", 50, QDate(2025, 1, 1));
        pircejs2 = klients(QStringLiteral("P2"), "T", "F", 0, QDate());
        piegadatajs = klients(QStringLiteral("S1"), "F", "T", 0, QDate());
        // Committed, so that a save which fails and rolls back does not take the base records with
        // it.
        commit();
    }

    // The code serves as both name and identifier. An invalid date is stored as NULL, and the
    // covered part of the opening balance starts at 0.
    int klients(const QString& kods, const char* pirc, const char* pieg, double sakatl, const QDate& sakdat) {
        return ievietot(
            QStringLiteral("INSERT INTO N_KLIENT (GNOS, IDKODS, PIRCEJS, PIEGADAT, ISKLGRUPA, SAKATLSUM, "
                           "SAKATLAPM, SAKATLDAT) VALUES (:K, :K, :A, :B, :G, :S, 0, :D)"),
            {{"K", kods},
             {"A", QString::fromLatin1(pirc)},
             {"B", QString::fromLatin1(pieg)},
             {"G", grupa},
             {"S", sakatl},
             {"D", sakdat.isValid() ? db::Value(sakdat) : db::Value()}});
    }
    // Issued waybill with nothing paid yet. The returned amount lowers the debt: a total of 100
    // with 100 returned leaves nothing to pay. The caller commits.
    int izrakstita(int kl, double summa, const QDate& dat, const QString& nr, double atgr = 0) {
        return ievietot(
            QStringLiteral("INSERT INTO O_PAVOUT (ISKLIENT, ISNODALA, DATUMS, NR_PAVADZ, KOPSUMMA, "
                           "APMAKS_SUM, ATGPRECSUM, NELEGALIZ) VALUES (:K, :N, :D, :NR, :S, 0, :A, 'F')"),
            {{"K", kl}, {"N", nod}, {"D", dat}, {"NR", nr}, {"S", summa}, {"A", atgr}});
    }
    // Received waybill. Its date is kept in DAT_SANEM, unlike the other two kinds of document,
    // which use DATUMS.
    int sanemta(int kl, double summa, const QDate& dat, const QString& nr) {
        return ievietot(
            QStringLiteral("INSERT INTO O_PAVADZ (ISKLIENT, ISNODALA, DAT_SANEM, NR_PAVADZ, KOPSUMMA, "
                           "APMAKS_SUM, NELEGALIZ) VALUES (:K, :N, :D, :NR, :S, 0, 'F')"),
            {{"K", kl}, {"N", nod}, {"D", dat}, {"NR", nr}, {"S", summa}});
    }
    // Order. APMAKS_SUM is not set here, so the invariant check has to read a NULL paid sum as 0.
    int pasutijums(int kl, double summa, const QDate& dat, const QString& nr) {
        return ievietot(
            QStringLiteral("INSERT INTO O_PASPAV (ISKLIENT, ISNODALA, DATUMS, NR_PAVADZ, KOPSUMMA, "
                           "NELEGALIZ) VALUES (:K, :N, :D, :NR, :S, 'F')"),
            {{"K", kl}, {"N", nod}, {"D", dat}, {"NR", nr}, {"S", summa}});
    }
    // Builds a payment in memory only, complete enough to pass the checks for a buyer. Side 2 pays
    // issued waybills and side 1 received ones, so a supplier needs puse = 1.
    Apmaksa jauna(int kl, double summa, int puse = 2, const QString& dok = QStringLiteral("B1")) {
        Apmaksa a;
        a.klients = kl;
        a.nodala = nod;
        a.agents = agents;
        a.veids = veids;
        a.datums = QDate(2025, 3, 1);
        a.dok = dok;
        a.summa = summa;
        a.puse = puse;
        return a;
    }
    // Takes the payment by value, so the caller's copy stays as it was built. The check runs
    // before the key is returned, which places a broken sum at the save that caused it.
    int saglabat(Apmaksa a, SaglabasRezims r = SaglabasRezims::VisiDokumenti, const ParaduOpcijas& o = {},
                 const std::vector<ParadaRinda>& iez = {}, bool valuta = false) {
        const int k = SaglabatJaunuApmaksu(c(), d.LietotajaDati(), a, r, iez, valuta, o);
        parbauditInvariantus();
        return k;
    }
    // Table and column names cannot be bound as parameters, so they are put into the text; only
    // the key is bound. Names must come from the test code itself.
    double lauks(const QString& tabula, int isn, const QString& kol) {
        return skaitlis(QStringLiteral("SELECT %1 FROM %2 WHERE ISN = :I").arg(kol, tabula), {{"I", isn}});
    }
    QString teksts(const QString& sql, const db::Params& p = {}) {
        return db::scalar<QString>(c(), sql, p, QString());
    }
    // Reads any single whole number, so tests also use it to fetch keys and not just counts.
    int skaits(const QString& sql, const db::Params& p = {}) { return db::scalar<int>(c(), sql, p, 0); }
    // Linked amount of a payment on a waybill (keys of different tables may be equal, so each kind apart).
    double saite(int apmaksa, int dok) {
        // The opening balance is not a document with a row of its own, so its links are found by
        // their marks and not by a document key.
        if (dok == SakumaAtlikumaIsn) return sakuma(apmaksa);
        // IS DISTINCT FROM also accepts a NULL order mark, which a plain <> would drop. With no
        // matching links SUM gives NULL, and the tests expect that to read as 0.
        return skaitlis(
            QStringLiteral("SELECT SUM(SUMMA) FROM O_APMPAV WHERE ISAPMAKS = :A AND ISPAVADZ = :D AND "
                           "PASUTIJUMS IS DISTINCT FROM 'T' AND NR_PAVADZ <> '*******'"),
            {{"A", apmaksa}, {"D", dok}});
    }
    double saitePas(int apmaksa, int dok) {
        return skaitlis(
            QStringLiteral("SELECT SUM(SUMMA) FROM O_APMPAV WHERE ISAPMAKS = :A AND ISPAVADZ = :D AND "
                           "PASUTIJUMS = 'T'"),
            {{"A", apmaksa}, {"D", dok}});
    }
    // All three marks must match: number, key and date. A link that has only the number and key
    // set is not counted here, though the invariant check below does count it by number alone.
    double sakuma(int apmaksa) {
        return skaitlis(
            QStringLiteral("SELECT SUM(SUMMA) FROM O_APMPAV WHERE ISAPMAKS = :A AND NR_PAVADZ = '*******' "
                           "AND ISPAVADZ = 10 AND DAT_PAVADZ = '1899-12-30'"),
            {{"A", apmaksa}});
    }

    // The invariants every writer keeps: a payment's distributed sum and a document's paid sum equal
    // their links' sums, and a client's covered opening balance equals its opening-balance links.
    void parbauditInvariantus() {
        SCOPED_TRACE("invarianti");
        db::Query a(c(),
                    QStringLiteral("SELECT A.ISN, A.APMAKS_SUM, (SELECT SUM(P.SUMMA) FROM O_APMPAV P WHERE "
                                   "P.ISAPMAKS = A.ISN) FROM O_APMAKS A"));
        for (a.open(); !a.eof(); a.next())
            EXPECT_TRUE(core::sameMoney(a.field(1).asDouble(), a.field(2).asDouble()))
                << "apmaksa " << a.field(0).asInt() << ": " << a.field(1).asDouble() << " pret "
                << a.field(2).asDouble();
        // Links hold only a document key, and keys of different tables may be equal. The payment's
        // side tells received from issued waybills, and the order mark separates orders; without
        // these conditions sums of unrelated documents would be mixed.
        const struct {
            const char* tabula;
            const char* nosac;
        } dok[] = {{"O_PAVADZ", "A.SANEM_IZR = 1 AND P.PASUTIJUMS IS DISTINCT FROM 'T'"},
                   {"O_PAVOUT", "A.SANEM_IZR = 2 AND P.PASUTIJUMS IS DISTINCT FROM 'T'"},
                   {"O_PASPAV", "P.PASUTIJUMS = 'T'"}};
        // Inside this loop d is the table entry and hides the fixture member of the same name.
        for (const auto& d : dok) {
            // Opening-balance links are left out because their key is no real document, and a
            // waybill with that key would seem paid. A document without links must show 0, hence
            // COALESCE on both sides.
            db::Query q(c(), QStringLiteral(
                                 "SELECT D.ISN, COALESCE(D.APMAKS_SUM, 0), (SELECT COALESCE(SUM(P.SUMMA), 0) "
                                 "FROM O_APMPAV P JOIN O_APMAKS A ON A.ISN = P.ISAPMAKS WHERE P.ISPAVADZ = "
                                 "D.ISN AND P.NR_PAVADZ IS DISTINCT FROM '*******' AND %2) FROM %1 D")
                                 .arg(QString::fromLatin1(d.tabula), QString::fromLatin1(d.nosac)));
            for (q.open(); !q.eof(); q.next())
                EXPECT_TRUE(core::sameMoney(q.field(1).asDouble(), q.field(2).asDouble()))
                    << d.tabula << " " << q.field(0).asInt() << ": " << q.field(1).asDouble() << " pret "
                    << q.field(2).asDouble();
        }
        // An opening-balance link does not name the client, so it is assigned through the payment
        // it belongs to.
        db::Query k(c(), QStringLiteral(
                             "SELECT K.ISN, COALESCE(K.SAKATLAPM, 0), (SELECT COALESCE(SUM(P.SUMMA), 0) FROM "
                             "O_APMPAV P JOIN O_APMAKS A ON A.ISN = P.ISAPMAKS WHERE A.ISKLIENT = K.ISN AND "
                             "P.NR_PAVADZ = '*******') FROM N_KLIENT K"));
        for (k.open(); !k.eof(); k.next())
            EXPECT_TRUE(core::sameMoney(k.field(1).asDouble(), k.field(2).asDouble()))
                << "klients " << k.field(0).asInt() << ": " << k.field(1).asDouble() << " pret "
                << k.field(2).asDouble();
    }

    int veids = 0, avansaVeids = 0, nod = 0, agents = 0, grupa = 0, pircejs = 0, pircejs2 = 0,
        piegadatajs = 0;
};
