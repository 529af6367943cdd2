/*
 * Shows the payment kinds in a list and edits the current one in the controls below it. m_rinda is
 * the working copy: paraditRindu fills it and the controls from the list, Jauns starts it empty,
 * and Saglabat gathers the controls back into it and stores it. The flag m_labo separates browsing
 * from editing, and iestatitPogas derives from it what is enabled. Three constant tables drive the
 * columns and most controls, so one column name links a control, a row value and a database
 * column.
 */
#include "settings/ApmaksuKontesana.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/data/Valodas.h"
#include "platform/core/Error.h"
#include "platform/db/Query.h"
#include "platform/ui/Messages.h"
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
struct ApmKolonna {
    const char* lauks;
    const char* virsraksts;
};
// The names are looked up in the rows ApmaksuVeidi returns. NODALA is not a column of O_APMKONTI
// but the department name joined in by that query.
const ApmKolonna apmRezgaKolonnas[] = {{"ISN", "Iekš.Nr."},
                                       {"NOSAUKUMS", "Nosaukums"},
                                       {"NODALA", "Nodaļa"},
                                       {"SANEMTS_D", "Saņemts D"},
                                       {"SANEMTS_K", "Saņemts K"},
                                       {"SANEMTSPVN_D", "Saņemts PVN D"},
                                       {"SANEMTSPVN_K", "Saņemts PVN K"},
                                       {"IZRAKSTITS_D", "Izrakstīts D"},
                                       {"IZRAKSTITS_K", "Izrakstīts K"},
                                       {"IZRAKSTITSPVN_D", "Izrakstīts PVN D"},
                                       {"IZRAKSTITSPVN_K", "Izrakstīts PVN K"}};

// Each name serves as the edit's object name, its key in teksti and the column in m_rinda. A field
// added here is stored only if ApmaksuVeiduKolonnas lists it too.
const ApmKolonna apmTekstaLauki[] = {{"KODS", "Kods"},
                                     {"SANEMTS_D", "Saņemtās zovade debets"},
                                     {"SANEMTS_K", "Saņemtās zovade kredits"},
                                     {"SANEMTSPVN_D", "Saņ. zovade 21 % PVN debets"},
                                     {"SANEMTSPVN_K", "Saņ. zovade 21 % PVN kredits"},
                                     {"IZRAKSTITS_D", "Izr. pr. ar 21 % D"},
                                     {"IZRAKSTITS_K", "kredīts"},
                                     {"IZRAKSTITSPVN_D", "Izr. pr. 21 % PVN D"},
                                     {"IZRAKSTITSPVN_K", "kredīts "},
                                     {"LIGUMA_NR", "Faktoringa līguma Nr"},
                                     {"TIPS", "Tips"},
                                     {"PAMATS", "Pamatojums"},
                                     {"OPERACIJA", "Finansu operācija"}};

// Columns holding "T" or "F", each shown as a check box kept in karogi under the column name.
const ApmKolonna apmKarogi[] = {{"VISAS_NODALAS", "Izmantot visās nodaļās"},
                                {"X_ATSKAITE", "Ietvert X atskaitē"},
                                {"VAR_CEKU", "Apmaksas veidam drīkst izsist čeku"},
                                {"AVANSS", "Apmaksa kā avanss"},
                                {"WWW_IMPORTS", "Apmaksāt no E-veikala"}};
} // namespace

