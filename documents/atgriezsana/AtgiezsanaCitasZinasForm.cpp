/*
 * Builds a window over the header row in O_PAVADZ and keeps its controls in step with that row.
 * Most controls are tied to a column through FieldLink; the radio groups and the INTRASTAT lists
 * instead write through rakstit and are loaded by Sagatavot. m_lauki maps column names to the
 * editable controls, which lets Sagatavot switch them together and Lauks find one. m_pilda is set
 * while values are loaded, so that showing a header does not count as editing it. Nothing is
 * posted here: changes stay in the dataset until the header is saved.
 */
#include "documents/atgriezsana/AtgiezsanaCitasZinasForm.h"
#include "common/data/MainFormDati.h"
#include "common/logi/Izskats.h"
#include "common/logi/TulkotLogu.h"
#include "documents/atgriezsana/AtgrKontejumi.h"
#include "documents/atgriezsana/AtgriezsanaDati.h"
#include "platform/ui/FieldLink.h"
#include "platform/ui/RadioGroup.h"
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

// Names a control and returns it with its own type, so creation and naming fit in one expression.
// For most controls here the object name is also the column name.
template <class T> T* czVards(T* w, const QString& vards) {
    w->setObjectName(vards);
    return w;
}

// The list is editable, so its items are only suggestions and other text can be typed. Filling it
// makes the first item current, which is harmless because the constructor connects the change
// signal only afterwards.
QComboBox* czSaraksts(QWidget* p, const char* vards, const QStringList& ieteikumi) {
    auto* c = czVards(new QComboBox(p), QString::fromLatin1(vards));
    c->setEditable(true);
    c->addItems(ieteikumi);
    return c;
}

} // namespace

