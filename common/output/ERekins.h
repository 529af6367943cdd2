#pragma once
#include <QString>

struct FirmasIestatijumi;
namespace db {
class Connection;
}

// Writes one issued sales waybill (`tabula` "O_PAVOUT", key `pavadzime`) as a UBL 2.1 invoice under
// the PEPPOL BIS Billing 3.0 profile into `mape` (which ends with its separator), in UTF-8 with a
// byte-order mark, and returns the file's full path. Reads on `c` and writes nothing there. When it
// declines it says why in a message box, writes no file and returns an empty text.
QString ERekinsXML(db::Connection& c, const FirmasIestatijumi& firma, const QString& mape,
                   const QString& tabula, int pavadzime);

// The UN/ECE unit code of a unit name ("KG" -> "KGM"); "H87" (a piece) for every name not listed.
QString MervienibasKods(const QString& mervieniba);

// The text with every character that is not a Latin letter, a digit, a blank or one of "-._()"
// turned into "_": safe as a file name anywhere.
QString DrossFailaVards(const QString& teksts);
