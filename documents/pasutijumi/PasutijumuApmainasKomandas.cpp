// The order list's exchange items: orders to VISION, every client's delivery partners to VISION, and
// the clients' order files from their FTP folders, the Fimkor transport orders, the Virsel department
// matrix and the Pemblor e-shop orders from workbooks.
#include "common/data/MainFormDati.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/data/Valodas.h"
#include "common/output/Excelexport.h"
#include "documents/pasutijumi/PasutijumiFiltrsForm.h"
#include "documents/pasutijumi/PasutijumiForm.h"
#include "documents/pasutijumi/PasutijumuEquinox.h"
#include "documents/pasutijumi/PasutijumuFTP.h"
#include "documents/pasutijumi/PasutijumuImportsFimkor.h"
#include "documents/pasutijumi/PasutijumuImportsPemblor.h"
#include "documents/pasutijumi/PasutijumuImportsVirsel.h"
#include "documents/pasutijumi/PasutijumuVision.h"
#include "platform/core/Clock.h"
#include "platform/core/Error.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/Actions.h"
#include "platform/ui/Busy.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Messages.h"
#include <QAction>
#include <QFileInfo>

// Connects the exchange commands to their handlers and enters them in m_savienotas, the set of
// wired commands. Komandas must already exist. The Equinox command gets its handler in every case
// but enters the set only when an exchange interface is set, so its handler checks for the
// interface again.
void TPasutijumi::ApmainasKomandas() {
    Komandas->on(QStringLiteral("EksportsVision"), [this] { PastjumueksportsuzVISION1Click(); });
    m_savienotas.insert(Komanda(QStringLiteral("EksportsVision")));
    Komandas->on(QStringLiteral("EksportsEquinox"), [this] { PasutijumaeksportsuzEquinoxClick(); });
    // only a program that set the warehouse exchange can send there
    if (IestatitaEquinoxSaskarne()) m_savienotas.insert(Komanda(QStringLiteral("EksportsEquinox")));
    Komandas->on(QStringLiteral("KlientiVision"), [this] { VisuklientusarakstusttuzVISION1Click(); });
    m_savienotas.insert(Komanda(QStringLiteral("KlientiVision")));
    Komandas->on(QStringLiteral("DatiNoFTP"), [this] { DatusaemananoFTP1Click(); });
    m_savienotas.insert(Komanda(QStringLiteral("DatiNoFTP")));
    Komandas->on(QStringLiteral("NoFimkorXls"), [this] { PastjumusaemananoFimkorXLSfaila1Click(); });
    m_savienotas.insert(Komanda(QStringLiteral("NoFimkorXls")));
    Komandas->on(QStringLiteral("NoVirselXls"), [this] { PastjumuimportsnoVirselXLSfaila1Click(); });
    m_savienotas.insert(Komanda(QStringLiteral("NoVirselXls")));
    Komandas->on(QStringLiteral("NoPemblorXlsx"), [this] { PastjumuimportsnoPemblorXLSXfaila1Click(); });
    m_savienotas.insert(Komanda(QStringLiteral("NoPemblorXlsx")));
}

// Asks for a workbook, imports it as a job with progress, then reloads the order list. Messages
// from the import come back through the callback passed to it.
void TPasutijumi::PastjumusaemananoFimkorXLSfaila1Click() {
    TPasutijumiDati::ImportaFails& d = PasutijumiDati->GetImportFile;
    // The file chooser object belongs to the data module and is shared by the import handlers, so
    // each one sets the name, extension, filter and title again; otherwise the previous import's
    // values would remain.
    d.FileName.clear();
    d.DefaultExt = QStringLiteral("XLS");
    d.Filter = QStringLiteral("EXCEL faili|*.XLS");
    d.Title = QStringLiteral("Kur atrodas EXCEL fails ?");
    const QString fails = d.Execute();
    // An empty name means no file was chosen; the handler ends before any import or reload.
    if (fails.isEmpty()) return;
    ui::runJob(this, QFileInfo(fails).fileName(), [&](ui::IProgress& p) {
        ImportsNoFimkor(
            PasutijumiDati->conn(), Sesija.LietotajaDati(), fails,
            [](const QString& t) { ui::msg().show(t); }, p);
    });
    MakeO_PAVADZSQL(0, false);
    grdO_PASPAV->setFocus();
}

namespace {

// The list after a workbook import: every client, department, agent and second client, any delivery term,
// approval, kind and transport calculation, no invoice filter, no number.
void pmImportaFiltrs(PasutijumuFiltrs& f) {
    f.NrPavadz.clear();
    f.chkPasTerm = true;
    f.CheckDepart = true;
    f.chkAgents = true;
    f.chkOtrsKlients = true;
    f.chkBezSanRekiniem = false;
    f.chkBezIzrakstRekini = false;
    f.ApstiprNeapstipr = 0;
    f.rdPasutVeids = 0;
    f.rdTranspApr = 0;
}

} // namespace

