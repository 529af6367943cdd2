/*
 * Shows a summary order's lines beside the buyers' lines behind the current one, and turns a typed
 * quantity into a stored change. Loading starts in activated and runs through atvert, which
 * reopens qSummarais; its afterScroll fills the entry fields and calls AtjaunotDetalas, so
 * qPasutDetalas follows the current line. Enter in an entry field reaches summarasDaudzums or
 * detalasDaudzums, which convert boxes or pallets to pieces, hand the quantity to the data
 * functions and load both lists again through atvert. PasutijumaISN decides which order is shown.
 */
#include "documents/pasutijumi/piegadatajiem/SummaraPasutAtsifrejumsForm.h"
#include "common/data/MainFormDati.h"
#include "common/data/Valodas.h"
#include "common/logi/Izskats.h"
#include "common/logi/TulkotLogu.h"
#include "common/stock/Atlikumi.h"
#include "documents/pasutijumi/piegadatajiem/SummaraPasutAtsifrejumsDati.h"
#include "platform/core/DayNumber.h"
#include "platform/core/Error.h"
#include "platform/core/NumberFormat.h"
#include "platform/db/SaveScope.h"
#include "platform/ui/FieldSpec.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Messages.h"
#include "sesija/Atlikumi.h"
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>

TSummaraPasutAtsifrejums* SummaraPasutAtsifrejums = nullptr;

namespace {

const char* const sumLogs = "TSummaraPasutAtsifrejums";

// A divisor of 0 gives a null value instead of an infinite one: 120 pieces at 24 a box give 5, at
// 0 a box null.
db::Value dalijums(double a, double b) {
    return b == 0 ? db::Value() : db::Value(a / b);
}

} // namespace

TSummaraPasutAtsifrejums* RaditSummaraPasutAtsifrejums(QWidget* owner, TMainFormDati& dati) {
    // Whether the window exists must be noted before getOrCreate fills the pointer; tested
    // afterwards, a new window would look like an old one and stay untranslated.
    const bool jauns = !SummaraPasutAtsifrejums;
    ui::getOrCreate(SummaraPasutAtsifrejums, owner, dati);
    if (jauns) TranslateForm(SummaraPasutAtsifrejums);
    return SummaraPasutAtsifrejums;
}

QWidget* GetSummaraPasutAtsifrejums(QWidget* owner, TMainFormDati& dati) {
    return RaditSummaraPasutAtsifrejums(owner, dati);
}

