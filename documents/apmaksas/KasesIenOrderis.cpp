/*
 * Composes and prints a cash receipt order. The window is filled from a payment or from a sales
 * waybill, the user may edit the texts and up to three amounts, and Sagatavot copies everything to
 * the print form. The order number comes from a counter in the database, unless the caller asks
 * for the document's own number through BezAutonumura; that flag has to be set before
 * NakosaisNumurs runs. The total and the VAT split are worked out from the amount texts at print
 * time. The reusable texts and accounts are kept in the registry between sessions.
 */
#include "documents/apmaksas/KasesIenOrderis.h"
#include "platform/core/Clock.h"
#include "sesija/Tiesibas.h"
#include "sesija/Vaicajumi.h"

#include "common/data/Accessors.h"
#include "common/data/MainFormDati.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/data/Tiesibas.h"
#include "common/data/Vaicajumi.h"
#include "common/logi/TulkotLogu.h"
#include "common/output/Sumlat.h"
#include "documents/apmaksas/ApmaksuDati.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/Rounding.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/FieldSpec.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QDynamicPropertyChangeEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TKasesIenOrderis* KasesIenOrderis = nullptr;

TKasesIenOrderis* GetKasesIenOrderisForm(QWidget* owner, TMainFormDati& dati) {
    return ui::getOrCreate(KasesIenOrderis, owner, dati);
}

namespace {

// Shared by the constructor, which reads the settings, and SaglabatIestatijumus, which writes
// them.
QString iestatijumuAtslega() {
    return reg::root() + QStringLiteral("\\KasIenOrderis");
}

// "0.00" with the workstation's decimal separator.
QString naudaKio(double x) {
    return core::formatFloat(u"0.00", x);
}

} // namespace

// Either of the two rights is enough. When both are missing, the refusal names the payments, and
// it is thrown before the counter is touched.
int NakosaisKasesOrderaNumurs(db::Connection& c, const Lietotajs& l) {
    if (!VarRakstit(l, RakstitajaVeids::Apmaksas, Darbiba::Labot) &&
        !VarRakstit(l, RakstitajaVeids::Izrakstisana, Darbiba::Labot))
        throw TiesibuAtteikums(AtteikumaZina(RakstitajaVeids::Apmaksas, Darbiba::Labot));
    db::SaveScope save(c);
    // A counter of 7 becomes 8 and the call returns 7. A counter of 0 or NULL is treated as 1, so
    // it becomes 2 and the call returns 1. Raising and reading in one statement leaves no gap in
    // which another workstation could read the same number.
    db::Query q(
        c, QStringLiteral("UPDATE N_ISI2 SET ISIKASIENORDNR = COALESCE(NULLIF(ISIKASIENORDNR, 0), 1) + 1 "
                          "RETURNING NEW.ISIKASIENORDNR - 1"));
    q.open();
    // No row comes back when the table is empty; the order then gets number 1 and no counter is
    // stored.
    const int nr = q.eof() ? 1 : q.field(0).asInt();
    q.close();
    save.commit();
    return nr;
}

// Adds the amounts and takes the VAT out of the total, as the amounts already include it. The
// result has one entry in rindas for each input text, so callers can match them by index.
KasesOrderaSumma KasesIenOrderaSumma(const QStringList& summas, double pvnLikme) {
    KasesOrderaSumma r;
    for (const QString& s : summas) {
        // The trim matters: AizpilditNoApmaksas pads its amount with spaces on the left.
        const std::optional<double> v = core::parseNumber(s.trimmed());
        // A text that is not a number still adds an empty entry, which keeps the later lines at
        // their own index, and it adds nothing to the total.
        r.rindas << (v ? naudaKio(*v) : QString());
        if (v) r.kopa = core::roundMoney(r.kopa + *v);
    }
    // The VAT is taken from the unrounded net amount, so the net's rounding error is not carried
    // into it. A total of 10.00 at 21% gives 8.2645 net, printed as 8.26, and 1.7355 VAT, printed
    // as 1.74.
    const double bez = r.kopa / (1 + pvnLikme / 100);
    r.bezPvn = core::roundMoney(bez);
    r.pvn = core::roundMoney(r.kopa - bez);
    return r;
}

