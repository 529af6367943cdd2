/*
 * Shows the goods circulation on three tabs that share one filter, each with its own dataset,
 * grid, search text and sort. Showing the form, changing the tab, the refresh button, Enter in a
 * search box and a title click all lead to AtjaunotDatus, which reloads the active tab through
 * Ieladet. Ieladet turns the controls into a request, opens the resulting statement and binds the
 * grid, while kalkulet fills the seven calculated figures of a row. Printing, export and the
 * waybill breakdown work from the loaded dataset, and whether that dataset is active is the sign
 * of a successful load.
 */
#include "reports/goods/PrecuApriteForm.h"
#include "common/output/DrukasSesija.h"

#include "common/data/MainFormDati.h"
#include "common/data/Valodas.h"
#include "common/logi/Izskats.h"
#include "common/logi/TulkotLogu.h"
#include "common/output/Excelexport.h"
#include "platform/db/Query.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/Busy.h"
#include "platform/ui/FieldSpec.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Messages.h"
#include "reports/goods/PrPrecuApriteForm.h"
#include "reports/goods/PrecuApritePZAtsifrejumsForm.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Holds the window placement and the two correction clients, read in the constructor and written
// in the destructor.
const QString ApritesAtslega = QStringLiteral("Software\\Tolvern\\Kalnavo\\PrecuAprite");
// The order is that of the values in kalkulet, which pairs the two arrays by index. TitleClick
// also uses these names to recognise a calculated column when no data is loaded.
const char* const Raditaji[] = {"IepCena",      "SakAtlikums",          "Sanemts",          "Atgriezts",
                                "InvKorekcija", "BeigAtlikumsDaudzums", "BeigAtlikumsSumma"};

// A key of 0 clears the choice. So does a saved client that is no longer in the list, since
// findData then returns -1.
void IestatitAtslegu(QComboBox* c, qint64 k) {
    c->setCurrentIndex(k ? c->findData(k) : -1);
}

} // namespace

