/*
 * Handles the act window's commands for counting places and their staff, and for spreading goods
 * lines over those places. Editing a place row is a small state machine: m_vieta3D leaves Skatit
 * for Jauns or Labot, the pickers change keys held in the window, and saving writes them and
 * returns to Skatit. The database work is done by functions outside the window; the handlers here
 * check, ask, call them and show their refusals. Commands that change place rows end by reopening
 * the list, so the screen follows the database even after a failure in the bulk commands.
 */
#include "common/data/Accessors.h"
#include "common/data/Kludas.h"
#include "common/data/MainFormDati.h"
#include "common/data/Tiesibas.h"
#include "common/data/Vaicajumi.h"
#include "common/data/Valodas.h"
#include "common/output/Fword.h"
#include "common/output/Izvietojums3DAtskaite.h"
#include "documents/atlikumi/Akta3DVietas.h"
#include "documents/atlikumi/AtlikumiForm.h"
#include "platform/core/Error.h"
#include "platform/ui/Busy.h"
#include "platform/ui/FileDialogs.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Messages.h"
#include "sesija/Kludas.h"
#include "sesija/Tiesibas.h"
#include "sesija/Vaicajumi.h"
#include <QAction>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <memory>

using namespace atlikumi;

namespace {

// Grid keys are 64-bit while the act functions take int, so each key is narrowed here.
QList<int> a3Iezimetas(const ui::Grid* g) {
    QList<int> l;
    for (const qint64 k : g->markedKeys())
        l << int(k);
    return l;
}

// Keys below 2 give an empty text without a lookup. A new place row starts with key 1 for place
// and staff, which therefore shows as blank.
QString a3Nosaukums(TMainFormDati& sesija, const char* tabula, int k) {
    return k >= 2 ? GetNotUseString(sesija, QString::fromLatin1(tabula), k, QStringLiteral("GNOS"))
                  : QString();
}

} // namespace

// Reloads the place rows of the active act and stays on the same row where possible. The row's key
// is noted before the reopening, because the position is lost with it; if there was no row or it
// has been deleted, the first one becomes current.
void TAtlikumi::Atvert3DVietas() {
    db::DataSet& d = m_dati->O_PRATL_3D;
    const int bija = d.active() && d.row() >= 0 ? d.field(u"ISN").asInt() : 0;
    m_apstradatasVietas = ApstradatasVietas(m_dati->conn(), AktivaisAkts);
    grdVieta3D->forgetColours();
    m_dati->Atvert3DVietas(AktivaisAkts, Kartiba3D);
    if (bija == 0 || !d.locate(u"ISN", bija)) d.first();
    // Tested again after the reopening, as the list may now be empty; the two fields are then
    // cleared instead of keeping the former row's names.
    const bool ir = d.active() && d.row() >= 0;
    sh3DVietas_Vieta->setText(ir ? d.field(u"NODALA").asString() : QString());
    shAgents->setText(ir ? d.field(u"AGENTS").asString() : QString());
    Iestatit3DPogas();
}

// Does nothing while another row is being edited, without an active act or without the right to
// add. Key 0 in m_vieta3DIsn marks the row as not yet stored.
void TAtlikumi::spNew3DClick() {
    if (Vieta3DRedige() || AktivaisAkts == 0 || !TiesibasJauns) return;
    m_vieta3D = Stavoklis::Jauns;
    m_vieta3DIsn = 0;
    m_vieta3DVieta = 1;
    m_vieta3DAgents = 1;
    sh3DVietas_Vieta->clear();
    shAgents->clear();
    Iestatit3DPogas();
    bt3D_Vietas_Vieta->setFocus();
}

void TAtlikumi::spEdit3DClick() {
    db::DataSet& d = m_dati->O_PRATL_3D;
    if (Vieta3DRedige() || !d.active() || d.row() < 0 || !TiesibasLabot) return;
    m_vieta3D = Stavoklis::Labot;
    // The keys are copied out of the dataset, so the pickers change these copies and the stored
    // row stays as it is until the save.
    m_vieta3DIsn = d.field(u"ISN").asInt();
    m_vieta3DVieta = d.field(u"IS3DVIETA").asInt();
    m_vieta3DAgents = d.field(u"ISAGENTS").asInt();
    Iestatit3DPogas();
    bt3D_Vietas_Vieta->setFocus();
}

