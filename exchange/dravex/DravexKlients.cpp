/*
 * Reads the account from the database and the registry, gets an access token for it and posts a
 * sales waybill as JSON. SutitPavadzimiJson runs the chain: build the document, fetch a token,
 * post, judge the answer. An empty document or token ends it there with false. Nothing is kept
 * between calls, so the account is handed in and a new token is fetched for each waybill sent.
 * Both posts go through DravexDrossiKlients, which keeps the password and the token on https.
 */
#include "exchange/dravex/DravexKlients.h"
#include "common/data/SlepenasKolonnas.h"
#include "common/data/Valodas.h"
#include "platform/core/Clock.h"
#include "platform/core/NumberFormat.h"
#include "platform/db/Query.h"
#include "platform/net/FtpClient.h"
#include "platform/net/HttpClient.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/Messages.h"
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

namespace {

// The key is plain Latin-1, but the Latvian text must be read as UTF-8 or its accented letters
// would break. The messages here are all looked up under the one group name, whichever window
// started the call.
QString dravexTeksts(const char* key, const char* latviski, const QStringList& vietas = {}) {
    return TranslateLine(QStringLiteral("TolvernFTP"), QString::fromLatin1(key), QString::fromUtf8(latviski),
                         vietas);
}

// A text as a JSON string, quotes included, with Qt's own escaping of quotes, backslashes and
// control characters.
QByteArray jsonTeksts(const QString& t) {
    // The text is wrapped in a one-element array and the two brackets are cut off again. For a"b
    // the array is the 8 bytes ["a\"b"], and mid(1, 6) leaves "a\"b" with its own quotes.
    const QByteArray a = QJsonDocument(QJsonArray{t}).toJson(QJsonDocument::Compact);
    return a.mid(1, a.size() - 2);
}

// The separator is fixed as a point because JSON allows no decimal comma, whatever the system's
// locale.
QByteArray jsonSkaitlis(const db::Value& v) {
    return core::shortestText(v.isNull() ? 0.0 : v.toDouble(), QLatin1Char('.')).toUtf8();
}

// NULL gives an empty text, which jsonTeksts then writes as "" and not as a JSON null.
QString datums(const db::Value& v) {
    return v.isNull() ? QString() : v.toDateTime().date().toString(QStringLiteral("yyyy-MM-dd"));
}

} // namespace

net::HttpClient DravexDrossiKlients(const net::HttpClient& http, const DravexKonts& k) {
    // Works on a copy, so the caller's client keeps its own settings for its other calls.
    net::HttpClient h = http;
    h.httpsOnly = true;
    if (h.caFile.isEmpty()) h.caFile = k.sertifikati;
    return h;
}

DravexKonts DravexKontsNoIestatijumiem(db::Connection& c) {
    DravexKonts k;
    // The row with the lowest ISN counts. Without a row the account stays empty and the port stays
    // 21.
    db::Query q(
        c,
        QStringLiteral("SELECT FIRST 1 DRAVEX_USERNAME, DRAVEX_USERPASW, DRAVEX_HOST, DRAVEX_PASUTDIR, "
                       "DRAVEX_TODIR, DRAVEX_REQUEST FROM N_ISI2 ORDER BY ISN"),
        &c.shared());
    q.open();
    if (!q.eof()) {
        k.lietotajs = q.field(0).asString();
        // The column holds the password in its hidden form; from here on k carries it readable.
        k.parole = AtklatSlepenu(q.field(1).asString());
        net::FtpSettings s;
        net::setHostAndPort(s, q.field(2).asString());
        k.ftpHosts = s.host;
        k.ftpPorts = s.port;
        k.pasutijumuMape = q.field(3).asString().trimmed();
        k.pavadzimjuMape = q.field(4).asString().trimmed();
        k.pieprasijumuMape = q.field(5).asString().trimmed();
    }
    // Each value is read only if it exists, so a missing one keeps the default of DravexKonts,
    // such as ftps = false.
    reg::RegKey r;
    if (r.openKey(reg::root() + QStringLiteral("\\Dravex"), false)) {
        if (r.valueExists(QStringLiteral("Adrese")))
            k.adrese = r.readString(QStringLiteral("Adrese")).trimmed();
        if (r.valueExists(QStringLiteral("FTPS"))) k.ftps = r.readBool(QStringLiteral("FTPS"));
        if (r.valueExists(QStringLiteral("Sertifikati")))
            k.sertifikati = r.readString(QStringLiteral("Sertifikati")).trimmed();
    }
    return k;
}

