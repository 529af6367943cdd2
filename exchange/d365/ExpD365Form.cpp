#include "exchange/d365/ExpD365Form.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/data/Valodas.h"
#include "common/logi/Izskats.h"
#include "common/logi/TulkotLogu.h"
#include "exchange/d365/D365Cenas.h"
#include "exchange/d365/D365Dokumenti.h"
#include "exchange/d365/D365Klasifikatori.h"
#include "exchange/d365/D365Sortiments.h"
#include "exchange/d365/D365Sutisana.h"
#include "platform/core/Clock.h"
#include "platform/db/Query.h"
#include "platform/ui/Busy.h"
#include "platform/ui/FieldSpec.h"
#include "platform/ui/Messages.h"
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
TExpD365* g_ExpD365 = nullptr;

void aizpilditKlientus(QComboBox* k, db::Connection& c, const char* karogs) {
    db::Query q(c,
                QStringLiteral("SELECT ISN, GNOS FROM N_KLIENT WHERE %1 = 'T' ORDER BY GNOS")
                    .arg(QLatin1String(karogs)),
                &c.shared());
    for (q.open(); !q.eof(); q.next())
        k->addItem(q.field(1).asString(), q.field(0).asInt());
    k->setCurrentIndex(-1);
}

int izvele(const QComboBox* k) {
    return k->currentIndex() < 0 ? 0 : k->currentData().toInt();
}

void iestatitIzveli(QComboBox* k, const std::optional<int>& isn) {
    k->setCurrentIndex(isn ? k->findData(*isn) : -1);
}
} // namespace

TExpD365::TExpD365(QWidget* owner, SesijasVide vide)
    : ui::Form(owner, QStringLiteral("ExpD365")), m_vide(std::move(vide)) {
    setWindowTitle(QStringLiteral("D365 datu apmaiņa"));
    Http.connectTimeoutSeconds = 180;
    Http.totalTimeoutSeconds = 360;
    auto* v = new QVBoxLayout(this);
    pgLappuses = new QTabWidget(this);
    pgLappuses->setObjectName(QStringLiteral("pgLappuses"));
    v->addWidget(pgLappuses);
    auto* tab = new QWidget(pgLappuses);
    tab->setObjectName(QStringLiteral("tabDatuApmaina"));
    pgLappuses->addTab(tab, QStringLiteral("Datu apmaina"));
    auto* g = new QGridLayout(tab);
    const auto rinda = [&](int r, const char* vards, const char* etikete) {
        auto* e = new QLineEdit(tab);
        e->setObjectName(QString::fromLatin1(vards));
        e->setMinimumWidth(460);
        auto* l = new QLabel(QString::fromUtf8(etikete), tab);
        l->setBuddy(e);
        g->addWidget(l, r, 0);
        g->addWidget(e, r, 1, 1, 2);
        ui::enterMovesOn(e);
        return e;
    };
    const D365Iestatijumi noklusejums;
    edLoginHttps = rinda(0, "edLoginHttps", "Login Https:");
    edLoginHttps->setText(noklusejums.LoginHttps);
    edLoginHttps->setToolTip(noklusejums.LoginHttps);
    edRESTHttps = rinda(1, "edRESTHttps", "REST Https:");
    edRESTHttps->setText(noklusejums.RESTHttps);
    edRESTHttps->setToolTip(noklusejums.RESTHttps);
    edClientID = rinda(2, "edClientID", "Klienta ID:");
    edSecretKey = rinda(3, "edSecretKey", "Slēptā atslēga:");
    edSecretKey->setEchoMode(QLineEdit::Password);
    chkToJsonFile = new QCheckBox(QStringLiteral("Saņemot datus veidot JSON failus"), tab);
    chkToJsonFile->setObjectName(QStringLiteral("chkToJsonFile"));
    g->addWidget(chkToJsonFile, 4, 1, 1, 2);
    const auto saraksts = [&](int r, const char* vards, const char* etikete) {
        auto* k = new QComboBox(tab);
        k->setObjectName(QString::fromLatin1(vards));
        k->setMaxVisibleItems(20);
        k->setMinimumWidth(300);
        auto* l = new QLabel(QString::fromUtf8(etikete), tab);
        l->setBuddy(k);
        g->addWidget(l, r, 0);
        g->addWidget(k, r, 1);
        return k;
    };
    cmbKlientiPiegadat = saraksts(5, "cmbKlientiPiegadat", "Invent.piegādātājs");
    cmbKlientiPircejs = saraksts(6, "cmbKlientiPircejs", "Invent.pircējs");
    auto* pogas = new QHBoxLayout;
    btGETDatuApmaina = new QPushButton(QStringLiteral("GET Datu apmaiņa"), tab);
    btGETDatuApmaina->setObjectName(QStringLiteral("btGETDatuApmaina"));
    btPOSTDatuApmaina = new QPushButton(QStringLiteral("POST Datu apmaiņa"), tab);
    btPOSTDatuApmaina->setObjectName(QStringLiteral("btPOSTDatuApmaina"));
    pogas->addWidget(btGETDatuApmaina);
    pogas->addWidget(btPOSTDatuApmaina);
    pogas->addStretch();
    g->addLayout(pogas, 7, 1, 1, 2);
    g->setRowStretch(8, 1);
    g->setColumnStretch(2, 1);

    auto* statuss = new QWidget(pgLappuses);
    statuss->setObjectName(QStringLiteral("tabStatuss"));
    pgLappuses->addTab(statuss, QStringLiteral("Statuss"));
    auto* sv = new QVBoxLayout(statuss);
    lstProcess = new QListWidget(statuss);
    lstProcess->setObjectName(QStringLiteral("lstProcess"));
    sv->addWidget(lstProcess);

    auto* apaksa = new QHBoxLayout;
    apaksa->addStretch();
    btClose = new QPushButton(QStringLiteral("Aizvērt"), this);
    btClose->setObjectName(QStringLiteral("btClose"));
    apaksa->addWidget(btClose);
    v->addLayout(apaksa);

    connect(btGETDatuApmaina, &QPushButton::clicked, this, [this] { btGETDatuApmainaClick(); });
    connect(btPOSTDatuApmaina, &QPushButton::clicked, this, [this] { btPOSTDatuApmainaClick(); });
    connect(btClose, &QPushButton::clicked, this, &QWidget::close);

    TranslateForm(this);
    // both runs write what the service sends or the sent marks: grey for whom the exchange refuses
    for (QPushButton* b : {btGETDatuApmaina, btPOSTDatuApmaina})
        b->setEnabled(VarRakstit(m_vide.lietotajs, RakstitajaVeids::D365, Darbiba::Labot));
    // the lists are read once: clients added later appear after the program starts again
    aizpilditKlientus(cmbKlientiPircejs, *m_vide.c, "PIRCEJS");
    aizpilditKlientus(cmbKlientiPiegadat, *m_vide.c, "PIEGADAT");
    m_iestatijumi = LasitD365Iestatijumus();
    edLoginHttps->setText(m_iestatijumi.LoginHttps);
    edRESTHttps->setText(m_iestatijumi.RESTHttps);
    edClientID->setText(m_iestatijumi.ClientID);
    edSecretKey->setText(m_iestatijumi.SecretKey);
    // a missing supplier value ends the reading there: neither list gets a choice
    iestatitIzveli(cmbKlientiPiegadat, m_iestatijumi.InventPiegadatajs);
    iestatitIzveli(cmbKlientiPircejs, m_iestatijumi.InventPircejs);
    UzstaditFontu(this);
    // the default service address is long: it is shown whole
    for (QLineEdit* e : {edLoginHttps, edRESTHttps})
        e->setMinimumWidth(qMax(460, e->fontMetrics().horizontalAdvance(e->text()) + 24));
}

