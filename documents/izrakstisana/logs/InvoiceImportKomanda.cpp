#include "documents/izrakstisana/logs/InvoiceImportKomanda.h"
#include "common/data/Valodas.h"
#include "common/output/Excelexport.h"
#include "documents/izrakstisana/importi/InvoiceImport.h"
#include "documents/izrakstisana/logs/IzrakstisanaForm.h"
#include "platform/core/Error.h"
#include "platform/ui/FileDialogs.h"
#include "platform/ui/Messages.h"
#include <QAction>
#include <QDir>

void PieslegtInvoiceImport(TIzrakstisana& f) {
    QAction* x = f.Darbiba(IzvelnesVards(QStringLiteral("Eksports uz Lumbra E-rēķinu XML formātu")));
    if (!x) return;
    x->setProperty("gatavs", true);
    x->setEnabled(true);
    QObject::connect(x, &QAction::triggered, &f, [&f] {
        const qint64 k = f.Dati->TekosaPavadzime();
        if (k <= 0) return;
        try {
            // the first question opens in the user's report folder
            const QString cels = EksportetInvoiceImport(f.Dati->conn(), k, [] {
                return ui::files().saveFile(QStringLiteral("Kur novietot Lumbra XML failu ?"),
                                            QStringLiteral("XML faili|*.xml"), DokumentuIzvade::Katalogs());
            });
            if (!cels.isEmpty())
                ui::msg().show(TranslateLine(QStringLiteral("Izrakstisana"), QStringLiteral("InvoiceFails1"),
                                             QStringLiteral("Fails %1 izveidots"),
                                             {QDir::toNativeSeparators(cels)}));
        } catch (const core::Error& e) {
            ui::msg().show(e.message());
        }
    });
}
