/*
 * Runs the window that lists a period's waybills, moves marked ones to another vehicle and
 * previews four kinds of trip report. AtlasitPavadzimes is the centre: date edits, the selection
 * dialog, activation and a vehicle change all end in it, and it stores the conditions it applied.
 * The trip summary reuses those stored conditions, while the other reports read the selection
 * dialog again through AtskaitesDati. Print forms are made on first use and refilled before each
 * preview. The names and switches are loaded from the registry in the constructor and written back
 * in the destructor.
 */
#include "documents/izrakstisana/piegade/ReisuPieskirsanaForm.h"
#include "common/data/MainFormDati.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/data/Valodas.h"
#include "common/helpers/Datumi.h"
#include "common/logi/Izskats.h"
#include "common/logi/TulkotLogu.h"
#include "dialogs/AtlaseAtskForm.h"
#include "documents/izrakstisana/piegade/PrPavadzKopsavForm.h"
#include "documents/izrakstisana/piegade/PrPavadzimjuKopsavAdresesForm.h"
#include "documents/izrakstisana/piegade/PrPrecuSummaraForm.h"
#include "documents/izrakstisana/piegade/PrReisiSummariForm.h"
#include "platform/core/Clock.h"
#include "platform/core/Error.h"
#include "platform/db/Query.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/FieldSpec.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Messages.h"
#include "platform/ui/RadioGroup.h"
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

// The window's single instance pointer. The destructor sets it back to null, so
// GetReisuPieskirsana is not handed a destroyed window.
TReisuPieskirsana* ReisuPieskirsana = nullptr;

TReisuPieskirsana* GetReisuPieskirsana(QWidget* owner, TMainFormDati& dati) {
    return ui::getOrCreate(ReisuPieskirsana, owner, dati);
}

namespace {

QString atslega() {
    return reg::root() + QStringLiteral("\\AtskPavadz");
}

// One check box: the member that holds it, its object name, its label and its registry value. The
// constructor and rakstitRegistru both walk this table, so a new row is created, loaded and saved
// without further code, given a matching member in the class.
struct Sledzis {
    QCheckBox* TReisuPieskirsana::*lauks;
    const char* vards;
    const char* teksts;
    const char* vertiba;
};
// Labels are read as UTF-8 because of the Latvian letters; object and registry names go through
// QLatin1String and must stay plain ASCII. Renaming a registry value loses the setting saved under
// the old name.
const Sledzis kSledzi[] = {
    {&TReisuPieskirsana::chkParvIepCena, "chkParvIepCena", "Pārviet.cena = iep.cena", "ParvIepCena"},
    {&TReisuPieskirsana::chkStarpsParKlientiem, "chkStarpsParKlientiem", "Starpsum. par klientiem",
     "StarpsParKlientiem"},
    {&TReisuPieskirsana::chkStarpsumPrecGrup, "chkStarpsumPrecGrup", "Starpsum. par preču grupām",
     "StarpsumPrecGrup"},
    {&TReisuPieskirsana::chkGrupetAdreseTikaiSoferus, "chkGrupetAdreseTikaiSoferus",
     "Adr.daļu dalīt tikai šoferos", "GrupetAdreseTikaiSoferus"},
};
// The same arrangement for the text fields, whose contents are handed to the goods and address
// parts as the names they print.
struct Vards {
    QLineEdit* TReisuPieskirsana::*lauks;
    const char* vards;
    const char* etikete;
    const char* vertiba;
};
const Vards kVardi[] = {
    {&TReisuPieskirsana::shNolParzinis, "shNolParzinis", "Noliktavas pārzinis :", "NolParzinis"},
    {&TReisuPieskirsana::shDispecers, "shDispecers", "Dispečers :", "Dispecers"},
    {&TReisuPieskirsana::shPienema, "shPienema", "Pieņēma :", "Pienema"},
};

} // namespace

