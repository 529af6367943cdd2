/*
 * Runs the goods page of a transfer: it shows the lines and totals and takes one line at a time
 * through adding, editing, saving and deleting. m_rinda tells whether the page is viewing, adding
 * or editing, and m_rindasDati holds the line being entered. BtNewPRClick or BtEditPRClick starts
 * that line, IeladetPreci fills it from the chosen goods, and BtSavePRClick checks and writes it.
 * ZovadeShow sets PrecuLapasPavadzime, which the page's queries rely on, so it has to run first.
 * After a write the lines are reopened before the buttons are set, since those depend on the
 * current line.
 */
#include "common/aprekini/KlprecInfo.h"
#include "common/data/Accessors.h"
#include "common/data/Kludas.h"
#include "common/data/MainFormDati.h"
#include "common/data/Tiesibas.h"
#include "common/data/Vaicajumi.h"
#include "common/data/Valodas.h"
#include "common/numbering/Transports.h"
#include "common/stock/Atlikumi.h"
#include "common/stock/Cenas.h"
#include "dialogs/JautajumuLogi.h"
#include "dialogs/ZovadeIzveleForm.h"
#include "documents/parvietosana/ParvSertifForm.h"
#include "documents/parvietosana/ParvietosanaForm.h"
#include "platform/core/DayNumber.h"
#include "platform/core/NumberFormat.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Messages.h"
#include "sesija/Atlikumi.h"
#include "sesija/Cenas.h"
#include "sesija/Kludas.h"
#include "sesija/Vaicajumi.h"
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

namespace {
// The form and key are plain Latin-1 names, but the fallback text holds Latvian letters and must
// be read as UTF-8.
QString plTl(const char* forma, const char* atslega, const char* teksts) {
    return TranslateLine(QString::fromLatin1(forma), QString::fromLatin1(atslega), QString::fromUtf8(teksts));
}
// Only 2 gives two decimals; any other value gives three, which is what the quantity and price
// fields use.
QString plSkaitlis(double v, int zimes = 3) {
    return core::formatFloat(zimes == 2 ? u"0.00" : u"0.000", v);
}
} // namespace

// The header is asked for on each call, so a check made just before a write does not rest on
// values loaded when the page was opened.
ParvRindasGalva To_parpav::precuGalva() const {
    return ParvRinduGalva(Sesija, PrecuLapasPavadzime);
}

// Without a current row in the transfer list the key becomes 0, and the page then works as one
// without a transfer: adding, editing and deleting stay disabled.
void To_parpav::ZovadeShow() {
    PrecuLapasPavadzime = O_PARPAV.active() && O_PARPAV.row() >= 0 ? O_PARPAV.field(u"ISN").asInt() : 0;
    const ParvGalva g = ParvLasitGalvu(GalvenaisSavienojums(Sesija), PrecuLapasPavadzime);
    // The title is built from the stored base title each time, so dates and numbers of earlier
    // transfers do not pile up in it.
    if (!m_bazesVirsraksts.isEmpty())
        setWindowTitle(m_bazesVirsraksts + QStringLiteral(" \\ ") +
                       g.Datums.toString(QStringLiteral("dd.MM.yyyy")) + QLatin1Char('-') + g.Numurs);
    grdO_PARPRC->setFocus();
    MakeO_PARPRCSQL();
    AtjaunotPrecuPogas();
    RaditSummas();
}

// Reopens the lines in the chosen order and returns to the line that was current. If that line is
// gone or belongs to another transfer, the first one becomes current.
void To_parpav::MakeO_PARPRCSQL() {
    const int bija = O_PARPRC.active() && O_PARPRC.row() >= 0 ? O_PARPRC.field(u"ISN").asInt() : 0;
    O_PARPRC.close();
    m_precuGalva = precuGalva();
    grdO_PARPRC->forgetColours();
    O_PARPRC.setSelectSql(ParvRinduSql(KartibaO_PARPRC));
    O_PARPRC.clearParams();
    O_PARPRC.setParam(QStringLiteral("ISPAVADZ"), PrecuLapasPavadzime);
    O_PARPRC.open();
    if (bija > 0 && !O_PARPRC.locate(u"ISN", bija)) O_PARPRC.first();
    // Only the first column that matches the order gets the sort mark, shown as ascending unless
    // the order text contains DESCENDING.
    for (int i = 0; i < grdO_PARPRC->columnCount(); ++i)
        if (!KartibaO_PARPRC.isEmpty() && ParvKolonnaKartiba(grdO_PARPRC->columnField(i), KartibaO_PARPRC)) {
            grdO_PARPRC->showSortMark(grdO_PARPRC->columnField(i),
                                      !KartibaO_PARPRC.contains(QLatin1String("DESCENDING")));
            break;
        }
    // While a line is being entered the fields are left alone, otherwise a reload would overwrite
    // what the clerk has typed.
    if (m_rinda == Stavoklis::Skatit) rindaUzLaukiem();
}

