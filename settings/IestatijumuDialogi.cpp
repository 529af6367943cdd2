/*
 * Four settings windows that edit one settings row handed in by the opener; nothing here writes to
 * the database itself. A widget's object name or map key is the column it edits, so showing a
 * window loads the fields by that name and editing sends the value back under it through iestatit.
 * The row is held by reference and has to outlive the windows. Loading must not look like editing:
 * the code either listens to signals that only user input raises or sets m_ielade while it fills
 * the fields. Row colours are the exception, collected when the window closes.
 */
#include "settings/IestatijumuDialogi.h"
#include "common/data/Valodas.h"
#include "common/logi/Izskats.h"
#include "platform/core/Color.h"
#include "platform/core/NumberFormat.h"
#include "platform/db/Value.h"
#include "platform/ui/FieldSpec.h"
#include "settings/SysConDati.h"
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
// One row state that can be coloured. kolonna names the column of the colour and, with "FLAG"
// added, the column of its on/off mark: SANEMCOLOR1 and SANEMCOLOR1FLAG. noklusejums is in
// blue-green-red order, so 0x0000FF is red and 0xFF0000 is blue.
struct KrasasStavoklis {
    const char* grupa;
    const char* kolonna;
    const char* virsraksts;
    int noklusejums;
};
// Order matters for display: a group box appears where its group name first occurs, and the rows
// inside it follow the table. A new entry needs both of its columns in the settings row.
const KrasasStavoklis krasuStavokli[] = {
    {"Saņemšana", "SANEMCOLOR1", "Neapmakātās pavadzīmes", 0x0000FF},
    {"Saņemšana", "SANEMCOLOR2", "Prece akcijā (salēnina !!!)", 0xFF00FF},
    {"Saņemšana", "SANEMCOLOR3", "Reversais PVN", 0x800080},
    {"Saņemšana", "SANEMCOLOR4", "Pavadzīme bloķēta", 0x00FF00},
    {"Apmaksas", "APMAKSCOLOR1", "Ar pārpalikumu", 0x0000FF},
    {"Pārvietošana", "PARVCOLOR1", "Prece akcijā", 0xFF00FF},
    {"Pārvietošana", "PARVCOLOR2", "Ja sērija=KĻŪDA", 0x008000},
    {"Pārcenošana", "PARCENCOLOR1", "Prece akcijā", 0xFF00FF},
    {"Atgriešana", "ATGRCOLOR1", "Dati aizsūtīti elektroniski", 0x000080},
    {"Atgriešana", "ATGRCOLOR2", "Saņemts apstiprinājums par el.datiem", 0x008000},
    {"Atgriešana", "ATGRCOLOR3", "Reversais PVN", 0x800080},
    {"Pasūtījumi", "PASUTCOLOR1", "Dati aizsūtīti elektroniski", 0x000080},
    {"Pasūtījumi", "PASUTCOLOR2", "Pasūtījums saskaņā ar struktūrv.termiņu. - Ievērojami salēnina", 0xF0CAA6},
    {"Pasūtījumi", "PASUTCOLOR3", "Atkrauts pilnībā", 0x008000},
    {"Pasūtījumi", "PASUTCOLOR4", "Ir apstrādāts", 0xFF0000},
    {"Pasūtījumi", "PASUTCOLOR5", "Daļēji atkrauts / Nesūtīt", 0x0000FF},
    {"Pasūtījumi", "PASUTCOLOR6", "Reversais PVN", 0x800080},
    {"Izrakstīšana", "IZRCOLOR1", "Neapmakātās pavadzīmes", 0x0000FF},
    {"Izrakstīšana", "IZRCOLOR2", "Reversais PVN", 0x800080},
};

// A solid block of colour. The combo items have no text, so this icon is all the user sees of a
// choice.
QIcon krasasIkona(int bgr) {
    QPixmap p(16, 12);
    p.fill(core::colorFromBgr(bgr));
    return QIcon(p);
}

