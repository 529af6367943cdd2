/*
 * Shows the translations in N_VALODAS as a filtered, sortable list with an editor for the current
 * row, and starts the exports and imports. Filters, title clicks and imports all end in
 * AtjaunotSarakstu, which rebuilds the statement from the two combo boxes and Kartiba and reopens
 * qN_VALODAS. Moving to a row fires afterScroll, and raditRindu then fills the memos; the
 * single-line fields and the check box are linked to the data set directly. BtEditClick puts the
 * row in edit, BtSaveClick copies the memos back and posts, and IestatitPogas must follow each
 * such change because it derives the enabled state from editing(). Sort order and window size pass
 * between sessions through the registry.
 */
#include "settings/n_valodasForm.h"
#include "common/data/Accessors.h"
#include "common/data/Kludas.h"
#include "common/data/MainFormDati.h"
#include "common/data/Tiesibas.h"
#include "common/data/Valodas.h"
#include "common/logi/Izskats.h"
#include "common/logi/TulkotLogu.h"
#include "common/output/EksportaVieta.h"
#include "common/output/Excelexport.h"
#include "platform/core/Error.h"
#include "platform/db/SaveScope.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/Actions.h"
#include "platform/ui/Busy.h"
#include "platform/ui/FieldLink.h"
#include "platform/ui/FieldSpec.h"
#include "platform/ui/FileDialogs.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Messages.h"
#include "sesija/Kludas.h"
#include "sesija/Tiesibas.h"
#include "settings/ValodasDati.h"
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

Tn_valodas* n_valodas = nullptr;

Tn_valodas* Getn_valodas(QWidget* owner, TMainFormDati& dati) {
    return ui::getOrCreate(n_valodas, owner, dati);
}

