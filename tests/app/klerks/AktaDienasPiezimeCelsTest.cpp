#include "Klasifikatori/preces/PrecesForm.h"
#include "KlerkaFixture.h"
#include "KlerkaSoli.h"
#include "common/stock/Atlikumi.h"
#include "documents/atlikumi/AtlikumiForm.h"
#include "documents/izrakstisana/logs/IzrakstisanaForm.h"
#include "documents/sanemsana/PavadzForm.h"
#include "platform/db/Sql.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Tree.h"

#include <QLabel>
#include <QTest>

namespace {

// The demonstration firm on the 2nd of January. In Centrālā noliktava the clerk receives five litres of
// milk and sells three, counts the milk there with the stock-taking register as it opens, and then takes
// back two litres a buyer returns, all on that day.
class AktaDienasPiezime : public KlerkaDiena {
protected:
    static constexpr int Piens = 2, Centrala = 2;
    const QString piens = QStringLiteral("4750000000017");

    QDate DemoSodiena() const override { return {2027, 1, 2}; }

    void Sanemt() {
        auto* r =
            Atvert<To_pavadz>({QStringLiteral("Dati"), QStringLiteral("Saņemšana-Pavadzīmju reģistrācija")});
        ASSERT_TRUE(r);
        testlib::Window w = klerks.on(r);
        klerkasoli::SanemsanasGalva(klerks, w, QStringLiteral("PC-0201"));
        klerks.pick(QStringLiteral("Anna Kalniņa"));
        w.press(QStringLiteral("Aģents"));
        w.press(QStringLiteral("BtSave"));
        w.press(QStringLiteral("BtNewPR"));
        w.type(QStringLiteral("EdArtikuls"), piens, false).enter(QStringLiteral("EdArtikuls"));
        w.type(QStringLiteral("DAUDZUMS"), QStringLiteral("5"));
        w.type(QStringLiteral("CENA"), QStringLiteral("0.80"));
        w.press(QStringLiteral("BtSavePR"));
        EXPECT_EQ(klerks.shown(), QStringList());
        r->close();
    }
    void Pardot() {
        auto* r = Atvert<TIzrakstisana>({QStringLiteral("Dati"), QStringLiteral("Izrakstīšana")});
        ASSERT_TRUE(r);
        testlib::Window w = klerks.on(r);
        klerkasoli::IzrakstisanasGalva(klerks, w);
        w.press(QStringLiteral("BtSave"));
        w.type(QStringLiteral("Artikuls"), piens, false);
        w.enter(QStringLiteral("Artikuls"));
        w.type(QStringLiteral("DAUDZUMS"), QStringLiteral("3"));
        w.press(QStringLiteral("btSaglabatPrece"));
        EXPECT_EQ(klerks.shown(), QStringList());
        r->close();
    }
    void Skaitit() {
        auto* r = Atvert<TAtlikumi>({QStringLiteral("Dati"), QStringLiteral("Inventarizācijas dati")});
        ASSERT_TRUE(r);
        testlib::Window w = klerks.on(r);
        klerkasoli::SkaititRindu(klerks, w, QStringLiteral("INV-0201"), QStringLiteral("Centrālā noliktava"),
                                 piens, QStringLiteral("200"));
        EXPECT_EQ(klerks.shown(), QStringList());
        r->close();
    }
    void Atgriezt() {
        auto* a = Atvert<QWidget>({QStringLiteral("Dati"), QStringLiteral("Atgriešana")});
        ASSERT_TRUE(a);
        testlib::Window aw = klerks.on(a);
        klerkasoli::AtgriezsanasGalva(klerks, aw, QStringLiteral("Centrālā noliktava"));
        klerkasoli::AtgriezsanasRinda(aw, piens, QStringLiteral("2"));
        EXPECT_EQ(klerks.shown(), QStringList());
        a->close();
    }
    // The goods window with Centrālā noliktava's stock column, on the dairy group clicked in the tree.
    Tn_klprec* PrecuLogs() {
        auto* p = Atvert<Tn_klprec>(
            {QStringLiteral("Dati"), QStringLiteral("Saraksti"), QStringLiteral("Zovade un preču grupas")});
        EXPECT_TRUE(p);
        if (!p) return nullptr;
        klerkasoli::PienaGrupaArAtlikumiem(klerks, p, {"Centrālā noliktava"});
        return p;
    }
};

} // namespace

