/*
 * Carries out the menu and button commands of the transfer register: printing, copying, merging,
 * pricing, driver change and import. A command takes its transfers from the current row
 * (pdTekosa), the grid's marks or PrecuLapasPavadzime, the transfer of the lines page. It hands
 * the work to a Parv function or a print form, shows the text that comes back, and where data may
 * have changed reads the list or the lines again. Print forms come from ParvForma or
 * PavadzimesForma, which set the session first; the command then sets PavadzISN or PavadzSaraksts
 * before it runs the form.
 */
#include "Klasifikatori/preces/IzrakstSarakstsForm.h"
#include "common/aprekini/VidSvPasizm.h"
#include "common/data/Accessors.h"
#include "common/data/Kludas.h"
#include "common/data/MainFormDati.h"
#include "common/data/Tiesibas.h"
#include "common/data/Valodas.h"
#include "common/output/DrukasFormas.h"
#include "common/output/DrukasSesija.h"
#include "dialogs/JautajumuLogi.h"
#include "documents/parvietosana/ParvSoferaMainaForm.h"
#include "documents/parvietosana/ParvietosanaForm.h"
#include "platform/core/Error.h"
#include "platform/db/Sql.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/FileDialogs.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Messages.h"
#include "sesija/Kludas.h"
#include "sesija/Tiesibas.h"
#include "sesija/Vaicajumi.h"
#include "settings/LietotajaIzvelne.h"

#include <QAction>
#include <QMenuBar>
#include <set>

namespace {

int pdTekosa(const db::DataSet& d) {
    // The cast is there because the accessors are called on a non-const data set; nothing is
    // written through it. The active and row tests come first, so a closed or empty list gives 0,
    // which the commands read as "no current transfer".
    auto& ds = const_cast<db::DataSet&>(d);
    return ds.active() && ds.row() >= 0 ? ds.field(u"ISN").asInt() : 0;
}

// The copies asked in the copies dialog; 0 when the user chose not to print. A text that is no
// number gives 1.
int kopijuSkaits(QWidget* owner) {
    TGetPZSkaits* skaits = RaditGetPZSkaits(owner);
    if (skaits->Izvele(owner) != QDialog::Accepted || skaits->Nedrukat) return 0;
    bool ok = false;
    const int kopijas = skaits->shLabelCount->text().trimmed().toInt(&ok);
    // A number below 1 also becomes 1, so "0" typed in the box still prints one copy. Not printing
    // is asked for with Nedrukat or by closing the dialog without accepting it, and only those
    // give 0.
    return ok && kopijas >= 1 ? kopijas : 1;
}

// The list read again on `isn` with the same marks: the marked keys are looked up among the new rows
// (read further in blocks while some are still missing) without moving the current row.
void atjaunotArIezimem(To_parpav& r, int isn) {
    // The marks are copied before the list is read again, since they are looked up by key among
    // rows that may stand in other places afterwards.
    const std::vector<qint64> bija = r.grdO_PARPAV->markedKeys();
    r.MakeO_PAVADZSQL(isn, false);
    db::DataSet& ds = r.O_PARPAV;
    if (bija.empty() || !ds.active()) return;
    std::set<qint64> meklejamas(bija.begin(), bija.end());
    for (int rinda = 0; !meklejamas.empty();) {
        // Ends the search when the rows have run out. A marked key that is no longer in the list
        // is never found, so in that case the list is read to its end; otherwise reading stops
        // with the block that holds the last marked key.
        if (rinda >= ds.fetchedCount() && (ds.allFetched() || ds.fetchMore() == 0)) break;
        for (; rinda < ds.fetchedCount() && !meklejamas.empty(); ++rinda) {
            const db::Value k = ds.value(rinda, u"ISN");
            // erase gives 1 the first time a key is met, so the row is marked once and the set
            // shrinks; when it is empty both loops end.
            if (!k.isNull() && meklejamas.erase(k.toInt64())) r.grdO_PARPAV->markRow(rinda);
        }
    }
}

} // namespace

std::unique_ptr<TDrukasForma> To_parpav::ParvForma(const QString& vards) {
    // The one place where this window's print forms are made, so each gets the user's and the
    // firm's settings before any parameter. An empty pointer means there is no form to run, and
    // callers have to test for it.
    std::unique_ptr<TDrukasForma> f = RaditDrukasFormu(vards, *Sesija.ZOVADE_DB);
    if (f) UzstaditSesiju(*f, Sesija.LietotajaDati(), Sesija.FirmasDati());
    return f;
}

