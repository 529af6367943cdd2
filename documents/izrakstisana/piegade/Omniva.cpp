/*
 * Registers waybills as parcel-machine shipments and keeps the returned barcode in
 * O_PAVOUT.TRACKING_NO. A caller reads the credentials and the registry settings, asks
 * OmnivaKavejums whether they suffice, then runs OmnivaTracking, which loads the waybills, posts a
 * body for each one that passes the checks and stores the number found in the answer. That column
 * is the shared state: a filled one makes a later run skip the waybill and lets the label query
 * pick it up. The JSON is built as text, which keeps the members in the order written here.
 */
#include "documents/izrakstisana/piegade/Omniva.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/data/SlepenasKolonnas.h"
#include "common/data/Valodas.h"
#include "platform/core/DayNumber.h"
#include "platform/core/Error.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include "platform/net/HttpClient.h"
#include "platform/registry/RegKey.h"
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QUrl>

namespace {

const QString omAtslega = QStringLiteral("\\Omniva");

// A JSON string literal of the text.
QString omTeksts(const QString& s) {
    // QJsonDocument holds an array or an object, not a bare string, so the text is wrapped in an
    // array and the outer brackets are cut off: A"B becomes ["A\"B"] and then "A\"B", with its
    // quotes and escapes.
    const QByteArray a = QJsonDocument(QJsonArray{s}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(a.mid(1, a.size() - 2));
}

// Joins the members in the order given, which a QJsonObject would not keep because it sorts its
// keys. Values are copied as they are, so text must pass through omTeksts first, while numbers,
// true, false and nested objects go in bare.
QString omMembers(int tabi, const QList<std::pair<const char*, QString>>& m) {
    QStringList r;
    for (const auto& [k, v] : m)
        r << QString(tabi, QLatin1Char('\t')) + QLatin1Char('"') + QLatin1String(k) + QStringLiteral("\":") +
                 v;
    return r.join(QLatin1Char(','));
}

// Searches depth first and stops at the first non-empty result. An object's own barcode string
// wins over nested ones: {"a":{"barcode":"X1"},"barcode":"X2"} gives X2.
QString omSvitrkods(const QJsonValue& v) {
    if (v.isObject()) {
        const QJsonObject o = v.toObject();
        if (o.value(QStringLiteral("barcode")).isString())
            return o.value(QStringLiteral("barcode")).toString();
        // QJsonObject iterates by sorted key, so between two nested barcodes the key names decide,
        // not their order in the answer.
        for (auto i = o.begin(); i != o.end(); ++i)
            if (const QString b = omSvitrkods(i.value()); !b.isEmpty()) return b;
    } else if (v.isArray()) {
        for (const QJsonValue& x : v.toArray())
            if (const QString b = omSvitrkods(x); !b.isEmpty()) return b;
    }
    return {};
}

} // namespace

OmnivaPieeja OmnivaPieejasDati(db::Connection& c) {
    db::Query q(c, QStringLiteral("SELECT FIRST 1 OMNIVA_CLIENTID, OMNIVA_PASSWORD FROM N_ISI2"));
    q.open();
    // Without a settings row both parts are empty, and OmnivaKavejums then refuses the run.
    if (q.eof()) return {};
    return {q.field(0).asString().trimmed(), AtklatSlepenu(q.field(1).asString())};
}

OmnivaSaite OmnivaIestatijumi(const QString& klientaId) {
    reg::RegKey k;
    k.openKey(reg::root() + omAtslega, true);
    OmnivaSaite s;
    s.Adrese = k.readString(QStringLiteral("Adrese")).trimmed();
    s.Integracija = k.readString(QStringLiteral("IntegracijasAgents")).trimmed();
    if (s.Integracija.isEmpty())
        s.Integracija = QStringLiteral("Developer_") + klientaId + QStringLiteral("_Kalnavo");
    return s;
}

QString OmnivaKavejums(const OmnivaPieeja& p, const QString& adrese) {
    if (p.Id.isEmpty() || p.Parole.isEmpty())
        return TranslateLine(
            QStringLiteral("Omniva"), QStringLiteral("OmnivaKavejums1"),
            QStringLiteral(
                "Nav ievadīts Omniva klienta ID vai parole pie Parametri-3, process nevar notikt !!!"));
    // QUrl lowercases the scheme, so an upper-case HTTPS passes; an empty setting, plain http or
    // an address without a host is refused.
    const QUrl u(adrese);
    if (!u.isValid() || u.scheme() != QLatin1String("https") || u.host().isEmpty())
        return QStringLiteral("Nav iestatīta Omniva servisa adrese (https://…), process nevar notikt !!!");
    return {};
}

QString OmnivaPasta(const QString& adrese) {
    // The first match counts, and the capitals and the hyphen are required: "LV-1010" is found,
    // "LV 1010" and "lv-1010" are not.
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("LV-(\\d{4})")).match(adrese);
    return m.hasMatch() ? m.captured(0) : QString();
}

