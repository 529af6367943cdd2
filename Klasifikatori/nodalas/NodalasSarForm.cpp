/*
 * Builds the department tree on top of the general classifier tree, which it steers through a
 * settings record and overridden methods. The subclass adds the filter for 3D rows, the printing
 * of 3D labels and a transfer mode that changes what is loaded. ParvietosanasRezims is the mode
 * asked for and IeladetaisRezims the mode of the rows now in the tree; a difference between them
 * calls for a reload. One tree is kept for the program and shared by all who ask for it.
 */
#include "Klasifikatori/nodalas/NodalasSarForm.h"
#include "Klasifikatori/nodalas/N_departEditForm.h"
#include "common/data/Atlase.h"
#include "common/data/MainFormDati.h"
#include "common/data/Valodas.h"
#include "common/logi/AtlasesSaraksti.h"
#include "common/logi/Izskats.h"
#include "common/logi/TulkotLogu.h"
#include "common/output/Dizainers.h"
#include "common/output/UzlimjuDati.h"
#include "platform/ui/Busy.h"
#include "platform/ui/FileDialogs.h"
#include "platform/ui/Messages.h"
#include <QAction>
#include <QCheckBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Settings for the base tree: the table, the captions of the two insert commands and the kind of
// right asked for. RakstitajaVeids::Nodalas is also what NodalasSaglabat passes, so tree and card
// fall under the same rights.
KokaVeids nodaluKoks() {
    KokaVeids v;
    v.tabula = QStringLiteral("N_DEPART");
    v.kods = QStringLiteral("03");
    v.jauns = QStringLiteral("Jauna nodaļa");
    v.jaunsZem = QStringLiteral("Jauna nodaļa (Zem esošās)");
    v.logsJauniem = true;
    v.logsDzesot = true;
    v.auditsJauniem = true;
    v.tiesibas = RakstitajaVeids::Nodalas;
    return v;
}

} // namespace

TNodalasSar::TNodalasSar(QWidget* owner, TMainFormDati& dati)
    : TKlasifikatoraKoks(owner, dati, QStringLiteral("NodalasSar"), nodaluKoks()) {
    setWindowTitle(QStringLiteral("Nodaļu/Noliktavu saraksts"));
    btPrint = new QPushButton(QStringLiteral("Drukāt 3D"), this);
    btPrint->setObjectName(QStringLiteral("btPrint"));
    connect(btPrint, &QPushButton::clicked, this, [this] { btPrintClick(); });
    // Counts from the end of the button row to keep its last two items last: with 6 items the
    // button goes in at index 4.
    m_rikjosla->insertWidget(m_rikjosla->count() - 2, btPrint);
    chkAri3D = new QCheckBox(QStringLiteral("Rādīt arī 3D ierakstus"), this);
    chkAri3D->setObjectName(QStringLiteral("chkAri3D"));
    connect(chkAri3D, &QCheckBox::clicked, this, [this] { chkAri3DClick(); });
    m_izkartojums->addWidget(chkAri3D);
    ParvietotUzPirmo = new QAction(QStringLiteral("Pārvietot doto nodaļu uz pirmo līmeni"), TreeView1);
    ParvietotUzPirmo->setObjectName(QStringLiteral("Prvietotdotogrupuuzpirmolmeni1"));
    connect(ParvietotUzPirmo, &QAction::triggered, this, [this] { Prvietotdotogrupuuzpirmolmeni1Click(); });
    TreeView1->addAction(ParvietotUzPirmo);
    // Hands the same action to the base class through its own pointer; there is one menu entry,
    // not two.
    UzPirmoLimeni = ParvietotUzPirmo;
    TreeView1->setContextMenuPolicy(Qt::ActionsContextMenu);
    if (Sesija.ZOVADE_DB) TranslateForm(this);
}

void TNodalasSar::created() {
    // opened before a database is attached (the window list at start-up), it waits for one
    if (Sesija.ZOVADE_DB) KokaLabotPasasVecakus(*Sesija.ZOVADE_DB, Sesija.LietotajaDati(), m_veids);
    UzstaditFontu(this);
}

