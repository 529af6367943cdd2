/*
 * Runs the exchange with a Shopify shop from one window: sending groups and goods, sending stock
 * and prices, receiving orders. Each entry hands its texts, the settings check and a worker to
 * Ieeja; the worker first has the address checked by drosa, then reads or stores data through the
 * functions of ShopifyDati.h and talks to the shop through pieprasit. An item the shop does not
 * take is logged and counted while the loop goes on, and the closing report is made once from
 * those counts. Address, keys and options are read from the window's controls.
 */
#include "exchange/shopify/WWWShopifyForm.h"
#include "common/data/Kludas.h"
#include "common/data/LietotajaAizsardziba.h"
#include "common/data/Valodas.h"
#include "common/logi/Izskats.h"
#include "common/logi/TulkotLogu.h"
#include "common/stock/Atlikumi.h"
#include "exchange/shopify/ShopifyDati.h"
#include "platform/core/Error.h"
#include "platform/core/HiddenSecrets.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/Busy.h"
#include "platform/ui/DatePicker.h"
#include "platform/ui/FieldSpec.h"
#include "platform/ui/Messages.h"
#include "platform/ui/RadioGroup.h"
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// The one live window, null while there is none. Menu, buttons and jobs share it, so they also
// share the settings in its fields.
TWWWShopify* WWWShopify = nullptr;

const SavienotajaIeeja kAtlikumi{"SendAtlikumi",
                                 "Nepilda atlikumu sūtīšanu - pildās cits process",
                                 "Sāk atlikumu un cenu sūtīšanu ...",
                                 "LastAtlikumi",
                                 "Atlikumi un cenas aizsūtīti !!!",
                                 "Atlikumi un cenas aizsūtīti"};
const SavienotajaIeeja kPasutijumi{"ReceivePasutijumi",
                                   "Nepilda pasūtījumu saņmšanu - pildās cits process",
                                   "Sāk pasūtījumu saņemšanu ...",
                                   "LastReceive",
                                   "Pasūtījumi saņemti !!!",
                                   "Pasūtījumu saņemti"};
// The name "LastZovade" must stay the same as the registry value iepriekseja reads, because that
// value decides which goods count as changed since the last send.
const SavienotajaIeeja kZovade{"SendZovade",
                               "Nepilda preču un grupu sūtīšanu - pildās cits process",
                               "Sāk preču un grupu sūtīšanu ...",
                               "LastZovade",
                               "Zovade un grupas aizsūtītas !!!",
                               "Zovade un grupas aizsūtītas"};

// The answer text for a log line: bounded, so one long answer does not fill the log.
QString atbildesTeksts(const net::HttpResponse& r) {
    // The limit is 1000 bytes of UTF-8, not characters, so a text with many accented letters comes
    // out shorter.
    return QString::fromUtf8(r.body.left(1000));
}

// A write the shop answered with its success status (200, 201) but no answer of the shop's (it names
// nothing it took): not taken, and said so without calling that status an error.
bool bezApstiprinajuma(int statuss) {
    // Asked only after ShopifyPienemts has said no, so a 200 here means that the body did not name
    // the expected object.
    return statuss == 200 || statuss == 201;
}
// Returns the text with its places still open; the caller puts in the item, the status and the
// answer with FillPlaces.
QString nepienemts(const char* atslega, const char* latviski) {
    return TranslateLine(QStringLiteral("TWWWShopify"), QLatin1String(atslega), QString::fromUtf8(latviski));
}

// A request that got no answer (refused, closed or cut half-way), in the clerk's words.
QString bezAtbildes() {
    return TranslateLine(QStringLiteral("TWWWShopify"), QStringLiteral("BezAtbildes"),
                         QStringLiteral("savienojums ar veikalu neizdevās"));
}

} // namespace

