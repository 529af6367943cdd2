#include "common/output/Excelexport.h"

#include "common/data/Kludas.h"
#include "common/data/Valodas.h"
#include "platform/core/CodePage.h"
#include "platform/core/DayNumber.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/PrivateFolder.h"
#include "platform/office/XlsxWriter.h"
#include "platform/ui/Messages.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QVarLengthArray>
#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <mutex>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

void xlsNoklusetaisZinojums(const QString& teksts) {
    ui::msg().show(teksts, ProgrammasNosaukums(), ui::Icon::Error);
}

// The plain decimals of most cells, -?(0|[1-9][0-9]*)([.,][0-9]+)? with at most 15 digits: their
// digits and the power of ten are exact doubles, so one division rounds as the full parser does.
bool xlsVienkarssSkaitlis(QStringView v, double* vertiba) {
    static constexpr double kDesmit[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                         1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    qsizetype i = 0;
    const qsizetype n = v.size();
    const bool minus = n > 0 && v[0] == QLatin1Char('-');
    if (minus) ++i;
    if (i == n || n - i > 16) return false;
    qint64 cipari = 0;
    int skaits = 0, aizKomata = -1;
    if (v[i] == QLatin1Char('0') && i + 1 < n && v[i + 1].isDigit()) return false; // leading zeros
    for (; i < n; ++i) {
        const char16_t c = v[i].unicode();
        if (c >= u'0' && c <= u'9') {
            cipari = cipari * 10 + (c - u'0');
            ++skaits;
            if (aizKomata >= 0) ++aizKomata;
        } else if ((c == u'.' || c == u',') && aizKomata < 0 && skaits > 0) {
            aizKomata = 0;
        } else {
            return false;
        }
    }
    if (aizKomata == 0 || skaits > 15) return false;
    const double d = double(cipari) / kDesmit[aizKomata < 0 ? 0 : aizKomata];
    *vertiba = minus ? -d : d;
    return true;
}

bool xlsLasitSkaitli(QStringView teksts, double* vertiba) {
    bool ok = false;
    const QStringView v = teksts.trimmed();
    if (xlsVienkarssSkaitlis(v, vertiba)) return true;
    if (v.contains(QLatin1Char(','))) {
        QString s = v.toString();
        s.replace(QLatin1Char(','), QLatin1Char('.'));
        *vertiba = s.toDouble(&ok);
    } else {
        *vertiba = v.toDouble(&ok);
    }
    return ok && std::isfinite(*vertiba);
}

bool xlsIrSkaitlis(int veids) {
    return veids == 3 || veids == 6;
}

bool xlsIrDatums(int veids) {
    return veids == 9 || veids == 11;
}

// Number and date columns keep a tag before each cell: a number (the double), a text (a whole
// number past 15 digits, a date that is no date) or nothing.
bool xlsAtzimeta(int veids) {
    return xlsIrSkaitlis(veids) || xlsIrDatums(veids);
}
constexpr char xlsNr = 'N', xlsTeksts = 'T', xlsTukss = 'E';

// A date column's text as a spreadsheet serial: dd.mm.yyyy with an optional hh:mm[:ss], or ISO.
std::optional<double> xlsDatums(QStringView v) {
    const QStringView t = v.trimmed();
    const qsizetype tukss = t.indexOf(QLatin1Char(' '));
    QDate d = core::parseDate(tukss < 0 ? t : t.left(tukss));
    QTime laiks(0, 0);
    if (d.isValid() && tukss >= 0) {
        const QString l = t.mid(tukss + 1).trimmed().toString();
        laiks = QTime::fromString(l, l.size() > 5 ? QStringLiteral("H:mm:ss") : QStringLiteral("H:mm"));
        if (!laiks.isValid()) return std::nullopt;
    }
    QDateTime dt(d, laiks);
    if (!d.isValid()) dt = QDateTime::fromString(t.toString(), Qt::ISODate);
    if (!dt.isValid()) return std::nullopt;
    return office::spreadsheetSerial(dt);
}

// The format a column's cells take when its caller names none.
QString xlsFormats(int veids, const QString& maska) {
    if (veids == 9) return QStringLiteral("dd.mm.yyyy");
    if (veids == 11) return QStringLiteral("dd.mm.yyyy hh:mm:ss");
    if (!maska.trimmed().isEmpty()) return office::numberFormatForMask(maska);
    return veids == 3 ? QStringLiteral("0") : QString();
}

} // namespace

QString DokumentuIzvade::AtskaisuKatalogs;
std::function<void(const QString&, const QString&)> DokumentuIzvade::MyErrorHandle = [](const QString& f,
                                                                                        const QString& z) {
    ui::msg().show(f + QStringLiteral(": ") + z, ProgrammasNosaukums());
};
QString (*DokumentuIzvade::TranslateLine)(const QString&, const QString&, const QString&) = ::TranslateLine;
void (*DokumentuIzvade::Zinojums)(const QString&) = xlsNoklusetaisZinojums;

QString DokumentuIzvade::DarbaMape;

namespace {

QString xlsLietotajaKatalogs() {
    return DokumentuIzvade::AtskaisuKatalogs;
}

// The working copies of this run by their folder and the name asked for; removed when the program ends.
struct xlsDarbaKopijas {
    std::mutex m;
    QHash<QString, QString> pecVarda;
    ~xlsDarbaKopijas() { Dzest(); }
    void Dzest() {
        const std::lock_guard lock(m);
        for (const QString& f : std::as_const(pecVarda))
            QFile::remove(f);
        pecVarda.clear();
    }
};

xlsDarbaKopijas& xlsKopijas() {
    static xlsDarbaKopijas k;
    return k;
}

} // namespace

