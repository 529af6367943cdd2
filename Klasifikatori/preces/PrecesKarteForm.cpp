// The goods card on the goods window: new, copy, opening for editing, preparation and save.
#include "Klasifikatori/preces/BistamaKravaForm.h"
#include "Klasifikatori/preces/CenasDatiForm.h"
#include "Klasifikatori/preces/PardCenuAlgoritmiDati.h"
#include "Klasifikatori/preces/PrecesDati.h"
#include "Klasifikatori/preces/PrecesForm.h"
#include "Klasifikatori/preces/PrecesKartesCilnes.h"
#include "Klasifikatori/preces/PrecesPiecenojumi.h"
#include "common/data/Kludas.h"
#include "common/data/MainFormDati.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/data/Tiesibas.h"
#include "common/data/Vaicajumi.h"
#include "common/data/Valodas.h"
#include "common/helpers/Kodi.h"
#include "common/numbering/Saraksti.h"
#include "common/stock/Cenas.h"
#include "dialogs/JautajumuLogi.h"
#include "platform/core/Clock.h"
#include "platform/core/Color.h"
#include "platform/core/Error.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/Rounding.h"
#include "platform/core/Texts.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/Busy.h"
#include "platform/ui/DatePicker.h"
#include "platform/ui/FieldSpec.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Tree.h"
#include "sesija/Cenas.h"
#include "sesija/Kludas.h"
#include "sesija/Vaicajumi.h"
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Every database step of the card goes through here, so a missing connection surfaces as one
// core::Error instead of a null dereference. Callers run it inside a try block or let the error
// pass to the button handler that called them.
db::Connection& kartesDb(TMainFormDati& sesija) {
    if (!sesija.ZOVADE_DB) throw core::Error(QStringLiteral("Datu bāze nav pieslēgta"));
    return *sesija.ZOVADE_DB;
}

// Loading, saving and the typing rules of a field all ask this one test whether its column is a
// number, so they must keep agreeing on it. A number column left out here would be shown, limited
// and stored as text. The first four tests match by prefix, so PARDCENA1 to PARDCENA16 and
// NEWIEPCENA2 need no entries of their own, and a text column starting with one of these prefixes
// cannot become a card field without an exception here.
bool irSkaitluKolonna(const QString& k) {
    return k.startsWith(QLatin1String("PARDCENA")) || k.startsWith(QLatin1String("NEWIEPCENA")) ||
           k.startsWith(QLatin1String("PIECEN")) || k.startsWith(QLatin1String("NEWCENA")) ||
           k == QLatin1String("NODOKLIS") || k == QLatin1String("MINCENA") ||
           k == QLatin1String("DERDIENAS") || k == QLatin1String("POS2CENASDAUDZ") ||
           k == QLatin1String("POS2CENASNR") || k == QLatin1String("POSATLAIDE") ||
           k == QLatin1String("PREPAIDCODE") || k == QLatin1String("LOGISTIKA") ||
           k == QLatin1String("BONUSS") || k == QLatin1String("DRN_PROCENTS") ||
           k == QLatin1String("TRANSPORTS") || k == QLatin1String("AKCIZNOD") ||
           k == QLatin1String("APLIMESANA") || k == QLatin1String("NET_CENA") ||
           k == QLatin1String("SKKASTE");
}

// A core::Error already carries its text as a QString; for other exceptions the bytes of what()
// are read as UTF-8.
QString kartesKluda(const std::exception& e) {
    if (const auto* k = dynamic_cast<const core::Error*>(&e)) return k->message();
    return QString::fromUtf8(e.what());
}

// The description of a goods column in the report builder's dictionary; empty when unreachable.
QString vardnicasApraksts(TMainFormDati& sesija, const QString& kolonna) {
    try {
        // The dictionary keys its fields by table and column, so GNOS is looked up as
        // "N_KLPREC.GNOS".
        return db::scalar<QString>(
            sesija.dbVidevuDodu(),
            QStringLiteral("SELECT FIRST 1 FIELD_DESC FROM D_KLPREC WHERE FIELD_NAME = :N"),
            {{"N", QStringLiteral("N_KLPREC.") + kolonna}});
    } catch (const std::exception&) {
        // The description only words a message, so an unreachable dictionary must not stop the
        // save that asked for it.
        return {};
    }
}

// A card field's Enter (taken when `enter` is set) and its losing the focus.
class KartesLaukaNotikumi : public QObject {
public:
    // The filter is made a child of the field it watches, so Qt deletes it together with the field
    // and nobody else has to keep or free it.
    explicit KartesLaukaNotikumi(QWidget* lauks) : QObject(lauks) { lauks->installEventFilter(this); }
    std::function<void()> enter, izeja;
    bool eventFilter(QObject* o, QEvent* e) override {
        // Without an `enter` handler key presses are left alone, so one class serves fields that
        // need the Enter step, the leaving step or both.
        if (e->type() == QEvent::KeyPress && enter) {
            const int k = static_cast<QKeyEvent*>(e)->key();
            if (k == Qt::Key_Return || k == Qt::Key_Enter) {
                enter();
                // Taking the key keeps the line edit from handling Enter itself. Its
                // editingFinished then comes from the focus change that `enter` causes, so the
                // article check still runs.
                return true;
            }
        } else if (e->type() == QEvent::FocusOut && izeja) {
            // The event is passed on after the handler: QLineEdit needs its own FocusOut to emit
            // editingFinished, which the exit methods are connected to.
            izeja();
        }
        return QObject::eventFilter(o, e);
    }
};

} // namespace

