#pragma once
#include <QString>

namespace db {
class Connection;
}

// Writes the sales waybill as the EDI operator's "Document-Invoice" into `mape` (joined as a path; an
// empty folder is `atskaisuMape`, the report folder): header, parties, one line block per waybill
// line, one tax summary line per VAT rate and the waybill's own totals, prices and totals in the
// waybill's currency. The file is series + number (capital "K"s, the credit mark, taken out) + ".xml",
// passed through DrossFailaVards, and replaced whole. Its path. core::Error when the client's EAN
// column setting is not 0 to 7 or the file cannot be written; nothing is written then.
QString ExpEdisoftInvoice(db::Connection& c, int pavadzime, const QString& mape, const QString& atskaisuMape);
