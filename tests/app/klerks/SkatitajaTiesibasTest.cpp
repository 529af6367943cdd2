#include "Klasifikatori/klienti/KlientiDati.h"
#include "KlerkaFixture.h"
#include "documents/pasutijumi/PasutEditListForm.h"
#include "documents/pasutijumi/PasutijumiForm.h"
#include "platform/db/Sql.h"
#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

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
                            "SELECT COUNT(*) FROM O_APMPAV",
                            "SELECT COUNT(*) || ':' || COALESCE(SUM(ATKR_FLAG), 0) FROM O_PASPAV",
                            "SELECT COUNT(*) || ':' || COALESCE(SUM(ATKR_DAUDZ), 0) || ':' || "
                            "COALESCE(LIST(APSTIPRIN_DAUDZ), '') FROM O_PASPRC"})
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

// A view-only user is let type nothing that no save of his keeps: the client card's name and bank, an
// order line's quantity and price; the orders' export, which marks what it sends, is grey.
TEST_F(KlerkaDiena, ViewOnlyUserIsLetTypeNothingNoSaveKeeps) {
    Galvenais(QStringLiteral("SKATITAJS"), QStringLiteral("01_TFFF"));
    const QString bija = datuNospiedums(c());
    QWidget* saraksts =
        Atvert({QStringLiteral("Dati"), QStringLiteral("Saraksti"), QStringLiteral("Klienti")});
    ASSERT_TRUE(saraksts);
    testlib::Window s = klerks.on(saraksts);
    s.clickRow(s.findRow(QStringLiteral("Kafejnīca Rīts")));
    bool redzeja = false;
    klerks.inDialog([&](testlib::Window& karte) {
        redzeja = true;
        auto* nosaukums = karte.widget()->findChild<QLineEdit*>(QStringLiteral("edGNOS"));
        ASSERT_TRUE(nosaukums);
        EXPECT_TRUE(nosaukums->isReadOnly());
        nosaukums->setFocus();
        QTest::keyClicks(nosaukums, QStringLiteral("X"));
        EXPECT_EQ(nosaukums->text(), QStringLiteral("Kafejnīca Rīts"));
        auto* banka = karte.widget()->findChild<QComboBox*>(QStringLiteral("cbISBANKA"));
        ASSERT_TRUE(banka);
        EXPECT_FALSE(banka->isEnabled());
        karte.press(QStringLiteral("Aizvērt"));
    });
    s.press(QStringLiteral("Klienta rekvizīti"));
    EXPECT_TRUE(redzeja);
    delete saraksts;
    forma.reset();

    Galvenais(QStringLiteral("SKATITAJS"), QStringLiteral("17_TFFF"));
    auto* p = Atvert<TPasutijumi>({QStringLiteral("Dati"), QStringLiteral("Pasūtījumi")});
    ASSERT_TRUE(p);
    const QStringList izslegtas = testlib::disabledPopupCommands(p->grdO_PASPAV);
    EXPECT_TRUE(izslegtas.contains(QStringLiteral("Pasūtījumu eksports uz DRAVEX/Telema/Edisoft")))
        << izslegtas.join(", ").toStdString();
    QTabBar* lapas = p->PavadzimesPage->tabBar();
    QTest::mouseClick(lapas, Qt::LeftButton, {},
                      lapas->tabRect(p->PavadzimesPage->indexOf(p->Zovade)).center());
    QApplication::processEvents();
    ASSERT_EQ(p->PavadzimesPage->currentWidget(), p->Zovade);
    for (QComboBox* k : {p->cmbDaudzums, p->CenuIzvele})
        EXPECT_FALSE(k->isEnabled()) << k->objectName().toStdString();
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
         {QStringLiteral("Jauns"), QStringLiteral("Labot"), QStringLiteral("Dzēst"), QStringLiteral("Kopēt"),
          QStringLiteral("Attīrīt pārbaudes daudzumu"), QStringLiteral("Drukāt čeku"),
          QStringLiteral("Veidot čeku nodaļas katalogā")}},
        {"11_TFFF",
         {QStringLiteral("Dati"), QStringLiteral("Saņemšana-Pavadzīmju reģistrācija")},
         {QStringLiteral("Jauns"), QStringLiteral("Labot"), QStringLiteral("Dzēst"),
          QStringLiteral("Attīrīt pārbaudes daudzumu")}},
        {"13_TFFF",
         {QStringLiteral("Dati"), QStringLiteral("Pārvietošana")},
         {QStringLiteral("Attīrīt pārbaudes daudzumu")}},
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
                  var ? QStringLiteral("11_TFFF12_TTTF") : QStringLiteral("11_TFFF12_TFFF"));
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

