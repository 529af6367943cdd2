#include "Klasifikatori/preces/PrecesGrupuKomandas.h"
#include "Klasifikatori/koki/KokaDati.h"
#include "Klasifikatori/preces/MemoryZovadeForm.h"
#include "Klasifikatori/preces/N_klprecSarakstsForm.h"
#include "Klasifikatori/preces/N_klprecViewSetupForm.h"
#include "Klasifikatori/preces/PVNMainaForm.h"
#include "Klasifikatori/preces/PiegadatajuIzveleForm.h"
#include "Klasifikatori/preces/PrecesAtskaites.h"
#include "Klasifikatori/preces/PrecesForm.h"
#include "Klasifikatori/preces/PrecesKartesCilnes.h"
#include "Klasifikatori/preces/PrecesKartesDarbi.h"
#include "Klasifikatori/preces/PrecesKomandasDarbs.h"
#include "Klasifikatori/preces/PrecesKomplekti.h"
#include "Klasifikatori/preces/PrecesPogas.h"
#include "Klasifikatori/preces/PrecuGrupasPVN.h"
#include "Klasifikatori/preces/SablonaAtskaite.h"
#include "Klasifikatori/preces/VelN_PRGRUPForm.h"
#include "common/data/Kludas.h"
#include "common/data/MainFormDati.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/data/Valodas.h"
#include "platform/core/Clock.h"
#include "platform/core/Error.h"
#include "platform/core/NumberFormat.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include "platform/ui/Busy.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Tree.h"
#include "sesija/Kludas.h"
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>

namespace {

db::Connection& pgkDb(TMainFormDati& sesija) {
    if (!sesija.ZOVADE_DB) throw core::Error(QStringLiteral("Datu bāze nav pieslēgta"));
    return *sesija.ZOVADE_DB;
}

QPushButton* pgkPoga(QWidget* kur, QBoxLayout* l, const char* vards, const QString& teksts) {
    auto* b = new QPushButton(teksts, kur);
    b->setObjectName(QLatin1String(vards));
    b->setAutoDefault(false);
    l->addWidget(b);
    return b;
}

// A card number field as the commands read it: empty or no number as 0.
double pgkSkaitlis(Tn_klprec* w, const QString& kolonna) {
    if (QLineEdit* e = w->KartesLauki.value(kolonna))
        return core::parseNumber(e->text().trimmed()).value_or(0);
    return w->Karte.v(kolonna).toDouble();
}

} // namespace

