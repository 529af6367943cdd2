/*
 * Two small dialogs over the datasets of TIzrakstisanaDati: one shows the paid and unpaid totals
 * of the listed waybills, the other shows and edits the two posting accounts of the current goods
 * line. Both fill their fields when shown, so a dialog that is reused shows fresh values. Only the
 * second writes anything back: done() stores its texts in the dataset fields and leaves posting
 * the line to the code that put it into editing.
 */
#include "documents/izrakstisana/logs/IzrakstSummuInfoForm.h"
#include "common/logi/Izskats.h"
#include "common/logi/TulkotLogu.h"
#include "documents/izrakstisana/logs/IzrakstisanaDati.h"
#include "platform/core/NumberFormat.h"
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Read-only is the starting state; TIzrPrecGramat::showEvent lifts it for its two fields while the
// line is in editing.
QLineEdit* siLauks(QWidget* w, const char* vards) {
    auto* e = new QLineEdit(w);
    e->setObjectName(QLatin1String(vards));
    e->setReadOnly(true);
    return e;
}

// The button ends the dialog with accept(), and in TIzrPrecGramat that result is what lets done()
// write the accounts.
QPushButton* siAizvert(ui::Form* f) {
    auto* b = new QPushButton(QStringLiteral("Aizvērt"), f);
    b->setObjectName(QStringLiteral("btClose"));
    QObject::connect(b, &QPushButton::clicked, f, [f] { f->accept(); });
    return b;
}

} // namespace

TIzrakstSummuInfo::TIzrakstSummuInfo(QWidget* owner, TIzrakstisanaDati* dati)
    : ui::Form(owner, QStringLiteral("IzrakstSummuInfo")), m_dati(dati) {
    setWindowTitle(QStringLiteral("Izrakstīšanas pavadzīmju summu informācija"));
    auto* v = new QGridLayout(this);
    // The group's title doubles as the headings of the three value columns, so its order must
    // match grid columns 1 to 3: without PVN, PVN, with PVN.
    auto* grupa = new QGroupBox(
        QStringLiteral("----------------------------- bez PVN   ----- PVN ------ Ar PVN"), this);
    auto* g = new QGridLayout(grupa);
    g->addWidget(new QLabel(QStringLiteral("Apmaksātā summa"), grupa), 0, 0);
    g->addWidget(shApmBezPVN = siLauks(grupa, "shApmBezPVN"), 0, 1);
    g->addWidget(shApmPVN = siLauks(grupa, "shApmPVN"), 0, 2);
    g->addWidget(shApmArPVN = siLauks(grupa, "shApmArPVN"), 0, 3);
    g->addWidget(new QLabel(QStringLiteral("Neapmaks. summa"), grupa), 1, 0);
    g->addWidget(shNeapmBezPVN = siLauks(grupa, "shNeapmBezPVN"), 1, 1);
    g->addWidget(shNeapmPVN = siLauks(grupa, "shNeapmPVN"), 1, 2);
    g->addWidget(shNeapmArPVN = siLauks(grupa, "shNeapmArPVN"), 1, 3);
    v->addWidget(grupa, 0, 0);
    v->addWidget(siAizvert(this), 1, 0);
    TranslateForm(this);
    UzstaditFontu(this);
}

void TIzrakstSummuInfo::showEvent(QShowEvent* e) {
    ui::Form::showEvent(e);
    Aprekinat();
}

void TIzrakstSummuInfo::Aprekinat() {
    // Without data the six fields simply stay empty.
    if (!m_dati) return;
    // the sums read the rows by number: the list's current waybill stays where it is
    const IzrakstSummas s = SummetSarakstu(m_dati->O_PAVADZ);
    const auto f = [](double x) { return core::formatFloat(u"0.00", x); };
    shApmBezPVN->setText(f(s.ApmBezPVN));
    shApmPVN->setText(f(s.ApmPVN));
    shApmArPVN->setText(f(s.ApmArPVN));
    shNeapmBezPVN->setText(f(s.NeapmBezPVN));
    shNeapmPVN->setText(f(s.NeapmPVN));
    shNeapmArPVN->setText(f(s.NeapmArPVN));
}

TIzrPrecGramat::TIzrPrecGramat(QWidget* owner, TIzrakstisanaDati* dati)
    : ui::Form(owner, QStringLiteral("IzrPrecGramat")), m_dati(dati) {
    setWindowTitle(QStringLiteral("Preču grāmatojums"));
    auto* g = new QGridLayout(this);
    g->addWidget(new QLabel(QStringLiteral("Debets"), this), 0, 0);
    g->addWidget(DEBETS = siLauks(this, "DEBETS"), 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Kredīts"), this), 1, 0);
    g->addWidget(KREDITS = siLauks(this, "KREDITS"), 1, 1);
    g->addWidget(siAizvert(this), 2, 1);
    TranslateForm(this);
    UzstaditFontu(this);
}

void TIzrPrecGramat::showEvent(QShowEvent* e) {
    ui::Form::showEvent(e);
    db::DataSet& ds = m_dati->O_PRECE;
    // With the dataset closed or no current line both accounts show empty and no field is read.
    const bool ir = ds.active() && ds.row() >= 0;
    DEBETS->setText(ir ? ds.field(u"DEBETS").asString() : QString());
    KREDITS->setText(ir ? ds.field(u"KREDITS").asString() : QString());
    // the accounts change only while the register holds the line in editing
    DEBETS->setReadOnly(!ds.editing());
    KREDITS->setReadOnly(!ds.editing());
}

void TIzrPrecGramat::done(int r) {
    db::DataSet& ds = m_dati->O_PRECE;
    // Closing by Esc or the window's cross gives Rejected and drops the typed accounts. The
    // editing check is repeated here because the line may have left editing since the dialog was
    // shown.
    if (r == Accepted && ds.editing()) {
        ds.field(u"DEBETS").setValue(DEBETS->text());
        ds.field(u"KREDITS").setValue(KREDITS->text());
    }
    ui::Form::done(r);
}
