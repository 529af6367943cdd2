#include "exchange/feeds/LatakkoImportsForm.h"
#include "common/data/Tiesibas.h"
#include "common/data/Valodas.h"
#include "common/logi/Izskats.h"
#include "common/logi/TulkotLogu.h"
#include "platform/core/Clock.h"
#include "platform/core/Error.h"
#include "platform/db/Query.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/Busy.h"
#include "platform/ui/FieldSpec.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Messages.h"
#include "platform/ui/RadioGroup.h"
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>
#include <optional>

namespace {

TLatakkoImports* LatakkoImports = nullptr;

QString Atslega() {
    return reg::root() + QStringLiteral("\\LatakkoImports");
}

const char* const kPrefiksi[] = {"LA-", "RZ-", "EG-"};

QString sarakstaTeksts(const QListWidget* l) {
    QString t;
    for (int i = 0; i < l->count(); ++i)
        t += l->item(i)->text() + QLatin1Char('\n');
    return t;
}

// A timer's run shows no box: what would have been one goes to the process log.
class ZinojumiSarakstam : public ui::IMessages {
public:
    explicit ZinojumiSarakstam(TLatakkoImports* w) : m_w(w), m_ieprieks(&ui::msg()) { ui::setMessages(this); }
    ~ZinojumiSarakstam() override { ui::setMessages(m_ieprieks == this ? nullptr : m_ieprieks); }
    void show(const QString& text, const QString&, ui::Icon) override {
        m_w->ProcesaZinojums(QString(text).replace(QLatin1Char('\n'), QLatin1Char(' ')));
    }
    ui::Btn ask(const QString& text, const QString& title, int, ui::Btn deflt, ui::Icon icon) override {
        show(text, title, icon);
        return deflt;
    }

private:
    TLatakkoImports* m_w;
    ui::IMessages* m_ieprieks;
};

QLineEdit* lauks(QWidget* p, const char* vards, const QString& teksts = {}) {
    auto* e = new QLineEdit(teksts, p);
    e->setObjectName(QLatin1String(vards));
    ui::enterMovesOn(e);
    return e;
}

QPushButton* poga(QWidget* p, const char* vards, const char* teksts) {
    auto* b = new QPushButton(QString::fromUtf8(teksts), p);
    b->setObjectName(QLatin1String(vards));
    b->setAutoDefault(false);
    return b;
}

ui::RadioGroup* uzcenojums(QWidget* p, const char* vards) {
    auto* r = new ui::RadioGroup(p, QLatin1String(vards), QStringLiteral("Uzcenojums"),
                                 {QStringLiteral("EUR"), QStringLiteral("%")}, 2);
    r->setItemIndex(0);
    return r;
}

} // namespace

