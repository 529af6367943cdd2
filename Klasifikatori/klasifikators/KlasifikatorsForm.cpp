/*
 * Shows one list window for many classifier tables and lets the same window act as a picker that
 * hands a row key back to its caller. The table arrives through Uzstadit or through the
 * IzveletaisVeids property read in showEvent; both lead to aktivizet, which sets the rights and
 * title and then reads the rows through AtjaunotSarakstu. Paging, searching, deleting and the
 * cards come back to AtjaunotSarakstu whenever the rows must be read again. TabulasNosaukums
 * decides the SQL, columns, card and search rules, so it must be set before a read. Key 0 stands
 * for no record throughout.
 */
#include "Klasifikatori/klasifikators/KlasifikatorsForm.h"
#include "Klasifikatori/klasifikators/BankaEditForm.h"
#include "Klasifikatori/klasifikators/KlasifEditForm.h"
#include "Klasifikatori/klasifikators/MasinaEditForm.h"
#include "Klasifikatori/koki/FindN_KLIENTForm.h"
#include "common/data/Accessors.h"
#include "common/data/Kludas.h"
#include "common/data/MainFormDati.h"
#include "common/data/Tiesibas.h"
#include "common/data/Valodas.h"
#include "common/logi/Izskats.h"
#include "common/logi/TulkotLogu.h"
#include "platform/core/Error.h"
#include "platform/core/FileLimits.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/Actions.h"
#include "platform/ui/Busy.h"
#include "platform/ui/FileDialogs.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Messages.h"
#include "sesija/Kludas.h"
#include "sesija/Tiesibas.h"
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <map>

namespace {

// The one shared window. CreateKlasifikators passes this pointer to ui::getOrCreate, and a null
// here means the window is being made for the first time.
TKlasifikators* Klasifikators = nullptr;
// Holds the window's Height and Width and, for each table, a Kartiba_ value with the field it was
// last sorted by, such as Kartiba_N_BANKA.
const QString klRegAtslega = QStringLiteral("Software\\Tolvern\\Kalnavo\\Klasifikators");

// The map is a local static, so it is built on the first call. A card can therefore be registered
// during static initialisation of another source file without depending on the order in which
// files are initialised.
std::map<KartesVeids, KlasifikatoraKarte>& klArejasKartes() {
    static std::map<KartesVeids, KlasifikatoraKarte> m;
    return m;
}

QPushButton* klPoga(QWidget* w, QLayout* l, const char* vards, const QString& teksts) {
    auto* b = new QPushButton(teksts, w);
    b->setObjectName(QLatin1String(vards));
    l->addWidget(b);
    return b;
}

// The form name and key are plain Latin-1, but the default text carries Latvian letters and has to
// be read as UTF-8.
QString klTeksts(const char* forma, const char* atslega, const char* teksts) {
    return TranslateLine(QString::fromLatin1(forma), QString::fromLatin1(atslega), QString::fromUtf8(teksts));
}

} // namespace

// Registering a kind again replaces its earlier card. karte() looks here only after its own bank
// and vehicle cards, and it ignores an entry for KartesVeids::Nosaukums.
void RegistretKlasifikatoraKarti(KartesVeids veids, KlasifikatoraKarte karte) {
    klArejasKartes()[veids] = std::move(karte);
}

