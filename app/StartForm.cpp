/*
 * Shows a frameless splash window and, on its first activation, runs the modal login and copies
 * the signed-in user's row of O_USERS into the shared MainFormDati. EnterPasword both marks that
 * the login has been started and carries its outcome in IrPieteicies, which a failed read of that
 * row turns back to false. MainFormDati must exist beforehand, and its ZOVADE_DB must be connected
 * once the login succeeds. Shown again later, the window only works out its place anew.
 */
#include "app/StartForm.h"
#include "app/DatuModulis.h"
#include "app/EnterPaswordForm.h"
#include "app/MainForm.h"
#include "common/data/Kludas.h"
#include "common/data/Valodas.h"
#include "common/helpers/Kodesana.h"
#include "platform/core/Clock.h"
#include "platform/ui/Modal.h"
#include "sesija/Kludas.h"
#include "sesija/SesijasLogi.h"
#include <QDate>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QShowEvent>
#include <QVBoxLayout>

TStartForm* StartForm = nullptr;

void AizvertStartForm() {
    if (StartForm && StartForm->isVisible()) StartForm->close();
}

TStartForm::TStartForm(QWidget* owner) : ui::Form(owner, QStringLiteral("StartForm")) {
    setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    resize(504, 213);
    auto* l = new QVBoxLayout(this);
    auto* title = new QLabel(QStringLiteral("<h1>Zovade</h1>"), this);
    title->setAlignment(Qt::AlignCenter);
    l->addWidget(title, 1);
    lblApaksa = new QLabel(this);
    lblApaksa->setObjectName(QStringLiteral("lblApaksa"));
    lblApaksa->setAlignment(Qt::AlignRight | Qt::AlignBottom);
    // Needs lblApaksa to exist already, as Tulkot() writes to it unchecked.
    Tulkot();
    l->addWidget(lblApaksa);
}

void TStartForm::showEvent(QShowEvent* e) {
    // Spontaneous show events come from the window system, such as a restore, and must not move
    // the window back to the middle.
    if (!e->spontaneous()) {
        const QWidget* galvenais = MainForm && MainForm->isVisible() ? MainForm : nullptr;
        const QScreen* ekrans = galvenais ? galvenais->screen() : screen();
        if (!ekrans) ekrans = QGuiApplication::primaryScreen();
        const QRect laukums =
            galvenais ? galvenais->frameGeometry() : (ekrans ? ekrans->availableGeometry() : QRect());
        if (laukums.isValid()) {
            // On a free area of 1920x1080 at (0, 0) the centre is (959, 539), so a 504x213 frame
            // gets its top left at (708, 433) before fitIntoScreen() has its say.
            QRect r(QPoint(), frameGeometry().size());
            r.moveCenter(laukums.center());
            move(ui::fitIntoScreen(r, ekrans ? ekrans->availableGeometry() : QRect()).topLeft());
        }
    }
    ui::Form::showEvent(e);
}

void TStartForm::Tulkot() {
    lblApaksa->setText(TranslateLine(QStringLiteral("StartForm"), QStringLiteral("lblApaksa"),
                                     QStringLiteral("Tirdzniecības un noliktavas uzskaite © %1"),
                                     {QString::number(core::today().year())}));
}

