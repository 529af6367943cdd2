/*
 * Runs the modal window in which one buyer's special prices are turned into the lines of a timber
 * sale. FimkorPasutijumaLogs copies the waybill's keys into the window, then Radit loads the data
 * and shows it. The vector Rindas holds the truth: the grid paints it, the editors below write
 * into its current row, and ParrekinatKopsummas derives the totals from it after each change of an
 * amount. Izvele carries what the chosen order settled and feeds the loading of lines, the VAT
 * rule and the save. Queries, checks and writes are left to the Fimkor functions, whose
 * core::Error is shown as a message.
 */
#include "documents/izrakstisana/riki/FimkorIzrakstisanaForm.h"
#include "common/data/Accessors.h"
#include "common/data/MainFormDati.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/data/Tiesibas.h"
#include "common/data/Valodas.h"
#include "common/logi/TulkotLogu.h"
#include "common/output/DrukasFormas.h"
#include "documents/izrakstisana/logs/IzrakstisanaForm.h"
#include "documents/izrakstisana/riki/PavadzVeidsJautajumsForm.h"
#include "platform/core/Clock.h"
#include "platform/core/Error.h"
#include "platform/core/NumberFormat.h"
#include "platform/db/Connection.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Messages.h"
#include "sesija/Tiesibas.h"
#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

// The window is kept here between openings, so widget texts, ticks and members survive from one
// waybill to the next. Whatever must not carry over has to be reset in Atvert or assigned in
// FimkorPasutijumaLogs.
TFimkorIzrakstisana* FimkorIzrakstisana = nullptr;

TFimkorIzrakstisana* GetFimkorIzrakstisana(QWidget* owner, TMainFormDati& dati) {
    return ui::getOrCreate(FimkorIzrakstisana, owner, dati);
}

namespace {

// The object name is more than a label: btSaveClick finds the control to focus by this name, so
// renaming a field also means changing the name a refused save returns in Fokuss.
QLineEdit* fkLauks(QWidget* owner, const char* vards, bool tikaiLasit) {
    auto* e = new QLineEdit(owner);
    e->setObjectName(QLatin1String(vards));
    e->setReadOnly(tikaiLasit);
    return e;
}

// The display format also reaches print, because btAktsClick passes the text of SanemDatums, not
// its date, to the act.
QDateEdit* fkDatums(QWidget* owner, const char* vards) {
    auto* d = new QDateEdit(core::today(), owner);
    d->setObjectName(QLatin1String(vards));
    d->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    d->setCalendarPopup(true);
    return d;
}

QPushButton* fkPoga(QWidget* owner, const char* vards, const QString& teksts) {
    auto* b = new QPushButton(teksts, owner);
    b->setObjectName(QLatin1String(vards));
    return b;
}

// The order must match the header labels set in the constructor, and fkKolonnuSkaits has to stay
// last because it is the column count, 12 here. raditRindu right-aligns the range from fkDaudzums
// to fkIepSumma, so a new numeric column belongs inside that range and a text column outside it.
enum FkKolonna {
    fkArtikuls,
    fkNosaukums,
    fkKoment2,
    fkDaudzums,
    fkPardCena,
    fkPardSumma,
    fkPiemaksa,
    fkIeturejumi,
    fkTransp,
    fkIepCena,
    fkIepSumma,
    fkValuta,
    fkKolonnuSkaits
};

// A database error of a query reaches the user as a message; the window stays open.
void fkDrosi(const std::function<void()>& darbs) {
    // Only core::Error is caught; an exception of another type passes through to the caller.
    try {
        darbs();
    } catch (const core::Error& e) {
        ui::msg().show(e.message());
    }
}

} // namespace

