/*
 * Lets a user edit order lines of a period from two sides: one goods item across departments, or
 * one department across goods. Date, group, supplier and mode controls feed `Atlase()`, which the
 * queries and most report inputs read. A change of selection goes to `AtjaunotCilni()`, which
 * reloads the list of the visible tab, then to `RaditPreci()` or `RaditNodalu()`, which load the
 * rows of one entry and fill the grid. Grid edits are written at once and the same entry is read
 * again. The lists, their current indexes (-1 for none) and `m_pildu`, which mutes the grid
 * handlers while a grid is filled, are shared by nearly all methods.
 */
#include "documents/pasutijumi/apstrade/PasutEditVirselForm.h"
#include "platform/core/Clock.h"

#include "Klasifikatori/nodalas/NodalasDati.h"
#include "common/data/MainFormDati.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/data/Valodas.h"
#include "common/helpers/Datumi.h"
#include "common/logi/Izskats.h"
#include "common/logi/TulkotLogu.h"
#include "documents/pasutijumi/PasutijumuDrukas.h"
#include "documents/pasutijumi/apstrade/ApstradesLogi.h"
#include "documents/pasutijumi/apstrade/NodalasVirselForm.h"
#include "documents/pasutijumi/apstrade/ZovadeIzveleVirselForm.h"
#include "platform/core/Error.h"
#include "platform/core/NumberFormat.h"
#include "platform/db/Query.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/Actions.h"
#include "platform/ui/Busy.h"
#include "platform/ui/FieldSpec.h"
#include "platform/ui/Messages.h"
#include "platform/ui/RadioGroup.h"
#include "sesija/Tiesibas.h"
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

// Handed to `ui::getOrCreate` when the form is requested; the destructor resets it, so no pointer
// to a destroyed form stays behind.
TPasutEditVirsel* PasutEditVirsel = nullptr;

namespace {

// Registry key for the form's own settings: department list, fast mode and window size. The
// destructor writes them and `activated()` reads them back, so both must use the same value names.
QString evAtslega() {
    return reg::root() + QStringLiteral("\\NodalasPasut");
}

QString evTeksts(const QString& atslega, const QString& teksts) {
    return TranslateLine(QStringLiteral("PasutEditVirsel"), atslega, teksts);
}

// A missing value becomes an empty text, not a zero, so a figure that was not calculated (fast
// mode, no box size) can be told apart from a real 0.
QString evSk(std::optional<double> v, const char16_t* maska) {
    return v ? core::formatFloat(maska, *v) : QString();
}

// One row into a grid; only the columns listed are editable, and only by one who may (`var`).
void evRinda(QTableWidget* t, int r, const QStringList& vertibas, std::initializer_list<int> labojamas,
             bool var) {
    // `vertibas` is in column order, so its order has to follow the headings given to `ApRezgis`
    // as well as the column numbers tested in the change handlers.
    for (int k = 0; k < int(vertibas.size()); ++k) {
        auto* it = new QTableWidgetItem(vertibas[k]);
        // With {2} and `var` true just column 2 stays editable; with `var` false the whole row is
        // read-only. New items are editable by default in Qt, so the flag has to be taken away,
        // not added.
        if (!var || std::find(labojamas.begin(), labojamas.end(), k) == labojamas.end())
            it->setFlags(it->flags() & ~Qt::ItemIsEditable);
        // The table takes ownership of the item and deletes the one it replaces. Setting an item
        // also fires `cellChanged`, which is why callers raise `m_pildu` first.
        t->setItem(r, k, it);
    }
}

} // namespace

QWidget* GetPasutEditVirsel(QWidget* owner, TMainFormDati& dati) {
    return ui::getOrCreate(PasutEditVirsel, owner, dati);
}

