/*
 * Checks the invoice print against a database of orders and, without a database, the text and VAT
 * helpers behind it. Each fixture test builds orders in SQL, sets switches on one shared form or
 * settings in tables, prepares the report and compares the placed texts with expected strings. The
 * form outlives a single run, so a case table has to restate or reset whatever an earlier case
 * changed. Settings must be written before the report is prepared, because the form already exists
 * by then.
 */
#include "tests/documents/pasutijumi/druka/PasutDrukasTesti.h"

#include "common/output/Sumlat.h"
#include "documents/pasutijumi/druka/PrPasutijumiRekinsForm.h"

namespace {

class PasutRekinsTests : public PasutDrukasTests {
protected:
    // The base set-up has to run first, since the form is made with the fixture's own helper.
    // Google Test builds a new fixture for each test, so switches set on the form in one test do
    // not reach the next.
    void SetUp() override {
        PasutDrukasTests::SetUp();
        forma = pasutForma<TPrPasutijumiRekins>();
    }
    // Gives the form its session and order key, then prepares the report without printing it. The
    // switches are left alone, so a run uses whatever the calling test set last.
    rep::Document sagatavot(qint64 p) {
        sesija(*forma);
        forma->PasutijumaIsn = int(p);
        return forma->QuickRep1.prepare();
    }
    // Water at 21 % with a 10 % discount, bread at 5 %, deposit bottles at 0 %; a comment.
    qint64 parasts(int veids = 2) {
        // The second and third arguments are SQL fragments spliced into the insert: extra columns
        // and their values. Each starts with its own comma, and the two must list the same number
        // of items.
        const qint64 p = pasutijums(veids, QStringLiteral(", KOMENTARS"), QStringLiteral(", 'Paldies!'"));
        // After order and product come quantity, price, VAT rate, discount percent and approved
        // quantity. Full quantities give 10 + 2.6 + 1 = 13.60, less 1.00 discount is 12.60. VAT is
        // 1.89 + 0.13 = 2.02, so the total is 14.62.
        rinda(p, udens, 20, 0.5, 21, -10, 10);
        rinda(p, maize, 2, 1.3, 5, 0, 2);
        rinda(p, tara, 10, 0.1, 0, 0, 5);
        return p;
    }
    // Set again for each test in SetUp, so it is null until then; the tests use it without a
    // check.
    TPrPasutijumiRekins* forma = nullptr;
};

// Plain functions with literal inputs, so this needs neither the fixture nor its database.
TEST(PasutDrukasPalgi, NumberTermsPaymentsVatReverse) {
    // Both parts are trimmed and joined with a dash; an empty first part drops the dash too.
    EXPECT_EQ(PasutijumaNumurs(" A ", " 17"), "A-17");
    EXPECT_EQ(PasutijumaNumurs("", "17"), "17");

    // The date for the closing line, which takes what the listed terms leave: 500 - 100 gives
    // 400.00 by 31.03.2024.
    const QDate lidz(2024, 3, 31);
    // A term is date, amount, percent and name parted by bars, and rows may end in either kind of
    // line break. The percent is printed as given, not worked out: 300 of 500 still shows 30%. A
    // name replaces the numbered caption, as with Avanss.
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
        // Joining with a hash keeps empty entries visible. The last case must give three entries,
        // with the zero term and the surplus term blank, and the zero term does not use up number
        // 1.
        EXPECT_EQ(ApmaksasNosacijumuRindas(QString::fromUtf8(t.teksts), t.kopsumma, lidz).join(u'#'),
                  QString::fromUtf8(t.rindas));
    }

    // When linked prepayments exist, the separate document and its sum are ignored: 121 - 100
    // leaves 21.00, with X and 50 playing no part. With an empty list they are used instead, so
    // 121 - 21 leaves 100.00. With neither, just the caption remains.
    EXPECT_EQ(ApmaksasDokumentuTeksts({{"AV-12", 100}}, "X", 50, 121),
              "Apmaksas dok.:AV-12 EUR 100.00, Atlikums 21.00");
    EXPECT_EQ(ApmaksasDokumentuTeksts({}, "Kase 5", 21, 121),
              "Apmaksas dok.:Kase 5 EUR 21.00, Atlikums 100.00");
    EXPECT_EQ(ApmaksasDokumentuTeksts({}, "", 0, 121), "Apmaksas dok.:");