// Builds the widgets and connects them without touching the database; the data comes with each
// Atvert, so the constructor's work is done once while the loading is repeated.
TFimkorIzrakstisana::TFimkorIzrakstisana(QWidget* owner, TMainFormDati& dati)
    : ui::Form(owner, QStringLiteral("FimkorIzrakstisana")), Sesija(dati) {
    setWindowTitle(QStringLiteral("Kokmateriālu pavadzīmju noformēšana"));
    auto* v = new QVBoxLayout(this);
    Izvelne = new QMenuBar(this);
    Izvelne->setObjectName(QStringLiteral("Izvelne"));
    v->setMenuBar(Izvelne);
    QMenu* parametri = Izvelne->addMenu(QStringLiteral("Parametri"));
    parametri->setObjectName(QStringLiteral("Parametri"));
    // The caption starts empty because RaditParametrus composes it from a label and the name of
    // the chosen goods or group. The inner lambda takes kurs by value, since it runs long after
    // this helper has returned.
    const auto iestatijums = [&](QAction*& a, const char* vards, FimkorIestatijums kurs) {
        a = parametri->addAction(QString());
        a->setObjectName(QLatin1String(vards));
        connect(a, &QAction::triggered, this, [this, kurs] { IzveletiesIestatijumu(kurs); });
    };
    iestatijums(Transportaparm3prece1, "Transportaparm3prece1", FimkorIestatijums::Transp1);
    iestatijums(Transportaparm3prece2, "Transportaparm3prece2", FimkorIestatijums::Transp2);
    iestatijums(PieskIzmaksuGrupa, "PieskIzmaksuGrupa", FimkorIestatijums::IzmaksuGrupa);

    auto* galva = new QGridLayout;
    cmbPasutNr = new QComboBox(this);
    cmbPasutNr->setObjectName(QStringLiteral("cmbPasutNr"));
    shKlients = fkLauks(this, "shKlients", true);
    shPircejs = fkLauks(this, "shPircejs", true);
    shIzrPzNr = fkLauks(this, "shIzrPzNr", true);
    shSanemPZNr = fkLauks(this, "shSanemPZNr", false);
    btNextNumber = fkPoga(this, "btNextNumber", QStringLiteral("Nāk.Nr."));
    SanemDatums = fkDatums(this, "SanemDatums");
    dtApmaksatLidz = fkDatums(this, "dtApmaksatLidz");
    galva->addWidget(new QLabel(QStringLiteral("Pasūtījums/CAV :"), this), 0, 0);
    galva->addWidget(cmbPasutNr, 0, 1, 1, 3);
    galva->addWidget(new QLabel(QStringLiteral("Piegādātājs"), this), 1, 0);
    galva->addWidget(shKlients, 1, 1);
    galva->addWidget(new QLabel(QStringLiteral("Pircējs :"), this), 1, 2);
    galva->addWidget(shPircejs, 1, 3);
    galva->addWidget(new QLabel(QStringLiteral("Izrakstīšanas P/Z Nr"), this), 2, 0);
    galva->addWidget(shIzrPzNr, 2, 1);
    galva->addWidget(new QLabel(QStringLiteral("Saņem/Pārv.P/Z Nr"), this), 2, 2);
    auto* nr = new QHBoxLayout;
    nr->addWidget(shSanemPZNr);
    nr->addWidget(btNextNumber);
    galva->addLayout(nr, 2, 3);
    galva->addWidget(new QLabel(QStringLiteral("datums"), this), 3, 0);
    galva->addWidget(SanemDatums, 3, 1);
    galva->addWidget(new QLabel(QStringLiteral("Saņem.apmaksāt līdz"), this), 3, 2);
    galva->addWidget(dtApmaksatLidz, 3, 3);
    v->addLayout(galva);

    auto* vidus = new QHBoxLayout;
    grdSpecCenas = new QTableWidget(0, fkKolonnuSkaits, this);
    grdSpecCenas->setObjectName(QStringLiteral("grdSpecCenas"));
    grdSpecCenas->setHorizontalHeaderLabels(
        {QStringLiteral("Artikuls"), QStringLiteral("Nosaukums"), QStringLiteral("Gar/Ø"),
         QStringLiteral("Daudzums"), QStringLiteral("Pārd.Cena"), QStringLiteral("Pard.summa"),
         QStringLiteral("Aģenta piemaksa"), QStringLiteral("Ieturējumi (%)"), QStringLiteral("Transp.M3"),
         QStringLiteral("Iepirkuma cena"), QStringLiteral("Iep.summa"), QStringLiteral("Valūta")});
    grdSpecCenas->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdSpecCenas->setSelectionMode(QAbstractItemView::SingleSelection);
    // Cells cannot be edited in place. Input goes through the editors under the grid into Rindas
    // and is painted back from there, which keeps grid and data from drifting apart.
    grdSpecCenas->setEditTriggers(QAbstractItemView::NoEditTriggers);
    vidus->addWidget(grdSpecCenas, 1);
    auto* filtri = new QVBoxLayout;
    chkArtikuls_2 = new QListWidget(this);
    chkArtikuls_2->setObjectName(QStringLiteral("chkArtikuls_2"));
    chkArtikuls_3 = new QListWidget(this);
    chkArtikuls_3->setObjectName(QStringLiteral("chkArtikuls_3"));
    for (QListWidget* l : {chkArtikuls_2, chkArtikuls_3}) {
        l->setViewMode(QListView::IconMode); // two columns of ticks
        l->setGridSize(QSize(90, 20));
    }
    filtri->addWidget(new QLabel(QStringLiteral("2. artikuls "), this));
    filtri->addWidget(chkArtikuls_2);
    filtri->addWidget(new QLabel(QStringLiteral("3. artikuls "), this));
    filtri->addWidget(chkArtikuls_3);
    vidus->addLayout(filtri);
    v->addLayout(vidus, 1);

    auto* red = new QHBoxLayout;
    edDaudzums = fkLauks(this, "edDaudzums", false);
    edPardCena = fkLauks(this, "edPardCena", false);
    edPiemaksa = fkLauks(this, "edPiemaksa", false);
    edIeturejumi = fkLauks(this, "edIeturejumi", false);
    cmbKomentars2 = new QComboBox(this);
    cmbKomentars2->setObjectName(QStringLiteral("cmbKomentars2"));
    // Editable so that a remark not yet in the list can be typed; cmbKomentars2Exit takes the
    // text, not the list index.
    cmbKomentars2->setEditable(true);
    btIeturVisiem = fkPoga(this, "btIeturVisiem", QStringLiteral("Ieturējumu visiem"));
    red->addWidget(new QLabel(QStringLiteral("Daudzums"), this));
    red->addWidget(edDaudzums);
    red->addWidget(new QLabel(QStringLiteral("Pārd.cena :"), this));
    red->addWidget(edPardCena);
    red->addWidget(new QLabel(QStringLiteral("Piemaksa"), this));
    red->addWidget(edPiemaksa);
    red->addWidget(edIeturejumi);
    red->addWidget(btIeturVisiem);
    red->addWidget(new QLabel(QStringLiteral("Gar/Diam"), this));
    red->addWidget(cmbKomentars2);
    v->addLayout(red);

    auto* summas = new QGroupBox(QStringLiteral("Summas / daudzumi kopā"), this);
    auto* s = new QGridLayout(summas);
    // Each logical column takes two grid columns, label then field: kol 3 puts the label in column
    // 6 and the field in column 7, which is why the purchase heading further down sits at column
    // 6. The field pointer comes by reference so that the new widget lands in the member.
    const auto summa = [&](QLineEdit*& e, const char* vards, const QString& teksts, int rinda, int kol) {
        e = fkLauks(summas, vards, true);
        s->addWidget(new QLabel(teksts, summas), rinda, kol * 2);
        s->addWidget(e, rinda, kol * 2 + 1);
    };
    // Holds addresses of the member pointers, because the widgets do not exist yet when the table
    // is built; the loop below creates them and stores each through its address.
    const struct {
        QLineEdit** lauks;
        const char* vards;
        const char* teksts;
        int rinda, kol;
    } summuLauki[] = {
        {&shM3, "shM3", "Daudzums m**3", 0, 0},
        {&shTransports, "shTransports", "Transports", 1, 0},
        {&shTranspM3, "shTranspM3", "Transp.M3", 2, 0},
        {&shIeturejumi, "shIeturejumi", "Ieturējumi", 3, 0},
        {&shPiemaksas, "shPiemaksas", "Piemaks.", 4, 0},
        {&shPardSumma, "shPardSumma", "summa bez PVN", 1, 1},
        {&shPardPVNSumma, "shPardPVNSumma", "PVN", 2, 1},
        {&shPardArPVN, "shPardArPVN", "summa ar PVN", 3, 1},
        {&shPardVidCena, "shPardVidCena", "vid.cena", 4, 1},
        {&shPardSummaVal, "shPardSummaVal", "s.bez PVN Val", 1, 2},
        {&shPardPVNSummaVal, "shPardPVNSummaVal", "PVN Val.", 2, 2},
        {&shPardArPVNVal, "shPardArPVNVal", "s.ar PVN Val", 3, 2},
        {&shPardVidCenaVal, "shPardVidCenaVal", "vid.cena valūtā", 4, 2},
        {&shIepSumma, "shIepSumma", "summa bez PVN", 1, 3},
        {&shIepPVNSumma, "shIepPVNSumma", "PVN", 2, 3},
        {&shIepArPVN, "shIepArPVN", "summa ar PVN", 3, 3},
        {&shIepVidCena, "shIepVidCena", "vid.cena", 4, 3},
    };
    for (const auto& l : summuLauki)
        summa(*l.lauks, l.vards, QString::fromUtf8(l.teksts), l.rinda, l.kol);
    s->addWidget(new QLabel(QStringLiteral("Pārdošana"), summas), 0, 2);
    s->addWidget(new QLabel(QStringLiteral("Iepirkšana"), summas), 0, 6);
    v->addWidget(summas);

    auto* pogas = new QHBoxLayout;
    btTranspParrekins = fkPoga(this, "btTranspParrekins", QStringLiteral("Transporta pārrēķins"));
    btAkts = fkPoga(this, "btAkts", QStringLiteral("Akts"));
    btSave = fkPoga(this, "btSave", QStringLiteral("Sa&glabāt"));
    btClose = fkPoga(this, "btClose", QStringLiteral("&Aizvērt"));
    pogas->addWidget(btTranspParrekins);
    pogas->addWidget(btAkts);
    pogas->addStretch();
    pogas->addWidget(btSave);
    pogas->addWidget(btClose);
    v->addLayout(pogas);

    // activated fires on a choice by the user and not on setCurrentIndex, so Atvert has to call
    // cmbPasutNrCloseUp itself when it preselects an order.
    connect(cmbPasutNr, qOverload<int>(&QComboBox::activated), this,
            [this](int) { fkDrosi([this] { cmbPasutNrCloseUp(); }); });
    // Rebuilding the rows can move the current cell while the grid is half painted; the flag holds
    // the editors back then, and IeladetRindas fills them at its end.
    connect(grdSpecCenas, &QTableWidget::currentCellChanged, this, [this](int, int, int, int) {
        if (!m_ieladeRit) raditRedaktorus();
    });
    // editingFinished comes on Enter and on loss of focus. Text still being typed is not in Rindas
    // before that, and saving, totals and printing all read Rindas.
    for (QLineEdit* e : {edDaudzums, edPardCena, edPiemaksa, edIeturejumi})
        connect(e, &QLineEdit::editingFinished, this, [this, e] { SaglabatRedaktoru(e); });
    // These three get Up and Down as row navigation through eventFilter; edIeturejumi is not among
    // them, so arrow keys there keep the line edit's own behaviour.
    for (QLineEdit* e : {edDaudzums, edPardCena, edPiemaksa})
        e->installEventFilter(this);
    cmbKomentars2->installEventFilter(this);
    for (QListWidget* l : {chkArtikuls_2, chkArtikuls_3})
        connect(l, &QListWidget::itemChanged, this, [this] {
            if (!m_ieladeRit) fkDrosi([this] { IeladetRindas(); });
        });
    connect(btIeturVisiem, &QPushButton::clicked, this, [this] { btIeturVisiemClick(); });
    // Reacts to the user's edit; a date set by cmbPasutNrCloseUp or Atvert does not emit this
    // signal, so the due date those methods set is not recalculated over.
    connect(SanemDatums, &QDateEdit::editingFinished, this, [this] { dtApmaksatLidzExit(); });
    connect(btNextNumber, &QPushButton::clicked, this, [this] { fkDrosi([this] { btNextNumberClick(); }); });
    connect(btTranspParrekins, &QPushButton::clicked, this, [this] { btTranspParrekinsClick(); });
    connect(btAkts, &QPushButton::clicked, this, [this] { fkDrosi([this] { btAktsClick(); }); });
    connect(btSave, &QPushButton::clicked, this, [this] { btSaveClick(); });
    connect(btClose, &QPushButton::clicked, this, &QDialog::reject);
    // Comes last so that the widgets, labels and headers created above already exist when the
    // texts are translated.
    TranslateForm(this);
}