// Builds the whole window in code. The order matters: widgets first, then the signal connections,
// so that adding tabs and presetting controls does not start queries on a half-built form, and
// last the translation, the client groups and the button states.
TPasutEditVirsel::TPasutEditVirsel(QWidget* owner, TMainFormDati& dati)
    : ui::Form(owner, QStringLiteral("PasutEditVirsel")), Sesija(dati) {
    setWindowTitle(QStringLiteral("Pasūtījumu labošana nodaļu un piegādātāju griezumā"));
    auto* lay = new QVBoxLayout(this);
    auto* izvelne = new QMenuBar(this);
    lay->setMenuBar(izvelne);
    m_komandas = new ui::Actions(this);
    QMenu* parametri = m_komandas->menu(izvelne, QStringLiteral("Parametri"), QStringLiteral("Parametri"));
    // The department list affects the rows of the goods tab, so the current goods are read again
    // after the dialog closes, whatever was done in it. With no current goods the index is -1 and
    // `RaditPreci` just blanks the tab.
    m_komandas->add(parametri, QStringLiteral("Nodausaraksts1"), QStringLiteral("Nodaļu saraksts"), {},
                    [this] {
                        NodalasVirsel->showModal(this);
                        RaditPreci(m_prece);
                    });
    m_atrais = m_komandas->add(parametri, QStringLiteral("Patrintdarbbaneveicvisusaprinus1"),
                               QStringLiteral("Paātrinātā darbība - neveic visus aprēķinus"));
    m_atrais->setCheckable(true);
    // The menu item's check mark drives the flag. Restoring the setting through `setChecked` in
    // `activated()` therefore updates `AptimizAtrums` as well.
    connect(m_atrais, &QAction::toggled, this, [this](bool on) { AptimizAtrums = on; });
    QMenu* atskaites = m_komandas->menu(izvelne, QStringLiteral("Atskaites"), QStringLiteral("Atskaites"));
    // The text goes through `fromUtf8` because it has Latvian letters; the name is plain ASCII.
    // `ieslegtKomandas()` looks the actions up by these same names, so a rename has to be made in
    // both places.
    const auto atskaite = [this, atskaites](const char* vards, const char* teksts, std::function<void()> f) {
        m_komandas->add(atskaites, QString::fromLatin1(vards), QString::fromUtf8(teksts), {}, std::move(f));
    };
    // The report input is built inside the handler, when the command is chosen, so it carries the
    // selection of that moment and not the one at construction.
    atskaite("Nepasttszovade1", "Nepasūtītās zovade", [this] {
        AtvertIevadesFormu(this,
                           LogaDrukasVide(*Sesija.ZOVADE_DB, Sesija.LietotajaDati(), Sesija.FirmasDati()),
                           NepasutitasIevade());
    });
    // "viena prece" prints with or without the balances as the last of the other two did
    atskaite("Izdartiepasutijumi1", "Izdarītie pasutijumi - visas zovade", [this] {
        m_arAtlikumiem = false;
        AtvertIevadesFormu(this,
                           LogaDrukasVide(*Sesija.ZOVADE_DB, Sesija.LietotajaDati(), Sesija.FirmasDati()),
                           IzdaritieIevade(true, false));
    });
    atskaite("Izdartiepasutijumivienaprece1", "Izdarītie pasutijumi - viena prece", [this] {
        AtvertIevadesFormu(this,
                           LogaDrukasVide(*Sesija.ZOVADE_DB, Sesija.LietotajaDati(), Sesija.FirmasDati()),
                           IzdaritieIevade(false, m_arAtlikumiem));
    });
    atskaite("Izdartiepastjumivienanodaa1", "Izdarītie pasūtījumi - viena nodaļa", [this] {
        AtvertIevadesFormu(this,
                           LogaDrukasVide(*Sesija.ZOVADE_DB, Sesija.LietotajaDati(), Sesija.FirmasDati()),
                           IzdaritieNodalaIevade(false));
    });
    atskaite("Izdartiepastjumivisasnodaas1", "Izdarītie pasūtījumi - visas nodaļas", [this] {
        AtvertIevadesFormu(this,
                           LogaDrukasVide(*Sesija.ZOVADE_DB, Sesija.LietotajaDati(), Sesija.FirmasDati()),
                           IzdaritieNodalaIevade(true));
    });
    atskaite("IzdartiepastjumiVisaszovadearnodauatlikumuaprinu1",
             "Izdarītie pasūtījumi - Visas zovade ar nodaļu atlikumu aprēķinu", [this] {
                 m_arAtlikumiem = true;
                 AtvertIevadesFormu(
                     this, LogaDrukasVide(*Sesija.ZOVADE_DB, Sesija.LietotajaDati(), Sesija.FirmasDati()),
                     IzdaritieIevade(true, true));
             });
    m_komandas->finalize();

    auto* aug = new QGridLayout;
    lay->addLayout(aug);
    const QDate sodien = core::today();
    // The period starts out as the current month. The dates are set before `dateChanged` is
    // connected, so this loads nothing.
    dtDatumsNo = ApDatums(this, "dtDatumsNo", MenesaPirmaDiena(sodien));
    dtDatumsLidz = ApDatums(this, "dtDatumsLidz", MenesaPedejaDiena(sodien));
    aug->addWidget(new QLabel(QStringLiteral("Datumi :"), this), 0, 0);
    aug->addWidget(dtDatumsNo, 0, 1);
    aug->addWidget(dtDatumsLidz, 0, 2);
    // The field is passed as a reference to the pointer, so the helper assigns the form's own
    // member. The lambda is used only during construction, which is why capturing the local `aug`
    // is enough.
    const auto kombo = [this, aug](QComboBox*& k, const char* vards, const char* teksts, int r) {
        k = new QComboBox(this);
        k->setObjectName(QString::fromLatin1(vards));
        k->setMinimumContentsLength(30);
        aug->addWidget(new QLabel(QString::fromUtf8(teksts), this), r, 3);
        aug->addWidget(k, r, 4);
    };
    kombo(cmbKlientuGrupa, "cmbKlientuGrupa", "Klientu grupa :", 0);
    kombo(cmbPiegadatajs, "cmbPiegadatajs", "Piegādātājs :", 1);
    kombo(cmbGrupa, "cmbGrupa", "Nodaļu grupa :", 2);
    chkVisasNodGrupas = new QCheckBox(QStringLiteral("Visi"), this);
    chkVisasNodGrupas->setObjectName(QStringLiteral("chkVisasNodGrupas"));
    aug->addWidget(chkVisasNodGrupas, 2, 5);
    // The button order is part of the data: index 0 or 1 goes unchanged into `PiegadatajuRezims`,
    // where 0 filters by the supplier's goods and 1 by orders to that supplier.
    rdKlientuAtlaseFlag = new ui::RadioGroup(
        this, QStringLiteral("rdKlientuAtlaseFlag"), QStringLiteral("Piegādātāju atlase attiecas uz :"),
        {QStringLiteral("Preču sarakstu"), QStringLiteral("Pasūtījumiem")}, 2);
    rdKlientuAtlaseFlag->setItemIndex(0);
    aug->addWidget(rdKlientuAtlaseFlag, 1, 0, 2, 3);

    pgDati = new QTabWidget(this);
    pgDati->setObjectName(QStringLiteral("pgDati"));
    lay->addWidget(pgDati, 1);
    const auto poga = [](QWidget* p, QPushButton*& b, const char* vards, const char* teksts) {
        b = new QPushButton(QString::fromUtf8(teksts), p);
        b->setObjectName(QString::fromLatin1(vards));
        return b;
    };
    // the goods tab
    auto* preces = new QWidget(pgDati);
    auto* pl = new QVBoxLayout(preces);
    auto* galva = new QGridLayout;
    pl->addLayout(galva);
    // Makes a label and a field side by side; `k` is the label's column and the field takes `k +
    // 1`, so pairs sit in columns 0, 2 and 4. Fields are read-only unless `labojams` is passed.
    const auto lauks = [&](QLineEdit*& e, const char* vards, const char* teksts, int r, int k,
                           bool labojams = false) {
        ui::addFields(preces, {{&e, vards, ui::FieldKind::Text, nullptr, nullptr, !labojams}});
        e->setMinimumWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("0000000.000")));
        galva->addWidget(new QLabel(QString::fromUtf8(teksts), preces), r, k);
        galva->addWidget(e, r, k + 1);
    };
    poga(preces, btPrece, "btPrece", "Prece");
    shArtikuls = new QLineEdit(preces);
    shArtikuls->setObjectName(QStringLiteral("shArtikuls"));
    shArtikuls->setReadOnly(true);
    shArtikuls->setMinimumWidth(shArtikuls->fontMetrics().horizontalAdvance(QString(20, QLatin1Char(0x30))));
    shPrece = new QLineEdit(preces);
    shPrece->setObjectName(QStringLiteral("shPrece"));
    shPrece->setReadOnly(true);
    shPrece->setMinimumWidth(shPrece->fontMetrics().horizontalAdvance(QString(36, QLatin1Char('W'))));
    galva->addWidget(btPrece, 0, 0);
    galva->addWidget(shArtikuls, 0, 1);
    galva->addWidget(shPrece, 0, 2, 1, 4);
    lauks(shIepCena, "shIepCena", "Iep. cena", 1, 0);
    lauks(shSummaBezPVN, "shSummaBezPVN", "Pasūtījuma summa klientam (bez PVN)", 1, 2);
    lauks(shPasutitsKopa, "shPasutitsKopa", "Kopējais daudzums", 1, 4);
    lauks(shIepakojumi, "shIepakojumi", "Iepakojumi :", 2, 0);
    lauks(shMinPasut, "shMinPasut", "MIN pasūt.", 2, 2);
    lauks(shMervieniba, "shMervieniba", "Mērvienība :", 2, 4);
    lauks(shPiegSk, "shPiegSk", "Dienu sk. starp pieg:", 3, 0);
    lauks(shSkKasteLiela, "shSkKasteLiela", "Skaits kastē (lielajā)", 3, 2);
    lauks(shKorigetais, "shKorigetais", "Koriģētais daudzums :", 3, 4);
    // The one editable figure in the header. It has no change handler: `saglabatKasti()` reads its
    // text when the goods are left or the selection is reloaded.
    lauks(edSkKaste, "edSkKaste", "Skaits kastē (mazajā)", 4, 0, true);
    lauks(shSkPalete, "shSkPalete", "Skaits paletē", 4, 2);
    auto* nav = new QHBoxLayout;
    pl->addLayout(nav);
    // The tuples hold addresses of the member pointers, so `poga` can store each new button in its
    // member through `*b`.
    for (auto [b, v, t] : {std::tuple{&btFirst, "btFirst", "|<"}, std::tuple{&btPrior, "btPrior", "<"},
                           std::tuple{&btNext, "btNext", ">"}, std::tuple{&btLast, "btLast", ">|"}})
        nav->addWidget(poga(preces, *b, v, t));
    shPointer = new QLabel(preces);
    shPointer->setObjectName(QStringLiteral("shPointer"));
    shPointer->setMinimumWidth(
        shPointer->fontMetrics().horizontalAdvance(QStringLiteral("Zovade 00000 no 00000")));
    nav->addWidget(shPointer);
    nav->addStretch();
    // Seven columns, counted from 0: column 2 is the approved quantity and the only one
    // `precesRindaMainita` accepts. Moving a column means changing that handler and the row
    // filling too.
    grdPasutEditPrece =
        ApRezgis(preces, "grdPasutEditPrece",
                 {QStringLiteral("Nodaļa"), QStringLiteral("Daudzums"), QStringLiteral("Apstiprin.daudz."),
                  QStringLiteral("Koriģ.daudzums"), QStringLiteral("Atlikums"), QStringLiteral("MIN"),
                  QStringLiteral("Iepak.")},
                 true);
    // Has its counterpart in the destructor, which saves the layout. It comes after the columns
    // exist, since there is nothing to apply a layout to before that.
    ApIeladetIzkartojumu(grdPasutEditPrece);
    pl->addWidget(grdPasutEditPrece, 1);
    pgDati->addTab(preces, QStringLiteral("Preču griezums"));
    // the departments tab
    auto* nodalas = new QWidget(pgDati);
    auto* nl = new QVBoxLayout(nodalas);
    auto* nnav = new QHBoxLayout;
    nl->addLayout(nnav);
    for (auto [b, v, t] :
         {std::tuple{&btNod_First, "btNod_First", "|<"}, std::tuple{&btNod_Prior, "btNod_Prior", "<"},
          std::tuple{&btNod_Next, "btNod_Next", ">"}, std::tuple{&btNod_Last, "btNod_Last", ">|"}})
        nnav->addWidget(poga(nodalas, *b, v, t));
    shNod_Pointer = new QLabel(nodalas);
    shNod_Pointer->setObjectName(QStringLiteral("shNod_Pointer"));
    shNod_Pointer->setMinimumWidth(
        shNod_Pointer->fontMetrics().horizontalAdvance(QStringLiteral("Nodaļa 00000 no 00000")));
    nnav->addWidget(shNod_Pointer);
    shNodala = new QLineEdit(nodalas);
    shNodala->setObjectName(QStringLiteral("shNodala"));
    shNodala->setReadOnly(true);
    shNodala->setMinimumWidth(shNodala->fontMetrics().horizontalAdvance(QString(30, QLatin1Char('W'))));
    nnav->addWidget(shNodala, 1);
    // Here the ordered quantity is column 2 and the approved one column 3, unlike in the goods
    // grid; `nodalasRindaMainita` reads both by these numbers.
    grdPasutEditNodalas =
        ApRezgis(nodalas, "grdPasutEditNodalas",
                 {QStringLiteral("Artikuls"), QStringLiteral("Zovade nosaukums"), QStringLiteral("Daudzums"),
                  QStringLiteral("Apstiprin.daudz."), QStringLiteral("Koriģ.daudzums"), QStringLiteral("MIN"),
                  QStringLiteral("Iepak.")},
                 true);
    ApIeladetIzkartojumu(grdPasutEditNodalas);
    nl->addWidget(grdPasutEditNodalas, 1);
    pgDati->addTab(nodalas, QStringLiteral("Nodaļu griezums"));

    auto* apaksa = new QHBoxLayout;
    lay->addLayout(apaksa);
    apaksa->addWidget(poga(this, btAprekinat, "btAprekinat", "Aprēķināt"));
    apaksa->addWidget(poga(this, btDelApstiprin, "btDelApstiprin", "Dzēst apstiprināto"));
    apaksa->addStretch();
    apaksa->addWidget(poga(this, btClose, "btClose", "Aizvērt"));

    // Created with the form, not when first opened, because `IzdaritieIevade()` reads its combo
    // boxes even if the user never opened the dialog.
    NodalasVirsel = new TNodalasVirsel(this, Sesija, Saraksts);

    // A changed date reloads the suppliers too, which puts the choice back on the first supplier
    // of the group before the tab is refreshed.
    connect(dtDatumsNo, &QDateEdit::dateChanged, this, [this] { IeladetPiegadatajus(); });
    connect(dtDatumsLidz, &QDateEdit::dateChanged, this, [this] { IeladetPiegadatajus(); });
    // `activated` fires only for a choice made by the user, so filling the combo boxes or setting
    // their index in code does not start another reload.
    connect(cmbKlientuGrupa, &QComboBox::activated, this, [this] { IeladetPiegadatajus(); });
    connect(cmbPiegadatajs, &QComboBox::activated, this, [this] {
        m_piegadatajs = cmbPiegadatajs->currentData().toInt();
        AtjaunotCilni();
    });
    connect(cmbGrupa, &QComboBox::activated, this, [this] { AtjaunotCilni(); });
    connect(chkVisasNodGrupas, &QCheckBox::clicked, this, [this] { AtjaunotCilni(); });
    rdKlientuAtlaseFlag->clicked = [this](int) { AtjaunotCilni(); };
    // Only the visible tab is loaded by `AtjaunotCilni()`, so switching tabs has to load the other
    // one with the current selection.
    connect(pgDati, &QTabWidget::currentChanged, this, [this] { AtjaunotCilni(); });
    // `kur` is 0 first, 1 previous, 2 next, 3 last. The inner lambda copies its values because it
    // outlives the constructor.
    const auto soli = [this](QPushButton* b, bool preces, int kur) {
        connect(b, &QPushButton::clicked, this, [this, preces, kur] {
            const int n = preces ? int(m_preces.size()) : int(m_nodalas.size());
            const int bija = preces ? m_prece : m_nodala;
            // With 5 entries and index 4, next gives 5 and is dropped by the range check. With an
            // empty list first gives 0 and last gives -1, and both are dropped as well.
            const int i = kur == 0 ? 0 : kur == 1 ? bija - 1 : kur == 2 ? bija + 1 : n - 1;
            if (i < 0 || i >= n) return;
            if (preces)
                RaditPreci(i);
            else
                RaditNodalu(i);
        });
    };
    soli(btFirst, true, 0);
    soli(btPrior, true, 1);
    soli(btNext, true, 2);
    soli(btLast, true, 3);
    soli(btNod_First, false, 0);
    soli(btNod_Prior, false, 1);
    soli(btNod_Next, false, 2);
    soli(btNod_Last, false, 3);
    connect(grdPasutEditPrece, &QTableWidget::cellChanged, this,
            [this](int r, int k) { precesRindaMainita(r, k); });
    connect(grdPasutEditNodalas, &QTableWidget::cellChanged, this,
            [this](int r, int k) { nodalasRindaMainita(r, k); });
    // Calculates the current goods in full even in fast mode. `Atlase()` copies `AptimizAtrums`,
    // so the flag must be down before `RaditPreci` is called; it is put back afterwards, and the
    // menu's check mark does not change.
    connect(btAprekinat, &QPushButton::clicked, this, [this] {
        const bool bija = AptimizAtrums;
        AptimizAtrums = false;
        if (m_prece >= 0) RaditPreci(m_prece);
        AptimizAtrums = bija;
    });
    connect(btDelApstiprin, &QPushButton::clicked, this, [this] { btDelApstiprinClick(); });
    connect(btClose, &QPushButton::clicked, this, [this] { close(); });
    connect(btPrece, &QPushButton::clicked, this, [this] {
        // The picker is created at first use and kept. It gets the current list each time, and a
        // negative `Izvele()` leaves the current goods as they are.
        if (!m_izvele) m_izvele = new TZovadeIzveleVirsel(this);
        m_izvele->Radit(m_preces, m_prece);
        m_izvele->showModal(this);
        if (const int i = m_izvele->Izvele(); i >= 0) RaditPreci(i);
    });

    // Runs once the widgets and menus exist, and before the group names are added, so those names
    // from the database are not in the form while it is translated.
    TranslateForm(this);
    cmbKlientuGrupa->clear();
    // The key is kept as item data and read back through `currentData()`. The first item added
    // becomes current by itself but does not fire `activated`, so suppliers are loaded only after
    // a group or a date is chosen.
    for (const auto& [isn, gnos] : VirselKlientuGrupas(*Sesija.ZOVADE_DB))
        cmbKlientuGrupa->addItem(gnos, isn);
    UzstaditFontu(this);
    ieslegtKomandas();
}