TPrecesGrupuKomandas::TPrecesGrupuKomandas(Tn_klprec* logs) : QObject(logs), w(logs) {
    setObjectName(QStringLiteral("GrupuKomandas"));
    QWidget* cenas = w->tabCenas;
    Koptpiecenojumavismprecemaipreugrupai1 =
        precuDarbiba(cenas, "Koptpiecenojumavismprecemaipreugrupai1",
                     QStringLiteral("Kopēt piecenojuma % visām precem šai preču grupā"));
    const char* const minVardi[3] = {"Kopt1prdoanascenuuzlaukuminimlcenaaipreugrupai1",
                                     "Kopt1prdoanascenuuzlaukuminimlcenaaipreugrupai2",
                                     "Kopt3prdoanascenuuzlaukuminimlcenaaipreugrupai1"};
    for (int i = 0; i < 3; ++i) {
        KopeUzMinimaloCenu[i] = precuDarbiba(
            cenas, minVardi[i],
            QStringLiteral("Kopēt %1. pārdošanas cenu uz lauku \"minimālā cena\" šai preču grupai")
                .arg(i + 1));
        connect(KopeUzMinimaloCenu[i], &QAction::triggered, this,
                [this, i] { KopeUzMinimaloCenuClick(i + 1); });
    }
    Koptprdoanascenasprecmarviendu1papildusgrupas1 =
        precuDarbiba(cenas, "Koptprdoanascenasprecmarviendu1papildusgrupas1",
                     QStringLiteral("Kopēt pārdošanas cenas precēm ar vienādu 1. papildus grupu"));
    Prdoanascenuaprins1 =
        precuDarbiba(cenas, "Prdoanascenuaprins1", QStringLiteral("Pārdošanas cenu aprēķins"));
    connect(Koptpiecenojumavismprecemaipreugrupai1, &QAction::triggered, this,
            [this] { Koptpiecenojumavismprecemaipreugrup1Click(); });
    connect(Koptprdoanascenasprecmarviendu1papildusgrupas1, &QAction::triggered, this,
            [this] { Koptprdoanascenasprecmarviendu1papildusgrupas1Click(); });
    connect(Prdoanascenuaprins1, &QAction::triggered, this, [this] { Prdoanascenuaprins1Click(); });

    Kopt13papilduspreugrupuvisaipreugrupai1 =
        precuDarbiba(w->Cilnes->tabPapildusGrupas, "Kopt13papilduspreugrupuvisaipreugrupai1",
                     QStringLiteral("Kopēt 1-3 papildus preču grupu visai preču grupai"));
    connect(Kopt13papilduspreugrupuvisaipreugrupai1, &QAction::triggered, this,
            [this] { Kopt13papilduspreugrupuvisaipreugrupai1Click(); });
    Minimumaaprinspcformulas1 = precuDarbiba(w->Cilnes->tabMinimumi, "Minimumaaprinspcformulas1",
                                             QStringLiteral("Minimuma aprēķins pēc formulas"));
    Koptievadtosminimumusvisaipreugrupai1 =
        precuDarbiba(w->Cilnes->tabMinimumi, "Koptievadtosminimumusvisaipreugrupai1",
                     QStringLiteral("Kopēt ievadītos minimumus visai preču grupai"));
    connect(Minimumaaprinspcformulas1, &QAction::triggered, this,
            [this] { Minimumaaprinspcformulas1Click(); });
    connect(Koptievadtosminimumusvisaipreugrupai1, &QAction::triggered, this,
            [this] { Koptievadtosminimumusvisaipreugrupai1Click(); });

    Prvietotdotogrupuuzpirmolmeni1 = precuDarbiba(w->TreeView1, "Prvietotdotogrupuuzpirmolmeni1",
                                                  QStringLiteral("Pārvietot doto grupu uz pirmo līmeni"));
    MainitAtminasPrecuGrupu =
        precuDarbiba(w->TreeView1, "MainitAtminasPrecuGrupu",
                     QStringLiteral("Atmiņā ieliktajām precēm mainīt preču grupu uz tekošo"));
    Iezmtajmprecmmajntpreugrupu1 = precuDarbiba(w->grdN_KLPREC, "Iezmtajmprecmmajntpreugrupu1",
                                                QStringLiteral("Ielikt atmiņā preci - preču grupas maiņai"));
    connect(Prvietotdotogrupuuzpirmolmeni1, &QAction::triggered, this,
            [this] { Prvietotdotogrupuuzpirmolmeni1Click(); });
    connect(MainitAtminasPrecuGrupu, &QAction::triggered, this, [this] { MainitAtminasPrecuGrupuClick(); });
    connect(Iezmtajmprecmmajntpreugrupu1, &QAction::triggered, this,
            [this] { Iezmtajmprecmmajntpreugrupu1Click(); });
    Iezmtszovadeieliktpreusarakstaatmi1 =
        precuDarbiba(w->grdN_KLPREC, "Iezmtszovadeieliktpreusarakstaatmi1",
                     QStringLiteral("Ielikt preču saraksta atmiņā - Etiķetēm, plauktu zīmēm"));
    connect(Iezmtszovadeieliktpreusarakstaatmi1, &QAction::triggered, this,
            [this] { Iezmtszovadeieliktpreusarakstaatmi1Click(); });
    connect(w->dtDatumsLidz, &QDateEdit::editingFinished, this, [this] { dtDatumsLidzChange(); });
    if (QLineEdit* d = w->KartesLauki.value(QStringLiteral("DERDIENAS")))
        connect(d, &QLineEdit::editingFinished, this, [this] { DERDIENASExit(); });

    w->cmbGrupa->installEventFilter(this);
    veidotKomplektus();
    veidotPapildusZinas();
    veidotVelakusLogus();
    connect(w->Lappuses, &QTabWidget::currentChanged, this, [this](int i) {
        QWidget* t = w->Lappuses->widget(i);
        if (t == tabKomplekti) tabKomplektiShow();
        if (t == tabPapildusZinas) tabPapildusZinasShow();
    });
}

