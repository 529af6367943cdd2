/*
 * Adds the import, export and template-report commands to the client list's menus and runs them
 * when clicked. PievienotKlientuImportus wires the menu entries to small functions that share one
 * course: check a right where the command needs one, ask for a file, run the work, show the
 * outcome. Imports run inside ui::runJob and follow two paths: kkSkaititImportu for those that
 * count rows and may keep part of their work, kkIzpildit for those that return no count. Exports
 * go through kkEksports and run directly, without a job. The session and its database connection
 * are reached through the list form, so the form has to be alive when a command runs.
 */
#include "Klasifikatori/klienti/KlientuImportsKomandas.h"
#include "Klasifikatori/klienti/KlientuEksports.h"
#include "Klasifikatori/klienti/KlientuImports.h"
#include "Klasifikatori/klienti/KlientuSarakstsForm.h"
#include "common/data/Kludas.h"
#include "common/data/MainFormDati.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/data/Tiesibas.h"
#include "common/data/Valodas.h"
#include "common/output/Fword.h"
#include "platform/db/Query.h"
#include "platform/ui/Busy.h"
#include "platform/ui/FileDialogs.h"
#include "platform/ui/Messages.h"
#include "sesija/Kludas.h"
#include "sesija/Tiesibas.h"
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <memory>

