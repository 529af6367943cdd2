/*
 * Fills the goods window's import menu and runs what the clerk picks there. An import handler
 * checks the right, asks for a file and then, inside PrecesKomandasDarbs, reads the data and
 * passes it to an import function running under runJob, which supplies the progress and the stop.
 * The sheet imports by the goods' own columns share one lambda, which takes the import and an
 * optional check to run before it. Results travel back through a local variable that the job fills
 * and the handler reads once runJob has returned true. The actions are created first and the
 * rights applied to them last, since the rights lambda copies the action pointers.
 */
#include "Klasifikatori/preces/PrecesImportuKomandas.h"
#include "Klasifikatori/preces/PrecesKomandasDarbs.h"
#include "sesija/Kludas.h"
#include "sesija/Tiesibas.h"

#include "Klasifikatori/preces/PrecesApmaina.h"
#include "Klasifikatori/preces/PrecesForm.h"
#include "Klasifikatori/preces/PrecesImporti.h"
#include "Klasifikatori/preces/PrecesImportsPecArtikula.h"
#include "common/data/Accessors.h"
#include "common/data/Kludas.h"
#include "common/data/MainFormDati.h"
#include "common/data/Tiesibas.h"
#include "common/data/Valodas.h"
#include "common/output/Faili.h"
#include "platform/core/Error.h"
#include "platform/net/HttpClient.h"
#include "platform/office/SheetReader.h"
#include "platform/ui/Busy.h"
#include "platform/ui/FileDialogs.h"
#include "platform/ui/Messages.h"
#include <QAction>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QTabWidget>

namespace {

QString xlsxFails() {
    return ui::files().openFile(QStringLiteral("Kur atrodas XLSX fails ?"),
                                QStringLiteral("XLSX faili (*.XLSX *.xlsx)"));
}

// Reads the sheet named "Sheet1" of the workbook. A failed read becomes a core::Error carrying the
// reader's own text, so the callers, which run inside PrecesKomandasDarbs, go on only with a
// filled table.
office::SheetTable lapa1(const QString& fails) {
    office::SheetTable t;
    QString kluda;
    if (!office::SheetReader::readSheet(fails, QStringLiteral("Sheet1"), t, &kluda)) throw core::Error(kluda);
    return t;
}

// Gives the minimum stock and special price imports a way to tell the clerk something while they
// run: a text passed to `zina` is shown as a message box straight away.
PrecesImportaZinas zinas() {
    PrecesImportaZinas z;
    z.zina = [](const QString& t) { ui::msg().show(t); };
    return z;
}

// The window becomes the action's parent, so Qt deletes the action with it; the menu only shows
// it. `vards` must be plain Latin-1 because it becomes the object name, while `teksts` is read as
// UTF-8 for the Latvian letters.
QAction* importaDarbiba(Tn_klprec* w, QMenu* m, const char* vards, const char* teksts) {
    auto* a = new QAction(QString::fromUtf8(teksts), w);
    a->setObjectName(QLatin1String(vards));
    m->addAction(a);
    return a;
}

} // namespace