std::unique_ptr<TDrukasForma> To_parpav::PavadzimesForma(bool ainava) {
    // Sets what is the same for any waybill of this layout and leaves PavadzISN out. The caller
    // has to set that before each run, which lets one form print a whole row of marked transfers.
    std::unique_ptr<TDrukasForma> f = ParvForma(DrukasFormasVards("PrParvietPZ"));
    if (!f) return nullptr;
    // The printed lines follow the order now chosen for the lines grid.
    f->UzstaditParametru(QStringLiteral("RindasKartiba"), KartibaO_PARPRC);
    f->UzstaditParametru(QStringLiteral("VeidotXLS"), opcija("PapildusDBF"));
    f->UzstaditParametru(QStringLiteral("KartotPecGrupas"), opcija("KartotPecGrupas"));
    f->UzstaditParametru(QStringLiteral("KartotPecGrupas2Nos"), opcija("KartotPecGrupas2Nos"));
    f->QuickRep1.page.landscape = ainava;
    return f;
}

void To_parpav::DrukatPavadzimi(bool ainava) {
    // The key is kept in a local because the list is read again after the preview and has to
    // return to the same transfer.
    const int isn = pdTekosa(O_PARPAV);
    if (isn == 0) return;
    const std::unique_ptr<TDrukasForma> f = PavadzimesForma(ainava);
    if (!f) return;
    f->UzstaditParametru(QStringLiteral("PavadzISN"), isn);
    f->QuickRep1.preview(this);
    // a print from the preview may have locked it
    MakeO_PAVADZSQL(isn, false);
}

void To_parpav::BtKopetClick() {
    const int isn = pdTekosa(O_PARPAV);
    // the button is grey without the right; a shortcut or a stale state still meets this check
    if (isn == 0 || !TiesJauns || AtteiktAizturetaFirma(*Sesija.ZOVADE_DB)) return;
    if (ui::msg().ask(TranslateLine(QStringLiteral("o_parpav"), QStringLiteral("BtKopetClick1"),
                                    QStringLiteral("Vai tiešām vēlaties kopēt šo pavadzīmi ?")),
                      {}, ui::Yes | ui::No, ui::No) != ui::Yes)
        return;
    // The result can carry a message, a new key and skipped lines at once. Isn 0 means no copy was
    // made, so the list stays as it was; a copy with skipped lines is still a copy, and the clerk
    // is told which goods are absent from it.
    const ParvKopija k =
        ParvKopet(Sesija, isn, LietotajaNodalas, Sesija.LietotajaVards, Sesija.AutoSavienojums());
    if (!k.Zinojums.isEmpty()) ui::msg().show(k.Zinojums);
    if (k.Isn == 0) return;
    // The list moves to the new transfer before the skipped lines are named, so the message
    // appears over the copy it speaks of.
    MakeO_PAVADZSQL(k.Isn, false);
    AtjaunotGalvasPogas();
    if (!k.Izlaistas.isEmpty())
        ui::msg().show(TranslateLine(QStringLiteral("o_parpav"), QStringLiteral("NavKopetas1"),
                                     QStringLiteral("Nepietiek atlikuma, nav kopētas rindas:\n%1"),
                                     {k.Izlaistas.join(QLatin1Char('\n'))}));
}

void To_parpav::BtPrintClick() {
    const int isn = pdTekosa(O_PARPAV);
    if (isn == 0) return;
    // only a transfer that may be changed now is merged; any other prints as it is
    if (opcija("PirmsDrukasApvienot")) ApvienotAtkartotosArtikulus(Sesija, isn);
    DrukatPavadzimi(false);
}

