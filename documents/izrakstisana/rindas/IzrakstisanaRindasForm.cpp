/*
 * Runs the goods-line part of the sales form: its input fields, goods lookup, line editing,
 * checking and saving. O_PRECE holds the line being edited and O_PAVADZ the open waybill; however
 * goods are found, they enter the line through IestatitRindasPreci. A save moves the fields into
 * O_PRECE, passes ParbauditLoguRindu and stores through SaglabatRindu, then drops the dataset's
 * pending edit and reads the rows again. The RindasSak fields keep what the line held when it was
 * opened, and are zero for a new or copied one. KastesSvitrkods and m_atrastaisArtikuls steer what
 * happens when a field is left, so they have to match the line now open.
 */
#include "common/data/Accessors.h"
#include "common/data/Kludas.h"
#include "common/data/MainFormDati.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/data/Vaicajumi.h"
#include "common/data/Valodas.h"
#include "common/numbering/Transports.h"
#include "common/stock/Cenas.h"
#include "dialogs/ZovadeIzveleForm.h"
#include "documents/izrakstisana/logs/IzrakstPasutijumuStatuss.h"
#include "documents/izrakstisana/logs/IzrakstisanaCitasZinasForm.h"
#include "documents/izrakstisana/logs/IzrakstisanaForm.h"
#include "documents/izrakstisana/riki/IzrakstSvari.h"
#include "documents/izrakstisana/riki/SvaruForma.h"
#include "documents/izrakstisana/rindas/IzrakstRindas.h"
#include "documents/izrakstisana/rindas/IzrakstisanaSertifForm.h"
#include "platform/core/Error.h"
#include "platform/core/NumberFormat.h"
#include "platform/ui/Actions.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Messages.h"
#include "sesija/Cenas.h"
#include "sesija/Vaicajumi.h"
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>

namespace {

// Enter in a field moves the focus on (or runs `darbiba`); other keys pass.
class IrEnterFiltrs : public QObject {
public:
    IrEnterFiltrs(QObject* p, std::function<void()> darbiba) : QObject(p), m_darbiba(std::move(darbiba)) {}
    // Returning true eats the key, so the field does not see Enter itself. Its editingFinished
    // handler then runs from the focus change that the action makes.
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::KeyPress) {
            const int k = static_cast<QKeyEvent*>(e)->key();
            if (k == Qt::Key_Return || k == Qt::Key_Enter) {
                m_darbiba();
                return true;
            }
        }
        return QObject::eventFilter(o, e);
    }

private:
    std::function<void()> m_darbiba;
};

// Text that is no number counts as 0, so this suits displayed totals and not typed input, which
// the save reads with LasitRindasSkaitli.
double irSkaitlis(const QString& t) {
    return core::parseNumber(t.trimmed()).value_or(0);
}

// Fifteen significant digits keep a typed 0.1 showing as 0.1, without the tail of its binary form;
// the separator follows the user's locale.
QString irTeksts(double v) {
    return QLocale().toString(v, 'g', 15);
}

} // namespace

// The filter is a child of the widget it watches and is deleted with it.
void IzrEnter(QWidget* w, std::function<void()> f) {
    w->installEventFilter(new IrEnterFiltrs(w, std::move(f)));
}

// Options are checkable actions of the form; a name with no action reads as switched off.
bool TIzrakstisana::iespeja(const char* vards) const {
    const QAction* a = Darbiba(QLatin1String(vards));
    return a && a->isChecked();
}