// The totals are read by ParvLasitSummas for the whole transfer, not added up from the grid, so
// they do not depend on the current line.
void To_parpav::RaditSummas() {
    const ParvSummas s = ParvLasitSummas(Sesija, PrecuLapasPavadzime);
    const auto f = [](double v) { return core::format(u"%10.2f", {v}); };
    shBezPVN->setText(f(s.IepBez));
    shPVN->setText(f(s.IepPvn));
    shKopa->setText(f(s.IepKopa));
    shPardBezPVN->setText(f(s.PardBez));
    shPardArPVN->setText(f(s.PardAr));
}

// Sets what can be seen and used from the mode, the user's rights, the transfer and the current
// line. It has to be called after each change of m_rinda, because the buttons and input fields do
// not follow the mode by themselves.
void To_parpav::AtjaunotPrecuPogas() {
    // The discount fields are hidden on each call. BtNewPRClick shows three of them again, so it
    // must do that after calling this method.
    for (QWidget* w : std::initializer_list<QWidget*>{Label3, shAtlaide, shSpecCena, btAtlaide})
        w->setVisible(false);
    const bool slept = Sesija.NERADITIEPCENU;
    for (QWidget* w : std::initializer_list<QWidget*>{CENA, findChild<QWidget*>(QStringLiteral("CENALabel")),
                                                      shBezPVN, shPVN, shKopa})
        if (w) w->setVisible(!slept);
    for (int i = 0; i < grdO_PARPRC->columnCount(); ++i) {
        const QString f = grdO_PARPRC->columnField(i);
        grdO_PARPRC->setColumnVisible(
            i, !(slept && (f == QLatin1String("CENA") || f == QLatin1String("IEP_SUM_BEZ"))));
    }
    // This must come after the visibility is set above: it only hides purchase prices, and the
    // lines above may just have shown them.
    SleptIepirkumaCenas();
    const ParvRindasGalva g = precuGalva();
    // A transfer with D365_SENT filled or a non-empty D365_ID can no longer have lines added,
    // edited or deleted. Without a transfer the query is not run.
    const bool nosutita =
        PrecuLapasPavadzime > 0 &&
        db::scalar<int>(*Sesija.ZOVADE_DB,
                        QStringLiteral("SELECT COUNT(*) FROM O_PARPAV WHERE ISN = :I AND (D365_SENT IS "
                                       "NOT NULL OR COALESCE(D365_ID, '') <> '')"),
                        {{"I", PrecuLapasPavadzime}}, 0) > 0;
    const bool irGalva = g.Isn > 0;
    const bool irRinda = O_PARPRC.active() && O_PARPRC.row() >= 0;
    // Touches only actions that exist and carry a true "gatavs" property; the others keep the
    // state they have.
    const auto iesl = [this](const char* v, bool on) {
        if (QAction* a = Darbiba(QLatin1String(v)); a && a->property("gatavs").toBool()) a->setEnabled(on);
    };
    const bool ievada = m_rinda != Stavoklis::Skatit;
    iesl("BtNewPR", !ievada && TiesJauns && irGalva && !nosutita);
    iesl("BtEditPR", !ievada && TiesLabot && irGalva && irRinda && !nosutita);
    iesl("BtDeletePR", !ievada && TiesDzest && irGalva && irRinda && !nosutita);
    iesl("BtSavePR", ievada);
    // Certificates can be opened for the line being entered or, in viewing, for an existing
    // current line.
    iesl("BtSertifikati", ievada || (irGalva && irRinda));
    iesl("SertIMEI1", m_rinda == Stavoklis::Jauns);
    // the discount rewrites every line's price of the transfer, shown or not
    btAtlaide->setEnabled(TiesLabot && irGalva && !nosutita);
    for (const char* v : {"NoSaraksta1", "NoMirdex1"})
        iesl(v, !ievada && TiesJauns && irGalva && !nosutita);
    for (const char* v : {"btPrintPlZime", "btPrintEtikete", "btPrintBrivPlZime", "PlauktuZimes1"})
        iesl(v, !ievada && irGalva && irRinda);
    iesl("Sadalit3D1",
         Pavadzimes->currentIndex() == 1 && !ievada && TiesLabot && irGalva && irRinda && !nosutita);
    for (QWidget* w : std::initializer_list<QWidget*>{
             EdArtikuls, shZovadeNosaukums, DAUDZUMS, CENA, CenuIzvele, shAtlaide, DERIGSLIDZ, PRECKOMENT,
             findChild<QWidget*>(QStringLiteral("PrIzvele")), bt3DNOVieta, bt3DUZVieta})
        w->setEnabled(ievada);
    // The stock figures belong to the goods loaded last, so they are cleared until IeladetPreci
    // fills them again.
    shAtlikums->clear();
    shAtlikumsKop->clear();
}

