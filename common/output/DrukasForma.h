#pragma once
#include "platform/db/DataSet.h"
#include "platform/report/DataSetRows.h"
#include "platform/report/Report.h"
#include "platform/ui/Form.h"

#include <functional>

// What every print form shares: a window that is never shown, holding one report QuickRep1 over
// the lines query ReportSQL. Every run of it (a preview, a print, an export, and each print or save
// from the preview) first writes the report-run row of the operation log (key "ATSKAITE", note: the
// form's name, a blank and its caption), then QuickRep1BeforePrint reads everything anew. After a run
// to the printer, and only then, BloketPecDrukas locks the printed document: a preview, a file saved
// from it or an export locks nothing.
class TDrukasForma : public ui::Form {
public:
    // A4 portrait with 10 mm margins; the report's title is the caption.
    TDrukasForma(QWidget* owner, const QString& name, const QString& caption);
    ~TDrukasForma() override;

    rep::Report QuickRep1;
    db::DataSet ReportSQL;

    // The form's own part of every run, after the log row: its queries, captions and run fields.
    virtual void QuickRep1BeforePrint() = 0;
    // Empty: the form locks nothing.
    std::function<void()> BloketPecDrukas;

protected:
    // Closes ReportSQL and opens it again on the main connection and the shared transaction,
    // with its key parameter.
    void AtvertRindas(const QString& param, int key);

private:
    rep::DataSetRows m_rows{ReportSQL};
};
