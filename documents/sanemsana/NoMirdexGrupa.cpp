/*
 * Imports a Mirdex file into a waybill by product group, with a base item and a purchase price
 * given for each group. btIelasitGrupasClick() lists the groups of the file, the user completes
 * them in the grid, and btSaveClick() runs the import with what Grupas() returns. cdsSaraksts
 * holds the data, and radit() redraws the grid from it so that grid row and data row have the same
 * index. Changes to the list are written to a file at once, so a half-finished mapping is there at
 * the next start. Sagatavot() must supply the connection and the waybill before anything can be
 * imported.
 */
#include "documents/sanemsana/NoMirdexGrupa.h"
#include "common/data/Accessors.h"
#include "common/data/MainFormDati.h"
#include "common/data/Vaicajumi.h"
#include "common/data/Valodas.h"
#include "common/logi/Izskats.h"
#include "common/output/Excelexport.h"
#include "platform/core/Error.h"
#include "platform/core/FileLimits.h"
#include "platform/core/NumberFormat.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/Busy.h"
#include "platform/ui/FileDialogs.h"
#include "platform/ui/Messages.h"
#include "sesija/Vaicajumi.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace {

const QString nmgAtslega = QStringLiteral("Software\\Tolvern\\Kalnavo\\NoMirdexGrupa");

// Shown alike when no file was picked, when the path is empty and when the file cannot be opened.
void nmgNavFaila() {
    ui::msg().show(TranslateLine(QStringLiteral("WWWWooCommerce"), QStringLiteral("btSablonaFailsClick1"),
                                 QStringLiteral("Fails nav atrasts !!!")));
}

} // namespace

TNoMirdexGrupa* NoMirdexGrupa = nullptr;

TNoMirdexGrupa* GetNoMirdexGrupa(QWidget* owner, TMainFormDati& dati) {
    return ui::getOrCreate(NoMirdexGrupa, owner, dati);
}

TNoMirdexGrupa::TNoMirdexGrupa(QWidget* owner, TMainFormDati& dati)
    : ui::Form(owner, QStringLiteral("NoMirdexGrupa")), Sesija(dati) {
    setWindowTitle(QStringLiteral("Dati no Mirdex faila pēc grupas"));
    auto* l = new QGridLayout(this);
    btMirdex = new QPushButton(QStringLiteral("Mirdex fails :"), this);
    btMirdex->setObjectName(QStringLiteral("btMirdex"));
    edMirdex = new QLineEdit(this);
    edMirdex->setObjectName(QStringLiteral("edMirdex"));
    l->addWidget(btMirdex, 0, 0);
    l->addWidget(edMirdex, 0, 1, 1, 3);
    l->addWidget(new QLabel(QStringLiteral("Valūta :"), this), 1, 0);
    edValuta = new QLineEdit(this);
    edValuta->setObjectName(QStringLiteral("edValuta"));
    l->addWidget(edValuta, 1, 1);
    btIelasitGrupas = new QPushButton(QStringLiteral("Ielasīt grupas"), this);
    btIelasitGrupas->setObjectName(QStringLiteral("btIelasitGrupas"));
    l->addWidget(btIelasitGrupas, 1, 3);
    grdGrupas = new QTableWidget(0, 3, this);
    grdGrupas->setObjectName(QStringLiteral("grdGrupas"));
    grdGrupas->setHorizontalHeaderLabels(
        {QStringLiteral("GRUPA"), QStringLiteral("Iep.cena"), QStringLiteral("Bāzes prece")});
    grdGrupas->setColumnWidth(0, 170);
    grdGrupas->setColumnWidth(1, 88);
    grdGrupas->setColumnWidth(2, 362);
    l->addWidget(grdGrupas, 2, 0, 1, 4);
    btSave = new QPushButton(QStringLiteral("Saglabāt"), this);
    btSave->setObjectName(QStringLiteral("btSave"));
    btClose = new QPushButton(QStringLiteral("Aizvērt"), this);
    btClose->setObjectName(QStringLiteral("btClose"));
    l->addWidget(btSave, 3, 2);
    l->addWidget(btClose, 3, 3);

    // The fields are defined before loading, so the list has its columns even when there is no
    // file or it cannot be read. GRUPA holds 200 characters, the same length to which
    // btIelasitGrupasClick() cuts the names.
    cdsSaraksts.defineField(QStringLiteral("GRUPA"), db::FieldType::Text, 200);
    cdsSaraksts.defineField(QStringLiteral("ISPRECE"), db::FieldType::Integer);
    cdsSaraksts.defineField(QStringLiteral("IEP_CENA"), db::FieldType::Real);
    if (QFileInfo::exists(SarakstaFails())) {
        try {
            cdsSaraksts.loadFromFile(SarakstaFails());
        } catch (const core::Error&) {
            // a damaged list is mapped afresh
        }
    }
    cdsSaraksts.open();
    // Drawn before cellChanged is connected further down.
    radit();

    reg::RegKey r;
    if (r.openKey(nmgAtslega, false)) edMirdex->setText(r.readString(QStringLiteral("MirdexPath")));
    connect(btMirdex, &QPushButton::clicked, this, [this] { btMirdexClick(); });
    connect(btIelasitGrupas, &QPushButton::clicked, this, [this] { btIelasitGrupasClick(); });
    // The window closes only after a successful import; after a failure it stays open with the
    // mapping kept.
    connect(btSave, &QPushButton::clicked, this, [this] {
        if (btSaveClick()) accept();
    });
    connect(btClose, &QPushButton::clicked, this, [this] { reject(); });
    // Only the base item column reacts, as the item is picked from a list and not typed.
    connect(grdGrupas, &QTableWidget::cellDoubleClicked, this, [this](int, int kolonna) {
        if (kolonna == 2) IzveletiesPreci();
    });
    // The signal also comes when the program itself fills cells, so m_radu tells a redraw from the
    // user's typing. Without that test radit() would write to the data in the middle of reading
    // it.
    connect(grdGrupas, &QTableWidget::cellChanged, this, [this](int rinda, int kolonna) {
        if (m_radu || kolonna != 1) return;
        const auto v = core::parseNumber(grdGrupas->item(rinda, 1)->text().trimmed());
        // Works because row numbers match between the grid and the data; sorting the grid on its
        // own would put the price on another group.
        cdsSaraksts.setRow(rinda);
        cdsSaraksts.edit();
        // Text that is not a number is stored as 0. The cell goes on showing what was typed until
        // the next radit().
        cdsSaraksts.field(u"IEP_CENA").setValue(v ? *v : 0.0);
        cdsSaraksts.post();
        saglabatSarakstu();
    });
    UzstaditFontu(this);
}

