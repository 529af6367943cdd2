/*
 * Lists the invoice templates, lets the user tick some and has invoices written from them. The
 * month boxes, the numbering choice and the invoice date each call AtlasitSagataves, which refills
 * Sagataves and the grid together; grid row r stands for Sagataves[r], and btVeidotRekinusClick
 * relies on that to collect the ticked ones. The typed texts, the date and the numbering choice
 * are loaded from the registry in the constructor and stored in the destructor. The register's
 * callback sets Nodala, Agents and Masina before Sagatavot and shows the window last.
 */
#include "documents/izrakstisana/riki/AutoRekiniNoSarForm.h"
#include "common/data/MainFormDati.h"
#include "common/data/Valodas.h"
#include "common/logi/Izskats.h"
#include "common/logi/TulkotLogu.h"
#include "documents/izrakstisana/riki/AutoRekinuLogi.h"
#include "platform/core/Clock.h"
#include "platform/db/Query.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/Busy.h"
#include "platform/ui/Messages.h"
#include "platform/ui/RadioGroup.h"
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace {

TAutoRekiniNoSar* arnsLogs = nullptr;

QString arnsAtslega() {
    return reg::root() + QStringLiteral("\\AutoRekini");
}

// Index 0 is a filler, so the month number is the index here as it is in chkMen and AutoMenesi.
const char* const arnsMenesuNosaukumi[] = {"",         "Janvāris",  "Februāris", "Marts",   "Aprīlis",
                                           "Maijs",    "Jūnijs",    "Jūlijs",    "Augusts", "Septembris",
                                           "Oktobris", "Novembris", "Decembris"};

} // namespace

