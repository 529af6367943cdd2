/*
 * Checks how returnable packaging is booked on a waybill found by its number: what is sent minus
 * what comes back becomes a goods line. The fixture adds two packaging goods and a later waybill
 * that shares the number "L1". `ievade` turns plain texts into the form input, `RegistretTaru`
 * books it, and the tests compare the waybill's lines or a snapshot of the data before and after.
 */
#include "documents/izrakstisana/riki/TaraRegistracija.h"
#include "common/data/MainFormDati.h"
#include "common/data/Vaicajumi.h"
#include "sesija/Vaicajumi.h"
#include "tests/common/rakstitaji/PrecuAizstajejs.h"
#include "tests/documents/izrakstisana/IzrakstOperacijuVide.h"

namespace {

// Packaging goods KAST and PAL (with stock in 101); a second "L1" of a later date.
class TaraRegistracijaTests : public IzrakstOperacijuVide {
protected:
    void SetUp() override {
        IzrakstOperacijuVide::SetUp();
        kaste = preceAr("KAST", "PARDCENA1=1.21, NODOKLIS=21", 50);
        pal = preceAr("PAL", "PARDCENA1=12.1, NODOKLIS=21", 50);
        jaunaka = pavadzime("L1", 401, QDate(2024, 5, 9));
        commit();
        PrarekinatTekAtlikumus(GalvenaisSavienojums(d), d.TRAN_APREKINS());
        commit();
    }
    TarasIevade ievade(const char* numurs, const char* n1, const char* a1, const char* n2, const char* a2) {
        TarasIevade i;
        i.Tara1 = kaste;
        i.Tara2 = pal;
        i.Numurs = QString::fromLatin1(numurs);
        i.Nosutits1 = QString::fromLatin1(n1);
        i.Atgriezts1 = QString::fromLatin1(a1);
        i.Nosutits2 = QString::fromLatin1(n2);
        i.Atgriezts2 = QString::fromLatin1(a2);
        return i;
    }
    testlib::PrecuAizstajejs preces; // the writer's goods lookup
    int kaste = 0, pal = 0, jaunaka = 0;
};

TEST_F(TaraRegistracijaTests, SentLessReturnedOnTheNewestWaybillOfTheNumber) {
    // Quantities arrive as typed text, and the line gets sent less returned. "10" and "10" cancel
    // out, so no line is written, while "" less "3" gives -3. Blanks around a number are ignored,
    // "abc" counts as 0, and "1,5" is read with a decimal comma.
    const struct {
        const char *n1, *a1, *n2, *a2;
        QStringList rindas;
    } gadijumi[] = {
        {"10", "10", "", "3", {"PALx-3"}},
        {"5", " 2 ", "abc", "", {"KASTx3"}},
        {"1,5", "", "2", "0", {"KASTx1.5", "PALx2"}},
    };
    for (const auto& g : gadijumi) {
        SCOPED_TRACE(g.n1);
        const QStringList pirms = rindas(jaunaka);
        const TarasRezultats r = RegistretTaru(c(), d, ievade("L1", g.n1, g.a1, g.n2, g.a2));
        EXPECT_EQ(r.Zina, QString());
        EXPECT_EQ(r.Pavadzime, jaunaka);
        EXPECT_EQ(rindas(jaunaka), pirms + g.rindas);
    }
    // priced by the writer for the client and department, without VAT
    EXPECT_DOUBLE_EQ(skaitlis("SELECT MAX(CENA) FROM O_PRCOUT WHERE ISPAVOUT = :P AND ISPRECE = :K",
                              {{"P", jaunaka}, {"K", pal}}),
                     10);
    // The older "L1" must not receive the packaging lines.
    EXPECT_EQ(rindas(pav).size(), 5);
    vienotiba();
}

TEST_F(TaraRegistracijaTests, RefusalsWriteNothing) {
    TarasIevade bez1 = ievade("L1", "1", "", "1", "");
    bez1.Tara1 = 0;
    TarasIevade bez2 = ievade("L1", "1", "", "1", "");
    bez2.Tara2 = 0;
    // This locks the date of the newest "L1". The two inputs without goods use that waybill as
    // well, so their texts also show that the missing goods are reported before the locked day.
    izpildit("INSERT INTO O_DIENAS (DATUMS, FLAG) VALUES ('09.05.2024', 'T')");
    const int l7 = pavadzime("L7");
    izpildit("UPDATE O_PAVOUT SET PZ_BLOK = 'T' WHERE ISN = :P", {{"P", l7}});
    commit();
    const struct {
        TarasIevade i;
        const char* zina;
        TarasRezultats::Lauks lauks;
    } gadijumi[] = {
        {bez1, "Nav izvēlēta Tara 1 !!!", TarasRezultats::Tara1},
        {bez2, "Nav izvēlēta Tara 2 !!!", TarasRezultats::Tara2},
        {ievade(" L1", "1", "", "1", ""), "Pavadzīme nav atrasta !!!", TarasRezultats::Numurs},
        {ievade("L7", "1", "", "1", ""), "Pavadzīme ir bloķēta !!!", TarasRezultats::Numurs},
        {ievade("L1", "1", "", "1", ""), "Datums ir bloķēts, taru pievienot nedrīkst !!!",
         TarasRezultats::Numurs},
    };
    // Taken after the locks are set, so a difference at the end can come only from the refused
    // calls.
    const QStringList pirms = stavoklis();
    for (const auto& g : gadijumi) {
        const TarasRezultats r = RegistretTaru(c(), d, g.i);
        EXPECT_EQ(r.Zina, QString::fromUtf8(g.zina));
        EXPECT_EQ(r.Labot, g.lauks) << g.zina;
        EXPECT_EQ(r.Rindas, 0);
    }
    EXPECT_EQ(stavoklis(), pirms);
}

} // namespace
