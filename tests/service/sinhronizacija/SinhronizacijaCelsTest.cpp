#include "dialogs/AtlaseAtskForm.h"
#include "platform/report/Preview.h"
#include "platform/report/Render.h"
#include "service/sinhronizacija/SinhronizacijaForm.h"
#include "tests/app/klerks/KlerkaFixture.h"
#include "tests/testlib/ReportTexts.h"
#include "tests/testlib/TestDatabase.h"
#include "tests/testlib/Valoda.h"

#include "platform/registry/RegKey.h"
#include "platform/ui/Busy.h"
#include "platform/ui/RadioGroup.h"
#include "schema/tool/Schema.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>

namespace {

const QStringList kIzvelne{QStringLiteral("Serviss"), QStringLiteral("Datu apmaiņa"),
                           QStringLiteral("ONLINE datu sinhronizācija")};

class SinhronizacijaCels : public KlerkaDiena {
protected:
    // A catalogue database with a bank, a client of it and a sales waybill of this month whose line names
    // goods the catalogue lacks (its client is looked up in the working firm).
    static void Aizpildit(testlib::TestDatabase& k) {
        db::Query(k.conn(), QStringLiteral("INSERT INTO N_BANKA (GNOS) VALUES ('Tālā banka')")).exec();
        db::Query(k.conn(), QStringLiteral("INSERT INTO N_KLIENT (GNOS, REGNR, ISBANKA) SELECT 'SIA Tālais "
                                           "veikals', '40009999', MAX(ISN) FROM N_BANKA"))
            .exec();
        const qint64 pz = db::insertReturning(
            k.conn(),
            QStringLiteral("INSERT INTO O_PAVOUT (DATUMS, NR_PAVADZ, ISKLIENT, ISNODALA) SELECT :D, '77', "
                           "MAX(ISN), 1 FROM N_KLIENT RETURNING ISN"),
            {{QStringLiteral("D"), core::today()}});
        db::Query(k.conn(),
                  QStringLiteral(
                      "INSERT INTO O_PRCOUT (ISPAVOUT, ISPRECE, DAUDZUMS, CENA) VALUES (:P, 99999, 1, 2)"))
            .setParam(u"P", pz)
            .exec();
        k.conn().shared().commitRetaining();
    }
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
    // The last message the clerk was shown; empty when none.
    QString Pedeja() { return klerks.shown().value(klerks.shown().size() - 1); }
    // The user's catalogue of one database, marked for the working firm.
    void Katalogs(const QString& cels) {
        reg::RegKey r;
        ASSERT_TRUE(r.openKey(reg::root() + QStringLiteral("\\Sinhronizacija"), true));
        r.writeString(QStringLiteral("Katalogs"), QStringLiteral("- |           |") + cels + '|');
        r.writeString(QStringLiteral("Atzimes"), c().params().database + '\t' + cels);
    }
};

} // namespace

