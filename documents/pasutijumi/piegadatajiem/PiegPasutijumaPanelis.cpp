/*
 * Runs the part of a window that shows one supplier's orders and lets the user edit their rows.
 * Data flows one way: the supplier in klients decides the list in cmbPasutNr, the chosen order
 * becomes the ISPASPAV parameter of rindas, and the current row of rindas fills the edit fields
 * through laukos. Edits go back through saglabat. veidot must run before the other methods,
 * because it creates the controls and sets the query they use, and mainits tells the owner about a
 * reloaded list or a deleted row.
 */
#include "documents/pasutijumi/piegadatajiem/PiegPasutijumaPanelis.h"
#include "common/data/Accessors.h"
#include "common/data/MainFormDati.h"
#include "common/data/Vaicajumi.h"
#include "common/data/Valodas.h"
#include "documents/pasutijumi/piegadatajiem/PiegadatajuRegistrs.h"
#include "platform/core/NumberFormat.h"
#include "platform/ui/FieldSpec.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Messages.h"
#include "sesija/Tiesibas.h"
#include "sesija/Vaicajumi.h"
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// The three rights are read once, here, so a right changed later has no effect on an existing
// panel. ZOVADE_DB is dereferenced at once and must already be set.
PiegPasutijumaPanelis::PiegPasutijumaPanelis(TMainFormDati& dati)
    : Sesija(dati), varJauns(IrTiesibas(dati, QStringLiteral("17"), 2)),
      varLabot(IrTiesibas(dati, QStringLiteral("17"), 1)),
      varDzest(IrTiesibas(dati, QStringLiteral("17"), 3)), rindas(*dati.ZOVADE_DB, dati.LietotajaDati()) {}

