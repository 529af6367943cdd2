/*
 * Shows the tree of goods groups in a window built on TKlasifikatoraKoks. prgrupKoks() tells the
 * base which table, rights key and captions to use, and the overrides supply the loading, the
 * group card and the refusal texts. Both getters hand out the same window through one file-level
 * pointer. The session's database must be set before the tree is loaded.
 */
#include "Klasifikatori/preces/PrGrupuSarForm.h"

#include "Klasifikatori/preces/PrGrupaForm.h"
#include "common/data/MainFormDati.h"
#include "common/data/Valodas.h"
#include "common/logi/Izskats.h"
#include "common/logi/TreeN_PRGRUP.h"
#include "common/logi/TulkotLogu.h"
#include "platform/ui/Messages.h"
#include <QAction>
#include <QPushButton>

namespace {
// Returned by value for the constructor's initialiser list, because the base needs these settings
// before this class's own constructor body runs.
KokaVeids prgrupKoks() {
    KokaVeids v;
    v.tabula = QStringLiteral("N_PRGRUP");
    v.kods = QStringLiteral("!2");
    v.jauns = QStringLiteral("Jauna preču grupa");
    v.jaunsZem = QStringLiteral("Jauna preču grupa (Zem esošās)");
    v.logsJauniem = true;
    v.parsaukt = true;
    v.ciklsAizliedz = true;
    v.tiesibas = RakstitajaVeids::PrecuGrupas;
    return v;
}
// Both getters go through this pointer, so they share one window.
Tn_prgrupSar* n_prgrupSar = nullptr;
} // namespace

Tn_prgrupSar* GetN_prgrupSar(QWidget* owner, TMainFormDati& dati) {
    return ui::getOrCreate(n_prgrupSar, owner, dati);
}

QWidget* Getn_prgrupSar(QWidget* owner, TMainFormDati& dati) {
    return GetN_prgrupSar(owner, dati);
}

Tn_prgrupSar::Tn_prgrupSar(QWidget* owner, TMainFormDati& dati)
    : TKlasifikatoraKoks(owner, dati, QStringLiteral("n_prgrupSar"), prgrupKoks()) {
    setWindowTitle(QStringLiteral("Preču grupu saraksts saraksts"));
    btNew->setToolTip(QStringLiteral("Jauns ieraksts"));
    btJaunsZemTekosa->setToolTip(QStringLiteral("Jauna grupa zem tekošās"));
    btEdit->setToolTip(QStringLiteral("Ieraksta rekvizīti"));
    btDzest->setToolTip(QStringLiteral("Dzēst ierakstu"));
    btClose->setToolTip(QStringLiteral("Aizvērt logu"));
    Prvietotdotogrupuuzpirmolmeni1 =
        new QAction(QStringLiteral("Pārvietot doto preču grupu uz pirmo līmeni"), TreeView1);
    Prvietotdotogrupuuzpirmolmeni1->setObjectName(QStringLiteral("Prvietotdotogrupuuzpirmolmeni1"));
    TreeView1->addAction(Prvietotdotogrupuuzpirmolmeni1);
    // The base knows the action under this name; both pointers refer to the same object, which
    // belongs to the tree view.
    UzPirmoLimeni = Prvietotdotogrupuuzpirmolmeni1;
    // With this policy Qt builds the right-click menu from the actions added to the tree view, so
    // no menu is made here.
    TreeView1->setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(Prvietotdotogrupuuzpirmolmeni1, &QAction::triggered, this,
            [this] { Prvietotdotogrupuuzpirmolmeni1Click(); });
    // Comes last, when the title, the tooltips and the new action already exist to be translated;
    // without a database the texts above stay as they are.
    if (Sesija.ZOVADE_DB) TranslateForm(this);
}

// The repair of parents is skipped without a database, while the font is set in either case.
void Tn_prgrupSar::created() {
    // groups that are their own parent become first-level groups, kept at once
    if (Sesija.ZOVADE_DB) KokaLabotPasasVecakus(*Sesija.ZOVADE_DB, Sesija.LietotajaDati(), m_veids);
    UzstaditFontu(this);
}

// Uses the session's database without testing it, so it must be open by the time the base asks for
// the tree.
void Tn_prgrupSar::ieladet() {
    TTreeN_PRGRUP(*Sesija.ZOVADE_DB, Sesija.LietotajaVards, TreeView1, db::Condition(), false, false, false,
                  0, QString());
}

// Every card field is set before showModal(), so nothing from an earlier opening carries over. The
// card is told that the group was just inserted only if `isn` equals a non-zero JaunaISN; the test
// against 0 keeps an unset key from matching.
void Tn_prgrupSar::raditKarti(qint64 isn) {
    Tn_prgrup* k = GetN_prgrup(this, Sesija);
    k->GrupasISN = isn;
    k->DrikstLabot = TiesLabot;
    k->DrikstJaunu = TiesJauns;
    k->TikkoIevietota = JaunaISN != 0 && JaunaISN == isn;
    k->AtvertajaMezgls = nullptr;
    k->showModal(this);
}

QString Tn_prgrupSar::parvietotNedrikst() const {
    return TranslateLine(QStringLiteral("n_prgrupSar"), QStringLiteral("TreeView1EndDrag1"),
                         QStringLiteral("Jums nav tiesības pārvietot preču grupas !!!"));
}

// The translation is looked up under the form name KlientuGrupSar, so a translation entered for
// n_prgrupSar does not change this text.
QString Tn_prgrupSar::dzestArBerniem() const {
    return TranslateLine(QStringLiteral("KlientuGrupSar"), QStringLiteral("btDzestClick1"),
                         QStringLiteral("Dzēst nedrīkst, dotajai grupai ir apakšgrupas !!!"));
}

// Supplies only the question and its second text; the move itself is left to uzPirmoLimeni().
void Tn_prgrupSar::Prvietotdotogrupuuzpirmolmeni1Click() {
    uzPirmoLimeni(
        TranslateLine(QStringLiteral("n_prgrupSar"), QStringLiteral("ParvietotGrupuQ1"),
                      QStringLiteral("Vai tiešām vēlaties pārvietot šo preču grupu uz pirmo līmeni ?")),
        TranslateLine(QStringLiteral("n_prgrupSar"), QStringLiteral("ParvietotGrupuQ2"),
                      QStringLiteral("Preču grupu pārvietošana")));
}
