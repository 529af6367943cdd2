/*
 * Makes sales waybills from order lines and checks their numbers, quantities and header data, and
 * what remains when a run is stopped. A test stores orders, commits, and enters the quantity to
 * issue in daudzumi. The run then reads the order list afresh, reduces daudzumi as it issues and
 * sends its messages to zinas. The results are read from the waybill tables, the order lines'
 * shipped quantity and the next number kept in the registry.
 */
#include "tests/documents/pasutijumi/apstrade/ApstradesVide.h"

#include "documents/pasutijumi/apstrade/IzrakstPZ.h"
#include "platform/registry/RegKey.h"

namespace {

class IzrakstPZ : public ApstradesVide {
protected:
    // zinas is cleared on each call and holds the last run's messages only. daudzumi is not
    // cleared, so a second run starts from what the first left there.
    IzrakstPZRezultats izrakstit(const PZNumursSerija& n) {
        zinas.clear();
        return MakeIzrakstPZ(c(), d.LietotajaDati(), d.FirmasDati(), saraksts(), daudzumi, n,
                             QDate(2026, 12, 17), QDate(2026, 12, 18),
                             [this](const QString& z) { zinas << z; });
    }
    // The source stays at its default, for which numurs1 is the start number.
    IzrakstPZRezultats izrakstit(const QString& sakums = "45", const QString& serija = {}) {
        PZNumursSerija n;
        n.numurs1 = sakums;
        n.serija = serija;
        return izrakstit(n);
    }
    // "number|series|goods x quantity ..." of each sales waybill
    QStringList pavadzimes() {
        QStringList r;
        db::Query h(c(), "SELECT ISN, NR_PAVADZ, PZ_SERIJA, ISKLIENT FROM O_PAVOUT ORDER BY ISN");
        for (h.open(); !h.eof(); h.next()) {
            QString t = h.field(1).asString() + "|" + h.field(2).asString() + "|";
            db::Query l(c(), "SELECT P.ARTIKULS, L.DAUDZUMS FROM O_PRCOUT L JOIN N_KLPREC P ON P.ISN = "
                             "L.ISPRECE WHERE L.ISPAVOUT=:H ORDER BY L.ISN");
            l.setParam(u"H", h.field(0).asInt());
            for (l.open(); !l.eof(); l.next())
                t += QStringLiteral("%1x%2 ").arg(l.field(0).asString()).arg(l.field(1).asDouble());
            r << t.trimmed();
        }
        return r;
    }
    // A missing key and a missing value both give "-", so a number never stored can be told from
    // an empty text.
    QString glabatais(const char* atslega, const char* vertiba) {
        reg::RegKey k;
        if (!k.openKey(reg::root() + "\\" + atslega, false) || !k.valueExists(vertiba)) return "-";
        return k.readString(vertiba);
    }
    // Kept by buyer and goods and not by order line, so two lines of one buyer for the same goods
    // draw on one quantity.
    PZDaudzumi daudzumi;
    QStringList zinas;
};

TEST_F(IzrakstPZ, StockCapsInListOrderAndServicesInFull) {
    const int h = pirkums("P1", k1);
    const int r1 = rinda(h, pb, 10, 2, 0, 21, 10);               // B: 3 in stock
    const int r2 = rinda(h, ps, 7, 5, 0, 21, 7, 1);              // a service, 1 shipped before
    const int r3 = rinda(pirkums("P2", k1), pa, 5, 0, 0, 21, 5); // A twice: one shared quantity
    const int r4 = rinda(pirkums("P3", k1), pa, 5, 0, 0, 21, 5);
    commit();
    daudzumi.iestatit(k1, pb, 10);
    daudzumi.iestatit(k1, ps, 7);
    daudzumi.iestatit(k1, pa, 5);
    const IzrakstPZRezultats r = izrakstit();
    EXPECT_EQ(r.pavadzimes.size(), 1u);
    EXPECT_EQ(pavadzimes(), QStringList({"45||ART-Ax5 ART-Bx3 ART-Sx7"}));
    EXPECT_DOUBLE_EQ(atkr(r1), 3);
    // 1 shipped before plus 7 now; a service is not limited by stock.
    EXPECT_DOUBLE_EQ(atkr(r2), 8);
    // Added up because either line may be the one that takes the 5. A sum of 10 would mean that
    // the shared quantity was issued twice.
    EXPECT_DOUBLE_EQ(atkr(r3) + atkr(r4), 5); // the first row reset the shared quantity
    // Only 3 of the 10 could be issued, yet the other 7 are not left waiting.
    EXPECT_DOUBLE_EQ(daudzumi.dabut(k1, pb), 0);
    EXPECT_DOUBLE_EQ(skaitlis("SELECT CENA FROM O_PRCOUT WHERE ISPRECE=:P", {{"P", pa}}), 0); // price 0 kept
    EXPECT_DOUBLE_EQ(skaitlis("SELECT ATLIKUMS FROM O_TEKATLIK WHERE ISPRECE=:P AND ISNODALA=:N",
                              {{"P", pb}, {"N", nodA}}),
                     0);
    krajumsSaskan();
}

TEST_F(IzrakstPZ, NumberPaddingAndTheStoredNextNumber) {
    struct Gadijums {
        QString sakums, serija, numurs, glabatais;
    };
    // With a series the waybill's number is padded to six digits and the next one is stored bare;
    // without a series it is the other way round. Seven digits are longer than the padding and
    // stay as they are.
    for (const Gadijums& g : std::vector<Gadijums>{{"45", "AB", "000045", "46"},
                                                   {"45", "", "45", "000046"},
                                                   {"1234567", "", "1234567", "1234568"}}) {
        // The old waybills go so that number 45 is free again for the second case, and the old
        // order lines so that they do not appear in the list.
        izpildit("DELETE FROM O_PRCOUT");
        izpildit("DELETE FROM O_PAVOUT");
        izpildit("DELETE FROM O_PASPRC");
        rinda(pirkums("P", k1), pa, 1, 1, 0, 21, 1);
        commit();
        daudzumi.iestatit(k1, pa, 1);
        izrakstit(g.sakums, g.serija);
        EXPECT_EQ(pavadzimes(), QStringList({g.numurs + "|" + g.serija + "|ART-Ax1"}))
            << g.sakums.toStdString();
        EXPECT_EQ(glabatais("PasutijumiOrder", "IzrakstPZNumurs"), g.glabatais);
    }
    // nothing to issue: the start number is stored again
    izrakstit("45", "");
    // No waybill was made, so 45 does not move on to 46; it is only padded.
    EXPECT_EQ(glabatais("PasutijumiOrder", "IzrakstPZNumurs"), "000045");
}

TEST_F(IzrakstPZ, OneWaybillPerBuyerSkippingUsedNumbersAndTheRegisterNumber) {
    pardot(pa, nodA, 0, QDate(2026, 12, 1)); // a waybill of no series
    // Occupies 000046 in series S, so a run from 45 has to step over it: 45, then 47, with 48 as
    // the next number.
    izpildit("UPDATE O_PAVOUT SET NR_PAVADZ='000046', PZ_SERIJA='S'");
    rinda(pirkums("P1", k1), pa, 2, 1, 0, 21, 2);
    rinda(pirkums("P2", k2), pa, 3, 1, 0, 21, 3);
    rinda(pirkums("P3", k1), pb, 1, 1, 0, 21, 1);
    commit();
    daudzumi.iestatit(k1, pa, 2);
    daudzumi.iestatit(k2, pa, 3);
    daudzumi.iestatit(k1, pb, 1);
    PZNumursSerija n;
    n.avots = 2;
    n.numurs2 = "45";
    n.serija = "S";
    const IzrakstPZRezultats r = izrakstit(n);
    EXPECT_EQ(r.pavadzimes.size(), 2u);
    // P3 joins P1 on the first buyer's waybill although the second buyer's order lies between
    // them. The x0 row is the waybill made at the start of the test.
    EXPECT_EQ(pavadzimes(),
              QStringList({"000046|S|ART-Ax0", "000045|S|ART-Ax2 ART-Bx1", "000047|S|ART-Ax3"}));
    reg::RegKey k;
    ASSERT_TRUE(k.openKey(reg::root() + "\\IzrakstOrder", false));
    // With source 2 the next number goes to another key than with numurs1, and as an integer.
    EXPECT_EQ(k.readInteger("TekPZNr"), 48);
    krajumsSaskan();
}

TEST_F(IzrakstPZ, BarredBuyerStopsTheRunAndTheNumberIsStillStored) {
    izpildit("UPDATE N_KLIENT SET NELAUT_IZRAKSTIT='T' WHERE ISN=:K", {{"K", k2}});
    rinda(pirkums("P1", k1), pa, 2, 1, 0, 21, 2);
    const int r2 = rinda(pirkums("P2", k2), pa, 3, 1, 0, 21, 3);
    // This buyer is not barred. The line stays unshipped because the run ends at the second buyer
    // and does not merely skip it.
    const int r3 = rinda(pirkums("P3", k3), pa, 3, 1, 0, 21, 3);
    commit();
    daudzumi.iestatit(k1, pa, 2);
    daudzumi.iestatit(k2, pa, 3);
    daudzumi.iestatit(k3, pa, 3);
    izrakstit("7", "X");
    EXPECT_EQ(zinas, QStringList({"Šim klientam pavadzīmi izrakstīt nedrīkst !!!"}));
    EXPECT_EQ(pavadzimes(), QStringList({"000007|X|ART-Ax2"}));
    EXPECT_DOUBLE_EQ(atkr(r2) + atkr(r3), 0);
    // Number 7 was used before the stop, so 8 is stored.
    EXPECT_EQ(glabatais("PasutijumiOrder", "IzrakstPZNumurs"), "8");
    krajumsSaskan();
}

TEST_F(IzrakstPZ, HeaderCostsVatAddressAndOrderData) {
    // A rate of -1 stands for no rate of the buyer's own, so DEF_PVN applies. The second buyer has
    // 12 and keeps it.
    izpildit(
        "UPDATE N_KLIENT SET FASESIZM=10.05, TRANSPIZM=3, SPECPVNLIKME=-1, BANKNR=2, SANEMPERSONA='Jānis' "
        "WHERE ISN=:K",
        {{"K", k1}});
    izpildit("UPDATE N_KLIENT SET FASESIZM=10, SPECPVNLIKME=12 WHERE ISN=:K", {{"K", k2}});
    d.DEF_PVN = 21;
    const int strv = ievietot(
        "INSERT INTO N_KL_STRV (ISKLIENT, GNOS, ADRESE) VALUES (:K, 'V', 'Rīga, Iela 1')", {{"K", k1}});
    const int h = pirkums("P1", k1);
    izpildit("UPDATE O_PASPAV SET ISKLSTRV=:S, KOMENTARS='Zvanīt', ISMASINA=:M WHERE ISN=:H",
             {{"S", strv}, {"M", masina}, {"H", h}});
    rinda(h, pa, 1, 1, 0, 21, 1);
    rinda(pirkums("P2", k2), pa, 1, 1, 0, 21, 1);
    commit();
    daudzumi.iestatit(k1, pa, 1);
    daudzumi.iestatit(k2, pa, 1);
    izrakstit();
    db::Query q(c(), "SELECT CITAS_IZM, CITAS_18, CITAS2_IZM, CITAS2_18, ADRESEFREE, ISKLSTRV, PASUT_NR, "
                     "KOMENTARS, INTRA_DARV, DAT_ATKR, BANK_NR, PZSANEMPERS, ISMASINA, NELEGALIZ, DATUMS "
                     "FROM O_PAVOUT ORDER BY ISN");
    q.open();
    EXPECT_DOUBLE_EQ(q.field(u"CITAS_18").asDouble(), 2.11); // 10.05 × 21 % = 2.1105
    // 3 x 21 % = 0.63, from the buyer's TRANSPIZM.
    EXPECT_DOUBLE_EQ(q.field(u"CITAS2_18").asDouble(), 0.63);
    EXPECT_EQ(q.field(u"ADRESEFREE").asString(), "Rīga, Iela 1");
    EXPECT_EQ(q.field(u"ISKLSTRV").asInt(), strv);
    EXPECT_EQ(q.field(u"PASUT_NR").asString(), "P1");
    EXPECT_EQ(q.field(u"KOMENTARS").asString(), "Zvanīt");
    EXPECT_EQ(q.field(u"INTRA_DARV").asString(), "Preču piegāde");
    // The second date given to the run; the first, 17.12.2026, goes to DATUMS.
    EXPECT_EQ(q.field(u"DAT_ATKR").asDate(), QDate(2026, 12, 18));
    EXPECT_EQ(q.field(u"BANK_NR").asInt(), 2);
    EXPECT_EQ(q.field(u"PZSANEMPERS").asString(), "Jānis");
    EXPECT_EQ(q.field(u"ISMASINA").asInt(), masina);
    EXPECT_EQ(q.field(u"NELEGALIZ").asString(), "F");
    EXPECT_EQ(q.field(u"DATUMS").asDate(), QDate(2026, 12, 17));
    q.next();
    // 10 x 12 % = 1.20; the default 21 % would give 2.10.
    EXPECT_DOUBLE_EQ(q.field(u"CITAS_18").asDouble(), 1.2); // the buyer's own rate
}

TEST_F(IzrakstPZ, NothingWrittenOnALockedDateOrANumberThatIsNotAnInteger) {
    const int r = rinda(pirkums("P1", k1), pa, 2, 1, 0, 21, 2);
    commit();
    daudzumi.iestatit(k1, pa, 2);
    izrakstit("12a");
    EXPECT_EQ(zinas.size(), 1);
    // Locks the date that izrakstit() gives the waybills, so a valid number is refused as well.
    izpildit("INSERT INTO O_DIENAS (DATUMS, FLAG) VALUES ('17.12.2026', 'T')");
    commit();
    izrakstit("12");
    EXPECT_EQ(zinas, QStringList({"Datums ir bloķēts, datus ievadīt nedrīkst !!!"}));
    EXPECT_EQ(pavadzimes(), QStringList());
    EXPECT_DOUBLE_EQ(atkr(r), 0);
    EXPECT_DOUBLE_EQ(daudzumi.dabut(k1, pa), 2);
    // Neither refused run stores a start number, unlike a run that merely finds nothing to issue.
    EXPECT_EQ(glabatais("PasutijumiOrder", "IzrakstPZNumurs"), "-");
}

TEST_F(IzrakstPZ, TheOrdersNumberAndSeries) {
    const int h = pirkums("P77", k1);
    izpildit("UPDATE O_PASPAV SET PZ_SERIJA='Q' WHERE ISN=:H", {{"H", h}});
    rinda(h, pa, 1, 1, 0, 21, 1);
    commit();
    daudzumi.iestatit(k1, pa, 1);
    PZNumursSerija n;
    // Source 1 takes number and series from the order itself. P77 is not a plain number and is
    // used unpadded.
    n.avots = 1;
    izrakstit(n);
    EXPECT_EQ(pavadzimes(), QStringList({"P77|Q|ART-Ax1"}));
}

TEST_F(IzrakstPZ, ALineTheDatabaseRefusesShipsNothing) {
    izpildit("CREATE EXCEPTION E_APSTR_TESTS 'atteikts'");
    commit();
    // Refuses waybill lines with a quantity of 3, so the first order's line fails and the
    // second's, with 2, goes through.
    izpildit("CREATE TRIGGER T_APSTR_TESTS FOR O_PRCOUT BEFORE INSERT AS BEGIN IF (NEW.DAUDZUMS = 3) THEN "
             "EXCEPTION E_APSTR_TESTS; END");
    commit();
    const int r1 = rinda(pirkums("P1", k1), pb, 3, 1, 0, 21, 3);
    const int r2 = rinda(pirkums("P2", k1), pa, 2, 1, 0, 21, 2);
    commit();
    daudzumi.iestatit(k1, pb, 3);
    daudzumi.iestatit(k1, pa, 2);
    zinas.clear();
    PZNumursSerija n;
    n.numurs1 = "1";
    MakeIzrakstPZ(c(), d.LietotajaDati(), d.FirmasDati(), saraksts(), daudzumi, n, QDate(2026, 12, 17),
                  QDate(2026, 12, 18), [this](const QString& z) { zinas << z; });
    // The refused line stays unshipped and its 3 remain to be issued, while the run carries on and
    // ships the other line.
    EXPECT_DOUBLE_EQ(atkr(r1), 0);
    EXPECT_DOUBLE_EQ(atkr(r2), 2);
    EXPECT_DOUBLE_EQ(daudzumi.dabut(k1, pb), 3);
    krajumsSaskan();
}

} // namespace
