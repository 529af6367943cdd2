/*
 * Lists the documents waiting at the exchange service and imports the ticked ones as orders.
 * Reading fills the list with one text row per document, and saving finds each document again from
 * that same text, so the rows are the only link between the two steps. Both steps ask m_vide for
 * the current session and obtain a token of their own, so nothing of the connection is kept
 * between clicks. The chosen period and price source outlive the window in the registry: the
 * constructor reads them and the destructor writes them.
 */
#include "exchange/dravex/FromDravexForm.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/data/Valodas.h"
#include "common/helpers/Datumi.h"
#include "common/logi/Izskats.h"
#include "common/logi/TulkotLogu.h"
#include "exchange/dravex/DravexImports.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/Busy.h"
#include "platform/ui/DatePicker.h"
#include "platform/ui/Messages.h"
#include "platform/ui/RadioGroup.h"
#include <QDateEdit>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

// Set by RaditFromDravex and cleared again when the window is destroyed.
TFromDravex* FromDravex = nullptr;

namespace {

// One key for reading and writing, so the constructor finds what the destructor stored.
QString Atslega() {
    return reg::root() + QStringLiteral("\\FromDravex");
}

} // namespace

// Builds the controls with their default choices first, then wires the signals, then lays the
// stored choices over the defaults. The object names are set on the controls one by one, and the
// window's own name goes to the base class.
TFromDravex::TFromDravex(QWidget* owner, std::function<SesijasVide()> vide, net::HttpClient http)
    : ui::Form(owner, QStringLiteral("FromDravex")), m_vide(std::move(vide)), m_http(std::move(http)) {
    setWindowTitle(QStringLiteral("Pavadzīmes no Dravex"));
    auto* v = new QVBoxLayout(this);
    auto* g = new QGridLayout;
    v->addLayout(g);
    auto* periods = new QHBoxLayout;
    auto* laiks = new QLabel(QStringLiteral("Laika periods"), this);
    laiks->setObjectName(QStringLiteral("Label1"));
    periods->addWidget(laiks);
    dtDatNo = ui::datePicker(this, QStringLiteral("dtDatNo"));
    dtDatLidz = ui::datePicker(this, QStringLiteral("dtDatLidz"));
    periods->addWidget(dtDatNo);
    periods->addWidget(dtDatLidz);
    periods->addStretch();
    g->addLayout(periods, 0, 0, 1, 3);
    rdPeriods = new ui::RadioGroup(this, QStringLiteral("rdPeriods"), QStringLiteral("Periods"),
                                   {QStringLiteral("Šodien"), QStringLiteral("Nedēļa"),
                                    QStringLiteral("Mēnesis"), QStringLiteral("Gads")});
    rdPeriods->setItemIndex(0);
    g->addWidget(rdPeriods, 1, 0);
    rdPasutijumiSend = new ui::RadioGroup(
        this, QStringLiteral("rdPasutijumiSend"), QStringLiteral("Pasūtījumi/Pavadzīmes"),
        {QStringLiteral("Visi"), QStringLiteral("Jaunie"), QStringLiteral("Jau saņemtie")});
    rdPasutijumiSend->setItemIndex(1);
    g->addWidget(rdPasutijumiSend, 1, 1);
    rdCenaNo = new ui::RadioGroup(this, QStringLiteral("rdCenaNo"), QStringLiteral("Cena no :"),
                                  {QStringLiteral("Pasūtījuma"), QStringLiteral("Preču klasifikatora")});
    rdCenaNo->setItemIndex(0);
    g->addWidget(rdCenaNo, 1, 2);
    auto* virsraksti = new QLabel(QStringLiteral("Numurs     Sērija Datums     Klients"), this);
    virsraksti->setObjectName(QStringLiteral("Label2"));
    const QFont fiksets = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    virsraksti->setFont(fiksets);
    v->addWidget(virsraksti);
    chkPavadzimes = new QListWidget(this);
    chkPavadzimes->setObjectName(QStringLiteral("chkPavadzimes"));
    // the columns line up only in a fixed-pitch font
    chkPavadzimes->setFont(fiksets);
    chkPavadzimes->setMinimumSize(640, 240);
    v->addWidget(chkPavadzimes);
    auto* pogas = new QHBoxLayout;
    btIelasit = new QPushButton(QStringLiteral("Ielasīt no Dravex"), this);
    btIelasit->setObjectName(QStringLiteral("btIelasit"));
    btSave = new QPushButton(QStringLiteral("Ielasīt pavadzīmēs"), this);
    btSave->setObjectName(QStringLiteral("btSave"));
    btClose = new QPushButton(QStringLiteral("Aizvērt"), this);
    btClose->setObjectName(QStringLiteral("btClose"));
    pogas->addWidget(btIelasit);
    pogas->addWidget(btSave);
    pogas->addStretch();
    pogas->addWidget(btClose);
    v->addLayout(pogas);
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    panelis0 = new QLabel(StatusBar1);
    panelis0->setObjectName(QStringLiteral("Panelis0"));
    panelis0->setMinimumWidth(300);
    panelis1 = new QLabel(StatusBar1);
    panelis1->setObjectName(QStringLiteral("Panelis1"));
    panelis1->setMinimumWidth(50);
    StatusBar1->addWidget(panelis0);
    StatusBar1->addWidget(panelis1, 1);
    v->addWidget(StatusBar1);

    // Choosing a period only refills the two dates; the list changes when the user presses the
    // read button.
    rdPeriods->clicked = [this](int) { UzstaditPeriodu(); };
    connect(btIelasit, &QPushButton::clicked, this, [this] { IelasitGalvasREST(); });
    connect(btSave, &QPushButton::clicked, this, [this] { btSaveClick(); });
    connect(btClose, &QPushButton::clicked, this, &QWidget::close);
    // Fires for a tick set or removed by the user, which keeps the save button in step with the
    // list.
    connect(chkPavadzimes, &QListWidget::itemChanged, this, [this] { atjaunotPogas(); });

    reg::RegKey r;
    if (r.openKey(Atslega(), false)) {
        try {
            // The stored number is clamped to the buttons that exist: 9 becomes 3 and -2 becomes
            // 0. The bounds follow the item counts above, so a new choice needs a new bound. If
            // this read throws, the price source below is not read either and keeps its default.
            if (r.valueExists(QStringLiteral("Periods")))
                rdPeriods->setItemIndex(qBound(0, r.readInteger(QStringLiteral("Periods")), 3));
            if (r.valueExists(QStringLiteral("CenaNo")))
                rdCenaNo->setItemIndex(qBound(0, r.readInteger(QStringLiteral("CenaNo")), 1));
        } catch (const reg::Error&) {
            // an unreadable value keeps the default choice
        }
    }
    // Must follow the registry read, so that the dates match the restored period and not the
    // default one.
    UzstaditPeriodu();
    TranslateForm(this);
    UzstaditFontu(this);
    // The list is still empty here, so the save button starts disabled.
    atjaunotPogas();
}

