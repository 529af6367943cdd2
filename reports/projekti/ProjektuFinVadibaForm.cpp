/*
 * Builds and runs the project finance window: a project tree with its totals on one tab, and the
 * attaching of payments and orders to projects on the other. Two refreshes carry the data.
 * ParrekinatProjektu reads the selected project's attachments and totals, and
 * AtlasitApmaksasUnPasutijumus reads the candidates that pass the filters. Both fill a vector and
 * then an in-memory table with one row per element in the same order, so a grid row number is also
 * an index into the vector. The handlers check the rights, call the data functions and end with
 * one of the two refreshes.
 */
#include "reports/projekti/ProjektuFinVadibaForm.h"
#include "Klasifikatori/klasifikators/ProjektsForm.h"
#include "common/data/MainFormDati.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/data/Tiesibas.h"
#include "common/data/Valodas.h"
#include "common/helpers/Datumi.h"
#include "common/logi/Izskats.h"
#include "common/logi/TulkotLogu.h"
#include "common/output/DrukasSesija.h"
#include "platform/core/Clock.h"
#include "platform/core/Error.h"
#include "platform/core/Rounding.h"
#include "platform/db/MemTable.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Messages.h"
#include "platform/ui/RadioGroup.h"
#include "platform/ui/Tree.h"
#include "reports/projekti/PrProjektsKopaForm.h"
#include "reports/projekti/ProjektiDati.h"
#include "reports/ramis/AtskHubs.h"
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

// The window's single instance: GetProjektuFinVadiba hands it to ui::getOrCreate, and the
// translation entry in ProjektiLogi.cpp compares it with null to learn whether the window exists.
TProjektuFinVadiba* ProjektuFinVadiba = nullptr;

namespace {

// The destructor writes the dates and the window size under this key and the constructor reads
// them back, so the value names in the two places have to stay equal.
const QString Atslega = QStringLiteral("Software\\Tolvern\\Kalnavo\\ProjektuFinVadiba");
constexpr qint64 ProjektaTiesibas = 47;

QDateEdit* datums(QWidget* vecaks, const QString& vards) {
    auto* d = new QDateEdit(vecaks);
    d->setObjectName(vards);
    d->setCalendarPopup(true);
    d->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    return d;
}

QPushButton* poga(QWidget* vecaks, const QString& vards, const QString& teksts) {
    auto* p = new QPushButton(teksts, vecaks);
    p->setObjectName(vards);
    return p;
}

// IrTiesibas takes the right's code as text, hence the conversion; activated() asks for the same
// code three times, with a different kind of right each time.
QString tiesibuKods() {
    return QString::number(ProjektaTiesibas);
}

} // namespace

