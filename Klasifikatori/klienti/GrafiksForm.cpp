/*
 * Edits one client schedule by copying values by hand between an N_KLPASGRAF row and the controls;
 * the D365_ID box alone is linked to its field. The constructor prepares the dataset and builds
 * the window, Atvert opens or appends the row and loads the controls, and btSaveClick writes them
 * back and closes the window once the save succeeds. The radio group indices are themselves the
 * stored values, and they decide which day box is shown and which one is saved. Checked
 * departments and units are kept in the row as text with each key between bars.
 */
#include "Klasifikatori/klienti/GrafiksForm.h"
#include "Klasifikatori/klienti/RindasRakstisana.h"
#include "common/data/Atlase.h"
#include "common/data/MainFormDati.h"
#include "common/data/Operacijas.h"
#include "common/data/Valodas.h"
#include "common/logi/AtlasesSaraksti.h"
#include "common/logi/TulkotLogu.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/ui/FieldLink.h"
#include "platform/ui/Messages.h"
#include "platform/ui/RadioGroup.h"
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The position carries the meaning: index 0, Monday, is stored as 1 and index 6, Sunday, as 7, so
// the order must stay.
const QStringList& grDienas() {
    static const QStringList d = {"Pirmdiena",  "Otrdiena",  "Trešdiena", "Ceturtdiena",
                                  "Piektdiena", "Sestdiena", "Svētdiena"};
    return d;
}

// Each text equals its index plus one, the same shift that grLiktDienu and btSaveClick apply. The
// list runs to 31 whatever the month.
QStringList grDatumi() {
    QStringList s;
    for (int i = 1; i <= 31; ++i)
        s << QString::number(i);
    return s;
}

// Hours below ten are padded with a blank to two places, " 9:00" beside "10:00". The box that
// takes them is editable, so a stored time need not be one of these items.
QStringList grStundas() {
    QStringList s;
    for (int h = 1; h <= 24; ++h)
        s << QStringLiteral("%1:00").arg(h, 2);
    return s;
}

// Serves both the dataset setup and the copy loop in Atvert, so a column added here is also
// carried into copies. ISN is left out, which keeps the source's key from being written over the
// copy's own.
const QStringList& grKolonnas() {
    static const QStringList k = {"ISKLIENT",          "TERMINS_FLAG", "DIENA_DATUMS", "PASUT_LAIKS",
                                  "PIEGADE",           "PASUT_VEIDS",  "PIEGAD_VEIDS", "NODALAS",
                                  "KOMENTARS",         "STRUKTURVIEN", "IEVDAT",       "IEVKODS",
                                  "PIEG_TERMINS_FLAG", "EDITDAT",      "EDITKODS",     "D365_ID"};
    return k;
}

// Day pickers from one stored number: a weekday and a day of the month where it is one.
void grLiktDienu(int v, QComboBox* diena, QComboBox* datums) {
    // The number alone does not tell which kind it is, so both boxes may move: 5 selects
    // "Piektdiena" and "5", while 20 moves only the date box and 0 moves neither. The regularity
    // later decides which box shows.
    if (v >= 1 && v <= 7) diena->setCurrentIndex(v - 1);
    if (v >= 1 && v <= 31) datums->setCurrentIndex(v - 1);
}

// Refills a check list from a query that must return ISN and GNOS. `izveleti` is the text stored
// in the row, and a key counts as chosen when it stands there between bars.
void grPildit(QListWidget* l, db::Connection& c, const QString& sql, const db::Params& p,
              const QString& izveleti) {
    l->clear();
    db::Query q(c, sql);
    q.setParams(p);
    for (q.open(); !q.eof(); q.next()) {
        const qint64 isn = q.field(u"ISN").asInt64();
        auto* it = new QListWidgetItem(SablonaSarakstaTeksts(q.field(u"GNOS").asString(), isn), l);
        it->setData(Qt::UserRole, isn);
        it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
        // The bars on both sides keep short keys from matching inside longer ones: key 12 is found
        // in "|12|" but not in "|112|".
        it->setCheckState(izveleti.contains(QStringLiteral("|%1|").arg(isn)) ? Qt::Checked : Qt::Unchecked);
    }
}

// The checked items' parts from the blank before their first "|".
QString grIzveletie(const QListWidget* l) {
    // Stays empty when nothing is checked. The keys come from the item texts, not from
    // Qt::UserRole, so those texts must keep the form SablonaSarakstaTeksts gave them.
    QString s;
    for (int i = 0; i < l->count(); ++i)
        if (l->item(i)->checkState() == Qt::Checked)
            s += QLatin1Char(' ') + SablonaAtslegasDala(l->item(i)->text());
    return s;
}