// The radio groups are child widgets, which Qt deletes in the base class destructor, so they can
// still be read here. Exceptions are caught because one leaving a destructor would end the
// program.
TFromDravex::~TFromDravex() {
    try {
        reg::RegKey r;
        r.openKey(Atslega(), true);
        // An index below zero, meaning no choice, is stored as the first item.
        r.writeInteger(QStringLiteral("Periods"), qMax(0, rdPeriods->itemIndex()));
        r.writeInteger(QStringLiteral("CenaNo"), qMax(0, rdCenaNo->itemIndex()));
    } catch (const std::exception&) {
        // a settings store that cannot be written keeps the older choices
    }
}

// The price source matters only when orders are created. It is decided here and not in the
// constructor because the opener sets veids after the window is built, and the same window can be
// shown again with another kind.
void TFromDravex::showEvent(QShowEvent* e) {
    rdCenaNo->setVisible(veids == 1);
    ui::Form::showEvent(e);
}

void TFromDravex::UzstaditPeriodu() {
    IestatitPeriodu(qMax(0, rdPeriods->itemIndex()), dtDatNo, dtDatLidz, false);
}

// Puts one text into each status panel; an empty string clears it. The repaint is immediate
// because the callers keep the interface thread busy, and an ordinary update would wait until they
// return.
void TFromDravex::rakstit(const QString& a, const QString& b) {
    panelis0->setText(a);
    panelis1->setText(b);
    StatusBar1->repaint();
}