QString IegutTokenu(const net::HttpClient& http, const DravexKonts& k) {
    // a password with "&" or "=" stays one value of the form
    const QByteArray body =
        "username=" + QUrl::toPercentEncoding(k.lietotajs) + "&password=" + QUrl::toPercentEncoding(k.parole);
    const net::HttpResponse a = DravexDrossiKlients(http, k).post(
        k.adrese + QStringLiteral("/token"), body, QStringLiteral("application/x-www-form-urlencoded"),
        {{QStringLiteral("accept"), QStringLiteral("application/json")}});
    if (!a.error.isEmpty()) {
        ui::msg().show(dravexTeksts("IegutTokenu1", "Kļūda iegūstot piekļuves kodu. Paziņojums:\n") +
                       a.error);
        return {};
    }
    if (a.status != 200) return {};
    // A body that is no JSON object, or has no such text member, falls through to an empty string,
    // so callers need to test only for empty.
    return QJsonDocument::fromJson(a.body).object().value(QStringLiteral("access_token")).toString();
}

QString PavadzimesPartneraKods(db::Connection& c, int pavadzime) {
    db::Query q(c,
                QStringLiteral("SELECT P.ISKLSTRV, P.ADRESEFREE, P.ISKLIENT, K.FTP_KLKODS FROM O_PAVOUT P "
                               "JOIN N_KLIENT K ON K.ISN = P.ISKLIENT WHERE P.ISN = :P"),
                &c.shared());
    q.setParam(u"P", pavadzime);
    q.open();
    if (q.eof()) return {};
    QString kods;
    // A unit key above 1 is looked up directly, and 1 or less takes the address branch. A unit
    // found by key with a blank code does not try the address; it goes straight to the client's
    // own code.
    if (q.field(0).asInt() > 1) {
        db::Query s(c, QStringLiteral("SELECT FTP_KLKODS FROM N_KL_STRV WHERE ISN = :S"), &c.shared());
        s.setParam(u"S", q.field(0).asInt());
        s.open();
        if (!s.eof()) kods = s.field(0).asString().trimmed();
    } else {
        // If several units of the client share the address, the one with the lowest ISN decides,
        // even when its code is blank.
        db::Query s(
            c,
            QStringLiteral("SELECT FIRST 1 FTP_KLKODS FROM N_KL_STRV WHERE ISKLIENT = :K AND ADRESE = :A "
                           "ORDER BY ISN"),
            &c.shared());
        s.setParam(u"K", q.field(2).asInt()).setParam(u"A", q.field(1).asString());
        s.open();
        if (!s.eof()) kods = s.field(0).asString().trimmed();
    }
    return kods.isEmpty() ? q.field(3).asString().trimmed() : kods;
}

