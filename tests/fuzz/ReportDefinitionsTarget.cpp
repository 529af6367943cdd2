/*
 * Feeds arbitrary bytes to the definition loader and, when it reports no fault, hands the
 * resulting state to the statement builder. Both calls work against the same four-field
 * dictionary, which the seeds use as well, so the seeds' field names are ones the loader can look
 * up.
 */
#include "platform/core/Error.h"
#include "reports/brevnik/BrevnikDati.h"
#include "tests/fuzz/FuzzTarget.h"

// The free report builder's saved definition read back into the window's choices over a small field
// index: any bytes give choices or a message, never a crash; choices read back build their statement
// again.

namespace {

Vardnica vardnica() {
    Vardnica v;
    const auto rinda = [&](const char* apraksts, const char* vards, const char* tips, const char* saite) {
        MyRec r;
        r.FIELD_DESC = QString::fromUtf8(apraksts);
        r.FIELD_NAME = QLatin1String(vards);
        r.FIELD_TYPE = QLatin1String(tips);
        r.FILE_RELA = QLatin1String(saite);
        r.FIELD_LEN = 20;
        v.rindas.push_back({r, QStringLiteral("N_KLPREC"), true, false});
    };
    rinda("Nosaukums", "N_KLPREC.GNOS", "C", "");
    rinda("Cena", "N_KLPREC.PARDCENA1", "N", "");
    rinda("Datums", "N_KLPREC.IEVDAT", "D", "");
    rinda("Grupa", "N_KLPREC.ISPRGRUPA", "N", "N_PRGRUP");
    return v;
}

BrevnikStavoklis sakums() {
    BrevnikStavoklis s;
    s.sakums = QStringLiteral("N_KLPREC");
    return s;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const Vardnica v = vardnica();
    const QByteArray baiti(reinterpret_cast<const char*>(data), qsizetype(size));
    try {
        const IelasitaDefinicija d = LoadFromSQL(DefinicijasRindas(baiti), sakums(), v);
        // Trouble can arrive in two ways: as text in kluda, which skips the builder, or as a
        // thrown core::Error. A throw from the builder lands in the same catch, so it needs a
        // message too.
        if (d.kluda.isEmpty()) BrevnikSQL(d.stavoklis, v);
    } catch (const core::Error& e) {
        if (e.message().isEmpty()) fuzz::fail("a refusal without a message");
    }
    return 0;
}

QVector<QByteArray> fuzzSeeds() {
    const Vardnica v = vardnica();
    BrevnikStavoklis s = sakums();
    for (const VardnicasRinda& r : v.rindas)
        s.ailes.push_back(r.rec);
    QVector<QByteArray> r{DefinicijasBaiti(BrevnikSQL(s, v).rindas)};
    // Covers a byte order mark, CRLF line ends and a number close to the top of the double range.
    r << QByteArray("\xEF\xBB\xBF/* SAKUMS=N_KLPREC */\r\nSELECT N_KLPREC.GNOS\r\nFROM N_KLPREC\r\nWHERE "
                    "(N_KLPREC.PARDCENA1 > 1e308)\r\n");
    return r;
}