    // Inputs are the VAT at 5 %, the VAT at 12 % and the whole VAT. The standard share is the
    // remainder: 38 - 5 - 12 = 21.00. Without reduced VAT the first four texts stay empty and the
    // total's caption names the rate, or 0 % when the whole VAT is zero.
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
        // The split depends on reduced VAT alone. With 5, 0 and 5 it still applies, although the
        // standard share is 0.00.
        EXPECT_EQ(s.sadalits, c.pvn5 != 0 || c.pvn12 != 0);
    }

    // Kinds 3 and 9 share one article, so the mapping cannot be turned back into a kind.
    const std::pair<int, const char*> reversi[] = {{2, "143."},   {3, "142."},   {4, "143.1."}, {5, "143.2."},
                                                   {7, "143.4."}, {8, "143.5."}, {9, "142."}};
    for (const auto& [k, pants] : reversi)
        EXPECT_EQ(ReversaTeksts(k), QStringLiteral("* Saskaņā ar PVN likuma %1pantu - PVN Nodokļa apgrieztā "
                                                   "maksāšana.")
                                        .arg(QLatin1String(pants)));
    // Kinds without an article, inside the range as well as at its ends, give an empty text. The
    // form test further down relies on this for kind 6.
    for (int k : {0, 1, 6, 10})
        EXPECT_EQ(ReversaTeksts(k), "");
}

// The invoice as the invoice button prints it, against its kept dump, and what each caller row of the
// print items changes.
TEST_F(PasutRekinsTests, CallerRows) {
    // One order serves every case, so differences in the output come from the switches. The dump
    // is taken before this test sets any of them, and so also pins the values the form starts
    // with.
    const qint64 p = parasts();
    EXPECT_TRUE(
        testlib::matchesGolden(rep::dump(sagatavot(p)), "tests/documents/pasutijumi/druka/rekins.dump"));
    // Repeated texts are joined with bars in printed order, here deposit, bread, water, the
    // reverse of entry. With the discount in the price, water shows 0.5 less 10 % = 0.450 and 20 x
    // 0.45 = 9.000. Approved quantities give 4.5 + 2.6 + 0.5 = 7.60, VAT 0.945 + 0.13 rounded to
    // 1.08, and a total of 8.68.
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
        // All five switches are written for each case, false ones included; otherwise a true value
        // would carry over to the next case on the same form.
        forma->DrukasVeids = c.veids;
        forma->CenaArAtlaidi = c.arAtlaidi;
        forma->ApstiprinatieDaudzumi = c.apstiprinatie;
        forma->Elektroniski = c.elektroniski;
        forma->BezIzsniedzeja = c.bezIzsniedzeja;
        const rep::Document d = sagatavot(p);
        for (const auto& [el, txt] : c.gaidits)
            EXPECT_EQ(teksts(d, el), QString::fromUtf8(txt)) << el;
        // The SumLat text must follow the approved total of 8.68, not the 14.62 of the ordered
        // quantities.
        if (c.apstiprinatie) {
            EXPECT_EQ(teksts(d, "SumLatVal"), SumLat(8.68, QString(), QString()));
        }
    }
}

} // namespace