// Builds the widgets once, without reading any data. The object names are set before TranslateForm
// runs at the end, and the table, rights and rows follow when the window is shown.
TKlasifikators::TKlasifikators(QWidget* owner, TMainFormDati& dati, const QString& kods)
    : ui::Form(owner, QStringLiteral("Klasifikators")), Sesija(dati), TiesibuKods(kods) {
    keepOwnSize();
    setWindowTitle(QStringLiteral("Saraksts"));
    auto* vl = new QVBoxLayout(this);
    Izvelne = new QMenuBar(this);
    Izvelne->setObjectName(QStringLiteral("MainMenu1"));
    vl->setMenuBar(Izvelne);
    QMenu* ie = Izvelne->addMenu(QStringLiteral("Imports/Eksports"));
    m_omniva = ie->addAction(QStringLiteral("Omniva pakomātu imports"));
    m_omniva->setObjectName(QStringLiteral("Omnivapakomtuimports1"));
    connect(m_omniva, &QAction::triggered, this, [this] { PakomatiNoCSV(); });
    auto* rinda = new QHBoxLayout;
    vl->addLayout(rinda);
    btJauns = klPoga(this, rinda, "btNew", QStringLiteral("&Jauns"));
    btKopet = klPoga(this, rinda, "btKopet", QStringLiteral("&Kopēt"));
    btKopet->setToolTip(QStringLiteral("Kopēt esošos datus jaunam ierakstam (ne visiem sarakstiem)"));
    btLabot = klPoga(this, rinda, "btEdit", QStringLiteral("&Labot"));
    btDzest = klPoga(this, rinda, "btDelete", QStringLiteral("&Dzēst"));
    btMeklet = klPoga(this, rinda, "btMeklet", QStringLiteral("&Meklēt"));
    btAizvert = klPoga(this, rinda, "btClose", QStringLiteral("&Aizvērt"));
    rinda->addStretch(1);
    grdSaraksts = new ui::Grid(this, QStringLiteral("grdSaraksts"));
    vl->addWidget(grdSaraksts, 1);
    auto* apaksa = new QHBoxLayout;
    vl->addLayout(apaksa);
    lblLapa = new QLabel(QStringLiteral("Ieraksti 1-30 000"), this);
    lblLapa->setObjectName(QStringLiteral("lblLapa"));
    apaksa->addWidget(lblLapa);
    shMeklet = new QLineEdit(this);
    shMeklet->setObjectName(QStringLiteral("shMeklet"));
    shMeklet->installEventFilter(this);
    apaksa->addWidget(shMeklet, 1);
    btLeju = klPoga(this, apaksa, "btLeju", QStringLiteral("↓"));
    btUz = klPoga(this, apaksa, "btUz", QStringLiteral("↑"));

    // A neutral layout for the time before a table is chosen; uzstaditKolonnas replaces it after
    // the first successful read.
    grdSaraksts->setColumns({{"GNOS", "Nosaukums", 402}, {"GNOS", QString(), 176}, {"GNOS"}, {"GNOS"}});
    grdSaraksts->titleClicked = [this](const QString& lauks) {
        // the clerk's order of each table is kept at once, for this list and the next run
        reg::RegKey r;
        if (!TabulasNosaukums.isEmpty() && r.openKey(klRegAtslega, true))
            r.writeString(QStringLiteral("Kartiba_") + TabulasNosaukums, lauks);
        AtjaunotSarakstu(lauks);
    };
    connect(grdSaraksts, &QAbstractItemView::doubleClicked, this, [this] { Izveleties(); });
    connect(grdSaraksts, &QAbstractItemView::activated, this, [this] { Izveleties(); });
    connect(btJauns, &QPushButton::clicked, this, [this] { Jauns(); });
    connect(btKopet, &QPushButton::clicked, this, [this] { Kopet(); });
    connect(btLabot, &QPushButton::clicked, this, [this] { Labot(); });
    connect(btDzest, &QPushButton::clicked, this, [this] { Dzest(); });
    for (QPushButton* b : {btKopet, btLabot, btDzest})
        ui::needsRow(b, grdSaraksts);
    connect(btMeklet, &QPushButton::clicked, this, [this] { Meklet(); });
    connect(btLeju, &QPushButton::clicked, this, [this] { NakamaLapa(); });
    connect(btUz, &QPushButton::clicked, this, [this] { IepriekstejaLapa(); });
    connect(btAizvert, &QPushButton::clicked, this, [this] {
        // the caller takes the chosen key as it stands: its preset, or a new row's key
        setProperty(PickedKeyProperty, IzveletaAtslega);
        accept();
    });
    TranslateForm(this);
    reg::RegKey r;
    // Testing Height alone is enough because the destructor writes both values together.
    if (r.openKey(klRegAtslega, false) && r.valueExists(QStringLiteral("Height")))
        resize(r.readInteger(QStringLiteral("Width")), r.readInteger(QStringLiteral("Height")));
    else
        resize(760, 560);
    UzstaditFontu(this);
}

// The size is stored when the shared window is destroyed, not each time it is closed.
TKlasifikators::~TKlasifikators() {
    reg::RegKey r;
    if (r.openKey(klRegAtslega, true)) {
        r.writeInteger(QStringLiteral("Height"), height());
        r.writeInteger(QStringLiteral("Width"), width());
    }
}

