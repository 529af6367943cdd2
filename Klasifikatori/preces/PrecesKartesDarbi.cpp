/*
 * Plain calculations on passed-in values: sale prices from markups, shelf-life days, and the
 * length check and counter text for a comment.
 */
#include "Klasifikatori/preces/PrecesKartesDarbi.h"
#include "common/data/Valodas.h"
#include <QStringList>

std::array<std::optional<double>, 10> CenasNoIepirkuma(double cenaBezPvn,
                                                       const std::array<double, 10>& piecen, double pvn) {
    std::array<std::optional<double>, 10> v;
    // A purchase price of 10 with markup 20 and VAT 21 gives 10 × 1.2 × 1.21 = 14.52.
    for (size_t i = 0; i < v.size(); ++i)
        if (piecen[i] != 0) v[i] = cenaBezPvn * (1 + piecen[i] / 100) * (1 + pvn / 100);
    return v;
}

int DerigumaDienas(const QDate& lidz, const QDate& sodien) {
    // A date equal to today gives 1, yesterday gives 0, and earlier dates go negative.
    return int(sodien.daysTo(lidz)) + 1;
}

QString KomentaraGarumaKluda(const QString& komentars, int maksimums, bool utf8) {
    if (maksimums <= 0) return {};
    // toUcs4 counts a character outside the basic plane once, where QString::size would count two.
    const qsizetype garums = utf8 ? komentars.toUtf8().size() : komentars.toUcs4().size();
    if (garums <= maksimums) return {};
    return QStringLiteral("Zovade komentārs pārsniedz maksimāli pieļaujamo (%1, tagad ir %2)")
        .arg(maksimums)
        .arg(garums);
}

QString KomentaraGarumaTeksts(const QString& komentars, int maksimums) {
    if (maksimums == 0)
        return TranslateLine(QStringLiteral("n_klprec"), QStringLiteral("KomentarsNeierobezots"),
                             QStringLiteral("Atlikušais zīmju skaits : NAV IEROBEŽOTS"));
    // Splitting an empty string would still give one empty line, so an empty comment is kept
    // apart.
    const QStringList rindas = komentars.isEmpty() ? QStringList() : komentars.split(QLatin1Char('\n'));
    qsizetype kopa = 0;
    QString pa;
    for (qsizetype i = 0; i < rindas.size(); ++i) {
        const qsizetype g = rindas[i].toUcs4().size();
        kopa += g;
        pa += QStringLiteral("%1-%2,").arg(i + 1).arg(g);
    }
    // Line breaks are not counted here: with a limit of 100, "abc" and "de" on two lines show 95
    // and "1-3,2-2,".
    return TranslateLine(QStringLiteral("n_klprec"), QStringLiteral("KomentaraZimes"),
                         QStringLiteral("Zīmes : %1 Pa rindām:%2"), {QString::number(maksimums - kopa), pa});
}
