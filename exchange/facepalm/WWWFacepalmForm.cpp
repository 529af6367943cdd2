/*
 * Builds the Facepalm exchange window and runs its two jobs on top of the connector base class. A
 * button or the registry calls SendAtlikumi or ReceivePasutijumi, which hand Ieeja the parameter
 * check and the work as callbacks. The receipt fetches the order list, parses the whole of it,
 * then imports it, and tells the base class when the run failed or succeeded only in part. The
 * stock job sends nothing and ends without a mark. One file-level pointer holds the window while
 * it exists.
 */
#include "exchange/facepalm/WWWFacepalmForm.h"
#include "common/data/Kludas.h"
#include "common/data/Valodas.h"
#include "common/logi/Izskats.h"
#include "common/logi/TulkotLogu.h"
#include "exchange/facepalm/FacepalmDati.h"
#include "platform/core/Error.h"
#include "platform/core/HiddenSecrets.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/net/HttpClient.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/FieldSpec.h"
#include "platform/ui/Messages.h"
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QUrl>

namespace {

// Set by GetWWWFacepalm and put back to null by the window's destroyed signal, so the next call
// makes a new window instead of using a deleted one.
TWWWFacepalm* WWWFacepalm = nullptr;

const SavienotajaIeeja kAtlikumi{"SendAtlikumi",
                                 "Nepilda atlikumu sūtīšanu - pildās cits process",
                                 "Sāk atlikumu sūtīšanu ...",
                                 "LastAtlikumi",
                                 "Atlikumi aizsūtīti !!!",
                                 "Atlikumi aizsūtīti"};
const SavienotajaIeeja kPasutijumi{"ReceivePasutijumi",
                                   "Nepilda pasūtījumu saņmšanu - pildās cits process",
                                   "Sāk pasūtījumu saņemšanu ...",
                                   "LastReceive",
                                   "Pasūtījumi saņemti !!!",
                                   "Pasūtījumu saņemti"};

} // namespace

TWWWFacepalm::TWWWFacepalm(QWidget* owner, SesijasVide vide)
    : TSavienotajaLogs(owner, QStringLiteral("WWWFacepalm"), QStringLiteral("TWWWFacepalm"),
                       QStringLiteral("WWWFacepalm"), RakstitajaVeids::Facepalm, std::move(vide), 300) {
    setWindowTitle(QStringLiteral("Datu apmaiņa ar Facepalm"));
    setWindowFlags((windowFlags() | Qt::WindowMinimizeButtonHint | Qt::WindowSystemMenuHint) &
                   ~Qt::WindowMaximizeButtonHint);
    auto* g = new QGridLayout(tabSutisana);
    g->setVerticalSpacing(3);
    edFTPVieta = iestatijumuLauks(g, "edFTPVieta", QStringLiteral("WEB adrese  :"), 0);
    edFTPVieta->setPlaceholderText(QStringLiteral("https://veikals.lv"));
    edFTPVieta->setMinimumWidth(
        edFTPVieta->fontMetrics().horizontalAdvance(QStringLiteral("https://veikals.example.lv")) + 40);
    // the key rides in the query of every request: shown masked, never logged
    edFTPUserName = iestatijumuLauks(g, "edFTPUserName", QStringLiteral("WEB atslēga :"), 1, 0, true);
    nodaluRinda(g, QStringLiteral("Pasūt./atlik. nodaļa :"), 2);

    auto* grafiki = new QHBoxLayout;
    grafiki->addWidget(grafiks(tabSutisana, "rdAtlikumi", QStringLiteral("Preču atlikumu eksports"),
                               QStringLiteral("Nesūtīt automātiski"), QStringLiteral("Vienu reizi dienā :"),
                               "shAtlikPlkst", "edAtlikumiTime", "AutoPrecuAtlikumi", "AtlikumiTime",
                               "AtlikPlkst"));
    grafiki->addWidget(pasutijumuGrafiks());
    g->addLayout(grafiki, 3, 0, 1, 3);
    g->addLayout(ieejuPogas({{&btExportAtlikumi, "btExportAtlikumi", QStringLiteral("Sūtīt atlikumus"),
                              [this] { SendAtlikumi(); }},
                             {&btSanemt, "btSanemt", QStringLiteral("Pasūtījumu datu apmaiņa"),
                              [this] { ReceivePasutijumi(); }}}),
                 4, 0, 1, 3);
    g->setRowStretch(5, 1);
    g->setColumnStretch(2, 1);
    // Has to come after the fields are built, since it is given each one with its name. The
    // department is paired with null because its row comes from nodaluRinda and has no field
    // pointer here.
    pabeigtIzveidi({{"E_SHOP_FTP", edFTPVieta},
                    {"E_SHOP_FTP_USERNAME", edFTPUserName},
                    {"E_SHOP_ISNODALA_IN", nullptr}});
}

