#include "tests/reports/AtskaisuFixture.h"

#include "platform/core/Error.h"
#include "reports/goods/PrecuApriteDati.h"

namespace {

// March in the warehouse: bread received from the supplier (5 at 1.20 on the 5th) and from the
// stock-taking corrections' supplier (3 at 1.50 on the 10th), beside the fixture's sales and return.
class ApriteTests : public AtskaisuTests {
protected:
    void SetUp() override {
        AtskaisuTests::SetUp();
        db::SaveScope save(z.conn());
        grupa = ins("INSERT INTO N_PRGRUP (GNOS, ISPARENT) VALUES ('Maize', 0) RETURNING ISN");
        exec(QStringLiteral("UPDATE N_KLPREC SET ISPRGRUPA = %1").arg(grupa));
        korekcija =
            ins("INSERT INTO N_KLIENT (GNOS, PIEGADAT) VALUES ('Inventarizācija', 'T') RETURNING ISN");
        sanemsana("05.03.2024", maize, 5, 1.20);
        const qint64 pz =
            ins(QStringLiteral("INSERT INTO O_PAVADZ (ISNODALA, ISKLIENT, NR_PAVADZ, DAT_PAVADZ, "
                               "DAT_SANEM, NELEGALIZ) VALUES (%1, %2, 'K-1', '10.03.2024', "
                               "'10.03.2024', 'F') RETURNING ISN")
                    .arg(nodala)
                    .arg(korekcija));
        exec(QStringLiteral(
                 "INSERT INTO O_PRECE (ISPAVADZ, ISPRECE, DAUDZUMS, CENA, ATLAIDE, NODOKLIS) VALUES "
                 "(%1, %2, 3, 1.50, 0, 21)")
                 .arg(pz)
                 .arg(maize));
        save.commit();
    }
    QStringList rindas(ApritesPieprasijums& p, const char* kolonna) {
        const ApritesSql s = PrecuApritesSql(p);
        QStringList r;
        if (s.teksts.isEmpty()) return {BezAtlasesTeksts()};
        db::Query q(z.conn(), s.teksts);
        q.setParams(s.parametri);
        for (q.open(); !q.eof(); q.next())
            r << q.field(u"PRECE").asString() + QLatin1Char('/') +
                     q.field(QString::fromLatin1(kolonna)).asString();
        return r;
    }
    qint64 grupa = 0, korekcija = 0;
};

TEST_F(ApriteTests, TabsListTheirRowsForEachFilterState) {
    struct Gadijums {
        const char* nosaukums;
        ApritesCilne cilne;
        std::function<void(ApritesPieprasijums&)> iestatit;
        const char* kolonna;
        QStringList gaida;
    } const gadijumi[] = {
        // start settings: "Zovade" reads nothing, the receipt tabs the first department's goods
        {"start, goods", ApritesCilne::Zovade, [](ApritesPieprasijums&) {}, "ARTIKULS", {BezAtlasesTeksts()}},
        {"start, suppliers",
         ApritesCilne::Piegadataji,
         [](ApritesPieprasijums& p) {
             p.kartosana = {"KLIENTS", Augosi};
         },
         "KLIENTS",
         {"Maize/Inventarizācija", "Maize/SIA Piegādātājs"}},
        {"start, departments",
         ApritesCilne::Nodalas,
         [](ApritesPieprasijums&) {},
         "NODALA",
         {"Maize/Noliktava Rīga"}},
        {"search",
         ApritesCilne::Zovade,
         [](ApritesPieprasijums& p) { p.atlase.meklet = "x-"; },
         "ARTIKULS",
         {"Ūdens 0,5 l/A-1"}},
        {"one group",
         ApritesCilne::Zovade,
         [&](ApritesPieprasijums& p) {
             p.atlase.grupas = {{"V", "A", "M|" + QString::number(grupa)}, 2, 1};
         },
         "ARTIKULS",
         {"Nav noteikts/", "Ūdens 0,5 l/A-1", "Kokmateriāli/K-1", "Maize/M-1", "Depozīta pudele/T-1"}},
        {"the goods' supplier",
         ApritesCilne::Zovade,
         [&](ApritesPieprasijums& p) { p.atlase.visiPiegadataji = false, p.atlase.piegadatajs = korekcija; },
         "ARTIKULS",
         {}},
        {"the receipt's supplier",
         ApritesCilne::Piegadataji,
         [&](ApritesPieprasijums& p) { p.atlase.visiPiegadataji = false, p.atlase.piegadatajs = korekcija; },
         "KLIENTS",
         {"Maize/Inventarizācija"}},
        {"by supplier descending",
         ApritesCilne::Piegadataji,
         [](ApritesPieprasijums& p) {
             p.kartosana = {"KLIENTS", Dilstosi};
         },
         "KLIENTS",
         {"Maize/SIA Piegādātājs", "Maize/Inventarizācija"}},
    };
    for (const Gadijums& g : gadijumi) {
        SCOPED_TRACE(g.nosaukums);
        ApritesPieprasijums p;
        p.cilne = g.cilne;
        p.nodala = nodala;
        g.iestatit(p);
        EXPECT_EQ(rindas(p, g.kolonna), g.gaida);
    }
    ApritesPieprasijums p;
    p.atlase.visiPiegadataji = false;
    EXPECT_THROW(PrecuApritesSql(p), core::Error);
    // the first load sets the default order, a title click then starts from it
    p.atlase.visiPiegadataji = true;
    p.cilne = ApritesCilne::Nodalas;
    p.nodala = nodala;
    PrecuApritesSql(p);
    EXPECT_EQ(p.kartosana.lauks, "N_KLPREC.ARTIKULS");
    KartotPecVirsraksta(p.kartosana, "ARTIKULS", false);
    EXPECT_EQ(p.kartosana.virziens, Augosi);
}

TEST_F(ApriteTests, SevenFiguresOfARow) {
    const ApritesRaditaji r =
        PrecuApritesRaditaji(z.conn(), maize, nodala, marts1, marts31, korekcija, klients);
    EXPECT_DOUBLE_EQ(r.SakAtlikums, 0);
    EXPECT_DOUBLE_EQ(r.Sanemts, 5);      // not the corrections' supplier
    EXPECT_DOUBLE_EQ(r.InvKorekcija, 1); // 3 from the corrections' supplier less 2 sold to the buyer
    EXPECT_DOUBLE_EQ(r.IepCena, 1.50);   // the latest receipt's price
    EXPECT_DOUBLE_EQ(r.BeigAtlikumsDaudzums, 5 + 3 - 2 + 1);
    EXPECT_DOUBLE_EQ(r.BeigAtlikumsSumma, r.BeigAtlikumsDaudzums * 1.50);
    // April opens with March's closing stock
    const ApritesRaditaji aprilis = PrecuApritesRaditaji(z.conn(), maize, nodala, QDate(2024, 4, 1),
                                                         QDate(2024, 4, 30), korekcija, klients);
    EXPECT_DOUBLE_EQ(aprilis.SakAtlikums, r.BeigAtlikumsDaudzums);
    // no corrections' supplier: its receipts term counts nothing
    const ApritesRaditaji bez = PrecuApritesRaditaji(z.conn(), maize, nodala, marts1, marts31, 0, klients);
    EXPECT_DOUBLE_EQ(bez.Sanemts, 8);
    EXPECT_DOUBLE_EQ(bez.InvKorekcija, -2);
    // a goods item never received: no price, no value
    const ApritesRaditaji koka =
        PrecuApritesRaditaji(z.conn(), koks, nodala, marts1, marts31, korekcija, klients);
    EXPECT_DOUBLE_EQ(koka.IepCena, 0);
    EXPECT_DOUBLE_EQ(koka.BeigAtlikumsSumma, 0);
}

} // namespace