TReisuPieskirsana::TReisuPieskirsana(QWidget* owner, TMainFormDati& dati)
    : ui::Form(owner, QStringLiteral("ReisuPieskirsana")), Sesija(dati) {
    setWindowTitle(QStringLiteral("Šoferu/Reisu piešķiršana"));
    // Stores the new button in the member passed by reference and also returns it, so a button can
    // be made and placed in a layout in one expression.
    const auto poga = [this](QPushButton*& b, const char* vards, const char* teksts) {
        b = new QPushButton(QString::fromUtf8(teksts), this);
        b->setObjectName(QLatin1String(vards));
        return b;
    };
    grdReisuPieskirsana = new ui::Grid(this, QStringLiteral("grdReisuPieskirsana"));
    // Several rows can be marked at once; btMainitSoferiClick moves all of them in one save.
    grdReisuPieskirsana->setMultiMark(true);
    grdReisuPieskirsana->setMinimumSize(640, 300);

    LaikaPeriods = new QGroupBox(QStringLiteral("Laika periods"), this);
    LaikaPeriods->setObjectName(QStringLiteral("LaikaPeriods"));
    auto* lp = new QHBoxLayout(LaikaPeriods);
    DatumsNo = new QDateEdit(LaikaPeriods);
    DatumsNo->setObjectName(QStringLiteral("DatumsNo"));
    DatumsLidz = new QDateEdit(LaikaPeriods);
    DatumsLidz->setObjectName(QStringLiteral("DatumsLidz"));
    for (QDateEdit* d : {DatumsNo, DatumsLidz}) {
        d->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
        d->setCalendarPopup(true);
        lp->addWidget(d);
        // leaving a date rebuilds the list
        connect(d, &QDateEdit::editingFinished, this, [this] { AtlasitPavadzimes(); });
    }

    auto* masinas = new QGroupBox(QStringLiteral("Šofera/Reisa maiņa"), this);
    masinas->setObjectName(QStringLiteral("grpMasinas"));
    auto* ml = new QHBoxLayout(masinas);
    cmbMasinas = new QComboBox(masinas);
    cmbMasinas->setObjectName(QStringLiteral("cmbMasinas"));
    cmbMasinas->setMinimumWidth(200);
    ml->addWidget(cmbMasinas, 1);
    ml->addWidget(poga(btMainitSoferi, "btMainitSoferi", "Mainīt šoferi/reisu"));

    auto* vardi = new QGridLayout;
    int r = 0;
    for (const Vards& v : kVardi) {
        // A reference to the member itself, so the field made by addFields lands in the class. It
        // has to exist before setBuddy and addWidget use it.
        QLineEdit*& e = this->*v.lauks;
        ui::addFields(this, {{&e, v.vards}});
        auto* l = new QLabel(QString::fromUtf8(v.etikete), this);
        l->setBuddy(e);
        vardi->addWidget(l, r, 0);
        vardi->addWidget(e, r++, 1);
    }
    auto* sledzi = new QVBoxLayout;
    for (const Sledzis& s : kSledzi) {
        auto* b = new QCheckBox(QString::fromUtf8(s.teksts), this);
        b->setObjectName(QLatin1String(s.vards));
        this->*s.lauks = b;
        sledzi->addWidget(b);
    }
    // The order of the items is the coding of ReisuAtskaitesDati::Apstiprinatas: 0 all, 1 approved
    // only, 2 unapproved only. Reordering them would change what the reports select.
    ApstiprNeapstipr = new ui::RadioGroup(this, QStringLiteral("ApstiprNeapstipr"),
                                          QStringLiteral("Aptiprināts/Neapstiprināts"),
                                          {QStringLiteral("Visas"), QStringLiteral("Tikai apstiprinātās"),
                                           QStringLiteral("Tikai neapstiprinātās")});
    ApstiprNeapstipr->setItemIndex(0);

    auto* atskaites = new QVBoxLayout;
    atskaites->addWidget(poga(btAtlase, "btAtlase", "&Atlase/Kārtošana"));
    atskaites->addWidget(poga(btAtskIzversta, "btAtskIzversta", "Atskaite (izvērtā)"));
    atskaites->addWidget(poga(btKopsavilk, "btKopsavilk", "Kopsavilkums"));
    atskaites->addWidget(poga(btSummaraParPrecem, "btSummaraParPrecem", "Summārā par precēm"));
    atskaites->addWidget(poga(btTikaiAdreses, "btTikaiAdreses", "Tikai adrešu daļa"));
    atskaites->addStretch(1);

    // Three rows from top to bottom: period and vehicle change, then the grid with the report
    // buttons beside it, then names, switches and the approval choice. Only the middle row takes
    // extra height.
    auto* augsa = new QHBoxLayout;
    augsa->addWidget(LaikaPeriods);
    augsa->addWidget(masinas, 1);
    auto* apaksa = new QHBoxLayout;
    apaksa->addLayout(vardi, 1);
    apaksa->addLayout(sledzi);
    apaksa->addWidget(ApstiprNeapstipr);
    auto* vidus = new QHBoxLayout;
    vidus->addWidget(grdReisuPieskirsana, 1);
    vidus->addLayout(atskaites);
    auto* l = new QVBoxLayout(this);
    l->addLayout(augsa);
    l->addLayout(vidus, 1);
    l->addLayout(apaksa);

    connect(btAtlase, &QPushButton::clicked, this, [this] { btAtlaseClick(); });
    connect(btMainitSoferi, &QPushButton::clicked, this, [this] { btMainitSoferiClick(); });
    connect(btKopsavilk, &QPushButton::clicked, this, [this] { btKopsavilkClick(); });
    connect(btTikaiAdreses, &QPushButton::clicked, this, [this] { btTikaiAdresesClick(); });
    PavKopsav.title = QStringLiteral("PAVADZIMJU KOPSAVILKUMS");
    connect(btAtskIzversta, &QPushButton::clicked, this, [this] { btAtskIzverstaClick(); });
    connect(btSummaraParPrecem, &QPushButton::clicked, this, [this] { btSummaraParPrecemClick(); });

    reg::RegKey k;
    // the key is shared with the waybill reports and not made here; a missing value leaves the default
    if (k.openKey(atslega(), false)) {
        for (const Vards& v : kVardi)
            if (k.valueExists(QLatin1String(v.vertiba)))
                (this->*v.lauks)->setText(k.readString(QLatin1String(v.vertiba)));
        for (const Sledzis& s : kSledzi)
            if (k.valueExists(QLatin1String(s.vertiba)))
                (this->*s.lauks)->setChecked(k.readBool(QLatin1String(s.vertiba)));
    }
    // setDate does not emit editingFinished, so setting the period here builds no list; that waits
    // for activated(). The end is the start plus one month: from 1 May it is 1 June, and the list
    // query includes both days.
    const QDate sodien = core::today();
    DatumsNo->setDate(MenesaPirmaDiena(sodien));
    DatumsLidz->setDate(MenesaPirmaDiena(sodien).addMonths(1));

    // Without a database the data set gets no connection, and AtlasitPavadzimes and masinuSaraksts
    // then return at once. Translation comes after all the widgets above exist, so that it can
    // reach them.
    if (Sesija.ZOVADE_DB) {
        Pavadzimes.setConnection(*Sesija.ZOVADE_DB);
        RaditAtlaseAtsk(this, *Sesija.ZOVADE_DB, Sesija.LietotajaDati());
        TranslateForm(this);
    }
    UzstaditFontu(this);
}

