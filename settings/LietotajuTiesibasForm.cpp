/*
 * Builds and drives the window where users, their groups and their rights are maintained. Choosing
 * a group loads its users, choosing a user reads that user's row into m_lietotajs, and the rights
 * text in that row splits the catalogue of rights into the chosen and the not chosen list.
 * m_lietotajs is the state the handlers share: while it is empty no user is loaded, and the
 * commands that change a loaded user do nothing. Edits travel from the fields through noLaukiem to
 * the write functions of the data unit, after which the lists are read again from the database.
 * Window size and splitter position are kept in the registry.
 */
#include "settings/LietotajuTiesibasForm.h"
#include "common/data/Kludas.h"
#include "common/data/MainFormDati.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/data/Valodas.h"
#include "common/logi/AtlasesSaraksti.h"
#include "common/logi/Izskats.h"
#include "common/logi/TulkotLogu.h"
#include "dialogs/NodaluAtlaseForm.h"
#include "dialogs/PrecuGrupuAtlaseForm.h"
#include "platform/core/Color.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/Messages.h"
#include "sesija/Kludas.h"
#include "settings/AizliegtPardCenas.h"
#include "settings/Iespejas.h"
#include "settings/LieliBurti.h"
#include <QAction>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>
#include <functional>

// Handed to ui::getOrCreate by reference, so that call can fill it in as well as read it.
TLietotajuTiesibas* LietotajuTiesibas = nullptr;

TLietotajuTiesibas* GetLietotajuTiesibas(QWidget* owner, TMainFormDati& dati) {
    return ui::getOrCreate(LietotajuTiesibas, owner, dati);
}

namespace {

// Read at the end of the constructor and written in the destructor; the value names in both places
// must stay the same.
const QString ltAtslega = QStringLiteral("Software\\Tolvern\\Kalnavo\\LietotajuTiesibas");

QPushButton* ltPoga(QWidget* parent, const char* name, const QString& text) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

QLineEdit* ltLauks(QWidget* parent, const char* name) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    return e;
}

// Without vairaki the list keeps Qt's default of one selected row. The two rights lists pass true,
// because rights are granted and withdrawn for several rows at once.
QListWidget* ltSaraksts(QWidget* parent, const char* name, bool vairaki) {
    auto* l = new QListWidget(parent);
    l->setObjectName(QString::fromLatin1(name));
    if (vairaki) l->setSelectionMode(QAbstractItemView::ExtendedSelection);
    return l;
}

// A database failure while reading or writing is reported, never thrown out of a click.
void ltDrosi(TMainFormDati& s, const std::function<void()>& darbs) {
    // Only core::Error and what derives from it stops here; any other exception type passes
    // through. The handlers catch refusals themselves, so mainly failed reads reach this point.
    try {
        darbs();
    } catch (const core::Error& e) {
        MyErrorHandle(s, QStringLiteral("TLietotajuTiesibas"), e.message(), e.detail());
    }
}

// For refusals whose text is already meant for the user. Unlike ltNeizdevas it does not go through
// MyErrorHandle.
void ltRaditKludu(const core::Error& e) {
    ui::msg().show(e.message());
}

// Used when a save fails in the database: the general "could not change the data" sentence comes
// first and the error's own text follows on a new line.
void ltNeizdevas(TMainFormDati& s, const char* tag, const core::Error& e) {
    MyErrorHandle(s, QString::fromLatin1(tag),
                  TranslateLine(QStringLiteral("TLietotajuTiesibas"), QStringLiteral("btSaveUserClickM1"),
                                QStringLiteral("Datus izmainīt neizdevās !!!")) +
                      QLatin1Char('\n') + e.message());
}

// The rights lists hold captions only, so the catalogue entry is found again by exact caption. If
// two entries had the same caption the first would be returned; an unknown caption gives null,
// which callers must test.
const Iespeja* ltIespejaPecNosaukuma(const QString& rinda) {
    for (const Iespeja& i : IespejuKatalogs())
        if (i.nosaukums == rinda) return &i;
    return nullptr;
}

} // namespace