namespace {

// Requisites 1, 2 and 3, each with and without a receiving department above the reserved keys.
TEST_F(PasutRekinsTests, Requisites) {
    // The department gets a second bank and the firm a third but no second. The bank band on the
    // page thus tells whose bank details were used: bndBanka2 for the department, bndBanka3 for
    // the firm.
    exec("UPDATE N_DEPART SET BANKNOS2='Luminor', BANKKONTS2='LV44LUM'");
    exec("UPDATE N_ISI2 SET ISIBANKNOS2=NULL, ISIBANKNOS3='SEB', ISINORREKINS3='LV55SEB'");
    const qint64 uz =
        ins("INSERT INTO N_DEPART (ISN, GNOS, ADRESE, TIRDZNADR, REGNR, NODOKLA_NR, BANKNOS, "
            "BANKKONTS) VALUES (500, 'Veikals Ogre', 'Ogre, Rīgas 2', 'Ogre, Tirgus 1', '60001', "
            "'LV60001', 'Veikala banka', 'LV66VEI') RETURNING ISN");
    // A branch of the client with its own address. Both orders carry it, yet the expected rows
    // show that address for requisites 1 alone; the others take the client's or the receiving
    // department's delivery address.
    const qint64 strv =
        ins(QStringLiteral("INSERT INTO N_KL_STRV (ISKLIENT, GNOS, ADRESE) VALUES (%1, 'Filiāle', "
                           "'Tukums, Pils 9') RETURNING ISN")
                .arg(klients));
    const qint64 p = pasutijums(2, QStringLiteral(", ISKLSTRV"), QStringLiteral(", %1").arg(strv));
    rinda(p, maize, 1, 10, 21);
    const qint64 pUz =
        pasutijums(2, QStringLiteral(", ISNODALAUZ, ISKLSTRV"), QStringLiteral(", %1, %2").arg(uz).arg(strv));
    rinda(pUz, maize, 1, 10, 21);
    // Each expected row lists sender name, dispatch address and bank, then receiver name, address,
    // delivery address and bank. Requisites 1 takes the sender from the firm, 2 from the
    // department, and 3 mixes the firm's name with the department's address and bank.
    const struct {
        int no;
        qint64 pas;
        const char* gaidits;
        const char* joslas;
    } cases[] = {
        {1, p, "SIA Zovade|Rīga, Ostas 5|Swedbanka|SIA Piegādātājs|Jelgava, Lielā 3|Tukums, Pils 9|Citadele",
         "bndBanka3"},
        {2, p,
         "Noliktava Rīga|Rīga, Depo 2|Nodaļas banka|SIA Piegādātājs|Jelgava, Lielā 3|Jelgava, Noliktava "
         "4|Citadele",
         "bndBanka2"},
        {3, p,
         "SIA Zovade|Rīga, Depo 2|Nodaļas banka|SIA Piegādātājs|Jelgava, Lielā 3|Jelgava, Noliktava "
         "4|Citadele",
         "bndBanka2"},
        {2, pUz,
         "Noliktava Rīga|Rīga, Depo 2|Nodaļas banka|Veikals Ogre|Ogre, Rīgas 2|Ogre, Tirgus 1|Veikala banka",
         "bndBanka2"},
        // the firm's name: the receiver stays the client, the rest is the receiving department's
        {3, pUz,
         "SIA Zovade|Rīga, Depo 2|Nodaļas banka|SIA Piegādātājs|Ogre, Rīgas 2|Ogre, Tirgus 1|Veikala banka",
         "bndBanka2"},
    };
    for (const auto& c : cases) {
        // The number alone would not identify a failure, since 2 and 3 are each run on both
        // orders.
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.no).arg(c.pas == p ? "klients" : "nodaļa").toStdString());
        forma->RekvizitiNo = c.no;
        const rep::Document d = sagatavot(c.pas);
        QStringList v;
        for (const char* e : {"NosutNos", "NosutTirdzAdrese", "NosutBanka", "SanNos", "SanAdrese",
                              "SanPiegAdrese", "SanBanka"})
            v << teksts(d, e);
        EXPECT_EQ(v.join(u'|'), QString::fromUtf8(c.gaidits));
        // Collects the matching bands of the first page in order and compares the whole list, so
        // an extra bank band fails the case just as a missing one does.
        QStringList bankas;
        for (const rep::PlacedBand& b : d.pages.at(0).bands)
            if (b.name.startsWith(QLatin1String("bndBanka"))) bankas << b.name;
        EXPECT_EQ(bankas.join(u' '), QLatin1String(c.joslas));
    }
}

