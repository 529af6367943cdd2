/*
 * Puts three linked number fields into the header form and keeps them in step with the current
 * O_PAVADZ row. Radit copies the row into the fields; on leaving a field, rakstit copies the typed
 * number back into its column. A changed percent then works out the amount and its VAT, and a
 * changed amount works out a VAT still at zero, both through liec, which sets column and field
 * together. The exit handlers first ask labo(), so nothing is written unless the row is being
 * edited.
 */
#include "documents/izrakstisana/operacijas/IzrakstCitasIzmaksas.h"
#include "common/data/MainFormDati.h"
#include "documents/izrakstisana/logs/IzrakstisanaForm.h"
#include "documents/izrakstisana/rindas/IzrakstRindas.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/Rounding.h"
#include "platform/ui/FieldSpec.h"
#include "platform/ui/Messages.h"
#include "platform/ui/TextFit.h"
#include <QAction>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <cmath>

namespace {

// The field starts read-only and stays so until Radit finds the header in edit.
QLineEdit* ciLauks(QWidget* w, QGridLayout* g, int r, int c, const char* vards) {
    auto* e = new QLineEdit(w);
    e->setObjectName(QLatin1String(vards));
    e->setReadOnly(true);
    ui::keepTextWhole(e, 6);
    g->addWidget(e, r, c);
    return e;
}

QString ciTeksts(double v) {
    return QString::number(v, 'f', 2);
}

} // namespace

TIzrCitasIzmaksas::TIzrCitasIzmaksas(TIzrakstisana& f, QGridLayout* g, int rinda, int kolonna)
    : QObject(&f), m_f(f) {
    QWidget* w = g->parentWidget();
    g->addWidget(new QLabel(QStringLiteral("Citas izm. %"), w), rinda, kolonna);
    CITAS1_PROC = ciLauks(w, g, rinda, kolonna + 1, "CITAS1_PROC");
    CITAS_IZM = ciLauks(w, g, rinda, kolonna + 2, "CITAS_IZM");
    g->addWidget(new QLabel(QStringLiteral("="), w), rinda, kolonna + 3);
    CITAS_18 = ciLauks(w, g, rinda, kolonna + 4, "CITAS_18");
    ui::declareFieldKind(CITAS1_PROC, ui::FieldKind::Number, QStringLiteral("Citas izm. %"));
    ui::declareFieldKind(CITAS_IZM, ui::FieldKind::Number, QStringLiteral("Citas izmaksas"));
    ui::declareFieldKind(CITAS_18, ui::FieldKind::Number, QStringLiteral("Citu izmaksu PVN"));
    CITAS1_PROC->installEventFilter(this);
    connect(CITAS1_PROC, &QLineEdit::editingFinished, this, [this] { CITAS1_PROCExit(); });
    connect(CITAS_IZM, &QLineEdit::editingFinished, this, [this] { CITAS_IZMExit(); });
    connect(CITAS_18, &QLineEdit::editingFinished, this, [this] { CITAS_18Exit(); });
    // Enter leaves the field for the next one instead of reaching the window's buttons
    IzrEnter(CITAS1_PROC, [this] {
        CITAS1_PROCExit();
        CITAS_IZM->setFocus();
    });
    IzrEnter(CITAS_IZM, [this] {
        CITAS_IZMExit();
        CITAS_18->setFocus();
    });
    IzrEnter(CITAS_18, [this] {
        // A refused VAT keeps the focus in the field so that it can be corrected at once.
        if (CITAS_18Exit()) ui::moveOn(CITAS_18);
    });
}

// The focus event is only watched, not consumed: the base call lets the field handle it as usual.
bool TIzrCitasIzmaksas::eventFilter(QObject* o, QEvent* e) {
    if (o == CITAS1_PROC && e->type() == QEvent::FocusIn) CITAS1_PROCEnter();
    return QObject::eventFilter(o, e);
}

bool TIzrCitasIzmaksas::labo() const {
    return m_f.Dati && m_f.Dati->O_PAVADZ.active() && m_f.Dati->O_PAVADZ.editing();
}

