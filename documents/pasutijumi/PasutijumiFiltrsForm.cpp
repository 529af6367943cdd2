/*
 * Lets the user narrow the order list and keeps the choices in a registry key between runs. Keys
 * picked in other windows live in m_f, while dates, ticks, radio items and typed text live in the
 * controls; Filtrs() merges both into one value, and IestatitFiltru() spreads such a value over
 * both again. The constructor makes the controls first, then lasitRegistru() fills m_f and
 * IestatitFiltru() shows it. Saving runs the other way, from Filtrs() through rakstitRegistru(),
 * on the select button and once more in the destructor.
 */
#include "documents/pasutijumi/PasutijumiFiltrsForm.h"

#include "Klasifikatori/nodalas/NodalasDati.h"
#include "common/data/Accessors.h"
#include "common/data/MainFormDati.h"
#include "common/logi/TulkotLogu.h"
#include "common/numbering/Transports.h"
#include "platform/core/Error.h"
#include "platform/db/Query.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/DatePicker.h"
#include "platform/ui/RadioGroup.h"
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <functional>

// Set by the last statement of the constructor, so a non-null pointer means a dialog whose
// controls all exist. The destructor clears it when it still names the object being destroyed.
TPasutijumiFiltrs* PasutijumiFiltrs = nullptr;

namespace {

// Reading and writing share this one path. Changing it leaves the choices saved under the old path
// unread, and the dialog starts from its defaults.
const QString pfKey = QStringLiteral("Software\\Tolvern\\Kalnavo\\PasutijumiFiltrs");

// Finds the GNOS text of one row by its ISN. Key 0 means nothing is chosen; that, a null
// connection and a missing row all give an empty string, so callers can pass whatever key they
// hold. A table name cannot be a bound parameter, which is why it is put into the text, while the
// key is bound.
QString pfNosaukums(db::Connection* c, const QString& tabula, int isn) {
    if (isn == 0 || !c) return {};
    // the table comes from this file's fixed calls, never from data
    db::Query q(*c, QStringLiteral("SELECT GNOS FROM %1 WHERE ISN = :ISN").arg(tabula));
    q.setParam(u"ISN", isn);
    q.open();
    // When the row no longer exists the name is shown empty, but the key in m_f stays as it was
    // and still belongs to the filter.
    return q.eof() ? QString() : q.field(0).asString().trimmed();
}

// Registry value names of the status boxes, matched by position: entry i belongs to Statusi[i], in
// the same order as the captions in the constructor. Reordering one table alone would bring a
// stored tick back on a different box.
const char* const pfStatusi[] = {"StatusNavApstradats", "StatusDalejaPZ",  "StatusAtkrautsPilniba",
                                 "StatusIrApstradats",  "StatusIrNesutis", "StatusApstrade"};

QCheckBox* pfKaste(QWidget* p, const char* vards, const QString& teksts) {
    auto* c = new QCheckBox(teksts, p);
    c->setObjectName(QString::fromLatin1(vards));
    return c;
}

} // namespace

