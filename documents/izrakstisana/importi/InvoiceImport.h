#pragma once
#include <QString>
#include <functional>

namespace db {
class Connection;
}

// The municipal portal's e-invoice file (InvoiceImport v1-0) of one sales waybill at `cels`: UTF-8
// with a byte-order mark, CR LF, one element a line indented by tabs, every text escaped, numbers with
// "." whatever the workstation's settings. Customer, bank and delivery-unit data come from the header
// and its client, so a waybill without lines or a client without a bank still names its buyer.
// core::Error when the waybill is missing or the file cannot be written.
void RakstitInvoiceImport(db::Connection& c, qint64 pavadzime, const QString& cels);

// Into the folder stored in the register's settings ("Katalogs_Lumbra"); without one, `jautatFailu`
// gives a file whose folder is taken and stored. The file is named after the waybill number, made
// safe. Answers the written file; empty (nothing written, nothing stored) when no file was given.
QString EksportetInvoiceImport(db::Connection& c, qint64 pavadzime,
                               const std::function<QString()>& jautatFailu);