// Builds the data and price tabs once and wires them. The fields are registered by column name
// first, because the later connects look them up in KartesLauki by that name. The tabs, menu and
// list buttons it uses must exist before the call. No goods item is loaded here; that happens when
// a card tab is shown or a new card is made.
void Tn_klprec::veidotKarti() {
    LaukaApraksts = [this](const QString& kolonna) { return vardnicasApraksts(Sesija, kolonna); };
    // Creates a line edit for one N_KLPREC column and registers it under the column name. That
    // registration is all karteUzLaukiem and laukiUzKarti need, so a field made here is loaded and
    // saved without further code; the name must therefore be the exact column name.
    const auto lauks = [this](QWidget* w, const char* kol) {
        auto* e = new QLineEdit(w);
        e->setObjectName(QLatin1String(kol));
        KartesLauki.insert(QLatin1String(kol), e);
        return e;
    };
    // The same registration for columns that hold "T" or "F", kept in a separate map because their
    // values are read and written differently.
    const auto pazime = [this](QWidget* w, const char* kol, const QString& teksts) {
        auto* b = new QCheckBox(teksts, w);
        b->setObjectName(QLatin1String(kol));
        KartesPazimes.insert(QLatin1String(kol), b);
        return b;
    };
    auto* dl = new QVBoxLayout(tabDati);
    auto* forma = new QFormLayout;
    dl->addLayout(forma);
    // each caption is named after its field ("GNOS_" for "GNOS"), so the layout designer moves the
    // caption together with its field
    const auto uzraksts = [this](const QString& teksts, QWidget* lauks) {
        auto* l = new QLabel(teksts, tabDati);
        l->setObjectName(lauks->objectName() + QLatin1Char('_'));
        l->setBuddy(lauks);
        return l;
    };
    const auto rinda = [&](const QString& teksts, QWidget* lauks) {
        forma->addRow(uzraksts(teksts, lauks), lauks);
    };
    rinda(QStringLiteral("Nosaukums"), lauks(tabDati, "GNOS"));
    rinda(QStringLiteral("Artikuls"), lauks(tabDati, "ARTIKULS"));
    for (int i = 2; i <= 7; ++i) {
        const QByteArray kol = "ARTIKULS" + QByteArray::number(i);
        rinda(QStringLiteral("%1. artikuls").arg(i), lauks(tabDati, kol.constData()));
    }
    rinda(QStringLiteral("Papildartikuli"), lauks(tabDati, "ARTIKULI_N"));
    // The group and the unit stay out of KartesLauki: the group is stored by the key in the item
    // data, not by its text, and both lists are filled only when a card tab is prepared.
    cmbGrupa = new QComboBox(tabDati);
    cmbGrupa->setObjectName(QStringLiteral("ISPRGRUPA"));
    rinda(QStringLiteral("Grupa"), cmbGrupa);
    MERVIENIBA = new QComboBox(tabDati);
    MERVIENIBA->setObjectName(QStringLiteral("MERVIENIBA"));
    // An editable combo accepts a unit that is not in the list, so an item stored with such a unit
    // still shows it and keeps it on saving.
    MERVIENIBA->setEditable(true);
    rinda(QStringLiteral("Mērvienība"), MERVIENIBA);
    rinda(QStringLiteral("PVN %"), lauks(tabDati, "NODOKLIS"));
    rinda(QStringLiteral("Min. cena"), lauks(tabDati, "MINCENA"));
    rinda(QStringLiteral("Derīguma dienas"), lauks(tabDati, "DERDIENAS"));
    auto* kaste = new QHBoxLayout;
    QLineEdit* skKaste = lauks(tabDati, "SKKASTE");
    kaste->addWidget(skKaste, 1);
    // Created without `lauks` because the divisor is no column of the goods row: it is neither
    // loaded nor saved with the card.
    shDalitAr = new QLineEdit(tabDati);
    shDalitAr->setObjectName(QStringLiteral("shDalitAr"));
    kaste->addWidget(uzraksts(QStringLiteral("Dalīt ar"), shDalitAr));
    kaste->addWidget(shDalitAr);
    forma->addRow(uzraksts(QStringLiteral("Sk.kastē"), skKaste), kaste);
    // a date typed over it after a click is taken as typed
    dtDatumsLidz = ui::datePicker(tabDati, QStringLiteral("dtDatumsLidz"));
    rinda(QStringLiteral("Līdz :"), dtDatumsLidz);
    auto* pazimes = new QHBoxLayout;
    pazimes->addWidget(pazime(tabDati, "GABALPRECE", QStringLiteral("Gabalprece")));
    pazimes->addWidget(pazime(tabDati, "EXPSVARI", QStringLiteral("Eksports uz svariem")));
    pazimes->addWidget(pazime(tabDati, "EXPSVARI2", QStringLiteral("Eksports uz kases svariem")));
    pazimes->addWidget(pazime(tabDati, "NEAKTIVA", QStringLiteral("Neaktīva")));
    pazimes->addWidget(pazime(tabDati, "WEB_NESUTIT", QStringLiteral("Nesūtīt uz WEB")));
    dl->addLayout(pazimes);
    btSaveDati = new QPushButton(QStringLiteral("&Saglabāt"), tabDati);
    btSaveDati->setObjectName(QStringLiteral("btSaveDati"));
    // In a dialog Enter would press an auto-default button; switching that off on the card's
    // buttons leaves Enter free for moving between the fields.
    btSaveDati->setAutoDefault(false);
    auto* dpogas = new QHBoxLayout;
    dpogas->addWidget(btSaveDati);
    auto* bistama = new QPushButton(QStringLiteral("Bīstamās kravas dati"), tabDati);
    bistama->setObjectName(QStringLiteral("btBistamaKrava"));
    bistama->setAutoDefault(false);
    dpogas->addWidget(bistama);
    dl->addLayout(dpogas);
    dl->addStretch(1);
    connect(bistama, &QPushButton::clicked, this, [this] {
        if (!KarteAtverta) return;
        // The dialog is made on first use and then reused. It works on the open card's own value
        // map, not on a copy, so the pointer is handed over before each showing.
        if (!BistamaKrava) BistamaKrava = new TBistamaKrava(this, Sesija);
        BistamaKrava->Rinda = &Karte.vertibas;
        BistamaKrava->showModal(this);
    });

    auto* cl = new QVBoxLayout(tabCenas);
    auto* cenas = new QGridLayout;
    cl->addLayout(cenas);
    // the titles on two lines, so both halves of the prices fit beside each other
    const QString virsraksti[4] = {QStringLiteral("Piecen %"), QStringLiteral("Pārd. c.\nar PVN"),
                                   QStringLiteral("Pārd. c.\nbez PVN"), QStringLiteral("Jaunā c.\nar PVN")};
    // Each half takes five grid columns: the name button, then the four value columns titled here.
    // The title with i = 1 in the right half lands in column 1 * 5 + 1 + 1 = 7, above the PARDCENA
    // fields of prices 11 to 16.
    for (int puse = 0; puse < 2; ++puse)
        for (int i = 0; i < 4; ++i)
            cenas->addWidget(new QLabel(virsraksti[i], tabCenas), 0, puse * 5 + 1 + i, Qt::AlignBottom);
    // Row 0 holds the titles, so a price's row is its number within its half. Price 12 gets row 2
    // and base column 5: the button in column 5, PIECEN12 in 6, PARDCENA12 in 7, the price without
    // VAT in 8 and NEWCENA12 in 9.
    for (int n = 1; n <= 16; ++n) {
        // prices 1 to 10 on the left, 11 to 16 on the right
        const int rinda = n <= 10 ? n : n - 10, kol = n <= 10 ? 0 : 5;
        btCenaNos[n] = new QPushButton(TranslateLine(QStringLiteral("n_klprec"), QStringLiteral("btCenaNos"),
                                                     QStringLiteral("%1. cena"), {QString::number(n)}),
                                       tabCenas);
        btCenaNos[n]->setObjectName(QStringLiteral("bt%1CenaNos").arg(n));
        btCenaNos[n]->setProperty(core::kTranslatedText, true); // worded with its number already
        btCenaNos[n]->setAutoDefault(false);
        connect(btCenaNos[n], &QPushButton::clicked, this, [this, n] { btCenaNosClick(n); });
        cenas->addWidget(btCenaNos[n], rinda, kol);
        const QByteArray nr = QByteArray::number(n);
        // The joined name is a temporary that lives to the end of the statement; that is enough,
        // since `lauks` copies it into QStrings before returning.
        cenas->addWidget(lauks(tabCenas, ("PIECEN" + nr).constData()), rinda, kol + 1);
        cenas->addWidget(lauks(tabCenas, ("PARDCENA" + nr).constData()), rinda, kol + 2);
        // The price without VAT is derived from PARDCENA and the tax rate, so its field is held by
        // price number and not registered as a column; a save does not read it.
        shPardBEZ[n] = new QLineEdit(tabCenas);
        shPardBEZ[n]->setObjectName(QStringLiteral("shPard%1BEZ").arg(n));
        cenas->addWidget(shPardBEZ[n], rinda, kol + 3);
        cenas->addWidget(lauks(tabCenas, ("NEWCENA" + nr).constData()), rinda, kol + 4);
        // Leaving one of the three price fields recounts the others. The handlers fill those with
        // setText, which does not emit editingFinished, so the recounts cannot set each other off
        // in a loop.
        connect(shPardBEZ[n], &QLineEdit::editingFinished, this, [this, n] { shPardBEZExit(n); });
        connect(KartesLauki.value(QStringLiteral("PARDCENA%1").arg(n)), &QLineEdit::editingFinished, this,
                [this, n] { PARDCENAExit(n); });
        connect(KartesLauki.value(QStringLiteral("PIECEN%1").arg(n)), &QLineEdit::editingFinished, this,
                [this, n] { PIECENExit(n); });
    }
    // under the prices: the format, purchase prices and commands, the NET price, the histories
    auto* apaksa = new QHBoxLayout;
    cl->addLayout(apaksa, 1);
    CenuKomandas = new QVBoxLayout;
    apaksa->addLayout(CenuKomandas);
    if (shZimjuSkaits) CenuKomandas->addWidget(shZimjuSkaits);
    grpNewiepCenas = new QGroupBox(QStringLiteral("Jaunās iep.cenas bez PVN"), tabCenas);
    grpNewiepCenas->setObjectName(QStringLiteral("grpNewiepCenas"));
    auto* il = new QHBoxLayout(grpNewiepCenas);
    il->addWidget(lauks(grpNewiepCenas, "NEWIEPCENA"));
    il->addWidget(lauks(grpNewiepCenas, "NEWIEPCENA2"));
    connect(KartesLauki.value(QStringLiteral("NEWIEPCENA")), &QLineEdit::editingFinished, this,
            [this] { NEWIEPCENAExit(); });
    CenuKomandas->addWidget(grpNewiepCenas);
    veidotNetCenu(tabCenas, apaksa);
    btSaveCenas = new QPushButton(QStringLiteral("&Saglabāt"), tabCenas);
    btSaveCenas->setObjectName(QStringLiteral("btSaveCenas"));
    btSaveCenas->setAutoDefault(false);
    CenuKomandas->addWidget(btSaveCenas);
    CenuKomandas->addStretch(1);
    auto* vestures = new QTabWidget(tabCenas);
    vestures->setObjectName(QStringLiteral("lapVestures"));
    // Creates the grid into the member passed by reference and adds it as a history tab. The
    // column names must match the fields of the data set that SagatavotZovadeKarti binds to the
    // grid later.
    const auto vesture = [&](ui::Grid*& g, const char* vards, const QString& virsraksts,
                             std::vector<ui::ColumnSpec> kol) {
        g = new ui::Grid(vestures, QLatin1String(vards));
        g->setColumns(std::move(kol));
        vestures->addTab(g, virsraksts);
    };
    // ShCenaBezPVN and ShCenaArPVN are not query columns: they are calculated text fields added
    // before the receipts are opened, so that hidden purchase prices can be masked.
    vesture(grdIepCenas, "grdIepCenas", QStringLiteral("Saņemšanas pavadzīmes"),
            {{"DAT_SANEM", "Datums"},
             {"ShCenaBezPVN", "Cena bez PVN"},
             {"ShCenaArPVN", "Cena ar PVN"},
             {"KLIENTS", "Piegādātājs"},
             {"NR_PAVADZ", "Pavadz. Nr."},
             {"NODALA", "Nodaļa"},
             {"DAUDZUMS", "Daudzums"}});
    // a receipt's purchase prices in its supplier's colour
    grdIepCenas->textColour = [](const db::DataSet& ds, int rinda,
                                 const QString& lauks) -> std::optional<QColor> {
        // Only the two price columns are coloured; the others return nullopt and keep the grid's
        // own text colour. Field names are compared without regard to case.
        if (lauks.compare(QLatin1String("ShCenaBezPVN"), Qt::CaseInsensitive) != 0 &&
            lauks.compare(QLatin1String("ShCenaArPVN"), Qt::CaseInsensitive) != 0)
            return std::nullopt;
        const int krasa = ds.value(rinda, u"COLOR_IEP_C").toInt();
        // 0 stands for no colour chosen, so such a receipt is drawn like plain text rather than in
        // an explicit black.
        if (krasa == 0) return std::nullopt;
        return core::colorFromBgr(krasa);
    };
    vesture(grdAkcijas, "grdAkcijas", QStringLiteral("Akcijas"),
            {{"AKCIJA_NO", "No"},
             {"AKCIJA_LIDZ", "Līdz"},
             {"CENA_NO", "Vecā cena"},
             {"CENA_UZ", "Akcijas cena"},
             {"KADA_CENA", "Cena Nr."},
             {"NR_PAVADZ", "Akta Nr."},
             {"NODALA", "Nodaļa"}});
    vesture(grdIzrPavadzimes, "grdIzrPavadzimes", QStringLiteral("Izrakstīšanas pavadzīmes"),
            {{"DATUMS", "Datums"},
             {"CENABEZPVN", "Cena bez PVN"},
             {"CENAARPVN", "Cena ar PVN"},
             {"KLIENTS", "Pircējs"},
             {"NR_PAVADZ", "Pavadz. Nr."},
             {"NODALA", "Nodaļa"},
             {"DAUDZUMS", "Daudzums"}});
    apaksa->addWidget(vestures, 1);

    // the similar-goods list lies over the article labels while the article or name is edited
    lstLidzigas = new QListWidget(tabDati);
    lstLidzigas->setObjectName(QStringLiteral("lstLidzigas"));
    // The list is only for reading which articles are taken; a row cannot be picked into the card.
    lstLidzigas->setSelectionMode(QAbstractItemView::NoSelection);
    lstLidzigas->hide();
    Nosaukumusaraksts1 = new QAction(QStringLiteral("Nosaukumu saraksts"), tabDati);
    Nosaukumusaraksts1->setObjectName(QStringLiteral("Nosaukumusaraksts1"));
    tabDati->addAction(Nosaukumusaraksts1);
    tabDati->setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(Nosaukumusaraksts1, &QAction::triggered, this, [this] { Nosaukumusaraksts1Click(); });
    connect(Lappuses, &QTabWidget::currentChanged, lstLidzigas, &QWidget::hide);
    // Enter goes on from the first article to the second, from the second to the third; leaving
    // the name or the first article hides the similar-goods list
    QHash<QString, KartesLaukaNotikumi*> notikumi;
    // The map is local and serves just to attach the handlers below; the filter objects themselves
    // live on as children of their fields.
    for (const char* k : {"GNOS", "ARTIKULS", "ARTIKULS2"})
        notikumi.insert(QLatin1String(k), new KartesLaukaNotikumi(KartesLauki.value(QLatin1String(k))));
    for (const auto& [no, uz] : {std::pair{"ARTIKULS", "ARTIKULS2"}, {"ARTIKULS2", "ARTIKULS3"}}) {
        QLineEdit* nakamais = KartesLauki.value(QLatin1String(uz));
        notikumi.value(QLatin1String(no))->enter = [nakamais] { nakamais->setFocus(); };
    }
    // Opening the list moves the focus to the first article before showing it, so this hiding
    // handler on the name field runs before the list appears, not after.
    for (const char* k : {"GNOS", "ARTIKULS"})
        notikumi.value(QLatin1String(k))->izeja = [this] { lstLidzigas->hide(); };
    connect(KartesLauki.value(QStringLiteral("ARTIKULS")), &QLineEdit::editingFinished, this,
            [this] { EdArtikulsExit(); });
    connect(KartesLauki.value(QStringLiteral("ARTIKULS2")), &QLineEdit::editingFinished, this,
            [this] { ARTIKULS2Exit(); });
    connect(btSaveDati, &QPushButton::clicked, this, [this] { btSaveDatiClick(); });
    connect(btSaveCenas, &QPushButton::clicked, this, [this] { btSaveCenasClick(); });
    connect(btNewN_KLPREC, &QPushButton::clicked, this, [this] { btNewN_KLPRECClick(); });
    connect(Jauns2, &QAction::triggered, this, [this] { btNewN_KLPRECClick(); });
    connect(btKopetJaunam, &QPushButton::clicked, this, [this] { btKopetJaunamClick(); });
    connect(Kop1, &QAction::triggered, this, [this] { btKopetJaunamClick(); });
    // This also runs when a button switches the tab from code. The new and copy commands therefore
    // finish filling the card before they switch, and the preparation then finds an open new card
    // and leaves it alone.
    connect(Lappuses, &QTabWidget::currentChanged, this, [this](int i) {
        QWidget* w = Lappuses->widget(i);
        if (w == tabDati || w == tabCenas) SagatavotZovadeKarti();
    });
    Prriintpiecenojumuaipreugrupai1 =
        new QAction(QStringLiteral("Pārrēķiināt piecenojumu šai preču grupai"), tabCenas);
    Prriintpiecenojumuaipreugrupai1->setObjectName(QStringLiteral("Prriintpiecenojumuaipreugrupai1"));
    tabCenas->addAction(Prriintpiecenojumuaipreugrupai1);
    tabCenas->setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(Prriintpiecenojumuaipreugrupai1, &QAction::triggered, this,
            [this] { Prriintpiecenojumuaipreugrupai1Click(); });
    mnParametri->addSeparator();
    PiecPec1JaunCenai = mnParametri->addAction(QStringLiteral("Pārrēķināt piecenojumu pēc 1. jaunās cenas"));
    PiecPecNetCenai = mnParametri->addAction(QStringLiteral("Pārrēķināt piecenojumu pēc NET cenas"));
    ParrekinatNo1JaunasCenas = mnParametri->addAction(JaunasIepCenasParrekinsTeksts());
    ParrekinatJaunoCenu = mnParametri->addAction(QStringLiteral("Pārrēķināt Jauno Cenu ar PVN"));
    PiecPec1JaunCenai->setObjectName(QStringLiteral("PiecPec1JaunCenai"));
    PiecPecNetCenai->setObjectName(QStringLiteral("PiecPecNetCenai"));
    ParrekinatNo1JaunasCenas->setObjectName(QStringLiteral("ParrekinatNo1JaunasCenas"));
    ParrekinatJaunoCenu->setObjectName(QStringLiteral("ParrekinatJaunoCenu"));
    // the switches steer every later recount of the goods' prices: who may not edit goods cannot turn them
    const bool varLabot = VarRakstit(Sesija.LietotajaDati(), RakstitajaVeids::Preces, Darbiba::Labot);
    // A user without the edit right still sees which switches are on, since only the clicking is
    // disabled.
    for (QAction* a : {PiecPec1JaunCenai, PiecPecNetCenai, ParrekinatNo1JaunasCenas, ParrekinatJaunoCenu}) {
        a->setCheckable(true);
        a->setEnabled(varLabot);
    }
    const auto glabat = [this](const QString& kolonna, const QString& vertiba) {
        try {
            SaglabatCenuSledzi(kartesDb(Sesija), Sesija.LietotajaDati(), kolonna, vertiba);
        } catch (const std::exception&) {
            ui::msg().show(
                TranslateLine(QStringLiteral("n_klprec"), QStringLiteral("IekrasotZovade1"),
                              QStringLiteral("Nevarēju korekti nomainīt parametru\n\n Varbūt nav veikts "
                                             "UPGRADE ?")));
        }
    };
    // The handlers hang on `triggered`, which a setChecked from code does not emit. Unticking the
    // other action here therefore stores nothing by itself, and neither does setting the ticks at
    // start-up.
    connect(PiecPec1JaunCenai, &QAction::triggered, this, [this, glabat](bool ir) {
        if (ir) PiecPecNetCenai->setChecked(false);
        glabat(QStringLiteral("PIEC_1_JAUNCENA"), ir ? QStringLiteral("T") : QStringLiteral("F"));
    });
    // Both actions share the one value PIEC_1_JAUNCENA: "T" for the first new purchase price, "2"
    // for the NET price, "F" for neither. Ticking this one while the other is on unticks the other
    // silently and stores "2" in a single write.
    connect(PiecPecNetCenai, &QAction::triggered, this, [this, glabat](bool ir) {
        if (ir) PiecPec1JaunCenai->setChecked(false);
        glabat(QStringLiteral("PIEC_1_JAUNCENA"), ir ? QStringLiteral("2") : QStringLiteral("F"));
    });
    connect(ParrekinatNo1JaunasCenas, &QAction::triggered, this, [glabat](bool ir) {
        glabat(QStringLiteral("RECALC_PIEC_1_2"), ir ? QStringLiteral("T") : QStringLiteral("F"));
    });
    connect(ParrekinatJaunoCenu, &QAction::triggered, this, [glabat](bool ir) {
        glabat(QStringLiteral("PARREK_JAUNCENA"), ir ? QStringLiteral("T") : QStringLiteral("F"));
    });
    // Without a connection the switches simply stay unticked and the window still opens; a failed
    // read is reported and also leaves the window usable.
    if (Sesija.ZOVADE_DB) {
        try {
            db::Connection& c = *Sesija.ZOVADE_DB;
            const PiecenojumaBaze b = PiecenojumaBazeNo(CenuSledzis(c, QStringLiteral("PIEC_1_JAUNCENA")));
            PiecPec1JaunCenai->setChecked(b == PiecenojumaBaze::JaunaIepCena);
            PiecPecNetCenai->setChecked(b == PiecenojumaBaze::NetCena);
            ParrekinatJaunoCenu->setChecked(CenuSledzis(c, QStringLiteral("PARREK_JAUNCENA")) ==
                                            QLatin1String("T"));
            ParrekinatNo1JaunasCenas->setChecked(CenuSledzis(c, QStringLiteral("RECALC_PIEC_1_2")) ==
                                                 QLatin1String("T"));
        } catch (const std::exception& e) {
            MyErrorHandle(Sesija, QStringLiteral("veidotKarti"), kartesKluda(e));
        }
    }
}

