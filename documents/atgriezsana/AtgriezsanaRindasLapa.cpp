/*
 * Runs the entry panel for the lines of a return: it builds the fields, fills them from the
 * current row or from chosen goods, and saves, deletes or multiplies lines. In viewing mode the
 * panel follows O_PRECE through its scroll and open callbacks; in a new or edited line those
 * callbacks do nothing, so typed values survive. Saving gathers the panel into an AtgrRinda,
 * checks it against the header, stores it, returns to viewing and only then reopens the table.
 * veidotRinduPaneli has to run before savienotRindas, which connects the fields it creates.
 */
#include "common/data/Accessors.h"
#include "common/data/Kludas.h"
#include "common/data/MainFormDati.h"
#include "common/data/Tiesibas.h"
#include "common/data/Vaicajumi.h"
#include "common/data/Valodas.h"
#include "dialogs/JautajumuLogi.h"
#include "documents/atgriezsana/AtgriezsanaForm.h"
#include "platform/core/Error.h"
#include "platform/core/NumberFormat.h"
#include "platform/ui/Actions.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Messages.h"
#include "sesija/Kludas.h"
#include "sesija/Tiesibas.h"
#include "sesija/Vaicajumi.h"
#include <QAction>
#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Empty or unreadable text counts as 0, so a caller cannot tell a blank field from a typed zero.
double arSkaitlis(const QString& t) {
    return core::parseNumber(t.trimmed()).value_or(0);
}

// Shows at most five decimals and no trailing zeros, so 3 appears as "3". The panel is read back
// from this text, which means a value with more decimals returns rounded.
QString arTeksts(double v) {
    return core::formatFloat(u"0.#####", v);
}

QLineEdit* arLauks(QWidget* p, const char* vards) {
    auto* e = new QLineEdit(p);
    e->setObjectName(QString::fromLatin1(vards));
    return e;
}

// Runs its handler whenever the field is left for another field of the window, whether or not
// its text changed, as the exit handlers of the line panel expect.
class ArIziesana : public QObject {
public:
    // The field becomes the parent, so Qt deletes the filter together with it and the caller need
    // not keep the pointer.
    ArIziesana(QWidget* lauks, std::function<void()> f) : QObject(lauks), m_f(std::move(f)) {
        lauks->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::FocusOut) {
            // Switching to another window or opening a popup, such as the field's context menu,
            // also sends FocusOut. Those are skipped, otherwise the handler would run while the
            // user is still working in the field.
            const Qt::FocusReason r = static_cast<QFocusEvent*>(e)->reason();
            if (r != Qt::ActiveWindowFocusReason && r != Qt::PopupFocusReason) m_f();
        }
        // Returning false passes the event on, so the field still does its own focus handling.
        return false;
    }

private:
    std::function<void()> m_f;
};

} // namespace