TLatakkoImports::TLatakkoImports(QWidget* owner, SesijasVide vide)
    : ui::Form(owner, QStringLiteral("LatakkoImports")), m_vide(std::move(vide)) {
    setWindowTitle(QStringLiteral("Imports no Latakko API"));
    auto* v = new QVBoxLayout(this);
    pgLapas = new QTabWidget(this);
    pgLapas->setObjectName(QStringLiteral("pgLapas"));
    v->addWidget(pgLapas);

    // tab "Dati": the buttons and the two check lists above, the feed list below
    auto* dati = new QWidget;
    dati->setObjectName(QStringLiteral("tabDati"));
    auto* dv = new QVBoxLayout(dati);
    splAugsa = new QSplitter(Qt::Vertical, dati);
    splAugsa->setObjectName(QStringLiteral("splAugsa"));
    dv->addWidget(splAugsa);
    pnlAugsa = new QWidget(splAugsa);
    pnlAugsa->setObjectName(QStringLiteral("pnlAugsa"));
    pnlAugsa->setMinimumHeight(241);
    auto* ah = new QHBoxLayout(pnlAugsa);
    auto* pogas = new QVBoxLayout;
    btLatakkoImports = poga(pnlAugsa, "btLatakkoImports", "Imports no Latakko API");
    btRiepuZonaImports = poga(pnlAugsa, "btRiepuZonaImports", "No RiepuZona XML");
    btEgzotikaImports = poga(pnlAugsa, "btEgzotikaImports", "No Egzotika XML");
    btImportTarvikStatusi = poga(pnlAugsa, "btImportTarvikStatusi", "No Tarvik statusus");
    btSave = poga(pnlAugsa, "btSave", "Saglabāt preču sarakstā");
    btReverss = poga(pnlAugsa, "btReverss", "Reverss");
    btClose = poga(pnlAugsa, "btClose", "Aizvērt");
    for (QPushButton* b :
         {btLatakkoImports, btRiepuZonaImports, btEgzotikaImports, btImportTarvikStatusi, btSave, btReverss})
        pogas->addWidget(b);
    pogas->addStretch();
    pogas->addWidget(btClose);
    ah->addLayout(pogas);
    splGrupas = new QSplitter(Qt::Horizontal, pnlAugsa);
    splGrupas->setObjectName(QStringLiteral("splGrupas"));
    auto* gbGrupas = new QGroupBox(QStringLiteral("Grupas"), splGrupas);
    gbGrupas->setObjectName(QStringLiteral("gbGrupas"));
    gbGrupas->setMinimumWidth(100);
    auto* gl = new QVBoxLayout(gbGrupas);
    chklGrupas = new QListWidget(gbGrupas);
    chklGrupas->setObjectName(QStringLiteral("chklGrupas"));
    gl->addWidget(chklGrupas);
    auto* gbIzmeri = new QGroupBox(QStringLiteral("Izmēri"), splGrupas);
    gbIzmeri->setObjectName(QStringLiteral("gbIzmeri"));
    auto* il = new QVBoxLayout(gbIzmeri);
    chklIzmeri = new QListWidget(gbIzmeri);
    chklIzmeri->setObjectName(QStringLiteral("chklIzmeri"));
    // four columns of sizes
    chklIzmeri->setFlow(QListView::TopToBottom);
    chklIzmeri->setWrapping(true);
    chklIzmeri->setResizeMode(QListView::Adjust);
    il->addWidget(chklIzmeri);
    ah->addWidget(splGrupas, 1);
    grdLatakkoImports = new ui::Grid(splAugsa, QStringLiteral("grdLatakkoImports"));
    pgLapas->addTab(dati, QStringLiteral("Dati"));

    // tab "Iestatījumi, process": the settings above the process log
    auto* iest = new QWidget;
    iest->setObjectName(QStringLiteral("tabIestatijumi"));
    auto* iv = new QVBoxLayout(iest);
    auto* augsa = new QHBoxLayout;
    auto* kreisa = new QVBoxLayout;
    chkAtlikumaFiltrs = new QCheckBox(QStringLiteral("Pieejamais daudzums > 2"), iest);
    chkAtlikumaFiltrs->setObjectName(QStringLiteral("chkAtlikumaFiltrs"));
    kreisa->addWidget(chkAtlikumaFiltrs);
    rdAutoProcess =
        new ui::RadioGroup(iest, QStringLiteral("rdAutoProcess"), QStringLiteral("Datu apmaiņas biežums"),
                           {QStringLiteral("Nesūtīt automātiski"), QStringLiteral("Vienu reizi dienā :")});
    rdAutoProcess->setItemIndex(0);
    kreisa->addWidget(rdAutoProcess);
    shSanemPlkst = lauks(iest, "shSanemPlkst", QStringLiteral("10:00"));
    kreisa->addWidget(shSanemPlkst);
    kreisa->addStretch();
    augsa->addLayout(kreisa);

    const auto grupa = [&](const char* vards, const char* virsraksts) {
        auto* g = new QGroupBox(QString::fromUtf8(virsraksts), iest);
        g->setObjectName(QLatin1String(vards));
        augsa->addWidget(g);
        return new QGridLayout(g);
    };
    const auto rinda = [](QGridLayout* g, int r, const char* teksts, QWidget* w) {
        auto* l = new QLabel(QString::fromUtf8(teksts), w->parentWidget());
        l->setBuddy(w);
        g->addWidget(l, r, 0);
        g->addWidget(w, r, 1);
    };
    QGridLayout* la = grupa("gbLatakko", "Latakko");
    QWidget* lp = la->parentWidget();
    edLatakkoUserName = lauks(lp, "edLatakkoUserName");
    edLatakkoParole = lauks(lp, "edLatakkoParole");
    edLatakkoParole->setEchoMode(QLineEdit::Password);
    cmbLatakkoAtlikumuPZ = new QComboBox(lp);
    cmbLatakkoAtlikumuPZ->setObjectName(QStringLiteral("cmbLatakkoAtlikumuPZ"));
    rdLatakkoPiecenojumaVeids = uzcenojums(lp, "rdLatakkoPiecenojumaVeids");
    edLatakkoPiecenojums = lauks(lp, "edLatakkoPiecenojums", QStringLiteral("15"));
    edHomulgacijas =
        lauks(lp, "edHomulgacijas", QStringLiteral(",N0,(*),AO,J,N1,MO,MO1,AO1,RO1,RO2,LR,MGT,MOE,N2,T0"));
    edLatakkoHTTP = lauks(lp, "edLatakkoHTTP");
    edLatakkoBildes = lauks(lp, "edLatakkoBildes");
    rinda(la, 0, "API lietotāja vārds :", edLatakkoUserName);
    rinda(la, 1, "API parole :", edLatakkoParole);
    rinda(la, 2, "Atlikumu pavadzīme :", cmbLatakkoAtlikumuPZ);
    la->addWidget(rdLatakkoPiecenojumaVeids, 3, 0);
    la->addWidget(edLatakkoPiecenojums, 3, 1);
    rinda(la, 4, "Homologāciju pārbaude :", edHomulgacijas);
    rinda(la, 5, "API adrese :", edLatakkoHTTP);
    rinda(la, 6, "Attēlu adrese :", edLatakkoBildes);

    QGridLayout* rz = grupa("gbRiepuZona", "RiepuZona");
    QWidget* rp = rz->parentWidget();
    edRiepuZonaUserName = lauks(rp, "edRiepuZonaUserName");
    edRiepuZonaParole = lauks(rp, "edRiepuZonaParole");
    edRiepuZonaParole->setEchoMode(QLineEdit::Password);
    cmbRiepuZonaAtlikumuPZ = new QComboBox(rp);
    cmbRiepuZonaAtlikumuPZ->setObjectName(QStringLiteral("cmbRiepuZonaAtlikumuPZ"));
    rdRiepuZonaPiecenojumaVeids = uzcenojums(rp, "rdRiepuZonaPiecenojumaVeids");
    edRiepuZonaPiecenojums = lauks(rp, "edRiepuZonaPiecenojums", QStringLiteral("15"));
    edRiepuZonaHTTP = lauks(rp, "edRiepuZonaHTTP");
    edTarvikHTTP = lauks(rp, "edTarvikHTTP");
    rinda(rz, 0, "Lietotāja vārds :", edRiepuZonaUserName);
    rinda(rz, 1, "Parole :", edRiepuZonaParole);
    rinda(rz, 2, "Atlikumu pavadzīme :", cmbRiepuZonaAtlikumuPZ);
    rz->addWidget(rdRiepuZonaPiecenojumaVeids, 3, 0);
    rz->addWidget(edRiepuZonaPiecenojums, 3, 1);
    rinda(rz, 4, "Plūsmas adrese :", edRiepuZonaHTTP);
    rinda(rz, 5, "Statusu serveris :", edTarvikHTTP);

    QGridLayout* eg = grupa("gbEgzotika", "Egzotika");
    QWidget* ep = eg->parentWidget();
    edEgzotikaHTTP = lauks(ep, "edEgzotikaHTTP");
    cmbEgzotikaAtlikumuPZ = new QComboBox(ep);
    cmbEgzotikaAtlikumuPZ->setObjectName(QStringLiteral("cmbEgzotikaAtlikumuPZ"));
    rdEgzotikaPiecenojumaVeids = uzcenojums(ep, "rdEgzotikaPiecenojumaVeids");
    edEgzotikaPiecenojums = lauks(ep, "edEgzotikaPiecenojums", QStringLiteral("15"));
    edHomulgacijasEgzotika = lauks(ep, "edHomulgacijasEgzotika",
                                   QStringLiteral("*,AO,J,N1,MO,MO1,AO1,RO1,RO2,MGT,MOE,T0,N0,(N0),(N1),J"));
    rinda(eg, 0, "HTTP links :", edEgzotikaHTTP);
    rinda(eg, 1, "Atlikumu pavadzīme :", cmbEgzotikaAtlikumuPZ);
    eg->addWidget(rdEgzotikaPiecenojumaVeids, 2, 0);
    eg->addWidget(edEgzotikaPiecenojums, 2, 1);
    rinda(eg, 3, "Homologāciju pārbaude :", edHomulgacijasEgzotika);
    iv->addLayout(augsa);
    lstProcess = new QListWidget(iest);
    lstProcess->setObjectName(QStringLiteral("lstProcess"));
    iv->addWidget(lstProcess, 1);
    pgLapas->addTab(iest, QStringLiteral("Iestatījumi, process"));

    DefinetSarakstu(cdsSaraksts);
    cdsSaraksts.open();
    cdsSaraksts.setDisplayFormat(u"NetPrice", QStringLiteral("0.00"));
    grdLatakkoImports->bind(cdsSaraksts, {{"ArticleText", "Nosaukums importa datos"},
                                          {"GNOS", "Izmainītais zovade nosaukums"},
                                          {"MainGroupId", "Grupas ID"},
                                          {"MainGroupName", "Grupas nosaukums"},
                                          {"ARTIKULS", "Artikuls"},
                                          {"PrecuGrupa", "Izmērs"},
                                          {"BrandName", "Ražotājs"},
                                          {"Sezona", "Sezona"},
                                          {"PARDCENA1", "1. pārd.cena"},
                                          {"NetPrice", "Net price"}});
    // goods already in the catalogue in money green
    grdLatakkoImports->textColour = [](const db::DataSet& ds, int row,
                                       const QString&) -> std::optional<QColor> {
        if (ds.value(row, u"IrKlasifikatora").toString() == QLatin1String("T")) return QColor(192, 220, 192);
        return std::nullopt;
    };

    connect(btSave, &QPushButton::clicked, this, [this] { btSaveClick(); });
    connect(btReverss, &QPushButton::clicked, this, [this] { btReverssClick(); });
    connect(btClose, &QPushButton::clicked, this, &QWidget::close);

    TranslateForm(this);
    lasitIestatijumus();
    IeladetGridSetup(grdLatakkoImports);
    pgLapas->setCurrentIndex(0);
    aizpilditPavadzimes();
    lasitIsi2();
    // the save rewrites goods and receiving waybills, the readers and the status import the
    // system-wide feed settings and every goods item's status: all need both rights to add
    const bool drikst = IrTiesibas(m_vide.lietotajs, QStringLiteral("00"), 2) &&
                        IrTiesibas(m_vide.lietotajs, QStringLiteral("11"), 2);
    for (QPushButton* b :
         {btSave, btLatakkoImports, btRiepuZonaImports, btEgzotikaImports, btImportTarvikStatusi})
        b->setEnabled(drikst);
    UzstaditFontu(this);
}