// Hides purchase prices and totals when the user's setting asks for it and goods marked
// NERIEPCENUUSER are on the transfer. One such line hides them for the whole transfer. The method
// never shows anything again; that is left to AtjaunotPrecuPogas.
void To_parpav::SleptIepirkumaCenas() {
    if (!Sesija.NERIEPCENUIEZIM) return;
    const bool sis = O_PARPRC.active() && O_PARPRC.row() >= 0 &&
                     O_PARPRC.field(u"NERIEPCENUUSER").asString() == QLatin1String("T");
    // The current line is tested first, and the query over all lines runs only if that line is not
    // marked.
    const bool kada =
        sis || db::scalar<int>(*Sesija.ZOVADE_DB,
                               QStringLiteral("SELECT FIRST 1 1 FROM O_PARPRC L JOIN N_KLPREC K ON K.ISN "
                                              "= L.ISPRECE WHERE L.ISPARVPAV = :P AND K.NERIEPCENUUSER = "
                                              "'T'"),
                               {{"P", PrecuLapasPavadzime}}, 0) > 0;
    if (!kada) return;
    for (QWidget* w : std::initializer_list<QWidget*>{CENA, findChild<QWidget*>(QStringLiteral("CENALabel")),
                                                      shBezPVN, shPVN, shKopa})
        if (w) w->setVisible(false);
    for (int i = 0; i < grdO_PARPRC->columnCount(); ++i) {
        const QString f = grdO_PARPRC->columnField(i);
        if (f == QLatin1String("CENA") || f == QLatin1String("IEP_SUM_BEZ"))
            grdO_PARPRC->setColumnVisible(i, false);
    }
}

// Copies the current line into the input fields, or empties them when there is no line, so nothing
// of a previous line stays on the screen.
void To_parpav::rindaUzLaukiem() {
    const bool ir = O_PARPRC.active() && O_PARPRC.row() >= 0;
    EdArtikuls->setText(ir ? O_PARPRC.field(u"ARTIKULS").asString() : QString());
    shZovadeNosaukums->setText(ir ? O_PARPRC.field(u"PRECE").asString() : QString());
    DAUDZUMS->setText(ir ? plSkaitlis(O_PARPRC.field(u"DAUDZUMS").asDouble()) : QString());
    CENA->setText(ir ? plSkaitlis(O_PARPRC.field(u"CENA").asDouble()) : QString());
    DERIGSLIDZ->setText(ir && !O_PARPRC.field(u"DERIGSLIDZ").isNull()
                            ? O_PARPRC.field(u"DERIGSLIDZ").asDate().toString(QStringLiteral("dd.MM.yyyy"))
                            : QString());
    PRECKOMENT->setText(ir ? O_PARPRC.field(u"PRECKOMENT").asString() : QString());
    sh3DVieta_No->setText(Parv3DVietasNosaukums(Sesija, ir ? O_PARPRC.field(u"IS3DVIETA_NO").asInt() : 0));
    sh3DVieta_Uz->setText(Parv3DVietasNosaukums(Sesija, ir ? O_PARPRC.field(u"IS3DVIETA_UZ").asInt() : 0));
    CenuIzvele->clear();
    // The stored selling price is without tax and the list shows it with tax: 10.00 at 21 % is
    // shown as 12.1.
    if (ir)
        CenuIzvele->addItem(core::shortestText(O_PARPRC.field(u"PARD_CENA").asDouble() *
                                               (O_PARPRC.field(u"NODOKLIS").asDouble() / 100 + 1)));
    SleptIepirkumaCenas();
}

