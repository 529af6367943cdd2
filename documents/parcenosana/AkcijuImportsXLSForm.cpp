/*
 * Collects the settings of the promotion import in a window, runs it and shows its progress and
 * errors. The column numbers, the file and the stock option are read from the registry in the
 * constructor and written back in the destructor; the department tree is filled on the first
 * activation. A click on the import button turns the edits and the checked departments into
 * arguments for AkcijuImports, which reports back through RakstitProcesa. The widgets' object
 * names matter, because a refused check names the widget that should get the focus.
 */
#include "documents/parcenosana/AkcijuImportsXLSForm.h"
#include "common/data/Kludas.h"
#include "common/data/MainFormDati.h"
#include "common/logi/AtlasesSaraksti.h"
#include "common/logi/Izskats.h"
#include "common/logi/TulkotLogu.h"
#include "platform/core/Error.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/Busy.h"
#include "platform/ui/FileDialogs.h"
#include "platform/ui/Messages.h"
#include "sesija/Kludas.h"
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// The window RaditAkcijuImportsXLS hands out; the destructor sets it back to null so that a
// destroyed window is not handed out again.
TAkcijuImportsXLS* aiRegistrs = nullptr;

QString aiAtslega() {
    return reg::root() + QStringLiteral("\\AkcijuImportsXLS");
}

// The column edits with their registry values.
std::vector<std::pair<QLineEdit*, const char*>> aiLauki(TAkcijuImportsXLS* f) {
    // The constructor and the destructor both go through this list, so a column is read and
    // written under the same name. It dereferences the form's edits, which therefore have to exist
    // before it is called.
    return {{f->edArtikuls, "Artikuls"},
            {f->edNosaukums, "Nosaukums"},
            {f->edLitraza, "Litraza"},
            {f->edIepCenaDatNo, "IepCenaDatumsNo"},
            {f->edIepCenaDatLidz, "IepCenaDatumsLidz"},
            {f->edAkcijaNo, "AkcijaNo"},
            {f->edAkcijaLidz, "AkcijaLidz"},
            {f->edAkcijaVeids, "AkcijaVeids"},
            {f->edCena, "Cena"},
            {f->edIepCena, "IepCena"}};
}

// Sets the state on the whole branch below `mezgls`, not on the node itself. Run from itemChanged,
// it makes the children send the signal in turn; this dies out because an item whose state does
// not change sends none.
void aiAtzimet(QTreeWidgetItem* mezgls, Qt::CheckState s) {
    for (int i = 0; i < mezgls->childCount(); ++i) {
        mezgls->child(i)->setCheckState(0, s);
        aiAtzimet(mezgls->child(i), s);
    }
}

// A node is taken for its own mark, and its children are visited whether it is checked or not, so
// a single checked department deep in the tree is found. The number comes from the item's user
// data.
void aiAtzimetie(QTreeWidgetItem* mezgls, std::vector<int>& r) {
    if (mezgls->checkState(0) == Qt::Checked) r.push_back(mezgls->data(0, Qt::UserRole).toInt());
    for (int i = 0; i < mezgls->childCount(); ++i)
        aiAtzimetie(mezgls->child(i), r);
}

} // namespace