void To_parpav::Druktpavadzmesvismiezmtajm1Click() {
    // The marks are copied up front because locate moves the current row during the run. With none
    // marked nothing is printed, and the current row is not taken in their place.
    std::vector<qint64> iezimetas = grdO_PARPAV->markedKeys();
    if (iezimetas.empty()) return;
    const int kopijas = kopijuSkaits(this);
    if (kopijas == 0) return;
    // One form serves the whole run; between transfers only PavadzISN changes.
    const std::unique_ptr<TDrukasForma> f = PavadzimesForma(false);
    if (!f) return;
    f->QuickRep1.printer.copies = kopijas;
    int pedeja = 0;
    for (const qint64 isn : iezimetas) {
        O_PARPAV.locate(u"ISN", int(isn));
        f->UzstaditParametru(QStringLiteral("PavadzISN"), int(isn));
        f->QuickRep1.print(kopijas);
        pedeja = int(isn);
    }
    // One reading after the loop is enough for all the printed transfers. It ends on the last one
    // printed, with the marks put back so that the same set can be used by another command.
    atjaunotArIezimem(*this, pedeja);
}

void To_parpav::Cenunesakritbasatskaite1Click() {
    const int isn = pdTekosa(O_PARPAV);
    if (isn == 0) return;
    const std::unique_ptr<TDrukasForma> f = ParvForma(DrukasFormasVards("PrCenuParbaude"));
    if (!f) return;
    f->UzstaditParametru(QStringLiteral("PavadzISN"), isn);
    // asked once the preview closes; a run that failed shows no preview and asks nothing
    f->QuickRep1.afterPreview = [isn, &sesija = Sesija] {
        ParvPiedavatParcenosanu(sesija, isn, sesija.FirmasDati(), sesija.LietotajaVards);
    };
    // The follow-up above has to be in place before this call. It holds the key by value and the
    // session by reference, so it depends on neither the form nor the current row.
    f->QuickRep1.preview(this);
}

void ParvPiedavatParcenosanu(TMainFormDati& sesija, int parvietosana, const FirmasIestatijumi& firma,
                             const QString& lietotajs) {
    // The offer is left out silently when the user may not create a repricing or when the firm has
    // PARDCENASAR set; the price report itself has been shown by then.
    if (!VarRakstit(sesija.LietotajaDati(), RakstitajaVeids::Parcenosana, Darbiba::Jauns) ||
        firma.PARDCENASAR)
        return;
    if (ui::msg().ask(TranslateLine(QStringLiteral("PrCenuParbaude"),
                                    QStringLiteral("QuickRep1AfterPreviewQ1"),
                                    QStringLiteral("Vai veikt pārcenošanu un preču saraksta cenu maiņu ?")),
                      {}, ui::Yes | ui::No, ui::No) != ui::Yes)
        return;
    // The questions that come up during the repricing are passed in as a function, so
    // ParvParcenotNesakritibas needs no window of its own. Any answer but Yes counts as No.
    ParvParcenotNesakritibas(sesija, parvietosana, lietotajs, [](const QString& jautajums) {
        return ui::msg().ask(jautajums, {}, ui::Yes | ui::No, ui::No) == ui::Yes;
    });
}

void To_parpav::SanemtaSalidzinajums1Click() {
    const std::vector<qint64> iezimetas = grdO_PARPAV->markedKeys();
    // One report covers all the marked transfers together, so there is no current row to fall back
    // on and an empty marking gets a message.
    if (iezimetas.empty()) {
        ui::msg().show(TranslateLine(QStringLiteral("o_parpav"), QStringLiteral("SanemtaSalidzin1"),
                                     QStringLiteral("Nav atzīmētas pavadzīmes izdrukai !!!")));
        return;
    }
    const std::unique_ptr<TDrukasForma> f = ParvForma(DrukasFormasVards("PrParvSalidzinajums"));
    if (!f) return;
    // The keys go in as a bracketed list. With nothing marked the brackets would be empty, which
    // is not valid after IN in SQL; the test above rules that out.
    f->UzstaditParametru(QStringLiteral("PavadzSaraksts"),
                         QLatin1Char('(') + db::keyListSql(iezimetas) + QStringLiteral(") "));
    f->QuickRep1.preview(this);
}

void To_parpav::RaditParvFormu(const DrukasFormasVards& forma, int cenuVeids) {
    const int isn = pdTekosa(O_PARPAV);
    if (isn == 0) return;
    const std::unique_ptr<TDrukasForma> f = ParvForma(forma);
    if (!f) return;
    f->UzstaditParametru(QStringLiteral("PavadzISN"), isn);
    // A cenuVeids of 0 leaves the parameter unset rather than setting it to 0, so a form that
    // knows no price kinds is not handed one.
    if (cenuVeids > 0) f->UzstaditParametru(QStringLiteral("CenuVeids"), cenuVeids);
    f->QuickRep1.preview(this);
}