// Builds the controls row by row and ends with pabeigtIzveidi, which ties the edits to their
// settings columns. That call has to stay last, since it is given the edit pointers by value and
// they must be set by then.
TWWWShopify::TWWWShopify(QWidget* owner, SesijasVide vide)
    : TSavienotajaLogs(owner, QStringLiteral("WWWShopify"), QStringLiteral("TWWWShopify"),
                       QStringLiteral("WWWWShopify"), RakstitajaVeids::Shopify, std::move(vide), 300) {
    setWindowTitle(QStringLiteral("Datu apmaiņa ar Shopify WWW"));
    setWindowFlags((windowFlags() | Qt::WindowMinimizeButtonHint | Qt::WindowSystemMenuHint) &
                   ~Qt::WindowMaximizeButtonHint);
    auto* g = new QGridLayout(tabSutisana);
    g->setVerticalSpacing(3);
    const auto lauks = [&](const char* vards, const QString& uzraksts, int rinda, int kol,
                           bool slepts = false) {
        auto* l = new QLabel(uzraksts, tabSutisana);
        // Skips the two-letter prefix of the edit's name: "edWebAdrese" gives the label
        // "lblWebAdrese".
        l->setObjectName(QByteArray("lbl") + (vards + 2));
        auto* e = new QLineEdit(tabSutisana);
        e->setObjectName(QLatin1String(vards));
        if (slepts) e->setEchoMode(QLineEdit::Password);
        l->setBuddy(e);
        g->addWidget(l, rinda, kol);
        g->addWidget(e, rinda, kol + 1);
        return std::pair{l, e};
    };
    const QString piemers = QStringLiteral("https://veikals.myshopify.com/admin/api/2024-01/");
    edWebAdrese = lauks("edWebAdrese", QStringLiteral("WEB adrese  :"), 0, 0).second;
    edWebAdrese->setToolTip(TranslateLine(objectName(), QStringLiteral("edWebAdreseHint"),
                                          QStringLiteral("Līdzīgi šim : %1"), {piemers}));
    edWebAdrese->setPlaceholderText(piemers);
    edWebAdrese->setMinimumWidth(edWebAdrese->fontMetrics().horizontalAdvance(piemers) + 16);
    edAPIKEY = lauks("edAPIKEY", QStringLiteral("API atslēga :"), 1, 0, true).second;
    edAPIParole = lauks("edAPIParole", QStringLiteral("API parole :"), 2, 0, true).second;
    nodaluRinda(g, QStringLiteral("Pasūt./atlik. nodaļa :"), 3);
    // the e-shop's shared FTP columns: carried through, used by no job of this window
    const auto slepts = [](std::pair<QLabel*, QLineEdit*> p) {
        // Hidden but still created, because pabeigtIzveidi below ties each of these edits to a
        // settings column and needs a real control for it.
        p.first->hide();
        p.second->hide();
        return p.second;
    };
    edFTPVieta = slepts(lauks("edFTPVieta", QStringLiteral("FTP vieta, ports  :"), 4, 0));
    edFTPUserName = slepts(lauks("edFTPUserName", QStringLiteral("FTP Lietot.vārds :"), 5, 0));
    edFTPParole = slepts(lauks("edFTPParole", QStringLiteral("FTP parole :"), 6, 0, true));
    edFTPDir = slepts(lauks("edFTPDir", QStringLiteral("FTP katalogs :"), 7, 0));
    edFTPDir->setToolTip(QStringLiteral("Piemēram : httpdocs"));

    auto* opc = new QVBoxLayout;
    auto* dat = new QHBoxLayout;
    auto* lDat = new QLabel(QStringLiteral("Pasūtījums ielasīt no :"), tabSutisana);
    PasutDatumsNo = ui::datePicker(tabSutisana, QStringLiteral("PasutDatumsNo"));
    PasutDatumsNo->setDate(tagad().date());
    lDat->setBuddy(PasutDatumsNo);
    dat->addWidget(lDat);
    dat->addWidget(PasutDatumsNo);
    dat->addStretch();
    opc->addLayout(dat);
    const auto cekboks = [&](const char* vards, const QString& teksts) {
        auto* b = new QCheckBox(teksts, tabSutisana);
        b->setObjectName(QLatin1String(vards));
        opc->addWidget(b);
        return b;
    };
    chkPause = cekboks("chkPause", QStringLiteral("Sūtot ieturēt pauzi starp ierakstiem"));
    chkZovadeNewEdit =
        cekboks("chkZovadeNewEdit", QStringLiteral("Precēm un grupām sūtīt tikai jaunās vai labotās"));
    chkAugstumsPlatumsGarums =
        cekboks("chkAugstumsPlatumsGarums", QStringLiteral("Precēm iesūtīt arī Augstumu, platumu, garumu"));
    // The order of the two texts is fixed: index 0 is "draft" and 1 is "active". SutitPreci
    // compares the index with 1 and the registry stores the bare number, so swapping them would
    // turn the meaning of settings already stored.
    rdDraftActive = new ui::RadioGroup(tabSutisana, QStringLiteral("rdDraftActive"),
                                       QStringLiteral("Jaunās zovade statuss"),
                                       {QStringLiteral("draft"), QStringLiteral("active")}, 2);
    rdDraftActive->setItemIndex(0);
    opc->addWidget(rdDraftActive);
    opc->addStretch();
    // The field rows are 0 to 7, the hidden ones included, and the options stand beside them over
    // the same eight rows. The schedules therefore start at row 8 and the buttons at row 9;
    // another field row would have to move both.
    g->addLayout(opc, 0, 2, 8, 1);

    auto* grafiki = new QHBoxLayout;
    grafiki->addWidget(grafiks(tabSutisana, "rdKlasifikatori", QStringLiteral("Preču un grupu datu eksports"),
                               QStringLiteral("Nesūtīt automātiski"), QStringLiteral("Vienu reizi dienā :"),
                               "shKlasifikatoriPlkst", "edKlasifikatoriTime", "AutoKlasifikatori",
                               "KlasifikatoriTime", "KlasifikatoriPlkst"));
    grafiki->addWidget(grafiks(tabSutisana, "rdAtlikumi", QStringLiteral("Atlikumu un cenu eksports"),
                               QStringLiteral("Nesūtīt automātiski"), QStringLiteral("Vienu reizi dienā :"),
                               "shAtlikumiPlkst", "edAtlikumiTime", "AutoAtlikumi", "AtlikumiTime",
                               "AtlikumiPlkst"));
    grafiki->addWidget(pasutijumuGrafiks());
    g->addLayout(grafiki, 8, 0, 1, 3);

    // The buttons call the same entries as the registered jobs but drop the bool result, since the
    // outcome is shown in the window itself.
    g->addLayout(ieejuPogas({{&btExportZovade, "btExportZovade", QStringLiteral("Sūtīt zovade un grupas"),
                              [this] { SendZovade(); }},
                             {&btExportAtlikumi, "btExportAtlikumi",
                              QStringLiteral("Sūtīt atlikumus un cenas"), [this] { SendAtlikumi(); }},
                             {&btSanemt, "btSanemt", QStringLiteral("Pasūtījumu saņemšana"),
                              [this] { ReceivePasutijumi(); }}}),
                 9, 0, 1, 3);
    // Spare height goes to the empty row 10, so the rows above stay together at the top.
    g->setRowStretch(10, 1);

    // the key, the password and the FTP password (shared with the e-shop exchange window) are on the
    // secrets' list: the frame keeps them under the installation's key
    pabeigtIzveidi({{"SHOPIFY_HTTP", edWebAdrese},
                    {"SHOPIFY_APIKEY", edAPIKEY},
                    {"SHOPIFY_APIPASSWORD", edAPIParole},
                    {"E_SHOP_FTP", edFTPVieta},
                    {"E_SHOP_FTP_USERNAME", edFTPUserName},
                    {"E_SHOP_FTP_PASWORD", edFTPParole},
                    {"E_SHOP_FTP_DIR", edFTPDir},
                    {"E_SHOP_ISNODALA_IN", nullptr}});
}

