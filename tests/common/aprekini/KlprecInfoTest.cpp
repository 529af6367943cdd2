/*
 * Checks how TN_KlprecInfo finds, loads and adds rows of N_KLPREC against a real database. The
 * constructor arguments choose the way in: a text with a kind, two articles with a number, or a
 * bare key. A miss is seen as ISN 0, and such an empty object is then filled by hand and passed to
 * IevietotPreci. Rows are written with plain SQL, so what the class reads is checked apart from
 * what it writes. Goods 1 is expected to exist beforehand, and the last test falls back on it.
 */
#include "common/aprekini/KlprecInfo.h"
#include "tests/testlib/BibliotekasVide.h"

class KlprecInfoTest : public BibliotekasVide {
protected:
    // Adds goods whose given column holds the text and returns the new key. The column name is
    // pasted into the SQL because a parameter can stand only for a value.
    int preceAr(const QString& kol, const QString& vertiba) {
        // The general insert below already fills GNOS with 'P', so naming that column again would
        // make the statement invalid.
        if (kol == QLatin1String("GNOS"))
            return ievietot(QStringLiteral("INSERT INTO N_KLPREC (GNOS, ISPRGRUPA) VALUES (:V, 1)"),
                            {{"V", vertiba}});
        return ievietot(
            QStringLiteral("INSERT INTO N_KLPREC (GNOS, ISPRGRUPA, %1) VALUES ('P', 1, :V)").arg(kol),
            {{"V", vertiba}});
    }
};

TEST_F(KlprecInfoTest, FindsGoodsThroughEachArticleColumnAndName) {
    // Longer than 25 but short enough for ARTIKULS7, so one text tests both the whole match there
    // and the shortened match in ARTIKULS.
    const QString gars = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ1234"); // 30 characters
    struct {
        const char* kol;
        QString vertiba;
        QString meklet;
        int veids;
        bool atrod;
    } gadijumi[] = {
        {"ARTIKULS", "A1", "A1", 1, true},
        {"ARTIKULS2", "A2", "A2", 1, true},
        {"ARTIKULS3", "A3", "A3", 1, true},
        {"ARTIKULS4", "A4", "A4", 1, true},
        {"ARTIKULS5", "A5", "A5", 1, true},
        {"ARTIKULS6", "A6", "A6", 1, true},
        {"ARTIKULS7", gars, gars, 1, true},
        {"ARTIKULS", gars.left(25), gars, 1, true}, // the first 25 characters
        {"ARTIKULI_N", "|X1|B2|", "B2", 1, true},
        {"ARTIKULI_N", "|X1|B2|", "b2", 1, true}, // any case
        {"ARTIKULI_N", "|X1|B2|", "B", 1, false}, // whole element only
        {"ARTIKULS5", "F5", "F5", 5, true},
        {"ARTIKULS", "F5", "F5", 5, false}, // kind 5: the fifth article only
        {"GNOS", "Piens 1l", "Piens 1l", 2, true},
        {"GNOS", "Piens 1l", "Piens", 2, false},
        {"ARTIKULS", " 0A", "0A", 1, false}, // not trimmed
    };
    for (const auto& g : gadijumi) {
        // Each case must see only its own goods. The F5 row of ARTIKULS5, if left behind, would be
        // found by the next case, which expects kind 5 to miss. Goods 1 stays.
        izpildit(QStringLiteral("DELETE FROM N_KLPREC WHERE ISN > 1"));
        const int isn = preceAr(QString::fromLatin1(g.kol), g.vertiba);
        TN_KlprecInfo p(c(), d, d, g.meklet, g.veids);
        EXPECT_EQ(p.ISN, g.atrod ? isn : 0) << g.kol << " " << g.meklet.toStdString();
    }
}

