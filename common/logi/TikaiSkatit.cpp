#include "common/logi/TikaiSkatit.h"
#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTextEdit>

namespace {
// the widgets this helper made read-only or grey, so that giving back touches only those
constexpr const char* kAizsleguRO = "TikaiSkatitRO";
constexpr const char* kAizsleguIzsl = "TikaiSkatitIzsl";
} // namespace

void TikaiSkatit(QWidget* kur, bool tikaiSkatit) {
    for (QWidget* w : kur->findChildren<QWidget*>()) {
        if (w->window() != kur->window()) continue; // a dialog it owns is a window of its own
        const auto lasams = [&](auto* e) {
            if (tikaiSkatit && !e->isReadOnly()) {
                e->setReadOnly(true);
                e->setProperty(kAizsleguRO, true);
            } else if (!tikaiSkatit && e->property(kAizsleguRO).toBool()) {
                e->setReadOnly(false);
                e->setProperty(kAizsleguRO, QVariant());
            }
        };
        if (auto* e = qobject_cast<QLineEdit*>(w)) {
            // an editable combo box's own line goes with its box
            if (!qobject_cast<QComboBox*>(w->parentWidget()) &&
                !qobject_cast<QAbstractSpinBox*>(w->parentWidget()))
                lasams(e);
        } else if (auto* t = qobject_cast<QPlainTextEdit*>(w)) {
            lasams(t);
        } else if (auto* t2 = qobject_cast<QTextEdit*>(w)) {
            lasams(t2);
        } else if (qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractSpinBox*>(w) ||
                   qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) {
            if (tikaiSkatit && w->isEnabled()) {
                w->setEnabled(false);
                w->setProperty(kAizsleguIzsl, true);
            } else if (!tikaiSkatit && w->property(kAizsleguIzsl).toBool()) {
                w->setEnabled(true);
                w->setProperty(kAizsleguIzsl, QVariant());
            }
        }
    }
}
