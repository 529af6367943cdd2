#include "tests/documents/parvietosana/ParvVide.h"

namespace {

class Parv3DVietasTest : public ParvVide {
protected:
    int vieta(int vecaks, double attalums, double vietas) {
        return ievietot(
            QStringLiteral("INSERT INTO N_DEPART (GNOS, ISPARENT, FLAG_3D, ATTALUMS, VIETU_SKAITS) "
                           "VALUES ('V', :P, 'T', :A, :S)"),
            {{"P", vecaks}, {"A", attalums}, {"S", vietas}});
    }
    // goods received into the department at the place
    void novietot(int prece, int nodala, double daudzums, int v) {
        izpildit(QStringLiteral("UPDATE O_PRECE SET IS3DVIETA = :V WHERE ISPAVADZ = :H"),
                 {{"V", v}, {"H", sanemt(prece, nodala, daudzums, QDate(2026, 1, 5))}});
    }
    // the transfer's lines as "goods/quantity/from/to", in key order
    QStringList rindas(int h) {
        QStringList r;
        db::Query q(c(), QStringLiteral("SELECT ISPRECE, DAUDZUMS, COALESCE(IS3DVIETA_NO, 0), "
                                        "COALESCE(IS3DVIETA_UZ, 0), ISSERTIF, PARD_CENA FROM O_PARPRC WHERE "
                                        "ISPARVPAV = :H ORDER BY ISN"));
        q.setParam(u"H", h);
        for (q.open(); !q.eof(); q.next())
            r << QStringLiteral("%1/%2/%3/%4")
                     .arg(nosaukums(q.field(0).asInt()))
                     .arg(q.field(1).asDouble())
                     .arg(nosaukums(q.field(2).asInt()))
                     .arg(nosaukums(q.field(3).asInt()));
        return r;
    }
    QString nosaukums(int k) const {
        const auto i = vardi.find(k);
        return i == vardi.end() ? QString::number(k) : i->second;
    }
    std::map<int, QString> vardi;
};

// The Part's cases in one transfer: a line over two places holding 3 and 5, each part to the first
// receiving place offered (whole, though that place has room for less); goods no place holds from
// place 1; a line with its sending place and a line of quantity 0 left; the stock unchanged.
TEST_F(Parv3DVietasTest, SplitsMarkedLinesOverPlaces) {
    const int Q = prece(QStringLiteral("Q")), Z = prece(QStringLiteral("Z"));
    const int va = vieta(A, 1, 100), vb = vieta(A, 2, 100);
    const int r1 = vieta(B, 1, 4), r2 = vieta(B, 2, 100);
    vardi = {{Q, "Q"}, {Z, "Z"}, {P, "P"}, {va, "VA"}, {vb, "VB"}, {r1, "R1"}, {r2, "R2"}};
    novietot(Q, A, 3, va);
    novietot(Q, A, 5, vb);
    novietot(Z, A, 4, va);
    parrekinat();
    const int h = galva();
    const int dalama = rinda(h, Q, 6);
    const int bezVietam = rinda(h, P, 10);
    const int arVietu = rinda(h, Z, 2);
    izpildit(QStringLiteral("UPDATE O_PARPRC SET IS3DVIETA_NO = :V WHERE ISN = :R"),
             {{"V", va}, {"R", arVietu}});
    const int nulle = rinda(h, Z, 1);
    izpildit(QStringLiteral("UPDATE O_PARPRC SET DAUDZUMS = 0 WHERE ISN = :R"), {{"R", nulle}});
    parrekinat();

    const ParvSadalijums s = ParvSadalit3D(d, h, {nulle, dalama, arVietu, bezVietam});
    EXPECT_EQ(s.Zinojums, QString());
    EXPECT_EQ(s.Sadalitas, 2);
    EXPECT_EQ(s.JaunasRindas, 3);
    EXPECT_EQ(rindas(h), (QStringList{"Z/2/VA/0", "Z/0/0/0", "Q/3/VA/R1", "Q/3/VB/R1", "P/10/1/R2"}));
    EXPECT_EQ(
        skaitlis(QStringLiteral("SELECT COUNT(*) FROM O_PARPRC WHERE ISPARVPAV = :H AND PARD_CENA = 1 AND "
                                "CENA = 0.5 AND NODOKLIS = 21 AND ISSERTIF = 1"),
                 {{"H", h}}),
        5);
    EXPECT_EQ(skaitlis(QStringLiteral("SELECT COUNT(*) FROM O_OPERACIJAS WHERE PIEZIMES = '3D PIEŠĶIR' AND "
                                      "BAZE = 'O_PARPRC' AND NUMURS = '100' AND ISN_BAZE IN (:A, :B)"),
                       {{"A", dalama}, {"B", bezVietam}}),
              2);
    saskanoti();

    // place 1 is still no place: the sending report refuses, the next split takes the line again
    EXPECT_EQ(Parv3DAtskaitesAizliegums(d, h, true),
              QStringLiteral("Nav aizpildītas novietošanas vietas, atskaiti izveidot nevar !!!"));
    izpildit(QStringLiteral("DELETE FROM O_PARPRC WHERE ISPARVPAV = :H AND (DAUDZUMS = 0 OR ISPRECE = :P)"),
             {{"H", h}, {"P", P}});
    EXPECT_EQ(Parv3DAtskaitesAizliegums(d, h, true), QString());
    EXPECT_EQ(Parv3DAtskaitesAizliegums(d, h, false),
              QStringLiteral("Nav aizpildītas novietošanas vietas, atskaiti izveidot nevar !!!"));
    izpildit(QStringLiteral("UPDATE O_PARPRC SET IS3DVIETA_UZ = :V WHERE ISPARVPAV = :H"),
             {{"V", r2}, {"H", h}});
    EXPECT_EQ(Parv3DAtskaitesAizliegums(d, h, false), QString());
}

// A split refused at its conditions, or failed by the database halfway, leaves every line as it was.
TEST_F(Parv3DVietasTest, RefusedOrFailedSplitChangesNothing) {
    const int va = vieta(A, 1, 100);
    const int Q = prece(QStringLiteral("Q"));
    novietot(Q, A, 2, va);
    sanemt(Q, A, 2, QDate(2026, 1, 5));
    parrekinat();
    const int h = galva();
    // two parts: 2 from the place, the rest from place 1 (the unplaced stock is the line's own)
    const int r = rinda(h, Q, 3);
    commit();
    const QStringList pirms = rindas(h);
    const struct {
        const char* kas;
        const char* tiesibas;
        const char* izmaina;
        std::vector<int> iezimetas;
        const char* zinojums;
    } cases[] = {
        {"no right", "13_TFFF", "", {r}, "Jums nav tiesību mainīt datus !!!"},
        {"nothing marked", "", "", {}, "Nav iezīmētas zovade, kurām piešķirt 3 D vietu !!!"},
        {"locked", "", "PZ_BLOK = 'T'", {r}, "Pavadzīme ir bloķēta, labošanu izdarīt nedrīkst !!!"},
    };
    for (const auto& x : cases) {
        SCOPED_TRACE(x.kas);
        if (*x.tiesibas) {
            d.LietotajaVards = QStringLiteral("JANIS");
            d.LietotajaTiesibas = QString::fromLatin1(x.tiesibas);
        }
        if (*x.izmaina)
            izpildit(QStringLiteral("UPDATE O_PARPAV SET %1 WHERE ISN = :H").arg(QLatin1String(x.izmaina)),
                     {{"H", h}});
        EXPECT_EQ(ParvSadalit3D(d, h, x.iezimetas).Zinojums, QString::fromUtf8(x.zinojums));
        EXPECT_EQ(rindas(h), pirms);
        d.LietotajaVards = QStringLiteral("ADMIN");
        d.LietotajaTiesibas.clear();
        izpildit(QStringLiteral("UPDATE O_PARPAV SET PZ_BLOK = 'F' WHERE ISN = :H"), {{"H", h}});
    }
    // the second part's insert fails: the first part and the delete go with it
    izpildit(QStringLiteral("CREATE EXCEPTION E_3D_TESTS 'test'"));
    commit();
    izpildit(QStringLiteral(
        "CREATE TRIGGER T_3D_TESTS FOR O_PARPRC BEFORE INSERT AS BEGIN IF (NEW.IS3DVIETA_NO = 1) "
        "THEN EXCEPTION E_3D_TESTS; END"));
    commit();
    EXPECT_ANY_THROW(ParvSadalit3D(d, h, {r}));
    EXPECT_EQ(rindas(h), pirms);
    EXPECT_EQ(skaitlis(QStringLiteral("SELECT COUNT(*) FROM O_OPERACIJAS WHERE PIEZIMES = '3D PIEŠĶIR'")), 0);
    saskanoti();
}

} // namespace
