/*
 * Runs the entry and upkeep of an order's lines: typing, saving, deleting, searching, pricing, and
 * the commands that act on the whole order. savienotRindas ties the widgets to the handlers, which
 * gather the clerk's input in the current O_PRECE row while it is being edited or inserted; the
 * order's header comes from O_PAVADZ. Saving copies that row to a PasutRinda, has it checked and
 * written by the PasutRindas functions, then cancels the row and reads the list again. The flag
 * m_kastesKonvertetas goes along with the quantity to tell the check and the save whether it was
 * already converted from boxes.
 */
#include "Klasifikatori/preces/IzrakstSarakstsForm.h"
#include "common/data/Accessors.h"
#include "common/data/Kludas.h"
#include "common/data/MainFormDati.h"
#include "common/data/Tiesibas.h"
#include "common/data/Vaicajumi.h"
#include "common/data/Valodas.h"
#include "common/stock/Atlikumi.h"
#include "common/stock/Cenas.h"
#include "dialogs/ZovadeIzveleForm.h"
#include "documents/pasutijumi/PasutRindas.h"
#include "documents/pasutijumi/PasutRindasPrece.h"
#include "documents/pasutijumi/PasutijumiForm.h"
#include "documents/pasutijumi/VeiduIevadsForm.h"
#include "platform/core/NumberFormat.h"
#include "platform/db/DbError.h"
#include "platform/db/Sql.h"
#include "platform/ui/Actions.h"
#include "platform/ui/Busy.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Messages.h"
#include "sesija/Atlikumi.h"
#include "sesija/Cenas.h"
#include "sesija/Kludas.h"
#include "sesija/Tiesibas.h"
#include "sesija/Vaicajumi.h"
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Calls `f` when the widget loses the focus, or on Enter when `enter` is given.
class RinduFiltrs : public QObject {
public:
    // The callbacks stand in the order leave, Enter, enter the field; an empty one switches that
    // reaction off. The parent is the watched widget itself, so the filter lives as long as the
    // widget does.
    RinduFiltrs(QObject* parent, std::function<void()> iziet, std::function<void()> enter = {},
                std::function<void()> ieiet = {})
        : QObject(parent), m_iziet(std::move(iziet)), m_enter(std::move(enter)), m_ieiet(std::move(ieiet)) {}
    // Focus events still reach the widget after the callback, while a handled Enter is swallowed.
    // Without the test of the focus reason, closing the kinds dialog would count as entering the
    // quantity box and open the dialog again.
    bool eventFilter(QObject* o, QEvent* e) override {
        // focus coming back from a dialog or pop-up is no entering
        if (e->type() == QEvent::FocusIn && m_ieiet &&
            static_cast<QFocusEvent*>(e)->reason() != Qt::ActiveWindowFocusReason &&
            static_cast<QFocusEvent*>(e)->reason() != Qt::PopupFocusReason)
            m_ieiet();
        if (e->type() == QEvent::FocusOut && m_iziet) m_iziet();
        if (e->type() == QEvent::KeyPress && m_enter) {
            const int k = static_cast<QKeyEvent*>(e)->key();
            if (k == Qt::Key_Return || k == Qt::Key_Enter) {
                m_enter();
                return true;
            }
        }
        return QObject::eventFilter(o, e);
    }

private:
    std::function<void()> m_iziet, m_enter, m_ieiet;
};

// An empty `forma` means the text is shown as it is; otherwise `forma` and `atslega` name the
// translation and `teksts` goes along with them.
QString rkTeksts(const PasutKluda& k) {
    return k.forma.isEmpty() ? k.teksts : TranslateLine(k.forma, k.atslega, k.teksts);
}

} // namespace

