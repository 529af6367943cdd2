/*
 * Shows one department's card and saves it. The constructor builds the widgets, created fills what
 * does not depend on the row, and FormShow loads the row named by NodalasISN into the fields and
 * remembers that state. On saving, savakt gathers the fields into a row, NodalasParbaude checks it
 * and NodalasSaglabat stores it. The Tiki-Taka address takes another path: it lives in the
 * workstation's registry and is read and written apart from the row. m_rinda holds the row as
 * loaded and supplies the values that have no field.
 */
#include "Klasifikatori/nodalas/N_departEditForm.h"
#include "Klasifikatori/koki/KartesLauki.h"
#include "Klasifikatori/nodalas/NodaluIzveide3DForm.h"
#include "common/data/MainFormDati.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/data/Valodas.h"
#include "common/logi/TulkotLogu.h"
#include "common/numbering/Saraksti.h"
#include "platform/db/Query.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/FieldSpec.h"
#include "platform/ui/Messages.h"
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// The cloud register's address is the workstation's, kept with the register export's values.
const QString kKasesAtslega = QStringLiteral("Software\\Tolvern\\Kalnavo\\KaseSvariExp");
const QString kTikiTakaAdrese = QStringLiteral("TikiTakaAdrese");

// the card's plain fields in the order shown; the lists, groups and 3D fields are built apart
const KartesKolonna depKolonnas[] = {
    {"GNOS", "Nosaukums", KartesLauks::Teksts},
    {"ISN", "Iekšējais Nr", KartesLauks::Lasams},
    {"IEVDAT", "Izveidošanas datums :", KartesLauks::Lasams},
    {"KODS", "Kods (kases tīkla adrese)", KartesLauks::Teksts},
    {"KARTIBA", "Nodaļu kārtības indekss :", KartesLauks::Skaitlis},
    {"ADRESE", "Juridiskā adrese", KartesLauks::Teksts},
    {"TIRDZNADR", "Tirdzn. vietas adrese", KartesLauks::Teksts},
    {"NODOKLA_NR", "Nodokļu maksātāja kods", KartesLauks::Teksts},
    {"REGNR", "Reģistrācijas Nr.", KartesLauks::Teksts},
    {"LICENCE", "Licences numurs", KartesLauks::Teksts},
    {"LICENZE_LIDZ", "līdz :", KartesLauks::Datums},
    {"LICENCE_BEZALK", "Lic.kafijai un bezalkoh.", KartesLauks::Teksts},
    {"BANKNOS", "1. Bankas nosaukums :", KartesLauks::Teksts},
    {"BANKKODS", "1. Bankas kods :", KartesLauks::Teksts},
    {"BANKKONTS", "1. Norēķina konts :", KartesLauks::Teksts},
    {"BANKNOS2", "2. Bankas nosaukums :", KartesLauks::Teksts},
    {"BANKKODS2", "2. Bankas kods :", KartesLauks::Teksts},
    {"BANKKONTS2", "2. Norēķina konts :", KartesLauks::Teksts},
    {"BANKNOS3", "3. Bankas nosaukums :", KartesLauks::Teksts},
    {"BANKKODS3", "3. Bankas kods :", KartesLauks::Teksts},
    {"BANKKONTS3", "3. Norēķina konts :", KartesLauks::Teksts},
    {"PARVPZNR", "Pārv. P/Z  Nr.", KartesLauks::Teksts},
    {"SANPZ_INTERNR", "Saņemšanas P/Z iekšējais nr", KartesLauks::Teksts},
    {"OUTPZNR_1", "Izrakst. P/Z  1. Nr.", KartesLauks::Teksts},
    {"OUTPZSERIJA_1", "1. Sērija", KartesLauks::Teksts},
    {"OUTPZNR_2", "2. Nr.", KartesLauks::Teksts},
    {"OUTPZSERIJA_2", "2. Sērija", KartesLauks::Teksts},
    {"PASUTPZNR_1", "Pasūtījuma  1. Nr.", KartesLauks::Teksts},
    {"PASUTPZSERIJA_1", "1. Sērija ", KartesLauks::Teksts},
    {"PASUTPZNR_2", "Pasūtījuma  2. Nr.", KartesLauks::Teksts},
    {"PASUTPZSERIJA_2", "2. Sērija ", KartesLauks::Teksts},
    {"CENKODS", "Pārdošanas cenas Nr.", KartesLauks::Skaitlis},
    {"CENNRREGFLAG", "Saņemšanā piedāvāt iestādīto cenu", KartesLauks::ChkTF},
    {"TAKENEWIEPCENA2", "Saņemšanā ņemt 2. jauno iepirkuma cenu", KartesLauks::Chk10},
    {"NEPARCENOT", "Šai nodaļai neveidot automātisko pārcenošanas aktu", KartesLauks::ChkTF},
    {"IEPCENANRPRECKLAS", "Iepirkuma cenas Nr.", KartesLauks::Skaitlis},
    {"DEFATLNR", "Def.atlikuma Nr (1,2,N,tukš)", KartesLauks::Teksts},
    {"KASE_DIR", "Kases aparāta katalogs :", KartesLauks::Teksts},
    {"IZRKOMENTARS", "Komentārs pavadzīmē", KartesLauks::Teksts},
    {"PRECNOSGAR", "Zovade nosauk.garums", KartesLauks::Skaitlis},
    {"SORTIMENTS", "Nodaļa piedalās sortimenta veidošanā", KartesLauks::ChkTF},
    {"GALV_NODALA", "Galvenā nodaļa (pasūtījumu grafikam)", KartesLauks::ChkTF},
    {"BAZE_FLAG", "Nodaļa ir bāze", KartesLauks::ChkTF},
    {"PVN_REVERSS", "Reversais PVN", KartesLauks::ChkTF},
    {"NIELSEN_NESUTIT", "Nesūtīt uz Nielsen ", KartesLauks::Chk10},
    {"TELEMAA_KODS", "Telemaa kods", KartesLauks::Teksts},
    {"EDISOFT_KODS", "Edisoft kods", KartesLauks::Teksts},
    {"DRAVEX_KODS", "DRAVEX kods", KartesLauks::Teksts},
    {"E_SHOP_KODS", "e-SHOP kods", KartesLauks::Teksts},
    {"EQUINOX_KODS", "Equinox kods", KartesLauks::Teksts},
    {"HORIZON_ID", "Horizon kods", KartesLauks::Teksts},
    {"WEB_ZONE_ID", "WWW Zonu indeksi", KartesLauks::Memo},
};