// Fills the fields from Karte. Besides showing the values, setText clears each field's modified
// flag, which shPardBEZExit and NEWIEPCENAExit rely on to tell typed text from loaded text.
void Tn_klprec::karteUzLaukiem() {
    for (auto i = KartesLauki.cbegin(); i != KartesLauki.cend(); ++i) {
        const db::Value v = Karte.v(i.key());
        // A null column shows as an empty field, while a stored 0 shows as a number, so the two
        // stay distinct when the card is read back.
        i.value()->setText(v.isNull()                  ? QString()
                           : irSkaitluKolonna(i.key()) ? core::shortestText(v.toDouble())
                                                       : v.toString());
    }
    for (auto i = KartesPazimes.cbegin(); i != KartesPazimes.cend(); ++i)
        i.value()->setChecked(Karte.t(i.key()) == QLatin1String("T"));
    for (auto i = KartesDatumi.cbegin(); i != KartesDatumi.cend(); ++i) {
        const db::Value v = Karte.v(i.key());
        // A date picker cannot be empty, so its minimum date stands for no date; laukiUzKarti
        // turns that date back into null.
        i.value()->setDate(v.isNull() ? i.value()->minimumDate() : v.toDateTime().date());
    }
    // findData gives -1 for a group that the combo does not hold. The combo then shows no
    // selection, and laukiUzKarti reads that as group 0.
    const int g = cmbGrupa->findData(Karte.v(QStringLiteral("ISPRGRUPA")).toInt64());
    cmbGrupa->setCurrentIndex(g);
    MERVIENIBA->setCurrentText(Karte.t(QStringLiteral("MERVIENIBA")));
}