// Handlers, calculated fields and columns are set up while both datasets are still closed; the
// first open comes later, from activated. The handlers write into the entry fields, so the widgets
// must exist before any data is opened.
TSummaraPasutAtsifrejums::TSummaraPasutAtsifrejums(QWidget* owner, TMainFormDati& dati)
    : ui::Form(owner, QStringLiteral("SummaraPasutAtsifrejums")), Sesija(dati), qSummarais(*dati.ZOVADE_DB),
      qPasutDetalas(*dati.ZOVADE_DB) {
    setWindowTitle(QStringLiteral("Summārā pasūtījuma atšifrējums"));
    auto* lay = new QVBoxLayout(this);
    // The field is passed as a reference to the member pointer because addFields creates the
    // widget through it; only then can the label take it as its buddy. A pair fills grid columns k
    // and k + 1, so the calls step k by 2.
    auto lauks = [&](QWidget* p, QGridLayout* g, QLineEdit*& e, const char* vards, const char* teksts, int r,
                     int k, bool lasams) {
        auto* l = new QLabel(QString::fromUtf8(teksts), p);
        l->setObjectName(QString::fromLatin1(vards) + QStringLiteral("Label"));
        ui::addFields(p, {{&e, vards, ui::FieldKind::Text, nullptr, nullptr, lasams}});
        l->setBuddy(e);
        g->addWidget(l, r, k);
        g->addWidget(e, r, k + 1);
    };
    auto* aug = new QGridLayout;
    lauks(this, aug, shPiegadatajs, "shPiegadatajs", "Piegādātājs :", 0, 0, true);
    lauks(this, aug, shPasutNr, "shPasutNr", "Pasūtījuma Nr :", 0, 2, true);
    lauks(this, aug, shPasutDatums, "shPasutDatums", "Datums :", 0, 4, true);
    aug->setColumnStretch(1, 1);
    lay->addLayout(aug);

    auto* sp = new QSplitter(this);
    auto* kreisa = new QWidget(sp);
    auto* kl = new QVBoxLayout(kreisa);
    kl->setContentsMargins(0, 0, 0, 0);
    grdSummaraisPasut = new ui::Grid(kreisa, QStringLiteral("grdSummaraisPasut"));
    grdSummaraisPasut->setWrapTitles(true);
    kl->addWidget(grdSummaraisPasut, 1);
    auto* kg = new QGridLayout;
    lauks(kreisa, kg, edDaudzumsSummari, "edDaudzumsSummari", "Daudzums :", 0, 0, false);
    lauks(kreisa, kg, edKastesSummari, "edKastesSummari", "Kastes :", 0, 2, false);
    lauks(kreisa, kg, edPaletesSummari, "edPaletesSummari", "Paletes :", 0, 4, false);
    lauks(kreisa, kg, shKopaKastes, "shKopaKastes", "Kopā kastes :", 1, 2, true);
    lauks(kreisa, kg, shKopaPaletes, "shKopaPaletes", "Kopā paletes :", 1, 4, true);
    kl->addLayout(kg);
    auto* laba = new QWidget(sp);
    auto* ll = new QVBoxLayout(laba);
    ll->setContentsMargins(0, 0, 0, 0);
    grdSummaraisDetalas = new ui::Grid(laba, QStringLiteral("grdSummaraisDetalas"));
    grdSummaraisDetalas->setWrapTitles(true);
    ll->addWidget(grdSummaraisDetalas, 1);
    auto* lg = new QGridLayout;
    lauks(laba, lg, edDaudzumsDetalas, "edDaudzumsDetalas", "Daudzums :", 0, 0, false);
    lauks(laba, lg, edKastesDetalas, "edKastesDetalas", "Kastes :", 0, 2, false);
    ll->addLayout(lg);
    lay->addWidget(sp, 1);
    auto* ap = new QHBoxLayout;
    ap->addStretch(1);
    btClose = new QPushButton(QStringLiteral("Aizvērt"), this);
    btClose->setObjectName(QStringLiteral("btClose"));
    btClose->setAutoDefault(false);
    ap->addWidget(btClose);
    lay->addLayout(ap);

    // The joins are inner, so a line whose goods or client cannot be found is left out. Client,
    // number and date repeat on each row, and activated reads the header fields from there. ISN
    // and ISPRECE are not displayed, but AtjaunotDetalas takes them as its keys.
    qSummarais.setSelectSql(QStringLiteral(
        "SELECT N_KLIENT.GNOS AS KLIENTS, O_PASPAV.NR_PAVADZ, O_PASPAV.DATUMS, O_PASPAV.ISNODALA, "
        "CAST(N_KLPREC.ARTIKULS AS VARCHAR(25)) AS ARTIKULS, N_KLPREC.GNOS AS PRECE, O_PASPRC.DAUDZUMS, "
        "O_PASPRC.APSTIPRIN_DAUDZ, O_PASPRC.ISN, O_PASPRC.ISPRECE, N_KLPREC.SKPALETE, N_KLPREC.SKKASTE FROM "
        "O_PASPRC "
        "JOIN O_PASPAV ON O_PASPAV.ISN = O_PASPRC.ISPASPAV JOIN N_KLPREC ON N_KLPREC.ISN = O_PASPRC.ISPRECE "
        "JOIN "
        "N_KLIENT ON N_KLIENT.ISN = O_PASPAV.ISKLIENT WHERE O_PASPRC.ISPASPAV = :ISPASPAV ORDER BY "
        "N_KLPREC.ARTIKULS, "
        "N_KLPREC.GNOS"));
    for (const char* f : {"Paletes", "Kastes"}) {
        qSummarais.addCalcField(QString::fromLatin1(f), db::FieldType::Real);
        qSummarais.setDisplayFormat(QString::fromLatin1(f), QStringLiteral("0.0"));
        qPasutDetalas.addCalcField(QString::fromLatin1(f), db::FieldType::Real);
        qPasutDetalas.setDisplayFormat(QString::fromLatin1(f), QStringLiteral("0.0"));
    }
    qSummarais.addCalcField(QStringLiteral("KastesPalete"), db::FieldType::Integer);
    qSummarais.addCalcField(QStringLiteral("TekAtlik"), db::FieldType::Real);
    // Here boxes and pallets come from the ordered quantity: DAUDZUMS 240, SKPALETE 480 and
    // SKKASTE 24 give 0.5 of a pallet, 10 boxes and 20 boxes a pallet.
    qSummarais.onCalcFields = [this](db::DataSet& ds) {
        const double q = ds.field(u"DAUDZUMS").asDouble(), pal = ds.field(u"SKPALETE").asDouble(),
                     kas = ds.field(u"SKKASTE").asDouble();
        ds.field(u"Paletes").setValue(dalijums(q, pal));
        ds.field(u"Kastes").setValue(dalijums(q, kas));
        // The cast drops the fraction, so only full boxes count: 100 a pallet and 12 a box give 8.
        ds.field(u"KastesPalete").setValue(kas == 0 ? db::Value() : db::Value(int(pal / kas)));
        ds.field(u"TekAtlik")
            .setValue(TekosaisAtlikums(Sesija, ds.field(u"ISPRECE").asInt(), ds.field(u"ISNODALA").asInt(),
                                       QStringLiteral("K")));
    };
    // Moving to another line overwrites the entry fields with its stored figures, so text not
    // confirmed with Enter is lost. Without rows the fields are blanked, and AtjaunotDetalas still
    // runs to close the former buyers' list.
    qSummarais.afterScroll = [this](db::DataSet& ds) {
        const bool ir = !ds.isEmpty();
        edDaudzumsSummari->setText(ir ? core::shortestText(ds.field(u"DAUDZUMS").asDouble()) : QString());
        edKastesSummari->setText(ir ? core::formatFloat(u"0.0", ds.field(u"Kastes").asDouble()) : QString());
        edPaletesSummari->setText(ir ? core::formatFloat(u"0.0", ds.field(u"Paletes").asDouble())
                                     : QString());
        AtjaunotDetalas();
    };
    // For a buyer's line boxes and pallets follow the approved quantity, which is the one the
    // fields under this grid change, not the ordered one.
    qPasutDetalas.onCalcFields = [](db::DataSet& ds) {
        const double q = ds.field(u"APSTIPRIN_DAUDZ").asDouble();
        ds.field(u"Paletes").setValue(dalijums(q, ds.field(u"SKPALETE").asDouble()));
        ds.field(u"Kastes").setValue(dalijums(q, ds.field(u"SKKASTE").asDouble()));
    };
    qPasutDetalas.afterScroll = [this](db::DataSet& ds) {
        const bool ir = !ds.isEmpty();
        edDaudzumsDetalas->setText(ir ? core::shortestText(ds.field(u"APSTIPRIN_DAUDZ").asDouble())
                                      : QString());
        edKastesDetalas->setText(ir ? core::formatFloat(u"0.0", ds.field(u"Kastes").asDouble()) : QString());
    };
    grdSummaraisPasut->setColumns(
        TulkotasKolonnas(QStringLiteral("SummaraPasutAtsifrejums"), grdSummaraisPasut->objectName(),
                         {{QStringLiteral("ARTIKULS"), QStringLiteral("Artikuls")},
                          {QStringLiteral("PRECE"), QStringLiteral("Zovade nosaukums")},
                          {QStringLiteral("DAUDZUMS"), QStringLiteral("Daudzums")},
                          {QStringLiteral("Kastes"), QStringLiteral("Kastes")},
                          {QStringLiteral("Paletes"), QStringLiteral("Paletes")},
                          {QStringLiteral("SKKASTE"), QStringLiteral("Kastē")},
                          {QStringLiteral("KastesPalete"), QStringLiteral("Kast.pal.")},
                          {QStringLiteral("TekAtlik"), QStringLiteral("Tek.Atlikums")}}));
    grdSummaraisPasut->bind(qSummarais);
    grdSummaraisDetalas->setColumns(
        TulkotasKolonnas(QStringLiteral("SummaraPasutAtsifrejums"), grdSummaraisDetalas->objectName(),
                         {{QStringLiteral("DATUMS"), QStringLiteral("Datums")},
                          {QStringLiteral("KLIENTS"), QStringLiteral("Klients")},
                          {QStringLiteral("STRUKTURVIEN"), QStringLiteral("Struktūrvienība")},
                          {QStringLiteral("DAUDZUMS"), QStringLiteral("Sāk.daudz.")},
                          {QStringLiteral("APSTIPRIN_DAUDZ"), QStringLiteral("Daudzums")},
                          {QStringLiteral("Kastes"), QStringLiteral("Kastes")},
                          {QStringLiteral("Paletes"), QStringLiteral("Paletes")}}));
    grdSummaraisDetalas->bind(qPasutDetalas);

    // the quantities typed are numbers: one that cannot be read is refused, naming its field
    for (QLineEdit* e :
         {edDaudzumsSummari, edKastesSummari, edPaletesSummari, edDaudzumsDetalas, edKastesDetalas})
        ui::setFieldKind(e, ui::FieldKind::Number);
    // The argument tells the unit typed: 0 pieces, 1 boxes, 2 pallets. Buyers' lines have no
    // pallet field, so detalasDaudzums gets only 0 or 1.
    connect(edDaudzumsSummari, &QLineEdit::returnPressed, this, [this] { summarasDaudzums(0); });
    connect(edKastesSummari, &QLineEdit::returnPressed, this, [this] { summarasDaudzums(1); });
    connect(edPaletesSummari, &QLineEdit::returnPressed, this, [this] { summarasDaudzums(2); });
    connect(edDaudzumsDetalas, &QLineEdit::returnPressed, this, [this] { detalasDaudzums(0); });
    connect(edKastesDetalas, &QLineEdit::returnPressed, this, [this] { detalasDaudzums(1); });
    connect(btClose, &QPushButton::clicked, this, [this] { close(); });
    resize(1100, 600);
}

