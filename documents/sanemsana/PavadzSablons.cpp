/*
 * Prints the current waybill through a template file picked by the user, with the file's extension
 * deciding the way. Both ways start from the same PlauktuZimjuDati query, limited to the waybill's
 * key; it then goes to QRDesignReport for a layout, or as a query with its parameters set to the
 * Word filler.
 */
#include "documents/sanemsana/PavadzSablons.h"

#include "common/data/MainFormDati.h"
#include "common/data/Vaicajumi.h"
#include "common/data/Valodas.h"
#include "common/output/Dizainers.h"
#include "common/output/Fword.h"
#include "documents/sanemsana/PavadzDrukas.h"
#include "platform/db/Query.h"
#include "platform/ui/FileDialogs.h"
#include "platform/ui/Messages.h"
#include "sesija/Vaicajumi.h"

#include <QDir>
#include <QFileInfo>
#include <memory>

QString DrukatPavadzNoSablona(To_pavadz* f) {
    const QString fails =
        ui::files().openFile(QStringLiteral("Izvēlaties rēķina/pasūtījuma šablonu"),
                             QStringLiteral("DOCX, DOC un QR2 faili (*.docx *.doc *.qr2 *.DOCX "
                                            "*.DOC *.QR2)"),
                             QDir::current().filePath(QStringLiteral("Sanemsana.docx")));
    // A cancelled dialog ends quietly, without the message used below.
    if (fails.isEmpty()) return {};
    const QString paplasinajums = QFileInfo(fails).suffix().toLower();
    const bool word = paplasinajums == QLatin1String("docx") || paplasinajums == QLatin1String("doc");
    // The suffix is already in lower case, so Sanemsana.DOCX passes as docx. A missing file and a
    // file with another extension get the same message.
    if (!QFileInfo::exists(fails) || (!word && paplasinajums != QLatin1String("qr2"))) {
        ui::msg().show(TranslateLine(QStringLiteral("o_parpav"), QStringLiteral("btPrintSablonsClick1"),
                                     QStringLiteral("DOC vai QR2 Fails nav atrodams !!!")));
        return {};
    }
    const UzlimjuVaicajums dati = PlauktuZimjuDati(
        *f->Sesija.ZOVADE_DB, f->Sesija.LietotajaDati(), 8,
        db::Condition().add(QStringLiteral("O_PAVADZ.ISN"), db::Op::Equal, {PavadzDrukasIsn(f)}),
        {QStringLiteral("N_KLPREC.GNOS")});
    if (!word)
        return QRDesignReport(*f->Sesija.ZOVADE_DB, dati, nullptr, 1, false, 0, 0, fails, QString(), false,
                              [](const QString& t) { ui::msg().show(t); });
    // the filler is made on the first use and kept for later prints
    static std::unique_ptr<TFWord> fword;
    if (!fword) fword = std::make_unique<TFWord>();
    // The SQL text holds named parameters and their values come separately, so they are all set
    // before MakeDOC receives the query.
    db::Query q(GalvenaisSavienojums(f->Sesija), dati.sql, &f->Sesija.ZOVADE_DB_TRAN());
    for (const auto& [vards, vertiba] : dati.parametri.items())
        q.setParam(vards, vertiba);
    return fword->MakeDOC(fails, QString(), q);
}