TWWWFacepalm::~TWWWFacepalm() {
    // Saved here and not later: the child fields still exist in this destructor, while Qt deletes
    // them in the QWidget destructor that runs afterwards.
    saglabatAizverot();
}

// The first missing setting decides the result: -1 for the address, -2 for the key, -6 for the
// department, and 1 when all three are there. With both address and key empty the result is -1.
int TWWWFacepalm::ParbaudaParametrus() {
    if (edFTPVieta->text().isEmpty())
        return Neiztur(-1, "WWWWooCommerce", "ParbaudaParametrus1", "Nav ievadīta WEB adrese !!!");
    if (edFTPUserName->text().isEmpty())
        return Neiztur(-2, "WWWWooCommerce", "ParbaudaParametrus2", "Nav ievadīta WEB atslēga !!!");
    if (nodala() == 0) return Neiztur(-6, "Parcenosana", "BtSaveClick3", "Nav ievadīta nodaļa/noliktava !!!");
    return 1;
}

bool TWWWFacepalm::SendAtlikumi() {
    // The check and the work go in as callbacks, so Ieeja can put its own steps around them. Both
    // capture this and must not outlive the window.
    return Ieeja(
        kAtlikumi, [this] { return ParbaudaParametrus(); }, {}, [this] { SendAtlikumiFacepalm(); });
}

bool TWWWFacepalm::ReceivePasutijumi() {
    return Ieeja(
        kPasutijumi, [this] { return ParbaudaParametrus(); }, {}, [this] { ReceivePasutijumiFacepalm(); });
}

void TWWWFacepalm::SendAtlikumiFacepalm() {
    // the shop takes no stock from us: the job keeps its schedule, and a run says it sent nothing
    // rather than marking a send that never was
    const QString zina = TranslateLine(QStringLiteral("TFacepalm"), QStringLiteral("NavAtlikumu"),
                                       QStringLiteral("Nav atlikumu, ko sūtīt"));
    BeigtBezZimes();
    StatusBar1->setText(zina);
    ProcesaZinojums(zina);
}

