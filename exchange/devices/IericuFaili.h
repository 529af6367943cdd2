#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

// What an export hands a device: its files (written whole, in order, each replacing one of its name)
// and the vendor's tools run after them in the device folder.
struct IericesKomanda {
    QString programma; // a file of the device folder, as the vendor names it
    QStringList argumenti;
};
struct IericesDarbs {
    std::vector<std::pair<QString, QByteArray>> faili;
    std::vector<IericesKomanda> komandas;
    void fails(const QString& vards, const QByteArray& saturs) { faili.emplace_back(vards, saturs); }
    void komanda(const QString& programma, const QStringList& argumenti = {}) {
        komandas.push_back({programma, argumenti});
    }
};

// The folder a device edit names: the edit holds a file's path as its dialog chose it, so the part
// before its last "/" or "\"; a typed folder (one that exists, or a last part with no extension)
// is that folder itself. Empty when the path names none, which the exports refuse rather than
// write into a drive's root.
QString IericesMape(const QString& cels);

// Lines of a device file: 8-bit text in code page 1257, each line (the last too) ended by CR LF.
QByteArray IericesRindas(const std::vector<QByteArray>& rindas);
QByteArray Teksts1257(const QString& teksts);

// Numbers as the device files write them, with the workstation's decimal separator.
QString Cena00(double v);          // "0.00"
QString IsakaisSkaitlis(double v); // shortest form, up to 15 digits
QString CentiTeksts(double v);     // the price rounded to 2 decimals, times 100, whole
QString Apalots2(double v);        // rounded to 2 decimals (half to even), shortest form
int VeselsPusUzPara(double v);     // a half to the even neighbour

// Writes the files into the folder and then runs the tools there, each waiting for its end. A file
// that cannot be written stops the run before any tool: false with the reason in `kluda`.
bool IzpilditDarbu(const QString& mape, const IericesDarbs& d, QString& kluda);

// The configured program that stands for a vendor tool (the registry value "Riks_" + its name under the
// export's key), else the tool of the device folder itself; run by argument list in the folder.
void PalaistRiku(const QString& mape, const IericesKomanda& k);

// Windows of running programs, for the scale program that is told to send by a key press.
class ILoguVadiba {
public:
    virtual ~ILoguVadiba() = default;
    virtual bool irLogs(const QString& virsraksts) = 0;
    virtual bool palaist(const QString& mape, const QString& programma, const QStringList& argumenti) = 0;
    // Posts a key-down of the function key (8 for F8, 9 for F9) to the window.
    virtual void nospiestFTaustinu(const QString& virsraksts, int f) = 0;
};
// The workstation's own: it finds no window where the desktop offers no way to ask, so the export
// then says to send by hand. Tests put a controller of their own in.
ILoguVadiba& LoguVadiba();
void IestatitLoguVadibu(ILoguVadiba* v); // null restores the workstation's own
