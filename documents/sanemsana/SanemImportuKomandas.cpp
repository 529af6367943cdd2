/*
 * Wires the register's import commands to the readers and writers of receiving waybills and shows
 * their outcome. A command checks the user's right to add, then the page and waybill where lines
 * are taken, and only then asks for a file. Reading, parsing and writing of the text and workbook
 * files run together inside siImportet, so a core::Error from any of these steps ends as one
 * message. The helpers swallow that error, so the screen is reread after failures too. The goods
 * picker follows the same path with siIzpildit in place of the progress window.
 */
#include "documents/sanemsana/SanemImportuKomandas.h"
#include "Klasifikatori/preces/IzrakstSarakstsForm.h"
#include "common/data/MainFormDati.h"
#include "common/data/Valodas.h"
#include "documents/sanemsana/NoMirdexGrupa.h"
#include "documents/sanemsana/PavadzDrukas.h"
#include "documents/sanemsana/PavadzForm.h"
#include "documents/sanemsana/SanemImporti.h"
#include "documents/sanemsana/SanemNoSaraksta.h"
#include "documents/sanemsana/SanemXlsxImporti.h"
#include "platform/core/Clock.h"
#include "platform/core/Error.h"
#include "platform/core/FileLimits.h"
#include "platform/db/Sql.h"
#include "platform/proc/Proc.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/Busy.h"
#include "platform/ui/FileDialogs.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Modal.h"
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTabWidget>