namespace {

// One key for the window's sort order and size, and for the path of the last SQL script.
const QString nvAtslega = QStringLiteral("Software\\Tolvern\\Kalnavo\\n_valodas");
const QString nvEksportaFails = QStringLiteral("n_valodas.XLSX");

// This text is both an item of the combo box and the sign for "no filter". The code that fills the
// box and the code that reads it have to get it from here, or the translated item would be taken
// for a form name.
QString nvVisasFormas() {
    return TranslateLine(QStringLiteral("n_valodas"), QStringLiteral("FillFormsCmb"),
                         QStringLiteral("Visas formas"));
}

QString nvVisasKomponentes() {
    return TranslateLine(QStringLiteral("n_valodas"), QStringLiteral("FillComponentsCmb"),
                         QStringLiteral("Visas komponentes"));
}

QPushButton* nvPoga(QWidget* p, const char* name, const QString& t) {
    auto* b = new QPushButton(t, p);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

QPlainTextEdit* nvMemo(QWidget* p, const char* name) {
    auto* m = new QPlainTextEdit(p);
    m->setObjectName(QString::fromLatin1(name));
    return m;
}

QAction* nvDarbiba(QMenu* m, const char* name, const QString& t) {
    QAction* a = m->addAction(t);
    a->setObjectName(QString::fromLatin1(name));
    return a;
}

} // namespace

Tn_valodas::Tn_valodas(QWidget* owner, TMainFormDati& dati)
    : ui::Form(owner, QStringLiteral("n_valodas")), Sesija(dati) {
    keepOwnSize();
    setWindowTitle(QStringLiteral("Lokalizācija"));
    qN_VALODAS.setConnection(*Sesija.ZOVADE_DB);
    // Of the four statements only the update is given. Its parameters carry the field names of the
    // list, which is why the list's statement gives its cast columns their own names back. The row
    // is found by the ISN it was read with.
    qN_VALODAS.setUpdateSql(
        {},
        QStringLiteral(
            "UPDATE N_VALODAS SET PROGRAM=:PROGRAM, FORM_NAME=:FORM_NAME, COMPONENT_NAME=:COMPONENT_NAME, "
            "LV=:LV, LV_LONG=:LV_LONG, EN=:EN, RU=:RU, ADD_1=:ADD_1, ADD_2=:ADD_2, ADD_3=:ADD_3, "
            "NOT_UPDATE=:NOT_UPDATE, IEVDAT=:IEVDAT, IEVKODS=:IEVKODS WHERE ISN=:OLD_ISN"),
        {}, {});
    // Preview columns for the grid, declared before AtjaunotSarakstu first opens the set at the
    // end of this constructor.
    for (const char* f : {"SHLV_LONG", "SHEN", "SHRU", "SHADD_1", "SHADD_2", "SHADD_3"})
        qN_VALODAS.addCalcField(QString::fromLatin1(f), db::FieldType::Text, 100);
    qN_VALODAS.onCalcFields = [](db::DataSet& ds) {
        auto teksts = [&ds](QStringView f) {
            const db::Value v = ds.field(f).value();
            // Cut to the declared length of 100: a text of 250 characters shows its first 100 in
            // the grid, while the memos get all of it from raditRindu.
            return (v.isBytes() ? TekstsNoBaitiem(v.toBytes()) : v.toString()).left(100);
        };
        ds.field(u"SHLV_LONG").setValue(teksts(u"LV_LONG"));
        ds.field(u"SHEN").setValue(teksts(u"EN"));
        ds.field(u"SHRU").setValue(teksts(u"RU"));
        ds.field(u"SHADD_1").setValue(teksts(u"ADD_1"));
        ds.field(u"SHADD_2").setValue(teksts(u"ADD_2"));
        ds.field(u"SHADD_3").setValue(teksts(u"ADD_3"));
    };
    // The handler writes to the memos, which are created further down, so the set must not be
    // opened before they exist.
    qN_VALODAS.afterScroll = [this](db::DataSet&) { raditRindu(); };

    MainMenu = new QMenuBar(this);
    MainMenu->setObjectName(QStringLiteral("MainMenu"));
    Operacijas1 = MainMenu->addMenu(QStringLiteral("Operācijas"));
    Operacijas1->setObjectName(QStringLiteral("Operacijas1"));
    Visuformudatuielasana1 =
        nvDarbiba(Operacijas1, "Visuformudatuielasana1", QStringLiteral("Visu formu datu ielasīšana"));
    EksportsuzXLSX1 = nvDarbiba(Operacijas1, "EksportsuzXLSX1", QStringLiteral("Eksports uz XLSX"));
    ImportsnoXLSX1 = nvDarbiba(Operacijas1, "ImportsnoXLSX1",
                               QStringLiteral("Imports no XLSX (bez pievienošanas)                    "));
    ImportsnoXLSXARpievienoanu1 = nvDarbiba(Operacijas1, "ImportsnoXLSXARpievienoanu1",
                                            QStringLiteral("Imports no XLSX (AR pievienošanu)"));
    ValodasuzClipboard1 =
        nvDarbiba(Operacijas1, "ValodasuzClipboard1", QStringLiteral("Valodu dati uz valodas.sql failu"));

    BtEdit = nvPoga(this, "BtEdit", QStringLiteral("&Labot"));
    BtSave = nvPoga(this, "BtSave", QStringLiteral("&Saglabāt"));
    BtPrint = nvPoga(this, "BtPrint", QStringLiteral("Drukāt"));
    BtPrint->hide();
    BtClose = nvPoga(this, "BtClose", QStringLiteral("A&izvērt"));
    auto* riki = new QHBoxLayout;
    for (QPushButton* b : {BtEdit, BtSave, BtPrint})
        riki->addWidget(b);
    riki->addStretch();
    riki->addWidget(BtClose);

    auto* rinda = new QGridLayout;
    auto etikete = [&](const char* name, const QString& t, int r, int c) {
        auto* l = new QLabel(t, this);
        l->setObjectName(QString::fromLatin1(name));
        rinda->addWidget(l, r, c);
    };
    // Creates the edits and sets the four member pointers, which the lines below use at once.
    ui::addFields(this, {{&edPROGRAM, "edPROGRAM"},
                         {&edFORM_NAME, "edFORM_NAME"},
                         {&edCOMPONENT_NAME, "edCOMPONENT_NAME"},
                         {&edLV, "edLV", ui::FieldKind::Text, "Latviski"}});
    for (QLineEdit* e : {edPROGRAM, edFORM_NAME, edCOMPONENT_NAME})
        e->setEnabled(false); // a row's key is never edited
    mLV_LONG = nvMemo(this, "mLV_LONG");
    mEN = nvMemo(this, "mEN");
    mRU = nvMemo(this, "mRU");
    mADD_1 = nvMemo(this, "mADD_1");
    mADD_2 = nvMemo(this, "mADD_2");
    mADD_3 = nvMemo(this, "mADD_3");
    chkNOT_UPDATE = new QCheckBox(QStringLiteral("Neatjaunot ierakstu"), this);
    chkNOT_UPDATE->setObjectName(QStringLiteral("chkNOT_UPDATE"));
    // The layout has six columns. Row 0 takes three pairs of label and edit; rows 3 and 5 take
    // three memos, each two columns wide. The long Latvian text has no label of its own and stands
    // under the LV line.
    etikete("lblPROGRAM", QStringLiteral("Programma"), 0, 0);
    rinda->addWidget(edPROGRAM, 0, 1);
    etikete("lblFORM_NAME", QStringLiteral("Formas nosaukums"), 0, 2);
    rinda->addWidget(edFORM_NAME, 0, 3);
    etikete("lblCOMPONENT_NAME", QStringLiteral("Komponentes nosaukums"), 0, 4);
    rinda->addWidget(edCOMPONENT_NAME, 0, 5);
    etikete("lblLV", QStringLiteral("Latviski"), 1, 0);
    rinda->addWidget(edLV, 1, 1, 1, 3);
    rinda->addWidget(chkNOT_UPDATE, 1, 4, 1, 2);
    etikete("lblEN", QStringLiteral("English"), 2, 2);
    etikete("lblRU", QStringLiteral("На русском"), 2, 4);
    rinda->addWidget(mLV_LONG, 3, 0, 1, 2);
    rinda->addWidget(mEN, 3, 2, 1, 2);
    rinda->addWidget(mRU, 3, 4, 1, 2);
    etikete("lblADD_1", QStringLiteral("Papild. 1"), 4, 0);
    etikete("lblADD_2", QStringLiteral("Papild. 2"), 4, 2);
    etikete("lblADD_3", QStringLiteral("Papild. 3"), 4, 4);
    rinda->addWidget(mADD_1, 5, 0, 1, 2);
    rinda->addWidget(mADD_2, 5, 2, 1, 2);
    rinda->addWidget(mADD_3, 5, 4, 1, 2);
    // the list gets the height; the memos show a few lines
    for (QPlainTextEdit* m : {mLV_LONG, mEN, mRU, mADD_1, mADD_2, mADD_3})
        m->setMaximumHeight(80);

    auto* atlase = new QGroupBox(QStringLiteral("Atlase"), this);
    atlase->setObjectName(QStringLiteral("gbAtlase"));
    auto* ah = new QHBoxLayout(atlase);
    cmbForma = new QComboBox(atlase);
    cmbForma->setObjectName(QStringLiteral("cmbForma"));
    // Editable, and the filter is read with currentText(), so a name that is not among the items
    // can be used too.
    cmbForma->setEditable(true);
    cmbComponentName = new QComboBox(atlase);
    cmbComponentName->setObjectName(QStringLiteral("cmbComponentName"));
    cmbComponentName->setEditable(true);
    auto* lf = new QLabel(QStringLiteral("Forma"), atlase);
    lf->setObjectName(QStringLiteral("lblForma"));
    auto* lk = new QLabel(QStringLiteral("Komponente"), atlase);
    lk->setObjectName(QStringLiteral("lblKomponente"));
    ah->addWidget(lf);
    ah->addWidget(cmbForma, 1);
    ah->addWidget(lk);
    ah->addWidget(cmbComponentName, 1);

    grdN_VALODAS = new ui::Grid(this, QStringLiteral("grdN_VALODAS"));
    ui::needsRow(BtEdit, grdN_VALODAS);
    // These fields have to match ValodasGridLauki. A title click on a field missing there would
    // produce a sort text that VeidotValodasVaicajumu does not accept, and the list would come in
    // the default order.
    grdN_VALODAS->setColumns({{"PROGRAM", "Programma", 60},
                              {"FORM_NAME", "Formas nosaukums", 120},
                              {"COMPONENT_NAME", "Komponentes nosaukums", 150},
                              {"LV", "Latviski", 200},
                              {"SHLV_LONG", "Latviski (garais teksts)", 120},
                              {"SHEN", "English", 200},
                              {"SHRU", "На русском", 200},
                              {"SHADD_1", "Papildvaloda 1", 100},
                              {"SHADD_2", "Papildvaloda 2", 100},
                              {"SHADD_3", "Papildvaloda 3", 100},
                              {"NOT_UPDATE", "Nemainīt", 50}});
    grdN_VALODAS->titleClicked = [this](const QString& f) { grdN_VALODASTitleClick(f); };

    auto* v = new QVBoxLayout(this);
    v->setMenuBar(MainMenu);
    v->addLayout(riki);
    v->addLayout(rinda);
    v->addWidget(atlase);
    v->addWidget(grdN_VALODAS, 1);
    resize(1000, 700);

    connect(BtEdit, &QPushButton::clicked, this, [this] { BtEditClick(); });
    connect(BtSave, &QPushButton::clicked, this, [this] {
        try {
            BtSaveClick();
        } catch (const core::Error& e) {
            // the row stays in edit, to be corrected and saved again
            MyErrorHandle(Sesija, QStringLiteral("Tn_valodas::BtSaveClick"), e.message(), e.detail());
        }
    });
    // Only hides the window: the object, its open list and its filters stay. Settings are written
    // in the destructor, not here.
    connect(BtClose, &QPushButton::clicked, this, [this] { hide(); });
    // activated comes from the user's choice and not from changes made in code, so refilling the
    // boxes in FillFormsCmb and FillComponentsCmb does not reload the list.
    connect(cmbForma, qOverload<int>(&QComboBox::activated), this, [this] { cmbFormaCloseUp(); });
    connect(cmbComponentName, qOverload<int>(&QComboBox::activated), this,
            [this] { cmbComponentNameCloseUp(); });
    connect(Visuformudatuielasana1, &QAction::triggered, this, [this] { Visuformudatuielasana1Click(); });
    connect(EksportsuzXLSX1, &QAction::triggered, this, [this] { EksportsuzXLSX1Click(); });
    // Mode 1 updates existing rows only; mode 2, used by the next action, also adds rows.
    connect(ImportsnoXLSX1, &QAction::triggered, this, [this] { ImportetXLSX(1); });
    connect(ImportsnoXLSXARpievienoanu1, &QAction::triggered, this, [this] { ImportetXLSX(2); });
    connect(ValodasuzClipboard1, &QAction::triggered, this, [this] { ValodasuzClipboard1Click(); });

    TranslateForm(this);
    // Has to be known before the first AtjaunotSarakstu, whose IestatitPogas enables the edit
    // button and the import actions by it.
    VarLabot = IrTiesibas(Sesija, QStringLiteral("61"), 1);
    reg::RegKey k;
    if (k.openKey(nvAtslega, false)) {
        // Whatever text is stored here may be used as it is: VeidotValodasVaicajumu puts only
        // known field names and directions into the statement and otherwise falls back to the
        // default order.
        Kartiba = k.readString(QStringLiteral("Kartiba"));
        // Both numbers are read before resize runs. If either read throws, the size of 1000 by 700
        // set above stays whole, not half replaced.
        try {
            const int h = k.readInteger(QStringLiteral("Height"));
            resize(k.readInteger(QStringLiteral("Width")), h);
        } catch (const core::Error&) {
        }
    }
    // The combo boxes are still empty at this point, so no filter applies and the whole list is
    // opened.
    AtjaunotSarakstu(0);
    grdN_VALODAS->bind(qN_VALODAS);
    ui::FieldLink::bind(edPROGRAM, qN_VALODAS, QStringLiteral("PROGRAM"));
    ui::FieldLink::bind(edFORM_NAME, qN_VALODAS, QStringLiteral("FORM_NAME"));
    ui::FieldLink::bind(edCOMPONENT_NAME, qN_VALODAS, QStringLiteral("COMPONENT_NAME"));
    ui::FieldLink::bind(edLV, qN_VALODAS, QStringLiteral("LV"));
    ui::FieldLink::bind(chkNOT_UPDATE, qN_VALODAS, QStringLiteral("NOT_UPDATE"));
    // Fills the choice of forms but puts the empty text back into the box, so the box still agrees
    // with the unfiltered list opened above.
    FillFormsCmb();
    IeladetGridSetup(grdN_VALODAS);
    IestatitPogas();
}

// The child widgets are destroyed only later, by the base class, so the window size and the grid's
// columns can still be read here.
Tn_valodas::~Tn_valodas() {
    SaglabatIestatijumus();
    SaglabatGridSetup(grdN_VALODAS);
}

void Tn_valodas::created() {
    UzstaditFontu(this);
}

void Tn_valodas::SaglabatIestatijumus() {
    reg::RegKey k;
    // If the key cannot be opened the settings are dropped without a message; this also runs while
    // the window is being destroyed.
    if (!k.openKey(nvAtslega, true)) return;
    k.writeString(QStringLiteral("Kartiba"), Kartiba);
    k.writeInteger(QStringLiteral("Height"), height());
    k.writeInteger(QStringLiteral("Width"), width());
}

// Reopens the list by the present filters and sort order and tries to keep the user's place.
// Passing 0 means "the row that is current now", whose ISN is noted before the set is closed. A
// failure to open is reported here and does not reach the caller.
void Tn_valodas::AtjaunotSarakstu(int isn) {
    if (isn == 0 && qN_VALODAS.active() && !qN_VALODAS.isEmpty()) isn = qN_VALODAS.field(u"ISN").asInt();
    // A row still in edit is given up before the set is reopened, so a filter change or title
    // click during an edit loses what was typed. The buttons are set at once to match.
    qN_VALODAS.cancelPending();
    IestatitPogas();
    QString forma = cmbForma->currentText();
    // The "all" item stands for no filter and becomes an empty text, which VeidotValodasVaicajumu
    // leaves out of the WHERE clause.
    if (forma == nvVisasFormas()) forma.clear();
    QString komponente = cmbComponentName->currentText();
    if (komponente == nvVisasKomponentes()) komponente.clear();
    try {
        AtvertValodas(qN_VALODAS, VeidotValodasVaicajumu(forma, komponente, Kartiba));
    } catch (const core::Error& e) {
        MyErrorHandle(Sesija, QStringLiteral("Tn_valodas::AtjaunotSarakstu"), e.message(), e.detail());
    }
    if (isn != 0) {
        qN_VALODAS.disableControls();
        // The noted row may no longer pass the filter; the list then starts at its first row.
        // Controls are off meanwhile so that the search does not show on screen.
        if (!qN_VALODAS.locate(u"ISN", isn)) qN_VALODAS.first();
        qN_VALODAS.enableControls();
    }
    IzceltieLauki = ValodasIzceltieLauki(Kartiba);
    // value() returns an empty text for a part that is missing, so an empty Kartiba is allowed.
    // "LV DESCENDING" gives the field LV and false for ascending; anything but DESCENDING counts
    // as ascending.
    const QStringList dalas = Kartiba.split(QLatin1Char(' '));
    grdN_VALODAS->showSortMark(dalas.value(0), dalas.value(1) != QLatin1String("DESCENDING"));
    // Called directly and not left to afterScroll, so that the memos are also emptied when the new
    // list has no rows.
    raditRindu();
    IestatitPogas();
}

// Derives what is enabled from two facts: whether the row is in edit and whether the user holds
// the right. Edit and save are never enabled together. It has to be called after every change of
// the edit state, as nothing calls it automatically.
void Tn_valodas::IestatitPogas() {
    const bool labo = qN_VALODAS.editing();
    BtEdit->setEnabled(!labo && VarLabot);
    BtSave->setEnabled(labo);
    // the imports write the texts as the edit does: not offered, file asked for, and then refused
    for (QAction* a : {ImportsnoXLSX1, ImportsnoXLSXARpievienoanu1})
        a->setEnabled(VarLabot);
    // the data-aware controls change the row only after "Labot"
    for (QWidget* w :
         {static_cast<QWidget*>(edLV), static_cast<QWidget*>(chkNOT_UPDATE), static_cast<QWidget*>(mLV_LONG),
          static_cast<QWidget*>(mEN), static_cast<QWidget*>(mRU), static_cast<QWidget*>(mADD_1),
          static_cast<QWidget*>(mADD_2), static_cast<QWidget*>(mADD_3)})
        w->setEnabled(labo);
}

// Loads the full texts of the current row, decoding those that come as bytes. With no open list or
// no rows it gives empty texts, so the previous row's texts do not linger. It overwrites the memos
// outright: anything typed there and not yet taken by BtSaveClick is lost.
void Tn_valodas::raditRindu() {
    auto teksts = [this](QStringView f) {
        if (!qN_VALODAS.active() || qN_VALODAS.isEmpty()) return QString();
        const db::Value v = qN_VALODAS.field(f).value();
        return v.isBytes() ? TekstsNoBaitiem(v.toBytes()) : v.toString();
    };
    mLV_LONG->setPlainText(teksts(u"LV_LONG"));
    mEN->setPlainText(teksts(u"EN"));
    mRU->setPlainText(teksts(u"RU"));
    mADD_1->setPlainText(teksts(u"ADD_1"));
    mADD_2->setPlainText(teksts(u"ADD_2"));
    mADD_3->setPlainText(teksts(u"ADD_3"));
}

void Tn_valodas::FillFormsCmb() {
    // Clearing the box and adding items both change its text, so the text is kept aside and put
    // back last, even if it is no longer among the items.
    const QString teksts = cmbForma->currentText();
    cmbForma->clear();
    cmbForma->addItem(nvVisasFormas());
    db::Query q(
        *Sesija.ZOVADE_DB,
        QStringLiteral("SELECT DISTINCT FORM_NAME FROM N_VALODAS WHERE FORM_NAME IS NOT NULL ORDER BY 1"));
    for (q.open(); !q.eof(); q.next())
        cmbForma->addItem(q.field(0).asString());
    cmbForma->setEditText(teksts);
}

void Tn_valodas::FillComponentsCmb() {
    const QString teksts = cmbComponentName->currentText();
    cmbComponentName->clear();
    const QString forma = cmbForma->currentText();
    // Components are offered only for a chosen form; without one the box has no items. Its text is
    // restored in either case, and AtjaunotSarakstu goes on filtering by it.
    if (!forma.isEmpty() && forma != nvVisasFormas()) {
        cmbComponentName->addItem(nvVisasKomponentes());
        db::Query q(*Sesija.ZOVADE_DB, QStringLiteral("SELECT COMPONENT_NAME FROM N_VALODAS WHERE "
                                                      "FORM_NAME=:F ORDER BY COMPONENT_NAME"));
        q.setParam(u"F", forma);
        for (q.open(); !q.eof(); q.next())
            cmbComponentName->addItem(q.field(0).asString());
    }
    cmbComponentName->setEditText(teksts);
}

void Tn_valodas::cmbFormaCloseUp() {
    // Refills the components of the chosen form first; the reload then reads the text that this
    // leaves in the component box.
    FillComponentsCmb();
    AtjaunotSarakstu(0);
}

void Tn_valodas::cmbComponentNameCloseUp() {
    AtjaunotSarakstu(0);
}

// Only changes the sort text and reloads. A preview column such as SHEN is kept in Kartiba and
// marked in the grid, though the list itself then comes unsorted.
void Tn_valodas::grdN_VALODASTitleClick(const QString& lauks) {
    Kartiba = ValodasKartibaPecKlikska(Kartiba, lauks);
    AtjaunotSarakstu(0);
}

void Tn_valodas::BtEditClick() {
    // IestatitPogas does not look at whether the list has rows, so an empty list is turned away
    // here.
    if (!VarLabot || qN_VALODAS.isEmpty()) return;
    qN_VALODAS.edit();
    IestatitPogas();
    // Comes after IestatitPogas because edLV is disabled until then, and a disabled widget cannot
    // take the focus.
    edLV->setFocus();
}

// Takes the memos into the row and stores it. LV and NOT_UPDATE need no copying, as their controls
// are linked to the data set. Errors are not caught here: the click handler in the constructor
// reports them.
void Tn_valodas::BtSaveClick() {
    if (!qN_VALODAS.editing()) return;
    // LV_LONG and ADD_1 to ADD_3 are set as UTF-8 bytes, the form in which the list's statement
    // reads them; EN and RU are read and set as text.
    qN_VALODAS.field(u"LV_LONG").setValue(mLV_LONG->toPlainText().toUtf8());
    qN_VALODAS.field(u"EN").setValue(mEN->toPlainText());
    qN_VALODAS.field(u"RU").setValue(mRU->toPlainText());
    qN_VALODAS.field(u"ADD_1").setValue(mADD_1->toPlainText().toUtf8());
    qN_VALODAS.field(u"ADD_2").setValue(mADD_2->toPlainText().toUtf8());
    qN_VALODAS.field(u"ADD_3").setValue(mADD_3->toPlainText().toUtf8());
    if (!qN_VALODAS.pendingChanges()) {
        qN_VALODAS.cancel(); // an untouched row stays as stored, its empty texts NULL
        IestatitPogas();
        return;
    }
    // commit() is reached only when post() succeeded. If it throws, control leaves for the click
    // handler with the commit not made and the buttons unchanged.
    db::SaveScope save(*Sesija.ZOVADE_DB);
    qN_VALODAS.post();
    save.commit();
    IestatitPogas();
}

// Creates each registered window that does not exist yet, with this window as its owner. Those
// already open are left alone, so a repeated run after a stop or an error goes on with the ones
// still to be made.
void Tn_valodas::Visuformudatuielasana1Click() {
    try {
        // each window made is whole: a stop leaves those made so far, as an error does
        const auto& logi = RegisteredWindows();
        if (!ui::runJob(this, QStringLiteral("Lokalizācijas dati"), [&](ui::IProgress& p) {
                p.setRange(int(logi.size()));
                for (const auto& [nosaukums, logs] : logi) {
                    p.tick();
                    if (!logs.exists()) logs.create(this);
                }
            }))
            return;
    } catch (const std::exception& e) {
        // the windows made so far stay; the rest are not made
        const auto* k = dynamic_cast<const core::Error*>(&e);
        MyErrorHandle(Sesija, QStringLiteral("Tn_valodas::Visuformudatuielasana1Click"),
                      k ? k->message() : QString::fromLocal8Bit(e.what()));
        return;
    }
    ui::msg().show(TranslateLine(QStringLiteral("n_valodas"), QStringLiteral("VisasFormas1"),
                                 QStringLiteral("Lokalizācijas dati sagatavoti !!!")));
}

void Tn_valodas::EksportsuzXLSX1Click() {
    // the clerk chooses where, as for the other exports; cancelled, nothing is written
    const QString cels = EksportaVieta(QStringLiteral("Kur saglabāt eksporta failu ?"), nvEksportaFails,
                                       QStringLiteral("XLSX faili|*.XLSX"));
    if (cels.isEmpty()) return;
    // Stays false unless the job ran to its end and the writer reported success, so the closing
    // message below cannot follow an error.
    bool izdevas = false;
    try {
        // Exports the window's own data set, so the file holds the rows by the present filters and
        // order, not the whole table.
        if (!ui::runJob(this, QFileInfo(cels).fileName(),
                        [&](ui::IProgress& p) { izdevas = EksportetValodas(qN_VALODAS, cels, p); }))
            return;
    } catch (const core::Error& e) {
        MyErrorHandle(Sesija, QStringLiteral("Tn_valodas::EksportsuzXLSX1Click"), e.message(), e.detail());
    }
    // Reached with false after the error reported above, or when the writer stopped short, which
    // has been reported too; a further message is not needed.
    if (!izdevas) return;
    ui::msg().show(TranslateLine(QStringLiteral("n_valodas"), QStringLiteral("EksportsuzXLSX1Click1"),
                                 QStringLiteral("Izveidots eksporta fails")) +
                   QLatin1Char(' ') + QDir::toNativeSeparators(DokumentuIzvade::PilnsCels(cels)));
}

void Tn_valodas::ImportetXLSX(int rezims) {
    const QString fails = ui::files().openFile(QStringLiteral("Kur atrodas EXCEL fails ?"),
                                               QStringLiteral("XLSX faili|*.XLSX"));
    if (fails.isEmpty()) return;
    try {
        // Tells a job that was stopped at work from one whose body never ran: only the first gets
        // the message about saved lines.
        bool sakts = false;
        int saglabatas = 0;
        if (!ui::runJob(this, QFileInfo(fails).fileName(),
                        [&](ui::IProgress& p) {
                            sakts = true;
                            ImportetValodas(
                                *Sesija.ZOVADE_DB, Sesija.LietotajaDati(), fails, rezims,
                                [&](int r) { saglabatas = r; }, p);
                        }) &&
            sakts)
            ui::msg().show(PartrauktsSaglabatas(saglabatas));
    } catch (const core::Error& e) {
        ui::msg().show(e.message());
    }
    // Done after success, stop and error alike, since batches committed before a stop remain in
    // the table. The forms are refilled because mode 2 can bring new form names.
    AtjaunotSarakstu(0);
    FillFormsCmb();
}

void Tn_valodas::ValodasuzClipboard1Click() {
    QByteArray saturs;
    // The block also limits the life of the busy sign, which ends before the file dialog or a
    // message opens.
    try {
        // the rows already shown, turned into text in memory
        ui::Busy busy;
        saturs = ValodasSkripts(qN_VALODAS);
    } catch (const core::Error& e) {
        MyErrorHandle(Sesija, QStringLiteral("Tn_valodas::ValodasuzClipboard1Click"), e.message(),
                      e.detail());
        return;
    }
    reg::RegKey k;
    QString cels;
    // A path stored by an earlier run is used without asking, and the file there is replaced. The
    // dialog comes only when none is stored, and cancelling it writes nothing.
    if (k.openKey(nvAtslega, false)) cels = k.readString(QStringLiteral("ValodasSqlPath"));
    if (cels.isEmpty())
        cels = ui::files().saveFile(QStringLiteral("Kur novietot valodas.sql failu ?"),
                                    QStringLiteral("SQL faili|*.SQL"), {}, QStringLiteral("valodas.sql"));
    if (cels.isEmpty()) return;
    QFile f(cels);
    // A short write counts as a failure. flush() is part of the test because data still in the
    // buffer may fail only when it goes to the disk, for instance when that is full.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(saturs) != saturs.size() ||
        !f.flush()) {
        ui::msg().show(TranslateLine(QStringLiteral("n_valodas"), QStringLiteral("FailsNeierakstas1"),
                                     QStringLiteral("Failu %1 nevar ierakstīt: %2"),
                                     {QDir::toNativeSeparators(cels), f.errorString()}));
        return;
    }
    f.close();
    // The path is stored only after the file has been written, so a newly chosen place that failed
    // is not remembered and the next run asks again.
    if (k.openKey(nvAtslega, true)) k.writeString(QStringLiteral("ValodasSqlPath"), cels);
}
