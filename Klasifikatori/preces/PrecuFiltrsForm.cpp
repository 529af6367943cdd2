/*
 * Builds the goods filter dialog, fills its lookups from the database and hands the chosen
 * criteria back as plain values. The constructor makes the widgets, created() fills lists and
 * combos through aizpildit(), and activated() refreshes the department templates and the combos.
 * The department and supplier lists carry a record's key inside the item text, while the lookup
 * combos carry it as item data, with 1 standing for no choice. filtrs() gathers the state of the
 * widgets and does not touch the database. One tick box outlives the dialog: the constructor reads
 * it from the registry and the destructor writes it back.
 */
#include "Klasifikatori/preces/PrecuFiltrsForm.h"
#include "Klasifikatori/preces/PrecesKomandas.h"
#include "common/data/Accessors.h"
#include "common/data/MainFormDati.h"
#include "common/logi/AtlasesSaraksti.h"
#include "common/logi/Izskats.h"
#include "common/logi/TulkotLogu.h"
#include "platform/db/Query.h"
#include "platform/registry/RegKey.h"
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Read by the constructor and written by the destructor; both must use the same path or the stored
// tick is not found again.
const QString filtraAtslega = QStringLiteral("Software\\Tolvern\\Kalnavo\\ZovadeKlasifFiltrs");

// w is just the first parent. Once the row's layout belongs to a group box, Qt moves the edit
// under that box, which then owns it.
QLineEdit* filtraLauks(QWidget* w, QFormLayout* f, const char* vards, const QString& teksts) {
    auto* e = new QLineEdit(w);
    e->setObjectName(QLatin1String(vards));
    f->addRow(teksts, e);
    return e;
}

QListWidget* filtraSaraksts(QWidget* w, const char* vards) {
    auto* l = new QListWidget(w);
    l->setObjectName(QLatin1String(vards));
    SlepjSarakstaAtslegas(l);
    return l;
}

// The item adds itself to l through its constructor. The explicit Unchecked matters: an item with
// no check state at all is drawn without a tick box.
void filtraPunkts(QListWidget* l, const QString& teksts) {
    auto* i = new QListWidgetItem(teksts, l);
    i->setFlags(i->flags() | Qt::ItemIsUserCheckable);
    i->setCheckState(Qt::Unchecked);
}

// The key after the first "|" of an item's text (the text ends with it, or with it and "|").
qint64 filtraAtslegaNoTeksta(const QString& t) {
    // "Centrs |12|" leaves "12|" after the first bar and "12" after the cut, so 12; "Firma |7" has
    // no second bar and gives 7. Text without a bar, or with something other than a number after
    // it, gives 0.
    const qsizetype p = t.indexOf(QLatin1Char('|'));
    if (p < 0) return 0;
    QString k = t.mid(p + 1);
    k = k.left(k.indexOf(QLatin1Char('|')) < 0 ? k.size() : k.indexOf(QLatin1Char('|')));
    return k.trimmed().toLongLong();
}

// Keys come back in list order, and an empty vector means nothing is ticked. This suits the
// department and supplier lists; the user-field items hold no key, so filtrs() goes by their
// position instead.
std::vector<qint64> filtraAtzimetas(const QListWidget* l) {
    std::vector<qint64> v;
    for (int i = 0; i < l->count(); ++i)
        if (l->item(i)->checkState() == Qt::Checked) v.push_back(filtraAtslegaNoTeksta(l->item(i)->text()));
    return v;
}

