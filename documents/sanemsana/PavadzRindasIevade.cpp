/*
 * Handles the entry of one goods line of a receiving waybill: finding the goods by article or
 * name, filling the row with proposed values, moving between the fields, and the price work around
 * the save. EdArtikulsExit, cmbArtikSarExit and shPreceDblClick lead to AizpilditRinduNoZovade,
 * which writes into the open row of O_PRECE, so these handlers leave the data alone when no row is
 * in edit. m_artikulsMeklets and IepakojumaEAN carry the last looked-up article and package code
 * between calls. RindasCenasKlasifikatora works on the row while it is still open, whereas
 * pecJaunasRindas needs the key of a line already stored.
 */
#include "common/aprekini/CenuAlgoritmi.h"
#include "common/data/Accessors.h"
#include "common/data/Kludas.h"
#include "common/data/MainFormDati.h"
#include "common/data/Operacijas.h"
#include "common/data/Vaicajumi.h"
#include "common/data/Valodas.h"
#include "common/logi/Izskats.h"
#include "common/numbering/Transports.h"
#include "common/stock/Atlikumi.h"
#include "dialogs/JautajumuLogi.h"
#include "dialogs/ZovadeIzveleForm.h"
#include "documents/sanemsana/CenuMainaForm.h"
#include "documents/sanemsana/PaildCenasForm.h"
#include "documents/sanemsana/PavadzForm.h"
#include "documents/sanemsana/RindasIevade.h"
#include "documents/sanemsana/RindasSaglabasana.h"
#include "documents/sanemsana/SanemCenas.h"
#include "platform/core/Clock.h"
#include "platform/core/Error.h"
#include "platform/core/NumberFormat.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include "platform/ui/Actions.h"
#include "platform/ui/FieldLink.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Messages.h"
#include "sesija/Atlikumi.h"
#include "sesija/Kludas.h"
#include "sesija/Operacijas.h"
#include "sesija/Vaicajumi.h"
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

// Both fields are linked straight to the data set of the caller, so the window has no save step of
// its own; the values are stored together with the line.
To_pavadzPaildCenas::To_pavadzPaildCenas(QWidget* owner, db::DataSet& rindas)
    : ui::Form(owner, QStringLiteral("o_pavadzPaildCenas")) {
    setWindowTitle(QStringLiteral("Zovade papildcenas"));
    auto* l = new QVBoxLayout(this);
    auto* grupa = new QGroupBox(QStringLiteral("Papildus iepirkuma cenas :"), this);
    auto* g = new QGridLayout(grupa);
    CENA_PAP2 = new QLineEdit(grupa);
    CENA_PAP2->setObjectName(QStringLiteral("CENA_PAP2"));
    CENA_PAP3 = new QLineEdit(grupa);
    CENA_PAP3->setObjectName(QStringLiteral("CENA_PAP3"));
    g->addWidget(new QLabel(QStringLiteral("2. Papildus cena :"), grupa), 0, 0);
    g->addWidget(CENA_PAP2, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("3. Papildus cena :"), grupa), 1, 0);
    g->addWidget(CENA_PAP3, 1, 1);
    ui::FieldLink::bind(CENA_PAP2, rindas, QStringLiteral("CENA_PAP2"));
    ui::FieldLink::bind(CENA_PAP3, rindas, QStringLiteral("CENA_PAP3"));
    l->addWidget(grupa);
    btClose = new QPushButton(QStringLiteral("&Aizvērt"), this);
    btClose->setObjectName(QStringLiteral("btClose"));
    l->addWidget(btClose);
    connect(btClose, &QPushButton::clicked, this, [this] { done(QDialog::Accepted); });
    UzstaditFontu(this);
}

