/*
 * Exports query results to a spreadsheet, builds INSERT statements, splits XML text and picks
 * values from it, keeps a small KEY=VALUE file, and handles number steps, backup copies, archives
 * and file names. The functions keep no state between calls; what lasts is on disk. The XML pair
 * works in order: KopetIerakstu first cuts the text into lines, which KopetDatuKopu can then count
 * by tag. GetIniStr and SetIniStr both load the whole key file, change or add at most one line and
 * write it all back. Failure shows as core::Error, false, 0 or an empty text, depending on the
 * function.
 */
#include "common/output/Faili.h"
#include "common/data/Kludas.h"
#include "common/data/Valodas.h"
#include "common/output/Excelexport.h"
#include "platform/core/Cancelled.h"
#include "platform/core/CodePage.h"
#include "platform/core/Error.h"
#include "platform/proc/Proc.h"
#include "platform/proc/Zip.h"
#include "platform/ui/Busy.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <optional>

// ---- spreadsheet export

namespace {

// The number is the column kind handed to TExcelExport::AddColumn; a field type without a case of
// its own gets 1.
int failiKolonnasVeids(db::FieldType t) {
    switch (t) {
    case db::FieldType::Real:
        return 6;
    case db::FieldType::Integer:
        return 3;
    case db::FieldType::Blob:
        return 15;
    default:
        return 1;
    }
}

} // namespace

bool OutputToXLSX(db::Connection& c, const QString& fails, const QString& sql, ui::IProgress& progress) {
    return OutputToXLSX(c, fails, sql, db::Params(), progress);
}

bool OutputToXLSX(db::Connection& c, const QString& fails, const QString& sql, const db::Params& params,
                  ui::IProgress& progress) {
    constexpr int lapa = 10000;
    // Tests the bare first six characters, so a statement with a leading blank or a WITH clause is
    // not paged and runs once.
    const bool lapas = sql.left(6).compare(QLatin1String("SELECT"), Qt::CaseInsensitive) == 0;
    std::unique_ptr<TExcelExport> xls;
    try {
        std::optional<ui::Busy> kursors;
        if (&progress == &ui::noProgress()) kursors.emplace();
        int rindas = 0;
        for (int p = 1;; ++p) {
            // Page 3 of "SELECT A FROM T" becomes "SELECT FIRST 10000 SKIP 20000 A FROM T". The
            // qint64 keeps the offset from overflowing int, and the statement goes in with the
            // last arg() so a "%1" inside it stays untouched.
            const QString lapasSql = lapas ? QStringLiteral("SELECT FIRST %1 SKIP %2%3")
                                                 .arg(lapa)
                                                 .arg(qint64(p - 1) * lapa)
                                                 .arg(sql.mid(6))
                                           : sql;
            db::Query q(c, lapasSql);
            q.setParams(params);
            q.open();
            // A short page does not end the loop, an empty one does: 25000 rows take three pages
            // and a fourth query.
            if (q.eof()) break;
            // The writer is made with the first row, so the column list comes from page one and an
            // empty result creates nothing.
            if (!xls) {
                xls = std::make_unique<TExcelExport>(fails);
                for (int i = 0; i < q.fieldCount(); ++i)
                    xls->AddColumn(q.fieldName(i), failiKolonnasVeids(q.fieldType(i)));
            }
            for (; !q.eof(); q.next()) {
                progress.tick();
                if (++rindas % 100 == 0)
                    progress.line(QStringLiteral("Eksporta ieraksts : %1").arg(rindas), true);
                for (int i = 0; i < q.fieldCount(); ++i)
                    if (!q.field(i).isNull()) xls->SetValue(q.fieldName(i), q.field(i).asString());
                if (!xls->InsertLine()) break; // the writer reported the line; on with the next page
            }
            // Without FIRST and SKIP the next pass would fetch the same rows again.
            if (!lapas) break;
        }
        bool ok = true;
        if (xls) ok = xls->Close();
        return ok;
    } catch (const core::Cancelled&) {
        if (xls) xls->Atmest();
        throw;
    } catch (const std::exception& e) {
        // the pages already read are not written as if they were the whole result
        if (xls) xls->Atmest();
        const QString kluda = e.what();
        const auto* ce = dynamic_cast<const core::Error*>(&e);
        const QString teksts = QStringLiteral("Nevarēju saglabāt XLSX tabulā !!!\nPaziņojums:") +
                               (ce ? ce->message() : kluda) + QLatin1Char('\n') + sql;
        QFile err(QDir::current().filePath(QStringLiteral("OutputToXLSX.err")));
        if (err.open(QIODevice::WriteOnly | QIODevice::Truncate)) err.write(core::toCp1257(teksts) + "\r\n");
        // the statement's connection has no user of its own: the row is stored without one
        MyErrorHandle(c, QString(), QStringLiteral("OutputToXLSX"), teksts);
        return false;
    }
}

