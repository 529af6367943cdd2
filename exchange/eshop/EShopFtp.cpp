/*
 * Encodes the exchange files, saves them in the work folder and sends them to the shop's FTP
 * folder over one connection that is opened when first needed. Each data file also adds its check
 * sum to a list, which is itself sent as a file at the end. Uploads that fail do not throw: the
 * name of a file or picture enters the list of those not taken before it is sent and leaves it
 * only when the server accepts it. A caller therefore judges the job by that list, not by the
 * return values alone.
 */
#include "exchange/eshop/EShopFtp.h"
#include "common/data/Valodas.h"
#include "platform/core/CodePage.h"
#include "platform/core/Error.h"
#include "platform/core/HiddenSecrets.h"
#include "platform/core/PrivateFile.h"
#include "platform/net/FtpClient.h"
#include <QDateTime>
#include <QFile>
#include <QSaveFile>

// Works from the lowest bit of each byte upwards. For no bytes only the closing 0xFF is counted:
// 0xFFFF becomes 0xFF00, and eight plain shifts, as the low bits are all zero, give 0x00FF, which
// is 255.
quint16 FailaCRC(const QByteArray& baiti) {
    quint16 crc = 0xFFFF;
    const auto solis = [&crc](uchar b) {
        crc ^= b;
        for (int i = 0; i < 8; ++i)
            crc = (crc & 1) ? quint16((crc >> 1) ^ 0xA001) : quint16(crc >> 1);
    };
    for (const char c : baiti)
        solis(uchar(c));
    solis(0xFF); // the shop's reader counts one byte past the end
    return crc;
}

// An empty file still has a sum, 255; none means that the file could not be opened.
std::optional<quint16> FailaCRC(const QString& cels) {
    QFile f(cels);
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    return FailaCRC(f.readAll());
}

QByteArray KodetRindas(const QStringList& rindas, bool utf8) {
    // line by line into the bytes: a goods file of 50,000 items is never held a second time as text
    qsizetype garums = 3;
    for (const QString& r : rindas)
        garums += r.size() + 2;
    QByteArray b;
    // Space for the byte order mark, the characters and a CR LF for each line; UTF-8 gets an
    // eighth more for letters of several bytes. Two lines of 10 characters give 3 + 12 + 12 = 27,
    // or 30 for UTF-8. It is only a reserve: longer text still fits, at the price of another
    // allocation.
    b.reserve(utf8 ? garums + garums / 8 : garums);
    if (utf8) b += "\xEF\xBB\xBF";
    for (const QString& r : rindas) {
        b += utf8 ? r.toUtf8() : core::toCp1257(r);
        b += "\r\n";
    }
    return b;
}

// The encoding named here must be the one KodetRindas writes, so both have to be given the same
// `utf8`.
QString XmlGalva(bool utf8) {
    return QStringLiteral("<?xml version='1.0' encoding=") +
           (utf8 ? QStringLiteral("'UTF-8'") : QStringLiteral("'Windows-1257'")) + QStringLiteral("?>");
}

QString DatumsLaiks(const QDateTime& t) {
    return t.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"));
}

EShopFtp::EShopFtp(EShopFtpIestatijumi i, Zinojums zinojums, Kluda kluda)
    : m_i(std::move(i)), m_zinojums(std::move(zinojums)), m_kluda(std::move(kluda)) {}

// The closing tag is not added here: the caller appends it after the last check-sum line.
QStringList EShopFtp::SaktCrc(const QDateTime& sakums) const {
    return {XmlGalva(m_i.utf8), QStringLiteral("<CRC date='") + DatumsLaiks(sakums) + QStringLiteral("'>")};
}

int EShopFtp::ConnectToFTP() {
    // Makes repeated calls cheap, so every upload can call this first without tracking the
    // connection itself.
    if (m_ftp.pieslegts(1)) return 0;
    if (statuss)
        statuss(TranslateLine(QStringLiteral("TWWWEksports"), QStringLiteral("ConnectToFTP_M1"),
                              QStringLiteral("Mēģinu pieslēgties pie FTP...")));
    // TLS, and a plain session only where the window allows it and only for a server without TLS: a
    // certificate that fails is never answered by dropping TLS
    const QString kluda = m_ftp.pieslegties(
        1, {m_i.adrese, m_i.lietotajs, m_i.parole, m_i.atlautVienkarsu, m_i.caFails, m_i.gaidisanasSekundes});
    if (kluda.isEmpty()) return 0;
    const QString t = TranslateLine(QStringLiteral("TWWWEksports"), QStringLiteral("ConnectToFTP_M2"),
                                    QStringLiteral("Pievienoties pie FTP neizdevās !!!")) +
                      kluda;
    m_kluda(QStringLiteral("TWWWEksports::ConnectToFTP"), t);
    m_zinojums(t);
    return -1;
}

