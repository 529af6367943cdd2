#pragma once
#include "platform/report/Document.h"
#include "platform/report/Rows.h"

#include <QDateTime>
#include <QFont>
#include <QImage>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

class QWidget;
namespace ui {
struct IProgress;
}

namespace rep {

// Paper, orientation and margins, all in millimetres.
struct PageSetup {
    enum class Paper { A4, A5, Custom };
    Paper paper = Paper::A4;
    QSizeF customMm{210, 297}; // portrait width x height of a custom paper
    bool landscape = false;
    double leftMm = 10, topMm = 10, rightMm = 10, bottomMm = 10;

    QSizeF sizeMm() const;      // as printed, landscape applied
    double bodyWidthMm() const; // between the side margins
    static PageSetup a4(bool landscape = false);
    static PageSetup a5(bool landscape = false);
    static PageSetup custom(double widthMm, double heightMm);
};

// Layouts given in screen pixels at 96 dpi (band heights, column widths) to millimetres and back.
constexpr double pxToMm(double px) {
    return px * 25.4 / 96.0;
}
constexpr double mmToPx(double mm) {
    return mm * 96.0 / 25.4;
}

// The report font: DejaVu Sans carries Latvian and Cyrillic glyphs.
QFont defaultFont(double pointSize = 10, bool bold = false);

enum class ElementKind { Label, Field, Expression, Sum, SysData, Image, Qr, Ean13, Shape };
enum class SysDataKind { PageNumber, Date, Time, DateTime, Title, RowNumber };
enum class RunTarget { None, Prepare, Preview, Printer, File };
enum class FileFormat { Pdf, Xlsx, Text };
enum class PreviewZoom { WholePage, PageWidth, Percent };

// An event handler that may carry a name, under which a saved model refers to it. Assigning a
// plain function drops the name, so a name never stays with a function it was not given with.
template <class Sig> class Hook : public std::function<Sig> {
    using Fn = std::function<Sig>;
    template <class F>
    static constexpr bool plain =
        std::is_constructible_v<Fn, F> && !std::is_same_v<std::remove_cvref_t<F>, Hook>;

public:
    Hook() = default;
    Hook(std::nullptr_t) {}
    template <class F>
    requires plain<F> Hook(F&& f) : Fn(std::forward<F>(f)) {}
    Hook(QString name, Fn f) : Fn(std::move(f)), m_name(std::move(name)) {}
    template <class F>
    requires plain<F> Hook& operator=(F&& f) {
        Fn::operator=(std::forward<F>(f));
        m_name.clear();
        return *this;
    }
    Hook& operator=(std::nullptr_t) {
        Fn::operator=(nullptr);
        m_name.clear();
        return *this;
    }
    const QString& name() const { return m_name; }

private:
    QString m_name;
};

// The rows a part of a report reads, with an optional name as for hooks; assigning plain rows
// drops the name.
class RowsRef {
public:
    RowsRef() = default;
    RowsRef(Rows* rows) : m_rows(rows) {}
    RowsRef(QString name, Rows* rows) : m_rows(rows), m_name(std::move(name)) {}
    RowsRef& operator=(Rows* rows) {
        m_rows = rows;
        m_name.clear();
        return *this;
    }
    operator Rows*() const { return m_rows; }
    Rows* operator->() const { return m_rows; }
    const QString& name() const { return m_name; }

private:
    Rows* m_rows = nullptr;
    QString m_name;
};

class Band;
class Group;
class Report;

// A running sum or count over the rows of a detail (or sub-detail) band.
class Sum {
public:
    enum class Mode { Sum, Count };
    QString name;
    Mode mode = Mode::Sum;
    QString field;                  // added value: the field of the band's rows...
    Hook<double()> valueOf;         // ...or this, when set
    QString formula;                // the layout expression `valueOf` was made from
    Band* over = nullptr;           // detail or sub-detail band; nullptr = the report's detail band
    Group* resetGroup = nullptr;    // reset after this group's footer
    bool includeSuppressed = false; // also count rows whose band before-print suppressed them