// The grids can still be used here, because Qt deletes child widgets in the base class destructor,
// after this body.
TPasutEditVirsel::~TPasutEditVirsel() {
    ApSaglabatIzkartojumu(grdPasutEditPrece);
    ApSaglabatIzkartojumu(grdPasutEditNodalas);
    // An exception that leaves a destructor ends the program, so a registry error has to be caught
    // here.
    try {
        reg::RegKey k;
        if (k.openKey(evAtslega(), true)) {
            k.writeString(QStringLiteral("Saraksts"), Saraksts);
            k.writeBool(QStringLiteral("AptimizAtrums"), AptimizAtrums);
            k.writeInteger(QStringLiteral("Height"), height());
            k.writeInteger(QStringLiteral("Width"), width());
        }
    } catch (const core::Error&) {
        // a convenience for the next run
    }
    // The check keeps a different instance that the pointer may already refer to.
    if (PasutEditVirsel == this) PasutEditVirsel = nullptr;
}

void TPasutEditVirsel::activated() {
    try {
        reg::RegKey k;
        if (k.openKey(evAtslega(), false)) {
            // The stored list is taken only while the form has none, so a list already chosen here
            // is not overwritten by the one from an earlier run.
            if (Saraksts.isEmpty()) Saraksts = k.readString(QStringLiteral("Saraksts"));
            if (k.valueExists(QStringLiteral("AptimizAtrums")))
                m_atrais->setChecked(k.readBool(QStringLiteral("AptimizAtrums")));
            // A stored height without a width is combined with the present width, and sizes of
            // zero or less are ignored.
            if (k.valueExists(QStringLiteral("Height"))) {
                const int a = k.readInteger(QStringLiteral("Height"));
                const int p =
                    k.valueExists(QStringLiteral("Width")) ? k.readInteger(QStringLiteral("Width")) : width();
                if (a > 0 && p > 0) resize(p, a);
            }
        }
    } catch (const core::Error&) {
        // what could not be read stays
    }
    // The group is remembered by its text, as its position may differ in the fresh list. If it is
    // gone, `indexOf` gives -1, nothing is selected and `Atlase()` then covers all groups.
    const QString bija = cmbGrupa->currentText();
    cmbGrupa->clear();
    const QStringList grupas = NodaluGrupas(*Sesija.ZOVADE_DB);
    cmbGrupa->addItems(grupas);
    cmbGrupa->setCurrentIndex(grupas.indexOf(bija));
}