// Looks for the first ticked row and stops there. The session is asked for only when a row is
// ticked, because && skips its right side otherwise, so the constructor's call does not touch
// m_vide.
void TFromDravex::atjaunotPogas() {
    bool iezimets = false;
    for (int i = 0; i < chkPavadzimes->count() && !iezimets; ++i)
        iezimets = chkPavadzimes->item(i)->checkState() == Qt::Checked;
    // the waybills are taken in as orders: offered to whom may make new orders
    btSave->setEnabled(iezimets &&
                       VarRakstit(m_vide().lietotajs, RakstitajaVeids::Pasutijumi, Darbiba::Jauns));
}

// Replaces the whole list with what the service returns for the current filters. The old rows go
// first, so a read that ends early leaves an empty list and not rows from an earlier filter.
void TFromDravex::IelasitGalvasREST() {
    rakstit({}, {});
    chkPavadzimes->clear();
    const SesijasVide v = m_vide();
    if (!v.c) return;
    ui::Busy busy;
    const DravexKonts k = DravexKontsNoIestatijumiem(*v.c);
    const QString tokens = IegutTokenu(m_http, k);
    if (tokens.isEmpty()) return;
    DravexAtlase a;
    a.veids = veids;
    // The position of the button is itself the filter value: 0 for all, 1 for new, 2 for already
    // received. Reordering the captions would change what is asked for.
    a.sutits = qMax(0, rdPasutijumiSend->itemIndex());
    a.no = dtDatNo->date();
    a.lidz = dtDatLidz->date();
    a.nodalasKods = DravexNodalasKods(*v.c, nodala);
    std::vector<DravexGalva> galvas;
    const DravexStavoklis s = DravexGalvas(m_http, k, tokens, a, galvas);
    {
        // Setting flags and check state on a row already in the list emits itemChanged, which
        // would rescan the list for every row added. Signals stay blocked only inside this block,
        // and the one call after it brings the button up to date.
        const QSignalBlocker b(chkPavadzimes);
        for (const DravexGalva& g : galvas) {
            // The row text is also data: btSaveClick gets the document's identifier back from it
            // through DravexRindasId, so the text must stay just as DravexRindasTeksts made it.
            auto* it = new QListWidgetItem(DravexRindasTeksts(g), chkPavadzimes);
            it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
            it->setCheckState(Qt::Unchecked);
        }
    }
    // The service's status is shown whether or not rows came, which tells an empty answer from a
    // failed one.
    rakstit(s.teksts, s.pazinojums);
    atjaunotPogas();
}

