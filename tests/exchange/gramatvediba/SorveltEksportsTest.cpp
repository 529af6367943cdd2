#include "SorveltFixture.h"

#include "common/epasts/SendEMail.h"
#include "common/output/Excelexport.h"
#include "exchange/gramatvediba/SorveltXml.h"
#include "platform/core/Cancelled.h"
#include "platform/core/Error.h"
#include "tests/peers/SmtpServeris.h"
#include "tests/testlib/Golden.h"
#include "tests/testlib/VisasTiesibas.h"

#include <QJsonArray>

void SorveltTests::VisiDokumenti() {
    db::SaveScope save(c());
    exec("UPDATE N_ISI SET ISIREGNR = '40003999990'");
    exec("UPDATE N_ISI2 SET APMAKSASPVNREGNR = '40003999990'");
    // receiving: every rate with deposit and costs; EU with and without own accounts; a natural person;
    // currency with and without line rates; one half of an own pair
    Sanemsana("S-1", piegadatajs, noliktava, "02.03.2026", {{p21, 10, 10, 21}});
    Sanemsana("S-2", piegadatajs, noliktava, "03.03.2026",
              {{p21, 5, 10, 21}, {p12, 2, 10, 12}, {p5, 1, 10, 5}, {p0, 1, 5, 0}, {depozits, 10, 0.3, 21}},
              "BEZPVNSUMMA = 94, PVNSUMMA = 15.29, TARA_IZM = 2, TARAS_18 = 0.42, TRANSP_IZM = 4, "
              "TRANSP_18 = 0.84, VALUTBEZPVNSUM = 88");
    Sanemsana("S-3", piegadatajs, veikals, "04.03.2026", {{p21, 10, 10, 21}, {p12, 1, 10, 12}, {p0, 1, 3, 0}},
              "ES_PAVADZIME = 'T'");
    Sanemsana(
        "S-4", piegadatajs, noliktava, "05.03.2026", {{p21, 10, 10, 21}, {p0, 1, 3, 0}},
        "ES_PAVADZIME = 'T', PREC_DEB = '6000', PREC_KRED = '5310', PRPVN_DEB = '5721', PRPVN_KRED = '5310'");
    Sanemsana("S-5", persona, noliktava, "06.03.2026", {{p21, 1, 50, 21}});
    Sanemsana("S-6", piegadatajs, noliktava, "07.03.2026",
              {{p21, 10, 10, 21, 0.5, "USD"}, {p0, 1, 2, 0, 0.5, "USD"}},
              "BEZPVNSUMMA = 103, TARA_IZM = 1, VALUTBEZPVNSUM = 204");
    Sanemsana("S-7", piegadatajs, noliktava, "08.03.2026", {{p21, 10, 10, 21}}, "VALUTBEZPVNSUM = 50");
    Sanemsana("S-8", piegadatajs, noliktava, "09.03.2026", {{p21, 1, 10, 21}},
              "PREC_DEB = '6000', PREC_KRED = ' '");
    // not taken: unapproved, no approval flag, reverse VAT, exported, outside the period
    Sanemsana("S-9", piegadatajs, noliktava, "10.03.2026", {{p21, 1, 1, 21}}, "NELEGALIZ = 'T'");
    Sanemsana("S-10", piegadatajs, noliktava, "10.03.2026", {{p21, 1, 1, 21}}, "NELEGALIZ = NULL");
    Sanemsana("S-11", piegadatajs, noliktava, "10.03.2026", {{p21, 1, 1, 21}}, "PVN_REVERSS = 'T'");
    Sanemsana("S-12", piegadatajs, noliktava, "10.03.2026", {{p21, 1, 1, 21}}, "QUIVO_EXPORT = 'T'");
    Sanemsana("S-13", piegadatajs, noliktava, "01.04.2026", {{p21, 1, 1, 21}});

    // issued: a 0 % waybill a cent off its lines, a cent without standard-rate goods, other rates,
    // foreign currency without a rate anywhere and with its own, own accounts with a lower-case "eur"
    Izrakstisana("I-1", pircejs, noliktava, "11.03.2026", {{p0, 3, 3.333, 0}},
                 "BEZPVNSUMMA = 10.01, PVNSUMMA = 0");
    Izrakstisana("I-2", pircejs, noliktava, "12.03.2026", {{p12, 1, 10, 12}}, "BEZPVNSUMMA = 10.01");
    Izrakstisana("I-3", pircejs, noliktava, "13.03.2026", {{p21, 1, 100, 21}, {p10, 1, 50, 10}});
    Izrakstisana("I-4", pircejs, veikals, "14.03.2026", {{p21, 1, 100, 21}},
                 "PAVADZ_VAL = 'GBP', VAL_KURSS = 0");
    Izrakstisana("I-5", pircejs, noliktava, "15.03.2026", {{p21, 2, 100, 21}, {depozits, 1, 1, 21}},
                 "PAVADZ_VAL = 'USD', VAL_KURSS = 0.8");
    Izrakstisana("I-6", pircejs, noliktava, "16.03.2026", {{p5, 1, 20, 5}},
                 "PREC_DEB = '2310', PREC_KRED = '6110', PAVADZ_VAL = 'eur', VAL_KURSS = 1");
    Izrakstisana("I-7", pircejs, noliktava, "16.03.2026", {{p21, 1, 1, 21}}, "PVN_REVERSS = 'T'");
    Izrakstisana("I-8", pircejs, noliktava, "16.03.2026", {{p21, 1, 1, 21}}, "NELEGALIZ = 'T'");

    // payments: a buyer's with three waybills (and the firm's VAT row), a supplier's with own accounts,
    // a buyer's in a currency, one without approval flag, one of a kind without its row
    const int m1 = Apmaksa("M-1", pircejs, 2, 100, 21);
    for (const char* nr : {"I-1", "I-2", "I-3"})
        exec(QStringLiteral("INSERT INTO O_APMPAV (ISAPMAKS, NR_PAVADZ) VALUES (%1, '%2')")
                 .arg(m1)
                 .arg(QLatin1String(nr)));
    Apmaksa("M-2", piegadatajs, 1, 50, 0, "DEBETS = '5310', KREDITS = '2620'");
    Apmaksa("M-3", pircejs, 2, 10, 0, "VALUTA = 'USD', VAL_KURSS = 0.5, DEBETS = '2310'");
    Apmaksa("M-4", pircejs, 2, 10, 0, "NELEGALIZ = NULL");
    Apmaksa("M-5", piegadatajs, 1, 7.5, 0, "ISAPMAKSVEIDS = 9999");

    // returns: to a supplier with a deposit, from a buyer in a currency, and FROM_WHAT 3
    Atgriesana("A-1", piegadatajs, 1, "20.03.2026",
               {{p21, 1, 100, 21}, {p12, 1, 10, 12}, {depozits, 2, 0.5, 21}}, "IEPBEZPVNSUMMA = 80");
    Atgriesana("A-2", pircejs, 2, "21.03.2026", {{p21, 2, 50, 21, 2, "USD"}}, "IEPBEZPVNSUMMA = 60");
    Atgriesana("A-3", pircejs, 3, "22.03.2026", {{p5, 1, 10, 5}});

    // transfers: a deposit of 3.456, half an own pair, an "F" mark, an exported one
    Parvietosana("P-1", "23.03.2026", {{p21, 10, 2, 21}, {depozits, 1, 3.456, 21}});
    Parvietosana("P-2", "24.03.2026", {{p12, 1, 10, 12}}, "IEP_D = '7110', IEP_K = ''");
    Parvietosana("P-3", "25.03.2026", {{p12, 1, 1, 12}}, "QUIVO_EXPORT = 'F'");
    Parvietosana("P-4", "25.03.2026", {{p12, 1, 1, 12}}, "QUIVO_EXPORT = 'T'");
    save.commit();
}

