/*
 * Runs the exchange with the E-Top platform from one window: it gets a token, reads clients and
 * orders, then reports returns and locked waybills back. The work goes to the base window's Ieeja
 * as callbacks, one for the settings check and one for the exchange itself. IegutTokenu has to
 * succeed first, because izsaukt puts the Tokens it filled into the header of each later call.
 * Settings are read from the edit fields when a call is made. Parsing, database writes and request
 * bodies are left to the ETop functions, while the code here judges the HTTP status, words the
 * messages and decides when to stop.
 */
#include "exchange/etop/WWWE_TopForm.h"
#include "common/data/Kludas.h"
#include "common/data/Valodas.h"
#include "common/logi/Izskats.h"
#include "common/logi/TulkotLogu.h"
#include "exchange/etop/ETopDati.h"
#include "platform/core/Error.h"
#include "platform/core/HiddenSecrets.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/DatePicker.h"
#include "platform/ui/FieldSpec.h"
#include "platform/ui/Messages.h"
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>

namespace {

// Set by GetWWWE_Top and put back to null when the window is destroyed, so IrWWWE_Top can be
// answered from the pointer alone.
TWWWE_Top* WWWE_Top = nullptr;

// The strings are matched to the members of SavienotajaIeeja by position only: two of them swapped
// would still compile.
const SavienotajaIeeja kApmaina{"ReceivePasutijumi",      "Nepilda datu apmaiņu - pildās cits process",
                                "Pieslēdzos API ...",     "LastReceive",
                                "Pasūtījumi saņemti !!!", "Pasūtījumi saņemti"};

} // namespace

// Puts the settings into rows 0 to 6 of one grid. The defaults set here, today and payment kind
// 110, stand until lasitRegistru finds a usable stored value.
TWWWE_Top::TWWWE_Top(QWidget* owner, SesijasVide vide)
    : TSavienotajaLogs(owner, QStringLiteral("WWWE_Top"), QStringLiteral("TWWWE_Top"),
                       QStringLiteral("WWWWE_Top"), RakstitajaVeids::ETop, std::move(vide), 300) {
    setWindowTitle(QStringLiteral("Datu apmaiņa ar E-Top"));
    // Only the three named hints change; the other flags the base window set are kept.
    setWindowFlags((windowFlags() | Qt::WindowMinimizeButtonHint | Qt::WindowSystemMenuHint) &
                   ~Qt::WindowMaximizeButtonHint);
    auto* g = new QGridLayout(tabSutisana);
    g->setVerticalSpacing(3);
    const QString piemers = QStringLiteral("https://api.etop.lv/");
    edFTPVieta = iestatijumuLauks(g, "edFTPVieta", QStringLiteral("WEB adrese  :"), 0);
    edFTPVieta->setToolTip(QStringLiteral("Piemēram ") + piemers);
    edFTPVieta->setPlaceholderText(piemers);
    // Measured in the field's own font, so a sample address fits whatever the font size; the 40
    // pixels leave room beyond the text.
    edFTPVieta->setMinimumWidth(
        edFTPVieta->fontMetrics().horizontalAdvance(QStringLiteral("https://api.etop.example.lv/")) + 40);
    edFTPUserName = iestatijumuLauks(g, "edFTPUserName", QStringLiteral("Klienta ID :"), 1);
    edFTPParole = iestatijumuLauks(g, "edFTPParole", QStringLiteral("Secret key :"), 2, 0, true);
    auto* lDat = new QLabel(QStringLiteral("Pasūtījums ielasīt no :"), tabSutisana);
    PasutDatumsNo = ui::datePicker(tabSutisana, QStringLiteral("PasutDatumsNo"));
    PasutDatumsNo->setDate(tagad().date());
    lDat->setBuddy(PasutDatumsNo);
    g->addWidget(lDat, 3, 0);
    g->addWidget(PasutDatumsNo, 3, 1, Qt::AlignLeft);
    // the payment kind of the platform's paid orders: 110 unless the firm keeps them under another
    edApmaksasVeids = iestatijumuLauks(g, "edApmaksasVeids", QStringLiteral("Apmaksas veids :"), 4);
    edApmaksasVeids->setText(QStringLiteral("110"));
    g->addWidget(grafiks(tabSutisana, "rdAutoProcess", QStringLiteral("Datu apmaiņas biežums"),
                         QStringLiteral("Nesūtīt automātiski"), QStringLiteral("Vienu reizi dienā :"),
                         "shSanemPlkst", "edSanemtTime", "AutoSanemt", "SanemtTime", "SanemPlkst"),
                 5, 0, 1, 3);
    g->addLayout(ieejuPogas({{&btSanemt, "btSanemt", QStringLiteral("Datu apmaiņa"),
                              [this] { ReceivePasutijumi(); }}}),
                 6, 0, 1, 3);
    // Row 7 is empty and takes the spare height, so the rows above stay together at the top;
    // column 2 does the same for the width.
    g->setRowStretch(7, 1);
    g->setColumnStretch(2, 1);
    // Has to follow the creation of the three fields, as their pointers are copied into the list
    // here.
    pabeigtIzveidi(
        {{"ETOP_HTTP", edFTPVieta}, {"ETOP_CLIENTID", edFTPUserName}, {"ETOP_SECRETKEY", edFTPParole}});
}

