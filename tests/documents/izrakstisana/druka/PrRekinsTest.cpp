#include "tests/testlib/DrukasFixture.h"

#include "common/output/Sumlat.h"
#include "documents/izrakstisana/druka/PrRekinsForm.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>

namespace {

class PrRekinsTests : public DrukasTests {
protected:
    void SetUp() override {
        DrukasTests::SetUp();
        forma = GetPrRekinsForm(nullptr);
        forma->IzsniedzejaVards = QStringLiteral("Anna Ozola");
        exec("UPDATE N_ISI SET ISIBANKKODS='HABALV22'");
    }
    void TearDown() override { delete PrRekinsForm; }

    // Water at 21 % with a comment, bread at 12 %.
    qint64 rekins(int bankNr = 1) {
        const qint64 pz =
            ins(QStringLiteral("INSERT INTO O_PAVOUT (DATUMS, NR_PAVADZ, PZ_SERIJA, ISKLIENT, ISNODALA, "
                               "BANK_NR, APM_LIDZ, DAT_ATKR, KOMENTARS) VALUES ('05.03.2024', '123', "
                               "'AB', %1, %2, %3, '20.03.2024', '06.03.2024', 'Paldies!') RETURNING ISN")
                    .arg(klients)
                    .arg(nodala)
                    .arg(bankNr));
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
    rep::Document sagatavot(qint64 pz, bool bezRekv, bool elDok, bool bezPvn) {
        forma->PavadzISN = int(pz);
        forma->BezRekvizitiem = bezRekv;
        forma->ArElDokPazinojumu = elDok;
        forma->CenasBezPVN = bezPvn;
        return forma->QuickRep1.prepare();
    }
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
    EXPECT_EQ(atskaitesRindas(z.conn(), QStringLiteral("PrRekinsForm RĒĶINS")), 4);
}

// A buyer without a bank still gets a page; the department's requisites under bank choice 2.
TEST_F(PrRekinsTests, BuyerWithoutBankAndDepartmentRequisites) {
    exec(QStringLiteral("UPDATE N_KLIENT SET ISBANKA=NULL WHERE ISN=%1").arg(klients));
    const rep::Document d = sagatavot(rekins(2), false, false, false);
    ASSERT_EQ(d.pages.size(), 1u);
    EXPECT_EQ(teksts(d, "DTBanka"), "");
    EXPECT_EQ(teksts(d, "NosutGNOS1"), "Noliktava Rīga");
    EXPECT_EQ(teksts(d, "NosutKonts1"), "LV22DEP");
}

// The senders' PDF: the statement and the totals are in the file's text.
TEST_F(PrRekinsTests, SenderPdfShowsTheStatement) {
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty()) GTEST_SKIP() << "pdftotext is not installed";
    forma->PavadzISN = int(rekins());
    forma->BezRekvizitiem = false;
    forma->ArElDokPazinojumu = true;
    forma->CenasBezPVN = true;
    const QString pdf = dir.file(QStringLiteral("rekins.pdf"));
    forma->QuickRep1.exportFile(pdf);
    QProcess p;
    p.start(pdftotext, {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QString t = QString::fromUtf8(p.readAllStandardOutput()).simplified();
    EXPECT_TRUE(t.contains(QStringLiteral("RĒĶINS : AB 123"))) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("Rēķins sagatavots elektroniski"))) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("16.49"))) << t.toStdString();
}

} // namespace