// Moves what was typed into Karte, which until then holds the values as last loaded or stored. It
// touches no database. The first unreadable number stops it with core::Error while fields visited
// earlier are already in Karte, so a caller must not go on to store the card after a throw.
void Tn_klprec::laukiUzKarti() {
    for (auto i = KartesLauki.cbegin(); i != KartesLauki.cend(); ++i) {
        const QString t = i.value()->text().trimmed();
        // The trimmed text only decides whether the field is empty; what is stored is the text as
        // typed, outer spaces included.
        if (!irSkaitluKolonna(i.key())) {
            // an untouched empty column stays as stored (NULL or empty)
            if (!(t.isEmpty() && Karte.t(i.key()).isEmpty())) Karte.set(i.key(), i.value()->text());
            continue;
        }
        // A cleared number becomes null, not 0, so "no price" and "price 0" remain different in
        // the stored row.
        if (t.isEmpty()) {
            Karte.set(i.key(), db::Value());
            continue;
        }
        const auto x = core::parseNumber(t);
        // The message is worded with the caption of the field, so the user can find the wrong
        // value on either tab.
        if (!x) throw core::Error(ui::badValueMessage(ui::fieldCaption(i.value()), ui::FieldKind::Number, t));
        Karte.set(i.key(), *x);
    }
    for (auto i = KartesDatumi.cbegin(); i != KartesDatumi.cend(); ++i) {
        const QDate d = i.value()->date();
        // an empty picker keeps no date; a stored time of day goes
        if (d != i.value()->minimumDate())
            Karte.set(i.key(), d);
        else if (!Karte.v(i.key()).isNull())
            Karte.set(i.key(), db::Value());
    }
    // An unticked box over a null column leaves the null in place; "F" is written only over a
    // column that already held something. Opening and saving an untouched card therefore does not
    // turn empty flags into "F".
    for (auto i = KartesPazimes.cbegin(); i != KartesPazimes.cend(); ++i)
        if (i.value()->isChecked() || !Karte.v(i.key()).isNull())
            Karte.set(i.key(), i.value()->isChecked() ? QStringLiteral("T") : QStringLiteral("F"));
    Karte.set(QStringLiteral("ISPRGRUPA"),
              cmbGrupa->currentIndex() >= 0 ? cmbGrupa->currentData().toLongLong() : 0);
    Karte.set(QStringLiteral("MERVIENIBA"), MERVIENIBA->currentText().trimmed());
}

// Shows Karte and then sets everything that depends on it: the prices without VAT, the forbidden
// prices and the enabled buttons. It has to follow each replacement of Karte, since the save
// buttons stay disabled after a save until this method enables them again.
void Tn_klprec::raditKarti() {
    karteUzLaukiem();
    for (int n = 1; n <= 16; ++n) {
        const QString kol = QStringLiteral("PARDCENA%1").arg(n);
        // Derived anew from the price with VAT: 12.10 at a rate of 21 shows as 10, in the chosen
        // display format. Setting the text also marks the field as not modified, so merely passing
        // through it recounts nothing.
        shPardBEZ[n]->setText(
            BezPvnRadit(CenaBezPvnTeksts(Karte.v(kol), Karte.v(QStringLiteral("NODOKLIS")))));
        // a forbidden price is not shown at all
        const bool aizliegta = IrCenaAizliegta(Sesija.AizliegtasCenas, n);
        // Hiding is only visual: the fields stay in KartesLauki, so a forbidden price is loaded
        // and written back with the rest of the card and is not lost on saving.
        for (const char* k : {"PIECEN", "PARDCENA", "NEWCENA"})
            KartesLauki.value(QLatin1String(k) + QString::number(n))->setVisible(!aizliegta);
        shPardBEZ[n]->setVisible(!aizliegta);
        btCenaNos[n]->setVisible(!aizliegta);
    }
    KartesPazimes.value(QStringLiteral("WEB_NESUTIT"))->setEnabled(!Sesija.UZWWWNESUTIT);
    // The edit right covers both stored and new goods; the right to make new goods covers only a
    // card that is still new, so its holder can save a new item but not change it afterwards.
    const bool saglabat = TiesLabotZovade || (TiesJaunaPrece && Karte.jauna);
    btSaveDati->setEnabled(saglabat);
    btSaveCenas->setEnabled(saglabat);
    // the supplier-wide change writes stored goods only
    btMainitLogistiku->setEnabled(TiesLabotZovade && !Karte.jauna);
    btMainitBonusu->setEnabled(TiesLabotZovade && !Karte.jauna);
}

// Opens an empty card in the current group. The prepared articles and name fill just one new card
// and are cleared once used. They are cleared after JaunaPrecesKarte has succeeded, so a failure
// there keeps both them and the card that was open before.
void Tn_klprec::btNewN_KLPRECClick() {
    try {
        db::Connection& c = kartesDb(Sesija);
        Karte = JaunaPrecesKarte(c, GrupasAtslega(), Sesija.DEF_PVN, PedejaMervieniba, Sesija.UZWWWNESUTIT);
        if (!NakamaisArtikuls.isEmpty()) Karte.set(QStringLiteral("ARTIKULS"), NakamaisArtikuls);
        if (!NakamaisArtikuls2.isEmpty()) Karte.set(QStringLiteral("ARTIKULS2"), NakamaisArtikuls2);
        if (!NakamaisNosaukums.isEmpty()) Karte.set(QStringLiteral("GNOS"), NakamaisNosaukums);
        NakamaisArtikuls.clear();
        NakamaisArtikuls2.clear();
        NakamaisNosaukums.clear();
        // Has to be set before the tab is switched: the switch runs SagatavotZovadeKarti, and with
        // no card open that would load the list's current item over the new one.
        KarteAtverta = true;
        SakotnejaGrupa = GrupasAtslega();
        raditKarti();
        Lappuses->setCurrentWidget(tabDati);
    } catch (const std::exception& e) {
        MyErrorHandle(Sesija, QStringLiteral("btNewN_KLPRECClick"), kartesKluda(e));
    }
}

