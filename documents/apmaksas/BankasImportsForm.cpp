/*
 * Builds the window that turns a bank statement file into booked payments, plus a second page that
 * keeps client and project codes. A reader button runs Lasit, which reads the chosen file into
 * Saraksts, gives the lines their defaults, matches them to clients and documents and shows them;
 * Apmaksat then hands the same list to the booking. Saraksts holds the data and the grid is only
 * its picture: row i shows line i, edits go into the line first, and the row is then drawn again
 * from it. The flag m_radu marks drawing done by the code, so that it is not taken for typing.
 * Options and column layout are read from the registry in the constructor and written back in the
 * destructor.
 */
#include "documents/apmaksas/BankasImportsForm.h"
#include "platform/core/DayNumber.h"

#include "common/data/Accessors.h"
#include "common/data/MainFormDati.h"
#include "common/data/Valodas.h"
#include "common/logi/TulkotLogu.h"
#include "documents/apmaksas/ApmaksuDati.h"
#include "documents/apmaksas/ApmaksuDialogi.h"
#include "documents/apmaksas/BankasKodejumi.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/Rounding.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/FileDialogs.h"
#include "platform/ui/Messages.h"
#include "platform/ui/RadioGroup.h"
#include "sesija/Tiesibas.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// One reader button with its file dialog. The title, dialog text and filter are decoded as UTF-8,
// so they may hold Latvian letters; the registry key and value names are decoded as Latin-1 and
// must stay plain.
struct LasitajaPoga {
    IzrakstaFormats formats;
    const char* virsraksts;
    const char* dialogs;
    const char* filtrs;
    const char* atslega; // registry key and value of the file chosen last
    const char* vertiba;
};
// The order here is the order of the buttons. Lasit looks up its row by format and uses it without
// a test, so a format passed to Lasit must have a row in this table. The key and value names
// decide where the last path is found again; renaming one loses the remembered path.
const LasitajaPoga lasitajuPogas[] = {
    {IzrakstaFormats::SwedLV, "Swedbank LV CSV", "Kur atrodas Swedbank LV katalogs ?", "", "HansaPlus",
     "Dir"},
    {IzrakstaFormats::FidaVista, "FidaVista", "Kur atrodas FidaVista xml fails ?", "", "FidaVista", "TXTDir"},
    {IzrakstaFormats::RIB, "RIB CSV", "Kur atrodas RIB CSV fails ?", "", "RIB", "CSVDir"},
    {IzrakstaFormats::DNBIgaunija, "DNB EE CSV", "Kur atrodas DNB Igaunija katalogs ?", "", "DNB_EE", "Dir"},
    {IzrakstaFormats::ISO, "ISO - XML", "Kur atrodas ISO formāta xml fails ?", "XML faili|*.XML", "ISO",
     "XMLDir"},
    {IzrakstaFormats::SwedFaktorings, "Swed Faktorings", "Kur atrodas Swedbank faktoringa xml fails ?",
     "XML faili|*.XML", "SwedFaktorings", "XMLDir"},
};

// Puts the name under the program's registry root, so "ISO" gives the root, a backslash and ISO.
// The readers, the options and the grid layout all build their keys here.
QString importaAtslega(const char* nos) {
    return reg::root() + QLatin1Char('\\') + QString::fromLatin1(nos);
}

} // namespace

