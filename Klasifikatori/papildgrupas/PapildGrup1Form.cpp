#include "Klasifikatori/papildgrupas/PapildGrup1Form.h"
#include "common/data/Accessors.h"
#include "common/data/MainFormDati.h"
#include "common/data/Valodas.h"
#include "common/logi/Izskats.h"
#include "common/logi/TulkotLogu.h"
#include <QLineEdit>
#include <QPushButton>

namespace {

const KartesKolonna papildgrup1Kolonnas[] = {
    {"KODS", "Kods", KartesLauks::Teksts},
    {"GNOS", "Nosaukums", KartesLauks::Teksts},
};

KokaVeids papildgrup1Koks(const QString& kods) {
    KokaVeids v;
    v.tabula = QStringLiteral("N_PAPILDGRUP1");
    v.kods = kods;
    v.jauns = QStringLiteral("Jauna papildus grupa");
    v.jaunsZem = QStringLiteral("Jauna papildus grupa (Zem esošās)");
    v.tiesibas = RakstitajaVeids::PapildGrupas1;
    return v;
}

} // namespace

Tn_papildgrup1Edit::Tn_papildgrup1Edit(QWidget* owner, TMainFormDati& dati)
    : TVienkarsaKarte(owner, dati,
                      {QStringLiteral("N_PAPILDGRUP1"), QStringLiteral("n_papildgrup1Edit"),
                       QStringLiteral("1. Papildgrupas labošana"), papildgrup1Kolonnas,
                       QStringLiteral("n_projekts"), QStringLiteral("Nav ievadīts nosaukums !!!"),
                       RakstitajaVeids::PapildGrupas1}) {
    auto* kods = static_cast<QLineEdit*>(Lauki.value(QStringLiteral("KODS")));
    kods->setMaxLength(50);
    Lauki.value(QStringLiteral("GNOS"))->setObjectName(QStringLiteral("edGNOS"));
    Saglabat->setObjectName(QStringLiteral("btSave"));
    Atlikt->setObjectName(QStringLiteral("btClose"));
    Atlikt->setText(QStringLiteral("&Aizvērt"));
}

Tn_PapildGrup1::Tn_PapildGrup1(QWidget* owner, TMainFormDati& dati, const QString& tiesibuKods)
    : TKlasifikatoraKoks(owner, dati, QStringLiteral("n_PapildGrup1"), papildgrup1Koks(tiesibuKods)),
      TiesibuKods(tiesibuKods) {
    setWindowTitle(QStringLiteral("Preču papildgrupa 1"));
    btNew->setToolTip(QStringLiteral("Jauns ieraksts"));
    btJaunsZemTekosa->setObjectName(QStringLiteral("btNewSub"));
    btJaunsZemTekosa->setToolTip(QStringLiteral("Jauna grupa zem tekošās"));
    btEdit->setToolTip(QStringLiteral("Ieraksta rekvizīti"));
    btDzest->setObjectName(QStringLiteral("btDelete"));
    btDzest->setToolTip(QStringLiteral("Dzēst ierakstu"));
    btClose->setToolTip(QStringLiteral("Aizvērt logu"));
    pievienotMeklesanu();
    if (Sesija.ZOVADE_DB) TranslateForm(this);
    nolasitIzmeru(QStringLiteral("Papildgrup1Klasif"));
}

Tn_PapildGrup1::~Tn_PapildGrup1() {
    saglabatIzmeru(QStringLiteral("Papildgrup1Klasif"));
}

void Tn_PapildGrup1::created() {
    if (!n_papildgrup1Edit) n_papildgrup1Edit = new Tn_papildgrup1Edit(this, Sesija);
    // opened before a database is attached (the window list at start-up), it waits for one
    if (Sesija.ZOVADE_DB) KokaLabotPasasVecakus(*Sesija.ZOVADE_DB, Sesija.LietotajaDati(), m_veids);
    UzstaditFontu(this);
}

void Tn_PapildGrup1::activated() {
    m_veids.kods = TiesibuKods;
    TKlasifikatoraKoks::activated();
}

void Tn_PapildGrup1::showEvent(QShowEvent* e) {
    // each showing takes its caller's key; without one (0, or the menu) nothing is preselected
    Izvele = property(PickedKeyProperty).toLongLong();
    if (Izvele == 0) TreeView1->setCurrentItem(nullptr);
    TKlasifikatoraKoks::showEvent(e);
}

void Tn_PapildGrup1::raditKarti(qint64 isn) {
    n_papildgrup1Edit->IerakstaISN = isn;
    n_papildgrup1Edit->TikkoIevietota = JaunaISN != 0 && isn == JaunaISN;
    n_papildgrup1Edit->showModal();
}

QString Tn_PapildGrup1::parvietotNedrikst() const {
    return TranslateLine(QStringLiteral("n_PapildGrup1"), QStringLiteral("TreeView1EndDrag"),
                         QStringLiteral("Jums nav tiesības pārvietot papildus grupas !!!"));
}

QString Tn_PapildGrup1::dzestArBerniem() const {
    return TranslateLine(QStringLiteral("KlientuGrupSar"), QStringLiteral("btDzestClick1"),
                         QStringLiteral("Dzēst nedrīkst, dotajai grupai ir apakšgrupas !!!"));
}

Tn_PapildGrup1* CreateN_PapildGrup1(QWidget* owner, TMainFormDati& dati, const QString& tiesibuKods) {
    static Tn_PapildGrup1* n_PapildGrup1 = nullptr;
    if (!n_PapildGrup1) {
        n_PapildGrup1 = new Tn_PapildGrup1(owner, dati, tiesibuKods);
        QObject::connect(n_PapildGrup1, &QObject::destroyed, [] { n_PapildGrup1 = nullptr; });
    }
    n_PapildGrup1->TiesibuKods = tiesibuKods;
    return n_PapildGrup1;
}

QWidget* Getn_PapildGrup1(QWidget* owner, TMainFormDati& dati) {
    return CreateN_PapildGrup1(owner, dati, QStringLiteral("7"));
}