// Clears the chosen key and any waiting picker kind, so that showEvent does not swap the table
// given here for one left by a picker. Setting the kind to an empty text does not hide the window,
// because event() reacts only to a filled one.
void TKlasifikators::Uzstadit(const QString& kods, const QString& tabula) {
    TiesibuKods = kods;
    TabulasNosaukums = tabula;
    IzveletaAtslega = 0;
    setProperty("IzveletaisVeids", QString());
    setProperty(PickedKeyProperty, 0);
    // a window already showing takes the new table at once
    if (isVisible()) aktivizet();
}

bool TKlasifikators::event(QEvent* e) {
    // a picker caller reaching a window that shows as a register: hidden first, so its modal showing
    // reads the caller's kind and key like any other
    if (e->type() == QEvent::DynamicPropertyChange &&
        static_cast<QDynamicPropertyChangeEvent*>(e)->propertyName() == "IzveletaisVeids" && isVisible() &&
        !property("IzveletaisVeids").toString().isEmpty())
        hide();
    return ui::Form::event(e);
}

// Turns what the caller left in the dynamic properties into the window's own state, then
// refreshes. Without a kind, the table and rights code from Uzstadit or an earlier show stay in
// force.
void TKlasifikators::showEvent(QShowEvent* e) {
    ui::Form::showEvent(e);
    const QString veids = property("IzveletaisVeids").toString();
    if (!veids.isEmpty()) {
        // a picker: the kind is a table of the list or a rights code of one
        TabulasNosaukums = TabulaPecVeida(veids);
        const KlasifikatoraVeids* v = AtrastVeiduPecTabulas(TabulasNosaukums);
        // A kind that is one of the table's rights codes is used as it is. A kind that is the
        // table name takes the first code of that table, and an unknown table leaves the code
        // empty.
        TiesibuKods =
            v && v->kodi.contains(veids) ? veids : (v && !v->kodi.isEmpty() ? v->kodi.first() : QString());
        // The kind is used up here; left in place, it would override the table of the next
        // ordinary show.
        setProperty("IzveletaisVeids", QString());
    }
    IzveletaAtslega = property(PickedKeyProperty).toInt();
    aktivizet();
}

// Does the same refresh as a show. A hidden window is skipped, since showEvent will do the work
// when it appears.
void TKlasifikators::activated() {
    if (isVisible()) aktivizet();
}

// Brings buttons, menu, title and rows in line with the current table and rights. Without a
// database connection it changes nothing. Without a table it stops after the rights, before the
// title and the list.
void TKlasifikators::aktivizet() {
    if (!Sesija.ZOVADE_DB) return;
    // the rights hold before a table is chosen too: a window shown bare offers a viewer no write
    // the caller's code, and the right the table's writes ask: no command is enabled whose write refuses
    const KlasifikatoraVeids* kv = AtrastVeiduPecTabulas(TabulasNosaukums);
    // Both checks must pass for a known table: the window's rights code and the right stored with
    // the table. With no table found, the rights code decides alone.
    const auto var = [this, kv](Darbiba d) {
        return IrTiesibas(Sesija, TiesibuKods, int(d)) &&
               (!kv || VarRakstit(Sesija.LietotajaDati(), kv->tiesibas, d));
    };
    const bool jauns = var(Darbiba::Jauns);
    btLabot->setEnabled(var(Darbiba::Labot));
    btJauns->setEnabled(jauns);
    btKopet->setEnabled(jauns);
    btDzest->setEnabled(var(Darbiba::Dzest));
    // The menu holds just the parcel terminal import, which concerns N_MASINA rows, so other
    // tables do not show it. The import adds rows and thus also needs the right to create.
    const bool masinas = TabulasNosaukums == QLatin1String("N_MASINA");
    Izvelne->setVisible(masinas);
    m_omniva->setEnabled(masinas && jauns);
    if (TabulasNosaukums.isEmpty()) return;
    try {
        // each table's list has a title of its own, set after the window translated itself
        setWindowTitle(TranslateLine(QStringLiteral("Klasifikators"),
                                     QStringLiteral("Title.") + TabulasNosaukums,
                                     VeidsPecTabulas(TabulasNosaukums).virsraksts));
    } catch (const core::Error& e) {
        ui::msg().show(e.message());
        return;
    }
    AtjaunotSarakstu();
    // Must follow the read, because the key is looked up among the loaded rows. This puts a picker
    // on the row its caller preset.
    if (IzveletaAtslega != 0) Saraksts.locate(u"ISN", IzveletaAtslega);
    grdSaraksts->setFocus();
}

