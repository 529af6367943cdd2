/*
 * Runs a report into a document and shows it page by page in a window with zoom, page, print and
 * save commands. Printable::preview() makes the document first and then hands the dialog to a
 * replaceable runner. In the dialog, changes of page, zoom or size end in showPage(), which asks
 * scale() for the size and draws the current page anew. Printing and saving go back to the report
 * source rather than to the pages on screen, and their errors end in the error sink.
 */
#include "platform/report/Preview.h"

#include "platform/report/Render.h"
#include "platform/ui/Busy.h"
#include "platform/ui/FileDialogs.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Modal.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QVBoxLayout>
#include <exception>

#include "platform/core/Error.h"
#include "platform/core/Texts.h"

namespace rep {

namespace {

// The preview's own texts, under its form name as the localisation window collects them.
QString tx(const char* key, const QString& latvian) {
    return core::tl(QStringLiteral("ReportPreview"), QString::fromLatin1(key), latvian);
}

PreviewRunner defaultRunner() {
    return [](PreviewDialog& dlg) {
        dlg.setWindowState(dlg.windowState() | Qt::WindowMaximized);
        dlg.showModal();
    };
}

// The static is built on first use, so a setter may run before any preview has been shown. A
// runner stays in force for the whole process until it is replaced, so whatever it captures must
// live as long.
PreviewRunner& previewRunner() {
    static PreviewRunner r = defaultRunner();
    return r;
}

SavePathAsker& savePathAsker() {
    static SavePathAsker a = [](QWidget* parent, const QString& suggested) {
        Q_UNUSED(parent);
        return ui::files().saveFile(
            tx("SaveTitle", QStringLiteral("Saglabāt atskaiti")),
            tx("PdfFiles", QStringLiteral("PDF fails")) + QStringLiteral("|*.pdf|") +
                tx("ExcelFiles", QStringLiteral("Excel fails")) + QStringLiteral("|*.xlsx|") +
                tx("TextFiles", QStringLiteral("Teksta fails")) + QStringLiteral("|*.txt"),
            {}, suggested);
    };
    return a;
}

PreviewErrorSink& previewErrorSink() {
    static PreviewErrorSink s = [](QWidget* parent, const QString& message) {
        Q_UNUSED(parent);
        ui::msg().show(message, tx("ErrorTitle", QStringLiteral("Kļūda")), ui::Icon::Error);
    };
    return s;
}

// Rethrows the exception to sort it by type, so the pointer must not be null; the callers pass
// std::current_exception() from within a catch block. core::Error comes first so that its own
// message is used instead of what().
QString errorText(std::exception_ptr e) {
    try {
        std::rethrow_exception(e);
    } catch (const core::Error& err) {
        return err.message();
    } catch (const std::exception& err) {
        return QString::fromLocal8Bit(err.what());
    } catch (...) {
        return tx("UnknownError", QStringLiteral("Nezināma kļūda"));
    }
}

} // namespace

void setPreviewRunner(PreviewRunner runner) {
    // an empty runner puts the shown preview back, as the callers that reset it expect
    previewRunner() = runner ? std::move(runner) : defaultRunner();
}
void setSavePathAsker(SavePathAsker asker) {
    savePathAsker() = std::move(asker);
}
void setPreviewErrorSink(PreviewErrorSink sink) {
    previewErrorSink() = std::move(sink);
}

// The title is read from m_doc, not from doc, which has already been moved from when the body
// runs.
PreviewDialog::PreviewDialog(Printable& source, Document doc, QWidget* parent)
    : ui::Form(parent, QStringLiteral("ReportPreview")), m_source(source), m_doc(std::move(doc)) {
    // a report's title is the Latvian wording its form gave it: looked up by that wording
    setWindowTitle(m_doc.title.isEmpty() ? tx("Title", QStringLiteral("Priekšskatījums"))
                                         : core::tlWording(m_doc.title));
    // the zoom and page group and the commands group stand side by side, or one above the other
    // when the window is too narrow for both (arrangeBar)
    auto* pageGroup = new QHBoxLayout;
    auto* commands = new QHBoxLayout;
    // button() captures this pointer by reference: pointing it at the other group further down
    // sends the later buttons there.
    QHBoxLayout* bar = pageGroup;
    auto button = [&](const QString& name, const QString& text, auto&& slot) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(name);
        // An auto-default button in a dialog is clicked by Enter, which would also happen when
        // Enter is meant to finish typing in the zoom box.
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, slot);
        bar->addWidget(b);
        return b;
    };
    // the page arrows need no more room than their signs: the style's least width of a push
    // button would leave the captions around them too little on a narrow screen
    auto arrow = [&](const QString& name, const QString& text, auto&& slot) {
        QPushButton* b = button(name, text, slot);
        // The sign's width plus four average characters, but never narrower than the button is
        // high: a sign of 12 pixels with characters of 6 gives 36.
        const int w = b->fontMetrics().horizontalAdvance(text) + 4 * b->fontMetrics().averageCharWidth();
        b->setFixedWidth(std::max(w, b->sizeHint().height()));
        return b;
    };
    button(QStringLiteral("btWholePage"), tx("btWholePage", QStringLiteral("Visa lapa")),
           [this] { setZoom(Zoom::WholePage); });
    button(QStringLiteral("btPageWidth"), tx("btPageWidth", QStringLiteral("Lapas platums")),
           [this] { setZoom(Zoom::PageWidth); });
    m_zoomBox = new QSpinBox(this);
    m_zoomBox->setObjectName(QStringLiteral("zoom"));
    m_zoomBox->setRange(10, 400);
    m_zoomBox->setSuffix(QStringLiteral(" %"));
    m_zoomBox->setValue(100);
    // editingFinished comes on Enter or when the box loses focus, so typing 150 does not draw the
    // page at 15 % on the way.
    connect(m_zoomBox, &QSpinBox::editingFinished, this,
            [this] { setZoom(Zoom::Percent, m_zoomBox->value()); });
    bar->addWidget(m_zoomBox);
    arrow(QStringLiteral("btFirst"), QStringLiteral("|<"), [this] { setPage(1); });
    arrow(QStringLiteral("btPrior"), QStringLiteral("<"), [this] { setPage(currentPage() - 1); });
    m_pageLabel = new QLabel(this);
    m_pageLabel->setObjectName(QStringLiteral("pageLabel"));
    bar->addWidget(m_pageLabel);
    arrow(QStringLiteral("btNext"), QStringLiteral(">"), [this] { setPage(currentPage() + 1); });
    arrow(QStringLiteral("btLast"), QStringLiteral(">|"), [this] { setPage(pageCount()); });
    bar->addStretch();
    // From here on button() fills the second group; the stretch in front keeps its buttons at the
    // right edge.
    bar = commands;
    bar->addStretch();
    button(QStringLiteral("btPrint"), tx("btPrint", QStringLiteral("Drukāt")), [this] { printReport(); });
    button(QStringLiteral("btSave"), tx("btSave", QStringLiteral("Saglabāt")), [this] { saveAs(); });
    button(QStringLiteral("btClose"), tx("btClose", QStringLiteral("Aizvērt")), [this] { accept(); });

    m_scroll = new QScrollArea(this);
    m_scroll->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_scroll->setBackgroundRole(QPalette::Dark);
    m_view = new QLabel;
    m_view->setObjectName(QStringLiteral("pageView"));
    // the empty preview's reason is written as text on a page's ground, not in the dark area's
    // colours around the pages, so it reads whatever the style
    m_view->setBackgroundRole(QPalette::Base);
    m_view->setForegroundRole(QPalette::Text);
    m_view->setAutoFillBackground(true);
    // The scroll area takes ownership of the label, which was made without a parent for that
    // reason.
    m_scroll->setWidget(m_view);
    // the layout sizes the page area after the window's own resize: fit the page again then
    m_scroll->viewport()->installEventFilter(this);
    m_bar = new QBoxLayout(QBoxLayout::LeftToRight);
    m_bar->addLayout(m_pageGroup = pageGroup, 1);
    m_bar->addLayout(m_commandGroup = commands);
    auto* layout = new QVBoxLayout(this);
    // the window's least width is the stacked tool bar's (arrangeBar), not the sum of both groups
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    layout->addLayout(m_bar);
    layout->addWidget(m_scroll, 1);
    resize(900, 700);
    // The source's zoom is set directly instead of through setZoom(), so the first page is drawn
    // by the one showPage() below.
    m_zoom = source.previewZoom;
    m_percent = source.previewPercent;
    // Setting the value in code does not emit editingFinished, so a fit zoom taken from the source
    // is not turned into Percent here.
    m_zoomBox->setValue(m_percent);
    showPage();
}