// The order of the steps matters. The widgets come first, then the dates and the size, then the
// signals, and last the tables with their grids. The dates are set before their dateChanged
// signals are connected, because a recalculation at that point would reach for m_piesTab, which
// does not exist yet. The tree is still empty here; activated() fills it.
TProjektuFinVadiba::TProjektuFinVadiba(QWidget* owner, TMainFormDati& dati)
    : ui::Form(owner, QStringLiteral("ProjektuFinVadiba")), Sesija(dati) {
    setWindowTitle(QStringLiteral("Projektu finansu vadība"));
    keepOwnSize();
    resize(1100, 720);
    auto* izkartojums = new QVBoxLayout(this);
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    izkartojums->addWidget(PageControl1);

    tsProjekti = new QWidget(PageControl1);
    tsProjekti->setObjectName(QStringLiteral("tsProjekti"));
    auto* lapa = new QHBoxLayout(tsProjekti);
    auto* kreisa = new QVBoxLayout;
    auto* rikjosla = new QHBoxLayout;
    btNew = poga(tsProjekti, QStringLiteral("btNew"), QStringLiteral("J&auns"));
    btNewSub = poga(tsProjekti, QStringLiteral("btNewSub"), QStringLiteral("Jauns zem tekošā"));
    btEdit = poga(tsProjekti, QStringLiteral("btEdit"), QStringLiteral("La&bot"));
    btDelete = poga(tsProjekti, QStringLiteral("btDelete"), QStringLiteral("D&zēst"));
    btPrintProjekts = poga(tsProjekti, QStringLiteral("btPrintProjekts"), QStringLiteral("&Atskaite"));
    for (QPushButton* p : {btNew, btNewSub, btEdit, btDelete, btPrintProjekts})
        rikjosla->addWidget(p);
    rikjosla->addStretch();
    kreisa->addLayout(rikjosla);
    trProjekti = new ui::Tree(tsProjekti, QStringLiteral("trProjekti"));
    // the selected project stays marked while the clerk works on the other side
    QPalette pal = trProjekti->palette();
    pal.setColor(QPalette::Inactive, QPalette::Highlight, pal.color(QPalette::Active, QPalette::Highlight));
    pal.setColor(QPalette::Inactive, QPalette::HighlightedText,
                 pal.color(QPalette::Active, QPalette::HighlightedText));
    trProjekti->setPalette(pal);
    kreisa->addWidget(trProjekti, 1);
    lbAktivsPabeigts = new QLabel(tsProjekti);
    lbAktivsPabeigts->setObjectName(QStringLiteral("lbAktivsPabeigts"));
    lbPieskIzmaksa = new QLabel(tsProjekti);
    lbPieskIzmaksa->setObjectName(QStringLiteral("lbPieskIzmaksa"));
    lbPieskIzmaksa->hide();
    kreisa->addWidget(lbAktivsPabeigts);
    kreisa->addWidget(lbPieskIzmaksa);
    lapa->addLayout(kreisa, 1);

    auto* laba = new QVBoxLayout;
    auto* periods = new QGroupBox(QStringLiteral("Laika periods"), tsProjekti);
    periods->setObjectName(QStringLiteral("gbLaikaPeriods"));
    auto* pl = new QHBoxLayout(periods);
    DatumsNo = datums(periods, QStringLiteral("DatumsNo"));
    DatumsLidz = datums(periods, QStringLiteral("DatumsLidz"));
    pl->addWidget(DatumsNo);
    pl->addWidget(DatumsLidz);
    chkPieskIzm = new QCheckBox(QStringLiteral("Piesk.izm."), periods);
    chkPieskIzm->setObjectName(QStringLiteral("chkPieskIzm"));
    pl->addWidget(chkPieskIzm);
    laba->addWidget(periods);
    grdIzmaksasSum = new ui::Grid(tsProjekti, QStringLiteral("grdIzmaksasSum"));
    // Several rows can be marked, since the commands of the grid's popup menu work on a set of
    // attachments.
    grdIzmaksasSum->setMultiMark(true);
    // Makes Qt emit customContextMenuRequested instead of handling the right click itself; the
    // connection further down opens popSadalijums from it.
    grdIzmaksasSum->setContextMenuPolicy(Qt::CustomContextMenu);
    laba->addWidget(grdIzmaksasSum, 1);
    // The title doubles as the heading of the two value columns below it: actual figures in column
    // 1, projected ones in column 2.
    auto* kopa =
        new QGroupBox(QStringLiteral(" Kopā ----------------Fakts -------------Projekts"), tsProjekti);
    kopa->setObjectName(QStringLiteral("gbKopa"));
    auto* kl = new QGridLayout(kopa);
    const auto lodzins = [kopa](const QString& vards) {
        auto* e = new QLineEdit(kopa);
        e->setObjectName(vards);
        e->setReadOnly(true);
        e->setAlignment(Qt::AlignRight);
        return e;
    };
    // The two edits are taken as references to pointers, so the call creates the boxes and also
    // stores them in the window's members, which raditSummas fills later. A member left out of
    // these calls would stay unset.
    const auto rinda = [&](int r, QLabel* l, QLineEdit*& fakts, const QString& fv, QLineEdit*& proj,
                           const QString& pv) {
        kl->addWidget(l, r, 0);
        fakts = lodzins(fv);
        proj = lodzins(pv);
        kl->addWidget(fakts, r, 1);
        kl->addWidget(proj, r, 2);
    };
    const auto etikete = [kopa](const QString& t, const QString& vards = {}) {
        auto* l = new QLabel(t, kopa);
        if (!vards.isEmpty()) l->setObjectName(vards);
        return l;
    };
    rinda(0, etikete(QStringLiteral("Ienākumi"), QStringLiteral("lbIenakumi")), shIenakumiFakts,
          QStringLiteral("shIenakumiFakts"), shIenakumiProj, QStringLiteral("shIenakumiProj"));
    rinda(1, etikete(QStringLiteral("Izdevumi"), QStringLiteral("lbIzdevumi")), shIzdevumiFakts,
          QStringLiteral("shIzdevumiFakts"), shIzdevumiProj, QStringLiteral("shIzdevumiProj"));
    lbPieskIzmRinda = etikete(QStringLiteral("Piesk.izmaksas"), QStringLiteral("lbPieskIzmRinda"));
    rinda(2, lbPieskIzmRinda, shPieskIzmaksasFakts, QStringLiteral("shPieskIzmaksasFakts"),
          shPieskIzmaksasProj, QStringLiteral("shPieskIzmaksasProj"));
    // Created without text: ParrekinatProjektu writes the selected project's markup text into it
    // at each recalculation.
    lbUzcenojums = etikete(QString(), QStringLiteral("lbUzcenojums"));
    // the status texts stay Latvian in every language, as the report's do
    for (QLabel* l : {lbUzcenojums, lbAktivsPabeigts, lbPieskIzmaksa})
        l->setProperty("paliekLatviski", true);
    rinda(3, lbUzcenojums, shUzcenojumsFakts, QStringLiteral("shUzcenojumsFakts"), shUzcenojumsProj,
          QStringLiteral("shUzcenojumsProj"));
    rinda(4, etikete(QStringLiteral("Peļņa"), QStringLiteral("lbPelna")), shPelnaSummaFakts,
          QStringLiteral("shPelnaSummaFakts"), shPelnaSummaProj, QStringLiteral("shPelnaSummaProj"));
    rinda(5, etikete(QStringLiteral("%=")), shPelnaProcentiFakts, QStringLiteral("shPelnaProcentiFakts"),
          shPelnaProcentiProj, QStringLiteral("shPelnaProcentiProj"));
    // The row starts hidden to agree with chkPieskIzm, which starts unticked; the check box's
    // click handler shows and hides the same three widgets.
    for (QWidget* w : {static_cast<QWidget*>(lbPieskIzmRinda), static_cast<QWidget*>(shPieskIzmaksasFakts),
                       static_cast<QWidget*>(shPieskIzmaksasProj)})
        w->hide();
    laba->addWidget(kopa);
    lapa->addLayout(laba, 2);
    PageControl1->addTab(tsProjekti, QStringLiteral("Projekti"));

    tsIzmaksuPiesaiste = new QWidget(PageControl1);
    tsIzmaksuPiesaiste->setObjectName(QStringLiteral("tsIzmaksuPiesaiste"));
    auto* pIzk = new QVBoxLayout(tsIzmaksuPiesaiste);
    auto* augsa = new QHBoxLayout;
    // The position of each choice is its meaning: index 0 lists what is not yet attached and index
    // 1 what already is. AtlasitApmaksasUnPasutijumus, btClipboardClick and btSadalNoAtminasClick
    // compare with these numbers, so a reordered list would need all three changed.
    rgAtlase = new ui::RadioGroup(
        tsIzmaksuPiesaiste, QStringLiteral("rgAtlase"), QStringLiteral("Apmaksu un pasūtījumu atlase"),
        {QStringLiteral("Tikai nepiesaistītie"), QStringLiteral("Jau piesaistītie")});
    rgAtlase->setItemIndex(0);
    // The index goes straight into KandidatuAtlase::veids as 0, 1 or 2, so the order of the texts
    // is part of the query's contract.
    rgVeids = new ui::RadioGroup(tsIzmaksuPiesaiste, QStringLiteral("rgVeids"), QStringLiteral("Veids"),
                                 {QStringLiteral("Apmaksas un pasūtījumi"), QStringLiteral("Tikai apmaksas"),
                                  QStringLiteral("Tikai pasūtījumi")});
    rgVeids->setItemIndex(0);
    augsa->addWidget(rgAtlase);
    augsa->addWidget(rgVeids);
    auto* filtri = new QVBoxLayout;
    auto* grupa = new QHBoxLayout;
    auto* lbGrupa = new QLabel(QStringLiteral("Klientu grupa :"), tsIzmaksuPiesaiste);
    lbGrupa->setObjectName(QStringLiteral("lbKlientuGrupa"));
    cmbKlientuGrupa = new QComboBox(tsIzmaksuPiesaiste);
    cmbKlientuGrupa->setObjectName(QStringLiteral("cmbKlientuGrupa"));
    chkVisasGrupas = new QCheckBox(QStringLiteral("Visas"), tsIzmaksuPiesaiste);
    chkVisasGrupas->setObjectName(QStringLiteral("chkVisasGrupas"));
    // Starts ticked, so the first candidate list covers all client groups whatever the combo box
    // shows.
    chkVisasGrupas->setChecked(true);
    grupa->addWidget(lbGrupa);
    grupa->addWidget(cmbKlientuGrupa, 1);
    grupa->addWidget(chkVisasGrupas);
    filtri->addLayout(grupa);
    auto* pPeriods = new QGroupBox(QStringLiteral("Laika periods"), tsIzmaksuPiesaiste);
    pPeriods->setObjectName(QStringLiteral("gbPiesaistesPeriods"));
    auto* ppl = new QHBoxLayout(pPeriods);
    PiesaisteDatumsNo = datums(pPeriods, QStringLiteral("PiesaisteDatumsNo"));
    PiesaisteDatumsLidz = datums(pPeriods, QStringLiteral("PiesaisteDatumsLidz"));
    chkVisiDatumi = new QCheckBox(QStringLiteral("Visi"), pPeriods);
    chkVisiDatumi->setObjectName(QStringLiteral("chkVisiDatumi"));
    ppl->addWidget(PiesaisteDatumsNo);
    ppl->addWidget(PiesaisteDatumsLidz);
    ppl->addWidget(chkVisiDatumi);
    filtri->addWidget(pPeriods);
    augsa->addLayout(filtri, 1);
    pIzk->addLayout(augsa);

    auto* darbibas = new QHBoxLayout;
    auto* lbPostenis = new QLabel(QStringLiteral("Posteņa nosaukums : "), tsIzmaksuPiesaiste);
    lbPostenis->setObjectName(QStringLiteral("lbPostenis"));
    edPostenis = new QLineEdit(tsIzmaksuPiesaiste);
    edPostenis->setObjectName(QStringLiteral("edPostenis"));
    // The same 250 characters as the NOSAUKUMS column of the attachments' table, where the item
    // name is shown afterwards.
    edPostenis->setMaxLength(250);
    darbibas->addWidget(lbPostenis);
    darbibas->addWidget(edPostenis, 1);
    btPievienotPostenim100 =
        poga(tsIzmaksuPiesaiste, QStringLiteral("btPievienotPostenim100"), QStringLiteral("Pievienot 100 %"));
    darbibas->addWidget(btPievienotPostenim100);
    pIzk->addLayout(darbibas);

    auto* darbibas2 = new QHBoxLayout;
    auto* dalejs = new QGroupBox(QStringLiteral("Pievienot daļēju summu"), tsIzmaksuPiesaiste);
    dalejs->setObjectName(QStringLiteral("gbDalejaSumma"));
    auto* dl = new QHBoxLayout(dalejs);
    auto* lbSumma = new QLabel(QStringLiteral("Summa :"), dalejs);
    edSumma = new QLineEdit(dalejs);
    edSumma->setObjectName(QStringLiteral("edSumma"));
    // Sized from the current font by a sample of a large amount plus a small margin, so such a sum
    // stays readable while it is typed.
    edSumma->setMinimumWidth(edSumma->fontMetrics().horizontalAdvance(QStringLiteral("999999999.99")) + 12);
    btPievienotArSummu =
        poga(dalejs, QStringLiteral("btPievienotArSummu"), QStringLiteral("Pievienot summu :"));
    dl->addWidget(lbSumma);
    dl->addWidget(edSumma);
    dl->addWidget(btPievienotArSummu);
    darbibas2->addWidget(dalejs);
    auto* prop = new QGroupBox(QStringLiteral("Sadalīt proporcionāli"), tsIzmaksuPiesaiste);
    prop->setObjectName(QStringLiteral("gbSadalitProporcionali"));
    auto* prl = new QHBoxLayout(prop);
    btClipboard = poga(prop, QStringLiteral("btClipboard"), QStringLiteral("Ielikt atmiņā"));
    btSadalNoAtminas = poga(prop, QStringLiteral("btSadalNoAtminas"), QStringLiteral("Pievienot no atmiņas"));
    prl->addWidget(btClipboard);
    prl->addWidget(btSadalNoAtminas);
    darbibas2->addWidget(prop);
    darbibas2->addStretch();
    pIzk->addLayout(darbibas2);
    auto* darbibas3 = new QHBoxLayout;
    btAtvienotNoPostena = poga(tsIzmaksuPiesaiste, QStringLiteral("btAtvienotNoPostena"),
                               QStringLiteral("Atvienot no šī projekta"));
    btAtvienotNoVisiem = poga(tsIzmaksuPiesaiste, QStringLiteral("btAtvienotNoVisiem"),
                              QStringLiteral("Atv.no visiem projekt."));
    btPievienotZinamos = poga(tsIzmaksuPiesaiste, QStringLiteral("btPievienotZinamos"),
                              QStringLiteral("Pievienot jau zināmos"));
    darbibas3->addWidget(btAtvienotNoPostena);
    darbibas3->addWidget(btAtvienotNoVisiem);
    darbibas3->addWidget(btPievienotZinamos);
    darbibas3->addStretch();
    pIzk->addLayout(darbibas3);
    grdIzmPiesaiste = new ui::Grid(tsIzmaksuPiesaiste, QStringLiteral("grdIzmPiesaiste"));
    grdIzmPiesaiste->setMultiMark(true);
    pIzk->addWidget(grdIzmPiesaiste, 1);
    PageControl1->addTab(tsIzmaksuPiesaiste, QStringLiteral("Izmaksu piesaiste"));
    PageControl1->setCurrentWidget(tsProjekti);

    // Both periods default to one month: from MenesaPirmaDiena of today to the same day a month
    // later, for example from 1 March to 1 April. Dates found in the registry replace them just
    // below.
    const QDate sodien = core::today();
    DatumsNo->setDate(MenesaPirmaDiena(sodien));
    PiesaisteDatumsNo->setDate(MenesaPirmaDiena(sodien));
    DatumsLidz->setDate(MenesaPirmaDiena(sodien).addMonths(1));
    PiesaisteDatumsLidz->setDate(MenesaPirmaDiena(sodien).addMonths(1));
    {
        reg::RegKey r;
        if (r.openKey(Atslega, false)) {
            // a value missing from the key keeps its default
            const auto lasit = [&r](QDateEdit* e, const QString& vards) {
                if (r.valueExists(vards)) e->setDate(r.readDate(vards));
            };
            lasit(DatumsNo, QStringLiteral("DatumsNo"));
            lasit(DatumsLidz, QStringLiteral("DatumsLidz"));
            lasit(PiesaisteDatumsNo, QStringLiteral("PiesaisteDatumsNo"));
            lasit(PiesaisteDatumsLidz, QStringLiteral("PiesaisteDatumsLidz"));
            // The size is restored only when both values are there and positive; otherwise the
            // 1100 by 720 set at the top stays. A lone height or a zero would give a window of an
            // odd or unusable shape.
            if (r.valueExists(QStringLiteral("Height")) && r.valueExists(QStringLiteral("Width"))) {
                const int h = r.readInteger(QStringLiteral("Height")),
                          w = r.readInteger(QStringLiteral("Width"));
                if (h > 0 && w > 0) resize(w, h);
            }
        }
    }

    connect(btNew, &QPushButton::clicked, this, &TProjektuFinVadiba::btNewClick);
    connect(btNewSub, &QPushButton::clicked, this, &TProjektuFinVadiba::btNewSubClick);
    connect(btEdit, &QPushButton::clicked, this, &TProjektuFinVadiba::btEditClick);
    connect(btDelete, &QPushButton::clicked, this, &TProjektuFinVadiba::btDeleteClick);
    // Selecting a node is enough to refresh the totals: the signal also comes when code calls
    // setCurrentItem or when the current node is deleted, so ParrekinatProjektu must cope with
    // having no project selected.
    connect(trProjekti, &QTreeWidget::currentItemChanged, this, [this] { ParrekinatProjektu(); });
    connect(DatumsNo, &QDateEdit::dateChanged, this, [this] { ParrekinatProjektu(); });
    connect(DatumsLidz, &QDateEdit::dateChanged, this, [this] { ParrekinatProjektu(); });
    // Runs on entering either tab. The project's totals are refreshed first, so changes made on
    // the attaching tab show on return to the tree. Only the attaching tab goes on: its title
    // names the project that the buttons will attach to, and its candidates are read here, so the
    // list stays empty until the tab is first opened.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this] {
        ParrekinatProjektu();
        if (PageControl1->currentWidget() != tsIzmaksuPiesaiste) return;
        const QTreeWidgetItem* m = trProjekti->currentItem();
        setWindowTitle(m ? TranslateLine(QStringLiteral("ProjektuFinVadiba"), QStringLiteral("TitleProjekts"),
                                         QStringLiteral("Projektu finansu vadība. Projekts :%1"),
                                         {m->text(0)})
                         : TranslateLine(QStringLiteral("ProjektuFinVadiba"), QStringLiteral("Title"),
                                         QStringLiteral("Projektu finansu vadība")));
        AtlasitApmaksasUnPasutijumus();
    });
    // Asked before a node's text may be edited. ProjektsParsaukt checks the right again when it
    // writes; this question only spares the clerk from typing a name that would be refused.
    trProjekti->mayRename = [this](QTreeWidgetItem*) {
        if (DrikstLabot) return true;
        ui::msg().show(TranslateLine(QStringLiteral("ProjektuFinVadiba"), QStringLiteral("trProjektiEditing"),
                                     QStringLiteral("Jums projekta labošana nav atļauta !!!")));
        return false;
    };
    trProjekti->renamed = [this](QTreeWidgetItem* m, const QString& teksts) {
        // the node keeps the typed text either way
        if (!ProjektsParsaukt(c(), Sesija.LietotajaDati(), ui::Tree::key(m), teksts))
            ui::msg().show(TranslateLine(QStringLiteral("n_klprec"), QStringLiteral("TreeView1Edited1"),
                                         QStringLiteral("Ieraksts nav atrasts !!!")));
    };
    // Only a drop on the text of a node moves it on screen at once; the other drop zones are
    // passed on as false.
    trProjekti->dropped = [this](QTreeWidgetItem* vilktais, QTreeWidgetItem* merkis, ui::Tree::DropZone z) {
        trProjektiEndDrag(vilktais, merkis, z == ui::Tree::DropZone::Text);
    };

    // This table mirrors m_kandidati row for row. The colours, the current candidate and the
    // marked candidates are all found by row number, so the table must not be sorted or filtered
    // on its own: a click on a column title re-reads the list in the new order instead.
    m_kandTab = std::make_unique<db::MemTable>();
    {
        db::MemTable& m = *m_kandTab;
        m.defineField(QStringLiteral("KLIENTS"), db::FieldType::Text, 250);
        m.defineField(QStringLiteral("NEPIESAISTITS"), db::FieldType::Real);
        m.defineField(QStringLiteral("SUMMA"), db::FieldType::Real);
        m.defineField(QStringLiteral("PIESAISTITS"), db::FieldType::Real);
        m.defineField(QStringLiteral("APMAKS_DOK"), db::FieldType::Text, 60);
        m.defineField(QStringLiteral("APMAKS_DAT"), db::FieldType::DateTime, 0, true);
        m.defineField(QStringLiteral("SHSANENIZR"), db::FieldType::Text, 1);
        m.defineField(QStringLiteral("FLAGTXT"), db::FieldType::Text, 30);
        m.defineField(QStringLiteral("PROJEKTS"), db::FieldType::Text, 200);
        m.open();
        for (const char* f : {"NEPIESAISTITS", "SUMMA", "PIESAISTITS"})
            m.setDisplayFormat(QString::fromLatin1(f), QStringLiteral("0.00"));
        grdIzmPiesaiste->bind(m);
        grdIzmPiesaiste->setColumns({{"KLIENTS", "Klients", 200},
                                     {"NEPIESAISTITS", "Nepiesaistīts"},
                                     {"SUMMA", "Summa"},
                                     {"PIESAISTITS", "Piesaistīts"},
                                     {"APMAKS_DOK", "Numurs"},
                                     {"APMAKS_DAT", "Datums"},
                                     {"SHSANENIZR", "+ / -", 0, Qt::AlignCenter},
                                     {"FLAGTXT", "Apmaksa/Pasūt."},
                                     {"PROJEKTS", "Projekts", 200}});
    }
    // Mirrors m_piesaistitie in the same way, row for row; the popup menu's commands use the row
    // number to reach keys that the table does not hold, such as the client and the attachment.
    m_piesTab = std::make_unique<db::MemTable>();
    {
        db::MemTable& m = *m_piesTab;
        m.defineField(QStringLiteral("SUMMA"), db::FieldType::Real);
        m.defineField(QStringLiteral("APMAKS_DAT"), db::FieldType::DateTime, 0, true);
        m.defineField(QStringLiteral("APMAKS_DOK"), db::FieldType::Text, 60);
        m.defineField(QStringLiteral("NOSAUKUMS"), db::FieldType::Text, 250);
        m.defineField(QStringLiteral("KLIENTS"), db::FieldType::Text, 250);
        m.open();
        m.setDisplayFormat(QStringLiteral("SUMMA"), QStringLiteral("0.00"));
        grdIzmaksasSum->bind(m);
        grdIzmaksasSum->setColumns({{"SUMMA", "Summa"},
                                    {"APMAKS_DAT", "Datums"},
                                    {"APMAKS_DOK", "Numurs"},
                                    {"NOSAUKUMS", "Nosaukums", 120},
                                    {"KLIENTS", "Klients", 160}});
    }
    // orders in green, clients with a standing project in maroon
    grdIzmPiesaiste->textColour = [this](const db::DataSet&, int r, const QString&) -> std::optional<QColor> {
        // The range test is needed because a refresh replaces the vector before it empties the
        // table: for a moment the grid may ask about row 40 while only 10 candidates are left.
        if (r < 0 || size_t(r) >= m_kandidati.size()) return std::nullopt;
        const Kandidats& k = m_kandidati[size_t(r)];
        // The order is tested first, so an order of a client with a standing project is green and
        // not maroon.
        if (k.tabula == DokTabula::Pasutijums) return QColor(0, 128, 0);
        if (k.pastavigais >= 1) return QColor(128, 0, 0);
        return std::nullopt;
    };
    grdIzmaksasSum->textColour = [this](const db::DataSet&, int r, const QString&) -> std::optional<QColor> {
        if (r < 0 || size_t(r) >= m_piesaistitie.size()) return std::nullopt;
        const PiesaistitaRinda& k = m_piesaistitie[size_t(r)];
        if (k.tabula == DokTabula::Pasutijums) return QColor(0, 128, 0);
        if (k.pastavigais >= 1) return QColor(128, 0, 0);
        return std::nullopt;
    };
    // Columns without an order of their own fall back to the date, so a click on PROJEKTS or
    // FLAGTXT also sorts by date. The choice is remembered in IzmPiesaisteKartiba and used by
    // later refreshes too.
    grdIzmPiesaiste->titleClicked = [this](const QString& f) {
        IzmPiesaisteKartiba = f == QLatin1String("KLIENTS")      ? KandidatuKartiba::Klients
                              : f == QLatin1String("SUMMA")      ? KandidatuKartiba::Summa
                              : f == QLatin1String("APMAKS_DOK") ? KandidatuKartiba::Numurs
                                                                 : KandidatuKartiba::Datums;
        AtlasitApmaksasUnPasutijumus();
    };
    // Works as on the candidates' grid, but here the fallback is the client, so a click on
    // NOSAUKUMS sorts by client.
    grdIzmaksasSum->titleClicked = [this](const QString& f) {
        IzmaksasSumKartiba = f == QLatin1String("SUMMA")        ? PiesaistuKartiba::Summa
                             : f == QLatin1String("APMAKS_DAT") ? PiesaistuKartiba::Datums
                             : f == QLatin1String("APMAKS_DOK") ? PiesaistuKartiba::Numurs
                                                                : PiesaistuKartiba::Klients;
        ParrekinatProjektu();
    };
    // Keeps the sum box on the current row's unattached amount, so attaching the whole remainder
    // needs no typing. Moving to another row overwrites a sum typed before.
    grdIzmPiesaiste->whenRowsChange(this, [this] {
        if (const Kandidats* k = tekosaisKandidats())
            edSumma->setText(QString::number(k->nepiesaistits(), 'f', 2));
    });

    popSadalijums = new QMenu(grdIzmaksasSum);
    popSadalijums->setObjectName(QStringLiteral("popSadalijums"));
    // The object name matters: IestatitPogas looks the actions up by it. The lookup goes through
    // the menu's children, which is where QMenu::addAction puts a new action.
    const auto punkts = [this](const QString& vards, const QString& teksts, void (TProjektuFinVadiba::*f)()) {
        QAction* a = popSadalijums->addAction(teksts);
        a->setObjectName(vards);
        connect(a, &QAction::triggered, this, [this, f] { (this->*f)(); });
    };
    punkts(QStringLiteral("Iezmtosadaljumuieliktatmi1"),
           QStringLiteral("Iezīmēto sadalījumu ielikt \"atmiņā\""),
           &TProjektuFinVadiba::IezimetoIeliktAtmina);
    punkts(QStringLiteral("Iezmtajiempiesaistjumiemmaintprojektuuztekoo1"),
           QStringLiteral("Iezīmētajiem piesaistījumiem mainīt projektu uz tekošo"),
           &TProjektuFinVadiba::IezimetajiemMainitProjektu);
    punkts(QStringLiteral("Iezmtajiemielikt1"),
           QStringLiteral("Iezīmētajiem ielikt - \"Vienmēr uz šo posteni\""),
           &TProjektuFinVadiba::IezimetajiemIeliktPastavigo);
    punkts(QStringLiteral("IezmtajiemizemtVienmruzoposteni1"),
           QStringLiteral("Iezīmētajiem izņemt - \"Vienmēr uz šo posteni\""),
           &TProjektuFinVadiba::IezimetajiemIznemtPastavigo);
    // The position arrives in the coordinates of the grid's viewport, so it is the viewport that
    // maps it to the screen; mapping from the grid would shift the menu by its header and frame.
    connect(grdIzmaksasSum, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { popSadalijums->popup(grdIzmaksasSum->viewport()->mapToGlobal(p)); });

    // clicked comes only from the user, not from setChecked. The totals must be computed again as
    // well, because Kopsummas takes the state of this box as an argument.
    connect(chkPieskIzm, &QCheckBox::clicked, this, [this](bool on) {
        for (QWidget* w :
             {static_cast<QWidget*>(lbPieskIzmRinda), static_cast<QWidget*>(shPieskIzmaksasFakts),
              static_cast<QWidget*>(shPieskIzmaksasProj)})
            w->setVisible(on);
        ParrekinatProjektu();
    });
    // The filters have no button of their own: each change reads the list anew. The check boxes
    // and the combo box report only what the user does, so filling the combo in created() starts
    // no query; dateChanged comes from setDate as well, which is one more reason to restore the
    // dates earlier.
    rgAtlase->clicked = [this](int) { AtlasitApmaksasUnPasutijumus(); };
    rgVeids->clicked = [this](int) { AtlasitApmaksasUnPasutijumus(); };
    connect(chkVisasGrupas, &QCheckBox::clicked, this, [this] { AtlasitApmaksasUnPasutijumus(); });
    connect(chkVisiDatumi, &QCheckBox::clicked, this, [this] { AtlasitApmaksasUnPasutijumus(); });
    connect(cmbKlientuGrupa, &QComboBox::activated, this, [this] { AtlasitApmaksasUnPasutijumus(); });
    connect(PiesaisteDatumsNo, &QDateEdit::dateChanged, this, [this] { AtlasitApmaksasUnPasutijumus(); });
    connect(PiesaisteDatumsLidz, &QDateEdit::dateChanged, this, [this] { AtlasitApmaksasUnPasutijumus(); });
    connect(btPievienotPostenim100, &QPushButton::clicked, this,
            &TProjektuFinVadiba::btPievienotPostenim100Click);
    connect(btPievienotArSummu, &QPushButton::clicked, this, &TProjektuFinVadiba::btPievienotArSummuClick);
    connect(btClipboard, &QPushButton::clicked, this, &TProjektuFinVadiba::btClipboardClick);
    connect(btSadalNoAtminas, &QPushButton::clicked, this, &TProjektuFinVadiba::btSadalNoAtminasClick);
    connect(btAtvienotNoPostena, &QPushButton::clicked, this, &TProjektuFinVadiba::btAtvienotNoPostenaClick);
    connect(btAtvienotNoVisiem, &QPushButton::clicked, this, &TProjektuFinVadiba::btAtvienotNoVisiemClick);
    connect(btPievienotZinamos, &QPushButton::clicked, this, &TProjektuFinVadiba::btPievienotZinamosClick);
    connect(btPrintProjekts, &QPushButton::clicked, this, &TProjektuFinVadiba::btPrintProjektsClick);
    // The translations are applied last, when the widgets and the menu exist, and only with a
    // database connection. The window can be built without one; the two refreshes test for it as
    // well.
    if (Sesija.ZOVADE_DB) TranslateForm(this);
}

