/*
 * Runs the whole-firm recounts of stock, prices, clients and payments and previews the consistency
 * reports, the kind being picked by the index of one radio group. That index decides the right
 * needed, the question asked, the filter used and the function called. A report kind goes straight
 * to preview; a writing kind runs as a job holding a work lock and a transaction, and a finished
 * stock recount is followed by a check of sums. Filters come from the selection dialog, which is
 * cleared when the window opens. AutoAprekins starts a stock recount with no question and no
 * filter. Settings are read from the registry in the constructor and written back in the
 * destructor.
 */
#include "service/aprekini/TekAtlikAprForm.h"

#include "common/data/DarbaSledzene.h"
#include "common/data/Kludas.h"
#include "common/data/Tiesibas.h"
#include "common/data/Valodas.h"
#include "common/logi/Izskats.h"
#include "common/logi/TulkotLogu.h"
#include "common/numbering/PavadzimjuNumuri.h"
#include "common/output/DrukasSesija.h"
#include "common/stock/TekAtlikumi.h"
#include "dialogs/AtlaseAtskForm.h"
#include "platform/core/Cancelled.h"
#include "platform/db/DbError.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/Busy.h"
#include "platform/ui/FieldSpec.h"
#include "platform/ui/Messages.h"
#include "platform/ui/RadioGroup.h"
#include "platform/ui/TimeField.h"
#include "service/aprekini/AprekinuServiss.h"
#include "service/aprekini/NeatbilstibuAtskaites.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QShowEvent>
#include <QStatusBar>
#include <QVBoxLayout>

// The one instance of the window: GetTekAtlikApr fills it, and the handler connected there sets it
// back to null when the window is destroyed.
TTekAtlikApr* TekAtlikApr = nullptr;

namespace {

// The recounts rewrite the whole firm's stock, prices or payments: one workstation at a time, and
// never beside another whole-firm job.
DarbaSledzene PararekinaSledzene(db::Connection& c, const QString& lietotajs) {
    return DarbaSledzene(c, lietotajs, DarbaVeidi::Parrekins, QStringLiteral("Pārrēķini"), true);
}

} // namespace

namespace {

// Appended to reg::root() for both reading and writing, so it starts with its own backslash.
const QString AprAtslega = QStringLiteral("\\TekAtlikApr");
// Serves as the form's name and as the scope in which AprTeksts looks up texts; the two have to
// stay equal for one translation section to cover both.
const QString AprForma = QStringLiteral("TekAtlikApr");

QString AprTeksts(const char* atslega, const QString& teksts) {
    return TranslateLine(AprForma, QString::fromLatin1(atslega), teksts);
}

} // namespace