namespace {
// The order list's row whose number is `nr` (the demonstration's supplier order is 4, its open buyers'
// order 2).
int pasutijumaRinda(testlib::Window& w, const QString& nr) {
    for (int i = 0; i < w.rows(QStringLiteral("grdO_PASPAV")); ++i)
        if (w.cell(i, QStringLiteral("Pasūtījuma Nr."), QStringLiteral("grdO_PASPAV")).trimmed() == nr)
            return i;
    return -1;
}

// In the list editor shown, January typed as its period: the row of order 2 whose approved quantity
// reads `apst`, or -1.
int sarakstaRinda(testlib::WindowDriver& klerks, const QString& apst) {
    if (!PasutEditList) return -1;
    testlib::showAndSettle(PasutEditList);
    testlib::Window s = klerks.on(PasutEditList);
    s.type(QStringLiteral("DatNo"), QStringLiteral("01.01.2026"));
    s.type(QStringLiteral("DatLidz"), QStringLiteral("31.01.2026"));
    for (int i = 0; i < s.rows(); ++i)
        if (s.cell(i, QStringLiteral("Pasūt. Nr.")) == QStringLiteral("2") &&
            s.cell(i, QStringLiteral("Apst.daudz.")) == apst)
            return i;
    return -1;
}
} // namespace

// A waybill made from an order marks the order delivered: its commands ask the right to edit orders
// and to add to the register the waybill goes to, the order's kind telling which; grey without
// either. A viewer of orders right-clicking the supplier order and choosing the command makes nothing.
TEST_F(KlerkaDiena, WaybillFromAnOrderAsksTheOrdersAndTheWaybillRegistersRights) {
    DemoDiena();
    struct Gadijums {
        const char* tiesibas;
        const char* pasutijums;
        bool var;
    };
    const Gadijums gadijumi[] = {
        {"17_TFFF", "4", false},        // looks at orders, no right on receiving
        {"17_TFFF11_TFTF", "4", false}, // may add receiving waybills, not edit orders
        {"17_TTFF11_TTFF", "4", false}, // may edit orders, not add receiving waybills
        {"17_TTFF11_TFTF", "4", true},  {"17_TTFF11_TFTF", "2", false}, // a buyers' order goes to sales
        {"17_TTFF18_TFTF", "2", true},
    };
    const QStringList komandas = {QStringLiteral("Veidot pavadzīmi"),
                                  QStringLiteral("Veidot pavadzīmi ar pasūtījuma datumu"),
                                  QStringLiteral("Veidot pavadzīmi ar piegādes termiņa datumu")};
    for (const Gadijums& g : gadijumi) {
        SCOPED_TRACE(std::string(g.tiesibas) + " order " + g.pasutijums);
        Galvenais(QStringLiteral("SKATITAJS"), QString::fromLatin1(g.tiesibas));
        const QString bija = datuNospiedums(c());
        auto* r = Atvert<TPasutijumi>({QStringLiteral("Dati"), QStringLiteral("Pasūtījumi")});
        ASSERT_TRUE(r);
        testlib::Window w = klerks.on(r);
        const int rinda = pasutijumaRinda(w, QString::fromLatin1(g.pasutijums));
        ASSERT_GE(rinda, 0);
        w.clickRow(rinda, QStringLiteral("grdO_PASPAV"));
        const QPoint kur = r->grdO_PASPAV->visualRect(r->grdO_PASPAV->model()->index(rinda, 1)).center();
        const QStringList ieslegtas = testlib::enabledPopupCommands(r->grdO_PASPAV, kur);
        for (const QString& k : komandas)
            EXPECT_EQ(ieslegtas.contains(k), g.var) << k.toStdString();
        // the FTP intake makes orders and the agents' split rewrites them: neither for one who only looks
        if (!QString::fromLatin1(g.tiesibas).contains(QLatin1String("17_TT")))
            for (const char* k : {"Pasūtījumu sadalīšana aģentiem komplektēšanai", "Datu saņemšana no FTP"})
                EXPECT_FALSE(ieslegtas.contains(QString::fromUtf8(k))) << k;
        // the clerk's path: chosen while offered, it must have written nothing
        if (!g.var && ieslegtas.contains(komandas[0])) testlib::choosePopup(r->grdO_PASPAV, komandas[0], kur);
        EXPECT_EQ(datuNospiedums(c()), bija) << klerks.shown().join(" | ").toStdString();
        delete r;
        forma.reset();
    }
}

