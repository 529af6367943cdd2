#include "service/sinhronizacija/SinhronizacijaForm.h"
#include "tests/app/klerks/KlerkaFixture.h"
#include "tests/testlib/TestDatabase.h"

#include "platform/registry/RegKey.h"
#include "platform/ui/RadioGroup.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

namespace {

const QStringList kIzvelne{QStringLiteral("Serviss"), QStringLiteral("Datu apmaiņa"),
                           QStringLiteral("ONLINE datu sinhronizācija")};

class SinhronizacijaCels : public KlerkaDiena {
protected:
    void Klikskis(QListWidget* l, int rinda) {
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(rinda)).center());
        QCoreApplication::processEvents();
    }
    QStringList Rindas(QListWidget* l) {
        QStringList r;
        for (int i = 0; i < l->count(); ++i)
            r << l->item(i)->text();
        return r;
    }
    int Skaits(const QString& sql) { return db::scalar<int>(c(), sql); }
};

} // namespace

// The clerk adds a catalogue database (refused without its path), marks it, chooses the clients and
// runs the exchange: the catalogue's bank and client are received into the working database. Closed and
// opened again in a new program run, the window shows the entry and the options as they were left.
TEST_F(SinhronizacijaCels, AddsAnEntryRunsItAndKeepsTheSettings) {
    testlib::TestDatabase katalogs;
    db::Query(katalogs.conn(), QStringLiteral("INSERT INTO N_BANKA (GNOS) VALUES ('Tālā banka')")).exec();
    db::Query(katalogs.conn(),
              QStringLiteral("INSERT INTO N_KLIENT (GNOS, REGNR, ISBANKA) SELECT 'SIA Tālais "
                             "veikals', '40009999', MAX(ISN) FROM N_BANKA"))
        .exec();
    // a sales waybill of this month whose line names goods the catalogue lacks
    const qint64 pz = db::insertReturning(
        katalogs.conn(),
        QStringLiteral("INSERT INTO O_PAVOUT (DATUMS, NR_PAVADZ, ISKLIENT, ISNODALA) SELECT :D, '77', "
                       "MAX(ISN), 1 FROM N_KLIENT RETURNING ISN"),
        {{QStringLiteral("D"), core::today()}});
    db::Query(
        katalogs.conn(),
        QStringLiteral("INSERT INTO O_PRCOUT (ISPAVOUT, ISPRECE, DAUDZUMS, CENA) VALUES (:P, 99999, 1, 2)"))
        .setParam(u"P", pz)
        .exec();
    katalogs.conn().shared().commitRetaining();

    auto* w = Atvert<TSinhronizacija>(kIzvelne);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->DarbaBaze, c().params().database);
    EXPECT_EQ(testlib::clippedTexts(w), QStringList());
    EXPECT_EQ(testlib::disabledCommands(w),
              (QStringList{QStringLiteral("Dzēst"), QStringLiteral("Saņemt/Sūtīt datus")}));
    EXPECT_EQ(w->listKatalogi->count(), 0);
    EXPECT_EQ(w->DatumsNo->date(), QDate(core::today().year(), core::today().month(), 1));
    testlib::Window k = klerks.on(w);

    k.press(QStringLiteral("Jauns"));
    EXPECT_EQ(klerks.shown(), QStringList{QStringLiteral("Nav aizpildīts katalogs !!!")});
    EXPECT_EQ(w->listKatalogi->count(), 0);

    k.type(QStringLiteral("edKatalogs"), katalogs.path());
    k.tick(QStringLiteral("Sinhronizēt"), true);
    k.press(QStringLiteral("Jauns"));
    EXPECT_EQ(Rindas(w->listKatalogi),
              QStringList{QStringLiteral("X |           |") + katalogs.path() + '|'});
    // a second entry on a server, not marked: stored back to back with the first
    k.tick(QStringLiteral("Sinhronizēt"), false);
    k.type(QStringLiteral("shIPAdrese"), QStringLiteral("10.0.0.9"));
    k.type(QStringLiteral("edKatalogs"), QStringLiteral("/srv/cits.fdb"));
    k.press(QStringLiteral("Jauns"));
    ASSERT_EQ(w->listKatalogi->count(), 2);
    Klikskis(w->listKatalogi, 0);
    EXPECT_EQ(w->edKatalogs->text(), katalogs.path());
    EXPECT_EQ(w->shIPAdrese->text(), QString());
    EXPECT_TRUE(w->chkSinhronizet->isChecked());
    EXPECT_EQ(testlib::disabledCommands(w), QStringList());

    k.tick(QStringLiteral("Klientus"), true);
    k.tick(QStringLiteral("Izrakstītās pavadzīmes"), true);
    klerks.answer(ui::Yes);
    k.press(QStringLiteral("Saņemt/Sūtīt datus"));
    EXPECT_EQ(klerks.shown().last(), QStringLiteral("Konstatēti ieraksti 'Nav noteikts' 1 vai saglabāt ?"));
    EXPECT_EQ(Skaits(QStringLiteral(
                  "SELECT COUNT(*) FROM O_PAVOUT H JOIN O_PRCOUT L ON L.ISPAVOUT = H.ISN JOIN N_KLIENT K "
                  "ON K.ISN = H.ISKLIENT WHERE H.NR_PAVADZ = '77' AND L.ISPRECE = 1 AND K.GNOS = 'SIA "
                  "Tālais veikals'")),
              1);
    const QStringList statuss = Rindas(w->lstStatus);
    ASSERT_FALSE(statuss.isEmpty());
    EXPECT_EQ(statuss.last(), QStringLiteral("PROCESS BEIDZIES"));
    EXPECT_EQ(statuss.filter(QStringLiteral("PROCESS BEIDZIES")).size(), 1); // the unmarked entry is skipped
    EXPECT_EQ(
        Skaits(QStringLiteral("SELECT COUNT(*) FROM N_KLIENT K JOIN N_BANKA B ON B.ISN = K.ISBANKA WHERE "
                              "K.GNOS = 'SIA Tālais veikals' AND B.GNOS = 'Tālā banka'")),
        1);

    k.press(QStringLiteral("Aizvērt"));
    EXPECT_FALSE(w->isVisible());
    delete w;
    auto* w2 = Atvert<TSinhronizacija>(kIzvelne);
    ASSERT_TRUE(w2);
    EXPECT_EQ(w2->listKatalogi->count(), 2);
    EXPECT_EQ(KatalogaIeraksts::lasit(w2->listKatalogi->item(1)->text()).datuBaze(),
              QStringLiteral("10.0.0.9:/srv/cits.fdb"));
    EXPECT_TRUE(w2->chkKlienti->isChecked());
    EXPECT_FALSE(w2->chkAgenti->isChecked());

    // deleting the server entry; a run with it alone marked would do nothing
    testlib::Window k2 = klerks.on(w2);
    Klikskis(w2->listKatalogi, 1);
    k2.press(QStringLiteral("Dzēst"));
    EXPECT_EQ(w2->listKatalogi->count(), 1);
}