// Call it once the tab's fields and layouts exist: it searches the layouts for shPrece and hooks
// up fields that were made elsewhere.
void To_pavadz::veidotRindasIevadi() {
    cmbArtikSar = new QComboBox(tabPreces);
    cmbArtikSar->setObjectName(QStringLiteral("cmbArtikSar"));
    cmbArtikSar->hide();
    // the list stands where the goods name does
    if (QLayout* vecaks = tabPreces->layout())
        for (int i = 0; i < vecaks->count(); ++i)
            if (auto* g = qobject_cast<QGridLayout*>(vecaks->itemAt(i)->layout());
                g && g->indexOf(shPrece) >= 0) {
                // The list takes the same cells as shPrece, so one of the two has to be hidden at
                // a time; EdArtikulsExit and cmbArtikSarExit swap them.
                g->addWidget(cmbArtikSar, 0, 1, 1, 3);
                break;
            }
    shPrece->setReadOnly(false);
    connect(EdArtikuls, &QLineEdit::editingFinished, this, [this] { EdArtikulsExit(); });
    // The activated signal comes from a choice by the user and not from setCurrentIndex, so
    // filling the list in EdArtikulsExit does not pick the first goods by itself.
    connect(cmbArtikSar, &QComboBox::activated, this, [this](int) { cmbArtikSarExit(); });
    for (QWidget* w : std::initializer_list<QWidget*>{EdArtikuls, cmbArtikSar, shPrece, DAUDZUMS, NOSUT_DAUDZ,
                                                      CENA, ATLAIDE, shPiecenoj, EdPardCena})
        w->installEventFilter(this);
    connect(btPapCenas, &QPushButton::clicked, this, [this] { btPapCenasClick(); });
}

// Gives the field that follows `o` in line entry, passing over disabled ones: after DAUDZUMS comes
// CENA, or ATLAIDE when CENA is disabled. A null result means there is no step from here, either
// because `o` is outside the chain or because the candidates are disabled; rindasTaustins then
// returns false.
QWidget* To_pavadz::NakamaisRindasLauks(QObject* o) const {
    auto ja = [](QWidget* w) { return w && w->isEnabled() ? w : nullptr; };
    if (o == EdArtikuls || o == cmbArtikSar) return DAUDZUMS;
    if (o == DAUDZUMS || o == NOSUT_DAUDZ) return ja(CENA) ? CENA : ja(ATLAIDE);
    if (o == CENA) return ja(ATLAIDE);
    if (o == ATLAIDE) return ja(shSumBezPvn) ? shSumBezPvn : ja(shPiecenoj);
    if (o == shSumBezPvn) return ja(shSumArPvn) ? shSumArPvn : ja(shPiecenoj);
    if (o == shSumArPvn) return ja(shPiecenoj);
    if (o == shPiecenoj) return ja(EdPardCena);
    if (o == EdPardCena) return btControl;
    return nullptr;
}

// Returns true when the key was dealt with here. The order matters: first the exit work of the
// field being left, then the focus, and for the last field the save.
bool To_pavadz::rindasTaustins(QObject* o) {
    if (o == shPrece) {
        // The name field stays out of the chain, because the goods picker sets the focus to
        // DAUDZUMS itself.
        shPreceDblClick();
        return true;
    }
    if (o == cmbArtikSar) cmbArtikSarExit();
    QWidget* nakamais = NakamaisRindasLauks(o);
    if (!nakamais) return false;
    // leaving the field runs its exit before the focus moves on; a field without the focus (a window not
    // active) is left by hand
    auto* e = qobject_cast<QLineEdit*>(o);
    // The article field gets its exit run here even while it has the focus: the lookup may open
    // the choice list, and the next test has to know that before the focus is moved.
    if (e && (!e->hasFocus() || e == EdArtikuls)) emit e->editingFinished();
    // the choice list shown by the lookup keeps the focus
    if ((o == cmbArtikSar || e == EdArtikuls) && cmbArtikSar->isVisible()) return true;
    nakamais->setFocus();
    // EdPardCena ends the line. The focus has gone to btControl by now, so the exit of the price
    // field has run before the save starts.
    if (o == EdPardCena) BtSavePRClick();
    return true;
}

