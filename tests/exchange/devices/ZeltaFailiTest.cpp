/*
 * Whole exports are compared byte for byte with files kept on disk, once with a decimal point and
 * once with a comma, in the folders punkts and komats. The goods lists are built in memory to hit
 * many branches at once, and Salidzinat checks the files of a job, or writes them when the
 * environment asks for it. The builders take the separator from shared state, so it is set before
 * the calls and put back at the end of a test. Commands, counts and messages are not in the kept
 * files and are checked directly, as is the cutting of long names for the CHD point of sale.
 */
#include "exchange/devices/KasuEksporti.h"
#include "exchange/devices/PosEksporti.h"
#include "exchange/devices/SvaruEksporti.h"
#include "platform/core/NumberFormat.h"
#include "tests/exchange/devices/IericuTestaSaraksts.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// Every file of an export against the kept one of tests/exchange/devices/zelta/<name>/
// (ZOVADE_ZELTA_RAKSTIT=1 writes them anew, to be read through before they are committed).
void Salidzinat(const QString& nosaukums, const IericesDarbs& d) {
    // ZOVADE_SOURCE_DIR must point to the source tree. Unset, it reads as empty and the path would
    // start at the root of the disk.
    const QString mape = qEnvironmentVariable("ZOVADE_SOURCE_DIR") +
                         QStringLiteral("/tests/exchange/devices/zelta/") + nosaukums;
    const bool rakstit = qEnvironmentVariableIntValue("ZOVADE_ZELTA_RAKSTIT") == 1;
    if (rakstit) QDir().mkpath(mape);
    for (const auto& [vards, saturs] : d.faili) {
        QFile f(QDir(mape).filePath(vards));
        if (rakstit) {
            // A failed ASSERT leaves this function but not the calling test, which goes on with
            // its next export.
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(saturs);
            // In writing mode nothing is compared, so such a run passes whatever the builders
            // return.
            continue;
        }
        // The file is opened without text mode, so \r\n and the bytes of a code page are compared
        // as they are stored.
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << f.fileName().toStdString();
        EXPECT_EQ(saturs, f.readAll()) << (nosaukums + QLatin1Char('/') + vards).toStdString();
    }
}

// Values in the rows below are matched to these names by position. A column added or moved here
// needs the same change in each row of Preces.
const QStringList kKolonnas{"ARTIKULS",    "ARTIKULS6",    "INOS",           "GNOS",
                            "GRUP_KODS",   "NODOKLIS",     "EXPSVARI",       "EXPSVARI2",
                            "GABALPRECE",  "BRUTOSVARS",   "DERDIENAS",      "SVARUNR",
                            "DIGI_UZLIME", "DEPOZITATARA", "ISDEPOZITATARA", "DEPOZITATARADAUDZUMS"};

// Weighed and counted goods, long Latvian names, label formats, shelf lives in days and in days and hours,
// a wide price, several scale lists.
PrecuSaraksts Preces() {
    PrecuSaraksts s = TestaSaraksts(
        kKolonnas,
        {{{"2300123", "123456", "Žāvēta desa", "Žāvēta ķīmija un ļoti gara nosaukuma daļa, kas neietilpst",
           "05", 21.0, "T", "T", "F", 0.015, 5.0, "1,3,", "2", "F", 1, 0.0},
          2.49},
         {{"4750000000012", "ABCDEF", "", "Piens 2,5% 1 l \"Rīga\"", "", 12.0, "F", "F", "T", 0.0, 2.12, "2",
           "", "F", 9, 2.0},
          12345.675},
         {{"77", "", "Ūdens", "Ūdens", "12", 5.0, "T", "F", "F", 0.2, 0.5, "11,", "x", "T", 1, 0.0}, 0.5}});
    // Two of the four further prices are set and two are missing, so both cases reach the files.
    // The other rows keep what TestaSaraksts gave them.
    s.rindas[0].PardCenas = {2.1, 2.05, std::nullopt, std::nullopt};
    return s;
}

PosNodalas Nodalas() {
    PosNodalas n;
    // VAT rate to department number. The rates of the goods above (21, 12 and 5) must be among the
    // keys for their rows to show a department from here.
    n.pvn = {{0, "9"}, {5, "4"}, {10, "14"}, {12, "15"}, {18, "1"}, {21, "11"}, {22, "16"}};
    n.depozits = "20";
    return n;
}

// Just the first article has a comment, with a line break and a second line too long for a row, so
// the exports meet both a split text and an empty one.
const Komentars kKomentars = [](const QString& a) {
    return a == QLatin1String("2300123")
               ? QStringLiteral("Uzglabāt vēsā vietā.\r\nSastāvs: cūkgaļa, sāls, "
                                "garšvielas un vēl daudz citu lietu, kas neietilpst rindā")
               : QString();
};

} // namespace

