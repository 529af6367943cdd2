/*
 * Shows the bonus programme's list in a window with filters, a grid, the current client's
 * breakdown and a mail button. AtlasitBonusaKlientus is the centre: it gathers the filter fields,
 * the goods item and the order, has the statement built, and opens it in the data set the grid is
 * bound to. Moving to another row refreshes the breakdown through the data set's scroll event. The
 * goods item, the window size and the breakdown's width are read from the registry at construction
 * and written back at destruction. The menu action fills the list before it shows the window.
 */
#include "documents/izrakstisana/riki/BonusaAprekinsForm.h"
#include "common/data/MainFormDati.h"
#include "common/data/Valodas.h"
#include "common/logi/Izskats.h"
#include "common/logi/TulkotLogu.h"
#include "documents/izrakstisana/logs/IzrakstisanaDati.h"
#include "documents/izrakstisana/logs/IzrakstisanaForm.h"
#include "documents/izrakstisana/riki/AutoRekinuLogi.h"
#include "platform/core/NumberFormat.h"
#include "platform/proc/Proc.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/Busy.h"
#include "platform/ui/Grid.h"
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The one window, which GetBonusaAprekins passes to ui::getOrCreate.
TBonusaAprekins* baLogs = nullptr;

// Read by the constructor and written by the destructor, which must also agree on the value names.
QString baAtslega() {
    return reg::root() + QStringLiteral("\\BonusaAprekins");
}

} // namespace