// Creates the line's fields and wires their exits, Enter keys and actions. It uses Zovade,
// EdArtikuls, shPrece and CenuIzvele, which have to exist before it is called.
void TIzrakstisana::veidotRinduIevadi(QGridLayout* zl) {
    const auto edit = [&](const char* vards, const QString& teksts, int r, int c) {
        auto* l = new QLabel(teksts, Zovade);
        zl->addWidget(l, r, c);
        auto* e = new QLineEdit(Zovade);
        // For NOSUT_DAUDZ and BONUS_SUM the object name is also the O_PRECE column, read back
        // through objectName() when the line is shown and saved.
        e->setObjectName(QLatin1String(vards));
        e->setReadOnly(true);
        zl->addWidget(e, r, c + 1);
        return e;
    };
    DAUDZUMS = edit("DAUDZUMS", QStringLiteral("Daudzums"), 4, 0);
    DAUDZUMS->setToolTip(QStringLiteral("Saņemtais daudzums CTRL+K - skaits ir kastēs"));
    NODOKLIS = edit("NODOKLIS", QStringLiteral("PVN %"), 4, 2);
    PRECKOMENT = edit("PRECKOMENT", QStringLiteral("Komentārs"), 4, 4);
    shAtrArtikuls = edit("shAtrArtikuls", QStringLiteral("Ātrā meklēšana"), 5, 0);
    // The quick search looks through the line list and needs no line in edit, so it alone is open
    // for typing from the start.
    shAtrArtikuls->setReadOnly(false);
    shAtrArtikuls->setToolTip(QStringLiteral("Meklēšana notiek pēc ENTER taustiņa nospiešanas"));
    NOSUT_DAUDZ = edit("NOSUT_DAUDZ", QStringLiteral("Nosūtītais daudzums"), 6, 0);
    BONUS_SUM = edit("BONUS_SUM", QStringLiteral("Bonusa summa"), 6, 2);
    PrIzvele = new QPushButton(QStringLiteral("P&reces nosaukums"), Zovade);
    PrIzvele->setObjectName(QStringLiteral("PrIzvele"));
    zl->addWidget(PrIzvele, 0, 2);
    EdArtikuls->setToolTip(QStringLiteral("Zovade izvēle ar artikula palīdzību"));
    shPrece->setToolTip(QStringLiteral("Uz peles dubult klikšķi - Preču saraksts."));
    CenuIzvele->setToolTip(QStringLiteral("Izvēlaties cenu no saraksta"));
    connect(PrIzvele, &QPushButton::clicked, this, [this] { PrIzveleClick(); });
    connect(EdArtikuls, &QLineEdit::editingFinished, this, [this] { EdArtikulsExit(); });
    // leaving the quantity: a pack barcode or the all-in-boxes option makes it a number of packs
    connect(DAUDZUMS, &QLineEdit::editingFinished, this, [this] {
        if (!KastesSvitrkods.isEmpty() || iespeja("VisamDaudzumsIrKastes")) Daudzumsirkasts1Click();
    });
    // Moving the focus also fires editingFinished on EdArtikuls, which is what starts the article
    // search.
    IzrEnter(EdArtikuls, [this] { DAUDZUMS->setFocus(); });
    IzrEnter(shPrece, [this] { shPreceDblClick(); });
    for (QLineEdit* e : {DAUDZUMS, NOSUT_DAUDZ, BONUS_SUM, NODOKLIS, PRECKOMENT})
        IzrEnter(e, [this] { CenuIzvele->setFocus(); });
    IzrEnter(CenuIzvele, [this] {
        // Enter in the price saves only once goods have been chosen; before that it does nothing.
        if (Dati->O_PRECE.editing() && Dati->O_PRECE.field(u"ISPRECE").asInt() > 0) BtSavePRClick();
    });
    IzrEnter(shAtrArtikuls, [this] { shAtrArtikulsEnter(); });
    connect(CenuIzvele, &QComboBox::currentTextChanged, this, [this] { RaditUzcenojumu(); });

    const auto darbiba = [this](const QString& vards, std::function<void()> f) {
        // An action that is not found is passed over silently, so a wrong name shows only as a
        // button that does nothing.
        if (QAction* a = Darbiba(vards)) {
            a->setProperty("gatavs", true);
            connect(a, &QAction::triggered, this, std::move(f));
        }
    };
    darbiba(QStringLiteral("btJaunsPrece"), [this] { BtNewPRClick(); });
    darbiba(QStringLiteral("btKopetPrece"), [this] { btKopetPRClick(); });
    darbiba(QStringLiteral("btLabotPrece"), [this] { BtEditPRClick(); });
    darbiba(QStringLiteral("btDzestPrece"), [this] { BtDeletePRClick(); });
    darbiba(QStringLiteral("btSaglabatPrece"), [this] { BtSavePRClick(); });
    darbiba(QStringLiteral("btSertifikati"), [this] { BtSertifikatiClick(); });
    darbiba(QStringLiteral("BtInfo"), [this] { BtInfoClick(); });
    // These two are looked up by a name made from the caption, so the caption here has to match
    // the one in the menu.
    darbiba(IzvelnesVards(QStringLiteral("Daudzums ir kastēs")), [this] { Daudzumsirkasts1Click(); });
    darbiba(IzvelnesVards(QStringLiteral("Iet uz nosaukuma ievadu ar roku")), [this] {
        // The field can take the focus only while its page is the one shown.
        if (Lappuses->currentWidget() == Zovade) shPrece->setFocus();
    });
}

