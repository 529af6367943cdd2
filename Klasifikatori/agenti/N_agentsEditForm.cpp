/*
 * Edits one agent: personal data, busy times, equipment and works, with a second dialog for the
 * permitted departments. FormShow loads the row into m_rinda and fills the controls, savakt merges
 * the controls back into a copy, and the save button stores that copy. Busy times are the
 * exception: their buttons write to the table at once and update m_rinda too. The department
 * dialog changes only m_rinda, so its result is stored with the card. Both windows are reused, so
 * callers set their fields before each showing.
 */
#include "Klasifikatori/agenti/N_agentsEditForm.h"
#include "Klasifikatori/agenti/AgentiDati.h"
#include "Klasifikatori/koki/KartesLauki.h"
#include "common/data/Accessors.h"
#include "common/data/MainFormDati.h"
#include "common/data/Tiesibas.h"
#include "common/data/Valodas.h"
#include "common/logi/Izskats.h"
#include "common/logi/TulkotLogu.h"
#include "platform/core/Clock.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include "platform/ui/FieldSpec.h"
#include "platform/ui/Messages.h"
#include "sesija/Tiesibas.h"
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Columns edited by plain fields: column name, caption and kind of editor. ISMASINA, AMATS and
// STRADA_NO are not here because the constructor builds special controls for them. GNOS must stay,
// as the constructor and the save button look up its field by name.
const KartesKolonna agentaKolonnas[] = {
    {"GNOS", "Nosaukums", KartesLauks::Teksts},
    {"KODS", "Kods", KartesLauks::Teksts},
    {"MAIL", "e-mail adrese", KartesLauks::Teksts},
    {"TELEFONS", "Telefons", KartesLauks::Teksts},
    {"VARDS_UZV", "Vārds, uzvārds", KartesLauks::Teksts},
    {"TELEF_LINIJA", "Iekš. līnijas Nr", KartesLauks::Teksts},
    {"BLOKETS", "Aģents bloķēts", KartesLauks::ChkTF},
    {"MANAGER", "Aģentu menedžeris", KartesLauks::ChkTF},
    {"NEPILA_LAIKA_DARB", "Nepilna laika darbinieks", KartesLauks::ChkTF},
    {"BONUSA_PROC", "Bonusa %", KartesLauks::Skaitlis},
    {"STUNDAS_LIKME", "Stundas likme", KartesLauks::Skaitlis},
};

} // namespace

Tn_agentsEdit::Tn_agentsEdit(QWidget* owner, TMainFormDati& dati)
    : TKlasifikatoraKarte(owner, dati, QStringLiteral("n_agentsEdit"), QStringLiteral("Dati par aģentu")) {
    pgLappuses = new QTabWidget(this);
    pgLappuses->setObjectName(QStringLiteral("pgLappuses"));
    auto* anketa = new QWidget(pgLappuses);
    auto* forma = new QFormLayout(anketa);
    pievienotLaukus(forma, anketa, agentaKolonnas);
    // Works only after pievienotLaukus has created the field; the lookup result is used without a
    // null test.
    Lauki.value(QStringLiteral("GNOS"))->setObjectName(QStringLiteral("edGNOS"));
    ISMASINA = new QComboBox(anketa);
    ISMASINA->setObjectName(QStringLiteral("ISMASINA"));
    forma->addRow(QStringLiteral("Šoferis :"), ISMASINA);
    AMATS = new QComboBox(anketa);
    AMATS->setObjectName(QStringLiteral("AMATS"));
    // Editable, so that a position no agent holds yet can be typed in.
    AMATS->setEditable(true);
    forma->addRow(QStringLiteral("Amats"), AMATS);
    STRADA_NO = new QDateEdit(anketa);
    STRADA_NO->setObjectName(QStringLiteral("STRADA_NO"));
    STRADA_NO->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    // an agent without a start date shows an empty field, not day zero (30.12.1899)
    STRADA_NO->setMinimumDate(QDate(1900, 1, 1));
    // Qt shows this text while the date equals the minimum. It is one space because an empty
    // string would switch the feature off and show the minimum date.
    STRADA_NO->setSpecialValueText(QStringLiteral(" "));
    forma->addRow(QStringLiteral("Darbā stāšanās datums"), STRADA_NO);
    btPieejamasNodalas = new QPushButton(QStringLiteral("Pieejamās nodaļas"), anketa);
    btPieejamasNodalas->setObjectName(QStringLiteral("btPieejamasNodalas"));
    connect(btPieejamasNodalas, &QPushButton::clicked, this, [this] { btPieejamasNodalasClick(); });
    forma->addRow(btPieejamasNodalas);
    pgLappuses->addTab(anketa, QStringLiteral("Anketas dati"));
    // The pages appear in the order of these calls, after the personal data.
    veidotLaikus();
    veidotPreces(QStringLiteral("Aprīkojums, instrumenti"), shInstrrumentiList, btAddInstruments,
                 btDelInstruments, "shInstrrumentiList", "btAddInstruments", "btDelInstruments");
    veidotPreces(QStringLiteral("Darbi, to secība"), shDarbiList, btAddDarbs, btDelDarbs, "shDarbiList",
                 "btAddDarbs", "btDelDarbs");
    // The buttons exist only once veidotPreces has filled the pointers passed to it, so the
    // connections come after both calls.
    connect(btAddInstruments, &QPushButton::clicked, this, [this] { btAddInstrumentsClick(); });
    connect(btAddDarbs, &QPushButton::clicked, this, [this] { btAddDarbsClick(); });
    connect(btDelInstruments, &QPushButton::clicked, this, [this] { btDelInstrumentsClick(); });
    connect(btDelDarbs, &QPushButton::clicked, this, [this] { btDelDarbsClick(); });
    m_saturs->addWidget(pgLappuses);
    // Runs last, when all the controls have been built and named, and only with a database
    // attached.
    if (Sesija.ZOVADE_DB) TranslateForm(this);
}