// Refills the suggestions of an editable box without losing what it shows: clearing and adding
// items both change the edit text, so it is kept aside and put back at the end. The value is read
// by position because the queries name their column differently.
void grVeidi(QComboBox* cb, db::Connection& c, const QString& sql) {
    const QString t = cb->currentText();
    cb->clear();
    db::Query q(c, sql);
    for (q.open(); !q.eof(); q.next())
        if (!q.field(0).asString().isEmpty()) cb->addItem(q.field(0).asString());
    cb->setEditText(t);
}

} // namespace

// Builds the controls but opens no row; that waits for Atvert, because the caller sets GrafikaISN
// and KlientaISN after construction.
Tn_klpasgrafEdit::Tn_klpasgrafEdit(QWidget* owner, TMainFormDati& dati)
    : ui::Form(owner, QStringLiteral("n_klpasgrafEdit")), Sesija(dati) {
    setWindowTitle(QStringLiteral("+-"));
    SagatavotRindasDatus(N_KLPASGRAF, *Sesija.ZOVADE_DB, QStringLiteral("N_KLPASGRAF"), grKolonnas());

    auto* v = new QVBoxLayout(this);
    // The order is the stored code of TERMINS_FLAG and PIEG_TERMINS_FLAG: 0 needs a day of the
    // month, 1 needs no day, and 2 to 6 need a weekday. Reordering would change the meaning of
    // stored rows and break dienuRedzamiba and btSaveClick.
    const QStringList veidi = {"Vienu reizi mēnesī, datums :",
                               "Katru dienu",
                               "Vienu reizi nedēļā, nedēļas diena",
                               "Pāra nedēļās, nedēļas diena",
                               "Nepāra nedēļās, nedēļas diena",
                               "Mēneša pirmajā pilnajā nedēļā, nedēļas diena",
                               "Mēneša pēdējā pilnajā nedēļā, nedēļas diena"};
    // The object name is set on each box, and only boxes made with `rediget` accept text outside
    // their list.
    auto kaste = [this](const char* vards, const QStringList& vienumi, bool rediget = false) {
        auto* cb = new QComboBox(this);
        cb->setObjectName(QLatin1String(vards));
        cb->addItems(vienumi);
        cb->setEditable(rediget);
        return cb;
    };
    TERMINS_FLAG =
        new ui::RadioGroup(this, QStringLiteral("TERMINS_FLAG"), QStringLiteral("Pasūtījuma regularitāte"));
    TERMINS_FLAG->setItems(veidi);
    cmbDatums = kaste("cmbDatums", grDatumi());
    cmbDienas = kaste("cmbDienas", grDienas());
    PIEG_TERMINS_FLAG = new ui::RadioGroup(this, QStringLiteral("PIEG_TERMINS_FLAG"),
                                           QStringLiteral("Piegādes regularitāte"));
    // Delivery has one choice more than ordering, index 7. It is appended at the end so the shared
    // codes 0 to 6 stay equal in both groups, and being above 1 it uses the weekday box.
    PIEG_TERMINS_FLAG->setItems(QStringList(veidi)
                                << QStringLiteral("Vienu reizi nākošajā nedēļā, nedēļas diena"));
    cmbDatumsPiegade = kaste("cmbDatumsPiegade", grDatumi());
    cmbPiegade = kaste("cmbPiegade", grDienas());
    PASUT_LAIKS = kaste("PASUT_LAIKS", grStundas(), true);
    PASUT_VEIDS = kaste("PASUT_VEIDS", {}, true);
    PIEGAD_VEIDS = kaste("PIEGAD_VEIDS", {}, true);
    TERMINS_FLAG->clicked = [this](int) { dienuRedzamiba(); };
    PIEG_TERMINS_FLAG->clicked = [this](int) { dienuRedzamiba(); };

    auto* h = new QHBoxLayout;
    auto* k1 = new QVBoxLayout;
    k1->addWidget(TERMINS_FLAG);
    k1->addWidget(cmbDatums);
    k1->addWidget(cmbDienas);
    auto* f = new QFormLayout;
    f->addRow(QStringLiteral("Pasūtījuma nodošanas laiks līdz :"), PASUT_LAIKS);
    f->addRow(QStringLiteral("Pasūtījuma veids"), PASUT_VEIDS);
    f->addRow(QStringLiteral("Piegādes veids"), PIEGAD_VEIDS);
    auto* id = new QLineEdit(this);
    id->setObjectName(QStringLiteral("edD365_ID"));
    id->setReadOnly(true);
    ui::FieldLink::bind(id, N_KLPASGRAF, QStringLiteral("D365_ID"));
    f->addRow(QStringLiteral("ID"), id);
    k1->addLayout(f);
    auto* k2 = new QVBoxLayout;
    k2->addWidget(PIEG_TERMINS_FLAG);
    k2->addWidget(cmbDatumsPiegade);
    k2->addWidget(cmbPiegade);
    h->addLayout(k1);
    h->addLayout(k2);
    v->addLayout(h);

    auto* saraksti = new QHBoxLayout;
    auto* n = new QVBoxLayout;
    n->addWidget(new QLabel(QStringLiteral("Nodaļas :"), this));
    chkNodalas = new QListWidget(this);
    chkNodalas->setObjectName(QStringLiteral("chkNodalas"));
    SlepjSarakstaAtslegas(chkNodalas);
    n->addWidget(chkNodalas);
    auto* sab = new QGroupBox(QStringLiteral("Nodaļu šabloni :"), this);
    auto* sl = new QHBoxLayout(sab);
    cmbNodaluSabloni = kaste("cmbNodaluSabloni", {}, true);
    sl->addWidget(cmbNodaluSabloni);
    const std::pair<const char*, const char*> sabPogas[] = {
        {"btIezimetNoSablona", "Iezīmēt"},
        {"btSaglabatSablona", "Iezīmētos saglabāt šablonā"},
        {"btDzestSablonu", "Dzēst šablonu"}};
    // The object names given here are what the findChild calls below look up, so a renamed button
    // must be renamed in both places.
    for (const auto& [vards, teksts] : sabPogas) {
        auto* b = new QPushButton(QString::fromUtf8(teksts), sab);
        b->setObjectName(QLatin1String(vards));
        sl->addWidget(b);
    }
    n->addWidget(sab);
    auto* s = new QVBoxLayout;
    s->addWidget(new QLabel(QStringLiteral("Struktūrvienības :"), this));
    chkStrukturvienibas = new QListWidget(this);
    chkStrukturvienibas->setObjectName(QStringLiteral("chkStrukturvienibas"));
    SlepjSarakstaAtslegas(chkStrukturvienibas);
    s->addWidget(chkStrukturvienibas);
    saraksti->addLayout(n);
    saraksti->addLayout(s);
    v->addLayout(saraksti);
    v->addWidget(new QLabel(QStringLiteral("Komentārs :"), this));
    KOMENTARS = new QPlainTextEdit(this);
    KOMENTARS->setObjectName(QStringLiteral("KOMENTARS"));
    v->addWidget(KOMENTARS);
    const auto [sv, av] =
        KartesPogas(this, v, QStringLiteral("&Saglabāt"), "btSave", QStringLiteral("&Aizvērt"), "btClose");
    connect(sv, &QPushButton::clicked, this, [this] { btSaveClick(); });
    connect(av, &QPushButton::clicked, this, [this] { btCloseClick(); });
    connect(findChild<QPushButton*>(QStringLiteral("btIezimetNoSablona")), &QPushButton::clicked, this,
            [this] { btIezimetNoSablonaClick(); });
    connect(findChild<QPushButton*>(QStringLiteral("btSaglabatSablona")), &QPushButton::clicked, this,
            [this] { btSaglabatSablonaClick(); });
    connect(findChild<QPushButton*>(QStringLiteral("btDzestSablonu")), &QPushButton::clicked, this,
            [this] { btDzestSablonuClick(); });
    TranslateForm(this);
}

