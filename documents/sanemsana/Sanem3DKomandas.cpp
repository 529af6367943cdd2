/*
 * Wires the 3D commands of the waybill form to the code that does the work, and turns refusals and
 * thrown errors into messages. Both menu commands check that o_pavadzDati exists, settle on one
 * waybill key and then call out inside a try block. Splitting also needs the right to edit and
 * reloads the lines afterwards, while the report changes nothing in the grid.
 */
#include "documents/sanemsana/Sanem3DKomandas.h"
#include "common/data/Kludas.h"
#include "common/data/MainFormDati.h"
#include "common/data/Valodas.h"
#include "common/output/Izvietojums3DAtskaite.h"
#include "documents/sanemsana/PavadzDrukas.h"
#include "documents/sanemsana/PavadzForm.h"
#include "documents/sanemsana/Sanem3DVietas.h"
#include "platform/core/Error.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Messages.h"
#include "sesija/Kludas.h"
#include <QPushButton>

namespace {

void s3kZina(const QString& forma, const QString& atslega, const QString& teksts) {
    ui::msg().show(forma.isEmpty() ? teksts : TranslateLine(forma, atslega, teksts));
}

void s3kSadalit(To_pavadz* f) {
    if (!o_pavadzDati) return;
    if (!f->DrikstLabot) {
        s3kZina(QStringLiteral("o_parpav"), QStringLiteral("ZovadeSadal1"),
                QStringLiteral("Jums nav tiesību mainīt datus !!!"));
        return;
    }
    // RinduPavadzISN wins when it is set; at 0 the key comes from PavadzDrukasIsn, and 0 from both
    // ends the command without a message.
    const int h = f->RinduPavadzISN ? f->RinduPavadzISN : PavadzDrukasIsn(f);
    if (h == 0) return;
    try {
        o_pavadzDati->O_PRECE.cancelPending();
        const Sadalisana3DRezultats r =
            SadalitPa3DVietam(f->Sesija, o_pavadzDati->conn(), h, f->grdO_PRECE->markedKeys());
        if (r.kluda.nr != 0) {
            s3kZina(r.kluda.forma, r.kluda.atslega, r.kluda.teksts);
            return;
        }
        // A partial result is a notice and not a refusal: the parts are already committed, so
        // control goes on to the reload below. The refusal and error paths return before it.
        if (r.nepilniga)
            s3kZina(QStringLiteral("o_pavadz"), QStringLiteral("Sadalit3D1"),
                    QStringLiteral("Visām precēm neizdevās piešķirt 3D sadalījumu !!!"));
    } catch (const core::Error& e) {
        MyErrorHandle(f->Sesija, QStringLiteral("To_pavadz::Sadalit3D"), e.message(), e.detail());
        return;
    }
    f->MakeO_ZOVADEQL(0);
}

void s3kAtskaite(To_pavadz* f) {
    if (!o_pavadzDati) return;
    const int h = f->RinduPavadzISN ? f->RinduPavadzISN : PavadzDrukasIsn(f);
    if (h == 0) return;
    try {
        if (!ramis::Vietas3DAizpilditas(o_pavadzDati->conn(), Sanem3DTabula, h)) return;
        Radit3DIzvietojumu(f, o_pavadzDati->conn(), f->Sesija.LietotajaDati(), f->Sesija.FirmasDati(), 1, h);
    } catch (const core::Error& e) {
        MyErrorHandle(f->Sesija, QStringLiteral("To_pavadz::Atskaite3D"), e.message(), e.detail());
    }
}

} // namespace

// The handlers test o_pavadzDati at each click rather than here, so connecting does not depend on
// it. Call this once per form, since a second call would connect the place button's handler twice.
void SavienotPavadz3D(To_pavadz* f) {
    SavienotPavadzKomandu(f, "Sadalit3D", [f] { s3kSadalit(f); });
    SavienotPavadzKomandu(f, "Atskaite3D", [f] { s3kAtskaite(f); });
    f->bt3DVieta->setEnabled(true);
    QObject::connect(f->bt3DVieta, &QPushButton::clicked, f, [f] {
        if (o_pavadzDati) Izveleties3DVietu(f, o_pavadzDati->O_PRECE, f->sh3DVieta);
    });
}
