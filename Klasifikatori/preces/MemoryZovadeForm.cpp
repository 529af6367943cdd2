/*
 * Keeps a goods list in memory, fills it one goods item at a time, and prints labels or starts
 * transfer and repricing dialogs from its marked rows. AddPreceToMemory reads its input from
 * IsPrece, Daudzums and IsNodala, so these are set before the call. The rows are physically kept
 * in the order named by Indekss, and the grid marks are plain row numbers, so code that moves rows
 * also has to carry the marks over. The printing and dialog commands first copy the marked rows
 * from cdsSaraksts into cdsAtlasitie. The department comes from the selector, whose value 0 means
 * that none is chosen.
 */
#include "Klasifikatori/preces/MemoryZovadeForm.h"
#include "common/data/SakumaFaili.h"
#include "common/logi/IzkartojumaFails.h"
#include "platform/core/Clock.h"
#include "sesija/Tiesibas.h"

#include "Klasifikatori/preces/MemoryZovadeDati.h"
#include "Klasifikatori/preces/ParcenotFromMemForm.h"
#include "Klasifikatori/preces/ParvietotFromMemForm.h"
#include "Klasifikatori/preces/PrecesKomandasDarbs.h"
#include "common/data/MainFormDati.h"
#include "common/data/Tiesibas.h"
#include "common/data/Valodas.h"
#include "common/logi/Izskats.h"
#include "common/logi/TulkotLogu.h"
#include "common/output/Dizainers.h"
#include "common/output/UzlimjuDati.h"
#include "platform/core/CodePage.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include "platform/proc/Proc.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/Actions.h"
#include "platform/ui/FileDialogs.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Messages.h"
#include "platform/ui/RadioGroup.h"
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

// The destructor sets this back to null when it still points to the window being destroyed, so
// GetMemoryZovade does not hand out a dead window.
TMemoryZovade* MemoryZovade = nullptr;

TMemoryZovade* GetMemoryZovade(QWidget* owner, TMainFormDati& dati) {
    return ui::getOrCreate(MemoryZovade, owner, dati);
}

namespace {

// One key serves three places: the destructor writes the department and size, created() reads them
// back, and the Zebra branch of DrukatZimes reads ZebraKomanda from it.
const QString mzAtslega = QStringLiteral("Software\\Tolvern\\Kalnavo\\MemoryZovade");

// The button belongs to `w`, which deletes it, while the layout only places it. `teksts` is read
// as UTF-8 for the Latvian letters, while `vards` has to stay within Latin-1.
QPushButton* mzPoga(QWidget* w, QLayout* l, const char* vards, const char* teksts) {
    auto* b = new QPushButton(QString::fromUtf8(teksts), w);
    b->setObjectName(QLatin1String(vards));
    l->addWidget(b);
    return b;
}

QString mzTeksts(const char* forma, const char* atslega, const char* teksts) {
    return TranslateLine(QLatin1String(forma), QLatin1String(atslega), QString::fromUtf8(teksts));
}

} // namespace

