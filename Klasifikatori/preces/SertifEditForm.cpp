/*
 * Edits one certificate, a row of N_SERTIF, on a tabbed card whose fields come from the column
 * tables below. FormShow() loads the row into m_rinda, the feed page's button lets a separate
 * dialog edit further columns of that same row, and the save handler lays the card's fields over a
 * copy of it before storing. SertifIsn steers the opening: a positive key edits, zero starts an
 * empty card, and a negative one asks for a copy.
 */
#include "Klasifikatori/preces/SertifEditForm.h"
#include "common/data/RakstitajuTiesibas.h"

#include "Klasifikatori/preces/LopbMikroelemForm.h"
#include "common/data/MainFormDati.h"
#include "common/data/Valodas.h"
#include "common/logi/Izskats.h"
#include "common/logi/TulkotLogu.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include "platform/ui/FileDialogs.h"
#include "platform/ui/Messages.h"
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>

Tn_sertifEdit* n_sertifEdit = nullptr;

// The card is kept in the global n_sertifEdit, so FormShow() has to set up everything that depends
// on the certificate.
Tn_sertifEdit* GetN_sertifEdit(QWidget* owner, TMainFormDati& dati) {
    return ui::getOrCreate(n_sertifEdit, owner, dati);
}

namespace {

using K = KartesLauks;

// Fields are looked up in Lauki by column name, so a name may stand in only one of these page
// tables. FAILS has to stay a K::Teksts field, because btFailsClick() casts its widget to
// QLineEdit.
const KartesKolonna sertPamatdati[] = {
    {"GNOS", "Nosaukums", K::Teksts},         {"GNOS2", "Pap. nos.", K::Memo},
    {"DERIGSLIDZ", "Derīgs līdz", K::Datums}, {"UZLIME1", "Uzlīme 1.", K::Teksts},
    {"UZLIME2", "Uzlīme 2.", K::Teksts},      {"UZLIME3", "Uzlīme 3.", K::Teksts},
    {"UZLIME4", "Uzlīme 4.", K::Teksts},      {"FAILS", "Fails", K::Teksts},
};

// The product pages repeat many headings but have their own columns: the colour is KRASA here,
// KRASA2 for pasta, KRASA4 for pancake flour and KRASA5 for groats. The production date likewise
// has one column per product page.
const KartesKolonna sertMilti[] = {
    {"SKIRA", "Šķira", K::Teksts},
    {"KRASA", "Krāsa", K::Teksts},
    {"GARSA", "Garša", K::Teksts},
    {"SMARZA", "Smarža", K::Teksts},
    {"MITRUMS", "Mitrums (%)", K::Skaitlis},
    {"BALTUMS", "Baltums", K::Skaitlis},
    {"PELNAINIBA", "Pelnainība", K::Skaitlis},
    {"KRISANA", "Krišanas skaits", K::Skaitlis},
    {"ATLSIETS43", "Atlikums uz sieta Nr.43", K::Skaitlis},
    {"ATLSIETS35", "Atlikums uz sieta Nr.35", K::Skaitlis},
    {"ATLSIETS27", "Atlikums uz sieta Nr.27", K::Skaitlis},
    {"IZBIR_23", "Izbirums caur sietu Nr.23", K::Skaitlis},
    {"IZBIR_43", "Izbirums caur sietu Nr.43", K::Skaitlis},
    {"IZBIR_27", "Izbirums caur sietu Nr.27", K::Skaitlis},
    {"IZBIR_38", "Izbirums caur sietu Nr.38", K::Skaitlis},
    {"METALS", "Metālpiemaisījumi", K::Teksts},
    {"LIPEKLIS_D", "Lipeklis: daudzums", K::Skaitlis},
    {"LIPEKLISKV", "Lipeklis: kvalitāte", K::Teksts},
    {"MIL_RAZ_DT", "Ražošanas datums", K::Datums},
    {"CEPIPASRAKST", "Maizes cepamīpašību raksturojums :", K::Teksts},
    {"PIEZIMES", "Piezīmes", K::Memo},
};

const KartesKolonna sertMakaroni[] = {
    {"ORGANORAD2", "Organoelpiskie rādītāji", K::Teksts},
    {"IZSKATS2", "Ārejais izskats", K::Teksts},
    {"VIRSMA", "Virsma", K::Teksts},
    {"KRASA2", "Krāsa", K::Teksts},
    {"FORMA", "Forma", K::Teksts},
    {"SMARZA2", "Smarža", K::Teksts},
    {"GARSA2", "Garša", K::Teksts},
    {"MITRUMS2", "Mitrums (%)", K::Skaitlis},
    {"SKABUMS", "Skabums (grados)", K::Skaitlis},
    {"DEF_IZSTR", "Deformētie izstrādājumi (%)", K::Skaitlis},
    {"DRUMSTALAS", "Drumstalas", K::Skaitlis},
    {"METMGPIEM2", "Metālmagnētiskie piemaisījumi", K::Teksts},
    {"PIESARNOJ2", "Piesarņojums ar kaitēkļiem", K::Teksts},
    {"MAK_RAZ_DT", "Ražošanas datums", K::Datums},
};

// Some column names differ from what the user sees, for example VIT_K3 under "Koppelni, %" and
// PIEZIMES3 under "Lietošanas ierobež."; the heading tells what is entered. More feed columns are
// edited through the button the constructor adds below these fields.
const KartesKolonna sertLopbariba[] = {
    {"KOPPROTEIN", "Kopproteīns, %", K::Skaitlis},
    {"TAUKUVIELAS", "Koptauki, %", K::Skaitlis},
    {"KOKSKIEDRA", "Kokšķiedra, %", K::Skaitlis},
    {"VIT_K3", "Koppelni, %", K::Skaitlis},
    {"LOPB_HCL", "HCL nešķīstošie pelni", K::Skaitlis},
    {"ANALIT_SAST", "ANALĪTISKĀS SASTĀVDAĻAS", K::Memo},
    {"LOP_RAZ_DT", "Ražošanas datums", K::Datums},
    {"MAIN_LV_LP", "Partijas Nr.", K::Teksts},
    {"BARIBA_SAST", "Barības sastāvdaļas", K::Memo},
    {"BARIBA_PIED", "Barības piedevas", K::Memo},
    {"PREMIKSI", "Premiksi", K::Memo},
    {"LIETOSANA", "Lietošana", K::Teksts},
    {"LIETOSANA2", "Lietošana (2)", K::Teksts},
    {"PIEZIMES3", "Lietošanas ierobež.", K::Memo},
};

const KartesKolonna sertPankukas[] = {
    {"ORGANORAD4", "Organoelpiskie rādītāji", K::Teksts},
    {"IZSKATS4", "Ārējais izskats", K::Teksts},
    {"KRASA4", "Krāsa", K::Teksts},
    {"SMARZA4", "Smarža", K::Teksts},
    {"GARSA4", "Garša", K::Teksts},
    {"MITRUMS4", "Mitrums (%)", K::Skaitlis},
    {"METMGPIEM4", "Metālmagn.piemaisījumi", K::Teksts},
    {"PIESARNOJ4", "Piesarņojums ar kaitēkļiem", K::Teksts},
    {"PAN_RAZ_DT", "Ražošanas datums", K::Datums},
    {"MAIN_LV", "Standarta Nr.", K::Skaitlis},
    {"MAIN_PM", "-", K::Teksts},
};

const KartesKolonna sertPutraimi[] = {
    {"SKIRA5", "Šķira", K::Teksts},
    {"KRASA5", "Krāsa", K::Teksts},
    {"GARSA5", "Garša", K::Teksts},
    {"SMARZA5", "Smarža", K::Teksts},
    {"MITRUMS5", "Mitrums (%)", K::Skaitlis},
    {"NORM_KODOL", "Normālas kvaitātes kodoli", K::Skaitlis},
    {"BLAK_PIEM", "Blakus piemaisījumi", K::Skaitlis},
    {"ORG_PIEM", "t/sk.: organiskie", K::Skaitlis},
    {"MINER_PIEM", "t/sk.: minerālie", K::Skaitlis},
    {"KAIT_PIEM", "t/sk.: kaitīgie", K::Skaitlis},
    {"PUT_NEZALSEKL", "t/sk.: nezāļu sēklas", K::Skaitlis},
    {"PUT_KULTSEKL", "t/sk.: kultūraugu sēklas", K::Skaitlis},
    {"BOJ_PIEM", "Bojātie", K::Skaitlis},
    {"MILTV_PIEM", "miltveida", K::Skaitlis},
    {"NENOLOB_P", "nenolobītie", K::Skaitlis},
    {"SKELTIE_P", "šķeltie", K::Skaitlis},
    {"METALM_P", "metālmagnet.", K::Skaitlis},
    {"SAESTIE_P", "saēstie", K::Skaitlis},
    {"PUT_RAZ_DT", "Ražošanas datums", K::Datums},
    {"PIEZIMES5", "Īpašas atzīmes", K::Memo},
    {"MAIN_PUT", "Standarta Nr.", K::Teksts},
};

// Adds a scrollable page and returns its form layout; `w` is overwritten with the page's inner
// widget, which the caller needs as the parent for fields and buttons.
QFormLayout* sertLapa(QTabWidget* t, const QString& virsraksts, QWidget*& w) {
    auto* s = new QScrollArea(t);
    s->setWidgetResizable(true);
    w = new QWidget(s);
    auto* f = new QFormLayout(w);
    s->setWidget(w);
    t->addTab(s, virsraksts);
    return f;
}

QString sertTeksts(const char* atslega, const char* teksts) {
    return TranslateLine(QStringLiteral("n_sertifEdit"), QLatin1String(atslega), QString::fromUtf8(teksts));
}

} // namespace

