#pragma once
#include <QString>
#include <QStringView>

namespace core {

// The EAN-13 check digit of the first twelve characters; -1 when they are not twelve digits.
int ean13CheckDigit(QStringView digits);

// The 13 digits of a code held as bar-code font text: "!", the first digit of the left half, five
// digits of parity set A ("0"-"9") or B ("A"-"J") whose pattern gives the leading digit, "-", six
// digits of set C ("a"-"j"), "!". Empty when the text is not of that form or its check digit is
// wrong, so that no bars are drawn for it.
QString ean13FromBarFont(QStringView text);

} // namespace core
