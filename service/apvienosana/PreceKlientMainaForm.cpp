/*
 * Builds the tabbed window for merging and deleting master data and turns its clicks into calls of
 * the merging functions. The choosing buttons store a source and a target key per kind; the run
 * handlers then check the connection and the busy flag, ask the clerk, hold m_darbs through
 * ui::JobGuard and do the work inside a try block whose failures go to Kluda. Goods may also come
 * from a selection dialog or a list of operations: AtlaseNoDialoga and AtlaseNoOperacijam say
 * which, and whatever sets one clears the other. GetPreceKlientMaina keeps one window and gives it
 * the new session on each opening.
 */
#include "service/apvienosana/PreceKlientMainaForm.h"
#include "common/data/RakstitajuTiesibas.h"

#include "common/data/Accessors.h"
#include "common/data/DarbaSledzene.h"
#include "common/data/Kludas.h"
#include "common/data/Vaicajumi.h"
#include "common/data/Valodas.h"
#include "common/logi/TulkotLogu.h"
#include "dialogs/AtlaseAtskForm.h"
#include "platform/core/Error.h"
#include "platform/core/NumberFormat.h"
#include "platform/db/DbError.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/Busy.h"
#include "platform/ui/DatePicker.h"
#include "platform/ui/Messages.h"
#include "service/apvienosana/AltasePecParamForm.h"
#include "service/apvienosana/ApvienosanaDati.h"

#include <QAction>
#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

// The one window of this kind, or null while there is none. GetPreceKlientMaina sets it and clears
// it again when the window is destroyed; the window registry tests it to learn whether the window
// exists.
TPreceKlientMaina* PreceKlientMaina = nullptr;

namespace {

const QString kForma = QStringLiteral("PreceKlientMaina");

// The registry key, below the program's root, where created() reads the remembered tick and
// SaglabatIestatijumus() writes it. Both must use the same path, and a changed name would lose the
// ticks already stored.
QString Atslega() {
    return reg::root() + QStringLiteral("\\PrecuKlientuMaina");
}

// Makes a push button with an object name. Auto-default is switched off because Qt would otherwise
// let Enter press such a button in a dialog, and the buttons made here start merges and deletions.
QPushButton* Poga(QWidget* p, const char* vards, const char* teksts) {
    auto* b = new QPushButton(QString::fromUtf8(teksts), p);
    b->setObjectName(QString::fromLatin1(vards));
    b->setAutoDefault(false);
    return b;
}

QCheckBox* Izvele(QWidget* p, const char* vards, const char* teksts) {
    auto* c = new QCheckBox(QString::fromUtf8(teksts), p);
    c->setObjectName(QString::fromLatin1(vards));
    return c;
}

// Makes the field that shows the name of a chosen row. It is read-only and takes no focus because
// the key lives in an int member: text typed here would change nothing, as the field is never read
// back.
QLineEdit* Nosaukums(QWidget* p, const char* vards, QPushButton* poga) {
    auto* e = new QLineEdit(p);
    e->setObjectName(QString::fromLatin1(vards));
    e->setReadOnly(true);
    e->setMinimumWidth(360);
    e->setFocusPolicy(Qt::NoFocus);
    (void)poga;
    return e;
}

// The message of one kind's check i (1 no source, 2 the system row, 3 no target, 4 the same row).
QString ParbaudesTeksts(ApvienosanasVeids v, int i) {
    // The goods, client and department cases return on every path, their default branch standing
    // for check 4. Only the bank case breaks out, to the switch at the end, so each kind and
    // number yields a text.
    switch (v) {
    case ApvienosanasVeids::Prece:
        switch (i) {
        case 1:
            return TranslateLine(QStringLiteral("PreceKlientMaina"), QStringLiteral("btMainitZovadeClick1"),
                                 QStringLiteral("Nav izvēlēta prece no kuras mainīt !!!"));
        case 2:
            return TranslateLine(QStringLiteral("PreceKlientMaina"), QStringLiteral("btMainitZovadeClick2"),
                                 QStringLiteral("Sistēmas preci nedrīkst apvienot !!!"));
        case 3:
            return TranslateLine(QStringLiteral("PreceKlientMaina"), QStringLiteral("btMainitZovadeClick3"),
                                 QStringLiteral("Nav izvēlēta prece uz kuru mainīt !!!"));
        default:
            return TranslateLine(QStringLiteral("PreceKlientMaina"), QStringLiteral("btMainitZovadeClick4"),
                                 QStringLiteral("Absas zovade nedrīkst būt vienādas !!!"));
        }
    case ApvienosanasVeids::Klients:
        switch (i) {
        case 1:
            return TranslateLine(QStringLiteral("PreceKlientMaina"), QStringLiteral("btMainitKlientusClick1"),
                                 QStringLiteral("Nav izvēlēts klients no kura mainīt !!!"));
        case 2:
            return TranslateLine(QStringLiteral("PreceKlientMaina"), QStringLiteral("btMainitKlientusClick2"),
                                 QStringLiteral("Sistēmas klientu nedrīskts apvienot !!!"));
        case 3:
            return TranslateLine(QStringLiteral("PreceKlientMaina"), QStringLiteral("btMainitKlientusClick3"),
                                 QStringLiteral("Nav izvēlēts klients uz kuru mainīt !!!"));
        default:
            return TranslateLine(QStringLiteral("PreceKlientMaina"), QStringLiteral("btMainitKlientusClick4"),
                                 QStringLiteral("Abi klienti nedrīkst būt vienādi !!!"));
        }
    case ApvienosanasVeids::Nodala:
        switch (i) {
        case 1:
            return TranslateLine(QStringLiteral("PreceKlientMaina"), QStringLiteral("btNodalasMainaClick1"),
                                 QStringLiteral("Nav izvēlēta nodaļa no kuras mainīt !!!"));
        case 2:
            return TranslateLine(QStringLiteral("PreceKlientMaina"), QStringLiteral("btNodalasMainaClick2"),
                                 QStringLiteral("Sistēmas nodaļu nedrīkst apvienot !!!"));
        case 3:
            return TranslateLine(QStringLiteral("PreceKlientMaina"), QStringLiteral("btNodalasMainaClick3"),
                                 QStringLiteral("Nav izvēlēta nodaļa  uz kuru mainīt !!!"));
        default:
            return TranslateLine(QStringLiteral("PreceKlientMaina"), QStringLiteral("btNodalasMainaClick4"),
                                 QStringLiteral("Abas nodaļas nedrīkst būt vienādas !!!"));
        }
    case ApvienosanasVeids::Banka:
        break;
    }
    switch (i) {
    case 1:
        return TranslateLine(QStringLiteral("PreceKlientMaina"), QStringLiteral("btBankaMainaClick1"),
                             QStringLiteral("Nav izvēlēta banka no kuras mainīt !!!"));
    case 2:
        return TranslateLine(QStringLiteral("PreceKlientMaina"), QStringLiteral("btBankaMainaClick2"),
                             QStringLiteral("Sistēmas banku nedrīkst mainīt !!!"));
    case 3:
        return TranslateLine(QStringLiteral("PreceKlientMaina"), QStringLiteral("btBankaMainaClick3"),
                             QStringLiteral("Nav izvēlēta banka uz kuru mainīt !!!"));
    default:
        return TranslateLine(QStringLiteral("PreceKlientMaina"), QStringLiteral("btBankaMainaClick4"),
                             QStringLiteral("Abas bankas nedrīkst būt vienādas !!!"));
    }
}

void Zina(const QString& teksts) {
    ui::msg().show(teksts, QString(), ui::Icon::Warning);
}

// Asks a yes/no question with No as the default button. Anything but an explicit Yes counts as a
// refusal, so closing the box or pressing Enter out of habit starts nothing.
bool Jautat(const QString& teksts) {
    return ui::msg().ask(teksts, QString(), ui::Yes | ui::No, ui::No, ui::Icon::Question) == ui::Yes;
}

} // namespace

