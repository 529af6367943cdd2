// The register's print items: the current order on its forms, the marked orders' invoices and lists,
// the day lists and the goods card. The forms live above the register and are reached through their
// registered openers; an item whose form is not registered stays disabled.
#include "Klasifikatori/preces/PrecesKartinasAtversana.h"
#include "common/data/Accessors.h"
#include "common/data/MainFormDati.h"
#include "common/data/Valodas.h"
#include "common/output/Dizainers.h"
#include "common/output/EksportaVieta.h"
#include "common/output/Fword.h"
#include "dialogs/JautajumuLogi.h"
#include "documents/pasutijumi/PasutijumiFiltrsForm.h"
#include "documents/pasutijumi/PasutijumiForm.h"
#include "documents/pasutijumi/PasutijumuDrukas.h"
#include "documents/pasutijumi/PasutijumuFimkorSaraksts.h"
#include "documents/pasutijumi/PasutijumuImportsCSV.h"
#include "documents/pasutijumi/PasutijumuSablons.h"
#include "documents/pasutijumi/PasutijumuSanemsana.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/Actions.h"
#include "platform/ui/Busy.h"
#include "platform/ui/FileDialogs.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Messages.h"
#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>

namespace {

void zinot(const QString& t) {
    ui::msg().show(t);
}

// The marked orders' refusal of the list prints.
bool navAtzimetu(const std::vector<qint64>& iezimetie) {
    if (!iezimetie.empty()) return false;
    zinot(TranslateLine(QStringLiteral("Pasutijumi"), QStringLiteral("btSarakstsClick1"),
                        QStringLiteral("Nav atzīmēti pasūtījumi izdrukai !!!")));
    return true;
}

} // namespace

// Gives the key of the order the register stands on, or 0 when the register is closed, empty or
// has its record in edit. The print handlers and the button states take 0 as "no order", so
// nothing prints from a record that is still being changed.
int TPasutijumi::TekosaisPasutijums() const {
    db::DataSet& g = PasutijumiDati->O_PAVADZ;
    return g.active() && !g.isEmpty() && !g.editing() ? g.field(u"ISN").asInt() : 0;
}

