/*
 * Checks the standard invoice form and two forms derived from it, the A5 invoice and the one
 * without VAT. The base fixture writes a waybill with two lines at different VAT rates and drives
 * the form through its public members; the derived fixture adds the two other forms and the first
 * sale prices their discount texts are measured against. Because the forms share a base class, one
 * helper prepares any of them. The tests cover printed texts, run values, missing banks, PDF
 * export and the absence of side effects on the waybill.
 */
#include "tests/documents/izrakstisana/druka/IzrDrukasTesti.h"

#include "common/output/KlientaApmaina.h"
#include "common/output/Sumlat.h"
#include "documents/izrakstisana/druka/PrRekinsA5Form.h"
#include "documents/izrakstisana/druka/PrRekinsBezPVNForm.h"
#include "documents/izrakstisana/druka/PrRekinsForm.h"

#include <QFile>

namespace {

class PrRekinsTests : public IzrFormuTests {
protected:
    void SetUp() override {
        IzrFormuTests::SetUp();
        forma = izrForma<TPrRekinsForm>();
        forma->IzsniedzejaVards = QStringLiteral("Anna Ozola");
        exec("UPDATE N_ISI SET ISIBANKKODS='HABALV22'");
    }

    // Water at 21 % with a comment, bread at 12 %.
    qint64 rekins(int bankNr = 1) {
        // bankNr goes into BANK_NR, which decides whose requisites the standard invoice prints:
        // with 1 the firm's, with 2 the department's.
        const qint64 pz =
            ins(QStringLiteral("INSERT INTO O_PAVOUT (DATUMS, NR_PAVADZ, PZ_SERIJA, ISKLIENT, ISNODALA, "
                               "BANK_NR, APM_LIDZ, DAT_ATKR, KOMENTARS) VALUES ('05.03.2024', '123', "
                               "'AB', %1, %2, %3, '20.03.2024', '06.03.2024', 'Paldies!') RETURNING ISN")
                    .arg(klients)
                    .arg(nodala)
                    .arg(bankNr));
        // Net 10 x 1 less 10 % = 9.00 with 1.89 VAT. The bread below is 2 x 2.5 = 5.00 with 0.60
        // VAT, so the waybill comes to 16.49.
        exec(QStringLiteral(
                 "INSERT INTO O_PRCOUT (ISPAVOUT, ISPRECE, DAUDZUMS, CENA, NODOKLIS, PIECENOJ, PRECKOMENT) "
                 "VALUES (%1, %2, 10, 1, 21, -10, 'Aukstais')")
                 .arg(pz)
                 .arg(udens));
        exec(QStringLiteral(
                 "INSERT INTO O_PRCOUT (ISPAVOUT, ISPRECE, DAUDZUMS, CENA, NODOKLIS, PIECENOJ) VALUES "
                 "(%1, %2, 2, 2.5, 12, 0)")
                 .arg(pz)
                 .arg(maize));
        return pz;
    }
    // All the switches are written on each call, since the same form is run repeatedly and would
    // keep the values of the run before.
    rep::Document sagatavot(qint64 pz, bool bezRekv, bool elDok, bool bezPvn) {
        forma->PavadzISN = int(pz);
        forma->BezRekvizitiem = bezRekv;
        forma->ArElDokPazinojumu = elDok;
        forma->CenasBezPVN = bezPvn;
        return forma->QuickRep1.prepare();
    }
    // Tells an element that is not on the page, "<nav>", from one printed with an empty text, "".
    // Repeated elements, such as the price of each line, are joined with '|' in the order textsOf
    // returns them.
    QString teksts(const rep::Document& d, const char* el) {
        const QStringList t = textsOf(d, QString::fromLatin1(el));
        return t.isEmpty() ? QStringLiteral("<nav>") : t.join(QLatin1Char('|'));
    }
    TPrRekinsForm* forma = nullptr;
};

// The register's four entries differ only in the three switches.
TEST_F(PrRekinsTests, FourEntriesPrintTheirDumps) {
    const qint64 pz = rekins();
    const struct {
        const char* dump;
        bool bezRekv, elDok, bezPvn;
    } cases[] = {
        {"rekins", false, false, false},
        {"rekins_bez_rekviziitiem", true, false, false},
        {"rekins_el_dok", false, true, false},
        {"rekins_el_dok_bez_pvn", false, true, true},
    };
    // bezPvn changes the unit prices only. With VAT they are 0.90 x 1.21 = 1.089 and 2.50 x 1.12 =
    // 2.800, without it 0.900 and 2.500, while the VAT line and the total of 16.49 stay the same
    // in all four runs.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dump);
        const rep::Document d = sagatavot(pz, c.bezRekv, c.elDok, c.bezPvn);
        EXPECT_TRUE(testlib::matchesGolden(
            rep::dump(d),
            QStringLiteral("tests/documents/izrakstisana/druka/%1.dump").arg(QLatin1String(c.dump))));
        EXPECT_EQ(teksts(d, "TitleTXT"), "RĒĶINS : AB 123");
        EXPECT_EQ(teksts(d, "NosutGNOS1"), c.bezRekv ? "<nav>" : "SIA Zovade");
        EXPECT_EQ(teksts(d, "DTKlients"), "SIA Piegādātājs");
        EXPECT_EQ(teksts(d, "lbElektroniski") != QLatin1String("<nav>"), c.elDok);
        EXPECT_EQ(teksts(d, "shCena"), c.bezPvn ? "0.900|2.500" : "1.089|2.800");
        EXPECT_EQ(teksts(d, "lbPVN"), "PVN 12    0.60 PVN 21    1.89");
        EXPECT_EQ(teksts(d, "DTKopsumma"), "16.49");
        EXPECT_EQ(teksts(d, "SumLatVal"), SumLat(16.49, QString(), QString()));
    }
    // One row is expected for each prepare() in the loop, so preparing alone is enough to be
    // counted.
    EXPECT_EQ(atskaitesRindas(z.conn(), QStringLiteral("PrRekinsForm RĒĶINS")), 4);
}