// Creates a line edit bound to one text column. Changes are written at each keystroke, so there is
// no separate step for accepting them. The row is captured by reference.
QLineEdit* rindasTeksts(IestatijumuRinda& r, const QString& kolonna, int garums) {
    QLineEdit* e = nullptr;
    ui::addFields(nullptr, {{&e, kolonna.toLatin1().constData()}});
    // garums is a lower bound: with 30 asked for, a known column width of 50 gives 50, and a
    // column without a known width counts as 0 and gives 30.
    e->setMaxLength(std::max(garums, r.garumi.value(kolonna)));
    // textEdited is raised by user input only, not by setText(), so loading the field in showEvent
    // writes nothing back.
    QObject::connect(e, &QLineEdit::textEdited, e,
                     [&r, kolonna](const QString& t) { r.iestatit(kolonna, t); });
    return e;
}

// Creates a date edit bound to one column. ielade is kept as a reference and read each time the
// signal comes, so it has to be a flag that lives as long as the widget, such as the window's
// member, and not a temporary.
QDateEdit* rindasDatums(IestatijumuRinda& r, const QString& kolonna, const bool& ielade) {
    auto* e = new QDateEdit;
    e->setObjectName(kolonna);
    e->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    e->setCalendarPopup(true);
    // QDateEdit cannot be empty, so 30.12.1899 plays the part of no date: it is stored as null
    // here, and showEvent turns null back into it.
    e->setMinimumDate(QDate(1899, 12, 30));
    // The text is one blank rather than empty because Qt takes an empty special value text as
    // having none and would show the minimum date.
    e->setSpecialValueText(QStringLiteral(" ")); // the minimum stands for no date
    // dateChanged also comes from setDate(), unlike textEdited, hence the test of the loading
    // flag.
    QObject::connect(e, &QDateEdit::dateChanged, e, [&r, kolonna, e, &ielade](const QDate& d) {
        if (ielade) return;
        r.iestatit(kolonna, d == e->minimumDate() ? db::Value() : db::Value(d));
    });
    return e;
}
} // namespace

// Looks for the main window among the open forms by object name and hands over its height, width
// and top position as the frame to fit. Without an open main window the form keeps its size.
void IetilpinatGalvenajaLoga(QWidget* forma) {
    for (QWidget* w : ui::openForms())
        if (w != forma && w->objectName() == QLatin1String("MainForm")) {
            IestatitFormasAugstumu(forma, w->height(), w->width(), w->y());
            return;
        }
}

// ---- row colours

const QList<int>& TSetColorGrid::StandartaKrasas() {
    static const QList<int> k{0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080,
                              0x808000, 0x808080, 0xC0C0C0, 0x0000FF, 0x00FF00, 0x00FFFF,
                              0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF, 0xF0CAA6};
    return k;
}

TSetColorGrid::TSetColorGrid(QWidget* owner, IestatijumuRinda& rinda)
    : ui::Form(owner, QStringLiteral("SetColorGrid")), m_rinda(rinda) {
    setWindowTitle(QStringLiteral("Iekrāsošanas iestatīšana"));
    auto* l = new QVBoxLayout(this);
    QMap<QString, QFormLayout*> grupas;
    for (const KrasasStavoklis& s : krasuStavokli) {
        const QString g = QString::fromUtf8(s.grupa);
        // The first state of a group creates its box; later ones find the form layout in the map
        // and add their line to it.
        QFormLayout* f = grupas.value(g);
        if (!f) {
            auto* gb = new QGroupBox(g);
            f = new QFormLayout(gb);
            l->addWidget(gb);
            grupas.insert(g, f);
        }
        const QString kol = QString::fromLatin1(s.kolonna);
        auto* cb = new QComboBox;
        cb->setObjectName(kol);
        // The number is kept as item data; finding a stored colour and reading the chosen one both
        // go through it.
        for (int k : StandartaKrasas())
            cb->addItem(krasasIkona(k), QString(), k);
        auto* chk = new QCheckBox(QStringLiteral("Iekrāsot"));
        // clicked, unlike toggled, is not raised by setChecked(), so loading does not write the
        // mark. A user's click reaches the row at once, whereas the colour beside it waits for
        // closing().
        connect(chk, &QCheckBox::clicked, this, [this, kol](bool on) {
            m_rinda.iestatit(kol + QStringLiteral("FLAG"), on ? QStringLiteral("T") : QStringLiteral("F"));
        });
        auto* r = new QHBoxLayout;
        r->addWidget(cb);
        r->addWidget(chk);
        r->addStretch();
        f->addRow(QString::fromUtf8(s.virsraksts), r);
        krasas.insert(kol, cb);
        karogi.insert(kol, chk);
    }
    btDefault = new QPushButton(QStringLiteral("Atiestatīt"));
    btClose = new QPushButton(QStringLiteral("Aizvērt"));
    connect(btDefault, &QPushButton::clicked, this, [this] { Atiestatit(); });
    connect(btClose, &QPushButton::clicked, this, [this] { close(); });
    auto* p = new QHBoxLayout;
    p->addWidget(btDefault);
    p->addStretch();
    p->addWidget(btClose);
    l->addLayout(p);
    UzstaditFontu(this);
}

