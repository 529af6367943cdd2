/*
 * Shows a client's open order lines, lets the clerk select some for a waybill, and allows their
 * price or goods to be changed. AtjaunotSarakstu loads m_rindas and aizpildit draws it, so grid
 * row i stands for m_rindas[i]; sorting the grid by itself would break that link. Client,
 * department and agent arrive as the dynamic properties KlientaISN, NodalasISN and AgentaISN,
 * which must be set before the list is loaded. Edits are written to the database first and the
 * list is then read again, not patched in place.
 */
#include "documents/pasutijumi/apstrade/PZArAtlasiForm.h"
#include "platform/core/Clock.h"
#include "sesija/Kludas.h"
#include "sesija/Tiesibas.h"

#include "documents/pasutijumi/apstrade/ApstradesLogi.h"

#include "common/data/Accessors.h"
#include "common/data/Kludas.h"
#include "common/data/MainFormDati.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/data/Valodas.h"
#include "common/logi/Izskats.h"
#include "common/logi/TulkotLogu.h"
#include "platform/core/Error.h"
#include "platform/core/NumberFormat.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/FieldSpec.h"
#include "platform/ui/Messages.h"
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

// The destructor resets this to null, so it does not keep pointing at a deleted window.
TPZArAtlasi* PZArAtlasi = nullptr;

namespace {

// The order here fixes the column numbers: the texts built in aizpildit, the right-aligned range 3
// to 7 and CenasKolonna all have to change with it.
const std::pair<const char*, const char*> AtlasesKolonnas[] = {
    {"DATUMS", "Datums"},          {"NR_PAVADZ", "Pasūt. Nr"},
    {"PRECE", "Zovade nosaukums"}, {"APSTIPRIN_DAUDZ", "Apsiprin. daudzums"},
    {"Atlikums", "Atlikums"},      {"CENA", "CENA"},
    {"RindasSumma", "Summa"},      {"DAUDZUMS", "Apstiprin-Atkrauts daudz."},
    {"ARTIKULS3", "3. artikuls"}};
// Counted from 0, so this is the sixth entry, CENA.
constexpr int CenasKolonna = 5;

QString atlasesAtslega() {
    return reg::root() + QStringLiteral("\\PZArAtlasi");
}

} // namespace

TPZArAtlasi* RaditPZArAtlasi(QWidget* owner, TMainFormDati& dati) {
    return ui::getOrCreate(PZArAtlasi, owner, dati);
}

QWidget* GetPZArAtlasi(QWidget* owner, TMainFormDati& dati) {
    return RaditPZArAtlasi(owner, dati);
}