// Fills the open row from what PiedavatRindu proposes for the goods under the waybill's
// department, client, receiving date and markup. Goods, tax fields and shown texts are set for old
// and new lines alike; prices, currency and discount are set for a new line only, so changing the
// goods of a stored line keeps the prices it had.
void To_pavadz::AizpilditRinduNoZovade(int prece) {
    db::DataSet& r = o_pavadzDati->O_PRECE;
    // Without an open row nothing may be written, so just the shown markup is refreshed.
    if (!r.editing()) {
        RaditRealoPiecenojumu();
        return;
    }
    db::DataSet& g = o_pavadzDati->O_PAVADZ;

    RindasVide v;
    v.nodala = g.field(u"ISNODALA").asInt();
    v.klients = g.field(u"ISKLIENT").asInt();
    v.sanem = g.field(u"DAT_SANEM").asDate();
    v.pavadzAtlaide = g.field(u"PIECENOJ").asDouble();
    const bool jauna = r.state() == db::DataSet::State::Insert;
    const RindasPiedavajums p = PiedavatRindu(o_pavadzDati->conn(), prece, v, jauna);
    r.field(u"ISPRECE").setValue(prece);
    EdArtikuls->setText(p.artikuls);
    // the article shown now is the goods' own: leaving the field does not look it up again
    m_artikulsMeklets = p.artikuls;
    shPrece->setText(p.gnos);
    r.field(u"PVN_REVERSS").setValue(p.pvnReverss);
    r.field(u"NODOKLIS").setValue(p.nodoklis);
    if (chkShAtlikums->isChecked())
        shAtlikums->setText(QString::asprintf(
            "%10.2f", TekosaisAtlikums(Sesija, prece, v.nodala, g.field(u"NELEGALIZ").asString())));
    if (jauna) {
        // A value without a proposal is left as it is in the row: a missing p.cena keeps CENA
        // untouched and does not write 0.
        if (p.pardCena) r.field(u"PARD_CENA").setValue(*p.pardCena);
        if (p.cena) r.field(u"CENA").setValue(*p.cena);
        if (p.valuta) r.field(u"VALUTA").setValue(*p.valuta);
        if (p.atlaide) r.field(u"ATLAIDE").setValue(*p.atlaide);
        shSpecCena->setVisible(p.specCena);
        if (!p.piecenojums.isEmpty()) shPiecenoj->setText(p.piecenojums);
    }
    RaditRealoPiecenojumu();
}

// Looks up the typed article and ends in one of three ways: no match offers the goods list for
// adding it, one match fills the row, and several matches show cmbArtikSar in place of the name.
void To_pavadz::EdArtikulsExit() {
    const QString teksts = EdArtikuls->text();
    db::DataSet& r = o_pavadzDati->O_PRECE;
    // Enter runs the lookup before the focus leaves: leaving then does not run it again
    if (!r.editing() || teksts == m_artikulsMeklets) return;
    // The package code belongs to a single lookup. Clearing it first keeps Skaitsirkasts1Click
    // from counting with the package of the goods entered before.
    IepakojumaEAN.clear();
    // Stored before the search, so that the focus change further down cannot start the same search
    // again. Empty text is stored too, which lets the same article be looked up once more after
    // the field was cleared.
    m_artikulsMeklets = teksts;
    if (teksts.isEmpty()) return;
    const ArtikulaRezultats a = MekletArtikulu(o_pavadzDati->conn(), teksts);
    if (a.iepakojums) IepakojumaEAN = teksts;
    if (a.preces.empty()) {
        if (jautat(QStringLiteral("To_pavadz"), QStringLiteral("EdArtikulsExitQ5"),
                   QStringLiteral("Šāds artikuls nav atrasts. Vai pievienosiet sarakstam ?"))) {
            const int k = PickKey(Window("n_klprec"), this, 0);
            // Key 0 counts as no choice. The row state is asked again because the windows were
            // open since the first test.
            if (k != 0 && r.editing()) AizpilditRinduNoZovade(k);
        }
        DAUDZUMS->setFocus();
        return;
    }
    if (a.preces.size() == 1) {
        AizpilditRinduNoZovade(a.preces.front().isn);
        return;
    }
    cmbArtikSar->clear();
    for (const AtrastaPrece& p : a.preces)
        cmbArtikSar->addItem(IzvelesTeksts(p), p.isn);
    // The first goods is preselected, so Enter on the list without another choice takes that one.
    cmbArtikSar->setCurrentIndex(0);
    cmbArtikSar->show();
    shPrece->hide();
    cmbArtikSar->setFocus();
}

