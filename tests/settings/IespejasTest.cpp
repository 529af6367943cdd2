/*
 * Checks the rights text of a user and the list of forbidden sale prices, from plain string
 * functions up to stored rows and the dialog. A rights text is a run of entries, each a
 * two-character code, an underscore and up to four letters, so 00_TTTT!2_TFFF holds two. The
 * catalogue decides which codes can be given or withdrawn, and IrTiesibas answers from the text by
 * code and letter position. Forbidden prices go another way: numbers become a text such as |2||5|,
 * kept with the user and turned back into ticks when the dialog is activated.
 */
#include "settings/Iespejas.h"
#include "common/data/Tiesibas.h"
#include "sesija/Tiesibas.h"
#include "settings/AizliegtPardCenas.h"
#include "tests/testlib/BibliotekasVide.h"
#include "tests/testlib/CitsLietotajs.h"
#include <QListWidget>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

TEST(IespejuKatalogs, CodesAreUniqueWellFormedAndSubRightsFollowAParent) {
    const QList<Iespeja>& k = IespejuKatalogs();
    ASSERT_EQ(k.size(), 143);
    QSet<QString> kodi, vardi;
    // The second character of a ! code can't be an underscore, since that sign parts the code from
    // its letters in a rights text.
    const QRegularExpression forma(QStringLiteral("^([0-9]{2}|![^_])$"));
    for (qsizetype i = 0; i < k.size(); ++i) {
        SCOPED_TRACE(k[i].kods.toStdString());
        EXPECT_TRUE(forma.match(k[i].kods).hasMatch());
        kodi.insert(k[i].kods);
        vardi.insert(k[i].nosaukums.trimmed());
        // Four leading spaces mark a sub-right. It needs a row above it, so index 0 can't be one,
        // and a fifth space would mean a second level of nesting.
        if (k[i].nosaukums.startsWith(QLatin1String("    "))) {
            ASSERT_GT(i, 0);
            EXPECT_FALSE(k[i].nosaukums.at(4).isSpace());
        }
    }
    EXPECT_EQ(kodi.size(), k.size());
    EXPECT_EQ(vardi.size(), k.size());
    // display order and nesting as the rights window shows them
    EXPECT_EQ(k.first().kods, "00");
    EXPECT_EQ(k[1].nosaukums, "    Kl.-Zovade-Cenu algoritmi");
    EXPECT_EQ(k.last().kods, "!U");
    EXPECT_TRUE(IrKatalogaKods("!-"));
    EXPECT_FALSE(IrKatalogaKods("!M"));
}

TEST(TiesibuTeksts, GivingAndWithdrawingKeepTheRestOfTheText) {
    struct Gadijums {
        const char* nosaukums;
        QString teksts;
        QString rezultats;
    };
    const QString sveshs = QStringLiteral("!M_TTTT"); // not in the catalogue
    // The calls run while the table is built. A refused call gives back the text it was handed:
    // TTxT and TT both leave 00_TTTT as it was.
    const Gadijums g[] = {
        {"give to empty", DotTiesibas({}, "00", "TTTT"), "00_TTTT"},
        {"appended at the end", DotTiesibas("00_TTTT", "!2", "TFFF"), "00_TTTT!2_TFFF"},
        {"replaced in place", DotTiesibas("00_TTTT!2_TFFF34_FFFF", "!2", "TTFT"), "00_TTTT!2_TTFT34_FFFF"},
        {"FFFF is still an entry", DotTiesibas("00_TTTT", "34", "FFFF"), "00_TTTT34_FFFF"},
        {"withdraw from the middle", AtnemtTiesibas("00_TTTT!2_TFFF34_FFFF", "!2"), "00_TTTT34_FFFF"},
        {"withdraw a missing right", AtnemtTiesibas("00_TTTT", "34"), "00_TTTT"},
        {"foreign code kept on give", DotTiesibas(sveshs + "00_FFFF", "00", "TFFF"), sveshs + "00_TFFF"},
        {"foreign code not given", DotTiesibas("00_TTTT", "!M", "TTTT"), "00_TTTT"},
        {"foreign code not withdrawn", AtnemtTiesibas(sveshs, "!M"), sveshs},
        {"bad letters refused", DotTiesibas("00_TTTT", "00", "TTxT"), "00_TTTT"},
        {"short letters refused", DotTiesibas("00_TTTT", "00", "TT"), "00_TTTT"},
    };
    for (const Gadijums& x : g)
        EXPECT_EQ(x.teksts, x.rezultats) << x.nosaukums;

    // a cut-off last entry keeps the letters it has, as every reader of the text sees it
    const QList<TiesibuIeraksts> e = TiesibuIeraksti("00_TTTT!M_TFFF12_T");
    // The entries start at 0, 7 and 14 of the 18 characters, which leaves the last one a single
    // letter. The assert ends the test before a shorter list could be indexed.
    ASSERT_EQ(e.size(), 3);
    EXPECT_EQ(e[1].kods, "!M");
    EXPECT_EQ(e[1].burti, "TFFF");
    EXPECT_EQ(e[2].kods, "12");
    EXPECT_EQ(e[2].burti, "T");
    EXPECT_EQ(TiesibuBurti("00_TTTT!2_TFTF", "!2"), "TFTF");
    EXPECT_TRUE(TiesibuBurti("00_TTTT", "!2").isEmpty());
}

