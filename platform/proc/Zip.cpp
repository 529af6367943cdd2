/*
 * Packs files and byte arrays into ZIP archives and reads them back through minizip, within limits
 * on entry count and unpacked size. The one-shot readers walk the directory anew on each call,
 * while ZipArchive notes each entry's position once and then jumps to it. An archive has one
 * minizip handle with one current entry, so an open stream locks out read() and stream() until it
 * is destroyed. ZipWriter expects beginEntry(), write() and endEntry() for each entry and finish()
 * at the end. An archive whose writing fails or is given up is removed.
 */
#include "platform/proc/Zip.h"
#include "platform/core/Clock.h"
#include "platform/core/PrivateFile.h"
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <minizip/unzip.h>
#include <minizip/zip.h>

#include <algorithm>
#include <cstring>
#include <functional>

namespace proc {

namespace {
void procSetError(QString* error, const QString& text) {
    if (error) *error = text;
}

// What every entry says it was made on and may be read by: a Unix system (3 in the high byte, the
// format's version 2.0 below it) and a file only its owner may read and write, so `unzip` gives the
// unpacked firm data mode 0600 whatever the umask; without it an entry unpacks as 0666 less the umask,
// under the usual 022 readable by every user of the machine.
constexpr uLong kMadeOnUnix = (3 << 8) | 20;
// A regular file with mode 0600; Unix modes sit in the upper 16 bits of an entry's external
// attributes.
constexpr uLong kOwnerOnlyFile = uLong(0100600) << 16;

// A new deflated entry, its name marked as UTF-8 (bit 11), ZIP64 for large files.
bool openEntry(zipFile zf, const QString& nameInZip, const QDateTime& m, qint64 size,
               int level = Z_DEFAULT_COMPRESSION) {
    // The zeroed structure leaves dosDate at 0, which makes minizip take the time from tmz_date.
    zip_fileinfo zi{};
    zi.external_fa = kOwnerOnlyFile;
    zi.tmz_date.tm_year = uInt(m.date().year());
    // minizip counts months from 0 and QDate from 1, so December goes in as 11.
    zi.tmz_date.tm_mon = uInt(m.date().month() - 1);
    zi.tmz_date.tm_mday = uInt(m.date().day());
    zi.tmz_date.tm_hour = uInt(m.time().hour());
    zi.tmz_date.tm_min = uInt(m.time().minute());
    zi.tmz_date.tm_sec = uInt(m.time().second());
    const QByteArray name = nameInZip.toUtf8();
    // The size only decides on ZIP64: from 0xffffffff bytes on, the 32-bit size fields no longer
    // suffice, and the choice must be made before the data is written.
    return zipOpenNewFileInZip4_64(zf, name.constData(), &zi, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                   level, 0, -MAX_WBITS, DEF_MEM_LEVEL, Z_DEFAULT_STRATEGY, nullptr, 0,
                                   kMadeOnUnix, 1 << 11, size >= 0xffffffffLL) == ZIP_OK;
}
} // namespace

bool zipFiles(const QString& zipPath, const QList<ZipItem>& items, QString* error) {
    const QByteArray zp = QFile::encodeName(zipPath);
    // Must be asked before zipOpen64() creates the file; a file that was already there keeps the
    // permissions it has.
    const bool isNew = !QFileInfo::exists(zipPath);
    zipFile zf = zipOpen64(zp.constData(), APPEND_STATUS_CREATE);
    if (zf && isNew) core::setPrivatePermissions(zipPath);
    if (!zf) {
        procSetError(error, QStringLiteral("Nevar izveidot arhīvu %1").arg(zipPath));
        return false;
    }
    bool ok = true;
    QByteArray buf(1 << 16, Qt::Uninitialized);
    for (const ZipItem& it : items) {
        QFile f(it.path);
        if (!f.open(QIODevice::ReadOnly)) {
            procSetError(error, QStringLiteral("Nevar atvērt failu %1").arg(it.path));
            ok = false;
            break;
        }
        if (!openEntry(zf, it.nameInZip, QFileInfo(it.path).lastModified(), f.size())) {
            procSetError(error, QStringLiteral("Nevar pievienot arhīvam %1").arg(it.path));
            ok = false;
            break;
        }
        while (ok) {
            const qint64 n = f.read(buf.data(), buf.size());
            if (n < 0) {
                procSetError(error, QStringLiteral("Nevar nolasīt failu %1").arg(it.path));
                ok = false;
            } else if (n == 0) {
                break;
            } else if (zipWriteInFileInZip(zf, buf.constData(), unsigned(n)) != ZIP_OK) {
                procSetError(error, QStringLiteral("Nevar ierakstīt arhīvā %1").arg(zipPath));
                ok = false;
            }
        }
        // The entry is closed after a failure too, and the `&& ok` here and at zipClose() keeps
        // the first error text from being overwritten by a later one.
        if (zipCloseFileInZip(zf) != ZIP_OK && ok) {
            procSetError(error, QStringLiteral("Nevar ierakstīt arhīvā %1").arg(zipPath));
            ok = false;
        }
        if (!ok) break;
    }
    if (zipClose(zf, nullptr) != ZIP_OK && ok) {
        procSetError(error, QStringLiteral("Nevar pabeigt arhīvu %1").arg(zipPath));
        ok = false;
    }
    if (!ok) QFile::remove(zipPath);
    return ok;
}

// An archive read into memory, as minizip's read functions see it.
struct ZipInMemory {
    QByteArray bytes;
    // Never past bytes.size(): zipMemSeek() and zipMemRead() both keep it so, and both subtract on
    // the strength of it.
    ZPOS64_T pos = 0;
};

namespace {

// The current entry's name, whatever its length (the format allows 65,535 bytes).
bool currentEntry(unzFile uf, QString& name, unz_file_info64& info) {
    // The first call only fetches the name's length, the second fills a buffer of that size.
    if (unzGetCurrentFileInfo64(uf, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK) return false;
    // One byte more than the name, for the terminator minizip adds when there is room; truncate()
    // takes it off again.
    QByteArray raw(qsizetype(info.size_filename) + 1, '\0');
    if (unzGetCurrentFileInfo64(uf, &info, raw.data(), uLong(raw.size()), nullptr, 0, nullptr, 0) != UNZ_OK)
        return false;
    raw.truncate(qsizetype(info.size_filename));
    // Bit 11 of the flags marks a UTF-8 name. Other names are read as Latin-1, where each byte
    // becomes one character and none is lost.
    name = (info.flag & (1 << 11)) ? QString::fromUtf8(raw) : QString::fromLatin1(raw);
    return true;
}

// Reads the current entry, never more than its declared size (minizip stops there).
bool readCurrent(unzFile uf, ZPOS64_T size, QByteArray& data) {
    data.clear();
    if (unzOpenCurrentFile(uf) != UNZ_OK) return false;
    // The size comes from the archive's own directory, so at most 16 MiB is reserved on its word;
    // a larger entry grows as its bytes arrive.
    data.reserve(qsizetype(std::min<ZPOS64_T>(size, 1 << 24)));
    char buf[65536];
    int n;
    while ((n = unzReadCurrentFile(uf, buf, sizeof buf)) > 0)
        data.append(buf, n);
    const bool crcOk = unzCloseCurrentFile(uf) == UNZ_OK;
    // Three things must hold: the loop ended at the entry's end and not on an error, the checksum
    // matched, and the length is the declared one.
    return n == 0 && crcOk && ZPOS64_T(data.size()) == size;
}

QString tooLarge(const QString& zipPath) {
    return QStringLiteral("Arhīva %1 saturs pārsniedz %2 MB")
        .arg(zipPath, QString::number(kZipMaxTotalSize >> 20));
}

// Archives up to this size are read into memory first: minizip's stdio functions seek and read
// again for every header, which made a directory of 20,000 entries take a fifth of a second.
constexpr qint64 kZipInMemory = qint64(64) << 20;

// The ZipInMemory given as `opaque` also serves as the stream handle, so the other callbacks find
// it in `stream`. Opening for writing is refused.
voidpf ZCALLBACK zipMemOpen(voidpf opaque, const void*, int mode) {
    if (mode & ZLIB_FILEFUNC_MODE_WRITE) return nullptr;
    static_cast<ZipInMemory*>(opaque)->pos = 0;
    return opaque;
}

uLong ZCALLBACK zipMemRead(voidpf, voidpf stream, void* buf, uLong size) {
    auto* m = static_cast<ZipInMemory*>(stream);
    // Cut to what is left: with 100 bytes and the position at 90, a request for 40 gives 10, and
    // the short count tells minizip that the data ended.
    const ZPOS64_T n = std::min<ZPOS64_T>(size, ZPOS64_T(m->bytes.size()) - m->pos);
    if (n) memcpy(buf, m->bytes.constData() + m->pos, size_t(n));
    m->pos += n;
    return uLong(n);
}

uLong ZCALLBACK zipMemWrite(voidpf, voidpf, const void*, uLong) {
    return 0;
}

ZPOS64_T ZCALLBACK zipMemTell(voidpf, voidpf stream) {
    return static_cast<ZipInMemory*>(stream)->pos;
}

long ZCALLBACK zipMemSeek(voidpf, voidpf stream, ZPOS64_T offset, int origin) {
    auto* m = static_cast<ZipInMemory*>(stream);
    const ZPOS64_T size = ZPOS64_T(m->bytes.size());
    const ZPOS64_T base = origin == ZLIB_FILEFUNC_SEEK_CUR   ? m->pos
                          : origin == ZLIB_FILEFUNC_SEEK_END ? size
                                                             : 0;
    // Compared by subtraction, as base + offset could wrap around for a huge offset. With 100
    // bytes and the position at 40, moving on by 60 reaches the end and 61 is refused; from the
    // end only 0 passes.
    if (offset > size - base) return -1;
    m->pos = base + offset;
    return 0;
}

// The bytes belong to whoever owns the ZipInMemory, so there is nothing to free here.
int ZCALLBACK zipMemClose(voidpf, voidpf) {
    return 0;
}

int ZCALLBACK zipMemError(voidpf, voidpf) {
    return 0;
}

// Opens the archive once and walks its entries in order. `visit` returns false to stop early;
// a text it leaves in `fault` makes the walk fail with that message.
using ZipVisit = std::function<bool(unzFile, const QString& name, const unz_file_info64&, QString& fault)>;
// Opens the archive from memory when it is small, else from the file; `mem` must outlive it.
unzFile openUnz(const QString& zipPath, ZipInMemory& mem) {
    // minizip copies this table, so it may be a local variable; `mem` is kept by address.
    zlib_filefunc64_def memFuncs{zipMemOpen, zipMemRead,  zipMemWrite, zipMemTell,
                                 zipMemSeek, zipMemClose, zipMemError, &mem};
    QFile file(zipPath);
    // A file that cannot be opened here goes on to unzOpen64(), whose null result the callers
    // report.
    const bool inMemory = file.size() <= kZipInMemory && file.open(QIODevice::ReadOnly);
    if (inMemory) mem.bytes = file.readAll();
    return inMemory ? unzOpen2_64("", &memFuncs) : unzOpen64(QFile::encodeName(zipPath).constData());
}

QString tooManyEntries(const QString& zipPath) {
    return QStringLiteral("Arhīvā %1 ir vairāk nekā %2 failu").arg(zipPath, QString::number(kZipMaxEntries));
}

bool walkZip(const QString& zipPath, QString* error, const ZipVisit& visit) {
    ZipInMemory mem;
    unzFile uf = openUnz(zipPath, mem);
    if (!uf) {
        procSetError(error, QStringLiteral("Nevar atvērt arhīvu %1").arg(zipPath));
        return false;
    }
    QString fault;
    bool stopped = false;
    int count = 0;
    int rc = unzGoToFirstFile(uf);
    while (rc == UNZ_OK) {
        QString name;
        unz_file_info64 info;
        // Leaves rc at UNZ_OK, which the check after the loop takes for a damaged archive.
        if (!currentEntry(uf, name, info)) break;
        if (++count > kZipMaxEntries) {
            fault = tooManyEntries(zipPath);
            break;
        }
        // A fault ends the walk even when the visitor returned true.
        if (!visit(uf, name, info, fault) || !fault.isEmpty()) {
            stopped = true;
            break;
        }
        rc = unzGoToNextFile(uf);
    }
    unzClose(uf);
    // A sound walk ends with UNZ_END_OF_LIST_OF_FILE or by the visitor's wish; any other code
    // means the directory could not be read to its end.
    if (!stopped && fault.isEmpty() && rc != UNZ_END_OF_LIST_OF_FILE)
        fault = QStringLiteral("Bojāts arhīvs %1").arg(zipPath);
    if (!fault.isEmpty()) {
        procSetError(error, fault);
        return false;
    }
    return true;
}

} // namespace

bool zipEntryNames(const QString& zipPath, QStringList& names, QString* error) {
    names.clear();
    const bool ok =
        walkZip(zipPath, error, [&](unzFile, const QString& name, const unz_file_info64&, QString&) {
            names << name;
            return true;
        });
    // A walk that fails midway has already collected names, so the list is emptied: it is either
    // whole or empty.
    if (!ok) names.clear();
    return ok;
}

bool zipReadEntry(const QString& zipPath, const QString& name, QByteArray& data, QString* error) {
    data.clear();
    // A search of our own: minizip's refuses names of 256 bytes and more.
    bool found = false;
    const bool ok = walkZip(
        zipPath, error, [&](unzFile uf, const QString& n, const unz_file_info64& info, QString& fault) {
            // The name must match exactly, case included, and the first entry of that name is
            // taken.
            if (n != name) return true;
            found = true;
            // The declared size is checked before anything is inflated.
            if (info.uncompressed_size > ZPOS64_T(kZipMaxTotalSize))
                fault = tooLarge(zipPath);
            else if (!readCurrent(uf, info.uncompressed_size, data))
                fault = QStringLiteral("Nevar nolasīt %1 no arhīva %2").arg(name, zipPath);
            // The walk also ends after a good read; walkZip() counts that as success as long as
            // `fault` is empty.
            return false;
        });
    // A missing entry is no fault to walkZip(), so its message is set here; when the walk itself
    // failed, the message is already there.
    if (ok && !found) procSetError(error, QStringLiteral("Nevar nolasīt %1 no arhīva %2").arg(name, zipPath));
    if (!ok || !found) data.clear();
    return ok && found;
}

bool readZip(const QString& path, QVector<ZipEntry>& entries, QString* error) {
    entries.clear();
    ZipArchive zip;
    // open() checks the number of entries and their total declared size, so an archive past the
    // limits is refused before the first entry is unpacked.
    if (!zip.open(path, error)) return false;
    entries.reserve(zip.count());
    for (int i = 0; i < zip.count(); ++i) {
        ZipEntry e{zip.name(i), {}};
        if (!zip.read(i, e.data, error)) {
            entries.clear();
            return false;
        }
        entries.append(std::move(e));
    }
    return true;
}

struct ZipArchive::Impl {
    struct Item {
        QString name;
        ZPOS64_T size = 0;
        // The entry's place in the directory, which lets read() and stream() jump there without
        // walking.
        unz64_file_pos pos{};
    };
    QString path;
    ZipInMemory mem;
    unzFile uf = nullptr;
    QVector<Item> items;
    // True while a ZipEntryDevice exists, even one already read to its end.
    bool streaming = false;

