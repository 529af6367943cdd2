/*
 * Tests the import of paid sales documents from the Horizon REST service.
 * HorizonPavadzimjuVaicajums builds the query text, HorizonVaicat sends it, HorizonPavadzimes
 * parses the JSON answer into a list, and GramatotHorizonPavadzimes books that list against the
 * waybills in the database. Parsing and booking report problems as separate message lists, and one
 * bad row does not stop the others. The booking test feeds hand-built JSON straight to the parser,
 * while the request test uses a local HTTP server.
 */
#include "documents/apmaksas/HorizonImports.h"
#include "tests/documents/apmaksas/ApmaksuVide.h"
#include "tests/platform/net/VietejaisHttp.h"

#include <QUrl>

#include <gtest/gtest.h>

namespace {

QByteArray horizonAtbilde(const QStringList& rindas) {
    return ("{\"collection\":{\"row\":[" + rindas.join(',') + "]}}").toUtf8();
}

// The client id and the document's resource are carried in href paths, as in TDdmCustomer/77 and
// TNdmPvzSale/1, not in fields of their own.
QString horizonRinda(const QString& pk, const QString& klients, const QString& nr, const QString& datums,
                     double summa, double samaksats) {
    return QString(
               "{\"PDOK\":{\"PK_DOK\":{\"href\":\"/rest/%1\"},\"DAT_DOK\":\"%2T00:00:00\",\"DOK_NR\":\"%3\","
               "\"SUMMA\":%4,\"SUMMA_PIES_PV2V\":%5,\"K\":{\"PK_KLIENTS\":{\"href\":\"/rest/TDdmCustomer/"
               "%6\"}}}}")
        .arg(pk, datums, nr)
        .arg(summa)
        .arg(samaksats)
        .arg(klients);
}

} // namespace

TEST(HorizonVaicajums, Teksts) {
    // The text holds plain spaces and quotes; percent-encoding happens later, when the request is
    // sent.
    EXPECT_EQ(
        HorizonPavadzimjuVaicajums(QDate(2025, 3, 1)),
        "TDdmReaPrecDokSar/query?filter=PDOK_PED_MAKS_DAT ge '2025-03-01T00:00:00' &orderby=PDOK_DAT_DOK "
        "desc&columns=PIESPROC_PROC_PIES,PDOK_PAMV_ID,T_NOSAUK,PDOK_DOK_NR,PDOK_DAT_DOK,K.PK_KLIENTS,K_KODS,"
        "K_NOSAUK,PDOK_SUMMA,PDOK_STATUSS,PDOK_SUMMA_PIES_PV2V,PDOK_PED_MAKS_DAT");
}