TEST_F(KlprecInfoTest, TwoArticlesAndLoadedMembers) {
    const int a = preceAr(QStringLiteral("ARTIKULS"), QStringLiteral("PIRMAIS"));
    const int b = preceAr(QStringLiteral("ARTIKULS3"), QStringLiteral("OTRAIS"));
    preceAr(QStringLiteral("ARTIKULI_N"), QStringLiteral("|TREŠAIS|"));
    EXPECT_EQ(TN_KlprecInfo(c(), d, d, QStringLiteral("PIRMAIS"), QString(), 1).ISN, a);
    EXPECT_EQ(TN_KlprecInfo(c(), d, d, QString(), QStringLiteral("OTRAIS"), 1).ISN, b);
    // The second article is tried once the first has found nothing.
    EXPECT_EQ(TN_KlprecInfo(c(), d, d, QStringLiteral("NAV"), QStringLiteral("OTRAIS"), 1).ISN, b);
    EXPECT_EQ(TN_KlprecInfo(c(), d, d, QString(), QStringLiteral("TREŠAIS"), 1).ISN, 0); // the list is not searched
    // Two empty texts must not match goods whose article columns are empty.
    EXPECT_EQ(TN_KlprecInfo(c(), d, d, QString(), QString(), 1).ISN, 0);

    izpildit(
        QStringLiteral("UPDATE N_KLPREC SET NODOKLIS = 21, PARDCENA1 = 2.5, LITRAZA = 0.5, GNOS = 'Sula', "
                       "PVN_REVERSS = 1, SKKASTE = 6, ARTIKULS7 = 'GARAIS' WHERE ISN = :I"),
        {{"I", a}});
    TN_KlprecInfo p(c(), d, d, a);
    EXPECT_EQ(p.GNOS, QStringLiteral("Sula"));
    EXPECT_DOUBLE_EQ(p.NODOKLIS, 21);
    // The one column PARDCENA1 fills both members, so PardCena starts out as the first sale price.
    EXPECT_DOUBLE_EQ(p.PardCena, 2.5);
    EXPECT_DOUBLE_EQ(p.PARDCENA1, 2.5);
    EXPECT_DOUBLE_EQ(p.LITRAZA, 0.5);
    EXPECT_EQ(p.PVN_REVERSS, 1);
    EXPECT_DOUBLE_EQ(p.SKKASTE, 6);
    EXPECT_EQ(p.ARTIKULS7, QStringLiteral("GARAIS"));
    // A rate of 0.5 or 120 is loaded as 0, while the 21 above is kept. The row itself still holds
    // the odd rate; only the loaded member differs.
    for (double likme : {0.5, 120.0}) {
        izpildit(QStringLiteral("UPDATE N_KLPREC SET NODOKLIS = :N WHERE ISN = :I"),
                 {{"N", likme}, {"I", a}});
        EXPECT_DOUBLE_EQ(TN_KlprecInfo(c(), d, d, a).NODOKLIS, 0) << likme;
    }

    // a reload clears the price state, keeps the price inputs
    QStringList saraksts;
    // The object only borrows this list. The list is declared after p and so is destroyed first,
    // and the reload below drops the pointer before that.
    p.CenuSaraksts = &saraksts;
    p.BezPVN = p.ArPaskaidrojumu = true;
    p.ISNODALA = 5;
    // IeladetPecISN takes no argument: the key to load is whatever ISN holds at the call.
    p.ISN = b;
    EXPECT_TRUE(p.IeladetPecISN());
    EXPECT_EQ(p.CenuSaraksts, nullptr);
    EXPECT_FALSE(p.BezPVN);
    EXPECT_FALSE(p.ArPaskaidrojumu);
    EXPECT_EQ(p.ISNODALA, 5);
    // A key with no row gives false and also wipes the object, so the name 'P' loaded from goods b
    // does not linger beside ISN 0.
    p.ISN = 999999;
    EXPECT_FALSE(p.IeladetPecISN());
    EXPECT_EQ(p.ISN, 0);
    EXPECT_TRUE(p.GNOS.isEmpty());
}