TAutoRekiniNoSar::TAutoRekiniNoSar(QWidget* owner, TMainFormDati& dati)
    : ui::Form(owner, QStringLiteral("AutoRekiniNoSar")), Sesija(dati) {
    setWindowTitle(QStringLiteral("Rēķinu noformēšana no automātiskajām sagatavēm"));
    auto* g = new QGridLayout(this);
    auto* men = new QGroupBox(QStringLiteral("Mēneši"), this);
    auto* mg = new QGridLayout(men);
    for (int m = 1; m <= 12; ++m) {
        chkMen[m] = new QCheckBox(QString::fromUtf8(arnsMenesuNosaukumi[m]), men);
        chkMen[m]->setObjectName(QStringLiteral("chkMen_%1").arg(m));
        // Two columns of six: July lands in row (7 - 1) % 6 = 0 and column (7 - 1) / 6 = 1, the
        // top of the second column.
        mg->addWidget(chkMen[m], (m - 1) % 6, (m - 1) / 6);
        // clicked is sent for the user's click but not for setChecked, so ticking a box from code
        // would not reread the list.
        connect(chkMen[m], &QCheckBox::clicked, this, [this] { AtlasitSagataves(); });
    }
    // Spans rows 0 to 5, beside the five field rows and the accounts box that lauks and `rinda`
    // fill. One more field would push the accounts box into row 6, where rdRekinaNr is placed by a
    // fixed number.
    g->addWidget(men, 0, 0, 6, 1);
    int rinda = 0;
    auto lauks = [&](QWidget* w, const char* nos, const char* teksts) {
        w->setObjectName(QString::fromLatin1(nos));
        auto* l = new QLabel(QString::fromUtf8(teksts), this);
        l->setBuddy(w);
        g->addWidget(l, rinda, 1);
        g->addWidget(w, rinda++, 2, 1, 2);
    };
    dtDatums = new QDateEdit(this);
    dtDatums->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    dtDatums->setCalendarPopup(true);
    dtDatums->setDate(core::today());
    lauks(dtDatums, "dtDatums", "Rēķina datums :");
    lauks(shNemainDala = new QLineEdit(this), "shNemainDala", "Rēķina Nr nemainīgā daļa");
    lauks(shKomentars = new QLineEdit(this), "shKomentars", "Komentārs rēķinā :");
    lauks(cmbNodala = new QComboBox(this), "cmbNodala", "Nodaļa :");
    lauks(shKopSumma = new QLineEdit(this), "shKopSumma", "Kopējā summa");
    shKopSumma->setReadOnly(true);
    auto* kont = new QGroupBox(QStringLiteral("Kontējumi             Debets     Kedīts"), this);
    auto* kg = new QGridLayout(kont);
    // Takes the member pointer by reference and fills it, so the field can be used by name
    // afterwards.
    auto konts = [&](QLineEdit*& e, const char* nos, int r, int k) {
        e = new QLineEdit(kont);
        e->setObjectName(QString::fromLatin1(nos));
        kg->addWidget(e, r, k);
    };
    kg->addWidget(new QLabel(QStringLiteral("Zovade summa :"), kont), 0, 0);
    kg->addWidget(new QLabel(QStringLiteral("Zovade PVN"), kont), 1, 0);
    konts(edPrece_D, "edPrece_D", 0, 1);
    konts(edPrece_K, "edPrece_K", 0, 2);
    konts(edPVN_D, "edPVN_D", 1, 1);
    konts(edPVN_K, "edPVN_K", 1, 2);
    g->addWidget(kont, rinda++, 1, 1, 3);
    // The position of a choice is the `numeracija` value and is also what the registry stores, so
    // the two texts must keep their order.
    rdRekinaNr =
        new ui::RadioGroup(this, QStringLiteral("rdRekinaNr"), QStringLiteral("Rēķina numurs un dalījums :"),
                           {QStringLiteral("Rēķina Nr veidot no nemainīgās daļas + skaitītāja"),
                            QStringLiteral("Rēķina Nr veidot no līguma Nr + gads un mēnesis")});
    rdRekinaNr->setItemIndex(0);
    rdRekinaNr->clicked = [this](int) { AtlasitSagataves(); };
    g->addWidget(rdRekinaNr, 6, 0, 1, 4);
    grdAutoRekini = new QTableWidget(0, 4, this);
    grdAutoRekini->setObjectName(QStringLiteral("grdAutoRekini"));
    grdAutoRekini->setHorizontalHeaderLabels({QStringLiteral("Līguma Nr"), QStringLiteral("Klients"),
                                              QStringLiteral("Summa"), QStringLiteral("Prece")});
    grdAutoRekini->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Stops typing into cells only; the check boxes of the first column work through the item
    // flags and stay usable.
    grdAutoRekini->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdAutoRekini->setMinimumSize(640, 220);
    // With this policy the table builds its context menu from its own actions, so addAction is all
    // that is needed.
    grdAutoRekini->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* visi = new QAction(QStringLiteral("Iezīmēt visus ierakstus"), grdAutoRekini);
    visi->setObjectName(QStringLiteral("Iezmtvisaspavadzmes1"));
    grdAutoRekini->addAction(visi);
    connect(visi, &QAction::triggered, this, [this] { IezimetVisus(); });
    g->addWidget(grdAutoRekini, 7, 0, 1, 4);
    btVeidotRekinus = new QPushButton(QStringLiteral("Veidot rēķinus"), this);
    btVeidotRekinus->setObjectName(QStringLiteral("btVeidotRekinus"));
    btClose = new QPushButton(QStringLiteral("Aizvērt"), this);
    btClose->setObjectName(QStringLiteral("btClose"));
    g->addWidget(btVeidotRekinus, 8, 2);
    g->addWidget(btClose, 8, 3);
    // editingFinished is not sent by setDate, so restoring the saved date below starts no query,
    // nor does each step of typing.
    connect(dtDatums, &QDateEdit::editingFinished, this, [this] { AtlasitSagataves(); });
    connect(btVeidotRekinus, &QPushButton::clicked, this, [this] { btVeidotRekinusClick(); });
    connect(btClose, &QPushButton::clicked, this, [this] { close(); });
    TranslateForm(this);

    // A null FLAG_3D counts as 'F'. The department's key is stored as the item's data, by which
    // Sagatavot finds it.
    db::Query q(*Sesija.ZOVADE_DB,
                QStringLiteral("SELECT ISN, GNOS FROM N_DEPART WHERE COALESCE(FLAG_3D, 'F') "
                               "IN ('F', '') ORDER BY GNOS"));
    for (q.open(); !q.eof(); q.next())
        cmbNodala->addItem(q.field(1).asString(), q.field(0).asInt());
    // Adding the first item to an empty combo box selects it; this takes the choice back, so that
    // no department counts as chosen until Sagatavot sets one.
    cmbNodala->setCurrentIndex(-1);
    reg::RegKey r;
    if (r.openKey(arnsAtslega(), false)) {
        // The value names must match those written in the destructor; a missing one leaves its
        // field untouched.
        const std::pair<QLineEdit*, const char*> teksti[] = {
            {shNemainDala, "NemainigaDala"}, {shKomentars, "Komentars"}, {edPrece_D, "Prece_D"},
            {edPrece_K, "Prece_K"},          {edPVN_D, "PVN_D"},         {edPVN_K, "PVN_K"}};
        for (const auto& [e, v] : teksti)
            if (r.valueExists(QString::fromLatin1(v))) e->setText(r.readString(QString::fromLatin1(v)));
        // A text not in this form gives an invalid date, and today's date set above stays.
        const QDate d =
            QDate::fromString(r.readString(QStringLiteral("Datums")), QStringLiteral("dd.MM.yyyy"));
        if (d.isValid()) dtDatums->setDate(d);
        bool ok = false;
        // toInt gives 0 for a text that is not a number, and 0 is itself a choice, so `ok` has to
        // be tested as well.
        const int nr = r.readString(QStringLiteral("RekinaNrFlag")).toInt(&ok);
        if (ok && (nr == 0 || nr == 1)) rdRekinaNr->setItemIndex(nr);
    }
    UzstaditFontu(this);
}

