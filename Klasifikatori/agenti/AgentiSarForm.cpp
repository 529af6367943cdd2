#include "Klasifikatori/agenti/AgentiSarForm.h"
#include "Klasifikatori/agenti/AgentiDati.h"
#include "Klasifikatori/agenti/N_agentsEditForm.h"
#include "common/data/MainFormDati.h"
#include "common/data/Valodas.h"
#include "common/logi/FindN_KLIENTForm.h"
#include "common/logi/Izskats.h"
#include "common/logi/TulkotLogu.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/Messages.h"
#include <QHBoxLayout>
#include <QPushButton>

namespace {

KokaVeids agentuKoks() {
    KokaVeids v;
    v.tabula = QStringLiteral("N_AGENTS");
    v.kods = QStringLiteral("10");
    v.jauns = QStringLiteral("Jauns aģents");
    v.jaunsZem = QStringLiteral("Jauns aģents (Zem esošā)");
    return v;
}

QString agentuIzmeraAtslega() {
    return reg::root() + QStringLiteral("\\AgentiKlasif");
}

} // namespace

TAgentiSar::TAgentiSar(QWidget* owner)
    : TKlasifikatoraKoks(owner, QStringLiteral("AgentiSar"), agentuKoks()) {
    setWindowTitle(QStringLiteral("Aģentu saraksts"));
    btJaunsZemTekosa->setObjectName(QStringLiteral("btNewSub"));
    btDzest->setObjectName(QStringLiteral("btDelete"));
    btMeklet = new QPushButton(QStringLiteral("Meklēt"), this);
    btMeklet->setObjectName(QStringLiteral("btMeklet"));
    connect(btMeklet, &QPushButton::clicked, this, [this] {
        // the client list's search dialog, shared; however it closes, its text is searched
        TFindN_KLIENT* d = CreateFindN_KLIENT(this);
        d->showModal(this);
        Meklet(d->teksts());
    });
    m_rikjosla->insertWidget(m_rikjosla->count() - 2, btMeklet);
    if (MainFormDati && MainFormDati->ZOVADE_DB) TranslateForm(this);
    try {
        reg::RegKey k;
        if (k.openKey(agentuIzmeraAtslega(), false) && k.valueExists(QStringLiteral("Height"))) {
            resize(width(), k.readInteger(QStringLiteral("Height")));
            if (k.valueExists(QStringLiteral("Width")))
                resize(k.readInteger(QStringLiteral("Width")), height());
        }
    } catch (...) {
        // the designed size stays
    }
}

TAgentiSar::~TAgentiSar() {
    try {
        reg::RegKey k;
        if (k.openKey(agentuIzmeraAtslega(), true)) {
            k.writeInteger(QStringLiteral("Height"), height());
            k.writeInteger(QStringLiteral("Width"), width());
        }
    } catch (...) {
        // a size that cannot be kept is not worth a message at exit
    }
}

void TAgentiSar::created() {
    // opened before a database is attached (the window list at start-up), it waits for one
    if (MainFormDati && MainFormDati->ZOVADE_DB)
        KokaLabotPasasVecakus(*MainFormDati->ZOVADE_DB, QStringLiteral("N_AGENTS"));
    UzstaditFontu(this);
}

void TAgentiSar::Meklet(const QString& teksts) {
    const qint64 isn = MekletAgentu(*MainFormDati->ZOVADE_DB, teksts);
    if (isn != 0)
        IezimetMezgluPecISN(isn);
    else
        ui::msg().show(TranslateLine(QStringLiteral("ParcenosanaMeklet"), QStringLiteral("btMekletClick"),
                                     QStringLiteral("Nav atrasts !!!")));
}

void TAgentiSar::raditKarti(qint64 isn) {
    Tn_agentsEdit* karte = CreateN_agentsEdit(this);
    karte->AgentaISN = isn;
    karte->showModal();
}

QString TAgentiSar::parvietotNedrikst() const {
    return TranslateLine(QStringLiteral("AgentiSar"), QStringLiteral("TreeView1EndDrag1"),
                         QStringLiteral("Jums nav tiesības pārvietot aģentus !!!"));
}

QString TAgentiSar::dzestArBerniem() const {
    return TranslateLine(QStringLiteral("AgentiSar"), QStringLiteral("btDeleteClick1"),
                         QStringLiteral("Dzēst nedrīkst, dotajam aģentam ir apakšaģenti !!!"));
}

TAgentiSar* CreateAgentiSar(QWidget* owner) {
    static TAgentiSar* AgentiSar = nullptr;
    TAgentiSar* s = ui::getOrCreate(AgentiSar, owner);
    CreateN_agentsEdit(s);
    return s;
}