// Makes a new card from the list's current row, placed in the currently chosen group even when the
// source belongs to another. Only the prepared first article is used up here; a prepared second
// article or name stays for the next empty card.
void Tn_klprec::btKopetJaunamClick() {
    db::DataSet& ds = dati.SqlBrowN_KLPREC;
    if (!ds.active() || ds.isEmpty()) return;
    try {
        Karte = KopetPrecesKarti(kartesDb(Sesija), ds.field(u"ISN").asInt64(), GrupasAtslega(),
                                 Sesija.LietotajaVards);
        if (!NakamaisArtikuls.isEmpty()) Karte.set(QStringLiteral("ARTIKULS"), NakamaisArtikuls);
        NakamaisArtikuls.clear();
        // The copy brings the source item's flag with it, so for a user whose new goods must not
        // go to the web shop it is set again here.
        if (Sesija.UZWWWNESUTIT) Karte.set(QStringLiteral("WEB_NESUTIT"), QStringLiteral("T"));
        KarteAtverta = true;
        SakotnejaGrupa = GrupasAtslega();
        raditKarti();
        Lappuses->setCurrentWidget(tabDati);
    } catch (const std::exception& e) {
        MyErrorHandle(Sesija, QStringLiteral("btKopetJaunamClick"), kartesKluda(e));
    }
}

// Decides whether showing a card tab must load the list's current item, and returns true only when
// it did. With item 15 open and the cursor on 15 it returns false and the typed values stay; with
// the cursor on 18 it loads 18.
bool Tn_klprec::AtvertPreciLabosanai() {
    db::DataSet& ds = dati.SqlBrowN_KLPREC;
    const qint64 tekosa = ds.active() && !ds.isEmpty() ? ds.field(u"ISN").asInt64() : 0;
    // showing a card tab never drops a new unsaved row or the edits of the current one
    if (KarteAtverta && (Karte.jauna || Karte.isn() == tekosa)) return false;
    // Cleared before the load, so that an item already deleted, for which AtvertPrecesKarti
    // throws, leaves no card marked as open.
    KarteAtverta = false;
    if (!tekosa) return false;
    Karte = AtvertPrecesKarti(kartesDb(Sesija), tekosa);
    KarteAtverta = true;
    SakotnejaGrupa = Karte.v(QStringLiteral("ISPRGRUPA")).toInt64();
    return true;
}

// Opens one price history for the card's item, limited to the user's departments. It needs a
// stored card, because isn() is 0 for a new one. Errors, such as a department list without keys,
// pass to the caller.
void Tn_klprec::atvertVesturi(db::DataSet& ds, CenuVesture v) {
    AtvertCenuVaicajumu(ds, kartesDb(Sesija), CenuVesturesSql(v, Karte.isn(), Sesija.LietotajaNodalas));
}

// Applied on the first showing of a card tab and not while the window is built, because the text
// lengths are asked through the database connection.
void Tn_klprec::kartesLaukuNoteikumi(db::Connection& c) {
    // Enter moves on as Tab does; a number field names itself when what was typed is no number; a
    // text field takes no more than its column holds
    for (auto i = KartesLauki.cbegin(); i != KartesLauki.cend(); ++i) {
        ui::enterMovesOn(i.value());
        if (irSkaitluKolonna(i.key())) {
            ui::setFieldKind(i.value(), ui::FieldKind::Number);
        } else {
            // The name is kept in a variable so that the pointer passed on stays valid during the
            // call; for GNOS it reads "N_KLPREC.GNOS".
            const QByteArray kolonna = (QStringLiteral("N_KLPREC.") + i.key()).toLatin1();
            ui::limitToColumns(c, {{i.value(), kolonna.constData()}});
        }
    }
    if (MERVIENIBA->lineEdit()) ui::limitToColumns(c, {{MERVIENIBA->lineEdit(), "N_KLPREC.MERVIENIBA"}});
    ui::declareFieldKind(shDalitAr, ui::FieldKind::Number); // its exit reads it through fieldNumber
    ui::enterMovesOn(shDalitAr);
}

// Prepares a card tab each time it is shown. The lists come first, since raditKarti looks up the
// group in its combo, then the field rules, then the card. If no other item has to be loaded it
// stops there, so switching between the two card tabs neither redraws the fields over typed values
// nor reads the histories again.
void Tn_klprec::SagatavotZovadeKarti() {
    try {
        db::Connection& c = kartesDb(Sesija);
        if (cmbGrupa->count() == 0) {
            db::Query q(c, QStringLiteral("SELECT ISN, GNOS FROM N_PRGRUP ORDER BY GNOS"));
            for (q.open(); !q.eof(); q.next())
                cmbGrupa->addItem(q.field(1).asString(), q.field(0).asInt64());
        }
        // The units are read again as long as the list is empty or starts with a blank entry;
        // after a successful fill it is kept for the life of the window.
        if (MERVIENIBA->count() == 0 || MERVIENIBA->itemText(0).isEmpty()) {
            QStringList m;
            MervienibuSaraksts(GalvenaisSavienojums(Sesija), &m);
            MERVIENIBA->clear();
            MERVIENIBA->addItems(m);
        }
        if (!m_laukuNoteikumi) {
            // Set before the call, so the rules are put on the fields at most once, even if
            // reading the column lengths throws halfway.
            m_laukuNoteikumi = true;
            kartesLaukuNoteikumi(c);
        }
        if (!AtvertPreciLabosanai()) return;
        raditKarti();
        // The date is counted from today each time a card is loaded: a shelf life of 30 days on 1
        // March gives 31 March.
        dtDatumsLidz->setDate(DerigumaDatums(Karte.v(QStringLiteral("DERDIENAS")).toInt(), core::today()));
        KartesLauki.value(QStringLiteral("MINCENA"))->setEnabled(Karte.jauna || !TiesMinCenaAizliegta);
        // Worked out once for the item and used twice: the new purchase prices disappear from the
        // tab, and the receipts below show a mask in place of their prices.
        const bool slepenas = IepCenasSlepenas(Sesija.NERADITIEPCENU, Sesija.NERIEPCENUIEZIM,
                                               Karte.t(QStringLiteral("NERIEPCENUUSER")));
        grpNewiepCenas->setVisible(!slepenas);
        // While a promotion act's purchase-price period covers today, the new purchase price is
        // locked on the card.
        KartesLauki.value(QStringLiteral("NEWIEPCENA"))
            ->setEnabled(!IrIepCenuAkcija(c, Karte.isn(), core::today()));
        if (!Karte.jauna) {
            // The data set is reused from one item to the next, so the previous item's receipts
            // are closed before fields are added and the statement changes.
            IepCenuSaraksts.close();
            // The calculated fields remain in the data set after the first opening; the index test
            // and the flag together keep them from being added a second time.
            if (IepCenuSaraksts.fieldIndex(u"ShCenaArPVN") < 0 && !m_iepCenuTekstiIr) {
                IepCenuSaraksts.addCalcField(QStringLiteral("ShCenaArPVN"), db::FieldType::Text, 15);
                IepCenuSaraksts.addCalcField(QStringLiteral("ShCenaBezPVN"), db::FieldType::Text, 15);
                m_iepCenuTekstiIr = true;
            }
            // Replaced for each item because the mask depends on it. The flag is captured by
            // value, since the handler goes on running after this method has returned, and it is
            // in place before the opening so the first rows are already masked.
            IepCenuSaraksts.onCalcFields = [slepenas](db::DataSet& ds) {
                for (const auto& [no, uz] :
                     {std::pair{u"CENAARPVN", u"ShCenaArPVN"}, {u"CENABEZPVN", u"ShCenaBezPVN"}})
                    ds.field(uz).setValue(slepenas ? QStringLiteral("XXXXX.XX")
                                                   : core::formatFloat(u"0.00000", ds.field(no).asDouble()));
            };
            atvertVesturi(IepCenuSaraksts, CenuVesture::Sanemsana);
            atvertVesturi(AkcijuSaraksts, CenuVesture::Akcijas);
            atvertVesturi(qIzrPavadzimes, CenuVesture::Izrakstisana);
            grdIepCenas->bind(IepCenuSaraksts);
            grdAkcijas->bind(AkcijuSaraksts);
            grdIzrPavadzimes->bind(qIzrPavadzimes);
        }
    } catch (const std::exception& e) {
        MyErrorHandle(Sesija, QStringLiteral("SagatavotZovadeKarti"), kartesKluda(e));
    }
}

