/*
 * Lets the user pick a department, supplier, goods filters and period, approve a quantity per
 * goods, and create the supplier order from the result. A change of filter leads to MakeSQL, which
 * reads Rindas, seeds Daudzumi with the suggestions and has raditRindas copy both into sqlSaraksts
 * for the grid. Row i of sqlSaraksts is Rindas[i], and the search, the quantity box and the order
 * all rely on that. Moving to a row runs pecRindas, approving a quantity updates Daudzumi and the
 * grid row together, and btUzPasutAutoClick hands Rindas and Daudzumi on for writing. Each MakeSQL
 * discards the quantities approved so far.
 */
#include "documents/pasutijumi/piegadatajiem/PasutVirselForm.h"
#include "common/data/Accessors.h"
#include "platform/core/Clock.h"
#include "sesija/Tiesibas.h"
#include "sesija/Vaicajumi.h"

#include "common/data/MainFormDati.h"
#include "common/data/Tiesibas.h"
#include "common/data/Vaicajumi.h"
#include "common/data/Valodas.h"
#include "common/helpers/Datumi.h"
#include "common/logi/Izskats.h"
#include "common/logi/TulkotLogu.h"
#include "documents/pasutijumi/PasutijumuDrukas.h"
#include "documents/pasutijumi/piegadatajiem/PiegLoguDalas.h"
#include "documents/pasutijumi/piegadatajiem/PiegadatajuRegistrs.h"
#include "platform/core/Error.h"
#include "platform/core/NumberFormat.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/Busy.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Messages.h"
#include "platform/ui/RadioGroup.h"
#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

// The one open window, or null; the destructor resets it, so a later call does not reach a
// destroyed form.
TPasutVirsel* PasutVirsel = nullptr;

namespace {

// The constructor reads its settings from this key and the destructor writes them back, so both
// must use the same path.
QString virselAtslega() {
    return reg::root() + QStringLiteral("\\PasutVirsel");
}

// Grid columns: field, caption, whether the field is a number shown with 3 decimals.
const struct {
    // This table drives the fields of sqlSaraksts as well as the grid's columns. A new entry also
    // needs its value set in raditRindas, and a text field must be named in tekstaLauks, or it is
    // defined as a number.
    const char *lauks, *virsraksts;
} virselKolonnas[] = {{"ShAkcijasVeids1", "Akcijas veids"},
                      {"AKCIJAS_VEIDS_2", "Akcija DEZURU"},
                      {"EAN", "EAN kods"},
                      {"PREC_NOS", "Nosaukums"},
                      {"PR_GRUPA", "Preču grupa"},
                      {"PIEGSK", "Pasūt.reizes"},
                      {"NEWIEPCENA", "Iep.cena bez PVN"},
                      {"ATLIKUMS", "ATLIKUMS"},
                      {"Realizets", "Realizēts"},
                      {"RealizNocenots", "t.sk.Nocen."},
                      {"ShMinimums", "Minimums"},
                      {"SKKASTE", "Sk.iepak."},
                      {"Daudzums", "Daudzums"},
                      {"ApstiprinDaudzums", "Apst.daudzums"},
                      {"FAKT_PIEG_VEIDS", "Fakt.pieg.veids"},
                      {"PedPasut", "Pēd.pasūt"},
                      {"PedDatums", "Pēd.Datums"},
                      {"Piegadatais", "Piegādāts"}};

// Whatever is not named here is treated as a number, apart from PedDatums, which raditRindas
// handles separately.
bool tekstaLauks(const QString& l) {
    return l == QLatin1String("ShAkcijasVeids1") || l == QLatin1String("AKCIJAS_VEIDS_2") ||
           l == QLatin1String("EAN") || l == QLatin1String("PREC_NOS") || l == QLatin1String("PR_GRUPA") ||
           l == QLatin1String("FAKT_PIEG_VEIDS");
}

} // namespace

QWidget* GetPasutVirsel(QWidget* owner, TMainFormDati& dati) {
    return ui::getOrCreate(PasutVirsel, owner, dati);
}

