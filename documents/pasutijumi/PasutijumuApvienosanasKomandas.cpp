// The orders register's commands on several orders at once: merge, transfers, copy, moved lines.
#include "common/data/Kludas.h"
#include "common/data/Valodas.h"
#include "documents/pasutijumi/ParvVisuPasutForm.h"
#include "documents/pasutijumi/PasutijumiForm.h"
#include "documents/pasutijumi/PasutijumuApvienosana.h"
#include "platform/core/Error.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/Busy.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Messages.h"
#include <QCheckBox>
#include <QLineEdit>

namespace {

QString apvTeksts(const char* atslega, const char* teksts) {
    return TranslateLine(QStringLiteral("Pasutijumi"), QString::fromLatin1(atslega),
                         QString::fromUtf8(teksts));
}

// Only an explicit Yes gives true; any other answer counts as a refusal.
bool apvJautat(const char* atslega, const char* teksts) {
    return ui::msg().ask(apvTeksts(atslega, teksts), QString(), ui::Yes | ui::No, ui::No) == ui::Yes;
}

} // namespace

// The current row is the target and the marked rows are the orders to merge. Rights, locks and
// payments are left to ApvienotPasutijumus, whose text, if any, is shown as the refusal.
void TPasutijumi::ApvienotClick() {
    db::DataSet& g = PasutijumiDati->O_PAVADZ;
    if (!g.active() || g.isEmpty())
        return ui::msg().show(
            apvTeksts("VeidotJaunuPasut3", "Nav izvēlēts pasūtījums, kurā ievietot zovade !!!"));
    const int merkis = g.field(u"ISN").asInt();
    if (!apvJautat("ApvienotIezimetosQ1", "Vai tiešām vēlaties apvienot iezīmētos pasūtījumus ?")) return;
    const QString z = ApvienotPasutijumus(Sesija, PasutijumiDati->conn(), merkis, grdO_PASPAV->markedKeys());
    if (!z.isEmpty()) return ui::msg().show(z);
    // The merged orders' heads are gone from the table now, so the register has to be queried
    // again, with the target's key passed along.
    MakeO_PAVADZSQL(merkis, false);
    ui::msg().show(apvTeksts("ApvienotIezimetos3", "Pasūtījumi apvienoti !!!"));
}

// Gathers the input for ParvietotPasutijumus: the marked keys, a question if the clients differ,
// the stored waybill number and the dialog's choices. Nothing is written before the job starts.
void TPasutijumi::ParvietotClick() {
    db::DataSet& g = PasutijumiDati->O_PAVADZ;
    const std::vector<qint64> iezimetie = grdO_PASPAV->markedKeys();
    if (iezimetie.empty())
        return ui::msg().show(apvTeksts("ParvietotIezimetos1", "Nav iezīmēti pasūtījumi pārvietošanai !!!"));
    db::Connection& c = PasutijumiDati->conn();
    const auto kolonna = [&c](qint64 k, const char* kol) {
        // the column is one of this function's fixed names
        return db::scalar<int>(
            c, QStringLiteral("SELECT %1 FROM O_PASPAV WHERE ISN = :ISN").arg(QLatin1String(kol)),
            {{"ISN", k}});
    };
    const int klients = kolonna(iezimetie.front(), "ISKLIENT");
    // Each order is compared with the first one. The break makes it a single question, however
    // many of them differ.
    for (qint64 k : iezimetie)
        if (kolonna(k, "ISKLIENT") != klients) {
            if (!apvJautat(
                    "ParvietotIezimetosQ1",
                    "Iezīmētajiem pasūtījumiem atšķiras klients !!!\nVai turpināt pasūtījuma noformēšanu ?"))
                return;
            break;
        }
    // Stays 0 when the registry key cannot be opened or the value cannot be read, as before a
    // first number has been stored.
    int numurs = 0;
    {
        reg::RegKey r;
        if (r.openKey(reg::root() + QStringLiteral("\\ParvOrder"), false)) {
            try {
                numurs = r.readInteger(QStringLiteral("TekPZNr"));
            } catch (const reg::Error&) {
                numurs = 0;
            }
        }
    }
    TParvVisuPasut* d = GetParvVisuPasut(this, Sesija);
    // The dialog starts from the first marked order's department and ISMASINA, even when the other
    // orders have different ones.
    d->Sagatavot(kolonna(iezimetie.front(), "ISNODALA"), kolonna(iezimetie.front(), "ISMASINA"), numurs);
    d->showModal(this);
    bool ok = false;
    // Text that is not a number leaves the stored one in force: with 120 stored and "abc" typed,
    // 120 is used.
    const int ievadits = d->edPZ_Numurs->text().trimmed().toInt(&ok);
    if (ok) numurs = ievadits;
    if (!d->Apstiprinats) return;
    // The choices are copied into locals first, so the job itself does not have to read the
    // dialog's widgets.
    const int nodala = d->Nodala(), masina = d->Masina();
    const bool soferi = d->chkSoferiNoNodalas->isChecked();
    // The returned next number is not needed here, because ParvietotPasutijumus stores it itself.
    // When runJob gives false, the closing message is left out.
    if (!ui::runJob(this, apvTeksts("ParvietotIezimetos4", "Pārvietošana"), [&](ui::IProgress& p) {
            ParvietotPasutijumus(
                c, Sesija.LietotajaDati(), Sesija.FirmasDati(), iezimetie, nodala, soferi, numurs, masina,
                [](const QString& t) { ui::msg().show(t); }, p);
        }))
        return;
    ui::msg().show(apvTeksts("ParvietotIezimetos3", "Pārvietošana veikta !!!"));
    (void)g;
}