// The save is called from this destructor because the edits, boxes and overrides of this class
// still work while its body runs; once it ends, a base destructor can no longer reach them.
TWWWShopify::~TWWWShopify() {
    saglabatAizverot();
}

void TWWWShopify::lasitRegistru() {
    reg::RegKey r;
    // When the key does not open, every control keeps the value the constructor gave it.
    if (!r.openKey(registraCels(), false)) return;
    lasitGrafikus(r);
    lasitVertibu(r, "PasutDatumsNo", [&](const QString& v) {
        const QDate d = r.readDate(v);
        if (d.isValid()) PasutDatumsNo->setDate(d);
    });
    // Each value name travels with its checkbox. The b = b in the lambda makes an ordinary copy,
    // because a structured binding cannot be captured directly in C++17.
    for (const auto& [vards, b] : {std::pair{"Pause", chkPause}, std::pair{"ZovadeNewEdit", chkZovadeNewEdit},
                                   std::pair{"AugstumsPlatumsGarums", chkAugstumsPlatumsGarums}})
        lasitVertibu(r, vards, [&, b = b](const QString& v) { b->setChecked(r.readBool(v)); });
    lasitVertibu(r, "DraftActive", [&](const QString& v) {
        const int i = r.readInteger(v);
        // Only 0 and 1 are choices of this group; any other stored number leaves the present
        // choice alone.
        if (i == 0 || i == 1) rdDraftActive->setItemIndex(i);
    });
}

void TWWWShopify::rakstitRegistru() {
    reg::RegKey r;
    if (!r.openKey(registraCels(), true)) return;
    rakstitGrafikus(r);
    r.writeDate(QStringLiteral("PasutDatumsNo"), PasutDatumsNo->date());
    r.writeBool(QStringLiteral("Pause"), chkPause->isChecked());
    r.writeBool(QStringLiteral("ZovadeNewEdit"), chkZovadeNewEdit->isChecked());
    r.writeBool(QStringLiteral("AugstumsPlatumsGarums"), chkAugstumsPlatumsGarums->isChecked());
    // A negative index is stored as 0, that is "draft", so what is written here always passes the
    // lower bound that lasitRegistru checks.
    r.writeInteger(QStringLiteral("DraftActive"), qMax(0, rdDraftActive->itemIndex()));
}

void TWWWShopify::SaglabatIestatijumus() {
    // the job goes on with the values in the fields
    if (const QString kluda = rakstitIestatijumus(); !kluda.isEmpty())
        ui::msg().show(QStringLiteral("Kļūda pie datu saglabāšanas\n") + kluda);
}

// Returns 1 when the settings are filled in, else the result of Neiztur for the first one missing;
// later fields are not looked at. Only presence is tested here. Whether the address may be used
// for sending the keys is decided later, by drosa.
int TWWWShopify::ParbaudaParametrus() {
    if (edWebAdrese->text().isEmpty())
        return Neiztur(-1, "WWWWooCommerce", "ParbaudaParametrus1", "Nav ievadīta WEB adrese !!!");
    if (edAPIKEY->text().isEmpty())
        return Neiztur(-2, "TWWWShopify", "ParbaudaParametrus2", "Nav ievadīta API atslēga !!!");
    if (edAPIParole->text().isEmpty())
        return Neiztur(-3, "TWWWShopify", "ParbaudaParametrus3", "Nav ievadīts API parole !!!");
    if (nodala() == 0) return Neiztur(-6, "Parcenosana", "BtSaveClick3", "Nav ievadīta nodaļa/noliktava !!!");
    return 1;
}

// This entry and the two after it have the same shape: the check and the worker are passed as
// lambdas, so Ieeja decides whether and when each of them runs, and its result is handed on
// unchanged.
bool TWWWShopify::SendAtlikumi() {
    return Ieeja(
        kAtlikumi, [this] { return ParbaudaParametrus(); }, {}, [this] { SendAtlikumiShopify(); });
}

bool TWWWShopify::ReceivePasutijumi() {
    return Ieeja(
        kPasutijumi, [this] { return ParbaudaParametrus(); }, {}, [this] { ReceivePasutijumiShopify(); });
}

bool TWWWShopify::SendZovade() {
    return Ieeja(
        kZovade, [this] { return ParbaudaParametrus(); }, {}, [this] { SendZovadeShopify(); });
}

