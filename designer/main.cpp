#include "designer/KorvelaMain.h"
#include "platform/ui/Application.h"

int main(int argc, char** argv) {
    ui::Application app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Korvela"));
    TKorvelaMain forma(app.arguments().mid(1));
    forma.setBeigas([] { QCoreApplication::quit(); });
    forma.show();
    app.exec();
    return 0;
}