// Builds the controls first, then fills the client lists, and only then restores the saved
// choices. No rows are read here; the first load comes with showEvent.
TPrecuAprite::TPrecuAprite(QWidget* owner, TMainFormDati& dati)
    : ui::Form(owner, QStringLiteral("PrecuAprite")), Sesija(dati) {
    setWindowTitle(QStringLiteral("Preču aprite"));
    auto* v = new QVBoxLayout(this);
    auto* filtri = new QGridLayout;
    v->addLayout(filtri);
    filtrs.veidot(this, filtri, *Sesija.ZOVADE_DB, false);
    auto* inv = new QGroupBox(QStringLiteral("Inventarizācijas korekcijas klienti :"), this);
    auto* ig = new QGridLayout(inv);
    cmbInvPiegadatajs = FiltraSaraksts(inv, "cmbInvPiegadatajs");
    cmbInvPircejs = FiltraSaraksts(inv, "cmbInvPircejs");
    auto* l1 = new QLabel(QStringLiteral("Piegādātājs :"), inv);
    auto* l2 = new QLabel(QStringLiteral("Pircējs :"), inv);
    l1->setBuddy(cmbInvPiegadatajs);
    l2->setBuddy(cmbInvPircejs);
    ig->addWidget(l1, 0, 0);
    ig->addWidget(cmbInvPiegadatajs, 0, 1);
    ig->addWidget(l2, 0, 2);
    ig->addWidget(cmbInvPircejs, 0, 3);
    // the clients of the corrections take a row of their own under the goods filter, as beside it
    // the window would be wider than the screen
    auto* invRinda = new QHBoxLayout;
    invRinda->addWidget(inv);
    // the closing balance is the stock's own, so a row need not add up: sales to other buyers,
    // transfers and a count in the period are in it, and the waybill breakdown lists only the counts
    lbBeiguAtlikums =
        new QLabel(QStringLiteral("Beigu atlikumā ir arī pārdotais citiem pircējiem, pārvietotais "
                                  "un inventarizācijas (inventarizācijas sk. \"Pavadzīmju "
                                  "atšifrējums\")"),
                   this);
    lbBeiguAtlikums->setObjectName(QStringLiteral("lbBeiguAtlikums"));
    lbBeiguAtlikums->setWordWrap(true);
    invRinda->addWidget(lbBeiguAtlikums, 1);
    v->addLayout(invRinda);
    btRefresh = FiltraPoga(this, QStringLiteral("btRefresh"), QStringLiteral("Atjaunot datus"));
    filtri->addWidget(btRefresh, 0, 6);
    filtri->setColumnStretch(7, 1);
    lbStatuss = new QLabel(this);
    lbStatuss->setObjectName(QStringLiteral("lbStatuss"));
    lbStatuss->hide();
    v->addWidget(lbStatuss);

    pgDati = new QTabWidget(this);
    pgDati->setObjectName(QStringLiteral("pgDati"));
    v->addWidget(pgDati, 1);
    // One menu serves all three grids. It does not remember which grid opened it; the action works
    // on the active tab.
    auto* izvelne = new QMenu(this);
    izvelne->setObjectName(QStringLiteral("mnPavadzimjuAtsifrejums"));
    pavadzmjuatifrjums1 = izvelne->addAction(QStringLiteral("Pavadzīmju atšifrējums"));
    pavadzmjuatifrjums1->setObjectName(QStringLiteral("pavadzmjuatifrjums1"));
    connect(pavadzmjuatifrjums1, &QAction::triggered, this, [this] { pavadzmjuatifrjums1Click(); });
    const struct {
        ApritesCilne veids;
        const char *vards, *virsraksts;
    } cilnuDati[] = {{ApritesCilne::Zovade, "Zovade", "Zovade"},
                     {ApritesCilne::Piegadataji, "Piegadataji", "Piegādātāji"},
                     {ApritesCilne::Nodalas, "Nodalas", "Nodaļas"}};
    // The tabs are added in the order of `cilnes`, so a tab's index is also its index there;
    // aktiva() depends on this.
    for (int i = 0; i < 3; ++i) {
        // The handlers connected below keep this reference for the life of the form, so the
        // elements of `cilnes` must not move.
        Cilne& c = cilnes[i];
        c.veids = cilnuDati[i].veids;
        c.vards = QString::fromLatin1(cilnuDati[i].vards);
        auto* lapa = new QWidget(pgDati);
        auto* lv = new QVBoxLayout(lapa);
        c.grd = new ui::Grid(lapa, QStringLiteral("grdPrecuAprite") + c.vards);
        c.grd->setObjectName(QStringLiteral("grdPrecuAprite") + c.vards);
        c.grd->setEditTriggers(QAbstractItemView::NoEditTriggers);
        c.grd->setSelectionBehavior(QAbstractItemView::SelectRows);
        c.grd->setWrapTitles(true);
        c.grd->header()->setTitleLines(4);
        c.grd->setContextMenuPolicy(Qt::CustomContextMenu);
        // In a scroll area the requested position is relative to the viewport, so it is mapped
        // from there and not from the grid.
        connect(c.grd, &QWidget::customContextMenuRequested, this,
                [g = c.grd, izvelne](const QPoint& p) { izvelne->popup(g->viewport()->mapToGlobal(p)); });
        lv->addWidget(c.grd, 1);
        auto* apaksa = new QHBoxLayout;
        lv->addLayout(apaksa);
        auto* lb = new QLabel(QStringLiteral("Atlase"), lapa);
        c.shAtlase = new QLineEdit(lapa);
        c.shAtlase->setObjectName(QStringLiteral("shAtlase") + c.vards);
        ui::enterMovesOn(c.shAtlase);
        lb->setBuddy(c.shAtlase);
        c.btPrint = FiltraPoga(lapa, QStringLiteral("btPrint") + c.vards, QStringLiteral("Drukāt"));
        c.btExp = FiltraPoga(lapa, QStringLiteral("btExp") + c.vards + QStringLiteral("XLS"),
                             QStringLiteral("Eksports uz XLS"));
        apaksa->addWidget(lb);
        apaksa->addWidget(c.shAtlase);
        apaksa->addStretch(1);
        apaksa->addWidget(c.btPrint);
        apaksa->addWidget(c.btExp);
        pgDati->addTab(lapa, QString::fromUtf8(cilnuDati[i].virsraksts));

        c.dati.setConnection(*Sesija.ZOVADE_DB);
        // None of these seven is in the SELECT text; they are added to the dataset as calculated
        // fields and get their values in kalkulet.
        for (const char* r : Raditaji) {
            c.dati.addCalcField(QString::fromLatin1(r), db::FieldType::Real);
            c.dati.setDisplayFormat(QString::fromLatin1(r), QStringLiteral("0.000"));
        }
        // Rows of the departments' tab are computed for their own department, those of the other
        // two for the one chosen in the filter.
        const bool sava = c.veids == ApritesCilne::Nodalas;
        c.dati.onCalcFields = [this, sava](db::DataSet& ds) { kalkulet(ds, sava); };
        std::vector<ui::ColumnSpec> k{{"ARTIKULS", "Zovade artikuls"}, {"PRECE", "Zovade nosaukums", 250}};
        if (c.veids == ApritesCilne::Piegadataji) k.push_back({"KLIENTS", "Piegādātājs", 180});
        if (c.veids == ApritesCilne::Nodalas) k.push_back({"NODALA", "Nodaļa", 180});
        for (const auto& [f, t] : {std::pair{"IepCena", "Iep.cena bez PVN"},
                                   {"SakAtlikums", "Sākuma atlikums"},
                                   {"Sanemts", "Saņemts"},
                                   {"Atgriezts", "Atgriezts"},
                                   {"InvKorekcija", "Inv. korekcija"},
                                   {"BeigAtlikumsDaudzums", "Beigu atlikums - daudzums"},
                                   {"BeigAtlikumsSumma", "Beigu atlikums - iep.summa"}})
            k.push_back({QString::fromLatin1(f), QString::fromUtf8(t), 80});
        // wrapped titles are not the translation pass's: they are translated as they are set
        c.grd->setColumns(TulkotasKolonnas(objectName(), c.grd->objectName(), std::move(k)));
        c.grd->titleClicked = [this, &c](const QString& lauks) { TitleClick(c, lauks); };
        connect(c.shAtlase, &QLineEdit::returnPressed, this, [this] { AtjaunotDatus(); });
        connect(c.btExp, &QPushButton::clicked, this, [this, &c] { Eksports(c); });
        connect(c.btPrint, &QPushButton::clicked, this, [this, &c] { Drukat(c); });
    }
    auto* apaksa = new QHBoxLayout;
    v->addLayout(apaksa);
    apaksa->addStretch(1);
    btClose = FiltraPoga(this, QStringLiteral("btClose"), QStringLiteral("Aizvērt"));
    apaksa->addWidget(btClose);

    connect(btRefresh, &QPushButton::clicked, this, [this] { AtjaunotDatus(); });
    connect(btClose, &QPushButton::clicked, this, [this] { close(); });
    // Connected after the tabs are added: QTabWidget emits currentChanged for the first tab too,
    // which would start a load in the middle of construction.
    connect(pgDati, &QTabWidget::currentChanged, this, [this] { AtjaunotDatus(); });
    resize(1240, 700);
    db::Connection& db = *Sesija.ZOVADE_DB;
    // The lists must be filled before the saved keys are restored below, as a key is looked up
    // among the items.
    KlientuSaraksts(db, cmbInvPiegadatajs, "PIEGADAT");
    KlientuSaraksts(db, cmbInvPircejs, "PIRCEJS");
    reg::RegKey r;
    if (r.openKey(ApritesAtslega, false)) {
        LasitNovietojumu(r, this);
        IestatitAtslegu(cmbInvPiegadatajs, r.readInteger(QStringLiteral("InvPiegadatajs")));
        IestatitAtslegu(cmbInvPircejs, r.readInteger(QStringLiteral("InvPircejs")));
    }
    UzstaditFontu(this);
    TranslateForm(this);
}