// Adds everything to the caller's layout from top to bottom. The owner passes arArtikulaNr to get
// the article number field and column; without it edRindasArtNr is not created, and later code
// tests that pointer. No click handler is attached to btNewPasut here: a new order is made through
// jauns, whose caller chooses noMinimuma.
void PiegPasutijumaPanelis::veidot(QWidget* p, QVBoxLayout* lay, const QString& rezgis,
                                   const QString& dzestTeksts, bool arArtikulaNr) {
    auto* r1 = new QHBoxLayout;
    btPasutPiegadatajs = new QPushButton(QStringLiteral("&Piegādātājs"), p);
    btPasutPiegadatajs->setObjectName(QStringLiteral("btPasutPiegadatajs"));
    shPasutPieg = new QLineEdit(p);
    shPasutPieg->setObjectName(QStringLiteral("shPasutPieg"));
    shPasutPieg->setReadOnly(true);
    r1->addWidget(btPasutPiegadatajs);
    r1->addWidget(shPasutPieg, 1);
    lay->addLayout(r1);
    auto* gr = new QGroupBox(QStringLiteral("Pasūtījums :"), p);
    gr->setObjectName(QStringLiteral("grPasutijums"));
    auto* gl = new QHBoxLayout(gr);
    cmbPasutNr = new QComboBox(gr);
    cmbPasutNr->setObjectName(QStringLiteral("cmbPasutNr"));
    cmbPasutNr->setEditable(true);
    cmbPasutNr->setMinimumContentsLength(26);
    btNewPasut = new QPushButton(QStringLiteral("Jauns pasūtījums"), gr);
    btNewPasut->setObjectName(QStringLiteral("btNewPasut"));
    btNewPasut->setEnabled(varJauns);
    gl->addWidget(cmbPasutNr, 1);
    gl->addWidget(btNewPasut);
    lay->addWidget(gr);
    grid = new ui::Grid(p, rezgis);
    lay->addWidget(grid, 1);

    apaksa = new QGridLayout;
    int kol = 0;
    // Places a label and its field side by side and moves kol on by two, so consecutive calls fill
    // a row from left to right. addFields creates the edit, so it must come before setBuddy uses
    // the pointer.
    auto lauks = [&](QLineEdit*& e, const char* vards, const char* teksts, int rinda) {
        auto* l = new QLabel(QString::fromUtf8(teksts), p);
        l->setObjectName(QString::fromLatin1(vards) + QStringLiteral("Label"));
        ui::addFields(p, {{&e, vards}});
        l->setBuddy(e);
        apaksa->addWidget(l, rinda, kol);
        apaksa->addWidget(e, rinda, kol + 1);
        kol += 2;
    };
    lauks(edRindasDaudzums, "edRindasDaudzums", "Pasūt. daudz.", 0);
    lauks(edRindasCena, "edRindasCena", "Cena bez PVN", 0);
    if (arArtikulaNr) lauks(edRindasArtNr, "edRindasArtNr", "Artik.Nr", 0);
    // Starts the second row at column 2, so the sum label and field take columns 2 and 3, right
    // under the price, and the delete button lands in column 4.
    kol = 2;
    lauks(shSumma, "shSumma", "Summa", 1);
    shSumma->setReadOnly(true);
    // Room for ten digits and two decimals in the current font, plus 16 pixels for the frame and
    // margins.
    shSumma->setMinimumWidth(shSumma->fontMetrics().horizontalAdvance(QStringLiteral("9999999999.99")) + 16);
    btDzestNoPasut = new QPushButton(dzestTeksts, p);
    btDzestNoPasut->setObjectName(QStringLiteral("btDzestNoPasut"));
    apaksa->addWidget(btDzestNoPasut, 1, kol);
    lay->addLayout(apaksa);

    rindas.setSelectSql(PiegRinduSql());
    rindas.addCalcField(QStringLiteral("ShArtikuls"), db::FieldType::Text, 100);
    // Works out the article text for each row from ISPRECE and ARTIKULA_NR. The lookup uses the
    // data set's own connection, so the lambda needs to capture nothing.
    rindas.onCalcFields = [](db::DataSet& ds) {
        ds.field(u"ShArtikuls")
            .setValue(PiegRindasArtikuls(*ds.connection(), ds.field(u"ISPRECE").asInt(),
                                         ds.field(u"ARTIKULA_NR").asInt()));
    };
    rindas.setDisplayFormat(u"CENA", QStringLiteral("#0.000"));
    // Moving to another row refreshes the edit fields, so they show the row that saglabat would
    // write to.
    rindas.afterScroll = [this](db::DataSet&) { laukos(); };
    std::vector<ui::ColumnSpec> kolonnas = {
        {QStringLiteral("ShArtikuls"), QStringLiteral("Artikuls")},
        {QStringLiteral("GNOS"), QStringLiteral("Nosaukums")},
        {QStringLiteral("APSTIPRIN_DAUDZ"), QStringLiteral("Pasūt. daudz.")},
        {QStringLiteral("CENA"), QStringLiteral("Cena bez PVN"), 0, 0, QStringLiteral("#0.000")}};
    if (arArtikulaNr)
        kolonnas.push_back(
            {QStringLiteral("ARTIKULA_NR"), QStringLiteral("Artik.Nr"), 0, 0, QStringLiteral("#0")});
    grid->setColumns(kolonnas);
    grid->bind(rindas);

    // p is the context object, so Qt drops these connections when p is destroyed. The handlers
    // capture this, so the panel must live at least as long as p.
    QObject::connect(btPasutPiegadatajs, &QPushButton::clicked, p, [this, p] { izvelePiegadataju(p); });
    // activated fires only on a choice by the user, not on setCurrentIndex. Code that selects an
    // order itself therefore has to call ShowGridPasutijumi afterwards.
    QObject::connect(cmbPasutNr, &QComboBox::activated, p, [this] { ShowGridPasutijumi(); });
    QObject::connect(cmbPasutNr->lineEdit(), &QLineEdit::returnPressed, p, [this] { ShowGridPasutijumi(); });
    QObject::connect(btDzestNoPasut, &QPushButton::clicked, p, [this] { dzest(); });
    for (QLineEdit* e : {edRindasDaudzums, edRindasCena, edRindasArtNr})
        if (e) QObject::connect(e, &QLineEdit::editingFinished, p, [this] { saglabat(); });
}

// The order of steps matters: FillPasutNr queries by the new klients, and ShowGridPasutijumi then
// reads the order that FillPasutNr selected.
void PiegPasutijumaPanelis::izvelePiegadataju(QWidget* p) {
    klients = PickKey(Window("n_klientSaraksts"), p, klients);
    shPasutPieg->setText(
        GetNotUseString(Sesija, QStringLiteral("N_KLIENT"), klients, QStringLiteral("GNOS")));
    FillPasutNr();
    ShowGridPasutijumi();
}

// Rebuilds the list for klients and selects its first order. Each item carries its isn as data,
// which jauns uses to find an order again. It does not load the rows; callers do that next.
void PiegPasutijumaPanelis::FillPasutNr() {
    cmbPasutNr->clear();
    cmbPasutNr->setEditText(QString());
    for (const PasutNrVienums& v : PiegPasutNrSaraksts(*Sesija.ZOVADE_DB, klients))
        cmbPasutNr->addItem(v.teksts, v.isn);
    if (cmbPasutNr->count() > 0) cmbPasutNr->setCurrentIndex(0);
}

int PiegPasutijumaPanelis::pasutijums() const {
    return PiegIzveletaisPasutijums(cmbPasutNr);
}