// Kept apart from the plain fields so that Ieslegt3DLaukus can switch exactly these on and off by
// looping over the array. A column added here is built, enabled and disabled without further code.
const KartesKolonna dep3DKolonnas[] = {
    {"RINDA", "Rinda", KartesLauks::Teksts},
    {"SEKCIJA", "Sekcija", KartesLauks::Teksts},
    {"STAVS", "Stāvs", KartesLauks::Teksts},
    {"ATTALUMS", "Attālums līdz pakošanai", KartesLauks::Skaitlis},
    {"VIETU_SKAITS", "Vietu skaits šūnā", KartesLauks::Skaitlis},
    {"TIPS", "Tips", KartesLauks::Teksts},
};

} // namespace

Tn_departEdit::Tn_departEdit(QWidget* owner, TMainFormDati& dati)
    : TKlasifikatoraKarte(owner, dati, QStringLiteral("n_departEdit"),
                          QStringLiteral("Nodaļas / Noliktavas dati")) {
    auto* ritinat = new QScrollArea(this);
    ritinat->setWidgetResizable(true);
    auto* saturs = new QWidget(ritinat);
    auto* forma = new QFormLayout(saturs);
    // Has to run before the Lauki lookups at the end of the constructor, which need the KODS and
    // DEFATLNR widgets.
    pievienotLaukus(forma, saturs, depKolonnas);
    KASESAPAR = new QComboBox(saturs);
    KASESAPAR->setObjectName(QStringLiteral("KASESAPAR"));
    forma->addRow(QStringLiteral("Kases aparāts"), KASESAPAR);
    edTikiTakaAdrese = new QLineEdit(saturs);
    edTikiTakaAdrese->setObjectName(QStringLiteral("edTikiTakaAdrese"));
    edTikiTakaAdrese->setPlaceholderText(QStringLiteral("https://..."));
    // an address, kept in the workstation's settings
    edTikiTakaAdrese->setMaxLength(255);
    ui::enterMovesOn(edTikiTakaAdrese);
    forma->addRow(QStringLiteral("Tiki-Taka PAY adrese :"), edTikiTakaAdrese);
    ISMASINA = new QComboBox(saturs);
    ISMASINA->setObjectName(QStringLiteral("ISMASINA"));
    forma->addRow(QStringLiteral("Mašīna/Šoferis"), ISMASINA);

    Grupa3D = new QGroupBox(QStringLiteral("3 D noliktavas parametri"), saturs);
    auto* f3 = new QFormLayout(Grupa3D);
    FLAG_3D = new QCheckBox(QStringLiteral("Ierakts ir 3 d noliktavas vieta"), Grupa3D);
    FLAG_3D->setObjectName(QStringLiteral("FLAG_3D"));
    // This box is made by hand and not by KartesLaukaIzveide, so its kind and its entry in Lauki
    // are set by hand as well.
    FLAG_3D->setProperty("kartesVeids", int(KartesLauks::ChkTF));
    Lauki.insert(QStringLiteral("FLAG_3D"), FLAG_3D);
    f3->addRow(FLAG_3D);
    // The handler reaches for the 3D fields and btVeidot3D, which are created further down, so the
    // box must not be toggled before the constructor has made them.
    connect(FLAG_3D, &QCheckBox::toggled, this, [this] { Ieslegt3DLaukus(); });
    for (const KartesKolonna& k : dep3DKolonnas) {
        QWidget* w = KartesLaukaIzveide(Grupa3D, k);
        Lauki.insert(QLatin1String(k.kolonna), w);
        f3->addRow(QString::fromUtf8(k.virsraksts), w);
    }
    btVeidot3D = new QPushButton(QStringLiteral("Veidot 3D vietas autmātiski"), Grupa3D);
    btVeidot3D->setObjectName(QStringLiteral("btVeidot3D"));
    connect(btVeidot3D, &QPushButton::clicked, this, [this] { btVeidot3DClick(); });
    f3->addRow(btVeidot3D);
    forma->addRow(Grupa3D);

    auto* grupas = new QGroupBox(QStringLiteral("Nodaļu grupas"), saturs);
    auto* fg = new QVBoxLayout(grupas);
    NodaluGrupas = new QListWidget(grupas);
    NodaluGrupas->setObjectName(QStringLiteral("NodaluGrupas"));
    fg->addWidget(NodaluGrupas);
    edJaunaGrupa = new QLineEdit(grupas);
    edJaunaGrupa->setObjectName(QStringLiteral("edJaunaGrupa"));
    // a group's name, several of which share the department's group column
    edJaunaGrupa->setMaxLength(100);
    ui::enterMovesOn(edJaunaGrupa);
    fg->addWidget(edJaunaGrupa);
    btNewNodaluGrupa = new QPushButton(QStringLiteral("Jauna nodaļu grupa"), grupas);
    btNewNodaluGrupa->setObjectName(QStringLiteral("btNewNodaluGrupa"));
    connect(btNewNodaluGrupa, &QPushButton::clicked, this, [this] { btNewNodaluGrupaClick(); });
    fg->addWidget(btNewNodaluGrupa);
    forma->addRow(grupas);

    // The content goes into the scroll area only once its layout is filled, as Qt wants the layout
    // in place before setWidget. The scroll area owns the content from here on.
    ritinat->setWidget(saturs);
    m_saturs->addWidget(ritinat);
    Lauki.value(QStringLiteral("KODS"))
        ->setToolTip(QStringLiteral("Kases tīkla adrese (piem.1234 - 1, 2, 3 u.t.t. kase)"));
    Lauki.value(QStringLiteral("DEFATLNR"))
        ->setToolTip(QStringLiteral("N - neveidot pārcenošanu pie preču saraksta"));
    if (Sesija.ZOVADE_DB) TranslateForm(this);
}

