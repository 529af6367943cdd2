#pragma once
#include "platform/db/Condition.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace db {
class Connection;
}
namespace ui {
struct IProgress;
}

// The text file of the period's receiving, sales and supplier-return documents for the firm's other
// system: one line per document and pair of VAT rates (the line's and the goods card's), every field
// followed by "|", code page 1257, lines ended by CR LF.
struct SanIzrPieprasijums {
    QDate no, lidz;
    // on the documents' ISNODALA and ISKLIENT
    db::Condition nodalas, klienti;
    // a user restricted to approved documents exports those only
    bool tikaiApstiprinatie = false;
};

inline const QString SanIzrFails = QStringLiteral("SanIzrFails.txt");

// The statement over the three kinds of documents, ordered by kind, date and number; its selection
// values go into `parametri`, the period is :DAT_NO and :DAT_LIDZ.
QString SanIzrSql(const SanIzrPieprasijums& p, db::Params& parametri);
// The file's lines without their ends, read in one snapshot.
QStringList SanIzrRindas(db::Connection& c, const SanIzrPieprasijums& p, ui::IProgress& progress);
// Writes the lines as the file into the report folder, replacing an earlier one only when the new one
// is whole; returns its path. A file that cannot be written: core::Error with the text for the user.
QString RakstitSanIzrFailu(const QStringList& rindas);
