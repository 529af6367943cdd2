#pragma once
// The writers' tests: a fresh database, the goods stand-in, pauses counted instead of slept,
// and a second workstation that sees only what was committed.
#include "app/PrecuSaites.h"
#include "common/data/MainFormDati.h"
#include "common/data/Vaicajumi.h"
#include "common/rakstitaji/RakstitajuPamats.h"
#include "common/stock/TekAtlikumi.h"
#include "sesija/Vaicajumi.h"
#include "tests/common/rakstitaji/PrecuAizstajejs.h"
#include "tests/testlib/BibliotekasVide.h"
#include "tests/testlib/Golden.h"

class RakstitajuVide : public BibliotekasVide {
protected:
    void SetUp() override {
        BibliotekasVide::SetUp();
        m_pauze = rakstitaji::Pauze();
        rakstitaji::Pauze() = [this](int ms) { pauzes << ms; };
        cits = tdb.connect();
    }
    void TearDown() override {
        rakstitaji::Pauze() = m_pauze;
        cits.reset();
        BibliotekasVide::TearDown();
    }

    // The next `n` inserts (and updates) into the table fail. The counter is a generator, so
    // rolled-back attempts still count.
    void kludainas(const QString& tabula, int n) {
        const QString g = QStringLiteral("ZV_K_") + tabula;
        c().executeImmediate(QStringLiteral("CREATE GENERATOR %1").arg(g));
        c().executeImmediate(QStringLiteral("CREATE EXCEPTION ZV_E_%1 'ievadīta kļūda'").arg(tabula));
        c().shared().commit();
        c().executeImmediate(
            QStringLiteral("CREATE TRIGGER ZV_T_%1 FOR %1 BEFORE INSERT OR UPDATE POSITION 32000 AS BEGIN "
                           "IF (GEN_ID(%2, -1) >= 0) THEN EXCEPTION ZV_E_%1; END")
                .arg(tabula, g));
        c().shared().commit();
        db::scalar<int>(c(), QStringLiteral("SELECT GEN_ID(%1, %2) FROM RDB$DATABASE").arg(g).arg(n));
    }

    int klients(const QString& idKods = {}, int konsign = 0, const QString& arpusPvn = QStringLiteral("F")) {
        return ievietot(
            QStringLiteral("INSERT INTO N_KLIENT (GNOS, IDKODS, KONSIGN, NAVAPGRNOD) VALUES ('K', :I, "
                           ":K, :N)"),
            {{"I", idKods}, {"K", konsign}, {"N", arpusPvn}});
    }
    int precePilna(const QString& artikuls, double cena, double pvn = 21, const QString& artikuls2 = {}) {
        return ievietot(
            QStringLiteral("INSERT INTO N_KLPREC (GNOS, ARTIKULS, ARTIKULS2, PARDCENA1, NODOKLIS, "
                           "ISPRGRUPA, ISSERTIF1) VALUES (:A, :A, :B, :C, :N, 1, 1)"),
            {{"A", artikuls}, {"B", artikuls2}, {"C", cena}, {"N", pvn}});
    }
    // The goods the writers' lines refer to: A1 at 12.10, B1 at 5, C1 (second article C2) at 8 and 12 % VAT.
    void trisPreces() {
        p1 = precePilna(QStringLiteral("A1"), 12.1);
        p2 = precePilna(QStringLiteral("B1"), 5);
        p3 = precePilna(QStringLiteral("C1"), 8, 12, QStringLiteral("C2"));
    }
    // Committed starting point: 10 of A1 received into the department (unless 0), current stock
    // rebuilt, operation log empty.
    void sakumaStavoklis(int nodala) {
        if (nodala > 0) sanemt(p1, nodala, 10, QDate(2024, 3, 1));
        commit();
        PrarekinatTekAtlikumus(GalvenaisSavienojums(d), d.TRAN_APREKINS());
        izpildit(QStringLiteral("DELETE FROM O_OPERACIJAS"));
        commit();
    }
    int skaits(db::Connection& k, const QString& tabula, const QString& kur = QStringLiteral("1 = 1")) {
        return db::scalar<int>(k, QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(tabula, kur));
    }
    // Rows as text, columns joined by "|".
    static QStringList rindas(db::Connection& k, const QString& sql) {
        db::Query q(k, sql);
        QStringList r;
        for (q.open(); !q.eof(); q.next()) {
            QStringList v;
            for (int i = 0; i < q.fieldCount(); ++i)
                v << q.field(i).asString();
            r << v.join(QLatin1Char('|'));
        }
        return r;
    }
    QStringList tekAtlikumi(db::Connection& k) {
        return rindas(k, QStringLiteral("SELECT ISPRECE, ISNODALA, NELEGALIZ, ATLIKUMS FROM O_TEKATLIK WHERE "
                                        "ATLIKUMS <> 0 ORDER BY ISPRECE, ISNODALA, NELEGALIZ"));
    }
    // O_TEKATLIK as the writers left it equals its rebuild from the documents.
    void atlikumiSaskan() {
        const QStringList pec = tekAtlikumi(c());
        PrarekinatTekAtlikumus(GalvenaisSavienojums(d), d.TRAN_APREKINS());
        EXPECT_EQ(pec, tekAtlikumi(c()));
    }

    // Another workstation sees none of these tables' rows yet.
    void citsNeredz(std::initializer_list<const char*> tabulas) {
        for (const char* t : tabulas)
            EXPECT_EQ(skaits(*cits, QString::fromLatin1(t)), 0) << t;
    }
    // What another workstation sees of a written document: the given rows, the operation log
    // and the current stock, against the golden file; the stock also equals its rebuild.
    void redzamsKaGolden(QStringList dump, const QString& fails) {
        dump << rindas(*cits, QStringLiteral("SELECT TAUSTINS, NUMURS, BAZE, ISPRECE, PIEZIMES, DATUMS FROM "
                                             "O_OPERACIJAS ORDER BY ISN"));
        dump << tekAtlikumi(*cits);
        EXPECT_TRUE(testlib::matchesGolden(dump.join(QLatin1Char('\n')) + QLatin1Char('\n'),
                                           QStringLiteral("tests/common/rakstitaji/golden/") + fails));
        atlikumiSaskan();
    }

    // The goods object itself finds, creates and prices the goods, as in the program; the stand-in
    // comes back after the test.
    void arPrecuObjektu() { RegistretPrecuSaites(); }
    // Goods created after `pedejaPrece` are the goods object's own: it stamps them.
    void jaunasPrecesNoPrecuObjekta(int pedejaPrece) {
        const QString jaunas = QStringLiteral("ISN > %1").arg(pedejaPrece);
        EXPECT_GT(skaits(*cits, "N_KLPREC", jaunas), 0);
        EXPECT_EQ(skaits(*cits, "N_KLPREC", jaunas + QStringLiteral(" AND IEVKODS = 'ADMIN'")),
                  skaits(*cits, "N_KLPREC", jaunas));
    }

    testlib::PrecuAizstajejs preces;
    int p1 = 0, p2 = 0, p3 = 0;
    std::unique_ptr<db::Connection> cits;
    QList<int> pauzes;

private:
    std::function<void(int)> m_pauze;
};