namespace {
QString XmlTeksts(const QString& cels) {
    QFile f(cels);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << cels.toStdString();
    return QString::fromLatin1(f.readAll());
}
} // namespace

// Every kind and the clients in one run, its workbook read back and its XML, against their golden
// files, with a point and then (the marks cleared) a comma as the decimal separator.
TEST_F(SorveltTests, EveryKindMatchesItsGoldenWorkbookAndXml) {
    VisiDokumenti();
    for (const char* atdalitajs : {".", ","}) {
        SCOPED_TRACE(atdalitajs);
        core::setDecimalSeparator(QLatin1Char(*atdalitajs));
        const QString vards = QLatin1String(*atdalitajs == '.' ? "punkts" : "komats");
        QuivoDarbs d = Darbs();
        d.xml = true;
        const QuivoRezultats r = Eksportet(d);
        EXPECT_EQ(r.fails, Fails());
        EXPECT_EQ(r.dokumenti, 8 + 6 + 4 + 3 + 3 + db::scalar<int>(c(), "SELECT COUNT(*) FROM N_KLIENT"));
        EXPECT_TRUE(
            testlib::matchesGolden(Lapa(), QStringLiteral("tests/exchange/gramatvediba/golden/quivo_") +
                                               vards + QStringLiteral(".csv")));
        // the XML's bytes: code page 1257, CR LF, "?" for the Cyrillic name
        const QString xml = XmlTeksts(tmp.file(QStringLiteral("QuivoExp.XML")));
        EXPECT_TRUE(
            xml.contains(QStringLiteral("<KLIENTS>SIA Pirc\xe7js &lt;Tirgot\xe2js&gt;</KLIENTS>\r\n")));
        EXPECT_TRUE(xml.contains(QStringLiteral("<KLIENTS>?????? B\xe7rzi\xf2\xf0</KLIENTS>")));
        EXPECT_TRUE(testlib::matchesGolden(xml, QStringLiteral("tests/exchange/gramatvediba/golden/quivo_") +
                                                    vards + QStringLiteral(".xml")));
        QuivoVeidi visi;
        visi.sanemsana = visi.apmaksa = visi.izrakstisana = visi.atgriesana = visi.parvietosana = true;
        DzestEksportaPazimes(c(), testlib::administrators(), d.no, d.lidz, d.atlase, visi);
        // the clearing takes every document of the period: the two exported before get their marks back
        exec("UPDATE O_PAVADZ SET QUIVO_EXPORT = 'T' WHERE NR_PAVADZ = 'S-12'");
        exec("UPDATE O_PARPAV SET QUIVO_EXPORT = 'T' WHERE NR_PAVADZ = 'P-4'");
        c().shared().commitRetaining();
    }
    core::setDecimalSeparator(QLatin1Char('.'));
}

