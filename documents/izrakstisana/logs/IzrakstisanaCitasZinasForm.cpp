/*
 * Shows and edits the additional fields of the current O_PAVADZ waybill on two tab pages built
 * from two column tables. Each table entry becomes a widget kept in Lauki under its column name;
 * IeladetLaukus copies the dataset into the widgets, and rakstit copies one widget back when it
 * changes. The flag m_pilda keeps loading from being taken for typing, and labo() lets writes
 * through only while the waybill is in editing. Handlers that derive other columns set them in the
 * dataset first and then reload the widgets. The form changes dataset fields only and does not
 * post the record.
 */
#include "documents/izrakstisana/logs/IzrakstisanaCitasZinasForm.h"
#include "common/data/Accessors.h"
#include "common/data/MainFormDati.h"
#include "common/data/Vaicajumi.h"
#include "common/data/Valodas.h"
#include "common/logi/Izskats.h"
#include "common/logi/TulkotLogu.h"
#include "common/numbering/Saraksti.h"
#include "common/stock/Cenas.h"
#include "documents/izrakstisana/logs/IzrakstisanaDati.h"
#include "documents/izrakstisana/operacijas/IzrakstCitasZinas.h"
#include "platform/core/DayNumber.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/Rounding.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/FieldSpec.h"
#include "platform/ui/Messages.h"
#include "platform/ui/RadioGroup.h"
#include "sesija/Cenas.h"
#include "sesija/Vaicajumi.h"
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