// A lookup box: the empty choice with key 1, then the query's rows by name.
void filtraKombo(TMainFormDati& sesija, QComboBox* c, const QString& sql) {
    // The chosen key has to be taken before clear() drops the items. On the first fill there is no
    // current item, so this is 0, which matches the blank entry's key no more than a lost row
    // would.
    const qint64 bija = c->currentData().toLongLong();
    c->clear();
    // Added before the connection is tested, so index 0 is the blank choice even without a
    // database. The loop below skips a stored row with key 1, which keeps that key unique in the
    // box.
    c->addItem(QString(), qint64(1));
    if (sesija.ZOVADE_DB) {
        db::Query q(*sesija.ZOVADE_DB, sql);
        for (q.open(); !q.eof(); q.next())
            if (q.field(0).asInt64() != 1) c->addItem(q.field(1).asString(), q.field(0).asInt64());
    }
    // The choice is restored by key, not by index, because rows may have been added or renamed
    // since. If the key is gone, findData() gives -1 and the box falls back to the blank entry.
    const int i = c->findData(bija);
    c->setCurrentIndex(i < 0 ? 0 : i);
}

} // namespace

// The widget pointers have no initial value in the class, so a newly added one must be assigned
// here before filtrs() or btDzestClick() reads it. Qt's parent links own the widgets; nothing here
// needs a delete.
Tn_klprecFiltrs::Tn_klprecFiltrs(QWidget* owner, TMainFormDati& dati)
    : ui::Form(owner, QStringLiteral("n_klprecFiltrs")), Sesija(dati) {
    UzstaditFontu(this); // before the widgets, which take it as they are made
    setWindowTitle(QStringLiteral("Preču atlase"));
    auto* galvenais = new QHBoxLayout(this);
    auto* kreisa = new QVBoxLayout;
    galvenais->addLayout(kreisa);
    auto* f = new QFormLayout;
    kreisa->addLayout(f);
    shCena = filtraLauks(this, f, "shCena", QStringLiteral("Zovade cena"));
    shCena2 = filtraLauks(this, f, "shCena2", QStringLiteral("Zovade 2. cena"));
    shCena3 = filtraLauks(this, f, "shCena3", QStringLiteral("Zovade 3. cena"));
    sh2Artikuls = filtraLauks(this, f, "sh2Artikuls", QStringLiteral("Zovade 2. artikuls sākas ar :"));
    sh1Artikuls = filtraLauks(this, f, "sh1Artikuls", QStringLiteral("Zovade 1. artikuls beidzas ar :"));
    shArtikulsSatur = filtraLauks(this, f, "shArtikulsSatur", QStringLiteral("Jebkurš artikuls satur :"));
    shNosaukums = filtraLauks(this, f, "shNosaukums", QStringLiteral("Jebkurš pr.nosauk.satur :"));
    chkNeraditNeaktivas = new QCheckBox(QStringLiteral("Nerādīt neaktīvās zovade"), this);
    chkNeraditNeaktivas->setObjectName(QStringLiteral("chkNeraditNeaktivas"));
    f->addRow(chkNeraditNeaktivas);
    cmbLogistika = new QComboBox(this);
    cmbLogistika->setObjectName(QStringLiteral("cmbLogistika"));
    f->addRow(QStringLiteral("Loģistika :"), cmbLogistika);
    auto* gr1 = new QHBoxLayout;
    // Shows the group's name and nothing more. The key that filters is IsPapildGrup1, which is why
    // typing is blocked: typed text would have no key behind it.
    shPapGrupa1 = new QLineEdit(this);
    shPapGrupa1->setObjectName(QStringLiteral("shPapGrupa1"));
    shPapGrupa1->setReadOnly(true);
    btPapildgrupa1 = new QPushButton(QStringLiteral("1. grupa"), this);
    btPapildgrupa1->setObjectName(QStringLiteral("btPapildgrupa1"));
    auto* dz1 = new QPushButton(QStringLiteral("X"), this);
    dz1->setObjectName(QStringLiteral("btDzestPapGrupa1"));
    gr1->addWidget(btPapildgrupa1);
    gr1->addWidget(shPapGrupa1, 1);
    gr1->addWidget(dz1);
    f->addRow(gr1);
    connect(btPapildgrupa1, &QPushButton::clicked, this, [this] { btPapildgrupa1Click(); });
    // Key and text are reset together. filtrs() reads the key, so clearing the text alone would
    // leave the old group filtering unseen.
    connect(dz1, &QPushButton::clicked, this, [this] {
        IsPapildGrup1 = 1;
        shPapGrupa1->clear();
    });
    // Addresses of the members, so that one loop can build both combo rows and still set
    // cmbPapildGrup2 and cmbPapildGrup3.
    const std::pair<QComboBox**, const char*> grupas[] = {{&cmbPapildGrup2, "cmbPapildGrup2"},
                                                          {&cmbPapildGrup3, "cmbPapildGrup3"}};
    const QString grupuNosaukumi[] = {QStringLiteral("2. grupa"), QStringLiteral("3.gr./Ražotājs(WWW)")};
    for (int i = 0; i < 2; ++i) {
        auto* c = new QComboBox(this);
        c->setObjectName(QLatin1String(grupas[i].second));
        *grupas[i].first = c;
        auto* r = new QHBoxLayout;
        r->addWidget(c, 1);
        auto* dz = new QPushButton(QStringLiteral("X"), this);
        dz->setObjectName(QStringLiteral("btDzestPapGrupa%1").arg(i + 2));
        r->addWidget(dz);
        // c is captured by value because it is a local of the loop. In a box not yet filled
        // findData() gives -1, which selects nothing, and filtrs() reads that as 1 too.
        connect(dz, &QPushButton::clicked, this, [c] { c->setCurrentIndex(c->findData(qint64(1))); });
        f->addRow(grupuNosaukumi[i], r);
    }
    auto* izmeri = new QGroupBox(QStringLiteral("Izmēri"), this);
    auto* fi = new QFormLayout(izmeri);
    shIeksejaisDiam = filtraLauks(this, fi, "shIeksejaisDiam", QStringLiteral("Iekšējais diametrs"));
    shArejaisDiam = filtraLauks(this, fi, "shArejaisDiam", QStringLiteral("Ārējais diametrs"));
    shPlatums = filtraLauks(this, fi, "shPlatums", QStringLiteral("Platums"));
    kreisa->addWidget(izmeri);
    auto* atl = new QHBoxLayout;
    chkTikaiArAtlikumu = new QCheckBox(QStringLiteral("Tikai ar atlikumu, kas lielāks par "), this);
    chkTikaiArAtlikumu->setObjectName(QStringLiteral("chkTikaiArAtlikumu"));
    edAtlikums = new QLineEdit(QStringLiteral("0"), this);
    edAtlikums->setObjectName(QStringLiteral("edAtlikums"));
    atl->addWidget(chkTikaiArAtlikumu);
    atl->addWidget(edAtlikums);
    kreisa->addLayout(atl);
    auto* lauki = new QGroupBox(QStringLiteral("Lietotāju lauki"), this);
    auto* ll = new QVBoxLayout(lauki);
    chkLietotajuLauki = filtraSaraksts(this, "chkLietotajuLauki");
    ll->addWidget(chkLietotajuLauki);
    auto* fl = new QFormLayout;
    shLietotajuLauki = filtraLauks(this, fl, "shLietotajuLauki", QStringLiteral("Atzīmētie satur :"));
    ll->addLayout(fl);
    kreisa->addWidget(lauki);

    auto* laba = new QVBoxLayout;
    galvenais->addLayout(laba);
    auto* nod = new QGroupBox(QStringLiteral("Precei atļautās nodaļas"), this);
    auto* nl = new QVBoxLayout(nod);
    chkAtlautasNodalas = filtraSaraksts(this, "chkAtlautasNodalas");
    nl->addWidget(chkAtlautasNodalas);
    auto* sab = new QHBoxLayout;
    cmbNodaluSabloni = new QComboBox(this);
    cmbNodaluSabloni->setObjectName(QStringLiteral("cmbNodaluSabloni"));
    btIezimetNoSablona = new QPushButton(QStringLiteral("Iezīmēt nodaļas no šablona"), this);
    btIezimetNoSablona->setObjectName(QStringLiteral("btIezimetNoSablona"));
    sab->addWidget(cmbNodaluSabloni, 1);
    sab->addWidget(btIezimetNoSablona);
    nl->addLayout(sab);
    laba->addWidget(nod);
    auto* pieg = new QGroupBox(QStringLiteral("Piegādātāji"), this);
    auto* pl = new QVBoxLayout(pieg);
    chkPiegadataji = filtraSaraksts(this, "chkPiegadataji");
    pl->addWidget(chkPiegadataji);
    chkPiegadatReverss = new QCheckBox(QStringLiteral("Izņemot izvēlētos"), this);
    chkPiegadatReverss->setObjectName(QStringLiteral("chkPiegadatReverss"));
    pl->addWidget(chkPiegadatReverss);
    laba->addWidget(pieg);
    auto* pogas = new QHBoxLayout;
    auto* btAtlasit = new QPushButton(QStringLiteral("Atlasīt"), this);
    btAtlasit->setObjectName(QStringLiteral("btAtlasit"));
    auto* btDzest = new QPushButton(QStringLiteral("Atcelt filtrus"), this);
    btDzest->setObjectName(QStringLiteral("btDzest"));
    pogas->addWidget(btAtlasit);
    pogas->addWidget(btDzest);
    laba->addLayout(pogas);
    // Carries no data itself: the criteria stay in the widgets, and filtrs() reads them from
    // there.
    connect(btAtlasit, &QPushButton::clicked, this, [this] { accept(); });
    connect(btDzest, &QPushButton::clicked, this, [this] { btDzestClick(); });
    connect(btIezimetNoSablona, &QPushButton::clicked, this, [this] { btIezimetNoSablonaClick(); });

    // When the value has never been stored the box keeps its unticked default.
    reg::RegKey r;
    if (r.openKey(filtraAtslega, false) && r.valueExists(QStringLiteral("NeraditNeaktivas")))
        chkNeraditNeaktivas->setChecked(r.readBool(QStringLiteral("NeraditNeaktivas")));
    // Comes after all the captions above have been set. The names read from the database are added
    // later, in aizpildit(), so they are not part of this pass.
    TranslateForm(this);
}