// Lays the panel out as pairs of rows: captions in rows 0 and 2, their fields below in rows 1 and
// 3. No signal is connected here.
void TAtgriezsana::veidotRinduPaneli(QVBoxLayout* lapa) {
    auto* pan = new QGridLayout;
    lapa->addLayout(pan);
    EdArtikuls = arLauks(Zovade, "EdArtikuls");
    EdArtikuls->setToolTip(QStringLiteral("Zovade izvēle ar artikula palīdzību"));
    PrIzvele = new QPushButton(QStringLiteral("&Zovade nosaukums"), Zovade);
    PrIzvele->setObjectName(QStringLiteral("PrIzvele"));
    shPrece = arLauks(Zovade, "shPrece");
    shPrece->setReadOnly(true);
    DAUDZUMS = arLauks(Zovade, "DAUDZUMS");
    PIECENOJ = arLauks(Zovade, "PIECENOJ");
    CenuIzvele = new QComboBox(Zovade);
    CenuIzvele->setObjectName(QStringLiteral("CenuIzvele"));
    // Besides allowing a price outside the list, this gives the combo its line edit. lineEdit() is
    // null on a combo that is not editable, and savienotRindas connects to it.
    CenuIzvele->setEditable(true);
    CenuIzvele->setToolTip(QStringLiteral("Izvēlaties cenu no saraksta"));
    CenuIzvele->setMinimumWidth(110);
    shOtraCenaTXT = new QLabel(QStringLiteral("Pārdošanas cena bez PVN"), Zovade);
    shOtraCenaTXT->setObjectName(QStringLiteral("shOtraCenaTXT"));
    IEP_CENA = arLauks(Zovade, "IEP_CENA");
    VALUTA = arLauks(Zovade, "VALUTA");
    VALUTA->setMaxLength(3);
    NODOKLIS = arLauks(Zovade, "NODOKLIS");
    const auto virsraksts = [this](const QString& t, QWidget* buddy) {
        auto* l = new QLabel(t, Zovade);
        l->setBuddy(buddy);
        return l;
    };
    pan->addWidget(virsraksts(QStringLiteral("Artikuls"), EdArtikuls), 0, 0);
    pan->addWidget(EdArtikuls, 1, 0);
    pan->addWidget(PrIzvele, 0, 1);
    pan->addWidget(shPrece, 1, 1, 1, 3);
    pan->addWidget(virsraksts(QStringLiteral("Atgr.. daudzums"), DAUDZUMS), 2, 0);
    pan->addWidget(DAUDZUMS, 3, 0);
    pan->addWidget(virsraksts(QStringLiteral("Piec(+)/Atlaide(-)"), PIECENOJ), 2, 1);
    pan->addWidget(PIECENOJ, 3, 1);
    pan->addWidget(virsraksts(QStringLiteral("Cena bez PVN"), CenuIzvele), 2, 2);
    pan->addWidget(CenuIzvele, 3, 2);
    pan->addWidget(shOtraCenaTXT, 2, 3);
    pan->addWidget(IEP_CENA, 3, 3);
    pan->addWidget(virsraksts(QStringLiteral("Valūta"), VALUTA), 2, 4);
    pan->addWidget(VALUTA, 3, 4);
    pan->addWidget(virsraksts(QStringLiteral("PVN"), NODOKLIS), 2, 5);
    pan->addWidget(NODOKLIS, 3, 5);
    // the line's 3D place beside its goods
    bt3DVieta = new QPushButton(QStringLiteral("3 D novietojums"), Zovade);
    bt3DVieta->setObjectName(QStringLiteral("bt3DVieta"));
    sh3DVieta = arLauks(Zovade, "sh3DVieta");
    sh3DVieta->setReadOnly(true);
    pan->addWidget(bt3DVieta, 0, 4, 1, 2);
    pan->addWidget(sh3DVieta, 1, 4, 1, 2);
    pan->setColumnStretch(1, 1);
    pan->setColumnStretch(3, 1);
}