// Meant to run once per window: a second call would connect the button lambdas again, and one
// click would then act twice. Wired buttons and command actions are also entered in m_savienotas.
void TPasutijumi::savienotRindas() {
    const std::pair<QPushButton*, std::function<void()>> pogas[] = {
        {BtNewPR, [this] { btNewPRClick(); }},   {BtEditPR, [this] { btEditPRClick(); }},
        {BtSavePR, [this] { btSavePRClick(); }}, {BtDeletePR, [this] { btDeletePRClick(); }},
        {btKastes, [this] { btKastesClick(); }}, {btNoSaraksta, [this] { btNoSarakstaClick(); }},
    };
    for (const auto& [p, f] : pogas) {
        connect(p, &QPushButton::clicked, this, f);
        m_savienotas.insert(p);
    }
    // the goods window, the name picker and the goods agent choose for the line being entered
    for (const auto& [p, f] :
         {std::pair<QPushButton*, std::function<void()>>{btPrecesNosaukums, [this] { PrIzveleClick(); }},
          std::pair<QPushButton*, std::function<void()>>{btPrecAgents, [this] { btZovadeAgentsClick(); }}}) {
        connect(p, &QPushButton::clicked, this, f);
        m_savienotas.insert(p);
    }
    shPrece->setReadOnly(false);
    shPrece->installEventFilter(new RinduFiltrs(shPrece, {}, [this] { shPreceDblClick(); }));
    shPiecenoj->setReadOnly(false);
    // Markup and price are worked out from each other on leaving a field: leaving the markup box
    // proposes a price, leaving the price box or switching the VAT flag shows the markup anew.
    shPiecenoj->installEventFilter(new RinduFiltrs(shPiecenoj, [this] { shPiecenojExit(); }));
    CenuIzvele->installEventFilter(new RinduFiltrs(CenuIzvele, [this] { RaditPiecenojumu(); }));
    connect(shFlagBezPVN, &QCheckBox::clicked, this, [this] { RaditPiecenojumu(); });
    const std::pair<const char*, std::function<void()>> komandas[] = {
        {"ApstiprinatVisu", [this] { VisamRindamClick(0); }},
        {"AtceltApstiprinajumu", [this] { VisamRindamClick(1); }},
        {"AtceltAtkrauto", [this] { VisamRindamClick(2); }},
        {"DzestJaAtlikums", [this] { DzestJaAtlikumsClick(); }},
        {"KorigetApstiprinato", [this] { KorigetApstiprinatoClick(); }},
        {"AutoPasutijums2", [this] { AutoPasutijumsClick(); }},
        // Ctrl+K converts as the "kastēs" button does
        {"DaudzumsKastes", [this] { btKastesClick(); }},
    };
    for (const auto& [v, f] : komandas) {
        Komandas->on(QString::fromLatin1(v), f);
        m_savienotas.insert(Komanda(QString::fromLatin1(v)));
    }
    // Enter only moves the focus on; the loss of focus that follows runs EdArtikulsExit, so the
    // article is looked up once and not twice.
    EdArtikuls->installEventFilter(new RinduFiltrs(
        EdArtikuls, [this] { EdArtikulsExit(); }, [this] { cmbDaudzums->setFocus(); }));
    cmbDaudzums->installEventFilter(new RinduFiltrs(
        cmbDaudzums, [this] { cmbDaudzumsExit(); },
        [this] {
            // The row takes the quantity first. Then Enter either saves the line at once or goes
            // on to the price box, where a further Enter saves it, provided goods are chosen.
            cmbDaudzumsExit();
            if (Iestatijumi.ENTER_Saglabat)
                btSavePRClick();
            else
                CenuIzvele->setFocus();
        }));
    // the kinds dialog asks the quantity when the quantity box is entered
    cmbDaudzums->installEventFilter(new RinduFiltrs(cmbDaudzums, {}, {}, [this] {
        db::DataSet& r = PasutijumiDati->O_PRECE;
        if (!r.editing() || !Komanda(QStringLiteral("Opcija0"))->isChecked()) return;
        TVeiduIevads* d = GetVeiduIevads(this);
        d->showModal(this);
        // The row's state is tested again because the modal dialog runs its own event loop, and
        // the line may have left editing meanwhile. The box gets the same number as the row, so
        // leaving it later sees no change.
        if (const std::optional<VeiduDaudzums> v = d->Rezultats(); v && r.editing()) {
            r.field(u"DAUDZUMS").setValue(v->daudzums);
            r.field(u"PIEZIMES").setValue(v->piezimes);
            cmbDaudzums->setEditText(core::formatFloat(u"0.000", v->daudzums));
            shPiezimes->setText(v->piezimes);
            // The dialog's quantity is a new one, so an earlier box conversion no longer applies
            // to it.
            m_kastesKonvertetas = false;
        }
    }));
    CenuIzvele->installEventFilter(new RinduFiltrs(CenuIzvele, {}, [this] {
        if (PasutijumiDati->O_PRECE.editing() && PasutijumiDati->O_PRECE.field(u"ISPRECE").asInt() > 0)
            btSavePRClick();
    }));
    shMeklet->setEnabled(true);
    shMeklet->setPlaceholderText(QStringLiteral("Meklēšana notiek pēc ENTER taustiņa nospiešanas"));
    shMeklet->installEventFilter(new RinduFiltrs(shMeklet, {}, [this] { shMekletEnter(); }));
    // the line's pickers hand their values to the line being edited
    const auto rindai = [this](const char16_t* lauks, QDateEdit* d) {
        connect(d, &QDateTimeEdit::editingFinished, this, [lauks, d] {
            db::DataSet& r = PasutijumiDati->O_PRECE;
            // Dates are stored with the time 0:00. A date changed while no line is being edited is
            // not kept.
            if (r.editing()) r.field(lauks).setValue(QDateTime(d->date(), QTime(0, 0)));
        });
    };
    rindai(u"TERMINS", dtPreceTermins);
    rindai(u"DAT_PIEGADE", dtPrecePiegadats);
    rindai(u"DAT_PASUTITS_PIEGADAT", dtPasutPiegadat);
    // `activated` fires for the clerk's choice and not when code sets the index, so showing
    // another line's status writes nothing. The list position itself is the stored status.
    connect(cmbStatus, qOverload<int>(&QComboBox::activated), this, [](int i) {
        db::DataSet& r = PasutijumiDati->O_PRECE;
        if (r.editing()) r.field(u"STATUS").setValue(i < 0 ? 0 : i);
    });
}