QString KopetIerakstuSQL(db::Connection& c, const QString& tabula) {
    // the name goes into the statement text, so it must be a table of this database
    if (!db::isTable(c, tabula)) throw core::Error(QStringLiteral("Nav tādas tabulas: %1").arg(tabula));
    const QString t = tabula.trimmed().toUpper();
    // Opened for its field names alone, no row is read; the table must have an ISN column for this
    // to run.
    db::Query q(c, QStringLiteral("SELECT * FROM %1 WHERE ISN=0").arg(t));
    q.open();
    QStringList kol, par;
    for (int i = 0; i < q.fieldCount(); ++i) {
        kol << q.fieldName(i);
        par << QLatin1Char(':') + q.fieldName(i);
    }
    return QStringLiteral("INSERT INTO ") + t + QStringLiteral(" ( ") + kol.join(QLatin1Char(',')) +
           QStringLiteral(") VALUES ( ") + par.join(QLatin1Char(',')) + QStringLiteral(" ) ");
}

// ---- XML text lines

void KopetIerakstu(QStringList& rindas) {
    const QStringList kopija = rindas;
    rindas.clear();
    int i = 0;
    while (i < kopija.size()) {
        QString teksts = kopija[i++];
        while (!teksts.isEmpty()) {
            const int aizv = teksts.indexOf(QLatin1String("</"));
            // Cuts at the ">" of the first closing tag, or at the first ">" when there is none:
            // "<R><A>1</A></R>" gives "<R><A>1</A>" and "</R>".
            const int beigas =
                aizv < 0 ? teksts.indexOf(QLatin1Char('>')) : teksts.indexOf(QLatin1Char('>'), aizv);
            if (beigas < 0) {
                // A closing tag broken across lines is glued without a separator and searched
                // again: "<A>12</" and "A>" become "<A>12</A>".
                if (i < kopija.size()) {
                    teksts += kopija[i++];
                    continue;
                }
                // a tail that no ">" ends: kept as it is unless it is only blanks
                if (!teksts.trimmed().isEmpty()) rindas << teksts;
                break;
            }
            rindas << teksts.left(beigas + 1);
            teksts = teksts.mid(beigas + 1);
        }
    }
}

namespace {

// The line must contain atvTags, which KopetDatuKopu checks before each call. The value ends at
// the next "</" of whatever tag, or at the end of the line: "<A>12</A>" gives 12.
QString failiVertibaPec(const QString& rinda, const QString& atvTags) {
    const int p = rinda.indexOf(atvTags);
    const int sak = p + atvTags.size();
    const int b = rinda.indexOf(QLatin1String("</"), sak);
    return b < 0 ? rinda.mid(sak) : rinda.mid(sak, b - sak);
}

} // namespace

// Counts lines that hold the exact text "<tags>", not occurrences, so a tag with attributes is not
// found and two on one line count once. With a sub-tag, m has to be at least 1; its default 0
// matches nothing.
QString KopetDatuKopu(const QStringList& rindas, const QString& tags, int n, QString& vertiba, int m,
                      const QString& apaksTags) {
    vertiba.clear();
    const QString atv = QLatin1Char('<') + tags + QLatin1Char('>');
    int skaits = 0;
    for (int i = 0; i < rindas.size(); ++i) {
        if (!rindas[i].contains(atv)) continue;
        if (++skaits != n) continue;
        if (apaksTags.isEmpty()) {
            vertiba = failiVertibaPec(rindas[i], atv);
            return vertiba;
        }
        const QString aizv = QStringLiteral("</") + tags + QLatin1Char('>');
        const QString apaksAtv = QLatin1Char('<') + apaksTags + QLatin1Char('>');
        int apaksSkaits = 0;
        // Starts on the opening line itself, as the sub-tag may stand there too. The sub-tag is
        // tested before the closing tag, so one sharing the last line is still found, and the
        // search does not run on into later lines.
        for (int j = i; j < rindas.size(); ++j) {
            if (rindas[j].contains(apaksAtv) && ++apaksSkaits == m) {
                vertiba = failiVertibaPec(rindas[j], apaksAtv);
                return vertiba;
            }
            if (rindas[j].contains(aizv)) return vertiba;
        }
        return vertiba;
    }
    return vertiba;
}

