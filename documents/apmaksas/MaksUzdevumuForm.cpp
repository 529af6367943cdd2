/*
 * Runs the window where payment orders to suppliers are listed, paid, deleted or written to a bank
 * file. Every show refills the combo boxes and then reads the orders into Saraksts, whose index is
 * also the grid row; the selected rows are turned back into orders through that index, so the list
 * and the grid must change together. Paying and deleting hand those orders to the data functions,
 * while an export settles the account and the path, has a writer build the bytes and saves them.
 * The last payment kind and the path for each bank file are kept in the registry.
 */
#include "documents/apmaksas/MaksUzdevumuForm.h"
#include "platform/core/Clock.h"
#include "sesija/Kludas.h"

#include "common/data/Kludas.h"
#include "common/data/MainFormDati.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/data/Valodas.h"
#include "common/logi/TulkotLogu.h"
#include "documents/apmaksas/ApmaksuDialogi.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/Rounding.h"
#include "platform/db/Query.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/FileDialogs.h"
#include "platform/ui/Messages.h"
#include "platform/ui/RadioGroup.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSaveFile>
#include <QTableWidget>
#include <QUuid>

namespace {

// Adds the separator itself, so callers pass a bare key name such as "HansaPlus".
QString logaAtslega(const QString& nos) {
    return reg::root() + QLatin1Char('\\') + nos;
}

// What Eksportet needs to know about each kind of file. `atslega` names the registry key whose
// "Dir" value remembers the path, and `virsraksts` is the title of the dialog that asks for it.
// Titles are read as UTF-8, but keys and file names as Latin-1, so those two must stay plain
// ASCII.
struct FailaVeids {
    TMaksUzdevumuAtlase::Fails f;
    const char* atslega;
    const char* virsraksts;
    const char* vards; // the fixed file name in the chosen folder; none = the chosen path itself
};
// Eksportet finds its row here by `f` and uses it straight away, so a new value of Fails needs a
// row here as well as a case in the switch there.
const FailaVeids failuVeidi[] = {
    {TMaksUzdevumuAtlase::Fails::SwedLV, "HansaPlus", "Kur atrodas Hansa + katalogs ?", "TeleHansaNet.txt"},
    {TMaksUzdevumuAtlase::Fails::Parex, "Parex", "Kur atrodas PAREX katalogs ?", "APMAKSAS.XML"},
    {TMaksUzdevumuAtlase::Fails::Rietumu, "Rietumu", "Kur atrodas Rietumu Bankas katalogs ?", "IMPORT.ILU"},
    {TMaksUzdevumuAtlase::Fails::FidaVista, "FiDAViSTa", "Kur veidot FiDAViSTa.XML failu ?", nullptr},
    {TMaksUzdevumuAtlase::Fails::ISO, "ISO_Domestic", "Kur veidot ISO vietējā maksājuma XML failu ?",
     "ISO_Sepa.xml"},
};

} // namespace

