/*
 * Handles the header of an order: creating, editing, saving and deleting it, choosing client,
 * departments, agent and vehicle, and locking it for payment. savienotGalvu wires the controls;
 * the handlers then work on the one current record, PasutijumiDati->O_PAVADZ, and on the form's
 * remembered values. Those values travel as a PasutAtmina: atmina() copies them out, a function
 * may change the copy, and atcereties() puts it back. Controls not bound to the record reach it
 * through galvaNoLaukiem, which has to run before the header is checked and saved. Most changes
 * end with MakeO_PAVADZSQL, which reloads the list.
 */
#include "common/data/Accessors.h"
#include "common/data/Kludas.h"
#include "common/data/MainFormDati.h"
#include "common/data/Tiesibas.h"
#include "common/data/Vaicajumi.h"
#include "common/data/Valodas.h"
#include "common/numbering/Transports.h"
#include "dialogs/AgentuAtlaseForm.h"
#include "documents/pasutijumi/ApmNoteikumiTerminiForm.h"
#include "documents/pasutijumi/ApmaksatPasutijumuForm.h"
#include "documents/pasutijumi/PasutApmaksa.h"
#include "documents/pasutijumi/PasutKlients.h"
#include "documents/pasutijumi/PasutijumiForm.h"
#include "documents/ramis/NodalasIzvele.h"
#include "platform/db/DbError.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include "platform/proc/Proc.h"
#include "platform/ui/Actions.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Messages.h"
#include "platform/ui/RadioGroup.h"
#include "sesija/Kludas.h"
#include "sesija/Tiesibas.h"
#include "sesija/Vaicajumi.h"
#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimeEdit>

namespace {

// Calls `f` when the line edit loses the focus.
class IzejasFiltrs : public QObject {
public:
    // The filter belongs to the widget it watches, which is passed as its parent and deletes it.
    IzejasFiltrs(QObject* parent, std::function<void()> f) : QObject(parent), m_f(std::move(f)) {}
    bool eventFilter(QObject* o, QEvent* e) override {
        // The event is passed on afterwards, so the field still handles its own loss of focus. Qt
        // also sends FocusOut when the window is deactivated or a popup opens, so the callback has
        // to stand being called more than once for the same text.
        if (e->type() == QEvent::FocusOut) m_f();
        return QObject::eventFilter(o, e);
    }

private:
    std::function<void()> m_f;
};

// Enter (or Return) in a field moves the focus to the next one instead of acting.
class EnterFiltrs : public QObject {
public:
    // `uz` is not owned here and has to live as long as the filter can receive keys.
    EnterFiltrs(QObject* parent, QWidget* uz) : QObject(parent), m_uz(uz) {}
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::KeyPress) {
            const int k = static_cast<QKeyEvent*>(e)->key();
            if (k == Qt::Key_Return || k == Qt::Key_Enter) {
                m_uz->setFocus(Qt::TabFocusReason);
                // Returning true swallows the key, so neither the field nor a default button of
                // the window sees Enter.
                return true;
            }
        }
        return QObject::eventFilter(o, e);
    }

private:
    QWidget* m_uz;
};

// An empty form name marks a text that is shown as it is, without a translation lookup.
QString pgTeksts(const QString& forma, const QString& atslega, const QString& teksts) {
    return forma.isEmpty() ? teksts : TranslateLine(forma, atslega, teksts);
}

} // namespace