// The rows the golden file holds for the cases the accounting rules single out.
TEST_F(SorveltTests, RowsFollowTheirRules) {
    VisiDokumenti();
    Eksportet(Darbs(false));
    office::SheetTable t;
    ASSERT_TRUE(office::SheetReader::readSheet(Fails(), QString(), t));
    const auto kol = [&](const char* n) { return t.fieldIndex(QLatin1String(n)); };
    // the rows of one document as "Summa Debets/Kredits PVN_LIKME Valuta Val_kurss"
    const auto rindas = [&](const char* numurs) {
        QStringList out;
        for (const auto& r : t.rows)
            if (r[kol("NUMURS")].toString() == QLatin1String(numurs))
                out << QStringLiteral("%1 %2/%3 %4 %5 %6")
                           .arg(core::shortestText(r[kol("SUMMA")].toDouble()), r[kol("DEBETS")].toString(),
                                r[kol("KREDITS")].toString(),
                                core::shortestText(r[kol("PVN_LIKME")].toDouble()),
                                r[kol("VALUTA")].toString(),
                                core::shortestText(r[kol("VAL_KURSS")].toDouble()));
        return out;
    };
    // every rate, deposit and costs: rows 1-6, 8-13 of a receiving waybill
    EXPECT_EQ(rindas("S-2"),
              (QStringList{"50 PRECE_18_D/PRECE_18_K 21  0", "20 PRECE_12_D/PRECE_12_K 12  0",
                           "10 PRECE_5_D/PRECE_5_K 5  0", "5 PRECE_0_D/PRECE_0_K 0  0",
                           "3 DEPOZITATARA_D/DEPOZITATARA_K 0  0", "11.13 PRECE_18_PVN/PRECE_18_K 21  0",
                           "2.4 PRECE_12_PVN/PRECE_12_K 12  0", "0.5 PRECE_5_PVN/PRECE_5_K 5  0",
                           "2 TARA_D/TARA_K 0  0", "0.42 TARA_PVN/TARA_K 0  0", "4 TRANSP_D/TRANSP_K 0  0",
                           "0.84 TRANSP_PVN/TRANSP_K 0  0"}));
    // an EU waybill of a department without its own row: the rows for all departments, no 0 % row
    EXPECT_EQ(
        rindas("S-3").mid(0, 4),
        (QStringList{"113 vSAN_ES_D/vSAN_ES_K 21  0", "10 vPRECE_12_D/vPRECE_12_K 12  0",
                     "21.63 vSAN_ES_PVN_D/vSAN_ES_PVN_K 21  0", "21.63 vSAN_ES_REV_D/vSAN_ES_REV_K 21  0"}));
    // line rates: the goods and cost rows in the waybill's currency at BEZPVNSUMMA / VALUTBEZPVNSUM
    EXPECT_EQ(rindas("S-6").first(),
              QStringLiteral("198.058252427184 PRECEVAL_18_D/PRECEVAL_18_K 21 USD 0.504901960784314"));
    // a 0 % waybill a cent off its lines: its stored total, a VAT row of 0 at the standard rate
    EXPECT_EQ(rindas("I-1"), (QStringList{"10.01 PARD_0_D/PARD_0_K 0  0", "0 PARD_18_D/PARD_18_PVN 21  0",
                                          "3 IEP_D/IEP_K 0  0"}));
    // a foreign currency without any rate: rate 1, the currency named, base accounts (none here)
    EXPECT_EQ(rindas("I-4").first(), QStringLiteral("100 / 21 GBP 1"));
    // the configured firm's buyer payment gets its VAT row
    EXPECT_EQ(rindas("M-1"), (QStringList{"121 I-D/I-K 0  0", "21 IP-D/IP-K 0  0"}));
    EXPECT_EQ(rindas("M-3"), (QStringList{"20 I-D/I-K 0 USD 0.5", "1.74 IP-D/IP-K 0  0"}));
    // a buyer's return in a currency: the currency pairs, the cost row at home
    EXPECT_EQ(rindas("A-2"),
              (QStringList{"50 PIEGVAL_21_D/PIEGVAL_21_K 21 USD 2",
                           "10.5 PIEGVAL_21_PVN_D/PIEGVAL_21_PVN_K 21 USD 2", "60 IEP_D/IEP_K 0  0"}));
    // the deposit of a transfer: subtracted from the purchase value, its own row at 0 %
    EXPECT_EQ(rindas("P-1").first(), QStringLiteral("20 IEP_D/IEP_K 0  0"));
    EXPECT_EQ(rindas("P-1").last(), QStringLiteral("3.46 DEPOZITATARA_D/DEPOZITATARA_K 0  0"));
    for (const char* nav : {"S-9", "S-10", "S-11", "S-12", "S-13", "I-7", "I-8", "M-4", "P-4"})
        EXPECT_EQ(rindas(nav), QStringList()) << nav;
}

