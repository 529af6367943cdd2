/*
 * Brings the main window up: FormCreate sizes and titles it, loads the settings, checks the basic
 * classifier rows, applies the user's rights and then sets up the menu. FormActivate starts the
 * scheduled jobs once. A core::Error is shown in a box and ends the stage it occurs in, not the
 * program. IrInicializets and IrAktivizets record which stage has been completed.
 */
#include "app/AutomatiskieProcesi.h"
#include "app/DatuModulis.h"
#include "app/EnterPaswordForm.h"
#include "app/Logi.h"
#include "app/MainForm.h"
#include "app/StartForm.h"
#include "common/data/Klasifikatori.h"
#include "common/data/Vaicajumi.h"
#include "common/data/Valodas.h"
#include "common/logi/Izskats.h"
#include "common/numbering/Saraksti.h"
#include "platform/core/Clock.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include "platform/ui/Messages.h"
#include "sesija/Vaicajumi.h"
#include "settings/LietotajaIzvelne.h"
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMenuBar>
#include <QScreen>

namespace {

// The window toolkit's own error box: shown, and the work goes on.
void raditKluduStartaLaika(const QString& teksts) {
    ui::msg().show(teksts, QStringLiteral("Zovade"), ui::Icon::Error);
}

} // namespace

// Works in two stages, each with its own catch. A core::Error in the first returns with
// IrInicializets still false and skips the second; one in the second is only reported, and the
// window still counts as initialised.
void TMainForm::FormCreate() {
    IrInicializets = false;
    try {
        if (QScreen* s = QGuiApplication::primaryScreen()) {
            const QRect r = s->availableGeometry();
            move(r.left(), r.top());
            resize(r.width(), height());
        }
        IzvietotSadalitajus();

        const QString izmers = QString::number(MainFormDati->FontaIzmers);
        const int idx = cmbFontSize->findText(izmers, Qt::MatchExactly);
        if (idx >= 0) cmbFontSize->setCurrentIndex(idx);

        // Built on the present title, so a second run would append the user and database again.
        // The path is added in brackets only when it is neither empty nor the same as the name.
        const QString virsraksts =
            windowTitle() + QStringLiteral("     ") +
            TranslateLine(QStringLiteral("MainForm"), QStringLiteral("CaptionUser"),
                          QStringLiteral("Lietotājs :")) +
            QLatin1Char(' ') + MainFormDati->LietotajaVards + QStringLiteral("     ") +
            TranslateLine(QStringLiteral("MainForm"), QStringLiteral("CaptionDb"),
                          QStringLiteral("Datu bāze:")) +
            QLatin1Char(' ') + IzveletasDatuBazesNosaukums() +
            (IzveletasDatuBazesCels().isEmpty() || IzveletasDatuBazesCels() == IzveletasDatuBazesNosaukums()
                 ? QString()
                 : QStringLiteral(" (%1)").arg(QDir::toNativeSeparators(IzveletasDatuBazesCels())));
        setWindowTitle(virsraksts);

        MainFormDati->IeladetIestatijumus();

        db::Connection& c = *MainFormDati->ZOVADE_DB;
        db::SaveScope save(c);
        for (const char* t : {"N_PRGRUP", "N_PAPILDGRUP4", "N_KLGRUPPAP1", "N_USERGROUPS", "N_TIKLS"}) {
            const QString tabula = QString::fromLatin1(t);
            // A row found gives 1, so 0 stands for a missing row. The call is not told which table
            // lacked it.
            if (db::scalar<int>(c, QStringLiteral("SELECT ISN FROM %1 WHERE ISN=1").arg(tabula)) == 0)
                KlasifikatoruTabulas(MainFormDati->AutoSavienojums());
            // Done after the N_USERGROUPS check, so group 1 has been looked for before users
            // without a group are put in it.
            if (tabula == QLatin1String("N_USERGROUPS")) {
                db::Query q(
                    c, QStringLiteral(
                           "UPDATE O_USERS SET ISUSERGROUP=1 WHERE ISUSERGROUP=0 OR ISUSERGROUP IS NULL"));
                q.exec();
            }
        }

        MainFormDati->ProgrammasKatalogs = QDir::currentPath();
        IzveidotApmaksasKontus(GalvenaisSavienojums(*MainFormDati));
        // Reached only when the table checks and the account step passed; an earlier error leaves
        // the scope uncommitted.
        save.commit();

        IestatitTiesibas();
    } catch (const core::Error& e) {
        raditKluduStartaLaika(e.message());
        return;
    }
    IrInicializets = true;

    try {
        BloketVecasDienas();
        TIzvelnesKonfig* k =
            RaditIzvelnesKonfig(this, *MainFormDati->ZOVADE_DB, MainFormDati->LietotajaVards);
        k->Izvelne = MainMenu1;
        k->Kolonna = QStringLiteral("MENU_MAIN");
        k->IeladetManasIzvelnes();
        UzstaditFontu(this);
        edControl->setFocus();
    } catch (const core::Error& e) {
        raditKluduStartaLaika(e.message());
    }
}

void TMainForm::FormActivate() {
    if (IrAktivizets) return;
    try {
        // the pass runs the promotions (PalaistAkcijuParbaudes) in its place among the timers
        if (AutoProcesi) AutoProcesi->SaktAutomatiskosProcesus();
    } catch (const core::Error& e) {
        // the pass runs again at the next activation
        raditKluduStartaLaika(e.message());
        return;
    }
    // Set only after the pass ended without error, or when there is no AutoProcesi.
    IrAktivizets = true;
}

// The setting is read outside the try, so a failed read reaches the caller, while a failed update
// is dropped. Zero or less switches the blocking off.
void BloketVecasDienas(db::Connection& c, const QDate& sodiena) {
    const int n = db::scalar<int>(c, QStringLiteral("SELECT ISIBLOKDIENAS FROM N_ISI"));
    if (n <= 0) return;
    try {
        db::SaveScope save(c);
        db::Query q(c, QStringLiteral("UPDATE O_DIENAS SET FLAG='T' WHERE DATUMS<:DATUMS"));
        // n counts the days left unflagged, today included: with n = 3 on 10 May the limit is 8
        // May, so 7 May and earlier get the flag.
        q.setParam(u"DATUMS", sodiena.addDays(-n + 1));
        q.exec();
        save.commit();
    } catch (const core::Error&) {
        // a lock that did not take holds nothing up: the next start tries again
    }
}

void TMainForm::BloketVecasDienas() {
    ::BloketVecasDienas(*MainFormDati->ZOVADE_DB, core::today());
}

// The promotion runs are a step of the scheduled jobs' start-up pass, which runs them in their
// place among the timers; this runs the step alone.
void TMainForm::PalaistAkcijuParbaudes() {
    if (AutoProcesi) AutoProcesi->PalaistAkcijuParbaudes();
}
