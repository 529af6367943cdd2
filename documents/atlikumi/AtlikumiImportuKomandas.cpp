/*
 * Brings lines into the active act from a MIRDEX or Excel file, from a picked list or from
 * computed balances, and opens the certificate dialog for the line being entered. Each command
 * that adds lines must first pass varPievienotRindas, which can refuse with a message and a field
 * to focus. The work then runs as a job with progress or inside a modal dialog, and
 * parlasitPecImporta reloads the lines at the end. A core::Error thrown by a job is shown as a
 * message and does not prevent that reload.
 */
#include "Klasifikatori/preces/IzrakstSarakstsForm.h"
#include "common/data/MainFormDati.h"
#include "common/data/Vaicajumi.h"
#include "common/data/Valodas.h"
#include "documents/atlikumi/AktaAizpilde.h"
#include "documents/atlikumi/AktaImporti.h"
#include "documents/atlikumi/AtlikNonullForm.h"
#include "documents/atlikumi/AtlikumiForm.h"
#include "documents/atlikumi/AtlikumiSertifForm.h"
#include "platform/core/Error.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/Busy.h"
#include "platform/ui/FileDialogs.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Messages.h"
#include "sesija/Vaicajumi.h"
#include <QFileInfo>
#include <QLineEdit>

using namespace atlikumi;

namespace {

// The file chosen last under the registry value; the choice is kept there only once the import took
// the file, so a refused file leaves the value as it was.
QString ikIzveletiesFailu(const QString& atslega, const QString& virsraksts, const QString& filtrs) {
    reg::RegKey r;
    QString pedejais;
    // The value name follows from the key: "Mirdex" reads Katalogs, and any other key, such as
    // "AtlikumiOrder", reads ExcelFails. The callers must pass the same pairs to ikAtcereties, or
    // the next dialog will not find the stored path. If the key cannot be opened, pedejais stays
    // empty.
    if (r.openKey(reg::root() + QLatin1Char('\\') + atslega, true))
        pedejais = r.readString(atslega == QLatin1String("Mirdex") ? QStringLiteral("Katalogs")
                                                                   : QStringLiteral("ExcelFails"));
    // The callers take an empty result as "nothing chosen" and skip the import.
    return ui::files().openFile(virsraksts, filtrs, pedejais);
}

// A key that cannot be opened is passed over silently: the import stands and only the path goes
// unremembered.
void ikAtcereties(const QString& atslega, const QString& vertiba, const QString& fails) {
    reg::RegKey r;
    if (r.openKey(reg::root() + QLatin1Char('\\') + atslega, true)) r.writeString(vertiba, fails);
}

} // namespace

bool TAtlikumi::varPievienotRindas() {
    atceltRindu();
    // With no active act this stays default-constructed, and the check below decides what that
    // means, so the callers need no test of their own for 0.
    AktaInfo a;
    if (AktivaisAkts != 0) a = LasitAktu(m_dati->conn(), AktivaisAkts);
    // The refusal carries both the message to show and the field that gets the focus afterwards.
    if (const auto at = RinduPievienosanasAtteikums(Sesija, a)) {
        paradit(at->forma, at->atslega, at->teksts);
        fokuss(at->fokuss);
        return false;
    }
    return true;
}

// The rows come first, so that the buttons are set against the reloaded lines; the focus moves to
// the grid last.
void TAtlikumi::parlasitPecImporta() {
    MakeO_PRATL_PRCSQL(0);
    IestatitRinduPogas();
    grdO_PRATL_PRC->setFocus();
}