class TiesibuDati : public BibliotekasVide {
protected:
    void lietotajs(const QString& vards, const QString& cenas = {}) {
        testlib::lietotajaRinda(c(), vards, {{"AIZLIEGTCENAS", cenas}});
        commit();
    }
};

// Texts written by the rights window read back through the session's rights check.
TEST_F(TiesibuDati, WrittenRightsReadBackThroughTheRightsCheck) {
    d.LietotajaVards = QStringLiteral("ANNA");
    QString t = DotTiesibas({}, "00", "TFTF");
    t = DotTiesibas(t, "!2", "FFFF");
    t = DotTiesibas(t, "78", "TTTT");
    // 00 is already present, so its letters are replaced where they stand and the text becomes
    // 00_FTFT!2_FFFF78_TTTT.
    t = DotTiesibas(t, "00", "FTFT");
    d.LietotajaTiesibas = t;
    const bool gaidits[][4] = {
        {false, true, false, true}, {false, false, false, false}, {true, true, true, true}};
    const char* kodi[] = {"00", "!2", "78"};
    for (int i = 0; i < 3; ++i)
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(IrTiesibas(d, kodi[i], k), gaidits[i][k]) << kodi[i] << " kind " << k;
    d.LietotajaTiesibas = AtnemtTiesibas(t, "00");
    EXPECT_FALSE(IrTiesibas(d, "00", 0));
    EXPECT_TRUE(IrTiesibas(d, "78", 3));

    // ADMIN ignores the text: everything but the restrictive rights
    d.LietotajaVards = QStringLiteral("ADMIN");
    d.LietotajaTiesibas.clear();
    EXPECT_TRUE(IrTiesibas(d, "00", 3));
    d.LietotajaTiesibas = QStringLiteral("78_TTTT");
    // 78 is one of the restrictive rights: even with four T letters in the text, ADMIN gets false.
    EXPECT_FALSE(IrTiesibas(d, "78", 0));
}