// Wires the header's controls and notes the connected buttons and commands in m_savienotas. It is
// meant to run once per window: a second call would add the connections and filters again, and one
// click would act twice.
void TPasutijumi::savienotGalvu() {
    const std::pair<QPushButton*, std::function<void()>> pogas[] = {
        {BtNew, [this] { JaunsPasutijums(1); }},
        {BtEdit, [this] { btEditClick(); }},
        {BtSave, [this] { btSaveClick(); }},
        {BtDelete, [this] { btDeleteClick(); }},
        {BtPiegadatajs, [this] { BtPiegadatajsClick(); }},
        {BtNodala, [this] { BtNodalaClick(); }},
        {BtAgents, [this] { BtAgentsClick(); }},
        {btNodalaUz, [this] { btNodalaUzClick(); }},
        {btSoferis, [this] { btSoferisClick(); }},
        {btDalitMaks,
         [this] {
             TApmNoteikumiTermini* d = GetApmNoteikumiTermini(this);
             d->Ieladet();
             d->showModal(this);
         }},
    };
    for (const auto& [p, f] : pogas) {
        connect(p, &QPushButton::clicked, this, f);
        m_savienotas.insert(p);
    }
    Komandas->on(QStringLiteral("JaunsArNodNr"), [this] { JaunsPasutijums(2); });
    Komandas->on(QStringLiteral("SadalitAgentiem"), [this] { SadalitAgentiemClick(); });
    Komandas->on(QStringLiteral("NonemtBlokesanu"), [this] { NonemtBlokesanuClick(); });
    m_savienotas.insert(Komanda(QStringLiteral("NonemtBlokesanu")));
    Komandas->on(QStringLiteral("Apmaksat"), [this] { Apmakstpastjumu1Click(); });
    m_savienotas.insert(Komanda(QStringLiteral("Apmaksat")));
    for (const char* v : {"JaunsArNodNr", "SadalitAgentiem"}) {
        m_savienotas.insert(Komanda(QString::fromLatin1(v)));
        Komanda(QString::fromLatin1(v))->setEnabled(true);
    }
    // The number and the series share one handler, which reads the number from the record
    // whichever of the two was left.
    for (QLineEdit* e : {NR_PAVADZ, PZ_SERIJA})
        e->installEventFilter(new IzejasFiltrs(e, [this] { NR_PAVADZExit(); }));
    // The code is looked up when the field is left, by whatever way the focus goes, and not while
    // it is being typed.
    ShIdKods->installEventFilter(new IzejasFiltrs(ShIdKods, [this] { ShIdKodsExit(); }));
    // the date pickers are not bound: they hand their values over when left
    for (QDateTimeEdit* d : {static_cast<QDateTimeEdit*>(edDatums), static_cast<QDateTimeEdit*>(dtDatPiegade),
                             static_cast<QDateTimeEdit*>(dtDatPiegadeTime)})
        connect(d, &QDateTimeEdit::editingFinished, this, [this] { galvaNoLaukiem(); });
    // Enter walks the header's fields
    const std::pair<QWidget*, QWidget*> gajiens[] = {
        {edDatums, NR_PAVADZ},        {NR_PAVADZ, ShIdKods}, {PZ_SERIJA, ShIdKods}, {dtDatPiegade, APM_LIDZ},
        {dtDatPiegadeTime, APM_LIDZ}, {APM_LIDZ, KOMENTARS}, {KOMENTARS, NR_PAVADZ}};
    // NR_PAVADZ carries two filters. This one consumes the key press, but the focus change it
    // causes is a separate event, so the exit filter still runs. ShIdKods is not a starting point
    // here because its Enter saves the header.
    for (const auto& [no, uz] : gajiens)
        no->installEventFilter(new EnterFiltrs(no, uz));
    // The timer restarts while the field holds at most one character, so it runs from the first
    // key of a code. For a typed 4711 it starts at the 4 and is left alone for the 7 and the two
    // 1s; ShIdKodsExit reads the time that has passed.
    connect(ShIdKods, &QLineEdit::textEdited, this, [this](const QString& t) {
        if (t.size() <= 1) m_pirmaisTaustins.start();
    });
    // a client chosen later proposes his discount only while the clerk has typed none
    connect(pzPIECENOJ, &QLineEdit::textEdited, this,
            [this](const QString& t) { m_atlaideIevadita = !t.trimmed().isEmpty(); });
    // Enter in the code field saves the header; the save hands the code over first
    connect(ShIdKods, &QLineEdit::returnPressed, this, [this] { btSaveClick(); });
    connect(cmb_N_KL_STRV, qOverload<int>(&QComboBox::activated), this, [this](int i) {
        db::DataSet& g = PasutijumiDati->O_PAVADZ;
        if (!g.editing()) return;
        // The unit has to be in the record before PasutStrukturvienibaIzveleta is called, as the
        // record is all that function is given. An empty agent or vehicle text leaves what the
        // field shows.
        g.field(u"ISKLSTRV").setValue(cmb_N_KL_STRV->itemData(i).toInt());
        const PasutKlientaTeksti t = PasutStrukturvienibaIzveleta(g);
        if (!t.agents.isEmpty()) shAgents->setText(t.agents);
        if (!t.masina.isEmpty()) shMasina->setText(t.masina);
    });
}