TExpD365::~TExpD365() = default;

bool TExpD365::closing() {
    return true;
}

D365Iestatijumi TExpD365::iestatijumi() const {
    D365Iestatijumi i = m_iestatijumi;
    i.LoginHttps = edLoginHttps->text();
    i.RESTHttps = edRESTHttps->text();
    i.ClientID = edClientID->text();
    i.SecretKey = edSecretKey->text();
    i.InventPiegadatajs = izvele(cmbKlientiPiegadat);
    i.InventPircejs = izvele(cmbKlientiPircejs);
    return i;
}

void TExpD365::SaveSettings() {
    SaglabatD365Iestatijumus(iestatijumi());
}

void TExpD365::AddStatus(const QString& teksts) {
    if (lstProcess->count() > 3000) delete lstProcess->takeItem(0);
    const QDateTime t = core::now();
    const QString rinda = t.date().toString(QStringLiteral("dd.MM")) + QLatin1Char('-') +
                          t.time().toString(QStringLiteral("HH:mm:ss")) + QLatin1Char(' ') + teksts;
    lstProcess->addItem(rinda.left(200));
    if (rinda.size() > 200) lstProcess->addItem(rinda.mid(200));
    lstProcess->setCurrentRow(lstProcess->count() - 1);
    lstProcess->repaint();
}

D365Vide TExpD365::vide() {
    D365Vide v;
    v.c = m_vide.c;
    v.http = Http;
    v.oauth = m_oauth;
    v.oauth.tokenUrl = edLoginHttps->text();
    v.oauth.clientId = edClientID->text();
    v.oauth.clientSecret = edSecretKey->text();
    v.restAdrese = edRESTHttps->text();
    v.uznemums = m_iestatijumi.Uznemums;
    v.jsonFaili = chkToJsonFile->isChecked();
    v.failuMape = m_vide.izvadesMape;
    v.sodien = core::today();
    v.lietotajs = m_vide.lietotajs;
    v.firma = m_vide.firma;
    v.gaita = m_gaita;
    v.status = [this](const QString& t) { AddStatus(t); };
    v.suknis = [this] {
        ui::pump();
        if (suknis) suknis();
    };
    return v;
}

