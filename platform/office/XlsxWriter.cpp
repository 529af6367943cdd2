#include "platform/office/XlsxWriter.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <cmath>
#include <cstdio>
#include <xlsxwriter.h>

namespace office {

struct XlsxWriter::Impl {
    QString path;
    QByteArray pathBytes;
    QByteArray tmpDir;
    lxw_workbook* wb = nullptr;
    lxw_worksheet* sheet = nullptr;
    lxw_format* dateFormat = nullptr;
    lxw_format* dateTimeFormat = nullptr;
    lxw_format* timeFormat = nullptr;
    QVector<std::pair<lxw_worksheet*, int>> rows; // next row per sheet
    qsizetype current = -1;                       // the current sheet's entry in rows
    int total = 0;
    bool closed = false;
    // Every text cell is encoded into this one buffer rather than a fresh array per cell.
    QByteArray utf8;

    const char* utf8Of(QStringView s) {
        utf8.resize(0);
        appendUtf8(utf8, s);
        return utf8.constData(); // a QByteArray keeps a NUL past its end
    }
    // Writes the next row of the current sheet, `cell(row, column, index)` writing each of its `count`
    // cells: the limits and error texts of both kinds of row.
    template <class F> bool writeNextRow(qsizetype count, QString* error, F cell);
};

qsizetype appendUtf8(QByteArray& out, QStringView text) {
    const qsizetype start = out.size();
    const qsizetype n = text.size();
    out.resize(start + 3 * n); // no UTF-16 unit takes more than three bytes
    auto* p = reinterpret_cast<uchar*>(out.data()) + start;
    const char16_t* u = text.utf16();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = u[i];
        if (c < 0x80) {
            *p++ = uchar(c);
        } else if (c < 0x800) {
            *p++ = uchar(0xC0 | (c >> 6));
            *p++ = uchar(0x80 | (c & 0x3F));
        } else if (!QChar::isSurrogate(c)) {
            *p++ = uchar(0xE0 | (c >> 12));
            *p++ = uchar(0x80 | ((c >> 6) & 0x3F));
            *p++ = uchar(0x80 | (c & 0x3F));
        } else if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(u[i + 1])) {
            const char32_t cp = QChar::surrogateToUcs4(c, u[++i]);
            *p++ = uchar(0xF0 | (cp >> 18));
            *p++ = uchar(0x80 | ((cp >> 12) & 0x3F));
            *p++ = uchar(0x80 | ((cp >> 6) & 0x3F));
            *p++ = uchar(0x80 | (cp & 0x3F));
        } else {
            *p++ = '?';
        }
    }
    const qsizetype end = reinterpret_cast<char*>(p) - out.data();
    out.resize(end);
    return end - start;
}

namespace {
void setXlsxError(QString* error, const QString& text) {
    if (error) *error = text;
}

QString lxwText(lxw_error e) {
    return QString::fromUtf8(lxw_strerror(e));
}
} // namespace

XlsxWriter::XlsxWriter(const QString& path, bool constantMemory) : d(std::make_unique<Impl>()) {
    d->path = path;
    d->pathBytes = QFile::encodeName(path);
    d->tmpDir = QFile::encodeName(QDir::tempPath());
    lxw_workbook_options options{};
    options.constant_memory = constantMemory ? LXW_TRUE : LXW_FALSE;
    options.tmpdir = d->tmpDir.data();
    options.use_zip64 = LXW_TRUE;
    d->wb = workbook_new_opt(d->pathBytes.constData(), &options);
    if (d->wb) {
        d->dateFormat = workbook_add_format(d->wb);
        format_set_num_format(d->dateFormat, "dd.mm.yyyy");
        d->dateTimeFormat = workbook_add_format(d->wb);
        format_set_num_format(d->dateTimeFormat, "dd.mm.yyyy hh:mm:ss");
        d->timeFormat = workbook_add_format(d->wb);
        format_set_num_format(d->timeFormat, "hh:mm:ss");
    }
}

XlsxWriter::~XlsxWriter() {
    close();
}

int XlsxWriter::rowsWritten() const {
    return d->total;
}

bool XlsxWriter::addSheet(const QString& name, QString* error) {
    if (!d->wb || d->closed) {
        setXlsxError(error, QStringLiteral("Darba burtnīca nav atvērta"));
        return false;
    }
    const QByteArray utf8 = name.toUtf8();
    const lxw_error check = workbook_validate_sheet_name(d->wb, utf8.constData());
    if (check != LXW_NO_ERROR) {
        setXlsxError(error, QStringLiteral("Nederīgs lapas nosaukums \"%1\": %2").arg(name, lxwText(check)));
        return false;
    }
    d->sheet = workbook_add_worksheet(d->wb, utf8.constData());
    if (!d->sheet) {
        setXlsxError(error, QStringLiteral("Nevar pievienot lapu \"%1\"").arg(name));
        return false;
    }
    d->current = d->rows.size();
    d->rows.append({d->sheet, 0});
    return true;
}