TPZArAtlasi::TPZArAtlasi(QWidget* owner, TMainFormDati& dati)
    : ui::Form(owner, QStringLiteral("PZArAtlasi")), Sesija(dati) {
    setWindowTitle(QStringLiteral("Pavadzīme no pasūtījuma ar atlasi"));
    auto* lay = new QVBoxLayout(this);
    auto* aug = new QGridLayout;
    // Creates the edit through the member pointer and puts its label in column k and the edit in k
    // + 1. addFields has to come first, because the label's buddy and the layout need the finished
    // widget.
    auto lauks = [&](QLineEdit*& e, const char* vards, const char* uzraksts, int r, int k) {
        ui::addFields(this, {{&e, vards}});
        auto* l = new QLabel(QString::fromUtf8(uzraksts), this);
        l->setObjectName(QString::fromLatin1(vards) + QStringLiteral("Label"));
        l->setBuddy(e);
        aug->addWidget(l, r, k);
        aug->addWidget(e, r, k + 1);
    };
    lauks(shPzNumurs, "shPzNumurs", "Pavadzīmes Nr", 0, 0);
    lauks(shPZSerija, "shPZSerija", "Sērija :", 0, 2);
    shDatums = new QDateEdit(core::today(), this);
    shDatums->setObjectName(QStringLiteral("shDatums"));
    shDatums->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    auto* ld = new QLabel(QStringLiteral("datums"), this);
    ld->setObjectName(QStringLiteral("shDatumsLabel"));
    ld->setBuddy(shDatums);
    aug->addWidget(ld, 0, 4);
    aug->addWidget(shDatums, 0, 5);
    lauks(edPasutNrFiltrs, "edPasutNrFiltrs", "Atlase : Pasūtījuma Nr", 1, 0);
    lauks(sh3Artikuls, "sh3Artikuls", "3. Artikuls", 1, 2);
    lauks(shAtlasitaSumma, "shAtlasitaSumma", "Atlasītā summa", 1, 4);
    shAtlasitaSumma->setReadOnly(true);
    aug->setColumnStretch(6, 1);
    lay->addLayout(aug);

    grdPasutAtlase = new QTableWidget(0, int(std::size(AtlasesKolonnas)), this);
    grdPasutAtlase->setObjectName(QStringLiteral("grdPasutAtlase"));
    QStringList v;
    for (const auto& k : AtlasesKolonnas)
        v << QString::fromUtf8(k.second);
    grdPasutAtlase->setHorizontalHeaderLabels(v);
    grdPasutAtlase->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    grdPasutAtlase->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdPasutAtlase->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // These triggers apply to the whole grid; which cells really open for editing is decided by
    // the item flags set in aizpildit.
    grdPasutAtlase->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                    QAbstractItemView::AnyKeyPressed);
    lay->addWidget(grdPasutAtlase, 1);
    cmbArtikSar = new QComboBox(this);
    cmbArtikSar->setObjectName(QStringLiteral("cmbArtikSar"));
    cmbArtikSar->setMinimumContentsLength(60);
    // Stays hidden until btLidzigasZovadeClick finds goods to offer.
    cmbArtikSar->hide();
    lay->addWidget(cmbArtikSar);

    auto* pogas = new QHBoxLayout;
    auto poga = [&](QPushButton*& b, const char* vards, const char* uzraksts) {
        b = new QPushButton(QString::fromUtf8(uzraksts), this);
        b->setObjectName(QString::fromLatin1(vards));
        pogas->addWidget(b);
    };
    poga(btVeidotPZ, "btVeidotPZ", "Veidot pavadzīmi");
    poga(btLidzigasZovade, "btLidzigasZovade", "Līdzīgās zovade");
    poga(btMainitZovade, "btMainitZovade", "Nomainīt zovade");
    poga(btZovadeIzvele, "btZovadeIzvele", "&Zovade nosaukums");
    pogas->addStretch(1);
    poga(btClose, "btClose", "Aizvērt");
    lay->addLayout(pogas);
    StatusBar1 = new QLabel(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    lay->addWidget(StatusBar1);

    connect(btVeidotPZ, &QPushButton::clicked, this, [this] { btVeidotPZClick(); });
    connect(btLidzigasZovade, &QPushButton::clicked, this, [this] { btLidzigasZovadeClick(); });
    connect(btMainitZovade, &QPushButton::clicked, this, [this] { btMainitZovadeClick(); });
    connect(btZovadeIzvele, &QPushButton::clicked, this, [this] { btZovadeIzveleClick(); });
    connect(btClose, &QPushButton::clicked, this, [this] { close(); });
    // activated is sent only when the user picks an entry, so clearing and filling the combo from
    // code does not change an order line.
    connect(cmbArtikSar, &QComboBox::activated, this, [this] { cmbArtikSarIzvele(); });
    // each field takes no more than its column holds: a longer order number would fail the list's query
    if (Sesija.ZOVADE_DB)
        ui::limitToColumns(*Sesija.ZOVADE_DB, {{edPasutNrFiltrs, "O_PASPAV.NR_PAVADZ"},
                                               {shPzNumurs, "O_PAVOUT.NR_PAVADZ"},
                                               {shPZSerija, "O_PAVOUT.PZ_SERIJA"}});
    // editingFinished comes both on Enter and on leaving the field, so the list follows the filter
    // either way; Enter also moves on to the grid.
    connect(edPasutNrFiltrs, &QLineEdit::editingFinished, this, [this] { AtjaunotSarakstu(); });
    connect(edPasutNrFiltrs, &QLineEdit::returnPressed, this, [this] { grdPasutAtlase->setFocus(); });
    // Adds up the selected lines by key: sums of 12.10 and 5.00 show as 17.10. The combo is hidden
    // because its goods were looked up for the line that was current before.
    connect(grdPasutAtlase, &QTableWidget::itemSelectionChanged, this, [this] {
        double s = 0;
        for (int i : iezimetas())
            for (const PZAtlasesRinda& r : m_rindas)
                if (r.isn == i) s += r.rindasSumma;
        shAtlasitaSumma->setText(core::format(u"%8.2f", {s}));
        cmbArtikSar->hide();
        ieslegtKomandas();
    });
    // Dragging a column changes only its visual place; items and signals keep the logical number,
    // so CenasKolonna still means the price.
    grdPasutAtlase->horizontalHeader()->setSectionsMovable(true);
    ApIeladetIzkartojumu(grdPasutAtlase);
    connect(grdPasutAtlase, &QTableWidget::cellChanged, this, [this](int r, int k) { cenaMainita(r, k); });

    reg::RegKey k;
    // The default size is set first and stays if the key or either value cannot be read. Both
    // numbers are read before resize is called, so a missing Height does not leave a saved Width
    // half applied.
    resize(900, 500);
    if (k.openKey(atlasesAtslega(), false)) {
        try {
            resize(k.readInteger(QStringLiteral("Width")), k.readInteger(QStringLiteral("Height")));
        } catch (const reg::Error&) {
        }
    }
    TranslateForm(this);
    UzstaditFontu(this);
    ieslegtKomandas();
}