void PievienotPrecuImportus(Tn_klprec* w, QMenu* imports) {
    QAction* minimumi = importaDarbiba(w, imports, "Preuminimloatlikumuimportspanodam1",
                                       "Preču minimālo atlikumu imports no XLSX faila pa nodaļām");
    QAction* spec =
        importaDarbiba(w, imports, "SpecilocenuimportsnoXLSfaila1", "Speciālo cenu imports no XLSX faila");
    QAction* koment = importaDarbiba(w, imports, "WWWkomentralaukaimportsnoCSVfailaatpazanapcartikula1",
                                     "WWW komentāra lauka imports no CSV faila - atpazīšana pēc artikula");
    QAction* latakko = importaDarbiba(w, imports, "ImportsnoLatakkoAPI1", "Imports no Latakko, RiepuZona");
    QObject::connect(latakko, &QAction::triggered, w, [w] {
        // OpenWindow may give no window, in which case the click does nothing.
        if (auto* f = OpenWindow(Window("LatakkoImports"), w)) f->show();
    });
    QObject::connect(minimumi, &QAction::triggered, w, [w] {
        // The right is asked again at the click although the action is disabled without it: the
        // enabled state is refreshed only on a change of tab and may be older than the right.
        if (!IrTiesibas(w->Sesija, QStringLiteral("00"), 1)) return;
        const QString f = xlsxFails();
        if (f.isEmpty()) return;
        PrecesKomandasDarbs(w->Sesija, "Preuminimloatlikumuimportspanodam1Click", [&] {
            // The sheet is read before the job starts, so an unreadable workbook ends here as an
            // error and the import is never called.
            const office::SheetTable t = lapa1(f);
            PrecesImportaRezultats r;
            // The job writes its counts into `r` by reference. They are told only when runJob
            // returns true; after a stop the message is skipped.
            if (ui::runJob(w, QFileInfo(f).fileName(), [&](ui::IProgress& p) {
                    r = ImportetMinimumus(w->Sesija, *w->Sesija.ZOVADE_DB, t, f, zinas(), p);
                }))
                ui::msg().show(r.Zina());
        });
        // The goods list is reread here because the import changes data of the goods. The special
        // price import below has no such step.
        w->AtjaunotPrecuSarakstu();
    });
    QObject::connect(spec, &QAction::triggered, w, [w] {
        if (!IrTiesibas(w->Sesija, QStringLiteral("57"), 1)) return;
        const QString f = xlsxFails();
        if (f.isEmpty()) return;
        PrecesKomandasDarbs(w->Sesija, "SpecilocenuimportsnoXLSfaila1Click", [&] {
            const office::SheetTable t = lapa1(f);
            PrecesImportaRezultats r;
            if (ui::runJob(w, QFileInfo(f).fileName(), [&](ui::IProgress& p) {
                    // Special prices hang on right "57", not on the "00" that the other imports
                    // ask for; the same pair of rights decides below which actions are enabled.
                    r = ImportetSpecCenasKlientiem(w->Sesija, *w->Sesija.ZOVADE_DB, t, f, zinas(), p);
                }))
                ui::msg().show(r.Zina());
        });
    });
    QObject::connect(koment, &QAction::triggered, w, [w] {
        if (!IrTiesibas(w->Sesija, QStringLiteral("00"), 1)) return;
        const QString f = ui::files().openFile(QStringLiteral("Kur novietots CSV fails ?"),
                                               QStringLiteral("CSV faili (*.CSV *.csv)"));
        if (f.isEmpty()) return;
        PrecesKomandasDarbs(w->Sesija, "WWWkomentralaukaimportsnoCSVfailaatpazanapcartikula1Click", [&] {
            // The lines are read once and used twice: as the import's input and, by their number,
            // in the closing message, which sets the lines read against the goods changed.
            const QStringList rindas = LasitWebKomentarus(f);
            int mainitas = 0;
            if (ui::runJob(w, QFileInfo(f).fileName(), [&](ui::IProgress& p) {
                    mainitas =
                        ImportetWebKomentarus(*w->Sesija.ZOVADE_DB, w->Sesija.LietotajaDati(), rindas, p);
                }))
                ui::msg().show(WebKomentaruZina(f, int(rindas.size()), mainitas));
        });
    });
    // pictures from a folder: picture 1, 2 or 3, by the 1st or 7th article or by the 7th alone
    const struct {
        // One row describes one menu action: object name, caption, which of the three pictures is
        // written, and whether the 7th article alone identifies the goods. A further picture
        // import needs only another row here, as the loop below builds the action, its handler and
        // its place among the rights.
        const char* vards;
        const char* teksts;
        int bilde;
        bool tikai7;
    } bildes[] = {
        {"N1Attlapievienoanapc1vai7artikula1", "1. Attēla imports pēc 1. vai 7. artikula", 1, false},
        {"N1Attlaimportspc7artikula1", "1. Attēla imports pēc 7. artikula", 1, true},
        {"N2Attlapievienoanapc1vai7artikula1", "2. Attēla imports pēc 1. vai 7. artikula", 2, false},
        {"N3Attlaimportspc1vai7artikula1", "3. Attēla imports pēc 1. vai 7. artikula", 3, false}};
    QList<QAction*> bilzuDarbibas;
    for (const auto& b : bildes) {
        QAction* a = importaDarbiba(w, imports, b.vards, b.teksts);
        bilzuDarbibas << a;
        // `b` is captured by value because the table is local to this function and gone when the
        // click comes. The two pointers in the copy stay valid, since they point at string
        // literals.
        QObject::connect(a, &QAction::triggered, w, [w, b] {
            if (!IrTiesibas(w->Sesija, QStringLiteral("00"), 1)) return;
            // The clerk picks one file, but only its folder is used: choosing "D:/bildes/A1.jpg"
            // passes "D:/bildes" to the import.
            const QString f =
                ui::files().openFile(QStringLiteral("Norādiet JPG failu katalogu (izvēloties vienu failu)"),
                                     QStringLiteral("JPG faili (*.JPG *.jpg)"));
            if (f.isEmpty()) return;
            PrecesKomandasDarbs(w->Sesija, "Tn_klprec::ImportBilde", [&] {
                ui::runJob(w, QString::fromUtf8(b.teksts), [&](ui::IProgress& p) {
                    ImportetBildes(
                        *w->Sesija.ZOVADE_DB, w->Sesija.LietotajaDati(), QFileInfo(f).absolutePath(), b.bilde,
                        b.tikai7,
                        [w](const QString& fails, const QString& kluda) {
                            // Called with a file and its error text, so a failing picture is
                            // reported under its own name. The two TranslateLine calls supply the
                            // translated wording around them.
                            MyErrorHandle(
                                w->Sesija, QStringLiteral("Tn_klprec::ImportBilde"),
                                TranslateLine(QStringLiteral("Tn_klprec"), QStringLiteral("ImportBildeM1"),
                                              QStringLiteral("Neveiksmīga attēla atjaunošana !!!\nFails")) +
                                    QLatin1Char(' ') + fails + QLatin1Char('\n') +
                                    TranslateLine(QStringLiteral("To_parpav"),
                                                  QStringLiteral("CreateO_PAVADZSQL_M1"),
                                                  QStringLiteral("Kļūda:\n")) +
                                    kluda);
                        },
                        p);
                });
            });
        });
    }
    // the catalogue to a workbook and goods or groups back from one
    QAction* eksports = importaDarbiba(w, imports, "Preueksports1", "Preču eksports XLSX failā");
    QAction* grupas =
        importaDarbiba(w, imports, "PreugrupuimportsnoXLSfaila1", "Preču grupu imports no XLSX faila");
    QAction* pecArtikula = importaDarbiba(w, imports, "ImportsnoXLSfaila2",
                                          "Preču un grupu imports no XLSX faila - atpazīšana pēc artikula");
    QAction* pecIsn =
        importaDarbiba(w, imports, "PreuungrupuimportsnoXLSfailaatpazanapciekjkodaISN1",
                       "Preču un grupu imports no XLSX faila - atpazīšana pēc iekšējā koda (ISN), "
                       "referenču lauki ar cipariem");
    QObject::connect(eksports, &QAction::triggered, w, [w] {
        const QString f = ui::files().openFile(QStringLiteral("Kur novietot Zovade.XLSX failu ?"),
                                               QStringLiteral("XLSX faili (*.XLSX *.xlsx)"));
        if (f.isEmpty()) return;
        // The name from PrecuEksportaFails, not the one picked in the dialog, is what the job
        // title, the writing and the closing message use, so the clerk is told where the workbook
        // really is.
        const QString fails = PrecuEksportaFails(f);
        // Success needs both answers: runJob says whether the job ran to its end, `izdevas`
        // whether OutputToXLSX wrote the workbook. It starts as false so that a job that never
        // reached the assignment counts as not done.
        bool izdevas = false;
        if (ui::runJob(w, QFileInfo(fails).fileName(),
                       [&](ui::IProgress& p) {
                           izdevas = OutputToXLSX(*w->Sesija.ZOVADE_DB, fails, PrecuEksportaVaicajums(), p);
                       }) &&
            izdevas)
            ui::msg().show(TranslateLine(QStringLiteral("n_klprec"), QStringLiteral("Preueksports1Click"),
                                         QStringLiteral("Preču datu eksporta fails izveidots :")) +
                           QLatin1Char(' ') + fails);
    });
    // `pirms` (when given) checks the sheet first and says whether to go on
    const auto apmaina =
        [w](const char* birka, const char* virsraksts, auto imports,
            const std::function<bool(const office::SheetTable&, const QString&)>& pirms = {}) {
            if (!IrTiesibas(w->Sesija, QStringLiteral("00"), 1)) return;
            const QString f = ui::files().openFile(QString::fromUtf8(virsraksts),
                                                   QStringLiteral("XLSX faili (*.XLSX *.xlsx)"));
            if (f.isEmpty()) return;
            PrecesKomandasDarbs(w->Sesija, birka, [&] {
                office::SheetTable t;
                QString kluda;
                // Read before `pirms` and before the job, so the check and the import work on the
                // same table and a change of the file between the two has no effect.
                if (!office::SheetReader::readSheet(f, QString(), t, &kluda)) throw core::Error(kluda);
                // This return leaves only the inner lambda. The tree and the list below are still
                // refreshed after a refusal.
                if (pirms && !pirms(t, f)) return;
                ApmainasZinas z;
                // Row errors go to the window's error handler under the label of the menu command.
                // The first argument is left unnamed because only the text is passed on.
                z.kluda = [w, birka](const QString&, const QString& teksts) {
                    MyErrorHandle(w->Sesija, QLatin1String(birka), teksts);
                };
                ApmainasRezultats r;
                // a stop of an import kept in batches returns with `partraukts`; of one kept whole,
                // runJob ends it quietly
                if (!ui::runJob(w, QFileInfo(f).fileName(),
                                [&](ui::IProgress& p) { r = imports(*w->Sesija.ZOVADE_DB, t, f, z, p); }))
                    return;
                // A stopped import that keeps its work in batches still returns normally, so the
                // clerk hears how many rows were stored before the stop. The count of failed rows
                // may follow as a second message.
                if (r.partraukts) ui::msg().show(PartrauktsSaglabatas(r.saglabatas));
                if (r.kludainas > 0)
                    ui::msg().show(TranslateLine(QStringLiteral("n_klprec"), QStringLiteral("ImportsNoXLSX2"),
                                                 QStringLiteral("Nepievienoti : ")) +
                                   QLatin1Char(' ') + QString::number(r.kludainas));
            });
            // These imports can add or change groups as well as goods, so the tree is rebuilt
            // first and the list read after it.
            w->ParbuvetGrupuKoku();
            w->AtjaunotPrecuSarakstu();
        };
    QObject::connect(grupas, &QAction::triggered, w, [w, apmaina] {
        // The import is wrapped to fit the five arguments `apmaina` passes. The file name stays
        // unnamed here because the group import does not use it; the import by article does, to
        // find pictures next to the workbook.
        apmaina("Tn_klprec::PreugrupuimportsnoXLSfaila1Click", "Kur atrodas XLSX fails ?",
                [w](db::Connection& c, const office::SheetTable& t, const QString&, const ApmainasZinas& z,
                    ui::IProgress& p) { return ImportetPrecuGrupas(c, w->Sesija.LietotajaDati(), t, z, p); });
    });
    QObject::connect(pecIsn, &QAction::triggered, w, [w, apmaina] {
        apmaina(
            "Tn_klprec::PreuungrupuimportsnoXLSfailaatpazanapciekjkodaISN1Click",
            "Kur atrodas preču XLSX fails ?",
            [w](db::Connection& c, const office::SheetTable& t, const QString&, const ApmainasZinas& z,
                ui::IProgress& p) { return ImportetPrecesPecISN(c, w->Sesija.LietotajaDati(), t, z, p); });
    });
    // by article: the columns checked, then the articles found and not found listed and the clerk asked
    QObject::connect(pecArtikula, &QAction::triggered, w, [w, apmaina] {
        // The client lives in this handler and is captured by reference. That holds because
        // `apmaina` returns only after its job has ended; if the import were ever made to run on
        // after the return, the client would have to be owned by it.
        const net::HttpClient http;
        apmaina(
            "Tn_klprec::ImportsnoXLSfaila2Click", "Kur atrodas EXCEL fails ?",
            [&http, w](db::Connection& c, const office::SheetTable& t, const QString& f,
                       const ApmainasZinas& z, ui::IProgress& p) {
                return ImportetPrecesPecArtikula(c, w->Sesija.FirmasDati(), w->Sesija.LietotajaDati(), t, f,
                                                 http, z, p);
            },
            [w](const office::SheetTable& t, const QString& f) {
                db::Connection& c = *w->Sesija.ZOVADE_DB;
                // Comes first because it throws on a sheet that does not fit the goods table,
                // before the slower pass over the articles and before the clerk is asked anything.
                PrecesImportaKolonnas(c, t, f);
                ArtikuluParbaude p;
                // The pass only reads, so a stop here has nothing to undo and simply counts as a
                // refusal to go on.
                if (!ui::runJob(w, QFileInfo(f).fileName(),
                                [&](ui::IProgress& gaita) { p = PrecesArtikuluParbaude(c, t, gaita); }))
                    return false;
                // Every article over the limit is shown in a message of its own. They do not end
                // the import by themselves; the decision stays with the question below.
                for (const QString& a : p.garie)
                    ui::msg().show(
                        TranslateLine(QStringLiteral("n_klprec"), QStringLiteral("ImportsNoXLSX1"),
                                      QStringLiteral("Artikuls nedrīkst būt garāks par 25 zīmēm !!!\n")) +
                        QLatin1Char(' ') + a);
                // Saving the two lists also yields the question's text, so the files are already
                // in the report folder when the clerk reads it. Yes is the default button, and any
                // other answer stops the import.
                return ui::msg().ask(SaglabatArtikuluSarakstus(p, w->Sesija.AtskaisuKatalogs),
                                     QStringLiteral("IMPORTA PAZIŅOJUMS"), ui::Yes | ui::No,
                                     ui::Yes) == ui::Yes;
            });
    });
    // rights are read when the window is shown
    const auto tiesibas = [=] {
        // Right "00" governs all the imports here but the special prices. The export and the
        // Latakko window are left out and stay enabled. The lambda copies the pointers and
        // `bilzuDarbibas` when it is made, so it has to stand after the actions are created.
        const bool labot = IrTiesibas(w->Sesija, QStringLiteral("00"), 1);
        grupas->setEnabled(labot);
        pecIsn->setEnabled(labot);
        pecArtikula->setEnabled(labot);
        minimumi->setEnabled(labot);
        koment->setEnabled(labot);
        for (QAction* a : bilzuDarbibas)
            a->setEnabled(labot);
        spec->setEnabled(IrTiesibas(w->Sesija, QStringLiteral("57"), 1));
    };
    // With `w` as the context object the connection ends with the window, so the copied action
    // pointers are not used after it.
    QObject::connect(w->Lappuses, &QTabWidget::currentChanged, w, tiesibas);
    // Sets the state at once, since no change of tab may come before the menu is first opened.
    tiesibas();
}
