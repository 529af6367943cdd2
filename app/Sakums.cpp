#include "app/Sakums.h"
#include "app/DatuModulis.h"
#include "app/EnterPaswordForm.h"
#include "app/StartForm.h"
#include "common/data/Kludas.h"
#include "common/data/LoguRegistrs.h"
#include "common/data/Valodas.h"
#include "common/helpers/Teksti.h"
#include "common/logi/Izskats.h"
#include "common/output/Excelexport.h"
#include "platform/core/Clock.h"
#include "platform/core/Error.h"
#include "platform/db/SaveScope.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/Application.h"
#include "platform/ui/Form.h"
#include "platform/ui/Messages.h"
#include "sesija/Kludas.h"
#include "sesija/SesijasLogi.h"
#include <QApplication>
#include <QDebug>
#include <QDialog>
#include <QFont>
#include <QPointer>
#include <QSocketNotifier>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>
#if __has_include("app/MainForm.h")
#include "app/MainForm.h"
#define ZOVADE_HAVE_MAINFORM 1
#endif

namespace {
int g_beiguSignali[2] = {-1, -1};
volatile sig_atomic_t g_beiguSignalsSanemts = 0;

void beiguSignals(int sig) {
    if (g_beiguSignalsSanemts) {
        // a second signal while the first is not handled (a hung or loop-less program) ends it at once
        ::signal(sig, SIG_DFL);
        ::raise(sig);
        return;
    }
    g_beiguSignalsSanemts = 1;
    const char c = 1;
    [[maybe_unused]] const ssize_t n = ::write(g_beiguSignali[1], &c, 1);
}
} // namespace

void UztvertBeiguSignalus() {
    if (g_beiguSignali[0] < 0) {
        if (::pipe2(g_beiguSignali, O_CLOEXEC | O_NONBLOCK) != 0) return;
        auto* n = new QSocketNotifier(g_beiguSignali[0], QSocketNotifier::Read, qApp);
        QObject::connect(n, &QSocketNotifier::activated, n, [] {
            char buf[16];
            while (::read(g_beiguSignali[0], buf, sizeof buf) > 0) {
            }
            // a termination (a logout, a shutdown) waits on no box from here on, whatever the end
            // meets (a server gone): each goes to the program's log, each question gets its default
            static ui::MessagesToLine bezLogiem([](const QString& rinda) { qWarning().noquote() << rinda; });
            // as "Beigt darbu" does; a dialog still open (the login) is closed first, since
            // quitting reaches only a running main loop
            if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) d->reject();
            QCoreApplication::exit(0);
        });
    }
    struct sigaction sa {};
    sa.sa_handler = beiguSignals;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &sa, nullptr);
    ::sigaction(SIGINT, &sa, nullptr);
    ::sigaction(SIGHUP, &sa, nullptr);
}

void UztvertLoguKludas() {
    ui::setEventErrorHandler([](const QString& kur, const QString& zinojums, const QString& sikak) {
        // the sign-in and start windows run before the registry is handed the shell's session,
        // which is connected already; before either there is no error table to write to
        TMainFormDati* d = ProgrammasLogi().DatiJaIr();
        if (!d) d = MainFormDati;
        if (d)
            MyErrorHandle(*d, kur, zinojums, sikak);
        else
            RaditKludu(kur, zinojums);
    });
}

bool PareizsDatumaFormats() {
    reg::RegKey r;
    if (!r.openKey(QStringLiteral("Control Panel\\International"), false)) return true;
    if (r.readString(QStringLiteral("sShortDate")) == QLatin1String("dd.MM.yyyy")) return true;
    ui::msg().show(TranslateLine(
        QStringLiteral("StartForm"), QStringLiteral("DatumaFormats1"),
        QStringLiteral(
            "Datuma jābūt formātā dd.MM.yyyy\nTo iestāda Control panel -> Regional settings -> Date")));
    return false;
}

void DalitKomandrindu(const QString& arguments, QString& lietotajs, QString& parole, QString& datuBaze) {
    const QString sep = QStringLiteral(",");
    lietotajs = DalaNoTeksta(arguments, 1, 1, sep).toString();
    parole = DalaNoTeksta(arguments, 2, 1, sep).toString();
    datuBaze = DalaNoTeksta(arguments, 3, 1, sep).toString();
}