// The order matters: widgets first, then signals, translation and the stored size, and the data
// last, because loading fills the widgets and runs the same handlers as a click.
TLietotajuTiesibas::TLietotajuTiesibas(QWidget* owner, TMainFormDati& dati)
    : ui::Form(owner, QStringLiteral("LietotajuTiesibas")), Sesija(dati) {
    keepOwnSize();
    setWindowTitle(QStringLiteral("Lietotāju tiesības"));

    // left panel: users and groups
    auto* kreisais = new QWidget(this);
    auto* kv = new QVBoxLayout(kreisais);
    auto lbl = [&](const char* name, const QString& t) {
        auto* l = new QLabel(t, kreisais);
        l->setObjectName(QString::fromLatin1(name));
        kv->addWidget(l);
        return l;
    };
    lbl("lblLietotaji", QStringLiteral("Sistēmas lietotāji :"));
    LietotajiList = ltSaraksts(kreisais, "LietotajiList", false);
    // The list decides the position of a row by its text, so code here finds users by name and not
    // by the order in which they were added.
    LietotajiList->setSortingEnabled(true);
    LietotajiList->setContextMenuPolicy(Qt::ActionsContextMenu);
    kv->addWidget(LietotajiList);
    auto* lauki = new QGridLayout;
    auto lauks = [&](int row, const char* lname, const QString& t, QWidget* w) {
        auto* l = new QLabel(t, kreisais);
        l->setObjectName(QString::fromLatin1(lname));
        lauki->addWidget(l, row, 0);
        lauki->addWidget(w, row, 1);
    };
    edVards = ltLauks(kreisais, "edVards");
    edVards->setValidator(new LieliBurti(edVards));
    edParole = ltLauks(kreisais, "edParole");
    edParole->setEchoMode(QLineEdit::Password);
    edParoleApst = ltLauks(kreisais, "edParoleApst");
    edParoleApst->setEchoMode(QLineEdit::Password);
    edPilnsVards = ltLauks(kreisais, "edPilnsVards");
    cmbAgents = new QComboBox(kreisais);
    cmbAgents->setObjectName(QStringLiteral("cmbAgents"));
    lauks(0, "lblVards", QStringLiteral("Lietotāja vārds :"), edVards);
    lauks(1, "lblParole", QStringLiteral("Parole :"), edParole);
    lauks(2, "lblParoleApst", QStringLiteral("Paroles apstiprinājums :"), edParoleApst);
    lauks(3, "lblPilnsVards", QStringLiteral("Pilnais vārds, uzvārds :"), edPilnsVards);
    lauks(4, "lblAgents", QStringLiteral("Aģents"), cmbAgents);
    kv->addLayout(lauki);
    btPieejamasNodalas = ltPoga(kreisais, "btPieejamasNodalas", QStringLiteral("Pieejamās nodaļas"));
    btAizlietgPardCenas =
        ltPoga(kreisais, "btAizlietgPardCenas", QStringLiteral("Aizliegtās pārdošanas cenas"));
    btAizlPrecGrupas = ltPoga(kreisais, "btAizlPrecGrupas", QStringLiteral("Aizliegtās preču grupas"));
    btDeleteUser = ltPoga(kreisais, "btDeleteUser", QStringLiteral("Dzēst"));
    btSaveUser = ltPoga(kreisais, "btSaveUser", QStringLiteral("Saglabāt"));
    btAddUser = ltPoga(kreisais, "btAddUser", QStringLiteral("Pievienot"));
    for (QPushButton* b : {btPieejamasNodalas, btAizlietgPardCenas, btAizlPrecGrupas})
        kv->addWidget(b);
    auto* up = new QHBoxLayout;
    up->addWidget(btDeleteUser);
    up->addWidget(btSaveUser);
    up->addWidget(btAddUser);
    kv->addLayout(up);
    lbl("lblGrupas", QStringLiteral("Lietotāju grupas :"));
    lstUserGroup = ltSaraksts(kreisais, "lstUserGroup", false);
    SlepjSarakstaAtslegas(lstUserGroup);
    // Sorting moves rows away from their insertion order, which is why a group is found again by
    // the key in its text (see atlasitGrupu).
    lstUserGroup->setSortingEnabled(true);
    kv->addWidget(lstUserGroup);
    edGrupa = ltLauks(kreisais, "edGrupa");
    cmbGrupa = new QComboBox(kreisais);
    cmbGrupa->setObjectName(QStringLiteral("cmbGrupa"));
    auto* gl = new QGridLayout;
    auto* lg1 = new QLabel(QStringLiteral("Grupa"), kreisais);
    lg1->setObjectName(QStringLiteral("lblGrupa"));
    auto* lg2 = new QLabel(QStringLiteral("Grupa"), kreisais);
    lg2->setObjectName(QStringLiteral("lblGrupa2"));
    gl->addWidget(lg1, 0, 0);
    gl->addWidget(edGrupa, 0, 1);
    gl->addWidget(lg2, 1, 0);
    gl->addWidget(cmbGrupa, 1, 1);
    kv->addLayout(gl);
    btNewGrupa = ltPoga(kreisais, "btNewGrupa", QStringLiteral("Jauna grupa"));
    btSaveGroup = ltPoga(kreisais, "btSaveGroup", QStringLiteral("Saglabāt grupu"));
    btDeleteGroup = ltPoga(kreisais, "btDeleteGroup", QStringLiteral("Dzēst grupu"));
    auto* gp = new QHBoxLayout;
    gp->addWidget(btNewGrupa);
    gp->addWidget(btSaveGroup);
    gp->addWidget(btDeleteGroup);
    kv->addLayout(gp);

    // right part: chosen rights | rights not chosen
    Splitter = new QSplitter(Qt::Horizontal, this);
    Splitter->setObjectName(QStringLiteral("Splitter"));
    // Builds one half of the splitter. The list and the four boxes are handed back through
    // references to the members, and the layout is returned so that the caller can put its own
    // buttons below the boxes.
    auto puse = [&](const char* pname, const char* lname, const QString& virsraksts, const char* sname,
                    QListWidget*& saraksts, QCheckBox*(&k)[4], const char* prefix) {
        auto* p = new QWidget(Splitter);
        p->setObjectName(QString::fromLatin1(pname));
        auto* v = new QVBoxLayout(p);
        auto* l = new QLabel(virsraksts, p);
        l->setObjectName(QString::fromLatin1(lname));
        v->addWidget(l);
        saraksts = ltSaraksts(p, sname, true);
        v->addWidget(saraksts);
        auto* h = new QHBoxLayout;
        // The order is a contract: box 0 to 3 stands for letter 0 to 3 of a right, as written by
        // burti and read by IzveletsListClick. Reordering the captions alone would make the boxes
        // change the wrong letters.
        const QString nos[4] = {QStringLiteral("Skatīt"), QStringLiteral("Koriģēt"), QStringLiteral("Jauns"),
                                QStringLiteral("Dzēst")};
        const char* vardi[4] = {"Skatit", "Koriget", "Jauns", "Dzest"};
        for (int i = 0; i < 4; ++i) {
            k[i] = new QCheckBox(nos[i], p);
            k[i]->setObjectName(QString::fromLatin1(prefix) + QString::fromLatin1(vardi[i]));
            h->addWidget(k[i]);
        }
        v->addLayout(h);
        return v;
    };
    auto* izv = puse("pnlIzveletas", "lblIzveletas", QStringLiteral("Lietotāja izvēlētās iespējas :"),
                     "IzveletsList", IzveletsList, chkIzv, "chkIzv");
    // QSplitter takes a widget created with it as parent as its next pane, so the first call of
    // puse gives widget(0) and the second gives widget(1). Swapping the calls would swap the
    // panes.
    pnlIzveletas = Splitter->widget(0);
    btParvietotNo = ltPoga(pnlIzveletas, "btParvietotNo", QStringLiteral("Pārvietot"));
    btSaveIespejas = ltPoga(pnlIzveletas, "btSaveIespejas", QStringLiteral("Saglabāt iespējas"));
    auto* ih = new QHBoxLayout;
    ih->addWidget(btParvietotNo);
    ih->addWidget(btSaveIespejas);
    izv->addLayout(ih);
    auto* neizv = puse("pnlNeizveletas", "lblNeizveletas", QStringLiteral("Neizvēlētās iespējas :"),
                       "NeizveletsList", NeizveletsList, chkNeizv, "chkNeizv");
    btParvietotUz = ltPoga(Splitter->widget(1), "btParvietotUz", QStringLiteral("Pārvietot"));
    neizv->addWidget(btParvietotUz);

    // bottom panel: flags, colour, report folder
    auto* apaksa = new QGroupBox(this);
    apaksa->setObjectName(QStringLiteral("pnlKarodzini"));
    auto* ag = new QGridLayout(apaksa);
    // two columns of flags: the panel stands under the rights, beside the users
    constexpr int slejas = 2;
    int n = 0;
    for (const LietotajaKarodzins& f : LietotajaKarodzini()) {
        auto* c = new QCheckBox(f.nosaukums, apaksa);
        c->setObjectName(QStringLiteral("chk") + f.kolonna);
        // Keyed by column name, the same key LietotajaRinda::karodzini uses, so a flag added to
        // LietotajaKarodzini() is shown, loaded and collected without further code here.
        Karodzini.insert(f.kolonna, c);
        // Fills row by row: with two columns the flag with n = 3 goes to row 1, column 1.
        ag->addWidget(c, n / slejas, n % slejas);
        ++n;
    }
    auto* lk = new QLabel(QStringLiteral("Obligāto lauku krāsa :"), apaksa);
    lk->setObjectName(QStringLiteral("lblKrasa"));
    btKrasa = ltPoga(apaksa, "btKrasa", QString());
    auto* lr = new QLabel(QStringLiteral("Atskaišu XLSX failu katalogs:"), apaksa);
    lr->setObjectName(QStringLiteral("lblReportOut"));
    edReportOut = ltLauks(apaksa, "edReportOut");
    // The first free row, rounded up so that a half-filled row is not overwritten: 5 flags give (5
    // + 1) / 2 = 3, as rows 0 to 2 are taken.
    const int r = (n + slejas - 1) / slejas;
    ag->addWidget(lk, r, 0);
    ag->addWidget(btKrasa, r, 1);
    ag->addWidget(lr, r + 1, 0);
    ag->addWidget(edReportOut, r + 1, 1);

    Ieliktlietotjutiesbasatmi1 = new QAction(QStringLiteral("Ielikt lietotāju tiesības atmiņā"), this);
    Ieliktlietotjutiesbasatmi1->setObjectName(QStringLiteral("Ieliktlietotjutiesbasatmi1"));
    Pievienotlietotjutiesbasnoatmias1 =
        new QAction(QStringLiteral("Pievienot lietotāju tiesības no atmiņas"), this);
    Pievienotlietotjutiesbasnoatmias1->setObjectName(QStringLiteral("Pievienotlietotjutiesbasnoatmias1"));
    // Both lists share the same two action objects, so enabling or disabling one in created()
    // changes it in both context menus.
    LietotajiList->addAction(Ieliktlietotjutiesbasatmi1);
    LietotajiList->addAction(Pievienotlietotjutiesbasnoatmias1);
    IzveletsList->setContextMenuPolicy(Qt::ActionsContextMenu);
    IzveletsList->addAction(Ieliktlietotjutiesbasatmi1);
    IzveletsList->addAction(Pievienotlietotjutiesbasnoatmias1);

    btClose = ltPoga(this, "btClose", QStringLiteral("Aizvērt"));
    auto* augsa = new QHBoxLayout;
    augsa->addWidget(kreisais);
    auto* labais = new QVBoxLayout;
    labais->addWidget(Splitter, 1);
    labais->addWidget(apaksa);
    augsa->addLayout(labais, 1);
    auto* v = new QVBoxLayout(this);
    v->addLayout(augsa, 1);
    auto* bh = new QHBoxLayout;
    bh->addStretch();
    bh->addWidget(btClose);
    v->addLayout(bh);
    resize(1240, 780);

    // itemClicked comes from a mouse click and not from setCurrentRow or setCurrentItem. Code that
    // selects a row must therefore call the matching handler itself, as the loading methods do.
    connect(LietotajiList, &QListWidget::itemClicked, this,
            [this] { ltDrosi(Sesija, [this] { LietotajiListClick(); }); });
    connect(IzveletsList, &QListWidget::itemClicked, this,
            [this] { ltDrosi(Sesija, [this] { IzveletsListClick(); }); });
    connect(lstUserGroup, &QListWidget::itemClicked, this,
            [this] { ltDrosi(Sesija, [this] { lstUserGroupClick(); }); });
    connect(btParvietotUz, &QPushButton::clicked, this,
            [this] { ltDrosi(Sesija, [this] { btParvietotUzClick(); }); });
    connect(btSaveIespejas, &QPushButton::clicked, this,
            [this] { ltDrosi(Sesija, [this] { btSaveIespejasClick(); }); });
    connect(btParvietotNo, &QPushButton::clicked, this,
            [this] { ltDrosi(Sesija, [this] { btParvietotNoClick(); }); });
    connect(btAddUser, &QPushButton::clicked, this,
            [this] { ltDrosi(Sesija, [this] { btAddUserClick(); }); });
    connect(btSaveUser, &QPushButton::clicked, this,
            [this] { ltDrosi(Sesija, [this] { btSaveUserClick(); }); });
    connect(btDeleteUser, &QPushButton::clicked, this,
            [this] { ltDrosi(Sesija, [this] { btDeleteUserClick(); }); });
    connect(btPieejamasNodalas, &QPushButton::clicked, this,
            [this] { ltDrosi(Sesija, [this] { btPieejamasNodalasClick(); }); });
    connect(btAizlPrecGrupas, &QPushButton::clicked, this,
            [this] { ltDrosi(Sesija, [this] { btAizlPrecGrupasClick(); }); });
    connect(btAizlietgPardCenas, &QPushButton::clicked, this,
            [this] { ltDrosi(Sesija, [this] { btAizlietgPardCenasClick(); }); });
    connect(Ieliktlietotjutiesbasatmi1, &QAction::triggered, this,
            [this] { ltDrosi(Sesija, [this] { Ieliktlietotjutiesbasatmi1Click(); }); });
    connect(Pievienotlietotjutiesbasnoatmias1, &QAction::triggered, this,
            [this] { ltDrosi(Sesija, [this] { Pievienotlietotjutiesbasnoatmias1Click(); }); });
    connect(btNewGrupa, &QPushButton::clicked, this,
            [this] { ltDrosi(Sesija, [this] { btNewGrupaClick(); }); });
    connect(btSaveGroup, &QPushButton::clicked, this,
            [this] { ltDrosi(Sesija, [this] { btSaveGroupClick(); }); });
    connect(btDeleteGroup, &QPushButton::clicked, this,
            [this] { ltDrosi(Sesija, [this] { btDeleteGroupClick(); }); });
    // Closing only hides the window; the object and what it remembers live on, and the size is
    // stored when it is destroyed.
    connect(btClose, &QPushButton::clicked, this, [this] { ltDrosi(Sesija, [this] { hide(); }); });
    connect(btKrasa, &QPushButton::clicked, this, [this] {
        // Krasa holds the colour as a Windows number, where 0 stands for the default money green,
        // so the dialog is opened on the green in that case. A cancelled dialog returns an invalid
        // colour and leaves Krasa as it was. The choice reaches the database only when the user is
        // saved.
        const QColor c = QColorDialog::getColor(
            core::colorFromBgr(Krasa ? Krasa : core::bgrFromColor(NaudasZala())), this);
        if (c.isValid()) {
            Krasa = core::bgrFromColor(c);
            paraditKrasu();
        }
    });

    TranslateForm(this);

    reg::RegKey k;
    if (k.openKey(ltAtslega, false)) {
        // Both numbers are read before resizing, so if either cannot be read the size set above
        // stays. The splitter has its own try block, so that a missing size does not cost the
        // splitter position.
        try {
            const int h = k.readInteger(QStringLiteral("Height"));
            const int w = k.readInteger(QStringLiteral("Width"));
            resize(w, h);
        } catch (const core::Error&) {
        }
        try {
            int p = k.readInteger(QStringLiteral("LietotajuIzveletas"));
            // A stored width below 100 is replaced by 200, so the chosen rights never come back as
            // a sliver. The other pane gets the rest but at least 100: with p = 300 and a splitter
            // 900 wide the sizes are 300 and 600.
            if (p < 100) p = 200;
            Splitter->setSizes({p, qMax(100, Splitter->width() - p)});
        } catch (const core::Error&) {
        }
    }

    // opening: groups, their first user, the user's first chosen right
    atjaunotKombo();
    // Starts the whole chain: first group, its first user, that user's fields and both rights
    // lists. Only the letters of the first chosen right remain to be shown after it.
    IeladetGrupas();
    if (IzveletsList->count() > 0) {
        IzveletsList->setCurrentRow(0);
        IzveletsListClick();
    }
}