// The grid is a child widget and still exists here, so its layout can be saved. Errors from
// writing the size are caught because none may leave a destructor.
TPZArAtlasi::~TPZArAtlasi() {
    ApSaglabatIzkartojumu(grdPasutAtlase);
    try {
        reg::RegKey k;
        if (k.openKey(atlasesAtslega(), true)) {
            k.writeInteger(QStringLiteral("Height"), height());
            k.writeInteger(QStringLiteral("Width"), width());
        }
    } catch (const core::Error&) {
        // the size is a convenience
    }
    // Clears the global pointer only if it refers to this window, so destroying another instance
    // leaves it alone.
    if (PZArAtlasi == this) PZArAtlasi = nullptr;
}

void TPZArAtlasi::activated() {
    AtjaunotSarakstu();
}

// A property that was not set reads as 0. The filter text is passed as typed, and an empty field
// brings back all orders of the client. Reloading drops the selection, so anything needed from the
// old rows must be taken beforehand.
void TPZArAtlasi::AtjaunotSarakstu() {
    m_rindas = PZArAtlasiSaraksts(*Sesija.ZOVADE_DB, property("KlientaISN").toInt(),
                                  property("NodalasISN").toInt(), edPasutNrFiltrs->text());
    aizpildit();
}

void TPZArAtlasi::aizpildit() {
    // setItem raises cellChanged. Without this flag each price cell drawn would be treated as
    // typed in by the clerk, saved, and answered with another reload from inside this loop.
    m_pildu = true;
    const bool labot = VarRakstit(Sesija.LietotajaDati(), RakstitajaVeids::Pasutijumi, Darbiba::Labot);
    // The selection belongs to the old rows; kept, it would now mark whatever order lines landed
    // on the same row numbers.
    grdPasutAtlase->clearSelection();
    grdPasutAtlase->setRowCount(int(m_rindas.size()));
    for (int i = 0; i < int(m_rindas.size()); ++i) {
        const PZAtlasesRinda& r = m_rindas[size_t(i)];
        const QStringList t{r.datums.toString(QStringLiteral("dd.MM.yyyy")),
                            r.nrPavadz,
                            r.prece,
                            core::formatFloat(u"#0.000", r.apstiprinDaudz),
                            core::formatFloat(u"#0.00", r.atlikums),
                            core::formatFloat(u"#0.0000", r.cena),
                            core::formatFloat(u"#0.000", r.rindasSumma),
                            core::formatFloat(u"#0.00", r.daudzums),
                            r.artikuls3};
        for (int k = 0; k < t.size(); ++k) {
            auto* it = new QTableWidgetItem(t[k]);
            // the price is the order line's: typed in only by one who may edit orders
            if (k != CenasKolonna || !labot) it->setFlags(it->flags() & ~Qt::ItemIsEditable);
            if (k >= 3 && k <= 7) it->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grdPasutAtlase->setItem(i, k, it);
        }
    }
    m_pildu = false;
    // The selection handler runs only when the selection changes, so after a load with nothing
    // selected the sum and the buttons have to be reset here.
    shAtlasitaSumma->setText(core::format(u"%8.2f", {0.0}));
    ieslegtKomandas();
}

