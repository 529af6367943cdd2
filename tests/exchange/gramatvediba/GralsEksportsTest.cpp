#include "SorveltFixture.h"

#include "exchange/gramatvediba/GralsEksports.h"
#include "platform/core/CodePage.h"
#include "platform/core/Error.h"
#include "tests/testlib/Golden.h"
#include "tests/testlib/VisasTiesibas.h"

#include <QProcess>
#include <QStandardPaths>

// Grals.xml of March 2026: receiving waybills with and without their own VAT pair for the sale, one of
// a client without a bank, one without a due date; issued waybills, a credit one; names with "&" and
// "_" and a letter code page 1257 lacks; waybills out of the period or unapproved left out.
class GralsTests : public SorveltTests {
protected:
    void SetUp() override {
        SorveltTests::SetUp();
        db::SaveScope save(c());
        exec("UPDATE N_ISI SET ISIORGNOS = 'SIA Firma & Dēli', ISINORREKINS = 'LV99BANK0001'");
        exec("UPDATE N_KLIENT SET GNOS = 'SIA Piegāde_un & Co', ADRESE2 = 'Pasta 2' WHERE GNOS = 'SIA "
             "Piegāde'");
        Sanemsana("GS-1", piegadatajs, noliktava, "02.03.2026", {{p21, 1, 100, 21}},
                  "BEZPVNSUMMA = 100, PVNSUMMA = 21, KOPSUMMA = 121, PREC_DEB = '2140', PREC_KRED = '5310', "
                  "PRPVN_DEB = '5721', PRPVN_KRED = '5310', TAPVN_DEB = '5722', TAPVN_KRED = '5721'");
        Sanemsana("GS-2", pircejs, noliktava, "03.03.2026", {{p12, 1, 1234.5, 12}},
                  "BEZPVNSUMMA = 1234.5, PVNSUMMA = 148.14, KOPSUMMA = 1382.64, APM_LIDZ = NULL, "
                  "PREC_DEB = '2140', PREC_KRED = '5310', PRPVN_DEB = '5721', PRPVN_KRED = '5310', TAPVN_DEB "
                  "= '5722'");
        Sanemsana("GS-3", piegadatajs, noliktava, "05.04.2026", {{p21, 1, 10, 21}}, "KOPSUMMA = 12.1");
        Sanemsana("GS-4", piegadatajs, noliktava, "06.03.2026", {{p21, 1, 10, 21}},
                  "NELEGALIZ = 'T', KOPSUMMA = 12.1");
        Izrakstisana(
            "GI-1", pircejs, noliktava, "07.03.2026", {{p21, 1, 50, 21}},
            "BEZPVNSUMMA = 50, PVNSUMMA = 10.5, KOPSUMMA = 60.5, PREC_DEB = '2310', PREC_KRED = '6110', "
            "PRPVN_DEB = '2310', PRPVN_KRED = '5721'");
        Izrakstisana(
            "GI-2", persona, veikals, "08.03.2026", {{p21, -1, 40, 21}},
            "BEZPVNSUMMA = -40, PVNSUMMA = -8.4, KOPSUMMA = -48.4, PREC_DEB = '2310', PREC_KRED = '6110', "
            "PRPVN_DEB = '2310', PRPVN_KRED = '5721'");
        save.commit();
    }
    void TearDown() override { core::setDecimalSeparator(QLatin1Char('.')); }
    GralsDarbs Darbs() const {
        GralsDarbs d;
        d.no = QDate(2026, 3, 1);
        d.lidz = QDate(2026, 3, 31);
        d.cels = tmp.file(QStringLiteral("jebkas.xml"));
        d.sanemsana = d.izrakstisana = true;
        d.sodien = QDate(2026, 4, 2);
        return d;
    }
    GralsRezultats Eksportet(const GralsDarbs& d) {
        ui::RecordingProgress p;
        return EksportetUzGralu(c(), testlib::administrators(), d, p);
    }
    static QByteArray Baiti(const QString& fails) {
        QFile f(fails);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << fails.toStdString();
        return f.readAll();
    }
};

// The file byte for byte with "," and "." as the workstation's separator, in code page 1257 without a
// byte-order mark, CR LF after every line; reading only, it marks nothing and writes the same again.
TEST_F(GralsTests, FileMatchesItsGoldenCopies) {
    exec("UPDATE N_KLIENT SET GNOS = 'Андрей Bērziņš' WHERE ISN = " + QString::number(persona));
    for (const auto& [atdalitajs, zelts] :
         {std::pair{QLatin1Char(','), "tests/exchange/gramatvediba/golden/grals_komats.xml"},
          std::pair{QLatin1Char('.'), "tests/exchange/gramatvediba/golden/grals_punkts.xml"}}) {
        SCOPED_TRACE(zelts);
        core::setDecimalSeparator(atdalitajs);
        const GralsRezultats r = Eksportet(Darbs());
        EXPECT_EQ(r.fails, tmp.file(QStringLiteral("Grals.xml")));
        EXPECT_EQ(r.dokumenti, 2 + 2);
        EXPECT_EQ(r.sanemtasBezKontejuma + r.izrakstitasBezKontejuma, QStringList());
        const QByteArray baiti = Baiti(r.fails);
        EXPECT_TRUE(baiti.startsWith("<?xml version=\"1.0\" encoding=\"windows-1257\" ?>\r\n<FIDAVISTA"));
        EXPECT_TRUE(baiti.endsWith("</FIDAVISTA>\r\n"));
        EXPECT_TRUE(baiti.contains("\t\t\t\t<PmtInfo>Sa\xF2"
                                   "em\xF0"
                                   "anas pavadz\xEEme</PmtInfo>\r\n"));
        EXPECT_EQ(baiti.count("\n"), baiti.count("\r\n"));
        EXPECT_TRUE(testlib::matchesGolden(core::fromCp1257(baiti), QString::fromLatin1(zelts)));
        if (const QString xmllint = QStandardPaths::findExecutable(QStringLiteral("xmllint"));
            !xmllint.isEmpty())
            EXPECT_EQ(QProcess::execute(xmllint, {QStringLiteral("--noout"), r.fails}), 0);
        EXPECT_EQ(Atzimes("O_PAVADZ") + Atzimes("O_PAVOUT"), 0);
    }
}