TLietotajuTiesibas::~TLietotajuTiesibas() {
    reg::RegKey k;
    if (k.openKey(ltAtslega, true)) {
        k.writeInteger(QStringLiteral("Height"), height());
        k.writeInteger(QStringLiteral("Width"), width());
        // The width of the left pane is enough, since the constructor works out the other one from
        // it.
        k.writeInteger(QStringLiteral("LietotajuIzveletas"), pnlIzveletas->width());
    }
}

void TLietotajuTiesibas::created() {
    // each command offered to whom the users' right lets its write through
    const auto l = Sesija.LietotajaDati();
    // Adding needs the right for new rows, saving and moving rights the one for editing, deleting
    // the one for deletion. This only sets what is offered: the write functions check right 34
    // again on their own.
    for (const auto& [poga, darbiba] :
         {std::pair{btAddUser, Darbiba::Jauns}, std::pair{btNewGrupa, Darbiba::Jauns},
          std::pair{btSaveUser, Darbiba::Labot}, std::pair{btSaveGroup, Darbiba::Labot},
          std::pair{btParvietotUz, Darbiba::Labot}, std::pair{btParvietotNo, Darbiba::Labot},
          std::pair{btSaveIespejas, Darbiba::Labot}, std::pair{btDeleteUser, Darbiba::Dzest},
          std::pair{btDeleteGroup, Darbiba::Dzest}})
        poga->setEnabled(VarRakstit(l, RakstitajaVeids::Lietotaji, darbiba));
    // the rights remembered are written into the chosen users' rows
    Pievienotlietotjutiesbasnoatmias1->setEnabled(VarRakstit(l, RakstitajaVeids::Lietotaji, Darbiba::Labot));
    UzstaditFontu(this);
    LietotajiList->setFocus();
}

