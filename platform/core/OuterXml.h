#pragma once
#include "platform/core/OuterValues.h"
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <initializer_list>

namespace core {

// Checks that `data` is one whole XML document before a reader takes anything of it: UTF-8 throughout
// (a file of another code page is named so, with the line of its first foreign byte), well formed from
// its first tag to its root's end tag, so a file cut anywhere is refused, and its root element one of
// `roots` (empty: any). Entities are never expanded past Qt's own limit and external ones never read.
// Throws core::Error naming the file and the line; returns the root element's name.
QString checkOuterXml(const QByteArray& data, const OuterPlace& file, const QString& formatName,
                      std::initializer_list<QStringView> roots = {});

// Refuses a file one of whose runs of bytes between two '<' (a text, or a tag with its attributes)
// is longer than `maxRunBytes`, before an XML reader decodes it: the reader keeps such a run whole,
// several times over, so a 100 MB text inside a well-formed element would otherwise sit in memory
// as some 700 MB. Like a line of the line formats, no real value of any format we read comes near
// the default. Throws core::Error naming the file and the line where the run starts.
// `bulkyElements` names elements (by local name, whatever their prefix) whose text a format lets run
// long, an attachment's bytes inside an e-invoice: their text passes, the tag itself is bounded as any
// run, and the reader takes them out with outerXmlWithoutTexts before it decodes the rest.
void checkOuterXmlRuns(const QByteArray& data, const OuterPlace& file, qsizetype maxRunBytes = 64 * 1024,
                       std::initializer_list<QByteArrayView> bulkyElements = {});

// `data` with the text of each element named in `bulkyElements` (by local name) left out, its tags
// kept, for a reader that takes nothing from them; `data` itself (shared, no copy) when it has none.
QByteArray outerXmlWithoutTexts(const QByteArray& data, std::initializer_list<QByteArrayView> bulkyElements);

// The line (from 1) on which byte `offset` of `data` stands.
int outerLineAt(const QByteArray& data, qsizetype offset);

} // namespace core
