#pragma once
// Steps a clerk takes the same way in many paths on the demonstration firm, typed into an open window.
#include "Klasifikatori/preces/PrecesForm.h"
#include "platform/ui/Tree.h"
#include "tests/testlib/WindowDriver.h"

#include <QTest>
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

} // namespace klerkasoli