// Copies the row inside the database with INSERT ... SELECT, so the values do not pass through the
// program. With columns GNOS and KRASA, the same list "GNOS, KRASA" fills both the insert and the
// select part. Returns the new key, or 0 when the source row gives no columns.
qint64 KopetSertifikatu(db::Connection& c, const Lietotajs& l, qint64 avots) {
    PrasitTiesibas(l, RakstitajaVeids::Sertifikati, Darbiba::Jauns);
    // the columns as the database has them, so a column added later is copied too
    QStringList kolonnas = KokaRindaNolasit(c, QStringLiteral("N_SERTIF"), avots).keys();
    // The key is left out so that the copy gets its own, which RETURNING then hands back.
    kolonnas.removeAll(QStringLiteral("ISN"));
    if (kolonnas.isEmpty()) return 0;
    // Sorting gives the statement the same column order on each call, whatever order the row's
    // keys come in.
    kolonnas.sort();
    const QString k = kolonnas.join(QStringLiteral(", "));
    db::SaveScope save(c);
    const qint64 isn = db::insertReturning(
        c,
        QStringLiteral("INSERT INTO N_SERTIF (%1) SELECT %1 FROM N_SERTIF WHERE ISN = :ISN RETURNING ISN")
            .arg(k),
        {{"ISN", avots}});
    save.commit();
    return isn;
}