// Reads the controls anew on each call, so queries, saves and reports share one reading of the
// selection. An empty `Grupa` means all groups: that is the result when the box for all is ticked
// or when no group is selected.
VirselAtlase TPasutEditVirsel::Atlase() const {
    VirselAtlase a;
    a.No = dtDatumsNo->date();
    a.Lidz = dtDatumsLidz->date();
    a.Piegadatajs = m_piegadatajs;
    // `qMax` turns -1, no button chosen, into mode 0.
    a.PiegadatajuRezims = qMax(0, rdKlientuAtlaseFlag->itemIndex());
    if (cmbGrupa->currentIndex() >= 0 && !chkVisasNodGrupas->isChecked()) a.Grupa = cmbGrupa->currentText();
    a.Nodalas = VirselNodaluSaraksts(Saraksts);
    a.Atrais = AptimizAtrums;
    return a;
}

// Fills the suppliers of the chosen client group and selects the first. `m_piegadatajs` is set by
// hand because `setCurrentIndex` does not fire `activated`.
void TPasutEditVirsel::IeladetPiegadatajus() {
    cmbPiegadatajs->clear();
    const int grupa = cmbKlientuGrupa->currentIndex() >= 0 ? cmbKlientuGrupa->currentData().toInt() : 0;
    for (const auto& [isn, gnos] : VirselPiegadataji(*Sesija.ZOVADE_DB, grupa))
        cmbPiegadatajs->addItem(gnos, isn);
    // a group without suppliers chooses none: both tabs stay empty
    m_piegadatajs = cmbPiegadatajs->count() > 0 ? cmbPiegadatajs->itemData(0).toInt() : 0;
    if (cmbPiegadatajs->count() > 0) cmbPiegadatajs->setCurrentIndex(0);
    AtjaunotCilni();
}

