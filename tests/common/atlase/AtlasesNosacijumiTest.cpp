/*
 * Turns marked grid rows or chosen tree nodes into a selection and checks the SQL conditions and
 * caption that come out of it. RezgaAtlase and KokaAtlase build the selection, and a
 * TAtlasesRezultati method then writes it as the same key list under several column names. The
 * department conditions also depend on call order, since a list preset on the object is what a
 * later empty choice falls back to.
 */
#include "common/atlase/AtlasesNosacijumi.h"
#include "platform/core/Error.h"
#include <gtest/gtest.h>

namespace {

// Keys are ten times the row number, so a condition built from positions instead of keys would
// fail. The blank and tab around each name show that captions are trimmed.
std::vector<AtlasesRinda> desmitRindas(int n) {
    std::vector<AtlasesRinda> r;
    for (int i = 1; i <= n; ++i)
        r.push_back({i * 10, QStringLiteral(" R%1\t").arg(i)});
    return r;
}

// Marks are zero-based row positions: pirmas(2) gives 0 and 1, which stand for keys 10 and 20.
std::vector<int> pirmas(int m) {
    std::vector<int> v;
    for (int i = 0; i < m; ++i)
        v.push_back(i);
    return v;
}

} // namespace

// The grid reader's forms by mark pattern, and the client condition each gives.
TEST(AtlasesNosacijumi, RezgaAtlasesFormas) {
    // The form turns on whether more than half the rows are marked: 5 of 10 still lists the marked
    // keys, while 6 of 10 lists the four unmarked ones under NOT IN. One mark of two is exactly
    // half, so it stays an equality. No marks among ten rows gives an empty caption, but an empty
    // grid counts as everything chosen.
    struct Gadijums {
        int rindas, iezimetas;
        bool bezVisiem, tikaiIezimetie;
        const char* nosacijums;
        const char* teksts;
    } gadijumi[] = {
        {10, 0, false, false, "", ""},
        {10, 1, false, false, "ISKLIENT = 10", "R1"},
        {10, 5, false, false, "ISKLIENT IN (10, 20, 30, 40, 50)", "R1,R2,R3,R4,R5"},
        {10, 6, false, false, "ISKLIENT NOT IN (70, 80, 90, 100)", "Nav :,R7,R8,R9,R10"},
        {10, 10, false, false, "", "Atlasīti visi"},
        {3, 2, false, false, "ISKLIENT NOT IN (30)", "Nav :,R3"},
        {2, 1, false, false, "ISKLIENT = 10", "R1"},
        {0, 0, false, false, "", "Atlasīti visi"},
        // a search-narrowed structural-unit list: every row marked still names them
        {4, 4, true, false, "ISKLIENT IN (10, 20, 30, 40)", "R1,R2,R3,R4"},
        // a user who sees only his own clients: never "all" or NOT IN
        {10, 6, false, true, "ISKLIENT IN (10, 20, 30, 40, 50, 60)", "R1,R2,R3,R4,R5,R6"},
        {3, 3, false, true, "ISKLIENT IN (10, 20, 30)", "R1,R2,R3"},
        {10, 0, false, true, "", ""},
    };
    for (const Gadijums& g : gadijumi) {
        SCOPED_TRACE(QStringLiteral("%1 of %2").arg(g.iezimetas).arg(g.rindas).toStdString());
        TAtlasesRezultati r;
        r.KlientuNosacijumi(
            RezgaAtlase(desmitRindas(g.rindas), pirmas(g.iezimetas), g.bezVisiem, g.tikaiIezimetie));
        EXPECT_EQ(r.KlientsWhere.text(), QString::fromUtf8(g.nosacijums));
        EXPECT_EQ(r.KlientuTeksts, QString::fromUtf8(g.teksts));
    }
}