// Builds the pages first, then the connections, then translates. The four merge pages share one
// layout made by the lambda `lapa`; the deletion page and the close button are laid out by hand.
TPreceKlientMaina::TPreceKlientMaina(QWidget* owner, const SesijasVide& s) : ui::Form(owner, kForma), m_s(s) {
    setWindowTitle(QStringLiteral("Preču / Klientu / Nodaļu maiņa"));
    auto* v = new QVBoxLayout(this);
    Lappuses = new QTabWidget(this);
    Lappuses->setObjectName(QStringLiteral("Lappuses"));
    v->addWidget(Lappuses, 1);

    // one kind's page: the two choosing buttons with the names beside them, the delete box, the run
    const auto lapa = [&](const char* vards, const char* virsraksts, QPushButton*& no, const char* noV,
                          const char* noT, QLineEdit*& noE, const char* noEV, QPushButton*& uz,
                          const char* uzV, const char* uzT, QLineEdit*& uzE, const char* uzEV,
                          QCheckBox*& dzest, const char* dzV, const char* dzT, QPushButton*& mainit,
                          const char* mV) {
        // The widget pointers come in as references to the members, so one call both builds a page
        // and fills the members that the handlers use. The parameters run in the order source,
        // target, delete box, run button, each with its object name and text; a swapped pair would
        // still compile.
        auto* w = new QWidget(Lappuses);
        w->setObjectName(QString::fromLatin1(vards));
        auto* g = new QGridLayout(w);
        no = Poga(w, noV, noT);
        noE = Nosaukums(w, noEV, no);
        uz = Poga(w, uzV, uzT);
        uzE = Nosaukums(w, uzEV, uz);
        g->addWidget(no, 0, 0);
        g->addWidget(noE, 0, 1);
        g->addWidget(uz, 1, 0);
        g->addWidget(uzE, 1, 1);
        dzest = Izvele(w, dzV, dzT);
        g->addWidget(dzest, 2, 0, 1, 2);
        mainit = Poga(w, mV, "Mainīt");
        auto* pogas = new QHBoxLayout;
        pogas->addWidget(mainit);
        pogas->addStretch();
        // Rows 3 and 4 are left free for what a single page adds; the run button sits in row 5 so
        // that it stays below those additions, and the stretch in row 6 pushes everything to the
        // top.
        g->addLayout(pogas, 5, 0, 1, 2);
        g->setRowStretch(6, 1);
        Lappuses->addTab(w, QString::fromUtf8(virsraksts));
        return std::pair{w, g};
    };
    // Only the goods page needs the returned page and grid, to put the code-joining box in row 3
    // and the two selection buttons in row 4. The other calls drop the result.
    auto [preces, pg] = lapa("PrecuMaina", "Preču nomaiņa", btPreceNo, "btPreceNo", "Preci, no kuras mainīt",
                             shPreceNo, "shPreceNo", btPreceUz, "btPreceUz", "Preci, uz kuru mainīt",
                             shPreceUz, "shPreceUz", chkDzesPreci, "chkDzesPreci",
                             "Pēc maiņas dzēst preci no saraksta", btMainitZovade, "btMainitZovade");
    chkApvienArtikulus = Izvele(preces, "chkApvienArtikulus", "Precei UZ pievienot artikulus");
    pg->addWidget(chkApvienArtikulus, 3, 0, 1, 2);
    btAtlase = Poga(preces, "btAtlase", "Atlase");
    btAtlasePecParam = Poga(preces, "btAtlasePecParam", "Atlase pēc operācijām");
    auto* atlases = new QHBoxLayout;
    atlases->addWidget(btAtlase);
    atlases->addWidget(btAtlasePecParam);
    atlases->addStretch();
    pg->addLayout(atlases, 4, 0, 1, 2);
    Apvienotaarviendiem2artikuliem1 =
        new QAction(QStringLiteral("Apvienot ar vienādiem 2. artikuliem"), preces);
    Apvienotaarviendiem2artikuliem1->setObjectName(QStringLiteral("Apvienotaarviendiem2artikuliem1"));
    preces->addAction(Apvienotaarviendiem2artikuliem1);
    // The action has no button: with this policy Qt builds the page's right-click menu from the
    // actions added to it, so it is reached by right-clicking the goods page.
    preces->setContextMenuPolicy(Qt::ActionsContextMenu);
    lapa("KlientuMaina", "Klientu nomaiņa", btKlientsNo, "btKlientsNo", "Klients, no kura mainīt",
         shKlientsNo, "shKlientsNo", btKlientsUz, "btKlientsUz", "Klients, uz kuru mainīt", shKlientsUz,
         "shKlientsUz", chkDzesKlientu, "chkDzesKlientu", "Pēc maiņas dzēst klientu no saraksta",
         btMainitKlientus, "btMainitKlientus");
    lapa("NodaluMaina", "Nodaļu maiņa", btNodalaNo, "btNodalaNo", "Nodaļa, no kuras mainīt", shNodalaNO,
         "shNodalaNO", btNodalaUz, "btNodalaUz", "Nodaļa, uz kuru mainīt", shNodalaUZ, "shNodalaUZ",
         chkDzesNodalu, "chkDzesNodalu", "Pēc maiņas dzēst nodaļu no saraksta", btNodalasMaina,
         "btNodalasMaina");
    lapa("BankuMaina", "Banku maiņa", btBankaNo, "btBankaNo", "Banka, no kuras mainīt", shBankaNo,
         "shBankaNo", btBankaUz, "btBankaUz", "Banka, uz kuru mainīt", shBankaUz, "shBankaUz", chkDzesBanka,
         "chkDzesBanka", "Pēc maiņas dzēst banku no saraksta", btBankaMaina, "btBankaMaina");

    auto* dz = new QWidget(Lappuses);
    dz->setObjectName(QStringLiteral("KlientuPrecuDzesana"));
    auto* dg = new QGridLayout(dz);
    btDzestKlientus = Poga(dz, "btDzestKlientus", "Dzēst tukšos klientus");
    chkAriNoSpecCenam = Izvele(dz, "chkAriNoSpecCenam", "Dzēst arī no spec cenām");
    btDzestZovade = Poga(dz, "btDzestZovade", "Dzēst tukšās zovade");
    btDzestNeaktivasZovade = Poga(dz, "btDzestNeaktivasZovade", "Dzēst neaktīvās zovade");
    btDzestPasutijumus = Poga(dz, "btDzestPasutijumus", "Dzēst pasūtījumus, kas vecāki par");
    dtPasutDatNo = ui::datePicker(dz, QStringLiteral("dtPasutDatNo"));
    // Orders dated before this day are the ones deleted, so the starting value is a harmless one:
    // until the clerk picks a later day, no order from 1900 onwards matches.
    dtPasutDatNo->setDate(QDate(1900, 1, 1));
    dg->addWidget(btDzestKlientus, 0, 0);
    dg->addWidget(chkAriNoSpecCenam, 0, 1);
    dg->addWidget(btDzestZovade, 1, 0);
    dg->addWidget(btDzestNeaktivasZovade, 2, 0);
    dg->addWidget(btDzestPasutijumus, 3, 0);
    dg->addWidget(dtPasutDatNo, 3, 1, Qt::AlignLeft);
    dg->setRowStretch(4, 1);
    StatusBar1 = new QLabel(dz);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setFrameShape(QFrame::StyledPanel);
    dg->addWidget(StatusBar1, 5, 0, 1, 2);
    Lappuses->addTab(dz, QStringLiteral("Klientu un preču dzēšana"));

    auto* apaksa = new QHBoxLayout;
    apaksa->addStretch();
    shClose = Poga(this, "shClose", "Aizvērt");
    apaksa->addWidget(shClose);
    v->addLayout(apaksa);

    connect(btPreceNo, &QPushButton::clicked, this, [this] { Izvelet(ApvienosanasVeids::Prece, true); });
    connect(btPreceUz, &QPushButton::clicked, this, [this] { Izvelet(ApvienosanasVeids::Prece, false); });
    connect(btKlientsNo, &QPushButton::clicked, this, [this] { Izvelet(ApvienosanasVeids::Klients, true); });
    connect(btKlientsUz, &QPushButton::clicked, this, [this] { Izvelet(ApvienosanasVeids::Klients, false); });
    connect(btNodalaNo, &QPushButton::clicked, this, [this] { Izvelet(ApvienosanasVeids::Nodala, true); });
    connect(btNodalaUz, &QPushButton::clicked, this, [this] { Izvelet(ApvienosanasVeids::Nodala, false); });
    connect(btBankaNo, &QPushButton::clicked, this, [this] { Izvelet(ApvienosanasVeids::Banka, true); });
    connect(btBankaUz, &QPushButton::clicked, this, [this] { Izvelet(ApvienosanasVeids::Banka, false); });
    // Goods do not go straight to Mainit() as the other kinds do, because the source may be a
    // whole selection; this handler decides and calls Mainit() only for a single item.
    connect(btMainitZovade, &QPushButton::clicked, this, [this] { btMainitZovadeClick(); });
    connect(btAtlase, &QPushButton::clicked, this, [this] { btAtlaseClick(); });
    connect(btAtlasePecParam, &QPushButton::clicked, this, [this] { btAtlasePecParamClick(); });
    connect(Apvienotaarviendiem2artikuliem1, &QAction::triggered, this,
            [this] { Apvienotaarviendiem2artikuliem1Click(); });
    connect(btMainitKlientus, &QPushButton::clicked, this, [this] { Mainit(ApvienosanasVeids::Klients); });
    connect(btNodalasMaina, &QPushButton::clicked, this, [this] { Mainit(ApvienosanasVeids::Nodala); });
    connect(btBankaMaina, &QPushButton::clicked, this, [this] { Mainit(ApvienosanasVeids::Banka); });
    connect(btDzestKlientus, &QPushButton::clicked, this, [this] { btDzestKlientusClick(); });
    connect(btDzestZovade, &QPushButton::clicked, this, [this] { btDzestZovadeClick(); });
    connect(btDzestNeaktivasZovade, &QPushButton::clicked, this, [this] { btDzestNeaktivasZovadeClick(); });
    connect(btDzestPasutijumus, &QPushButton::clicked, this, [this] { btDzestPasutijumusClick(); });
    connect(shClose, &QPushButton::clicked, this, [this] { close(); });
    // Comes after every widget has been created and named, since a control added later would not
    // be there to be translated.
    TranslateForm(this);
}