template <class F> bool XlsxWriter::Impl::writeNextRow(qsizetype count, QString* error, F cell) {
    if (!sheet || closed) {
        setXlsxError(error, QStringLiteral("Nav lapas, kurā rakstīt"));
        return false;
    }
    if (rows[current].second >= int(LXW_ROW_MAX)) {
        setXlsxError(error, QStringLiteral("Lapā nav vietas vairāk rindām"));
        return false;
    }
    const auto row = lxw_row_t(rows[current].second);
    QString firstError;
    for (qsizetype c = 0; c < count; ++c) {
        if (c >= LXW_COL_MAX) {
            firstError = QStringLiteral("Lapā nav vietas vairāk kolonnām");
            break;
        }
        const lxw_error e = cell(row, lxw_col_t(c), c);
        if (e != LXW_NO_ERROR && firstError.isEmpty())
            firstError =
                QStringLiteral("Kļūda rakstot šūnu (%1, %2): %3").arg(row + 1).arg(c + 1).arg(lxwText(e));
    }
    // The row stays, with the cells that could be written; the next row goes below it.
    ++rows[current].second;
    ++total;
    if (!firstError.isEmpty()) {
        setXlsxError(error, firstError);
        return false;
    }
    return true;
}

bool XlsxWriter::writeRow(const QVector<QVariant>& values, QString* error) {
    return d->writeNextRow(values.size(), error, [&](lxw_row_t row, lxw_col_t col, qsizetype c) {
        const QVariant& v = values[c];
        lxw_error e = LXW_NO_ERROR;
        if (!v.isValid() || v.isNull()) return e;
        switch (v.typeId()) {
        case QMetaType::Bool:
            e = worksheet_write_boolean(d->sheet, row, col, v.toBool(), nullptr);
            break;
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Double:
        case QMetaType::Float:
            // No spreadsheet holds infinity or NaN; such a cell would spoil the whole file.
            if (std::isfinite(v.toDouble()))
                e = worksheet_write_number(d->sheet, row, col, v.toDouble(), nullptr);
            break;
        case QMetaType::QDate:
        case QMetaType::QDateTime: {
            const bool dateOnly = v.typeId() == QMetaType::QDate;
            const QDateTime dt = dateOnly ? v.toDate().startOfDay() : v.toDateTime();
            if (!dt.isValid()) break; // no date: an empty cell
            if (dt.date().year() < 1900 || dt.date().year() > 9999) {
                // Spreadsheet days start with 1900: an older date is written as its text.
                const QString text = dt.toString(dateOnly ? QStringLiteral("dd.MM.yyyy")
                                                          : QStringLiteral("dd.MM.yyyy HH:mm:ss"));
                e = worksheet_write_string(d->sheet, row, col, d->utf8Of(text), nullptr);
                break;
            }
            lxw_datetime x{dt.date().year(),   dt.date().month(),
                           dt.date().day(),    dt.time().hour(),
                           dt.time().minute(), dt.time().second() + dt.time().msec() / 1000.0};
            e = worksheet_write_datetime(d->sheet, row, col, &x,
                                         dateOnly ? d->dateFormat : d->dateTimeFormat);
            break;
        }
        case QMetaType::QTime: {
            // a time of day is the day's fraction in a time format, so the sheet computes with it
            const QTime t = v.toTime();
            if (t.isValid())
                e = worksheet_write_number(d->sheet, row, col, t.msecsSinceStartOfDay() / 86400000.0,
                                           d->timeFormat);
            break;
        }
        default: {
            const QString s = v.toString();
            if (!s.isEmpty()) e = worksheet_write_string(d->sheet, row, col, d->utf8Of(s), nullptr);
        }
        }
        return e;
    });
}

bool XlsxWriter::writeCells(const Cell* cells, qsizetype count, QString* error) {
    return d->writeNextRow(count, error, [&](lxw_row_t row, lxw_col_t col, qsizetype c) {
        const Cell& cell = cells[c];
        if (cell.text)
            return *cell.text ? worksheet_write_string(d->sheet, row, col, cell.text, nullptr) : LXW_NO_ERROR;
        return std::isfinite(cell.number) ? worksheet_write_number(d->sheet, row, col, cell.number, nullptr)
                                          : LXW_NO_ERROR;
    });
}

void XlsxWriter::abandon() {
    if (d->closed) return;
    d->closed = true;
    if (!d->wb) return;
    // freeing a workbook leaves the constant-memory row files of its sheets open
    lxw_worksheet* ws = nullptr;
    STAILQ_FOREACH(ws, d->wb->worksheets, list_pointers) {
        if (ws->optimize_tmpfile) std::fclose(ws->optimize_tmpfile);
        ws->optimize_tmpfile = nullptr;
    }
    lxw_workbook_free(d->wb);
    d->wb = nullptr;
}

bool XlsxWriter::close(QString* error) {
    if (d->closed) return true;
    d->closed = true;
    if (!d->wb) {
        setXlsxError(error, QStringLiteral("Nevar izveidot failu %1").arg(d->path));
        return false;
    }
    // A workbook needs at least one sheet.
    if (d->rows.isEmpty()) workbook_add_worksheet(d->wb, nullptr);
    const lxw_error e = workbook_close(d->wb);
    d->wb = nullptr;
    if (e != LXW_NO_ERROR) {
        QFile::remove(d->path);
        setXlsxError(error, QStringLiteral("Nevar ierakstīt failu %1: %2").arg(d->path, lxwText(e)));
        return false;
    }
    return true;
}

} // namespace office