// Only builds and connects the widgets; no data is read until the window is shown. Sesija and m_c
// are references into `dati`, which therefore has to outlive the window and have its connection
// set.
TMaksUzdevumuAtlase::TMaksUzdevumuAtlase(QWidget* owner, TMainFormDati& dati)
    : ui::Form(owner, QStringLiteral("MaksUzdevumuAtlase")), Sesija(dati), m_c(*dati.ZOVADE_DB) {
    setWindowTitle(QStringLiteral("Atlasat maksājuma uzdevumus apmaksai"));
    auto* l = new QGridLayout(this);
    l->addWidget(new QLabel(QStringLiteral("Bankas rekvizīti :"), this), 0, 0);
    cmbBankasRekviziti = new QComboBox(this);
    l->addWidget(cmbBankasRekviziti, 0, 1, 1, 3);
    l->addWidget(new QLabel(QStringLiteral("Apmaksas veids :"), this), 1, 0);
    cmbApmVeidi = new QComboBox(this);
    l->addWidget(cmbApmVeidi, 1, 1);
    l->addWidget(new QLabel(QStringLiteral("Apmaksas datums :"), this), 1, 2);
    shApmDatums = new QDateEdit(core::today(), this);
    shApmDatums->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    shApmDatums->setCalendarPopup(true);
    l->addWidget(shApmDatums, 1, 3);
    l->addWidget(new QLabel(QStringLiteral("Nodaļu atlase"), this), 2, 0);
    N_DEPART_Cmb = new QComboBox(this);
    l->addWidget(N_DEPART_Cmb, 2, 1);
    DzestNodaluAtlsi = new QPushButton(QStringLiteral("X"), this);
    DzestNodaluAtlsi->setObjectName(QStringLiteral("DzestNodaluAtlsi"));
    l->addWidget(DzestNodaluAtlsi, 2, 2);
    // The item order matters: AtjaunotMaksUzdSarakstu takes index 1 as "every order" and anything
    // else as "unpaid only".
    grpAttelVeids =
        new ui::RadioGroup(this, QStringLiteral("grpAttelVeids"), QStringLiteral("Attēlošanas veids"),
                           {QStringLiteral("Neapm. Maks.Uzd."), QStringLiteral("Visi Maks.Uzd")}, 2);
    grpAttelVeids->setItemIndex(0);
    l->addWidget(grpAttelVeids, 2, 3);
    MaksDokGRD = new QTableWidget(this);
    MaksDokGRD->setObjectName(QStringLiteral("MaksDokGRD"));
    // Atzimetie counts a row only when all its cells are selected, so clicks must select whole
    // rows. Extended selection lets several orders be marked at once.
    MaksDokGRD->setEditTriggers(QAbstractItemView::NoEditTriggers);
    MaksDokGRD->setSelectionBehavior(QAbstractItemView::SelectRows);
    MaksDokGRD->setSelectionMode(QAbstractItemView::ExtendedSelection);
    MaksDokGRD->setColumnCount(6);
    MaksDokGRD->setHorizontalHeaderLabels({QStringLiteral("Datums"), QStringLiteral("Numurs"),
                                           QStringLiteral("Summa"), QStringLiteral("Klients"),
                                           QStringLiteral("P/Z Numuri"), QStringLiteral("Valūta")});
    MaksDokGRD->setColumnWidth(0, 72);
    MaksDokGRD->setColumnWidth(3, 166);
    MaksDokGRD->setColumnWidth(4, 142);
    l->addWidget(MaksDokGRD, 3, 0, 1, 4);
    l->addWidget(new QLabel(QStringLiteral("Atlasītā summa :"), this), 4, 0);
    shAtlasitaSumma = new QLabel(this);
    l->addWidget(shAtlasitaSumma, 4, 1);
    auto* pogas = new QHBoxLayout;
    // Creates a button under the given object name and appends it to the button row, so the order
    // of the calls below is the order on screen.
    const auto poga = [&](const char* nos, const char* teksts) {
        auto* b = new QPushButton(QString::fromUtf8(teksts), this);
        b->setObjectName(QString::fromLatin1(nos));
        pogas->addWidget(b);
        return b;
    };
    btVeiktApmaksu = poga("btVeiktApmaksu", "Veikt apmaksu");
    btDzest = poga("btDzest", "Dzēst");
    btAtlasitVisus = poga("btAtlasitVisus", "Atlasīt visus");
    btSwedLV = poga("btSwedLV", "Swedbank LV");
    btParex = poga("btParex", "FidaVista-2");
    btRietumuBanka = poga("btRietumuBanka", "Rietumu");
    btFiDAViSTa = poga("btFiDAViSTa", "FidaVista-1");
    btISO = poga("btISO", "ISO");
    btClose = poga("btClose", "Aizvērt");
    l->addLayout(pogas, 5, 0, 1, 4);

    connect(btVeiktApmaksu, &QPushButton::clicked, this, [this] { btVeiktApmaksuClick(); });
    connect(btDzest, &QPushButton::clicked, this, [this] { btDzestClick(); });
    connect(btAtlasitVisus, &QPushButton::clicked, this, [this] { btAtlasitVisusClick(); });
    // Closing ends with reject() and a successful payment with accept(), so the two endings give
    // different dialog results.
    connect(btClose, &QPushButton::clicked, this, [this] { reject(); });
    connect(btSwedLV, &QPushButton::clicked, this, [this] { Eksportet(Fails::SwedLV); });
    connect(btParex, &QPushButton::clicked, this, [this] { Eksportet(Fails::Parex); });
    connect(btRietumuBanka, &QPushButton::clicked, this, [this] { Eksportet(Fails::Rietumu); });
    connect(btFiDAViSTa, &QPushButton::clicked, this, [this] { Eksportet(Fails::FidaVista); });
    connect(btISO, &QPushButton::clicked, this, [this] { Eksportet(Fails::ISO); });
    connect(MaksDokGRD, &QTableWidget::itemSelectionChanged, this, [this] { RaditAtlasitoSummu(); });
    grpAttelVeids->clicked = [this](int) { AtjaunotMaksUzdSarakstu(); };
    // `activated` fires only when the user picks an entry, so refilling the box in Sagatavot does
    // not reload the orders. For the same reason the X button below has to ask for the reload
    // itself after clearing the choice.
    connect(N_DEPART_Cmb, qOverload<int>(&QComboBox::activated), this, [this] { AtjaunotMaksUzdSarakstu(); });
    connect(DzestNodaluAtlsi, &QPushButton::clicked, this, [this] {
        N_DEPART_Cmb->setCurrentIndex(-1);
        AtjaunotMaksUzdSarakstu();
    });
    TranslateForm(this);
}