void TPrecesGrupuKomandas::veidotVelakusLogus() {
    // their windows come later; each is switched on where it is made
    QMenu* atsk = nullptr;
    if (auto* izvelne = qobject_cast<QMenuBar*>(w->layout()->menuBar()))
        for (QAction* a : izvelne->actions())
            if (a->menu() && a->text() == QLatin1String("Atskaites")) atsk = a->menu();
    const auto velaks = [](QWidget* kur, QMenu* m, const char* vards, const QString& teksts) {
        auto* a = new QAction(teksts, kur);
        a->setObjectName(QLatin1String(vards));
        a->setEnabled(false);
        if (m)
            m->addAction(a);
        else
            kur->addAction(a);
        return a;
    };
    QAction* grupas = velaks(w, atsk, "Preugrupasarprecm1", QStringLiteral("Preču grupas ar precēm"));
    grupas->setEnabled(true);
    connect(grupas, &QAction::triggered, w, [this] { AtvertGrupasArPrecem(w, w->Sesija, w->TreeView1); });
    QAction* izmainas =
        velaks(w, atsk, "Izdartoizmaiuatsakite1", QStringLiteral("Izdarīto izmaiņu atskaite"));
    izmainas->setEnabled(true);
    connect(izmainas, &QAction::triggered, w, [this] { AtvertIzmainuAtskaiti(w, w->Sesija); });
    QAction* sablons = velaks(w, atsk, "Atskaitenoablona1", QStringLiteral("Atskaite no šablona"));
    sablons->setEnabled(true);
    connect(sablons, &QAction::triggered, w, [this] { Atskaitenoablona1Click(w); });
    QAction* sarakstaForma =
        velaks(w, atsk, "Datulaboanasarakstaform1", QStringLiteral("Datu labošana saraksta formā"));
    sarakstaForma->setShortcut(Qt::CTRL | Qt::Key_S);
    sarakstaForma->setEnabled(true);
    connect(sarakstaForma, &QAction::triggered, w, [this] {
        w->SagatavotZovadeKarti();
        GetN_klprecSaraksts(w)->showNonModal();
    });
    // the reverse-VAT flag of the list's goods item for every goods item of the tree's group
    QAction* reverss = precuDarbiba(w->grdN_KLPREC, "Preugrupaipieirt1",
                                    QStringLiteral("Preču grupai piešķirt \"Reversais PVN\" no zovade"));
    connect(reverss, &QAction::triggered, w, [this] { Preugrupaipieirt1Click(); });
    QAction* izskats =
        velaks(w, w->mnParametri, "Preuievadalogaizskats1", QStringLiteral("Preču ievada loga izskats"));
    izskats->setEnabled(true);
    connect(izskats, &QAction::triggered, w, [this] {
        w->SagatavotZovadeKarti();
        GetN_klprecViewSetup(w)->showNonModal();
    });
    QAction* pvn = velaks(w, w->mnParametri, "PVNnodokamaia1", QStringLiteral("PVN nodokļa maiņa"));
    pvn->setEnabled(true);
    connect(pvn, &QAction::triggered, w, [this] { GetPVNMaina(w, w->Sesija)->showNonModal(); });
    auto* piegadataji = new QPushButton(QStringLiteral("Piegādātāju saraksts"), w->Cilnes->tabPapildusGrupas);
    piegadataji->setObjectName(QStringLiteral("btPapildPiegadat"));
    w->Cilnes->tabPapildusGrupas->layout()->addWidget(piegadataji);
    // the item's further suppliers, kept with the card's save
    connect(piegadataji, &QPushButton::clicked, w, [this] {
        TPiegadatajuIzvele* p = GetPiegadatajuIzvele(w, w->Sesija);
        p->setProperty("Atlase", w->Karte.t(QStringLiteral("ISPRKLIENTLIST")));
        p->showModal(w);
        if (w->KarteAtverta) w->Karte.set(QStringLiteral("ISPRKLIENTLIST"), p->property("Atlase").toString());
    });
    // the further groups the item is also shown in on the web; stored with the card's save
    auto* webGrupas =
        new QPushButton(QStringLiteral("Parādīt arī grupās (WWW)"), w->Cilnes->tabPapildusGrupas);
    webGrupas->setObjectName(QStringLiteral("btWWWGrupas"));
    w->Cilnes->tabPapildusGrupas->layout()->addWidget(webGrupas);
    connect(webGrupas, &QPushButton::clicked, w, [this] {
        TVelN_PRGRUP* v = GetVelN_PRGRUP(w, w->Sesija);
        v->VelGrupas = w->Karte.t(QStringLiteral("ISPRGRUPAVEL"));
        v->Prece = int(w->Karte.isn());
        v->showModal(w);
        if (w->KarteAtverta) w->Karte.set(QStringLiteral("ISPRGRUPAVEL"), v->VelGrupas);
    });
}

GrupasKomandasAvots TPrecesGrupuKomandas::avots() const {
    // the group as the card holds it now, edited or not
    const qint64 grupa = w->cmbGrupa->currentIndex() >= 0 ? w->cmbGrupa->currentData().toLongLong()
                                                          : w->Karte.v(QStringLiteral("ISPRGRUPA")).toInt64();
    return {w->Karte.isn(), grupa, w->TiesLabotZovade};
}

bool TPrecesGrupuKomandas::jautat(const char* atslega, const QString& teksts) {
    return ui::msg().ask(TranslateLine(QStringLiteral("n_klprec"), QLatin1String(atslega), teksts), QString(),
                         ui::Yes | ui::No, ui::No, ui::Icon::Question) == ui::Yes;
}