namespace {

// The constructor reads the last open page from this key and the destructor writes it there.
const QString czAtslega = reg::root() + QStringLiteral("\\IzrakstCitasZinas");

// The kind decides which widget is built and how its value is converted in IeladetLaukus and
// rakstit, so a new kind needs a branch in all three places. Skaitlis keeps fractions, while
// Skaits is rounded to a whole number on writing: 12.6 is stored as 13.
enum class CzVeids { Teksts, Skaitlis, Datums, Karogs, Skaits, Saraksts, Memo, Nosutits, Rada, Atslega };
// Nosutits and Rada are shown only: the outside exchanges write them; Atslega is a key chosen by name
struct CzLauks {
    // The column name serves three times: as the dataset field, as the widget's object name and as
    // its key in Lauki. The caption is UTF-8 and goes through fromUtf8.
    const char *kolonna, *teksts;
    CzVeids veids;
};

// Order is layout: entries fill the grid row by row, three to a row, so inserting one shifts all
// that follow. A column may stand only once in the two tables together, because a second insert
// into Lauki would replace the first widget, which would then no longer be loaded.
const CzLauks czPirma[] = {
    {"PREC_DEB", "Zovade summa D", CzVeids::Teksts},
    {"PREC_KRED", "K", CzVeids::Teksts},
    {"PRPVN_DEB", "Zovade PVN D", CzVeids::Teksts},
    {"PRPVN_KRED", "K", CzVeids::Teksts},
    {"TARA_DEB", "Taras summa D", CzVeids::Teksts},
    {"TARA_KRED", "K", CzVeids::Teksts},
    {"TAPVN_DEB", "Taras PVN D", CzVeids::Teksts},
    {"TAPVN_KRED", "K", CzVeids::Teksts},
    {"QUIVOTIPS", "Grāmatojuma tips", CzVeids::Saraksts},
    {"QUIVOPAMATS", "Grāmatojuma pamatojums", CzVeids::Saraksts},
    {"KOMENTARS", "Komentārs :", CzVeids::Teksts},
    {"KOMENTARSFREE", "Brīvais teksts", CzVeids::Memo},
    {"PZ_BLOK", "Pavadzīme bloķēta", CzVeids::Karogs},
    {"APMNOTEIKUMI", "Apmaksas noteikumi :", CzVeids::Teksts},
    {"APMKOMFLAG", "Drukāt apmaksu komentāru", CzVeids::Karogs},
    {"KOMPLEKTEJA", "Komplektēja :", CzVeids::Saraksts},
    {"INTRA_TRANSP", "Transporta veids :", CzVeids::Saraksts},
    {"INTRA_PIEGADE", "Piegādes nosacījumi :", CzVeids::Saraksts},
    {"PVN_RINDASNR", "PVN dekl.rindas Nr ", CzVeids::Teksts},
    {"PVN_REVERSS", "Reversais PVN", CzVeids::Karogs},
    {"NEDRKOMENTPZ", "Nedrukāt komentāru P/Z galvā", CzVeids::Karogs},
    {"FTP_STATUSS", "Veksmīgi nosūtīts elektroniski", CzVeids::Skaits},
    {"FTP_DATUMS", "", CzVeids::Nosutits},
    {"NERADITPVN", "Nerādīt izdrukā PVN", CzVeids::Karogs},
    {"PZSANEMPERS", "P/Z saņēmējs :", CzVeids::Teksts},
    {"TRACKING_NO", "Tracking # :", CzVeids::Teksts},
    {"ES_PAVADZIME", "ES Pavadzīme", CzVeids::Karogs},
    {"QUIVO_EXPORT", "Pavadzīme noeksportēta uz QUIVO", CzVeids::Karogs},
    {"NELEGALIZ", "Pavadzīme neapstiprināta", CzVeids::Karogs},
    {"ALK_PZ", "Akcizētā pavadzīme", CzVeids::Karogs},
    {"APMAKS_SUM", "Summa :", CzVeids::Skaitlis},
    {"APMAKS_DOK", "Numurs", CzVeids::Teksts},
    {"APMAKS_DAT", "Datums", CzVeids::Datums},
    {"ATGPRECSUM", "Atgrieztā summa", CzVeids::Skaitlis},
    {"ISAPMAKSVEIDS", "Veids", CzVeids::Atslega},
    {"PASUT_NR", "Pasūtījuma Nr.", CzVeids::Teksts},
    {"CITAS2_IZM", "Tara un taras PVN", CzVeids::Skaitlis},
    {"CITAS2_18", "", CzVeids::Skaitlis},
    {"D365_READY", "D365 Gatavs nosūtīšanai", CzVeids::Karogs},
    {"D365_SENT", "Nosūtīts", CzVeids::Nosutits},
    {"D365_ID", "D365 ID", CzVeids::Rada},
    {"VIA3L_READY", "VIA3L Gatavs nosūtīšanai", CzVeids::Karogs},
    {"VIA3L_SENT", "Nosūtīts", CzVeids::Nosutits},
};
// The second page follows the same rules as the first. The prefix IEPAK_ and the name VAL_KURSS
// also select the number of decimals in czSkaitlis, so renaming a column here changes how it is
// shown.
const CzLauks czOtra[] = {
    {"SUDZIBAS", "Sūdzības :", CzVeids::Memo},
    {"IEPAK_STIKLS", "Stikls", CzVeids::Skaitlis},
    {"IEPAK_PLASTMASA", "Plastmasa(polimēri)", CzVeids::Skaitlis},
    {"IEPAK_METALS", "Metāls", CzVeids::Skaitlis},
    {"IEPAK_PAPIRS_KOMPON", "Koksne, Papīrs, Kartons", CzVeids::Skaitlis},
    {"IEPAK_KOKSNE", "Oksis.plastmasas", CzVeids::Skaitlis},
    {"IEPAK_PET", "Polistirols", CzVeids::Skaitlis},
    {"CAV_NR", "CAV Numurs :", CzVeids::Teksts},
    {"NOBRAUKUMS_KM", "Auto nobraukums (km)", CzVeids::Skaits},
    {"CMR_PRECNOS", "CMR prec.nosaukums", CzVeids::Teksts},
    {"SKONTO_ATL", "Skonto atlaide %", CzVeids::Skaitlis},
    {"PAVADZ_VAL", "Pavadzīmi drukāt valūtā :", CzVeids::Teksts},
    {"VAL_KURSS", "kurss :", CzVeids::Skaitlis},
    {"ISAGENTS2", "2. aģents", CzVeids::Atslega},
    {"AGENTS_BONUSS", "1. aģenta bonusa %", CzVeids::Skaitlis},
    {"AGENTS2_BONUSS", "2. aģenta bonusa %", CzVeids::Skaitlis},
    {"KLIENTS_BONUSS", "Klienta bonusa %", CzVeids::Skaitlis},
    {"SOFERIS", "Šoferis :", CzVeids::Teksts},
    {"MUITAS_NOD", "Muitas nodoklis", CzVeids::Skaitlis},
    {"AKCIZ_NOD", "Akcīzes nodoklis", CzVeids::Skaitlis},
    {"PVN_NOD", "PVN nodoklis", CzVeids::Skaitlis},
    {"MARSRUTS_NO", "Maršruts :", CzVeids::Teksts},
    {"MARSRUTS_UZ", "uz", CzVeids::Teksts},
    {"TRANSP_DAT_NO", "Datumi :", CzVeids::Datums},
    {"TRANSP_DAT_LIDZ", "", CzVeids::Datums},
    {"TRANSP_DOK", "Dokumenti :", CzVeids::Teksts},
    {"KRAVAS_VEIDS", "Veids", CzVeids::Teksts},
    {"KRAVAS_SVARS", "svars", CzVeids::Skaitlis},
    {"KRAVAS_APJOMS", "apjoms", CzVeids::Teksts},
    {"POZ_MARSRUTA", "Pozīcija maršrutā :", CzVeids::Teksts},
    {"PLAN_LAIKS", "Plānotais laiks :", CzVeids::Teksts},
    {"HORIZON_ID", "Horizon ID :", CzVeids::Skaits},
    {"HORIZON_READY", "Gatavs nosūtīšanai uz Horizon", CzVeids::Karogs},
};

// Null gives an empty text, which keeps it apart from a stored zero. Otherwise the value is
// written in the default locale with three decimals for the IEPAK_ columns, six for VAL_KURSS and
// two for the rest: 1.5 gets the decimals 500, 500000 or 50.
QString czSkaitlis(const db::Value& v, const char* kol) {
    if (v.isNull()) return {};
    const QString k = QLatin1String(kol);
    const int dec = k.startsWith(QLatin1String("IEPAK_")) ? 3 : 2;
    return QLocale().toString(v.toDouble(), 'f', k == QLatin1String("VAL_KURSS") ? 6 : dec);
}

// addItem keeps the agent's key under Qt::UserRole, so the bonus needs a role of its own beside
// it.
constexpr int czBonuss = Qt::UserRole + 1;

// the sending moment: its time only when one was stored
QString czLaiks(const db::Value& v) {
    if (v.isNull()) return {};
    const QDateTime t = v.toDateTime();
    // Midnight is read as "no time stored": 00:00:00 leaves only the date, while 14:07:09 is shown
    // to the second.
    return t.toString(t.time() == QTime(0, 0) ? QStringLiteral("dd.MM.yyyy")
                                              : QStringLiteral("dd.MM.yyyy hh:mm:ss"));
}

} // namespace