// A second run of the same period finds every document marked and writes the title row alone; the
// marks reach another workstation only once the run is over.
TEST_F(SorveltTests, MarksAreOneUnitSeenOnlyAfterTheRun) {
    VisiDokumenti();
    struct Skatitajs : ui::RecordingProgress {
        std::function<void()> f;
        void step(int by) override {
            RecordingProgress::step(by);
            if (steps == 20) f();
        }
    } p;
    int redzamas = -1;
    p.f = [&] {
        redzamas = CitaRedzAtzimes("O_PAVOUT") + CitaRedzAtzimes("O_PAVADZ") + CitaRedzAtzimes("O_APMAKS");
    };
    EksportetUzSorvelt(c(), testlib::administrators(), Darbs(false), p, pasts);
    EXPECT_EQ(redzamas, 1) << "only S-12, marked before";
    EXPECT_EQ(CitaRedzAtzimes("O_PAVADZ"), 9);
    EXPECT_EQ(CitaRedzAtzimes("O_PAVOUT"), 6);
    EXPECT_EQ(CitaRedzAtzimes("O_APMAKS"), 4);
    EXPECT_EQ(CitaRedzAtzimes("O_ATGPAV"), 3);
    EXPECT_EQ(CitaRedzAtzimes("O_PARPAV"), 4);

    const QuivoRezultats otrais = Eksportet(Darbs(false));
    EXPECT_EQ(otrais.dokumenti, 0);
    office::SheetTable t;
    ASSERT_TRUE(office::SheetReader::readSheet(Fails(), QString(), t));
    EXPECT_EQ(t.fieldNames.size(), 27);
    EXPECT_EQ(t.fieldNames.first(), QStringLiteral("DATUMS"));
    EXPECT_TRUE(t.rows.isEmpty());
}

