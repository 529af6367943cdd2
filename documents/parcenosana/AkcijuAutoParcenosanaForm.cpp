/*
 * Runs four repricing checks from a settings window, by button or at login, and previews a report
 * of planned repricing. The check buttons share one runner, palaist, which refuses a second start,
 * an unreadable department filter where the check uses one, and a user without the right, before
 * it builds an AkcijuParcenosana and hands it to the check. Progress texts from that object return
 * to the window's list through PievienotZinu. The constructor reads the settings from the registry
 * and closing writes them back. A promotion check needs NodaluFiltrs to hold a value; choosing
 * departments supplies one when the stored text was unreadable.
 */
#include "documents/parcenosana/AkcijuAutoParcenosanaForm.h"
#include "common/data/Accessors.h"
#include "common/data/Kludas.h"
#include "common/data/MainFormDati.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/data/Valodas.h"
#include "common/logi/Izskats.h"
#include "common/logi/TulkotLogu.h"
#include "common/output/DrukasFormas.h"
#include "dialogs/AtlaseAtskForm.h"
#include "platform/core/Clock.h"
#include "platform/core/Error.h"
#include "platform/db/Sql.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/Busy.h"
#include "platform/ui/Messages.h"
#include "platform/ui/RadioGroup.h"
#include "sesija/Kludas.h"
#include <QCheckBox>
#include <QGridLayout>
#include <QListWidget>
#include <QPushButton>

namespace {

// The window GetAkcijuAutoParcenosana hands out. The destructor sets it back to null, since a
// pointer to a destroyed window would otherwise be reused.
TAkcijuAutoParcenosana* aaRegistrs = nullptr;

QString aaAtslega() {
    return reg::root() + QStringLiteral("\\AkcijuAutoParcen");
}

// The position in this list is what the registry keeps, 0 for no automatic check and 1 for a check
// at login. Reordering the texts or putting one in between would change the meaning of settings
// already stored.
QStringList aaIespejas() {
    return {QStringLiteral("Automātiski nepārbaudīt"), QStringLiteral("Pārbaudīt pie ieiešanas sistēmā")};
}

} // namespace