// While this destructor runs, a virtual call still reaches the overrides of this class, such as
// rakstitRegistru. From the base class destructor it would not, so the saving call belongs here.
TWWWE_Top::~TWWWE_Top() {
    saglabatAizverot();
}

// When the key does not open, the fields keep what they hold. Each stored value is also checked
// before it replaces a default.
void TWWWE_Top::lasitRegistru() {
    reg::RegKey r;
    if (!r.openKey(registraCels(), false)) return;
    lasitGrafikus(r);
    lasitVertibu(r, "PasutDatumsNo", [&](const QString& v) {
        // A stored value that is no valid date leaves the day already in the field.
        const QDate d = r.readDate(v);
        if (d.isValid()) PasutDatumsNo->setDate(d);
    });
    lasitVertibu(r, "ApmaksasVeids", [&](const QString& v) {
        // Zero or a negative number is no payment kind, so the 110 from the constructor stays.
        const int k = r.readInteger(v);
        if (k > 0) edApmaksasVeids->setText(QString::number(k));
    });
}

void TWWWE_Top::rakstitRegistru() {
    reg::RegKey r;
    if (!r.openKey(registraCels(), true)) return;
    rakstitGrafikus(r);
    r.writeDate(QStringLiteral("PasutDatumsNo"), PasutDatumsNo->date());
    // toInt gives 0 for an empty or non-numeric text, so such an entry is not written and the
    // number stored earlier survives.
    if (const int k = edApmaksasVeids->text().trimmed().toInt(); k > 0)
        r.writeInteger(QStringLiteral("ApmaksasVeids"), k);
}

// Checks the fields in order and leaves at the first that fails, with 1 meaning that all passed.
// The address is tested here only for being filled in; ReceivePasutijumi tests how it begins.
int TWWWE_Top::ParbaudaParametrus() {
    if (edFTPVieta->text().isEmpty())
        return Neiztur(-1, "WWWWooCommerce", "ParbaudaParametrus1", "Nav ievadīta WEB adrese !!!");
    if (edFTPUserName->text().isEmpty()) {
        ui::msg().show(QStringLiteral("Nav ievadīts klienta ID !!!"));
        return -2;
    }
    if (edFTPParole->text().isEmpty())
        return Neiztur(-3, "WWWWooCommerce", "ParbaudaParametrus3", "Nav ievadīts WEB slēptā atslēga !!!");
    // Nine digits at most keep the value, up to 999999999, inside an int, so toInt cannot
    // overflow. The pattern still lets "0" and "000" through, which is why the value is compared
    // with 0 as well.
    static const QRegularExpression vesels(QStringLiteral("^[0-9]{1,9}$"));
    if (!vesels.match(edApmaksasVeids->text().trimmed()).hasMatch() ||
        edApmaksasVeids->text().trimmed().toInt() <= 0)
        return Neiztur(-4, "TWWWE_Top", "ParbaudaParametrus4",
                       "Apmaksas veidam jābūt apmaksas konta numuram !!!");
    return 1;
}

// Hands Ieeja the settings check and the exchange. Clients are read before orders, as an order
// names its client by id; the result of the client step is not looked at, so orders are asked for
// even when the clients could not be read.
bool TWWWE_Top::ReceivePasutijumi() {
    return Ieeja(
        kApmaina, [this] { return ParbaudaParametrus(); }, {},
        [this] {
            // An exception would skip the clearing at the end of the run, so an old token is also
            // dropped here before anything is sent.
            Tokens.clear();
            // Must stay ahead of IegutTokenu, whose request body carries the client ID and the
            // secret key.
            if (!DrosaAdrese(edFTPVieta->text())) {
                ProcesaZinojums(QStringLiteral("WEB adresei jāsākas ar https:// - nekas netika sūtīts"));
                BeigtBezZimes();
                return;
            }
            if (!IegutTokenu()) {
                BeigtBezZimes();
                return;
            }
            ProcesaZinojums(QStringLiteral("Ielasu klientus ..."));
            ReceiveKlientE_Top();
            ProcesaZinojums(QStringLiteral("Sāk pasūtījumu saņemšanu ..."));
            ReceivePasutijumiE_Top();
            Tokens.clear();
        });
}