// The child widgets are still alive here, since QWidget deletes them only after this body has run;
// that is why the fields can still be read for the registry.
TReisuPieskirsana::~TReisuPieskirsana() {
    rakstitRegistru();
    if (ReisuPieskirsana == this) ReisuPieskirsana = nullptr;
}

void TReisuPieskirsana::rakstitRegistru() const {
    reg::RegKey k;
    // Unlike the constructor, this passes true so that the key is made when it is absent. If it
    // can't be opened the settings are dropped silently, as a destructor has nobody to report to.
    if (!k.openKey(atslega(), true)) return;
    for (const Vards& v : kVardi)
        k.writeString(QLatin1String(v.vertiba), (this->*v.lauks)->text());
    for (const Sledzis& s : kSledzi)
        k.writeBool(QLatin1String(s.vertiba), (this->*s.lauks)->isChecked());
}

// Vehicles are reloaded before the list. The button state is only a convenience for the user:
// MainitReisu asks for the same right again before it writes.
void TReisuPieskirsana::activated() {
    // the trip's vehicle and driver are written onto the sales waybills
    btMainitSoferi->setEnabled(
        VarRakstit(Sesija.LietotajaDati(), RakstitajaVeids::Izrakstisana, Darbiba::Labot));
    masinuSaraksts();
    AtlasitPavadzimes();
}

void TReisuPieskirsana::masinuSaraksts() {
    if (!Sesija.ZOVADE_DB) return;
    // The choice is remembered by key, not by position, because the refilled list may have rows
    // added or removed.
    const qint64 izveleta = cmbMasinas->currentData().toLongLong();
    cmbMasinas->clear();
    // the first item is "nothing chosen" (key 0)
    cmbMasinas->addItem(QString(), 0);
    db::Query q(*Sesija.ZOVADE_DB, QStringLiteral("SELECT ISN, GNOS FROM N_MASINA ORDER BY GNOS"));
    for (q.open(); !q.eof(); q.next())
        cmbMasinas->addItem(q.field(1).asString().trimmed(), q.field(0).asInt64());
    // findData gives -1 when the remembered vehicle is no longer there, and max turns that into 0,
    // the blank item. The user then has to choose again instead of getting a neighbouring vehicle.
    cmbMasinas->setCurrentIndex(std::max(0, cmbMasinas->findData(izveleta)));
}