    double value() const { return m_value; }
    long count() const { return m_count; }
    void reset() { m_value = 0, m_count = 0; }
    void add(double v) { m_value += v, ++m_count; }

private:
    double m_value = 0;
    long m_count = 0;
};

// One printed thing on a band. Every field may be changed by handlers at print time.
class Element {
public:
    QString name;
    ElementKind kind = ElementKind::Label;
    double left = 0, top = 0, width = 30, height = 5; // mm from the band's top left
    QFont font = defaultFont();
    Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop;
    bool enabled = true;
    bool stretch = false;  // wrap the text and grow the band
    bool autoSize = false; // width follows the printed text (the anchor edge stays by alignment)
    int charset = 0;       // code page of the original fonts (186, 204); no effect under Unicode
    double rotation = 0;   // degrees, counter-clockwise

    QString caption; // label text; prefix of system data; QR/EAN text when nothing else
    QString field;   // data field (also image blob, QR or EAN-13 text)
    QString mask;    // display mask (numbers, dates; also the date/time of system data)
    RowsRef rows;    // rows of the field; none = the band's
    Hook<QVariant()> expression;
    QString formula; // the layout expression `expression` was made from (see Expression.h)
    Sum* sum = nullptr;
    SysDataKind sys = SysDataKind::PageNumber;
    QImage image;
    QString imageFile;
    ShapeKind shape = ShapeKind::HLine;
    double penMm = 0.2;
    Qt::PenStyle penStyle = Qt::SolidLine;

    // Receives the text about to be printed; may replace or blank it, or change the element.
    Hook<void(QString& text)> onPrint;
    QString printedText; // the text of its last print in this run
};

class Band {
public:
    Band(BandKind kind, QString name, double heightMm);
    ~Band();

    BandKind kind;
    QString name;
    double height; // mm; 0 prints nothing
    bool enabled = true;
    bool newPageBefore = false; // force a page break before the band
    bool alignBottom = false;   // print at the bottom of the page's free space
    // A group's or a sub-detail's header: printed again under the column header of every page its
    // group or sub-detail goes on to, up to and with its footer.
    bool repeatOnNewPage = false;
    struct Frame {
        bool top = false, bottom = false, left = false, right = false;
        double penMm = 0.2;
        Qt::PenStyle style = Qt::SolidLine;
    } frame;
    RowsRef rows; // rows its fields read; none = the parent's or the report's

    // Return false to leave the band out for this record.
    Hook<bool()> beforePrint;
    // Raised for every record the band was reached for, printed or not (not printed: disabled
    // or suppressed; a zero-height band counts as printed).
    Hook<void(bool printed)> afterPrint;

    Element* addLabel(const QString& name, double left, double top, double width, double height,
                      const QString& caption);
    Element* addField(const QString& name, double left, double top, double width, double height,
                      const QString& field, const QString& mask = QString());
    Element* addExpression(const QString& name, double left, double top, double width, double height,
                           Hook<QVariant()> expr, const QString& mask = QString());
    Element* addSum(const QString& name, double left, double top, double width, double height, Sum* sum,
                    const QString& mask = QString());
    Element* addSysData(const QString& name, double left, double top, double width, double height,
                        SysDataKind kind, const QString& prefix = QString());
    Element* addImage(const QString& name, double left, double top, double width, double height,
                      const QImage& image = QImage());
    Element* addQr(const QString& name, double left, double top, double size);
    Element* addEan13(const QString& name, double left, double top, double width, double height);
    Element* addShape(const QString& name, double left, double top, double width, double height,
                      ShapeKind shape);

    // Child bands print right after their parent, also when the parent is disabled or suppressed.
    Band* addChild(const QString& name, double heightMm);
    Band* child() const { return m_child.get(); }
    Band* parent() const { return m_parent; } // the band a child band is chained to