// The order lines' list editor writes the orders' approved quantities: a viewer of orders finds the
// column read-only and changes nothing, one who may edit orders types 20 over with 19 and finds it
// after reopening.
TEST_F(KlerkaDiena, OrderLinesListEditorTakesTheOrdersRightToEdit) {
    DemoDiena();
    for (const bool labot : {false, true}) {
        SCOPED_TRACE(labot);
        Galvenais(QStringLiteral("SKATITAJS"), labot ? QStringLiteral("17_TTFF") : QStringLiteral("17_TFFF"));
        const QString bija = datuNospiedums(c());
        auto* r = Atvert<TPasutijumi>({QStringLiteral("Dati"), QStringLiteral("Pasūtījumi")});
        ASSERT_TRUE(r);
        testlib::choosePopup(r->grdO_PASPAV, QStringLiteral("Pasūtījumu labošana saraksta veidā"));
        const int rinda = sarakstaRinda(klerks, QStringLiteral("20"));
        ASSERT_GE(rinda, 0);
        testlib::Window s = klerks.on(PasutEditList);
        QTableWidgetItem* sunina = PasutEditList->grdPasutLabosanaSaraksts->item(rinda, 4);
        ASSERT_TRUE(sunina);
        EXPECT_EQ(bool(sunina->flags() & Qt::ItemIsEditable), labot);
        // typed where the cell takes it, the row left and the window closed as the clerk does
        if (sunina->flags() & Qt::ItemIsEditable) s.typeInCell(rinda, QStringLiteral("Apst.daudz."), "19");
        s.press(QStringLiteral("Aizvērt"));
        if (labot) {
            EXPECT_EQ(db::scalar<int>(c(), "SELECT COUNT(*) FROM O_PASPRC L JOIN O_PASPAV P ON P.ISN = "
                                           "L.ISPASPAV WHERE P.NR_PAVADZ = '2' AND L.APSTIPRIN_DAUDZ = 19"),
                      1);
            r->Komanda(QStringLiteral("LabotSaraksta"))->trigger();
            QApplication::processEvents();
            EXPECT_GE(sarakstaRinda(klerks, QStringLiteral("19")), 0);
            testlib::Window o = klerks.on(PasutEditList);
            o.press(QStringLiteral("Aizvērt"));
        } else {
            EXPECT_EQ(datuNospiedums(c()), bija);
        }
        delete PasutEditList;
        delete r;
        forma.reset();
    }
}

// The receiving register's commands that make a sales, transfer or return waybill of the current one
// ask the right to add to that register: grey for a receiving clerk without it, offered with it.
TEST_F(KlerkaDiena, WaybillFromAReceivingWaybillAsksItsRegistersRightToAdd) {
    DemoDiena();
    const QStringList komandas = {QStringLiteral("Izrakstīt (Pārdot) visu pavadzīmi"),
                                  QStringLiteral("Pārvietot iezīmētās pavadzīmes"),
                                  QStringLiteral("Izveidot atgriešanas pavadzīmi no cenu starpībām")};
    for (const bool var : {false, true}) {
        SCOPED_TRACE(var);
        Galvenais(QStringLiteral("SANEMEJS"),
                  var ? QStringLiteral("11_TTTF18_TFTF13_TFTF16_TFTF") : QStringLiteral("11_TTTF"));
        QWidget* r = Atvert({QStringLiteral("Dati"), QStringLiteral("Saņemšana-Pavadzīmju reģistrācija")});
        ASSERT_TRUE(r);
        const QStringList ieslegtas = testlib::enabledCommands(r);
        for (const QString& k : komandas)
            EXPECT_EQ(ieslegtas.contains(k), var) << k.toStdString();
        delete r;
        forma.reset();
    }
}