// Switches the grid to the current table's columns. Layout names join the grid and the table, as
// in grdSaraksts_N_BANKA, and an equal name means there is nothing to do.
void TKlasifikators::uzstaditKolonnas() {
    // each table keeps its own layout: what the user arranged stays while the list is read again,
    // and comes back when the table is shown again
    const QString izkartojums = grdSaraksts->objectName() + QLatin1Char('_') + TabulasNosaukums;
    if (grdSaraksts->layoutName() == izkartojums) return;
    // The old table's layout is saved before the name and columns change. The constructor's
    // neutral columns were never restored from a saved layout, so they are not saved as one.
    if (grdSaraksts->layoutRestored()) grdSaraksts->saveLayout();
    const KlasifikatoraVeids& v = VeidsPecTabulas(TabulasNosaukums);
    grdSaraksts->setLayoutName(izkartojums);
    // The name always comes first, then the kind's own columns, where width 0 becomes 176.
    // Untitled ISN entries fill the list up to four: a kind with one column of its own gets GNOS,
    // that column and two ISN entries.
    std::vector<ui::ColumnSpec> k = {{"GNOS", "Nosaukums", 402}};
    for (const KlasifikatoraKolonna& c : v.kolonnas)
        k.push_back({c.lauks, c.virsraksts, c.platums ? c.platums : 176});
    while (k.size() < 4)
        k.push_back({"ISN", QString(), 176, 0, QString(), false});
    grdSaraksts->setColumns(TulkotasKolonnas(QStringLiteral("Klasifikators"), grdSaraksts->objectName(), k));
    grdSaraksts->restoreLayout();
}

// Reads the current page again. The order is the field asked for, else the one remembered in the
// registry for this table, else empty. Filter, page number and row position carry over as long as
// the table stays the same.
void TKlasifikators::AtjaunotSarakstu(const QString& prasita) {
    // a window shown before any table was chosen has no list to read
    if (TabulasNosaukums.isEmpty()) return;
    QString kartiba = prasita;
    if (kartiba.isEmpty()) {
        reg::RegKey r;
        if (r.openKey(klRegAtslega, false))
            kartiba = r.readString(QStringLiteral("Kartiba_") + TabulasNosaukums);
    }
    // one table's filter and page never carry over to another table
    if (m_filtraTabula != TabulasNosaukums) {
        Filtrs = {};
        LapasNr = 1;
        m_filtraTabula = TabulasNosaukums;
    }
    if (Saraksts.connection() != Sesija.ZOVADE_DB) Saraksts.setConnection(*Sesija.ZOVADE_DB);
    // Taken before close(), as the position belongs to the open row set; -1 means there was none
    // to return to.
    const int bija = Saraksts.active() ? Saraksts.row() : -1;
    // Steps back while the page is empty. If page 3 has no rows, page 2 is read instead, and page
    // 1 is accepted even when empty, which ends the loop. The label is set inside the loop so that
    // it names the page really shown.
    for (;;) {
        lblLapa->setText(LapasEtikete(LapasNr));
        Saraksts.close();
        // A fresh parameter set for each pass, filled by the SQL builder and then copied to the
        // data set whose old parameters were cleared.
        db::Params p;
        try {
            Saraksts.setSelectSql(KlasifikatoraLapasSql(TabulasNosaukums, LapasNr, Filtrs, kartiba, p));
            Saraksts.clearParams();
            for (const auto& [n, val] : p.items())
                Saraksts.setParam(n, val);
            Saraksts.open();
        } catch (const std::exception& e) {
            // Leaves before the columns and the grid binding are touched.
            MyErrorHandle(Sesija, objectName(), QString::fromUtf8(e.what()));
            return;
        }
        if (!Saraksts.isEmpty() || LapasNr <= 1) break;
        --LapasNr;
    }
    uzstaditKolonnas();
    if (grdSaraksts->dataSet() != &Saraksts) grdSaraksts->bind(Saraksts);
    // back on the remembered row (rows are read only up to it), else on the first
    if (bija >= 0) Saraksts.setRow(bija);
    if (bija < 0 || Saraksts.row() != bija) Saraksts.first();
}