// The steps depend on each other: the table pages come first, because the code below looks their
// widgets up in Lauki and adds rows under them. Values are not loaded here but in showEvent.
TIzrakstisanaCitasZinas::TIzrakstisanaCitasZinas(QWidget* owner, TMainFormDati& sesija,
                                                 TIzrakstisanaDati* dati)
    : ui::Form(owner, QStringLiteral("IzrakstisanaCitasZinas")), Sesija(sesija), m_dati(dati) {
    setWindowTitle(QStringLiteral("Citas ziņas par izrakstīšanas pavadzīmi"));
    auto* v = new QVBoxLayout(this);
    Lapas = new QTabWidget(this);
    Lapas->setObjectName(QStringLiteral("Lapas"));
    v->addWidget(Lapas);
    // Builds one page from a table and returns its grid, so that the caller can add further rows.
    // The table is taken by reference to keep its array type, which the range loop needs.
    const auto lapa = [&](const QString& nos, const auto& lauki, int kolonnas) {
        auto* w = new QWidget(Lapas);
        auto* g = new QGridLayout(w);
        int i = 0;
        for (const CzLauks& l : lauki) {
            const QString kol = QLatin1String(l.kolonna);
            // Each field takes two grid columns, caption and widget. With three fields to a row,
            // entry 7 lands in row 7 / 3 = 2 and column (7 % 3) * 2 = 2, its widget in column 3.
            const int r = i / kolonnas, c = (i % kolonnas) * 2;
            ++i;
            QWidget* x = nullptr;
            // FTP_STATUSS is numeric in the table but has only the states 1 and not 1 here, so it
            // gets a check box; IeladetLaukus and rakstit treat it by name for the same reason.
            if (l.veids == CzVeids::Karogs ||
                (l.veids == CzVeids::Skaits && kol == QLatin1String("FTP_STATUSS"))) {
                auto* b = new QCheckBox(QString::fromUtf8(l.teksts), w);
                // toggled is also emitted when IeladetLaukus sets the box, so rakstit has to tell
                // loading from clicking by m_pilda. The same holds for currentTextChanged and
                // textChanged below.
                connect(b, &QCheckBox::toggled, this, [this, kol] { rakstit(kol); });
                g->addWidget(b, r, c, 1, 2);
                x = b;
            } else if (l.veids == CzVeids::Atslega) {
                auto* b = new QComboBox(w);
                // activated comes only from the user's choice, not from filling the list or
                // setting the index. ISAGENTS2CloseUp runs after rakstit, so the key is already
                // stored when the bonus is set and the widgets are reloaded.
                connect(b, &QComboBox::activated, this, [this, kol] {
                    rakstit(kol);
                    if (kol == QLatin1String("ISAGENTS2")) ISAGENTS2CloseUp();
                });
                g->addWidget(new QLabel(QString::fromUtf8(l.teksts), w), r, c);
                g->addWidget(b, r, c + 1);
                x = b;
            } else if (l.veids == CzVeids::Saraksts) {
                auto* b = new QComboBox(w);
                b->setEditable(true);
                connect(b, &QComboBox::currentTextChanged, this, [this, kol] { rakstit(kol); });
                g->addWidget(new QLabel(QString::fromUtf8(l.teksts), w), r, c);
                g->addWidget(b, r, c + 1);
                x = b;
            } else if (l.veids == CzVeids::Memo) {
                auto* m = new QPlainTextEdit(w);
                connect(m, &QPlainTextEdit::textChanged, this, [this, kol] { rakstit(kol); });
                g->addWidget(new QLabel(QString::fromUtf8(l.teksts), w), r, c);
                g->addWidget(m, r, c + 1);
                x = m;
            } else {
                auto* e = new QLineEdit(w);
                if (l.veids == CzVeids::Nosutits || l.veids == CzVeids::Rada)
                    e->setReadOnly(true);
                else
                    connect(e, &QLineEdit::editingFinished, this, [this, kol] {
                        // The value must reach the dataset before the two exit handlers run, since
                        // they read the dataset and not the widget. PAVADZ_VALExit thus gets the
                        // currency code already in capitals.
                        rakstit(kol);
                        if (kol == QLatin1String("CITAS2_IZM")) CITAS2_IZMExit();
                        if (kol == QLatin1String("PAVADZ_VAL")) PAVADZ_VALExit();
                    });
                // a date shows whole beside the wide fields of its row
                if (l.veids == CzVeids::Datums)
                    e->setMinimumWidth(
                        e->fontMetrics().horizontalAdvance(QStringLiteral("00.00.0000")) * 3 / 2 + 16);
                g->addWidget(new QLabel(QString::fromUtf8(l.teksts), w), r, c);
                g->addWidget(e, r, c + 1);
                x = e;
            }
            x->setObjectName(kol);
            // The kind travels with the widget as a property, so loading and writing need no
            // search in the tables.
            x->setProperty("veids", int(l.veids));
            Lauki.insert(kol, x);
        }
        Lapas->addTab(w, nos);
        return g;
    };
    QGridLayout* g1 = lapa(QStringLiteral("Vispārīgie dati"), czPirma, 3);
    QGridLayout* g2 = lapa(QStringLiteral("Papildus dati"), czOtra, 3);
    // The static casts here rely on both columns being of kind Saraksts in the table; with another
    // kind the widget would not be a combo box. The lists are suggestions, as the boxes stay
    // editable.
    static_cast<QComboBox*>(Lauki.value(QStringLiteral("INTRA_TRANSP")))
        ->addItems({"1", "2", "3", "4", "5", "7", "8", "9"});
    static_cast<QComboBox*>(Lauki.value(QStringLiteral("INTRA_PIEGADE")))
        ->addItems({"EXW", "FCA", "FAS", "FOB", "CFR", "CIF", "CPT", "CIP", "DAF", "DES", "DEQ", "DDU", "DDP",
                    "XXX"});
    // rowCount() is the first row below the table's fields, so the groups placed by hand move down
    // by themselves when the table grows.
    int r = g1->rowCount();
    auto* bank = new ui::RadioGroup(this, QStringLiteral("BANK_NR"), QStringLiteral("Nosūtītāja rekvizīti"),
                                    {QStringLiteral("Sistēmas (1)"), QStringLiteral("Nodaļas (2)"),
                                     QStringLiteral("Nodaļas, bet nosaukumu no Sistēmas (3)")});
    bank->clicked = [this](int) { rakstit(QStringLiteral("BANK_NR")); };
    g1->addWidget(bank, r, 0, 1, 2);
    // The radio groups carry no "veids" property, which reads as 0, the same as Teksts. That does
    // no harm as long as IeladetLaukus and rakstit test for RadioGroup before they look at the
    // kind.
    Lauki.insert(QStringLiteral("BANK_NR"), bank);
    auto* dok = new ui::RadioGroup(
        this, QStringLiteral("PVN_DOKVEIDS"), QStringLiteral("PVN attaisnojuma dokumenta veids"),
        {QStringLiteral("1-Nodokļa rēķins"), QStringLiteral("2-Kases čeks vai kvīts"),
         QStringLiteral("3-Bezsk.naudas maks.dok."), QStringLiteral("4-Kredītrēķins"),
         QStringLiteral("5-Cits"), QStringLiteral("6-Muitas deklarācija")});
    dok->clicked = [this](int) { rakstit(QStringLiteral("PVN_DOKVEIDS")); };
    // the kinds in two columns and the sender and bank beside the two choices: the page fits the
    // screen's height
    dok->setColumns(2);
    g1->addWidget(dok, r, 2, 1, 2);
    auto* sutitajs = new QGridLayout;
    g1->addLayout(sutitajs, r, 4, 1, 2, Qt::AlignTop);
    Lauki.insert(QStringLiteral("PVN_DOKVEIDS"), dok);
    auto* piegadatajs = new QPushButton(QStringLiteral("Nosūtītāja rekvizīti"), this);
    piegadatajs->setObjectName(QStringLiteral("BtPiegadatajs"));
    piegadatajs->setToolTip(QStringLiteral("Pircēja izvēle no saraksta"));
    sutitajs->addWidget(piegadatajs, 0, 0);
    shNosutitajs = new QLineEdit(this);
    shNosutitajs->setObjectName(QStringLiteral("shNosutitajs"));
    shNosutitajs->setReadOnly(true);
    sutitajs->addWidget(shNosutitajs, 1, 0, 1, 2);
    auto* dzest = new QPushButton(QStringLiteral("X"), this);
    dzest->setObjectName(QStringLiteral("btDelNosutitRekviziti"));
    sutitajs->addWidget(dzest, 0, 1);
    sutitajs->addWidget(new QLabel(QStringLiteral("Saņ.banka :"), this), 2, 0, 1, 2);
    SANEMBANKA = new QComboBox(this);
    SANEMBANKA->setObjectName(QStringLiteral("SANEMBANKA"));
    SANEMBANKA->setEditable(true);
    sutitajs->addWidget(SANEMBANKA, 3, 0, 1, 2);
    // This box is not in the tables, so it is registered by hand with the kind Saraksts; from then
    // on the common loading and writing handle it like any other column.
    Lauki.insert(QStringLiteral("SANEMBANKA"), SANEMBANKA);
    SANEMBANKA->setProperty("veids", int(CzVeids::Saraksts));
    connect(SANEMBANKA, &QComboBox::currentTextChanged, this,
            [this] { rakstit(QStringLiteral("SANEMBANKA")); });
    cmbFreeKomentSar = new QComboBox(this);
    cmbFreeKomentSar->setObjectName(QStringLiteral("cmbFreeKomentSar"));
    cmbFreeKomentSar->setEditable(true);
    // The comment list stays hidden until the pop-up entry of KOMENTARSFREE fills and shows it. It
    // is left out of Lauki because it has no column of its own.
    cmbFreeKomentSar->hide();
    g1->addWidget(cmbFreeKomentSar, r + 1, 0, 1, 6);
    connect(cmbFreeKomentSar, &QComboBox::activated, this, [this] {
        // The chosen comment replaces the whole free text instead of being added to it. The write
        // goes straight to the dataset, so the reload below is what brings it into the memo.
        if (labo()) m_dati->O_PAVADZ.field(u"KOMENTARSFREE").setValue(cmbFreeKomentSar->currentText());
        cmbFreeKomentSar->hide();
        IeladetLaukus();
    });
    auto* rekinat = new QPushButton(QStringLiteral("Rēķināt"), this);
    rekinat->setObjectName(QStringLiteral("btRekinat"));
    g2->addWidget(rekinat, g2->rowCount(), 0);
    auto* aizvert = new QPushButton(QStringLiteral("&Aizvērt"), this);
    aizvert->setObjectName(QStringLiteral("BtClose"));
    v->addWidget(aizvert);
    connect(aizvert, &QPushButton::clicked, this, [this] { accept(); });
    connect(piegadatajs, &QPushButton::clicked, this, [this] { BtPiegadatajsClick(); });
    connect(dzest, &QPushButton::clicked, this, [this] { btDelNosutitRekvizitiClick(); });
    connect(rekinat, &QPushButton::clicked, this, [this] { btRekinatClick(); });

    // the posting pop-up, one entry per account group of each posting variant
    Kontejumi = new QMenu(this);
    Kontejumi->setObjectName(QStringLiteral("Kontejumi"));
    // Without the database the menu stays empty. Each action captures its own text, which
    // KontejumsClick parses, so the posting does not depend on the caption the action shows later.
    if (Sesija.ZOVADE_DB)
        for (const QString& t : KontejumuIzvelnes(m_dati->conn()))
            Kontejumi->addAction(t, this, [this, t] { KontejumsClick(t); });
    // The parent of PREC_DEB is the first page itself, so the menu opens from the page's free area
    // and not just beside the posting accounts.
    QWidget* prece = Lauki.value(QStringLiteral("PREC_DEB"))->parentWidget();
    prece->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(prece, &QWidget::customContextMenuRequested, this,
            [this, prece](const QPoint& p) { Kontejumi->popup(prece->mapToGlobal(p)); });
    QWidget* brivais = Lauki.value(QStringLiteral("KOMENTARSFREE"));
    // ActionsContextMenu replaces the memo's usual pop-up with the widget's own actions, here the
    // single one that offers the ready comments.
    brivais->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* brivie = new QAction(QStringLiteral("Iedot brīvo komentāru sarakstu"), brivais);
    brivie->setObjectName(QStringLiteral("Iedotbrvokomentrusarakstu1"));
    connect(brivie, &QAction::triggered, this, [this] { Iedotbrvokomentrusarakstu1Click(); });
    brivais->addAction(brivie);

    // every text field takes no more than its column of the waybill holds, saying so where it is typed
    if (Sesija.ZOVADE_DB) ui::limitToTable(*Sesija.ZOVADE_DB, this, QStringLiteral("O_PAVOUT"));
    TranslateForm(this);
    reg::RegKey rk;
    // Only a stored 1 opens the second page; a missing key or any other number gives the first, so
    // an odd value cannot select a page that does not exist.
    if (rk.openKey(czAtslega, false) && rk.valueExists(QStringLiteral("ActivePageIndex")))
        Lapas->setCurrentIndex(rk.readInteger(QStringLiteral("ActivePageIndex")) == 1 ? 1 : 0);
    UzstaditFontu(this);
}