void Tn_agentsEdit::created() {
    UzstaditFontu(this);
}

// Loads everything anew at each showing, since the same window served another agent before. The
// order matters: m_rinda is read first, then the controls are filled from it, and only then is
// their state collected for atcereties.
void Tn_agentsEdit::FormShow() {
    ensureCreated();
    garumiNoTabulas(QStringLiteral("N_AGENTS"));
    if (AMATS->lineEdit()) ui::limitToColumns(*Sesija.ZOVADE_DB, {{AMATS->lineEdit(), "N_AGENTS.AMATS"}});
    db::Connection& c = *Sesija.ZOVADE_DB;
    pgLappuses->setCurrentIndex(0);
    ISMASINA->clear();
    {
        // The entry shows three columns joined by spaces, while the vehicle key travels as item
        // data, which is what gets stored.
        db::Query q(c, QStringLiteral("SELECT ISN, GNOS, VALSTS_NR, VADITAJS FROM N_MASINA ORDER BY GNOS"));
        for (q.open(); !q.eof(); q.next())
            ISMASINA->addItem(q.field(1).asString().trimmed() + QLatin1Char(' ') +
                                  q.field(2).asString().trimmed() + QLatin1Char(' ') + q.field(3).asString(),
                              q.field(0).asInt64());
    }
    if (AgentaISN != 0) {
        m_rinda = KokaRindaNolasit(c, QStringLiteral("N_AGENTS"), AgentaISN);
    } else {
        // A new agent starts from an empty row, so nothing of the agent shown before is carried
        // over; only the vehicle and today's start date are preset.
        m_rinda = KokaRinda();
        m_rinda.insert("ISMASINA", 1);
        m_rinda.insert("STRADA_NO", core::today());
    }
    raditLaukus();
    // A key not in the list gives index -1 and leaves the box without a choice; savakt then keeps
    // the loaded value.
    ISMASINA->setCurrentIndex(ISMASINA->findData(m_rinda.value("ISMASINA").toInt64()));
    const db::Value sakums = m_rinda.value("STRADA_NO");
    const QDate sakumaDatums = sakums.isNull() ? QDate() : sakums.toDateTime().date();
    // A null start date becomes an invalid QDate, which compares below any valid one, so the
    // minimum is set and the field looks empty. Dates up to the minimum end up the same way.
    STRADA_NO->setDate(sakumaDatums > STRADA_NO->minimumDate() ? sakumaDatums : STRADA_NO->minimumDate());
    AMATS->clear();
    AMATS->addItems(AgentuAmati(c));
    // Set after the list is filled. A position held only by blocked agents is not in the list, but
    // an editable box shows it all the same.
    AMATS->setCurrentText(m_rinda.value("AMATS").toString());
    shInstrrumentiList->clear();
    // Keys are shown in their stored order. Equipment rows carry no number, while the works below
    // are numbered because their sequence counts.
    for (qint64 k : PrecuSarakstaAtslegas(m_rinda.value("PRECE_LIST").toString()))
        pievienotPreci(shInstrrumentiList, k, false);
    shDarbiList->clear();
    for (qint64 k : PrecuSarakstaAtslegas(m_rinda.value("DARBU_LIST").toString()))
        pievienotPreci(shDarbiList, k, true);
    IeladetNestradaDatumus();
    IeladetNestradaDienas();
    // the busy times write the stored row at once, so they need one and the edit right
    const bool laiki = AgentaISN > 0 && IrTiesibas(Sesija, QStringLiteral("10"), 1);
    for (QPushButton* b : {btAddDatums, btDelDatums, btAddNedela, btDeleteNedela})
        b->setEnabled(laiki);
    obligatsNosaukums();
    // savakt reads the controls, so this must stay after all of them are filled. For a new agent
    // an empty row is handed over instead, so the preset values are not part of it.
    atcereties(AgentaISN != 0 ? savakt() : KokaRinda());
}

