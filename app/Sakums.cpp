#include "app/Sakums.h"
#include "app/EnterPaswordForm.h"
#include "app/StartForm.h"
#include "common/data/Izskats.h"
#include "common/data/MainFormDati.h"
#include "common/helpers/Teksti.h"
#include "platform/core/Error.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/Messages.h"
#include <QApplication>
#include <QFont>
#if __has_include("app/MainForm.h")
#include "app/MainForm.h"
#define ZOVADE_HAVE_MAINFORM 1
#endif

bool PareizsDatumaFormats() {
    reg::RegKey r;
    if (!r.openKey(QStringLiteral("Control Panel\\International"), false)) return true;
    if (r.readString(QStringLiteral("sShortDate")) == QLatin1String("dd.MM.yyyy")) return true;
    ui::msg().show(QStringLiteral(
        "Datuma jābūt formātā dd.MM.yyyy\nTo iestāda Control panel -> Regional settings -> Date"));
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
    db::Query q(*MainFormDati->ZOVADE_DB,
                QStringLiteral("UPDATE O_LOGON SET END_TIME = :T, LOGOFF = :L WHERE ISN = :ISN"));
    q.setParam(u"T", QDateTime::currentDateTime())
        .setParam(u"L", logoff.left(1000))
        .setParam(u"ISN", sesijasIsn);
    q.exec();
    if (MainFormDati->ZOVADE_DB_TRAN().active()) MainFormDati->ZOVADE_DB_TRAN().commitRetaining();
}

int Palaist(const QStringList& arguments) {
    const QString args = arguments.join(QLatin1Char(' '));
    int rc = 0;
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
        QFont f = QApplication::font();
        f.setPointSize(d.FontaIzmers);
        QApplication::setFont(f, "QMenu");
        QApplication::setFont(f, "QMenuBar");
        UzstaditStilu(-1);
        StartForm = new TStartForm(nullptr);
        DalitKomandrindu(args, StartForm->CmdLietotajs, StartForm->CmdParole, StartForm->CmdDatuBaze);
        StartForm->show();
        StartForm->repaint();
        StartForm->FormActivate();
        if (EnterPasword && EnterPasword->IrPieteicies && d.ZOVADE_DB) {
#ifdef ZOVADE_HAVE_MAINFORM
            MainForm = new TMainForm(nullptr);
            if (MainForm->IrInicializets) {
                MainForm->show();
                rc = QApplication::exec();
            } else {
                AizvertStartForm();
                ui::msg().show(QStringLiteral(
                    "Kaut kas nav kārtība ar inicializācijas procesu, darbs tiek pārtraukts !!!"));
            }
#else
            AizvertStartForm();
#endif
        } else {
            rc = 1;
        }
        BeigtSesiju(EnterPasword ? EnterPasword->SesijasISN : 0, QStringLiteral("OK"));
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
