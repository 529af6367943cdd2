/*
 * Checks how certificates reach the lines of a receiving waybill: the display text, the list
 * offered for goods, and SertifikatuRindas, which writes one line per certificate code through the
 * O_PRECE dataset. A refused code ends the run but keeps the lines before it, while a locked row
 * undoes the whole list and repeats it. Line counts, converted prices and current stock are
 * compared with values known from the test data. One further test covers clearing the checked
 * quantities.
 */
#include "documents/sanemsana/PavadzSertifikati.h"
#include "SanemsanaVide.h"
#include "common/data/MainFormDati.h"
#include "common/data/Vaicajumi.h"
#include "common/rakstitaji/RakstitajuPamats.h"
#include "common/stock/TekAtlikumi.h"
#include "platform/db/DbError.h"
#include "sesija/Vaicajumi.h"

namespace {

class PavadzSertifikatiT : public SanemsanaVide {
protected:
    int sertifikats(const QString& gnos) {
        // Inserts without looking for an existing text, so calling it twice with the same text
        // gives two certificates with different keys.
        return ievietot("INSERT INTO N_SERTIF (GNOS) VALUES (:G)", {{"G", gnos}});
    }
};

TEST(SertifikataTeksts, DateShownFromTheTenthOfJanuary1900) {
    // The three cases sit on the boundary: 9 January 1900 and an invalid date both count as having
    // no date, and the next day is the first to be printed.
    EXPECT_EQ(SertifikataTeksts("S-1", QDate(1900, 1, 9)), "S-1");
    EXPECT_EQ(SertifikataTeksts("S-1", QDate()), "S-1");
    EXPECT_EQ(SertifikataTeksts("S-1", QDate(1900, 1, 10)), "S-1 Derīgs līdz 10.01.1900");
}

TEST_F(PavadzSertifikatiT, UnionOfReceivingTransferAndOwnCertificatesEachOnce) {
    // The names sort in a different order than the keys, so the expected A, B, C shows sorting by
    // text. The fourth certificate belongs to other goods and must stay out.
    const int s1 = sertifikats("B-sanemts"), s2 = sertifikats("A-parvietots"), s3 = sertifikats("C-savs"),
              cits = sertifikats("D-citai precei");
    const int h = galva("S1", QDate(2024, 3, 5));
    izpildit("UPDATE O_PRECE SET ISSERTIF = :S WHERE ISN = :I", {{"S", s1}, {"I", rinda(h, preceX, 1)}});
    // The same certificate on a second line of the same goods: the union must still list it once.
    izpildit("UPDATE O_PRECE SET ISSERTIF = :S WHERE ISN = :I", {{"S", s1}, {"I", rinda(h, preceX, 2)}});
    izpildit("UPDATE O_PRECE SET ISSERTIF = :S WHERE ISN = :I", {{"S", cits}, {"I", rinda(h, preceY, 2)}});
    const int p = ievietot("INSERT INTO O_PARPAV (ISNODALANO, ISNODALAUZ, DATUMS) VALUES (:A, :B, :D)",
                           {{"A", nodA}, {"B", nodB}, {"D", QDate(2024, 3, 6)}});
    ievietot("INSERT INTO O_PARPRC (ISPARVPAV, ISPRECE, DAUDZUMS, ISSERTIF) VALUES (:H, :P, 1, :S)",
             {{"H", p}, {"P", preceX}, {"S", s2}});
    QStringList l;
    // s3 is on no document; it enters the list only because it is passed as the line's own
    // certificate.
    for (const SertifSarakstaRinda& r : RindasSertifikati(c(), preceX, s3))
        l << r.teksts;
    EXPECT_EQ(l.join('|'), "A-parvietots|B-sanemts|C-savs");
}

TEST_F(PavadzSertifikatiT, OneLinePerCodeWithConvertedPricesARefusalKeepsEarlierCodes) {
    // The rate is four days older than the waybill. It is still used, and the user is told so once
    // for the whole list, not once per code.
    ievietot("INSERT INTO N_VALUTA (INOS, DATUMS, KURSS) VALUES ('USD', :D, 0.5)",
             {{"D", QDate(2024, 3, 1)}});
    const int h = galva("IMEI", QDate(2024, 3, 5));
    commit();
    PrarekinatTekAtlikumus(GalvenaisSavienojums(d), d.TRAN_APREKINS());
    // The last two certificates share a text but have different keys; both must get a line, so
    // repeated codes are not merged.
    const std::vector<qint64> kodi = {sertifikats("35000001"), sertifikats("35000002"),
                                      sertifikats("35000002")};
    To_pavadzDati dati(c());
    db::DataSet& r = dati.O_PRECE;
    r.setParam("ISPAVADZ", h);
    r.open();
    // The run starts from an unsaved new line, as in the window, and is expected to leave the
    // dataset in Browse.
    r.append();
    SertifRindasModelis m;
    m.prece = preceX;
    m.valuta = "USD";
    // This 1 is replaced by the rate found: 10 USD at 0.5 is stored as price 5, the sale price 8
    // as 4, and VAL_KURSS becomes 0.5.
    m.kurss = 1;
    m.cena = 10;
    m.pardCena = 8;
    m.pardValuta = "USD";
    m.nodoklis = 21;
    int zinas = 0;
    const SertifRinduRezultats rez =
        SertifikatuRindas(d, r, h, d.LietotajaVards, m, kodi, false, [&zinas] { ++zinas; });
    EXPECT_EQ(rez.kluda.nr, 0);
    EXPECT_EQ(rez.saglabatas, 3);
    EXPECT_EQ(zinas, 1); // the rate of an earlier day
    db::Query q(
        c(), "SELECT DAUDZUMS, CENA, VAL_KURSS, PARD_CENA, ISSERTIF FROM O_PRECE WHERE ISPAVADZ = :H ORDER "
             "BY ISN");
    q.setParam(u"H", h);
    QStringList l;
    for (q.open(); !q.eof(); q.next())
        l << QString("%1/%2/%3/%4/%5")
                 .arg(q.field(0).asDouble())
                 .arg(q.field(1).asDouble())
                 .arg(q.field(2).asDouble())
                 .arg(q.field(3).asDouble())
                 .arg(q.field(4).asInt() == kodi[0] ? "1" : "2");
    EXPECT_EQ(l.join(' '), "1/5/0.5/4/1 1/5/0.5/4/2 1/5/0.5/4/2");
    EXPECT_EQ(r.state(), db::DataSet::State::Browse);
    const QString pec = tekAtlikumi();
    // Three lines of quantity 1 raise the stock of the goods in this department to 3.
    EXPECT_TRUE(pec.contains(QString("%1/%2/F=3").arg(preceX).arg(nodA))) << pec.toStdString();
    // A full recalculation must give the same text, which shows that the changes made line by line
    // agree with stock computed from the documents.
    PrarekinatTekAtlikumus(GalvenaisSavienojums(d), d.TRAN_APREKINS());
    EXPECT_EQ(tekAtlikumi(), pec);

    // the goods become inactive after the next line: the code after it is refused, the one before stays
    definet({"CREATE TRIGGER SERTIF_TESTS_AI FOR O_PRECE ACTIVE AFTER INSERT POSITION 50 AS BEGIN "
             "UPDATE N_KLPREC SET NEAKTIVA = 'T' WHERE ISN = NEW.ISPRECE; END"});
    // In euro there is nothing to convert, so the price of the stored line is the plain 10 checked
    // at the end.
    m.valuta = "EUR";
    // the sale price step sees each checked line before it is saved; the refused one never
    QStringList cenuSoli;
    const SertifRinduRezultats otrs =
        SertifikatuRindas(d, r, h, d.LietotajaVards, m, {kodi[0], kodi[1]}, false, {},
                          [&r, &cenuSoli](const PavadzRindasGalva& g) {
                              cenuSoli << QString("%1 %2 %3")
                                              .arg(r.state() == db::DataSet::State::Insert)
                                              .arg(r.field(u"ISSERTIF").asInt() == 0 ? 0 : 1)
                                              .arg(g.nrPavadz);
                          });
    // One entry for two codes: the step ran in Insert state, with the certificate set and the
    // header's number known, and was not reached for the refused code.
    EXPECT_EQ(
        cenuSoli,
        QStringList{
            "1 1 " +
            db::scalarValue(c(), "SELECT NR_PAVADZ FROM O_PAVADZ WHERE ISN = :H", {{"H", h}}).toString()});
    EXPECT_EQ(otrs.saglabatas, 1);
    EXPECT_EQ(otrs.kluda.atslega, "ParbZovadeDatus1");
    // Three lines from the first run and one from the second; the refusal did not undo the line
    // before it.
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_PRECE WHERE ISPAVADZ = :H", {{"H", h}}), 4);
    EXPECT_EQ(skaitlis("SELECT CENA FROM O_PRECE WHERE ISPAVADZ = :H ORDER BY ISN DESC ROWS 1", {{"H", h}}),
              10);
}

TEST_F(PavadzSertifikatiT, CheckQuantitiesClearedOnMarkedWaybillsOnly) {
    const int a = galva("A", QDate(2024, 3, 5), 0, 0, "DUNO_NEATRASTIE='123'"),
              b = galva("B", QDate(2024, 3, 5), 0, 0, "DUNO_NEATRASTIE='456'");
    izpildit("UPDATE O_PRECE SET DAUDZUMS_PARB = 4 WHERE ISN = :I", {{"I", rinda(a, preceX, 4)}});
    izpildit("UPDATE O_PRECE SET DAUDZUMS_PARB = 3 WHERE ISN = :I", {{"I", rinda(b, preceX, 4)}});
    commit();
    AttiritParbaudesDaudzumu(c(), d.LietotajaDati(), {a});
    // The quantities were 4 and 3; only the marked waybill's 4 is gone. Its codes not found are
    // emptied as well, while the other waybill keeps "456".
    EXPECT_EQ(skaitlis("SELECT SUM(DAUDZUMS_PARB) FROM O_PRECE"), 3);
    EXPECT_EQ(db::scalar<QString>(c(), "SELECT DUNO_NEATRASTIE FROM O_PAVADZ WHERE ISN = :I", {{"I", a}}),
              "");
    EXPECT_EQ(db::scalar<QString>(c(), "SELECT DUNO_NEATRASTIE FROM O_PAVADZ WHERE ISN = :I", {{"I", b}}),
              "456");
}

} // namespace