// Saves here as well as in closing(), for a window destroyed without being closed first, for
// instance together with its owner. The check box is still alive at this point: Qt deletes the
// children only after this body has run.
TPreceKlientMaina::~TPreceKlientMaina() {
    SaglabatIestatijumus();
}

// Called when the window is opened again while it already exists. The list of operations is handed
// the new session too if it has been created, and the buttons are set again because the new user's
// rights may differ.
void TPreceKlientMaina::IestatitSesiju(const SesijasVide& s) {
    m_s = s;
    if (m_param) m_param->IestatitSesiju(s);
    KomanduStavoklis();
}

void TPreceKlientMaina::KomanduStavoklis() {
    // grey whatever the merge right refuses, so no question is asked before a refusal
    const bool labot = VarRakstit(m_s.lietotajs, RakstitajaVeids::Apvienosana, Darbiba::Labot);
    // Edit and delete rights are asked separately: the first governs the merge buttons and the
    // second-article action, the second the deletion page and the delete-after-merge boxes. A user
    // with only the edit right can therefore merge but not remove the source.
    const bool dzest = VarRakstit(m_s.lietotajs, RakstitajaVeids::Apvienosana, Darbiba::Dzest);
    for (QWidget* w :
         std::initializer_list<QWidget*>{btMainitZovade, btMainitKlientus, btNodalasMaina, btBankaMaina})
        w->setEnabled(labot);
    Apvienotaarviendiem2artikuliem1->setEnabled(labot);
    for (QWidget* w : std::initializer_list<QWidget*>{btDzestKlientus, btDzestZovade, btDzestNeaktivasZovade,
                                                      btDzestPasutijumus})
        w->setEnabled(dzest);
    // a merge that deletes what it merged asks the delete right too: not offered without it
    for (QCheckBox* c : {chkDzesPreci, chkDzesKlientu, chkDzesNodalu, chkDzesBanka}) {
        // The run handlers read isChecked() whether or not a box is enabled, so greying alone is
        // not enough: a tick left from a session that had the right would still delete the source.
        if (!dzest) c->setChecked(false);
        c->setEnabled(dzest);
    }
}