// Remembers the payment kind for the next window. With nothing selected the stored value is left
// as it was. The combo box can still be read here, because Qt deletes child widgets in the base
// destructor, after this body.
TMaksUzdevumuAtlase::~TMaksUzdevumuAtlase() {
    reg::RegKey k;
    if (cmbApmVeidi->currentIndex() >= 0 &&
        k.openKey(logaAtslega(QStringLiteral("MaksUzdevumuAtlase")), true))
        k.writeString(QStringLiteral("ApmaksVeids"), QString::number(cmbApmVeidi->currentData().toInt()));
}

void TMaksUzdevumuAtlase::showEvent(QShowEvent* e) {
    Sagatavot();
    ui::Form::showEvent(e);
}

// The order of steps matters: the department box must be filled and its choice restored before the
// orders are read, since that choice narrows them. Payment kind and department keep their
// selection over a refill, but the bank account goes back to the first one.
void TMaksUzdevumuAtlase::Sagatavot() {
    cmbBankasRekviziti->clear();
    for (const FirmasKonts& k : FirmasKonti(m_c))
        cmbBankasRekviziti->addItem(k.teksts());
    cmbBankasRekviziti->setCurrentIndex(cmbBankasRekviziti->count() > 0 ? 0 : -1);
    // Taken before the refill, which would lose it. The key is kept rather than the index, because
    // the kinds may have moved in the new list.
    const QVariant veids = cmbApmVeidi->currentData();
    AizpilditApmaksuVeidus(m_c, cmbApmVeidi, 0);
    int v = cmbApmVeidi->findData(veids);
    // The kind chosen in this window wins; the one stored by the destructor is used only when
    // there is none or it has left the list. If that is not found either, `v` stays -1 and nothing
    // is selected.
    if (v < 0) {
        reg::RegKey k;
        if (k.openKey(logaAtslega(QStringLiteral("MaksUzdevumuAtlase")), false) &&
            k.valueExists(QStringLiteral("ApmaksVeids")))
            v = cmbApmVeidi->findData(k.readString(QStringLiteral("ApmaksVeids")).toInt());
    }
    cmbApmVeidi->setCurrentIndex(v);
    const QVariant nodala = N_DEPART_Cmb->currentData();
    N_DEPART_Cmb->clear();
    // The name is what the user sees, and the ISN goes along as item data, which is the key the
    // order list is narrowed by.
    db::Query q(m_c, QStringLiteral("SELECT ISN, GNOS FROM N_DEPART ORDER BY GNOS"));
    for (q.open(); !q.eof(); q.next())
        N_DEPART_Cmb->addItem(q.field(1).asString(), q.field(0).asInt());
    N_DEPART_Cmb->setCurrentIndex(N_DEPART_Cmb->findData(nodala));
    shApmDatums->setDate(core::today());
    // paying adds payments, deleting an order takes the payments' delete: grey where refused
    btVeiktApmaksu->setEnabled(VarRakstit(Sesija.LietotajaDati(), RakstitajaVeids::Apmaksas, Darbiba::Jauns));
    btDzest->setEnabled(VarRakstit(Sesija.LietotajaDati(), RakstitajaVeids::Apmaksas, Darbiba::Dzest));
    AtjaunotMaksUzdSarakstu();
}