// Loading comes before showing, so an error thrown in Atvert leaves here before the window
// appears; FimkorPasutijumaLogs catches it and shows the message.
int TFimkorIzrakstisana::Radit() {
    Atvert();
    return showModal(parentWidget());
}

// Two jobs for the watched editors. When the remark box loses focus its text is stored, and false
// is returned so the box still handles the event itself. Up or Down in a watched line edit stores
// the value and moves one row, and true swallows the key. With five rows and row 4 current, Down
// fails the test 5 < 5 and the row stays; with no current row TekosaRinda gives -1, so Down goes
// to row 0.
bool TFimkorIzrakstisana::eventFilter(QObject* o, QEvent* e) {
    if (o == cmbKomentars2 && e->type() == QEvent::FocusOut) {
        cmbKomentars2Exit();
        return false;
    }
    if (e->type() != QEvent::KeyPress) return ui::Form::eventFilter(o, e);
    const int k = static_cast<QKeyEvent*>(e)->key();
    auto* ed = qobject_cast<QLineEdit*>(o);
    if (!ed || (k != Qt::Key_Down && k != Qt::Key_Up)) return ui::Form::eventFilter(o, e);
    // Must precede the move: the value is written to whichever row is current, so storing it
    // afterwards would put it into the neighbouring row.
    SaglabatRedaktoru(ed);
    const int i = TekosaRinda();
    if (k == Qt::Key_Down && i + 1 < int(Rindas.size())) ParietUzRindu(i + 1);
    if (k == Qt::Key_Up && i > 0) ParietUzRindu(i - 1);
    return true;
}