// The checks name the widget to return to; "PrIzvele" stands for the name picker button. A name no
// child carries, or a disabled widget, leaves the focus where it is.
void TPasutijumi::rinduFokuss(const QString& vards) {
    QWidget* w = vards == QLatin1String("PrIzvele") ? btPrecesNosaukums : findChild<QWidget*>(vards);
    if (w && w->isEnabled()) w->setFocus();
}

// Starts a line with defaults from the order header: discount, delivery date and agent. The row
// exists only in the dataset until btSavePRClick writes it. That method calls this one again after
// each new line, so lines can be typed one after another.
void TPasutijumi::btNewPRClick() {
    if (PasutijumaISN == 0) return;
    // a held firm writes no line: told before the clerk types one
    if (AtteiktAizturetaFirma(PasutijumiDati->conn())) return;
    db::DataSet& g = PasutijumiDati->O_PAVADZ;
    db::DataSet& r = PasutijumiDati->O_PRECE;
    if (!r.active()) AtvertPasutijumaRindas(0);
    EdArtikuls->clear();
    r.append();
    const QDateTime termins = g.field(u"DAT_PIEGADE").asDateTime();
    r.field(u"ISPASPAV").setValue(PasutijumaISN);
    r.field(u"ATLAIDE").setValue(g.field(u"PIECENOJ").asDouble());
    r.field(u"APSTIPRIN_DAUDZ").setValue(0.0);
    r.field(u"ATKR_DAUDZ").setValue(0.0);
    r.field(u"DAUDZUMS").setValue(0.0);
    r.field(u"TERMINS").setValue(termins.isValid() ? db::Value(termins) : db::Value());
    if (termins.isValid()) dtPreceTermins->setDate(termins.date());
    r.field(u"PIEZIMES_OK").setValue(0);
    // The currency of the last new line saved, so that a series of lines keeps it without being
    // chosen each time.
    r.field(u"VALUTA").setValue(PedejaValuta);
    r.field(u"NELEGALIZ").setValue(QStringLiteral("F"));
    r.field(u"ISPRECAGENTS").setValue(g.field(u"ISAGENTS").asInt());
    // The flag still describes the line entered before; left set, it would mark the new line's
    // quantity as already converted.
    m_kastesKonvertetas = false;
    for (QLineEdit* e : {shPrece, shPiecenoj, shIepCena})
        e->clear();
    CenuIzvele->clear();
    cmbDaudzums->clear();
    if (cmbStatus->count() > 0) cmbStatus->setCurrentIndex(0);
    shPrecAgents->setText(g.field(u"AGENTS").asString());
    IestatitPrecuPogas();
    (Iestatijumi.NewRecordArNosaukumu ? static_cast<QWidget*>(btPrecesNosaukums) : EdArtikuls)->setFocus();
}

void TPasutijumi::btEditPRClick() {
    db::DataSet& r = PasutijumiDati->O_PRECE;
    if (!r.active() || r.isEmpty()) return;
    if (AtteiktAizturetaFirma(PasutijumiDati->conn())) return;
    r.edit();
    m_kastesKonvertetas = false;
    IestatitPrecuPogas();
    btPrecesNosaukums->setFocus();
}

void TPasutijumi::EdArtikulsExit() {
    db::DataSet& r = PasutijumiDati->O_PRECE;
    const QString t = EdArtikuls->text().trimmed();
    if (!r.editing() || t.isEmpty()) return;
    // a "*" article stands for an unapproved line of its goods: the save decodes it
    if (ZornetAtsifr && t.endsWith(QLatin1Char('*'))) return;
    // Passing through the field with the article unchanged must not load the goods again, as that
    // would rebuild the price list and overwrite the tax set on the line. Case and outer spaces do
    // not count: "ab12" equals a stored "AB12 ". A line without goods is looked up in any case.
    if (r.field(u"ISPRECE").asInt() > 0 &&
        t.compare(PasutijumiDati->O_PRECE.field(u"ARTIKULS").asString().trimmed(), Qt::CaseInsensitive) == 0)
        return;
    const int prece = PasutPreceParArtikulu(PasutijumiDati->conn(), t);
    if (prece == 0) {
        ui::msg().show(TranslateLine(QStringLiteral("Parcenosana"), QStringLiteral("EdArtikulsExit"),
                                     QStringLiteral("Šāds artikuls nav atrasts !!!")));
        return;
    }
    r.field(u"ISPRECE").setValue(prece);
    ieladetRindasPreci(prece);
}

