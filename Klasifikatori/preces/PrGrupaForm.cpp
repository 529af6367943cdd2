#include "Klasifikatori/preces/PrGrupaForm.h"

#include "Klasifikatori/preces/PrGrupasDati.h"
#include "common/data/MainFormDati.h"
#include "common/data/Tiesibas.h"
#include "common/data/Valodas.h"
#include "common/logi/Izskats.h"
#include "common/logi/TulkotLogu.h"
#include "dialogs/LietotajuAtlaseForm.h"
#include "platform/db/Sql.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/Messages.h"
#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTreeWidgetItem>
#include <QVBoxLayout>

Tn_prgrup* n_prgrup = nullptr;

Tn_prgrup* GetN_prgrup(QWidget* owner) {
    return ui::getOrCreate(n_prgrup, owner);
}

namespace {

const KartesKolonna datuKolonnas[] = {
    {"ISN", "Iekšējais Nr", KartesLauks::Lasams},
    {"GNOS", "Nosaukums", KartesLauks::Teksts},
    {"GRUPKOD", "Grupas kods", KartesLauks::Teksts},
    {"KODS", "Kases aparāta kods", KartesLauks::Teksts},
    {"ATLAIDE1", "1. Atlaide klientam", KartesLauks::Skaitlis},
    {"ATLAIDE2", "2. Atlaide klientam", KartesLauks::Skaitlis},
    {"ATLAIDE3", "3. Atlaide klientam", KartesLauks::Skaitlis},
    {"ATLAIDE4", "4. Atlaide klientam", KartesLauks::Skaitlis},
    {"ATLAIDE5", "5. Atlaide klientam", KartesLauks::Skaitlis},
    {"ATLAIDE6", "6. Atlaide klientam", KartesLauks::Skaitlis},
    {"ATLAIDE7", "7. Atlaide klientam", KartesLauks::Skaitlis},
    {"ATLAIDE8", "8. Atlaide klientam", KartesLauks::Skaitlis},
    {"SVARUNR", "Svaru Nr, kuros eksportēt", KartesLauks::Teksts},
    {"GNOS_RUS", "Nos. (RUS)", KartesLauks::Teksts},
    {"GNOS2", "2. nosaukums", KartesLauks::Teksts},
    {"GNOS3", "3. Nos. EE", KartesLauks::Teksts},
    {"GNOS4", "4. Nos. LT", KartesLauks::Teksts},
    {"SECIBA_1", "Secības indekss 1", KartesLauks::Teksts},
    {"SORTIMENTS", "Preču grupa piedalās sortimenta veidošanā", KartesLauks::ChkTF},
    {"WWW_PAZIME_1", "Pazīme 1", KartesLauks::ChkTF},
    {"WWW_PAZIME_2", "Pazīme 2", KartesLauks::ChkTF},
    {"WWW_PAZIME_3", "Pazīme 3", KartesLauks::ChkTF},
    {"WWW_PAZIME_4", "Pazīme 4", KartesLauks::ChkTF},
    {"WWW_PAZIME_5", "Pazīme 5", KartesLauks::ChkTF},
};

const KartesKolonna gramatojumuKolonnas[] = {
    {"SANEM_D", "Saņemšana : Debets", KartesLauks::Teksts},
    {"SANEM_K", "Saņemšana : Kredīts", KartesLauks::Teksts},
    {"SANEM_PVN", "Saņemšana : PVN", KartesLauks::Teksts},
    {"PARV_D", "Pārvietošana : Debets", KartesLauks::Teksts},
    {"PARV_K", "Pārvietošana : Kredīts", KartesLauks::Teksts},
    {"IZR_IEP_D", "Izrakstīšana (pašizmaksa) : Debets", KartesLauks::Teksts},
    {"IZR_IEP_K", "Izrakstīšana (pašizmaksa) : Kredīts", KartesLauks::Teksts},
    {"IZR_PARD_D", "Izrakstīšana (pārd.cenās) : Debets", KartesLauks::Teksts},
    {"IZR_PARD_K", "Izrakstīšana (pārd.cenās) : Kredīts", KartesLauks::Teksts},
    {"IZR_PARD_PVN", "Izrakstīšana (pārd.cenās) : PVN", KartesLauks::Teksts},
    {"SANEM_D_PERS", "Privātpersonai Saņemšana : Debets", KartesLauks::Teksts},
    {"SANEM_K_PERS", "Privātpersonai Saņemšana : Kredīts", KartesLauks::Teksts},
    {"SANEM_PVN_PERS", "Privātpersonai Saņemšana : PVN", KartesLauks::Teksts},
    {"IZR_PARD_D_PERS", "Privātpersonai Izrakstīšana (pārd.cenās) : Debets", KartesLauks::Teksts},
    {"IZR_PARD_K_PERS", "Privātpersonai Izrakstīšana (pārd.cenās) : Kredīts", KartesLauks::Teksts},
    {"IZR_PARD_PVN_PERS", "Privātpersonai Izrakstīšana (pārd.cenās) : PVN", KartesLauks::Teksts},
    {"SANEM_D_ARZ", "Ārezemju piegādātājs/pircējs Saņemšana : Debets", KartesLauks::Teksts},
    {"SANEM_K_ARZ", "Ārezemju piegādātājs/pircējs Saņemšana : Kredīts", KartesLauks::Teksts},
    {"SANEM_PVN_ARZ", "Ārezemju piegādātājs/pircējs Saņemšana : PVN", KartesLauks::Teksts},
    {"IZR_PARD_D_ARZ", "Ārezemju piegādātājs/pircējs Izrakstīšana (pārd.cenās) : Debets",
     KartesLauks::Teksts},
    {"IZR_PARD_K_ARZ", "Ārezemju piegādātājs/pircējs Izrakstīšana (pārd.cenās) : Kredīts",
     KartesLauks::Teksts},
    {"IZR_PARD_PVN_ARZ", "Ārezemju piegādātājs/pircējs Izrakstīšana (pārd.cenās) : PVN", KartesLauks::Teksts},
    {"ATGR_PIEG_D", "Atgriešana piegādātājam : Debets", KartesLauks::Teksts},
    {"ATGR_PIEG_K", "Atgriešana piegādātājam : Kredīts", KartesLauks::Teksts},
    {"ATGR_PIEG_PVN", "Atgriešana piegādātājam : PVN", KartesLauks::Teksts},
    {"ATGR_IZR_D", "Atgriešana no pircēja : Debets", KartesLauks::Teksts},
    {"ATGR_IZR_K", "Atgriešana no pircēja : Kredīts", KartesLauks::Teksts},
    {"ATGR_IZR_PVN", "Atgriešana no pircēja : PVN", KartesLauks::Teksts},
    {"ATGR_IEP_D", "Atgr.no pircēja pašizmaksa: Debets", KartesLauks::Teksts},
    {"ATGR_IEP_K", "Atgr.no pircēja pašizmaksa: Kredīts", KartesLauks::Teksts},
    {"KOMENTARS", "Komentārs", KartesLauks::Memo},
    {"VISION_NEKONTROL", "VISION nekontrolēt atlikumu", KartesLauks::ChkTF},
};

const KartesKolonna webKolonnas[] = {
    {"WEB_NESUTIT", "Nesūtīt uz E-Veikalu", KartesLauks::ChkTF},
    {"WEB_QTY", "E-Veikala daudzums", KartesLauks::Skaitlis},
    {"WEB_TERMINS", "E-Veikala piegādes termiņš", KartesLauks::Skaitlis},
    {"WWW_SEO", "Web SEO", KartesLauks::Teksts},
    {"WWW_META_TITLE", "Web meta title", KartesLauks::Teksts},
    {"WWW_META_DESCRIPTION", "Meta descript.", KartesLauks::Teksts},
    {"WWW_META_KEYWORD", "Meta keyword", KartesLauks::Teksts},
};

// A tab of fields, scrolled: the accounts alone are some thirty rows.
QWidget* lapa(QTabWidget* t, const QString& virsraksts, QFormLayout*& forma) {
    auto* s = new QScrollArea(t);
    s->setWidgetResizable(true);
    auto* w = new QWidget(s);
    forma = new QFormLayout(w);
    s->setWidget(w);
    t->addTab(s, virsraksts);
    return w;
}

} // namespace

