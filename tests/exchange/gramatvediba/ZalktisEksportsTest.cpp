#include "SorveltFixture.h"

#include "exchange/gramatvediba/ZalktisEksports.h"
#include "platform/core/Error.h"
#include "tests/testlib/Golden.h"
#include "tests/testlib/VisasTiesibas.h"

#include <QProcess>
#include <QStandardPaths>

// Zalktis.xml of March 2026 over the small firm: receiving waybills with every posting, one bought in a
// currency, one for a department without posting accounts; issued waybills at three rates, in a
// currency, a credit waybill, a private person's (left out), and names that hold what XML must escape.
class ZalktisTests : public SorveltTests {
protected:
    void SetUp() override {
        SorveltTests::SetUp();
        db::SaveScope save(c());
        exec("UPDATE N_KLIENT SET GNOS = 'SIA \"Ozols & Bērzs\" <Rīga>; filiāle', ADRESE = 'Iela 1 & 2' WHERE GNOS = 'SIA Piegāde'");
        exec("UPDATE N_ISI SET QUIVOTARA_D = 'ISI-TD', QUIVOTARA_K = 'ISI-TK', QUIVOTRANSP_D = 'ISI-PD', QUIVOTRANSP_K = 'ISI-PK'");
        exec(QStringLiteral("INSERT INTO N_VALUTA (ISN, INOS, DATUMS, KURSS) VALUES (9001, 'USD', '01.03.2026', 0.8)"));
        // every posting: 21, 12 and 0 %, packaging, transport, own goods accounts but no own VAT pair
        Sanemsana("ZS-1", piegadatajs, noliktava, "02.03.2026", {{p21, 1, 50, 21}, {p12, 1, 20, 12}, {p0, 1, 10, 0}},
                  "BEZPVNSUMMA = 86, PVNSUMMA = 14.16, TARA_IZM = 4, TARAS_18 = 0.84, TRANSP_IZM = 2, TRANSP_18 = 0.42, "
                  "PREC_DEB = ' 2140 ', PREC_KRED = '5310', PRPVN_KRED = ' ', NR_PAVADZ = ' ZS-1 ', PZ_SERIJA = ' SN '");
        // bought in a currency: the foreign goods accounts
        Sanemsana("ZS-2", piegadatajs, noliktava, "03.03.2026", {{p21, 1, 100, 21, 0.9, "USD"}},
                  "BEZPVNSUMMA = 100, PVNSUMMA = 21, VALUTBEZPVNSUM = 110");
        // a department with only the row for all departments, which has no packaging accounts set
        exec("UPDATE O_PAVADZKONTI SET TARA_D = NULL WHERE VISAS_NODALAS = 'T'");
        Sanemsana("ZS-3", piegadatajs, veikals, "04.03.2026", {{p21, 1, 10, 21}},
                  "BEZPVNSUMMA = 12, PVNSUMMA = 2.52, TARA_IZM = 2, TARAS_18 = 0.42");
        Sanemsana("ZS-4", piegadatajs, noliktava, "05.03.2026", {{p21, 1, 10, 21}}, "NELEGALIZ = NULL");
        // issued: three rates; a currency; a credit waybill; a person's; an unapproved one
        Izrakstisana("ZI-1", pircejs, noliktava, "06.03.2026", {{p21, 1, 100, 21}, {p12, 1, 50, 12}, {p0, 1, 10, 0}},
                     "BEZPVNSUMMA = 160, PVNSUMMA = 27, IEPBEZPVNSUMMA = 90.5");
        Izrakstisana("ZI-2", pircejs, noliktava, "07.03.2026", {{p21, 1, 100, 21}, {p12, 1, 10, 12}},
                     "BEZPVNSUMMA = 110, PVNSUMMA = 22.2, PAVADZ_VAL = 'USD', PREC_DEB = '2310', PREC_KRED = '6110'");
        Izrakstisana("ZI-3", pircejs, noliktava, "08.03.2026", {{p21, -1, 40, 21}},
                     "BEZPVNSUMMA = -40, PVNSUMMA = -8.4, IEPBEZPVNSUMMA = -20, PRPVN_DEB = ' 2310 ', PRPVN_KRED = '5721'");
        Izrakstisana("ZI-4", persona, noliktava, "09.03.2026", {{p21, 1, 10, 21}}, "BEZPVNSUMMA = 10, PVNSUMMA = 2.1");
        Izrakstisana("ZI-5", pircejs, noliktava, "10.03.2026", {{p21, 1, 10, 21}},
                     "NELEGALIZ = 'T', BEZPVNSUMMA = 10, PVNSUMMA = 2.1");
        // payments: received with its VAT; issued split into net and VAT, linked to two waybills; one in
        // a currency; one whose kind has no accounts (left out, unmarked, named); one of nothing
        exec("UPDATE N_ISI SET ISIREGNR = '40003000001'");
        Apmaksa("ZA-1", piegadatajs, 1, 121, 0);
        const int a2 = Apmaksa("ZA-2", pircejs, 2, 100, 0);
        for (const char* nr : {"ZI-1", "ZI-2"})
            exec(QStringLiteral("INSERT INTO O_APMPAV (ISAPMAKS, NR_PAVADZ) VALUES (%1, '%2')").arg(a2).arg(QLatin1String(nr)));
        Apmaksa("ZA-3", pircejs, 2, 121, 0, "VAL_KURSS = 2, DEBETS = 'D1', KREDITS = 'K1'");
        const int tuksais = ins("INSERT INTO O_APMKONTI (NOSAUKUMS) VALUES ('Bez kontiem') RETURNING ISN");
        Apmaksa("ZA-4", pircejs, 2, 50, 0, QStringLiteral("ISAPMAKSVEIDS = %1, APMAKS_DAT = '21.03.2026'").arg(tuksais).toUtf8().constData());
        Apmaksa("ZA-5", persona, 1, 0, 0);
        // returns: to a supplier on its own accounts; from a buyer at 12 and 0 % with its cost; both ways
        // in a currency; one of a department without posting accounts (left out, unmarked, named)
        Atgriesana("ZR-1", piegadatajs, 1, "22.03.2026", {{p21, 1, 40, 21}},
                   "BEZPVNSUMMA = 40, PVNSUMMA = 8.4, PREC_DEB = '5310', PREC_KRED = '2140'");
        Atgriesana("ZR-2", pircejs, 2, "23.03.2026", {{p21, 1, 10, 21}, {p12, 1, 20, 12}, {p0, 1, 5, 0}},
                   "BEZPVNSUMMA = 35, PVNSUMMA = 4.5, IEPBEZPVNSUMMA = 20.004");
        Atgriesana("ZR-3", pircejs, 2, "24.03.2026", {{p21, 1, 100, 21, 2, "USD"}},
                   "BEZPVNSUMMA = 100, PVNSUMMA = 21, IEPBEZPVNSUMMA = 50");
        Atgriesana("ZR-4", piegadatajs, 1, "25.03.2026", {{p21, 1, 30, 21, 2, "USD"}}, "BEZPVNSUMMA = 30, PVNSUMMA = 6.3");
        const int r5 = Atgriesana("ZR-5", piegadatajs, 1, "26.03.2026", {{p21, 1, 10, 21}}, "BEZPVNSUMMA = 10, PVNSUMMA = 2.1");
        exec(QStringLiteral("UPDATE O_ATGPAV SET ISNODALA = %1 WHERE ISN = %2").arg(veikals).arg(r5));
        // transfers: with its series and own accounts; one from a department without posting accounts
        Parvietosana("ZP-1", "27.03.2026", {{p21, 1, 100, 21}},
                     "NELEGALIZ = 'F', BEZPVNSUMMA = 100, PVNSUMMA = 21, IEPBEZPVNSUMMA = 70, IEPPVNSUMMA = 14.7, "
                     "IEP_D = '7110', IEP_K = '2130', PREC_DEB = '2131', PREC_KRED = ' '");
        const int p2 = Parvietosana("ZP-2", "28.03.2026", {{p21, 1, 10, 21}},
                                    "NELEGALIZ = 'F', BEZPVNSUMMA = 10, PVNSUMMA = 2.1, IEPBEZPVNSUMMA = 7, PZ_SERIJA = ''");
        exec(QStringLiteral("UPDATE O_PARPAV SET ISNODALANO = %1, ISNODALAUZ = %2 WHERE ISN = %3").arg(veikals).arg(noliktava).arg(p2));
        exec(QStringLiteral("UPDATE N_DEPART SET GNOS = 'Noliktava & Co', REGNR = '4000N', NODOKLA_NR = 'LV4000N', "
                            "ADRESE = 'Ostas 1' WHERE ISN = %1").arg(noliktava));
        save.commit();
    }
    void TearDown() override { core::setDecimalSeparator(QLatin1Char('.')); }
    ZalktisDarbs Darbs() const {
        ZalktisDarbs d;
        d.no = QDate(2026, 3, 1);
        d.lidz = QDate(2026, 3, 31);
        d.cels = tmp.file(QStringLiteral("jebkas.xml"));
        d.sanemsana = d.izrakstisana = d.apmaksas = d.atgriesana = d.parvietosana = true;
        d.defPvn = 21;
        d.sagatavots = QDateTime(QDate(2026, 4, 2), QTime(9, 5, 7));
        return d;
    }
    ZalktisRezultats Eksportet(const ZalktisDarbs& d) {
        ui::RecordingProgress p;
        return EksportetUzZalkti(c(), testlib::administrators(), d, p);
    }
    static QByteArray Baiti(const QString& fails) {
        QFile f(fails);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << fails.toStdString();
        return f.readAll();
    }
};

