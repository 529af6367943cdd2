/*
 * Keeps the web tab of the goods window in step with the attribute rows of the open card. Showing
 * the tab, or any write, leads to AtjaunotAtributus, which reruns the query by goods number;
 * moving in the grid then leads to RaditAtributu, which copies the current row into the editors.
 * rakstit goes the other way, from the editors through a check to the database and back to a
 * reload. The flag m_pilda is shared by these paths: while it is set, changes made to the combos
 * by code are not taken for the user's typing. A separate memory of marked rows survives changing
 * cards, so attributes can be copied to other goods.
 */
#include "Klasifikatori/preces/PrecesWebAtributi.h"
#include "Klasifikatori/preces/PrecesForm.h"
#include "Klasifikatori/preces/PrecesPogas.h"
#include "Klasifikatori/preces/PrecesUzlimjuLogi.h"
#include "common/data/Kludas.h"
#include "common/data/MainFormDati.h"
#include "common/data/Valodas.h"
#include "platform/core/Error.h"
#include "platform/db/Connection.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Messages.h"
#include "platform/ui/RadioGroup.h"
#include "sesija/Kludas.h"
#include <QAction>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace {

// ZOVADE_DB is dereferenced as it is, so the session must hold an open connection before any
// database work here starts.
db::Connection& atrDb(TMainFormDati& sesija) {
    return *sesija.ZOVADE_DB;
}

// The two keys are plain ASCII, while the default text holds Latvian letters and so is read as
// UTF-8.
QString atrTeksts(const char* forma, const char* atslega, const char* noklusetais) {
    return TranslateLine(QLatin1String(forma), QLatin1String(atslega), QString::fromUtf8(noklusetais));
}

// Clearing an editable combo also empties its edit text and emits change signals, so callers set
// m_pilda first and put the text back where it must stay.
void aizpildit(QComboBox* cmb, const QStringList& saraksts) {
    cmb->clear();
    cmb->addItems(saraksts);
}

} // namespace