// The path is remembered however the window was closed, even without an import.
TNoMirdexGrupa::~TNoMirdexGrupa() {
    reg::RegKey r;
    if (r.openKey(nmgAtslega, true)) r.writeString(QStringLiteral("MirdexPath"), edMirdex->text());
}

// Uses the report folder from the session if one is set, otherwise the working folder. With a
// different folder another list is found, or none.
QString TNoMirdexGrupa::SarakstaFails() const {
    const QString mape =
        !Sesija.AtskaisuKatalogs.isEmpty() ? Sesija.AtskaisuKatalogs : DokumentuIzvade::DarbaKatalogs();
    return QDir(mape).filePath(QStringLiteral("NoMirdexSaraksts.cds"));
}

void TNoMirdexGrupa::saglabatSarakstu() {
    try {
        cdsSaraksts.saveToFile(SarakstaFails());
    } catch (const core::Error&) {
        // the list still holds in the window; only a later run loses it
    }
}

// Rebuilds the whole grid, which also loses the current cell. Only the price can be edited in
// place; the other two columns have the editable flag removed.
void TNoMirdexGrupa::radit() {
    m_radu = true;
    grdGrupas->setRowCount(0);
    for (int i = 0; i < cdsSaraksts.count(); ++i) {
        cdsSaraksts.setRow(i);
        grdGrupas->insertRow(i);
        auto* grupa = new QTableWidgetItem(cdsSaraksts.field(u"GRUPA").asString());
        grupa->setFlags(grupa->flags() & ~Qt::ItemIsEditable);
        grdGrupas->setItem(i, 0, grupa);
        grdGrupas->setItem(
            i, 1,
            new QTableWidgetItem(core::formatFloat(u"0.00", cdsSaraksts.field(u"IEP_CENA").asDouble())));
        // 0 means that no item has been chosen, and the cell is left blank without a lookup.
        const int prece = cdsSaraksts.field(u"ISPRECE").asInt();
        auto* bazes = new QTableWidgetItem(
            prece > 0 ? GetNotUseString(Sesija, QStringLiteral("N_KLPREC"), prece, QStringLiteral("GNOS"))
                      : QString());
        bazes->setFlags(bazes->flags() & ~Qt::ItemIsEditable);
        grdGrupas->setItem(i, 2, bazes);
    }
    m_radu = false;
}

// Called before the window is used for a waybill. Only the address of the connection is kept, so
// the connection must outlive its use here. Rindas goes back to 0, so it cannot show the count of
// an earlier import.
void TNoMirdexGrupa::Sagatavot(db::Connection& c, int pavadzime) {
    m_c = &c;
    m_pavadzime = pavadzime;
    Rindas = 0;
    radit();
}

