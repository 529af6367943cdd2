#pragma once
#include "exchange/connector/VeikalaFtp.h"
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// The check sum the shop verifies every file by: CRC-16 (reflected polynomial 0xA001, start 0xFFFF,
// no final XOR) over the bytes followed by one byte 0xFF. "abc" gives 46806, nothing gives 255.
quint16 FailaCRC(const QByteArray& baiti);
// The same of a file on disk; none when it cannot be read.
std::optional<quint16> FailaCRC(const QString& cels);

// Lines as the shop reads a file: each ended by CR LF, in UTF-8 with a byte order mark or in code
// page 1257.
QByteArray KodetRindas(const QStringList& rindas, bool utf8);
// The first line of every exchange file.
QString XmlGalva(bool utf8);
// dd.MM.yyyy hh:mm:ss, the stamp of the files' second line.
QString DatumsLaiks(const class QDateTime& t);

// Where and how the exchange files travel: the window's FTP settings, the work folder (with its own
// trailing separator) and the encoding.
struct EShopFtpIestatijumi {
    QString adrese; // "host", "host:port" or "ftps://host"
    QString mape;   // the FTP folder of the exchange files
    QString lietotajs;
    QString parole;               // plain, in memory only
    bool atlautVienkarsu = false; // a plain session when the server will not take up TLS
    QString caFails;              // the authorities of the server's certificate; empty: the system's
    QString darbaMape;
    bool utf8 = false;
    int gaidisanasSekundes = 60;
};

// One job's FTP connection: connect, upload each file with one retry, the check file last. Reports
// go to `zinojums` (the process list) and `kluda` (the error row and box); neither ever carries the
// password.
class EShopFtp {
public:
    using Zinojums = std::function<void(const QString&)>;
    using Kluda = std::function<void(const QString& tags, const QString& teksts)>;
    EShopFtp(EShopFtpIestatijumi i, Zinojums zinojums, Kluda kluda);

    // 0 when connected (also when it already was), -1 when no connection could be made.
    int ConnectToFTP();
    void Atvienot() { m_ftp.atvienot(); }
    // Saves the file into the work folder and uploads it. With `dati` the data lines, whose check-sum
    // line is appended to `crc` when given; without them `crc` itself is saved (CRC.XML). 0 when no
    // connection could be made, 1 otherwise (also after a failed upload).
    int FailaUpload(const QStringList* dati, const QString& vards, QStringList* crc);
    // The first two lines of a job's check file, stamped `sakums`.
    QStringList SaktCrc(const class QDateTime& sakums) const;
    // Asks the server to delete the shop's cached thumbnails of a product; every error is ignored.
    void DzestAtteluKesu(qint64 prece);
    // Uploads one picture of a row as `prefikss`_`atslega` with .PNG or .JPG; returns the extension,
    // empty when pictures are not sent or no connection could be made.
    QString SutitAttelu(const QString& prefikss, const QByteArray& attels, const QString& atslega,
                        bool sutitAttelus, bool veikalaDb, const QString& attelaMape);

    // The first panel of the status bar (the current step); none: not shown.
    Zinojums statuss;
    // The error row alone, for what the clerk is never shown (libcurl's own words); none: not kept.
    Kluda zurnals;
    // File steps in the FTP folder on the connection made; failures throw core::Error without the password.
    qint64 Izmers(const QString& vards);
    // A file longer than `maxBaiti` is not taken.
    void Lejupieladet(const QString& vards, const QString& lokali, qint64 maxBaiti);
    void Parsaukt(const QString& no, const QString& uz);
    const EShopFtpIestatijumi& iestatijumi() const { return m_i; }
    bool irTls() const { return m_ftp.tls(); }
    // The files and pictures this connection was given, and the names of those the server did not
    // take (no connection, or refused after the retry), in the order given: a job whose files did not
    // all arrive must not mark its run as done, or its next run would leave them out.
    int doti() const { return m_doti; }
    const QStringList& nepienemti() const { return m_nepienemti; }

private:
    // Uploads; a failure's libcurl words go to `zurnals`.
    FtpAugsupielade augsupieladet(const QString& lokali, const QString& mape, const QString& vards);
    EShopFtpIestatijumi m_i;
    Zinojums m_zinojums;
    Kluda m_kluda;
    VeikalaFtp m_ftp;
    int m_doti = 0;
    QStringList m_nepienemti;
};

// The one closing line of a job whose files did not all reach the shop: how many of how many, and
// their names (the first twenty, then how many more).
QString NepienemtiFaili(const QStringList& nepienemti, int doti);
