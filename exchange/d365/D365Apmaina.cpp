/*
 * Exchanges requests with the D365 service one at a time and keeps the connection's settings and
 * change dates in the registry. D365GetAccessToken puts a token into D365Vide first, and Sutit
 * then carries it on each POST. D365Get wraps a query, checks the answer step by step and hands
 * the list's records to the caller's function; the stored date moves only after the last one.
 * D365Post sends one document and runs the caller's marking function only on the service's own
 * yes. Service and record errors end as log lines through D365Vide::Status and a return code.
 */
#include "exchange/d365/D365Apmaina.h"
#include "common/data/DarbaSledzene.h"
#include "common/data/LietotajaAizsardziba.h"
#include "common/data/WebImporti.h"
#include "platform/core/CodePage.h"
#include "platform/core/Error.h"
#include "platform/core/HiddenSecrets.h"
#include "platform/core/OuterValues.h"
#include "platform/core/PrivateFile.h"
#include "platform/registry/RegKey.h"
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QUrl>
#include <QVariant>
#include <optional>

namespace {

// Stands in wherever no valid day is stored, so an operation whose date was never moved asks for
// the changes since then.
const QDate kNoklusetaisDatums(2022, 12, 20);

QString statusaRinda(const QString& sakums, const net::HttpResponse& a) {
    return sakums + QStringLiteral("StatusCode=") + QString::number(a.status) + QLatin1Char(' ') +
           QString::fromUtf8(a.body);
}

// Whether the answer is a JSON value at all (an object, an array or a bare value).
bool irJson(const QByteArray& teksts) {
    QJsonParseError e;
    QJsonDocument::fromJson(teksts, &e);
    if (e.error == QJsonParseError::NoError) return true;
    // a bare value: as the one element of an array
    QJsonDocument::fromJson('[' + teksts + ']', &e);
    // The added brackets turn an empty body into a valid "[]", so emptiness is tested apart and
    // refused.
    return e.error == QJsonParseError::NoError && !teksts.trimmed().isEmpty();
}

void rakstitFailu(const QString& cels, const QByteArray& saturs) {
    QString t = QString::fromUtf8(saturs);
    // Line ends are first brought down to "\n": replacing straight away would turn an existing
    // "\r\n" into "\r\r\n".
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
        .replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    // the service's answer holds the firm's goods, clients and documents: the owner's alone
    QSaveFile f(cels);
    // The size is compared after the conversion, since a letter of two bytes in UTF-8 takes one
    // here. QSaveFile replaces the target only at commit(), so a failed write leaves an earlier
    // file as it was.
    const QByteArray baiti = core::toCp1257(t);
    if (!core::openPrivate(f) || f.write(baiti) != baiti.size() || !f.commit())
        throw core::Error(QStringLiteral("Neizdevās ierakstīt failu ") + cels + QStringLiteral(": ") +
                          f.errorString());
}

} // namespace

QString D365Atslega() {
    return reg::root() + QStringLiteral("\\D365");
}

// Each group has its own try, so an unreadable value costs only the rest of its group: if ClientID
// throws, SecretKey stays empty too, while RESTHttps keeps its stored value and the later groups
// are still read.
D365Iestatijumi LasitD365Iestatijumus() {
    D365Iestatijumi i;
    reg::RegKey r;
    if (!r.openKey(D365Atslega(), false)) return i;
    // A missing text comes back empty and replaces the default; the default address survives only
    // when the key does not open or the read throws.
    const auto teksts = [&](const char* v) {
        const QString n = QString::fromLatin1(v);
        return r.valueExists(n) ? r.readString(n) : QString();
    };
    try {
        i.LoginHttps = teksts("LoginHttps");
    } catch (const reg::Error&) {
    }
    try {
        i.RESTHttps = teksts("RESTHttps");
        i.ClientID = teksts("ClientID");
        // a secret stored plain is read as it is and written protected at the next save
        i.SecretKey = LietotajaAizsardziba().Atklat(teksts("SecretKey"));
    } catch (const reg::Error&) {
    }
    try {
        i.InventPiegadatajs = r.readInteger(QStringLiteral("InventPiegadatajs"));
        i.InventPircejs = r.readInteger(QStringLiteral("InventPircejs"));
    } catch (const reg::Error&) {
    }
    try {
        // Presence is checked first here, so a missing value keeps the default instead of turning
        // empty.
        if (r.valueExists(QStringLiteral("Company"))) i.Uznemums = r.readString(QStringLiteral("Company"));
        if (r.valueExists(QStringLiteral("ReturnsClient")))
            i.AtgriezumuKlients = r.readInteger(QStringLiteral("ReturnsClient"));
    } catch (const reg::Error&) {
    }
    return i;
}

