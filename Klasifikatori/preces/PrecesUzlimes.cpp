// Labels, shelf labels, the TEC label file, extra articles and goods pictures: the data side.
#include "Klasifikatori/preces/PrecesUzlimes.h"
#include "common/data/Atlase.h"
#include "common/data/MainFormDati.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/helpers/Teksti.h"
#include "common/output/Excelexport.h"
#include "platform/core/Error.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include "platform/proc/Proc.h"
#include "platform/registry/RegKey.h"
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>

namespace {

// Holds the data side of goods labels and pictures: it reads and writes N_KLPREC and N_ISI2,
// builds the TEC label file and converts pictures between files and stored bytes. For TEC labels
// TecPreces fetches the goods, TecRinda turns each into a line, and DrukatTecUzlimes writes the
// file before it starts the configured program. For label names the stored line lengths are read
// first and the full name is split by them. RakstitLieluAttelu reports a failure by returning
// false; the other file and picture functions throw core::Error.
const QString tecAtslega = QStringLiteral("Software\\Tolvern\\Kalnavo\\TECPrinteris");

// A TEC field: trimmed, and a ";" would shift the fields behind it, so it becomes a blank.
QString tecLauks(const QString& t) {
    // Trimming comes after the replacement, so a ";" at either end vanishes as well: ";A;B;"
    // becomes "A B".
    return QString(t).replace(QLatin1Char(';'), QLatin1Char(' ')).trimmed();
}

// Runs `sql` + "WHERE" + the goods keys as a bound list, for a statement that reads N_KLPREC.
void atvertPreces(db::Query& q, const QString& sql, const std::vector<qint64>& preces) {
    db::Condition n;
    n.add(QStringLiteral("ISN"), db::Op::In, std::vector<db::Value>(preces.begin(), preces.end()));
    // `sql` must stop short of its own WHERE. The key is qualified because the TEC query joins
    // N_PRGRUP, which has an ISN column too.
    q.setSql(sql + QStringLiteral(" WHERE ") +
             n.sql(db::ColumnList().add(QStringLiteral("ISN"), QStringLiteral("N_KLPREC.ISN"))));
    n.bind(q);
    q.open();
}

} // namespace

// A bar anywhere in the text selects the bar form, otherwise lines are split. "|A||B|" gives A,
// leaves "|B|" and then gives B; an empty text gives an empty list.
QStringList PapildusArtikuluRindas(const QString& teksts) {
    const QChar atd = teksts.contains(QLatin1Char('|')) ? QLatin1Char('|') : QLatin1Char('\n');
    QStringList r;
    QString t = teksts;
    while (!t.isEmpty()) {
        // Drops the bar that opens an article, so the next bar found is the one that closes it.
        if (t.startsWith(atd) && t.size() > 1) t.remove(0, 1);
        const int p = t.indexOf(atd);
        r << (p < 0 ? t : t.left(p));
        t = p < 0 ? QString() : t.mid(p + 1);
    }
    return r;
}

QString PapildusArtikuluTeksts(const QStringList& rindas) {
    QString t;
    for (const QString& r : rindas)
        t += QLatin1Char('|') + r + QLatin1Char('|');
    return t;
}

UzlimjuGarumi LasitUzlimjuGarumus(db::Connection& c) {
    db::Query q(c, QStringLiteral("SELECT FIRST 1 UZLIMEGNOSGAR, PLZIMEGNOSGAR FROM N_ISI2"));
    q.open();
    UzlimjuGarumi g;
    if (!q.eof()) {
        g.uzlime = int(q.field(0).asInt64());
        g.plZime = int(q.field(1).asInt64());
    }
    return g;
}

void SaglabatUzlimjuGarumus(db::Connection& c, const UzlimjuGarumi& bija, const UzlimjuGarumi& jauni) {
    if (bija == jauni) return;
    try {
        db::SaveScope save(c);
        db::Query q(c, QStringLiteral("UPDATE N_ISI2 SET UZLIMEGNOSGAR = :U, PLZIMEGNOSGAR = :P"));
        q.setParam(u"U", jauni.uzlime).setParam(u"P", jauni.plZime);
        q.exec();
        save.commit();
    } catch (const std::exception& e) {
        // A core::Error gives its own message, another exception its what() read as UTF-8; both
        // leave here as one core::Error with the same opening words.
        const auto* k = dynamic_cast<const core::Error*>(&e);
        throw core::Error(QStringLiteral("Uzlīmju nosaukumu garumi netika saglabāti: ") +
                          (k ? k->message() : QString::fromUtf8(e.what())));
    }
}