// Builds the tab inside a layout that already exists and hooks into the goods window. The window
// must already have its list grid, its page control and its card field maps, because all three are
// used here.
TPrecesWebAtributi::TPrecesWebAtributi(Tn_klprec* logs, QWidget* tabWeb) : QObject(logs), w(logs) {
    auto* grp = new QGroupBox(QStringLiteral("Atribūti/Opcijas"), tabWeb);
    grp->setObjectName(QStringLiteral("grpAtributi"));
    auto* l = new QHBoxLayout(grp);
    grdAtributi = new ui::Grid(grp, QStringLiteral("grdAtributi"));
    // Several rows can be marked at once; Ieliktatmiatribtusopcijas1Click collects these marks.
    grdAtributi->setMultiMark(true);
    grdAtributi->setColumns({{"GRUPAS_ID", "Grup.ID"},
                             {"GrupaGnos", "Grupa"},
                             {"GNOS", "Nosaukums"},
                             {"VERTIBA", "Vērtība"},
                             {"shAtribOpcija", "Atrib/Opcija"},
                             {"OBLIGATS", "Oblig."}});
    l->addWidget(grdAtributi, 1);
    auto* red = new QGridLayout;
    const auto kaste = [&](const QString& vards, const QString& virsraksts, int rinda) {
        auto* c = new QComboBox(grp);
        c->setObjectName(vards);
        c->setEditable(true);
        // Without this, pressing Enter in the editable combo would add the typed text to its list;
        // the lists should hold only what the database queries return.
        c->setInsertPolicy(QComboBox::NoInsert);
        auto* lb = new QLabel(virsraksts, grp);
        lb->setBuddy(c);
        red->addWidget(lb, rinda, 0);
        red->addWidget(c, rinda, 1);
        return c;
    };
    cmbGrupasID = kaste(QStringLiteral("cmbGrupasID"), QStringLiteral("Grupa"), 0);
    // The item takes 52 + 3 + 5 = 60 characters, which leaves two to spare.
    cmbGrupasID->setMinimumContentsLength(62); // the whole "%-52s | %-5s" item
    cmbAtributGnos = kaste(QStringLiteral("cmbAtributGnos"), QStringLiteral("Nosaukums"), 1);
    // The first value keeps the bare name and the rest are numbered from 2: k = 1 gives
    // cmbAtributVertiba2, "2. vērtība" and grid row 3.
    for (int k = 0; k < 5; ++k)
        cmbAtributVertiba[k] = kaste(
            k == 0 ? QStringLiteral("cmbAtributVertiba") : QStringLiteral("cmbAtributVertiba%1").arg(k + 1),
            k == 0 ? QStringLiteral("Vērtība") : QStringLiteral("%1. vērtība").arg(k + 1), 2 + k);
    rdAtribOpcija = new ui::RadioGroup(grp, QStringLiteral("rdAtribOpcija"), QString(),
                                       {QStringLiteral("Atribūts"), QStringLiteral("Opcija")}, 2);
    rdAtribOpcija->setItemIndex(0);
    red->addWidget(rdAtribOpcija, 7, 0, 1, 2);
    chkAtributsObligats = new QCheckBox(QStringLiteral("Obligāts"), grp);
    chkAtributsObligats->setObjectName(QStringLiteral("chkAtributsObligats"));
    red->addWidget(chkAtributsObligats, 8, 0, 1, 2);
    auto* pogas = new QHBoxLayout;
    const auto poga = [&](const char* vards, const QString& teksts) {
        auto* b = new QPushButton(teksts, grp);
        b->setObjectName(QLatin1String(vards));
        // In a dialog Qt makes push buttons auto-default, so Enter in an editor could press one
        // and write or delete a row.
        b->setAutoDefault(false);
        pogas->addWidget(b);
        return b;
    };
    btAddAtributs = poga("btAddAtributs", QStringLiteral("Jauns"));
    btSaveAtrib = poga("btSaveAtrib", QStringLiteral("Saglabāt"));
    btDelAtributs = poga("btDelAtributs", QStringLiteral("Dzēst"));
    red->addLayout(pogas, 9, 0, 1, 2);
    red->setRowStretch(10, 1);
    l->addLayout(red);
    btSaveWWW = new QPushButton(QStringLiteral("&Saglabāt"), tabWeb);
    btSaveWWW->setObjectName(QStringLiteral("btSaveWWW"));
    btSaveWWW->setAutoDefault(false);
    // the goods row's web flags, SEO text and the NEW and SALE marks with their end dates, loaded
    // and stored with the card; the marks on a row of their own, so the tab is no wider than the list
    auto* karogi = new QHBoxLayout;
    auto* zimes = new QHBoxLayout;
    // The column name serves both as object name and as key in the card's map, so it must match
    // the goods row's column exactly.
    const auto pazime = [&](const char* kol, const char* teksts, QHBoxLayout* rinda) {
        auto* b = new QCheckBox(QString::fromUtf8(teksts), tabWeb);
        b->setObjectName(QLatin1String(kol));
        w->KartesPazimes.insert(QLatin1String(kol), b);
        rinda->addWidget(b);
    };
    // Here the object name and the column differ, and the map is keyed by the column.
    const auto datums = [&](const char* vards, const char* kolonna) {
        auto* d = new QDateEdit(tabWeb);
        d->setObjectName(QLatin1String(vards));
        d->setMinimumDate(QDate(1900, 1, 1));
        d->setSpecialValueText(QStringLiteral(" ")); // the minimum stands for no date
        d->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
        d->setCalendarPopup(true);
        // A new QDateEdit starts at a real date, so it is moved to the minimum to show as blank
        // until a card is loaded.
        d->setDate(d->minimumDate());
        w->KartesDatumi.insert(QLatin1String(kolonna), d);
        zimes->addWidget(d);
        return d;
    };
    pazime("WEBFLAG2", "Uz WWW autorizēto daļu", karogi);
    pazime("WWW_ARI0", "Uz WWW sūtīt arī ar 0 atlikumu", karogi);
    pazime("WEB_NEW", "NEW līdz :", zimes);
    dtNewLidz = datums("dtNewLidz", "WEB_NEW_DATLIDZ");
    zimes->addSpacing(20);
    pazime("WEB_SALE", "SALE līdz (10.cena):", zimes);
    dtSaleLidz = datums("dtSaleLidz", "WEB_SALE_DATLIDZ");
    zimes->addStretch(1);
    auto* seo = new QLineEdit(tabWeb);
    seo->setObjectName(QStringLiteral("WWW_SEO"));
    w->KartesLauki.insert(QStringLiteral("WWW_SEO"), seo);
    auto* seoL = new QLabel(QStringLiteral("Web SEO"), tabWeb);
    seoL->setBuddy(seo);
    karogi->addWidget(seoL);
    karogi->addWidget(seo, 1);
    // The rows go in at the top first. The count is then taken afresh, so the group lands just
    // before the last item, which is the button row that receives btSaveWWW below.
    if (auto* v = qobject_cast<QBoxLayout*>(tabWeb->layout())) {
        v->insertLayout(0, karogi);
        v->insertLayout(1, zimes);
        v->insertWidget(v->count() - 1, grp);
        // beside the picture and comment buttons, before their closing stretch
        if (auto* apaksa = qobject_cast<QBoxLayout*>(v->itemAt(v->count() - 1)->layout()))
            apaksa->insertWidget(apaksa->count() - 1, btSaveWWW);
    }
    connect(btSaveWWW, &QPushButton::clicked, this, [this] { w->btSaveDatiClick(); });

    qAtributi.setKeyField(QStringLiteral("ISN"));
    qAtributi.addCalcField(QStringLiteral("shAtribOpcija"), db::FieldType::Text, 10);
    qAtributi.addCalcField(QStringLiteral("GrupaGnos"), db::FieldType::Text, 50);
    // Both columns are worked out per row and never stored: any non-zero ATRIBUTS_OPCIJA reads
    // "Opc.", zero reads "Atrib.". The group name comes from m_saraksts, which therefore has to be
    // loaded before the set is opened.
    qAtributi.onCalcFields = [this](db::DataSet& ds) {
        ds.field(u"shAtribOpcija")
            .setValue(ds.field(u"ATRIBUTS_OPCIJA").asInt() != 0 ? QStringLiteral("Opc.")
                                                                : QStringLiteral("Atrib."));
        ds.field(u"GrupaGnos")
            .setValue(AtributuGrupasNosaukums(m_saraksts, ds.field(u"GRUPAS_ID").asString()));
    };
    qAtributi.afterScroll = [this](db::DataSet&) { RaditAtributu(); };

    // Fires on typing as well as on choosing from the list, so the value lists follow the name at
    // each change.
    connect(cmbAtributGnos, &QComboBox::editTextChanged, this, [this] { cmbAtributGnosChange(); });
    // a chosen group, by mouse or keys; the editor's own fills are not choices
    connect(cmbGrupasID, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (!m_pilda && i >= 0) cmbGrupasIDChange();
    });
    connect(btAddAtributs, &QPushButton::clicked, this, [this] { btAddAtributsClick(); });
    connect(btSaveAtrib, &QPushButton::clicked, this, [this] { btSaveAtribClick(); });
    connect(btDelAtributs, &QPushButton::clicked, this, [this] { btDelAtributsClick(); });

    Ieliktatmiatribtusopcijas1 = precuDarbiba(w->grdN_KLPREC, "Ieliktatmiatribtusopcijas1",
                                              QStringLiteral("Ielikt atmiņā atribūtus/opcijas"));
    ekoaipreceipievienotatmiieliktosatribtusopcijas1 =
        precuDarbiba(w->grdN_KLPREC, "ekoaipreceipievienotatmiieliktosatribtusopcijas1",
                     QStringLiteral("Iezīmētajām precēm pievienot atmiņā ieliktos atribūtus/opcijas"));
    connect(Ieliktatmiatribtusopcijas1, &QAction::triggered, this,
            [this] { Ieliktatmiatribtusopcijas1Click(); });
    connect(ekoaipreceipievienotatmiieliktosatribtusopcijas1, &QAction::triggered, this,
            [this] { ekoaipreceipievienotatmiieliktosatribtusopcijas1Click(); });
    // The attributes are queried when the tab comes to the front, not while the user browses cards
    // on other pages.
    connect(w->Lappuses, &QTabWidget::currentChanged, this, [this, tabWeb](int i) {
        if (w->Lappuses->widget(i) == tabWeb) tabWebShow();
    });
    // Has to stay last, as it touches buttons and the data set prepared above.
    iestatitPogas();
}