// Common entry point for a changed selection. It reloads the list of the visible tab and shows its
// first entry; supplier 0 means none and gives an empty list without a query.
void TPasutEditVirsel::AtjaunotCilni() {
    // Must come before the list is replaced: the typed box count belongs to the goods at `m_prece`
    // in the old `m_preces`. It also precedes the busy state, since it may show a message.
    saglabatKasti();
    ui::Busy b;
    db::Connection& c = *Sesija.ZOVADE_DB;
    if (pgDati->currentIndex() == 0) {
        m_preces = m_piegadatajs == 0 ? std::vector<VirselPrece>{} : VirselPreces(c, Atlase());
        // Without this `RaditPreci(0)` could treat the old index as valid in the new list and save
        // the text still in the field to the wrong goods. At -1 `saglabatKasti()` returns at once.
        m_prece = -1;
        RaditPreci(m_preces.empty() ? -1 : 0);
    } else {
        m_nodalas = m_piegadatajs == 0 ? std::vector<VirselNodala>{} : VirselNodalas(c, Atlase());
        m_nodala = -1;
        RaditNodalu(m_nodalas.empty() ? -1 : 0);
    }
}

// Writes the small box count if it was changed. Without current goods or the right to edit goods
// it does nothing and stays silent, as it runs on ordinary navigation.
void TPasutEditVirsel::saglabatKasti() {
    // the box count is the goods item's own
    if (m_prece < 0 || m_prece >= int(m_preces.size()) ||
        !VarRakstit(Sesija.LietotajaDati(), RakstitajaVeids::Preces, Darbiba::Labot))
        return;
    VirselPrece& p = m_preces[size_t(m_prece)];
    const auto sk = core::parseNumber(edSkKaste->text());
    // Text that is not a number is skipped without a message. With 12 stored, "12" writes nothing
    // and "24" is saved.
    if (!sk || *sk == p.SKKASTE) return;
    try {
        VirselSaglabatKasti(*Sesija.ZOVADE_DB, Sesija.LietotajaDati(), p.ISPRECE, *sk);
    } catch (const core::Error& e) {
        ui::msg().show(e.message());
        return;
    }
    // Updated only after a successful write, so the list keeps the stored count after an error and
    // the next comparison does not save the same number twice.
    p.SKKASTE = *sk;
}

