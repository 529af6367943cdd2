/*
 * Edits a payment schedule kept as plain text in the APMNOTTERMINI field of the open order, one
 * term per line. Ieladet splits the field into list rows, the buttons add and remove rows in the
 * list alone, and closing joins the rows and writes them back. Everything that changes data
 * depends on rediget, so outside edit mode the form is a viewer. Ieladet must run before the form
 * is used, or closing in edit mode would overwrite the field with a list that was never loaded.
 */
#include "documents/pasutijumi/ApmNoteikumiTerminiForm.h"
#include "platform/core/Clock.h"
#include "common/logi/TulkotLogu.h"
#include "documents/pasutijumi/PasutijumiDati.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/Rounding.h"
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

// The one shared instance; GetApmNoteikumiTermini fills it on first use.
TApmNoteikumiTermini* ApmNoteikumiTermini = nullptr;

TApmNoteikumiTermini* GetApmNoteikumiTermini(QWidget* owner) {
    return ui::getOrCreate(ApmNoteikumiTermini, owner);
}

// Fixed columns of 10, 10, 10 and 50 characters with three bars make 83 characters, so rows line
// up in a monospaced font. Padding never cuts: a longer comment widens its row. An amount 75.15 is
// stored with five spaces before it.
QString ApmTermins(const QDate& datums, const QString& summa, const QString& procenti,
                   const QString& komentars) {
    return datums.toString(QStringLiteral("dd.MM.yyyy")) + QLatin1Char('|') +
           summa.trimmed().rightJustified(10) + QLatin1Char('|') + procenti.trimmed().rightJustified(10) +
           QLatin1Char('|') + komentars.trimmed().leftJustified(50);
}

// Accepts both line ending styles and skips blank lines, so "a\r\n\r\nb\n" gives "a" and "b".
// Trimming serves only the blank test; kept rows retain their padding and so their columns.
QStringList ApmTerminiNoTeksta(const QString& teksts) {
    QStringList r;
    for (const QString& t : teksts.split(QLatin1Char('\n')))
        if (!QString(t).remove(QLatin1Char('\r')).trimmed().isEmpty())
            r << QString(t).remove(QLatin1Char('\r'));
    return r;
}

// Every row ends with a line feed, the last one too; ApmTerminiNoTeksta drops the empty piece this
// leaves, so a round trip returns the same rows.
QString ApmTerminiTeksts(const QStringList& termini) {
    QString t;
    for (const QString& x : termini)
        t += x + QLatin1Char('\n');
    return t;
}

// 30 percent of 250.50 gives "75.15". Text that is no number counts as zero, and zero gives an
// empty result, which tells the caller to leave the amount alone.
QString ApmTerminaSumma(const QString& procenti, double kopsumma) {
    const double p = core::parseNumber(procenti.trimmed()).value_or(0);
    if (p == 0) return {};
    return core::formatFloat(u"0.00", core::roundMoney(p * kopsumma / 100));
}