namespace {

// A folder someone else made or may enter is not the user's own.
bool xlsPrivata(const QString& mape) {
    struct stat st {};
    const QByteArray n = QFile::encodeName(mape);
    return ::lstat(n.constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() &&
           (st.st_mode & (S_IRWXG | S_IRWXO)) == 0;
}

// Where nothing can be written: a folder that cannot be private leaves no file, never one in the
// working folder.
const QString xlsNavMapes = QStringLiteral("/nav-privatas-mapes");

} // namespace

QString DokumentuIzvade::DarbaKopijuMape() {
    if (!DarbaMape.isEmpty()) {
        core::makePrivatePath(DarbaMape);
        return xlsPrivata(DarbaMape) ? DarbaMape : QString();
    }
    QString baze = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (baze.isEmpty() || !QFileInfo(baze).isDir())
        baze = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    const QString mape = baze + QStringLiteral("/zovade-kopijas");
    core::makePrivatePath(mape);
    if (xlsPrivata(mape)) return mape;
    // someone else's folder in its place: a fresh one of this run's own beside it, in the user's own
    // folder, never in the shared temporary one
    static const QString sava = [&baze] {
        QByteArray veidne = QFile::encodeName(baze + QStringLiteral("/zovade-kopijas-XXXXXX"));
        return ::mkdtemp(veidne.data()) ? QFile::decodeName(veidne) : QString();
    }();
    return sava;
}

QString DokumentuIzvade::SavaNodosanasMape() {
    const QString baze = DarbaKopijuMape();
    if (baze.isEmpty()) return {};
    const QString mape = QStringLiteral("%1/run-%2").arg(baze).arg(QCoreApplication::applicationPid());
    core::makePrivatePath(mape);
    return xlsPrivata(mape) ? mape : QString();
}

void DokumentuIzvade::DzestDarbaKopijas() {
    xlsKopijas().Dzest();
    const QString baze = DarbaKopijuMape();
    if (!baze.isEmpty())
        QDir(QStringLiteral("%1/run-%2").arg(baze).arg(QCoreApplication::applicationPid()))
            .removeRecursively();
}

QString DokumentuIzvade::LietotajaKatalogs() {
    return xlsLietotajaKatalogs();
}

QString DokumentuIzvade::DarbaKatalogs() {
    const QString mape = DarbaKopijuMape();
    return mape.isEmpty() ? xlsNavMapes : mape;
}

QString DokumentuIzvade::Katalogs() {
    const QString k = xlsLietotajaKatalogs();
    return k.isEmpty() ? DarbaKatalogs() : k;
}

QString DokumentuIzvade::NodosanasKatalogs() {
    const QString k = xlsLietotajaKatalogs();
    if (!k.isEmpty()) return k;
    const QString sava = SavaNodosanasMape();
    return sava.isEmpty() ? xlsNavMapes : sava;
}

QString DokumentuIzvade::PilnsCels(const QString& faila) {
    QString f = faila;
    if (f.contains(QLatin1Char('\\')) || f.contains(QLatin1Char('/'))) {
        f.replace(QLatin1Char('\\'), QLatin1Char('/'));
        return f;
    }
    const QString katalogs = xlsLietotajaKatalogs();
    if (!katalogs.isEmpty()) return QDir(katalogs).filePath(f);
    return DarbaKopija(f);
}

QString DokumentuIzvade::PaliekosaisCels(const QString& faila) {
    if (faila.contains(QLatin1Char('\\')) || faila.contains(QLatin1Char('/'))) return PilnsCels(faila);
    const QString katalogs = xlsLietotajaKatalogs();
    if (!katalogs.isEmpty()) return QDir(katalogs).filePath(faila);
    const QString mape = PaliekosaMape();
    // no folder of the user's own to be had: a working copy, which the message still names
    return mape.isEmpty() ? PilnsCels(faila) : QDir(mape).filePath(faila);
}

QString DokumentuIzvade::PaliekosaMape() {
    // the user's own data folder, never the shared temporary one, where another user could have put a
    // file of that name first; it outlasts the program and the session
    const QString mape = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                         QStringLiteral("/zovade-faili");
    core::makePrivatePath(mape);
    return xlsPrivata(mape) ? mape : QString();
}

QString DokumentuIzvade::DarbaKopija(const QString& f) {
    // a working copy: a name no other run or user takes, the same for this name all through the run
    // (so its writer replaces it, as it would in the report folder, and a message can name it)
    const QString mape = DarbaKopijuMape();
    if (mape.isEmpty()) return QDir(xlsNavMapes).filePath(f);
    xlsDarbaKopijas& k = xlsKopijas();
    const std::lock_guard lock(k.m);
    const QString atslega = QDir(mape).filePath(f).toUpper();
    QString& cels = k.pecVarda[atslega];
    if (cels.isEmpty()) {
        const QFileInfo fi(f);
        cels =
            QDir(mape).filePath(QStringLiteral("%1-%2%3")
                                    .arg(fi.completeBaseName())
                                    .arg(QRandomGenerator::global()->generate64(), 16, 16, QLatin1Char('0'))
                                    .arg(fi.suffix().isEmpty() ? QString() : QLatin1Char('.') + fi.suffix()));
    }
    return cels;
}

// (Outside the anonymous namespace: a sheet of the export, declared in its header, holds its rows.)

// Rows of one sheet in a compact form: each row is its byte length (4 bytes) and its cells, a
// number column as its double, a text column as its UTF-8 length (4 bytes), bytes and a NUL, so
// Close hands texts to the workbook where they lie. Rows gather in a block in memory; a full block
// goes to the temporary file as its length and its rows, so memory stays flat, and a block read
// back can be changed and written back in place.
class xlsRindas {
public:
    static constexpr qsizetype BlokaIzmers = qsizetype(1) << 20;

    qint64 skaits = 0;

    bool Atvert() {
        m_fails = std::make_unique<QTemporaryFile>(
            QDir(QDir::tempPath()).filePath(QStringLiteral("zovade-xlsx-XXXXXX")));
        skaits = 0;
        m_bloks.clear();
        return m_fails->open();
    }

    // A row is begun, its cells appended in column order, then ended (or dropped).
    qsizetype Sakt() {
        const qsizetype sakums = m_bloks.size();
        m_bloks.resize(sakums + 4);
        return sakums;
    }
    void Skaitlis(double d) { m_bloks.append(reinterpret_cast<const char*>(&d), sizeof d); }
    void Tips(char t) { m_bloks.append(t); }
    void Teksts(QStringView v) {
        const qsizetype sakums = m_bloks.size();
        m_bloks.resize(sakums + 4);
        const auto garums = quint32(office::appendUtf8(m_bloks, v));
        std::memcpy(m_bloks.data() + sakums, &garums, 4);
        m_bloks.append('\0');
    }
    void Baiti(const char* p, qsizetype n) { m_bloks.append(p, n); }
    void Atcelt(qsizetype sakums) { m_bloks.resize(sakums); }
    bool Pabeigt(qsizetype sakums) {
        const auto garums = quint32(m_bloks.size() - sakums - 4);
        std::memcpy(m_bloks.data() + sakums, &garums, 4);
        if (m_bloks.size() >= BlokaIzmers) {
            if (Nodot) NodotJaunos(); // before the block leaves memory
            if (!Izliet()) {
                Atcelt(sakums);
                return false;
            }
        } else if (Nodot && m_bloks.size() - m_nodoti >= NodosanasSolis) {
            NodotJaunos();
        }
        ++skaits;
        return true;
    }

    // When set, the rows are also handed on, whole rows at a time, as they gather past the step.
    std::function<void(QByteArray)> Nodot;
    static constexpr qsizetype NodosanasSolis = qsizetype(32) << 10;
    void NodotJaunos() {
        if (m_bloks.size() > m_nodoti)
            Nodot(QByteArray(m_bloks.constData() + m_nodoti, m_bloks.size() - m_nodoti));
        m_nodoti = m_bloks.size();
    }
    // Every row is still in the block in memory (none went to the temporary file yet).
    bool VissAtmina() const { return m_fails && m_fails->size() == 0; }
    qsizetype Nenodoti() const { return m_bloks.size() - m_nodoti; }

