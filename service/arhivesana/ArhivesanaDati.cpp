#include "service/arhivesana/ArhivesanaDati.h"

#include "common/output/Faili.h"
#include "platform/core/Cancelled.h"
#include "platform/core/Error.h"
#include "platform/core/PrivateFile.h"
#include "platform/proc/Proc.h"
#include "platform/proc/Zip.h"
#include "platform/ui/Busy.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QRegularExpression>

namespace {

// Options that carry the password, in any case, whole or shortened as the tool takes them.
bool ParolesOpcija(const QString& o) {
    const QString u = o.toUpper();
    return u.size() >= 4 && QStringLiteral("-PASSWORD").startsWith(u) && u.startsWith(QStringLiteral("-PAS"));
}

// Splits the options as a command line would, double quotes keeping blanks inside one option.
QStringList DalitOpcijas(const QString& teksts) {
    QStringList r;
    QString tek;
    bool pedinas = false, ir = false;
    for (const QChar ch : teksts) {
        if (ch == QLatin1Char('"')) {
            pedinas = !pedinas;
            ir = true;
        } else if (ch.isSpace() && !pedinas) {
            if (ir) r << tek;
            tek.clear();
            ir = false;
        } else {
            tek += ch;
            ir = true;
        }
    }
    if (ir) r << tek;
    return r;
}

} // namespace

