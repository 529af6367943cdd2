#include "tests/documents/pasutijumi/druka/PasutDrukasTesti.h"

#include "documents/pasutijumi/druka/PasutijumuFormas.h"
#include "documents/pasutijumi/druka/PrPasutPasizmDRNAkcizeForm.h"

#include <cmath>

namespace {

class PasizmaksaTests : public PasutDrukasTests {
protected:
    // An order to a supplier: maize 2 x 10 (glass), udens 6 x 5, koks 0 x 7; 10 kg glass at rate 2,
    // transport 100.
    qint64 pasizmaksasPasutijums() {
        exec("UPDATE N_ISI2 SET LIKME_STIKLS=2, LIKME_PLASTMASA=3, LIKME_METALS=0, LIKME_PAPIRS_KOMPON=0, "
             "LIKME_KOKSNE=0");
        exec(QStringLiteral(
                 "UPDATE N_KLPREC SET LITRAZA=0.5, ALKOHOLS=40, AKCIZNOD=0.1, PARDCENA3=12.1, NODOKLIS=21 "
                 "WHERE ISN=%1")
                 .arg(maize));
        exec(QStringLiteral(
                 "UPDATE N_KLPREC SET LITRAZA=1, ALKOHOLS=0, AKCIZNOD=0.2, PARDCENA3=6.05, NODOKLIS=21 "
                 "WHERE ISN=%1")
                 .arg(udens));
        const qint64 p = pasutijums(1, QStringLiteral(", TRANSP_IZM, DRN_STIKLS, DRN_PLASTMASA"),
                                    QStringLiteral(", 100, 10, 50"));
        rinda(p, maize, 2, 10, 21);
        rinda(p, udens, 6, 5, 21);
        rinda(p, koks, 0, 7, 21);
        const qint64 m = db::scalar<qint64>(
            z.conn(),
            QStringLiteral("SELECT ISN FROM O_PASPRC WHERE ISPASPAV=%1 AND ISPRECE=%2").arg(p).arg(maize));
        exec(QStringLiteral(
                 "UPDATE O_PASPAV SET DRN_STIKLS_PRECE='|%1|', DRN_PLASTMASA_PRECE='|999|' WHERE ISN=%2")
                 .arg(m)
                 .arg(p));
        saglabat();
        return p;
    }
    // Each line's price and its goods' third sale price, in entry order.
    QString cenas(qint64 p) {
        db::Query q(z.conn(),
                    QStringLiteral("SELECT R.CENA, G.PARDCENA3 FROM O_PASPRC R JOIN N_KLPREC G ON G.ISN = "
                                   "R.ISPRECE WHERE R.ISPASPAV=:P ORDER BY R.ISN"));
        q.setParam(u"P", p);
        q.open();
        QStringList r;
        for (; !q.eof(); q.next())
            r << core::formatFloat(u"0.0000", q.field(0).asDouble()) + QLatin1Char('/') +
                     core::formatFloat(u"0.0000", q.field(1).asDouble());
        return r.join(QLatin1Char(' '));
    }
};

// Shares, excise with and without alcohol, the tax of a material only on its listed lines, transport
// by share; a line of no quantity has no cost.
TEST_F(PasizmaksaTests, SharesExciseTaxTransport) {
    const qint64 p = pasizmaksasPasutijums();
    TPrPasutPasizmDRNAkcize* f = pasutForma<TPrPasutPasizmDRNAkcize>();
    f->PasutijumaIsn = int(p);
    f->Rezims = 1;
    f->QuickRep1.clock = drukasPulkstenis;
    rep::Document d = f->QuickRep1.prepare();
    const std::pair<const char*, const char*> gaidits[] = {
        {"ShSumma", "20.00|30.00|0.00"},      {"ApgrozProporcija", "40.00|60.00|0.00"},
        {"Akcize", "4.00|1.20|0.00"},         {"CalcDRN_Stikls", "8.00||"},
        {"CalcDRN_Plastmasa", "||"},          {"CalcTransp", "40.00|60.00|0.00"},
        {"SummaArPiesk", "72.00|91.20|0.00"}, {"Pasizmaksa", "36.0000|15.2000|"},
        {"sumSummaArPiesk", "163.20"},        {"lbKg1", "10"},
    };
    for (const auto& [el, txt] : gaidits)
        EXPECT_EQ(teksts(d, el), QString::fromUtf8(txt)) << el;
    EXPECT_TRUE(testlib::matchesGolden(rep::dump(d), "tests/documents/pasutijumi/druka/pasizmaksa.dump"));

    // an order of nothing but zero amounts: price, quantity and amount only
    exec(QStringLiteral("UPDATE O_PASPRC SET CENA=0 WHERE ISPASPAV=%1").arg(p));
    saglabat();
    d = f->QuickRep1.prepare();
    EXPECT_EQ(teksts(d, "ShSumma"), "0.00|0.00|0.00");
    EXPECT_EQ(teksts(d, "Pasizmaksa"), "||");
    EXPECT_EQ(teksts(d, "CalcTransp"), "||");
}

// Mode 2 prices from the third sale price; the rewrite asked after the preview: No changes nothing,
// Yes writes cost with VAT to the goods and cost to 4 decimals to the lines (not the line of no
// quantity), each logged; a failure midway leaves every price as it was and is told.
TEST_F(PasizmaksaTests, PriceRewriteWholeOrNothing) {
    const qint64 p = pasizmaksasPasutijums();
    const QString sakuma = cenas(p);
    TPrPasutPasizmDRNAkcize* f = pasutForma<TPrPasutPasizmDRNAkcize>();
    f->PasutijumaIsn = int(p);
    f->Rezims = 2;
    rep::Document d = f->QuickRep1.prepare();
    EXPECT_EQ(teksts(d, "ShCena"), "10.00|5.00|0.00");
    const QString jautajums =
        QStringLiteral("Vai tiešām vēlaties veikt preču saraksta 3. cenas un pasūtījuma cenu maiņu ?");

    zinas.answers = {ui::No};
    PiedavatPasizmaksasCenas(*f);
    EXPECT_EQ(zinas.shown, QStringList{jautajums});
    EXPECT_EQ(cenas(p), sakuma);

    // a line update refused by the database on the second line
    {
        db::Transaction t(z.conn());
        t.start();
        z.conn().executeImmediate("CREATE EXCEPTION E_PASIZM_TESTS 'tests'", &t);
        t.commit();
    }
    {
        db::Transaction t(z.conn());
        t.start();
        z.conn().executeImmediate(
            QStringLiteral("CREATE TRIGGER PASIZM_TESTS FOR O_PASPRC BEFORE UPDATE AS BEGIN IF "
                           "(NEW.ISPRECE = %1) THEN EXCEPTION E_PASIZM_TESTS; END")
                .arg(udens),
            &t);
        t.commit();
    }
    zinas.clear();
    zinas.answers = {ui::Yes};
    PiedavatPasizmaksasCenas(*f);
    EXPECT_EQ(cenas(p), sakuma);
    EXPECT_EQ(zinas.shown.size(), 2) << zinas.shown.join('\n').toStdString();
    const int zurnals = db::scalar<int>(
        z.conn(), QStringLiteral("SELECT COUNT(*) FROM O_OPERACIJAS WHERE PIEZIMES='3. pārd.cenas maiņa'"));
    EXPECT_EQ(zurnals, 0);
    {
        db::Transaction t(z.conn());
        t.start();
        z.conn().executeImmediate("DROP TRIGGER PASIZM_TESTS", &t);
        t.commit();
    }

    zinas.clear();
    zinas.answers = {ui::Yes};
    PiedavatPasizmaksasCenas(*f);
    // maize: (20 + 4 + 8 + 40) / 2 = 36, udens: (30 + 1.2 + 60) / 6 = 15.2
    EXPECT_EQ(cenas(p), QStringLiteral("36.0000/43.5600 15.2000/18.3920 7.0000/0.0000"));
    EXPECT_EQ(db::scalar<int>(
                  z.conn(),
                  QStringLiteral("SELECT COUNT(*) FROM O_OPERACIJAS WHERE PIEZIMES='3. pārd.cenas maiņa'")),
              4);
    // logged in the name of the user the form was handed, in the unit of the prices
    EXPECT_EQ(db::scalar<QString>(z.conn(), QStringLiteral("SELECT LIST(DISTINCT IEVKODS) FROM O_OPERACIJAS "
                                                           "WHERE PIEZIMES='3. pārd.cenas maiņa'")),
              z.dati.LietotajaVards);

    // mode 1 never asks
    zinas.clear();
    f->Rezims = 1;
    PiedavatPasizmaksasCenas(*f);
    EXPECT_TRUE(zinas.shown.isEmpty());
}

} // namespace

