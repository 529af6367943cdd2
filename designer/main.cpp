/*
 * Starts the designer program, handing it the arguments without the program's own name.
 */
#include "designer/KorvelaMain.h"
#include "platform/ui/Application.h"

int main(int argc, char** argv) {
    ui::Application app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Korvela"));
    return korvela::Palaist(app.arguments().mid(1));
}
