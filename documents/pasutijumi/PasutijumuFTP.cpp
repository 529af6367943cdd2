#include "documents/pasutijumi/PasutijumuFTP.h"
#include "common/aprekini/KlprecInfo.h"
#include "common/data/Vaicajumi.h"
#include "common/data/Valodas.h"
#include "common/rakstitaji/TO_paspavTable.h"
#include "platform/core/Error.h"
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
    static const QRegularExpression re(QStringLiteral("^[Zz][^/\\\\:]*\\.[Dd][Bb][Ff]$"));
    return re.match(vards).hasMatch() && !vards.contains(QStringLiteral(".."));
}

QVariant ftpLauks(const office::DbfTable& t, const QVector<QVariant>& ieraksts, const char* vards) {
    for (int i = 0; i < t.fields.size(); ++i)
        if (t.fields[i].name.compare(QLatin1String(vards), Qt::CaseInsensitive) == 0)
            return ieraksts.value(i);
    return {};
}

void ftpNeatrasts(const QString& mape, const QString& kods) {
    QFile f(QDir(mape).filePath(QStringLiteral("NEIEGAJA_KEMBROL.TXT")));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append)) return;
    f.write((QStringLiteral("Nav atrasts ") + kods + QStringLiteral(" \r\n")).toUtf8());
}

} // namespace

FTPImportaIznakums PasutijumiNoFTP(db::Connection& c, int nodala, int agents, const QString& izvadesMape,
                                   const QString& atskaisuMape,
                                   const std::function<void(const QString&)>& zinot) {
    FTPImportaIznakums iz;
    struct Klients {
        int isn;
        QString nosaukums, tips, host, lietotajs, parole, mape;
    };
    std::vector<Klients> klienti;
    {
        db::Query q(c, QStringLiteral("SELECT ISN, GNOS, FTP_TIPS, FTP_HOST, FTP_USERNAME, FTP_USERPASW, "
                                      "FTP_PASUTDIR FROM N_KLIENT WHERE FTP_TIPS > 0 ORDER BY ISN"));
        for (q.open(); !q.eof(); q.next())
            klienti.push_back({q.field(0).asInt(), q.field(1).asString(), q.field(2).asString().trimmed(),
                               q.field(3).asString().trimmed(), q.field(4).asString(), q.field(5).asString(),
                               q.field(6).asString().trimmed()});
    }
    for (const Klients& k : klienti) {
        if (k.tips.isEmpty() || k.lietotajs.isEmpty() || k.mape.isEmpty() || k.host.isEmpty()) {
            zinot(QStringLiteral("Klientam ") + k.nosaukums + QStringLiteral(" trūkst FTP datu !!!"));
            continue;
        }
        if (k.tips != u"2") continue;
        net::FtpSettings s;
        s.host = k.host;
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
            if (!ftpDrosVards(vards)) {
                zinot(ftpTeksts("Pasutijumi", "DatusaemananoFTP1ClickM2",
                                "FTP serveris nosauca nederīgu faila vārdu, tas netika ielasīts:") +
                      QLatin1Char(' ') + vards);
                continue;
            }
            const QString lokals = QDir(izvadesMape).filePath(vards);
            QFile::remove(lokals);
            ftp.get(k.mape, vards, lokals);
            QFile f(lokals);
            if (!f.open(QIODevice::ReadOnly))
                throw core::Error(QStringLiteral("Nevar nolasīt failu ") + lokals);
            const QString hash = QString::fromLatin1(
                QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256).toHex());
            f.close();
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
            int rindas = 0;
            QStringList neatrasti;
            try {
                TO_paspavTable p;
                const QVector<QVariant> pirmais = t.records.value(0);
                int strv = 0;
                p.ISKLIENT = KlientsPecIDKoda(ftpLauks(t, pirmais, "CUST_CODE").toString().trimmed(), strv);
                p.ISNODALA = nodala;
                p.ISAGENTS = agents;
                p.ISAPMAKSVEIDS = 1;
                p.KOMENTARS = QStringLiteral("No KEMBROL FTP");
                p.NR_PAVADZ = ftpLauks(t, pirmais, "PAS_NR").toString();
                p.DATUMS = ftpLauks(t, pirmais, "PAS_DATE").toDate();
                p.DAT_PIEGADE = ftpLauks(t, pirmais, "PAS_DLV").toDate();
                if (!p.DATUMS.isValid()) p.DATUMS = QDate::currentDate();
                if (!p.DAT_PIEGADE.isValid()) p.DAT_PIEGADE = p.DATUMS;
                p.PIEGADPIRCEJS =
                    GetNotUseString(QStringLiteral("N_KLIENT"), p.ISKLIENT, QStringLiteral("PIRCEJS"))
                                .trimmed() == u"T"
                        ? 2
                        : 1;
                p.OperacijuPiezimes = QStringLiteral("No KEMBROL FTP");
                p.O_PASPAVInsert();
                for (const QVector<QVariant>& r : t.records) {
                    const QString kods = ftpLauks(t, r, "BARCODE").toString().trimmed();
                    TN_KlprecInfo prece(c, kods, 1);
                    if (prece.ISN < 1) {
                        neatrasti << kods;
                        continue;
                    }
                    p.ISPRECE = prece.ISN;
                    p.ARTIKULS.clear();
                    p.ARTIKULS2.clear();
                    p.CenaArPVN = false;
                    p.CENA = ftpLauks(t, r, "CENA").toDouble();
                    p.DAUDZUMS = ftpLauks(t, r, "QTY").toDouble();
                    p.APSTIPRIN_DAUDZ = p.DAUDZUMS;
                    p.ATKR_DAUDZ = 0;
                    p.PIECENOJ = 0;
                    p.O_PASPRCInsert();
                    ++rindas;
                }
                db::Query m(c, QStringLiteral(
                                   "INSERT INTO O_PASUT_FTPFAILI (ISKLIENT, FAILS, HASH, ISPASPAV, DATUMS) "
                                   "VALUES (:K, :F, :H, :P, :D)"));
                m.setParams({{"K", k.isn},
                             {"F", vards},
                             {"H", hash},
                             {"P", p.ISPASPAV},
                             {"D", QDateTime::currentDateTime()}});
                m.exec();
                p.Saglabat();
            } catch (const core::Error& e) {
                // the failing order leaves nothing; those before it stay
                iz.partraukts = true;
                zinot(ftpTeksts("TPasutijumi", "ReadFromKembrolPasutM1",
                                "Kaut kas nav kārtībā ar pasūtījuma ielašīšanu no faila") +
                      QLatin1Char(' ') + vards + QLatin1Char('\n') + e.message());
                break;
            }
            ++iz.pasutijumi;
            iz.rindas += rindas;
            for (const QString& n : neatrasti)
                ftpNeatrasts(atskaisuMape, n);
            iz.neatrasti << neatrasti;
        }
    }
    zinot(ftpTeksts("Pasutijumi", "DatusaemananoFTP1Click1", "Datu apmaiņa pabeigta !!!"));
    return iz;
}