void TAtlikumi::NoMIRDEX1Click() {
    if (!varPievienotRindas()) return;
    const QString fails =
        ikIzveletiesFailu(QStringLiteral("Mirdex"), QStringLiteral("Kur atrodas fails MIRDEX.BAR ?"),
                          QStringLiteral("Mirdex faili|*.BAR"));
    if (!fails.isEmpty()) {
        try {
            ImportaRezultats r;
            // The path is stored only when runJob returns true. An exception jumps to the catch
            // below and skips the storing as well.
            if (ui::runJob(this, QStringLiteral("MIRDEX.BAR"), [&](ui::IProgress& p) {
                    r = ImportetMirdexAkta(Sesija, m_dati->conn(), Sesija.LietotajaDati(),
                                           LasitAktu(m_dati->conn(), AktivaisAkts), fails,
                                           ParrekinatAtlikumus->isChecked(), p);
                })) {
                ikAtcereties(QStringLiteral("Mirdex"), QStringLiteral("Katalogs"), fails);
            }
        } catch (const core::Error& e) {
            ui::msg().show(e.message());
        }
    }
    // Stands outside the if, so it is reached after an import, after an error and after a
    // cancelled file choice alike.
    parlasitPecImporta();
}

void TAtlikumi::NoEXCELfaila1Click() {
    if (!varPievienotRindas()) return;
    const QString fails =
        ikIzveletiesFailu(QStringLiteral("AtlikumiOrder"), QStringLiteral("Kur atrodas EXCEL fails ?"),
                          QStringLiteral("XLS faili|*.XLSX *.XLS"));
    if (!fails.isEmpty()) {
        try {
            // The job is titled with the bare file name: data/list.xlsx shows as list.xlsx.
            if (ui::runJob(this, QFileInfo(fails).fileName(), [&](ui::IProgress& p) {
                    ImportetTabuluAkta(Sesija, m_dati->conn(), Sesija.LietotajaDati(), Sesija.FirmasDati(),
                                       LasitAktu(m_dati->conn(), AktivaisAkts), fails,
                                       ParrekinatAtlikumus->isChecked(), p);
                }))
                ikAtcereties(QStringLiteral("AtlikumiOrder"), QStringLiteral("ExcelFails"), fails);
        } catch (const core::Error& e) {
            ui::msg().show(e.message());
        }
    }
    parlasitPecImporta();
}

void TAtlikumi::AtlikumuIevadsNoSaraksta1Click() {
    if (!varPievienotRindas()) return;
    // Read once: this copy gives the picker its section and price number and is also the act
    // handed to the import.
    const AktaInfo a = LasitAktu(m_dati->conn(), AktivaisAkts);
    TIzrakstSaraksts* s = CreateIzrakstSaraksts(this, Sesija);
    // The picker's fields are filled in before showModal, because that call returns only when the
    // dialog has closed.
    s->Rezims = 5;
    s->NodalaISN = a.nodala;
    s->KlientsISN = 0;
    // The value arrives as a floating-point number and int() drops any fraction, so 3.0 becomes
    // price number 3.
    s->CenasNumurs =
        int(GetNotUseFloat(Sesija, QStringLiteral("N_DEPART"), a.nodala, QStringLiteral("CENKODS")));
    s->showModal(this);
    // Item, quantity and price are copied out before NotiritSarakstu is called, so the import does
    // not depend on what the dialog still holds. If nothing was picked, the job runs with an empty
    // list.
    std::vector<SarakstaIeraksts> saraksts;
    for (const IzveletaPrece& i : s->Izvele.Izvele())
        saraksts.push_back({i.ZovadeISN, i.Daudzums, i.Cena});
    s->NotiritSarakstu();
    try {
        const bool parrekinat = ParrekinatAtlikumus->isChecked();
        ui::runJob(this, QStringLiteral("No saraksta"), [&](ui::IProgress& p) {
            IevaditNoSaraksta(Sesija, m_dati->conn(), Sesija.LietotajaDati(), a, saraksts, parrekinat, p);
        });
    } catch (const core::Error& e) {
        ui::msg().show(e.message());
    }
    parlasitPecImporta();
}