// The clerk adds a catalogue database (refused without its path), marks it, chooses the clients and
// runs the exchange: the catalogue's bank and client are received into the working database. Closed and
// opened again in a new program run, the window shows the entry and the options as they were left.
TEST_F(SinhronizacijaCels, AddsAnEntryRunsItAndKeepsTheSettings) {
    testlib::TestDatabase katalogs;
    Aizpildit(katalogs);

    auto* w = Atvert<TSinhronizacija>(kIzvelne);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->DarbaBaze(), c().params().database);
    EXPECT_EQ(testlib::clippedTexts(w), QStringList());
    EXPECT_EQ(testlib::disabledCommands(w),
              (QStringList{QStringLiteral("Dzēst"), QStringLiteral("Klienti, kas tiks pievienoti"),
                           QStringLiteral("Saņemt/Sūtīt datus")}));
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
    // the untick is the first entry's own at once: nothing is marked and the run is grey
    EXPECT_EQ(Rindas(w->listKatalogi),
              QStringList{QStringLiteral("- |           |") + katalogs.path() + '|'});
    EXPECT_TRUE(testlib::disabledCommands(w).contains(QStringLiteral("Saņemt/Sūtīt datus")));
    k.type(QStringLiteral("shIPAdrese"), QStringLiteral("10.0.0.9"));
    k.type(QStringLiteral("edKatalogs"), QStringLiteral("/srv/cits.fdb"));
    k.press(QStringLiteral("Jauns"));
    ASSERT_EQ(w->listKatalogi->count(), 2);
    // the new entry keeps what was typed for it in the fields
    EXPECT_EQ(w->edKatalogs->text(), QStringLiteral("/srv/cits.fdb"));
    EXPECT_EQ(w->shIPAdrese->text(), QStringLiteral("10.0.0.9"));
    // a tick on the first entry marks it without a save, and the run can start
    Klikskis(w->listKatalogi, 0);
    k.tick(QStringLiteral("Sinhronizēt"), true);
    EXPECT_FALSE(testlib::disabledCommands(w).contains(QStringLiteral("Saņemt/Sūtīt datus")));
    Klikskis(w->listKatalogi, 0);
    EXPECT_EQ(w->edKatalogs->text(), katalogs.path());
    EXPECT_EQ(w->shIPAdrese->text(), QString());
    EXPECT_TRUE(w->chkSinhronizet->isChecked());
    EXPECT_EQ(testlib::disabledCommands(w), QStringList());

    k.tick(QStringLiteral("Klientus"), true);
    k.tick(QStringLiteral("Izrakstītās pavadzīmes"), true);
    klerks.answer(ui::Yes);
    klerks.answer(ui::Yes);
    k.press(QStringLiteral("Saņemt/Sūtīt datus"));
    // the run names where it reads and where it writes: the marked entry into the working database
    const QStringList jautats = klerks.shown();
    ASSERT_GE(jautats.size(), 2);
    EXPECT_EQ(jautats[jautats.size() - 2], QStringLiteral("Dati tiks rakstīti:\nno ") + katalogs.path() +
                                               QStringLiteral(" uz ") + c().params().database +
                                               QStringLiteral("\n\nVai turpināt ?"));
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
    klerks.answer(ui::Yes);
    k2.press(QStringLiteral("Dzēst"));
    EXPECT_EQ(klerks.shown().last(), QStringLiteral("Vai dzēst ierakstu 10.0.0.9:/srv/cits.fdb ?"));
    EXPECT_EQ(w2->listKatalogi->count(), 1);
}