// Prepares the window for one waybill from the keys the opener has already assigned. The order of
// steps matters: rights and cleared fields, settings, the order list, the preselected order, and
// then the lines, which depend on that order.
void TFimkorIzrakstisana::Atvert() {
    db::Connection& c = (*Sesija.ZOVADE_DB);
    // the number is asked only for a save: both grey for whom the rights refuse the save
    const bool var = FimkorVarSaglabat(Sesija.LietotajaDati());
    btSave->setEnabled(var);
    btNextNumber->setEnabled(var);
    const bool varIestatit =
        VarRakstit(Sesija.LietotajaDati(), RakstitajaVeids::Izrakstisana, Darbiba::Labot);
    for (QAction* a : {Transportaparm3prece1, Transportaparm3prece2, PieskIzmaksuGrupa})
        a->setEnabled(varIestatit);
    btTranspParrekins->setEnabled(
        VarRakstit(Sesija.LietotajaDati(), RakstitajaVeids::Pasutijumi, Darbiba::Labot));
    shSanemPZNr->clear();
    shKlients->clear();
    SanemDatums->setDate(core::today());
    dtApmaksatLidz->setDate(core::today());
    // Clears the previous opening's order. Otherwise, with no matching order this time, the old
    // document key and supplier would go into loading and saving.
    Izvele = FimkorIzvele{};
    Kopsummas.KopaM3 = Kopsummas.KopaM3ArCenu = 0;
    shPircejs->setText(FimkorKlientaNosaukums(c, IsKlients));
    shIzrPzNr->setText(IzrPZNr);
    const FimkorIestatijumi iest = FimkorLasitIestatijumus(c);
    IsTransp1 = iest.Transp1;
    IsTransp2 = iest.Transp2;
    IsIzmaksuGrupa = iest.IzmaksuGrupa;
    RaditParametrus();

    Pasutijumi = FimkorPasutijumi(c, IsKlients);
    {
        const QSignalBlocker b(cmbPasutNr);
        cmbPasutNr->clear();
        for (const FimkorPasutijums& p : Pasutijumi)
            cmbPasutNr->addItem(p.Apraksts(), p.Isn);
        // Adding the first item to an empty combo box makes it current, so without this the newest
        // order would count as chosen although nobody picked it.
        cmbPasutNr->setCurrentIndex(-1);
    }
    // the waybill's own order; of several with its number the last stays chosen
    const QString numurs = PasutNr;
    // The handler runs for each match, each run replacing Izvele. With matches at positions 2 and
    // 5 it runs twice and position 5 stays; as the list is newest first, that is the match
    // furthest down by date.
    for (int i = 0; i < int(Pasutijumi.size()); ++i)
        if (Pasutijumi[size_t(i)].Numurs == numurs) {
            cmbPasutNr->setCurrentIndex(i);
            cmbPasutNrCloseUp();
        }
    // Needs Izvele from the loop above, because the document already made for the order tells the
    // loader where stored values may be read from.
    IeladetRindas();
    // the lists refilled after the load: the load used the previous opening's ticks
    aizpilditFiltru(chkArtikuls_2, FimkorArtikuli(c, 2));
    aizpilditFiltru(chkArtikuls_3, FimkorArtikuli(c, 3));
}

