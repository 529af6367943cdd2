#include "tests/reports/payment-reports/ApmaksuAtskaisuFixture.h"

#include "common/output/Excelexport.h"
#include "dialogs/AtlaseAtskForm.h"
#include "platform/office/SheetReader.h"
#include "reports/payment-reports/PrParvAtskIepCenForm.h"
#include "reports/payment-reports/PrParvZovadeGravnikForm.h"
#include "reports/payment-reports/PrPrecSanDokParvForm.h"
#include "tests/app/klerks/AtskaisuHubaCels.h"
#include "tests/testlib/ReportTexts.h"

#include "tests/testlib/FormasSesija.h"
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTabWidget>

namespace {

// Transfers of March 2024 between the warehouse and the shop: two of one number (the later one on the
// last day with a time of day, of VAT-free goods only), one of taxed and VAT-free lines with a real
// certificate and a placeholder one; one before and one after the period.
class ParvietojumuTests : public ApmaksuAtskaisuTests {
protected:
    void SetUp() override {
        ApmaksuAtskaisuTests::SetUp();
        DokumentuIzvade::AtskaisuKatalogs = tmp.path();
        db::SaveScope save(z.conn());
        exec("UPDATE OR INSERT INTO N_SERTIF (ISN, GNOS) VALUES (3, 'Nav sertifikāta') MATCHING (ISN)");
        exec("UPDATE OR INSERT INTO N_SERTIF (ISN, GNOS) VALUES (40, 'Sert-40') MATCHING (ISN)");
        exec(QStringLiteral("UPDATE N_DEPART SET TIRDZNADR = 'Cēsis, Tirgus 1' WHERE ISN = %1").arg(veikals));
        pr2 = parvietojums("05.03.2024 00:00", nodala, veikals, "PR-2");
        rinda(pr2, maize, 3, 1.20, 21, 40);
        rinda(pr2, udens, 10, 0.333, 0, 3);
        pr1Velak = parvietojums("31.03.2024 15:30", veikals, nodala, "PR-1");
        rinda(pr1Velak, udens, 3, 0.335, 0, 0);
        rinda(pr1Velak, udens, 3, 0.335, 0, 0);
        // the header's sum from the lines' rounded amounts, a cent under the lines as stored
        exec(QStringLiteral("UPDATE O_PARPAV SET IEPBEZPVNSUMMA = 2.00 WHERE ISN = %1").arg(pr1Velak));
        pr1 = parvietojums("20.03.2024 00:00", nodala, veikals, "PR-1");
        rinda(pr1, maize, 1, 1.00, 21, 0);
        rinda(parvietojums("29.02.2024 00:00", nodala, veikals, "PR-0"), maize, 5, 1, 21, 0);
        rinda(parvietojums("01.04.2024 00:00", nodala, veikals, "PR-3"), maize, 7, 1, 21, 0);
        save.commit();
    }
    void TearDown() override {
        DokumentuIzvade::AtskaisuKatalogs.clear();
        z.dati.NERADITIEPCENU = z.dati.NERIEPCENUIEZIM = false;
        ApmaksuAtskaisuTests::TearDown();
    }
    qint64 parvietojums(const char* datums, qint64 no, qint64 uz, const char* nr) {
        db::Query q(
            z.conn(),
            QStringLiteral("INSERT INTO O_PARPAV (DATUMS, NR_PAVADZ, ISNODALANO, ISNODALAUZ, NELEGALIZ) "
                           "VALUES (:D, :NR, :NO, :UZ, 'F') RETURNING ISN"));
        q.setParam(u"D",
                   QDateTime::fromString(QString::fromLatin1(datums), QStringLiteral("dd.MM.yyyy HH:mm")));
        q.setParam(u"NR", QString::fromLatin1(nr));
        q.setParam(u"NO", no);
        q.setParam(u"UZ", uz);
        q.open();
        return q.field(u"ISN").asInt64();
    }
    void rinda(qint64 pz, qint64 prece, double daudzums, double cena, double nodoklis, int sertifikats) {
        db::Query q(z.conn(),
                    QStringLiteral("INSERT INTO O_PARPRC (ISPARVPAV, ISPRECE, DAUDZUMS, CENA, PARD_CENA, "
                                   "NODOKLIS, ISSERTIF) VALUES (:PZ, :P, :D, :C, :C, :N, :S)"));
        q.setParam(u"PZ", pz);
        q.setParam(u"P", prece);
        q.setParam(u"D", daudzums);
        q.setParam(u"C", cena);
        q.setParam(u"N", nodoklis);
        q.setParam(u"S", sertifikats ? db::Value(sertifikats) : db::Value());
        q.exec();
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
    db::Condition nodalas(const char* kolonna, qint64 isn) {
        return db::Condition().add(QString::fromLatin1(kolonna), db::Op::Equal, {isn});
    }
    qint64 pr1 = 0, pr1Velak = 0, pr2 = 0;
};

// The receiving journal: one line per transfer of the period (the last day's with its time of day
// too), by number, date and receiving department; the lines at rate 0 as stored against the rounded
// purchase sum, so a transfer of VAT-free goods only may come out a cent below zero; the workbook
// carries every printed line, and a workbook that cannot be written stops only the workbook; a
// department chosen keeps the transfers it received.
TEST_F(ParvietojumuTests, ReceivingJournalAndWorkbook) {
    auto f = forma<TPrPrecSanDokParv>();
    f->UzstaditVirsrakstu(
        QStringLiteral("PREČU SAŅEMŠANAS DOKUMENTU REĢISTRĀCIJAS ŽURNĀLS 01.03.2024-31.03.2024"));
    f->UzstaditAtlasesTekstu(QStringLiteral("NodaluAtlase"), QString());
    const rep::Document d = testlib::arSesiju(*f).prepare();
    EXPECT_TRUE(golden(d, "parv_sanemsanas_zurnals.dump"));
    EXPECT_EQ(textsOf(d, "NR_PAVADZ"), (QStringList{"PR-1", "PR-1", "PR-2"}));
    EXPECT_EQ(textsOf(d, "NODALA_UZ"), (QStringList{"Veikals Cēsis", "Noliktava Rīga", "Veikals Cēsis"}));
    EXPECT_EQ(textsOf(d, "IerakstaDatums"), (QStringList{"20.03.2024", "31.03.2024", "05.03.2024"}));
    EXPECT_EQ(textsOf(d, "PVNNeapliek"), (QStringList{"0.00", "2.01", "3.33"}));
    EXPECT_EQ(textsOf(d, "PVNApliekami"), (QStringList{"1.00", "-0.01", "3.60"}));
    EXPECT_EQ(textsOf(d, "shBezPVN"), (QStringList{"1.00", "2.00", "6.93"}));
    EXPECT_EQ(textsOf(d, "shPvnSumma"), (QStringList{"0.21", "0.00", "0.76"}));
    EXPECT_EQ(textsOf(d, "shKopSumma"), (QStringList{"1.21", "2.00", "7.69"}));
    EXPECT_EQ(textsOf(d, "KopshKopSumma"), QStringList{"10.90"});
    EXPECT_EQ(textsOf(d, "KopPVNApliekami"), QStringList{"4.59"});
    EXPECT_EQ(textsOf(d, "QRSysData4"), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(textsOf(d, "lbDarijums"), QStringList{"Darījuma apraksts : preču saņemšana"});

    office::SheetTable t;
    QString kluda;
    ASSERT_TRUE(
        office::SheetReader::readSheet(tmp.file(QStringLiteral("PrecSanDokParv.XLSX")), {}, t, &kluda))
        << kluda.toStdString();
    ASSERT_EQ(t.rows.size(), 3);
    EXPECT_EQ(t.rows[1][t.fieldIndex(QStringLiteral("NR_PAVADZ"))].toString(), QStringLiteral("PR-1"));
    EXPECT_EQ(t.rows[1][t.fieldIndex(QStringLiteral("ISN"))].toLongLong(), pr1Velak);
    EXPECT_EQ(t.rows[1][t.fieldIndex(QStringLiteral("DATUMS"))].toString(), QStringLiteral("31.03.2024"));
    EXPECT_DOUBLE_EQ(t.rows[1][t.fieldIndex(QStringLiteral("PVNApliekami"))].toDouble(), -0.01);
    EXPECT_DOUBLE_EQ(t.rows[2][t.fieldIndex(QStringLiteral("KOPSUMMA"))].toDouble(), 7.69);
    EXPECT_EQ(t.rows[2][t.fieldIndex(QStringLiteral("NODALA_NO"))].toString(),
              QStringLiteral("Noliktava Rīga"));

    f->NodaluWhere = nodalas("ISNODALAUZ", veikals);
    EXPECT_EQ(textsOf(testlib::arSesiju(*f).prepare(), "NR_PAVADZ"), (QStringList{"PR-1", "PR-2"}));

    // a workbook that cannot be replaced: the journal prints whole, its lines stop; once the place is
    // free the next run writes it again
    const QString fails = tmp.file(QStringLiteral("PrecSanDokParv.XLSX"));
    ASSERT_TRUE(QFile::remove(fails));
    ASSERT_TRUE(QDir(tmp.path()).mkpath(QStringLiteral("PrecSanDokParv.XLSX/x")));
    EXPECT_EQ(textsOf(testlib::arSesiju(*f).prepare(), "NR_PAVADZ"), (QStringList{"PR-1", "PR-2"}));
    EXPECT_TRUE(f->EksportaApturets());
    ASSERT_TRUE(QDir(fails).removeRecursively());
    testlib::arSesiju(*f).prepare();
    EXPECT_FALSE(f->EksportaApturets());
    ASSERT_TRUE(office::SheetReader::readSheet(fails, {}, t, &kluda)) << kluda.toStdString();
    EXPECT_EQ(t.rows.size(), 2);

    // a month without transfers: headers and zero totals, a workbook of its column row alone
    f->UzstaditPeriodu(QDate(2024, 5, 1), QDate(2024, 5, 31));
    const rep::Document tuksa = testlib::arSesiju(*f).prepare();
    EXPECT_EQ(textsOf(tuksa, "lbNrPK"), QStringList{"Nr. P.K"});
    EXPECT_EQ(textsOf(tuksa, "KopshKopSumma"), QStringList{"0.00"});
    ASSERT_TRUE(
        office::SheetReader::readSheet(tmp.file(QStringLiteral("PrecSanDokParv.XLSX")), {}, t, &kluda))
        << kluda.toStdString();
    EXPECT_EQ(t.rows.size(), 0);
}

// The purchase-price list: every line sent in the period by receiving department and goods, the line's
// amount; the total adds quantities and amounts and leaves the unit prices alone; the sending
// department chosen keeps its lines only.
TEST_F(ParvietojumuTests, PurchasePriceList) {
    auto f = forma<TPrParvAtskIepCen>();
    f->UzstaditVirsrakstu(QStringLiteral("PĀRVIETOŠANAS PAVADZĪMES IEPIRKUMA CENĀS 01.03.2024-31.03.2024"));
    f->UzstaditAtlasesTekstu(QStringLiteral("NodaluAtlase"), QString());
    const rep::Document d = testlib::arSesiju(*f).prepare();
    EXPECT_TRUE(golden(d, "parv_iepirkuma_cenas.dump"));
    EXPECT_EQ(textsOf(d, "NODALA_UZ"), (QStringList{"Noliktava Rīga", "Noliktava Rīga", "Veikals Cēsis",
                                                    "Veikals Cēsis", "Veikals Cēsis"}));
    EXPECT_EQ(textsOf(d, "PRECE"),
              (QStringList{"Ūdens 0,5 l", "Ūdens 0,5 l", "Maize", "Maize", "Ūdens 0,5 l"}));
    EXPECT_EQ(textsOf(d, "CENA"), (QStringList{"0.335", "0.335", "1.200", "1.000", "0.333"}));
    EXPECT_EQ(textsOf(d, "SUMMA"), (QStringList{"1.005", "1.005", "3.600", "1.000", "3.330"}));
    EXPECT_EQ(textsOf(d, "KopDaudzums"), QStringList{"20.00"});
    EXPECT_EQ(textsOf(d, "KopSumma"), QStringList{"9.940"});
    QStringList kopa;
    for (const rep::Page& p : d.pages)
        for (const rep::PlacedBand& b : p.bands)
            if (b.kind == rep::BandKind::Summary)
                for (const rep::Item& i : b.items)
                    if (!i.text.isEmpty()) kopa << i.text;
    EXPECT_EQ(kopa, (QStringList{"20.00", "9.940", "Kopā :"}));

    f->NodaluWhere = nodalas("ISNODALANO", veikals);
    EXPECT_EQ(textsOf(testlib::arSesiju(*f).prepare(), "SUMMA"), (QStringList{"1.005", "1.005"}));
}

// The goods list: by receiving department, date and number, the shop's address and the certificate
// by its key; the placeholder keys up to 3 and a line without one print no certificate.
TEST_F(ParvietojumuTests, TransferredGoodsList) {
    auto f = forma<TPrParvZovadeGravnik>();
    f->UzstaditVirsrakstu(QStringLiteral("PĀRVIETOTĀS ZOVADE 01.03.2024-31.03.2024"));
    f->UzstaditAtlasesTekstu(QStringLiteral("NodaluAtlase"), QStringLiteral("Noliktava Rīga"));
    f->NodaluWhere = nodalas("ISNODALANO", nodala);
    const rep::Document d = testlib::arSesiju(*f).prepare();
    EXPECT_TRUE(golden(d, "parv_preces.dump"));
    EXPECT_EQ(textsOf(d, "NR_PAVADZ"), (QStringList{"PR-2", "PR-2", "PR-1"}));
    EXPECT_EQ(textsOf(d, "ShSertif"), (QStringList{"Sert-40", "", ""}));
    EXPECT_EQ(textsOf(d, "TIRDZNADR"),
              (QStringList{"Cēsis, Tirgus 1", "Cēsis, Tirgus 1", "Cēsis, Tirgus 1"}));
    EXPECT_EQ(textsOf(d, "DAUDZUMS"), (QStringList{"3.000", "10.000", "1.000"}));
    EXPECT_EQ(textsOf(d, "KopDaudzums"), QStringList{"14.00"});
    EXPECT_EQ(textsOf(d, "NodaluAtlase"), QStringList{"Noliktava Rīga"});
}

// Each report reads the period's transfers from their date index and their lines by the transfer's key,
// never a whole table.
TEST_F(ParvietojumuTests, PeriodQueriesUseTheDateIndex) {
    static const QRegularExpression pilnaTabula(QStringLiteral("\\bO_[A-Z_]+ NATURAL"));
    const auto plans = [&](TPrAtskaite& f) {
        testlib::arSesiju(f).prepare();
        db::Query q(z.conn(), f.Vaicajums());
        return q.plan();
    };
    auto sanemsana = forma<TPrPrecSanDokParv>();
    auto iepirkums = forma<TPrParvAtskIepCen>();
    auto preces = forma<TPrParvZovadeGravnik>();
    for (TPrAtskaite* f :
         std::initializer_list<TPrAtskaite*>{sanemsana.get(), iepirkums.get(), preces.get()}) {
        SCOPED_TRACE(f->FormasVards().toStdString());
        const QString p = plans(*f);
        EXPECT_TRUE(p.contains(QStringLiteral("O_PARPAV_DATUMS")) ||
                    p.contains(QStringLiteral("O_PARPAV_DAT_NR")))
            << p.toStdString();
        EXPECT_FALSE(pilnaTabula.match(p).hasMatch()) << p.toStdString();
        if (f != sanemsana.get())
            EXPECT_TRUE(p.contains(QStringLiteral("O_PARPRC_ISPARVPAV"))) << p.toStdString();
    }
}

// The clerk on the transfers tab: each report with its departments' side and title, previewed with no
// text clipped; the purchase prices refused, with the hub's message, to a user with either
// restriction, the other two reports still open to them.
TEST_F(ParvietojumuTests, HubStartsTheTransferReports) {
    DrukasFormuRegistrs& r = ProgrammasDrukasFormas();
    r.registret(QStringLiteral("PrPrecSanDokParv"),
                [](db::Connection& c) { return std::make_unique<TPrPrecSanDokParv>(c); });
    r.registret(QStringLiteral("PrParvAtskIepCen"),
                [](db::Connection& c) { return std::make_unique<TPrParvAtskIepCen>(c); });
    r.registret(QStringLiteral("PrParvZovadeGravnik"),
                [](db::Connection& c) { return std::make_unique<TPrParvZovadeGravnik>(c); });
    TAtskApmaksPav* h = Hubs();
    h->Lappuses->setCurrentWidget(h->tabParviet);
    EXPECT_TRUE(h->Lappuses->isTabEnabled(6));
    EXPECT_EQ(testlib::clippedTexts(h), QStringList());
    EXPECT_EQ(testlib::disabledCommands(h), QStringList());
    TAtlaseAtsk* a = h->TabasAtlase(6);
    ASSERT_EQ(a, AtlaseAtsk7);
    a->NodaluNosacijumi(AtlasesIzvele{{veikals}, false, QStringLiteral("Veikals Cēsis")});
    struct Gadijums {
        int veids;
        const char* virsraksts;
        QStringList numuri;
    } const gadijumi[] = {
        {0,
         "PREČU SAŅEMŠANAS DOKUMENTU REĢISTRĀCIJAS ŽURNĀLS 01.03.2024-31.03.2024",
         {"\"PR-1\"", "\"PR-2\""}},
        {1, "PĀRVIETOŠANAS PAVADZĪMES IEPIRKUMA CENĀS 01.03.2024-31.03.2024", {"\"1.005\""}},
        {2, "PĀRVIETOTĀS ZOVADE 01.03.2024-31.03.2024", {"\"PR-1\""}},
    };
    for (const Gadijums& g : gadijumi) {
        SCOPED_TRACE(g.veids);
        izvelet(h->rdParvAtskForma, g.veids);
        EXPECT_EQ(testlib::disabledCommands(h), QStringList());
        QString lapas;
        klerks.inDialog([&](testlib::Window& d) {
            auto* p = dynamic_cast<rep::PreviewDialog*>(d.widget());
            ASSERT_TRUE(p);
            lapas = rep::dump(p->document());
            p->resize(1000, 800);
            testlib::showAndSettle(p);
            EXPECT_EQ(testlib::clippedTexts(p), QStringList());
        });
        klerks.on(h).press(QStringLiteral("btParvPzAtsakites"));
        EXPECT_TRUE(lapas.contains(QString::fromUtf8(g.virsraksts))) << lapas.toStdString();
        EXPECT_TRUE(lapas.contains(QStringLiteral("Veikals Cēsis"))) << lapas.toStdString();
        for (const QString& n : g.numuri)
            EXPECT_TRUE(lapas.contains(n)) << n.toStdString() << "\n" << lapas.toStdString();
    }
    EXPECT_EQ(klerks.shown(), QStringList());

    const QString atteikums = QStringLiteral("Jums nav tiesības veidot atskaites ar iepirkuma cenu !!!");
    for (bool iezime : {false, true}) {
        SCOPED_TRACE(iezime);
        z.dati.NERADITIEPCENU = !iezime;
        z.dati.NERIEPCENUIEZIM = iezime;
        izvelet(h->rdParvAtskForma, 1);
        klerks.on(h).press(QStringLiteral("btParvPzAtsakites"));
        EXPECT_EQ(klerks.shown(), QStringList{atteikums});
        klerks.clearShown();
        izvelet(h->rdParvAtskForma, 2);
        EXPECT_TRUE(skatit(klerks, h, QStringLiteral("btParvPzAtsakites"))
                        .contains(QStringLiteral("PĀRVIETOTĀS ZOVADE")));
        EXPECT_EQ(klerks.shown(), QStringList());
    }
}

} // namespace
