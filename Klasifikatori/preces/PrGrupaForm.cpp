/*
 * Edits one goods group as a card with tabs. FormShow reads the row of GrupasISN into m_rinda and
 * spreads it over the controls, savakt gathers the controls into a copy of that row, and
 * SaglabatN_PRGRUPClick writes the copy and may pass the web flag on to the subgroups. The column
 * tables drive both the making of the plain fields and the list of columns to save. The picture
 * bytes and the web flag as read are held in members beside the controls. GrupasISN and
 * TikkoIevietota must be set before FormShow, where a key of 0 stands for a new group, and
 * FormShow must run before anything is gathered or saved.
 */
#include "Klasifikatori/preces/PrGrupaForm.h"
#include "common/output/Excelexport.h"
#include "sesija/Tiesibas.h"

#include "Klasifikatori/preces/PrGrupasDati.h"
#include "Klasifikatori/preces/PrecesUzlimes.h"
#include "common/data/MainFormDati.h"
#include "common/data/Tiesibas.h"
#include "common/data/Valodas.h"
#include "common/logi/Izskats.h"
#include "common/logi/KrasuKaste.h"
#include "common/logi/TulkotLogu.h"
#include "dialogs/LietotajuAtlaseForm.h"
#include "platform/core/Error.h"
#include "platform/db/Sql.h"
#include "platform/proc/Proc.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/FileDialogs.h"
#include "platform/ui/Messages.h"
#include "platform/ui/RadioGroup.h"
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTreeWidgetItem>
#include <QVBoxLayout>

Tn_prgrup* n_prgrup = nullptr;

Tn_prgrup* GetN_prgrup(QWidget* owner, TMainFormDati& dati) {
    return ui::getOrCreate(n_prgrup, owner, dati);
}

namespace {

// Each entry gives the column, its caption and the kind of control. pievienotLaukus makes the
// fields, found later in Lauki by column name, and the constructor adds every entry that is not
// Lasams to the columns to save. ISN is therefore shown but not written as a column. The captions
// of the five WWW_PAZIME marks are defaults that created() may replace.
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

// The suffix _PERS marks the accounts for private persons and _ARZ those for foreign suppliers or
// buyers. Transfers, returns and issues at cost have no such variants, so each has a single set.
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

// WEB_NESUTIT is more than a plain field: the save compares it with the value read at opening and
// may offer to change the subgroups too.
const KartesKolonna webKolonnas[] = {
    {"WEB_NESUTIT", "Nesūtīt uz E-Veikalu", KartesLauks::ChkTF},
    {"WEB_QTY", "E-Veikala daudzums", KartesLauks::Skaitlis},
    {"WEB_TERMINS", "E-Veikala piegādes termiņš", KartesLauks::Skaitlis},
    {"WWW_SEO", "Web SEO", KartesLauks::Teksts},
    {"WWW_META_TITLE", "Web meta title", KartesLauks::Teksts},
    {"WWW_META_DESCRIPTION", "Meta descript.", KartesLauks::Teksts},
    {"WWW_META_KEYWORD", "Meta keyword", KartesLauks::Teksts},
};

// The stored values of the radio groups, by index.
const int webIzskatsVertibas[] = {0, 1, 100, 101, 102};

// Turns a stored value into the position of its radio item: in {0, 1, 100, 101, 102} a stored 100
// gives 2. Null and a value missing from the list both give -1, shown as no choice.
int radioIndekss(std::span<const int> vertibas, const db::Value& v) {
    if (v.isNull()) return -1;
    for (size_t i = 0; i < vertibas.size(); ++i)
        if (vertibas[i] == v.toInt()) return int(i);
    return -1;
}

// The chosen item's value; a group where nothing is chosen keeps what was stored.
db::Value radioVertiba(std::span<const int> vertibas, int indekss, const db::Value& bija) {
    // The counterpart of radioIndekss. A stored 7 that no item stands for shows no choice and is
    // written back as 7 until the user picks an item; null likewise stays null and does not turn
    // into 0.
    return indekss < 0 || indekss >= int(vertibas.size()) ? bija : db::Value(vertibas[indekss]);
}

// For the groups whose stored value equals the item index. The lookup is still needed, since it
// keeps null apart from 0.
const int nulleViens[] = {0, 1};

// A tab of fields, scrolled: the accounts alone are some thirty rows.
QWidget* lapa(QTabWidget* t, const QString& virsraksts, QFormLayout*& forma) {
    // Hands back two things: the page widget, to be the parent of the fields, and through forma
    // its form layout. The constructor reuses one variable for all tabs, so rows added after a
    // call land on the tab made last.
    auto* s = new QScrollArea(t);
    s->setWidgetResizable(true);
    auto* w = new QWidget(s);
    forma = new QFormLayout(w);
    s->setWidget(w);
    t->addTab(s, virsraksts);
    return w;
}

} // namespace