// Checks the first article as soon as its field is left. The text is put back only when the check
// changed it, so an unchanged field keeps its cursor and state.
void Tn_klprec::EdArtikulsExit() {
    if (!KarteAtverta) return;
    QLineEdit* e = KartesLauki.value(QStringLiteral("ARTIKULS"));
    try {
        const ArtikulaParbaude r =
            ParbauditPirmoArtikulu(kartesDb(Sesija), e->text(), Karte.jauna, Karte.isn());
        if (r.artikuls != e->text()) e->setText(r.artikuls);
        // warnings only: the save refuses a repeated first article itself
        for (const QString& b : r.bridinajumi)
            ui::msg().show(b, QString(), ui::Icon::Warning);
    } catch (const std::exception& ex) {
        MyErrorHandle(Sesija, QStringLiteral("EdArtikulsExit"), kartesKluda(ex));
    }
}

// The second article only gets its text adjusted; no database check or warning runs here, the
// repeated-article test being left to the save.
void Tn_klprec::ARTIKULS2Exit() {
    if (!KarteAtverta) return;
    QLineEdit* e = KartesLauki.value(QStringLiteral("ARTIKULS2"));
    const QString a = EANKontrolcipars(e->text());
    if (a != e->text()) e->setText(a);
}

// Collected anew for each save, so settings and flags changed since the last one are taken into
// account.
PrecesSaglabasana Tn_klprec::saglabasana() const {
    PrecesSaglabasana s;
    s.lietotajs = Sesija.LietotajaVards;
    s.parbGabalprece = Sesija.PARBGABALPRECE;
    s.nedzestArtikulus = Sesija.NEDZESTARTIKULUS;
    s.nemainitAkcijuCenu = Sesija.NEMAINITAKCIJUCENU;
    reg::RegKey r;
    // Evaluated left to right, so a missing key or value gives false without an attempt to read
    // it.
    s.visuPrecuGrupu = r.openKey(QStringLiteral("Software\\Tolvern\\Kalnavo\\n_klientEdit"), false) &&
                       r.valueExists(QStringLiteral("VisuPrecuGrupu")) &&
                       r.readBool(QStringLiteral("VisuPrecuGrupu"));
    s.zina = [](const QString& t) { ui::msg().show(t); };
    // "No" is the default button and only an explicit Yes counts as consent, so a question
    // dismissed in another way does not let the save go on.
    s.jautat = [](const QString& t) {
        return ui::msg().ask(t, QString(), ui::Yes | ui::No, ui::No) == ui::Yes;
    };
    s.laukaApraksts = LaukaApraksts;
    return s;
}

// Stores the card and returns to the list. On -1 the card stays open with the typed values so the
// user can correct them. After 1 the card counts as closed, but Karte still holds the stored
// values, which btSaveCenasClick uses afterwards. Errors are thrown to the calling button handler.
int Tn_klprec::SaveInN_KLPREC() {
    db::Connection& c = kartesDb(Sesija);
    laukiUzKarti();
    // The leading `::` picks the free function that does the checks and the write; without it the
    // name would mean this member.
    if (::SaveInN_KLPREC(Sesija, c, Karte, saglabasana()) != 1) return -1;
    // Read after the save, because a new card gets its key only there.
    const qint64 isn = Karte.isn();
    // An item moved to another group is not looked for in the refreshed list; the cursor returns
    // to it only when its group is the one it was opened with.
    const bool tajaPasaGrupa = Karte.v(QStringLiteral("ISPRGRUPA")).toInt64() == SakotnejaGrupa;
    // Closing the card here makes the next visit to a card tab read the stored row again instead
    // of showing this one.
    KarteAtverta = false;
    AtjaunotPrecuSarakstu();
    if (tajaPasaGrupa) dati.SqlBrowN_KLPREC.locate(u"ISN", isn);
    btSaveDati->setEnabled(false);
    btSaveCenas->setEnabled(false);
    btMainitLogistiku->setEnabled(false);
    btMainitBonusu->setEnabled(false);
    Lappuses->setCurrentWidget(tabSaraksts);
    return 1;
}

void Tn_klprec::btSaveDatiClick() {
    if (!KarteAtverta) return;
    try {
        // Remembered as the unit that the next new card starts with, even if the save that follows
        // is refused.
        PedejaMervieniba = MERVIENIBA->currentText().trimmed();
        // Runs before the save with the group chosen in the combo, 0 for none; the save on the
        // price tab has no such step.
        if (Cilnes)
            Cilnes->SortimentsJaunaiGrupai(
                cmbGrupa->currentIndex() >= 0 ? cmbGrupa->currentData().toLongLong() : 0);
        if (SaveInN_KLPREC() == 1) grdN_KLPREC->setFocus();
    } catch (const core::Error& e) {
        // A core::Error is worded for the user and shown as it is; other exceptions go to
        // MyErrorHandle with the method's name. The other handlers with two catch blocks follow
        // the same split.
        ui::msg().show(e.message());
    } catch (const std::exception& e) {
        MyErrorHandle(Sesija, QStringLiteral("btSaveDatiClick"), kartesKluda(e));
    }
}

namespace {

// What stands in the field wins over the card, because the user may have changed the rate or price
// without saving yet. Text that is no number counts as 0; the card's value is used only for a
// column without a field.
double kartesSkaitlis(const QHash<QString, QLineEdit*>& lauki, const PrecesKarte& k, const QString& kol) {
    if (QLineEdit* e = lauki.value(kol)) return core::parseNumber(e->text()).value_or(0);
    return k.v(kol).toDouble();
}

} // namespace

// The tax rate and the new purchase price are taken as currently typed, the NET price as Karte
// holds it.
CenasPamats Tn_klprec::cenasPamats() const {
    return {kartesSkaitlis(KartesLauki, Karte, QStringLiteral("NODOKLIS")),
            kartesSkaitlis(KartesLauki, Karte, QStringLiteral("NEWIEPCENA")),
            Karte.v(QStringLiteral("NET_CENA")).toDouble()};
}

PiecenojumaBaze Tn_klprec::piecenojumaBaze() const {
    return PiecPec1JaunCenai->isChecked() ? PiecenojumaBaze::JaunaIepCena
           : PiecPecNetCenai->isChecked() ? PiecenojumaBaze::NetCena
                                          : PiecenojumaBaze::Nav;
}

// Only a text that reads as a number is formatted; others, such as the empty text of a missing
// price, come back unchanged.
QString Tn_klprec::BezPvnRadit(const QString& teksts) const {
    const auto x = core::parseNumber(teksts);
    return x ? core::formatFloat(ZimjuFormatsMaska(shZimjuSkaits->text()), *x) : teksts;
}

void Tn_klprec::shPardBEZExit(int n) {
    // the field shows the price rounded to the display format: only a typed price counts, else
    // leaving the field would bring the rounding back into the price with VAT
    if (!KarteAtverta || !shPardBEZ[n]->isModified()) return;
    // Enter and the following loss of focus can both emit editingFinished; clearing the flag first
    // makes the second one do nothing.
    shPardBEZ[n]->setModified(false);
    const CenasPamats p = cenasPamats();
    const PiecenojumaBaze b = piecenojumaBaze();
    try {
        // An empty result means the value stays as it is. Typing 10 at a rate of 21 sets the price
        // with VAT to 12.1; the markup changes only when a basis is ticked and gives one.
        const CenasIzeja r = BezPvnIzeja(n, shPardBEZ[n]->text().trimmed(), p, b);
        if (r.pardcena)
            KartesLauki.value(QStringLiteral("PARDCENA%1").arg(n))->setText(core::shortestText(*r.pardcena));
        if (r.piecen)
            KartesLauki.value(QStringLiteral("PIECEN%1").arg(n))->setText(core::shortestText(*r.piecen));
    } catch (const core::Error& e) {
        ui::msg().show(e.message());
    }
}

// Works in two parts. The first recounts the price without VAT and the markup in the fields. The
// second runs only for a stored item with the recount switch on and a formula for this sale price:
// it stores the sale price at once, without waiting for the save button, and works out the new
// price.
void Tn_klprec::PARDCENAExit(int n) {
    if (!KarteAtverta) return;
    const QString t = KartesLauki.value(QStringLiteral("PARDCENA%1").arg(n))->text().trimmed();
    const auto x = core::parseNumber(t);
    if (!t.isEmpty() && !x) return; // the save says what is wrong
    // An emptied field is a valid entry meaning no price, and is passed on as null.
    const db::Value cena = x ? db::Value(*x) : db::Value();
    const CenasPamats p = cenasPamats();
    const PiecenojumaBaze b = piecenojumaBaze();
    try {
        const CenasIzeja r = ArPvnIzeja(n, cena, p, b);
        shPardBEZ[n]->setText(BezPvnRadit(r.bezPvn));
        if (r.piecen)
            KartesLauki.value(QStringLiteral("PIECEN%1").arg(n))->setText(core::shortestText(*r.piecen));
        // the sale price's own formula decides; the new price comes from the new price's formula
        if (!ParrekinatJaunoCenu->isChecked() || Karte.t(QStringLiteral("CENA%1ALGORITM").arg(n)).isEmpty() ||
            Karte.jauna)
            return;
        const QString formula = Karte.t(QStringLiteral("NEWCENA%1ALGORITM").arg(n));
        db::Connection& c = kartesDb(Sesija);
        // The store has to come before the formula, which reads the stored goods row and would
        // otherwise count from the old sale price. When a promotion forbids the change, the
        // message is shown and the new price is left untouched.
        const QString kluda = SaglabatPardCenu(Sesija, c, Karte.isn(), n, cena, Sesija.NEMAINITAKCIJUCENU);
        if (!kluda.isEmpty()) {
            ui::msg().show(kluda);
            return;
        }
        // without a formula of its own the new price is kept rather than priced at 0
        if (formula.isEmpty()) return;
        // Taken from the field, so a markup just recounted above is the one the formula gets. The
        // resulting new price is only put in its field and is stored with the card's next save.
        const double piecen = kartesSkaitlis(KartesLauki, Karte, QStringLiteral("PIECEN%1").arg(n));
        KartesLauki.value(QStringLiteral("NEWCENA%1").arg(n))
            ->setText(core::shortestText(SpecialaCena(c, formula, int(Karte.isn()), n, piecen)));
    } catch (const core::Error& e) {
        ui::msg().show(e.message());
    } catch (const std::exception& e) {
        MyErrorHandle(Sesija, QStringLiteral("PARDCENAExit"), kartesKluda(e));
    }
}

