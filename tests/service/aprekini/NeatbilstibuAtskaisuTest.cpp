#include "common/output/DrukasSesija.h"
#include "platform/db/SaveScope.h"
#include "service/aprekini/NeatbilstibuAtskaites.h"
#include "tests/testlib/DrukasFixture.h"

namespace {

// The print forms' firm with a second client; each test seeds the findings of its check beside rows
// that agree, so a report listing too much shows as plainly as one listing too little.
class NeatbilstibuTests : public DrukasTests {
protected:
    void SetUp() override {
        DrukasTests::SetUp();
        otrs = ins("INSERT INTO N_KLIENT (GNOS) VALUES ('SIA Otrs') RETURNING ISN");
    }
    // A header of `tabula` (O_PAVOUT or O_PAVADZ) with its total, paid and returned sums.
    qint64 pavadzime(const char* tabula, qint64 kl, const char* nr, const QString& kopsumma,
                     const QString& apmaksats, const QString& atgriezts = QStringLiteral("NULL"),
                     const char* nelegaliz = "F") {
        const bool izr = QLatin1String(tabula) == QLatin1String("O_PAVOUT");
        return ins(
            QStringLiteral(
                "INSERT INTO %1 (ISKLIENT, ISNODALA, %2, NR_PAVADZ, KOPSUMMA, APMAKS_SUM, ATGPRECSUM, "
                "NELEGALIZ) VALUES (%3, %4, '05.03.2024', '%5', %6, %7, %8, '%9') RETURNING ISN")
                .arg(QLatin1String(tabula), izr ? QStringLiteral("DATUMS") : QStringLiteral("DAT_SANEM"))
                .arg(kl)
                .arg(nodala)
                .arg(QLatin1String(nr), kopsumma, apmaksats, atgriezts, QLatin1String(nelegaliz)));
    }
    qint64 maksajums(qint64 kl, int puse, const char* dok, double summa, const char* nelegaliz = "F") {
        return ins(
            QStringLiteral("INSERT INTO O_APMAKS (ISKLIENT, SANEM_IZR, APMAKS_DOK, APMAKS_DAT, APMAKS_SUM, "
                           "NELEGALIZ) VALUES (%1, %2, '%3', '04.03.2024', %4, %5) RETURNING ISN")
                .arg(kl)
                .arg(puse)
                .arg(QLatin1String(dok))
                .arg(summa)
                .arg(nelegaliz ? QStringLiteral("'%1'").arg(QLatin1String(nelegaliz))
                               : QStringLiteral("NULL")));
    }
    void sadalit(qint64 apm, qint64 pz, const char* nr, double summa, const char* pasutijums = "NULL") {
        exec(QStringLiteral(
                 "INSERT INTO O_APMPAV (ISAPMAKS, ISPAVADZ, NR_PAVADZ, DAT_PAVADZ, SUMMA, PASUTIJUMS) "
                 "VALUES (%1, %2, '%3', '05.03.2024', %4, %5)")
                 .arg(apm)
                 .arg(pz)
                 .arg(QLatin1String(nr))
                 .arg(summa)
                 .arg(QLatin1String(pasutijums)));
    }
    void saglabat() { z.conn().shared().commitRetaining(); }

    // The printed rows: the named elements' texts of each detail row, joined by "|".
    static QStringList rindas(TPrNeatbilstiba& f, const QStringList& elementi) {
        FirmasIestatijumi firma;
        firma.ISIORGNOS = QStringLiteral("SIA Zovade");
        UzstaditSesiju(f, Lietotajs{}, firma);
        const rep::Document d = f.QuickRep1.prepare();
        std::vector<QStringList> kolonnas;
        for (const QString& e : elementi)
            kolonnas.push_back(textsOf(d, e));
        QStringList r;
        for (qsizetype i = 0; i < kolonnas.front().size(); ++i) {
            QStringList rinda;
            for (const QStringList& k : kolonnas)
                rinda << k.value(i);
            r << rinda.join(QLatin1Char('|'));
        }
        return r;
    }

    qint64 otrs = 0;
};

} // namespace

