/*
 * Shows the shop's settings and, by button, takes its paid orders in over the web service. The
 * button runs the parameter check and then the receipt, which reads the order list and, for each
 * order not yet in, fetches the order, its customer and, for an unknown buyer, the delivery
 * address. The parsed answers go to the import, which writes each order as a save of its own. The
 * start number field carries the state between runs: it is kept in the registry, read at the start
 * of a receipt and moved on at its end.
 */
#include "exchange/prestashop/WWWPrestaShopForm.h"
#include "common/data/DarbaSledzene.h"
#include "common/data/Kludas.h"
#include "common/data/Valodas.h"
#include "common/data/WebImporti.h"
#include "common/logi/Izskats.h"
#include "common/logi/TulkotLogu.h"
#include "exchange/prestashop/PrestaShopDati.h"
#include "platform/core/Error.h"
#include "platform/core/HiddenSecrets.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/Busy.h"
#include "platform/ui/FieldSpec.h"
#include "platform/ui/Messages.h"
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <climits>
#include <optional>

namespace {

// Set by GetWWWPrestaShop and set back to null by the window's destroyed signal, so it does not
// point at a deleted window.
TWWWPrestaShop* WWWPrestaShop = nullptr;

const SavienotajaIeeja kPasutijumi{"ReceivePasutijumi",
                                   "Nepilda pasūtījumu saņmšanu - pildās cits process",
                                   "Sāk pasūtījumu saņemšanu ...",
                                   "LastReceive",
                                   "Pasūtījumi saņemti !!!",
                                   "Pasūtījumu saņemti"};

} // namespace

// The shop has no right of its own (its menu item is ADMIN's alone): its settings are columns of the
// system settings' row, written under that window's right.
TWWWPrestaShop::TWWWPrestaShop(QWidget* owner, SesijasVide vide)
    : TSavienotajaLogs(owner, QStringLiteral("WWWPrestaShop"), QStringLiteral("TWWWPrestaShop"),
                       QStringLiteral("WWWPrestaShop"), RakstitajaVeids::SistemasIestatisana, std::move(vide),
                       300) {
    setWindowTitle(QStringLiteral("Datu apmaiņa ar Prestashop"));
    // The inner brackets add the minimize and system menu buttons first; the mask then takes the
    // maximize button away whatever flags the base window had set.
    setWindowFlags((windowFlags() | Qt::WindowMinimizeButtonHint | Qt::WindowSystemMenuHint) &
                   ~Qt::WindowMaximizeButtonHint);
    auto* g = new QGridLayout(tabSutisana);
    g->setVerticalSpacing(3);
    edFTPVieta = iestatijumuLauks(g, "edFTPVieta", QStringLiteral("WEB adrese  :"), 0);
    edFTPVieta->setPlaceholderText(QStringLiteral("https://veikals.lv"));
    // Measured in the field's own font, with 40 pixels to spare, so that a full shop address can
    // be read without scrolling.
    edFTPVieta->setMinimumWidth(
        edFTPVieta->fontMetrics().horizontalAdvance(QStringLiteral("https://veikals.example.lv")) + 40);
    edFTPUserName = iestatijumuLauks(g, "edFTPUserName", QStringLiteral("Lietotāja ID :"), 1, 0, true);
    nodaluRinda(g, QStringLiteral("Pasūt./atlik. nodaļa :"), 2);
    edPasutSakumaNr =
        iestatijumuLauks(g, "edPasutSakumaNr", QStringLiteral("Pasūtījums saņemt sākot no :"), 3);
    // Stands until a stored number is read; lasitRegistru leaves it alone when the registry key
    // cannot be opened.
    edPasutSakumaNr->setText(QStringLiteral("1"));
    // the window has no timer: its schedule is only kept
    QWidget* grafs = pasutijumuGrafiks();
    grafs->hide();
    g->addWidget(grafs, 4, 0, 1, 3);
    g->addLayout(ieejuPogas({{&btSanemt, "btSanemt", QStringLiteral("Pasūtījumu datu saņemšana"),
                              [this] { ReceivePasutijumi(); }}}),
                 5, 0, 1, 3);
    g->setRowStretch(6, 1);
    g->setColumnStretch(2, 1);
    // Ties the settings' columns to their fields. It has to follow the making of the fields,
    // because their pointers are copied into the list here. The department's column has no line
    // edit, hence the null.
    pabeigtIzveidi({{"PRESTASHOP_HTTP", edFTPVieta},
                    {"PRESTASHOP_CLIENTID", edFTPUserName},
                    {"E_SHOP_ISNODALA_IN", nullptr}});
}