// The row stores the position in this list and not its text, so a stored 2 means the third entry.
// Changing the order of KasesAparatuSaraksts would change what existing departments refer to.
void Tn_departEdit::created() {
    KASESAPAR->addItems(KasesAparatuSaraksts());
    ui::setFontSize(this, Sesija.FontaIzmers);
}

// The order matters: ensureCreated comes first, so that the KASESAPAR list is filled before an
// index is chosen in it; the row is read before the widgets that show it; and the state is
// remembered last. The lists are rebuilt on each showing, because the card is reused.
void Tn_departEdit::FormShow() {
    ensureCreated();
    garumiNoTabulas(QStringLiteral("N_DEPART"));
    db::Connection& c = *Sesija.ZOVADE_DB;
    ISMASINA->clear();
    // The blank first entry carries key 0 and stands for no choice.
    ISMASINA->addItem(QString(), 0);
    {
        db::Query q(c, QStringLiteral("SELECT ISN, GNOS FROM N_MASINA ORDER BY GNOS"));
        q.open();
        for (; !q.eof(); q.next())
            ISMASINA->addItem(q.field(1).asString(), q.field(0).asInt64());
    }
    // For key 0 the card starts from an empty row, which makes the lookups below fall back to
    // their blank values.
    m_rinda = NodalasISN != 0 ? KokaRindaNolasit(c, QStringLiteral("N_DEPART"), NodalasISN) : NodalasRinda();
    raditLaukus();
    // findData gives -1 for a key that is no longer in N_MASINA, and max turns that into 0, the
    // blank entry. A stored 14 whose row is gone is therefore shown as no choice.
    ISMASINA->setCurrentIndex(std::max(0, ISMASINA->findData(m_rinda.value("ISMASINA").toInt64())));
    NodaluGrupas->clear();
    const QString grupa = m_rinda.value("GRUPA").toString();
    // The leading :: is needed, because the list widget of the same name hides the free function
    // inside this class.
    for (const QString& n : ::NodaluGrupas(c)) {
        auto* i = new QListWidgetItem(n, NodaluGrupas);
        i->setFlags(i->flags() | Qt::ItemIsUserCheckable);
        i->setCheckState(NodalaIrGrupa(grupa, n) ? Qt::Checked : Qt::Unchecked);
    }
    // A missing or null value selects nothing (-1), which keeps it apart from a stored 0, the
    // first entry.
    KASESAPAR->setCurrentIndex(m_rinda.contains("KASESAPAR") && !m_rinda.value("KASESAPAR").isNull()
                                   ? m_rinda.value("KASESAPAR").toInt()
                                   : -1);
    {
        reg::RegKey k;
        // A missing key or value clears the field, so the reused card does not go on showing an
        // earlier text.
        edTikiTakaAdrese->setText(k.openKey(kKasesAtslega, false) && k.valueExists(kTikiTakaAdrese)
                                      ? k.readString(kTikiTakaAdrese)
                                      : QString());
    }
    obligatsNosaukums();
    // Called outright because toggled fires only on a change: when the box was unchecked and the
    // loaded row leaves it so, no signal comes. The button's right is looked up again here too.
    Ieslegt3DLaukus();
    // savakt reads the widgets, so this has to follow all the loading above. Remembering the
    // fields' own reading, not the database row, keeps differences that come only from showing a
    // value from passing for an edit. A new department is compared with an empty row.
    atcereties(NodalasISN != 0 ? savakt() : KokaRinda());
}

