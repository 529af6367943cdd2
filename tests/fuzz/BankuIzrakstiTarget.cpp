/*
 * Reads the same bytes with LasitIzrakstu under six statement formats and two atlase values,
 * twelve readings for one input, and stops the run through fuzz::fail when a result breaks a rule.
 * The settings in iz are filled once and only atlase changes between readings. The length limits
 * hold for all six formats, while the checks on sums, dates and statement counts are for ISO
 * alone.
 */
#include "documents/apmaksas/BankuLasitaji.h"
#include "tests/fuzz/FuzzTarget.h"

// Every statement reader over the same bytes: each ends with lines or with one message, never both.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray dati(reinterpret_cast<const char*>(data), qsizetype(size));
    IzrakstaIzvele iz;
    iz.kodejumi = QStringLiteral("INB|1|0|\n");
    // The name is just the number as text, so 7 gives "7": no client list is needed and the same
    // bytes give the same names on each run.
    iz.klientaNosaukums = [](int k) { return QString::number(k); };
    for (IzrakstaFormats f :
         {IzrakstaFormats::SwedLV, IzrakstaFormats::FidaVista, IzrakstaFormats::RIB,
          IzrakstaFormats::DNBIgaunija, IzrakstaFormats::ISO, IzrakstaFormats::SwedFaktorings})
        for (int atlase : {2, 3}) {
            iz.atlase = atlase;
            const IzrakstaNolasijums n = LasitIzrakstu(f, dati, iz, QStringLiteral("f"));
            // Equal answers are the two bad cases: both empty means the reader said nothing, both
            // filled means it gave lines along with a message.
            if (n.kluda.isEmpty() == n.rindas.isEmpty()) fuzz::fail("lines and a message, or neither");
            for (const IzrakstaRinda& r : n.rindas)
                if (r.numurs.size() > 20 || r.klients.size() > 100 || r.pamats.size() > 200)
                    fuzz::fail("a value longer than its field");
            if (f != IzrakstaFormats::ISO) continue;
            // every camt line pays a positive sum on a real day, and is counted in its statement
            int rindas = 0;
            // Two statements that count 2 and 1 lines need exactly 3 lines in n.rindas.
            for (const IzrakstaKopsavilkums& k : n.izraksti)
                rindas += k.rindas;
            if (n.kluda.isEmpty() && rindas != n.rindas.size())
                fuzz::fail("lines not counted in a statement");
            // The sum is tested as "not above zero" so that a NaN fails too; r.summa <= 0 would
            // let it pass.
            for (const IzrakstaRinda& r : n.rindas)
                if (!(r.summa > 0) || !r.datums.isValid()) fuzz::fail("a camt line without a sum or a date");
        }
    return 0;
}

// Each seed goes through all the readers, not only the one whose format it resembles. Among the
// edge cases are a sum with a no-break space between its thousands (1 250,5) and a camt batch that
// announces 2 transactions but details one.
QVector<QByteArray> fuzzSeeds() {
    return {
        "\"a\";\"20\";\"02.03.2026\";\"SIA|/1||/B|/"
        "LV1\";\"p\";\"1,5\";\"EUR\";\"K\";\"123456789\";\"INB\";\"\"\r\n",
        "<Ntry><Amt Ccy=\"EUR\">1</Amt><CdtDbtInd>CRDT</CdtDbtInd><BookgDt><Dt>2026-03-02</Dt></BookgDt>"
        "<RltdPties><Dbtr><Nm>A</Nm></Dbtr></RltdPties><RmtInf><Ustrd>x</Ustrd></RmtInf></Ntry>",
        "<?xml version=\"1.0\" "
        "encoding=\"UTF-8\"?>\n<TrxSet>\n<BookDate>2026-03-02</BookDate>\n<CorD>C</CorD>\n"
        "<AccAmt>1</AccAmt>\n<Name>A</Name>\n<LegalId>1</LegalId>\n</TrxSet>\n",
        "E;1;02.03.2026;EE1;A;;MK;C;1\xC2\xA0"
        "250,5;EUR;;x\n",
        "<PmtNr>1</PmtNr>\n<PmtDate>05.03.2026</PmtDate>\n<Res_Buyer>\n<InvBuyerName>A</InvBuyerName>\n"
        "<InvAmtPaid>1</InvAmtPaid>\n</Res_Buyer>\n",
        "<Document xmlns=\"urn:iso:std:iso:20022:tech:xsd:camt.053.001.08\"><BkToCstmrStmt><Stmt><Ntry>"
        "<Amt Ccy=\"EUR\">1</Amt><CdtDbtInd>DBIT</CdtDbtInd><Sts><Cd>BOOK</Cd></Sts><BookgDt><DtTm>"
        "2026-03-02T10:00:00</DtTm></BookgDt><NtryDtls><Btch><NbOfTxs>2</NbOfTxs></Btch><TxDtls><Refs>"
        "<EndToEndId>E</EndToEndId></Refs><Amt Ccy=\"EUR\">1</Amt><RltdPties><Cdtr><Pty><Nm>A</Nm></Pty>"
        "</Cdtr></RltdPties><RtrInf><Rsn><Cd>AC06</Cd></Rsn></RtrInf></TxDtls></NtryDtls></Ntry></Stmt>"
        "</BkToCstmrStmt></Document>",
        "\xEF\xBB\xBF<a></",
        "\xFF\xFE<\0a\0",
    };
}