TIzrakstisanaCitasZinas::~TIzrakstisanaCitasZinas() {
    reg::RegKey rk;
    if (rk.openKey(czAtslega, true))
        rk.writeInteger(QStringLiteral("ActivePageIndex"), Lapas->currentIndex());
}

// The common condition for writing: an open dataset whose current waybill is in editing.
// btRekinatClick is stricter and accepts only the state Edit, not Insert.
bool TIzrakstisanaCitasZinas::labo() const {
    return m_dati->O_PAVADZ.active() && m_dati->O_PAVADZ.editing();
}

// Loading at each showing picks up the waybill that is current now, as the list may have moved
// since the form was last open.
void TIzrakstisanaCitasZinas::showEvent(QShowEvent* e) {
    ui::Form::showEvent(e);
    IeladetLaukus();
}

// Refills the lists first and the values second: clearing a combo box loses its text, and a key
// can be selected only once its entry exists. Handlers also call this after changing the dataset,
// so that the derived columns and the widgets agree.
void TIzrakstisanaCitasZinas::IeladetLaukus() {
    db::DataSet& ds = m_dati->O_PAVADZ;
    if (!ds.active() || ds.row() < 0) return;
    // From here to the end of the method the widgets' change signals must not write. Without the
    // flag, clear() on the lists would store empty texts in a waybill that is in editing.
    m_pilda = true;
    const bool ieraksts = labo();
    {
        // The stored bank is read before the list is rebuilt and set again as text, so an account
        // that is no longer among the client's accounts still shows.
        const QString bija = ds.field(u"SANEMBANKA").asString();
        SANEMBANKA->clear();
        SANEMBANKA->addItems(BankuKonti(m_dati->conn(), ds.field(u"ISKLIENT").asInt()));
        SANEMBANKA->setCurrentText(bija);
    }
    // These lists only help typing. The boxes are editable and the loop over Lauki sets their text
    // afterwards, so a stored value missing from the list is shown all the same.
    for (const auto& [kol, sar] :
         {std::pair{"QUIVOTIPS", "TIPS"}, std::pair{"QUIVOPAMATS", "PAMATS"}, std::pair{"KOMPLEKTEJA", ""}}) {
        auto* b = static_cast<QComboBox*>(Lauki.value(QLatin1String(kol)));
        b->clear();
        const QString sql =
            *sar ? QStringLiteral("SELECT DISTINCT %1 FROM O_IZRKONTI ORDER BY 1").arg(QLatin1String(sar))
                 : QStringLiteral("SELECT KOMPLEKTEJA FROM O_PAVOUT GROUP BY KOMPLEKTEJA ORDER BY 1");
        db::Query q(m_dati->conn(), sql);
        for (q.open(); !q.eof(); q.next())
            b->addItem(q.field(0).asString());
    }
    {
        // a new header lists its department's kinds, a saved one every kind
        auto* b = static_cast<QComboBox*>(Lauki.value(QStringLiteral("ISAPMAKSVEIDS")));
        b->clear();
        db::Query q(m_dati->conn(), QStringLiteral("SELECT ISN FROM O_APMKONTI"));
        // The loop below starts without open() and reads NOSAUKUMS, which the SELECT above does
        // not name, so it depends on ApmKontiKombo having prepared and opened the query.
        ApmKontiKombo(GalvenaisSavienojums(Sesija),
                      ds.state() == db::DataSet::State::Insert ? ds.field(u"ISNODALA").asInt() : 0, q);
        for (; !q.eof(); q.next())
            b->addItem(q.field(u"NOSAUKUMS").asString(), q.field(u"ISN").asInt());
    }
    {
        // blocked agents are not offered; the bonus goes along for the choice
        auto* b = static_cast<QComboBox*>(Lauki.value(QStringLiteral("ISAGENTS2")));
        b->clear();
        db::Query q(m_dati->conn(),
                    QStringLiteral("SELECT ISN, GNOS, BONUSA_PROC FROM N_AGENTS WHERE BLOKETS = "
                                   "'F' OR BLOKETS IS NULL ORDER BY GNOS"));
        for (q.open(); !q.eof(); q.next()) {
            b->addItem(q.field(u"GNOS").asString(), q.field(u"ISN").asInt());
            // An agent without a bonus gets no data under this role. ISAGENTS2CloseUp sees that as
            // an invalid variant and stores null, so "no bonus set" stays distinct from 0 %.
            if (!q.field(u"BONUSA_PROC").value().isNull())
                b->setItemData(b->count() - 1, q.field(u"BONUSA_PROC").asDouble(), czBonuss);
        }
    }
    // The order of the casts matters for combo boxes: those holding a key are caught first and
    // select by data, the rest take the value as text.
    for (auto i = Lauki.cbegin(); i != Lauki.cend(); ++i) {
        const db::Value v = ds.field(i.key()).value();
        const auto veids = CzVeids(i.value()->property("veids").toInt());
        QWidget* w = i.value();
        if (auto* r = dynamic_cast<ui::RadioGroup*>(w)) {
            // BANK_NR is stored from 1 while the buttons count from 0, so a stored 2 selects index
            // 1 and a stored 0 becomes -1. PVN_DOKVEIDS is stored as the index itself.
            r->setItemIndex(i.key() == QLatin1String("BANK_NR") ? v.toInt() - 1 : v.toInt());
        } else if (auto* b = qobject_cast<QCheckBox*>(w)) {
            // Flags are the letter T, compared after trimming so that padding in the column does
            // not matter; anything else, null included, shows unchecked. FTP_STATUSS is compared
            // as the number 1.
            b->setChecked(i.key() == QLatin1String("FTP_STATUSS")
                              ? v.toInt() == 1
                              : v.toString().trimmed() == QLatin1String("T"));
        } else if (auto* c = qobject_cast<QComboBox*>(w); c && veids == CzVeids::Atslega) {
            // A key that is not in the list, such as that of an agent blocked since, gives -1 and
            // an empty box. rakstit ignores a negative index, so the stored key survives.
            c->setCurrentIndex(v.isNull() ? -1 : c->findData(v.toInt()));
        } else if (auto* c = qobject_cast<QComboBox*>(w)) {
            c->setCurrentText(v.toString());
        } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
            if (veids == CzVeids::Skaitlis)
                e->setText(czSkaitlis(v, i.key().toLatin1().constData()));
            else if (veids == CzVeids::Datums)
                e->setText(v.isNull() ? QString()
                                      : v.toDateTime().date().toString(QStringLiteral("dd.MM.yyyy")));
            else if (veids == CzVeids::Nosutits)
                e->setText(czLaiks(v));
            else
                e->setText(v.toString());
            // The read-only state is set anew at each load because the waybill may have entered or
            // left editing. Nosutits and Rada stay closed in editing too.
            e->setReadOnly(!ieraksts || veids == CzVeids::Nosutits || veids == CzVeids::Rada);
        } else if (auto* m = qobject_cast<QPlainTextEdit*>(w)) {
            m->setPlainText(v.toString());
            m->setReadOnly(!ieraksts);
        }
        // text stays enabled to be read and scrolled outside editing
        w->setEnabled(ieraksts || qobject_cast<QLineEdit*>(w) || qobject_cast<QPlainTextEdit*>(w));
    }
    // Must follow the loop, which has just enabled every widget in editing. The block flag needs
    // VarAtbloket as well.
    Lauki.value(QStringLiteral("PZ_BLOK"))->setEnabled(ieraksts && VarAtbloket);
    shNosutitajs->setText(GetNotUseString(Sesija, QStringLiteral("N_KLIENT"),
                                          ds.field(u"ISKLIENTREKVIZ").asInt(), QStringLiteral("GNOS")));
    // Cleared only after the last widget is set; from here on changes count as the user's again.
    m_pilda = false;
}

