/*
 * Connects the window's commands that bring goods, lines or new waybills in from files, cash
 * registers, lists and the goods picker, together with a few that print certificates and receipts
 * or open the stock card. veidotImportus wires them; the work starts later, when a command is
 * triggered. A typical import checks the right and the dataset state, drops the pending line with
 * cancelPending, hands the connection and AtvertasPavadzimesISN to an import routine, shows a
 * core::Error as a message and reloads lines, sums and buttons. The handlers share the O_PAVADZ
 * header and O_PRECE line datasets behind Dati, so the order of reading, cancelling and reloading
 * matters. A printed receipt can lead on to NakosaKasesPardosana, which opens and saves the header
 * of the next cash sale.
 */
#include "Klasifikatori/preces/IzrakstSarakstsForm.h"
#include "Klasifikatori/preces/PrecesKartinasAtversana.h"
#include "common/data/Accessors.h"
#include "common/data/Kludas.h"
#include "common/data/MainFormDati.h"
#include "common/data/Vaicajumi.h"
#include "common/data/Valodas.h"
#include "common/output/Fword.h"
#include "dialogs/JautajumuLogi.h"
#include "documents/izrakstisana/importi/IzrakstImporti.h"
#include "documents/izrakstisana/importi/IzrakstImportuLogi.h"
#include "documents/izrakstisana/logs/AtkartPZNumuriJautajumsForm.h"
#include "documents/izrakstisana/logs/IzrakstisanaForm.h"
#include "documents/izrakstisana/operacijas/IzrakstIzvades.h"
#include "documents/izrakstisana/operacijas/IzrakstKopesana.h"
#include "documents/izrakstisana/operacijas/IzrakstSablons.h"
#include "documents/izrakstisana/rindas/IzrakstNoSaraksta.h"
#include "documents/izrakstisana/rindas/IzrakstRindas.h"
#include "platform/core/Clock.h"
#include "platform/core/Error.h"
#include "platform/core/FileLimits.h"
#include "platform/db/Query.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/Actions.h"
#include "platform/ui/FileDialogs.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Messages.h"
#include "sesija/Kludas.h"
#include "sesija/Vaicajumi.h"
#include <QAction>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <memory>

namespace {

// The form and key are read as Latin-1 and must stay plain ASCII identifiers, while the text is
// decoded as UTF-8 because it carries Latvian letters. The addition is appended after translation,
// so an error's own wording passes through unchanged.
void izImpZina(const char* forma, const char* atslega, const char* teksts, const QString& piebilde = {}) {
    ui::msg().show(TranslateLine(QLatin1String(forma), QLatin1String(atslega), QString::fromUtf8(teksts)) +
                   piebilde);
}

// An empty list shows nothing, so an import that took every row ends without a message. Otherwise
// the rows are joined with line breaks: "A1" and "B2" appear on two lines under the heading.
void izImpSaraksts(const QStringList& neimportetas) {
    if (!neimportetas.isEmpty())
        ui::msg().show(TranslateLine(QStringLiteral("Izrakstisana"), QStringLiteral("Neimportetas1"),
                                     QStringLiteral("Neimportētās rindas:\n%1"),
                                     {neimportetas.join(QLatin1Char('\n'))}));
}

} // namespace