// Makes entry `i` current, reads its figures and department rows and refills the tab. An index out
// of range, such as -1, clears it. Calling it with the current index is the way to re-read after a
// save.
void TPasutEditVirsel::RaditPreci(int i) {
    // The box count is saved while `m_prece` still points at the goods being left; after the next
    // line it would go to the new goods.
    if (i != m_prece) saglabatKasti();
    m_prece = i;
    m_precesRindas.clear();
    if (i >= 0 && i < int(m_preces.size())) {
        VirselPrece& p = m_preces[size_t(i)];
        // `p` refers into `m_preces`, so the figures written here stay in the list, where
        // `aizpilditPreci()` picks them up.
        VirselPrecesSkaitli(*Sesija.ZOVADE_DB, Atlase(), p);
        m_precesRindas = VirselNodalasRindas(*Sesija.ZOVADE_DB, Atlase(), p);
        shPointer->setText(QStringLiteral("Zovade %1 no %2").arg(i + 1).arg(m_preces.size()));
    } else {
        shPointer->clear();
    }
    aizpilditPreci();
    aizpilditNodalasRindas();
    ieslegtKomandas();
}

void TPasutEditVirsel::aizpilditPreci() {
    const bool ir = m_prece >= 0 && m_prece < int(m_preces.size());
    // Without current goods an empty `VirselPrece` blanks the text fields, while `ir` keeps the
    // numeric ones empty; otherwise its zeros would show as "0.000".
    const VirselPrece p = ir ? m_preces[size_t(m_prece)] : VirselPrece{};
    shArtikuls->setText(p.ARTIKULS);
    shPrece->setText(p.PRECE);
    shIepCena->setText(ir ? evSk(p.IepCena, u"0.000") : QString());
    shSummaBezPVN->setText(ir ? evSk(p.SummaBezPVN, u"0.00") : QString());
    shPasutitsKopa->setText(ir ? core::formatFloat(u"0.000", p.PasutitsKopa) : QString());
    shKorigetais->setText(ir ? core::formatFloat(u"0.000", p.Korigetais) : QString());
    shIepakojumi->setText(ir ? evSk(p.Iepakojumi, u"0.00") : QString());
    shMinPasut->setText(ir ? core::shortestText(p.MIN_PASUT, QLatin1Char('.')) : QString());
    shMervieniba->setText(p.MERVIENIBA);
    shPiegSk->setText(ir ? core::shortestText(p.PIEGSK, QLatin1Char('.')) : QString());
    shSkKasteLiela->setText(ir ? core::shortestText(p.SKKASTELIELA, QLatin1Char('.')) : QString());
    edSkKaste->setText(ir ? core::shortestText(p.SKKASTE, QLatin1Char('.')) : QString());
    shSkPalete->setText(ir ? core::shortestText(p.SKPALETE, QLatin1Char('.')) : QString());
}

void TPasutEditVirsel::aizpilditNodalasRindas() {
    // Filling fires `cellChanged` for the cells; without the flag each would be taken for a user's
    // edit and saved back.
    m_pildu = true;
    grdPasutEditPrece->setRowCount(int(m_precesRindas.size()));
    for (int i = 0; i < int(m_precesRindas.size()); ++i) {
        const VirselRinda& r = m_precesRindas[size_t(i)];
        evRinda(grdPasutEditPrece, i,
                {r.NODALA, core::formatFloat(u"0.000", r.DAUDZUMS),
                 core::formatFloat(u"0.000", r.APSTIPRIN_DAUDZ), evSk(r.Kastes.Korigejamais, u"0.00"),
                 evSk(r.Atlikums, u"0.000"), evSk(r.Minimums, u"0.00"), evSk(r.Kastes.Iepakojums, u"0.00")},
                {2}, labotPasutijumus());
    }
    m_pildu = false;
}