// The values are matched to PasutAtmina by position, so their order here has to follow the order
// of its members. A new remembered value belongs both here and in atcereties, or it is lost on the
// way.
PasutAtmina TPasutijumi::atmina() const {
    return {TekPZNr, LastIsNodala,  LastIsAgents, LastIsMasina,
            Serija,  DarijumaVeids, LastDatums,   LastDatPiegade};
}

// Takes over what a called function made of the copy from atmina(). Until this runs, the form
// still works with its old values.
void TPasutijumi::atcereties(const PasutAtmina& a) {
    TekPZNr = a.TekPZNr;
    LastIsNodala = a.LastIsNodala;
    LastIsAgents = a.LastIsAgents;
    LastIsMasina = a.LastIsMasina;
    Serija = a.Serija;
    DarijumaVeids = a.DarijumaVeids;
    LastDatums = a.LastDatums;
    LastDatPiegade = a.LastDatPiegade;
}

// The message comes first and the focus moves once it is closed. The field is found by its object
// name, and a missing or disabled one leaves the focus where it was.
void TPasutijumi::raditKludu(const PasutKluda& k) {
    if (!k.teksts.isEmpty()) ui::msg().show(pgTeksts(k.forma, k.atslega, k.teksts));
    if (!k.fokuss.isEmpty())
        if (auto* w = findChild<QWidget*>(k.fokuss); w && w->isEnabled()) w->setFocus();
}

// No is the default button, so an Enter pressed without reading does not agree. Any answer other
// than Yes counts as a refusal.
bool TPasutijumi::jautat(const PasutJautajums& j) {
    return ui::msg().ask(pgTeksts(j.forma, j.atslega, j.teksts), QString(), ui::Yes | ui::No, ui::No) ==
           ui::Yes;
}

// The header's pickers and choices into the record, as the controls would hand them over on leaving.
void TPasutijumi::galvaNoLaukiem() {
    db::DataSet& g = PasutijumiDati->O_PAVADZ;
    if (!g.editing()) return;
    // The minimum date of a picker stands for an empty one and is handed over as an invalid date.
    const auto datums = [](QDateEdit* e) { return e->date() <= e->minimumDate() ? QDate() : e->date(); };
    const QDate d = datums(edDatums);
    // The date is written only when it differs, so an untouched picker adds nothing to the pending
    // changes that btSaveClick looks at.
    if (d.isValid() != g.field(u"DATUMS").asDateTime().isValid() || d != g.field(u"DATUMS").asDate())
        g.field(u"DATUMS").setValue(d.isValid() ? db::Value(QDateTime(d, QTime(0, 0))) : db::Value());
    const QDate p = datums(dtDatPiegade);
    // The time counts only together with a date; without one the whole delivery moment becomes
    // empty.
    const QDateTime piegade = p.isValid() ? QDateTime(p, dtDatPiegadeTime->time()) : QDateTime();
    if (piegade != g.field(u"DAT_PIEGADE").asDateTime())
        g.field(u"DAT_PIEGADE").setValue(piegade.isValid() ? db::Value(piegade) : db::Value());
    // The radio group counts from 0 and the field from 1, so the second choice, index 1, is stored
    // as 2. With nothing selected the field keeps its value. ATKR_FLAG below is stored without the
    // shift.
    if (GrPiegadPircejs->itemIndex() >= 0)
        g.field(u"PIEGADPIRCEJS").setValue(GrPiegadPircejs->itemIndex() + 1);
    if (ATKR_FLAG->itemIndex() >= 0) g.field(u"ATKR_FLAG").setValue(ATKR_FLAG->itemIndex());
}