// Writes one widget's value into the column of the same name, converting it the opposite way to
// IeladetLaukus; the two must be changed together. It does nothing during loading or outside
// editing, so the signals can stay connected all the time.
void TIzrakstisanaCitasZinas::rakstit(const QString& kolonna) {
    if (m_pilda || !labo()) return;
    QWidget* w = Lauki.value(kolonna);
    db::DataField f = m_dati->O_PAVADZ.field(kolonna);
    const auto veids = CzVeids(w->property("veids").toInt());
    if (auto* r = dynamic_cast<ui::RadioGroup*>(w)) {
        // The reverse of the shift in IeladetLaukus: the first button of BANK_NR, index 0, is
        // stored as 1.
        f.setValue(kolonna == QLatin1String("BANK_NR") ? r->itemIndex() + 1 : r->itemIndex());
    } else if (auto* b = qobject_cast<QCheckBox*>(w)) {
        if (kolonna == QLatin1String("FTP_STATUSS"))
            f.setValue(b->isChecked() ? 1 : 0);
        else
            f.setValue(b->isChecked() ? QStringLiteral("T") : QStringLiteral("F"));
    } else if (auto* c = qobject_cast<QComboBox*>(w); c && veids == CzVeids::Atslega) {
        if (c->currentIndex() >= 0) f.setValue(c->currentData().toInt());
    } else if (auto* c = qobject_cast<QComboBox*>(w)) {
        f.setValue(c->currentText());
    } else if (auto* m = qobject_cast<QPlainTextEdit*>(w)) {
        f.setValue(m->toPlainText());
    } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
        const QString t = e->text().trimmed();
        if (veids == CzVeids::Skaitlis || veids == CzVeids::Skaits) {
            const std::optional<double> n = core::parseNumber(t);
            // Text that is not a number is reported and not stored: the column keeps its former
            // value while the typed text stays in the field to be corrected.
            if (!t.isEmpty() && !n) {
                ui::msg().show(TranslateLine(QStringLiteral("Izrakstisana"), QStringLiteral("NavSkaitlis1"),
                                             QStringLiteral("Nav skaitlis: %1"), {t}));
                return;
            }
            // An emptied field becomes null, not 0. For Skaits the number is rounded to a 64-bit
            // integer first.
            f.setValue(t.isEmpty() ? db::Value()
                                   : db::Value(veids == CzVeids::Skaits ? db::Value(qRound64(*n)) : *n));
        } else if (veids == CzVeids::Datums) {
            const QDate d = core::parseDate(t);
            // A date is stored as the start of its day. Empty or unreadable text stores null.
            f.setValue(d.isValid() ? db::Value(d.startOfDay()) : db::Value());
        } else {
            // These three codes are stored in capitals. The text is taken as typed, spaces
            // included; the trimmed copy serves only numbers and dates.
            const bool lieli = kolonna == QLatin1String("TRACKING_NO") ||
                               kolonna == QLatin1String("CAV_NR") || kolonna == QLatin1String("PAVADZ_VAL");
            f.setValue(lieli ? e->text().toUpper() : e->text());
        }
    }
}