// Uznemums and AtgriezumuKlients are read from the key but not written here, so a save leaves
// their stored values alone.
void SaglabatD365Iestatijumus(const D365Iestatijumi& i) {
    reg::RegKey r;
    if (!r.openKey(D365Atslega(), true)) return;
    r.writeString(QStringLiteral("LoginHttps"), i.LoginHttps);
    r.writeString(QStringLiteral("RESTHttps"), i.RESTHttps);
    r.writeString(QStringLiteral("ClientID"), i.ClientID);
    r.writeString(QStringLiteral("SecretKey"), LietotajaAizsardziba().Aizsargat(i.SecretKey));
    // A choice that is unset is stored as 0 and is read back as 0, no longer as unset.
    r.writeInteger(QStringLiteral("InventPiegadatajs"), i.InventPiegadatajs.value_or(0));
    r.writeInteger(QStringLiteral("InventPircejs"), i.InventPircejs.value_or(0));
}

QDate D365NoDatuma(const char* vertiba) {
    reg::RegKey r;
    if (!r.openKey(D365Atslega(), false)) return kNoklusetaisDatums;
    // A missing value, an unreadable one and an invalid date all end in the default, so the caller
    // gets a valid day in each case.
    try {
        const QString n = QString::fromLatin1(vertiba);
        if (r.valueExists(n)) {
            const QDate d = r.readDate(n);
            if (d.isValid()) return d;
        }
    } catch (const reg::Error&) {
    }
    return kNoklusetaisDatums;
}

void D365IerakstitDatumu(const char* vertiba, const QDate& d) {
    reg::RegKey r;
    if (!r.openKey(D365Atslega(), false)) return;
    r.writeDate(QString::fromLatin1(vertiba), d);
}

bool D365DrosaAdrese(const QString& adrese) {
    // Strict mode refuses malformed text that the tolerant mode would repair.
    const QUrl u(adrese, QUrl::StrictMode);
    if (!u.isValid() || u.host().isEmpty()) return false;
    const QString s = u.scheme().toLower();
    if (s == QLatin1String("https")) return true;
    if (s != QLatin1String("http")) return false;
    if (u.host().compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0) return true;
    const QString h = u.host();
    return h == QLatin1String("::1") ||
           (h.startsWith(QLatin1String("127.")) && h.count(QLatin1Char('.')) == 3);
}

// The cut falls 5 after the start of ".com": four for ".com" itself and one for the character
// behind it, so a following "/" belongs to the resource.
QString D365Resurss(const QString& restAdrese) {
    // an address without ".com" gives its first four characters, as the service has always been asked
    return restAdrese.left(restAdrese.indexOf(QLatin1String(".com")) + 5);
}

std::optional<QString> D365TokensNoAtbildes(const QString& atbilde) {
    const int p = atbilde.indexOf(QLatin1String("access_token"));
    if (p < 0) return std::nullopt;
    // The word's 12 characters and the three of ":" with its quotes make 15, which counts on JSON
    // without spaces.
    const int no = p + 15;
    const int lidz = atbilde.indexOf(QLatin1Char('"'), no);
    // An answer that breaks off inside the token has no closing quote and gives no token rather
    // than a part of one.
    if (no > atbilde.size() || lidz < 0) return std::nullopt;
    return atbilde.mid(no, lidz - no);
}

QString D365StatusaKods(const QString& atbilde) {
    const int p = atbilde.indexOf(QLatin1String("StatusCode"));
    if (p < 0) return {};
    // The word's 10 characters, its quote and the colon make 12. In {"StatusCode":1,"Message":"x"}
    // the value is "1", but as the last member it comes out as "1}"; D365Post settles that from
    // the parsed object.
    const int no = p + 12;
    const int lidz = atbilde.indexOf(QLatin1Char(','), no);
    return lidz < 0 ? atbilde.mid(no) : atbilde.mid(no, lidz - no);
}