// The file byte for byte with "," and "." as the workstation's separator; a second run writes the same
// waybills again and marks nothing; the names escaped so that the file stays well-formed.
TEST_F(ZalktisTests, FileMatchesItsGoldenCopies) {
    for (const auto& [atdalitajs, zelts] :
         {std::pair{QLatin1Char(','), "tests/exchange/gramatvediba/golden/zalktis_komats.xml"},
          std::pair{QLatin1Char('.'), "tests/exchange/gramatvediba/golden/zalktis_punkts.xml"}}) {
        SCOPED_TRACE(zelts);
        core::setDecimalSeparator(atdalitajs);
        const ZalktisRezultats r = Eksportet(Darbs());
        EXPECT_EQ(r.fails, tmp.file(QStringLiteral("Zalktis.xml")));
        EXPECT_EQ(r.dokumenti, 3 + 3 + 4 + 4 + 1);
        EXPECT_EQ(r.bezKontiem, (QStringList{QStringLiteral("21.03.2026 SIA Pircējs <Tirgotājs>"), QStringLiteral("ZR-5"),
                                             QStringLiteral("ZP-2")}));
        const QByteArray baiti = Baiti(r.fails);
        EXPECT_TRUE(baiti.startsWith("\xEF\xBB\xBF<?xml"));
        EXPECT_TRUE(baiti.endsWith("</Root>\r\n"));
        EXPECT_TRUE(testlib::matchesGolden(QString::fromUtf8(baiti), QString::fromLatin1(zelts)));
        if (const QString xmllint = QStandardPaths::findExecutable(QStringLiteral("xmllint")); !xmllint.isEmpty())
            EXPECT_EQ(QProcess::execute(xmllint, {QStringLiteral("--noout"), r.fails}), 0);
        EXPECT_EQ(Atzimes("O_APMAKS"), 4);
        EXPECT_EQ(CitaRedzAtzimes("O_APMAKS"), 4);
        EXPECT_EQ(CitaRedzAtzimes("O_ATGPAV"), 4);
        EXPECT_EQ(CitaRedzAtzimes("O_PARPAV"), 1);
        // Zalktis keeps no mark of the waybills: the next run writes them again, the payments not
        EXPECT_EQ(Eksportet(Darbs()).dokumenti, 3 + 3);
        EXPECT_EQ(Baiti(r.fails).count("<Dokuments>"), baiti.count("<Dokuments>") - 4 - 4 - 1);
        EXPECT_EQ(Atzimes("O_PAVADZ") + Atzimes("O_PAVOUT"), 0);
        exec("UPDATE O_APMAKS SET QUIVO_EXPORT = 'F'");
        exec("UPDATE O_ATGPAV SET QUIVO_EXPORT = 'F'");
        exec("UPDATE O_PARPAV SET QUIVO_EXPORT = 'F'");
        c().shared().commitRetaining();
    }
}