// Holds a reference to dati, which must therefore outlive the dialog. The controls are children of
// the dialog, so Qt deletes them with it.
TPasutijumiFiltrs::TPasutijumiFiltrs(QWidget* owner, TMainFormDati& dati)
    : ui::Form(owner, QStringLiteral("PasutijumiFiltrs")), Sesija(dati) {
    setWindowTitle(QStringLiteral("Pasūtījumu atlase"));
    auto* vis = new QVBoxLayout(this);
    auto* g = new QGridLayout;
    vis->addLayout(g);
    // The grid row being filled. The last widget of a row uses r++, so the cells before it still
    // share the row: the order dates take r = 0 for four cells and leave r = 1 for the delivery
    // terms.
    int r = 0;
    DatumsNo = ui::datePicker(this, "DatumsNo");
    DatumsLidz = ui::datePicker(this, "DatumsLidz");
    g->addWidget(new QLabel(QStringLiteral("Pasūtījuma datums no"), this), r, 0);
    g->addWidget(DatumsNo, r, 1);
    g->addWidget(new QLabel(QStringLiteral("līdz"), this), r, 2);
    g->addWidget(DatumsLidz, r++, 3);
    TerminsNo = ui::datePicker(this, "TerminsNo");
    TerminsLidz = ui::datePicker(this, "TerminsLidz");
    // Ticking this box leaves both term dates in place. It is not in the table of clearing actions
    // below and reaches the filter just as a flag.
    chkPasTerm = pfKaste(this, "chkPasTerm", QStringLiteral("Visi"));
    g->addWidget(new QLabel(QStringLiteral("Piegādes termiņš no"), this), r, 0);
    g->addWidget(TerminsNo, r, 1);
    g->addWidget(new QLabel(QStringLiteral("līdz"), this), r, 2);
    g->addWidget(TerminsLidz, r, 3);
    g->addWidget(chkPasTerm, r++, 4);
    NrPavadz = new QLineEdit(this);
    NrPavadz->setObjectName(QStringLiteral("NrPavadz"));
    g->addWidget(new QLabel(QStringLiteral("Numurs"), this), r, 0);
    g->addWidget(NrPavadz, r++, 1);

    // Describes one row of button, name field and "Visi" box. It holds pointers to the member
    // pointers, so the loop below can store each new widget in the right member.
    struct Izvele {
        QPushButton** poga;
        const char* pogasVards;
        const char* teksts;
        QLineEdit** nosaukums;
        const char* nosaukumaVards;
        QCheckBox** visi;
        const char* visiVards;
    };
    const Izvele izveles[] = {
        {&btKlients, "btKlients", "&Klients", &shKlients, "shKlients", &CheckKlienti, "CheckKlienti"},
        {&btOtrsKlients, "btOtrsKlients", "Otrs klients", &shOtrsKlients, "shOtrsKlients", &chkOtrsKlients,
         "chkOtrsKlients"},
        {&btNodala, "btNodala", "&Nodaļa", &shNodala, "shNodala", &CheckDepart, "CheckDepart"},
        {&btAgents, "btAgents", "&Aģents", &shAgents, "shAgents", &chkAgents, "chkAgents"}};
    for (const Izvele& i : izveles) {
        *i.poga = new QPushButton(QString::fromUtf8(i.teksts), this);
        (*i.poga)->setObjectName(QString::fromLatin1(i.pogasVards));
        *i.nosaukums = new QLineEdit(this);
        (*i.nosaukums)->setObjectName(QString::fromLatin1(i.nosaukumaVards));
        (*i.nosaukums)->setReadOnly(true);
        *i.visi = pfKaste(this, i.visiVards, QStringLiteral("Visi"));
        g->addWidget(*i.poga, r, 0);
        g->addWidget(*i.nosaukums, r, 1, 1, 3);
        g->addWidget(*i.visi, r++, 4);
    }
    // The same kind of row as the four above, made by hand: its key goes to m_f.Masina and its
    // text comes from AutoTeksts() instead of a GNOS lookup.
    btSoferis = new QPushButton(QStringLiteral("Šoferis/Transp."), this);
    btSoferis->setObjectName(QStringLiteral("btSoferis"));
    shSoferis = new QLineEdit(this);
    shSoferis->setObjectName(QStringLiteral("shSoferis"));
    shSoferis->setReadOnly(true);
    chkSoferi = pfKaste(this, "chkSoferi", QStringLiteral("Visi"));
    g->addWidget(btSoferis, r, 0);
    g->addWidget(shSoferis, r, 1, 1, 3);
    g->addWidget(chkSoferi, r++, 4);
    cmbGrupa = new QComboBox(this);
    cmbGrupa->setObjectName(QStringLiteral("cmbGrupa"));
    // Editable, so that the box can hold a group that is not among its items. showEvent() relies
    // on this when it puts the earlier text back after refilling the list.
    cmbGrupa->setEditable(true);
    chkVisasNodGrupas = pfKaste(this, "chkVisasNodGrupas", QStringLiteral("Visi"));
    g->addWidget(new QLabel(QStringLiteral("Nodaļu grupa :"), this), r, 0);
    g->addWidget(cmbGrupa, r, 1, 1, 3);
    g->addWidget(chkVisasNodGrupas, r++, 4);

    auto* radio = new QGridLayout;
    vis->addLayout(radio);
    // The item index is the value that goes into the filter, and for three of the groups into the
    // registry as well. The order of the items is thus part of the stored data: a new item belongs
    // at the end, and item 0 must stay the one that does not restrict.
    const auto grupa = [this](const char* vards, const QString& virsraksts, const QStringList& vienumi) {
        auto* rg = new ui::RadioGroup(this, QString::fromLatin1(vards), virsraksts);
        rg->setItems(vienumi);
        rg->setItemIndex(0);
        return rg;
    };
    ApstiprNeapstipr = grupa("ApstiprNeapstipr", QStringLiteral("Aptiprināts/Neapstiprināts"),
                             {QStringLiteral("Visas"), QStringLiteral("Tikai apstiprinātās"),
                              QStringLiteral("Tikai neapstiprinātās")});
    rdElExpFlag = grupa("rdElExpFlag", QStringLiteral("Elektroniskā eksporta atlase"),
                        {QStringLiteral("Visi pasūtījumi"), QStringLiteral("Nosūtītie"),
                         QStringLiteral("Nosūtītie, bet bez apstiprinājuma no piegādātāja"),
                         QStringLiteral("Neaizsūtītie elektroniski, kam kl. kartiņā ir FTP"),
                         QStringLiteral("Neaizsūtītie elektroniski")});
    rdbApmaksa = grupa("rdbApmaksa", QStringLiteral("Apmaks./Neapmaks."),
                       {QStringLiteral("Visas"), QStringLiteral("Tikai neapmaksātās"),
                        QStringLiteral("Tikai apmaksātās"), QStringLiteral("Pilnīgi vai daļēji apmaksātas")});
    // Four items, hence the range 0 to 3 that lasitRegistru() accepts for the stored number. A
    // change in the number of items needs the same change there.
    rdPasutVeids = grupa("rdPasutVeids", QStringLiteral("Pasūtījuma veids"),
                         {QStringLiteral("Visi"), QStringLiteral("Piegādātājiem"),
                          QStringLiteral("No pircējiem"), QStringLiteral("Pārvietošanas")});
    rdTranspApr = grupa("rdTranspApr", QStringLiteral("Transporta aprēķins"),
                        {QStringLiteral("Visi"), QStringLiteral("Tikai PPC"), QStringLiteral("Tikai PPR")});
    radio->addWidget(ApstiprNeapstipr, 0, 0);
    radio->addWidget(rdbApmaksa, 0, 1);
    radio->addWidget(rdPasutVeids, 0, 2);
    radio->addWidget(rdElExpFlag, 1, 0, 1, 2);
    radio->addWidget(rdTranspApr, 1, 2);

    auto* statusi = new QGridLayout;
    vis->addLayout(statusi);
    statusi->addWidget(new QLabel(QStringLiteral("Pasūtījuma statuss"), this), 0, 0);
    // The position in this table is the index in Statusi and in pfStatusi. The loop below runs
    // over the six elements of Statusi, so the table must have an entry for each of them.
    const std::pair<const char*, const char*> st[] = {{"chkStatusNavApstradats", "Nav apstrādāts"},
                                                      {"chkStatusDalejaPZ", "Daļēja P/Z"},
                                                      {"chkStatusAtkrautsPilniba", "Atkrauts pilnībā"},
                                                      {"chkStatusIrApstradats", "Ir apstrādāts"},
                                                      {"chkStatusIrNesutis", "Nesūtīs"},
                                                      {"chkStatusApstrade", "Apstrādē"}};
    for (size_t i = 0; i < Statusi.size(); ++i) {
        Statusi[i] = pfKaste(this, st[i].first, QString::fromUtf8(st[i].second));
        // Three boxes to a row, below the heading in row 0. Box i = 4 goes to row 1 + 4 / 3 = 2
        // and column 4 % 3 = 1.
        statusi->addWidget(Statusi[i], 1 + int(i) / 3, int(i) % 3);
    }
    chkWebPasutijumi = pfKaste(this, "chkWebPasutijumi", QStringLiteral("Web pasūtījumi"));
    chkPrepAgents = pfKaste(this, "chkPrepAgents", QStringLiteral("Aģentu sagatavotie"));
    chkBezSanRekiniem = pfKaste(this, "chkBezSanRekiniem", QStringLiteral("Bez saņemšanas rēķiniem"));
    chkBezIzrakstRekini = pfKaste(this, "chkBezIzrakstRekini", QStringLiteral("Bez izrakstīšanas rēķiniem"));
    statusi->addWidget(chkWebPasutijumi, 3, 0);
    statusi->addWidget(chkPrepAgents, 3, 1);
    statusi->addWidget(chkBezSanRekiniem, 4, 0);
    statusi->addWidget(chkBezIzrakstRekini, 4, 1);

    auto* pogas = new QHBoxLayout;
    vis->addLayout(pogas);
    pogas->addStretch();
    btAtlasit = new QPushButton(QStringLiteral("&Atlasīt"), this);
    btAtlasit->setObjectName(QStringLiteral("btAtlasit"));
    btAtlasit->setDefault(true);
    pogas->addWidget(btAtlasit);

    // Brings m_f in line with the controls, stores the result at once and then closes the dialog
    // as accepted.
    connect(btAtlasit, &QPushButton::clicked, this, [this] {
        m_f = Filtrs();
        rakstitRegistru();
        accept();
    });
    connect(btKlients, &QPushButton::clicked, this,
            [this] { izveletiesKlientu(m_f.Klients, shKlients, CheckKlienti); });
    connect(btOtrsKlients, &QPushButton::clicked, this,
            [this] { izveletiesKlientu(m_f.OtrsKlients, shOtrsKlients, chkOtrsKlients); });
    // The picker gets the current key, and a result of 0 or less leaves the earlier key, name and
    // tick untouched.
    connect(btNodala, &QPushButton::clicked, this, [this] {
        const int k = PickKey(Window("NodalasSar"), this, m_f.Nodala);
        if (k <= 0) return;
        m_f.Nodala = k;
        shNodala->setText(pfNosaukums(Sesija.ZOVADE_DB, QStringLiteral("N_DEPART"), k));
        // A choice and "Visi" exclude each other, so picking a department takes the tick off.
        // setChecked() does not emit clicked, so the clearing action below is not started by this.
        CheckDepart->setChecked(false);
    });
    connect(btAgents, &QPushButton::clicked, this, [this] {
        const int k = PickKey(Window("AgentiSar"), this, m_f.Agents);
        if (k <= 0) return;
        m_f.Agents = k;
        shAgents->setText(pfNosaukums(Sesija.ZOVADE_DB, QStringLiteral("N_AGENTS"), k));
        chkAgents->setChecked(false);
    });
    connect(btSoferis, &QPushButton::clicked, this, [this] {
        const int k = PickKey(Window("Klasifikators"), this, m_f.Masina, QStringLiteral("N_MASINA"));
        if (k <= 0) return;
        m_f.Masina = k;
        shSoferis->setText(AutoTeksts(*Sesija.ZOVADE_DB, k));
        chkSoferi->setChecked(false);
    });
    // checking "Visi" drops the choice; unchecking brings nothing back
    const std::pair<QCheckBox*, std::function<void()>> visi[] = {
        {CheckKlienti, [this] { m_f.Klients = 0, shKlients->clear(); }},
        {chkOtrsKlients, [this] { m_f.OtrsKlients = 0, shOtrsKlients->clear(); }},
        {CheckDepart, [this] { m_f.Nodala = 0, shNodala->clear(); }},
        {chkAgents, [this] { m_f.Agents = 0, shAgents->clear(); }},
        {chkSoferi, [this] { m_f.Masina = 0, shSoferis->clear(); }}};
    // Connected to clicked, which reports the user's own clicks and not setChecked().
    // IestatitFiltru() can therefore tick a box without losing the key it has just set. The action
    // is copied into the handler, because the table ends with the constructor.
    for (const auto& [kaste, notirit] : visi)
        connect(kaste, &QCheckBox::clicked, this, [notirit = notirit](bool ieksa) {
            if (ieksa) notirit();
        });

    // lasitRegistru() changes m_f alone, so the controls show the stored choices only after
    // IestatitFiltru(). Both need all the widgets made above.
    lasitRegistru();
    IestatitFiltru(m_f);
    TranslateForm(this);
    PasutijumiFiltrs = this;
}