TEST(ZeltaFaili, EveryDeviceFileWithAPointAndAComma) {
    const PrecuSaraksts s = Preces();
    SvaruOpcijas o;
    // The ticks count from zero, so these are scales 1 and 3, the ones the first row lists as
    // "1,3,".
    o.svari[0] = o.svari[2] = true;
    o.plus1Diena = true;
    // No file is reported as present, which keeps the result independent of the machine the test
    // runs on.
    const auto irFails = [](const QString&) { return false; };
    for (const QChar sep : {QLatin1Char('.'), QLatin1Char(',')}) {
        core::setDecimalSeparator(sep);
        const QString p = sep == QLatin1Char('.') ? QStringLiteral("punkts") : QStringLiteral("komats");
        Salidzinat(p + "/sams4", BuvetSams4(s, "1", 21));
        Salidzinat(p + "/quorion", BuvetQuorion(s, "1"));
        Salidzinat(p + "/chd5010", BuvetChd5010(s, "1", "23", false, Nodalas()));
        // The lists are passed by pointer together with a number, so the same goods can go in
        // twice. The list must outlive the call.
        Salidzinat(p + "/chdecro", BuvetChdEcro({{&s, "1"}, {&s, "6"}}, "23", Nodalas(),
                                                [](int) { return QStringLiteral("1000"); }));
        Salidzinat(p + "/digi", BuvetDigi(s, o, kKomentars, irFails));
        // The options are changed on a copy. Setting laiksStundas on o itself would carry over
        // into the exports below and into the second pass.
        SvaruOpcijas st = o;
        st.laiksStundas = true;
        Salidzinat(p + "/digi_stundas", BuvetDigi(s, st, kKomentars, irFails));
        Salidzinat(p + "/tec", BuvetTec(s, o));
        Salidzinat(p + "/bizerba_utf8", BuvetBizerba(s, o, kKomentars));
        SvaruOpcijas bz = o;
        bz.bizerbaKodejums = 1;
        Salidzinat(p + "/bizerba", BuvetBizerba(s, bz, kKomentars));
        Salidzinat(p + "/rongta", BuvetRongta(s, o, kKomentars));
        Salidzinat(p + "/cas", BuvetCas(s, o, [](const QString&) {}));
    }
    // These tests have no fixture to restore the separator, so it is done by hand before other
    // tests of the program run.
    core::setDecimalSeparator(QLatin1Char('.'));
}

namespace {

// Here too the order of names fixes the order of values in the rows of PosPreces.
const QStringList kPosKolonnas{"ARTIKULS",   "ARTIKULS2",   "INOS",           "GNOS",
                               "POS_KATEGORIJA", "GRUP_KODS", "NODOKLIS",     "EXPSVARI",
                               "EXPSVARI2",  "GABALPRECE",  "POS_WARNING",    "PAKALPOJ",
                               "ISDEPOZITATARA", "DEPOZITATARADAUDZUMS", "ISPRGRUPA", "ISPRECE",
                               "MERVIENIBA", "ALKOHOLS",    "PREPAIDCODE"};

// Beer with a warning and deposit packaging, weighed cheese, a service, wine sharing the beer's
// warning, a row with only a second article; names that need escaping.
PrecuSaraksts PosPreces() {
    // A default-built value for rows without a PREPAIDCODE, beside the plain 0 of the cheese and
    // the 12 of the wine. The beer's warning differs from the wine's just by its outer blanks.
    const db::Value nav;
    PrecuSaraksts s = TestaSaraksts(
        kPosKolonnas,
        {{{"4750001", "4750001B", "", "Alus \"Tērvete\" & <draugi>_0,5", "3", "", 21.0, "F", "F", "F",
           " Alkohols 18+ ", "F", 50, 0.0, 7, 101, "gab", 5.0, nav},
          1.255},
         {{"2300077", "", "Siers", "Siers Krievijas", "", "12", 12.0, "T", "T", "F", "", "F", 0, 0.0, 3, 102,
           "kg", 0.0, 0},
          2.5},
         {{"900", "901", "", "Piegāde", "", "", 0.0, "F", "F", "F", "", "T", 0, 0.0, 1, 103, "gab", 0.0, nav},
          3.0},
         {{"4750002", "", "", "Vīns", "", "5", 22.0, "", "F", "F", "Alkohols 18+", "F", 50, 6.0, 2, 104, "pud",
           0.0, 12},
          7.999},
         {{"", "X5", "", "Tikai otrais", "", "", 5.0, "F", "F", "F", "Cits", "F", 0, 0.0, 2, 105, "gab", 0.0, nav},
          1.0}});
    s.rindas[0].PardCenas = {1.2, std::nullopt, std::nullopt, std::nullopt};
    s.rindas[0].NedotAtlaidi = QStringLiteral("T");
    return s;
}

} // namespace