// A payment prints when its allocations differ from it by a cent or more: 50.00 spent 49.99 prints,
// half a cent short does not, one without allocations prints with 0.00; sorted by client, then date.
TEST_F(NeatbilstibuTests, PaymentsWhoseAllocationsDifferByACent) {
    const qint64 pz = pavadzime("O_PAVOUT", klients, "P-1", "100", "0");
    const qint64 a = maksajums(otrs, 2, "A-CENTS", 50);
    sadalit(a, pz, "P-1", 20);
    sadalit(a, pz, "P-1", 29.99);
    const qint64 b = maksajums(klients, 2, "A-PUSE", 50);
    sadalit(b, pz, "P-1", 20);
    sadalit(b, pz, "P-1", 29.995);
    maksajums(klients, 2, "A-BEZ", 30);
    saglabat();
    TPrApmaksuSummuParbaude f(z.conn());
    EXPECT_EQ(rindas(f, {"KLIENTS", "APMAKS_DOK", "APMAKS_SUM", "IzlietotaSumma"}),
              (QStringList{"SIA Otrs|A-CENTS|50.00|49.99", "SIA Piegādātājs|A-BEZ|30.00|0.00"}));
}

// A paid waybill no allocation of its client's payments backs, and allocations pointing to no waybill
// of the payment's client, on both sides; placeholders and allocations to orders are no links, and a
// receiving waybill's allocation backs no sales waybill that happens to share its key.
TEST_F(NeatbilstibuTests, PaidWaybillsWithoutTheirClientsAllocations) {
    const qint64 sveša = pavadzime("O_PAVOUT", klients, "IZR-SVESA", "10", "10");
    const qint64 apm = maksajums(otrs, 2, "A-OTRS", 10);
    sadalit(apm, sveša, "IZR-SVESA", 10);
    // receiving side: a waybill paid through its own allocation, a placeholder, an order
    const qint64 san = pavadzime("O_PAVADZ", klients, "SAN-1", "40", "40");
    ASSERT_EQ(san, sveša); // the first of each side
    const qint64 sanApm = maksajums(klients, 1, "A-SAN", 47);
    sadalit(sanApm, san, "SAN-1", 40);
    sadalit(sanApm, 0, "*******", 5);
    sadalit(sanApm, 777, "PAS-1", 2, "'T'");
    // a receiving waybill paid with no allocation at all, and an allocation to a missing one
    pavadzime("O_PAVADZ", otrs, "SAN-BEZ", "12", "12");
    sadalit(sanApm, 0, "SAN-NAV", 3);
    saglabat();
    TPrApmaksatasPZSaitesParbaude f(z.conn());
    EXPECT_EQ(rindas(f, {"KLIENTS", "APMAKS_DOK", "NR_PAVADZ", "SanemIzrakst"}),
              (QStringList{"SIA Otrs||SAN-BEZ|Saņemšana", "SIA Otrs|A-OTRS|IZR-SVESA|Nav izrakst. P/Z",
                           "SIA Piegādātājs||IZR-SVESA|Izrakstīšana",
                           "SIA Piegādātājs|A-SAN|SAN-NAV|Nav saņem. P/Z"}));
}

// Paid and returned beyond the total: 80 + 20 of 100 fits, 80.01 + 20 is listed as 100.01; a waybill
// with no returns paid beyond its total is listed too.
TEST_F(NeatbilstibuTests, WaybillsPaidAndReturnedBeyondTheirTotal) {
    pavadzime("O_PAVADZ", klients, "SAN-LIDZ", "100", "80", "20");
    pavadzime("O_PAVADZ", klients, "SAN-PAR", "100", "80.01", "20");
    pavadzime("O_PAVOUT", otrs, "IZR-PAR", "50", "60");
    pavadzime("O_PAVOUT", otrs, "IZR-LIDZ", "50", "50");
    saglabat();
    TPrPZParmaksuParbaude f(z.conn());
    EXPECT_EQ(rindas(f, {"KLIENTS", "NR_PAVADZ", "ApmAtgr", "KOPSUMMA"}),
              (QStringList{"SIA Otrs|IZR-PAR|60.00|50.00", "SIA Piegādātājs|SAN-PAR|100.01|100.00"}));
    const rep::Document d = f.QuickRep1.prepare();
    EXPECT_EQ(textsOf(d, QStringLiteral("lbVirsraksts")),
              QStringList{QStringLiteral("PAVADZĪMJU PĀRMAKSAS PĀRBAUDE")});
}