// The key travels inside the row text, behind the name and 100 spaces that push it out of view:
// group 7 named Kase becomes "Kase", the spaces and "|7". The name stays in front, so the list
// still sorts by name.
QString TLietotajuTiesibas::GrupasRinda(const QString& nosaukums, int isn) {
    return nosaukums + QString(100, QLatin1Char(' ')) + QLatin1Char('|') + QString::number(isn);
}

// Searches from the end, so a '|' inside the name does no harm: "A|B", spaces and "|12" still give
// 12. A row without '|' or without a number behind it gives 0, which callers treat as no group.
int TLietotajuTiesibas::GrupasAtslega(const QString& rinda) {
    const qsizetype p = rinda.lastIndexOf(QLatin1Char('|'));
    return p < 0 ? 0 : rinda.mid(p + 1).trimmed().toInt();
}

// Rebuilding drops the current choice in both boxes, so a caller has to set it again afterwards.
// Row 0 must stay the empty one with -1, as iestatitKombo falls back to it.
void TLietotajuTiesibas::atjaunotKombo() {
    db::Connection& c = *Sesija.ZOVADE_DB;
    cmbAgents->clear();
    cmbAgents->addItem(QString(), -1); // none chosen: saving keeps the stored key
    // The test for NULL is needed because NULL<>'T' is not true in SQL; without it agents whose
    // flag was never set would be missing.
    db::Query q(c, QStringLiteral("SELECT ISN, GNOS FROM N_AGENTS WHERE BLOKETS IS NULL OR BLOKETS<>'T' "
                                  "ORDER BY GNOS"));
    for (q.open(); !q.eof(); q.next())
        cmbAgents->addItem(q.field(u"GNOS").asString(), q.field(u"ISN").asInt());
    cmbGrupa->clear();
    cmbGrupa->addItem(QString(), -1); // none chosen: saving keeps the stored key
    for (const LietotajuGrupa& g : NolasitLietotajuGrupas(c))
        cmbGrupa->addItem(g.nosaukums, g.isn);
}