// Builds the busy-time page: dates in the upper half, weekdays in the lower, each with hours,
// "all" boxes, two buttons and a list. Three local helpers create the repeated controls and give
// them their object names.
void Tn_agentsEdit::veidotLaikus() {
    auto* lapa = new QWidget(pgLappuses);
    auto* l = new QGridLayout(lapa);
    // Offers the full hours from 7:00 to 23:00, written without a leading zero. These texts go
    // into the stored entries as they stand.
    const auto stundas = [&](const char* nosaukums) {
        auto* c = new QComboBox(lapa);
        c->setObjectName(QLatin1String(nosaukums));
        for (int h = 7; h <= 23; ++h)
            c->addItem(QStringLiteral("%1:00").arg(h));
        return c;
    };
    const auto rutina = [&](const char* nosaukums, const QString& teksts) {
        auto* c = new QCheckBox(teksts, lapa);
        c->setObjectName(QLatin1String(nosaukums));
        return c;
    };
    const auto poga = [&](const char* nosaukums, const QString& teksts, void (Tn_agentsEdit::*f)()) {
        auto* b = new QPushButton(teksts, lapa);
        b->setObjectName(QLatin1String(nosaukums));
        // The method pointer is captured by value, because the parameter f is gone by the time the
        // button is clicked.
        connect(b, &QPushButton::clicked, this, [this, f] { (this->*f)(); });
        return b;
    };
    edDatums = new QDateEdit(core::today(), lapa);
    edDatums->setObjectName(QStringLiteral("edDatums"));
    edDatums->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    chkVisiDatumi = rutina("chkVisiDatumi", QStringLiteral("Visi"));
    cmbLaiksNo = stundas("cmbLaiksNo");
    cmbLaiksLidz = stundas("cmbLaiksLidz");
    chkVisiLaiki = rutina("chkVisiLaiki", QStringLiteral("Visi"));
    btAddDatums = poga("btAddDatums", QStringLiteral("Pievienot"), &Tn_agentsEdit::btAddDatumsClick);
    btDelDatums = poga("btDelDatums", QStringLiteral("Dzēst"), &Tn_agentsEdit::btDelDatumsClick);
    lstBloketDatumi = new QListWidget(lapa);
    lstBloketDatumi->setObjectName(QStringLiteral("lstBloketDatumi"));
    cmbNedelasDienas = new QComboBox(lapa);
    cmbNedelasDienas->setObjectName(QStringLiteral("cmbNedelasDienas"));
    // The order must be Monday to Sunday: the stored day is the index plus one, so Trešdiena at
    // index 2 is stored as 3.
    cmbNedelasDienas->addItems({QStringLiteral("Pirmdiena"), QStringLiteral("Otrdiena"),
                                QStringLiteral("Trešdiena"), QStringLiteral("Ceturdiena"),
                                QStringLiteral("Piektdiena"), QStringLiteral("Sestdiena"),
                                QStringLiteral("Svētdiena")});
    chkVisiNedDienas = rutina("chkVisiNedDienas", QStringLiteral("Visas"));
    cmbNedLaiksNo = stundas("cmbNedLaiksNo");
    cmbNedLaiksLidz = stundas("cmbNedLaiksLidz");
    chkVisiNedLaiki = rutina("chkVisiNedLaiki", QStringLiteral("Visi"));
    btAddNedela = poga("btAddNedela", QStringLiteral("Pievienot"), &Tn_agentsEdit::btAddNedelaClick);
    btDeleteNedela = poga("btDeleteNedela", QStringLiteral("Dzēst"), &Tn_agentsEdit::btDeleteNedelaClick);
    lstBloketNedela = new QListWidget(lapa);
    lstBloketNedela->setObjectName(QStringLiteral("lstBloketNedela"));
    // The text must equal a list entry exactly. These boxes are not editable, so "09:00" would
    // find nothing and leave the first hour, 7:00.
    for (QComboBox* c : {cmbLaiksNo, cmbNedLaiksNo})
        c->setCurrentText(QStringLiteral("9:00"));
    for (QComboBox* c : {cmbLaiksLidz, cmbNedLaiksLidz})
        c->setCurrentText(QStringLiteral("15:00"));
    l->addWidget(new QLabel(QStringLiteral("Datums"), lapa), 0, 0);
    l->addWidget(edDatums, 0, 1);
    l->addWidget(chkVisiDatumi, 0, 2);
    l->addWidget(new QLabel(QStringLiteral("Laiks"), lapa), 1, 0);
    l->addWidget(cmbLaiksNo, 1, 1);
    l->addWidget(cmbLaiksLidz, 1, 2);
    l->addWidget(chkVisiLaiki, 1, 3);
    l->addWidget(btAddDatums, 2, 1);
    l->addWidget(btDelDatums, 2, 2);
    l->addWidget(lstBloketDatumi, 3, 0, 1, 4);
    l->addWidget(new QLabel(QStringLiteral("Nedēļas diena"), lapa), 4, 0);
    l->addWidget(cmbNedelasDienas, 4, 1);
    l->addWidget(chkVisiNedDienas, 4, 2);
    l->addWidget(new QLabel(QStringLiteral("Laiks"), lapa), 5, 0);
    l->addWidget(cmbNedLaiksNo, 5, 1);
    l->addWidget(cmbNedLaiksLidz, 5, 2);
    l->addWidget(chkVisiNedLaiki, 5, 3);
    l->addWidget(btAddNedela, 6, 1);
    l->addWidget(btDeleteNedela, 6, 2);
    l->addWidget(lstBloketNedela, 7, 0, 1, 4);
    pgLappuses->addTab(lapa, QStringLiteral("Aizņemtie laiki"));
}

