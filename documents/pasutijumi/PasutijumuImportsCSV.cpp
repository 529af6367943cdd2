#include "documents/pasutijumi/PasutijumuImportsCSV.h"

#include "common/aprekini/KlprecInfo.h"
#include "common/data/Vaicajumi.h"
#include "common/data/Valodas.h"
#include "common/helpers/TekstaFails.h"
#include "common/helpers/Teksti.h"
#include "common/rakstitaji/TO_paspavTable.h"
#include "platform/core/Error.h"
#include "platform/core/FileLimits.h"
#include <memory>
#include <optional>

namespace {

// The file's lines, whatever ends them.
QStringList csvRindas(const QString& fails) {
    const QByteArray baiti = core::readOuterFile(fails, core::OuterFile::Csv);
    QString teksts = AtkodetTekstaFailu(baiti);
    teksts.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    teksts.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList r = teksts.split(QLatin1Char('\n'));
    if (!r.isEmpty() && r.last().isEmpty()) r.removeLast();
    return r;
}

QString lauks(const QString& rinda, int n) {
    return DalaNoTeksta(rinda, n, 1, QStringLiteral(";")).toString();
}
double skaitlis(const QString& rinda, int n) {
    return DalaNoTeksta(rinda, n, 2, QStringLiteral(";")).toDouble();
}

QString csvTeksts(const char* atslega, const char* teksts) {
    return TranslateLine(QStringLiteral("TPasutijumi"), QString::fromLatin1(atslega),
                         QString::fromUtf8(teksts));
}

} // namespace

CSVImportaIznakums ImportsNoCSV(db::Connection& c, const QString& fails, int nodala, int agents,
                                const std::function<void(const QString&)>& zinot) {
    CSVImportaIznakums iz;
    const QStringList rindas = csvRindas(fails);
    std::unique_ptr<TO_paspavTable> pasutijums; // the order being written, kept until the next opens
    int rinduPasutijuma = 0;
    int klientsPed = 0;
    QString numursPed;
    double klientaAtlaide = 0;
    const auto saglabat = [&] {
        if (!pasutijums) return;
        pasutijums->Saglabat();
        pasutijums.reset();
        ++iz.pasutijumi;
        iz.rindas += rinduPasutijuma;
        rinduPasutijuma = 0;
    };
    for (const QString& rinda : rindas) {
        try {
            int strv = 0;
            const int klients = KlientsPecIDKoda(lauks(rinda, 1).trimmed(), strv);
            const QString numurs = lauks(rinda, 3);
            if (klients == 1) {
                // no client: no order of its own, and never the previous client's
                iz.bezKlienta << rinda;
                continue;
            }
            if (!pasutijums || klients != klientsPed || numurs != numursPed) {
                saglabat();
                std::optional<QDate> dati[2];
                for (int i = 0; i < 2; ++i) {
                    const QString t = lauks(rinda, i == 0 ? 2 : 4).trimmed();
                    const QDate d = QDate::fromString(t, QStringLiteral("dd.MM.yyyy"));
                    if (!d.isValid()) throw core::Error(QStringLiteral("\"%1\" nav pareizs datums").arg(t));
                    dati[i] = d;
                }
                klientsPed = klients;
                numursPed = numurs;
                klientaAtlaide =
                    GetNotUseFloat(QStringLiteral("N_KLIENT"), klients, QStringLiteral("ATLAIDE"));
                pasutijums = std::make_unique<TO_paspavTable>();
                TO_paspavTable& p = *pasutijums;
                p.ISNODALA = nodala;
                p.ISAGENTS = agents;
                p.ISKLIENT = klients;
                p.KOMENTARS = lauks(rinda, 5);
                p.NR_PAVADZ = numurs;
                p.DATUMS = *dati[0];
                p.DAT_PIEGADE = *dati[1];
                p.PIECENOJ = klientaAtlaide;
                p.ISAPMAKSVEIDS = 1;
                p.OperacijuPiezimes = QStringLiteral("Pasūtījumu imports no CSV faila");
                p.O_PASPAVInsert();
            }
            TN_KlprecInfo prece(c, lauks(rinda, 6), 1);
            if (prece.ISN == 0) continue;
            prece.ISKLIENT = klients;
            prece.KLIENTNODALAFLAG = 1;
            prece.DATUMS = QDateTime();
            prece.NoklAtlaide = klientaAtlaide;
            const double katalogs = prece.Cena();
            const double cena = skaitlis(rinda, 8);
            const double atlaide = skaitlis(rinda, 9);
            TO_paspavTable& p = *pasutijums;
            p.ISPRECE = prece.ISN;
            p.ARTIKULS.clear();
            p.ARTIKULS2.clear();
            p.DAUDZUMS = skaitlis(rinda, 7);
            p.APSTIPRIN_DAUDZ = p.DAUDZUMS;
            p.CenaArPVN = true;
            p.CENA = cena == 0 ? katalogs : cena;
            p.PIECENOJ = atlaide == 0 ? prece.Atlaide : atlaide;
            p.O_PASPRCInsert();
            ++rinduPasutijuma;
        } catch (const core::Error& e) {
            // the order being written goes whole; those before it stay
            pasutijums.reset();
            iz.partraukts = true;
            zinot(csvTeksts("ImportsNoCSV_M2", "Kaut kas nav kārtībā ar pasūtījuma rindu:\n") + rinda +
                  QStringLiteral("\n ") + csvTeksts("ImportsNoCSV_M3", "Paziņojums:") + QLatin1Char('\n') +
                  e.message());
            break;
        }
    }
    if (!iz.partraukts) saglabat();
    if (!iz.bezKlienta.isEmpty())
        zinot(csvTeksts("ImportsNoCSV_M4", "Šīm rindām nav atrasts klients, tās netika ielasītas:\n") +
              iz.bezKlienta.join(QLatin1Char('\n')));
    return iz;
}