// Saves the state of the controls even when the dialog was closed without the select button. The
// child widgets still exist here, since Qt deletes them after this body has run. Catching
// core::Error matters, because an exception leaving a destructor ends the program.
TPasutijumiFiltrs::~TPasutijumiFiltrs() {
    try {
        rakstitRegistru();
    } catch (const core::Error&) {
        // the program is closing: the choices are lost for the next run, nothing else
    }
    if (PasutijumiFiltrs == this) PasutijumiFiltrs = nullptr;
}

// Client and department names are looked up again on each show, so a renamed row appears under its
// new name. The other name fields keep the text set when the key was picked or loaded.
void TPasutijumiFiltrs::showEvent(QShowEvent* e) {
    shKlients->setText(pfNosaukums(Sesija.ZOVADE_DB, QStringLiteral("N_KLIENT"), m_f.Klients));
    shNodala->setText(pfNosaukums(Sesija.ZOVADE_DB, QStringLiteral("N_DEPART"), m_f.Nodala));
    // Item 1 is "approved only". With the flag set the group is put on it and locked; without the
    // flag the group is unlocked and keeps its current item.
    const bool tikaiApstiprinatie = Sesija.DRIKST_BLACK;
    if (tikaiApstiprinatie) ApstiprNeapstipr->setItemIndex(1);
    ApstiprNeapstipr->setEnabled(!tikaiApstiprinatie);
    // clear() also empties the edit line, so the text is saved before the refill and put back
    // after it.
    const QString bija = cmbGrupa->currentText();
    cmbGrupa->clear();
    if (Sesija.ZOVADE_DB) {
        const QStringList grupas = NodaluGrupas(*Sesija.ZOVADE_DB);
        cmbGrupa->addItems(grupas);
        // In an editable box setCurrentText() changes the text but not the index, so the index is
        // set here when the group still exists. A group that has gone from the list stays as plain
        // text.
        if (const int i = grupas.indexOf(bija); i >= 0) cmbGrupa->setCurrentIndex(i);
    }
    cmbGrupa->setCurrentText(bija);
    ui::Form::showEvent(e);
}