// The widgets get their design values first and the registry is read last, so a stored value
// overrides the design and a missing one leaves it. TranslateForm comes after the widgets exist,
// because it works on the finished form.
TAkcijuAutoParcenosana::TAkcijuAutoParcenosana(QWidget* owner, TMainFormDati& dati)
    : ui::Form(owner, QStringLiteral("AkcijuAutoParcenosana")), Sesija(dati) {
    setWindowTitle(QStringLiteral("Akciju/nodaļu speciālo cenu automātiskā pārcenošana"));
    auto* g = new QGridLayout(this);
    auto poga = [this](const char* vards, const QString& teksts) {
        auto* b = new QPushButton(teksts, this);
        b->setObjectName(QLatin1String(vards));
        return b;
    };
    rdPeriodiskums = new ui::RadioGroup(this, QStringLiteral("rdPeriodiskums"),
                                        QStringLiteral("Akciju pārbaudes periodiskums :"), aaIespejas());
    btParbAkcPardCenas = poga("btParbAkcPardCenas", QStringLiteral("Pārbaudīt akciju pārdošanas cenas"));
    SpecCenuPeriodiskums =
        new ui::RadioGroup(this, QStringLiteral("SpecCenuPeriodiskums"),
                           QStringLiteral("Nodaļu spec cenu pārb. periods :"), aaIespejas());
    btParbSpecCenas = poga("btParbSpecCenas", QStringLiteral("Pārbaudīt spec.cenas"));
    rdIepCenuParb = new ui::RadioGroup(this, QStringLiteral("rdIepCenuParb"),
                                       QStringLiteral("Akciju iepirkuma cenu periodiskums"), aaIespejas());
    btParbAkcIepCenas = poga("btParbAkcIepCenas", QStringLiteral("Pārbaudīt akciju iepirkumu cenas"));
    btParbSpecCenIep = poga("btParbSpecCenIep", QStringLiteral("Pārb.spec.cenām iep.cenas"));
    btAtskaite = poga("btAtskaite", QStringLiteral("Plānotās pārcenošanas no iepirkuma cenas"));
    btNodaluAtlase = poga("btNodaluAtlase", QStringLiteral("&Nodaļu atlase"));
    chkManitNedotAtladi = new QCheckBox(QStringLiteral("Mainīt preču sarakstā \"Nedot atlaidi\""), this);
    chkManitNedotAtladi->setObjectName(QStringLiteral("chkManitNedotAtladi"));
    lstProcess = new QListWidget(this);
    lstProcess->setObjectName(QStringLiteral("lstProcess"));
    btClose = poga("btClose", QStringLiteral("Aizvērt"));
    g->addWidget(rdPeriodiskums, 0, 0);
    g->addWidget(btParbAkcPardCenas, 0, 1);
    g->addWidget(SpecCenuPeriodiskums, 1, 0);
    g->addWidget(btParbSpecCenas, 1, 1);
    g->addWidget(rdIepCenuParb, 2, 0);
    g->addWidget(btParbAkcIepCenas, 2, 1);
    g->addWidget(btParbSpecCenIep, 3, 1);
    g->addWidget(btNodaluAtlase, 3, 0);
    g->addWidget(chkManitNedotAtladi, 4, 0);
    g->addWidget(btAtskaite, 4, 1);
    g->addWidget(lstProcess, 5, 0, 1, 2);
    g->addWidget(btClose, 6, 1);
    // Index 0, no automatic check, is the starting choice; the registry values read further down
    // replace it where they exist.
    for (ui::RadioGroup* r : {rdPeriodiskums, SpecCenuPeriodiskums, rdIepCenuParb})
        r->setItemIndex(0);
    connect(btParbAkcPardCenas, &QPushButton::clicked, this, [this] { btParbAkcPardCenasClick(); });
    connect(btParbSpecCenas, &QPushButton::clicked, this, [this] { btParbSpecCenasClick(); });
    connect(btParbAkcIepCenas, &QPushButton::clicked, this, [this] { btParbAkcIepCenasClick(); });
    connect(btParbSpecCenIep, &QPushButton::clicked, this, [this] { btParbSpecCenIepClick(); });
    connect(btAtskaite, &QPushButton::clicked, this, [this] { btAtskaiteClick(); });
    connect(btNodaluAtlase, &QPushButton::clicked, this, [this] { btNodaluAtlaseClick(); });
    connect(btClose, &QPushButton::clicked, this, [this] { close(); });
    TranslateForm(this);

    // FormCreate: each value is read on its own; a missing or unreadable one keeps the design
    reg::RegKey r;
    if (r.openKey(aaAtslega(), false)) {
        auto lasit = [&](const char* v, const std::function<void()>& f) {
            if (!r.valueExists(QLatin1String(v))) return;
            try {
                f();
            } catch (const core::Error&) {
            }
        };
        // Example: with 1 stored under AutoPieskir and nothing under AutoIepCenuParb, the first
        // group ends on the login check while the purchase-price group stays on 0.
        lasit("AutoPieskir",
              [&] { rdPeriodiskums->setItemIndex(r.readInteger(QStringLiteral("AutoPieskir"))); });
        lasit("AutoPieskirSpecCenas", [&] {
            SpecCenuPeriodiskums->setItemIndex(r.readInteger(QStringLiteral("AutoPieskirSpecCenas")));
        });
        lasit("ManitNedotAtladi",
              [&] { chkManitNedotAtladi->setChecked(r.readBool(QStringLiteral("ManitNedotAtladi"))); });
        lasit("AutoIepCenuParb",
              [&] { rdIepCenuParb->setItemIndex(r.readInteger(QStringLiteral("AutoIepCenuParb"))); });
        // The result is kept even when it is nullopt, which marks an unreadable filter. A missing
        // value does not reach this point and leaves the empty filter the member starts with. The
        // two differ later: palaist refuses a promotion check on nullopt and lets an empty filter
        // through.
        lasit("NodaluFiltrs",
              [&] { NodaluFiltrs = LasitAkcijuNodaluFiltru(r.readString(QStringLiteral("NodaluFiltrs"))); });
    }
    UzstaditFontu(this);
}

// A window that is not the shared one leaves the pointer alone, so destroying it does not lose the
// registered window.
TAkcijuAutoParcenosana::~TAkcijuAutoParcenosana() {
    if (aaRegistrs == this) aaRegistrs = nullptr;
}

// The value names are the ones the constructor reads, so a name changed here has to change there
// too. A group with no choice, index -1, is stored as 0, the option without automatic checks.
void TAkcijuAutoParcenosana::SaglabatIestatijumus() {
    reg::RegKey r;
    if (!r.openKey(aaAtslega(), true)) return;
    r.writeInteger(QStringLiteral("AutoPieskir"), qMax(0, rdPeriodiskums->itemIndex()));
    r.writeInteger(QStringLiteral("AutoPieskirSpecCenas"), qMax(0, SpecCenuPeriodiskums->itemIndex()));
    r.writeInteger(QStringLiteral("AutoIepCenuParb"), qMax(0, rdIepCenuParb->itemIndex()));
    r.writeBool(QStringLiteral("ManitNedotAtladi"), chkManitNedotAtladi->isChecked());
    // an unreadable stored filter stays as it was until a filter is chosen again
    if (NodaluFiltrs) r.writeString(QStringLiteral("NodaluFiltrs"), AkcijuNodaluFiltraTeksts(*NodaluFiltrs));
}