// The connection is held by reference and must outlive the widget. The user is copied, so a later
// change to the caller's object does not reach the rights checks here.
TApmaksuKontesana::TApmaksuKontesana(db::Connection& c, const Lietotajs& lietotajs, QWidget* parent)
    : QWidget(parent), m_c(c), m_lietotajs(lietotajs) {
    setObjectName(QStringLiteral("ApmaksuKontesana"));
    auto* grupa = new QGroupBox(QStringLiteral("Apmaksu kontēšana"), this);
    QStringList virsraksti;
    for (const ApmKolonna& k : apmRezgaKolonnas)
        virsraksti << QString::fromUtf8(k.virsraksts);
    veidotRezgi(QStringLiteral("grdApmaksKonti"), virsraksti, grupa, this);

    auto* forma = new QFormLayout;
    edNosaukums = new QLineEdit;
    edNosaukums->setMaxLength(250);
    forma->addRow(QStringLiteral("Apmaksas nosaukums"), edNosaukums);
    cbNodala = new QComboBox;
    forma->addRow(QStringLiteral("Nodaļa"), cbNodala);
    cbTips = new QComboBox;
    // The position in this list is the stored value of BANKAKASECITS: 0 is "Banka", 1 is "Kase", 5
    // is "Cits 4". Reordering the items would change the meaning of rows already saved, and a
    // longer list also needs the upper bound in paraditRindu raised.
    cbTips->addItems({QStringLiteral("Banka"), QStringLiteral("Kase"), QStringLiteral("Cits "),
                      QStringLiteral("Cits 2"), QStringLiteral("Cits 3"), QStringLiteral("Cits 4")});
    forma->addRow(QStringLiteral("Apmaksas tips (atskaitēm un kasei)"), cbTips);
    for (const ApmKolonna& k : apmTekstaLauki) {
        auto* e = new QLineEdit;
        const QString lauks = QString::fromLatin1(k.lauks);
        e->setObjectName(lauks);
        // The limit follows from the column name: KODS and LIGUMA_NR take 50 characters, names
        // ending in _D or _K take 30 (SANEMTSPVN_K), and what is left, such as PAMATS, takes 800.
        e->setMaxLength(lauks == QLatin1String("KODS") || lauks == QLatin1String("LIGUMA_NR")        ? 50
                        : lauks.endsWith(QLatin1String("_D")) || lauks.endsWith(QLatin1String("_K")) ? 30
                                                                                                     : 800);
        teksti.insert(lauks, e);
        forma->addRow(QString::fromUtf8(k.virsraksts), e);
    }
    for (const ApmKolonna& k : apmKarogi) {
        auto* b = new QCheckBox(QString::fromUtf8(k.virsraksts));
        karogi.insert(QString::fromLatin1(k.lauks), b);
        forma->addRow(b);
    }
    edKomentars = new QPlainTextEdit;
    forma->addRow(QStringLiteral("Komentārs :"), edKomentars);

    btJauns = new QPushButton(QStringLiteral("Jauns"));
    btLabot = new QPushButton(QStringLiteral("Labot"));
    btSaglabat = new QPushButton(QStringLiteral("Saglabāt"));
    connect(btJauns, &QPushButton::clicked, this, [this] { Jauns(); });
    connect(btLabot, &QPushButton::clicked, this, [this] { Labot(); });
    connect(btSaglabat, &QPushButton::clicked, this, [this] { Saglabat(); });
    auto* pogas = new QHBoxLayout;
    pogas->addWidget(btJauns);
    pogas->addWidget(btLabot);
    pogas->addWidget(btSaglabat);
    pogas->addStretch();

    auto* gl = new QVBoxLayout(grupa);
    gl->addWidget(rezgis, 1);
    gl->addLayout(forma);
    gl->addLayout(pogas);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(grupa);
    // Comes last because it touches every button and edit control, which must exist by then.
    iestatitPogas();
}

// The departments are loaded before the list because paraditRindu selects a row's department by
// searching this combo; with the combo still empty it would find nothing. The current key is taken
// before the reread and passed on with it.
void TApmaksuKontesana::Atvert() {
    m_labo = false;
    cbNodala->clear();
    db::Query q(m_c, QStringLiteral("SELECT ISN, GNOS FROM N_DEPART ORDER BY GNOS"));
    // The department's key travels as item data, which is what findData compares and
    // nolasitVadiklas stores.
    for (q.open(); !q.eof(); q.next())
        cbNodala->addItem(q.field(u"GNOS").asString(), q.field(u"ISN").asInt());
    lasitSarakstu(TekosaAtslega());
}

// The names come from the same table, in the same order, as the headings given to the list in the
// constructor, so values and headings stay aligned.
void TApmaksuKontesana::lasitSarakstu(int atslega) {
    QStringList kolonnas;
    for (const ApmKolonna& k : apmRezgaKolonnas)
        kolonnas << QString::fromLatin1(k.lauks);
    raditSarakstu(ApmaksuVeidi(m_c), kolonnas, atslega);
}

// A department that is not in the combo gives index -1, which shows the combo blank.
void TApmaksuKontesana::paraditRindu() {
    m_rinda = tekosaRinda();
    edNosaukums->setText(m_rinda.lauks(QStringLiteral("NOSAUKUMS")).toString());
    cbNodala->setCurrentIndex(cbNodala->findData(m_rinda.lauks(QStringLiteral("ISNODALA")).toInt()));
    // Values outside the list are pulled to its nearest end, so a stored 7 shows as "Cits 4" and a
    // missing value, read as 0, as "Banka".
    cbTips->setCurrentIndex(qBound(0, m_rinda.lauks(QStringLiteral("BANKAKASECITS")).toInt(), 5));
    for (auto i = teksti.cbegin(); i != teksti.cend(); ++i)
        i.value()->setText(m_rinda.lauks(i.key()).toString());
    // Only "T" ticks the box; "F", an empty and a missing value all leave it unticked.
    for (auto i = karogi.cbegin(); i != karogi.cend(); ++i)
        i.value()->setChecked(m_rinda.lauks(i.key()).toString() == QLatin1String("T"));
    edKomentars->setPlainText(m_rinda.lauks(QStringLiteral("KOMENTARS")).toString());
}

