/*
 * Runs the register's commands that work on whole acts: merging the marked acts, copying one,
 * splitting one by purchase price, opening the return and sale documents, and printing. The three
 * that change data share one path: a check that may refuse with a message, a question, a job that
 * reports progress, and a reread of what the grids show. The act comes from the list's current row
 * or from AktivaisAkts, the act whose lines are open.
 */
#include "common/data/Accessors.h"
#include "common/data/MainFormDati.h"
#include "common/data/Valodas.h"
#include "common/output/DrukasFormas.h"
#include "common/output/DrukasSesija.h"
#include "documents/atlikumi/AktaDokumentaForm.h"
#include "documents/atlikumi/AktaSadalisana.h"
#include "documents/atlikumi/AktuApvienosana.h"
#include "documents/atlikumi/AtlikumiForm.h"
#include "platform/core/Error.h"
#include "platform/ui/Busy.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Messages.h"
#include <QAction>
#include <QLineEdit>

using namespace atlikumi;

void TAtlikumi::Apvienotiezmtosinvenrtarizcijasaktus1Click() {
    const int merkis = tekosaisAkts();
    QList<int> akti;
    // The act on which the list stands is passed as the target, apart from the marked acts. Both
    // are taken before the job, because the reload below reopens the list.
    for (const qint64 k : grdO_PRATL_PAV->markedKeys())
        akti << int(k);
    if (const auto at = ApvienosanasAtteikums(Sesija, m_dati->conn(), merkis, akti)) {
        paradit(at->forma, at->atslega, at->teksts);
        return;
    }
    if (!jautat(QStringLiteral("TAtlikumi"), QStringLiteral("ApvienotIezimQ1"),
                QStringLiteral("Vai tiešām vēlaties apvienot iezīmētos inventarizācijas aktus ?")))
        return;
    try {
        const bool parrekinat = ParrekinatAtlikumus->isChecked();
        if (ui::runJob(this, QStringLiteral("Apvienot aktus"), [&](ui::IProgress& p) {
                ApvienotAktus(Sesija, m_dati->conn(), merkis, akti, parrekinat, p);
            }))
            paradit(QStringLiteral("o_parpav"), QStringLiteral("ApvienotIzemetos2"),
                    QStringLiteral("Pavadzīmes apvienotas"));
    } catch (const core::Error& e) {
        ui::msg().show(e.message());
    }
    // Reached after success, an unfinished job and an error alike, so the list shows what the
    // database now holds; a refusal or a No has returned earlier.
    MakeO_PRATL_PAVSQL(merkis, false);
}

void TAtlikumi::BtKopetClick() {
    const int akts = tekosaisAkts();
    if (const auto at = KopesanasAtteikums(Sesija, m_dati->conn(), akts, shKopProc->text())) {
        paradit(at->forma, at->atslega, at->teksts);
        return;
    }
    if (!jautat(QStringLiteral("TAtlikumi"), QStringLiteral("BtKopetClickQ1"),
                QStringLiteral("Vai tiešām vēlaties kopēt šo inventarizācijas aktu ?")))
        return;
    // Starts as the source act and changes just when KopetAktu returns a key, so after an error or
    // an unfinished job the reload goes back to the act that was to be copied.
    int jauns = akts;
    try {
        const QString procenti = shKopProc->text();
        const bool parrekinat = ParrekinatAtlikumus->isChecked();
        ui::runJob(this, QStringLiteral("Kopēt aktu"), [&](ui::IProgress& p) {
            jauns = KopetAktu(Sesija, m_dati->conn(), Sesija.LietotajaDati(), akts, procenti, parrekinat, p);
        });
    } catch (const core::Error& e) {
        ui::msg().show(e.message());
    }
    MakeO_PRATL_PAVSQL(jauns, false);
}

void TAtlikumi::Zovadesadaltpaiepirkumucenm1Click() {
    // A line still being entered is given up first, since the fields and lines are filled anew
    // after the split.
    atceltRindu();
    const int akts = AktivaisAkts;
    if (const auto at = SadalisanasAtteikums(Sesija, m_dati->conn(), Sesija.LietotajaDati(), akts)) {
        paradit(at->forma, at->atslega, at->teksts);
        return;
    }
    if (!jautat(QStringLiteral("TAtlikumi"), QStringLiteral("ZovadeSadalitQ1"),
                QStringLiteral(
                    "Sadalīšana pa cenām ir neatgriezenisks process !!!\n Pirms šīs operācijas noteikti "
                    "veicat datu rezerves kopēšanu !!!!\n Vai tiešām vēlaties sadalīt ?")))
        return;
    try {
        const bool pabeigts = ui::runJob(this, QStringLiteral("Sadalīšana pa cenām"), [&](ui::IProgress& p) {
            SadalitPaIepirkumaCenam(Sesija, m_dati->conn(), Sesija.LietotajaDati(), akts,
                                    ParrekinatAtlikumus->isChecked(), p);
        });
        // Reread before the result is looked at, so the grid is fresh after an unfinished job too;
        // just the closing message depends on pabeigts.
        parlasitPecImporta();
        if (!pabeigts) return;
        paradit(QStringLiteral("Atlikumi"), QStringLiteral("SadalitIepCenas2"),
                QStringLiteral("Process pabeigts !!!"));
    } catch (const core::Error& e) {
        ui::msg().show(e.message());
        parlasitPecImporta();
    }
}

namespace {

// Gives both document windows the same preparation: the lines grid, the act's key and the act's
// number, which is read from the database and not from the header fields.
void akDokuments(TAtlikumi* r, TAktaDokumentaForma* f) {
    const int akts = r->AktivaisAkts;
    f->Sagatavot(r->grdO_PRATL_PRC, akts, atlikumi::LasitAktu(r->Dati().conn(), akts).nr);
    f->showModal(r);
}

} // namespace

void TAtlikumi::Atgrieztvisasiezmtszovadepiegdtjam1Click() {
    akDokuments(this, GetAtgrieztVisuAtlikumi(this, Sesija));
}

void TAtlikumi::Prdotizraksttvisasiezmtszovade1Click() {
    akDokuments(this, GetPardotVisuAtlikumi(this, Sesija));
}

void TAtlikumi::DrukatAktu(bool imei, bool bezNullem) {
    const int akts = tekosaisAkts();
    if (akts == 0) return;
    // The report form is made by name, and a null form ends the command without a message.
    // BezNullem is set for the IMEI form alone, so bezNullem has no effect when imei is false.
    const std::unique_ptr<TDrukasForma> f = RaditDrukasFormu(
        imei ? DrukasFormasVards("PrAtlikumiIMEI") : DrukasFormasVards("PrAtlikumi"), *Sesija.ZOVADE_DB);
    if (!f) return;
    UzstaditSesiju(*f, Sesija.LietotajaDati(), Sesija.FirmasDati());
    f->UzstaditParametru(QStringLiteral("Akts"), akts);
    f->UzstaditParametru(QStringLiteral("Kartiba"), KartibaZovade);
    if (imei) f->UzstaditParametru(QStringLiteral("BezNullem"), bezNullem);
    f->QuickRep1.preview(this);
}