// A key that is not in the box selects the empty row. A user whose agent is blocked, and so not
// listed, thus shows no agent, noLaukiem returns -1 and saving keeps the stored agent instead of
// wiping it.
void TLietotajuTiesibas::iestatitKombo(QComboBox* c, int isn) {
    const int i = c->findData(isn);
    c->setCurrentIndex(i < 0 ? 0 : i);
}

// Needed after each change to a group, since the names appear both in the list and in cmbGrupa. It
// ends on the first group in sort order; a caller that wants another one calls atlasitGrupu
// afterwards. Without groups the user list is still emptied.
void TLietotajuTiesibas::IeladetGrupas() {
    atjaunotKombo();
    lstUserGroup->clear();
    for (const LietotajuGrupa& g : NolasitLietotajuGrupas(*Sesija.ZOVADE_DB))
        lstUserGroup->addItem(GrupasRinda(g.nosaukums, g.isn));
    if (lstUserGroup->count() > 0) {
        lstUserGroup->setCurrentRow(0);
        lstUserGroupClick();
    } else {
        IeladetLietotajus();
    }
}

// Replaces the first group chosen by IeladetGrupas and loads the users of the found one. If the
// key is not in the list, the selection stays where it was.
void TLietotajuTiesibas::atlasitGrupu(int isn) {
    for (int i = 0; i < lstUserGroup->count(); ++i)
        if (GrupasAtslega(lstUserGroup->item(i)->text()) == isn) {
            lstUserGroup->setCurrentRow(i);
            lstUserGroupClick();
            return;
        }
}

// A name missing from the list changes nothing. This happens after a user has been saved into
// another group: the list still shows the old group, and its first user stays loaded.
void TLietotajuTiesibas::atlasitLietotaju(const QString& vards) {
    const auto atrasti = LietotajiList->findItems(vards, Qt::MatchExactly);
    if (atrasti.isEmpty()) return;
    LietotajiList->setCurrentItem(atrasti.first());
    LietotajiListClick();
}

void TLietotajuTiesibas::lstUserGroupClick() {
    QListWidgetItem* it = lstUserGroup->currentItem();
    if (!it) return;
    const QString t = it->text();
    // Cuts at the same last '|' as GrupasAtslega and trims the 100 filler spaces, leaving just the
    // name to edit.
    edGrupa->setText(t.left(t.lastIndexOf(QLatin1Char('|'))).trimmed());
    const int isn = GrupasAtslega(t);
    // Must come before the users are loaded, because the first user's own group is then set over
    // it. In an empty group this choice remains, so a user added there gets the selected group.
    if (isn != 0) iestatitKombo(cmbGrupa, isn);
    IeladetLietotajus();
}