TSummaraPasutAtsifrejums::~TSummaraPasutAtsifrejums() {
    // An exception leaving a destructor would end the program, so when saving a grid layout raises
    // core::Error the layout is given up.
    try {
        SaglabatGridSetup(grdSummaraisPasut);
        SaglabatGridSetup(grdSummaraisDetalas);
    } catch (const core::Error&) {
    }
}

// The properties are read again at each showing, because one window serves different orders.
// Without the order property the former PasutijumaISN stays; without VarLabot editing is allowed.
void TSummaraPasutAtsifrejums::showEvent(QShowEvent* e) {
    ui::Form::showEvent(e);
    // the register hands the order over as a property: it cannot see this window's members
    if (property("PasutijumaISN").isValid()) PasutijumaISN = property("PasutijumaISN").toInt();
    // a user who may not change orders only looks
    const bool labot = !property("VarLabot").isValid() || property("VarLabot").toBool();
    for (QLineEdit* e :
         {edDaudzumsSummari, edKastesSummari, edPaletesSummari, edDaudzumsDetalas, edKastesDetalas})
        e->setReadOnly(!labot);
}

void TSummaraPasutAtsifrejums::activated() {
    // The key found is kept, so later reloads stay on the same order even if a newer one appears
    // meanwhile. When none is found it stays 0 and is looked up again at the next activation.
    if (PasutijumaISN == 0) PasutijumaISN = JaunakaisSummaraisPasutijums(*Sesija.ZOVADE_DB);
    atvert(0, 0);
    if (!qSummarais.isEmpty()) {
        shPiegadatajs->setText(qSummarais.field(u"KLIENTS").asString());
        shPasutNr->setText(qSummarais.field(u"NR_PAVADZ").asString());
        shPasutDatums->setText(core::dateText(qSummarais.field(u"DATUMS").asDate()));
    }
}