// Shared by the two client rows. atslega refers to a key inside m_f and serves both as the
// starting point of the picker and as the place for its result; 0 or less changes nothing.
void TPasutijumiFiltrs::izveletiesKlientu(int& atslega, QLineEdit* nosaukums, QCheckBox* visi) {
    const int k = PickKey(Window("n_klientSaraksts"), this, atslega);
    if (k <= 0) return;
    atslega = k;
    nosaukums->setText(pfNosaukums(Sesija.ZOVADE_DB, QStringLiteral("N_KLIENT"), k));
    visi->setChecked(false);
}

// Starts from a copy of m_f, because the picked keys are in no control, and lays what the controls
// show over it. m_f itself is not changed, so reading the filter has no side effect.
PasutijumuFiltrs TPasutijumiFiltrs::Filtrs() const {
    PasutijumuFiltrs f = m_f;
    f.DatumsNo = DatumsNo->date();
    f.DatumsLidz = DatumsLidz->date();
    f.TerminsNo = TerminsNo->date();
    f.TerminsLidz = TerminsLidz->date();
    f.chkPasTerm = chkPasTerm->isChecked();
    f.NrPavadz = NrPavadz->text();
    f.CheckKlienti = CheckKlienti->isChecked();
    f.chkOtrsKlients = chkOtrsKlients->isChecked();
    f.CheckDepart = CheckDepart->isChecked();
    f.chkAgents = chkAgents->isChecked();
    f.chkSoferi = chkSoferi->isChecked();
    // An index of -1, meaning no item is selected, becomes 0, the item that does not restrict.
    f.ApstiprNeapstipr = qMax(0, ApstiprNeapstipr->itemIndex());
    f.rdElExpFlag = qMax(0, rdElExpFlag->itemIndex());
    f.rdbApmaksa = qMax(0, rdbApmaksa->itemIndex());
    f.rdPasutVeids = qMax(0, rdPasutVeids->itemIndex());
    f.rdTranspApr = qMax(0, rdTranspApr->itemIndex());
    for (size_t i = 0; i < Statusi.size(); ++i)
        f.Statusi[i] = Statusi[i]->isChecked();
    f.Grupa = cmbGrupa->currentText().trimmed();
    f.chkVisasNodGrupas = chkVisasNodGrupas->isChecked();
    f.chkWebPasutijumi = chkWebPasutijumi->isChecked();
    f.chkPrepAgents = chkPrepAgents->isChecked();
    f.chkBezSanRekiniem = chkBezSanRekiniem->isChecked();
    f.chkBezIzrakstRekini = chkBezIzrakstRekini->isChecked();
    return f;
}