// Loads the goods with their price list, tax, discount and stock for the open waybill, and fills
// both the dataset and the fields. It returns the price found but does not put it into CENA; 0
// also comes back when no line is in edit or the key is not positive.
double TIzrakstisana::IestatitRindasPreci(int prece) {
    db::DataSet& ds = Dati->O_PRECE;
    db::DataSet& h = Dati->O_PAVADZ;
    if (!ds.editing() || prece <= 0) return 0;
    RindasPrecesKonteksts k;
    k.Klients = h.field(u"ISKLIENT").asInt();
    k.Nodala = h.field(u"ISNODALA").asInt();
    k.Datums = h.field(u"DATUMS").asDate();
    k.Nelegaliz = h.field(u"NELEGALIZ").asString();
    k.SakDaudzums = RindasSakDaudzums;
    // Price and discount are taken from the line as it stands, so a caller that wants them
    // considered has to set them first, as btKopetPRClick does.
    k.Cena = ds.field(u"CENA").asDouble();
    k.Atlaide = ds.field(u"PIECENOJ").asDouble();
    k.CenaBezPVN = chkBezPVN->isChecked();
    k.XCenaArPVN = iespeja("PieXCenairbezPVN");
    k.RaditAtlikumu = chkShAtlikums->isChecked();
    k.SertAtlikums = Sesija.SHOWSERTATLIK;
    k.SertFifo = Sesija.SERTIF_FIFO;
    // The leading :: picks the free function; without it the name would mean this member.
    const RindasPrece r =
        ::IestatitRindasPreci(Dati->conn(), Sesija.LietotajaDati(), Sesija.FirmasDati(), prece, k);
    AtlautCenasLabosanu(r.Pakalpoj);
    ds.field(u"ISPRECE").setValue(prece);
    ds.field(u"PVN_REVERSS").setValue(r.PvnReverss);
    ds.field(u"NODOKLIS").setValue(r.Nodoklis);
    // With no certificate found, the one already on the line stays.
    if (r.Sertifikats > 0) ds.field(u"ISSERTIF").setValue(r.Sertifikats);
    ds.field(u"PIECENOJ").setValue(r.Atlaide);
    // Remembering the article put in the field keeps EdArtikulsExit from searching for it again
    // when the field is left.
    m_atrastaisArtikuls = r.Artikuls;
    EdArtikuls->setText(r.Artikuls);
    shPrece->setText(r.Nosaukums);
    StatusaKomentars->setText(QStringLiteral("Sk.kaste=") + QString::number(qRound64(r.SkKaste)));
    NODOKLIS->setText(irTeksts(r.Nodoklis));
    PIECENOJ->setText(irTeksts(r.Atlaide));
    if (k.RaditAtlikumu) {
        shAtlikums1->setText(QString::asprintf("%10.4f", r.Atlikums));
        shAtlikumsKop->setText(QString::asprintf("%10.4f", r.AtlikumsKopa));
    }
    CenuIzvele->clear();
    CenuIzvele->addItems(r.Cenas);
    // An index past the end falls back to the first price: index 3 in a list of three selects
    // entry 0.
    CenuIzvele->setCurrentIndex(r.Indekss < r.Cenas.size() ? r.Indekss : 0);
    lbSpecCena->setVisible(r.SpecCena);
    RaditPasutijumuStatusu(*this);
    RaditUzcenojumu();
    return r.Cena;
}

// Opens an empty line with the waybill's defaults. It does nothing without an open waybill or
// while another line is still in edit.
void TIzrakstisana::BtNewPRClick() {
    db::DataSet& ds = Dati->O_PRECE;
    db::DataSet& h = Dati->O_PAVADZ;
    if (!ds.active() || ds.editing() || AtvertasPavadzimesISN == 0) return;
    ds.append();
    for (QLineEdit* e : {EdArtikuls, shPrece, PRECKOMENT, NOSUT_DAUDZ, BONUS_SUM})
        e->clear();
    CenuIzvele->clear();
    CenuIzvele->setEditText({});
    // A pack barcode left from the line before would turn this line's quantity into packs when the
    // field is left.
    KastesSvitrkods.clear();
    m_atrastaisArtikuls.clear();
    ds.field(u"PIECENOJ").setValue(h.field(u"PIECENOJ").asDouble());
    ds.field(u"SKONTO_ATL").setValue(h.field(u"SKONTO_ATL").value());
    ds.field(u"DAUDZUMS").setValue(iespeja("DaudzumsIr0") ? 0.0 : 1.0);
    int agents = h.field(u"ISAGENTS").asInt();
    // With this option on, the agent comes from the client's card in place of the waybill's head.
    if (iespeja("IZRAGENTNOKLIENT"))
        agents = int(GetNotUseFloat(Sesija, QStringLiteral("N_KLIENT"), h.field(u"ISKLIENT").asInt(),
                                    QStringLiteral("ISKLAGENTS")));
    ds.field(u"ISPRECAGENTS").setValue(agents);
    shPrecAgents->setText(
        GetNotUseString(Sesija, QStringLiteral("N_AGENTS"), agents, QStringLiteral("GNOS")));
    DAUDZUMS->setText(irTeksts(ds.field(u"DAUDZUMS").asDouble()));
    PIECENOJ->setText(irTeksts(ds.field(u"PIECENOJ").asDouble()));
    NODOKLIS->clear();
    // Nothing of a new line is stored yet, so the check and the save get zero as its earlier
    // quantity, goods and sum.
    RindasSakDaudzums = 0;
    RindasSakPrece = 0;
    RindasSakSumma = 0;
    IestatitRinduPogas();
    EdArtikuls->setFocus();
}

