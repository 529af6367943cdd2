#include "reports/projekti/ProjektuFinVadibaForm.h"
#include "Klasifikatori/klasifikators/ProjektsForm.h"
#include "common/data/MainFormDati.h"
#include "common/data/Tiesibas.h"
#include "common/data/Valodas.h"
#include "common/helpers/Datumi.h"
#include "common/logi/Izskats.h"
#include "common/logi/TulkotLogu.h"
#include "platform/core/Clock.h"
#include "platform/core/Error.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Tree.h"
#include "reports/projekti/ProjektiDati.h"
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

TProjektuFinVadiba* ProjektuFinVadiba = nullptr;

namespace {

const QString Atslega = QStringLiteral("Software\\Tolvern\\Kalnavo\\ProjektuFinVadiba");
const QString Forma = QStringLiteral("ProjektuFinVadiba");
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

QString tiesibuKods() {
    return QString::number(ProjektaTiesibas);
}

} // namespace

TProjektuFinVadiba::TProjektuFinVadiba(QWidget* owner) : ui::Form(owner, QStringLiteral("ProjektuFinVadiba")) {
    setWindowTitle(QStringLiteral("Projektu finansu vadība"));
    keepOwnSize();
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
    laba->addWidget(periods);
    lbUzcenojums = new QLabel(tsProjekti);
    lbUzcenojums->setObjectName(QStringLiteral("lbUzcenojums"));
    laba->addWidget(lbUzcenojums);
    laba->addStretch();
    lapa->addLayout(laba, 1);
    PageControl1->addTab(tsProjekti, QStringLiteral("Projekti"));

    tsIzmaksuPiesaiste = new QWidget(PageControl1);
    tsIzmaksuPiesaiste->setObjectName(QStringLiteral("tsIzmaksuPiesaiste"));
    auto* pIzk = new QVBoxLayout(tsIzmaksuPiesaiste);
    auto* pPeriods = new QGroupBox(QStringLiteral("Laika periods"), tsIzmaksuPiesaiste);
    pPeriods->setObjectName(QStringLiteral("gbPiesaistesPeriods"));
    auto* ppl = new QHBoxLayout(pPeriods);
    PiesaisteDatumsNo = datums(pPeriods, QStringLiteral("PiesaisteDatumsNo"));
    PiesaisteDatumsLidz = datums(pPeriods, QStringLiteral("PiesaisteDatumsLidz"));
    ppl->addWidget(PiesaisteDatumsNo);
    ppl->addWidget(PiesaisteDatumsLidz);
    pIzk->addWidget(pPeriods);
    pIzk->addStretch();
    PageControl1->addTab(tsIzmaksuPiesaiste, QStringLiteral("Izmaksu piesaiste"));
    PageControl1->setCurrentWidget(tsProjekti);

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
            if (r.valueExists(QStringLiteral("Height")) && r.valueExists(QStringLiteral("Width"))) {
                const int h = r.readInteger(QStringLiteral("Height")), w = r.readInteger(QStringLiteral("Width"));
                if (h > 0 && w > 0) resize(w, h);
            }
        }
    }

    connect(btNew, &QPushButton::clicked, this, &TProjektuFinVadiba::btNewClick);
    connect(btNewSub, &QPushButton::clicked, this, &TProjektuFinVadiba::btNewSubClick);
    connect(btEdit, &QPushButton::clicked, this, &TProjektuFinVadiba::btEditClick);
    connect(btDelete, &QPushButton::clicked, this, &TProjektuFinVadiba::btDeleteClick);
    connect(trProjekti, &QTreeWidget::currentItemChanged, this, [this] { ParrekinatProjektu(); });
    connect(DatumsNo, &QDateEdit::dateChanged, this, [this] { ParrekinatProjektu(); });
    connect(DatumsLidz, &QDateEdit::dateChanged, this, [this] { ParrekinatProjektu(); });
    connect(PageControl1, &QTabWidget::currentChanged, this, [this] {
        ParrekinatProjektu();
        if (PageControl1->currentWidget() != tsIzmaksuPiesaiste) return;
        const QTreeWidgetItem* m = trProjekti->currentItem();
        setWindowTitle(m ? QStringLiteral("Projektu finansu vadība. Projekts :") + m->text(0)
                         : QStringLiteral("Projektu finansu vadība"));
    });
    trProjekti->mayRename = [this](QTreeWidgetItem*) {
        if (DrikstLabot) return true;
        ui::msg().show(TranslateLine(Forma, QStringLiteral("trProjektiEditing"),
                                     QStringLiteral("Jums projekta labošana nav atļauta !!!")));
        return false;
    };
    trProjekti->renamed = [this](QTreeWidgetItem* m, const QString& teksts) {
        // the node keeps the typed text either way
        if (!ProjektsParsaukt(c(), MainFormDati->LietotajaVards, ui::Tree::key(m), teksts))
            ui::msg().show(TranslateLine(QStringLiteral("n_klprec"), QStringLiteral("TreeView1Edited1"),
                                         QStringLiteral("Ieraksts nav atrasts !!!")));
    };
    trProjekti->dropped = [this](QTreeWidgetItem* vilktais, QTreeWidgetItem* merkis, ui::Tree::DropZone z) {
        trProjektiEndDrag(vilktais, merkis, z == ui::Tree::DropZone::Text);
    };
    if (MainFormDati && MainFormDati->ZOVADE_DB) TranslateForm(this);
}

