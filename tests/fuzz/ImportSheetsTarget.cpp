/*
 * Turns the input into sheets once and runs each mapping over the first of them, under a made-up
 * file name of its own. The rows that come back are checked for finite, bounded numbers, valid
 * dates and required texts. A core::Error counts as a proper refusal when its message holds that
 * file name, and a refusal by one mapping does not keep the next from running. The seeds use the
 * same text notation, with impossible dates, NaN and huge numbers among good cells.
 */
#include "documents/atlikumi/AktaImporti.h"
#include "documents/parcenosana/AkcijuImportsXLS.h"
#include "documents/parcenosana/VirselImports.h"
#include "documents/pasutijumi/PasutijumuImportsFimkor.h"
#include "documents/pasutijumi/PasutijumuImportsPemblor.h"
#include "documents/pasutijumi/PasutijumuImportsVirsel.h"
#include "platform/core/Error.h"
#include "tests/fuzz/FuzzTarget.h"
#include "tests/fuzz/SheetText.h"
#include <cmath>

// The order, promotion, price and stock-count workbooks' mappings of cells to values, without the file
// reader in front or the database behind. Input: sheets written as text (fuzz::sheetsFromText). Each
// gives its rows or one message naming the file, never a crash, a number that is none or absurd, or a
// date that is no day.