// An exception leaving a destructor would end the program, so a failed registry write is dropped
// and the tick is simply not remembered. The box can still be read here, since the child widgets
// are deleted later, by the base class.
Tn_klprecFiltrs::~Tn_klprecFiltrs() {
    try {
        reg::RegKey r;
        if (r.openKey(filtraAtslega, true))
            r.writeBool(QStringLiteral("NeraditNeaktivas"), chkNeraditNeaktivas->isChecked());
    } catch (const std::exception&) {
    }
}

void Tn_klprecFiltrs::created() {
    aizpildit();
}

// Appends to the three tick lists without clearing them, so it must run once per dialog: a second
// run would double the rows and give user-field positions above 25. The combos may be refilled at
// will, as filtraKombo() starts from empty.
void Tn_klprecFiltrs::aizpildit() {
    if (!Sesija.ZOVADE_DB) return;
    db::Connection& c = *Sesija.ZOVADE_DB;
    // Pushes the key far to the right of the name. filtraAtslegaNoTeksta() finds it by the bar, so
    // the number of spaces does not matter to it.
    const QString atstarpes(150, QLatin1Char(' '));
    {
        // NULL is tested separately because in SQL NULL <> 'T' is not true, and departments with
        // an unset flag would drop out.
        db::Query q(c,
                    QStringLiteral("SELECT ISN, GNOS FROM N_DEPART WHERE FLAG_3D IS NULL OR FLAG_3D <> 'T' "
                                   "ORDER BY GNOS"));
        for (q.open(); !q.eof(); q.next())
            filtraPunkts(chkAtlautasNodalas, q.field(1).asString() + atstarpes + QLatin1Char('|') +
                                                 QString::number(q.field(0).asInt64()) + QLatin1Char('|'));
    }
    {
        // Lists the clients that at least one goods row names as its supplier, not the whole
        // client table.
        db::Query q(c,
                    QStringLiteral("SELECT K.ISN, K.GNOS FROM N_KLIENT K WHERE K.ISN IN (SELECT ISPRKLIENT "
                                   "FROM N_KLPREC) ORDER BY K.GNOS"));
        for (q.open(); !q.eof(); q.next())
            filtraPunkts(chkPiegadataji, q.field(1).asString() + atstarpes + QLatin1Char('|') +
                                             QString::number(q.field(0).asInt64()));
    }
    {
        // The 25 field names are columns of one N_ISI2 row, N_KLPREC_FIELD1_NAME to
        // N_KLPREC_FIELD25_NAME, so field(0) below is the name of field 1.
        QStringList kolonnas;
        for (int i = 1; i <= 25; ++i)
            kolonnas << QStringLiteral("N_KLPREC_FIELD%1_NAME").arg(i);
        db::Query q(c,
                    QStringLiteral("SELECT FIRST 1 %1 FROM N_ISI2").arg(kolonnas.join(QStringLiteral(", "))));
        q.open();
        // An item is added for all 25 fields, even with a blank name or no N_ISI2 row. filtrs()
        // derives the field number from the position, so leaving out a blank one would shift those
        // after it.
        for (int i = 0; i < 25; ++i)
            filtraPunkts(chkLietotajuLauki, q.eof() ? QString() : q.field(i).asString());
    }
    filtraKombo(Sesija, cmbLogistika,
                QStringLiteral("SELECT K.ISN, K.GNOS FROM N_KLIENT K WHERE K.ISN IN (SELECT "
                               "ISPRLOGISTIKA FROM N_KLPREC) ORDER BY K.GNOS"));
    filtraKombo(Sesija, cmbPapildGrup2, QStringLiteral("SELECT ISN, GNOS FROM N_PAPILDGRUP2 ORDER BY GNOS"));
    filtraKombo(Sesija, cmbPapildGrup3, QStringLiteral("SELECT ISN, GNOS FROM N_PAPILDGRUP3 ORDER BY GNOS"));
}