// Order matters here: the edits are created with their default columns, the form is translated,
// and stored values then replace the defaults.
TAkcijuImportsXLS::TAkcijuImportsXLS(QWidget* owner, TMainFormDati& dati)
    : ui::Form(owner, QStringLiteral("AkcijuImportsXLS")), Sesija(dati) {
    setWindowTitle(QStringLiteral("Akciju imports no XLS"));
    auto* g = new QGridLayout(this);
    // Creates a label with its edit and gives the edit back through `e`. Each logical column takes
    // two grid columns: kol 1 puts the label in column 2 and the edit in column 3.
    auto lauks = [&](QLineEdit*& e, const char* nos, const char* teksts, const char* noklusetais, int rinda,
                     int kol) {
        auto* l = new QLabel(QString::fromUtf8(teksts), this);
        e = new QLineEdit(QString::fromLatin1(noklusetais), this);
        e->setObjectName(QString::fromLatin1(nos));
        l->setBuddy(e);
        g->addWidget(l, rinda, kol * 2);
        g->addWidget(e, rinda, kol * 2 + 1);
    };
    // The default texts repeat the defaults of AkcijuImportaKolonnas; a change to one of them
    // belongs in both places.
    lauks(edArtikuls, "edArtikuls", "Artikuls (EAN) :", "5", 0, 0);
    lauks(edNosaukums, "edNosaukums", "Zovade nos. :", "6", 1, 0);
    lauks(edLitraza, "edLitraza", "Litrāža :", "7", 2, 0);
    lauks(edIepCenaDatNo, "edIepCenaDatNo", "Iep.cenas datums no :", "13", 3, 0);
    lauks(edIepCenaDatLidz, "edIepCenaDatLidz", "Iep.c.datums līdz:", "13", 4, 0);
    lauks(edAkcijaNo, "edAkcijaNo", "Akcijas sākums :", "21", 0, 1);
    lauks(edAkcijaLidz, "edAkcijaLidz", "Akcijas beigas :", "22", 1, 1);
    lauks(edAkcijaVeids, "edAkcijaVeids", "Akcijas veids :", "3", 2, 1);
    lauks(edCena, "edCena", "Akcijas cena :", "14", 3, 1);
    lauks(edIepCena, "edIepCena", "Iepirkuma cena :", "13", 4, 1);
    chkDaudzTekAtlik = new QCheckBox(QStringLiteral("Daudzums = tekošais atlikums"), this);
    chkDaudzTekAtlik->setObjectName(QStringLiteral("chkDaudzTekAtlik"));
    g->addWidget(chkDaudzTekAtlik, 5, 0, 1, 4);
    edFileName = new QLineEdit(this);
    edFileName->setObjectName(QStringLiteral("edFileName"));
    btGetFile = new QPushButton(QStringLiteral("Faila izvēle"), this);
    btGetFile->setObjectName(QStringLiteral("btGetFile"));
    g->addWidget(edFileName, 6, 0, 1, 3);
    g->addWidget(btGetFile, 6, 3);
    auto* nod = new QGroupBox(QStringLiteral("Nodaļas :"), this);
    trNodalas = new QTreeWidget(nod);
    // AkcijuImports names this tree when no department is checked. It sits inside a group box, and
    // findChild still reaches it because it searches nested widgets.
    trNodalas->setObjectName(QStringLiteral("trNodalas"));
    trNodalas->setHeaderHidden(true);
    (new QVBoxLayout(nod))->addWidget(trNodalas);
    auto* proc = new QGroupBox(QStringLiteral("Process :"), this);
    lstProcess = new QListWidget(proc);
    lstProcess->setObjectName(QStringLiteral("lstProcess"));
    (new QVBoxLayout(proc))->addWidget(lstProcess);
    g->addWidget(nod, 7, 0, 1, 2);
    g->addWidget(proc, 7, 2, 1, 2);
    btImports = new QPushButton(QStringLiteral("Importēt"), this);
    btImports->setObjectName(QStringLiteral("btImports"));
    btClose = new QPushButton(QStringLiteral("Aizvērt"), this);
    btClose->setObjectName(QStringLiteral("btClose"));
    g->addWidget(btImports, 8, 2);
    g->addWidget(btClose, 8, 3);
    connect(btGetFile, &QPushButton::clicked, this, [this] { btGetFileClick(); });
    connect(btImports, &QPushButton::clicked, this, [this] { btImportsClick(); });
    connect(btClose, &QPushButton::clicked, this, [this] { close(); });
    // a checked department takes its whole branch with it
    connect(trNodalas, &QTreeWidget::itemChanged, this,
            [](QTreeWidgetItem* m, int) { aiAtzimet(m, m->checkState(0)); });
    TranslateForm(this);
    reg::RegKey r;
    if (r.openKey(aiAtslega(), false)) {
        // One try covers the reads: a value that throws ends the reading, what was read before it
        // stays, and the rest keep their defaults.
        try {
            for (const auto& [e, v] : aiLauki(this))
                if (r.valueExists(QString::fromLatin1(v))) e->setText(r.readString(QString::fromLatin1(v)));
            if (r.valueExists(QStringLiteral("FileName")))
                edFileName->setText(r.readString(QStringLiteral("FileName")));
            if (r.valueExists(QStringLiteral("DaudzTekAtlik")))
                chkDaudzTekAtlik->setChecked(r.readBool(QStringLiteral("DaudzTekAtlik")));
        } catch (const core::Error&) {
        }
    }
    UzstaditFontu(this);
}

// The edits can still be read here, since Qt deletes child widgets after this body has run. The
// texts are stored as typed; turning them into numbers is left to the import.
TAkcijuImportsXLS::~TAkcijuImportsXLS() {
    reg::RegKey r;
    if (r.openKey(aiAtslega(), true)) {
        for (const auto& [e, v] : aiLauki(this))
            r.writeString(QString::fromLatin1(v), e->text());
        r.writeString(QStringLiteral("FileName"), edFileName->text());
        r.writeBool(QStringLiteral("DaudzTekAtlik"), chkDaudzTekAtlik->isChecked());
    }
    if (aiRegistrs == this) aiRegistrs = nullptr;
}

