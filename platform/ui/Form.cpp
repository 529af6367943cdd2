#include "platform/ui/Form.h"
#include "platform/ui/Modal.h"
#include <QEvent>
#include <QVector>
#include <QWindow>

namespace ui {

namespace {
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
    unregisterForm(this);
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

bool Form::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate) activated();
    return QDialog::event(e);
}

void Form::showEvent(QShowEvent* e) {
    ensureCreated();
    QDialog::showEvent(e);
}

} // namespace ui