// The connection is dereferenced in the initialiser list, so dati must already hold one. The body
// creates the widgets first, then fills the kind combos, then restores options and columns, since
// restoring needs both the widgets and the combo entries.
TApmaksasNoBankuFailiem::TApmaksasNoBankuFailiem(QWidget* owner, TMainFormDati& dati)
    : ui::Form(owner, QStringLiteral("ApmaksasNoBankuFailiem")), Sesija(dati), m_c(*dati.ZOVADE_DB) {
    setWindowTitle(QStringLiteral("Apmaksu imports no banku failiem"));
    auto* galvenais = new QVBoxLayout(this);
    lapas = new QTabWidget(this);
    galvenais->addWidget(lapas);
    auto* importam = new QWidget(lapas);
    lapas->addTab(importam, QStringLiteral("Apmaksu imports"));
    auto* l = new QGridLayout(importam);
    rdKlientuPazit =
        new ui::RadioGroup(importam, QStringLiteral("rdKlientuPazit"), QStringLiteral("Klientu pazīt pēc :"),
                           {QStringLiteral("Konta + Reģistr. nr"), QStringLiteral("Tikai reģistr. Nr"),
                            QStringLiteral("Rēķina Nr.")});
    rdKlientuPazit->setItemIndex(0);
    l->addWidget(rdKlientuPazit, 0, 0);
    rdApmAtlase = new ui::RadioGroup(
        importam, QStringLiteral("rdApmAtlase"), QStringLiteral("Apmaksu atlase :"),
        {QStringLiteral("Ienākošās"), QStringLiteral("Izejošās"), QStringLiteral("Ienākošās un izejošās"),
         QStringLiteral("Ienākākušās, izejošās un bankas komisijas")});
    rdApmAtlase->setItemIndex(0);
    l->addWidget(rdApmAtlase, 0, 1);
    auto* opcijas = new QGridLayout;
    opcijas->addWidget(new QLabel(QStringLiteral("Noklusētais apmaksas veids :"), importam), 0, 0);
    cmbApmVeidi = new QComboBox(importam);
    opcijas->addWidget(cmbApmVeidi, 0, 1);
    chkImportaGramatojumus = new QCheckBox(QStringLiteral("Importā pievienot grāmatojumus"), importam);
    opcijas->addWidget(chkImportaGramatojumus, 1, 0, 1, 2);
    chkIenakBezKartem = new QCheckBox(QStringLiteral("Ienākošos bez karšu apmaksām :"), importam);
    opcijas->addWidget(chkIenakBezKartem, 2, 0);
    edKartesKonts = new QLineEdit(importam);
    opcijas->addWidget(edKartesKonts, 2, 1);
    l->addLayout(opcijas, 0, 2);
    auto* pogas = new QHBoxLayout;
    for (const LasitajaPoga& p : lasitajuPogas) {
        auto* b = new QPushButton(QString::fromUtf8(p.virsraksts), importam);
        pogas->addWidget(b);
        lasitaji << b;
        // The format is copied into the lambda, so the handler does not depend on the loop's
        // reference after the constructor has ended.
        QObject::connect(b, &QPushButton::clicked, this, [this, f = p.formats] { Lasit(f); });
    }
    l->addLayout(pogas, 1, 0, 1, 3);
    grdApmaksasNoBankam = new QTableWidget(importam);
    grdApmaksasNoBankam->setObjectName(QStringLiteral("grdApmaksasNoBankam"));
    grdApmaksasNoBankam->setEditTriggers(QAbstractItemView::DoubleClicked |
                                         QAbstractItemView::EditKeyPressed |
                                         QAbstractItemView::AnyKeyPressed);
    grdApmaksasNoBankam->setSelectionBehavior(QAbstractItemView::SelectItems);
    grdApmaksasNoBankam->setSelectionMode(QAbstractItemView::SingleSelection);
    grdApmaksasNoBankam->setColumnCount(kKolonnu);
    // The titles are matched to columns by position only, so they must follow the order of the
    // Kolonna enum: 13 titles for kDatums (0) to kVeids (12). A new column needs its enum value,
    // its title here and its value in raditRindu at the same place.
    grdApmaksasNoBankam->setHorizontalHeaderLabels(
        {QStringLiteral("Datums"), QStringLiteral("Numurs"), QStringLiteral("Summa"),
         QStringLiteral("Klients"), QStringLiteral("Kalnavo klienta nosaukums"), QStringLiteral("Rēķini"),
         QStringLiteral("Pamatojums"), QStringLiteral("Konts"), QStringLiteral("Reģ.Nr"),
         QStringLiteral("Debets"), QStringLiteral("Kredīts"), QStringLiteral("Saņem.Prece(T)"),
         QStringLiteral("Apmaksas veids")});
    // every title fits its column
    for (int k = 0; k < kKolonnu; ++k)
        grdApmaksasNoBankam->setColumnWidth(
            k, std::max(grdApmaksasNoBankam->columnWidth(k),
                        grdApmaksasNoBankam->horizontalHeader()->sectionSizeHint(k)));
    grdApmaksasNoBankam->setColumnWidth(kKVKlients, 250);
    grdApmaksasNoBankam->horizontalHeader()->setSectionsMovable(true);
    l->addWidget(grdApmaksasNoBankam, 2, 0, 1, 3);
    // The overlay combos are children of the viewport and not of the table, so the cell rectangles
    // that raditKombo gets in viewport coordinates can be used for them unchanged.
    cmbKlients = new QComboBox(grdApmaksasNoBankam->viewport());
    cmbKlients->setObjectName(QStringLiteral("cmbKlients"));
    cmbKlients->setMaxVisibleItems(20);
    cmbKlients->hide();
    cmbApmVeidi2 = new QComboBox(grdApmaksasNoBankam->viewport());
    cmbApmVeidi2->setObjectName(QStringLiteral("cmbApmVeidi2"));
    cmbApmVeidi2->setMaxVisibleItems(10);
    cmbApmVeidi2->hide();
    lbSumma = new QLabel(QStringLiteral("Summa : 0.00"), importam);
    l->addWidget(lbSumma, 3, 0);
    btDzest = new QPushButton(QStringLiteral("Dzēst"), importam);
    l->addWidget(btDzest, 3, 1);
    btApmaksat = new QPushButton(QStringLiteral("&Saglabāt apmaksas"), importam);
    l->addWidget(btApmaksat, 3, 2);
    lstIzrakstaKopsavilkums = new QListWidget(importam);
    lstIzrakstaKopsavilkums->setObjectName(QStringLiteral("lstIzrakstaKopsavilkums"));
    lstIzrakstaKopsavilkums->setMaximumHeight(110);
    l->addWidget(lstIzrakstaKopsavilkums, 4, 0, 1, 3);
    QObject::connect(btDzest, &QPushButton::clicked, this, [this] { Dzest(); });
    QObject::connect(btApmaksat, &QPushButton::clicked, this, [this] { Apmaksat(); });
    // This signal comes for items set by the code as well as for typed text, which is why
    // raditRindu raises m_radu while it fills a row.
    QObject::connect(grdApmaksasNoBankam, &QTableWidget::cellChanged, this,
                     [this](int r, int k) { rediget(r, k); });
    QObject::connect(grdApmaksasNoBankam, &QTableWidget::currentCellChanged, this,
                     [this](int r, int k) { raditKombo(r, k); });
    // activated is sent only when the user picks an entry, even the one already current.
    // raditKombo can therefore preset the combos with setCurrentIndex without changing a line,
    // which currentIndexChanged would not allow.
    QObject::connect(cmbKlients, qOverload<int>(&QComboBox::activated), this, [this] { klientsIzvelets(); });
    QObject::connect(cmbApmVeidi2, qOverload<int>(&QComboBox::activated), this, [this] { veidsIzvelets(); });

    auto* kodiem = new QWidget(lapas);
    lapas->addTab(kodiem, QStringLiteral("Kodējumi"));
    auto* kl = new QGridLayout(kodiem);
    kl->addWidget(new QLabel(QStringLiteral("Kods"), kodiem), 0, 0);
    kl->addWidget(new QLabel(QStringLiteral("Klients"), kodiem), 0, 1);
    kl->addWidget(new QLabel(QStringLiteral("Projekts"), kodiem), 0, 2);
    lstKoduSaraksts = new QListWidget(kodiem);
    lstKoduSaraksts->setFont(QFont(QStringLiteral("Courier New")));
    kl->addWidget(lstKoduSaraksts, 1, 0, 1, 4);
    edKods = new QLineEdit(kodiem);
    kl->addWidget(edKods, 2, 0);
    shKlients = new QLineEdit(kodiem);
    shKlients->setReadOnly(true);
    kl->addWidget(shKlients, 2, 1);
    btKlients = new QPushButton(QStringLiteral("Klients"), kodiem);
    kl->addWidget(btKlients, 2, 2);
    kl->addWidget(new QLabel(QStringLiteral("Projekts :"), kodiem), 3, 0);
    cmbN_PROJEKTS = new QComboBox(kodiem);
    kl->addWidget(cmbN_PROJEKTS, 3, 1);
    btPievienotKodejumu = new QPushButton(QStringLiteral("Pievienot"), kodiem);
    kl->addWidget(btPievienotKodejumu, 4, 0);
    btDelKodejumu = new QPushButton(QStringLiteral("Dzēst"), kodiem);
    kl->addWidget(btDelKodejumu, 4, 1);
    QObject::connect(btKlients, &QPushButton::clicked, this, [this] { btKlientsClick(); });
    QObject::connect(btPievienotKodejumu, &QPushButton::clicked, this,
                     [this] { btPievienotKodejumuClick(); });
    QObject::connect(btDelKodejumu, &QPushButton::clicked, this, [this] { btDelKodejumuClick(); });
    QObject::connect(lapas, &QTabWidget::currentChanged, this, [this, kodiem](int i) {
        if (lapas->widget(i) != kodiem) return;
        RaditKodejumus();
        // Entering the page selects the project with key 1 if it is in the list, over the
        // selection RaditKodejumus has just restored. Adding or removing a code calls
        // RaditKodejumus alone and so keeps the clerk's project.
        const int p = cmbN_PROJEKTS->findData(1);
        if (p >= 0) cmbN_PROJEKTS->setCurrentIndex(p);
    });

    btClose = new QPushButton(QStringLiteral("Ai&zvērt"), this);
    galvenais->addWidget(btClose, 0, Qt::AlignRight);
    QObject::connect(btClose, &QPushButton::clicked, this, [this] { hide(); });
    // Both combos are filled before the options are loaded, because the stored kind is found by
    // its key among the entries. The second combo also serves raditRindu as the lookup from a
    // kind's key to its name, even while it is hidden.
    AizpilditApmaksuVeidus(m_c, cmbApmVeidi, Nodala);
    AizpilditApmaksuVeidus(m_c, cmbApmVeidi2, Nodala);
    // the statement is read and looked at by anyone; booking it and keeping its codes makes payments
    const bool pievienot = IrTiesibas(Sesija, QString::fromLatin1(ApmaksuTiesibas), 2);
    for (QPushButton* b : {btApmaksat, btPievienotKodejumu, btDelKodejumu})
        b->setEnabled(pievienot);
    IeladetIestatijumus();
    IeladetKolonnas();
    TranslateForm(this);
    lapas->setCurrentIndex(0);
    // With the list still empty this places the client combo in the first row, so a payment can be
    // started by hand without reading a file.
    radit();
}

