#include "SorveltFixture.h"

#include "exchange/gramatvediba/Exp1CEksports.h"
#include "platform/core/Error.h"
#include "tests/testlib/Golden.h"
#include "tests/testlib/VisasTiesibas.h"

#include <QProcess>
#include <QStandardPaths>

// 1C.xml of March 2026: receiving waybills on their own accounts, on the warehouse's settings, from
// another EU country, dated by the document but received in April, without a series; issued waybills on
// their own net pair with no VAT credit and on the settings; returns both ways; a client "A_B & C" and a
// number "A_B"; waybills unapproved, exported before or of another month left out.
class Exp1CTests : public SorveltTests {
protected:
    void SetUp() override {
        SorveltTests::SetUp();
        db::SaveScope save(c());
        exec("UPDATE N_KLIENT SET GNOS = 'A_B & C', REGNR = '400_01' WHERE GNOS = 'SIA Piegāde'");
        Sanemsana("A_B", piegadatajs, noliktava, "02.03.2026", {{p21, 1, 100, 21}},
                  "BEZPVNSUMMA = 100, PVNSUMMA = 21, KOPSUMMA = 121, PREC_DEB = ' 2140 ', PREC_KRED = '5310', "
                  "PRPVN_DEB = '5721', PRPVN_KRED = '5310'");
        Sanemsana("S-2", piegadatajs, noliktava, "03.03.2026", {{p12, 1, 1234.5, 12}},
                  "BEZPVNSUMMA = 1234.5, PVNSUMMA = 148.14, KOPSUMMA = 1382.64, PZ_SERIJA = NULL, PREC_DEB = ' '");
        Sanemsana("S-3", piegadatajs, noliktava, "02.04.2026", {{p21, 1, 10, 21}},
                  "BEZPVNSUMMA = 10, PVNSUMMA = 2.1, KOPSUMMA = 12.1, ES_PAVADZIME = 'T'");
        Sanemsana("S-4", piegadatajs, noliktava, "04.03.2026", {{p21, 1, 10, 21}}, "NELEGALIZ = 'T'");
        Sanemsana("S-5", piegadatajs, noliktava, "05.03.2026", {{p21, 1, 10, 21}}, "QUIVO_EXPORT = 'T'");
        Izrakstisana("I-1", pircejs, noliktava, "06.03.2026", {{p21, 1, 50, 21}},
                     "BEZPVNSUMMA = 50, PVNSUMMA = 10.5, KOPSUMMA = 60.5, PREC_DEB = '2310', PREC_KRED = '6110', "
                     "PRPVN_DEB = '9999', QUIVO_EXPORT = ' '");
        Izrakstisana("I-2", pircejs, noliktava, "07.03.2026", {{p21, -1, 40, 21}},
                     "BEZPVNSUMMA = -40, PVNSUMMA = -8.4, KOPSUMMA = -48.4, PRPVN_KRED = '5721', QUIVO_EXPORT = 'F'");
        Izrakstisana("I-3", pircejs, noliktava, "07.04.2026", {{p21, 1, 40, 21}});
        Atgriesana("R-1", piegadatajs, 1, "08.03.2026", {{p21, 1, 40, 21}},
                   "BEZPVNSUMMA = 40, PVNSUMMA = 8.4, KOPSUMMA = 48.4");
        Atgriesana("R-2", pircejs, 2, "09.03.2026", {{p21, 1, 10, 21}},
                   "BEZPVNSUMMA = 10, PVNSUMMA = 2.1, KOPSUMMA = 12.1, PREC_DEB = '6110', PREC_KRED = '2310'");
        save.commit();
    }
    void TearDown() override { core::setDecimalSeparator(QLatin1Char('.')); }
    Exp1CDarbs Darbs() const {
        Exp1CDarbs d;
        d.no = QDate(2026, 3, 1);
        d.lidz = QDate(2026, 3, 31);
        d.cels = tmp.file(QStringLiteral("jebkas.xml"));
        d.sanemsana = d.izrakstisana = d.atgriesana = true;
        d.firma = QStringLiteral("SIA \"Firma\" & Dēli");
        d.firmasRegNr = QStringLiteral("40003000001");
        d.defPvn = 21;
        return d;
    }
    Exp1CRezultats Eksportet(const Exp1CDarbs& d) {
        ui::RecordingProgress p;
        return EksportetUz1C(c(), testlib::administrators(), d, p);
    }
    static QByteArray Baiti(const QString& fails) {
        QFile f(fails);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << fails.toStdString();
        return f.readAll();
    }
    void Atiestatit() {
        for (const char* t : {"O_PAVADZ", "O_PAVOUT", "O_ATGPAV"})
            exec(QStringLiteral("UPDATE %1 SET QUIVO_EXPORT = 'F' WHERE NR_PAVADZ <> 'S-5'").arg(QLatin1String(t)));
        c().shared().commitRetaining();
    }
};