// The menu text is parsed into accounts, and k.Prece picks the goods or the packaging columns.
// With debit 2310, credit 6110 and PVN 5721 for goods, PREC_DEB and PRPVN_DEB both get 2310,
// PREC_KRED gets 6110 and PRPVN_KRED gets 5721.
void TIzrakstisanaCitasZinas::KontejumsClick(const QString& teksts) {
    if (!labo()) return;
    const KontejumaIzvele k = ParsetKontejumu(teksts);
    db::DataSet& ds = m_dati->O_PAVADZ;
    const QString p = k.Prece ? QStringLiteral("PREC") : QStringLiteral("TARA");
    const QString pv = k.Prece ? QStringLiteral("PRPVN") : QStringLiteral("TAPVN");
    ds.field(p + QStringLiteral("_DEB")).setValue(k.Debets);
    ds.field(p + QStringLiteral("_KRED")).setValue(k.Kredits);
    // A variant without a PVN account leaves the two PVN columns as they were and does not clear
    // them.
    if (!k.PVN.isEmpty()) {
        ds.field(pv + QStringLiteral("_DEB")).setValue(k.Debets);
        ds.field(pv + QStringLiteral("_KRED")).setValue(k.PVN);
    }
    IeladetLaukus();
}

void TIzrakstisanaCitasZinas::BtPiegadatajsClick() {
    if (!labo()) return;
    db::DataSet& ds = m_dati->O_PAVADZ;
    const int k = PickKey(Window("n_klientSaraksts"), this, ds.field(u"ISKLIENTREKVIZ").asInt());
    // Only a positive key counts as a choice; otherwise the sender already set is kept.
    if (k > 0) ds.field(u"ISKLIENTREKVIZ").setValue(k);
    IeladetLaukus();
}