// Needs the buttons, the panel, Komandas and m_dati to exist already. Call it once, since a second
// call would attach each handler again.
void TAtgriezsana::savienotRindas() {
    connect(BtNewPR, &QPushButton::clicked, this, [this] { BtNewPRClick(); });
    connect(BtEditPR, &QPushButton::clicked, this, [this] { BtEditPRClick(); });
    connect(BtSavePR, &QPushButton::clicked, this, [this] { BtSavePRClick(); });
    connect(BtDeletePR, &QPushButton::clicked, this, [this] { BtDeletePRClick(); });
    new ArIziesana(EdArtikuls, [this] { EdArtikulsExit(); });
    new ArIziesana(DAUDZUMS, [this] { DAUDZUMSExit(); });
    // textEdited reports typing only, not setText. The converted quantity written by the program
    // therefore leaves the flag set, while a newly typed one clears it.
    connect(DAUDZUMS, &QLineEdit::textEdited, this, [this] { m_daudzumsKastes = false; });
    connect(PrIzvele, &QPushButton::clicked, this, [this] {
        if (!rindaRedige()) return;
        // the goods window shows the return department's stock too
        if (QWidget* w = OpenWindow(Window("n_klprec"), this))
            w->setProperty(StockDepartmentProperty, rindasGalva().nodala);
        const int prece = PickKey(Window("n_klprec"), this, RindasPrece);
        // A result of 0 or less leaves the line as it was. The mode is tested again because it was
        // first checked before the goods window opened.
        if (prece > 0 && rindaRedige()) AizpilditNoZovade(prece);
        DAUDZUMS->setFocus();
    });
    Komandas->on(QStringLiteral("Skaitsirkasts1"), [this] { Skaitsirkasts1Click(); });
    Komandas->on(QStringLiteral("SertifSaraksts"), [this] { SertifiktuIMEIpievienoanasarakstaveid1Click(); });
    // Enter walks the panel; in the price it saves, and only while a line is entered
    const auto uz = [this](QLineEdit* no, QWidget* uz) {
        connect(no, &QLineEdit::returnPressed, this, [uz] { uz->setFocus(); });
    };
    uz(EdArtikuls, DAUDZUMS);
    for (QLineEdit* e : {DAUDZUMS, VALUTA, NODOKLIS})
        uz(e, PIECENOJ);
    uz(PIECENOJ, CenuIzvele);
    connect(CenuIzvele->lineEdit(), &QLineEdit::returnPressed, this, [this] {
        if (rindaRedige()) BtSavePRClick();
    });
    // activated fires for a choice made by the user, not for setCurrentIndex, so AizpilditNoZovade
    // calls the handler itself.
    connect(CenuIzvele, &QComboBox::activated, this, [this] { CenuIzveleChange(); });
    // Without the mode test, moving in the grid would overwrite the line being typed.
    m_dati->O_PRECE.afterScroll = [this](db::DataSet&) {
        if (!rindaRedige()) rinduPanelisNoRindas();
    };
    // Reopening the table refreshes the panel by the same rule, so a handler must leave entry mode
    // before it calls AtvertRindas.
    m_dati->O_PRECE.afterOpen = m_dati->O_PRECE.afterScroll;
}

AtgrRindasGalva TAtgriezsana::rindasGalva() const {
    return AtgrRindasGalvaNo(m_dati->conn(), AktivaAtgriezsana);
}

// Copies the current row into the fields and the Rindas members. With no row, v yields an empty
// value: numbers held in members become 0 and the number fields go blank instead of showing "0".
void TAtgriezsana::rinduPanelisNoRindas() {
    const db::DataSet& ds = m_dati->O_PRECE;
    // The three tests together protect ds.value from being asked for a row that does not exist, as
    // after opening a return without lines.
    const bool ir = ds.active() && ds.row() >= 0 && !ds.isEmpty();
    const auto v = [&](const char16_t* k) { return ir ? ds.value(ds.row(), k) : db::Value(); };
    RindasIsn = v(u"ISN").toInt();
    RindasPrece = v(u"ISPRECE").toInt();
    RindasSertifikats = v(u"ISSERTIF").toInt();
    RindasPvnReverss = v(u"PVN_REVERSS").toInt();
    Rindas3DVieta = v(u"IS3DVIETA").toInt();
    RindasDebets = v(u"DEBETS").toString();
    RindasKredits = v(u"KREDITS").toString();
    // Places below 2 count as no place and are not looked up: 0 or 1 gives an empty field, 7 gives
    // the GNOS text found in N_DEPART.
    sh3DVieta->setText(Rindas3DVieta >= 2 ? GetNotUseString(Sesija, QStringLiteral("N_DEPART"), Rindas3DVieta,
                                                            QStringLiteral("GNOS"))
                                          : QString());
    EdArtikuls->setText(v(u"ARTIKULS").toString());
    shPrece->setText(v(u"GNOS").toString());
    DAUDZUMS->setText(ir ? arTeksts(v(u"DAUDZUMS").toDouble()) : QString());
    PIECENOJ->setText(ir ? arTeksts(v(u"PIECENOJ").toDouble()) : QString());
    IEP_CENA->setText(ir ? arTeksts(v(u"IEP_CENA").toDouble()) : QString());
    VALUTA->setText(v(u"VALUTA").toString());
    NODOKLIS->setText(ir ? arTeksts(v(u"NODOKLIS").toDouble()) : QString());
    // The list shrinks to the stored price alone. Its currencies are dropped with it, so picking
    // that price cannot replace the line's own currency with one suggested for other goods.
    CenuIzvele->clear();
    CenuValutas.clear();
    if (ir) {
        CenuIzvele->addItem(arTeksts(v(u"CENA").toDouble()));
        CenuIzvele->setCurrentIndex(0);
    }
    m_daudzumsKastes = false;
}

