#pragma once
#include "platform/report/Report.h"
#include "platform/ui/Form.h"

#include <functional>

class QBoxLayout;
class QHBoxLayout;
class QLabel;
class QScrollArea;
class QSpinBox;
class QPushButton;

namespace rep {

// How the preview window is run; tests replace it with scripted steps. Default: maximised,
// modal through ui::modal(); an empty runner restores it.
using PreviewRunner = std::function<void(class PreviewDialog&)>;
void setPreviewRunner(PreviewRunner runner);
// Asks where to save (suggested name with the PDF filter first); empty = cancelled.
// Default: ui::files().
using SavePathAsker = std::function<QString(QWidget* parent, const QString& suggested)>;
void setSavePathAsker(SavePathAsker asker);
// Shows an error of a print or save started from the preview. Default: ui::msg().
using PreviewErrorSink = std::function<void(QWidget* parent, const QString& message)>;
void setPreviewErrorSink(PreviewErrorSink sink);

// The print preview: pages, zoom, navigation, print and save (each a new full run).
class PreviewDialog : public ui::Form {
public:
    using Zoom = PreviewZoom;

    PreviewDialog(Printable& source, Document doc, QWidget* parent = nullptr);

    const Document& document() const { return m_doc; }
    int pageCount() const { return int(m_doc.pages.size()); }
    int currentPage() const { return m_page + 1; } // 1-based; 0 when there is no page
    void setPage(int page);                        // 1-based, clamped
    void setZoom(Zoom zoom, int percent = 100);
    Zoom zoom() const { return m_zoom; }
    double scale() const; // screen pixels per mm of the shown page

    bool printReport();               // runs the report to the printer; false on error (shown) or stop
    bool saveTo(const QString& path); // runs the report into a file by its extension; false on error or stop
    void saveAs();                    // asks for the file, then saveTo

protected:
    void resizeEvent(QResizeEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void showPage();
    void arrangeBar(); // the tool bar's two groups in one row when the width holds both, else two
    Printable& m_source;
    Document m_doc;
    int m_page = 0;
    Zoom m_zoom = Zoom::PageWidth;
    int m_percent = 100;
    bool m_fitting = false;
    QScrollArea* m_scroll = nullptr;
    QLabel* m_view = nullptr;
    QLabel* m_pageLabel = nullptr;
    QSpinBox* m_zoomBox = nullptr;
    QBoxLayout* m_bar = nullptr;
    QHBoxLayout* m_pageGroup = nullptr;
    QHBoxLayout* m_commandGroup = nullptr;
};

} // namespace rep