// Takes the chosen agent's bonus into AGENTS2_BONUSS, replacing whatever was there, also a
// percentage typed by hand. An agent without one sets the column to null.
void TIzrakstisanaCitasZinas::ISAGENTS2CloseUp() {
    auto* b = static_cast<QComboBox*>(Lauki.value(QStringLiteral("ISAGENTS2")));
    if (!labo() || b->currentIndex() < 0) return;
    const QVariant p = b->currentData(czBonuss);
    m_dati->O_PAVADZ.field(u"AGENTS2_BONUSS").setValue(p.isValid() ? db::Value(p.toDouble()) : db::Value());
    IeladetLaukus();
}

void TIzrakstisanaCitasZinas::btDelNosutitRekvizitiClick() {
    if (!labo()) return;
    // The absence of separate sender details is stored as 0, not null. Only the name field shows
    // this column, so it is cleared directly without a full reload.
    m_dati->O_PAVADZ.field(u"ISKLIENTREKVIZ").setValue(0);
    shNosutitajs->clear();
}

void TIzrakstisanaCitasZinas::btRekinatClick() {
    db::DataSet& ds = m_dati->O_PAVADZ;
    // Insert is refused as well, because the calculation looks the waybill up by its ISN.
    if (!ds.active() || ds.state() != db::DataSet::State::Edit) {
        ui::msg().show(TranslateLine(QStringLiteral("IzrakstisanaCitasZinas"),
                                     QStringLiteral("DotBrivoKoment1"),
                                     QStringLiteral("Pavadzīmei jābūt labošanas režīmā !!!")));
        return;
    }
    // PASUT_NR, captioned as the order number on the first page, is used here as the number of the
    // customs declaration the goods came in with; that is why the message asks for it.
    const QString nr = ds.field(u"PASUT_NR").asString().trimmed();
    if (nr.isEmpty()) {
        ui::msg().show(
            TranslateLine(QStringLiteral("IzrakstisanaCitasZinas"), QStringLiteral("btRekinatClick"),
                          QStringLiteral("Nav ievadīts muitas deklarācijas Nr, ar kuru prece ievesta "
                                         "noliktavā !!!")));
        Lauki.value(QStringLiteral("PASUT_NR"))->setFocus();
        return;
    }
    // Without a result the three tax columns keep their values; with one all three are replaced
    // together, and the reload shows them on the second page.
    if (const std::optional<MuitasNodokli> m =
            AprekinatMuitasNodoklus(m_dati->conn(), ds.field(u"ISN").asInt64(), nr)) {
        ds.field(u"MUITAS_NOD").setValue(m->Muita);
        ds.field(u"PVN_NOD").setValue(m->PVN);
        ds.field(u"AKCIZ_NOD").setValue(m->Akcize);
        IeladetLaukus();
    }
}