// The selection narrows both kinds; a run with nothing ticked writes the envelope alone; a run without
// a folder is refused and leaves the old file.
TEST_F(ZalktisTests, SelectionEnvelopeAndRefusal) {
    ZalktisDarbs d = Darbs();
    d.atlase.nodalas.add(QStringLiteral("ISNODALA"), db::Op::Equal, {veikals});
    // the shop's one receiving waybill (its return has no accounts) and the transfer: only the sending
    // departments' choice narrows transfers; every payment is the warehouse's
    EXPECT_EQ(Eksportet(d).dokumenti, 1 + 1);
    EXPECT_EQ(Atzimes("O_APMAKS"), 0);
    ZalktisDarbs tuks = Darbs();
    tuks.sanemsana = tuks.izrakstisana = tuks.apmaksas = tuks.atgriesana = tuks.parvietosana = false;
    const ZalktisRezultats r = Eksportet(tuks);
    EXPECT_EQ(r.dokumenti, 0);
    const QByteArray aploksne = Baiti(r.fails);
    EXPECT_EQ(aploksne.count("\r\n"), 8);
    ZalktisDarbs bez = Darbs();
    bez.cels.clear();
    EXPECT_THROW(Eksportet(bez), core::Error);
    EXPECT_EQ(Baiti(r.fails), aploksne);
}