Tn_prgrup::Tn_prgrup(QWidget* owner)
    : TKlasifikatoraKarte(owner, QStringLiteral("n_prgrup"), QStringLiteral("Preču grupa")) {
    Saglabat->setObjectName(QStringLiteral("btSave"));
    Atlikt->setObjectName(QStringLiteral("btClose"));
    resize(640, 620);
    Lapas = new QTabWidget(this);
    m_saturs->addWidget(Lapas);
    QFormLayout* f = nullptr;
    QWidget* dati = lapa(Lapas, QStringLiteral("Dati"), f);
    pievienotLaukus(f, dati, datuKolonnas);
    static_cast<QLineEdit*>(Lauki.value(QStringLiteral("SVARUNR")))
        ->setToolTip(QStringLiteral("piem. 1,2,3,4, Beigas jāliek arī ','"));
    chkManager = new QListWidget(dati);
    chkManager->setObjectName(QStringLiteral("chkManager"));
    chkManager->setMaximumHeight(110);
    f->addRow(QStringLiteral("Grupas menedžeri"), chkManager);
    auto* pogas = new QHBoxLayout;
    btAddTree = new QPushButton(QStringLiteral("Grupu koks"), dati);
    btAddTree->setObjectName(QStringLiteral("btAddTree"));
    btAizliegtieLietot = new QPushButton(QStringLiteral("Grupai aizliegtie lietotāji"), dati);
    btAizliegtieLietot->setObjectName(QStringLiteral("btAizliegtieLietot"));
    pogas->addWidget(btAddTree);
    pogas->addWidget(btAizliegtieLietot);
    pogas->addStretch();
    f->addRow(pogas);
    connect(btAddTree, &QPushButton::clicked, this, [this] { btAddTreeClick(); });
    connect(btAizliegtieLietot, &QPushButton::clicked, this, [this] { btAizliegtieLietotClick(); });
    QWidget* gram = lapa(Lapas, QStringLiteral("Grāmatojumi u.c."), f);
    pievienotLaukus(f, gram, gramatojumuKolonnas);
    QWidget* web = lapa(Lapas, QStringLiteral("E-veikala dati"), f);
    pievienotLaukus(f, web, webKolonnas);

    for (std::span<const KartesKolonna> tab :
         {std::span<const KartesKolonna>(datuKolonnas), std::span<const KartesKolonna>(gramatojumuKolonnas),
          std::span<const KartesKolonna>(webKolonnas)})
        for (const KartesKolonna& k : tab)
            if (k.veids != KartesLauks::Lasams) m_kolonnas << QLatin1String(k.kolonna);
    m_kolonnas << QStringLiteral("MANAGER") << QStringLiteral("IEVDAT") << QStringLiteral("IEVKODS")
               << QStringLiteral("EDITDAT") << QStringLiteral("EDITKODS");
    try {
        reg::RegKey k;
        if (k.openKey(reg::root() + QStringLiteral("\\n_prgrupForm"), false)) {
            if (k.valueExists(QStringLiteral("Height")))
                resize(width(), k.readInteger(QStringLiteral("Height")));
            if (k.valueExists(QStringLiteral("Width")))
                resize(k.readInteger(QStringLiteral("Width")), height());
        }
    } catch (...) {
        // the designed size stays
    }
    if (MainFormDati && MainFormDati->ZOVADE_DB) TranslateForm(this);
}