TEST_F(TiesibuDati, ForbiddenPricesRoundTripByExactName) {
    // The numbers are sorted and each gets its own pair of bars, so a search for price 1 can't hit
    // |11|. 0 and 17 lie outside 1 to 16 and are dropped.
    EXPECT_EQ(AizliegtoCenuTeksts({5, 2}), "|2||5|");
    EXPECT_TRUE(AizliegtoCenuTeksts({}).isEmpty());
    EXPECT_EQ(AizliegtoCenuTeksts({0, 17, 16}), "|16|");
    EXPECT_TRUE(IrCenaAizliegta("|11|", 11));
    EXPECT_FALSE(IrCenaAizliegta("|11|", 1));

    lietotajs(QStringLiteral("ANNA"), QStringLiteral("|11|"));
    // Differs from ANNA by a trailing space alone. SQL equality can ignore such spaces, so a plain
    // name comparison could read or overwrite the wrong user's prices.
    lietotajs(QStringLiteral("ANNA "), QStringLiteral("|3|"));
    EXPECT_EQ(NolasitAizliegtasCenas(c(), "ANNA"), "|11|");
    EXPECT_TRUE(NolasitAizliegtasCenas(c(), "JANIS").isEmpty());

    ASSERT_TRUE(SaglabatAizliegtasCenas(c(), d.LietotajaDati(), "ANNA", "|2||5|"));
    EXPECT_EQ(NolasitAizliegtasCenas(c(), "ANNA"), "|2||5|");
    EXPECT_EQ(NolasitAizliegtasCenas(c(), "ANNA "), "|3|"); // the other user is untouched
    ASSERT_TRUE(SaglabatAizliegtasCenas(c(), d.LietotajaDati(), "ANNA", {}));
    EXPECT_TRUE(NolasitAizliegtasCenas(c(), "ANNA").isEmpty());

    // no row: nothing is written
    EXPECT_FALSE(SaglabatAizliegtasCenas(c(), d.LietotajaDati(), "JANIS", "|1|"));
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_USERS"), 2.0);
}

namespace {
QList<int> atzimetas(const TAizliegtPardCenas& f) {
    QList<int> r;
    for (int i = 0; i < f.clbCenas->count(); ++i)
        if (f.clbCenas->item(i)->checkState() == Qt::Checked) r << i + 1;
    return r;
}
void atzimet(TAizliegtPardCenas& f, int n, bool ir) {
    // Prices count from 1 and list rows from 0. An n outside 1 to 16 has no item, and the call
    // would go through a null pointer.
    f.clbCenas->item(n - 1)->setCheckState(ir ? Qt::Checked : Qt::Unchecked);
}
} // namespace

TEST_F(TiesibuDati, ForbiddenPricesDialogTicksClosesAndSaves) {
    lietotajs(QStringLiteral("ANNA"), QStringLiteral("|11|"));
    TAizliegtPardCenas f(nullptr, d);
    // This is the user being edited, not the one logged in to session d. FormActivate loads the
    // ticks by this name, so it has to be set first.
    f.LietotajaVards = QStringLiteral("ANNA");
    f.FormActivate();
    ASSERT_EQ(f.clbCenas->count(), 16);
    EXPECT_EQ(f.clbCenas->item(15)->text(), "16. pārdošanas cena");
    EXPECT_EQ(atzimetas(f), QList<int>{11}); // |11| never ticks line 1

    // "Aizvērt" stores nothing; the next activation shows the stored state again
    atzimet(f, 11, false);
    atzimet(f, 2, true);
    f.btCloseClick();
    EXPECT_EQ(NolasitAizliegtasCenas(c(), "ANNA"), "|11|");
    f.FormActivate();
    EXPECT_EQ(atzimetas(f), QList<int>{11});

    atzimet(f, 11, false);
    atzimet(f, 5, true);
    atzimet(f, 2, true);
    // The text follows the list from top to bottom, so ticking 5 before 2 still stores |2||5|.
    ASSERT_TRUE(f.btSaveClick());
    EXPECT_EQ(f.result(), int(QDialog::Accepted));
    EXPECT_EQ(NolasitAizliegtasCenas(c(), "ANNA"), "|2||5|");

    // a name typed but not added: nothing ticked, no row written
    f.LietotajaVards = QStringLiteral("JAUNS");
    f.FormActivate();
    EXPECT_TRUE(atzimetas(f).isEmpty());
    atzimet(f, 1, true);
    // The dialog reports success although nothing is stored, whereas SaglabatAizliegtasCenas
    // returns false for a user without a row.
    EXPECT_TRUE(f.btSaveClick());
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_USERS WHERE AIZLIEGTCENAS='|1|'"), 0.0);
    EXPECT_EQ(NolasitAizliegtasCenas(c(), "ANNA"), "|2||5|");
}