// Runs on a choice in the list and on Enter. An empty list gives key 0 and changes nothing; with
// no open row the list just closes and the name field comes back.
void To_pavadz::cmbArtikSarExit() {
    const int prece = cmbArtikSar->currentData().toInt();
    if (prece == 0) return;
    if (o_pavadzDati->O_PRECE.editing()) AizpilditRinduNoZovade(prece);
    cmbArtikSar->hide();
    shPrece->show();
}

// Searches by the text in the name field, so it needs some text there as well as an open row. The
// picker's result goes through the same fill as an article match.
void To_pavadz::shPreceDblClick() {
    db::DataSet& r = o_pavadzDati->O_PRECE;
    if (shPrece->text().isEmpty() || !r.editing()) return;
    TZovadeIzvele* z = RaditZovadeIzvele(this, *Sesija.ZOVADE_DB, Sesija.ISIDAUDZBEZDECIMAL);
    z->MeklesanasVeids = 1;
    z->NosaukumaTeksts = shPrece->text();
    z->NodalasIsn = o_pavadzDati->O_PAVADZ.field(u"ISNODALA").asInt();
    z->CenasAtslega = o_pavadzDati->O_PAVADZ.field(u"ISKLIENT").asInt();
    z->CenasAtslegasVeids = 2;
    z->Izvele(this);
    if (r.editing()) AizpilditRinduNoZovade(int(z->IzveletaPrece));
    DAUDZUMS->setFocus();
}

// Replaces the quantity with the one KastesPaletesEAN works out from the goods, the package code
// and the quantity so far. EdArtikulsExit stores a package code only when the lookup reports a
// package. Both shown sums are refreshed afterwards.
void To_pavadz::Skaitsirkasts1Click() {
    db::DataSet& r = o_pavadzDati->O_PRECE;
    if (!r.editing()) return;
    r.field(u"DAUDZUMS")
        .setValue(KastesPaletesEAN(*Sesija.ZOVADE_DB, r.field(u"ISPRECE").asInt(), IepakojumaEAN, false,
                                   r.field(u"DAUDZUMS").asDouble()));
    RaditSummuBezPvn();
    RaditSummuArPvn();
}

void To_pavadz::IezimetVisasClick() {
    grdO_PRECE->markAll();
}

// Made on the first click and kept. It is linked to O_PRECE itself and not to a copy of one row,
// so the same window can serve later lines.
void To_pavadz::btPapCenasClick() {
    if (!m_papCenas) m_papCenas = new To_pavadzPaildCenas(this, o_pavadzDati->O_PRECE);
    m_papCenas->showModal(this);
}

namespace {

// The answers are separate flags, so the order of the tests decides when more than one is set:
// NeparcenotNevienu together with ParcenotVisas gives NeparcenotNevienu. With none set the answer
// is Nav.
ParcenAtbilde prjAtbilde(const TParcenJautajums& j) {
    if (j.NeparcenotNevienu) return ParcenAtbilde::NeparcenotNevienu;
    if (j.ParrekinatKlasif) return ParcenAtbilde::ParrekinatKlasif;
    if (j.ParcenotVisas) return ParcenAtbilde::ParcenotVisas;
    if (j.ParcenotTikaiSanem) return ParcenAtbilde::ParcenotTikaiSanem;
    if (j.ParcenotTikaiNodCenu) return ParcenAtbilde::ParcenotTikaiNodCenu;
    if (j.Parcenot) return ParcenAtbilde::Parcenot;
    return ParcenAtbilde::Nav;
}

// The shared question window when some window created it already (its answers live there).
TParcenJautajums* prjEsosais() {
    // Searches without creating anything; callers take a null result as no answer given. The cast
    // is unchecked, so no other kind of form may carry this object name.
    for (QWidget* w : ui::openForms())
        if (w->objectName() == QLatin1String("ParcenJautajums")) return static_cast<TParcenJautajums*>(w);
    return nullptr;
}

} // namespace