    // Visits every row in order as (bytes, length); the visitor may change cells in place without
    // changing their size, and stops the walk by returning false.
    template <class F> bool Apstaigat(F&& f) {
        if (!m_fails->flush() || !m_fails->seek(0)) return false;
        bool turpinat = true;
        while (turpinat && m_fails->pos() < m_fails->size()) {
            const qint64 vieta = m_fails->pos();
            quint32 garums = 0;
            if (m_fails->read(reinterpret_cast<char*>(&garums), 4) != 4) return false;
            m_lasitais.resize(garums);
            if (m_fails->read(m_lasitais.data(), garums) != qint64(garums)) return false;
            bool mainits = false;
            turpinat = Rindas(m_lasitais, f, &mainits);
            if (mainits && (!m_fails->seek(vieta + 4) || m_fails->write(m_lasitais) != qint64(garums)))
                return false;
        }
        if (turpinat) {
            bool mainits = false;
            Rindas(m_bloks, f, &mainits);
        }
        return true;
    }

    // Each row of a block handed on, as (bytes, length).
    template <class F> static void BlokaRindas(QByteArray& bloks, F&& f) {
        bool mainits = false;
        auto v = [&f](char* p, quint32 garums, bool*) {
            f(p, garums);
            return true;
        };
        Rindas(bloks, v, &mainits);
    }

private:
    template <class F> static bool Rindas(QByteArray& bloks, F& f, bool* mainits) {
        char* p = bloks.data();
        char* const beigas = p + bloks.size();
        while (p < beigas) {
            quint32 garums = 0;
            std::memcpy(&garums, p, 4);
            bool mainit = false;
            const bool turpinat = f(p + 4, garums, &mainit);
            *mainits = *mainits || mainit;
            if (!turpinat) return false;
            p += 4 + garums;
        }
        return true;
    }
    bool Izliet() {
        const auto garums = quint32(m_bloks.size());
        const qint64 lidz = m_fails->size();
        if (!m_fails->seek(lidz) || m_fails->write(reinterpret_cast<const char*>(&garums), 4) != 4 ||
            m_fails->write(m_bloks) != m_bloks.size() || !m_fails->flush()) {
            m_fails->resize(lidz); // a block half written would spoil the blocks after it
            return false;
        }
        m_bloks.resize(0); // keeps its room for the next block
        m_nodoti = 0;
        return true;
    }

    std::unique_ptr<QTemporaryFile> m_fails;
    QByteArray m_bloks;
    qsizetype m_nodoti = 0; // of m_bloks, already handed on
    QByteArray m_lasitais;
};

namespace {

// One cell of a stored row: where it lies and what it holds.
struct xlsSuna {
    char* vieta = nullptr;  // the double, or the text's bytes
    quint32 garums = 0;     // of a text
    char tips = xlsTeksts;  // xlsNr, xlsTeksts or xlsTukss
    char* sakums = nullptr; // the cell's first byte (its tag or length)
    char* beigas = nullptr; // past its last
};

// The cells of a stored row, one per table column; `atzimetas` says which columns tag their cells.
void xlsSunas(char* p, const QVector<bool>& atzimetas, int lidz, xlsSuna* sunas) {
    for (int c = 0; c < lidz; ++c) {
        xlsSuna& s = sunas[c];
        s.sakums = p;
        s.tips = atzimetas[c] ? *p++ : xlsTeksts;
        if (s.tips == xlsNr) {
            s.vieta = p;
            s.garums = 8;
            p += 8;
        } else if (s.tips == xlsTeksts) {
            std::memcpy(&s.garums, p, 4);
            s.vieta = p + 4;
            p += 4 + s.garums + 1;
        } else {
            s.vieta = p;
            s.garums = 0;
        }
        s.beigas = p;
    }
}

double xlsSkaitlis(const xlsSuna& s) {
    double d = 0;
    std::memcpy(&d, s.vieta, 8);
    return d;
}

// A key value as the rows hold it: a number in a number column, else its UTF-8 text.
class xlsAtslega {
public:
    xlsAtslega(bool skaitliska, const QString& vertiba) : m_skaitliska(skaitliska) {
        if (skaitliska) m_derigs = xlsLasitSkaitli(vertiba, &m_skaitlis);
        m_teksts = (skaitliska ? vertiba.trimmed() : vertiba).toUtf8();
    }
    bool Sakrit(const xlsSuna& s) const {
        if (s.tips == xlsNr) return m_skaitliska && m_derigs && xlsSkaitlis(s) == m_skaitlis;
        if (s.tips == xlsTukss) return false;
        return s.garums == quint32(m_teksts.size()) &&
               std::memcmp(s.vieta, m_teksts.constData(), s.garums) == 0;
    }

private:
    bool m_skaitliska;
    bool m_derigs = false;
    double m_skaitlis = 0;
    QByteArray m_teksts;
};

// Hands stored rows of one sheet to the workbook; a cell the workbook cannot take is said and left
// out, the rest of the workbook stays.
class xlsRakstitajs {
public:
    xlsRakstitajs(office::XlsxWriter& w, const QString& lapa, const QVector<bool>& skaitli,
                  const QStringList& formati, QStringList& bridinajumi)
        : m_w(w), m_lapa(lapa), m_skaitli(skaitli), m_bridinajumi(bridinajumi), m_sunas(skaitli.size()),
          m_vietas(skaitli.size()) {
        for (const QString& f : formati)
            m_stili.append(w.numberFormat(f));
    }

    void Galva(const QVector<QByteArray>& nosaukumi) {
        for (qsizetype c = 0; c < m_sunas.size(); ++c)
            m_sunas[c] = {nosaukumi[c].constData(), 0};
        Rakstit();
    }
    void Rinda(char* r) {
        const int n = int(m_sunas.size());
        xlsSunas(r, m_skaitli, n, m_vietas.data());
        for (int c = 0; c < n; ++c) {
            const xlsSuna& s = m_vietas[c];
            if (s.tips == xlsNr)
                m_sunas[c] = {nullptr, xlsSkaitlis(s), m_stili.value(c)};
            else if (s.tips == xlsTukss)
                m_sunas[c] = {nullptr, std::nan("")};
            else
                m_sunas[c] = {s.vieta, 0};
        }
        Rakstit();
    }

private:
    void Rakstit() {
        QString kluda;
        if (!m_w.writeCells(m_sunas.constData(), m_sunas.size(), &kluda) && m_bridinajumi.size() < 100)
            m_bridinajumi.append(QStringLiteral("Lapas %1 %2. rinda: %3").arg(m_lapa).arg(m_nr).arg(kluda));
        ++m_nr;
    }

    office::XlsxWriter& m_w;
    const QString& m_lapa;
    const QVector<bool>& m_skaitli;
    QStringList& m_bridinajumi;
    QVector<office::XlsxWriter::Cell> m_sunas;
    QVarLengthArray<xlsSuna, 32> m_vietas;
    QVector<int> m_stili;
    qint64 m_nr = 0;
};

} // namespace

struct TExcelExport::Lapa {
    QString vards;
    QVector<int> kolonnas;
    QVector<bool> skaitli;     // per table column: a number or date kind, whose cells are tagged
    QStringList formati;       // per table column: its number format
    QVector<QByteArray> galva; // the column names in UTF-8, set when the sheet goes into the workbook
    xlsRindas rindas;

