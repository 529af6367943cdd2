/*
 * Window that puts together a cash expense order and previews it. The constructor builds the
 * controls, Aizpildit loads the parties and the total of a waybill into them, and the user may
 * then overtype anything or pick another client for either side. Printing goes through Sagatavot,
 * which checks and adds up the sums and copies the controls into the report form; the preview
 * opens only if that succeeds. The edits hold the whole state, so the report shows what is on
 * screen at that moment.
 */
#include "documents/sanemsana/KasesIzdOrderis.h"
#include "common/data/Valodas.h"
#include "platform/core/Clock.h"
#include "sesija/Vaicajumi.h"

#include "common/data/Accessors.h"
#include "common/data/MainFormDati.h"
#include "common/data/Vaicajumi.h"
#include "common/logi/Izskats.h"
#include "common/logi/TulkotLogu.h"
#include "common/output/Sumlat.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/Rounding.h"
#include "platform/db/Sql.h"
#include "platform/ui/Messages.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TKasesIzdOrderis* KasesIzdOrderis = nullptr;

// The global is handed over as the holder of the window, so callers that come through here share
// one instance and whatever was typed in it.
TKasesIzdOrderis* GetKasesIzdOrderis(QWidget* owner, TMainFormDati& dati) {
    return ui::getOrCreate(KasesIzdOrderis, owner, dati);
}

// Only the first sum can make the result fail; a second or third that does not read as a number is
// skipped. "100", "20.5", "x" gives "120.50", while "100", "x", "x" gives "100" exactly as typed,
// because formatting happens only when something is added.
std::optional<QString> KasesOrderaKopsumma(const QString& s1, const QString& s2, const QString& s3) {
    QString kopa = QStringLiteral("0.00");
    if (!s1.trimmed().isEmpty()) {
        if (!core::parseNumber(s1.trimmed())) return std::nullopt;
        kopa = s1;
    }
    for (const QString& s : {s2, s3}) {
        // The running total is kept as text and parsed again on each pass, so the third sum is
        // added to an already rounded amount.
        const std::optional<double> v = core::parseNumber(s.trimmed());
        const std::optional<double> k = core::parseNumber(kopa.trimmed());
        if (v && k) kopa = core::formatFloat(u"0.00", core::roundMoney(*k + *v));
    }
    return kopa;
}