// Replaces the list and the grid together, so any selection is lost and the selected sum starts
// again from zero.
void TMaksUzdevumuAtlase::AtjaunotMaksUzdSarakstu() {
    // No department gives -1; the list is narrowed only by keys above 1, so orders of all
    // departments are shown.
    const int nodala = N_DEPART_Cmb->currentIndex() >= 0 ? N_DEPART_Cmb->currentData().toInt() : -1;
    Saraksts = MaksUzdevumuSaraksts(m_c, grpAttelVeids->itemIndex() == 1, nodala);
    // While rows are being replaced the grid and Saraksts do not match yet, so selection signals
    // are held back and the sum is worked out once at the end.
    const QSignalBlocker b(MaksDokGRD);
    MaksDokGRD->clearSelection();
    MaksDokGRD->setRowCount(int(Saraksts.size()));
    for (int i = 0; i < Saraksts.size(); ++i) {
        const MaksUzdevums& u = Saraksts.at(i);
        const QStringList v{u.datums.toString(QStringLiteral("dd.MM.yyyy")),
                            u.numurs,
                            QString::number(u.summa, 'f', 2),
                            u.klients,
                            u.pzNumuri,
                            u.valuta};
        // The values in `v` follow the column headers set in the constructor; index 2 is the
        // amount, the one column aligned right.
        for (int k = 0; k < v.size(); ++k) {
            auto* it = new QTableWidgetItem(v.at(k));
            if (k == 2) it->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // paid orders (shown with every order) in red
            if (u.irApmaksa == QLatin1String("T")) it->setForeground(Qt::red);
            MaksDokGRD->setItem(i, k, it);
        }
    }
    RaditAtlasitoSummu();
}

// Gives copies in list order, whatever order the rows were clicked in. Row i must show
// Saraksts.at(i), so sorting the grid alone would return the wrong orders.
QList<MaksUzdevums> TMaksUzdevumuAtlase::Atzimetie() const {
    QList<MaksUzdevums> r;
    for (int i = 0; i < Saraksts.size(); ++i)
        if (MaksDokGRD->selectionModel()->isRowSelected(i, {})) r << Saraksts.at(i);
    return r;
}

void TMaksUzdevumuAtlase::RaditAtlasitoSummu() {
    double s = 0;
    for (const MaksUzdevums& u : Atzimetie())
        s += u.summa;
    shAtlasitaSumma->setText(core::format(u"%10.2f", {core::roundMoney(s)}));
}

void TMaksUzdevumuAtlase::btAtlasitVisusClick() {
    const int bija = MaksDokGRD->currentRow();
    MaksDokGRD->selectAll();
    // NoUpdate moves the current cell without touching the selection; the default would cut it
    // down to that one row.
    if (bija >= 0) MaksDokGRD->setCurrentCell(bija, 0, QItemSelectionModel::NoUpdate);
    RaditAtlasitoSummu();
}