// Widgets are built first with Latvian texts and defaults, then translated, and stored settings
// are laid over the defaults last.
TTekAtlikApr::TTekAtlikApr(QWidget* owner, const SesijasVide& s) : ui::Form(owner, AprForma), m_s(s) {
    setWindowTitle(QStringLiteral("Aprēķinu serviss"));
    auto* v = new QVBoxLayout(this);
    // The position of an item is its kind number, counted from 0: the fifth item, the fast
    // recount, is kind 4. VarIzpildit, the switches in btAprekinsClick and the stored
    // TekAtlikVeids all rely on it, so a new item belongs at the end; one put in the middle would
    // make later items run another job.
    rdAprVeids = new ui::RadioGroup(
        this, QStringLiteral("rdAprVeids"), QStringLiteral("Aprēķina veids"),
        {QStringLiteral("Tekošo atlikumu pārrēķins (lēns process)"),
         QStringLiteral("Preču saraksta pārdošanas cenu pārrēķins (pavadzīme->saraksts)"),
         QStringLiteral("Preču saraksta klientu aizpilde no saņemšanas pavadzīmes - ja nav ielikts klients"),
         QStringLiteral("Apmaksu summu pārb.,  atgriešanas sadalījuma pārb. un citu neatbilstību meklēšana "),
         QStringLiteral("Tekošo atlikumu pārrēķins, ja optimizēti atlikumi (daudz ātrāk)"),
         QStringLiteral("Atkārtojošos artikulu pārbaude"),
         QStringLiteral("Preču saraksta klientu aizpilde no saņemšanas pavadzīmes - visām precēm"),
         QStringLiteral("Apmaksu dzēšana un \"pārlikšana\" uz pavadzīmēm par jaunu"),
         QStringLiteral(
             "Tekošo atlikumu pārrēķins, ja optimizēti atlikumi aizpildot ar 0, kam nav operācijas"),
         QStringLiteral("Apmaksu EUR 0.02 centa apaļošanas korekcija izrakstīšanā")});
    rdAprVeids->setItemIndex(0);
    v->addWidget(rdAprVeids);

    auto* auto_ = new QHBoxLayout;
    rdTekAtlikAuto = new ui::RadioGroup(
        this, QStringLiteral("rdTekAtlikAuto"), QStringLiteral("Tekošo atlikumu pārrēķins :"),
        {QStringLiteral("Neveikt automātiski"), QStringLiteral("Veikt plkst :")});
    rdTekAtlikAuto->setItemIndex(0);
    auto_->addWidget(rdTekAtlikAuto);
    shTekAtlikPlkst = new QLineEdit(this);
    shTekAtlikPlkst->setObjectName(QStringLiteral("shTekAtlikPlkst"));
    ui::setTimeMask(shTekAtlikPlkst);
    // The hour is padded with a space to two places, giving the same five characters as the 00:00
    // the width is measured from.
    ui::setTimeText(shTekAtlikPlkst, QStringLiteral(" 8:00"));
    ui::enterMovesOn(shTekAtlikPlkst);
    shTekAtlikPlkst->setFixedWidth(shTekAtlikPlkst->fontMetrics().horizontalAdvance(QStringLiteral("00:00")) +
                                   24);
    auto_->addWidget(shTekAtlikPlkst, 0, Qt::AlignBottom);
    chkSutitProcesa_mail =
        new QCheckBox(QStringLiteral("Sūtīt procesa e-mailus tekošo atlikumu pārrēķinā"), this);
    chkSutitProcesa_mail->setObjectName(QStringLiteral("chkSutitProcesa_mail"));
    auto_->addWidget(chkSutitProcesa_mail, 1, Qt::AlignBottom);
    v->addLayout(auto_);

    auto* pogas = new QHBoxLayout;
    // Each row holds the address of a member pointer, so the loop both creates the button and
    // stores it in its member. Turning autoDefault off keeps Enter in a dialog from pressing one
    // of them, which matters next to a time field where Enter moves on.
    for (auto [b, vards, teksts] : {std::tuple{&btAtlase, "btAtlase", "Atlase"},
                                    std::tuple{&btAprekins, "btAprekins", "Piešķirt/Atskaite"},
                                    std::tuple{&btClose, "btClose", "Aizvērt"}}) {
        *b = new QPushButton(QString::fromUtf8(teksts), this);
        (*b)->setObjectName(QString::fromLatin1(vards));
        (*b)->setAutoDefault(false);
        pogas->addWidget(*b);
    }
    pogas->addStretch(1);
    v->addLayout(pogas);
    Termometrs = new QProgressBar(this);
    Termometrs->setObjectName(QStringLiteral("Termometrs"));
    Termometrs->hide();
    v->addWidget(Termometrs);
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    v->addWidget(StatusBar1);

    NeatbilstibuAtskaites.title = QStringLiteral("NEATBILSTĪBU ATSKAITES");
    NeatbilstibuAtskaites.previewZoom = rep::PreviewZoom::WholePage;
    // The report list is filled through this callback and not here, so the report forms are not
    // created until they are asked for.
    NeatbilstibuAtskaites.addReports = [this] { NeatbilstibuAtskaitesAddReports(); };

    // the kinds write the whole database: only a user who may change through this window runs them;
    // the consistency checks only read, and whoever may open the window previews them
    rdAprVeids->clicked = [this](int) { KomanduStavoklis(); };
    connect(btAtlase, &QPushButton::clicked, this, [this] { btAtlaseClick(); });
    connect(btAprekins, &QPushButton::clicked, this, [this] { btAprekinsClick(); });
    // Closing hides the window; the object, its choices and its cached report forms live on, and
    // the settings are stored when it is destroyed.
    connect(btClose, &QPushButton::clicked, this, [this] { hide(); });
    TranslateForm(this);

    reg::RegKey r;
    if (r.openKey(reg::root() + AprAtslega, false)) {
        // A value missing from the registry leaves the default set above. Any nonzero number
        // counts as switched on, so a stored 5 selects item 1.
        if (r.valueExists(QStringLiteral("TekAtlikAuto")))
            rdTekAtlikAuto->setItemIndex(r.readInteger(QStringLiteral("TekAtlikAuto")) != 0 ? 1 : 0);
        if (r.valueExists(QStringLiteral("TekAtlikAutoPlkst")))
            ui::setTimeText(shTekAtlikPlkst, r.readString(QStringLiteral("TekAtlikAutoPlkst")));
        if (r.valueExists(QStringLiteral("SutitProces_Mail")))
            chkSutitProcesa_mail->setChecked(r.readBool(QStringLiteral("SutitProces_Mail")));
        if (r.valueExists(QStringLiteral("TekAtlikVeids"))) {
            const int veids = r.readInteger(QStringLiteral("TekAtlikVeids"));
            // The bounds match the ten items above and must grow with them; a stored 10 is ignored
            // and item 0 stays selected.
            if (veids >= 0 && veids <= 9) rdAprVeids->setItemIndex(veids);
        }
    }
    // Called directly so that the button matches the restored kind without depending on
    // setItemIndex to fire clicked.
    KomanduStavoklis();
    UzstaditFontu(this);
}