// Fills the line and its boxes for the goods just chosen; the article box, the name picker and the
// goods window all end here after setting ISPRECE. The row's present price, discount and tax go in
// through `v`. The price is not written to the row here: it stays as text in CenuIzvele, and the
// save takes it from there.
void TPasutijumi::ieladetRindasPreci(int prece) {
    db::DataSet& r = PasutijumiDati->O_PRECE;
    if (!r.editing()) return;
    PasutPrecesVide v;
    v.cena = r.field(u"CENA").asDouble();
    v.atlaide = r.field(u"ATLAIDE").asDouble();
    v.nodoklis = r.field(u"NODOKLIS").asDouble();
    v.cenaBezPvn = shFlagBezPVN->isChecked();
    v.bezPvnArPvnCenu = Iestatijumi.PieXCenairbezPVN;
    v.neraditIepCenu = NeraditIepCenu;
    v.jaunaIepCena = Iestatijumi.DodJaunoIepCenu;
    v.daudzumaSolis = Iestatijumi.DaudzumsMinPasutSolis;
    v.sertifFifo = Sesija.SERTIF_FIFO;
    v.sertifAtlikums = Sesija.SHOWSERTATLIK;
    const PasutPrecesIelade i = PasutIeladetRindasPreci(PasutijumiDati->conn(), Sesija.LietotajaDati(),
                                                        Sesija.FirmasDati(), PasutijumaISN, prece, v);
    if (!i.ir) return;
    EdArtikuls->setText(i.artikuls.trimmed());
    shPrece->setText(i.nosaukums.trimmed());
    r.field(u"ARTIKULS").setValue(i.artikuls);
    r.field(u"PVN_REVERSS").setValue(i.pvnReverss);
    r.field(u"NODOKLIS").setValue(i.nodoklis);
    // Discount and certificate are optional results; without one the row keeps the value it has.
    if (i.atlaide) r.field(u"ATLAIDE").setValue(*i.atlaide);
    if (i.sertifikats) r.field(u"ISSERTIF").setValue(*i.sertifikats);
    CenuIzvele->clear();
    CenuIzvele->addItems(i.cenas);
    // A position beyond the list selects nothing: with three prices, 2 picks the last one and 3
    // becomes -1.
    CenuIzvele->setCurrentIndex(i.izveleta < CenuIzvele->count() ? i.izveleta : -1);
    if (i.cenas.isEmpty()) CenuIzvele->setEditText(QString());
    shSpecCena->setVisible(i.specCena);
    db::DataSet& g = PasutijumiDati->O_PAVADZ;
    const int nodala = g.field(u"ISNODALA").asInt();
    double atlikums = 0;
    bool atlikumsLasits = false;
    if (chkShAtlikums->isChecked()) {
        atlikums = TekosaisAtlikums(Sesija, prece, nodala, g.field(u"NELEGALIZ").asString().trimmed());
        atlikumsLasits = true;
        shAtlikums->setText(QString::asprintf("%10.2f", atlikums));
    }
    if (chkRezervets->isChecked())
        shRezervets->setText(QString::asprintf("%10.2f", NepiegadatsPasutijums(Sesija, prece, nodala, 2)));
    if (chkIepCena->isChecked()) {
        // The purchase price needs the stock even when the stock box is switched off. A nonzero
        // figure read above is used again, otherwise it is read here.
        if (!atlikumsLasits || atlikums == 0)
            atlikums = TekosaisAtlikums(Sesija, prece, nodala, g.field(u"NELEGALIZ").asString().trimmed());
        const QDate datums = g.field(u"DATUMS").asDate();
        QStringList partijas;
        shIepCena->setText(QString::asprintf(
            "%10.3f", InventarizacijasCena(Sesija, prece, nodala, partijas, datums, 0, atlikums,
                                           ParvietotaisDaudzums(Sesija, prece, nodala, datums))));
    }
    // Proposed quantities replace what stands in the box, with the first one selected; with no
    // proposals the box keeps its text. The row takes the number when cmbDaudzumsExit next runs.
    if (!i.daudzumi.isEmpty()) {
        cmbDaudzums->clear();
        cmbDaudzums->addItems(i.daudzumi);
        cmbDaudzums->setCurrentIndex(0);
    }
    // a free price is typed when the user may or the list offers none
    const std::optional<double> pirma =
        CenuIzvele->count() > 0 ? core::parseNumber(CenuIzvele->itemText(0).trimmed()) : std::nullopt;
    // A first price of "0.00", one that is no number, or an empty list opens the box to everybody;
    // with "12.50" first, only users holding the right may type a price.
    CenuIzvele->setEditable(IrTiesibas(Sesija, QStringLiteral("17"), 6) || (pirma && *pirma == 0) || !pirma);
    // Must follow the filling of the price list and the purchase price, since the markup is worked
    // out from both.
    RaditPiecenojumu();
    RaditStatusaLogu();
}