TWWWPrestaShop::~TWWWPrestaShop() {
    // Called here and not left to the base destructor: once this body is over, a virtual call no
    // longer reaches this class's rakstitRegistru, and the fields' values would not be written
    // through it.
    saglabatAizverot();
}

void TWWWPrestaShop::lasitRegistru() {
    reg::RegKey r;
    if (!r.openKey(registraCels(), false)) return;
    lasitGrafikus(r);
    QString nr;
    // A value that cannot be read as text must not keep the window from opening; like a missing or
    // empty one it ends as "1".
    try {
        if (r.valueExists(QStringLiteral("PasutSakumaNr")))
            nr = r.readString(QStringLiteral("PasutSakumaNr"));
    } catch (const reg::Error&) {
        nr.clear();
    }
    edPasutSakumaNr->setText(nr.isEmpty() ? QStringLiteral("1") : nr);
}

void TWWWPrestaShop::rakstitRegistru() {
    reg::RegKey r;
    if (!r.openKey(registraCels(), true)) return;
    rakstitGrafikus(r);
    // The text is kept as typed, even when it is no number; ParbaudaParametrus judges it before a
    // run uses it.
    r.writeString(QStringLiteral("PasutSakumaNr"), edPasutSakumaNr->text());
}

// Stops at the first bad setting and returns its negative code, 1 when all are in order. The
// receipt relies on it having passed, above all for the start number.
int TWWWPrestaShop::ParbaudaParametrus() {
    if (edFTPVieta->text().isEmpty())
        return Neiztur(-1, "WWWWooCommerce", "ParbaudaParametrus1", "Nav ievadīta WEB adrese !!!");
    if (edFTPUserName->text().isEmpty())
        return Neiztur(-2, "WWWWooCommerce", "ParbaudaParametrus2", "Nav ievadīta WEB atslēga !!!");
    if (nodala() == 0) return Neiztur(-6, "Parcenosana", "BtSaveClick3", "Nav ievadīta nodaļa/noliktava !!!");
    // Nine digits at most, so the largest, 999999999, fits an int and the receipt's toInt cannot
    // overflow. Blanks around the number are trimmed both here and there.
    static const QRegularExpression vesels(QStringLiteral("^[0-9]{1,9}$"));
    if (!vesels.match(edPasutSakumaNr->text().trimmed()).hasMatch())
        return Neiztur(-7, "TWWWPrestaShop", "ParbaudaParametrus7",
                       "Sākuma numuram jābūt veselam skaitlim !!!");
    return 1;
}

bool TWWWPrestaShop::ReceivePasutijumi() {
    // Ieeja gets the check and the work as two separate steps, with the texts of this entry; its
    // result is the button's result.
    return Ieeja(
        kPasutijumi, [this] { return ParbaudaParametrus(); }, {}, [this] { ReceivePasutijumiPrestaShop(); });
}