// Besides taking the window apart, stores its dates and size, which the next constructor call
// reads. The date boxes are child widgets and are deleted only by the base class, after this body,
// so they can still be read here.
TProjektuFinVadiba::~TProjektuFinVadiba() {
    // the lists' tables go first, while the candidates their grids' row handler reads are still there
    // (a table going away tells its grid); the handler then finds no table and reads nothing
    m_kandTab.reset();
    m_piesTab.reset();
    m_atskaite.reset();
    reg::RegKey r;
    if (r.openKey(Atslega, true)) {
        r.writeDate(QStringLiteral("DatumsNo"), DatumsNo->date());
        r.writeDate(QStringLiteral("DatumsLidz"), DatumsLidz->date());
        r.writeDate(QStringLiteral("PiesaisteDatumsNo"), PiesaisteDatumsNo->date());
        r.writeDate(QStringLiteral("PiesaisteDatumsLidz"), PiesaisteDatumsLidz->date());
        r.writeInteger(QStringLiteral("Height"), height());
        r.writeInteger(QStringLiteral("Width"), width());
    }
}

// Dereferences the session's connection, so one has to be open. The two refreshes test
// Sesija.ZOVADE_DB before they come here, since signals can start them at any time.
db::Connection& TProjektuFinVadiba::c() const {
    return *Sesija.ZOVADE_DB;
}