// The child widgets still exist while this body runs, as Qt deletes them in the base destructor,
// so their state can be read here. The close button only hides the window; options changed by the
// clerk reach the registry when the window is destroyed.
TApmaksasNoBankuFailiem::~TApmaksasNoBankuFailiem() {
    SaglabatIestatijumus();
    SaglabatKolonnas();
}

void TApmaksasNoBankuFailiem::SaglabatKolonnas() const {
    reg::RegKey k;
    if (!k.openKey(importaAtslega("GridSetup"), true)) return;
    // The column count first, so a layout of another column set is never applied.
    k.writeString(grdApmaksasNoBankam->objectName(),
                  QString::number(kKolonnu) + QLatin1Char(':') +
                      QString::fromLatin1(grdApmaksasNoBankam->horizontalHeader()->saveState().toBase64()));
}

void TApmaksasNoBankuFailiem::IeladetKolonnas() {
    reg::RegKey k;
    if (!k.openKey(importaAtslega("GridSetup"), false)) return;
    const QString t = k.readString(grdApmaksasNoBankam->objectName());
    // The stored text is the column count, a colon and the header state in Base64, for example
    // "13:" and the state. Base64 has no colon, so the first one is a sure divider. A text with
    // another count, or without one, is ignored and the widths set by the constructor stay.
    if (t.section(QLatin1Char(':'), 0, 0) != QString::number(kKolonnu)) return;
    grdApmaksasNoBankam->horizontalHeader()->restoreState(
        QByteArray::fromBase64(t.section(QLatin1Char(':'), 1).toLatin1()));
}