TLatakkoImports::~TLatakkoImports() {
    try {
        SaglabatIestatijumus();
        SaglabatGridSetup(grdLatakkoImports);
    } catch (const std::exception&) {
        // a settings file that cannot be written keeps the older values
    }
}

void TLatakkoImports::lasitIestatijumus() {
    reg::RegKey r;
    if (!r.openKey(Atslega(), false)) return;
    const auto teksts = [&](const char* v) {
        const QString n = QLatin1String(v);
        return r.valueExists(n) ? r.readString(n) : QString();
    };
    // a value that cannot be read keeps it and the rest of its group at the form's defaults
    const auto grupa = [&](const std::function<void()>& lasit) {
        try {
            lasit();
        } catch (const reg::Error&) {
        }
    };
    grupa([&] {
        const int h = r.readInteger(QStringLiteral("Height")), w = r.readInteger(QStringLiteral("Width"));
        const int augsa = qMax(241, r.readInteger(QStringLiteral("AugsaHeight")));
        const int grupas = qMax(100, r.readInteger(QStringLiteral("GrupasWidth")));
        const bool filtrs = r.readBool(QStringLiteral("AtlikumaFiltrs"));
        resize(w, h);
        splAugsa->setSizes({augsa, qMax(100, h - augsa)});
        splGrupas->setSizes({grupas, qMax(100, splGrupas->width() - grupas)});
        chkAtlikumaFiltrs->setChecked(filtrs);
    });
    grupa([&] {
        SavedGrupas = teksts("SavedGrupas");
        SavedIzmeri = teksts("SavedIzmeri");
    });
    const auto uzcen = [&](ui::RadioGroup* rd, QLineEdit* e, const char* veids, const char* vertiba) {
        grupa([&] {
            const int i = r.readInteger(QLatin1String(veids));
            const QString t = teksts(vertiba);
            rd->setItemIndex(qBound(0, i, 1));
            e->setText(t);
        });
    };
    uzcen(rdLatakkoPiecenojumaVeids, edLatakkoPiecenojums, "rdPiecenojumaVeids", "Piecenojums");
    uzcen(rdRiepuZonaPiecenojumaVeids, edRiepuZonaPiecenojums, "rdRiepuZonaPiecenojumaVeids",
          "RiepuZonaPiecenojums");
    uzcen(rdEgzotikaPiecenojumaVeids, edEgzotikaPiecenojums, "rdEgzotikaPiecenojumaVeids",
          "EgzotikaPiecenojums");
    grupa([&] { edHomulgacijas->setText(r.readString(QStringLiteral("Homulgacijas"))); });
    grupa([&] { edHomulgacijasEgzotika->setText(r.readString(QStringLiteral("HomulgacijasEgzotika"))); });
    grupa([&] {
        const int a = r.readInteger(QStringLiteral("AutoProcess"));
        const QString t = teksts("SanemPlkst");
        rdAutoProcess->setItemIndex(qBound(0, a, 1));
        shSanemPlkst->setText(t);
    });
    grupa([&] {
        edLatakkoBildes->setText(teksts("LatakkoBildesHTTP"));
        edRiepuZonaHTTP->setText(teksts("RiepuZonaHTTP"));
        edTarvikHTTP->setText(teksts("TarvikHTTP"));
    });
}