// The comparison ignores case, and the certificate with key `isn` is left out so that a saved one
// does not count as its own duplicate.
bool SertifikatsAtkartojas(db::Connection& c, const QString& nosaukums, qint64 isn) {
    return db::scalar<qint64>(
               c,
               QStringLiteral("SELECT FIRST 1 ISN FROM N_SERTIF WHERE UPPER(GNOS) = UPPER(:GNOS) "
                              "AND ISN <> :ISN"),
               {{"GNOS", nosaukums}, {"ISN", isn}}) >= 1;
}

// Builds the pages in order, reusing `f` and `w` for each, so a page's button must be added before
// the next sertLapa() call moves them on.
Tn_sertifEdit::Tn_sertifEdit(QWidget* owner, TMainFormDati& dati)
    : TKlasifikatoraKarte(owner, dati, QStringLiteral("n_sertifEdit"), QStringLiteral("Sertifikāta dati")) {
    Saglabat->setObjectName(QStringLiteral("btSave"));
    Atlikt->setObjectName(QStringLiteral("btClose"));
    resize(620, 560);
    Lapas = new QTabWidget(this);
    m_saturs->addWidget(Lapas);
    QWidget* w = nullptr;
    QFormLayout* f = sertLapa(Lapas, QStringLiteral("Pamatdati"), w);
    pievienotLaukus(f, w, sertPamatdati);
    btFails = new QPushButton(QStringLiteral("Fails"), w);
    btFails->setObjectName(QStringLiteral("btFails"));
    f->addRow(btFails);
    connect(btFails, &QPushButton::clicked, this, [this] { btFailsClick(); });
    f = sertLapa(Lapas, QStringLiteral("Milti"), w);
    pievienotLaukus(f, w, sertMilti);
    f = sertLapa(Lapas, QStringLiteral("Makaroni"), w);
    pievienotLaukus(f, w, sertMakaroni);
    f = sertLapa(Lapas, QStringLiteral("Lopbarība"), w);
    pievienotLaukus(f, w, sertLopbariba);
    btMikroelementi = new QPushButton(QStringLiteral("Mikroelementi un vitamīni"), w);
    btMikroelementi->setObjectName(QStringLiteral("btMikroelementi"));
    f->addRow(btMikroelementi);
    connect(btMikroelementi, &QPushButton::clicked, this, [this] { btMikroelementiClick(); });
    f = sertLapa(Lapas, QStringLiteral("Pankūku milti"), w);
    pievienotLaukus(f, w, sertPankukas);
    f = sertLapa(Lapas, QStringLiteral("Putraimi"), w);
    pievienotLaukus(f, w, sertPutraimi);

    // The columns to save: those with a field on the card, which is why this follows the last
    // page, then those of the micro-element dialog and four more that have no field here. A column
    // missing from this list would not be passed to the save.
    m_kolonnas = Lauki.keys();
    m_kolonnas << MikroelementuKolonnas() << QStringLiteral("IEVDAT") << QStringLiteral("IEVKODS")
               << QStringLiteral("EDITDAT") << QStringLiteral("EDITKODS");
    // The card can be constructed without a connection and then stays untranslated, but FormShow()
    // and saving dereference it.
    if (Sesija.ZOVADE_DB) TranslateForm(this);
}