// Pixels per millimetre for the current page and zoom. An A4 page of 210 x 297 mm in a viewport of
// 804 x 604 leaves 800 x 600, so WholePage takes the smaller of 3.81 and 2.02. The lower bound of
// 0.5 keeps the page at a drawable size when the viewport is tiny or not laid out yet.
double PreviewDialog::scale() const {
    if (m_doc.pages.empty()) return 1;
    const QSizeF mm = m_doc.pages[size_t(m_page)].sizeMm;
    const QSize area = m_scroll->viewport()->size() - QSize(4, 4);
    switch (m_zoom) {
    case Zoom::WholePage:
        return std::max(0.5, std::min(area.width() / mm.width(), area.height() / mm.height()));
    case Zoom::PageWidth:
        // The scroll bar's width is taken off whether or not it is showing, so its appearing does
        // not change the fit.
        return std::max(0.5, (area.width() - m_scroll->verticalScrollBar()->sizeHint().width()) / mm.width());
    case Zoom::Percent:
        break;
    }
    // At 96 dots per inch 100 % is 3.78 pixels per millimetre, which makes an A4 page about 794
    // pixels wide.
    return logicalDpiX() / 25.4 * m_percent / 100.0;
}

// Takes a page number from 1, while m_page counts from 0. Clamping lets the arrows and keys ask
// for one page too far: 13 of 12 stays at 12, stored as 11. Without pages it must return first, as
// std::clamp needs a lower bound not above the upper one.
void PreviewDialog::setPage(int page) {
    if (m_doc.pages.empty()) return;
    m_page = std::clamp(page, 1, pageCount()) - 1;
    showPage();
}

