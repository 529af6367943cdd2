#pragma once
#include <QDate>
#include <QString>
#include <array>
#include <optional>

// ---- small commands of the goods card ----

// Sale prices 1 … 10 from a purchase price without VAT: price n = purchase × (1 + markup n / 100)
// × (1 + VAT / 100), unrounded; nullopt where markup n is 0 (that price stays as it was).
std::array<std::optional<double>, 10> CenasNoIepirkuma(double cenaBezPvn,
                                                       const std::array<double, 10>& piecen, double pvn);
// The shelf life in days of a best-before date; today counts as the first day.
int DerigumaDienas(const QDate& lidz, const QDate& sodien);

// The comment's length against the limit (0: none): in UTF-8 bytes when the database stores UTF-8,
// otherwise in characters. The message that stops the save; empty when it fits.
QString KomentaraGarumaKluda(const QString& komentars, int maksimums, bool utf8);
// The counter under the comment box: what is left of the limit and each line's length.
QString KomentaraGarumaTeksts(const QString& komentars, int maksimums);
