#include "tests/documents/izrakstisana/druka/IzrDrukasTesti.h"

#include "common/data/Vaicajumi.h"
#include "common/helpers/Kodesana.h"
#include "common/output/Excelexport.h"
#include "common/output/KlientaApmaina.h"
#include "common/output/Sumlat.h"
#include "documents/izrakstisana/druka/PrIzrPavForm.h"
#include "platform/db/SaveScope.h"
#include "platform/office/SheetReader.h"
#include "platform/report/Format.h"
#include "platform/report/Preview.h"

#include <QBuffer>
#include <QFileInfo>

#include <QSet>

namespace {

QDateTime izrPulkstenis() {
    return QDateTime(QDate(2024, 3, 5), QTime(14, 20, 11));
}

class PrIzrPavTests : public IzrPavTests {
protected:
    void SetUp() override {
        IzrPavTests::SetUp();
        IestatitKlientaApmainu(&apmaina);
        forma = izrForma<TPrIzrPav>();
        forma->QuickRep1.clock = izrPulkstenis;
        forma->IzsniedzejaVards = QStringLiteral("Anna Ozola");
    }
    void TearDown() override { IestatitKlientaApmainu(nullptr); }

    rep::Document sagatavot(qint64 pz) {
        forma->PavadzISN = int(pz);
        return forma->QuickRep1.prepare();
    }
    IerakstitApmainu apmaina;
    TPrIzrPav* forma = nullptr;
};

// A euro waybill with 21 %, 5 % and deposit lines: the whole page, then the texts that matter.
TEST_F(PrIzrPavTests, EuroWaybillPrintsItsWholePage) {
    const rep::Document d = sagatavot(parasta());
    EXPECT_TRUE(testlib::matchesGolden(rep::dump(d), "tests/documents/izrakstisana/druka/izrpav_eur.dump"));
    const struct {
        const char* element;
        const char* text;
    } cases[] = {
        {"TitleTXT", "Pavadzīme"},
        {"TextNumurs", " AB-123"},
        {"TextDatums", "2024.gada 05.martā"},
        {"NosutGNOS", "SIA Zovade"},
        {"SanGNOS", "Saņēmējs :SIA Piegādātājs"},
        {"SanBanka", "Citadele"},
        {"SanSoferis", "SIA Vedējs Reģ.Nr.4000 Auto AB-123 Jānis Bērziņš"},
        {"DTNosaukums", "Ūdens 0,5 l|Maize|Depozīta pudele"},
        {"lbPvn5", "0.13"},
        {"lbCitasCap", "Depozīta tara"},
        {"lbCitas", "1.000"},
        {"lbApmaksaiCap", "Summa apmaksai :"},
        {"lbIzsniedzejs", "Vārds, Uzvārds : Anna Ozola"},
        {"lbSanemejs", "Vārds, Uzvārds : Pēteris Kalns"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(teksts(d, c.element), QString::fromUtf8(c.text)) << c.element;
    EXPECT_EQ(teksts(d, "lbVardiem"), SumLat(14.62, QString(), QString()));
}

// Every column switched on: they wrap onto further rows; the rate cell marks deposit packaging.
TEST_F(PrIzrPavTests, EveryColumnWrapsOntoFurtherRows) {
    for (const char* c : {"ISIIZRNRPK",
                          "ISIIZRARTIKULS",
                          "IZRBARCODE",
                          "ISIIZR2ARTIKULS",
                          "ISIIZR3ARTIKULS",
                          "ISIIZR4ARTIKULS",
                          "ISIIZR5ARTIKULS",
                          "ISIIZR6ARTIKULS",
                          "ISIIZR7ARTIKULS",
                          "ISIIZR2NOS",
                          "IZRGNOS3",
                          "ISIIZRINOS",
                          "ISIIZRVALSTS",
                          "ISIIZRLITRAZA",
                          "ISIIZRMERVIEN",
                          "ISIIZRLITRAZA_SUM",
                          "ISIIZRKASTES",
                          "IZRKASTES2",
                          "ISIIZRAPJOMSUM",
                          "ISIIZRPVNLIKME",
                          "ISIIZRFAKTDAUDZ",
                          "ISIIZRCENABEZPVN",
                          "ISIIZRPVNSUMMA",
                          "ISIIZRCENAARPVN",
                          "ISIIZRATLPROC",
                          "ISIIZRCENAARATL",
                          "ISIIZRCENAARPVNUNATL",
                          "ISIIZRSUMBEZPVN",
                          "ISIIZRSUMBEZPVNARATL",
                          "ISIIZRSUMARPVN",
                          "ISIIZRSUMARATL",
                          "ISIIZRDERTERM",
                          "ISIIZRTEMPERATURA",
                          "ISIIZRMUITASKODS",
                          "ISIGARANTTALONS",
                          "ISIIZR9CENA",
                          "IZR9CENASUM"})
        iestatit(c, "'T'");
    const rep::Document d = sagatavot(parasta());
    EXPECT_TRUE(
        testlib::matchesGolden(rep::dump(d), "tests/documents/izrakstisana/druka/izrpav_kolonnas.dump"));
    EXPECT_EQ(teksts(d, "DTNodoklis"), "21|5|-");
    EXPECT_EQ(teksts(d, "DTNrPk"), "1|2|3");
    EXPECT_EQ(teksts(d, "SumKopsumma"), "14.62");
    QSet<double> rindas;
    for (const rep::Table::Parts& p : forma->Tabula.columns)
        rindas.insert(p.caption->top);
    EXPECT_EQ(rindas.size(), 4);
}

// A currency waybill under reverse charge with two codes: prices divided by the rate, the total and
// words in the currency, the breakdown in EUR.
TEST_F(PrIzrPavTests, CurrencyReverseChargeWaybill) {
    const qint64 koks3 = prece("Zāģmateriāli", "K-3", "", "m3", 3, "F");
    const qint64 pz = galva(0, 0, QStringLiteral(", PAVADZ_VAL, VAL_KURSS, PVN_REVERSS"),
                            QStringLiteral(", 'USD', 0.5, 'T'"));
    rinda(pz, koks3, 2, 10, 0);
    rinda(pz, koks, 1, 5, 0);
    rinda(pz, udens, 4, 0.5, 21);
    const rep::Document d = sagatavot(pz);
    EXPECT_TRUE(
        testlib::matchesGolden(rep::dump(d), "tests/documents/izrakstisana/druka/izrpav_valuta.dump"));
    EXPECT_EQ(teksts(d, "lbBeiguTeksts"),
              "* Saskaņā ar PVN likuma 142.pantu - PVN Nodokļa apgrieztā maksāšana.");
    EXPECT_EQ(teksts(d, "mmReverss"), "R2: 5.00 EUR\nR3: 20.00 EUR");
    EXPECT_EQ(teksts(d, "lbPrecuSummaCap"), "PVN apgrieztais *");
    EXPECT_EQ(teksts(d, "lbPrecuSumma"), "50.00");
    EXPECT_EQ(teksts(d, "lbPapildBezPvn"), "Bez PVN 4.000");
    EXPECT_EQ(teksts(d, "lbApmaksai"), "54.84");
    EXPECT_EQ(teksts(d, "lbEUR"), "<nav>");
    EXPECT_TRUE(teksts(d, "lbVardiem").startsWith(QStringLiteral("Valūta=USD Kurss= 0.5000. ")))
        << teksts(d, "lbVardiem").toStdString();
}

// Postings: the waybill's own accounts, else the department's row before the row for all departments.
TEST_F(PrIzrPavTests, PostingsText) {
    exec("INSERT INTO O_IZRKONTI (VISAS_NODALAS, PARD_18_D, PARD_18_K, PARD_18_PVN, PARD_5_K, PARD_5_PVN) "
         "VALUES "
         "('T', '1', '2', '3', '4', '5')");
    exec(QStringLiteral(
             "INSERT INTO O_IZRKONTI (ISNODALA, PARD_18_D, PARD_18_K, PARD_18_PVN, PARD_5_K, PARD_5_PVN) "
             "VALUES (%1, '2310', '6110', '5721', '6115', '5722')")
             .arg(nodala));
    const rep::Document d = sagatavot(parasta());
    EXPECT_EQ(teksts(d, "shSummaKonti"), "D-2310 K-6110 K-6115");
    EXPECT_EQ(teksts(d, "shPVNKonti"), "D-2310 K-5721 K-5722");
    const qint64 savi = parasta(QStringLiteral(", PREC_DEB, PREC_KRED, PRPVN_DEB, PRPVN_KRED"),
                                QStringLiteral(", '2311', '6111', '2312', '5723'"));
    EXPECT_EQ(IzrakstisanasKontejumi(z.conn(), 1, int(savi)), "D-2311 K-6111");
    EXPECT_EQ(IzrakstisanasKontejumi(z.conn(), 2, int(savi)), "D-2312 K-5723");
}

// Rules that hang on settings and data: each case prepares its own waybill.
TEST_F(PrIzrPavTests, RuleTable) {
    // the client's own layout switches the rate column on although the firm's is off
    exec(QStringLiteral("UPDATE N_KLIENT SET KLSPECPZIZSKATS='T', ISIIZRPVNLIKME='T' WHERE ISN=%1")
             .arg(klients));
    EXPECT_EQ(teksts(sagatavot(parasta()), "DTNodoklis"), "21|5|-");
    exec(QStringLiteral("UPDATE N_KLIENT SET KLSPECPZIZSKATS='F' WHERE ISN=%1").arg(klients));

    // bread only, at 12 %
    qint64 pz = galva(0, 0);
    rinda(pz, maize, 2, 1.5, 12);
    rep::Document d = sagatavot(pz);
    EXPECT_EQ(teksts(d, "lbPvnCap"), "PVN 12 % Kopā");
    EXPECT_EQ(teksts(d, "lbPvn12"), "0.36");

    // used goods: the receiving waybills of those goods close the text
    exec(QStringLiteral("UPDATE N_KLPREC SET NODOKLIS=0, PVN_138='T' WHERE ISN=%1").arg(koks));
    const qint64 ien = ins("INSERT INTO O_PAVADZ (NR_PAVADZ) VALUES ('77') RETURNING ISN");
    exec(QStringLiteral("INSERT INTO O_PRECE (ISPAVADZ, ISPRECE, DAUDZUMS) VALUES (%1, %2, 1)")
             .arg(ien)
             .arg(koks));
    pz = galva(0, 0);
    rinda(pz, koks, 1, 100, 0);
    d = sagatavot(pz);
    EXPECT_EQ(teksts(d, "lbBeiguTeksts"),
              "*īpašais PVN piemērošanas režīms lietotām precēm, saskaņā ar PVN likuma "
              "138. pantu. Iepirkuma pavadzīmes nr. 77");
    EXPECT_EQ(teksts(d, "lbPvnCap"), "PVN 0%");

    // packaging materials, a waybill comment, and the payments of the waybill
    exec(QStringLiteral("UPDATE N_KLPREC SET IEPAK_STIKLS=0.5 WHERE ISN=%1").arg(udens));
    iestatit("IZRAPMATSIFR", "'T'");
    pz = parasta(QStringLiteral(", KOMENTARS"), QStringLiteral(", 'Piegāde rīt'"));
    const qint64 apm =
        ins(QStringLiteral("INSERT INTO O_APMAKS (APMAKS_DOK, SANEM_IZR) VALUES ('MU-5', 2) RETURNING ISN"));
    exec(QStringLiteral(
             "INSERT INTO O_APMPAV (ISAPMAKS, ISPAVADZ, SUMMA, PASUTIJUMS) VALUES (%1, %2, 10, 'F')")
             .arg(apm)
             .arg(pz));
    d = sagatavot(pz);
    EXPECT_EQ(teksts(d, "lbBeiguTeksts"), "Piegāde rītIepak :Stikls=10.00kg ");
    EXPECT_EQ(teksts(d, "lbApmaksas"), "Apmaksas dok.:MU-5 EUR 10.00, Atlikums 4.62");
}

// A waybill without lines still prints its header and totals.
TEST_F(PrIzrPavTests, WaybillWithoutLinesPrintsItsHeader) {
    const rep::Document d = sagatavot(galva(0, 0));
    EXPECT_EQ(teksts(d, "TextNumurs"), " AB-123");
    EXPECT_EQ(teksts(d, "DTNosaukums"), "<nav>");
    EXPECT_EQ(teksts(d, "lbApmaksai"), "0.00");
}

// Lock and hand-over by run kind, exemption and the client's exchange kind.
TEST_F(PrIzrPavTests, LockAndHandOverByRunKind) {
    const struct {
        const char* kas;
        bool printeris;
        const char* iznemums;
        int veids;
        const char* bloks;
        int nodots;
    } cases[] = {
        {"print", true, "F", 1, "T", 1},        {"print exempt", true, "T", 1, "F", 1},
        {"export", false, "F", 1, "F", 0},      {"print kind 0", true, "F", 0, "T", 0},
        {"print kind 2", true, "F", 2, "T", 0}, {"print kind 3", true, "F", 3, "T", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kas);
        apmaina.nodosanas.clear();
        {
            db::SaveScope save(z.conn());
            db::Query q(z.conn(),
                        QStringLiteral("UPDATE OR INSERT INTO O_USERS (GNOS, NEBLOKPECIZDR) VALUES (:G, :N) "
                                       "MATCHING (GNOS)"));
            q.setParam(u"G", KodetTekstu(QStringLiteral("ADMIN")));
            q.setParam(u"N", QString::fromLatin1(c.iznemums));
            q.exec();
            save.commit();
        }
        exec(QStringLiteral("UPDATE N_KLIENT SET FTP_TIPS=%1, FTP_TODIR='C:\\edi' WHERE ISN=%2")
                 .arg(c.veids)
                 .arg(klients));
        const qint64 pz = parasta();
        saglabat();
        forma->PavadzISN = int(pz);
        const int pirms = atskaitesRindas(z.conn(), QStringLiteral("PrIzrPav Pavadzīme"));
        if (c.printeris) {
            forma->QuickRep1.printer.outputFile = dir.file(QStringLiteral("druka.pdf"));
            forma->QuickRep1.print();
        } else {
            forma->QuickRep1.exportFile(dir.file(QStringLiteral("izvade.pdf")));
        }
        EXPECT_EQ(atskaitesRindas(z.conn(), QStringLiteral("PrIzrPav Pavadzīme")), pirms + 1);
        EXPECT_EQ(
            db::scalar<QString>(
                z.conn(), QStringLiteral("SELECT COALESCE(PZ_BLOK,'F') FROM O_PAVOUT WHERE ISN=%1").arg(pz)),
            QLatin1String(c.bloks));
        ASSERT_EQ(apmaina.nodosanas.size(), c.nodots);
        if (c.nodots) {
            EXPECT_EQ(apmaina.nodosanas[0].pavadzime, pz);
            EXPECT_EQ(apmaina.nodosanas[0].veids, c.veids);
        }
    }
}

// The lock commits only itself: a change pending in the shared transaction stays invisible to
// another connection.
TEST_F(PrIzrPavTests, LockLeavesPendingChangesPending) {
    const qint64 pz = parasta();
    saglabat();
    // (not the name: a rename also renames the copy the waybill keeps for its client order)
    exec(QStringLiteral("UPDATE N_KLIENT SET KLKOMENT='Nesaglabāts' WHERE ISN=%1").arg(klients));
    forma->PavadzISN = int(pz);
    forma->QuickRep1.printer.outputFile = dir.file(QStringLiteral("druka.pdf"));
    forma->QuickRep1.print();
    auto otrs = z.tdb.connect();
    EXPECT_EQ(db::scalar<QString>(*otrs, QStringLiteral("SELECT PZ_BLOK FROM O_PAVOUT WHERE ISN=%1").arg(pz)),
              "T");
    EXPECT_EQ(
        db::scalar<QString>(
            *otrs, QStringLiteral("SELECT COALESCE(KLKOMENT, '') FROM N_KLIENT WHERE ISN=%1").arg(klients)),
        "");
}

// A run whose query fails: export and direct print pass the error on, the log row stays, nothing is
// locked or handed over, and the next run works.
class KlumainaPavadzime : public TPrIzrPav {
public:
    using TPrIzrPav::TPrIzrPav;
    bool kluda = true;
    void QuickRep1BeforePrint() override {
        TPrIzrPav::QuickRep1BeforePrint();
        if (!kluda) return;
        db::Query q(Savienojums(), QStringLiteral("SELECT NAV_TADAS_KOLONNAS FROM O_PAVOUT"));
        q.open();
    }
};

TEST_F(PrIzrPavTests, FailedRunLeavesTheLogRowAndTheNextRunWorks) {
    exec(QStringLiteral("UPDATE N_KLIENT SET FTP_TIPS=1 WHERE ISN=%1").arg(klients));
    const qint64 pz = parasta();
    saglabat();
    KlumainaPavadzime f(z.conn());
    f.PavadzISN = int(pz);
    // the print locks the waybill as the user its opener names
    f.UzstaditParametru(QStringLiteral("LietotajaVards"), z.dati.LietotajaVards);
    f.UzstaditParametru(QStringLiteral("LietotajaTiesibas"), z.dati.LietotajaTiesibas);
    f.QuickRep1.printer.outputFile = dir.file(QStringLiteral("druka.pdf"));
    const QString piezime = QStringLiteral("PrIzrPav Pavadzīme");
    EXPECT_THROW(f.QuickRep1.exportFile(dir.file(QStringLiteral("a.pdf"))), core::Error);
    EXPECT_THROW(f.QuickRep1.print(), core::Error);
    EXPECT_EQ(atskaitesRindas(z.conn(), piezime), 2);
    EXPECT_EQ(
        db::scalar<QString>(
            z.conn(), QStringLiteral("SELECT COALESCE(PZ_BLOK,'F') FROM O_PAVOUT WHERE ISN=%1").arg(pz)),
        "F");
    EXPECT_TRUE(apmaina.nodosanas.isEmpty());
    f.kluda = false;
    f.QuickRep1.print();
    EXPECT_EQ(atskaitesRindas(z.conn(), piezime), 3);
    EXPECT_EQ(
        db::scalar<QString>(z.conn(), QStringLiteral("SELECT PZ_BLOK FROM O_PAVOUT WHERE ISN=%1").arg(pz)),
        "T");
    EXPECT_EQ(apmaina.nodosanas.size(), 1);
}

// The optional blocks: car data of the structural unit, the box lines and the signature image, each
// off unless its setting is "T".
TEST_F(PrIzrPavTests, CarDataBoxLinesAndSignatureImage) {
    const qint64 strv =
        ins(QStringLiteral("INSERT INTO N_KL_STRV (ISKLIENT, GNOS, ADRESE, NOZARE, AUTO_GADS) "
                           "VALUES (%1, 'Volvo FH', 'YV2A4C2A1XB123456', 'KX-4411', '2019') "
                           "RETURNING ISN")
                .arg(klients));
    const qint64 pz =
        parasta(QStringLiteral(", ISKLSTRV, NOBRAUKUMS_KM"), QStringLiteral(", %1, 412300").arg(strv));
    rep::Document d = sagatavot(pz);
    for (const char* e : {"lbAutoModelis", "lbKastes1", "lbKastes2", "imgParaksts"})
        EXPECT_EQ(teksts(d, e), "<nav>") << e;

    attels("ISIPARAKSTSLOGO", 40, 10, Qt::darkBlue);
    iestatit("IZRAUTOMOBDATI", "'T'");
    iestatit("IZRKASTESRINDA", "'T'");
    iestatit("IZRPARAKSTS_LOGO", "'T'");
    d = sagatavot(pz);
    const struct {
        const char* element;
        const char* text;
    } cases[] = {
        {"lbAutoModelisCap", "Modelis :"},
        {"lbAutoModelis", "Volvo FH"},
        {"lbAutoVin", "YV2A4C2A1XB123456"},
        {"lbAutoRegNr", "KX-4411"},
        {"lbAutoGads", "2019"},
        {"lbAutoNobraukums", "412300"},
        {"lbKastes1", "Maize : Nosūtītās kastes  ________   Atgrieztās kastes __________"},
        {"lbKastes2", "Konditoreja : Nosūtītās kastes  ________   Atgrieztās kastes __________"},
        // the unit's address is a vehicle number, so the delivery address is the client's
        {"SanPiegAdrese", "Jelgava, Noliktava 4"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(teksts(d, c.element), QString::fromUtf8(c.text)) << c.element;
    int atteli = 0;
    for (const rep::Page& p : d.pages)
        for (const rep::PlacedBand& b : p.bands)
            for (const rep::Item& it : b.items)
                if (it.element == QLatin1String("imgParaksts")) {
                    ++atteli;
                    EXPECT_EQ(it.image.pixelColor(5, 5), QColor(Qt::darkBlue));
                }
    EXPECT_EQ(atteli, 1);
}

// Length settings: characters times the font size, detail as wide as its caption; back to the
// design width when the setting is cleared on a later run.
TEST_F(PrIzrPavTests, LengthSettingsSetColumnWidths) {
    iestatit("ISIIZRARTIKULS", "'T'");
    iestatit("IZRGNOS3", "'T'");
    iestatit("ISIIZRARTIKGARUMS", "10");
    iestatit("IZRGNOS3_GARUMS", "20");
    iestatit("ISIIZRGNOSGARUMS", "30");
    iestatit("IZRPZFONTSIZE", "11");
    const qint64 pz = parasta();
    sagatavot(pz);
    const struct {
        const char* kolonna;
        double platums;
    } ar[] = {
        {"DTArtikuls", rep::pxToMm(80)}, {"DTGnos3", rep::pxToMm(160)}, {"DTNosaukums", rep::pxToMm(240)}};
    for (const auto& c : ar) {
        const rep::Table::Parts& p = forma->Tabula.column(QString::fromLatin1(c.kolonna));
        EXPECT_NEAR(p.caption->width, c.platums, 1e-9) << c.kolonna;
        EXPECT_NEAR(p.value->width, c.platums, 1e-9) << c.kolonna;
    }
    // a second run measures with the design font again, not with the size the first run set
    sagatavot(pz);
    EXPECT_NEAR(forma->Tabula.column(QStringLiteral("DTArtikuls")).caption->width, rep::pxToMm(80), 1e-9);
    iestatit("ISIIZRARTIKGARUMS", "0");
    iestatit("IZRGNOS3_GARUMS", "NULL");
    sagatavot(pz);
    EXPECT_EQ(forma->Tabula.column(QStringLiteral("DTArtikuls")).caption->width, 20);
    EXPECT_EQ(forma->Tabula.column(QStringLiteral("DTGnos3")).value->width, 35);
}

// The lines also go to a spreadsheet named after the waybill number, in the report folder.
TEST_F(PrIzrPavTests, SpreadsheetOfTheLines) {
    DokumentuIzvade::AtskaisuKatalogs = dir.path();
    const qint64 pz = parasta();
    exec(QStringLiteral("UPDATE O_PAVOUT SET NR_PAVADZ='12/../3' WHERE ISN=%1").arg(pz));
    sagatavot(pz);
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
    forma->VeidotXLS = true;
    // another waybill's lines stay out of it
    rinda(parasta(), maize, 7, 2, 5);
    sagatavot(pz);
    const QFileInfo f(dir.file(QStringLiteral("12____3.xlsx")));
    office::SheetTable lapa;
    ASSERT_TRUE(office::SheetReader::readSheet(f.filePath(), QString(), lapa));
    QStringList preces;
    for (const auto& r : lapa.rows)
        preces << r.value(lapa.fieldIndex(QStringLiteral("PRECE"))).toString();
    EXPECT_EQ(preces, (QStringList{QStringLiteral("Ūdens 0,5 l"), QStringLiteral("Maize"),
                                   QStringLiteral("Depozīta pudele")}));
    // without lines there is nothing to write
    sagatavot(galva(0, 0));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1);
    EXPECT_EQ(PavadzimesXlsFails(QStringLiteral(" ..\\a:b ")), "___a_b.xlsx");
    EXPECT_EQ(PavadzimesXlsFails(QString()), "Pavadzime.xlsx");
    forma->VeidotXLS = false;
    DokumentuIzvade::AtskaisuKatalogs.clear();
}

// Waybill after waybill on one form: each prints its own lines and totals, and a later run prepares
// no statement again (the lines query takes the waybill as a parameter).
TEST_F(PrIzrPavTests, LaterWaybillsReuseTheStatements) {
    const qint64 pirma = parasta(), otra = galva(4, 0.84);
    rinda(otra, maize, 3, 1.3, 5);
    sagatavot(pirma);
    const quint64 sagatavoti = z.conn().preparedStatements();
    for (const qint64 pz : {otra, pirma, otra}) {
        const rep::Document d = sagatavot(pz);
        EXPECT_EQ(teksts(d, "DTNosaukums"),
                  pz == otra ? QStringLiteral("Maize") : QStringLiteral("Ūdens 0,5 l|Maize|Depozīta pudele"));
        EXPECT_EQ(teksts(d, "DTDaudzums"),
                  pz == otra ? QStringLiteral("3.000") : QStringLiteral("20.000|2.000|10.000"));
    }
    EXPECT_EQ(z.conn().preparedStatements(), sagatavoti);
}

// The preview modes: each run writes its log row; printing from the preview locks and hands over
// once; saving from it locks nothing; a preview closed without printing hands over on closing.
TEST_F(PrIzrPavTests, PreviewModes) {
    enum Solis { Aizvert, Drukat, SaglabatPdf };
    const struct {
        const char* kas;
        bool sagatavot;
        std::vector<Solis> soli;
        int veids;
        int rindas;
        const char* bloks;
        int nodots;
    } cases[] = {
        {"preview", false, {Aizvert}, 1, 1, "F", 1},
        {"prepare, then preview", true, {Aizvert}, 1, 2, "F", 1},
        {"print from the preview", false, {Drukat, Aizvert}, 1, 2, "T", 1},
        {"print twice from the preview", false, {Drukat, Drukat, Aizvert}, 3, 3, "T", 2},
        {"PDF from the preview", false, {SaglabatPdf, Aizvert}, 1, 2, "F", 1},
        {"preview, kind 0", false, {Aizvert}, 0, 1, "F", 0},
        {"preview, kind 2", false, {Drukat, Aizvert}, 2, 2, "T", 0},
    };
    const QString piezime = QStringLiteral("PrIzrPav Pavadzīme");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kas);
        apmaina.nodosanas.clear();
        exec(QStringLiteral("UPDATE N_KLIENT SET FTP_TIPS=%1, FTP_TODIR='C:\\edi' WHERE ISN=%2")
                 .arg(c.veids)
                 .arg(klients));
        const qint64 pz = parasta();
        saglabat();
        forma->PavadzISN = int(pz);
        forma->QuickRep1.printer.outputFile = dir.file(QStringLiteral("druka.pdf"));
        const int pirms = atskaitesRindas(z.conn(), piezime);
        int paradits = 0;
        rep::setPreviewRunner([&](rep::PreviewDialog& dlg) {
            ++paradits;
            for (Solis s : c.soli) {
                if (s == Drukat) {
                    EXPECT_TRUE(dlg.printReport());
                } else if (s == SaglabatPdf) {
                    EXPECT_TRUE(dlg.saveTo(dir.file(QStringLiteral("saglabats.pdf"))));
                }
            }
        });
        if (c.sagatavot) forma->QuickRep1.prepare();
        forma->QuickRep1.preview();
        rep::setPreviewRunner([](rep::PreviewDialog&) {});
        EXPECT_EQ(paradits, 1);
        EXPECT_EQ(atskaitesRindas(z.conn(), piezime), pirms + c.rindas);
        EXPECT_EQ(
            db::scalar<QString>(
                z.conn(), QStringLiteral("SELECT COALESCE(PZ_BLOK,'F') FROM O_PAVOUT WHERE ISN=%1").arg(pz)),
            QLatin1String(c.bloks));
        EXPECT_EQ(apmaina.nodosanas.size(), c.nodots);
    }
}

// A preview whose run fails shows nothing and hands nothing over; the form works for the next run.
TEST_F(PrIzrPavTests, FailedPreviewShowsNothing) {
    exec(QStringLiteral("UPDATE N_KLIENT SET FTP_TIPS=1 WHERE ISN=%1").arg(klients));
    const qint64 pz = parasta();
    saglabat();
    KlumainaPavadzime f(z.conn());
    f.PavadzISN = int(pz);
    int paradits = 0;
    rep::setPreviewRunner([&](rep::PreviewDialog&) { ++paradits; });
    f.QuickRep1.preview();
    EXPECT_EQ(paradits, 0);
    EXPECT_EQ(atskaitesRindas(z.conn(), QStringLiteral("PrIzrPav Pavadzīme")), 1);
    EXPECT_TRUE(apmaina.nodosanas.isEmpty());
    f.kluda = false;
    f.QuickRep1.preview();
    rep::setPreviewRunner([](rep::PreviewDialog&) {});
    EXPECT_EQ(paradits, 1);
    EXPECT_EQ(apmaina.nodosanas.size(), 1);
}

// Settings and the order of lines: the register's sort when it names a grid column, else entry
// order; a second title only when one is set.
TEST_F(PrIzrPavTests, OrderAndSecondTitle) {
    const qint64 pz = parasta();
    forma->RindasKartiba = QStringLiteral("NEKAS; DROP TABLE O_PAVOUT ASCENDING");
    EXPECT_EQ(teksts(sagatavot(pz), "DTNosaukums"), "Ūdens 0,5 l|Maize|Depozīta pudele");
    forma->RindasKartiba = QStringLiteral("PRECE ASCENDING");
    EXPECT_EQ(teksts(sagatavot(pz), "DTNosaukums"), "Depozīta pudele|Maize|Ūdens 0,5 l");
    forma->OtraisVirsraksts = true;
    EXPECT_EQ(teksts(sagatavot(pz), "TitleTXT"), "Pavadzīme");
    exec("UPDATE N_ISI2 SET IZRPAVHEAD2='Preču pavadzīme'");
    EXPECT_EQ(teksts(sagatavot(pz), "TitleTXT"), "Preču pavadzīme");
}

} // namespace