namespace {
// The counter is moved by those who may change the payments or the sales waybills that open the
// order; a user who may only look gets the order without a number taken.
bool varNumuret(const Lietotajs& l) {
    return IrTiesibas(l, QStringLiteral("12"), 1) || IrTiesibas(l, QStringLiteral("18"), 1);
}
} // namespace

TKasesIenOrderis::TKasesIenOrderis(QWidget* owner, TMainFormDati& dati)
    : ui::Form(owner, QStringLiteral("KasesIenOrderis")), Sesija(dati) {
    setWindowTitle(QStringLiteral("Kases ieņēmumu orderis"));
    auto* g = new QGridLayout(this);
    // Makes a field through ui::addFields, which hands the new edit back through the pointer.
    const auto edit = [this](const QString& name) {
        QLineEdit* e = nullptr;
        // The Latin-1 bytes of the name live only until this statement ends, so the pointer to
        // them must not be kept after the call.
        ui::addFields(this, {{&e, name.toLatin1().constData()}});
        return e;
    };
    g->addWidget(new QLabel(QStringLiteral("Numurs"), this), 0, 0);
    shNumurs = edit(QStringLiteral("shNumurs"));
    g->addWidget(shNumurs, 0, 1);
    btNextNumurs = new QPushButton(QStringLiteral("Nākošais numurs"), this);
    g->addWidget(btNextNumurs, 0, 2);
    g->addWidget(new QLabel(QStringLiteral("Datums"), this), 0, 3);
    Datums = new QDateEdit(core::today(), this);
    Datums->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    Datums->setCalendarPopup(true);
    g->addWidget(Datums, 0, 4);
    // Builds the payer and the recipient box in the same way. The members are passed by reference
    // because they are assigned inside.
    const auto grupa = [&](int rinda, const QString& nos, QLineEdit*& v, QLineEdit*& nr, QPushButton*& b,
                           const QString& vNos, const QString& nrNos) {
        auto* gb = new QGroupBox(nos, this);
        auto* gl = new QGridLayout(gb);
        b = new QPushButton(QStringLiteral("Nosaukums"), gb);
        gl->addWidget(b, 0, 0);
        // The edit is created as a child of the window; adding it to the group's layout moves it
        // under the group box.
        v = edit(vNos);
        gl->addWidget(v, 0, 1);
        gl->addWidget(new QLabel(QStringLiteral("PVN Reģistrācijas Nr"), gb), 1, 0);
        nr = edit(nrNos);
        gl->addWidget(nr, 1, 1);
        g->addWidget(gb, rinda, 0, 1, 5);
    };
    grupa(1, QStringLiteral("Maksātājs"), shMaksatajsNos, shMaksRegNr, btMaksatajs,
          QStringLiteral("shMaksatajsNos"), QStringLiteral("shMaksRegNr"));
    grupa(2, QStringLiteral("Saņemējs"), shSanemNos, shSanemRegNr, btSanemejs, QStringLiteral("shSanemNos"),
          QStringLiteral("shSanemRegNr"));
    g->addWidget(new QLabel(QStringLiteral("Par ko :"), this), 3, 0);
    shKomentars = edit(QStringLiteral("shKomentars"));
    g->addWidget(shKomentars, 3, 1, 1, 4);
    g->addWidget(new QLabel(QStringLiteral("Pielikums"), this), 4, 0);
    shPielikums = edit(QStringLiteral("shPielikums"));
    g->addWidget(shPielikums, 4, 1, 1, 4);
    g->addWidget(new QLabel(QStringLiteral("Debets"), this), 5, 1);
    g->addWidget(new QLabel(QStringLiteral("Kredīts"), this), 5, 2);
    g->addWidget(new QLabel(QStringLiteral("Summa"), this), 5, 3);
    for (int i = 0; i < 3; ++i) {
        shDebets[i] = edit(QStringLiteral("shDebets%1").arg(i + 1));
        shKredits[i] = edit(QStringLiteral("shKredits%1").arg(i + 1));
        shSumma[i] = edit(QStringLiteral("shSumma%1").arg(i + 1));
        shSumma[i]->setText(QStringLiteral("0"));
        // Marks the field as numeric, under a name with its line number that tells the three
        // amounts apart.
        ui::setFieldKind(shSumma[i], ui::FieldKind::Number, QStringLiteral("Summa %1").arg(i + 1));
        g->addWidget(shDebets[i], 6 + i, 1);
        g->addWidget(shKredits[i], 6 + i, 2);
        g->addWidget(shSumma[i], 6 + i, 3);
    }
    chkPVN1 = new QCheckBox(QStringLiteral("Izdrukā PVN atšifrējumu"), this);
    g->addWidget(chkPVN1, 9, 1, 1, 3);
    btDrukat = new QPushButton(QStringLiteral("D&rukāt"), this);
    g->addWidget(btDrukat, 10, 3);
    btClose = new QPushButton(QStringLiteral("Aizvērt"), this);
    g->addWidget(btClose, 10, 4);
    // Without the right the button is off, and NakosaisNumurs tests the same condition again,
    // since Radit and event also call it.
    btNextNumurs->setEnabled(varNumuret(Sesija));
    connect(btNextNumurs, &QPushButton::clicked, this, [this] { NakosaisNumurs(); });
    connect(btDrukat, &QPushButton::clicked, this, [this] { btDrukatClick(); });
    connect(btClose, &QPushButton::clicked, this, [this] { reject(); });
    connect(btMaksatajs, &QPushButton::clicked, this, [this] { klients(shMaksatajsNos, shMaksRegNr); });
    connect(btSanemejs, &QPushButton::clicked, this, [this] { klients(shSanemNos, shSanemRegNr); });
    reg::RegKey k;
    if (k.openKey(iestatijumuAtslega(), false)) {
        // The existence test comes first, so a key without this value leaves the box unticked and
        // readBool is not called.
        chkPVN1->setChecked(k.valueExists(QStringLiteral("PVN1")) && k.readBool(QStringLiteral("PVN1")));
        shKomentars->setText(k.readString(QStringLiteral("Komentars")));
        shPielikums->setText(k.readString(QStringLiteral("Pielikums")));
        // Only the accounts are remembered for each line. The amounts start from 0 in a new
        // window, as they belong to one document.
        for (int i = 0; i < 3; ++i) {
            shDebets[i]->setText(k.readString(QStringLiteral("Debets%1").arg(i + 1)));
            shKredits[i]->setText(k.readString(QStringLiteral("Kredits%1").arg(i + 1)));
        }
    }
    // Runs last, when all the labels and buttons to be translated have been created.
    TranslateForm(this);
}