// Builds one goods page and returns its list and two buttons through the pointer references, so
// equipment and works share the layout. Clicks are connected by the constructor, since the two
// pages act differently.
void Tn_agentsEdit::veidotPreces(const QString& nosaukums, QListWidget*& saraksts, QPushButton*& pievienot,
                                 QPushButton*& dzest, const char* sarakstaVards, const char* pievVards,
                                 const char* dzestVards) {
    auto* lapa = new QWidget(pgLappuses);
    auto* l = new QVBoxLayout(lapa);
    saraksts = new QListWidget(lapa);
    saraksts->setObjectName(QLatin1String(sarakstaVards));
    l->addWidget(saraksts);
    auto* pogas = new QHBoxLayout;
    pievienot = new QPushButton(QStringLiteral("Pievienot"), lapa);
    pievienot->setObjectName(QLatin1String(pievVards));
    dzest = new QPushButton(QStringLiteral("Dzēst"), lapa);
    dzest->setObjectName(QLatin1String(dzestVards));
    pogas->addWidget(pievienot);
    pogas->addWidget(dzest);
    l->addLayout(pogas);
    pgLappuses->addTab(lapa, nosaukums);
}

// Appends one goods row to a list; the name is looked up by key at each call. Nothing is stored
// until the card is saved.
void Tn_agentsEdit::pievienotPreci(QListWidget* saraksts, qint64 isn, bool numurs) {
    const QString nos = db::scalar<QString>(
        *Sesija.ZOVADE_DB, QStringLiteral("SELECT GNOS FROM N_KLPREC WHERE ISN = :ISN"), {{"ISN", isn}});
    // 300 spaces push the key far to the right of the name. It is for display only, since savakt
    // reads the key from the item data.
    QString teksts =
        nos + QString(300, QLatin1Char(' ')) + QLatin1Char('|') + QString::number(isn) + QLatin1Char('|');
    // The count is taken before the item joins the list, so the first row gets 1, padded to three
    // places. The number is not stored; the sequence is the order of the rows.
    if (numurs) teksts = QStringLiteral("%1 ").arg(saraksts->count() + 1, 3) + teksts;
    // Creating the item with the list as parent also appends it, and the list owns it from then
    // on.
    auto* i = new QListWidgetItem(teksts, saraksts);
    // the key travels apart from the name, which may hold a "|"
    i->setData(Qt::UserRole, isn);
}