// Wires each print and import command to its handler and adds it to m_savienotas. The handlers
// read the order, the marks and the filter at the click, so nothing here depends on what the
// register shows while the commands are being wired.
void TPasutijumi::DrukasKomandas() {
    const auto savienot = [this](const QString& vards, PasutijumaForma f, std::function<void()> darit) {
        // Without an opener the function leaves before connecting, so the item gets no handler and
        // no entry in m_savienotas.
        if (!PasutijumaFormasVieta(f)) return;
        // This one name belongs to a push button and not to an entry of Komandas, so it takes the
        // clicked signal. IestatitDrukasPogas makes the same exception, and the two must stay in
        // step.
        if (vards == QLatin1String("btRekins")) {
            connect(btRekins, &QPushButton::clicked, this, darit);
            m_savienotas.insert(btRekins);
            return;
        }
        Komandas->on(vards, std::move(darit));
        m_savienotas.insert(Komanda(vards));
    };
    for (const PasutijumaDrukasVienums& v : PasutijumuDrukasVienumi()) {
        // The handler keeps the address of the table's entry, not a copy. The table returned by
        // PasutijumuDrukasVienumi must therefore stay in place, neither rebuilt nor resized, for
        // as long as the commands live.
        const PasutijumaDrukasVienums* p = &v;
        savienot(QString::fromLatin1(v.vards), v.forma, [this, p] {
            if (const int isn = TekosaisPasutijums())
                DrukatPasutijumu(
                    LogaDrukasVide(PasutijumiDati->conn(), Sesija.LietotajaDati(), Sesija.FirmasDati()), *p,
                    isn, KartibaO_PRECE, this, zinot);
        });
    }
    savienot(QStringLiteral("RekinsApstiprinataisVisiem"), PasutijumaForma::PrPasutijumiRekins, [this] {
        TGetPZSkaits* skaits = RaditGetPZSkaits(this);
        // Both a cancelled dialog and an accepted one with Nedrukat set print nothing. The copies
        // text is read only after that: "3" gives 3 copies, while "0" or "abc" gives 1.
        if (skaits->Izvele(this) != QDialog::Accepted || skaits->Nedrukat) return;
        const int kopijas = DrukasKopijas(skaits->shLabelCount->text());
        DrukatApstiprinatoVisiem(
            LogaDrukasVide(PasutijumiDati->conn(), Sesija.LietotajaDati(), Sesija.FirmasDati()),
            grdO_PASPAV->markedKeys(), kopijas, KartibaO_PRECE, this,
            [](qint64 isn) { PasutijumiDati->O_PAVADZ.locate(u"ISN", isn); });
    });
    savienot(QStringLiteral("Palodzes"), PasutijumaForma::PrPasutPalodzes, [this] {
        // The marks are taken once, so the check for an empty selection and the form work on the
        // same keys.
        const std::vector<qint64> iezimetie = grdO_PASPAV->markedKeys();
        if (!navAtzimetu(iezimetie))
            AtvertPasutijumaFormu(
                PasutijumaForma::PrPasutPalodzes, this,
                LogaDrukasVide(PasutijumiDati->conn(), Sesija.LietotajaDati(), Sesija.FirmasDati()),
                Palodzes(iezimetie));
    });
    // The register is rebuilt after the print whatever AtvertPasutijumaFormu answers, and the
    // current order's key is handed to the rebuild. Only the refusal for no marks leaves earlier.
    savienot(QStringLiteral("SarakstsAtlasitie"), PasutijumaForma::PrPasutSaraksts, [this] {
        const std::vector<qint64> iezimetie = grdO_PASPAV->markedKeys();
        if (navAtzimetu(iezimetie)) return;
        AtvertPasutijumaFormu(
            PasutijumaForma::PrPasutSaraksts, this,
            LogaDrukasVide(PasutijumiDati->conn(), Sesija.LietotajaDati(), Sesija.FirmasDati()),
            SarakstsArAtlasitajiem(iezimetie));
        // the printed orders changed their status
        MakeO_PAVADZSQL(TekosaisPasutijums(), false);
    });
    // Reads the date from the current record without looking whether there is one. The callers
    // must test TekosaisPasutijums first, as both day lists do.
    const auto dienasDatums = [] { return PasutijumiDati->O_PAVADZ.field(u"DATUMS").asDate(); };
    savienot(QStringLiteral("SarakstsDiena"), PasutijumaForma::PrPasutSaraksts, [this, dienasDatums] {
        if (TekosaisPasutijums())
            AtvertPasutijumaFormu(
                PasutijumaForma::PrPasutSaraksts, this,
                LogaDrukasVide(PasutijumiDati->conn(), Sesija.LietotajaDati(), Sesija.FirmasDati()),
                SarakstsParDienu(dienasDatums()));
    });
    savienot(QStringLiteral("SarakstsDienaSummas"), PasutijumaForma::PrPasutSarQuostel, [this, dienasDatums] {
        if (TekosaisPasutijums())
            AtvertPasutijumaFormu(
                PasutijumaForma::PrPasutSarQuostel, this,
                LogaDrukasVide(PasutijumiDati->conn(), Sesija.LietotajaDati(), Sesija.FirmasDati()),
                SarakstsParDienuArSummam(dienasDatums()));
    });
    // The filter window may not exist yet; the lists then get a default filter instead of reading
    // through a null pointer.
    const auto filtrs = [] { return PasutijumiFiltrs ? PasutijumiFiltrs->Filtrs() : PasutijumuFiltrs{}; };
    savienot(QStringLiteral("SarakstsGrupas"), PasutijumaForma::PrPasRavendo, [this, filtrs] {
        AtvertPasutijumaFormu(
            PasutijumaForma::PrPasRavendo, this,
            LogaDrukasVide(PasutijumiDati->conn(), Sesija.LietotajaDati(), Sesija.FirmasDati()),
            SarakstsArGrupam(filtrs()));
    });
    savienot(QStringLiteral("Sudzibas"), PasutijumaForma::PrSudzibas, [this] {
        AtvertPasutijumaFormu(
            PasutijumaForma::PrSudzibas, this,
            LogaDrukasVide(PasutijumiDati->conn(), Sesija.LietotajaDati(), Sesija.FirmasDati()),
            Sudzibas(AtlasesNosacijumi));
    });
    savienot(QStringLiteral("NobidesNoCenam"), PasutijumaForma::PrPasutNobideNoDefCenam, [this, filtrs] {
        AtvertPasutijumaFormu(
            PasutijumaForma::PrPasutNobideNoDefCenam, this,
            LogaDrukasVide(PasutijumiDati->conn(), Sesija.LietotajaDati(), Sesija.FirmasDati()),
            NobidesNoCenam(AtlasesNosacijumi, filtrs()));
    });
    // the goods card of the current line's goods in the order's department, up to the order's date
    if (WindowOpenerSlot()) {
        Komandas->on(QStringLiteral("PrecuKartina"), [this] {
            const int isn = TekosaisPasutijums();
            db::DataSet& r = PasutijumiDati->O_PRECE;
            // The lines must belong to the current order. If the register stands on order 12 while
            // the lines shown still carry ISPASPAV 11, the click does nothing, as the card would
            // otherwise pair goods of one order with the department and date of another.
            if (!isn || !r.active() || r.isEmpty() || r.field(u"ISPASPAV").asInt() != isn) return;
            db::DataSet& g = PasutijumiDati->O_PAVADZ;
            AtvertPrecesKartinu(this, Sesija, r.field(u"ISPRECE").asInt(), g.field(u"ISNODALA").asInt(),
                                QDate(1900, 1, 1), g.field(u"DATUMS").asDate());
        });
        m_savienotas.insert(Komanda(QStringLiteral("PrecuKartina")));
    }
    // The template print, the Fimkor list and the CSV import open none of the registered forms, so
    // they are wired directly, without the opener check in savienot.
    connect(btSablonaRekins, &QPushButton::clicked, this, [this] { btSablonaRekinsClick(); });
    m_savienotas.insert(btSablonaRekins);
    Komandas->on(QStringLiteral("SarakstsFimkor"), [this] {
        // the clerk chooses where, as for the other exports; cancelled, nothing is written
        const QString vieta =
            EksportaVieta(QStringLiteral("Eksports uz XLSX"), QStringLiteral("PasutijumuSarakstsFimkor.XLSX"),
                          QStringLiteral("XLSX faili|*.XLSX"));
        if (vieta.isEmpty()) return;
        QString fails;
        // The job fills `fails` by reference and the name is read right below, so this relies on
        // runJob returning only after the job has ended. An empty name brings no message.
        ui::runJob(this, QFileInfo(vieta).fileName(), [&](ui::IProgress& p) {
            fails = PasutijumuSarakstsFimkor(PasutijumiDati->conn(), AtlasesNosacijumi, vieta, p);
        });
        if (!fails.isEmpty())
            zinot(TranslateLine(QStringLiteral("PasutPZSalidzinasana"), QStringLiteral("btExpXLSClick1"),
                                QStringLiteral("Izveidots fails")) +
                  QLatin1Char(' ') + QDir::toNativeSeparators(fails));
    });
    m_savienotas.insert(Komanda(QStringLiteral("SarakstsFimkor")));
    Komandas->on(QStringLiteral("ImportsCSV"), [this] { PastjumuimportsnoCSVfaila1Click(); });
    m_savienotas.insert(Komanda(QStringLiteral("ImportsCSV")));
    // orders from the exchange service, once its window is there
    if (DravexSanemsana()) {
        Komandas->on(QStringLiteral("NoDravex"), [this] { Patjumusaem1Click(); });
        m_savienotas.insert(Komanda(QStringLiteral("NoDravex")));
    }
}