// Overwrites just the columns that have a control. The others that a save writes, such as
// SAN9PVN_D, keep in m_rinda what was read with the row, so editing here does not empty them.
void TApmaksuKontesana::nolasitVadiklas() {
    m_rinda.lauki[QStringLiteral("NOSAUKUMS")] = edNosaukums->text();
    // With no department chosen the row goes to department 1, the same default JaunsApmaksasVeids
    // uses.
    m_rinda.lauki[QStringLiteral("ISNODALA")] =
        cbNodala->currentIndex() >= 0 ? cbNodala->currentData().toInt() : 1;
    m_rinda.lauki[QStringLiteral("BANKAKASECITS")] = cbTips->currentIndex();
    for (auto i = teksti.cbegin(); i != teksti.cend(); ++i)
        m_rinda.lauki[i.key()] = i.value()->text();
    for (auto i = karogi.cbegin(); i != karogi.cend(); ++i)
        m_rinda.lauki[i.key()] = i.value()->isChecked() ? QStringLiteral("T") : QStringLiteral("F");
    m_rinda.lauki[QStringLiteral("KOMENTARS")] = edKomentars->toPlainText();
}

// Has to run after each change of m_labo. While editing, only saving is possible; while browsing,
// "Labot" also needs a current row, a key of 0 meaning there is none. The save button follows
// m_labo alone, since SaglabatApmaksasVeidu checks the right again.
void TApmaksuKontesana::iestatitPogas() {
    // the payment kinds are a part of the system settings
    const bool var = VarRakstit(m_lietotajs, RakstitajaVeids::SistemasIestatisana, Darbiba::Labot);
    btJauns->setEnabled(!m_labo && var);
    btLabot->setEnabled(!m_labo && TekosaAtslega() != 0 && var);
    btSaglabat->setEnabled(m_labo);
    // The element type is spelled out because the pointers are of different classes, from which no
    // common list type could be deduced.
    for (QWidget* w : std::initializer_list<QWidget*>{edNosaukums, cbNodala, cbTips, edKomentars})
        w->setEnabled(m_labo);
    for (QLineEdit* e : std::as_const(teksti))
        e->setEnabled(m_labo);
    for (QCheckBox* b : std::as_const(karogi))
        b->setEnabled(m_labo);
}

void TApmaksuKontesana::Jauns() {
    m_labo = true;
    // The fresh row has no key, which makes the later save an insert. The controls are then reset
    // by hand to match it, with department 1 selected.
    m_rinda = JaunsApmaksasVeids();
    edNosaukums->clear();
    cbNodala->setCurrentIndex(cbNodala->findData(1));
    cbTips->setCurrentIndex(0);
    for (QLineEdit* e : std::as_const(teksti))
        e->clear();
    for (QCheckBox* b : std::as_const(karogi))
        b->setChecked(false);
    edKomentars->clear();
    iestatitPogas();
    // The focus is set after iestatitPogas because a disabled edit cannot take it.
    edNosaukums->setFocus();
}

void TApmaksuKontesana::Saglabat() {
    if (!m_labo) return;
    // A name of spaces alone is refused like an empty one. The test runs before nolasitVadiklas,
    // so m_rinda is still unchanged when it fails.
    if (edNosaukums->text().trimmed().isEmpty()) {
        ui::msg().show(TranslateLine(QStringLiteral("SysCon"), QStringLiteral("btSaveKontiClick1"),
                                     QStringLiteral("Nav ievadīts apmaksas nosaukums !!!")));
        edNosaukums->setFocus();
        return;
    }
    nolasitVadiklas();
    // The save writes the new key into the row it is given. Working on a copy keeps m_rinda as it
    // was if the save throws, so another try at a new row is still an insert.
    ApmaksasVeids rinda = m_rinda;
    try {
        SaglabatApmaksasVeidu(m_c, rinda, m_lietotajs);
    } catch (const core::Error& e) {
        // the row stays in edit with what was typed, so nothing is lost
        ui::msg().show(e.message(), {}, ui::Icon::Error);
        return;
    }
    // Editing ends only after the save went through. The reread gets the key from the copy, which
    // for a new row is the one the database has just given.
    m_labo = false;
    lasitSarakstu(rinda.isn);
}

// Focus entering the list calls Atcelt, so moving there during an edit abandons it. The event
// itself is passed on to the base class, so the list still reacts to the focus.
bool TApmaksuKontesana::eventFilter(QObject* o, QEvent* e) {
    if (o == rezgis && e->type() == QEvent::FocusIn) Atcelt();
    return QWidget::eventFilter(o, e);
}