// The combo boxes are child widgets that QWidget's destructor deletes later, so their choices can
// still be read here.
TPrecuAprite::~TPrecuAprite() {
    reg::RegKey r;
    if (!r.openKey(ApritesAtslega, true)) return;
    RakstitNovietojumu(r, this);
    r.writeInteger(QStringLiteral("InvPiegadatajs"), int(IzveletaAtslega(cmbInvPiegadatajs)));
    r.writeInteger(QStringLiteral("InvPircejs"), int(IzveletaAtslega(cmbInvPircejs)));
}

// Loading on show, not on construction, gives a form that is closed and shown again fresh figures.
void TPrecuAprite::showEvent(QShowEvent* e) {
    ui::Form::showEvent(e);
    AtjaunotDatus();
}

// QTabWidget reports -1 when it has no current page; the first tab is used then.
TPrecuAprite::Cilne& TPrecuAprite::aktiva() {
    return cilnes[std::max(0, pgDati->currentIndex())];
}

// The closing sum is hidden together with the price because it would give the price away: 18 for a
// quantity of 12 is 1.50 each. The grid and the export both ask here, while the printed form gets
// the setting as a flag.
bool TPrecuAprite::slepts(const QString& lauks) const {
    return Sesija.NERADITIEPCENU &&
           (lauks == QLatin1String("IepCena") || lauks == QLatin1String("BeigAtlikumsSumma"));
}