void TProjektuFinVadiba::created() {
    // The list holds ISN as the key and GNOS as the text. The key chosen on the next line takes
    // effect only after the "Visas" box is unticked, because until then the filter passes 0 for
    // the group.
    AizpilditLookup(cmbKlientuGrupa, c(), QStringLiteral("SELECT ISN, GNOS FROM N_KLGRUP ORDER BY GNOS"));
    IestatitLookupAtslegu(cmbKlientuGrupa, 1);
    UzstaditFontu(this);
}

// The rights are read at each activation, before the buttons that depend on them. The tree is
// loaded only while it has no nodes, so coming back to the window keeps the selection and the open
// branches. IestatitPogas has to follow both steps, as it looks at the rights and at the tree.
void TProjektuFinVadiba::activated() {
    const Lietotajs& l = Sesija.LietotajaDati();
    DrikstLabot = IrTiesibas(l, tiesibuKods(), 1);
    DrikstJaunu = IrTiesibas(l, tiesibuKods(), 2);
    DrikstDzest = IrTiesibas(l, tiesibuKods(), 3);
    if (trProjekti->topLevelItemCount() == 0) IeladetProjektuKoku();
    IestatitPogas();
    Getn_projekts(this, Sesija);
}

// After the normal handling, looks for the open form named MainForm and passes its height, width
// and top to IestatitFormasAugstumu, so this window is sized with regard to it. Without such a
// form nothing is adjusted.
void TProjektuFinVadiba::resizeEvent(QResizeEvent* e) {
    ui::Form::resizeEvent(e);
    for (QWidget* w : ui::openForms())
        if (w != this && w->objectName() == QLatin1String("MainForm")) {
            IestatitFormasAugstumu(this, w->height(), w->width(), w->y());
            break;
        }
}