// Department counterpart of `RaditPreci`, with the grid filled in place. It saves nothing first,
// because edits on this tab are written cell by cell.
void TPasutEditVirsel::RaditNodalu(int i) {
    m_nodala = i;
    m_nodalasRindas.clear();
    if (i >= 0 && i < int(m_nodalas.size())) {
        m_nodalasRindas = VirselNodalasPreces(*Sesija.ZOVADE_DB, Atlase(), m_nodalas[size_t(i)].ISNODALA);
        // The index counts from 0 and the text from 1: index 0 of 3 departments shows "Nodaļa 1 no
        // 3".
        shNod_Pointer->setText(QStringLiteral("Nodaļa %1 no %2").arg(i + 1).arg(m_nodalas.size()));
        shNodala->setText(m_nodalas[size_t(i)].NODALA);
    } else {
        shNod_Pointer->clear();
        shNodala->clear();
    }
    m_pildu = true;
    grdPasutEditNodalas->setRowCount(int(m_nodalasRindas.size()));
    for (int r = 0; r < int(m_nodalasRindas.size()); ++r) {
        const VirselRinda& x = m_nodalasRindas[size_t(r)];
        evRinda(grdPasutEditNodalas, r,
                {x.ARTIKULS, x.PRECE, core::formatFloat(u"0.000", x.DAUDZUMS),
                 core::formatFloat(u"0.000", x.APSTIPRIN_DAUDZ), evSk(x.Kastes.Korigejamais, u"0.00"),
                 core::shortestText(x.MIN_PASUT, QLatin1Char('.')), evSk(x.Kastes.Iepakojums, u"0.0")},
                {2, 3}, labotPasutijumus());
    }
    m_pildu = false;
    ieslegtKomandas();
}

// Decides what the form offers: editable cells, accepted edits and the zeroing button. The save
// functions check the user's right again and refuse by an exception, which the callers show as a
// message.
bool TPasutEditVirsel::labotPasutijumus() const {
    return IrTiesibas(Sesija, QStringLiteral("17"), 1);
}

void TPasutEditVirsel::precesRindaMainita(int r, int k) {
    // `m_pildu` is tested first, so filling the grid costs no rights check per cell. Only column
    // 2, the approved quantity, can be saved from this grid.
    if (m_pildu || !labotPasutijumus() || k != 2 || r < 0 || r >= int(m_precesRindas.size())) return;
    const auto v = core::parseNumber(grdPasutEditPrece->item(r, k)->text());
    if (!v) {
        ui::msg().show(
            evTeksts(QStringLiteral("qNodalasBeforePost2"), QStringLiteral("Daudzums nav skaitlis !!!")));
        return;
    }
    try {
        // False means the department has no line and also no order to the supplier in the period
        // that could take one. Nothing has been written then, and the user is told to create the
        // order header.
        if (!VirselSaglabatRindu(*Sesija.ZOVADE_DB, Sesija.LietotajaDati(), Atlase(),
                                 m_preces[size_t(m_prece)], m_precesRindas[size_t(r)], *v)) {
            ui::msg().show(evTeksts(QStringLiteral("qNodalasBeforePost1"),
                                    QStringLiteral("Pasūtījuma galva jāizveido patstāvīgi !!!")));
            return;
        }
    } catch (const core::Error& e) {
        // the typed value stays in the row for another try
        ui::msg().show(e.message());
        return;
    }
    // A save can add a line and changes the totals, so header and rows are read again instead of
    // being patched on screen.
    RaditPreci(m_prece);
}

void TPasutEditVirsel::nodalasRindaMainita(int r, int k) {
    if (m_pildu || !labotPasutijumus() || (k != 2 && k != 3) || r < 0 || r >= int(m_nodalasRindas.size()))
        return;
    // One call stores both quantities, so both cells are parsed whichever was edited. If column 3
    // is changed to 5 beside a quantity of 10, then 10 and 5 are written; if either is not a
    // number, neither is.
    const auto d = core::parseNumber(grdPasutEditNodalas->item(r, 2)->text());
    const auto a = core::parseNumber(grdPasutEditNodalas->item(r, 3)->text());
    if (!d || !a) {
        ui::msg().show(
            evTeksts(QStringLiteral("qNodalasBeforePost2"), QStringLiteral("Daudzums nav skaitlis !!!")));
        return;
    }
    try {
        VirselSaglabatDaudzumus(*Sesija.ZOVADE_DB, Sesija.LietotajaDati(), m_nodalasRindas[size_t(r)].ISN, *d,
                                *a);
    } catch (const core::Error& e) {
        ui::msg().show(e.message());
        return;
    }
    RaditNodalu(m_nodala);
}

// Zeroes the approved quantities of the rows now loaded on the visible tab, after a question whose
// default answer is No, then reads the entry again.
void TPasutEditVirsel::btDelApstiprinClick() {
    if (ui::msg().ask(evTeksts(QStringLiteral("btDelApstiprinClickQ1"),
                               QStringLiteral("Vai tiešām nonullēt apstiprinātos daudzumus ?")),
                      {}, ui::Yes | ui::No, ui::No) != ui::Yes)
        return;
    try {
        if (pgDati->currentIndex() == 0) {
            if (m_prece < 0) return;
            // The goods are passed along so that their deposit packaging on the same orders is
            // reduced too. The rows of a department belong to different goods, so the other tab
            // passes none.
            VirselDzestApstiprinato(*Sesija.ZOVADE_DB, Sesija.LietotajaDati(), m_precesRindas,
                                    &m_preces[size_t(m_prece)]);
            RaditPreci(m_prece);
        } else {
            VirselDzestApstiprinato(*Sesija.ZOVADE_DB, Sesija.LietotajaDati(), m_nodalasRindas, nullptr);
            RaditNodalu(m_nodala);
        }
    } catch (const core::Error& e) {
        ui::msg().show(e.message());
    }
}

