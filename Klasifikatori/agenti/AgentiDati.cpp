/*
 * Stores agents in N_AGENTS and converts the text columns in which an agent keeps lists. Three
 * formats are handled here: department keys with a comma after each, goods keys between bars, and
 * busy times as bar-separated entries ending in LF. Each format has a reader and a writer that
 * must change together, because the text is the only link between them. The rows shown for busy
 * times are also read back when one is deleted, so their layout is part of the contract.
 */
#include "Klasifikatori/agenti/AgentiDati.h"
#include "common/data/RakstitajuTiesibas.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include <QDate>
#include <QPair>
#include <QSet>

qint64 MekletAgentu(db::Connection& c, const QString& teksts) {
    return KokaMeklet(c, QStringLiteral("N_AGENTS"), teksts);
}

// Column names handed on by AgentaSaglabat. The list is built at the first call and shared
// afterwards.
const QStringList& AgentaKolonnas() {
    static const QStringList k = {"ISPARENT",
                                  "GNOS",
                                  "KODS",
                                  "MAIL",
                                  "TELEFONS",
                                  "VARDS_UZV",
                                  "TELEF_LINIJA",
                                  "BLOKETS",
                                  "MANAGER",
                                  "NEPILA_LAIKA_DARB",
                                  "ISMASINA",
                                  "BONUSA_PROC",
                                  "AMATS",
                                  "STRADA_NO",
                                  "STUNDAS_LIKME",
                                  "ALTAUTASNODALAS",
                                  "NESTRADA_DATUMS",
                                  "NESTRADA_DIENAS",
                                  "PRECE_LIST",
                                  "DARBU_LIST",
                                  "IEVDAT",
                                  "IEVKODS",
                                  "EDITDAT",
                                  "EDITKODS"};
    return k;
}

// Adds the table, the column list and the agents' writer kind to the general tree-row save. The
// row goes in by reference, and the card keeps that same object as its loaded row afterwards.
qint64 AgentaSaglabat(db::Connection& c, const Lietotajs& l, KokaRinda& r, qint64 isn, bool tikkoIevietota) {
    return KokaRindaSaglabat(c, l, RakstitajaVeids::Agenti, QStringLiteral("N_AGENTS"), AgentaKolonnas(), r,
                             isn, tikkoIevietota);
}

QStringList AgentuAmati(db::Connection& c) {
    QStringList r;
    // A null BLOKETS counts as not blocked, so it has to be tested apart from 'F': in SQL a
    // comparison with null is not true.
    db::Query q(c,
                QStringLiteral("SELECT DISTINCT AMATS FROM N_AGENTS WHERE (BLOKETS IS NULL OR BLOKETS = 'F') "
                               "AND AMATS IS NOT NULL ORDER BY AMATS"));
    for (q.open(); !q.eof(); q.next())
        r << q.field(0).asString();
    return r;
}

// "7,12," splits into "7", "12" and "", and the loop stops before the last part, giving 7 and 12.
// "7,12" gives only 7, and an empty text gives an empty list. A part that is no number becomes 0.
QList<qint64> PieejamoNodaluAtslegas(const QString& teksts) {
    QList<qint64> r;
    const QStringList dalas = teksts.split(QLatin1Char(','));
    // the part after the last comma has no comma of its own
    for (int i = 0; i + 1 < dalas.size(); ++i)
        r << dalas[i].trimmed().toLongLong();
    return r;
}

// Writes a comma after each key, the last one too, since the reader ignores whatever follows the
// final comma. Zero and negative keys are dropped: 7, 0, 12 becomes "7,12,".
QString PieejamoNodaluTeksts(const QList<qint64>& atslegas) {
    QString t;
    for (qint64 k : atslegas)
        if (k > 0) t += QString::number(k) + QLatin1Char(',');
    return t;
}

namespace {

// The tail shared by date and day entries: "9:00-15:00|" + LF, or "VISI|" + LF, in which case both
// hours are ignored.
QString nestradaLaiks(bool visi, const QString& no, const QString& lidz) {
    return (visi ? QStringLiteral("VISI") : no + QLatin1Char('-') + lidz) + QStringLiteral("|\n");
}

// Row labels indexed by day number minus one. NestradaDzestDienu finds the day again by comparing
// the trimmed text before the bar, so a label may change only here, for both directions at once.
const char* const nedelasDienas[] = {"Pirmdiena  | ", "Otrdiena   | ", "Trešdiena  | ", "Ceturdiena | ",
                                     "Piektdiena | ", "Sestdiena  | ", "Svētdiena  | "};

// Splits the stored entries into (first part, time part).
QList<QPair<QString, QString>> nestradaIeraksti(QString t) {
    QList<QPair<QString, QString>> r;
    // Each pass takes one entry: "3|9:00-15:00|" + LF gives ("3", "9:00-15:00"), then the text
    // moves on past the LF. Without a first bar the whole rest becomes the first part and the time
    // stays empty. Without an LF this entry is the last.
    while (!t.isEmpty()) {
        const int a = t.indexOf(QLatin1Char('|'));
        const QString pirma = a < 0 ? t : t.left(a);
        t = a < 0 ? QString() : t.mid(a + 1);
        const int b = t.indexOf(QLatin1Char('|'));
        r.append({pirma, b < 0 ? t : t.left(b)});
        const int lf = t.indexOf(QLatin1Char('\n'));
        if (lf < 0) break;
        t = t.mid(lf + 1);
    }
    return r;
}

// Rebuilds the entry exactly as the writers store it and cuts out its first occurrence. Equal
// entries therefore disappear one per call, and a text that differs by even one character is left
// as it was.
QString nestradaDzest(const QString& teksts, const QString& pirma, const QString& laiks) {
    const QString ieraksts = pirma + QLatin1Char('|') + laiks + QStringLiteral("|\n");
    const int p = teksts.indexOf(ieraksts);
    return p < 0 ? teksts : QString(teksts).remove(p, ieraksts.size());
}

} // namespace