// Call this once per window, after the actions it looks up have been created. An action that is
// not found is skipped without a message, and a second call would connect the handlers again, so
// that one click would run an import twice.
void TIzrakstisana::veidotImportus() {
    // The action is found by the name IzvelnesVards makes from its menu text, so the literals
    // passed below are lookup keys as well as captions. Changing one here without the menu leaves
    // that command unconnected. Passing this as the context ends the connection together with the
    // window.
    const auto darbiba = [this](const QString& teksts, std::function<void()> f) {
        if (QAction* a = Darbiba(IzvelnesVards(teksts))) {
            a->setProperty("gatavs", true);
            a->setEnabled(true);
            connect(a, &QAction::triggered, this, std::move(f));
        }
    };

    // an import writes lines or waybills: refused, as its command is grey, to one who may not add them
    const auto drikst = [this] {
        // The right is read at each click, not when the commands are wired, so a change in
        // Tiesibas takes effect at once. The handlers capture this lambda by copy, because they
        // run long after veidotImportus has returned.
        if (Tiesibas.VarJaunu) return true;
        izImpZina("o_pavadz", "SadalitTiesibas",
                  "Jums nav tiesību veidot jaunas preces un pavadzīmes rindas !!!");
        return false;
    };
    // bar-module files into the open waybill
    const auto mirdex = [this, drikst](bool csv) {
        // The right, the open waybill and its lock are checked before the file dialog, so the user
        // does not choose a file for an import that would be refused anyway.
        if (!drikst()) return;
        db::Connection& c = Dati->conn();
        if (AtvertasPavadzimesISN == 0) {
            izImpZina("o_pavadz", "NoXLSfaila1Click2", "Nav izveidota pavadzīmes galva !!!");
            DAUDZUMS->setFocus();
            return;
        }
        // An unfinished line in the grid is dropped here, before the import writes to the same
        // waybill and the lines are reloaded.
        Dati->O_PRECE.cancelPending();
        // PavadzimesBloks answers with the text to show; an empty text means that no lock applies.
        const QString bloks = PavadzimesBloks(c, AtvertasPavadzimesISN, LabosanasBlokaTeksti());
        if (!bloks.isEmpty()) {
            ui::msg().show(bloks);
            return;
        }
        // The last chosen path is kept in the registry and offered as the dialog's starting point.
        // BAR and CSV share the one value, so after a CSV import the BAR dialog starts from that
        // CSV file's path. If the key cannot be opened, pedejais stays empty.
        reg::RegKey r;
        const QString atslega = reg::root() + QStringLiteral("\\Mirdex");
        QString pedejais;
        if (r.openKey(atslega, true)) pedejais = r.readString(QStringLiteral("Katalogs"));
        const QString fails = csv ? ui::files().openFile(QStringLiteral("Kur atrodas fails MIRDEX.CSV ?"),
                                                         QStringLiteral("Mirdex faili|*.CSV"), pedejais)
                                  : ui::files().openFile(QStringLiteral("Kur atrodas fails MIRDEX.BAR ?"),
                                                         QStringLiteral("Mirdex faili|*.BAR"), pedejais);
        // a cancelled dialog reads nothing
        if (fails.isEmpty()) return;
        // The whole file path is stored, not just its folder, and this happens before the file is
        // opened, so a file that fails to open is remembered as well.
        r.writeString(QStringLiteral("Katalogs"), fails);
        QFile f(fails);
        if (!f.open(QIODevice::ReadOnly)) {
            if (csv)
                izImpZina("Izrakstisana", "NoMirdexSertif1", "Nevarēju atvērt MIRDEX.CSV failu !!!");
            else
                izImpZina("o_parpav", "NoMIRDEX1Click2", "Nevarēju atvērt MIRDEX.BAR failu !!!");
            return;
        }
        // The size is checked before readAll, because readAll takes the whole file into memory at
        // once. A non-empty text is the refusal to show.
        if (const QString liels = core::outerFileSizeError(fails, f.size(), core::OuterFile::Mirdex);
            !liels.isEmpty()) {
            ui::msg().show(liels);
            return;
        }
        const QByteArray baiti = f.readAll();
        // The csv flag chooses the reader for the bytes and is also passed on to the import, so
        // both must keep agreeing on the format. The unknown entries are written out only once the
        // import has returned without an error.
        try {
            const IzrMirdexRezultats rez = ImportetIzrMirdex(
                c, Sesija, Sesija.LietotajaDati(), Sesija.FirmasDati(), AtvertasPavadzimesISN,
                csv ? LasitIzrMirdexCsv(baiti) : LasitIzrMirdexBar(baiti), csv);
            PierakstitNeiegajusas(fails, rez.nezinami);
        } catch (const core::Error& e) {
            izImpZina("o_parpav", "NoMIRDEX1Click3", "Problēmas ar saglabāšanu !!!",
                      QStringLiteral("\n") + e.message());
        }
        // This runs after a failed import too: the pending line was already dropped above, so the
        // grid, the buttons and the sums have to be brought back in step with the database either
        // way.
        IestatitRinduPogas();
        AtvertPavadzimesRindas();
        grdO_PRCOUT->setFocus();
        RaditPavadzimesSummas();
    };
    darbiba(QStringLiteral("No MIRDEX.BAR"), [mirdex] { mirdex(false); });
    darbiba(QStringLiteral("No MIRDEX.CSV ar Sertifikātiem"), [mirdex] { mirdex(true); });

    // the department's cash-register sales into the open waybill, in the window of its register kind
    darbiba(QStringLiteral("Imports no kases aparāta"), [this, drikst] {
        db::Connection& c = Dati->conn();
        if (!drikst()) return;
        if (AtvertasPavadzimesISN == 0) {
            izImpZina("o_pavadz", "NoXLSfaila1Click2", "Nav izveidota pavadzīmes galva !!!");
            return;
        }
        // The pending line is cancelled before the register window opens, since that window works
        // on the same waybill and the lines are reloaded after it closes.
        Dati->O_PRECE.cancelPending();
        // Only the text for a blocked waybill is replaced with wording about imports; the other
        // lock texts stay as LabosanasBlokaTeksti gives them.
        BlokaTeksti t = LabosanasBlokaTeksti();
        t.Bloks = TranslateLine(QStringLiteral("Izrakstisana"), QStringLiteral("InportsNoKases2"),
                                QStringLiteral("Pavadzīme ir bloķēta, importu izdarīt nedrīkst !!!"));
        if (const QString bloks = PavadzimesBloks(c, AtvertasPavadzimesISN, t); !bloks.isEmpty()) {
            ui::msg().show(bloks);
            return;
        }
        // The inner join returns no row when the waybill has no matching department; the register
        // kind is then taken as 0.
        db::Query q(c,
                    QStringLiteral("SELECT D.KASESAPAR FROM O_PAVOUT P JOIN N_DEPART D ON D.ISN = P.ISNODALA "
                                   "WHERE P.ISN = :P"));
        q.setParam(u"P", AtvertasPavadzimesISN);
        q.open();
        const int veids = q.eof() ? 0 : int(q.field(0).asDouble());
        // Both properties are set before showModal, so that the window has its register kind and
        // waybill when it appears. If OpenWindow gives something other than a ui::Form, nothing is
        // shown and the handler goes straight on to the reload.
        if (auto* logs = dynamic_cast<ui::Form*>(OpenWindow(Window("NoKases"), this))) {
            logs->setProperty("KasesAparats", veids);
            logs->setProperty("Pavadzime", AtvertasPavadzimesISN);
            logs->showModal(this);
        }
        AtvertPavadzimesRindas();
        RaditPavadzimesSummas();
        IestatitRinduPogas();
        grdO_PRCOUT->setFocus();
    });

    // spreadsheet goods into the open waybill
    darbiba(QStringLiteral("Preču Imports no XLS faila vienā pavadzīmē"), [this, drikst] {
        db::Connection& c = Dati->conn();
        if (!drikst()) return;
        // The column setup is read at every click, so a change made in the configuration window
        // counts for the next import. A column number of 0 means that the column has not been set
        // up.
        const IzrXlsKolonnas k = LasitIzrXlsKolonnas();
        if (k.Artikuls == 0 || k.Daudzums == 0 || k.Cena == 0) {
            izImpZina("Izrakstisana", "ZovadeNoExcel1",
                      "Nav iestādīts artikula,daudzuma vai cenas kolonna !!!\nParametri->Excel faila "
                      "konfigurēšana");
            return;
        }
        // The command works only while a new line is being entered; browsing or editing an
        // existing line is refused with a message.
        if (!Dati->O_PRECE.active() || Dati->O_PRECE.state() != db::DataSet::State::Insert) {
            izImpZina("Izrakstisana", "ZovadeNoExcel2",
                      "Jums jābūt jaunas zovade ievada režīmā ('Jauns') !!!");
            return;
        }
        const QString fails = ui::files().openFile(QStringLiteral("Kur atrodas EXCEL fails ?"),
                                                   QStringLiteral("EXCEL faili|*.XLS;*.XLSX"));
        if (fails.isEmpty()) return;
        // The line being entered is cancelled only after a file has been chosen, so closing the
        // dialog leaves the user's entry as it was.
        Dati->O_PRECE.cancelPending();
        try {
            // Article, quantity and price columns are required, but the comment column is
            // optional: k.Komentars > 0 tells the import whether there is one. Rows that were not
            // imported come back in neimportetas and are listed, while a core::Error skips both
            // that list and the status text.
            izImpSaraksts(ImportetIzrXlsVienaPavadzime(c, Sesija.LietotajaDati(), Sesija.FirmasDati(),
                                                       AtvertasPavadzimesISN, LasitIzrXls(fails, k),
                                                       k.Komentars > 0)
                              .neimportetas);
            StatusaKomentars->setText(QStringLiteral("Imports pabeigts"));
        } catch (const core::Error& e) {
            ui::msg().show(e.message());
        }
        IestatitRinduPogas();
        AtvertPavadzimesRindas();
        grdO_PRCOUT->setFocus();
        RaditPavadzimesSummas();
    });
    // spreadsheet rows into new waybills, split on consecutive rows
    darbiba(QStringLiteral("Preču Imports no XLS faila ar dalījumu par klientiem un pavadzīmēm"), [this,
                                                                                                   drikst] {
        db::Connection& c = Dati->conn();
        if (!drikst()) return;
        const IzrXlsKolonnas k = LasitIzrXlsKolonnas();
        // The split by clients needs the client column in addition to the three that the
        // single-waybill import requires.
        if (k.Artikuls == 0 || k.Daudzums == 0 || k.Cena == 0 || k.Klients == 0) {
            izImpZina(
                "Izrakstisana", "ZovadeArKlientiemNoExcel1",
                "Nav iestādīts artikula,daudzuma, cenas vai klienta kolonna !!!\nParametri->Excel faila "
                "konfigurēšana");
            return;
        }
        db::DataSet& h = Dati->O_PAVADZ;
        // Here it is the header, not a line, that must be in insert state, because its fields
        // serve as the pattern for the new waybills.
        if (!h.active() || h.state() != db::DataSet::State::Insert) {
            izImpZina("Izrakstisana", "ZovadeArKlientiemNoExcel2",
                      "Pavadzīmes galvai jābūt režīmā 'Jauns' !!!");
            return;
        }
        const QString fails = ui::files().openFile(QStringLiteral("Kur atrodas XLS fails ?"),
                                                   QStringLiteral("XLS faili|*.XLS;*.XLSX"));
        if (fails.isEmpty()) return;
        // The header values are copied into j before cancelPending, which discards the record they
        // are read from. Moving the cancel up would lose the department, agent, vehicle, date and
        // number that the user typed.
        IzrXlsJaunaGalva j;
        j.Nodala = h.field(u"ISNODALA").asInt();
        j.Agents = h.field(u"ISAGENTS").asInt();
        j.Masina = h.field(u"ISMASINA").asInt();
        j.Datums = h.field(u"DATUMS").asDate();
        j.Numurs = h.field(u"NR_PAVADZ").asString();
        j.TikaiTekosaDiena = Sesija.APMIZRTEKDIENA;
        j.LietotajaNodalas = LietotajaNodalas;
        h.cancelPending();
        try {
            // The question about a repeated waybill number is passed in as a function, so it is
            // put to the user only if the import calls it, in the middle of its work.
            izImpSaraksts(ImportetIzrXlsArDalijumu(c, Sesija, Sesija.LietotajaDati(), Sesija.FirmasDati(),
                                                   LasitIzrXls(fails, k), j,
                                                   [this] { return JautatAtkartotuPZNumuru(this, Sesija); })
                              .neimportetas);
            StatusaKomentars->setText(QStringLiteral("Imports pabeigts"));
        } catch (const core::Error& e) {
            ui::msg().show(e.message());
        }
        // The waybill list is rebuilt after success and failure alike, as the header being entered
        // is gone in both cases. There is no single waybill to return to, hence 0 in place of a
        // key.
        MakeO_PAVADZSQL(0, false);
        grdO_PAVOUT->setFocus();
    });
    // This button is found by its fixed object name, not by a name derived from menu text, so it
    // does not go through darbiba.
    if (QAction* a = Darbiba(QStringLiteral("btSablonaRekins"))) {
        a->setProperty("gatavs", true);
        a->setEnabled(true);
        connect(a, &QAction::triggered, this, [this] { IzrDrukatNoSablona(*this); });
    }
    // This action is created here and not looked up. It gets its object name from IzvelnesVards
    // like the others, so that Darbiba can address it by the same rule.
    if (ParametriMenu) {
        QAction* x = ParametriMenu->addAction(QStringLiteral("EXCEL faila konfigurēšana"));
        x->setObjectName(IzvelnesVards(x->text()));
        x->setProperty("gatavs", true);
        connect(x, &QAction::triggered, this, [this] { GetfrmExcelConfig(this)->Izvele(this); });
    }

    // the word documents of the lines' certificates, one per line
    darbiba(QStringLiteral("Sertifikātu druka"), [this] {
        db::Connection& c = Dati->conn();
        // A key of 0 or less means that there is no current waybill, and the command then does
        // nothing.
        const qint64 k = Dati->TekosaPavadzime();
        if (k <= 0) return;
        const std::vector<IzrSertifikataDokuments> d = IzrSertifikatuDokumenti(c, k);
        if (d.empty()) {
            izImpZina("Izrakstisana", "Sertifiktudruka1Click1",
                      "Pavadzīmes sertifikātiem nav pievienoti faili !!!\n\nPievienošanu veic sertifikātu "
                      "sarakstā");
            return;
        }
        // The word-processor object is created at the first print and, being static, is reused by
        // later clicks and by other windows of this class until the program ends.
        static std::unique_ptr<TFWord> fword;
        if (!fword) fword = std::make_unique<TFWord>();
        // Each document gets a fresh query, which IzrSertifikataDati prepares for that line; the
        // document is then made from the certificate's own template x.sablons.
        for (const IzrSertifikataDokuments& x : d) {
            db::Query q(c);
            IzrSertifikataDati(q, x.rinda);
            fword->MakeDOC(x.sablons, QString(), q);
        }
    });
    // the receipts on the department's cash register or into its folder; each command grey while
    // no routine of its kinds is known
    for (const bool nodalasKatalogs : {false, true}) {
        const QString teksts =
            nodalasKatalogs ? QStringLiteral("Veidot čeku nodaļas katalogā") : QStringLiteral("Drukāt čeku");
        // The flag is captured by value, since the loop variable no longer exists when the command
        // is clicked.
        darbiba(teksts, [this, nodalasKatalogs] {
            const qint64 k = Dati->TekosaPavadzime();
            if (k <= 0) return;
            bool ceks = false;
            try {
                ceks = IzrDrukatCeku(Dati->conn(), Sesija, k, this, nodalasKatalogs);
            } catch (const core::Error& e) {
                ui::msg().show(e.message());
                return;
            }
            // The result decides what follows: true goes on to the next cash sale, false only
            // rebuilds the list at the same waybill. After an error neither happens.
            if (ceks)
                NakosaKasesPardosana(k);
            else
                MakeO_PAVADZSQL(k, false);
        });
        // darbiba has just enabled the command, so it has to be disabled again here when no entry
        // with a routine matches. For example, if only folder kinds have a routine, ir stays false
        // for "Drukāt čeku" and that command turns grey, while the folder command stays usable.
        bool ir = false;
        for (const auto& [veids, rutina] : IzrCekaRutinas())
            ir = ir || (rutina && IzrNodalasKatalogaCeks(veids) == nodalasKatalogs);
        if (!ir)
            if (QAction* a = Darbiba(IzvelnesVards(teksts))) {
                a->setProperty("gatavs", false);
                a->setEnabled(false);
            }
    }

    // one line per certificate of a typed list, copies of the line being entered
    darbiba(QStringLiteral("Sertifikātu(IMEI) pievienošana saraksta veidā"), [this] {
        db::Connection& c = Dati->conn();
        db::DataSet& ds = Dati->O_PRECE;
        // The line being entered is the pattern for the copies, so there must be one in insert
        // state with its goods already chosen.
        if (!ds.active() || ds.state() != db::DataSet::State::Insert) {
            izImpZina("o_parpav", "SertifIMEI1", "Jābūt JAUNS režīmā !!!");
            return;
        }
        if (ds.field(u"ISPRECE").asInt() == 0) {
            izImpZina("o_parpav", "SertifIMEI2", "Nav izvēlēta prece !!!");
            PrIzvele->setFocus();
            return;
        }
        // Each certificate becomes a line of its own, so the quantity is forced to 1. The edit box
        // and the dataset field are both set, to keep what is shown and what is checked the same.
        DAUDZUMS->setText(QStringLiteral("1"));
        ds.field(u"DAUDZUMS").setValue(1.0);
        RindasKontrolesDati k;
        // The check also fills k, and the goods, price, discount and tax written below come from
        // there, so it must run after the quantity is set and before the list is saved.
        if (!ParbauditLoguRindu(k)) return;
        TIMEIIevads* logs =
            RaditIMEIIevads(this, *Sesija.ZOVADE_DB, Sesija.LietotajaDati(), RakstitajaVeids::Izrakstisana);
        // closed other than by "Saglabāt": nothing is written
        if (logs->Izvele(this) != QDialog::Accepted || logs->Sertifikati.empty()) return;
        try {
            PievienotSertifikatuSarakstu(c, Sesija, Sesija.LietotajaDati(), Sesija.FirmasDati(),
                                         AtvertasPavadzimesISN, k.Prece, k.Cena, k.Atlaide, k.Nodoklis,
                                         logs->Sertifikati,
                                         Darbiba(QStringLiteral("KasesParrekins"))->isChecked());
        } catch (const core::Error& e) {
            MyErrorHandle(Sesija,
                          QStringLiteral("TIzrakstisana::SertifiktuIMEIpievienoanasarakstaveid1Click"),
                          TranslateLine(QStringLiteral("TIzrakstisana"), QStringLiteral("SertifIMEI_M1"),
                                        QStringLiteral("Saglabāt neizdevās, mēiģinat vēlreiz !!!\n")) +
                              e.message());
            return;
        }
        // The pattern line is dropped only once the list has been written. After an error the
        // handler has already returned, so the entry is still there for another try.
        ds.cancelPending();
        AtvertPavadzimesRindas();
        RaditPavadzimesSummas();
        IestatitRinduPogas();
    });
    // certificates for cash sales: from the current line to the last
    darbiba(QStringLiteral("Sertifikātu piešķiršana (kases realizācija)"), [this] {
        db::Connection& c = Dati->conn();
        db::DataSet& ds = Dati->O_PRECE;
        // The pending edit is cancelled first, so that the ISN read next belongs to a stored line
        // and not to one still being entered. With no current line the starting key is 0.
        ds.cancelPending();
        const qint64 no = ds.active() && ds.row() >= 0 ? ds.field(u"ISN").asInt64() : 0;
        try {
            PieskirtSertifikatus(c, Sesija.LietotajaDati(), AtvertasPavadzimesISN, no, Sesija.SHOWSERTATLIK,
                                 Sesija.SERTIF_FIFO);
        } catch (const core::Error& e) {
            ui::msg().show(e.message());
            return;
        }
        // On failure the handler has already left, so the reload and the closing message follow
        // only a completed assignment.
        AtvertPavadzimesRindas();
        izImpZina("Izrakstisana", "Sertifiktupieiranakasespircjs1Click2",
                  "Sertifikātu piešķiršana beigusies !!!");
    });

    // the stock card of the current line's goods in the waybill's department, up to its date
    darbiba(QStringLiteral("Preču kartiņa"), [this] {
        db::DataSet& h = Dati->O_PAVADZ;
        db::DataSet& l = Dati->O_PRECE;
        // Both the header and the line dataset must be open and hold a row, because the goods come
        // from one and the department and end date from the other. 1 January 1900 serves as a
        // start early enough to leave the card open at the beginning.
        if (!h.active() || h.isEmpty() || !l.active() || l.isEmpty()) return;
        AtvertPrecesKartinu(this, Sesija, l.field(u"ISPRECE").asInt(), h.field(u"ISNODALA").asInt(),
                            QDate(1900, 1, 1), h.field(u"DATUMS").asDate());
    });
    // lines picked in the goods picker, each where the department's stock allows it
    if (QAction* a = Darbiba(QStringLiteral("btNoSaraksta"))) {
        a->setProperty("gatavs", true);
        connect(a, &QAction::triggered, this, [this] {
            db::Connection& c = Dati->conn();
            Dati->O_PRECE.cancelPending();
            const qint64 k = AtvertasPavadzimesISN;
            if (k <= 0) return;
            try {
                // the locks are told before the picker opens, and checked again when writing
                BlokaTeksti t = LabosanasBlokaTeksti();
                t.Diena = TranslateLine(QStringLiteral("Pasutijumi"), QStringLiteral("PasutNoSar1"),
                                        QStringLiteral("Datums ir bloķēts, izrakstīt nedrīkst !!!"));
                t.Bloks = TranslateLine(QStringLiteral("Izrakstisana"),
                                        QStringLiteral("Izrakstananosaraksta1Click1"),
                                        QStringLiteral("Pavadzīme ir bloķēta, datus pievienot nedrīkst !!!"));
                // No result is tested here, so a refusal has to arrive as a core::Error; the catch
                // below then shows its text and the picker does not open.
                ParbauditBloku(c, k, t);
                const RindasGalva g = SaglabatasRindasGalva(c, k);
                // The picker must know its mode, department, client and price number before it is
                // shown, so these are set between creating it and showModal.
                TIzrakstSaraksts* s = CreateIzrakstSaraksts(this, Sesija);
                s->Rezims = 3;
                s->NodalaISN = g.Nodala;
                s->KlientsISN = g.Klients;
                s->CenasNumurs = IzrSarakstaCenasNr(c, k);
                s->showModal(this);
                // The choices are copied into ieraksti before NotiritSarakstu clears the picker's
                // list; clearing first would leave nothing to write. An empty choice is passed on
                // in the same way.
                std::vector<IzrSarakstaIeraksts> ieraksti;
                for (const IzveletaPrece& i : s->Izvele.Izvele())
                    ieraksti.push_back({i.ZovadeISN, 0, i.Daudzums, i.Cena});
                s->NotiritSarakstu();
                IerakstitIzrNoSaraksta(c, Sesija, k, ieraksti);
            } catch (const core::Error& e) {
                ui::msg().show(e.message());
                return;
            }
            AtvertPavadzimesRindas();
            RaditPavadzimesSummas();
        });
    }
}