// Rebuilds the list from the current dates and selection. It also records the conditions for the
// trip summary, so anything that changes the selection should end here, or the summary would
// follow an older list.
void TReisuPieskirsana::AtlasitPavadzimes() {
    if (!Pavadzimes.connection()) return;
    // Until the selection dialog has been used through its button, null is passed and the list has
    // no conditions beyond the period. ParvWhere goes in and comes back: when transfers are left
    // out it returns unchanged, and m_arParvietojumiem tells that it is not in use.
    const ReisuSaraksts s = ReisuSarakstaVaicajums(
        DatumsNo->date(), DatumsLidz->date(),
        m_arAtlasi ? RaditAtlaseAtsk(this, *Sesija.ZOVADE_DB, Sesija.LietotajaDati()) : nullptr, ParvWhere);
    PavadzWhere = s.pavadzWhere;
    ParvWhere = s.parvWhere;
    m_arParvietojumiem = s.arParvietojumiem;
    // Closed before the SQL changes, and the old parameters are cleared because the next query may
    // have fewer of them, for example none for transfers.
    Pavadzimes.close();
    Pavadzimes.setSelectSql(s.sql);
    Pavadzimes.clearParams();
    for (const auto& [vards, v] : s.params.items())
        Pavadzimes.setParam(vards, v);
    Pavadzimes.setKeyField(QStringLiteral("ISN"));
    Pavadzimes.open();
    // bound with its columns at once, so the layout kept from the last run finds them
    if (!grdReisuPieskirsana->dataSet()) {
        // bound after the window translated itself: the titles are looked up here
        grdReisuPieskirsana->bind(
            Pavadzimes, TulkotasKolonnas(objectName(), QStringLiteral("grdReisuPieskirsana"),
                                         {{QStringLiteral("DATUMS"), QStringLiteral("Datums"), 80},
                                          {QStringLiteral("MASINA"), QStringLiteral("Mašīna"), 120},
                                          {QStringLiteral("AGENTS"), QStringLiteral("Aģents"), 110},
                                          {QStringLiteral("KLIENTS"), QStringLiteral("Klients"), 160},
                                          {QStringLiteral("NR_PAVADZ"), QStringLiteral("P/Z numurs"), 90},
                                          {QStringLiteral("KOPSUMMA"), QStringLiteral("Summa"), 80, 0,
                                           QStringLiteral("#0.00")}}));
    }
}

void TReisuPieskirsana::btAtlaseClick() {
    TAtlaseAtsk* a = RaditAtlaseAtsk(this, *Sesija.ZOVADE_DB, Sesija.LietotajaDati());
    // The dialog serves other callers too, so all pages are hidden first and only the five that
    // the trip queries have conditions for are shown.
    a->PaslepptVisasLapas();
    for (QWidget* lapa : {a->Nodalas, a->Klienti, a->KlientuGrupas, a->Agenti, a->Masinas})
        a->RaditLapu(lapa);
    a->showModal(this);
    // Set however the dialog was closed, as the result of showModal is not read. It is never
    // reset, so from here on the list and the reports use the dialog's conditions.
    m_arAtlasi = true;
    AtlasitPavadzimes();
}