// Joins the visible fields with the members that have no field. pvnReverss is not set here; code
// that saves the result must copy it from RindasPvnReverss.
AtgrRinda TAtgriezsana::rindaNoPanela() const {
    AtgrRinda r;
    r.isn = RindasRezims == RindasStavoklis::Labo ? RindasIsn : 0;
    r.prece = RindasPrece;
    r.sertifikats = RindasSertifikats;
    r.daudzums = arSkaitlis(DAUDZUMS->text());
    r.piecenoj = arSkaitlis(PIECENOJ->text());
    r.iepCena = arSkaitlis(IEP_CENA->text());
    r.nodoklis = arSkaitlis(NODOKLIS->text());
    // Evens out what was typed: " eur" is passed on as "EUR".
    r.valuta = VALUTA->text().trimmed().toUpper();
    // The price travels as text, unlike the other amounts, so a blank price is not turned into 0
    // at this point.
    r.cenasTeksts = CenuIzvele->currentText();
    r.artikuls = EdArtikuls->text();
    r.vieta3D = Rindas3DVieta;
    r.debets = RindasDebets;
    r.kredits = RindasKredits;
    // The panel has no field for the rate, so an edited line takes it from the table's current
    // row. A new line keeps the default of AtgrRinda.
    if (RindasRezims == RindasStavoklis::Labo) {
        const db::DataSet& ds = m_dati->O_PRECE;
        r.valKurss = ds.value(ds.row(), u"VAL_KURSS").toDouble();
    }
    return r;
}