// ---- key file

namespace {

QString failiIniCels(const QString& katalogs) {
    return QDir(katalogs).filePath(QStringLiteral("zuzediduzu.ini"));
}

bool failiIniLasit(const QString& cels, QStringList& rindas) {
    QFile f(cels);
    if (!f.open(QIODevice::ReadOnly)) return false;
    rindas.clear();
    const QString teksts = core::fromCp1257(f.readAll());
    for (QString r : teksts.split(QLatin1Char('\n'))) {
        if (r.endsWith(QLatin1Char('\r'))) r.chop(1);
        rindas << r;
    }
    // Text that ends in a line break splits into one extra empty piece; left in, it would add a
    // blank line at each save.
    if (!rindas.isEmpty() && rindas.last().isEmpty()) rindas.removeLast();
    return true;
}

// QSaveFile writes to a temporary file and puts it in place at commit(), so a failed save leaves
// the old file whole. A write error also makes commit() return false, which is why the result of
// write() is not checked.
bool failiIniRakstit(const QString& cels, const QStringList& rindas) {
    QSaveFile f(cels);
    if (!f.open(QIODevice::WriteOnly)) return false;
    QByteArray b;
    for (const QString& r : rindas)
        b += core::toCp1257(r) + "\r\n";
    f.write(b);
    return f.commit();
}

// Index of the line whose key (the text before "=") is exactly the key; -1 when none.
int failiIniRinda(const QStringList& rindas, const QString& atslega) {
    for (int i = 0; i < rindas.size(); ++i) {
        const int p = rindas[i].indexOf(QLatin1Char('='));
        if (p >= 0 && rindas[i].left(p) == atslega) return i;
    }
    return -1;
}

} // namespace

// Reading can write: a key that is missing is stored as 0 at once. An empty folder name gives an
// empty text, not "0".
QString GetIniStr(const QString& katalogs, const QString& atslega) {
    if (katalogs.isEmpty()) return {};
    const QString cels = failiIniCels(katalogs);
    QStringList rindas;
    if (QFileInfo::exists(cels)) {
        // an unreadable file is never written over with a fresh one
        if (!failiIniLasit(cels, rindas)) {
            throw core::Error(TranslateLine(QStringLiteral("my_proc"), QStringLiteral("GetIniStr3"),
                                            QStringLiteral("Nevaru nolasīt failu")) +
                              QLatin1Char(' ') + cels);
        }
        const int i = failiIniRinda(rindas, atslega);
        if (i >= 0) return rindas[i].mid(atslega.size() + 1);
        rindas << atslega + QStringLiteral("=0");
        if (!failiIniRakstit(cels, rindas)) {
            throw core::Error(TranslateLine(QStringLiteral("my_proc"), QStringLiteral("GetIniStr2"),
                                            QStringLiteral("Nevaru saglabāt .ini failu")));
        }
        return QStringLiteral("0");
    }
    if (!failiIniRakstit(cels, {atslega + QStringLiteral("=0")})) {
        throw core::Error(TranslateLine(QStringLiteral("my_proc"), QStringLiteral("GetIniStr1"),
                                        QStringLiteral("Nevaru saglabāt failu")) +
                          QLatin1Char(' ') + cels);
    }
    return QStringLiteral("0");
}

int SetIniStr(const QString& katalogs, const QString& atslega, const QString& vertiba) {
    if (katalogs.isEmpty()) return 0;
    const QString cels = failiIniCels(katalogs);
    const QString rinda = atslega + QLatin1Char('=') + vertiba;
    QStringList rindas;
    if (QFileInfo::exists(cels)) {
        // Gives up before writing, so a file that cannot be read is not replaced by one holding a
        // single line.
        if (!failiIniLasit(cels, rindas)) return 0;
        const int i = failiIniRinda(rindas, atslega);
        if (i >= 0)
            rindas[i] = rinda;
        else
            rindas << rinda;
    } else {
        rindas << rinda;
    }
    return failiIniRakstit(cels, rindas) ? 1 : 0;
}

// ---- numbers and copies