// Another workstation holds the goods' row that the sale-price step of the list changes: the whole list
// is undone and written again after the pause instead of being refused.
TEST_F(PavadzSertifikatiT, ALockedGoodsRowWritesTheWholeListAgain) {
    const int h = galva("IMEI2", QDate(2024, 3, 5));
    commit();
    PrarekinatTekAtlikumus(GalvenaisSavienojums(d), d.TRAN_APREKINS());
    const std::vector<qint64> kodi = {sertifikats("35000011"), sertifikats("35000012")};
    // The certificates are committed first, so undoing the list cannot take them away and the
    // second attempt finds the same keys.
    commit();
    To_pavadzDati dati(c());
    db::DataSet& r = dati.O_PRECE;
    r.setParam("ISPAVADZ", h);
    r.open();
    SertifRindasModelis m;
    m.prece = preceX;
    m.cena = 10;
    m.pardCena = 15;
    m.nodoklis = 21;
    const auto cits = tdb.connect();
    // Setting the price to itself changes no data, but the open transaction of the second
    // connection now holds the row until it commits.
    db::Query tur(*cits, "UPDATE N_KLPREC SET PARDCENA1 = PARDCENA1 WHERE ISN = :P");
    tur.setParam(u"P", preceX);
    tur.exec();
    int pauzes = 0;
    // The pause is a replaceable hook shared beyond this test, so the previous one is kept and put
    // back on both the normal and the throwing path.
    const auto pauze = rakstitaji::Pauze();
    rakstitaji::Pauze() = [&](int) {
        ++pauzes;
        // Committing the other connection inside the pause releases the row, so the next attempt
        // can succeed.
        cits->shared().commitRetaining();
    };
    SertifRinduRezultats rez;
    try {
        rez = SertifikatuRindas(d, r, h, d.LietotajaVards, m, kodi, false, {}, [&](const PavadzRindasGalva&) {
            // This update meets the held row, so the first attempt fails after work on the list
            // has begun.
            db::Query u(c(), "UPDATE N_KLPREC SET PARDCENA1 = :C WHERE ISN = :P");
            u.setParams({{"C", 15.0}, {"P", preceX}});
            u.exec();
        });
    } catch (...) {
        rakstitaji::Pauze() = pauze;
        throw;
    }
    rakstitaji::Pauze() = pauze;
    EXPECT_EQ(rez.kluda.nr, 0);
    EXPECT_EQ(rez.saglabatas, 2);
    EXPECT_EQ(pauzes, 1);
    // Two lines for two codes: nothing of the undone first attempt is left beside the second.
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_PRECE WHERE ISPAVADZ = :H", {{"H", h}}), 2);
}