void To_parpav::BtNewPRClick() {
    // a held firm writes no line: told before the clerk types one
    if (AtteiktAizturetaFirma(*Sesija.ZOVADE_DB)) return;
    EdArtikuls->clear();
    shZovadeNosaukums->clear();
    m_kastesKods.clear();
    m_rinda = Stavoklis::Jauns;
    // A fresh ParvRinda drops the key, goods and certificate of the line handled before, so the
    // new line cannot carry them over.
    m_rindasDati = ParvRinda{};
    m_rindasDati.Daudzums = 1;
    DAUDZUMS->setText(QStringLiteral("1"));
    CENA->clear();
    DERIGSLIDZ->clear();
    PRECKOMENT->clear();
    sh3DVieta_No->clear();
    sh3DVieta_Uz->clear();
    CenuIzvele->clear();
    shAtlaide->setText(m_atceretaAtlaide);
    // The mode is already set to Jauns here, which is what enables the input fields; the focus
    // below needs them enabled.
    AtjaunotPrecuPogas();
    for (QWidget* w : std::initializer_list<QWidget*>{Label3, shAtlaide, btAtlaide})
        w->setVisible(true);
    EdArtikuls->setFocus();
}

// Loads the current line into m_rindasDati and switches to editing. The box code of an earlier
// article search is dropped, since it says nothing about this line's quantity.
void To_parpav::BtEditPRClick() {
    if (!O_PARPRC.active() || O_PARPRC.row() < 0) return;
    if (AtteiktAizturetaFirma(*Sesija.ZOVADE_DB)) return;
    m_kastesKods.clear();
    m_rinda = Stavoklis::Labot;
    ParvRinda& r = m_rindasDati;
    r = ParvRinda{};
    r.Isn = O_PARPRC.field(u"ISN").asInt();
    // SakPrece and SakDaudzums keep the goods and quantity as stored, while Prece and Daudzums may
    // change. IeladetPreci uses the pair to add the line's own quantity back to the stock it
    // shows.
    r.Prece = r.SakPrece = O_PARPRC.field(u"ISPRECE").asInt();
    r.Daudzums = r.SakDaudzums = O_PARPRC.field(u"DAUDZUMS").asDouble();
    r.Cena = O_PARPRC.field(u"CENA").asDouble();
    r.PardCena = O_PARPRC.field(u"PARD_CENA").asDouble();
    r.Nodoklis = O_PARPRC.field(u"NODOKLIS").asDouble();
    r.Sertifikats = O_PARPRC.field(u"ISSERTIF").asInt();
    r.Komentars = O_PARPRC.field(u"PRECKOMENT").asString();
    r.DerigsLidz = O_PARPRC.field(u"DERIGSLIDZ").isNull() ? QDate() : O_PARPRC.field(u"DERIGSLIDZ").asDate();
    r.Vieta3DNo = O_PARPRC.field(u"IS3DVIETA_NO").asInt();
    r.Vieta3DUz = O_PARPRC.field(u"IS3DVIETA_UZ").asInt();
    AtjaunotPrecuPogas();
    findChild<QWidget*>(QStringLiteral("PrIzvele"))->setFocus();
}

