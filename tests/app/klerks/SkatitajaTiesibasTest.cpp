#include "Klasifikatori/klienti/KlientiDati.h"
#include "KlerkaFixture.h"
#include "platform/db/Sql.h"
#include <QAbstractButton>
#include <QListWidget>
#include <QPushButton>

namespace {

// What a view-only user must not change: every row of the registers and master data these windows
// write, as one text.
QString datuNospiedums(db::Connection& c) {
    QString t;
    for (const char* sql : {"SELECT COUNT(*) || ':' || COALESCE(LIST(COALESCE(NODALAS_CENAS, '') || "
                            "COALESCE(PAPILDKONTI, '')), '') "
                            "FROM N_KLIENT",
                            "SELECT COUNT(*) || ':' || COALESCE(SUM(PARDCENA1), 0) FROM N_KLPREC",
                            "SELECT COUNT(*) || ':' || COALESCE(SUM(KOPSUMMA), 0) FROM O_PAVOUT",
                            "SELECT COUNT(*) || ':' || COALESCE(SUM(DAUDZUMS), 0) FROM O_PRCOUT",
                            "SELECT COUNT(*) || ':' || COALESCE(SUM(KOPSUMMA), 0) FROM O_PAVADZ",
                            "SELECT COUNT(*) || ':' || COALESCE(SUM(DAUDZUMS), 0) FROM O_PRECE",
                            "SELECT COUNT(*) || ':' || COALESCE(SUM(APMAKS_SUM), 0) FROM O_APMAKS",
                            "SELECT COUNT(*) FROM O_APMPAV"})
        t += db::scalar<QString>(c, QString::fromLatin1(sql)) + QLatin1Char('|');
    return t;
}

// Presses every enabled button the window shows, as a curious user would, and lists them. Questions
// get their default answer, dialogs are closed unanswered, file dialogs cancelled.
QStringList spiestVisu(testlib::WindowDriver& klerks, QWidget* logs) {
    QStringList spiestas;
    for (QAbstractButton* b : logs->findChildren<QAbstractButton*>()) {
        if (!b->isVisibleTo(logs) || !b->isEnabled() || b->isCheckable() || b->text().isEmpty()) continue;
        if (QString(b->text()).remove(QLatin1Char('&')).contains(QStringLiteral("Aizvērt"))) continue;
        spiestas << b->text();
        klerks.on(logs).press(b->objectName().isEmpty() ? b->text() : b->objectName());
    }
    return spiestas;
}

} // namespace

// Clients "view only": the card's own save is grey and so are the writes of its dialogs; the price
// numbers per department cannot be added to, and nothing of the client changes.
TEST_F(KlerkaDiena, ViewOnlyClientsCannotWriteThroughTheCardOrItsDialogs) {
    Galvenais(QStringLiteral("SKATITAJS"), QStringLiteral("01_TFFF"));
    const QString bija = datuNospiedums(c());
    QWidget* saraksts =
        Atvert({QStringLiteral("Dati"), QStringLiteral("Saraksti"), QStringLiteral("Klienti")});
    ASSERT_TRUE(saraksts);
    const QStringList izslegtas = testlib::disabledCommands(saraksts);
    for (const char* k : {"Jauns klients", "Kopēt datus no tekošā jaunam klientam", "Dzēst klientu"})
        EXPECT_TRUE(izslegtas.contains(QString::fromUtf8(k))) << k;

    testlib::Window s = klerks.on(saraksts);
    s.clickRow(s.findRow(QStringLiteral("Kafejnīca Rīts")));
    bool kartiRedzeja = false;
    klerks.inDialog([&](testlib::Window& karte) {
        kartiRedzeja = true;
        EXPECT_FALSE(karte.button(QStringLiteral("btSave"))->isEnabled());
        EXPECT_FALSE(VarMainitKlientaKarti(z->dati.LietotajaDati()));
        klerks.inDialog([&](testlib::Window& cenas) {
            EXPECT_FALSE(cenas.button(QStringLiteral("btAdd"))->isEnabled());
            EXPECT_FALSE(cenas.button(QStringLiteral("btDzest"))->isEnabled());
            cenas.press(QStringLiteral("Aizvērt"));
        });
        karte.press(QStringLiteral("Cenas Nr nodaļās"));
        klerks.inDialog([&](testlib::Window& konti) {
            EXPECT_FALSE(konti.button(QStringLiteral("btPievienotAdresi"))->isEnabled());
            konti.press(QStringLiteral("Aizvērt"));
        });
        karte.press(QStringLiteral("Bankas papildus konti"));
    });
    s.press(QStringLiteral("Klienta rekvizīti"));
    EXPECT_TRUE(kartiRedzeja);
    EXPECT_EQ(datuNospiedums(c()), bija);
}