// Combo index and vector index agree because Atvert fills the combo from Pasutijumi in the same
// order; sorting one without the other would select a wrong order. Returns null when nothing is
// chosen. The pointer goes into the vector and is invalid once Atvert refills it, so use it at
// once and do not store it.
const FimkorPasutijums* TFimkorIzrakstisana::IzveletaisPasutijums() const {
    const int i = cmbPasutNr->currentIndex();
    return i >= 0 && i < int(Pasutijumi.size()) ? &Pasutijumi[size_t(i)] : nullptr;
}

void TFimkorIzrakstisana::cmbPasutNrCloseUp() {
    const FimkorPasutijums* p = IzveletaisPasutijums();
    if (!p) return;
    Izvele = FimkorIzveletiesPasutijumu((*Sesija.ZOVADE_DB), *p, SanemDatums->date());
    shKlients->setText(Izvele.PiegadatajaNosaukums);
    PasutNr = p->Numurs;
    shSanemPZNr->setText(Izvele.SanemNr);
    // The received date is replaced only when a receiving waybill exists; otherwise the date on
    // screen stays, being the one handed to the lookup just above. The due date is taken from the
    // result in both cases.
    if (Izvele.EsosasPZVeids == 1) SanemDatums->setDate(Izvele.SanemDatums);
    dtApmaksatLidz->setDate(Izvele.ApmaksatLidz);
}

// Replaces Rindas as a whole from the database. The loader does not see the old vector, so values
// entered but not saved are not carried over, also when a filter tick triggers the reload. Sodien
// is not assigned here and keeps its default, today.
void TFimkorIzrakstisana::IeladetRindas() {
    FimkorIelade i;
    i.Pircejs = IsKlients;
    i.IzrDatums = IzrDatums;
    i.Pavadzime = IsPavout;
    i.PavadzVal = PavadzVal;
    i.EsosaPZ = Izvele.EsosaPZ;
    i.EsosasPZVeids = Izvele.EsosasPZVeids;
    const FimkorFiltrs f{atzimetie(chkArtikuls_2), atzimetie(chkArtikuls_3)};
    db::Connection& c = (*Sesija.ZOVADE_DB);
    Rindas = FimkorIeladetRindas(c, i, f);
    m_ieladeRit = true;
    grdSpecCenas->setRowCount(int(Rindas.size()));
    for (int r = 0; r < int(Rindas.size()); ++r)
        raditRindu(r);
    m_ieladeRit = false;
    // With no lines there is no current row, and the editors then keep their previous text because
    // raditRedaktorus returns early.
    if (!Rindas.empty()) ParietUzRindu(0);
    ParrekinatKopsummas();
    // clear() also empties the edit text, so it is saved and put back around the refill. If a row
    // is current, raditRedaktorus then replaces it with that row's remark.
    const QString teksts = cmbKomentars2->currentText();
    cmbKomentars2->clear();
    cmbKomentars2->addItems(FimkorKomentari(c));
    cmbKomentars2->setCurrentText(teksts);
    raditRedaktorus();
}

// Paints one row from Rindas. The formats round only what is shown; the sums are computed from the
// unrounded members. It has to be called after each change to a row, since nothing else updates
// the grid.
void TFimkorIzrakstisana::raditRindu(int i) {
    const FimkorRinda& r = Rindas[size_t(i)];
    const auto sunina = [&](int kol, const QString& t) {
        QTableWidgetItem* x = grdSpecCenas->item(i, kol);
        // A row just added by setRowCount has no items yet, so item() gives null and one is
        // created; later repaints reuse it. The grid owns the item after setItem.
        if (!x) grdSpecCenas->setItem(i, kol, x = new QTableWidgetItem);
        x->setText(t);
        if (kol >= fkDaudzums && kol <= fkIepSumma) x->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    };
    sunina(fkArtikuls, r.Artikuls);
    sunina(fkNosaukums, r.Nosaukums);
    sunina(fkKoment2, r.PrecKoment2);
    sunina(fkDaudzums, core::formatFloat(u"0.000", r.Daudzums));
    sunina(fkPardCena, core::formatFloat(u"0.0000", r.PardCena));
    sunina(fkPardSumma, core::formatFloat(u"0.00", r.PardSumma()));
    sunina(fkPiemaksa, core::formatFloat(u"0.00", r.AgentaPiemaksa));
    sunina(fkIeturejumi, core::formatFloat(u"0.00", r.IeturejumiProc));
    sunina(fkTransp, core::formatFloat(u"0.00", r.TranspParM3));
    sunina(fkIepCena, core::formatFloat(u"0.00", r.IepirkumaCena()));
    sunina(fkIepSumma, core::formatFloat(u"0.00", r.IepSumma()));
    sunina(fkValuta, r.Valuta);
}

