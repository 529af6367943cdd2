#include "common/data/LietotajaAizsardziba.h"
#include "platform/core/Error.h"
#include "platform/registry/RegKey.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <unistd.h>

#include <openssl/evp.h>
#include <openssl/rand.h>

namespace {

const QByteArray kAizsargats = "ZAP1:";

// A key: 32 random bytes in a file only its owner may read, made on first use. A key file that is there
// but is no key (a byte added or cut, unreadable) is never written over: every value kept under it would
// be lost on every workstation. The clerk is told which file and what is wrong, and nothing is read.
QByteArray atslegaNoFaila(const QString& cels) {
    const QFileInfo fi(cels);
    if (fi.exists() || fi.isSymLink()) {
        QFile f(cels);
        if (!fi.isFile() || !f.open(QIODevice::ReadOnly))
            throw core::Error(
                QStringLiteral("Paroļu atslēgas failu %1 nevar nolasīt (%2). Fails netiek mainīts, "
                               "paroles netiek lasītas.")
                    .arg(QDir::toNativeSeparators(cels),
                         fi.isFile() ? f.errorString() : QStringLiteral("nav fails")));
        const QByteArray k = f.read(33);
        if (k.size() != 32)
            throw core::Error(
                QStringLiteral("Paroļu atslēgas fails %1 ir bojāts: %2 baiti, atslēgā jābūt 32. Fails "
                               "netiek mainīts, paroles netiek lasītas.")
                    .arg(QDir::toNativeSeparators(cels))
                    .arg(k.size() > 32 ? fi.size() : k.size()));
        return k;
    }
    QByteArray k(32, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(k.data()), int(k.size())) != 1)
        throw core::Error(QStringLiteral("Nevar izveidot paroles atslēgu"));
    QDir().mkpath(fi.absolutePath());
    // written whole under a name of its own, then linked to the key's name only where no file is: two
    // workstations making the first key at once both end with the one that was linked first
    QTemporaryFile t(fi.absolutePath() + QStringLiteral("/.atslega-XXXXXX"));
    if (!t.open() || t.write(k) != k.size() || !t.flush())
        throw core::Error(QStringLiteral("Nevar ierakstīt paroles atslēgu ") +
                          QDir::toNativeSeparators(cels));
    t.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (::link(QFile::encodeName(t.fileName()).constData(), QFile::encodeName(cels).constData()) != 0) {
        if (errno == EEXIST) return atslegaNoFaila(cels);
        throw core::Error(QStringLiteral("Nevar ierakstīt paroles atslēgu ") +
                          QDir::toNativeSeparators(cels));
    }
    return k;
}

// The user's own key, beside the settings.
QByteArray lietotajaAtslega() {
    return atslegaNoFaila(QFileInfo(reg::file()).absolutePath() + QStringLiteral("/.Kalnavo.atslega"));
}

struct CipherCtx {
    EVP_CIPHER_CTX* p = EVP_CIPHER_CTX_new();
    ~CipherCtx() { EVP_CIPHER_CTX_free(p); }
};

QString sifret(const QByteArray& k, const QByteArray& prefikss, const QString& parole);
QString atsifret(const QByteArray& k, const QByteArray& prefikss, const QString& glabata);

// The key file beside the settings.
struct AtslegasFails final : ILietotajaAizsardziba {
    QString Aizsargat(const QString& parole) override {
        return parole.isEmpty() ? QString() : sifret(lietotajaAtslega(), kAizsargats, parole);
    }
    QString Atklat(const QString& glabata) override {
        if (!glabata.startsWith(QLatin1String(kAizsargats))) return glabata;
        return atsifret(lietotajaAtslega(), kAizsargats, glabata);
    }
    bool IrAizsargata(const QString& glabata) const override {
        return glabata.startsWith(QLatin1String(kAizsargats));
    }
};

const QByteArray kInstalacijai = "ZAI1:";
QString g_instalacijasCels;

// The installation's key: one file for every workstation of the firm, never in the database.
struct InstalacijasAtslega final : ILietotajaAizsardziba {
    QString Aizsargat(const QString& parole) override {
        return parole.isEmpty() ? QString()
                                : sifret(atslegaNoFaila(InstalacijasAtslegasFails()), kInstalacijai, parole);
    }
    QString Atklat(const QString& glabata) override {
        if (!glabata.startsWith(QLatin1String(kInstalacijai))) return glabata;
        return atsifret(atslegaNoFaila(InstalacijasAtslegasFails()), kInstalacijai, glabata);
    }
    bool IrAizsargata(const QString& glabata) const override {
        return glabata.startsWith(QLatin1String(kInstalacijai));
    }
};

AtslegasFails g_atslegasFails;
InstalacijasAtslega g_instalacijasAtslega;
ILietotajaAizsardziba* g_aizsardziba = nullptr;

} // namespace

namespace {

QString sifret(const QByteArray& k, const QByteArray& prefikss, const QString& parole) {
    const QByteArray teksts = parole.toUtf8();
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
    return QString::fromLatin1(prefikss + (iv + tags + sifrs).toBase64());
}

QString atsifret(const QByteArray& k, const QByteArray& prefikss, const QString& glabata) {
    const QByteArray b = QByteArray::fromBase64(glabata.mid(prefikss.size()).toLatin1());
    if (b.size() < 28) return glabata;
    const QByteArray iv = b.left(12), sifrs = b.mid(28);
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

} // namespace

QString InstalacijasAtslegasFails() {
    if (!g_instalacijasCels.isEmpty()) return g_instalacijasCels;
    const QByteArray env = qgetenv("ZOVADE_INSTALACIJAS_ATSLEGA");
    if (!env.isEmpty()) return QString::fromLocal8Bit(env);
    return QCoreApplication::applicationDirPath() + QStringLiteral("/Kalnavo.instalacija.atslega");
}

void IestatitInstalacijasAtslegasFailu(const QString& cels) {
    g_instalacijasCels = cels;
}

ILietotajaAizsardziba& InstalacijasAizsardziba() {
    return g_instalacijasAtslega;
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
