/*
 * Shows the supplier order list in a grid, lets the user correct quantities and starts the
 * approval. m_rindas is the real list and the grid only its picture: a recount or an edit changes
 * m_rindas first, then aizpildit redraws the grid and saglabatSarakstu rewrites the list file.
 * Approval reads m_rindas, not the cells. Grid row i must therefore stay m_rindas[i], and m_pildu
 * must be set while the code itself fills cells.
 */
#include "documents/pasutijumi/apstrade/PasutPiegadatForm.h"
#include "platform/core/Clock.h"
#include "sesija/Kludas.h"

#include "common/data/Kludas.h"
#include "common/data/MainFormDati.h"
#include "common/data/Valodas.h"
#include "common/helpers/Datumi.h"
#include "common/logi/Izskats.h"
#include "common/logi/TulkotLogu.h"
#include "common/output/Excelexport.h"
#include "documents/pasutijumi/apstrade/ApstradesLogi.h"
#include "platform/core/Error.h"
#include "platform/core/NumberFormat.h"
#include "platform/db/Query.h"
#include "platform/ui/Busy.h"
#include "platform/ui/Messages.h"
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

TPasutPiegadat* PasutPiegadat = nullptr;

namespace {

// The order here must match the values aizpildit puts in a row, since headers and cells are paired
// only by index.
const char* const PiegKolonnas[] = {"Piegādātājs", "ARTIKULS", "Prece",  "DAUDZUMS",
                                    "Cena",        "SVARS",    "APJOMS", "SKKASTE"};
// Index of DAUDZUMS in the list above, the one column left editable; it has to move if the columns
// do.
constexpr int PiegDaudzums = 3;

} // namespace

QWidget* GetPasutPiegadat(QWidget* owner, TMainFormDati& dati) {
    return ui::getOrCreate(PasutPiegadat, owner, dati);
}