// The group tools are set statements over the group's goods: the hourglass is enough.
void TPrecesGrupuKomandas::izpildit(const char* vieta, const std::function<void()>& darbs) {
    try {
        const ui::Busy gaidi;
        darbs();
    } catch (const core::Error& e) {
        ui::msg().show(e.message());
    } catch (const std::exception& e) {
        MyErrorHandle(w->Sesija, QLatin1String(vieta), QString::fromUtf8(e.what()));
    }
}

// ---- copies across the group

void TPrecesGrupuKomandas::Koptpiecenojumavismprecemaipreugrup1Click() {
    if (!w->KarteAtverta) return;
    if (!jautat("KopetPiecenojumuQ1",
                QStringLiteral(
                    "Vai tiešām vēlaties kopēt pārējām precēm šajā preču grupā piecenojuma procentu ?")))
        return;
    izpildit("Koptpiecenojumavismprecemaipreugrup1Click", [this] {
        std::array<double, 16> p{};
        for (int i = 0; i < 16; ++i)
            p[size_t(i)] = pgkSkaitlis(w, QStringLiteral("PIECEN%1").arg(i + 1));
        KopetPiecenojumusGrupai(w->Sesija, pgkDb(w->Sesija), avots(), p);
    });
}

void TPrecesGrupuKomandas::KopeUzMinimaloCenuClick(int n) {
    if (!w->KarteAtverta) return;
    if (!jautat(
            "KopeUzMinimaloCenuQ1",
            QStringLiteral("Vai tiešām vēlaties kopēt pārdošanas cenu uz minimālo cenu šai preču grupai ?")))
        return;
    izpildit("KopeUzMinimaloCenu",
             [this, n] { KopetPardCenuUzMinCenu(w->Sesija, pgkDb(w->Sesija), avots(), n); });
}

void TPrecesGrupuKomandas::Koptprdoanascenasprecmarviendu1papildusgrupas1Click() {
    if (!w->KarteAtverta) return;
    if (!jautat("KopetpardCenasQ1",
                QStringLiteral("Vai tiešām vēlaties kopēt pārējām precēm ar šādu papildus "
                               "preču grupu pārdošanas cenas ?")))
        return;
    izpildit("Koptprdoanascenasprecmarviendu1papildusgrupas1Click", [this] {
        std::array<double, 13> c{};
        for (int i = 0; i < 13; ++i)
            c[size_t(i)] = pgkSkaitlis(w, QStringLiteral("PARDCENA%1").arg(i + 1));
        KopetCenasPapildgrupai(w->Sesija, pgkDb(w->Sesija), avots(),
                               w->Karte.v(QStringLiteral("ISPAPILDGRUP1")).toInt64(), c);
    });
}

void TPrecesGrupuKomandas::Kopt13papilduspreugrupuvisaipreugrupai1Click() {
    if (!w->KarteAtverta) return;
    const qint64 g1 = w->Karte.v(QStringLiteral("ISPAPILDGRUP1")).toInt64(),
                 g2 = w->Karte.v(QStringLiteral("ISPAPILDGRUP2")).toInt64(),
                 g3 = w->Karte.v(QStringLiteral("ISPAPILDGRUP3")).toInt64();
    const QString kluda = PapildgrupuKopesanasKluda(g1, g2, g3);
    if (!kluda.isEmpty()) {
        ui::msg().show(kluda);
        return;
    }
    if (!jautat("KopetpapildgrupuVisamQ1",
                QStringLiteral("Vai tiešām vēlaties kopēt papildus preču grupas no "
                               "tekošās zovade visām precēµ šajā preču grupā ?")))
        return;
    izpildit("Kopt13papilduspreugrupuvisaipreugrupai1Click",
             [&] { KopetPapildgrupasGrupai(w->Sesija, pgkDb(w->Sesija), avots(), g1, g2, g3); });
}

void TPrecesGrupuKomandas::Minimumaaprinspcformulas1Click() {
    // the minimum computation the "Parametri" menu opens, then the tab shows its result
    if (auto* a = w->findChild<QAction*>(QStringLiteral("miMinimumaAprekins"))) a->trigger();
    w->Cilnes->tabMinimumiShow();
}

void TPrecesGrupuKomandas::Koptievadtosminimumusvisaipreugrupai1Click() {
    if (!w->KarteAtverta) return;
    if (!jautat("KopetMinimumusQ1", QStringLiteral("Vai tiešām vēlaties kopēt minimumus un maksimumus no "
                                                   "tekošā visai preču grupai ?")))
        return;
    izpildit("Koptievadtosminimumusvisaipreugrupai1Click",
             [this] { KopetMinimumusGrupai(w->Sesija, pgkDb(w->Sesija), avots()); });
}

// ---- group tree