// A mark the database refuses, a row the workbook refuses and a stop midway: no mark stays, and
// neither the workbook nor its unfinished copy.
TEST_F(SorveltTests, AFailureLeavesNoMarkAndNoFile) {
    VisiDokumenti();
    const auto tuksaMape = [&] {
        QStringList faili =
            QDir(tmp.path()).entryList({QStringLiteral("*.xlsx"), QStringLiteral("*.XML")}, QDir::Files);
        return faili;
    };
    {
        SCOPED_TRACE("trigger");
        exec("CREATE EXCEPTION QUIVO_TESTS 'nav atļauts'");
        exec("CREATE TRIGGER O_PAVOUT_QUIVO_TESTS FOR O_PAVOUT BEFORE UPDATE AS BEGIN "
             "IF (NEW.QUIVO_EXPORT = 'T' AND NEW.NR_PAVADZ = 'I-5') THEN EXCEPTION QUIVO_TESTS; END");
        c().shared().commitRetaining();
        QuivoDarbs d = Darbs();
        d.xml = true;
        EXPECT_THROW(Eksportet(d), core::Error);
        for (const char* t : {"O_PAVADZ", "O_APMAKS", "O_PAVOUT"}) {
            EXPECT_EQ(Atzimes(t), QLatin1String(t) == QLatin1String("O_PAVADZ") ? 1 : 0) << t;
            EXPECT_EQ(CitaRedzAtzimes(t), QLatin1String(t) == QLatin1String("O_PAVADZ") ? 1 : 0) << t;
        }
        EXPECT_EQ(tuksaMape(), QStringList());
        exec("DROP TRIGGER O_PAVOUT_QUIVO_TESTS");
        c().shared().commitRetaining();
    }
    {
        SCOPED_TRACE("row");
        struct Atsaka : SorveltLapa {
            using SorveltLapa::SorveltLapa;
            void Ievietot() override {
                if (m_rindas == 30) throw core::Error(QStringLiteral("rinda atteikta"));
                SorveltLapa::Ievietot();
            }
        };
        QuivoDarbs d = Darbs();
        d.lapa = [](TExcelExport& x) { return std::make_unique<Atsaka>(x); };
        EXPECT_THROW(Eksportet(d), core::Error);
        EXPECT_EQ(CitaRedzAtzimes("O_PAVADZ") + CitaRedzAtzimes("O_APMAKS"), 1);
        EXPECT_EQ(tuksaMape(), QStringList());
    }
    {
        SCOPED_TRACE("stop");
        ui::RecordingProgress p;
        p.cancelAfter = 12;
        EXPECT_THROW(EksportetUzSorvelt(c(), testlib::administrators(), Darbs(), p, pasts), core::Cancelled);
        EXPECT_EQ(Atzimes("O_PAVADZ") + Atzimes("O_APMAKS"), 1);
        EXPECT_EQ(tuksaMape(), QStringList());
    }
    EXPECT_TRUE(pasts.vestules.isEmpty());
}

// The mail carries the finished workbook: at sending it is there, whole and readable.
TEST_F(SorveltTests, TheMailGetsTheFinishedWorkbook) {
    VisiDokumenti();
    struct Parbauda : IServisaEpasts {
        QString pielikums;
        qsizetype rindas = -1;
        QString teksts, adresati;
        int SendEMail(const QString& p1, const QString& t, const QString& a, const QString&,
                      const QString&) override {
            pielikums = p1;
            teksts = t;
            adresati = a;
            office::SheetTable lapa;
            if (office::SheetReader::readSheet(p1, QString(), lapa)) rindas = lapa.rows.size();
            return 1;
        }
    } pasts2;
    QuivoDarbs d = Darbs(false);
    d.epasts = true;
    d.veidi.apmaksa = d.veidi.izrakstisana = d.veidi.atgriesana = d.veidi.parvietosana = false;
    ui::RecordingProgress p;
    const QuivoRezultats r = EksportetUzSorvelt(c(), testlib::administrators(), d, p, pasts2);
    EXPECT_EQ(pasts2.pielikums, Fails());
    EXPECT_EQ(pasts2.teksts, QStringLiteral("QUIVO EXP"));
    EXPECT_EQ(pasts2.adresati, QString());
    EXPECT_EQ(pasts2.rindas, r.rindas);
    EXPECT_GT(r.rindas, 0);
}