    // Runs before the members are destroyed, so `mem` is still there while minizip closes the
    // archive.
    ~Impl() {
        if (uf) unzClose(uf);
    }
    QString cannotRead(int i) const {
        return QStringLiteral("Nevar nolasīt %1 no arhīva %2").arg(items[i].name, path);
    }
};

namespace {

// Inflates the archive's current entry as it is read.
class ZipEntryDevice : public QIODevice {
public:
    // The entry must already be open as the current one, as stream() leaves it. The device refers
    // to the archive's Impl, so it must be destroyed before the archive is, and before open() is
    // called on it again.
    explicit ZipEntryDevice(ZipArchive::Impl& zip, int i) : m_zip(zip), m_index(i) {
        m_zip.streaming = true;
        QIODevice::open(QIODevice::ReadOnly);
    }
    ~ZipEntryDevice() override {
        // A stream dropped before its end leaves the entry open in minizip; it must be closed
        // before another entry can be used.
        if (!m_closed) unzCloseCurrentFile(m_zip.uf);
        m_zip.streaming = false;
    }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* data, qint64 maxSize) override {
        // After the end each further read repeats the outcome: 0 for a whole entry, -1 for a
        // damaged one.
        if (m_closed) return m_failed ? -1 : 0;
        if (maxSize <= 0) return 0; // asked for nothing: not the end of the entry
        const int n = unzReadCurrentFile(m_zip.uf, data, unsigned(std::min<qint64>(maxSize, 1 << 20)));
        if (n > 0) {
            m_read += ZPOS64_T(n);
            return n;
        }
        m_closed = true;
        // a short entry or a wrong checksum is a damaged archive, never a shorter part
        const bool crcOk = unzCloseCurrentFile(m_zip.uf) == UNZ_OK;
        // Size and checksum are known only at the end, so bytes of a damaged entry may already
        // have been handed out; a reader must take the final -1 as the failure of all of it.
        m_failed = n < 0 || !crcOk || m_read != m_zip.items[m_index].size;
        if (m_failed) setErrorString(m_zip.cannotRead(m_index));
        return m_failed ? -1 : 0;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    ZipArchive::Impl& m_zip;
    int m_index;
    ZPOS64_T m_read = 0;
    bool m_closed = false;
    bool m_failed = false;
};

} // namespace

ZipArchive::ZipArchive() = default;
ZipArchive::~ZipArchive() = default;

// An archive opened earlier is closed first. When opening fails, `d` is empty again and count()
// gives 0.
bool ZipArchive::open(const QString& path, QString* error) {
    d = std::make_unique<Impl>();
    d->path = path;
    d->uf = openUnz(path, d->mem);
    const auto fail = [&](const QString& what) {
        procSetError(error, what);
        d.reset();
        return false;
    };
    if (!d->uf) return fail(QStringLiteral("Nevar atvērt arhīvu %1").arg(path));
    ZPOS64_T total = 0;
    int rc = unzGoToFirstFile(d->uf);
    for (; rc == UNZ_OK; rc = unzGoToNextFile(d->uf)) {
        if (d->items.size() >= kZipMaxEntries) return fail(tooManyEntries(path));
        Impl::Item it;
        unz_file_info64 info;
        // Breaking off leaves rc at UNZ_OK, which is reported below as a damaged archive.
        if (!currentEntry(d->uf, it.name, info) || unzGetFilePos64(d->uf, &it.pos) != UNZ_OK) break;
        it.size = info.uncompressed_size;
        total += it.size;
        // The single size is checked as well because the sum could wrap around: a total of 10 plus
        // a declared 2^64 - 5 would give 5 and pass.
        if (it.size > ZPOS64_T(kZipMaxTotalSize) || total > ZPOS64_T(kZipMaxTotalSize))
            return fail(tooLarge(path));
        d->items.append(std::move(it));
    }
    if (rc != UNZ_END_OF_LIST_OF_FILE) return fail(QStringLiteral("Bojāts arhīvs %1").arg(path));
    return true;
}

int ZipArchive::count() const {
    return d ? int(d->items.size()) : 0;
}

// As in size(), read() and stream(), the archive must be open and `i` between 0 and count() - 1;
// neither is checked.
QString ZipArchive::name(int i) const {
    return d->items[i].name;
}

qint64 ZipArchive::size(int i) const {
    return qint64(d->items[i].size);
}

// Letter case is ignored, unlike in zipReadEntry(): "XL/Workbook.xml" finds "xl/workbook.xml". Of
// several matches the first wins.
int ZipArchive::find(const QString& name) const {
    for (int i = 0; i < count(); ++i)
        if (d->items[i].name.compare(name, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

bool ZipArchive::read(int i, QByteArray& data, QString* error) {
    data.clear();
    // Refused while a stream is open, since moving to another entry would take the current one
    // away from it. Otherwise entries can be read in any order, as each read jumps to its own
    // position.
    if (d->streaming || unzGoToFilePos64(d->uf, &d->items[i].pos) != UNZ_OK ||
        !readCurrent(d->uf, d->items[i].size, data)) {
        data.clear();
        procSetError(error, d->cannotRead(i));
        return false;
    }
    return true;
}

std::unique_ptr<QIODevice> ZipArchive::stream(int i, QString* error) {
    if (d->streaming || unzGoToFilePos64(d->uf, &d->items[i].pos) != UNZ_OK ||
        unzOpenCurrentFile(d->uf) != UNZ_OK) {
        procSetError(error, d->cannotRead(i));
        return nullptr;
    }
    // The device's constructor sets `streaming`, which locks the archive until the caller destroys
    // the device.
    return std::make_unique<ZipEntryDevice>(*d, i);
}

bool writeZip(const QString& path, const QVector<ZipEntry>& entries, QString* error) {
    const bool isNew = !QFileInfo::exists(path);
    zipFile zf = zipOpen64(QFile::encodeName(path).constData(), APPEND_STATUS_CREATE);
    if (zf && isNew) core::setPrivatePermissions(path);
    if (!zf) {
        procSetError(error, QStringLiteral("Nevar izveidot failu: %1").arg(path));
        return false;
    }
    bool ok = true;
    // Taken once, so that all entries carry the same time.
    const QDateTime now = core::now();
    for (const ZipEntry& e : entries) {
        if (!openEntry(zf, e.name, now, e.data.size()) ||
            zipWriteInFileInZip(zf, e.data.constData(), unsigned(e.data.size())) != ZIP_OK ||
            zipCloseFileInZip(zf) != ZIP_OK) {
            ok = false;
            break;
        }
    }
    if (zipClose(zf, nullptr) != ZIP_OK) ok = false;
    if (!ok) {
        QFile::remove(path);
        procSetError(error, QStringLiteral("Kļūda rakstot failu: %1").arg(path));
    }
    return ok;
}

bool looksLikeZip(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return false;
    // A file shorter than four bytes gives a shorter array, which compares unequal.
    return f.read(4) == QByteArray("PK\x03\x04", 4);
}

// A file that cannot be created leaves m_zip null; beginEntry() and finish() then return false, so
// the failure shows there.
ZipWriter::ZipWriter(const QString& path)
    : m_path(path), m_zip(zipOpen64(QFile::encodeName(path).constData(), APPEND_STATUS_CREATE)),
      m_time(core::now()) {}

ZipWriter::~ZipWriter() {
    // A writer destroyed without finish() removes its unfinished file.
    if (m_zip) discard();
}

bool ZipWriter::beginEntry(const QString& name, bool fast, bool large) {
    if (!m_zip || m_inEntry) return false;
    // `large` must be known before the data: it is passed on as a size of 0xffffffff, just enough
    // to make openEntry() choose ZIP64.
    m_inEntry =
        openEntry(m_zip, name, m_time, large ? 0xffffffffLL : 0, fast ? Z_BEST_SPEED : Z_DEFAULT_COMPRESSION);
    return m_inEntry;
}

bool ZipWriter::write(const char* data, qint64 size) {
    if (!m_inEntry) return false;
    // minizip takes at most 4 GB a call
    while (size > 0) {
        // Goes in pieces of at most 1 GiB: 2.5 GiB is written as 1, 1 and 0.5. After a failed
        // piece the entry stays open, with the earlier pieces in it.
        const unsigned n = unsigned(std::min<qint64>(size, 1 << 30));
        if (zipWriteInFileInZip(m_zip, data, n) != ZIP_OK) return false;
        data += n;
        size -= n;
    }
    return true;
}

bool ZipWriter::endEntry() {
    if (!m_inEntry) return false;
    // Cleared before the result is known, so finish() or discard() does not close the same entry a
    // second time.
    m_inEntry = false;
    return zipCloseFileInZip(m_zip) == ZIP_OK;
}

bool ZipWriter::finish() {
    if (!m_zip) return false;
    bool ok = !m_inEntry || zipCloseFileInZip(m_zip) == ZIP_OK;
    m_inEntry = false;
    // zipClose() stands before `&& ok` so that it runs even when closing the entry failed; the
    // other way round the handle would stay open.
    ok = zipClose(m_zip, nullptr) == ZIP_OK && ok;
    // From here on the other calls do nothing or return false, and the destructor leaves the
    // finished file alone.
    m_zip = nullptr;
    if (!ok) QFile::remove(m_path);
    return ok;
}

void ZipWriter::discard() {
    if (!m_zip) return;
    if (m_inEntry) zipCloseFileInZip(m_zip);
    m_inEntry = false;
    // The results do not matter, as the file is removed; closing is still needed to free minizip's
    // handle first.
    zipClose(m_zip, nullptr);
    m_zip = nullptr;
    QFile::remove(m_path);
}

} // namespace proc