int GarumsNoTeksta(const QString& teksts) {
    bool ok = false;
    // " 25 " gives 25, while "25x" and an empty box give 0.
    const int n = teksts.trimmed().toInt(&ok);
    return ok ? n : 0;
}

QStringList NosaukumaRindas(const QString& nosaukums, int maks) {
    QString otra;
    const QString pirma = AplauztTekstu(nosaukums, maks, otra);
    return {pirma, otra};
}

// Checks the right first, then reads the goods completely and writes afterwards, so no update runs
// while the result set is still being walked.
int PieskirtGrupasUzlimjuNosaukumus(db::Connection& c, const Lietotajs& l, qint64 grupa) {
    PrasitTiesibas(l, RakstitajaVeids::Preces, Darbiba::Labot);
    const UzlimjuGarumi g = LasitUzlimjuGarumus(c);
    struct Maina {
        qint64 isn;
        QStringList uzl, pl;
        bool uzlMainits, plMainits;
    };
    std::vector<Maina> mainas;
    {
        db::Query q(c, QStringLiteral("SELECT ISN, GNOS, GNOSUZLIME1, GNOSUZLIME2, GNOSPLZIME1, GNOSPLZIME2 "
                                      "FROM N_KLPREC WHERE ISPRGRUPA = :G ORDER BY ISN"));
        q.setParam(u"G", grupa);
        for (q.open(); !q.eof(); q.next()) {
            const QString gnos = q.field(1).asString();
            Maina m{q.field(0).asInt64(),
                    {q.field(2).asString(), q.field(3).asString()},
                    {q.field(4).asString(), q.field(5).asString()}};
            bool mainits = false;
            // Both lines must be empty for the pair to be filled; one line entered by hand keeps
            // the pair as it is.
            if (m.uzl.join(QString()).isEmpty()) {
                m.uzl = NosaukumaRindas(gnos, g.uzlime);
                mainits = true;
            }
            if (m.pl.join(QString()).isEmpty()) {
                m.pl = NosaukumaRindas(gnos, g.plZime);
                mainits = true;
            }
            if (mainits) mainas.push_back(m);
        }
    }
    db::SaveScope save(c);
    db::Query u(c,
                QStringLiteral("UPDATE N_KLPREC SET GNOSUZLIME1 = :U1, GNOSUZLIME2 = :U2, GNOSPLZIME1 = :P1, "
                               "GNOSPLZIME2 = :P2 WHERE ISN = :K"));
    for (const Maina& m : mainas) {
        // All four columns are written, so a pair that was not empty goes back with the text read
        // above.
        u.setParam(u"U1", m.uzl[0])
            .setParam(u"U2", m.uzl[1])
            .setParam(u"P1", m.pl[0])
            .setParam(u"P2", m.pl[1]);
        u.setParam(u"K", m.isn);
        u.exec();
    }
    save.commit();
    return int(mainas.size());
}

UzlimjuVaicajums PrecuUzlimjuDati(db::Connection& c, const Lietotajs& lietotajs,
                                  const std::vector<qint64>& preces) {
    std::vector<db::Value> atslegas(preces.begin(), preces.end());
    return PlauktuZimjuDati(c, lietotajs, 4,
                            db::Condition().add(QStringLiteral("N_KLPREC.ISN"), db::Op::In, atslegas));
}

TecIestatijumi LasitTecIestatijumus() {
    TecIestatijumi i;
    reg::RegKey r;
    if (r.openKey(tecAtslega, false)) {
        // A missing value leaves its field empty: for the program that means no run, for the file
        // the default below.
        if (r.valueExists(QStringLiteral("Fails"))) i.fails = r.readString(QStringLiteral("Fails")).trimmed();
        if (r.valueExists(QStringLiteral("Komanda")))
            i.komanda = r.readString(QStringLiteral("Komanda")).trimmed();
    }
    // by default a working copy of this run's own, never a fixed name another user could plant
    if (i.fails.isEmpty()) i.fails = DokumentuIzvade::DarbaKopija(QStringLiteral("barcode.tmp"));
    return i;
}

// Two copies give, for example, "123;123;2;Piens;0.500;Piens;gab;;1.25;05;1;". The article and the
// name appear twice and the eighth field is empty; the fields carry no names, so their order must
// stay.
QString TecRinda(const TecPrece& p, int kopijas) {
    const QString nos = tecLauks(Transliteret(p.nosaukums));
    // numbers always with a decimal point, whatever the user's locale
    const QStringList lauki{tecLauks(p.artikuls),
                            tecLauks(p.artikuls),
                            QString::number(kopijas),
                            nos,
                            QString::number(p.litraza, 'f', 3),
                            nos,
                            tecLauks(Transliteret(p.mervieniba)),
                            QString(),
                            QString::number(p.cena, 'f', 2),
                            tecLauks(p.grupasKods),
                            QStringLiteral("1")};
    QString r;
    for (const QString& l : lauki)
        r += l + QLatin1Char(';');
    return r;
}