// Error texts and answers pass through here before they reach the list, a box or the error table,
// since a server or library may repeat what it was sent. A new message that quotes an answer needs
// the same wrapping.
QString TWWWShopify::bezAtslegam(QString t) const {
    return core::hideSecrets(t, {edAPIParole->text(), edAPIKEY->text()});
}

void TWWWShopify::pauze() {
    // Both conditions must hold: the user's box is checked and pauzesMs is above 0. Otherwise
    // requests follow each other without a wait.
    if (!chkPause->isChecked() || pauzesMs <= 0) return;
    // the shop's request limit: the window keeps painting, no thread sleeps
    if (suknis) suknis();
    ui::waitPainting(pauzesMs);
}

// Called by each worker before its first request. On false the failure has already been reported
// through Neizdevas, so the worker only has to return, without a message of its own.
bool TWWWShopify::drosa() {
    if (DrosaAdrese(edWebAdrese->text())) return true;
    // the key pair rides in every request: never over plain http to another host; the run sent nothing
    // and leaves no mark
    Neizdevas(TranslateLine(QStringLiteral("TWWWShopify"), QStringLiteral("NedrosaAdrese"),
                            QStringLiteral("WEB adresei jāsākas ar https:// - nekas netika sūtīts")));
    return false;
}

// Makes one request and waits for its answer. Status 0 means that no answer came; that case is
// stored and logged here, so callers must not log the cause again. Any other status is returned
// without a word, and the caller judges status and body. `atslega` and `latviski` are the
// translation key and its default text, `tags` names the calling place in the error table.
net::HttpResponse TWWWShopify::pieprasit(const char* metode, const QString& url, const QByteArray& kermenis,
                                         const char* atslega, const char* latviski, const char* tags) {
    net::HttpClient http;
    http.caFile = caFails;
    http.totalTimeoutSeconds = 180;
    // HTTP Basic authentication: key and password joined by a colon, as UTF-8, then Base64. Key
    // "a" and password "b" make "a:b", which is sent as "Basic YTpi". The header is built anew for
    // each request, so an edited key counts from the next one on.
    const net::HttpClient::Pairs galvas{
        {QStringLiteral("Authorization"),
         QStringLiteral("Basic ") +
             QString::fromLatin1(
                 (edAPIKEY->text() + QLatin1Char(':') + edAPIParole->text()).toUtf8().toBase64())},
        {QStringLiteral("Accept"), QStringLiteral("application/json")}};
    // Made a QByteArray so that == below compares the text; on a bare const char* it would compare
    // addresses. Whatever is neither "GET" nor "POST" goes out as PUT.
    const QByteArray m(metode);
    net::HttpResponse r;
    const QString json = QStringLiteral("application/json");
    if (m == "GET")
        r = http.get(url, {}, galvas);
    else if (m == "POST")
        r = http.post(url, kermenis, json, galvas);
    else
        r = http.put(url, kermenis, json, galvas);
    if (r.status == 0) {
        // a failure of this request alone: stored and logged, never a box that holds the run up (a
        // timer's run has nobody to press it); the caller names the item and counts it
        const QString zina = TranslateLine(QStringLiteral("TWWWShopify"), QLatin1String(atslega),
                                           QString::fromUtf8(latviski)) +
                             bezAtslegam(r.error);
        // libcurl's own words for whoever reads the error log, never in the clerk's list
        InsertErrorDB(*m_vide.c, m_vide.lietotajs.LietotajaVards, QLatin1String(tags),
                      r.detail.isEmpty() ? zina : zina + QLatin1Char('\n') + bezAtslegam(r.detail));
        ProcesaZinojums(zina);
    }
    return r;
}