QString D365Zinojums(const QString& atbilde, int no) {
    const int p = atbilde.indexOf(QLatin1String("Message"), qMax(0, no));
    if (p < 0) return {};
    // Seven characters of the word and three of punctuation make 10. Without a closing quote the
    // rest of the answer is the message.
    const int sakums = p + 10;
    const int lidz = atbilde.indexOf(QLatin1Char('"'), sakums);
    return lidz < 0 ? atbilde.mid(sakums) : atbilde.mid(sakums, lidz - sakums);
}

QString D365JsonTeksts(const QString& s) {
    // The text is written as the only element of an array, so Qt does the escaping, and the two
    // brackets are then cut off.
    const QByteArray a = QJsonDocument(QJsonArray{s}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(a.mid(1, a.size() - 2));
}

QString D365JsonSkaitlis(double v, int decimalas) {
    QString t = QString::number(v, 'f', decimalas);
    // -0.004 with 2 decimals prints as "-0.00": three zeros and the point make 4, the length
    // without the sign, so the sign goes. "-0.01" has only two zeros and keeps it.
    if (t.startsWith(QLatin1Char('-')) &&
        t.mid(1).count(QLatin1Char('0')) + t.count(QLatin1Char('.')) == t.size() - 1)
        t.remove(0, 1); // no "-0.00"
    return t;
}

QByteArray D365Kermenis(const QString& iekseja) {
    // The inner request travels as a string, so its own quotes are escaped: {"a":1} is sent as
    // "{\"a\":1}".
    return QStringLiteral("{\"_requestBody\": {\"Request\": %1}}").arg(D365JsonTeksts(iekseja)).toUtf8();
}

QString D365GetVaicajums(const QString& operacija, const QString& uznemums, const QString& locekli) {
    // One arg() call fills the three places in a single pass, so a "%1" inside a company name is
    // not taken for a place.
    return QStringLiteral("{%1:{\"Query\":{\"Company\":%2%3}}}")
        .arg(D365JsonTeksts(operacija), D365JsonTeksts(uznemums), locekli);
}

QString D365Periods(const char* no, const char* lidz, const QDate& d1, const QDate& d2) {
    return QStringLiteral(",\"Modified\":{\"%1\":\"%2\",\"%3\":\"%4\"}")
        .arg(QLatin1String(no), d1.toString(QStringLiteral("yyyy-MM-dd")), QLatin1String(lidz),
             d2.toString(QStringLiteral("yyyy-MM-dd")));
}

namespace {
QJsonValue loceklis(const QJsonObject& o, const QString& vards) {
    const QJsonValue v = o.value(vards);
    // Only an absent member is undefined. A null one passes, and each reader decides what null
    // means.
    if (v.isUndefined()) throw core::Error(QStringLiteral("Ierakstā nav lauka \"%1\"").arg(vards));
    return v;
}
} // namespace

QString D365Teksts(const QJsonObject& o, const QString& vards) {
    const QJsonValue v = loceklis(o, vards);
    switch (v.type()) {
    case QJsonValue::String:
        return v.toString();
    // A truth value gives the same words as the strings "true" and "false", so comparisons by text
    // accept either form.
    case QJsonValue::Bool:
        return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Double:
        return v.toVariant().toString();
    case QJsonValue::Null:
        return {};
    case QJsonValue::Array:
        return QString::fromUtf8(QJsonDocument(v.toArray()).toJson(QJsonDocument::Compact));
    default:
        return QString::fromUtf8(QJsonDocument(v.toObject()).toJson(QJsonDocument::Compact));
    }
}

double D365Skaitlis(const QJsonObject& o, const QString& vards) {
    const QJsonValue v = loceklis(o, vards);
    // an absurd number of the service is refused where it is read, never written into a price
    const core::OuterPlace kur{QStringLiteral("D365 atbilde"), 0};
    if (v.isDouble()) return core::checkOuterNumber(v.toDouble(), kur, vards, core::OuterNumber::Sum);
    if (v.isNull()) return 0;
    if (v.isString())
        return core::outerNumber(v.toString(), kur, vards, core::OuterNumber::Sum,
                                 core::OuterNumberFormat{u'.', true});
    throw core::Error(QStringLiteral("Lauks \"%1\" nav skaitlis").arg(vards));
}

bool D365Patiess(const QJsonObject& o, const QString& vards) {
    return D365Teksts(o, vards) == QLatin1String("true");
}

QJsonObject D365Objekts(const QJsonObject& o, const QString& vards) {
    const QJsonValue v = loceklis(o, vards);
    if (!v.isObject()) throw core::Error(QStringLiteral("Lauks \"%1\" nav objekts").arg(vards));
    return v.toObject();
}

// Answers and error texts are logged whole, so both secrets are blanked here, before the line
// reaches the writer.
void D365Vide::Status(const QString& teksts) const {
    if (!status) return;
    status(core::hideSecrets(teksts, {oauth.clientSecret, oauth.token()}));
}

net::HttpResponse D365Vide::Sutit(const QByteArray& kermenis) const {
    // A copy, so the https rule of this call does not stay on the shared client. The rule follows
    // the address, which lets a plain http service address still work.
    net::HttpClient h = http;
    h.httpsOnly = QUrl(restAdrese).scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0;
    return h.post(restAdrese, kermenis, QStringLiteral("application/json"),
                  {{QStringLiteral("Authorization"), oauth.bearer()}});
}

int D365GetAccessToken(D365Vide& v) {
    // Derived anew at each call, so restAdrese must be set before a token is asked for.
    v.oauth.resource = D365Resurss(v.restAdrese);
    net::HttpClient h = v.http;
    // the secret goes nowhere but where the login address points, redirects too
    h.httpsOnly = QUrl(v.oauth.tokenUrl).scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0;
    const net::HttpResponse a = v.oauth.request(h);
    if (!a.error.isEmpty()) {
        v.Status(QStringLiteral("Kļūda iegūstot piekļuves kodu (1) D365. Paziņojums :\n") + a.error);
        return -1;
    }
    if (a.status == 200) {
        // A 200 without a token in it falls through to the error line below; the token is set only
        // on success.
        if (const auto t = D365TokensNoAtbildes(QString::fromUtf8(a.body))) {
            v.oauth.setToken(*t);
            return 0;
        }
    }
    v.Status(statusaRinda(QStringLiteral("Kļūda iegūstot piekļuves kodu (2) D365. "), a));
    return -1;
}

int D365Get(D365Vide& v, const D365GetDarbs& d) {
    const QString vards = d.zurnalaVards.isEmpty() ? d.operacija : d.zurnalaVards;
    // one workstation at a time takes one operation's records in: its "already here" checks and its
    // writes never interleave with another's, and the second is told and writes nothing
    std::optional<DarbaSledzene> slegs;
    try {
        slegs.emplace(*v.c, v.lietotajs.LietotajaVards,
                      ImportaDarbaVeids(QStringLiteral("D365_") + d.operacija),
                      QStringLiteral("D365 ") + vards);
    } catch (const core::Error& e) {
        v.Status(e.message());
        return -1;
    }
    if (d.sakumaRinda) v.Status(QStringLiteral("Procesējam ") + vards + QStringLiteral("..."));
    const QDate no = d.datums ? D365NoDatuma(d.datums) : QDate();
    // The window runs to tomorrow. Without a registry value `no` is an invalid date, which
    // `locekli` must not use.
    const QString locekli = d.locekli ? d.locekli(no, v.sodien.addDays(1)) : QString();
    const net::HttpResponse a = v.Sutit(D365Kermenis(D365GetVaicajums(d.operacija, v.uznemums, locekli)));
    if (!a.error.isEmpty()) {
        v.Status(QStringLiteral("Kļūda pie ") + vards + QStringLiteral(". Paziņojums :\n") + a.error);
        return -1;
    }
    const QString nav = QStringLiteral("Kļūda iegūstot ") + vards + QStringLiteral(". ");
    if (a.status != 200 || !irJson(a.body)) {
        v.Status(statusaRinda(nav, a));
        return -1;
    }
    // A file that cannot be written ends the operation before any record is handed over.
    try {
        // kept as it came, before anything of it is read
        if (v.jsonFaili && !d.fails.isEmpty()) rakstitFailu(v.failuMape + d.fails, a.body);
    } catch (const std::exception& e) {
        v.Status(QString::fromUtf8(e.what()));
        return -1;
    }
    // irJson also lets arrays and bare values through; they give an empty object here and end at
    // the list check below.
    const QJsonObject atbilde = QJsonDocument::fromJson(a.body).object();
    const QJsonArray dati = atbilde.value(QStringLiteral("data")).toArray();
    const QJsonValue saraksts = dati.isEmpty() ? QJsonValue() : dati.first().toObject().value(d.saraksts);
    if (!saraksts.isArray()) {
        // an answer without its list is taken as no answer: nothing written, the date kept
        v.Status(statusaRinda(nav, a));
        return -1;
    }
    const QJsonArray ieraksti = saraksts.toArray();
    for (qsizetype n = 0; n < ieraksti.size(); ++n) {
        // Outside the try, so what the pump or the stop check throws leaves the function instead
        // of being logged as a record's error.
        if (d.suknis) v.Suknis();
        try {
            d.ieraksts(ieraksti.at(n).toObject());
        } catch (const std::exception& e) {
            // Records handled before this one are not undone here, and the date stays, so the next
            // run asks from the same day again.
            v.Status(QStringLiteral("Kļūda apstrādājot ") + vards +
                     QStringLiteral(" (ieraksts %1). Paziņojums :\n").arg(n + 1) +
                     QString::fromUtf8(e.what()));
            return -1;
        }
    }
    // Today is stored although the window reached tomorrow, so the next run asks for today again
    // and finds changes made after this one. An empty list comes here too and moves the date.
    if (d.datums && d.rakstitDatumu) D365IerakstitDatumu(d.datums, v.sodien);
    if (d.okRinda) v.Status(vards + QStringLiteral(" OK"));
    return 0;
}

int D365Post(D365Vide& v, const QString& operacija, const QString& numurs, const QString& iekseja,
             const std::function<void()>& atzimet) {
    // `atzimet` runs inside this try as well: 1 is returned only once it has come back, and an
    // exception from it is logged and gives 0.
    try {
        const net::HttpResponse a = v.Sutit(D365Kermenis(iekseja));
        if (!a.error.isEmpty()) throw core::Error(a.error);
        const QString teksts = QString::fromUtf8(a.body);
        if (a.status != 200 || !irJson(a.body)) {
            v.Status(QStringLiteral("Kļūda iegūstot ") + operacija + QStringLiteral(". P/Z Nr. ") + numurs +
                     QStringLiteral(" StatusCode=") + QString::number(a.status) + QLatin1Char(' ') + teksts);
            return 0;
        }
        // The search takes the first StatusCode anywhere in the text, even a nested one; the
        // parsed object below overrides it.
        QString kods = D365StatusaKods(teksts);
        QString zinojums = D365Zinojums(teksts, teksts.indexOf(QLatin1String("StatusCode")));
        // the answer object's own verdict: a 1 of a member inside it is not the service's yes
        const QJsonObject o = QJsonDocument::fromJson(a.body).object();
        if (const QJsonValue sv = o.value(QStringLiteral("StatusCode")); !sv.isUndefined()) {
            // A number 1 and a string "1" both become "1". When the search found something else,
            // such as "1}" or a nested member's code, the code and the message are both taken from
            // the object.
            const QString virsejais = sv.isDouble() ? QString::number(sv.toDouble()) : sv.toString();
            if (virsejais != kods) {
                kods = virsejais;
                zinojums = o.value(QStringLiteral("Message")).toString();
            }
        } else if (!o.isEmpty()) {
            // An object without a StatusCode of its own is no yes, even if the search found a 1
            // deeper down. An answer that is no object, such as an array, leaves `o` empty and
            // keeps the code of the search.
            kods.clear();
        }
        if (kods == QLatin1String("1")) {
            atzimet();
            return 1;
        }
        v.Status(QStringLiteral("Kļūda datos. P/Z Nr. ") + numurs + QStringLiteral(" StatusCode=") + kods +
                 QLatin1Char(' ') + zinojums);
        return 0;
    } catch (const std::exception& e) {
        v.Status(QStringLiteral("Kļūda pie ") + operacija + QStringLiteral(". P/Z Nr. ") + numurs +
                 QStringLiteral(" Paziņojums :\n") + QString::fromUtf8(e.what()));
        return 0;
    }
}