std::vector<TecPrece> TecPreces(db::Connection& c, const std::vector<qint64>& preces) {
    std::vector<TecPrece> r;
    // Returns before an IN condition without values would be built.
    if (preces.empty()) return r;
    db::Query q(c);
    atvertPreces(
        q,
        QStringLiteral("SELECT N_KLPREC.ARTIKULS, N_KLPREC.GNOS, N_KLPREC.LITRAZA, N_KLPREC.MERVIENIBA, "
                       "N_KLPREC.PARDCENA1, N_PRGRUP.KODS FROM N_KLPREC LEFT JOIN N_PRGRUP ON "
                       "N_PRGRUP.ISN = N_KLPREC.ISPRGRUPA"),
        preces);
    // The struct lists its texts before its numbers, so the columns are taken as 0, 1, 3, 5, 2, 4;
    // a change to the SELECT or to TecPrece must keep both in step.
    for (; !q.eof(); q.next())
        r.push_back({q.field(0).asString(), q.field(1).asString(), q.field(3).asString(),
                     q.field(5).asString(), q.field(2).asDouble(), q.field(4).asDouble()});
    return r;
}

QString PedejaisQrArtikuls(db::Connection& c, const std::vector<qint64>& preces) {
    QString a;
    if (preces.empty()) return a;
    db::Query q(c);
    atvertPreces(q, QStringLiteral("SELECT N_KLPREC.ARTIKULS7 FROM N_KLPREC"), preces);
    // Each row overwrites the one before. The query has no ORDER BY, so the database decides which
    // goods item comes last.
    for (; !q.eof(); q.next())
        a = q.field(0).asString();
    return a;
}

void DrukatTecUzlimes(const std::vector<TecPrece>& preces, int kopijas, const TecIestatijumi& i) {
    QFile f(i.fails);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw core::Error(
            QStringLiteral("Nevar ierakstīt uzlīmju failu %1 !!!").arg(QDir::toNativeSeparators(i.fails)));
    QByteArray dati;
    for (const TecPrece& p : preces)
        dati += TecRinda(p, kopijas).toUtf8() + "\r\n";
    // Buffered bytes may reach the disk only at close(), so the error is looked at after it. The
    // program starts once the file is closed and complete.
    const bool ierakstits = f.write(dati) == dati.size();
    f.close();
    if (!ierakstits || f.error() != QFileDevice::NoError)
        throw core::Error(
            QStringLiteral("Nevar ierakstīt uzlīmju failu %1 !!!").arg(QDir::toNativeSeparators(i.fails)));
    if (!i.komanda.isEmpty()) proc::run(i.komanda, {i.fails});
}

// Slot 1 has no number in its column name: 1 gives BILDE, 2 gives BILDE2, 10 gives BILDE10.
QString AttelaKolonna(int nr) {
    return nr <= 1 ? QStringLiteral("BILDE") : QStringLiteral("BILDE%1").arg(nr);
}

QByteArray AttelsNoFaila(const QString& fails) {
    QImageReader lasitajs(fails);
    // Asked before read(): once the picture is taken the reader may report no format, and a JPEG
    // would then be stored as PNG.
    const QByteArray formats = lasitajs.format().toUpper();
    QImage attels;
    if (!lasitajs.read(&attels))
        throw core::Error(QStringLiteral("Attēlu nevar nolasīt: %1").arg(lasitajs.errorString()));
    QByteArray dati;
    QBuffer b(&dati);
    b.open(QIODevice::WriteOnly);
    // PNG and JPEG keep their own format; anything else the reader knows is stored as PNG
    const char* uz = formats == "JPEG" || formats == "JPG" ? "JPG" : "PNG";
    if (!attels.save(&b, uz)) throw core::Error(QStringLiteral("Attēlu nevar saglabāt: %1").arg(fails));
    return dati;
}

QString LielaAttelaFails(const QString& mape, qint64 prece) {
    return QDir(mape).filePath(QStringLiteral("BILDE_%1.JPG").arg(prece));
}

bool RakstitLieluAttelu(const QByteArray& attels, const QString& fails) {
    // Removed even when the slot is empty, so that a picture written earlier under this name is
    // not left behind.
    QFile::remove(fails);
    if (attels.isEmpty()) return false;
    QImage i;
    if (!i.loadFromData(attels) || !i.save(fails, "JPG")) {
        QFile::remove(fails);
        return false;
    }
    return QFileInfo::exists(fails);
}