QByteArray PavadzimesJson(db::Connection& c, int pavadzime) {
    // One row comes back for each waybill line, with the header columns repeated on each, so one
    // pass serves both parts of the document. ORDER BY R.ISN keeps the order of the lines stable.
    db::Query q(
        c,
        QStringLiteral(
            "SELECT P.NR_PAVADZ, P.PZ_SERIJA, P.DATUMS, P.APM_LIDZ, P.PASUT_NR, P.KOPSUMMA, P.PVNSUMMA, "
            "P.CITAS_IZM, P.CITAS_18, G.ARTIKULS, G.ARTIKULS2, G.GNOS, G.MERVIENIBA, R.DAUDZUMS, "
            "R.CENA, R.PIECENOJ, G.NODOKLIS FROM O_PAVOUT P JOIN O_PRCOUT R ON R.ISPAVOUT = P.ISN "
            "JOIN N_KLPREC G ON G.ISN = R.ISPRECE JOIN N_KLIENT K ON K.ISN = P.ISKLIENT "
            "WHERE P.ISN = :P ORDER BY R.ISN"),
        &c.shared());
    q.setParam(u"P", pavadzime);
    q.open();
    // a waybill without lines has no source row, so no buyer to name either
    const QString kods = q.eof() ? QString() : PavadzimesPartneraKods(c, pavadzime);
    if (kods.isEmpty()) {
        ui::msg().show(dravexTeksts("Process1", "Nav aizpildīts klienta FTP kods, sūtīšana nenotiks !!!"));
        return {};
    }
    // The three helpers read whatever row q stands on at the moment of the call, which is why the
    // header has to be put together before the loop moves on.
    const auto t = [&](const char* n) { return jsonTeksts(q.field(QString::fromLatin1(n)).asString()); };
    const auto s = [&](const char* n) { return jsonSkaitlis(q.field(QString::fromLatin1(n)).value()); };
    const auto d = [&](const char* n) { return jsonTeksts(datums(q.field(QString::fromLatin1(n)).value())); };
    // The text is joined by hand because QJsonObject would sort the members by name and lose this
    // order. Every text value must therefore pass through jsonTeksts.
    QByteArray j = "{\"ORDER\": {\"date\": " +
                   jsonTeksts(core::now().toString(QStringLiteral("yyyy-MM-dd'T'hh:mm:ss"))) +
                   ",\"Header\": {\"DocType\": 2,\"DocNo\": " + t("NR_PAVADZ") +
                   ",\"DocSerija\": " + t("PZ_SERIJA") + ",\"DocDate\": " + d("DATUMS") +
                   ",\"PayDue\": " + d("APM_LIDZ") + ",\"OrderNo\": " + t("PASUT_NR") +
                   ",\"ClientCode\": " + jsonTeksts(kods) + ",\"OrderSum\": " + s("KOPSUMMA") +
                   ",\"OrderVATSum\": " + s("PVNSUMMA") + ",\"OrderDeliveryCost\": " + s("CITAS_IZM") +
                   ",\"OrderDeliveryVat\": " + s("CITAS_18") + "},\"Details\": [";
    // The comma goes before each line but the first: two lines give {..},{..} with none at the
    // end.
    for (bool pirma = true; !q.eof(); q.next(), pirma = false) {
        if (!pirma) j += ',';
        // Double quotes in the name become apostrophes before escaping, so Pipe 1/2" is sent as
        // Pipe 1/2'. The other texts keep theirs, escaped.
        j += "{\"Article\": " + t("ARTIKULS") + ",\"EAN\": " + t("ARTIKULS2") + ",\"Name\": " +
             jsonTeksts(q.field(u"GNOS").asString().replace(QLatin1Char('"'), QLatin1Char('\''))) +
             ",\"Measure\": " + t("MERVIENIBA") + ",\"Quantity\": " + s("DAUDZUMS") +
             ",\"Price\": " + s("CENA") + ",\"Discount\": " + s("PIECENOJ") + ",\"VAT\": " + s("NODOKLIS") +
             '}';
    }
    return j + "]}}";
}

bool DravexPienemts(int statuss, const QByteArray& atbilde) {
    if (statuss != 200) return false;
    // Has to come before the parsing, since an empty text is a JSON parse error and would turn
    // this yes into a no.
    if (atbilde.trimmed().isEmpty()) return true;
    QJsonParseError e;
    const QJsonDocument d = QJsonDocument::fromJson(atbilde, &e);
    return e.error == QJsonParseError::NoError && (d.isObject() || d.isArray());
}

bool SutitPavadzimiJson(db::Connection& c, const net::HttpClient& http, const DravexKonts& k, int pavadzime) {
    // Built before the token is asked for, so a waybill without an exchange code costs no network
    // call. PavadzimesJson has told the user why by then.
    const QByteArray dokuments = PavadzimesJson(c, pavadzime);
    if (dokuments.isEmpty()) return false;
    const QString tokens = IegutTokenu(http, k);
    if (tokens.isEmpty()) {
        ui::msg().show(dravexTeksts("Process2", "Nav iegūts KalnavoAPI autorizācijas kods !!!"));
        return false;
    }
    const net::HttpResponse a = DravexDrossiKlients(http, k).post(
        k.adrese + QStringLiteral("/dravex/insertdata"), dokuments, QStringLiteral("application/json"),
        {{QStringLiteral("accept"), QStringLiteral("application/json")},
         {QStringLiteral("Authorization"), QStringLiteral("Bearer ") + tokens}});
    if (!a.error.isEmpty()) {
        ui::msg().show(dravexTeksts("Process3", "Kalnavo API Kļūda pie dravex/insertdata. Paziņojums :\n") +
                       a.error);
        return false;
    }
    // only 200 is the service's yes
    if (a.status != 200) {
        ui::msg().show(dravexTeksts("Process4", "Kalnavo API Statusa koda kļūda %1 %2",
                                    {QString::number(a.status), QString::fromUtf8(a.body)}));
        return false;
    }
    // The status is 200 here, so only the body can fail this test, such as an HTML page. The
    // message quotes at most its first 300 bytes.
    if (!DravexPienemts(a.status, a.body)) {
        ui::msg().show(dravexTeksts("Process5",
                                    "Kalnavo API nepieņēma pavadzīmi: atbilde nav servisa atbilde.\n%1",
                                    {QString::fromUtf8(a.body.left(300))}));
        return false;
    }
    return true;
}