TMemoryZovade::TMemoryZovade(QWidget* owner, TMainFormDati& dati)
    : ui::Form(owner, QStringLiteral("MemoryZovade")), Sesija(dati) {
    keepOwnSize();
    setWindowTitle(QStringLiteral("Zovade atmiņā"));
    resize(900, 520);
    auto* v = new QVBoxLayout(this);
    auto* augsa = new QHBoxLayout;
    augsa->addWidget(new QLabel(QStringLiteral("Nodaļa/noliktava :"), this));
    cmbNodala = new QComboBox(this);
    cmbNodala->setObjectName(QStringLiteral("cmbNodala"));
    cmbNodala->setMinimumContentsLength(20);
    augsa->addWidget(cmbNodala);
    // DrukatZimes goes by the position of these captions: 4 is the Zebra branch, 2 asks for a
    // layout file, and 0, 1 and 3 index its layout table. Reordering or inserting a caption means
    // changing those numbers too.
    rdForma = new ui::RadioGroup(this, QStringLiteral("rdForma"), QStringLiteral("Forma"),
                                 {QStringLiteral("Plauktu zīmes"), QStringLiteral("Etiķetes/Uzlīmes"),
                                  QStringLiteral("Brīvās formas"), QStringLiteral("Akciju plakāts"),
                                  QStringLiteral("Uz Zebra printera")},
                                 3);
    augsa->addWidget(rdForma, 1);
    v->addLayout(augsa);
    grdMemoryZovade = new ui::Grid(this, QStringLiteral("grdMemoryZovade"));
    grdMemoryZovade->setObjectName(QStringLiteral("grdMemoryZovade"));
    grdMemoryZovade->setMultiMark(true);
    v->addWidget(grdMemoryZovade, 1);
    auto* p = new QHBoxLayout;
    btPrint1Gab = mzPoga(this, p, "btPrint1Gab", "1 gab.");
    btPrintDaudzums = mzPoga(this, p, "btPrintDaudzums", "Ar norādīto daudz.");
    btReverss = mzPoga(this, p, "btReverss", "Reverss");
    btDzest = mzPoga(this, p, "btDzest", "Dzēst");
    btIelasitNoMemZovade = mzPoga(this, p, "btIelasitNoMemZovade", "Ielasīt no atmiņas");
    btDelMemZovade = mzPoga(this, p, "btDelMemZovade", "Dzēst no atmiņas");
    ui::needsRow(btDelMemZovade, grdMemoryZovade);
    btParvietot = mzPoga(this, p, "btParvietot", "Pārvietot");
    brParcenot = mzPoga(this, p, "brParcenot", "Pārcenot");
    p->addStretch();
    btClose = mzPoga(this, p, "btClose", "Aizvērt");
    v->addLayout(p);

    // The columns have to exist before the table is opened and the grid is bound to it.
    MemoryZovadeKolonnas(cdsSaraksts);
    cdsSaraksts.setKeyField(QStringLiteral("ISN"));
    for (const char* k : {"DAUDZUMS", "PARD_CENA", "CENA_NO", "CENA_UZ", "CENU_STARPIBA", "ATLIKUMS"})
        cdsSaraksts.setDisplayFormat(QString::fromLatin1(k), QStringLiteral("0.000"));
    cdsSaraksts.open();
    // The button states follow the current row from here on. komandas() touches the buttons
    // directly, so the hook is set only after they have been created.
    cdsSaraksts.afterScroll = [this](db::DataSet&) { komandas(); };
    grdMemoryZovade->bind(cdsSaraksts);
    grdMemoryZovade->setColumns({{"ARTIKULS", "ARTIKULS"},
                                 {"ARTIKULS2", "ARTIKULS2"},
                                 {"GNOS", "Nosaukums"},
                                 {"DAUDZUMS", "Daudzums"},
                                 {"PARD_CENA", "Cena"},
                                 {"AKCIJA_NO", "AkcijaNo"},
                                 {"CENA_NO", "Cena no"},
                                 {"CENA_UZ", "Cena uz"},
                                 {"CENU_STARPIBA", "Cenu starpība"},
                                 {"ATLIKUMS", "Atlikums"}});
    // The function reads Indekss when the grid asks, so a changed order needs no second call here.
    grdMemoryZovade->setBoldTitles(
        [this](const QString& lauks) { return MemoryZovadeIndeksaLauks(Indekss) == lauks; });

    connect(btPrint1Gab, &QPushButton::clicked, this, [this] { DrukatZimes(1); });
    connect(btPrintDaudzums, &QPushButton::clicked, this, [this] { DrukatZimes(0); });
    connect(btReverss, &QPushButton::clicked, this, [this] { btReverssClick(); });
    connect(btDzest, &QPushButton::clicked, this, [this] { btDzestClick(); });
    connect(btIelasitNoMemZovade, &QPushButton::clicked, this, [this] { btIelasitNoMemZovadeClick(); });
    connect(btDelMemZovade, &QPushButton::clicked, this, [this] { btDelMemZovadeClick(); });
    connect(btParvietot, &QPushButton::clicked, this, [this] { btParvietotClick(); });
    connect(brParcenot, &QPushButton::clicked, this, [this] { brParcenotClick(); });
    connect(btClose, &QPushButton::clicked, this, [this] { hide(); });
    grdMemoryZovade->titleClicked = [this](const QString& lauks) { grdMemoryZovadeTitleClick(lauks); };
    connect(cmbNodala, qOverload<int>(&QComboBox::activated), this, [this] { cmbNodalaCloseUp(); });
    // The window can be built without a database. The captions then stay as written above, and
    // komandas() keeps the transfer and repricing buttons disabled.
    if (Sesija.ZOVADE_DB) TranslateForm(this);
    komandas();
}