// One user's catalogue in two firms: a database marked while working in firm A is not marked in firm B,
// whose run stays grey, nor is a mark stored without its firm. Marked in B, the run names the database
// it reads and the one it writes, and "Nē" writes nothing; "Dzēst" names the entry and "Nē" keeps it.
// Back in A, A's own mark is there.
TEST_F(SinhronizacijaCels, MarksAreTheFirmsOwnAndTheRunAndTheDeleteAsk) {
    testlib::TestDatabase merkis;
    const QString a = c().params().database;
    {
        reg::RegKey r;
        ASSERT_TRUE(r.openKey(reg::root() + QStringLiteral("\\Sinhronizacija"), true));
        r.writeString(QStringLiteral("Katalogs"), QStringLiteral("X |           |") + merkis.path() + '|');
    }
    auto* w = Atvert<TSinhronizacija>(kIzvelne);
    ASSERT_TRUE(w);
    ASSERT_EQ(w->listKatalogi->count(), 1);
    EXPECT_FALSE(KatalogaIeraksts::lasit(w->listKatalogi->item(0)->text()).sinhronizet);
    EXPECT_TRUE(testlib::disabledCommands(w).contains(QStringLiteral("Saņemt/Sūtīt datus")));
    Klikskis(w->listKatalogi, 0);
    klerks.on(w).tick(QStringLiteral("Sinhronizēt"), true);
    klerks.on(w).press(QStringLiteral("Aizvērt"));
    delete w;

    // the same user signs in to firm B
    testlib::ZovadeDb* firmaA = z.get();
    auto cita = std::make_unique<testlib::ZovadeDb>();
    forma.reset();
    std::swap(z, cita);
    // firm B goes before firm A, whose session it replaced
    const auto atpakal = qScopeGuard([&] {
        delete Sinhronizacija;
        forma.reset();
        if (z.get() != firmaA) std::swap(z, cita);
        cita.reset();
    });
    // B's sale of this month to a client of its own: what a send would take there
    db::insertReturning(
        c(),
        QStringLiteral("INSERT INTO O_PAVOUT (DATUMS, NR_PAVADZ, ISKLIENT, ISNODALA) SELECT :D, "
                       "'B1', MAX(ISN), 1 FROM N_KLIENT RETURNING ISN"),
        {{QStringLiteral("D"), core::today()}});
    db::Query(c(), QStringLiteral("INSERT INTO N_KLIENT (GNOS) VALUES ('SIA Otrā firma')")).exec();
    db::Query(c(), QStringLiteral("UPDATE O_PAVOUT SET ISKLIENT = (SELECT MAX(ISN) FROM N_KLIENT)")).exec();
    c().shared().commitRetaining();
    const QString b = c().params().database;
    ASSERT_NE(a, b);
    w = Atvert<TSinhronizacija>(kIzvelne);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->DarbaBaze(), b);
    ASSERT_EQ(w->listKatalogi->count(), 1);
    EXPECT_FALSE(KatalogaIeraksts::lasit(w->listKatalogi->item(0)->text()).sinhronizet);
    EXPECT_TRUE(testlib::disabledCommands(w).contains(QStringLiteral("Saņemt/Sūtīt datus")));

    testlib::Window k = klerks.on(w);
    Klikskis(w->listKatalogi, 0);
    EXPECT_FALSE(w->chkSinhronizet->isChecked());
    k.tick(QStringLiteral("Sinhronizēt"), true);
    k.tick(QStringLiteral("Klientus"), true);
    k.tick(QStringLiteral("Izrakstītās pavadzīmes"), true);
    k.press(QStringLiteral("Sūtīt datus"));
    const auto klienti = [&] {
        return db::scalar<int>(
            merkis.conn(), QStringLiteral("SELECT (SELECT COUNT(*) FROM N_KLIENT) + (SELECT COUNT(*) FROM "
                                          "O_PAVOUT) FROM RDB$DATABASE"));
    };
    const int bija = klienti();
    klerks.answer(ui::No);
    k.press(QStringLiteral("Saņemt/Sūtīt datus"));
    EXPECT_EQ(Pedeja(), QStringLiteral("Dati tiks rakstīti:\nno ") + b + QStringLiteral(" uz ") +
                            merkis.path() + QStringLiteral("\n\nVai turpināt ?"));
    EXPECT_EQ(klienti(), bija);
    EXPECT_EQ(w->lstStatus->count(), 0);

    klerks.answer(ui::No);
    k.press(QStringLiteral("Dzēst"));
    EXPECT_EQ(Pedeja(), QStringLiteral("Vai dzēst ierakstu ") + merkis.path() + QStringLiteral(" ?"));
    EXPECT_EQ(w->listKatalogi->count(), 1);

    // unmarked in B, back in A: A's mark stands
    k.tick(QStringLiteral("Sinhronizēt"), false);
    k.press(QStringLiteral("Aizvērt"));
    delete w;
    forma.reset();
    std::swap(z, cita);
    cita.reset();
    w = Atvert<TSinhronizacija>(kIzvelne);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->DarbaBaze(), a);
    ASSERT_EQ(w->listKatalogi->count(), 1);
    EXPECT_TRUE(KatalogaIeraksts::lasit(w->listKatalogi->item(0)->text()).sinhronizet);
}

// A user whose right limits the synchronisation runs the stored entries only: the catalogue, the kinds
// and the run options are grey, the period and the run are not.
TEST_F(SinhronizacijaCels, ALimitedUserRunsTheStoredEntriesOnly) {
    Katalogs(QStringLiteral("/dati/veikals.fdb"));
    Galvenais(QStringLiteral("OPERATORS"), QStringLiteral("66_TFFF98_TFFF"));
    auto* w = Atvert<TSinhronizacija>(kIzvelne);
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->IerobezotaPieeja);
    EXPECT_EQ(
        testlib::disabledCommands(w),
        (QStringList{QStringLiteral("Datu bāze"), QStringLiteral("Jauns"), QStringLiteral("Saglabāt"),
                     QStringLiteral("Dzēst"), QStringLiteral("Klasifikatoru atlase un nodaļas pārs.")}));
    EXPECT_FALSE(w->grpKoSinhronizet->isEnabled());
    EXPECT_FALSE(w->rdKlientuSalidz->isEnabled());
    EXPECT_TRUE(w->DatumsNo->isEnabled());
    EXPECT_TRUE(w->rdApmainasVeids->isEnabled());
}