// Has no upper limit of its own: a step past the last page finds no rows, and AtjaunotSarakstu
// brings the number back down.
void TKlasifikators::NakamaLapa() {
    ++LapasNr;
    AtjaunotSarakstu();
}

void TKlasifikators::IepriekstejaLapa() {
    if (LapasNr > 1) --LapasNr;
    AtjaunotSarakstu();
}

// Returns the ISN of the current row, or 0 when the list is closed or empty. Callers rely on that
// 0 to tell that no record is selected.
int TKlasifikators::pasreizejaAtslega() const {
    return Saraksts.active() && !Saraksts.isEmpty() ? Saraksts.value(Saraksts.row(), u"ISN").toInt() : 0;
}

// The key goes into both the member and the property, since the picker's caller reads the property
// after accept().
void TKlasifikators::Izveleties() {
    IzveletaAtslega = pasreizejaAtslega();
    setProperty(PickedKeyProperty, IzveletaAtslega);
    accept();
}

// Opens the card that fits the table and waits until it closes. The sign of the argument tells the
// card what to do: 0 starts a new record, a negative key copies that record, a positive key edits
// it. The result is the key the card holds afterwards.
int TKlasifikators::karte(int atslega) {
    const KartesVeids veids = VeidsPecTabulas(TabulasNosaukums).karte;
    if (veids == KartesVeids::Banka) {
        Tn_bankaEdit* k = Getn_bankaEdit(this, Sesija);
        k->IerakstaIsn = atslega;
        k->showModal(this);
        return k->IerakstaIsn;
    }
    if (veids == KartesVeids::Masina) {
        Tn_masinaEdit* k = Getn_masinaEdit(this, Sesija);
        k->IerakstaIsn = atslega;
        k->showModal(this);
        return k->IerakstaIsn;
    }
    const auto areja = klArejasKartes().find(veids);
    if (veids != KartesVeids::Nosaukums && areja != klArejasKartes().end() && areja->second)
        return areja->second(this, atslega);
    // kinds whose own card is not there take the name card
    Tn_klasifEdit* k = Getn_klasifEdit(this, Sesija);
    // The name card serves many tables, so it must be told which one before it is shown.
    k->TabulasNosaukums = TabulasNosaukums;
    k->IerakstaIsn = atslega;
    k->showModal(this);
    return k->IerakstaIsn;
}

// Opens an empty card and then moves to the new row, or back to the caller's preset key if nothing
// was saved.
void TKlasifikators::Jauns() {
    const int k = karte(0);
    // a card closed unsaved leaves the chosen key as the caller preset it
    if (k > 0) IzveletaAtslega = k;
    AtjaunotSarakstu();
    if (IzveletaAtslega != 0) Saraksts.locate(u"ISN", IzveletaAtslega);
}

// Passes the source key negated, so copying row 57 calls karte(-57). With no current row this
// becomes 0, which opens an empty card.
void TKlasifikators::Kopet() {
    const int avots = pasreizejaAtslega();
    const int k = karte(-avots);
    if (k > 0) IzveletaAtslega = k;
    AtjaunotSarakstu();
    // The cursor goes back to the source row, although the chosen key is already that of the copy.
    if (avots != 0) Saraksts.locate(u"ISN", avots);
}

// Record 1 is a system entry in these tables and is refused before any card opens.
void TKlasifikators::Labot() {
    const int avots = pasreizejaAtslega();
    if (avots == 1) {
        ui::msg().show(
            klTeksts("Klasifikators", "btEditClick1", "Tas ir sistēmas parametrs, labot nevar !!!"));
        return;
    }
    const int k = karte(avots);
    // Only in these tables does an edited row also become the chosen key; elsewhere the caller's
    // preset stays.
    static const QStringList atpakal = {"N_MASINA", "N_ATLAID", "N_PAPILDGRUP3"};
    if (k > 0 && atpakal.contains(TabulasNosaukums)) IzveletaAtslega = k;
    AtjaunotSarakstu();
}

