/*
 * Checks the bar-separated text that lists attribute groups, and the storing, changing, deleting
 * and copying of the attribute rows of goods. The fixture commits five bare goods rows before a
 * test body runs: two to work on and three as copy targets. The tests write through the functions
 * under test and then roll the shared transaction back, so what is read afterwards must have been
 * committed by those functions. Counts in plain SQL look past the reading functions at stamps and
 * log rows.
 */
#include "Klasifikatori/preces/PrecesAtributi.h"
#include "platform/core/Error.h"
#include "tests/testlib/BibliotekasVide.h"
#include "tests/testlib/CitsLietotajs.h"
#include "tests/testlib/VisasTiesibas.h"

namespace {

TEST(AtributuGrupas, ListEntriesChooserTextsAndNames) {
    const QString saraksts = "|Krāsa:1|Izmērs:2|Svars:15|";
    const auto g = AtributuGrupas(saraksts);
    ASSERT_EQ(g.size(), 3u);
    EXPECT_EQ(g[1].nosaukums, "Izmērs");
    EXPECT_EQ(g[1].id, "2");
    // the last entry without its closing bar is not read
    ASSERT_EQ(AtributuGrupas("|Krāsa:1|Izmērs:2").size(), 1u);
    // An entry needs no bar in front of it; the bar after it is what ends it.
    EXPECT_EQ(AtributuGrupas("Krāsa:1|").front().nosaukums, "Krāsa");
    const QString t = AtributuGrupasTeksts(g[0]);
    // The text is padded: a five-letter name and a one-digit id still give 60 characters, and the
    // id must come back out of it unchanged.
    EXPECT_EQ(t.size(), 52 + 3 + 5);
    EXPECT_TRUE(t.startsWith("Krāsa "));
    EXPECT_EQ(AtributuGrupasId(t), "1");
    EXPECT_EQ(AtributuGrupasId("  77 "), "77"); // typed without a bar: the whole text
    struct {
        const char* id;
        const char* nosaukums;
    } gadijumi[] = {{"2", "Izmērs"}, {"15", "Svars"}, {"5", ""}, {"1", "Krāsa"}};
    // Ids are compared whole: "5" must not find Svars through the tail of "15", and "1" must give
    // Krāsa although "15" begins with it. An unknown id gives an empty name.
    for (const auto& x : gadijumi)
        EXPECT_EQ(AtributuGrupasNosaukums(saraksts, x.id), QString::fromUtf8(x.nosaukums)) << x.id;
}

class PrecesAtributiTest : public BibliotekasVide {
protected:
    // a clerk other than ADMIN who may write every kind, so the stamps show whose write it was
    Lietotajs lietotajs(const char* vards) const {
        return testlib::citsLietotajs(d.LietotajaDati(), QString::fromUtf8(vards),
                                      testlib::visasRakstitajuTiesibas());
    }
    void SetUp() override {
        BibliotekasVide::SetUp();
        for (int* p : {&a, &b, &t1, &t2, &t3})
            *p = ievietot("INSERT INTO N_KLPREC (GNOS, ISPRGRUPA) VALUES ('P', 1)");
        // Without this commit the rollbacks in the tests would take the goods away as well.
        commit();
    }
    // Fills the first value and leaves the key unset, so the row stands for one not yet stored.
    AtributaRinda rinda(const QString& grupa, const QString& gnos, const QString& vertiba) {
        AtributaRinda r;
        r.grupasId = grupa;
        r.gnos = gnos;
        r.vertibas[0] = vertiba;
        return r;
    }
    int a = 0, b = 0, t1 = 0, t2 = 0, t3 = 0;
};

TEST_F(PrecesAtributiTest, WriteChangeDeleteWithTheirChecksAndLogRows) {
    AtributaRinda r = rinda(" 2 ", "Izmērs", "XL");
    r.vertibas[2] = "44";
    r.atributsOpcija = 1;
    r.obligats = true;
    const qint64 k = SaglabatAtributu(c(), a, r, true, lietotajs("ZANE"));
    c().shared().rollback(); // committed
    auto rindas = PrecesAtributi(c(), a);
    ASSERT_EQ(rindas.size(), 1u);
    EXPECT_EQ(rindas[0].isn, k);
    EXPECT_EQ(rindas[0].grupasId, "2");
    EXPECT_EQ(rindas[0].vertibas[2], "44");
    EXPECT_EQ(rindas[0].atributsOpcija, 1);
    EXPECT_TRUE(rindas[0].obligats);
    // The log remark joins the name and the first value; the third value, 44, is not part of it.
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_OPERACIJAS WHERE TAUSTINS = 'J' AND ISN_BAZE = :K "
                       "AND PIEZIMES = 'Izmērs->XL'",
                       {{"K", k}}),
              1);
    SaglabatAtributu(c(), b, rinda("2", "Izmērs", "M"), true, lietotajs("ZANE"));
    // M comes before XL although XL was saved first. Value numbers count from 1, so number 3 below
    // reads vertibas[2].
    EXPECT_EQ(AtributaVertibas(c(), "Izmērs", 1), (QStringList{"M", "XL"}));
    EXPECT_EQ(AtributaVertibas(c(), "Izmērs", 3), QStringList{"44"});
    EXPECT_EQ(AtributuNosaukumi(c()), QStringList{"Izmērs"});
    // a change keeps the key and the entry stamp
    r = rindas[0];
    r.vertibas[0] = "L";
    r.obligats = false;
    EXPECT_EQ(SaglabatAtributu(c(), a, r, false, lietotajs("ZANE")), k);
    rindas = PrecesAtributi(c(), a);
    EXPECT_EQ(rindas[0].vertibas[0], "L");
    EXPECT_FALSE(rindas[0].obligats);
    // One row for a and one for b: the change rewrote its row and added none.
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_ATRIBUTI WHERE IEVKODS = 'ZANE' AND IEVDAT IS NOT NULL"), 2);
    // the editor's four refusals, in order, nothing written
    struct {
        qint64 prece;
        AtributaRinda r;
        bool jauns;
        const char* zina;
        AtributaLauks fokuss;
    } atteikumi[] = {
        {0, rinda("2", "X", "1"), true, "Nav ievadīta prece, kurai pievienot atribūtus !!!",
         AtributaLauks::Nav},
        {a, rinda(" ", "X", "1"), true, "Nav aizpildīts grupas ID !!!", AtributaLauks::Grupa},
        {a, rinda("2", "X", ""), true, "Nav aizpildīta vērtība !!!", AtributaLauks::Vertiba},
        {a, rinda("2", "X", "1"), false, "Lai veidotu jaunu ierakstu jāspiež 'Jauns', nevis saglabāt !!!",
         AtributaLauks::Vertiba},
    };
    // Each case spoils one thing in an otherwise good row. The check only reports the text and the
    // field to focus; saving the same row has to throw.
    for (const auto& x : atteikumi) {
        const AtributaParbaude p = ParbauditAtributu(x.prece, x.r, x.jauns);
        EXPECT_EQ(p.zina, QString::fromUtf8(x.zina));
        EXPECT_EQ(p.fokuss, x.fokuss);
        EXPECT_THROW(SaglabatAtributu(c(), x.prece, x.r, x.jauns, lietotajs("ZANE")), core::Error);
    }
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_ATRIBUTI"), 2);
    DzestAtributu(c(), k, d.LietotajaDati());
    c().shared().rollback();
    EXPECT_TRUE(PrecesAtributi(c(), a).empty());
    EXPECT_EQ(
        skaitlis("SELECT COUNT(*) FROM O_OPERACIJAS WHERE TAUSTINS = 'D' AND ISN_BAZE = :K", {{"K", k}}), 1);
}

