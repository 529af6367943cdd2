/*
 * Imports payments from the Horizon REST service: a window that keeps the connection settings,
 * sends one request per run and books the answer. ProcessImports checks the rights and the
 * required fields, then one of two import methods sends its query through pieprasit, parses the
 * body into rows and hands them to the booking functions. Progress goes to the process list;
 * refusals and failures also go to a message or the error log, depending on who started the run.
 * The flag m_strada keeps a second run out while the first one handles events. Settings are read
 * when the window is built and written back when it is destroyed.
 */
#include "documents/apmaksas/HorizonRestForm.h"
#include "common/output/Excelexport.h"
#include "platform/core/Clock.h"
#include "sesija/Kludas.h"

#include "common/data/Kludas.h"
#include "common/data/MainFormDati.h"
#include "common/data/Valodas.h"
#include "common/logi/Izskats.h"
#include "documents/apmaksas/ApmaksuDati.h"
#include "documents/apmaksas/HorizonImports.h"
#include "platform/db/SaveScope.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/Busy.h"
#include "platform/ui/Messages.h"
#include "platform/ui/RadioGroup.h"
#include "sesija/Tiesibas.h"

#include "platform/ui/TextFit.h"
#include <QCoreApplication>
#include <QDateEdit>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTime>
#include <QUrl>
#include <QVBoxLayout>

namespace {

TApmaksHorizonRest* ApmaksHorizonRest = nullptr;

// Reading and writing the settings both use this subkey, so renaming it makes every workstation
// start again from the defaults.
const QString kHorizonAtslega = QStringLiteral("\\ApmaksHorizonRest");

} // namespace

// The widgets get their default values first, then lasitIestatijumus overwrites them with the
// stored ones. The object names match the member names, so the controls can be found by name.
TApmaksHorizonRest::TApmaksHorizonRest(QWidget* owner, TMainFormDati& dati)
    : ui::Form(owner, QStringLiteral("ApmaksHorizonRest")), Sesija(dati), m_c(*dati.ZOVADE_DB) {
    setWindowTitle(QStringLiteral("Imports no Horizon REST pieslēguma"));
    auto* v = new QVBoxLayout(this);
    Lapas = new QTabWidget(this);
    v->addWidget(Lapas);
    auto* sutisana = new QWidget;
    sutisana->setObjectName(QStringLiteral("tsSutisana"));
    auto* g = new QGridLayout(sutisana);
    // Adds one labelled row to the grid and returns its edit. The row numbers are passed by hand,
    // so a new field has to take a free row and the rows below it must be moved.
    auto lauks = [&](const char* vards, const QString& uzraksts, int rinda) {
        auto* e = new QLineEdit(sutisana);
        e->setObjectName(QLatin1String(vards));
        g->addWidget(new QLabel(uzraksts, sutisana), rinda, 0);
        g->addWidget(e, rinda, 1);
        return e;
    };
    edRestAdrese = lauks("edRestAdrese", QStringLiteral("REST vietne"), 0);
    // the service's address shows whole, the default one and one the user typed
    ui::keepTextWhole(edRestAdrese, 30);
    edUserName = lauks("edUserName", QStringLiteral("Lietotājs"), 1);
    edPasword = lauks("edPasword", QStringLiteral("Parole"), 2);
    edPasword->setEchoMode(QLineEdit::Password);
    dtDatumsNo = new QDateEdit(core::today(), sutisana);
    dtDatumsNo->setObjectName(QStringLiteral("dtDatumsNo"));
    dtDatumsNo->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    dtDatumsNo->setCalendarPopup(true);
    g->addWidget(new QLabel(QStringLiteral("Datums No"), sutisana), 3, 0);
    g->addWidget(dtDatumsNo, 3, 1);
    // Item 0 turns the automatic exchange off and item 1 turns it on with the minutes typed beside
    // it. This class only stores the two values; it starts no timer itself.
    rdAutoApmaina = new ui::RadioGroup(
        sutisana, QStringLiteral("rdAutoApmaina"), QStringLiteral("Automātiskā datu apmaiņa"),
        {QStringLiteral("Nesaņemt automātiski"), QStringLiteral("Ik pēc (min) :")});
    rdAutoApmaina->setItemIndex(0);
    g->addWidget(rdAutoApmaina, 4, 0);
    edAutoApmainaTime = new QLineEdit(QStringLiteral("20"), sutisana);
    edAutoApmainaTime->setObjectName(QStringLiteral("edAutoApmainaTime"));
    g->addWidget(edAutoApmainaTime, 4, 1, Qt::AlignBottom);
    // The item order is a contract: ProcessImports compares the index with 1, and the index itself
    // is what is saved under ApmVeids.
    rdApmVeids =
        new ui::RadioGroup(sutisana, QStringLiteral("rdApmVeids"), QStringLiteral("Datu importa veids"),
                           {QStringLiteral("Apmaksas ar kodu E"), QStringLiteral("Apmaksātās pavadzīmes")});
    rdApmVeids->setItemIndex(0);
    g->addWidget(rdApmVeids, 5, 0, 1, 2);
    btImports = new QPushButton(QStringLiteral("Importēt"), sutisana);
    btImports->setObjectName(QStringLiteral("btImports"));
    btClose = new QPushButton(QStringLiteral("Aizvērt"), sutisana);
    btClose->setObjectName(QStringLiteral("btClose"));
    g->addWidget(btImports, 6, 0);
    g->addWidget(btClose, 6, 1);
    Lapas->addTab(sutisana, QStringLiteral("Sūtīšana"));
    // Created without a parent, since addTab below makes the tab widget its owner.
    lstProcess = new QListWidget;
    lstProcess->setObjectName(QStringLiteral("lstProcess"));
    Lapas->addTab(lstProcess, QStringLiteral("Procesa dati"));
    connect(btImports, &QPushButton::clicked, this, [this] { ProcessImports(Manuali); });
    // the import makes payments: offered to one who may add them
    btImports->setEnabled(IrTiesibas(Sesija, QString::fromLatin1(ApmaksuTiesibas), 2));
    connect(btClose, &QPushButton::clicked, this, &QDialog::reject);
    AtvertFailu = [](const QString& cels) { QDesktopServices::openUrl(QUrl::fromLocalFile(cels)); };
    // Has to come after all the fields exist. Whatever cannot be read keeps the value set above:
    // today's date, 20 minutes and the first item of each group.
    lasitIestatijumus();
    Lapas->setCurrentIndex(0);
    UzstaditFontu(this);
}