// Selects a colour and first adds it when the list lacks it. Otherwise a stored colour outside the
// palette would have no matching item and closing() would replace it. For example, 0x123456 joins
// the 17 standard colours at index 17.
void TSetColorGrid::raditKrasu(QComboBox* cb, int bgr) {
    int i = cb->findData(bgr);
    if (i < 0) {
        cb->addItem(krasasIkona(bgr), QString(), bgr);
        i = cb->count() - 1;
    }
    cb->setCurrentIndex(i);
}

// Runs at every showing, so a reopened window displays the row's present values and not the
// choices left from last time.
void TSetColorGrid::showEvent(QShowEvent* e) {
    for (auto it = krasas.cbegin(); it != krasas.cend(); ++it) {
        raditKrasu(it.value(), m_rinda.lauks(it.key()).toInt());
        karogi.value(it.key())->setChecked(m_rinda.lauks(it.key() + QStringLiteral("FLAG")).toString() ==
                                           QLatin1String("T"));
    }
    ui::Form::showEvent(e);
}

// Changes the selected colours only: the "Iekrāsot" marks stay as they are, and the row takes the
// defaults when the window closes.
void TSetColorGrid::Atiestatit() {
    for (const KrasasStavoklis& s : krasuStavokli)
        raditKrasu(krasas.value(QString::fromLatin1(s.kolonna)), s.noklusejums);
}

bool TSetColorGrid::closing() {
    // only a row in edit takes the colours: after the settings window's "Aizvērt" nothing is written
    if (m_rinda.redige)
        for (auto it = krasas.cbegin(); it != krasas.cend(); ++it) {
            const int k = it.value()->currentData().toInt();
            // An unset column is written whatever colour is selected, because null and black (0)
            // must not be taken for the same. A set column is written only if the colour differs,
            // so closing without a change leaves it alone.
            if (m_rinda.lauks(it.key()).isNull() || m_rinda.lauks(it.key()).toInt() != k)
                m_rinda.iestatit(it.key(), k);
        }
    return true;
}

// ---- customs certificate

TMuitasApliecDati::TMuitasApliecDati(QWidget* owner, IestatijumuRinda& rinda)
    : ui::Form(owner, QStringLiteral("MuitasApliecDati")), m_rinda(rinda) {
    setWindowTitle(
        TranslateLine(objectName(), QStringLiteral("Caption"), QStringLiteral("Muitas apliecības dati")));
    auto* f = new QFormLayout;
    edBrokNr = rindasTeksts(rinda, QStringLiteral("MUITA_BROK_NR"), 30);
    edAplNr = rindasTeksts(rinda, QStringLiteral("MUITA_APL_NR"), 30);
    // Both date fields get the member m_ielade itself, so one flag set in showEvent silences them
    // together.
    edDatNo = rindasDatums(rinda, QStringLiteral("MUITA_APL_DATNO"), m_ielade);
    edDatLidz = rindasDatums(rinda, QStringLiteral("MUITA_APL_DATLIDZ"), m_ielade);
    edGalvojums = new QLineEdit;
    edGalvojums->setObjectName(QStringLiteral("MUITA_GALVOJUMS"));
    connect(edGalvojums, &QLineEdit::textEdited, this, [this](const QString& t) {
        // The amount follows the typing: text that does not parse, including a field just cleared,
        // stores null rather than keeping the previous number.
        const auto n = core::parseNumber(t);
        m_rinda.iestatit(QStringLiteral("MUITA_GALVOJUMS"), n ? db::Value(*n) : db::Value());
    });
    auto tulkot = [this](const char* atslega, const char* lv) {
        return TranslateLine(objectName(), QString::fromLatin1(atslega), QString::fromUtf8(lv));
    };
    f->addRow(tulkot("Label1", "Muitas brokera atļaujas numurs :"), edBrokNr);
    f->addRow(tulkot("Label2", "Muitas alpiecības  numurs :"), edAplNr);
    auto* datumi = new QHBoxLayout;
    datumi->addWidget(edDatNo);
    datumi->addWidget(edDatLidz);
    f->addRow(tulkot("Label3", "Muitas alpiecības  derīgums :"), datumi);
    f->addRow(tulkot("Label4", "Galvojuma apjoms :"), edGalvojums);
    btClose = new QPushButton(tulkot("btClose", "Aizvērt"));
    connect(btClose, &QPushButton::clicked, this, [this] { close(); });
    auto* l = new QVBoxLayout(this);
    l->addLayout(f);
    l->addWidget(btClose, 0, Qt::AlignRight);
    UzstaditFontu(this);
}

