/*
 * Drives the received waybills window the way a user does, from list, filter and search to new,
 * edit, save and delete, and compares the result with the database. Tests prepare rows, open the
 * window with logs(), put the datasets of o_pavadzDati on a row and call the click and exit
 * handlers or the buttons. Message boxes and modal pickers take their answers from queues that
 * must be filled before the call that opens them. Settings are written when the window is
 * destroyed and read when it is created, so tests of stored state rebuild it. Journal rows in
 * O_OPERACIJAS are counted to show that refused actions leave no trace.
 */
#include "Klasifikatori/preces/IzrakstSarakstsForm.h"
#include "common/atlase/AtlasesNosacijumi.h"
#include "common/data/MainFormDati.h"
#include "common/data/Vaicajumi.h"
#include "common/logi/Izskats.h"
#include "common/stock/TekAtlikumi.h"
#include "dialogs/AtlaseAtskForm.h"
#include "documents/sanemsana/PavadzFiltrsForm.h"
#include "platform/ui/Grid.h"
#include "platform/ui/RadioGroup.h"
#include "sesija/Vaicajumi.h"
#include "tests/documents/sanemsana/SanemsanaVide.h"
#include <QAction>
#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QTabWidget>
#include <QTest>
#include <algorithm>

namespace {

// The pickers of other kinds' windows: a small form that publishes the key a scripted answer gives it.
QStringList g_atvertie;
// Records the name of the window asked for, so a test can check which picker was opened. The form
// frees itself on closing.
QWidget* sanemAtvert(Window w, QWidget* owner) {
    g_atvertie << WindowAccessorName(w);
    auto* f = new ui::Form(owner, WindowAccessorName(w));
    f->setAttribute(Qt::WA_DeleteOnClose);
    return f;
}

class PavadzLogs : public SanemsanaVide {
protected:
    // The list of opened windows is global and would carry names over from the previous test, so
    // it is cleared here. The opener is replaced after the base setup and before a window exists.
    void SetUp() override {
        SanemsanaVide::SetUp();
        g_atvertie.clear();
        SetWindowOpener(&sanemAtvert);
    }
    // The next picker chooses this key.
    void izveleties(int k) {
        // The key is set as a property of the dialog before it reports Accepted, as a real picker
        // would do. Call this before the click that opens the picker.
        modals.answers.push_back([k](QDialog& d) {
            d.setProperty(PickedKeyProperty, k);
            return int(QDialog::Accepted);
        });
    }
    // Gives an empty string when nothing was shown, so a comparison with "" means that no message
    // appeared.
    QString zinas_pedeja() { return zinas.shown.isEmpty() ? QString() : zinas.shown.last(); }
    // Destroying the window makes it store its settings, and logs() builds a new one that reads
    // them. Pointers to the old window and its controls are invalid afterwards, so callers must
    // take o_pavadz again.
    void jaunsLogs() {
        delete o_pavadz;
        logs();
    }

