/*
 * Prints reports on the waybills marked in the register. PieslegtIezimetoDruku adds two menu
 * entries whose handlers read the marked keys at the moment of the click. The print functions turn
 * the keys into one text value, and iedRadit hands it to a form made by name and previews it; no
 * values are remembered between runs.
 */
#include "documents/izrakstisana/izdrukas/IzrakstIezimetoDruka.h"
#include "common/data/Accessors.h"
#include "common/data/Valodas.h"
#include "common/output/DrukasFormas.h"
#include "documents/izrakstisana/logs/IzrakstisanaForm.h"
#include "documents/izrakstisana/operacijas/IzrakstIezimetas.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Messages.h"
#include <QAction>
#include <QMenu>
#include <functional>

namespace {

// The two forms expect the key list under different names, so the name comes from the caller.
bool iedRadit(const DrukasFormasVards& forma, const char* parametrs, const QString& saraksts,
              db::Connection& c, QWidget* owner) {
    const std::unique_ptr<TDrukasForma> f = RaditDrukasFormu(forma, c);
    if (!f) return false;
    f->UzstaditParametru(QString::fromLatin1(parametrs), saraksts);
    f->QuickRep1.preview(owner);
    return true;
}

// Adds nothing when the window has no menu of that object name. The window is the connection's
// context object, so the handler, which refers to the window, is not run after it is gone.
void iedIeraksts(TIzrakstisana& f, const QString& izvelne, const QString& teksts, std::function<void()> d) {
    auto* m = f.findChild<QMenu*>(izvelne);
    if (!m) return;
    // added after the window translated itself, so it asks for its own wording
    QAction* x = m->addAction(TranslateLine(f.objectName(), IzvelnesVards(teksts), teksts));
    x->setObjectName(IzvelnesVards(teksts));
    QObject::connect(x, &QAction::triggered, &f, std::move(d));
}

} // namespace

// Too many keys are reported but do not stop the print: with 1502 marked, the user sees the notice
// and the form gets 1500.
bool IzrDrukatLapinas(const std::vector<qint64>& iezimetas, db::Connection& c, QWidget* owner) {
    if (iezimetas.size() > size_t(IezimetoMaksimums))
        ui::msg().show(TranslateLine(QStringLiteral("Izrakstisana"), QStringLiteral("LapuSaraksts1"),
                                     QStringLiteral("Maksimālais iezīmēto pavadzīmju skaits ir 1500 !!!\n"
                                                    "Pārējās netiks iekļautas atskaitē")));
    return iedRadit(DrukasFormasVards("PrZornet_Lapinas"), "PavadzISNSaraksts", IezimetoSaraksts(iezimetas),
                    c, owner);
}

bool IzrDrukatSalidzinajumu(const std::vector<qint64>& iezimetas, db::Connection& c, QWidget* owner) {
    if (iezimetas.empty()) {
        ui::msg().show(TranslateLine(QStringLiteral("o_parpav"), QStringLiteral("SanemtaSalidzin1"),
                                     QStringLiteral("Nav atzīmētas pavadzīmes izdrukai !!!")));
        return false;
    }
    // the form reads any number of keys in blocks
    const QString saraksts = IezimetoSaraksts(iezimetas, int(iezimetas.size()));
    // Keys 5 and 7 arrive as "(5,7) "; passing the key count as the limit above keeps the list
    // from being cut.
    return iedRadit(DrukasFormasVards("PrIzrSalidzinajums"), "PavadzSaraksts",
                    QStringLiteral("(%1) ").arg(saraksts), c, owner);
}

// Call once per window: a second call would add both entries again.
void PieslegtIezimetoDruku(TIzrakstisana& f) {
    iedIeraksts(f, IzvelnesVards(QStringLiteral("Iekraušanas lapas")),
                QStringLiteral("Lapiņu saraksts par iezīmētajām"),
                [&f] { IzrDrukatLapinas(f.grdO_PAVOUT->markedKeys(), f.Dati->conn(), &f); });
    iedIeraksts(f, QStringLiteral("Atskaites"), QStringLiteral("Izrakstītā salīdzinājums (no Dravimo)"),
                [&f] { IzrDrukatSalidzinajumu(f.grdO_PAVOUT->markedKeys(), f.Dati->conn(), &f); });
}