// Pays the selected orders with the kind and date on screen; with no kind chosen, kind 0 is
// passed. After a refusal or an error the window stays open with the selection kept, so the user
// can correct something and try again.
void TMaksUzdevumuAtlase::btVeiktApmaksuClick() {
    MaksUzdApmaksasVide v;
    v.veids = cmbApmVeidi->currentIndex() >= 0 ? cmbApmVeidi->currentData().toInt() : 0;
    v.datums = shApmDatums->date();
    v.pazinot = [](const QString& z) { ui::msg().show(z); };
    v.lietotajs = Sesija.LietotajaVards;
    try {
        const MaksUzdApmaksasRezultats r = ApmaksatMaksUzdevumus(m_c, Sesija, Atzimetie(), v);
        if (!r.atteikums.isEmpty()) {
            ui::msg().show(r.atteikums);
            return;
        }
    } catch (const TiesibuAtteikums& e) {
        // A refusal over rights shows its own text alone, without the "could not save" line that
        // other errors get.
        ui::msg().show(e.message());
        return;
    } catch (const std::exception& e) {
        ui::msg().show(TranslateLine(QStringLiteral("Apmaksas"), QStringLiteral("BtSaveClick10"),
                                     QStringLiteral("Apmaksu saglabāt neizdevās !!!")) +
                       QLatin1Char(' ') + QString::fromUtf8(e.what()));
        return;
    }
    accept();
}

void TMaksUzdevumuAtlase::btDzestClick() {
    if (Saraksts.isEmpty()) {
        ui::msg().show(TranslateLine(QStringLiteral("Parcenosana"), QStringLiteral("BtDeleteClick1"),
                                     QStringLiteral("Nav datu, ko dzēst !!!")));
        return;
    }
    // Anything but an explicit Yes leaves the orders alone, and No is the default answer.
    if (ui::msg().ask(TranslateLine(QStringLiteral("TApmaksaNoBankam"), QStringLiteral("btDzestClickQ1"),
                                    QStringLiteral("Vai tiešām vēlaties dzēst maksājuma dokumentu(-s) ?")),
                      QString(), ui::Yes | ui::No, ui::No, ui::Icon::Question) != ui::Yes)
        return;
    try {
        DzestMaksUzdevumus(m_c, Sesija, Atzimetie());
    } catch (const std::exception& e) {
        MyErrorHandle(Sesija, QStringLiteral("TMaksUzdevumuAtlase::btDzestClick"),
                      QString::fromUtf8(e.what()));
    }
    // Reloaded after a failure too, so the grid shows what the database really holds.
    AtjaunotMaksUzdSarakstu();
}