// The register hands its values over as run values of the same names: the run takes them into the
// form's members, whatever their kind, and leaves other values alone.
TEST_F(PrRekinsTests, ValuesHandedOverAsRunValues) {
    const qint64 pz = rekins();
    forma->UzstaditParametru(QStringLiteral("PavadzISN"), int(pz));
    forma->UzstaditParametru(QStringLiteral("IzsniedzejaVards"), QStringLiteral("Jānis"));
    forma->UzstaditParametru(QStringLiteral("BezRekvizitiem"), true);
    // An int for a bool member: the value has to be converted, not skipped for its different type.
    forma->UzstaditParametru(QStringLiteral("CenasBezPVN"), 1);
    // The form has no use for this name; the run must go through without it disturbing the other
    // values.
    forma->UzstaditParametru(QStringLiteral("CitaVertiba"), 5);
    EXPECT_EQ(forma->PavadzISN, 0); // taken at the run
    const rep::Document d = forma->QuickRep1.prepare();
    EXPECT_EQ(d.pages.size(), 1u);
    EXPECT_EQ(forma->PavadzISN, int(pz));
    EXPECT_EQ(forma->IzsniedzejaVards, QStringLiteral("Jānis"));
    EXPECT_TRUE(forma->BezRekvizitiem);
    EXPECT_TRUE(forma->CenasBezPVN);
    // This switch was not handed over, so it keeps its default.
    EXPECT_FALSE(forma->ArElDokPazinojumu);
    // The form must not keep a pointer to the run's data once prepare() has returned.
    EXPECT_EQ(forma->IzrDati, nullptr);
}

// A buyer without a bank still gets a page; the department's requisites under bank choice 2.
TEST_F(PrRekinsTests, BuyerWithoutBankAndDepartmentRequisites) {
    exec(QStringLiteral("UPDATE N_KLIENT SET ISBANKA=NULL WHERE ISN=%1").arg(klients));
    const rep::Document d = sagatavot(rekins(2), false, false, false);
    // A client with no bank must not drop the waybill from the printed data. ASSERT stops here if
    // it does, as the texts below would then all fail for the same reason.
    ASSERT_EQ(d.pages.size(), 1u);
    EXPECT_EQ(teksts(d, "DTBanka"), "");
    EXPECT_EQ(teksts(d, "NosutGNOS1"), "Noliktava Rīga");
    EXPECT_EQ(teksts(d, "NosutKonts1"), "LV22DEP");
}