int TExpD365::GetAccessToken() {
    const auto tukss = [](QLineEdit* e, const char* zina, bool fokuss) {
        if (!e->text().isEmpty()) return false;
        ui::msg().show(QString::fromUtf8(zina));
        if (fokuss) e->setFocus();
        return true;
    };
    if (tukss(edLoginHttps, "Nav ievadīta Login Https adrese !!!", true) ||
        tukss(edRESTHttps, "Nav ievadīta REST Https adrese !!!", true) ||
        tukss(edClientID, "Nav ievadīts klienta ID !!!", false) ||
        tukss(edSecretKey, "Nav ievadīta slēptā atslēga !!!", false))
        return -1;
    // the secret and the token travel only over https (plain http to this machine's stand-in only)
    for (QLineEdit* e : {edLoginHttps, edRESTHttps})
        if (!D365DrosaAdrese(e->text())) {
            ui::msg().show(QStringLiteral("Adresei jābūt https:// adresei !!!"));
            e->setFocus();
            return -1;
        }
    try {
        SaveSettings();
    } catch (const std::exception& e) {
        // settings that cannot be written stop the run before anything is sent
        ui::msg().show(QString::fromUtf8(e.what()));
        return -1;
    }
    D365Vide v = vide();
    const int r = D365GetAccessToken(v);
    m_oauth = v.oauth;
    if (r != 0) m_oauth.clearToken();
    return r;
}

int TExpD365::GETDatuApmaina() {
    D365Vide v = vide();
    const std::function<int()> soli[] = {
        [&] { return GetVirselVendors(v); },  [&] { return GetVirselCustomers(v); },
        [&] { return GetCategories(v); },     [&] { return GetVirselProducts(v); },
        [&] { return GetPrices(v); },         [&] { return GetPurchPrices(v); },
        [&] { return GetPromoPeriod(v); },    [&] { return GetPromoPeriodA(v); },
        [&] { return GetPurchaseOrders(v); }, [&] { return GetStoreSales(v); },
        [&] { return GetTransfers(v); },      [&] { return GetSortiments(v); },
        [&] { return GetVENDGR(v); },
    };
    for (const auto& s : soli) {
        v.Suknis();
        if (s() != 0) return -1;
    }
    return 0;
}

int TExpD365::POSTDatuApmaina() {
    D365Vide v = vide();
    D365SutisanasAtlase a;
    a.inventPiegadatajs = izvele(cmbKlientiPiegadat);
    a.inventPircejs = izvele(cmbKlientiPircejs);
    a.atgriezumuKlients = m_iestatijumi.AtgriezumuKlients;
    return D365PostDatuApmaina(v, a);
}

void TExpD365::skrejiens(bool get) {
    // a run is not started inside another: both would share the one token and the documents chosen
    ui::JobGuard sargs(m_strada);
    if (!sargs.acquired()) return;
    if (!VarRakstit(m_vide.lietotajs, RakstitajaVeids::D365, Darbiba::Labot)) {
        AddStatus(AtteikumaZina(RakstitajaVeids::D365, Darbiba::Labot));
        return;
    }
    if (izvele(cmbKlientiPiegadat) == 0) {
        ui::msg().show(TranslateLine(QStringLiteral("ExpD365"), QStringLiteral("Skrejiens1"),
                                     QStringLiteral("Nav izvēlēts piegādātājs !!!")));
        cmbKlientiPiegadat->setFocus();
        return;
    }
    if (izvele(cmbKlientiPircejs) == 0) {
        ui::msg().show(QStringLiteral("Nav izvēlēts pircējs !!!"));
        cmbKlientiPircejs->setFocus();
        return;
    }
    btGETDatuApmaina->setEnabled(false);
    btPOSTDatuApmaina->setEnabled(false);
    struct Atjaunot {
        TExpD365* w;
        ~Atjaunot() {
            w->btGETDatuApmaina->setEnabled(true);
            w->btPOSTDatuApmaina->setEnabled(true);
        }
    } atjaunot{this};
    if (GetAccessToken() != 0) return;
    try {
        // a long job that can be stopped between two records or documents
        const bool beigts = ui::runJob(
            this, windowTitle(),
            [&](ui::IProgress& gaita) {
                m_gaita = &gaita;
                struct Atlaist {
                    ui::IProgress*& g;
                    ~Atlaist() { g = nullptr; }
                } atlaist{m_gaita};
                if (get)
                    GETDatuApmaina();
                else
                    POSTDatuApmaina();
            },
            ui::ShowJob::WhenLong);
        if (!beigts) AddStatus(QStringLiteral("Pārtraukts"));
    } catch (const std::exception& e) {
        // what the operations do not handle themselves ends the run with its line
        AddStatus(QStringLiteral("Kļūda datu apmaiņā. Paziņojums :\n") + QString::fromUtf8(e.what()));
    }
}

void TExpD365::btGETDatuApmainaClick() {
    skrejiens(true);
}

void TExpD365::btPOSTDatuApmainaClick() {
    skrejiens(false);
}

TExpD365* GetExpD365(QWidget* owner, const SesijasVide& vide) {
    if (!g_ExpD365) {
        g_ExpD365 = new TExpD365(owner, vide);
        QObject::connect(g_ExpD365, &QObject::destroyed, [] { g_ExpD365 = nullptr; });
    }
    return g_ExpD365;
}

bool IrExpD365() {
    return g_ExpD365 != nullptr;
}
