#include "common/helpers/Paroles.h"
#include "common/helpers/Kodesana.h"
#include <QByteArray>
#include <QStringList>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

namespace {
constexpr int kIterations = 120000;

QByteArray pbkdf2(const QString& password, const QByteArray& salt, int iterations) {
    const QByteArray p = password.toUtf8();
    QByteArray out(32, 0);
    PKCS5_PBKDF2_HMAC(p.constData(), int(p.size()), reinterpret_cast<const unsigned char*>(salt.constData()),
                      int(salt.size()), iterations, EVP_sha256(), int(out.size()),
                      reinterpret_cast<unsigned char*>(out.data()));
    return out;
}
} // namespace

QString LietotajaParolesHash(const QString& parole) {
    QByteArray salt(16, 0);
    RAND_bytes(reinterpret_cast<unsigned char*>(salt.data()), int(salt.size()));
    return QStringLiteral("PBKDF2$%1$%2$%3")
        .arg(kIterations)
        .arg(QString::fromLatin1(salt.toBase64()),
             QString::fromLatin1(pbkdf2(parole, salt, kIterations).toBase64()));
}

bool IrParolesHash(const QString& glabatais) {
    return glabatais.startsWith(QLatin1String("PBKDF2$"));
}

bool ParoleDerigs(const QString& glabatais, const QString& ievaditais, bool& jaParveido) {
    jaParveido = false;
    if (IrParolesHash(glabatais)) {
        const QStringList parts = glabatais.split(QLatin1Char('$'));
        if (parts.size() != 4) return false;
        bool ok = false;
        const int iterations = parts[1].toInt(&ok);
        if (!ok || iterations < 1) return false;
        const QByteArray salt = QByteArray::fromBase64(parts[2].toLatin1());
        const QByteArray want = QByteArray::fromBase64(parts[3].toLatin1());
        const QByteArray got = pbkdf2(ievaditais, salt, iterations);
        return got.size() == want.size() &&
               CRYPTO_memcmp(got.constData(), want.constData(), size_t(got.size())) == 0;
    }
    // the older scrambled form: the same text and the same length
    const bool derigs = DekodetTekstu(glabatais) == ievaditais && glabatais.size() == ievaditais.size();
    jaParveido = derigs && !glabatais.isEmpty();
    return derigs;
}
