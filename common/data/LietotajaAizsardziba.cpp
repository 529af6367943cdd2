#include "common/data/LietotajaAizsardziba.h"
#include "common/data/Valodas.h"
#include "platform/core/Error.h"
#include "platform/core/FileAccess.h"
#include "platform/registry/RegKey.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <functional>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

#include <openssl/evp.h>
#include <openssl/rand.h>

namespace {

const QByteArray kAizsargats = "ZAP1:";

// A sentence of the key's messages in the clerk's language. It is said while something has failed, so
// rows that cannot be read leave it in Latvian rather than hide it behind a second failure.
QString teikums(const QString& key, const QString& lv, const QStringList& vietas = {}) {
    try {
        return TranslateLine(QStringLiteral("Atslegas"), key, lv, vietas);
    } catch (const core::Error&) {
        return FillPlaces(lv, vietas);
    }
}

// What the clerk is told to do when a key file cannot serve. The installation's key also on the
// workstation that made it, which has no first workstation to copy from: the copy the backups keep.
QString labotLietotaja() {
    return teikums(
        QStringLiteral("LabotLietotaja"),
        QStringLiteral("Atjaunojiet to no rezerves kopijas; ja tās nav, izdzēsiet šo failu un ievadiet "
                       "datu bāzu paroles sarakstā (\"Labot\") no jauna."));
}
QString labotInstalacijas(const QString& cels) {
    return teikums(
        QStringLiteral("LabotInstalacijas"),
        QStringLiteral("Nokopējiet instalācijas atslēgas failu uz %1 no pirmās darba vietas (README: "
                       "\"Instalācijas atslēga\") vai, ja atslēgu izveidoja šī darba vieta vai tā ir "
                       "zudusi, no tās kopijas pie datu bāzes rezerves kopijām (README: \"Backups\" un "
                       "\"After a crash\": zovade-kopijas/Kalnavo.instalacija.atslega)."),
        {QDir::toNativeSeparators(cels)});
}
QString netiekLasitas() {
    return teikums(QStringLiteral("NetiekLasitas"),
                   QStringLiteral("Līdz tam paroles netiek lasītas un netiek mainītas."));
}
QString netiekMainits() {
    return teikums(QStringLiteral("NetiekMainits"),
                   QStringLiteral("Fails netiek mainīts, paroles netiek lasītas."));
}

// A key the other users of the machine may read gives every password away; one a group reads is
// shared by that group's users only where its folder belongs to the same group.
void parbauditTiesibas(const QString& cels) {
    struct stat f = {};
    struct stat m = {};
    if (::stat(QFile::encodeName(cels).constData(), &f) != 0) return; // the reading says why
    const QString n = QDir::toNativeSeparators(cels);
    const QString tiesibas =
        QLatin1Char(' ') +
        teikums(
            QStringLiteral("Tiesibas"),
            QStringLiteral("Atstājiet to lasāmu tikai īpašniekam (chmod 600) vai, ja datoru lieto vairāki "
                           "lietotāji, viņu kopējai grupai (chmod 640) mapē, kas pieder šai grupai. Paroles "
                           "netiek lasītas."));
    if (f.st_mode & S_IROTH)
        throw core::Error(
            teikums(QStringLiteral("LasaVisi"),
                    QStringLiteral("Paroļu atslēgas failu %1 var nolasīt visi datora lietotāji."), {n}) +
            tiesibas);
    if (!(f.st_mode & S_IRGRP)) return;
    const QByteArray mape = QFile::encodeName(QFileInfo(cels).absolutePath());
    if (::stat(mape.constData(), &m) != 0 || m.st_gid != f.st_gid || (m.st_mode & S_IWOTH))
        throw core::Error(
            teikums(QStringLiteral("LasaGrupa"),
                    QStringLiteral("Paroļu atslēgas failu %1 var nolasīt tā grupa, bet mape, kurā tas "
                                   "ir, nepieder šai grupai."),
                    {n}) +
            tiesibas);
}

// A key: 32 random bytes in a file only its owner (or the group of its folder) may read. A key file
// that is there but is no key (a byte added or cut, unreadable) is never written over: every value
// kept under it would be lost on every workstation. The clerk is told which file, what is wrong and
// what to do, and nothing is read. A missing key is made only where `izveidot` says none is needed
// for what is stored already.
// `kopiga`: the installation's key, which the users of a shared machine read through their group.
QByteArray atslegaNoFaila(const QString& cels, const std::function<QString()>& kaLabot, bool izveidot,
                          bool kopiga, bool* izveidota = nullptr) {
    const QFileInfo fi(cels);
    // a folder on the way that this OS user may not enter hides the key: it is there, only unreadable
    const bool liegts = core::readDenied(cels);
    if (fi.exists() || fi.isSymLink() || liegts) {
        QFile f(cels);
        // opened where it is a file or cannot be reached (a FIFO would block), so the refusal is the system's
        if (!(fi.isFile() || liegts) || !f.open(QIODevice::ReadOnly)) {
            throw core::Error(
                teikums(QStringLiteral("NevarNolasit"),
                        QStringLiteral("Paroļu atslēgas failu %1 nevar nolasīt (%2)."),
                        {QDir::toNativeSeparators(cels),
                         fi.isFile() || liegts
                             ? f.errorString()
                             : teikums(QStringLiteral("NavFails"), QStringLiteral("nav fails"))}) +
                QLatin1Char(' ') +
                (kopiga && liegts
                     ? teikums(
                           QStringLiteral("GrupaiLasama"),
                           QStringLiteral("Ja datoru lieto vairāki lietotāji, atslēgai jābūt lasāmai viņu "
                                          "kopējai grupai (chmod 640) mapē, kas pieder šai grupai."))
                     : kaLabot()) +
                QLatin1Char(' ') + netiekMainits());
        }
        const QByteArray k = f.read(33);
        if (k.size() != 32)
            throw core::Error(
                teikums(
                    QStringLiteral("Bojats"),
                    QStringLiteral("Paroļu atslēgas fails %1 ir bojāts: %2 baiti, atslēgā jābūt 32."),
                    {QDir::toNativeSeparators(cels), QString::number(k.size() > 32 ? fi.size() : k.size())}) +
                QLatin1Char(' ') + kaLabot() + QLatin1Char(' ') + netiekMainits());
        parbauditTiesibas(cels);
        return k;
    }
    if (!izveidot)
        throw core::Error(
            teikums(QStringLiteral("NavAtrasts"),
                    QStringLiteral("Instalācijas paroļu atslēgas fails %1 nav atrasts, bet datu bāzē "
                                   "jau ir ar to saglabātas paroles."),
                    {QDir::toNativeSeparators(cels)}) +
            QLatin1Char(' ') + kaLabot() + QLatin1Char(' ') + netiekLasitas());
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
        if (errno == EEXIST) return atslegaNoFaila(cels, kaLabot, false, kopiga);
        throw core::Error(QStringLiteral("Nevar ierakstīt paroles atslēgu ") +
                          QDir::toNativeSeparators(cels));
    }
    if (izveidota) *izveidota = true;
    return k;
}