namespace {

// Chosen in the goods window; an open goods window is hidden first, so that it comes back modal.
// Closed without a choice: 0.
int agentaPrecesIzvele(QWidget* karte) {
    // The window is hidden only when it exists and is visible.
    if (QWidget* w = OpenWindow(Window("n_klprec"), karte); w && w->isVisible()) w->hide();
    return PickKey(Window("n_klprec"), karte);
}

} // namespace

// Key 0 means the goods window was closed without a choice, and no row is added.
void Tn_agentsEdit::btAddInstrumentsClick() {
    if (const int k = agentaPrecesIzvele(this)) pievienotPreci(shInstrrumentiList, k, false);
}

void Tn_agentsEdit::btAddDarbsClick() {
    if (const int k = agentaPrecesIzvele(this)) pievienotPreci(shDarbiList, k, true);
}

void Tn_agentsEdit::btDelInstrumentsClick() {
    // Deleting a QListWidgetItem also takes it out of its list. The stored text changes only when
    // the card is saved, so cancelling brings the row back at the next showing.
    if (QListWidgetItem* i = shInstrrumentiList->currentItem())
        delete i;
    else
        ui::msg().show(TranslateLine(QStringLiteral("Parcenosana"), QStringLiteral("BtDeleteClick1"),
                                     QStringLiteral("Nav datu, ko dzēst !!!")));
}

// Works as for equipment. The remaining rows keep their order, and that order is what gets saved.
void Tn_agentsEdit::btDelDarbsClick() {
    if (QListWidgetItem* i = shDarbiList->currentItem())
        delete i;
    else
        ui::msg().show(TranslateLine(QStringLiteral("Parcenosana"), QStringLiteral("BtDeleteClick1"),
                                     QStringLiteral("Nav datu, ko dzēst !!!")));
}

// The single way by which busy times change. It writes the whole column text first and only then
// touches m_rinda and the list, so if the write throws, the card still shows the former state.
// m_rinda must follow the table, because savakt starts from it and would otherwise carry the old
// text into the next save.
void Tn_agentsEdit::nestradaMainit(const QString& kolonna, const QString& teksts) {
    if (AgentaISN <= 0 || !IrTiesibas(Sesija, QStringLiteral("10"), 1)) return;
    AgentaNestradaSaglabat(*Sesija.ZOVADE_DB, Sesija.LietotajaDati(), AgentaISN, kolonna, teksts);
    m_rinda.insert(kolonna, teksts);
    if (kolonna == QLatin1String("NESTRADA_DATUMS"))
        IeladetNestradaDatumus();
    else
        IeladetNestradaDienas();
}

// The new entry is appended to the whole stored text, so entries stay in the order they were
// added. With both boxes ticked it is "VISI|VISI|" + LF, whatever date and hours are chosen.
void Tn_agentsEdit::btAddDatumsClick() {
    nestradaMainit(QStringLiteral("NESTRADA_DATUMS"),
                   m_rinda.value("NESTRADA_DATUMS").toString() +
                       NestradaDatumaIeraksts(chkVisiDatumi->isChecked(), edDatums->date(),
                                              chkVisiLaiki->isChecked(), cmbLaiksNo->currentText(),
                                              cmbLaiksLidz->currentText()));
}

// The same for weekdays: Monday with 9:00 and 15:00 appends "1|9:00-15:00|" + LF. The index of the
// day box is passed, not its text.
void Tn_agentsEdit::btAddNedelaClick() {
    nestradaMainit(QStringLiteral("NESTRADA_DIENAS"),
                   m_rinda.value("NESTRADA_DIENAS").toString() +
                       NestradaDienasIeraksts(chkVisiNedDienas->isChecked(), cmbNedelasDienas->currentIndex(),
                                              chkVisiNedLaiki->isChecked(), cmbNedLaiksNo->currentText(),
                                              cmbNedLaiksLidz->currentText()));
}