namespace {

// Ends with a separator because callers append the subkey name directly.
const QString siSakne = QStringLiteral("Software\\Tolvern\\Kalnavo\\");

// The form and key only select the translation: messages here borrow keys of other forms, so they
// don't tell which command shows them.
void siZina(const QString& forma, const QString& atslega, const QString& teksts) {
    ui::msg().show(TranslateLine(forma, atslega, teksts));
}

// The file dialog proposing the last file kept under the registry value; the choice is kept there.
QString siIzveletiesFailu(const QString& atslega, const QString& vertiba, const QString& filtrs) {
    // The value is read with the key opened without creating it; if it is absent, pedejais stays
    // empty and the dialog gets no proposal. Cancelling returns before the write, so the
    // previously kept file remains the proposal for next time.
    reg::RegKey r;
    QString pedejais;
    if (r.openKey(siSakne + atslega, false)) pedejais = r.readString(vertiba);
    const QString fails = ui::files().openFile(QString(), filtrs, pedejais);
    if (fails.isEmpty()) return {};
    if (r.openKey(siSakne + atslega, true)) r.writeString(vertiba, fails);
    return fails;
}

// Called from within the import's job, so that a core::Error raised while reading is caught by
// siImportet. The message carries the bare file name, not the whole path.
QByteArray siLasit(const QString& fails) {
    return core::readOuterFile(
        fails, core::OuterFile::ReceivingText,
        QStringLiteral("Nevarēju atvērt failu %1 !!!").arg(QFileInfo(fails).fileName()));
}

// An import writes lines or waybills: refused, as its command is grey, to one who may not add them.
bool siDrikst(To_pavadz* f) {
    if (f->DrikstJaunu) return true;
    siZina(QStringLiteral("o_pavadz"), QStringLiteral("SadalitTiesibas"),
           QStringLiteral("Jums nav tiesību veidot jaunas preces un pavadzīmes rindas !!!"));
    return false;
}

// False also when the form has no page control, which makes siMirdex take its branch for the
// waybill list.
bool siPrecuLapa(To_pavadz* f) {
    return f->Lapas && f->Lapas->currentWidget() == f->tabPreces;
}

// Runs after a failed import as well as a finished one, since siImportet doesn't tell its callers
// which it was.
void siAtjaunotRindas(To_pavadz* f) {
    f->MakeO_ZOVADEQL(0);
    f->IestatitRinduPogas();
    f->RaditPavadzimesSummas();
    if (f->grdO_PRECE) f->grdO_PRECE->setFocus();
}

void siParaditNeatrasto(const QString& zina) {
    ui::msg().show(zina);
}

// Runs a short write; its failure is shown and nothing of it stays.
template <class F> void siIzpildit(F darbs) {
    // The busy indicator lives inside the try block, so it is destroyed before the catch shows the
    // message. Only core::Error is handled; other exceptions pass on to the caller.
    try {
        ui::Busy b;
        darbs();
    } catch (const core::Error& e) {
        ui::msg().show(e.message());
    }
}

// Runs an import of the file in the progress window; its failure is shown, and a failed or stopped
// import leaves nothing.
void siImportet(To_pavadz* f, const QString& fails, const std::function<void(ui::IProgress&)>& darbs) {
    // Returns nothing about success: a caller that needs results must keep them in a variable
    // outside the job, with defaults that suit a failed run, as siMirdex does with rez.
    try {
        ui::runJob(f, QFileInfo(fails).fileName(), darbs);
    } catch (const core::Error& e) {
        ui::msg().show(e.message());
    }
}

// Needs neither the goods page nor an existing waybill, because the file's headers can create
// waybills themselves. That is why it checks only siDrikst and not siRindasPavadzime.
void siMirdex(To_pavadz* f) {
    if (!siDrikst(f)) return;
    const QString fails = siIzveletiesFailu(QStringLiteral("Mirdex"), QStringLiteral("Katalogs"),
                                            QStringLiteral("Mirdex faili (*.BAR)"));
    if (fails.isEmpty()) {
        siZina(QStringLiteral("WWWWooCommerce"), QStringLiteral("btSablonaFailsClick1"),
               QStringLiteral("Fails nav atrasts !!!"));
        return;
    }
    QFile f0(fails);
    if (!f0.open(QIODevice::ReadOnly)) {
        siZina(QStringLiteral("o_parpav"), QStringLiteral("NoMIRDEX1Click2"),
               QStringLiteral("Nevarēju atvērt MIRDEX.BAR failu !!!"));
        return;
    }
    // The size is checked before readAll, so an oversized file is refused without being loaded
    // into memory.
    if (const QString liels = core::outerFileSizeError(fails, f0.size(), core::OuterFile::Mirdex);
        !liels.isEmpty()) {
        ui::msg().show(liels);
        return;
    }
    const QByteArray baiti = f0.readAll();
    // Declared outside the job to outlive it. If the import throws, the assignment never happens
    // and rez stays empty: no log is opened and no waybill is selected below.
    MirdexRezultats rez;
    siImportet(f, fails, [&](ui::IProgress& p) {
        MirdexImports i;
        i.faila = fails;
        i.pavadzime = PavadzDrukasIsn(f);
        i.nodala = f->PedejaNodala;
        i.agents = f->PedejaisAgents;
        i.sodien = core::today();
        i.lietotajaNodalas = f->LietotajaNodalas;
        // Parsing is an argument of the import call, so the whole file is parsed before the first
        // record is written.
        rez = ImportetMirdex(f->Sesija, o_pavadzDati->conn(), f->Sesija.LietotajaDati(),
                             f->Sesija.FirmasDati(), LasitMirdex(baiti, fails), i, p);
    });
    // A filled path doesn't mean failure: the lines whose articles were found are already written
    // when the log opens.
    if (!rez.neatrastoZurnals.isEmpty()) proc::openFile(rez.neatrastoZurnals);
    // On the goods page the shown lines are reread. Elsewhere the waybill list is rebuilt with the
    // last waybill of the file: for pavadzimes of 501 and 502 it is called with 502.
    if (siPrecuLapa(f))
        siAtjaunotRindas(f);
    else if (!rez.pavadzimes.empty())
        f->MakeO_PAVADZSQL(rez.pavadzimes.back(), false);
}

// The lines of the waybill shown on the goods page take the import.
bool siRindasPavadzime(To_pavadz* f) {
    // The order of the checks leads the user step by step: right, goods page, then waybill header.
    // Each failed page or header check also switches to the page where the user must continue, and
    // the command has to be started again from there.
    if (!siDrikst(f)) return false;
    if (!siPrecuLapa(f)) {
        siZina(QStringLiteral("o_pavadz"), QStringLiteral("NoXLSfaila1Click1"),
               QStringLiteral("Jābūt preču ievada daļā !!!"));
        if (f->Lapas) f->Lapas->setCurrentWidget(f->tabPreces);
        return false;
    }
    // RinduPavadzISN is the waybill whose lines are shown; 0 means there is no header to attach
    // lines to.
    if (f->RinduPavadzISN == 0) {
        siZina(QStringLiteral("o_pavadz"), QStringLiteral("NoXLSfaila1Click2"),
               QStringLiteral("Nav izveidota pavadzīmes galva !!!"));
        if (f->Lapas) f->Lapas->setCurrentWidget(f->tabPavadzimes);
        return false;
    }
    return true;
}

// An empty atslega opens the dialog without a proposal and keeps nothing in the registry; vertiba
// is then ignored. The caller's darbs gets the chosen path and does its own reading, inside the
// progress job.
void siRindasImports(To_pavadz* f, const QString& atslega, const QString& vertiba, const QString& filtrs,
                     const std::function<void(const QString& fails, ui::IProgress&)>& darbs) {
    if (!siRindasPavadzime(f)) return;
    const QString fails = atslega.isEmpty() ? ui::files().openFile(QString(), filtrs)
                                            : siIzveletiesFailu(atslega, vertiba, filtrs);
    if (fails.isEmpty()) {
        siZina(QStringLiteral("WWWWooCommerce"), QStringLiteral("btSablonaFailsClick1"),
               QStringLiteral("Fails nav atrasts !!!"));
        return;
    }
    siImportet(f, fails, [&](ui::IProgress& p) { darbs(fails, p); });
    siAtjaunotRindas(f);
}

// Lines from the goods picker: the waybill's department and price number, nothing written for
// quantities of 0, all or none of the lines.
void siNoSaraksta(To_pavadz* f) {
    if (!o_pavadzDati || !siRindasPavadzime(f)) return;
    db::Connection& c = o_pavadzDati->conn();
    TIzrakstSaraksts* s = CreateIzrakstSaraksts(f, f->Sesija);
    s->Rezims = 1;
    // 0 is the fallback when the query yields no department.
    s->NodalaISN = db::scalar<int>(c, QStringLiteral("SELECT ISNODALA FROM O_PAVADZ WHERE ISN=:ISN"),
                                   {{"ISN", f->RinduPavadzISN}}, 0);
    s->KlientsISN = 0;
    s->CenasNumurs = SarakstaCenasNr(c, f->RinduPavadzISN);
    s->showModal(f);
    // The picked entries are copied before the picker's list is cleared, so the write doesn't
    // depend on the window. Certificate 0 is passed for each of them. The window's result isn't
    // read: what Izvele holds at closing is what gets written.
    std::vector<SarakstaIeraksts> ieraksti;
    for (const IzveletaPrece& i : s->Izvele.Izvele())
        ieraksti.push_back({i.ZovadeISN, 0, i.Daudzums, i.Cena});
    s->NotiritSarakstu();
    siIzpildit([&] {
        IerakstitNoSaraksta(f->Sesija, c, f->Sesija.LietotajaDati(), f->Sesija.FirmasDati(),
                            f->RinduPavadzISN, ieraksti);
    });
    siAtjaunotRindas(f);
}

} // namespace

