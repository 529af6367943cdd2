/*
 * Lets the user pick an order file, a department and a driver, and runs the import with them. The
 * constructor restores the last choices from the registry and fills the lists from the database,
 * and the destructor writes the choices back. In between, btImportsClick checks the input, packs
 * it into a BrenvoImportaDarbs and hands it to BrenvoImportet, whose progress comes back through
 * Zinojums into the list. A single window exists at a time, reached through GetBrenvoPasutImp.
 */
#include "exchange/brenvo/BrenvoPasutImpForm.h"

#include "common/data/Kludas.h"
#include "common/data/Valodas.h"
#include "common/logi/Izskats.h"
#include "common/logi/TulkotLogu.h"
#include "documents/ramis/VisuDokumentaForma.h"
#include "exchange/brenvo/BrenvoImports.h"
#include "platform/core/Clock.h"
#include "platform/core/Error.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/Busy.h"
#include "platform/ui/FileDialogs.h"
#include "platform/ui/FieldSpec.h"
#include "platform/ui/Messages.h"

#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

TBrenvoPasutImp* BrenvoPasutImp = nullptr;

namespace {

// Shared by the constructor and the destructor, so that what is saved is what is found next time.
QString ImportaAtslega() {
    return reg::root() + QStringLiteral("\\BrenvoImports");
}

// The import button's texts stand under the export window's name, where the translations keep them.
QString Teksts(const char* atslega, const char* teksts) {
    return TranslateLine(QStringLiteral("BrenvoExp"), QString::fromLatin1(atslega), QString::fromUtf8(teksts));
}

} // namespace