TEST(AtlasesNosacijumi, KokaAtlaseSarakstaVisusUnGriezTekstu) {
    std::vector<AtlasesRinda> mezgli;
    // Zero padding makes each trimmed name 9 characters, so 40 names with 39 commas need 399 and
    // the caption is cut at 250. The key list must stay whole, or the condition would silently
    // lose nodes.
    for (int i = 1; i <= 40; ++i)
        mezgli.push_back({i, QStringLiteral("  Nodaļa %1 ").arg(i, 2, 10, QLatin1Char('0'))});
    const AtlasesIzvele iz = KokaAtlase(mezgli);
    EXPECT_EQ(iz.atslegas.size(), 40u);
    EXPECT_FALSE(iz.reverss);
    EXPECT_EQ(iz.teksts.size(), 250);
    EXPECT_TRUE(iz.teksts.startsWith(QStringLiteral("Nodaļa 01,Nodaļa 02,")));
    TAtlasesRezultati r;
    r.PrGrupuNosacijumi(KokaAtlase({mezgli[2], mezgli[6]}));
    EXPECT_EQ(r.PrGrupaWhere.text(), QStringLiteral("ISPRGRUPA IN (3, 7)"));
    EXPECT_EQ(r.PrGrupaIsnWhere.text(), QStringLiteral("ISN IN (3, 7)"));
    EXPECT_EQ(r.PrGrupuTeksts, QStringLiteral("Nodaļa 03,Nodaļa 07"));
}

// The preset and the fallback to the user's departments.
TEST(AtlasesNosacijumi, NodalasUnLietotajaSaraksts) {
    TAtlasesRezultati r;
    r.IestatitLietotajaNodalas(QString());
    EXPECT_TRUE(r.NodalaWhere.isEmpty());
    r.IestatitLietotajaNodalas(QStringLiteral("3,5"));
    EXPECT_EQ(r.NodalaWhere.text(), QStringLiteral("ISNODALA IN (3, 5)"));
    EXPECT_EQ(r.NodalaApmaksWhere.text(), QStringLiteral("O_APMAKS.ISNODALA IN (3, 5)"));
    EXPECT_EQ(r.NodalaTekatlikWhere.text(), QStringLiteral("O_TEKATLIK.ISNODALA IN (3, 5)"));

    // An explicit choice replaces the preset 3,5 in the conditions instead of adding to it.
    r.NodaluNosacijumi(KokaAtlase({{3, QStringLiteral(" Centrs ")}}));
    EXPECT_EQ(r.NodalaWhere.text(), QStringLiteral("ISNODALA = 3"));
    EXPECT_EQ(r.NodalaIsnWhere.text(), QStringLiteral("ISN = 3"));
    EXPECT_EQ(r.NodaluTeksts, QStringLiteral("Centrs"));
    EXPECT_EQ(r.NodaluSkaits, 1);
    EXPECT_EQ(r.NodaluIsn, std::vector<qint64>{3});

    // An empty choice brings back the preset departments, yet the count and caption stay empty, so
    // they describe the choice and not the limit in force.
    r.NodaluNosacijumi(KokaAtlase({}));
    EXPECT_EQ(r.NodalaUzWhere.text(), QStringLiteral("ISNODALAUZ IN (3, 5)"));
    EXPECT_EQ(r.NodaluSkaits, 0);
    EXPECT_TRUE(r.NodaluTeksts.isEmpty());

    // With no preset there is nothing to fall back to, and an empty choice leaves the departments
    // unrestricted.
    TAtlasesRezultati admins;
    admins.NodaluNosacijumi(KokaAtlase({}));
    EXPECT_TRUE(admins.NodalaWhere.isEmpty());
    EXPECT_TRUE(admins.NodalaPavoutWhere.isEmpty());

    // a damaged department list never reaches SQL
    TAtlasesRezultati bojats;
    EXPECT_THROW(bojats.IestatitLietotajaNodalas(QStringLiteral("3) OR (1=1")), core::Error);
    EXPECT_TRUE(bojats.NodalaWhere.isEmpty());
}
