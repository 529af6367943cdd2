/*
 * Carries out the client check in three steps that the caller runs in order. DravexKlientuAtbilde
 * uploads a request, waits for the answer and returns its lines; DravexPartneri turns those lines
 * into rows matched to clients and units; DravexSaglabatKodus writes the codes of the rows it is
 * given. Only the last step changes the database, so the user can choose between the second and
 * the third. No state is kept here: the rows travel through the caller.
 */
#include "exchange/dravex/DravexKlientuParbaude.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/helpers/XmlRindas.h"
#include "platform/core/CodePage.h"
#include "platform/core/Error.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/net/FtpClient.h"
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QSaveFile>

// The name is cut or padded to exactly 30 characters, while key and code are only padded, so a
// long key is never shortened. Unit 12 shows as -12 and client 345 as 345.
QString DravexPartneraTeksts(const DravexPartneris& p) {
    const QString atslega =
        p.strukturvieniba > 0 ? QStringLiteral("-%1").arg(p.strukturvieniba) : QString::number(p.klients);
    return p.nosaukums.leftJustified(30, QLatin1Char(' '), true) + QStringLiteral(" | ") + atslega.leftJustified(8) +
           QStringLiteral(" | ") + p.kods.leftJustified(10);
}

QByteArray DravexPieprasijums(const QDateTime& laiks) {
    // Date and time follow the short format of the machine's own locale, so the same moment may be
    // written differently on two installations.
    const QLocale l = QLocale::system();
    const QString t = QStringLiteral("<?xml version='1.0' encoding='Windows-1257'?>\r\n<REQUEST  date='") +
                      l.toString(laiks.date(), QLocale::ShortFormat) + QLatin1Char(' ') +
                      l.toString(laiks.time(), QLocale::ShortFormat) +
                      QStringLiteral("'>\r\n<DocType>4</DocType>\r\n</REQUEST>\r\n");
    // The bytes must match the encoding named in the XML header, so both have to change together.
    return core::toCp1257(t);
}

std::vector<DravexPartneris> DravexPartneri(db::Connection& c, const QStringList& atbilde) {
    std::vector<DravexPartneris> r;
    // Partners are asked for by number from 1, and the first blank Code ends the list; an entry
    // after it would not be read.
    for (int k = 1;; ++k) {
        const QString kods = XMLRindasVertiba(atbilde, QStringLiteral("Code"), k).trimmed();
        if (kods.isEmpty()) break;
        const QString regNr = XMLRindasVertiba(atbilde, QStringLiteral("RegNo"), k).trimmed();
        const QString punkts = XMLRindasVertiba(atbilde, QStringLiteral("CodeInClient"), k).trimmed();
        db::Query q(c,
                    QStringLiteral("SELECT ISN, GNOS FROM N_KLIENT WHERE (REGNR = :R OR REGNR = :LV OR REGNR = "
                                   ":R9) AND (COALESCE(FTP_TIPS, 0) = 0 OR FTP_KLKODS IS NULL OR IDKODS = '') "
                                   "ORDER BY ISN"),
                    &c.shared());
        q.setParam(u"R", regNr).setParam(u"LV", QStringLiteral("LV") + regNr).setParam(u"R9", regNr.mid(1, 9));
        // Several clients may match one partner, and each gives its own row with the same code.
        for (q.open(); !q.eof(); q.next()) {
            DravexPartneris p{q.field(1).asString(), q.field(0).asInt(), 0, kods};
            // The row starts as the client's own and becomes a unit's only if a unit without a
            // code has this delivery point. It then reads like Client//Shop; otherwise
            // strukturvieniba stays 0.
            if (!punkts.isEmpty()) {
                db::Query s(c,
                            QStringLiteral("SELECT FIRST 1 ISN, GNOS FROM N_KL_STRV WHERE ISKLIENT = :K AND KODS = "
                                           ":C AND COALESCE(FTP_KLKODS, '') = '' ORDER BY ISN"),
                            &c.shared());
                s.setParam(u"K", p.klients).setParam(u"C", punkts);
                s.open();
                if (!s.eof()) {
                    p.strukturvieniba = s.field(0).asInt();
                    p.nosaukums += QStringLiteral("//") + s.field(1).asString();
                }
            }
            r.push_back(p);
        }
    }
    return r;
}