// The technical detail goes to `zurnals` alone; callers build the texts for the clerk from `kluda`
// of the result.
FtpAugsupielade EShopFtp::augsupieladet(const QString& lokali, const QString& mape, const QString& vards) {
    FtpAugsupielade r = m_ftp.augsupieladet(lokali, mape, vards);
    if (!r.ok() && zurnals) zurnals(QStringLiteral("EShopFtp::augsupieladet"), r.detala);
    return r;
}

// A result of 1 does not mean that the file arrived, since a refusal after the retry gives 1 too;
// nepienemti() tells the difference.
int EShopFtp::FailaUpload(const QStringList* dati, const QString& vards, QStringList* crc) {
    ++m_doti;
    const QString lokali = m_i.darbaMape + vards;
    const QByteArray baiti = KodetRindas(dati ? *dati : (crc ? *crc : QStringList{}), m_i.utf8);
    {
        // the lists and the stock are the firm's data: the copy kept for the next run is the owner's alone
        QSaveFile f(lokali);
        // QSaveFile puts the new file in place only at commit, so a failed write leaves the
        // previous copy whole.
        if (!core::openPrivate(f) || f.write(baiti) != baiti.size() || !f.commit())
            throw core::Error(QStringLiteral("Nevar ierakstīt failu %1: %2").arg(lokali, f.errorString()));
    }
    // The sum is taken from the saved file, so it covers the byte order mark and the line ends
    // just as they are sent. The line is added before the upload and stays even if that fails.
    // When `crc` itself is being saved no line is added, and sums appended later would be missing
    // from it, hence its place as the last file.
    if (dati && crc) {
        if (const auto summa = FailaCRC(lokali))
            *crc << QStringLiteral("\t<") + vards + QLatin1Char('>') + QString::number(*summa) +
                        QStringLiteral("</") + vards + QLatin1Char('>');
        else
            m_kluda(QStringLiteral("TWWWEksports::FailaCRC"),
                    TranslateLine(QStringLiteral("WWWEksports"), QStringLiteral("crc1"),
                                  QStringLiteral("Neizdevās atvērt failu !!!")) +
                        lokali);
    }
    const QString attalais = m_i.mape + QLatin1Char('/') + vards;
    // counted as not taken until the server's answer says it was
    m_nepienemti << vards;
    // a server that does not answer keeps each try waiting: the clerk sees which file it is
    if (statuss)
        statuss(TranslateLine(QStringLiteral("TWWWEksports"), QStringLiteral("FailaUploadM2"),
                              QStringLiteral("Sūtu failu %1 uz FTP serveri..."), {vards}));
    if (ConnectToFTP() == -1) return 0;
    FtpAugsupielade a = augsupieladet(lokali, m_i.mape, vards);
    if (a.ok()) {
        m_nepienemti.removeLast();
        return 1;
    }
    // Without disconnecting first, ConnectToFTP could find the old session still open and return
    // at once, and the second try would use the same connection. Here any failure is retried,
    // whereas SutitAttelu repeats only after a connection error.
    Atvienot();
    if (ConnectToFTP() == -1) return 0;
    a = augsupieladet(lokali, m_i.mape, vards);
    if (a.ok()) {
        m_nepienemti.removeLast();
        return 1;
    }
    const QString kluda = a.kluda;
    m_kluda(QStringLiteral("TWWWEksports::FailaUpload"),
            TranslateLine(QStringLiteral("TWWWEksports"), QStringLiteral("FailaUploadM1"),
                          QStringLiteral("Neizdevās uzkopēt failu uz")) +
                QLatin1Char(' ') + attalais + QStringLiteral(" !!!\n") + kluda);
    m_zinojums(QStringLiteral("Neizdevās uzkopēt failu uz ") + attalais + QStringLiteral(" !!!\n") + kluda);
    return 1;
}