void TLietotajuTiesibas::IeladetLietotajus() {
    LietotajiList->clear();
    // Dropped before anything is read, so that no command can act on a user of the previously
    // shown group.
    m_lietotajs.reset();
    const QListWidgetItem* g = lstUserGroup->currentItem();
    if (g)
        for (const QString& v : GrupasLietotaji(*Sesija.ZOVADE_DB, GrupasAtslega(g->text())))
            LietotajiList->addItem(v);
    if (LietotajiList->count() > 0) {
        LietotajiList->setCurrentRow(0);
        LietotajiListClick();
    } else {
        // With no user loaded this puts the whole catalogue into the not chosen list.
        IeladetIespejas();
    }
}

void TLietotajuTiesibas::paraditKrasu() {
    // The same rule for 0 as in the colour dialog: no stored colour is shown as money green.
    const QColor c = Krasa ? core::colorFromBgr(Krasa) : NaudasZala();
    btKrasa->setStyleSheet(QStringLiteral("background-color: %1").arg(c.name()));
}

void TLietotajuTiesibas::LietotajiListClick() {
    // All state of the previous user is cleared before the read. If the read throws, m_lietotajs
    // stays empty and the save and rights commands do nothing, instead of writing to the wrong
    // row.
    NodalasTeksts.clear();
    PrGrupasTeksts.clear();
    m_lietotajs.reset();
    QListWidgetItem* it = LietotajiList->currentItem();
    if (!it) {
        IeladetIespejas();
        return;
    }
    edVards->setText(it->text());
    m_lietotajs = NolasitLietotaju(*Sesija.ZOVADE_DB, it->text());
    // The name was listed but its row can no longer be read by that name, for example because the
    // user was deleted elsewhere meanwhile. The rights lists are reset before the message appears.
    if (!m_lietotajs) {
        IeladetIespejas();
        ui::msg().show(TranslateLine(QStringLiteral("LietotajuTiesibas"),
                                     QStringLiteral("LietotajiListClick"),
                                     QStringLiteral("Lietotājs nav atrasts !!!")));
        return;
    }
    const LietotajaRinda& r = *m_lietotajs;
    edPilnsVards->setText(r.pilnsVards);
    // a stored password is never shown: empty fields keep it
    edParole->clear();
    edParoleApst->clear();
    // value() gives false for a column the row does not hold, so every box is set and none keeps
    // the previous user's tick.
    for (auto k = Karodzini.cbegin(); k != Karodzini.cend(); ++k)
        k.value()->setChecked(r.karodzini.value(k.key()));
    iestatitKombo(cmbAgents, r.agents);
    iestatitKombo(cmbGrupa, r.grupa);
    Krasa = r.krasa;
    paraditKrasu();
    edReportOut->setText(r.atskaituKatalogs);
    IeladetIespejas();
    NodalasTeksts = r.nodalas;
    PrGrupasTeksts = r.prgrupas;
}

void TLietotajuTiesibas::IeladetIespejas() {
    IzveletsList->clear();
    NeizveletsList->clear();
    const QString t = m_lietotajs ? m_lietotajs->iespejas : QString();
    // A right counts as chosen when its code followed by '_' occurs in the rights text; for code
    // 34 the search is for "34_". Both lists keep the catalogue's order, and refilling them loses
    // the selection.
    for (const Iespeja& i : IespejuKatalogs())
        (t.contains(i.kods + QLatin1Char('_')) ? IzveletsList : NeizveletsList)->addItem(i.nosaukums);
}

void TLietotajuTiesibas::IzveletsListClick() {
    // Cleared first, so that the early returns below leave no ticks from the right shown before.
    for (QCheckBox* c : chkIzv)
        c->setChecked(false);
    const QListWidgetItem* it = IzveletsList->currentItem();
    if (!it || !m_lietotajs) return;
    const Iespeja* i = ltIespejaPecNosaukuma(it->text());
    if (!i) return;
    const QString b = TiesibuBurti(m_lietotajs->iespejas, i->kods);
    // Bounded by the text as well, since it may hold fewer than four letters: "TTF" ticks the
    // first two boxes, leaves the third off and does not touch the fourth, which was cleared
    // above.
    for (int k = 0; k < 4 && k < b.size(); ++k)
        chkIzv[k]->setChecked(b[k] == QLatin1Char('T'));
}

// Returns the codes in list order and skips a caption the catalogue does not know. With nothing
// selected the result is empty.
QStringList TLietotajuTiesibas::iezimetieKodi(QListWidget* l) const {
    QStringList r;
    for (int i = 0; i < l->count(); ++i)
        if (l->item(i)->isSelected())
            if (const Iespeja* e = ltIespejaPecNosaukuma(l->item(i)->text())) r << e->kods;
    return r;
}

// Gives four letters, one for each box in its order: with only view and edit ticked the result is
// "TTFF".
QString TLietotajuTiesibas::burti(QCheckBox* const (&k)[4]) const {
    QString b;
    for (QCheckBox* c : k)
        b += c->isChecked() ? QLatin1Char('T') : QLatin1Char('F');
    return b;
}

// Lets a handler refuse before it asks a question; the message has already been shown when this
// returns false. The numbers are those of PrasitLietotajuTiesibas: 1 edit, 2 new, 3 delete.
bool TLietotajuTiesibas::parbauditTiesibas(int veids) {
    try {
        PrasitLietotajuTiesibas(Sesija.LietotajaDati(), veids);
        return true;
    } catch (const core::Error& e) {
        ltRaditKludu(e);
        return false;
    }
}