// Returns order line keys, not row numbers, so the result stays valid after the list is reloaded.
std::vector<int> TPZArAtlasi::iezimetas() const {
    std::vector<int> r;
    // in list order
    for (int i = 0; i < int(m_rindas.size()); ++i)
        if (grdPasutAtlase->selectionModel()->isRowSelected(i, {})) r.push_back(m_rindas[size_t(i)].isn);
    return r;
}

// The waybill and the goods change work on the selected lines and also need rights; the waybill
// needs both rights tested here. Looking up similar goods and opening the goods window work on the
// current row, so they need neither a selection nor a right.
void TPZArAtlasi::ieslegtKomandas() {
    const bool ir = !iezimetas().empty();
    // the waybills mark the orders' lines delivered, a goods change rewrites them
    const bool labot = IrTiesibas(Sesija, QStringLiteral("17"), 1);
    btVeidotPZ->setEnabled(ir && labot && IrTiesibas(Sesija, QStringLiteral("18"), 2));
    btMainitZovade->setEnabled(ir && labot);
    // currentRow is -1 when the grid has no current cell.
    const bool tekosa =
        grdPasutAtlase->currentRow() >= 0 && grdPasutAtlase->currentRow() < int(m_rindas.size());
    btLidzigasZovade->setEnabled(tekosa);
    btZovadeIzvele->setEnabled(tekosa);
}

// Refusals and lines left out are reported through the message callback, exceptions through the
// error handler. The list is reloaded in both cases, so it shows the quantities as stored, and the
// focus returns to the number for the next waybill.
void TPZArAtlasi::btVeidotPZClick() {
    PZArAtlasiGalva g;
    g.klients = property("KlientaISN").toInt();
    g.agents = property("AgentaISN").toInt();
    g.numurs = shPzNumurs->text().trimmed();
    g.serija = shPZSerija->text().trimmed();
    g.datums = shDatums->date();
    try {
        VeidotPZArAtlasi(*Sesija.ZOVADE_DB, Sesija.LietotajaDati(), Sesija.FirmasDati(), g, iezimetas(),
                         [](const QString& z) { ui::msg().show(z); });
    } catch (const core::Error& e) {
        MyErrorHandle(Sesija, QStringLiteral("TPZArAtlasi::btVeidotPZClick"), e.message(), e.detail());
    }
    AtjaunotSarakstu();
    shPzNumurs->setFocus();
}

// Looks up alternatives for the current row, not for the selection. Each combo entry holds the
// goods key as its data, which cmbArtikSarIzvele later writes to the line. The combo is emptied
// first, so a search without results leaves no goods of an earlier line behind.
void TPZArAtlasi::btLidzigasZovadeClick() {
    const int i = grdPasutAtlase->currentRow();
    if (i < 0 || i >= int(m_rindas.size())) return;
    const std::vector<LidzigaPrece> l =
        LidzigasPreces(*Sesija.ZOVADE_DB, m_rindas[size_t(i)].isn, property("NodalasISN").toInt());
    cmbArtikSar->clear();
    if (l.empty()) {
        StatusBar1->setText(TranslateLine(QStringLiteral("TPZArAtlasi"),
                                          QStringLiteral("btLidzigasZovadeClickM1"),
                                          QStringLiteral("Papildus zovade šim artikulam nav atrastas !!!")));
        return;
    }
    StatusBar1->clear();
    for (const LidzigaPrece& p : l)
        cmbArtikSar->addItem(p.teksts, p.isn);
    cmbArtikSar->show();
    cmbArtikSar->setFocus();
}