// The key stands between "_" and "-" in the pattern, so product 12 matches a name with "_12-" but
// not one with "_112-" or "_123-". The path does not depend on the configured FTP folder.
void EShopFtp::DzestAtteluKesu(qint64 prece) {
    if (ConnectToFTP() != 0) return;
    try {
        net::FtpClient(m_ftp.sesija())
            .remove(QStringLiteral("/image/cache/catalog/images/*_") + QString::number(prece) +
                    QStringLiteral("-*.JPG"));
    } catch (const core::Error&) {
        // a server without the thumbnails, or one that takes no wildcard: nothing to clear
    }
}

QString EShopFtp::SutitAttelu(const QString& prefikss, const QByteArray& attels, const QString& atslega,
                              bool sutitAttelus, bool veikalaDb, const QString& attelaMape) {
    if (!sutitAttelus) return {};
    // `attelaMape` is joined to the FTP folder without a separator, so it must bring its own
    // leading slash, as the default "/image/" does.
    const QString mape =
        veikalaDb ? m_i.mape : m_i.mape + (attelaMape.isEmpty() ? QStringLiteral("/image/") : attelaMape);
    // A PNG file carries the letters PNG in its second to fourth bytes. Everything else is named
    // .JPG, including an empty picture, for which the extension is returned with nothing sent or
    // counted.
    const QString pap = attels.mid(1, 3) == "PNG" ? QStringLiteral(".PNG") : QStringLiteral(".JPG");
    const QString vards = prefikss + QLatin1Char('_') + atslega + pap;
    if (attels.isEmpty()) return pap;
    const QString lokali = m_i.darbaMape + vards;
    QFile::remove(lokali);
    {
        QFile f(lokali);
        if (!f.open(QIODevice::WriteOnly) || f.write(attels) != attels.size()) return pap;
    }
    ++m_doti;
    m_nepienemti << vards;
    // The empty result here means that there was no connection; the name stays among those not
    // taken.
    if (ConnectToFTP() == -1) return {};
    FtpAugsupielade a = augsupieladet(lokali, mape, vards);
    if (a.ok()) {
        m_nepienemti.removeLast();
        return pap;
    }
    // only a connection that failed is made again: a server's refusal would refuse again
    if (a.savienojums) {
        Atvienot();
        if (ConnectToFTP() == -1) return {};
        a = augsupieladet(lokali, mape, vards);
        if (a.ok())
            m_nepienemti.removeLast();
        else
            m_zinojums(QStringLiteral("Nevarēju uzlikt attēla failu uz FTP (2) ") + a.kluda);
    } else {
        m_zinojums(QStringLiteral("Nevarēju uzlikt attēla failu uz FTP (1) ") + a.kluda);
    }
    // Also reached after a refusal: the caller still gets the extension, and the failure shows in
    // the process list and in nepienemti().
    return pap;
}

// This and the two methods below do not connect by themselves, so ConnectToFTP must have returned
// 0 before.
qint64 EShopFtp::Izmers(const QString& vards) {
    return net::FtpClient(m_ftp.sesija()).size(m_i.mape, vards);
}

void EShopFtp::Lejupieladet(const QString& vards, const QString& lokali, qint64 maxBaiti) {
    net::FtpClient(m_ftp.sesija()).get(m_i.mape, vards, lokali, maxBaiti);
}

// Both names are taken within the same FTP folder, so this renames a file but does not move it to
// another folder.
void EShopFtp::Parsaukt(const QString& no, const QString& uz) {
    net::FtpClient(m_ftp.sesija()).rename(m_i.mape, no, uz);
}

// With 23 names out of 40 files, the first 20 are listed, the remainder is given as 3 more, and
// the counts read 23 of 40. With 20 names or fewer the remainder text is left out.
QString NepienemtiFaili(const QStringList& nepienemti, int doti) {
    constexpr int kNosaukti = 20;
    QString vardi = nepienemti.mid(0, kNosaukti).join(QStringLiteral(", "));
    if (nepienemti.size() > kNosaukti)
        vardi +=
            TranslateLine(QStringLiteral("TWWWEksports"), QStringLiteral("NepienemtiFailiVel"),
                          QStringLiteral(" un vēl %1"), {QString::number(nepienemti.size() - kNosaukti)});
    return TranslateLine(QStringLiteral("TWWWEksports"), QStringLiteral("NepienemtiFaili"),
                         QStringLiteral("FTP serveris nepieņēma failus (%1 no %2): %3"),
                         {QString::number(nepienemti.size()), QString::number(doti), vardi});
}