Tn_prgrup::Tn_prgrup(QWidget* owner, TMainFormDati& sesija)
    : TKlasifikatoraKarte(owner, sesija, QStringLiteral("n_prgrup"), QStringLiteral("Preču grupa")) {
    keepOwnGeometry();
    Saglabat->setObjectName(QStringLiteral("btSave"));
    Atlikt->setObjectName(QStringLiteral("btClose"));
    resize(640, 620);
    Lapas = new QTabWidget(this);
    m_saturs->addWidget(Lapas);
    QFormLayout* f = nullptr;
    QWidget* dati = lapa(Lapas, QStringLiteral("Dati"), f);
    pievienotLaukus(f, dati, datuKolonnas);
    // The cast relies on SVARUNR staying a Teksts entry of datuKolonnas; if the entry were
    // removed, value() would give a null pointer here.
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
    cbKrasa = KrasuKaste(dati, "cbKrasa");
    f->addRow(QStringLiteral("Krāsa :"), cbKrasa);
    // Adds its row to the layout of the page, so the place of this call decides where the pictures
    // stand: below the colour box.
    veidotAttelus(dati);
    connect(btAddTree, &QPushButton::clicked, this, [this] { btAddTreeClick(); });
    connect(btAizliegtieLietot, &QPushButton::clicked, this, [this] { btAizliegtieLietotClick(); });
    QWidget* gram = lapa(Lapas, QStringLiteral("Grāmatojumi u.c."), f);
    pievienotLaukus(f, gram, gramatojumuKolonnas);
    rgSortimPasProgn = new ui::RadioGroup(gram, QStringLiteral("rgSortimPasProgn"),
                                          QStringLiteral("Sortimenta pasūtījumus prognozēt pēc :"),
                                          {QStringLiteral("Atstāt tukšu"), QStringLiteral("Algoritms 1")}, 2);
    rgSortimPasProgn->setToolTip(
        QStringLiteral("Algoritms 1 = Ja [Realizētais pēd, 2 periodos / 2 * 1.5 – tekošais atlikums] > 2, "
                       "tad apr.vērtība, ja < 2 tad =MIN"));
    f->addRow(rgSortimPasProgn);
    rgEquinox = new ui::RadioGroup(gram, QStringLiteral("rgEquinox"), QStringLiteral("Equinox procesa veids"),
                                   {QStringLiteral("X-DOCK"), QStringLiteral("PICKING")}, 2);
    f->addRow(rgEquinox);
    QWidget* web = lapa(Lapas, QStringLiteral("E-veikala dati"), f);
    pievienotLaukus(f, web, webKolonnas);
    rgWebIzskats = new ui::RadioGroup(
        web, QStringLiteral("rgWebIzskats"), QStringLiteral("Grupas atspoguļošanas veids:"),
        {QStringLiteral("Standarta"), QStringLiteral("Grupējot un apvienojot"), QStringLiteral("101 - V1"),
         QStringLiteral("102 - V2"), QStringLiteral("103 - V3")},
        1);
    f->addRow(rgWebIzskats);
    veidotSarakstus(gram, Lapas);

    // Collects the columns that KokaRindaSaglabat is told to write. A new entry in one of the
    // three tables joins by itself; a read-only one is left out.
    for (std::span<const KartesKolonna> tab :
         {std::span<const KartesKolonna>(datuKolonnas), std::span<const KartesKolonna>(gramatojumuKolonnas),
          std::span<const KartesKolonna>(webKolonnas)})
        for (const KartesKolonna& k : tab)
            if (k.veids != KartesLauks::Lasams) m_kolonnas << QLatin1String(k.kolonna);
    // These columns have no entry in the tables and must be named by hand. A value that savakt
    // puts into the row under a column not listed here would be missing from the list given to the
    // save.
    m_kolonnas << QStringLiteral("COLOR") << QStringLiteral("SORTIM_PAS_PROGN")
               << QStringLiteral("EQUINOXPROCESSINGTYPE") << QStringLiteral("WEB_IZSKATS")
               << QStringLiteral("BILDE") << QStringLiteral("BILDESMALL") << QStringLiteral("MAX_ATLIKUMS")
               << QStringLiteral("MIN_UZCEN") << QStringLiteral("PRECOBLIGLAUKI");
    m_kolonnas << QStringLiteral("MANAGER") << QStringLiteral("IEVDAT") << QStringLiteral("IEVKODS")
               << QStringLiteral("EDITDAT") << QStringLiteral("EDITKODS");
    // Height and width are restored one at a time, each call keeping the other dimension: with
    // only Height stored, the width stays at the 640 set above.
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
    if (Sesija.ZOVADE_DB) TranslateForm(this);
}

