/*
 * Checks how document lines are spread over the 3D places of a department. Each test books a
 * document, describes the spreading in a Sadalisana3D (table, department, direction, columns to
 * carry over) and passes it to Sadalit3D with the keys of the lines, then compares the lines read
 * back as text. The movements are committed before the spreading starts. The last test covers the
 * check that keeps a report back while a line has no place.
 */
#include "documents/ramis/Vietas3D.h"
#include "tests/testlib/BibliotekasVide.h"

namespace {

// Each entry names the line table, its column pointing to the document and its column for the
// place; the statements below are assembled from these names.
constexpr ramis::Vietas3DTabula kIzejosas{"O_PRCOUT", "ISPAVOUT", "IS3DVIETA"};
constexpr ramis::Vietas3DTabula kIenakosas{"O_PRECE", "ISPAVADZ", "IS3DVIETA"};

class Vietas3DTest : public BibliotekasVide {
protected:
    void SetUp() override {
        BibliotekasVide::SetUp();
        nod = nodala();
        preceP = prece("P3D");
    }
    int vieta(int vecaks, int ietilpiba, int attalums) {
        return ievietot(
            QStringLiteral("INSERT INTO N_DEPART (GNOS, ISPARENT, FLAG_3D, VIETU_SKAITS, ATTALUMS) "
                           "VALUES ('V', :P, 'T', :I, :A)"),
            {{"P", vecaks}, {"I", ietilpiba}, {"A", attalums}});
    }
    int rinda(const char* tabula, const char* galva, int h, double daudzums, int vieta3D = 0) {
        return ievietot(QStringLiteral("INSERT INTO %1 (%2, ISPRECE, DAUDZUMS, CENA, NODOKLIS, IS3DVIETA) "
                                       "VALUES (:H, :P, :Q, 2.5, 21, :V)")
                            .arg(QLatin1String(tabula), QLatin1String(galva)),
                        {{"H", h}, {"P", preceP}, {"Q", daudzums}, {"V", vieta3D}});
    }
    // "quantity@place price certificate" of the document's lines, by quantity
    QStringList rindas(const ramis::Vietas3DTabula& t, int h) {
        // An empty place or certificate prints as 0, so a line never placed and one stored with
        // place 0 look the same here.
        db::Query q(c(),
                    QStringLiteral("SELECT DAUDZUMS, COALESCE(IS3DVIETA, 0), CENA, COALESCE(ISSERTIF, 0) "
                                   "FROM %1 WHERE %2 = :H ORDER BY DAUDZUMS, IS3DVIETA, CENA")
                        .arg(QLatin1String(t.tabula), QLatin1String(t.galva)));
        q.setParam(u"H", h);
        QStringList r;
        for (q.open(); !q.eof(); q.next())
            r << QStringLiteral("%1@%2 %3 %4")
                     .arg(q.field(0).asDouble())
                     .arg(q.field(1).asInt())
                     .arg(q.field(2).asDouble())
                     .arg(q.field(3).asInt());
        return r;
    }
    int nod = 0, preceP = 0;
};

// Outgoing goods come off the place holding them and the rest off place 1; a placed line, another
// document's line and lines the places give no parts (0 or less) stay as they are.
TEST_F(Vietas3DTest, OutgoingLinesComeOffThePlacesHoldingTheGoodsAndLinesWithoutPartsStay) {
    const int v = vieta(nod, 100, 1);
    const int sanemts = sanemt(preceP, nod, 6, QDate(2024, 3, 1));
    // The goods must lie on a place before they can be taken off it, so the receipt's line is put
    // there directly, without the spreading.
    izpildit("UPDATE O_PRECE SET IS3DVIETA = :V WHERE ISPAVADZ = :H", {{"V", v}, {"H", sanemts}});
    const int h = pardot(preceP, nod, 10, QDate(2024, 3, 2));
    const int desmit = int(skaitlis("SELECT ISN FROM O_PRCOUT WHERE ISPAVOUT = :H", {{"H", h}}));
    const int nulle = rinda("O_PRCOUT", "ISPAVOUT", h, 0);
    const int negativa = rinda("O_PRCOUT", "ISPAVOUT", h, -2);
    // This line already takes 3 of the 6 pieces on the place, so the sale of 10 finds 3 there and
    // the other 7 go to place 1.
    const int novietota = rinda("O_PRCOUT", "ISPAVOUT", h, 3, v);
    const int cita = pardot(preceP, nodala(), 4, QDate(2024, 3, 2));
    const int citasRinda = int(skaitlis("SELECT ISN FROM O_PRCOUT WHERE ISPAVOUT = :H", {{"H", cita}}));
    commit();

    ramis::Sadalisana3D s;
    s.t = kIzejosas;
    s.nodala = nod;
    s.nonemt = true;
    s.kopet = {QStringLiteral("ISPAVOUT"), QStringLiteral("ISPRECE"), QStringLiteral("CENA"),
               QStringLiteral("NODOKLIS"), QStringLiteral("ISSERTIF")};
    const std::vector<ramis::Rinda3D> r =
        ramis::Sadalit3D(c(), d.LietotajaDati(), RakstitajaVeids::Izrakstisana, s, h,
                         {desmit, nulle, negativa, novietota, citasRinda});
    // The result holds only lines that were really divided: of the five keys passed, the zero,
    // negative, placed and foreign ones drop out.
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].isn, desmit);
    ASSERT_EQ(r[0].dalas.size(), 2u);
    // the place holds 6 received less the 3 of the placed line
    EXPECT_EQ(rindas(kIzejosas, h),
              (QStringList{QStringLiteral("-2@0 2.5 0"), QStringLiteral("0@0 2.5 0"),
                           QStringLiteral("3@%1 1 0").arg(v), QStringLiteral("3@%1 2.5 0").arg(v),
                           QStringLiteral("7@1 1 0")}));
    EXPECT_EQ(rindas(kIzejosas, cita), QStringList{QStringLiteral("4@0 1 0")});
    // Place 1 counts as no place: the 7 pieces there are counted together with the lines of 0 and
    // -2.
    EXPECT_EQ(ramis::RindasBez3DVietas(c(), kIzejosas, h), 3);
}