// Sends the key with each request and does not look at the address itself: a caller must have
// passed the address through DrosaAdrese or the link through savejais first. Status 0 means no
// HTTP answer came and is reported here; an error status such as 404 is returned without a
// message, for the caller to judge. For a key "ABC" the header carries the base64 of "ABC:", which
// is "QUJDOg==".
net::HttpResponse TWWWPrestaShop::pieprasit(const QString& url, const char* atslega, const char* latviski) {
    net::HttpClient http;
    http.caFile = caFails;
    http.totalTimeoutSeconds = 180;
    // the web-service key is the user name of basic authentication, with an empty password
    const net::HttpResponse r =
        http.get(url, {},
                 {{QStringLiteral("Authorization"),
                   QStringLiteral("Basic ") +
                       QString::fromLatin1((edFTPUserName->text() + QLatin1Char(':')).toUtf8().toBase64())}});
    if (r.status == 0) {
        // The transport's error text may quote the request, so the key is taken out before the
        // text goes to the error log and the window.
        const QString kluda = core::hideSecrets(r.error, {edFTPUserName->text()});
        const QString zina = TranslateLine(QStringLiteral("TWWWPrestaShop"), QLatin1String(atslega),
                                           QString::fromUtf8(latviski)) +
                             kluda;
        MyErrorHandle(*m_vide.c, m_vide.lietotajs.LietotajaVards,
                      QStringLiteral("TWWWPrestaShop::ReceivePasutijumiPrestaShop"), zina);
        ProcesaZinojums(zina);
    }
    return r;
}