QString PalielinatNumuru(const QString& numurs, int maksGarums) {
    QString t = numurs.trimmed();
    if (t.isEmpty()) throw core::Error(QStringLiteral("Nav numura, ko palielināt"));
    if (!t.back().isDigit() || t.back().unicode() > '9') {
        t += QLatin1Char('0');
    } else {
        // Added on the digits themselves, so a run of any length carries correctly; a run that
        // starts with 0 keeps its length, one that does not may grow by a digit.
        int i = t.size() - 1;
        // Trailing nines turn to 0 and the carry moves left: "A199" becomes "A200". When no digit
        // is left to take it, a 1 goes in front of the zeros: "A99" becomes "A100".
        while (i >= 0 && t[i] == QLatin1Char('9')) {
            t[i] = QLatin1Char('0');
            --i;
        }
        if (i >= 0 && t[i] >= QLatin1Char('0') && t[i] <= QLatin1Char('8'))
            t[i] = QChar(t[i].unicode() + 1);
        else
            t.insert(i + 1, QLatin1Char('1'));
    }
    // A negative maksGarums means no limit.
    return maksGarums >= 0 && t.size() > maksGarums ? t.left(maksGarums) : t;
}

QString KopetUzKopiju(const QString& fails, const QString& prefikss) {
    const QFileInfo fi(fails);
    const QString mape = fi.absoluteDir().filePath(QStringLiteral("Kopija"));
    if (!QDir().mkpath(mape)) throw core::Error(QStringLiteral("Nevar izveidot mapi %1").arg(mape));
    QString merkis;
    // If no name is free the loop ends with merkis at number 98. That file is removed below,
    // because QFile::copy refuses an existing target.
    for (int n = 1; n <= 98; ++n) {
        merkis = QDir(mape).filePath(QStringLiteral("%1_%2.BAR").arg(prefikss).arg(n));
        if (!QFileInfo::exists(merkis)) break;
    }
    if (QFileInfo::exists(merkis) && !QFile::remove(merkis))
        throw core::Error(QStringLiteral("Nevar pārrakstīt failu %1").arg(merkis));
    if (!QFile::copy(fails, merkis))
        throw core::Error(QStringLiteral("Nevar nokopēt failu %1 uz %2").arg(fails, merkis));
    return merkis;
}

QString LokalaIPAdrese() {
    ifaddrs* visas = nullptr;
    if (getifaddrs(&visas) != 0) return {};
    QString r;
    // Stops through the loop condition instead of a return, so freeifaddrs() still runs. ifa_addr
    // may be null and is tested before its family is read.
    for (ifaddrs* a = visas; a && r.isEmpty(); a = a->ifa_next) {
        if (!a->ifa_addr || a->ifa_addr->sa_family != AF_INET) continue;
        if (!(a->ifa_flags & IFF_UP) || (a->ifa_flags & IFF_LOOPBACK)) continue;
        char buf[INET_ADDRSTRLEN];
        const auto* sin = reinterpret_cast<const sockaddr_in*>(a->ifa_addr);
        if (inet_ntop(AF_INET, &sin->sin_addr, buf, sizeof buf)) r = QString::fromLatin1(buf);
    }
    freeifaddrs(visas);
    return r;
}

int ArhivetFailus(const QString& zipFails, const QStringList& faili) {
    // An archive without the files asked for is never reported as made: the caller would take a
    // backup for kept when it is not.
    if (faili.isEmpty()) throw core::Error(QStringLiteral("Nav failu, ko arhivēt: %1").arg(zipFails));
    QList<proc::ZipItem> saturs;
    // The whole list is checked before the archive is begun, so a missing file stops the work with
    // nothing written.
    for (const QString& f : faili) {
        if (!QFileInfo(f).isFile())
            throw core::Error(QStringLiteral("Arhivējamais fails nav atrasts: %1").arg(f));
        saturs.append({f, QFileInfo(f).fileName()});
    }
    QString kluda;
    if (!proc::zipFiles(zipFails, saturs, &kluda))
        throw core::Error(QStringLiteral("Nevarēju izveidot arhīvu %1: %2").arg(zipFails, kluda));
    return 1;
}

QString PavadzimesXlsFails(const QString& numurs) {
    // a bare name, so the file stays in the report folder whatever the number holds
    QString f;
    // Letters of any script stay: "AB 12/3" gives "AB_12_3.xlsx", and a blank number gives
    // "Pavadzime.xlsx".
    for (const QChar ch : numurs.trimmed())
        f +=
            ch.isLetterOrNumber() || ch == QLatin1Char('-') || ch == QLatin1Char('_') ? ch : QLatin1Char('_');
    return (f.isEmpty() ? QStringLiteral("Pavadzime") : f) + QStringLiteral(".xlsx");
}