// Kinds 3 and 5 are the read-only reports and are open to whoever has the window; for the rest the
// right decides. A new writing kind is covered without a change here, a new report kind has to be
// added.
bool TTekAtlikApr::VarIzpildit(int veids) const {
    return veids == 3 || veids == 5 || IrTiesibas(m_s.lietotajs, QStringLiteral("35"), 1);
}

void TTekAtlikApr::KomanduStavoklis() {
    btAprekins->setEnabled(VarIzpildit(rdAprVeids->itemIndex()));
}

// Mirrors the value names and types read in the constructor. If the key can't be opened, the
// settings are dropped silently and the next window starts from what was stored before.
TTekAtlikApr::~TTekAtlikApr() {
    reg::RegKey r;
    if (!r.openKey(reg::root() + AprAtslega, true)) return;
    r.writeInteger(QStringLiteral("TekAtlikAuto"), rdTekAtlikAuto->itemIndex() > 0 ? 1 : 0);
    r.writeString(QStringLiteral("TekAtlikAutoPlkst"), ui::timeText(shTekAtlikPlkst));
    r.writeBool(QStringLiteral("SutitProces_Mail"), chkSutitProcesa_mail->isChecked());
    r.writeInteger(QStringLiteral("TekAtlikVeids"), rdAprVeids->itemIndex());
}

const std::vector<std::unique_ptr<TPrNeatbilstiba>>& TTekAtlikApr::Neatbilstibas() {
    if (m_neatbilstibas.empty()) m_neatbilstibas = NeatbilstibuFormas(*m_s.c);
    // Repeated at each call, not just at creation, because the cached forms would otherwise keep
    // printing with the user and firm of an earlier session.
    for (const auto& f : m_neatbilstibas)
        UzstaditSesiju(*f, m_s.lietotajs, m_s.firma);
    return m_neatbilstibas;
}

// Kept apart from the joint reports because it has a kind of its own, 5, and is previewed alone;
// creation and session work as in Neatbilstibas.
TPrArtikuluParbaude& TTekAtlikApr::PrArtikuluParbaude() {
    if (!m_artikuli) m_artikuli = std::make_unique<TPrArtikuluParbaude>(*m_s.c);
    UzstaditSesiju(*m_artikuli, m_s.lietotajs, m_s.firma);
    return *m_artikuli;
}

void TTekAtlikApr::NeatbilstibuAtskaitesAddReports() {
    // Without the clearing, a second preview would list each report twice, twelve in place of six.
    // The pointers pushed here lead into forms owned by m_neatbilstibas, which must outlive the
    // list's use.
    NeatbilstibuAtskaites.reports.clear();
    for (const auto& f : Neatbilstibas())
        NeatbilstibuAtskaites.reports.push_back(&f->QuickRep1);
}

void TTekAtlikApr::RaditNeatbilstibuAtskaites() {
    NeatbilstibuAtskaites.preview(this);
}