// The supplier box is filled once, here, so suppliers added later appear only in a new window.
TPasutPiegadat::TPasutPiegadat(QWidget* owner, TMainFormDati& dati)
    : ui::Form(owner, QStringLiteral("PasutPiegadat")), Sesija(dati) {
    setWindowTitle(QStringLiteral("Pasūtījumu piegādātājiem veidošana"));
    auto* lay = new QVBoxLayout(this);
    auto* g = new QGridLayout;
    lay->addLayout(g);
    cmbPiegadataji = new QComboBox(this);
    cmbPiegadataji->setObjectName(QStringLiteral("cmbPiegadataji"));
    cmbPiegadataji->setMinimumContentsLength(30);
    chkVisi = new QCheckBox(QStringLiteral("Visi"), this);
    chkVisi->setObjectName(QStringLiteral("chkVisi"));
    g->addWidget(new QLabel(QStringLiteral("Piegādātājs :"), this), 0, 0);
    g->addWidget(cmbPiegadataji, 0, 1, 1, 3);
    g->addWidget(chkVisi, 0, 4);
    // Read once so that both ends fall in the same month: on 14 February 2024 the period becomes 1
    // to 29 February.
    const QDate sodien = core::today();
    // the month's last day: the period holds whole days, so nothing of the next month comes in
    DatumsNo = ApDatums(this, "DatumsNo", MenesaPirmaDiena(sodien));
    DatumsLidz = ApDatums(this, "DatumsLidz", MenesaPedejaDiena(sodien));
    g->addWidget(new QLabel(QStringLiteral("Pircēju pasūtījumi :"), this), 1, 0);
    g->addWidget(DatumsNo, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("-"), this), 1, 2);
    g->addWidget(DatumsLidz, 1, 3);
    QStringList v;
    for (const char* k : PiegKolonnas)
        v << QString::fromUtf8(k);
    grdPasutPiegadat = ApRezgis(this, "grdPasutPiegadat", v, true);
    ApIeladetIzkartojumu(grdPasutPiegadat);
    lay->addWidget(grdPasutPiegadat, 1);
    auto* pogas = new QHBoxLayout;
    lay->addLayout(pogas);
    // Takes the member pointer by reference, so the new button is stored in the member before the
    // connects below use it.
    const auto poga = [&](QPushButton*& b, const char* vards, const char* teksts) {
        b = new QPushButton(QString::fromUtf8(teksts), this);
        b->setObjectName(QString::fromLatin1(vards));
        pogas->addWidget(b);
    };
    poga(btParrekinat, "btParrekinat", "Pārrēķināt");
    poga(btApstiprinat, "btApstiprinat", "Apstiprināt pasūtījumus");
    pogas->addStretch();
    poga(btClose, "btClose", "Aizvērt");

    connect(btParrekinat, &QPushButton::clicked, this, [this] { btParrekinatClick(); });
    connect(btApstiprinat, &QPushButton::clicked, this, [this] { btApstiprinatClick(); });
    connect(btClose, &QPushButton::clicked, this, [this] { close(); });
    connect(grdPasutPiegadat, &QTableWidget::cellChanged, this, [this](int r, int k) {
        // Filling a cell raises cellChanged too. Without the m_pildu test, aizpildit would call
        // itself again through this handler without end.
        if (m_pildu || k != PiegDaudzums || r < 0 || r >= int(m_rindas.size())) return;
        // a typed quantity that is not a number changes nothing
        if (const auto d = core::parseNumber(grdPasutPiegadat->item(r, k)->text()))
            m_rindas[size_t(r)].DAUDZUMS = *d;
        // Runs for unreadable text as well, which puts the old quantity back in the cell. The cell
        // shows three decimals while m_rindas keeps the number as parsed, so 1.23456 is displayed
        // rounded but approved in full.
        aizpildit();
        saglabatSarakstu();
    });

    db::Query q(*Sesija.ZOVADE_DB,
                QStringLiteral("SELECT ISN, GNOS FROM N_KLIENT WHERE PIEGADAT = 'T' ORDER BY GNOS"));
    for (q.open(); !q.eof(); q.next())
        cmbPiegadataji->addItem(q.field(1).asString().trimmed(), q.field(0).asInt());
    // A combo box selects its first entry by itself when filled; -1 clears that, and no selection
    // means every supplier in the recount.
    cmbPiegadataji->setCurrentIndex(-1);
    // Comes after all widgets exist, so that their texts are there to be translated.
    TranslateForm(this);
    UzstaditFontu(this);
    // Nothing to approve before the first recount; aizpildit switches the button from then on.
    btApstiprinat->setEnabled(false);
}

TPasutPiegadat::~TPasutPiegadat() {
    // The grid is a child widget and is destroyed only after this body, so its layout can still be
    // read here.
    ApSaglabatIzkartojumu(grdPasutPiegadat);
    // Compared first, so that destroying one window does not clear the pointer to another.
    if (PasutPiegadat == this) PasutPiegadat = nullptr;
}

void TPasutPiegadat::btParrekinatClick() {
    // The tick in chkVisi wins over a chosen supplier; 0 makes the query leave out the supplier
    // condition.
    const int piegadatajs = chkVisi->isChecked() || cmbPiegadataji->currentIndex() < 0
                                ? 0
                                : cmbPiegadataji->currentData().toInt();
    {
        ui::Busy b;
        // Replaces the whole list, including quantities typed since the last recount. If the query
        // throws, the assignment does not happen and the old list remains.
        m_rindas =
            PasutPiegadatSaraksts(*Sesija.ZOVADE_DB, DatumsNo->date(), DatumsLidz->date(), piegadatajs);
    }
    aizpildit();
    saglabatSarakstu();
}

// The name is fixed, so the file stands for the latest list and not for a history of them.
void TPasutPiegadat::saglabatSarakstu() {
    PasutPiegadatSaglabatSarakstu(
        m_rindas, QDir(DokumentuIzvade::Katalogs()).filePath(QStringLiteral("PasutPiegadatPasutijumi.cds")));
}