// An option with no stored value keeps the state the constructor gave it. Only the payment kind
// has its own fallback.
void TApmaksasNoBankuFailiem::IeladetIestatijumus() {
    reg::RegKey k;
    if (!k.openKey(importaAtslega("ApmaksaNoBankas"), false)) return;
    const auto ir = [&k](const char* v) { return k.valueExists(QString::fromLatin1(v)); };
    if (ir("KlientuPazit")) rdKlientuPazit->setItemIndex(k.readInteger(QStringLiteral("KlientuPazit")));
    // A missing kind and a stored kind below 1 both become 1. If the combo has no entry with the
    // resulting key, findData gives -1 and the current selection is left alone.
    const int veids = ir("ApmaksVeids") ? k.readInteger(QStringLiteral("ApmaksVeids")) : 1;
    const int i = cmbApmVeidi->findData(veids < 1 ? 1 : veids);
    if (i >= 0) cmbApmVeidi->setCurrentIndex(i);
    if (ir("ApmaksuAtlase")) rdApmAtlase->setItemIndex(k.readInteger(QStringLiteral("ApmaksuAtlase")));
    if (ir("PievientGramatojumus"))
        chkImportaGramatojumus->setChecked(k.readBool(QStringLiteral("PievientGramatojumus")));
    if (ir("IenakBezKartem")) chkIenakBezKartem->setChecked(k.readBool(QStringLiteral("IenakBezKartem")));
    if (ir("KartesKonts")) edKartesKonts->setText(k.readString(QStringLiteral("KartesKonts")));
}

void TApmaksasNoBankuFailiem::SaglabatIestatijumus() {
    reg::RegKey k;
    if (!k.openKey(importaAtslega("ApmaksaNoBankas"), true)) return;
    k.writeInteger(QStringLiteral("KlientuPazit"), rdKlientuPazit->itemIndex());
    // An empty combo has no current data and would give 0, which would replace the kind stored
    // earlier. The value is therefore left as it is when no kinds were loaded.
    if (cmbApmVeidi->count() > 0)
        k.writeInteger(QStringLiteral("ApmaksVeids"), cmbApmVeidi->currentData().toInt());
    k.writeInteger(QStringLiteral("ApmaksuAtlase"), rdApmAtlase->itemIndex());
    k.writeBool(QStringLiteral("PievientGramatojumus"), chkImportaGramatojumus->isChecked());
    k.writeBool(QStringLiteral("IenakBezKartem"), chkIenakBezKartem->isChecked());
    k.writeString(QStringLiteral("KartesKonts"), edKartesKonts->text());
}