void TLatakkoImports::SaglabatIestatijumus() const {
    reg::RegKey r;
    r.openKey(Atslega(), true);
    r.writeInteger(QStringLiteral("Height"), height());
    r.writeInteger(QStringLiteral("Width"), width());
    r.writeInteger(QStringLiteral("AugsaHeight"), qMax(241, pnlAugsa->height()));
    r.writeInteger(QStringLiteral("GrupasWidth"), qMax(100, chklGrupas->parentWidget()->width()));
    r.writeBool(QStringLiteral("AtlikumaFiltrs"), chkAtlikumaFiltrs->isChecked());
    r.writeString(QStringLiteral("SavedGrupas"), SavedGrupas);
    r.writeString(QStringLiteral("SavedIzmeri"), SavedIzmeri);
    r.writeInteger(QStringLiteral("rdPiecenojumaVeids"), qMax(0, rdLatakkoPiecenojumaVeids->itemIndex()));
    r.writeString(QStringLiteral("Piecenojums"), edLatakkoPiecenojums->text());
    r.writeString(QStringLiteral("Homulgacijas"), edHomulgacijas->text());
    r.writeString(QStringLiteral("HomulgacijasEgzotika"), edHomulgacijasEgzotika->text());
    r.writeInteger(QStringLiteral("AutoProcess"), qMax(0, rdAutoProcess->itemIndex()));
    r.writeString(QStringLiteral("SanemPlkst"), shSanemPlkst->text());
    r.writeInteger(QStringLiteral("rdRiepuZonaPiecenojumaVeids"),
                   qMax(0, rdRiepuZonaPiecenojumaVeids->itemIndex()));
    r.writeString(QStringLiteral("RiepuZonaPiecenojums"), edRiepuZonaPiecenojums->text());
    r.writeInteger(QStringLiteral("rdEgzotikaPiecenojumaVeids"),
                   qMax(0, rdEgzotikaPiecenojumaVeids->itemIndex()));
    r.writeString(QStringLiteral("EgzotikaPiecenojums"), edEgzotikaPiecenojums->text());
    r.writeString(QStringLiteral("LatakkoBildesHTTP"), edLatakkoBildes->text());
    r.writeString(QStringLiteral("RiepuZonaHTTP"), edRiepuZonaHTTP->text());
    r.writeString(QStringLiteral("TarvikHTTP"), edTarvikHTTP->text());
}