// Zero stands for no open card; iestatitPogas relies on it to keep the attribute buttons off.
qint64 TPrecesWebAtributi::prece() const {
    return w->KarteAtverta ? w->Karte.isn() : 0;
}

// Besides reloading, this paints the comment button's text red when the card has a WWW_COMENT. The
// normal colour is set back explicitly, or red would linger from the previous card.
void TPrecesWebAtributi::tabWebShow() {
    AtjaunotAtributus();
    QPushButton* b = w->Uzlimes->btE_Koment;
    QPalette p = b->palette();
    p.setColor(QPalette::ButtonText, w->KarteAtverta && !w->Karte.t(QStringLiteral("WWW_COMENT")).isEmpty()
                                         ? QColor(Qt::red)
                                         : w->palette().color(QPalette::WindowText));
    b->setPalette(p);
}

// Covers only the copying action, which writes to other goods; putting attributes into memory
// changes no data and needs no right.
void TPrecesWebAtributi::IestatitTiesibas() {
    ekoaipreceipievienotatmiieliktosatribtusopcijas1->setEnabled(w->TiesLabotZovade);
}

// Saving the card and editing attributes follow different rules. A user who may only create goods
// gets btSaveWWW on a new card, yet the three attribute buttons need the editing right and a goods
// number above zero. Saving and deleting also need a current row.
void TPrecesWebAtributi::iestatitPogas() {
    btSaveWWW->setEnabled(w->KarteAtverta && (w->TiesLabotZovade || (w->TiesJaunaPrece && w->Karte.jauna)));
    const bool drikst = w->TiesLabotZovade && prece() > 0;
    const bool irRinda = qAtributi.active() && !qAtributi.isEmpty();
    btAddAtributs->setEnabled(drikst);
    btSaveAtrib->setEnabled(drikst && irRinda);
    btDelAtributs->setEnabled(drikst && irRinda);
}

