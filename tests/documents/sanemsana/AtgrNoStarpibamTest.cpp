/*
 * Checks the return that claims back the difference between charged and agreed prices on one
 * waybill. The fixture prepares three lines on either side of the one-cent limit;
 * AtgriesanaNoStarpibam then asks for consent and writes a header to O_ATGPAV and lines to
 * O_ATGPRC, or gives a refusal in kluda and writes nothing. The last test takes the same path
 * through the register's command, with the answer queued beforehand.
 */
#include "documents/sanemsana/AtgrNoStarpibam.h"
#include "common/data/MainFormDati.h"
#include "common/data/Vaicajumi.h"
#include "common/stock/TekAtlikumi.h"
#include "platform/ui/Actions.h"
#include "sesija/Vaicajumi.h"
#include "tests/documents/sanemsana/SanemsanaVide.h"
#include <QAction>

namespace {

class AtgrStarpibas : public SanemsanaVide {
protected:
    // Goods with an agreed price in EUR and a waybill in EUR: X charged 10.00 against 9.00, Y 9.01 against
    // 9.00 (one cent), Z below its price; X has no certificate.
    void SetUp() override {
        SanemsanaVide::SetUp();
        preceZ = prece("Z1");
        // There is no WHERE, so the price reaches the goods that exist at this moment; Z has to be
        // created before it.
        izpildit("UPDATE N_KLPREC SET NEWIEPCENA = 9, NEWIEPCENVAL = 'EUR'");
        h = galva("A-1", QDate(2024, 3, 5));
        rinda(h, preceX, 2, 10);
        rinda(h, preceY, 2, 9.01);
        rinda(h, preceZ, 2, 8);
        izpildit("UPDATE O_PRECE SET ISSERTIF = 0");
        commit();
        PrarekinatTekAtlikumus(GalvenaisSavienojums(d), d.TRAN_APREKINS());
    }
    int atgpav() { return int(skaitlis("SELECT COUNT(*) FROM O_ATGPAV")); }
    int preceZ = 0, h = 0;
};

TEST_F(AtgrStarpibas, OverchargedLinesOnlyAboveACentAndASecondRunRefused) {
    const AtgrStarpibuRezultats r = AtgriesanaNoStarpibam(d, c(), h, [] { return true; });
    ASSERT_EQ(r.kluda.nr, 0) << r.kluda.teksts.toStdString();
    EXPECT_EQ(r.rindas, 1);
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_ATGPRC WHERE ISATGPAV = :A", {{"A", r.atgpav}}), 1);
    // The return line's price is the difference for one piece, 10 - 9 = 1, not multiplied by the
    // two pieces received.
    EXPECT_NEAR(skaitlis("SELECT CENA FROM O_ATGPRC WHERE ISATGPAV = :A", {{"A", r.atgpav}}), 1, 1e-9);
    // One number checks three columns: quantity 0, ISSERTIF 1 and goods X give 0 + 10 + 100 *
    // preceX.
    EXPECT_EQ(skaitlis("SELECT DAUDZUMS + 10 * ISSERTIF + 100 * ISPRECE FROM O_ATGPRC"), 10 + 100 * preceX);
    EXPECT_EQ(skaitlis("SELECT FROM_WHAT FROM O_ATGPAV WHERE ISN = :A", {{"A", r.atgpav}}), 1);
    EXPECT_EQ(skaitlis("SELECT ISKLIENT FROM O_ATGPAV WHERE ISN = :A", {{"A", r.atgpav}}), piegadatajs);
    // The stock is read before the rebuild, so the comparison shows that the run itself left it in
    // step with the documents.
    const QString pec = tekAtlikumi();
    PrarekinatTekAtlikumus(GalvenaisSavienojums(d), d.TRAN_APREKINS());
    EXPECT_EQ(pec, tekAtlikumi());

    EXPECT_EQ(AtgriesanaNoStarpibam(d, c(), h, [] { return true; }).kluda.teksts,
              "Atgriešana no cenu starpībām šai pavadzīmei jau ir izveidota !!!");
    EXPECT_EQ(atgpav(), 1);
}

TEST_F(AtgrStarpibas, RefusalsAndNothingToClaimWriteNothing) {
    bool jautats = false;
    auto jautat = [&] {
        jautats = true;
        return true;
    };
    // no answer Yes: nothing
    EXPECT_EQ(AtgriesanaNoStarpibam(d, c(), h, [] { return false; }).atgpav, 0);
    // goods without an agreed price currency: refused before the question
    izpildit("UPDATE N_KLPREC SET NEWIEPCENVAL = NULL WHERE ISN = :I", {{"I", preceZ}});
    commit();
    EXPECT_EQ(AtgriesanaNoStarpibam(d, c(), h, jautat).kluda.atslega, "IzveidotAtgr1");
    EXPECT_FALSE(jautats);
    izpildit("UPDATE N_KLPREC SET NEWIEPCENVAL = 'EUR'");
    // nothing overcharged
    izpildit("UPDATE O_PRECE SET CENA = 9 WHERE ISPAVADZ = :H", {{"H", h}});
    commit();
    EXPECT_EQ(AtgriesanaNoStarpibam(d, c(), h, jautat).kluda.teksts, "Cenu starpības nav konstatētas !!!");
    // a locked receiving day, and a user without the right to returns
    ievietot("INSERT INTO O_DIENAS (DATUMS, FLAG) VALUES (:D, 'T')", {{"D", QDate(2024, 3, 5)}});
    commit();
    EXPECT_EQ(AtgriesanaNoStarpibam(d, c(), h, jautat).kluda.teksts,
              "Datums ir bloķēts, labošanu izdarīt nedrīkst !!!");
    d.LietotajaVards = "JANIS";
    d.LietotajaTiesibas = "16_TTFF";
    EXPECT_EQ(AtgriesanaNoStarpibam(d, c(), h, jautat).kluda.atslega, "IzveidotAtgrTiesibas");
    EXPECT_EQ(atgpav(), 0);
}

TEST_F(AtgrStarpibas, RegisterCommandAsksAndTellsTheOutcome) {
    To_pavadz* l = logs();
    // The command works on the register's current row, so the dataset is placed on the waybill
    // first.
    ASSERT_TRUE(o_pavadzDati->O_PAVADZ.locate(u"ISN", h));
    QAction* a = l->Komandas->action("AtgriesanaNoStarpibam");
    ASSERT_TRUE(a->isEnabled());
    // The question is put while trigger runs, so its answer must be waiting already.
    zinas.answers.push_back(ui::Yes);
    a->trigger();
    EXPECT_EQ(atgpav(), 1);
    EXPECT_TRUE(zinas.shown.contains("Atgriešana izveidota ar cenu starpībām !!!"));
}

} // namespace