// The child widgets still exist here, because the base class deletes them after this body has run,
// so the selector can be read. The catch takes everything because an exception leaving a
// destructor would end the program.
TMemoryZovade::~TMemoryZovade() {
    try {
        reg::RegKey k;
        if (k.openKey(mzAtslega, true)) {
            k.writeInteger(QStringLiteral("Isnodala"), izveletaNodala());
            k.writeInteger(QStringLiteral("Height"), height());
            k.writeInteger(QStringLiteral("Width"), width());
        }
    } catch (...) {
        // a size that cannot be kept is not worth a message at exit
    }
    if (MemoryZovade == this) MemoryZovade = nullptr;
}

// Fills the selector first and restores the saved department afterwards, since findData can only
// find what is already in the list. The department's ISN is the item's data, which
// izveletaNodala() returns. The query needs its IS NULL part because in SQL a comparison of NULL
// with 'T' is not true and would drop those departments.
void TMemoryZovade::created() {
    db::Query q(*Sesija.ZOVADE_DB,
                QStringLiteral(
                    "SELECT ISN, GNOS FROM N_DEPART WHERE FLAG_3D IS NULL OR FLAG_3D <> 'T' ORDER BY GNOS"));
    for (q.open(); !q.eof(); q.next())
        cmbNodala->addItem(q.field(1).asString(), q.field(0).asInt());
    // The eleventh department is the default, or the last one when there are fewer: 4 departments
    // give index 3. An empty list gives -1, which izveletaNodala() reports as 0.
    cmbNodala->setCurrentIndex(std::min(10, cmbNodala->count() - 1));
    try {
        reg::RegKey k;
        if (k.openKey(mzAtslega, false)) {
            if (k.valueExists(QStringLiteral("Isnodala"))) {
                // A saved department that is no longer offered gives -1, and the default chosen
                // above remains.
                const int i = cmbNodala->findData(k.readInteger(QStringLiteral("Isnodala")));
                if (i >= 0) cmbNodala->setCurrentIndex(i);
            }
            if (k.valueExists(QStringLiteral("Height")))
                resize(width(), k.readInteger(QStringLiteral("Height")));
            if (k.valueExists(QStringLiteral("Width")))
                resize(k.readInteger(QStringLiteral("Width")), height());
        }
    } catch (...) {
        // the designed size and the eleventh department stay
    }
    UzstaditFontu(this);
}

// Setting the index from code does not emit the combo box's activated signal, so cmbNodalaCloseUp
// does not run and the rows are not refilled. An empty list, or a row without a department number
// of at least 1, changes nothing.
void TMemoryZovade::activated() {
    if (!cdsSaraksts.active() || cdsSaraksts.isEmpty()) return;
    const int nodala = cdsSaraksts.field(u"ISNODALA").asInt();
    if (nodala < 1 || nodala == izveletaNodala()) return;
    ui::msg().show(mzTeksts("MemoryZovade", "FormActivate", "Mainu nodaļu izvēlnē"));
    const int i = cmbNodala->findData(nodala);
    if (i >= 0) cmbNodala->setCurrentIndex(i);
    cmbNodala->setFocus();
}

int TMemoryZovade::izveletaNodala() const {
    return cmbNodala->currentIndex() < 0 ? 0 : cmbNodala->currentData().toInt();
}

// Besides checking, this sets IsNodala from the selector, and the callers rely on that value
// afterwards. ensureCreated() comes first because the selector is filled in created().
bool TMemoryZovade::irNodala() {
    ensureCreated();
    IsNodala = izveletaNodala();
    if (IsNodala > 0) return true;
    ui::msg().show(mzTeksts("Parcenosana", "BtSaveClick3", "Nav ievadīta nodaļa/noliktava !!!"));
    cmbNodala->setFocus();
    return false;
}

// Has to be called after rows are added or removed, as the buttons depend on whether the list is
// empty. The database is tested before the rights, so without one the rights are not asked for.
void TMemoryZovade::komandas() {
    const bool ir = cdsSaraksts.active() && !cdsSaraksts.isEmpty();
    for (QPushButton* b : {btPrint1Gab, btPrintDaudzums, btReverss, btDzest})
        b->setEnabled(ir);
    // new transfers and repricing acts need their rights
    const bool datubaze = Sesija.ZOVADE_DB;
    btParvietot->setEnabled(ir && datubaze && IrTiesibas(Sesija, QStringLiteral("13"), 2));
    brParcenot->setEnabled(ir && datubaze && IrTiesibas(Sesija, QStringLiteral("14"), 2));
}