TAtlaseAtsk* TTekAtlikApr::Atlase() {
    return RaditAtlaseAtsk15(this, *m_s.c, m_s.lietotajs);
}

void TTekAtlikApr::showEvent(QShowEvent* e) {
    ui::Form::showEvent(e);
    // A spontaneous show comes from the window system, such as restoring a minimised window, and
    // keeps the filters. A show by the program clears them, so reopening a hidden window doesn't
    // reuse an old selection.
    if (!e->spontaneous()) Atlase()->AtcelVisasAtlasesClick();
}

void TTekAtlikApr::btAtlaseClick() {
    TAtlaseAtsk* a = Atlase();
    // Hiding all pages first leaves just the three listed below, whatever was visible before.
    a->PaslepptVisasLapas();
    for (QWidget* lapa : {a->Zovade, a->Nodalas, a->Klienti})
        a->RaditLapu(lapa);
    a->showModal(this);
}

void TTekAtlikApr::Statuss(const QString& teksts) {
    StatusBar1->showMessage(teksts);
    // Paints at once; a long step that keeps the event loop waiting would otherwise delay the new
    // text until it ends.
    StatusBar1->repaint();
}

void TTekAtlikApr::SummuParbaude() {
    Statuss(QStringLiteral("Pārbaudu summu datu atbilstību ..."));
    SaskanotPavadzimesSummas(*m_s.c, 0);
    Statuss(QStringLiteral("Summu datu pārbaude pabeigta"));
}

// Any result other than Yes counts as a refusal, so closing the question can't start an
// irreversible job.
bool TTekAtlikApr::Jautat(const char* atslega, const QString& teksts) {
    return ui::msg().ask(AprTeksts(atslega, teksts), QString(), ui::Yes | ui::No, ui::No,
                         ui::Icon::Question) == ui::Yes;
}