TProjektuFinVadiba::~TProjektuFinVadiba() {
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

db::Connection& TProjektuFinVadiba::c() const {
    return *MainFormDati->ZOVADE_DB;
}

void TProjektuFinVadiba::created() {
    UzstaditFontu(this);
}

void TProjektuFinVadiba::activated() {
    const Lietotajs& l = MainFormDati->LietotajaDati();
    DrikstLabot = IrTiesibas(l, tiesibuKods(), 1);
    DrikstJaunu = IrTiesibas(l, tiesibuKods(), 2);
    DrikstDzest = IrTiesibas(l, tiesibuKods(), 3);
    if (trProjekti->topLevelItemCount() == 0) IeladetProjektuKoku();
    IestatitPogas();
    Getn_projekts(this);
}

void TProjektuFinVadiba::resizeEvent(QResizeEvent* e) {
    ui::Form::resizeEvent(e);
    for (QWidget* w : ui::openForms())
        if (w != this && w->objectName() == QLatin1String("MainForm")) {
            IestatitFormasAugstumu(this, w->height(), w->width(), w->y());
            break;
        }
}

qint64 TProjektuFinVadiba::TekosaisProjekts() const {
    return ui::Tree::key(trProjekti->currentItem());
}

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
    const QSignalBlocker klusu(trProjekti);
    trProjekti->clear();
    for (const ProjektaMezgls& p : ProjektuKoks(c())) {
        QTreeWidgetItem* vecaks = p.vecaks == 0 ? nullptr : trProjekti->findKey(p.vecaks);
        if (p.vecaks != 0 && !vecaks) continue;
        jaunsMezgls(p.isn, p.vecaks, p.nosaukums, vecaks);
    }
    if (trProjekti->topLevelItemCount() > 0) trProjekti->setCurrentItem(trProjekti->topLevelItem(0));
    ParrekinatProjektu();
}

void TProjektuFinVadiba::IestatitPogas() {
    const bool irMezgls = trProjekti->topLevelItemCount() > 0;
    btNew->setEnabled(DrikstJaunu);
    btNewSub->setEnabled(irMezgls && DrikstJaunu);
    btEdit->setEnabled(irMezgls && DrikstLabot);
    btDelete->setEnabled(irMezgls && DrikstDzest);
}

void TProjektuFinVadiba::AtjaunotProjektaNosaukumu() {
    QTreeWidgetItem* m = trProjekti->currentItem();
    if (!m) return;
    if (const auto n = ProjektaNosaukums(c(), ui::Tree::key(m))) m->setText(0, *n);
    trProjekti->viewport()->update();
}