// Text that is no number leaves the row's quantity alone. Only a real change resets the conversion
// flag: after a conversion to 24 the box shows 24.000 and leaving it changes nothing, while typing
// 30 clears the flag.
void TPasutijumi::cmbDaudzumsExit() {
    db::DataSet& r = PasutijumiDati->O_PRECE;
    if (!r.editing()) return;
    const std::optional<double> d = core::parseNumber(cmbDaudzums->currentText().trimmed());
    if (d && *d != r.field(u"DAUDZUMS").asDouble()) {
        r.field(u"DAUDZUMS").setValue(*d);
        m_kastesKonvertetas = false;
    }
    if (r.state() == db::DataSet::State::Insert)
        r.field(u"APSTIPRIN_DAUDZ").setValue(r.field(u"DAUDZUMS").asDouble());
}

void TPasutijumi::btKastesClick() {
    db::DataSet& r = PasutijumiDati->O_PRECE;
    if (!r.editing()) return;
    // Takes over a number just typed, so that it is the one converted. This call may clear the
    // conversion flag, which is why the flag is set at the very end.
    cmbDaudzumsExit();
    const double d = PasutDaudzumsNoKastem(PasutijumiDati->conn(), r.field(u"ISPRECE").asInt(),
                                           r.field(u"DAUDZUMS").asDouble());
    r.field(u"DAUDZUMS").setValue(d);
    if (r.state() == db::DataSet::State::Insert) r.field(u"APSTIPRIN_DAUDZ").setValue(d);
    cmbDaudzums->setEditText(core::formatFloat(u"0.000", d));
    m_kastesKonvertetas = true;
}

// Brings quantity and status from their boxes into the row; false means that no line is open and
// the save has to stop. Price, article and goods name are not copied here, as btSavePRClick passes
// them on as text.
bool TPasutijumi::rindaNoLaukiem() {
    db::DataSet& r = PasutijumiDati->O_PRECE;
    if (!r.editing()) return false;
    cmbDaudzumsExit();
    if (cmbStatus->currentIndex() >= 0) r.field(u"STATUS").setValue(cmbStatus->currentIndex());
    return true;
}

void TPasutijumi::btSavePRClick() {
    // Taking the focus away makes the field being typed in run its leave handler, so an article or
    // markup entered last is taken over before the row is read.
    btControl->setFocus();
    db::DataSet& r = PasutijumiDati->O_PRECE;
    if (!rindaNoLaukiem()) return;
    db::Connection& c = PasutijumiDati->conn();
    PasutRinda rinda = PasutRindaNo(r);
    rinda.kastesKonvertetas = m_kastesKonvertetas;
    PasutRindasVide v;
    v.jautat = [this](const PasutJautajums& j) { return jautat(j); };
    v.lietotajs = Sesija.LietotajaVards;
    v.cenuTeksts = CenuIzvele->currentText();
    v.cenaBezPvn = shFlagBezPVN->isChecked();
    v.kontroletNeatkrauto = Iestatijumi.KontroletNeatkrauto;
    v.kasesParrekins = Iestatijumi.KasesParrekins;
    v.varZemMinCen = IrTiesibas(Sesija, QStringLiteral("17"), 9);
    v.visasKastes = Iestatijumi.VisamDaudzumsIrKastes;
    v.zornetAtsifr = ZornetAtsifr;
    v.artikulaTeksts = EdArtikuls->text();
    v.precesNosaukums = shPrece->text();
    PasutKluda k = PasutRindasKontrole(c, PasutijumaISN, rinda, v);
    if (k) {
        // This result comes with a quantity in `rinda`; row and box take it over, so the next
        // attempt to save starts from it.
        if (k.nr == 12) {
            r.field(u"DAUDZUMS").setValue(rinda.daudzums);
            cmbDaudzums->setEditText(core::formatFloat(u"0.000", rinda.daudzums));
        }
        // An empty text means stopping without a message. After a refusal the row is still being
        // edited, so the clerk's input is kept and can be corrected.
        if (!k.teksts.isEmpty()) ui::msg().show(rkTeksts(k));
        rinduFokuss(k.fokuss);
        return;
    }
    // Key 0 marks a line not stored yet. It decides the ending: a new line leads straight to the
    // next entry, a changed one back to its own row.
    const bool jauna = rinda.isn == 0;
    PasutRindasSaglabasana s;
    try {
        s = PasutSaglabatRindu(Sesija, c, Sesija.LietotajaDati(), Sesija.FirmasDati(), PasutijumaISN, rinda,
                               v);
    } catch (const db::Error& e) {
        // RaditAtteikumu is asked first and the general message follows only if it returns false.
        // Either way the row stays in editing and the save can be tried again.
        if (!RaditAtteikumu(c, e))
            MyErrorHandle(Sesija, QStringLiteral("TPasutijumi::btSavePRClick"),
                          TranslateLine(QStringLiteral("TParcenosana"),
                                        QStringLiteral("InsertInParcenosanaM1"),
                                        QStringLiteral("Saglabāt neizdevās, mēģinat vēlreiz !!!\n")) +
                              e.message());
        return;
    }
    if (s.kluda) {
        if (!s.kluda.teksts.isEmpty()) ui::msg().show(rkTeksts(s.kluda));
        rinduFokuss(s.kluda.fokuss);
        return;
    }
    if (jauna) {
        PedejaValuta = rinda.valuta;
        KartibaO_PRECE = QStringLiteral(" O_PASPRC.ISN ");
    }
    // The line is already written, so the dataset's own copy is dropped, not posted; this has to
    // happen before the list is opened again.
    r.cancel();
    AtvertPasutijumaRindas(jauna ? 0 : s.isn);
    if (!jauna) r.locate(u"ISN", s.isn);
    RaditPasutijumaSummas();
    grdO_PASPRC->setFocus();
    if (jauna)
        btNewPRClick();
    else
        IestatitPrecuPogas();
}