// Starts a new header; mode 2 asks for the department first. It does nothing while a header is
// being edited or without the right to create one.
void TPasutijumi::JaunsPasutijums(int rezims) {
    db::DataSet& g = PasutijumiDati->O_PAVADZ;
    if (g.editing() || !VarJauns) return;
    // a held firm writes no order: told before a department is asked and a number given
    if (AtteiktAizturetaFirma(PasutijumiDati->conn())) return;
    if (rezims == 2) {
        const int n = PickKey(Window("NodalasSar"), this, LastIsNodala);
        // Leaving the picker without a choice does not stop the new order: it goes on with the
        // department used last.
        if (n > 0) LastIsNodala = n;
    }
    PasutAtmina a = atmina();
    const bool kluda = PasutJaunaGalva(g, Sesija.LietotajaDati(), a, rezims);
    // The remembered values have to be back in the form before the labels below are filled, since
    // those are read from LastIsNodala, LastIsAgents and LastIsMasina.
    atcereties(a);
    // A new header has no earlier state, so the copy left by a previous edit must not reach the
    // save.
    VecaGalva = {};
    m_atlaideIevadita = false;
    shKlients->clear();
    shVeikaluTikls->clear();
    shNodala->setText(
        GetNotUseString(Sesija, QStringLiteral("N_DEPART"), LastIsNodala, QStringLiteral("GNOS")));
    shAgents->setText(
        GetNotUseString(Sesija, QStringLiteral("N_AGENTS"), LastIsAgents, QStringLiteral("GNOS")));
    shMasina->setText(AutoTeksts(*Sesija.ZOVADE_DB, LastIsMasina));
    ShIdKods->clear();
    cmb_N_KL_STRV->clear();
    // The pickers are not bound to the record, so the dates it was given are copied to them by
    // hand. Otherwise galvaNoLaukiem would write the old picker dates back over them.
    edDatums->setDate(g.field(u"DATUMS").asDate());
    dtDatPiegade->setDate(g.field(u"DAT_PIEGADE").asDate());
    GrPiegadPircejs->setItemIndex(0);
    ATKR_FLAG->setItemIndex(0);
    IestatitPasutijumaPogas();
    // The order is already set up at this point; the message only asks the clerk to type the
    // number.
    if (kluda)
        ui::msg().show(TranslateLine(
            QStringLiteral("Pasutijumi"), QStringLiteral("NodalasNumurs1"),
            QStringLiteral("Nodaļas pasūtījuma numurs nav vesels skaitlis, numuru ievadiet pašrocīgi !!!")));
    (edDatums->isEnabled() ? static_cast<QWidget*>(edDatums) : NR_PAVADZ)->setFocus();
}

// Opens the current header for editing unless the firm is held or the order's date is blocked.
// Nothing in the record changes before these checks have passed.
void TPasutijumi::btEditClick() {
    db::DataSet& g = PasutijumiDati->O_PAVADZ;
    if (g.editing() || !g.active() || g.isEmpty()) return;
    if (AtteiktAizturetaFirma(PasutijumiDati->conn())) return;
    const bool atlauts =
        db::scalar<QString>(PasutijumiDati->conn(), QStringLiteral("SELECT LAUTPASUTBLOKDAT FROM N_ISI2"))
            .trimmed() == u"T";
    // Both conditions have to fail for a refusal: the day is blocked and the setting that permits
    // orders on blocked days is not T.
    if (!DienaNavBloketa(Sesija, g.field(u"DATUMS").asDate()) && !atlauts) {
        ui::msg().show(TranslateLine(QStringLiteral("Parcenosana"), QStringLiteral("BtEditClick"),
                                     QStringLiteral("Datums ir bloķēts, labošanu izdarīt nedrīkst !!!")));
        return;
    }
    g.edit();
    // The copy has to be taken before a field is changed, because btSaveClick passes it to the
    // save as the old header.
    VecaGalva = PasutVecaGalvaNo(g);
    m_atlaideIevadita = false;
    IestatitPasutijumaPogas();
    (edDatums->isEnabled() ? static_cast<QWidget*>(edDatums) : NR_PAVADZ)->setFocus();
}

void TPasutijumi::NR_PAVADZExit() {
    db::DataSet& g = PasutijumiDati->O_PAVADZ;
    // The last number is worked out anew from the one in the field and the one remembered so far,
    // which makes it the basis for the next order.
    if (g.active() && !g.isEmpty()) TekPZNr = PasutNakamaisNumurs(g.field(u"NR_PAVADZ").asString(), TekPZNr);
}