    Element* element(const QString& name) const;
    const std::vector<std::unique_ptr<Element>>& elements() const { return m_elements; }

private:
    Element* add(ElementKind kind, const QString& name, double left, double top, double width, double height);
    std::vector<std::unique_ptr<Element>> m_elements;
    std::unique_ptr<Band> m_child;
    Band* m_parent = nullptr;
};

// A group: a header when its key changes, a footer before the next key (nested in declared order).
class Group {
public:
    Group(QString name, Band* header, Band* footer)
        : name(std::move(name)), m_header(header), m_footer(footer) {}
    QString name;
    QStringList fields;   // key = the fields' texts joined, as in "A+B"...
    Hook<QVariant()> key; // ...or this, when set
    Band* header() const { return m_header; }
    Band* footer() const { return m_footer; }

private:
    Band* m_header;
    Band* m_footer;
};

// A second data set printed under every detail row.
class SubDetail {
public:
    QString name;
    RowsRef rows;
    bool enabled = true;
    Hook<void()> onMasterRow; // position or filter `rows` for the current master row
    Band* header() const { return m_header; }
    Band* band() const { return m_band; }
    Band* footer() const { return m_footer; }

private:
    friend class Report;
    Band* m_header = nullptr;
    Band* m_band = nullptr;
    Band* m_footer = nullptr;
};

struct PrinterSettings {
    QString printerName; // empty: the default printer
    QString outputFile;  // set: print into this PDF file instead of a printer
    int copies = 1;
};

// What a preview, a printer or an export runs: a report or a composite of reports.
// Every preview, print and export is a full run.
class Printable {
public:
    virtual ~Printable();
    PrinterSettings printer;
    PreviewZoom previewZoom = PreviewZoom::PageWidth; // how the preview opens
    int previewPercent = 100;                         // with PreviewZoom::Percent
    Hook<void()> afterPreview;                        // the preview window closed

    // A run ticks `progress` per data row and per page laid out; core::Cancelled from it stops the
    // run, and an export then leaves no file behind. The calls without one show the job window
    // (ui::runJob, ShowJob::WhenLong) for a run that takes long; a stopped run ends quietly.
    Document prepare(); // full run, pages kept, not shown
    Document prepare(ui::IProgress& progress);
    void preview(QWidget* parent = nullptr);                 // run errors close the preview silently
    void print(int copies = 0);                              // 0: printer.copies; raises after-print
    void exportFile(const QString& path, FileFormat format); // no after-print
    void exportFile(const QString& path);                    // format by the file's extension
    void exportFile(const QString& path, FileFormat format, ui::IProgress& progress);
    RunTarget target() const { return m_target; } // what the current run goes to
    // The progress of the current run (nothing outside one), for a form's own preparation in its
    // before-print handler to tick per department or goods item; core::Cancelled from its check stops
    // the run like the engine's own ticks.
    ui::IProgress& progress() const;
    virtual QString documentTitle() const = 0;

protected:
    friend class PreviewDialog;
    friend class Composite;
    Document run(RunTarget target, ui::IProgress& progress);
    void printToPrinter(ui::IProgress& progress); // run to the printer, then after-print
    bool printJob(QWidget* owner);                // the same as a job; false when stopped
    virtual Document runOnce() = 0;
    virtual void raiseAfterPrint() = 0;
    RunTarget m_target = RunTarget::None;
    ui::IProgress* m_progress = nullptr;
};

FileFormat formatForPath(const QString& path);
// Written under a name of its own beside `path`, which it takes only when whole; `progress` ticks
// per page and may stop the writing, which then leaves no file.
void writeFile(const Document& doc, const QString& path, FileFormat format);
void writeFile(const Document& doc, const QString& path, FileFormat format, ui::IProgress& progress);

// The detail band printed as a sheet of labels: `columns` labels side by side, each `widthMm` wide
// (0: the body width shared out among them), `spacingMm` apart across and `rowSpacingMm` apart
// down the page. The first `firstLabel` places of the first sheet stay empty, for a sheet that was
// partly used before. A band printed between details starts a new row of labels under it.
struct LabelSheet {
    int columns = 1;
    double widthMm = 0;
    double spacingMm = 0;
    double rowSpacingMm = 0;
    int firstLabel = 0;
    bool active() const { return columns > 1 || firstLabel > 0; }
    double labelWidthMm(const PageSetup& page) const;
};

class Report : public Printable {
public:
    Report();
    ~Report() override;