// The date is written in the same fixed form in which the constructor parses it.
TAutoRekiniNoSar::~TAutoRekiniNoSar() {
    reg::RegKey r;
    if (!r.openKey(arnsAtslega(), true)) return;
    r.writeString(QStringLiteral("NemainigaDala"), shNemainDala->text());
    r.writeString(QStringLiteral("Komentars"), shKomentars->text());
    r.writeString(QStringLiteral("Prece_D"), edPrece_D->text());
    r.writeString(QStringLiteral("Prece_K"), edPrece_K->text());
    r.writeString(QStringLiteral("PVN_D"), edPVN_D->text());
    r.writeString(QStringLiteral("PVN_K"), edPVN_K->text());
    r.writeString(QStringLiteral("Datums"), dtDatums->date().toString(QStringLiteral("dd.MM.yyyy")));
    // With no choice the index is negative, and 0 is stored instead.
    r.writeString(QStringLiteral("RekinaNrFlag"), QString::number(qMax(0, rdRekinaNr->itemIndex())));
}

// If the list has no such department, findData gives -1 and none is selected; the run is then
// refused with the focus on cmbNodala. The template grid is not refilled here.
void TAutoRekiniNoSar::Sagatavot() {
    cmbNodala->setCurrentIndex(cmbNodala->findData(Nodala));
}

// Reads the whole list again and sets every row to unticked, so a change of month, date or
// numbering drops the ticks made before.
void TAutoRekiniNoSar::AtlasitSagataves() {
    AutoMenesi m{};
    for (int n = 1; n <= 12; ++n)
        m[std::size_t(n)] = chkMen[n]->isChecked();
    // The leading :: picks the free function; without it the name would mean this method, which
    // takes no arguments.
    Sagataves = ::AtlasitSagataves(*Sesija.ZOVADE_DB, dtDatums->date(), m, qMax(0, rdRekinaNr->itemIndex()));
    grdAutoRekini->setRowCount(int(Sagataves.size()));
    // Sums all listed templates, ticked or not, from unrounded products: three rows of 0.004 each
    // show 0.00, while the total of 0.012 shows 0.01.
    double kopa = 0;
    for (int r = 0; r < int(Sagataves.size()); ++r) {
        const AutoSagatave& s = Sagataves[std::size_t(r)];
        auto* liguma = new QTableWidgetItem(s.ligumaNr);
        liguma->setFlags(liguma->flags() | Qt::ItemIsUserCheckable);
        liguma->setCheckState(Qt::Unchecked);
        // The table takes ownership of the item and deletes the one it replaces, so nothing has to
        // be freed on a refill.
        grdAutoRekini->setItem(r, 0, liguma);
        grdAutoRekini->setItem(r, 1, new QTableWidgetItem(s.klientaNosaukums));
        grdAutoRekini->setItem(r, 2, new QTableWidgetItem(QString::number(s.cena * s.daudzums, 'f', 2)));
        grdAutoRekini->setItem(r, 3, new QTableWidgetItem(s.precesNosaukums));
        kopa += s.cena * s.daudzums;
    }
    shKopSumma->setText(QString::number(kopa, 'f', 2));
    if (!Sagataves.empty()) grdAutoRekini->setCurrentCell(0, 0);
}

