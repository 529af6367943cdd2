#include "SorveltFixture.h"

#include "exchange/gramatvediba/JumisEksports.h"
#include "platform/core/Cancelled.h"
#include "platform/core/Clock.h"
#include "platform/core/Error.h"
#include "tests/testlib/Golden.h"
#include "tests/testlib/VisasTiesibas.h"

#include <QProcess>
#include <QStandardPaths>

// The Jumis files of March 2026 over the small firm: issued waybills of one and several rates, their
// own accounts, a VAT residue, a currency, a credit waybill, a base that rounds below zero, the lock and
// threshold filters, and names that hold what XML must escape.
class JumisTests : public SorveltTests {
protected:
    void SetUp() override {
        SorveltTests::SetUp();
        core::setTodayForTests(QDate(2026, 4, 2));
        db::SaveScope save(c());
        exec("UPDATE N_KLIENT SET GNOS = 'SIA \"Ozols & Bērzs\" <Rīga>', ADRESE = 'Iela 1 & 2' WHERE GNOS = 'SIA Piegāde'");
        exec(QStringLiteral("INSERT INTO N_VALUTA (ISN, INOS, DATUMS, KURSS) VALUES (9001, 'USD', '01.03.2026', 0.8)"));
        // a single rate with its own accounts and a cost
        Izrakstisana("J-1", pircejs, noliktava, "02.03.2026", {{p21, 2, 50, 21}},
                     "NELEGALIZ = 'F', BEZPVNSUMMA = 100, PVNSUMMA = 21, KOPSUMMA = 121, IEPBEZPVNSUMMA = 60.004, "
                     "PREC_DEB = '2310', PREC_KRED = '6110', PRPVN_KRED = '5721'");
        // several rates: the posting map's accounts, though the waybill has its own
        Izrakstisana("J-2", piegadatajs, noliktava, "03.03.2026", {{p21, 1, 10, 21}, {p12, 1, 10, 12}, {p5, 1, 10, 5}, {p0, 1, 10, 0}},
                     "NELEGALIZ = 'F', BEZPVNSUMMA = 40, PVNSUMMA = 3.8, KOPSUMMA = 43.8, PREC_DEB = '2310', PREC_KRED = '6110'");
        // all at 12 %, its stored VAT a cent over the lines': the cent goes to 12 %, no 21 % VAT
        Izrakstisana("J-3", pircejs, veikals, "04.03.2026", {{p12, 1, 33.33, 12}},
                     "NELEGALIZ = 'F', BEZPVNSUMMA = 33.33, PVNSUMMA = 4.01, KOPSUMMA = 37.34, APM_LIDZ = NULL");
        // a currency: the 21 % base converted, the rate worked back from it
        Izrakstisana("J-4", pircejs, noliktava, "05.03.2026", {{p21, 1, 100, 21}},
                     "NELEGALIZ = 'F', BEZPVNSUMMA = 100, PVNSUMMA = 21, KOPSUMMA = 121, PAVADZ_VAL = 'USD'");
        // a credit waybill (with the threshold off, it is not taken: below 0) and a 21 % base that
        // rounds below zero
        Izrakstisana("J-5", pircejs, noliktava, "06.03.2026", {{p21, -1, 50, 21}, {p12, -1, 10, 12}},
                     "NELEGALIZ = 'F', BEZPVNSUMMA = -60, PVNSUMMA = -11.7, KOPSUMMA = -71.7");
        Izrakstisana("J-6", pircejs, noliktava, "07.03.2026", {{p12, 1, 10.006, 12}},
                     "NELEGALIZ = 'F', BEZPVNSUMMA = 10, PVNSUMMA = 1.2, KOPSUMMA = 11.2");
        // locked, unapproved, exported before, another month
        Izrakstisana("J-7", pircejs, noliktava, "08.03.2026", {{p21, 1, 200, 21}},
                     "NELEGALIZ = 'F', BEZPVNSUMMA = 200, PVNSUMMA = 42, KOPSUMMA = 242, PZ_BLOK = 'T'");
        Izrakstisana("J-8", pircejs, noliktava, "09.03.2026", {{p21, 1, 10, 21}},
                     "NELEGALIZ = 'T', BEZPVNSUMMA = 10, PVNSUMMA = 2.1, KOPSUMMA = 12.1");
        Izrakstisana("J-9", pircejs, noliktava, "10.03.2026", {{p21, 1, 10, 21}},
                     "NELEGALIZ = 'F', BEZPVNSUMMA = 10, PVNSUMMA = 2.1, KOPSUMMA = 12.1, QUIVO_EXPORT = 'T'");
        Izrakstisana("J-10", pircejs, noliktava, "02.04.2026", {{p21, 1, 10, 21}},
                     "NELEGALIZ = 'F', BEZPVNSUMMA = 10, PVNSUMMA = 2.1, KOPSUMMA = 12.1");
        // a private person's waybill is exported, the person is no partner
        Izrakstisana("J-11", persona, noliktava, "11.03.2026", {{p21, 1, 10, 21}},
                     "NELEGALIZ = 'F', BEZPVNSUMMA = 10, PVNSUMMA = 2.1, KOPSUMMA = 12.1");
        // receiving: the supplier stands on these too, and is one partner
        Sanemsana("S-1", piegadatajs, noliktava, "12.03.2026", {{p21, 10, 10, 21}},
                  "BEZPVNSUMMA = 100, PVNSUMMA = 21, PARDBEZPVNSUMMA = 130, PARDPVNSUMMA = 27.3");
        // from another EU country, at 0 %, over the posting row for all departments
        Sanemsana("S-2", piegadatajs, veikals, "13.03.2026", {{p0, 1, 200, 0}},
                  "BEZPVNSUMMA = 200, PVNSUMMA = 0, PARDBEZPVNSUMMA = 200, ES_PAVADZIME = 'T'");
        // bought in a currency: the document amount at the waybill's rate
        Sanemsana("S-3", piegadatajs, noliktava, "14.03.2026", {{p21, 1, 100, 21, 0.9, "USD"}},
                  "BEZPVNSUMMA = 100, PVNSUMMA = 21, VALUTBEZPVNSUM = 110, PARDBEZPVNSUMMA = 100");
        // three rates, packaging, transport, the markup and the sale VAT, its own accounts
        Sanemsana("S-4", piegadatajs, noliktava, "15.03.2026", {{p21, 1, 50, 21}, {p12, 1, 20, 12}, {p5, 1, 10, 5}},
                  "BEZPVNSUMMA = 86, PVNSUMMA = 14.66, TARA_IZM = 4, TARAS_18 = 0.84, TRANSP_IZM = 2, TRANSP_18 = 0.42, "
                  "PARDBEZPVNSUMMA = 110, PARDPVNSUMMA = 23.1, PREC_DEB = '2140', PREC_KRED = '5310 & <5>', "
                  "PRPVN_DEB = '5721', PRPVN_KRED = '5310'");
        // locked, selected by its waybill date in the month before
        Sanemsana("S-5", piegadatajs, noliktava, "16.03.2026", {{p21, 1, 10, 21}},
                  "BEZPVNSUMMA = 10, PVNSUMMA = 2.1, PARDBEZPVNSUMMA = 10, DAT_PAVADZ = '28.02.2026'");
        // payments: a buyer's split into net and VAT, linked to two waybills; a supplier's with its VAT;
        // one in a currency with its own accounts; one of nothing; one below zero
        exec("UPDATE N_ISI SET ISIREGNR = '40003000001'");
        const int a1 = Apmaksa("A-1", pircejs, 2, 121, 0);
        for (const char* nr : {"J-1", "J-2"})
            exec(QStringLiteral("INSERT INTO O_APMPAV (ISAPMAKS, NR_PAVADZ) VALUES (%1, '%2')").arg(a1).arg(QLatin1String(nr)));
        Apmaksa("A-2", piegadatajs, 1, 50, 0);
        Apmaksa("A-3", pircejs, 2, 90, 10, "VALUTA = 'USD', VAL_KURSS = 2, DEBETS = 'D1', KREDITS = 'K1'");
        Apmaksa("A-4", persona, 1, 0, 0);
        exec(QStringLiteral("UPDATE N_KLIENT SET NAVAPGRNOD = 'T' WHERE ISN = %1").arg(persona));
        Apmaksa("A-5", pircejs, 2, -5, 0);
        // returns: to a supplier, from a buyer with its cost, and both ways in a currency
        Atgriesana("AT-1", piegadatajs, 1, "17.03.2026", {{p21, 1, 40, 21}}, "BEZPVNSUMMA = 40, PVNSUMMA = 8.4, KOPSUMMA = 48.4");
        Atgriesana("AT-2", pircejs, 2, "18.03.2026", {{p21, 1, 10, 21}, {p12, 1, 20, 12}},
                   "BEZPVNSUMMA = 30, PVNSUMMA = 4.5, KOPSUMMA = 34.5, IEPBEZPVNSUMMA = 35.5, PRPVN_DEB = '5721', "
                   "PRPVN_KRED = '2310'");
        Atgriesana("AT-3", pircejs, 2, "19.03.2026", {{p21, 1, 50, 21, 0.5, "USD"}},
                   "BEZPVNSUMMA = 50, PVNSUMMA = 10.5, KOPSUMMA = 60.5, IEPBEZPVNSUMMA = 30");
        Atgriesana("AT-4", piegadatajs, 1, "20.03.2026", {{p5, 1, 20, 5, 0.5, "USD"}, {p0, 1, 5, 0, 0.5, "USD"}},
                   "BEZPVNSUMMA = 25, PVNSUMMA = 1, KOPSUMMA = 26");
        // transfers: with its own accounts; without them and without VAT into a department with no
        // posting accounts
        Parvietosana("PV-1", "21.03.2026", {{p21, 1, 100, 21}},
                     "NELEGALIZ = 'F', BEZPVNSUMMA = 100, PVNSUMMA = 21, IEPBEZPVNSUMMA = 70, IEP_D = '7110', "
                     "IEP_K = '2130', PREC_DEB = '2131', PREC_KRED = '2132', PRPVN_DEB = '5721', PRPVN_KRED = '5722'");
        Parvietosana("PV-2", "22.03.2026", {{p0, 2, 10, 0}},
                     "NELEGALIZ = 'F', BEZPVNSUMMA = 20, PVNSUMMA = 0, IEPBEZPVNSUMMA = 12, PREC_KRED = '  '");
        exec(QStringLiteral("UPDATE N_DEPART SET NODOKLA_NR = 'LV4000V', GNOS = 'Veikals & Co' WHERE ISN = %1").arg(veikals));
        save.commit();
    }
    void TearDown() override {
        core::setTodayForTests(QDate());
        core::setDecimalSeparator(QLatin1Char('.'));
    }
    JumisDarbs Darbs() const {
        JumisDarbs d;
        d.no = QDate(2026, 3, 1);
        d.lidz = QDate(2026, 3, 31);
        d.cels = tmp.file(QStringLiteral("Tilde.xml"));
        d.sanemsana = d.apmaksas = d.izrakstisana = d.atgriesana = d.parvietosana = true;
        d.uzcenD = QStringLiteral("2140");
        d.uzcenK = QStringLiteral("2199");
        d.pardPvnD = QStringLiteral("2199");
        d.pardPvnK = QStringLiteral("5729");
        d.defPvn = 21;
        d.dimKods = QStringLiteral("10");
        d.dimNos = QStringLiteral("IMPORTS");
        d.sodien = core::today();
        return d;
    }
    JumisRezultats Eksportet(const JumisDarbs& d) {
        ui::RecordingProgress p;
        return EksportetUzJumis(c(), testlib::administrators(), d, p);
    }
    static QString Teksts(const QString& fails) {
        QFile f(fails);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << fails.toStdString();
        return QString::fromUtf8(f.readAll());
    }
    // The number of records of an element in the file.
    static int Skaits(const QString& fails, const char* elements) {
        return int(Teksts(fails).count(QStringLiteral("<%1>").arg(QLatin1String(elements))));
    }
};