// An exception leaving a destructor would end the program, so a failed save is swallowed here
// instead of being passed on.
TApmaksHorizonRest::~TApmaksHorizonRest() {
    try {
        SaglabatIestatijumus();
    } catch (const std::exception&) {
        // a settings file that cannot be written keeps the older values
    }
}

// Fills the fields from the registry. Without the key, as on a first start, only the service
// address gets a default and the other fields stay as the constructor left them.
void TApmaksHorizonRest::lasitIestatijumus() {
    reg::RegKey r;
    if (!r.openKey(reg::root() + kHorizonAtslega, false)) {
        // a service on the firm's own network, reached over TLS
        edRestAdrese->setText(QStringLiteral("https://horizon:8443/rest/"));
        return;
    }
    edRestAdrese->setText(r.readString(QStringLiteral("RestAdrese")));
    edUserName->setText(r.readString(QStringLiteral("UserName")));
    // The stored password is not the typed text: it was written through AizsargatHorizonParoli and
    // has to come back through the matching call.
    edPasword->setText(AtklatHorizonParoli(r.readString(QStringLiteral("Pasword"))));
    // Date, exchange mode, minutes and import kind are read in separate blocks, so one value that
    // throws does not stop the later ones from being read.
    try {
        dtDatumsNo->setDate(r.readDateTime(QStringLiteral("DatumsNo")).date());
    } catch (const reg::Error&) {
    }
    try {
        rdAutoApmaina->setItemIndex(r.readInteger(QStringLiteral("AutoApmaina")));
    } catch (const reg::Error&) {
    }
    try {
        edAutoApmainaTime->setText(r.readString(QStringLiteral("AutoApmainaTime")));
    } catch (const reg::Error&) {
        edAutoApmainaTime->setText(QStringLiteral("20"));
    }
    try {
        rdApmVeids->setItemIndex(r.readInteger(QStringLiteral("ApmVeids")));
        // Both sizes are read before resize is called, so a missing Width or Height leaves the
        // window's size alone instead of changing one side. A missing ApmVeids skips the size too,
        // as they share the block.
        const int h = r.readInteger(QStringLiteral("Height"));
        resize(r.readInteger(QStringLiteral("Width")), h);
    } catch (const reg::Error&) {
    }
}