// The paths joined to this start without a slash, so "host" has to become "host/" to give
// "host/connect/token". The order import also gets this text as the shop's identity, and the added
// slash makes both ways of typing the address one shop.
QString TWWWE_Top::adrese() const {
    QString a = edFTPVieta->text().trimmed();
    if (!a.endsWith(QLatin1Char('/'))) a += QLatin1Char('/');
    return a;
}

// Hides the secret key and the current token. It takes both as they are at the moment of the call,
// so a text has to be passed through before Tokens is cleared.
QString TWWWE_Top::bezNoslepumiem(QString t) const {
    return core::hideSecrets(t, {edFTPParole->text(), Tokens});
}

// Only the error and detail of the answer are masked: `zina` goes out as given, so a caller must
// not put a secret into it.
void TWWWE_Top::transportaKluda(const QString& zina, const net::HttpResponse& r) {
    const QString teksts = zina + bezNoslepumiem(r.error);
    InsertErrorDB(*m_vide.c, m_vide.lietotajs.LietotajaVards, QStringLiteral("TWWWE_Top"),
                  r.detail.isEmpty() ? teksts : teksts + QLatin1Char('\n') + bezNoslepumiem(r.detail));
    ProcesaZinojums(teksts);
}

// Makes its own request instead of using izsaukt, since there is no token yet to send and the body
// is a form, not JSON. Status 0 means that no HTTP answer came, which is the case reported as a
// transport error.
bool TWWWE_Top::IegutTokenu() {
    net::HttpClient http;
    http.caFile = caFails;
    const net::HttpResponse r = http.post(adrese() + QStringLiteral("connect/token"),
                                          ETopTokenaKermenis(edFTPUserName->text(), edFTPParole->text()),
                                          QStringLiteral("application/x-www-form-urlencoded"));
    if (r.status == 0) {
        transportaKluda(QStringLiteral("Kļūda iegūstot piekļuves kodu eTop. Paziņojums :\n"), r);
        return false;
    }
    if (r.status != 200) return false;
    Tokens = ETopTokens(r.body);
    return true;
}

// Each call uses a new client, so the authority file and the limit of 180 seconds are set every
// time. `cels` is joined to adrese() and must not begin with a slash.
net::HttpResponse TWWWE_Top::izsaukt(const char* metode, const QString& cels, const QByteArray& kermenis) {
    net::HttpClient http;
    http.caFile = caFails;
    http.totalTimeoutSeconds = 180;
    const net::HttpClient::Pairs galvas{
        {QStringLiteral("Accept"), QStringLiteral("application/json")},
        {QStringLiteral("Authorization"), QStringLiteral("Bearer ") + Tokens}};
    const QString url = adrese() + cels;
    // The QByteArray makes this a comparison of text; two plain char pointers would be compared by
    // address. Any other method goes out as a POST, and `kermenis` is used only there.
    if (QByteArray(metode) == "GET") return http.get(url, {}, galvas);
    return http.post(url, kermenis, QStringLiteral("application/json"), galvas);
}

// Returns true once the list has been handed to the import, false when there was no usable answer.
bool TWWWE_Top::ReceiveKlientE_Top() {
    const net::HttpResponse r = izsaukt("GET", QStringLiteral("v1/PublicApi/GetClients"));
    if (r.status == 0) {
        transportaKluda(QStringLiteral("Kļūda pie ReceiveKlientE_Top. Paziņojums :\n"), r);
        return false;
    }
    if (r.status != 200) return false;
    QJsonParseError kl{};
    const QJsonDocument d = QJsonDocument::fromJson(r.body, &kl);
    // An object, for example an error description, is valid JSON too, so the absence of a parse
    // error is not enough: the top level must be an array.
    if (kl.error != QJsonParseError::NoError || !d.isArray()) {
        ProcesaZinojums(QStringLiteral("Klientu atbilde nav JSON saraksts - klienti netika ielasīti"));
        return false;
    }
    ImportetETopKlientus(
        *m_vide.c, m_vide.lietotajs, d.array(), [this](const QString& t) { ProcesaZinojums(t); }, gaita());
    return true;
}