// The clerk prints the catalogue's clients the working database lacks, then chooses one client of the
// working firm in the selection dialog and sends it alone: asked first, the run switches to sending and
// copies that client and no document. A catalogue that cannot be opened is said so.
TEST_F(SinhronizacijaCels, PrintsTheClientsToBeAddedAndSendsTheChosenClientAlone) {
    testlib::TestDatabase katalogs;
    db::Query(katalogs.conn(),
              QStringLiteral("INSERT INTO N_KLIENT (GNOS, REGNR, ADRESE) VALUES ('SIA Tālais veikals', "
                             "'40009999', 'Ventspils')"))
        .exec();
    katalogs.conn().shared().commitRetaining();
    Katalogs(katalogs.path());
    auto* w = Atvert<TSinhronizacija>(kIzvelne);
    ASSERT_TRUE(w);
    EXPECT_EQ(testlib::clippedTexts(w), QStringList());
    EXPECT_EQ(testlib::disabledCommands(w), QStringList{QStringLiteral("Dzēst")});
    testlib::Window k = klerks.on(w);

    QStringList klienti, adreses, virsraksti;
    rep::setPreviewRunner([&](rep::PreviewDialog& dlg) {
        klienti = textsOf(dlg.document(), QStringLiteral("GNOS"));
        adreses = textsOf(dlg.document(), QStringLiteral("ADRESE"));
        virsraksti << rep::toText(dlg.document());
        EXPECT_EQ(testlib::clippedTexts(&dlg), QStringList());
    });
    const auto atjaunot = qScopeGuard([] { rep::setPreviewRunner({}); });
    k.press(QStringLiteral("Klienti, kas tiks pievienoti"));
    EXPECT_EQ(klienti, QStringList{QStringLiteral("SIA Tālais veikals")});
    EXPECT_EQ(adreses, QStringList{QStringLiteral("Ventspils")});
    ASSERT_EQ(virsraksti.size(), 1);
    EXPECT_TRUE(virsraksti[0].contains(QStringLiteral("NEATRASTIE KLIENTI PIE APVIENOŠANAS")));
    EXPECT_EQ(Skaits(QStringLiteral("SELECT COUNT(*) FROM O_OPERACIJAS WHERE TAUSTINS = 'ATSKAITE' AND "
                                    "PIEZIMES STARTING WITH 'PrPievienojamieKlienti'")),
              1);

    const QString klients = QStringLiteral("Kafejnīca Rīts");
    klerks.inDialog([&](testlib::Window& d) {
        auto* a = dynamic_cast<TAtlaseAtsk*>(d.widget());
        ASSERT_TRUE(a);
        for (QWidget* l : {a->Nodalas, a->PrecuGrupas, a->Zovade, a->Klienti, a->Agenti})
            EXPECT_TRUE(a->LapaRedzama(l));
        EXPECT_FALSE(a->LapaRedzama(a->Masinas));
        a->Lappuses->setCurrentWidget(a->Klienti);
        QCoreApplication::processEvents();
        d.markRow(d.findRow(klients, QStringLiteral("grdKlienti")), QStringLiteral("grdKlienti"));
        d.press(QStringLiteral("btClose"));
    });
    k.press(QStringLiteral("btAtlase"));
    k.tick(QStringLiteral("Klientus"), true);
    k.tick(QStringLiteral("Izrakstītās pavadzīmes"), true);
    klerks.answer(ui::Yes);
    klerks.answer(ui::Yes);
    k.press(QStringLiteral("Saņemt/Sūtīt datus"));
    EXPECT_EQ(
        klerks.shown(),
        (QStringList{QStringLiteral("Vai transportēt tikai atlasītos saraksta ierakstus ? \n\n "
                                    "Jā gadījumā notiks tikai sūtīšana"),
                     QStringLiteral("Dati tiks rakstīti:\nno ") + c().params().database +
                         QStringLiteral(" uz ") + katalogs.path() + QStringLiteral("\n\nVai turpināt ?")}));
    EXPECT_EQ(w->rdApmainasVeids->itemIndex(), 1);
    EXPECT_EQ(db::scalar<QString>(katalogs.conn(),
                                  QStringLiteral("SELECT LIST(GNOS, '|') FROM N_KLIENT WHERE ISN > 1")),
              QStringLiteral("SIA Tālais veikals|") + klients);
    EXPECT_EQ(db::scalar<int>(katalogs.conn(), QStringLiteral("SELECT COUNT(*) FROM O_PAVOUT")), 0);

    // a catalogue that is not there: the report says so and shows nothing
    klienti.clear();
    Klikskis(w->listKatalogi, 0);
    k.type(QStringLiteral("edKatalogs"), katalogs.path() + QStringLiteral(".nav"));
    k.press(QStringLiteral("Saglabāt"));
    k.press(QStringLiteral("Klienti, kas tiks pievienoti"));
    EXPECT_TRUE(
        klerks.shown().last().startsWith(QStringLiteral("Nevarēju atvērt datu bāzi kuru pārbaudīt !!!")))
        << klerks.shown().last().toStdString();
    EXPECT_TRUE(klienti.isEmpty());
}