// Works backwards from the text of the selected row to the stored entry. Without a selection
// nothing happens.
void Tn_agentsEdit::btDelDatumsClick() {
    const QListWidgetItem* i = lstBloketDatumi->currentItem();
    if (!i) return;
    const QString vecais = m_rinda.value("NESTRADA_DATUMS").toString();
    const QString jaunais = NestradaDzestDatumu(vecais, i->text());
    // Equal texts mean the entry was not found, and the table is left alone. After this call the
    // item pointer is no longer valid, because the list is cleared and refilled.
    if (jaunais != vecais) nestradaMainit(QStringLiteral("NESTRADA_DATUMS"), jaunais);
}

// As for dates, but the day name in the row is first turned back into its number.
void Tn_agentsEdit::btDeleteNedelaClick() {
    const QListWidgetItem* i = lstBloketNedela->currentItem();
    if (!i) return;
    const QString vecais = m_rinda.value("NESTRADA_DIENAS").toString();
    const QString jaunais = NestradaDzestDienu(vecais, i->text());
    if (jaunais != vecais) nestradaMainit(QStringLiteral("NESTRADA_DIENAS"), jaunais);
}

// Rebuilds the list from m_rinda and not from the table, so m_rinda has to be updated before the
// call. Clearing also drops the selection.
void Tn_agentsEdit::IeladetNestradaDatumus() {
    lstBloketDatumi->clear();
    lstBloketDatumi->addItems(NestradaDatumuRindas(m_rinda.value("NESTRADA_DATUMS").toString()));
}

// The row layout comes from NestradaDienuRindas, which NestradaDzestDienu relies on when a row is
// deleted.
void Tn_agentsEdit::IeladetNestradaDienas() {
    lstBloketNedela->clear();
    lstBloketNedela->addItems(NestradaDienuRindas(m_rinda.value("NESTRADA_DIENAS").toString()));
}

// Returns the row as the card now shows it, without changing m_rinda. It starts from a copy, so
// columns with no control of their own, such as the busy times and ALTAUTASNODALAS, keep their
// current values.
KokaRinda Tn_agentsEdit::savakt() const {
    KokaRinda r = m_rinda;
    nolasitLaukus(r);
    // With no vehicle selected the loaded key stays, so an agent whose vehicle is missing from the
    // list does not lose it on saving.
    r.insert("ISMASINA", ISMASINA->currentIndex() >= 0 ? db::Value(ISMASINA->currentData().toLongLong())
                                                       : m_rinda.value("ISMASINA"));
    r.insert("AMATS", AMATS->currentText());
    // The minimum date stands for "no date" and is stored as null, the reverse of what FormShow
    // does.
    r.insert("STRADA_NO",
             STRADA_NO->date() > STRADA_NO->minimumDate() ? db::Value(STRADA_NO->date()) : db::Value());
    // Takes the keys from the item data in row order. The visible text is not parsed, as a name
    // may contain a bar.
    const auto atslegas = [](const QListWidget* l) {
        QList<qint64> k;
        for (int i = 0; i < l->count(); ++i)
            k << l->item(i)->data(Qt::UserRole).toLongLong();
        return k;
    };
    r.insert("PRECE_LIST", PrecuSarakstaTeksts(atslegas(shInstrrumentiList)));
    r.insert("DARBU_LIST", PrecuSarakstaTeksts(atslegas(shDarbiList)));
    return r;
}

// Saves the card and closes it. An agent without a name is refused with a message before anything
// is collected, and the card stays open.
void Tn_agentsEdit::SaglabatN_PRGRUPClick() {
    if (lauks(QStringLiteral("GNOS")).isEmpty()) {
        ui::msg().show(TranslateLine(objectName(), QStringLiteral("SaglabatN_PRGRUPClick"),
                                     QStringLiteral("Nav ievadīts aģenta nosaukums !!!")));
        return;
    }
    KokaRinda r = savakt();
    nemainitieKaNolasiti(r);
    try {
        // AgentaISN changes only if the save returns, so after a refusal the card still refers to
        // the same agent or to a new one. TikkoIevietota makes the save ask the new right for a
        // row the tree has just inserted.
        AgentaISN = AgentaSaglabat(*Sesija.ZOVADE_DB, Sesija.LietotajaDati(), r, AgentaISN, TikkoIevietota);
    } catch (const TiesibuAtteikums& e) {
        ui::msg().show(e.message());
        return;
    }
    m_rinda = r;
    // The tree's raditKarti tests for this result; anything else makes it remove a row it has just
    // inserted.
    accept();
}

