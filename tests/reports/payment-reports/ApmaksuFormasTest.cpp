#include "tests/reports/payment-reports/ApmaksuAtskaisuFixture.h"

#include "common/output/Excelexport.h"
#include "platform/office/SheetReader.h"
#include "reports/payment-reports/Pr4pielikumsForm.h"
#include "reports/payment-reports/PrApmaksaPaDienamForm.h"
#include "reports/payment-reports/PrApmaksaPaVeidiemForm.h"
#include "reports/payment-reports/PrDeklarac1000Form.h"
#include "reports/payment-reports/PrIzdarApmForm.h"
#include "reports/payment-reports/PrKasesGramataForm.h"
#include "reports/payment-reports/PrKavetasApmForm.h"
#include "reports/payment-reports/PrRekinsVelkoraForm.h"
#include "tests/testlib/ReportTexts.h"

#include "tests/testlib/FormasSesija.h"
#include <QFile>
#include <QProcess>

namespace {

// The forms on the payments of March 2024, printed at a fixed time, their workbooks in a folder of the
// test's own.
class ApmaksuFormuTests : public ApmaksuAtskaisuTests {
protected:
    void SetUp() override {
        ApmaksuAtskaisuTests::SetUp();
        DokumentuIzvade::AtskaisuKatalogs = tmp.path();
    }
    void TearDown() override {
        DokumentuIzvade::AtskaisuKatalogs.clear();
        ApmaksuAtskaisuTests::TearDown();
    }
    template <class F> std::unique_ptr<F> forma() {
        auto f = std::make_unique<F>(z.conn());
        f->QuickRep1.clock = [] { return QDateTime(QDate(2024, 4, 2), QTime(9, 30)); };
        f->UzstaditPeriodu(marts1, marts31);
        return f;
    }
    static bool golden(const rep::Document& d, const char* fails) {
        return testlib::matchesGolden(rep::dump(d), QStringLiteral("tests/reports/payment-reports/golden/") +
                                                        QString::fromLatin1(fails));
    }
    office::SheetTable lapa(const char* fails) {
        office::SheetTable t;
        QString kluda;
        EXPECT_TRUE(office::SheetReader::readSheet(tmp.file(QString::fromLatin1(fails)), {}, t, &kluda))
            << kluda.toStdString();
        return t;
    }
    static QString pdfTeksts(TDrukasForma& f, const QString& cels) {
        testlib::arSesiju(f).exportFile(cels, rep::FileFormat::Pdf);
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), cels, QStringLiteral("-")});
        p.waitForFinished(30000);
        return QString::fromUtf8(p.readAllStandardOutput());
    }
};