// Reached both from activated() and directly from Palaist(). The pointer is set before
// showModal(), so an activation during the login cannot open a second one, and a cancelled login
// is not offered again.
void TStartForm::FormActivate() {
    if (EnterPasword) return;
    EnterPasword = new TEnterPasword(this);
    EnterPasword->showModal();
    if (!EnterPasword->IrPieteicies) return;
    TMainFormDati& d = *MainFormDati;
    d.LietotajaVards = EnterPasword->shLietotajs->text();
    // Column i here fills fields[i], and admin[i] below is its value for ADMIN: the three lists
    // must keep the same order and length, and both loops' 17 must follow them.
    static const char* flags[] = {
        "DRIKST_BLACK",      "LAUTATBL",       "LAUTFREECENA",        "LAUTFREECENAPAKALP",
        "NELABOIEPCENU",     "NERADITIEPCENU", "NERIEPCENUIEZIM",     "VARZEMMINCEN",
        "TIKAILIETOTAJAKL",  "PARV_VISAS_NOD", "PECKLASIF_VISAS_NOD", "LAUTPASIZMBLOKPER",
        "SANPIESAISTPIEGAD", "APMIZRTEKDIENA", "NEBLOKPECIZDR",       "UZWWWNESUTIT",
        "NEMAINITAKCIJUCENU"};
    bool* fields[] = {&d.DRIKST_BLACK,      &d.LAUTATBL,       &d.LAUTFREECENA,        &d.LAUTFREECENAPAKALP,
                      &d.NELABOIEPCENU,     &d.NERADITIEPCENU, &d.NERIEPCENUIEZIM,     &d.VARZEMMINCEN,
                      &d.TIKAILIETOTAJAKL,  &d.PARV_VISAS_NOD, &d.PECKLASIF_VISAS_NOD, &d.LAUTPASIZMBLOKPER,
                      &d.SANPIESAISTPIEGAD, &d.APMIZRTEKDIENA, &d.NEBLOKPECIZDR,       &d.UZWWWNESUTIT,
                      &d.NEMAINITAKCIJUCENU};
    try {
        QStringList cols;
        for (const char* f : flags)
            cols << QLatin1String(f);
        db::Query q(*d.ZOVADE_DB,
                    QStringLiteral("SELECT IESPEJAS, GNOS, ISAGENTS, AIZLIEGTCENAS, %1 FROM O_USERS "
                                   "WHERE GNOS = :GNOS")
                        .arg(cols.join(QStringLiteral(", "))));
        // GNOS holds names in the form KodetTekstu() gives, so the search and the exact comparison
        // below both use that form.
        const QString gnos = KodetTekstu(d.LietotajaVards);
        q.setParam(u"GNOS", gnos);
        q.open();
        while (!q.eof() && q.field(u"GNOS").asString() != gnos)
            q.next();
        if (d.LietotajaVards == QLatin1String("ADMIN")) {
            // ADMIN's flags are fixed; only the blocked-period flag comes from the row
            const bool admin[] = {false, true, true,  true,  false, false, false, true, false,
                                  true,  true, false, false, false, true,  false, false};
            for (int i = 0; i < 17; ++i)
                *fields[i] = admin[i];
            // Has to follow the loop, which has just put admin[11], false, into this same field.
            d.LAUTPASIZMBLOKPER = q.field(u"LAUTPASIZMBLOKPER").asString() == QLatin1String("T");
            d.LietotajaTiesibas.clear();
            d.AizliegtasCenas.clear();
            d.LietotajaAgents = 0;
        } else {
            for (int i = 0; i < 17; ++i)
                *fields[i] = q.field(QString::fromLatin1(flags[i])).asString() == QLatin1String("T");
            d.LietotajaTiesibas = q.field(u"IESPEJAS").asString();
            d.LietotajaAgents = q.field(u"ISAGENTS").asInt();
            d.AizliegtasCenas = q.field(u"AIZLIEGTCENAS").asString();
        }
    } catch (const core::Error& e) {
        MyErrorHandle(
            d, QStringLiteral("TStartForm::FormActivate"),
            QStringLiteral("Nevarēju atvērt lietotāju tabulu (O_USERS), darbs tiek pārtraukts !!!\n\n") +
                e.message());
        // Palaist() reads this next and then does not create the main window.
        EnterPasword->IrPieteicies = false;
    }
    // the rows the translation adds from now on carry the signed-in user
    UzstaditSesijasTulkosanu(d);
    // Palaist() did this once before the login; now d holds the signed-in user.
    UzstaditSesijasIzskatu(d);
    UzstaditSesijasIzvadi(d);
}