void TPrecesGrupuKomandas::Prvietotdotogrupuuzpirmolmeni1Click() {
    QTreeWidgetItem* m = w->TreeView1->currentItem();
    if (!m) return;
    if (!w->TiesJaunaGrupa) {
        ui::msg().show(TranslateLine(QStringLiteral("n_prgrupSar"), QStringLiteral("TreeView1EndDrag1"),
                                     QStringLiteral("Jums nav tiesības pārvietot preču grupas !!!")));
        return;
    }
    if (ui::msg().ask(
            TranslateLine(QStringLiteral("n_klprec"), QStringLiteral("ParvietotGrupuQ1"),
                          QStringLiteral("Vai tiešām vēlaties pārvietot šo grupu uz pirmo līmeni ?")),
            TranslateLine(QStringLiteral("n_klprec"), QStringLiteral("ParvietotGrupuQ2"),
                          QStringLiteral("Grupas pārvietošana")),
            ui::Yes | ui::No, ui::No, ui::Icon::Question) != ui::Yes)
        return;
    bool ok = false;
    izpildit("Prvietotdotogrupuuzpirmolmeni1Click", [&] {
        KokaParvietot(pgkDb(w->Sesija), w->Sesija.LietotajaDati(), PrecuLogaGrupas(), ui::Tree::key(m), 0);
        ok = true;
    });
    if (!ok) return;
    // the node goes in front of the tree's first node, its subtree with it
    w->TreeView1->moveNode(m, nullptr);
    w->TreeView1->takeTopLevelItem(w->TreeView1->indexOfTopLevelItem(m));
    w->TreeView1->insertTopLevelItem(0, m);
    m->setData(0, ui::Tree::ParentRole, 0);
    w->TreeView1->setCurrentItem(m);
    ui::msg().show(TranslateLine(QStringLiteral("n_klprec"), QStringLiteral("ParvietotGrupu"),
                                 QStringLiteral("Pārvietošana notikusi")));
}

void TPrecesGrupuKomandas::IestatitTiesibas() {
    const Lietotajs l = w->Sesija.LietotajaDati();
    const bool labotPreces = VarRakstit(l, RakstitajaVeids::Preces, Darbiba::Labot);
    for (QAction* a : {Koptpiecenojumavismprecemaipreugrupai1, Koptprdoanascenasprecmarviendu1papildusgrupas1,
                       Kopt13papilduspreugrupuvisaipreugrupai1, Koptievadtosminimumusvisaipreugrupai1,
                       MainitAtminasPrecuGrupu})
        a->setEnabled(labotPreces);
    // the move writes the tree's groups under the new groups' right, as the tree's own drag does
    Prvietotdotogrupuuzpirmolmeni1->setEnabled(VarRakstit(l, RakstitajaVeids::PrecuGrupas, Darbiba::Jauns));
}

void TPrecesGrupuKomandas::KrasotSistemasGrupu() {
    if (QTreeWidgetItem* m = w->TreeView1->findKey(1)) {
        m->setData(0, ui::Tree::ColourRole, 0);
        m->setForeground(0, w->TreeView1->palette().color(QPalette::Disabled, QPalette::Text));
    }
}

void TPrecesGrupuKomandas::Iezmtajmprecmmajntpreugrupu1Click() {
    AtminasPreces = w->grdN_KLPREC->markedKeys();
}

void TPrecesGrupuKomandas::Iezmtszovadeieliktpreusarakstaatmi1Click() {
    const std::vector<qint64> preces = w->grdN_KLPREC->markedKeys();
    if (preces.empty()) return;
    // created when needed, not shown: the clerk opens it from the main window
    TMemoryZovade* m = MemoryZovade ? MemoryZovade : GetMemoryZovade(w, w->Sesija);
    PrecesKomandasDarbs(w->Sesija, "Iezmtszovadeieliktpreusarakstaatmi1Click", [&] {
        for (const qint64 p : preces) {
            m->IsPrece = int(p);
            m->IsNodala = 0;
            m->Daudzums = 1;
            m->AddPreceToMemory();
        }
    });
}

void TPrecesGrupuKomandas::MainitAtminasPrecuGrupuClick() {
    QTreeWidgetItem* m = w->TreeView1->currentItem();
    const QString kluda = PrecuGrupasMainasKluda(AtminasPreces, m ? ui::Tree::key(m) : 0);
    if (!kluda.isEmpty()) {
        ui::msg().show(kluda);
        return;
    }
    if (!jautat("IezimetPrecemQ1", QStringLiteral("Vai tiešām vēlaties mainīt preču grupu ?"))) return;
    izpildit("MainitAtminasPrecuGrupuClick", [&] {
        MainitPrecuGrupu(w->Sesija, pgkDb(w->Sesija), AtminasPreces, ui::Tree::key(m), w->TiesLabotZovade);
    });
    w->AtjaunotPrecuSarakstu();
}

