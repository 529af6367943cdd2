#pragma once
#include "platform/report/Document.h"
#include "platform/ui/Busy.h"

#include <QFont>
#include <QImage>
#include <QString>
#include <memory>
#include <vector>

class QPainter;
class QPrinter;

namespace rep {

struct PrinterSettings;

// The font a text is measured and drawn with: the installed font of its family (installedFont),
// typographic ligatures off, so that "fi" stays two letters in a PDF's text and searching and
// copying find it. A font with its own letter spacing keeps it.
QFont textFont(const QFont& font);

// Draws one page; the painter's device maps `pxPerMm` device pixels to a millimetre.
void paintPage(QPainter& painter, const Page& page, double pxPerMm);
// The page as an image at `dpi` (preview, screenshots).
QImage renderPage(const Page& page, double dpi);

// Both tick per page written; a stop or a fault leaves no file at `path`.
void writePdf(const Document& doc, const QString& path, ui::IProgress& progress = ui::noProgress());
// The default printer, or settings.printerName, or a PDF file when settings.outputFile is set;
// core::Error when that printer does not exist.
std::unique_ptr<QPrinter> openPrinter(const PrinterSettings& settings);
void printDocument(const Document& doc, QPrinter& printer, int copies);
void printDocument(const Document& doc, const PrinterSettings& settings);
// Page lines' texts by their position: one row per line, one column per left edge.
void writeXlsx(const Document& doc, const QString& path, ui::IProgress& progress = ui::noProgress());
QString toText(const Document& doc);
void writeText(const Document& doc, const QString& path);

// QR modules (true = dark) of `text`: 8-bit, level M, smallest version; empty on failure.
std::vector<std::vector<bool>> qrModules(const QString& text);
// The same for text already in the bytes a reader expects (e.g. code page 1257).
std::vector<std::vector<bool>> qrModulesOfBytes(const QByteArray& bytes);
// The 13 digits of an EAN-13 code from 12 digits (check digit added), 13 (checked) or bar-code font
// text (decoded and checked); empty when invalid.
QString ean13Digits(const QString& code);

} // namespace rep