void TIzrakstisana::BtEditPRClick() {
    db::DataSet& ds = Dati->O_PRECE;
    if (!ds.active() || ds.editing() || ds.row() < 0) return;
    KastesSvitrkods.clear();
    if (iespeja("UzcenojumaProcents") && !Sesija.NERADITIEPCENU) {
        lbUzcenojums->clear();
        lbUzcenojums->show();
    }
    ds.edit();
    IestatitRinduPogas();
    // Taken from the stored line before anything is typed; the check and the save are given these
    // beside the new values.
    RindasSakDaudzums = ds.field(u"DAUDZUMS").asDouble();
    RindasSakPrece = ds.field(u"ISPRECE").asInt();
    // PIECENOJ is a percentage, negative for a discount: price 10, quantity 2, tax 21 and -10 give
    // 10 * 2 * 1.21 * 0.9 = 21.78.
    RindasSakSumma = ds.field(u"CENA").asDouble() * RindasSakDaudzums *
                     (1 + ds.field(u"NODOKLIS").asDouble() / 100) *
                     (1 + ds.field(u"PIECENOJ").asDouble() / 100);
    m_atrastaisArtikuls = EdArtikuls->text();
    RaditRindasSkaitlus();
    RaditUzcenojumu();
    PrIzvele->setFocus();
}

// Shows the current row's numbers and comment, or clears the fields when there is no row.
void TIzrakstisana::RaditRindasSkaitlus() {
    db::DataSet& ds = Dati->O_PRECE;
    const bool ir = ds.active() && ds.row() >= 0;
    DAUDZUMS->setText(ir ? irTeksts(ds.field(u"DAUDZUMS").asDouble()) : QString());
    NODOKLIS->setText(ir ? irTeksts(ds.field(u"NODOKLIS").asDouble()) : QString());
    PRECKOMENT->setText(ir ? ds.field(u"PRECKOMENT").asString() : QString());
    for (QLineEdit* e : {NOSUT_DAUDZ, BONUS_SUM}) {
        const db::DataField f = ds.field(e->objectName());
        // NULL shows as an empty field and not as 0, and the save turns the empty field back into
        // NULL.
        e->setText(!ir || f.isNull() ? QString() : irTeksts(f.asDouble()));
    }
}

// Starts a new line from the current one. Article, name and prices are looked up afresh, while
// quantity and price text are put back from the source.
void TIzrakstisana::btKopetPRClick() {
    db::DataSet& ds = Dati->O_PRECE;
    if (!ds.active() || ds.editing() || ds.row() < 0 || AtvertasPavadzimesISN == 0) return;
    // Read before append(), which makes the new empty row the current one.
    const int prece = ds.field(u"ISPRECE").asInt();
    const double daudz = ds.field(u"DAUDZUMS").asDouble(), atl = ds.field(u"PIECENOJ").asDouble(),
                 cena = ds.field(u"CENA").asDouble(), nod = ds.field(u"NODOKLIS").asDouble();
    const db::Value skonto = ds.field(u"SKONTO_ATL").value();
    KastesSvitrkods.clear();
    ds.append();
    ds.field(u"DAUDZUMS").setValue(daudz);
    ds.field(u"PIECENOJ").setValue(atl);
    ds.field(u"SKONTO_ATL").setValue(skonto);
    ds.field(u"CENA").setValue(cena);
    ds.field(u"NODOKLIS").setValue(nod);
    NOSUT_DAUDZ->clear();
    BONUS_SUM->clear();
    RindasSakDaudzums = 0;
    RindasSakPrece = 0;
    RindasSakSumma = 0;
    // Has to follow the values above, since it reads CENA and PIECENOJ from the line, and come
    // before the price text below, since it clears the price list.
    IestatitRindasPreci(prece);
    DAUDZUMS->setText(irTeksts(daudz));
    CenuIzvele->setEditText(KopijasCenasTeksts(cena, nod));
    // A list that cannot be typed into shows only its own entries, so there the copied price is
    // added as the first one and selected.
    if (CenuIzvele->isEditable())
        CenuIzvele->setCurrentText(KopijasCenasTeksts(cena, nod));
    else {
        CenuIzvele->insertItem(0, KopijasCenasTeksts(cena, nod));
        CenuIzvele->setCurrentIndex(0);
    }
    IestatitRinduPogas();
    EdArtikuls->setFocus();
}