// ---- card commands

void TPrecesGrupuKomandas::Prdoanascenuaprins1Click() {
    if (!w->KarteAtverta || !w->btSaveCenas->isEnabled()) return;
    db::DataSet& ds = w->IepCenuSaraksts;
    if (!ds.active() || ds.isEmpty() || ds.field(u"DAT_SANEM").isNull()) {
        ui::msg().show(TranslateLine(QStringLiteral("n_klprec"), QStringLiteral("PardCenuPrint"),
                                     QStringLiteral("Precei nav atrasta iepirkuma cena !!!")));
        return;
    }
    std::array<double, 10> piecen{};
    for (int i = 0; i < 10; ++i)
        piecen[size_t(i)] = pgkSkaitlis(w, QStringLiteral("PIECEN%1").arg(i + 1));
    const double pvn = pgkSkaitlis(w, QStringLiteral("NODOKLIS"));
    const auto cenas = CenasNoIepirkuma(ds.field(u"CENABEZPVN").asDouble(), piecen, pvn);
    for (int i = 0; i < 10; ++i) {
        if (!cenas[size_t(i)]) continue;
        w->KartesLauki.value(QStringLiteral("PARDCENA%1").arg(i + 1))
            ->setText(core::shortestText(*cenas[size_t(i)]));
        w->shPardBEZ[i + 1]->setText(w->BezPvnRadit(CenaBezPvnTeksts(*cenas[size_t(i)], pvn)));
    }
}

void TPrecesGrupuKomandas::dtDatumsLidzChange() {
    if (m_pilda || !w->KarteAtverta) return;
    w->KartesLauki.value(QStringLiteral("DERDIENAS"))
        ->setText(QString::number(DerigumaDienas(w->dtDatumsLidz->date(), core::today())));
}

bool TPrecesGrupuKomandas::eventFilter(QObject* o, QEvent* e) {
    if (o == w->cmbGrupa && e->type() == QEvent::FocusIn) cmbPRECGRUPEnter();
    return QObject::eventFilter(o, e);
}

void TPrecesGrupuKomandas::cmbPRECGRUPEnter() {
    QComboBox* g = w->cmbGrupa;
    const QVariant bija = g->currentData();
    izpildit("cmbPRECGRUPEnter", [&] {
        db::Query q(pgkDb(w->Sesija), QStringLiteral("SELECT ISN, GNOS FROM N_PRGRUP ORDER BY GNOS"));
        // the card keeps its group while the box is filled again
        const QSignalBlocker b(g);
        g->clear();
        for (q.open(); !q.eof(); q.next())
            g->addItem(q.field(1).asString(), q.field(0).asInt64());
        g->setCurrentIndex(g->findData(bija));
    });
}

void TPrecesGrupuKomandas::DERDIENASExit() {
    if (!w->KarteAtverta) return;
    const int dienas = int(pgkSkaitlis(w, QStringLiteral("DERDIENAS")));
    m_pilda = true;
    w->dtDatumsLidz->setDate(DerigumaDatums(dienas, core::today()));
    m_pilda = false;
}

// ---- kits tab

void TPrecesGrupuKomandas::veidotKomplektus() {
    tabKomplekti = new QWidget(w->Lappuses);
    tabKomplekti->setObjectName(QStringLiteral("tabKomplekti"));
    w->Lappuses->addTab(tabKomplekti, QStringLiteral("Komplekti"));
    auto* l = new QVBoxLayout(tabKomplekti);
    auto* forma = new QFormLayout;
    l->addLayout(forma);
    const auto lauks = [this](const char* vards) {
        auto* e = new QLineEdit(tabKomplekti);
        e->setObjectName(QLatin1String(vards));
        return e;
    };
    Artikuls = lauks("Artikuls");
    shNosaukums = lauks("shNosaukums");
    shNosaukums->setReadOnly(true);
    Skaits = lauks("Skaits");
    Cena = lauks("Cena");
    forma->addRow(QStringLiteral("Zovade artikuls"), Artikuls);
    forma->addRow(QStringLiteral("nosaukums"), shNosaukums);
    forma->addRow(QStringLiteral("Skaits"), Skaits);
    forma->addRow(QStringLiteral("Cena"), Cena);
    auto* pogas = new QHBoxLayout;
    l->addLayout(pogas);
    btAddKomplekts = pgkPoga(tabKomplekti, pogas, "btAddKomplekts", QStringLiteral("Pievienot sarakstam"));
    BitBtn6 = pgkPoga(tabKomplekti, pogas, "BitBtn6", QStringLiteral("Dzēst no saraksta"));
    pogas->addStretch(1);
    lstKomplekti = new QListWidget(tabKomplekti);
    lstKomplekti->setObjectName(QStringLiteral("lstKomplekti"));
    QFont f(QStringLiteral("Monospace"));
    f.setStyleHint(QFont::TypeWriter);
    lstKomplekti->setFont(f);
    l->addWidget(lstKomplekti, 1);
    KOMPLNELIKT = new QCheckBox(QStringLiteral("Pavadzīmē neievietot komplekta virsrakstu"), tabKomplekti);
    KOMPLNELIKT->setObjectName(QStringLiteral("KOMPLNELIKT"));
    l->addWidget(KOMPLNELIKT);
    auto* apaksa = new QHBoxLayout;
    l->addLayout(apaksa);
    btSaveKomplekti = pgkPoga(tabKomplekti, apaksa, "btSaveKomplekti", QStringLiteral("&Saglabāt"));
    apaksa->addStretch(1);
    connect(Artikuls, &QLineEdit::editingFinished, this, [this] { ArtikulsExit(); });
    connect(btAddKomplekts, &QPushButton::clicked, this, [this] { btAddKomplektsClick(); });
    connect(BitBtn6, &QPushButton::clicked, this, [this] { BitBtn6Click(); });
    connect(btSaveKomplekti, &QPushButton::clicked, this, [this] { btSaveKomplektiClick(); });
}