// Saves in a fixed order: collect the values still in the controls, drop an edit without changes,
// check, write, reload. A refusal by the check or by a held firm returns with the header still
// open, so the clerk can correct it and save again.
void TPasutijumi::btSaveClick() {
    db::DataSet& g = PasutijumiDati->O_PAVADZ;
    if (!g.active()) return;
    // leaving the code field hands its client over; where the focus cannot move, it is done here
    const bool kodaLauks = ShIdKods->hasFocus();
    // Moving the focus away triggers the exit handlers of the field being left, among them those
    // of the number, the code and the date pickers.
    btControl->setFocus();
    // The second test keeps the code from being looked up twice: if the focus did move, the exit
    // filter has done it.
    if (kodaLauks && ShIdKods->hasFocus()) ShIdKodsExit();
    galvaNoLaukiem();
    // a header saved as it was read is left alone: no stamps, no log row, no number handed out
    if (g.state() == db::DataSet::State::Edit && !g.pendingChanges()) {
        // The key is read before the cancel and used to return to the same order after the reload.
        const int isn = g.field(u"ISN").asInt();
        g.cancel();
        MakeO_PAVADZSQL(isn, true);
        IestatitPasutijumaPogas();
        grdO_PASPAV->setFocus();
        return;
    }
    // a header typed before a killed data reduction held the firm: said once, the header kept as typed
    if (AtteiktAizturetaFirma(PasutijumiDati->conn())) return;
    PasutAtmina a = atmina();
    PasutKontrolesVide v;
    v.lietotajaNodalas = LietotajaNodalas;
    v.jautat = [this](const PasutJautajums& j) { return jautat(j); };
    const PasutKluda k = PasutGalvasKontrole(g, a, v);
    // The memory is taken back before the result is looked at, so changes made by the check stay
    // even when it refuses.
    atcereties(a);
    if (k) {
        raditKludu(k);
        return;
    }
    int isn = 0;
    bool jauna = false;
    if (g.editing()) {
        PasutSaglabasana s;
        try {
            s = PasutSaglabatGalvu(Sesija, g, VecaGalva, a, Sesija.LietotajaVards, v.jautat);
        } catch (const core::Error& e) {
            // a held firm's refusal is said as it is, the header kept as typed
            if (!RaditAtteikumu(PasutijumiDati->conn(), e)) throw;
            return;
        }
        atcereties(a);
        isn = s.isn;
        jauna = s.jauna;
        if (jauna) SaglabatIestatijumus();
        // The links are opened after the save has succeeded, so a refused header opens none.
        for (const QString& saite : s.saites)
            proc::openLink(saite);
    }
    MakeO_PAVADZSQL(isn, true);
    IestatitPasutijumaPogas();
    // A new order goes straight on to its lines and starts the first one if that is allowed; a
    // changed one returns to the list.
    if (jauna) {
        PavadzimesPage->setCurrentWidget(Zovade);
        if (BtNewPR->isEnabled()) btNewPRClick();
    } else
        grdO_PASPAV->setFocus();
}

// Runs `dzest` until it succeeds or is given up and tells which it was. The function is started
// again from the beginning after a lock conflict, so it has to be repeatable. Errors other than
// db::Error pass through.
bool TPasutijumi::dzestArBloku(const std::function<void()>& dzest, const QString& tags) {
    bool noverts = false;
    for (;;) {
        try {
            dzest();
            return true;
        } catch (const db::Error& e) {
            // After one forced release the flag closes this way. A second conflict skips the
            // question too, which is put to other users only, and ends as an ordinary error.
            if (e.isLockConflict() && IrAdministrators(Sesija) && !noverts) {
                // the administrator may end the other workstation's hold once; it is logged
                NoveerstLockConflict(Sesija, e.message());
                noverts = true;
                continue;
            }
            // Other users may try again as often as they answer Yes, as this branch has no
            // counter.
            if (e.isLockConflict() && !IrAdministrators(Sesija) &&
                ui::msg().ask(
                    TranslateLine(
                        QStringLiteral("Pasutijumi"), QStringLiteral("CitaDarbstacijaQ1"),
                        QStringLiteral("Pasūtījumu pašlaik labo cita darbstacija.\nVai mēģināt vēlreiz ?")),
                    QString(), ui::Yes | ui::No, ui::No) == ui::Yes)
                continue;
            if (RaditAtteikumu(PasutijumiDati->conn(), e)) return false;
            MyErrorHandle(Sesija, tags,
                          TranslateLine(QStringLiteral("Parcenosana"), QStringLiteral("BtDeleteClick3"),
                                        QStringLiteral("Dzēšana netiks izdarīta !!!")) +
                              QLatin1Char('\n') + e.message());
            return false;
        }
    }
}