// Reloads the templates and the three lookup combos, whose choice filtraKombo() keeps. The tick
// lists are left alone, because a reload would lose the ticks.
void Tn_klprecFiltrs::activated() {
    NodaluSabloni(*Sesija.ZOVADE_DB, cmbNodaluSabloni, NodaluSablonuDati);
    // The combo and NodaluSablonuDati run in parallel: the index in one picks the entry in the
    // other. Both are cut from the end to the same limit of 50, so the indexes that remain still
    // match.
    while (NodaluSablonuDati.size() > 50)
        NodaluSablonuDati.removeLast();
    while (cmbNodaluSabloni->count() > 50)
        cmbNodaluSabloni->removeItem(cmbNodaluSabloni->count() - 1);
    // Selecting a template ticks nothing by itself; that waits for btIezimetNoSablonaClick().
    if (cmbNodaluSabloni->count()) cmbNodaluSabloni->setCurrentIndex(0);
    filtraKombo(Sesija, cmbLogistika,
                QStringLiteral("SELECT K.ISN, K.GNOS FROM N_KLIENT K WHERE K.ISN IN (SELECT "
                               "ISPRLOGISTIKA FROM N_KLPREC) ORDER BY K.GNOS"));
    filtraKombo(Sesija, cmbPapildGrup2, QStringLiteral("SELECT ISN, GNOS FROM N_PAPILDGRUP2 ORDER BY GNOS"));
    filtraKombo(Sesija, cmbPapildGrup3, QStringLiteral("SELECT ISN, GNOS FROM N_PAPILDGRUP3 ORDER BY GNOS"));
}

