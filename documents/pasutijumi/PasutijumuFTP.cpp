/*
 * Fetches order tables from the clients' FTP folders and writes each one as an order.
 * PasutijumiNoFTP gathers the clients first, then takes one file at a time: list, check the name,
 * download, hash, look for an earlier import, parse with FTPPasutijumsNoDbf, and write header and
 * lines through one TO_paspavTable. Errors while parsing or writing an order are caught per file
 * and end that client's files. Errors before that step, such as a failed transfer or an unreadable
 * table, leave the function as core::Error and end the run.
 */
#include "documents/pasutijumi/PasutijumuFTP.h"
#include "common/aprekini/KlprecInfo.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/data/SlepenasKolonnas.h"
#include "common/data/Vaicajumi.h"
#include "common/data/Valodas.h"
#include "common/rakstitaji/TO_paspavTable.h"
#include "documents/pasutijumi/PasutijumuImportsFimkor.h"
#include "platform/core/Cancelled.h"
#include "platform/core/Clock.h"
#include "platform/core/Error.h"
#include "platform/core/FileLimits.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/OuterValues.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include "platform/net/FtpClient.h"
#include "platform/office/DbfFile.h"
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <memory>

namespace {

QString ftpTeksts(const char* logs, const char* atslega, const char* teksts) {
    return TranslateLine(QString::fromLatin1(logs), QString::fromLatin1(atslega), QString::fromUtf8(teksts));
}

// A listed name is only ever a bare "Z*.DBF" name: nothing that could reach another folder.
bool ftpDrosVards(const QString& vards) {
    // Passes "Z12.dbf"; a slash, backslash or colon fails the pattern. "Z..DBF" does match it and
    // is refused by the separate test for two dots.
    static const QRegularExpression re(QStringLiteral("^[Zz][^/\\\\:]*\\.[Dd][Bb][Ff]$"));
    return re.match(vards).hasMatch() && !vards.contains(QStringLiteral(".."));
}

// Columns are found by name in any letter case, so their order in the table does not matter. A
// missing column, or a record with fewer values, gives an invalid QVariant, which the text reader
// below turns into empty text.
QVariant ftpLauks(const office::DbfTable& t, const QVector<QVariant>& ieraksts, const char* vards) {
    for (int i = 0; i < t.fields.size(); ++i)
        if (t.fields[i].name.compare(QLatin1String(vards), Qt::CaseInsensitive) == 0)
            return ieraksts.value(i);
    return {};
}

QString ftpTekstaLauks(const office::DbfTable& t, const QVector<QVariant>& ieraksts, const char* vards) {
    const QVariant v = ftpLauks(t, ieraksts, vards);
    // A code kept in a numeric column arrives as a double and takes its text from
    // core::shortestText, not from QVariant's own conversion.
    if (v.typeId() == QMetaType::Double) return core::shortestText(v.toDouble());
    return v.toString();
}

// Appends, so the list grows over files and runs. When the file cannot be opened the code is left
// out without an error: the order it belongs to is already saved by then.
void ftpNeatrasts(const QString& mape, const QString& kods) {
    QFile f(QDir(mape).filePath(QStringLiteral("NEIEGAJA_KEMBROL.TXT")));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append)) return;
    f.write((QStringLiteral("Nav atrasts ") + kods + QStringLiteral(" \r\n")).toUtf8());
}

} // namespace

FTPPasutijums FTPPasutijumsNoDbf(const office::DbfTable& t, const QString& vards) {
    FTPPasutijums p;
    // For a table without records this is an empty vector: the texts stay empty, the dates unset
    // and no lines follow.
    const QVector<QVariant> pirmais = t.records.value(0);
    // Header errors name record 1, because the header is taken from the same record that also
    // gives the first line.
    const core::OuterPlace galva{vards, 1};
    p.klientaKods = ftpTekstaLauks(t, pirmais, "CUST_CODE").trimmed();
    p.numurs = ftpTekstaLauks(t, pirmais, "PAS_NR");
    // a date field is read by the table; a text field holding a date is read here
    const auto datums = [&](const char* lauks) {
        // "20240305", "05.03.2024" and "2024-03-05" all give 5 March 2024.
        return core::outerCellDate(ftpLauks(t, pirmais, lauks), galva, QString::fromLatin1(lauks),
                                   {u"yyyyMMdd", u"dd.MM.yyyy", u"yyyy-MM-dd"});
    };
    p.datums = datums("PAS_DATE");
    p.piegade = datums("PAS_DLV");
    for (qsizetype i = 0; i < t.records.size(); ++i) {
        const QVector<QVariant>& r = t.records[i];
        const core::OuterPlace vieta{vards, int(i + 1)};
        FTPPasutijums::Rinda x;
        x.ieraksts = int(i + 1);
        x.kods = ftpTekstaLauks(t, r, "BARCODE").trimmed();
        // A cell that yields no value counts as 0, and so does the quantity below; a malformed one
        // throws and drops the whole file.
        x.cena = core::outerCellNumber(ftpLauks(t, r, "CENA"), vieta, QStringLiteral("CENA"),
                                       core::OuterNumber::Price)
                     .value_or(0);
        x.daudzums = core::outerCellNumber(ftpLauks(t, r, "QTY"), vieta, QStringLiteral("QTY"),
                                           core::OuterNumber::Quantity)
                         .value_or(0);
        p.rindas.push_back(std::move(x));
    }
    return p;
}