QString NestradaDatumaIeraksts(bool visiDatumi, const QDate& datums, bool visiLaiki, const QString& no,
                               const QString& lidz) {
    return (visiDatumi ? QStringLiteral("VISI") : datums.toString(QStringLiteral("dd.MM.yyyy"))) +
           QLatin1Char('|') + nestradaLaiks(visiLaiki, no, lidz);
}

// The index counts from 0 but the stored day from 1: index 2 with 9:00 and 15:00 gives
// "3|9:00-15:00|" + LF.
QString NestradaDienasIeraksts(bool visasDienas, int dienasIndekss, bool visiLaiki, const QString& no,
                               const QString& lidz) {
    return (visasDienas ? QStringLiteral("VISI") : QString::number(dienasIndekss + 1)) + QLatin1Char('|') +
           nestradaLaiks(visiLaiki, no, lidz);
}

// A first part that does not parse as a date is shown as the every-date row, "VISI" being the
// regular case.
QStringList NestradaDatumuRindas(const QString& teksts) {
    QStringList r;
    for (const auto& [datums, laiks] : nestradaIeraksti(teksts)) {
        const QDate d = QDate::fromString(datums, QStringLiteral("dd.MM.yyyy"));
        r << (d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral(" | ")
                          : QStringLiteral("    VISI   | ")) +
                 laiks.trimmed();
    }
    return r;
}

// Day "3" takes label 2, so the row reads "Trešdiena  | 9:00-15:00". The range test guards the
// array index; "VISI" and other values outside 1 to 7 get the VISAS label.
QStringList NestradaDienuRindas(const QString& teksts) {
    QStringList r;
    for (const auto& [diena, laiks] : nestradaIeraksti(teksts)) {
        bool ok = false;
        const int n = diena.toInt(&ok);
        r << (ok && n >= 1 && n <= 7 ? QString::fromUtf8(nedelasDienas[n - 1])
                                     : QStringLiteral("   VISAS   | ")) +
                 laiks;
    }
    return r;
}

// Trimming the two halves of the row gives back the stored parts. The every-date label trims to
// "VISI", which is also its stored form, so no translation is needed here.
QString NestradaDzestDatumu(const QString& teksts, const QString& rinda) {
    return nestradaDzest(teksts, rinda.section(QLatin1Char('|'), 0, 0).trimmed(),
                         rinda.section(QLatin1Char('|'), 1).trimmed());
}

// The row shows a day name while the text stores a number, so the name is looked up in the label
// table. The VISAS label matches no weekday and keeps the preset "VISI".
QString NestradaDzestDienu(const QString& teksts, const QString& rinda) {
    const QString nosaukums = rinda.section(QLatin1Char('|'), 0, 0).trimmed();
    QString kods = QStringLiteral("VISI");
    for (int i = 0; i < 7; ++i)
        if (QString::fromUtf8(nedelasDienas[i]).section(QLatin1Char('|'), 0, 0).trimmed() == nosaukums)
            kods = QString::number(i + 1);
    return nestradaDzest(teksts, kods, rinda.section(QLatin1Char('|'), 1).trimmed());
}

// The edit right is asked before the save scope opens. A column name cannot be bound as a
// parameter, so it is put into the SQL text after a check against the two permitted names; the
// text and the key are bound.
void AgentaNestradaSaglabat(db::Connection& c, const Lietotajs& l, qint64 isn, const QString& kolonna,
                            const QString& teksts) {
    PrasitTiesibas(l, RakstitajaVeids::Agenti, Darbiba::Labot);
    static const QSet<QString> atlautas = {"NESTRADA_DATUMS", "NESTRADA_DIENAS"};
    db::SaveScope save(c);
    db::Query q(c, QStringLiteral("UPDATE N_AGENTS SET %1 = :T WHERE ISN = :ISN")
                       .arg(db::checkedIdentifier(kolonna, atlautas)));
    q.setParams({{"T", teksts}, {"ISN", isn}});
    q.exec();
    save.commit();
}

// Reads "|12||40|" by dropping a leading bar, taking 12 up to the next bar and going on with
// "|40|". Single bars between keys, as in "12|40|", are read the same way. Order and duplicates
// are kept.
QList<qint64> PrecuSarakstaAtslegas(const QString& teksts) {
    QList<qint64> r;
    QString t = teksts;
    while (!t.isEmpty()) {
        if (t.startsWith(QLatin1Char('|'))) t.remove(0, 1);
        const int b = t.indexOf(QLatin1Char('|'));
        bool ok = false;
        const qint64 k = (b < 0 ? t : t.left(b)).toLongLong(&ok);
        if (ok) r << k;
        if (b < 0) break;
        t = t.mid(b + 1);
    }
    return r;
}

// Bars stand on both sides of a key, so neighbours meet as "||": 12 and 40 give "|12||40|". An
// empty list gives an empty text.
QString PrecuSarakstaTeksts(const QList<qint64>& atslegas) {
    QString t;
    for (qint64 k : atslegas)
        t += QLatin1Char('|') + QString::number(k) + QLatin1Char('|');
    return t;
}