// Rebuilds the whole totals structure from Rindas and shows it. Kopsummas is also the input of the
// transport calculation and of the printed act, so a change of amounts that skips this call would
// leave those two working with old totals.
void TFimkorIzrakstisana::ParrekinatKopsummas() {
    const double pvn = Sesija.DEF_PVN;
    Kopsummas = FimkorAprekinat(Rindas, pvn, Izvele.PiegPersona);
    const FimkorKopsummas& k = Kopsummas;
    const auto nauda = [](double x) { return core::formatFloat(u"0.00", x); };
    shM3->setText(core::formatFloat(u"0.000", k.KopaM3));
    shPardSumma->setText(nauda(k.PardSumma));
    shPardPVNSumma->setText(nauda(k.PardPVN));
    shPardArPVN->setText(nauda(k.PardArPVN));
    shPardSummaVal->setText(nauda(k.PardSummaVal));
    shPardPVNSummaVal->setText(nauda(k.PardPVNVal));
    shPardArPVNVal->setText(nauda(k.PardArPVNVal));
    shIepSumma->setText(nauda(k.KopaIepSumma));
    shIepPVNSumma->setText(nauda(k.KopaIepPVN));
    shIepArPVN->setText(nauda(k.IepArPVN)); // no purchase VAT of a private person
    shTransports->setText(nauda(k.KopaTransports));
    shIeturejumi->setText(nauda(k.KopaIeturejumi));
    shPiemaksas->setText(nauda(k.KopaPiemaksas));
    // without a quantity the averages keep their previous text
    if (!k.IrVidejas) return;
    shIepVidCena->setText(core::formatFloat(u"0.0000", k.IepVidCena));
    shPardVidCena->setText(core::formatFloat(u"0.0000", k.PardVidCena));
    shPardVidCenaVal->setText(core::formatFloat(u"0.0000", k.PardVidCenaVal));
    shTranspM3->setText(core::formatFloat(u"0.000", k.TranspM3));
}

// Gives -1 when no row is current or the grid's row lies beyond Rindas; callers test for this
// before indexing.
int TFimkorIzrakstisana::TekosaRinda() const {
    const int i = grdSpecCenas->currentRow();
    return i >= 0 && i < int(Rindas.size()) ? i : -1;
}

void TFimkorIzrakstisana::ParietUzRindu(int rinda) {
    if (rinda < 0 || rinda >= int(Rindas.size())) return;
    grdSpecCenas->setCurrentCell(rinda,
                                 grdSpecCenas->currentColumn() < 0 ? 0 : grdSpecCenas->currentColumn());
    // Called explicitly because setCurrentCell emits nothing when that cell is already current,
    // for example on a reload that stays at row 0.
    raditRedaktorus();
}

// Copies the current row into the editors. setText does not emit editingFinished, so this does not
// write back into Rindas.
void TFimkorIzrakstisana::raditRedaktorus() {
    const int i = TekosaRinda();
    if (i < 0) return;
    const FimkorRinda& r = Rindas[size_t(i)];
    // These formats also set the precision of what comes back, since SaglabatRedaktoru parses this
    // text: three decimals for the quantity, two for surcharge and deduction, four for the price.
    edDaudzums->setText(core::formatFloat(u"0.000", r.Daudzums));
    edPiemaksa->setText(core::formatFloat(u"0.00", r.AgentaPiemaksa));
    edIeturejumi->setText(core::formatFloat(u"0.00", r.IeturejumiProc));
    edPardCena->setText(core::formatFloat(u"0.0000", r.PardCena));
    cmbKomentars2->setCurrentText(r.PrecKoment2);
}

// Stores one editor into the current row, choosing the member by comparing widget pointers, then
// repaints the row and the totals. It must run before the current row changes. Lines without a
// goods key are left alone. With 2.5 stored and "abc" typed in edDaudzums, parsing yields nothing
// and the row keeps 2.5.
void TFimkorIzrakstisana::SaglabatRedaktoru(QLineEdit* e) {
    const int i = TekosaRinda();
    if (i < 0 || Rindas[size_t(i)].Prece <= 0) return;
    FimkorRinda& r = Rindas[size_t(i)];
    // a text that is not a number keeps the stored value
    if (const std::optional<double> x = core::parseNumber(e->text().trimmed())) {
        if (e == edDaudzums) r.Daudzums = *x;
        if (e == edPardCena) r.PardCena = *x;
        if (e == edPiemaksa) r.AgentaPiemaksa = *x;
        if (e == edIeturejumi) r.IeturejumiProc = *x;
    }
    raditRindu(i);
    ParrekinatKopsummas();
}

// Totals are not recalculated, as the remark is text and enters no sum.
void TFimkorIzrakstisana::cmbKomentars2Exit() {
    const int i = TekosaRinda();
    if (i < 0 || Rindas[size_t(i)].Prece <= 0) return;
    Rindas[size_t(i)].PrecKoment2 = cmbKomentars2->currentText();
    raditRindu(i);
}

// Takes the percentage stored in the current row, not the editor's text, and copies it to all
// loaded lines: with 5 in the current row each line ends with 5, including those that had their
// own value. Lines hidden by the filter are not in Rindas and are not touched.
void TFimkorIzrakstisana::btIeturVisiemClick() {
    const int i = TekosaRinda();
    if (i < 0) return;
    const double proc = Rindas[size_t(i)].IeturejumiProc;
    for (int r = 0; r < int(Rindas.size()); ++r) {
        Rindas[size_t(r)].IeturejumiProc = proc;
        raditRindu(r);
    }
    ParrekinatKopsummas();
}

// The due date is the received date plus the days that came with the chosen order: 10 March with
// 30 days gives 9 April. Before an order is chosen the days are 0 and both dates are equal.
void TFimkorIzrakstisana::dtApmaksatLidzExit() {
    dtApmaksatLidz->setDate(SanemDatums->date().addDays(Izvele.KonsignDienas));
}

void TFimkorIzrakstisana::btNextNumberClick() {
    shSanemPZNr->setText(QString::number(FimkorNakamaisNumurs((*Sesija.ZOVADE_DB))));
}