TKasesIenOrderis::~TKasesIenOrderis() {
    SaglabatIestatijumus();
}

// Stores what tends to repeat from order to order: the reason, the attachment, the accounts and
// the VAT tick. The number, date, parties and amounts are left out. If the key cannot be opened,
// nothing is saved and nothing is reported.
void TKasesIenOrderis::SaglabatIestatijumus() {
    reg::RegKey k;
    if (!k.openKey(iestatijumuAtslega(), true)) return;
    k.writeBool(QStringLiteral("PVN1"), chkPVN1->isChecked());
    k.writeString(QStringLiteral("Komentars"), shKomentars->text());
    k.writeString(QStringLiteral("Pielikums"), shPielikums->text());
    for (int i = 0; i < 3; ++i) {
        k.writeString(QStringLiteral("Debets%1").arg(i + 1), shDebets[i]->text());
        k.writeString(QStringLiteral("Kredits%1").arg(i + 1), shKredits[i]->text());
    }
}

// Setting the waybill property from outside fills the window at once, because Qt delivers this
// event during setProperty. Setting the other property does nothing by itself; it is just read
// here, so it has to be set first.
bool TKasesIenOrderis::event(QEvent* e) {
    if (e->type() == QEvent::DynamicPropertyChange &&
        static_cast<QDynamicPropertyChangeEvent*>(e)->propertyName() == PavadzimesIpasiba) {
        // The filling has to precede the numbering: it sets BezAutonumura, which decides whether
        // NakosaisNumurs takes a number or leaves the waybill's own one in place.
        AizpilditNoPavadzimes(property(PavadzimesIpasiba).toInt(), property(BezAutonumuraIpasiba).toBool());
        NakosaisNumurs();
    }
    return ui::Form::event(e);
}