// The clerk stops a run in the middle of the sales waybills: the kind under way is left out whole, the
// receiving waybills before it stay as the run left them, and the entry gets no closing line.
TEST_F(SinhronizacijaCels, StoppingARunLeavesTheKindUnderWayOut) {
    testlib::TestDatabase katalogs;
    {
        auto k = katalogs.connect();
        schema::fillDemo(*k);
        db::Query(*k, QStringLiteral("UPDATE O_PAVOUT SET KOMENTARS = 'no kataloga'")).exec();
        db::Query(*k, QStringLiteral("UPDATE O_PAVADZ SET KOMENTARS = 'no kataloga'")).exec();
        k->shared().commit();
    }
    Katalogs(katalogs.path());
    {
        reg::RegKey r;
        ASSERT_TRUE(r.openKey(reg::root() + QStringLiteral("\\Sinhronizacija"), true));
        r.writeBool(QStringLiteral("Sanemsana"), true);
        r.writeBool(QStringLiteral("Izrakstisana"), true);
        r.writeInteger(QStringLiteral("PievVeids"), 1);
        r.writeDate(QStringLiteral("DatumsNo"), QDate(2000, 1, 1));
        r.writeDate(QStringLiteral("DatumsLidz"), QDate(2030, 12, 31));
    }
    const QString kopijas = QStringLiteral("SELECT COUNT(*) FROM %1 WHERE KOMENTARS = 'no kataloga'");
    auto* w = Atvert<TSinhronizacija>(kIzvelne);
    ASSERT_TRUE(w);
    bool nospiests = false;
    ui::setPumpHook([&] {
        if (nospiests || w->lstStatus->count() == 0 ||
            !w->lstStatus->item(w->lstStatus->count() - 1)->text().startsWith(QStringLiteral("O_PAVOUT 2 ")))
            return;
        for (QWidget* d : QApplication::topLevelWidgets())
            if (d->objectName() == QLatin1String(ui::kJobWindow) && d->isVisible()) {
                nospiests = true;
                QTest::mouseClick(d->findChild<QPushButton*>(QString::fromLatin1(ui::kJobCancel)),
                                  Qt::LeftButton);
            }
    });
    const auto atjaunot = qScopeGuard([] { ui::setPumpHook({}); });
    klerks.answer(ui::Yes);
    klerks.on(w).press(QStringLiteral("Saņemt/Sūtīt datus"));
    EXPECT_TRUE(nospiests);
    EXPECT_EQ(Skaits(kopijas.arg(QStringLiteral("O_PAVOUT"))), 0);
    EXPECT_GT(Skaits(kopijas.arg(QStringLiteral("O_PAVADZ"))), 0);
    const QStringList rindas = Rindas(w->lstStatus);
    EXPECT_FALSE(rindas.contains(QStringLiteral("PROCESS BEIDZIES")));
    ASSERT_GE(rindas.size(), 2);
    EXPECT_TRUE(rindas[rindas.size() - 2].startsWith(QStringLiteral("O_PAVOUT 2 ")))
        << rindas.join('\n').toStdString();
    // the stop is told: where, what stays and what did not go
    const QString beigas =
        QStringLiteral("Sinhronizācija pārtraukta: %1 nav pabeigta (datu veids, kuru "
                       "pārnesa, netika pārnests; iepriekšējie palika pārnesti). Pabeigtas "
                       "datu bāzes: 0, neapstrādātas: 0.")
            .arg(katalogs.path());
    EXPECT_EQ(rindas.last(), beigas);
    EXPECT_EQ(klerks.shown().value(klerks.shown().size() - 1), beigas);
}