void TPasutijumi::btDeleteClick() {
    db::DataSet& g = PasutijumiDati->O_PAVADZ;
    db::Connection& c = PasutijumiDati->conn();
    // Without a current record the key is 0; the check below is still called with it and decides
    // what is said.
    const int isn = g.active() && !g.isEmpty() ? g.field(u"ISN").asInt() : 0;
    if (isn > 0 && AtteiktAizturetaFirma(c)) return;
    if (const PasutKluda k = PasutDzesanasKontrole(c, isn)) {
        raditKludu(k);
        return;
    }
    if (!jautat({4, QStringLiteral("Parcenosana"), QStringLiteral("BtDeleteClick4"),
                 QStringLiteral("Vai tiešām vēlaties dzēst šo ierakstu ?")})) {
        IestatitPasutijumaPogas();
        return;
    }
    // The result is not needed: the list is reloaded whether the order went or stayed, and the
    // failure has been reported by then.
    dzestArBloku([&] { PasutDzest(Sesija, c, isn); }, QStringLiteral("TPasutijumi::btDeleteClick"));
    MakeO_PAVADZSQL(0, false);
    IestatitPasutijumaPogas();
}

void TPasutijumi::ShIdKodsExit() {
    db::DataSet& g = PasutijumiDati->O_PAVADZ;
    const QString teksts = ShIdKods->text();
    if (!g.editing() || teksts.isEmpty()) return;
    // A timer that was never started counts as 0 ms.
    const qint64 ms = m_pirmaisTaustins.isValid() ? m_pirmaisTaustins.elapsed() : 0;
    const PasutKodaRezultats r = PasutKlientsPecKoda(g, teksts, ms, m_atlaideIevadita);
    switch (r.stavoklis) {
    case PasutKodaRezultats::NavAtrasts:
        // The typed code stays in the field so that it can be corrected, while a code refused for
        // being typed by hand is cleared below.
        ui::msg().show(TranslateLine(QStringLiteral("Pasutijumi"), QStringLiteral("ShIdKodsExit2"),
                                     QStringLiteral("Klients nav atrasts !!!")));
        return;
    case PasutKodaRezultats::TikaiKarte:
        ui::msg().show(
            TranslateLine(QStringLiteral("Pasutijumi"), QStringLiteral("ShIdKodsExit1"),
                          QStringLiteral("Klientu drīkst izvēlēties tikai ar magnētisko karti \n(koda "
                                         "ievadīšana ar roku nav pieļaujama) !!!")));
        ShIdKods->clear();
        return;
    default:
        break;
    }
    shKlients->setText(r.teksti.klients);
    if (!r.teksti.agents.isEmpty()) shAgents->setText(r.teksti.agents);
    if (!r.teksti.masina.isEmpty()) shMasina->setText(r.teksti.masina);
    // The field counts from 1 and the group from 0. The group has to follow the record here,
    // because galvaNoLaukiem later writes the group's choice back and would otherwise restore the
    // old one.
    GrPiegadPircejs->setItemIndex(g.field(u"PIEGADPIRCEJS").asInt() - 1);
}