TAtgiezsanaCitasZinas::TAtgiezsanaCitasZinas(QWidget* owner, TMainFormDati& sesija, TAtgriezsanaDati& dati)
    : ui::Form(owner, QStringLiteral("AtgiezsanaCitasZinas")), Sesija(sesija), m_dati(dati) {
    setWindowTitle(QStringLiteral("Citas ziņas par atgriezšanu"));
    db::DataSet& g = m_dati.O_PAVADZ;
    // taller than a small screen once a document fills it: the data scrolls, "Aizvērt" stays below it
    auto* arejais = new QVBoxLayout(this);
    QWidget* saturs = ui::addScrollingPart(this, arejais);
    auto* vis = new QVBoxLayout(saturs);

    auto* karogi = new QGridLayout;
    vis->addLayout(karogi);
    int i = 0;
    // Each flag is linked to its column and also put into m_lauki. Without the second step the box
    // would miss the enabling and disabling in Sagatavot.
    for (const auto& [kol, teksts] :
         {std::pair{"QUIVO_EXPORT", "Pavadzīme noeksportēta uz Quivo"},
          std::pair{"NELEGALIZ", "Pavadzīme neapstiprināta"}, std::pair{"ALK_PZ", "Akcizētā pavadzīme"},
          std::pair{"PVN_REVERSS", "Reversais PVN"}, std::pair{"ES_PAVADZIME", "ES Pavadzīme"}}) {
        auto* b = czVards(new QCheckBox(QString::fromUtf8(teksts), this), QString::fromLatin1(kol));
        ui::FieldLink::bind(b, g, QString::fromLatin1(kol));
        m_lauki.insert(QString::fromLatin1(kol), b);
        // Three flags to a row: the fourth, with i = 3, lands in row 1, column 0.
        karogi->addWidget(b, i / 3, i % 3);
        ++i;
    }

    Konti =
        czVards(new QGroupBox(QStringLiteral("Pavadzīmes kontēšana            Debets      Kredīts"), this),
                QStringLiteral("Konti"));
    auto* k = new QGridLayout(Konti);
    // The rows are the amount and the VAT, the columns debit and credit, in the order of the
    // group's title. KontejumsClick fills these same four columns.
    const char* konti[2][2] = {{"PREC_DEB", "PREC_KRED"}, {"PRPVN_DEB", "PRPVN_KRED"}};
    const char* rindas[2] = {"Zovade summa", "Zovade PVN"};
    for (int r = 0; r < 2; ++r) {
        k->addWidget(new QLabel(QString::fromUtf8(rindas[r]), Konti), r, 0);
        for (int s = 0; s < 2; ++s) {
            auto* e = czVards(new QLineEdit(Konti), QString::fromLatin1(konti[r][s]));
            e->setMaxLength(120);
            ui::FieldLink::bind(e, g, QString::fromLatin1(konti[r][s]));
            m_lauki.insert(QString::fromLatin1(konti[r][s]), e);
            k->addWidget(e, r, s + 1);
        }
    }
    vis->addWidget(Konti);
    Kontejumi = czVards(new QMenu(this), QStringLiteral("Kontejumi"));
    // Qt emits customContextMenuRequested only under this policy. The point arrives in the
    // coordinates of Konti and must be mapped to the screen for popup.
    Konti->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Konti, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { Kontejumi->popup(Konti->mapToGlobal(p)); });

    auto* stat = new QHBoxLayout;
    vis->addLayout(stat);
    FTP_STATUSS = new ui::RadioGroup(this, QStringLiteral("FTP_STATUSS"),
                                     QStringLiteral("Elektroniskā datu apmaiņas statusi"),
                                     {QStringLiteral("Nav nosūtīts"), QStringLiteral("Veiksmīgi nosūtīts"),
                                      QStringLiteral("Saņemts apstiprinājums")});
    // This group has no FieldLink. A click stores the index itself, 0 to 2, and Sagatavot reads
    // the same number back.
    FTP_STATUSS->clicked = [this](int x) { rakstit(QStringLiteral("FTP_STATUSS"), x); };
    m_lauki.insert(QStringLiteral("FTP_STATUSS"), FTP_STATUSS);
    stat->addWidget(FTP_STATUSS);
    auto* ftpDat = czVards(new QLineEdit(this), QStringLiteral("FTP_DATUMS"));
    // Shown only: it is read-only and left out of m_lauki, so Sagatavot does not disable it.
    ftpDat->setReadOnly(true);
    ui::FieldLink::bind(ftpDat, g, QStringLiteral("FTP_DATUMS"));
    stat->addWidget(ftpDat);

    // the exchanges' states: their times and keys are shown, only the ready marks are edited
    auto* eks = new QGridLayout;
    vis->addLayout(eks);
    auto* d365 = new QGroupBox(QStringLiteral("D365"), this);
    auto* dl = new QGridLayout(d365);
    auto* via = new QGroupBox(QStringLiteral("VIA3L"), this);
    auto* vl = new QGridLayout(via);
    // Makes an editable flag: linked to its column and registered in m_lauki, so it follows the
    // editing state of the header.
    const auto karogs = [&](QWidget* p, const char* kol, const char* teksts) {
        auto* b = czVards(new QCheckBox(QString::fromUtf8(teksts), p), QString::fromLatin1(kol));
        ui::FieldLink::bind(b, g, QString::fromLatin1(kol));
        m_lauki.insert(QString::fromLatin1(kol), b);
        return b;
    };
    // Makes a display field: linked but read-only and not registered, so its text can still be
    // selected and copied when the header is not being edited.
    const auto radit = [&](QWidget* p, const char* kol) {
        auto* e = czVards(new QLineEdit(p), QString::fromLatin1(kol));
        e->setReadOnly(true);
        ui::FieldLink::bind(e, g, QString::fromLatin1(kol));
        return e;
    };
    dl->addWidget(karogs(d365, "D365_READY", "Gatavs nosūtīšanai"), 0, 0, 1, 2);
    dl->addWidget(new QLabel(QStringLiteral("Nosūtīts"), d365), 1, 0);
    dl->addWidget(radit(d365, "D365_SENT"), 1, 1);
    dl->addWidget(new QLabel(QStringLiteral("D365 ID"), d365), 2, 0);
    dl->addWidget(radit(d365, "D365_ID"), 2, 1);
    vl->addWidget(karogs(via, "VIA3L_READY", "Gatavs nosūtīšanai"), 0, 0, 1, 2);
    vl->addWidget(new QLabel(QStringLiteral("Nosūtīts"), via), 1, 0);
    vl->addWidget(radit(via, "VIA3L_SENT"), 1, 1);
    eks->addWidget(d365, 0, 0);
    eks->addWidget(via, 0, 1);
    auto* hor = new QHBoxLayout;
    vis->addLayout(hor);
    hor->addWidget(karogs(this, "HORIZON_READY", "Gatavs nosūtīšanai uz Horizon"));
    hor->addWidget(new QLabel(QStringLiteral("Horizon ID"), this));
    auto* horId = czVards(new QLineEdit(this), QStringLiteral("HORIZON_ID"));
    ui::FieldLink::bind(horId, g, QStringLiteral("HORIZON_ID"));
    // Registered like the flags and not read-only, so this key can be typed while the header is
    // edited.
    m_lauki.insert(QStringLiteral("HORIZON_ID"), horId);
    hor->addWidget(horId);

    auto* intra = new QGroupBox(QStringLiteral("INTRASTAT dati :"), this);
    auto* il = new QGridLayout(intra);
    INTRA_DARV = czSaraksts(intra, "INTRA_DARV",
                            {"10",
                             "11",
                             "12",
                             "13",
                             "14",
                             "15",
                             "20",
                             "21",
                             "22",
                             "23",
                             "30",
                             "31",
                             "32",
                             "33",
                             "40",
                             "41",
                             "42",
                             "43",
                             "50",
                             "51",
                             "52",
                             "53",
                             "60",
                             "61",
                             "62",
                             "70",
                             "80",
                             "90",
                             "Preču piegāde",
                             "Izsniegšana citam",
                             "Pārvietošana",
                             "Nekvalitatīva prece",
                             "Piegādātā prece neatbilst pircēja pasūtījumam"});
    INTRA_TRANSP = czSaraksts(intra, "INTRA_TRANSP", {"1", "2", "3", "4", "5", "7", "8", "9"});
    INTRA_PIEGADE = czSaraksts(
        intra, "INTRA_PIEGADE",
        {"EXW", "FCA", "FAS", "FOB", "CFR", "CIF", "CPT", "CIP", "DAF", "DES", "DEQ", "DDU", "DDP", "XXX"});
    int r = 0;
    // The object name given in czSaraksts serves as the column name, both as the key in m_lauki
    // and in the write below.
    for (const auto& [teksts, c] :
         {std::pair{"Darījuma veids :", INTRA_DARV}, std::pair{"Transporta veids :", INTRA_TRANSP},
          std::pair{"Piegādes nosacījumi :", INTRA_PIEGADE}}) {
        il->addWidget(new QLabel(QString::fromUtf8(teksts), intra), r, 0);
        il->addWidget(c, r++, 1);
        m_lauki.insert(c->objectName(), c);
        // The signal comes for picked and typed text alike, and also when Sagatavot sets the text,
        // which is why rakstit checks m_pilda. The init-capture copies the pointer out of the
        // structured binding, so the lambda does not depend on the loop variable.
        connect(c, &QComboBox::currentTextChanged, this,
                [this, c = c](const QString& t) { rakstit(c->objectName(), t); });
    }
    // The limits apply to typed text. A longer suggestion added to a list must still fit its
    // limit.
    INTRA_DARV->lineEdit()->setMaxLength(100);
    INTRA_TRANSP->lineEdit()->setMaxLength(20);
    INTRA_PIEGADE->lineEdit()->setMaxLength(20);
    vis->addWidget(intra);

    rdBankRekv =
        new ui::RadioGroup(this, QStringLiteral("rdBankRekv"), QStringLiteral("Nosūtītāja rekvizīti"),
                           {QStringLiteral("Sistēmas (1)"), QStringLiteral("Nodaļas (2)"),
                            QStringLiteral("Nodaļas, bet nosaukumu no Sistēmas (3)")});
    // BANK_NR counts from 1 as the captions show, the group from 0: choosing the second item, x =
    // 1, stores 2. Sagatavot subtracts the 1 again.
    rdBankRekv->clicked = [this](int x) { rakstit(QStringLiteral("BANK_NR"), x + 1); };
    m_lauki.insert(QStringLiteral("BANK_NR"), rdBankRekv);
    vis->addWidget(rdBankRekv);
    auto* val = new QHBoxLayout;
    vis->addLayout(val);
    val->addWidget(new QLabel(QStringLiteral("Pavadzīmes valūta"), this));
    auto* valuta = czVards(new QLineEdit(this), QStringLiteral("VALUTA"));
    valuta->setMaxLength(3);
    ui::FieldLink::bind(valuta, g, QStringLiteral("VALUTA"));
    m_lauki.insert(QStringLiteral("VALUTA"), valuta);
    val->addWidget(valuta);
    val->addStretch(1);
    btClose = czVards(new QPushButton(QStringLiteral("&Aizvērt"), this), QStringLiteral("btClose"));
    arejais->addWidget(btClose, 0, Qt::AlignRight);
    ui::sizeToScrollingPart(this, saturs, btClose);
    // Closing has nothing to store, since the controls have already written into the dataset.
    connect(btClose, &QPushButton::clicked, this, [this] { accept(); });

    // the account sets as they are now: later changes show when the register is opened anew
    try {
        // If reading the account sets fails with a core::Error, the menu stays without them and
        // the window still opens.
        for (const QString& t : AtgrKontejumuIzvelne(m_dati.conn())) {
            QAction* a = Kontejumi->addAction(t);
            // The handler keeps its own copy of the text, so what KontejumsClick parses does not
            // depend on how the action is captioned later.
            connect(a, &QAction::triggered, this, [this, t] { KontejumsClick(t); });
        }
    } catch (const core::Error&) {
    }
    // Both calls come last, when all the controls and menu items exist.
    TranslateForm(this);
    UzstaditFontu(this);
}

