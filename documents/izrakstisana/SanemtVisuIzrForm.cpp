/*
 * Receives all marked waybills in one run, with a single supplier chosen for the whole set. The
 * menu action passes the marked keys to IzrSanemtIezimetas, which checks their number, prepares
 * the shared dialog and shows it modally. The dialog then hands keys, supplier, user and firm data
 * and today's date to SanemtIezimetasPavadzimes, run as a job with progress. Since the dialog is
 * reused between calls, Sagatavot must precede each showing.
 */
#include "documents/izrakstisana/SanemtVisuIzrForm.h"
#include "common/data/MainFormDati.h"
#include "common/data/Valodas.h"
#include "common/logi/Izskats.h"
#include "common/logi/TulkotLogu.h"
#include "documents/izrakstisana/IzrakstIezimetas.h"
#include "documents/izrakstisana/IzrakstisanaForm.h"
#include "documents/izrakstisana/SanemtVisuIzrDati.h"
#include "platform/core/Clock.h"
#include "platform/core/Error.h"
#include "platform/db/Query.h"
#include "platform/ui/Busy.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Messages.h"
#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

TSanemtVisuIzr* SanemtVisuIzr = nullptr;

TSanemtVisuIzr* GetSanemtVisuIzr(QWidget* owner) {
    return ui::getOrCreate(SanemtVisuIzr, owner);
}

TSanemtVisuIzr::TSanemtVisuIzr(QWidget* owner) : ui::Form(owner, QStringLiteral("SanemtVisuIzr")) {
    setWindowTitle(QStringLiteral("Saņemt visas iezīmētās pavadzīmes"));
    auto* l = new QVBoxLayout(this);
    auto* k = new QHBoxLayout;
    k->addWidget(new QLabel(QStringLiteral("Piegādātājs :"), this));
    cmbKlienti = new QComboBox(this);
    cmbKlienti->setObjectName(QStringLiteral("cmbKlienti"));
    cmbKlienti->setMaxVisibleItems(20);
    cmbKlienti->setMinimumWidth(300);
    k->addWidget(cmbKlienti, 1);
    l->addLayout(k);
    auto* p = new QHBoxLayout;
    btSanemt = new QPushButton(QStringLiteral("&Saņemt"), this);
    btSanemt->setObjectName(QStringLiteral("btSanemt"));
    btClose = new QPushButton(QStringLiteral("&Aizvērt"), this);
    btClose->setObjectName(QStringLiteral("btClose"));
    p->addStretch();
    p->addWidget(btSanemt);
    p->addWidget(btClose);
    l->addLayout(p);
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    l->addWidget(StatusBar1);
    // A false result, whether from a missing supplier, an error or the job itself, keeps the
    // dialog open for another try.
    connect(btSanemt, &QPushButton::clicked, this, [this] {
        if (btSanemtClick()) accept();
    });
    connect(btClose, &QPushButton::clicked, this, [this] { reject(); });
    TranslateForm(this);
    UzstaditFontu(this);
}

void TSanemtVisuIzr::Sagatavot(const std::vector<qint64>& pavadzimes) {
    Pavadzimes = pavadzimes;
    // Reset together with the list of keys, so that a run which creates nothing does not leave the
    // previous result behind.
    Izveidota = 0;
    StatusBar1->clearMessage();
    // The form outlives a single showing; without clearing, each call would append the suppliers
    // once more.
    cmbKlienti->clear();
    // The blank first entry carries key 0, which btSanemtClick reads as "nothing chosen". It
    // forces a deliberate choice instead of preselecting the first supplier.
    cmbKlienti->addItem(QString(), 0);
    // Lists only clients flagged as suppliers, by name. Reading them at each showing picks up
    // suppliers added since the last one.
    db::Query q(*MainFormDati->ZOVADE_DB,
                QStringLiteral("SELECT ISN, GNOS FROM N_KLIENT WHERE PIEGADAT = 'T' ORDER BY GNOS"));
    for (q.open(); !q.eof(); q.next())
        cmbKlienti->addItem(q.field(1).asString(), q.field(0).asInt());
    cmbKlienti->setCurrentIndex(0);
}

bool TSanemtVisuIzr::btSanemtClick() {
    const int piegadatajs = cmbKlienti->currentData().toInt();
    if (piegadatajs == 0) {
        ui::msg().show(TranslateLine(QStringLiteral("SanemtVisuIzr"), QStringLiteral("btSanemtClick1"),
                                     QStringLiteral("Jāizvēlas klients !!!")));
        return false;
    }
    try {
        // The job's own result decides whether the dialog closes. The lambda captures by
        // reference, so it relies on the local supplier key and this form staying alive until
        // runJob returns.
        return ui::runJob(this, windowTitle(), [&](ui::IProgress& p) {
            Izveidota = SanemtIezimetasPavadzimes(*MainFormDati->ZOVADE_DB, MainFormDati->LietotajaDati(),
                                                  MainFormDati->FirmasDati(), Pavadzimes, piegadatajs,
                                                  core::today(), p);
        });
    } catch (const core::Error& e) {
        ui::msg().show(e.message());
        return false;
    }
}

// Returns nullptr when the selection is refused and no dialog was shown; otherwise the form, after
// showModal has been called on it.
TSanemtVisuIzr* IzrSanemtIezimetas(const std::vector<qint64>& iezimetas, QWidget* owner) {
    // Exactly the maximum is still accepted; one more is refused, and the actual count is appended
    // to the message so the user sees how far to reduce it.
    if (iezimetas.size() > size_t(IezimetoMaksimums)) {
        ui::msg().show(TranslateLine(QStringLiteral("Izrakstisana"),
                                     QStringLiteral("Saemtiezmtspavadzmes1Click1"),
                                     QStringLiteral("Iezīmētas vairāk par 1500 pavadzīmēm !!!\n Lūdzu "
                                                    "samazinat iezīmēto pavadzīmju skaitu !!!")) +
                       QLatin1Char(' ') + QString::number(iezimetas.size()));
        return nullptr;
    }
    if (iezimetas.empty()) {
        ui::msg().show(TranslateLine(QStringLiteral("Izrakstisana"),
                                     QStringLiteral("Saemtiezmtspavadzmes1Click2"),
                                     QStringLiteral("Lūdzu iezīmējat pavadzīmes, lai veiktu saņemšanu !!!")));
        return nullptr;
    }
    TSanemtVisuIzr* w = GetSanemtVisuIzr(owner);
    w->Sagatavot(iezimetas);
    w->showModal(owner);
    return w;
}

void PieslegtSanemtVisuIzr(TIzrakstisana& f) {
    QAction* x = f.Darbiba(IzvelnesVards(QStringLiteral("Saņemt iezīmētās pavadzīmes")));
    if (!x) return;
    x->setProperty("gatavs", true);
    // The right to receive is read once, when the action is connected; a later change of the flag
    // does not reach the action through this code.
    x->setEnabled(f.Tiesibas.VarSanemt);
    // The marked keys are collected when the action fires, so each run works with the selection of
    // that moment.
    QObject::connect(x, &QAction::triggered, &f,
                     [&f] { IzrSanemtIezimetas(f.grdO_PAVOUT->markedKeys(), &f); });
}