QString TPreceKlientMaina::Lietotajs() const {
    return m_s.lietotajs.LietotajaVards;
}

// Restores the code-joining tick from the registry; when the key or the value is missing the box
// stays as built, unticked. The delete boxes are not remembered, so a new window starts with them
// off and deletion has to be chosen anew.
void TPreceKlientMaina::created() {
    reg::RegKey r;
    if (r.openKey(Atslega(), false) && r.valueExists(QStringLiteral("chkApvienArtikulus")))
        chkApvienArtikulus->setChecked(r.readBool(QStringLiteral("chkApvienArtikulus")));
    Lappuses->setCurrentIndex(0);
    KomanduStavoklis();
}

// Writes the tick under the key that created() reads. If the key cannot be opened, nothing is
// written or reported; the tick is simply not remembered, which must not hold up closing.
void TPreceKlientMaina::SaglabatIestatijumus() {
    reg::RegKey r;
    if (r.openKey(Atslega(), true))
        r.writeBool(QStringLiteral("chkApvienArtikulus"), chkApvienArtikulus->isChecked());
}

// Refuses to close while m_darbs is set. The running handler still uses members of this window
// after the job returns, so it has to outlive the job.
bool TPreceKlientMaina::closing() {
    if (m_darbs) return false;
    SaglabatIestatijumus();
    return true;
}

void TPreceKlientMaina::Kluda(const QString& tag, const std::exception& e) {
    // The pointer to db::Error is taken first so that a database failure is kept out of the
    // plain-message branch below even if it is a core::Error as well; it goes on to the error
    // handler with its tag.
    const auto* d = dynamic_cast<const db::Error*>(&e);
    // a refusal of our own (another workstation runs a whole-firm job) tells the clerk what to do
    if (const auto* k = dynamic_cast<const core::Error*>(&e); k && !d) return Zina(k->message());
    // Without a connection there is nowhere to record the failure, so it is only shown.
    if (!m_s.c) return RaditKludu(tag, QString::fromUtf8(e.what()));
    // Uses the log connection when the session has one and falls back to the main connection, the
    // same choice the run handlers make for the operation log.
    MyErrorHandle(m_s.zurnals ? *m_s.zurnals : *m_s.c, Lietotajs(), tag, e);
}