// Counts on an item in column 0 of each row, which AtlasitSagataves provides; a row added by
// setRowCount alone would have none.
void TAutoRekiniNoSar::IezimetVisus() {
    for (int r = 0; r < grdAutoRekini->rowCount(); ++r)
        grdAutoRekini->item(r, 0)->setCheckState(Qt::Checked);
}

// Works from the templates read by the last AtlasitSagataves and does not query them again.
void TAutoRekiniNoSar::btVeidotRekinusClick() {
    AutoMenesi m{};
    for (int n = 1; n <= 12; ++n)
        m[std::size_t(n)] = chkMen[n]->isChecked();
    AutoNoSarIestatijumi i;
    i.datums = dtDatums->date();
    i.nemainigaDala = shNemainDala->text();
    i.komentars = shKomentars->text();
    i.precesD = edPrece_D->text();
    i.precesK = edPrece_K->text();
    i.pvnD = edPVN_D->text();
    i.pvnK = edPVN_K->text();
    i.numeracija = qMax(0, rdRekinaNr->itemIndex());
    // The reference month comes from the ticks, not from the invoice date: with March and June
    // ticked, an invoice dated in May describes periods counted from June.
    i.atsaucesMenesis = AtsaucesMenesis(m);
    // No chosen department is passed as 0, which VeidotRekinusNoSagatavem refuses.
    i.nodala = cmbNodala->currentIndex() < 0 ? 0 : cmbNodala->currentData().toInt();
    i.agents = Agents;
    i.masina = Masina;
    std::vector<AutoSagatave> atzimetas;
    // Copies in list order, as the grouping needs. Two ticked templates of one client with an
    // unticked one between them become neighbours here and can share an invoice.
    for (int r = 0; r < grdAutoRekini->rowCount() && r < int(Sagataves.size()); ++r)
        if (grdAutoRekini->item(r, 0)->checkState() == Qt::Checked)
            atzimetas.push_back(Sagataves[std::size_t(r)]);
    AutoNoSarRezultats r;
    // `r` is filled only when the run returns, so a false answer ends the click without a report.
    if (!ui::runJob(this, windowTitle(), [&](ui::IProgress& p) {
            // The session is passed twice: once for the locked-date check and once as the user in
            // whose name the invoices are written.
            r = VeidotRekinusNoSagatavem(*Sesija.ZOVADE_DB, Sesija, Sesija, i, atzimetas, p);
        }))
        return;
    BeigtRekinuVeidosanu(this, r.kluda, r.fokuss, r.partraukts, int(r.rekini.size()));
}

TAutoRekiniNoSar* GetAutoRekiniNoSar(QWidget* owner, TMainFormDati& dati) {
    return ui::getOrCreate(arnsLogs, owner, dati);
}

void PieslegtAutoRekiniNoSar(TIzrakstisana& f) {
    PieslegtRekinuLogu(f, QStringLiteral("Automātiskie rēķini no klientu sagatavju tabulas"),
                       [&f](QWidget* owner, const RegistraNoklusetie& n) {
                           // Nodala has to be set before Sagatavot, which selects the department
                           // from it. The register is captured by reference and must outlive the
                           // callback.
                           TAutoRekiniNoSar* w = GetAutoRekiniNoSar(owner, f.Sesija);
                           w->Nodala = n.nodala;
                           w->Agents = n.agents;
                           w->Masina = n.masina;
                           w->Sagatavot();
                           w->showModal(owner);
                       });
}