// Title by direction and heading settings, the payer, VAT captions, the due date, the terms, the
// prepayments, the reverse charge, the no-comment switch and the price decimals, each on its own order.
TEST_F(PasutRekinsTests, TitlesVatTermsClosingTexts) {
    const qint64 maksatajs = ins(
        "INSERT INTO N_KLIENT (GNOS, MAKSATAJS) VALUES ('SIA Saņēmējs', 'SIA Maksā, Rīga') RETURNING ISN");
    // Makes an order with one water line of 10 at 10.00, a net 100. At 21 % the total is 121,
    // which the terms and prepayment cases build on.
    auto viena = [&](int veids, double nodoklis, const QString& kol = {}, const QString& vert = {}) {
        const qint64 p = pasutijums(veids, kol, vert);
        rinda(p, udens, 10, 10, nodoklis);
        return p;
    };
    const qint64 pieg = viena(1, 21);
    const qint64 pirc = viena(2, 21, QStringLiteral(", KOMENTARS"), QStringLiteral(", 'Komentārs'"));
    // Moves the order to a client that names a separate payer. The payer text then appears, and
    // the client's caption changes from payer to receiver.
    exec(QStringLiteral("UPDATE O_PASPAV SET ISKLIENT=%1 WHERE ISN=%2").arg(maksatajs).arg(pirc));
    // Three lines of 100 net at 21, 5 and 12 % give VAT of 21, 5 and 12, so the reduced rates
    // print together as 17.00.
    const qint64 dalits = viena(2, 21);
    rinda(dalits, maize, 10, 10, 5);
    rinda(dalits, koks, 10, 10, 12);
    const qint64 nulle = viena(2, 0);
    // This far-off date prints the due-date caption with no date after it, while the NULL set on
    // the split VAT order leaves the whole label empty.
    exec(QStringLiteral("UPDATE O_PASPAV SET APM_LIDZ='31.12.3000' WHERE ISN=%1").arg(nulle));
    exec(QStringLiteral("UPDATE O_PASPAV SET APM_LIDZ=NULL WHERE ISN=%1").arg(dalits));
    // One term of 100 leaves 21.00 of the 121 for the final line. The order also carries its own
    // payment, Kase 5 for 21, which must not show because a prepayment is linked to it below.
    const qint64 termini = viena(2, 21, QStringLiteral(", APMNOTTERMINI, APMAKS_SUM, APMAKS_DOK"),
                                 QStringLiteral(", '10.03.2024|100|20|\r\n', 21, 'Kase 5'"));
    const qint64 avanss =
        ins("INSERT INTO O_APMAKS (SANEM_IZR, APMAKS_DOK) VALUES (2, 'AV-12') RETURNING ISN");
    exec(QStringLiteral(
             "INSERT INTO O_APMPAV (ISAPMAKS, ISPAVADZ, SUMMA, PASUTIJUMS) VALUES (%1, %2, 100, 'T')")
             .arg(avanss)
             .arg(termini));
    // The closing text expected for this order is the reverse-charge sentence alone, without the
    // comment stored here.
    const qint64 reverss =
        viena(2, 0, QStringLiteral(", PVN_REVERSS, KOMENTARS"), QStringLiteral(", 'T', 'Nav'"));
    // The fifth argument is the reverse-charge kind: 4 leads to article 143.1., while 6 has no
    // article text but still counts as reverse charge.
    const qint64 reversaPrece = prece("Metāllūžņi", "R-1", "", "t", 4, "F");
    const qint64 reversaPrece6 = prece("Kokmateriāli 6", "R-6", "", "m3", 6, "F");
    exec("UPDATE N_KLPREC SET ISPRGRUPA=(SELECT MIN(ISN) FROM N_PRGRUP) WHERE ISPRGRUPA IS NULL");
    rinda(reverss, reversaPrece, 2, 50, 0);
    const qint64 reverss6 = viena(2, 0, QStringLiteral(", PVN_REVERSS"), QStringLiteral(", 'T'"));
    // The reverse-charge line is 30 against 100 of ordinary water, so the expected 100.000 proves
    // that the line is kept out of the sum without VAT. On the other order both parts are 100 and
    // could not be told apart.
    rinda(reverss6, reversaPrece6, 1, 30, 0);

    const struct {
        const char* nos;
        qint64 pas;
        const char* iestatijumi; // N_ISI2 / N_ISI setting before the run
        std::vector<std::pair<const char*, const char*>> gaidits;
    } cases[] = {
        {"supplier",
         pieg,
         "",
         {{"TitleTXT", "PASŪTĪJUMS A-17"}, {"NosutGNOS", "Pasūtītājs :"}, {"SanGNOS", "Piegādātājs :"}}},
        {"supplier heading",
         pieg,
         "UPDATE N_ISI2 SET PASUT_HEAD_PIEG='Pirkuma pasūtījums'",
         {{"TitleTXT", "Pirkuma pasūtījums A-17"}}},
        {"payer",
         pirc,
         "UPDATE N_ISI2 SET PASUT_HEAD_PIRC='Rēķins Nr.'",
         {{"TitleTXT", "Rēķins Nr. A-17"},
          {"SanGNOS", "Saņēmējs :"},
          {"MaksatajsVal", "SIA Maksā, Rīga"},
          {"lbPvnCap", "PVN 21 %"},
          {"lbPvnSamCap", "<nav>"},
          {"BrivTekstsBeigas", "Komentārs"}}},
        {"no comment switch",
         pirc,
         "UPDATE N_ISI2 SET IZRNEDRUKATKOMENT='T'",
         {{"BrivTekstsBeigas", ""}, {"DTKomentars", "Komentārs"}}},
        {"VAT 5 12 21",
         dalits,
         "",
         {{"lbPvnSamCap", "PVN 5,12 %"},
          {"lbPvnSam", "17.00"},
          {"lbPvnStdCap", "PVN 21 %"},
          {"lbPvnStd", "21.00"},
          {"lbPvnCap", "PVN KOPĀ"},
          {"lbApmLidz", ""}}},
        {"VAT 0, no due date, closing text from settings",
         nulle,
         "UPDATE N_ISI SET ISIIZRTEXTSBEIGAS='Paldies par pirkumu'",
         {{"lbPvnCap", "PVN 0 %"},
          {"lbApmLidz", "Apmaksāt līdz : "},
          {"BrivTekstsBeigas", "Paldies par pirkumu"}}},
        {"terms and prepayments",
         termini,
         "UPDATE N_ISI2 SET IZRAPMATSIFR='T'",
         {{"mmNosacijumi",
           "1. Maksājums EUR 100.00(20%) līdz 10.03.2024\nGalīgais maksājums EUR 21.00 līdz 20.03.2024"},
          {"lbApmaksasDok", "Apmaksas dok.:AV-12 EUR 100.00, Atlikums 21.00"}}},
        {"reverse charge",
         reverss,
         "",
         {{"lbPrecuSummaCap", "PVN apgrieztais *"},
          {"PrecuSumma", "100.000"},
          {"lbBezPvn", "Bez PVN 100.000"},
          {"BrivTekstsBeigas", "* Saskaņā ar PVN likuma 143.1.pantu - PVN Nodokļa apgrieztā maksāšana."}}},
        {"reverse charge kind 6",
         reverss6,
         "",
         {{"BrivTekstsBeigas", ""},
          {"lbPrecuSummaCap", "PVN apgrieztais *"},
          {"lbBezPvn", "Bez PVN 100.000"}}},
        {"price decimals",
         pirc,
         "UPDATE N_ISI SET ISIIZRBEZPVNZIMES=2",
         {{"CENAARPVN", "12.10"}, {"ShCena", "10.00"}, {"PrecuSumma", "100.00"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nos);
        // The settings are rows in the database shared by all cases, so each case first clears
        // what an earlier one may have set. Zero price decimals goes with three printed places, as
        // in 100.000; the last case sets 2 and expects 100.00.
        exec("UPDATE N_ISI2 SET PASUT_HEAD_PIEG=NULL, PASUT_HEAD_PIRC=NULL, IZRNEDRUKATKOMENT=NULL, "
             "IZRAPMATSIFR=NULL");
        exec("UPDATE N_ISI SET ISIIZRTEXTSBEIGAS=NULL, ISIIZRBEZPVNZIMES=0");
        // An empty setting means the case runs on the cleared values, and no empty statement is
        // sent to the database.
        if (*c.iestatijumi) exec(c.iestatijumi);
        const rep::Document d = sagatavot(c.pas);
        for (const auto& [el, txt] : c.gaidits)
            EXPECT_EQ(teksts(d, el), QString::fromUtf8(txt)) << el;
    }
}

} // namespace