void BeigtSesiju(int sesijasIsn, const QString& logoff) {
    if (!MainFormDati || !MainFormDati->ZOVADE_DB) return;
    db::SaveScope save(*MainFormDati->ZOVADE_DB);
    db::Query q(*MainFormDati->ZOVADE_DB,
                QStringLiteral("UPDATE O_LOGON SET END_TIME = :T, LOGOFF = :L WHERE ISN = :ISN"));
    q.setParam(u"T", core::now()).setParam(u"L", logoff.left(1000)).setParam(u"ISN", sesijasIsn);
    q.exec();
    save.commit();
}

void AizvertLogus(QWidget* galvenais) {
    QList<QPointer<QWidget>> citi;
    for (QWidget* w : ui::openForms())
        // the start form stays: its login dialog holds the session that is closed after this
        if (w != galvenais && w != StartForm && !w->parentWidget()) citi << w;
    for (QPointer<QWidget>& w : citi)
        delete w.data();
    delete galvenais; // the windows it owns go with it
}

int Palaist(const QStringList& arguments) {
    const QString args = arguments.join(QLatin1Char(' '));
    int rc = 0;
    UztvertLoguKludas();
    // the working copies of the firm's data (a database copy, a document handed to another program)
    // and this run's own folder go when the program ends, however it ends
    struct DarbaKopijuTirisana {
        ~DarbaKopijuTirisana() { DokumentuIzvade::DzestDarbaKopijas(); }
    } tirisana;
    try {
        if (!PareizsDatumaFormats()) return 1;
        if (!MainFormDati) MainFormDati = new TMainFormDati;
        TMainFormDati& d = *MainFormDati;
        d.FontaIzmers = 12;
        {
            reg::RegKey r;
            if (r.openKey(reg::root() + QStringLiteral("\\Setup"), false)) {
                try {
                    d.FontaIzmers = r.readInteger(QStringLiteral("FontSize"));
                } catch (const reg::Error&) {
                }
            }
        }
        UzstaditSesijasIzskatu(d);
        QFont f = QApplication::font();
        f.setPointSize(d.FontaIzmers);
        QApplication::setFont(f, "QMenu");
        QApplication::setFont(f, "QMenuBar");
        UzstaditStilu(-1);
        StartForm = new TStartForm(nullptr);
        DalitKomandrindu(args, StartForm->CmdLietotajs, StartForm->CmdParole, StartForm->CmdDatuBaze);
        UztvertBeiguSignalus();
        StartForm->show();
        StartForm->repaint();
        StartForm->FormActivate();
        // the database engine sets its own handlers at the first attach: ours take their place again
        UztvertBeiguSignalus();
        if (EnterPasword && EnterPasword->IrPieteicies && d.ZOVADE_DB) {
#ifdef ZOVADE_HAVE_MAINFORM
            MainForm = new TMainForm(nullptr);
            if (MainForm->IrInicializets) {
                MainForm->show();
                AizvertStartForm();
                if (!g_beiguSignalsSanemts) rc = QApplication::exec();
                AizvertLogus(MainForm);
            } else {
                AizvertStartForm();
                ui::msg().show(TranslateLine(
                    QStringLiteral("StartForm"), QStringLiteral("Inicializacija1"),
                    QStringLiteral(
                        "Kaut kas nav kārtība ar inicializācijas procesu, darbs tiek pārtraukts !!!")));
            }
#else
            AizvertStartForm();
#endif
        } else if (!EnterPasword || !EnterPasword->Aizverts) {
            rc = 1;
        }
        BeigtSesiju(EnterPasword ? EnterPasword->SesijasISN : 0, QStringLiteral("OK"));
        d.Atvienot();
    } catch (const core::Error& e) {
        try {
            BeigtSesiju(EnterPasword ? EnterPasword->SesijasISN : 0, e.message());
        } catch (...) {
        }
        ui::msg().show(e.message(), QStringLiteral("Zovade"), ui::Icon::Error);
        return 1;
    } catch (const std::exception& e) {
        try {
            BeigtSesiju(EnterPasword ? EnterPasword->SesijasISN : 0, QString::fromLocal8Bit(e.what()));
        } catch (...) {
        }
        ui::msg().show(QString::fromLocal8Bit(e.what()), QStringLiteral("Zovade"), ui::Icon::Error);
        return 1;
    }
    return rc;
}