TEST_F(KlprecInfoTest, InsertsWithSupplierAndLogisticsAndRights) {
    const int piegadatajs =
        ievietot(QStringLiteral("INSERT INTO N_KLIENT (GNOS, REGNR) VALUES ('Piegādātājs', 'LV123')"));
    const int logistika =
        ievietot(QStringLiteral("INSERT INTO N_KLIENT (GNOS, IDKODS) VALUES ('Loģistika', 'LOG')"));
    // clients with empty codes must not be taken for the missing firms
    ievietot(
        QStringLiteral("INSERT INTO N_KLIENT (GNOS, REGNR, PVNKODS, IDKODS) VALUES ('Tukšs', '', '', '')"));

    // The search is meant to miss; it only yields an empty object to fill for the insert.
    TN_KlprecInfo p(c(), d, d, QStringLiteral("NO NAME"), 2);
    ASSERT_EQ(p.ISN, 0);
    // Both articles are too long on purpose: 30 characters are cut to 25 and 60 to 50, and the
    // members show the cut text after the insert.
    p.ARTIKULS = QString(30, QLatin1Char('A'));
    p.ARTIKULS7 = QString(60, QLatin1Char('Z'));
    p.GNOS = QStringLiteral("Jauna prece");
    p.MERVIENIBA = QStringLiteral("gab");
    p.NODOKLIS = 21;
    p.PARDCENA1 = 3.3;
    p.REG_NR = QStringLiteral("LV123");
    p.IDKODS = QStringLiteral("LOG");
    ASSERT_TRUE(p.IevietotPreci());
    EXPECT_GT(p.ISN, 1);
    EXPECT_EQ(p.ISPRGRUPA, 1);
    EXPECT_EQ(p.ARTIKULS, QString(25, QLatin1Char('A')));
    EXPECT_EQ(p.ARTIKULS7.size(), 50);
    EXPECT_DOUBLE_EQ(p.PardCena, 3.3);
    // The firms are read from the row itself: REG_NR has been resolved to the supplier's key and
    // IDKODS to the logistics firm's key.
    db::Query q(
        c(), QStringLiteral("SELECT ISPRKLIENT, ISPRLOGISTIKA, ISSERTIF1, MERVIENIBA, IEVKODS FROM N_KLPREC "
                            "WHERE ISN = :I"));
    q.setParam(u"I", p.ISN);
    q.open();
    EXPECT_EQ(q.field(u"ISPRKLIENT").asInt(), piegadatajs);
    EXPECT_EQ(q.field(u"ISPRLOGISTIKA").asInt(), logistika);
    EXPECT_EQ(q.field(u"ISSERTIF1").asInt(), 1);
    EXPECT_EQ(q.field(u"IEVKODS").asString(), QStringLiteral("ADMIN"));

    // With neither code set, both firm columns must become client 1. A plain comparison with an
    // empty code would have picked 'Tukšs' instead.
    TN_KlprecInfo t(c(), d, d, QStringLiteral("NO NAME"), 2);
    t.GNOS = QStringLiteral("Bez koda");
    ASSERT_TRUE(t.IevietotPreci());
    EXPECT_EQ(db::scalar<int>(c(), QStringLiteral("SELECT ISPRKLIENT FROM N_KLPREC WHERE ISN = :I"),
                              {{"I", t.ISN}}),
              1);
    EXPECT_EQ(db::scalar<int>(c(), QStringLiteral("SELECT ISPRLOGISTIKA FROM N_KLPREC WHERE ISN = :I"),
                              {{"I", t.ISN}}),
              1);

    // without the right "00" to add: nothing written, goods 1 loaded, the right asked once
    d.LietotajaVards = QStringLiteral("ANNA");
    // This differs from the later "00_TTTT" only in the third letter after the underscore, so that
    // letter alone decides whether adding is allowed.
    d.LietotajaTiesibas = QStringLiteral("00_TTFT");
    const double pirms = skaitlis(QStringLiteral("SELECT COUNT(*) FROM N_KLPREC"));
    TN_KlprecInfo bez(c(), d, d, QStringLiteral("NO NAME"), 2);
    bez.GNOS = QStringLiteral("Aizliegta");
    // True does not prove that goods were added: here it comes with goods 1 loaded. A caller has
    // to look at ISN to tell the two apart.
    EXPECT_TRUE(bez.IevietotPreci());
    EXPECT_EQ(bez.ISN, 1);
    EXPECT_EQ(bez.TiesibasIevietot, 0);
    d.LietotajaTiesibas = QStringLiteral("00_TTTT");
    bez.IevietotPreci(); // the cached answer holds
    EXPECT_EQ(bez.ISN, 1);
    EXPECT_DOUBLE_EQ(skaitlis(QStringLiteral("SELECT COUNT(*) FROM N_KLPREC")), pirms);
    // The answer is kept per object, so a new one asks again and sees the right granted meanwhile.
    TN_KlprecInfo ar(c(), d, d, QStringLiteral("NO NAME"), 2);
    ar.GNOS = QStringLiteral("Atļauta");
    EXPECT_TRUE(ar.IevietotPreci());
    EXPECT_GT(ar.ISN, 1);
}