// With the switch on, a new purchase price typed for a stored item is stored at once together with
// the prices that depend on it. The enabled save button stands for the user's right to change this
// card. An unmodified field is passed over, so tabbing through it stores nothing.
void Tn_klprec::NEWIEPCENAExit() {
    if (!KarteAtverta || Karte.jauna || !ParrekinatNo1JaunasCenas->isChecked() || !btSaveCenas->isEnabled())
        return;
    QLineEdit* lauks = KartesLauki.value(QStringLiteral("NEWIEPCENA"));
    if (!lauks->isModified()) return;
    lauks->setModified(false);
    const QString t = lauks->text().trimmed();
    const auto x = core::parseNumber(t);
    if (!t.isEmpty() && !x) return; // the save says what is wrong
    try {
        db::Connection& c = kartesDb(Sesija);
        const qint64 isn = Karte.isn();
        MainitJaunoIepCenu(Sesija, c, isn, x ? db::Value(*x) : db::Value());
        // the card comes back as stored: what was typed and not saved is dropped
        Karte = AtvertPrecesKarti(c, isn);
        SakotnejaGrupa = Karte.v(QStringLiteral("ISPRGRUPA")).toInt64();
        AtjaunotPrecuSarakstu();
        // The list was refreshed, so the cursor is put back on this item; otherwise the next visit
        // to a card tab could load another row.
        dati.SqlBrowN_KLPREC.locate(u"ISN", isn);
        raditKarti();
        // The new purchase price is given as 0 because the step below uses the NET price as its
        // basis.
        const CenasPamats p{Karte.v(QStringLiteral("NODOKLIS")).toDouble(), 0,
                            Karte.v(QStringLiteral("NET_CENA")).toDouble()};
        // A markup cannot be counted over a NET price of 0, so the stored markups stay.
        if (p.netCena == 0) return;
        // Sale prices 1 and 5 were already recounted by their formulas in MainitJaunoIepCenu, and
        // price 2 has no NET-price step. For these four only the markup changes, and it is shown
        // in the field but not yet stored.
        for (int n : {3, 4, 6, 7}) {
            const QString bez = shPardBEZ[n]->text().trimmed();
            if (bez.isEmpty()) continue; // no price: no markup over it
            // The text is the price in display format, so only the markup is taken from the
            // result; using its price with VAT as well would carry the display rounding into the
            // price.
            const CenasIzeja r = BezPvnIzeja(n, bez, p, PiecenojumaBaze::NetCena);
            if (r.piecen)
                KartesLauki.value(QStringLiteral("PIECEN%1").arg(n))->setText(core::shortestText(*r.piecen));
        }
    } catch (const core::Error& e) {
        ui::msg().show(e.message());
    } catch (const std::exception& e) {
        MyErrorHandle(Sesija, QStringLiteral("NEWIEPCENAExit"), kartesKluda(e));
    }
}

// Saves the card and then asks, price by price, about repricing the stock. The old prices and the
// new-card flag are taken before the save, because the save turns the card into a stored one.
// Index 0 of the array is unused so that indexes equal price numbers.
void Tn_klprec::btSaveCenasClick() {
    if (!KarteAtverta) return;
    const bool jauna = Karte.jauna;
    double vecas[17] = {};
    for (int n = 1; n <= 16; ++n)
        vecas[n] = Karte.sakotneja.value(QStringLiteral("PARDCENA%1").arg(n)).toDouble();
    try {
        PedejaMervieniba = MERVIENIBA->currentText().trimmed();
        if (SaveInN_KLPREC() != 1) return;
        // A copy, so the loop does not depend on the card member while its questions are on the
        // screen.
        const PrecesKarte saglabata = Karte; // as stored
        // the new prices are stored: the stock still held at the old ones is repriced
        if (jauna) return;
        // The same object is passed along for all the prices of one save, so it is emptied first
        // to keep the previous save's state out of this one.
        Parcenosana.notirit();
        // The first of the selected departments, or 0 when none is selected.
        const qint64 pirma =
            db::parseKeyList(AtlasitasNodalas).empty() ? 0 : db::parseKeyList(AtlasitasNodalas).front();
        for (int n = 1; n <= 16; ++n) {
            const double jaunaCena = saglabata.v(QStringLiteral("PARDCENA%1").arg(n)).toDouble();
            // Compared as rounded money, so 1.2500001 against 1.25 is no change and raises no
            // question. A price that was null counts as 0.
            if (core::roundMoney(jaunaCena) == core::roundMoney(vecas[n])) continue;
            VeidotParcenosanasAktu(
                kartesDb(Sesija), saglabata.isn(), n, jaunaCena, vecas[n], Sesija.LietotajaNodalas, pirma,
                Parcenosana,
                [this](const QString& t1, const QString& t2, QString& veids) {
                    TParcenJautajums* j = RaditParcenJautajums(this, *Sesija.ZOVADE_DB);
                    j->shLabel1->setText(t1);
                    j->shLabel2->setText(t2);
                    j->Izvele(this);
                    veids = j->ParcenVeids();
                    // The flags are tried in this order and the first one set decides; with none
                    // set the answer is not to reprice.
                    if (j->ParcenotVisas) return ParcenosanasAtbilde::ParcenotVisas;
                    if (j->NeparcenotNevienu) return ParcenosanasAtbilde::NeparcenotNevienu;
                    if (j->ParcenotTikaiSanem) return ParcenosanasAtbilde::TikaiSanemsanasNodala;
                    if (j->ParcenotTikaiNodCenu) return ParcenosanasAtbilde::TikaiNodalasCenu;
                    if (j->Parcenot) return ParcenosanasAtbilde::Parcenot;
                    return ParcenosanasAtbilde::Neparcenot;
                },
                Sesija.LietotajaDati(), Sesija.FirmasDati());
        }
    } catch (const core::Error& e) {
        ui::msg().show(e.message());
    } catch (const std::exception& e) {
        MyErrorHandle(Sesija, QStringLiteral("btSaveCenasClick"), kartesKluda(e));
    }
}

// Finds the column by field name, ignoring case, and does nothing when the grid has no such
// column. An empty title keeps the one the column already has.
void Tn_klprec::RaditKolonnu(const QString& lauks, bool redzama, const QString& virsraksts) {
    for (int i = 0; i < grdN_KLPREC->columnCount(); ++i) {
        if (grdN_KLPREC->columnField(i).compare(lauks, Qt::CaseInsensitive) != 0) continue;
        grdN_KLPREC->setColumnVisible(i, redzama);
        if (!virsraksts.isEmpty()) grdN_KLPREC->setColumnTitle(i, virsraksts);
        return;
    }
}

// Names the list's columns from the settings tables. The select lists are built in number order,
// so the title of price 3 is field 2 of the result. An empty settings table keeps the titles, but
// the forbidden prices are still hidden.
void Tn_klprec::IestatitCenuNosaukumus() {
    if (!Sesija.ZOVADE_DB) return;
    try {
        db::Connection& c = *Sesija.ZOVADE_DB;
        QStringList k;
        for (int n = 1; n <= 16; ++n)
            k << QStringLiteral("ISICENA%1NOS").arg(n);
        db::Query q(c, QStringLiteral("SELECT FIRST 1 ") + k.join(QLatin1Char(',')) +
                           QStringLiteral(" FROM N_ISI"));
        q.open();
        for (int n = 1; n <= 16; ++n)
            RaditKolonnu(QStringLiteral("PARDCENA%1").arg(n), !IrCenaAizliegta(Sesija.AizliegtasCenas, n),
                         q.eof() ? QString() : q.field(n - 1).asString());
        q.close();
        QStringList f;
        for (int n = 1; n <= 25; ++n)
            f << QStringLiteral("N_KLPREC_FIELD%1_NAME").arg(n);
        db::Query l(c, QStringLiteral("SELECT FIRST 1 ") + f.join(QLatin1Char(',')) +
                           QStringLiteral(" FROM N_ISI2"));
        l.open();
        // These columns are passed as visible each time; only their titles depend on the settings.
        for (int n = 1; n <= 25; ++n)
            RaditKolonnu(QStringLiteral("FIELD%1").arg(n), true,
                         l.eof() ? QString() : l.field(n - 1).asString());
    } catch (const std::exception& e) {
        MyErrorHandle(Sesija, QStringLiteral("IestatitCenuNosaukumus"), kartesKluda(e));
    }
}

