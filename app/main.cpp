#include "app/Sakums.h"
#include "platform/ui/Application.h"

int main(int argc, char** argv) {
    // Without TZ the C library looks at the zone file again on every local-time conversion, which
    // document writers and price lookups do per line; the zone is fixed for the program's run.
    if (!qEnvironmentVariableIsSet("TZ")) qputenv("TZ", ":/etc/localtime");
    ui::Application app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zovade"));
    return Palaist(app.arguments().mid(1));
}