QString OmnivaSvitrkods(const QByteArray& atbilde) {
    // The top level may be an object or an array. object() of a document that holds an array is
    // empty, so the array is searched instead; text that is not JSON ends as an empty array and
    // gives no barcode.
    return omSvitrkods(QJsonDocument::fromJson(atbilde).object().isEmpty()
                           ? QJsonValue(QJsonDocument::fromJson(atbilde).array())
                           : QJsonValue(QJsonDocument::fromJson(atbilde).object()));
}

QByteArray OmnivaPieprasijums(const OmnivaSutijums& s) {
    static const QRegularExpression cipari(QStringLiteral("^[0-9]+$"));
    // Digits go in bare because omMembers copies values unchanged: 12345 stays a number, while
    // AB12 or an empty ID gets quotes from omTeksts.
    const QString kods = cipari.match(s.Id).hasMatch() ? s.Id : omTeksts(s.Id);
    const QString sanemejs =
        QStringLiteral("{") +
        omMembers(4, {{"address", QStringLiteral("{") +
                                      omMembers(5, {{"country", omTeksts(s.Valsts)},
                                                    {"offloadPostcode", omTeksts(s.Pakomats)}}) +
                                      QStringLiteral("}")},
                      {"contactMobile", omTeksts(s.Mobilais)},
                      {"personName", omTeksts(s.Klients)}}) +
        QStringLiteral("}");
    const QString sutitajs =
        QStringLiteral("{") +
        omMembers(4, {{"address", QStringLiteral("{") +
                                      omMembers(5, {{"street", omTeksts(s.FirmasIela)},
                                                    {"deliverypoint", omTeksts(s.FirmasValsts)},
                                                    {"postcode", omTeksts(s.FirmasPasta)},
                                                    {"country", omTeksts(s.FirmasValstsKods)}}) +
                                      QStringLiteral("}")},
                      {"contactPhone", omTeksts(s.FirmasTelefons)},
                      {"personName", omTeksts(s.FirmasNosaukums)}}) +
        QStringLiteral("}");
    // Both addressees are finished JSON objects, so they skip omTeksts, which would turn them into
    // quoted strings. The shipments array gets this one element, so the answer's barcode can be
    // stored for a single waybill.
    const QString sutijums =
        QStringLiteral("\t\t{") +
        omMembers(3, {{"mainService", omTeksts(QStringLiteral("PARCEL"))},
                      {"deliveryChannel", omTeksts(QStringLiteral("PARCEL_MACHINE"))},
                      {"shipmentComment", omTeksts(QStringLiteral("Pasūtījums Nr.") + s.Numurs)},
                      {"returnAllowed", QStringLiteral("true")},
                      {"paidByReceiver", QStringLiteral("false")},
                      {"partnerShipmentId", omTeksts(s.Numurs)},
                      {"receiverAddressee", sanemejs},
                      {"senderAddressee", sutitajs}}) +
        QStringLiteral("\t\t}");
    return (QStringLiteral("{") +
            omMembers(1, {{"customerCode", kods},
                          {"shipments", QStringLiteral("[") + sutijums + QStringLiteral("]")}}) +
            QStringLiteral("}"))
        .toUtf8();
}