// All rights selected on the right get the same letters, taken from the boxes below that list. The
// returned text replaces the cached one, so the lists can be rebuilt without reading the row
// again. If the call throws, the assignment does not happen and the lists are rebuilt from the old
// text.
void TLietotajuTiesibas::btParvietotUzClick() {
    if (!m_lietotajs) return;
    try {
        m_lietotajs->iespejas =
            DotLietotajamTiesibas(*Sesija.ZOVADE_DB, Sesija.LietotajaDati(), m_lietotajs->isn,
                                  m_lietotajs->vards, iezimetieKodi(NeizveletsList), burti(chkNeizv));
    } catch (const core::Error& e) {
        ltRaditKludu(e);
    }
    IeladetIespejas();
}

// Uses the same call as granting, but for rights the user already holds: the selected ones all get
// the letters now ticked on the left. The lists are not rebuilt, so the selection survives.
void TLietotajuTiesibas::btSaveIespejasClick() {
    if (!m_lietotajs) return;
    try {
        m_lietotajs->iespejas =
            DotLietotajamTiesibas(*Sesija.ZOVADE_DB, Sesija.LietotajaDati(), m_lietotajs->isn,
                                  m_lietotajs->vards, iezimetieKodi(IzveletsList), burti(chkIzv));
    } catch (const core::Error& e) {
        ltRaditKludu(e);
    }
}

// Takes the whole right away, whatever the boxes show, and the refilled lists then show it on the
// other side.
void TLietotajuTiesibas::btParvietotNoClick() {
    if (!m_lietotajs) return;
    try {
        m_lietotajs->iespejas =
            AtnemtLietotajamTiesibas(*Sesija.ZOVADE_DB, Sesija.LietotajaDati(), m_lietotajs->isn,
                                     m_lietotajs->vards, iezimetieKodi(IzveletsList));
    } catch (const core::Error& e) {
        ltRaditKludu(e);
    }
    IeladetIespejas();
}

void TLietotajuTiesibas::Ieliktlietotjutiesbasatmi1Click() {
    // The copy belongs to the window and not to the user, so it survives choosing another one;
    // that is how rights are carried over. Without a loaded user the copy becomes empty.
    IespejuAtmina = m_lietotajs ? m_lietotajs->iespejas : QString();
}

void TLietotajuTiesibas::Pievienotlietotjutiesbasnoatmias1Click() {
    // With a filled copy but no user there is nothing to write to. With an empty copy the call
    // goes ahead even without a user, key 0 and an empty name, so that the refusal and its message
    // come from IeliktTiesibasNoAtminas.
    if (!m_lietotajs && !IespejuAtmina.isEmpty()) return;
    try {
        const QString t = IeliktTiesibasNoAtminas(
            *Sesija.ZOVADE_DB, Sesija.LietotajaDati(), m_lietotajs ? m_lietotajs->isn : 0,
            m_lietotajs ? m_lietotajs->vards : QString(), IespejuAtmina);
        if (m_lietotajs) m_lietotajs->iespejas = t;
    } catch (const core::Error& e) {
        ltRaditKludu(e);
        return;
    }
    IeladetIespejas();
}

// Collects what is on screen, saved or not. The key stays 0, so a caller that saves an existing
// user must set isn itself; the passwords are left out and passed separately.
LietotajaRinda TLietotajuTiesibas::noLaukiem() const {
    LietotajaRinda r;
    r.vards = edVards->text().trimmed();
    r.pilnsVards = edPilnsVards->text();
    r.nodalas = NodalasTeksts;
    r.prgrupas = PrGrupasTeksts;
    // Without a current row currentData() is invalid and would turn into 0, which means no agent;
    // -1 means keep the stored one.
    r.agents = cmbAgents->currentIndex() < 0 ? -1 : cmbAgents->currentData().toInt();
    r.grupa = cmbGrupa->currentIndex() < 0 ? -1 : cmbGrupa->currentData().toInt();
    r.krasa = Krasa;
    r.atskaituKatalogs = edReportOut->text();
    for (auto k = Karodzini.cbegin(); k != Karodzini.cend(); ++k)
        r.karodzini[k.key()] = k.value()->isChecked();
    return r;
}

void TLietotajuTiesibas::btAddUserClick() {
    NodalasTeksts.clear();
    PrGrupasTeksts.clear();
    edVards->setText(edVards->text().trimmed());
    LietotajaRinda r = noLaukiem();
    // A new user does not take over the department and product group lists of the user on screen.
    r.nodalas.clear();
    r.prgrupas.clear();
    int isn = 0;
    try {
        isn = PievienotLietotaju(*Sesija.ZOVADE_DB, Sesija.LietotajaDati(), r, edParole->text(),
                                 edParoleApst->text());
    } catch (const core::Error& e) {
        ltRaditKludu(e);
        return;
    }
    // 0 means the name was empty; nothing was written, so the fields stay as they are.
    if (isn == 0) return;
    IeladetLietotajus();
    // The typed name was trimmed above, so it can be looked up as it was passed to the save.
    atlasitLietotaju(r.vards);
}

void TLietotajuTiesibas::btSaveUserClick() {
    if (!m_lietotajs) return;
    LietotajaRinda r = noLaukiem();
    // The key decides which row is written, so changing the name in the field renames the loaded
    // user instead of adding one.
    r.isn = m_lietotajs->isn;
    if (r.vards.isEmpty()) return;
    try {
        if (!SaglabatLietotaju(*Sesija.ZOVADE_DB, Sesija.LietotajaDati(), r, edParole->text(),
                               edParoleApst->text()))
            return;
        // When users save their own row, the new colour for required fields applies in the running
        // session at once, with 0 again turned into money green.
        if (r.isn == LietotajaIsn(*Sesija.ZOVADE_DB, Sesija.LietotajaVards))
            Sesija.ObligatoLaukuKrasa = r.krasa ? core::colorFromBgr(r.krasa) : NaudasZala();
    } catch (const db::Error& e) {
        // db::Error derives from core::Error, so its handler has to stand first. Unlike a refusal
        // it does not return: the list and fields are loaded again and show what the database
        // really holds.
        ltNeizdevas(Sesija, "TLietotajuTiesibas::btSaveUserClick", e);
    } catch (const core::Error& e) {
        // a refusal keeps the fields as typed
        ltRaditKludu(e);
        return;
    }
    IeladetLietotajus();
    atlasitLietotaju(r.vards);
}