void TPasutijumi::PastjumuimportsnoVirselXLSfaila1Click() {
    db::DataSet& g = PasutijumiDati->O_PAVADZ;
    // An edit still open on the header is dropped first, so its unsaved changes are lost. After
    // that the current row is a stored order that can serve as the template, or there is none and
    // the handler stops.
    if (g.editing()) g.cancel();
    const int veidne = TekosaisPasutijums();
    if (!veidne) return;
    const QString atslega = reg::root() + QStringLiteral("\\PasutijumiOrder");
    TPasutijumiDati::ImportaFails& d = PasutijumiDati->GetImportFile;
    d.FileName.clear();
    {
        reg::RegKey k;
        // Opened without creating the key: on the first use the name simply stays empty and the
        // chooser offers no file.
        if (k.openKey(atslega, false)) d.FileName = k.readString(QStringLiteral("Virsel_XLS"));
    }
    d.DefaultExt = QStringLiteral("*.XLS");
    d.Filter = QStringLiteral("XLS faili|*.XLS");
    d.Title = QStringLiteral("Kur novietots XLS fails ?");
    const QString fails = d.Execute();
    if (fails.isEmpty()) return;
    {
        reg::RegKey k;
        k.openKey(atslega, true);
        // Stored before the import runs, so the same file is offered next time even if the import
        // fails.
        k.writeString(QStringLiteral("Virsel_XLS"), fails);
    }
    // Taken from the template order while the list still stands on it; the reload below replaces
    // the rows.
    const QDate datums = g.field(u"DATUMS").asDate();
    const int klients = g.field(u"ISKLIENT").asInt();
    VirselImportaIznakums r;
    // The job fills r through a reference and r is read right after the call, so this relies on
    // runJob returning only once the job has ended.
    const bool sakts = ui::runJob(this, QFileInfo(fails).fileName(), [&](ui::IProgress& p) {
        r = ImportsNoVirsel(
            PasutijumiDati->conn(), Sesija.LietotajaDati(), fails, veidne, core::today(),
            [](const QString& t) { ui::msg().show(t); }, p);
    });
    if (PasutijumiFiltrs) {
        PasutijumuFiltrs f = PasutijumiFiltrs->Filtrs();
        pmImportaFiltrs(f);
        // The period becomes the template's single day: for an order of 5 March both ends are 5
        // March, whatever period was set before. With CheckKlienti off, the list is limited to the
        // template's client.
        f.DatumsNo = datums;
        f.DatumsLidz = datums;
        f.Klients = klients;
        f.CheckKlienti = false;
        PasutijumiFiltrs->IestatitFiltru(f);
    }
    MakeO_PAVADZSQL(0, false);
    // The closing message needs both a job that ran and a result not marked as interrupted; the
    // list is reloaded in either case.
    if (sakts && !r.partraukts)
        ui::msg().show(TranslateLine(QStringLiteral("PasutijumuApmainasKomandas"),
                                     QStringLiteral("ImportsnoXLSfailapabeigts1"),
                                     QStringLiteral("Imports no XLS faila pabeigts !!!")));
}

// Works from a new order still being entered, which supplies the department, agent, dates and
// series for the imported ones. PemblorNevarSakt returns the reason why the import cannot start,
// and an empty text lets it go on.
void TPasutijumi::PastjumuimportsnoPemblorXLSXfaila1Click() {
    db::DataSet& g = PasutijumiDati->O_PAVADZ;
    const QString kapec = PemblorNevarSakt(g.state() == db::DataSet::State::Insert,
                                           g.field(u"ISNODALA").asInt(), g.field(u"ISAGENTS").asInt());
    if (!kapec.isEmpty()) {
        ui::msg().show(kapec);
        return;
    }
    // The values are copied out before the cancel, which discards the record they are read from.
    PemblorSakums s;
    s.nodala = g.field(u"ISNODALA").asInt();
    s.agents = g.field(u"ISAGENTS").asInt();
    s.datums = g.field(u"DATUMS").asDate();
    s.piegade = g.field(u"DAT_PIEGADE").asDate();
    s.serija = g.field(u"PZ_SERIJA").asString();
    g.cancel();
    // The buttons are set again because the header has just left insert mode. This comes before
    // the file is chosen, so closing the chooser does not bring the new order back.
    IestatitPasutijumaPogas();
    TPasutijumiDati::ImportaFails& d = PasutijumiDati->GetImportFile;
    d.FileName.clear();
    d.DefaultExt = QStringLiteral("*.XLSX");
    d.Filter = QStringLiteral("XLSX faili|*.XLSX");
    d.Title = QStringLiteral("Kur novietots XLSX fails ?");
    const QString fails = d.Execute();
    if (fails.isEmpty()) return;
    PemblorImportaIznakums r;
    const bool sakts = ui::runJob(this, QFileInfo(fails).fileName(), [&](ui::IProgress& p) {
        r = ImportsNoPemblor(
            PasutijumiDati->conn(), Sesija.LietotajaDati(), Sesija.FirmasDati(), fails, s,
            [](const QString& t) { ui::msg().show(t); }, p);
    });
    if (PasutijumiFiltrs) {
        PasutijumuFiltrs f = PasutijumiFiltrs->Filtrs();
        pmImportaFiltrs(f);
        // The period is only widened to take in the imported date, never narrowed. With 10 to 20
        // March set, a date of 25 March gives 10 to 25, 5 March gives 5 to 20, and 15 March
        // changes nothing.
        if (f.DatumsNo > s.datums) f.DatumsNo = s.datums;
        if (f.DatumsLidz < s.datums) f.DatumsLidz = s.datums;
        // The workbook gives one order per buyer, so the list must not be limited to one client.
        f.CheckKlienti = true;
        PasutijumiFiltrs->IestatitFiltru(f);
    }
    MakeO_PAVADZSQL(0, false);
    if (sakts && !r.partraukts)
        ui::msg().show(TranslateLine(QStringLiteral("PasutijumuApmainasKomandas"),
                                     QStringLiteral("ImportsnoXLSXfailapabeigts1"),
                                     QStringLiteral("Imports no XLSX faila pabeigts !!!")));
}