// Writes the same value names that lasitIestatijumus reads; a name or type changed in one place
// must be changed in the other.
void TApmaksHorizonRest::SaglabatIestatijumus() const {
    reg::RegKey r;
    r.openKey(reg::root() + kHorizonAtslega, true);
    r.writeString(QStringLiteral("RestAdrese"), edRestAdrese->text());
    r.writeString(QStringLiteral("UserName"), edUserName->text());
    r.writeString(QStringLiteral("Pasword"), AizsargatHorizonParoli(edPasword->text()));
    r.writeDateTime(QStringLiteral("DatumsNo"), dtDatumsNo->date().startOfDay());
    // A group with nothing chosen can give a negative index; it is stored as 0, the first item.
    r.writeInteger(QStringLiteral("AutoApmaina"), qMax(0, rdAutoApmaina->itemIndex()));
    r.writeString(QStringLiteral("AutoApmainaTime"), edAutoApmainaTime->text());
    r.writeInteger(QStringLiteral("ApmVeids"), qMax(0, rdApmVeids->itemIndex()));
    r.writeInteger(QStringLiteral("Height"), height());
    r.writeInteger(QStringLiteral("Width"), width());
}

// Puts a time stamp before the text and shows it as the last row. With aizstat the last row is
// overwritten, which suits a running status; on an empty list the row is added as usual.
void TApmaksHorizonRest::PievienotProcesaRindu(const QString& teksts, bool aizstat) {
    // Once the list holds more than 3000 rows, the oldest is dropped before a new one comes in.
    // takeItem hands the item over to the caller, so it has to be deleted here.
    if (lstProcess->count() > 3000) delete lstProcess->takeItem(0);
    const QString rinda = core::today().toString(QStringLiteral("dd.MM")) + QLatin1Char(' ') +
                          QTime::currentTime().toString(QStringLiteral("HH:mm:ss")) + QLatin1Char('-') +
                          teksts;
    // The stamp takes 15 characters ("dd.MM HH:mm:ss-"), so 185 characters of the text fit in the
    // first row. A text of 235 characters makes a line of 250, shown as rows of 200 and 50. A
    // replacing call shows the first 200 only.
    const QString pirma = rinda.left(200), otra = rinda.mid(200);
    if (aizstat && lstProcess->count() > 0) {
        lstProcess->item(lstProcess->count() - 1)->setText(pirma);
    } else {
        lstProcess->addItem(pirma);
        if (!otra.isEmpty()) lstProcess->addItem(otra);
    }
    lstProcess->setCurrentRow(lstProcess->count() - 1);
    // Lets the list repaint during a long import. Clicks and timer events are delivered here as
    // well, so ProcessImports can be entered again from inside a run; m_strada turns that call
    // away.
    QCoreApplication::processEvents();
}

// A manual run shows its reports in a box; an automatic one leaves them in the error log only.
void TApmaksHorizonRest::zinot(int veids, const QString& teksts) {
    if (veids == Manuali)
        ui::msg().show(teksts);
    else
        InsertErrorDB(Sesija, QStringLiteral("TApmaksHorizonRest::ProcessImports"), teksts);
}