void TPrecesGrupuKomandas::tabKomplektiShow() {
    w->SagatavotZovadeKarti();
    lstKomplekti->clear();
    const bool ir = w->KarteAtverta;
    btSaveKomplekti->setEnabled(ir && (w->TiesLabotZovade || (w->TiesJaunaPrece && w->Karte.jauna)));
    if (!ir) return;
    KOMPLNELIKT->setChecked(w->Karte.t(QStringLiteral("KOMPLNELIKT")) == QLatin1String("T"));
    izpildit("tabKomplektiShow", [this] {
        const KomplektuSaraksts s =
            KomplektuRindas(pgkDb(w->Sesija), w->Karte.t(QStringLiteral("KOMPLEKTI")));
        lstKomplekti->addItems(s.rindas);
        if (!s.kluda.isEmpty()) ui::msg().show(s.kluda);
    });
}

void TPrecesGrupuKomandas::ArtikulsExit() {
    shNosaukums->clear();
    if (Artikuls->text().isEmpty()) return;
    izpildit("ArtikulsExit", [this] {
        const auto p = MekletKomplektaPreci(pgkDb(w->Sesija), Artikuls->text());
        if (!p) {
            ui::msg().show(TranslateLine(QStringLiteral("n_klprec"), QStringLiteral("ArtikulsExit"),
                                         QStringLiteral("Prece nav atrasta !!!")));
            return;
        }
        KomplektaPrece = p->isn;
        shNosaukums->setText(p->gnos);
    });
}

void TPrecesGrupuKomandas::btAddKomplektsClick() {
    if (shNosaukums->text().isEmpty()) {
        ui::msg().show(TranslateLine(QStringLiteral("o_parpav"), QStringLiteral("SertifIMEI2"),
                                     QStringLiteral("Nav izvēlēta prece !!!")));
        return;
    }
    const double skaits = core::parseNumber(Skaits->text().trimmed()).value_or(0);
    if (skaits == 0) {
        ui::msg().show(TranslateLine(QStringLiteral("n_klprec"), QStringLiteral("btAddKomplektsClick1"),
                                     QStringLiteral("Nav ievadīts skaits !!!")));
        return;
    }
    const QString atslega = QString::number(KomplektaPrece),
                  skaitsTeksts = core::shortestText(skaits, core::decimalSeparator());
    const QString kluda = KomplektaRindasKluda(atslega, skaitsTeksts, Cena->text());
    if (!kluda.isEmpty()) {
        ui::msg().show(kluda);
        return;
    }
    lstKomplekti->addItem(
        KomplektaRinda(atslega, Artikuls->text(), Cena->text(), skaitsTeksts, shNosaukums->text()));
    for (QLineEdit* e : {Artikuls, shNosaukums, Skaits, Cena})
        e->clear();
}

void TPrecesGrupuKomandas::BitBtn6Click() {
    delete lstKomplekti->currentItem();
}

void TPrecesGrupuKomandas::btSaveKomplektiClick() {
    if (!w->KarteAtverta) return;
    QStringList rindas;
    for (int i = 0; i < lstKomplekti->count(); ++i)
        rindas << lstKomplekti->item(i)->text();
    w->Karte.set(QStringLiteral("KOMPLEKTI"), KomplektiTeksts(rindas));
    w->Karte.set(QStringLiteral("KOMPLNELIKT"),
                 KOMPLNELIKT->isChecked() ? QStringLiteral("T") : QStringLiteral("F"));
    izpildit("btSaveKomplektiClick", [this] { w->SaveInN_KLPREC(); });
}

