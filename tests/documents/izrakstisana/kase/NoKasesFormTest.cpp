/*
 * Drives the register window from the waybill form as a clerk would: trigger the menu action,
 * press X or Z, then compare the booked lines. The department's register kind decides which reader
 * runs, and shell scripts or data files in a test folder take the place of the vendors' tools.
 * Steps for a modal dialog are registered with klerks before the action that opens it, because the
 * action returns only after the dialog has closed. Values seen inside a dialog are copied out and
 * compared afterwards.
 */
#include "documents/izrakstisana/kase/NoKasesForm.h"
#include "common/data/Accessors.h"
#include "common/data/MainFormDati.h"
#include "common/data/Vaicajumi.h"
#include "documents/izrakstisana/kase/KasesImports.h"
#include "documents/izrakstisana/logs/IzrakstisanaForm.h"
#include "platform/ui/Grid.h"
#include "sesija/Vaicajumi.h"
#include "tests/common/rakstitaji/PrecuAizstajejs.h"
#include "tests/documents/izrakstisana/IzrakstOperacijuVide.h"
#include "tests/testlib/Golden.h"
#include "tests/testlib/WindowDriver.h"
#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <gtest/gtest.h>

namespace {

// The session the opener hands the window: a plain function cannot capture the fixture's.
TMainFormDati* kasesSesija = nullptr;

// Knows the one window NoKases and gives nullptr for other names. kasesSesija must point to the
// session before the first call, since it is dereferenced here.
QWidget* kasesLogi(Window w, QWidget* owner) {
    return w == Window("NoKases") ? GetNoKases(owner, *kasesSesija) : nullptr;
}

// The register shows waybill K1 of department 101 on its lines page; the department's register
// is an OPTIMA TXT one whose folder holds a sales file of two known sales.
class NoKasesLogs : public IzrakstOperacijuVide {
protected:
    void SetUp() override {
        IzrakstOperacijuVide::SetUp();
        // Chosen before the windows are built, because whether a text is clipped depends on the
        // font it is measured with.
        testlib::useTestFont();
        izpildit("UPDATE N_KLPREC SET NODOKLIS = 21 WHERE ISN = " + QString::number(gab));
        izpildit("UPDATE N_DEPART SET KASESAPAR = 3 WHERE ISN = 101");
        jauna = pavadzime("K1");
        commit();
        mape = dir.file(QStringLiteral("kase"));
        QDir().mkpath(mape);
        reg::RegKey k;
        k.openKey(QStringLiteral("Software\\Tolvern\\Kalnavo\\KaseSvariExp"), true);
        k.writeString(QStringLiteral("OPTIMADir"), mape + QStringLiteral("\\PAY.TXT"));
        // Runs when X is pressed. The script writes PAY.TXT by its bare name, so it has to be
        // started with the folder as working directory. The file holds two sales of GAB, 2 for
        // 24.20 and 1 for 12.10.
        rakstit("RECEIVE_X.BAT",
                "#!/bin/sh\nprintf 'x,GAB,,,,,,,2,24.2\\r\\nx,GAB,,,,,,,1,12.1\\r\\n' > PAY.TXT\n");
        kasesSesija = &d;
        SetWindowOpener(&kasesLogi);
        f = std::make_unique<TIzrakstisana>(nullptr, d);
        f->show();
        // The import books into the waybill open in the form, so K1 is loaded and its lines are
        // opened before a test triggers the action.
        f->MakeO_PAVADZSQL(jauna, true);
        f->Lappuses->setCurrentWidget(f->Zovade);
        f->AtvertPavadzimesRindas();
    }
    void TearDown() override {
        // The waybill form goes first, then the register window, which GetNoKases is asked for
        // without an owner so that it can be deleted. Both are gone before the base fixture takes
        // down what they were working on.
        f.reset();
        delete GetNoKases(nullptr, d);
        SetWindowOpener(nullptr);
        IzrakstOperacijuVide::TearDown();
    }
    // Replaces a file of the same name, which lets a test put its own RECEIVE_X.BAT over the one
    // from SetUp. The scripts need the execute permission; on data files it has no effect.
    void rakstit(const char* vards, const QByteArray& saturs) {
        QFile x(QDir(mape).filePath(QString::fromLatin1(vards)));
        ASSERT_TRUE(x.open(QIODevice::WriteOnly));
        x.write(saturs);
        x.setPermissions(x.permissions() | QFile::ExeOwner);
    }
    QAction* imports() { return f->Darbiba(IzvelnesVards(QStringLiteral("Imports no kases aparāta"))); }
    std::unique_ptr<TIzrakstisana> f;
    testlib::WindowDriver klerks;
    QString mape;
    int jauna = 0;
};

TEST_F(NoKasesLogs, ClerkBooksTheRegisterSalesIntoTheOpenWaybill) {
    ASSERT_TRUE(imports());
    EXPECT_TRUE(imports()->isEnabled());
    QString virsraksts;
    QStringList kludas, komandas;
    klerks.inDialog([&](testlib::Window& w) {
        virsraksts = w.widget()->windowTitle();
        kludas = testlib::clippedTexts(w.widget());
        komandas = testlib::enabledCommands(w.widget());
        // Looked at while the window is open, since isVisible is false for every widget of a
        // closed one. The box belongs to kind 27, and this is kind 3.
        EXPECT_FALSE(w.widget()->findChild<QCheckBox*>(QStringLiteral("chkNedalitPaKlientiem"))->isVisible());
        w.press(QStringLiteral("X režīms"));
    });
    imports()->trigger();
    EXPECT_EQ(virsraksts, QStringLiteral("Saņemšana no OPTIMA TXT"));
    EXPECT_EQ(kludas, QStringList());
    EXPECT_EQ(komandas, (QStringList{"X režīms", "Z režīms", "Aizvērt"}));
    // One line for each line of the sales file, in its order; two sales of the same goods are not
    // merged.
    EXPECT_EQ(rindas(jauna), (QStringList{"GABx2", "GABx1"}));
    // the register shows what was booked
    EXPECT_EQ(f->grdO_PRCOUT->dataSet()->count(), 2);
    EXPECT_TRUE(klerks.shown().isEmpty()) << klerks.shown().join(u'|').toStdString();
    vienotiba();

    // "Aizvērt" books nothing
    klerks.pressInDialog(QStringLiteral("Aizvērt"));
    imports()->trigger();
    EXPECT_EQ(rindas(jauna).size(), 2);
    // The prepared answer was used up, so the window did open a second time and the unchanged
    // lines are the result of "Aizvērt".
    EXPECT_EQ(klerks.pendingAnswers(), 0u);
}

// Qurion 5000: the clerk presses X, the vendor tool gets the department's register code as its one
// argument and its sales file is booked; StrongPoint: Z books the day's files of the POS folder.
TEST_F(NoKasesLogs, ClerkReadsQurionAndStrongPointDays) {
    // The register code is text: the script below writes down its argument, and 0042 has to arrive
    // with its leading zeros.
    izpildit("UPDATE N_DEPART SET KASESAPAR = 16, KODS = '0042' WHERE ISN = 101");
    commit();
    reg::RegKey k;
    k.openKey(QStringLiteral("Software\\Tolvern\\Kalnavo\\KaseSvariExp"), true);
    k.writeString(QStringLiteral("QURION5000Dir"), mape + QStringLiteral("\\Q.TXT"));
    // Overwrites the script from SetUp. The sales line has decimal commas, 2,5 pieces for 30,25,
    // which is 2.5 x 12.10.
    rakstit("RECEIVE_X.BAT",
            "#!/bin/sh\necho \"$1\" > kods\nprintf '1;;;;GAB;;;2,5;30,25\\r\\n' > FromQurion.TXT\n");
    struct Gajiens {
        const char* poga;
        const char* virsraksts;
        QStringList rindas;
    };
    // The lines expected are those of the whole waybill, so they add up from one walk to the next:
    // the second call lists the Qurion sale again before its own.
    const auto staigat = [&](const Gajiens& g) {
        QString virsraksts;
        QStringList kludas, komandas;
        klerks.inDialog([&](testlib::Window& w) {
            virsraksts = w.widget()->windowTitle();
            kludas = testlib::clippedTexts(w.widget());
            komandas = testlib::disabledCommands(w.widget());
            w.press(QString::fromUtf8(g.poga));
        });
        imports()->trigger();
        EXPECT_EQ(virsraksts, QString::fromUtf8(g.virsraksts));
        EXPECT_EQ(kludas, QStringList());
        EXPECT_EQ(komandas, QStringList());
        EXPECT_EQ(rindas(jauna), g.rindas);
        EXPECT_TRUE(klerks.shown().isEmpty()) << klerks.shown().join(u'|').toStdString();
    };
    staigat({"X režīms", "Saņemšana no Qurion 5000", {"GABx2.5"}});
    QFile kods(QDir(mape).filePath("kods"));
    ASSERT_TRUE(kods.open(QIODevice::ReadOnly));
    EXPECT_EQ(kods.readAll().trimmed(), "0042");
    EXPECT_EQ(f->grdO_PRCOUT->dataSet()->count(), 1);

    // This kind gets its folder from the department's KASE_DIR and not from the registry. The
    // value names a program in that folder, which the test does not create.
    izpildit("UPDATE N_DEPART SET KASESAPAR = 23, KASE_DIR = :D WHERE ISN = 101",
             {{"D", mape + QStringLiteral("/POS.EXE")}});
    commit();
    // The file name carries the day, 2024-05-02. The goods are given by key, and the sum 20.00 is
    // without the tax of 4.20, which is 21 % of it.
    rakstit("RIV_SALES_D20240502_1.EIP", "<I07>\r\n<I07_KODAS>" + QByteArray::number(gab) +
                                             "</I07_KODAS>\r\n<I07_SUMA>20.00</I07_SUMA>\r\n<T_KIEKIS>2</"
                                             "T_KIEKIS>\r\n<I07_PVM>4.20</I07_PVM>\r\n</I07>\r\n");
    const testlib::PrecuAizstajejs preces; // the writer's goods lookup, as the program plugs it in
    staigat({"Z režīms", "Saņemšana no StrongPoint POS", {"GABx2.5", "GABx2"}});
    EXPECT_EQ(f->grdO_PRCOUT->dataSet()->count(), 2);
    vienotiba();
}

// CHD POS new: the clerk reads the day with X; the waybills made are offered, the clerk unticks
// one (paying stays possible while one is ticked, not after) and pays the rest.
TEST_F(NoKasesLogs, ClerkReadsChdPosDayAndPaysTheOfferedWaybills) {
    const testlib::PrecuAizstajejs preces;
    izpildit("UPDATE N_DEPART SET KASESAPAR = 27 WHERE ISN = 101");
    // K7 is the client code in the header of receipt R2, so that receipt goes to a new waybill for
    // Beta. R1 has an empty code and stays in the open waybill.
    izpildit("INSERT INTO N_KLIENT (ISN, GNOS, IDKODS) VALUES (402, 'Beta', 'K7')");
    commit();
    reg::RegKey k;
    k.openKey(QStringLiteral("Software\\Tolvern\\Kalnavo\\KaseSvariExp"), true);
    k.writeString(QStringLiteral("CHDPOS_NewDir"), mape + QStringLiteral("\\POS.TXT"));
    // With the box off the sales are divided by client, which this test needs to get a second
    // waybill.
    k.writeBool(QStringLiteral("NedalitPaKlientiem"), false);
    // Two files joined by the receipt number: NOKASE_DT.TXT has the goods lines, NOKASE_HD.TXT the
    // headers with the client code.
    rakstit("readsales.exe",
            "#!/bin/sh\n"
            "printf '\"R1\",\"GAB\",2.42,2\\r\\n\"R2\",\"GAB\",1.21,1\\r\\n' > NOKASE_DT.TXT\n"
            "printf '\"R1\",1,2,3,\"\"\\r\\n\"R2\",1,2,3,\"K7\"\\r\\n' > NOKASE_HD.TXT\n");
    QStringList kludas, komandas, pecNonemsanas, vienumi;
    klerks.inDialog([&](testlib::Window& w) {
        // The second dialog opens while the X press in the first is still being handled, so its
        // steps are registered from inside the first, ahead of the press. In here d is that dialog
        // and hides the session of the same name.
        klerks.inDialog([&](testlib::Window& d) {
            EXPECT_EQ(d.widget()->windowTitle(), QStringLiteral("Izvēlaties apmaksājamās pavadzīmes"));
            kludas = testlib::clippedTexts(d.widget());
            komandas = testlib::commands(d.widget());
            auto* l = d.widget()->findChild<QListWidget*>(QStringLiteral("Saraksts"));
            for (int i = 0; i < l->count(); ++i)
                vienumi << l->item(i)->text().simplified() +
                               (l->item(i)->checkState() == Qt::Checked ? QStringLiteral(" +") : QString());
            // With both rows unticked the pay button must be disabled. Ticking Beta's row again
            // enables it for the press, and Alfa's waybill stays unpaid.
            l->item(0)->setCheckState(Qt::Unchecked);
            l->item(1)->setCheckState(Qt::Unchecked);
            pecNonemsanas = testlib::disabledCommands(d.widget());
            l->item(1)->setCheckState(Qt::Checked);
            d.press(QStringLiteral("Apmaksāt izvēlētos"));
        });
        w.press(QStringLiteral("X režīms"));
    });
    imports()->trigger();
    EXPECT_EQ(kludas, QStringList());
    EXPECT_EQ(komandas, (QStringList{"Apmaksāt izvēlētos", "Aizvērt"}));
    EXPECT_EQ(pecNonemsanas, QStringList{"Apmaksāt izvēlētos"});
    const int cita = db::scalar<int>(c(), "SELECT ISN FROM O_PAVOUT WHERE ISKLIENT = 402");
    EXPECT_EQ(vienumi,
              (QStringList{"Alfa " + QString::number(jauna) + " +", "Beta " + QString::number(cita) + " +"}));
    EXPECT_EQ(rindas(jauna), QStringList{"GABx2"});
    EXPECT_EQ(rindas(cita), QStringList{"GABx1"});
    // only the ticked waybill is paid, its whole rest
    EXPECT_EQ(db::scalar<double>(c(), "SELECT APMAKS_SUM FROM O_PAVOUT WHERE ISN = :P", {{"P", cita}}), 1.21);
    EXPECT_EQ(db::scalar<double>(c(), "SELECT APMAKS_SUM FROM O_PAVOUT WHERE ISN = :P", {{"P", jauna}}), 0);
    EXPECT_TRUE(klerks.shown().isEmpty()) << klerks.shown().join(u'|').toStdString();
    vienotiba();
}

// Gremolt 2001: X has the back-office program export the day's sheet; the waybills made are offered
// with the cash ones ticked and the card one (payment kind 3) not; the clerk pays what is ticked.
TEST_F(NoKasesLogs, ClerkReadsGremoltSheetAndPaysTheTickedWaybills) {
    const testlib::PrecuAizstajejs preces;
    preceAr("45", "NODOKLIS=21", 50);
    izpildit("UPDATE N_DEPART SET KASESAPAR = 4 WHERE ISN = 101");
    izpildit("INSERT INTO N_KLIENT (ISN, GNOS, IDKODS) VALUES (402, 'Beta', 'K7')");
    commit();
    PrarekinatTekAtlikumus(GalvenaisSavienojums(d), d.TRAN_APREKINS());
    commit();
    reg::RegKey k;
    k.openKey(QStringLiteral("Software\\Tolvern\\Kalnavo\\KaseSvariExp"), true);
    k.writeString(QStringLiteral("Gremolt2001Dir"), mape + QStringLiteral("\\G.INI"));
    k.writeString(QStringLiteral("Gremolt2001Programma"), QStringLiteral("BACK.EXE"));
    k.writeString(QStringLiteral("NeiegajusoSkatitajs"), QStringLiteral("true"));
    // Copies a prepared sheet to the bare name R_ARTIK.XLS, so this script too relies on being
    // started in the register's folder. The KasesRiks setting below names it; BACK.EXE itself is
    // not created by the test.
    rakstit("riks.sh", "#!/bin/sh\ncp '" +
                           (testlib::sourceDir() + "/tests/fixtures/kase/R_ARTIK.XLS").toUtf8() +
                           "' R_ARTIK.XLS\n");
    k.writeString(QStringLiteral("KasesRiks"), QDir(mape).filePath("riks.sh"));
    QStringList kludas, vienumi;
    klerks.inDialog([&](testlib::Window& w) {
        klerks.inDialog([&](testlib::Window& d) {
            kludas = testlib::clippedTexts(d.widget());
            auto* l = d.widget()->findChild<QListWidget*>(QStringLiteral("Saraksts"));
            // A trailing " +" marks a ticked row. No tick is changed here, so what gets paid is
            // the selection the program proposed.
            for (int i = 0; i < l->count(); ++i)
                vienumi << l->item(i)->text().simplified() +
                               (l->item(i)->checkState() == Qt::Checked ? QStringLiteral(" +") : QString());
            d.press(QStringLiteral("Apmaksāt izvēlētos"));
        });
        w.press(QStringLiteral("X režīms"));
    });
    imports()->trigger();
    EXPECT_EQ(kludas, QStringList());
    const int karte = db::scalar<int>(c(), "SELECT ISN FROM O_PAVOUT WHERE ISAPMAKSVEIDS = 3");
    const int beta = db::scalar<int>(c(), "SELECT ISN FROM O_PAVOUT WHERE ISKLIENT = 402");
    // The card waybill is made for the same client as the open one, so the sales are divided by
    // payment kind as well as by client.
    EXPECT_EQ(vienumi, (QStringList{"Alfa " + QString::number(jauna) + " +", "Alfa " + QString::number(karte),
                                    "Beta " + QString::number(beta) + " +"}));
    const auto apmaksats = [&](int p) {
        return db::scalar<double>(c(), "SELECT APMAKS_SUM FROM O_PAVOUT WHERE ISN = :P", {{"P", p}});
    };
    EXPECT_GT(apmaksats(jauna), 0);
    EXPECT_EQ(apmaksats(karte), 0);
    EXPECT_EQ(apmaksats(beta), 24.2);
    // the register shows the open waybill's new lines
    EXPECT_EQ(f->grdO_PRCOUT->dataSet()->count(), int(rindas(jauna).size()));
    // The unknown client code ZZ holds back its own sales alone: the other waybills are made and
    // paid, and this is the one message shown.
    EXPECT_EQ(klerks.shown(),
              QStringList{"Nav atrasti klienti ar kodiem: ZZ. Viņu pārdošanas nav iegrāmatotas, "
                          "tās ir neiegājušo pārdošanu sarakstā."});
    vienotiba();
}

TEST_F(NoKasesLogs, LockedWaybillAndDayNeverReachTheWindow) {
    // No dialog steps are registered in this test, since both refusals have to come as plain
    // messages before the register window opens.
    izpildit("UPDATE O_PAVOUT SET PZ_BLOK = 'T' WHERE ISN = " + QString::number(jauna));
    commit();
    imports()->trigger();
    EXPECT_EQ(klerks.shown(), QStringList{"Pavadzīme ir bloķēta, importu izdarīt nedrīkst !!!"});
    // The waybill is unlocked before its day is locked, so the second message can come from the
    // day alone.
    izpildit("UPDATE O_PAVOUT SET PZ_BLOK = NULL WHERE ISN = " + QString::number(jauna));
    izpildit("INSERT INTO O_DIENAS (DATUMS, FLAG) VALUES ('2024-05-02', 'T')");
    commit();
    klerks.clearShown();
    imports()->trigger();
    EXPECT_EQ(klerks.shown(), QStringList{"Datums ir bloķēts, labošanu izdarīt nedrīkst !!!"});
    EXPECT_TRUE(klerks.dialogsRun().isEmpty());
    EXPECT_TRUE(rindas(jauna).isEmpty());
}

// Every kind: caption, whether its buttons read, kind 2's Z message, the check box of kind 27.
TEST_F(NoKasesLogs, EveryKindCaptionReaderAndCheckBox) {
    struct Veids {
        int veids;
        const char* virsraksts; // nullptr: the design caption
        bool lasa;
    };
    // Kinds 0 to 29 without a gap. Kind 28 has a reader but no caption of its own, while kinds 1,
    // 2 and 14 have a caption but no reader.
    const Veids veidi[] = {
        {0, "Saņemšana no OPTIMA - iekš.kods", true},
        {1, "Saņemšana no BRIO POS", false},
        {2, "Saņemšana no BLUE BRIDGE POS", false},
        {3, "Saņemšana no OPTIMA TXT", true},
        {4, "Saņemšana no Gremolt", true},
        {5, "Saņemšana no OPTIMA - artikuls", true},
        {6, "Saņemšana no CHD 5sēr./CHD 3sēr.", true},
        {7, nullptr, false},
        {8, "Saņemšana no Gremolt", true},
        {9, "Saņemšana no OPTIMA 2 TXT", true},
        {10, nullptr, false},
        {11, "Saņemšana no SAMS 4", true},
        {12, "Saņemšana no CHD POS", true},
        {13, nullptr, false},
        {14, "Saņemšana no DATEX", false},
        {15, nullptr, false},
        {16, "Saņemšana no Qurion 5000", true},
        {17, "Saņemšana no CHD ECRO", true},
        {18, nullptr, false},
        {19, "Saņemšana no UVS POS", true},
        {20, nullptr, false},
        {21, nullptr, false},
        {22, "Saņemšana no Rikar POS", true},
        {23, "Saņemšana no StrongPoint POS", true},
        {24, "Saņemšana no AL POS", true},
        {25, nullptr, false},
        {26, "Saņemšana no UVS POS (jaunais)", true},
        {27, "Saņemšana no CHD POS (jaunais)", true},
        {28, nullptr, true},
        {29, nullptr, false},
    };
    // One window serves all kinds in turn, so a kind without a caption must get the design caption
    // back after one that set its own, as 7 after 6.
    auto* logs = static_cast<TNoKases*>(GetNoKases(f.get(), d));
    for (const Veids& v : veidi) {
        SCOPED_TRACE(v.veids);
        EXPECT_EQ(KasesLasitajsIr(v.veids), v.lasa);
        logs->setProperty("KasesAparats", v.veids);
        // No waybill is handed over, so the Z press has nothing to book into; the last check finds
        // K1 still without lines.
        logs->setProperty("Pavadzime", 0);
        bool redzams = false;
        QString virsraksts;
        klerks.inDialog([&](testlib::Window& w) {
            virsraksts = w.widget()->windowTitle();
            redzams = logs->chkNedalitPaKlientiem->isVisible();
            if (v.veids == 27) w.tick(QStringLiteral("Nedalīt pa klientiem"), true);
            w.press(QStringLiteral("Z režīms"));
        });
        logs->showModal(f.get());
        EXPECT_EQ(virsraksts,
                  v.virsraksts ? QString::fromUtf8(v.virsraksts) : QStringLiteral("Datu saņemšana no kases"));
        EXPECT_EQ(redzams, v.veids == 27);
        // Kind 2 answers Z with a request to use X. The other kinds show no message, even those
        // without a reader.
        EXPECT_EQ(klerks.shown(), v.veids == 2 ? QStringList{"Dati jāņem X režīmē !!!"} : QStringList());
        klerks.clearShown();
    }
    // the state ticked for kind 27 is there again at its next opening
    logs->setProperty("KasesAparats", 27);
    // Kinds 28 and 29 were shown in between with the box hidden, and its state has to outlast
    // them.
    bool atzimets = false;
    klerks.inDialog([&](testlib::Window&) { atzimets = logs->chkNedalitPaKlientiem->isChecked(); });
    logs->showModal(f.get());
    EXPECT_TRUE(atzimets);
    EXPECT_TRUE(rindas(jauna).isEmpty());
}

} // namespace