int TKasesIenOrderis::Radit() {
    NakosaisNumurs();
    return showModal();
}

// Each call that passes the check uses up a number for good. The counter is already committed, so
// closing the window without printing leaves a gap in the sequence.
void TKasesIenOrderis::NakosaisNumurs() {
    if (BezAutonumura || !varNumuret(Sesija)) return;
    shNumurs->setText(QString::number(NakosaisKasesOrderaNumurs(*Sesija.ZOVADE_DB, Sesija.LietotajaDati())));
}

void TKasesIenOrderis::sanemejsFirma() {
    shSanemNos->setText(Sesija.ISIORGNOS);
    // The tax number is preferred, and the registration number stands in when it is empty.
    shSanemRegNr->setText(Sesija.ISINOD_NR.isEmpty() ? Sesija.ISIREGNR : Sesija.ISINOD_NR);
}

// Fills the window from a payment. When the customer is not found, both payer fields are cleared,
// so nothing from an earlier order remains in them.
void TKasesIenOrderis::AizpilditNoApmaksas(const Apmaksa& a, bool bezAutonumura) {
    db::Connection& c = *Sesija.ZOVADE_DB;
    db::Query q(c, QStringLiteral("SELECT GNOS, PVNKODS, REGNR FROM N_KLIENT WHERE ISN = :K"));
    q.setParam(u"K", a.klients);
    q.open();
    shMaksatajsNos->setText(q.eof() ? QString() : q.field(0).asString());
    // The VAT code goes first, and the registration number is used when the code is NULL or empty.
    // The waybill filling and the customer picker follow the same rule, so a change belongs in all
    // three.
    shMaksRegNr->setText(q.eof()                                                  ? QString()
                         : q.field(1).isNull() || q.field(1).asString().isEmpty() ? q.field(2).asString()
                                                                                  : q.field(1).asString());
    Datums->setDate(a.datums);
    BezAutonumura = bezAutonumura;
    if (bezAutonumura) shNumurs->setText(a.dok);
    sanemejsFirma();
    // The amount received is the allocated part plus the overpayment: 100.00 and 5.50 give 105.50,
    // padded on the left to ten characters.
    shSumma[0]->setText(core::format(u"%10.2f", {a.summa + a.parpalikums}));
}

// The left join lets a waybill without a customer row still give its date, number and total.
void TKasesIenOrderis::AizpilditNoPavadzimes(int pavadzime, bool bezAutonumura) {
    db::Query q(
        *Sesija.ZOVADE_DB,
        QStringLiteral("SELECT K.GNOS, K.PVNKODS, K.REGNR, P.DATUMS, P.NR_PAVADZ, P.KOPSUMMA FROM O_PAVOUT P "
                       "LEFT JOIN N_KLIENT K ON K.ISN = P.ISKLIENT WHERE P.ISN = :P"));
    q.setParam(u"P", pavadzime);
    q.open();
    // An unknown key leaves the whole window as it was, BezAutonumura included.
    if (q.eof()) return;
    shMaksatajsNos->setText(q.field(0).asString());
    shMaksRegNr->setText(q.field(1).asString().isEmpty() ? q.field(2).asString() : q.field(1).asString());
    Datums->setDate(q.field(3).asDate());
    BezAutonumura = bezAutonumura;
    if (bezAutonumura) shNumurs->setText(q.field(4).asString());
    sanemejsFirma();
    // shortest form with the workstation's separator: 12.50 shows as 12,5 and 12.00 as 12
    shSumma[0]->setText(core::shortestText(q.field(5).asDouble()));
}