void TNoMirdexGrupa::btMirdexClick() {
    const QString f = ui::files().openFile(
        QString(), QStringLiteral("Mirdex faili (*.BAR *.CSV *.bar *.csv)"), edMirdex->text());
    // The message appears, but the earlier path stays in the field.
    if (f.isEmpty()) {
        nmgNavFaila();
        return;
    }
    edMirdex->setText(f);
}

bool TNoMirdexGrupa::btIelasitGrupasClick() {
    QFile f(edMirdex->text());
    // Opening the file only tests that it can be read; the content is read separately by
    // readOuterFile().
    if (edMirdex->text().isEmpty() || !f.open(QIODevice::ReadOnly)) {
        nmgNavFaila();
        return false;
    }
    QStringList grupas;
    // The file is parsed before the list is emptied, so a file that fails leaves the present
    // mapping untouched.
    try {
        grupas = MirdexGrupuSaraksts(LasitMirdexGrupas(
            core::readOuterFile(f.fileName(), core::OuterFile::Mirdex), QFileInfo(f).fileName()));
    } catch (const core::Error& e) {
        ui::msg().show(e.message());
        return false;
    }
    // The list is replaced, not merged: items and prices entered earlier are lost, even for a
    // group that appears again.
    cdsSaraksts.emptyTable();
    for (const QString& g : grupas) {
        cdsSaraksts.append();
        cdsSaraksts.field(u"GRUPA").setValue(g.left(200));
        cdsSaraksts.field(u"ISPRECE").setValue(0);
        cdsSaraksts.field(u"IEP_CENA").setValue(0.0);
        cdsSaraksts.post();
    }
    saglabatSarakstu();
    radit();
    return true;
}

void TNoMirdexGrupa::IzveletiesPreci() {
    const int rinda = grdGrupas->currentRow();
    // currentRow() is -1 when no cell is current.
    if (rinda < 0 || rinda >= cdsSaraksts.count()) return;
    cdsSaraksts.setRow(rinda);
    const int prece = PickKey(Window("n_klprec"), this, cdsSaraksts.field(u"ISPRECE").asInt());
    // Leaving the picker without a choice keeps the item the group already had.
    if (prece == 0) return;
    cdsSaraksts.edit();
    cdsSaraksts.field(u"ISPRECE").setValue(prece);
    cdsSaraksts.post();
    saglabatSarakstu();
    radit();
    // The redraw removed every row, so the user is put back on the cell they were working in.
    grdGrupas->setCurrentCell(rinda, 2);
}

// Reads by row index, without moving the current record. Groups with no item are included too,
// with ISPRECE 0.
std::vector<MirdexGrupa> TNoMirdexGrupa::Grupas() const {
    std::vector<MirdexGrupa> rez;
    for (int i = 0; i < cdsSaraksts.count(); ++i)
        rez.push_back({cdsSaraksts.value(i, u"GRUPA").toString(), cdsSaraksts.value(i, u"ISPRECE").toInt(),
                       cdsSaraksts.value(i, u"IEP_CENA").toDouble()});
    return rez;
}

bool TNoMirdexGrupa::btSaveClick() {
    // Without Sagatavot() there is no connection to write to, and the method ends without a
    // message.
    if (!m_c) return false;
    QFile f(edMirdex->text());
    if (edMirdex->text().isEmpty() || !f.open(QIODevice::ReadOnly)) {
        nmgNavFaila();
        return false;
    }
    try {
        // A false result from the job ends the method before the list is emptied, so the mapping
        // stays for another attempt. Rindas receives what the import returns.
        if (!ui::runJob(this, QFileInfo(f).fileName(), [&](ui::IProgress& p) {
                Rindas = ImportetMirdexPecGrupam(
                    Sesija, *m_c, Sesija.LietotajaDati(), Sesija.FirmasDati(), m_pavadzime,
                    LasitMirdexGrupas(core::readOuterFile(f.fileName(), core::OuterFile::Mirdex),
                                      QFileInfo(f).fileName()),
                    Grupas(), edValuta->text(), p);
            }))
            return false;
    } catch (const core::Error& e) {
        ui::msg().show(e.message());
        return false;
    }
    // Reached only after a successful import. The emptied list is saved as well, so the next start
    // shows no groups until they are read from a file again.
    cdsSaraksts.emptyTable();
    saglabatSarakstu();
    radit();
    ui::msg().show(TranslateLine(QStringLiteral("NoMirdexGrupa"), QStringLiteral("btSaveClick1"),
                                 QStringLiteral("Dati saglabāti !!!")));
    return true;
}
