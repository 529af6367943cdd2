#include "tests/documents/pasutijumi/druka/PasutDrukasTesti.h"

#include "documents/pasutijumi/druka/PasutPasizmaksa.h"
#include "documents/pasutijumi/druka/PasutijumuFormas.h"
#include "documents/pasutijumi/druka/PrPasutPasizmDRNAkcizeForm.h"
#include "documents/pasutijumi/druka/PrPasutSarakstsForm.h"
#include "tests/testlib/AtteiktasRakstisanas.h"
#include "tests/testlib/KomanduLietotaji.h"

namespace {

// The order prints' writes: the list's shipped mark and the cost prices' rewrite, as users whose rights
// refuse them and as users whose rights let them.
class PasutDrukasTiesibas : public PasutDrukasTests {
protected:
    void SetUp() override {
        PasutDrukasTests::SetUp();
        exec(QStringLiteral("UPDATE N_KLPREC SET PARDCENA3=12.1, NODOKLIS=21 WHERE ISN=%1").arg(maize));
        p = pasutijums(1);
        // the line's own price 8: the rewrite prices it by the goods' third price
        rinda(p, maize, 2, 8, 21);
        saglabat();
        aprekins = AprekinatPasizmaksu(z.conn(), int(p), 2);
    }
    void ka(const Lietotajs& l) {
        z.dati.LietotajaVards = l.LietotajaVards;
        z.dati.LietotajaTiesibas = l.LietotajaTiesibas;
    }
    int atkrauts() {
        return db::scalar<int>(z.conn(),
                               QStringLiteral("SELECT ATKR_FLAG FROM O_PASPAV WHERE ISN=%1").arg(p));
    }
    double cena() {
        return db::scalar<double>(z.conn(),
                                  QStringLiteral("SELECT CENA FROM O_PASPRC WHERE ISPASPAV=%1").arg(p));
    }
    // Every kind's every letter, but kind `v` without its edit letter.
    static QString bezLabot(RakstitajaVeids v) {
        QString t;
        for (const RakstitajaTiesibas& r : RakstitajuTiesibas())
            t += r.kods + QLatin1Char('_') +
                 (r.veids == v ? testlib::burtiBez(v, Darbiba::Labot) : QStringLiteral("TTTT"));
        return t;
    }
    qint64 p = 0;
    PasizmaksasAprekins aprekins;
};

TEST_F(PasutDrukasTiesibas, TheListsShippedMarkAsksTheOrdersEditRight) {
    testlib::atteiktasRakstisanas(
        z.conn(), z.dati.LietotajaDati(),
        {{"shipped mark", RakstitajaVeids::Pasutijumi, Darbiba::Labot,
          [&](const Lietotajs& l) { AtzimetAtkrautusPasutijumus(z.conn(), l, {p}); }}});
    exec("UPDATE O_PASPAV SET ATKR_FLAG=0");
    saglabat();

    // printed by a viewer: the paper is out, the order stays unshipped and the viewer is told why
    ka(testlib::arTiesibam(z.dati.LietotajaDati(), QStringLiteral("17_TFFF")));
    TPrPasutSaraksts* f = pasutForma<TPrPasutSaraksts>();
    f->Pasutijumi = {p};
    f->AtzimetAtkrautus = true;
    f->QuickRep1.printer.outputFile = dir.file(QStringLiteral("saraksts.pdf"));
    const int kludas = db::scalar<int>(z.conn(), QStringLiteral("SELECT COUNT(*) FROM O_ERRORINFO"));
    f->QuickRep1.print();
    EXPECT_EQ(atkrauts(), 0);
    EXPECT_EQ(zinas.shown, QStringList{AtteikumaZina(RakstitajaVeids::Pasutijumi, Darbiba::Labot)});
    // a refusal is no failure: no error row
    EXPECT_EQ(db::scalar<int>(z.conn(), QStringLiteral("SELECT COUNT(*) FROM O_ERRORINFO")), kludas);

    ka(testlib::arTiesibam(z.dati.LietotajaDati(), QStringLiteral("17_TTFF")));
    zinas.clear();
    f = pasutForma<TPrPasutSaraksts>();
    f->QuickRep1.print();
    EXPECT_EQ(atkrauts(), 1);
    EXPECT_TRUE(zinas.shown.isEmpty()) << zinas.shown.join('\n').toStdString();
}

// The rewrite changes the goods' third price and the order's line prices: each kind's edit right, the
// first refused one named; whoever has both writes.
TEST_F(PasutDrukasTiesibas, TheCostPricesAskTheGoodsAndTheOrdersEditRights) {
    using V = RakstitajaVeids;
    const struct {
        const char* kas;
        QString tiesibas;
        V atteica;
    } gadijumi[] = {
        {"viewer", testlib::visasRakstitajuTiesibas(QStringLiteral("TFFF")), V::Preces},
        {"no goods edit", bezLabot(V::Preces), V::Preces},
        {"no orders edit", bezLabot(V::Pasutijumi), V::Pasutijumi},
    };
    for (const auto& g : gadijumi) {
        SCOPED_TRACE(g.kas);
        const Lietotajs l = testlib::arTiesibam(z.dati.LietotajaDati(), g.tiesibas);
        const testlib::TabuluNospiedums bija = testlib::nospiedums(z.conn());
        try {
            MainitPasizmaksasCenas(z.conn(), l, aprekins, QStringLiteral("17"), QDate(2024, 3, 5));
            ADD_FAILURE() << "let through";
        } catch (const TiesibuAtteikums& e) {
            EXPECT_EQ(e.message(), AtteikumaZina(g.atteica, Darbiba::Labot));
        }
        EXPECT_EQ(testlib::atskiribas(bija, testlib::nospiedums(z.conn())), QStringList());
    }
    const Lietotajs abas = testlib::arTiesibam(z.dati.LietotajaDati(), QStringLiteral("00_TTFF17_TTFF"));
    EXPECT_EQ(MainitPasizmaksasCenas(z.conn(), abas, aprekins, QStringLiteral("17"), QDate(2024, 3, 5)), 1);
    EXPECT_DOUBLE_EQ(cena(), 10);
    EXPECT_NEAR(db::scalar<double>(z.conn(),
                                   QStringLiteral("SELECT PARDCENA3 FROM N_KLPREC WHERE ISN=%1").arg(maize)),
                12.1, 1e-9);
}

// After the preview the form offers the rewrite only to whom its rights let it; the others are told why
// before any question.
TEST_F(PasutDrukasTiesibas, TheRewriteIsOfferedOnlyToWhomItsRightsLet) {
    const QString jautajums =
        QStringLiteral("Vai tiešām vēlaties veikt preču saraksta 3. cenas un pasūtījuma cenu maiņu ?");
    // the form after its preview, a question answered `atbilde`: what the user was shown
    const auto piedavat = [&](ui::Btn atbilde) {
        TPrPasutPasizmDRNAkcize* f = pasutForma<TPrPasutPasizmDRNAkcize>();
        f->PasutijumaIsn = int(p);
        f->Rezims = 2;
        zinas.clear();
        zinas.answers = {atbilde};
        PiedavatPasizmaksasCenas(*f);
        return zinas.shown;
    };
    testlib::katramLietotajam(z.conn(), dir.path(), "00_TFFF17_TFFF", [&](const SesijasVide& v, bool var) {
        ka(v.lietotajs);
        EXPECT_EQ(piedavat(ui::No),
                  QStringList{var ? jautajums : AtteikumaZina(RakstitajaVeids::Preces, Darbiba::Labot)});
    });
    // goods edit alone: the orders' words
    ka(testlib::arTiesibam(z.dati.LietotajaDati(), QStringLiteral("00_TTFF17_TFFF")));
    EXPECT_EQ(piedavat(ui::Yes), QStringList{AtteikumaZina(RakstitajaVeids::Pasutijumi, Darbiba::Labot)});
    EXPECT_DOUBLE_EQ(cena(), 8);
}

} // namespace
