#pragma once
#include "platform/report/Document.h"
#include <QStringList>

// Every printed text of an element, in page order.
inline QStringList textsOf(const rep::Document& doc, const QString& element) {
    QStringList out;
    for (const rep::Page& p : doc.pages)
        for (const rep::PlacedBand& b : p.bands)
            for (const rep::Item& it : b.items)
                if (it.element == element) out << it.text;
    return out;
}