// scale() reads the percentage only in Percent mode. The zoom box is not touched, so it goes on
// showing its last number while a fit is in force.
void PreviewDialog::setZoom(Zoom zoom, int percent) {
    m_zoom = zoom;
    m_percent = percent;
    showPage();
}

void PreviewDialog::showPage() {
    if (m_doc.pages.empty()) {
        m_pageLabel->setText(tx("NoPages", QStringLiteral("Nav lapu")));
        arrangeBar();
        // an empty page area says why it is empty
        m_view->clear();
        // The margin is for the text only; the branch with pages sets it back to 0 so that the
        // picture fills the label.
        m_view->setMargin(12);
        m_view->setText(tx("NoData", QStringLiteral("Atskaitei nav datu: izvēlētajam periodam un atlasei "
                                                    "neatbilst neviens ieraksts.")));
        m_view->adjustSize();
        return;
    }
    m_pageLabel->setText(tx("PageOf", QStringLiteral("Lapa %1 no %2")).arg(currentPage()).arg(pageCount()));
    arrangeBar();
    const double s = scale();
    m_view->setMargin(0);
    // Pixels per millimetre times 25.4 gives dots per inch: a scale of 4 draws at 101.6.
    m_view->setPixmap(QPixmap::fromImage(renderPage(m_doc.pages[size_t(m_page)], s * 25.4)));
    // The scroll area does not resize its widget by itself, so the label has to take the picture's
    // size here for the scroll bars to match.
    m_view->resize(m_view->pixmap().size());
}

// Needs the page label's current text, as its length counts in the first group's width. With
// margins of 9, groups of 500 and 300 and a spacing of 6 need 806: a window of 900 has room for
// 882 and keeps them side by side, one of 800 has 782 and stacks them.
void PreviewDialog::arrangeBar() {
    const QMargins m = layout()->contentsMargins();
    const int room = width() - m.left() - m.right();
    // A layout may report a negative spacing when none is set, which would make the sum too small.
    const int both =
        m_pageGroup->sizeHint().width() + std::max(0, m_bar->spacing()) + m_commandGroup->sizeHint().width();
    const auto direction = both <= room ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
    if (m_bar->direction() != direction) m_bar->setDirection(direction);
    // The wider group alone sets the least width, so the window can shrink past the point where
    // the groups get stacked.
    setMinimumWidth(std::max(m_pageGroup->minimumSize().width(), m_commandGroup->minimumSize().width()) +
                    m.left() + m.right());
}