void TFimkorIzrakstisana::aizpilditFiltru(QListWidget* l, const QStringList& vertibas) {
    // Creating ticked items emits itemChanged, and its handler reloads the lines; without the flag
    // that would happen for the values one after another while the list is still being filled.
    m_ieladeRit = true;
    l->clear();
    for (const QString& v : vertibas) {
        auto* x = new QListWidgetItem(v, l);
        x->setFlags(x->flags() | Qt::ItemIsUserCheckable);
        x->setCheckState(Qt::Unchecked);
    }
    m_ieladeRit = false;
}

// No tick gives an empty list, which the loader takes as no filter, not as nothing wanted.
QStringList TFimkorIzrakstisana::atzimetie(const QListWidget* l) const {
    QStringList r;
    for (int i = 0; i < l->count(); ++i)
        if (l->item(i)->checkState() == Qt::Checked) r << l->item(i)->text();
    return r;
}

// Collects the window's state and hands it to FimkorSaglabat, which checks and writes. A success
// closes the window with accept; a refusal or an error leaves it open with Rindas as entered, so
// the user can correct and try again.
void TFimkorIzrakstisana::btSaveClick() {
    FimkorSaglabasana s;
    s.Pavadzime = IsPavout;
    s.Nodala = IsNodala;
    s.PasutNr = PasutNr;
    s.IzrDatums = IzrDatums;
    // Without a chosen order Pasutijums stays 0 and CavNr empty.
    if (const FimkorPasutijums* p = IzveletaisPasutijums()) {
        s.Pasutijums = p->Isn;
        s.CavNr = p->CavNr;
    }
    s.Piegadatajs = Izvele.Piegadatajs;
    s.EsosaPZ = Izvele.EsosaPZ;
    s.EsosasPZVeids = Izvele.EsosasPZVeids;
    s.SanemNr = shSanemPZNr->text();
    s.SanemDatums = SanemDatums->date();
    s.ApmaksatLidz = dtApmaksatLidz->date();
    // Passed as a callback because the question is asked in the middle of the save, after the
    // checks, and not on each save. Department and goods are read after Jautat returns, since the
    // answer is given while that call runs.
    const auto jautat = [this] {
        TPavadzVeidsJautajums* j = GetPavadzVeidsJautajums(this, Sesija);
        FimkorOtraisDokuments o;
        o.Veids = j->Jautat();
        o.NodalaNo = j->NodalaNo;
        o.Prece = j->Prece;
        return o;
    };
    FimkorSaglabasanasRezultats r;
    try {
        r = FimkorSaglabat((*Sesija.ZOVADE_DB), Sesija.LietotajaDati(), Sesija.FirmasDati(), s, Rindas,
                           jautat);
    } catch (const core::Error& e) {
        ui::msg().show(e.message());
        return;
    }
    if (r.Saglabats) {
        accept();
        return;
    }
    if (r.Teksts.isEmpty()) return; // nothing to make
    ui::msg().show(r.Teksts);
    // Fokuss holds an object name, so the control is looked up among this window's children; a
    // name that matches nothing leaves the focus where it is.
    if (!r.Fokuss.isEmpty())
        if (QWidget* w = findChild<QWidget*>(r.Fokuss)) w->setFocus();
}

// Each caption is the translated label followed by the name looked up for the stored key, so it
// has to be rebuilt whenever one of the three keys changes.
void TFimkorIzrakstisana::RaditParametrus() {
    db::Connection& c = (*Sesija.ZOVADE_DB);
    Transportaparm3prece1->setText(TranslateLine(objectName(), QStringLiteral("Transportaparm3prece1"),
                                                 QStringLiteral("1. Transporta par m**3 prece :")) +
                                   FimkorPrecesNosaukums(c, IsTransp1));
    Transportaparm3prece2->setText(TranslateLine(objectName(), QStringLiteral("Transportaparm3prece2"),
                                                 QStringLiteral("2. Transporta par m**3 prece :")) +
                                   FimkorPrecesNosaukums(c, IsTransp2));
    PieskIzmaksuGrupa->setText(TranslateLine(objectName(), QStringLiteral("PieskIzmaksuGrupa"),
                                             QStringLiteral("Pieskaitāmo izmaksu pasūtījuma preču grupa :")) +
                               FimkorGrupasNosaukums(c, IsIzmaksuGrupa));
}

void TFimkorIzrakstisana::IzveletiesIestatijumu(FimkorIestatijums kurs) {
    db::Connection& c = (*Sesija.ZOVADE_DB);
    // A reference to the member itself, so the assignment after the write updates the right one of
    // the three without a second case distinction.
    int& vertiba = kurs == FimkorIestatijums::Transp1   ? IsTransp1
                   : kurs == FimkorIestatijums::Transp2 ? IsTransp2
                                                        : IsIzmaksuGrupa;
    // the goods window shows the waybill department's stock too
    if (QWidget* w = OpenWindow(Window("n_klprec"), this)) w->setProperty(StockDepartmentProperty, IsNodala);
    const int prece = PickKey(Window("n_klprec"), this, vertiba);
    try {
        // The cost group is chosen through a goods item: picking an item of group 7 stores 7, not
        // the item's key. For the two transport settings the picked key is stored as it is. A pick
        // of 0 skips the lookup and stores 0, meaning not chosen.
        const int jauna =
            kurs == FimkorIestatijums::IzmaksuGrupa && prece != 0 ? FimkorPrecesGrupa(c, prece) : prece;
        // shown only once it stands: a refused write leaves the window showing what is stored
        FimkorRakstitIestatijumu(c, Sesija.LietotajaDati(), kurs, jauna);
        vertiba = jauna;
        RaditParametrus();
    } catch (const core::Error& e) {
        ui::msg().show(e.message());
    }
}

