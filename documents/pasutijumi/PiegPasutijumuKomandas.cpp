// The orders register's commands that build supplier orders from orders.
#include "common/data/MainFormDati.h"
#include "common/data/SakumaFaili.h"
#include "common/data/Tiesibas.h"
#include "common/data/Valodas.h"
#include "common/logi/IzkartojumaFails.h"
#include "common/output/Dizainers.h"
#include "common/output/UzlimjuDati.h"
#include "documents/pasutijumi/PasutijumiForm.h"
#include "documents/pasutijumi/PiegPasutijumuVeidosana.h"
#include "documents/pasutijumi/ValutasIzveleForm.h"
#include "platform/core/Clock.h"
#include "platform/ui/Busy.h"
#include "platform/ui/FileDialogs.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Messages.h"
#include "sesija/Tiesibas.h"
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The key is read as Latin-1 and the text as UTF-8, since the Latvian fallback texts hold letters
// that Latin-1 lacks.
QString ppTeksts(const char* atslega, const char* teksts) {
    return TranslateLine(QStringLiteral("Pasutijumi"), QString::fromLatin1(atslega),
                         QString::fromUtf8(teksts));
}

// A stopped run keeps the supplier orders written before the stop.
QString ppPartraukts(const PiegadatajuPasutijumuIznakums& r) {
    // The number is the count of keys in `jaunie`: a stop during the third order reports 2.
    return ppTeksts("PasutPiegadatPartraukts", "Pārtraukts: saglabāto pasūtījumu skaits: %1")
        .arg(r.jaunie.size());
}

} // namespace

void TPasutijumi::VeidotPasutijumuPiegadatajam(const QString& valuta) {
    db::DataSet& g = PasutijumiDati->O_PAVADZ;
    // Without an open dataset and a current row there is no source order to copy.
    if (!g.active() || g.isEmpty()) return;
    ShIdKods->clear();
    // The order gets the counter's value from before the increment: at 7 the order is numbered 7
    // and the counter moves to 8.
    const int numurs = TekPZNr++;
    // The leading :: picks the free function; inside the class the plain name finds this method,
    // which takes only the currency.
    const int jauns = ::VeidotPasutijumuPiegadatajam(PasutijumiDati->conn(), Sesija.LietotajaDati(),
                                                     g.field(u"ISN").asInt(), valuta, numurs);
    // 0 comes back when the source order can no longer be read, so there is nothing to show or
    // edit.
    if (jauns == 0) return;
    // The new key goes in before the edit starts, because the header to correct is the new order's
    // and not the source's.
    MakeO_PAVADZSQL(jauns, false);
    // the clerk replaces the copied client with the supplier and saves the header
    btEditClick();
    IestatitPasutijumaPogas();
    BtPiegadatajs->setFocus();
}

void TPasutijumi::PasPiegValutaClick() {
    const QStringList kodi = ValutuKodi(PasutijumiDati->conn());
    // An empty list or an empty first code skips the choice, and the lines are written with an
    // empty currency.
    if (kodi.isEmpty() || kodi.first().isEmpty()) return VeidotPasutijumuPiegadatajam(QString());
    TValutasIzvele* d = GetValutasIzvele(this);
    // addItems appends, so whatever the list already holds has to go first.
    d->cmbValutas->clear();
    d->cmbValutas->addItems(kodi);
    d->cmbValutas->setCurrentIndex(0);
    d->showModal(this);
    // The text is read after the dialog returns; index 0 was preselected, so an untouched choice
    // gives the first code in the list.
    VeidotPasutijumuPiegadatajam(d->cmbValutas->currentText());
}

void TPasutijumi::PasPiegNoIezimetajiemClick() {
    // The keys are taken once, so the writer and the reload at the end work from the same marks
    // whatever happens to the grid meanwhile.
    const std::vector<qint64> iezimetie = grdO_PASPAV->markedKeys();
    if (iezimetie.empty())
        return ui::msg().show(ppTeksts("PasutPiegadatNoIezim1",
                                       "Nav atzīmēti pasūtījumi, no kā veidot pasūtījumu piegādātājiem !!!"));
    if (ui::msg().ask(ppTeksts("PasutPiegadatNoIezimQ1",
                               "Vai tiešām vēlaties veidot jaunus pasūtījumus no iezīmētajiem ?"),
                      QString(), ui::Yes | ui::No, ui::No) != ui::Yes)
        return;
    // Declared outside the job and filled by reference, so the orders written before a stop can
    // still be counted afterwards.
    PiegadatajuPasutijumuIznakums r;
    ui::runJob(this, QStringLiteral("Pasūtījumi piegādātājiem"), [&](ui::IProgress& p) {
        r = PasutijumiPiegadatajiemNoIezimetajiem(PasutijumiDati->conn(), Sesija.LietotajaDati(), iezimetie,
                                                  p);
    });
    if (r.partraukts) ui::msg().show(ppPartraukts(r));
    // The register is reloaded with the last marked source order's key, not a new order's. back()
    // is valid because an empty selection has already returned.
    MakeO_PAVADZSQL(int(iezimetie.back()), true);
}