// The receipt and the sale entered before the count moved the stock and were counted with the milk; only
// the return entered after the count is left out of the figure, and only it is named under the list, for
// the row the list stands on as the clerk moves over it.
TEST_F(AktaDienasPiezime, NamesOnlyWhatTheFigureLeavesOut) {
    Sanemt();
    Pardot();
    const double pirmsAkta = TekosaisAtlikums(c(), Piens, Centrala, QStringLiteral("K"));
    Skaitit();
    Atgriezt();
    ASSERT_EQ(db::scalar<int>(c(),
                              "SELECT COUNT(*) FROM O_KUSTIBAS WHERE ISPRECE = 2 AND ISNODALA = 2 AND "
                              "DATUMS >= '02.01.2027' AND DATUMS < '03.01.2027' AND VEIDS IN (1, 2, 6, 7)"),
              4);
    // the figure holds the receipt and the sale, not the return
    ASSERT_DOUBLE_EQ(TekosaisAtlikums(c(), Piens, Centrala, QStringLiteral("K")), pirmsAkta);

    Tn_klprec* p = PrecuLogs();
    ASSERT_TRUE(p);
    testlib::Window w = klerks.on(p);
    const QString grid = QStringLiteral("grdN_KLPREC");
    const int r = w.findRow(QStringLiteral("Piens 2,5% 1 l"), grid);
    ASSERT_GE(r, 0);
    w.clickRow(r, grid);
    EXPECT_EQ(w.cell(r, QStringLiteral("Atl.Centrālā noliktava"), grid).trimmed(),
              QString::number(pirmsAkta, 'f', 3));
    const QString piezime =
        QStringLiteral("Nodaļā \"Centrālā noliktava\" 02.01.2027 ir inventarizācijas akts: tās dienas "
                       "dokumenti (atgriezts 2) ietilpst akta skaitā, un atlikumam tos nepieskaita.");
    EXPECT_TRUE(p->lbAktaDiena->isVisible());
    EXPECT_EQ(w.text(QStringLiteral("lbAktaDiena")), piezime);
    EXPECT_EQ(testlib::clippedTexts(p), QStringList());

    // the note follows the current row as the clerk moves with the keys: another goods item has no
    // such day, and back on the milk the note is the milk's again
    auto* g = p->findChild<ui::Grid*>(grid);
    ASSERT_TRUE(g);
    const int citaRinda = r + 1 < w.rows(grid) ? r + 1 : r - 1;
    ASSERT_GE(citaRinda, 0);
    const Qt::Key uz = citaRinda > r ? Qt::Key_Down : Qt::Key_Up,
                  atpakal = citaRinda > r ? Qt::Key_Up : Qt::Key_Down;
    g->setFocus();
    QTest::keyClick(g, uz);
    QCoreApplication::processEvents();
    ASSERT_EQ(g->currentIndex().row(), citaRinda);
    EXPECT_FALSE(p->lbAktaDiena->isVisible()) << w.text(QStringLiteral("lbAktaDiena")).toStdString();
    QTest::keyClick(g, atpakal);
    QCoreApplication::processEvents();
    ASSERT_EQ(g->currentIndex().row(), r);
    EXPECT_TRUE(p->lbAktaDiena->isVisible());
    EXPECT_EQ(w.text(QStringLiteral("lbAktaDiena")), piezime);
    EXPECT_EQ(klerks.pendingAnswers(), 0u);
}
