#pragma once
#include <QtGlobal>

class QWidget;

// Opens the preview of a document's 3D placement report through the window list: `dokVeids` 1 for a
// receiving waybill, 2 for a sales waybill. The caller has checked that every line has a place.
// Returns false when the report window is not registered.
bool Radit3DIzvietojumu(QWidget* owner, int dokVeids, qint64 dokuments);