void TPasutijumi::PasPiegSadalijumsClick() {
    // Today is the day to test because SummariePasutijumi dates every order it writes with today.
    if (!DienaNavBloketa(Sesija, core::today()))
        return ui::msg().show(
            ppTeksts("PasutPiegadat1", "Datums ir bloķēts, jaunu pasūtījumu veidot nedrīkst !!!"));
    const std::vector<qint64> iezimetie = grdO_PASPAV->markedKeys();
    if (iezimetie.empty())
        return ui::msg().show(ppTeksts("PasutPiegadat2", "Nav atlasīts neviens pasūtījums !!!"));
    // SummariePasutijumi writes the goods' supplier as the order's client without a substitute, so
    // one such item among the marked orders refuses the whole run before anything is written.
    const QStringList bez = PrecesBezPiegadataja(PasutijumiDati->conn(), iezimetie);
    if (!bez.isEmpty())
        return ui::msg().show(ppTeksts("PasutPiegadat3", "Iezīmētajos pasūtījumos sastopamas zovade bez "
                                                         "piegādātāja, pasūtījums netiks veidots !!!\n") +
                              bez.join(QLatin1Char('\n')) + QLatin1Char('\n'));
    if (ui::msg().ask(
            ppTeksts("PasutPiegadatQ1", "Vai tiešām vēlaties veidot jaunus pasūtījumu no iezīmētajiem ?"),
            QString(), ui::Yes | ui::No, ui::No) != ui::Yes)
        return;
    PiegadatajuPasutijumuIznakums r;
    const bool sakts = ui::runJob(this, QStringLiteral("Summārie pasūtījumi"), [&](ui::IProgress& p) {
        r = SummariePasutijumi(PasutijumiDati->conn(), Sesija.LietotajaDati(), iezimetie, p);
    });
    // Three outcomes are told apart: a stopped run reports how many orders it kept, a run that
    // took place reports success, and one for which runJob gave false says nothing.
    if (r.partraukts)
        ui::msg().show(ppPartraukts(r));
    else if (sakts)
        ui::msg().show(ppTeksts("PasutPiegadat4", "Summārie pasūtījumi izveidoti !!!"));
    // The last order written is passed on, or 0 when there is none; calling back() on an empty
    // vector would be undefined.
    MakeO_PAVADZSQL(r.jaunie.empty() ? 0 : r.jaunie.back(), false);
}

// With `brivas` the clerk picks the layout file, otherwise the fixed Etiketes.qr2 is used. The
// labels are for the marked order lines, not for the orders.
void TPasutijumi::UzlimesClick(bool brivas) {
    std::vector<db::Value> atslegas;
    // The grid gives plain integers, while the In condition below takes a list of db::Value.
    for (qint64 k : grdO_PASPRC->markedKeys())
        atslegas.emplace_back(k);
    if (atslegas.empty())
        return ui::msg().show(TranslateLine(QStringLiteral("Parcenosana"),
                                            QStringLiteral("btPrintBrivPlZimeClick"),
                                            QStringLiteral("Nav iezīmētas zovade, kam drukāt !!!")));
    // the lines' keys as a structured condition, never as SQL text
    const UzlimjuVaicajums dati =
        PlauktuZimjuDati(*Sesija.ZOVADE_DB, Sesija.LietotajaDati(), 7,
                         db::Condition().add(QStringLiteral("O_PASPRC.ISN"), db::Op::In, atslegas));
    const DizaineraZinojums zinot = [](const QString& t) { ui::msg().show(t); };
    // A nonzero type hands the same data to the other printing routine and returns, so no layout
    // file is asked for and `brivas` has no effect.
    if (Sesija.PL_ZIMES_TIPS != 0)
        return CallAlternartPlZimes(*Sesija.ZOVADE_DB, Sesija.FirmasDati(), dati, 6, 0, zinot);
    const QString izkartojums =
        brivas ? ui::files().openFile(QStringLiteral("Kur atrodas plauktu zīmes/uzlīmes fails ?"),
                                      QStringLiteral("QR2 faili (*.qr2 *.QR2)"), SakumaMape())
               : IzkartojumaFails(QStringLiteral("Etiketes.qr2"));
    // No layout path means there is nothing to print with, so the command ends without a message.
    if (izkartojums.isEmpty()) return;
    db::DataSet& g = PasutijumiDati->O_PAVADZ;
    // The department comes from the current order; with an empty register 0 is passed, as there is
    // no row to read the field from.
    QRDesignReport(*Sesija.ZOVADE_DB, dati, nullptr, 0, true, g.isEmpty() ? 0 : g.field(u"ISNODALA").asInt(),
                   0, izkartojums, QString(), false, zinot);
}