void TPasutijumi::DatusaemananoFTP1Click() {
    // No is the default answer, and any answer other than Yes ends here.
    if (ui::msg().ask(TranslateLine(QStringLiteral("Pasutijumi"), QStringLiteral("btSaveClickQ13"),
                                    QStringLiteral("Vai pārbaudīt pasūtījumus no FTP ?")),
                      QString(), ui::Yes | ui::No, ui::No) != ui::Yes)
        return;
    const QString mape = DokumentuIzvade::Katalogs();
    ui::runJob(this, QStringLiteral("FTP"), [&](ui::IProgress& p) {
        // New orders take the department and agent last used in the register, and the output
        // folder is passed for both folder arguments.
        PasutijumiNoFTP(
            PasutijumiDati->conn(), Sesija.LietotajaDati(), Sesija.FirmasDati(), LastIsNodala, LastIsAgents,
            mape, mape, [](const QString& t) { ui::msg().show(t); }, p);
    });
}

void TPasutijumi::PastjumueksportsuzVISION1Click() {
    const int isn = TekosaisPasutijums();
    // Zero means no order or one still being entered, which has no stored key to export.
    if (!isn) return;
    PasutijumsVISIONIznakums r;
    // The busy state ends with this block, before any message is shown. Only a refusal of rights
    // is caught here; other errors pass on to the caller.
    try {
        ui::Busy busy;
        r = PasutijumsUzVISION(PasutijumiDati->conn(), Sesija.LietotajaDati(), isn, VisionSakne(),
                               VisionNoliktava());
    } catch (const TiesibuAtteikums& e) {
        ui::msg().show(e.message());
        return;
    }
    // Warnings are shown one by one before the error, and neither stops the reload below, which
    // depends only on whether files were written.
    for (const QString& b : r.bridinajumi)
        ui::msg().show(b);
    if (!r.kluda.isEmpty()) ui::msg().show(r.kluda);
    // a run stopped by a check has written and changed nothing: the list stays as it is
    if (!r.faili.isEmpty()) MakeO_PAVADZSQL(isn, false);
}

void TPasutijumi::PasutijumaeksportsuzEquinoxClick() {
    EquinoxSaskarne* s = IestatitaEquinoxSaskarne();
    const int isn = TekosaisPasutijums();
    if (!s || !isn) return;
    QString kluda;
    try {
        ui::Busy busy;
        kluda = PasutijumsUzEquinox(PasutijumiDati->conn(), Sesija.LietotajaDati(), isn, *s, s->Xmlns());
    } catch (const core::Error& e) {
        // A thrown error and a returned text end up in the same variable, so both are shown the
        // same way and an empty text means success.
        kluda = e.message();
    }
    if (!kluda.isEmpty()) {
        ui::msg().show(kluda);
        return;
    }
    // Passing the order's key lets the reloaded list stand on the exported order again.
    MakeO_PAVADZSQL(isn, false);
}

void TPasutijumi::VisuklientusarakstusttuzVISION1Click() {
    // Needs no current order, since it covers every client, and leaves the order list as it is.
    ui::runJob(this, QStringLiteral("VISION"),
               [&](ui::IProgress& p) { KlientiUzVISION(PasutijumiDati->conn(), VisionSakne(), p); });
}