// Derives the state of each control from the mode, the rights, the header and the presence of a
// row, so call it after a change to any of them. For example, an open return without lines, viewed
// with all rights, enables BtNewPR but neither BtEditPR nor BtDeletePR.
void TAtgriezsana::IestatitRinduPogas() {
    if (!m_veidots) return;
    const bool red = rindaRedige();
    const bool irRinda = m_dati->O_PRECE.active() && !m_dati->O_PRECE.isEmpty();
    // Shared condition for changing lines: a return must be active and nosutita() must be false.
    const bool atvertaGalva = AktivaAtgriezsana != 0 && !nosutita();
    BtNewPR->setEnabled(!red && TiesibasJauns && atvertaGalva);
    BtEditPR->setEnabled(!red && TiesibasLabot && atvertaGalva && irRinda);
    BtDeletePR->setEnabled(!red && TiesibasDzest && atvertaGalva && irRinda);
    BtSavePR->setEnabled(red);
    EdArtikuls->setEnabled(red);
    for (QWidget* w : std::initializer_list<QWidget*>{PrIzvele, DAUDZUMS, PIECENOJ, CenuIzvele, IEP_CENA,
                                                      VALUTA, NODOKLIS})
        w->setEnabled(red);
    if (QAction* a = Komandas->action(QStringLiteral("Skaitsirkasts1"))) a->setEnabled(red);
    // the list needs a new line being entered, so it cannot go grey with "Jauns" while one is
    if (QAction* a = Komandas->action(QStringLiteral("SertifSaraksts")))
        a->setEnabled(TiesibasJauns && atvertaGalva);
    btGramatosana->setEnabled(red);
    bt3DVieta->setEnabled(red);
    // Certificates can be opened for a stored line as well as for one being entered, whereas the
    // shelf labels below need a stored line and no entry in progress.
    btSertif->setEnabled(red || irRinda);
    btPlZimes->setEnabled(!red && irRinda);
    const auto komanda = [this](const char* vards, bool var) {
        if (QAction* a = Komandas->action(QString::fromLatin1(vards))) a->setEnabled(var);
    };
    komanda("Sadalit3D", !red && TiesibasLabot && atvertaGalva && irRinda);
    komanda("Atskaite3D", !red && irRinda);
    komanda("AtminaKopesanai", !red && irRinda);
    // Copying also needs lines remembered earlier, so this routine has to run again once
    // KopesanasAtmina changes.
    komanda("KopetUzTekoso", !red && TiesibasJauns && atvertaGalva && !KopesanasAtmina.isEmpty());
    // a return to the supplier fills the second price itself
    shOtraCenaTXT->setText(
        rindasGalva().virziens == 1
            ? TranslateLine(QStringLiteral("Atgriezsana"), QStringLiteral("OtraCenaPardosanas"),
                            QStringLiteral("Pārdošanas cena bez PVN"))
            : TranslateLine(QStringLiteral("Atgriezsana"), QStringLiteral("OtraCenaIepirkuma"),
                            QStringLiteral("Iepirkuma cena bez PVN")));
}

// Starts an empty line after checking the active return and the right to add. It is also called by
// BtSavePRClick, to go on with the next line.
void TAtgriezsana::BtNewPRClick() {
    if (AktivaAtgriezsana == 0 || !TiesibasJauns) return;
    // a held firm writes no line: told before the clerk types one
    if (AtteiktAizturetaFirma(m_dati->conn())) return;
    RindasRezims = RindasStavoklis::Jauna;
    VecaRinda = {};
    KastesEAN.clear();
    RindasIsn = RindasPrece = RindasSertifikats = Rindas3DVieta = 0;
    RindasDebets.clear();
    RindasKredits.clear();
    // clear() does not count as typing, so textEdited stays silent and the box flag has to be
    // reset by hand below.
    for (QLineEdit* e : {EdArtikuls, shPrece, DAUDZUMS, IEP_CENA, VALUTA, NODOKLIS, sh3DVieta})
        e->clear();
    PIECENOJ->setText(QStringLiteral("0"));
    CenuIzvele->setEditText(QString());
    m_daudzumsKastes = false;
    // Has to precede setFocus, because a disabled field does not accept the focus.
    IestatitRinduPogas();
    EdArtikuls->setFocus();
}

// Reloads the panel from the row before entering the edit, so the clerk starts from the table's
// values.
void TAtgriezsana::BtEditPRClick() {
    const db::DataSet& ds = m_dati->O_PRECE;
    if (!ds.active() || ds.isEmpty() || !TiesibasLabot) return;
    if (AtteiktAizturetaFirma(m_dati->conn())) return;
    rinduPanelisNoRindas();
    KastesEAN.clear();
    RindasRezims = RindasStavoklis::Labo;
    // The quantity is taken from the table and not from the field, whose text is rounded to five
    // decimals. AtgrSaglabatRindu receives this pair as the line's state before the edit.
    VecaRinda = {RindasPrece, ds.value(ds.row(), u"DAUDZUMS").toDouble()};
    IestatitRinduPogas();
    PrIzvele->setFocus();
}