// Checks the target vehicle, then the rows, and moves them in one call. Each failed check shows
// its message and leaves the list and the marks alone.
void TReisuPieskirsana::btMainitSoferiClick() {
    const qint64 masina = cmbMasinas->currentData().toLongLong();
    // The blank item carries key 0, and a combo box with no current item also yields 0, so both
    // count as nothing chosen.
    if (masina <= 0) {
        ui::msg().show(TranslateLine(QStringLiteral("ReisuPieskirsana"),
                                     QStringLiteral("btMainitSoferiClick1"),
                                     QStringLiteral("Nav izvēlēts šoferis/reiss uz kuru mainīt !!!")));
        return;
    }
    // The marked rows, or the current row when none is marked; empty when there is neither, as in
    // an empty list.
    const std::vector<int> rindas = grdReisuPieskirsana->markedOrCurrentRows();
    if (rindas.empty()) {
        ui::msg().show(TranslateLine(QStringLiteral("ReisuPieskirsana"),
                                     QStringLiteral("btMainitSoferiClick2"),
                                     QStringLiteral("Nav izvēlētas pavadzīmes kurām mainīt šoferi/reisu")));
        return;
    }
    // The values are copied out of the data set before the update. FLAG has to travel with ISN,
    // since the number alone does not say whether it belongs to O_PAVOUT or O_PARPAV.
    std::vector<ReisaDokuments> d;
    for (int r : rindas)
        d.push_back({Pavadzimes.value(r, u"ISN").toInt64(), int(Pavadzimes.value(r, u"FLAG").toInt64()),
                     Pavadzimes.value(r, u"NR_PAVADZ").toString(),
                     Pavadzimes.value(r, u"DATUMS").toDateTime().date()});
    try {
        MainitReisu(*Sesija.ZOVADE_DB, Sesija, d, masina);
    } catch (const core::Error& e) {
        ui::msg().show(TranslateLine(QStringLiteral("ReisuPieskirsana"), QStringLiteral("SoferisNeizdevas1"),
                                     QStringLiteral("Šoferi/reisu nomainīt neizdevās, nekas nav mainīts: %1"),
                                     {e.message()}));
    }
    // Run after success and failure alike, so the grid shows what the database now holds.
    AtlasitPavadzimes();
}

// Joins the translated text and the period, for example "REISI - SUMMĀRĀ 01.05.2024-01.06.2024".
// The dates are read from the fields at the moment of the call.
QString TReisuPieskirsana::AtskaitesVirsraksts(const QString& atslega, const QString& teksts) const {
    const QString f = QStringLiteral("dd.MM.yyyy");
    return TranslateLine(QStringLiteral("TReisuPieskirsana"), atslega, teksts) + u' ' +
           DatumsNo->date().toString(f) + u'-' + DatumsLidz->date().toString(f);
}

// Makes the form on the first call and returns the same one later. The pointer is borrowed: the
// unique_ptr member owns it for the life of the window. The firm is set on every call, so a form
// made earlier still prints the current one. It dereferences ZOVADE_DB, so a connection is
// required.
template <class T> T* TReisuPieskirsana::forma(std::unique_ptr<T>& f) {
    if (!f) f = std::make_unique<T>(*Sesija.ZOVADE_DB);
    f->Firma = Sesija.ISIORGNOS;
    return f.get();
}

void TReisuPieskirsana::btKopsavilkClick() {
    TPrReisiSummari* f = forma(m_reisiSummari);
    ReisuAtskaitesDati& d = f->Dati;
    // The form is reused, so its data is reset first; otherwise values from the previous preview
    // would remain in the fields not set below.
    d = {};
    // the conditions of the last list build, transfers only when that list had them
    d.PavadzWhere = PavadzWhere;
    d.ParvWhere = ParvWhere;
    d.ArParvietojumiem = m_arParvietojumiem;
    d.DatumsNo = DatumsNo->date();
    d.DatumsLidz = DatumsLidz->date();
    // An item index of -1, no item selected, becomes 0 and means all waybills; 1 and 2 pass
    // through unchanged.
    d.Apstiprinatas = std::max(0, ApstiprNeapstipr->itemIndex());
    d.ParvIepCena = chkParvIepCena->isChecked();
    f->QuickRep1.title =
        AtskaitesVirsraksts(QStringLiteral("btKopsavilkClick1"), QStringLiteral("REISI - SUMMĀRĀ"));
    f->QuickRep1.preview(this);
}

// Leaves PavadzWhere, ParvWhere and ArParvietojumiem at their defaults, since those carry the trip
// summary's conditions. If the selection dialog has not been used yet, every condition stays empty
// and only the period, the approval choice and the switches limit or shape the report.
ReisuAtskaitesDati TReisuPieskirsana::AtskaitesDati() {
    ReisuAtskaitesDati d;
    if (m_arAtlasi) {
        const TAtlaseAtsk* a = RaditAtlaseAtsk(this, *Sesija.ZOVADE_DB, Sesija.LietotajaDati());
        d.NodalasWhere = a->NodalaPavoutWhere;
        d.KlientiWhere = a->KlientsPavoutWhere;
        d.KlGrupasWhere = a->KlGrupaWhere;
        d.AgentiWhere = a->AgentsPavoutWhere;
        d.MasinasWhere = a->MasinaPavoutWhere;
        d.ParvNodalasWhere = a->NodalaUzWhere;
        d.ParvMasinasWhere = a->MasinaParpavWhere;
    }
    d.DatumsNo = DatumsNo->date();
    d.DatumsLidz = DatumsLidz->date();
    d.Apstiprinatas = std::max(0, ApstiprNeapstipr->itemIndex());
    d.ParvIepCena = chkParvIepCena->isChecked();
    d.StarpsumPrecGrup = chkStarpsumPrecGrup->isChecked();
    d.GrupetAdreseTikaiSoferus = chkGrupetAdreseTikaiSoferus->isChecked();
    return d;
}

