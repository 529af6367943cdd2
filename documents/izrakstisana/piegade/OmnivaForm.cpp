/*
 * Runs the window that requests tracking numbers for the listed waybills and prints their labels.
 * The opener sets PavadzimjuISN, showEvent settles its value and clears the process list, and both
 * actions parse it again when they start. btTrackingClick gathers credentials and settings for
 * OmnivaTracking, whose lines come back through ProcesaZinojums. DrukatUzlimes takes nothing from
 * that run directly: it reads the numbers stored in the database, so labels can also be printed
 * later.
 */
#include "documents/izrakstisana/piegade/OmnivaForm.h"
#include "common/data/MainFormDati.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/logi/IzkartojumaFails.h"
#include "common/logi/Izskats.h"
#include "common/logi/TulkotLogu.h"
#include "common/output/Dizainers.h"
#include "documents/izrakstisana/piegade/Omniva.h"
#include "platform/core/Error.h"
#include "platform/db/Sql.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/Busy.h"
#include "platform/ui/Messages.h"
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QGridLayout>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

TOmniva* Omniva = nullptr;

TOmniva* GetOmniva(QWidget* owner, TMainFormDati& dati) {
    return ui::getOrCreate(Omniva, owner, dati);
}

TOmniva::TOmniva(QWidget* owner, TMainFormDati& dati)
    : ui::Form(owner, QStringLiteral("Omniva")), Sesija(dati) {
    setWindowTitle(QStringLiteral("Datu apmaiņa ar Omniva"));
    auto* g = new QGridLayout(this);
    const auto poga = [this](const char* vards, const char* teksts) {
        auto* b = new QPushButton(QString::fromUtf8(teksts), this);
        b->setObjectName(QLatin1String(vards));
        return b;
    };
    g->addWidget(btTracking = poga("btTracking", "Iegūt tracking Nr."), 0, 0);
    g->addWidget(btLabel = poga("btLabel", "Izdrukāt uzlīmi"), 0, 1);
    chkUzreizDrukat = new QCheckBox(QStringLiteral("Pēc Tracking uzreiz drukāt"), this);
    chkUzreizDrukat->setObjectName(QStringLiteral("chkUzreizDrukat"));
    g->addWidget(chkUzreizDrukat, 1, 0, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Process :"), this), 2, 0, 1, 2);
    lstProcess = new QListWidget(this);
    lstProcess->setObjectName(QStringLiteral("lstProcess"));
    lstProcess->setMinimumSize(560, 240);
    g->addWidget(lstProcess, 3, 0, 1, 3);
    g->addWidget(btClose = poga("btClose", "Aizvērt"), 4, 2);
    connect(btTracking, &QPushButton::clicked, this, [this] { btTrackingClick(); });
    connect(btLabel, &QPushButton::clicked, this, [this] { DrukatUzlimes(false); });
    // This button stores the print-at-once choice; the reject() calls in btTrackingClick close the
    // window without writing it.
    connect(btClose, &QPushButton::clicked, this, [this] {
        reg::RegKey k;
        if (k.openKey(reg::root() + QStringLiteral("\\Omniva"), true))
            k.writeBool(QStringLiteral("UzreizDrukat"), chkUzreizDrukat->isChecked());
        reject();
    });
    reg::RegKey k;
    // a missing key or value leaves the box unchecked
    if (k.openKey(reg::root() + QStringLiteral("\\Omniva"), false) &&
        k.valueExists(QStringLiteral("UzreizDrukat")))
        chkUzreizDrukat->setChecked(k.readBool(QStringLiteral("UzreizDrukat")));
    // Comes after the widgets are created and named, so that translation and font can reach them.
    TranslateForm(this);
    UzstaditFontu(this);
}

void TOmniva::showEvent(QShowEvent* e) {
    ui::Form::showEvent(e);
    // An opener that knows the window only by name can pass the keys as a property; once set, it
    // replaces the member at every show.
    if (property("PavadzimjuISN").isValid()) PavadzimjuISN = property("PavadzimjuISN").toString();
    // the number is kept in the waybill: grey for whom the rights table refuses that change
    btTracking->setEnabled(VarRakstit(Sesija.LietotajaDati(), RakstitajaVeids::Izrakstisana, Darbiba::Labot));
    lstProcess->clear();
}

void TOmniva::ProcesaZinojums(const QString& teksts) {
    lstProcess->addItem(teksts);
    // Making the newest line current scrolls the list to it.
    lstProcess->setCurrentRow(lstProcess->count() - 1);
}

void TOmniva::btTrackingClick() {
    db::Connection& c = *Sesija.ZOVADE_DB;
    const OmnivaPieeja p = OmnivaPieejasDati(c);
    OmnivaSaite s = OmnivaIestatijumi(p.Id);
    s.Klients = Klients;
    // Checked before the run: with a setting absent the reason is shown and the window closes
    // before any request.
    if (const QString k = OmnivaKavejums(p, s.Adrese); !k.isEmpty()) {
        ui::msg().show(k);
        reject();
        return;
    }
    try {
        // Lives inside the try block, so an error ends it during unwinding, before the message in
        // the handler opens.
        ui::Busy busy;
        OmnivaTracking(c, Sesija.LietotajaDati(), db::parseKeyList(PavadzimjuISN), p, s,
                       {Sesija.ISIORGTIRADR, Sesija.ISIORGVALSTS, Sesija.ISIORGVALSTSKODS, Sesija.ISIORGTEL,
                        Sesija.ISIORGNOS},
                       [this](const QString& z) { ProcesaZinojums(z); });
    } catch (const core::Error& e) {
        ui::msg().show(e.message());
        return;
    }
    // Reached whenever the run did not throw, even if single waybills were refused; the label
    // query takes just those that have a number.
    if (chkUzreizDrukat->isChecked()) {
        DrukatUzlimes(true);
        reject();
    }
}

QString TOmniva::DrukatUzlimes(bool uzreiz) {
    const UzlimjuVaicajums v = OmnivaUzlimjuDati(db::parseKeyList(PavadzimjuISN));
    const auto zinot = [](const QString& z) { ui::msg().show(z); };
    try {
        // The image is made before the report that shows it, from the number of the labels' first
        // row.
        const QString pirmais = OmnivaPirmaisNumurs(*Sesija.ZOVADE_DB, db::parseKeyList(PavadzimjuISN));
        QRKodsBitmap(pirmais, 8, QDir::current().filePath(QStringLiteral("QR_Tracking_no.bmp")));
        const QString izkartojums = IzkartojumaFails(QStringLiteral("Omniva.qr2"));
        // Without a layout file there is nothing to print, and the caller gets an empty text.
        if (izkartojums.isEmpty()) return {};
        return QRDesignReport(*Sesija.ZOVADE_DB, v, nullptr, 1, false, 0, 0, izkartojums, {}, uzreiz, zinot);
    } catch (const core::Error& e) {
        zinot(e.message());
        return {};
    }
}