    bool Atvert() { return rindas.Atvert(); }
};

// The first sheet's rows on their way into the workbook: blocks of whole rows, handed on by the
// caller's thread and written by the worker in their order.
struct TExcelExport::Straume {
    Lapa* lapa = nullptr;
    std::mutex m;
    std::condition_variable cv;    // a block or the end came
    std::condition_variable vieta; // a block left the queue
    static constexpr size_t MaxBloku = 32;
    std::deque<QByteArray> bloki;
    bool beigas = false; // no more blocks come
    bool atcelt = false; // stop at once: the workbook is dropped
    std::thread darbs;
    // the worker's, read after the join
    bool ok = true;
    QString kluda;
    QStringList bridinajumi;
};

TExcelExport::TExcelExport(const QString& faila) {
    m_fails = DokumentuIzvade::PilnsCels(faila);
    if (QFileInfo::exists(m_fails) || QFileInfo(m_fails).isSymLink()) {
        if (QFileInfo(m_fails).isDir() || !QFile::remove(m_fails)) m_inerts = true;
    }
}

TExcelExport::~TExcelExport() {
    Close();
    AtmestRakstitaju(); // no thread outlives the writer
}

QString TExcelExport::CleanName(const QString& nosaukums) {
    QString s = core::through1257(nosaukums);
    static const char kUzPasvitru[] = " .,-()[]\"'!/";
    for (const char* c = kUzPasvitru; *c; ++c)
        s.replace(QLatin1Char(*c), QLatin1Char('_'));
    s.replace(QLatin1Char('%'), QLatin1String("Proc"));
    s.replace(QLatin1Char('&'), QLatin1String("And"));
    return s;
}

QString TExcelExport::Tirs(const QString& nosaukums) {
    auto it = m_tiriNosaukumi.constFind(nosaukums);
    if (it != m_tiriNosaukumi.constEnd()) return it.value();
    const QString t = CleanName(nosaukums).toUpper();
    if (m_tiriNosaukumi.size() < 10000) m_tiriNosaukumi.insert(nosaukums, t);
    return t;
}

void TExcelExport::NewSheet(const QString& lapa) {
    m_lapa = lapa;
    m_tabulaIzveidota = 0;
}

bool TExcelExport::AddColumn(const QString& kolonna, int veids, const QString& maska,
                             const QString& virsraksts) {
    if (m_lapa.isEmpty()) m_lapa = QStringLiteral("Sheet");
    if (m_kolonnas.size() >= MaxKolonnas) {
        m_bridinajumi.append(
            QStringLiteral("Kolonna \"%1\" netika pievienota: failā var būt ne vairāk kā %2 kolonnu")
                .arg(kolonna)
                .arg(MaxKolonnas));
        return false;
    }
    const QString tirs = Tirs(kolonna);
    LapasKolonnas& lk = m_lapuKolonnas[m_lapa];
    lk.visas.append(int(m_kolonnas.size()));
    if (!lk.pecTira.contains(tirs)) lk.pecTira.insert(tirs, int(m_kolonnas.size()));
    lk.pecVarda.clear(); // a name not found before may be found now
    m_kolonnas.append({m_lapa, tirs, QString(), veids, xlsFormats(veids, maska), virsraksts});
    return true;
}

TExcelExport::LapasKolonnas* TExcelExport::Kolonnas(const QString& lapa) {
    if (m_tekosas && m_tekosasVards == lapa) return m_tekosas;
    const auto it = m_lapuKolonnas.find(lapa);
    if (it == m_lapuKolonnas.end()) return nullptr;
    m_tekosasVards = lapa;
    m_tekosas = &it->second;
    return m_tekosas;
}

int TExcelExport::KolonnasNr(const QString& kolonna) {
    LapasKolonnas* lk = Kolonnas(m_lapa);
    if (!lk) return -1;
    auto it = lk->pecVarda.constFind(kolonna);
    if (it == lk->pecVarda.constEnd()) {
        const int i = lk->pecTira.value(Tirs(kolonna), -1);
        if (lk->pecVarda.size() >= 10000) lk->pecVarda.clear();
        it = lk->pecVarda.insert(kolonna, i);
    }
    return *it;
}

// A number from KolonnasNr, of a sheet's column: InsertLine of that sheet takes its value.
TExcelExport::Kolonna* TExcelExport::Atrast(int kolonnasNr) {
    return kolonnasNr >= 0 && kolonnasNr < m_kolonnas.size() ? &m_kolonnas[kolonnasNr] : nullptr;
}

bool TExcelExport::SetValue(const QString& kolonna, const QString& vertiba) {
    return SetValue(KolonnasNr(kolonna), vertiba);
}

bool TExcelExport::SetValue(int kolonnasNr, const QString& vertiba) {
    Kolonna* k = Atrast(kolonnasNr);
    if (!k) return false;
    k->vertiba = vertiba;
    k->irSkaitlis = false;
    k->tukss = false;
    return true;
}

bool TExcelExport::SetTukss(const QString& kolonna) {
    Kolonna* k = Atrast(KolonnasNr(kolonna));
    if (!k) return false;
    k->vertiba = QString();
    k->irSkaitlis = false;
    k->tukss = true;
    return true;
}

bool TExcelExport::SetSkaitlis(const QString& kolonna, double vertiba) {
    return SetSkaitlis(KolonnasNr(kolonna), vertiba);
}

bool TExcelExport::SetSkaitlis(int kolonnasNr, double vertiba) {
    Kolonna* k = Atrast(kolonnasNr);
    if (!k) return false;
    k->tukss = false;
    const QChar atdalitajs = core::decimalSeparator();
    // far out of the usual range the text path reads it back by its own rules
    const double a = std::fabs(vertiba);
    if (xlsIrSkaitlis(k->veids) && !office::sheetHolds(vertiba)) {
        // no text of it would read back either: InsertLine leaves the cell empty and says so
        k->vertiba = QString();
        k->irSkaitlis = true;
        k->skaitlis = vertiba;
        return true;
    }
    if (!xlsIrSkaitlis(k->veids) || !(a == 0 || (a > 1e-300 && a < 1e300)) ||
        (atdalitajs != QLatin1Char('.') && atdalitajs != QLatin1Char(','))) {
        // a text column, or a text that would not read back as a number: the text decides
        k->vertiba = core::shortestText(vertiba, atdalitajs);
        k->irSkaitlis = false;
        return true;
    }
    k->vertiba = QString();
    k->irSkaitlis = true;
    k->skaitlis = core::shortestValue(vertiba);
    return true;
}

void TExcelExport::Netilpst(const Kolonna& k, qint64 rinda, const QString& vertiba) {
    ++m_tuksas;
    if (m_bridinajumi.size() < 100)
        m_bridinajumi.append(
            QStringLiteral("Lapas %1 kolonnas %2 vērtība %3 %4. rindā nav ierakstāma izklājlapā: "
                           "šūna atstāta tukša")
                .arg(k.lapa, k.nosaukums, vertiba)
                .arg(rinda));
}

void TExcelExport::Kluda(const QString& funkcija, const QString& atslega, const QString& teksts,
                         const QString& papildus) {
    DokumentuIzvade::MyErrorHandle(
        funkcija, DokumentuIzvade::TranslateLine(QStringLiteral("TExcelExport"), atslega, teksts) + papildus);
}

TExcelExport::Lapa* TExcelExport::TekosaTabula() {
    if (m_pabeigtas.contains(m_lapa)) return nullptr;
    for (auto& l : m_lapas)
        if (l->vards == m_lapa) return l.get();
    return nullptr;
}

int TExcelExport::KolonnasIndekss(const Lapa& t, const QString& nosaukums) {
    const QString v = Tirs(nosaukums);
    for (int i = 0; i < t.kolonnas.size(); ++i)
        if (m_kolonnas[t.kolonnas[i]].nosaukums == v) return i;
    return -1;
}

bool TExcelExport::IzveidotTabulu() {
    m_tabulaIzveidota = 1;
    auto kluda = [this](const QString& iemesls) {
        Kluda(QStringLiteral("TExcelExport::InsertLine"), QStringLiteral("InsertLineM1"),
              QStringLiteral(
                  "Kļūda veidojot XLSX failu !\nIespējams uzrādīts nekorekts katalogs (pie lietotāju "
                  "tiesībām) :"),
              DokumentuIzvade::Katalogs() + QStringLiteral("\n\n") +
                  DokumentuIzvade::TranslateLine(QStringLiteral("To_parpav"),
                                                 QStringLiteral("CreateO_PAVADZSQL_M1"),
                                                 QStringLiteral("Kļūda:\n")) +
                  iemesls);
        return false;
    };
    if (m_pabeigtas.contains(m_lapa)) return kluda(QStringLiteral("Lapa %1 jau pabeigta").arg(m_lapa));
    // Dropping: a sheet written again starts empty.
    for (size_t i = 0; i < m_lapas.size(); ++i)
        if (m_lapas[i]->vards == m_lapa) {
            if (m_straume && m_straume->lapa == m_lapas[i].get()) AtmestStraumi();
            m_lapas.erase(m_lapas.begin() + qsizetype(i));
            break;
        }
    auto lapa = std::make_unique<Lapa>();
    lapa->vards = m_lapa;
    QSet<QString> nosaukumi;
    if (const LapasKolonnas* lk = Kolonnas(m_lapa))
        for (int i : lk->visas) {
            if (nosaukumi.contains(m_kolonnas[i].nosaukums))
                return kluda(
                    QStringLiteral("Kolonna %1 lapā %2 atkārtojas").arg(m_kolonnas[i].nosaukums, m_lapa));
            nosaukumi.insert(m_kolonnas[i].nosaukums);
            lapa->kolonnas.append(i);
            lapa->skaitli.append(xlsAtzimeta(m_kolonnas[i].veids));
            lapa->formati.append(m_kolonnas[i].formats);
        }
    if (lapa->kolonnas.isEmpty()) return kluda(QStringLiteral("Lapai %1 nav kolonnu").arg(m_lapa));
    const QString tabula = TabulasVards(m_lapa);
    static const QString kAizliegti = QStringLiteral("[]:*?/\\");
    bool derigs =
        tabula.size() <= 31 && !tabula.startsWith(QLatin1Char('\'')) && !tabula.endsWith(QLatin1Char('\''));
    for (QChar c : tabula)
        derigs = derigs && !kAizliegti.contains(c);
    if (!derigs) return kluda(QStringLiteral("Nederīgs lapas nosaukums: %1").arg(tabula));
    if (!m_failsParbaudits) {
        // The workbook is written at Close; find out now whether the folder takes a file.
        QFile f(m_fails);
        if (!f.open(QIODevice::WriteOnly))
            return kluda(QStringLiteral("Nevar izveidot failu %1: %2").arg(m_fails, f.errorString()));
        f.close();
        f.remove();
        m_failsParbaudits = true;
    }
    if (!lapa->Atvert()) return kluda(QStringLiteral("Nevar izveidot pagaidu failu"));
    m_lapas.push_back(std::move(lapa));
    return true;
}

bool TExcelExport::InsertLine() {
    if (m_lapa.isEmpty()) m_lapa = QStringLiteral("Sheet");
    if (m_inerts) {
        Kluda(QStringLiteral("TExcelExport::InsertLine"), QStringLiteral("InsertLineM3"),
              QStringLiteral("Nevar aizstāt esošo XLSX failu (iespējams, tas atvērts citā programmā) :\n"),
              m_fails);
        return false;
    }
    if (m_tabulaIzveidota == 0 && !IzveidotTabulu()) return false;

    Lapa* t = TekosaTabula();
    static const QVector<int> kNav;
    const LapasKolonnas* lk = Kolonnas(m_lapa);
    const QVector<int>& kolonnas = lk ? lk->visas : kNav;
    QString problema;
    const qsizetype sakums = t ? t->rindas.Sakt() : 0;
    int nakamaTabulas = 0; // both lists run in entry order
    const qint64 rinda = t ? t->rindas.skaits + 1 : 1;
    // numbers no sheet holds, said only once the row is kept
    QVarLengthArray<std::pair<int, QString>, 4> netilpst;
    for (int i : kolonnas) {
        Kolonna& k = m_kolonnas[i];
        const bool skaitlis = xlsIrSkaitlis(k.veids), datums = xlsIrDatums(k.veids);
        const bool tabula = t && nakamaTabulas < t->kolonnas.size() && t->kolonnas[nakamaTabulas] == i;
        if (tabula) ++nakamaTabulas;
        if (skaitlis && k.tukss) {
            if (tabula) t->rindas.Tips(xlsTukss);
            continue;
        }
        if (skaitlis && (k.irSkaitlis || k.vertiba.isEmpty())) {
            // set as a number, or empty: 0
            const double d = k.irSkaitlis ? k.skaitlis : 0;
            const bool tilpst = office::sheetHolds(d);
            if (!tilpst) netilpst.append({i, core::shortestText(d)});
            if (tabula) {
                t->rindas.Tips(tilpst ? xlsNr : xlsTukss);
                if (tilpst) t->rindas.Skaitlis(d);
            }
            continue;
        }
        QStringView v = k.vertiba;
        // Memo columns take what a spreadsheet cell holds, the others 255 characters.
        const int garums = k.veids == 15 ? MaxSunasGarums : MaxGarums;
        if (v.size() > garums) {
            v.truncate(v[garums - 1].isHighSurrogate() ? garums - 1 : garums);
            ++m_nogrieztas;
            if (m_bridinajumi.size() < 100)
                m_bridinajumi.append(
                    QStringLiteral("Lapas %1 kolonnas %2 vērtība %3. rindā nogriezta līdz %4 simboliem")
                        .arg(m_lapa, k.nosaukums)
                        .arg(rinda)
                        .arg(garums));
        }
        if (datums) {
            const std::optional<double> d = v.trimmed().isEmpty() ? std::nullopt : xlsDatums(v);
            if (tabula) {
                // a text that is no date stays the text it is
                t->rindas.Tips(d ? xlsNr : v.trimmed().isEmpty() ? xlsTukss : xlsTeksts);
                if (d)
                    t->rindas.Skaitlis(*d);
                else if (!v.trimmed().isEmpty())
                    t->rindas.Teksts(v);
            }
            continue;
        }
        if (skaitlis) {
            // a whole number past what a sheet's number keeps goes as its digits
            if (office::tooManyDigits(v)) {
                if (tabula) {
                    t->rindas.Tips(xlsTeksts);
                    t->rindas.Teksts(v.trimmed());
                }
                continue;
            }
            double d = 0;
            bool tilpst = xlsLasitSkaitli(v, &d);
            if (!tilpst) {
                // NaN, infinity and numbers past 1E308 are numbers no sheet holds, not wrong texts
                bool ok = false;
                d = v.trimmed().toString().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
                if (ok) {
                    netilpst.append({i, v.trimmed().toString()});
                } else if (problema.isEmpty()) {
                    problema = QStringLiteral("Kolonnā %1 vērtība \"%2\" nav skaitlis").arg(k.nosaukums, v);
                }
            } else if (!office::sheetHolds(d)) {
                tilpst = false;
                netilpst.append({i, v.trimmed().toString()});
            }
            if (tabula) {
                t->rindas.Tips(tilpst ? xlsNr : xlsTukss);
                if (tilpst) t->rindas.Skaitlis(d);
            }
            continue;
        }
        if (tabula) t->rindas.Teksts(v);
    }
    if (!t && m_pabeigtas.contains(m_lapa))
        problema = QStringLiteral("Lapa %1 jau pabeigta").arg(m_lapa);
    else if (!t)
        problema = QStringLiteral("Tabula %1 nav izveidota").arg(TabulasVards(m_lapa));
    else if (nakamaTabulas != t->kolonnas.size())
        problema = QStringLiteral("Lapas %1 kolonnas mainījušās pēc tabulas izveides").arg(m_lapa);
    if (t && !problema.isEmpty()) t->rindas.Atcelt(sakums);
    if (problema.isEmpty() && !t->rindas.Pabeigt(sakums)) {
        problema = QStringLiteral("Kļūda rakstot pagaidu failu");
        // the row may have been handed on before the store failed to keep it
        if (m_straume && m_straume->lapa == t) AtmestStraumi();
    }
    if (!problema.isEmpty()) {
        QStringList lauki, parametri, vertibas;
        for (int i : kolonnas) {
            const Kolonna& k = m_kolonnas[i];
            lauki << k.nosaukums;
            parametri << QStringLiteral(":PRM1%1").arg(i);
            if (k.irSkaitlis)
                vertibas << core::shortestText(k.skaitlis);
            else if (xlsIrSkaitlis(k.veids) && k.vertiba.isEmpty())
                vertibas << QStringLiteral("0");
            else
                vertibas << k.vertiba;
        }
        for (int i : kolonnas) {
            m_kolonnas[i].vertiba = QString();
            m_kolonnas[i].irSkaitlis = false;
            m_kolonnas[i].tukss = false;
        }
        const QString komanda =
            QStringLiteral("insert into [%1] (%2) values (%3);")
                .arg(TabulasVards(m_lapa), lauki.join(QLatin1Char(',')), parametri.join(QLatin1Char(',')));
        const QString rindasTeksts = vertibas.join(QLatin1Char(';'));
        Kluda(QStringLiteral("TExcelExport::InsertLine"), QStringLiteral("InsertLineM2"),
              QStringLiteral("Kļūda ievietojot XLSX failā !\nRinda:"),
              komanda + QLatin1Char('\n') + rindasTeksts + QLatin1Char('\n') + problema);
        return false;
    }
    for (const auto& [i, vertiba] : netilpst)
        Netilpst(m_kolonnas[i], rinda, vertiba);
    // Nothing carries over to the next row.
    for (int i : kolonnas) {
        m_kolonnas[i].vertiba = QString();
        m_kolonnas[i].irSkaitlis = false;
        m_kolonnas[i].tukss = false;
    }
    // The first sheet, while all its rows are still in memory and nothing else went into the
    // workbook, starts going in once it has a block to hand; a caller who follows Close's progress
    // leaves the writing to Close.
    if (!Gaita && !m_straume && !m_straumeAtmesta && !m_rakstitajs && m_lapas.front().get() == t &&
        t->rindas.Nenodoti() >= xlsRindas::NodosanasSolis && t->rindas.VissAtmina())
        SaktStraumi(*t);
    return true;
}

bool TExcelExport::InsertLineToSheet(const QString& lapa) {
    m_lapa = lapa;
    return InsertLine();
}

double TExcelExport::SelectDouble(const QString& lapa, const QString& kolonna, const QString& atslegasKolonna,
                                  const QString& atslegasVertiba) {
    Q_UNUSED(lapa); // the current sheet is the one just written
    m_tabulaIzveidota = 1;
    if (m_lapa.isEmpty()) m_lapa = QStringLiteral("Sheet");
    const QString vaicajums = QStringLiteral("select %1 as LAUKS1 from [%2] where %3 = :VERTIBA;\n")
                                  .arg(Tirs(kolonna), TabulasVards(m_lapa), Tirs(atslegasKolonna));
    auto kluda = [&](const QString& iemesls) {
        Kluda(QStringLiteral("TExcelExport::SelectDouble"), QStringLiteral("SelectDouble"),
              QStringLiteral("Kļūda saņemot datus no XLSX faila !\nRinda:"),
              vaicajums + QLatin1Char('\n') + iemesls);
        return 0.0;
    };
    Lapa* t = TekosaTabula();
    if (!t || m_aizverts) return kluda(QStringLiteral("Tabula %1 nav pieejama").arg(TabulasVards(m_lapa)));
    const int ki = KolonnasIndekss(*t, kolonna), ai = KolonnasIndekss(*t, atslegasKolonna);
    if (ki < 0 || ai < 0)
        return kluda(QStringLiteral("Nav kolonnas %1").arg(ki < 0 ? Tirs(kolonna) : Tirs(atslegasKolonna)));
    const xlsAtslega atslega(t->skaitli[ai], atslegasVertiba);
    const int lidz = std::max(ki, ai) + 1;
    QVarLengthArray<xlsSuna, 32> sunas(lidz);
    double rezultats = 0;
    bool nav = false;
    const bool ok = t->rindas.Apstaigat([&](char* r, quint32, bool*) {
        xlsSunas(r, t->skaitli, lidz, sunas.data());
        if (!atslega.Sakrit(sunas[ai])) return true;
        if (sunas[ki].tips == xlsNr) {
            rezultats = xlsSkaitlis(sunas[ki]);
        } else if (sunas[ki].tips == xlsTukss) {
            rezultats = 0;
        } else {
            const QString teksts = QString::fromUtf8(sunas[ki].vieta, sunas[ki].garums);
            if (!xlsLasitSkaitli(teksts, &rezultats)) {
                rezultats = 0;
                nav = !teksts.trimmed().isEmpty();
            }
        }
        return false;
    });
    if (!ok) return kluda(QStringLiteral("Kļūda lasot pagaidu failu"));
    if (nav) return kluda(QStringLiteral("Kolonnas %1 vērtība nav skaitlis").arg(Tirs(kolonna)));
    return rezultats;
}

bool TExcelExport::UpdateDouble(const QString& lapa, const QString& kolonna, double vertiba,
                                const QString& atslegasKolonna, const QString& atslegasVertiba) {
    Q_UNUSED(lapa);
    m_tabulaIzveidota = 1;
    if (m_lapa.isEmpty()) m_lapa = QStringLiteral("Sheet");
    const QString jauna = QString::number(vertiba, 'f', 2);
    const QString komanda = QStringLiteral("update [%1] set  %2=%3 where %4 = :VERTIBA;")
                                .arg(TabulasVards(m_lapa), Tirs(kolonna), jauna, Tirs(atslegasKolonna));
    auto kluda = [&](const QString& iemesls) {
        Kluda(QStringLiteral("TExcelExport::UpdateDouble"), QStringLiteral("UpdateDouble"),
              QStringLiteral("Kļūda saņemot datus no XLSX faila !\nRinda:"),
              komanda + QLatin1Char('\n') + iemesls);
        return false;
    };
    Lapa* t = TekosaTabula();
    if (!t || m_aizverts) return kluda(QStringLiteral("Tabula %1 nav pieejama").arg(TabulasVards(m_lapa)));
    const int ki = KolonnasIndekss(*t, kolonna), ai = KolonnasIndekss(*t, atslegasKolonna);
    if (ki < 0 || ai < 0)
        return kluda(QStringLiteral("Nav kolonnas %1").arg(ki < 0 ? Tirs(kolonna) : Tirs(atslegasKolonna)));
    // rows already in the workbook may change: Close writes the sheet from its rows instead
    if (m_straume && m_straume->lapa == t) AtmestStraumi();
    const xlsAtslega atslega(t->skaitli[ai], atslegasVertiba);
    const int lidz = std::max(ki, ai) + 1;
    QVarLengthArray<xlsSuna, 32> sunas(lidz);
    double d = 0;
    xlsLasitSkaitli(jauna, &d);
    if (t->skaitli[ki]) {
        // A number keeps its size: the rows are changed where they lie, unless a matching cell
        // held a text or nothing.
        bool citaIzmera = false;
        const bool ok = t->rindas.Apstaigat([&](char* r, quint32, bool* mainits) {
            xlsSunas(r, t->skaitli, lidz, sunas.data());
            if (atslega.Sakrit(sunas[ai])) {
                if (sunas[ki].tips != xlsNr) {
                    citaIzmera = true;
                    return false;
                }
                std::memcpy(sunas[ki].vieta, &d, 8);
                *mainits = true;
            }
            return true;
        });
        if (!ok) return kluda(QStringLiteral("Kļūda rakstot pagaidu failu"));
        if (!citaIzmera) return true;
    }
    // A cell may change its length: the rows are copied with the new value into a new store.
    auto jaunais = std::make_unique<Lapa>();
    jaunais->vards = t->vards;
    jaunais->kolonnas = t->kolonnas;
    jaunais->skaitli = t->skaitli;
    jaunais->formati = t->formati;
    if (!jaunais->Atvert()) return kluda(QStringLiteral("Nevar izveidot pagaidu failu"));
    bool rakstits = true;
    const bool ok = t->rindas.Apstaigat([&](char* r, quint32 garums, bool*) {
        xlsSunas(r, t->skaitli, lidz, sunas.data());
        const qsizetype sakums = jaunais->rindas.Sakt();
        if (atslega.Sakrit(sunas[ai])) {
            jaunais->rindas.Baiti(r, sunas[ki].sakums - r);
            if (t->skaitli[ki]) {
                jaunais->rindas.Tips(xlsNr);
                jaunais->rindas.Skaitlis(d);
            } else {
                jaunais->rindas.Teksts(jauna);
            }
            jaunais->rindas.Baiti(sunas[ki].beigas, r + garums - sunas[ki].beigas);
        } else {
            jaunais->rindas.Baiti(r, garums);
        }
        rakstits = rakstits && jaunais->rindas.Pabeigt(sakums);
        return rakstits;
    });
    if (!ok || !rakstits) return kluda(QStringLiteral("Kļūda rakstot pagaidu failu"));
    for (auto& l : m_lapas)
        if (l.get() == t) l = std::move(jaunais);
    return true;
}

bool TExcelExport::RakstitLapu(office::XlsxWriter& w, Lapa& l, QStringList& bridinajumi, QString& kluda,
                               const std::function<void(qint64, qint64)>* gaita) const {
    if (!w.addSheet(TabulasVards(l.vards), &kluda)) return false;
    xlsRakstitajs r(w, l.vards, l.skaitli, l.formati, bridinajumi);
    r.Galva(l.galva);
    const qint64 n = l.rindas.skaits;
    qint64 nr = 0;
    const bool ok = l.rindas.Apstaigat([&](char* p, quint32, bool*) {
        if (gaita && *gaita) (*gaita)(++nr, n);
        r.Rinda(p);
        return true;
    });
    if (!ok) kluda = QStringLiteral("Kļūda lasot pagaidu failu");
    return ok;
}

// On the caller's thread: the worker that writes the sheet reads no column of the writer.
void TExcelExport::Galva(Lapa& l) const {
    l.galva.clear();
    for (int i : l.kolonnas) {
        const Kolonna& k = m_kolonnas[i];
        l.galva.append((k.virsraksts.isEmpty() ? k.nosaukums : k.virsraksts).toUtf8());
    }
}

void TExcelExport::GaiditDarbu() {
    if (m_darbs.joinable()) m_darbs.join();
    m_nodotas.clear(); // their temporary files go once they are written
}

void TExcelExport::SaktStraumi(Lapa& l) {
    m_straume = std::make_unique<Straume>();
    Straume* s = m_straume.get();
    s->lapa = &l;
    Galva(l);
    m_rakstitajs = std::make_unique<office::XlsxWriter>(m_fails);
    office::XlsxWriter* w = m_rakstitajs.get();
    // the worker keeps copies of its own: the caller goes on with the sheet's store
    s->darbs = std::thread([s, w, vards = l.vards, tabula = TabulasVards(l.vards), skaitli = l.skaitli,
                            formati = l.formati, galva = l.galva] {
        QStringList bridinajumi;
        QString kluda;
        const bool ok = w->addSheet(tabula, &kluda);
        xlsRakstitajs r(*w, vards, skaitli, formati, bridinajumi);
        if (ok) r.Galva(galva);
        for (;;) {
            QByteArray bloks;
            {
                std::unique_lock lock(s->m);
                s->cv.wait(lock, [s] { return s->atcelt || s->beigas || !s->bloki.empty(); });
                if (s->atcelt || s->bloki.empty()) break;
                bloks = std::move(s->bloki.front());
                s->bloki.pop_front();
            }
            s->vieta.notify_one();
            if (ok) xlsRindas::BlokaRindas(bloks, [&r](char* p, quint32) { r.Rinda(p); });
        }
        s->ok = ok;
        s->kluda = kluda;
        s->bridinajumi = bridinajumi;
    });
    l.rindas.Nodot = [s](QByteArray bloks) {
        {
            // a worker falling behind holds the caller up, so memory stays flat
            std::unique_lock lock(s->m);
            s->vieta.wait(lock, [s] { return s->bloki.size() < Straume::MaxBloku; });
            s->bloki.push_back(std::move(bloks));
        }
        s->cv.notify_one();
    };
    l.rindas.NodotJaunos();
}

bool TExcelExport::BeigtStraumi() {
    Straume* s = m_straume.get();
    s->lapa->rindas.NodotJaunos();
    s->lapa->rindas.Nodot = nullptr;
    {
        const std::lock_guard lock(s->m);
        s->beigas = true;
    }
    s->cv.notify_one();
    s->darbs.join();
    // as a sheet that went early: the results wait for Close
    m_darbsOk = m_darbsOk && s->ok;
    if (m_darbaKluda.isEmpty()) m_darbaKluda = s->kluda;
    m_darbaBridinajumi += s->bridinajumi;
    const bool ok = s->ok;
    m_straume.reset();
    return ok;
}

void TExcelExport::AtmestStraumi() {
    if (!m_straume) return;
    Straume* s = m_straume.get();
    s->lapa->rindas.Nodot = nullptr;
    {
        const std::lock_guard lock(s->m);
        s->atcelt = true;
    }
    s->cv.notify_one();
    s->darbs.join();
    m_straume.reset();
    m_straumeAtmesta = true;
    // nothing else went into this workbook yet (a stream begins only before any sheet went early)
    m_rakstitajs->abandon();
    m_rakstitajs.reset();
}

void TExcelExport::AtmestRakstitaju() {
    AtmestStraumi();
    GaiditDarbu();
    if (m_rakstitajs) {
        m_rakstitajs->abandon();
        m_rakstitajs.reset();
    }
}

void TExcelExport::LapaPabeigta() {
    // a sheet without a table yet is left to Close, which knows where empty sheets go
    if (m_aizverts || m_inerts || !TekosaTabula()) return;
    m_pabeigtas.insert(m_lapa);
    // sheets go into the workbook in their order: the finished ones from the front
    std::vector<Lapa*> partija;
    GaiditDarbu();
    // the sheet whose rows went in as they came is whole once the rest of them is in
    if (m_straume && m_pabeigtas.contains(m_straume->lapa->vards)) {
        BeigtStraumi();
        m_nodotas.push_back(std::move(m_lapas.front()));
        m_lapas.erase(m_lapas.begin());
    }
    while (!m_lapas.empty() && m_pabeigtas.contains(m_lapas.front()->vards)) {
        Lapa* l = m_lapas.front().get();
        Galva(*l);
        partija.push_back(l);
        m_nodotas.push_back(std::move(m_lapas.front()));
        m_lapas.erase(m_lapas.begin());
    }
    if (partija.empty() || !m_darbsOk) return;
    if (!m_rakstitajs) m_rakstitajs = std::make_unique<office::XlsxWriter>(m_fails);
    m_darbs = std::thread([this, partija] {
        for (Lapa* l : partija)
            if (!RakstitLapu(*m_rakstitajs, *l, m_darbaBridinajumi, m_darbaKluda)) {
                m_darbsOk = false;
                return;
            }
    });
}

void TExcelExport::Atmest() {
    m_aizverts = true;
    AtmestRakstitaju();
    m_lapas.clear();
}

bool TExcelExport::Close() {
    if (m_aizverts) return !m_inerts;
    m_aizverts = true;
    if (m_inerts) return false;
    if (TuksasLapas) {
        const QString tekosa = m_lapa;
        for (const Kolonna& k : m_kolonnas) {
            m_lapa = k.lapa;
            if (!m_pabeigtas.contains(m_lapa) && !TekosaTabula() && !IzveidotTabulu()) {
                m_lapa = tekosa;
                AtmestRakstitaju();
                m_lapas.clear();
                return false;
            }
        }
        m_lapa = tekosa;
    }
    GaiditDarbu();
    if (m_straume) { // always the first sheet
        const qint64 n = m_straume->lapa->rindas.skaits;
        BeigtStraumi();
        if (Gaita) Gaita(n, n);
        m_lapas.erase(m_lapas.begin());
    }
    if (m_lapas.empty() && !m_rakstitajs) return true;
    QString kluda = m_darbaKluda;
    bool ok = m_darbsOk;
    for (const QString& b : std::as_const(m_darbaBridinajumi))
        if (m_bridinajumi.size() < 100) m_bridinajumi.append(b);
    if (!m_rakstitajs) m_rakstitajs = std::make_unique<office::XlsxWriter>(m_fails);
    for (auto& l : m_lapas) {
        if (!ok) break;
        Galva(*l);
        ok = RakstitLapu(*m_rakstitajs, *l, m_bridinajumi, kluda, &Gaita);
        l.reset(); // its temporary file goes as soon as it is written
    }
    ok = m_rakstitajs->close(ok ? &kluda : nullptr) && ok;
    m_rakstitajs.reset();
    m_lapas.clear();
    if (!ok) {
        QFile::remove(m_fails);
        Kluda(QStringLiteral("TExcelExport::Close"), QStringLiteral("InsertLineM1"),
              QStringLiteral(
                  "Kļūda veidojot XLSX failu !\nIespējams uzrādīts nekorekts katalogs (pie lietotāju "
                  "tiesībām) :"),
              DokumentuIzvade::Katalogs() + QStringLiteral("\n\n") + kluda);
    } else if (m_tuksas > 0) {
        // once per workbook, not once per row
        DokumentuIzvade::Zinojums(
            DokumentuIzvade::TranslateLine(QStringLiteral("TExcelExport"), QStringLiteral("TuksasVertibas"),
                                           QStringLiteral("Dažas vērtības izklājlapā nav ierakstāmas (nav "
                                                          "skaitlis vai lielākas par 1E308), to šūnas "
                                                          "atstātas tukšas:")) +
            QStringLiteral(" %1\n%2\n").arg(m_tuksas).arg(m_fails) +
            m_bridinajumi.filter(QStringLiteral("nav ierakstāma")).value(0));
    }
    return ok;
}