// Closes the old rows first, so the new parameter takes effect on open. With no order chosen (h of
// 0 or less) the data set stays closed and the grid has no rows.
void PiegPasutijumaPanelis::ShowGridPasutijumi() {
    rindas.close();
    const int h = pasutijums();
    if (h > 0) {
        rindas.setParam(QStringLiteral("ISPASPAV"), h);
        rindas.open();
        shSumma->setText(PiegPasutijumaSumma(*Sesija.ZOVADE_DB, h));
    }
    // Needed even though afterScroll calls it too: when nothing was opened, this call is what
    // blanks and disables the fields.
    laukos();
    if (mainits) mainits();
}

// Checks the right itself, so a call that does not come from the disabled button is stopped as
// well. On an error the message is shown and the current list and rows stay as they were.
void PiegPasutijumaPanelis::jauns(bool noMinimuma) {
    if (!varJauns) return;
    const PiegJaunsRezultats r =
        PiegJaunsNoRegistra(*Sesija.ZOVADE_DB, Sesija.LietotajaDati(), klients, noMinimuma);
    if (r.kluda) {
        PiegRaditKludu(r.kluda);
        return;
    }
    FillPasutNr();
    // FillPasutNr has just selected the first order, so the new one is looked up by its isn. If
    // findData returns -1, the first order stays selected.
    const int i = cmbPasutNr->findData(r.isn);
    if (i >= 0) cmbPasutNr->setCurrentIndex(i);
    ShowGridPasutijumi();
}

// active() is tested first, so isEmpty() is never asked of a closed data set.
bool PiegPasutijumaPanelis::irRindas() const {
    return rindas.active() && !rindas.isEmpty();
}

// The right is enforced here, since veidot leaves the button enabled for everyone. A row whose ISN
// is 0 or less is not deleted.
void PiegPasutijumaPanelis::dzest() {
    if (!varDzest || !irRindas() || rindas.field(u"ISN").asInt() <= 0) return;
    rindas.remove();
    rindas.refresh();
    if (mainits) mainits();
}

// Copies the current row into the fields, or blanks them when there is none. Typing is allowed
// only with a row present and the edit right. setText does not raise editingFinished, so filling
// the fields never starts a save.
void PiegPasutijumaPanelis::laukos() {
    const bool ir = irRindas();
    auto& d = rindas;
    edRindasDaudzums->setText(ir ? core::shortestText(d.field(u"APSTIPRIN_DAUDZ").asDouble()) : QString());
    edRindasCena->setText(ir ? core::formatFloat(u"0.000", d.field(u"CENA").asDouble()) : QString());
    if (edRindasArtNr)
        edRindasArtNr->setText(ir ? QString::number(d.field(u"ARTIKULA_NR").asInt()) : QString());
    for (QLineEdit* e : {edRindasDaudzums, edRindasCena, edRindasArtNr})
        if (e) e->setEnabled(ir && varLabot);
}

// Runs on editingFinished, that is on Enter and whenever a field loses focus, so it must cope with
// being called when nothing was typed.
void PiegPasutijumaPanelis::saglabat() {
    if (!varLabot || !irRindas()) return;
    const std::optional<double> d = core::parseNumber(edRindasDaudzums->text().trimmed());
    const std::optional<double> c = core::parseNumber(edRindasCena->text().trimmed());
    bool ok = true;
    // Without the article field the stored number is used, so ok stays true and the comparison
    // below finds no change. With the field, empty text fails toInt and is reported like any other
    // wrong number.
    const int a =
        edRindasArtNr ? edRindasArtNr->text().trimmed().toInt(&ok) : rindas.field(u"ARTIKULA_NR").asInt();
    if (!d || !c || !ok) {
        ui::msg().show(TranslateLine(QStringLiteral("PiegPasutijumaPanelis"),
                                     QStringLiteral("Navievadtspareizsskaitlis1"),
                                     QStringLiteral("Nav ievadīts pareizs skaitlis !!!")));
        // Puts the stored values back, so the rejected text does not remain beside the row.
        laukos();
        return;
    }
    // Tabbing through the fields ends here without a write: a quantity typed as "5" over a stored
    // 5.0 parses to the same value, and if the other two match as well, nothing is posted.
    if (*d == rindas.field(u"APSTIPRIN_DAUDZ").asDouble() && *c == rindas.field(u"CENA").asDouble() &&
        a == rindas.field(u"ARTIKULA_NR").asInt())
        return;
    rindas.edit();
    rindas.field(u"APSTIPRIN_DAUDZ").setValue(*d);
    rindas.field(u"CENA").setValue(*c);
    rindas.field(u"ARTIKULA_NR").setValue(a);
    rindas.post();
    // The sum is fetched from the database again, so it has to follow post().
    shSumma->setText(PiegPasutijumaSumma(*Sesija.ZOVADE_DB, pasutijums()));
}