// Closing message of a completed merge. Its text is looked up under the form name TekAtlikApr, not
// under this form's name like the other messages, so a translation entered for this form does not
// change it.
void TPreceKlientMaina::Pabeigts() {
    ui::msg().show(TranslateLine(QStringLiteral("TekAtlikApr"), QStringLiteral("ApmaksuParliksana1"),
                                 QStringLiteral("Process pabeigts")),
                   QString(), ui::Icon::Info);
}

// Lets the clerk pick the source (`avots` true) or the target of a kind. The switch only finds the
// key member and the name field that belong together; the shared end of the method stores the key
// and shows the name. Picking goods item 27 as the source, for example, sets PreceNo to 27 and
// writes its name into shPreceNo.
void TPreceKlientMaina::Izvelet(ApvienosanasVeids v, bool avots) {
    if (!m_s.c) return;
    int* atslega = nullptr;
    QLineEdit* e = nullptr;
    int k = 0;
    switch (v) {
    case ApvienosanasVeids::Prece:
        atslega = avots ? &PreceNo : &PreceUz;
        e = avots ? shPreceNo : shPreceUz;
        // The present key is passed along with the picking window, and what comes back replaces it
        // below, whatever it is.
        k = PickKey(Window("n_klprec"), this, *atslega);
        break;
    case ApvienosanasVeids::Klients:
        atslega = avots ? &KlientsNo : &KlientsUz;
        e = avots ? shKlientsNo : shKlientsUz;
        k = PickKey(Window("n_klientSaraksts"), this, *atslega);
        break;
    case ApvienosanasVeids::Nodala:
        atslega = avots ? &NodalaNo : &NodalaUz;
        e = avots ? shNodalaNO : shNodalaUZ;
        k = PickKey(Window("NodalasSar"), this, *atslega);
        break;
    case ApvienosanasVeids::Banka:
        atslega = avots ? &BankaNo : &BankaUz;
        e = avots ? shBankaNo : shBankaUz;
        k = PickKey(Window("Klasifikators"), this, *atslega, QStringLiteral("05"));
        break;
    }
    // Only the goods source resets the modes. Picking a new target must leave them alone, or a
    // prepared selection would be lost when the clerk chooses the target last.
    if (v == ApvienosanasVeids::Prece && avots) {
        // a chosen goods item is a single merge again
        AtlaseNoDialoga = false;
        AtlaseNoOperacijam = false;
    }
    *atslega = k;
    // A key of 0 or less empties the field, so that no old name stays beside a key that is no
    // longer set.
    e->setText(k > 0 ? GetNotUseString(*m_s.c, MetaTabula(v), k, QStringLiteral("GNOS")).trimmed()
                     : QString());
}

// Checks the keys and shows the message of the first rule broken, returning false; true means the
// merge may go on. The order decides what the clerk reads: with source 1 and no target, the
// system-row message comes and not the missing-target one. Key 1 is refused only as a source, not
// as a target.
bool TPreceKlientMaina::Parbaudit(ApvienosanasVeids v, int no, int uz, bool arAtlasi) {
    const auto zina = [&](int i) {
        Zina(ParbaudesTeksts(v, i + 1));
        return false;
    };
    // With `arAtlasi` the source is a list, and the caller passes 0 for `no`. This test is then
    // skipped, and the equality test below cannot hit either, because a target of 0 has been
    // turned away before it.
    if (no == 0 && !arAtlasi) return zina(0);
    if (no == 1) return zina(1);
    if (uz == 0) return zina(2);
    if (no == uz) return zina(3);
    return true;
}

