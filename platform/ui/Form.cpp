#include "platform/ui/Form.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Modal.h"
#include <QDateTime>
#include <QEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>
#include <QStyle>
#include <QTableView>
#include <QVector>
#include <QWindow>

namespace ui {

namespace {
// How long after its show a window's activation counts as the one the show has already done.
constexpr qint64 kActivationAfterShowMs = 2000;

QVector<QWidget*>& formList() {
    static QVector<QWidget*> list;
    return list;
}
} // namespace

void registerForm(QWidget* w) {
    if (!w || formList().contains(w)) return;
    formList().append(w);
    QObject::connect(w, &QObject::destroyed, [w] { formList().removeAll(w); });
}

void unregisterForm(QWidget* w) {
    formList().removeAll(w);
}

QList<QWidget*> openForms() {
    return QList<QWidget*>(formList().begin(), formList().end());
}

void setFontSize(QWidget* w, int points) {
    if (!w || points <= 0) return;
    QFont f = w->font();
    f.setPointSize(points);
    w->setFont(f);
}

Form::Form(QWidget* owner, const QString& formName) : QDialog(owner) {
    setObjectName(formName);
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    registerForm(this);
}

Form::~Form() {
    // a window hidden before wrote its layouts then; the grids keep what they showed if the
    // window has already let go of their data
    if (m_restored && isVisible()) saveLayouts();
    unregisterForm(this);
}

QRect fitIntoScreen(QRect r, const QRect& screen) {
    if (!screen.isValid()) return r;
    r.setWidth(qMin(r.width(), screen.width()));
    r.setHeight(qMin(r.height(), screen.height()));
    r.moveLeft(qBound(screen.left(), r.left(), screen.right() + 1 - r.width()));
    r.moveTop(qBound(screen.top(), r.top(), screen.bottom() + 1 - r.height()));
    return r;
}

QWidget* addScrollingPart(QWidget* window, QBoxLayout* outer) {
    auto* area = new QScrollArea(window);
    area->setObjectName(QStringLiteral("ritinat"));
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    auto* content = new QWidget(area);
    area->setWidget(content);
    outer->addWidget(area, 1);
    return content;
}

void sizeToScrollingPart(QWidget* window, QWidget* content, QWidget* below) {
    QWidget* viewport = content->parentWidget();
    auto* area = qobject_cast<QScrollArea*>(viewport ? viewport->parentWidget() : nullptr);
    const int bar = area ? area->verticalScrollBar()->sizeHint().width() : 0;
    const QSize h = content->sizeHint();
    window->resize(qMin(h.width() + bar + 24, 1260),
                   qMin(h.height() + (below ? below->sizeHint().height() : 0) + 24, 760));
}

QString Form::geometryKey() const {
    return m_geometryKey.isEmpty() ? QStringLiteral("\\FormSetup\\") + objectName() : m_geometryKey;
}

void Form::saveLayouts() {
    for (Grid* g : Grid::gridsOf(this))
        if (g->layoutRestored()) g->saveLayout();
    if (m_ownGeometry || (objectName().isEmpty() && m_geometryKey.isEmpty())) return;
    // a maximised or minimised window keeps the normal size it had before
    if (isMaximized() || isMinimized() || isFullScreen()) return;
    try {
        reg::RegKey k;
        if (!k.openKey(reg::root() + geometryKey(), true)) return;
        k.writeInteger(QStringLiteral("Left"), x());
        k.writeInteger(QStringLiteral("Top"), y());
        if (m_ownSize) return;
        k.writeInteger(QStringLiteral("Width"), width());
        k.writeInteger(QStringLiteral("Height"), height());
    } catch (...) {
        // a size not kept costs the user nothing but the arrangement
    }
}

namespace {
// A plain table (not a kit grid, whose titles wrap and whose widths the user keeps) starts with each
// column as wide as its one-line title needs, whatever language the title is in.
void widenPlainTitles(QWidget* w) {
    for (QTableView* t : w->findChildren<QTableView*>()) {
        if (dynamic_cast<Grid*>(t) || !t->model()) continue;
        QHeaderView* h = t->horizontalHeader();
        if (!h || dynamic_cast<WrapHeader*>(h)) continue;
        const QFontMetrics fm = h->fontMetrics();
        const int margin = 2 * h->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, h);
        for (int l = 0; l < h->count(); ++l) {
            if (h->isSectionHidden(l) || h->sectionSize(l) <= 0) continue;
            const int need =
                fm.horizontalAdvance(t->model()->headerData(l, Qt::Horizontal).toString()) + margin;
            if (need > h->sectionSize(l)) h->resizeSection(l, need);
        }
    }
}
} // namespace

void Form::restoreLayouts() {
    m_restored = true;
    widenPlainTitles(this);
    for (Grid* g : Grid::gridsOf(this))
        if (!g->layoutRestored()) g->restoreLayout();
    if (m_ownGeometry || (objectName().isEmpty() && m_geometryKey.isEmpty())) return;
    try {
        reg::RegKey k;
        if (!k.openKey(reg::root() + geometryKey(), false)) return;
        const auto value = [&k](const char* name, int& v) {
            const QString n = QLatin1String(name);
            if (!k.valueExists(n)) return false;
            v = k.readInteger(n);
            return true;
        };
        int left = x(), top = y(), w = width(), h = height();
        const bool placed = value("Left", left) && value("Top", top);
        const bool sized = !m_ownSize && value("Width", w) && value("Height", h) && w > 0 && h > 0;
        if (!placed && !sized) return;
        if (sized) resize(w, h); // never below the window's own minimum
        // the window's frame counts: its title bar is what the user takes it by
        const QSize frame = frameGeometry().size() - size();
        QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
        const QRect r =
            fitIntoScreen(QRect(QPoint(left, top), size() + frame), s ? s->availableGeometry() : QRect());
        // a window that keeps its own size is only moved: its title bar comes onto the screen
        if (!m_ownSize && r.size() != size() + frame) resize(r.size() - frame);
        move(r.topLeft());
    } catch (...) {
        // the designed size stays
    }
}

void Form::ensureCreated() {
    if (m_created) return;
    m_created = true;
    created();
}

int Form::showModal(QWidget* popupParent) {
    ensureCreated();
    // kept above the caller's window, like a list popped up from it
    if (popupParent && popupParent->window()->windowHandle()) {
        winId();
        if (windowHandle()) windowHandle()->setTransientParent(popupParent->window()->windowHandle());
    }
    return modal().run(*this);
}

void Form::showNonModal() {
    ensureCreated();
    setModal(false);
    if (isMinimized()) showNormal();
    show();
    raise();
    activateWindow();
}

void Form::done(int r) {
    if (!closing()) return;
    QDialog::done(r);
}

void Form::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier && cancelEntry()) {
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

bool Form::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate) {
        const bool doneByShow =
            m_activatedByShowAt >= 0 &&
            QDateTime::currentMSecsSinceEpoch() - m_activatedByShowAt < kActivationAfterShowMs;
        m_activatedByShowAt = -1;
        if (!doneByShow) activated();
    }
    return QDialog::event(e);
}

void Form::showEvent(QShowEvent* e) {
    ensureCreated();
    if (!m_restored && !e->spontaneous()) restoreLayouts();
    QDialog::showEvent(e);
    if (!e->spontaneous() && !isActiveWindow()) {
        m_activatedByShowAt = QDateTime::currentMSecsSinceEpoch();
        activated();
    }
}

void Form::hideEvent(QHideEvent* e) {
    m_activatedByShowAt = -1;
    if (m_restored && !e->spontaneous()) saveLayouts();
    QDialog::hideEvent(e);
}

} // namespace ui
