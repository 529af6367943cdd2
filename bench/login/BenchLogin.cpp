// A sign-in on the demo firm in each of the three languages, as the clerk signs in: the login dialog
// made, the language chosen in its box, "OK", and the main window made and shown; the languages taken
// in turn, each round in another order, so that the load of the machine and the engine's first attach
// fall on all alike. bench_login [rounds]. Target: the English sign-in within 1.25 × the slower of the
// Latvian and the Russian one. First of all the fresh firm's first sign-in, in English, with the
// text rows it wrote.
#include "../BenchDataModule.h"
#include "app/DatuModulis.h"
#include "app/EnterPaswordForm.h"
#include "app/MainForm.h"
#include "platform/registry/RegKey.h"
#include <QComboBox>
#include <QTemporaryDir>
#include <map>

namespace {

double pieteikties(int valoda) {
    QElapsedTimer t;
    t.start();
    auto* login = new TEnterPasword(nullptr);
    login->cmbDatuBaze->setCurrentIndex(login->cmbDatuBaze->findText(QStringLiteral("FIRMA")));
    login->cmbLanguage->setCurrentIndex(valoda);
    login->btOKClick();
    if (!login->IrPieteicies) throw std::runtime_error("the sign-in was refused");
    auto* galvenais = new TMainForm(nullptr);
    galvenais->show();
    QApplication::processEvents();
    const double ms = t.nsecsElapsed() / 1e6;
    delete galvenais;
    delete login;
    return ms;
}

void bench(int reizes) {
    QTemporaryDir dir;
    reg::setFile(dir.filePath(QStringLiteral("Kalnavo.ini")));
    const QString cels = dir.filePath(QStringLiteral("DEMO.FDB"));
    {
        db::ConnectParams p;
        p.database = cels;
        auto c = schema::createDatabase(p);
        schema::fillDemo(*c);
        c->shared().commit();
    }
    {
        reg::RegKey r;
        r.openKey(reg::root() + QStringLiteral("\\Bazes"), true);
        r.writeString(QStringLiteral("FIRMA"), cels);
    }
    TMainFormDati dati;
    UzstaditProgrammasSesiju(&dati);
    static const char* const nosaukumi[] = {"Latvian", "English", "Russian"};
    std::map<int, std::vector<double>> laiki;
    // The fresh firm's first sign-in is in English, as a clerk's first day may be: it pays the
    // engine's first attach and writes the rows of the texts the firm has none for yet.
    const auto rindas = [&] {
        db::ConnectParams p;
        p.database = cels;
        auto c = db::Connection::attach(p);
        return db::scalar<int>(*c, "SELECT COUNT(*) FROM N_VALODAS");
    };
    const int pirms = rindas();
    const double pirmais = pieteikties(1);
    std::printf("first sign-in, English, on the fresh firm: %.1f ms, %d text rows added\n", pirmais,
                rindas() - pirms);
    for (int i = 0; i < reizes; ++i)
        for (int k = 0; k < 3; ++k) {
            const int valoda = (i + k) % 3;
            laiki[valoda].push_back(pieteikties(valoda));
        }
    std::map<int, double> med;
    for (auto& [valoda, v] : laiki) {
        med[valoda] = mediana(v);
        std::printf("%-8s sign-in and main window: median %7.1f ms of %d\n", nosaukumi[valoda], med[valoda],
                    int(v.size()));
    }
    const double citas = std::max(med[0], med[2]);
    std::printf("English / slower of Latvian and Russian: %.2f (target <= 1.25)\n", med[1] / citas);
    dati.Atvienot();
    UzstaditProgrammasSesiju(nullptr);
    reg::setFile({});
}

} // namespace

int main(int argc, char** argv) {
    const int reizes = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
    return BenchMain(argc, argv, [reizes] { bench(reizes); });
}
