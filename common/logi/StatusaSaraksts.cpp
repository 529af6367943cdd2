/*
 * Writes time-stamped progress lines into a list widget and checks that the FTP account's fields
 * are filled in, telling the user which one is not.
 */
#include "common/logi/StatusaSaraksts.h"

#include "common/data/Valodas.h"
#include "platform/core/Clock.h"
#include "platform/ui/Messages.h"

#include <QListWidget>

void PievienotStatusaRindu(QListWidget* saraksts, const QString& teksts, bool aizvietot, int garums) {
    // takeItem hands the row over to the caller, so it has to be deleted here.
    if (saraksts->count() > 3000) delete saraksts->takeItem(0);
    const QDateTime t = core::now();
    QString rinda = t.toString(QStringLiteral("dd.MM")) + u'-' + t.toString(QStringLiteral("HH:mm:ss")) + u' ' + teksts;
    QString turpinajums;
    // The limit counts the 15 characters of time stamp and space too: with garums 80, 65 are left
    // for the text.
    if (rinda.size() > garums) {
        turpinajums = rinda.mid(garums);
        rinda.truncate(garums);
    }
    // On an empty list there is nothing to overwrite, so the line is added.
    if (aizvietot && saraksts->count() > 0) {
        saraksts->item(saraksts->count() - 1)->setText(rinda);
    } else {
        saraksts->addItem(rinda);
        if (!turpinajums.isEmpty()) saraksts->addItem(turpinajums);
    }
    saraksts->setCurrentRow(saraksts->count() - 1);
    // repaint draws at once, while update would wait for the event loop, which a running job holds
    // up.
    saraksts->repaint();
}

int ParbauditFtpKontu(const QString& vieta, const QString& lietotajs, const QString& parole) {
    // the market-research export's texts, which every exchange window shares
    const auto teksts = [](const char* atslega, const char* t) {
        return TranslateLine(QStringLiteral("ExpNielsen"), QString::fromLatin1(atslega), QString::fromUtf8(t));
    };
    if (vieta.isEmpty()) {
        ui::msg().show(teksts("btExportClick1", "Nav ievadīta FTP adrese !!!"));
        return -1;
    }
    if (lietotajs.isEmpty()) {
        ui::msg().show(teksts("btExportClick2", "Nav ievadīts FTP lietotāja vārds !!!"));
        return -2;
    }
    if (parole.isEmpty()) {
        ui::msg().show(teksts("btExportClick3", "Nav ievadīts FTP lietotāja parole !!!"));
        return -3;
    }
    return 0;
}