// Follows a receipt that was made: the list is placed on it and, unless "NeveidotJaunuPZ" is
// switched on, a new header is inserted, filled for the cash client and saved. The payment kind,
// series and deal type carry over from the receipt, while department, agent and vehicle come from
// the last used settings.
void TIzrakstisana::NakosaKasesPardosana(qint64 ceks) {
    MakeO_PAVADZSQL(ceks, false);
    if (iespeja("NeveidotJaunuPZ")) return;
    db::Connection& c = Dati->conn();
    Lappuses->setCurrentWidget(Pavadzimes);
    PavadzimesShow();
    int konts = 1;
    QString serija, darijums;
    {
        // The block ends the query's life before the new header is inserted. If the receipt is not
        // found, the payment kind stays 1 and the series and deal type stay empty.
        db::Query q(
            c, QStringLiteral("SELECT ISAPMAKSVEIDS, PZ_SERIJA, INTRA_DARV FROM O_PAVOUT WHERE ISN = :P"));
        q.setParam(u"P", ceks);
        q.open();
        if (!q.eof()) {
            // A payment kind of 0 counts as not set and becomes 1; another value, say 3, is kept.
            konts = q.field(0).asInt() == 0 ? 1 : q.field(0).asInt();
            serija = q.field(1).asString().trimmed();
            darijums = q.field(2).asString();
        }
    }
    // The number is taken with a post-increment: when TekPZNr is 57, the header gets "57" and the
    // setting holds 58 from then on, before the header is inserted or saved.
    JaunaGalva g;
    g.Nodala = Iestatijumi.LastIsNodala;
    g.Agents = Iestatijumi.LastIsAgents;
    g.Masina = Iestatijumi.LastIsMasina;
    g.Datums = core::today();
    g.DarijumaVeids = darijums;
    g.Lietotajs = Sesija.LietotajaVards;
    g.Ievadits = core::now();
    // the running number as it stands; a number taken already meets the save's own question
    g.Numurs = QString::number(Iestatijumi.TekPZNr++);
    g.Serija = serija;
    // The fields below can be set only on a header that was really inserted, so a refusal ends the
    // sequence here.
    if (!ievietotJaunuGalvu(g)) return;
    // The client and payment kind go straight into the inserted record. The buyer box is filled
    // separately with the name looked up for the client's key, because the field itself holds just
    // the key.
    db::DataSet& ds = Dati->O_PAVADZ;
    ds.field(u"ISKLIENT").setValue(Iestatijumi.KasesKlients);
    ds.field(u"ISAPMAKSVEIDS").setValue(konts);
    shPircejs->setText(GetNotUseString(Sesija, QStringLiteral("N_KLIENT"), Iestatijumi.KasesKlients,
                                       QStringLiteral("GNOS")));
    // Saving goes through the handler of the Save button, so this header passes the same checks
    // and questions as one entered by hand.
    BtSaveClick();
}
