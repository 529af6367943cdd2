/*
 * Covers timber purchase and sale: price and total formulas on hand-made lines, loading of lines
 * and orders from the database, the window, and the printed act. The calculation tests need no
 * database; the others build on the fixture's buyer 401, supplier 402 and special prices. Data
 * runs from special prices to `Rindas`, from there to the totals, and then to the labels in the
 * window or the values of the act. Lines are addressed by their sorted position: EGLE, MALKA, then
 * PRIEDE twice.
 */
#include "common/data/Accessors.h"
#include "documents/izrakstisana/riki/FimkorIzrakstisanaForm.h"
#include "tests/documents/izrakstisana/FimkorVide.h"
#include "tests/documents/izrakstisana/IzrDrukasAizstajeji.h"
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QTableWidget>
#include <QTest>

namespace {

// Builds a line from quantity, price, agent's extra, withheld percentage, transport per m3 and
// currency rate, in this order. Rate 0 means that the line was not converted and has no amount in
// the currency.
FimkorRinda fkRinda(double q, double p, double a = 0, double i = 0, double t = 0, double kurss = 0) {
    FimkorRinda r;
    r.Prece = 1;
    r.Daudzums = q;
    r.PardCena = p;
    r.AgentaPiemaksa = a;
    r.IeturejumiProc = i;
    r.TranspParM3 = t;
    r.ValKurss = kurss;
    return r;
}

// Purchase price: (P + A) less I % of it, less the transport.
TEST(FimkorAprekini, PurchasePrice) {
    // The withheld part is taken from price and extra together, and the transport afterwards: (40
    // + 10) × 0.9 - 5 = 40. The last case shows that the result is not held at zero; transport
    // alone gives -3.
    const struct {
        double p, a, i, t, cena;
    } cases[] = {
        {40, 0, 0, 0, 40}, {40, 10, 0, 0, 50}, {40, 10, 10, 0, 45}, {40, 10, 10, 5, 40}, {0, 0, 50, 3, -3}};
    for (const auto& c : cases) {
        const FimkorRinda r = fkRinda(2, c.p, c.a, c.i, c.t);
        EXPECT_DOUBLE_EQ(r.IepirkumaCena(), c.cena) << c.p << " " << c.a << " " << c.i << " " << c.t;
        EXPECT_DOUBLE_EQ(r.IepSumma(), c.cena * 2);
    }
}

TEST(FimkorAprekini, Totals) {
    // priced at exactly 1 stays out of the transport and the priced m3; 1.0001 counts
    const std::vector<FimkorRinda> rindas = {fkRinda(10.5, 40, 2, 10, 3), fkRinda(2, 1, 0, 0, 3),
                                             fkRinda(4, 1.0001, 0, 0, 3), fkRinda(3, 30, 0, 0, 0, 0.5)};
    // The second argument is the VAT percentage, the third tells whether the supplier is a private
    // person.
    const FimkorKopsummas k = FimkorAprekinat(rindas, 21, false);
    // 10.5 + 2 + 4 + 3 = 19.5. Without the 2 m3 priced at exactly 1, 17.5 m3 remain as priced.
    EXPECT_DOUBLE_EQ(k.KopaM3, 19.5);
    EXPECT_DOUBLE_EQ(k.KopaM3ArCenu, 17.5);
    // The line priced at 1 adds no transport to this total, although its own purchase price is
    // still lowered by it, as the -2 in the purchase sum below shows.
    EXPECT_DOUBLE_EQ(k.KopaTransports, 3 * 10.5 + 3 * 4);
    EXPECT_DOUBLE_EQ(k.KopaPiemaksas, 21);
    // 10 % of price plus extra (42) is 4.2 per m3, which makes 44.1 for 10.5 m3.
    EXPECT_DOUBLE_EQ(k.KopaIeturejumi, 42 / 100.0 * 10 * 10.5);
    // 10.5 x 34.8 + 2 x -2 + 4 x -1.9999 + 3 x 30 = 365.4 - 4 - 7.9996 + 90
    EXPECT_DOUBLE_EQ(k.KopaIepSumma, 443.40);
    // VAT is 21 % of the purchase sum, 93.114, rounded to cents; the total with VAT adds the two
    // rounded amounts.
    EXPECT_DOUBLE_EQ(k.KopaIepPVN, 93.11);
    EXPECT_DOUBLE_EQ(k.IepArPVN, 536.51);
    // sale: 420 + 2 + 4.0004 + 90 = 516.0004
    EXPECT_DOUBLE_EQ(k.PardSumma, 516.00);
    EXPECT_DOUBLE_EQ(k.PardPVN, 108.36);
    EXPECT_DOUBLE_EQ(k.PardArPVN, 624.36);
    // only the converted line counts in the currency: 90 / 0.5
    EXPECT_DOUBLE_EQ(k.PardSummaVal, 180);
    EXPECT_DOUBLE_EQ(k.PardPVNVal, 37.8);
    EXPECT_TRUE(k.IrVidejas);
    EXPECT_DOUBLE_EQ(k.TranspM3, 2.231); // 43.5 / 19.5 = 2.2307...
    // The average in the currency divides by the whole 19.5 m3, unconverted lines included.
    EXPECT_DOUBLE_EQ(k.PardVidCenaVal, 180 / 19.5);

    // a private-person supplier pays no purchase VAT; no quantity: no averages
    const FimkorKopsummas b = FimkorAprekinat(rindas, 21, true);
    EXPECT_DOUBLE_EQ(b.KopaIepPVN, 0);
    EXPECT_DOUBLE_EQ(b.IepArPVN, b.KopaIepSumma);
    // Without quantity there is nothing to divide by, so the flag says that the averages are not
    // available.
    EXPECT_FALSE(FimkorAprekinat({fkRinda(0, 40)}, 21, false).IrVidejas);
    // the money rule: half to even
    EXPECT_DOUBLE_EQ(FimkorAprekinat({fkRinda(1, 0.125)}, 0, false).PardSumma, 0.12);
}

TEST(FimkorAprekini, SalePriceByCurrency) {
    // USD and any other code get clearly different rates, so a lookup of the wrong currency shows
    // in the price. The comparison is exact: the "usd" case gives 50 only if the code reaches this
    // function in capitals.
    const auto kurss = [](const QString& v) { return v == QLatin1String("USD") ? 0.5 : 2.0; };
    // `v` is the currency of the price, `w` a second one it is checked against. An empty or EUR
    // price stays as it is, and so does one where both codes are the same. The rate is kept in the
    // line only when a foreign price meets a different, non-empty second currency: USD with GBP
    // gives 100 × 0.5 = 50 and rate 0.5, USD with none gives 50 and rate 0.
    const struct {
        const char *v, *w;
        double cena, valKurss;
    } cases[] = {
        {"USD", "", 50, 0},     {"", "", 100, 0},       {"eur", "", 100, 0},     {"", "USD", 100, 0},
        {"USD", "USD", 100, 0}, {"EUR", "USD", 100, 0}, {"USD", "GBP", 50, 0.5}, {"usd", "gbp", 50, 0.5},
    };
    for (const auto& c : cases) {
        const FimkorCena r = FimkorPardCena(100, QLatin1String(c.v), QLatin1String(c.w), kurss);
        EXPECT_DOUBLE_EQ(r.Cena, c.cena) << c.v << "/" << c.w;
        EXPECT_DOUBLE_EQ(r.ValKurss, c.valKurss) << c.v << "/" << c.w;
    }
}

class FimkorIzrakstisanaTests : public FimkorVide {
protected:
    // The window goes first, while the database and the rest of the fixture still exist.
    void TearDown() override {
        delete FimkorIzrakstisana;
        FimkorVide::TearDown();
    }
    // Opens the window with no waybill currency set. A second call in the same test reopens it,
    // which is how leftovers from the first opening are checked.
    TFimkorIzrakstisana* atvert() {
        TFimkorIzrakstisana* f = logs();
        f->PavadzVal.clear();
        f->Atvert();
        return f;
    }
    // Keeps order and repeats, so one comparison covers sorting and the number of lines.
    static QStringList artikuli(const std::vector<FimkorRinda>& r) {
        QStringList a;
        for (const FimkorRinda& x : r)
            a << x.Artikuls;
        return a;
    }
};

TEST_F(FimkorIzrakstisanaTests, LinesOfTheBuyersSpecialPrices) {
    // one line per special price up to the waybill date, by name then article; USD converted at 0.5
    std::vector<FimkorRinda> r = FimkorIeladetRindas(c(), ielade(), {});
    EXPECT_EQ(artikuli(r), (QStringList{"EGLE", "MALKA", "PRIEDE", "PRIEDE"}));
    EXPECT_DOUBLE_EQ(r[0].PardCena, 15);
    EXPECT_DOUBLE_EQ(r[0].ValKurss, 0);
    // Both PRIEDE lines have the same article; the id of the special price tells them apart.
    EXPECT_EQ(r[2].SpecCena, spec1);
    EXPECT_EQ(r[3].SpecCena, spec2);

    // ticked values of both lists apply together
    EXPECT_EQ(artikuli(FimkorIeladetRindas(c(), ielade(), {{"A", " B"}, {}})),
              (QStringList{"EGLE", "PRIEDE", "PRIEDE"}));
    // Values within one list widen the choice, while the two lists narrow each other: nothing has
    // both A and X.
    EXPECT_EQ(artikuli(FimkorIeladetRindas(c(), ielade(), {{"A"}, {"X"}})), QStringList());
    EXPECT_EQ(FimkorArtikuli(c(), 2), (QStringList{"A", "B"}));
    EXPECT_EQ(FimkorArtikuli(c(), 3), QStringList{"X"});

    // the sales line of a special price gives its quantity and price; the receiving line its extras
    izpildit(
        "INSERT INTO O_PRCOUT (ISPAVOUT, ISPRECE, DAUDZUMS, CENA, PRECKOMENT) VALUES (:H, :P, 5, 44, :S)",
        {{"H", pav}, {"P", priede}, {"S", QString::number(spec2)}});
    const int sanem =
        ievietot("INSERT INTO O_PAVADZ (ISKLIENT, PASUT_NR, NR_PAVADZ, DAT_SANEM, APM_LIDZ) VALUES "
                 "(402, 'P-7', 'S9', '28.04.2024', '08.05.2024')");
    izpildit("INSERT INTO O_PRECE (ISPAVADZ, ISPRECE, DAUDZUMS, PIEMAKSA, IETUREJUMI, TRANSP_M3, PRECKOMENT, "
             "PRECKOMENT2) VALUES (:H, :P, 5, 2.5, 10, 3, :S, '4.0')",
             {{"H", sanem}, {"P", priede}, {"S", QString::number(spec2)}});
    // The receiving waybill is found through its id and kind; kind 1 stands for a row of O_PAVADZ.
    FimkorIelade i = ielade();
    i.EsosaPZ = sanem;
    i.EsosasPZVeids = 1;
    r = FimkorIeladetRindas(c(), i, {});
    // The sales and receiving lines carry the id of the second special price as text in
    // PRECKOMENT. The first PRIEDE line therefore stays at quantity 0 and its special price of 40,
    // though the goods are the same.
    EXPECT_DOUBLE_EQ(r[2].Daudzums, 0);
    EXPECT_DOUBLE_EQ(r[2].PardCena, 40);
    EXPECT_DOUBLE_EQ(r[3].Daudzums, 5);
    // The price on the sales line, 44, wins over the special price.
    EXPECT_DOUBLE_EQ(r[3].PardCena, 44);
    EXPECT_DOUBLE_EQ(r[3].AgentaPiemaksa, 2.5);
    EXPECT_DOUBLE_EQ(r[3].IeturejumiProc, 10);
    EXPECT_DOUBLE_EQ(r[3].TranspParM3, 3);
    EXPECT_EQ(r[3].PrecKoment2, "4.0");
    EXPECT_EQ(FimkorKomentari(c()), QStringList{"4.0"});

    // a buyer without prices up to the date: no lines
    i.IzrDatums = QDate(2023, 12, 31);
    EXPECT_TRUE(FimkorIeladetRindas(c(), i, {}).empty());
}

TEST_F(FimkorIzrakstisanaTests, ChoosingTheOrderFindsItsDocument) {
    const std::vector<FimkorPasutijums> p = FimkorPasutijumi(c(), 401);
    ASSERT_EQ(p.size(), 1U);
    EXPECT_EQ(p[0].Apraksts(), "Rīga / CAV1 / 20.04.2024 / P-7");
    // nothing made yet: pay within the supplier's days
    FimkorIzvele z = FimkorIzveletiesPasutijumu(c(), p[0], QDate(2024, 5, 1));
    EXPECT_EQ(z.Piegadatajs, 402);
    EXPECT_EQ(z.PiegadatajaNosaukums, "Piegādātājs");
    // Kind 0: there is no document for the order yet, so the due date is counted from the date
    // passed in, 1 May plus the supplier's 10 days.
    EXPECT_EQ(z.EsosasPZVeids, 0);
    EXPECT_EQ(z.ApmaksatLidz, QDate(2024, 5, 11));
    EXPECT_FALSE(z.PiegPersona);

    const int parv = ievietot("INSERT INTO O_PARPAV (PASUT_NR, NR_PAVADZ) VALUES ('P-7', 'T1')");
    z = FimkorIzveletiesPasutijumu(c(), p[0], QDate(2024, 5, 1));
    // Kind 2 is a row of O_PARPAV, found by the order number.
    EXPECT_EQ(z.EsosasPZVeids, 2);
    EXPECT_EQ(z.EsosaPZ, parv);
    EXPECT_EQ(z.SanemNr, "T1");

    // a receiving waybill of the supplier comes first
    izpildit("UPDATE N_KLIENT SET PERSONA='T' WHERE ISN=402");
    const int sanem =
        ievietot("INSERT INTO O_PAVADZ (ISKLIENT, PASUT_NR, NR_PAVADZ, DAT_SANEM, APM_LIDZ) VALUES "
                 "(402, 'P-7', 'S9', '28.04.2024', '08.05.2024')");
    // The O_PARPAV row is still there, so kind 1 below shows which document takes precedence. The
    // received and due dates now come from the waybill: 8 May instead of the calculated 11 May.
    z = FimkorIzveletiesPasutijumu(c(), p[0], QDate(2024, 5, 1));
    EXPECT_EQ(z.EsosasPZVeids, 1);
    EXPECT_EQ(z.EsosaPZ, sanem);
    EXPECT_EQ(z.SanemDatums, QDate(2024, 4, 28));
    EXPECT_EQ(z.ApmaksatLidz, QDate(2024, 5, 8));
    EXPECT_TRUE(z.PiegPersona);
}

TEST_F(FimkorIzrakstisanaTests, WindowOpensOnTheWaybillAndEditsLines) {
    TFimkorIzrakstisana* f = atvert();
    EXPECT_EQ(f->shPircejs->text(), "Pircējs");
    EXPECT_EQ(f->shIzrPzNr->text(), "L1");
    EXPECT_EQ(f->cmbPasutNr->currentIndex(), 0);
    EXPECT_EQ(f->shKlients->text(), "Piegādātājs");
    EXPECT_EQ(f->Izvele.Piegadatajs, 402);
    EXPECT_EQ(f->grdSpecCenas->rowCount(), 4);
    EXPECT_EQ(f->chkArtikuls_2->count(), 2);
    EXPECT_EQ(f->TekosaRinda(), 0);

    // PRIEDE (40): 10 m3 with 10 % withheld
    f->ParietUzRindu(2);
    EXPECT_EQ(f->edPardCena->text(), "40.0000");
    // Setting the text in code doesn't leave the field, so the editor has to be stored explicitly
    // before the totals follow.
    f->edDaudzums->setText(QStringLiteral("10"));
    f->SaglabatRedaktoru(f->edDaudzums);
    // A decimal comma is accepted as well as a point.
    f->edIeturejumi->setText(QStringLiteral("10,0"));
    f->SaglabatRedaktoru(f->edIeturejumi);
    EXPECT_EQ(f->shM3->text(), "10.000");
    EXPECT_EQ(f->shPardSumma->text(), "400.00");
    EXPECT_EQ(f->shPardArPVN->text(), "484.00");
    // 40 less 10 % is 36 per m3, so 360 for 10 m3 and 435.60 with 21 % VAT. The sale side ignores
    // the withheld part: 400 and 484.
    EXPECT_EQ(f->shIepSumma->text(), "360.00");
    EXPECT_EQ(f->shIepArPVN->text(), "435.60");
    EXPECT_EQ(f->grdSpecCenas->item(2, 9)->text(), "36.00");

    // not a number: the quantity stays
    f->edDaudzums->setText(QStringLiteral("x"));
    f->SaglabatRedaktoru(f->edDaudzums);
    EXPECT_DOUBLE_EQ(f->Rindas[2].Daudzums, 10);

    // Down stores the editor and moves on; the editors show the next line
    f->edDaudzums->setText(QStringLiteral("2"));
    QTest::keyClick(f->edDaudzums, Qt::Key_Down);
    EXPECT_DOUBLE_EQ(f->Rindas[2].Daudzums, 2);
    EXPECT_EQ(f->TekosaRinda(), 3);
    EXPECT_EQ(f->edPardCena->text(), "42.0000");
    QTest::keyClick(f->edDaudzums, Qt::Key_Down); // already the last line
    EXPECT_EQ(f->TekosaRinda(), 3);

    f->btIeturVisiemClick();
    for (const FimkorRinda& r : f->Rindas)
        EXPECT_DOUBLE_EQ(r.IeturejumiProc, 0);

    // the paying date follows the received date by the supplier's days
    f->SanemDatums->setDate(QDate(2024, 5, 1));
    // The exit handler is called by hand, as changing the date in code moves no focus. 1 May plus
    // 10 days is 11 May.
    f->dtApmaksatLidzExit();
    EXPECT_EQ(f->dtApmaksatLidz->date(), QDate(2024, 5, 11));

    // a ticked filter value reloads the lines
    f->chkArtikuls_2->item(1)->setCheckState(Qt::Checked);
    EXPECT_EQ(f->grdSpecCenas->rowCount(), 1);
    EXPECT_EQ(f->Rindas[0].Artikuls, "EGLE");

    // reopening resets the lines and keeps no ticks
    f = atvert();
    EXPECT_EQ(f->grdSpecCenas->rowCount(), 1); // the previous ticks filtered this load
    EXPECT_EQ(f->chkArtikuls_2->item(1)->checkState(), Qt::Unchecked);
}

} // namespace