// Runs in a fixed order: check the options, clear the old list, ask for the file, read, show the
// summary, set defaults, match, draw. Options that are refused leave the old list in place, while
// a cancelled file dialog comes after the clearing and leaves the grid empty.
void TApmaksasNoBankuFailiem::Lasit(IzrakstaFormats f) {
    IzrakstaIzvele iz;
    iz.atlase = rdApmAtlase->itemIndex();
    iz.bezKartem = chkIenakBezKartem->isChecked();
    iz.kartesKonts = edKartesKonts->text();
    const QString atteikums = IzrakstaIzvelesKluda(f, iz);
    if (!atteikums.isEmpty()) {
        ui::msg().show(f == IzrakstaFormats::ISO ? TranslateLine(QStringLiteral("ApmaksasNoBankuFailiem"),
                                                                 QStringLiteral("btISOClick1"), atteikums)
                                                 : atteikums);
        if (f == IzrakstaFormats::ISO) edKartesKonts->setFocus();
        return;
    }
    Saraksts.clear();
    lstIzrakstaKopsavilkums->clear();
    radit();
    const LasitajaPoga* p = nullptr;
    for (const LasitajaPoga& lp : lasitajuPogas)
        if (lp.formats == f) p = &lp;
    // The registry key object lives only inside this block, so it is gone before the dialog opens
    // and waits for the user. The path read from it is what the dialog starts from.
    QString ieprieks;
    {
        reg::RegKey k;
        if (k.openKey(importaAtslega(p->atslega), false))
            ieprieks = k.readString(QString::fromLatin1(p->vertiba));
    }
    const QString cels =
        ui::files().openFile(QString::fromUtf8(p->dialogs), QString::fromUtf8(p->filtrs), ieprieks);
    if (cels.isEmpty()) return;
    {
        reg::RegKey k;
        // The path is stored before the file is read, so a file that turns out to be unreadable is
        // still offered as the last one next time.
        if (k.openKey(importaAtslega(p->atslega), true)) k.writeString(QString::fromLatin1(p->vertiba), cels);
    }
    // Only this format gets the codes text and a way to look up client names, both taken from the
    // database here so that the reader is given them through iz.
    if (f == IzrakstaFormats::SwedLV) {
        iz.kodejumi = LasitKodejumuTekstu(m_c);
        iz.klientaNosaukums = [this](int k) {
            return db::scalar<QString>(m_c, QStringLiteral("SELECT GNOS FROM N_KLIENT WHERE ISN = :K"),
                                       {{"K", k}}, QString());
        };
    }
    const IzrakstaNolasijums n = LasitIzrakstaFailu(f, cels, iz);
    // The summary comes before the error test because a reading can fail and still have statements
    // to compare. With an error Saraksts stays empty, so nothing from such a file can be booked.
    raditKopsavilkumu(n, QFileInfo(cels).fileName());
    if (!n.kluda.isEmpty()) {
        ui::msg().show(n.kluda);
        return;
    }
    // Refused entries are only reported. The lines that were read go on to the list below.
    if (!n.atteiktas.isEmpty()) ui::msg().show(IzrakstaAtteikumi(n, QFileInfo(cels).fileName()));
    Saraksts = n.rindas;
    // The defaults are set on every line before the matching sees it. They take the kind chosen in
    // the options and, when the box is ticked, the posting accounts too.
    for (IzrakstaRinda& r : Saraksts)
        IestatitNoklusejumus(m_c, r, cmbApmVeidi->currentData().toInt(), chkImportaGramatojumus->isChecked());
    // The document picker is created at the first reading and used again for later ones. Its
    // parent is this window, which deletes it.
    if (!m_izvele) m_izvele = new TPZAtlaseApmaksai(this, m_c);
    // The way of recognising the client is passed as the radio index, so the order of the buttons
    // in rdKlientuPazit is part of the contract with the matching. The callback lets the matching
    // open the picker for a line.
    const double kopa =
        SaskanotIzrakstu(m_c, Saraksts, {rdKlientuPazit->itemIndex(), [this](const IzrakstaRinda& r) {
                                             return IzveletiesPavadzimes(*m_izvele, r);
                                         }});
    lbSumma->setText(QStringLiteral("Summa : ") + QString::number(kopa, 'f', 2));
    radit();
}

void TApmaksasNoBankuFailiem::raditKopsavilkumu(const IzrakstaNolasijums& n, const QString& fails) {
    QStringList t;
    // a file refused whole has nothing to compare; its message says why
    if (!n.kluda.isEmpty() && n.izraksti.isEmpty()) return;
    t << QStringLiteral("Fails %1:").arg(fails);
    for (const IzrakstaKopsavilkums& k : n.izraksti)
        t << IzrakstaKopsavilkumaTeksts(k);
    // Without statement totals from the file the sums are made from the lines read. A line with
    // piegadat "T" counts as outgoing, any other as incoming: lines of 100.00 and 25.50 and a "T"
    // line of 40.00 give incoming 125.50 and outgoing 40.00.
    if (n.izraksti.isEmpty()) {
        double kredits = 0, debets = 0;
        for (const IzrakstaRinda& r : n.rindas)
            (r.piegadat == QLatin1String("T") ? debets : kredits) += r.summa;
        t << QStringLiteral("Nolasītas %1 rindas, ienākošās %2, izejošās %3")
                 .arg(n.rindas.size())
                 .arg(QString::number(core::roundMoney(kredits), 'f', 2),
                      QString::number(core::roundMoney(debets), 'f', 2));
    }
    if (!n.atteiktas.isEmpty()) t << QStringLiteral("Netiek grāmatoti:") << n.atteiktas;
    if (!n.neizveletas.isEmpty()) t << QStringLiteral("Nav izvēlēti:") << n.neizveletas;
    lstIzrakstaKopsavilkums->addItems(t);
}

// Draws the whole grid from Saraksts and then places the combos again, since the current cell may
// have moved or gone. Call it whenever lines are added or removed; for a change inside one line
// raditRindu is enough.
void TApmaksasNoBankuFailiem::radit() {
    m_radu = true;
    grdApmaksasNoBankam->setRowCount(int(Saraksts.size()));
    // The flag is dropped before the loop because raditRindu raises and clears it itself; held
    // over the loop it would be cleared after the first row anyway.
    m_radu = false;
    for (int i = 0; i < Saraksts.size(); ++i)
        raditRindu(i);
    raditKombo(grdApmaksasNoBankam->currentRow(), grdApmaksasNoBankam->currentColumn());
}