void TLatakkoImports::aizpilditPavadzimes() {
    for (QComboBox* c : {cmbLatakkoAtlikumuPZ, cmbRiepuZonaAtlikumuPZ, cmbEgzotikaAtlikumuPZ}) {
        c->clear();
        c->addItem(QString(), 0);
    }
    db::Query q(*m_vide.c,
                QStringLiteral(
                    "SELECT O_PAVADZ.ISN, O_PAVADZ.NR_PAVADZ, O_PAVADZ.DAT_PAVADZ, N_KLIENT.GNOS AS KLIENTS "
                    "FROM O_PAVADZ JOIN N_KLIENT ON O_PAVADZ.ISKLIENT = N_KLIENT.ISN "
                    "ORDER BY O_PAVADZ.DAT_PAVADZ DESC, O_PAVADZ.NR_PAVADZ"));
    for (q.open(); !q.eof(); q.next()) {
        const QString t = q.field(1).asString() + QLatin1Char(' ') +
                          q.field(2).asDate().toString(QStringLiteral("dd.MM.yyyy")) + QLatin1Char(' ') +
                          q.field(3).asString();
        for (QComboBox* c : {cmbLatakkoAtlikumuPZ, cmbRiepuZonaAtlikumuPZ, cmbEgzotikaAtlikumuPZ})
            c->addItem(t, q.field(0).asInt());
    }
}

