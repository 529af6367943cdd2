/*
 * Checks seven fixed-layout order forms by writing orders to the test database, preparing each
 * form into a document and comparing the text of named elements with expected values. A test
 * inserts heads and lines, commits them with saglabat and then calls sagatavot, which hands the
 * form the session and the order's key before the pages are laid out. A test keeps working with
 * the same form object per class, so a property set on it lasts through later prepares. Three of
 * the layouts are also compared whole with stored dumps.
 */
#include "tests/documents/pasutijumi/druka/PasutDrukasTesti.h"

#include "common/output/Sumlat.h"
#include "documents/pasutijumi/druka/PrAutoPasutForm.h"
#include "documents/pasutijumi/druka/PrPasutDromlinForm.h"
#include "documents/pasutijumi/druka/PrPasutNorbekForm.h"
#include "documents/pasutijumi/druka/PrPasutWombarForm.h"
#include "documents/pasutijumi/druka/PrPasutZukorForm.h"
#include "documents/pasutijumi/druka/PrPasut_1_2ArtikForm.h"
#include "documents/pasutijumi/druka/PrPasut_1_7ArtikForm.h"
#include "platform/core/Rounding.h"

namespace {

class FiksetasFormasTests : public PasutDrukasTests {
protected:
    void TearDown() override {}
    // Number 17 of 05.06.2024 from a buyer (2) or to a supplier (1), with the car given.
    qint64 pasutijums17(int veids, qint64 auto_ = 0) {
        // The number is stored with blanks on both sides, ' 17 ', while the titles are expected to
        // read 17-05.06.2024, so trimming is tested too. A car key of 0 means no car and is
        // written as NULL.
        return ins(
            QStringLiteral("INSERT INTO O_PASPAV (PIEGADPIRCEJS, DATUMS, NR_PAVADZ, ISKLIENT, ISNODALA, "
                           "ISKLSTRV, APM_LIDZ, KOMENTARS) VALUES (%1, '05.06.2024', ' 17 ', %2, %3, %4, "
                           "'20.06.2024', 'Zvanīt iepriekš') RETURNING ISN")
                .arg(veids)
                .arg(klients)
                .arg(nodala)
                .arg(auto_ ? QString::number(auto_) : QStringLiteral("NULL")));
    }
    void piezimes(qint64 p, qint64 prece, const QString& teksts) {
        // The note is bound as a parameter, so quotes or percent signs in it need no care. All
        // lines of the order with these goods get the same note; lines that need different notes
        // must have different goods.
        db::Query q(z.conn(),
                    QStringLiteral("UPDATE O_PASPRC SET PIEZIMES=:P WHERE ISPASPAV=:H AND ISPRECE=:G"));
        q.setParam(u"P", teksts);
        q.setParam(u"H", p);
        q.setParam(u"G", prece);
        q.exec();
    }
    template <class F> rep::Document sagatavot(F* f, qint64 p) {
        // pasutForma has handed the session over already; repeating it matters when a test keeps
        // the form pointer and prepares it several times. The key must be set before prepare, or
        // the form would still hold the previous order's.
        sesija(*f);
        f->PasutijumaIsn = int(p);
        return f->QuickRep1.prepare();
    }
};

// The title by order kind and form, the party captions, and that none of the seven locks a printed
// order; an order without a car has no lines on the car form and only "-" between number and date.
TEST_F(FiksetasFormasTests, TitlesByKindAndNoLock) {
    // Each text column of the car is looked for in its own header element at the end of the test:
    // GNOS in lbGalva2, ADRESE in lbGalva3, NOZARE in lbGalva4.
    const qint64 mašīna =
        ins(QStringLiteral("INSERT INTO N_KL_STRV (ISKLIENT, GNOS, ADRESE, NOZARE) VALUES (%1, 'Volvo V70', "
                           "'YV1SW', 'KA-4411') RETURNING ISN")
                .arg(klients));
    const qint64 pirc = pasutijums17(2, mašīna), pieg = pasutijums17(1, mašīna), bezAuto = pasutijums17(2);
    // The order without a car gets a line as well, so its page without lines comes from the
    // missing car and not from an empty order.
    for (qint64 p : {pirc, pieg, bezAuto})
        rinda(p, maize, 2, 10, 21, -10);
    saglabat();
    const struct {
        // The common base type lets one loop drive all the forms; sagatavot is then instantiated
        // for the base and may use only members the base has.
        TPasutFiksetaForma* forma;
        const char* pircejam;
    } formas[] = {
        {pasutForma<TPrAutoPasut>(), "PASŪTĪJUMS 17-05.06.2024"},
        {pasutForma<TPrPasutZukor>(), "RĒĶINS-FAKTŪRA 17-05.06.2024"},
        {pasutForma<TPrPasutDromlin>(), "RĒĶINS-FAKTŪRA 17-05.06.2024"},
        {pasutForma<TPrPasutWombar>(), "RĒĶINS-FAKTŪRA 17-05.06.2024"},
        {pasutForma<TPrPasutNorbek>(), "RĒĶINS-FAKTŪRA 17-05.06.2024"},
        {pasutForma<TPrPasut_1_2Artik>(), "RĒĶINS-FAKTŪRA 17-05.06.2024"},
        {pasutForma<TPrPasut_1_7Artik>(), "RĒĶINS-FAKTŪRA 17-05.06.2024"},
    };
    for (const auto& [f, virsraksts] : formas) {
        SCOPED_TRACE(f->FormasVards().toStdString());
        rep::Document d = sagatavot(f, pirc);
        EXPECT_EQ(teksts(d, "TitleTXT"), QString::fromUtf8(virsraksts));
        EXPECT_EQ(teksts(d, "NosutGNOS"), "Nosūtītājs :");
        EXPECT_EQ(teksts(d, "SanGNOS"), "Saņēmējs :");
        EXPECT_EQ(teksts(d, "SanKods"), "PARXLV22");
        EXPECT_EQ(teksts(d, "DAUDZUMS"), "2.000");
        // The same object goes on to the supplier's order, so no text of the buyer's order may
        // linger. The title is now the same on all the forms, which is why the table holds only
        // the buyer's.
        d = sagatavot(f, pieg);
        EXPECT_EQ(teksts(d, "TitleTXT"), "PASŪTĪJUMS 17-05.06.2024");
        EXPECT_EQ(teksts(d, "NosutGNOS"), "Pasūtītājs :");
        EXPECT_EQ(teksts(d, "SanGNOS"), "Piegādātājs :");
        f->QuickRep1.printer.outputFile = dir.file(f->FormasVards() + QStringLiteral(".pdf"));
        f->QuickRep1.print();
        // Read only after a real print, of the supplier's order, whose key was set last. A NULL
        // flag counts as F.
        EXPECT_EQ(db::scalar<QString>(
                      z.conn(),
                      QStringLiteral("SELECT COALESCE(PZ_BLOK,'F') FROM O_PASPAV WHERE ISN=%1").arg(pieg)),
                  "F");
        // By now this form has been prepared twice and printed once.
        EXPECT_EQ(atskaitesRindas(z.conn(), f->FormasVards() + QLatin1Char(' ') + f->FormasVirsraksts()), 3);
    }
    rep::Document d = sagatavot(pasutForma<TPrAutoPasut>(), bezAuto);
    EXPECT_EQ(teksts(d, "TitleTXT"), "PASŪTĪJUMS -");
    EXPECT_EQ(teksts(d, "PRECE"), "<nav>");
    d = sagatavot(pasutForma<TPrAutoPasut>(), pirc);
    EXPECT_EQ(teksts(d, "lbGalva2"), "Volvo V70");
    EXPECT_EQ(teksts(d, "lbGalva3"), "YV1SW");
    EXPECT_EQ(teksts(d, "lbGalva4"), "KA-4411");
    EXPECT_EQ(teksts(d, "lbGalva6"), "Zvanīt iepriekš");
    // Price 10 less 10 % is 9, with 21 % VAT 10.89, and two pieces make 21.78.
    EXPECT_EQ(teksts(d, "CENAARPVN"), "10.890");
    EXPECT_EQ(teksts(d, "SUMMAARPVN"), "21.780");
    EXPECT_TRUE(testlib::matchesGolden(rep::dump(d), "tests/documents/pasutijumi/druka/auto_pasut.dump"));
}

// The kinds per line note, the certificate after the goods name, the 7th article cut to 20 or the
// 3rd and 4th with the goods name, litres and their total.
TEST_F(FiksetasFormasTests, CalculatedColumns) {
    // The SK.VEIDĀ part decides whether there is a result: without it the text is empty, while a
    // missing VEIDU.SK only leaves the place before the star blank.
    EXPECT_EQ(PasutVeidi(QStringLiteral("VEIDU.SK=3|SK.VEIDĀ=12")), "3*12");
    EXPECT_EQ(PasutVeidi(QStringLiteral("SK.VEIDĀ=12")), "*12");
    EXPECT_EQ(PasutVeidi(QStringLiteral("VEIDU.SK=3")), "");
    EXPECT_EQ(PasutVeidi(QStringLiteral("x|VEIDU.SK=3")), "");
    // The whole result is limited to 20 characters: "3*" and the first 18 of the 21 digits.
    EXPECT_EQ(PasutVeidi(QStringLiteral("VEIDU.SK=3|SK.VEIDĀ=123456789012345678901")),
              "3*123456789012345678");

    const qint64 ce = ins("INSERT INTO N_SERTIF (GNOS) VALUES ('CE-1') RETURNING ISN");
    // ARTIKULS7 has 25 characters so that the cut shows, and ARTIKULS4 is NULL so that the goods
    // name must later print without a leading blank.
    exec(QStringLiteral("UPDATE N_KLPREC SET GNOS='Skrūve', LITRAZA=0.5, BRUTOSVARS=2, NEWIEPCENA=1.25, "
                        "ARTIKULS7='1234567890123456789012345', ARTIKULS3='A3', ARTIKULS4=NULL WHERE ISN=%1")
             .arg(udens));
    exec(QStringLiteral("UPDATE N_KLPREC SET ARTIKULS3='B3', ARTIKULS4='B4' WHERE ISN=%1").arg(maize));
    const qint64 p = pasutijums17(2);
    rinda(p, udens, 4, 2, 21);
    rinda(p, maize, 1, 3, 21);
    exec(QStringLiteral("UPDATE O_PASPRC SET ISSERTIF=%1 WHERE ISPRECE=%2").arg(ce).arg(udens));
    // No certificate 999 is created here; the line must still be printed, with the bare goods
    // name.
    exec(QStringLiteral("UPDATE O_PASPRC SET ISSERTIF=999 WHERE ISPRECE=%1").arg(maize));
    piezimes(p, udens, QStringLiteral("VEIDU.SK=3|SK.VEIDĀ=12"));
    piezimes(p, maize, QStringLiteral("VEIDU.SK=3"));
    saglabat();

    rep::Document d = sagatavot(pasutForma<TPrPasutZukor>(), p);
    EXPECT_EQ(teksts(d, "shPrecNos"), "Skrūve\\CE-1|Maize");
    // On this form PrecuSumma adds up quantities, 4 + 1, and not money, which would be 4 x 2 + 1 x
    // 3 = 11. On the price-with-VAT form the element of the same name holds an amount.
    EXPECT_EQ(teksts(d, "PrecuSumma"), "5.000");
    EXPECT_TRUE(testlib::matchesGolden(rep::dump(d), "tests/documents/pasutijumi/druka/pasut_zukor.dump"));
    EXPECT_EQ(teksts(sagatavot(pasutForma<TPrPasutNorbek>(), p), "Veidi"), "3*12|");
    d = sagatavot(pasutForma<TPrPasutWombar>(), p);
    EXPECT_EQ(teksts(d, "LITRAZA"), "0.50|");
    // Four pieces of 0.5 litres give 2.00; the other goods leave the column blank and add nothing
    // to the total.
    EXPECT_EQ(teksts(d, "LITRAZ_SUM"), "2.00|");
    EXPECT_EQ(teksts(d, "LitrazasSumma"), "2.00");

    TPrPasut_1_7Artik* f = pasutForma<TPrPasut_1_7Artik>();
    d = sagatavot(f, p);
    EXPECT_EQ(teksts(d, "ShArtikuls7"), "12345678901234567890|");
    EXPECT_EQ(teksts(d, "ShPrece"), "Skrūve|Maize");
    EXPECT_EQ(teksts(d, "lbArtikuls7Cap"), "7. artikuls");
    // The switch stays on for later prepares of this object, so the 7th article checks have to
    // come first.
    f->Artikuli3un4 = true;
    d = sagatavot(f, p);
    EXPECT_EQ(teksts(d, "ShArtikuls7"), "A3|B3");
    EXPECT_EQ(teksts(d, "ShPrece"), "Skrūve|B4 Maize");
    EXPECT_EQ(teksts(d, "lbArtikuls7Cap"), "3. artikuls");
    EXPECT_EQ(teksts(d, "lbPreceCap"), "4. artikuls, Zovade nosaukums");
}

// The price-with-VAT form: its VAT caption is the standard rate whatever the lines carry, the discount
// and goods sums over the lines, the stored totals and the amount in words.
TEST_F(FiksetasFormasTests, PriceWithVatForm) {
    const qint64 p = pasutijums17(2);
    // Neither line carries the 21 % of the caption and only the first has a discount, so a caption
    // taken from a line would show.
    rinda(p, maize, 3, 10, 5, -10);
    rinda(p, udens, 1, 2, 12);
    saglabat();
    rep::Document d = sagatavot(pasutForma<TPrPasutDromlin>(), p);
    const double kop =
        db::scalar<double>(z.conn(), QStringLiteral("SELECT KOPSUMMA FROM O_PASPAV WHERE ISN=%1").arg(p));
    // Maize: 10 with 5 % VAT is 10.50, less 10 % it is 9.45, and 3 x 10 = 30.00 is the amount
    // before discount and VAT. PrecuSumma is 30 + 2, AtlaideSumma 10 % of the 30.
    const std::pair<const char*, const char*> gaidits[] = {
        {"lbPvnCap", "PVN 21 %"},
        {"PrecuSumma", "32.000"},
        {"AtlaideSumma", "-3.000"},
        {"CENAARPVN", "10.500|2.240"},
        {"CENAARPVNARATL", "9.4500|2.2400"},
        {"BezPVN", "30.00|2.00"},
        {"ATLAIDE", "-10.00|0.00"},
    };
    for (const auto& [el, txt] : gaidits)
        EXPECT_EQ(teksts(d, el), QString::fromUtf8(txt)) << el;
    // Compared with the total the database stored, so the form is held to that figure and not to a
    // sum worked out in the test.
    EXPECT_EQ(teksts(d, "KopSumma"), core::formatFloat(u"0.00", kop));
    EXPECT_EQ(teksts(d, "SumLatVal"), SumLat(core::roundMoney(kop), QString(), QString()));
    EXPECT_TRUE(testlib::matchesGolden(rep::dump(d), "tests/documents/pasutijumi/druka/pasut_dromlin.dump"));
}

} // namespace