// Turns the typed article into goods. An empty field leaves the goods already chosen, and an
// unknown article changes nothing but the box code and shows a message.
void TAtgriezsana::EdArtikulsExit() {
    if (!rindaRedige()) return;
    // Dropped before the lookup, so that a code from the previous article cannot trigger a box
    // conversion for this one.
    KastesEAN.clear();
    const QString t = EdArtikuls->text();
    if (t.isEmpty()) return;
    const AtgrArtikulaAtrasts a = AtgrMekletArtikulu(
        m_dati->conn(), t, Komandas->action(QStringLiteral("PreciTikaiPec1"))->isChecked());
    if (a.prece > 0) {
        KastesEAN = a.kastesEAN;
        AizpilditNoZovade(a.prece);
        // Only a certificate that the lookup found replaces the one held; AizpilditNoZovade does
        // not touch it.
        if (a.sertifikats > 0) RindasSertifikats = a.sertifikats;
    } else {
        paradit(QStringLiteral("Parcenosana"), QStringLiteral("EdArtikulsExit"),
                QStringLiteral("Šāds artikuls nav atrasts !!!"));
    }
    DAUDZUMS->setFocus();
}

// Fills the line from the goods in two steps: AtgrAizpilditNoZovade completes a copy of the panel,
// from which selected values are written back, then AtgrPiedavatCenas supplies prices with their
// currencies. Typed quantity and add-on stay as they are.
void TAtgriezsana::AizpilditNoZovade(int prece) {
    if (!rindaRedige()) return;
    AtgrRinda r = rindaNoPanela();
    r.prece = prece;
    AtgrAizpilditNoZovade(m_dati->conn(), Sesija.LietotajaDati(), Sesija.FirmasDati(), r, rindasGalva());
    RindasPrece = prece;
    RindasPvnReverss = r.pvnReverss;
    EdArtikuls->blockSignals(true);
    EdArtikuls->setText(r.artikuls);
    EdArtikuls->blockSignals(false);
    shPrece->setText(r.nosaukums);
    NODOKLIS->setText(arTeksts(r.nodoklis));
    const AtgrRindasGalva g = rindasGalva();
    // Only direction 1 brings its own second price; in other cases the value already in the field
    // is kept.
    if (g.virziens == 1) IEP_CENA->setText(arTeksts(r.iepCena));
    const AtgrCenuPiedavajums p = AtgrPiedavatCenas(m_dati->conn(), prece, g.klients, g.nodala, g.virziens,
                                                    arSkaitlis(CenuIzvele->currentText()));
    // Signals stay off while the list is rebuilt, so nobody reacts to a price list that does not
    // yet match CenuValutas.
    CenuIzvele->blockSignals(true);
    CenuIzvele->clear();
    CenuIzvele->addItems(p.cenas);
    CenuValutas = p.valutas;
    // With no suggestions the index is -1 and the currency is left alone. With three prices and
    // indekss 1, the second price is selected and VALUTA receives CenuValutas[1].
    CenuIzvele->setCurrentIndex(p.cenas.isEmpty() ? -1 : p.indekss);
    CenuIzvele->blockSignals(false);
    CenuIzveleChange();
}

// The range test matters for a line shown from the table: its combo has one price at index 0 while
// CenuValutas is empty, so VALUTA keeps the stored currency.
void TAtgriezsana::CenuIzveleChange() {
    const int i = CenuIzvele->currentIndex();
    if (i >= 0 && i < CenuValutas.size()) VALUTA->setText(CenuValutas[i]);
}

// The explicit command converts even without a box code from the article lookup. It sets the flag
// so that leaving the field afterwards does not convert the result again.
void TAtgriezsana::Skaitsirkasts1Click() {
    if (!rindaRedige()) return;
    DAUDZUMS->setText(arTeksts(
        AtgrDaudzumsKastes(*Sesija.ZOVADE_DB, RindasPrece, KastesEAN, arSkaitlis(DAUDZUMS->text()))));
    m_daudzumsKastes = true;
}