// The status line is hidden first because Ieladet only ever shows it; a message from the previous
// load would otherwise stay.
void TPrecuAprite::AtjaunotDatus() {
    lbStatuss->hide();
    Cilne& c = aktiva();
    Ieladet(c);
    // a tab that could not load has nothing to print or export until a load succeeds
    c.btPrint->setEnabled(c.dati.active());
    c.btExp->setEnabled(c.dati.active());
}

// The dataset is closed before anything else, so each early return leaves it inactive, and the
// buttons, the export and the printing can rely on that.
void TPrecuAprite::Ieladet(Cilne& c) {
    c.dati.close();
    for (int i = 0; i < c.grd->columnCount(); ++i)
        if (slepts(c.grd->columnField(i))) c.grd->setColumnVisible(i, false);
    ApritesPieprasijums p;
    p.cilne = c.veids;
    p.atlase = filtrs.atlase(c.shAtlase->text());
    p.nodala = filtrs.nodala();
    p.kartosana = c.kartosana;
    // Tested before the statement is built, because PrecuApritesSql raises an error for this
    // choice.
    if (!p.atlase.visiPiegadataji && p.atlase.piegadatajs <= 0) {
        // nothing to filter by: said, and nothing read
        ui::msg().show(NavPiegadatajaTeksts(), {}, ui::Icon::Warning);
        return;
    }
    const ApritesSql s = PrecuApritesSql(p);
    // PrecuApritesSql may have put the default sort into the request; it is kept so that the
    // grid's sort mark and the next title click start from the sort really used.
    c.kartosana = p.kartosana;
    // the figures of a tab without its own department are the chosen department's: say why they are 0
    const bool bezNodalas = c.veids != ApritesCilne::Nodalas && p.nodala == 0;
    const QString bezNodalasTeksts =
        TranslateLine(QStringLiteral("PrecuAprite"), QStringLiteral("BezNodalas"), BezNodalasTeksts());
    // On the "Zovade" tab this means an empty goods filter; on the receipt tabs, that no
    // department is chosen either.
    if (s.teksts.isEmpty()) {
        lbStatuss->setText(bezNodalas ? bezNodalasTeksts : BezAtlasesTeksts());
        lbStatuss->show();
        return;
    }
    c.dati.setSelectSql(s.teksts);
    // The set of parameters varies with the filter, so those of the previous load are dropped
    // before the new ones are set.
    c.dati.clearParams();
    for (const auto& [n, v] : s.parametri.items())
        c.dati.setParam(n, v);
    {
        // The inner block ends the busy state as soon as the rows are open, also when opening
        // throws.
        ui::Busy busy;
        c.dati.open();
    }
    c.grd->bind(c.dati);
    RaditKartosanu(*c.grd, c.kartosana);
    if (bezNodalas) {
        lbStatuss->setText(bezNodalasTeksts);
        lbStatuss->show();
    }
}

// Runs several database reads for a single row, so the cost of a load grows with the number of
// rows. The period and the correction clients are taken from the controls at the moment of the
// calculation. Without a chosen department the key passed on is 0, except on the departments' tab.
void TPrecuAprite::kalkulet(db::DataSet& ds, bool savaNodala) {
    const qint64 nodala = savaNodala ? ds.field(u"ISNODALA").asInt64() : filtrs.nodala();
    const ApritesRaditaji r = PrecuApritesRaditaji(
        *Sesija.ZOVADE_DB, ds.field(u"ISPRECE").asInt64(), nodala, filtrs.DatumsNo->date(),
        filtrs.DatumsLidz->date(), IzveletaAtslega(cmbInvPiegadatajs), IzveletaAtslega(cmbInvPircejs));
    const double vertibas[] = {r.IepCena,      r.SakAtlikums,          r.Sanemts,          r.Atgriezts,
                               r.InvKorekcija, r.BeigAtlikumsDaudzums, r.BeigAtlikumsSumma};
    // The count must equal the length of both arrays.
    for (int i = 0; i < 7; ++i)
        ds.field(QString::fromLatin1(Raditaji[i])).setValue(vertibas[i]);
}