// Replaces m_f as a whole and redraws the controls from it. Names are looked up from the keys, so
// a caller has to supply keys only. The order window uses this after widening the filter.
void TPasutijumiFiltrs::IestatitFiltru(const PasutijumuFiltrs& f) {
    m_f = f;
    DatumsNo->setDate(f.DatumsNo);
    DatumsLidz->setDate(f.DatumsLidz);
    TerminsNo->setDate(f.TerminsNo);
    TerminsLidz->setDate(f.TerminsLidz);
    chkPasTerm->setChecked(f.chkPasTerm);
    NrPavadz->setText(f.NrPavadz);
    CheckKlienti->setChecked(f.CheckKlienti);
    chkOtrsKlients->setChecked(f.chkOtrsKlients);
    CheckDepart->setChecked(f.CheckDepart);
    chkAgents->setChecked(f.chkAgents);
    chkSoferi->setChecked(f.chkSoferi);
    shKlients->setText(pfNosaukums(Sesija.ZOVADE_DB, QStringLiteral("N_KLIENT"), f.Klients));
    shOtrsKlients->setText(pfNosaukums(Sesija.ZOVADE_DB, QStringLiteral("N_KLIENT"), f.OtrsKlients));
    shNodala->setText(pfNosaukums(Sesija.ZOVADE_DB, QStringLiteral("N_DEPART"), f.Nodala));
    shAgents->setText(pfNosaukums(Sesija.ZOVADE_DB, QStringLiteral("N_AGENTS"), f.Agents));
    shSoferis->setText(f.Masina != 0 ? AutoTeksts(*Sesija.ZOVADE_DB, f.Masina) : QString());
    ApstiprNeapstipr->setItemIndex(f.ApstiprNeapstipr);
    rdElExpFlag->setItemIndex(f.rdElExpFlag);
    rdbApmaksa->setItemIndex(f.rdbApmaksa);
    rdPasutVeids->setItemIndex(f.rdPasutVeids);
    rdTranspApr->setItemIndex(f.rdTranspApr);
    for (size_t i = 0; i < Statusi.size(); ++i)
        Statusi[i]->setChecked(f.Statusi[i]);
    // The group list is filled when the dialog is shown. Before the first show this puts the text
    // into an empty box, and showEvent() carries it over the refill.
    cmbGrupa->setCurrentText(f.Grupa);
    chkVisasNodGrupas->setChecked(f.chkVisasNodGrupas);
    chkWebPasutijumi->setChecked(f.chkWebPasutijumi);
    chkPrepAgents->setChecked(f.chkPrepAgents);
    chkBezSanRekiniem->setChecked(f.chkBezSanRekiniem);
    chkBezIzrakstRekini->setChecked(f.chkBezIzrakstRekini);
}

