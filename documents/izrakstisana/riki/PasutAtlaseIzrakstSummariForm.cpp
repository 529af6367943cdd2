/*
 * Lets the user tick orders in a modal window and adds their lines to the register's current sales
 * waybill. The menu action goes through IzrPasutijumiSummari, which checks the locks, prepares the
 * shared window and shows it; the save button passes the ticked orders to the writer. Once the
 * window has closed, the register reloads its lines and totals.
 */
#include "documents/izrakstisana/riki/PasutAtlaseIzrakstSummariForm.h"
#include "common/data/MainFormDati.h"
#include "common/data/RakstitajuTiesibas.h"
#include "documents/izrakstisana/logs/IzrakstisanaForm.h"
#include "documents/izrakstisana/riki/PasutAtlaseIzrakstSummariDati.h"
#include "platform/core/Error.h"
#include "platform/db/Sql.h"
#include "platform/ui/Messages.h"
#include <QAction>

TPasutAtlaseIzrakstSummari* PasutAtlaseIzrakstSummari = nullptr;

TPasutAtlaseIzrakstSummari* GetPasutAtlaseIzrakstSummari(QWidget* owner, TMainFormDati& dati) {
    return ui::getOrCreate(PasutAtlaseIzrakstSummari, owner, dati);
}

TPasutAtlaseIzrakstSummari::TPasutAtlaseIzrakstSummari(QWidget* owner, TMainFormDati& dati)
    : TPasutijumuAtlaseSummari(owner, QStringLiteral("PasutAtlaseIzrakstSummari")), Sesija(dati) {}

void TPasutAtlaseIzrakstSummari::Sagatavot(db::Connection& c, qint64 pavadzime, int klients) {
    // Only the address is kept, so the connection must stay alive for as long as the window can
    // save.
    m_c = &c;
    Pavadzime = pavadzime;
    Klients = klients;
    Rindas = 0;
    RaditPasutijumus(PasutijumiIzrakstam(c, klients), true);
    // the save adds the orders' lines: grey for one whose lines the writer would refuse
    btSave->setEnabled(VarRakstit(Sesija.LietotajaDati(), RakstitajaVeids::Izrakstisana, Darbiba::Jauns));
}

// Returns false without a connection, that is, before Sagatavot has run. Saving with nothing
// ticked succeeds with Rindas at 0.
bool TPasutAtlaseIzrakstSummari::btSaveClick() {
    if (!m_c) return false;
    try {
        Rindas = IzrakstitNoPasutijumiem(*m_c, Sesija, Sesija.LietotajaDati(), Sesija.FirmasDati(), Pavadzime,
                                         Atzimeti());
    } catch (const core::Error& e) {
        ui::msg().show(e.message());
        return false;
    }
    return true;
}

TPasutAtlaseIzrakstSummari* IzrPasutijumiSummari(db::Connection& c, qint64 pavadzime, QWidget* owner,
                                                 TMainFormDati& dati) {
    if (pavadzime == 0) return nullptr;
    // Asked before the window opens, so that nobody picks orders for a locked waybill. The writer
    // checks again, since a lock may be set while the window is open.
    const QString bloks = PavadzimesBloks(c, pavadzime, PasutijumuBlokaTeksti());
    if (!bloks.isEmpty()) {
        ui::msg().show(bloks);
        return nullptr;
    }
    const int klients = db::scalar<int>(c, QStringLiteral("SELECT ISKLIENT FROM O_PAVOUT WHERE ISN = :P"),
                                        {{"P", pavadzime}}, 0);
    TPasutAtlaseIzrakstSummari* w = GetPasutAtlaseIzrakstSummari(owner, dati);
    w->Sagatavot(c, pavadzime, klients);
    w->showModal(owner);
    // Returned after a cancel as well; null means only that there was no waybill or that it was
    // locked.
    return w;
}

void PieslegtPasutAtlaseIzrakstSummari(TIzrakstisana& f) {
    QAction* x = f.Darbiba(IzvelnesVards(QStringLiteral("No pasūtījumiem summāri")));
    if (!x) return;
    x->setProperty("gatavs", true);
    // The entry follows the right to create, matching the check the writer makes itself.
    x->setEnabled(f.Tiesibas.VarJaunu);
    QObject::connect(x, &QAction::triggered, &f, [&f] {
        try {
            // Null means no window was shown, so there is nothing to reload. This catch covers
            // errors while the window is prepared; those from saving are shown by btSaveClick.
            if (!IzrPasutijumiSummari(f.Dati->conn(), f.Dati->TekosaPavadzime(), &f, f.Sesija)) return;
        } catch (const core::Error& e) {
            ui::msg().show(e.message());
            return;
        }
        f.AtvertPavadzimesRindas();
        f.RaditPavadzimesSummas();
    });
}