void TIzrCitasIzmaksas::Radit() {
    if (!m_f.Dati || !m_f.Dati->O_PAVADZ.active()) return;
    db::DataSet& ds = m_f.Dati->O_PAVADZ;
    // Without a current row the fields are emptied rather than showing 0.00.
    const bool ir = ds.row() >= 0;
    const bool var = labo();
    for (auto [e, k] : {std::pair{CITAS1_PROC, u"CITAS1_PROC"}, std::pair{CITAS_IZM, u"CITAS_IZM"},
                        std::pair{CITAS_18, u"CITAS_18"}}) {
        e->setText(ir ? ciTeksts(ds.field(k).asDouble()) : QString());
        e->setReadOnly(!var);
    }
}

// Returned as a percent, so callers divide by 100. The header must be open, as Dati is used here
// without a check. A missing menu action counts as not ticked.
double TIzrCitasIzmaksas::PVNLikme() const {
    db::DataSet& ds = m_f.Dati->O_PAVADZ;
    const QAction* nodeva = m_f.Darbiba(QStringLiteral("CitasizmaksasirValtsnodevabezPVN"));
    return CitoIzmaksuPVNLikme(m_f.Dati->conn(), ds.field(u"ISN").asInt64(), ds.field(u"ISKLIENT").asInt(),
                               nodeva && nodeva->isChecked(), m_f.Sesija.DEF_PVN);
}

bool TIzrCitasIzmaksas::rakstit(QLineEdit* e, const char* kolonna) {
    // a text that is no number, or an absurd one, is refused naming the field
    const std::optional<double> n = ui::fieldNumber(e);
    if (!n) {
        // Puts the stored value back so that field and column agree again after a refusal.
        e->setText(ciTeksts(m_f.Dati->O_PAVADZ.field(QString::fromLatin1(kolonna)).asDouble()));
        return false;
    }
    m_f.Dati->O_PAVADZ.field(QString::fromLatin1(kolonna)).setValue(core::roundMoney(*n));
    return true;
}

// Takes only CITAS_IZM or CITAS_18, as any other column name would put its text into the VAT
// field. The value is stored as given, so rounding is up to the caller.
void TIzrCitasIzmaksas::liec(const char* kolonna, double v) {
    m_f.Dati->O_PAVADZ.field(QString::fromLatin1(kolonna)).setValue(v);
    (qstrcmp(kolonna, "CITAS_IZM") == 0 ? CITAS_IZM : CITAS_18)->setText(ciTeksts(v));
}

void TIzrCitasIzmaksas::CITAS_IZMExit() {
    if (!labo() || !rakstit(CITAS_IZM, "CITAS_IZM")) return;
    db::DataSet& ds = m_f.Dati->O_PAVADZ;
    // a VAT amount typed by the user stays
    if (std::abs(ds.field(u"CITAS_18").asDouble()) >= 0.01) return;
    // An amount of 50.00 at a rate of 21 gives a VAT of 10.50.
    liec("CITAS_18", core::roundMoney(ds.field(u"CITAS_IZM").asDouble() * PVNLikme() / 100));
}

bool TIzrCitasIzmaksas::CITAS_18Exit() {
    // Outside editing there is nothing to refuse, so the answer is true and Enter still moves on.
    return !labo() || rakstit(CITAS_18, "CITAS_18");
}

void TIzrCitasIzmaksas::CITAS1_PROCEnter() {
    if (labo()) CitasProcSakums = m_f.Dati->O_PAVADZ.field(u"CITAS1_PROC").asDouble();
}

void TIzrCitasIzmaksas::CITAS1_PROCExit() {
    if (!labo() || !rakstit(CITAS1_PROC, "CITAS1_PROC")) return;
    db::DataSet& ds = m_f.Dati->O_PAVADZ;
    const double proc = ds.field(u"CITAS1_PROC").asDouble();
    // Passing through the field without changing the percent must not overwrite an amount or VAT
    // entered by hand.
    if (core::sameMoney(proc, CitasProcSakums)) return;
    // Enter moves the focus and can run this exit a second time; with the new percent remembered,
    // that run stops at the comparison above.
    CitasProcSakums = proc;
    const double izm = CitasIzmaksasNoProcenta(m_f.Dati->conn(), ds.field(u"ISN").asInt64(), proc);
    liec("CITAS_IZM", izm);
    // Unlike the exit of the amount, a new percent replaces a VAT that is already there, because
    // the amount it belonged to has been replaced too.
    liec("CITAS_18", core::roundMoney(izm * PVNLikme() / 100));
}