// Merges one row of any kind. The switch copies the keys and the delete tick of the kind into
// locals, and from there on the path is shared: refusals, key checks, the question for clients and
// goods, then the merge under the job guard.
void TPreceKlientMaina::Mainit(ApvienosanasVeids v) {
    if (!m_s.c || m_darbs) return;
    int no = 0, uz = 0;
    bool dzest = false;
    switch (v) {
    case ApvienosanasVeids::Prece:
        no = PreceNo, uz = PreceUz, dzest = chkDzesPreci->isChecked();
        break;
    case ApvienosanasVeids::Klients:
        no = KlientsNo, uz = KlientsUz, dzest = chkDzesKlientu->isChecked();
        break;
    case ApvienosanasVeids::Nodala:
        no = NodalaNo, uz = NodalaUz, dzest = chkDzesNodalu->isChecked();
        break;
    case ApvienosanasVeids::Banka:
        no = BankaNo, uz = BankaUz, dzest = chkDzesBanka->isChecked();
        break;
    }
    // a held firm, or one whose data reduction is unfinished, is told before the fields are asked for
    if (!AttirisanaNeattur(QStringLiteral("TPreceKlientMaina.Mainit"))) return;
    if (!Parbaudit(v, no, uz, false)) return;
    // a merge cannot be undone: the clerk sees both items it joins before it runs
    const auto nosaukums = [&](int k) {
        // Reads the name from the kind's master table again instead of taking the text of the
        // field, so the question shows what the database holds now.
        return GetNotUseString(*m_s.c, MetaTabula(v), k, QStringLiteral("GNOS")).trimmed();
    };
    if (v == ApvienosanasVeids::Klients) {
        QString jautajums =
            TranslateLine(QStringLiteral("PreceKlientMaina"), QStringLiteral("btMainitKlientusQ1"),
                          QStringLiteral("Klients \"%1\" tiks apvienots ar klientu \"%2\".\nVai veikt "
                                         "apvienošanu ?"),
                          {nosaukums(no), nosaukums(uz)});
        // A non-zero opening balance puts one more sentence in front of the question, because the
        // merge adds it to the target. A balance of 12.5 is shown as 12.50; at 0 the clerk sees
        // the plain question.
        if (const double s = SakumaAtlikums(*m_s.c, no); s != 0)
            jautajums =
                TranslateLine(QStringLiteral("PreceKlientMaina"), QStringLiteral("btMainitKlientusQ2"),
                              QStringLiteral("Klienta, no kura mainīt, sākuma atlikums %1 tiks pieskaitīts "
                                             "klientam, uz kuru mainīt."),
                              {QString::number(s, 'f', 2)}) +
                QLatin1Char('\n') + jautajums;
        if (!Jautat(jautajums)) return;
    }
    if (v == ApvienosanasVeids::Prece) {
        // the stock that moves is named too
        if (!Jautat(TranslateLine(
                QStringLiteral("PreceKlientMaina"), QStringLiteral("btMainitZovadeQ2"),
                QStringLiteral("Prece \"%1\" tiks apvienota ar preci \"%2\", tās atlikums "
                               "%3 pāries uz to.\nVai veikt apvienošanu ?"),
                {nosaukums(no), nosaukums(uz), core::shortestText(PrecesAtlikums(*m_s.c, no))})))
            return;
    }
    // Taken only after the last question, so the early returns above leave the busy flag
    // untouched; from here on the guard's destructor ends the job on every way out, including the
    // return after a failure.
    ui::JobGuard sargs(m_darbs);
    ApvienosanasIestatijumi i;
    i.dzestAvotu = dzest;
    // The box belongs to the goods page, so its tick is ignored for the other kinds.
    i.apvienotArtikulus = v == ApvienosanasVeids::Prece && chkApvienArtikulus->isChecked();
    try {
        // Declared inside the try block on purpose: it is destroyed before the catch body runs, so
        // the busy state is over by the time an error message waits for the clerk.
        ui::Busy busy;
        Apvienot(*m_s.c, m_s.zurnals ? *m_s.zurnals : *m_s.c, m_s.lietotajs, v, no, uz, i);
    } catch (const std::exception& e) {
        Kluda(QStringLiteral("TPreceKlientMaina.Mainit"), e);
        return;
    }
    Pabeigts();
}

// True when nothing stands in the way of a merge. A held firm is signalled by a return value, an
// unfinished data reduction by an exception, which is shown here through Kluda under the caller's
// tag. The connection is used unchecked, so callers test m_s.c first.
bool TPreceKlientMaina::AttirisanaNeattur(const QString& tag) {
    if (AtteiktAizturetaFirma(*m_s.c)) return false;
    try {
        AtteiktPirmsNepabeigtasAttirisanas(*m_s.c, DarbaVeidi::Apvienosana);
    } catch (const std::exception& e) {
        Kluda(tag, e);
        return false;
    }
    return true;
}

void TPreceKlientMaina::btAtlaseClick() {
    if (!m_atlase) {
        // a selection of this window's own, opened empty: a choice another window made never becomes a
        // bulk merge here
        m_atlase = new TAtlaseAtsk(this, *m_s.c, m_s.lietotajs);
        m_atlase->setObjectName(QStringLiteral("PreceKlientMainaAtlase"));
    }
    // The dialog is kept between openings, so its pages are set up each time: all are hidden, then
    // only the goods groups and the goods are shown, as the other conditions mean nothing for this
    // merge.
    m_atlase->PaslepptVisasLapas();
    for (QWidget* l : {m_atlase->PrecuGrupas, m_atlase->Zovade})
        m_atlase->RaditLapu(l);
    m_atlase->showModal(this);
    // Switches to the selection mode however the dialog was left; whether it holds any condition
    // is tested only when the merge is started. The single source is cleared so that the page does
    // not show an item that the run would ignore.
    PreceNo = 0;
    shPreceNo->clear();
    AtlaseNoDialoga = true;
    AtlaseNoOperacijam = false;
}

// The same switch of mode for the list of operations. The window is created once and shown again
// later, and the marked goods are read from it only when the merge is started.
void TPreceKlientMaina::btAtlasePecParamClick() {
    if (!m_param) m_param = new TAltasePecParam(this, m_s);
    m_param->showModal(this);
    PreceNo = 0;
    shPreceNo->clear();
    AtlaseNoDialoga = false;
    AtlaseNoOperacijam = true;
}