// The settings are stored at this point and not when a control changes. Closing is allowed even
// when the registry key could not be opened.
bool TAkcijuAutoParcenosana::closing() {
    SaglabatIestatijumus();
    return true;
}

// The department default fills an empty filter and leaves a chosen one alone. A nullopt filter is
// not filled either: it stays for palaist to report, until the user picks departments again.
void TAkcijuAutoParcenosana::activated() {
    // the checks write repricing acts: grey for whom the rights table refuses them
    const bool var = VarRakstit(Sesija.LietotajaDati(), RakstitajaVeids::AkcijuParcenosana, Darbiba::Jauns);
    for (QPushButton* b : {btParbAkcPardCenas, btParbSpecCenas, btParbAkcIepCenas, btParbSpecCenIep})
        b->setEnabled(var);
    // FormShow: an empty filter of a user limited to departments takes the user's own departments
    if (NodaluFiltrs && NodaluFiltrs->tukss() && Sesija.LietotajaNodalas.trimmed().size() > 1) {
        try {
            NodaluFiltrs->atslegas = db::parseKeyList(Sesija.LietotajaNodalas);
        } catch (const core::Error&) {
        }
    }
}

// The checks run in the window's own thread, so the event loop stands still meanwhile. Without the
// repaint the lines would show up together at the end; making the new line current keeps it in
// view.
void TAkcijuAutoParcenosana::PievienotZinu(const QString& teksts) {
    lstProcess->addItem(teksts);
    lstProcess->setCurrentRow(lstProcess->count() - 1);
    lstProcess->repaint();
}

// The selection dialog has several pages, so they are hidden first and the department page is
// shown after that; the other order would hide it as well.
void TAkcijuAutoParcenosana::btNodaluAtlaseClick() {
    TAtlaseAtsk* d = RaditAtlaseAtsk10(this, *Sesija.ZOVADE_DB, Sesija.LietotajaDati());
    d->PaslepptVisasLapas();
    d->RaditLapu(d->Nodalas);
    d->showModal(this);
    AkcijuNodaluFiltrs f;
    // Nothing picked means the user's own departments as the dialog knows them, not an empty list.
    // The assignment below also ends the nullopt state, after which the filter is stored again on
    // closing.
    f.atslegas = d->NodaluIsn.empty() ? d->LietotajaNodalas : d->NodaluIsn;
    NodaluFiltrs = f;
}

// The refusals come before the AkcijuParcenosana is built, so a refused start writes nothing.
// `tags` is the handler's name and goes into the error record; `arFiltru` says whether the check
// works by departments; `darbs` picks the check to run on the prepared object.
void TAkcijuAutoParcenosana::palaist(const QString& tags, bool arFiltru,
                                     const std::function<void(AkcijuParcenosana&)>& darbs) {
    if (m_skrien) return; // a check is not started twice
    lstProcess->clear();
    // A check that takes no filter starts even while the stored one is unreadable.
    if (arFiltru && !NodaluFiltrs) {
        ui::msg().show(TranslateLine(
            QStringLiteral("AkcijuAutoParcenosana"), QStringLiteral("NodaluFiltrs1"),
            QStringLiteral("Saglabātais nodaļu filtrs nav nolasāms, izvēlieties nodaļas vēlreiz !!!")));
        return;
    }
    // the run writes repricing acts: one whose right does not let it is told so in the list, and
    // nothing (no error row either) is written
    if (!VarRakstit(Sesija.LietotajaDati(), RakstitajaVeids::AkcijuParcenosana, Darbiba::Jauns)) {
        PievienotZinu(AtteikumaZina(RakstitajaVeids::AkcijuParcenosana, Darbiba::Jauns));
        return;
    }
    // Set after the refusals above, because they return without clearing it, and cleared on both
    // ways out below. Left set, it would make the guard at the top turn away later checks in this
    // window.
    m_skrien = true;
    ui::Busy busy;
    AkcijuParcenosana a(*Sesija.ZOVADE_DB, Sesija.LietotajaDati(), Sesija.FirmasDati(),
                        Pulkstenis ? Pulkstenis() : core::today(),
                        [this](const QString& t) { PievienotZinu(t); });
    // The options have to be in place before `darbs` runs. The filter can be dereferenced on the
    // next line because a nullopt with `arFiltru` has already returned.
    a.MainitNedotAtladi = chkManitNedotAtladi->isChecked();
    if (arFiltru) a.Filtrs = *NodaluFiltrs;
    try {
        darbs(a);
    } catch (const core::Error& e) {
        // the promotion being written was undone; the run ends here
        const QString teksts = QString::fromUtf8(e.what());
        // The message goes to the list as well as to MyErrorHandle, so it stands below the
        // progress lines that led up to it.
        PievienotZinu(teksts);
        m_skrien = false;
        MyErrorHandle(Sesija, QStringLiteral("TAkcijuAutoParcenosana::") + tags, teksts);
        return;
    }
    m_skrien = false;
}