void To_parpav::NorakstanasaktsiepirkumacensbezPVN1Click() {
    // The purchase prices are refused here, before a form is made, and with a message, because the
    // menu item can be chosen without the right to see them.
    if (Sesija.NERADITIEPCENU) {
        ui::msg().show(
            TranslateLine(QStringLiteral("o_parpav"), QStringLiteral("NorakstAktsIepCenas1"),
                          QStringLiteral("Jums nav tiesības veidot atskaiti iepirkumu cenās !!!")));
        return;
    }
    RaditParvFormu(DrukasFormasVards("PrNorakstAkts"), 1);
}

void To_parpav::AkcizesPavadzimes(const DrukasFormasVards& forma) {
    // A current row is required even when other rows are marked: it is the row that gets marked
    // when none is, and the first value of the key the list returns to.
    const int tekosa = pdTekosa(O_PARPAV);
    if (tekosa == 0) return;
    // with none marked the current one is marked, and stays so
    if (grdO_PARPAV->markedKeys().empty()) grdO_PARPAV->markRow(O_PARPAV.row());
    const std::unique_ptr<TDrukasForma> f = ParvForma(forma);
    if (!f) return;
    // This parameter is given to the alcohol layout alone; the other layouts that come through
    // here run without it.
    if (forma == QLatin1String("PrParvAlkoholaPZ"))
        f->UzstaditParametru(QStringLiteral("KartotPecGrupas2Nos"), opcija("KartotPecGrupas2Nos"));
    int pedeja = tekosa;
    for (const qint64 isn : grdO_PARPAV->markedKeys()) {
        O_PARPAV.locate(u"ISN", int(isn));
        f->UzstaditParametru(QStringLiteral("PavadzISN"), int(isn));
        f->QuickRep1.preview(this);
        pedeja = int(isn);
    }
    // The previews are done by now, and the list is read once for all of them, ending on the
    // transfer previewed last.
    atjaunotArIezimem(*this, pedeja);
}

void To_parpav::Druktpavadzmesvismiezmtajmstandartaalkohola1Click() {
    const std::vector<qint64> iezimetas = grdO_PARPAV->markedKeys();
    if (iezimetas.empty()) return;
    const int kopijas = kopijuSkaits(this);
    if (kopijas == 0) return;
    const std::unique_ptr<TDrukasForma> alkohols = ParvForma(DrukasFormasVards("PrParvAlkoholaPZ"));
    const std::unique_ptr<TDrukasForma> standarta = PavadzimesForma(false);
    // Both layouts are made before the first waybill is printed. If either is unavailable nothing
    // is printed, so a mixed set cannot stop halfway for want of a layout.
    if (!alkohols || !standarta) return;
    alkohols->UzstaditParametru(QStringLiteral("KartotPecGrupas2Nos"), opcija("KartotPecGrupas2Nos"));
    alkohols->QuickRep1.page.landscape = false;
    int pedeja = 0;
    for (const qint64 isn : iezimetas) {
        O_PARPAV.locate(u"ISN", int(isn));
        // a waybill with any alcoholic line goes on the alcohol layout, which locks nothing
        TDrukasForma* f = ParvIrAlkohols(Sesija, int(isn)) ? alkohols.get() : standarta.get();
        // The copies are set again on each pass because the form changes from waybill to waybill;
        // whichever one is chosen must carry the number.
        f->QuickRep1.printer.copies = kopijas;
        f->UzstaditParametru(QStringLiteral("PavadzISN"), int(isn));
        f->QuickRep1.print(kopijas);
        pedeja = int(isn);
    }
    atjaunotArIezimem(*this, pedeja);
}

void To_parpav::Konfiguresana1Click() {
    TIzvelnesKonfig* k = RaditIzvelnesKonfig(this, *Sesija.ZOVADE_DB, Sesija.LietotajaVards);
    // The menu to configure and the column that keeps its settings have to be set before the
    // dialog is shown.
    k->Izvelne = MainMenu;
    k->Kolonna = QStringLiteral("MENU_O_PARPAV");
    k->showModal(this);
}

