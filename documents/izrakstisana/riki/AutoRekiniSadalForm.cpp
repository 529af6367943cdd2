/*
 * Lets the clerk choose a period, a goods item, a sum and the clients, then has the sum divided
 * into invoices. The register sets the department and agent, then Sagatavot sets the dates and
 * fills the list. Kandidati and the list are refilled together, because a list row refers to its
 * candidate by index. On the button press the fields and marked candidates are copied into plain
 * values for VeidotSadalitosRekinus, and BeigtRekinuVeidosanu reports the outcome. The fixed
 * number part and the goods item are carried over in the registry between instances of the window.
 */
#include "documents/izrakstisana/riki/AutoRekiniSadalForm.h"
#include "common/data/MainFormDati.h"
#include "common/data/Valodas.h"
#include "common/logi/AtlasesSaraksti.h"
#include "common/logi/Izskats.h"
#include "common/logi/TulkotLogu.h"
#include "dialogs/AtlaseAtskForm.h"
#include "documents/izrakstisana/riki/AutoRekini.h"
#include "documents/izrakstisana/riki/AutoRekinuLogi.h"
#include "platform/core/Clock.h"
#include "platform/core/NumberFormat.h"
#include "platform/db/Query.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/Busy.h"
#include "platform/ui/Messages.h"
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

// The one instance of the window, filled in by GetAutoRekiniSadal.
TAutoRekiniSadal* arsLogs = nullptr;

QString arsAtslega() {
    return reg::root() + QStringLiteral("\\AutoRekiniSadal");
}

} // namespace