// Carries the prices of the open line over to the goods' price data before the line is saved.
// Returns false once a refusal or an error has been shown, and true otherwise, also when no price
// had to change.
bool To_pavadz::RindasCenasKlasifikatora(bool jauna, const PavadzRindasGalva& rg) {
    db::DataSet& r = o_pavadzDati->O_PRECE;
    db::Connection& c = o_pavadzDati->conn();
    const double cena = r.field(u"CENA").asDouble(), atlaide = r.field(u"ATLAIDE").asDouble(),
                 nodoklis = r.field(u"NODOKLIS").asDouble();
    CenuMainasDati d{r.field(u"ISPRECE").asInt(), rg.klients, rg.nodala, rg.sanem, rg.nrPavadz};
    // Purchase price with discount and tax, where a negative ATLAIDE lowers it: a CENA of 10.00
    // with ATLAIDE -10 and NODOKLIS 21 gives 10 * 0.9 * 1.21 = 10.89.
    d.iepCenaArPvn = cena * (1 + atlaide / 100) * (1 + nodoklis / 100);
    // Text that cannot be read as a number counts as a markup of 0.
    d.piecenojums = core::parseNumber(shPiecenoj->text().trimmed()).value_or(0);
    d.pardCena = r.field(u"PARD_CENA").asDouble();
    d.rinda = jauna ? Darbiba::Jauns : Darbiba::Labot;
    CenuMainasIestatijumi ie;
    ie.pardCenaBloketa = NelabotPardCenu;
    ie.nodalasCenas = Sesija.PARDCENASAR;
    ie.bezJautajuma = MainitPiegUnCenu;
    ie.nemainitAkcijas = Sesija.NEMAINITAKCIJUCENU;
    ie.aizliegtas = Sesija.AizliegtasCenas;
    CenuMainasJautajumi j;
    j.jautat = [](const QString& teksts) {
        return ui::msg().ask(teksts, QString(), ui::Yes | ui::No, ui::No) == ui::Yes;
    };
    j.izveleties = [this](const QList<int>& numuri) {
        if (!m_cenuMaina) m_cenuMaina = new TCenuMaina(this);
        return m_cenuMaina->Izveleties(numuri, this);
    };
    try {
        // kept with the line: the line's own save commits it or undoes it
        db::SaveScope cenas(c, db::SaveScope::Part);
        // An edited line or a blocked sale price skips the repricing, but still goes through
        // UpdateKlasifCenuKlientu below.
        if (jauna && !ie.pardCenaBloketa) {
            ParcenDati pd{d.prece, d.nodala, d.sanem, d.pardCena, Sesija.LietotajaNodalas};
            ParcenJautajumi pj;
            // `speka` and `veids` read the answers of a window that exists already; `jautat` is
            // the callback that puts the question on the screen.
            pj.speka = [] {
                const TParcenJautajums* e = prjEsosais();
                return e ? prjAtbilde(*e) : ParcenAtbilde::Nav;
            };
            pj.jautat = [this](const QString& t1, const QString& t2) {
                TParcenJautajums* e = RaditParcenJautajums(this, *Sesija.ZOVADE_DB);
                e->shLabel1->setText(t1);
                e->shLabel2->setText(t2);
                e->Izvele(this);
                return prjAtbilde(*e);
            };
            pj.veids = [] {
                const TParcenJautajums* e = prjEsosais();
                return e ? e->ParcenVeids() : QString();
            };
            SanemsanasParcenosana(Sesija, c, Sesija.LietotajaDati(), Sesija.FirmasDati(), pd, pj);
        }
        // The flag goes into the open row, so it reaches the database with the line's own save.
        if (UpdateKlasifCenuKlientu(Sesija, c, Sesija.LietotajaDati(), d, ie, j) && r.editing())
            r.field(u"FLAG_PLZIME").setValue(QStringLiteral("T"));
        cenas.commit();
    } catch (const TiesibuAtteikums& e) {
        ui::msg().show(e.message());
        return false;
    } catch (const core::Error& e) {
        MyErrorHandle(Sesija, QStringLiteral("To_pavadz::UpdateKlasifCenuKlientu"), e.message(), e.detail());
        return false;
    }
    return true;
}