TEST_F(PrecesAtributiTest, CopyOfRememberedRowsToMarkedGoods) {
    const qint64 x = SaglabatAtributu(c(), a, rinda("1", "Krāsa", "Zila"), true, d.LietotajaDati());
    const qint64 y = SaglabatAtributu(c(), a, rinda("2", "Izmērs", "M"), true, d.LietotajaDati());
    const QString atmina = AtributuAtmina({x, y});
    EXPECT_EQ(atmina, QString(" %1, %2").arg(x).arg(y));
    // Two remembered rows on three goods make 6 new rows.
    EXPECT_EQ(KopetAtributus(c(), atmina, {t1, t2, t3}, d.LietotajaDati()), 6);
    c().shared().rollback();
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_ATRIBUTI WHERE ISPRECE IN (:A, :B, :C) AND OBLIGATS IS NULL "
                       "AND IEVDAT IS NULL",
                       {{"A", t1}, {"B", t2}, {"C", t3}}),
              6);
    EXPECT_EQ(PrecesAtributi(c(), t2)[0].vertibas[0], "Zila"); // group 1 before group 2
    // copying twice gives the rows twice; a row deleted since is skipped; text in memory is no key
    DzestAtributu(c(), y, d.LietotajaDati());
    // Only x still exists, so one row is added and t1 then holds 2 + 1 = 3.
    EXPECT_EQ(KopetAtributus(c(), atmina + ", 0);DROP", {t1}, d.LietotajaDati()), 1);
    EXPECT_EQ(PrecesAtributi(c(), t1).size(), 3u);
    // the goods edit right is needed
    d.LietotajaVards = "ZANE";
    d.LietotajaTiesibas = "00_TFFF";
    // The refusal has to come before the first insert, hence the unchanged count of 3 below.
    EXPECT_THROW(KopetAtributus(c(), atmina, {t1}, d.LietotajaDati()), core::Error);
    EXPECT_EQ(PrecesAtributi(c(), t1).size(), 3u);
}

} // namespace