// Ends with the row in edit or insert state in every case, which btSaveClick relies on to set
// fields. KlientaISN must already be set, since it picks the units and goes into a new row.
void Tn_klpasgrafEdit::Atvert() {
    db::Connection& c = *Sesija.ZOVADE_DB;
    db::DataSet& ds = N_KLPASGRAF;
    ds.close();
    // With GrafikaISN at -57, row 57 is read, its columns are stored in a new row, and GrafikaISN
    // takes that row's key. From there the code goes on as for an ordinary edit.
    if (GrafikaISN < 0) {
        // the copy is stored before anything is changed in it: a new schedule, as its save asks
        PrasitTiesibas(Sesija.LietotajaDati(), RakstitajaVeids::Klienti, Darbiba::Jauns);
        db::DataSet avots;
        SagatavotRindasDatus(avots, c, QStringLiteral("N_KLPASGRAF"), grKolonnas());
        avots.setParam(QStringLiteral("ISN"), -GrafikaISN);
        avots.open();
        ds.setParam(QStringLiteral("ISN"), 0);
        ds.open();
        // The scope covers the insert up to commit. Once committed, the copy is a row of its own
        // and remains even if the user closes the window without saving.
        db::SaveScope save(c);
        ds.append();
        for (const QString& k : grKolonnas())
            ds.field(k).setValue(avots.field(k).value());
        ds.post();
        GrafikaISN = ds.field(u"ISN").asInt();
        save.commit();
        ds.close();
    }
    // A new schedule has key 0, and after a copy the dataset is opened again under the key just
    // stored.
    ds.setParam(QStringLiteral("ISN"), qMax(GrafikaISN, 0));
    ds.open();
    if (GrafikaISN > 0 && !ds.isEmpty()) {
        ds.edit();
    } else {
        // Reached for key 0 and also when a positive key finds no row, so the window then starts a
        // new schedule. The defaults are monthly on day 1 for both order and delivery, with orders
        // taken until 9:00.
        ds.append();
        ds.field(u"ISKLIENT").setValue(KlientaISN);
        ds.field(u"TERMINS_FLAG").setValue(0);
        ds.field(u"DIENA_DATUMS").setValue(1);
        ds.field(u"PASUT_LAIKS").setValue(QStringLiteral("9:00"));
        ds.field(u"PIEG_TERMINS_FLAG").setValue(0);
        ds.field(u"PIEGADE").setValue(1);
    }
    TERMINS_FLAG->setItemIndex(ds.field(u"TERMINS_FLAG").asInt());
    PIEG_TERMINS_FLAG->setItemIndex(ds.field(u"PIEG_TERMINS_FLAG").asInt());
    grLiktDienu(ds.field(u"DIENA_DATUMS").asInt(), cmbDienas, cmbDatums);
    grLiktDienu(ds.field(u"PIEGADE").asInt(), cmbPiegade, cmbDatumsPiegade);
    // The suggestions are loaded before the row's own texts are set below, so a stored value is
    // shown last and stands even when no suggestion equals it.
    grVeidi(PASUT_VEIDS, c,
            QStringLiteral("SELECT FAKT_PIEG_VEIDS FROM N_KLPREC UNION SELECT PASUT_VEIDS FROM N_KLPASGRAF"));
    grVeidi(PIEGAD_VEIDS, c, QStringLiteral("SELECT DISTINCT PIEGAD_VEIDS FROM N_KLPASGRAF"));
    PASUT_LAIKS->setEditText(ds.field(u"PASUT_LAIKS").asString());
    PASUT_VEIDS->setEditText(ds.field(u"PASUT_VEIDS").asString());
    PIEGAD_VEIDS->setEditText(ds.field(u"PIEGAD_VEIDS").asString());
    KOMENTARS->setPlainText(ds.field(u"KOMENTARS").asString());
    sabloni();
    // The NULL test is needed because in SQL a comparison of NULL with 'T' is not true, and
    // departments without the flag would otherwise drop out of the list.
    grPildit(
        chkNodalas, c,
        QStringLiteral("SELECT ISN, GNOS FROM N_DEPART WHERE FLAG_3D IS NULL OR FLAG_3D<>'T' ORDER BY GNOS"),
        {}, ds.field(u"NODALAS").asString());
    grPildit(chkStrukturvienibas, c,
             QStringLiteral("SELECT ISN, GNOS FROM N_KL_STRV WHERE ISKLIENT=:K ORDER BY GNOS"),
             {{"K", KlientaISN}}, ds.field(u"STRUKTURVIEN").asString());
    // Runs after both radio indices are set, since visibility is worked out from them.
    dienuRedzamiba();
}