// Sets which prints can be used from the state of the register and its lines. It has to run again
// whenever the current order or the edit state changes. It goes through the same table as
// DrukasKomandas, so a new table item gets its state without a change here.
void TPasutijumi::IestatitDrukasPogas() {
    const bool ir = TekosaisPasutijums() != 0;
    for (const PasutijumaDrukasVienums& v : PasutijumuDrukasVienumi()) {
        if (QLatin1String(v.vards) == QLatin1String("btRekins"))
            ieslegt(btRekins, ir);
        else
            ieslegt(Komanda(QString::fromLatin1(v.vards)), ir);
    }
    // The day lists take their day from the current order's DATUMS, so they need an order although
    // they print a whole day.
    for (const char* v : {"SarakstsDiena", "SarakstsDienaSummas"})
        ieslegt(Komanda(QString::fromLatin1(v)), ir);
    ieslegt(btSablonaRekins, ir);
    // the marked orders' prints and the filter's lists act while no order is being entered
    const bool brivs = !PasutijumiDati->O_PAVADZ.editing() && PasutijumiDati->O_PAVADZ.active();
    for (const char* v : {"RekinsApstiprinataisVisiem", "Palodzes", "SarakstsAtlasitie", "SarakstsGrupas",
                          "Sudzibas", "NobidesNoCenam", "SarakstsFimkor"})
        ieslegt(Komanda(QString::fromLatin1(v)), brivs);
    // Repeats the conditions of the PrecuKartina handler and adds that the line is not in edit, so
    // the card is not offered for goods still being typed in.
    db::DataSet& r = PasutijumiDati->O_PRECE;
    ieslegt(Komanda(QStringLiteral("PrecuKartina")),
            ir && r.active() && !r.isEmpty() && !r.editing() &&
                r.field(u"ISPASPAV").asInt() == TekosaisPasutijums());
}