// A fit zoom depends on the room there is and needs the page drawn again; a percentage does not,
// so only the bar is looked at.
void PreviewDialog::resizeEvent(QResizeEvent* e) {
    ui::Form::resizeEvent(e);
    // showing the page arranges the bar after its label's text
    if (m_zoom != Zoom::Percent)
        showPage();
    else
        arrangeBar();
}

bool PreviewDialog::eventFilter(QObject* watched, QEvent* e) {
    if (m_scroll && watched == m_scroll->viewport() && e->type() == QEvent::Resize &&
        m_zoom != Zoom::Percent && !m_fitting) {
        m_fitting = true; // a scroll bar coming or going resizes the viewport once more
        showPage();
        m_fitting = false;
    }
    // The event is passed on rather than swallowed, so the scroll area still handles its own
    // resize.
    return ui::Form::eventFilter(watched, e);
}

// Gets the keys that the focused child has left unhandled. The pages asked for may lie out of
// range, as setPage() clamps them; other keys go to the base class.
void PreviewDialog::keyPressEvent(QKeyEvent* e) {
    switch (e->key()) {
    case Qt::Key_PageDown:
        setPage(currentPage() + 1);
        break;
    case Qt::Key_PageUp:
        setPage(currentPage() - 1);
        break;
    case Qt::Key_Home:
        setPage(1);
        break;
    case Qt::Key_End:
        setPage(pageCount());
        break;
    default:
        ui::Form::keyPressEvent(e);
    }
}

// Started from a button's slot, and exceptions must not leave a slot into Qt's event loop, so
// everything is caught here and reported. False therefore also stands for an error already shown.
bool PreviewDialog::printReport() {
    try {
        return m_source.printJob(this);
    } catch (...) {
        previewErrorSink()(this, errorText(std::current_exception()));
        return false;
    }
}

bool PreviewDialog::saveTo(const QString& path) {
    try {
        // The format comes from the path alone, so the file type picked in the save dialog counts
        // only through the extension it leaves on the name.
        return ui::runJob(
            this, m_source.documentTitle(),
            [&](ui::IProgress& p) { m_source.exportFile(path, formatForPath(path), p); },
            ui::ShowJob::WhenLong);
    } catch (...) {
        previewErrorSink()(this, errorText(std::current_exception()));
        return false;
    }
}

void PreviewDialog::saveAs() {
    QString name = m_doc.title.trimmed();
    // These characters are not allowed in Windows file names: a title "Sales 5/6: all" suggests
    // "Sales 5_6_ all.pdf". A blank title falls back to "atskaite.pdf".
    name.replace(QRegularExpression(QStringLiteral("[\\\\/:*?\"<>|]")), QStringLiteral("_"));
    const QString path =
        savePathAsker()(this, (name.isEmpty() ? QStringLiteral("atskaite") : name) + QStringLiteral(".pdf"));
    // An empty path means no file was chosen.
    if (!path.isEmpty()) saveTo(path);
}

// The report runs to its end before the window is made. A run that succeeds without giving pages
// still opens it, and showPage() then tells the reason.
void Printable::preview(QWidget* parent) {
    Document doc;
    try {
        const auto job = [&](ui::IProgress& p) { doc = run(RunTarget::Preview, p); };
        // A job that returns false ends here, without a window and without afterPreview.
        if (!ui::runJob(parent, documentTitle(), job, ui::ShowJob::WhenLong)) return;
    } catch (...) {
        return; // a failed or stopped preview run shows nothing
    }
    {
        // The inner block destroys the dialog, which works on this report, before afterPreview is
        // called.
        PreviewDialog dlg(*this, std::move(doc), parent);
        previewRunner()(dlg);
    }
    if (afterPreview) afterPreview();
}

} // namespace rep