void OmnivaTracking(db::Connection& c, const Lietotajs& l, const std::vector<qint64>& pavadzimes,
                    const OmnivaPieeja& p, const OmnivaSaite& s, const OmnivaSutitajs& f,
                    const OmnivaZina& zina) {
    // a shipment registered at the service whose number cannot be kept would be lost
    PrasitTiesibas(l, RakstitajaVeids::Izrakstisana, Darbiba::Labot);
    // Tested after the rights, so a user without them is refused even when nothing is listed.
    if (pavadzimes.empty()) return;
    struct Rinda {
        QString klients, mobilais, tracking, numurs;
        QDate datums;
        qint64 isn;
        QString kods;
        int pakomats;
        QString valsts;
    };
    // Filled completely in its own block, so the query is gone before the slow requests and the
    // updates of the same table begin.
    std::vector<Rinda> rindas;
    {
        // The inner joins leave out a waybill that has no customer or vehicle row. Fields are read
        // by position, so the SELECT list, the push_back and the members of Rinda must change
        // together.
        db::Query q(
            c, QStringLiteral("SELECT K.GNOS, K.MOBTELEFONS, P.TRACKING_NO, P.NR_PAVADZ, P.DATUMS, P.ISN, "
                              "M.KODS, M.PAKOMATS, M.UZNEMUMA_VALSTS FROM O_PAVOUT P JOIN N_KLIENT K ON "
                              "P.ISKLIENT = K.ISN JOIN N_MASINA M ON P.ISMASINA = M.ISN WHERE P.ISN IN (%1) "
                              "ORDER BY P.ISN")
                   .arg(db::keyListSql(pavadzimes)));
        for (q.open(); !q.eof(); q.next())
            rindas.push_back({q.field(0).asString(), q.field(1).asString(), q.field(2).asString().trimmed(),
                              q.field(3).asString(), q.field(4).asDate(), q.field(5).asInt64(),
                              q.field(6).asString().trimmed(), int(q.field(7).asDouble()),
                              q.field(8).asString().trimmed()});
    }
    // Used when the caller supplies no client. The time limits and httpsOnly are set on this one
    // alone; a supplied client works with its own settings.
    net::HttpClient savs;
    savs.connectTimeoutSeconds = 60;
    savs.totalTimeoutSeconds = 60;
    savs.httpsOnly = true;
    const net::HttpClient& klients = s.Klients ? *s.Klients : savs;
    const QString pz = QStringLiteral("Pavadzīmei Nr ");
    for (const Rinda& r : rindas) {
        // A waybill with a stored number is not sent again, so repeating a run requests only the
        // numbers still absent.
        if (!r.tracking.isEmpty()) {
            zina(pz + r.numurs + QStringLiteral(" jau ir iegūts tracing # ") + r.tracking);
            continue;
        }
        bool var = true;
        // Tells a failed check and lets the next ones run, so the user sees all gaps at once: a
        // waybill without country and phone gets two lines and no request.
        const auto nevar = [&](bool kluda, const char* teksts) {
            if (!kluda) return;
            zina(pz + r.numurs + QString::fromUtf8(teksts));
            var = false;
        };
        nevar(r.pakomats != 1, " pārvadātājs nav ielikts Omniva pakomāts !!!");
        nevar(r.kods.isEmpty(), " pārvadātājām nav ielikts Omniva pakomāta numurs !!!");
        nevar(r.valsts.isEmpty(), " pārvadātājām nav ielikts valsts kods !!!");
        nevar(r.mobilais.trimmed().isEmpty(), " klientam nav ievadīts mobilais telefons !!!");
        if (!var) continue;
        QString mobilais = r.mobilais;
        // Only line breaks and spaces are removed: "20 000 000" becomes "20000000", while a
        // leading + stays.
        mobilais.remove(QLatin1Char('\n')).remove(QLatin1Char('\r')).remove(QLatin1Char(' '));
        // Filled by position with members that are all QString, so a swapped pair would still
        // compile; the order must follow the declaration of OmnivaSutijums.
        OmnivaSutijums su{p.Id,       r.numurs,   mobilais, r.klients,           r.valsts,
                          r.kods,     f.Iela,     f.Valsts, OmnivaPasta(f.Iela), f.ValstsKods,
                          f.Telefons, f.Nosaukums};
        zina(QStringLiteral("Iegūstu tracking # pavadzīmei ") + r.numurs + QLatin1Char(' ') +
             core::dateText(r.datums));
        // The path brings its own leading slash, so the address setting is expected to end without
        // one. The credentials are encoded as UTF-8 before Base64, which keeps letters outside
        // ASCII intact.
        const net::HttpResponse a =
            klients.post(s.Adrese + QStringLiteral("/api/v01/omx/shipments/business-to-client"),
                         OmnivaPieprasijums(su), QStringLiteral("application/json"),
                         {{QStringLiteral("Authorization"),
                           QStringLiteral("Basic ") +
                               QString::fromLatin1((p.Id + QLatin1Char(':') + p.Parole).toUtf8().toBase64())},
                          {QStringLiteral("X-Integration-Agent-Id"), s.Integracija},
                          {QStringLiteral("User-Agent"), QStringLiteral("Zovade")}});
        const QString teksts = QString::fromUtf8(a.body);
        // Status 0 is no HTTP status: the request failed without an answer, so the client's reason
        // is told instead of a body.
        if (a.status == 0) {
            zina(QStringLiteral("Tracking # pavadzīmei ") + r.numurs +
                 QStringLiteral(" nav iegūts, atgriezta kļūda :") + a.reason());
            continue;
        }
        if (a.status != 200) {
            zina(QStringLiteral("Kļūda: pavadzīmei ") + r.numurs + QStringLiteral(" Kļūdas Nr ") +
                 QString::number(a.status));
            zina(teksts);
            continue;
        }
        // The answer must hold both the text OK, in capitals, and a barcode. With either one
        // absent nr stays empty, and the body is listed for the user.
        const QString nr =
            teksts.contains(QLatin1String("OK")) ? OmnivaSvitrkods(a.body).trimmed() : QString();
        if (nr.isEmpty()) {
            zina(QStringLiteral("Nav iegūts tracking # pavadzīmei ") + r.numurs);
            zina(teksts);
            continue;
        }
        // Told before the update, so the number is already in the list should storing it fail.
        zina(QStringLiteral("Iegūts pavadzīmei ") + r.numurs + QStringLiteral(" Tracking # ") + nr);
        // each number kept at once: a later failure must not lose a registered shipment
        db::SaveScope save(c);
        db::Query u(c, QStringLiteral("UPDATE O_PAVOUT SET TRACKING_NO=:TRACKING_NO WHERE ISN=:ISN"));
        // At most the first 400 characters of the number are stored.
        u.setParam(u"TRACKING_NO", nr.left(400)).setParam(u"ISN", r.isn);
        u.exec();
        save.commit();
    }
}