// Shows the day box that fits each regularity: the date for 0, neither for 1, the weekday from 2
// up. A group with nothing selected gives -1 and is treated as 0, the same way btSaveClick reads
// it.
void Tn_klpasgrafEdit::dienuRedzamiba() {
    auto veids = [](ui::RadioGroup* g, QComboBox* datums, QComboBox* diena) {
        const int v = qMax(g->itemIndex(), 0);
        datums->setVisible(v == 0);
        diena->setVisible(v >= 2);
    };
    veids(TERMINS_FLAG, cmbDatums, cmbDienas);
    veids(PIEG_TERMINS_FLAG, cmbDatumsPiegade, cmbPiegade);
}

// Refills the template box together with SablonuNodalas. The two are matched by position, so this
// must follow whenever a template is saved or deleted.
void Tn_klpasgrafEdit::sabloni() {
    NodaluSabloni(*Sesija.ZOVADE_DB, cmbNodaluSabloni, SablonuNodalas);
    if (cmbNodaluSabloni->count() > 0) cmbNodaluSabloni->setCurrentIndex(0);
}

// Moves the controls into the row, stamps it with the user's name and saves it with its log. The
// window closes only on success.
void Tn_klpasgrafEdit::btSaveClick() {
    db::DataSet& ds = N_KLPASGRAF;
    const int veids = qMax(TERMINS_FLAG->itemIndex(), 0);
    const int piegVeids = qMax(PIEG_TERMINS_FLAG->itemIndex(), 0);
    ds.field(u"TERMINS_FLAG").setValue(veids);
    ds.field(u"PIEG_TERMINS_FLAG").setValue(piegVeids);
    // Both lists are rebuilt from the checks now on screen, replacing the stored text whole.
    ds.field(u"NODALAS").setValue(grIzveletie(chkNodalas));
    ds.field(u"STRUKTURVIEN").setValue(grIzveletie(chkStrukturvienibas));
    // Index plus one is the stored number: Wednesday, index 2, gives 3, and the date "31", index
    // 30, gives 31. Only regularity 0 reads the date box; daily, which shows neither box, still
    // stores the weekday box's number.
    ds.field(u"PIEGADE")
        .setValue(piegVeids != 0 ? cmbPiegade->currentIndex() + 1 : cmbDatumsPiegade->currentIndex() + 1);
    ds.field(u"DIENA_DATUMS")
        .setValue(veids != 0 ? cmbDienas->currentIndex() + 1 : cmbDatums->currentIndex() + 1);
    ds.field(u"PASUT_LAIKS").setValue(PASUT_LAIKS->currentText());
    ds.field(u"PASUT_VEIDS").setValue(PASUT_VEIDS->currentText());
    ds.field(u"PIEGAD_VEIDS").setValue(PIEGAD_VEIDS->currentText());
    ds.field(u"KOMENTARS").setValue(KOMENTARS->toPlainText());
    ZimogotRindu(ds, Sesija.LietotajaVards);
    try {
        // The returned key replaces GrafikaISN, so the caller can read the key of a newly added
        // schedule after the window closes.
        GrafikaISN = int(SaglabatRinduArZurnalu(Sesija, ds, QStringLiteral("N_KLPASGRAF"), QString()));
    } catch (const std::exception& e) {
        // the row stays in edit for the user to mend
        ui::msg().show(QString::fromUtf8(e.what()), QString(), ui::Icon::Error);
        return;
    }
    accept();
}