// Fills the address part without previewing it, so it can be shown alone or as the second half of
// the composite. `atslega` is the translation key of the title, which differs between those two
// uses. Both share one form, so everything is set again on each call.
TPrPavadzimjuKopsavAdreses* TReisuPieskirsana::adresuDala(const QString& atslega) {
    TPrPavadzimjuKopsavAdreses* f = forma(m_adresuDala);
    f->Dati = AtskaitesDati();
    f->StarpsParKlientiem = chkStarpsParKlientiem->isChecked();
    f->NolParzinis = shNolParzinis->text();
    f->Dispecers = shDispecers->text();
    f->Pienema = shPienema->text();
    f->QuickRep1.title = AtskaitesVirsraksts(
        atslega, QStringLiteral("PAVADZĪMJU KOPSAVILKUMS (ADREŠU DAĻA) par laika periodu"));
    return f;
}

void TReisuPieskirsana::btAtskIzverstaClick() {
    TPrPavadzKopsav* preces = forma(m_precuDala);
    preces->Dati = AtskaitesDati();
    preces->NolParzinis = shNolParzinis->text();
    preces->Dispecers = shDispecers->text();
    preces->Pienema = shPienema->text();
    preces->QuickRep1.title =
        AtskaitesVirsraksts(QStringLiteral("PavKopsavAddReports1"),
                            QStringLiteral("PAVADZĪMJU KOPSAVILKUMS (PREČU DAĻA) par laika periodu"));
    TPrPavadzimjuKopsavAdreses* adreses = adresuDala(QStringLiteral("PavKopsavAddReports2"));
    // The composite holds plain pointers into the two forms, which stay valid because the window
    // keeps the forms in its members. The order in this list is the print order. The list is
    // replaced on each click, so repeated previews don't add reports.
    PavKopsav.reports = {&preces->QuickRep1, &adreses->QuickRep1};
    PavKopsav.preview(this);
    // every preview writes its own copy of the goods lines, whatever was done in it
    preces->PabeigtKopiju();
}

void TReisuPieskirsana::btTikaiAdresesClick() {
    adresuDala(QStringLiteral("btTikaiAdresesClick1"))->QuickRep1.preview(this);
}

void TReisuPieskirsana::btSummaraParPrecemClick() {
    TPrPrecuSummara* f = forma(m_precuSummara);
    f->Dati = AtskaitesDati();
    // the heading shows what was chosen, as the selection dialog names it
    const TAtlaseAtsk* a = RaditAtlaseAtsk(this, *Sesija.ZOVADE_DB, Sesija.LietotajaDati());
    // Each pair names a heading element of the report and the text for it. The names must match
    // elements in TPrPrecuSummara, as the result of element() is used directly. All five captions
    // are written every time, so a text from the previous preview can't stay behind.
    const std::pair<const char*, QString> teksti[] = {{"NodaluAtlase", a->NodaluTeksts},
                                                      {"KlientuAtlase", a->KlientuTeksts},
                                                      {"KlientuGrupuAtlase", a->KlGrupuTeksts},
                                                      {"AgentuAtlase", a->AgentuTeksts},
                                                      {"SoferuAtlase", a->MasinuTeksts}};
    for (const auto& [etikete, teksts] : teksti)
        f->QuickRep1.element(QLatin1String(etikete))->caption = teksts;
    // its own key: the original shared the goods part's
    f->QuickRep1.title = AtskaitesVirsraksts(
        QStringLiteral("btSummaraParPrecemClick1"),
        QStringLiteral("PAVADZĪMJU KOPSAVILKUMS (SUMMĀRĀ - PREČU DAĻA) par laika periodu"));
    f->QuickRep1.preview(this);
}
