/*
 * Turns a register file's bytes into decoded, numbered lines, then into fields, then into checked
 * numbers. KasesRindas comes first; its records go to KasesLauki, whose pieces go to
 * KasesSkaitlis, and a refusal at any step leaves as an exception. The only state carried from
 * line to line is the field count, which the caller holds.
 */
#include "documents/izrakstisana/kase/KasesLauki.h"
#include "platform/core/CodePage.h"
#include "platform/core/Error.h"
#include <QStringDecoder>

namespace {

// Only the run of 0x1A at the very end goes; one in the middle stays and is refused later as a
// control character.
QByteArray bezBeiguZimes(const QByteArray& baiti) {
    qsizetype n = baiti.size();
    while (n > 0 && baiti[n - 1] == '\x1a')
        --n;
    return n == baiti.size() ? baiti : baiti.left(n);
}

bool vadibasZime(QStringView t) {
    for (const QChar ch : t)
        if (ch.unicode() < 0x20 && ch != u'\t') return true;
    return false;
}

} // namespace

void KasesNavFormata(const core::OuterPlace& kur, const QString& formats) {
    throw core::Error(core::outerFormatMessage(kur, formats));
}

std::vector<KasesRinda> KasesRindas(const QByteArray& baiti, const QString& fails, const QString& formats) {
    QByteArray b = bezBeiguZimes(baiti);
    bool utf8 = false;
    if (const auto bom = QStringConverter::encodingForData(b)) {
        if (*bom == QStringConverter::Utf8) {
            b = b.mid(3);
        } else {
            // UTF-16 and UTF-32 lines split on their text, not on their bytes
            QStringDecoder d(*bom, QStringDecoder::Flag::ConvertInitialBom);
            QString t = d.decode(b);
            if (t.startsWith(QChar(0xFEFF))) t.remove(0, 1);
            b = t.toUtf8();
        }
        utf8 = true;
    }
    // Asked after the conversion to UTF-8 and before the split: a UTF-16 little-endian line end is
    // the bytes 0A 00, so its last byte would not look like one, and the split lines no longer
    // show it.
    const bool beigas = !KasesBezBeigam(b);
    const QList<QByteArray> rindas = core::outerLines(b, core::OuterPlace{fails, 0});
    std::vector<KasesRinda> r;
    for (qsizetype i = 0; i < rindas.size(); ++i) {
        const QString t = utf8 ? QString::fromUtf8(rindas[i]) : core::fromCp1257(rindas[i]);
        const int nr = int(i) + 1;
        if (vadibasZime(t)) KasesNavFormata(core::OuterPlace{fails, nr}, formats);
        if (t.trimmed().isEmpty()) continue;
        r.push_back({nr, t, false});
    }
    if (!r.empty() && !beigas) r.back().pedeja = true;
    return r;
}

QStringList KasesLauki(const KasesRinda& r, QChar atdalitajs, int vismaz, const QString& fails,
                       const QString& formats, qsizetype* skaits) {
    const QStringList l = r.teksts.split(atdalitajs);
    if (l.size() < vismaz) KasesNavFormata(core::OuterPlace{fails, r.nr}, formats);
    if (skaits) {
        // The caller starts the count at 0 and passes the same variable for each line; the first
        // line sets it.
        if (*skaits == 0) *skaits = l.size();
        if (l.size() != *skaits)
            throw core::Error(core::outerLineMessage(
                core::OuterPlace{fails, r.nr},
                QStringLiteral("rindā ir %1 lauki, bet faila pirmajā rindā %2 (vai kādā skaitlī nav komata?)")
                    .arg(l.size())
                    .arg(*skaits)));
    }
    return l;
}

double KasesSkaitlis(QStringView teksts, const core::OuterPlace& kur, const QString& lauks,
                     core::OuterNumber veids, double vieniba, core::OuterNumberFormat formats) {
    const std::optional<double> v = core::parseOuterNumber(teksts, formats);
    // the kit's own message for a field that is no number
    if (!v) return core::outerNumber(teksts, kur, lauks, veids, formats);
    // 1250 with a unit of 1000 is checked and returned as 1.25.
    return core::checkOuterNumber(*v / vieniba, kur, lauks, veids);
}

bool KasesBezBeigam(const QByteArray& baiti) {
    const QByteArray b = bezBeiguZimes(baiti);
    qsizetype n = b.size();
    while (n > 0 && (b[n - 1] == ' ' || b[n - 1] == '\t'))
        --n;
    // Blank content has no last record that could have been cut.
    if (n == 0) return false;
    // a file that ends in a CR alone lost the LF of its last line's end, unless all its lines end
    // so
    if (b[n - 1] == '\r') return b.contains('\n') || b.count('\r') == 1;
    return b[n - 1] != '\n';
}

QString KasesNepabeigtaRinda(const QString& fails, int ieraksti) {
    return QStringLiteral("Faila %1 pēdējai rindai nav rindas beigu: fails var būt nepilns. Ielasīti %2 "
                          "ieraksti; ja kasē to ir vairāk, nolasiet kasi vēlreiz.")
        .arg(fails)
        .arg(ieraksti);
}