// Changes just the fields for which a stored value is found; the others keep what m_f already has.
// Dates, numbers and flags are read one by one, so one unreadable value does not stop those after
// it.
void TPasutijumiFiltrs::lasitRegistru() {
    // the "Visi" boxes, the export, payment and group choices and the agents' orders are not kept: a
    // stored key restricts the list from the start
    m_f.CheckKlienti = m_f.chkOtrsKlients = m_f.CheckDepart = m_f.chkAgents = m_f.chkSoferi = false;
    m_f.chkVisasNodGrupas = false;
    reg::RegKey k;
    // On a first run there is no key: the "Visi" flags are cleared by then and the other fields
    // keep their defaults.
    if (!k.keyExists(pfKey) || !k.openKey(pfKey, false)) return;
    // A missing, unreadable or invalid date leaves the default in place.
    const auto datums = [&k](const char* v, QDate& d) {
        try {
            if (k.valueExists(QString::fromLatin1(v))) {
                const QDate r = k.readDate(QString::fromLatin1(v));
                if (r.isValid()) d = r;
            }
        } catch (const core::Error&) {
        }
    };
    const auto skaitlis = [&k](const char* v, int& m) {
        try {
            if (k.valueExists(QString::fromLatin1(v))) m = k.readInteger(QString::fromLatin1(v));
        } catch (const core::Error&) {
        }
    };
    const auto karodzins = [&k](const char* v, bool& m) {
        try {
            if (k.valueExists(QString::fromLatin1(v))) m = k.readBool(QString::fromLatin1(v));
        } catch (const core::Error&) {
        }
    };
    datums("DatumsNo", m_f.DatumsNo);
    datums("DatumsLidz", m_f.DatumsLidz);
    datums("TerminsNo", m_f.TerminsNo);
    datums("TerminsLidz", m_f.TerminsLidz);
    m_f.NrPavadz = k.readString(QStringLiteral("NrPavadz"));
    skaitlis("Klients", m_f.Klients);
    skaitlis("OtrsKlients", m_f.OtrsKlients);
    skaitlis("Nodala", m_f.Nodala);
    skaitlis("Agents", m_f.Agents);
    // The vehicle key is stored under the name Soferis. rakstitRegistru() uses the same name, and
    // the two must stay alike.
    skaitlis("Soferis", m_f.Masina);
    skaitlis("Apstipr", m_f.ApstiprNeapstipr);
    skaitlis("PasutVeids", m_f.rdPasutVeids);
    skaitlis("TranspAprekins", m_f.rdTranspApr);
    // an item beyond the group's falls back to its first
    if (m_f.rdPasutVeids < 0 || m_f.rdPasutVeids > 3) m_f.rdPasutVeids = 0;
    // The limits here are the last indexes of the groups made in the constructor. The transport
    // group has three items, so a stored 3 becomes 0 and the list is not restricted by it.
    if (m_f.rdTranspApr < 0 || m_f.rdTranspApr > 2) m_f.rdTranspApr = 0;
    if (m_f.ApstiprNeapstipr < 0 || m_f.ApstiprNeapstipr > 2) m_f.ApstiprNeapstipr = 0;
    karodzins("PasTerm", m_f.chkPasTerm);
    karodzins("BezSanRekiniem", m_f.chkBezSanRekiniem);
    karodzins("BezIzrakstRekiniem", m_f.chkBezIzrakstRekini);
    karodzins("WebPasutijums", m_f.chkWebPasutijumi);
    for (size_t i = 0; i < m_f.Statusi.size(); ++i)
        karodzins(pfStatusi[i], m_f.Statusi[i]);
}