    PageSetup page;
    LabelSheet labels;
    QString title;
    bool printIfEmpty = false;
    bool firstPageHeader = true; // the page header also on the first page
    bool lastPageFooter = false; // the page footer also on the last page
    RowsRef rows;                // the detail band's rows

    Hook<void()> beforePrint; // start of every run
    Hook<void()> afterPrint;  // end of a run to a printer only
    Hook<void()> onRow;       // each time a row becomes current
    Hook<void(int page)> onStartPage;
    Hook<QDateTime()> clock; // print date and time; now when unset

    // Title, page header/footer, column header, detail and summary: one of each kind
    // (core::Error otherwise). Group, sub-detail and child bands come from their own calls.
    Band* addBand(BandKind kind, const QString& name, double heightMm);
    Group* addGroup(const QString& name, const QStringList& fields, double headerMm = 0, double footerMm = 0);
    Group* addGroup(const QString& name, Hook<QVariant()> key, double headerMm = 0, double footerMm = 0);
    SubDetail* addSubDetail(const QString& name, Rows* rows, double heightMm);
    Sum* addSum(const QString& name, const QString& field, Group* resetGroup = nullptr);
    Sum* addSum(const QString& name, Hook<double()> valueOf, Group* resetGroup = nullptr);
    Sum* addCount(const QString& name, Group* resetGroup = nullptr);

    Band* band(BandKind kind) const;       // first band of that kind (not children)
    Band* band(const QString& name) const; // any band, children included
    Element* element(const QString& name) const;
    const std::vector<std::unique_ptr<Group>>& groups() const { return m_groups; }
    // In the order they were added; a group's and a sub-detail's bands stand together.
    const std::vector<std::unique_ptr<Band>>& bands() const { return m_bands; }
    const std::vector<std::unique_ptr<SubDetail>>& subDetails() const { return m_subs; }
    const std::vector<std::unique_ptr<Sum>>& sums() const { return m_sums; }

    // Readable by handlers during a run (mm from the page's top).
    int pageNumber() const;
    double currentYMm() const;
    double bodyBottomMm() const; // where the page footer's reserve starts
    int printedRows() const;     // detail rows printed so far
    bool running() const { return m_run != nullptr; }

    QString documentTitle() const override { return title; }

protected:
    Document runOnce() override;
    void raiseAfterPrint() override;

private:
    friend struct ReportRunner;
    Band* newBand(BandKind kind, const QString& name, double heightMm);
    std::vector<std::unique_ptr<Band>> m_bands;
    std::vector<std::unique_ptr<Group>> m_groups;
    std::vector<std::unique_ptr<SubDetail>> m_subs;
    std::vector<std::unique_ptr<Sum>> m_sums;
    struct ReportRunner* m_run = nullptr;
};

// Several reports in one preview, one print and one file.
class Composite : public Printable {
public:
    QString title;
    std::vector<Report*> reports;
    std::function<void()> addReports; // start of every run: may fill `reports` anew
    std::function<void()> afterPrint; // after the reports' own after-print, printer runs only
    // After each report of the list has been laid out, in order, in every run (preview, print, export):
    // where one report hands its totals to a later one.
    std::function<void(Report&)> afterEachReport;
    QString documentTitle() const override { return title; }

protected:
    Document runOnce() override;
    void raiseAfterPrint() override;
};

} // namespace rep