// Reloads everything for the current card. The order matters: the set is closed before its
// connection, SQL and parameter change, and the group list is read before opening because the
// calculated group name uses it.
void TPrecesWebAtributi::AtjaunotAtributus() {
    try {
        db::Connection& c = atrDb(w->Sesija);
        qAtributi.close();
        qAtributi.setConnection(c);
        m_saraksts = AtributuGrupuSaraksts(c);
        qAtributi.setSelectSql(QStringLiteral(
            "SELECT ISN, GRUPAS_ID, GNOS, VERTIBA, VERTIBA2, VERTIBA3, VERTIBA4, VERTIBA5, ATRIBUTS_OPCIJA, "
            "OBLIGATS FROM O_ATRIBUTI WHERE ISPRECE = :ISPRECE ORDER BY GRUPAS_ID, GNOS, VERTIBA"));
        qAtributi.setParam(QStringLiteral("ISPRECE"), prece());
        // Refilling the name combo changes its text; without the flag that would start value
        // queries for a passing state.
        m_pilda = true;
        aizpildit(cmbAtributGnos, AtributuNosaukumi(c));
        m_pilda = false;
        qAtributi.open();
        // The same data set object is reopened each time, so the grid is bound once only.
        if (!grdAtributi->dataSet()) grdAtributi->bind(qAtributi);
        // Called outright so the editors are also refreshed, or emptied, when the card has no
        // rows.
        RaditAtributu();
    } catch (const std::exception& e) {
        // An exception may have come between setting and clearing the flag; left set, it would
        // keep the editors from following the grid.
        m_pilda = false;
        MyErrorHandle(w->Sesija, QStringLiteral("AtjaunotAtributus"), QString::fromUtf8(e.what()));
    }
    // Outside the try, so the buttons match the state of the set after a failure too.
    iestatitPogas();
}

// Offers values for the name now in cmbAtributGnos, so that text has to be set first. Value slots
// are numbered from 1 in the query, hence k + 1. What the user had typed is kept across the
// refill; callers set m_pilda around it.
void TPrecesWebAtributi::aizpilditVertibas() {
    db::Connection& c = atrDb(w->Sesija);
    const QString gnos = cmbAtributGnos->currentText();
    for (int k = 0; k < 5; ++k) {
        const QString bija = cmbAtributVertiba[k]->currentText();
        aizpildit(cmbAtributVertiba[k], AtributaVertibas(c, gnos, k + 1));
        cmbAtributVertiba[k]->setEditText(bija);
    }
}