void To_parpav::Apvienotiezmtspavadzmes1Click() {
    // The current row is the transfer that takes in the marked ones. Its key is read before the
    // question and used again for the list, so the choice of row decides what remains.
    const int merkis = pdTekosa(O_PARPAV);
    if (merkis == 0) {
        ui::msg().show(TranslateLine(QStringLiteral("o_parpav"), QStringLiteral("ApvienotIzemetos1"),
                                     QStringLiteral("Nav izvēlēta pavadzīme, kurā ievietot zovade !!!")));
        return;
    }
    if (ui::msg().ask(TranslateLine(QStringLiteral("o_parpav"), QStringLiteral("ApvienotIzemetos3"),
                                    QStringLiteral("Vai tiešām vēlaties apvienot iezīmētās pavadzīmes ?")),
                      {}, ui::Yes | ui::No, ui::No) != ui::Yes)
        return;
    std::vector<int> iezimetas;
    for (const qint64 k : grdO_PARPAV->markedKeys())
        iezimetas.push_back(int(k));
    // An empty text means the merge was done, and anything else is the reason it was refused. The
    // list is read again in both cases.
    const QString atteikums = ParvApvienot(Sesija, merkis, iezimetas);
    ui::msg().show(atteikums.isEmpty()
                       ? TranslateLine(QStringLiteral("o_parpav"), QStringLiteral("ApvienotIzemetos2"),
                                       QStringLiteral("Pavadzīmes apvienotas"))
                       : atteikums);
    MakeO_PAVADZSQL(merkis, false);
}

void To_parpav::PrecuCenasNoIepirkuma(bool pardCenas) {
    const int isn = pdTekosa(O_PARPAV);
    if (isn == 0 || !TiesLabot) return;
    // The cost calculator is made on first use and kept in the shared pointer, so later calls use
    // the same one.
    if (!VidSvPasizm) VidSvPasizm = std::make_unique<TVidSvPasizm>(*Sesija.ZOVADE_DB);
    if (const QString a = ParvCenasNoIepirkuma(Sesija, isn, pardCenas, *VidSvPasizm); !a.isEmpty()) {
        ui::msg().show(a);
        return;
    }
    // Page 1 shows the lines, so there the lines and sums are read again; on the other page the
    // list is. A refusal has returned earlier and leaves the screen as it is.
    if (Pavadzimes->currentIndex() == 1) {
        MakeO_PARPRCSQL();
        RaditSummas();
    } else {
        MakeO_PAVADZSQL(isn, false);
    }
    if (!pardCenas)
        ui::msg().show(TranslateLine(QStringLiteral("o_parpav"), QStringLiteral("PrintIepCena1"),
                                     QStringLiteral("Iepirkuma cenas pārrēķinātas !!!")));
}

void To_parpav::btAtlaideClick() {
    // The discount goes to the transfer whose lines are on the page, which is kept apart from the
    // current row of the list.
    const int isn = PrecuLapasPavadzime;
    if (isn == 0) return;
    bool ok = false;
    // A decimal comma is taken as a point, so "2,5" gives 2.5. The outcome is held in ok and
    // judged further down.
    const double p = shAtlaide->text().trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    // the day and lock are checked before the text, as a clerk expects the reason first
    if (const QString a = ParvAtlaide(Sesija, isn, 0); !a.isEmpty()) {
        ui::msg().show(a);
        return;
    }
    if (!ok || p == 0) return;
    if (ui::msg().ask(TranslateLine(QStringLiteral("o_parpav"), QStringLiteral("btAtlaideClick3"),
                                    QStringLiteral("Vai pievienot atlaidi visai P/Z ?")),
                      {}, ui::Yes | ui::No, ui::No) != ui::Yes)
        return;
    if (const QString a = ParvAtlaide(Sesija, isn, p); !a.isEmpty()) ui::msg().show(a);
    grdO_PARPRC->setFocus();
    // The lines and sums are read again even after a refusal, so the page shows what is stored.
    MakeO_PARPRCSQL();
    RaditSummas();
}