// The payments' marks are one unit with the file: a mark the database refuses leaves no mark and the
// older file; the firm set apart gets no VAT postings.
TEST_F(ZalktisTests, PaymentMarksKeptOnlyWithTheFile) {
    ZalktisDarbs d = Darbs();
    d.sanemsana = d.izrakstisana = d.atgriesana = d.parvietosana = false;
    const ZalktisRezultats r = Eksportet(d);
    const QByteArray vecais = Baiti(r.fails);
    // the supplier's VAT has no accounts on its kind: only its payment is posted
    EXPECT_EQ(vecais.count("<Kontejums>"), 1 + 2 + 2);
    exec("UPDATE O_APMAKS SET QUIVO_EXPORT = 'F'");
    exec("CREATE EXCEPTION ZALKTIS_TESTS 'nav atļauts'");
    exec("CREATE TRIGGER O_APMAKS_ZALKTIS_TESTS FOR O_APMAKS BEFORE UPDATE AS BEGIN "
         "IF (NEW.QUIVO_EXPORT = 'T' AND NEW.APMAKS_DOK = 'ZA-5') THEN EXCEPTION ZALKTIS_TESTS; END");
    c().shared().commitRetaining();
    EXPECT_THROW(Eksportet(d), core::Error);
    EXPECT_EQ(Atzimes("O_APMAKS"), 0);
    EXPECT_EQ(Baiti(r.fails), vecais);
    exec("DROP TRIGGER O_APMAKS_ZALKTIS_TESTS");
    c().shared().commitRetaining();
    d.bezPvnRegNr = QStringLiteral("40003000001");
    EXPECT_EQ(Baiti(Eksportet(d).fails).count("<Kontejums>"), 3);
}