FTPImportaIznakums PasutijumiNoFTP(db::Connection& c, const Lietotajs& l, const FirmasIestatijumi& firma,
                                   int nodala, int agents, const QString& izvadesMape,
                                   const QString& atskaisuMape,
                                   const std::function<void(const QString&)>& zinot, ui::IProgress& gaita) {
    // Comes before the client query and any connection, so the right to add orders is settled
    // before anything is downloaded.
    PrasitTiesibas(l, RakstitajaVeids::Pasutijumi, Darbiba::Jauns);
    FTPImportaIznakums iz;
    struct Klients {
        int isn;
        QString nosaukums, tips, host, lietotajs, parole, mape;
    };
    // The whole list is read and its query closed before the first download, so no query over the
    // clients stays open while orders are written and saved.
    std::vector<Klients> klienti;
    {
        db::Query q(c, QStringLiteral("SELECT ISN, GNOS, FTP_TIPS, FTP_HOST, FTP_USERNAME, FTP_USERPASW, "
                                      "FTP_PASUTDIR FROM N_KLIENT WHERE FTP_TIPS > 0 ORDER BY ISN"));
        // Host, kind and folder are trimmed because they are compared or tested for being empty;
        // the user name and password keep their spaces, which may belong to them.
        for (q.open(); !q.eof(); q.next())
            klienti.push_back({q.field(0).asInt(), q.field(1).asString(), q.field(2).asString().trimmed(),
                               q.field(3).asString().trimmed(), q.field(4).asString(),
                               AtklatSlepenu(q.field(5).asString()), // kept under the installation's key
                               q.field(6).asString().trimmed()});
    }
    try {
        for (const Klients& k : klienti) {
            // An empty password is not counted as missing. The client is reported by name and the
            // run goes on with the next.
            if (k.tips.isEmpty() || k.lietotajs.isEmpty() || k.mape.isEmpty() || k.host.isEmpty()) {
                zinot(QStringLiteral("Klientam ") + k.nosaukums + QStringLiteral(" trūkst FTP datu !!!"));
                continue;
            }
            // The query picks up every kind above 0, so clients of the other kinds reach this line
            // and are passed over without a message.
            if (k.tips != u"2") continue;
            net::FtpSettings s;
            s.host = k.host;
            // The part after the last colon is a port only when it is a number from 1 to 65535:
            // "host:2121" gives host "host" and port 2121. With "host:70000" the whole text stays
            // the host and the port keeps its default.
            const qsizetype kols = k.host.lastIndexOf(QLatin1Char(':'));
            bool irPorts = false;
            const int ports = kols > 0 ? k.host.mid(kols + 1).toInt(&irPorts) : 0;
            if (irPorts && ports > 0 && ports < 65536) {
                s.host = k.host.left(kols);
                s.port = ports;
            }
            s.user = k.lietotajs;
            s.password = k.parole;
            const net::FtpClient ftp(s);
            for (const QString& vards : ftp.list(k.mape, QStringLiteral("Z*.DBF"))) {
                // The pattern above is only a request to the server, and the name becomes part of
                // a local path below, so each returned name is checked here. A refused one is
                // reported and the other files still go on.
                if (!ftpDrosVards(vards)) {
                    zinot(ftpTeksts("Pasutijumi", "DatusaemananoFTP1ClickM2",
                                    "FTP serveris nosauca nederīgu faila vārdu, tas netika ielasīts:") +
                          QLatin1Char(' ') + vards);
                    continue;
                }
                // A stop is raised here, before the download and with no order open, so it falls
                // between two orders.
                gaita.tick();
                const QString lokals = QDir(izvadesMape).filePath(vards);
                // Clears a copy left by an earlier run or by another client's file of the same
                // name, so that what is read is this download.
                QFile::remove(lokals);
                ftp.get(k.mape, vards, lokals);
                QFile f(lokals);
                if (!f.open(QIODevice::ReadOnly))
                    throw core::Error(QStringLiteral("Nevar nolasīt failu ") + lokals);
                // a file no order table can be is refused before it is read
                if (const QString liels = core::outerFileSizeError(lokals, f.size(), core::OuterFile::Dbf);
                    !liels.isEmpty())
                    throw core::Error(liels);
                // The hash covers the full content. A file sent again under its old name but with
                // changed content gets another hash and is imported as a new order.
                QCryptographicHash h(QCryptographicHash::Sha256);
                h.addData(&f);
                const QString hash = QString::fromLatin1(h.result().toHex());
                f.close();
                // Client, name and hash must all match, so the same file from two clients counts
                // as two orders.
                if (db::scalar<int>(
                        c,
                        QStringLiteral("SELECT COUNT(*) FROM O_PASUT_FTPFAILI WHERE ISKLIENT = :K AND "
                                       "FAILS = :F AND HASH = :H"),
                        {{"K", k.isn}, {"F", vards}, {"H", hash}}, 0) > 0) {
                    ++iz.jauIelasiti;
                    continue;
                }
                office::DbfTable t;
                QString kluda;
                if (!office::DbfFile::read(lokals, t, &kluda)) throw core::Error(kluda);
                // Kept per file and added to the totals only after the order is saved, so a failed
                // order adds neither lines nor barcodes to the result.
                int rindas = 0;
                QStringList neatrasti;
                try {
                    const FTPPasutijums dati = FTPPasutijumsNoDbf(t, vards);
                    // Lives inside the try: an exception destroys it before Saglabat, and the
                    // unsaved order goes with it.
                    TO_paspavTable p(c, l);
                    int strv = 0;
                    p.ISKLIENT = KlientsPecIDKoda(c, dati.klientaKods, strv);
                    p.ISNODALA = nodala;
                    p.ISAGENTS = agents;
                    p.ISAPMAKSVEIDS = 1;
                    p.KOMENTARS = QStringLiteral("No KEMBROL FTP");
                    p.NR_PAVADZ = dati.numurs;
                    // Without an order date today is used, and without a delivery date the order
                    // date: an order of 5 March with no delivery date is due on 5 March.
                    p.DATUMS = dati.datums.value_or(core::today());
                    p.DAT_PIEGADE = dati.piegade.value_or(p.DATUMS);
                    p.PIEGADPIRCEJS = GetNotUseString(c, QStringLiteral("N_KLIENT"), p.ISKLIENT,
                                                      QStringLiteral("PIRCEJS"), l.LietotajaVards)
                                                  .trimmed() == u"T"
                                          ? 2
                                          : 1;
                    p.OperacijuPiezimes = QStringLiteral("No KEMBROL FTP");
                    p.O_PASPAVInsert();
                    for (const FTPPasutijums::Rinda& r : dati.rindas) {
                        TN_KlprecInfo prece(c, l, firma, r.kods, 1);
                        // Only this line is left out. The order is still saved, even when none of
                        // its barcodes is found.
                        if (prece.ISN < 1) {
                            neatrasti << r.kods;
                            continue;
                        }
                        p.ISPRECE = prece.ISN;
                        // The same object writes every line, so the article texts are cleared to
                        // keep values of the previous line out of this one.
                        p.ARTIKULS.clear();
                        p.ARTIKULS2.clear();
                        p.CenaArPVN = false;
                        p.CENA = r.cena;
                        p.DAUDZUMS = r.daudzums;
                        p.APSTIPRIN_DAUDZ = p.DAUDZUMS;
                        p.ATKR_DAUDZ = 0;
                        p.PIECENOJ = 0;
                        p.O_PASPRCInsert();
                        ++rindas;
                    }
                    // Must stay before Saglabat, so that the order and the record of its file are
                    // saved together. Otherwise a failure between the two could leave an order
                    // whose file would be imported again.
                    db::Query m(c,
                                QStringLiteral(
                                    "INSERT INTO O_PASUT_FTPFAILI (ISKLIENT, FAILS, HASH, ISPASPAV, DATUMS) "
                                    "VALUES (:K, :F, :H, :P, :D)"));
                    m.setParams(
                        {{"K", k.isn}, {"F", vards}, {"H", hash}, {"P", p.ISPASPAV}, {"D", core::now()}});
                    m.exec();
                    p.Saglabat();
                } catch (const core::Error& e) {
                    // the failing order leaves nothing; those before it stay
                    iz.partraukts = true;
                    zinot(ftpTeksts("TPasutijumi", "ReadFromKembrolPasutM1",
                                    "Kaut kas nav kārtībā ar pasūtījuma ielašīšanu no faila") +
                          QLatin1Char(' ') + vards + QLatin1Char('\n') + e.message());
                    // Leaves only the loop over this client's files; the next client is still
                    // processed.
                    break;
                }
                // Reached only after Saglabat, so the not-found list on disk names barcodes of
                // saved orders only.
                ++iz.pasutijumi;
                iz.rindas += rindas;
                for (const QString& n : neatrasti)
                    ftpNeatrasts(atskaisuMape, n);
                iz.neatrasti << neatrasti;
            }
        }
    } catch (const core::Cancelled&) {
        iz.partraukts = true;
        zinot(PasutijumuImportsPartraukts(iz.pasutijumi));
        return iz;
    }
    // Also reported when some client's files were broken off; the caller tells the two cases apart
    // by iz.partraukts.
    zinot(ftpTeksts("Pasutijumi", "DatusaemananoFTP1Click1", "Datu apmaiņa pabeigta !!!"));
    return iz;
}