void TPasutijumi::btDeletePRClick() {
    db::DataSet& r = PasutijumiDati->O_PRECE;
    db::Connection& c = PasutijumiDati->conn();
    // 0 when the list is closed or empty. The held-firm check runs only for a stored current line,
    // while the deletion check gets the key in either case.
    const int tekosa = r.active() && !r.isEmpty() ? r.field(u"ISN").asInt() : 0;
    if (tekosa > 0 && AtteiktAizturetaFirma(c)) return;
    if (const PasutKluda k = PasutRinduDzesanasKontrole(c, PasutijumaISN, tekosa)) {
        ui::msg().show(rkTeksts(k));
        return;
    }
    if (jautat({4, QStringLiteral("Parcenosana"), QStringLiteral("BtDeleteClick4"),
                QStringLiteral("Vai tiešām vēlaties dzēst šo ierakstu ?")})) {
        // Takes the marked lines, or the current one if none is marked, and deletes each in a
        // dzestArBloku call of its own. The list is read again once, after the last.
        for (const qint64 rinda : grdO_PASPRC->markedOrCurrentKeys())
            dzestArBloku([&] { PasutDzestRindu(Sesija, c, int(rinda)); },
                         QStringLiteral("TPasutijumi::btDeletePRClick"));
        AtvertPasutijumaRindas(0);
    }
    IestatitPrecuPogas();
    RaditPasutijumaSummas();
}

void TPasutijumi::shMekletEnter() {
    db::DataSet& r = PasutijumiDati->O_PRECE;
    const QString t = shMeklet->text();
    if (!r.active() || r.editing() || t.isEmpty()) return;
    // All rows are fetched first, or a match further down would be missed. The passes go from
    // exact article through exact ARTIKULS7 to the start of the goods name, and the first hit ends
    // the search: "ab1" finds article "AB1" but not article "AB12". Without a hit the current row
    // stays.
    r.fetchAll();
    int atrasts = -1;
    for (const char16_t* lauks : {u"ARTIKULS", u"ARTIKULS7"})
        for (int i = 0; atrasts < 0 && i < r.count(); ++i)
            if (r.value(i, lauks).toString().trimmed().compare(t, Qt::CaseInsensitive) == 0) atrasts = i;
    for (int i = 0; atrasts < 0 && i < r.count(); ++i)
        if (r.value(i, u"PRECE").toString().startsWith(t, Qt::CaseInsensitive)) atrasts = i;
    if (atrasts >= 0) r.setRow(atrasts);
    grdO_PASPRC->setFocus();
}

