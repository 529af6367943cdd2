#include "tests/documents/pasutijumi/druka/PasutDrukasTesti.h"

#include "common/output/Sumlat.h"
#include "documents/pasutijumi/druka/PrPasutJorvastForm.h"
#include "documents/pasutijumi/druka/PrPasutijumiVirselForm.h"

namespace {

class PasutVariantiTests : public PasutDrukasTests {
protected:
    void TearDown() override {}
    template <class F> rep::Document sagatavot(F* f, qint64 p) {
        sesija(*f);
        f->PasutijumaIsn = int(p);
        return f->QuickRep1.prepare();
    }
};

// The packages form: packages per line, the 12 % split only, the reverse-charge texts by the order's
// marks, prices before discount whatever was set before, and the line order from the register's check.
TEST_F(PasutVariantiTests, PackagesForm) {
    exec(QStringLiteral("UPDATE N_KLPREC SET SKKASTE=6 WHERE ISN=%1").arg(udens));
    exec(QStringLiteral("UPDATE N_KLPREC SET ELEKTRONIKA='T' WHERE ISN=%1").arg(koks));
    const qint64 p = pasutijums(2, QStringLiteral(", KOMENTARS"), QStringLiteral(", 'Paldies!'"));
    rinda(p, udens, 24, 0.5, 12, -10);
    rinda(p, maize, 2, 1.3, 5);
    TPrPasutijumiVirsel* f = pasutForma<TPrPasutijumiVirsel>();
    f->CenaArAtlaidi = true; // a member left by an earlier caller changes nothing here
    rep::Document d = sagatavot(f, p);
    EXPECT_TRUE(testlib::matchesGolden(rep::dump(d), "tests/documents/pasutijumi/druka/virsel.dump"));
    const std::pair<const char*, const char*> gaidits[] = {
        {"TitleTXT", "RĒĶINS-FAKTŪRA 17"},
        {"SanGNOS", "Maksātājs :"},
        {"Iepakojumi", "|4.00"},
        {"ShCena", "1.300|0.500"},
        {"ShSumma", "2.6000|12.0000"},
        {"lbPvnSamCap", "PVN 12 %"},
        {"lbPvnSam", "1.30"},
        {"lbPvnStd", "0.13"},
        {"lbPvnCap", "PVN KOPĀ"},
        {"BrivTekstsBeigas", ""},
        {"lbApmNoteikumi", "Apmaksas noteikumi: "},
        {"lbElektroniski", "<nav>"},
        {"MaksatajsVal", "<nav>"},
    };
    for (const auto& [el, txt] : gaidits)
        EXPECT_EQ(teksts(d, el), QString::fromUtf8(txt)) << el;

    // grain and electronics marks; a clicked column's order through the register's check
    rinda(p, koks, 1, 10, 21);
    const struct {
        const char* elektron;
        const char* graudi;
        const char* teksts;
    } marks[] = {
        {"T", "T", "* Saskaņā ar PVN likuma 143.1.pantu - PVN Nodokļa apgrieztā maksāšana."},
        {"F", "T", "* Saskaņā ar PVN likuma 143.2.pantu - PVN Nodokļa apgrieztā maksāšana."},
    };
    f->RinduKartiba = QStringLiteral("ARTIKULS DESCENDING");
    for (const auto& m : marks) {
        exec(QStringLiteral("UPDATE O_PASPAV SET ELEKTRONPZ='%1', GRAUDUPZ='%2' WHERE ISN=%3")
                 .arg(QLatin1String(m.elektron), QLatin1String(m.graudi))
                 .arg(p));
        d = sagatavot(f, p);
        EXPECT_EQ(teksts(d, "BrivTekstsBeigas"), QString::fromUtf8(m.teksts));
        EXPECT_EQ(teksts(d, "lbPrecuSummaCap"), "PVN apgrieztais *");
        EXPECT_EQ(teksts(d, "lbBezPvn"), "Bez PVN 13.400");
        EXPECT_EQ(teksts(d, "PRECE"), "Maize|Kokmateriāli|Ūdens 0,5 l");
    }
    // a refused order text falls back to entry order
    f->RinduKartiba = QStringLiteral("1; DROP TABLE O_PASPRC");
    EXPECT_EQ(teksts(sagatavot(f, p), "PRECE"), "Ūdens 0,5 l|Maize|Kokmateriāli");
    // printed on paper it locks the order as the invoice does
    saglabat();
    f->QuickRep1.printer.outputFile = dir.file(QStringLiteral("virsel.pdf"));
    f->QuickRep1.print();
    EXPECT_EQ(
        db::scalar<QString>(z.conn(), QStringLiteral("SELECT PZ_BLOK FROM O_PASPAV WHERE ISN=%1").arg(p)),
        "T");
}

// The customer's order form: title with number and date, bank codes, the 5 % split only, the standard
// rate also without VAT, the conditions on every page; never locked by a print.
TEST_F(PasutVariantiTests, JorvastForm) {
    const qint64 p =
        ins(QStringLiteral("INSERT INTO O_PASPAV (PIEGADPIRCEJS, DATUMS, NR_PAVADZ, ISKLIENT, ISNODALA) "
                           "VALUES (2, '03.04.2024', ' 55', %1, %2) RETURNING ISN")
                .arg(klients)
                .arg(nodala));
    rinda(p, maize, 10, 1, 5, -10);
    rinda(p, udens, 10, 1, 21);
    exec("UPDATE N_ISI SET ISIBANKKODS='HABALV22'");
    saglabat();
    TPrPasutJorvast* f = pasutForma<TPrPasutJorvast>();
    rep::Document d = sagatavot(f, p);
    EXPECT_TRUE(testlib::matchesGolden(rep::dump(d), "tests/documents/pasutijumi/druka/jorvast.dump"));
    const std::pair<const char*, const char*> gaidits[] = {
        {"TitleTXT", "PASŪTĪJUMS 55-03.04.2024"},
        {"NosutGNOS", "Nosūtītājs :"},
        {"SanGNOS", "Saņēmējs :"},
        {"NosutKods", "HABALV22"},
        {"SanKods", "PARXLV22"},
        {"lbPvnSamCap", "PVN 5 %"},
        {"lbPvnSam", "0.45"},
        {"lbPvnStdCap", "PVN 21 %"},
        {"lbPvnCap", "PVN KOPĀ"},
        {"ShCena", "1.000|1.000"},
        {"KopSumma", "21.55"},
    };
    for (const auto& [el, txt] : gaidits)
        EXPECT_EQ(teksts(d, el), QString::fromUtf8(txt)) << el;
    EXPECT_EQ(teksts(d, "SumLatVal"), SumLat(21.55, QString(), QString()));

    const qint64 bez = pasutijums(1);
    rinda(bez, tara, 1, 1, 0);
    saglabat();
    d = sagatavot(f, bez);
    EXPECT_EQ(teksts(d, "lbPvnCap"), "PVN 21 %");
    EXPECT_EQ(teksts(d, "SanGNOS"), "Piegādātājs :");
    f->QuickRep1.printer.outputFile = dir.file(QStringLiteral("jorvast.pdf"));
    f->QuickRep1.print();
    EXPECT_EQ(
        db::scalar<QString>(
            z.conn(), QStringLiteral("SELECT COALESCE(PZ_BLOK,'F') FROM O_PASPAV WHERE ISN=%1").arg(bez)),
        "F");
}

} // namespace