// Unchecking the box only disables the fields; their contents stay and are still there when it is
// checked again.
void Tn_departEdit::Ieslegt3DLaukus() {
    for (const KartesKolonna& k : dep3DKolonnas)
        Lauki.value(QLatin1String(k.kolonna))->setEnabled(FLAG_3D->isChecked());
    // the places it makes are new departments
    btVeidot3D->setEnabled(FLAG_3D->isChecked() &&
                           VarRakstit(Sesija.LietotajaDati(), RakstitajaVeids::Nodalas, Darbiba::Jauns));
}

// The dialog gets the texts now in the fields, unsaved changes included. From and to both start at
// the department's own place, so row "4" proposes the range 4 to 4. The parent comes from m_rinda,
// as the card has no field for it; a department not yet stored gives 0.
void Tn_departEdit::btVeidot3DClick() {
    TNodaluIzveide3D* d = CreateNodaluIzveide3D(this, Sesija);
    const auto teksts = [this](const char* k) { return lauks(QLatin1String(k)); };
    d->NodalasGNOS = teksts("GNOS");
    d->NodalasISPARENT = m_rinda.value("ISPARENT").toInt64();
    d->edRindaNo->setText(teksts("RINDA"));
    d->edRindaLidz->setText(teksts("RINDA"));
    d->edSekcijaNo->setText(teksts("SEKCIJA"));
    d->edSekcijaLidz->setText(teksts("SEKCIJA"));
    d->edStavsNo->setText(teksts("STAVS"));
    d->edStavsLidz->setText(teksts("STAVS"));
    d->showModal();
}

