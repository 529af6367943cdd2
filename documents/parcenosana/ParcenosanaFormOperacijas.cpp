// The register's commands on whole acts and repricing by selection.
#include "common/data/Accessors.h"
#include "common/data/Kludas.h"
#include "common/data/MainFormDati.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/data/SakumaFaili.h"
#include "common/data/Tiesibas.h"
#include "common/data/Valodas.h"
#include "common/logi/IzkartojumaFails.h"
#include "common/output/Dizainers.h"
#include "common/output/DrukasFormas.h"
#include "common/output/DrukasSesija.h"
#include "common/output/Excelexport.h"
#include "common/output/UzlimjuDati.h"
#include "dialogs/JautajumuLogi.h"
#include "documents/parcenosana/AkcijuImportsXLSForm.h"
#include "documents/parcenosana/NobidesNodosana.h"
#include "documents/parcenosana/ParcenJautajumsVirselImportsForm.h"
#include "documents/parcenosana/ParcenosanaArAtlasiForm.h"
#include "documents/parcenosana/ParcenosanaAtmina.h"
#include "documents/parcenosana/ParcenosanaForm.h"
#include "documents/parcenosana/ParcenosanaOperacijas.h"
#include "platform/core/Clock.h"
#include "platform/core/Error.h"
#include "platform/proc/Proc.h"
#include "platform/ui/Busy.h"
#include "platform/ui/FileDialogs.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Messages.h"
#include "sesija/Kludas.h"
#include "sesija/Tiesibas.h"
#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>

namespace {

// The key is plain Latin-1, but the default text has Latvian letters and must be decoded as UTF-8,
// or they would come out garbled.
QString pfoTulkot(const char* atslega, const char* teksts) {
    return TranslateLine(QStringLiteral("Parcenosana"), QString::fromLatin1(atslega),
                         QString::fromUtf8(teksts));
}

// Only a Yes returns true; any other result of the question counts as a refusal.
bool pfoJa(const QString& jautajums) {
    return ui::msg().ask(jautajums, {}, ui::Yes | ui::No, ui::No, ui::Icon::Question) == ui::Yes;
}

} // namespace

// The operation asks its questions through the callback, so it decides when each one is needed
// while the window supplies only the wording. Failures arrive in two ways: a core::Error goes to
// MyErrorHandle, and a refusal comes back in r.kluda.
void TParcenosana::Atgriezeniskprcenoana2Click() {
    ParcenOperacija r;
    try {
        r = AtgriezeniskaParcenosana(
            Sesija, Dati->conn(), Sesija.LietotajaDati(), Sesija.FirmasDati(), Dati->TekosaisAkts(),
            LietotajaNodalas, TekPZNr, [](AtgriezJautajums j) {
                // Veikt gets the question about doing the repricing at all; any other value gets
                // the one about changing the selling prices in the classifier.
                if (j == AtgriezJautajums::Veikt)
                    return pfoJa(pfoTulkot("AtgriezenParcen1", "Vai tiešām vēlaties veikt atgriezenisko "
                                                               "pārcenošanu \n atlikumā esošajām precēm ?"));
                return pfoJa(pfoTulkot("AtgriezenParcen2", "Vai mainīt klasifikatorā pārdošanas cenas ?"));
            });
    } catch (const core::Error& e) {
        MyErrorHandle(Sesija, QStringLiteral("TParcenosana::Atgriezeniskprcenoana2Click"),
                      QString::fromUtf8(e.what()));
        return;
    }
    if (r.kluda) {
        ui::msg().show(r.kluda->zina);
        // The refusal names the control to focus as text. BtNodala is the one name acted on here;
        // with another name the focus stays where it is.
        if (r.kluda->fokuss == QLatin1String("BtNodala")) BtNodala->setFocus();
        return;
    }
    // An act number of 0 means there is no act to show, so the list is left as it was.
    if (r.akts != 0) MakeO_PAVADZSQL(r.akts, false);
}

