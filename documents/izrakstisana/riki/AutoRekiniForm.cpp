/*
 * Collects the date, number prefix, goods item and due date for the two bulk invoice runs and
 * starts the chosen one as a job with progress. The register opens the window through the callback
 * given in PieslegtAutoRekini, which fetches the kept window, sets its department, agent and
 * vehicle, calls Sagatavot and shows it modally. The choice of clients is not held in the form but
 * fetched through RekinuKlientuAtlase when a run starts. The number prefix is loaded from the
 * registry in the constructor and stored in the destructor.
 */
#include "documents/izrakstisana/riki/AutoRekiniForm.h"
#include "common/data/MainFormDati.h"
#include "common/data/Valodas.h"
#include "common/logi/Izskats.h"
#include "common/logi/TulkotLogu.h"
#include "dialogs/AtlaseAtskForm.h"
#include "documents/izrakstisana/riki/AutoRekini.h"
#include "documents/izrakstisana/riki/AutoRekinuLogi.h"
#include "platform/core/Clock.h"
#include "platform/db/Query.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/Busy.h"
#include "platform/ui/Messages.h"
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

TAutoRekini* arLogs = nullptr;

// The templates window reads and writes NemainigaDala under the same key, so the two windows share
// one saved prefix and the one destroyed last decides it.
QString arAtslega() {
    return reg::root() + QStringLiteral("\\AutoRekini");
}

} // namespace

TAutoRekini::TAutoRekini(QWidget* owner, TMainFormDati& dati)
    : ui::Form(owner, QStringLiteral("AutoRekini")), Sesija(dati) {
    setWindowTitle(QStringLiteral("Automātiskā rēķinu veidošana"));
    auto* g = new QGridLayout(this);
    int rinda = 0;
    // Sets the object name itself, because the two dates of the payment period are placed without
    // going through lauks.
    auto datums = [this](const char* nos) {
        auto* d = new QDateEdit(this);
        d->setObjectName(QString::fromLatin1(nos));
        d->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
        d->setCalendarPopup(true);
        return d;
    };
    // Puts a label and its widget in the next grid row and moves rinda on, so the order of the
    // calls is the order on screen.
    auto lauks = [&](QWidget* w, const char* nos, const char* teksts) {
        w->setObjectName(QString::fromLatin1(nos));
        auto* l = new QLabel(QString::fromUtf8(teksts), this);
        l->setBuddy(w);
        g->addWidget(l, rinda, 0);
        g->addWidget(w, rinda++, 1, 1, 2);
    };
    lauks(dtDatums = datums("dtDatums"), "dtDatums", "Rēķina datums :");
    lauks(shNemainDala = new QLineEdit(this), "shNemainDala", "Rēķina Nr nemainīgā daļa");
    lauks(cmbPrecuSaraksts = new QComboBox(this), "cmbPrecuSaraksts", "Prece");
    lauks(shArtikuls = new QLineEdit(this), "shArtikuls", "Artikuls");
    lauks(dtApmLidz = datums("dtApmLidz"), "dtApmLidz", "Apmaksāt līdz :");
    btInvSalFiltrs = new QPushButton(QStringLiteral("&Klientu atlase"), this);
    btInvSalFiltrs->setObjectName(QStringLiteral("btInvSalFiltrs"));
    btVeidotRekinus = new QPushButton(QStringLiteral("Veidot rēķinus"), this);
    btVeidotRekinus->setObjectName(QStringLiteral("btVeidotRekinus"));
    g->addWidget(btInvSalFiltrs, rinda, 0);
    g->addWidget(btVeidotRekinus, rinda++, 2);
    auto* kav = new QGroupBox(QStringLiteral("Rēķini par kavētām apmaksām"), this);
    auto* k = new QGridLayout(kav);
    // Made with the form as parent; adding them to the layout of the group box makes the box their
    // parent.
    dtRekinApmNo = datums("dtRekinApmNo");
    dtRekinApmLidz = datums("dtRekinApmLidz");
    auto* periods = new QLabel(QStringLiteral("Apmaksas periods"), kav);
    periods->setBuddy(dtRekinApmNo);
    k->addWidget(periods, 0, 0);
    k->addWidget(dtRekinApmNo, 0, 1);
    k->addWidget(dtRekinApmLidz, 0, 2);
    btKavejumaRekini = new QPushButton(QStringLiteral("Kavējumu rēķini"), kav);
    btKavejumaRekini->setObjectName(QStringLiteral("btKavejumaRekini"));
    k->addWidget(btKavejumaRekini, 1, 2);
    g->addWidget(kav, rinda++, 0, 1, 3);
    btClose = new QPushButton(QStringLiteral("Aizvērt"), this);
    btClose->setObjectName(QStringLiteral("btClose"));
    g->addWidget(btClose, rinda, 2);

    // Runs on Enter and when the field loses focus. If the list does not hold the item found,
    // findData gives -1, which clears the choice; btVeidotRekinusClick then passes 0 and the run
    // is refused.
    connect(shArtikuls, &QLineEdit::editingFinished, this, [this] {
        const int prece = AutoRekinuPrece(*Sesija.ZOVADE_DB, shArtikuls->text().trimmed());
        cmbPrecuSaraksts->setCurrentIndex(cmbPrecuSaraksts->findData(prece));
    });
    connect(btInvSalFiltrs, &QPushButton::clicked, this,
            [this] { RaditRekinuKlientuAtlasi(this, *Sesija.ZOVADE_DB, Sesija.LietotajaDati()); });
    connect(btVeidotRekinus, &QPushButton::clicked, this, [this] { btVeidotRekinusClick(false); });
    connect(btKavejumaRekini, &QPushButton::clicked, this, [this] { btVeidotRekinusClick(true); });
    connect(btClose, &QPushButton::clicked, this, [this] { close(); });
    // Comes after all widgets have been made and named, so that none is left out.
    TranslateForm(this);
    reg::RegKey r;
    // Without a saved value the field stays empty.
    if (r.openKey(arAtslega(), false) && r.valueExists(QStringLiteral("NemainigaDala")))
        shNemainDala->setText(r.readString(QStringLiteral("NemainigaDala")));
    UzstaditFontu(this);
}