// Starts a goods merge in one of three ways: a single item through Mainit(), the goods matching
// the selection dialog, or the goods marked in the list of operations. The two bulk ways share the
// question and the job at the end.
void TPreceKlientMaina::btMainitZovadeClick() {
    if (!m_s.c || m_darbs) return;
    if (!AttirisanaNeattur(QStringLiteral("TPreceKlientMaina.btMainitZovadeClick"))) return;
    const bool atlase = AtlaseNoDialoga || AtlaseNoOperacijam;
    // On a refusal the focus goes to the button that can mend it. With PreceNo 27 and no target it
    // is the target button; with neither chosen it is the source button, in line with the message
    // shown; in a bulk mode without a target it is the target button.
    if (!Parbaudit(ApvienosanasVeids::Prece, atlase ? 0 : PreceNo, PreceUz, atlase)) {
        (PreceUz == 0 && (atlase || PreceNo > 1) ? btPreceUz : btPreceNo)->setFocus();
        return;
    }
    if (!atlase) return Mainit(ApvienosanasVeids::Prece);
    std::vector<int> preces;
    if (AtlaseNoDialoga) {
        // `ir` tells a selection without conditions, which is refused here, from one whose
        // conditions match no goods. The second goes on with an empty list, and the question then
        // shows a count of 0.
        bool ir = false;
        if (m_atlase) preces = AtlasitasPreces(*m_s.c, *m_atlase, &ir);
        if (!ir) {
            Zina(TranslateLine(QStringLiteral("PreceKlientMaina"), QStringLiteral("btMainitZovadeClick5"),
                               QStringLiteral("Nav atlasītas zovade, kuras apvienot !!!")));
            btAtlase->setFocus();
            return;
        }
    } else {
        // The marked goods need no such flag: an empty list means that nothing was marked, or that
        // the list was never opened.
        if (m_param) preces = m_param->Iezimetas();
        if (preces.empty()) {
            Zina(TranslateLine(QStringLiteral("PreceKlientMaina"), QStringLiteral("btMainitZovadeClick5"),
                               QStringLiteral("Nav atlasītas zovade, kuras apvienot !!!")));
            btAtlasePecParam->setFocus();
            return;
        }
    }
    // ApvienotPreces passes over the target and the system row by itself; they are taken out here
    // so that the count in the question is right. From 1, 5, 9 and 12 with target 9, items 5 and
    // 12 remain and the clerk reads (2).
    std::erase(preces, PreceUz);
    std::erase(preces, 1);
    if (!Jautat(TranslateLine(QStringLiteral("PreceKlientMaina"), QStringLiteral("btMainitZovadeClickQ1"),
                              QStringLiteral("Vai tiešām vēlaties veikt preču maiņu atlasītajām precēm ?")) +
                QStringLiteral(" (%1)").arg(preces.size())))
        return;
    ui::JobGuard sargs(m_darbs);
    // The values fill the struct in the order of its fields, delete first and joining of codes
    // second. Both are bool, so reordering the fields would swap the two options without a compile
    // error.
    ApvienosanasIestatijumi i{chkDzesPreci->isChecked(), chkApvienArtikulus->isChecked()};
    try {
        // When runJob returns false, the handler ends without the finished message. Goods merged
        // up to then stay merged, each having had its own transaction, and the same selection can
        // be run again for the rest.
        if (!ui::runJob(this, windowTitle(), [&](ui::IProgress& p) {
                ApvienotPreces(*m_s.c, m_s.zurnals ? *m_s.zurnals : *m_s.c, m_s.lietotajs, preces, PreceUz, i,
                               p);
            }))
            return;
    } catch (const std::exception& e) {
        Kluda(QStringLiteral("TPreceKlientMaina.btMainitZovadeClick"), e);
        return;
    }
    Pabeigts();
}

// Merges every group of goods that share a second article. The chosen source and target play no
// part, so Parbaudit() is not called; the delete and code-joining boxes apply as in any goods
// merge.
void TPreceKlientMaina::Apvienotaarviendiem2artikuliem1Click() {
    if (!m_s.c || m_darbs) return;
    if (!AttirisanaNeattur(QStringLiteral("TPreceKlientMaina.Apvienotaarviendiem2artikuliem1Click"))) return;
    if (!Jautat(TranslateLine(QStringLiteral("PreceKlientMaina"), QStringLiteral("ApvienotQ1"),
                              QStringLiteral("Vai veikt apvienošanu ?"))))
        return;
    ui::JobGuard sargs(m_darbs);
    ApvienosanasIestatijumi i{chkDzesPreci->isChecked(), chkApvienArtikulus->isChecked()};
    try {
        if (!ui::runJob(this, windowTitle(), [&](ui::IProgress& p) {
                // The groups are read once, before the first merge, and the loop works through
                // that list. The first item of a group is its target: from 14, 3 and 8, items 3
                // and 8 go into 14. Each group has more than one item, so begin() + 1 and front()
                // are valid.
                for (const std::vector<int>& g : VienadiOtrieArtikuli(*m_s.c))
                    ApvienotPreces(*m_s.c, m_s.zurnals ? *m_s.zurnals : *m_s.c, m_s.lietotajs,
                                   std::vector<int>(g.begin() + 1, g.end()), g.front(), i, p);
            }))
            return;
    } catch (const std::exception& e) {
        Kluda(QStringLiteral("TPreceKlientMaina.Apvienotaarviendiem2artikuliem1Click"), e);
        return;
    }
    Pabeigts();
}

// Deletes the clients that nothing refers to. With the special-price box ticked, special prices no
// longer keep a client and are deleted along with it; a client with an opening balance stays in
// either case.
void TPreceKlientMaina::btDzestKlientusClick() {
    if (!m_s.c || m_darbs) return;
    // a held firm deletes no client: its data reduction writes every client's opening balance
    if (AtteiktAizturetaFirma(*m_s.c)) return;
    if (!Jautat(TranslateLine(QStringLiteral("PreceKlientMaina"), QStringLiteral("btDzestKlientusClickQ1"),
                              QStringLiteral("Vai tiešām vēlaties dzēst tukšos klientus ?"))))
        return;
    ui::JobGuard sargs(m_darbs);
    try {
        if (!ui::runJob(this, windowTitle(), [&](ui::IProgress& p) {
                DzestNeatsauktos(*m_s.c, m_s.zurnals ? *m_s.zurnals : *m_s.c, m_s.lietotajs,
                                 ApvienosanasVeids::Klients, chkAriNoSpecCenam->isChecked(), p);
            }))
            return;
    } catch (const std::exception& e) {
        Kluda(QStringLiteral("TPreceKlientMaina.btDzestKlientusClick"), e);
        return;
    }
    // The wording promises only what could be deleted, because rows that are found referred to by
    // the time of the deletion stay. The returned count is not shown here.
    ui::msg().show(TranslateLine(QStringLiteral("PreceKlientMaina"), QStringLiteral("btDzestKlientusClick1"),
                                 QStringLiteral("Klientus, kurus varēja, tika izdzēsti")),
                   QString(), ui::Icon::Info);
}

