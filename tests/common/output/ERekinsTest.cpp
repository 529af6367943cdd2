// The e-invoice writer over small waybills: each file byte-equal to its golden file, valid against
// the UBL 2.1 schema and free of fatal failures of the European norm's business rules.
#include "common/output/ERekins.h"
#include "common/helpers/Teksti.h"
#include "platform/core/NumberFormat.h"
#include "platform/ui/Messages.h"
#include "tests/common/output/ERekinaPiemeri.h"
#include "tests/testlib/Golden.h"
#include "tests/testlib/TestDatabase.h"
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

using testlib::EKlients;
using testlib::EPavadzime;
using testlib::ERinda;

::testing::AssertionResult DerigsPecShemas(const QString& cels) {
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral("xmllint"),
            {QStringLiteral("--noout"), QStringLiteral("--schema"),
             testlib::sourceDir() + QStringLiteral("/tests/fixtures/xsd/ubl-2.1/maindoc/UBL-Invoice-2.1.xsd"),
             cels});
    if (!p.waitForFinished(120000) || p.exitCode() != 0)
        return ::testing::AssertionFailure() << p.readAll().toStdString();
    return ::testing::AssertionSuccess();
}

// The norm's rules through Saxon-HE: the report must hold no failed assertion flagged fatal.
::testing::AssertionResult BezFatalamKludam(const QString& cels) {
    const QString atskaite = cels + QStringLiteral(".svrl");
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    // one short run: the JVM's optimising compiler would cost it more than half its CPU time
    p.start(QStringLiteral("java"),
            {QStringLiteral("-XX:TieredStopAtLevel=1"), QStringLiteral("-jar"),
             QStringLiteral("/usr/share/java/Saxon-HE.jar"), QStringLiteral("-s:") + cels,
             QStringLiteral("-xsl:") + testlib::sourceDir() +
                 QStringLiteral("/tests/fixtures/xsd/en16931/EN16931-UBL-validation.xslt"),
             QStringLiteral("-o:") + atskaite});
    if (!p.waitForFinished(300000) || p.exitCode() != 0)
        return ::testing::AssertionFailure() << "saxon: " << p.readAll().toStdString();
    QFile f(atskaite);
    f.open(QIODevice::ReadOnly);
    const QString svrl = QString::fromUtf8(f.readAll());
    QStringList kludas;
    static const QRegularExpression re(
        QStringLiteral("<svrl:failed-assert[^>]*flag=\"fatal\"[^>]*>.*?<svrl:text>(.*?)</svrl:text>"),
        QRegularExpression::DotMatchesEverythingOption);
    for (auto it = re.globalMatch(svrl); it.hasNext();)
        kludas << it.next().captured(1).simplified();
    if (!kludas.isEmpty()) return ::testing::AssertionFailure() << kludas.join(u'\n').toStdString();
    return ::testing::AssertionSuccess();
}

class ERekinsTest : public ::testing::Test {
protected:
    void SetUp() override { core::setDecimalSeparator(QLatin1Char('.')); }
    QString mape() const { return dir.path() + QLatin1Char('/'); }
    QString rakstit(int pavadzime) {
        return ERekinsXML(db.conn(), firma, mape(), QStringLiteral("O_PAVOUT"), pavadzime);
    }
    testlib::TestDatabase db;
    testlib::ERekinaDati dati{db.conn()};
    FirmasIestatijumi firma = testlib::EFirma();
    ui::ScriptedMessages msg;
    QTemporaryDir dir;
};

// Each case: a client, a waybill and the expected file's name and golden.
struct Piemers {
    const char* zelta;
    const char* faila;
    std::function<void(EKlients&, EPavadzime&, FirmasIestatijumi&)> izveidot;
};

