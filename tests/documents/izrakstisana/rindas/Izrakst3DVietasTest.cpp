/*
 * Checks how waybill lines are spread over the storage places that hold their goods. The tests put
 * stock and lines on chosen places, pass line keys to `Sadalit3DVietas`, and read the result back
 * through `vietas`. A split may change places and the number of lines, but not the waybill's
 * total.
 */
#include "documents/izrakstisana/rindas/Izrakst3DVietas.h"
#include "common/data/MainFormDati.h"
#include "common/data/Vaicajumi.h"
#include "documents/izrakstisana/operacijas/IzrakstKopesana.h"
#include "platform/core/Error.h"
#include "sesija/Vaicajumi.h"
#include "tests/documents/izrakstisana/IzrakstOperacijuVide.h"

namespace {

class Izrakst3DVietasTests : public IzrakstOperacijuVide {
protected:
    // "ARTICLE x quantity @ place" of the waybill's lines in entry order
    QStringList vietas() {
        db::Query q(
            c(), QStringLiteral("SELECT P.ARTIKULS, L.DAUDZUMS, COALESCE(L.IS3DVIETA, 0) FROM O_PRCOUT L "
                                "JOIN N_KLPREC P ON P.ISN = L.ISPRECE WHERE L.ISPAVOUT=:P ORDER BY L.ISN"));
        q.setParam(u"P", pav);
        QStringList r;
        for (q.open(); !q.eof(); q.next())
            r << QStringLiteral("%1x%2@%3")
                     .arg(q.field(0).asString())
                     .arg(q.field(1).asDouble())
                     .arg(q.field(2).asInt());
        return r;
    }
    // Meant for goods with one line on the waybill. Take the keys before the split, because KG,
    // for example, has two lines afterwards.
    qint64 rinda(int prece) {
        return qint64(skaitlis("SELECT ISN FROM O_PRCOUT WHERE ISPAVOUT=:P AND ISPRECE=:K",
                               {{"P", pav}, {"K", prece}}));
    }
};

TEST_F(Izrakst3DVietasTests, LinesGoToThePlacesHoldingTheGoodsAndTheRestToPlaceOne) {
    izpildit("UPDATE O_PRECE SET IS3DVIETA=501 WHERE ISPRECE=:K", {{"K", gab}});
    izpildit("UPDATE O_PRECE SET IS3DVIETA=502, DAUDZUMS=4 WHERE ISPRECE=:K", {{"K", kg}});
    izpildit("UPDATE O_PRCOUT SET IS3DVIETA=5 WHERE ISPRECE=:K", {{"K", gab1}});
    izpildit("UPDATE O_PRCOUT SET IS3DVIETA=1 WHERE ISPRECE=:K", {{"K", maz}});
    commit();
    PrarekinatTekAtlikumus(GalvenaisSavienojums(d), d.TRAN_APREKINS());
    commit();
    const double kopa = skaitlis("SELECT KOPSUMMA FROM O_PAVOUT WHERE ISN=:P", {{"P", pav}});
    // GAB, KG and MAZ are counted. GAB1 already has place 5 and stays there. KG needs 7 but place
    // 502 holds 4, so the line becomes 4 on 502 and 3 on place 1.
    EXPECT_EQ(Sadalit3DVietas(c(), d, pav, {rinda(gab), rinda(kg), rinda(gab1), rinda(maz)}), 3);
    const QStringList r = vietas();
    EXPECT_TRUE(r.contains(QStringLiteral("GABx10@501"))) << r.join(u' ').toStdString();
    EXPECT_TRUE(r.contains(QStringLiteral("KGx4@502"))) << r.join(u' ').toStdString();
    EXPECT_TRUE(r.contains(QStringLiteral("KGx3@1"))) << r.join(u' ').toStdString();
    EXPECT_TRUE(r.contains(QStringLiteral("GAB1x1@5")));
    // a line on place 1 counts as without a place: split too
    EXPECT_TRUE(r.contains(QStringLiteral("MAZx4@1")) && !r.contains(QStringLiteral("MAZx5@1")))
        << r.join(u' ').toStdString();
    EXPECT_DOUBLE_EQ(skaitlis("SELECT KOPSUMMA FROM O_PAVOUT WHERE ISN=:P", {{"P", pav}}), kopa);
    // One log row for each line that was given places, not for each part it was split into.
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_OPERACIJAS WHERE PIEZIMES='3D PIEŠĶIR'"), 3);
    vienotiba();
}

TEST_F(Izrakst3DVietasTests, NothingMarkedOrLockedChangesNothing) {
    const QStringList pirms = stavoklis();
    // An empty selection is an error, not a call that quietly does nothing.
    EXPECT_THROW(Sadalit3DVietas(c(), d, pav, {}), core::Error);
    izpildit("UPDATE O_PAVOUT SET PZ_BLOK='T'");
    commit();
    // A second snapshot is needed because the lock itself changes a waybill. For the same reason
    // the last check compares just the sizes of the two.
    const QStringList bloketa = stavoklis();
    try {
        Sadalit3DVietas(c(), d, pav, {rinda(gab)});
        ADD_FAILURE() << "not refused";
    } catch (const core::Error& e) {
        EXPECT_EQ(e.message(), LabosanasBlokaTeksti().Bloks);
    }
    EXPECT_EQ(stavoklis(), bloketa);
    EXPECT_EQ(pirms.size(), bloketa.size());
}

} // namespace