void TPasutijumi::btNoSarakstaClick() {
    db::Connection& c = PasutijumiDati->conn();
    if (AtteiktAizturetaFirma(c)) return;
    if (const PasutKluda k = PasutNoSarakstaKontrole(c, PasutijumaISN)) {
        ui::msg().show(rkTeksts(k));
        return;
    }
    // An unsaved line is dropped before the window opens, because the list is read anew at the
    // end.
    PasutijumiDati->O_PRECE.cancelPending();
    IestatitPrecuPogas();
    db::DataSet& g = PasutijumiDati->O_PAVADZ;
    TIzrakstSaraksts* s = CreateIzrakstSaraksts(this, Sesija);
    s->Rezims = 4;
    s->NodalaISN = g.field(u"ISNODALA").asInt();
    s->KlientsISN = g.field(u"ISKLIENT").asInt();
    // The stored price numbers count from 1, the window's from 0, and -1 means none is set. A
    // client group of 3 gives 2. A client group of 0 gives -1, so the department's code is used: 1
    // there gives 0, and 0 leaves -1.
    int cenas = db::scalar<int>(c, QStringLiteral("SELECT CENUGRUPA FROM N_KLIENT WHERE ISN = :ISN"),
                                {{"ISN", s->KlientsISN}}, 0) -
                1;
    if (cenas < 0)
        cenas = db::scalar<int>(c, QStringLiteral("SELECT CENKODS FROM N_DEPART WHERE ISN = :ISN"),
                                {{"ISN", s->NodalaISN}}, 0) -
                1;
    s->CenasNumurs = cenas;
    s->showModal(this);
    // The choice is copied before NotiritSarakstu runs, so the insert below works from its own
    // list.
    std::vector<PasutSarakstaRinda> rindas;
    for (const IzveletaPrece& i : s->Izvele.Izvele())
        rindas.push_back({i.ZovadeISN, i.Daudzums, i.Cena});
    s->NotiritSarakstu();
    try {
        PasutRindasNoSaraksta(c, Sesija.LietotajaDati(), PasutijumaISN, rindas);
    } catch (const core::Error& e) {
        // A failure is reported and not passed on, so the lines and totals below are refreshed in
        // either case.
        MyErrorHandle(Sesija, QStringLiteral("TPasutijumi::btPasutNoSarakstsClick"), e.message(), e.detail());
    }
    AtvertPasutijumaRindas(0);
    RaditPasutijumaSummas();
}

// The number is cast straight to PasutVisuRinduDarbiba, so the 0, 1 and 2 given in savienotRindas
// must stay in step with that enumeration. Lines and totals are refreshed after an error too.
void TPasutijumi::VisamRindamClick(int darbiba) {
    const PasutKluda k = PasutVisamRindam(Sesija, PasutijumiDati->conn(), PasutijumaISN,
                                          static_cast<PasutVisuRinduDarbiba>(darbiba), {});
    if (k) ui::msg().show(rkTeksts(k));
    AtvertPasutijumaRindas(0);
    RaditPasutijumaSummas();
}

void TPasutijumi::DzestJaAtlikumsClick() {
    db::Connection& c = PasutijumiDati->conn();
    // The -1 takes the place of a line key, as the command concerns the order and not one chosen
    // line.
    if (const PasutKluda k = PasutRinduDzesanasKontrole(c, PasutijumaISN, -1)) {
        ui::msg().show(rkTeksts(k));
        return;
    }
    PasutDzestJaAtlikums(Sesija, c, PasutijumaISN);
    AtvertPasutijumaRindas(0);
    RaditPasutijumaSummas();
}

void TPasutijumi::KorigetApstiprinatoClick() {
    const PasutKluda k = PasutKorigetApstiprinato(Sesija, PasutijumiDati->conn(), PasutijumaISN,
                                                  [this](const PasutJautajums& j) { return jautat(j); });
    // An empty text ends the command silently; the lines are read again whatever the result.
    if (k && !k.teksts.isEmpty()) ui::msg().show(rkTeksts(k));
    AtvertPasutijumaRindas(0);
    RaditPasutijumaSummas();
}

void TPasutijumi::AutoPasutijumsClick() {
    db::DataSet& r = PasutijumiDati->O_PRECE;
    PasutAutoVide v;
    v.jautat = [this](const PasutJautajums& j) { return jautat(j); };
    // The current line's discount serves as the default, or 0 when there is no line.
    v.noklAtlaide = r.active() && !r.isEmpty() ? r.field(u"ATLAIDE").asDouble() : 0;
    for (int i = 0; i < CenuIzvele->count(); ++i)
        v.cenuSaraksts << CenuIzvele->itemText(i);
    PasutKluda k;
    // There are three endings. If runJob returns false, the list is read again and `k` is not
    // looked at. An error in `k` gives its message and moves the focus without a reload. Otherwise
    // lines and totals are refreshed and success is reported.
    if (!ui::runJob(this, QStringLiteral("Auto pasūtījums"), [&](ui::IProgress& p) {
            k = PasutAutoPasutijums(Sesija, PasutijumiDati->conn(), Sesija.LietotajaDati(),
                                    Sesija.FirmasDati(), PasutijumaISN, v, nullptr, p);
        })) {
        AtvertPasutijumaRindas(0);
        return;
    }
    if (k) {
        if (!k.teksts.isEmpty()) ui::msg().show(rkTeksts(k));
        rinduFokuss(k.fokuss);
        return;
    }
    AtvertPasutijumaRindas(0);
    RaditPasutijumaSummas();
    grdO_PASPRC->setFocus();
    ui::msg().show(TranslateLine(QStringLiteral("Pasutijumi"), QStringLiteral("AutoPasut2"),
                                 QStringLiteral("Pasūtījums noformēts !!!")));
}