// Sets buttons and report commands from the current lists, indexes and rights. Whatever changes
// one of these has to call it again, as `RaditPreci` and `RaditNodalu` do at their end.
void TPasutEditVirsel::ieslegtKomandas() {
    const int n = int(m_preces.size());
    btFirst->setEnabled(n > 0 && m_prece > 0);
    btPrior->setEnabled(n > 0 && m_prece > 0);
    // With 5 goods, index 3 still allows next (4 < 5) and index 4 does not. At -1 both directions
    // are off, so there is no way to step from no entry.
    btNext->setEnabled(m_prece >= 0 && m_prece + 1 < n);
    btLast->setEnabled(m_prece >= 0 && m_prece + 1 < n);
    btPrece->setEnabled(n > 0);
    const int m = int(m_nodalas.size());
    btNod_First->setEnabled(m > 0 && m_nodala > 0);
    btNod_Prior->setEnabled(m > 0 && m_nodala > 0);
    btNod_Next->setEnabled(m_nodala >= 0 && m_nodala + 1 < m);
    btNod_Last->setEnabled(m_nodala >= 0 && m_nodala + 1 < m);
    btAprekinat->setEnabled(m_prece >= 0);
    // Needs the right to edit orders as well as loaded rows, counted on the visible tab, because
    // the handler acts on that tab alone.
    btDelApstiprin->setEnabled(
        labotPasutijumus() &&
        (pgDati->currentIndex() == 0 ? !m_precesRindas.empty() : !m_nodalasRindas.empty()));
    edSkKaste->setReadOnly(!IrTiesibas(Sesija, QStringLiteral("00"), 1));
    // the reports act once the forms' library has set their openers; the single ones need their goods
    // or department
    const bool nepasutitas = IevadesFormasSlot<PrNepasutitsVirselIevade>() != nullptr;
    const bool izdaritie = IevadesFormasSlot<PrIzdarPasutVirselIevade>() != nullptr;
    const bool nodalas = IevadesFormasSlot<PrIzdarPasutVirselNodalaIevade>() != nullptr;
    const auto ieslegt = [this](const char* vards, bool var) {
        // The result of the lookup is tested, so a name without an action is passed over.
        if (QAction* a = m_komandas->action(QString::fromLatin1(vards))) a->setEnabled(var);
    };
    ieslegt("Nepasttszovade1", nepasutitas);
    ieslegt("Izdartiepasutijumi1", izdaritie);
    ieslegt("IzdartiepastjumiVisaszovadearnodauatlikumuaprinu1", izdaritie);
    ieslegt("Izdartiepasutijumivienaprece1", izdaritie && m_prece >= 0 && m_prece < n);
    ieslegt("Izdartiepastjumivisasnodaas1", nodalas);
    ieslegt("Izdartiepastjumivienanodaa1", nodalas && m_nodala >= 0 && m_nodala < m);
}

// Filled by position, so the values must follow the field order of the structure. The supplier's
// name is taken from the combo box, next to the key in `m_piegadatajs`.
PrNepasutitsVirselIevade TPasutEditVirsel::NepasutitasIevade() const {
    return {m_piegadatajs, dtDatumsNo->date(), dtDatumsLidz->date(), cmbPiegadatajs->currentText()};
}

// Starts from `Atlase()`, so the report covers the same period, supplier, mode and group as the
// tabs. Goods key 0 stands for all goods and is also used when there are no current goods.
PrIzdarPasutVirselIevade TPasutEditVirsel::IzdaritieIevade(bool visasPreces, bool atlikumi) const {
    const VirselAtlase a = Atlase();
    PrIzdarPasutVirselIevade r;
    r.Prece = visasPreces || m_prece < 0 ? 0 : m_preces[size_t(m_prece)].ISPRECE;
    r.Piegadatajs = a.Piegadatajs;
    r.PiegadatajuRezims = a.PiegadatajuRezims;
    r.No = a.No;
    r.Lidz = a.Lidz;
    r.Grupa = a.Grupa;
    r.Atlikumi = atlikumi;
    // The department choices come from the department dialog's combo boxes as they now stand;
    // `toInt()` gives 0 when nothing is selected there.
    r.Nodala1 = NodalasVirsel->cmbNodala1->currentData().toInt();
    r.Nodala2 = NodalasVirsel->cmbNodala2->currentData().toInt();
    r.NodaluGrupa2 = NodalasVirsel->cmbNodaluGrupa2->currentText();
    return r;
}

// Department key 0 stands for all departments, or for none being current. The department group is
// not passed on to this report.
PrIzdarPasutVirselNodalaIevade TPasutEditVirsel::IzdaritieNodalaIevade(bool visasNodalas) const {
    const VirselAtlase a = Atlase();
    const int nodala = visasNodalas || m_nodala < 0 ? 0 : m_nodalas[size_t(m_nodala)].ISNODALA;
    return {nodala, a.Piegadatajs, a.PiegadatajuRezims, a.No, a.Lidz};
}