// Through the program's own sender the finished workbook reaches a real mail server, to the firm's
// default recipients, byte for byte.
TEST_F(SorveltTests, TheMailReachesTheMailServer) {
    VisiDokumenti();
    testlib::SmtpServeris s(testlib::SmtpServeris::Vienkarss);
    exec(QStringLiteral("UPDATE N_ISI SET ISIHOST_MY = '127.0.0.1', ISIUSER_MAIL = 'x', "
                        "ISIFROM_ADRESS = 'eksports@zovade.lv', ISITO_ADRESS = 'gramatvediba@firma.lv', "
                        "MAIL_PORT = %1")
             .arg(s.port()));
    TSendEMail pasts(c(), QStringLiteral("ADMIN"), EpastaVide{.SavienojumaLaiks = 10, .SutisanasLaiks = 30});
    QuivoDarbs d = Darbs(false);
    d.epasts = true;
    d.veidi.apmaksa = d.veidi.izrakstisana = d.veidi.atgriesana = d.veidi.parvietosana = false;
    ui::RecordingProgress p;
    EksportetUzSorvelt(c(), testlib::administrators(), d, p, pasts);
    ASSERT_EQ(s.skaits(), 1);
    const QJsonObject v = s.lasitaVestule(1);
    EXPECT_EQ(v.value("to").toString(), QStringLiteral("gramatvediba@firma.lv"));
    EXPECT_EQ(v.value("body").toString().trimmed(), QStringLiteral("QUIVO EXP"));
    const QJsonArray a = v.value("attachments").toArray();
    ASSERT_EQ(a.size(), 1);
    EXPECT_EQ(a[0].toObject().value("name").toString(), QStringLiteral("QuivoExp.xlsx"));
    QFile f(Fails());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(QByteArray::fromBase64(a[0].toObject().value("data").toString().toLatin1()), f.readAll());
}

// A folder that does not exist and a workbook that cannot be replaced stop the run before anything.
TEST_F(SorveltTests, AFileItCannotWriteStopsBeforeAnything) {
    VisiDokumenti();
    QuivoDarbs d = Darbs();
    d.katalogs = tmp.file(QStringLiteral("nav"));
    try {
        Eksportet(d);
        ADD_FAILURE();
    } catch (const core::Error& e) {
        EXPECT_EQ(e.message(),
                  QStringLiteral("Katalogs %1 nav atrasts, eksports nenotiks !!!").arg(d.katalogs));
    }
    // a folder in the workbook's place cannot be removed as a file
    QDir(tmp.path()).mkpath(QStringLiteral("QuivoExp.xlsx/x"));
    try {
        Eksportet(Darbs());
        ADD_FAILURE();
    } catch (const core::Error& e) {
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("Pārbaudat vai fails ")))
            << e.message().toStdString();
    }
    EXPECT_EQ(Atzimes("O_PAVOUT"), 0);
}

// The XML form's own rules: a workbook of a title row only, empty cells, a name without a point, and no
// file for a workbook that is missing.
TEST_F(SorveltTests, XmlOfATitleRowAndOfEmptyCells) {
    const QString bez = tmp.file(QStringLiteral("Bezpunkta"));
    {
        TExcelExport x(tmp.file(QStringLiteral("a.xlsx")));
        x.TuksasLapas = true;
        x.AddColumn(QStringLiteral("Vards"), 1);
        ASSERT_TRUE(x.Close());
    }
    ASSERT_TRUE(QFile::copy(tmp.file(QStringLiteral("a.xlsx")), bez));
    EXPECT_EQ(XLSUzXML(bez), tmp.file(QStringLiteral(".XML")));
    EXPECT_EQ(XmlTeksts(tmp.file(QStringLiteral(".XML"))),
              QStringLiteral(
                  "<?xml version='1.0' encoding='Windows-1257'?>\r\n<SORVELT  date='05.07.2019 14:01:23'>\r\n"
                  "</SORVELT>\r\n"));
    {
        TExcelExport x(tmp.file(QStringLiteral("b.v1.xlsx")));
        x.AddColumn(QStringLiteral("Vards"), 1);
        x.AddColumn(QStringLiteral("Summa"), 6);
        x.SetValue(QStringLiteral("Summa"), QStringLiteral("1.5"));
        ASSERT_TRUE(x.InsertLine());
        ASSERT_TRUE(x.Close());
    }
    EXPECT_EQ(XLSUzXML(tmp.file(QStringLiteral("b.v1.xlsx"))), tmp.file(QStringLiteral("b.XML")));
    EXPECT_EQ(XmlTeksts(tmp.file(QStringLiteral("b.XML"))),
              QStringLiteral(
                  "<?xml version='1.0' encoding='Windows-1257'?>\r\n<SORVELT  date='05.07.2019 14:01:23'>\r\n"
                  "\t<Record No='1'>\r\n\t\t<VARDS></VARDS>\r\n\t\t<SUMMA>1.5</SUMMA>\r\n\t</Record>\r\n"
                  "</SORVELT>\r\n"));
    EXPECT_EQ(XLSUzXML(tmp.file(QStringLiteral("nav.xlsx"))), QString());
    EXPECT_FALSE(QFile::exists(tmp.file(QStringLiteral("nav.XML"))));
}