void TLatakkoImports::lasitIsi2() {
    db::Query q(*m_vide.c,
                QStringLiteral("SELECT FIRST 1 LATAKKO_CLIENTID, LATAKKO_SECRETKEY, LATAKKO_ISPAVADZ, "
                               "RIEPUZONA_CLIENTID, RIEPUZONA_PASSWORD, RIEPUZONA_ISPAVADZ, EGZOTIKA_HTTP, "
                               "EGZOTIKA_ISPAVADZ, LATAKKO_HTTP FROM N_ISI2"));
    q.open();
    if (q.eof()) return;
    const auto izvelet = [](QComboBox* c, int isn) { c->setCurrentIndex(qMax(0, c->findData(isn))); };
    edLatakkoUserName->setText(q.field(0).asString());
    edLatakkoParole->setText(q.field(1).asString());
    izvelet(cmbLatakkoAtlikumuPZ, q.field(2).asInt());
    edRiepuZonaUserName->setText(q.field(3).asString());
    edRiepuZonaParole->setText(q.field(4).asString());
    izvelet(cmbRiepuZonaAtlikumuPZ, q.field(5).asInt());
    edEgzotikaHTTP->setText(q.field(6).asString());
    izvelet(cmbEgzotikaAtlikumuPZ, q.field(7).asInt());
    edLatakkoHTTP->setText(q.field(8).asString());
}

AtlikumuPavadzimes TLatakkoImports::pavadzimes() const {
    return {cmbLatakkoAtlikumuPZ->currentData().toInt(), cmbRiepuZonaAtlikumuPZ->currentData().toInt(),
            cmbEgzotikaAtlikumuPZ->currentData().toInt()};
}

void TLatakkoImports::ProcesaZinojums(const QString& teksts, bool aizvietotPedejo) {
    if (lstProcess->count() > 3000) delete lstProcess->takeItem(0);
    const QDateTime t = core::now();
    const QString rinda = t.toString(QStringLiteral("dd.MM")) + QLatin1Char('-') +
                          t.toString(QStringLiteral("HH:mm:ss")) + QLatin1Char(' ') + teksts;
    if (aizvietotPedejo && lstProcess->count() > 0) {
        lstProcess->item(lstProcess->count() - 1)->setText(rinda.left(200));
    } else {
        lstProcess->addItem(rinda.left(200));
        if (rinda.size() > 200) lstProcess->addItem(rinda.mid(200));
    }
    lstProcess->setCurrentRow(lstProcess->count() - 1);
    lstProcess->repaint();
}