// Runs whenever the article field is left. Text that has not changed since the last goods were set
// is ignored, so tabbing through the field does not reload the line.
void TIzrakstisana::EdArtikulsExit() {
    db::DataSet& ds = Dati->O_PRECE;
    const QString teksts = EdArtikuls->text().trimmed();
    if (teksts.isEmpty() || !ds.editing() || teksts == m_atrastaisArtikuls) return;
    const bool jauna = ds.state() == db::DataSet::State::Insert;
    try {
        const ArtikulaTeksts a = IzjauktArtikulu(Dati->conn(), teksts, Sesija.DEK_PREFIX);
        // The typed text can carry a quantity along with the article; when it does, that replaces
        // the line's quantity before the goods are looked up.
        if (a.Daudzums) {
            ds.field(u"DAUDZUMS").setValue(*a.Daudzums);
            DAUDZUMS->setText(irTeksts(*a.Daudzums));
        }
        const ArtikulaAtrasts r = MekletArtikulu(Dati->conn(), a.Artikuls, iespeja("PreciTikaiPec1"));
        if (r.Preces.empty()) {
            ui::msg().show(TranslateLine(QStringLiteral("Parcenosana"), QStringLiteral("EdArtikulsExit"),
                                         QStringLiteral("Šāds artikuls nav atrasts !!!")));
        } else if (r.Preces.size() == 1 || r.Sertifikats > 0) {
            // A certificate settles the choice even when several goods match, and the first is
            // taken. Its key is written after IestatitRindasPreci, which may set another one
            // itself.
            KastesSvitrkods = r.KastesKods;
            IestatitRindasPreci(r.Preces.front());
            if (r.Sertifikats > 0) ds.field(u"ISSERTIF").setValue(r.Sertifikats);
        } else {
            KastesSvitrkods = r.KastesKods;
            // the picker in article mode; it keeps the client of its previous use
            TZovadeIzvele* z = RaditZovadeIzvele(this, *Sesija.ZOVADE_DB, Sesija.ISIDAUDZBEZDECIMAL);
            z->MeklesanasVeids = 2;
            z->ArtikulaTeksts = a.Artikuls;
            z->NodalasIsn = Dati->O_PAVADZ.field(u"ISNODALA").asInt();
            // The picker is handed out again with old values, so the result is zeroed first;
            // closing it without a choice then leaves the line's goods alone.
            z->IzveletaPrece = 0;
            z->Izvele(this);
            if (z->IzveletaPrece > 0) IestatitRindasPreci(int(z->IzveletaPrece));
            DAUDZUMS->setFocus();
        }
    } catch (const core::Error& e) {
        ui::msg().show(e.message());
        // Leaves before the automatic save below, so a failed lookup does not store the line.
        return;
    }
    // The state is read again because the lookup may have opened a window in between; only a line
    // that was new then and is new now is saved.
    if (jauna && iespeja("PecArtikulaSaglabat") && ds.state() == db::DataSet::State::Insert) {
        // Packs become pieces before the save, which takes the quantity from the field.
        if (iespeja("VisamDaudzumsIrKastes")) Daudzumsirkasts1Click();
        BtSavePRClick();
    }
}

// Opens the picker by name, with the waybill's department and client. It needs some text in the
// name field and a line in edit.
void TIzrakstisana::shPreceDblClick() {
    db::DataSet& ds = Dati->O_PRECE;
    if (shPrece->text().isEmpty() || !ds.editing()) return;
    TZovadeIzvele* z = RaditZovadeIzvele(this, *Sesija.ZOVADE_DB, Sesija.ISIDAUDZBEZDECIMAL);
    z->MeklesanasVeids = 1;
    z->NosaukumaTeksts = shPrece->text();
    z->NodalasIsn = Dati->O_PAVADZ.field(u"ISNODALA").asInt();
    z->CenasAtslega = Dati->O_PAVADZ.field(u"ISKLIENT").asInt();
    z->IzveletaPrece = 0;
    z->Izvele(this);
    if (z->IzveletaPrece > 0) IestatitRindasPreci(int(z->IzveletaPrece));
    DAUDZUMS->setFocus();
}

void TIzrakstisana::PrIzveleClick() {
    db::DataSet& ds = Dati->O_PRECE;
    if (!ds.editing()) return;
    // the goods window shows the waybill department's stock too
    if (QWidget* w = OpenWindow(Window("n_klprec"), this))
        w->setProperty(StockDepartmentProperty, Dati->O_PAVADZ.field(u"ISNODALA").asInt());
    const int prece = PickKey(Window("n_klprec"), this, ds.field(u"ISPRECE").asInt());
    // Checked again after the picker closes, since the line may no longer be in edit.
    if (prece > 0 && ds.editing()) IestatitRindasPreci(prece);
    // Weighing writes the quantity, so it is started only for a new line and never over a stored
    // one.
    if (ds.state() == db::DataSet::State::Insert) SvertIzbraucot(Dati->O_PAVADZ.field(u"ISKLIENT").asInt());
    DAUDZUMS->setFocus();
}

// Turns the typed number of packs into a quantity, in the dataset and in the field. It runs from
// the menu, on leaving the quantity, and before an automatic save.
void TIzrakstisana::Daudzumsirkasts1Click() {
    db::DataSet& ds = Dati->O_PRECE;
    if (!ds.editing()) return;
    // a quantity that is no number stays as typed, for the save to name it
    const std::optional<double> ievadits = core::parseNumber(DAUDZUMS->text().trimmed());
    if (!ievadits) return;
    // A stored line opened without a pack barcode is left out of the all-in-boxes option, because
    // its quantity may have been converted already and would be multiplied a second time.
    const bool visas = iespeja("VisamDaudzumsIrKastes") &&
                       !(ds.state() == db::DataSet::State::Edit && KastesSvitrkods.isEmpty());
    const double d =
        KastesPaletesEAN(*Sesija.ZOVADE_DB, ds.field(u"ISPRECE").asInt(), KastesSvitrkods, visas, *ievadits);
    ds.field(u"DAUDZUMS").setValue(d);
    DAUDZUMS->setText(irTeksts(d));
}