QStringList DravexKlientuAtbilde(const DravexKonts& k, const QString& pieprasijumuMape, const QString& izvadesMape,
                                 int sekundes, const std::function<void(int ms)>& gaidit) {
    const QString pieprasijums = QDir(izvadesMape).filePath(QStringLiteral("Request.xml"));
    {
        // QSaveFile replaces the old request only on commit, so a failed write leaves no half
        // file. The block closes it before the upload reads it.
        QSaveFile f(pieprasijums);
        const QByteArray saturs = DravexPieprasijums(QDateTime::currentDateTime());
        if (!f.open(QIODevice::WriteOnly) || f.write(saturs) != saturs.size() || !f.commit())
            throw core::Error(QStringLiteral("Nevar ierakstīt failu %1: %2").arg(pieprasijums, f.errorString()));
    }
    net::FtpSettings s;
    s.host = k.ftpHosts;
    s.port = k.ftpPorts;
    s.user = k.lietotajs;
    s.password = k.parole;
    s.tls = k.ftps;
    const net::FtpClient ftp(s);
    ftp.put(pieprasijums, pieprasijumuMape, QStringLiteral("Request.xml"));
    const QString atbilde = QDir(izvadesMape).filePath(QStringLiteral("N_KLIENT.xml"));
    // A copy from an earlier check is removed, so the file read below can only come from this
    // download.
    QFile::remove(atbilde);
    // the service writes its answer a moment later: asked for again until the time is up
    for (int ms = 0;; ms += 500) {
        // Looking comes before the time test, so an answer that arrives during the last wait is
        // still taken. With 5 seconds it looks at 0, 500 and so on to 5000 ms: 11 looks and 10
        // waits. Only the waits are counted, not the time the listings take.
        if (!ftp.list(pieprasijumuMape, QStringLiteral("n_klient.answ")).isEmpty()) break;
        if (ms >= sekundes * 1000)
            throw core::Error(QStringLiteral("Dravex atbilde n_klient.answ nav saņemta %1 sekunžu laikā.").arg(sekundes));
        gaidit(500);
    }
    ftp.get(pieprasijumuMape, QStringLiteral("n_klient.answ"), atbilde);
    QFile f(atbilde);
    if (!f.open(QIODevice::ReadOnly)) throw core::Error(QStringLiteral("Nevar nolasīt failu %1").arg(atbilde));
    QString t = core::fromCp1257(f.readAll());
    // Line ends are evened out before the split, so no line keeps a trailing CR.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return t.split(QLatin1Char('\n'));
}

void DravexSaglabatKodus(db::Connection& c, const Lietotajs& l, const std::vector<DravexPartneris>& rindas) {
    // The right is asked for before the save unit opens, and once for all the rows.
    PrasitTiesibas(l, RakstitajaVeids::Klienti, Darbiba::Labot);
    db::SaveScope vieniba(c);
    for (const DravexPartneris& p : rindas) {
        db::Query q(c,
                    p.strukturvieniba > 0
                        ? QStringLiteral("UPDATE N_KL_STRV SET FTP_KLKODS = :KODS WHERE ISN = :I")
                        : QStringLiteral("UPDATE N_KLIENT SET FTP_TIPS = 1, FTP_KLKODS = :KODS WHERE ISN = :I"),
                    &c.shared());
        // The key is chosen by the same test as the statement above. If the two differed, a
        // client's key would be used on the table of units.
        q.setParam(u"KODS", p.kods).setParam(u"I", p.strukturvieniba > 0 ? p.strukturvieniba : p.klients);
        q.exec();
    }
    vieniba.commit();
}