// Expects i to be a valid index whose grid row already exists. The client and kind names are
// looked up at each drawing, so a changed key shows its name as soon as the row is drawn.
void TApmaksasNoBankuFailiem::raditRindu(int i) {
    const IzrakstaRinda& r = Saraksts.at(i);
    // the clerk sees names and document numbers, never the keys or list marks behind them
    QStringList klienti;
    for (const QString& k : AtslegasNoSaraksta(r.klientuRinda))
        klienti << db::scalar<QString>(m_c, QStringLiteral("SELECT GNOS FROM N_KLIENT WHERE ISN = :K"),
                                       {{"K", k.toInt()}}, QString());
    // A kind that is not among the combo's entries gives -1 and an empty cell; the key itself
    // stays in the line.
    const int veids = cmbApmVeidi2->findData(r.apmaksasVeids);
    // The position in this list is the column number, so the order must be that of the Kolonna
    // enum. The amount is shown with two decimals, and typing in the cell replaces the line's
    // amount with the number typed.
    const QStringList v{r.datums.toString(QStringLiteral("dd.MM.yyyy")),
                        r.numurs,
                        QString::number(r.summa, 'f', 2),
                        r.klients,
                        klienti.join(QStringLiteral("; ")),
                        RindasDokumentuNumuri(m_c, r),
                        r.pamats,
                        r.konts,
                        r.regNr,
                        r.debets,
                        r.kredits,
                        r.piegadat,
                        veids < 0 ? QString() : cmbApmVeidi2->itemText(veids)};
    m_radu = true;
    for (int k = 0; k < v.size(); ++k) {
        auto* it = new QTableWidgetItem(v.at(k));
        // the documents are chosen through the document picker, not typed as keys
        if (k == kKVKlients || k == kVeids || k == kRekini) it->setFlags(it->flags() & ~Qt::ItemIsEditable);
        // The table takes ownership of the new item and deletes the one it replaces, so no pointer
        // to a cell's item may be kept across a call of this method.
        grdApmaksasNoBankam->setItem(i, k, it);
    }
    m_radu = false;
}

// A typed cell goes into its line, cut to the list's widths; a date or amount that does not
// convert is refused and the cell shows the line's value again.
void TApmaksasNoBankuFailiem::rediget(int rinda, int kolonna) {
    // Stops the changes made by raditRindu itself. Without the flag each cell filled by the code
    // would be read back as typed text and draw the row again, without end.
    if (m_radu || rinda < 0 || rinda >= Saraksts.size()) return;
    IzrakstaRinda& r = Saraksts[rinda];
    const QString t = grdApmaksasNoBankam->item(rinda, kolonna)->text();
    switch (kolonna) {
    case kDatums: {
        const QDate d = core::parseDate(t.trimmed());
        // On a bad date the line is not touched, and the drawing at the end of the method puts its
        // old value back in the cell. The amount below works the same way.
        if (!d.isValid())
            ui::msg().show(TranslateLine(QStringLiteral("ApmaksasNoBankuFailiem"),
                                         QStringLiteral("NepareizsDatums1"),
                                         QStringLiteral("Nepareizs datums: %1"), {t}));
        else
            r.datums = d;
        break;
    }
    case kSumma: {
        const std::optional<double> x = core::parseNumber(t.trimmed());
        if (!x)
            ui::msg().show(TranslateLine(QStringLiteral("ApmaksasNoBankuFailiem"),
                                         QStringLiteral("NepareizaSumma1"),
                                         QStringLiteral("Nepareiza summa: %1"), {t}));
        else
            r.summa = *x;
        break;
    }
    case kNumurs:
        r.numurs = t;
        break;
    case kKlients:
        r.klients = t;
        break;
    case kRekini:
        r.rekini = t;
        break;
    case kPamats:
        r.pamats = t;
        break;
    case kKonts:
        r.konts = t;
        break;
    case kRegNr:
        r.regNr = t;
        break;
    case kDebets:
        r.debets = t;
        break;
    case kKredits:
        r.kredits = t;
        break;
    case kPiegadat:
        r.piegadat = t;
        break;
    default:
        break;
    }
    // The widths are applied before the row is drawn, so the clerk sees at once the text the line
    // really holds and not the longer one that was typed.
    ApgrieztIzrakstaRindu(r);
    raditRindu(rinda);
}