// Reads the orders page by page and imports each page before asking for the next, so a failure on
// page 3 leaves the orders of pages 1 and 2 stored. `nesanemti` carries the reason for stopping
// early. It alone decides between a failed run and one that was read whole, in which single orders
// may still have failed.
void TWWWShopify::ReceivePasutijumiShopify() {
    StatusBar1->setText(QStringLiteral("Pasūtījumi..."));
    if (!drosa()) return;
    const QString adrese = edWebAdrese->text();
    ShopifyPasutijumuIestatijumi iest;
    iest.nodala = nodala();
    iest.nokPvn = m_vide.firma.DEF_PVN;
    iest.veikals = adrese.trimmed().left(200);
    ShopifyPasutijumuIznakums kopa;
    // why the shop's answer was not read whole: such a receipt leaves its run mark where it was
    QString nesanemti;
    // The path is joined to the address as it stands, here and in the other requests, so the
    // address has to end with "/": ".../2024-01/" gives ".../2024-01/orders.json".
    QString url = adrese + QStringLiteral("orders.json");
    // the pages are followed to the last one the shop links
    for (int lapa = 0; lapa < 10000 && !url.isEmpty(); ++lapa) {
        const net::HttpResponse r = pieprasit("GET", url, {}, "ReceivePasutijumiShopifyM1",
                                              "Kļūda ielasot pasūtījumus no Shopify(1). Paziņojums :\n",
                                              "TWWWShopify::ReceivePasutijumiShopify");
        if (r.status == 0) {
            // The cause was already logged by pieprasit, so only the short reason for the closing
            // report is kept here.
            nesanemti = bezAtbildes();
            break;
        }
        if (r.status != 200) {
            ProcesaZinojums(QStringLiteral("Kļūda %1 ielasot pasūtījumus. Paziņojums:").arg(r.status) +
                            bezAtslegam(atbildesTeksts(r)));
            nesanemti =
                TranslateLine(QStringLiteral("TWWWShopify"), QStringLiteral("KludasStatuss"),
                              QStringLiteral("veikals atbildēja ar kļūdu %1"), {QString::number(r.status)});
            break;
        }
        QList<ShopifyPasutijums> lapasPasutijumi;
        // The catch is for an answer that holds no order list at all. A single unreadable order
        // does not end up there: it comes back in the list with its `kluda` set, and the import
        // deals with it.
        try {
            lapasPasutijumi = LasitShopifyPasutijumus(r.body);
        } catch (const core::Error&) {
            ProcesaZinojums(
                QStringLiteral("Pasūtījumu atbilde nav JSON ar pasūtījumu sarakstu - saņemšana pārtraukta"));
            nesanemti = TranslateLine(QStringLiteral("TWWWShopify"), QStringLiteral("NavPasutijumuSaraksts"),
                                      QStringLiteral("veikala atbilde nav pasūtījumu saraksts"));
            break;
        }
        const ShopifyPasutijumuIznakums iz = ImportetShopifyPasutijumus(
            *m_vide.c, m_vide.lietotajs, lapasPasutijumi, iest,
            [this](const QString& t) { StatusBar1->setText(t); },
            [this](const QString& t) { ProcesaZinojums(t); }, gaita());
        kopa.ierakstiti += iz.ierakstiti;
        kopa.atrasti += iz.atrasti;
        kopa.kludaini += iz.kludaini;
        QByteArray link;
        // Header names are case-insensitive in HTTP, so "Link" and "link" both count. If the
        // header comes more than once, the last one is used.
        for (const auto& [k, v] : r.headers)
            if (k.compare("link", Qt::CaseInsensitive) == 0) link = v;
        // Empty on the last page, which ends the loop through its condition and leaves `nesanemti`
        // empty.
        url = ShopifyNakamaLapa(link);
        // the key pair goes only to the shop's own address
        if (!url.isEmpty() && !url.startsWith(adrese.trimmed())) {
            ProcesaZinojums(QStringLiteral("Nākamā pasūtījumu lapa nav šī veikala adresē - netika ielasīta"));
            nesanemti = TranslateLine(QStringLiteral("TWWWShopify"), QStringLiteral("SvesaLapa"),
                                      QStringLiteral("nākamā lapa nav šī veikala adresē"));
            break;
        }
    }
    // With 5 orders written, 2 found and 1 faulty, a run read to its end closes through
    // IzdevasDaleji with "1 no 8", the 8 being the sum of all three. If a page could not be read,
    // Neizdevas tells of 5 written and 1 not written instead.
    ProcesaZinojums(QStringLiteral("Pasūtījumi ierakstīti %1, jau bija %2, ar kļūdu %3")
                        .arg(kopa.ierakstiti)
                        .arg(kopa.atrasti)
                        .arg(kopa.kludaini));
    // what was written stays and is not written again; the run is whole only when every page was read
    if (!nesanemti.isEmpty())
        Neizdevas(TranslateLine(
            QStringLiteral("TWWWShopify"), QStringLiteral("PasutijumiNesanemti"),
            QStringLiteral("Pasūtījumi netika saņemti: %1. Ierakstīti %2, netika ierakstīti %3"),
            {nesanemti, QString::number(kopa.ierakstiti), QString::number(kopa.kludaini)}));
    else if (kopa.kludaini > 0)
        IzdevasDaleji(TranslateLine(QStringLiteral("TWWWShopify"), QStringLiteral("PasutijumiNeierakstiti"),
                                    QStringLiteral("Pasūtījumi saņemti, netika ierakstīti %1 no %2"),
                                    {QString::number(kopa.kludaini),
                                     QString::number(kopa.ierakstiti + kopa.atrasti + kopa.kludaini)}));
}

// Returns the id of the shop's first location, or empty text when the request fails or the answer
// has none. Empty is not an error for the run: the caller goes on with prices only.
QString TWWWShopify::btGetLocationsClick() {
    const net::HttpResponse r = pieprasit(
        "GET", edWebAdrese->text() + QStringLiteral("locations.json"), {}, "btGetLocationsClick",
        "Kļūda lokācijas iegūšanā no Shopify(1). Paziņojums :\n", "TWWWShopify::btGetLocationsClick");
    if (r.status == 200) {
        const QString id = ShopifyVietasId(r.body);
        ProcesaZinojums(QStringLiteral("Lokācijas ID=") + id);
        return id;
    }
    // Status 0 is left out because pieprasit has already logged it.
    if (r.status != 0)
        ProcesaZinojums(QStringLiteral("Kļūda lokācijas iegūšanā no Shopify :%1 Paziņojums:").arg(r.status) +
                        bezAtslegam(atbildesTeksts(r)));
    return {};
}