// Each register opened by a view-only user: every button it offers pressed, nothing written.
TEST_F(KlerkaDiena, ViewOnlyUserPressingEveryCommandWritesNothing) {
    struct Registrs {
        const char* tiesibas;
        QStringList izvelne;
        QStringList izslegtas; // the writes, which must be grey
    };
    const Registrs registri[] = {
        {"18_TFFF",
         {QStringLiteral("Dati"), QStringLiteral("Izrakstīšana")},
         {QStringLiteral("Jauns"), QStringLiteral("Labot"), QStringLiteral("Dzēst"),
          QStringLiteral("Kopēt")}},
        {"11_TFFF",
         {QStringLiteral("Dati"), QStringLiteral("Saņemšana-Pavadzīmju reģistrācija")},
         {QStringLiteral("Jauns"), QStringLiteral("Labot"), QStringLiteral("Dzēst")}},
        {"12_TFFF",
         {QStringLiteral("Dati"), QStringLiteral("Apmaksa")},
         {QStringLiteral("Jauns"), QStringLiteral("Labot"), QStringLiteral("Dzēst")}},
    };
    for (const Registrs& r : registri) {
        SCOPED_TRACE(r.tiesibas);
        Galvenais(QStringLiteral("SKATITAJS"), QString::fromLatin1(r.tiesibas));
        const QString bija = datuNospiedums(c());
        QWidget* logs = Atvert(r.izvelne);
        ASSERT_TRUE(logs);
        const QStringList izslegtas = testlib::disabledCommands(logs);
        for (const QString& k : r.izslegtas)
            EXPECT_TRUE(izslegtas.contains(k))
                << k.toStdString() << " in " << izslegtas.join(", ").toStdString();
        const QStringList spiestas = spiestVisu(klerks, logs);
        EXPECT_FALSE(spiestas.isEmpty());
        EXPECT_EQ(datuNospiedums(c()), bija) << spiestas.join(", ").toStdString();
        delete logs;
        forma.reset();
    }
}

// The payment order of the receiving register is stored as payment rows when it is printed: without the
// payments' right to add, "Drukāt" is grey and pressing what is left writes no order; with the right it
// is offered.
TEST_F(KlerkaDiena, PaymentOrderPrintNeedsThePaymentsRightToAdd) {
    for (const bool var : {false, true}) {
        SCOPED_TRACE(var);
        Galvenais(QStringLiteral("SKATITAJS"),
                  var ? QStringLiteral("11_TFFF|12_TTTF") : QStringLiteral("11_TFFF|12_TFFF"));
        const int bija = db::scalar<int>(c(), QStringLiteral("SELECT COUNT(*) FROM O_MAKSDOK"));
        QWidget* registrs =
            Atvert({QStringLiteral("Dati"), QStringLiteral("Saņemšana-Pavadzīmju reģistrācija")});
        ASSERT_TRUE(registrs);
        bool redzeja = false;
        klerks.inDialog([&](testlib::Window& uzd) {
            redzeja = true;
            EXPECT_EQ(uzd.button(QStringLiteral("btDrukat"))->isEnabled(), var);
            if (!var) spiestVisu(klerks, uzd.widget());
            uzd.press(QStringLiteral("Aizvērt"));
        });
        klerks.on(registrs).press(QStringLiteral("Maks.uzd."));
        EXPECT_TRUE(redzeja);
        EXPECT_EQ(db::scalar<int>(c(), QStringLiteral("SELECT COUNT(*) FROM O_MAKSDOK")), bija);
        delete registrs;
        forma.reset();
    }
}