TKasesIzdOrderis::TKasesIzdOrderis(QWidget* owner, TMainFormDati& dati)
    : ui::Form(owner, QStringLiteral("KasesIzdOrderis")), Sesija(dati) {
    setWindowTitle(QStringLiteral("Kases izdevumu orderis"));
    auto* g = new QGridLayout(this);
    // Each edit gets an object name equal to its member name, apart from the numbered ones in the
    // arrays, so it can be found by name among the window's children.
    auto edit = [this](const char* name) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(name));
        return e;
    };
    // The field spans columns 1 to 3, the same ones that hold debit, credit and sum further down.
    auto rinda = [&](int r, const QString& teksts, QWidget* w) {
        g->addWidget(new QLabel(teksts, this), r, 0);
        g->addWidget(w, r, 1, 1, 3);
    };
    shNumurs = edit("shNumurs");
    rinda(0, QStringLiteral("Numurs"), shNumurs);
    DateTimePicker1 = new QDateEdit(core::today(), this);
    DateTimePicker1->setObjectName(QStringLiteral("DateTimePicker1"));
    DateTimePicker1->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    DateTimePicker1->setCalendarPopup(true);
    rinda(1, QStringLiteral("Datums"), DateTimePicker1);
    shKomentars = edit("shKomentars");
    rinda(2, QStringLiteral("Par ko :"), shKomentars);
    shPielikums = edit("shPielikums");
    rinda(3, QStringLiteral("Pielikums"), shPielikums);
    g->addWidget(new QLabel(QStringLiteral("Debets"), this), 4, 1);
    g->addWidget(new QLabel(QStringLiteral("Kredīts"), this), 4, 2);
    g->addWidget(new QLabel(QStringLiteral("Summa"), this), 4, 3);
    for (int i = 0; i < 3; ++i) {
        // Names count from 1 while the arrays count from 0: shDebets[0] is "shDebets1". The
        // temporary byte array lives until the call ends, and edit copies the name at once, so the
        // pointer is not kept.
        shDebets[i] = edit(QStringLiteral("shDebets%1").arg(i + 1).toLatin1().constData());
        shKredits[i] = edit(QStringLiteral("shKredits%1").arg(i + 1).toLatin1().constData());
        shSumma[i] = edit(QStringLiteral("shSumma%1").arg(i + 1).toLatin1().constData());
        g->addWidget(shDebets[i], 5 + i, 1);
        g->addWidget(shKredits[i], 5 + i, 2);
        g->addWidget(shSumma[i], 5 + i, 3);
    }
    // The button and edits are passed as references to pointers because the members are assigned
    // here. The first letter of the prefix selects the names: 'S' gives the receiver's, anything
    // else the payer's. The edits are created as children of the window and move into the group
    // box when its layout takes them.
    auto grupa = [&](int r, const QString& virsraksts, const char* prefikss, QPushButton*& poga,
                     QLineEdit*& nos, QLineEdit*& reg, QLineEdit*& pvn) {
        auto* box = new QGroupBox(virsraksts, this);
        auto* l = new QGridLayout(box);
        poga = new QPushButton(QStringLiteral("Nosaukums"), box);
        poga->setObjectName(QStringLiteral("bt") + QString::fromLatin1(prefikss));
        nos = edit(prefikss[0] == 'S' ? "shSanemNos" : "shMaksatajsNos");
        reg = edit(prefikss[0] == 'S' ? "shSanemRegNr" : "shMaksRegNr");
        pvn = edit(prefikss[0] == 'S' ? "shSanemPVNKods" : "shMaksPVNKods");
        l->addWidget(poga, 0, 0);
        l->addWidget(nos, 0, 1);
        l->addWidget(new QLabel(QStringLiteral("Reģistrācijas Nr"), box), 1, 0);
        l->addWidget(reg, 1, 1);
        l->addWidget(new QLabel(QStringLiteral("PVN Nr"), box), 2, 0);
        l->addWidget(pvn, 2, 1);
        g->addWidget(box, r, 0, 1, 4);
    };
    grupa(8, QStringLiteral("Saņemējs"), "Sanemejs", btSanemejs, shSanemNos, shSanemRegNr, shSanemPVNKods);
    grupa(9, QStringLiteral("Maksātājs"), "Maksatajs", btMaksatajs, shMaksatajsNos, shMaksRegNr,
          shMaksPVNKods);
    btDrukat = new QPushButton(QStringLiteral("D&rukāt"), this);
    btDrukat->setObjectName(QStringLiteral("btDrukat"));
    btClose = new QPushButton(QStringLiteral("Aizvērt"), this);
    btClose->setObjectName(QStringLiteral("btClose"));
    g->addWidget(btDrukat, 10, 2);
    g->addWidget(btClose, 10, 3);
    connect(btDrukat, &QPushButton::clicked, this, [this] { btDrukatClick(); });
    connect(btClose, &QPushButton::clicked, this, [this] { close(); });
    connect(btSanemejs, &QPushButton::clicked, this, [this] { btSanemejsClick(); });
    connect(btMaksatajs, &QPushButton::clicked, this, [this] { btMaksatajsClick(); });
    // Comes last, when all the controls exist. Without a database the window keeps the Latvian
    // texts set above.
    if (Sesija.ZOVADE_DB) {
        TranslateForm(this);
        UzstaditFontu(this);
    }
}

namespace {
// Name, registration and VAT numbers of a client, read in one query.
void kioKlientaRekviziti(TMainFormDati& sesija, int klients, QLineEdit* nos, QLineEdit* reg, QLineEdit* pvn) {
    // A client that is not found clears all three edits, so the details of the previous one do not
    // remain beside the new choice.
    db::Query q(GalvenaisSavienojums(sesija),
                QStringLiteral("SELECT GNOS, REGNR, PVNKODS FROM N_KLIENT WHERE ISN = :ISN"));
    q.setParam(u"ISN", klients);
    q.open();
    nos->setText(q.eof() ? QString() : q.field(u"GNOS").asString());
    reg->setText(q.eof() ? QString() : q.field(u"REGNR").asString());
    pvn->setText(q.eof() ? QString() : q.field(u"PVNKODS").asString());
}
} // namespace

