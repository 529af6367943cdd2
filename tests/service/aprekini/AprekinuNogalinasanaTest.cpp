#include "common/data/Lietotajs.h"
#include "platform/db/SaveScope.h"
#include "platform/ui/Busy.h"
#include "service/aprekini/AprekinuServiss.h"
#include "tests/testlib/BibliotekasVide.h"
#include "tests/testlib/NogalinamsBerns.h"
#include "tests/testlib/TestDatabase.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>
#include <csignal>
#include <gtest/gtest.h>

namespace {

const char* const kBernaDb = "ZV_APREKINI_BERNS_DB";
const char* const kBernaVeids = "ZV_APREKINI_BERNS_VEIDS";

// Fifty goods items and three clients' sales and receiving waybills, each paid a cent or two off its total by
// a payment a cent off too, whose allocation names the waybill by number and date but is not linked yet: work
// for the re-linking (kind 7) and for the euro correction (kind 9) alike, and receipts to take sale prices
// and suppliers from (kinds 1, 2 and 6). The same on every fresh copy of
// the template, keys included.
void Dati(db::Connection& c) {
    db::SaveScope s(c);
    const qint64 nodala =
        db::insertReturning(c, QStringLiteral("INSERT INTO N_DEPART (GNOS) VALUES ('N') RETURNING ISN"));
    c.executeImmediate(
        QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 50) DO BEGIN INSERT "
                       "INTO N_KLPREC (GNOS, ARTIKULS) VALUES ('P' || :I, 'P-' || :I); I = I + 1; "
                       "END END"),
        &c.shared());
    const qint64 prece =
        db::scalar<qint64>(c, QStringLiteral("SELECT MIN(ISN) FROM N_KLPREC WHERE GNOS = 'P0'"));
    const qint64 klients =
        db::insertReturning(c, QStringLiteral("INSERT INTO N_KLIENT (GNOS) VALUES ('K1') RETURNING ISN"));
    c.executeImmediate(QStringLiteral("INSERT INTO N_KLIENT (GNOS) VALUES ('K2')"), &c.shared());
    c.executeImmediate(QStringLiteral("INSERT INTO N_KLIENT (GNOS) VALUES ('K3')"), &c.shared());
    for (const auto& [galva, rinda, datums, puse, skaits] :
         {std::tuple{"O_PAVOUT",
                     "INSERT INTO O_PRCOUT (ISPAVOUT, ISPRECE, DAUDZUMS, CENA, PIECENOJ, NODOKLIS) VALUES "
                     "(:H, %2 + MOD(:I, 50), 1 + MOD(:I, 5), 1.23, 0, 21);",
                     "DATUMS", 2, 600},
          std::tuple{"O_PAVADZ",
                     "INSERT INTO O_PRECE (ISPAVADZ, ISPRECE, DAUDZUMS, CENA, ATLAIDE, NODOKLIS, PARD_CENA) "
                     "VALUES (:H, %2 + MOD(:I, 50), 1 + MOD(:I, 5), 1.23, 0, 21, 2.5 + MOD(:I, 7) * 0.105);",
                     "DAT_SANEM", 1, 300}})
        c.executeImmediate(
            (QStringLiteral(
                 "EXECUTE BLOCK AS DECLARE I INTEGER = 0; DECLARE H INTEGER; DECLARE A INTEGER; DECLARE K "
                 "DOUBLE "
                 "PRECISION; DECLARE D TIMESTAMP; DECLARE KL INTEGER; BEGIN WHILE (I < %5) DO BEGIN "
                 "D = DATEADD(MOD(:I, 28) DAY TO CAST('01.03.2024' AS TIMESTAMP)); KL = %3 + MOD(:I, 3); "
                 "INSERT INTO %1 (ISKLIENT, ISNODALA, %4, NR_PAVADZ, NELEGALIZ) VALUES (:KL, %6, :D, '%1-' "
                 "|| :I, "
                 "'F') RETURNING ISN INTO :H; ") +
             QString::fromLatin1(rinda) +
             QStringLiteral(
                 "SELECT KOPSUMMA FROM %1 WHERE ISN = :H INTO :K; "
                 "UPDATE %1 SET APMAKS_SUM = :K + IIF(MOD(:I, 2) = 0, 0.02, -0.01) WHERE ISN = :H; "
                 "INSERT INTO O_APMAKS (ISKLIENT, SANEM_IZR, APMAKS_DOK, APMAKS_DAT, APMAKS_SUM, PARPALIKUM, "
                 "NELEGALIZ) VALUES (:KL, %7, 'M-' || :I, :D, :K + 0.01, 0.004, 'F') RETURNING ISN INTO :A; "
                 "INSERT INTO O_APMPAV (ISAPMAKS, ISPAVADZ, NR_PAVADZ, DAT_PAVADZ, SUMMA) VALUES (:A, 0, "
                 "'%1-' || "
                 ":I, :D, :K + 0.002); I = I + 1; END END"))
                .arg(QLatin1String(galva))
                .arg(prece)
                .arg(klients)
                .arg(QLatin1String(datums))
                .arg(skaits)
                .arg(nodala)
                .arg(puse),
            &c.shared());
    s.commit();
}