// Builds and wires the controls but does not open the list: until the first AtlasitBonusaKlientus
// the data set is inactive, the grid has no columns and the goods combo is empty, although m_prece
// may already hold the saved item.
TBonusaAprekins::TBonusaAprekins(QWidget* owner, TMainFormDati& dati)
    : ui::Form(owner, QStringLiteral("BonusaAprekins")), Sesija(dati) {
    setWindowTitle(QStringLiteral("Bonusa aprēķini"));
    auto* g = new QGridLayout(this);
    auto* prece = new QLabel(QStringLiteral("Bonusa apmaksas prece :"), this);
    cmbBonusaPrece = new QComboBox(this);
    cmbBonusaPrece->setObjectName(QStringLiteral("cmbBonusaPrece"));
    cmbBonusaPrece->setMinimumContentsLength(30);
    prece->setBuddy(cmbBonusaPrece);
    g->addWidget(prece, 0, 0);
    g->addWidget(cmbBonusaPrece, 0, 1, 1, 2);

    auto* filtrs = new QGroupBox(QStringLiteral("Filtrs"), this);
    auto* fg = new QGridLayout(filtrs);
    int vieta = 0;
    // Places fields down the rows, five to a block, each block taking a label column and a field
    // column. The seventh field has vieta 6 and lands in row 1, label in column 2, control in
    // column 3.
    auto lauks = [&](QWidget* w, const char* nos, const char* teksts) {
        w->setObjectName(QString::fromLatin1(nos));
        auto* l = new QLabel(QString::fromUtf8(teksts), filtrs);
        l->setBuddy(w);
        fg->addWidget(l, vieta % 5, (vieta / 5) * 2);
        fg->addWidget(w, vieta % 5, (vieta / 5) * 2 + 1);
        ++vieta;
    };
    lauks(edKlients = new QLineEdit(filtrs), "edKlients", "Klients");
    lauks(edVardsUzvards = new QLineEdit(filtrs), "edVardsUzvards", "Vārds, uzvārds");
    lauks(edDzDiena = new QLineEdit(filtrs), "edDzDiena", "Dz.diena");
    // The items must follow the order of BonusaDzimums, because AtlasitBonusaKlientus casts the
    // index to it.
    lauks(cmbDzimums = new QComboBox(filtrs), "cmbDzimums", "Dzimums");
    // the choice is read by its place, never by its wording
    cmbDzimums->addItems(
        {TranslateLine(objectName(), QStringLiteral("cmbDzimums1"), QStringLiteral("Vīr. un Siev.")),
         TranslateLine(objectName(), QStringLiteral("cmbDzimums2"), QStringLiteral("Vīrietis")),
         TranslateLine(objectName(), QStringLiteral("cmbDzimums3"), QStringLiteral("Sieviete"))});
    lauks(edAmats = new QLineEdit(filtrs), "edAmats", "Amats");
    lauks(edTelefons = new QLineEdit(filtrs), "edTelefons", "Telefons");
    lauks(edPedejaisDatums = new QLineEdit(filtrs), "edPedejaisDatums", "Pēdējais datums");
    lauks(edBonuss = new QLineEdit(filtrs), "edBonuss", "Bonuss");
    lauks(edNeiznemtais = new QLineEdit(filtrs), "edNeiznemtais", "Neizņemtais bonuss");
    chkPapildinfo = new QCheckBox(QStringLiteral("Papildinfo"), filtrs);
    chkPapildinfo->setObjectName(QStringLiteral("chkPapildinfo"));
    // The nine fields above take places 0 to 8; this is the cell of place 9, so one more call of
    // `lauks` would land on the check box.
    fg->addWidget(chkPapildinfo, 4, 3);
    g->addWidget(filtrs, 1, 0, 1, 3);

    btFiltrs = new QPushButton(QStringLiteral("Atlasīt"), this);
    btFiltrs->setObjectName(QStringLiteral("btFiltrs"));
    btE_Mail = new QPushButton(QStringLiteral("E-Mail"), this);
    btE_Mail->setObjectName(QStringLiteral("btE_Mail"));
    btClose = new QPushButton(QStringLiteral("Aizvērt"), this);
    btClose->setObjectName(QStringLiteral("btClose"));
    auto* pogas = new QVBoxLayout;
    pogas->addWidget(btFiltrs);
    pogas->addWidget(btE_Mail);
    pogas->addStretch();
    pogas->addWidget(btClose);
    g->addLayout(pogas, 1, 3);

    SarakstsSQL.setConnection(*Sesija.ZOVADE_DB);
    // The key is the unit's and not the client's, since a client has a row for each unit.
    SarakstsSQL.setKeyField(QStringLiteral("ISKLSTRV"));
    grdBonusaAprekins = new ui::Grid(this, QStringLiteral("grdBonusaAprekins"));
    grdBonusaAprekins->setMinimumSize(700, 300);
    grdBonusaAprekins->setWrapTitles(true);
    g->addWidget(grdBonusaAprekins, 2, 0, 1, 3);

    gbDetalas = new QGroupBox(QStringLiteral("Summu atšifrējums :"), this);
    auto* dl = new QVBoxLayout(gbDetalas);
    grdDetalas = new QTableWidget(0, 4, gbDetalas);
    grdDetalas->setObjectName(QStringLiteral("grdDetalas"));
    grdDetalas->setHorizontalHeaderLabels({QStringLiteral("Datums"), QStringLiteral("Numurs"),
                                           QStringLiteral("Realiz.sum.ar PVN"),
                                           QStringLiteral("Bonusa sum.")});
    grdDetalas->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    grdDetalas->setEditTriggers(QAbstractItemView::NoEditTriggers);
    dl->addWidget(grdDetalas);
    g->addWidget(gbDetalas, 2, 3);

    // `activated` comes from the user's choice only, so clearing and refilling the combo in code
    // does not reset m_prece. The list itself is not run again until the next selection or title
    // click.
    connect(cmbBonusaPrece, &QComboBox::activated, this,
            [this](int i) { m_prece = i < 0 ? 0 : cmbBonusaPrece->itemData(i).toInt(); });
    connect(btFiltrs, &QPushButton::clicked, this, [this] { AtlasitBonusaKlientus(); });
    connect(btE_Mail, &QPushButton::clicked, this, [this] { btE_MailClick(); });
    connect(btClose, &QPushButton::clicked, this, [this] { close(); });
    // A title without an order of its own leaves m_kartiba as it is, but the list is still read
    // again with the current filters.
    grdBonusaAprekins->titleClicked = [this](const QString& lauks) {
        BonusaKartibaPecLauka(lauks, m_kartiba);
        AtlasitBonusaKlientus();
    };
    SarakstsSQL.afterScroll = [this](db::DataSet&) { RaditDetalas(); };

    TranslateForm(this);
    int platums = 0;
    reg::RegKey r;
    if (r.openKey(baAtslega(), false)) {
        m_prece = r.readString(QStringLiteral("Isprece")).toInt();
        const int h = r.readString(QStringLiteral("Height")).toInt();
        const int w = r.readString(QStringLiteral("Width")).toInt();
        // Text that is no number reads as 0, so the size is restored only when both values are
        // usable.
        if (h > 0 && w > 0) resize(w, h);
        platums = r.readString(QStringLiteral("SummuAtsifrejums")).toInt();
    }
    // Stands outside the registry branch so that the minimum holds without saved settings too: a
    // saved 260 gives 260, a saved 90 or nothing gives 180.
    gbDetalas->setMinimumWidth(qMax(180, platums));
    IeladetGridSetup(grdBonusaAprekins);
    UzstaditFontu(this);
}