namespace {

// Imports add clients, so they need the right "Jauns klients" needs.
bool kkVarImportet(TMainFormDati& sesija) {
    // The check comes before the file dialog, so a clerk without the right is told at once instead
    // of after choosing a file.
    if (IrTiesibas(sesija, QStringLiteral("01"), 2)) return true;
    ui::msg().show(TranslateLine(QStringLiteral("KlientuImportsKomandas"),
                                 QStringLiteral("Navtiesbupievienotklientus1"),
                                 QStringLiteral("Nav tiesību pievienot klientus !!!")));
    return false;
}

// Runs a row-counting import as a job that can be stopped; its rows left out are told at the end.
// False when an error ended it (reported) or the clerk stopped it: these imports keep every 500 rows
// as they go, so a stop or a refusal part-way undoes only the running 500 and tells how many rows stay.
bool kkSkaititImportu(
    TMainFormDati& sesija, const QString& tags,
    const std::function<KlientuImportaRezultats(const ImportaRindasKluda&, ui::IProgress&)>& darbs,
    const QString& virsraksts) {
    // Filled by reference from inside the job and read only after runJob has come back. When the
    // import throws, the assignment never happens, so the catch branches take their count from the
    // exception and not from here.
    KlientuImportaRezultats r;
    try {
        // A false from runJob leaves at once, without reading r. A sheet import that is stopped
        // can also return normally with `partraukts` set; that case passes this test and is
        // handled further down.
        if (!ui::runJob(QApplication::activeWindow(), virsraksts, [&](ui::IProgress& p) {
                r = darbs([&sesija, &tags](const QString& z) { MyErrorHandle(sesija, tags, z); }, p);
            }))
            return false;
    } catch (const KlientuImportaAtteikums& e) {
        // the batches before the refusal stay: the clerk is told how many, as after a stop
        MyErrorHandle(sesija, tags,
                      e.message() + QLatin1Char('\n') + PartrauktsSaglabatas(e.saglabatas) +
                          QLatin1Char('\n') +
                          TranslateLine(QStringLiteral("KlientuImportsKomandas"),
                                        QStringLiteral("Parejasrindasnavierakstitas1"),
                                        QStringLiteral("Pārējās rindas nav ierakstītas !!!")));
        return false;
    } catch (const std::exception& e) {
        // Takes the other errors, including a refusal raised before any batch was kept; that one
        // arrives as a plain TiesibuAtteikums, so no count of kept rows is added.
        MyErrorHandle(sesija, tags, QString::fromUtf8(e.what()));
        return false;
    }
    // Stands before the test for a stop, so a stopped import with failed rows shows both messages:
    // first the rows left out, then the rows kept.
    if (r.nepievienoti > 0)
        ui::msg().show(TranslateLine(QStringLiteral("n_klprec"), QStringLiteral("ImportsNoXLSX2"),
                                     QStringLiteral("Nepievienoti:")) +
                       QLatin1Char(' ') + QString::number(r.nepievienoti));
    if (r.partraukts) {
        ui::msg().show(PartrauktsSaglabatas(r.saglabatas));
        return false;
    }
    // True means the import ran to its end, not that every row was written: with 3 failed rows the
    // count is shown above and the caller still gets true.
    return true;
}

// rezims is passed on unchanged to KlientiNoXLS, so the numbers given by the menu entries must
// keep the meaning they have there. The closing message appears only after a true result, never
// after a stop or a reported error.
void kkKlienti(TMainFormDati& sesija, int rezims) {
    if (!kkVarImportet(sesija)) return;
    const QString f = ui::files().openFile(QStringLiteral("Kur atrodas Klientu EXCEL fails ?"),
                                           QStringLiteral("XLS faili (*.XLSX *.xlsx *.XLS *.xls)"));
    if (f.isEmpty()) return;
    if (!kkSkaititImportu(
            sesija, QStringLiteral("Tn_klientSaraksts::KlientiNoXLS"),
            [&](const ImportaRindasKluda& k, ui::IProgress& p) {
                return KlientiNoXLS(*sesija.ZOVADE_DB, sesija.LietotajaDati(), f, rezims, k, p);
            },
            QFileInfo(f).fileName()))
        return;
    ui::msg().show(TranslateLine(QStringLiteral("Parcenosana"), QStringLiteral("Imports1"),
                                 QStringLiteral("Imports pabeigts !!!")));
}

// Runs an import of one unit as a job that can be stopped.
void kkIzpildit(TMainFormDati& sesija, const char* tags, const QString& virsraksts, const QString& filtrs,
                const std::function<void(const QString&, ui::IProgress&)>& darbs) {
    if (!kkVarImportet(sesija)) return;
    const QString f = ui::files().openFile(virsraksts, filtrs);
    if (f.isEmpty()) return;
    try {
        // The result of runJob is not used: a finished and a stopped import both end here without
        // a message from this function. An exception is the only outcome it reports.
        ui::runJob(QApplication::activeWindow(), QFileInfo(f).fileName(),
                   [&](ui::IProgress& p) { darbs(f, p); });
    } catch (const std::exception& e) {
        MyErrorHandle(sesija, QLatin1String(tags), QString::fromUtf8(e.what()));
    }
}

// The file goes under its fixed name into the folder of the file picked.
void kkEksports(TMainFormDati& sesija, const QString& virsraksts, const QString& filtrs, const char* atslega,
                const QString& zina, QString (*darbs)(db::Connection&, const QString&)) {
    // Only the folder of the picked file is used: picking D:/dati/vecs.xls hands D:/dati to the
    // export, and the picked name itself is dropped.
    const QString f = ui::files().openFile(virsraksts, filtrs);
    if (f.isEmpty()) return;
    QString cels;
    try {
        cels = darbs(*sesija.ZOVADE_DB, QFileInfo(f).absolutePath());
    } catch (const std::exception& e) {
        // atslega serves twice: as the last part of the error tag here and as the translation key
        // of the success message below. Changing it at the call changes both.
        MyErrorHandle(sesija, QStringLiteral("Tn_klientSaraksts::%1").arg(QLatin1String(atslega)),
                      QString::fromUtf8(e.what()));
        return;
    }
    // a failed writer has shown its error; no "done" then
    if (cels.isEmpty()) return;
    ui::msg().show(TranslateLine(QStringLiteral("n_klientSaraksts"), QLatin1String(atslega), zina) +
                   QLatin1Char(' ') + QDir::toNativeSeparators(cels));
}

// Only the special-price right is asked here. AtlaidesNoXLS also demands the clients' new and edit
// rights and throws before reading anything; kkSkaititImportu then reports that refusal as an
// ordinary error.
void kkAtlaides(TMainFormDati& sesija) {
    // the discounts are special prices: their edit right, as on the card
    if (!IrTiesibas(sesija, QStringLiteral("57"), 1)) {
        ui::msg().show(TranslateLine(QStringLiteral("KlientuImportsKomandas"),
                                     QStringLiteral("Navtiesbulabotspecilscenas1"),
                                     QStringLiteral("Nav tiesību labot speciālās cenas !!!")));
        return;
    }
    const QString f = ui::files().openFile(QStringLiteral("Kur atrodas speciālo cenu EXCEL fails ?"),
                                           QStringLiteral("XLS faili (*.XLS *.xls *.XLSX *.xlsx)"));
    if (f.isEmpty()) return;
    kkSkaititImportu(
        sesija, QStringLiteral("Tn_klientSaraksts::SpecilocenuimportsnoXLSfaila2Click"),
        [&f, &sesija](const ImportaRindasKluda& k, ui::IProgress& p) {
            return AtlaidesNoXLS(*sesija.ZOVADE_DB, sesija.LietotajaDati(), f, k, p);
        },
        QFileInfo(f).fileName());
}

// Fills a .docx template with the fields of the client under the list's cursor.
void kkSablons(Tn_klientSaraksts* s) {
    const QString f = ui::files().openFile(QStringLiteral("Izvēlaties šablonu"),
                                           QStringLiteral("DOCX faili (*.DOCX *.docx *.DOC *.doc)"),
                                           QDir::current().filePath(QStringLiteral("Ligums.docx")));
    if (f.isEmpty()) return;
    // The proposed Ligums.docx need not exist in the current folder, so the name is checked before
    // TFWord is created or the query is run.
    if (!QFileInfo::exists(f)) {
        ui::msg().show(TranslateLine(QStringLiteral("n_klientSaraksts"),
                                     QStringLiteral("Atskaitesnoablona1Click1"),
                                     QStringLiteral("DOC Fails nav atrodams !!!")));
        return;
    }
    // The && stops early, so ISN is read only from an open list with rows. Otherwise klients is 0,
    // and the report is still started with that value.
    const qint64 klients =
        s->SarakstsAtverts() && !s->MainSql.isEmpty() ? s->MainSql.field(u"ISN").asInt64() : 0;
    // made on first use and kept for later reports
    static std::unique_ptr<TFWord> fword;
    // One TFWord is shared by all client lists and lives until the program ends. If its
    // constructor throws, the pointer stays empty and the next report tries again. The test is not
    // locked, so calls must come from one thread.
    if (!fword) fword = std::make_unique<TFWord>();
    // q ends with this call while fword stays, so the query has to be filled before MakeDOC and
    // can't serve a later report.
    db::Query q(*s->Sesija.ZOVADE_DB);
    KlientaSablonaVaicajums(q, klients);
    fword->MakeDOC(f, QString(), q);
}

} // namespace