void TParcenosana::Akcijuiekjonumurudzana2Click() {
    const int akts = Dati->TekosaisAkts();
    // Needs both a current act and the right to edit; otherwise the command ends without a
    // message.
    if (akts == 0 || !VarLabot) return;
    try {
        DzestAkcijuNumurus(Sesija, Dati->conn(), akts);
    } catch (const core::Error& e) {
        MyErrorHandle(Sesija, QStringLiteral("TParcenosana::Akcijuiekjonumurudzana2Click"),
                      QString::fromUtf8(e.what()));
        return;
    }
    // The same act number is passed back so that the reload is asked for the act just changed.
    MakeO_PAVADZSQL(akts, false);
}

void TParcenosana::Iezmtoprcenosanasaktuapvienosana1Click() {
    std::vector<int> akti;
    // The grid gives 64-bit keys while the merge takes int act numbers, hence the narrowing. The
    // list is passed on as marked, even when it is empty.
    for (qint64 k : grdO_PARCPV->markedKeys())
        akti.push_back(int(k));
    ParcenOperacija r;
    try {
        r = ApvienotAktus(Sesija, Dati->conn(), akti);
    } catch (const core::Error& e) {
        // nothing of the merge was kept
        ui::msg().show(pfoTulkot("IezimetParcen3", "Datus apvienot neizdevās !!!") + QLatin1Char('\n') +
                           QString::fromUtf8(e.what()),
                       {}, ui::Icon::Error);
        // There is no merged act to name after a failure, so the list is reloaded with 0. A
        // refusal in r.kluda, by contrast, leaves the list untouched.
        MakeO_PAVADZSQL(0, false);
        return;
    }
    if (r.kluda) {
        ui::msg().show(r.kluda->zina);
        return;
    }
    MakeO_PAVADZSQL(r.akts, true);
    ui::msg().show(pfoTulkot("IezimetParcen2", "Dati veiksmīgi apvienoti !!!"));
}

void TParcenosana::Koptvisamnodaukokam1Click() {
    if (!VarKopet) return;
    ParcenOperacija r;
    try {
        // The confirmation is passed in as a callback, so the copying function chooses the moment
        // to ask and gets the answer back as a bool.
        r = KopetNodaluZaram(Sesija, Dati->conn(), Dati->TekosaisAkts(), Sesija.LietotajaVards, [] {
            return pfoJa(pfoTulkot("Kopet3", "Vai tiešām vēlaties veikt kopēšanu ?"));
        });
    } catch (const core::Error& e) {
        MyErrorHandle(Sesija, QStringLiteral("TParcenosana::Koptvisamnodaukokam1Click"),
                      QString::fromUtf8(e.what()));
        return;
    }
    if (r.kluda) {
        ui::msg().show(r.kluda->zina);
        return;
    }
    // The flag follows the number: a returned act 57 gives (57, true), while 0 gives (0, false), a
    // plain reload.
    MakeO_PAVADZSQL(r.akts, r.akts != 0);
}

void TParcenosana::Prcenotaratlasi1Click() {
    if (TekAkts == 0) return;
    const ParcenGalva g = LasitGalvu(Dati->conn(), TekAkts);
    // The date comes from the header read through the connection, not from the edit field, and is
    // checked before the dialog opens so that no selection is made for a blocked day.
    if (!DienaNavBloketa(Sesija, g.DATUMS)) {
        ui::msg().show(
            pfoTulkot("Prcenotaratlasi1Click", "Datums ir bloķēts, pārcenošanu izdarīt nedrīkst !!!"));
        return;
    }
    TParcenosanaArAtlasi* d = GetParcenosanaArAtlasi(this, Sesija);
    // Must be set before showModal, since the dialog has to know its act while it runs.
    d->Akts = TekAkts;
    d->showModal(this);
    // Runs however the dialog was closed, as its result is not looked at.
    MakeO_PARCPRSQL();
}

void TParcenosana::IestatitDrukasPogu() {
    // Dati is tested first, so this can be called before the data object exists; the actions then
    // end up disabled.
    const bool akts = Dati && Dati->TekosaisAkts() != 0;
    for (const char* n :
         {"BtPrint", "Prcenoanasaktsakcijasatskaite1", "PrcenotszovadearakcijmablonsParcAkcijasqr21"})
        if (QAction* a = Darbiba(QString::fromLatin1(n))) a->setEnabled(Galva == Stavoklis::Skata && akts);
}