TApmNoteikumiTermini::TApmNoteikumiTermini(QWidget* owner)
    : ui::Form(owner, QStringLiteral("ApmNoteikumiTermini")) {
    setWindowTitle(QStringLiteral("Dalītās apmaksas termiņi un summas"));
    auto* g = new QGridLayout(this);
    lbTermini = new QListWidget(this);
    lbTermini->setObjectName(QStringLiteral("lbTermini"));
    lbTermini->setFont(QFont(QStringLiteral("Courier New")));
    // One character more than the 83 of a normal row.
    lbTermini->setMinimumWidth(lbTermini->fontMetrics().horizontalAdvance(QString(84, QLatin1Char('0'))));
    g->addWidget(lbTermini, 0, 0, 1, 4);
    edDatums = new QDateEdit(core::today(), this);
    edDatums->setObjectName(QStringLiteral("edDatums"));
    edDatums->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    edDatums->setCalendarPopup(true);
    const auto edit = [this](const char* n) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(n));
        return e;
    };
    edSumma = edit("edSumma");
    edProcenti = edit("edProcenti");
    edKomentars = edit("edKomentars");
    const char* const etiketes[] = {"Termiņš", "Summa", "Procenti", "Komentārs"};
    QWidget* const lauki[] = {edDatums, edSumma, edProcenti, edKomentars};
    for (int i = 0; i < 4; ++i) {
        g->addWidget(new QLabel(QString::fromUtf8(etiketes[i]), this), 1, i);
        g->addWidget(lauki[i], 2, i);
    }
    btPievienot = new QPushButton(QStringLiteral("&Pievienot"), this);
    btPievienot->setObjectName(QStringLiteral("btPievienot"));
    btDzest = new QPushButton(QStringLiteral("&Dzēst"), this);
    btDzest->setObjectName(QStringLiteral("btDzest"));
    btAizvert = new QPushButton(QStringLiteral("&Aizvērt"), this);
    btAizvert->setObjectName(QStringLiteral("btAizvert"));
    g->addWidget(btPievienot, 3, 0);
    g->addWidget(btDzest, 3, 1);
    g->addWidget(btAizvert, 3, 3);
    connect(btPievienot, &QPushButton::clicked, this, [this] { btPievienotClick(); });
    connect(btDzest, &QPushButton::clicked, this, [this] { btDzestClick(); });
    connect(btAizvert, &QPushButton::clicked, this, [this] { close(); });
    // Leaving the percent field replaces a typed amount by the computed share of the order's
    // total. With no percent the typed amount stays, so a term can be entered either way.
    connect(edProcenti, &QLineEdit::editingFinished, this, [this] {
        db::DataSet& g = PasutijumiDati->O_PAVADZ;
        if (!g.active() || g.isEmpty()) return;
        const QString s = ApmTerminaSumma(edProcenti->text(), g.field(u"KOPSUMMA").asDouble());
        if (!s.isEmpty()) edSumma->setText(s);
    });
    // The row is -1 when nothing is current, as after the list is emptied, and deletion is then
    // switched off.
    connect(lbTermini, &QListWidget::currentRowChanged, this,
            [this](int r) { btDzest->setEnabled(rediget() && r >= 0); });
    TranslateForm(this);
}

// The null test comes first, so this can be asked before the data module exists.
bool TApmNoteikumiTermini::rediget() const {
    return PasutijumiDati && PasutijumiDati->O_PAVADZ.editing();
}

// Needs PasutijumiDati to exist. The list is cleared first, so without an open order it ends up
// empty and does not keep the rows of the previous one.
void TApmNoteikumiTermini::Ieladet() {
    lbTermini->clear();
    db::DataSet& g = PasutijumiDati->O_PAVADZ;
    if (g.active() && !g.isEmpty())
        lbTermini->addItems(ApmTerminiNoTeksta(g.field(u"APMNOTTERMINI").asString()));
    const bool r = rediget();
    // The casts give the braced list one element type; the loop could not deduce it from mixed
    // widget pointers.
    for (QWidget* w :
         {static_cast<QWidget*>(btPievienot), static_cast<QWidget*>(edDatums), static_cast<QWidget*>(edSumma),
          static_cast<QWidget*>(edProcenti), static_cast<QWidget*>(edKomentars)})
        w->setEnabled(r);
    btDzest->setEnabled(r && lbTermini->currentRow() >= 0);
}

void TApmNoteikumiTermini::btPievienotClick() {
    // Asked again although the buttons follow the edit state: Ieladet sets them once, and editing
    // may have ended since.
    if (!rediget()) return;
    lbTermini->addItem(
        ApmTermins(edDatums->date(), edSumma->text(), edProcenti->text(), edKomentars->text()));
    // The date is kept as the starting point for the next term.
    for (QLineEdit* e : {edSumma, edProcenti, edKomentars})
        e->clear();
}

void TApmNoteikumiTermini::btDzestClick() {
    if (!rediget() || lbTermini->currentRow() < 0) return;
    // takeItem hands the item over to the caller, so it must be deleted here.
    delete lbTermini->takeItem(lbTermini->currentRow());
}

// The field is replaced as a whole, so removed rows vanish and an empty list stores an empty text.
// Nothing is posted here; the value joins the order's running edit. Returning true means the form
// can always close.
bool TApmNoteikumiTermini::closing() {
    if (rediget()) {
        QStringList t;
        for (int i = 0; i < lbTermini->count(); ++i)
            t << lbTermini->item(i)->text();
        PasutijumiDati->O_PAVADZ.field(u"APMNOTTERMINI").setValue(ApmTerminiTeksts(t));
    }
    return true;
}