void Tn_klprecFiltrs::btIezimetNoSablonaClick() {
    const int i = cmbNodaluSabloni->currentIndex();
    // An empty combo has index -1. The upper bound guards against an index beyond the template
    // data.
    if (i < 0 || i >= NodaluSablonuDati.size()) return;
    IezimetNoSablona(chkAtlautasNodalas, NodaluSablonuDati[i]);
}

void Tn_klprecFiltrs::btPapildgrupa1Click() {
    // The picker opens on the current group. A result of 0 or less leaves both the key and the
    // shown name as they were.
    if (const int k = PickKey(Window("n_PapildGrup1"), this, int(IsPapildGrup1)); k > 0) {
        IsPapildGrup1 = k;
        shPapGrupa1->setText(
            KartesSaitesNosaukums(*Sesija.ZOVADE_DB, QStringLiteral("N_PAPILDGRUP1"), IsPapildGrup1));
    }
}

// Also accepts the dialog, so the cleared criteria take the same way out as those confirmed with
// "Atlasīt". The inactive-goods tick is cleared too, and the destructor will store it that way
// unless it is set again.
void Tn_klprecFiltrs::btDzestClick() {
    for (QLineEdit* e : {shCena, shCena2, shCena3, sh2Artikuls, sh1Artikuls, shArtikulsSatur, shNosaukums,
                         shPlatums, shIeksejaisDiam, shArejaisDiam, shLietotajuLauki, shPapGrupa1})
        e->clear();
    for (QCheckBox* c : {chkNeraditNeaktivas, chkPiegadatReverss, chkTikaiArAtlikumu})
        c->setChecked(false);
    for (QListWidget* l : {chkAtlautasNodalas, chkPiegadataji})
        for (int i = 0; i < l->count(); ++i)
            l->item(i)->setCheckState(Qt::Unchecked);
    // The blank entry is looked up by its key 1; qMax() turns a failed search (-1) into index 0.
    for (QComboBox* c : {cmbLogistika, cmbPapildGrup2, cmbPapildGrup3})
        c->setCurrentIndex(qMax(0, c->findData(qint64(1))));
    // The group's text was cleared with the other edits above; its key has to follow.
    IsPapildGrup1 = 1;
    accept();
}

