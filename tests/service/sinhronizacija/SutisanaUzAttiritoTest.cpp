#include "common/data/AttirisanasDiena.h"
#include "common/data/Lietotajs.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/Busy.h"
#include "service/arhivesana/DatuAttirisanaDati.h"
#include "service/sinhronizacija/SinhronizacijaForm.h"
#include "tests/app/klerks/KlerkaFixture.h"
#include "tests/testlib/TabuluNospiedums.h"
#include "tests/testlib/TestDatabase.h"

#include <QListWidget>

// A copy of the demonstration firm reduced to 1 December 2026; the firm it was copied from sends it its
// receipts, sales and payments of November and December, adding only those it lacks, from
// "ONLINE datu sinhronizācija" as the clerk works it. The November documents are in the copy's opening
// balances: none comes back, the clerk is told how many were left out and why, and the copy's stock,
// debts and every other row are as they were.

namespace {

const QDate kAttirisanasDiena(2026, 12, 1);

class SutisanaUzAttirito : public KlerkaDiena {
protected:
    // the firm's dates run up to the last days of the year, as the testers' firm's did
    QDate DemoSodiena() const override { return {2027, 1, 4}; }
    void SetUp() override {
        KlerkaDiena::SetUp();
        z->dati.Atvienot();
        merkis = std::make_unique<testlib::TestDatabase>(z->tdb.path());
        z->dati.PieslegtZOVADE_DB(z->tdb.path(), {});
        AttirisanasParametri p;
        p.datums = kAttirisanasDiena;
        Attirit(merkis->conn(), Lietotajs{.LietotajaVards = QStringLiteral("ADMIN")}, p, {},
                ui::noProgress());
        merkis->conn().shared().commitRetaining();
        reg::RegKey r;
        ASSERT_TRUE(r.openKey(reg::root() + QStringLiteral("\\Sinhronizacija"), true));
        r.writeString(QStringLiteral("Katalogs"), QStringLiteral("- |           |") + merkis->path() + '|');
        r.writeString(QStringLiteral("Atzimes"), c().params().database + '\t' + merkis->path());
        for (const char* veids : {"Sanemsana", "Izrakstisana", "Apmaksas"})
            r.writeBool(QString::fromLatin1(veids), true);
        r.writeInteger(QStringLiteral("PievVeids"), 0);
        r.writeDate(QStringLiteral("DatumsNo"), QDate(2026, 11, 1));
        r.writeDate(QStringLiteral("DatumsLidz"), QDate(2026, 12, 31));
    }
    int Skaits(db::Connection& k, const char* sql) {
        k.shared().commitRetaining();
        return db::scalar<int>(k, QString::fromLatin1(sql), {{QStringLiteral("D"), kAttirisanasDiena}});
    }
    // The copy's stock and its clients' opening debts, as the clerk reads them.
    QString Merka() {
        db::Connection& m = merkis->conn();
        m.shared().commitRetaining();
        return QStringLiteral("%1 / %2")
            .arg(db::scalar<double>(m, QStringLiteral("SELECT COALESCE(SUM(ATLIKUMS), 0) FROM O_TEKATLIK")),
                 0, 'f', 3)
            .arg(db::scalar<double>(m, QStringLiteral("SELECT COALESCE(SUM(SAKATLSUM), 0) FROM N_KLIENT")), 0,
                 'f', 2);
    }
    std::unique_ptr<testlib::TestDatabase> merkis;
};

} // namespace

TEST_F(SutisanaUzAttirito, TheReducedFirmGetsNothingItsOpeningBalancesHold) {
    ASSERT_EQ(AttirisanasDiena(merkis->conn()), kAttirisanasDiena);
    EXPECT_EQ(AttirisanasDiena(c()), QDate()) << "the sending firm was never reduced";
    const int novembri =
        Skaits(c(), "SELECT COUNT(*) FROM O_PAVOUT WHERE DATUMS >= '01.11.2026' AND DATUMS < :D");
    const int decembri = Skaits(c(), "SELECT COUNT(*) FROM O_PAVOUT WHERE DATUMS >= :D");
    ASSERT_GT(novembri, 0);
    ASSERT_GT(decembri, 0) << "the copy keeps its own December sales";
    ASSERT_EQ(Skaits(merkis->conn(), "SELECT COUNT(*) FROM O_PAVOUT WHERE DATUMS < :D"), 0);
    const QString bija = Merka();
    const testlib::TabuluNospiedums viss = testlib::nospiedums(merkis->conn());

    auto* w = Atvert<TSinhronizacija>({QStringLiteral("Serviss"), QStringLiteral("Datu apmaiņa"),
                                       QStringLiteral("ONLINE datu sinhronizācija")});
    ASSERT_TRUE(w);
    testlib::Window k = klerks.on(w);
    k.press(QStringLiteral("Sūtīt datus"));
    klerks.answer(ui::Yes); // the databases named, whether to go on
    k.press(QStringLiteral("Saņemt/Sūtīt datus"));
    QStringList statuss;
    for (int i = 0; i < w->lstStatus->count(); ++i)
        statuss << w->lstStatus->item(i)->text();
    const std::string visi = statuss.join('\n').toStdString();
    EXPECT_EQ(klerks.shown().size(), 1) << klerks.shown().join('\n').toStdString();
    EXPECT_EQ(klerks.pendingAnswers(), 0u);
    EXPECT_TRUE(statuss.contains(
        QStringLiteral(
            "O_PAVOUT: nav kopēti dokumenti, kas datēti pirms 01.12.2026: %1. Datu bāze, kurā liek datus, "
            "attīrīta uz 01.12.2026, un šo dokumentu atlikumi jau ir tās sākuma atlikumos.")
            .arg(novembri)))
        << visi;
    for (const char* galva : {"O_PAVADZ: ", "O_APMAKS: "})
        EXPECT_EQ(statuss.filter(QString::fromLatin1(galva) + QStringLiteral("nav kopēti")).size(), 1)
            << galva << "\n"
            << visi;
    EXPECT_EQ(statuss.value(statuss.size() - 1), QStringLiteral("PROCESS BEIDZIES")) << visi;

    EXPECT_EQ(Merka(), bija);
    EXPECT_EQ(Skaits(merkis->conn(), "SELECT COUNT(*) FROM O_PAVOUT WHERE DATUMS < :D"), 0);
    EXPECT_EQ(testlib::atskiribasBezSledzenem(viss, testlib::nospiedums(merkis->conn())), QStringList());
}