// The client and kind combos stand over the current cell of their columns.
void TApmaksasNoBankuFailiem::raditKombo(int rinda, int kolonna) {
    cmbKlients->hide();
    cmbApmVeidi2->hide();
    if (Saraksts.isEmpty()) {
        // An empty list still takes a client: the first one chosen starts a line.
        aizpilditKlientus();
        // Nothing is selected, so no client looks already chosen for a line that does not exist
        // yet.
        cmbKlients->setCurrentIndex(-1);
        const int x = grdApmaksasNoBankam->columnViewportPosition(kKVKlients);
        cmbKlients->setGeometry(x + 2, 2, grdApmaksasNoBankam->columnWidth(kKVKlients),
                                grdApmaksasNoBankam->verticalHeader()->defaultSectionSize());
        cmbKlients->show();
        return;
    }
    QComboBox* k = kolonna == kKVKlients ? cmbKlients : kolonna == kVeids ? cmbApmVeidi2 : nullptr;
    if (!k || rinda < 0 || rinda >= Saraksts.size()) return;
    const IzrakstaRinda& r = Saraksts.at(rinda);
    if (k == cmbKlients) {
        aizpilditKlientus();
        // A line may have several candidate clients, but the combo can show one, so the first key
        // is preselected. The cell itself lists the names of all of them.
        const QStringList a = AtslegasNoSaraksta(r.klientuRinda);
        cmbKlients->setCurrentIndex(a.isEmpty() ? -1 : cmbKlients->findData(a.first().toInt()));
    } else {
        cmbApmVeidi2->setCurrentIndex(cmbApmVeidi2->findData(r.apmaksasVeids));
    }
    const QRect v = grdApmaksasNoBankam->visualRect(grdApmaksasNoBankam->model()->index(rinda, kolonna));
    k->setGeometry(v.left() + 2, v.top() + 2, v.width(), v.height());
    k->show();
}

void TApmaksasNoBankuFailiem::aizpilditKlientus() {
    // The clients are read once and then kept for the life of the window, as this is called at
    // each move to the client column. Each entry carries the client's key as its data.
    if (cmbKlients->count() > 0) return;
    db::Query q(m_c, QStringLiteral("SELECT ISN, GNOS FROM N_KLIENT ORDER BY GNOS"));
    for (q.open(); !q.eof(); q.next())
        cmbKlients->addItem(q.field(1).asString(), q.field(0).asInt());
}

// The chosen client becomes the line's only candidate; with an empty list it starts a line.
void TApmaksasNoBankuFailiem::klientsIzvelets() {
    const int klients = cmbKlients->currentData().toInt();
    if (klients <= 0) return;
    int i = grdApmaksasNoBankam->currentRow();
    if (Saraksts.isEmpty()) {
        IzrakstaRinda r;
        // A line started by hand gets the same defaults as one read from a file. Kind 1 is used if
        // no payment kinds were loaded.
        IestatitNoklusejumus(m_c, r, cmbApmVeidi->count() > 0 ? cmbApmVeidi->currentData().toInt() : 1,
                             chkImportaGramatojumus->isChecked());
        Saraksts << r;
        radit();
        // Drawing the new row does not make it the current one, so the index is set here;
        // otherwise the test below could end the method before the client is stored.
        i = 0;
    }
    if (i < 0 || i >= Saraksts.size()) return;
    // The field is a list of keys with a closing bar, so client 17 is stored as "17|" and any
    // earlier candidates are replaced. AtslegasNoSaraksta takes the keys out again for the grid
    // and the combo.
    Saraksts[i].klientuRinda = QString::number(klients) + QLatin1Char('|');
    raditRindu(i);
    grdApmaksasNoBankam->setFocus();
}

// A kind chosen in the grid brings its posting accounts when the import adds them.
void TApmaksasNoBankuFailiem::veidsIzvelets() {
    const int i = grdApmaksasNoBankam->currentRow();
    if (i < 0 || i >= Saraksts.size()) return;
    IzrakstaRinda& r = Saraksts[i];
    const int veids = cmbApmVeidi2->currentData().toInt();
    // With the box unticked only the kind changes and the accounts in the line, including typed
    // ones, stay as they are.
    if (chkImportaGramatojumus->isChecked())
        IestatitNoklusejumus(m_c, r, veids, true);
    else
        r.apmaksasVeids = veids;
    raditRindu(i);
    grdApmaksasNoBankam->setFocus();
}

void TApmaksasNoBankuFailiem::RaditKodejumus() {
    // The chosen project is remembered by its key, since clearing the combo loses the selection.
    // If that project has been finished meanwhile it is no longer listed, and the combo is left
    // with no selection.
    const QVariant bija = cmbN_PROJEKTS->currentData();
    cmbN_PROJEKTS->clear();
    {
        db::Query q(m_c, QStringLiteral("SELECT ISN, GNOS FROM N_PROJEKTS WHERE COALESCE(PABEIGTS, 0) = 0 "
                                        "ORDER BY GNOS"));
        for (q.open(); !q.eof(); q.next())
            cmbN_PROJEKTS->addItem(q.field(1).asString(), q.field(0).asInt());
    }
    cmbN_PROJEKTS->setCurrentIndex(cmbN_PROJEKTS->findData(bija));
    lstKoduSaraksts->clear();
    // The table name goes into the statement as text, so pass only fixed names from the code; the
    // key is bound as a parameter. A key of 0 or less means no client or project and gives an
    // empty name without a query.
    const auto nosaukums = [this](const char* tabula, int isn) {
        return isn <= 0 ? QString()
                        : db::scalar<QString>(m_c,
                                              QStringLiteral("SELECT GNOS FROM %1 WHERE ISN = :K")
                                                  .arg(QString::fromLatin1(tabula)),
                                              {{"K", isn}}, QString());
    };
    for (const Kodejums& k : KodejumiNoTeksta(LasitKodejumuTekstu(m_c)))
        lstKoduSaraksts->addItem(
            KodejumaRinda(k.kods, nosaukums("N_KLIENT", k.klients), nosaukums("N_PROJEKTS", k.projekts)));
}

