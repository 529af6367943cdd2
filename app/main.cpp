#include "common/MainFormDati.h"
#include "platform/core/NumberFormat.h"
#include "schema/tool/Schema.h"
#include <QApplication>
#include <QTextStream>

// Start-up: until the login and the main window exist, the program opens the
// database it is given, loads the settings as a login would and says what it found.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zovade"));
    QTextStream out(stdout), err(stderr);
    const QStringList args = app.arguments().mid(1);
    if (args.isEmpty()) {
        err << "Lietošana: zovade DATU_BĀZE\n";
        return 2;
    }
    TMainFormDati dati;
    MainFormDati = &dati;
    try {
        const QString path = args.first();
        const QString password = AdministratoraParole(QStringLiteral("GALVENĀ DATU BĀZE"));
        dati.PieslegtZOVADE_DB(path, password);
        dati.PieslegtFdc(path, password);
        out << "Datu bāze: " << path << "\n";
        out << "Rakstzīmju kopa: " << (dati.DbUTF8 ? "UTF8" : "8 bitu (1257)") << "\n";
        out << "Struktūras versija: " << schema::appliedVersion(*dati.ZOVADE_DB) << "\n";
        out << "Uzņēmums: " << dati.ISIORGNOS << " (" << dati.ISIREGNR << ")\n";
        out << "Preces: " << db::scalar<int>(*dati.ZOVADE_DB, QStringLiteral("SELECT COUNT(*) FROM N_KLPREC")) << ", klienti: "
            << db::scalar<int>(*dati.ZOVADE_DB, QStringLiteral("SELECT COUNT(*) FROM N_KLIENT")) << "\n";
    } catch (const core::Error& e) {
        err << "Nevaru atvērt datu bāzi !!!" << e.message() << "\n";
        MainFormDati = nullptr;
        return 1;
    }
    dati.Atvienot();
    MainFormDati = nullptr;
    return 0;
}