// The callers take 0 as "no project selected": the attaching handlers refuse it with a message,
// and ParrekinatProjektu gives it a list of its own.
qint64 TProjektuFinVadiba::TekosaisProjekts() const {
    return ui::Tree::key(trProjekti->currentItem());
}

// Adds the node at the end of zem's children, or at the top level when zem is null. It only
// touches the tree, so the row must already have its key. KeyRole is what TekosaisProjekts and the
// drag handler read back, and the flags allow renaming in place and dragging.
QTreeWidgetItem* TProjektuFinVadiba::jaunsMezgls(qint64 isn, qint64 vecaks, const QString& nosaukums,
                                                 QTreeWidgetItem* zem) {
    auto* m = zem ? new QTreeWidgetItem(zem, QStringList{nosaukums})
                  : new QTreeWidgetItem(trProjekti, QStringList{nosaukums});
    m->setData(0, ui::Tree::KeyRole, isn);
    m->setData(0, ui::Tree::ParentRole, vecaks);
    m->setFlags(m->flags() | Qt::ItemIsEditable | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled);
    return m;
}

void TProjektuFinVadiba::IeladetProjektuKoku() {
    // Clearing the tree and choosing the first node would each fire currentItemChanged and a full
    // recalculation. With the signals blocked, the single call at the end does it once.
    const QSignalBlocker klusu(trProjekti);
    trProjekti->clear();
    for (const ProjektaMezgls& p : ProjektuKoks(c())) {
        QTreeWidgetItem* vecaks = p.vecaks == 0 ? nullptr : trProjekti->findKey(p.vecaks);
        // A node whose parent is not in the tree is skipped instead of being shown at the top
        // level, where it would look like a project of its own.
        if (p.vecaks != 0 && !vecaks) continue;
        jaunsMezgls(p.isn, p.vecaks, p.nosaukums, vecaks);
    }
    if (trProjekti->topLevelItemCount() > 0) trProjekti->setCurrentItem(trProjekti->topLevelItem(0));
    ParrekinatProjektu();
}

void TProjektuFinVadiba::IestatitPogas() {
    // Tells whether the tree has any node at all, not whether one is selected; the click handlers
    // therefore test the current item themselves.
    const bool irMezgls = trProjekti->topLevelItemCount() > 0;
    btNew->setEnabled(DrikstJaunu);
    btNewSub->setEnabled(irMezgls && DrikstJaunu);
    btEdit->setEnabled(irMezgls && DrikstLabot);
    btDelete->setEnabled(irMezgls && DrikstDzest);
    // the costs' links to the projects' items are the project's: added and changed under its edit
    // right, taken off under its delete right
    for (QPushButton* b : {btPievienotPostenim100, btPievienotArSummu, btSadalNoAtminas, btPievienotZinamos})
        b->setEnabled(DrikstLabot);
    for (QPushButton* b : {btAtvienotNoPostena, btAtvienotNoVisiem})
        b->setEnabled(DrikstDzest);
    for (const char* v : {"Iezmtajiempiesaistjumiemmaintprojektuuztekoo1", "Iezmtajiemielikt1",
                          "IezmtajiemizemtVienmruzoposteni1"})
        if (QAction* a = popSadalijums->findChild<QAction*>(QLatin1String(v))) a->setEnabled(DrikstLabot);
}

// Reads the name back from the database after the card has closed, so the node shows what is
// stored. When the project is no longer found, the node keeps its text.
void TProjektuFinVadiba::AtjaunotProjektaNosaukumu() {
    QTreeWidgetItem* m = trProjekti->currentItem();
    if (!m) return;
    if (const auto n = ProjektaNosaukums(c(), ui::Tree::key(m))) m->setText(0, *n);
    trProjekti->viewport()->update();
}

// Opens the project's card as a modal window and lets it exchange the name through a pointer to
// the local teksts. The pointer is valid only during showModal, so it is set back to null before
// the function returns; otherwise the card, which is obtained again at each call, would keep an
// address that no longer exists.
void TProjektuFinVadiba::raditKarti(qint64 isn, QTreeWidgetItem* mezgls) {
    Tn_projekts* k = Getn_projekts(this, Sesija);
    k->IerakstaIsn = int(isn);
    QString teksts = mezgls->text(0);
    k->NosaukumaTeksts = &teksts;
    k->showModal(this);
    k->NosaukumaTeksts = nullptr;
    mezgls->setText(0, teksts);
}

// The project is inserted before its card opens, because the card works on an existing key;
// closing the card does not remove the new row here. IestatitPogas is called as this may be the
// first node, which makes editing, deleting and adding below possible.
void TProjektuFinVadiba::btNewClick() {
    if (!DrikstJaunu) return;
    const QString nos = QStringLiteral("Jauns projekts");
    const qint64 isn = ProjektsJauns(c(), Sesija.LietotajaDati(), 0, nos);
    QTreeWidgetItem* m = jaunsMezgls(isn, 0, nos, nullptr);
    trProjekti->setCurrentItem(m);
    IestatitPogas();
    raditKarti(isn, m);
    AtjaunotProjektaNosaukumu();
    ParrekinatProjektu();
}

void TProjektuFinVadiba::btNewSubClick() {
    QTreeWidgetItem* vecaks = trProjekti->currentItem();
    if (!DrikstJaunu || !vecaks) return;
    const QString nos = QStringLiteral("Jauns projekts/ierakts (Zem esošās)");
    const qint64 v = ui::Tree::key(vecaks);
    const qint64 isn = ProjektsJauns(c(), Sesija.LietotajaDati(), v, nos);
    jaunsMezgls(isn, v, nos, vecaks);
    // The branch is opened before the new node is selected, so the clerk sees where the subproject
    // went.
    vecaks->setExpanded(true);
    QTreeWidgetItem* m = trProjekti->findKey(isn);
    trProjekti->setCurrentItem(m);
    raditKarti(isn, m);
    AtjaunotProjektaNosaukumu();
    ParrekinatProjektu();
}

void TProjektuFinVadiba::btEditClick() {
    QTreeWidgetItem* m = trProjekti->currentItem();
    if (!DrikstLabot || !m) return;
    raditKarti(ui::Tree::key(m), m);
    trProjekti->viewport()->update();
    ParrekinatProjektu();
}