// Sends up to two requests for an item: first its stock by POST, then its price by PUT. The two
// are independent, so a refused stock does not hold back the price. A bad id is logged and only
// its own request is left out.
void TWWWShopify::SendAtlikumiShopify() {
    if (!drosa()) return;
    // read first: a user the exchange's right refuses sends nothing, not even the location's request
    const std::vector<ShopifyAtlikumuPrece> preces =
        ShopifyAtlikumuPreces(*m_vide.c, m_vide.lietotajs, nodala());
    const QString vieta = btGetLocationsClick();
    if (vieta.isEmpty())
        ProcesaZinojums(QStringLiteral("Nav lokācijas ID - atlikumi netiks sūtīti, tikai cenas"));
    const int n = int(preces.size());
    // `sutiti` counts requests, not goods, together with the stocks that could not go for want of
    // a location. Ten goods with both ids give 20; if three requests fail, the report says "3 no
    // 20", and without a location but with all prices taken it says "10 no 20".
    int k = 0, nepienemti = 0, sutiti = 0;
    for (const ShopifyAtlikumuPrece& p : preces) {
        // a stop falls between two requests: each item is sent whole
        gaita().tick();
        StatusBar1->setText(QStringLiteral("Preču atlikumi un cenas %1/%2").arg(++k).arg(n));
        if (suknis) suknis();
        const QString kas = p.artikuls + QLatin1Char(' ') + p.gnos;
        // without the shop's location no stock can go: each left unsent is counted, never a run mark
        if (vieta.isEmpty() && !p.krajums.isEmpty()) {
            ++sutiti;
            ++nepienemti;
        }
        if (!vieta.isEmpty() && !p.krajums.isEmpty()) {
            // The id goes into the body as a bare JSON number, so anything but digits would break
            // the JSON. Such an item is logged but enters neither count.
            if (!ShopifyId(p.krajums)) {
                ProcesaZinojums(QStringLiteral("Krājuma ID nav skaitlis - atlikums netika sūtīts precei ") +
                                kas);
            } else {
                // Read right before its own request and not with the list, so that in a long run
                // the shop gets the stock of this moment.
                const double atlikums = TekosaisAtlikums(*m_vide.c, p.isn, nodala(), QStringLiteral("K"));
                const net::HttpResponse r =
                    pieprasit("POST", edWebAdrese->text() + QStringLiteral("inventory_levels/set.json"),
                              ShopifyAtlikumaKermenis(p.krajums, vieta, atlikums), "SendAtlikumiShopifyM1",
                              "Kļūda atlikumu sūtīšanā uz Shopify(1). Paziņojums :\n",
                              "TWWWShopify::SendAtlikumiShopify");
                ++sutiti;
                if (!ShopifyPienemts(r.status, r.body, QStringLiteral("inventory_level"))) {
                    ++nepienemti;
                    // Three outcomes need three texts: a success status whose body confirms
                    // nothing, an error status, and status 0 where no answer came. The success
                    // statuses are tested first, because they are not 0 either and would otherwise
                    // be reported as an error.
                    if (bezApstiprinajuma(r.status))
                        ProcesaZinojums(
                            FillPlaces(nepienemts("AtlikumsNepienemts",
                                                  "Atlikums precei %1 netika pieņemts: veikala atbilde (%2) "
                                                  "nav apstiprinājums. Paziņojums:%3"),
                                       {kas, QString::number(r.status), bezAtslegam(atbildesTeksts(r))}));
                    else if (r.status != 0)
                        ProcesaZinojums(QStringLiteral("Kļūda %1 iesūtot atlikumu precei ").arg(r.status) +
                                        kas + QStringLiteral(" Paziņojums:") +
                                        bezAtslegam(atbildesTeksts(r)));
                    else
                        ProcesaZinojums(QStringLiteral("Atlikums precei ") + kas +
                                        QStringLiteral(" netika nosūtīts: ") + bezAtbildes());
                }
                // The wait follows a request that was really made, whether taken or not; an item
                // skipped for its id costs no time.
                pauze();
            }
        }
        if (!ShopifyId(p.variants)) {
            ProcesaZinojums(QStringLiteral("Varianta ID nav skaitlis - cena netika sūtīta precei ") + kas);
            // The item's stock may already have gone by now; only its price is given up.
            continue;
        }
        const net::HttpResponse r = pieprasit(
            "PUT", edWebAdrese->text() + QStringLiteral("variants/") + p.variants + QStringLiteral(".json"),
            ShopifyCenasKermenis(p.variants, p.cena), "SendAtlikumiShopifyM2",
            "Kļūda cenas sūtīšanā uz Shopify(1). Paziņojums :\n", "TWWWShopify::SendAtlikumiShopify");
        ++sutiti;
        if (!ShopifyPienemts(r.status, r.body, QStringLiteral("variant"))) {
            ++nepienemti;
            if (bezApstiprinajuma(r.status))
                ProcesaZinojums(
                    FillPlaces(nepienemts("CenaNepienemta", "Cena precei %1 netika pieņemta: veikala atbilde "
                                                            "(%2) nav apstiprinājums. Paziņojums:%3"),
                               {kas, QString::number(r.status), bezAtslegam(atbildesTeksts(r))}));
            else if (r.status != 0)
                ProcesaZinojums(QStringLiteral("Kļūda %1 iesūtot cenu precei ").arg(r.status) + kas +
                                QStringLiteral(" Paziņojums:") + bezAtslegam(atbildesTeksts(r)));
            else
                ProcesaZinojums(QStringLiteral("Cena precei ") + kas + QStringLiteral(" netika nosūtīta: ") +
                                bezAtbildes());
        }
        pauze();
    }
    // what the shop did not take is told as a failure, never as sent
    if (nepienemti > 0)
        Neizdevas(TranslateLine(QStringLiteral("TWWWShopify"), QStringLiteral("AtlikumiNepienemti"),
                                QStringLiteral("Atlikumi un cenas netika pieņemti (%1 no %2)"),
                                {QString::number(nepienemti), QString::number(sutiti)}));
}