// Both files byte for byte, with "," and with "." as the workstation's separator; the threshold, the
// lock choice and locking after export; the names escaped so that the files stay well-formed.
TEST_F(JumisTests, FilesMatchTheirGoldenCopies) {
    struct Gadijums {
        QChar atdalitajs;
        const char* tilde;
    };
    for (const Gadijums& g : {Gadijums{QLatin1Char(','), "tests/exchange/gramatvediba/golden/jumis_tilde_komats.xml"},
                              Gadijums{QLatin1Char('.'), "tests/exchange/gramatvediba/golden/jumis_tilde_punkts.xml"}}) {
        SCOPED_TRACE(g.tilde);
        core::setDecimalSeparator(g.atdalitajs);
        const JumisRezultats r = Eksportet(Darbs());
        EXPECT_EQ(r.dokumenti, 4 + 4 + 7 + 4 + 2);
        EXPECT_EQ(r.partneri, 2);
        QFile t(r.tilde);
        ASSERT_TRUE(t.open(QIODevice::ReadOnly));
        const QByteArray baiti = t.readAll();
        EXPECT_TRUE(baiti.startsWith("\xEF\xBB\xBF<?xml"));
        EXPECT_TRUE(baiti.endsWith("</dataroot>\r\n"));
        EXPECT_TRUE(testlib::matchesGolden(QString::fromUtf8(baiti), QString::fromLatin1(g.tilde)));
        EXPECT_TRUE(testlib::matchesGolden(Teksts(r.klienti), QStringLiteral("tests/exchange/gramatvediba/golden/jumis_klienti.xml")));
        if (const QString xmllint = QStandardPaths::findExecutable(QStringLiteral("xmllint")); !xmllint.isEmpty())
            for (const QString& f : {r.tilde, r.klienti})
                EXPECT_EQ(QProcess::execute(xmllint, {QStringLiteral("--noout"), f}), 0) << f.toStdString();
        exec("UPDATE O_PAVOUT SET QUIVO_EXPORT = 'F' WHERE NR_PAVADZ <> 'J-9'");
        exec("UPDATE O_PAVADZ SET QUIVO_EXPORT = 'F'");
        exec("UPDATE O_APMAKS SET QUIVO_EXPORT = 'F'");
        exec("UPDATE O_ATGPAV SET QUIVO_EXPORT = 'F'");
        exec("UPDATE O_PARPAV SET QUIVO_EXPORT = 'F'");
        c().shared().commitRetaining();
    }
}

