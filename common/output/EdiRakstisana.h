#pragma once
#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

// The writing rules of the EDI operator's documents, which its invoice and order share: one element a
// line with the blanks the document gives, UTF-8 with a byte-order mark, CR LF after every line, the
// whole file at once. Every value is escaped.
class EdiDokuments {
public:
    // A tag line as it stands (a start or end tag, the declaration).
    void rinda(int atkape, const QString& teksts);
    // <tags>value</tags>, the value with the five XML entities.
    void vertiba(int atkape, const QString& tags, const QString& v);
    // A name, address or goods name: the special characters blanked first (XMLAizsargat).
    void nosaukums(int atkape, const QString& tags, const QString& v);
    QByteArray baiti() const;

private:
    QStringList m_rindas;
};

// Year-month-day, the time dropped; an empty date is the zero date 1899-12-30.
QString EdiDatums(const QDateTime& d);
// "#0.00" and "#0.0000": half away from zero, the workstation's decimal separator, no thousands.
QString EdiSumma(double v);
QString EdiCena(double v);
// A rate as its shortest text (21, 12.5), the workstation's separator.
QString EdiLikme(double v);
