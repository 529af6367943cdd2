#include "tests/documents/pasutijumi/druka/PasutDrukasTesti.h"

#include "common/output/Sumlat.h"
#include "documents/pasutijumi/druka/PrPasutijumiRekinsForm.h"

namespace {

class PasutRekinsTests : public PasutDrukasTests {
protected:
    void SetUp() override {
        PasutDrukasTests::SetUp();
        forma = GetPrPasutijumiRekins(nullptr);
    }
    void TearDown() override { delete PrPasutijumiRekins; }
    rep::Document sagatavot(qint64 p) {
        forma->PasutijumaIsn = int(p);
        return forma->QuickRep1.prepare();
    }
    // Water at 21 % with a 10 % discount, bread at 5 %, deposit bottles at 0 %; a comment.
    qint64 parasts(int veids = 2) {
        const qint64 p = pasutijums(veids, QStringLiteral(", KOMENTARS"), QStringLiteral(", 'Paldies!'"));
        rinda(p, udens, 20, 0.5, 21, -10, 10);
        rinda(p, maize, 2, 1.3, 5, 0, 2);
        rinda(p, tara, 10, 0.1, 0, 0, 5);
        return p;
    }
    TPrPasutijumiRekins* forma = nullptr;
};

TEST(PasutDrukasPalgi, NumberTermsPaymentsVatReverse) {
    EXPECT_EQ(PasutijumaNumurs(" A ", " 17"), "A-17");
    EXPECT_EQ(PasutijumaNumurs("", "17"), "17");

    const QDate lidz(2024, 3, 31);
    const struct {
        const char* teksts;
        double kopsumma;
        const char* rindas;
    } termini[] = {
        // the second term is cut at what is left of the total; no final line
        {"15.03.2024|300|30|\r\n20.03.2024|400||Avanss\r\n", 500,
         "1. Maksājums EUR 300.00(30%) līdz 15.03.2024#Avanss-EUR 200.00 līdz 20.03.2024"},
        {"15.03.2024|100||", 500,
         "1. Maksājums EUR 100.00 līdz 15.03.2024#Galīgais maksājums EUR 400.00 līdz 31.03.2024"},
        // a zero term and a term after the total is covered: empty lines, the count stands
        {"01.03.2024|0||\n02.03.2024|500||\n03.03.2024|50||", 500,
         "#1. Maksājums EUR 500.00 līdz 02.03.2024#"},
    };
    for (const auto& t : termini) {
        SCOPED_TRACE(t.teksts);
        EXPECT_EQ(ApmaksasNosacijumuRindas(QString::fromUtf8(t.teksts), t.kopsumma, lidz).join(u'#'),
                  QString::fromUtf8(t.rindas));
    }

    EXPECT_EQ(ApmaksasDokumentuTeksts({{"AV-12", 100}}, "X", 50, 121),
              "Apmaksas dok.:AV-12 EUR 100.00, Atlikums 21.00");
    EXPECT_EQ(ApmaksasDokumentuTeksts({}, "Kase 5", 21, 121),
              "Apmaksas dok.:Kase 5 EUR 21.00, Atlikums 100.00");
    EXPECT_EQ(ApmaksasDokumentuTeksts({}, "", 0, 121), "Apmaksas dok.:");

    const struct {
        double pvn5, pvn12, kopa;
        const char* gaidits;
    } pvn[] = {
        {0, 0, 21, "||||PVN 21 %"},
        {0, 0, 0, "||||PVN 0 %"},
        {5, 12, 38, "PVN 5,12 %|17.00|PVN 21 %|21.00|PVN KOPĀ"},
        {0, 12, 33, "PVN 12 %|12.00|PVN 21 %|21.00|PVN KOPĀ"},
        {5, 0, 5, "PVN 5 %|5.00|PVN 21 %|0.00|PVN KOPĀ"},
    };
    for (const auto& c : pvn) {
        const PvnSadalijums s = PvnSadalit(c.pvn5, c.pvn12, c.kopa, 21);
        EXPECT_EQ(QStringList(
                      {s.samazinataParaksts, s.samazinata, s.standartaParaksts, s.standarta, s.kopaParaksts})
                      .join(u'|'),
                  QString::fromUtf8(c.gaidits));
        EXPECT_EQ(s.sadalits, c.pvn5 != 0 || c.pvn12 != 0);
    }

    const std::pair<int, const char*> reversi[] = {{2, "143."},   {3, "142."},   {4, "143.1."}, {5, "143.2."},
                                                   {7, "143.4."}, {8, "143.5."}, {9, "142."}};
    for (const auto& [k, pants] : reversi)
        EXPECT_EQ(ReversaTeksts(k), QStringLiteral("* Saskaņā ar PVN likuma %1pantu - PVN Nodokļa apgrieztā "
                                                   "maksāšana.")
                                        .arg(QLatin1String(pants)));
    for (int k : {0, 1, 6, 10})
        EXPECT_EQ(ReversaTeksts(k), "");
}

// The invoice as the invoice button prints it, against its kept dump, and what each caller row of the
// print items changes.
TEST_F(PasutRekinsTests, CallerRows) {
    const qint64 p = parasts();
    EXPECT_TRUE(
        testlib::matchesGolden(rep::dump(sagatavot(p)), "tests/documents/pasutijumi/druka/rekins.dump"));
    const struct {
        const char* rinda;
        int veids;
        bool arAtlaidi, apstiprinatie, elektroniski, bezIzsniedzeja;
        std::vector<std::pair<const char*, const char*>> gaidits;
    } cases[] = {
        {"invoice",
         2,
         false,
         false,
         false,
         false,
         {{"TitleTXT", "RĒĶINS - A-17"},
          {"NosutGNOS", "Nosūtītājs :"},
          {"SanGNOS", "Maksātājs :"},
          {"lbCenaCap", "Cena bez PVN bez atl."},
          {"ShCena", "0.100|1.300|0.500"},
          {"ShSumma", "1.000|2.600|10.000"},
          {"PrecuSumma", "13.600"},
          {"AtlaideSumma", "-1.000"},
          {"BezPvnSumma", "12.60"},
          {"KopSumma", "14.62"},
          {"lbIzsniedza", "Izsniedza :________________________________(Anna Ozola)"},
          {"lbElektroniski", "<nav>"},
          {"BrivTekstsBeigas", "Paldies!"}}},
        {"as order", 1, false, false, false, false, {{"TitleTXT", "PASŪTĪJUMS - A-17"}}},
        {"receipt",
         3,
         false,
         false,
         false,
         false,
         {{"TitleTXT", "KVĪTS (iekšējai lietošanai) A-17"},
          {"lbIzsniedza", "Uzvārds :________________________________"},
          {"lbParaksts", "Paraksts :________________________________"},
          {"lbApmLidz", "Apmaksas noteikumi : Skaidra nauda"}}},
        {"price with discount",
         2,
         true,
         false,
         false,
         false,
         {{"lbCenaCap", "Cena bez PVN ar atl."},
          {"lbSummaCap", "Summa bez PVN ar atlaidi"},
          {"ShCena", "0.100|1.300|0.450"},
          {"ShSumma", "1.000|2.600|9.000"}}},
        {"approved quantities",
         2,
         false,
         true,
         false,
         false,
         {{"DAUDZUMS", "5.000|2.000|10.000"},
          {"BezPvnSumma", "7.60"},
          {"PvnSumma", "1.08"},
          {"KopSumma", "8.68"}}},
        {"electronic",
         2,
         false,
         false,
         true,
         false,
         {{"lbElektroniski", "Rēķins sagatavots elektroniski un ir derīgs bez paraksta"},
          {"lbIzsniedza", "<nav>"}}},
        {"no issuer",
         2,
         false,
         false,
         false,
         true,
         {{"lbIzsniedza", "Izsniedza :________________________________"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rinda);
        forma->DrukasVeids = c.veids;
        forma->CenaArAtlaidi = c.arAtlaidi;
        forma->ApstiprinatieDaudzumi = c.apstiprinatie;
        forma->Elektroniski = c.elektroniski;
        forma->BezIzsniedzeja = c.bezIzsniedzeja;
        const rep::Document d = sagatavot(p);
        for (const auto& [el, txt] : c.gaidits)
            EXPECT_EQ(teksts(d, el), QString::fromUtf8(txt)) << el;
        if (c.apstiprinatie) {
            EXPECT_EQ(teksts(d, "SumLatVal"), SumLat(8.68, QString(), QString()));
        }
    }
}

} // namespace