// Runs only if the article lookup returned a box code. Should 2 boxes become 24 units, the flag
// keeps the next exit from reading 24 as boxes; typing a new quantity clears it.
void TAtgriezsana::DAUDZUMSExit() {
    // a quantity typed in boxes is turned into units once, not again at every exit
    if (!rindaRedige() || KastesEAN.isEmpty() || m_daudzumsKastes) return;
    DAUDZUMS->setText(arTeksts(
        AtgrDaudzumsKastes(*Sesija.ZOVADE_DB, RindasPrece, KastesEAN, arSkaitlis(DAUDZUMS->text()))));
    m_daudzumsKastes = true;
}

// Saves a new or edited line. If the check or the save fails, the mode stays unchanged, so the
// typed values remain for correction.
void TAtgriezsana::BtSavePRClick() {
    if (!rindaRedige()) return;
    // Enter in a field or a shortcut may start the save without the focus moving. Taking it away
    // first lets a pending article lookup or box conversion finish before the panel is read.
    btControl->setFocus();
    AtgrRinda r = rindaNoPanela();
    const AtgrRindasGalva g = rindasGalva();
    // nr 0 means the line passed. Otherwise the result carries the message and may name the
    // control to return to.
    const AtgrKluda k = AtgrParbZovadeDatus(m_dati->conn(), r, g);
    if (k.nr != 0) {
        paradit(k.forma, k.atslega, k.teksts);
        if (k.fokuss == u"PrIzvele")
            PrIzvele->setFocus();
        else if (k.fokuss == u"DAUDZUMS")
            DAUDZUMS->setFocus();
        return;
    }
    r.pvnReverss = RindasPvnReverss;
    // Remembered now because the mode is reset before the last step needs it.
    const bool jauna = RindasRezims == RindasStavoklis::Jauna;
    int isn = 0;
    try {
        isn = AtgrSaglabatRindu(Sesija, m_dati->conn(), Sesija.LietotajaDati(), Sesija.FirmasDati(), r, g,
                                VecaRinda);
    } catch (const core::Error& e) {
        // RaditAtteikumu gets the first chance to report the error; the general handler runs only
        // when it returns false.
        if (!RaditAtteikumu(m_dati->conn(), e))
            MyErrorHandle(Sesija, QStringLiteral("TAtgriezsana::BtSavePRClick"),
                          TranslateLine(QStringLiteral("TAtgriezsana"), QStringLiteral("BtSavePRClickM1"),
                                        e.message()));
        return;
    }
    // Must come before AtvertRindas, whose callbacks refresh the panel only in viewing mode.
    RindasRezims = RindasStavoklis::Skata;
    m_dati->AtvertRindas(AktivaAtgriezsana, RinduKartiba);
    // Reopening does not keep the position, so the saved line is found by the key that the save
    // returned. The panel is filled after that.
    m_dati->O_PRECE.locate(u"ISN", isn);
    rinduPanelisNoRindas();
    IestatitRinduPogas();
    grdO_ATGPRC->setFocus();
    RaditSummas();
    // Lines are usually entered in a row, so a saved new line opens the next empty one; a saved
    // edit ends in the grid.
    if (jauna) BtNewPRClick();
}