void TIzrakstisana::shAtrArtikulsEnter() {
    db::DataSet& ds = Dati->O_PRECE;
    if (!ds.active()) return;
    // The search goes over rows in memory, so rows not fetched yet would be missed.
    ds.fetchAll();
    std::vector<RindasAtslegas> r;
    for (int i = 0; i < ds.count(); ++i)
        r.push_back({ds.value(i, u"ARTIKULS").toString(), ds.value(i, u"ARTIKULS7").toString(),
                     ds.value(i, u"PRECE").toString()});
    // The result is an index into r and is used as the row number, so r must keep one entry per
    // row in the same order. A negative result leaves the current row.
    const int i = AtraRindasMeklesana(r, shAtrArtikuls->text());
    if (i >= 0) ds.setRow(i);
    grdO_PRCOUT->setFocus();
}

void TIzrakstisana::BtSertifikatiClick() {
    // Made at first use and kept for later openings, as is the window in BtInfoClick.
    if (!Sertif) Sertif = new TIzrakstisanaSertif(this, Sesija, Dati.get());
    Sertif->showModal(this);
}

void TIzrakstisana::BtInfoClick() {
    if (!CitasZinas) CitasZinas = new TIzrakstisanaCitasZinas(this, Sesija, Dati.get());
    // Set at each opening, because the window outlives the rights it was given last time.
    CitasZinas->VarAtbloket = Tiesibas.VarAtbloket;
    CitasZinas->showModal(this);
    CitasZinas->FormClose();
}

// Fills k from the line, the head and the options, then lets ParbauditRindu judge it. k works both
// ways: quantity and discount come back even on a refusal, while price and CENA_ID reach the line
// only when it passes. False means the user has been told and the line is still in edit.
bool TIzrakstisana::ParbauditLoguRindu(RindasKontrolesDati& k) {
    db::DataSet& ds = Dati->O_PRECE;
    db::DataSet& h = Dati->O_PAVADZ;
    const bool jauna = ds.state() == db::DataSet::State::Insert;
    k.Jauna = jauna;
    k.Prece = ds.field(u"ISPRECE").asInt();
    k.Sertifikats = ds.field(u"ISSERTIF").asInt();
    k.Daudzums = ds.field(u"DAUDZUMS").asDouble();
    k.Atlaide = ds.field(u"PIECENOJ").asDouble();
    k.Nodoklis = ds.field(u"NODOKLIS").asDouble();
    k.Komentars = PRECKOMENT->text();
    k.CenaId = ds.field(u"CENA_ID").asString();
    k.Pavadzime = AtvertasPavadzimesISN;
    k.Klients = h.field(u"ISKLIENT").asInt();
    k.Nodala = h.field(u"ISNODALA").asInt();
    k.Datums = h.field(u"DATUMS").asDate();
    k.Nelegaliz = h.field(u"NELEGALIZ").asString();
    k.Valuta = h.field(u"PAVADZ_VAL").asString().trimmed();
    k.Blokets = h.field(u"PZ_BLOK").asString().trimmed() == QLatin1String("T");
    k.ValKurss = h.field(u"VAL_KURSS").asDouble();
    k.Kopa = irSkaitlis(shKopa->text());
    k.SakDaudzums = RindasSakDaudzums;
    k.SakSumma = RindasSakSumma;
    k.CenasTeksts = CenuIzvele->currentText();
    k.CenaBezPVN = chkBezPVN->isChecked();
    k.CenaValuta = chkValuta->isChecked();
    k.AtlaideNullei = iespeja("AtlaideIr0");
    k.VarZemMinCen = Sesija.VARZEMMINCEN;
    k.PardCenaSar = Sesija.PARDCENASAR;
    // Without a settings row the two values keep the defaults of k.
    if (Dati->N_ISI_DB.active() && !Dati->N_ISI_DB.isEmpty()) {
        k.AtlikumsKopa = Dati->N_ISI_DB.field(u"ISIATLIKUMSKOPA").asString().trimmed() == QLatin1String("T");
        k.MaxGarums = Dati->N_ISI_DB.field(u"MAX_PZ_GARUMS").asInt();
    }
    // Debt figures and comments go in as local copies and are written back after the check,
    // whatever its outcome, so later lines continue from them.
    ParadaStavoklis p{KlientaMaxParads, KlientaParads};
    QStringList komentari = property("Komentari").toStringList();
    RindasKontrolesSaites s;
    s.zinojums = [](const QString& t) { ui::msg().show(t); };
    s.jautat = [](const QString& t) { return ui::msg().ask(t, {}, ui::Yes | ui::No, ui::No) == ui::Yes; };
    s.Komentari = &komentari;
    KontrolesRezultats r;
    try {
        r = ParbauditRindu(Dati->conn(), k, p, s);
    } catch (const core::Error& e) {
        // An error becomes an ordinary refusal, so the write-back below still happens and the
        // message is shown in one place.
        r.Rezultats = -1;
        r.Teksts = e.message();
    }
    KlientaMaxParads = p.MaxParads;
    KlientaParads = p.Parads;
    setProperty("Komentari", komentari);
    ds.field(u"DAUDZUMS").setValue(k.Daudzums);
    ds.field(u"PIECENOJ").setValue(k.Atlaide);
    DAUDZUMS->setText(irTeksts(k.Daudzums));
    PIECENOJ->setText(irTeksts(k.Atlaide));
    if (!r.ok()) {
        ui::msg().show(r.Teksts);
        // findChild with an empty name matches any child widget, so the test for an empty Fokuss
        // keeps the focus from jumping to a random one.
        if (QWidget* w = findChild<QWidget*>(r.Fokuss); w && !r.Fokuss.isEmpty()) w->setFocus();
        return false;
    }
    ds.field(u"CENA").setValue(k.Cena);
    // An empty key leaves the line's own CENA_ID in place.
    if (!k.CenaId.isEmpty()) ds.field(u"CENA_ID").setValue(k.CenaId);
    return true;
}