void Tn_departEdit::btNewNodaluGrupaClick() {
    if (edJaunaGrupa->text().isEmpty()) {
        ui::msg().show(TranslateLine(objectName(), QStringLiteral("btNewNodaluGrupaClick"),
                                     QStringLiteral("Nav ievadīts nodaļu grupas nosaukums !!!")));
        return;
    }
    // The group exists only as a checked line in the list at this point. It reaches the department
    // through savakt when the card is saved; if the card is closed unsaved, the next FormShow
    // clears the list and the line is gone.
    auto* i = new QListWidgetItem(edJaunaGrupa->text().trimmed(), NodaluGrupas);
    i->setFlags(i->flags() | Qt::ItemIsUserCheckable);
    i->setCheckState(Qt::Checked);
    edJaunaGrupa->clear();
}

// Starts from a copy of the loaded row, so columns without a widget, such as ISPARENT, keep their
// values. FormShow also uses it for the remembered state, so a widget added here has to be filled
// there before that call.
KokaRinda Tn_departEdit::savakt() const {
    NodalasRinda r = m_rinda;
    nolasitLaukus(r);
    r.insert("ISMASINA", ISMASINA->currentData().toLongLong());
    QStringList atzimetas;
    for (int i = 0; i < NodaluGrupas->count(); ++i)
        if (NodaluGrupas->item(i)->checkState() == Qt::Checked) atzimetas << NodaluGrupas->item(i)->text();
    // Only checked groups are gathered, in list order, and joined into the single GRUPA column
    // that NodalaIrGrupa takes apart on loading.
    r.insert("GRUPA", NodaluGrupuTeksts(atzimetas));
    r.insert("KASESAPAR", KASESAPAR->currentIndex());
    return r;
}

// Each step can stop the save and leave the card open with what was typed: first unreadable
// numbers, then a failed check, then a refused right. Only after the database save are the loaded
// row and the registry value replaced and the card closed.
void Tn_departEdit::SaglabatN_PRGRUPClick() {
    if (!skaitliLasami()) return;
    db::Connection& c = *Sesija.ZOVADE_DB;
    NodalasRinda r = savakt();
    nemainitieKaNolasiti(r);
    // The position is part of the contract with NodalasParbaude: 0 means no error and code n takes
    // message n - 1. Code 4 shows the last text here and is looked up under
    // SaglabatN_PRGRUPClick4. A new code needs its message added at the end.
    static const char* const zinas[] = {
        "Nav ievadīts nodaļas nosaukums !!!", "Iepirkuma cena nevar būt par pārdošanas cenu !!!",
        "Zovade cena nevar būt lielāka par 16 !!!", "Atkārtojas 3 D Rinda, Sekcija un stāvs !!!"};
    const int kluda = NodalasParbaude(c, r, NodalasISN);
    if (kluda != 0) {
        ui::msg().show(TranslateLine(objectName(), QStringLiteral("SaglabatN_PRGRUPClick%1").arg(kluda),
                                     QString::fromUtf8(zinas[kluda - 1])));
        if (kluda == 2 || kluda == 3) Lauki.value(QStringLiteral("IEPCENANRPRECKLAS"))->setFocus();
        return;
    }
    try {
        // The returned key replaces 0 for a new department. If the call throws, the assignment
        // does not happen and the card still counts as unsaved.
        NodalasISN = NodalasSaglabat(c, Sesija.LietotajaDati(), r, NodalasISN, TikkoIevietota);
    } catch (const TiesibuAtteikums& e) {
        ui::msg().show(e.message());
        return;
    }
    m_rinda = r;
    {
        // Written after the row is stored, so a refused save leaves the workstation's address as
        // it was.
        reg::RegKey k;
        if (k.openKey(kKasesAtslega, true))
            k.writeString(kTikiTakaAdrese, edTikiTakaAdrese->text().trimmed());
    }
    accept();
}

Tn_departEdit* CreateN_departEdit(QWidget* owner, TMainFormDati& dati) {
    static Tn_departEdit* n_departEdit = nullptr;
    return ui::getOrCreate(n_departEdit, owner, dati);
}