void To_parpav::Maintautooferiiezmtajmpavadzmm1Click() {
    const std::vector<qint64> iezimetas = grdO_PARPAV->markedKeys();
    if (iezimetas.empty()) {
        ui::msg().show(
            TranslateLine(QStringLiteral("o_parpav"), QStringLiteral("MainaSoferi1"),
                          QStringLiteral("Jābūt iezīmētai vismaz vienai pavadzīmei, lai mainītu !!!")));
        return;
    }
    // The dialog is made once and used again; this window is its parent. The transfer is set on it
    // before each showing.
    if (!SoferaMaina) SoferaMaina = new TParvSoferaMaina(this, Sesija);
    int pedeja = 0;
    for (const qint64 isn : iezimetas) {
        O_PARPAV.locate(u"ISN", int(isn));
        pedeja = int(isn);
        SoferaMaina->Parvietosana = pedeja;
        SoferaMaina->showModal(this);
        // Stopping leaves the remaining marked transfers untouched. pedeja is already set, so the
        // list returns to the transfer that was shown last.
        if (SoferaMaina->Apturet) break;
    }
    MakeO_PAVADZSQL(pedeja, false);
}

void To_parpav::Attrtprbaudesdaudzumu1Click() {
    std::vector<int> iezimetas;
    for (const qint64 k : grdO_PARPAV->markedKeys())
        iezimetas.push_back(int(k));
    // The question is put only when something is marked and the user may edit. Otherwise the call
    // below is made at once, and the text it returns is shown.
    if (!iezimetas.empty() && TiesLabot &&
        ui::msg().ask(TranslateLine(QStringLiteral("o_parpav"), QStringLiteral("AttiritParbDaudzumu2"),
                                    QStringLiteral("Vai tīešām vēlaties dzēst pārbaudes daudzumu ?")),
                      {}, ui::Yes | ui::No, ui::No) != ui::Yes)
        return;
    if (const QString a = ParvAttiritParbaudi(Sesija, iezimetas); !a.isEmpty()) ui::msg().show(a);
}

void To_parpav::Prvietoananosaraksta1Click() {
    const ParvRindasGalva g = ParvRinduGalva(Sesija, PrecuLapasPavadzime);
    if (g.Isn == 0 || !TiesJauns || AtteiktAizturetaFirma(*Sesija.ZOVADE_DB)) return;
    // the day and lock first, so nothing is picked for a transfer that cannot take it
    if (const QString a = ParvNoSaraksta(Sesija, g, Sesija.LietotajaVards, {}, nullptr); !a.isEmpty()) {
        ui::msg().show(a);
        return;
    }
    TIzrakstSaraksts* s = CreateIzrakstSaraksts(this, Sesija);
    s->Rezims = 2;
    s->NodalaISN = g.NodalaNo;
    s->KlientsISN = 0;
    // Prices are proposed by the price code of the receiving department, while the goods are
    // picked from the sending one. A department with no code, or with 0, uses price 1.
    const int cenkods = db::scalar<int>(GalvenaisSavienojums(Sesija),
                                        QStringLiteral("SELECT CENKODS FROM N_DEPART WHERE ISN = :N"),
                                        {{"N", g.NodalaUz}}, 0);
    s->CenasNumurs = cenkods > 0 ? cenkods : 1;
    s->showModal(this);
    // The picks are copied out before the dialog's list is cleared, since they are read from that
    // list.
    std::vector<ParvSarakstaIeraksts> ieraksti;
    for (const IzveletaPrece& i : s->Izvele.Izvele())
        ieraksti.push_back({i.ZovadeISN, 0, i.Daudzums, i.Cena});
    s->NotiritSarakstu();
    QStringList izlaistas;
    try {
        if (const QString a = ParvNoSaraksta(Sesija, g, Sesija.LietotajaVards, ieraksti, &izlaistas);
            !a.isEmpty())
            ui::msg().show(a);
    } catch (const core::Error& e) {
        ui::msg().show(e.message());
    }
    // Also reached after an error, because the page has to show what is stored whether or not the
    // insert went through.
    MakeO_PARPRCSQL();
    RaditSummas();
    if (!izlaistas.isEmpty())
        ui::msg().show(TranslateLine(QStringLiteral("o_parpav"), QStringLiteral("NavIevietotas1"),
                                     QStringLiteral("Nepietiek atlikuma, nav ievietotas rindas:\n%1"),
                                     {izlaistas.join(QLatin1Char('\n'))}));
}