// Passes the totals as last computed and lets the call change the lines' transport per m3 in
// Rindas. On an error the message is shown and the repaint is skipped.
void TFimkorIzrakstisana::btTranspParrekinsClick() {
    try {
        FimkorTransportaParrekins((*Sesija.ZOVADE_DB), Sesija.LietotajaDati(),
                                  {IsTransp1, IsTransp2, IsIzmaksuGrupa}, IzveletaisPasutijums(),
                                  Kopsummas.KopaM3, Kopsummas.KopaM3ArCenu, Rindas);
    } catch (const core::Error& e) {
        ui::msg().show(e.message());
        return;
    }
    // The transport figure can change on any line and enters the purchase price, so all rows are
    // repainted and the totals rebuilt.
    for (int i = 0; i < int(Rindas.size()); ++i)
        raditRindu(i);
    ParrekinatKopsummas();
}

// Prints the act from what the window holds now, saved or not. AktaRindas is a member and is
// refilled on each click, because the print form gets just a pointer to it.
void TFimkorIzrakstisana::btAktsClick() {
    AktaRindas.clear();
    AktaRindas.setFields({QStringLiteral("ARTIKULS"), QStringLiteral("PRECE"), QStringLiteral("PrecKoment2"),
                          QStringLiteral("PardCena"), QStringLiteral("Daudzums"),
                          QStringLiteral("AgentaPiemeksa"), QStringLiteral("IeturejumiProc"),
                          QStringLiteral("TranspParM3"), QStringLiteral("IepirkumaCena"),
                          QStringLiteral("IepSumma")});
    // Values go in the order of setFields above, so both lists must change together. The field
    // PRECE receives the goods' name, not the key.
    for (const FimkorRinda& r : Rindas)
        AktaRindas.append({r.Artikuls, r.Nosaukums, r.PrecKoment2, r.PardCena, r.Daudzums, r.AgentaPiemaksa,
                           r.IeturejumiProc, r.TranspParM3, r.IepirkumaCena(), r.IepSumma()});
    const std::unique_ptr<TDrukasForma> f =
        RaditDrukasFormu(DrukasFormasVards("PrAktsFimkor"), *Sesija.ZOVADE_DB);
    // No form, no print; the window simply stays as it was.
    if (!f) return;
    const FimkorKopsummas& k = Kopsummas;
    const FimkorPasutijums* p = IzveletaisPasutijums();
    const auto dot = [&f](const char* nosaukums, const QVariant& v) {
        f->UzstaditParametru(QString::fromLatin1(nosaukums), v);
    };
    // The pointer is converted to rep::Rows* before void*, since a void* carries no type: the
    // receiver must cast back to exactly rep::Rows*, and going straight from the derived object
    // could give a different address if the base does not lie at its start.
    dot("Rindas", QVariant::fromValue(static_cast<void*>(static_cast<rep::Rows*>(&AktaRindas))));
    dot("SummaKopa", k.KopaIepSumma);
    dot("DaudzumsKopa", k.KopaM3);
    dot("PVNKopa", k.KopaIepPVN);
    dot("SummaArPVN", k.IepArPVN);
    // The supplier comes from the chosen order; without one, 0 is passed.
    dot("PiegadatajsISN", p ? p->Piegadatajs : 0);
    dot("TranspIzmaksas", k.KopaTransports);
    dot("PZNumurs", shSanemPZNr->text());
    dot("PZDatums", SanemDatums->text());
    dot("LietotajaPilnaisVards", Sesija.LietotajaPilnaisVards);
    f->QuickRep1.preview(this);
}

// Entry from the sales waybill window for its current waybill. Nothing happens without a waybill,
// and a blocked date is refused with a message before the timber window is created.
void FimkorPasutijumaLogs(TIzrakstisana& f) {
    const qint64 p = f.Dati->TekosaPavadzime();
    if (p == 0) return;
    db::DataSet& h = f.Dati->O_PAVADZ;
    const QDate datums = h.field(u"DATUMS").asDate();
    if (!DienaNavBloketa(f.Sesija, datums)) {
        ui::msg().show(TranslateLine(QStringLiteral("Izrakstisana"),
                                     QStringLiteral("FimkorMespastjumalogs1Click"),
                                     QStringLiteral("Datums ir bloķēts !!!")));
        return;
    }
    TFimkorIzrakstisana* w = GetFimkorIzrakstisana(&f, f.Sesija);
    // These assignments must come before Radit, because Atvert reads them, and all of them are
    // needed each time, as the reused window still holds the previous waybill's values.
    w->IsPavout = p;
    w->IsKlients = h.field(u"ISKLIENT").asInt();
    w->IsNodala = h.field(u"ISNODALA").asInt();
    w->PasutNr = h.field(u"PASUT_NR").asString();
    w->IzrPZNr = h.field(u"NR_PAVADZ").asString();
    w->IzrDatums = datums;
    w->PavadzVal = h.field(u"PAVADZ_VAL").asString();
    fkDrosi([w] { w->Radit(); });
    // Runs after a save, a cancel or a reported error alike: the save writes the waybill's header
    // and lines directly to the database, so the header is reloaded first, then its lines, then
    // the sums.
    f.MakeO_PAVADZSQL(p, false);
    f.AtvertPavadzimesRindas();
    f.RaditPavadzimesSummas();
    f.grdO_PRCOUT->setFocus();
}