void TProjektuFinVadiba::btDeleteClick() {
    QTreeWidgetItem* m = trProjekti->currentItem();
    if (!DrikstDzest || !m) return;
    const qint64 isn = ui::Tree::key(m);
    // Both sources are asked. The tree shows nine levels, so a project on level 9 has no child
    // nodes even when the database holds some; another user may also have added a subproject since
    // the tree was loaded.
    if (m->childCount() > 0 || ProjektaDzesanasSkerslis(c(), isn) == DzesanasSkerslis::Apaksprojekti) {
        ui::msg().show(
            TranslateLine(QStringLiteral("ProjektuFinVadiba"), QStringLiteral("btDeleteClick1"),
                          QStringLiteral("Dzēst nedrīkst, dotajam projektam ir apakšprojekti !!!")));
        return;
    }
    const QString jautajums = TranslateLine(QStringLiteral("Parcenosana"), QStringLiteral("BtDeleteClick4"),
                                            QStringLiteral("Vai tiešām vēlaties dzēst šo ierakstu ?")) +
                              QLatin1Char(' ') + m->text(0).trimmed();
    const QString virsraksts = TranslateLine(QStringLiteral("AgentiSar"), QStringLiteral("btDeleteClickQ1"),
                                             QStringLiteral("DZĒŠANAS PAZIŅOJUMS"));
    // "No" is the default button, so a hasty Enter deletes nothing.
    if (ui::msg().ask(jautajums, virsraksts, ui::Yes | ui::No, ui::No) != ui::Yes) return;
    try {
        // The row goes first and the node only after it: when ProjektsDzest throws because
        // something still refers to the project, delete m is not reached and the tree stays as it
        // was. After the delete m must not be used; the tree picks another current node, and the
        // buttons are set again in case it was the last one.
        ProjektsDzest(c(), Sesija.LietotajaDati(), isn);
        delete m;
        IestatitPogas();
    } catch (const core::Error& e) {
        ui::msg().show(TranslateLine(QStringLiteral("Klasifikators"), QStringLiteral("btDeleteClick3"),
                                     QStringLiteral("Dzēšana netiks izdarīta, atrasti dati saistītajās "
                                                    "tabulās (datu bāzēs) !!!")) +
                       QLatin1Char('\n') + QString::fromUtf8(e.what()));
    }
    ParrekinatProjektu();
}

// Checks a drop in steps, each ending with its own message: the right, the node itself, its own
// descendants, the existence of the row, and then the clerk's answer. ProjektsParvietot stores
// whatever parent it gets, so the two tests for a cycle have to come before it.
void TProjektuFinVadiba::trProjektiEndDrag(QTreeWidgetItem* vilktais, QTreeWidgetItem* merkis,
                                           bool uzTeksta) {
    if (!DrikstJaunu) {
        ui::msg().show(TranslateLine(QStringLiteral("ProjektuFinVadiba"),
                                     QStringLiteral("trProjektiEndDrag1"),
                                     QStringLiteral("Jums nav tiesības pārvietot projektus !!!")));
        return;
    }
    if (!vilktais || !merkis) return;
    const qint64 isn = ui::Tree::key(vilktais), merka = ui::Tree::key(merkis);
    // ProjektsZemSava compares only the ancestors of the target, so a project dropped on itself
    // has to be caught here.
    if (isn == merka) {
        ui::msg().show(TranslateLine(QStringLiteral("AgentiSar"), QStringLiteral("TreeView1EndDrag2"),
                                     QStringLiteral("Pašu zem sevis pārvietot nedrīkst !!!")));
        return;
    }
    if (ProjektsZemSava(c(), merka, isn)) {
        ui::msg().show(TranslateLine(QStringLiteral("AgentiSar"), QStringLiteral("TreeView1EndDrag3"),
                                     QStringLiteral("Pārvietot zem sava apakšzara nedrīkst !!!")));
        return;
    }
    // Reads the stored name, which both proves that the project still exists and gives the
    // question its text, should the node show an outdated one.
    const auto nos = ProjektaNosaukums(c(), isn);
    if (!nos) {
        ui::msg().show(TranslateLine(QStringLiteral("n_klprec"), QStringLiteral("TreeView1Edited1"),
                                     QStringLiteral("Ieraksts nav atrasts !!!")));
    } else {
        const QString jautajums =
            TranslateLine(QStringLiteral("n_klprec"), QStringLiteral("TreeView1Edited1Q1"),
                          QStringLiteral("Vai tiešām vēlaties pārvietot")) +
            QLatin1Char(' ') + *nos + QLatin1Char(' ') +
            TranslateLine(QStringLiteral("Tn_klientEdit"), QStringLiteral("TreeView1EditedQ2"),
                          QStringLiteral("zem")) +
            QLatin1Char(' ') + merkis->text(0).trimmed() + QStringLiteral(" ?");
        if (ui::msg().ask(jautajums, QString(), ui::Yes | ui::No, ui::No) == ui::Yes) {
            ProjektsParvietot(c(), Sesija.LietotajaDati(), isn, merka);
            // a drop on the indentation stores the same parent; the tree shows it there once reloaded
            if (uzTeksta) {
                trProjekti->moveNode(vilktais, merkis);
                // Keeps the parent key held in the node equal to the one just stored, since
                // moveNode is given only the two nodes.
                vilktais->setData(0, ui::Tree::ParentRole, merka);
            }
        }
    }
    ParrekinatProjektu();
}

// Everything on the project tab comes from here. The steps build on each other: ProjektaSaraksts
// selects the attachments, and Kopsummas needs both those attachments and the markup from the
// status. The list, m_piesaistitie and m_summas stay in the members, where the menu commands and
// the report pick them up.
void TProjektuFinVadiba::ParrekinatProjektu() {
    if (!Sesija.ZOVADE_DB) return;
    const qint64 isn = TekosaisProjekts();
    // The list is the project followed by its descendants: for project 5 with child 6, and 7 below
    // 6, it is 5, 6, 7. With nothing selected it holds the single key 0, so the queries still get
    // a list that is not empty.
    ProjektaSaraksts = isn ? ProjektaApakskoks(c(), isn, {0}) : QList<qint64>{0};
    const ProjektaStatuss st = ProjektaStatusaDati(c(), isn);
    lbUzcenojums->setText(UzcenojumaTeksts(st));
    lbAktivsPabeigts->setText(StatusaTeksts(st));
    lbPieskIzmaksa->setText(QStringLiteral("Piesk.izmaksu postenis : ") + st.pieskNosaukums);
    lbPieskIzmaksa->setVisible(st.pieskIzmaksa);
    m_piesaistitie = PiesaistitieDokumenti(c(), ProjektaSaraksts, DatumsNo->date(), DatumsLidz->date(),
                                           IzmaksasSumKartiba);
    m_summas = Kopsummas(c(), isn, DatumsNo->date(), DatumsLidz->date(), chkPieskIzm->isChecked(),
                         m_piesaistitie, st.uzcenojums);
    db::MemTable& m = *m_piesTab;
    m.emptyTable();
    for (const PiesaistitaRinda& r : m_piesaistitie) {
        m.append();
        m.field(u"SUMMA").setValue(r.summa);
        m.field(u"APMAKS_DAT").setValue(QDateTime(r.datums, QTime(0, 0)));
        m.field(u"APMAKS_DOK").setValue(r.numurs);
        m.field(u"NOSAUKUMS").setValue(r.nosaukums);
        m.field(u"KLIENTS").setValue(r.klients);
        m.post();
    }
    // The colours are decided by row number, and after a refill the same number can belong to
    // another document.
    grdIzmaksasSum->forgetColours();
    m.first();
    raditSummas();
}

void TProjektuFinVadiba::raditSummas() {
    // Adding 0.0 turns a negative zero into a plain one. The costs below are negated, so a cost of
    // 0 becomes -0.0 and would be printed as "-0.00"; with the addition it is "0.00". A stored
    // cost of -120.5 comes out as "120.50".
    const auto nauda = [](double v) { return QString::number(core::roundMoney(v) + 0.0, 'f', 2); };
    const ProjektaKopsummas& k = m_summas;
    shIenakumiFakts->setText(nauda(k.ienakumiFakts));
    shIenakumiProj->setText(nauda(k.ienakumiProj));
    // costs are shown as positive numbers
    shIzdevumiFakts->setText(nauda(-k.izdevumiFakts));
    shIzdevumiProj->setText(nauda(-k.izdevumiProj));
    shPieskIzmaksasFakts->setText(nauda(-k.pieskFakts));
    shPieskIzmaksasProj->setText(nauda(-k.pieskProj));
    shUzcenojumsFakts->setText(nauda(-k.uzcenFakts));
    shUzcenojumsProj->setText(nauda(-k.uzcenProj));
    shPelnaSummaFakts->setText(nauda(k.pelnaFakts));
    shPelnaSummaProj->setText(nauda(k.pelnaProj));
    // The percentage is optional: without a value the box is emptied, so that no figure of the
    // project shown before remains. With one, a single decimal is shown, 12.34 as "12.3".
    shPelnaProcentiFakts->setText(k.procFakts ? QString::number(*k.procFakts, 'f', 1) : QString());
    shPelnaProcentiProj->setText(k.procProj ? QString::number(*k.procProj, 'f', 1) : QString());
}