void To_parpav::NoMirdex1Click() {
    const ParvRindasGalva g = ParvRinduGalva(Sesija, PrecuLapasPavadzime);
    if (g.Isn == 0 || !TiesJauns || AtteiktAizturetaFirma(*Sesija.ZOVADE_DB)) return;
    reg::RegKey k;
    const QString atslega = reg::root() + QStringLiteral("\\Mirdex");
    // The key is opened without being created, and the value is read only if it exists, so the
    // first use simply proposes nothing. The value holds the whole path of the file chosen last,
    // although it is called Katalogs.
    const QString iepriekseja = k.openKey(atslega, false) && k.valueExists(QStringLiteral("Katalogs"))
                                    ? k.readString(QStringLiteral("Katalogs"))
                                    : QString();
    const QString fails = ui::files().openFile(QStringLiteral("Kur atrodas fails MIRDEX.BAR ?"),
                                               QStringLiteral("Mirdex faili (*.BAR)"), iepriekseja);
    // Cancel imports nothing
    if (fails.isEmpty()) return;
    try {
        reg::RegKey w;
        w.openKey(atslega, true);
        w.writeString(QStringLiteral("Katalogs"), fails);
    } catch (const core::Error&) {
        // an unwritable settings file only loses the proposal
    }
    ParvBarIznakums iz;
    // An exception is turned into the result's message, so a failed import goes the same way as a
    // finished one: the lines are read again, then one box shows the texts.
    try {
        iz = ParvImportetBar(Sesija, g, Sesija.LietotajaVards, fails);
    } catch (const core::Error& e) {
        iz.Zinojums = e.message();
    }
    MakeO_PARPRCSQL();
    RaditSummas();
    grdO_PARPRC->setFocus();
    QStringList teksts;
    if (!iz.Zinojums.isEmpty()) teksts << iz.Zinojums;
    if (iz.Neatrastas > 0)
        teksts << QStringLiteral("Nav atrastas %1 rindas, tās ierakstītas failā NEIEGAJA.BAR")
                      .arg(iz.Neatrastas);
    if (!teksts.isEmpty()) ui::msg().show(teksts.join(QLatin1Char('\n')));
}

void To_parpav::Pavadzmjukopanauzdisketes1Click() {
    // Each key is followed by a comma, the last one too: marks 12 and 15 give "12,15,". With
    // nothing marked the text is empty and the dialog still opens.
    QString saraksts;
    for (const qint64 k : grdO_PARPAV->markedKeys())
        saraksts += QString::number(k) + QLatin1Char(',');
    AtvertUzDisketes(this, {saraksts, 2});
}

void To_parpav::Datusaemananodisketes1Click() {
    // it writes new transfers: the new right, checked here too against a stale menu state
    if (!TiesJauns) return;
    const QString atslega = reg::root() + QStringLiteral("\\ZovadeKlasif");
    reg::RegKey k;
    const QString iepriekseja = k.openKey(atslega, false) && k.valueExists(QStringLiteral("IMPORTDir"))
                                    ? k.readString(QStringLiteral("IMPORTDir"))
                                    : QString();
    const QString fails = ui::files().openFile(QStringLiteral("PAVADZIMES.XLSX"),
                                               QStringLiteral("XLSX faili (*.XLSX)"), iepriekseja);
    if (fails.isEmpty()) return;
    try {
        reg::RegKey w;
        w.openKey(atslega, true);
        w.writeString(QStringLiteral("IMPORTDir"), fails);
    } catch (const core::Error&) {
        // an unwritable settings file only loses the proposal
    }
    ParvXlsxIznakums iz;
    // The workbook is read inside the try as well, so an unreadable file and a failed insert are
    // reported in the same way. After either, iz stays empty and no refusals are listed.
    try {
        iz = ParvImportetXlsx(Sesija, Sesija.LietotajaDati(),
                              LasitPavadzimesXlsx(fails, PavXlsxVeids::Parvietosanas));
    } catch (const core::Error& e) {
        MyErrorHandle(Sesija, QStringLiteral("To_parpav::Datusaemananodisketes1Click"),
                      TranslateLine(QStringLiteral("To_parpav"),
                                    QStringLiteral("Datusaemananodisketes1ClickM1"),
                                    QStringLiteral("Neizdevās pievienot !!!\n")) +
                          e.message());
    }
    // Several transfers may have been added, so the list is read with key 0 instead of the key of
    // one of them.
    MakeO_PAVADZSQL(0, false);
    if (!iz.Atteiktas.isEmpty()) ui::msg().show(iz.Atteiktas.join(QLatin1Char('\n')));
}