TAutoRekiniSadal::TAutoRekiniSadal(QWidget* owner, TMainFormDati& dati)
    : ui::Form(owner, QStringLiteral("AutoRekiniSadal")), Sesija(dati) {
    setWindowTitle(QStringLiteral("Automātiskā rēķinu veidošana sadalot summu"));
    auto* g = new QGridLayout(this);
    int rinda = 0;
    // Places a labelled field on the next grid row. The object name matters beyond the layout: a
    // refused run names its field by it, and the focus is set through a lookup of that name.
    auto lauks = [&](QWidget* w, const char* nos, const char* teksts) {
        w->setObjectName(QString::fromLatin1(nos));
        auto* l = new QLabel(QString::fromUtf8(teksts), this);
        l->setBuddy(w);
        g->addWidget(l, rinda, 0);
        g->addWidget(w, rinda++, 1, 1, 3);
    };
    auto datums = [this] {
        auto* d = new QDateEdit(this);
        d->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
        d->setCalendarPopup(true);
        return d;
    };
    lauks(dtDatums = datums(), "dtDatums", "Rēķina datums :");
    lauks(shNemainDala = new QLineEdit(this), "shNemainDala", "Rēķina Nr nemainīgā daļa");
    lauks(cmbPrecuSaraksts = new QComboBox(this), "cmbPrecuSaraksts", "Prece rēķinā ");
    lauks(shArtikuls = new QLineEdit(this), "shArtikuls", "Artikuls");
    lauks(edSadalSumma = new QLineEdit(this), "edSadalSumma", "Sadalāmā summa (ar PVN):");
    dtDatNo = datums();
    dtDatNo->setObjectName(QStringLiteral("dtDatNo"));
    dtDatLidz = datums();
    dtDatLidz->setObjectName(QStringLiteral("dtDatLidz"));
    auto* periods = new QLabel(QStringLiteral("Realizācijas periods :"), this);
    periods->setBuddy(dtDatNo);
    g->addWidget(periods, rinda, 0);
    g->addWidget(dtDatNo, rinda, 1);
    g->addWidget(dtDatLidz, rinda++, 2);
    btInvSalFiltrs = new QPushButton(QStringLiteral("&Klientu atlase"), this);
    btInvSalFiltrs->setObjectName(QStringLiteral("btInvSalFiltrs"));
    NodalasReverss = new QPushButton(QStringLiteral("Reverss"), this);
    NodalasReverss->setObjectName(QStringLiteral("NodalasReverss"));
    NodalasReverss->setToolTip(QStringLiteral("Reverss"));
    g->addWidget(btInvSalFiltrs, rinda, 0);
    g->addWidget(NodalasReverss, rinda++, 3);
    chkKlienti = new QListWidget(this);
    chkKlienti->setObjectName(QStringLiteral("chkKlienti"));
    SlepjSarakstaAtslegas(chkKlienti);
    chkKlienti->setMinimumSize(640, 240);
    g->addWidget(chkKlienti, rinda++, 0, 1, 4);
    btVeidotRekinus = new QPushButton(QStringLiteral("Veidot rēķinus"), this);
    btVeidotRekinus->setObjectName(QStringLiteral("btVeidotRekinus"));
    btClose = new QPushButton(QStringLiteral("Aizvērt"), this);
    btClose->setObjectName(QStringLiteral("btClose"));
    g->addWidget(btVeidotRekinus, rinda, 2);
    g->addWidget(btClose, rinda, 3);

    // leaving a date refills the list (and so clears the marks) only when the period changed
    const auto periodaMaina = [this] {
        if (dtDatNo->date() != m_no || dtDatLidz->date() != m_lidz) AizpilditKlientus();
    };
    connect(dtDatNo, &QDateEdit::editingFinished, this, periodaMaina);
    connect(dtDatLidz, &QDateEdit::editingFinished, this, periodaMaina);
    connect(shArtikuls, &QLineEdit::editingFinished, this, [this] { shArtikulsExit(); });
    // Unlike the date handlers, this refills the list without comparing anything, since the client
    // choice may have changed while the period did not. Marks set before are lost.
    connect(btInvSalFiltrs, &QPushButton::clicked, this, [this] {
        RaditRekinuKlientuAtlasi(this, *Sesija.ZOVADE_DB, Sesija.LietotajaDati());
        AizpilditKlientus();
    });
    connect(NodalasReverss, &QPushButton::clicked, this, [this] { NodalasReverssClick(); });
    connect(btVeidotRekinus, &QPushButton::clicked, this, [this] { btVeidotRekinusClick(); });
    connect(btClose, &QPushButton::clicked, this, [this] { close(); });
    TranslateForm(this);
    reg::RegKey r;
    // Values not found leave the field empty and m_prece at 0. The goods key is merely remembered
    // here, because the combo box has no rows to select from until Sagatavot fills it.
    if (r.openKey(arsAtslega(), false)) {
        if (r.valueExists(QStringLiteral("NemainigaDala")))
            shNemainDala->setText(r.readString(QStringLiteral("NemainigaDala")));
        if (r.valueExists(QStringLiteral("Isprece")))
            m_prece = r.readString(QStringLiteral("Isprece")).toInt();
    }
    UzstaditFontu(this);
}

// The child widgets can still be read here: QWidget deletes its children in its own destructor,
// which runs after this body.
TAutoRekiniSadal::~TAutoRekiniSadal() {
    reg::RegKey r;
    if (r.openKey(arsAtslega(), true)) {
        r.writeString(QStringLiteral("NemainigaDala"), shNemainDala->text());
        const int prece = cmbPrecuSaraksts->currentIndex() < 0 ? 0 : cmbPrecuSaraksts->currentData().toInt();
        r.writeString(QStringLiteral("Isprece"), QString::number(prece));
    }
}

void TAutoRekiniSadal::Sagatavot() {
    RaditAtlaseAtsk(this, *Sesija.ZOVADE_DB, Sesija.LietotajaDati());
    // Filled at the first opening, with the remembered item selected; later openings skip this and
    // so keep what the clerk chose last.
    if (cmbPrecuSaraksts->count() == 0) AizpilditRekinaPreces(*Sesija.ZOVADE_DB, cmbPrecuSaraksts, m_prece);
    const QDate sodien = core::today();
    dtDatums->setDate(sodien);
    // First day of the current month, from which the previous month follows whatever its length:
    // on 15 March the period becomes 1 February to the last day of February. The dates must be set
    // before AizpilditKlientus, which reads them.
    const QDate menesis(sodien.year(), sodien.month(), 1);
    dtDatNo->setDate(menesis.addMonths(-1));
    dtDatLidz->setDate(menesis.addDays(-1));
    AizpilditKlientus();
}

