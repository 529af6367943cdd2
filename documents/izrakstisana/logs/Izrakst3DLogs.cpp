/*
 * Gives the register its two 3D place commands: a report from the menu and a button for the place
 * of a line. PieslegtIzrakst3D needs a window that is already built, since it looks up an existing
 * action and label; after that, a click works on the waybill or line that is current at that
 * moment.
 */
#include "documents/izrakstisana/logs/Izrakst3DLogs.h"
#include "common/data/Kludas.h"
#include "common/data/MainFormDati.h"
#include "common/data/Valodas.h"
#include "common/output/Izvietojums3DAtskaite.h"
#include "documents/izrakstisana/logs/IzrakstisanaForm.h"
#include "documents/izrakstisana/rindas/Izrakst3DVietas.h"
#include "platform/core/Error.h"
#include "platform/ui/Messages.h"
#include "sesija/Kludas.h"
#include <QAction>
#include <QLabel>
#include <QLayout>
#include <QPushButton>

namespace {

void i3Atskaite(TIzrakstisana& f) {
    const qint64 p = f.Dati->TekosaPavadzime();
    if (p == 0) return;
    try {
        // A false answer here ends the command silently; only an error gives a message.
        if (!ramis::Vietas3DAizpilditas(f.Dati->conn(), Izrakst3DTabula, p)) return;
        Radit3DIzvietojumu(&f, f.Dati->conn(), f.Sesija.LietotajaDati(), f.Sesija.FirmasDati(), 2, p);
    } catch (const core::Error& e) {
        MyErrorHandle(f.Sesija, QStringLiteral("TIzrakstisana::N3Dizvietojumaatskaite1Click"), e.message(),
                      e.detail());
    }
}

} // namespace

void PieslegtIzrakst3D(TIzrakstisana& f) {
    if (QAction* x = f.Darbiba(IzvelnesVards(QStringLiteral("3 D izvietojuma atskaite")))) {
        x->setProperty("gatavs", true);
        x->setEnabled(true);
        QObject::connect(x, &QAction::triggered, &f, [&f] { i3Atskaite(f); });
    }
    for (QLabel* l : f.Zovade->findChildren<QLabel*>()) {
        if (l->text() != QLatin1String("3 D novietojums")) continue;
        auto* b = new QPushButton(l->text(), f.Zovade);
        b->setObjectName(QStringLiteral("bt3DVieta"));
        // replaceWidget hands back the layout item that held the label, and the caller owns it, so
        // it is deleted here; the label itself needs its own delete.
        delete f.Zovade->layout()->replaceWidget(l, b);
        delete l;
        QObject::connect(b, &QPushButton::clicked, &f,
                         [&f] { Izveleties3DVietu(&f, f.Dati->O_PRECE, f.sh3DVieta); });
        break;
    }
}