Tn_prgrup::~Tn_prgrup() {
    try {
        reg::RegKey k;
        if (k.openKey(reg::root() + QStringLiteral("\\n_prgrupForm"), true)) {
            k.writeInteger(QStringLiteral("Height"), height());
            k.writeInteger(QStringLiteral("Width"), width());
        }
    } catch (...) {
        // a size that cannot be kept is not worth a message at exit
    }
}

void Tn_prgrup::created() {
    // the settings may name the five web marks
    db::Query q(*MainFormDati->ZOVADE_DB,
                QStringLiteral("SELECT FIRST 1 WWW_PAZIME_1, WWW_PAZIME_2, WWW_PAZIME_3, WWW_PAZIME_4, "
                               "WWW_PAZIME_5 FROM N_ISI2"));
    try {
        q.open();
        for (int i = 0; i < 5 && !q.eof(); ++i)
            if (const QString t = q.field(i).asString().trimmed(); !t.isEmpty())
                if (auto* c =
                        qobject_cast<QCheckBox*>(Lauki.value(QStringLiteral("WWW_PAZIME_%1").arg(i + 1))))
                    c->setText(t);
    } catch (const std::exception&) {
        // a database without those settings keeps the plain captions
    }
    UzstaditFontu(this);
}

void Tn_prgrup::FormShow() {
    ensureCreated();
    Lapas->setCurrentIndex(0);
    db::Connection& c = *MainFormDati->ZOVADE_DB;
    m_rinda = GrupasISN != 0 ? KokaRindaNolasit(c, QStringLiteral("N_PRGRUP"), GrupasISN) : KokaRinda();
    if (m_rinda.isEmpty()) GrupasISN = 0;
    raditLaukus();
    Saglabat->setEnabled(GrupuDrikstSaglabat(DrikstLabot, DrikstJaunu, TikkoIevietota || GrupasISN == 0));
    btAizliegtieLietot->setEnabled(GrupasISN != 0 && IrTiesibas(QStringLiteral("34"), 1));
    chkManager->clear();
    for (const GrupasMenedzeris& m :
         GrupasMenedzeri(c, m_rinda.value(QStringLiteral("MANAGER")).toString())) {
        auto* it = new QListWidgetItem(m.vards, chkManager);
        it->setData(Qt::UserRole, m.isn);
        it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
        it->setCheckState(m.atzimets ? Qt::Checked : Qt::Unchecked);
    }
    m_webNesutit = m_rinda.value(QStringLiteral("WEB_NESUTIT")).toString();
    obligatsNosaukums();
}