// Both passes of the POS exports: warnings numbered across the file, deposits, services without
// prices, customers; the StrongPoint file under a fixed clock with every value escaped.
TEST(ZeltaFaili, PointOfSaleFiles) {
    const PrecuSaraksts s = PosPreces();
    ChdPosOpcijas o;
    // Rate 21 is mapped to an empty department, which is not the same as a rate missing from the
    // map. The beer takes this path.
    o.nodalas = {{5, "E"}, {10, "B"}, {12, "C"}, {21, ""}, {22, "D"}};
    // K1 is listed twice on purpose, and K2 has neither address nor code.
    const std::vector<ChdPosKlients> klienti{{"K1", "SIA Pirmais", "Rīga", "LV400"},
                                             {"K1", "SIA Pirmais", "Rīga", "LV400"},
                                             {"K2", "Otrais", "", ""}};
    // Turns the packaging number of ISDEPOZITATARA into an article. The beer and the wine carry
    // 50, the other rows 0, for which the answer is empty.
    const auto depozits = [](int isn) { return isn == 50 ? QStringLiteral("DEP10") : QString(); };
    StrongPointIevade iev;
    // The file name is made from this time, so a running clock would give a new name in each run
    // and no kept file would match. The month and the hour check the order and the zero filling of
    // the digits.
    iev.laiks = QDateTime(QDate(2024, 1, 31), QTime(14, 25, 9));
    iev.lietotajs = QStringLiteral("O'Brien & co");
    iev.nodokli = {{5, "E"}, {10, "B"}, {12, "C"}, {21, ""}, {22, "F"}};
    for (const QChar sep : {QLatin1Char('.'), QLatin1Char(',')}) {
        core::setDecimalSeparator(sep);
        const QString p = sep == QLatin1Char('.') ? QStringLiteral("punkts") : QStringLiteral("komats");
        Salidzinat(p + "/chdpos", BuvetChdPos({{&s, "1"}, {&s, "2"}}, o, depozits, klienti));
        // The same goods once more with services priced. The kept folder is a separate one because
        // the file differs from the default by this option.
        ChdPosOpcijas ar = o;
        ar.pakalpojumiArCenam = true;
        Salidzinat(p + "/chdpos_pakalpojumi", BuvetChdPos({{&s, "1"}}, ar, depozits, {}));
        const IericesDarbs sp = BuvetStrongPoint({{&s, "1"}, {&s, "2"}}, iev);
        // It has to be an ASSERT, as the next line reads the first file.
        ASSERT_EQ(sp.faili.size(), 1u);
        EXPECT_EQ(sp.faili[0].first, QStringLiteral("PLU_20240131142509.XML"));
        // Five rows go in twice, and of these ten seven are counted as goods in the file.
        EXPECT_EQ(StrongPointPreces(sp), 4 + 3);
        Salidzinat(p + "/strongpoint", sp);
    }
    core::setDecimalSeparator(QLatin1Char('.'));
    // nothing to send: no file and no hand-over, so the point of sale keeps what it has
    const PrecuSaraksts tukss = TestaSaraksts(kPosKolonnas, {});
    const IericesDarbs d = BuvetChdPos({{&tukss, "1"}}, o, depozits, {});
    EXPECT_TRUE(d.faili.empty());
    EXPECT_TRUE(d.komandas.empty());
    // Customers alone are enough for a hand-over, even when the list of goods is empty.
    EXPECT_EQ(BuvetChdPos({{&tukss, "1"}}, o, depozits, klienti).komandas.size(), 1u);
}