void TParcenosana::BtPrintClick() {
    DrukatAktu(1);
}

// Chooses the form by the kind of the current act and gives it either one act or a list. With no
// current act nothing is printed, even if acts are marked.
void TParcenosana::DrukatAktu(int artikulaNr) {
    const int akts = Dati->TekosaisAkts();
    if (akts == 0) return;
    // Any nonzero PZ_VEIDS in the current row counts as a promotion. Marked acts of another kind
    // do not affect the choice.
    const bool akcija = Dati->O_PARCPV.field(u"PZ_VEIDS").asInt() != 0;
    const std::unique_ptr<TDrukasForma> f = RaditDrukasFormu(
        akcija ? DrukasFormasVards("PrParcenAkcija") : DrukasFormasVards("PrParcen_1Rep"), Dati->conn());
    // No form means no preview, and no message from here.
    if (!f) return;
    UzstaditSesiju(*f, Sesija.LietotajaDati(), Sesija.FirmasDati());
    f->UzstaditParametru(QStringLiteral("ArtikulaNr"), artikulaNr);
    if (akcija) {
        f->UzstaditParametru(QStringLiteral("Akts"), akts);
    } else {
        QStringList akti;
        for (qint64 k : grdO_PARCPV->markedKeys())
            akti << QString::number(k);
        // Marks win over the current act: with 12 and 15 marked the parameter is "12,15"; with
        // none marked and act 57 current it is "57".
        if (akti.isEmpty()) akti << QString::number(akts);
        f->UzstaditParametru(QStringLiteral("Akti"), akti.join(QLatin1Char(',')));
    }
    f->QuickRep1.preview(this);
}

void TParcenosana::Prcenoanasaktsakcijasatskaite1Click() {
    if (Dati->TekosaisAkts() == 0) return;
    TArtikulaIzvele* d = RaditArtikulaIzvele(this);
    d->Izvele(this);
    DrukatAktu(d->Numurs());
}

void TParcenosana::Nobdenodefintajmcenm1Click() {
    atceltRindu(); // an unsaved line is dropped first
    IestatitRindasPogas();
    // The window is opened by name, so its class is not known here; the cast gives null for
    // anything that is not a ui::Form, and the command stops.
    auto* d = dynamic_cast<ui::Form*>(OpenWindow(Window("NobidesNoCenam"), this));
    if (!d) return;
    const int akts = Dati->TekosaisAkts();
    NobidesNodosana n;
    // Only a pointer to the connection is handed over; it stays owned by Dati, which must live as
    // long as the dialog uses it.
    n.savienojums = &Dati->conn();
    n.lietotajs = Sesija.LietotajaDati();
    n.firma = Sesija.FirmasDati();
    // The date is that of the current act, or today when there is none.
    n.datums = akts != 0 ? LasitGalvu(Dati->conn(), akts).DATUMS : core::today();
    n.veidotAktu = IrTiesibas(Sesija, QStringLiteral("14"), 2);
    // The data travels as a property, which spares this file the dialog's own class. It has to be
    // set before showModal.
    d->setProperty(NobidesNodosanaIpasiba, QVariant::fromValue(n));
    d->showModal(this);
    if (TekAkts != 0) MakeO_PARCPRSQL();
}

void TParcenosana::Ieliktprcenoszovadeatmi1Click() {
    // Cleared before the check below, so a closed data set leaves the memory empty instead of
    // keeping keys from an earlier act.
    AtminasRindas.clear();
    db::DataSet& ds = Dati->O_PARCPR;
    if (!ds.active()) return;
    for (int i = 0, n = ds.count(); i < n; ++i)
        AtminasRindas.push_back(ds.value(i, u"ISN").toInt64());
}

void TParcenosana::Iezmtszovadeieliktatmiprcenoanai1Click() {
    // Replaces the memory with the marked lines; with nothing marked, the memory becomes empty.
    AtminasRindas = grdO_PARCPR->markedKeys();
}