// Puts the chosen goods into the line being entered: names, tax, selling prices, certificate,
// stock and purchase price. It does nothing in viewing mode or for a key of 0 or less.
void To_parpav::IeladetPreci(int prece) {
    if (m_rinda == Stavoklis::Skatit || prece <= 0) return;
    const ParvRindasGalva g = precuGalva();
    TN_KlprecInfo info(*Sesija.ZOVADE_DB, Sesija.LietotajaDati(), Sesija.FirmasDati(), prece);
    ParvRinda& r = m_rindasDati;
    r.Prece = prece;
    EdArtikuls->setText(info.ARTIKULS);
    shZovadeNosaukums->setText(info.GNOS);
    r.Nodoklis = info.NODOKLIS;
    // the receiving department's prices at the transfer's date
    QStringList cenas;
    // The price lookup is given the address of the local list, so the list and the fields below
    // must be set before Cena() is called.
    info.CenuSaraksts = &cenas;
    // department mode: the counterparty is the receiving department, whose price number counts
    info.KLIENTNODALAFLAG = 0;
    info.ISKLIENT = g.NodalaUz;
    info.ISNODALA = g.NodalaUz;
    info.DATUMS = QDateTime(g.Datums, QTime(0, 0));
    info.PasreizejaCena = r.PardCena;
    info.Cena();
    CenuIzvele->clear();
    CenuIzvele->addItems(cenas);
    // If the suggested row lies outside the list, the box keeps its own selection.
    if (info.CenasRinda >= 0 && info.CenasRinda < CenuIzvele->count())
        CenuIzvele->setCurrentIndex(info.CenasRinda);
    shSpecCena->setVisible(info.SpecCena);
    // An ISSERTIF1 of 11 or more is taken as it is. Below that, a certificate is assigned from the
    // sending department's stock, with the line's old quantity passed along.
    r.Sertifikats = info.ISSERTIF1 < 11 ? PieskirtSertifikatu(Sesija, prece, g.NodalaNo, g.Nelegaliz,
                                                              r.SakDaudzums, Sesija.SERTIF_FIFO)
                                        : info.ISSERTIF1;
    if (chkShAtlikums->isChecked()) {
        // A stored line has already taken its goods out of stock, so its quantity is added back
        // while the goods stay the same: with 7 left and a line of 3, the field shows 10. After a
        // change of goods nothing is added.
        const double vecs = r.SakPrece == prece ? r.SakDaudzums : 0;
        shAtlikums->setText(
            core::format(u"%10.4f", {TekosaisAtlikums(Sesija, prece, g.NodalaNo, g.Nelegaliz) + vecs}));
        shAtlikumsKop->setText(core::format(
            u"%10.4f", {TekosaisAtlikums(Sesija, prece, g.NodalaNo, QStringLiteral("K")) + vecs}));
    }
    // With this option the purchase price comes from PARDCENA1 with the tax taken out, 12.10 at 21
    // % giving 10.00. Otherwise it is the last purchase price in the sending department at the
    // transfer's date.
    if (opcija("IepCenaIrPardCena1"))
        r.Cena = r.Nodoklis != 0 ? info.PARDCENA1 / (1 + r.Nodoklis / 100) : info.PARDCENA1;
    else
        r.Cena = PedejaIepirkumaCena(Sesija, prece, g.NodalaNo, QStringLiteral("CENA*(1+ATLAIDE/100)"),
                                     QStringLiteral("CENA"), g.Datums);
    CENA->setText(plSkaitlis(r.Cena));
}

