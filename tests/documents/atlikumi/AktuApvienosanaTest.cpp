/*
 * Checks two operations on stock-taking acts: merging marked acts into a target, and copying a
 * percentage of an act into a new one. The tests write acts and lines with SQL, commit, call the
 * operation and then compare the rows, the log and the current stock. Refusals are checked both
 * through the function that returns them and through the exception that the operation itself
 * throws. Whatever stops an operation, be it a cancel, a refusal or a database error, has to leave
 * the acts as they were.
 */
#include "documents/atlikumi/AktuApvienosana.h"
#include "common/data/MainFormDati.h"
#include "common/data/Vaicajumi.h"
#include "common/stock/TekAtlikumi.h"
#include "platform/core/Cancelled.h"
#include "platform/core/Error.h"
#include "sesija/Vaicajumi.h"
#include "tests/testlib/BibliotekasVide.h"

using namespace atlikumi;

namespace {

class AktuApvienosanaTest : public BibliotekasVide {
protected:
    int akts(int nod, const QDate& d, const QString& nr) {
        return ievietot("INSERT INTO O_PRATL_PAV (ISNODALA, DATUMS, NEAPSTIPR, OPTIMIZETS, NR_PAVADZ) VALUES "
                        "(:N, :D, 'F', 'T', :NR)",
                        {{"N", nod}, {"D", d}, {"NR", nr}});
    }
    int rinda(int a, int p, double daudz, int sert = 1, double pc = 2, double ic = 1) {
        return ievietot(
            "INSERT INTO O_PRATL_PRC (ISPRATLPAV, ISPRECE, DAUDZUMS, ISSERTIF, PARD_CENA, IEP_CENA) "
            "VALUES (:A, :P, :D, :S, :PC, :IC)",
            {{"A", a}, {"P", p}, {"D", daudz}, {"S", sert}, {"PC", pc}, {"IC", ic}});
    }
    int preceVeida(const QString& gabals, const QString& mervieniba) {
        return ievietot("INSERT INTO N_KLPREC (GNOS, ARTIKULS, ISPRGRUPA, GABALPRECE, MERVIENIBA) VALUES "
                        "('P', 'A', 1, :G, :M)",
                        {{"G", gabals}, {"M", mervieniba}});
    }
    // goods:quantity:certificate of an act's lines, in entry order
    QString rindas(int a) {
        QStringList l;
        db::Query q(c(),
                    "SELECT ISPRECE, DAUDZUMS, ISSERTIF FROM O_PRATL_PRC WHERE ISPRATLPAV = :A ORDER BY ISN");
        q.setParam(u"A", a);
        for (q.open(); !q.eof(); q.next())
            l << QString("%1:%2:%3")
                     .arg(q.field(0).asInt())
                     .arg(q.field(1).asDouble())
                     .arg(q.field(2).asInt());
        return l.join(' ');
    }
    QString tekosie() {
        commit();
        QStringList l;
        db::Query q(c(), "SELECT ISPRECE, ISNODALA, SUM(ATLIKUMS) FROM O_TEKATLIK GROUP BY 1, 2 HAVING "
                         "ABS(SUM(ATLIKUMS)) > 0.0001 ORDER BY 1, 2");
        for (q.open(); !q.eof(); q.next())
            l << q.field(0).asString() + "/" + q.field(1).asString() + "=" + q.field(2).asString();
        return l.join(' ');
    }
    // The current stock the unit left equals the rebuild's.
    void parbauditAtlikumus() {
        // Has to be read before the rebuild, otherwise the rebuild would be compared with itself.
        // Note that tekosie() also commits whatever the test has pending.
        const QString tek = tekosie();
        PrarekinatTekAtlikumus(GalvenaisSavienojums(d), d.TRAN_APREKINS());
        EXPECT_EQ(tekosie(), tek);
    }
    int skaits(const QString& sql, const db::Params& p = {}) { return int(skaitlis(sql, p)); }
    const QDate diena{2026, 3, 10};
};

TEST_F(AktuApvienosanaTest, ApvienosanaParvietoRindasVietasUnDzesGalvas) {
    const int n1 = nodala(1), n2 = nodala(1);
    const int p1 = prece("A1"), p2 = prece("B2");
    sanemt(p1, n1, 5, QDate(2026, 1, 5));
    sanemt(p2, n2, 4, QDate(2026, 1, 5));
    const int m = akts(n1, diena, "M"), a1 = akts(n1, diena, "A1"), a2 = akts(n2, QDate(2026, 2, 1), "A2");
    rinda(m, p1, 1);
    rinda(a1, p1, 2);
    rinda(a2, p2, 3);
    // Place 21 belongs to both a1 and the target, place 20 only to a2. The merged act must end
    // with two rows, 20 and 21, so the repeated place is not doubled.
    izpildit("INSERT INTO O_PRATL_3D (ISPRATLPAV, IS3DVIETA, ISAGENTS) VALUES (:A, 20, 1)", {{"A", a2}});
    izpildit("INSERT INTO O_PRATL_3D (ISPRATLPAV, IS3DVIETA, ISAGENTS) VALUES (:A, 21, 1)", {{"A", a1}});
    izpildit("INSERT INTO O_PRATL_3D (ISPRATLPAV, IS3DVIETA, ISAGENTS) VALUES (:A, 21, 1)", {{"A", m}});
    commit();
    // stopped after its first act, the merge moves and deletes nothing
    ui::RecordingProgress stop;
    stop.cancelAfter = 2;
    EXPECT_THROW(ApvienotAktus(d, c(), m, {a1, m, a2}, true, stop), core::Cancelled);
    EXPECT_EQ(skaits("SELECT COUNT(*) FROM O_PRATL_PAV"), 3);
    EXPECT_EQ(rindas(m), QString("%1:1:1").arg(p1));
    // the target among the marked acts is skipped; the act of another department and date moves too
    EXPECT_EQ(ApvienotAktus(d, c(), m, {a1, m, a2}, true), 2);
    EXPECT_EQ(rindas(m), QString("%1:1:1 %1:2:1 %2:3:1").arg(p1).arg(p2));
    EXPECT_EQ(skaits("SELECT COUNT(*) FROM O_PRATL_PAV"), 1);
    EXPECT_EQ(skaits("SELECT COUNT(*) FROM O_PRATL_3D WHERE ISPRATLPAV = :M", {{"M", m}}), 2);
    EXPECT_EQ(skaits("SELECT COUNT(*) FROM O_PRATL_3D"), 2);
    // The count runs over the whole log, so it also shows that the cancelled attempt above left no
    // such row.
    EXPECT_EQ(skaits("SELECT COUNT(*) FROM O_OPERACIJAS WHERE TAUSTINS = 'APVIEN' AND PIEZIMES = :P",
                     {{"P", QString("Apvienots ar %1").arg(m)}}),
              2);
    EXPECT_EQ(skaits("SELECT COUNT(*) FROM O_OPERACIJAS WHERE TAUSTINS = 'D PIE APV' AND ISN_BAZE = :A",
                     {{"A", a2}}),
              1);
    parbauditAtlikumus();
    // only the target marked: nothing moves
    EXPECT_EQ(ApvienotAktus(d, c(), m, {m}, true), 0);
    EXPECT_EQ(skaits("SELECT COUNT(*) FROM O_PRATL_PRC WHERE ISPRATLPAV = :M", {{"M", m}}), 3);
}

TEST_F(AktuApvienosanaTest, ApvienosanasAtteikumi) {
    const int n = nodala(1), p = prece("A1");
    const int m = akts(n, diena, "M"), a = akts(n, QDate(2026, 2, 1), "A");
    rinda(a, p, 2);
    commit();
    // A target of 0 is refused even though the marked act exists.
    EXPECT_EQ(ApvienosanasAtteikums(d, c(), 0, {a})->atslega, "Apvienot1");
    // a locked date of the target or of any marked act refuses the whole merge
    for (const char* bloketa : {"10.03.2026", "01.02.2026"}) {
        SCOPED_TRACE(bloketa);
        // Removes the lock of the previous round, so that each round has one locked date: first
        // the target's, then the marked act's.
        izpildit("DELETE FROM O_DIENAS");
        izpildit("INSERT INTO O_DIENAS (DATUMS, FLAG) VALUES (:D, 'T')", {{"D", QString(bloketa)}});
        commit();
        EXPECT_EQ(ApvienosanasAtteikums(d, c(), m, {a, m})->teksts,
                  "Datums ir bloķēts, apvienošanu izdarīt nedrīkst !!!");
        // The merge repeats the check by itself, so a caller that did not ask for the refusal
        // first still cannot move anything on a locked date.
        EXPECT_THROW(ApvienotAktus(d, c(), m, {a}, false), core::Error);
        EXPECT_EQ(skaits("SELECT COUNT(*) FROM O_PRATL_PAV"), 2);
        EXPECT_EQ(skaits("SELECT COUNT(*) FROM O_PRATL_PRC WHERE ISPRATLPAV = :A", {{"A", a}}), 1);
    }
    izpildit("DELETE FROM O_DIENAS");
    commit();
    EXPECT_FALSE(ApvienosanasAtteikums(d, c(), m, {a}));
    // a user who may edit acts but not delete them may not merge them
    d.LietotajaVards = QStringLiteral("SKAITITAJS");
    d.LietotajaTiesibas = QStringLiteral("15_TTTF");
    EXPECT_EQ(ApvienosanasAtteikums(d, c(), m, {a})->atslega, "ApvienotTiesibas1");
    // Differs from the string above only in its last letter, so that one right decides between
    // refusal and consent.
    d.LietotajaTiesibas = QStringLiteral("15_TTTT");
    EXPECT_FALSE(ApvienosanasAtteikums(d, c(), m, {a}));
    d.LietotajaVards = QStringLiteral("ADMIN");
}

// A database failure in the middle leaves both acts, their lines and the log as they were.
TEST_F(AktuApvienosanaTest, KludaVidūNekoNeatstaj) {
    const int n = nodala(1), p = prece("A1");
    const int m = akts(n, diena, "M"), a1 = akts(n, diena, "A1"), a2 = akts(n, diena, "A2");
    rinda(a1, p, 2);
    rinda(a2, p, 3);
    rinda(m, p, 1);
    const int m2 = akts(n, diena, "M2");
    rinda(m2, p, 1);
    commit();
    izpildit("CREATE EXCEPTION TEST_KLUDA 'neizdevās'");
    commit();
    // Singles out A2, the second act in the list, so the failure comes when A1 has had its turn.
    // The checks below then prove that the work already done for A1 is undone too, not only the
    // step that failed.
    izpildit("CREATE TRIGGER TEST_KLUDA_T FOR O_PRATL_PAV BEFORE DELETE AS BEGIN IF (OLD.NR_PAVADZ = 'A2') "
             "THEN EXCEPTION TEST_KLUDA; END");
    commit();
    const int o0 = skaits("SELECT COUNT(*) FROM O_OPERACIJAS");
    EXPECT_THROW(ApvienotAktus(d, c(), m, {a1, a2}, true), core::Error);
    commit();
    EXPECT_EQ(skaits("SELECT COUNT(*) FROM O_PRATL_PAV"), 4);
    EXPECT_EQ(rindas(m), QString("%1:1:1").arg(p));
    EXPECT_EQ(skaits("SELECT COUNT(*) FROM O_OPERACIJAS"), o0);
    // copying fails on its lines the same way
    izpildit("CREATE TRIGGER TEST_KLUDA_R FOR O_PRATL_PRC BEFORE UPDATE AS BEGIN EXCEPTION TEST_KLUDA; END");
    commit();
    EXPECT_THROW(KopetAktu(d, c(), d.LietotajaDati(), m2, "50", true), core::Error);
    commit();
    // Still M, A1, A2 and M2: the header of the failed copy must not remain either.
    EXPECT_EQ(skaits("SELECT COUNT(*) FROM O_PRATL_PAV"), 4);
    EXPECT_EQ(skaits("SELECT COUNT(*) FROM O_OPERACIJAS"), o0);
}

TEST_F(AktuApvienosanaTest, KopijaPecProcentiem) {
    const int n = nodala(1);
    // Goods are copied in whole pieces for either of two reasons: the unit is gab, even with
    // spaces around it, or GABALPRECE is T, whatever the unit. The third goods item meets neither
    // condition and can be split into fractions.
    const int gab = preceVeida("F", " gab "), gab2 = preceVeida("T", "KG"), svars = preceVeida("F", "KG");
    sanemt(gab, n, 10, QDate(2026, 1, 5));
    sanemt(svars, n, 10, QDate(2026, 1, 5));
    commit();
    // Brings the receipts into the current stock before the first copy, since each case ends by
    // comparing that stock with a fresh rebuild.
    PrarekinatTekAtlikumus(GalvenaisSavienojums(d), d.TRAN_APREKINS());
    struct Gadijums {
        const char* proc;
        int prece;
        double daudzums;
        const char* kopija; // quantity copied, "" none
        double paliek;
    };
    // At 100 percent the source keeps its full quantity; below that the copied part is taken off
    // it. 30 percent of 7 pieces is 2.1, so 2 are copied and 5 stay, while 30 percent of 1.5 kg is
    // 0.45 and leaves 1.05. Half pieces go to the even number: 0.5 becomes 0 and copies no line,
    // 1.5 becomes 2. Zero or negative quantities and an empty, non-numeric or zero percentage also
    // copy no line. A comma serves as the decimal sign: 12,5 percent of 0.08 is 0.01.
    const Gadijums gadijumi[] = {
        {"100", gab, 7, "7", 7},
        {"30", gab, 7, "2", 5},
        {"30", gab2, 7, "2", 5},
        {"30", svars, 1.5, "0.45", 1.05},
        {"50", gab, 1, "", 1},
        {"50", gab, 3, "2", 1},
        {"100", svars, 0, "", 0},
        {"100", svars, -2, "", -2},
        {"50", svars, -2, "", -2},
        {"", svars, 4, "", 4},
        {"x", svars, 4, "", 4},
        {"0", svars, 4, "", 4},
        {"12,5", svars, 0.08, "0.01", 0.07},
    };
    for (const Gadijums& g : gadijumi) {
        SCOPED_TRACE(QString("%1 %2").arg(g.proc).arg(g.daudzums).toStdString());
        const int a = akts(n, diena, "A");
        // The source line has certificate 0, but its copy is expected with certificate 1.
        const int r = rinda(a, g.prece, g.daudzums, 0, 2.5, 1.25);
        commit();
        const int k = KopetAktu(d, c(), d.LietotajaDati(), a, QString::fromUtf8(g.proc), true);
        // When there is nothing to copy, the new act is still created with a header alone, and
        // rindas() gives an empty text.
        EXPECT_EQ(rindas(k), *g.kopija ? QString("%1:%2:1").arg(g.prece).arg(g.kopija) : QString());
        EXPECT_DOUBLE_EQ(skaitlis("SELECT DAUDZUMS FROM O_PRATL_PRC WHERE ISN = :R", {{"R", r}}), g.paliek);
        // Three fields run together: the number A-KOPIJA, then F and F. The source act has
        // OPTIMIZETS set to T, so the copy resets that flag instead of taking it over.
        EXPECT_EQ(db::scalar<QString>(c(),
                                      "SELECT NR_PAVADZ || NEAPSTIPR || OPTIMIZETS FROM O_PRATL_PAV "
                                      "WHERE ISN = :K",
                                      {{"K", k}}),
                  "A-KOPIJAFF");
        if (*g.kopija) {
            // 2.5 * 100 + 1.25 = 251.25 checks both prices of the copied line at once.
            EXPECT_EQ(skaitlis("SELECT PARD_CENA * 100 + IEP_CENA FROM O_PRATL_PRC WHERE ISPRATLPAV = :K",
                               {{"K", k}}),
                      251.25);
        }
        parbauditAtlikumus();
        izpildit("DELETE FROM O_PRATL_PRC");
        izpildit("DELETE FROM O_PRATL_PAV");
        commit();
        // The next case must start from a stock rebuilt on the receipts alone, without the acts
        // just deleted.
        PrarekinatTekAtlikumus(GalvenaisSavienojums(d), d.TRAN_APREKINS());
    }
}

TEST_F(AktuApvienosanaTest, KopijasNumursUnAtteikumi) {
    EXPECT_EQ(AktaKopijasNumurs(""), "-KOPIJA");
    EXPECT_EQ(AktaKopijasNumurs(" 12 "), "12-KOPIJA");
    EXPECT_EQ(AktaKopijasNumurs("12345678"), "12345678-KOPIJA");
    // The suffix has 7 characters, so only the first 8 of the trimmed number are kept and the
    // result never exceeds 15. The loop below tries this for each length from 0 to 15.
    EXPECT_EQ(AktaKopijasNumurs("123456789012345"), "12345678-KOPIJA");
    for (int garums = 0; garums <= 15; ++garums)
        EXPECT_LE(AktaKopijasNumurs(QString(garums, 'N')).size(), 15);

    const int n = nodala(1), p = prece("A1");
    const int a = akts(n, diena, "123456789012345");
    rinda(a, p, 2);
    commit();
    // Numbers outside 0 to 100 are refused, whereas the empty percentage and the text x in the
    // test above are accepted and simply copy no lines.
    for (const char* proc : {"-1", "100.5", "101"}) {
        SCOPED_TRACE(proc);
        EXPECT_EQ(KopesanasAtteikums(d, c(), a, proc)->atslega, "BtKopetClick3");
        EXPECT_THROW(KopetAktu(d, c(), d.LietotajaDati(), a, proc, false), core::Error);
    }
    EXPECT_EQ(KopesanasAtteikums(d, c(), 0, "100")->atslega, "BtKopetClick1");
    izpildit("INSERT INTO O_DIENAS (DATUMS, FLAG) VALUES ('10.03.2026', 'T')");
    commit();
    EXPECT_EQ(KopesanasAtteikums(d, c(), a, "100")->teksts,
              "Datums ir bloķēts, kopēšanu izdarīt nedrīkst !!!");
    // None of the refused attempts may leave a header behind.
    EXPECT_EQ(skaits("SELECT COUNT(*) FROM O_PRATL_PAV"), 1);
    izpildit("DELETE FROM O_DIENAS");
    commit();
    const int k = KopetAktu(d, c(), d.LietotajaDati(), a, "100", false);
    EXPECT_EQ(db::scalar<QString>(c(), "SELECT NR_PAVADZ FROM O_PRATL_PAV WHERE ISN = :K", {{"K", k}}),
              "12345678-KOPIJA");
    // ISN_BAZE is a row number within the table named by BAZE, so both have to be compared: a
    // header and a line can have the same number.
    EXPECT_EQ(skaits("SELECT COUNT(*) FROM O_OPERACIJAS WHERE PIEZIMES = 'KOPĒT' AND ISN_BAZE = :K AND "
                     "BAZE = 'O_PRATL_PAV'",
                     {{"K", k}}),
              1);
    EXPECT_EQ(skaits("SELECT COUNT(*) FROM O_OPERACIJAS O JOIN O_PRATL_PRC R ON R.ISN = O.ISN_BAZE WHERE "
                     "O.PIEZIMES = 'KOPĒT' AND R.ISPRATLPAV = :K AND O.BAZE = 'O_PRATL_PRC'",
                     {{"K", k}}),
              1);
}

} // namespace
