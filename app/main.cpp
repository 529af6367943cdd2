#include "app/Sakums.h"
#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zovade"));
    return Palaist(app.arguments().mid(1));
}