// Refuses in order: no row, the system record 1, a bank that clients still use. Only then does it
// ask, and an answer other than Yes leaves the record alone.
void TKlasifikators::Dzest() {
    const int k = pasreizejaAtslega();
    if (k == 0) {
        ui::msg().show(klTeksts("Parcenosana", "BtDeleteClick1", "Nav datu, ko dzēst !!!"));
        return;
    }
    if (k == 1) {
        ui::msg().show(
            klTeksts("Klasifikators", "btDeleteClick1", "Tas ir sistēmas parametrs, dzēst nevar !!!"));
        return;
    }
    db::Connection& c = *Sesija.ZOVADE_DB;
    if (TabulasNosaukums == QLatin1String("N_BANKA")) {
        const QStringList klienti = BankasKlienti(c, k);
        if (!klienti.isEmpty()) {
            QString t =
                klTeksts("Klasifikators", "btDeleteClick2",
                         "Dzēst nevar, šī banka piesaistīta pie sekojošiem klientiem (parāda pirmos 10):\n");
            for (const QString& n : klienti)
                t += n + QLatin1Char('\n');
            ui::msg().show(t);
            return;
        }
    }
    // Read while the row is still loaded, because both the question and the delete call need the
    // name.
    const QString nos = Saraksts.value(Saraksts.row(), u"GNOS").toString();
    if (ui::msg().ask(klTeksts("Parcenosana", "BtDeleteClick4", "Vai tiešām vēlaties dzēst šo ierakstu ?") +
                          QLatin1Char(' ') + nos,
                      QString(), ui::Yes | ui::No, ui::No) != ui::Yes)
        return;
    try {
        DzestKlasifikatoru(c, Sesija.LietotajaDati(), TabulasNosaukums, k, nos);
    } catch (const core::Error& e) {
        ui::msg().show(e.message());
        return;
    }
    // The reload returns to the same row position, so after a delete the cursor stands on the row
    // that moved up into the gap.
    AtjaunotSarakstu();
}

// Returns the first row whose field satisfies the test, or -1. A closed list or a field the table
// lacks also gives -1, so callers may try fields that not every table has.
int TKlasifikators::rinda(const QString& lauks, const std::function<bool(const QString&)>& atbilst) {
    if (!Saraksts.active() || !Saraksts.hasField(lauks)) return -1;
    // Rows are read as needed, so without this the loop would see just those fetched so far.
    Saraksts.fetchAll();
    for (int r = 0; r < Saraksts.count(); ++r)
        if (atbilst(Saraksts.value(r, lauks).toString())) return r;
    return -1;
}

// Searches in the way the table needs: N_MASINA and N_SERTIF narrow the list in SQL, the others
// move the cursor within the loaded page. No match leaves the cursor where the last read put it.
void TKlasifikators::MekletTekstu(const QString& teksts) {
    Filtrs = {};
    db::Connection& c = *Sesija.ZOVADE_DB;
    auto sakas = [&teksts](const QString& v) { return v.startsWith(teksts); };
    Saraksts.disableControls();
    if (TabulasNosaukums == QLatin1String("N_MASINA")) {
        Filtrs = KlasifikatoraMeklesanasFiltrs(c, TabulasNosaukums, teksts);
        AtjaunotSarakstu();
    } else if (TabulasNosaukums == QLatin1String("N_PRGRUP")) {
        // Tries the group code first, with the list sorted by code. Failing that, it returns to
        // the remembered order and compares names without regard to case, first by their start,
        // then anywhere inside. Typing "pien" thus reaches "Svaigs piens" only in the last pass.
        // Row numbers hold for one read, so each search follows its own reload.
        AtjaunotSarakstu(QStringLiteral("GRUPKOD"));
        int r = rinda(QStringLiteral("GRUPKOD"), sakas);
        if (r < 0) {
            AtjaunotSarakstu();
            const QString liels = teksts.toUpper();
            r = rinda(QStringLiteral("GNOS"),
                      [&](const QString& v) { return v.toUpper().startsWith(liels); });
            if (r < 0)
                r = rinda(QStringLiteral("GNOS"),
                          [&](const QString& v) { return v.toUpper().contains(liels); });
        }
        if (r >= 0) Saraksts.setRow(r);
    } else if (TabulasNosaukums == QLatin1String("N_SERTIF")) {
        Filtrs = KlasifikatoraMeklesanasFiltrs(c, TabulasNosaukums, teksts);
        // The page number belonged to the unfiltered list, so a narrowed one starts from its first
        // page.
        if (!Filtrs.tukss()) LapasNr = 1;
        AtjaunotSarakstu();
    } else {
        const int r = rinda(QStringLiteral("GNOS"), sakas);
        if (r >= 0) Saraksts.setRow(r);
    }
    Saraksts.enableControls();
}