// Hands the current text to the dialog, fills it and takes the text back only when it was
// accepted. The choice reaches the table through savakt, so cancelling the card drops it.
void Tn_agentsEdit::btPieejamasNodalasClick() {
    TNodaluAtlasePieAgenta* d = CreateNodaluAtlasePieAgenta(this, Sesija);
    d->ALTAUTASNODALAS = m_rinda.value("ALTAUTASNODALAS").toString();
    // Must follow the assignment above, since the ticks are set from ALTAUTASNODALAS.
    d->Aizpildit();
    if (d->showModal() == QDialog::Accepted) m_rinda.insert("ALTAUTASNODALAS", d->ALTAUTASNODALAS);
}

// The static pointer keeps one card across calls. It still holds the key and flag of the last
// showing, so a caller sets AgentaISN and TikkoIevietota each time.
Tn_agentsEdit* CreateN_agentsEdit(QWidget* owner, TMainFormDati& dati) {
    static Tn_agentsEdit* n_agentsEdit = nullptr;
    return ui::getOrCreate(n_agentsEdit, owner, dati);
}

TNodaluAtlasePieAgenta::TNodaluAtlasePieAgenta(QWidget* owner, TMainFormDati& dati)
    : ui::Form(owner, QStringLiteral("NodaluAtlasePieAgenta")), Sesija(dati) {
    setWindowTitle(QStringLiteral("Iespējamo nodaļu atlase"));
    auto* l = new QVBoxLayout(this);
    chkAtlasNodalas = new QListWidget(this);
    chkAtlasNodalas->setObjectName(QStringLiteral("chkAtlasNodalas"));
    l->addWidget(chkAtlasNodalas);
    btAizvert = new QPushButton(QStringLiteral("Aizvērt"), this);
    btAizvert->setObjectName(QStringLiteral("btAizvert"));
    connect(btAizvert, &QPushButton::clicked, this, [this] { AizvertClick(); });
    l->addWidget(btAizvert);
    if (Sesija.ZOVADE_DB) TranslateForm(this);
}

void TNodaluAtlasePieAgenta::created() {
    UzstaditFontu(this);
}

// Lists the departments and ticks those named in ALTAUTASNODALAS: "7,12," ticks the departments
// with keys 7 and 12. The old items are cleared first, as the dialog is reused.
void TNodaluAtlasePieAgenta::Aizpildit() {
    chkAtlasNodalas->clear();
    const QList<qint64> atzimetas = PieejamoNodaluAtslegas(ALTAUTASNODALAS);
    // Departments with FLAG_3D 'T' are left out. Null needs its own test, because the comparison
    // with 'T' alone would drop those rows too.
    db::Query q(*Sesija.ZOVADE_DB,
                QStringLiteral(
                    "SELECT ISN, GNOS FROM N_DEPART WHERE FLAG_3D IS NULL OR FLAG_3D <> 'T' ORDER BY GNOS"));
    for (q.open(); !q.eof(); q.next()) {
        auto* i = new QListWidgetItem(q.field(1).asString(), chkAtlasNodalas);
        i->setData(Qt::UserRole, q.field(0).asInt64());
        i->setFlags(i->flags() | Qt::ItemIsUserCheckable);
        // Setting a state, even Unchecked, is what makes the item show a check box.
        i->setCheckState(atzimetas.contains(q.field(0).asInt64()) ? Qt::Checked : Qt::Unchecked);
    }
}

// Collects the ticked keys into the text and accepts. With nothing ticked the text is empty.
// Closing the window any other way leaves ALTAUTASNODALAS as it was passed in.
void TNodaluAtlasePieAgenta::AizvertClick() {
    QList<qint64> atslegas;
    // each item carries its own key, so two departments of one name stay apart
    for (int i = 0; i < chkAtlasNodalas->count(); ++i)
        if (chkAtlasNodalas->item(i)->checkState() == Qt::Checked)
            atslegas << chkAtlasNodalas->item(i)->data(Qt::UserRole).toLongLong();
    ALTAUTASNODALAS = PieejamoNodaluTeksts(atslegas);
    accept();
}

// One dialog is kept across calls, so ALTAUTASNODALAS must be set and Aizpildit called before each
// showing.
TNodaluAtlasePieAgenta* CreateNodaluAtlasePieAgenta(QWidget* owner, TMainFormDati& dati) {
    static TNodaluAtlasePieAgenta* NodaluAtlasePieAgenta = nullptr;
    return ui::getOrCreate(NodaluAtlasePieAgenta, owner, dati);
}