void TParcenosana::Prcenotnoatmiieliktmprecm1Click() {
    if (AtminasRindas.empty()) {
        ui::msg().show(pfoTulkot("ParcenoAtminas1", "Atmiņā nav ielikta neviena prece !!!"));
        return;
    }
    // Dropped only after the memory check, so an empty memory does not cost the user an unsaved
    // line.
    atceltRindu();
    QString kluda;
    // Problems come back as text in kluda, not as a result to branch on, so the lines are reloaded
    // whether or not there was a message.
    ParcenotNoAtminas(Dati->conn(), Sesija.LietotajaDati(), Sesija.FirmasDati(), TekAkts, AtminasRindas,
                      &kluda);
    if (!kluda.isEmpty()) ui::msg().show(kluda);
    MakeO_PARCPRSQL();
    IestatitRindasPogas();
    grdO_PARCPR->setFocus();
}

void TParcenosana::Prvietotatmiieliktsuztekooakcijasprcenoanasaktu1Click() {
    if (AtminasRindas.empty()) {
        ui::msg().show(pfoTulkot("ParcenoAtminas1", "Atmiņā nav ielikta neviena prece !!!"));
        return;
    }
    try {
        ParvietotAtminu(Dati->conn(), Sesija.LietotajaDati(), TekAkts, AtminasRindas);
    } catch (const TiesibuAtteikums& e) {
        ui::msg().show(e.message());
    } catch (const core::Error& e) {
        MyErrorHandle(Sesija,
                      QStringLiteral("TParcenosana::Prvietotatmiieliktsuztekooakcijasprcenoanasaktu1Click"),
                      QString::fromUtf8(e.what()));
    }
    // Neither handler returns, so the lines and buttons are refreshed after a failure too.
    MakeO_PARCPRSQL();
    IestatitRindasPogas();
    grdO_PARCPR->setFocus();
}

void TParcenosana::AkcijuimportsnoXLSXfaila1Click() {
    if (!VarJaunu) return;
    RaditAkcijuImportsXLS(this, Sesija)->showModal(this);
    // The list is reloaded whatever happened in the import dialog, and with 0 because no act
    // number comes back from it.
    MakeO_PAVADZSQL(0, false);
}

// Two answers are needed before anything is read: the file and the import options. Cancelling
// either one ends the command with nothing changed.
void TParcenosana::PrcenoanuimportsnoVirselXLSXfaila1Click() {
    if (!VarJaunu) return;
    const QString fails =
        ui::files().openFile(QStringLiteral("Kur atrodas EXCEL fails ?"),
                             QStringLiteral("XLSX faili (*.XLSX *.xlsx);;XLS faili (*.XLS *.xls)"));
    if (fails.isEmpty()) return;
    TParcenJautajumsVirselImports* j = RaditParcenJautajumsVirselImports(this);
    if (!j->Jautat()) return;
    VirselImportaRezultats r;
    try {
        // Lives only inside the try block, so the busy state ends before the handler or the later
        // code shows a message.
        ui::Busy busy;
        r = VirselImports(Sesija, Dati->conn(), Sesija.LietotajaDati(), Sesija.FirmasDati(), fails,
                          j->Izvele);
    } catch (const core::Error& e) {
        // a sheet refused whole wrote nothing: what and where is in the message
        ui::msg().show(e.message());
        return;
    }
    // Acts are reloaded only when repricing was among the chosen options. This comes before the
    // error check, so the list is also refreshed when the import reported errors.
    if (j->Izvele.parcenot) MakeO_PAVADZSQL(0, false);
    if (r.kludas.isEmpty()) {
        ui::msg().show(pfoTulkot("Imports1", "Imports pabeigts !!!"));
        return;
    }
    // When there are errors, they are saved to a file in the output folder and that file is opened
    // in place of the completion message.
    proc::openFile(SaglabatVirselKludas(r.kludas, DokumentuIzvade::Katalogs()));
}

