/*
 * Turns one sheet row into the N_KLIENT columns to be written, without touching the database.
 * KlientuImportaTeksts makes text of a cell, and KlientaRindaNoSunam walks the headers, picks out
 * the matching keys and marks fields whose names must still be resolved to keys. Problems are
 * returned in the row, not thrown.
 */
#include "Klasifikatori/klienti/KlientuImportaLauki.h"
#include <QDate>
#include <QDateTime>

QString KlientuImportaTeksts(const QVariant& v) {
    if (!v.isValid() || v.isNull()) return {};
    if (v.typeId() == QMetaType::Double) {
        // A numeric cell arrives as a double: 40001234567.0 gives 40001234567, 12.5 stays 12.5,
        // and 1e15 or more is written in the general form, as 1e+15.
        const double d = v.toDouble();
        // the range first: a number past 2^63 has no whole-number form to compare with
        if (qAbs(d) < 1e15 && d == qint64(d)) return QString::number(qint64(d));
        return QString::number(d, 'g', 15);
    }
    if (v.typeId() == QMetaType::QDate) return v.toDate().toString(QStringLiteral("dd.MM.yyyy"));
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime().toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"));
    if (v.typeId() == QMetaType::Bool) return v.toBool() ? QStringLiteral("T") : QStringLiteral("F");
    return v.toString();
}

namespace {

// quotes never reach a client's texts: the lists and exports that show them quote with them
QString bezPedinam(QString v) {
    return v.replace(QLatin1Char('\''), QLatin1Char(' ')).replace(QLatin1Char('"'), QLatin1Char(' '));
}

} // namespace

KlientaRinda KlientaRindaNoSunam(const QStringList& virsraksti, const QVector<QVariant>& sunas,
                                 const db::ColumnList& kolonnas, int rezims) {
    // the key is given by the database and the stamps by the user who imports
    static const QStringList neraksta = {"ISN", "IEVDAT", "IEVKODS", "EDITDAT", "EDITKODS"};
    KlientaRinda r;
    QStringList nos;
    for (int i = 0; i < virsraksti.size(); ++i) {
        const QString k = virsraksti.at(i).trimmed().toUpper();
        // A row shorter than the header gives an invalid value here, which becomes empty text and
        // is skipped below.
        QString v = bezPedinam(KlientuImportaTeksts(sunas.value(i)));
        if (k == QLatin1String("GNOS")) r.vards = v;
        // A zero in these key columns means no reference; once cleared, the column is left out
        // like an empty cell.
        if ((k == QLatin1String("ISKLGRUPA") || k == QLatin1String("ISLICENC") ||
             k == QLatin1String("ISBANKA") || k == QLatin1String("ISKLAGENTS")) &&
            v == QLatin1String("0"))
            v.clear();
        if (k == QLatin1String("ISN")) {
            r.isn = v.trimmed();
            continue;
        }
        // The lookup key and the written value are cut alike, so a client written by one import is
        // found by the next.
        if (k == QLatin1String("REGNR")) r.regnr = v = v.trimmed().left(15);
        if (k == QLatin1String("PVNKODS")) v = v.trimmed().left(15);
        KlientaLauks l{k, v, KlientaLauks::Teksts, {}};
        if (k == QLatin1String("ISKLGRUPA") && rezims == 1) l.veids = KlientaLauks::GrupasVards;
        if (k == QLatin1String("ISKLAGENTS") && rezims == 1) l.veids = KlientaLauks::AgentaVards;
        // a bank's code followed by its name is one bank
        if (k == QLatin1String("ISBANKA_KODS") && i + 1 < virsraksti.size() &&
            virsraksti.at(i + 1).trimmed().toUpper() == QLatin1String("ISBANKA")) {
            // Code B1 followed by name Banka A becomes one ISBANKA field. The extra step of i
            // keeps the name from being read as a key of its own.
            l.kolonna = QStringLiteral("ISBANKA");
            l.veids = KlientaLauks::Banka;
            l.bankasNosaukums = bezPedinam(KlientuImportaTeksts(sunas.value(i + 1)));
            ++i;
        }
        // This test precedes the unknown-column test, so an unknown header refuses just the rows
        // with text under it, and an empty cell does not overwrite stored data.
        if (l.vertiba.isEmpty() || neraksta.contains(l.kolonna)) continue;
        if (!kolonnas.contains(l.kolonna)) {
            r.nezinama = l.kolonna;
            continue;
        }
        // When a header is repeated, the first non-empty cell wins.
        if (nos.contains(l.kolonna)) continue;
        nos << l.kolonna;
        r.lauki.push_back(std::move(l));
    }
    return r;
}
