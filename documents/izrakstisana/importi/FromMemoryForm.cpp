/*
 * Offers a window for pasting the text, choosing waybills or orders and starting the import.
 * VeidotDokumentus parses the text, runs the writing as a job with progress and then shows what
 * was refused or not found. PieslegtFromMemory hooks the window into the register, which passes
 * its default agent, department and vehicle before each showing.
 */
#include "documents/izrakstisana/importi/FromMemoryForm.h"
#include "common/data/MainFormDati.h"
#include "common/data/Valodas.h"
#include "common/logi/Izskats.h"
#include "common/logi/TulkotLogu.h"
#include "documents/izrakstisana/riki/AutoRekinuLogi.h"
#include "platform/core/Error.h"
#include "platform/core/NumberFormat.h"
#include "platform/ui/Busy.h"
#include "platform/ui/Messages.h"
#include "platform/ui/RadioGroup.h"
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {
// The one window shared by all calls of GetFromMemory.
TFromMemory* fmLogs = nullptr;
}

TFromMemory::TFromMemory(QWidget* owner, TMainFormDati& dati)
    : ui::Form(owner, QStringLiteral("FromMemory")), Sesija(dati) {
    setWindowTitle(QStringLiteral("Izrakstīt no atmiņas faila"));
    auto* g = new QGridLayout(this);
    g->addWidget(new QLabel(QStringLiteral("Iekopējat atmiņas failu šajā logā :"), this), 0, 0, 1, 3);
    MailMemo = new QPlainTextEdit(this);
    MailMemo->setObjectName(QStringLiteral("MailMemo"));
    g->addWidget(MailMemo, 1, 0, 1, 3);
    // The order of the choices matters: index 1 is read as "orders" when the job starts, and index
    // 0 is preselected.
    rdPZVeids = new ui::RadioGroup(this, QStringLiteral("rdPZVeids"), QStringLiteral("Pavadzīmes veids"),
                                   {QStringLiteral("Izrakstīšana"), QStringLiteral("Pasūtījums")}, 2);
    rdPZVeids->setItemIndex(0);
    g->addWidget(rdPZVeids, 2, 0);
    btVeidot = new QPushButton(QStringLiteral("Veidot pavadzīmi"), this);
    btVeidot->setObjectName(QStringLiteral("btVeidot"));
    btClose = new QPushButton(QStringLiteral("Aizvērt"), this);
    btClose->setObjectName(QStringLiteral("btClose"));
    g->addWidget(btVeidot, 2, 1);
    g->addWidget(btClose, 2, 2);
    // The window closes after each attempt, including one that ended early with a message.
    connect(btVeidot, &QPushButton::clicked, this, [this] {
        VeidotDokumentus();
        close();
    });
    connect(btClose, &QPushButton::clicked, this, [this] { close(); });
    // These two stay last, once all widgets exist and have their object names.
    TranslateForm(this);
    UzstaditFontu(this);
}

void TFromMemory::VeidotDokumentus() {
    auto tulkot = [](const char* atslega, const char* teksts) {
        return TranslateLine(QStringLiteral("FromMemory"), QString::fromLatin1(atslega),
                             QString::fromUtf8(teksts));
    };
    const QString visi = MailMemo->toPlainText();
    // Two different messages: one for a completely empty box, one for text that is only blanks and
    // line breaks.
    if (visi.isEmpty()) {
        ui::msg().show(tulkot("VeidotProcess1", "Nav iekopēta informācija logā, nav ko apstrādāt !!!"));
        return;
    }
    const QStringList rindas = visi.split(QLatin1Char('\n'));
    if (rindas.join(QString()).trimmed().isEmpty()) {
        ui::msg().show(tulkot("VeidotProcess2", "Nav informācijas par pavadzīmēm/pasūtījumiem !!!"));
        return;
    }
    std::optional<AtminasTeksts> t;
    // Parsing happens before the job starts, so a text that cannot be read shows its reason and
    // writes nothing.
    try {
        t = LasitAtminasTekstu(rindas, core::decimalSeparator());
    } catch (const core::Error& e) {
        ui::msg().show(e.message());
        return;
    }
    // Nothing to do, and no message either: the text has no "#" or ends at the first one.
    if (!t) return;
    AtminasRezultats r;
    // The job fills `r` by reference and it is read right after, so runJob has to finish before it
    // returns. On false the collected notes are not shown. The defaults in braces must keep the
    // member order of AtminasNoklusetie: agent, department, vehicle.
    if (!ui::runJob(this, windowTitle(), [&](ui::IProgress& p) {
            r = VeidotNoAtminas(*Sesija.ZOVADE_DB, Sesija, Sesija.LietotajaDati(), Sesija.FirmasDati(), *t,
                                rdPZVeids->itemIndex() == 1, {NoklAgents, NoklNodala, NoklMasina}, p);
        }))
        return;
    if (!r.kluda.isEmpty()) ui::msg().show(r.kluda);
    if (r.partraukts)
        ui::msg().show(QStringLiteral("Pārtraukts. Izveidotie dokumenti: %1").arg(r.dokumenti.size()));
    // One message for each note, in the order met; as_const keeps the loop from detaching the
    // list.
    for (const QString& z : std::as_const(r.zinas))
        ui::msg().show(z);
}

TFromMemory* GetFromMemory(QWidget* owner, TMainFormDati& dati) {
    return ui::getOrCreate(fmLogs, owner, dati);
}

void PieslegtFromMemory(TIzrakstisana& f) {
    PieslegtRekinuLogu(f, QStringLiteral("Izrakstīt pavadzīmes no atmiņas"),
                       [&f](QWidget* owner, const RegistraNoklusetie& n) {
                           TFromMemory* w = GetFromMemory(owner, f.Sesija);
                           // Set at every opening because the window is reused and would otherwise
                           // keep the defaults of the previous one.
                           w->NoklAgents = n.agents;
                           w->NoklNodala = n.nodala;
                           w->NoklMasina = n.masina;
                           w->showModal(owner);
                       });
}