// Fills the fields from the row under m_ielade; without the flag, each setDate() that changes a
// date would be written back as if the user had entered it.
void TMuitasApliecDati::showEvent(QShowEvent* e) {
    m_ielade = true;
    edBrokNr->setText(m_rinda.lauks(QStringLiteral("MUITA_BROK_NR")).toString());
    edAplNr->setText(m_rinda.lauks(QStringLiteral("MUITA_APL_NR")).toString());
    // The object name given in rindasDatums is the column name, so one loop serves both dates.
    for (QDateEdit* d : {edDatNo, edDatLidz}) {
        const db::Value v = m_rinda.lauks(d->objectName());
        d->setDate(v.isNull() ? d->minimumDate() : v.toDateTime().date());
    }
    const db::Value g = m_rinda.lauks(QStringLiteral("MUITA_GALVOJUMS"));
    // Null is shown as an empty field and not as 0, which keeps an unset amount apart from a
    // stored zero.
    edGalvojums->setText(g.isNull() ? QString() : core::shortestText(g.toDouble()));
    m_ielade = false;
    ui::Form::showEvent(e);
}

// ---- extra fields of the goods list

TPrecuSarakstaPapildlauki::TPrecuSarakstaPapildlauki(QWidget* owner, IestatijumuRinda& rinda)
    : ui::Form(owner, QStringLiteral("PrecuSarakstaPapildlauki")), m_rinda(rinda) {
    // not translated: the caption and the button stay Latvian in every language
    setWindowTitle(QStringLiteral("Preču saraksta papildlauki"));
    auto* g = new QGridLayout;
    // Fields 1 to 25 belong to columns N_KLPREC_FIELD1_NAME to N_KLPREC_FIELD25_NAME. The first 13
    // fill the left side, rows 0 to 12; field 14 starts the right side at row 0 and field 25 ends
    // it at row 11.
    for (int i = 1; i <= 25; ++i) {
        QLineEdit* e = rindasTeksts(rinda, QStringLiteral("N_KLPREC_FIELD%1_NAME").arg(i), 200);
        lauki << e;
        if (i <= 13)
            g->addWidget(e, i - 1, 0);
        else
            g->addWidget(e, i - 14, 1);
    }
    btClose = new QPushButton(QStringLiteral("&Aizvērt"));
    connect(btClose, &QPushButton::clicked, this, [this] { close(); });
    auto* l = new QVBoxLayout(this);
    l->addLayout(g);
    l->addWidget(btClose, 0, Qt::AlignRight);
    UzstaditFontu(this);
}

// The base class handles the new size first; then the form is fitted to the main window again, at
// each resize.
void TPrecuSarakstaPapildlauki::resizeEvent(QResizeEvent* e) {
    ui::Form::resizeEvent(e);
    IetilpinatGalvenajaLoga(this);
}

// No loading flag is needed here, because the fields listen to textEdited and setText() does not
// raise it.
void TPrecuSarakstaPapildlauki::showEvent(QShowEvent* e) {
    for (QLineEdit* l : lauki)
        l->setText(m_rinda.lauks(l->objectName()).toString());
    ui::Form::showEvent(e);
}

// ---- e-mail templates