// Paid sales documents: booked once, a changed paid amount as the difference, rows of another
// resource, zero amounts, unknown clients or waybills passed over, a locked day not imported, and a
// row lacking a field passed over with a line.
TEST_F(ApmaksuVide, HorizonPavadzimes) {
    // Rows find their client through this number, so 77 matches pircejs and 78 in row 6 matches
    // nobody.
    izpildit("UPDATE N_KLIENT SET HORIZON_ID = 77 WHERE ISN = :K", {{"K", pircejs}});
    const int w = izrakstita(pircejs, 100, QDate(2025, 3, 1), "00123");
    const int bez = izrakstita(pircejs, 50, QDate(2025, 3, 2), "00124");
    const int slegta = izrakstita(pircejs, 30, QDate(2025, 3, 3), "9");
    // A waybill with a series is matched as series, dash, number: AB-00123. The one without a
    // series is matched by its bare number, 00124.
    izpildit("UPDATE O_PAVOUT SET PZ_SERIJA = 'AB' WHERE ISN = :W", {{"W", w}});
    izpildit("INSERT INTO O_DIENAS (DATUMS, FLAG) VALUES ('2025-03-03', 'T')");
    commit();
    QStringList rindas{horizonRinda("TNdmPvzSale/1", "77", "AB-00123", "2025-03-01", 100, 100),
                       horizonRinda("TNdmPvzSale/2", "77", "00124", "2025-03-02", 50, 20),
                       horizonRinda("TNdmPvzSale/3", "77", "9", "2025-03-03", 30, 30),
                       horizonRinda("TNdmCitaLieta/4", "77", "00124", "2025-03-02", 50, 50),
                       horizonRinda("TNdmPvzSale/5", "77", "00124", "2025-03-02", 50, 0),
                       horizonRinda("TNdmPvzSale/6", "78", "00124", "2025-03-02", 50, 50),
                       horizonRinda("TNdmPvzSale/7", "77", "X-1", "2025-03-02", 50, 50),
                       "{\"PDOK\":{\"DOK_NR\":\"1\"}}"};
    QStringList zinas;
    auto l = HorizonPavadzimes(horizonAtbilde(rindas), zinas);
    // Parsing drops just the incomplete row, counted from 1 in the message. The other resource,
    // the zero amount and the unknown client or waybill are still in the list and are sorted out
    // when booking.
    EXPECT_EQ(l.size(), 7);
    EXPECT_EQ(zinas, QStringList({"Rinda 8 nav pilnīga, tā izlaista"}));
    HorizonRezultats r = GramatotHorizonPavadzimes(c(), d, l);
    parbauditInvariantus();
    // Rows 1 and 2 are booked. Row 3 falls on the locked day and gives the single message, while
    // rows 4 to 7 are passed over silently.
    EXPECT_EQ(r.gramatotas, 2);
    ASSERT_EQ(r.zinas.size(), 1);
    EXPECT_TRUE(r.zinas[0].contains("03.03.2025"));
    EXPECT_DOUBLE_EQ(lauks("O_PAVOUT", w, "APMAKS_SUM"), 100);
    EXPECT_DOUBLE_EQ(lauks("O_PAVOUT", bez, "APMAKS_SUM"), 20);
    EXPECT_DOUBLE_EQ(lauks("O_PAVOUT", slegta, "APMAKS_SUM"), 0);
    EXPECT_EQ(
        skaits("SELECT COUNT(*) FROM O_OPERACIJAS WHERE TAUSTINS = 'J' AND PIEZIMES = 'No Horizon REST'"), 2);

    // A second run books nothing.
    r = GramatotHorizonPavadzimes(c(), d, l);
    EXPECT_EQ(r.gramatotas, 0);
    EXPECT_EQ(skaits("SELECT COUNT(*) FROM O_APMPAV"), 2);

    // A changed paid amount: the payment takes it, a link of the difference.
    rindas[1] = horizonRinda("TNdmPvzSale/2", "77", "00124", "2025-03-02", 50, 45);
    rindas[0] = horizonRinda("TNdmPvzSale/1", "77", "AB-00123", "2025-03-01", 100, 60);
    r = GramatotHorizonPavadzimes(c(), d, HorizonPavadzimes(horizonAtbilde(rindas), zinas));
    parbauditInvariantus();
    EXPECT_EQ(r.gramatotas, 2);
    EXPECT_DOUBLE_EQ(lauks("O_PAVOUT", bez, "APMAKS_SUM"), 45);
    EXPECT_DOUBLE_EQ(lauks("O_PAVOUT", w, "APMAKS_SUM"), 60);
    // The number of payments stays at 2, because a correction changes the existing payment and
    // adds a link to the waybill.
    EXPECT_EQ(skaits("SELECT COUNT(*) FROM O_APMAKS"), 2);
    // The newest link has the highest ISN and holds the difference, 60 - 100 = -40, not the new
    // total.
    EXPECT_DOUBLE_EQ(
        skaitlis("SELECT SUMMA FROM O_APMPAV WHERE ISPAVADZ = :W ORDER BY ISN DESC ROWS 1", {{"W", w}}), -40);
}

// The request against a stand-in service on 127.0.0.1: the exact resource and query texts, the answer
// booked; a 500 gives its status and body.
TEST_F(ApmaksuVide, HorizonPieprasijums) {
    testlib::VietejaisHttp serveris;
    const QString vaicajums = HorizonPavadzimjuVaicajums(QDate(2025, 3, 1));
    // No route is set yet, so the server answers 404 but still records the request.
    net::HttpResponse a = HorizonVaicat(serveris.adrese() + "/rest/", "lietotajs", "parole", vaicajums);
    ASSERT_EQ(serveris.pieprasijumi().size(), 1);
    const QString sanemts = QUrl::fromPercentEncoding(serveris.pieprasijumi()[0].toUtf8());
    EXPECT_EQ(sanemts, "/rest/" + vaicajums);
    EXPECT_EQ(a.status, 404);
    // The route is keyed by the recorded path in its encoded form, so the same query sent again
    // matches it exactly.
    serveris.marsruts(serveris.pieprasijumi()[0], 500, "kļūda serverī");
    a = HorizonVaicat(serveris.adrese() + "/rest/", "lietotajs", "parole", vaicajums);
    // An HTTP error comes back as an ordinary response with status and body, so the caller has to
    // look at the status itself.
    EXPECT_EQ(a.status, 500);
    EXPECT_EQ(QString::fromUtf8(a.body), "kļūda serverī");
}