// Transfers without their sale prices: only the cost record of each, and each still marked.
TEST_F(JumisTests, TransfersWithoutSalePrices) {
    JumisDarbs d = Darbs();
    d.sanemsana = d.apmaksas = d.izrakstisana = d.atgriesana = false;
    const JumisRezultats visi = Eksportet(d);
    EXPECT_EQ(Skaits(visi.tilde, "FinancialDoc"), 6);
    exec("UPDATE O_PARPAV SET QUIVO_EXPORT = 'F'");
    c().shared().commitRetaining();
    d.parvBezPardC = true;
    const JumisRezultats r = Eksportet(d);
    EXPECT_EQ(r.dokumenti, 2);
    EXPECT_EQ(Skaits(r.tilde, "FinancialDoc"), 2);
    EXPECT_EQ(Atzimes("O_PARPAV"), 2);
    // the receiving department's choice narrows them, the sending one's does not
    exec("UPDATE O_PARPAV SET QUIVO_EXPORT = 'F'");
    c().shared().commitRetaining();
    d.atlase.nodalasUz.add(QStringLiteral("ISNODALAUZ"), db::Op::Equal, {noliktava});
    EXPECT_EQ(Eksportet(d).dokumenti, 0);
    d.atlase = QuivoAtlase{};
    d.atlase.nodalasNo.add(QStringLiteral("ISNODALANO"), db::Op::Equal, {veikals});
    EXPECT_EQ(Eksportet(d).dokumenti, 2);
}