// Returns true when a preview was opened or the job ran to its end, and false on a refusal, a
// missing connection or right, an unknown kind, an unfinished job or an error.
bool TTekAtlikApr::btAprekinsClick() {
    if (!m_s.c) return false;
    const int veids = rdAprVeids->itemIndex();
    // Tested again although the button is disabled for such kinds, since the method can also be
    // reached without the button.
    if (!VarIzpildit(veids)) return false;
    const QString lietotajs = m_s.lietotajs.LietotajaVards;
    TAtlaseAtsk* a = Atlase();
    // Sorts the kinds before any work starts: irreversible transfers ask first, reports preview
    // and return without lock or transaction, stock recounts pass straight on. An index outside
    // the list, such as -1 for no choice, ends here.
    switch (veids) {
    case 1:
        if (!Jautat("PrecuKlasCenasQ1",
                    QStringLiteral("Vai tiešām vēlaties pārnest cenas \n no pavadzīmēm uz "
                                   "preču sarakstu ?\n (Tas ir neatgriezensisks process !!!)")))
            return false;
        break;
    case 2:
    case 6:
        if (!Jautat("PrecuKlasKlientiQ1",
                    QStringLiteral("Vai tiešām vēlaties pārnest klientus \n no pavadzīmēm "
                                   "uz preču sarakstu ?\n (Tas ir neatgriezensisks process !!!)")))
            return false;
        break;
    case 7:
        if (!Jautat("ApmaksuParliksanaQ1",
                    QStringLiteral("Vai tiešām vēlaties veikt apmaksas dzēšanu un "
                                   "'pārlikšanu' ? \n (Tas ir neatgriezensisks process !!!)")))
            return false;
        break;
    case 9:
        if (!Jautat("ApmaksuEURKorekcijaQ1",
                    QStringLiteral("Vai tiešām vēlaties veikt apmaksas EUR korekciju ?\n "
                                   "(Tas ir neatgriezensisks process !!!)")))
            return false;
        break;
    case 3:
        // the reports only read: no question, and the preview runs them
        RaditNeatbilstibuAtskaites();
        return true;
    case 5:
        PrArtikuluParbaude().QuickRep1.preview(this);
        return true;
    case 0:
    case 4:
    case 8:
        break;
    default:
        return false;
    }
    bool pabeigts = false;
    try {
        const auto tr = m_s.c->newTransaction();
        // Captures locals by reference, including the transaction and the selection, so it must
        // finish before this block is left. The lock is a local of the job and is held until the
        // job returns or throws.
        const auto darbs = [&](ui::IProgress& p) {
            const DarbaSledzene slegs = PararekinaSledzene(*m_s.c, lietotajs);
            // Filters differ by kind: 0 joins the goods and department conditions, 4 and 8 take a
            // department condition, 1 goods, 7 clients, while 2, 6 and 9 take none. Kinds sharing
            // a call are told apart by a flag, as with veids == 8 and veids == 6.
            switch (veids) {
            case 0: {
                Statuss(QStringLiteral("Tekošo atlikumu pārrēķins (lēnais process) ..."));
                db::Condition f;
                f.add(a->PreceWhere).add(a->NodalaWhere);
                PrarekinatTekAtlikumus(*m_s.c, *tr, f, lietotajs);
                Statuss(QStringLiteral("Tekošo atlikumu pārrēķins pabeigts."));
                break;
            }
            case 4:
            case 8:
                TekAtlikOptimizacija(
                    *m_s.c, *tr, a->NodalaIsnWhere,
                    [this, &p](const QString& t) {
                        // Each progress text goes both to the status bar, where the last one stays
                        // visible, and to the job's own progress display.
                        Statuss(t);
                        p.line(t, true);
                    },
                    veids == 8, chkSutitProcesa_mail->isChecked(), lietotajs);
                break;
            case 1:
                ParnestCenasNoPavadzimem(*m_s.c, *tr, a->PreceWhere, p, m_s.lietotajs);
                break;
            case 2:
            case 6:
                ParnestKlientusNoPavadzimem(*m_s.c, *tr, veids == 6, p, m_s.lietotajs);
                break;
            case 7:
                ParliktApmaksas(*m_s.c, *tr, a->KlientsWhere, p, m_s.lietotajs);
                break;
            case 9:
                ApmaksuEURKorekcija(*m_s.c, *tr, p, m_s.lietotajs);
                break;
            }
        };
        pabeigts = ui::runJob(this, windowTitle(), darbs);
        // The check of sums follows just the stock recounts, and not when the job was left
        // unfinished.
        if (pabeigts && (veids == 0 || veids == 4 || veids == 8)) SummuParbaude();
    } catch (const std::exception& e) {
        // The error goes to the separate log connection if the session has one, otherwise to the
        // working connection.
        MyErrorHandle(m_s.zurnals ? *m_s.zurnals : *m_s.c, lietotajs,
                      QStringLiteral("TTekAtlikApr.btAprekinsClick"), e);
        return false;
    }
    if (pabeigts && (veids == 7 || veids == 9))
        ui::msg().show(AprTeksts("ApmaksuParliksana1", QStringLiteral("Process pabeigts")), QString(),
                       ui::Icon::Info);
    return pabeigts;
}

// Kind 4 runs the fast recount and any other value the slow one. The empty conditions leave the
// selection dialog out of it, and an exception passes to the caller, as nothing is caught here.
void TTekAtlikApr::AutoAprekins(int veids) {
    if (!m_s.c) return;
    const ui::Busy gaidi;
    const DarbaSledzene slegs = PararekinaSledzene(*m_s.c, m_s.lietotajs.LietotajaVards);
    const auto tr = m_s.c->newTransaction();
    if (veids == 4)
        TekAtlikOptimizacija(
            *m_s.c, *tr, {}, [this](const QString& t) { Statuss(t); }, false,
            chkSutitProcesa_mail->isChecked(), m_s.lietotajs.LietotajaVards);
    else
        PrarekinatTekAtlikumus(*m_s.c, *tr, {}, m_s.lietotajs.LietotajaVards);
}

TTekAtlikApr* GetTekAtlikApr(QWidget* owner, const SesijasVide& s) {
    if (!TekAtlikApr) {
        TekAtlikApr = new TTekAtlikApr(owner, s);
        // Deleting the owner also deletes the window, so the global is reset here; otherwise the
        // next call would use a dangling pointer.
        QObject::connect(TekAtlikApr, &QObject::destroyed, [] { TekAtlikApr = nullptr; });
    } else {
        // An existing window takes over the new session but keeps its first owner; the owner
        // argument has no effect here.
        TekAtlikApr->IestatitSesiju(s);
    }
    return TekAtlikApr;
}