    ui::ScriptedModal modals;
};

TEST_F(PavadzLogs, AtverasArDatiemUnPaneliSekoRindai) {
    galva("N1", QDate::currentDate(), nodA);
    const int h2 = galva("N2", QDate::currentDate(), nodB);
    galva("bez aģenta", QDate::currentDate(), nodA, 0, "ISAGENTS=NULL");
    To_pavadz* l = logs();
    db::DataSet& g = o_pavadzDati->O_PAVADZ;
    // a header without its agent row never shows: the list joins all three
    EXPECT_EQ(g.count(), 2);
    // Moving the dataset is enough to refresh the panel. The second waybill has a different
    // department from the first, so a panel stuck on another row would show.
    ASSERT_TRUE(g.locate(u"ISN", h2));
    EXPECT_EQ(l->shNodala->text(), "Veikals B");
    EXPECT_EQ(l->shPiegadatajs->text(), "Piegādātājs SIA");
    EXPECT_EQ(l->shAgents->text(), "Aģents");
    // no key: the designed columns stay; an empty stored list shows the first five
    EXPECT_TRUE(l->grdO_PAVADZ->isColumnVisible(5));
    {
        reg::RegKey k;
        ASSERT_TRUE(k.openKey("Software\\Tolvern\\Kalnavo\\PavadzOrder", true));
        k.writeString("SelLaukiO_PAVADZ", "");
    }
    // The column list is read at creation, so the stored value has an effect only on a new window.
    // Index 4 is the fifth column and still visible, index 5 is the first hidden one.
    jaunsLogs();
    l = o_pavadz;
    EXPECT_TRUE(l->grdO_PAVADZ->isColumnVisible(4));
    EXPECT_FALSE(l->grdO_PAVADZ->isColumnVisible(5));
    // the whole menu is there
    ASSERT_NE(l->Komanda("Preču kartiņa"), nullptr);
    EXPECT_TRUE(l->Komanda("3 D izvietojuma atskaite")->isEnabled());
    EXPECT_TRUE(l->Komanda("Apvienot iezīmētās pavadzīmes")->isEnabled());
    EXPECT_TRUE(l->Komanda("Turpināt meklēt pēc zovade nosaukuma")->isEnabled());
    // The spaces at the end are part of the caption, and the item is looked up by its full text.
    ASSERT_NE(l->Komanda("Noņemt pazīmi \"neapstiprināts\" iezīmētajām pavadzīmēm   "), nullptr);
}

TEST_F(PavadzLogs, TiesibasUnDynamicsPogas) {
    // D1 is a plain waybill, D2 has an outside ID and D3 a sending time. Either of the two values
    // must be enough to stop editing and deleting.
    const int h = galva("D1", QDate::currentDate());
    galva("D2", QDate::currentDate(), nodA, 0, "D365_ID='X-1'");
    galva("D3", QDate::currentDate(), nodA, 0, "D365_SENT=:S", {{"S", QDateTime::currentDateTime()}});
    struct Gadijums {
        const char* lietotajs;
        const char* tiesibas;
        const char* numurs;
        bool jauns, labot, dzest;
    };
    // In the rights text the second letter after the underscore governs editing: TTFF allows it
    // and TFTT does not. The last two letters cover new and delete, and an empty text grants
    // nothing. ADMIN needs no rights text, yet even ADMIN cannot edit or delete D2 and D3, while a
    // new waybill stays possible.
    const Gadijums gadijumi[] = {
        {"ADMIN", "", "D1", true, true, true},         {"ADMIN", "", "D2", true, false, false},
        {"ADMIN", "", "D3", true, false, false},       {"JANIS", "11_TTFF", "D1", false, true, false},
        {"JANIS", "11_TFTT", "D1", true, false, true}, {"JANIS", "11_TFTT", "D3", true, false, false},
        {"JANIS", "", "D1", false, false, false},
    };
    (void)h;
    for (const Gadijums& c : gadijumi) {
        SCOPED_TRACE(QString("%1 %2 %3").arg(c.lietotajs, c.tiesibas, c.numurs).toStdString());
        d.LietotajaVards = c.lietotajs;
        d.LietotajaTiesibas = c.tiesibas;
        // The window is rebuilt after the user and rights change, so the buttons are checked on a
        // window created for this case.
        jaunsLogs();
        ASSERT_TRUE(o_pavadzDati->O_PAVADZ.locate(u"NR_PAVADZ", QString(c.numurs)));
        EXPECT_EQ(o_pavadz->BtNew->isEnabled(), c.jauns);
        EXPECT_EQ(o_pavadz->BtEdit->isEnabled(), c.labot);
        EXPECT_EQ(o_pavadz->BtDelete->isEnabled(), c.dzest);
        // Save belongs to a running edit, so it is off here whatever the rights are.
        EXPECT_FALSE(o_pavadz->BtSave->isEnabled());
    }
}

TEST_F(PavadzLogs, RinduKrasas) {
    // Turns on three colour rules, with a different colour for each, so a wrong rule cannot pass
    // by giving the same colour.
    d.SANEMCOLOR1FLAG = d.SANEMCOLOR3FLAG = d.SANEMCOLOR4FLAG = true;
    d.SANEMCOLOR1 = 0x0000FF; // blue-green-red: red
    d.SANEMCOLOR3 = 0xFF0000; // blue
    d.SANEMCOLOR4 = 0x00FF00; // green
    const QDate vakar = QDate::currentDate().addDays(-1);
    galva("K1", vakar, nodA, 0, "KOPSUMMA=100, APMAKS_SUM=99.995, APM_LIDZ=NULL");
    // Here 100 - 99.98 leaves 0.02, which is above a cent, while K1 stays below it. The two rows
    // enclose the limit from both sides.
    galva("K2", vakar, nodA, 0, "KOPSUMMA=100, APMAKS_SUM=99.98, APM_LIDZ=NULL");
    galva("K3", vakar, nodA, 0, "KOPSUMMA=100, APMAKS_SUM=50, APM_LIDZ=:A", {{"A", QDate::currentDate()}});
    galva("K4", vakar, nodA, 0, "PZ_BLOK='T'");
    const int h = galva("K5", vakar, nodA, 0, "PVN_REVERSS='T'");
    rinda(h, preceX, 1, 10);
    // This update hits the lines the waybill has at this moment, which is just the first one. It
    // must run before the other two lines are added, or they would turn into reverse VAT lines
    // too.
    izpildit("UPDATE O_PRECE SET PVN_REVERSS=1 WHERE ISPAVADZ=:H", {{"H", h}});
    rinda(h, preceY, 1, 20); // sale price 15 below the purchase price
    // The purchase price 5 is below the sale price, so this line has no price reason for a colour
    // and shows the label flag alone.
    const int r3 = rinda(h, preceY, 1, 5);
    izpildit("UPDATE O_PRECE SET FLAG_PLZIME='T' WHERE ISN=:R", {{"R", r3}});
    To_pavadz* l = logs();
    l->Filtrs()->chkVisiApmLidz->setChecked(true); // waybills without a pay-by date
    // A changed filter box does not rebuild the list by itself here, so the list is made again.
    // The 0 means that no particular waybill is to be found afterwards.
    l->MakeO_PAVADZSQL(0, false);
    db::DataSet& g = o_pavadzDati->O_PAVADZ;
    // Finds the waybill by number and asks for the colour of its row. No colour becomes an invalid
    // QColor, so it can be compared like the others. EXPECT is used because ASSERT does not
    // compile in a function that returns a value.
    auto krasa = [&](const char* nr) -> QColor {
        EXPECT_TRUE(g.locate(u"NR_PAVADZ", QString(nr)));
        return l->GalvasKrasa(g, g.row()).value_or(QColor());
    };
    EXPECT_EQ(krasa("K1"), QColor());          // 0.005 left is not more than a cent
    EXPECT_EQ(krasa("K2"), QColor(Qt::red));   // unpaid, empty pay-by date counts as overdue
    EXPECT_EQ(krasa("K3"), QColor());          // due today, not overdue yet
    EXPECT_EQ(krasa("K4"), QColor(0, 255, 0)); // locked
    // The goods page shows the lines of the current waybill, so K5 has to be the current row
    // before the page is opened.
    ASSERT_TRUE(g.locate(u"ISN", h));
    l->Lapas->setCurrentWidget(l->tabPreces);
    db::DataSet& r = o_pavadzDati->O_PRECE;
    ASSERT_EQ(r.count(), 3);
    QList<QColor> k;
    for (int i = 0; i < 3; ++i)
        k << l->RindasKrasa(r, i).value_or(QColor());
    // In the order of entry: reverse VAT gives blue, a sale price below the purchase price red and
    // a printed shelf label green.
    EXPECT_EQ(k, QList<QColor>({QColor(0, 0, 255), QColor(Qt::red), QColor(Qt::green)}));
}

TEST_F(PavadzLogs, SummuPanelisValutaUnAtraMeklesana) {
    const int h = galva("V1", QDate::currentDate());
    // The lines add up to 2 * 10 + 1 * 10 = 30, and with 21 % VAT to 36.30. The label pads the sum
    // to ten characters, hence the leading spaces in the expected text.
    rinda(h, preceX, 2, 10);
    rinda(h, preceY, 1, 10);
    izpildit("UPDATE N_KLPREC SET GNOS='Zīmulis', ARTIKULS7='Z-7' WHERE ISN=:P", {{"P", preceY}});
    To_pavadz* l = logs();
    ASSERT_TRUE(o_pavadzDati->O_PAVADZ.locate(u"ISN", h));
    l->Lapas->setCurrentWidget(l->tabPreces);
    EXPECT_EQ(l->RinduPavadzISN, h);
    EXPECT_EQ(l->shKopa->text(), "     36.30");
    // While no line is in another currency, the currency sum shows dashes instead of a zero.
    EXPECT_EQ(l->shValutBezPVN->text(), "--.--");
    EXPECT_TRUE(l->windowTitle().endsWith("-V1-Piegādātājs SIA"));
    // a line in another currency shows the currency sums
    rinda(h, preceX, 1, 8, "USD", 0.8);
    commit();
    // The line was written past the window, so the sums have to be asked for again after the
    // commit.
    l->RaditPavadzimesSummas();
    EXPECT_EQ(l->shValutBezPVN->text(), "     40.00");

    db::DataSet& r = o_pavadzDati->O_PRECE;
    // The quick search ignores case and looks in several fields: "z-7" meets the article Z-7 and
    // "zīm" the beginning of the name Zīmulis. The calls alternate between the two goods, so a
    // search that does not move is noticed. A text with no match leaves the current line where it
    // was.
    l->AtraMeklesana("z-7");
    EXPECT_EQ(r.field(u"ISPRECE").asInt(), preceY);
    l->AtraMeklesana("x1");
    EXPECT_EQ(r.field(u"ISPRECE").asInt(), preceX);
    l->AtraMeklesana("zīm");
    EXPECT_EQ(r.field(u"ISPRECE").asInt(), preceY);
    l->AtraMeklesana("nav tāda");
    EXPECT_EQ(r.field(u"ISPRECE").asInt(), preceY);
}

TEST_F(PavadzLogs, JaunaPavadzimeNoIzvelemLidzSaglabasanai) {
    // These supplier terms are what the new waybill must take over once the supplier is chosen:
    // days to pay, discount, packaging and transport costs, and the monthly limit.
    izpildit(
        "UPDATE N_KLIENT SET KONSIGN=30, ATLAIDE=-2, FASESIZM=10, TRANSPIZM=20, MAXPARADS=1000 WHERE ISN=:K",
        {{"K", piegadatajs}});
    // This waybill alone is already above the limit of 1000 for the month, so the save below has
    // to warn.
    galva("Cits", QDate::currentDate(), nodA, 0, "KOPSUMMA=1200");
    To_pavadz* l = logs();
    // The last used department and agent are offered for a new waybill, so the department name is
    // there before anything is picked.
    l->PedejaNodala = nodA;
    l->PedejaisAgents = agents;
    l->BtNewClick();
    db::DataSet& g = o_pavadzDati->O_PAVADZ;
    EXPECT_EQ(g.state(), db::DataSet::State::Insert);
    // The internal number is proposed from the department, and InterNrNoNodalas remembers that it
    // was not typed by the user. The flag must be down again after the save.
    EXPECT_EQ(g.field(u"INTERPAVNR").asString(), "7");
    EXPECT_TRUE(l->InterNrNoNodalas);
    EXPECT_EQ(l->shNodala->text(), "Noliktava A");
    EXPECT_TRUE(l->BtSave->isEnabled());
    EXPECT_FALSE(l->BtNew->isEnabled());
    // Leaving the received date also fills the waybill date, which was not entered.
    l->DAT_SANEMExit();
    EXPECT_EQ(g.field(u"DAT_PAVADZ").asDate(), QDate::currentDate());

    // a buyer is refused by the save; then the supplier through its code
    izveleties(pircejs);
    l->BtPiegadatajsClick();
    EXPECT_EQ(g_atvertie, QStringList({"Getn_klientSaraksts"}));
    l->EditNR_PAVADZ->setText("P-1");
    g.field(u"NR_PAVADZ").setValue("P-1");
    l->BtSaveClick();
    EXPECT_EQ(zinas_pedeja(), "Dotais klients ir atzīmēts kā pircējs !!!");
    EXPECT_TRUE(g.editing());
    // The code is resolved when the field is left and replaces the buyer chosen before.
    l->ShIdKods->setText("PIEGĀ");
    l->ShIdKodsExit();
    EXPECT_EQ(g.field(u"ISKLIENT").asInt(), piegadatajs);
    // The terms arrive with the client: 30 days are added to today, VAT on packaging is 10 * 0.21
    // = 2.1 and on transport 20 * 0.21 = 4.2, and the discount -2 goes into PIECENOJ.
    EXPECT_EQ(g.field(u"APM_LIDZ").asDate(), QDate::currentDate().addDays(30));
    EXPECT_DOUBLE_EQ(g.field(u"TARAS_18").asDouble(), 2.1);
    EXPECT_DOUBLE_EQ(g.field(u"TRANSP_18").asDouble(), 4.2);
    EXPECT_EQ(g.field(u"ISAPMAKSVEIDS").asInt(), 1);
    EXPECT_DOUBLE_EQ(g.field(u"PIECENOJ").asDouble(), -2);

    // the same number exists: No writes nothing
    galva("P-1", QDate(2020, 1, 1), nodB);
    commit();
    zinas.answers = {ui::No};
    zinas.clear();
    l->BtSaveClick();
    // Two messages appear in one save. The limit warning comes first and does not stop it, and the
    // question about the number comes last and takes the answer No.
    EXPECT_EQ(zinas.shown.last(), "Tāda pavadzīme jau ir ievadīta. Vai apstiprināt šo ?");
    EXPECT_TRUE(zinas.shown.first().startsWith(
        "Šim klientam tiek pārsniegts mēneša pavadzīmju summu limits.\n Limits "
        "ir 1000 Mēneša summa ir 1200"));
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_PAVADZ WHERE NR_PAVADZ='P-1'"), 1);
    EXPECT_TRUE(g.editing());

    zinas.answers = {ui::Yes};
    l->BtSaveClick();
    // The department is part of the condition, because the twin in the other department has the
    // same number.
    const int isn =
        int(skaitlis("SELECT MAX(ISN) FROM O_PAVADZ WHERE NR_PAVADZ='P-1' AND ISNODALA=:N", {{"N", nodA}}));
    EXPECT_FALSE(g.editing());
    // the window keeps no plain cursor open after its save: its saves end the shared transaction
    EXPECT_FALSE(c().shared().mustRetain());
    EXPECT_EQ(g.field(u"ISN").asInt(), isn);
    // The stored internal number is right-aligned to ten characters, while the field in the window
    // holds the bare 7. The numbers in other rows of these tests are padded the same way.
    EXPECT_EQ(db::scalar<QString>(c(), "SELECT INTERPAVNR FROM O_PAVADZ WHERE ISN=:I", {{"I", isn}}),
              "         7");
    // A new waybill leaves exactly one "J" row in the journal, and the window goes on to the goods
    // page for its lines.
    EXPECT_EQ(operacijas("J", isn), 1);
    EXPECT_EQ(l->Lapas->currentWidget(), l->tabPreces);
    EXPECT_FALSE(l->InterNrNoNodalas);
    EXPECT_EQ(l->PedejaNodala, nodA);

    // the next new waybill of the department: its number is asked about only within the department
    l->Lapas->setCurrentWidget(l->tabPavadzimes);
    galva("Cita nodaļa", QDate::currentDate(), nodB, 0, "INTERPAVNR='         8'");
    commit();
    l->BtNewClick();
    // The department's number moved on from 7 to 8 with the first save.
    EXPECT_EQ(g.field(u"INTERPAVNR").asString(), "8");
    l->BtSaveClick();
    EXPECT_EQ(zinas_pedeja(), "Nav ievadīts pavadzīmes numurs !!!");
    // Ends the insert that the refused save left open, so the window is not taken down with a
    // half-entered record.
    g.cancel();
}

TEST_F(PavadzLogs, LabosanaNodalaIzmainuZurnalsUnIeksejaisNumurs) {
    // Both waybills have internal number 42, but in different departments. Moving E1 to the second
    // department brings them together.
    const int h = galva("E1", QDate::currentDate(), nodA, 0, "INTERPAVNR='        42'");
    rinda(h, preceX, 4);
    galva("E2", QDate::currentDate(), nodB, 0, "INTERPAVNR='        42'");
    commit();
    // Stock is calculated in full before the edit, so that the save has correct balances to
    // change.
    PrarekinatTekAtlikumus(GalvenaisSavienojums(d), d.TRAN_APREKINS());
    To_pavadz* l = logs();
    db::DataSet& g = o_pavadzDati->O_PAVADZ;
    ASSERT_TRUE(g.locate(u"ISN", h));
    l->BtEditClick();
    ASSERT_EQ(g.state(), db::DataSet::State::Edit);
    izveleties(nodB);
    l->BtNodalaClick();
    EXPECT_EQ(l->shNodala->text(), "Veikals B");
    l->EditNR_PAVADZ->setText("E1");
    // another waybill holds internal number 42: No leaves everything as it was
    zinas.answers = {ui::No};
    l->BtSaveClick();
    EXPECT_EQ(zinas_pedeja(),
              "Ar tādu iekšējās pavadzīmes Nr pavadzīme jau ir ievadīta. Vai apstiprināt šo ?");
    EXPECT_TRUE(g.editing());
    // The journal row belongs to a finished save, so the answer No must not leave one.
    EXPECT_EQ(operacijas("L", h), 0);
    zinas.answers = {ui::Yes};
    l->BtSaveClick();
    EXPECT_FALSE(g.editing());
    EXPECT_EQ(skaitlis("SELECT ISNODALA FROM O_PAVADZ WHERE ISN=:H", {{"H", h}}), nodB);
    // The journal keeps the changes as field, old value and new value, so the move of the
    // department can be read from it.
    const QString izmainas = db::scalar<QString>(
        c(), "SELECT PIEZIMES2 FROM O_OPERACIJAS WHERE TAUSTINS='L' AND ISN_BAZE=:H", {{"H", h}});
    EXPECT_TRUE(izmainas.contains(QString("ISNODALA:%1->%2").arg(nodA).arg(nodB))) << qPrintable(izmainas);
    const QString pec = tekAtlikumi();
    // The four pieces must now stand in the new department, as the save itself moves the stock.
    EXPECT_TRUE(pec.contains(QString("%1/%2/F=4").arg(preceX).arg(nodB))) << qPrintable(pec);
    // A full recalculation must give the same text as the balances the save left behind. A
    // difference would mean that the step by step update drifts from the real documents.
    PrarekinatTekAtlikumus(GalvenaisSavienojums(d), d.TRAN_APREKINS());
    EXPECT_EQ(pec, tekAtlikumi());

    // a picked 3D place is no department
    izpildit("UPDATE N_DEPART SET FLAG_3D='T' WHERE ISN=:N", {{"N", nodA}});
    commit();
    l->BtEditClick();
    izveleties(nodA);
    l->BtNodalaClick();
    EXPECT_EQ(zinas_pedeja(), "Lūdzu izvēlaties nodaļu, nevis 3D vietu !!!");
    // The refused choice must not touch the field, so the department saved before is still there.
    EXPECT_EQ(g.field(u"ISNODALA").asInt(), nodB);
    g.cancel();

    // a locked day refuses the edit
    ievietot("INSERT INTO O_DIENAS (DATUMS, FLAG) VALUES (:D, 'T')", {{"D", QDate::currentDate()}});
    commit();
    l->BtEditClick();
    EXPECT_EQ(zinas_pedeja(), "Datums ir bloķēts, labošanu izdarīt nedrīkst !!!");
    EXPECT_FALSE(g.editing());
}

TEST_F(PavadzLogs, DzesanaTikaiPecJaUnBezAtteikumaZurnala) {
    const QDate sodien = QDate::currentDate();
    const int arRindu = galva("R1", sodien);
    rinda(arRindu, preceX, 1);
    const int apmaksata = galva("R2", sodien, nodA, 0, "APMAKS_SUM=5");
    const int tuksa = galva("R3", sodien);
    To_pavadz* l = logs();
    db::DataSet& g = o_pavadzDati->O_PAVADZ;
    // One attempt to delete: the row, the scripted answers, the message expected last and whether
    // the waybill is still there afterwards.
    struct Gadijums {
        int isn;
        std::deque<ui::Btn> atbildes;
        QString zina;
        bool palika;
    };
    // The first two cases have no answers, because they must be refused without a question. The
    // empty waybill comes twice and the order matters: No has to leave it in place for the Yes
    // that follows.
    const Gadijums gadijumi[] = {
        {arRindu, {}, "Sākumā jāizdzēš zovade, pēc tam var dzēst pavadzīmes galvu !!!", true},
        {apmaksata, {}, "Pavadzīmi ar apmaksu dzēst nedrīkst !!!", true},
        {tuksa, {ui::No}, "Vai tiešām vēlaties dzēst šo ierakstu ?", true},
        {tuksa, {ui::Yes}, "Vai tiešām vēlaties dzēst šo ierakstu ?", false},
    };
    for (const Gadijums& c : gadijumi) {
        SCOPED_TRACE(c.isn);
        ASSERT_TRUE(g.locate(u"ISN", c.isn));
        zinas.answers = c.atbildes;
        l->BtDeleteClick();
        EXPECT_EQ(zinas_pedeja(), c.zina);
        EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_PAVADZ WHERE ISN=:I", {{"I", c.isn}}), c.palika ? 1 : 0);
        // The journal gets a "D" row just when the waybill is really gone, so the two counts are
        // opposite in every case.
        EXPECT_EQ(operacijas("D", c.isn), c.palika ? 0 : 1);
    }
}

TEST_F(PavadzLogs, KartosanaFiltraPaplasinasanaUnRegistrs) {
    const int marts = galva("M1", QDate(2024, 3, 10));
    galva("A1", QDate(2024, 4, 10), nodA, 0, "APM_LIDZ=DAT_SANEM");
    To_pavadz* l = logs();
    db::DataSet& g = o_pavadzDati->O_PAVADZ;
    EXPECT_EQ(g.count(), 2);
    // The first click sorts by the date upwards, with the number as second key, and both headings
    // turn bold. The second click turns the order round, so the April waybill comes first.
    l->grdO_PAVADZTitleClick("DAT_SANEM");
    EXPECT_EQ(l->TreknieVirsraksti(l->grdO_PAVADZ), QStringList({"DAT_SANEM", "NR_PAVADZ"}));
    EXPECT_EQ(g.value(0, u"NR_PAVADZ").toString(), "M1");
    l->grdO_PAVADZTitleClick("DAT_SANEM");
    EXPECT_EQ(g.value(0, u"NR_PAVADZ").toString(), "A1");
    EXPECT_EQ(g.field(u"ISN").asInt(), marts); // the current waybill stays current

    // a filter on April: saving the March waybill moves the filter to its day
    To_pavadzFiltrs* f = l->Filtrs();
    f->DatSanemNo->setDate(QDate(2024, 4, 1));
    f->DatSanemLidz->setDate(QDate(2024, 4, 30));
    // With false the filter stays as it is, so the March waybill is not listed even though its key
    // is given. With true, as after a save, the filter gives way and the waybill becomes current.
    l->MakeO_PAVADZSQL(marts, false);
    EXPECT_EQ(g.count(), 1);
    l->MakeO_PAVADZSQL(marts, true);
    EXPECT_EQ(zinas_pedeja(), "Esošais filtrs tiek pārlikts uz pavadzīmes datumu !!!");
    EXPECT_EQ(g.field(u"ISN").asInt(), marts);
    EXPECT_EQ(f->DatSanemLidz->date(), QDate(2024, 3, 10));
    // The March waybill was entered without a pay-by date, so moving the received range alone
    // could still hide it. The pay-by limit is therefore lifted too.
    EXPECT_TRUE(f->chkVisiApmLidz->isChecked());

    // a stored order that is no column falls back to the default order, and the list still opens
    l->Kartiba = "NR_PAVADZ; DELETE FROM O_PAVADZ";
    l->MakeO_PAVADZSQL(0, false);
    EXPECT_TRUE(g.active());
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_PAVADZ"), 2);

    // what the register stores at its end it reads at its next creation
    l->Kartiba = "KLIENTS DESCENDING";
    l->Filtrs()->rgApmaksats->setItemIndex(2);
    l->PedejaNodala = nodB;
    l->PedejaisAgents = agents;
    l->chkShAtlikums->setChecked(true);
    // From here on l and f point to freed windows, and the checks go through o_pavadz.
    jaunsLogs();
    EXPECT_EQ(o_pavadz->Kartiba, "KLIENTS DESCENDING");
    EXPECT_EQ(o_pavadz->PedejaNodala, nodB);
    EXPECT_EQ(o_pavadz->PedejaisAgents, agents);
    EXPECT_TRUE(o_pavadz->chkShAtlikums->isChecked());
    EXPECT_EQ(o_pavadz->TreknieVirsraksti(o_pavadz->grdO_PAVADZ), QStringList({"KLIENTS"}));
    // and so does the filter: the moved received range and the pay-by "Visi", the payment choice
    EXPECT_EQ(o_pavadz->Filtrs()->DatSanemNo->date(), QDate(2024, 3, 10));
    EXPECT_TRUE(o_pavadz->Filtrs()->chkVisiApmLidz->isChecked());
    EXPECT_EQ(o_pavadz->Filtrs()->rgApmaksats->itemIndex(), 2);
    EXPECT_FALSE(o_pavadz->Filtrs()->chkSanemDatVisi->isChecked());
}

// The shared selection dialog belongs to the window that first opened it; the list and its filter
// outlive it without reading or clearing its freed choices.
TEST_F(PavadzLogs, SarakstsUnFiltrsPardzivoAtlasesIpasnieku) {
    // This widget opens the selection dialog first and so becomes its owner. Freeing it later
    // takes the dialog along while the register is still open.
    auto cits = std::make_unique<QWidget>();
    ASSERT_NE(RaditAtlaseAtsk(cits.get(), c(), d.LietotajaDati()), nullptr);
    To_pavadz* l = logs();
    EXPECT_NE(l->Atlase(), nullptr);
    cits.reset();
    // The register must notice that the dialog is gone and return null, not an old pointer. The
    // filter click and the new list after it have to work without the dialog.
    EXPECT_EQ(l->Atlase(), nullptr);
    l->Filtrs()->chkVisiKlientiClick();
    l->MakeO_PAVADZSQL(0, false);
    EXPECT_TRUE(o_pavadzDati->O_PAVADZ.active());
}

TEST_F(PavadzLogs, FiltraIzvelesUnMeklesana) {
    const int cits = klients("Cits", "F", "F");
    galva("S1", QDate(2024, 3, 10), nodA);
    const int s2 = galva("S2", QDate(2024, 3, 12), nodB, cits);
    // The same goods stand on two lines of one waybill, to show below whether the search counts
    // waybills or lines.
    rinda(s2, preceY, 1);
    rinda(s2, preceY, 2);
    To_pavadz* l = logs();
    db::DataSet& g = o_pavadzDati->O_PAVADZ;
    To_pavadzFiltrs* f = l->Filtrs();
    izveleties(cits);
    f->btKlientsClick();
    EXPECT_EQ(f->shKlients->text(), "Cits");
    l->MakeO_PAVADZSQL(0, false);
    // The chosen client limits the list to S2. Ticking "all clients" and calling its handler
    // brings S1 back.
    EXPECT_EQ(g.count(), 1);
    f->chkVisiKlienti->setChecked(true);
    // The handler is called directly after the box is set, so the filter drops the client before
    // the list is made again.
    f->chkVisiKlientiClick();
    l->MakeO_PAVADZSQL(0, false);
    EXPECT_EQ(g.count(), 2);

    // goods search: the waybill with two lines of the goods is found twice in a row
    To_pavadzMeklet* m = l->Meklet();
    izveleties(preceY);
    m->btPreceClick();
    // Search kind 3 goes by the goods picked above, and kind 2, used at the end, by the waybill
    // number.
    m->rgVeids->setItemIndex(3);
    ASSERT_TRUE(g.locate(u"NR_PAVADZ", QString("S1")));
    m->btMekletClick();
    EXPECT_EQ(g.field(u"ISN").asInt(), s2);
    // The list goes back to its first row, so the continued search has S2 to find again.
    g.first();
    l->TurpinatMekletPecZovade();
    EXPECT_EQ(g.field(u"ISN").asInt(), s2);
    zinas.clear();
    // The search moves on by waybill: after S2 nothing is left, although S2 has a second line with
    // the same goods.
    l->TurpinatMekletPecZovade();
    EXPECT_EQ(zinas_pedeja(), "Nav atrasts !!!");

    m->rgVeids->setItemIndex(2);
    // Typed in lower case and still found as S1, so the number search ignores case.
    m->MeklNrPavadz->setText("s1");
    m->btMekletClick();
    EXPECT_EQ(g.field(u"NR_PAVADZ").asString(), "S1");
}

} // namespace