GbakKomanda LasitGbakKomandu(const QString& teksts) {
    GbakKomanda k;
    const QString t = teksts.trimmed();
    if (t.isEmpty()) return k;
    // the tool's path ends at "gbak" or "gbak.exe" (its first occurrence), whatever folders hold it
    static const QRegularExpression gbak(QStringLiteral("gbak(\\.exe)?\"?"),
                                         QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = gbak.match(t);
    QString riks, opcijas;
    if (m.hasMatch()) {
        riks = t.left(m.capturedEnd());
        opcijas = t.mid(m.capturedEnd());
    } else {
        const QStringList dalas = DalitOpcijas(t);
        riks = dalas.value(0);
        opcijas = t.mid(t.indexOf(riks) + riks.size());
        if (opcijas.startsWith(QLatin1Char('"'))) opcijas.remove(0, 1);
    }
    riks = riks.trimmed();
    if (riks.startsWith(QLatin1Char('"'))) riks.remove(0, 1);
    if (riks.endsWith(QLatin1Char('"'))) riks.chop(1);
    k.riks = riks;
    const QStringList o = DalitOpcijas(opcijas);
    for (int i = 0; i < o.size(); ++i) {
        if (ParolesOpcija(o[i])) {
            ++i; // and its value
            continue;
        }
        k.opcijas << o[i];
    }
    return k;
}

QString GbakKomandasTeksts(const GbakKomanda& k) {
    if (k.riks.isEmpty()) return {};
    QString t = QLatin1Char('"') + k.riks + QLatin1Char('"');
    for (const QString& o : k.opcijas)
        t += QLatin1Char(' ') + (o.contains(QLatin1Char(' ')) ? QLatin1Char('"') + o + QLatin1Char('"') : o);
    return t;
}

QStringList NoklusetasGbakOpcijas(const QString& lietotajs) {
    return {QStringLiteral("-g"), QStringLiteral("-v"), QStringLiteral("-USER"),
            lietotajs.isEmpty() ? QStringLiteral("SYSDBA") : lietotajs};
}

QString StandartaGbak() {
    static const char* const vietas[] = {
        "C:/Program Files/Firebird/Firebird_2_5/bin/gbak.exe",
        "C:/Program Files/Firebird/Firebird_3_0/gbak.exe",
        "/opt/firebird/bin/gbak",
        "/usr/bin/gbak",
    };
    for (const char* v : vietas)
        if (QFileInfo(QString::fromLatin1(v)).isFile())
            return QDir::toNativeSeparators(QString::fromLatin1(v));
    return {};
}

QString ArhivaVardsNoDatuma(const QDate& d) {
    return d.toString(QStringLiteral("ddMMyyyy"));
}

QString DrossArhivaVards(const QString& ievadits) {
    QString t = ievadits.trimmed();
    const int slipsvitra = std::max(t.lastIndexOf(QLatin1Char('/')), t.lastIndexOf(QLatin1Char('\\')));
    t = t.mid(slipsvitra + 1);
    const int kols = t.lastIndexOf(QLatin1Char(':'));
    t = t.mid(kols + 1);
    QString r;
    for (const QChar ch : t)
        if (ch.isLetterOrNumber() || ch == QLatin1Char('-') || ch == QLatin1Char('_') ||
            ch == QLatin1Char('.'))
            r += ch;
    while (r.startsWith(QLatin1Char('.')))
        r.remove(0, 1);
    return r.left(120);
}

ArhivesanasRezultats Arhivet(const ArhivesanasDarbs& d, ui::IProgress& progress) {
    ArhivesanasRezultats r;
    const QFileInfo riks(d.komanda.riks);
    if (d.komanda.riks.isEmpty() || !riks.isFile() || !riks.isExecutable()) {
        r.kluda = ArhivesanasKluda::NavRika;
        r.zinojums = d.komanda.riks;
        return r;
    }
    if (d.arhivaMape.isEmpty() || !QFileInfo(d.arhivaMape).isDir()) {
        r.kluda = ArhivesanasKluda::NavMapes;
        r.zinojums = d.arhivaMape;
        return r;
    }
    r.arhivs = QDir(d.arhivaMape).filePath(d.vards + QStringLiteral(".zip"));
    // the tool's copy and the archive being packed in a folder of this run's own beside the archive,
    // which only the owner may enter and which goes when the run ends; the archive takes its name only
    // when it reads back whole
    const core::PrivateSideFolder darba(r.arhivs);
    if (!darba.isValid()) {
        r.kluda = ArhivesanasKluda::ArhivsNeder;
        r.zinojums = r.arhivs;
        return r;
    }
    // the copy's entry name in the archive, as the archive always held it: lower case ".cpy"
    const QString kopija = darba.file(d.vards + QStringLiteral(".cpy"));
    const QString pagaidu = darba.file(d.vards + QStringLiteral(".zip"));

    progress.line(QStringLiteral("Sagatavoju datu bāzes kopiju ..."));
    QStringList args = d.komanda.opcijas;
    args << d.datuBaze << kopija;
    proc::RunOptions o;
    o.env = {{QStringLiteral("ISC_USER"), d.lietotajs.isEmpty() ? QStringLiteral("SYSDBA") : d.lietotajs}};
    if (!d.parole.isEmpty()) o.env.append({QStringLiteral("ISC_PASSWORD"), d.parole});
    o.stop = [&progress] {
        ui::pump();
        return progress.cancelled();
    };
    const proc::RunResult rr = proc::run(d.komanda.riks, args, o);
    if (rr.stopped) throw core::Cancelled();
    if (!rr.started || !rr.finished || rr.exitCode != 0) {
        r.kluda = ArhivesanasKluda::RiksNeizdevas;
        r.zinojums = QStringLiteral("%1 (%2)").arg(QString::fromLocal8Bit(rr.err).trimmed()).arg(rr.exitCode);
        return r;
    }
    core::setPrivatePermissions(kopija);
    const QFileInfo k(kopija);
    if (!k.isFile() || k.size() == 0) {
        r.kluda = ArhivesanasKluda::TuksaKopija;
        r.zinojums = kopija;
        return r;
    }

    progress.line(QStringLiteral("Arhivēju datu bāzes kopiju ..."));
    progress.check();
    try {
        ArhivetFailus(pagaidu, {kopija});
    } catch (const core::Error& e) {
        r.kluda = ArhivesanasKluda::ArhivsNeder;
        r.zinojums = QString::fromUtf8(e.what());
        return r;
    }
    // read back whole: one entry, the copy's name and every byte of it
    QString kluda;
    proc::ZipArchive z;
    bool labs = z.open(pagaidu, &kluda) && z.count() == 1 && z.name(0) == QFileInfo(kopija).fileName() &&
                z.size(0) == k.size();
    if (labs) {
        std::unique_ptr<QIODevice> s = z.stream(0, &kluda);
        qint64 nolasits = 0;
        labs = s != nullptr;
        while (labs) {
            const QByteArray gab = s->read(1 << 20);
            if (gab.isEmpty()) break;
            nolasits += gab.size();
            progress.check();
        }
        labs = labs && nolasits == k.size();
    }
    if (labs) {
        // an archive written over keeps the permissions its owner gave it; a new one is the owner's only
        core::setPrivatePermissions(pagaidu, r.arhivs);
        QFile::remove(r.arhivs);
        labs = QFile::rename(pagaidu, r.arhivs);
    }
    if (!labs) {
        r.kluda = ArhivesanasKluda::ArhivsNeder;
        r.zinojums = kluda.isEmpty() ? r.arhivs : kluda;
        return r;
    }
    return r;
}