// Copies the current row into the editors, or blanks them when there is none. The name goes in
// first because the value lists depend on it, and the row's own values follow because the refill
// keeps the old texts.
void TPrecesWebAtributi::RaditAtributu() {
    if (m_pilda) return;
    m_pilda = true;
    try {
        const bool ir = qAtributi.active() && !qAtributi.isEmpty();
        db::DataSet& ds = qAtributi;
        cmbAtributGnos->setEditText(ir ? ds.field(u"GNOS").asString() : QString());
        aizpilditVertibas();
        static const char16_t* const kol[5] = {u"VERTIBA", u"VERTIBA2", u"VERTIBA3", u"VERTIBA4",
                                               u"VERTIBA5"};
        for (int k = 0; k < 5; ++k)
            cmbAtributVertiba[k]->setEditText(ir ? ds.field(QStringView(kol[k])).asString() : QString());
        rdAtribOpcija->setItemIndex(ir && ds.field(u"ATRIBUTS_OPCIJA").asInt() != 0 ? 1 : 0);
        // Trimmed, so a padded "T" still ticks the box; anything else leaves it clear.
        chkAtributsObligats->setChecked(ir &&
                                        ds.field(u"OBLIGATS").asString().trimmed() == QLatin1String("T"));
        cmbGrupasID->clear();
        const QString id = ir ? ds.field(u"GRUPAS_ID").asString().trimmed() : QString();
        int izvele = -1;
        // The groups are read again for each row shown, so the combo reflects the database and not
        // the list cached for the grid.
        for (const AtributuGrupa& g : AtributuGrupas(AtributuGrupuSaraksts(atrDb(w->Sesija)))) {
            // The count before adding is the index the item will get: a match on the third group
            // gives 2. The first match wins, and an empty id matches nothing.
            if (izvele < 0 && g.id.trimmed() == id && !id.isEmpty()) izvele = cmbGrupasID->count();
            cmbGrupasID->addItem(AtributuGrupasTeksts(g));
        }
        // Qt selects the first item added to an empty combo, so -1 must be set too, or a row with
        // no known group would show the first one.
        cmbGrupasID->setCurrentIndex(izvele);
        // an id the list does not hold is shown as it is, so saving keeps it
        if (izvele < 0) cmbGrupasID->setEditText(id);
    } catch (const std::exception& e) {
        MyErrorHandle(w->Sesija, QStringLiteral("RaditAtributu"), QString::fromUtf8(e.what()));
    }
    m_pilda = false;
    iestatitPogas();
}

// Runs for the user's changes and for the name set by cmbGrupasIDChange; the flag stops it while
// code is filling the editors.
void TPrecesWebAtributi::cmbAtributGnosChange() {
    if (m_pilda) return;
    m_pilda = true;
    try {
        aizpilditVertibas();
    } catch (const std::exception& e) {
        MyErrorHandle(w->Sesija, QStringLiteral("cmbAtributGnosChange"), QString::fromUtf8(e.what()));
    }
    m_pilda = false;
}

// Takes the part before the first bar as the attribute name, so "Krāsa      | 12" gives "Krāsa".
// Setting that text in turn refreshes the value lists through cmbAtributGnosChange.
void TPrecesWebAtributi::cmbGrupasIDChange() {
    const QString t = cmbGrupasID->currentText();
    const qsizetype i = t.indexOf(QLatin1Char('|'));
    cmbAtributGnos->setEditText((i < 0 ? t : t.left(i)).trimmed());
}

// Shared by adding and saving. The editors are read into r before anything else, since the later
// reload overwrites them with the row from the database.
void TPrecesWebAtributi::rakstit(bool jauns) {
    AtributaRinda r;
    // The row number is taken only when changing an existing row; a new one goes in with 0.
    r.isn = !jauns && qAtributi.active() && !qAtributi.isEmpty() ? qAtributi.field(u"ISN").asInt64() : 0;
    r.grupasId = AtributuGrupasId(cmbGrupasID->currentText());
    r.gnos = cmbAtributGnos->currentText();
    for (int k = 0; k < 5; ++k)
        r.vertibas[k] = cmbAtributVertiba[k]->currentText();
    r.atributsOpcija = rdAtribOpcija->itemIndex() == 1 ? 1 : 0;
    r.obligats = chkAtributsObligats->isChecked();
    // A message from the check ends the call before the database is touched, and the editors keep
    // what was typed so it can be corrected.
    const AtributaParbaude p = ParbauditAtributu(prece(), r, jauns);
    if (!p.zina.isEmpty()) {
        ui::msg().show(p.zina);
        if (p.fokuss == AtributaLauks::Grupa) cmbGrupasID->setFocus();
        if (p.fokuss == AtributaLauks::Vertiba) cmbAtributVertiba[0]->setFocus();
        return;
    }
    try {
        const qint64 isn = SaglabatAtributu(atrDb(w->Sesija), prece(), r, jauns, w->Sesija.LietotajaDati());
        AtjaunotAtributus();
        // Reloading loses the grid position, so the written row is found again by the number the
        // save returned.
        qAtributi.locate(u"ISN", isn);
    } catch (const core::Error& e) {
        // A core::Error carries a message meant for the user and is shown as it is; other
        // exceptions go to the common error handler.
        ui::msg().show(e.message());
    } catch (const std::exception& e) {
        MyErrorHandle(w->Sesija, QStringLiteral("InsertAtributsDB"), QString::fromUtf8(e.what()));
    }
}

