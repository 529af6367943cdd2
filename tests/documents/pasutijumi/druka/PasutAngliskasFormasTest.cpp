/*
 * Prepares the English order forms, the packing list and the picture form for orders in a test
 * database and compares the printed texts, partly through stored dumps. sagatavot() gives a form
 * its session and order key and returns the prepared document, from which teksts() reads the
 * values of a named item, joined by a bar in line order. The split into packages and the choice of
 * the article column are checked first, without a database.
 */
#include "tests/documents/pasutijumi/druka/PasutDrukasTesti.h"

#include "documents/pasutijumi/druka/PrAngliskiForm.h"
#include "documents/pasutijumi/druka/PrAngliskiTezvorForm.h"
#include "documents/pasutijumi/druka/PrPasutBildeForm.h"
#include "documents/pasutijumi/druka/PrPasutPelvinForm.h"

#include <QBuffer>
#include <QImage>

namespace {

class AngliskasFormasTests : public PasutDrukasTests {
protected:
    // Overrides the base class's TearDown with nothing, so its steps do not run after these tests.
    void TearDown() override {}
    // The session and the order key must be set before prepare(), which builds the pages from
    // them. The form stays with the caller and can be prepared again after the data change.
    template <class F> rep::Document sagatavot(F* f, qint64 p) {
        sesija(*f);
        f->PasutijumaIsn = int(p);
        return f->QuickRep1.prepare();
    }
    void artikulaNr(qint64 p, qint64 prece, int nr) {
        exec(QStringLiteral("UPDATE O_PASPRC SET ARTIKULA_NR=%1 WHERE ISPASPAV=%2 AND ISPRECE=%3")
                 .arg(nr)
                 .arg(p)
                 .arg(prece));
    }
};

TEST(PasutIepakojumi, PackagesAndPieces) {
    const struct {
        // The results fit a box size rounded to a whole number first: 2.6 counts as 3, so 7 is 2
        // boxes and 1 piece, and 0.4 counts as 0, which, like no box at all, leaves everything as
        // pieces.
        double daudz, kaste;
        int iep, gab;
    } c[] = {{25, 12, 2, 1}, {25, 0, 0, 25}, {24, 12, 2, 0}, {5, 0.4, 0, 5}, {7, 2.6, 2, 1}};
    for (const auto& g : c) {
        const Iepakojums i = IepakojumiUnGabali(g.daudz, g.kaste);
        EXPECT_EQ(i.iepakojumi, g.iep) << g.daudz << "/" << g.kaste;
        EXPECT_EQ(i.gabali, g.gab) << g.daudz << "/" << g.kaste;
    }
    // the article column comes from a fixed list whatever the line holds
    const std::pair<int, const char*> k[] = {{0, "ARTIKULS"},  {1, "ARTIKULS"}, {3, "ARTIKULS3"},
                                             {7, "ARTIKULS7"}, {8, "ARTIKULS"}, {-1, "ARTIKULS"}};
    for (const auto& [nr, kol] : k)
        EXPECT_EQ(ArtikulaKolonna(nr), QLatin1String(kol)) << nr;
}

// The English order with the asked article, the second form only with an agent, the packing list in
// packages with its delivery address; an order without lines prints nothing in all four.
TEST_F(AngliskasFormasTests, EnglishAndPackingForms) {
    exec("UPDATE N_ISI SET ISIORGTEL='+371 6700000', ISIORGFAKSS='+371 6700001'");
    exec(QStringLiteral("UPDATE N_KLPREC SET ARTIKULS3='U-3', SKKASTE=12, GNOS2='Water 0.5 l' WHERE ISN=%1")
             .arg(udens));
    const qint64 strv =
        ins(QStringLiteral("INSERT INTO N_KL_STRV (ISKLIENT, GNOS, ADRESE) VALUES (%1, 'Veikals', "
                           "'Tukums, Pils 2') RETURNING ISN")
                .arg(klients));
    const qint64 p =
        pasutijums(1, QStringLiteral(", ISKLSTRV, KOMENTARS"), QStringLiteral(", %1, 'Urgent'").arg(strv));
    rinda(p, udens, 25, 1, 21);
    rinda(p, maize, 3, 2, 5);
    // Number 3 picks ARTIKULS3, giving U-3; 9 is outside the list, so the second line falls back
    // to ARTIKULS and prints M-1.
    artikulaNr(p, udens, 3);
    artikulaNr(p, maize, 9);
    const qint64 tukss = pasutijums(1);
    saglabat();

    rep::Document d = sagatavot(pasutForma<TPrAngliski>(), p);
    EXPECT_EQ(teksts(d, "shArtikuls"), "U-3|M-1");
    // The second value is empty because that goods item has no box size.
    EXPECT_EQ(teksts(d, "SKKASTE"), "12|");
    EXPECT_EQ(teksts(d, "DAUDZUMS"), "25.00|3.00");
    EXPECT_EQ(teksts(d, "lbISIORGTEL"), "+371 6700000");
    EXPECT_TRUE(testlib::matchesGolden(rep::dump(d), "tests/documents/pasutijumi/druka/angliski.dump"));

    // the agent is the contact person; without one the form prints nothing
    TPrAngliskiTezvor* t = pasutForma<TPrAngliskiTezvor>();
    // The order has no agent yet, and "<nav>" is what teksts() gives when the item is not printed.
    EXPECT_EQ(teksts(sagatavot(t, p), "PRECE"), "<nav>");
    const qint64 agents =
        ins("INSERT INTO N_AGENTS (GNOS, VARDS_UZV, TELEFONS, MAIL) VALUES ('A', 'Ilze Kalna', '2911', "
            "'ilze@zovade.lv') RETURNING ISN");
    exec(QStringLiteral("UPDATE O_PASPAV SET ISAGENTS=%1 WHERE ISN=%2").arg(agents).arg(p));
    saglabat();
    // The same form object is prepared a second time and must pick up the agent saved in between.
    d = sagatavot(t, p);
    // This form prints GNOS2 as the name, which only the first goods item was given.
    EXPECT_EQ(teksts(d, "PRECE"), "Water 0.5 l|");
    EXPECT_EQ(teksts(d, "VARDS_UZV"), "Ilze Kalna");
    EXPECT_EQ(teksts(d, "lbISIORGFAKSS"), "+371 6700001");
    EXPECT_EQ(teksts(d, "MERVIENIBA"), "gab|kg");

    d = sagatavot(pasutForma<TPrPasutPelvin>(), p);
    // 25 pieces in boxes of 12 are 2 packages and 1 piece; the goods without a box give 0 packages
    // and 3 pieces.
    EXPECT_EQ(teksts(d, "Iepakojumi"), "2|0");
    EXPECT_EQ(teksts(d, "Gabali"), "1|3");
    EXPECT_EQ(teksts(d, "DAUDZUMS"), "25|3");
    // The address comes from the N_KL_STRV row that the order header points to through ISKLSTRV.
    EXPECT_EQ(teksts(d, "StrukturvAdrese"), "Tukums, Pils 2");
    EXPECT_TRUE(testlib::matchesGolden(rep::dump(d), "tests/documents/pasutijumi/druka/pelvin.dump"));

    for (TPasutAngliskaForma* f : std::initializer_list<TPasutAngliskaForma*>{
             pasutForma<TPrAngliski>(), t, pasutForma<TPrPasutBilde>(), pasutForma<TPrPasutPelvin>()}) {
        SCOPED_TRACE(f->FormasVards().toStdString());
        f->PasutijumaIsn = int(tukss);
        EXPECT_TRUE(f->QuickRep1.prepare().pages.empty());
    }
}

// Each line shows its own picture or an empty box, never the picture of the line before.
TEST_F(AngliskasFormasTests, PictureNeverRepeated) {
    // The width of 20 is the mark by which the picture is recognised in the output below.
    QImage img(20, 10, QImage::Format_RGB32);
    img.fill(Qt::red);
    QByteArray png;
    QBuffer b(&png);
    b.open(QIODevice::WriteOnly);
    img.save(&b, "PNG");
    db::Query q(z.conn(), QStringLiteral("UPDATE N_KLPREC SET BILDE=:B WHERE ISN=:I"));
    q.setParam(u"B", png);
    q.setParam(u"I", udens);
    q.exec();
    const qint64 p = pasutijums(2);
    // The goods without a picture stand between two lines of the goods with one, so a picture
    // carried over would show in the middle. The first price prints as 9.000, which is 10 less the
    // 10 percent discount.
    rinda(p, udens, 2, 10, 21, -10);
    rinda(p, maize, 1, 3, 5);
    rinda(p, udens, 1, 10, 21);
    saglabat();
    rep::Document d = sagatavot(pasutForma<TPrPasutBilde>(), p);
    EXPECT_EQ(teksts(d, "CENA"), "9.000|3.000|10.000");
    QStringList attels;
    for (const rep::Page& pg : d.pages)
        for (const rep::PlacedBand& pb : pg.bands) {
            // Only detail bands stand for order lines; headers and footers may hold images of
            // their own.
            if (pb.kind != rep::BandKind::Detail) continue;
            // The dash stays when the band holds no image item, so the expected "20|-|20" means
            // picture, none, picture.
            QString w = QStringLiteral("-");
            for (const rep::Item& it : pb.items)
                if (it.kind == rep::Item::Kind::Image) w = QString::number(it.image.width());
            attels << w;
        }
    EXPECT_EQ(attels.join(QLatin1Char('|')), "20|-|20");
    EXPECT_TRUE(testlib::matchesGolden(rep::dump(d), "tests/documents/pasutijumi/druka/pasut_bilde.dump"));
}

} // namespace