// Sees the key before the search box does, so the typed character is added here by hand: with "pi"
// in the box, pressing "e" searches for "pie". Returning false then lets the box take the key
// itself.
bool TKlasifikators::eventFilter(QObject* o, QEvent* e) {
    if (o != shMeklet || e->type() != QEvent::KeyPress) return ui::Form::eventFilter(o, e);
    auto* k = static_cast<QKeyEvent*>(e);
    // Enter ends the search by moving to the grid on the found row, and true keeps the key from
    // the box. Clearing the filter here does not reload; the next read shows the full list.
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
        if (shMeklet->text().isEmpty()) Filtrs = {};
        grdSaraksts->setFocus();
        if (Saraksts.active() && Saraksts.row() >= 0) grdSaraksts->selectRow(Saraksts.row());
        return true;
    }
    QString teksts = shMeklet->text();
    if (k->key() != Qt::Key_Backspace) {
        const QString t = k->text();
        // Arrows, function keys and other keys without a printable character pass on without a
        // search.
        if (t.isEmpty() || !t.at(0).isPrint()) return false;
        teksts += t;
    }
    try {
        MekletTekstu(teksts);
    } catch (const std::exception& x) {
        MyErrorHandle(Sesija, objectName(), QString::fromUtf8(x.what()));
    }
    return false;
}

// Asks for a text and finds the first row that starts with it, matching case. For N_MASINA the
// fields are tried in the listed order, so a match on VALSTS_NR wins over a VADITAJS match in an
// earlier row.
void TKlasifikators::Meklet() {
    TFindN_KLIENT* d = CreateFindN_KLIENT(nullptr);
    d->showModal(this);
    const QString t = d->teksts();
    auto sakas = [&t](const QString& v) { return v.startsWith(t); };
    const QStringList lauki = TabulasNosaukums == QLatin1String("N_MASINA")
                                  ? QStringList{"VALSTS_NR", "VADITAJS", "GNOS", "KODS"}
                                  : QStringList{"GNOS"};
    int r = -1;
    for (const QString& l : lauki)
        if ((r = rinda(l, sakas)) >= 0) break;
    if (r >= 0)
        Saraksts.setRow(r);
    else
        ui::msg().show(klTeksts("ParcenosanaMeklet", "btMekletClick1", "Nav atrasts !!!"));
    grdSaraksts->setFocus();
}

// Imports parcel terminals from a chosen file. The file is read whole before the job starts, and
// the list is reloaded only when the job reports success.
void TKlasifikators::PakomatiNoCSV() {
    const QString f = ui::files().openFile(QStringLiteral("Kur novietots CSV fails ?"),
                                           QStringLiteral("CSV faili (*.CSV *.csv)"));
    if (f.isEmpty()) return;
    QByteArray saturs;
    try {
        saturs = core::readOuterFile(f, core::OuterFile::OmnivaTerminals,
                                     QStringLiteral("Nevar atvērt failu: ") + f);
    } catch (const core::Error& e) {
        ui::msg().show(e.message());
        return;
    }
    try {
        if (!ui::runJob(this, QFileInfo(f).fileName(), [&](ui::IProgress& p) {
                ::PakomatiNoCSV(*Sesija.ZOVADE_DB, saturs, Sesija.LietotajaDati(), p);
            }))
            return;
    } catch (const std::exception& e) {
        MyErrorHandle(Sesija, objectName(), QString::fromUtf8(e.what()));
        return;
    }
    AtjaunotSarakstu();
}

TKlasifikators* CreateKlasifikators(QWidget* owner, TMainFormDati& dati, const QString& kods) {
    // Must be noted before getOrCreate, which fills the pointer; afterwards a new window could not
    // be told from an old one.
    const bool bija = Klasifikators != nullptr;
    TKlasifikators* k = ui::getOrCreate(Klasifikators, owner, dati);
    if (!bija) k->TiesibuKods = kods;
    return k;
}

// Opens the window with neither rights code nor table, in the shape the window registry expects.
QWidget* GetKlasifikators(QWidget* owner, TMainFormDati& dati) {
    return CreateKlasifikators(owner, dati);
}