void TLatakkoImports::SaglabatAtzimetas(const QString& prefikss) {
    if (chklGrupas->count() == 0 || !sarakstaTeksts(chklGrupas).contains(prefikss)) return;
    const auto tirit = [&](QString& s) {
        const QString zime = QLatin1Char('|') + prefikss;
        for (qsizetype p = s.indexOf(zime); p >= 0; p = s.indexOf(zime)) {
            const qsizetype beigas = s.indexOf(QLatin1Char('|'), p + 1);
            s = s.left(p) + (beigas < 0 ? QString() : s.mid(beigas + 1));
        }
    };
    tirit(SavedGrupas);
    tirit(SavedIzmeri);
    for (int i = 0; i < chklGrupas->count(); ++i)
        if (chklGrupas->item(i)->checkState() == Qt::Checked)
            SavedGrupas += QLatin1Char('|') + chklGrupas->item(i)->text() + QLatin1Char('|');
    for (int i = 0; i < chklIzmeri->count(); ++i)
        if (chklIzmeri->item(i)->checkState() == Qt::Checked)
            SavedIzmeri += QLatin1Char('|') + chklIzmeri->item(i)->text() + QLatin1Char('|');
}

void TLatakkoImports::DzestPrefiksaVienumus(const QString& prefikss, QListWidget* saraksts) {
    for (int i = saraksts->count() - 1; i >= 0; --i)
        if (saraksts->item(i)->text().startsWith(prefikss)) delete saraksts->takeItem(i);
}

void TLatakkoImports::btReverssClick() {
    for (int i = 0; i < chklIzmeri->count(); ++i) {
        QListWidgetItem* it = chklIzmeri->item(i);
        it->setCheckState(it->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    }
}

void TLatakkoImports::closeEvent(QCloseEvent* e) {
    for (const char* p : kPrefiksi)
        SaglabatAtzimetas(QLatin1String(p));
    ui::Form::closeEvent(e);
}

bool TLatakkoImports::btSaveClick() {
    if (m_strada) {
        ProcesaZinojums(QStringLiteral("Nepilda saglabāšanu - pildās cits process"));
        return false;
    }
    m_strada = true;
    struct Beigas {
        bool& s;
        ~Beigas() { s = false; }
    } beigas{m_strada};
    SaglabasanasIevade iev;
    iev.pavadzimes = pavadzimes();
    iev.defPvn = m_vide.firma.DEF_PVN;
    iev.latakkoBildes = edLatakkoBildes->text().trimmed();
    iev.neizdevusies = Neizdevusies;
    const std::vector<SarakstaIeraksts> saraksts = LasitSarakstu(cdsSaraksts);
    bool izdevas = false;
    try {
        const bool pabeigts = ui::runJob(this, btSave->text(), [&](ui::IProgress& gaita) {
            SaglabatSarakstu(
                *m_vide.c, m_vide.lietotajs, iev, saraksts,
                [this](const QString& t, bool aizvietot) { ProcesaZinojums(t, aizvietot); }, gaita);
        });
        if (!pabeigts) {
            ProcesaZinojums(QStringLiteral("Pārtraukts"));
            return false;
        }
        izdevas = true;
    } catch (const core::Error& e) {
        ProcesaZinojums(e.message());
        ui::msg().show(e.message());
        return false;
    }
    cdsSaraksts.first();
    reg::RegKey r;
    r.openKey(Atslega(), true);
    r.writeDateTime(QStringLiteral("LastReceive"), core::now());
    return izdevas;
}

bool TLatakkoImports::DienasApmaina() {
    ZinojumiSarakstam kluss(this);
    return btSaveClick();
}

TLatakkoImports* GetLatakkoImports(QWidget* owner, const SesijasVide& vide) {
    if (!LatakkoImports) {
        LatakkoImports = new TLatakkoImports(owner, vide);
        QObject::connect(LatakkoImports, &QObject::destroyed, [] { LatakkoImports = nullptr; });
    }
    return LatakkoImports;
}
