#include "exchange/devices/IericuFaili.h"

#include "documents/izrakstisana/kase/KasesRiks.h"
#include "platform/core/CodePage.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/Rounding.h"
#include "platform/proc/Proc.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <cmath>

QString IericesMape(const QString& cels) {
    const qsizetype i = std::max(cels.lastIndexOf(QLatin1Char('/')), cels.lastIndexOf(QLatin1Char('\\')));
    if (i <= 0) return {};
    const bool mape = QFileInfo(cels).isDir() || !cels.mid(i + 1).contains(QLatin1Char('.'));
    return mape && i < cels.size() - 1 ? cels : cels.left(i);
}

QByteArray IericesRindas(const std::vector<QByteArray>& rindas) {
    QByteArray b;
    for (const QByteArray& r : rindas)
        b += r + "\r\n";
    return b;
}

QByteArray Teksts1257(const QString& teksts) {
    return core::toCp1257(teksts);
}

QString Cena00(double v) {
    return core::formatFloat(u"0.00", v);
}

QString IsakaisSkaitlis(double v) {
    return core::shortestText(v);
}

QString CentiTeksts(double v) {
    return QString::number(core::moneyCents(v));
}

QString Apalots2(double v) {
    return core::shortestText(core::roundHalfEven(v, 2));
}

int VeselsPusUzPara(double v) {
    return int(core::roundHalfEven(v, 0));
}

bool IzpilditDarbu(const QString& mape, const IericesDarbs& d, QString& kluda) {
    for (const auto& [vards, saturs] : d.faili) {
        QSaveFile f(QDir(mape).filePath(vards));
        if (!f.open(QIODevice::WriteOnly) || f.write(saturs) != saturs.size() || !f.commit()) {
            kluda = vards + QStringLiteral(": ") + f.errorString();
            return false;
        }
    }
    for (const IericesKomanda& k : d.komandas)
        PalaistRiku(mape, k);
    return true;
}

void PalaistRiku(const QString& mape, const IericesKomanda& k) {
    const QString aizstajejs = KasesIestatijums(("Riks_" + k.programma.toUtf8()).constData());
    if (aizstajejs.isEmpty()) {
        KasesRiksPalaist(mape, k.programma, k.argumenti);
        return;
    }
    // a configured program stands for the vendor's one, still run in the device folder
    proc::run(QDir(mape).absoluteFilePath(aizstajejs), k.argumenti, -1, mape);
}

namespace {

class DarbstacijasLogi : public ILoguVadiba {
public:
    bool irLogs(const QString&) override { return false; }
    bool palaist(const QString& mape, const QString& programma, const QStringList& argumenti) override {
        return proc::startDetached(QDir(mape).filePath(programma), argumenti, mape);
    }
    void nospiestFTaustinu(const QString&, int) override {}
};

ILoguVadiba* g_vadiba = nullptr;

} // namespace

ILoguVadiba& LoguVadiba() {
    static DarbstacijasLogi sava;
    return g_vadiba ? *g_vadiba : sava;
}

void IestatitLoguVadibu(ILoguVadiba* v) {
    g_vadiba = v;
}