// Incoming goods fill the free places nearest first; the register sets its own columns per part and
// logs each line before its parts; a line without a certificate gives its parts certificate 1.
TEST_F(Vietas3DTest, IncomingLinesFillFreePlacesNearestFirstWithTheRegistersOwnValues) {
    // The nearest place takes 4 of the 10 pieces and the one at distance 2 the remaining 6. Its
    // parent stands at distance 3 and has room for 1; were the distances added up, the child would
    // be at 5 and the parent would be filled first.
    const int tuvaka = vieta(nod, 4, 1);
    // a place below another place counts by its own distance
    const int talaka = vieta(vieta(nod, 1, 3), 100, 2);
    const int h = sanemt(preceP, nod, 10, QDate(2024, 3, 1));
    const int isn = int(skaitlis("SELECT ISN FROM O_PRECE WHERE ISPAVADZ = :H", {{"H", h}}));
    commit();

    ramis::Sadalisana3D s;
    s.t = kIenakosas;
    s.nodala = nod;
    s.kopet = {QStringLiteral("ISPAVADZ"), QStringLiteral("ISPRECE"), QStringLiteral("NODOKLIS")};
    s.sertifikatsVismaz1 = true;
    // The price is read from the line into lauki, and papildu returns one row of values per part,
    // in the order of papilduKolonnas. With a price of 1 the parts get 1 * 4 = 4 and 1 * 6 = 6.
    // CENA is therefore left out of kopet, which carries values over unchanged.
    s.lasit = {QStringLiteral("CENA")};
    s.papilduKolonnas = {QStringLiteral("CENA")};
    s.papildu = [](TProcess3D&, const ramis::Rinda3D& r) {
        std::vector<QList<db::Value>> v;
        for (const ramis::Dala3D& d : r.dalas)
            v.push_back({db::Value(r.lauki.at(0).toDouble() * d.daudzums)});
        return v;
    };
    QList<qint64> pirms;
    // Called before the line's parts are written, which the count of one line proves; a log made
    // here still sees the undivided line.
    s.pirms = [&](const ramis::Rinda3D& r) {
        pirms << r.isn;
        EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_PRECE WHERE ISPAVADZ = :H", {{"H", h}}), 1);
    };
    EXPECT_EQ(ramis::Sadalit3D(c(), d.LietotajaDati(), RakstitajaVeids::Sanemsana, s, h, {isn}).size(), 1u);
    EXPECT_EQ(pirms, QList<qint64>{isn});
    EXPECT_EQ(rindas(kIenakosas, h),
              (QStringList{QStringLiteral("4@%1 4 1").arg(tuvaka), QStringLiteral("6@%1 6 1").arg(talaka)}));
    EXPECT_EQ(ramis::RindasBez3DVietas(c(), kIenakosas, h), 0);
}

TEST_F(Vietas3DTest, APlacementReportWaitsForEveryLinesPlace) {
    const int h = sanemt(preceP, nod, 10, QDate(2024, 3, 1));
    EXPECT_FALSE(ramis::Vietas3DAizpilditas(c(), kIenakosas, h));
    EXPECT_EQ(zinas.shown, QStringList{QStringLiteral(
                               "Nav aizpildītas novietošanas vietas, atskaiti izveidot nevar !!!")});
    // Place 2 already satisfies the check, unlike place 1 in the count above. The earlier message
    // is cleared next, or the final check for silence would find it.
    izpildit("UPDATE O_PRECE SET IS3DVIETA = 2 WHERE ISPAVADZ = :H", {{"H", h}});
    zinas.clear();
    EXPECT_TRUE(ramis::Vietas3DAizpilditas(c(), kIenakosas, h));
    EXPECT_TRUE(zinas.shown.isEmpty());
}

} // namespace
