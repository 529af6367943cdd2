#pragma once
// Steps a clerk takes the same way in many paths on the demonstration firm, typed into an open window.
#include "Klasifikatori/preces/PrecesForm.h"
#include "common/output/Dizainers.h"
#include "documents/apmaksas/ApmaksasForm.h"
#include "documents/apmaksas/BankasImportsForm.h"
#include "platform/ui/Tree.h"
#include "tests/testlib/StandIn.h"
#include "tests/testlib/TempDir.h"
#include "tests/testlib/WindowDriver.h"

#include <QAction>
#include <QApplication>
#include <QDir>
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

// A new return's head in the returns register, to `nodala`, with Anna Kalniņa and the delivery van, saved.
inline void AtgriezsanasGalva(testlib::WindowDriver& klerks, testlib::Window& w, const QString& nodala) {
    w.press(QStringLiteral("BtNew"));
    w.type(QStringLiteral("ShIdKods"), QStringLiteral("KR"));
    klerks.pick(nodala);
    w.press(QStringLiteral("BtNodala"));
    klerks.pick(QStringLiteral("Anna Kalniņa"));
    w.press(QStringLiteral("btAgents"));
    klerks.pick(QStringLiteral("Piegādes busiņš"));
    w.press(QStringLiteral("btSoferis"));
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