// Deletes the goods that nothing refers to, through the same function as for clients. The
// special-price option concerns the client kind, so it is passed as false and the box beside the
// buttons has no effect.
void TPreceKlientMaina::btDzestZovadeClick() {
    if (!m_s.c || m_darbs) return;
    if (!Jautat(TranslateLine(QStringLiteral("PreceKlientMaina"), QStringLiteral("btDzestZovadeClickQ1"),
                              QStringLiteral("Vai tiešām vēlaties dzēst tukšās zovade ?"))))
        return;
    ui::JobGuard sargs(m_darbs);
    try {
        if (!ui::runJob(this, windowTitle(), [&](ui::IProgress& p) {
                DzestNeatsauktos(*m_s.c, m_s.zurnals ? *m_s.zurnals : *m_s.c, m_s.lietotajs,
                                 ApvienosanasVeids::Prece, false, p);
            }))
            return;
    } catch (const std::exception& e) {
        Kluda(QStringLiteral("TPreceKlientMaina.btDzestZovadeClick"), e);
        return;
    }
    ui::msg().show(TranslateLine(QStringLiteral("PreceKlientMaina"), QStringLiteral("btDzestZovadeClick1"),
                                 QStringLiteral("Zovade, kuras varēja, tika izdzēstas")),
                   QString(), ui::Icon::Info);
}

// Deletes inactive goods, which goes further than the unreferenced ones: an item may still have
// zero lines and other leftovers, and these are removed with it. Hence the question warns that it
// cannot be undone.
void TPreceKlientMaina::btDzestNeaktivasZovadeClick() {
    if (!m_s.c || m_darbs) return;
    if (!Jautat(TranslateLine(QStringLiteral("PreceKlientMaina"),
                              QStringLiteral("btDzestNeaktivasZovadeClickQ1"),
                              QStringLiteral("Vai tiešām vēlaties dzēst neaktīvās zovade ? \n Tas ir "
                                             "neatgriezenisks process !!!"))))
        return;
    ui::JobGuard sargs(m_darbs);
    int n = 0;
    try {
        if (!ui::runJob(this, windowTitle(), [&](ui::IProgress& p) {
                n = DzestNeaktivasPreces(*m_s.c, m_s.zurnals ? *m_s.zurnals : *m_s.c, m_s.lietotajs, p);
            }))
            return;
    } catch (const std::exception& e) {
        Kluda(QStringLiteral("TPreceKlientMaina.btDzestNeaktivasZovadeClick"), e);
        return;
    }
    // Reached only after a completed job, so `n`, filled inside the lambda, holds the final count.
    // A run that was broken off or failed leaves the earlier text in place.
    StatusBar1->setText(QStringLiteral("Izdzēsti %1").arg(n));
    ui::msg().show(TranslateLine(QStringLiteral("PreceKlientMaina"), QStringLiteral("btDzestZovadeClick1"),
                                 QStringLiteral("Zovade, kuras varēja, tika izdzēstas")),
                   QString(), ui::Icon::Info);
}

void TPreceKlientMaina::btDzestPasutijumusClick() {
    if (!m_s.c || m_darbs) return;
    if (AtteiktAizturetaFirma(*m_s.c)) return;
    if (!Jautat(
            TranslateLine(QStringLiteral("PreceKlientMaina"), QStringLiteral("btDzestPasutijumusClickQ1"),
                          QStringLiteral("Vai tiešām vēlaties dzēst pāsūtījumus ? \n Tas ir neatgriezenisks "
                                         "process !!!"))))
        return;
    ui::JobGuard sargs(m_darbs);
    try {
        // A busy state without progress or a way to stop is enough here: the orders and their
        // lines go in one transaction, so there is no partial result to report.
        ui::Busy busy;
        // The chosen day itself is not included: with 1 January 2020 set, an order of 31 December
        // 2019 is deleted and one of 1 January stays.
        DzestVecosPasutijumus(*m_s.c, m_s.zurnals ? *m_s.zurnals : *m_s.c, m_s.lietotajs,
                              dtPasutDatNo->date());
    } catch (const std::exception& e) {
        Kluda(QStringLiteral("TPreceKlientMaina.btDzestPasutijumusClick"), e);
        return;
    }
    ui::msg().show(TranslateLine(QStringLiteral("PreceKlientMaina"),
                                 QStringLiteral("btDzestPasutijumusClick1"),
                                 QStringLiteral("Dzēšana veikta. Lūdzu veicat datu bāzes VevArov servisu.")),
                   QString(), ui::Icon::Info);
}

// Returns the single window, creating it on the first call. On later calls `owner` is not used and
// only the session is replaced, so the keys and selections made earlier are still there.
TPreceKlientMaina* GetPreceKlientMaina(QWidget* owner, const SesijasVide& s) {
    if (!PreceKlientMaina) {
        PreceKlientMaina = new TPreceKlientMaina(owner, s);
        // Clears the global pointer when Qt destroys the window, for example with its owner.
        // Without this the next call would use a dangling pointer instead of building a new
        // window.
        QObject::connect(PreceKlientMaina, &QObject::destroyed, [] { PreceKlientMaina = nullptr; });
    } else {
        PreceKlientMaina->IestatitSesiju(s);
    }
    return PreceKlientMaina;
}