// Checks come before the question: a current line must exist, the firm must not be held and the
// header's date must pass DienaNavBloketa. The deletion itself works on the keys marked in the
// grid.
void TAtgriezsana::BtDeletePRClick() {
    const db::DataSet& ds = m_dati->O_PRECE;
    if (!ds.active() || ds.isEmpty() || ds.value(ds.row(), u"ISN").toInt() == 0) {
        paradit(QStringLiteral("Parcenosana"), QStringLiteral("BtDeleteClick1"),
                QStringLiteral("Nav datu, ko dzēst !!!"));
        return;
    }
    if (AtteiktAizturetaFirma(m_dati->conn())) return;
    const AtgrRindasGalva g = rindasGalva();
    if (!DienaNavBloketa(Sesija, g.datums)) {
        paradit(QStringLiteral("Parcenosana"), QStringLiteral("BtDeleteClick12"),
                QStringLiteral("Datums ir bloķēts, dzēšanu izdarīt nedrīkst !!!"));
        return;
    }
    const bool ja =
        ui::msg().ask(TranslateLine(QStringLiteral("Parcenosana"), QStringLiteral("BtDeleteClick4"),
                                    QStringLiteral("Vai tiešām vēlaties dzēst šo ierakstu ?")),
                      QString(), ui::Yes | ui::No, ui::No) == ui::Yes;
    if (ja) {
        std::vector<int> rindas;
        // Keys are collected before anything is deleted, since reopening the table renews the rows
        // behind the grid. An empty list skips both the deletion and the reopening.
        for (const qint64 k : grdO_ATGPRC->markedKeys())
            rindas.push_back(int(k));
        if (!rindas.empty()) {
            try {
                AtgrDzestRindas(Sesija, m_dati->conn(), g, rindas);
            } catch (const core::Error&) {
                paradit(QStringLiteral("Parcenosana"), QStringLiteral("BtDeleteClick3"),
                        QStringLiteral("Dzēšana netiks izdarīta !!!"));
            }
            // Reached after a failed deletion too, so the grid shows what the table really holds.
            m_dati->AtvertRindas(AktivaAtgriezsana, RinduKartiba);
        }
    }
    // The last line may be gone now, in which case editing and deleting have to be disabled.
    IestatitRinduPogas();
    RaditSummas();
}

// Creates lines for a list of certificates, with the panel's values as the common pattern. It
// therefore needs a new line in progress with its goods already chosen; quantity and price checks
// are left to AtgrIMEIRindas.
void TAtgriezsana::SertifiktuIMEIpievienoanasarakstaveid1Click() {
    if (RindasRezims != RindasStavoklis::Jauna) {
        paradit(QStringLiteral("o_parpav"), QStringLiteral("SertifIMEI1"),
                QStringLiteral("Jābūt JAUNS režīmā !!!"));
        return;
    }
    if (RindasPrece == 0) {
        paradit(QStringLiteral("o_parpav"), QStringLiteral("SertifIMEI2"),
                QStringLiteral("Nav izvēlēta prece !!!"));
        PrIzvele->setFocus();
        return;
    }
    TIMEIIevads* d = RaditIMEIIevads(this, *Sesija.ZOVADE_DB, Sesija.LietotajaDati(),
                                     RakstitajaVeids::Atgriezsana, Darbiba::Jauns);
    d->Izvele(this);
    const std::vector<qint64> sertifikati = d->Sertifikati;
    AtgrRinda r = rindaNoPanela();
    // Copied separately because rindaNoPanela does not carry it.
    r.pvnReverss = RindasPvnReverss;
    try {
        const AtgrKluda k = AtgrIMEIRindas(Sesija, m_dati->conn(), r, rindasGalva(), sertifikati);
        // A refusal returns with the new line still open, so the panel can be corrected and the
        // command repeated.
        if (k.nr != 0) {
            paradit(k.forma, k.atslega, k.teksts);
            return;
        }
    } catch (const core::Error& e) {
        MyErrorHandle(
            Sesija, QStringLiteral("TAtgriezsana::SertifiktuIMEIpievienoanasarakstaveid1Click"),
            TranslateLine(QStringLiteral("TAtgriezsana"), QStringLiteral("BtSavePRClickM1"), e.message()));
        return;
    }
    // Same order as after an ordinary save: leave entry mode, then reopen. Several lines may have
    // been added, so no single one is located and no further entry is started.
    RindasRezims = RindasStavoklis::Skata;
    m_dati->AtvertRindas(AktivaAtgriezsana, RinduKartiba);
    rinduPanelisNoRindas();
    IestatitRinduPogas();
    grdO_ATGPRC->setFocus();
    RaditSummas();
}