// The senders' PDF: the statement and the totals are in the file's text.
TEST_F(PrRekinsTests, SenderPdfShowsTheStatement) {
    if (!irPdftotext()) GTEST_SKIP() << "pdftotext is not installed";
    // exportFile prepares the document itself, so the members are set here and sagatavot is not
    // used.
    forma->PavadzISN = int(rekins());
    forma->BezRekvizitiem = false;
    forma->ArElDokPazinojumu = true;
    forma->CenasBezPVN = true;
    const QString pdf = dir.file(QStringLiteral("rekins.pdf"));
    forma->QuickRep1.exportFile(pdf);
    const QString t = pdfTeksts(pdf);
    EXPECT_TRUE(t.contains(QStringLiteral("RĒĶINS : AB 123"))) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("Rēķins sagatavots elektroniski"))) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("16.49"))) << t.toStdString();
}

// Adds the two derived forms to the base fixture, whose waybill, client and standard form remain
// available.
class MaziRekiniTests : public PrRekinsTests {
protected:
    void SetUp() override {
        PrRekinsTests::SetUp();
        a5 = izrForma<TPrRekinsA5Form>();
        a5->IzsniedzejaVards = QStringLiteral("Anna Ozola");
        bezPvn = izrForma<TPrRekinsBezPVN>();
    }
    // Hides the base fixture's four-argument sagatavot, so only this one can be called by its
    // plain name here. It leaves the switches of the form as they are.
    rep::Document sagatavot(TPrRekinsForm* f, qint64 pz) {
        f->PavadzISN = int(pz);
        return f->QuickRep1.prepare();
    }
    // The first sale price is compared with the line's price including VAT, so it is given with
    // VAT too.
    void pirmaCena(qint64 prece, double cena) {
        exec(QStringLiteral("UPDATE N_KLPREC SET PARDCENA1=%1 WHERE ISN=%2").arg(cena).arg(prece));
    }
    TPrRekinsA5Form* a5 = nullptr;
    TPrRekinsBezPVN* bezPvn = nullptr;
};