// An approved payment allocated to an unapproved waybill is listed, on either side; a payment whose
// flag is empty is not.
TEST_F(NeatbilstibuTests, PaymentsAndWaybillsOfOtherApproval) {
    const qint64 izr = pavadzime("O_PAVOUT", klients, "IZR-T", "10", "10", "NULL", "T");
    const qint64 san = pavadzime("O_PAVADZ", otrs, "SAN-T", "10", "10", "NULL", "T");
    sadalit(maksajums(klients, 2, "A-F", 10), izr, "IZR-T", 10);
    sadalit(maksajums(otrs, 1, "A-SAN-F", 10), san, "SAN-T", 10);
    sadalit(maksajums(klients, 2, "A-TUKSA", 10, nullptr), izr, "IZR-T", 10);
    sadalit(maksajums(klients, 2, "A-T", 10, "T"), izr, "IZR-T", 10);
    saglabat();
    TPrApmPZNelegalizParbaude f(z.conn());
    EXPECT_EQ(rindas(f, {"KLIENTS", "APMAKS_DOK", "NR_PAVADZ", "FLAG"}),
              (QStringList{"SIA Otrs|A-SAN-F|SAN-T|Saņemšana   ", "SIA Piegādātājs|A-F|IZR-T|Izrakstīšana"}));
}

// Returned sums against the returns' distribution: 15.00 spread as 15.00 does not print, as 14.98
// does (flag 1); one with none spread prints with flag 2; a sale's return spread over another
// client's waybill prints with flag 5.
TEST_F(NeatbilstibuTests, ReturnsAgainstTheirDistribution) {
    const auto atgriezt = [&](int kas, qint64 kl, const char* nr, const char* summa) {
        return ins(QStringLiteral(
                       "INSERT INTO O_ATGPAV (DATUMS, NR_PAVADZ, ISKLIENT, ISNODALA, FROM_WHAT, KOPSUMMA) "
                       "VALUES ('06.03.2024', '%1', %2, %3, %4, %5) RETURNING ISN")
                       .arg(QLatin1String(nr))
                       .arg(kl)
                       .arg(nodala)
                       .arg(kas)
                       .arg(QLatin1String(summa)));
    };
    const auto spriest = [&](qint64 atg, qint64 pz, const char* summa) {
        exec(QStringLiteral("INSERT INTO O_ATGSADAL (ISATGPAV, ISPAVADZ, SUMMA) VALUES (%1, %2, %3)")
                 .arg(atg)
                 .arg(pz)
                 .arg(QLatin1String(summa)));
    };
    const qint64 vienads = pavadzime("O_PAVADZ", klients, "SAN-15", "100", "0", "15");
    const qint64 mazak = pavadzime("O_PAVADZ", klients, "SAN-1498", "100", "0", "15");
    pavadzime("O_PAVADZ", klients, "SAN-BEZ", "100", "0", "15");
    const qint64 a1 = atgriezt(1, klients, "ATG-1", "30");
    spriest(a1, vienads, "10");
    spriest(a1, vienads, "5");
    spriest(a1, mazak, "14.98");
    const qint64 izr = pavadzime("O_PAVOUT", klients, "IZR-1", "50", "0", "7");
    const qint64 a2 = atgriezt(2, otrs, "ATG-SVESA", "7");
    spriest(a2, izr, "7");
    saglabat();
    TPrAtgriesanasParbaude f(z.conn());
    EXPECT_EQ(rindas(f, {"GNOS", "NR_PAVADZ", "ATGPRECSUM", "ATGSADAL", "FLAG"}),
              (QStringList{"SIA Piegādātājs|SAN-1498|15|14.98|1", "SIA Piegādātājs|SAN-BEZ|15|0|2",
                           "SIA Otrs|ATG-SVESA|7|0|5"}));
}