void TAtlikumi::Atlikumunonullana1Click() {
    // Tested before varPievienotRindas, which would cancel the line being entered; without an act
    // the user gets this message and the line entry is left alone.
    if (tekosaisAkts() == 0) {
        paradit(QStringLiteral("Atlikumi"), QStringLiteral("Atlikumunonullana1Click"),
                QStringLiteral("Nav izveidota inventarizācijas akta galva !!!"));
        return;
    }
    if (!varPievienotRindas()) return;
    TAtlikNonull* f = GetAtlikNonull(this, Sesija);
    f->AktaIsn = AktivaisAkts;
    // Mode 1 here and mode 2 in Aizpildtartekoajiematlikumiem1Click are what set the two commands
    // apart in the shared dialog.
    f->Rezims = 1;
    f->Parrekinat = ParrekinatAtlikumus->isChecked();
    f->showModal(this);
    // The header list is reloaded on the same act before its lines.
    MakeO_PRATL_PAVSQL(AktivaisAkts, false);
    parlasitPecImporta();
}

void TAtlikumi::Aizpildtartekoajiematlikumiem1Click() {
    // Header entry is cancelled before the check, so it ends even if the command is then refused.
    atceltGalvu();
    if (!varPievienotRindas()) return;
    TAtlikNonull* f = GetAtlikNonull(this, Sesija);
    f->AktaIsn = AktivaisAkts;
    f->Rezims = 2;
    f->Parrekinat = ParrekinatAtlikumus->isChecked();
    f->showModal(this);
    MakeO_PRATL_PAVSQL(AktivaisAkts, false);
    parlasitPecImporta();
}

void TAtlikumi::AizpilditArSertifikatuAtlikumiem(int rezims) {
    atceltGalvu();
    if (!varPievienotRindas()) return;
    const bool ja =
        rezims == 0 ? jautat(QStringLiteral("TAtlikumi"), QStringLiteral("AizpilditArIevadQ1"),
                             QStringLiteral(
                                 "Vai tiešām vēlaties aizpildīt neievadīto ar aprēķinātajiem atlikumiem par "
                                 "Sertifikātiem(IMEI) ?"))
                    : jautat(QStringLiteral("TAtlikumi"), QStringLiteral("AizpilditNeievaditosQ1"),
                             QStringLiteral(
                                 "Vai tiešām vēlaties aizpildīt neievadīto ar aprēķinātajiem atlikumiem par "
                                 "Sertifikātiem tikai tiem, kam ir lielāks/mazāks par 0 ?"));
    // Declining leaves without a reload, since no line has been touched by then.
    if (!ja) return;
    // Kept in a local so that the fill and the header reload after it use the same act number.
    const int akts = AktivaisAkts;
    try {
        ui::runJob(this, QStringLiteral("Sertifikāti(IMEI)"), [&](ui::IProgress& p) {
            // The namespace must be spelled out: inside this method the plain name finds the
            // member function of the same name, which hides the one in atlikumi despite the using
            // directive.
            atlikumi::AizpilditArSertifikatuAtlikumiem(Sesija, m_dati->conn(), Sesija.LietotajaDati(),
                                                       Sesija.FirmasDati(), LasitAktu(m_dati->conn(), akts),
                                                       rezims, ParrekinatAtlikumus->isChecked(), p);
        });
    } catch (const core::Error& e) {
        ui::msg().show(e.message());
    }
    MakeO_PRATL_PAVSQL(akts, false);
    parlasitPecImporta();
}

void TAtlikumi::btSertifClick() {
    TAtlikumiSertif* f = GetAtlikumiSertif(this, Sesija);
    f->Prece = m_rindasPrece;
    f->Sertifikats = m_rindasSertif;
    // Tells the dialog whether the line is being edited, from the same state that decides below
    // whether its result is taken.
    f->Labo = RindaRedige();
    f->showModal(this);
    // In the viewing state the dialog's choice is ignored and m_rindasSertif keeps its value.
    if (RindaRedige()) m_rindasSertif = f->Sertifikats;
}