// The register: payment plus overpayment (a missing part as 0), newest first, the last day's payment
// with its time of day in, the payment without an agent in; the workbook holds the printed lines.
TEST_F(ApmaksuFormuTests, PaymentsRegister) {
    auto f = forma<TPrIzdarApm>();
    f->UzstaditVirsrakstu(
        QStringLiteral("IZDARĪTĀS APMAKSAS PAR 01.03.2024-31.03.2024 NO SAŅEMTAJĀM NAUDĀM "));
    const rep::Document d = testlib::arSesiju(*f).prepare();
    EXPECT_TRUE(golden(d, "izdar_apm.dump"));
    EXPECT_EQ(textsOf(d, "APMAKS_DOK"), (QStringList{"K-9", "P-7", "K-10", "B-2", "K-1"}));
    EXPECT_EQ(textsOf(d, "APMAKS_SUM"), (QStringList{"1000.00", "118.01", "999.99", "1210.00", "120.00"}));
    EXPECT_EQ(textsOf(d, "AGENTS").value(0), QString());
    EXPECT_EQ(textsOf(d, "QRExpr1"), QStringList{"3448.00"});
    const QString pdf = pdfTeksts(*f, tmp.file(QStringLiteral("izdar.pdf")));
    for (const char* t :
         {"IZDARĪTĀS APMAKSAS PAR 01.03.2024-31.03.2024 NO SAŅEMTAJĀM NAUDĀM", "Aģents Ozols", "3448.00"})
        EXPECT_TRUE(pdf.contains(QString::fromUtf8(t))) << t << "\n" << pdf.toStdString();
    const office::SheetTable t = lapa("IzdaritasApmaksas.XLSX");
    ASSERT_EQ(t.rows.size(), 5);
    const int dok = t.fieldIndex(QStringLiteral("APMAKS_DOK")),
              summa = t.fieldIndex(QStringLiteral("APMAKS_SUM"));
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(t.rows[i][dok].toString(), textsOf(d, "APMAKS_DOK")[i]);
        EXPECT_EQ(QString::number(t.rows[i][summa].toDouble(), 'f', 2), textsOf(d, "APMAKS_SUM")[i]);
    }

    // overpayments only: 0.006 counts, 0.004 does not; the header says what the column holds
    f->UzstaditOpciju(QStringLiteral("TikaiParpalikums"), true);
    const rep::Document p = testlib::arSesiju(*f).prepare();
    EXPECT_EQ(textsOf(p, "APMAKS_DOK"), (QStringList{"P-7", "K-1"}));
    EXPECT_EQ(textsOf(p, "lbApmSumma"), QStringList{"Pārpalikuma summa"});
    // money paid out, approved only, one kind
    f->UzstaditOpciju(QStringLiteral("TikaiParpalikums"), false);
    f->UzstaditOpciju(QStringLiteral("SanemIzr"), 1);
    EXPECT_EQ(textsOf(testlib::arSesiju(*f).prepare(), "APMAKS_DOK"), (QStringList{"I-2", "I-1"}));
    f->UzstaditOpciju(QStringLiteral("SanemIzr"), 0);
    f->UzstaditOpciju(QStringLiteral("Apstiprinasana"), 1);
    f->UzstaditOpciju(QStringLiteral("ApmVeidsISN"), 2);
    EXPECT_EQ(textsOf(testlib::arSesiju(*f).prepare(), "APMAKS_DOK"), QStringList{"K-1"});
    f->UzstaditOpciju(QStringLiteral("Apstiprinasana"), 2);
    EXPECT_EQ(textsOf(testlib::arSesiju(*f).prepare(), "APMAKS_DOK"), QStringList{"K-10"});
}

// The cash book: the balance before the period, the lines in date and document order, opening plus the
// period's turnover is the closing balance; the selection restricts the balance too.
TEST_F(ApmaksuFormuTests, CashBook) {
    auto f = forma<TPrKasesGramata>();
    const rep::Document d = testlib::arSesiju(*f).prepare();
    EXPECT_TRUE(golden(d, "kases_gramata.dump"));
    EXPECT_EQ(textsOf(d, "shAtlikums"), QStringList{"30.00"});
    EXPECT_EQ(textsOf(d, "QRExpr1"), QStringList{"3448.00"});
    EXPECT_EQ(textsOf(d, "QRExpr2"), QStringList{"500.00"});
    EXPECT_EQ(textsOf(d, "Atlikums"), QStringList{"2978.00"});
    // opening plus the turnover of the printed lines is the closing balance
    double apgrozijums = 0;
    for (const QString& s : textsOf(d, "SANEMTS"))
        apgrozijums += s.toDouble();
    for (const QString& s : textsOf(d, "IZMAKSATS"))
        apgrozijums -= s.toDouble();
    EXPECT_DOUBLE_EQ(30.00 + apgrozijums, textsOf(d, "Atlikums")[0].toDouble());
    EXPECT_EQ(textsOf(d, "QRSysData3"), QStringList{"KASES GRĀMATA 01.03.2024-31.03.2024"});
    EXPECT_EQ(textsOf(d, "APMAKS_DOK").size(), 7);

    // one client: its own balance and turnover; a period without payments: opening equals closing
    db::Condition kl;
    kl.add(QStringLiteral("ISKLIENT"), db::Op::Equal, {klients});
    f->UzstaditNosacijumu(QStringLiteral("KlientuWhere"), kl);
    const rep::Document k = testlib::arSesiju(*f).prepare();
    EXPECT_EQ(textsOf(k, "shAtlikums"), QStringList{"30.00"});
    EXPECT_EQ(textsOf(k, "Atlikums"), QStringList{"1149.99"});
    f->UzstaditPeriodu(QDate(2024, 5, 1), QDate(2024, 5, 31));
    const rep::Document t = testlib::arSesiju(*f).prepare();
    EXPECT_EQ(textsOf(t, "shAtlikums"), QStringList{"1226.99"});
    EXPECT_EQ(textsOf(t, "Atlikums"), QStringList{"1226.99"});
    f->UzstaditPeriodu(marts1, marts31);
    f->UzstaditNosacijumu(QStringLiteral("KlientuWhere"), {});
    const QString teksts = pdfTeksts(*f, tmp.file(QStringLiteral("kase.pdf")));
    for (const char* s : {"KASES GRĀMATA 01.03.2024-31.03.2024", "Atlikums uz beigām", "2978.00", "Kasieris"})
        EXPECT_TRUE(teksts.contains(QString::fromUtf8(s))) << s << "\n" << teksts.toStdString();
}