// Stores the line in edit, or just reads the lines and totals again when there is none. Until
// SaglabatRindu succeeds, each way out leaves the line open with what was typed.
void TIzrakstisana::BtSavePRClick() {
    db::DataSet& ds = Dati->O_PRECE;
    db::DataSet& h = Dati->O_PAVADZ;
    if (!ds.active() || !ds.editing()) {
        AtvertPavadzimesRindas();
        RaditPavadzimesSummas();
        return;
    }
    // the field being typed in finishes its exit; not by focusing the list, whose entry cancels the line
    if (QWidget* f = focusWidget(); f && f != grdO_PRCOUT) f->clearFocus();
    // Clearing the focus runs the field's exit handler, and leaving the article can itself save
    // the line, so there may be nothing left to do.
    if (!ds.editing()) return;
    // every number field is read before any goes into the line: a refused one leaves the line as it was
    struct Skaitlis {
        QLineEdit* e;
        const char* lauks;
        // No value means the field was empty; text that is no number is refused through Kluda
        // instead.
        std::optional<double> v;
    };
    Skaitlis skaitli[] = {{DAUDZUMS, "Daudzums", {}},
                          {PIECENOJ, "Piec(+)/Atlaide(-)", {}},
                          {NODOKLIS, "PVN %", {}},
                          {NOSUT_DAUDZ, "Nosūtītais daudzums", {}},
                          {BONUS_SUM, "Bonusa summa", {}}};
    for (Skaitlis& s : skaitli) {
        const RindasSkaitlis r = LasitRindasSkaitli(QString::fromUtf8(s.lauks), s.e->text());
        if (!r.Kluda.isEmpty()) {
            ui::msg().show(r.Kluda);
            s.e->setFocus();
            return;
        }
        s.v = r.Vertiba;
    }
    // Empty fields differ by column: quantity and discount become 0, tax keeps what the line has,
    // and sent quantity and bonus become NULL.
    ds.field(u"DAUDZUMS").setValue(skaitli[0].v.value_or(0));
    ds.field(u"PIECENOJ").setValue(skaitli[1].v.value_or(0));
    if (skaitli[2].v) ds.field(u"NODOKLIS").setValue(*skaitli[2].v);
    // sent quantity and bonus may stay empty
    for (const Skaitlis& s : {skaitli[3], skaitli[4]})
        ds.field(s.e->objectName()).setValue(s.v ? db::Value(*s.v) : db::Value());
    ds.field(u"PRECKOMENT").setValue(PRECKOMENT->text());
    const bool jauna = ds.state() == db::DataSet::State::Insert;

    RindasKontrolesDati k;
    // Has to run before the values are collected, because it writes the final price, quantity and
    // discount into the dataset.
    if (!ParbauditLoguRindu(k)) return;

    RindasVertibas v;
    // Taken by column name, and only where the dataset has the column, so a missing one is not
    // passed on.
    for (const QString& kol : RinduRakstamasKolonnas())
        if (ds.hasField(kol)) v[kol] = ds.field(kol).value();
    RindasGalva g;
    g.Pavadzime = AtvertasPavadzimesISN;
    g.Klients = k.Klients;
    g.Nodala = k.Nodala;
    g.Datums = k.Datums;
    g.Nelegaliz = k.Nelegaliz;
    g.Numurs = h.field(u"NR_PAVADZ").asString();
    RindasSaglabasana sg;
    sg.Jauna = jauna;
    sg.Isn = jauna ? 0 : ds.field(u"ISN").asInt64();
    sg.SakPrece = RindasSakPrece;
    sg.SakDaudzums = RindasSakDaudzums;
    sg.KasesParrekins = iespeja("KasesParrekins");
    sg.IepCenaPardCena1 = iespeja("IepCenaIr1PardCena");
    sg.Lietotajs = Sesija.LietotajaVards;
    sg.PrecesNosaukums = shPrece->text();
    qint64 isn = 0;
    try {
        isn = SaglabatRindu(Dati->conn(), Sesija, Sesija.LietotajaDati(), Sesija.FirmasDati(), v, g, sg);
    } catch (const core::Error& e) {
        // the line stays as it was typed, nothing of it stored
        if (!RaditAtteikumu(Dati->conn(), e))
            ui::msg().show(TranslateLine(QStringLiteral("TParcenosana"),
                                         QStringLiteral("InsertInParcenosanaM1"),
                                         QStringLiteral("Saglabāt neizdevās, mēģinat vēlreiz !!!\n")) +
                           e.message());
        return;
    }
    // The row was written by SaglabatRindu and not by the dataset, whose own edit has to be
    // dropped before the rows are read again.
    ds.cancelPending();
    // Sorting by key puts the new line, which has the latest key, at the end of the list.
    if (jauna) Iestatijumi.KartibaO_PRECE = QStringLiteral(" O_PRCOUT.ISN ");
    AtvertPavadzimesRindas();
    RaditPavadzimesSummas();
    grdO_PRCOUT->setFocus();
    // A new line is followed at once by the next empty one; an edited line is found again by key,
    // since reading the rows anew loses the position.
    if (jauna) {
        BtNewPRClick();
        return;
    }
    IestatitRinduPogas();
    ds.locate(u"ISN", isn);
}