// A client group narrows every client's document kind to its clients, the line sums with them; the
// transfers, which have no client, stay whole. The rows are the full run's rows of those documents.
TEST_F(SorveltTests, AClientGroupTakesItsClientsDocumentsWhole) {
    VisiDokumenti();
    exec(QStringLiteral("UPDATE N_KLIENT SET ISKLGRUPA = 7 WHERE ISN = %1").arg(pircejs));
    c().shared().commitRetaining();
    QuivoDarbs d = Darbs(false);
    Eksportet(d);
    const QStringList visas = Lapa().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QuivoVeidi veidi;
    veidi.sanemsana = veidi.apmaksa = veidi.izrakstisana = veidi.atgriesana = veidi.parvietosana = true;
    DzestEksportaPazimes(c(), testlib::administrators(), d.no, d.lidz, d.atlase, veidi);
    exec("UPDATE O_PAVADZ SET QUIVO_EXPORT = 'T' WHERE NR_PAVADZ = 'S-12'");
    exec("UPDATE O_PARPAV SET QUIVO_EXPORT = 'T' WHERE NR_PAVADZ = 'P-4'");
    c().shared().commitRetaining();

    QuivoAtlase grupa;
    grupa.klGrupas.add(QStringLiteral("ISKLGRUPA"), db::Op::Equal, {7});
    d.atlase = grupa;
    Eksportet(d);
    const int klients = visas.value(0).split(QLatin1Char(';')).indexOf(QStringLiteral("KLIENTS"));
    ASSERT_GE(klients, 0);
    QStringList gaiditas{visas.value(0)};
    for (const QString& r : visas.mid(1)) {
        const QString k = r.split(QLatin1Char(';')).value(klients);
        if (k != QStringLiteral("SIA Piegāde") && k != QStringLiteral("Андрей Bērziņš")) gaiditas << r;
    }
    ASSERT_LT(gaiditas.size(), visas.size());
    EXPECT_EQ(Lapa().split(QLatin1Char('\n'), Qt::SkipEmptyParts), gaiditas);
}

// The kinds' texts are a table of eight: a kind outside it is refused, and no row is written.
TEST_F(SorveltTests, ARowKindOutsideTheTableIsRefused) {
    db::Query q(c(),
                QStringLiteral(
                    "SELECT CAST('01.02.2026' AS DATE) AS DATUMS, CAST('01.02.2026' AS DATE) AS "
                    "DAT_PAVADZ, CAST('01.03.2026' AS DATE) AS APM_LIDZ, '1' AS NR_PAVADZ, 'K' AS KLIENTS, "
                    "'' AS KONTS, '' AS KODS, '' AS REGNR, '' AS PVNKODS, '' AS ADRESE, '' AS NODKODS "
                    "FROM RDB$DATABASE"));
    q.open();
    const QuivoKopejie d(q, false);
    TExcelExport x(tmp.path() + QStringLiteral("/veidi.xlsx"));
    SorveltKolonnas(x);
    SorveltLapa l(x);
    for (const int veids : {0, 9, -1, 1000}) {
        EXPECT_THROW(QuivoRinda(l, d, nullptr, QuivoVeids(veids)), core::Error) << veids;
        EXPECT_EQ(l.Rindas(), 0) << veids;
    }
    QuivoRinda(l, d, nullptr, QuivoVeids::AtgrPasizmaksa);
}