// The window's title says which way the data go as the clerk chooses it, and keeps it when opened again;
// a run with no kind of data ticked is refused with a word instead of asking whether to go on.
TEST_F(SinhronizacijaCels, TheTitleFollowsTheExchangeAndARunWithNothingTickedIsRefused) {
    testlib::TestDatabase katalogs;
    Katalogs(katalogs.path());
    auto* w = Atvert<TSinhronizacija>(kIzvelne);
    ASSERT_TRUE(w);
    testlib::Window k = klerks.on(w);
    const std::pair<const char*, const char*> virzieni[] = {
        {"Sūtīt datus", "Datu sinhronizācija (sūtīšana)"},
        {"Sūtīt un saņemt datus", "Datu sinhronizācija (sūtīšana un saņemšana)"},
        {"Saņemt datus", "Datu sinhronizācija (saņemšana)"},
        {"Sūtīt datus", "Datu sinhronizācija (sūtīšana)"},
    };
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Datu sinhronizācija (saņemšana)"));
    for (const auto& [izvele, virsraksts] : virzieni) {
        k.press(QString::fromUtf8(izvele));
        EXPECT_EQ(w->windowTitle(), QString::fromUtf8(virsraksts)) << izvele;
    }

    const int bija = db::scalar<int>(katalogs.conn(), QStringLiteral("SELECT COUNT(*) FROM N_KLIENT"));
    k.press(QStringLiteral("Saņemt/Sūtīt datus"));
    EXPECT_EQ(klerks.shown(),
              QStringList{QStringLiteral("Nav atzīmēts, ko sinhronizēt: atzīmējiet vismaz vienu "
                                         "datu veidu sadaļā \"Ko sinhronizēt :\" !!!")});
    EXPECT_EQ(w->lstStatus->count(), 0);
    EXPECT_EQ(db::scalar<int>(katalogs.conn(), QStringLiteral("SELECT COUNT(*) FROM N_KLIENT")), bija);

    // one kind ticked: the run asks as before
    klerks.clearShown();
    k.tick(QStringLiteral("Klientus"), true);
    klerks.answer(ui::No);
    k.press(QStringLiteral("Saņemt/Sūtīt datus"));
    ASSERT_EQ(klerks.shown().size(), 1);
    EXPECT_TRUE(klerks.shown()[0].endsWith(QStringLiteral("Vai turpināt ?")))
        << klerks.shown()[0].toStdString();

    k.press(QStringLiteral("Aizvērt"));
    delete w;
    w = Atvert<TSinhronizacija>(kIzvelne);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Datu sinhronizācija (sūtīšana)"));
}

// A clerk signed in in Russian runs the exchange from a catalogue database: the window's status lines,
// from the rows looked up and added to the end of the run, are Russian, the firm's names and tables apart.
TEST_F(SinhronizacijaCels, InARussianSessionTheStatusLinesAreRussian) {
    testlib::TestDatabase katalogs;
    Aizpildit(katalogs);
    Katalogs(katalogs.path());
    testlib::IzveletiesValodu(z->dati, QStringLiteral("RU"));
    const auto lv = qScopeGuard([this] { testlib::IzveletiesValodu(z->dati, QStringLiteral("LV")); });
    TMainForm& f = Galvenais();
    auto* w = Atvert<TSinhronizacija>(
        IzvelnesCels(f.MainMenu1->actions(), QStringLiteral("ONLINEdatusinhronizcija1")));
    ASSERT_TRUE(w);
    testlib::Window k = klerks.on(w);
    Klikskis(w->listKatalogi, 0);
    k.tick(QStringLiteral("chkSinhronizet"), true);
    k.tick(QStringLiteral("chkKlienti"), true);
    k.tick(QStringLiteral("chkIzrakstisana"), true);
    klerks.answer(ui::Yes);
    klerks.answer(ui::Yes);
    k.press(QStringLiteral("btSagatavot"));
    EXPECT_EQ(Skaits(QStringLiteral("SELECT COUNT(*) FROM O_PAVOUT WHERE NR_PAVADZ = '77'")), 1);
    ASSERT_EQ(Skaits(QStringLiteral("SELECT COUNT(*) FROM N_KLIENT WHERE GNOS = 'SIA Tālais veikals'")), 1);
    const QStringList statuss = Rindas(w->lstStatus);
    ASSERT_FALSE(statuss.isEmpty());
    EXPECT_EQ(statuss.last(), QStringLiteral("ПРОЦЕСС ЗАВЕРШЁН"));
    EXPECT_FALSE(statuss.filter(QStringLiteral("Добавляю SIA Tālais veikals")).isEmpty())
        << statuss.join(u'\n').toStdString();
    EXPECT_FALSE(statuss.filter(QRegularExpression(QStringLiteral("^N_KLPREC Поиск ISN=\\d+$"))).isEmpty())
        << statuss.join(u'\n').toStdString();
    static const QRegularExpression latviski(QStringLiteral(
        "[āčēģīķļņšūžĀČĒĢĪĶĻŅŠŪŽ]|\\b(?:Meklē|Pievienoju|Mainu|PROCESS|BEIDZIES|mēģinājums)\\b"));
    for (QString r : statuss) {
        for (const char* dati : {"SIA Tālais veikals", "Tālā banka"})
            r.remove(QString::fromUtf8(dati));
        EXPECT_FALSE(latviski.match(r).hasMatch()) << r.toStdString();
    }
}