// The common gate of the handlers that attach, detach or change attachments. They call it even
// though IestatitPogas disables most of their controls, and it shows the refusal itself, so a
// caller just returns on false.
bool TProjektuFinVadiba::varLabot() {
    // attaching and moving attachments change the project as a rename does
    if (DrikstLabot) return true;
    ui::msg().show(TranslateLine(QStringLiteral("ProjektuFinVadiba"), QStringLiteral("trProjektiEditing"),
                                 QStringLiteral("Jums projekta labošana nav atļauta !!!")));
    return false;
}

// Collects the filters into a KandidatuAtlase, reads the matching payments and orders and refills
// the grid. It is also the last step of the attaching and detaching handlers, as their writes
// change the unattached amounts. It replaces m_kandidati, so pointers taken from tekosaisKandidats
// earlier are no longer valid afterwards.
void TProjektuFinVadiba::AtlasitApmaksasUnPasutijumus() {
    if (!Sesija.ZOVADE_DB) return;
    KandidatuAtlase a;
    a.tikaiPiesaistitie = rgAtlase->itemIndex() == 1;
    // A radio group without a choice would give a negative index; it is treated as the first
    // choice, payments and orders together.
    a.veids = std::max(0, rgVeids->itemIndex());
    // 0 stands for all groups, so the combo box is read only when "Visas" is not ticked.
    a.klientuGrupa = chkVisasGrupas->isChecked() ? 0 : LookupAtslega(cmbKlientuGrupa);
    a.visiDatumi = chkVisiDatumi->isChecked();
    a.no = PiesaisteDatumsNo->date();
    a.lidz = PiesaisteDatumsLidz->date();
    a.kartiba = IzmPiesaisteKartiba;
    m_kandidati = ::Kandidati(c(), a);
    db::MemTable& m = *m_kandTab;
    m.emptyTable();
    for (const Kandidats& k : m_kandidati) {
        m.append();
        m.field(u"KLIENTS").setValue(k.klients);
        m.field(u"NEPIESAISTITS").setValue(k.nepiesaistits());
        m.field(u"SUMMA").setValue(k.summa);
        m.field(u"PIESAISTITS").setValue(k.piesaistits);
        m.field(u"APMAKS_DOK").setValue(k.numurs);
        m.field(u"APMAKS_DAT").setValue(QDateTime(k.datums, QTime(0, 0)));
        m.field(u"SHSANENIZR").setValue(k.zime());
        m.field(u"FLAGTXT").setValue(k.veids());
        m.field(u"PROJEKTS").setValue(k.projekts);
        m.post();
    }
    grdIzmPiesaiste->forgetColours();
    m.first();
    // Puts the first row's remainder into the sum box once the table is complete. With an empty
    // list there is no candidate and the box keeps its text.
    if (const Kandidats* k = tekosaisKandidats())
        edSumma->setText(QString::number(k->nepiesaistits(), 'f', 2));
}

// Returns a pointer into m_kandidati, so it may be used only until the next refresh. It is null
// when the list is empty or when the table's row has no element in the vector.
const Kandidats* TProjektuFinVadiba::tekosaisKandidats() const {
    // none while the window is being taken apart: the table's going away tells its grid first
    if (!m_kandTab) return nullptr;
    const int r = m_kandTab->row();
    return r >= 0 && size_t(r) < m_kandidati.size() ? &m_kandidati[size_t(r)] : nullptr;
}

// Returns copies, which stay valid when the list is read again after the write. Without marks the
// current row is taken, so the buttons also work on a single row that was never marked.
std::vector<Kandidats> TProjektuFinVadiba::iezimetieKandidati() const {
    std::vector<Kandidats> r;
    for (int i : grdIzmPiesaiste->markedOrCurrentRows())
        if (i >= 0 && size_t(i) < m_kandidati.size()) r.push_back(m_kandidati[size_t(i)]);
    return r;
}

// Gives checked row numbers instead of copies; the callers index m_piesaistitie with them
// directly, which holds as long as they do so before ParrekinatProjektu replaces it.
std::vector<int> TProjektuFinVadiba::iezimetasPiesaistes() const {
    std::vector<int> r;
    for (int i : grdIzmaksasSum->markedOrCurrentRows())
        if (i >= 0 && size_t(i) < m_piesaistitie.size()) r.push_back(i);
    return r;
}

void TProjektuFinVadiba::btPievienotPostenim100Click() {
    if (TekosaisProjekts() == 0) {
        ui::msg().show(TranslateLine(QStringLiteral("ProjektuFinVadiba"),
                                     QStringLiteral("btPievienotPostenim100Click1"),
                                     QStringLiteral("Nav izvēlēts postenis, kuram pievienot !!!")));
        return;
    }
    if (!varLabot()) return;
    const auto d = iezimetieKandidati();
    if (d.empty()) return;
    // The pair 100 and 0 means the whole amount as a percentage, while btPievienotArSummuClick
    // passes a sum and 1. Swapping the last number would turn a share into an amount of 100.
    PievienotProjektam(c(), Sesija.LietotajaDati(), TekosaisProjekts(), d, 100, 0, edPostenis->text());
    AtlasitApmaksasUnPasutijumus();
}

// Attaches part of one document, so it takes the current row and ignores the marks, unlike the 100
// % button. The candidate pointer is used up before the refresh at the end replaces the vector it
// points into.
void TProjektuFinVadiba::btPievienotArSummuClick() {
    if (TekosaisProjekts() == 0) {
        ui::msg().show(TranslateLine(QStringLiteral("ProjektuFinVadiba"),
                                     QStringLiteral("btPievienotPostenim100Click1"),
                                     QStringLiteral("Nav izvēlēts postenis, kuram pievienot !!!")));
        return;
    }
    if (!varLabot()) return;
    const Kandidats* k = tekosaisKandidats();
    if (!k) return;
    bool ok = false;
    double summa = edSumma->text().trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    if (!ok) summa = 0;
    switch (ParbauditSummu(summa, k->nepiesaistits())) {
    case SummasKluda::Nulle:
        ui::msg().show(TranslateLine(QStringLiteral("ProjektuFinVadiba"),
                                     QStringLiteral("btPievienotArSummuClick2"),
                                     QStringLiteral("Nav ievdīta summa, ko sadalīt !!!")));
        edSumma->setFocus();
        return;
    case SummasKluda::Parsniedz:
        ui::msg().show(TranslateLine(QStringLiteral("ProjektuFinVadiba"),
                                     QStringLiteral("btPievienotArSummuClick3"),
                                     QStringLiteral("Summa pārsniedz nepiesaistītās summas lielumu !!!")));
        edSumma->setFocus();
        return;
    case SummasKluda::Nav:
        break;
    }
    PievienotProjektam(c(), Sesija.LietotajaDati(), TekosaisProjekts(), {*k}, core::roundMoney(summa), 1,
                       edPostenis->text());
    AtlasitApmaksasUnPasutijumus();
}

// Remembers one cost to be spread over projects later. Only its table, key and unattached
// remainder are kept, as they were at this moment, so the list may be switched to the attached
// documents afterwards, which btSadalNoAtminasClick requires. The button's caption shows the
// remembered amount.
void TProjektuFinVadiba::btClipboardClick() {
    if (rgAtlase->itemIndex() != 0) {
        ui::msg().show(TranslateLine(QStringLiteral("ProjektuFinVadiba"), QStringLiteral("btClipboardClick"),
                                     QStringLiteral("Jābūt režīmā 'Tikai nepiesaistītās'")));
        rgAtlase->setFocus();
        return;
    }
    const Kandidats* k = tekosaisKandidats();
    if (!k) return;
    Atmina = {k->tabula, k->isn, core::roundMoney(k->nepiesaistits())};
    btClipboard->setText(QStringLiteral("Atmiņā=") + QString::number(Atmina.summa, 'f', 2));
}

// The second half of the proportional split: spreads the remembered cost over the marked documents
// that already have projects, which is why the list must show the attached ones. No project has to
// be selected in the tree.
void TProjektuFinVadiba::btSadalNoAtminasClick() {
    if (rgAtlase->itemIndex() != 1) {
        ui::msg().show(TranslateLine(QStringLiteral("ProjektuFinVadiba"),
                                     QStringLiteral("btSadalNoAtminasClick1"),
                                     QStringLiteral("Jābūt režīmā 'Jau piesaistītās'")));
        rgAtlase->setFocus();
        return;
    }
    if (!varLabot()) return;
    switch (Sadalit(c(), Sesija.LietotajaDati(), Atmina, iezimetieKandidati(), edPostenis->text())) {
    case SadalijumaKluda::TuksaAtmina:
        ui::msg().show(TranslateLine(QStringLiteral("ProjektuFinVadiba"),
                                     QStringLiteral("btSadalNoAtminasClick2"),
                                     QStringLiteral("Nav ielikta atmiņā izmaksa, ko sadalīt !!!")));
        return;
    case SadalijumaKluda::NullesBaze:
        ui::msg().show(TranslateLine(QStringLiteral("ProjektuFinVadiba"),
                                     QStringLiteral("btSadalNoAtminasClick3"),
                                     QStringLiteral("Summa uz ko sadalīt nedrīkst būt nulle !!!")));
        return;
    case SadalijumaKluda::Nav:
        break;
    }
    // Emptied only after a successful split, so that the same cost is not spread twice. On either
    // error above it stays, and the clerk can mark other rows and try again.
    Atmina = {};
    btClipboard->setText(QStringLiteral("ielikt atmiņā"));
    AtlasitApmaksasUnPasutijumus();
}

