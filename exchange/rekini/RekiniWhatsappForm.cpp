/*
 * Sends one order as a PDF to the ticked phone numbers by running an external messaging tool, then
 * tells which numbers got it. The caller obtains the shared window from GetRekiniWhatsapp(), sets
 * DokumentaIsn and calls FormShow(), which fills the form choices and the phone list that
 * btSutitClick() later reads. btSutitClick() renders the file once and runs the tool for one
 * number after another inside a progress job. The order is marked as sent only when every number
 * took it; otherwise the returned text names the ones left out.
 */
#include "exchange/rekini/RekiniWhatsappForm.h"
#include "common/data/Valodas.h"
#include "common/logi/Izskats.h"
#include "common/logi/TulkotLogu.h"
#include "exchange/rekini/RekinuSutisanaDati.h"
#include "platform/core/Error.h"
#include "platform/db/Query.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/Busy.h"
#include "platform/ui/Messages.h"
#include "platform/ui/RadioGroup.h"
#include <QFile>
#include <QHash>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>

TRekiniWhatsapp* RekiniWhatsapp = nullptr;

namespace {

// The choices are set by the show step, after the window translated itself.
QString zinuVienums(const char* key, const char* latviski) {
    // The key is plain ASCII, but the fallback text holds Latvian letters, so it has to be read as
    // UTF-8.
    return TranslateLine(QStringLiteral("RekiniWhatsapp"), QString::fromLatin1(key),
                         QString::fromUtf8(latviski));
}

QString zinuTeksts(const char* key, const char* latviski) {
    return TranslateLine(QStringLiteral("RekiniWhatsapp"), QString::fromLatin1(key),
                         QString::fromUtf8(latviski));
}

// Why the tool did not take the message, in the clerk's words.
QString atteikumaIemesls(const ZinasRezultats& z, const QString& riks, int sekundes) {
    // The order of the tests matters: a tool that never started has not ended either and would
    // otherwise be reported as too slow. The exit code comes last because it means something only
    // for a tool that ran to its end. A run stopped by the clerk does not get here, since the send
    // loop leaves before asking for a reason.
    if (!z.palaists)
        return TranslateLine(QStringLiteral("RekiniWhatsapp"), QStringLiteral("Iemesls1"),
                             QStringLiteral("ziņu rīku %1 nevarēja palaist"), {riks});
    if (!z.beidzies)
        return TranslateLine(QStringLiteral("RekiniWhatsapp"), QStringLiteral("Iemesls2"),
                             QStringLiteral("ziņu rīks nebeidza darbu %1 s laikā"),
                             {QString::number(sekundes)});
    return TranslateLine(QStringLiteral("RekiniWhatsapp"), QStringLiteral("Iemesls3"),
                         QStringLiteral("ziņu rīks beidzās ar kļūdas kodu %1"), {QString::number(z.kods)});
}

} // namespace

TRekiniWhatsapp::TRekiniWhatsapp(QWidget* owner, SesijasVide vide)
    : TRekinuSutitajs(owner,
                      {QStringLiteral("RekiniWhatsapp"),
                       QStringLiteral("Rēķini PDF formātā uz klienta Whatsapp"),
                       QStringLiteral("Rēķina forma"), QStringLiteral("Brīvais telefons :"),
                       QStringLiteral("edFreeMobTel"), QStringLiteral("Paskaidrojošais teksts pirms rēķina")},
                      std::move(vide)),
      edFreeMobTel(brivaisLauks()) {
    // The button drops the returned text; it is there for callers that send without showing the
    // window.
    connect(btSutit, &QPushButton::clicked, this, [this] { btSutitClick(); });
    reg::RegKey w;
    // At least one second: a stored 0 or -5 becomes 1. IzpilditKomandu() takes a negative time as
    // no limit, so a bad setting could otherwise let a hanging tool run on.
    if (w.openKey(reg::root() + QStringLiteral("\\Whatsapp"), false) &&
        w.valueExists(QStringLiteral("Laiks")))
        Laiks = qMax(1, w.readInteger(QStringLiteral("Laiks")));
    TranslateForm(this);
    UzstaditFontu(this);
}

TRekiniWhatsapp::~TRekiniWhatsapp() {
    // Runs before the base class is destroyed, so the radio group can still be asked for its
    // choice.
    saglabatIestatijumus(rdRekinaForma->itemIndex());
}