const Piemers kPiemeri[] = {
    // one line at 21 % whose stored totals are a cent above the rounded line (3 x 3.333 = 9.999)
    {"centa_starpiba", "PEPPOL_ZV-100_SIA Pirc_js.XML",
     [](EKlients&, EPavadzime& p, FirmasIestatijumi&) {
         p.rindas = {ERinda{.cena = 3.333, .daudzums = 3}};
         p.bezPvn = 10.01;
         p.pvn = 2.11;
         p.kop = 12.12;
     }},
    // two equal largest lines: the first in line order takes the difference
    {"vienadas_lielakas", "PEPPOL_ZV-101_SIA Pirc_js.XML",
     [](EKlients&, EPavadzime& p, FirmasIestatijumi&) {
         p.numurs = QStringLiteral("101");
         p.rindas = {ERinda{.prece = QStringLiteral("Tēja"), .cena = 2.5, .daudzums = 1},
                     ERinda{.prece = QStringLiteral("Kafija"), .cena = 5, .daudzums = 2},
                     ERinda{.prece = QStringLiteral("Cukurs"),
                            .artikuls = {},
                            .mervieniba = QStringLiteral("kg"),
                            .cena = 10,
                            .daudzums = 1,
                            .piecenojums = 0}};
         p.bezPvn = 22.49;
         p.pvn = 4.73;
         p.kop = 27.22;
     }},
    // every line at rate 0: no line and no group takes a difference
    {"tikai_0", "PEPPOL_ZV-102_SIA Pirc_js.XML",
     [](EKlients&, EPavadzime& p, FirmasIestatijumi&) {
         p.numurs = QStringLiteral("102");
         p.rindas = {ERinda{.prece = QStringLiteral("Grāmata"), .cena = 7.333, .daudzums = 3, .nodoklis = 0},
                     ERinda{.prece = QStringLiteral("Avīze"),
                            .mervieniba = QStringLiteral("Iepak"),
                            .cena = 1.111,
                            .daudzums = 1,
                            .nodoklis = 0}};
         p.bezPvn = 23.11;
         p.pvn = 0;
         p.kop = 23.11;
     }},
    // a reverse-charge waybill: flagged lines "AE" with no VAT, the others "S"; foreign currency
    {"jaukts_reverss", "PEPPOL_ZV-103_SIA Pirc_js.XML",
     [](EKlients&, EPavadzime& p, FirmasIestatijumi&) {
         p.numurs = QStringLiteral("103");
         p.reverss = QStringLiteral("T");
         p.valuta = QStringLiteral("USD");
         p.rindas = {ERinda{.prece = QStringLiteral("Kokmateriāli"),
                            .mervieniba = QStringLiteral("m3"),
                            .cena = 100,
                            .daudzums = 2.5,
                            .reverss = 1},
                     ERinda{.prece = QStringLiteral("Piegāde"),
                            .mervieniba = QStringLiteral("stunda"),
                            .cena = 30,
                            .daudzums = 1}};
     }},
    // other costs of 5 at the default rate, the lines at 12 %
    {"citas_izmaksas", "PEPPOL_ZV-104_SIA Pirc_js.XML",
     [](EKlients&, EPavadzime& p, FirmasIestatijumi&) {
         p.numurs = QStringLiteral("104");
         p.citas = 5;
         p.rindas = {ERinda{.prece = QStringLiteral("Maize"), .cena = 1.2, .daudzums = 10, .nodoklis = 12}};
         p.pvn = 1.44 + 1.05;
     }},
    // negative other costs (a discount booked as costs) beside a 21 % line
    {"citas_negativas", "PEPPOL_ZV-105_SIA Pirc_js.XML",
     [](EKlients&, EPavadzime& p, FirmasIestatijumi&) {
         p.numurs = QStringLiteral("105");
         p.citas = -5;
         p.rindas = {ERinda{.cena = 20, .daudzums = 2}};
     }},
    // no series; a name with Latvian letters and "&"; a line comment; the seller's requisites from
    // the issuing department with the firm's name
    {"bez_serijas", "PEPPOL_7_SIA _bele _ Co.XML",
     [](EKlients& k, EPavadzime& p, FirmasIestatijumi&) {
         k.nosaukums = QStringLiteral("SIA Ābele & Co");
         k.ligums = QStringLiteral("L-7/2025");
         p.serija = {};
         p.numurs = QStringLiteral("7");
         p.bankNr = 3;
         p.komentars = QStringLiteral("Piegāde līdz 12:00 <steidzami>");
         p.rindas = {ERinda{.prece = QStringLiteral("Ābolu sula \"Zaļā\""),
                            .mervieniba = QStringLiteral("Pāris"),
                            .valsts = QStringLiteral("LV"),
                            .komentars = QStringLiteral("1 l & 0,5 l"),
                            .cena = 2.49,
                            .daudzums = 4}};
     }},
    // a sparse buyer: no address, city, postal code, VAT code or contact person; no due date; the
    // seller's requisites from another client
    {"sparss_pircejs", "PEPPOL_ZV-106_J_nis B_rzi__.XML",
     [](EKlients& k, EPavadzime& p, FirmasIestatijumi&) {
         k.nosaukums = QStringLiteral("Jānis Bērziņš");
         k.adrese = k.pilseta = k.indekss = k.pvnKods = k.persona = {};
         p.numurs = QStringLiteral("106");
         p.apmLidz = {};
         p.klientsRekviz = -1; // replaced by the seller client below
     }},
    // the seller's requisites from the firm without a VAT number: the legal identifier is the
    // registration number; quantity 0 gives price 0
    {"firma_bez_pvn", "PEPPOL_ZV-107_SIA Pirc_js.XML",
     [](EKlients&, EPavadzime& p, FirmasIestatijumi& f) {
         f.ISINOD_NR = {};
         p.numurs = QStringLiteral("107");
         p.rindas = {ERinda{.cena = 4, .daudzums = 2},
                     ERinda{.prece = QStringLiteral("Paraugs"), .cena = 9, .daudzums = 0}};
     }},
    // a buyer without a bank: the payer's account alone, no branch of a bank
    {"pircejs_bez_bankas", "PEPPOL_ZV-108_SIA Pirc_js.XML",
     [](EKlients& k, EPavadzime& p, FirmasIestatijumi&) {
         k.banka = false;
         p.numurs = QStringLiteral("108");
     }},
};

