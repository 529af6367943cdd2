#pragma once
#include "common/output/DrukasForma.h"
#include "platform/ui/Form.h"

// A print form that windows still reach through the window list (OpenWindow) and that takes its
// run values as window properties: a never-shown window around the print form, reading on the main
// connection. A form moves off it onto TDrukasForma once its openers hand it a connection.
class TDrukasFormasLogs : public ui::Form, public TDrukasForma {
public:
    TDrukasFormasLogs(QWidget* owner, const QString& name, const QString& caption);

    // The window title, which the form may change after construction.
    QString FormasVirsraksts() const override { return windowTitle(); }
};