void TApmaksasNoBankuFailiem::btKlientsClick() {
    const int k = PickKey(Window("n_klientSaraksts"), this, KodejumaKlients);
    // A result of 0 or less means that nothing was picked, and the client chosen before stays.
    if (k <= 0) return;
    KodejumaKlients = k;
    shKlients->setText(db::scalar<QString>(m_c, QStringLiteral("SELECT GNOS FROM N_KLIENT WHERE ISN = :K"),
                                           {{"K", k}}, QString()));
}

void TApmaksasNoBankuFailiem::btPievienotKodejumuClick() {
    // The button's state carries the user's rights. This method is public, so it is tested here
    // too, for calls that do not come from a click.
    if (!btPievienotKodejumu->isEnabled()) return;
    const QString kluda = PievienotKodejumu(m_c, Sesija.LietotajaDati(), edKods->text(), KodejumaKlients,
                                            cmbN_PROJEKTS->currentData().toInt());
    if (!kluda.isEmpty()) {
        ui::msg().show(kluda);
        (KodejumaKlients > 0 ? static_cast<QWidget*>(edKods) : btKlients)->setFocus();
        return;
    }
    RaditKodejumus();
}

void TApmaksasNoBankuFailiem::btDelKodejumuClick() {
    if (!btDelKodejumu->isEnabled()) return;
    QListWidgetItem* it = lstKoduSaraksts->currentItem();
    if (!it || it->text().trimmed().isEmpty()) return;
    // The code is taken back out of the displayed row, so KodsNoRindas must understand the layout
    // that KodejumaRinda gives to the rows in RaditKodejumus.
    const QString kluda = DzestKodejumu(m_c, Sesija.LietotajaDati(), KodsNoRindas(it->text()));
    if (!kluda.isEmpty()) ui::msg().show(kluda);
    // The list is read again even after a refusal, so it shows what the database holds.
    RaditKodejumus();
}

void TApmaksasNoBankuFailiem::Dzest() {
    const int i = grdApmaksasNoBankam->currentRow();
    if (i < 0 || i >= Saraksts.size()) return;
    if (ui::msg().ask(TranslateLine(QStringLiteral("TApmaksaNoBankam"), QStringLiteral("btDzestClickQ1"),
                                    QStringLiteral("Vai tiešam velāties dzēst šo ierakstu ?")),
                      QStringLiteral("Kalnavo"), ui::Yes | ui::No, ui::No, ui::Icon::Question) != ui::Yes)
        return;
    // Only the line in memory goes, nothing in the database. The rows below move up, so the whole
    // grid is drawn again to keep row and line numbers equal.
    Saraksts.removeAt(i);
    radit();
}

void TApmaksasNoBankuFailiem::Apmaksat() {
    GramatosanasVide v;
    v.nodala = Nodala;
    v.lietotajs = Sesija.LietotajaVards;
    // The booking asks and reports through these two functions, which keeps the message boxes in
    // this window. No is the default answer, and anything but Yes counts as no.
    v.jautat = [](const QString& q) {
        return ui::msg().ask(q, QString(), ui::Yes | ui::No, ui::No, ui::Icon::Question) == ui::Yes;
    };
    v.pazinot = [](const QString& z) { ui::msg().show(z); };
    const GramatosanasRezultats r = GramatotIzrakstu(m_c, Sesija, Saraksts, v);
    // A refusal leaves the window open with its lines, so the clerk can correct them and try
    // again.
    if (!r.atteikums.isEmpty()) {
        ui::msg().show(r.atteikums);
        return;
    }
    // The callback is optional, and calling an empty std::function throws. The register is
    // refreshed before the message below holds up the window.
    if (PecGramatosanas) PecGramatosanas();
    // the window goes: the clerk hears what the booking did
    QStringList kopsavilkums{
        TranslateLine(QStringLiteral("TApmaksasNoBankuFailiem"), QStringLiteral("ApmaksatM1"),
                      QStringLiteral("Grāmatotas izraksta rindas: %1, izveidotas apmaksas: %2"))
            .arg(r.gramatotas)
            .arg(r.apmaksas.size())};
    // Each count that is not zero adds its own line: with 8 booked, 2 duplicates and no others the
    // clerk sees two lines. The number is put in after translation, so every translated text must
    // keep its %1.
    const struct {
        int skaits;
        const char *atslega, *teksts;
    } citas[] = {{r.dublikati, "ApmaksatM2", "Jau grāmatotas iepriekš, izlaistas: %1"},
                 {r.atteiktas, "ApmaksatM3", "Nav grāmatotas (nav klienta vai summas): %1"},
                 {r.kludas, "ApmaksatM4", "Nav grāmatotas kļūdas dēļ: %1"}};
    for (const auto& c : citas)
        if (c.skaits > 0)
            kopsavilkums << TranslateLine(QStringLiteral("TApmaksasNoBankuFailiem"), QLatin1String(c.atslega),
                                          QString::fromUtf8(c.teksts))
                                .arg(c.skaits);
    ui::msg().show(kopsavilkums.join(QLatin1Char('\n')));
    hide();
}
