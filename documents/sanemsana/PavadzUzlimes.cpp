/*
 * Prints labels for the marked lines of a waybill, either through the alternative label program or
 * through a QR2 layout, depending on PL_ZIMES_TIPS. Both ways use the same query over the marked
 * keys and set `nodotas`, which decides whether the lines are flagged as printed and is also the
 * result.
 */
#include "documents/sanemsana/PavadzUzlimes.h"
#include "common/data/SakumaFaili.h"
#include "common/logi/IzkartojumaFails.h"

#include "common/data/MainFormDati.h"
#include "common/data/Vaicajumi.h"
#include "common/data/Valodas.h"
#include "common/output/Dizainers.h"
#include "documents/sanemsana/PavadzForm.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/ui/FileDialogs.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Messages.h"
#include "sesija/Vaicajumi.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

bool DrukatPavadzUzlimes(To_pavadz* f, PavadzUzlimjuVeids veids, bool pecDaudzuma) {
    const std::vector<qint64> rindas = f->grdO_PRECE->markedKeys();
    if (rindas.empty()) {
        ui::msg().show(TranslateLine(QStringLiteral("Parcenosana"), QStringLiteral("btPrintBrivPlZimeClick"),
                                     QStringLiteral("Nav iezīmētas zovade, kam drukāt !!!")));
        return false;
    }
    std::vector<db::Value> atslegas;
    for (qint64 k : rindas)
        atslegas.emplace_back(k);
    const UzlimjuVaicajums dati =
        PlauktuZimjuDati(*f->Sesija.ZOVADE_DB, f->Sesija.LietotajaDati(), 8,
                         db::Condition().add(QStringLiteral("O_PRECE.ISN"), db::Op::In, atslegas));
    const DizaineraZinojums zinot = [](const QString& t) { ui::msg().show(t); };

    bool nodotas = false;
    if (f->Sesija.PL_ZIMES_TIPS != 0) {
        const QString programma = f->Sesija.PL_ZIMES_PATH;
        // The call's outcome is not used; the labels count as handed over when the program file
        // exists.
        nodotas = !programma.isEmpty() && QFileInfo::exists(programma);
        CallAlternartPlZimes(*f->Sesija.ZOVADE_DB, f->Sesija.FirmasDati(), dati, 1, pecDaudzuma ? 0 : 1,
                             zinot);
    } else {
        QString izkartojums;
        // Free labels ask the user for the layout, and a cancelled dialog leaves it empty, so
        // nothing is printed or flagged. The other kinds have a fixed layout name.
        if (veids == PavadzUzlimjuVeids::BrivasPlauktuZimes)
            izkartojums = ui::files().openFile(QStringLiteral("Kur atrodas plauktu zīmes/uzlīmes fails ?"),
                                               QStringLiteral("QR2 faili (*.qr2 *.QR2)"), SakumaMape());
        else
            izkartojums =
                IzkartojumaFails(veids == PavadzUzlimjuVeids::Etiketes ? QStringLiteral("Etiketes.qr2")
                                                                       : QStringLiteral("PlauktuZimes.qr2"));
        if (!izkartojums.isEmpty()) {
            const db::DataSet* galvas = f->grdO_PAVADZ->dataSet();
            // The department comes from the current row of the waybill grid; without a current row
            // it is 0.
            const qint64 nodala = galvas && galvas->active() && !galvas->isEmpty() && galvas->row() >= 0
                                      ? galvas->value(galvas->row(), u"ISNODALA").toInt64()
                                      : 0;
            const QString fails = QRDesignReport(*f->Sesija.ZOVADE_DB, dati, nullptr, pecDaudzuma ? 0 : 1,
                                                 true, nodala, 0, izkartojums, QString(), false, zinot);
            // Counts as handed over only if the report gave a data file and the file named by
            // KorvelaFails exists too.
            nodotas = !fails.isEmpty() && QFileInfo(KorvelaFails()).isFile();
        }
    }

    // Etiketes do not set the flag, and free shelf labels set it only when printed by quantity.
    const bool karogs = veids == PavadzUzlimjuVeids::PlauktuZimes ||
                        (veids == PavadzUzlimjuVeids::BrivasPlauktuZimes && pecDaudzuma);
    if (nodotas && karogs) {
        // The flags of all marked lines are written in one save, after the labels were handed
        // over, so a failed print leaves them as they were.
        db::SaveScope save(f->Sesija.ZOVADE_DB_TRAN());
        db::Query q(GalvenaisSavienojums(f->Sesija),
                    QStringLiteral("UPDATE O_PRECE SET FLAG_PLZIME='T' WHERE ISN=:ISN"),
                    &f->Sesija.ZOVADE_DB_TRAN());
        for (qint64 k : rindas) {
            q.setParam(u"ISN", k);
            q.exec();
        }
        save.commit();
        // `rindas` was found not empty at the start, so back() has a key to give.
        if (veids == PavadzUzlimjuVeids::PlauktuZimes && !pecDaudzuma) f->MakeO_ZOVADEQL(int(rindas.back()));
    }
    return nodotas;
}