// A payment is split into its net and VAT documents unless the firm is the one set to carry no VAT:
// then every payment is one document of its whole total.
TEST_F(JumisTests, PaymentsSplitUnlessTheFirmIsSetApart) {
    JumisDarbs d = Darbs();
    d.sanemsana = d.izrakstisana = d.atgriesana = d.parvietosana = false;
    const JumisRezultats r = Eksportet(d);
    EXPECT_EQ(r.dokumenti, 4);
    EXPECT_EQ(Skaits(r.tilde, "FinancialDoc"), 7);
    exec("UPDATE O_APMAKS SET QUIVO_EXPORT = 'F'");
    c().shared().commitRetaining();
    d.bezPvnRegNr = QStringLiteral(" 40003000001");
    const JumisRezultats viens = Eksportet(d);
    EXPECT_EQ(Skaits(viens.tilde, "FinancialDoc"), 4);
    EXPECT_TRUE(Teksts(viens.tilde).contains(QStringLiteral("<DocAmount>121</DocAmount>")));
}

// The filters narrow what is taken: the threshold with its boundary, the locked or unlocked waybills,
// the payment kind; a second run writes no document, and the lock asked for is set.
TEST_F(JumisTests, FiltersAndASecondRun) {
    const auto numuri = [&](const JumisRezultats& r) {
        QStringList out;
        const QString t = Teksts(r.tilde);
        for (qsizetype i = t.indexOf(QStringLiteral("<DocNo>")); i >= 0; i = t.indexOf(QStringLiteral("<DocNo>"), i + 1))
            out << t.mid(i + 7, t.indexOf(QLatin1Char('<'), i + 7) - i - 7);
        return out;
    };
    const auto notirit = [&] {
        exec("UPDATE O_PAVOUT SET QUIVO_EXPORT = 'F', PZ_BLOK = 'F' WHERE NR_PAVADZ <> 'J-9' AND NR_PAVADZ <> 'J-7'");
        c().shared().commitRetaining();
    };
    struct Gadijums {
        const char* nosaukums;
        std::function<void(JumisDarbs&)> iestatit;
        QStringList gaidits;
    };
    const int banka = banka_;
    exec(QStringLiteral("UPDATE O_PAVOUT SET ISAPMAKSVEIDS = %1 WHERE NR_PAVADZ IN ('J-1', 'J-3')").arg(banka));
    c().shared().commitRetaining();
    for (const Gadijums& g :
         {Gadijums{"threshold at J-1's 100", [](JumisDarbs& d) { d.summuFiltrs = true; d.summa = QStringLiteral("100"); },
                   {"J-1", "J-4", "J-7"}},
          Gadijums{"threshold typed with a comma", [](JumisDarbs& d) { d.summuFiltrs = true; d.summa = QStringLiteral(" 33,33 "); },
                   {"J-1", "J-2", "J-3", "J-4", "J-7"}},
          Gadijums{"a threshold that is no number", [](JumisDarbs& d) { d.summuFiltrs = true; d.summa = QStringLiteral("abc"); },
                   {"J-1", "J-2", "J-3", "J-4", "J-6", "J-7", "J-11"}},
          Gadijums{"locked only", [](JumisDarbs& d) { d.bloketas = 1; }, {"J-7"}},
          Gadijums{"unlocked only", [](JumisDarbs& d) { d.bloketas = 2; }, {"J-1", "J-2", "J-3", "J-4", "J-6", "J-11"}},
          Gadijums{"the bank's waybills", [banka](JumisDarbs& d) { d.apmVeidsFiltrs = true; d.apmVeids = banka; }, {"J-1", "J-3"}}}) {
        SCOPED_TRACE(g.nosaukums);
        JumisDarbs d = Darbs();
        d.sanemsana = d.apmaksas = d.atgriesana = d.parvietosana = false;
        g.iestatit(d);
        EXPECT_EQ(numuri(Eksportet(d)), g.gaidits);
        exec("UPDATE O_PAVOUT SET QUIVO_EXPORT = 'F' WHERE NR_PAVADZ <> 'J-9'");
        c().shared().commitRetaining();
    }
    // locking after export, then a second run: no document, the partners again
    JumisDarbs d = Darbs();
    d.bloket = true;
    EXPECT_EQ(Eksportet(d).dokumenti, 4 + 4 + 7 + 4 + 2);
    EXPECT_EQ(db::scalar<int>(c(), "SELECT COUNT(*) FROM O_PAVOUT WHERE PZ_BLOK = 'T'"), 7);
    EXPECT_EQ(db::scalar<int>(c(), "SELECT COUNT(*) FROM O_PAVADZ WHERE PZ_BLOK = 'T'"), 4);
    const JumisRezultats otrs = Eksportet(d);
    EXPECT_EQ(otrs.dokumenti, 0);
    EXPECT_EQ(Skaits(otrs.tilde, "FinancialDoc"), 0);
    EXPECT_EQ(Skaits(otrs.klienti, "Partner"), 2);
    notirit();
}

