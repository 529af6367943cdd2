/*
 * Builds three dialogs around the payment register: one collects and remembers the list's filter,
 * one finds a row among the register's rows, one shows and takes back a payment's posting data.
 * The constructors create the widgets, translate the form and then set starting values. The filter
 * dialog hands out its choices as an ApmaksuFiltrs, to which filtrs() adds the conditions of the
 * shared selection dialog AtlaseAtsk1. The search dialog only closes; its caller then runs
 * Meklet() on the register's data set. In the posting dialog radit() has to come before nemt(),
 * which reads whatever the widgets hold.
 */
#include "documents/apmaksas/ApmaksuDialogi.h"
#include "common/data/Accessors.h"
#include "common/data/MainFormDati.h"
#include "common/data/Vaicajumi.h"
#include "common/logi/TulkotLogu.h"
#include "common/numbering/Saraksti.h"
#include "dialogs/AtlaseAtskForm.h"
#include "platform/db/Sql.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/RadioGroup.h"
#include "sesija/Vaicajumi.h"
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The filter dialog's constructor reads and its destructor writes the same value names under this
// key, so a renamed value has to change in both places.
const QString filtraAtslega = QStringLiteral("Software\\Tolvern\\Kalnavo\\ApmaksFiltrs");

// The limits enclose the filter's default range of 01.01.1900 to 01.01.3000, so those defaults are
// accepted unchanged; QDateEdit pulls a date outside its limits back to the nearest one.
QDateEdit* datumaLauks(QWidget* vecaks, const char* vards) {
    auto* d = new QDateEdit(vecaks);
    d->setObjectName(QString::fromLatin1(vards));
    d->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    d->setMinimumDate(QDate(1899, 12, 30));
    d->setMaximumDate(QDate(3000, 12, 31));
    return d;
}

QPushButton* dialogaPoga(QWidget* vecaks, const char* vards, const QString& teksts) {
    auto* b = new QPushButton(teksts, vecaks);
    b->setObjectName(QString::fromLatin1(vards));
    return b;
}

QLineEdit* dialogaLauks(QWidget* vecaks, const char* vards) {
    auto* e = new QLineEdit(vecaks);
    e->setObjectName(QString::fromLatin1(vards));
    return e;
}

// Refills a list with the distinct values of one O_APMKONTI column, behind a blank entry that
// stands for no value. The column name goes into the SQL as text, so it has to be a name fixed in
// the code, as TIPS and PAMATS are here, and not user input.
void aizpilditAtskirigos(db::Connection& c, QComboBox* cmb, const QString& kolonna) {
    const QString bija = cmb->currentText();
    cmb->clear();
    cmb->addItem(QString());
    db::Query q(
        c, QStringLiteral("SELECT DISTINCT %1 FROM O_APMKONTI WHERE %1 IS NOT NULL ORDER BY 1").arg(kolonna));
    for (q.open(); !q.eof(); q.next())
        cmb->addItem(q.field(0).asString());
    // The text is kept rather than the index because rows may have been added or removed since. In
    // a box that is not editable this selects only a text found in the list; otherwise the blank
    // first entry stays current.
    cmb->setCurrentText(bija);
}

} // namespace

// Both sides are rounded in the database, so binary fractions do not spoil the equality. The
// overpayment counts too: a payment with 80.00 applied and 20.00 left over is found by 100. The
// whole table is searched, and without an ORDER BY it is open which of several equal payments is
// returned.
int ApmaksaPecSummas(db::Connection& c, double summa) {
    return db::scalar<int>(
        c,
        QStringLiteral("SELECT FIRST 1 ISN FROM O_APMAKS WHERE ROUND_MONEY(COALESCE(APMAKS_SUM, 0) + "
                       "COALESCE(PARPALIKUM, 0)) = ROUND_MONEY(:S)"),
        {{"S", summa}}, 0);
}