namespace {

// A buyer's order is valued at what its goods cost in stock at the order date, not at its own price 10:
// receipts that make up exactly the stock in hand leave the latest purchase price (4.00; 2.00 for the
// goods bought twice).
TEST_F(PasizmaksaTests, BuyerOrderAtStockCost) {
    const auto sanemts = [this](qint64 prece, const char* datums, double daudz, double cena) {
        const qint64 h = ins(QStringLiteral("INSERT INTO O_PAVADZ (NR_PAVADZ, DAT_SANEM, ISKLIENT, ISNODALA) "
                                            "VALUES ('S-1', '%1', %2, %3) RETURNING ISN")
                                 .arg(QString::fromLatin1(datums))
                                 .arg(klients)
                                 .arg(nodala));
        exec(
            QStringLiteral(
                "INSERT INTO O_PRECE (ISPAVADZ, ISPRECE, DAUDZUMS, CENA, ATLAIDE) VALUES (%1, %2, %3, %4, 0)")
                .arg(h)
                .arg(prece)
                .arg(daudz)
                .arg(cena));
    };
    sanemts(maize, "01.03.2024", 5, 4);
    sanemts(udens, "01.03.2024", 3, 1);
    sanemts(udens, "04.03.2024", 2, 2);
    const qint64 p = pasutijums(2);
    rinda(p, maize, 2, 10, 21);
    rinda(p, udens, 2, 10, 21);
    saglabat();
    TPrPasutPasizmDRNAkcize* f = pasutForma<TPrPasutPasizmDRNAkcize>();
    f->PasutijumaIsn = int(p);
    f->Rezims = 1;
    const rep::Document d = f->QuickRep1.prepare();
    EXPECT_EQ(teksts(d, "ShCena"), "4.00|2.00");
    EXPECT_EQ(teksts(d, "ShSumma"), "8.00|4.00");
    EXPECT_EQ(teksts(d, "ApgrozProporcija"), "66.67|33.33");
}

} // namespace