// A user whose right limits the synchronisation runs the stored entries only: the catalogue, the kinds
// and the run options are grey, the period and the run are not.
TEST_F(SinhronizacijaCels, ALimitedUserRunsTheStoredEntriesOnly) {
    {
        reg::RegKey r;
        ASSERT_TRUE(r.openKey(reg::root() + QStringLiteral("\\Sinhronizacija"), true));
        r.writeString(QStringLiteral("Katalogs"), QStringLiteral("X |           |/dati/veikals.fdb|"));
    }
    Galvenais(QStringLiteral("OPERATORS"), QStringLiteral("66_TFFF98_TFFF"));
    auto* w = Atvert<TSinhronizacija>(kIzvelne);
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->IerobezotaPieeja);
    EXPECT_EQ(testlib::disabledCommands(w),
              (QStringList{QStringLiteral("Datu bāze"), QStringLiteral("Jauns"), QStringLiteral("Saglabāt"),
                           QStringLiteral("Dzēst")}));
    EXPECT_FALSE(w->grpKoSinhronizet->isEnabled());
    EXPECT_FALSE(w->rdKlientuSalidz->isEnabled());
    EXPECT_TRUE(w->DatumsNo->isEnabled());
    EXPECT_TRUE(w->rdApmainasVeids->isEnabled());
}