// The file byte for byte with "," and "." as the separator (a rate of 12.5 % in the comma file), the
// written waybills marked for another connection to see; a second run writes none of them again.
TEST_F(Exp1CTests, FileMatchesItsGoldenCopiesAndMarks) {
    for (const auto& [atdalitajs, likme, zelts] :
         {std::tuple{QLatin1Char(','), 12.5, "tests/exchange/gramatvediba/golden/1c_komats.xml"},
          std::tuple{QLatin1Char('.'), 21.0, "tests/exchange/gramatvediba/golden/1c_punkts.xml"}}) {
        SCOPED_TRACE(zelts);
        core::setDecimalSeparator(atdalitajs);
        Exp1CDarbs d = Darbs();
        d.defPvn = likme;
        const Exp1CRezultats r = Eksportet(d);
        EXPECT_EQ(r.fails, tmp.file(QStringLiteral("1C.xml")));
        EXPECT_EQ(r.dokumenti, 3 + 2 + 2);
        const QByteArray baiti = Baiti(r.fails);
        EXPECT_TRUE(baiti.startsWith("\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<eDocument Ver=\"1\">\r\n"));
        EXPECT_TRUE(baiti.endsWith("</eDocument>\r\n"));
        EXPECT_TRUE(testlib::matchesGolden(QString::fromUtf8(baiti), QString::fromLatin1(zelts)));
        if (const QString xmllint = QStandardPaths::findExecutable(QStringLiteral("xmllint")); !xmllint.isEmpty())
            EXPECT_EQ(QProcess::execute(xmllint, {QStringLiteral("--noout"), r.fails}), 0);
        EXPECT_EQ(CitaRedzAtzimes("O_PAVADZ"), 3 + 1);
        EXPECT_EQ(CitaRedzAtzimes("O_PAVOUT"), 2);
        EXPECT_EQ(CitaRedzAtzimes("O_ATGPAV"), 2);
        EXPECT_EQ(Eksportet(d).dokumenti, 0);
        EXPECT_EQ(Baiti(r.fails), "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<eDocument Ver=\"1\">\r\n"
                                  "</eDocument>\r\n");
        Atiestatit();
    }
}

// The selection narrows every kind by its own agent column too; a file that cannot be saved leaves no
// mark and the older file; a run without a path is refused.
TEST_F(Exp1CTests, SelectionAndFailedSaveLeaveNoMarks) {
    Exp1CDarbs d = Darbs();
    d.atlase.klienti.add(QStringLiteral("ISKLIENT"), db::Op::Equal, {pircejs});
    EXPECT_EQ(Eksportet(d).dokumenti, 2 + 1);
    Atiestatit();
    d = Darbs();
    d.atlase.agentiIzrakst.add(QStringLiteral("O_PAVOUT.ISAGENTS"), db::Op::Equal, {-1});
    d.sanemsana = d.atgriesana = false;
    EXPECT_EQ(Eksportet(d).dokumenti, 0);

    d = Darbs();
    d.cels = tmp.file(QStringLiteral("vieta/x.xml"));
    QDir().mkpath(tmp.file(QStringLiteral("vieta")));
    // the file's place is taken by a folder: the save fails after every waybill was written
    QDir().mkpath(tmp.file(QStringLiteral("vieta/1C.xml")));
    EXPECT_THROW(Eksportet(d), core::Error);
    for (const char* t : {"O_PAVADZ", "O_PAVOUT", "O_ATGPAV"})
        EXPECT_EQ(CitaRedzAtzimes(t), t == std::string("O_PAVADZ") ? 1 : 0) << t;
    d.cels = QStringLiteral(" ");
    EXPECT_THROW(Eksportet(d), core::Error);
}