// The return value tells only whether the call was accepted. A refusal for missing rights, an
// empty field or a failed import also gives true, because each of them has already been reported.
bool TApmaksHorizonRest::ProcessImports(int veids) {
    if (m_strada) return false;
    // The button is disabled for users without this right, but a call from outside the window does
    // not pass through the button, so the check is repeated.
    if (!IrTiesibas(Sesija, QString::fromLatin1(ApmaksuTiesibas), 2)) {
        zinot(veids,
              TranslateLine(QStringLiteral("TApmaksasNoBankuFailiem"), QStringLiteral("ApmaksatTiesibas"),
                            QStringLiteral("Jums nav tiesību veidot apmaksas !!!")));
        return true;
    }
    // Set only after the early returns above. The local object below clears it on every way out,
    // including the return from the field check; without that, one failed run would block all
    // later ones.
    m_strada = true;
    struct Beigas {
        bool& s;
        ~Beigas() { s = false; }
    } beigas{m_strada};
    const struct {
        QLineEdit* e;
        const char* atslega;
        const char* teksts;
    } obligati[] = {{edRestAdrese, "ProcessImports1", "Nav ievādīta REST vietne !!!"},
                    {edUserName, "ProcessImports2", "Nav ievadīts lietotāja vārds !!!"},
                    {edPasword, "ProcessImports3", "Nav ievadīta partole !!!"}};
    // Stops at the first empty field, in the order address, user, password, so one run reports one
    // missing field. The focus moves only in a manual run, since an automatic one must not disturb
    // the user's typing.
    for (const auto& o : obligati)
        if (o.e->text().isEmpty()) {
            const QString t = TranslateLine(QStringLiteral("ApmaksHorizonRest"), QLatin1String(o.atslega),
                                            QString::fromUtf8(o.teksts));
            PievienotProcesaRindu(t);
            zinot(veids, t);
            if (veids == Manuali) o.e->setFocus();
            return true;
        }
    try {
        // Any index other than 1, including no choice at all, runs the import of payments with
        // code E.
        if (rdApmVeids->itemIndex() == 1)
            ImportetApmaksatasPavadzimes(veids);
        else
            ImportetApmaksasArKoduE(veids);
    } catch (const std::exception& e) {
        // The program's own errors carry a QString message, which is taken as it is. Other
        // exceptions give only what(), which is read in the local 8-bit encoding.
        const QString t = dynamic_cast<const core::Error*>(&e) ? static_cast<const core::Error&>(e).message()
                                                               : QString::fromLocal8Bit(e.what());
        PievienotProcesaRindu(t);
        // the timer's run keeps going at its next tick, so its failure waits in the log
        if (veids == Manuali)
            MyErrorHandle(Sesija, QStringLiteral("TApmaksHorizonRest::ProcessImports"), t);
        else
            InsertErrorDB(Sesija, QStringLiteral("TApmaksHorizonRest::ProcessImports"), t);
    }
    return true;
}

void TApmaksHorizonRest::pievienotRindas(const QStringList& rindas) {
    for (const QString& r : rindas)
        PievienotProcesaRindu(r);
}

// Uses what stands in the fields now, not what was last saved, so an edited address works at once.
// The caller's atbilde is written only on success and stays untouched when false is returned.
bool TApmaksHorizonRest::pieprasit(int veids, const QString& sakums, const QString& vaicajums,
                                   QByteArray& atbilde) {
    PievienotProcesaRindu(sakums);
    ui::Busy gaidi;
    const net::HttpResponse a = HorizonVaicat(edRestAdrese->text(), edUserName->text(), edPasword->text(),
                                              vaicajums, GaidisanasSekundes);
    // The request itself failed, so there is no status to judge. This has to be tested before the
    // status check, which would otherwise report a meaningless code.
    if (!a.error.isEmpty()) {
        const QString t =
            TranslateLine(QStringLiteral("TApmaksHorizonRest"), QStringLiteral("ProcessImportsM1"),
                          QStringLiteral("Kļūda apmaksu importā no Horizon Rest savienojuma. "
                                         "Paziņojums :\n")) +
            a.error;
        PievienotProcesaRindu(t);
        // the library's own words go to the error row only
        if (veids == Manuali)
            MyErrorHandle(Sesija, QStringLiteral("TApmaksHorizonRest::ProcessImports"), t, a.detail);
        else
            zinot(veids, t + QLatin1Char('\n') + a.detail);
        return false;
    }
    // The service answered, but not with 200. A 404, for example, is reported as "Status Code=404"
    // with the response body on the next line, because the body may hold the service's own
    // explanation.
    if (a.status != 200) {
        const QString t =
            TranslateLine(QStringLiteral("ApmaksHorizonRest"), QStringLiteral("ProcessImports5"),
                          QStringLiteral("Kļūda apmaksu importā no Horizon Rest savienojuma. "
                                         "Status Code=")) +
            QString::number(a.status) + QLatin1Char('\n') + QString::fromUtf8(a.body);
        PievienotProcesaRindu(t);
        zinot(veids, t);
        return false;
    }
    atbilde = a.body;
    return true;
}