void Tn_sertifEdit::created() {
    UzstaditFontu(this);
}

// A negative SertifIsn means a copy: -42 copies certificate 42, and SertifIsn then becomes the new
// row's key, so the rest of the method loads the copy like any other certificate.
void Tn_sertifEdit::FormShow() {
    ensureCreated();
    garumiNoTabulas(QStringLiteral("N_SERTIF"));
    db::Connection& c = *Sesija.ZOVADE_DB;
    // a copy exists from the moment the card opens, saved or not
    if (SertifIsn < 0) SertifIsn = KopetSertifikatu(c, Sesija.LietotajaDati(), -SertifIsn);
    m_rinda = SertifIsn > 0 ? KokaRindaNolasit(c, QStringLiteral("N_SERTIF"), SertifIsn) : KokaRinda();
    // A key whose row was not found is reset to 0, so the card goes on as a new certificate
    // instead of holding a key with no row.
    if (m_rinda.isEmpty()) SertifIsn = 0;
    raditLaukus();
    Lapas->setCurrentIndex(0);
    obligatsNosaukums();
}

void Tn_sertifEdit::btFailsClick() {
    const QString fails = ui::files().openFile(sertTeksts("btFailsClick", "Sertifikāta fails"),
                                               QStringLiteral("Visi faili (*)"));
    // A cancelled file choice leaves the field as it was. Only the path is put into the field; it
    // reaches the row when the card is saved.
    if (!fails.isEmpty()) static_cast<QLineEdit*>(Lauki.value(QStringLiteral("FAILS")))->setText(fails);
}

// The dialog is created at the first click and reused. It writes straight into m_rinda as it
// closes, so its values reach the database only with the card's own save.
void Tn_sertifEdit::btMikroelementiClick() {
    if (!m_mikro) m_mikro = new TLopbMikroelem(this, Sesija);
    m_mikro->Rinda = &m_rinda;
    m_mikro->showModal(this);
}

// Despite its name, this saves the certificate to N_SERTIF. An empty name stops the save, while a
// repeated one only asks for confirmation, with No as the default answer.
void Tn_sertifEdit::SaglabatN_PRGRUPClick() {
    const QString nosaukums = lauks(QStringLiteral("GNOS"));
    if (nosaukums.isEmpty()) {
        ui::msg().show(sertTeksts("SaglabatN_PRGRUPClick1", "Nav ievadīts sertifikāta nosaukums !!!"));
        return;
    }
    db::Connection& c = *Sesija.ZOVADE_DB;
    if (SertifikatsAtkartojas(c, nosaukums, SertifIsn) &&
        ui::msg().ask(sertTeksts("SaglabatN_PRGRUPClickQ1",
                                 "Sertifikāti atkārtojas !!!\nVai tiešām vēlaties saglabāt ?"),
                      QString(), ui::Yes | ui::No, ui::No, ui::Icon::Question) != ui::Yes)
        return;
    // Works on a copy, so a refused save leaves m_rinda as loaded. The copy already holds what the
    // micro-element dialog wrote, and nolasitLaukus() then adds the card's fields.
    KokaRinda r = m_rinda;
    nolasitLaukus(r);
    try {
        SertifIsn = KokaRindaSaglabat(c, Sesija.LietotajaDati(), RakstitajaVeids::Sertifikati,
                                      QStringLiteral("N_SERTIF"), m_kolonnas, r, SertifIsn);
    } catch (const TiesibuAtteikums& e) {
        // Missing rights give a message and keep the card open with the typed values; other errors
        // are not caught here.
        ui::msg().show(e.message());
        return;
    }
    // Reached only after a successful save, when SertifIsn already holds the key the save
    // returned.
    m_rinda = r;
    accept();
}