void TAutoRekiniSadal::AizpilditKlientus() {
    const db::Condition klienti = RekinuKlientuAtlase();
    // Kept so that leaving a date field can tell whether the list still matches the period shown.
    m_no = dtDatNo->date();
    m_lidz = dtDatLidz->date();
    Kandidati = SadalKandidati(*Sesija.ZOVADE_DB, m_no, m_lidz, klienti);
    chkKlienti->clear();
    for (std::size_t i = 0; i < Kandidati.size(); ++i) {
        auto* x = new QListWidgetItem(SadalKandidataTeksts(Kandidati[i]), chkKlienti);
        // the candidate itself, not its text, goes to the invoices
        x->setData(Qt::UserRole, int(i));
        x->setCheckState(Qt::Unchecked);
    }
}

// Selects the goods item found for the typed article. When its key is not in the list, findData
// gives -1, which clears the choice, and a run is then refused for lack of a goods item.
void TAutoRekiniSadal::shArtikulsExit() {
    const int prece = AutoRekinuPrece(*Sesija.ZOVADE_DB, shArtikuls->text().trimmed());
    cmbPrecuSaraksts->setCurrentIndex(cmbPrecuSaraksts->findData(prece));
}

void TAutoRekiniSadal::NodalasReverssClick() {
    for (int i = 0; i < chkKlienti->count(); ++i) {
        QListWidgetItem* x = chkKlienti->item(i);
        x->setCheckState(x->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    }
}

void TAutoRekiniSadal::btVeidotRekinusClick() {
    SadalIestatijumi i;
    i.datums = dtDatums->date();
    i.nemainigaDala = shNemainDala->text();
    // No selection becomes 0, the value VeidotSadalitosRekinus refuses as no goods item.
    i.prece = cmbPrecuSaraksts->currentIndex() < 0 ? 0 : cmbPrecuSaraksts->currentData().toInt();
    QString summa = edSadalSumma->text().trimmed();
    summa.replace(core::decimalSeparator(), QLatin1Char('.'));
    bool ok = false;
    i.summa = summa.toDouble(&ok);
    if (!ok) i.summa = 0;
    i.noklusetaisPvn = Sesija.DEF_PVN;
    i.nodala = Nodala;
    i.agents = Agents;
    std::vector<SadalKandidats> atzimeti;
    // Goes through the list from top to bottom, which keeps the order of the query; the invoices
    // rely on a client's rows standing next to each other.
    for (int n = 0; n < chkKlienti->count(); ++n)
        if (chkKlienti->item(n)->checkState() == Qt::Checked)
            atzimeti.push_back(Kandidati.at(std::size_t(chkKlienti->item(n)->data(Qt::UserRole).toInt())));
    SadalRezultats r;
    // Sesija goes in twice, as the session for the date lock and as the user the writer works for.
    // The result comes back through the captured `r`; when runJob returns false, the method leaves
    // with no closing message and the window stays open.
    if (!ui::runJob(this, windowTitle(), [&](ui::IProgress& p) {
            r = VeidotSadalitosRekinus(*Sesija.ZOVADE_DB, Sesija, Sesija, i, atzimeti, p);
        }))
        return;
    BeigtRekinuVeidosanu(this, r.kluda, r.fokuss, r.partraukts, int(r.rekini.size()));
}

TAutoRekiniSadal* GetAutoRekiniSadal(QWidget* owner, TMainFormDati& dati) {
    return ui::getOrCreate(arsLogs, owner, dati);
}

void PieslegtAutoRekiniSadal(TIzrakstisana& f) {
    PieslegtRekinuLogu(f, QStringLiteral("Automātiskie rēķini ar summas sadalīšanu"),
                       [&f](QWidget* owner, const RegistraNoklusetie& n) {
                           TAutoRekiniSadal* w = GetAutoRekiniSadal(owner, f.Sesija);
                           // Set before Sagatavot at each opening, because the kept window still
                           // holds the values of the previous one. The vehicle in `n` has no use
                           // here.
                           w->Nodala = n.nodala;
                           w->Agents = n.agents;
                           w->Sagatavot();
                           w->showModal(owner);
                       });
}