namespace {

TEST_F(PavadzLogs, AizturetaRindaNeizdevusiesDzesanaUnSarakstaRezerve) {
    const int h = galva("B1", QDate::currentDate());
    const int dzesama = galva("B2", QDate::currentDate());
    // The trigger refuses to delete B2 and lets other waybills through. The window learns of this
    // from the database, after the user has already said Yes.
    definet({"CREATE EXCEPTION E_SAN_DZEST 'dzēšana aizliegta'",
             "CREATE TRIGGER T_SAN_DZEST FOR O_PAVADZ BEFORE DELETE AS BEGIN IF (OLD.NR_PAVADZ = "
             "'B2') THEN EXCEPTION E_SAN_DZEST; END"});
    d.LietotajaVards = "JANIS";
    d.LietotajaTiesibas = "11_TTTT";
    To_pavadz* l = logs();
    db::DataSet& g = o_pavadzDati->O_PAVADZ;

    // another workstation holds the row: the user is told so and keeps the edit
    std::unique_ptr<db::Connection> otra = db::Connection::attach(c().params());
    db::Transaction t(*otra);
    t.start();
    db::Query q(*otra, "UPDATE O_PAVADZ SET KOMENTARS='cits' WHERE ISN=:H", &t);
    q.setParam(u"H", h);
    q.exec();
    ASSERT_TRUE(g.locate(u"ISN", h));
    // The edit starts in spite of the lock, as the conflict shows up only when the save writes the
    // row.
    l->BtEditClick();
    l->EditNR_PAVADZ->setText("B1");
    g.field(u"KOMENTARS").setValue("mans");
    l->BtSaveClick();
    EXPECT_EQ(zinas_pedeja(), "Šo pavadzīmi pašlaik labo cita darbstacija, saglabāt neizdevās !!!");
    EXPECT_TRUE(g.editing());
    EXPECT_EQ(operacijas("L", h), 0);
    // The rollback frees the row and drops the other station's comment. The same edit is then
    // saved without being entered again, and this time it gets its journal row.
    t.rollback();
    l->BtSaveClick();
    EXPECT_FALSE(g.editing());
    EXPECT_EQ(db::scalar<QString>(c(), "SELECT KOMENTARS FROM O_PAVADZ WHERE ISN=:H", {{"H", h}}), "mans");
    EXPECT_EQ(operacijas("L", h), 1);

    // a delete the database refuses leaves no "D" row
    ASSERT_TRUE(g.locate(u"ISN", dzesama));
    zinas.answers = {ui::Yes};
    l->BtDeleteClick();
    EXPECT_TRUE(zinas_pedeja().startsWith("Dzēšana netiks izdarīta")) << qPrintable(zinas_pedeja());
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_PAVADZ WHERE ISN=:I", {{"I", dzesama}}), 1);
    EXPECT_EQ(operacijas("D", dzesama), 0);

    // a list that cannot be built falls back to the user's waybills and says why
    l->Atlase()->KlientsWhere = db::Condition().add("NAV_TADAS_KOLONNAS", db::Op::Equal, {1});
    zinas.clear();
    l->MakeO_PAVADZSQL(0, false);
    EXPECT_EQ(g.count(), 2);
    ASSERT_FALSE(zinas.shown.isEmpty());
    EXPECT_TRUE(zinas.shown.last().contains("To_pavadz::MakeO_PAVADZSQL")) << qPrintable(zinas.shown.last());
}

TEST_F(PavadzLogs, LabojumsKoNeizdevasApstiprinatAtstajBezZurnala) {
    // the edit is refused at its commit, after the change list has been taken
    const int h = galva("C1", QDate::currentDate());
    // The update itself goes through and merely sets a mark in the transaction context. The commit
    // trigger reads the mark and raises the error, so the failure comes as late as it can, when
    // the journal row has been prepared.
    definet({"CREATE EXCEPTION E_SAN_COMMIT 'apstiprināšana atteikta'",
             "CREATE TRIGGER T_SAN_COMMIT_AU FOR O_PAVADZ AFTER UPDATE AS DECLARE R INTEGER; BEGIN IF "
             "(NEW.KOMENTARS = 'atteikt') THEN R = RDB$SET_CONTEXT('USER_TRANSACTION', 'SAN_ATTEIKT', "
             "'1'); END",
             "CREATE TRIGGER T_SAN_COMMIT ON TRANSACTION COMMIT AS BEGIN IF (RDB$GET_CONTEXT("
             "'USER_TRANSACTION', 'SAN_ATTEIKT') = '1') THEN EXCEPTION E_SAN_COMMIT; END"});
    To_pavadz* l = logs();
    db::DataSet& g = o_pavadzDati->O_PAVADZ;
    ASSERT_TRUE(g.locate(u"ISN", h));
    l->BtEditClick();
    l->EditNR_PAVADZ->setText("C1");
    g.field(u"KOMENTARS").setValue("atteikt");
    l->BtSaveClick();
    EXPECT_TRUE(zinas_pedeja().contains("apstiprināšana atteikta")) << qPrintable(zinas_pedeja());
    // Another connection sees committed data alone, so it shows what really stayed in the
    // database. Neither the new comment nor an "L" row may be there.
    auto cits = tdb.connect();
    EXPECT_EQ(
        db::scalar<QString>(*cits, "SELECT COALESCE(KOMENTARS, '') FROM O_PAVADZ WHERE ISN=:H", {{"H", h}}),
        "");
    EXPECT_EQ(db::scalar<int>(*cits, "SELECT COUNT(*) FROM O_OPERACIJAS WHERE TAUSTINS='L' AND ISN_BAZE=:H",
                              {{"H", h}}),
              0);
}

TEST_F(PavadzLogs, IzmersCentrsUnGalvenaisLogs) {
    // nothing stored: the designed size at 99 %, on a screen too small for it the top left corner
    To_pavadz* l = Geto_pavadz(nullptr, d);
    EXPECT_EQ(l->size(), QSize(1047, 702));
    const QRect ekrans = l->screen()->geometry();
    // The window is centred, but not past the left or top edge. On a screen 800 wide, (800 - 1047)
    // / 2 gives -123, and the maximum puts the window at the left edge instead.
    EXPECT_EQ(l->pos(), QPoint(std::max(ekrans.left(), ekrans.left() + (ekrans.width() - 1047) / 2),
                               std::max(ekrans.top(), ekrans.top() + (ekrans.height() - 702) / 2)));
    EXPECT_EQ(l->maximumWidth(), QWIDGETSIZE_MAX); // no main window: nothing to fit under

    l->show();
    // The same place is checked again after show, because showing the window must not move it.
    EXPECT_EQ(l->pos(), QPoint(std::max(ekrans.left(), ekrans.left() + (ekrans.width() - 1047) / 2),
                               std::max(ekrans.top(), ekrans.top() + (ekrans.height() - 702) / 2)));

    // the size left at the end comes back unscaled (the laid out window is wider than the screen), and
    // the place where the user left it
    l->resize(1200, 600);
    l->move(ekrans.left(), ekrans.top() + 20);
    // The stored size must come back exactly: scaling it to 99 % again would give 1188 instead of
    // 1200, and the window would shrink with every opening.
    jaunsLogs();
    EXPECT_EQ(o_pavadz->size(), QSize(1200, 600));
    EXPECT_EQ(o_pavadz->pos(), QPoint(ekrans.left(), ekrans.top() + 20));

    // with the main window kept in view, a resize fits the register under it
    ui::Form galvenais(nullptr, QStringLiteral("MainForm"));
    // The main window takes the top 120 pixels and is 1200 wide. Both numbers come back below as
    // the register's top and its greatest width.
    galvenais.setGeometry(0, 0, 1200, 120);
    UzstaditLoguIzskatu({12, true});
    // The look of windows is a global setting, so it is put back on leaving the test, also after a
    // failed ASSERT.
    const auto atpakal = qScopeGuard([] { UzstaditLoguIzskatu({}); });
    // The window is first placed at 30, under the main window's area. The resize that follows is
    // what moves it down to 120.
    o_pavadz->move(10, 30);
    o_pavadz->resize(1000, 500);
    EXPECT_EQ(o_pavadz->maximumWidth(), 1200);
    EXPECT_EQ(o_pavadz->pos().y(), 120);
}

} // namespace