TEST_F(ERekinsTest, FilesMatchTheirGoldenAndTheRules) {
    for (const Piemers& pm : kPiemeri) {
        SCOPED_TRACE(pm.zelta);
        EKlients k;
        EPavadzime p;
        firma = testlib::EFirma();
        pm.izveidot(k, p, firma);
        if (p.klientsRekviz == -1) {
            EKlients pardevejs{.nosaukums = QStringLiteral("SIA Cits Pārdevējs"),
                               .regNr = QStringLiteral("40203000003"),
                               .pvnKods = QStringLiteral("LV40203000003"),
                               .adrese = QStringLiteral("Rūpniecības 9"),
                               .konts = QStringLiteral("LV10UNLA0050014273151"),
                               .bankasKods = QStringLiteral("UNLALV2X")};
            p.klientsRekviz = dati.klients(pardevejs);
        }
        if (p.bankNr == 3)
            dati.ievietot(
                QStringLiteral("UPDATE OR INSERT INTO N_DEPART (ISN, GNOS, ADRESE, REGNR, NODOKLA_NR, "
                               "BANKKONTS, BANKKODS) VALUES (1, 'Filiāle', 'Skolas iela 2, Cēsis', "
                               "'40103000002', 'LV40103000002', 'LV33RIKO0002013041510', 'RIKOLV2X') "
                               "MATCHING (ISN) RETURNING ISN"),
                {});
        const int isn = dati.pavadzime(dati.klients(k), p);
        msg.clear();
        const QString cels = rakstit(isn);
        ASSERT_EQ(cels, mape() + QString::fromUtf8(pm.faila)) << msg.shown.join(u'|').toStdString();
        EXPECT_TRUE(msg.shown.isEmpty());
        QFile f(cels);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray baiti = f.readAll();
        EXPECT_TRUE(baiti.startsWith("\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"));
        EXPECT_TRUE(baiti.endsWith("</Invoice>\r\n"));
        EXPECT_EQ(baiti.count("\n"), baiti.count("\r\n"));
        EXPECT_TRUE(testlib::matchesGolden(
            QString::fromUtf8(baiti),
            QStringLiteral("tests/fixtures/erekini/%1.xml").arg(QLatin1String(pm.zelta))));
        EXPECT_TRUE(DerigsPecShemas(cels));
        EXPECT_TRUE(BezFatalamKludam(cels));
    }
}