void TAtlikumi::spSave3DClick() {
    if (!Vieta3DRedige()) return;
    // Noted now because the state is reset before it is needed at the end.
    const bool jauns = m_vieta3D == Stavoklis::Jauns;
    try {
        Saglabat3DVietu(Sesija, m_dati->conn(), AktivaisAkts, m_vieta3DIsn, m_vieta3DVieta, m_vieta3DAgents);
    } catch (const AktaKluda& e) {
        // After a refusal the window stays in edit state with its keys, so the user can correct
        // and save again. The focus goes to the staff button for the refusal spSave3DClick2 and to
        // the place button for the others.
        paradit(e.atteikums.forma, e.atteikums.atslega, e.atteikums.teksts);
        (e.atteikums.atslega == QLatin1String("spSave3DClick2") ? static_cast<QWidget*>(btAgents)
                                                                : bt3D_Vietas_Vieta)
            ->setFocus();
        return;
    } catch (const core::Error& e) {
        MyErrorHandle(Sesija, QStringLiteral("TAtlikumi::spSave3DClick"),
                      TranslateLine(QStringLiteral("TAtlikumi"), QStringLiteral("spSave3DClickM1"),
                                    QStringLiteral("Saglabāt neizdevās, mēiģinat vēlreiz !!! \n\n")) +
                          e.message());
        return;
    }
    // Must come before spNew3DClick below, which returns at once while a row is still being
    // edited.
    m_vieta3D = Stavoklis::Skatit;
    Atvert3DVietas();
    grdVieta3D->setFocus();
    // after a new row the next one starts at once
    if (jauns) spNew3DClick();
}

void TAtlikumi::spDelete3DClick() {
    if (Vieta3DRedige()) return;
    const db::DataSet& d = m_dati->O_PRATL_3D;
    if (!d.active() || d.row() < 0) {
        paradit(QStringLiteral("Parcenosana"), QStringLiteral("BtDeleteClick1"),
                QStringLiteral("Nav datu, ko dzēst !!!"));
        return;
    }
    // The marks are collected before the question is asked, so the delete works on the rows that
    // were marked when the command was given.
    const QList<int> rindas = a3Iezimetas(grdVieta3D);
    const AktaInfo a = LasitAktu(m_dati->conn(), AktivaisAkts);
    if (!DienaNavBloketa(Sesija, a.datums)) {
        paradit(QStringLiteral("Parcenosana"), QStringLiteral("BtDeleteClick12"),
                QStringLiteral("Datums ir bloķēts, dzēšanu izdarīt nedrīkst !!!"));
        return;
    }
    if (!jautat(QStringLiteral("Parcenosana"), QStringLiteral("BtDeleteClick4"),
                QStringLiteral("Vai tiešām vēlaties dzēst šo ierakstu ?"))) {
        Iestatit3DPogas();
        return;
    }
    // only marked rows go; a current row that is not marked stays
    if (!rindas.isEmpty()) {
        try {
            Dzest3DVietas(Sesija, m_dati->conn(), AktivaisAkts, rindas);
        } catch (const core::Error& e) {
            ui::msg().show(TranslateLine(QStringLiteral("Parcenosana"), QStringLiteral("BtDeleteClick3"),
                                         QStringLiteral("Dzēšana netiks izdarīta !!!")) +
                           e.message());
        }
    }
    // Reached after a failed delete and with nothing marked as well, so the list is fresh in each
    // case.
    Atvert3DVietas();
}

// Fills in the place rows for the act's department. The staff member is taken from the current
// row, which is why one row has to be entered by hand first and why it matters which row is
// selected.
void TAtlikumi::spAutoAizpild3DClick() {
    if (Vieta3DRedige()) return;
    if (const auto at = Vietas3DAtteikums(Sesija, m_dati->conn(), AktivaisAkts)) {
        paradit(at->forma, at->atslega, at->teksts);
        return;
    }
    const AktaInfo a = LasitAktu(m_dati->conn(), AktivaisAkts);
    if (a.nodala == 0) {
        paradit(QStringLiteral("Atlikumi"), QStringLiteral("spAutoAizpild3DClick1"),
                QStringLiteral("Nav aizpildīta inventarizācijas akta galva !!!"));
        return;
    }
    db::DataSet& d = m_dati->O_PRATL_3D;
    const int agents = d.active() && d.row() >= 0 ? d.field(u"ISAGENTS").asInt() : 0;
    if (agents == 0) {
        paradit(QStringLiteral("Atlikumi"), QStringLiteral("spAutoAizpild3DClick2"),
                QStringLiteral("Jāievada vismaz viens ieraksts, lai aizpildītu automātiski !!!"));
        return;
    }
    if (!jautat(QStringLiteral("TAtlikumi"), QStringLiteral("AutoAizpild3D_Q1"),
                QStringLiteral("Vai aizpildīt automātiski ar 3D vietām ?")))
        return;
    try {
        ui::runJob(this, QStringLiteral("3D vietas"), [&](ui::IProgress& p) {
            Aizpildit3DVietas(Sesija, m_dati->conn(), AktivaisAkts, a.nodala, agents, p);
        });
    } catch (const core::Error& e) {
        ui::msg().show(e.message());
    }
    Atvert3DVietas();
}