// Settles the account and path first, then builds all the bytes in memory, and opens the file
// last. A cancel, a refusal or a writer's exception therefore leaves an earlier file untouched.
void TMaksUzdevumuAtlase::Eksportet(Fails f) {
    const FailaVeids* fv = nullptr;
    for (const FailaVeids& x : failuVeidi)
        if (x.f == f) fv = &x;
    const QString kontaTeksts = cmbBankasRekviziti->currentText();
    MaksFailaVide v;
    // Takes apart the text made by FirmasKonts::teksts(): "123|456|Banka" gives account 123, code
    // 456 and bank Banka. With no account in the box all three are empty.
    v.konts.konts = kontaTeksts.section(QLatin1Char('|'), 0, 0);
    v.konts.kods = kontaTeksts.section(QLatin1Char('|'), 1, 1).trimmed();
    v.konts.banka = kontaTeksts.section(QLatin1Char('|'), 2, 2);
    if (f == Fails::SwedLV && !IrSwedbankasKonts(v.konts)) {
        ui::msg().show(TranslateLine(QStringLiteral("MaksUzdevumuAtlase"), QStringLiteral("btSwedLVClick1"),
                                     QStringLiteral("Nav izvēlēti Swedbank rekvizīti !!!")));
        cmbBankasRekviziti->setFocus();
        return;
    }
    QString cels;
    {
        reg::RegKey k;
        if (k.openKey(logaAtslega(QString::fromLatin1(fv->atslega)), false))
            cels = k.readString(QStringLiteral("Dir"));
    }
    // The user is asked only while no path is stored for this kind of file; later exports reuse it
    // without a dialog.
    if (cels.isEmpty()) {
        cels = ui::files().openFile(QString::fromUtf8(fv->virsraksts), QString(), QString());
        // a cancelled dialog keeps no path and writes nothing
        if (cels.isEmpty()) return;
        reg::RegKey k;
        if (k.openKey(logaAtslega(QString::fromLatin1(fv->atslega)), true))
            k.writeString(QStringLiteral("Dir"), cels);
    }
    // With a fixed name only the folder of the chosen path counts: "C:/Banka/vecs.txt" becomes
    // "C:/Banka/IMPORT.ILU" for Rietumu. FiDAViSta has no fixed name and writes to the chosen path
    // itself.
    const QString fails =
        fv->vards ? QFileInfo(cels).absoluteDir().filePath(QString::fromLatin1(fv->vards)) : cels;
    v.firma = FirmasDati(m_c);
    v.tagad = core::now();
    // Id128 gives 32 hex digits without braces or hyphens, which fits the 35 characters pain.001
    // allows for a message id, so the cut removes nothing.
    v.zinojumaId = QUuid::createUuid().toString(QUuid::Id128).left(35);
    // Reads the database when a writer calls it, so the writers run inside the try below, where a
    // failed query ends the export.
    v.maksajumaPamats = [this](const MaksUzdevums& m) {
        return VeidotMaksajumaPamatu(m_c, m.numurs, m.datums);
    };
    const QList<MaksUzdevums> u = Atzimetie();
    QByteArray dati;
    try {
        switch (f) {
        case Fails::SwedLV: {
            QStringList zinas;
            // The messages name orders left out; the file is still written with the rest.
            dati = TeleHansaNetFails(u, v, zinas);
            for (const QString& z : zinas)
                ui::msg().show(z);
            break;
        }
        case Fails::Parex:
            dati = ParexFails(u, v);
            break;
        case Fails::Rietumu:
            dati = RietumuFails(u, v);
            break;
        case Fails::FidaVista:
            dati = FidaVistaFails(u, v);
            break;
        case Fails::ISO: {
            QStringList atteikumi;
            dati = Pain001Fails(u, v, atteikumi);
            if (!atteikumi.isEmpty()) {
                ui::msg().show(
                    TranslateLine(QStringLiteral("MaksUzdevumi"), QStringLiteral("FailsNeizveidots1"),
                                  QStringLiteral("Fails \"%1\" netika izveidots:\n%2"),
                                  {QFileInfo(fails).fileName(), atteikumi.join(QLatin1Char('\n'))}));
                return;
            }
            break;
        }
        }
    } catch (const std::exception& e) {
        MyErrorHandle(Sesija, QStringLiteral("TMaksUzdevumuAtlase::Eksportet"), QString::fromUtf8(e.what()));
        return;
    }
    // QSaveFile writes to a temporary file and replaces the target only on commit(). If opening or
    // writing fails, or fewer bytes are written than given, commit() is not reached and the old
    // file stays.
    QSaveFile out(fails);
    if (!out.open(QIODevice::WriteOnly) || out.write(dati) != dati.size() || !out.commit())
        ui::msg().show(TranslateLine(QStringLiteral("MaksUzdevumi"), QStringLiteral("FailsNeierakstas1"),
                                     QStringLiteral("Failu \"%1\" nevar ierakstīt: %2"),
                                     {fails, out.errorString()}));
}