// Turns the typed article text into goods. One match is loaded at once, several open the selection
// window, and none gives a message. In viewing mode the text is not searched at all.
void To_parpav::EdArtikulsExit() {
    if (m_rinda == Stavoklis::Skatit) {
        SleptIepirkumaCenas();
        return;
    }
    m_kastesKods.clear();
    const ParvArtikulaTeksts a = ParvIzjauktArtikulu(EdArtikuls->text());
    // The text may carry a quantity as well; it then goes to the quantity field and only the
    // article part stays here.
    if (a.Daudzums) {
        DAUDZUMS->setText(core::shortestText(*a.Daudzums));
        EdArtikuls->setText(a.Teksts);
    }
    if (a.Teksts.isEmpty()) return;
    // the field is left again while the search runs; once is enough
    if (EdArtikuls->property("meklejot").toBool()) return;
    EdArtikuls->setProperty("meklejot", true);
    ParvArtikulaAtrasts at;
    try {
        at = ParvMekletArtikulu(Sesija, a.Teksts, opcija("PreciTikaiPec1"));
    } catch (const core::Error& e) {
        // The mark has to be taken off on the error path too, or each later exit from the field
        // would return before searching.
        EdArtikuls->setProperty("meklejot", false);
        ui::msg().show(e.message());
        return;
    }
    int prece = 0;
    if (at.Preces.empty()) {
        ui::msg().show(plTl("Parcenosana", "EdArtikulsExit", "Šāds artikuls nav atrasts !!!"));
    } else if (at.Preces.size() == 1) {
        prece = at.Preces.front();
    } else {
        const ParvRindasGalva g = precuGalva();
        TZovadeIzvele* z = RaditZovadeIzvele(this, *Sesija.ZOVADE_DB, Sesija.ISIDAUDZBEZDECIMAL);
        z->MeklesanasVeids = 2;
        z->ArtikulaTeksts = a.Teksts;
        z->NodalasIsn = g.NodalaNo;
        z->CenasAtslega = g.NodalaUz;
        // The choice is zeroed before the window opens, so closing it without choosing leaves 0
        // and no goods are loaded.
        z->IzveletaPrece = 0;
        z->Izvele(this);
        prece = int(z->IzveletaPrece);
    }
    m_kastesKods = at.KastesKods;
    if (prece > 0) {
        IeladetPreci(prece);
        // The certificate found by the search wins over the one IeladetPreci has just assigned, so
        // it must be set after that call.
        if (at.Sertifikats > 0) m_rindasDati.Sertifikats = at.Sertifikats;
    }
    EdArtikuls->setProperty("meklejot", false);
    DAUDZUMS->setFocus();
    // The automatic save applies to new lines only; an edited line waits for the clerk to save it.
    if (prece > 0 && opcija("PecArtikulaSaglabat") && m_rinda == Stavoklis::Jauns) BtSavePRClick();
    SleptIepirkumaCenas();
}

// Does the same by name: the text in the field is handed to the selection window, with stock taken
// from the sending department and prices from the receiving one. Without a choice the line keeps
// its goods.
void To_parpav::shZovadeNosaukumsEnter() {
    if (m_rinda == Stavoklis::Skatit) return;
    const ParvRindasGalva g = precuGalva();
    TZovadeIzvele* z = RaditZovadeIzvele(this, *Sesija.ZOVADE_DB, Sesija.ISIDAUDZBEZDECIMAL);
    z->MeklesanasVeids = 1;
    z->NosaukumaTeksts = shZovadeNosaukums->text();
    z->NodalasIsn = g.NodalaNo;
    z->CenasAtslega = g.NodalaUz;
    z->IzveletaPrece = 0;
    z->Izvele(this);
    if (z->IzveletaPrece > 0) IeladetPreci(int(z->IzveletaPrece));
    DAUDZUMS->setFocus();
}

void To_parpav::PrIzveleClick() {
    if (m_rinda == Stavoklis::Skatit) return;
    const ParvRindasGalva g = precuGalva();
    // The goods window is opened before the picking starts so that the sending department can be
    // set on it as a property.
    if (QWidget* w = OpenWindow(Window("n_klprec"), this))
        w->setProperty(StockDepartmentProperty, g.NodalaNo);
    const int k = PickKey(Window("n_klprec"), this, m_rindasDati.Prece);
    // The mode is tested a second time, because it may have changed while the window was open.
    if (k > 0 && m_rinda != Stavoklis::Skatit) IeladetPreci(k);
    SleptIepirkumaCenas();
    DAUDZUMS->setFocus();
}

// Converts the typed quantity through the box code that the article search left in m_kastesKods.
// Text that is no number counts as 0.
void To_parpav::Daudzumsirkasts1Click() {
    if (m_rinda == Stavoklis::Skatit || m_rindasDati.Prece == 0) return;
    const double d = core::parseNumber(DAUDZUMS->text()).value_or(0);
    DAUDZUMS->setText(
        core::shortestText(KastesPaletesEAN(*Sesija.ZOVADE_DB, m_rindasDati.Prece, m_kastesKods, false, d)));
    // converted once: leaving the field again keeps the quantity
    m_kastesKods.clear();
}