// A calculated field does not exist in the statement, so ORDER BY cannot use it and the sort
// helper has to be told. With data loaded the dataset knows which fields are calculated; otherwise
// the name is looked up among the seven.
void TPrecuAprite::TitleClick(Cilne& c, const QString& lauks) {
    const int i = c.dati.active() ? c.dati.fieldIndex(lauks) : -1;
    const bool aprekinats = i >= 0
                                ? c.dati.fieldDef(i).calculated
                                : std::find_if(std::begin(Raditaji), std::end(Raditaji), [&](const char* r) {
                                      return lauks.compare(QLatin1String(r), Qt::CaseInsensitive) == 0;
                                  }) != std::end(Raditaji);
    // Upper case matches the spelling in ApritesLauki, which decides what may be sorted by.
    KartotPecVirsraksta(c.kartosana, lauks.toUpper(), aprekinats);
    AtjaunotDatus();
}

void TPrecuAprite::Eksports(Cilne& c) {
    // a tab that never loaded is loaded first; still nothing to write: no file, no message
    if (!c.dati.active()) Ieladet(c);
    if (!c.dati.active()) return;
    // Each tab has a file of its own, for example "PrecuApriteNodalas.XLSX".
    const QString fails = QStringLiteral("PrecuAprite") + c.vards + QStringLiteral(".XLSX");
    // The hidden fields are passed on as a test, so the purchase price stays out of the file as it
    // does out of the grid.
    RezgaEksports(*c.grd, c.dati, fails, [this](const QString& l) { return slepts(l); });
}

void TPrecuAprite::Drukat(Cilne& c) {
    if (!c.dati.active()) Ieladet(c);
    if (!c.dati.active()) return;
    db::Connection& db = *Sesija.ZOVADE_DB;
    // the form lives while its preview is open
    const std::unique_ptr<TPrPrecuAprite> f = c.veids == ApritesCilne::Zovade ? PrPrecuApriteZovade(db)
                                              : c.veids == ApritesCilne::Piegadataji
                                                  ? PrPrecuApritePiegadataji(db)
                                                  : PrPrecuApriteNodalas(db);
    // The printed form gets a pointer to the tab's own dataset, not a second query, so it has to
    // be set, with the other settings, before the preview opens.
    f->Dati = &c.dati;
    f->IepirkumsSlepts = Sesija.NERADITIEPCENU;
    UzstaditSesiju(*f, Sesija.LietotajaDati(), Sesija.FirmasDati());
    f->QuickRep1.preview(this);
}

void TPrecuAprite::pavadzmjuatifrjums1Click() {
    Cilne& c = aktiva();
    // Created on first use and then kept, with this form as its parent. For that reason the goods
    // item, department and dates are all set again before each showing.
    if (!m_atsifrejums) m_atsifrejums = new TPrecuApritePZAtsifrejums(this, Sesija);
    // Without a current row the breakdown still opens, with 0 as the goods item.
    const bool rinda = c.dati.active() && c.dati.row() >= 0;
    m_atsifrejums->Prece = rinda ? c.dati.field(u"ISPRECE").asInt64() : 0;
    // the department the row's figures are of: its own on the departments' tab, else the chosen one
    m_atsifrejums->Nodala = c.veids == ApritesCilne::Nodalas
                                ? (rinda ? c.dati.field(u"ISNODALA").asInt64() : 0)
                                : filtrs.nodala();
    m_atsifrejums->DatumsNo = filtrs.DatumsNo->date();
    m_atsifrejums->DatumsLidz = filtrs.DatumsLidz->date();
    m_atsifrejums->showModal(this);
}

// The static pointer outlasts the call, which lets getOrCreate return the form made earlier.
TPrecuAprite* GetPrecuAprite(QWidget* owner, TMainFormDati& dati) {
    static TPrecuAprite* logs = nullptr;
    return ui::getOrCreate(logs, owner, dati);
}