// Proposes CITAS2_18 as a percentage of CITAS2_IZM. The client's own rate comes first, and null or
// -1 means the general DEF_PVN; a client rate of 0 is a real rate and gives 0. With 50.00 and a
// rate of 21 the result is 50 * 21 / 100 = 10.50.
void TIzrakstisanaCitasZinas::CITAS2_IZMExit() {
    db::DataSet& ds = m_dati->O_PAVADZ;
    // An amount of at least 0.01 either way counts as entered and is never recalculated, so a
    // manual correction survives leaving the first field again.
    if (!labo() || std::abs(ds.field(u"CITAS2_18").asDouble()) >= 0.01) return;
    const db::Value spec =
        db::scalarValue(m_dati->conn(), QStringLiteral("SELECT SPECPVNLIKME FROM N_KLIENT WHERE ISN=:K"),
                        {{"K", ds.field(u"ISKLIENT").asInt()}});
    double likme = spec.isNull() ? -1 : spec.toDouble();
    if (core::sameMoney(likme, -1)) likme = Sesija.DEF_PVN;
    ds.field(u"CITAS2_18").setValue(core::roundMoney(ds.field(u"CITAS2_IZM").asDouble() * likme / 100));
    IeladetLaukus();
}

// Fills the rate for the waybill's own date, not today's, and only while VAL_KURSS is 0, so a rate
// entered by hand is kept.
void TIzrakstisanaCitasZinas::PAVADZ_VALExit() {
    db::DataSet& ds = m_dati->O_PAVADZ;
    if (!labo() || ds.field(u"VAL_KURSS").asDouble() != 0) return;
    const QString val = ds.field(u"PAVADZ_VAL").asString().trimmed();
    if (val.isEmpty()) return;
    ds.field(u"VAL_KURSS").setValue(ValutasKurss(Sesija, val, ds.field(u"DATUMS").asDate()));
    IeladetLaukus();
}

// Offers the ready comments for the user's departments without writing anything yet; the text is
// stored when an entry is activated in the list.
void TIzrakstisanaCitasZinas::Iedotbrvokomentrusarakstu1Click() {
    if (!labo()) {
        ui::msg().show(TranslateLine(QStringLiteral("IzrakstisanaCitasZinas"),
                                     QStringLiteral("DotBrivoKoment1"),
                                     QStringLiteral("Pavadzīmei jābūt labošanas režīmā !!!")));
        return;
    }
    const QStringList k = BrivieKomentari(m_dati->conn(), Sesija.LietotajaNodalas);
    cmbFreeKomentSar->clear();
    cmbFreeKomentSar->addItems(k);
    // The last comment is preselected. Setting the index in code does not emit activated, so the
    // memo keeps its text until the user chooses.
    if (!k.isEmpty()) cmbFreeKomentSar->setCurrentIndex(int(k.size()) - 1);
    cmbFreeKomentSar->show();
    cmbFreeKomentSar->setFocus();
}

// The missing rate is only reported: nothing is changed and closing is not held up. Afterwards the
// form returns to its starting look, with the comment list hidden and the first page in front.
void TIzrakstisanaCitasZinas::FormClose() {
    db::DataSet& ds = m_dati->O_PAVADZ;
    if (ds.active() && ds.row() >= 0) {
        const QString val = ds.field(u"PAVADZ_VAL").asString().trimmed();
        if (!val.isEmpty() && !IrValutasKurss(m_dati->conn(), val, ds.field(u"DATUMS").asDate()))
            ui::msg().show(TranslateLine(QStringLiteral("IzrakstisanaCitasZinas"),
                                         QStringLiteral("FormClose1"),
                                         QStringLiteral("Šajā dienā nav ievadīts valūtas kurss !!!")));
    }
    cmbFreeKomentSar->hide();
    Lapas->setCurrentIndex(0);
}
