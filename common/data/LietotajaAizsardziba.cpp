#include "common/data/LietotajaAizsardziba.h"
#include "platform/core/Error.h"
#include "platform/registry/RegKey.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <openssl/evp.h>
#include <openssl/rand.h>

namespace {

const QByteArray kAizsargats = "ZAP1:";

// The user's own key: 32 random bytes in a file only the user may read, made on first use.
QByteArray lietotajaAtslega() {
    const QString cels = QFileInfo(reg::file()).absolutePath() + QStringLiteral("/.Kalnavo.atslega");
    QFile f(cels);
    if (f.open(QIODevice::ReadOnly)) {
        const QByteArray k = f.readAll();
        if (k.size() == 32) return k;
        f.close();
    }
    QByteArray k(32, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(k.data()), int(k.size())) != 1)
        throw core::Error(QStringLiteral("Nevar izveidot paroles atslēgu"));
    QDir().mkpath(QFileInfo(cels).absolutePath());
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw core::Error(QStringLiteral("Nevar ierakstīt paroles atslēgu ") + cels);
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    f.write(k);
    return k;
}

struct CipherCtx {
    EVP_CIPHER_CTX* p = EVP_CIPHER_CTX_new();
    ~CipherCtx() { EVP_CIPHER_CTX_free(p); }
};

// The key file beside the settings.
struct AtslegasFails final : ILietotajaAizsardziba {
    QString Aizsargat(const QString& parole) override;
    QString Atklat(const QString& glabata) override;
    bool IrAizsargata(const QString& glabata) const override {
        return glabata.startsWith(QLatin1String(kAizsargats));
    }
};

AtslegasFails g_atslegasFails;
ILietotajaAizsardziba* g_aizsardziba = nullptr;

} // namespace

QString AtslegasFails::Aizsargat(const QString& parole) {
    if (parole.isEmpty()) return {};
    const QByteArray k = lietotajaAtslega(), teksts = parole.toUtf8();
    QByteArray iv(12, '\0'), sifrs(teksts.size(), '\0'), tags(16, '\0');
    RAND_bytes(reinterpret_cast<unsigned char*>(iv.data()), int(iv.size()));
    CipherCtx x;
    int n = 0;
    auto u = [](QByteArray& b) { return reinterpret_cast<unsigned char*>(b.data()); };
    auto cu = [](const QByteArray& b) { return reinterpret_cast<const unsigned char*>(b.constData()); };
    if (EVP_EncryptInit_ex(x.p, EVP_aes_256_gcm(), nullptr, cu(k), cu(iv)) != 1 ||
        EVP_EncryptUpdate(x.p, u(sifrs), &n, cu(teksts), int(teksts.size())) != 1 ||
        EVP_EncryptFinal_ex(x.p, u(sifrs) + n, &n) != 1 ||
        EVP_CIPHER_CTX_ctrl(x.p, EVP_CTRL_GCM_GET_TAG, 16, tags.data()) != 1)
        throw core::Error(QStringLiteral("Nevar aizsargāt paroli"));
    return QString::fromLatin1(kAizsargats + (iv + tags + sifrs).toBase64());
}

QString AtslegasFails::Atklat(const QString& glabata) {
    if (!glabata.startsWith(QLatin1String(kAizsargats))) return glabata;
    const QByteArray b = QByteArray::fromBase64(glabata.mid(kAizsargats.size()).toLatin1());
    if (b.size() < 28) return glabata;
    const QByteArray k = lietotajaAtslega(), iv = b.left(12), sifrs = b.mid(28);
    QByteArray tags = b.mid(12, 16), teksts(sifrs.size(), '\0');
    CipherCtx x;
    int n = 0;
    auto cu = [](const QByteArray& v) { return reinterpret_cast<const unsigned char*>(v.constData()); };
    auto* out = reinterpret_cast<unsigned char*>(teksts.data());
    if (EVP_DecryptInit_ex(x.p, EVP_aes_256_gcm(), nullptr, cu(k), cu(iv)) != 1 ||
        EVP_DecryptUpdate(x.p, out, &n, cu(sifrs), int(sifrs.size())) != 1 ||
        EVP_CIPHER_CTX_ctrl(x.p, EVP_CTRL_GCM_SET_TAG, 16, tags.data()) != 1 ||
        EVP_DecryptFinal_ex(x.p, out + n, &n) != 1)
        return {}; // another user's or a damaged value: no password rather than a wrong one
    return QString::fromUtf8(teksts);
}

ILietotajaAizsardziba& LietotajaAizsardziba() {
    return g_aizsardziba ? *g_aizsardziba : g_atslegasFails;
}

void IestatitLietotajaAizsardzibu(ILietotajaAizsardziba* a) {
    g_aizsardziba = a;
}

QString AizsargatHorizonParoli(const QString& parole) {
    return LietotajaAizsardziba().Aizsargat(parole);
}

QString AtklatHorizonParoli(const QString& glabata) {
    return LietotajaAizsardziba().Atklat(glabata);
}