// Moving into the price list saves the line once goods are chosen, so the clerk can finish a line
// from the keyboard without the save button.
void To_parpav::CenuIzveleEnter() {
    if (m_rinda != Stavoklis::Skatit && m_rindasDati.Prece > 0) BtSavePRClick();
}

// Reads the fields into the line, has it checked, writes it and returns to viewing. After a new
// line it starts the next one at once, so goods can be entered in a row.
void To_parpav::BtSavePRClick() {
    // Taking the focus away lets the field being edited finish its exit handling before its value
    // is read. The mode is tested after that, since such a handler can change it.
    setFocus();
    if (m_rinda == Stavoklis::Skatit) return;
    ParvRinda& r = m_rindasDati;
    // An unreadable quantity becomes 0, while an unreadable price keeps the one the line already
    // had.
    r.Daudzums = core::parseNumber(DAUDZUMS->text()).value_or(0);
    r.Cena = core::parseNumber(CENA->text()).value_or(r.Cena);
    r.DerigsLidz = core::parseDate(DERIGSLIDZ->text().trimmed());
    r.Komentars = PRECKOMENT->text();
    ParvRindasIestatijumi s;
    s.CenasTeksts = CenuIzvele->currentText();
    s.AtlaidesTeksts = shAtlaide->text();
    s.Apalot = opcija("ApalotUz2Zimem");
    s.SertAtlikums = Sesija.ISISERTARATLIK;
    const ParvRindasGalva g = precuGalva();
    // The check receives the address of the remembered discount, the value BtNewPRClick puts into
    // the discount field of the next line.
    const ParvKontrole k =
        ParbZovadeDatus(Sesija, r, g, s, &m_atceretaAtlaide, [](const QString& t) { ui::msg().show(t); });
    // Only a negative result stops the save. The clerk stays in the same mode with the line
    // intact, and the focus moves to the field the check names, if it names one.
    if (k.Vertiba < 0) {
        ui::msg().show(k.Zinojums);
        if (QWidget* w = findChild<QWidget*>(k.Fokuss); w && !k.Fokuss.isEmpty()) w->setFocus();
        return;
    }
    const bool jauna = m_rinda == Stavoklis::Jauns;
    try {
        ParvSaglabatRindu(Sesija, r, g, Sesija.LietotajaVards);
    } catch (const core::Error& e) {
        // A refusal that RaditAtteikumu recognises is shown by it; other errors go to the general
        // handler. Either way the mode is unchanged, so the line can be corrected and saved again.
        if (!RaditAtteikumu(*Sesija.ZOVADE_DB, e))
            MyErrorHandle(Sesija, QStringLiteral("To_parpav::BtSavePRClick"),
                          plTl("To_parpav", "MakeO_PAVADZSQL_M1", "Kļūda:\n") + e.message());
        return;
    }
    // The mode goes back to viewing before the reload, because MakeO_PARPRCSQL fills the fields
    // only in that mode.
    m_rinda = Stavoklis::Skatit;
    MakeO_PARPRCSQL();
    O_PARPRC.locate(u"ISN", r.Isn);
    AtjaunotPrecuPogas();
    grdO_PARPRC->setFocus();
    RaditSummas();
    if (jauna) BtNewPRClick();
}

// Deletes the marked lines, or the current one if none is marked. The checks on the firm and the
// transfer come before the question, so the clerk is not asked about something that would be
// refused.
void To_parpav::BtDeletePRClick() {
    if (!O_PARPRC.active() || O_PARPRC.row() < 0) {
        ui::msg().show(plTl("Parcenosana", "BtDeleteClick1", "Nav datu, ko dzēst !!!"));
        return;
    }
    if (AtteiktAizturetaFirma(*Sesija.ZOVADE_DB)) return;
    const ParvRindasGalva g = precuGalva();
    if (const QString n = ParvRindasDzestNedrikst(Sesija, g); !n.isEmpty()) {
        ui::msg().show(n);
        return;
    }
    // No is the default answer, so a stray Enter deletes nothing.
    if (ui::msg().ask(plTl("Parcenosana", "BtDeleteClick4", "Vai tiešām vēlaties dzēst šo ierakstu ?"), {},
                      ui::Yes | ui::No, ui::No) == ui::Yes) {
        std::vector<int> rindas;
        for (const qint64 k : grdO_PARPRC->markedOrCurrentKeys())
            rindas.push_back(int(k));
        // The lines and the transfer list are read again even when an error text comes back, so
        // the page shows what the database holds.
        if (const QString kluda = ParvDzestRindas(Sesija, g, rindas); !kluda.isEmpty()) ui::msg().show(kluda);
        MakeO_PARPRCSQL();
        MakeO_PAVADZSQL(PrecuLapasPavadzime, false);
    }
    AtjaunotPrecuPogas();
    RaditSummas();
}