// Sorts the rows by Indekss and puts the marks back on the same goods. `iezimetas` holds row
// numbers from before the sort, so callers collect them first.
void TMemoryZovade::sakartot(const std::vector<int>& iezimetas) {
    std::vector<int> seciba = MemoryZovadeSeciba(cdsSaraksts, Indekss);
    // The inverse of `seciba`: for an old row number it gives the new one. With seciba {2, 0, 1}
    // old row 2 comes first, so kur is {1, 2, 0} and a mark on old row 0 moves to row 1.
    std::vector<int> kur(seciba.size());
    for (size_t i = 0; i < seciba.size(); ++i)
        kur[size_t(seciba[i])] = int(i);
    MemoryZovadeParkartot(cdsSaraksts, seciba);
    grdMemoryZovade->clearMarks();
    // Numbers outside the list are skipped, so they cannot index past `kur`.
    for (const int r : iezimetas)
        if (r >= 0 && size_t(r) < kur.size()) grdMemoryZovade->markRow(kur[size_t(r)]);
}

// With ARTIKULS_ASC in force, a click on ARTIKULS gives ARTIKULS_DESC, and a click on GNOS gives
// GNOS_ASC. Indekss has to change before sakartot(), which sorts by it.
void TMemoryZovade::grdMemoryZovadeTitleClick(const QString& lauks) {
    const QString jauns = MemoryZovadeNakamaisIndekss(Indekss, lauks);
    if (jauns.isEmpty()) return; // a column without an order
    Indekss = jauns;
    sakartot(grdMemoryZovade->markedRows());
    grdMemoryZovade->showSortMark(lauks, Indekss.endsWith(QLatin1String("_ASC")));
}

// The leading :: is needed: inside the class the plain name finds this method, which takes no
// arguments, and not the free function that does the copying.
void TMemoryZovade::KopetIezimetas() {
    ::KopetIezimetas(cdsSaraksts, grdMemoryZovade->markedRows(), cdsAtlasitie);
}

// The dialog works on a pointer to cdsAtlasitie, so the marked rows are copied before it is handed
// over. Sagatavot() comes after the rows and the department have been set. An IsNodala of 0 falls
// back to the selector.
void TMemoryZovade::btParvietotClick() {
    KopetIezimetas();
    TParvietotFromMem* d = GetParvietotFromMem(this, Sesija);
    d->Atlasitie = &cdsAtlasitie;
    d->IsNodala = IsNodala == 0 ? izveletaNodala() : IsNodala;
    d->Sagatavot();
    d->showModal(this);
}

void TMemoryZovade::brParcenotClick() {
    KopetIezimetas();
    TParcenotFromMem* d = GetParcenotFromMem(this, Sesija);
    d->Atlasitie = &cdsAtlasitie;
    d->IsNodala = IsNodala == 0 ? izveletaNodala() : IsNodala;
    d->showModal(this);
}

// Always appends, without looking for a row that already holds the same goods. IsNodala, once
// taken from the selector, stays set for later calls until something changes it.
void TMemoryZovade::AddPreceToMemory() {
    ensureCreated();
    if (IsNodala == 0) IsNodala = izveletaNodala();
    // Taken before the append, so these numbers describe the list without the new row.
    const std::vector<int> iezimetas = grdMemoryZovade->markedRows();
    cdsSaraksts.append();
    // The fill below leaves the quantity alone, so it has to be set here.
    cdsSaraksts.field(u"DAUDZUMS").setValue(Daudzums);
    AizpilditAtminasRindu(*Sesija.ZOVADE_DB, Sesija.FirmasDati(), cdsSaraksts, IsPrece, IsNodala,
                          Sesija.PARDCENASAR, core::today());
    cdsSaraksts.post();
    // the new row takes its place in the order in force, after the rows equal to it
    const int vieta = MemoryZovadeVieta(cdsSaraksts, Indekss);
    // When the new row belongs at the end, nothing moves and the marks stay valid. Otherwise the
    // rows from `vieta` on shift down by one: with vieta 1, marks on rows 0 and 2 become 0 and 3.
    // The new row itself gets no mark.
    if (vieta < cdsSaraksts.count() - 1) {
        MemoryZovadeParceltPedejo(cdsSaraksts, vieta);
        grdMemoryZovade->clearMarks();
        for (const int r : iezimetas)
            grdMemoryZovade->markRow(r >= vieta ? r + 1 : r);
    }
    komandas();
}