// The tree is loaded once and kept, so returning to the window does not lose the checked
// departments. A tree that came back empty is loaded again at the next activation.
void TAkcijuImportsXLS::activated() {
    if (trNodalas->topLevelItemCount() > 0) return;
    // Without the blocker, setting the states below would run the branch handler for item after
    // item while the tree is being prepared.
    const QSignalBlocker b(trNodalas);
    IeladetKokuAgentiNodalas(*Sesija.ZOVADE_DB, Sesija.LietotajaDati(), QStringLiteral("N_DEPART"), trNodalas,
                             0, 0, false, false);
    QTreeWidgetItemIterator it(trNodalas);
    // An item shows a check box only once it has a check state, so even the unchecked state has to
    // be set, at each level of the tree.
    for (; *it; ++it)
        (*it)->setCheckState(0, Qt::Unchecked);
}

// With jaunaRinda false the last line is replaced, so "Rinda : 40" takes the place of "Rinda : 20"
// and the counter does not fill the list. An empty list has no line to replace and gets a new one.
// The repaint is needed because the import keeps the event loop waiting.
void TAkcijuImportsXLS::RakstitProcesa(const QString& teksts, bool jaunaRinda) {
    if (jaunaRinda || lstProcess->count() == 0)
        lstProcess->addItem(teksts);
    else
        lstProcess->item(lstProcess->count() - 1)->setText(teksts);
    lstProcess->setCurrentRow(lstProcess->count() - 1);
    lstProcess->repaint();
}

void TAkcijuImportsXLS::btGetFileClick() {
    const QString f = ui::files().openFile(
        QStringLiteral("Kur atrodas EXCEL fails ?"),
        QStringLiteral("XLS faili (*.XLS *.xls);;XLSX faili (*.XLSX *.xlsx)"), edFileName->text());
    // An empty result means no file was chosen, and the path already entered stays.
    if (!f.isEmpty()) edFileName->setText(f);
}

// Errors come back in three forms and are told apart here: an exception from the import, a refused
// check with a widget to go to, and single rows that failed while the others were written.
void TAkcijuImportsXLS::btImportsClick() {
    AkcijuImportaKolonnas k;
    const std::pair<QLineEdit*, int*> kolonnas[] = {{edArtikuls, &k.Artikuls},
                                                    {edNosaukums, &k.Nosaukums},
                                                    {edLitraza, &k.Litraza},
                                                    {edIepCenaDatNo, &k.IepCenaDatumsNo},
                                                    {edIepCenaDatLidz, &k.IepCenaDatumsLidz},
                                                    {edAkcijaNo, &k.AkcijaNo},
                                                    {edAkcijaLidz, &k.AkcijaLidz},
                                                    {edAkcijaVeids, &k.AkcijaVeids},
                                                    {edCena, &k.Cena},
                                                    {edIepCena, &k.IepCena}};
    // Text that is no whole number, an empty edit and a negative number all become 0, the mark for
    // a column the sheet does not have: "14" gives 14, "N" and "-3" give 0. For the article or the
    // price the import then refuses to start.
    for (const auto& [e, v] : kolonnas)
        *v = qMax(0, e->text().trimmed().toInt());
    k.DaudzTekAtlik = chkDaudzTekAtlik->isChecked();
    std::vector<int> nodalas;
    // The top-level nodes are enough, as aiAtzimetie goes down by itself. The list follows the
    // tree's order, and the departments are imported in that order.
    for (int i = 0; i < trNodalas->topLevelItemCount(); ++i)
        aiAtzimetie(trNodalas->topLevelItem(i), nodalas);
    lstProcess->clear();
    AkcijuImportaRezultats r;
    try {
        // Declared inside the try so that the busy state has ended before the catch block reports
        // the error.
        ui::Busy busy;
        r = AkcijuImports(Sesija, Sesija.LietotajaDati(), Sesija.FirmasDati(), edFileName->text().trimmed(),
                          k, nodalas, [this](const QString& t, bool jauna) { RakstitProcesa(t, jauna); });
    } catch (const core::Error& e) {
        MyErrorHandle(Sesija, QStringLiteral("TAkcijuImportsXLS::btImportsClick"),
                      QString::fromUtf8(e.what()));
        return;
    }
    // Nothing was written in this case, so the user can correct the named field and start again. A
    // name that matches no widget leaves the focus where it is.
    if (r.kluda) {
        ui::msg().show(r.kluda->zina);
        if (QWidget* w = findChild<QWidget*>(r.kluda->fokuss)) w->setFocus();
        return;
    }
    // Reached after a finished import: the rows listed here failed one by one, each is reported on
    // its own, and the rows written beside them stay.
    for (const QString& k2 : r.kludas)
        MyErrorHandle(Sesija, QStringLiteral("TAkcijuImportsXLS::btImportsClick"), k2);
}

// Goes through the shared pointer, so a window that is still open is returned with its edits and
// checked departments.
TAkcijuImportsXLS* RaditAkcijuImportsXLS(QWidget* owner, TMainFormDati& dati) {
    return ui::getOrCreate(aiRegistrs, owner, dati);
}