// Why a waybill is not written: the message, no file, an empty result.
TEST_F(ERekinsTest, DeclinesLeaveNoFile) {
    struct Gadijums {
        const char* kapec;
        std::function<int()> izveidot;
        const char* zinojums;
    };
    const Gadijums gadijumi[] = {
        {"firmai nav valsts",
         [&] {
             firma.ISIORGVALSTSKODS = {};
             return dati.pavadzime(dati.klients({}), {});
         },
         "Nav aizpildīts valsts kods sistēmas iestatīšanā !!!"},
        {"komats ar decimālām",
         [&] {
             core::setDecimalSeparator(QLatin1Char(','));
             return dati.pavadzime(dati.klients({}), {.rindas = {ERinda{.cena = 1.5}}});
         },
         "Decimālzīmes atdalītājam jābūt punktam, nevis komatam. To maina datora reģionālajos iestatījumos "
         "!!!"},
        {"nav rindu", [&] { return dati.pavadzime(dati.klients({}), {.rindas = {}}); },
         "Nav datu no kā veidot XML failu !!!"},
        {"nav pavadzīmes", [&] { return 987654; }, "Nav datu no kā veidot XML failu !!!"},
        {"klientam nav valsts", [&] { return dati.pavadzime(dati.klients({.valsts = {}}), {}); },
         "Nav ievadīts klienta valsts kods klienta kartiņā !!!"},
        {"klientam nav konta", [&] { return dati.pavadzime(dati.klients({.konts = {}}), {}); },
         "Nav ievadīts klienta bankas konts klienta kartiņā !!!"},
        {"bankai nav koda", [&] { return dati.pavadzime(dati.klients({.bankasKods = {}}), {}); },
         "Nav ievadīts klienta bankas kods bankas kartiņā !!!"},
        // what the cards lack comes as one list, not one stop at a time
        {"nav ne valsts, ne konta, ne koda",
         [&] { return dati.pavadzime(dati.klients({.valsts = {}, .konts = {}, .bankasKods = {}}), {}); },
         "Nav ievadīts klienta valsts kods klienta kartiņā !!!\nNav ievadīts klienta bankas konts klienta "
         "kartiņā !!!\nNav ievadīts klienta bankas kods bankas kartiņā !!!"},
    };
    for (const Gadijums& g : gadijumi) {
        SCOPED_TRACE(g.kapec);
        firma = testlib::EFirma();
        core::setDecimalSeparator(QLatin1Char('.'));
        const int isn = g.izveidot();
        msg.clear();
        EXPECT_EQ(rakstit(isn), QString());
        EXPECT_EQ(msg.shown, QStringList{QString::fromUtf8(g.zinojums)});
        EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
    }
    // a whole total passes the separator check whatever the settings, and still takes points
    core::setDecimalSeparator(QLatin1Char(','));
    const int vesels = dati.pavadzime(dati.klients({}), {.numurs = QStringLiteral("200"),
                                                         .rindas = {ERinda{.cena = 2.5, .daudzums = 2}},
                                                         .bezPvn = 5,
                                                         .pvn = 1,
                                                         .kop = 6});
    const QString cels = rakstit(vesels);
    ASSERT_FALSE(cels.isEmpty());
    QFile f(cels);
    f.open(QIODevice::ReadOnly);
    EXPECT_TRUE(f.readAll().contains("<cbc:PriceAmount currencyID=\"EUR\">2.50000000</cbc:PriceAmount>"));
    // another table is refused
    msg.clear();
    EXPECT_EQ(ERekinsXML(db.conn(), firma, mape(), QStringLiteral("O_PASPAV"), vesels), QString());
}

TEST(ERekinaPalidzi, UnitCodesFileNamesAndCapitals) {
    const std::pair<const char*, const char*> vienibas[] = {
        {"kg", "KGM"},    {"KG", "KGM"},    {"pāris", "PR"},     {"gab", "H87"},     {"kaste ", "H87"},
        {"", "H87"},      {"Tonna", "TNE"}, {"m", "MTR"},        {"stundas", "HUR"}, {"Iepak", "XPK"},
        {"m3", "MTQ"},    {"l", "LTR"},     {"pud", "XBO"},      {"rullis", "XRO"},  {"palete", "XPX"},
        {"maiss", "XSA"}, {"ml", "MLT"},    {"komplekts", "H87"}};
    for (const auto& [v, k] : vienibas)
        EXPECT_EQ(MervienibasKods(QString::fromUtf8(v)), QString::fromLatin1(k)) << v;
    // only blanks, digits, Latin letters and "-._()" are kept: the peers that read these names may
    // know nothing else, so a Latvian or Cyrillic letter, a mark and a separator all become "_"
    const std::pair<const char*, const char*> faili[] = {
        {"PEPPOL_A-1_SIA Ābele & Co.XML", "PEPPOL_A-1_SIA _bele _ Co.XML"},
        {"a/b\\c:d*(e)\n\t.txt", "a_b_c_d_(e)__.txt"},
        {"Ri\u0304ts Жук", "Ri_ts ___"},
        {"PZ_AB-0042 (K).xml", "PZ_AB-0042 (K).xml"},
    };
    for (const auto& [no, uz] : faili)
        EXPECT_EQ(DrossFailaVards(QString::fromUtf8(no)), QString::fromUtf8(uz)) << no;
    const std::pair<const char*, const char*> vardi[] = {
        {"", ""},
        {"JĀNIS BĒRZIŅŠ", "Jānis Bērziņš"},
        {"ābele šalkone žagata", "Ābele Šalkone Žagata"},
        {"anna-marija.ozola", "Anna-Marija.Ozola"},
        {"o'brien a1b 3d", "O'brien A1b 3D"},
        {"\"sia\" (kalns)", "\"Sia\" (Kalns)"},
        {"12 ābeles", "12 Ābeles"},
        {"a  b\tc", "A  B\tC"},
    };
    for (const auto& [no, uz] : vardi)
        EXPECT_EQ(VarduSakumburtiLieli(QString::fromUtf8(no)), QString::fromUtf8(uz)) << no;
}

} // namespace
