#pragma once
#include <QDate>
#include <QString>
#include <utility>

namespace xml {
class XmlTextWriter;
}

// What the VAT return appendices' files for the electronic declaration system share: code page 1257,
// blanks for indents, amounts with a full stop and two decimals, dates as yyyy-mm-dd.

// A partner's VAT number split for DpValsts and DpNumurs: longer than `robeza` characters, its first two
// characters are the country and the rest (trimmed) the number; otherwise no country and the number whole.
std::pair<QString, QString> EdsPvnNumurs(const QString& pvnKods, int robeza);
// The firm's VAT number as NmrKods: without its country prefix when longer than 12 characters.
QString EdsNmrKods(const QString& isinodNr);
// A partner's name: "&" written as "_" (the writer escapes the rest).
QString EdsNosaukums(const QString& nosaukums);
QString EdsSumma(double summa);
// yyyy-mm-dd; a missing date gives the zero date 1899-12-30.
QString EdsDatums(const QDate& datums);

// The firm as the appendices' heads name it.
struct EdsFirma {
    QString nodoklaNr, telefons, epasts, konts, nosaukums, adrese, gramatvedis, amats, vaditajs;
};

// The head of DokPVNv4 up to the end tag of its zero-filled PVN block.
void EdsPvnGalva(xml::XmlTextWriter& w, const EdsFirma& f, int gads);