// The order matters: defaults are set first, saved registry values then replace them, and the kind
// list is filled last. The tick for all kinds is not among the saved values, so it starts set each
// time the form is created.
TApmaksasFiltrs::TApmaksasFiltrs(QWidget* owner, TMainFormDati& dati)
    : ui::Form(owner, QStringLiteral("TApmaksasFiltrs")), Sesija(dati) {
    setWindowTitle(QStringLiteral("Apmaksu atlase"));
    auto* g = new QGridLayout(this);
    DatumsNo = datumaLauks(this, "DatumsNo");
    DatumsLidz = datumaLauks(this, "DatumsLidz");
    chkVisiDatumi = new QCheckBox(QStringLiteral("Visi datumi"), this);
    chkVisiDatumi->setObjectName(QStringLiteral("chkVisiDatumi"));
    shNrPavadz = dialogaLauks(this, "shNrPavadz");
    // The item's position is its meaning: 0 all, 1 approved, 2 unapproved, the same numbers as
    // ApmaksuFiltrs::apstiprinajums. The position is also what the registry keeps, so reordering
    // the captions would change the sense of saved choices.
    rdApstiprinats = new ui::RadioGroup(this, QStringLiteral("rdApstiprinats"),
                                        QStringLiteral("Aptiprināts/Neapstiprināts"),
                                        {QStringLiteral("Visas"), QStringLiteral("Tikai apstiprinātās"),
                                         QStringLiteral("Tikai neapstiprinātās")});
    rdParpalikums =
        new ui::RadioGroup(this, QStringLiteral("rdParpalikums"), QString(),
                           {QStringLiteral("Visas apmaksas"), QStringLiteral("Tikai ar pārpalikumu")});
    cmbVeids = new QComboBox(this);
    cmbVeids->setObjectName(QStringLiteral("cmbVeids"));
    chkVisiVeidi = new QCheckBox(QStringLiteral("Visi veidi"), this);
    chkVisiVeidi->setObjectName(QStringLiteral("chkVisiVeidi"));
    btAtlase = dialogaPoga(this, "btAtlase", QStringLiteral("Nodaļas/Klienti/Aģenti"));
    btApstiprinat = dialogaPoga(this, "btApstiprinat", QStringLiteral("Apstiprināt atlasi"));
    g->addWidget(new QLabel(QStringLiteral("Apmaksas dat."), this), 0, 0);
    g->addWidget(DatumsNo, 0, 1);
    g->addWidget(DatumsLidz, 0, 2);
    g->addWidget(chkVisiDatumi, 0, 3);
    g->addWidget(new QLabel(QStringLiteral("Apmaksas Nr."), this), 1, 0);
    g->addWidget(shNrPavadz, 1, 1);
    g->addWidget(rdApstiprinats, 2, 0, 1, 2);
    g->addWidget(rdParpalikums, 2, 2, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Apmaksas veids :"), this), 3, 0);
    g->addWidget(cmbVeids, 3, 1, 1, 2);
    g->addWidget(chkVisiVeidi, 3, 3);
    g->addWidget(btAtlase, 4, 0, 1, 2);
    g->addWidget(btApstiprinat, 4, 2, 1, 2);
    // Nothing is copied out when the selection dialog closes; filtrs() reads the conditions from
    // AtlaseAtsk1 at the moment it is called.
    connect(btAtlase, &QPushButton::clicked, this, [this] {
        TAtlaseAtsk* a = RaditAtlaseAtsk(parentWidget(), *Sesija.ZOVADE_DB, Sesija.LietotajaDati());
        a->PaslepptVisasLapas();
        a->RaditLapu(a->Nodalas);
        a->RaditLapu(a->Klienti);
        a->RaditLapu(a->Agenti);
        a->showModal(this);
    });
    // Taking the focus first makes a date box that is still being typed in lose it, and QDateEdit
    // interprets its typed text when the focus leaves.
    connect(btApstiprinat, &QPushButton::clicked, this, [this] {
        btApstiprinat->setFocus();
        accept();
    });
    TranslateForm(this);
    // Without saved settings the tick for all dates stays off, so this wide range really is
    // applied as a condition. A payment without a date then drops out of the list, because BETWEEN
    // is not true for a null.
    DatumsNo->setDate(QDate(1900, 1, 1));
    DatumsLidz->setDate(QDate(3000, 1, 1));
    rdApstiprinats->setItemIndex(0);
    rdParpalikums->setItemIndex(0);
    chkVisiVeidi->setChecked(true);
    reg::RegKey r;
    // The existence tests let a value that was not saved yet keep its default from above. An
    // approval choice read here may still be overruled by activated().
    if (r.openKey(filtraAtslega, false)) {
        if (r.valueExists(QStringLiteral("DatumsNo")))
            DatumsNo->setDate(r.readDate(QStringLiteral("DatumsNo")));
        if (r.valueExists(QStringLiteral("DatumsLidz")))
            DatumsLidz->setDate(r.readDate(QStringLiteral("DatumsLidz")));
        shNrPavadz->setText(r.readString(QStringLiteral("NrPavadz")));
        if (r.valueExists(QStringLiteral("Apstipr")))
            rdApstiprinats->setItemIndex(r.readInteger(QStringLiteral("Apstipr")));
        if (r.valueExists(QStringLiteral("Parpalik")))
            rdParpalikums->setItemIndex(r.readInteger(QStringLiteral("Parpalik")));
        if (r.valueExists(QStringLiteral("VisiDatumi")))
            chkVisiDatumi->setChecked(r.readBool(QStringLiteral("VisiDatumi")));
    }
    // The list is still empty here, so the remembered key is -1 and no kind ends up selected; the
    // tick for all kinds covers this starting state.
    aizpilditVeidus(0);
}

// The choices are saved when the form is destroyed, however it was closed, so a cancelled change
// is remembered as well. The widgets are still alive here because Qt deletes child widgets in the
// base class destructor, which runs after this body. The chosen kind and the department, client
// and agent choices are not saved.
TApmaksasFiltrs::~TApmaksasFiltrs() {
    reg::RegKey r;
    if (!r.openKey(filtraAtslega, true)) return;
    r.writeDate(QStringLiteral("DatumsNo"), DatumsNo->date());
    r.writeDate(QStringLiteral("DatumsLidz"), DatumsLidz->date());
    r.writeString(QStringLiteral("NrPavadz"), shNrPavadz->text());
    r.writeInteger(QStringLiteral("Apstipr"), rdApstiprinats->itemIndex());
    r.writeInteger(QStringLiteral("Parpalik"), rdParpalikums->itemIndex());
    r.writeBool(QStringLiteral("VisiDatumi"), chkVisiDatumi->isChecked());
}

// While DRIKST_BLACK is set, the choice is forced to index 1, approved payments, and the group is
// locked, whatever the registry held. When the flag is off again the group is unlocked but keeps
// the index it has.
void TApmaksasFiltrs::activated() {
    if (Sesija.DRIKST_BLACK) rdApstiprinats->setItemIndex(1);
    rdApstiprinats->setEnabled(!Sesija.DRIKST_BLACK);
}

// The loop starts without q.open(), unlike the other query loops here: it relies on
// ApmKontiKombo() leaving the query open on its first row.
void AizpilditApmaksuVeidus(db::Connection& c, QComboBox* saraksts, int nodala) {
    saraksts->clear();
    db::Query q(c);
    ApmKontiKombo(c, nodala, q);
    for (; !q.eof(); q.next())
        saraksts->addItem(q.field(u"NOSAUKUMS").asString(), q.field(u"ISN").asInt());
}

// The choice is carried over by key, since positions differ between departments, and it has to be
// read before the refill clears the list. If the new list lacks the key, findData() gives -1 and
// nothing is selected, which filtrs() reports as kind -1.
void TApmaksasFiltrs::aizpilditVeidus(int nodala) {
    const int bija = cmbVeids->currentData().isValid() ? cmbVeids->currentData().toInt() : -1;
    AizpilditApmaksuVeidus(*Sesija.ZOVADE_DB, cmbVeids, nodala);
    cmbVeids->setCurrentIndex(cmbVeids->findData(bija));
}

// A radio group without a selection gives -1, which is raised to 0, meaning all. The dates are
// filled in even when all dates are ticked, so the receiver has to look at visiDatumi first.
// Without a selection dialog the three conditions stay empty and restrict nothing.
ApmaksuFiltrs TApmaksasFiltrs::filtrs() const {
    ApmaksuFiltrs f;
    f.visiDatumi = chkVisiDatumi->isChecked();
    f.no = DatumsNo->date();
    f.lidz = DatumsLidz->date();
    f.numurs = shNrPavadz->text();
    f.apstiprinajums = std::max(0, rdApstiprinats->itemIndex());
    f.tikaiArParpalikumu = rdParpalikums->itemIndex() == 1;
    f.visiVeidi = chkVisiVeidi->isChecked();
    // with no kind chosen the kind condition has nothing to compare with: it is left out
    f.veids = cmbVeids->currentIndex() >= 0 ? cmbVeids->currentData().toInt() : -1;
    if (AtlaseAtsk1) {
        f.nodalas = AtlaseAtsk1->NodalaApmaksWhere;
        f.klienti = AtlaseAtsk1->KlientsWhere;
        f.agenti = AtlaseAtsk1->AgentsApmaksWhere;
    }
    return f;
}

// The kind and overpayment choices are left as they are. Null dates, as in a fresh ApmaksuFiltrs,
// leave the date boxes unchanged because QDateEdit ignores an invalid date. The selection dialog
// is reset only when all three of its conditions are empty; conditions that are not empty are not
// written into it.
void TApmaksasFiltrs::iestatit(const ApmaksuFiltrs& f) {
    chkVisiDatumi->setChecked(f.visiDatumi);
    DatumsNo->setDate(f.no);
    DatumsLidz->setDate(f.lidz);
    shNrPavadz->setText(f.numurs);
    rdApstiprinats->setItemIndex(f.apstiprinajums);
    if (AtlaseAtsk1 && f.nodalas.isEmpty() && f.klienti.isEmpty() && f.agenti.isEmpty())
        AtlaseAtsk1->AtcelVisasAtlasesClick();
}

TApmaksasMeklet::TApmaksasMeklet(QWidget* owner, TMainFormDati& dati)
    : ui::Form(owner, QStringLiteral("TApmaksasMeklet")), Sesija(dati) {
    setWindowTitle(QStringLiteral("Apmaksas meklēšana"));
    auto* g = new QGridLayout(this);
    // The items must stay in the order of the enum Pec, since the selected index is compared with
    // its values directly.
    rdMekletPec = new ui::RadioGroup(this, QStringLiteral("rdMekletPec"), QStringLiteral("Meklēt pēc :"),
                                     {QStringLiteral("Saņemšanas datuma"), QStringLiteral("Klienta"),
                                      QStringLiteral("Apmaksas Nr."), QStringLiteral("Summas")});
    shDatums = datumaLauks(this, "shDatums");
    btPiegadatajs = dialogaPoga(this, "btPiegadatajs", QStringLiteral("&Piegādātājs"));
    shKlients = dialogaLauks(this, "shKlients");
    shKlients->setReadOnly(true);
    shNumurs = dialogaLauks(this, "shNumurs");
    shSumma = dialogaLauks(this, "shSumma");
    btMeklet = dialogaPoga(this, "btMeklet", QStringLiteral("&Meklēt"));
    btClose = dialogaPoga(this, "btClose", QStringLiteral("Aizvērt"));
    g->addWidget(rdMekletPec, 0, 0, 4, 1);
    g->addWidget(shDatums, 0, 1);
    g->addWidget(btPiegadatajs, 1, 1);
    g->addWidget(shKlients, 1, 2);
    g->addWidget(shNumurs, 2, 1);
    g->addWidget(shSumma, 3, 1);
    g->addWidget(btMeklet, 4, 1);
    g->addWidget(btClose, 4, 2);
    rdMekletPec->clicked = [this](int i) { ieslegt(i); };
    // Leaving the picker without a key keeps the client chosen before; the name is then looked up
    // again from Klients, so text and key agree.
    connect(btPiegadatajs, &QPushButton::clicked, this, [this] {
        const int k = PickKey(Window("n_klientSaraksts"), this, Klients);
        if (k > 0) Klients = k;
        shKlients->setText(
            GetNotUseString(Sesija, QStringLiteral("N_KLIENT"), Klients, QStringLiteral("GNOS")));
    });
    for (QLineEdit* e : {shNumurs, shSumma})
        connect(e, &QLineEdit::returnPressed, this, [this] { btMeklet->setFocus(); });
    connect(btClose, &QPushButton::clicked, this, [this] { reject(); });
    // the register searches once the dialog has closed with "Meklēt"
    connect(btMeklet, &QPushButton::clicked, this, [this] { accept(); });
    TranslateForm(this);
    ieslegt(-1);
}

// Opens the input that belongs to the criterion; with nothing chosen the date box is open as well.
// The enabling has to come before the last line, because click() does nothing on a disabled
// button, and choosing the client criterion is meant to bring up the picker at once.
void TApmaksasMeklet::ieslegt(int pec) {
    shDatums->setEnabled(pec == Datuma || pec == Nekas);
    btPiegadatajs->setEnabled(pec == Klienta);
    shNumurs->setEnabled(pec == Numura);
    shSumma->setEnabled(pec == Summas);
    if (pec == Datuma) shDatums->setFocus();
    if (pec == Numura) shNumurs->setFocus();
    if (pec == Summas) shSumma->setFocus();
    if (pec == Klienta) btPiegadatajs->click();
}

// Gives the key of the first match in the order of the list, 0 when nothing matches or the list is
// not open, and -1 when no criterion is selected. All rows are fetched first, since atrast() looks
// only at rows already held by the data set.
int TApmaksasMeklet::Meklet(db::DataSet& saraksts) {
    if (!saraksts.active()) return 0;
    saraksts.fetchAll();
    const int pec = rdMekletPec->itemIndex();
    auto atrast = [&](const std::function<bool(int)>& der) {
        for (int r = 0; r < saraksts.count(); ++r)
            if (der(r)) return saraksts.value(r, u"ISN").toInt();
        return 0;
    };
    // Only the day is compared, so a payment stored as 05.03 14:20 is found by 05.03.
    if (pec == Datuma)
        return atrast(
            [&](int r) { return saraksts.value(r, u"APMAKS_DAT").toDateTime().date() == shDatums->date(); });
    if (pec == Klienta)
        return atrast([&](int r) { return saraksts.value(r, u"ISKLIENT").toInt() == Klients; });
    // The typed text is matched as a beginning, with letter case respected: 12 finds 125/A. An
    // empty box therefore stops at the first row that has a number.
    if (pec == Numura) {
        const QString t = shNumurs->text();
        return atrast([&](int r) { return saraksts.value(r, u"APMAKS_DOK").toString().startsWith(t); });
    }
    if (pec == Summas) {
        bool ok = false;
        const double s =
            QString(shSumma->text().trimmed()).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
        if (!ok) return 0;
        int k = 0;
        try {
            k = ApmaksaPecSummas(*Sesija.ZOVADE_DB, s);
        } catch (...) {
            // a failing sum search finds nothing, silently
            return 0;
        }
        // The sum is looked up in the whole table, so the key found counts only if the register's
        // rows contain it.
        return k ? atrast([&](int r) { return saraksts.value(r, u"ISN").toInt() == k; }) : 0;
    }
    return -1;
}

TApmaksasCitasZinas::TApmaksasCitasZinas(QWidget* owner, TMainFormDati& dati)
    : ui::Form(owner, QStringLiteral("TApmaksasCitasZinas")), Sesija(dati) {
    setWindowTitle(QStringLiteral("Citas ziņas par apmaksu"));
    auto* g = new QGridLayout(this);
    DEBETS = dialogaLauks(this, "DEBETS");
    KREDITS = dialogaLauks(this, "KREDITS");
    DEBETSPVN = dialogaLauks(this, "DEBETSPVN");
    KREDITSPVN = dialogaLauks(this, "KREDITSPVN");
    QUIVOTIPS = new QComboBox(this);
    QUIVOTIPS->setObjectName(QStringLiteral("QUIVOTIPS"));
    QUIVOPAMATS = new QComboBox(this);
    QUIVOPAMATS->setObjectName(QStringLiteral("QUIVOPAMATS"));
    QUIVO_EXPORT = new QCheckBox(QStringLiteral("Apmaksa noeksportēta uz QUIVO"), this);
    QUIVO_EXPORT->setObjectName(QStringLiteral("QUIVO_EXPORT"));
    NELEGALIZ = new QCheckBox(QStringLiteral("Apmaksa neapstiprināta"), this);
    NELEGALIZ->setObjectName(QStringLiteral("NELEGALIZ"));
    auto* aizvert = dialogaPoga(this, "btClose", QStringLiteral("&Aizvērt"));
    // One label spans the three columns, and its run of blanks places the words for debit and
    // credit above the two columns of fields.
    g->addWidget(
        new QLabel(QStringLiteral("Apmaksas kontēšana                                   Debets             "
                                  "Kredīts"),
                   this),
        0, 0, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Apmaksas summa"), this), 1, 0);
    g->addWidget(DEBETS, 1, 1);
    g->addWidget(KREDITS, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("PVN"), this), 2, 0);
    g->addWidget(DEBETSPVN, 2, 1);
    g->addWidget(KREDITSPVN, 2, 2);
    g->addWidget(new QLabel(QStringLiteral("Grāmatojuma tips"), this), 3, 0);
    g->addWidget(QUIVOTIPS, 3, 1, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Grāmat. pamat."), this), 4, 0);
    g->addWidget(QUIVOPAMATS, 4, 1, 1, 2);
    g->addWidget(QUIVO_EXPORT, 5, 0, 1, 3);
    g->addWidget(NELEGALIZ, 6, 0, 1, 3);
    g->addWidget(aizvert, 7, 2);
    connect(aizvert, &QPushButton::clicked, this, [this] { accept(); });
    TranslateForm(this);
}

// Offers values added to O_APMKONTI in the meantime; the helper puts the selected texts back, so a
// payment being edited keeps its choice.
void TApmaksasCitasZinas::activated() {
    aizpilditAtskirigos(*Sesija.ZOVADE_DB, QUIVOTIPS, QStringLiteral("TIPS"));
    aizpilditAtskirigos(*Sesija.ZOVADE_DB, QUIVOPAMATS, QStringLiteral("PAMATS"));
}

// The lists are filled here as well, ahead of setCurrentText(), because a text can only be
// selected once it is in the list. With labojama false the values can be read but not changed.
void TApmaksasCitasZinas::radit(const Apmaksa& a, bool labojama) {
    aizpilditAtskirigos(*Sesija.ZOVADE_DB, QUIVOTIPS, QStringLiteral("TIPS"));
    aizpilditAtskirigos(*Sesija.ZOVADE_DB, QUIVOPAMATS, QStringLiteral("PAMATS"));
    DEBETS->setText(a.debets);
    KREDITS->setText(a.kredits);
    DEBETSPVN->setText(a.debetsPvn);
    KREDITSPVN->setText(a.kreditsPvn);
    QUIVOTIPS->setCurrentText(a.quivoTips);
    QUIVOPAMATS->setCurrentText(a.quivoPamats);
    // The flags are kept as the letters T and F. Anything but T, an empty text included, shows as
    // not ticked and comes back from nemt() as F.
    QUIVO_EXPORT->setChecked(a.quivoExport == QLatin1String("T"));
    NELEGALIZ->setChecked(a.nelegaliz == QLatin1String("T"));
    for (QWidget* w : std::initializer_list<QWidget*>{DEBETS, KREDITS, DEBETSPVN, KREDITSPVN, QUIVOTIPS,
                                                      QUIVOPAMATS, QUIVO_EXPORT})
        w->setEnabled(labojama);
    // This flag has a second lock: under DRIKST_BLACK it can be seen but not changed even while
    // the payment is being edited.
    NELEGALIZ->setEnabled(labojama && !Sesija.DRIKST_BLACK);
}

// Writes just the fields this form shows, so the payment's key, amounts and client stay as the
// caller had them.
void TApmaksasCitasZinas::nemt(Apmaksa& a) const {
    a.debets = DEBETS->text();
    a.kredits = KREDITS->text();
    a.debetsPvn = DEBETSPVN->text();
    a.kreditsPvn = KREDITSPVN->text();
    a.quivoTips = QUIVOTIPS->currentText();
    a.quivoPamats = QUIVOPAMATS->currentText();
    a.quivoExport = QUIVO_EXPORT->isChecked() ? QStringLiteral("T") : QStringLiteral("F");
    a.nelegaliz = NELEGALIZ->isChecked() ? QStringLiteral("T") : QStringLiteral("F");
}
