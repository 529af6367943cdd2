/*
 * Keeps a side window in step with the goods line being entered. RaditPasutijumuStatusu checks the
 * option and the data, then passes the keys to the window as properties. Hiding goes through the
 * remembered pointer, so switching the option off or closing the register acts on a window already
 * shown.
 */
#include "documents/izrakstisana/logs/IzrakstPasutijumuStatuss.h"

#include "common/data/Accessors.h"
#include "documents/izrakstisana/logs/IzrakstisanaForm.h"

#include <QAction>
#include <QDate>
#include <QPointer>

namespace {

// The window as the register last got it; null until then, so closing never creates it.
QPointer<QWidget>& izrStatusaLogs() {
    // A QPointer turns null by itself when the window is destroyed, so a later hide cannot touch a
    // dead object.
    static QPointer<QWidget> w;
    return w;
}

} // namespace

void RaditPasutijumuStatusu(TIzrakstisana& f) {
    QAction* opcija = f.Darbiba(QStringLiteral("StatusLogs"));
    if (!opcija || !opcija->isChecked() || !f.Dati) return;
    db::DataSet& rinda = f.Dati->O_PRECE;
    db::DataSet& galva = f.Dati->O_PAVADZ;
    if (!rinda.active() || !rinda.editing() || !galva.active() || galva.row() < 0) return;
    QWidget* w = OpenWindow(Window("PasutijumuStatus"), &f);
    if (!w) return;
    izrStatusaLogs() = w;
    w->show();
    w->setProperty("PrecesISN", rinda.field(u"ISPRECE").asInt());
    w->setProperty("NodalasISN", galva.field(u"ISNODALA").asInt());
    w->setProperty("Datums", galva.field(u"DATUMS").asDate());
    // Set last, once goods, department and date are in place for the load.
    w->setProperty("Ieladet", true);
    f.raise();
    f.activateWindow();
}

void AizvertPasutijumuStatusu(TIzrakstisana&) {
    if (QWidget* w = izrStatusaLogs()) w->hide();
}

void PieslegtPasutijumuStatusu(TIzrakstisana& f) {
    if (QAction* opcija = f.Darbiba(QStringLiteral("StatusLogs")))
        QObject::connect(opcija, &QAction::toggled, &f, [&f](bool on) {
            if (on)
                RaditPasutijumuStatusu(f);
            else
                AizvertPasutijumuStatusu(f);
        });
    QObject::connect(&f, &QDialog::finished, &f, [&f] { AizvertPasutijumuStatusu(f); });
}