void Tn_prgrup::btAddTreeClick() {
    auto* nos = static_cast<QLineEdit*>(Lauki.value(QStringLiteral("GNOS")));
    nos->setText(PrGrupasKokaNosaukums(*MainFormDati->ZOVADE_DB, int(GrupasISN), nos->text()));
}

void Tn_prgrup::btAizliegtieLietotClick() {
    TLietotajuAtlase* a = GetLietotajuAtlase(this);
    a->IsPrGrupa = GrupasISN;
    a->Izvele(this);
}

void Tn_prgrup::SaglabatN_PRGRUPClick() {
    if (!GrupuDrikstSaglabat(DrikstLabot, DrikstJaunu, TikkoIevietota || GrupasISN == 0)) return;
    if (lauks(QStringLiteral("GNOS")).isEmpty()) {
        ui::msg().show(TranslateLine(QStringLiteral("n_projekts"), QStringLiteral("SaglabatN_PRGRUPClick1"),
                                     QStringLiteral("Nav ievadīts nosaukums !!!")));
        return;
    }
    db::Connection& c = *MainFormDati->ZOVADE_DB;
    KokaRinda r = m_rinda;
    nolasitLaukus(r);
    // managers by key: agents of one name keep their own
    std::vector<int> menedzeri;
    for (int i = 0; i < chkManager->count(); ++i)
        if (chkManager->item(i)->checkState() == Qt::Checked)
            menedzeri.push_back(chkManager->item(i)->data(Qt::UserRole).toInt());
    r.insert(QStringLiteral("MANAGER"), MenedzeruTeksts(menedzeri));
    GrupasISN = KokaRindaSaglabat(c, QStringLiteral("N_PRGRUP"), m_kolonnas, r, GrupasISN,
                                  MainFormDati->LietotajaVards);
    m_rinda = r;
    const QString nosaukums = r.value(QStringLiteral("GNOS")).toString();
    if (AtvertajaMezgls) AtvertajaMezgls->setText(0, nosaukums);
    const QString web = r.value(QStringLiteral("WEB_NESUTIT")).toString();
    if (web != m_webNesutit && IrApaksgrupas(c, int(GrupasISN)) &&
        ui::msg().ask(TranslateLine(QStringLiteral("n_prgrup"), QStringLiteral("SaglabatN_PRGRUPClickQ1"),
                                    QStringLiteral(
                                        "Vai mainīt pazīmi 'Nesūtīt uz E-Veikalu' arī visiem apakšzariem ?")),
                      QString(), ui::Yes | ui::No, ui::No, ui::Icon::Question) == ui::Yes) {
        if (KaskadetWebNesutit(c, int(GrupasISN), nosaukums, web).cikls)
            ui::msg().show(
                QStringLiteral("Preču grupu kokā atrasts cikls, pazīmes maiņa apakšzariem apturēta !!!"));
    }
    accept();
}