// Does the follow-up work for a line just stored: recalculates the prices if the repricing window
// holds ParrekinatKlasif, then adds a line for the deposit packaging if the goods have one.
// Returns `isn`, or the result of SaglabatDepozitaRindu when that succeeds. Database errors of
// both steps are shown here and not passed on to the caller.
int To_pavadz::pecJaunasRindas(int isn, const PavadzRindasGalva& rg) {
    db::Connection& c = o_pavadzDati->conn();
    db::Query q(c, QStringLiteral("SELECT ISPRECE, DAUDZUMS FROM O_PRECE WHERE ISN = :I"));
    // Goods and quantity are read by key, so the result does not depend on which row the O_PRECE
    // data set stands on.
    q.setParam(u"I", isn);
    q.open();
    if (q.eof()) return isn;
    const int prece = q.field(0).asInt();
    const double daudzums = q.field(1).asDouble();
    q.close();
    if (const TParcenJautajums* e = prjEsosais(); e && e->ParrekinatKlasif) {
        try {
            // The recalculation and its log row share one save. An error in either skips commit()
            // for both, and the deposit step below still runs.
            db::SaveScope save(c);
            // under the new line's right: a receiving clerk recounts what the line changed
            TCenuAlgoritmuAprekins a(c, Sesija.LietotajaDati(), RakstitajaVeids::Sanemsana, Darbiba::Jauns);
            a.ParrekinatCenasPecAlgoritma(prece, 1, 16, false);
            InsertOperacijaIB(
                Sesija, QStringLiteral("CENU ALG."),
                GetNotUseString(Sesija, QStringLiteral("N_KLPREC"), prece, QStringLiteral("GNOS")),
                QStringLiteral("N_KLPREC"), core::today(), prece,
                GetNotUseString(Sesija, QStringLiteral("N_KLPREC"), prece, QStringLiteral("ARTIKULS")), {},
                prece);
            save.commit();
        } catch (const core::Error& er) {
            MyErrorHandle(Sesija, QStringLiteral("To_pavadz::BtSavePRClick"), er.message(), er.detail());
        }
    }
    const std::optional<DepozitaTara> tara = PrecesDepozitaTara(c, prece);
    if (!tara) return isn;
    const RindasVide v{rg.nodala, rg.klients, rg.sanem, o_pavadzDati->O_PAVADZ.field(u"PIECENOJ").asDouble()};
    try {
        // The packaging line is given the quantity of the goods line: 12 pieces of goods pass on
        // 12.
        return SaglabatDepozitaRindu(Sesija, c, RinduPavadzISN, *tara, daudzums, rg, v,
                                     Sesija.LietotajaVards);
    } catch (const core::Error& er) {
        NoveerstLockConflict(Sesija, er.message());
        MyErrorHandle(
            Sesija, QStringLiteral("To_pavadz::BtSavePRClick"),
            TranslateLine(QStringLiteral("To_pavadz"), QStringLiteral("BtSavePRClickM1"),
                          QStringLiteral("Depozīta taru saglabāt neizdevās, pievienojat to no rokas !!!\n")) +
                er.message());
    }
    return isn;
}