// Eleven receiving waybills without a posting: the first ten by date are named, all eleven written with
// empty account elements; issued waybills are checked on their own and named apart, as what they are.
TEST_F(GralsTests, PostingCheckNamesTheFirstTen) {
    for (int i = 1; i <= 11; ++i)
        Sanemsana(QStringLiteral("B-%1").arg(i).toLatin1().constData(), piegadatajs, noliktava,
                  QStringLiteral("%1.03.2026").arg(10 + i).toLatin1().constData(), {{p21, 1, 10, 21}},
                  i % 2 ? "PREC_DEB = '2140', PREC_KRED = '5310', PRPVN_DEB = ''" : "PREC_DEB = NULL");
    Izrakstisana("BI-1", pircejs, noliktava, "20.03.2026", {{p21, 1, 10, 21}}, "PRPVN_KRED = NULL");
    const GralsRezultats r = Eksportet(Darbs());
    ASSERT_EQ(r.sanemtasBezKontejuma.size(), 10);
    EXPECT_EQ(r.sanemtasBezKontejuma.first(),
              QStringLiteral("Datums=11.03.2026 Nr=B-1 Klients=SIA Piegāde_un & Co"));
    EXPECT_EQ(r.sanemtasBezKontejuma[9],
              QStringLiteral("Datums=20.03.2026 Nr=B-10 Klients=SIA Piegāde_un & Co"));
    EXPECT_EQ(r.izrakstitasBezKontejuma,
              QStringList{QStringLiteral("Datums=20.03.2026 Nr=BI-1 Klients=SIA Pircējs <Tirgotājs>")});
    EXPECT_EQ(r.dokumenti, 2 + 11 + 3);
    const QString teksts = core::fromCp1257(Baiti(r.fails));
    EXPECT_EQ(teksts.count(QStringLiteral("<DocNo>B-")), 11);
    EXPECT_TRUE(teksts.contains(QStringLiteral("\t\t\t\t\t\t<Deb></Deb>\r\n")));
}

// The file goes into the folder the tab's text names: a folder typed, with or without its closing
// separator, or the folder of a file's path as the tab's question leaves it; never beside it.
TEST_F(GralsTests, TheFileGoesIntoTheFolderTyped) {
    ASSERT_TRUE(QDir(tmp.path()).mkpath(QStringLiteral("exp")));
    const QString exp = tmp.file(QStringLiteral("exp"));
    for (const QString& cels : {exp, exp + QLatin1Char('/'), exp + QStringLiteral("/jebkas.xml"),
                                QStringLiteral("  ") + exp + QStringLiteral("  ")}) {
        SCOPED_TRACE(cels.toStdString());
        QFile::remove(exp + QStringLiteral("/Grals.xml"));
        GralsDarbs d = Darbs();
        d.cels = cels;
        EXPECT_EQ(Eksportet(d).fails, exp + QStringLiteral("/Grals.xml"));
        EXPECT_TRUE(QFile::exists(exp + QStringLiteral("/Grals.xml")));
        EXPECT_FALSE(QFile::exists(tmp.file(QStringLiteral("Grals.xml")))) << "written beside the folder";
    }
}

// The department choice narrows both kinds; nothing ticked gives a statement without transactions; a
// run without a path or to a missing folder is refused, naming the folder, and leaves the older file.
TEST_F(GralsTests, SelectionEmptyStatementAndRefusal) {
    GralsDarbs d = Darbs();
    d.nodalas.add(QStringLiteral("ISNODALA"), db::Op::Equal, {veikals});
    EXPECT_EQ(Eksportet(d).dokumenti, 1);
    d = Darbs();
    d.sanemsana = d.izrakstisana = false;
    const GralsRezultats r = Eksportet(d);
    EXPECT_EQ(r.dokumenti, 0);
    const QByteArray tukss = Baiti(r.fails);
    EXPECT_FALSE(tukss.contains("TrxSet"));
    EXPECT_TRUE(tukss.contains("\t\t\t<OpenBal></OpenBal>\r\n\t\t</CcyStmt>\r\n"));
    d.cels = QStringLiteral("  ");
    EXPECT_THROW(Eksportet(d), core::Error);
    for (const char* nav : {"nav/x.xml", "nav"}) {
        d.cels = tmp.file(QString::fromLatin1(nav));
        try {
            Eksportet(d);
            ADD_FAILURE() << nav;
        } catch (const core::Error& e) {
            EXPECT_EQ(e.message(), QStringLiteral("Katalogs %1 nav atrasts, eksports nenotiks !!!")
                                       .arg(tmp.file(QStringLiteral("nav"))));
        }
    }
    EXPECT_EQ(Baiti(r.fails), tukss);
}