// What the kinds write: every waybill's totals, paid sum and other costs, every payment's sums, every
// allocation's link and sum, every goods item's sale price and supplier (the system row aside, which a
// workstation's sign-in adds where it is missing).
QString Stavoklis(db::Connection& c) {
    QStringList r;
    for (const char* sql :
         {"SELECT ISN, KOPSUMMA, BEZPVNSUMMA, APMAKS_SUM, CITAS_IZM FROM O_PAVOUT ORDER BY ISN",
          "SELECT ISN, KOPSUMMA, APMAKS_SUM, CITAS_IZM FROM O_PAVADZ ORDER BY ISN",
          "SELECT ISN, APMAKS_SUM, PARPALIKUM FROM O_APMAKS ORDER BY ISN",
          "SELECT ISN, ISPAVADZ, SUMMA FROM O_APMPAV ORDER BY ISN",
          "SELECT ISN, VAL_KURSS FROM O_PRECE ORDER BY ISN",
          "SELECT ISN, PARDCENA1, ISPRKLIENT FROM N_KLPREC WHERE ISN > 1 ORDER BY ISN"}) {
        db::Query q(c, QString::fromLatin1(sql));
        for (q.open(); !q.eof(); q.next()) {
            QStringList v;
            for (int i = 0; i < q.fieldCount(); ++i)
                v << q.field(i).asString();
            r << v.join(QLatin1Char(' '));
        }
    }
    return r.join(QLatin1Char('\n'));
}

void Izpildit(db::Connection& c, int veids) {
    const auto tr = c.newTransaction();
    const Lietotajs lietotajs{.LietotajaVards = QStringLiteral("ADMIN")};
    switch (veids) {
    case 1:
        ParnestCenasNoPavadzimem(c, *tr, {}, ui::noProgress(), lietotajs);
        break;
    case 2:
    case 6:
        ParnestKlientusNoPavadzimem(c, *tr, veids == 6, ui::noProgress(), lietotajs);
        break;
    case 7:
        ParliktApmaksas(c, *tr, {}, ui::noProgress(), lietotajs);
        break;
    default:
        ApmaksuEURKorekcija(c, *tr, ui::noProgress(), lietotajs);
    }
}

// The second workstation: the kind the parent names, on the database it names.
class AprekinuBerns : public BernaDarbstacija {
public:
    AprekinuBerns() : BernaDarbstacija(kBernaDb) {}

protected:
    void darbs(TMainFormDati& d) override {
        Izpildit(*d.ZOVADE_DB, qEnvironmentVariable(kBernaVeids).toInt());
    }
};

const bool bernsRegistrets = RegistretBernu<AprekinuBerns>(kBernaDb, "AprekinuBerns", "Veids");

class AprekinuNogalinasana : public ::testing::TestWithParam<int> {};

} // namespace