// Gathers label data either for a whole act or for the marked lines, then prints through a layout
// file or the outside program.
void TParcenosana::DrukatUzlimes(ParcenUzlimjuVeids veids) {
    // ParcAkcijas takes the whole act, so marks are ignored for it and the empty-marking message
    // below does not apply.
    const std::vector<qint64> rindas =
        veids == ParcenUzlimjuVeids::ParcAkcijas ? std::vector<qint64>{} : grdO_PARCPR->markedKeys();
    if (veids != ParcenUzlimjuVeids::ParcAkcijas && rindas.empty()) {
        ui::msg().show(pfoTulkot("btPrintBrivPlZimeClick", "Nav iezīmētas zovade, kam drukāt !!!"));
        return;
    }
    const DizaineraZinojums zinot = [](const QString& t) { ui::msg().show(t); };
    const int akts = veids == ParcenUzlimjuVeids::ParcAkcijas ? Dati->TekosaisAkts() : TekAkts;
    // The department is read from the act's header; without an act it is 0.
    const int nodala = akts != 0 ? LasitGalvu(Dati->conn(), akts).ISNODALA : 0;
    if (veids == ParcenUzlimjuVeids::ParcAkcijas) {
        const QString izkartojums = IzkartojumaFails(QStringLiteral("ParcAkcijas.qr2"));
        if (izkartojums.isEmpty()) return;
        // The condition is on the act key instead of line keys. This branch returns before
        // PL_ZIMES_TIPS is looked at, so the layout is never sent to the outside program.
        const UzlimjuVaicajums dati =
            PlauktuZimjuDati(*Sesija.ZOVADE_DB, Sesija.LietotajaDati(), 5,
                             db::Condition().add(QStringLiteral("O_PARCPV.ISN"), db::Op::Equal, {akts}));
        QRDesignReport(*Sesija.ZOVADE_DB, dati, nullptr, 1, true, nodala, 0, izkartojums, {}, false, zinot);
        return;
    }
    // The In condition takes db::Value items, so the 64-bit line keys are converted one by one.
    std::vector<db::Value> atslegas(rindas.begin(), rindas.end());
    const UzlimjuVaicajums dati =
        PlauktuZimjuDati(*Sesija.ZOVADE_DB, Sesija.LietotajaDati(), 5,
                         db::Condition().add(QStringLiteral("O_PARCPR.ISN"), db::Op::In, atslegas));
    const bool pecDaudzuma = veids == ParcenUzlimjuVeids::Brivas ||
                             veids == ParcenUzlimjuVeids::Etiketes; // the outside program's count
    // Tested before a layout is chosen, so the user is not asked for a file that would go unused.
    // Brivas and Etiketes pass 0 here and the others 1.
    if (Sesija.PL_ZIMES_TIPS != 0) {
        CallAlternartPlZimes(*Sesija.ZOVADE_DB, Sesija.FirmasDati(), dati, 5, pecDaudzuma ? 0 : 1, zinot);
        return;
    }
    QString izkartojums;
    switch (veids) {
    case ParcenUzlimjuVeids::Brivas:
        // The free layout is the one kind where the user picks the file; cancelling ends the
        // command.
        izkartojums = ui::files().openFile(QStringLiteral("Kur atrodas plauktu zīmes/uzlīmes fails ?"),
                                           QStringLiteral("QR2 faili (*.qr2 *.QR2)"), SakumaMape());
        if (izkartojums.isEmpty()) return;
        break;
    case ParcenUzlimjuVeids::Etiketes:
        izkartojums = IzkartojumaFails(QStringLiteral("Etiketes.qr2"));
        break;
    case ParcenUzlimjuVeids::Plakats:
        izkartojums = IzkartojumaFails(QStringLiteral("AkcijuPlakats.qr2"));
        break;
    // Reached by PlauktuZimes alone, because ParcAkcijas has already returned above.
    default:
        izkartojums = IzkartojumaFails(QStringLiteral("PlauktuZimes2.qr2"));
    }
    // Covers the fixed layouts, for which IzkartojumaFails can give an empty name; nothing is
    // printed then.
    if (izkartojums.isEmpty()) return;
    // labels as many as each line's quantity; the others one a line
    QRDesignReport(*Sesija.ZOVADE_DB, dati, nullptr, veids == ParcenUzlimjuVeids::Etiketes ? 0 : 1, true,
                   nodala, 0, izkartojums, {}, false, zinot);
}