void Tn_klprec::Prriintpiecenojumuaipreugrupai1Click() {
    // The recount changes goods throughout the group, so it needs the edit rights for both groups
    // and goods.
    if (!TiesLabotGrupas || !TiesLabotZovade) return;
    if (ui::msg().ask(
            TranslateLine(QStringLiteral("n_klprec"), QStringLiteral("ParrekinPiecenojQ1"),
                          QStringLiteral("Vai tiešām vēlaties pārrēķināt piecenojumu šai preču grupai ?")),
            QStringLiteral("Piecenojuma pārrēķins"), ui::Yes | ui::No, ui::No, ui::Icon::Question) != ui::Yes)
        return;
    try {
        if (!ui::runJob(this, QStringLiteral("Piecenojuma pārrēķins"), [this](ui::IProgress& p) {
                ParrekinatGrupasPiecenojumus(Sesija, kartesDb(Sesija), GrupasAtslega(), p);
            }))
            return; // stopped: nothing changed
        // the card shows the new markups
        if (KarteAtverta && !Karte.jauna) {
            // Marked as closed first, because AtvertPreciLabosanai would otherwise see the same
            // item already open and keep the old markups on screen. A new unsaved card is left as
            // it is.
            KarteAtverta = false;
            SagatavotZovadeKarti();
        }
        ui::msg().show(TranslateLine(QStringLiteral("n_klprec"), QStringLiteral("ParrekinPiecenoj1"),
                                     QStringLiteral("Piecenojumi pārrēķināti !!!")));
    } catch (const std::exception& e) {
        MyErrorHandle(Sesija, QStringLiteral("Prriintpiecenojumuaipreugrupai1Click"), kartesKluda(e));
    }
}

void Tn_klprec::btCenaNosClick(int n) {
    RaditCenasDatus(n, 0);
}

// Shows the details of one price. The dialog is made once and reused, so each of its inputs is set
// again before every showing. Without an open card it gets key 0 and a null card; with one it
// works on the live card, not on a copy.
void Tn_klprec::RaditCenasDatus(int n, qint64 nodala) {
    if (!CenasDati) CenasDati = new TCenasDati(this, Sesija);
    CenasDati->CenasNr = n;
    CenasDati->ZovadeIsn = KarteAtverta ? Karte.isn() : 0;
    CenasDati->NodalasIsn = nodala;
    CenasDati->Karte = KarteAtverta ? &Karte : nullptr;
    // Cleared first, since an earlier showing may have left the callback of a user's right that
    // does not hold for this card.
    CenasDati->Parrekinat = nullptr;
    // the recalculation stores the card first: only for a user who may save it
    const bool drikst = TiesLabotZovade || (TiesJaunaPrece && KarteAtverta && Karte.jauna);
    if (drikst) CenasDati->Parrekinat = [this] { return ParrekinatTekosoPreci(); };
    CenasDati->shZimjuSkaits->setText(shZimjuSkaits->text());
    CenasDati->showModal(this);
    // a format chosen in the dialog stays in force here
    shZimjuSkaits->setText(CenasDati->shZimjuSkaits->text());
    piemerotZimjuFormatu();
}

// Recalculates the prices of the open card, or of the list's current row when no card is open. It
// returns true only when the recalculation went through; a refused save, no item or an error gives
// false.
bool Tn_klprec::ParrekinatTekosoPreci() {
    const PrecesParrekins& parrekinat = PrecesParrekinsFn();
    try {
        db::Connection& c = kartesDb(Sesija);
        const bool karte = KarteAtverta;
        // a goods item just made has its prices worked out under the right that made it
        const Darbiba darbiba = karte && Karte.jauna ? Darbiba::Jauns : Darbiba::Labot;
        if (karte) {
            // the card is stored first (its checks may refuse it), the formulas read the stored row
            laukiUzKarti();
            // Calls the free function and not the member of the same name, because the member
            // would close the card and switch to the list.
            if (::SaveInN_KLPREC(Sesija, c, Karte, saglabasana()) != 1) return false;
        }
        db::DataSet& ds = dati.SqlBrowN_KLPREC;
        const qint64 isn = karte                          ? Karte.isn()
                           : ds.active() && !ds.isEmpty() ? ds.field(u"ISN").asInt64()
                                                          : 0;
        if (!isn) return false;
        // A registered recalculation function takes the whole job over; without one the built-in
        // algorithms run here.
        if (parrekinat) {
            if (!parrekinat(this, isn)) return false;
        } else {
            // The recalculated prices form one unit: the commit is reached only if all the
            // algorithms have run without throwing.
            db::SaveScope save(c);
            ParrekinatPecAlgoritmiem(
                c, Sesija.LietotajaDati(), AlgoritmuApjoms::Prece, isn, AlgoritmuCena::Cenas,
                ui::noProgress(), [](const QString& t) { ui::msg().show(t); }, darbiba);
            save.commit();
        }
        if (karte) {
            // reopened on the stored prices, still open for editing
            Karte = AtvertPrecesKarti(c, isn);
            SakotnejaGrupa = Karte.v(QStringLiteral("ISPRGRUPA")).toInt64();
            AtjaunotPrecuSarakstu();
            dati.SqlBrowN_KLPREC.locate(u"ISN", isn);
            raditKarti();
        }
        return true;
    } catch (const core::Error& e) {
        ui::msg().show(e.message());
    } catch (const std::exception& e) {
        MyErrorHandle(Sesija, QStringLiteral("ParrekinatTekosoPreci"), kartesKluda(e));
    }
    return false;
}

// Leaving a markup field works out the sale price, but only for a price with its own formula;
// others keep their price whatever markup is typed.
void Tn_klprec::PIECENExit(int n) {
    if (!KarteAtverta) return;
    const QString formula = Karte.t(QStringLiteral("CENA%1ALGORITM").arg(n));
    if (formula.trimmed().isEmpty()) return;
    const QString t = KartesLauki.value(QStringLiteral("PIECEN%1").arg(n))->text().trimmed();
    // For the formula an emptied markup counts as 0, although the card itself stores it as null.
    const auto piecen = t.isEmpty() ? std::optional<double>(0) : core::parseNumber(t);
    if (!piecen) return; // the save says what is wrong
    try {
        bool kluda = false;
        // the formula reads the stored goods row; only this price's markup is the typed one
        const double cena =
            SpecialaCena(kartesDb(Sesija), formula, int(Karte.isn()), n, *piecen, [&kluda](const QString& z) {
                kluda = true;
                ui::msg().show(z);
            });
        // The formula's own error was already shown by the callback, so its result is dropped and
        // the price in the field stays.
        if (kluda) return;
        KartesLauki.value(QStringLiteral("PARDCENA%1").arg(n))->setText(core::shortestText(cena));
        shPardBEZ[n]->setText(CenaBezPvnTeksts(cena, cenasPamats().pvn));
    } catch (const std::exception& e) {
        MyErrorHandle(Sesija, QStringLiteral("PIECENExit"), kartesKluda(e));
    }
}

// Lists the goods whose names begin with the text in the name field, to show which articles
// similar goods already use.
void Tn_klprec::Nosaukumusaraksts1Click() {
    if (!KarteAtverta) return;
    QLineEdit* artikuls = KartesLauki.value(QStringLiteral("ARTIKULS"));
    // The focus moves before the list is shown: leaving the name field hides the list, so doing it
    // afterwards would close it at once. Leaving the article field later is what hides it again.
    artikuls->setFocus();
    try {
        lstLidzigas->clear();
        for (const auto& [a, n] :
             LidzigasPreces(kartesDb(Sesija), KartesLauki.value(QStringLiteral("GNOS"))->text()))
            lstLidzigas->addItem(a + QLatin1String("  ") + n);
        // from the first article row down over the article rows, across their labels
        const QRect r = artikuls->geometry();
        // List and field share the data tab as parent, so the field's coordinates can be used
        // directly. With the field at top 40 and height 24, the list starts at the left edge at 40
        // and is 192 high, eight field heights.
        lstLidzigas->setGeometry(0, r.top(), r.right(), r.height() * 8);
        lstLidzigas->show();
        // Lifted above its sibling widgets, which would otherwise be able to cover it.
        lstLidzigas->raise();
    } catch (const std::exception& e) {
        MyErrorHandle(Sesija, QStringLiteral("Nosaukumusaraksts1Click"), kartesKluda(e));
    }
}