void TRekiniWhatsapp::FormShow() {
    chkSaraksts->clear();
    // Read before setItems() replaces the items. The first show has no items yet and takes the
    // remembered choice; later shows keep the one currently set.
    const int izvele = rdRekinaForma->items().isEmpty() ? m_atcereta : rdRekinaForma->itemIndex();
    rdRekinaForma->setItems(
        {zinuVienums("rdRekinaForma1", "Pasūtījuma druka ar 1,3. un 4. artikulu bez summām"),
         zinuVienums("rdRekinaForma2", "Rēķins ar 'elektroniskā dokumenta paziņojumu'")});
    // Limited to the two choices above: a remembered 5 becomes 1, and anything negative becomes
    // -1, no choice, which btSutitClick() answers with a message instead of sending.
    rdRekinaForma->setItemIndex(izvele < 0 ? -1 : qMin(izvele, 1));
    lbSablonaFails->clear();
    for (const QString& t : LasitTelefonus(*m_vide.c, DokumentaIsn))
        pievienotAdresi(t);
    StatusBar1->clearMessage();
    atjaunotSutit();
}

QString TRekiniWhatsapp::btSutitClick() {
    if (const QString t = atteikums(); !t.isEmpty()) return t;
    // The number serves only to name the file; when the order has no row the name is built from an
    // empty number.
    db::Query q(*m_vide.c, QStringLiteral("SELECT NR_PAVADZ FROM O_PASPAV WHERE ISN = :ISN"),
                &m_vide.c->shared());
    q.setParam(u"ISN", DokumentaIsn);
    q.open();
    const QString pdf = m_vide.SutamoFailuMape() +
                        RekinaFailaVards(q.eof() ? QString() : q.field(0).asString(), QStringLiteral(".pdf"));
    // A file left under this name by an earlier send is removed before the new one is rendered.
    QFile::remove(pdf);
    try {
        // The empty argument after the PDF path means no spreadsheet copy. False comes back when
        // no form is chosen, and nothing has been sent by then.
        if (!RenderetRekinu(*m_vide.c, m_vide.lietotajs, m_vide.firma, DokPasutijums,
                            rdRekinaForma->itemIndex(), DokumentaIsn, pdf, {}, PasutijumuKartiba)) {
            const QString t = zinuTeksts("btSutitClick3", "Nav izvēlēta rēķina forma !!!");
            ui::msg().show(t);
            return t;
        }
    } catch (const core::Error& e) {
        ui::msg().show(e.message());
        return e.message();
    }
    // Must come before atzimetas(), so that whatever it adds to the list is among the numbers read
    // below.
    pievienotBrivo();
    const QStringList komanda = ZinuKomanda();
    const QString memo = memBrivaisTeksts->toPlainText();
    const QStringList numuri = atzimetas();
    // Nothing is shown here, and the window closes even though the file is already rendered; only
    // the caller gets the reason.
    if (numuri.isEmpty()) {
        close();
        return QStringLiteral("Nav atzīmēts neviens numurs");
    }
    // each number by its own result: the order counts as sent only when every number took it
    QStringList nosutiti;
    QHash<QString, QString> iemesli;
    bool partraukts = false;
    // no second press while the tool runs
    btSutit->setEnabled(false);
    // The job reports through nosutiti, iemesli and partraukts, captured by reference. Command,
    // note and numbers were copied beforehand, so every number gets the same ones although events
    // are handled while the tool runs.
    const bool beigts = ui::runJob(
        this, windowTitle(),
        [&](ui::IProgress& gaita) {
            gaita.setRange(int(numuri.size()));
            // Handed to the running tool as its stop test. Pumping events first lets a press on
            // cancel be noticed while a message is still under way.
            const auto stop = [&gaita] {
                ui::pump();
                return gaita.cancelled();
            };
            for (const QString& numurs : numuri) {
                if (gaita.cancelled()) return;
                raditSutisanu(numurs);
                gaita.line(TranslateLine(objectName(), QStringLiteral("Sutu1"), QStringLiteral("Sūtu uz %1"),
                                         {numurs}));
                // each value one argument, whatever it holds: no shell reads it; the file goes only
                // after its note, so a number never gets the invoice without the words before it
                ZinasRezultats z =
                    memo.isEmpty()
                        ? ZinasRezultats{true, true, false, 0}
                        : IzpilditKomandu(komanda + QStringList{QStringLiteral("send"), numurs, memo}, Laiks,
                                          stop);
                // With no note, z was preset to a success, so the file goes at once. When the note
                // was refused, z keeps that result and the checks below report it as the reason.
                if (z.pienemta())
                    z = IzpilditKomandu(komanda + QStringList{QStringLiteral("send-file"), numurs, pdf},
                                        Laiks, stop);
                gaita.step();
                // Tested before success and refusal: a stopped number gets no reason of its own
                // and counts as not sent, even if its note had already gone.
                if (z.apturets) {
                    partraukts = true;
                    return;
                }
                if (z.pienemta()) {
                    nosutiti << numurs;
                    continue;
                }
                iemesli.insert(numurs, atteikumaIemesls(z, komanda.value(0), Laiks));
                // a tool that cannot be started takes no number: the rest are not tried
                if (!z.palaists) return;
            }
        },
        ui::ShowJob::WhenLong);
    // Sets the button again after it was switched off for the job, on every way out of the loop.
    atjaunotSutit();
    // a number not tried (after a stop, or a tool that would not start) did not get it either
    QStringList nenosutiti;
    for (const QString& n : numuri)
        if (!nosutiti.contains(n)) nenosutiti << n;
    // A cancel noticed between two numbers leaves the loop without setting partraukts, so the
    // job's own result is taken in as well.
    partraukts = partraukts || !beigts;
    if (nenosutiti.isEmpty()) {
        AtzimetNosutitu(*m_vide.c, m_vide.lietotajs, DokPasutijums, DokumentaIsn);
        close();
        return {};
    }
    const QString kopa =
        nosutiti.isEmpty()
            ? TranslateLine(QStringLiteral("RekiniWhatsapp"), QStringLiteral("btSutitClick5"),
                            QStringLiteral("Rēķins nav nosūtīts uz %1"),
                            {nenosutiti.join(QStringLiteral(", "))})
            : TranslateLine(QStringLiteral("RekiniWhatsapp"), QStringLiteral("btSutitClick4"),
                            QStringLiteral("Rēķins nosūtīts uz %1; nav nosūtīts uz %2"),
                            {nosutiti.join(QStringLiteral(", ")), nenosutiti.join(QStringLiteral(", "))});
    QStringList rindas{kopa};
    QStringList ar; // each number with its reason, for the caller's one message
    // With numbers A, B and C, where A was sent and the tool could not be started for B, `rindas`
    // gains "B: reason" and `ar` becomes "B (reason)", "C". C has no reason because it was never
    // tried.
    for (const QString& n : nenosutiti) {
        const QString i = iemesli.value(n);
        if (!i.isEmpty()) rindas << n + QStringLiteral(": ") + i;
        ar << (i.isEmpty() ? n : n + QStringLiteral(" (") + i + QLatin1Char(')'));
    }
    if (partraukts) rindas << zinuTeksts("Partraukts", "Pārtraukts");
    // Visibility tells the two uses apart: a shown window reports here and stays open, a hidden
    // one closes and leaves the telling to the caller. Both return the same text.
    if (isVisible()) {
        // the window stays for another try, and the clerk learns who has the invoice and who has not
        ui::msg().show(rindas.join(QLatin1Char('\n')), QString(), ui::Icon::Warning);
        StatusBar1->clearMessage();
    } else {
        close();
    }
    // unattended: the caller tells every order's refusal at once
    return TranslateLine(QStringLiteral("RekiniWhatsapp"), QStringLiteral("NavNosutits1"),
                         QStringLiteral("Nav nosūtīts uz %1"), {ar.join(QStringLiteral(", "))}) +
           (partraukts ? QStringLiteral("; ") + zinuTeksts("Partraukts", "Pārtraukts") : QString());
}

TRekiniWhatsapp* GetRekiniWhatsapp(QWidget* owner, const SesijasVide& vide) {
    // While the window exists, a later call gets it back unchanged and its `owner` and `vide` are
    // not used.
    if (!RekiniWhatsapp) {
        RekiniWhatsapp = new TRekiniWhatsapp(owner, vide);
        // Clears the pointer if the window is destroyed, so the next call builds a new one instead
        // of returning a dangling pointer.
        QObject::connect(RekiniWhatsapp, &QObject::destroyed, [] { RekiniWhatsapp = nullptr; });
    }
    return RekiniWhatsapp;
}