// The A5 invoice: the firm's requisites whatever the bank choice, the number without its series, the
// buyer without a bank, and the discount against the first sale price.
TEST_F(MaziRekiniTests, A5Invoice) {
    // The included discount is (1.21 - 1.089) x 10 = 1.21 for the water. The bread's first price
    // equals its price of 2.800 and adds nothing.
    pirmaCena(udens, 1.21);
    pirmaCena(maize, 2.8);
    exec(QStringLiteral("UPDATE N_KLIENT SET ISBANKA=NULL WHERE ISN=%1").arg(klients));
    // Bank choice 2 would bring the department's requisites on the standard invoice; here the
    // firm's are still expected.
    const rep::Document d = sagatavot(a5, rekins(2));
    EXPECT_TRUE(testlib::matchesGolden(rep::dump(d), "tests/documents/izrakstisana/druka/rekins_a5.dump"));
    ASSERT_EQ(d.pages.size(), 1u);
    EXPECT_EQ(d.pages[0].sizeMm, QSizeF(148, 210));
    const struct {
        const char* element;
        const char* text;
    } cases[] = {
        {"TitleTXT", "RĒĶINS"},
        {"DTNumurs", "123"},
        {"QRDBText4", "05.03.2024"},
        {"NosutGNOS1", "SIA Zovade"},
        {"NosutBankaKods1", "HABALV22"},
        {"DTKlients", "SIA Piegādātājs"},
        {"DTBanka", ""},
        {"DTNosaukums", "Ūdens 0,5 l|Maize"},
        {"shCena", "1.089|2.800"},
        {"shSumma", "10.890|5.600"},
        {"DTArtikuls", "<nav>"},
        {"lbPVN", "21 % pievienotās vērtības nodoklis"},
        {"shTxtAtlaide", "Ierēķinātā atlaides summa 1.21"},
        {"shVardsUzvards", "Anna Ozola"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(teksts(d, c.element), QString::fromUtf8(c.text)) << c.element;
    EXPECT_EQ(atskaitesRindas(z.conn(), QStringLiteral("PrRekinsA5Form RĒĶINS")), 1);

    // the discount line by its size
    const struct {
        double udensCena;
        const char* teksts;
    } atlaides[] = {{1.089, ""}, {1.0894, ""}, {1.139, "Ierēķinātā atlaides summa 0.50"}};
    // The bread's first price is still 2.8, so only the water counts. At 1.0894 the difference is
    // 0.0004 x 10 = 0.004, too small to print at two decimals, and the line stays empty; at 1.139
    // it is 0.05 x 10 = 0.50.
    for (const auto& a : atlaides) {
        pirmaCena(udens, a.udensCena);
        EXPECT_EQ(teksts(sagatavot(a5, rekins()), "shTxtAtlaide"), QString::fromUtf8(a.teksts))
            << a.udensCena;
    }
}

// The invoice without VAT: no supplier, no VAT lines, the first sale price beside each line, and the
// further discount of the waybill with its other costs.
TEST_F(MaziRekiniTests, InvoiceWithoutVat) {
    // Only the water gets a first sale price in this test, hence the empty second part of
    // DTPardCena1. The further discount of 1.000 is the 10 % taken off the water's 10 x 1.
    pirmaCena(udens, 1.21);
    const qint64 pz = rekins();
    const rep::Document d = sagatavot(bezPvn, pz);
    EXPECT_TRUE(
        testlib::matchesGolden(rep::dump(d), "tests/documents/izrakstisana/druka/rekins_bez_pvn.dump"));
    const struct {
        const char* element;
        const char* text;
    } cases[] = {
        {"TitleTXT", "RĒĶINS"},
        {"DTNumurs", "123"},
        {"NosutGNOS1", "<nav>"},
        {"lbSanCap", "ADRESĀTS :"},
        {"DTArtikuls", "A-1|M-1"},
        {"shCena", "1.089|2.800"},
        {"DTPardCena1", "1.210|"},
        {"lbPVN", "<nav>"},
        {"shTxtAtlaide", "Papildus atlaide"},
        {"shAtlaideSum", "     1.000"},
        {"lbApmaksaiCap", "SUMMA APMAKSAI BEZ PVN"},
        {"DTKopsumma", "16.49"},
        {"DTKomentars", "Paldies!"},
        {"shVardsUzvards", "<nav>"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(teksts(d, c.element), QString::fromUtf8(c.text)) << c.element;
    // other costs count back in: 1.00 of them leaves nothing further
    exec(QStringLiteral("UPDATE O_PAVOUT SET CITAS_IZM=-1 WHERE ISN=%1").arg(pz));
    EXPECT_EQ(teksts(sagatavot(bezPvn, pz), "shTxtAtlaide"), "");
}

// No invoice locks its waybill or hands it over, whatever the run.
TEST_F(MaziRekiniTests, InvoicesNeitherLockNorHandOver) {
    // The recorder stands in for the real exchange and collects what is handed over. It is a local
    // object, so the pointer to it is taken back below, before the test ends.
    IerakstitApmainu apmaina;
    IestatitKlientaApmainu(&apmaina);
    exec(QStringLiteral("UPDATE N_KLIENT SET FTP_TIPS=1 WHERE ISN=%1").arg(klients));
    const qint64 pz = rekins();
    // The casts give the braced list a single element type; without them the range could not be
    // deduced.
    for (TPrRekinsForm* f : {forma, static_cast<TPrRekinsForm*>(a5), static_cast<TPrRekinsForm*>(bezPvn)}) {
        SCOPED_TRACE(f->FormasVards().toStdString());
        f->PavadzISN = int(pz);
        f->QuickRep1.printer.outputFile = dir.file(QStringLiteral("druka.pdf"));
        // Both ways out are tried for each form, printing and exporting, since either could lock
        // the waybill or hand it over.
        f->QuickRep1.print();
        f->QuickRep1.exportFile(dir.file(QStringLiteral("rekins.pdf")));
    }
    IestatitKlientaApmainu(nullptr);
    EXPECT_EQ(
        db::scalar<QString>(
            z.conn(), QStringLiteral("SELECT COALESCE(PZ_BLOK,'F') FROM O_PAVOUT WHERE ISN=%1").arg(pz)),
        "F");
    EXPECT_TRUE(apmaina.nodosanas.isEmpty());
}

} // namespace