// The size is written when the window object is destroyed, not each time the card closes. No
// exception may leave a destructor, as that would end the program, so all of them are caught here.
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
    db::Query q(*Sesija.ZOVADE_DB,
                QStringLiteral("SELECT FIRST 1 WWW_PAZIME_1, WWW_PAZIME_2, WWW_PAZIME_3, WWW_PAZIME_4, "
                               "WWW_PAZIME_5 FROM N_ISI2"));
    try {
        q.open();
        // Field indexes start at 0 and the marks at 1, so field 0 names WWW_PAZIME_1. A blank
        // setting keeps the caption from the table, and a control that is not a check box is
        // passed over.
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

// Loads the card anew on every call, so input left from an earlier showing is replaced by what the
// database holds. The steps depend on each other: the row comes first, then the controls filled
// from it, and last the snapshot taken from those controls.
void Tn_prgrup::FormShow() {
    ensureCreated();
    garumiNoTabulas(QStringLiteral("N_PRGRUP"));
    Lapas->setCurrentIndex(0);
    db::Connection& c = *Sesija.ZOVADE_DB;
    m_rinda = GrupasISN != 0 ? KokaRindaNolasit(c, QStringLiteral("N_PRGRUP"), GrupasISN) : KokaRinda();
    // A key whose row is gone is reset to 0, and the card goes on as one for a new group.
    if (m_rinda.isEmpty()) GrupasISN = 0;
    raditLaukus();
    // The third argument is true both for a group without a key and for one just inserted, so the
    // two are judged alike. The save repeats the same test.
    Saglabat->setEnabled(GrupuDrikstSaglabat(DrikstLabot, DrikstJaunu, TikkoIevietota || GrupasISN == 0));
    // The list of barred users hangs on the key of the group, so a group that has none yet cannot
    // open it.
    btAizliegtieLietot->setEnabled(GrupasISN != 0 && IrTiesibas(Sesija, QStringLiteral("34"), 1));
    chkManager->clear();
    for (const GrupasMenedzeris& m :
         GrupasMenedzeri(c, m_rinda.value(QStringLiteral("MANAGER")).toString())) {
        auto* it = new QListWidgetItem(m.vards, chkManager);
        // The key travels with the item because savakt collects managers by key; the visible name
        // need not be unique.
        it->setData(Qt::UserRole, m.isn);
        it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
        it->setCheckState(m.atzimets ? Qt::Checked : Qt::Unchecked);
    }
    // Cleared before the list is read, so that the flag tells about this row and not about the
    // group shown before.
    m_obligatieNeielasiti = false;
    ieladetObligatos(m_rinda.value(QStringLiteral("PRECOBLIGLAUKI")).toString());
    obligatsNosaukums();
    // The original bytes are kept in members because the labels hold only scaled-down or enlarged
    // copies, from which the stored picture could not be rebuilt.
    m_bilde = m_rinda.value(QStringLiteral("BILDE")).toBytes();
    m_bildeSmall = m_rinda.value(QStringLiteral("BILDESMALL")).toBytes();
    raditAttelus();
    // The flag as it was at opening. The save needs it to tell a real change from an untouched
    // card, and by then the check box shows only the new state.
    m_webNesutit = m_rinda.value(QStringLiteral("WEB_NESUTIT")).toString();
    LiktKrasu(cbKrasa, m_rinda.value(QStringLiteral("COLOR")).toInt());
    // An index of -1 is a normal result here: it leaves the radio group without a choice.
    rgSortimPasProgn->setItemIndex(
        radioIndekss(nulleViens, m_rinda.value(QStringLiteral("SORTIM_PAS_PROGN"))));
    rgEquinox->setItemIndex(radioIndekss(nulleViens, m_rinda.value(QStringLiteral("EQUINOXPROCESSINGTYPE"))));
    rgWebIzskats->setItemIndex(
        radioIndekss(webIzskatsVertibas, m_rinda.value(QStringLiteral("WEB_IZSKATS"))));
    ieladetSarakstus();
    atjaunotPogas();
    // (a stored list of mandatory fields that could not be read is told of at the save, not here)
    const bool jaSaka =
        m_obligatieNeielasiti && !m_rinda.value(QStringLiteral("PRECOBLIGLAUKI")).toString().isEmpty();
    // The snapshot is what savakt would return right now, so it has to come after every control is
    // filled; taken earlier it would mix in values of the previous group. A new group remembers an
    // empty row, and so does a card whose stored mandatory-field list is not empty but could not
    // be read.
    atcereties(GrupasISN != 0 && !jaSaka ? savakt() : KokaRinda());
}

void Tn_prgrup::btAddTreeClick() {
    auto* nos = static_cast<QLineEdit*>(Lauki.value(QStringLiteral("GNOS")));
    // Starts from the name now in the box, typed changes included, and puts the result back there;
    // savakt picks it up from the box at the save.
    nos->setText(PrGrupasKokaNosaukums(*Sesija.ZOVADE_DB, int(GrupasISN), nos->text()));
}

void Tn_prgrup::btAizliegtieLietotClick() {
    TLietotajuAtlase* a = GetLietotajuAtlase(this, *Sesija.ZOVADE_DB);
    // The dialog learns through this member which group it works for, so it is set before Izvele
    // opens the window.
    a->IsPrGrupa = GrupasISN;
    a->Izvele(this);
}

// Begins with a copy of the row as read, so columns without a control keep their stored values,
// then lays the state of the controls over it. m_rinda itself is not changed, which lets FormShow
// use the same method for its snapshot and gives radioVertiba the old value to fall back on.
KokaRinda Tn_prgrup::savakt() {
    KokaRinda r = m_rinda;
    nolasitLaukus(r);
    // managers by key: agents of one name keep their own
    std::vector<int> menedzeri;
    for (int i = 0; i < chkManager->count(); ++i)
        if (chkManager->item(i)->checkState() == Qt::Checked)
            menedzeri.push_back(chkManager->item(i)->data(Qt::UserRole).toInt());
    r.insert(QStringLiteral("MANAGER"), MenedzeruTeksts(menedzeri));
    r.insert(QStringLiteral("COLOR"), KrasaNoKastes(cbKrasa));
    r.insert(QStringLiteral("SORTIM_PAS_PROGN"),
             radioVertiba(nulleViens, rgSortimPasProgn->itemIndex(),
                          m_rinda.value(QStringLiteral("SORTIM_PAS_PROGN"))));
    r.insert(QStringLiteral("EQUINOXPROCESSINGTYPE"),
             radioVertiba(nulleViens, rgEquinox->itemIndex(),
                          m_rinda.value(QStringLiteral("EQUINOXPROCESSINGTYPE"))));
    r.insert(QStringLiteral("WEB_IZSKATS"), radioVertiba(webIzskatsVertibas, rgWebIzskats->itemIndex(),
                                                         m_rinda.value(QStringLiteral("WEB_IZSKATS"))));
    // No bytes are stored as null, so a deleted picture empties the column instead of leaving a
    // value of zero length in it.
    r.insert(QStringLiteral("BILDE"), m_bilde.isEmpty() ? db::Value() : db::Value(m_bilde));
    r.insert(QStringLiteral("BILDESMALL"), m_bildeSmall.isEmpty() ? db::Value() : db::Value(m_bildeSmall));
    sarakstiRinda(r);
    return r;
}

void Tn_prgrup::SaglabatN_PRGRUPClick() {
    // The rights are tested again here and not left to the state of the button; without them the
    // click does nothing and gives no message.
    if (!GrupuDrikstSaglabat(DrikstLabot, DrikstJaunu, TikkoIevietota || GrupasISN == 0)) return;
    // Without a name nothing is written, and the card stays open with the input kept.
    if (lauks(QStringLiteral("GNOS")).isEmpty()) {
        ui::msg().show(TranslateLine(QStringLiteral("n_projekts"), QStringLiteral("SaglabatN_PRGRUPClick1"),
                                     QStringLiteral("Nav ievadīts nosaukums !!!")));
        return;
    }
    db::Connection& c = *Sesija.ZOVADE_DB;
    KokaRinda r = savakt();
    nemainitieKaNolasiti(r);
    try {
        // The returned key replaces GrupasISN. For a new group this turns 0 into the key of the
        // stored row, which the subgroup steps below need. A refusal of rights is shown and leaves
        // the card open; other exceptions pass on to the caller.
        GrupasISN = KokaRindaSaglabat(c, Sesija.LietotajaDati(), RakstitajaVeids::PrecuGrupas,
                                      QStringLiteral("N_PRGRUP"), m_kolonnas, r, GrupasISN, TikkoIevietota);
    } catch (const TiesibuAtteikums& e) {
        ui::msg().show(e.message());
        return;
    }
    // Set only after the write has succeeded, so that after a refusal the card still compares with
    // the row it read.
    m_rinda = r;
    const QString nosaukums = r.value(QStringLiteral("GNOS")).toString();
    // The tree item is optional: it is null when no tree row has to follow the new name.
    if (AtvertajaMezgls) AtvertajaMezgls->setText(0, nosaukums);
    const QString web = r.value(QStringLiteral("WEB_NESUTIT")).toString();
    // an empty flag is "F": a card saved untouched asks nothing
    const auto ieslegts = [](const QString& v) { return v == QLatin1String("T"); };
    // The conditions run from cheap to costly: the subgroups are looked up only if the flag really
    // changed, and the question comes only if there are some. From empty to "F" is no change, as
    // both count as off; from "F" to "T" is one. The group itself is already saved here, so the
    // answer No, which is also the default, affects just the subgroups.
    if (ieslegts(web) != ieslegts(m_webNesutit) && IrApaksgrupas(c, int(GrupasISN)) &&
        ui::msg().ask(TranslateLine(QStringLiteral("n_prgrup"), QStringLiteral("SaglabatN_PRGRUPClickQ1"),
                                    QStringLiteral(
                                        "Vai mainīt pazīmi 'Nesūtīt uz E-Veikalu' arī visiem apakšzariem ?")),
                      QString(), ui::Yes | ui::No, ui::No, ui::Icon::Question) == ui::Yes) {
        // A cycle in the group tree is reported but does not keep the card open: the save of the
        // group itself stands, and accept() follows in either case.
        if (KaskadetWebNesutit(c, Sesija.AutoSavienojums(), Sesija.LietotajaDati(), int(GrupasISN), nosaukums,
                               web)
                .cikls)
            ui::msg().show(TranslateLine(
                QStringLiteral("PrGrupaForm"), QStringLiteral("KokaCikls1"),
                QStringLiteral("Preču grupu kokā atrasts cikls, pazīmes maiņa apakšzariem apturēta !!!")));
    }
    accept();
}

// Expects a page made by lapa(), because the last line casts its layout to QFormLayout in order to
// add the row.
void Tn_prgrup::veidotAttelus(QWidget* lapa) {
    auto* rinda = new QHBoxLayout;
    const auto attels = [&](const char* vards, int platums, int augstums) {
        auto* l = new QLabel(lapa);
        l->setObjectName(QLatin1String(vards));
        // The minimum size doubles as the frame that raditAttelus scales the picture to, so
        // changing it here changes the size of the preview as well.
        l->setMinimumSize(platums, augstums);
        l->setFrameShape(QFrame::Box);
        l->setAlignment(Qt::AlignCenter);
        // A QLabel has no click signal, so the window watches the events of both labels and
        // handles the clicks in eventFilter.
        l->installEventFilter(this);
        return l;
    };
    Image1 = attels("Image1", 200, 150);
    Image1->setToolTip(QStringLiteral("Preču grupas attēls"));
    auto* dzest = new QAction(QStringLiteral("Dzēst preču grupu attēlu"), Image1);
    dzest->setObjectName(QStringLiteral("DzstLogo1"));
    Image1->addAction(dzest);
    // With this policy a right click lists the label's own actions, here the deletion of the
    // picture. It does not clash with eventFilter, which takes only the left button.
    Image1->setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(dzest, &QAction::triggered, this, [this] { DzstLogo1Click(); });
    rinda->addWidget(Image1, 1);
    auto* mazais = new QGroupBox(QStringLiteral("Mazais attēls "), lapa);
    auto* ml = new QVBoxLayout(mazais);
    Image2 = attels("Image2", 100, 80);
    Image2->setToolTip(QStringLiteral("Preču grupas mazais attēls"));
    ml->addWidget(Image2);
    rinda->addWidget(mazais);
    auto* v = new QVBoxLayout;
    btAttMAX = new QPushButton(QStringLiteral("Attēls MAX"), lapa);
    btAttMAX->setObjectName(QStringLiteral("btAttMAX"));
    connect(btAttMAX, &QPushButton::clicked, this, [this] { btAttMAXClick(); });
    v->addWidget(btAttMAX);
    v->addStretch();
    rinda->addLayout(v);
    static_cast<QFormLayout*>(lapa->layout())->addRow(rinda);
}

// A left button released over a picture opens the file choice for it and is consumed by returning
// true. All other events, including those of other watched objects, go on to the base class.
bool Tn_prgrup::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
        if (o == Image1) {
            Image1Click();
            return true;
        }
        if (o == Image2) {
            Image2Click();
            return true;
        }
    }
    return TKlasifikatoraKarte::eventFilter(o, e);
}