// The new CHD POS variant: units with both flags, an inactive item, a long name over two lines, a
// deposit packaging item, VAT 0, a volume price (and one whose price number is forbidden), three
// decimals, customers with discounts and their groups, the goods-without-price lines.
TEST(ZeltaFaili, NewChdPosFile) {
    const db::Value nav;
    PrecuSaraksts s = TestaSaraksts(
        {"ARTIKULS", "INOS", "GNOS", "POS_KATEGORIJA", "GRUP_KODS", "NODOKLIS", "EXPSVARI", "GABALPRECE",
         "POS_WARNING", "PAKALPOJ", "ISDEPOZITATARA", "DEPOZITATARADAUDZUMS", "ISPRECE", "MERVIENIBA",
         "NEAKTIVA_PARD", "DEPOZITATARA", "POS2CENASNR", "POS2CENASDAUDZ"},
        {{{"4750001", "", "Alus Tērvetes gaišais nefiltrētais 0,5 l", "3", "", 21.0, "F", "F", "18+", "F", 50, 2.0,
           101, "gab", "T", "F", 2, 10.0},
          1.2345},
         {{"2300077", "", "Siers", "7", "12", 0.0, "T", "T", "", "F", 0, 0.0, 102, "kg", "F", "F", 3, 5.0}, 2.5},
         {{"DEP10", "", "Depozīta pudele", "", "", 21.0, "F", "F", "", "F", 0, 0.0, 50, "", "F", "T", 0, 0.0}, 0.1},
         {{"777", "", "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789ABCD", "", "", 9.0, "T", "F", "", "F", 0, 0.0, 103, "kg",
           "F", "F", 0, 0.0},
          0.004}});
    ChdPosJaunaisOpcijas o;
    o.nodalas = {{0, "Z"}, {5, "E"}, {10, "B"}, {12, "C"}, {21, "V"}, {22, "D"}};
    o.depozitaNodala = "T9";
    o.klienti = true;
    o.decimales = 3;
    o.atlaidesVeids = 1;
    // The numbers stand between bars. The cheese asks for price number 3 and is refused its volume
    // price, while the beer asks for number 2 and keeps it.
    o.aizliegtasCenas = "|3|";
    ChdPosJaunaisIevade iev;
    // "kg" appears twice and is told apart by its flag, so the name of a unit alone does not find
    // its number.
    iev.vienibas = {{"gab", "F", 0}, {"kg", "F", 1}, {"kg", "T", 2}};
    iev.depozitaArtikuls = [](int isn) { return isn == 50 ? QStringLiteral("DEP10") : QString(); };
    // 99.0 is a marker: if the builder asked for another item or price number, that price would
    // stand out in the compared file. 1.1115 has four decimals, one more than the three that are
    // set.
    iev.apjomaCena = [](int isn, int nr) { return isn == 101 && nr == 2 ? 1.1115 : 99.0; };
    iev.klienti = {{"K1", "SIA Pirmais", "Rīga", "Brīvības 1", "40001", "LV40001", 5.5},
                   {"K2", "Otrais", "", "", "", "", 0},
                   {"K3", "Trešais", "", "", "", "", -3}};
    // The discounts of the customers are here except for 0, and 5 belongs to no customer in the
    // list.
    iev.atlaides = {-3, 5, 5.5};
    for (const QChar sep : {QLatin1Char('.'), QLatin1Char(',')}) {
        core::setDecimalSeparator(sep);
        const QString p = sep == QLatin1Char('.') ? QStringLiteral("punkts") : QStringLiteral("komats");
        const ChdPosJaunaisRezultats r = BuvetChdPosJaunais({{&s, "1"}}, o, iev);
        Salidzinat(p + "/chdpos_jaunais", r.darbs);
        // 0.004 is below the limit of 0.01, which holds although decimales is 3. The message names
        // the article with its full name, not the cut one.
        EXPECT_EQ(r.bezCenas, QStringList{QStringLiteral("Cena < 0.01 EUR Artikuls=777 "
                                                         "Nosaukums=ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789ABCD")});
    }
    core::setDecimalSeparator(QLatin1Char('.'));
    // units alone send nothing
    ChdPosJaunaisOpcijas bez = o;
    bez.klienti = false;
    const PrecuSaraksts tukss = TestaSaraksts({"ARTIKULS"}, {});
    // iev still holds units and customers, so it is the option klienti that keeps the customers
    // out.
    EXPECT_TRUE(BuvetChdPosJaunais({{&tukss, "1"}}, bez, iev).darbs.faili.empty());
}

TEST(ChdPosNosaukums, CutForTwoLines) {
    // The limit is 30 characters, and the break is written as a backslash and an n, not as a line
    // feed. In the second case the text is 31 long and its blank at the 10th place is replaced by
    // the break. Without a usable blank the cut is made right after the 30th character, so 40
    // letters become 30 and 10, and in the last case the blank stays at the end of the first line.
    const std::pair<QString, QString> gadijumi[] = {
        {QString(30, u'a'), QString(30, u'a')},
        {QStringLiteral("abcdefghi ") + QString(21, u'b'), QStringLiteral("abcdefghi\\n") + QString(21, u'b')},
        {QString(40, u'c'), QString(30, u'c') + QStringLiteral("\\n") + QString(10, u'c')},
        // a blank at the 30th character is not a cut point
        {QString(29, u'd') + QStringLiteral(" ee"), QString(29, u'd') + QStringLiteral(" \\nee")},
    };
    for (const auto& [ieeja, izeja] : gadijumi)
        EXPECT_EQ(ChdDalitNosaukumu(ieeja), izeja) << ieeja.toStdString();
}