// The declaration: cash kinds only, one participant per client, the threshold hides smaller lines and
// the numbers and totals count the printed lines only.
TEST_F(ApmaksuFormuTests, CashDeclaration) {
    auto f = forma<TPrDeklarac1000>();
    f->UzstaditOpciju(QStringLiteral("DeklSumma"), 1000.0);
    const rep::Document d = testlib::arSesiju(*f).prepare();
    EXPECT_TRUE(golden(d, "deklaracija.dump"));
    EXPECT_EQ(textsOf(d, "Kopa"), (QStringList{"1119.99", "1000.00"}));
    EXPECT_EQ(textsOf(d, "LinijasNr"), (QStringList{"1", "2"}));
    EXPECT_EQ(textsOf(d, "SumKopa"), QStringList{"2119.99"});
    EXPECT_EQ(textsOf(d, "SumSanemts"), QStringList{"2119.99"});
    EXPECT_EQ(textsOf(d, "SumIzsniegts"), QStringList{"0.00"});
    double rindas = 0;
    for (const QString& k : textsOf(d, "Kopa"))
        rindas += k.toDouble();
    EXPECT_EQ(QString::number(rindas, 'f', 2), textsOf(d, "SumKopa")[0]);
    EXPECT_EQ(textsOf(d, "shIISIREG_NR"), QStringList{"LV40001234567"});
    // two persons of one name are two participants; each line tested by itself
    f->UzstaditOpciju(QStringLiteral("DeklSumma"), 250.0);
    const rep::Document p = testlib::arSesiju(*f).prepare();
    EXPECT_EQ(textsOf(p, "Izsniegts"), (QStringList{"300.00", "", ""}));
    EXPECT_EQ(textsOf(p, "LinijasNr"), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(textsOf(p, "SumIzsniegts"), QStringList{"300.00"});
    f->UzstaditOpciju(QStringLiteral("DeklSumma"), 150.0);
    const rep::Document v = testlib::arSesiju(*f).prepare();
    EXPECT_EQ(textsOf(v, "Nosaukums").mid(0, 2), (QStringList{"Jānis Kalns ", "Jānis Kalns "}));
    EXPECT_EQ(textsOf(v, "Izsniegts"), (QStringList{"300.00", "200.00", "", ""}));
    EXPECT_EQ(textsOf(v, "SumIzsniegts"), QStringList{"500.00"});
    const QString teksts = pdfTeksts(*f, tmp.file(QStringLiteral("dekl.pdf")));
    EXPECT_TRUE(teksts.contains(QStringLiteral("DEKLARĀCIJA PAR SKAIDRĀ NAUDĀ VEIKTAJIEM DARĪJUMIEM")))
        << teksts.toStdString();
}

// One notice per natural person paid out to, also for two persons of one name; the goods received from
// the person name the income.
TEST_F(ApmaksuFormuTests, IncomeNotices) {
    {
        db::SaveScope save(z.conn());
        const qint64 pz =
            ins(QStringLiteral("INSERT INTO O_PAVADZ (ISNODALA, ISKLIENT, NR_PAVADZ, DAT_PAVADZ, "
                               "DAT_SANEM) VALUES (%1, %2, 'S-9', '31.03.2024 10:00', "
                               "'31.03.2024 10:00') RETURNING ISN")
                    .arg(nodala)
                    .arg(persona1));
        for (qint64 p : {maize, udens})
            exec(QStringLiteral(
                     "INSERT INTO O_PRECE (ISPAVADZ, ISPRECE, DAUDZUMS, CENA) VALUES (%1, %2, 1, 1)")
                     .arg(pz)
                     .arg(p));
        save.commit();
    }
    auto f = forma<TPr4pielikums>();
    const rep::Document d = testlib::arSesiju(*f).prepare();
    EXPECT_TRUE(golden(d, "pielikums4.dump"));
    EXPECT_EQ(textsOf(d, "REGNR"), (QStringList{"010101-11111", "020202-22222"}));
    EXPECT_EQ(textsOf(d, "APMAKS_SUM"), (QStringList{"300.00", "200.00"}));
    EXPECT_EQ(textsOf(d, "QRLabel40"), (QStringList{"Maize;Ūdens 0,5 l;", ""}));
    EXPECT_EQ(textsOf(d, "QRLabel41"), (QStringList{"2024", "2024"}));
    const QString teksts = pdfTeksts(*f, tmp.file(QStringLiteral("p4.pdf")));
    EXPECT_TRUE(teksts.contains(QStringLiteral("IEDZĪVOTĀJU IENĀKUMA NODOKLIS NAV APRĒĶINĀTS UN IETURĒTS")))
        << teksts.toStdString();
}

// Kind columns in key order for headings, sums and workbook; the approval choice limits the sums too; by
// days a line per client and payment date.
TEST_F(ApmaksuFormuTests, PaymentsByKinds) {
    auto f = forma<TPrApmaksaPaVeidiem>();
    const rep::Document d = testlib::arSesiju(*f).prepare();
    EXPECT_TRUE(golden(d, "pa_veidiem.dump"));
    EXPECT_EQ(textsOf(d, "MEN_1TXT"), QStringList{"Pārskaitījums"});
    EXPECT_EQ(textsOf(d, "MEN_4TXT"), QStringList{"Iepriekšēja samaksa"});
    EXPECT_EQ(textsOf(d, "MEN_5TXT"), QStringList{"-"});
    EXPECT_EQ(textsOf(d, "ShGnos"), (QStringList{"SIA Piegādātājs", "SIA Pircējs"}));
    EXPECT_EQ(textsOf(d, "Kase"), (QStringList{"1119.99", "0.00"}));
    EXPECT_EQ(textsOf(d, "Kopa"), (QStringList{"1119.99", "2328.01"}));
    EXPECT_EQ(textsOf(d, "QRExpr13"), QStringList{"3448.00"});
    const office::SheetTable t = lapa("ApmaksasPaVeidiem.XLSX");
    ASSERT_EQ(t.rows.size(), 2);
    EXPECT_EQ(t.fieldNames.mid(3, 5),
              (QStringList{"PĀRSKAITĪJUMS", "KASE", "AVANSA_KASE", "IEPRIEKŠĒJA_SAMAKSA", "BARTERS"}));
    for (int r = 0; r < 2; ++r) {
        EXPECT_EQ(t.rows[r][t.fieldIndex(QStringLiteral("GNOS"))].toString(), textsOf(d, "ShGnos")[r]);
        EXPECT_EQ(QString::number(t.rows[r][t.fieldIndex(QStringLiteral("Kopā"))].toDouble(), 'f', 2),
                  textsOf(d, "Kopa")[r]);
        EXPECT_EQ(QString::number(t.rows[r][t.fieldIndex(QStringLiteral("Kase"))].toDouble(), 'f', 2),
                  textsOf(d, "Kase")[r]);
    }
    const QString pdf = pdfTeksts(*f, tmp.file(QStringLiteral("veidi.pdf")));
    for (const char* t : {"APMAKSAS VEIDI", "Pārskaitījums", "SIA Pircējs", "2328.01"})
        EXPECT_TRUE(pdf.contains(QString::fromUtf8(t))) << t << "\n" << pdf.toStdString();
    f->UzstaditOpciju(QStringLiteral("Apstiprinasana"), 1);
    EXPECT_EQ(textsOf(testlib::arSesiju(*f).prepare(), "Kase"), (QStringList{"120.00", "0.00"}));
    f->UzstaditOpciju(QStringLiteral("Apstiprinasana"), 0);
    f->UzstaditOpciju(QStringLiteral("PaDienam"), true);
    const rep::Document p = testlib::arSesiju(*f).prepare();
    EXPECT_EQ(textsOf(p, "ShGnos"),
              (QStringList{"SIA Piegādātājs-05.03.2024", "SIA Piegādātājs-12.03.2024",
                           "SIA Pircējs-10.03.2024", "SIA Pircējs-20.03.2024", "SIA Pircējs-31.03.2024"}));
    EXPECT_EQ(textsOf(p, "Kopa").value(1), QStringLiteral("999.99"));
}

// A thirteenth kind in the period has no column of its own: its amounts join the twelfth column.
TEST_F(ApmaksuFormuTests, ThirteenthKindJoinsTheTwelfthColumn) {
    {
        db::SaveScope save(z.conn());
        for (int v = 6; v <= 14; ++v) {
            exec(QStringLiteral("UPDATE OR INSERT INTO O_APMKONTI (ISN, NOSAUKUMS) VALUES (%1, 'Veids %1') "
                                "MATCHING (ISN)")
                     .arg(v));
            apmaksa("25.03.2024", klients, 2, v, v, 0, "V");
        }
        save.commit();
    }
    auto f = forma<TPrApmaksaPaVeidiem>();
    const rep::Document d = testlib::arSesiju(*f).prepare();
    EXPECT_EQ(textsOf(d, "MEN_12TXT"), QStringList{"Veids 13"});
    // kinds 13 and 14 of the first client
    EXPECT_EQ(textsOf(d, "Nav3").value(0), QStringLiteral("27.00"));
    EXPECT_EQ(textsOf(d, "Nav2").value(0), QStringLiteral("12.00"));
}

// Overdue allocations: the days and charge by the database, the payment without an agent listed, the
// approval on the payment; with the article a late-payment invoice hides its rows, and a client whose
// rows are all hidden prints neither header nor footer; the totals are those of the printed rows.
TEST_F(ApmaksuFormuTests, OverduePayments) {
    {
        db::SaveScope save(z.conn());
        exec(
            QStringLiteral("UPDATE O_PAVOUT SET APM_LIDZ = '01.03.2024' WHERE ISN = %1").arg(pzApstiprinata));
        exec(QStringLiteral("UPDATE O_PAVOUT SET APM_LIDZ = '20.03.2024' WHERE ISN = %1")
                 .arg(pzNeapstiprinata));
        const auto sadale = [&](qint64 apm, qint64 pz, const char* nr, double s) {
            exec(QStringLiteral(
                     "INSERT INTO O_APMPAV (ISAPMAKS, ISPAVADZ, NR_PAVADZ, SUMMA) VALUES (%1, %2, '%3', %4)")
                     .arg(apm)
                     .arg(pz)
                     .arg(QString::fromLatin1(nr))
                     .arg(s));
        };
        sadale(a1, pzApstiprinata, "P-1", 100);
        sadale(a3, pzApstiprinata, "P-1", 50);
        sadale(a4, pzNeapstiprinata, "P-2", 1000);
        // paid on the due day, later in the day: not late
        sadale(apmaksa("20.03.2024 10:00", pircejs, 2, 1, 10, 0, "T-1"), pzNeapstiprinata, "P-2", 10);
        save.commit();
    }
    auto f = forma<TPrKavetasApm>();
    const rep::Document d = testlib::arSesiju(*f).prepare();
    EXPECT_TRUE(golden(d, "kavetas.dump"));
    EXPECT_EQ(textsOf(d, "APMAKS_DOK"), (QStringList{"K-1", "K-10", "K-9"}));
    EXPECT_EQ(textsOf(d, "KAV_SUMMA").value(0), QStringLiteral("0.40"));
    EXPECT_EQ(textsOf(d, "PrecePavadzime").value(0), QStringLiteral("Ūdens 0,5 l;Maize;"));
    EXPECT_EQ(textsOf(d, "ShKlientGNOS").value(0),
              QStringLiteral("SIA Piegādātājs Soda %=0.10        Maksā vēlu"));
    const QString pdf = pdfTeksts(*f, tmp.file(QStringLiteral("kavetas.pdf")));
    for (const char* t : {"Kopā klientam", "SIA Piegādātājs Soda %=0.10", "1150.00"})
        EXPECT_TRUE(pdf.contains(QString::fromUtf8(t))) << t << "\n" << pdf.toStdString();
    f->UzstaditOpciju(QStringLiteral("KavejumaDienas"), 4);
    f->UzstaditOpciju(QStringLiteral("Apstiprinasana"), 1);
    EXPECT_EQ(textsOf(testlib::arSesiju(*f).prepare(), "APMAKS_DOK"), QStringList{"K-9"});

    f->UzstaditOpciju(QStringLiteral("KavejumaDienas"), 0);
    f->UzstaditOpciju(QStringLiteral("Apstiprinasana"), 0);
    {
        db::SaveScope save(z.conn());
        const qint64 sods = prece("Soda nauda", "SODS", "", "gab", 0, "F");
        const qint64 pz = pavadzime("25.03.2024", nodala, klients, "F");
        rinda(pz, sods, 1, 0.4, 0);
        exec(QStringLiteral("UPDATE O_PAVOUT SET KOMENTARS = 'Par kavēto apmaksu P-1' WHERE ISN = %1")
                 .arg(pz));
        save.commit();
    }
    f->UzstaditOpciju(QStringLiteral("Artikuls"), QStringLiteral("SODS"));
    const rep::Document a = testlib::arSesiju(*f).prepare();
    EXPECT_EQ(textsOf(a, "APMAKS_DOK"), QStringList{"K-9"});
    EXPECT_EQ(textsOf(a, "ShKlientGNOS"), QStringList{"SIA Pircējs Soda %=0.00"});
    EXPECT_EQ(textsOf(a, "GrupasBeigas").size(), 1);
    EXPECT_EQ(textsOf(a, "KopaAPMAKS_SUM"), QStringList{"1000.00"});
}

// One line per payment day: the payments less the day's returns, without VAT at the default rate, and
// the quantity sold less the quantity returned; the workbook holds the printed lines.
TEST_F(ApmaksuFormuTests, PaymentsByDays) {
    saglabat(QStringLiteral("UPDATE O_ATGPAV SET KOPSUMMA = 121, DATUMS = '10.03.2024' WHERE ISN = %1")
                 .arg(atgriezta));
    {
        // a sale on the last day, whose payment came with a time of day
        db::SaveScope save(z.conn());
        rinda(pavadzime("31.03.2024", nodala, klients, "F"), maize, 2, 1, 1);
        save.commit();
    }
    auto f = forma<TPrApmaksaPaDienam>();
    const rep::Document d = testlib::arSesiju(*f).prepare();
    EXPECT_TRUE(golden(d, "pa_dienam.dump"));
    EXPECT_EQ(textsOf(d, "ApmaksArPVN").value(1), QStringLiteral("1089.00"));
    EXPECT_EQ(textsOf(d, "ApmaksBezPVN").value(1), QStringLiteral("900.00"));
    EXPECT_EQ(textsOf(d, "Daudzums").value(1), QStringLiteral("6.000"));
    EXPECT_EQ(textsOf(d, "Daudzums").value(0), QStringLiteral("0.000"));
    EXPECT_EQ(textsOf(d, "APMAKS_DAT").value(4), QStringLiteral("31.03.2024"));
    EXPECT_EQ(textsOf(d, "Daudzums").value(4), QStringLiteral("2.000"));
    const office::SheetTable t = lapa("ApmaksasPaDienam.XLSX");
    ASSERT_EQ(t.rows.size(), textsOf(d, "ApmaksArPVN").size());
    for (int r = 0; r < t.rows.size(); ++r)
        EXPECT_EQ(QString::number(t.rows[r][t.fieldIndex(QStringLiteral("SummaArPVN"))].toDouble(), 'f', 2),
                  textsOf(d, "ApmaksArPVN")[r]);
    const QString pdf = pdfTeksts(*f, tmp.file(QStringLiteral("dienas.pdf")));
    for (const char* t : {"Apmaksas summa ar PVN", "1089.00", "900.00"})
        EXPECT_TRUE(pdf.contains(QString::fromUtf8(t))) << t << "\n" << pdf.toStdString();
    // the department choice reaches each document kind through its own column
    db::Condition cits;
    cits.add(QStringLiteral("O_ATGPAV.ISNODALA"), db::Op::Equal, {veikals});
    f->UzstaditNosacijumu(QStringLiteral("AtgrNodaluWhere"), cits);
    EXPECT_EQ(textsOf(testlib::arSesiju(*f).prepare(), "ApmaksArPVN").value(1), QStringLiteral("1210.00"));
}

// An invoice page per payment: the advance payment split at the default VAT rate in euro, any other as a
// debt without VAT; the amount in words.
TEST_F(ApmaksuFormuTests, InvoicesFromPayments) {
    auto f = forma<TPrRekinsVelkora>();
    f->UzstaditOpciju(QStringLiteral("ZovadeTeksts"), QStringLiteral("par kokmateriāliem"));
    db::Condition kl;
    kl.add(QStringLiteral("ISKLIENT"), db::Op::Equal, {pircejs});
    f->UzstaditNosacijumu(QStringLiteral("KlientuWhere"), kl);
    const rep::Document d = testlib::arSesiju(*f).prepare();
    EXPECT_TRUE(golden(d, "rekini.dump"));
    EXPECT_EQ(d.pages.size(), 3u);
    EXPECT_EQ(
        textsOf(d, "QRLabel6"),
        (QStringList{"Parāds par kokmateriāliem", "Iepriekšēja samaksa par kokmateriāliem Pasūtījums Nr.:P-7",
                     "Parāds par kokmateriāliem"}));
    EXPECT_EQ(textsOf(d, "QRDBText6").value(1), QStringLiteral("97.53"));
    EXPECT_EQ(textsOf(d, "QRDBText12").value(1), QStringLiteral("20.48"));
    EXPECT_EQ(textsOf(d, "QRLabel1").value(1), QStringLiteral("21 % pievienotās vērtības nodoklis"));
    EXPECT_EQ(textsOf(d, "QRDBText12").value(0), QString());
    EXPECT_EQ(textsOf(d, "APMAKS_SUM").value(1), QStringLiteral("118.01"));
    f->UzstaditOpciju(QStringLiteral("ZovadeTeksts"), QString());
    EXPECT_EQ(textsOf(testlib::arSesiju(*f).prepare(), "QRLabel6").value(1),
              QStringLiteral("Parāds par jumta materiāliem"));
}

// A statement the database refuses is told through the error handler and stored with the engine's words,
// which stay off the screen; the run shows no pages.
TEST_F(ApmaksuFormuTests, QueryFailureIsReported) {
    auto f = forma<TPrIzdarApm>();
    db::Condition slikts;
    slikts.add(QStringLiteral("ISKLIENT"), db::Op::Equal, {QStringLiteral("nav skaitlis")});
    f->UzstaditNosacijumu(QStringLiteral("KlientuWhere"), slikts);
    const rep::Document d = testlib::arSesiju(*f).prepare();
    EXPECT_TRUE(d.pages.empty());
    ASSERT_EQ(klerks.shown().size(), 1);
    EXPECT_TRUE(klerks.shown()[0].contains(QStringLiteral("Nevaru izveidot atskaiti")))
        << klerks.shown()[0].toStdString();
    EXPECT_FALSE(klerks.shown()[0].contains(QStringLiteral("SQL"))) << klerks.shown()[0].toStdString();
    EXPECT_EQ(db::scalar<int>(z.conn(), "SELECT COUNT(*) FROM O_ERRORINFO"), 1);
}

} // namespace