// Drops the pending edit or insert before closing, so the dataset is not left in an editing state.
void Tn_klpasgrafEdit::btCloseClick() {
    if (N_KLPASGRAF.editing()) N_KLPASGRAF.cancel();
    reject();
}

void Tn_klpasgrafEdit::btIezimetNoSablonaClick() {
    const int i = cmbNodaluSabloni->currentIndex();
    // The index is -1 when nothing is selected. The upper bound matters too: an editable Qt box
    // can by default gain an item when Enter is pressed, and that item has no entry in
    // SablonuNodalas.
    if (i < 0 || i >= SablonuNodalas.size()) return;
    IezimetNoSablona(chkNodalas, SablonuNodalas.at(i));
}

// The template is stored under the text in the box, so a typed name works as well as a chosen one.
void Tn_klpasgrafEdit::btSaglabatSablonaClick() {
    const QString vards = cmbNodaluSabloni->currentText();
    if (vards.isEmpty()) {
        ui::msg().show(TranslateLine(QStringLiteral("NodaluSarCheck"), QStringLiteral("btIezimSaglabatClick"),
                                     QStringLiteral("Nav ievadīts šablona nosaukums !!!")));
        cmbNodaluSabloni->setFocus();
        return;
    }
    NodaluSabloniSaglabat(*Sesija.ZOVADE_DB, vards, chkNodalas);
    sabloni();
    // sabloni has just moved the box to the first template, so the saved name is put back for the
    // user to see.
    cmbNodaluSabloni->setCurrentText(vards);
}

// Goes by the name in the box; the reload afterwards brings the box and SablonuNodalas back into
// step.
void Tn_klpasgrafEdit::btDzestSablonuClick() {
    const QString vards = cmbNodaluSabloni->currentText();
    if (vards.isEmpty()) {
        ui::msg().show(TranslateLine(QStringLiteral("NodaluSarCheck"), QStringLiteral("btDzestSablonuClick"),
                                     QStringLiteral("Nav šablona, ko dzēst !!!")));
        return;
    }
    NodaluSablonsDzest(*Sesija.ZOVADE_DB, vards);
    sabloni();
}