// A picker result of 0 means nothing was chosen and keeps the former key. The choice is held in
// the window until spSave3DClick stores it.
void TAtlikumi::bt3D_Vietas_VietaClick() {
    if (!Vieta3DRedige()) return;
    const int k = PickKey(Window("NodalasSar"), this, m_vieta3DVieta);
    if (k == 0) return;
    m_vieta3DVieta = k;
    sh3DVietas_Vieta->setText(a3Nosaukums(Sesija, "N_DEPART", k));
}

void TAtlikumi::btAgentsClick() {
    if (!Vieta3DRedige()) return;
    const int k = PickKey(Window("AgentiSar"), this, m_vieta3DAgents);
    if (k == 0) return;
    m_vieta3DAgents = k;
    shAgents->setText(a3Nosaukums(Sesija, "N_AGENTS", k));
}

void TAtlikumi::MaintDarbiniekuAentunopirmieraksta1Click() {
    if (const auto at = Vietas3DAtteikums(Sesija, m_dati->conn(), AktivaisAkts)) {
        paradit(at->forma, at->atslega, at->teksts);
        return;
    }
    if (!jautat(QStringLiteral("TAtlikumi"), QStringLiteral("MainitDarbiniekuQ1"),
                QStringLiteral("Vai mainīt iezīmētajiem darbinieku uz pirmā iezīmētā ieraksta darbinieku ?")))
        return;
    try {
        // The marked rows are passed in the order the grid returns them; the question above speaks
        // of the first marked row as the source of the staff member.
        MainitDarbinieku(Sesija, m_dati->conn(), AktivaisAkts, a3Iezimetas(grdVieta3D));
    } catch (const core::Error& e) {
        ui::msg().show(e.message());
    }
    Atvert3DVietas();
}

// The goods lines are spread here, so the marks come from the line grid and not from the place
// grid.
void TAtlikumi::Zovadesadaltpar3Dvietm1Click() {
    atceltRindu();
    try {
        const QList<int> rindas = a3Iezimetas(grdO_PRATL_PRC);
        ui::runJob(this, QStringLiteral("3D vietas"),
                   [&](ui::IProgress& p) { Izvietot3D(Sesija, m_dati->conn(), AktivaisAkts, rindas, p); });
    } catch (const AktaKluda& e) {
        paradit(e.atteikums.forma, e.atteikums.atslega, e.atteikums.teksts);
    } catch (const core::Error& e) {
        ui::msg().show(e.message());
    }
    // Stands after both handlers, so the lines are reloaded and the buttons set whether the run
    // succeeded or not.
    MakeO_PRATL_PRCSQL(0);
    IestatitRinduPogas();
}

void TAtlikumi::N3Dizvietojumaatskaite1Click() {
    const int akts = tekosaisAkts();
    if (akts == 0) return;
    // The layout report is opened only when this test on the act's places succeeds; otherwise the
    // command ends here.
    if (!ramis::Vietas3DAizpilditas(m_dati->conn(), Akta3DTabula, akts)) return;
    Radit3DIzvietojumu(this, m_dati->conn(), Sesija.LietotajaDati(), Sesija.FirmasDati(), 5, akts);
}

void TAtlikumi::Piesaisttiedarbinieki1Click() {
    const int akts = tekosaisAkts();
    if (akts == 0) return;
    const QString sablons = ui::files().openFile(
        QStringLiteral("Izvēlaties atskaites šablonu"), QStringLiteral("DOCX faili|*.DOCX"),
        QDir::current().filePath(QStringLiteral("Atlikumi3DDarbinieki.docx")));
    // An empty name means the file choice was cancelled.
    if (sablons.isEmpty()) return;
    // Created at the first report and kept until the program ends, so later reports reuse the same
    // object.
    static std::unique_ptr<TFWord> word;
    if (!word) word = std::make_unique<TFWord>();
    word->MakeDOC(sablons, QString(), Darbinieki3D(m_dati->conn(), akts));
}

// The goods line's counterpart of bt3D_Vietas_VietaClick: it depends on the line being edited and
// keeps its key in m_rindasVieta, apart from the place row's key, so one edit does not disturb the
// other.
void TAtlikumi::bt3DVietaClick() {
    if (!RindaRedige()) return;
    const int k = PickKey(Window("NodalasSar"), this, m_rindasVieta);
    if (k == 0) return;
    m_rindasVieta = k;
    sh3DVieta->setText(a3Nosaukums(Sesija, "N_DEPART", k));
}

// Here too a cancelled choice leaves the key and the shown name as they were.
void TAtlikumi::btDarbinieksClick() {
    if (!RindaRedige()) return;
    const int k = PickKey(Window("AgentiSar"), this, m_rindasAgents);
    if (k == 0) return;
    m_rindasAgents = k;
    shDarbinieks->setText(a3Nosaukums(Sesija, "N_AGENTS", k));
}
