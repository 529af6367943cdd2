#pragma once
#include <QString>
#include <QStringList>

// Reads a value of a partner's XML file taken as text lines, one element a line, without a parser.
// The n-th (from 1) line holding "<elements>" is the element. Without `apaksElements` the value is the
// text after "<elements>" up to the next "</" on that line (empty when the line has none after it).
// With it, the lines from the element's own on are read up to the first one holding "</elements>"
// (none further: empty), and the m-th (from 1) line among them holding "<apaksElements>" gives the
// text after that tag up to the next "</". No such line: empty. The value is not unescaped.
QString XMLRindasVertiba(const QStringList& rindas, const QString& elements, int n, int m = 0,
                         const QString& apaksElements = {});
