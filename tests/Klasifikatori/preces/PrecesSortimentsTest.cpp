#include "Klasifikatori/preces/PrecesSortiments.h"
#include "tests/testlib/BibliotekasVide.h"

namespace {

TEST(SortimentaVeidiTest, KindsTakeBoxesInOrderAndHintsListDepartmentsOnce) {
    SortimentaVeidi v;
    // atzimet returns the kind's position counted from 1, while kastes is indexed from 0, so
    // position 1 is kastes[0]. The name is trimmed: " A " is stored as "A". The last two arguments
    // enable and check the box.
    EXPECT_EQ(v.atzimet(" A ", "", false, false), 1);
    EXPECT_EQ(v.atzimet("B", "Rīga", true, false), 2);
    EXPECT_EQ(v.atzimet("B", "Cēsis", true, true), 2);
    // Rīga is already in the hint of B, so the repeat adds no second line; the position stays 2.
    EXPECT_EQ(v.atzimet("B", "Rīga", true, true), 2);
    EXPECT_EQ(v.kastes[0].veids, "A");
    EXPECT_FALSE(v.kastes[0].ieslegta);
    EXPECT_EQ(v.kastes[1].hint, "Rīga\nCēsis");
    EXPECT_TRUE(v.kastes[1].atzimeta);
    // "Nav noteikts" only extends the list
    EXPECT_EQ(v.atzimet("C", "Nav noteikts", true, true), 3);
    EXPECT_FALSE(v.kastes[2].redzama);
    // Fills positions 4 to 16, one more than there are boxes. K15 gets the last box, kastes[14],
    // and K16 exists in the list alone.
    for (int i = 4; i <= 16; ++i)
        v.atzimet(QString("K%1").arg(i), "", true, false);
    EXPECT_EQ(v.saraksts.size(), 16);
    EXPECT_EQ(v.pozicija("K16"), 16);
    EXPECT_TRUE(v.kastes[14].redzama);
    EXPECT_EQ(v.kastes[14].veids, "K15");
}

class PrecesSortimentsTest : public BibliotekasVide {
protected:
    int dep(const QString& gnos, const QString& sort = "T") {
        return ievietot("INSERT INTO N_DEPART (GNOS, SORTIMENTS, FLAG_3D) VALUES (:G, :S, 'F')",
                        {{"G", gnos}, {"S", sort}});
    }
    // flag selects what kam refers to: 1 for a goods group, 2 for a goods item.
    void rinda(int flag, int kam, const QString& veids, int nodala) {
        izpildit("INSERT INTO O_SORTIMENTS (FLAG, ISPRGRUPA_PRECE, VEIDS, ISNODALA) VALUES (:F, :K, :V, :N)",
                 {{"F", flag}, {"K", kam}, {"V", veids}, {"N", nodala}});
    }
    // Returns the item's own rows as kind@department key, ordered by key, so expected lists depend
    // on the order in which the departments were created.
    QStringList precesRindas(int p) {
        db::Query q(
            c(), "SELECT VEIDS || '@' || ISNODALA FROM O_SORTIMENTS WHERE FLAG = 2 AND ISPRGRUPA_PRECE = :P "
                 "ORDER BY ISNODALA, VEIDS");
        q.setParam(u"P", p);
        QStringList v;
        for (q.open(); !q.eof(); q.next())
            v << q.field(0).asString();
        return v;
    }
};

TEST_F(PrecesSortimentsTest, LoadsKindsAndOptionalDepartmentsAndSavesPerBox) {
    // The setting holds one kind per line and its order comes first in the list. X has no
    // department rows, so its box stays disabled.
    izpildit("UPDATE N_ISI2 SET SORTIM_SHORT = :S", {{"S", "X\r\nA\r\n"}});
    const int g = ievietot("INSERT INTO N_PRGRUP (GNOS) VALUES ('G')");
    const int p = ievietot(
        "INSERT INTO N_KLPREC (GNOS, ISPRGRUPA, AKCIJAS_VEIDS_1) VALUES ('P', :G, 'Ziema')", {{"G", g}});
    const int r = dep("Rīga"), c1 = dep("Cēsis"), o = dep("Ogre"), ne = dep("Ārpus", "F");
    const int nn = dep("Nav noteikts");
    rinda(1, g, "A", r);
    rinda(1, g, "A", c1);
    rinda(1, g, "B", c1); // A and B share Cēsis
    rinda(1, g, "B", nn);
    rinda(2, p, "A", r); // the item carries A in Rīga: not offered for I/P
    rinda(2, p, "P", o);
    rinda(2, p, "", c1); // ignored

    auto s = IeladetSortimentu(c(), p, g);
    EXPECT_EQ(s.veidi.saraksts, (QStringList{"X", "A", "B", "P", "I"}));
    EXPECT_FALSE(s.veidi.kastes[0].ieslegta);
    EXPECT_TRUE(s.veidi.kastes[1].atzimeta);
    EXPECT_EQ(s.veidi.kastes[1].hint, "Cēsis\nRīga");
    EXPECT_EQ(s.veidi.kastes[2].hint, "Cēsis");
    EXPECT_FALSE(s.veidi.kastes[2].atzimeta);
    EXPECT_TRUE(s.veidi.kastes[3].atzimeta); // P, from Ogre
    EXPECT_EQ(s.veidi.kastes[3].hint, "Ogre");
    EXPECT_FALSE(s.veidi.kastes[4].atzimeta);
    QStringList piedavatas;
    for (const auto& n : s.nodalas)
        piedavatas << n.gnos;
    // Sorted by name rather than key. Rīga is absent because the item carries A there, and Ārpus
    // because its SORTIMENTS flag is 'F'.
    EXPECT_EQ(piedavatas, (QStringList{"Cēsis", "Nav noteikts", "Ogre"}));
    EXPECT_FALSE(piedavatas.contains("Ārpus"));
    (void)ne;
    EXPECT_TRUE(s.nodalas[2].P);
    EXPECT_EQ(s.ieteikumi[0], QStringList{"Ziema"});

    // uncheck A, check B, I in Cēsis, P off in Ogre
    s.veidi.kastes[1].atzimeta = false;
    s.veidi.kastes[2].atzimeta = true;
    s.veidi.kastes[4].atzimeta = true;
    // Indexes follow the sorted list above: 0 is Cēsis and 2 is Ogre.
    s.nodalas[0].I = true;
    s.nodalas[2].P = false;
    SaglabatSortimentu(c(), d.LietotajaDati(), p, g, s);
    // B written in its departments; I in Cēsis replaces it there (one kind per department, the later box)
    const QStringList gaidits = {"I@" + QString::number(c1), "B@" + QString::number(nn)};
    EXPECT_EQ(precesRindas(p), gaidits);
    // Saving the same state again must neither add duplicates nor drop rows.
    SaglabatSortimentu(c(), d.LietotajaDati(), p, g, s);
    EXPECT_EQ(precesRindas(p), gaidits);
}

TEST_F(PrecesSortimentsTest, KindsPastTheFifteenthBoxCannotBeChanged) {
    const int g = ievietot("INSERT INTO N_PRGRUP (GNOS) VALUES ('G')");
    const int p = ievietot("INSERT INTO N_KLPREC (GNOS, ISPRGRUPA) VALUES ('P', :G)", {{"G", g}});
    QString isi;
    for (int i = 1; i <= 15; ++i)
        isi += QString("K%1\r\n").arg(i, 2, 10, QChar('0'));
    izpildit("UPDATE N_ISI2 SET SORTIM_SHORT = :S", {{"S", isi}});
    const int n = dep("Rīga");
    rinda(2, p, "P", n);
    auto s = IeladetSortimentu(c(), p, g);
    EXPECT_EQ(s.veidi.pozicija("P"), 16);
    EXPECT_EQ(s.veidi.pozicija("I"), 17);
    ASSERT_EQ(s.nodalas.size(), 1u);
    EXPECT_TRUE(s.nodalas[0].P);
    // Clearing the department flag has no effect here: P has no box, so saving must leave its
    // existing row as it was.
    s.nodalas[0].P = false;
    SaglabatSortimentu(c(), d.LietotajaDati(), p, g, s);
    EXPECT_EQ(precesRindas(p), QStringList{"P@" + QString::number(n)});
}

} // namespace