void TPasutijumi::btKopetClick() {
    db::DataSet& g = PasutijumiDati->O_PAVADZ;
    if (AtteiktAizturetaFirma(PasutijumiDati->conn())) return;
    if (!apvJautat("btKopetClickQ1", "Vai tiešām vēlaties kopēt šo pasūtījumu ?")) return;
    // 0 stands for both empty cases, no current order and a source that no longer exists, so one
    // message below serves them.
    int jauns = 0;
    try {
        if (g.active() && !g.isEmpty())
            jauns = KopetPasutijumu(Sesija, PasutijumiDati->conn(), g.field(u"ISN").asInt());
    } catch (const core::Error& e) {
        return ui::msg().show(e.message());
    }
    if (jauns == 0) return ui::msg().show(apvTeksts("btKopetClick1", "Nav datu, ko kopēt !!!"));
    // Whatever O_PRECE still has pending belongs to the order being left, so it is cancelled
    // before the register moves to the copy.
    PasutijumiDati->O_PRECE.cancelPending();
    MakeO_PAVADZSQL(jauns, false);
}

// First half of moving lines: the marked keys are kept in a member, so the user can go to another
// order and call IezimetasParvietotClick there. A new call replaces the earlier selection, and
// with no marks it empties it.
void TPasutijumi::IezimetasAtminaClick() {
    AtceretasRindas = grdO_PASPRC->markedKeys();
}

// Second half: moves the remembered lines to the order that is current now. VarJauns is required
// here, and ParvietotRindas separately asks for the edit right.
void TPasutijumi::IezimetasParvietotClick() {
    if (!VarJauns)
        return ui::msg().show(apvTeksts("IezimetasParvietot1", "Jums nav lietotāju tiesība Jauns"));
    if (AtceretasRindas.empty())
        return ui::msg().show(
            apvTeksts("IezimetasParvietot2", "Nav atlasītas zovade, kuras pārvietot uz šo pasūtījumu !!!"));
    db::DataSet& g = PasutijumiDati->O_PAVADZ;
    if (!g.active() || g.isEmpty())
        return ui::msg().show(apvTeksts("IezimetasParvietot3",
                                        "Nav izveidota pasūtījuma galva uz kuru pārvietot iezīmētos !!!"));
    if (!apvJautat("IezimetasParvietotQ1", "Vai tiešām vēlaties pārvietot iezīmētos uz tekošo pasūtījumu ?"))
        return;
    const QString z =
        ParvietotRindas(Sesija, PasutijumiDati->conn(), AtceretasRindas, g.field(u"ISN").asInt());
    if (!z.isEmpty()) return ui::msg().show(z);
    // Reached only after a successful move; a refusal leaves the lines and sums on screen
    // untouched.
    AtvertPasutijumaRindas(0);
    RaditPasutijumaSummas();
}