// The prefix is stored when the form is destroyed, not when it is closed, since the window is kept
// between openings.
TAutoRekini::~TAutoRekini() {
    reg::RegKey r;
    if (r.openKey(arAtslega(), true)) r.writeString(QStringLiteral("NemainigaDala"), shNemainDala->text());
}

// Sets the dates anew at each opening, so those typed last time are lost, while the prefix and the
// article text stay as they were.
void TAutoRekini::Sagatavot() {
    RaditAtlaseAtsk(this, *Sesija.ZOVADE_DB, Sesija.LietotajaDati());
    // no goods item chosen at first, then the one chosen before while the program runs
    AizpilditRekinaPreces(*Sesija.ZOVADE_DB, cmbPrecuSaraksts,
                          cmbPrecuSaraksts->currentIndex() < 0 ? 0 : cmbPrecuSaraksts->currentData().toInt());
    const QDate sodien = core::today();
    dtDatums->setDate(sodien);
    dtApmLidz->setDate(sodien.addDays(10));
    // The first of this month serves as the anchor for both ends of the period: on 15.03.2024 it
    // is 01.03, which gives 01.02.2024 to 29.02.2024.
    const QDate menesis(sodien.year(), sodien.month(), 1);
    dtRekinApmNo->setDate(menesis.addMonths(-1));
    dtRekinApmLidz->setDate(menesis.addDays(-1));
}

// Serves both buttons; `kavejumi` only picks the run. The goods item is needed in either case,
// because both runs refuse 0.
void TAutoRekini::btVeidotRekinusClick(bool kavejumi) {
    AutoRekinuIestatijumi i;
    i.datums = dtDatums->date();
    i.apmLidz = dtApmLidz->date();
    i.nemainigaDala = shNemainDala->text();
    i.prece = cmbPrecuSaraksts->currentIndex() < 0 ? 0 : cmbPrecuSaraksts->currentData().toInt();
    i.nodala = Nodala;
    i.agents = Agents;
    i.masina = Masina;
    // Left empty, the condition gets the buyer run refused, but lets the interest run take all
    // clients with a penalty rate.
    const db::Condition klienti = RekinuKlientuAtlase();
    AutoRekinuRezultats r;
    db::Connection& c = *Sesija.ZOVADE_DB;
    // The job fills `r` only when the run returns, so after a false answer there is no result to
    // report.
    if (!ui::runJob(this, windowTitle(), [&](ui::IProgress& p) {
            r = kavejumi ? VeidotKavejumaRekinus(c, Sesija.LietotajaDati(), i, dtRekinApmNo->date(),
                                                 dtRekinApmLidz->date(), klienti, p)
                         : VeidotAutoRekinus(c, Sesija.LietotajaDati(), Sesija.FirmasDati(), i, klienti, p);
        }))
        return;
    // A run stopped by the user also ends here, with the number of invoices written up to that
    // point. The field name is empty because AutoRekinuRezultats does not name one.
    BeigtRekinuVeidosanu(this, r.kluda, QString(), r.partraukts, int(r.rekini.size()));
}

TAutoRekini* GetAutoRekini(QWidget* owner, TMainFormDati& dati) {
    return ui::getOrCreate(arLogs, owner, dati);
}

// The callback holds the register by reference, so the register has to outlive it.
void PieslegtAutoRekini(TIzrakstisana& f) {
    PieslegtRekinuLogu(f, QStringLiteral("Automātiskā rēķinu izrakstīšana"),
                       [&f](QWidget* owner, const RegistraNoklusetie& n) {
                           TAutoRekini* w = GetAutoRekini(owner, f.Sesija);
                           // Set at each opening, since the kept window would otherwise go on
                           // using the values of the previous one.
                           w->Nodala = n.nodala;
                           w->Agents = n.agents;
                           w->Masina = n.masina;
                           w->Sagatavot();
                           w->showModal(owner);
                       });
}