namespace {

// "No saraksta" hands the waybill's department and mode to the goods picker and writes what was picked.
TEST_F(PavadzLogs, NoSarakstaPierakstaIzvelesRindas) {
    const int h = galva("S1", QDate::currentDate());
    aktuRakstitajs();
    // Both goods get a stock of 1 in the waybill's department, so the picker has two rows to list.
    for (int p : {preceX, preceY})
        izpildit("INSERT INTO O_TEKATLIK (ISPRECE, ISNODALA, NELEGALIZ, ATLIKUMS) VALUES (:P, :N, 'F', 1)",
                 {{"P", p}, {"N", nodA}});
    commit();
    To_pavadz* l = logs();
    ASSERT_TRUE(o_pavadzDati->O_PAVADZ.locate(u"ISN", h));
    l->Lapas->setCurrentWidget(l->tabPreces);
    ASSERT_TRUE(l->btSanemNoSaraksts->isEnabled());
    int rezims = 0, nodala = 0, rindas = 0;
    // Plays the user inside the open picker: notes what the picker was given, writes two choices
    // and closes it. It captures local variables by reference, which holds because it runs while
    // the click below is still in progress.
    modals.answers.push_back([&](QDialog& d) {
        auto* s = dynamic_cast<TIzrakstSaraksts*>(&d);
        // If another dialog comes up instead, it is rejected. The noted values then stay 0 and the
        // checks below fail.
        if (!s) return int(QDialog::Rejected);
        d.show();
        rezims = s->Rezims;
        nodala = s->NodalaISN;
        rindas = s->qSaraksts.count();
        s->IerakstitSaraksta(preceY, 1, 3, 12.1);
        s->IerakstitSaraksta(preceX, 1, 0, 5);
        s->close();
        return int(QDialog::Accepted);
    });
    // A real mouse click tests the button's connection as well as the handler. The click returns
    // after the picker has closed, so the results can be read at once.
    QTest::mouseClick(l->btSanemNoSaraksts, Qt::LeftButton);
    EXPECT_EQ(rezims, 1);
    EXPECT_EQ(nodala, nodA);
    EXPECT_EQ(rindas, 2);
    EXPECT_EQ(zinas_pedeja(), "");
    // the quantity of 0 is skipped
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_PRECE WHERE ISPAVADZ=:H", {{"H", h}}), 1);
    EXPECT_EQ(
        skaitlis("SELECT DAUDZUMS FROM O_PRECE WHERE ISPAVADZ=:H AND ISPRECE=:P", {{"H", h}, {"P", preceY}}),
        3);
}

} // namespace