void TPZArAtlasi::cmbArtikSarIzvele() {
    const int i = grdPasutAtlase->currentRow();
    const int prece = cmbArtikSar->currentData().toInt();
    cmbArtikSar->hide();
    if (i < 0 || i >= int(m_rindas.size()) || prece <= 0) return;
    // The key is taken now because the reload replaces m_rindas, and row i may then be another
    // line.
    const int rinda = m_rindas[size_t(i)].isn;
    try {
        MainitRindasPreci(*Sesija.ZOVADE_DB, Sesija.LietotajaDati(), rinda, prece);
    } catch (const TiesibuAtteikums& e) {
        ui::msg().show(e.message());
    } catch (const core::Error& e) {
        MyErrorHandle(Sesija, QStringLiteral("TPZArAtlasi::cmbArtikSarKeyPress"), e.message(), e.detail());
    }
    AtjaunotSarakstu();
    // The list is ordered by goods name within an order number, so the changed line may have
    // moved; it is found again by its key and made current.
    for (int r = 0; r < int(m_rindas.size()); ++r)
        if (m_rindas[size_t(r)].isn == rinda) grdPasutAtlase->setCurrentCell(r, 0);
    grdPasutAtlase->setFocus();
}

// Gives all selected lines the goods with the typed third article. An error ends the click before
// the reload, so the selection and the typed article stay for another try.
void TPZArAtlasi::btMainitZovadeClick() {
    if (sh3Artikuls->text().trimmed().isEmpty()) {
        ui::msg().show(TranslateLine(QStringLiteral("PZArAtlasi"), QStringLiteral("btMainitZovadeClick1"),
                                     QStringLiteral("Nav ievadīts 3. artikuls !!!")));
        return;
    }
    try {
        MainitPecTresaArtikula(*Sesija.ZOVADE_DB, Sesija.LietotajaDati(), iezimetas(),
                               sh3Artikuls->text().trimmed());
    } catch (const core::Error& e) {
        ui::msg().show(e.message());
        return;
    }
    AtjaunotSarakstu();
}

// Opens the goods window on the current line's goods. The cast gives null when what was opened is
// not a ui::Form, and nothing more is done. Both properties are set before showModal so that the
// window has them when it appears.
void TPZArAtlasi::btZovadeIzveleClick() {
    const int i = grdPasutAtlase->currentRow();
    if (i < 0 || i >= int(m_rindas.size())) return;
    auto* w = dynamic_cast<ui::Form*>(OpenWindow(Window("n_klprec"), this));
    if (!w) return;
    w->setProperty(PickedKeyProperty, m_rindas[size_t(i)].isprece);
    w->setProperty(StockDepartmentProperty, property("NodalasISN").toInt());
    w->showModal(this);
}

// Runs for every cell change, so it first drops those made while the grid is being filled, those
// in other columns and those outside the loaded rows.
void TPZArAtlasi::cenaMainita(int rinda, int kolonna) {
    if (m_pildu || kolonna != CenasKolonna || rinda < 0 || rinda >= int(m_rindas.size())) return;
    try {
        MainitRindasCenu(*Sesija.ZOVADE_DB, Sesija.LietotajaDati(), m_rindas[size_t(rinda)].isn,
                         grdPasutAtlase->item(rinda, kolonna)->text());
    } catch (const core::Error& e) {
        ui::msg().show(e.message());
    }
    // Reloading also after a refusal puts the stored price back in place of the rejected text;
    // after a success it brings the line's sum in step with the new price.
    AtjaunotSarakstu();
}