void TPasutijumi::BtPiegadatajsClick() {
    db::DataSet& g = PasutijumiDati->O_PAVADZ;
    if (!g.editing()) return;
    const int k = PickKey(Window("n_klientSaraksts"), this, g.field(u"ISKLIENT").asInt());
    // Closing the picker without a choice keeps the client, but the client's data are still
    // fetched again below.
    if (k > 0) g.field(u"ISKLIENT").setValue(k);
    const std::optional<PasutKlientaTeksti> t = PasutKlientaDati(g, 1, m_atlaideIevadita);
    // No data means the client was not taken over; the hint about the card is shown when the
    // record's client key is 1.
    if (!t) {
        if (g.field(u"ISKLIENT").asInt() == 1)
            ui::msg().show(
                TranslateLine(QStringLiteral("Pasutijumi"), QStringLiteral("GetKlientKlasDati1"),
                              QStringLiteral("Klients jāizvēlas ar klienta kartes palīdzību !!!")));
        return;
    }
    shKlients->setText(t->klients);
    shVeikaluTikls->setText(t->tikls);
    if (!t->agents.isEmpty()) shAgents->setText(t->agents);
    if (!t->masina.isEmpty()) shMasina->setText(t->masina);
    // setText does not emit textEdited, so showing the code does not restart the key timer.
    ShIdKods->setText(GetNotUseString(Sesija, QStringLiteral("N_KLIENT"), g.field(u"ISKLIENT").asInt(),
                                      QStringLiteral("IDKODS"))
                          .trimmed());
    GrPiegadPircejs->setItemIndex(g.field(u"PIEGADPIRCEJS").asInt() - 1);
    // The units have to be opened for the new client before the combo box is filled from them. If
    // the record's unit is not among them, findData gives -1 and nothing is selected.
    PasutijumiDati->AtvertStruktVienibas(g.field(u"ISKLIENT").asInt());
    cmb_N_KL_STRV->clear();
    db::DataSet& s = PasutijumiDati->N_KL_STRV;
    for (int i = 0; i < s.count(); ++i)
        cmb_N_KL_STRV->addItem(s.value(i, u"GNOS").toString().trimmed(), s.value(i, u"ISN").toInt());
    cmb_N_KL_STRV->setCurrentIndex(cmb_N_KL_STRV->findData(g.field(u"ISKLSTRV").asInt()));
}

// A department picked for `kolonna`; a 3D place is refused and the header keeps its choice.
int TPasutijumi::izveletiesNodalu(const QString& kolonna) {
    db::DataSet& g = PasutijumiDati->O_PAVADZ;
    if (!g.editing()) return 0;
    const int n = ramis::IzveletiesNodalu(this, Sesija, g.field(kolonna).asInt());
    // A result of 0 leaves the record as it was and tells the callers to keep their labels.
    if (n == 0) return 0;
    g.field(kolonna).setValue(n);
    return n;
}

void TPasutijumi::BtNodalaClick() {
    const int n = izveletiesNodalu(QStringLiteral("ISNODALA"));
    if (n <= 0) return;
    // This comes after the department is in the record, because the record is all the function
    // receives.
    PasutIestatitPVNReverss(PasutijumiDati->O_PAVADZ);
    shNodala->setText(GetNotUseString(Sesija, QStringLiteral("N_DEPART"), n, QStringLiteral("GNOS")));
}

void TPasutijumi::btNodalaUzClick() {
    const int n = izveletiesNodalu(QStringLiteral("ISNODALAUZ"));
    if (n > 0)
        shNodalaUz->setText(GetNotUseString(Sesija, QStringLiteral("N_DEPART"), n, QStringLiteral("GNOS")));
}

void TPasutijumi::BtAgentsClick() {
    db::DataSet& g = PasutijumiDati->O_PAVADZ;
    if (!g.editing()) return;
    const int a = PickKey(Window("AgentiSar"), this, g.field(u"ISAGENTS").asInt());
    if (a <= 0) return;
    g.field(u"ISAGENTS").setValue(a);
    shAgents->setText(GetNotUseString(Sesija, QStringLiteral("N_AGENTS"), a, QStringLiteral("GNOS")));
    // the agent's usual vehicle comes with the agent
    const int masina = int(GetNotUseFloat(Sesija, QStringLiteral("N_AGENTS"), a, QStringLiteral("ISMASINA")));
    // A vehicle key below 2 is not taken over, and the header keeps the vehicle it had.
    if (masina >= 2) {
        g.field(u"ISMASINA").setValue(masina);
        shMasina->setText(AutoTeksts(*Sesija.ZOVADE_DB, masina));
    }
}

void TPasutijumi::btSoferisClick() {
    db::DataSet& g = PasutijumiDati->O_PAVADZ;
    if (!g.editing()) return;
    const int m = PickKey(Window("Klasifikators"), this, g.field(u"ISMASINA").asInt(), QStringLiteral("45"));
    if (m <= 0) return;
    g.field(u"ISMASINA").setValue(m);
    shMasina->setText(AutoTeksts(*Sesija.ZOVADE_DB, m));
}

