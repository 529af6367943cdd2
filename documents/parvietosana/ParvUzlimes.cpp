/*
 * Prints labels for the marked lines of a transfer, and the whole transfer through a template the
 * user picks. Two functions build the report data with PlauktuZimjuDati, one restricted to given
 * line keys and the other to one transfer in the grid's order. The To_parpav methods check that
 * there is something to print, settle the layout file and hand data and layout to the report code.
 * Messages from that code reach the user through a callback.
 */
#include "common/data/MainFormDati.h"
#include "common/data/Valodas.h"
#include "common/logi/IzkartojumaFails.h"
#include "common/output/Dizainers.h"
#include "documents/parvietosana/ParvietosanaForm.h"
#include "platform/ui/FileDialogs.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Messages.h"
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

// Each key becomes a db::Value for the IN condition. DrukatUzlimes turns an empty selection away
// before calling this.
UzlimjuVaicajums ParvUzlimjuDati(db::Connection& c, const Lietotajs& l, const std::vector<qint64>& rindas) {
    return PlauktuZimjuDati(c, l, 6,
                            db::Condition().add(QStringLiteral("O_PARPRC.ISN"), db::Op::In,
                                                std::vector<db::Value>(rindas.begin(), rindas.end())));
}

// Translates the grid's sort text into ORDER BY terms: "PRECE, DAUDZUMS DESCENDING" gives
// N_KLPREC.GNOS, O_PARPRC.DAUDZUMS DESC, O_PARPRC.ISN. Only column names from the table below
// reach the SQL, never the sort text itself.
UzlimjuVaicajums ParvSablonaDati(db::Connection& c, const Lietotajs& l, int isn, const QString& kartiba) {
    // the grid's columns that are plain table columns; a computed one keeps entry order
    static const QHash<QString, QString> kolonnas = {
        {"ARTIKULS", "N_KLPREC.ARTIKULS"},
        {"PRECE", "N_KLPREC.GNOS"},
        {"DAUDZUMS", "O_PARPRC.DAUDZUMS"},
        {"DAUDZUMS_PARB", "O_PARPRC.DAUDZUMS_PARB"},
        {"CENA", "O_PARPRC.CENA"},
        {"PARD_CENA", "O_PARPRC.PARD_CENA"},
        {"ARTIKULS2", "N_KLPREC.ARTIKULS2"},
        {"ARTIKULS3", "N_KLPREC.ARTIKULS3"},
        {"ISN", "O_PARPRC.ISN"},
        {"ARTIKULS7", "N_KLPREC.ARTIKULS7"},
    };
    QStringList kartibai;
    for (const QString& dala : kartiba.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QStringList v = dala.simplified().split(QLatin1Char(' '));
        const auto i = kolonnas.find(v.value(0).toUpper());
        // Stops instead of skipping, because later columns only order rows that tie on this one.
        // "PRECE,X,CENA" therefore sorts by PRECE and then by ISN.
        if (i == kolonnas.end()) break;
        kartibai << *i + (v.value(1).toUpper() == QLatin1String("DESCENDING") ? QStringLiteral(" DESC")
                                                                              : QString());
    }
    // The line key breaks ties, so equal rows print in a fixed order, and it is the whole order
    // when the sort text is empty.
    kartibai << QStringLiteral("O_PARPRC.ISN");
    return PlauktuZimjuDati(
        c, l, 6, db::Condition().add(QStringLiteral("O_PARPAV.ISN"), db::Op::Equal, {isn}), kartibai);
}

void To_parpav::DrukatUzlimes(ParvUzlimes veids) {
    const std::vector<qint64> rindas = grdO_PARPRC->markedKeys();
    if (rindas.empty()) {
        ui::msg().show(TranslateLine(QStringLiteral("Parcenosana"), QStringLiteral("btPrintBrivPlZimeClick"),
                                     QStringLiteral("Nav iezīmētas zovade, kam drukāt !!!")));
        return;
    }
    const UzlimjuVaicajums dati = ParvUzlimjuDati(*Sesija.ZOVADE_DB, Sesija.LietotajaDati(), rindas);
    const DizaineraZinojums zinot = [](const QString& t) { ui::msg().show(t); };
    // free labels and the one-each labels count one per line, the others the line's quantity
    const bool pa1 = veids == ParvUzlimes::Brivas || veids == ParvUzlimes::ArSkaitu1;
    // This branch goes through CallAlternartPlZimes and returns before a layout file is asked for
    // or looked up.
    if (Sesija.PL_ZIMES_TIPS != 0) {
        CallAlternartPlZimes(*Sesija.ZOVADE_DB, Sesija.FirmasDati(), dati, 2, pa1 ? 1 : 0, zinot);
        return;
    }
    // Free labels use a file the user picks, where cancelling ends the printing quietly; the other
    // kinds have a fixed layout name, Etiketes.qr2 or PlauktuZimes.qr2.
    QString izkartojums;
    if (veids == ParvUzlimes::Brivas) {
        izkartojums =
            ui::files().openFile(QStringLiteral("Kur atrodas plauktu zīmes/uzlīmes fails ?"),
                                 QStringLiteral("QR2 faili (*.qr2 *.QR2)"), QStringLiteral("*.qr2"));
        if (izkartojums.isEmpty()) return;
    } else {
        izkartojums = IzkartojumaFails(veids == ParvUzlimes::Etiketes ? QStringLiteral("Etiketes.qr2")
                                                                      : QStringLiteral("PlauktuZimes.qr2"));
        if (izkartojums.isEmpty()) return;
    }
    // The department passed to the report depends on the kind: NodalaNo for free labels, NodalaUz
    // for the rest.
    const ParvRindasGalva g = precuGalva();
    QRDesignReport(*Sesija.ZOVADE_DB, dati, nullptr, pa1 ? 1 : 0, true,
                   veids == ParvUzlimes::Brivas ? g.NodalaNo : g.NodalaUz, 0, izkartojums, QString(), false,
                   zinot);
}

void To_parpav::btPrintSablonsClick() {
    // Without an open data set and a current row there is no transfer key to read.
    if (!O_PARPAV.active() || O_PARPAV.row() < 0) return;
    const int isn = O_PARPAV.field(u"ISN").asInt();
    const QString fails = ui::files().openFile(QStringLiteral("Izvēlaties rēķina/pavadzīmes šablonu"),
                                               QStringLiteral("QR2 faili (*.qr2 *.QR2)"),
                                               QDir::current().filePath(QStringLiteral("ParvPavadzime.qr2")));
    if (fails.isEmpty()) return;
    // Checks the returned path itself, so a name with no file behind it ends in a message and not
    // in the report code.
    if (!QFileInfo::exists(fails)) {
        ui::msg().show(TranslateLine(QStringLiteral("o_parpav"), QStringLiteral("btPrintSablonsClick1"),
                                     QStringLiteral("DOC vai QR2 Fails nav atrodams !!!")));
        return;
    }
    // The count argument is 1, as for the one-each labels above, so each line prints once whatever
    // its quantity.
    QRDesignReport(*Sesija.ZOVADE_DB,
                   ParvSablonaDati(*Sesija.ZOVADE_DB, Sesija.LietotajaDati(), isn, KartibaO_PARPRC), nullptr,
                   1, true, 0, 0, fails, QString(), false, [](const QString& t) { ui::msg().show(t); });
}