TE_mailSabloni::TE_mailSabloni(QWidget* owner, IestatijumuRinda& rinda)
    : ui::Form(owner, QStringLiteral("E_mailSabloni")), m_rinda(rinda) {
    // the window sets its texts itself, each in the user's language
    const auto tl = [this](const char* atslega, const char* teksts) {
        return TranslateLine(objectName(), QString::fromLatin1(atslega), QString::fromUtf8(teksts));
    };
    setWindowTitle(tl("Title", "E-mail šabloni"));
    lapas = new QTabWidget;
    izrLapas = new QTabWidget;
    pasLapas = new QTabWidget;
    const QString vietas = tl("lbVietas", "Tekstā var likt: <KLIENTS>, <DATUMS>, <NUMURS>");
    // Adds one template page to the given tab widget and registers its editor under the column
    // name, through which showEvent fills it. The tab title is looked up under "ts" plus the
    // column, for example tsMAIL_IZR_LV.
    auto lapa = [&](QTabWidget* kur, const QString& virsraksts, const QString& kolonna) {
        auto* m = new QPlainTextEdit;
        m->setObjectName(kolonna);
        // textChanged is also raised by setPlainText(), so m_ielade has to hold back the write
        // during loading. The editor and column are captured by value because this handler
        // outlives the constructor's locals.
        connect(m, &QPlainTextEdit::textChanged, this, [this, m, kolonna] {
            if (!m_ielade) m_rinda.iestatit(kolonna, m->toPlainText());
        });
        teksti.insert(kolonna, m);
        kur->addTab(m, TranslateLine(objectName(), QStringLiteral("ts") + kolonna, virsraksts));
    };
    lapa(izrLapas, QStringLiteral("LV valoda"), QStringLiteral("MAIL_IZR_LV"));
    lapa(izrLapas, QStringLiteral("EE valoda"), QStringLiteral("MAIL_IZR_EE"));
    lapa(izrLapas, QStringLiteral("LT valoda"), QStringLiteral("MAIL_IZR_LT"));
    lapa(pasLapas, QStringLiteral("Saņemts"), QStringLiteral("MAIL_PASUT_SANEMTS_LV"));
    lapa(pasLapas, QStringLiteral("Rēķins izsūtīts"), QStringLiteral("MAIL_PASUT_REKINS_IZSUT_LV"));
    lapa(pasLapas, QStringLiteral("Apmaksa saņemta"), QStringLiteral("MAIL_PASUT_APMAKSA_SANEM_LV"));
    lapa(pasLapas, QStringLiteral("Gatavs"), QStringLiteral("MAIL_PASUT_GATAVS_LV"));
    lapa(pasLapas, QStringLiteral("Izsūtīts"), QStringLiteral("MAIL_PASUT_IZSUTITS_LV"));
    lapa(pasLapas, QStringLiteral("Anulets"), QStringLiteral("MAIL_PASUT_ANULETS_LV"));
    // Each inner tab widget is wrapped in a page together with the placeholder hint, so the hint
    // stays visible whichever template is open.
    for (auto [kur, virsraksts] : {std::pair{izrLapas, tl("tsIzrakstisanai", "Izrakstīšanai")},
                                   std::pair{pasLapas, tl("tsPasutijumiem", "Pasūtījumiem")}}) {
        auto* w = new QWidget;
        auto* vl = new QVBoxLayout(w);
        vl->addWidget(kur);
        vl->addWidget(new QLabel(vietas));
        lapas->addTab(w, virsraksts);
    }
    btOK = new QPushButton(QStringLiteral("OK"));
    // The button only closes the window; the texts are already in the row from the typing, so
    // closing it another way keeps them just the same.
    connect(btOK, &QPushButton::clicked, this, [this] { close(); });
    auto* l = new QVBoxLayout(this);
    l->addWidget(lapas);
    l->addWidget(btOK, 0, Qt::AlignRight);
    UzstaditFontu(this);
    resize(600, 420);
}

// Reloads every template from the row. The flag is lowered only after the last text is set, so
// none of these assignments counts as an edit.
void TE_mailSabloni::showEvent(QShowEvent* e) {
    m_ielade = true;
    for (auto it = teksti.cbegin(); it != teksti.cend(); ++it)
        it.value()->setPlainText(m_rinda.lauks(it.key()).toString());
    m_ielade = false;
    ui::Form::showEvent(e);
}