// Copies the state as it stands. Prices, sizes and the stock limit are passed on as typed text,
// neither parsed nor checked here.
PrecuFiltrs Tn_klprecFiltrs::filtrs() const {
    PrecuFiltrs f;
    f.cena1 = shCena->text();
    f.cena2 = shCena2->text();
    f.cena3 = shCena3->text();
    f.artikuls2Sakas = sh2Artikuls->text();
    f.artikuls1Beidzas = sh1Artikuls->text();
    f.artikulsSatur = shArtikulsSatur->text();
    f.nosaukumsSatur = shNosaukums->text();
    f.neraditNeaktivas = chkNeraditNeaktivas->isChecked();
    f.atlautasNodalas = filtraAtzimetas(chkAtlautasNodalas);
    f.piegadataji = filtraAtzimetas(chkPiegadataji);
    f.piegadatReverss = chkPiegadatReverss->isChecked();
    // A box without a current item would give 0 from its empty data, but "no choice" is 1, hence
    // the test. This is the case before the combos are first filled. The two extra-group boxes
    // below follow the same rule.
    f.logistika = cmbLogistika->currentIndex() < 0 ? 1 : cmbLogistika->currentData().toLongLong();
    f.papildGrup1 = IsPapildGrup1;
    f.papildGrup2 = cmbPapildGrup2->currentIndex() < 0 ? 1 : cmbPapildGrup2->currentData().toLongLong();
    f.papildGrup3 = cmbPapildGrup3->currentIndex() < 0 ? 1 : cmbPapildGrup3->currentData().toLongLong();
    f.platums = shPlatums->text();
    f.ieksejaisDiam = shIeksejaisDiam->text();
    f.arejaisDiam = shArejaisDiam->text();
    f.tikaiArAtlikumu = chkTikaiArAtlikumu->isChecked();
    f.atlikums = edAtlikums->text();
    // Position 0 is user field 1, so ticking the first and fifth items gives 1 and 5. The item's
    // text is a name the user can set and says nothing about the column.
    for (int i = 0; i < chkLietotajuLauki->count(); ++i)
        if (chkLietotajuLauki->item(i)->checkState() == Qt::Checked) f.lietotajuLauki.push_back(i + 1);
    f.lietotajuLaukiTeksts = shLietotajuLauki->text();
    return f;
}
