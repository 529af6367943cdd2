#pragma once
#include <QBoxLayout>
#include <QDialog>
#include <QList>
#include <QPointer>
#include <QRect>

namespace ui {

// The base of every window: a dialog whose object name is the form's name (used
// by translation and the registry), shown modally through ui::modal() or
// non-modally as a register. Every form is listed among the open windows from
// construction to destruction, so a change of font size reaches all of them.
//
// What the user arranges is kept without the window doing anything: when the
// form is first shown it takes back its size and place (fitted to the screen)
// and every grid of it its layout (Grid::restoreLayout, unless the window did
// that itself before); when it is closed or destroyed after being shown it
// writes them again. Size and place are the integers "Left", "Top", "Width"
// and "Height" of the key geometryKey().
class Form : public QDialog {
public:
    Form(QWidget* owner, const QString& formName);
    ~Form() override;

    // Runs the window modally through ui::modal() (tests answer without blocking).
    // popupParent, when given, is the window it stays above.
    int showModal(QWidget* popupParent = nullptr);
    // Shows a register: a minimised window comes back to its normal state and is raised.
    void showNonModal();
    // Runs created() once; showing does it by itself.
    void ensureCreated();
    bool isCreated() const { return m_created; }

    // The key below the registry root (beginning with a backslash) that keeps the size and place;
    // by default "\FormSetup\" + the form's name. A window that kept its size under a key of its
    // own names that key, so the sizes users stored there still count.
    void setGeometryKey(const QString& keySuffix) { m_geometryKey = keySuffix; }
    // For a window whose size and place follow rules of its own (it reads and writes them itself):
    // the form then keeps only its grids' layouts.
    void keepOwnGeometry() { m_ownGeometry = true; }
    // For a window whose size follows a rule of its own while its place is the user's: the form keeps
    // the place (and the grids' layouts), the window its size.
    void keepOwnSize() { m_ownSize = true; }
    QString geometryKey() const;
    // Writes the size and place and the layout of every grid of the window now.
    void saveLayouts();

protected:
    // Once, before the window is first shown.
    virtual void created() {}
    // Each time the window is shown and each time it becomes the active window again. A window
    // manager may activate a new window late or never (focus-stealing prevention), so what this sets
    // up, such as the commands the user's rights allow, must not wait for the activation.
    virtual void activated() {}
    // Asked before the window closes; false keeps it open.
    virtual bool closing() { return true; }
    // Asked when Escape would close the window: a window with an entry open (a new or edited line or
    // record) gives it up instead and stays open (true), as leaving the entry any other way does.
    virtual bool cancelEntry() { return false; }

    void done(int r) override;
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    void restoreLayouts();
    bool m_created = false;
    bool m_restored = false;
    // When the show ran activated() for an activation still to come: that activation, arriving soon
    // after, is not run twice.
    qint64 m_activatedByShowAt = -1;
    QString m_geometryKey;
    bool m_ownGeometry = false;
    bool m_ownSize = false;
};

// `r` moved (and, when larger, shrunk) so that it lies wholly within `screen`.
QRect fitIntoScreen(QRect r, const QRect& screen);

// For a window taller than a small screen once its data fill it: a frameless scrolling part added to
// `outer` (stretched), whose content widget is returned for the fields; what is added to `outer`
// after it (the buttons) stays below, always in sight.
QWidget* addScrollingPart(QWidget* window, QBoxLayout* outer);
// Sizes the window to its scrolling part's content and the widget `below` it, within a 1280x800 screen.
void sizeToScrollingPart(QWidget* window, QWidget* content, QWidget* below);

// The process-wide list of open windows, in the order they were registered. A
// window leaves it when it is destroyed. Registering twice changes nothing.
void registerForm(QWidget* w);
void unregisterForm(QWidget* w);
QList<QWidget*> openForms();
// Font size in points for a window and everything in it that does not set its own.
void setFontSize(QWidget* w, int points);

// Get-or-create accessor: creates the window on the first call with the given
// owner, keeps it in `slot` (cleared again when the window is destroyed) and
// returns it without showing it.
template <class T, class... Args> T* getOrCreate(T*& slot, QWidget* owner, Args&&... args) {
    if (!slot) {
        slot = new T(owner, std::forward<Args>(args)...);
        T** where = &slot;
        QObject::connect(slot, &QObject::destroyed, [where] { *where = nullptr; });
    }
    return slot;
}

} // namespace ui