void TSummaraPasutAtsifrejums::closeEvent(QCloseEvent* e) {
    db::SaveScope s(*Sesija.ZOVADE_DB);
    s.commit();
    ui::Form::closeEvent(e);
}

// Reloads the order and returns to the given lines; 0 leaves the position where opening put it.
// The query takes the new key only because the dataset is closed before it is set and opened
// after.
void TSummaraPasutAtsifrejums::atvert(int summara, int detala) {
    qSummarais.close();
    qSummarais.setParam(QStringLiteral("ISPASPAV"), PasutijumaISN);
    qSummarais.open();
    AprekinatKopsummas();
    // The summary line has to be found first: moving to it makes afterScroll load its buyers'
    // lines, and detala can be found only in that list. In the other order the later reload would
    // lose the buyer's position.
    if (summara > 0) qSummarais.locate(u"ISN", summara);
    if (detala > 0 && qPasutDetalas.active()) qPasutDetalas.locate(u"ISN", detala);
}

void TSummaraPasutAtsifrejums::AtjaunotDetalas() {
    qPasutDetalas.close();
    if (!qSummarais.active() || qSummarais.isEmpty()) return;
    // A buyer's line belongs here when ISPASPRC_SAIST holds the summary line's ISN and the goods
    // are the same. Ending the sort with ISN settles ties, so rows keep their sequence after a
    // reload and Enter does not skip or repeat lines.
    qPasutDetalas.setSelectSql(QStringLiteral(
        "SELECT O_PASPAV.DATUMS, O_PASPAV.NR_PAVADZ, N_KLIENT.GNOS AS KLIENTS, O_PASPRC.DAUDZUMS, "
        "O_PASPRC.APSTIPRIN_DAUDZ, O_PASPRC.ISN, N_KLPREC.SKPALETE, N_KLPREC.SKKASTE, N_KL_STRV.GNOS AS "
        "STRUKTURVIEN "
        "FROM O_PASPRC JOIN O_PASPAV ON O_PASPAV.ISN = O_PASPRC.ISPASPAV JOIN N_KLIENT ON N_KLIENT.ISN = "
        "O_PASPAV.ISKLIENT JOIN N_KLPREC ON N_KLPREC.ISN = O_PASPRC.ISPRECE JOIN N_KL_STRV ON N_KL_STRV.ISN "
        "= "
        "O_PASPAV.ISKLSTRV WHERE O_PASPRC.ISPASPRC_SAIST = :S AND O_PASPRC.ISPRECE = :P ORDER BY "
        "O_PASPAV.DATUMS "
        "DESCENDING, N_KLIENT.GNOS, O_PASPAV.NR_PAVADZ, O_PASPRC.ISN"));
    qPasutDetalas.setParam(QStringLiteral("S"), qSummarais.field(u"ISN").asInt());
    qPasutDetalas.setParam(QStringLiteral("P"), qSummarais.field(u"ISPRECE").asInt());
    qPasutDetalas.open();
}