// A waybill that is not found counts as client 0 with a total of 0.00. The number, date, accounts,
// comment, attachment and sums 2 and 3 are not touched, so in a window used again they keep their
// earlier contents.
void TKasesIzdOrderis::Aizpildit(int pavadzIsn) {
    db::Query q(GalvenaisSavienojums(Sesija),
                QStringLiteral("SELECT ISKLIENT, KOPSUMMA FROM O_PAVADZ WHERE ISN = :ISN"));
    q.setParam(u"ISN", pavadzIsn);
    q.open();
    const int klients = q.eof() ? 0 : q.field(u"ISKLIENT").asInt();
    const double kopsumma = q.eof() ? 0 : q.field(u"KOPSUMMA").asDouble();
    q.close();
    kioKlientaRekviziti(Sesija, klients, shSanemNos, shSanemRegNr, shSanemPVNKods);
    shMaksatajsNos->setText(Sesija.ISIORGNOS);
    shMaksRegNr->setText(Sesija.ISIREGNR);
    shMaksPVNKods->setText(Sesija.ISINOD_NR);
    shSumma[0]->setText(core::formatFloat(u"0.00", core::roundMoney(kopsumma)));
}

// Shared by both name buttons; the caller passes the three edits of its side. A key of 0 or less
// means nothing was chosen and leaves them as they were.
void TKasesIzdOrderis::klients(QLineEdit* nos, QLineEdit* reg, QLineEdit* pvn) {
    const int k = PickKey(Window("n_klientSaraksts"), this);
    if (k <= 0) return;
    kioKlientaRekviziti(Sesija, k, nos, reg, pvn);
}

void TKasesIzdOrderis::btSanemejsClick() {
    klients(shSanemNos, shSanemRegNr, shSanemPVNKods);
}

void TKasesIzdOrderis::btMaksatajsClick() {
    klients(shMaksatajsNos, shMaksRegNr, shMaksPVNKods);
}

// The sums are checked before the report form is touched, so after a failure the form keeps its
// earlier texts, or does not exist yet if this was the first attempt.
bool TKasesIzdOrderis::Sagatavot() {
    const std::optional<QString> kopa =
        KasesOrderaKopsumma(shSumma[0]->text(), shSumma[1]->text(), shSumma[2]->text());
    if (!kopa) {
        ui::msg().show(TranslateLine(QStringLiteral("KasesIzdOrderis"), QStringLiteral("PirmaSumma1"),
                                     QStringLiteral("Pirmā summa nav skaitlis: %1"), {shSumma[0]->text()}),
                       windowTitle(), ui::Icon::Warning);
        return false;
    }
    // Created on first use and kept for later prints, each of which overwrites the captions. It
    // needs the session's database, since the pointer is dereferenced here.
    if (!m_forma) m_forma = std::make_unique<TPrKasesIzdOrderis>(*Sesija.ZOVADE_DB);
    // The name must be that of a text field on the report, as the result is used directly.
    auto set = [this](const char* name, const QString& v) { m_forma->Teksts(name)->caption = v; };
    set("MaksGNOS", shMaksatajsNos->text());
    set("MaksRegNr", shMaksRegNr->text());
    set("MaksPVNNr", shMaksPVNKods->text());
    set("Numurs", shNumurs->text());
    set("KopSumma", *kopa);
    set("Datums", DateTimePicker1->date().toString(QStringLiteral("dd.MM.yyyy")));
    // The three sums go over as typed, without formatting; only the total has been through the
    // calculation.
    for (int i = 0; i < 3; ++i) {
        set(QStringLiteral("Debets%1").arg(i + 1).toLatin1().constData(), shDebets[i]->text());
        set(QStringLiteral("Kredits%1").arg(i + 1).toLatin1().constData(), shKredits[i]->text());
        set(QStringLiteral("Summa%1").arg(i + 1).toLatin1().constData(), shSumma[i]->text());
    }
    set("SanemGNOS", shSanemNos->text());
    set("SanemRegNr", shSanemRegNr->text());
    set("SanemPVNKods", shSanemPVNKods->text());
    set("Pamats", shKomentars->text());
    set("Pielikums", shPielikums->text());
    set("SumLatVal", SumLat(core::parseNumber(kopa->trimmed()).value_or(0), QString(), QString()));
    return true;
}

void TKasesIzdOrderis::btDrukatClick() {
    // m_forma is certain to exist here, because Sagatavot creates it before returning true.
    if (Sagatavot()) m_forma->QuickRep1.preview(this);
}