// Searches goods by the name typed in the box and runs on Enter there; it needs some text and a
// line in editing.
void TPasutijumi::shPreceDblClick() {
    db::DataSet& r = PasutijumiDati->O_PRECE;
    if (shPrece->text().isEmpty() || !r.editing()) return;
    db::DataSet& g = PasutijumiDati->O_PAVADZ;
    TZovadeIzvele* z = RaditZovadeIzvele(this, *Sesija.ZOVADE_DB, Sesija.ISIDAUDZBEZDECIMAL);
    z->MeklesanasVeids = 1;
    z->NosaukumaTeksts = shPrece->text();
    z->NodalasIsn = g.field(u"ISNODALA").asInt();
    z->CenasAtslega = g.field(u"ISKLIENT").asInt();
    // Cleared before the picker is shown, so that only a choice made this time counts.
    z->IzveletaPrece = 0;
    z->Izvele(this);
    // a picker closed without a choice leaves the line without goods
    const int prece = int(z->IzveletaPrece);
    r.field(u"ISPRECE").setValue(prece);
    if (prece > 0) {
        ieladetRindasPreci(prece);
    } else {
        EdArtikuls->clear();
        shPrece->clear();
    }
    cmbDaudzums->setFocus();
}

void TPasutijumi::PrIzveleClick() {
    db::DataSet& r = PasutijumiDati->O_PRECE;
    if (!r.editing()) return;
    // the goods window shows the order department's stock too
    if (QWidget* w = OpenWindow(Window("n_klprec"), this))
        w->setProperty(StockDepartmentProperty, PasutijumiDati->O_PAVADZ.field(u"ISNODALA").asInt());
    // PickKey names the same window that was given the department above. Closing it without a
    // choice keeps the line's goods, unlike the name picker, which clears them. The editing state
    // is tested again because the line may have changed while the window was open.
    const int prece = PickKey(Window("n_klprec"), this, r.field(u"ISPRECE").asInt());
    if (prece > 0 && r.editing()) {
        r.field(u"ISPRECE").setValue(prece);
        ieladetRindasPreci(prece);
    }
    cmbDaudzums->setFocus();
}

void TPasutijumi::btZovadeAgentsClick() {
    db::DataSet& r = PasutijumiDati->O_PRECE;
    if (!r.editing()) return;
    const int a = PickKey(Window("AgentiSar"), this, r.field(u"ISPRECAGENTS").asInt());
    // No choice keeps the agent already on the line.
    if (a <= 0) return;
    r.field(u"ISPRECAGENTS").setValue(a);
    shPrecAgents->setText(GetNotUseString(Sesija, QStringLiteral("N_AGENTS"), a, QStringLiteral("GNOS")));
}

void TPasutijumi::RaditPiecenojumu() {
    // The purchase price box is filled only while this option is on, so without it there is no
    // basis for a markup. A purchase price that is no number counts as 0, and if no markup
    // results, the box keeps its text.
    if (!chkIepCena->isChecked()) return;
    const std::optional<double> a = core::parseNumber(shIepCena->text().trimmed());
    const std::optional<double> m =
        PasutPiecenojums(a.value_or(0), CenuIzvele->currentText(), shFlagBezPVN->isChecked(), Sesija.DEF_PVN);
    if (m) shPiecenoj->setText(QString::asprintf("%7.3f", *m));
}

// The reverse of RaditPiecenojumu: purchase price and markup give the sales price, formed with
// PardCenuZimes. An empty markup box changes nothing. Qt's setEditText works only on an editable
// box, so where the price may not be typed the calculated one does not replace it either.
void TPasutijumi::shPiecenojExit() {
    if (!PasutijumiDati->O_PRECE.editing() || shPiecenoj->text().isEmpty()) return;
    if (const std::optional<QString> c = PasutCenaNoPiecenojuma(
            shIepCena->text(), shPiecenoj->text(), shFlagBezPVN->isChecked(), Sesija.DEF_PVN, PardCenuZimes))
        CenuIzvele->setEditText(*c);
}