// During entry the window works on the line being entered and its choice is taken over. In viewing
// it is opened for the stored line with labo false, and nothing is taken back from it.
void To_parpav::BtSertifikatiClick() {
    const bool labo = m_rinda != Stavoklis::Skatit;
    int prece = m_rindasDati.Prece, sertifikats = m_rindasDati.Sertifikats;
    if (!labo) {
        if (!O_PARPRC.active() || O_PARPRC.row() < 0) return;
        prece = O_PARPRC.field(u"ISPRECE").asInt();
        sertifikats = O_PARPRC.field(u"ISSERTIF").asInt();
    }
    const ParvRindasGalva g = ParvRinduGalva(Sesija, PrecuLapasPavadzime);
    Sertif->Sagatavot(prece, sertifikats, g.NodalaNo, g.Datums, labo);
    Sertif->showModal(this);
    if (labo) m_rindasDati.Sertifikats = Sertif->Sertifikats;
}

// Writes lines from a list of certificates instead of saving the single line being entered. It
// needs a new line with goods already chosen, since that line is the pattern handed to
// ParvSertifikatuRindas.
void To_parpav::SertifiktuIMEIpievienoanasarakstaveid1Click() {
    if (m_rinda != Stavoklis::Jauns) {
        ui::msg().show(plTl("o_parpav", "SertifIMEI1", "Jābūt JAUNS režīmā !!!"));
        return;
    }
    if (m_rindasDati.Prece <= 0) {
        ui::msg().show(plTl("o_parpav", "SertifIMEI2", "Nav izvēlēta prece !!!"));
        if (QWidget* w = findChild<QWidget*>(QStringLiteral("PrIzvele"))) w->setFocus();
        return;
    }
    TIMEIIevads* ievads = RaditIMEIIevads(this, *Sesija.ZOVADE_DB, Sesija.LietotajaDati(),
                                          RakstitajaVeids::Parvietosana, Darbiba::Jauns);
    ievads->Izvele(this);
    // The same price, discount, rounding and certificate settings as in BtSavePRClick, so lines
    // written from the list follow the same choices as a single one.
    ParvRindasIestatijumi s;
    s.CenasTeksts = CenuIzvele->currentText();
    s.AtlaidesTeksts = shAtlaide->text();
    s.Apalot = opcija("ApalotUz2Zimem");
    s.SertAtlikums = Sesija.ISISERTARATLIK;
    try {
        ParvSertifikatuRindas(Sesija, m_rindasDati, precuGalva(), Sesija.LietotajaVards, s,
                              ievads->Sertifikati, [](const QString& t) { ui::msg().show(t); });
    } catch (const core::Error& e) {
        if (!RaditAtteikumu(*Sesija.ZOVADE_DB, e))
            MyErrorHandle(
                Sesija, QStringLiteral("To_parpav::SertifiktuIMEIpievienoanasarakstaveid1Click"),
                plTl("TParcenosana", "InsertInParcenosanaM1", "Saglabāt neizdevās, mēģinat vēlreiz !!!\n") +
                    e.message());
    }
    // the pending line goes: its goods are in the lines just written
    m_rinda = Stavoklis::Skatit;
    // This part also runs after an error, so the page goes back to viewing and shows the lines
    // that are actually stored.
    MakeO_PARPRCSQL();
    AtjaunotPrecuPogas();
    grdO_PARPRC->setFocus();
    RaditSummas();
}
