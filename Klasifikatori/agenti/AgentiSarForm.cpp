/*
 * Shows the agents as a tree and opens the agent card for a chosen row. The general tree class
 * does the work; this class supplies the table, texts and rights, and decides what happens to a
 * freshly inserted row when its card is closed. The card is a single window reused for each agent,
 * so its key and flag are set before every showing.
 */
#include "Klasifikatori/agenti/AgentiSarForm.h"
#include "Klasifikatori/agenti/AgentiDati.h"
#include "Klasifikatori/agenti/N_agentsEditForm.h"
#include "common/data/MainFormDati.h"
#include "common/data/Valodas.h"
#include "common/logi/AtlasesSaraksti.h"
#include "common/logi/Izskats.h"
#include "common/logi/TulkotLogu.h"
#include "platform/ui/Messages.h"
#include <QPushButton>

namespace {

// The code "10" is also the one the card passes to IrTiesibas for the busy-time buttons; the two
// must stay equal.
KokaVeids agentuKoks() {
    KokaVeids v;
    v.tabula = QStringLiteral("N_AGENTS");
    v.kods = QStringLiteral("10");
    v.jauns = QStringLiteral("Jauns aģents");
    v.jaunsZem = QStringLiteral("Jauns aģents (Zem esošā)");
    v.tiesibas = RakstitajaVeids::Agenti;
    return v;
}

} // namespace

TAgentiSar::TAgentiSar(QWidget* owner, TMainFormDati& dati)
    : TKlasifikatoraKoks(owner, dati, QStringLiteral("AgentiSar"), agentuKoks()) {
    setWindowTitle(QStringLiteral("Aģentu saraksts"));
    btJaunsZemTekosa->setObjectName(QStringLiteral("btNewSub"));
    btDzest->setObjectName(QStringLiteral("btDelete"));
    pievienotMeklesanu();
    if (Sesija.ZOVADE_DB) TranslateForm(this);
    nolasitIzmeru(QStringLiteral("AgentiKlasif"));
}

// Uses the same key as the read in the constructor, so the size is found again next time.
TAgentiSar::~TAgentiSar() {
    saglabatIzmeru(QStringLiteral("AgentiKlasif"));
}

void TAgentiSar::created() {
    // opened before a database is attached (the window list at start-up), it waits for one
    if (Sesija.ZOVADE_DB) KokaLabotPasasVecakus(*Sesija.ZOVADE_DB, Sesija.LietotajaDati(), m_veids);
    UzstaditFontu(this);
}

void TAgentiSar::raditKarti(qint64 isn) {
    Tn_agentsEdit* karte = CreateN_agentsEdit(this, Sesija);
    // FormShow loads the card by this key, so both fields must be set before showModal.
    karte->AgentaISN = isn;
    karte->TikkoIevietota = JaunaISN != 0 && isn == JaunaISN;
    // Only a cancelled card of the row just inserted goes on; for an older agent, cancelling
    // changes nothing in the table.
    if (karte->showModal() == QDialog::Accepted || isn != JaunaISN) return;
    // "Jauns" inserted the row only for its card: a card closed unsaved leaves no agent behind
    // taken back under the new right that inserted it
    KokaDzestIerakstu(*Sesija.ZOVADE_DB, Sesija.LietotajaDati(), m_veids, isn, QString(), Darbiba::Jauns);
    // The node goes after the row, so a failed delete that throws leaves the tree as it was.
    delete KokaMezgls(TreeView1, KokaMezglaIndekss(TreeView1, isn));
}

QString TAgentiSar::parvietotNedrikst() const {
    return TranslateLine(QStringLiteral("AgentiSar"), QStringLiteral("TreeView1EndDrag1"),
                         QStringLiteral("Jums nav tiesības pārvietot aģentus !!!"));
}

QString TAgentiSar::dzestArBerniem() const {
    return TranslateLine(QStringLiteral("AgentiSar"), QStringLiteral("btDeleteClick1"),
                         QStringLiteral("Dzēst nedrīkst, dotajam aģentam ir apakšaģenti !!!"));
}

TAgentiSar* CreateAgentiSar(QWidget* owner, TMainFormDati& dati) {
    static TAgentiSar* AgentiSar = nullptr;
    TAgentiSar* s = ui::getOrCreate(AgentiSar, owner, dati);
    // The card is made along with the tree and owned by it.
    CreateN_agentsEdit(s, dati);
    return s;
}