// The marks are one unit with the files: another workstation sees them only once both files are
// saved; a mark the database refuses leaves no mark and the old Tilde.xml; bad options are refused
// before anything is written.
TEST_F(JumisTests, MarksAreKeptOnlyWithTheFiles) {
    struct Skatitajs : ui::RecordingProgress {
        std::function<void()> f;
        void step(int by) override {
            RecordingProgress::step(by);
            if (steps == 5) f();
        }
    } p;
    int redzamas = -1, bloketas = -1;
    const auto citaBloketas = [&] {
        auto cits = z.tdb.connect();
        return db::scalar<int>(*cits, "SELECT COUNT(*) FROM O_PAVOUT WHERE PZ_BLOK = 'T'") +
               db::scalar<int>(*cits, "SELECT COUNT(*) FROM O_PAVADZ WHERE PZ_BLOK = 'T'");
    };
    p.f = [&] {
        redzamas = CitaRedzAtzimes("O_PAVOUT") + CitaRedzAtzimes("O_PAVADZ") + CitaRedzAtzimes("O_APMAKS");
        bloketas = citaBloketas();
    };
    JumisDarbs ar = Darbs();
    ar.bloket = true;
    EksportetUzJumis(c(), testlib::administrators(), ar, p);
    EXPECT_EQ(redzamas, 1) << "only J-9, marked before";
    EXPECT_EQ(bloketas, 1) << "only J-7, locked before";
    EXPECT_EQ(citaBloketas(), 1 + 4 + 6);
    EXPECT_EQ(CitaRedzAtzimes("O_PAVOUT"), 8);
    EXPECT_EQ(CitaRedzAtzimes("O_PAVADZ"), 4);
    EXPECT_EQ(CitaRedzAtzimes("O_APMAKS"), 4);
    EXPECT_EQ(CitaRedzAtzimes("O_ATGPAV") + CitaRedzAtzimes("O_PARPAV"), 4 + 2);
    const QString vecais = Teksts(tmp.file(QStringLiteral("Tilde.xml")));
    const QString vecieKlienti = Teksts(tmp.file(QStringLiteral("Klienti.xml")));

    exec("UPDATE O_PAVOUT SET QUIVO_EXPORT = 'F' WHERE NR_PAVADZ <> 'J-9'");
    exec("UPDATE O_PAVADZ SET QUIVO_EXPORT = 'F'");
    exec("UPDATE O_APMAKS SET QUIVO_EXPORT = 'F'");
    exec("UPDATE O_ATGPAV SET QUIVO_EXPORT = 'F'");
    exec("UPDATE O_PARPAV SET QUIVO_EXPORT = 'F'");
    exec("CREATE EXCEPTION JUMIS_TESTS 'nav atļauts'");
    exec("CREATE TRIGGER O_PAVOUT_JUMIS_TESTS FOR O_PAVOUT BEFORE UPDATE AS BEGIN "
         "IF (NEW.QUIVO_EXPORT = 'T' AND NEW.NR_PAVADZ = 'J-6') THEN EXCEPTION JUMIS_TESTS; END");
    c().shared().commitRetaining();
    EXPECT_THROW(Eksportet(Darbs()), core::Error);
    EXPECT_EQ(Atzimes("O_PAVOUT"), 1);
    EXPECT_EQ(CitaRedzAtzimes("O_PAVOUT"), 1);
    EXPECT_EQ(Atzimes("O_PAVADZ") + Atzimes("O_APMAKS") + Atzimes("O_ATGPAV") + Atzimes("O_PARPAV"), 0);
    EXPECT_EQ(Teksts(tmp.file(QStringLiteral("Tilde.xml"))), vecais);
    EXPECT_EQ(Teksts(tmp.file(QStringLiteral("Klienti.xml"))), vecieKlienti);
    exec("DROP TRIGGER O_PAVOUT_JUMIS_TESTS");
    c().shared().commitRetaining();

    // a stop midway keeps nothing either
    ui::RecordingProgress stop;
    stop.cancelAfter = 3;
    EXPECT_THROW(EksportetUzJumis(c(), testlib::administrators(), Darbs(), stop), core::Cancelled);
    EXPECT_EQ(Atzimes("O_PAVOUT"), 1);

    JumisDarbs bezMapes = Darbs();
    bezMapes.cels = QStringLiteral("  ");
    try {
        Eksportet(bezMapes);
        ADD_FAILURE() << "an empty folder is refused";
    } catch (const core::Error& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Nav ievadīts saglabāšanas katalogs !!!"));
    }
    JumisDarbs bezVeida = Darbs();
    bezVeida.apmVeidsFiltrs = true;
    EXPECT_THROW(Eksportet(bezVeida), core::Error);
    EXPECT_EQ(Teksts(tmp.file(QStringLiteral("Tilde.xml"))), vecais);
    EXPECT_EQ(Atzimes("O_PAVOUT"), 1);
}

TEST(TildeTeksts, AmpersandsAndWhatTheCodePageLacks) {
    EXPECT_EQ(TildeTeksts(QStringLiteral("A & B <c> \"d\" Ēķis")), QStringLiteral("A _ B <c> \"d\" Ēķis"));
    EXPECT_EQ(TildeTeksts(QStringLiteral("Андрей")), QStringLiteral("??????"));
}