// Builds the controls first, then reads the saved settings, then fills the lists, which need the
// saved department and driver to choose their rows.
TBrenvoPasutImp::TBrenvoPasutImp(QWidget* owner, std::function<SesijasVide()> vide)
    : ui::Form(owner, QStringLiteral("BrenvoPasutImp")), m_vide(std::move(vide)) {
    setWindowTitle(QStringLiteral("Imports no BRENVO pasūtījumi"));
    auto* v = new QVBoxLayout(this);
    auto* g = new QGridLayout;
    v->addLayout(g);
    auto* ln = new QLabel(QStringLiteral("Nodaļu saraksts"), this);
    ln->setObjectName(QStringLiteral("lbNodalas"));
    cmbNodalas = new QComboBox(this);
    cmbNodalas->setObjectName(QStringLiteral("cmbNodalas"));
    cmbNodalas->setMinimumWidth(260);
    auto* ls = new QLabel(QStringLiteral("Šoferis "), this);
    ls->setObjectName(QStringLiteral("lbSoferis"));
    cmbSoferis = new QComboBox(this);
    cmbSoferis->setObjectName(QStringLiteral("cmbSoferis"));
    cmbSoferis->setMinimumWidth(260);
    g->addWidget(ln, 0, 0);
    g->addWidget(cmbNodalas, 1, 0);
    g->addWidget(ls, 0, 1);
    g->addWidget(cmbSoferis, 1, 1);
    shPasutijumiDir = new QLineEdit(this);
    shPasutijumiDir->setObjectName(QStringLiteral("shPasutijumiDir"));
    BitBtn1 = new QPushButton(QStringLiteral("Pasūtījuma fails"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    g->addWidget(shPasutijumiDir, 2, 0);
    g->addWidget(BitBtn1, 2, 1);
    ListProcess = new QListWidget(this);
    ListProcess->setObjectName(QStringLiteral("ListProcess"));
    ListProcess->setMinimumHeight(160);
    v->addWidget(ListProcess);
    auto* pogas = new QHBoxLayout;
    btImports = new QPushButton(QStringLiteral("Importēt"), this);
    btImports->setObjectName(QStringLiteral("btImports"));
    btClose = new QPushButton(QStringLiteral("Aizvērt"), this);
    btClose->setObjectName(QStringLiteral("btClose"));
    pogas->addStretch();
    pogas->addWidget(btImports);
    pogas->addWidget(btClose);
    v->addLayout(pogas);

    ui::enterMovesOn(shPasutijumiDir);
    connect(BitBtn1, &QPushButton::clicked, this, [this] {
        // The dialog opens in the folder of the file now entered; with an empty field no folder is
        // passed.
        const QFileInfo bija(shPasutijumiDir->text());
        const QString f = ui::files().openFile(
            TranslateLine(QStringLiteral("BrenvoPasutImp"), QStringLiteral("BitBtn1Click1"),
                          QStringLiteral("Kur atrodas *.TXT fails ?")),
            QStringLiteral("TXT faili (*.TXT *.txt)"), shPasutijumiDir->text().isEmpty() ? QString() : bija.path());
        // a cancelled dialog leaves the path as it was
        if (!f.isEmpty()) shPasutijumiDir->setText(f);
    });
    connect(btImports, &QPushButton::clicked, this, [this] { btImportsClick(); });
    connect(btClose, &QPushButton::clicked, this, &QWidget::close);

    // Zero means nothing chosen, the same value btImportsClick refuses.
    int nodala = 0, soferis = 0;
    // Stands unless the key holds another name; the destructor writes it to the key, where it can
    // then be changed.
    m_partneris = QStringLiteral("Brenvo");
    reg::RegKey r;
    if (r.openKey(ImportaAtslega(), false)) {
        // One try for all the values: the first unreadable one ends the reading, and those after
        // it keep their defaults.
        try {
            if (r.valueExists(QStringLiteral("PasutijumiDir")))
                shPasutijumiDir->setText(r.readString(QStringLiteral("PasutijumiDir")));
            if (r.valueExists(QStringLiteral("NodalasISN"))) nodala = r.readInteger(QStringLiteral("NodalasISN"));
            if (r.valueExists(QStringLiteral("SoferaISN"))) soferis = r.readInteger(QStringLiteral("SoferaISN"));
            if (r.valueExists(QStringLiteral("PartneraNosaukums")))
                m_partneris = r.readString(QStringLiteral("PartneraNosaukums"));
            if (r.valueExists(QStringLiteral("InfoTalrunis"))) m_talrunis = r.readString(QStringLiteral("InfoTalrunis"));
        } catch (const reg::Error&) {
            // an unreadable value leaves its list with nothing chosen
        }
    }
    // the import makes orders, buyers and goods: offered to one who may add them
    btImports->setEnabled(BrenvoImportsDrikst(m_vide().lietotajs));
    // Without a connection both lists stay empty, and btImportsClick then stops at its check of
    // the department.
    if (const SesijasVide s = m_vide(); s.c) {
        // The rows carry their ISN as data, which is what the import and the saved settings use;
        // the name is only for show.
        AizpilditSarakstu(cmbNodalas, *s.c, QStringLiteral("SELECT ISN, GNOS FROM N_DEPART ORDER BY GNOS"), true, nodala);
        AizpilditSarakstu(cmbSoferis, *s.c, QStringLiteral("SELECT ISN, GNOS FROM N_MASINA ORDER BY GNOS"), true,
                          soferis);
    }
    // Comes after all controls are made and named, so that none is left out.
    TranslateForm(this);
    UzstaditFontu(this);
}

// The controls can still be read here: Qt deletes a widget's children only after this body has
// run. Nothing may be thrown out of a destructor, hence the catch around everything.
TBrenvoPasutImp::~TBrenvoPasutImp() {
    try {
        reg::RegKey r;
        r.openKey(ImportaAtslega(), true);
        r.writeString(QStringLiteral("PasutijumiDir"), shPasutijumiDir->text());
        // A list with nothing chosen gives empty data, which reads as 0 and is restored as no
        // choice.
        r.writeInteger(QStringLiteral("NodalasISN"), cmbNodalas->currentData().toInt());
        r.writeInteger(QStringLiteral("SoferaISN"), cmbSoferis->currentData().toInt());
        r.writeString(QStringLiteral("PartneraNosaukums"), m_partneris);
        r.writeString(QStringLiteral("InfoTalrunis"), m_talrunis);
    } catch (const std::exception&) {
        // a settings store that cannot be written keeps the older values
    }
}

void TBrenvoPasutImp::Zinojums(const QString& teksts) {
    ListProcess->addItem(teksts);
    ListProcess->setCurrentRow(ListProcess->count() - 1);
    ListProcess->scrollToBottom();
}

// Stops at the first missing input with its own message; until all three are there, neither the
// file nor the database is touched.
void TBrenvoPasutImp::btImportsClick() {
    if (shPasutijumiDir->text().trimmed().isEmpty()) {
        ui::msg().show(Teksts("btImportsClick1", "Nav ievadīts, kur atrodas Pasūtījuma infromācijas fails !!!"));
        return;
    }
    // The choice is tested by its ISN and not by its row, so an empty row counts as no choice too.
    if (cmbNodalas->currentData().toInt() == 0) {
        ui::msg().show(Teksts("btImportsClick2", "Nav izvēlēta nodaļa, kurā importēt datus !!!"));
        return;
    }
    if (cmbSoferis->currentData().toInt() == 0) {
        ui::msg().show(Teksts("btImportsClick3", "Nav izvēlēts šoferis, kuru ievietot pasūtījumos !!!"));
        return;
    }
    // The session is asked for at each click and not kept from the constructor, so the import
    // works with the user and connection of that moment.
    const SesijasVide v = m_vide();
    if (!v.c) return;
    BrenvoImportaDarbs d;
    d.fails = shPasutijumiDir->text().trimmed();
    d.nodala = cmbNodalas->currentData().toInt();
    d.soferis = cmbSoferis->currentData().toInt();
    d.partneris = m_partneris;
    d.infoTalrunis = m_talrunis;
    // Taken once before the start, so a run that passes midnight still uses one day for all its
    // purchase prices.
    d.sodien = core::today();
    ui::Busy busy;
    try {
        // Progress goes into the list, while a goods line without a purchase price is shown as a
        // message of its own.
        BrenvoImportet(*v.c, v.lietotajs, v.firma, d, [this](const QString& t) { Zinojums(t); },
                       [](const QString& t) { ui::msg().show(t); });
    } catch (const core::Error& e) { // the database's refusals too
        // Written to the list as well, so the reason still stands after the message is closed.
        // Orders committed before the error stay, and a second run of the same file passes over
        // them.
        Zinojums(e.message());
        ui::msg().show(e.message());
    }
}

// The owner and the session source count only for the call that creates the window; later calls
// return the same window and ignore both.
TBrenvoPasutImp* GetBrenvoPasutImp(QWidget* owner, std::function<SesijasVide()> vide) {
    if (!BrenvoPasutImp) {
        BrenvoPasutImp = new TBrenvoPasutImp(owner, std::move(vide));
        // Should the window be destroyed with its owner, the pointer goes back to null, so the
        // next call builds a new one and does not return a dead one.
        QObject::connect(BrenvoPasutImp, &QObject::destroyed, [] { BrenvoPasutImp = nullptr; });
    }
    return BrenvoPasutImp;
}