namespace {

// The act form gets the lines and the purchase totals as run values.
TEST_F(FimkorIzrakstisanaTests, ActGetsLinesAndTotals) {
    // Registers a substitute for the act form; it records the values passed to the printout, which
    // are read back below.
    IzrRegistretAizstajejus({QStringLiteral("PrAktsFimkor")});
    // A private-person supplier makes the purchase VAT zero, so the act's sums with and without
    // VAT must be equal.
    izpildit("UPDATE N_KLIENT SET PERSONA='T' WHERE ISN=402");
    commit();
    TFimkorIzrakstisana* f = atvert();
    // The lines are changed directly, past the editors, so the totals have to be recalculated by
    // hand before the act is printed.
    f->Rindas[2].Daudzums = 10;
    f->Rindas[2].AgentaPiemaksa = 2;
    f->Rindas[2].TranspParM3 = 1.5;
    f->Rindas[2].PrecKoment2 = QStringLiteral("4.0");
    f->Rindas[3].Daudzums = 2.5;
    f->ParrekinatKopsummas();
    f->shSanemPZNr->setText(QStringLiteral("KP-17"));
    f->SanemDatums->setDate(QDate(2024, 5, 1));
    f->btAktsClick();
    ASSERT_EQ(IzrAizstajejuDrukas().size(), 1u);
    const QVariantMap a = IzrAizstajejuDrukas().front().vertibas;
    // 10 x 40.5 + 2.5 x 42 = 510, no VAT from a private person
    EXPECT_DOUBLE_EQ(a.value(QStringLiteral("SummaKopa")).toDouble(), 510);
    EXPECT_DOUBLE_EQ(a.value(QStringLiteral("DaudzumsKopa")).toDouble(), 12.5);
    EXPECT_DOUBLE_EQ(a.value(QStringLiteral("PVNKopa")).toDouble(), 0);
    EXPECT_DOUBLE_EQ(a.value(QStringLiteral("SummaArPVN")).toDouble(), 510);
    EXPECT_DOUBLE_EQ(a.value(QStringLiteral("TranspIzmaksas")).toDouble(), 15);
    EXPECT_EQ(a.value(QStringLiteral("PiegadatajsISN")).toInt(), 402);
    EXPECT_EQ(a.value(QStringLiteral("PZNumurs")).toString(), "KP-17");
    EXPECT_EQ(a.value(QStringLiteral("PZDatums")).toString(), "01.05.2024");
    // The rows travel as an untyped pointer inside the variant, so nothing checks the cast: the
    // type here has to match what the window put in.
    auto* rindas = static_cast<rep::Rows*>(a.value(QStringLiteral("Rindas")).value<void*>());
    ASSERT_NE(rindas, nullptr);
    QStringList r;
    // The rows are read through a cursor: first() and next() return false when there is no row, so
    // an empty set would simply give an empty list.
    for (bool ir = rindas->first(); ir; ir = rindas->next())
        r << QStringLiteral("%1|%2|%3|%4|%5")
                 .arg(rindas->value("ARTIKULS").toString(), rindas->value("PrecKoment2").toString())
                 .arg(rindas->value("Daudzums").toDouble())
                 .arg(rindas->value("IepirkumaCena").toDouble())
                 .arg(rindas->value("IepSumma").toDouble());
    // Lines without quantity are passed to the act too, with their price and a sum of 0. For the
    // first PRIEDE line the price is 40 + 2 - 1.5 = 40.5, times 10 m3 makes 405.
    EXPECT_EQ(r,
              (QStringList{"EGLE||0|15|0", "MALKA||0|1|0", "PRIEDE|4.0|10|40.5|405", "PRIEDE||2.5|42|105"}));
}

} // namespace
