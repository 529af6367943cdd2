#pragma once
#include <QByteArray>
#include <QString>

namespace core {

// Kinds of files that come in from outside, each with the most bytes a real file of that kind
// holds. A larger file is refused by its size before a byte of it is read, so a wrong or hostile
// file never reaches memory; the message names the limit.
enum class OuterFile {
    BankStatement,   // a bank's statement (camt XML, the banks' CSV and XML exports)
    Mirdex,          // the bar module's .BAR / .CSV exchange files
    Scanner,         // a handheld scanner's .BAR file of scans into a transfer
    ReceivingText,   // receiving's text and CSV imports (IMEI codes, extra and purchase prices)
    Csv,             // a CSV file read back whole
    OmnivaClients,   // the parcel service's client list
    OmnivaTerminals, // the parcel service's terminal list
    Dbf,             // a dBASE table
    Xls,             // an old binary workbook
    Xlsx,            // an Office Open XML workbook, as packed
    Docx,            // a Word template, as packed
    ZipContent,      // everything an office package unpacks to, summed from its directory
    DataPacket,      // a saved in-memory table (XML data packet)
    ReportModel,     // a report's model (bands, elements, pictures inside)
    EInvoice,        // a received e-invoice (UBL XML; attachments may travel inside)
    // the warehouse's stock balances (IR), one fixed-width record a goods item
    VisionBalances,
    // the warehouse's stock adjustments (AD)
    VisionAdjustments,
    // the warehouse's receipts against orders (FC)
    VisionReceipts,
    // the warehouse's dispatches against orders (DR): a day's loading at most
    VisionDispatches,
    // a result message of the warehouse system (XML), fetched from its server
    WarehouseResult,
    // a partner's text file of documents (VIA3L invoices, Brenvo orders)
    PartnerText,
    SupplierFeed,    // a supplier's stock feed of a day (XML or JSON, one record per article)
    ShopOrders,      // an e-shop's order file (the orders placed since the last fetch)
};

struct OuterFileLimit {
    OuterFile kind;
    const char* what; // the kind of file as the message names it
    qint64 maxBytes;
};

// One table for every reader. The sizes leave room over the largest real files: a month of camt
// entries of a busy account is some 60 MB; a bar-module file, a price list or a parcel-service list
// a few MB; the scans of one transfer some thousands (4 MB is 20,000 records at the format's longest
// 198 characters, over 100,000 of the usual length); a DBF of a million records about 100 MB; the old
// binary format stops at 65,536 rows; a million-row workbook packs to under 100 MB and unpacks to some
// 400 MB; a report's model with its pictures inside is well under a few MB; a supplier's daily feed of
// tens of thousands of tyres a few tens of MB; an e-shop's orders since the last fetch well under a MB.
inline constexpr OuterFileLimit kOuterFileLimits[] = {
    {OuterFile::BankStatement, "bankas izraksta", qint64(128) << 20},
    {OuterFile::Mirdex, "Mirdex", qint64(32) << 20},
    {OuterFile::Scanner, "skenera", qint64(4) << 20},
    {OuterFile::ReceivingText, "importa", qint64(32) << 20},
    {OuterFile::Csv, "CSV", qint64(64) << 20},
    {OuterFile::OmnivaClients, "Omniva klientu", qint64(16) << 20},
    {OuterFile::OmnivaTerminals, "Omniva pakomātu", qint64(16) << 20},
    {OuterFile::Dbf, "DBF", qint64(256) << 20},
    {OuterFile::Xls, "XLS", qint64(256) << 20},
    {OuterFile::Xlsx, "XLSX", qint64(256) << 20},
    {OuterFile::Docx, "DOCX", qint64(64) << 20},
    {OuterFile::ZipContent, "arhīva satura", qint64(512) << 20},
    {OuterFile::DataPacket, "datu", qint64(64) << 20},
    {OuterFile::ReportModel, "atskaites modeļa", qint64(32) << 20},
    {OuterFile::EInvoice, "e-rēķina", qint64(64) << 20},
    // a count of the whole warehouse is some 200,000 records of 59 bytes; adjustments and receipts
    // are a day's, each record some 200 bytes; a result message names one order or one count
    {OuterFile::VisionBalances, "VISION atlikumu", qint64(32) << 20},
    {OuterFile::VisionAdjustments, "VISION korekciju", qint64(16) << 20},
    {OuterFile::VisionReceipts, "VISION saņemšanas", qint64(16) << 20},
    {OuterFile::VisionDispatches, "VISION izrakstīšanas", 500000},
    {OuterFile::WarehouseResult, "VISION rezultāta", qint64(16) << 20},
    {OuterFile::PartnerText, "partnera", qint64(16) << 20},
    {OuterFile::SupplierFeed, "piegādātāja datu", qint64(64) << 20},
    {OuterFile::ShopOrders, "e-veikala pasūtījumu", qint64(16) << 20},
};

constexpr const OuterFileLimit& outerFileLimit(OuterFile kind) {
    for (const OuterFileLimit& l : kOuterFileLimits)
        if (l.kind == kind) return l;
    return kOuterFileLimits[0]; // not reached: every kind has its row
}

// The message for a file of `size` bytes over its kind's limit, naming the file and the limit;
// empty when it fits.
QString outerFileSizeError(const QString& path, qint64 size, OuterFile kind);

// Reads a whole file after checking its size against its kind's limit. Throws core::Error when
// it cannot be opened (`openError`, or a message naming the file) or is too large.
QByteArray readOuterFile(const QString& path, OuterFile kind, const QString& openError = QString());

} // namespace core