// Each kind killed outright halfway (another process, SIGKILL while a trigger holds its 150th write):
// the re-linking, one whole save, leaves the database as before; the euro correction keeps the
// waybills it finished. Run again, either ends as a run that was never stopped.
TEST_P(AprekinuNogalinasana, AKilledRunRunAgainEndsAsAnUninterruptedOne) {
    const int veids = GetParam();
    testlib::TestDatabase pilna, nogalinata;
    Dati(pilna.conn());
    Dati(nogalinata.conn());
    db::Connection& c = nogalinata.conn();
    const QString sakuma = Stavoklis(c);
    ASSERT_EQ(sakuma, Stavoklis(pilna.conn()));
    Izpildit(pilna.conn(), veids);
    const QString gaidits = Stavoklis(pilna.conn());
    ASSERT_NE(gaidits, sakuma);

    testlib::apturetRakstot(c, veids == 7 ? QStringLiteral("O_APMPAV") : QStringLiteral("O_PAVOUT"), "UPDATE",
                            150,
                            veids == 7 ? QStringLiteral("NEW.ISPAVADZ IS DISTINCT FROM OLD.ISPAVADZ")
                                       : QStringLiteral("NEW.CITAS_IZM IS DISTINCT FROM OLD.CITAS_IZM"));
    testlib::NogalinamsBerns berns(QStringLiteral("AprekinuBerns.*"),
                                   {{QString::fromLatin1(kBernaDb), nogalinata.path()},
                                    {QString::fromLatin1(kBernaVeids), QString::number(veids)}});
    ASSERT_TRUE(berns.nogalinatKad([&] { return testlib::apturetasRindas(c) >= 150; })) << berns.izvade();
    c.executeImmediate(QStringLiteral("DROP TRIGGER ZV_APTURET"));
    c.shared().commit();

    const QString pecNogalinasanas = Stavoklis(c);
    if (veids == 7) {
        EXPECT_EQ(pecNogalinasanas, sakuma);
    } else {
        // the waybills corrected before the kill stay corrected, the rest wait
        EXPECT_NE(pecNogalinasanas, sakuma);
        EXPECT_NE(pecNogalinasanas, gaidits);
    }
    Izpildit(c, veids);
    EXPECT_EQ(Stavoklis(c), gaidits);
}

INSTANTIATE_TEST_SUITE_P(Veidi, AprekinuNogalinasana, ::testing::Values(7, 9));

namespace {

// Where a kind is failed half-way: the table and the change a test trigger counts, and the count at
// which it refuses.
struct Atteikums {
    int veids;
    const char* tabula;
    const char* izmaina;
    int kura;
};

class AprekinuKluda : public ::testing::TestWithParam<Atteikums> {};

} // namespace

// A statement the database refuses half-way through a kind (a test trigger, at the 20th goods item or
// the 150th allocation; for the euro correction amid its rounding of the payments) leaves the
// database as it was, read through a second connection, the operation log included.
TEST_P(AprekinuKluda, AKindFailedHalfWayLeavesTheDatabaseAsBefore) {
    const Atteikums a = GetParam();
    testlib::TestDatabase d;
    db::Connection& c = d.conn();
    Dati(c);
    const auto otra = d.connect();
    const auto stavoklis = [&] {
        return Stavoklis(*otra) + QStringLiteral("\nlog ") +
               db::scalar<QString>(*otra, QStringLiteral("SELECT COUNT(*) FROM O_OPERACIJAS"));
    };
    const QString sakuma = stavoklis();
    c.executeImmediate(QStringLiteral("CREATE GENERATOR ZV_RAKSTI"));
    c.executeImmediate(QStringLiteral("CREATE EXCEPTION ZV_ATTEIKTS 'atteikts'"));
    c.shared().commit();
    c.executeImmediate(
        QStringLiteral("CREATE TRIGGER ZV_ATTEIKT FOR %1 BEFORE UPDATE AS BEGIN IF (%2) THEN IF "
                       "(GEN_ID(ZV_RAKSTI, 1) = %3) THEN EXCEPTION ZV_ATTEIKTS; END")
            .arg(QLatin1String(a.tabula), QLatin1String(a.izmaina))
            .arg(a.kura));
    c.shared().commit();
    EXPECT_THROW(Izpildit(c, a.veids), db::Error);
    EXPECT_GE(db::scalar<int>(*otra, QStringLiteral("SELECT GEN_ID(ZV_RAKSTI, 0) FROM RDB$DATABASE")),
              a.kura);
    EXPECT_EQ(stavoklis(), sakuma);
}

INSTANTIATE_TEST_SUITE_P(
    Veidi, AprekinuKluda,
    ::testing::Values(Atteikums{1, "N_KLPREC", "NEW.PARDCENA1 IS DISTINCT FROM OLD.PARDCENA1", 20},
                      Atteikums{2, "N_KLPREC", "NEW.ISPRKLIENT IS DISTINCT FROM OLD.ISPRKLIENT", 20},
                      Atteikums{6, "N_KLPREC", "NEW.ISPRKLIENT IS DISTINCT FROM OLD.ISPRKLIENT", 20},
                      Atteikums{7, "O_APMPAV", "NEW.ISPAVADZ IS DISTINCT FROM OLD.ISPAVADZ", 150},
                      Atteikums{9, "O_APMAKS", "NEW.APMAKS_SUM IS DISTINCT FROM OLD.APMAKS_SUM", 50}),
    [](const ::testing::TestParamInfo<Atteikums>& i) { return "Veids" + std::to_string(i.param.veids); });