// The child widgets still exist here, because the base class deletes them after this body; that is
// why their sizes and the grid's setup can be read.
TBonusaAprekins::~TBonusaAprekins() {
    reg::RegKey r;
    if (r.openKey(baAtslega(), true)) {
        r.writeString(QStringLiteral("Isprece"), QString::number(m_prece));
        r.writeString(QStringLiteral("Height"), QString::number(height()));
        r.writeString(QStringLiteral("Width"), QString::number(width()));
        r.writeString(QStringLiteral("SummuAtsifrejums"), QString::number(qMax(180, gbDetalas->width())));
    }
    SaglabatGridSetup(grdBonusaAprekins);
}

// Serves the filter button, the title clicks and the menu action alike, so each of them takes the
// filter fields as they stand at that moment. The goods combo is refilled on every run, with
// m_prece as the item to go by.
void TBonusaAprekins::AtlasitBonusaKlientus() {
    ui::Busy busy;
    cmbBonusaPrece->clear();
    AizpilditRekinaPreces(*Sesija.ZOVADE_DB, cmbBonusaPrece, m_prece);
    BonusaFiltrs f;
    f.klients = edKlients->text();
    f.kontakts = edVardsUzvards->text();
    f.dzimsDiena = edDzDiena->text();
    // An index of -1, no selection, becomes 0, which is Abi.
    f.dzimums = BonusaDzimums(qMax(0, cmbDzimums->currentIndex()));
    f.amats = edAmats->text();
    f.telefons = edTelefons->text();
    f.papildinfo = chkPapildinfo->isChecked();
    f.pedejaisDatums = edPedejaisDatums->text();
    f.bonuss = edBonuss->text();
    f.neiznemtais = edNeiznemtais->text();
    const BonusaVaicajums v = BonusaSarakstaVaicajums(m_prece, f, m_kartiba);
    // Has to be asked before close(), after which the data set is inactive on every run and the
    // grid would be set up again each time.
    const bool pirmoreiz = !SarakstsSQL.active();
    SarakstsSQL.close();
    // The set of parameters depends on the filled filters: a KL left from the last run would have
    // no place in a statement without the client filter.
    SarakstsSQL.clearParams();
    SarakstsSQL.setSelectSql(v.sql);
    for (const auto& [vards, vertiba] : v.parametri.items())
        SarakstsSQL.setParam(vards, vertiba);
    SarakstsSQL.open();
    // Formats, binding, columns and bold titles are set once; later runs only change the rows
    // beneath them.
    if (pirmoreiz) {
        for (const char* k : {"REALIZ"})
            SarakstsSQL.setDisplayFormat(QString::fromLatin1(k), QStringLiteral("0.00"));
        for (const char* k : {"BONUSS", "NEIZNEMTS"})
            SarakstsSQL.setDisplayFormat(QString::fromLatin1(k), QStringLiteral("0.000"));
        for (const char* k : {"PEDEJAIS", "DZIMS_DIENA1"})
            SarakstsSQL.setDisplayFormat(QString::fromLatin1(k), QStringLiteral("dd.mm.yyyy"));
        grdBonusaAprekins->bind(SarakstsSQL);
        grdBonusaAprekins->setColumns(
            TulkotasKolonnas(objectName(), grdBonusaAprekins->objectName(),
                             {
                                 {QStringLiteral("IDKODS"), QStringLiteral("Klienta kods"), 90},
                                 {QStringLiteral("KLIENTS"), QStringLiteral("Klients"), 180},
                                 {QStringLiteral("STRUKTURV"), QStringLiteral("Struktūrv."), 120},
                                 {QStringLiteral("ATBILDPERSONA1"), QStringLiteral("Vārds, Uzvārds"), 140},
                                 {QStringLiteral("PEDEJAIS"), QStringLiteral("Pēdējais datums"), 80},
                                 {QStringLiteral("DZIMS_DIENA1"), QStringLiteral("Dz.diena"), 80},
                                 {QStringLiteral("VS"), QStringLiteral("V/S"), 40},
                                 {QStringLiteral("IENEM_AMATS1"), QStringLiteral("Amats"), 100},
                                 {QStringLiteral("TELEFONS1"), QStringLiteral("Telefons"), 90},
                                 {QStringLiteral("SUBSCRIBE_FLAG"), QStringLiteral("Papildinfo"), 70},
                                 {QStringLiteral("REALIZ"), QStringLiteral("Realiz.sum.ar PVN"), 90},
                                 {QStringLiteral("BONUSS"), QStringLiteral("Bonuss bez PVN"), 80},
                                 {QStringLiteral("NEIZNEMTS"), QStringLiteral("Neizņ.bonusi"), 80},
                             }));
        // The call in the constructor came before the grid had columns, so the saved setup is
        // applied again now that they exist.
        IeladetGridSetup(grdBonusaAprekins);
        // the grid takes its bold titles once it has columns
        grdBonusaAprekins->setBoldTitles(
            [this](const QString& lauks) { return lauks == BonusaKartibasLauks(m_kartiba); });
    }
    // Repaints the titles too, so the bold one follows a changed m_kartiba.
    grdBonusaAprekins->update();
    // Called directly as well as on scrolling, so that an empty result also clears the former
    // client's breakdown.
    RaditDetalas();
    iestatitPogas();
}