void Tn_prgrup::raditAttelus() {
    const auto radit = [](QLabel* l, const QByteArray& dati) {
        QPixmap p;
        // Bytes that cannot be decoded only clear the label. They stay in the member, so a picture
        // this window cannot draw is still written back unchanged at the save.
        if (dati.isEmpty() || !p.loadFromData(dati)) {
            l->clear();
            return;
        }
        // The proportions are kept: 800 x 400 in the 200 x 150 frame becomes 200 x 100. A smaller
        // picture is enlarged, 50 x 50 to 150 x 150. Scaling to the minimum size makes the result
        // independent of how far the window is stretched.
        l->setPixmap(p.scaled(l->minimumSize(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    };
    radit(Image1, m_bilde);
    radit(Image2, m_bildeSmall);
    atjaunotPogas();
}

namespace {

// The chosen picture file as stored bytes; empty when none was chosen or it cannot be read (said).
QByteArray izveletiesAttelu(const QString& virsraksts) {
    // A cancelled choice and an unreadable file give the same empty result, which the callers take
    // as "keep the present picture"; only the second shows a message.
    const QString fails = ui::files().openFile(
        virsraksts, QStringLiteral("PNG faili (*.png *.PNG);;JPG faili (*.jpg *.JPG *.jpeg *.JPEG)"),
        QString());
    if (fails.isEmpty()) return {};
    try {
        return AttelsNoFaila(fails);
    } catch (const core::Error& e) {
        ui::msg().show(e.message());
    }
    return {};
}

} // namespace

void Tn_prgrup::Image1Click() {
    const QByteArray b =
        izveletiesAttelu(TranslateLine(QStringLiteral("n_prgrup"), QStringLiteral("Image1Click"),
                                       QStringLiteral("Kur atrodas preču grupas attēla fails ?")));
    if (b.isEmpty()) return;
    // Until the save the new picture exists only in this member, so leaving the card without
    // saving keeps the stored one.
    m_bilde = b;
    raditAttelus();
}

void Tn_prgrup::Image2Click() {
    const QByteArray b =
        izveletiesAttelu(TranslateLine(QStringLiteral("n_prgrup"), QStringLiteral("Image2Click"),
                                       QStringLiteral("Kur atrodas preču grupas mazais attēls ?")));
    if (b.isEmpty()) return;
    // The small picture is chosen on its own and is not derived from the large one, so replacing
    // one leaves the other as it was.
    m_bildeSmall = b;
    raditAttelus();
}

void Tn_prgrup::DzstLogo1Click() {
    // Only the large picture goes; the small one stays. The column turns null at the next save,
    // through savakt.
    m_bilde.clear();
    raditAttelus();
}

void Tn_prgrup::btAttMAXClick() {
    const QString mape = DokumentuIzvade::Katalogs();
    // The file name is built from the group key, which is 0 for a group not saved yet.
    const QString fails = LielaAttelaFails(mape, GrupasISN);
    // Writes the bytes held in the member, so a picture chosen a moment ago can be viewed before
    // it is saved. The file has to exist before proc::openFile is asked to open it, hence the
    // early return on failure.
    if (!RakstitLieluAttelu(m_bilde, fails)) {
        ui::msg().show(TranslateLine(QStringLiteral("n_klprec"), QStringLiteral("MaxBildeClick"),
                                     QStringLiteral("Nav attēla, ko parādīt !!!")));
        return;
    }
    if (!proc::openFile(fails))
        ui::msg().show(TranslateLine(QStringLiteral("PrGrupaForm"), QStringLiteral("Attlunevaratvrt1"),
                                     QStringLiteral("Attēlu nevar atvērt: %1"))
                           .arg(fails));
}