// Passes each stored pair through the members AddPreceToMemory reads, so IsPrece and Daudzums end
// up holding the last pair. Rows added before a failure stay in the list.
void TMemoryZovade::btIelasitNoMemZovadeClick() {
    if (!irNodala()) return;
    PrecesKomandasDarbs(Sesija, "btIelasitNoMemZovadeClick", [this] {
        for (const auto& [prece, daudzums] : AtminasPreces(*Sesija.ZOVADE_DB, IsNodala)) {
            IsPrece = prece;
            Daudzums = daudzums;
            AddPreceToMemory();
        }
    });
}

// Removes the department's stored lists from the database. The rows already in this window are not
// touched.
void TMemoryZovade::btDelMemZovadeClick() {
    if (!irNodala()) return;
    PrecesKomandasDarbs(Sesija, "btDelMemZovadeClick",
                        [this] { DzestAtminasPreces(*Sesija.ZOVADE_DB, IsNodala); });
}

void TMemoryZovade::btReverssClick() {
    // The marks are copied before the loop, since the loop changes the very marks it compares
    // with. Of three rows with row 1 marked, rows 0 and 2 end up marked.
    const std::vector<int> bija = grdMemoryZovade->markedRows();
    const int tekosa = cdsSaraksts.row();
    for (int r = 0; r < cdsSaraksts.count(); ++r)
        grdMemoryZovade->markRow(r, std::find(bija.begin(), bija.end(), r) == bija.end());
    if (tekosa >= 0) cdsSaraksts.setRow(tekosa);
}

void TMemoryZovade::btDzestClick() {
    // Walking backwards needs ascending row numbers. With rows 1 and 3, removing 1 first would
    // turn row 3 into row 2, and the wrong goods would go.
    std::vector<int> rindas = grdMemoryZovade->markedRows();
    // from the last, so the row numbers before it stay
    for (auto it = rindas.rbegin(); it != rindas.rend(); ++it) {
        cdsSaraksts.setRow(*it);
        cdsSaraksts.remove();
    }
    komandas();
}

// Refills all rows for the newly chosen department and then sorts again, because prices and stock
// may change the order. The marks are remembered by goods ISN, not by row number, so they survive
// the new order. Quantities stay as they were.
void TMemoryZovade::cmbNodalaCloseUp() {
    std::vector<int> iezimetas = grdMemoryZovade->markedRows();
    QSet<int> preces;
    for (const int r : iezimetas)
        preces.insert(cdsSaraksts.value(r, u"ISN").toInt());
    IsNodala = izveletaNodala();
    if (IsNodala == 0) return; // nothing chosen: the rows stay as they are
    PrecesKomandasDarbs(Sesija, "cmbNodalaCloseUp", [this] {
        // The rows are not sorted until the loop is over, so the counter meets each row once.
        for (int r = 0; r < cdsSaraksts.count(); ++r) {
            cdsSaraksts.setRow(r);
            cdsSaraksts.edit();
            IsPrece = cdsSaraksts.field(u"ISN").asInt();
            AizpilditAtminasRindu(*Sesija.ZOVADE_DB, Sesija.FirmasDati(), cdsSaraksts, IsPrece, IsNodala,
                                  Sesija.PARDCENASAR, core::today());
            cdsSaraksts.post();
        }
    });
    // every row of a noted goods item marked again, the order in force restored
    iezimetas.clear();
    for (int r = 0; r < cdsSaraksts.count(); ++r)
        if (preces.contains(cdsSaraksts.value(r, u"ISN").toInt())) iezimetas.push_back(r);
    sakartot(iezimetas);
}