// Runs a query for every row the user moves to. It goes by client, so two units of one client show
// the same breakdown. The table is emptied before the early return, which leaves no old figures
// beside an empty list.
void TBonusaAprekins::RaditDetalas() {
    grdDetalas->setRowCount(0);
    if (!SarakstsSQL.active() || SarakstsSQL.isEmpty()) return;
    const auto d = BonusaDetalas(*Sesija.ZOVADE_DB, SarakstsSQL.field(u"ISKLIENT").asInt(), m_prece);
    grdDetalas->setRowCount(int(d.size()));
    for (int i = 0; i < int(d.size()); ++i) {
        const BonusaDetala& x = d[size_t(i)];
        const QStringList t{x.datums.toString(QStringLiteral("dd.MM.yyyy")), x.numurs,
                            core::formatFloat(u"0.00", x.realizacija), core::formatFloat(u"0.000", x.bonuss)};
        for (int k = 0; k < 4; ++k) {
            // The table takes ownership in setItem, and setRowCount(0) deletes the items at the
            // next refresh.
            auto* c = new QTableWidgetItem(t[k]);
            if (k >= 2) c->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grdDetalas->setItem(i, k, c);
        }
    }
}

// Takes the addresses of all listed rows, not just the current one; BonusaEpastaSaite drops blanks
// and repeats.
void TBonusaAprekins::btE_MailClick() {
    // The button is first set by iestatitPogas after a selection, so before that a click can
    // arrive with no list open.
    if (!SarakstsSQL.active()) return;
    std::vector<std::pair<QString, QString>> adreses;
    for (int i = 0; i < SarakstsSQL.count(); ++i)
        adreses.emplace_back(SarakstsSQL.value(i, u"E_MAIL1").toString(),
                             SarakstsSQL.value(i, u"SUBSCRIBE_MAIL").toString());
    const QString saite = BonusaEpastaSaite(adreses);
    // Without a single address the link is empty and no mail program is started.
    if (!saite.isEmpty()) proc::openLink(saite);
}

void TBonusaAprekins::iestatitPogas() {
    btE_Mail->setEnabled(SarakstsSQL.active() && !SarakstsSQL.isEmpty());
}

TBonusaAprekins* GetBonusaAprekins(QWidget* owner, TMainFormDati& dati) {
    return ui::getOrCreate(baLogs, owner, dati);
}

// Finds the register's action by its translated caption and does nothing when there is none.
void PieslegtBonusaAprekins(TIzrakstisana& f) {
    QAction* x = f.Darbiba(IzvelnesVards(QStringLiteral("Bonusa informācija")));
    if (!x) return;
    x->setProperty("gatavs", true);
    x->setEnabled(true);
    // `f` is also the connection's context object, so the connection ends with the register and
    // the captured reference does not outlive it.
    QObject::connect(x, &QAction::triggered, &f, [&f] {
        TBonusaAprekins* w = GetBonusaAprekins(&f, f.Sesija);
        w->AtlasitBonusaKlientus();
        w->showNonModal();
    });
}