// Rebuilds every cell from m_rindas. It must run after each change of the list, because it also
// sets the row count and decides whether approval is enabled.
void TPasutPiegadat::aizpildit() {
    m_pildu = true;
    grdPasutPiegadat->setRowCount(int(m_rindas.size()));
    for (int i = 0; i < int(m_rindas.size()); ++i) {
        const PiegadatajaRinda& r = m_rindas[size_t(i)];
        const QString vertibas[] = {r.PIEGADATAJ,
                                    r.ARTIKULS,
                                    r.PRECE,
                                    core::formatFloat(u"#0.000", r.DAUDZUMS),
                                    core::formatFloat(u"#0.00", r.Cena),
                                    core::formatFloat(u"#0.000", r.SVARS),
                                    core::formatFloat(u"#0.000", r.APJOMS),
                                    core::formatFloat(u"#0", r.SKKASTE)};
        for (int k = 0; k < int(std::size(vertibas)); ++k) {
            // setItem hands the item to the table, which deletes the one it replaces, so nothing
            // is freed here.
            auto* it = new QTableWidgetItem(vertibas[k]);
            if (k != PiegDaudzums) it->setFlags(it->flags() & ~Qt::ItemIsEditable);
            grdPasutPiegadat->setItem(i, k, it);
        }
    }
    // Reset only after the last cell; from here on a cell change counts as the user's edit.
    m_pildu = false;
    btApstiprinat->setEnabled(!m_rindas.empty());
}

// Closes the window after a full or a stopped run. When the job returns false or throws
// core::Error, the window stays open with its list, so the user can try again.
void TPasutPiegadat::btApstiprinatClick() {
    PiegadatajuPasutijumi r;
    try {
        if (!ui::runJob(this, windowTitle(), [&](ui::IProgress& p) {
                r = PasutPiegadatApstiprinat(*Sesija.ZOVADE_DB, Sesija.LietotajaDati(), m_rindas,
                                             core::today(), p);
            }))
            return;
    } catch (const core::Error& e) {
        // Errors of the run as a whole land here, such as a locked day; refusals of single rows
        // come back in r.Kludas instead.
        ui::msg().show(e.message());
        return;
    }
    // Reported before the test for a stop, so lines refused ahead of the stop are shown too.
    for (const QString& k : r.Kludas)
        MyErrorHandle(Sesija, QStringLiteral("TPasutPiegadat::btApstiprinatClick"),
                      TranslateLine(QStringLiteral("To_parpav"), QStringLiteral("CreateO_PAVADZSQL_M1"),
                                    QStringLiteral("Kļūda:\n")) +
                          k);
    if (r.Partraukts) {
        // the lines written before the stop stay; the window closes as after a whole run
        ui::msg().show(TranslateLine(QStringLiteral("PasutPiegadat"),
                                     QStringLiteral("btApstiprinatPartraukts"),
                                     QStringLiteral("Pārtraukts: saglabātas rindas: %1"))
                           .arg(r.Rakstitas));
        close();
        return;
    }
    // The two counts need not add up to the list: of 10 rows with one at quantity 0 and two
    // refused, the message says 7 written and 2 failed.
    ui::msg().show(TranslateLine(QStringLiteral("PasutGrafiks"), QStringLiteral("CreatePasutPiegadatNoPirc1"),
                                 QStringLiteral("Pasūtījums izveidots !!!")) +
                   QStringLiteral("\n") +
                   TranslateLine(QStringLiteral("PasutPiegadat"), QStringLiteral("btApstiprinatClick1"),
                                 QStringLiteral("Ierakstītas rindas: %1, neizdevās: %2"),
                                 {QString::number(r.Rakstitas), QString::number(r.Kludas.size())}));
    close();
}
