#include "common/helpers/Kodesana.h"
#include "platform/core/CodePage.h"

namespace {
// Even steps and odd offsets: the shift is never 0 mod 256, so every byte changes.
constexpr int kKodesanaSolis1 = 6, kKodesanaNobide1 = 17;
constexpr int kKodesanaSolis3 = 10, kKodesanaNobide3 = 41;

QString PabiditTekstu(const QString& teksts, int solis, int nobide, int virziens) {
    QByteArray baiti = core::toCp1257Total(teksts);
    for (qsizetype i = 0; i < baiti.size(); ++i) {
        const int nobidijums = (solis * int((i + 1) % 256) + nobide) % 256;
        baiti[i] = char((uchar(baiti[i]) + virziens * nobidijums + 256) % 256);
    }
    return core::fromCp1257Total(baiti);
}
} // namespace

QString KodetTekstu(const QString& teksts) {
    return PabiditTekstu(teksts, kKodesanaSolis1, kKodesanaNobide1, 1);
}

QString DekodetTekstu(const QString& teksts) {
    return PabiditTekstu(teksts, kKodesanaSolis1, kKodesanaNobide1, -1);
}

QString KodetTekstu3(const QString& teksts) {
    return PabiditTekstu(teksts, kKodesanaSolis3, kKodesanaNobide3, 1);
}

QString DekodetTekstu3(const QString& teksts) {
    return PabiditTekstu(teksts, kKodesanaSolis3, kKodesanaNobide3, -1);
}