// Prints the current order on a template the user picks. The order's data is opened once into
// sqlSablons, and the kind of the file decides whether the report designer or the Word filler gets
// it.
void TPasutijumi::btSablonaRekinsClick() {
    const int isn = TekosaisPasutijums();
    if (!isn) return;
    const QString fails =
        ui::files().openFile(QStringLiteral("Izvēlaties rēķina/pasūtījuma šablonu"),
                             QStringLiteral("DOCX un QR2 faili (*.docx *.DOCX *.qr2 *.QR2)"),
                             QDir::current().filePath(QStringLiteral("PasutRekins.docx")));
    if (fails.isEmpty()) return;
    // The dialog's answer is not taken as proof that the file exists; a missing one is told before
    // the query is opened.
    if (!QFileInfo::exists(fails))
        return zinot(TranslateLine(QStringLiteral("o_parpav"), QStringLiteral("btPrintSablonsClick1"),
                                   QStringLiteral("DOC vai QR2 Fails nav atrodams !!!")));
    // Must come before the branch below, since both ways of printing read their data from this
    // dataset.
    AtvertSablonu(sqlSablons,
                  SablonaVaicajums(PasutijumiDati->conn(), Sesija.LietotajaDati(), isn, KartibaO_PRECE));
    if (SablonaFailaVeids(fails) == SablonaVeids::Dizainers) {
        QRDesignReport(*Sesija.ZOVADE_DB, UzlimjuVaicajums{}, &sqlSablons, 1, false, 0, 0, fails, QString(),
                       false, zinot);
        return;
    }
    // one filler for the window's life, made at the first template
    static TFWord word;
    word.MakeDOC(fails, QString(), FWordNolasit(sqlSablons));
}

// Opens the window that receives orders, after a check of the department and agent, and then
// reloads the register.
void TPasutijumi::Patjumusaem1Click() {
    // The command is wired only when this window exists, yet it is asked for again at the click
    // and null ends the handler.
    IDravexSanemsana* s = DravexSanemsana();
    if (!s) return;
    db::DataSet& g = PasutijumiDati->O_PAVADZ;
    // Only an order being inserted hands over its department and agent. From an existing order
    // both go as 0, whatever its record holds.
    const bool jauns = g.state() == db::DataSet::State::Insert;
    const int nodala = jauns ? g.field(u"ISNODALA").asInt() : 0;
    const int agents = jauns ? g.field(u"ISAGENTS").asInt() : 0;
    const DravexParbaude p = DravexSanemsanasParbaude(jauns, nodala, agents);
    // An empty text means the check passed. Otherwise the user gets the message, the cursor goes
    // to the button the check names, and the receiving window does not open.
    if (!p.zina.isEmpty()) {
        zinot(p.zina);
        if (p.fokuss == u"BtNodala") BtNodala->setFocus();
        if (p.fokuss == u"BtAgents") BtAgents->setFocus();
        return;
    }
    s->SanemtPasutijumus(this, nodala, agents, g.field(u"ISMASINA").asInt());
    grdO_PASPAV->setFocus();
    // the orders the window wrote show; the unsaved new order goes
    MakeO_PAVADZSQL(0, false);
    // The reload can leave the register on another order or on none, so the buttons are set after
    // it and not before.
    IestatitPasutijumaPogas();
}

// Pending changes of the order are dropped before the file dialog opens, so they are gone even
// when the user then cancels the dialog.
void TPasutijumi::PastjumuimportsnoCSVfaila1Click() {
    PasutijumiDati->O_PAVADZ.cancelPending();
    // the dialog starts at the file imported last
    const QString atslega = reg::root() + QStringLiteral("\\ZovadeKlasif");
    // This is a reference to the data module's own dialog object, which lives on between imports.
    // The name is cleared so that the last run's file does not stay when the settings hold no
    // DBFDir.
    TPasutijumiDati::ImportaFails& d = PasutijumiDati->GetImportFile;
    d.FileName.clear();
    {
        reg::RegKey k;
        if (k.openKey(atslega, false) && k.valueExists(QStringLiteral("DBFDir")))
            d.FileName = k.readString(QStringLiteral("DBFDir"));
    }
    d.DefaultExt = QStringLiteral("CSV");
    d.Filter = QStringLiteral("CSV faili|*.CSV");
    d.Title = QStringLiteral("Kur novietots CSV fails ?");
    const QString fails = d.Execute();
    if (fails.isEmpty()) return;
    // The path is remembered before the import starts, so a file that fails to import is still
    // offered next time. Only the settings error is swallowed here.
    try {
        reg::RegKey k;
        if (k.openKey(atslega, true)) k.writeString(QStringLiteral("DBFDir"), fails);
    } catch (const reg::Error&) {
        // a settings file that cannot be written only loses the remembered path
    }
    ui::runJob(this, QFileInfo(fails).fileName(), [&](ui::IProgress& p) {
        ImportsNoCSV(PasutijumiDati->conn(), Sesija.LietotajaDati(), Sesija.FirmasDati(), fails, LastIsNodala,
                     LastIsAgents, zinot, p);
    });
    // Runs after the import so that the new orders show in the list. The 0 asks for no particular
    // order.
    MakeO_PAVADZSQL(0, false);
}