void TPasutijumi::SadalitAgentiemClick() {
    QStringList atzimeti;
    for (const qint64 k : grdO_PASPAV->markedKeys())
        atzimeti << QString::number(k);
    if (atzimeti.isEmpty()) {
        ui::msg().show(
            TranslateLine(QStringLiteral("Pasutijumi"), QStringLiteral("ArElektron1"),
                          QStringLiteral("Nav iezīmēti pasūtījumi, kurus sadalīt pa aģentiem !!!")));
        return;
    }
    TAgentuAtlase* atlase = RaditAgentuAtlase(this, *Sesija.ZOVADE_DB);
    // The list is emptied before the dialog runs, so what it holds afterwards was chosen this time
    // and an empty list means that no agent was picked.
    atlase->AgentuSaraksts.clear();
    atlase->Izvele(this);
    if (atlase->AgentuSaraksts.isEmpty()) {
        ui::msg().show(TranslateLine(QStringLiteral("PasutijumaGalvasKomandas"),
                                     QStringLiteral("Navatlastiaentikomplektanai1"),
                                     QStringLiteral("Nav atlasīti aģenti komplektēšanai !!!")));
        return;
    }
    // The marked orders are passed as one text of keys with commas between them, for example
    // 12,15,18.
    PasutDalitAgentiem(Sesija, PasutijumiDati->conn(), atlase->AgentuSaraksts,
                       atzimeti.join(QLatin1Char(',')));
    MakeO_PAVADZSQL(0, false);
}

void TPasutijumi::NonemtBlokesanuClick() {
    // the menu item is grey without the right, but a shortcut or a stale state must not get past it
    if (!IrTiesibas(Sesija, QStringLiteral("17"), 5)) return;
    QStringList atzimeti;
    for (const qint64 k : grdO_PASPAV->markedKeys())
        atzimeti << QString::number(k);
    PasutNonemtBloku(Sesija, PasutijumiDati->conn(), atzimeti.join(QLatin1Char(',')));
}

void TPasutijumi::Apmakstpastjumu1Click() {
    // a payment changes the order as "&Labot" does; the shortcut must not get past the right
    if (!VarLabot) return;
    db::DataSet& g = PasutijumiDati->O_PAVADZ;
    if (g.editing() || !g.active() || g.isEmpty()) return;
    // The key is kept before the reload, which replaces the rows and is asked to return to this
    // order.
    const int isn = g.field(u"ISN").asInt();
    MakeO_PAVADZSQL(isn, false);
    db::Connection& c = PasutijumiDati->conn();
    {
        // the order stays locked from the offer to the payment; leaving without paying releases it
        db::SaveScope turet(c);
        PasutApmaksasSakums s;
        try {
            s = PasutApmaksasStavoklis(c, isn, true);
        } catch (const db::Error& e) {
            // Only a lock held elsewhere is answered with a message; other database errors go to
            // the caller. The return leaves the scope before its commit.
            if (!e.isLockConflict()) throw;
            ui::msg().show(TranslateLine(QStringLiteral("PasutijumaGalvasKomandas"),
                                         QStringLiteral("Pastjumupalaiklabocitadarbstacija1"),
                                         QStringLiteral("Pasūtījumu pašlaik labo cita darbstacija.")));
            return;
        }
        if (!s.ir) return;
        // Payment is judged on the state read under the lock, so another workstation cannot pay
        // the order between this test and the dialog.
        if (s.apmaksatsPilniba()) {
            ui::msg().show(TranslateLine(QStringLiteral("Pasutijumi"), QStringLiteral("Apmaksat1"),
                                         QStringLiteral("Pasūtījums jau ir apmaksāts !!!")));
            return;
        }
        TApmaksatPasutijumu* d = GetApmaksatPasutijumu(this, Sesija);
        d->Ieladet(isn, s.veids, s.virziens);
        // The dialog is modal, so the lock lasts as long as it stays open. The commit follows once
        // it closes, whatever its result.
        d->showModal(this);
        turet.commit();
    }
    // The reload stands outside the block, so the scope has ended and the list shows the order as
    // it was left.
    MakeO_PAVADZSQL(isn, false);
}