void TPrecesWebAtributi::btAddAtributsClick() {
    rakstit(true);
}

void TPrecesWebAtributi::btSaveAtribClick() {
    rakstit(false);
}

// Deletes the current row only; marks in the grid play no part here. No is the default answer, and
// anything but Yes leaves the row in place.
void TPrecesWebAtributi::btDelAtributsClick() {
    if (!qAtributi.active() || qAtributi.isEmpty())
        return ui::msg().show(atrTeksts("Parcenosana", "BtDeleteClick1", "Nav datu, ko dzēst !!!"));
    if (ui::msg().ask(
            atrTeksts("n_klprec", "BtDeleteAtributsQ1", "Vai tiešām vēlaties dzēst atribūtu/opciju ?"),
            atrTeksts("AgentiSar", "btDeleteClickQ1", "DZĒŠANAS PAZIŅOJUMS"), ui::Yes | ui::No, ui::No,
            ui::Icon::Question) != ui::Yes)
        return;
    try {
        DzestAtributu(atrDb(w->Sesija), qAtributi.field(u"ISN").asInt64(), w->Sesija.LietotajaDati());
        AtjaunotAtributus();
    } catch (const std::exception& e) {
        MyErrorHandle(w->Sesija, QStringLiteral("btDelAtributsClick"), QString::fromUtf8(e.what()));
    }
}

void TPrecesWebAtributi::Ieliktatmiatribtusopcijas1Click() {
    // Before the first load the grid has no data set, which counts as nothing marked.
    const std::vector<qint64> atslegas =
        grdAtributi->dataSet() ? grdAtributi->markedKeys() : std::vector<qint64>{};
    if (atslegas.empty())
        return ui::msg().show(atrTeksts("n_klprec", "Ieliktatmiatribtusopcijas1Click",
                                        "Atribūtu/Opciju iezīmēšana jāveic Web šķirklī !!!"));
    // The :: is needed because the member of the same name hides the free function. The new marks
    // replace the earlier memory, they are not added to it.
    AtributuAtmina = ::AtributuAtmina(atslegas);
}

// Needs a filled memory, a non-empty goods list and a confirmed question, checked in that order,
// before anything is written.
void TPrecesWebAtributi::ekoaipreceipievienotatmiieliktosatribtusopcijas1Click() {
    if (AtributuAtmina.trimmed().isEmpty())
        return ui::msg().show(
            atrTeksts("n_klprec", "KopetAtributus1", "Nav ielikta atmiņā neviens atribūts/opcija !!!"));
    db::DataSet& saraksts = w->dati.SqlBrowN_KLPREC;
    if (!saraksts.active() || saraksts.isEmpty())
        return ui::msg().show(atrTeksts("n_klprec", "KopetAtributus2", "Nav zināms uz kuru preci kopēt !!!"));
    if (ui::msg().ask(
            atrTeksts("n_klprec", "KopetAtributusQ1", "Vai tiešām vēlaties kopēt atribūtus/opcijas ?"),
            QStringLiteral("ATRIBŪTU KOPĒŠANA"), ui::Yes | ui::No, ui::No, ui::Icon::Question) != ui::Yes)
        return;
    // Marked goods take precedence over the cursor: with three marked, those three are the targets
    // even if the cursor stands on a fourth. With none marked, the current row is the single
    // target.
    std::vector<qint64> preces = w->grdN_KLPREC->markedKeys();
    if (preces.empty()) preces.push_back(saraksts.field(u"ISN").asInt64());
    try {
        KopetAtributus(atrDb(w->Sesija), AtributuAtmina, preces, w->Sesija.LietotajaDati());
        // The open card may be among the targets, so its grid is reloaded as well.
        AtjaunotAtributus();
    } catch (const core::Error& e) {
        ui::msg().show(e.message());
    } catch (const std::exception& e) {
        MyErrorHandle(w->Sesija, QStringLiteral("KopetAtributus"), QString::fromUtf8(e.what()));
    }
}