// Headers with a total and no lines, and with lines and no total; total 0 without lines is no
// finding.
TEST_F(NeatbilstibuTests, WaybillsWithoutLinesOrTotal) {
    pavadzime("O_PAVOUT", klients, "IZR-TUKSA", "12.5", "0");
    pavadzime("O_PAVOUT", klients, "IZR-NULLE", "0", "0");
    const qint64 arRindam = pavadzime("O_PAVOUT", klients, "IZR-BEZSUM", "0", "0");
    exec(QStringLiteral("INSERT INTO O_PRCOUT (ISPAVOUT, ISPRECE, DAUDZUMS, CENA) VALUES (%1, %2, 1, 1)")
             .arg(arRindam)
             .arg(maize));
    exec(QStringLiteral("UPDATE O_PAVOUT SET KOPSUMMA = NULL WHERE ISN = %1").arg(arRindam));
    pavadzime("O_PAVADZ", otrs, "SAN-TUKSA", "3", "0");
    saglabat();
    TPrPZBezsaturaParbaude f(z.conn());
    EXPECT_EQ(rindas(f, {"KLIENTS", "NR_PAVADZ", "Piezimes"}),
              (QStringList{"SIA Otrs|SAN-TUKSA|Saņemts bez zovade",
                           "SIA Piegādātājs|IZR-TUKSA|Izrakstīts bez zovade",
                           "SIA Piegādātājs|IZR-BEZSUM|Izrakstīts bez summas"}));
}

// One goods item's article in another's third article column gives a row for each, by flag; a code
// repeated in one column of two items, or in two columns of one, is not looked for.
TEST_F(NeatbilstibuTests, ArticlesSharedBetweenColumnsOfTwoGoods) {
    exec(QStringLiteral("UPDATE N_KLPREC SET ARTIKULS3 = 'M-1' WHERE ISN = %1").arg(koks));
    exec(QStringLiteral("UPDATE N_KLPREC SET ARTIKULS2 = 'T-1', ARTIKULS7 = 'T-1' WHERE ISN = %1").arg(tara));
    exec(QStringLiteral("UPDATE N_KLPREC SET ARTIKULS5 = 'GARS-ARTIKULS-20-ZIM' WHERE ISN = %1").arg(udens));
    exec(QStringLiteral("UPDATE N_KLPREC SET ARTIKULS6 = 'GARS-ARTIKULS-20-ZIM' WHERE ISN = %1").arg(maize));
    saglabat();
    TPrArtikuluParbaude f(z.conn());
    EXPECT_EQ(rindas(f, {"ARTIKULS", "PRECE", "FLAG"}),
              (QStringList{"M-1|Maize|1->3", "M-1|Kokmateriāli|3->1", "GARS-ARTIKULS-20-ZIM|Ūdens 0,5 l|5->6",
                           "GARS-ARTIKULS-20-ZIM|Maize|6->5"}));
}

// With nothing to find every check prints its title, the firm, the column captions and no row; each
// run writes its log row.
TEST_F(NeatbilstibuTests, AnEmptyDatabaseGivesTitlesAndHeadersOnly) {
    exec("UPDATE N_KLPREC SET ARTIKULS = NULL, ARTIKULS2 = NULL");
    saglabat();
    auto formas = NeatbilstibuFormas(z.conn());
    formas.push_back(std::make_unique<TPrArtikuluParbaude>(z.conn()));
    for (const auto& f : formas) {
        SCOPED_TRACE(f->FormasVards().toStdString());
        EXPECT_EQ(rindas(*f, {"QRSysData2"}), QStringList{QStringLiteral("Lappuse : 1")});
        const rep::Document d = f->QuickRep1.prepare();
        ASSERT_EQ(d.pages.size(), 1u);
        QStringList joslas;
        for (const rep::PlacedBand& b : d.pages.front().bands)
            joslas << b.name;
        EXPECT_EQ(joslas, (QStringList{"QRBand1", "QRBand3", "QRBand4"}));
        EXPECT_EQ(textsOf(d, QStringLiteral("shISIORGNOS")), QStringList{QStringLiteral("SIA Zovade")});
        EXPECT_FALSE(textsOf(d, QStringLiteral("KLIENTSCaption")).isEmpty() &&
                     textsOf(d, QStringLiteral("ARTIKULSCaption")).isEmpty() &&
                     textsOf(d, QStringLiteral("GNOSCaption")).isEmpty());
    }
}
