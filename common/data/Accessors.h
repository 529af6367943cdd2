#pragma once
#include <QHash>
#include <QString>
#include <QWidget>
#include <functional>

// Windows of higher libraries that lower ones open (a goods card opening a goods report).
// A lower library never includes a higher one's headers: the application registers each
// accessor here at start-up under the accessor's own name ("GetAtskZovade"), and the lower
// library calls it through OpenWindow. A name without an accessor gives null, so the caller
// can leave the command out or say so.
using WindowAccessor = std::function<QWidget*(QWidget* owner)>;

inline QHash<QString, WindowAccessor>& WindowAccessors() {
    static QHash<QString, WindowAccessor> accessors;
    return accessors;
}

inline void RegisterWindow(const QString& accessorName, WindowAccessor f) {
    WindowAccessors().insert(accessorName, std::move(f));
}

inline bool HasWindow(const QString& accessorName) {
    return bool(WindowAccessors().value(accessorName));
}

// Gets or creates the window (not shown); null when its library has not registered it.
inline QWidget* OpenWindow(const QString& accessorName, QWidget* owner) {
    const WindowAccessor f = WindowAccessors().value(accessorName);
    return f ? f(owner) : nullptr;
}