bool TAtgiezsanaCitasZinas::labo() const {
    return m_dati.O_PAVADZ.editing();
}

// The single way into the header for controls without a FieldLink. It drops the value while
// Sagatavot is loading and when the header is not in edit, so a stray signal cannot change the
// row.
void TAtgiezsanaCitasZinas::rakstit(const QString& kolonna, const db::Value& v) {
    if (m_pilda || !labo()) return;
    m_dati.O_PAVADZ.field(kolonna).setValue(v);
}

// Splits the menu text into four accounts and overwrites all four columns, whatever they held.
// Outside editing it does nothing, although the menu can still be opened.
void TAtgiezsanaCitasZinas::KontejumsClick(const QString& teksts) {
    if (!labo()) return;
    const AtgrKonti k = AtgrKontiNoTeksta(teksts);
    db::DataSet& g = m_dati.O_PAVADZ;
    g.field(u"PREC_DEB").setValue(k.precDeb);
    g.field(u"PREC_KRED").setValue(k.precKred);
    g.field(u"PRPVN_DEB").setValue(k.pvnDeb);
    g.field(u"PRPVN_KRED").setValue(k.pvnKred);
    // The line edits are then given the values read back from the dataset, so the window shows
    // what the header now holds.
    for (const char* kol : {"PREC_DEB", "PREC_KRED", "PRPVN_DEB", "PRPVN_KRED"})
        if (auto* e = qobject_cast<QLineEdit*>(Lauks(QString::fromLatin1(kol))))
            e->setText(g.field(QString::fromLatin1(kol)).asString());
}