// Takes one of three routes: the Zebra file, the alternative label program, or a report layout.
// Only the report layout uses `kopijas`. The `return` statements inside the function passed to
// PrecesKomandasDarbs leave just that function.
void TMemoryZovade::DrukatZimes(int kopijas) {
    const std::vector<int> rindas = grdMemoryZovade->markedRows();
    if (rindas.empty()) {
        ui::msg().show(mzTeksts("MemoryZovade", "PrepareZime1", "Nav iezīmēta neviena prece !!!"));
        return;
    }
    const int forma = rdForma->itemIndex();
    const auto zinot = [](const QString& t) { ui::msg().show(t); };
    PrecesKomandasDarbs(Sesija, "DrukatZimes", [&] {
        KopetIezimetas();
        if (forma == 4) {
            QFile s(SakumaFails(QStringLiteral("Zebra.etl")));
            if (!s.open(QIODevice::ReadOnly)) {
                ui::msg().show(mzTeksts("MemoryZovade", "PrepareZime2",
                                        "Nav atrodams Zebras etiķešu šablons - fails Zebra.etl"));
                return;
            }
            const QStringList sablons = QString::fromUtf8(s.readAll()).split(QLatin1Char('\n'));
            QStringList tiras;
            for (QString l : sablons)
                tiras << l.remove(QLatin1Char('\r'));
            // A file ending in a line break leaves one empty piece after the split: "A\r\nB\r\n"
            // gives A, B and an empty string. That last piece is dropped so it does not add a
            // blank line for each label.
            if (!tiras.isEmpty() && tiras.last().isEmpty()) tiras.removeLast();
            const QString dati = QDir::current().filePath(QStringLiteral("zebra.dat"));
            QFile z(dati);
            if (!z.open(QIODevice::WriteOnly | QIODevice::Truncate))
                throw core::Error(QStringLiteral("Failu nevar ierakstīt: %1").arg(z.fileName()));
            z.write(core::toCp1257(ZebraDati(tiras, cdsSaraksts, rindas, core::today())));
            // Closed before the send program starts, so that everything written is in the file it
            // reads.
            z.close();
            // the printer's send program as the installation configured it, given the file; none: the
            // file alone is the result
            reg::RegKey k;
            const QString komanda = k.openKey(mzAtslega, false)
                                        ? k.readString(QStringLiteral("ZebraKomanda")).trimmed()
                                        : QString();
            if (!komanda.isEmpty() && !proc::run(komanda, {dati}, -1, QDir::currentPath()).started)
                throw core::Error(QStringLiteral("Nevar palaist programmu: %1").arg(komanda));
            return;
        }
        if (Sesija.PL_ZIMES_TIPS != 0) {
            // the alternative label program: one label per goods item whatever the copies
            std::vector<db::Value> preces;
            for (const int r : rindas)
                preces.push_back(cdsSaraksts.value(r, u"ISN"));
            CallAlternartPlZimes(
                *Sesija.ZOVADE_DB, Sesija.FirmasDati(),
                PlauktuZimjuDati(*Sesija.ZOVADE_DB, Sesija.LietotajaDati(), 4,
                                 db::Condition().add(QStringLiteral("N_KLPREC.ISN"), db::Op::In, preces), {},
                                 1.0),
                forma == 2 ? 6 : 1, 0, zinot);
            return;
        }
        // The slot for form 2 is null because that form asks for a file instead, and form 4 has
        // already returned. The clamp turns a radio group without a choice (-1) into the first
        // layout.
        static const char* const izkartojumi[] = {"PlauktuZimes.qr2", "Etiketes.qr2", nullptr,
                                                  "AkcijuPlakats.qr2"};
        QString izkartojums;
        if (forma == 2) {
            izkartojums = ui::files().openFile(
                mzTeksts("MemoryZovade", "BrivasFormas", "Kur atrodas plauktu zīmes/uzlīmes fails ?"),
                QStringLiteral("QR2 faili (*.QR2 *.qr2)"));
            // A cancelled file dialog gives an empty name and ends the printing without a message.
            if (izkartojums.isEmpty()) return;
        } else {
            izkartojums = IzkartojumaFails(QLatin1String(izkartojumi[std::clamp(forma, 0, 3)]));
            if (izkartojums.isEmpty()) return;
        }
        // the marked rows, repeated by their quantity when copies is 0
        QRDesignReport(*Sesija.ZOVADE_DB, {}, &cdsAtlasitie, kopijas, true, izveletaNodala(), 0, izkartojums,
                       QString(), false, zinot);
    });
}