// The two promotion checks pass true and so need a readable department filter; the two
// special-price checks pass false and ignore it.
void TAkcijuAutoParcenosana::btParbAkcPardCenasClick() {
    palaist(QStringLiteral("btParbAkcPardCenasClick"), true,
            [](AkcijuParcenosana& a) { a.ParbauditPardosanasCenas(); });
}

void TAkcijuAutoParcenosana::btParbAkcIepCenasClick() {
    palaist(QStringLiteral("btParbAkcIepCenasClick"), true,
            [](AkcijuParcenosana& a) { a.ParbauditIepirkumaCenas(); });
}

// The special prices are checked without the window's department filter, so changing the filter
// does not change what this handler works on.
void TAkcijuAutoParcenosana::btParbSpecCenasClick() {
    palaist(QStringLiteral("btParbSpecCenasClick"), false,
            [](AkcijuParcenosana& a) { a.ParbauditSpecCenas(); });
}

void TAkcijuAutoParcenosana::btParbSpecCenIepClick() {
    palaist(QStringLiteral("btParbSpecCenIepClick"), false,
            [](AkcijuParcenosana& a) { a.ParbauditSpecCenuIepCenas(); });
}

// Opens a report and writes no repricing act, so it goes round palaist: no right is asked for and
// a running check does not block it.
void TAkcijuAutoParcenosana::btAtskaiteClick() {
    const std::unique_ptr<TDrukasForma> f =
        RaditDrukasFormu(DrukasFormasVards("PrPlanParcen"), *Sesija.ZOVADE_DB);
    if (!f) return;
    // Read once, so that the report's parameter and its title name the same day: 5 March 2024
    // gives a title ending in "05.03.2024". Both are set before the preview, which builds the
    // pages from them.
    const QDate sodien = Pulkstenis ? Pulkstenis() : core::today();
    f->UzstaditParametru(QStringLiteral("Sodien"), sodien);
    f->QuickRep1.title =
        TranslateLine(QStringLiteral("TAkcijuAutoParcenosana"), QStringLiteral("btAtskaiteClick"),
                      QStringLiteral("PLĀNOTĀS PĀRCENOŠANAS NO IEPIRKUMA CENAS")) +
        QLatin1Char(' ') + sodien.toString(QStringLiteral("dd.MM.yyyy"));
    f->QuickRep1.preview(this);
}

// `poga` supplies the name for the refusal message and `parbaude` is the handler to run; the
// caller has to pass a pair that belongs together.
void TAkcijuAutoParcenosana::PalaistPieIeiesanas(QPushButton* poga,
                                                 void (TAkcijuAutoParcenosana::*parbaude)()) {
    if (!VarRakstit(Sesija.LietotajaDati(), RakstitajaVeids::AkcijuParcenosana, Darbiba::Jauns)) {
        // The button text is shown without its shortcut mark, so a text such as "&Nodaļu atlase"
        // would read "Nodaļu atlase".
        ui::msg().show(TranslateLine(QStringLiteral("AkcijuAutoParcenosana"), QStringLiteral("PieIeiesanas1"),
                                     QStringLiteral("Pie ieiešanas sistēmā netika izpildīts \"%1\": %2"),
                                     {QString(poga->text()).remove(QLatin1Char('&')),
                                      AtteikumaZina(RakstitajaVeids::AkcijuParcenosana, Darbiba::Jauns)}));
        return;
    }
    // Shown before the check so that its progress lines can be seen. The handler returns when the
    // check is over, whether it succeeded or reported an error, and the window is closed in both
    // cases.
    show();
    (this->*parbaude)();
    close();
}

TAkcijuAutoParcenosana* GetAkcijuAutoParcenosana(QWidget* owner, TMainFormDati& dati) {
    return ui::getOrCreate(aaRegistrs, owner, dati);
}