// Gives the stored mark of the last goods send. Without a usable mark it returns a very old but
// valid date: 30.12.1899 when the key does not open, 1.1.1900 when the value is missing, invalid
// or unreadable. It has to be valid, because the goods lists take an invalid date as no filter,
// and an old one lets every later change through.
QDateTime TWWWShopify::iepriekseja() const {
    reg::RegKey r;
    if (!r.openKey(registraCels(), false)) return QDateTime(QDate(1899, 12, 30), QTime(0, 0));
    try {
        if (r.valueExists(QStringLiteral("LastZovade"))) {
            const QDateTime t = r.readDateTime(QStringLiteral("LastZovade"));
            if (t.isValid()) return t;
        }
    } catch (const reg::Error&) {
        // unreadable: as though never sent
    }
    return QDateTime(QDate(1900, 1, 1), QTime(0, 0));
}

// Sends groups first, then the goods without a seventh article, then the families. Groups go in
// full at every run; the box for new or changed records narrows only the goods. Refusals of groups
// and goods are counted apart, because the closing report has a text for either and one for both.
void TWWWShopify::SendZovadeShopify() {
    if (!drosa()) return;
    const QDateTime no = iepriekseja();
    db::Connection& c = *m_vide.c;
    const std::vector<ShopifyGrupa> grupas = ShopifyGrupas(c, m_vide.lietotajs);
    int k = 0, grupasNepienemtas = 0, nepienemtas = 0;
    for (const ShopifyGrupa& gr : grupas) {
        // a stop falls between two requests: each item is sent whole
        gaita().tick();
        StatusBar1->setText(QStringLiteral("Preču grupas %1/%2").arg(++k).arg(grupas.size()));
        if (suknis) suknis();
        // An empty code means that the shop has no collection for this group yet: it is created by
        // POST and its id stored afterwards. With a code the existing collection is changed by
        // PUT.
        const bool jauna = gr.kods.isEmpty();
        if (!jauna && !ShopifyId(gr.kods)) {
            ProcesaZinojums(QStringLiteral("Grupas kods nav Shopify ID - netika sūtīta preču grupa ") +
                            gr.gnos);
            continue;
        }
        // A group with code "123" goes to "smart_collections/123.json". The digits check above is
        // what keeps other characters out of this path.
        const QString url = edWebAdrese->text() + (jauna ? QStringLiteral("smart_collections.json")
                                                         : QStringLiteral("smart_collections/") + gr.kods +
                                                               QStringLiteral(".json"));
        const net::HttpResponse r =
            pieprasit(jauna ? "POST" : "PUT", url, ShopifyKolekcijasKermenis(gr), "SendZovadeShopifyM1",
                      "Kļūda veidojot jaunu/labojot preču grupu Shopify. Paziņojums :\n",
                      "TWWWShopify::SendZovadeShopify");
        if (ShopifyPienemts(r.status, r.body, QStringLiteral("smart_collection"))) {
            if (jauna) {
                // Each new id is saved on its own, right after the shop's answer. If the run stops
                // later, the id is already stored and the next run changes this collection instead
                // of creating a second one.
                db::SaveScope s(c);
                SaglabatGrupasKodu(c, m_vide.lietotajs, gr.isn,
                                   ShopifyJaunaisId(r.body, QStringLiteral("smart_collection")));
                s.commit();
            }
        } else {
            ++grupasNepienemtas;
            if (bezApstiprinajuma(r.status))
                ProcesaZinojums(FillPlaces(
                    nepienemts("GrupaNepienemta", "Preču grupa %1 netika pieņemta: veikala atbilde (%2) nav "
                                                  "apstiprinājums. Paziņojums :%3"),
                    {gr.gnos, QString::number(r.status), bezAtslegam(atbildesTeksts(r))}));
            else if (r.status != 0)
                ProcesaZinojums(QStringLiteral("Kļūda %1 preču grupai ").arg(r.status) + gr.gnos +
                                QStringLiteral(" Paziņojums :") + bezAtslegam(atbildesTeksts(r)));
            else
                ProcesaZinojums(QStringLiteral("Preču grupa ") + gr.gnos +
                                QStringLiteral(" netika nosūtīta: ") + bezAtbildes());
        }
        pauze();
    }
    // Stays invalid unless the box is checked, and an invalid date makes both lists below return
    // all goods.
    QDateTime kopsNo;
    if (chkZovadeNewEdit->isChecked()) {
        ProcesaZinojums(QStringLiteral("Sūta zovade, kas labotas pēc ") +
                        no.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")));
        kopsNo = no;
    }
    const QList<int> vienas = ShopifyVienasPreces(c, kopsNo);
    // The counter starts again because each pass shows its own progress, against the size of its
    // own list.
    k = 0;
    for (int isn : vienas) {
        // a stop falls between two requests: each item is sent whole
        gaita().tick();
        StatusBar1->setText(QStringLiteral("Zovade bez 7. artikula %1/%2").arg(++k).arg(vienas.size()));
        if (suknis) suknis();
        // Mode 1 takes a goods key and mode 2 below a seventh article. Both travel in the same
        // text parameter, hence the number turned into text.
        if (!SutitPreci(QString::number(isn), 1)) ++nepienemtas;
    }
    const QStringList gimenes = ShopifyGimenes(c, kopsNo);
    k = 0;
    for (const QString& a7 : gimenes) {
        // a stop falls between two requests: each item is sent whole
        gaita().tick();
        StatusBar1->setText(QStringLiteral("Zovade ar 7. artikulu %1/%2").arg(++k).arg(gimenes.size()));
        if (suknis) suknis();
        if (!SutitPreci(a7, 2)) ++nepienemtas;
    }
    // what the shop did not take is told as a failure, never as sent: goods and groups in one closing line
    const QString precesNo = QString::number(vienas.size() + gimenes.size());
    if (grupasNepienemtas > 0 && nepienemtas > 0)
        Neizdevas(TranslateLine(
            QStringLiteral("TWWWShopify"), QStringLiteral("PrecesUnGrupasNepienemtas"),
            QStringLiteral("Zovade netika pieņemtas (%1 no %2), preču grupas netika pieņemtas (%3 no %4)"),
            {QString::number(nepienemtas), precesNo, QString::number(grupasNepienemtas),
             QString::number(grupas.size())}));
    else if (grupasNepienemtas > 0)
        Neizdevas(TranslateLine(QStringLiteral("TWWWShopify"), QStringLiteral("GrupasNepienemtas"),
                                QStringLiteral("Preču grupas netika pieņemtas (%1 no %2)"),
                                {QString::number(grupasNepienemtas), QString::number(grupas.size())}));
    else if (nepienemtas > 0)
        Neizdevas(TranslateLine(QStringLiteral("TWWWShopify"), QStringLiteral("PrecesNepienemtas"),
                                QStringLiteral("Zovade netika pieņemtas (%1 no %2)"),
                                {QString::number(nepienemtas), precesNo}));
}

// Sends one product, new or changed, and stores the ids the shop gave it. False means only that a
// request was made and the shop did not take it. A key without goods and a stored id that is no
// number return true, so the caller does not count them as refused.
bool TWWWShopify::SutitPreci(const QString& atslega, int rezims) {
    db::Connection& c = *m_vide.c;
    ShopifyProduktaOpcijas o;
    o.izmeri = chkAugstumsPlatumsGarums->isChecked();
    o.aktivs = rdDraftActive->itemIndex() == 1;
    o.nodala = nodala();
    const ShopifyProdukts p = ShopifyProduktaDati(c, atslega, rezims, o);
    if (p.preces.empty()) return true;
    // back() needs the emptiness check above. In messages the name of the last goods item stands
    // for the whole product, also for a family.
    const QString gnos = p.preces.back().gnos;
    if (p.cels.isEmpty()) {
        ProcesaZinojums(QStringLiteral("Zovades ID nav skaitlis - netika sūtīta prece ") + gnos);
        return true;
    }
    const net::HttpResponse r = pieprasit(
        p.jauns ? "POST" : "PUT", edWebAdrese->text() + p.cels, p.kermenis, "SendZovadeShopifyM2",
        "Kļūda veidojot jaunu/labojot preci Shopify. Paziņojums :\n", "TWWWShopify::SendZovadeShopify");
    const bool pienemts = ShopifyPienemts(r.status, r.body, QStringLiteral("product"));
    if (pienemts) {
        // Ids are stored only when some goods item lacks one, so changing a product whose ids are
        // all known writes nothing to the database. The save is made at once, before the next
        // product, so a stopped run keeps the ids it has already received.
        if (p.trukstId) {
            db::SaveScope s(c);
            SaglabatShopifyID(c, m_vide.lietotajs, r.body, p);
            s.commit();
        }
    } else if (r.status == 0) {
        // Status 0 is tested before the others, so that a lost connection is not reported as
        // "error 0".
        ProcesaZinojums(QStringLiteral("Prece ") + gnos + QStringLiteral(" netika nosūtīta: ") +
                        bezAtbildes());
    } else if (bezApstiprinajuma(r.status)) {
        ProcesaZinojums(
            FillPlaces(nepienemts("PreceNepienemta",
                                  "Prece %1 netika pieņemta: veikala atbilde (%2) nav apstiprinājums. "
                                  "Paziņojums :%3"),
                       {gnos, QString::number(r.status), bezAtslegam(atbildesTeksts(r))}));
    } else {
        if (r.status == 400 || r.status == 401)
            ui::msg().show(QStringLiteral("Sūtīju :") + QString::fromUtf8(p.kermenis) +
                           QStringLiteral("\nAtbilde :") + bezAtslegam(atbildesTeksts(r)));
        ProcesaZinojums(QStringLiteral("Kļūda %1 precei ").arg(r.status) + gnos +
                        QStringLiteral(" Paziņojums :") + bezAtslegam(atbildesTeksts(r)));
    }
    // Reached after each request, taken or not; the early returns above made none and skip the
    // wait.
    pauze();
    return pienemts;
}

// Creates the window on the first call and returns the same one afterwards. Later calls get it as
// it is: their `owner` and `vide` are not used while it lives.
TWWWShopify* GetWWWShopify(QWidget* owner, const SesijasVide& vide) {
    if (!WWWShopify) {
        WWWShopify = new TWWWShopify(owner, vide);
        // Qt sends this signal when the window is deleted, also when its owner deletes it. The
        // pointer goes back to null, so the next call builds a new window instead of returning a
        // dead one.
        QObject::connect(WWWShopify, &QObject::destroyed, [] { WWWShopify = nullptr; });
    }
    return WWWShopify;
}

// Lets a caller ask whether the window exists without creating it, which GetWWWShopify would do.
bool IrWWWShopify() {
    return WWWShopify != nullptr;
}