// The user's own key, beside the settings.
QByteArray lietotajaAtslega() {
    return atslegaNoFaila(QFileInfo(reg::file()).absolutePath() + QStringLiteral("/.Kalnavo.atslega"),
                          labotLietotaja, true, false);
}

struct CipherCtx {
    EVP_CIPHER_CTX* p = EVP_CIPHER_CTX_new();
    ~CipherCtx() { EVP_CIPHER_CTX_free(p); }
};

QString sifret(const QByteArray& k, const QByteArray& prefikss, const QString& parole);
// Empty where the value's tag does not hold under `k` (another key's or a damaged value).
std::optional<QString> atsifret(const QByteArray& k, const QByteArray& prefikss, const QString& glabata);

// The key file beside the settings.
struct AtslegasFails final : ILietotajaAizsardziba {
    QString Aizsargat(const QString& parole) override {
        return parole.isEmpty() ? QString() : sifret(lietotajaAtslega(), kAizsargats, parole);
    }
    QString Atklat(const QString& glabata) override {
        if (!glabata.startsWith(QLatin1String(kAizsargats))) return glabata;
        // another user's or a damaged value: no password rather than a wrong one
        return atsifret(lietotajaAtslega(), kAizsargats, glabata).value_or(QString());
    }
    bool IrAizsargata(const QString& glabata) const override {
        return glabata.startsWith(QLatin1String(kAizsargats));
    }
};

const QByteArray kInstalacijai = "ZAI1:";
QString g_instalacijasCels;

QByteArray instalacijasAtslega(bool izveidot, bool* izveidota = nullptr) {
    const QString cels = InstalacijasAtslegasFails();
    return atslegaNoFaila(
        cels, [&cels] { return labotInstalacijas(cels); }, izveidot, true, izveidota);
}

// The installation's key: one file for every workstation of the firm, never in the database. It is
// made only by IzveidotInstalacijasAtslegu, whose caller knows that nothing is stored under another;
// a value whose tag does not hold under this key was stored under another installation's key.
struct InstalacijasAtslega final : ILietotajaAizsardziba {
    QString Aizsargat(const QString& parole) override {
        return parole.isEmpty() ? QString() : sifret(instalacijasAtslega(false), kInstalacijai, parole);
    }
    QString Atklat(const QString& glabata) override {
        if (!glabata.startsWith(QLatin1String(kInstalacijai))) return glabata;
        if (auto v = atsifret(instalacijasAtslega(false), kInstalacijai, glabata)) return *v;
        const QString cels = InstalacijasAtslegasFails();
        throw core::Error(teikums(QStringLiteral("CitaInstalacija"),
                                  QStringLiteral("Instalācijas paroļu atslēgas fails %1 neder šīs datu bāzes "
                                                 "parolēm: tās saglabātas ar citas instalācijas atslēgu."),
                                  {QDir::toNativeSeparators(cels)}) +
                          QLatin1Char(' ') + labotInstalacijas(cels) + QLatin1Char(' ') + netiekLasitas());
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

std::optional<QString> atsifret(const QByteArray& k, const QByteArray& prefikss, const QString& glabata) {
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
        return std::nullopt;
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

bool IzveidotInstalacijasAtslegu() {
    bool izveidota = false;
    (void)instalacijasAtslega(true, &izveidota);
    return izveidota;
}

QString InstalacijasAtslegasNospiedums() {
    // a hash under a label of its own, so it matches no other use of the key's bytes
    return QString::fromLatin1(
        QCryptographicHash::hash("Zovade installation key\n" + instalacijasAtslega(false),
                                 QCryptographicHash::Sha256)
            .toHex());
}

QString InstalacijasAtslegasLabojums() {
    return labotInstalacijas(InstalacijasAtslegasFails());
}

bool IrInstalacijasAtslega() {
    const QFileInfo fi(InstalacijasAtslegasFails());
    return fi.exists() || fi.isSymLink() || core::readDenied(fi.filePath());
}

QString InstalacijasAizsardzibasSakums() {
    return QString::fromLatin1(kInstalacijai);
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