void TAtgiezsanaCitasZinas::Sagatavot() {
    db::DataSet& g = m_dati.O_PAVADZ;
    // Editing is tested on its own so that a new header counts even when the dataset has no stored
    // rows yet.
    const bool ir = g.active() && (g.editing() || !g.isEmpty());
    // Setting the index or text below can fire the same handlers as a user's choice. With the mark
    // set, rakstit ignores them.
    m_pilda = true;
    FTP_STATUSS->setItemIndex(ir ? g.field(u"FTP_STATUSS").asInt() : 0);
    // BANK_NR 2 selects index 1. A value of 0, or no header at all, gives -1, which leaves no item
    // chosen.
    rdBankRekv->setItemIndex(ir ? g.field(u"BANK_NR").asInt() - 1 : -1);
    for (QComboBox* c : {INTRA_DARV, INTRA_TRANSP, INTRA_PIEGADE})
        c->setEditText(ir ? g.field(c->objectName()).asString() : QString());
    m_pilda = false;
    // Enables or disables everything registered in m_lauki at once. The exception for NELEGALIZ
    // has to come after this loop, which would otherwise enable it again.
    const bool rediget = labo();
    for (auto it = m_lauki.cbegin(); it != m_lauki.cend(); ++it)
        it.value()->setEnabled(rediget);
    // a user who may not keep unapproved returns cannot mark one so
    if (Sesija.DRIKST_BLACK) Lauks(QStringLiteral("NELEGALIZ"))->setEnabled(false);
}

// Reloads at each activation, because the current header or its editing state may have changed
// since the window was last shown.
void TAtgiezsanaCitasZinas::activated() {
    Sagatavot();
}