// Adds the mode to the base class's own reasons for loading. Without it, a tree filled as the
// ordinary register would be shown unchanged to a caller who wants the transfer picker.
bool TNodalasSar::jaIelade() {
    return TKlasifikatoraKoks::jaIelade() || ParvietosanasRezims != IeladetaisRezims;
}

void TNodalasSar::ieladet() {
    IeladetKokuAgentiNodalas(*Sesija.ZOVADE_DB, Sesija.LietotajaDati(), QStringLiteral("N_DEPART"), TreeView1,
                             0, 0, chkAri3D->isChecked(), ParvietosanasRezims);
}

// The mode is recorded after the base call. Stored earlier, it would equal the wanted mode at once
// and jaIelade could no longer notice the change.
void TNodalasSar::activated() {
    TKlasifikatoraKoks::activated();
    IeladetaisRezims = ParvietosanasRezims;
}

// Reloads directly, since jaIelade does not look at the check box. The mode is recorded here too,
// or a pending mode change would cause a second load at the next activation.
void TNodalasSar::chkAri3DClick() {
    ui::Busy busy;
    TreeView1->clear();
    ieladet();
    IeladetaisRezims = ParvietosanasRezims;
}

void TNodalasSar::raditKarti(qint64 isn) {
    Tn_departEdit* karte = CreateN_departEdit(this, Sesija);
    karte->NodalasISN = isn;
    // The test for 0 matters because a new row is also passed as 0: with JaunaISN 0 and isn 0 the
    // flag stays false, with both at 57 it is true. The card hands the flag to the save, where it
    // decides between the new right and the edit right.
    karte->TikkoIevietota = JaunaISN != 0 && isn == JaunaISN;
    karte->showModal();
}

QString TNodalasSar::parvietotNedrikst() const {
    return TranslateLine(QStringLiteral("NodalasSar"), QStringLiteral("TreeView1EndDrag1"),
                         QStringLiteral("Jums nav tiesības pārvietot nodaļas !!!"));
}

QString TNodalasSar::dzestArBerniem() const {
    return TranslateLine(QStringLiteral("NodalasSar"), QStringLiteral("btDzestClick1"),
                         QStringLiteral("Dzēst nedrīkst, dotajai nodaļai ir pakārtotās nodaļas !!!"));
}

// Supplies only the translated question and caption; the base class's uzPirmoLimeni does the rest.
void TNodalasSar::Prvietotdotogrupuuzpirmolmeni1Click() {
    uzPirmoLimeni(TranslateLine(QStringLiteral("NodalasSar"), QStringLiteral("ParvietotGrupuQ1"),
                                QStringLiteral("Vai tiešām vēlaties pārvietot šo nodaļu uz pirmo līmeni ?")),
                  TranslateLine(QStringLiteral("NodalasSar"), QStringLiteral("ParvietotGrupuQ2"),
                                QStringLiteral("Nodaļu pārvietošana")));
}

void TNodalasSar::btPrintClick() {
    const QString izkartojums =
        ui::files().openFile(QStringLiteral("Izvēlaties atskaites šablonu"),
                             QStringLiteral("QR2 faili (*.QR2 *.qr2)"), QStringLiteral("Nodalas3D.qr2"));
    // An empty name means the file choice was cancelled, and nothing is read or printed.
    if (izkartojums.isEmpty()) return;
    QRDesignReport(*Sesija.ZOVADE_DB, PlauktuZimjuDati(*Sesija.ZOVADE_DB, Sesija.LietotajaDati(), 9, {}),
                   nullptr, 1, false, 0, 0, izkartojums, QString(), false,
                   [](const QString& t) { ui::msg().show(t); });
}

namespace {
TNodalasSar* nodalasSarLogs = nullptr;
}

// Does not create anything, so callers must be ready for null until CreateNodalasSar has run.
TNodalasSar* NodalasSar() {
    return nodalasSarLogs;
}

TNodalasSar* CreateNodalasSar(QWidget* owner, TMainFormDati& dati) {
    // The file's pointer is passed for getOrCreate to fill, which is how NodalasSar finds the same
    // window later.
    TNodalasSar* s = ui::getOrCreate(nodalasSarLogs, owner, dati);
    CreateN_departEdit(s, dati);
    return s;
}