void TSummaraPasutAtsifrejums::AprekinatKopsummas() {
    double kastes = 0, paletes = 0;
    // All rows are fetched first so that count covers the whole order and not just the rows read
    // so far. Unrounded parts are added and only the sum is rounded: 0.24 and 0.24 of a pallet
    // show 0.5, while adding the displayed 0.2 and 0.2 would give 0.4.
    qSummarais.fetchAll();
    // the grid does not follow: the rows are read without moving
    for (int i = 0; i < qSummarais.count(); ++i) {
        kastes += qSummarais.value(i, u"Kastes").toDouble();
        paletes += qSummarais.value(i, u"Paletes").toDouble();
    }
    shKopaKastes->setText(core::formatFloat(u"0.0", kastes));
    shKopaPaletes->setText(core::formatFloat(u"0.0", paletes));
}

// Turns a core::Error from a change, such as buyers' quantities that add up to 0, into a message.
// The callers learn nothing of it and reload in either case, so the lists show what is stored.
void TSummaraPasutAtsifrejums::izpildit(const std::function<void()>& f) {
    try {
        f();
    } catch (const core::Error& e) {
        ui::msg().show(e.message());
    }
}

void TSummaraPasutAtsifrejums::summarasDaudzums(int veids) {
    if (!qSummarais.active() || qSummarais.isEmpty()) return;
    QLineEdit* e = veids == 0 ? edDaudzumsSummari : veids == 1 ? edKastesSummari : edPaletesSummari;
    if (e->isReadOnly()) return;
    const int rinda = qSummarais.field(u"ISN").asInt();
    const std::optional<double> n = core::parseNumber(e->text().trimmed());
    bool talak = true;
    // Zero is accepted only as pieces. Zero or less in boxes or pallets, or text that is no
    // number, changes nothing, yet the cursor still moves to the next line.
    if (n && (*n > 0 || veids == 0)) {
        const double q = veids == 0   ? *n
                         : veids == 1 ? *n * qSummarais.field(u"SKKASTE").asDouble()
                                      : *n * qSummarais.field(u"SKPALETE").asDouble();
        // The question defaults to No. With 400 approved, one pallet of 480 is 20 % more and
        // passes unasked; two pallets, 960, are 140 % more and are asked about. After No the
        // cursor stays on the line with the typed text selected.
        if (veids == 2 && SummaraJautatParPaletem(q, qSummarais.field(u"APSTIPRIN_DAUDZ").asDouble()) &&
            ui::msg().ask(
                TranslateLine(QString::fromLatin1(sumLogs), QStringLiteral("edPaletesSummariKeyPressQ1"),
                              QStringLiteral("Vai apstiprināt daudzumu (izmaiņa lielāka par 30 %) ?")),
                {}, ui::Yes | ui::No, ui::No) != ui::Yes) {
            talak = false;
        } else {
            izpildit([&] { SummaraIzkliedet(*Sesija.ZOVADE_DB, Sesija.LietotajaDati(), rinda, q); });
            atvert(rinda, 0);
        }
    }
    // atvert has returned to the changed line, so this step goes to the one after it and an order
    // can be worked through with Enter alone. By then afterScroll has put the next figure into the
    // field, and it is selected for typing over.
    if (talak && qSummarais.active()) qSummarais.next();
    e->selectAll();
}

void TSummaraPasutAtsifrejums::detalasDaudzums(int veids) {
    if (!qPasutDetalas.active() || qPasutDetalas.isEmpty()) return;
    QLineEdit* e = veids == 0 ? edDaudzumsDetalas : edKastesDetalas;
    if (e->isReadOnly()) return;
    // Both keys are read before the change, because atvert reopens both lists and needs them to
    // find the way back.
    const int summara = qSummarais.field(u"ISN").asInt(), rinda = qPasutDetalas.field(u"ISN").asInt();
    const std::optional<double> n = core::parseNumber(e->text().trimmed());
    if (n && (*n > 0 || veids == 0)) {
        const double q = veids == 0 ? *n : *n * qPasutDetalas.field(u"SKKASTE").asDouble();
        izpildit([&] { SummaraPircejaDaudzums(*Sesija.ZOVADE_DB, Sesija.LietotajaDati(), rinda, q); });
        atvert(summara, rinda);
    }
    if (qPasutDetalas.active()) qPasutDetalas.next();
    e->selectAll();
}
