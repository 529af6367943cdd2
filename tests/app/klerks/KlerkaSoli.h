#pragma once
// Steps a clerk takes the same way in many paths on the demonstration firm, typed into an open window.
#include "Klasifikatori/preces/PrecesForm.h"
#include "common/output/Dizainers.h"
#include "documents/apmaksas/ApmaksasForm.h"
#include "documents/apmaksas/BankasImportsForm.h"
#include "documents/izrakstisana/logs/IzrakstisanaDati.h"
#include "documents/izrakstisana/logs/IzrakstisanaForm.h"
#include "platform/report/Preview.h"
#include "platform/ui/Tree.h"
#include "reports/waybills/AtskPavadzimesForm.h"
#include "tests/testlib/StandIn.h"
#include "tests/testlib/TempDir.h"
#include "tests/testlib/WindowDriver.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>
#include <initializer_list>

namespace klerkasoli {

// A new sales waybill's head in the sales register: SIA Skola Plus from Centrālā noliktava, not yet saved.
inline void IzrakstisanasGalva(testlib::WindowDriver& klerks, testlib::Window& w) {
    w.press(QStringLiteral("BtNew"));
    klerks.pick(QStringLiteral("SIA Skola Plus"));
    w.press(QStringLiteral("Pircējs"));
    klerks.pick(QStringLiteral("Centrālā noliktava"));
    w.press(QStringLiteral("Nodaļa/Noliktava"));
}

// A new return's head in the returns register, to `nodala`, of the client the code `kods` finds, with Anna
// Kalniņa and the delivery van, not yet saved.
inline void JaunaAtgriezsanasGalva(testlib::WindowDriver& klerks, testlib::Window& w, const QString& nodala,
                                   const QString& kods = QStringLiteral("KR")) {
    w.press(QStringLiteral("BtNew"));
    w.type(QStringLiteral("ShIdKods"), kods);
    klerks.pick(nodala);
    w.press(QStringLiteral("BtNodala"));
    klerks.pick(QStringLiteral("Anna Kalniņa"));
    w.press(QStringLiteral("btAgents"));
    klerks.pick(QStringLiteral("Piegādes busiņš"));
    w.press(QStringLiteral("btSoferis"));
}

// The same head of the client KR, saved.
inline void AtgriezsanasGalva(testlib::WindowDriver& klerks, testlib::Window& w, const QString& nodala) {
    JaunaAtgriezsanasGalva(klerks, w, nodala);
    w.press(QStringLiteral("BtSave"));
}

// A new receipt's head in the receiving register: waybill `numurs` from SIA Piena Ceļš to Centrālā
// noliktava, no agent yet.
inline void SanemsanasGalva(testlib::WindowDriver& klerks, testlib::Window& w, const QString& numurs) {
    w.press(QStringLiteral("BtNew"));
    w.type(QStringLiteral("EditNR_PAVADZ"), numurs);
    klerks.pick(QStringLiteral("SIA Piena Ceļš"));
    w.press(QStringLiteral("Piegādātājs"));
    klerks.pick(QStringLiteral("Centrālā noliktava"));
    w.press(QStringLiteral("Nodaļa/Nolikt."));
}

// A line of `daudzums` of `artikuls` on the return open in the returns register, saved.
inline void AtgriezsanasRinda(testlib::Window& w, const QString& artikuls, const QString& daudzums) {
    if (!w.field(QStringLiteral("EdArtikuls"))->isEnabled()) w.press(QStringLiteral("BtNewPR"));
    w.type(QStringLiteral("EdArtikuls"), artikuls);
    w.type(QStringLiteral("DAUDZUMS"), daudzums);
    w.press(QStringLiteral("BtSavePR"));
}

// A new stock-taking act `numurs` of `nodala` in its register, saved, with one counted line of `artikuls`.
inline void SkaititRindu(testlib::WindowDriver& klerks, testlib::Window& w, const QString& numurs,
                         const QString& nodala, const QString& artikuls, const QString& daudzums) {
    w.press(QStringLiteral("BtNew"));
    w.type(QStringLiteral("EditNR_PAVADZ"), numurs);
    klerks.pick(nodala);
    w.press(QStringLiteral("BtNodala"));
    w.press(QStringLiteral("BtSave"));
    w.type(QStringLiteral("EdArtikuls"), artikuls, false).enter(QStringLiteral("EdArtikuls"));
    w.type(QStringLiteral("DAUDZUMS"), daudzums, false).enter(QStringLiteral("DAUDZUMS"));
}

// The open goods window with the stock columns of `nodalas`, chosen with "Atlikuma nodaļas", on the
// dairy group clicked in the tree.
inline void PienaGrupaArAtlikumiem(testlib::WindowDriver& klerks, Tn_klprec* p,
                                   std::initializer_list<const char*> nodalas) {
    klerks.inDialog([&](testlib::Window& d) {
        for (const char* n : nodalas)
            d.tickItem(QString::fromUtf8(n), true);
        d.press(QStringLiteral("Aizvērt"));
    });
    klerks.on(p).press(QStringLiteral("Atlikuma nodaļas"));
    QTreeWidgetItem* grupa = p->TreeView1->findKey(3);
    EXPECT_TRUE(grupa);
    if (!grupa) return;
    p->TreeView1->scrollToItem(grupa);
    QTest::mouseClick(p->TreeView1->viewport(), Qt::LeftButton, {},
                      p->TreeView1->visualItemRect(grupa).center());
    QCoreApplication::processEvents();
}

// The bank statements' import opened from the payments register's menu, shown: null (and the test told)
// when the menu holds no import the clerk can choose or it opened no window.
inline QWidget* BankasImports(TApmaksas* r) {
    auto* imports = r->findChild<QAction*>(QStringLiteral("Apmaksuimportsnobankudatiem1"));
    EXPECT_TRUE(imports);
    if (!imports) return nullptr;
    EXPECT_TRUE(imports->isEnabled());
    if (!imports->isEnabled()) return nullptr;
    imports->trigger();
    QWidget* logs = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (dynamic_cast<TApmaksasNoBankuFailiem*>(w) && w->isVisible()) logs = w;
    EXPECT_TRUE(logs);
    if (logs) testlib::showAndSettle(logs);
    return logs;
}

// The sales register on the lines of waybill `pavadzime`, and its "Imports no kases aparāta": null (and
// the test told) when the menu holds none or it is grey.
inline QAction* KasesImports(TIzrakstisana* r, qint64 pavadzime) {
    r->MakeO_PAVADZSQL(pavadzime, true);
    r->Lappuses->setCurrentWidget(r->Zovade);
    r->AtvertPavadzimesRindas();
    QAction* imports = r->Darbiba(IzvelnesVards(QStringLiteral("Imports no kases aparāta")));
    EXPECT_TRUE(imports && imports->isEnabled());
    return imports && imports->isEnabled() ? imports : nullptr;
}

// The point of the payment list's row showing `teksts`, for a right click on that row; the row made
// current first, as the clerk clicks it.
inline QPoint ApmaksasRinda(testlib::Window& w, const QString& teksts) {
    const int rinda = w.findRow(teksts, QStringLiteral("grdO_APMAKS"));
    EXPECT_GE(rinda, 0) << teksts.toStdString();
    w.clickRow(rinda, QStringLiteral("grdO_APMAKS"));
    QTableView* g = w.grid(QStringLiteral("grdO_APMAKS"));
    return g->visualRect(g->model()->index(rinda, 1)).center();
}

// The VAT appendix's first part (the received waybills, not broken down under 150 EUR) chosen on the
// waybill reports' VAT tab of `h` and run to its preview, closed there: the run that writes its EDS file
// and says where.
inline void PvnPielikumaPirmaDala(testlib::WindowDriver& klerks, TAtskPavadzimes* h) {
    h->Lappuses->setCurrentWidget(h->PVNAtskaite);
    testlib::Window w = klerks.on(h);
    w.press(QStringLiteral("No saņemt. P/Z neatšifrējot ar <150 EUR"));
    klerks.inDialog([](testlib::Window& d) { ASSERT_TRUE(dynamic_cast<rep::PreviewDialog*>(d.widget())); });
    w.press(QStringLiteral("btPrintPVNAtskaite"));
}

// The process at work in a folder of its own in `tmp`, and the designer the program starts there a
// stand-in that records its arguments to `argi`, as a print through the designer finds them. Returns the
// folder the process was in.
inline QString DizainersIeraksta(testlib::TempDir& tmp, const QString& argi) {
    const QString iepriekseja = QDir::currentPath();
    const QString mape = tmp.file(QStringLiteral("darbs"));
    QDir().mkpath(mape);
    QDir::setCurrent(mape);
    // the designer's place is read in the new folder
    testlib::recordingProgram(KorvelaFails(), argi);
    return iepriekseja;
}

} // namespace klerkasoli