// Deletes the marked lines, or the current one when none is marked, after a question whose default
// is No.
void TIzrakstisana::BtDeletePRClick() {
    db::DataSet& ds = Dati->O_PRECE;
    if (!ds.active() || ds.editing()) return;
    if (ds.row() < 0 || ds.field(u"ISN").asInt() == 0) {
        ui::msg().show(TranslateLine(QStringLiteral("Parcenosana"), QStringLiteral("BtDeleteClick1"),
                                     QStringLiteral("Nav datu, ko dzēst !!!")));
        return;
    }
    if (ui::msg().ask(TranslateLine(QStringLiteral("Parcenosana"), QStringLiteral("BtDeleteClick4"),
                                    QStringLiteral("Vai tiešām vēlaties dzēst šo ierakstu ?")),
                      {}, ui::Yes | ui::No, ui::No) == ui::Yes) {
        DzestRindas(Dati->conn(), Sesija, Sesija.LietotajaDati(), AtvertasPavadzimesISN,
                    grdO_PRCOUT->markedOrCurrentKeys(), [](const QString& z) { ui::msg().show(z); });
        AtvertPavadzimesRindas();
    }
    // Runs after a No as well; only the reading of the lines depends on the answer.
    IestatitRinduPogas();
    RaditPavadzimesSummas();
}

// Passes the call to the free function of the same name. Only a refusal for lack of rights is
// shown here; other errors go on to the caller.
void TIzrakstisana::SvertIebraucot(int klients) {
    try {
        ::SvertIebraucot(Dati->conn(), Sesija.LietotajaDati(), klients, LasitSvaruIestatijumus(),
                         SvaruLogi(this));
    } catch (const TiesibuAtteikums& e) {
        ui::msg().show(e.message());
    }
}

void TIzrakstisana::SvertIzbraucot(int klients) {
    std::optional<double> d;
    try {
        d = ::SvertIzbraucot(Dati->conn(), Sesija.LietotajaDati(), klients, LasitSvaruIestatijumus(),
                             SvaruLogi(this));
    } catch (const TiesibuAtteikums& e) {
        ui::msg().show(e.message());
        return;
    }
    // No value means nothing was weighed. The state is checked after the weighing, so a result
    // reaches the line only if it is still a new one.
    if (!d || Dati->O_PRECE.state() != db::DataSet::State::Insert) return;
    Dati->O_PRECE.field(u"DAUDZUMS").setValue(*d);
    DAUDZUMS->setText(irTeksts(*d));
}

void TIzrakstisana::RaditUzcenojumu() {
    // The hidden label doubles as the off switch: while it is hidden, no purchase price is looked
    // up on each change of the price text.
    if (lbUzcenojums->isHidden() || !Dati->O_PRECE.editing()) return;
    db::DataSet& ds = Dati->O_PRECE;
    db::DataSet& h = Dati->O_PAVADZ;
    // Set before the lookup, so if that throws, the member holds -1 and not the price of the goods
    // before.
    PedejaIepCena = -1;
    PedejaIepCena = PedejaIepirkumaCena(Sesija, ds.field(u"ISPRECE").asInt(), h.field(u"ISNODALA").asInt(),
                                        QStringLiteral("CENA*(1+ATLAIDE/100)"), QStringLiteral("CENA"),
                                        h.field(u"DATUMS").asDate());
    // A markup needs a positive purchase price to be a percentage of.
    if (PedejaIepCena <= 0) return;
    const std::optional<double> p = UzcenojumaProcents(CenuIzvele->currentText(), chkBezPVN->isChecked(),
                                                       ds.field(u"NODOKLIS").asDouble(), PedejaIepCena);
    if (p) lbUzcenojums->setText(QStringLiteral("Uzcenojuma % : ") + core::formatFloat(u"0.00", *p));
}