void TWWWPrestaShop::ReceivePasutijumiPrestaShop() {
    StatusBar1->setText(QStringLiteral("Pasūtījumi..."));
    const QString adrese = edFTPVieta->text().trimmed();
    // Asked before the first request, since that one already carries the key.
    if (!DrosaAdrese(adrese)) {
        Neizdevas(QStringLiteral("WEB adresei jāsākas ar https:// - pasūtījumi netika saņemti"));
        return;
    }
    // a receipt that did not read the shop's list leaves its run mark where it was
    const auto nesanemti = [this](const char* atslega, const char* kapec, const QStringList& vertibas = {}) {
        // Two translations, one inside the other: the reason is translated with its own values
        // first and then put in the place of %1 in the common sentence.
        Neizdevas(TranslateLine(QStringLiteral("TWWWPrestaShop"), QStringLiteral("PasutijumiNesanemti"),
                                QStringLiteral("Pasūtījumi netika saņemti: %1"),
                                {TranslateLine(QStringLiteral("TWWWPrestaShop"), QLatin1String(atslega),
                                               QString::fromUtf8(kapec), vertibas)}));
    };
    // a link of an answer is fetched only at the shop's own address, so the key goes nowhere else
    const auto savejais = [&](const QString& saite) {
        // The closing slash belongs to the comparison, so a host whose name merely begins like the
        // shop's does not match. An empty link, from an element without one, does not match
        // either. Case and scheme count: a shop that links to itself under another spelling has
        // those orders left out.
        const QString bez = adrese.endsWith(QLatin1Char('/')) ? adrese.chopped(1) : adrese;
        return saite.startsWith(bez + QLatin1Char('/'));
    };
    const net::HttpResponse s =
        pieprasit(adrese + QStringLiteral("/api/orders"), "ReceivePasutijumiPrestaShopM1",
                  "Kļūda ielasot pasūtījumus no PrestaShop. Paziņojums :\n");
    // The cause was already told by pieprasit; here only the run's own outcome is set.
    if (s.status == 0) {
        nesanemti("BezAtbildes", "savienojums ar veikalu neizdevās");
        return;
    }
    if (s.status != 200) {
        ProcesaZinojums(QStringLiteral("Kļūda %1 ielasot pasūtījumus").arg(s.status));
        nesanemti("KludasStatuss", "veikals atbildēja ar kļūdu %1", {QString::number(s.status)});
        return;
    }
    // a list that is no XML (a proxy's page, a cut answer) would read as no orders and move the start number
    if (!LasitPrestaShopXml(s.body).veikala()) {
        ProcesaZinojums(QStringLiteral("Pasūtījumu saraksta atbilde nav XML - pasūtījumi netika saņemti"));
        nesanemti("NavPasutijumuSaraksts", "veikala atbilde nav pasūtījumu saraksts");
        return;
    }
    PrestaShopIestatijumi iest;
    iest.nodala = nodala();
    iest.nokPvn = m_vide.firma.DEF_PVN;
    // The same cut text serves the "taken in before" check and the import record. Cutting it in
    // one place only would make long addresses miss their own records.
    iest.veikals = adrese.left(200);
    const int sakums = edPasutSakumaNr->text().trimmed().toInt();
    // INT_MAX in neimportets means no order was left behind; augstakais begins at the start
    // number, so an empty list leaves the field's number as it was.
    int augstakais = sakums, neimportets = INT_MAX, ierakstiti = 0;
    // the orders looked at, and those of them the shop's answers or the writing did not let in
    int skatiti = 0, nenolasiti = 0;
    // Two grades of not taken in: palika only holds the start number back, for orders unpaid or
    // not reached after a stop, while netika also counts the order as failed for the closing
    // message.
    const auto palika = [&](int id) { neimportets = qMin(neimportets, id); };
    const auto netika = [&](int id) {
        palika(id);
        ++nenolasiti;
    };
    // the check "taken in before" and the write under one lock: two workstations reading the same orders
    // make one order of each, the second is told
    std::optional<DarbaSledzene> slegs;
    // The optional lets the lock be taken inside the try and still live to the end of the method,
    // over all the orders.
    try {
        slegs.emplace(*m_vide.c, m_vide.lietotajs.LietotajaVards,
                      ImportaDarbaVeids(QStringLiteral("PRESTASHOP")),
                      QStringLiteral("PrestaShop pasūtījumu saņemšana"));
    } catch (const core::Error& e) {
        ProcesaZinojums(e.message());
        return;
    }
    const QList<PrestaShopSarakstaRinda> saraksts = PrestaShopSaraksts(s.body);
    gaita().setRange(int(saraksts.size()));
    bool apturets = false;
    for (const PrestaShopSarakstaRinda& p : saraksts) {
        // Skips instead of ending the loop, because the order of the list is not relied on; the
        // lowest and highest ids are likewise worked out by qMin and qMax.
        if (p.id < sakums) continue;
        // a stop falls between two orders, each written whole; the orders not looked at stay for the next run
        if (apturets || gaita().cancelled()) {
            apturets = true;
            // The loop goes on after a stop just to pass each remaining id through here, so the
            // lowest of them holds the start number back wherever it stands in the list.
            palika(p.id);
            continue;
        }
        gaita().step();
        ++skatiti;
        augstakais = qMax(augstakais, p.id);
        // Asked before any further request, so an order already in costs no fetch. It does not
        // hold the start number back.
        if (PrestaShopJauIr(*m_vide.c, iest.veikals, p.id)) {
            StatusBar1->setText(QStringLiteral("Pasūtījums %1 jau bija ieimportēts").arg(p.id));
            continue;
        }
        if (!savejais(p.saite)) {
            ProcesaZinojums(
                QStringLiteral("Pasūtījuma %1 adrese nav šī veikala adresē - netika ielasīts").arg(p.id));
            netika(p.id);
            continue;
        }
        const net::HttpResponse o = pieprasit(p.saite, "ReceivePasutijumiPrestaShopM2",
                                              "Kļūda ielasot pasūtījuma datus no PrestaShop. Paziņojums :\n");
        if (o.status != 200) {
            netika(p.id);
            continue;
        }
        const PrestaShopXml pas = LasitPrestaShopXml(o.body);
        if (!pas.veikala()) {
            ProcesaZinojums(QStringLiteral("Pasūtījuma %1 atbilde nav XML - netika ielasīts").arg(p.id));
            netika(p.id);
            continue;
        }
        const QString stavoklis = pas.teksts(QStringLiteral("current_state")).trimmed();
        // State 5 is the paid one, as the message below says. Other states are no failure: the
        // order waits and is asked about again at the next run.
        if (stavoklis != QLatin1String("5")) {
            ProcesaZinojums(QStringLiteral("Pasūtījums Nr %1 datums %2 statuss nav Apmaksāts(5), bet ir %3")
                                .arg(p.id)
                                .arg(pas.teksts(QStringLiteral("delivery_date")), stavoklis));
            palika(p.id);
            continue;
        }
        ProcesaZinojums(QStringLiteral("Saņem datus no pasūtījuma Nr %1").arg(p.id));
        // The customer is found by the link on the order's id_customer element; without one the
        // text is empty and savejais refuses it.
        const QString pircejaSaite = pas.saites.value(QStringLiteral("id_customer"));
        if (!savejais(pircejaSaite)) {
            ProcesaZinojums(
                QStringLiteral("Pasūtījuma %1 klienta adrese nav šī veikala adresē - netika ielasīts")
                    .arg(p.id));
            netika(p.id);
            continue;
        }
        const net::HttpResponse k = pieprasit(pircejaSaite, "ReceivePasutijumiPrestaShopM3",
                                              "Kļūda ielasot klienta datus no PrestaShop. Paziņojums :\n");
        if (k.status != 200) {
            netika(p.id);
            continue;
        }
        const PrestaShopXml pircejs = LasitPrestaShopXml(k.body);
        // read as no e-mail, a broken answer would make a buyer of nothing
        if (!pircejs.veikala()) {
            ProcesaZinojums(
                QStringLiteral("Pasūtījuma %1 klienta atbilde nav XML - netika ielasīts").arg(p.id));
            netika(p.id);
            continue;
        }
        // Looked up anew for each order: when two orders of one new customer come in the same run,
        // the first makes the client and the second finds it.
        const int klients = PrestaShopKlients(*m_vide.c, pircejs.teksts(QStringLiteral("email")));
        PrestaShopXml adr;
        // The address serves only to make a new client's card, so for a known client the request
        // is spared. A foreign link or a failed request leaves adr empty and does not hold the
        // order up.
        if (klients <= 0) {
            const QString a = pas.saites.value(QStringLiteral("id_address_delivery"));
            if (savejais(a)) {
                const net::HttpResponse ar =
                    pieprasit(a, "ReceivePasutijumiPrestaShopM4",
                              "Kļūda ielasot klienta adreses datus no PrestaShop. Paziņojums :\n");
                if (ar.status == 200) adr = LasitPrestaShopXml(ar.body);
            }
        }
        try {
            ImportetPrestaShopPasutijumu(*m_vide.c, m_vide.lietotajs, p.id, pas, pircejs, adr, klients, iest);
            // Counted after the call returns, that is after the commit. An error leaves nothing of
            // this order, and the loop goes on with the next.
            ++ierakstiti;
        } catch (const core::Error& e) {
            ProcesaZinojums(
                QStringLiteral("Pasūtījums %1 netika ierakstīts: %2")
                    .arg(p.id)
                    .arg(ImportaKludasTeksts(*m_vide.c, m_vide.lietotajs.LietotajaVards,
                                             QStringLiteral("PrestaShop pasūtījumu imports"), e)));
            netika(p.id);
        }
    }
    // an order not taken in this time (not paid yet, or a request failed) is looked at again next time
    edPasutSakumaNr->setText(QString::number(neimportets != INT_MAX ? neimportets : augstakais));
    ProcesaZinojums(QStringLiteral("Pasūtījumi ierakstīti %1").arg(ierakstiti));
    // Comes after the start number is set and the count told, so a stopped run has both in place
    // already.
    if (apturets) gaita().check();
    // the list was read: the run is marked, the orders it could not read or write counted
    if (nenolasiti > 0)
        IzdevasDaleji(TranslateLine(QStringLiteral("TWWWPrestaShop"),
                                    QStringLiteral("PasutijumiNeierakstiti"),
                                    QStringLiteral("Pasūtījumi saņemti, netika ierakstīti %1 no %2"),
                                    {QString::number(nenolasiti), QString::number(skatiti)}));
}

TWWWPrestaShop* GetWWWPrestaShop(QWidget* owner, const SesijasVide& vide) {
    // Owner and session count at the first call only; later calls return the window already there,
    // with the session it was made on.
    if (!WWWPrestaShop) {
        WWWPrestaShop = new TWWWPrestaShop(owner, vide);
        QObject::connect(WWWPrestaShop, &QObject::destroyed, [] { WWWPrestaShop = nullptr; });
    }
    return WWWPrestaShop;
}

bool IrWWWPrestaShop() {
    // Asks without making the window, unlike GetWWWPrestaShop.
    return WWWPrestaShop != nullptr;
}
