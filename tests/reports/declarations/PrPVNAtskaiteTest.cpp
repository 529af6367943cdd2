#include "tests/reports/declarations/DeklaracijuFixture.h"

#include "platform/report/Document.h"
#include "reports/declarations/PrPVNAtskaiteForm.h"
#include "tests/testlib/Golden.h"
#include "tests/testlib/ReportTexts.h"

#include "tests/testlib/FormasSesija.h"
#include <QDir>
#include <memory>

namespace {

// The German supplier's VAT flag empty, the Lithuanian one's "F"; a namesake of the Lithuanian supplier;
// waybill totals of 100/21/121 and 200/42/242; payments in March of 121.00 settling each one, one settling
// nothing, and a February payment allocated 60.50 to a March waybill.
class PVNAtskaitesTests : public DeklaracijuTests {
protected:
    void SetUp() override {
        DeklaracijuTests::SetUp();
        db::SaveScope save(z.conn());
        exec("UPDATE N_ISI2 SET DEF_PVN = 21");
        exec(QStringLiteral("UPDATE N_KLIENT SET NAVAPGRNOD = NULL, PIEGADAT = 'T' WHERE ISN = %1")
                 .arg(vacija));
        exec(QStringLiteral("UPDATE N_KLIENT SET NAVAPGRNOD = 'F', PIEGADAT = 'T' WHERE ISN = %1")
                 .arg(lietuva));
        vardaBralis =
            ins("INSERT INTO N_KLIENT (GNOS, PVNKODS, NAVAPGRNOD, PIEGADAT) VALUES ('UAB Tiekėjas', "
                "'LT999', 'F', 'T') RETURNING ISN");
        pz100 = sanemts("06.03.2024", lietuva, "11", "3", "FCA", "EUR", 1);
        pz200 = sanemts("07.03.2024", vardaBralis, "11", "3", "FCA", "EUR", 1);
        exec(QStringLiteral(
                 "UPDATE O_PAVADZ SET BEZPVNSUMMA = 100, PVNSUMMA = 21, KOPSUMMA = 121 WHERE ISN = %1")
                 .arg(pz100));
        exec(QStringLiteral(
                 "UPDATE O_PAVADZ SET BEZPVNSUMMA = 200, PVNSUMMA = 42, KOPSUMMA = 242, NELEGALIZ = 'T' "
                 "WHERE ISN = %1")
                 .arg(pz200));
        const qint64 a1 = maksajums(lietuva, "12.03.2024", "MK-1", 121);
        sasaiste(a1, pz100, "06.03.2024", 121);
        const qint64 a2 = maksajums(vardaBralis, "13.03.2024", "MK-2", 121);
        sasaiste(a2, pz200, "07.03.2024", 121);
        maksajums(lietuva, "14.03.2024", "MK-3", 50);
        const qint64 agrak = maksajums(lietuva, "20.02.2024", "MK-0", 60.50);
        sasaiste(agrak, pz100, "06.03.2024", 60.50);
        maksajums(vacija, "15.03.2024", "MK-DE", 10);
        save.commit();
    }
    qint64 maksajums(qint64 kl, const char* datums, const char* dok, double summa) {
        return ins(
            QStringLiteral("INSERT INTO O_APMAKS (ISKLIENT, ISNODALA, APMAKS_DAT, APMAKS_DOK, APMAKS_SUM, "
                           "PARPALIKUM, SANEM_IZR, NELEGALIZ) VALUES (%1, %2, '%3', '%4', %5, NULL, 1, 'F') "
                           "RETURNING ISN")
                .arg(kl)
                .arg(nodala)
                .arg(QString::fromLatin1(datums), QString::fromLatin1(dok))
                .arg(summa));
    }
    void sasaiste(qint64 apm, qint64 pz, const char* datums, double summa) {
        exec(QStringLiteral(
                 "INSERT INTO O_APMPAV (ISAPMAKS, ISPAVADZ, DAT_PAVADZ, SUMMA) VALUES (%1, %2, '%3', %4)")
                 .arg(apm)
                 .arg(pz)
                 .arg(QString::fromLatin1(datums))
                 .arg(summa));
    }
    std::unique_ptr<TPrPVNAtskaite> forma(int pamats) {
        auto f = std::make_unique<TPrPVNAtskaite>(z.conn());
        f->QuickRep1.clock = [] { return QDateTime(QDate(2024, 4, 2), QTime(9, 30)); };
        f->UzstaditPeriodu(marts1, marts31);
        f->UzstaditOpciju(QStringLiteral("AtskaitesForma"), pamats);
        return f;
    }
    static QStringList rindas(const TPrPVNAtskaite& f) {
        QStringList s;
        for (const PVNAtskaitesRinda& r : f.Rindas())
            s << QStringLiteral("%1 %2 %3/%4")
                     .arg(r.nosaukums, r.numurs)
                     .arg(r.shBezPvn, 0, 'f', 2)
                     .arg(r.shPvn, 0, 'f', 2);
        return s;
    }
    qint64 vardaBralis = 0, pz100 = 0, pz200 = 0;
};

// From the received waybills: every supplier paying VAT or not flagged, namesakes each with its own
// footer.
TEST_F(PVNAtskaitesTests, ReceivedWaybills) {
    auto f = forma(0);
    const rep::Document d = testlib::arSesiju(*f).prepare();
    EXPECT_TRUE(
        testlib::matchesGolden(rep::dump(d), "tests/reports/declarations/golden/pvn_atskaite_0.dump"));
    const QStringList r = rindas(*f);
    EXPECT_TRUE(r.contains(QStringLiteral("UAB Tiekėjas E-5 100.00/21.00"))) << r.join('|').toStdString();
    EXPECT_TRUE(r.contains(QStringLiteral("UAB Tiekėjas E-6 200.00/42.00"))) << r.join('|').toStdString();
    // the two namesakes are two partners: two footers of their own
    EXPECT_EQ(textsOf(d, "lbKlKopa").size(), 3);
    EXPECT_EQ(textsOf(d, "QRLabel14"), QStringList{QStringLiteral("2024")});
    EXPECT_EQ(textsOf(d, "QRLabel4"), QStringList{QStringLiteral("03")});

    // approval: unapproved documents only
    f->UzstaditOpciju(QStringLiteral("Apstiprinasana"), 2);
    testlib::arSesiju(*f).prepare();
    EXPECT_EQ(rindas(*f), QStringList{QStringLiteral("UAB Tiekėjas E-6 200.00/42.00")});
}

// From the money paid out: a payment counts what it settles, scaled to the payment (121 over a 242 gross
// waybill counts half), one settling nothing counts 0, an earlier payment's allocation to a March waybill
// its own amount split at the default rate; a supplier without the VAT flag set is left out.
TEST_F(PVNAtskaitesTests, MoneyPaidOut) {
    auto f = forma(1);
    const rep::Document d = testlib::arSesiju(*f).prepare();
    EXPECT_TRUE(
        testlib::matchesGolden(rep::dump(d), "tests/reports/declarations/golden/pvn_atskaite_1.dump"));
    EXPECT_EQ(rindas(*f), (QStringList{"UAB Tiekėjas MK-0 50.00/10.50", "UAB Tiekėjas MK-1 100.00/21.00",
                                       "UAB Tiekėjas MK-3 0.00/0.00", "UAB Tiekėjas MK-2 100.00/21.00"}));
    EXPECT_EQ(textsOf(d, "KopaShPVN"), QStringList{QStringLiteral("52.50")});
    EXPECT_EQ(textsOf(d, "KopaShBezPVN"), QStringList{QStringLiteral("250.000")});
}

// Neither base leaves its statement in a file, in the report folder or, for a user without one, in the
// working folder: the declarations' folder holds what goes to the authority alone, and the statement is
// no one's to read.
TEST_F(PVNAtskaitesTests, TheRunLeavesNoStatementFile) {
    for (const QString& mape : {dir.path(), QString()}) {
        DokumentuIzvade::AtskaisuKatalogs = mape;
        for (int pamats : {0, 1}) {
            auto f = forma(pamats);
            testlib::arSesiju(*f).prepare();
            EXPECT_FALSE(f->Rindas().empty()) << pamats;
        }
        for (const QString& kur : {dir.path(), DokumentuIzvade::DarbaKopijuMape()})
            EXPECT_EQ(QDir(kur).entryList({QStringLiteral("PrPVNAtsk*")}, QDir::Files | QDir::Hidden),
                      QStringList())
                << kur.toStdString();
    }
}

} // namespace