// Checks the selection, the session and the kind before it contacts the service, then imports the
// ticked rows one by one. The window closes only if the job ran to its end and each ticked
// document was taken.
void TFromDravex::btSaveClick() {
    // Serves the empty check here and, by its size, the total in the closing message; the job
    // itself reads the check states again.
    QList<int> iezimeti;
    for (int i = 0; i < chkPavadzimes->count(); ++i)
        if (chkPavadzimes->item(i)->checkState() == Qt::Checked) iezimeti << i;
    if (iezimeti.isEmpty()) {
        ui::msg().show(TranslateLine(QStringLiteral("FromDravex"), QStringLiteral("btSaveClick1"),
                                     QStringLiteral("Nav iezīmēta neviena pavadzīme, ko saglabāt !!!")));
        return;
    }
    const SesijasVide v = m_vide();
    if (!v.c) return;
    if (veids != 1) {
        // storing received waybills is not in this program: nothing is written nor confirmed
        ui::msg().show(TranslateLine(QStringLiteral("FromDravex"), QStringLiteral("btSaveClick2"),
                                     QStringLiteral("Pavadzīmju saņemšana no Dravex vēl nav pieejama.")));
        return;
    }
    const DravexKonts k = DravexKontsNoIestatijumiem(*v.c);
    const QString tokens = IegutTokenu(m_http, k);
    // The second price choice, index 1, asks for prices from the goods classifier; index 0 keeps
    // those of the order.
    DravexImportaVide iv{nodala, agents, masina, rdCenaNo->itemIndex() == 1};
    // a document counts done only once the service took its confirmation: written but unconfirmed,
    // or not written at all, it is one not taken
    int kludas = 0;
    DravexStavoklis pedeja;
    const bool beigts = ui::runJob(
        this, windowTitle(),
        [&](ui::IProgress& gaita) {
            // Progress counts all rows, ticked or not, so the bar moves by list position: with
            // rows 1 and 9 of 10 ticked it still runs to 10.
            gaita.setRange(chkPavadzimes->count());
            for (int i = 0; i < chkPavadzimes->count(); ++i) {
                // a stop falls between two orders: each is written and confirmed whole
                gaita.tick();
                rakstit(TranslateLine(QStringLiteral("FromDravex"), QStringLiteral("btSaveClick3"),
                                      QStringLiteral("Apstrādāju : %1 no %2"),
                                      {QString::number(i + 1), QString::number(chkPavadzimes->count())}),
                        {});
                QListWidgetItem* it = chkPavadzimes->item(i);
                if (it->checkState() != Qt::Checked) continue;
                const DravexImportaIznakums iz = DravexImportetPasutijumu(
                    *v.c, v.lietotajs, v.firma, m_http, k, tokens, DravexRindasId(it->text()), iv);
                // The import's message is shown for a successful document too, as it does not
                // depend on the status tested next.
                if (!iz.zina.isEmpty()) ui::msg().show(iz.zina);
                if (!iz.stavoklis.ok) {
                    // A failure does not stop the loop; the remaining rows still get their turn.
                    // Only the latest status is kept, so 2 failures among 5 ticked rows report "2
                    // no 5" with the second one's reason.
                    ++kludas;
                    pedeja = iz.stavoklis;
                }
            }
        },
        ui::ShowJob::WhenLong);
    if (!beigts) {
        // what was written stays; the window stays open for the rest
        rakstit(TranslateLine(QStringLiteral("FromDravex"), QStringLiteral("Partraukts"),
                              QStringLiteral("Pārtraukts")),
                {});
        return;
    }
    if (kludas > 0) {
        // how many were not taken, with the last reason; the window stays open for another try
        rakstit(TranslateLine(QStringLiteral("FromDravex"), QStringLiteral("NetikaPienemti"),
                              QStringLiteral("Netika pieņemti %1 no %2 dokumentiem. %3"),
                              {QString::number(kludas), QString::number(iezimeti.size()), pedeja.teksts}),
                pedeja.pazinojums);
        return;
    }
    rakstit(TranslateLine(QStringLiteral("TFromDravex"), QStringLiteral("btSaveClickM1"),
                          QStringLiteral("Apstrāde pabeigta !!!")),
            {});
    close();
}

// Only the first call builds the window; later calls return it and ignore all three arguments, so
// a different session source or HTTP client passed then has no effect.
TFromDravex* RaditFromDravex(QWidget* owner, std::function<SesijasVide()> vide, net::HttpClient http) {
    if (!FromDravex) {
        FromDravex = new TFromDravex(owner, std::move(vide), std::move(http));
        // An owner deletes its child windows. Clearing the pointer at that moment lets a later
        // call build a new window instead of returning a dead one.
        QObject::connect(FromDravex, &QObject::destroyed, [] { FromDravex = nullptr; });
    }
    return FromDravex;
}