void TProjektuFinVadiba::raditKarti(qint64 isn, QTreeWidgetItem* mezgls) {
    Tn_projekts* k = Getn_projekts(this);
    k->IerakstaIsn = int(isn);
    QString teksts = mezgls->text(0);
    k->NosaukumaTeksts = &teksts;
    k->showModal(this);
    k->NosaukumaTeksts = nullptr;
    mezgls->setText(0, teksts);
}

void TProjektuFinVadiba::btNewClick() {
    if (!DrikstJaunu) return;
    const QString nos = QStringLiteral("Jauns projekts");
    const qint64 isn = ProjektsJauns(c(), 0, nos);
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
    const qint64 isn = ProjektsJauns(c(), v, nos);
    jaunsMezgls(isn, v, nos, vecaks);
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
    if (m->childCount() > 0 || ProjektaDzesanasSkerslis(c(), isn) == DzesanasSkerslis::Apaksprojekti) {
        ui::msg().show(TranslateLine(Forma, QStringLiteral("btDeleteClick1"),
                                     QStringLiteral("Dzēst nedrīkst, dotajam projektam ir apakšprojekti !!!")));
        return;
    }
    const QString jautajums = TranslateLine(QStringLiteral("Parcenosana"), QStringLiteral("BtDeleteClick4"),
                                            QStringLiteral("Vai tiešām vēlaties dzēst šo ierakstu ?")) +
                              QLatin1Char(' ') + m->text(0).trimmed();
    const QString virsraksts = TranslateLine(QStringLiteral("AgentiSar"), QStringLiteral("btDeleteClickQ1"),
                                             QStringLiteral("DZĒŠANAS PAZIŅOJUMS"));
    if (ui::msg().ask(jautajums, virsraksts, ui::Yes | ui::No, ui::No) != ui::Yes) return;
    try {
        ProjektsDzest(c(), isn);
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

void TProjektuFinVadiba::trProjektiEndDrag(QTreeWidgetItem* vilktais, QTreeWidgetItem* merkis, bool uzTeksta) {
    if (!DrikstJaunu) {
        ui::msg().show(TranslateLine(Forma, QStringLiteral("trProjektiEndDrag1"),
                                     QStringLiteral("Jums nav tiesības pārvietot projektus !!!")));
        return;
    }
    if (!vilktais || !merkis) return;
    const qint64 isn = ui::Tree::key(vilktais), merka = ui::Tree::key(merkis);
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
    const auto nos = ProjektaNosaukums(c(), isn);
    if (!nos) {
        ui::msg().show(TranslateLine(QStringLiteral("n_klprec"), QStringLiteral("TreeView1Edited1"),
                                     QStringLiteral("Ieraksts nav atrasts !!!")));
    } else {
        const QString jautajums =
            TranslateLine(QStringLiteral("n_klprec"), QStringLiteral("TreeView1Edited1Q1"),
                          QStringLiteral("Vai tiešām vēlaties pārvietot")) +
            QLatin1Char(' ') + *nos + QLatin1Char(' ') +
            TranslateLine(QStringLiteral("Tn_klientEdit"), QStringLiteral("TreeView1EditedQ2"), QStringLiteral("zem")) +
            QLatin1Char(' ') + merkis->text(0).trimmed() + QStringLiteral(" ?");
        if (ui::msg().ask(jautajums, QString(), ui::Yes | ui::No, ui::No) == ui::Yes) {
            ProjektsParvietot(c(), isn, merka);
            // a drop on the indentation stores the same parent; the tree shows it there once reloaded
            if (uzTeksta) {
                trProjekti->moveNode(vilktais, merkis);
                vilktais->setData(0, ui::Tree::ParentRole, merka);
            }
        }
    }
    ParrekinatProjektu();
}

void TProjektuFinVadiba::ParrekinatProjektu() {
    const qint64 isn = TekosaisProjekts();
    ProjektaSaraksts = isn ? ProjektaApakskoks(c(), isn, {0}) : QList<qint64>{0};
}

TProjektuFinVadiba* GetProjektuFinVadiba(QWidget* owner) {
    return ui::getOrCreate(ProjektuFinVadiba, owner);
}