void TProjektuFinVadiba::btAtvienotNoPostenaClick() {
    if (TekosaisProjekts() == 0) {
        ui::msg().show(TranslateLine(QStringLiteral("ProjektuFinVadiba"),
                                     QStringLiteral("btAtvienotNoPostenaClick1"),
                                     QStringLiteral("Nav izvēlēts postenis !!!")));
        return;
    }
    const auto d = iezimetieKandidati();
    if (d.empty()) {
        ui::msg().show(TranslateLine(QStringLiteral("ProjektuFinVadiba"),
                                     QStringLiteral("btAtvienotNoPostenaClick2"),
                                     QStringLiteral("Nav izvēlētas rindas, ko dzēst !!!")));
        return;
    }
    if (!varLabot()) return;
    // Detaching needs the delete right on top of the edit right tested above. It is asked before
    // the question, so nobody confirms an action that is then refused.
    if (!VarRakstit(Sesija.LietotajaDati(), RakstitajaVeids::Projekti, Darbiba::Dzest)) {
        ui::msg().show(AtteikumaZina(RakstitajaVeids::Projekti, Darbiba::Dzest));
        return;
    }
    if (ui::msg().ask(TranslateLine(QStringLiteral("TProjektuFinVadiba"),
                                    QStringLiteral("btAtvienotNoPostenaClickQ1"),
                                    QStringLiteral("Vai tiešām vēlaties atvienot no posteņa ?")),
                      QString(), ui::Yes | ui::No, ui::No) != ui::Yes)
        return;
    // The false limits the detaching to the selected project; the documents' links to other
    // projects are left alone. That is why this handler insists on a selected project.
    Atvienot(c(), Sesija.LietotajaDati(), TekosaisProjekts(), false, d);
    AtlasitApmaksasUnPasutijumus();
}

void TProjektuFinVadiba::btAtvienotNoVisiemClick() {
    const auto d = iezimetieKandidati();
    if (d.empty()) {
        ui::msg().show(TranslateLine(QStringLiteral("ProjektuFinVadiba"),
                                     QStringLiteral("btAtvienotNoPostenaClick2"),
                                     QStringLiteral("Nav izvēlētas rindas, ko dzēst !!!")));
        return;
    }
    if (!varLabot()) return;
    if (!VarRakstit(Sesija.LietotajaDati(), RakstitajaVeids::Projekti, Darbiba::Dzest)) {
        ui::msg().show(AtteikumaZina(RakstitajaVeids::Projekti, Darbiba::Dzest));
        return;
    }
    if (ui::msg().ask(
            TranslateLine(QStringLiteral("TProjektuFinVadiba"), QStringLiteral("btAtvienotNoVisiemClickQ1"),
                          QStringLiteral("Vai tiešām vēlaties atvienot no visiem projektiem šo ierakstu ?")),
            QString(), ui::Yes | ui::No, ui::No) != ui::Yes)
        return;
    // With true the links to all projects go, so this handler does not ask for a selected project,
    // and the key passed here may be 0.
    Atvienot(c(), Sesija.LietotajaDati(), TekosaisProjekts(), true, d);
    AtlasitApmaksasUnPasutijumus();
}

void TProjektuFinVadiba::btPievienotZinamosClick() {
    if (!varLabot()) return;
    // Takes the whole list and not the marked rows, so the filters set above the grid decide which
    // documents are considered.
    PievienotJauZinamos(c(), Sesija.LietotajaDati(), m_kandidati, edPostenis->text());
    AtlasitApmaksasUnPasutijumus();
}

// Remembers the attachments by key, not by row, because the move happens in two steps: the clerk
// marks them under one project, selects another, and that selection already reloads the grid. Only
// real marks count here, not the current row, so running it without marks empties the memory.
void TProjektuFinVadiba::IezimetoIeliktAtmina() {
    AtminasPiesaistes.clear();
    for (int i : grdIzmaksasSum->markedRows())
        AtminasPiesaistes << m_piesaistitie[size_t(i)].piesaiste;
}

// Works on the attachments remembered by IezimetoIeliktAtmina, not on the rows marked now, and
// moves them to the project selected at this moment. The remembered keys stay until they are
// collected again.
void TProjektuFinVadiba::IezimetajiemMainitProjektu() {
    if (AtminasPiesaistes.isEmpty()) {
        ui::msg().show(
            TranslateLine(QStringLiteral("ProjektuFinVadiba"), QStringLiteral("IezimetPiesaist1"),
                          QStringLiteral("Nav atlasīti piesasitījumi, kuriem mainīt projektu !!!")));
        return;
    }
    if (TekosaisProjekts() == 0) {
        ui::msg().show(
            TranslateLine(QStringLiteral("ProjektuFinVadiba"), QStringLiteral("IezimetPiesaist2"),
                          QStringLiteral("Nav izvēlēts projekts uz kuru pārvietot iezīmētos !!!")));
        return;
    }
    if (!varLabot()) return;
    if (ui::msg().ask(TranslateLine(QStringLiteral("TProjektuFinVadiba"), QStringLiteral("IezimetPiesaistQ1"),
                                    QStringLiteral("Vai tiešām vēlaties mainīt projektu iezīmētajiem ?")),
                      QString(), ui::Yes | ui::No, ui::No) != ui::Yes)
        return;
    MainitPiesaistuProjektu(c(), Sesija.LietotajaDati(), AtminasPiesaistes, TekosaisProjekts());
    ParrekinatProjektu();
}

// Pairs each row's client with the project of that same row, not with the one selected in the
// tree: when the grid of project 5 includes an attachment of its subproject 6, that client gets 6.
// The refresh afterwards brings the row colours up to date.
void TProjektuFinVadiba::IezimetajiemIeliktPastavigo() {
    if (!varLabot()) return;
    std::vector<std::pair<qint64, qint64>> r;
    for (int i : iezimetasPiesaistes())
        r.emplace_back(m_piesaistitie[size_t(i)].klientaIsn, m_piesaistitie[size_t(i)].projekts);
    IestatitPastavigosProjektus(c(), Sesija.LietotajaDati(), r);
    ParrekinatProjektu();
}

void TProjektuFinVadiba::IezimetajiemIznemtPastavigo() {
    if (!varLabot()) return;
    std::vector<std::pair<qint64, qint64>> r;
    // The same list of pairs as for setting, with 0 in place of the project to take the standing
    // project away.
    for (int i : iezimetasPiesaistes())
        r.emplace_back(m_piesaistitie[size_t(i)].klientaIsn, 0);
    IestatitPastavigosProjektus(c(), Sesija.LietotajaDati(), r);
    ParrekinatProjektu();
}

// The report object is made at the first print and used again, so every field is assigned anew
// each time. The project list and the totals are those of the last recalculation, which makes the
// paper agree with the window, while the comment is read from the database at this point.
void TProjektuFinVadiba::btPrintProjektsClick() {
    if (!m_atskaite) m_atskaite = std::make_unique<TPrProjektsKopa>(c());
    TPrProjektsKopa& a = *m_atskaite;
    UzstaditSesiju(a, Sesija.LietotajaDati(), Sesija.FirmasDati());
    a.DatumsNo = DatumsNo->date();
    a.DatumsLidz = DatumsLidz->date();
    a.ProjektaSaraksts = ProjektaSaraksts;
    const QTreeWidgetItem* m = trProjekti->currentItem();
    a.ProjektaNosaukums = m ? m->text(0) : QString();
    a.Komentars = ProjektaStatusaDati(c(), TekosaisProjekts()).komentars;
    a.Summas = m_summas;
    a.PvnLikme = Sesija.FirmasDati().DEF_PVN;
    a.QuickRep1.preview(this);
}

// Both registry entries and other callers come through here, so that they share the one window
// held in the global pointer.
TProjektuFinVadiba* GetProjektuFinVadiba(QWidget* owner, TMainFormDati& dati) {
    return ui::getOrCreate(ProjektuFinVadiba, owner, dati);
}