// ---- extra information tab

void TPrecesGrupuKomandas::veidotPapildusZinas() {
    tabPapildusZinas = new QWidget(w->Lappuses);
    tabPapildusZinas->setObjectName(QStringLiteral("tabPapildusZinas"));
    w->Lappuses->addTab(tabPapildusZinas, QStringLiteral("Pap.ziņas"));
    auto* l = new QVBoxLayout(tabPapildusZinas);
    l->addWidget(new QLabel(QStringLiteral("Komentārs :"), tabPapildusZinas));
    KOMENTARS = new QPlainTextEdit(tabPapildusZinas);
    KOMENTARS->setObjectName(QStringLiteral("KOMENTARS"));
    l->addWidget(KOMENTARS, 1);
    shPrecKomMaxgarums = new QLabel(tabPapildusZinas);
    shPrecKomMaxgarums->setObjectName(QStringLiteral("shPrecKomMaxgarums"));
    l->addWidget(shPrecKomMaxgarums);
    auto* apaksa = new QHBoxLayout;
    l->addLayout(apaksa);
    btSavePapZinas = pgkPoga(tabPapildusZinas, apaksa, "btSavePapZinas", QStringLiteral("&Saglabāt"));
    apaksa->addStretch(1);
    connect(KOMENTARS, &QPlainTextEdit::textChanged, this, [this] {
        if (!m_pilda) RaditKomentaraGarumu();
    });
    connect(btSavePapZinas, &QPushButton::clicked, this, [this] { btSavePapZinasClick(); });
}

void TPrecesGrupuKomandas::tabPapildusZinasShow() {
    w->SagatavotZovadeKarti();
    const bool ir = w->KarteAtverta;
    btSavePapZinas->setEnabled(ir && (w->TiesLabotZovade || (w->TiesJaunaPrece && w->Karte.jauna)));
    izpildit("tabPapildusZinasShow", [this] {
        KomentaraMaxGarums = int(db::scalar<qint64>(
            pgkDb(w->Sesija), QStringLiteral("SELECT FIRST 1 COALESCE(PRECKOMENTGARUMS, 0) FROM N_ISI2"), {},
            0));
    });
    m_pilda = true;
    KOMENTARS->setPlainText(ir ? w->Karte.t(QStringLiteral("KOMENTARS")) : QString());
    m_pilda = false;
    RaditKomentaraGarumu();
}

void TPrecesGrupuKomandas::RaditKomentaraGarumu() {
    shPrecKomMaxgarums->setText(KomentaraGarumaTeksts(KOMENTARS->toPlainText(), KomentaraMaxGarums));
}

void TPrecesGrupuKomandas::btSavePapZinasClick() {
    if (!w->KarteAtverta) return;
    const QString teksts = KOMENTARS->toPlainText();
    const QString kluda =
        KomentaraGarumaKluda(teksts, KomentaraMaxGarums, w->Sesija.ZOVADE_DB && w->Sesija.ZOVADE_DB->utf8());
    if (!kluda.isEmpty()) {
        ui::msg().show(kluda);
        return;
    }
    w->Karte.set(QStringLiteral("KOMENTARS"), teksts);
    izpildit("btSavePapZinasClick", [this] { w->SaveInN_KLPREC(); });
}

void TPrecesGrupuKomandas::Preugrupaipieirt1Click() {
    const qint64 grupa = w->GrupasAtslega();
    const int prece = w->dati.SqlBrowN_KLPREC.isEmpty() ? 0 : w->dati.SqlBrowN_KLPREC.field(u"ISN").asInt();
    if (grupa <= 0 || prece <= 0) return;
    if (ui::msg().ask(
            TranslateLine(
                QStringLiteral("n_klprec"), QStringLiteral("ReversaisPVNQ1"),
                QStringLiteral(
                    "Vai tiešām vēlaties šai preču grupai piešķirt Reversā PVN pazīmi no šīs zovade ?")),
            TranslateLine(QStringLiteral("n_klprec"), QStringLiteral("ReversaisPVNQ2"),
                          QStringLiteral("REVERSĀ PVN PAZĪME")),
            ui::Yes | ui::No, ui::No) != ui::Yes)
        return;
    PrecesKomandasDarbs(w->Sesija, "Preugrupaipieirt1Click", [&] {
        PieskirtGrupaiReversoPVN(w->Sesija, *w->Sesija.ZOVADE_DB, int(grupa), prece,
                                 w->dati.SqlBrowN_KLPREC.field(u"GNOS").asString());
        ui::msg().show(TranslateLine(QStringLiteral("PrecesGrupuKomandas"), QStringLiteral("Processveikts1"),
                                     QStringLiteral("Process veikts !!!")));
    });
}
