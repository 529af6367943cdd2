/*
 * Writes a camt.053 statement with one oversized text to a temporary file, feeds it to the bank
 * import window opened from Payments, and checks the single message shown, the empty list and an
 * unchanged O_APMAKS count.
 */
#include "KlerkaFixture.h"
#include "KlerkaSoli.h"
#include "documents/apmaksas/ApmaksasForm.h"
#include "documents/apmaksas/BankasImportsForm.h"
#include "platform/db/Sql.h"
#include <QAction>
#include <QFile>

// A bank statement whose one payment detail holds 100 MB, read in Payments: the window refuses it at
// once with the line where the detail starts, lists nothing and books nothing.
TEST_F(KlerkaDiena, BankStatementWithAHugePaymentDetailRefused) {
    // The bare file name comes back in the expected message, so renaming the file means changing
    // that text too.
    const QString fails = tmp.file(QStringLiteral("izraksts.xml"));
    {
        // The inner block closes the file before the import reads it; otherwise buffered data
        // could still be missing from disk.
        QFile f(fails);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                "<Document xmlns=\"urn:iso:std:iso:20022:tech:xsd:camt.053.001.02\"><BkToCstmrStmt>\n"
                "<GrpHdr><MsgId>S-1</MsgId><CreDtTm>2026-01-20T08:00:00</CreDtTm></GrpHdr><Stmt><Id>1</Id>"
                "<Acct><Id><IBAN>LV55HABA0551099999999</IBAN></Id></Acct>\n"
                "<Ntry><Amt Ccy=\"EUR\">1.00</Amt><CdtDbtInd>CRDT</CdtDbtInd><Sts>BOOK</Sts>"
                "<BookgDt><Dt>2026-01-20</Dt></BookgDt><AcctSvcrRef>20260120001</AcctSvcrRef>"
                "<NtryDtls><TxDtls><AmtDtls><TxAmt><Amt Ccy=\"EUR\">1.00</Amt></TxAmt></AmtDtls>\n"
                "<RmtInf><Ustrd>");
        const QByteArray gabals(1 << 20, 'a');
        for (int i = 0; i < 100; ++i)
            f.write(gabals);
        f.write("</Ustrd></RmtInf></TxDtls></NtryDtls></Ntry></Stmt></BkToCstmrStmt></Document>\n");
    }
    // Counted before the import, so the check doesn't depend on how many payments the
    // demonstration data holds.
    const int apmaksas = db::scalar<int>(c(), "SELECT COUNT(*) FROM O_APMAKS");
    auto* r = Atvert<TApmaksas>({QStringLiteral("Dati"), QStringLiteral("Apmaksa")});
    ASSERT_TRUE(r);
    QWidget* logs = klerkasoli::BankasImports(r);
    ASSERT_TRUE(logs);
    testlib::Window b = klerks.on(logs);
    klerks.chooseFile(fails);
    b.press(QStringLiteral("ISO - XML"));
    EXPECT_EQ(klerks.shown(),
              QStringList{QStringLiteral("Failā izraksts.xml 5. rindā: teksts starp XML birkām ir garāks par "
                                         "65536 baitiem. Nekas nav ielasīts; izlabojiet failu un lasiet to "
                                         "vēlreiz.")});
    EXPECT_EQ(b.rows(), 0);
    EXPECT_EQ(db::scalar<int>(c(), "SELECT COUNT(*) FROM O_APMAKS"), apmaksas);
}