// Builds the controls, connects them, and only then restores settings and fills the boxes. The
// boxes are connected through activated, which Qt emits for a user's choice and not for changes
// made by code, so filling them does not run a query. The first list is read in showEvent.
TPasutVirsel::TPasutVirsel(QWidget* owner, TMainFormDati& dati)
    : ui::Form(owner, QStringLiteral("PasutVirsel")), Sesija(dati) {
    setWindowTitle(QStringLiteral("PASŪTĪJUMI PIEGĀDĀTĀJIEM NO SORTIMENTA"));
    auto* lay = new QVBoxLayout(this);
    auto* izvelne = new QMenuBar(this);
    lay->setMenuBar(izvelne);
    QMenu* op = izvelne->addMenu(QStringLiteral("Operācijas"));
    QAction* meklet = op->addAction(QStringLiteral("Ātrā meklēšana"));
    meklet->setObjectName(QStringLiteral("trmeklana1"));
    meklet->setShortcut(Qt::Key_F7);
    // The action is added to the form as well as to the menu, so F7 also belongs to the window
    // itself.
    addAction(meklet);
    izvelne->addMenu(QStringLiteral("Parametri"))->setEnabled(false);

    auto* g = new QGridLayout;
    lay->addLayout(g);
    g->addWidget(new QLabel(QStringLiteral("Nodaļa"), this), 0, 0);
    g->addWidget(PiegIzvele(this, cmbNodalas, "cmbNodalas", 20), 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Klientu grupa"), this), 1, 0);
    g->addWidget(PiegIzvele(this, cmbKlientuGrupa, "cmbKlientuGrupa", 20), 1, 1);
    g->addWidget(new QLabel(QStringLiteral("Piegādātājs"), this), 2, 0);
    g->addWidget(PiegIzvele(this, cmbKlients, "cmbKlients", 20), 2, 1);
    g->addWidget(PiegPoga(this, btPrecuGrupa, "btPrecuGrupa", QStringLiteral("Preču &grupas")), 0, 2);
    g->addWidget(PiegIzvele(this, cmbPrGrupas, "cmbPrGrupas", 20), 0, 3);
    g->addWidget(PiegPoga(this, btPrecuKategorija, "btPrecuKategorija", QStringLiteral("Preču kategorija")),
                 1, 2);
    g->addWidget(PiegIzvele(this, cmbKategorijas, "cmbKategorijas", 20), 1, 3);
    g->addWidget(PiegPoga(this, spFaktPiegVeids, "spFaktPiegVeids", QStringLiteral("...")), 2, 2);
    g->addWidget(PiegIzvele(this, cmbFaktPiegVeids, "cmbFaktPiegVeids", 20), 2, 3);
    rdPerids =
        new ui::RadioGroup(this, QStringLiteral("rdPerids"), QStringLiteral("Aprēķina periods "),
                           {QStringLiteral("Klienta kartiņā norādītais"), QStringLiteral("Tekošais mēnesis"),
                            QStringLiteral("Tekošā nedēļa"), QStringLiteral("Vakardiena")},
                           2);
    g->addWidget(rdPerids, 0, 4, 2, 3);
    g->addWidget(PiegDatums(this, dtDatNo, "dtDatNo"), 2, 4);
    g->addWidget(new QLabel(QStringLiteral("-"), this), 2, 5);
    g->addWidget(PiegDatums(this, dtDatLidz, "dtDatLidz"), 2, 6);
    g->addWidget(new QLabel(QStringLiteral("P/Z datums"), this), 3, 0);
    g->addWidget(PiegDatums(this, dtPasutDatums, "dtPasutDatums"), 3, 1);
    g->addWidget(new QLabel(QStringLiteral("termiņš"), this), 3, 2);
    g->addWidget(PiegDatums(this, dtTermins, "dtTermins"), 3, 3);
    g->setColumnStretch(7, 1);

    grdPasutVirsel = new ui::Grid(this, QStringLiteral("grdPasutVirsel"));
    grdPasutVirsel->setWrapTitles(true);
    lay->addWidget(grdPasutVirsel, 1);

    auto* d = new QHBoxLayout;
    lay->addLayout(d);
    d->addWidget(new QLabel(QStringLiteral("Ātrā meklēšana"), this));
    shMeklesana = new QLineEdit(this);
    shMeklesana->setObjectName(QStringLiteral("shMeklesana"));
    d->addWidget(shMeklesana);
    d->addWidget(new QLabel(QStringLiteral("Apstiprin. daudz."), this));
    cmbApstiprinDaudz = new QComboBox(this);
    cmbApstiprinDaudz->setObjectName(QStringLiteral("cmbApstiprinDaudz"));
    cmbApstiprinDaudz->setToolTip(QStringLiteral("Izvēlaties vai ievadat daudzumu"));
    cmbApstiprinDaudz->setMaxVisibleItems(11);
    cmbApstiprinDaudz->setMinimumContentsLength(10);
    cmbApstiprinDaudz->setEditable(true);
    // A typed quantity must not become a new entry of the list.
    cmbApstiprinDaudz->setInsertPolicy(QComboBox::NoInsert);
    d->addWidget(cmbApstiprinDaudz);
    rdApalosana =
        new ui::RadioGroup(this, QStringLiteral("rdApalosana"), QStringLiteral("Daudzuma apaļošana :"),
                           {QStringLiteral("Minimālais pasūt."), QStringLiteral("Skaits kastē"),
                            QStringLiteral("Skaits paletē")},
                           3);
    rdApalosana->setItemIndex(0);
    d->addWidget(rdApalosana);
    lbMemCounter = new QLabel(QStringLiteral("Rindu sk.: 0"), this);
    lbMemCounter->setObjectName(QStringLiteral("lbMemCounter"));
    d->addWidget(lbMemCounter);
    d->addStretch();
    auto* p = new QHBoxLayout;
    lay->addLayout(p);
    p->addWidget(PiegPoga(this, btRefresh, "btRefresh", QStringLiteral("Atjaunot datus")));
    p->addWidget(PiegPoga(this, btPrint, "btPrint", QStringLiteral("Drukāt")));
    p->addWidget(PiegPoga(this, btUzPasutAuto, "btUzPasutAuto", QStringLiteral("Veidot pasūtījumu")));
    p->addStretch();
    p->addWidget(PiegPoga(this, btClose, "btClose", QStringLiteral("&Aizvērt")));
    // the list prints once the forms' library has set the opener
    btPrint->setEnabled(IevadesFormasSlot<PrPasutVirselSortimIevade>() != nullptr);

    // These wrap the three filter boxes, so they are created after the boxes and before
    // IeladetPiegadatajus, which fills them through AizpilditAtlases.
    m_grupas = std::make_unique<SortimIzvele>(cmbPrGrupas, 1);
    m_kategorijas = std::make_unique<SortimIzvele>(cmbKategorijas, 1);
    m_faktPieg = std::make_unique<SortimIzvele>(cmbFaktPiegVeids, 2);

    // The dates and the rounding choice are only read inside MakeSQL, so after changing them the
    // user refreshes the list with this button.
    connect(btRefresh, &QPushButton::clicked, this, [this] { MakeSQL(); });
    // The print gets a pointer to the same data set the grid shows, together with the dates and
    // names currently in the boxes.
    connect(btPrint, &QPushButton::clicked, this, [this] {
        AtvertIevadesFormu(this,
                           LogaDrukasVide(*Sesija.ZOVADE_DB, Sesija.LietotajaDati(), Sesija.FirmasDati()),
                           PrPasutVirselSortimIevade{&sqlSaraksts, dtDatNo->date(), dtDatLidz->date(),
                                                     cmbNodalas->currentText(), cmbKlients->currentText()});
    });
    connect(btUzPasutAuto, &QPushButton::clicked, this, [this] { btUzPasutAutoClick(); });
    connect(btClose, &QPushButton::clicked, this, [this] { close(); });
    // The list is read again after the selection dialog whatever its outcome. The handler keeps a
    // plain pointer to the SortimIzvele, so the owning members must not be replaced after this
    // point.
    const auto atlasit = [this](QPushButton* b, SortimIzvele* s) {
        connect(b, &QPushButton::clicked, this, [this, s] {
            s->Atlasit(this);
            MakeSQL();
        });
    };
    atlasit(btPrecuGrupa, m_grupas.get());
    atlasit(btPrecuKategorija, m_kategorijas.get());
    atlasit(spFaktPiegVeids, m_faktPieg.get());
    for (QComboBox* c : {cmbPrGrupas, cmbKategorijas, cmbNodalas})
        connect(c, qOverload<int>(&QComboBox::activated), this, [this] { MakeSQL(); });
    // With a handed-over kind, entries 0 and 1 are mere "---" captions and the kind itself is
    // entry 2.
    connect(cmbFaktPiegVeids, qOverload<int>(&QComboBox::activated), this, [this](int i) {
        // a kind handed over by the schedule keeps the list to it
        if (!PasutVeids.isEmpty() && i < 2) cmbFaktPiegVeids->setCurrentIndex(2);
        MakeSQL();
    });
    // The suppliers are reloaded first because MakeSQL takes the supplier from that box.
    // IeladetPiegadatajus also refreshes the goods filters, so they are not refreshed here.
    connect(cmbKlientuGrupa, qOverload<int>(&QComboBox::activated), this, [this] {
        IeladetPiegadatajus();
        MakeSQL();
    });
    // The filters depend on the supplier and must be rebuilt before MakeSQL reads them, or choices
    // made for the previous supplier would still narrow the list.
    connect(cmbKlients, qOverload<int>(&QComboBox::activated), this, [this] {
        AizpilditAtlases();
        MakeSQL();
    });
    // Only the two dates are set; the list itself is not read again here.
    rdPerids->clicked = [this](int i) { iestatitPeriodu(i); };
    // a list-only box takes its entry when chosen; a typed one on Enter (pecRindas)
    connect(cmbApstiprinDaudz, qOverload<int>(&QComboBox::activated), this, [this] {
        if (!cmbApstiprinDaudz->isEditable()) ApstiprinatDaudzumu();
    });
    connect(meklet, &QAction::triggered, this, [this] { shMeklesana->setFocus(); });
    // An exact EAN match anywhere in the list wins over a name that begins with the text, so the
    // names are searched only if the first loop finds nothing. Case is ignored in both.
    connect(shMeklesana, &QLineEdit::returnPressed, this, [this] {
        const QString t = shMeklesana->text().trimmed();
        int k = -1;
        for (int i = 0; i < int(Rindas.size()) && k < 0; ++i)
            if (Rindas[size_t(i)].EAN.compare(t, Qt::CaseInsensitive) == 0) k = i;
        for (int i = 0; i < int(Rindas.size()) && k < 0; ++i)
            if (Rindas[size_t(i)].PREC_NOS.startsWith(t, Qt::CaseInsensitive)) k = i;
        // Without a match the current row stays, and the focus goes to the grid either way.
        if (k >= 0) sqlSaraksts.setRow(k);
        grdPasutVirsel->setFocus();
    });
    // Keeps the quantity box in step with the current row however the row was changed.
    sqlSaraksts.afterScroll = [this](db::DataSet&) { pecRindas(); };

    // creation
    {
        // Read before the suppliers are loaded, because AizpilditAtlases tests the supplier
        // against this text. It stays empty when the table has no row.
        db::Query q(*Sesija.ZOVADE_DB, QStringLiteral("SELECT FIRST 1 ISIEKSLOGISTS FROM N_ISI2"));
        q.open();
        if (!q.eof()) IeksLogisti = q.field(0).asString();
    }
    m_kartiba = QString();
    reg::RegKey r;
    // The key is not created for reading, and each value is tested on its own, so a missing one
    // leaves the control as it was built. The size is restored only when both width and height are
    // stored.
    if (r.openKey(virselAtslega(), false)) {
        if (r.valueExists(QStringLiteral("Kartiba"))) m_kartiba = r.readString(QStringLiteral("Kartiba"));
        if (r.valueExists(QStringLiteral("DatumsNo")))
            dtDatNo->setDate(r.readDateTime(QStringLiteral("DatumsNo")).date());
        if (r.valueExists(QStringLiteral("DatumsLidz")))
            dtDatLidz->setDate(r.readDateTime(QStringLiteral("DatumsLidz")).date());
        if (r.valueExists(QStringLiteral("Width")) && r.valueExists(QStringLiteral("Height")))
            resize(r.readInteger(QStringLiteral("Width")), r.readInteger(QStringLiteral("Height")));
    }
    {
        // The record key is stored as each entry's data, and IestatitIzvele and MakeSQL work with
        // that key, not with the position in the list.
        db::Query q(*Sesija.ZOVADE_DB, QStringLiteral("SELECT ISN, GNOS FROM N_DEPART ORDER BY GNOS"));
        for (q.open(); !q.eof(); q.next())
            cmbNodalas->addItem(q.field(1).asString().trimmed(), q.field(0).asInt());
        db::Query k(*Sesija.ZOVADE_DB, QStringLiteral("SELECT ISN, GNOS FROM N_KLGRUP ORDER BY GNOS"));
        for (k.open(); !k.eof(); k.next())
            cmbKlientuGrupa->addItem(k.field(1).asString().trimmed(), k.field(0).asInt());
    }
    // The group is set before the suppliers are loaded, since their query is narrowed by it.
    // Supplier 1 can be selected afterwards because that query includes it under any group.
    IestatitIzvele(cmbNodalas, 1);
    IestatitIzvele(cmbKlientuGrupa, 1);
    IeladetPiegadatajus();
    IestatitIzvele(cmbKlients, 1);
    dtTermins->setDate(dtPasutDatums->date().addDays(1));
    // a user with "!W" orders for today only
    if (IrTiesibas(Sesija, QStringLiteral("!W"), 0)) dtPasutDatums->setEnabled(false);
    IeladetGridSetup(grdPasutVirsel);
    // Runs after the controls have been created, so their captions exist to be translated. The
    // grid's headings are translated separately, in raditRindas.
    TranslateForm(this);
    UzstaditFontu(this);
}

// Saves what the constructor restores, this time creating the key if it does not exist.
TPasutVirsel::~TPasutVirsel() {
    reg::RegKey r;
    if (r.openKey(virselAtslega(), true)) {
        r.writeString(QStringLiteral("Kartiba"), m_kartiba);
        r.writeDateTime(QStringLiteral("DatumsNo"), dtDatNo->date().startOfDay());
        r.writeDateTime(QStringLiteral("DatumsLidz"), dtDatLidz->date().startOfDay());
        r.writeInteger(QStringLiteral("Width"), width());
        r.writeInteger(QStringLiteral("Height"), height());
    }
    SaglabatGridSetup(grdPasutVirsel);
    // The global is cleared only if it points to this object, so another instance would not be
    // lost from it.
    if (PasutVirsel == this) PasutVirsel = nullptr;
}

// A key that is not in the box gives index -1, which leaves nothing selected;
// currentData().toInt() then yields 0, and the code that reads the box treats that as no choice.
void TPasutVirsel::IestatitIzvele(QComboBox* c, int atslega) {
    c->setCurrentIndex(c->findData(atslega));
}

// The list is read each time the window is shown, so approved quantities start again from the
// suggestions.
void TPasutVirsel::showEvent(QShowEvent* e) {
    ui::Form::showEvent(e);
    MakeSQL();
}

// Refills the suppliers for the chosen client group and keeps the previous supplier if it is still
// among them. The key is read before clear(), which would lose it.
void TPasutVirsel::IeladetPiegadatajus() {
    const int bija = cmbKlients->currentData().toInt();
    const int grupa = cmbKlientuGrupa->currentData().toInt();
    cmbKlients->clear();
    // The bracket opened here is closed where the query is created, after the group condition.
    // That keeps "OR ISN = 1" outside it, so entry 1 is offered for any group.
    QString sql = QStringLiteral("SELECT ISN, GNOS FROM N_KLIENT WHERE (PIEGADAT = 'T'");
    db::Params p;
    // Group 0 (nothing selected) and group 1 set no condition.
    if (grupa > 1) {
        sql += QStringLiteral(" AND ISKLGRUPA = :G");
        p.set(QStringLiteral("G"), grupa);
    }
    db::Query q(*Sesija.ZOVADE_DB, sql + QStringLiteral(") OR ISN = 1 ORDER BY GNOS"));
    q.setParams(p);
    for (q.open(); !q.eof(); q.next())
        cmbKlients->addItem(q.field(1).asString().trimmed(), q.field(0).asInt());
    IestatitIzvele(cmbKlients, bija);
    AizpilditAtlases();
}

// Rebuilds the three goods filters from what occurs among the supplier's goods. One condition,
// built here, goes into all the queries below, so the three filters agree on which goods those
// are.
void TPasutVirsel::AizpilditAtlases() {
    const int k = cmbKlients->currentData().toInt();
    const bool logists = IeksLogisti.contains(QStringLiteral("|%1|").arg(k));
    const QString precu =
        logists ? QStringLiteral("G.IEKSLOGISTS_FLAG = 1") : QStringLiteral("G.ISPRKLIENT = :K");
    // The logistics condition has no :K in it, so no parameter is passed in that case.
    const db::Params p = logists ? db::Params{} : db::Params{{"K", k}};
    m_grupas->Notirit(QStringLiteral("Visas preču grupas"), QStringLiteral("Atlasītās preču grupas"));
    {
        // Only groups that have a parent are offered here; groups without one are the categories
        // of the next filter. EXISTS leaves out groups in which the supplier has no goods.
        db::Query q(
            *Sesija.ZOVADE_DB,
            QStringLiteral("SELECT P.ISN, P.GNOS FROM N_PRGRUP P WHERE P.ISN <> 1 AND P.ISPARENT <> 0 AND "
                           "EXISTS (SELECT 1 FROM N_KLPREC G WHERE G.ISPRGRUPA = P.ISN AND %1) ORDER BY "
                           "P.GNOS")
                .arg(precu));
        q.setParams(p);
        for (q.open(); !q.eof(); q.next())
            m_grupas->Pievienot(q.field(1).asString().trimmed(), q.field(0).asInt());
    }
    m_kategorijas->Notirit(QStringLiteral("Visas kategorijas"), QStringLiteral("Atlasītās kategorijas"));
    {
        // the top-level groups that directly hold the supplier's goods
        db::Query q(
            *Sesija.ZOVADE_DB,
            QStringLiteral("SELECT P.ISN, P.GNOS FROM N_PRGRUP P WHERE P.ISN <> 1 AND P.ISPARENT = 0 AND "
                           "EXISTS (SELECT 1 FROM N_KLPREC G WHERE G.ISPRGRUPA = P.ISN AND %1) ORDER BY "
                           "P.GNOS")
                .arg(precu));
        q.setParams(p);
        for (q.open(); !q.eof(); q.next())
            m_kategorijas->Pievienot(q.field(1).asString().trimmed(), q.field(0).asInt());
    }
    // Without a kind from the schedule, the choices are the distinct kinds of the supplier's
    // goods, with null and blank ones left out. Otherwise the box holds the handed-over kind
    // alone.
    if (PasutVeids.isEmpty()) {
        m_faktPieg->Notirit(QStringLiteral("Visi faktiskie piegādes veidi"),
                            QStringLiteral("Atlasītie faktiskie piegādes veidi"));
        db::Query q(
            *Sesija.ZOVADE_DB,
            QStringLiteral("SELECT DISTINCT G.FAKT_PIEG_VEIDS FROM N_KLPREC G WHERE %1 AND G.FAKT_PIEG_VEIDS "
                           "IS NOT NULL AND G.FAKT_PIEG_VEIDS <> '' ORDER BY 1")
                .arg(precu));
        q.setParams(p);
        for (q.open(); !q.eof(); q.next()) {
            const QString v = q.field(0).asString().trimmed();
            m_faktPieg->Pievienot(v, v);
        }
        cmbFaktPiegVeids->setCurrentIndex(0);
    } else {
        m_faktPieg->Notirit(QStringLiteral("---"), QStringLiteral("---"));
        m_faktPieg->Pievienot(PasutVeids, PasutVeids);
        // The kind is the first entry after the two captions, so it is selected at 2, the same
        // index the box's handler returns to.
        cmbFaktPiegVeids->setCurrentIndex(2);
    }
    // Earlier choices may not exist for the new supplier, so both boxes go back to their first
    // entry.
    cmbPrGrupas->setCurrentIndex(0);
    cmbKategorijas->setCurrentIndex(0);
}

// Translates the chosen period into the two dates, which the user can still change afterwards.
void TPasutVirsel::iestatitPeriodu(int veids) {
    const QDate sodien = core::today();
    switch (veids) {
    case 0: {
        // The supplier's number of days is counted back from the end date, which stays put: 14
        // days with an end of 31 March start on 17 March. With 0 days the start date is left alone
        // too.
        const int d = int(GetNotUseFloat(Sesija, QStringLiteral("N_KLIENT"),
                                         cmbKlients->currentData().toInt(), QStringLiteral("PAS_APR_D_SK")));
        if (d != 0) dtDatNo->setDate(dtDatLidz->date().addDays(-d));
        break;
    }
    // Both ends are taken from today's month, so the end may lie ahead of today: on 15 March the
    // period is 1 to 31 March.
    case 1:
        dtDatNo->setDate(MenesaPirmaDiena(sodien));
        dtDatLidz->setDate(MenesaPedejaDiena(sodien));
        break;
    case 2:
        dtDatNo->setDate(NedelasMala(1, sodien));
        dtDatLidz->setDate(NedelasMala(2, sodien));
        break;
    // Both dates are yesterday, so the sales shown are of one day. A period that short contains no
    // full week, and VirselIeteikums therefore suggests 0.
    default:
        dtDatNo->setDate(sodien.addDays(-1));
        dtDatLidz->setDate(sodien.addDays(-1));
        break;
    }
}

// Gathers the filters, reads the list and shows it. It is the one place that replaces Rindas, so
// whatever depends on the rows is rebuilt from here.
void TPasutVirsel::MakeSQL() {
    ui::Busy b;
    // Must be emptied before the seeding below: mode 3 adds only absent goods, so leftover
    // quantities would survive under the new list.
    Daudzumi.Notirit();
    SortimVirselAtlase a;
    a.Nodala = cmbNodalas->currentData().toInt();
    a.Klients = cmbKlients->currentData().toInt();
    a.IeksLogisti = IeksLogisti;
    a.PrGrupas = m_grupas->Atslegas();
    a.Kategorijas = m_kategorijas->Atslegas();
    a.FaktPiegVeidi = m_faktPieg->Teksti();
    a.Kartiba = m_kartiba;
    a.No = dtDatNo->date();
    a.Lidz = dtDatLidz->date();
    // The radio group may have nothing chosen and give -1, which is taken as rounding to the
    // minimal order.
    a.Apalosana = std::max(0, rdApalosana->itemIndex());
    Rindas = VirselSaraksts(*Sesija.ZOVADE_DB, a);
    // Each suggestion becomes the approved quantity until the user changes it. Zeros are entered
    // as well, so the counter shows the goods listed and not just those to be ordered.
    for (const SortimVirselRinda& r : Rindas)
        Daudzumi.Atmina(r.ISN, 3, r.Daudzums);
    raditRindas();
}

// Defines the fields anew, copies Rindas into them in the same order and sets up the grid. While
// m_pildu is set, pecRindas returns at once, so row moves during the filling do not touch the
// quantity box.
void TPasutVirsel::raditRindas() {
    m_pildu = true;
    // The old data set is closed and its fields dropped first, because the definitions below are
    // added from nothing on each call.
    if (sqlSaraksts.active()) sqlSaraksts.close();
    sqlSaraksts.clearFields();
    sqlSaraksts.defineField(QStringLiteral("ISN"), db::FieldType::Integer);
    for (const auto& k : virselKolonnas) {
        const QString l = QString::fromLatin1(k.lauks);
        if (l == QLatin1String("PedDatums"))
            sqlSaraksts.defineField(l, db::FieldType::DateTime, 0, true);
        else
            sqlSaraksts.defineField(l, tekstaLauks(l) ? db::FieldType::Text : db::FieldType::Real,
                                    tekstaLauks(l) ? 200 : 0);
    }
    // what the print reads besides the grid's columns
    for (const char* l : {"AKCIJAS_VEIDS_1", "SORTIM_KOMENT"})
        sqlSaraksts.defineField(QString::fromLatin1(l), db::FieldType::Text, 200);
    for (const char* l : {"MIN_PASUT", "SKPALETE"})
        sqlSaraksts.defineField(QString::fromLatin1(l), db::FieldType::Real);
    sqlSaraksts.open();
    // Appending in this order is what makes a data set row number usable as an index into Rindas.
    for (const SortimVirselRinda& r : Rindas) {
        sqlSaraksts.append();
        const auto v = [this](const char* l, const db::Value& x) {
            sqlSaraksts.field(QString::fromLatin1(l)).setValue(x);
        };
        v("ISN", r.ISN);
        v("ShAkcijasVeids1", r.ShAkcijasVeids1);
        v("AKCIJAS_VEIDS_2", r.AKCIJAS_VEIDS_2);
        v("EAN", r.EAN);
        v("PREC_NOS", r.PREC_NOS);
        v("PR_GRUPA", r.PR_GRUPA);
        v("PIEGSK", r.PIEGSK);
        v("NEWIEPCENA", r.NEWIEPCENA);
        v("ATLIKUMS", r.ATLIKUMS);
        v("Realizets", r.Realizets);
        v("RealizNocenots", r.RealizNocenots);
        v("ShMinimums", r.ShMinimums);
        v("SKKASTE", r.SKKASTE);
        v("Daudzums", r.Daudzums);
        // The approved quantity is taken from Daudzumi, as the row structure carries only the
        // suggestion.
        v("ApstiprinDaudzums", Daudzumi.Atmina(r.ISN, 2));
        v("FAKT_PIEG_VEIDS", r.FAKT_PIEG_VEIDS);
        v("PedPasut", r.PedPasut);
        // Goods never ordered have no valid date, and the field is then left unset instead of
        // receiving one.
        if (r.PedDatums.isValid()) v("PedDatums", r.PedDatums);
        v("Piegadatais", r.Piegadatais);
        v("AKCIJAS_VEIDS_1", r.AKCIJAS_VEIDS_1);
        v("MIN_PASUT", r.MIN_PASUT);
        v("SKPALETE", r.SKPALETE);
        v("SORTIM_KOMENT", r.SORTIM_KOMENT);
        sqlSaraksts.post();
    }
    std::vector<ui::ColumnSpec> k;
    for (const auto& x : virselKolonnas) {
        const QString l = QString::fromLatin1(x.lauks);
        QString maska;
        // Prices show four decimals and other numbers three, while texts and the date get no mask.
        if (l == QLatin1String("NEWIEPCENA"))
            maska = QStringLiteral("0.0000");
        else if (!tekstaLauks(l) && l != QLatin1String("PedDatums"))
            maska = QStringLiteral("0.000");
        k.push_back({l, QString::fromUtf8(x.virsraksts), 0, 0, maska});
    }
    grdPasutVirsel->setColumns(
        TulkotasKolonnas(QStringLiteral("PasutVirsel"), grdPasutVirsel->objectName(), std::move(k)));
    grdPasutVirsel->bind(sqlSaraksts);
    // Lifted before the first row is selected, so from here on row moves reach the quantity box
    // again.
    m_pildu = false;
    if (sqlSaraksts.count() > 0) sqlSaraksts.setRow(0);
    // Called directly as well, because an empty list has no row to move to and the box must still
    // be cleared and disabled.
    pecRindas();
    atjaunotSkaitu();
    // An order needs a real supplier and a department; supplier key 1 is the general entry and
    // does not qualify.
    btUzPasutAuto->setEnabled(cmbKlients->currentData().toInt() > 1 && cmbNodalas->currentData().toInt() > 0);
}

// Counts entries and not quantities, so goods approved at 0 are included.
void TPasutVirsel::atjaunotSkaitu() {
    lbMemCounter->setText(QStringLiteral("Rindu sk.: %1").arg(Daudzumi.Skaits()));
}

// Gives -1 when the data set is closed; the callers check the range before using the result as an
// index.
int TPasutVirsel::tekosa() const {
    return sqlSaraksts.active() ? sqlSaraksts.row() : -1;
}

bool TPasutVirsel::solis() const {
    return PiegDaudzumsArSoli();
}

void TPasutVirsel::activated() {
    // the register's quantity-step option may have changed meanwhile
    pecRindas();
}

// Refills the quantity box for the current row, or clears and disables it when there is none. It
// is also what makes a changed step option visible when the window is activated again.
void TPasutVirsel::pecRindas() {
    if (m_pildu) return;
    const int i = tekosa();
    cmbApstiprinDaudz->clear();
    cmbApstiprinDaudz->setEnabled(i >= 0 && i < int(Rindas.size()));
    if (!cmbApstiprinDaudz->isEnabled()) return;
    const SortimVirselRinda& r = Rindas[size_t(i)];
    int izv = 0;
    const bool ar = solis();
    // With steps on and MIN_PASUT 6, the box lists 0, 6, 12 and so on, and izv points at the
    // approved one; otherwise it holds just the approved quantity.
    cmbApstiprinDaudz->addItems(VirselDaudzumuIzvele(r, Daudzumi.Atmina(r.ISN, 2), ar, izv));
    cmbApstiprinDaudz->setCurrentIndex(izv);
    // with the minimal-order steps only the list's entries are taken
    cmbApstiprinDaudz->setEditable(!(ar && r.MIN_PASUT > 0));
    // Qt discards the box's line editor when it becomes list-only and makes a new one when it is
    // editable again. Comparing with m_ievade avoids a second connection to the same editor, which
    // would approve twice on one Enter.
    if (cmbApstiprinDaudz->isEditable() && cmbApstiprinDaudz->lineEdit() != m_ievade) {
        // each new editor of the box gets the Enter handler once
        cmbApstiprinDaudz->setInsertPolicy(QComboBox::NoInsert);
        m_ievade = cmbApstiprinDaudz->lineEdit();
        connect(m_ievade, &QLineEdit::returnPressed, this, [this] { ApstiprinatDaudzumu(); });
    }
}

// Takes the quantity for the current row through three gates: it must be a number, be confirmed
// when large, and satisfy the row's ordering rules. Failing one returns to the box with nothing
// stored and the row unchanged.
void TPasutVirsel::ApstiprinatDaudzumu() {
    const int i = tekosa();
    if (i < 0 || i >= int(Rindas.size())) return;
    const SortimVirselRinda& r = Rindas[size_t(i)];
    const std::optional<double> q = core::parseNumber(cmbApstiprinDaudz->currentText().trimmed());
    if (!q) {
        ui::msg().show(TranslateLine(QStringLiteral("PasutVirselForm"),
                                     QStringLiteral("Daudzumsnavskaitlis1"),
                                     QStringLiteral("Daudzums nav skaitlis !!!")));
        cmbApstiprinDaudz->setFocus();
        return;
    }
    // Exactly 1000 passes without a question. No is the default answer, so a hasty Enter does not
    // store a mistyped quantity.
    if (*q > 1000 &&
        ui::msg().ask(TranslateLine(QStringLiteral("PasutVirsel"), QStringLiteral("Daudzums1000Q1"),
                                    QStringLiteral("Daudzums pārsniedz 1000 !!!\nVai tiešām saglabāt ?")),
                      QString(), ui::Yes | ui::No, ui::No) != ui::Yes) {
        cmbApstiprinDaudz->setFocus();
        return;
    }
    // The same row limits that shape the list's entries matter here for typed quantities; 0 is
    // accepted and takes the goods out of the order.
    const QString kluda = VirselDaudzumaKluda(r, *q);
    if (!kluda.isEmpty()) {
        ui::msg().show(kluda);
        cmbApstiprinDaudz->setFocus();
        return;
    }
    // Daudzumi is what the order is written from and the data set is what the grid shows, so both
    // must be changed together.
    Daudzumi.Atmina(r.ISN, 1, *q);
    sqlSaraksts.edit();
    sqlSaraksts.field(u"ApstiprinDaudzums").setValue(*q);
    sqlSaraksts.post();
    atjaunotSkaitu();
    // Moving on triggers pecRindas, which loads the next goods' quantity into the box. On the last
    // row the position stays.
    if (i + 1 < sqlSaraksts.count()) sqlSaraksts.setRow(i + 1);
    // Focus returns to the box so that quantities can be entered one after another from the
    // keyboard.
    cmbApstiprinDaudz->setFocus();
}

// Collects the order's header from the boxes and the schedule values held by the form, then passes
// it on with the rows and approved quantities. Nothing is gathered until the user confirms.
void TPasutVirsel::btUzPasutAutoClick() {
    if (ui::msg().ask(TranslateLine(QStringLiteral("PasutVirsel"), QStringLiteral("btUzPasutAutoClickQ1"),
                                    QStringLiteral("Vai tiešām vēlaties veidot pasūtījumu piegādātājam ?")),
                      QString(), ui::Yes | ui::No, ui::No) != ui::Yes)
        return;
    VirselPasutijums p;
    p.Nodala = cmbNodalas->currentData().toInt();
    p.Klients = cmbKlients->currentData().toInt();
    p.Datums = dtPasutDatums->date();
    p.Termins = dtTermins->date();
    p.GrafiksISN = GrafiksISN;
    p.PiegadVeids = PiegadVeids;
    p.PasutLaiks = PasutLaiks;
    p.NakPasutDatums = NakPasutDatums;
    p.IeksLogisti = IeksLogisti;
    // The moment is taken once, after the confirmation, so the deadline is judged by the time the
    // user agreed and not by when the window was opened.
    p.Tagad = core::now();
    VirselRezultats r;
    {
        ui::Busy b;
        // The current row goes along because the supplier check is made on it.
        r = VirselPasutijumsNoRegistra(*Sesija.ZOVADE_DB, Sesija.LietotajaDati(), p, Rindas, tekosa(),
                                       Daudzumi);
    }
    // A refusal is shown as it came, and the quantities stay, so the user can correct the cause
    // and try again.
    if (!r.kluda.isEmpty()) {
        ui::msg().show(r.kluda);
        return;
    }
    // The busy state has ended with its block, so this message does not appear under it. The list
    // and the approved quantities are left as they are.
    ui::msg().show(TranslateLine(QStringLiteral("PasutVirsel"), QStringLiteral("PasutijumsIzveidots1"),
                                 QStringLiteral("Pasūtījums izveidots - Nr %1"), {r.numurs}));
}