// Serves both parties: the caller passes the pair of fields to fill. Closing the picker without a
// choice changes neither of them.
void TKasesIenOrderis::klients(QLineEdit* nos, QLineEdit* nr) {
    const int k = PickKey(Window("n_klientSaraksts"), this);
    if (k <= 0) return;
    nos->setText(GetNotUseString(Sesija, QStringLiteral("N_KLIENT"), k, QStringLiteral("GNOS")));
    const QString pvn = GetNotUseString(Sesija, QStringLiteral("N_KLIENT"), k, QStringLiteral("PVNKODS"));
    nr->setText(pvn.isEmpty()
                    ? GetNotUseString(Sesija, QStringLiteral("N_KLIENT"), k, QStringLiteral("REGNR"))
                    : pvn);
}

// Copies the window's present contents to the print form, so it has to run again before each
// print. Most texts are set twice, under a plain name and under the same name with K in front; a
// new text that appears in both places needs both calls.
void TKasesIenOrderis::Sagatavot() {
    // Created at the first print and kept afterwards, so captions that are not set again hold
    // their earlier text.
    if (!m_forma) m_forma = std::make_unique<TPrKasesIenOrderis>(*Sesija.ZOVADE_DB);
    const auto liec = [this](const char* n, const QString& t) {
        m_forma->Teksts(QString::fromLatin1(n))->caption = t;
    };
    liec("MaksGNOS", shMaksatajsNos->text());
    liec("KMaksGNOS", shMaksatajsNos->text());
    liec("MaksRegNr", shMaksRegNr->text());
    liec("KMaksRegNr", shMaksRegNr->text());
    liec("Numurs", shNumurs->text());
    liec("KNumurs", shNumurs->text());
    const QString d = Datums->date().toString(QStringLiteral("dd.MM.yyyy"));
    liec("Datums", d);
    liec("KDatums", d);
    liec("SanemGNOS", shSanemNos->text());
    liec("KSanemGNOS", shSanemNos->text());
    liec("SanemRegNr", shSanemRegNr->text());
    liec("KSanemRegNr", shSanemRegNr->text());
    liec("Pamats", shKomentars->text());
    liec("KPamats", shKomentars->text());
    liec("Pielikums", shPielikums->text());
    QStringList summas;
    for (int i = 0; i < 3; ++i) {
        m_forma->Teksts(QStringLiteral("Debets%1").arg(i + 1))->caption = shDebets[i]->text();
        m_forma->Teksts(QStringLiteral("Kredits%1").arg(i + 1))->caption = shKredits[i]->text();
        summas << shSumma[i]->text();
    }
    // The texts are parsed here and not while the user types, with the VAT rate of the session.
    // The three results keep the order of the three lines.
    const KasesOrderaSumma s = KasesIenOrderaSumma(summas, Sesija.DEF_PVN);
    // a line that is not a number keeps the amount it printed last
    for (int i = 0; i < 3; ++i)
        if (!s.rindas.at(i).isEmpty())
            m_forma->Teksts(QStringLiteral("Summa%1").arg(i + 1))->caption = s.rindas.at(i);
    liec("KopSumma", naudaKio(s.kopa));
    liec("KKopSumma", naudaKio(s.kopa));
    liec("BezPVN", naudaKio(s.bezPvn));
    liec("PVN", naudaKio(s.pvn));
    liec("SumLatVal", SumLat(s.kopa, QString(), QString()));
}

// The settings are saved before the preview opens, so they are kept even if printing fails.
void TKasesIenOrderis::btDrukatClick() {
    SaglabatIestatijumus();
    Sagatavot();
    m_forma->QuickRep1.preview(this);
    // After the preview the field moves on to the next number: 12 becomes 13. An empty field or
    // one such as 12A does not read as a whole number and stays unchanged. Only the text in the
    // window changes; the counter in the database is not touched here.
    bool vesels = false;
    const int nr = shNumurs->text().trimmed().toInt(&vesels);
    if (vesels) shNumurs->setText(QString::number(nr + 1));
}