// The lambdas capture the form and read RinduPavadzISN when the command runs, so they follow the
// waybill shown at that moment and not the one at wiring time.
void SavienotSanemImportus(To_pavadz* f) {
    QObject::connect(f->btSanemNoSaraksts, &QPushButton::clicked, f, [f] { siNoSaraksta(f); });
    SavienotPavadzKomandu(f, "NoMirdex", [f] { siMirdex(f); });
    // Both commands run the same import, since one Mirdex file may hold one header or several.
    SavienotPavadzKomandu(f, "ImportsMirdexVairakas", [f] { siMirdex(f); });
    SavienotPavadzKomandu(f, "NoMirdexGrupejot", [f] {
        if (!o_pavadzDati) return;
        try {
            // Asked before the window opens, so that a locked waybill is reported before the user
            // has filled in prices for the groups.
            PavadzimeDrikstPapildinat(f->Sesija, o_pavadzDati->conn(), f->RinduPavadzISN);
        } catch (const core::Error& e) {
            ui::msg().show(e.message());
            return;
        }
        // Sagatavot must come before each run, because it hands the window the connection and the
        // current waybill.
        TNoMirdexGrupa* w = GetNoMirdexGrupa(f, f->Sesija);
        w->Sagatavot(o_pavadzDati->conn(), f->RinduPavadzISN);
        if (ui::modal().run(*w) == QDialog::Accepted) {
            f->MakeO_ZOVADEQL(0);
            f->RaditPavadzimesSummas();
        }
    });
    // The empty key and value mean that this command doesn't remember its last file.
    SavienotPavadzKomandu(f, "ImportsXLSXViena", [f] {
        siRindasImports(f, {}, {}, QStringLiteral("XLSX faili (*.XLSX)"),
                        [f](const QString& fails, ui::IProgress& p) {
                            ImportetDarbaGramatu(f->Sesija, o_pavadzDati->conn(), f->Sesija.LietotajaDati(),
                                                 f->Sesija.FirmasDati(), f->RinduPavadzISN,
                                                 LasitDarbaGramatu(fails), siParaditNeatrasto, p);
                        });
    });
    SavienotPavadzKomandu(f, "NoCSVPapCenas", [f] {
        siRindasImports(
            f, {}, {}, QStringLiteral("CSV faili (*.CSV)"), [f](const QString& fails, ui::IProgress& p) {
                ImportetCsvPapildcenas(f->Sesija, o_pavadzDati->conn(), f->Sesija.LietotajaDati(),
                                       f->Sesija.FirmasDati(), f->RinduPavadzISN,
                                       LasitCsvPapildcenas(siLasit(fails), fails), siParaditNeatrasto, p);
            });
    });
    // This command and the IMEI one share a registry key but use different values, so each
    // proposes its own last file.
    SavienotPavadzKomandu(f, "IepCenasNoCSV", [f] {
        siRindasImports(f, QStringLiteral("Sanemsana"), QStringLiteral("IepCenasCSV"),
                        QStringLiteral("CSV Faili (*.CSV)"), [f](const QString& fails, ui::IProgress& p) {
                            ImportetIepirkumaCenas(f->Sesija, o_pavadzDati->conn(), f->Sesija.LietotajaDati(),
                                                   f->RinduPavadzISN,
                                                   LasitCsvIepirkumaCenas(siLasit(fails), fails), p);
                        });
    });
    SavienotPavadzKomandu(f, "NoTXTIMEI", [f] {
        siRindasImports(f, QStringLiteral("Sanemsana"), QStringLiteral("ImeiTXT"),
                        QStringLiteral("TXT Faili (*.TXT)"), [f](const QString& fails, ui::IProgress& p) {
                            ImportetImei(f->Sesija, o_pavadzDati->conn(), f->Sesija.LietotajaDati(),
                                         f->Sesija.FirmasDati(), f->RinduPavadzISN,
                                         LasitImeiTekstu(siLasit(fails), fails), siParaditNeatrasto, p);
                        });
    });
    // Creates whole waybills, so unlike the line imports it needs no goods page or current header.
    // Cancelling the file dialog ends it silently.
    SavienotPavadzKomandu(f, "ImportsPavadzimesXLSX", [f] {
        if (!siDrikst(f)) return;
        const QString fails = siIzveletiesFailu(QStringLiteral("ZovadeKlasif"), QStringLiteral("IMPORTDir"),
                                                QStringLiteral("XLSX faili (*.XLSX)"));
        if (fails.isEmpty()) return;
        siImportet(f, fails, [&](ui::IProgress& p) {
            PavXlsxImports i;
            // The department comes from the register's current row; the data set must be open and
            // have rows before its field is read, otherwise 0 is used.
            i.nodala = o_pavadzDati->O_PAVADZ.active() && !o_pavadzDati->O_PAVADZ.isEmpty()
                           ? o_pavadzDati->O_PAVADZ.field(u"ISNODALA").asInt()
                           : 0;
            i.lietotajaNodalas = f->LietotajaNodalas;
            ImportetPavadzimesXlsx(f->Sesija, o_pavadzDati->conn(), f->Sesija.LietotajaDati(),
                                   f->Sesija.FirmasDati(), LasitPavadzimesXlsx(fails), i, p);
        });
        f->MakeO_PAVADZSQL(0, false);
    });
}