UzlimjuVaicajums OmnivaUzlimjuDati(const std::vector<qint64>& pavadzimes) {
    UzlimjuVaicajums v;
    // Only builds the text; the report runs it. An empty list becomes IN (0), because IN () is not
    // valid SQL.
    v.sql = QStringLiteral(
                "SELECT '    ' AS GNOS, N_KLIENT.GNOS AS KLIENTS, N_KLIENT.ADRESE, N_KLIENT.VALSTS AS "
                "KLIENTS_VALSTS, N_KLIENT.MOBTELEFONS, O_PAVOUT.PZ_SERIJA, O_PAVOUT.NR_PAVADZ, "
                "O_PAVOUT.APMAKS_SUM, O_PAVOUT.TRACKING_NO FROM O_PAVOUT JOIN N_KLIENT ON "
                "O_PAVOUT.ISKLIENT = N_KLIENT.ISN WHERE O_PAVOUT.ISN IN (%1) AND O_PAVOUT.TRACKING_NO IS "
                "NOT NULL ORDER BY O_PAVOUT.ISN")
                .arg(pavadzimes.empty() ? QStringLiteral("0") : db::keyListSql(pavadzimes));
    return v;
}

QString OmnivaPirmaisNumurs(db::Connection& c, const std::vector<qint64>& pavadzimes) {
    if (pavadzimes.empty()) return {};
    // Join, filter and order repeat those of OmnivaUzlimjuDati and must stay the same. The join
    // looks idle here, but without it the number could come from a waybill that has no customer
    // row and therefore no label.
    return db::scalar<QString>(
        c, QStringLiteral("SELECT FIRST 1 O_PAVOUT.TRACKING_NO FROM O_PAVOUT JOIN N_KLIENT ON "
                          "O_PAVOUT.ISKLIENT = N_KLIENT.ISN WHERE O_PAVOUT.ISN IN (%1) AND "
                          "O_PAVOUT.TRACKING_NO IS NOT NULL ORDER BY O_PAVOUT.ISN")
               .arg(db::keyListSql(pavadzimes)));
}