namespace {

// Finiteness needs its own test, since NaN compares false with any bound and would slip past the
// second condition. With the default bound 1e9 itself passes and 1e300 fails.
void skaitlis(double v, double robeza = 1e9) {
    if (!std::isfinite(v) || std::fabs(v) > robeza) fuzz::fail("a number that is none or absurd");
}

// The name in fails must be the one the lambda hands to its reader, because the message is
// searched for it. Only core::Error is caught here; an exception of another type goes on to the
// caller.
template <typename F> void parbaudit(const char* fails, F lasit) {
    try {
        lasit();
    } catch (const core::Error& e) {
        if (!e.message().contains(QString::fromLatin1(fails)))
            fuzz::fail("a message without the file's name");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QVector<office::SheetTable> l =
        fuzz::sheetsFromText(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    // first() needs a non-empty list, so this relies on sheetsFromText giving a sheet for empty
    // input too. The reference points into l, which must outlive the lambdas below.
    const office::SheetTable& t = l.first();
    parbaudit("F.xlsx", [&] {
        for (const FimkorRindasDati& r : FimkorRindas(t, QStringLiteral("F.xlsx"))) {
            if (!r.datums.isValid()) fuzz::fail("a transport without its date");
            skaitlis(r.daudzums);
            for (const auto& [artikuls, cena] : r.rindas)
                skaitlis(cena);
        }
    });
    parbaudit("P.xlsx", [&] {
        for (const PemblorRinda& r : PemblorRindas(t, QStringLiteral("P.xlsx"))) {
            if (r.pircejs.isEmpty() || r.nosaukums.isEmpty()) fuzz::fail("an item without buyer or name");
            if (r.cena) skaitlis(*r.cena);
        }
    });
    parbaudit("V.xls", [&] {
        for (const int n : VirselKolonnuNodalas(t, QStringLiteral("V.xls")))
            if (n < 1) fuzz::fail("a department key below 1");
    });
    AkcijuImportaKolonnas maza;
    // A second column layout, packed into columns 1 to 6, runs beside the default one. It fits the
    // seed row that starts with A-2: article A-2, price 1.5, dates 1.3.2024 and 0000-00-00, then
    // 0,4 and 1e300.
    maza.Artikuls = 1, maza.Cena = 2, maza.AkcijaNo = 3, maza.AkcijaLidz = 4, maza.IepCena = 5,
    maza.Litraza = 6;
    maza.AkcijaVeids = maza.IepCenaDatumsNo = maza.IepCenaDatumsLidz = 0;
    for (const AkcijuImportaKolonnas& k : {AkcijuImportaKolonnas{}, maza})
        parbaudit("A.xlsx", [&] {
            for (const AkcijuImportaRinda& r : AkcijuRindas(t, k, QStringLiteral("A.xlsx"))) {
                if (r.artikuls.isEmpty()) fuzz::fail("a promotion row without its article");
                // Absent dates are accepted; only a date that is present must be a real day.
                for (const auto& d : r.datumi)
                    if (d && !d->isValid()) fuzz::fail("a date that is no day");
                skaitlis(r.cena);
                skaitlis(r.iepCena);
                skaitlis(r.litraza);
            }
        });
    // Each row has its own parbaudit, so a refused row does not hide those after it. The row
    // number passed is the index plus 2: rows[0] goes in as 2, rows[3] as 5.
    for (qsizetype i = 0; i < t.rows.size(); ++i)
        parbaudit("VI.xlsx", [&] { VirselRindasLauki(t.rows[i], QStringLiteral("VI.xlsx"), int(i + 2)); });
    parbaudit("T.xlsx", [&] {
        for (const atlikumi::AktaTabulasRinda& r : atlikumi::AktaTabulasRindas(t, QStringLiteral("T.xlsx"))) {
            if (r.artikuls.isEmpty()) fuzz::fail("a count row without its article");
            skaitlis(r.daudzums);
            skaitlis(r.iepCena);
            skaitlis(r.pardCena);
        }
    });
    return 0;
}

// Each seed is shaped for one mapping, in the order of the calls above, yet all the mappings run
// over it and so also meet layouts that are not theirs.
QVector<QByteArray> fuzzSeeds() {
    return {
        "Lapa1\nCAV #\tPZ numurs\tDATUMS\tNodaļa\tPircēja kods\tAģents\tKontraktors\tTransporta aprēķina "
        "veids\tTRPAK Klientam\tCena bez PVN klientam\tTRPAK mežam\tCena bez PVN mežam\tDaudzums\n"
        "CAV-1\tT-1\t@2026-12-10\tNB\tA1\tAnna\tKokvedējs\tPPR\tTRK\t#3.2\tTRM\t1,1\t#12.5\n"
        "CAV-2\tT-2\t31.02.2026\tNB\tA1\tAnna\tKokvedējs\tPPR\tTRK\t#3.2\tTRM\t1,1\tNaN\n",
        "Sheet1\nx\nZane Kalna\t#1\tzaļa\txl\tAB1\tKrekls\t#12.1\nAnna\t#2\t\t\t12\tCepure\t12,5\n"
        "Juris\t#3\t\t\tZZ\tZeķes\tabc\n",
        "Sheet1\nx\n\n\n\t\t\t#7\t#8\tx\n\tART1\tViens\t#4\t3\t#-1\n\tART2\tDivi\t\t1e308\n\t\tBeigas\t#7\n",
        "Akcijas\nK1\tK2\tK3\tK4\tK5\tK6\tK7\tK8\tK9\tK10\tK11\tK12\tK13\tK14\tK15\tK16\tK17\tK18\tK19\tK20\t"
        "K21\t"
        "K22\n\t\tMarts\t\tA-1\tŪdens\t#0.5\t\t\t\t\t\t#0.4\t#0.99\t\t\t\t\t\t\t@2024-03-01\t31.02.2026\n"
        "A-2\t#1.5\t1.3.2024\t0000-00-00\t0,4\t#1e300\n",
        "Cenas\nA\n\t\t\t\t\t\tV-100\tŪdens\t#1.45\t2,40\tnav\t#1e308\n",
        "Lapa\nARTIKULS\tDAUDZUMS\tIEP_CENA\tPARD_CENA\tSERTIF_GNOS\nA1\t#2\t1,25\t#4\tS1\nB2\t\t!\t\t\n"
        "C3\tNaN\t#0\t#0\t\n",
    };
}
