#include "tests/reports/waybills/PavadzimjuDatiFixture.h"

#include "platform/report/Document.h"
#include "reports/waybills/PrRekinsNoPZForm.h"
#include "tests/testlib/Golden.h"
#include "tests/testlib/ReportTexts.h"

#include "tests/testlib/FormasSesija.h"
#include <QProcess>
#include <set>
#include <tuple>

namespace {

class RekiniNoPZTests : public PavadzimjuDatiTests {
protected:
    std::unique_ptr<TPrRekinsNoPZ> forma(int sakums = 1) {
        auto f = std::make_unique<TPrRekinsNoPZ>(z.conn());
        pulkstenis(f->QuickRep1);
        f->UzstaditPeriodu(marts1, marts31);
        f->UzstaditOpciju(QStringLiteral("SakumaNr"), QString::number(sakums));
        f->UzstaditVirsrakstu(QStringLiteral("Rēķini par laika periodu 01.03.2024-31.03.2024"));
        return f;
    }
    // The invoice records: waybill, number and amount.
    std::set<std::tuple<qint64, QString, double>> ieraksti() {
        std::set<std::tuple<qint64, QString, double>> s;
        db::Query q(z.conn(),
                    QStringLiteral("SELECT ISPAVADZ, NUMURS, SUMMA FROM O_MAKSDOK WHERE FLAG = 'RF'"));
        for (q.open(); !q.eof(); q.next())
            s.insert(
                {q.field(0).asInt64(), q.field(1).asString(), std::round(q.field(2).asDouble() * 100) / 100});
        return s;
    }
    // What the March waybills should be recorded as, each client of its own number in name order.
    std::set<std::tuple<qint64, QString, double>> gaiditie(int sakums) {
        std::set<std::tuple<qint64, QString, double>> s;
        db::Query q(z.conn(),
                    QStringLiteral("SELECT P.ISN, P.ISKLIENT, P.KOPSUMMA FROM O_PAVOUT P JOIN N_KLIENT K ON "
                                   "K.ISN = P.ISKLIENT WHERE P.DATUMS BETWEEN '01.03.2024' AND '31.03.2024' "
                                   "ORDER BY K.GNOS, K.ISN"));
        QHash<qint64, int> nr;
        for (q.open(); !q.eof(); q.next()) {
            const qint64 kl = q.field(1).asInt64();
            if (!nr.contains(kl)) nr.insert(kl, sakums + int(nr.size()));
            s.insert({q.field(0).asInt64(), QString::number(nr.value(kl)),
                      std::round(q.field(2).asDouble() * 100) / 100});
        }
        return s;
    }
};

// One invoice per client key (two clients of one name apart, clients without a bank invoiced), each on
// pages of its own; the records after the preview and after a second generation (a print from it) are
// the expected set, written once; the issued-invoices report lists exactly those invoices.
TEST_F(RekiniNoPZTests, RecordsAfterPreviewAndPrintAndTheIssuedList) {
    auto f = forma(5);
    rep::Document d = testlib::arSesiju(*f).prepare();
    const auto gaidits = gaiditie(5);
    EXPECT_EQ(ieraksti(), gaidits);
    EXPECT_EQ(f->RekinuSkaits, 3);
    QStringList maksataji = textsOf(d, "shMaksatajs");
    EXPECT_EQ(maksataji.count(QStringLiteral("SIA Pircējs")), 2);
    EXPECT_EQ(d.pages.size(), 3u);
    QStringList numuri = textsOf(d, "shRekNr");
    EXPECT_EQ(numuri, (QStringList{QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7")}));
    EXPECT_EQ(textsOf(d, "shLapasRekNr"),
              (QStringList{QStringLiteral("RĒĶINA Nr.: 5"), QStringLiteral("RĒĶINA Nr.: 6"),
                           QStringLiteral("RĒĶINA Nr.: 7")}));
    EXPECT_FALSE(textsOf(d, "shVardiem").value(0).isEmpty());
    d = testlib::arSesiju(*f).prepare();
    EXPECT_EQ(ieraksti(), gaidits);

    TPrIzrRekini izr(z.conn());
    pulkstenis(izr.QuickRep1);
    izr.UzstaditPeriodu(marts1, marts31);
    izr.UzstaditVirsrakstu(QStringLiteral("Rēķini par laika periodu 01.03.2024-31.03.2024"));
    const rep::Document l = testlib::arSesiju(izr).prepare();
    EXPECT_TRUE(testlib::matchesGolden(rep::dump(l), "tests/reports/waybills/golden/izr_rekini.dump"));
    QStringList saraksts = textsOf(l, "NUMURS");
    saraksts.removeDuplicates();
    saraksts.sort();
    EXPECT_EQ(saraksts, (QStringList{QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7")}));
    double visi = 0;
    for (const auto& [pz, nr, summa] : gaidits)
        visi += summa;
    EXPECT_EQ(textsOf(l, "KopSUMMA"), QStringList{QString::asprintf("%.2f", visi)});
}

// A start number whose invoices include one already given to another waybill stops the run before any
// write: nothing prints and the table stays as it was.
TEST_F(RekiniNoPZTests, ReusedNumberRefusedAndNothingWritten) {
    saglabat(
        QStringLiteral("INSERT INTO O_MAKSDOK (DATUMS, NUMURS, ISPAVADZ, SUMMA, IR_APMAKSA, FLAG) VALUES "
                       "('01.04.2024', '2', %1, 1, 'F', 'RF')")
            .arg(pzPecPerioda));
    saglabat(QStringLiteral(
        "INSERT INTO O_MAKSDOK (DATUMS, NUMURS, SUMMA, FLAG) VALUES ('01.03.2024', '1', 9, 'MU')"));
    const auto pirms = ieraksti();
    auto f = forma(1);
    const rep::Document d = testlib::arSesiju(*f).prepare();
    EXPECT_TRUE(textsOf(d, "NR_PAVADZ").isEmpty());
    EXPECT_EQ(f->RekinuSkaits, 0);
    EXPECT_EQ(ieraksti(), pirms);
    EXPECT_EQ(db::scalar<int>(z.conn(), QStringLiteral("SELECT COUNT(*) FROM O_MAKSDOK WHERE FLAG = 'MU'")),
              1);
    // from 3 on the numbers are free
    auto g = forma(3);
    testlib::arSesiju(*g).prepare();
    EXPECT_EQ(g->RekinuSkaits, 3);
}

} // namespace

namespace {

// A client with sixty waybills: a two-page invoice whose second page names the same number; a client
// without a bank row gets empty bank fields; the VAT caption shows the firm's rate; the PDF reads as the
// invoice. A restricted user invoices approved waybills only.
TEST_F(RekiniNoPZTests, TwoPageInvoiceGoldenPdfAndRestrictedUser) {
    {
        db::SaveScope save(z.conn());
        const qint64 banka =
            ins("INSERT INTO N_BANKA (GNOS, KODS) VALUES (' Banka A ', 'BANKLV2X') RETURNING ISN");
        exec(QStringLiteral("UPDATE N_KLIENT SET ISBANKA = %1, KONTS = 'LV00BANK0001' WHERE ISN = %2")
                 .arg(banka)
                 .arg(klients));
        for (int i = 0; i < 60; ++i) {
            const qint64 pz = pavadzime("28.03.2024", nodala, klients, "F");
            rinda(pz, udens, 1, 1.00 + i, 0.60);
        }
        save.commit();
    }
    auto f = forma(1);
    rep::Document d = testlib::arSesiju(*f).prepare();
    EXPECT_TRUE(testlib::matchesGolden(rep::dump(d), "tests/reports/waybills/golden/rekins_no_pz.dump"));
    const QStringList lapas = textsOf(d, "shLapasRekNr");
    ASSERT_GE(lapas.size(), 4);
    // the supplier, first by name, has the invoice that runs over a page
    EXPECT_EQ(lapas.mid(0, 2),
              (QStringList{QStringLiteral("RĒĶINA Nr.: 1"), QStringLiteral("RĒĶINA Nr.: 1")}));
    EXPECT_EQ(lapas.count(QStringLiteral("RĒĶINA Nr.: 2")), 1);
    EXPECT_EQ(textsOf(d, "shRekNr"),
              (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}));
    const QStringList bankas = textsOf(d, "shMaksBanka");
    EXPECT_TRUE(bankas.contains(QStringLiteral("Banka A Kods BANKLV2X Nor.rēķins LV00BANK0001")));
    EXPECT_TRUE(bankas.contains(QStringLiteral(" Kods  Nor.rēķins ")));
    EXPECT_EQ(textsOf(d, "lbPVN").value(0),
              QString::number(z.dati.DEF_PVN) + QStringLiteral(" % pievienotās vērtības nodoklis"));

    const QString pdf = dir.file(QStringLiteral("rekins.pdf"));
    testlib::arSesiju(*f).exportFile(pdf);
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QString teksts = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_TRUE(teksts.contains(QStringLiteral("SUMMA APMAKSAI"))) << teksts.toStdString();
    EXPECT_TRUE(teksts.contains(QStringLiteral("MAKSĀTĀJS :")));

    z.dati.DRIKST_BLACK = true;
    d = testlib::arSesiju(*f).prepare();
    z.dati.DRIKST_BLACK = false;
    EXPECT_FALSE(
        textsOf(d, "NR_PAVADZ")
            .contains(db::scalar<QString>(
                z.conn(),
                QStringLiteral("SELECT NR_PAVADZ FROM O_PAVOUT WHERE ISN = %1").arg(pzNeapstiprinata))));
}

} // namespace

namespace {

// A record the database refuses midway undoes the whole run's writes: the records of the run before
// stay as they were, and nothing prints.
TEST_F(RekiniNoPZTests, FailureMidwayLeavesTheRecords) {
    auto f = forma(1);
    testlib::arSesiju(*f).prepare();
    const auto pirms = ieraksti();
    ASSERT_FALSE(pirms.empty());
    saglabat(QStringLiteral("CREATE TRIGGER O_MAKSDOK_TESTS FOR O_MAKSDOK ACTIVE BEFORE INSERT POSITION 9 AS "
                            "BEGIN IF (NEW.ISPAVADZ = %1) THEN NEW.ISN = 1 / 0; END")
                 .arg(pzArpus));
    const rep::Document d = testlib::arSesiju(*f).prepare();
    EXPECT_TRUE(textsOf(d, "NR_PAVADZ").isEmpty());
    EXPECT_EQ(f->RekinuSkaits, 0);
    EXPECT_EQ(ieraksti(), pirms);
    saglabat(QStringLiteral("DROP TRIGGER O_MAKSDOK_TESTS"));
}

} // namespace
