/*
 * Checks the certificate documents of a waybill and the choice of the receipt routine by the
 * department's register kind. Receipts are followed through routines that note their calls, put
 * into the table IzrCekaRutinas() under kinds 7 and 8. The receipt test is one chain: register
 * kind and paid sum stay as the previous step left them.
 */
#include "documents/izrakstisana/operacijas/IzrakstIzvades.h"
#include "platform/core/Error.h"
#include "platform/db/Query.h"
#include "tests/documents/izrakstisana/IzrakstOperacijuVide.h"
#include <gtest/gtest.h>

namespace {

using IzrakstIzvades = IzrakstOperacijuVide;

TEST_F(IzrakstIzvades, CertificateDocumentsOnePerLineWithTheirData) {
    // No line carries a certificate yet, so there is nothing to print.
    EXPECT_TRUE(IzrSertifikatuDokumenti(c(), pav).empty());
    const int s = ievietot("INSERT INTO N_SERTIF (GNOS, FAILS) VALUES ('S-1', 'sert.docx')");
    ievietot("INSERT INTO N_SERTIF (GNOS, FAILS) VALUES ('S-2', '')");
    // Two lines share certificate S-1 and still give two documents, since the list goes by line
    // and not by certificate.
    izpildit("UPDATE O_PRCOUT SET ISSERTIF = :S WHERE ISPAVOUT = :P AND ISPRECE IN (:A, :B)",
             {{"S", s}, {"P", pav}, {"A", gab}, {"B", kg}});
    izpildit("UPDATE N_KLPREC SET NETTO = 0.5, IEPAK_KOKSNE = 2 WHERE ISN = :G", {{"G", gab}});
    const auto d = IzrSertifikatuDokumenti(c(), pav);
    ASSERT_EQ(d.size(), 2u);
    EXPECT_EQ(d[0].sablons, "sert.docx");
    // The documents come in ascending order of the line key.
    EXPECT_LT(d[0].rinda, d[1].rinda);
    db::Query q(c());
    // Sets up the query for one line and leaves opening it to the caller.
    IzrSertifikataDati(q, d[0].rinda);
    q.open();
    ASSERT_FALSE(q.eof());
    // Both totals are ten times the values set per piece: 0.5 gives 5 and 2 gives 20.
    EXPECT_DOUBLE_EQ(q.field(u"NETTO_SUMMA").asDouble(), 5);
    EXPECT_DOUBLE_EQ(q.field(u"IEPAK_OKSIS").asDouble(), 20);
    EXPECT_EQ(q.field(u"SERTIFIKATS").asString(), "S-1");
    EXPECT_EQ(q.field(u"KLIENTS").asString(), "Alfa");
    EXPECT_EQ(q.field(u"NR_PAVADZ").asString(), "L1");
}

TEST_F(IzrakstIzvades, ReceiptLocksAndRunsTheRoutineOfTheRegisterKind) {
    std::vector<std::pair<qint64, int>> izsaukti;
    // Notes the waybill and the kind it was called with; its true result is what tells a printed
    // receipt from a mere lock.
    const auto rutina = [&](db::Connection&, TMainFormDati&, qint64 p, int veids, QWidget*) {
        izsaukti.emplace_back(p, veids);
        return true;
    };
    IzrCekaRutinas()[7] = rutina;
    IzrCekaRutinas()[8] = rutina;
    const auto bloks = [&] {
        return db::scalar<QString>(c(), QStringLiteral("SELECT PZ_BLOK FROM O_PAVOUT WHERE ISN = :P"),
                                   {{"P", pav}});
    };
    // a department without a register kind: only the lock
    EXPECT_FALSE(IzrDrukatCeku(c(), d, pav, nullptr));
    // The lock is set although the call returned false.
    EXPECT_EQ(bloks(), "T");
    EXPECT_TRUE(izsaukti.empty());
    izpildit("UPDATE N_DEPART SET KASESAPAR = 7 WHERE ISN = 101");
    EXPECT_TRUE(IzrDrukatCeku(c(), d, pav, nullptr));
    EXPECT_EQ(izsaukti, (std::vector<std::pair<qint64, int>>{{pav, 7}}));
    // a paid waybill gets no receipt
    izpildit("UPDATE O_PAVOUT SET APMAKS_SUM = 1 WHERE ISN = :P", {{"P", pav}});
    EXPECT_THROW(IzrDrukatCeku(c(), d, pav, nullptr), core::Error);
    EXPECT_EQ(izsaukti.size(), 1u);
    // the department-folder command serves only its own kinds, and a paid waybill too
    EXPECT_FALSE(IzrDrukatCeku(c(), d, pav, nullptr, true));
    izpildit("UPDATE N_DEPART SET KASESAPAR = 8 WHERE ISN = 101");
    // The ordinary command does not serve kind 8, as the unpaid call below shows, yet here it
    // throws: the paid check comes before the choice by kind.
    EXPECT_THROW(IzrDrukatCeku(c(), d, pav, nullptr), core::Error);
    izpildit("UPDATE O_PAVOUT SET APMAKS_SUM = 0 WHERE ISN = :P", {{"P", pav}});
    EXPECT_FALSE(IzrDrukatCeku(c(), d, pav, nullptr));
    izpildit("UPDATE O_PAVOUT SET APMAKS_SUM = 1 WHERE ISN = :P", {{"P", pav}});
    EXPECT_TRUE(IzrDrukatCeku(c(), d, pav, nullptr, true));
    EXPECT_EQ(izsaukti, (std::vector<std::pair<qint64, int>>{{pav, 7}, {pav, 8}}));
    // The stored routines refer to the local izsaukti, so they must not outlive this test.
    IzrCekaRutinas().clear();
}

} // namespace
