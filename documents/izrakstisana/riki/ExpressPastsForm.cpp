/*
 * Runs the window that exchanges parcels with the courier service for the waybills its opener has
 * listed. Each of the three action buttons hands a lambda to the shared Darbiba, which loads the
 * key and address, parses the waybill keys, runs the lambda as a job and shows a core::Error as a
 * message. The request functions report through ProcesaZinojums into the process list, and the
 * files they return are opened afterwards. One window object is kept between shows, so the key
 * list and the state of the tracking button are set again on each opening.
 */
#include "documents/izrakstisana/riki/ExpressPastsForm.h"
#include "common/data/MainFormDati.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/logi/Izskats.h"
#include "common/logi/TulkotLogu.h"
#include "common/output/Excelexport.h"
#include "documents/izrakstisana/riki/ExpressPasts.h"
#include "platform/core/Error.h"
#include "platform/db/Sql.h"
#include "platform/proc/Proc.h"
#include "platform/ui/Busy.h"
#include "platform/ui/Messages.h"
#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>

namespace {

QPushButton* epPoga(QWidget* w, const char* vards, const QString& teksts) {
    auto* b = new QPushButton(teksts, w);
    // The object name is set apart from the visible text, so the button can still be found by name
    // when its caption changes.
    b->setObjectName(QLatin1String(vards));
    return b;
}

} // namespace

TExpressPasts::TExpressPasts(QWidget* owner, TMainFormDati& dati)
    : ui::Form(owner, QStringLiteral("ExpressPasts")), Sesija(dati) {
    setWindowTitle(QStringLiteral("Datu apmaiņa ar ExpressPasts"));
    auto* g = new QGridLayout(this);
    g->addWidget(btTracking = epPoga(this, "btTracking", QStringLiteral("Iegūt tracking Nr.")), 0, 0);
    g->addWidget(btLabel = epPoga(this, "btLabel", QStringLiteral("Iegūt Label failus")), 0, 1);
    g->addWidget(btManifests = epPoga(this, "btManifests", QStringLiteral("Iegūt Manifest failus")), 0, 2);
    auto* l = new QLabel(QStringLiteral("Process :"), this);
    l->setObjectName(QStringLiteral("Label1"));
    g->addWidget(l, 1, 0, 1, 3);
    lstProcess = new QListWidget(this);
    lstProcess->setObjectName(QStringLiteral("lstProcess"));
    lstProcess->setMinimumSize(560, 240);
    g->addWidget(lstProcess, 2, 0, 1, 3);
    g->addWidget(btClose = epPoga(this, "btClose", QStringLiteral("Aizvērt")), 3, 2);
    connect(btTracking, &QPushButton::clicked, this, [this] { btTrackingClick(); });
    connect(btLabel, &QPushButton::clicked, this, [this] { btLabelClick(); });
    connect(btManifests, &QPushButton::clicked, this, [this] { btManifestsClick(); });
    connect(btClose, &QPushButton::clicked, this, [this] { reject(); });
    TranslateForm(this);
    UzstaditFontu(this);
}

// Making the new line current scrolls the list to it, so the latest message stays in view during a
// long run. The first message gets row 0, the tenth row 9.
void TExpressPasts::ProcesaZinojums(const QString& teksts) {
    lstProcess->addItem(teksts);
    lstProcess->setCurrentRow(lstProcess->count() - 1);
}

// Fills both outputs in either case. On false the reason has already been shown and the window
// rejected, so the caller must return without sending a request.
bool TExpressPasts::IeladetAtslegu(QString& atslega, QString& adrese) {
    atslega = ExpressPastsAtslega(*Sesija.ZOVADE_DB);
    adrese = ExpressPastsAdrese();
    const QString kavejums = ExpressPastsKavejums(atslega, adrese);
    if (kavejums.isEmpty()) return true;
    ui::msg().show(kavejums);
    reject();
    return false;
}

// One action: the key first, the requests as a job that can be stopped, a failure as the program's
// message. The manifest is one request and takes no stop.
template <class F> void TExpressPasts::Darbiba(F&& f) {
    QString atslega, adrese;
    if (!IeladetAtslegu(atslega, adrese)) return;
    // the label and manifest files are named by their tracking numbers: in the private folder
    ExpressPastsSaite s{adrese, DokumentuIzvade::DarbaKatalogs(), Klients};
    // Parsed again on each click, because the opener replaces the text while the window object
    // lives on: "12,15" gives the keys 12 and 15.
    const std::vector<qint64> pz = db::parseKeyList(PavadzimjuSaraksts);
    try {
        // The lambda holds the key, the list and the service data by reference; they are locals of
        // this call, so an action must not keep them after it ends.
        ui::runJob(this, windowTitle(), [&](ui::IProgress& p) { f(pz, atslega, s, p); });
    } catch (const core::Error& e) {
        ui::msg().show(e.message());
    }
}

void TExpressPasts::btTrackingClick() {
    Darbiba([this](const std::vector<qint64>& pz, const QString& a, const ExpressPastsSaite& s,
                   ui::IProgress& p) {
        ExpressPastsTracking(
            *Sesija.ZOVADE_DB, Sesija.LietotajaDati(), pz, a, s,
            [this](const QString& z) { ProcesaZinojums(z); }, p);
    });
}

void TExpressPasts::btLabelClick() {
    Darbiba([this](const std::vector<qint64>& pz, const QString& a, const ExpressPastsSaite& s,
                   ui::IProgress& p) {
        const QStringList faili = ExpressPastsLabels(
            *Sesija.ZOVADE_DB, pz, a, s, [this](const QString& z) { ProcesaZinojums(z); }, p);
        // Opening starts only after the whole fetch has returned. If the fetch throws, this loop
        // is not reached and no label opens, even when some files were already written.
        for (const QString& f : faili)
            proc::openFile(f);
    });
}

void TExpressPasts::btManifestsClick() {
    Darbiba(
        [this](const std::vector<qint64>& pz, const QString& a, const ExpressPastsSaite& s, ui::IProgress&) {
            const QString f = ExpressPastsManifests(*Sesija.ZOVADE_DB, pz, a, s,
                                                    [this](const QString& z) { ProcesaZinojums(z); });
            if (!f.isEmpty()) proc::openFile(f);
        });
}

void ExpressPastsParadit(QWidget* owner, TMainFormDati& dati, const QString& pavadzimjuSaraksts) {
    // The QPointer turns null by itself when the window is destroyed, for example together with
    // its owner; the next call then builds a new one instead of using a dead pointer.
    static QPointer<TExpressPasts> logs;
    if (!logs) logs = new TExpressPasts(owner, dati);
    // Must be set before showModal, otherwise a reused window would work on the waybills of its
    // previous opening.
    logs->PavadzimjuSaraksts = pavadzimjuSaraksts;
    // the number is kept in the waybill: grey for whom the rights table refuses that change
    logs->btTracking->setEnabled(
        VarRakstit(dati.LietotajaDati(), RakstitajaVeids::Izrakstisana, Darbiba::Labot));
    logs->showModal(owner);
}