void TLietotajuTiesibas::btDeleteUserClick() {
    // The right is checked before the question, so nobody confirms a deletion that is then
    // refused.
    if (!m_lietotajs || !parbauditTiesibas(3)) return;
    // No is the default button, and any answer other than Yes leaves the user in place.
    if (ui::msg().ask(TranslateLine(QStringLiteral("LietotajuTiesibas"),
                                    QStringLiteral("btDeleteUserClickQ1"),
                                    QStringLiteral("Vai tiešām vēlaties dzēst lietotāju ?")),
                      QStringLiteral("KALNAVO"), ui::Yes | ui::No, ui::No) != ui::Yes)
        return;
    try {
        DzestLietotaju(*Sesija.ZOVADE_DB, Sesija.LietotajaDati(), m_lietotajs->isn, m_lietotajs->vards);
    } catch (const core::Error& e) {
        ltRaditKludu(e);
        return;
    }
    // The deleted user is gone from the reloaded list, so the first remaining one is loaded, or
    // none.
    IeladetLietotajus();
}

void TLietotajuTiesibas::btPieejamasNodalasClick() {
    TNodaluAtlase* a = RaditNodaluAtlase(this, *Sesija.ZOVADE_DB, Sesija.LietotajaDati());
    // The list goes in as text and is read back after Izvele returns. It is held only in
    // NodalasTeksts until the user is saved; choosing another user before that discards it.
    a->NodaluSaraksts = NodalasTeksts;
    a->Izvele(this);
    NodalasTeksts = a->NodaluSaraksts;
}

void TLietotajuTiesibas::btAizlPrecGrupasClick() {
    TPrecuGrupuAtlase* a = GetPrecuGrupuAtlase(this, *Sesija.ZOVADE_DB);
    // The same exchange as for the departments: the result waits in PrGrupasTeksts for the next
    // save of the user.
    a->GrupuAtslegas = PrGrupasTeksts;
    a->Izvele(this);
    PrGrupasTeksts = a->GrupuAtslegas;
}

void TLietotajuTiesibas::btAizlietgPardCenasClick() {
    TAizliegtPardCenas* d = GetAizliegtPardCenas(this, Sesija);
    // Takes the name from the field and not from m_lietotajs, so the dialog gets whatever is typed
    // there at the moment.
    d->LietotajaVards = edVards->text();
    d->showModal(this);
}

void TLietotajuTiesibas::btNewGrupaClick() {
    edGrupa->setText(edGrupa->text().trimmed());
    int isn = 0;
    try {
        isn = JaunaLietotajuGrupa(*Sesija.ZOVADE_DB, Sesija.LietotajaDati(), edGrupa->text());
    } catch (const core::Error& e) {
        ltRaditKludu(e);
        return;
    }
    if (isn == 0) return;
    // The reload ends on the first group, so the new one is then selected by its key.
    IeladetGrupas();
    atlasitGrupu(isn);
}

void TLietotajuTiesibas::btSaveGroupClick() {
    const QListWidgetItem* it = lstUserGroup->currentItem();
    if (!it) return;
    // Taken from the row before the reload, as clearing the list deletes the item. The same key
    // finds the group again under its new name.
    const int isn = GrupasAtslega(it->text());
    try {
        if (!SaglabatLietotajuGrupu(*Sesija.ZOVADE_DB, Sesija.LietotajaDati(), isn, edGrupa->text())) return;
    } catch (const db::Error& e) {
        // As with users, a database failure goes on to the reload so that the stored name is
        // shown, while a refusal keeps the typed one.
        ltNeizdevas(Sesija, "TLietotajuTiesibas::btSaveGroupClick", e);
    } catch (const core::Error& e) {
        ltRaditKludu(e);
        return;
    }
    IeladetGrupas();
    atlasitGrupu(isn);
}

void TLietotajuTiesibas::btDeleteGroupClick() {
    const QListWidgetItem* it = lstUserGroup->currentItem();
    if (!it || !parbauditTiesibas(3)) return;
    const int isn = GrupasAtslega(it->text());
    try {
        // A group that still has users is handed to the delete function straight away, which
        // refuses it by throwing; the question below is thus asked only for an empty group.
        if (!GrupasLietotaji(*Sesija.ZOVADE_DB, isn).isEmpty())
            DzestLietotajuGrupu(*Sesija.ZOVADE_DB, Sesija.LietotajaDati(),
                                isn); // refuses with its message
        if (ui::msg().ask(TranslateLine(QStringLiteral("LietotajuTiesibas"),
                                        QStringLiteral("btDeleteGroupClickQ1"),
                                        QStringLiteral("Vai tiešām vēlaties dzēst lietotāju grupu ?")),
                          QStringLiteral("KALNAVO"), ui::Yes | ui::No, ui::No) != ui::Yes)
            return;
        // The function checks for users again, so a user added to the group while the question was
        // open still prevents the deletion.
        DzestLietotajuGrupu(*Sesija.ZOVADE_DB, Sesija.LietotajaDati(), isn);
    } catch (const core::Error& e) {
        ltRaditKludu(e);
        return;
    }
    IeladetGrupas();
}