// Stores what Filtrs() returns now, so choices not yet confirmed with the button are written too.
// When the key cannot be opened, nothing is stored and the user sees no message.
void TPasutijumiFiltrs::rakstitRegistru() const {
    const PasutijumuFiltrs f = Filtrs();
    reg::RegKey k;
    if (!k.openKey(pfKey, true)) return;
    k.writeDate(QStringLiteral("DatumsNo"), f.DatumsNo);
    k.writeDate(QStringLiteral("DatumsLidz"), f.DatumsLidz);
    k.writeDate(QStringLiteral("TerminsNo"), f.TerminsNo);
    k.writeDate(QStringLiteral("TerminsLidz"), f.TerminsLidz);
    k.writeString(QStringLiteral("NrPavadz"), f.NrPavadz);
    // The names must match those read in lasitRegistru(). A field left out of these tables starts
    // from its default in the next run.
    const std::pair<const char*, int> skaitli[] = {
        {"Klients", f.Klients},         {"OtrsKlients", f.OtrsKlients},
        {"Nodala", f.Nodala},           {"Agents", f.Agents},
        {"Soferis", f.Masina},          {"Apstipr", f.ApstiprNeapstipr},
        {"PasutVeids", f.rdPasutVeids}, {"TranspAprekins", f.rdTranspApr}};
    for (const auto& [v, n] : skaitli)
        k.writeInteger(QString::fromLatin1(v), n);
    const std::pair<const char*, bool> karodzini[] = {{"PasTerm", f.chkPasTerm},
                                                      {"BezSanRekiniem", f.chkBezSanRekiniem},
                                                      {"BezIzrakstRekiniem", f.chkBezIzrakstRekini},
                                                      {"WebPasutijums", f.chkWebPasutijumi}};
    for (const auto& [v, b] : karodzini)
        k.writeBool(QString::fromLatin1(v), b);
    for (size_t i = 0; i < f.Statusi.size(); ++i)
        k.writeBool(QString::fromLatin1(pfStatusi[i]), f.Statusi[i]);
}