void TWWWFacepalm::ReceivePasutijumiFacepalm() {
    StatusBar1->setText(QStringLiteral("Pasūtījumi..."));
    const QString adrese = edFTPVieta->text().trimmed();
    const QString atslega = edFTPUserName->text();
    // Stops before the request is made: the key travels in the query, so an address that
    // DrosaAdrese turns down must not receive it.
    if (!DrosaAdrese(adrese)) {
        Neizdevas(QStringLiteral("WEB adresei jāsākas ar https:// - pasūtījumi netika saņemti"));
        return;
    }
    // a receipt that did not read the shop's answer leaves its run mark where it was
    const auto nesanemti = [this](const QString& kapec) {
        Neizdevas(TranslateLine(QStringLiteral("TFacepalm"), QStringLiteral("PasutijumiNesanemti"),
                                QStringLiteral("Pasūtījumi netika saņemti: %1"), {kapec}));
    };
    net::HttpClient http;
    http.caFile = caFails;
    http.totalTimeoutSeconds = 180;
    // The key goes in as a query pair and is not joined to adrese, which is later handed to the
    // import as the shop and so stays free of it.
    const net::HttpResponse r = http.get(
        adrese + QLatin1String(kFacepalmPasutijumuCels), {{QStringLiteral("apiKey"), atslega}},
        {{QStringLiteral("Accept"), QStringLiteral("application/json, text/plain; q=0.9, text/html;q=0.8,")},
         {QStringLiteral("Accept-Charset"), QStringLiteral("utf-8, *;q=0.8")}});
    const QString tags = QStringLiteral("TFacepalm::ReceivePasutijumiFacepalm");
    // Status 0 means that no HTTP answer came, so r.error is the only explanation; an answer with
    // an error status goes on to the next check.
    if (r.status == 0) {
        // the transport's words may name the address, and the address holds the key
        const QString kluda = core::hideSecrets(r.error, {atslega});
        const QString zina =
            TranslateLine(QStringLiteral("TFacepalm"), QStringLiteral("ReceivePasutijumiFacepalmM1"),
                          QStringLiteral("Kļūda ielasot pasūtījumus no Facepalm(1). Paziņojums :\n")) +
            kluda;
        MyErrorHandle(*m_vide.c, m_vide.lietotajs.LietotajaVards, tags, zina);
        ProcesaZinojums(zina);
        nesanemti(TranslateLine(QStringLiteral("TFacepalm"), QStringLiteral("BezAtbildes"),
                                QStringLiteral("savienojums ar veikalu neizdevās")));
        return;
    }
    // Only 200 goes on. A 204, for example, counts as an error here, since it brings no order list
    // to parse.
    if (r.status != 200) {
        ProcesaZinojums(QStringLiteral("Kļūda %1 ielasot pasūtījumus").arg(r.status));
        nesanemti(TranslateLine(QStringLiteral("TFacepalm"), QStringLiteral("KludasStatuss"),
                                QStringLiteral("veikals atbildēja ar kļūdu %1"),
                                {QString::number(r.status)}));
        return;
    }
    QList<FacepalmPasutijums> pasutijumi;
    try {
        // The whole answer is parsed before the import is called, so a broken list ends the run
        // with no order from it written.
        pasutijumi = LasitFacepalmPasutijumus(r.body);
    } catch (const core::Error& e) {
        const QString zina =
            TranslateLine(QStringLiteral("TFacepalm"), QStringLiteral("ReceivePasutijumiFacepalmM1-1"),
                          QStringLiteral("Kļūda Facepalm pasūtījumu datu struktūrā"));
        // the log row keeps what the reader found wrong
        MyErrorHandle(*m_vide.c, m_vide.lietotajs.LietotajaVards, tags, zina, e.message());
        ProcesaZinojums(zina);
        nesanemti(TranslateLine(QStringLiteral("TFacepalm"), QStringLiteral("NavPasutijumuSaraksts"),
                                QStringLiteral("veikala atbilde nav pasūtījumu saraksts")));
        return;
    }
    FacepalmIestatijumi iest;
    iest.nodala = nodala();
    iest.nokPvn = m_vide.firma.DEF_PVN;
    iest.veikals = adrese.left(200);
    // The import reports through callbacks to the status line, the process log and a message box,
    // so it needs to know nothing of this window.
    const FacepalmIznakums iz = ImportetFacepalmPasutijumus(
        *m_vide.c, m_vide.lietotajs, pasutijumi, iest, [this](const QString& t) { StatusBar1->setText(t); },
        [this](const QString& t) { ProcesaZinojums(t); }, [](const QString& t) { ui::msg().show(t); },
        gaita());
    // With 3 orders written, 5 already there and 2 faulty, the log shows the three counts and the
    // partial result below says 2 of 10. With no faulty order that partial report is left out.
    ProcesaZinojums(QStringLiteral("Pasūtījumi ierakstīti %1, jau bija %2, ar kļūdu %3")
                        .arg(iz.ierakstiti)
                        .arg(iz.atrasti)
                        .arg(iz.kludaini));
    // the answer was read: the run is marked, the orders it could not take in counted
    if (iz.kludaini > 0)
        IzdevasDaleji(TranslateLine(
            QStringLiteral("TFacepalm"), QStringLiteral("PasutijumiNeierakstiti"),
            QStringLiteral("Pasūtījumi saņemti, netika ierakstīti %1 no %2"),
            {QString::number(iz.kludaini), QString::number(iz.ierakstiti + iz.atrasti + iz.kludaini)}));
}

// Owner and session count only on the call that creates the window; later calls return the
// existing one, whatever they pass.
TWWWFacepalm* GetWWWFacepalm(QWidget* owner, const SesijasVide& vide) {
    if (!WWWFacepalm) {
        WWWFacepalm = new TWWWFacepalm(owner, vide);
        QObject::connect(WWWFacepalm, &QObject::destroyed, [] { WWWFacepalm = nullptr; });
    }
    return WWWFacepalm;
}

// Asks without creating a window, which GetWWWFacepalm cannot do.
bool IrWWWFacepalm() {
    return WWWFacepalm != nullptr;
}