// Books all rows of the answer in one call. A failed request returns early and an exception goes
// up to ProcessImports, so in both cases the window stays as it is; only a finished import reaches
// hide() at the end.
void TApmaksHorizonRest::ImportetApmaksasArKoduE(int veids) {
    QByteArray atbilde;
    if (!pieprasit(veids, QStringLiteral("Sāku Apmaksas ar kodu E importu..."),
                   HorizonApmaksuVaicajums(dtDatumsNo->date()), atbilde))
        return;
    QStringList nepilnas;
    const QList<HorizonApmaksa> rindas = HorizonApmaksas(atbilde, nepilnas);
    // Messages about rows the parser could not use go to the process list only; the text file
    // below holds just the messages of the booking.
    pievienotRindas(nepilnas);
    // A department set by the caller wins. Otherwise the last one used in the payment register is
    // taken, and when that is not stored either, the value of 0 or less is passed on as it is.
    int nodala = Nodala;
    if (nodala <= 0) {
        reg::RegKey k;
        if (k.openKey(reg::root() + QStringLiteral("\\ApmaksOrder"), false) &&
            k.valueExists(QStringLiteral("LastIsNodala")))
            nodala = k.readInteger(QStringLiteral("LastIsNodala"));
    }
    const HorizonRezultats r = GramatotHorizonApmaksas(m_c, Sesija, rindas, nodala);
    pievienotRindas(r.zinas);
    // The file is written in both kinds of run, but opened only in a manual one, where somebody is
    // there to read it.
    if (!r.zinas.isEmpty()) {
        const QString cels =
            QDir(DokumentuIzvade::Katalogs()).filePath(QStringLiteral("HorizonNeiegaja.txt"));
        RakstitHorizonNeiegaja(cels, r.zinas);
        if (veids == Manuali && AtvertFailu) AtvertFailu(cels);
    }
    PievienotProcesaRindu(QStringLiteral("Imports pabeigts"));
    if (r.gramatotas > 0 && PecImporta) PecImporta();
    hide();
}

// Books the invoices one by one through a shared job, so that a manual run can show progress and
// be stopped. The messages of each invoice reach the process list as soon as it is done.
void TApmaksHorizonRest::ImportetApmaksatasPavadzimes(int veids) {
    QByteArray atbilde;
    if (!pieprasit(veids, QStringLiteral("Sāku Apmaksu dalījumu pa pavadzīmēm importu..."),
                   HorizonPavadzimjuVaicajums(dtDatumsNo->date()), atbilde))
        return;
    QStringList nepilnas;
    const QList<HorizonPavadzime> rindas = HorizonPavadzimes(atbilde, nepilnas);
    pievienotRindas(nepilnas);
    HorizonRezultats r;
    // each invoice is booked whole on its own, so a stop between two keeps the ones before it
    const auto gramatot = [&](ui::IProgress& gaita) {
        gaita.setRange(int(rindas.size()));
        for (const HorizonPavadzime& p : rindas) {
            // The stop is tested before an invoice is started, never in the middle of one.
            gaita.check();
            const HorizonRezultats viena = GramatotHorizonPavadzimes(m_c, Sesija, {p});
            r.gramatotas += viena.gramatotas;
            pievienotRindas(viena.zinas);
            gaita.step();
        }
    };
    bool pabeigts = true;
    if (veids == Manuali)
        pabeigts = ui::runJob(this, windowTitle(), gramatot);
    else
        gramatot(ui::noProgress()); // a timer's run opens no window
    // Even a stopped run may have booked some invoices, so the register is refreshed here too when
    // the count is above zero.
    if (!pabeigts) {
        PievienotProcesaRindu(QStringLiteral("Imports pārtraukts"));
        if (r.gramatotas > 0 && PecImporta) PecImporta();
        return;
    }
    PievienotProcesaRindu(QStringLiteral("Sāku Apmaksu dalījumu pa pavadzīmēm pabeigts"));
    if (r.gramatotas > 0 && PecImporta) PecImporta();
}

// The owner and the session are used only when the window is created; later calls return the same
// window whatever they pass.
TApmaksHorizonRest* GetApmaksHorizonRest(QWidget* owner, TMainFormDati& dati) {
    if (!ApmaksHorizonRest) {
        ApmaksHorizonRest = new TApmaksHorizonRest(owner, dati);
        // When the owner deletes the window, the pointer goes back to null, so the next call
        // builds a new one instead of returning a dangling address.
        QObject::connect(ApmaksHorizonRest, &QObject::destroyed, [] { ApmaksHorizonRest = nullptr; });
    }
    return ApmaksHorizonRest;
}