// The lambdas hold the bare pointer s and read Sesija at the click, not while the menu is built.
// The object names give the entries a fixed identity apart from their visible text.
void PievienotKlientuImportus(Tn_klientSaraksts* s) {
    QMenu* m = s->mnDatuImportsEksports;
    s->PievienotKomandu(m, QStringLiteral("Klientu imports no XLS faila - atpazīšana pēc reģistrācijas Nr."),
                        [s] { kkKlienti(s->Sesija, 1); })
        ->setObjectName(QStringLiteral("miKlientiNoXLSRegNr"));
    s->PievienotKomandu(m, QStringLiteral("Klientu imports no XLS faila - atpazīšana pēc iekšējā koda (ISN)"),
                        [s] { kkKlienti(s->Sesija, 2); })
        ->setObjectName(QStringLiteral("miKlientiNoXLSIsn"));
    s->PievienotKomandu(
         m, QStringLiteral("Klientu banku imports no XLSX faila - atpazīšana pēc klientu koda"),
         [s] {
             // the accounts go onto clients there are: refused before a file is asked for
             if (!kkVarImportet(s->Sesija)) return;
             // Adding and changing are separate rights, and this import needs both. kkIzpildit
             // asks for the adding right again before it opens the file dialog.
             if (!VarRakstit(s->Sesija.LietotajaDati(), RakstitajaVeids::Klienti, Darbiba::Labot)) {
                 ui::msg().show(AtteikumaZina(RakstitajaVeids::Klienti, Darbiba::Labot));
                 return;
             }
             kkIzpildit(s->Sesija, "Tn_klientSaraksts::KlientuBankasNoXLS",
                        QStringLiteral("Kur atrodas Klientu EXCEL fails ?"),
                        QStringLiteral("XLSX faili (*.XLSX *.xlsx)"),
                        [s](const QString& f, ui::IProgress& p) {
                            KlientuKontiNoXLS(*s->Sesija.ZOVADE_DB, s->Sesija.LietotajaDati(), f, p);
                        });
         })
        ->setObjectName(QStringLiteral("miKlientuBankasNoXLS"));
    s->PievienotKomandu(m, QStringLiteral("Klientu imports no Omniva CSV faila"), [s] {
         // A list refused for its header, an unclosed quote or an overlong value throws, and
         // kkIzpildit shows that text, which names the line.
         kkIzpildit(s->Sesija, "Tn_klientSaraksts::KlientiNoOmnivaCSV",
                    QStringLiteral("Kur novietots CSV fails ?"), QStringLiteral("CSV faili (*.CSV *.csv)"),
                    [s](const QString& f, ui::IProgress& p) {
                        KlientiNoOmnivaCSV(*s->Sesija.ZOVADE_DB, s->Sesija.LietotajaDati(), f, p);
                    });
     })->setObjectName(QStringLiteral("miKlientiNoOmnivaCSV"));
    s->PievienotKomandu(m, QStringLiteral("Klientu eksports XLS failā"), [s] {
         // The export is passed as a plain function pointer, so it must take exactly a connection
         // and a folder and return the path; an empty path means no success message.
         kkEksports(s->Sesija, QStringLiteral("Kur novietot Klienti.XLS failu ?"),
                    QStringLiteral("XLS faili (*.XLS *.xls)"), "KlientueksportsXLSfail1Click",
                    QStringLiteral("Klientu datu eksporta fails izveidots :"), &KlientiUzXLS);
     })->setObjectName(QStringLiteral("miKlientiUzXLS"));
    s->PievienotKomandu(m, QStringLiteral("Klientu struktūrvienību eksports XLSX failā"), [s] {
         kkEksports(s->Sesija, QStringLiteral("Kur novietot KlientuStrukturvienibas.XLSX failu ?"),
                    QStringLiteral("XLSX faili (*.XLSX *.xlsx)"), "StrukturvImports1",
                    QStringLiteral("Klientu struktūrvienību datu eksporta fails izveidots :"),
                    &StrukturvienibasUzXLSX);
     })->setObjectName(QStringLiteral("miStrukturvUzXLSX"));
    s->PievienotKomandu(m, QStringLiteral("Automātisko rēķinu datu eksports XLSX failā"), [s] {
         kkEksports(s->Sesija, QStringLiteral("Kur novietot AutoRekini.XLSX failu ?"),
                    QStringLiteral("XLSX faili (*.XLSX *.xlsx)"), "AutoRekini1",
                    QStringLiteral("Automātisko rēķinu eksporta fails izveidots :"), &AutoRekiniUzXLSX);
     })->setObjectName(QStringLiteral("miAutoRekiniUzXLSX"));
    s->PievienotKomandu(m, QStringLiteral("Speciālo cenu imports no XLS faila"), [s] {
         kkAtlaides(s->Sesija);
     })->setObjectName(QStringLiteral("miAtlaidesNoXLS"));
    s->PievienotKomandu(s->mnAtskaites, QStringLiteral("Atskaites no DOC faila šablona"), [s] {
         kkSablons(s);
     })->setObjectName(QStringLiteral("miAtskaitesNoSablona"));
}