// Reads the orders, then reports returns, then waybills. No answer to the order call ends
// everything at once. A wrong status or an unreadable list skips the import and the returns, but
// waybills are still reported. Failures are collected and told through Neizdevas at the end.
bool TWWWE_Top::ReceivePasutijumiE_Top() {
    bool labi = true;
    // the reports sent and those the platform did not take; a platform gone ends the reports
    int sutitas = 0, nepienemtas = 0;
    bool prom = false;
    // why the order list was not read: a receipt that did not read it leaves its run mark where it was
    QString nesanemti;
    const auto neizdevasSanemt = [](const char* atslega, const char* teksts) {
        return TranslateLine(QStringLiteral("TWWWE_Top"), QLatin1String(atslega), QString::fromUtf8(teksts));
    };
    // The range starts at midnight of the chosen day and its end lies far ahead, so in practice it
    // is open: 1 May 2024 gives From=2024-05-01T00:00:00. The run does not move the day forward,
    // so the next one asks for the same orders again.
    const net::HttpResponse r =
        izsaukt("GET", QStringLiteral("v1/PublicApi/GetOrders?From=") +
                           PasutDatumsNo->date().toString(QStringLiteral("yyyy-MM-dd")) +
                           QStringLiteral("T00:00:00&To=3000-06-01"));
    if (r.status == 0) {
        transportaKluda(QStringLiteral("Kļūda pie ReceivePasutijumiE_Top-1. Paziņojums :\n"), r);
        Neizdevas(neizdevasSanemt("PasutijumiBezSavienojuma",
                                  "E-Top : pasūtījumi netika saņemti - savienojums ar platformu neizdevās"));
        return false;
    }
    QList<ETopPasutijums> pasutijumi;
    // A flag of its own is needed because an empty array is a good answer: an empty `pasutijumi`
    // does not tell it from a failed read. The reader's exception only leaves the flag false, and
    // the branch below words the message.
    bool nolasits = false;
    if (r.status == 200) {
        try {
            pasutijumi = LasitETopPasutijumus(r.body);
            nolasits = true;
        } catch (const core::Error&) {
        }
    }
    if (r.status != 200) {
        ProcesaZinojums(QStringLiteral("Pasūtījumu ielasīšanā statusam jābūt 200, ir %1").arg(r.status));
        nesanemti = TranslateLine(QStringLiteral("TWWWE_Top"), QStringLiteral("PasutijumiKludasStatuss"),
                                  QStringLiteral("E-Top : pasūtījumi netika saņemti - platforma atbildēja ar "
                                                 "kļūdu %1"),
                                  {QString::number(r.status)});
        labi = false;
    } else if (!nolasits) {
        ProcesaZinojums(QStringLiteral("Pasūtījumu atbilde nav JSON saraksts - pasūtījumi netika ielasīti"));
        nesanemti = neizdevasSanemt("PasutijumiNavSaraksts",
                                    "E-Top : pasūtījumi netika saņemti - atbilde nav pasūtījumu saraksts");
        labi = false;
    } else {
        ProcesaZinojums(QStringLiteral("Saņemto pasūtījumu skaits :%1").arg(pasutijumi.size()));
        ETopIestatijumi iest;
        iest.veikals = adrese().left(200);
        iest.apmaksasVeids = edApmaksasVeids->text().trimmed().toInt();
        const ETopIznakums iz = ImportetETopPasutijumus(
            *m_vide.c, m_vide.lietotajs, pasutijumi, iest, [this](const QString& t) { ProcesaZinojums(t); },
            gaita());
        // the list was read: the run is marked, and the orders it could not take in are counted
        if (iz.kludaini > 0)
            IzdevasDaleji(
                TranslateLine(QStringLiteral("TWWWE_Top"), QStringLiteral("PasutijumiNeierakstiti"),
                              QStringLiteral("E-Top : pasūtījumi saņemti, netika ierakstīti %1 no %2"),
                              {QString::number(iz.kludaini), QString::number(pasutijumi.size())}));
        // the returns marked for reporting: the order's lines less what came back
        for (const ETopAtskaite& a : ETopAtgriesanas(*m_vide.c)) {
            // A return takes one call, and it is marked as reported only after ETopPienemts has
            // accepted both status and body. A refused one stays unmarked and the loop goes on to
            // the next.
            const net::HttpResponse u =
                izsaukt("POST", QStringLiteral("v1/PublicApi/UpdateOrder"), a.kermenis);
            ++sutitas;
            if (u.status == 0) {
                transportaKluda(
                    QStringLiteral("Kļūda pie atgriešanas pavadzīmju UpdateOrder. Paziņojums :\n"), u);
                ++nepienemtas;
                // Also keeps the waybill loop below from starting, as its calls would go to the
                // same unreachable platform.
                prom = true;
                break;
            }
            if (ETopPienemts(u.status, u.body)) {
                ETopAtzimetZinotu(*m_vide.c, m_vide.lietotajs, true, a.isn);
            } else {
                ++nepienemtas;
                ProcesaZinojums(QStringLiteral("Neizdevās izmaint statusu atgriešanai Nr") + a.nr +
                                QStringLiteral(" Paziņojums:") + QString::fromUtf8(u.body.left(1000)));
            }
        }
    }
    // the locked waybills made from the platform's orders, reported even when the orders were not read
    for (const ETopAtskaite& a : prom ? std::vector<ETopAtskaite>{} : ETopPavadzimes(*m_vide.c)) {
        // A waybill needs two calls, this one and ChangeOrderStatus, and is marked only when both
        // were taken. It counts once in `sutitas` and at most once in `nepienemtas`: three
        // waybills with one status change refused are told as 1 of 3, though six calls were made.
        const net::HttpResponse w = izsaukt("POST", QStringLiteral("v1/PublicApi/WaybillOrder"), a.kermenis);
        ++sutitas;
        if (w.status == 0) {
            transportaKluda(QStringLiteral("Kļūda pie izrasktīšanas pavadzīmju UpdateOrder. Paziņojums :\n"),
                            w);
            ++nepienemtas;
            break;
        }
        if (!ETopPienemts(w.status, w.body)) {
            ProcesaZinojums(
                QStringLiteral(
                    "Kļūda pie izrasktīšanas pavadzīmju iesūtīšanas ar WaybillOrder no pasūtījuma ") +
                a.pasutNr + QStringLiteral(". Paziņojums :\n") + QString::fromUtf8(w.body.left(1000)));
            // Shows the body that was refused beside the platform's answer, so the two can be
            // compared in the process list.
            ProcesaZinojums(QString::fromUtf8(a.kermenis));
            ++nepienemtas;
            // The order's status must not be changed when its waybill was not taken.
            continue;
        }
        const net::HttpResponse s =
            izsaukt("POST", QStringLiteral("v1/PublicApi/ChangeOrderStatus"), ETopStatusaKermenis(a.pasutNr));
        if (s.status == 0) {
            transportaKluda(QStringLiteral("Kļūda pie ReceivePasutijumiE_Top. Paziņojums :\n"), s);
            ++nepienemtas;
            break;
        }
        if (ETopPienemts(s.status, s.body)) {
            ETopAtzimetZinotu(*m_vide.c, m_vide.lietotajs, false, a.isn);
        } else {
            ++nepienemtas;
            ProcesaZinojums(QStringLiteral("Neizdevās izmainīt statusu izrakstīšanai Nr") + a.nr +
                            QStringLiteral(" Paziņojums:") + QString::fromUtf8(s.body.left(1000)));
        }
    }
    // a report the platform did not take is told as a failure, never as a run that went; a list of
    // orders not read is told last, as the status bar keeps the last
    if (nepienemtas > 0) {
        Neizdevas(TranslateLine(QStringLiteral("TWWWE_Top"), QStringLiteral("AtskaitesNepienemtas"),
                                QStringLiteral("E-Top : netika pieņemtas %1 no %2 atskaitēm"),
                                {QString::number(nepienemtas), QString::number(sutitas)}));
        labi = false;
    }
    if (!nesanemti.isEmpty()) Neizdevas(nesanemti);
    return labi;
}

// `owner` and `vide` count only when the window is created; while it exists, later calls get the
// same window and their arguments are ignored. Should Qt delete it, for instance together with its
// owner, the next call makes a new one.
TWWWE_Top* GetWWWE_Top(QWidget* owner, const SesijasVide& vide) {
    if (!WWWE_Top) {
        WWWE_Top = new TWWWE_Top(owner, vide);
        QObject::connect(WWWE_Top, &QObject::destroyed, [] { WWWE_Top = nullptr; });
    }
    return WWWE_Top;
}

// Answers without creating the window, which GetWWWE_Top would do.
bool IrWWWE_Top() {
    return WWWE_Top != nullptr;
}
