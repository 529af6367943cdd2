/*
 * Registers waybills as parcels with the ExpressPasts web service and fetches their labels and
 * manifest as PDF files. ExpressPastsTracking comes first: it stores the numbers in TRACKING_NO,
 * from which the label and manifest functions later read them. All requests pass through epSutit,
 * which throws when the transfer fails, whereas an answer that arrives but holds an error is
 * reported through the `zina` callback. The key and the address come from their own functions, and
 * ExpressPastsKavejums tells a caller whether the two are fit to start with.
 */
#include "documents/izrakstisana/riki/ExpressPasts.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/data/SlepenasKolonnas.h"
#include "common/data/Valodas.h"
#include "common/helpers/Teksti.h"
#include "documents/izrakstisana/importi/IzrakstXml.h"
#include "platform/core/DayNumber.h"
#include "platform/core/Error.h"
#include "platform/core/NumberFormat.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include "platform/net/HttpClient.h"
#include "platform/registry/RegKey.h"
#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

namespace {

// The key is plain Latin text, but the default wording has Latvian letters and must be read as
// UTF-8.
QString epT(const char* atslega, const char* teksts) {
    return TranslateLine(QStringLiteral("TExpressPasts"), QString::fromLatin1(atslega),
                         QString::fromUtf8(teksts));
}

// Keeps a value from breaking the form: "A&B" becomes "A%26B". The result is pure ASCII, so the
// Latin-1 conversions here and in epSutit lose nothing.
QString epUrl(const QString& v) {
    return QString::fromLatin1(QUrl::toPercentEncoding(v));
}

// The tracking numbers of the marked waybills that have one (an empty one counts), in key order.
QStringList epNumuri(db::Connection& c, const std::vector<qint64>& pavadzimes) {
    QStringList r;
    // An IN list without keys is not valid SQL.
    if (pavadzimes.empty()) return r;
    db::Query q(c, QStringLiteral("SELECT TRACKING_NO FROM O_PAVOUT WHERE ISN IN (%1) AND TRACKING_NO IS NOT "
                                  "NULL ORDER BY ISN")
                       .arg(db::keyListSql(pavadzimes)));
    for (q.open(); !q.eof(); q.next())
        r << q.field(0).asString();
    return r;
}

net::HttpResponse epSutit(const ExpressPastsSaite& s, const QString& cels, const QStringList& forma) {
    net::HttpClient savs;
    savs.httpsOnly = true;
    // A client given in `s` replaces the local one together with its settings, so httpsOnly set
    // here applies to the local one alone. Neither is kept after the call.
    const net::HttpClient& k = s.Klients ? *s.Klients : savs;
    // a reason names the address at most, never the body that carries the key
    const net::HttpResponse r = k.post(s.Adrese + cels, forma.join(QLatin1Char('&')).toLatin1(),
                                       QStringLiteral("application/x-www-form-urlencoded"),
                                       {{QStringLiteral("Accept"), QStringLiteral("text/html, */*")},
                                        {QStringLiteral("User-Agent"), QStringLiteral("Zovade")}});
    // The exception leaves the caller's loop too: the remaining waybills are not tried, while
    // numbers and files already saved stay.
    if (!r.ok()) throw core::Error(QStringLiteral("ExpressPasts (%1): %2").arg(s.Adrese + cels, r.reason()));
    return r;
}

// The file part of a tracking number: the service's text never chooses a folder.
QString epFailam(const QString& numurs) {
    return numurs.isEmpty() ? QString() : IzrakstFailaVards(numurs);
}

// Looks at the content, since the service can answer a request with an error text in place of the
// document. A PDF file starts with these five bytes.
bool epIrPdf(const QByteArray& b) {
    return b.startsWith("%PDF-");
}

// The tracking number of an answer: the member named by the waybill's key, or the only member.
QString epNumursNoAtbildes(const QByteArray& atbilde, qint64 pavadzime) {
    const QJsonDocument d = QJsonDocument::fromJson(atbilde);
    if (!d.isObject()) return {};
    const QJsonObject o = d.object();
    const QString atsl = QString::number(pavadzime);
    // For waybill 42, {"42":"AB1"} gives AB1, and so does {"x":"AB1"} as the only member. Two
    // members without a "42", an array, or a value that is not a string give an empty number,
    // which the caller treats as a failure.
    if (o.value(atsl).isString()) return o.value(atsl).toString().trimmed();
    if (o.size() == 1 && o.begin().value().isString()) return o.begin().value().toString().trimmed();
    return {};
}

} // namespace

// epSutit appends paths that begin with a slash, so the address is best kept without one at its
// end.
QString ExpressPastsAdrese() {
    reg::RegKey k;
    k.openKey(reg::root() + QStringLiteral("\\IzrakstOrder"), true);
    return k.readString(QStringLiteral("ExpressPastsAdrese")).trimmed();
}

// Trimmed twice: blanks around the stored form must not reach AtklatSlepenu, and blanks around its
// result are no part of the key. An empty result is caught by ExpressPastsKavejums.
QString ExpressPastsAtslega(db::Connection& c) {
    return AtklatSlepenu(db::scalar<QString>(c, QStringLiteral("SELECT FIRST 1 PASTS_SECRET_KEY FROM N_ISI2"))
                             .trimmed())
        .trimmed();
}

// Returns the reason why the work cannot start, or an empty text when it can. The key is checked
// before the address, so with both missing the user hears of the key first.
QString ExpressPastsKavejums(const QString& atslega, const QString& adrese) {
    if (atslega.isEmpty())
        return epT("IeladetAtslegu1", "Nav ievadīts ExpressPasts Secret Key sistēmas iestatīšanā pie "
                                      "Parametri-3, process nevar notikt !!!");
    const QUrl u(adrese);
    if (adrese.isEmpty() || !u.isValid() || u.scheme() != QLatin1String("https") || u.host().isEmpty())
        return epT("IeladetAtslegu2", "Nav iestatīta ExpressPasts servisa adrese (https://…), process nevar "
                                      "notikt !!!");
    return {};
}

// Searches within the code and takes the first match in the order LV, LT, EE: "lt" gives Be and 2.
// Other codes, an empty one included, give Ems with an empty second value, which is then sent as
// an empty country_id.
std::pair<QString, QString> ExpressPastsVeids(const QString& valstsKods) {
    const QString k = valstsKods.toUpper();
    if (k.contains(QLatin1String("LV"))) return {QStringLiteral("Ie"), QStringLiteral("7")};
    if (k.contains(QLatin1String("LT"))) return {QStringLiteral("Be"), QStringLiteral("2")};
    if (k.contains(QLatin1String("EE"))) return {QStringLiteral("Be"), QStringLiteral("1")};
    return {QStringLiteral("Ems"), QString()};
}

// Makes the form's parts for one waybill, which must exist, as its row is read without a test. A
// waybill without a client record still gives a row, through the outer join. The texts pass
// XMLAizsargat before epUrl, so whatever that adds is encoded too.
QStringList ExpressPastsForma(db::Connection& c, qint64 pavadzime, const QString& atslega) {
    db::Query h(c, QStringLiteral("SELECT K.GNOS, K.PILSETA, K.PASTINDEKS, K.TELEFONS, K.ADRESE, "
                                  "K.VALSTS_KODS FROM O_PAVOUT H LEFT JOIN N_KLIENT K ON K.ISN = H.ISKLIENT "
                                  "WHERE H.ISN = :P"));
    h.setParam(u"P", pavadzime);
    h.open();
    const QString vards = h.field(0).asString(), pilseta = h.field(1).asString(),
                  indekss = h.field(2).asString(), telefons = h.field(3).asString(),
                  adrese = h.field(4).asString();
    const auto [veids, valsts] = ExpressPastsVeids(h.field(5).asString());
    h.close();
    // For waybill 42 this is "&parcels%5B42%5D%5B", that is "&parcels[42][" encoded. QString::arg
    // also sees %5 as a place marker in "%5B" and "%5D", but replaces only the lowest number, here
    // %1; a second arg on the same text would destroy the brackets.
    const QString p = QStringLiteral("&parcels%5B%1%5D%5B").arg(pavadzime);
    QStringList f{QStringLiteral("secret=") + epUrl(atslega),
                  p + QStringLiteral("type%5D=") + epUrl(veids),
                  p + QStringLiteral("name_surname%5D=") + epUrl(XMLAizsargat(vards)),
                  p + QStringLiteral("city%5D=") + epUrl(XMLAizsargat(pilseta)),
                  p + QStringLiteral("street%5D=") + epUrl(XMLAizsargat(adrese)),
                  p + QStringLiteral("house%5D="),
                  p + QStringLiteral("zipcode%5D=") + epUrl(XMLAizsargat(indekss)),
                  p + QStringLiteral("delivery_priority%5D=X1"),
                  p + QStringLiteral("phone%5D=") + epUrl(XMLAizsargat(telefons)),
                  p + QStringLiteral("country_id%5D=") + epUrl(valsts),
                  p + QStringLiteral("package_contents%5D=Prece"),
                  p + QStringLiteral("sender_full_address%5D=") +
                      epUrl(adrese + QLatin1Char(',') + pilseta + QLatin1Char(',') + indekss)};
    // The inner join leaves out lines without a goods record. Sorting by key gives the contents
    // the same numbering on each run.
    db::Query l(c, QStringLiteral("SELECT P.GNOS, L.DAUDZUMS, P.ARTIKULS FROM O_PRCOUT L JOIN N_KLPREC P ON "
                                  "P.ISN = L.ISPRECE WHERE L.ISPAVOUT = :P ORDER BY L.ISN"));
    l.setParam(u"P", pavadzime);
    int n = 0;
    for (l.open(); !l.eof(); l.next(), ++n) {
        // The arg belongs to the literal alone, not to the sum with `p`. The first line of waybill
        // 42 gets the prefix "&parcels[42][ParcelContent][0][" in encoded form.
        const QString s = p + QStringLiteral("ParcelContent%5D%5B%1%5D%5B").arg(n);
        f << s + QStringLiteral("title%5D=") + epUrl(l.field(0).asString())
          << s + QStringLiteral("amount%5D=") + epUrl(core::formatFloat(u"0.00", l.field(1).asDouble()))
          << s + QStringLiteral("hs_code%5D=") + epUrl(l.field(2).asString());
    }
    return f;
}

void ExpressPastsTracking(db::Connection& c, const Lietotajs& l, const std::vector<qint64>& pavadzimes,
                          const QString& atslega, const ExpressPastsSaite& s, const ExpressPastsZina& zina,
                          ui::IProgress& progress) {
    // a parcel registered at the service whose number cannot be kept would be lost
    PrasitTiesibas(l, RakstitajaVeids::Izrakstisana, Darbiba::Labot);
    if (pavadzimes.empty()) return;
    // What the loop needs of a waybill, copied out so that the query's block is closed before the
    // first request and update.
    struct Pz {
        qint64 Isn;
        QString Nr;
        QDate Datums;
    };
    std::vector<Pz> jauni;
    {
        // Waybills that already have a number are left out, so running the same selection again
        // does not register their parcels twice.
        db::Query q(c, QStringLiteral("SELECT ISN, NR_PAVADZ, DATUMS FROM O_PAVOUT WHERE ISN IN (%1) AND "
                                      "(TRACKING_NO IS NULL OR TRACKING_NO = '') ORDER BY ISN")
                           .arg(db::keyListSql(pavadzimes)));
        for (q.open(); !q.eof(); q.next())
            jauni.push_back({q.field(0).asInt64(), q.field(1).asString(), q.field(2).asDate()});
    }
    progress.setRange(int(jauni.size()));
    for (const Pz& p : jauni) {
        progress.tick();
        zina(epT("btTrackingClick1", "Iegūstu tracking # pavadzīmei ") + p.Nr + QLatin1Char(' ') +
             core::dateText(p.Datums));
        const QStringList forma = ExpressPastsForma(c, p.Isn, atslega);
        const net::HttpResponse r = epSutit(s, QStringLiteral("/parcelsApi/create/"), forma);
        const QString teksts = QString::fromUtf8(r.body);
        // An answer can be valid JSON and still be a refusal: the word "error", or an object
        // nested as a value, rules out a number before epNumursNoAtbildes could take some member
        // for one.
        const QString numurs = teksts.contains(QLatin1String("error")) || teksts.contains(QLatin1String(":{"))
                                   ? QString()
                                   : epNumursNoAtbildes(r.body, p.Isn);
        if (numurs.isEmpty()) {
            zina(epT("btTrackingClick3", "Tracking # nav iegūts, atgriezta kļūda :") + teksts);
            // The waybill stays without a number and is picked up by the next run; the loop goes
            // on with the others.
            continue;
        }
        zina(epT("btTrackingClick2", "Iegūts tracking # ") + teksts);
        // each number kept at once: a failure of the next request must not lose a registered parcel
        db::SaveScope save(c);
        db::Query u(c, QStringLiteral("UPDATE O_PAVOUT SET TRACKING_NO=:TRACKING_NO WHERE ISN=:ISN"));
        // At most the first 400 characters are stored.
        u.setParam(u"TRACKING_NO", numurs.left(400)).setParam(u"ISN", p.Isn);
        u.exec();
        save.commit();
    }
}

// Sends one request per number, so a refused label costs only that one. The returned list holds
// just the files written, in the order of the waybill keys, and may be shorter than the selection.
QStringList ExpressPastsLabels(db::Connection& c, const std::vector<qint64>& pavadzimes,
                               const QString& atslega, const ExpressPastsSaite& s,
                               const ExpressPastsZina& zina, ui::IProgress& progress) {
    QStringList faili;
    const QStringList numuri = epNumuri(c, pavadzimes);
    progress.setRange(int(numuri.size()));
    for (const QString& t : numuri) {
        progress.tick();
        const net::HttpResponse r =
            epSutit(s, QStringLiteral("/parcelsDocumentsApi/labels"),
                    {QStringLiteral("secret=") + epUrl(atslega) + QStringLiteral("&parcels=") + epUrl(t)});
        // an error answer is reported, never saved as a label nor opened
        if (!epIrPdf(r.body)) {
            zina(epT("btLabelClick2", "Neizdevās iegūt label failu sūtījumam #") + t);
            continue;
        }
        // A number AB1 that IzrakstFailaVards leaves unchanged gives AB1_L.pdf in the folder of
        // `s`; the manifest uses _M, so the two do not overwrite each other.
        const QString fails = QDir(s.Mape).filePath(epFailam(t) + QStringLiteral("_L.pdf"));
        IzrakstRakstitFailu(fails, r.body);
        zina(epT("btLabelClick1", "Label fails sūtījumam #") + t +
             epT("btLabelClick3", " veiksmīgi saglabāts"));
        faili << fails;
    }
    return faili;
}

// Unlike the labels, one request covers all the numbers and one file comes back, named after the
// last number. Returns its path, or an empty text when the answer was no PDF.
QString ExpressPastsManifests(db::Connection& c, const std::vector<qint64>& pavadzimes,
                              const QString& atslega, const ExpressPastsSaite& s,
                              const ExpressPastsZina& zina) {
    const QStringList numuri = epNumuri(c, pavadzimes);
    QString forma = QStringLiteral("secret=") + epUrl(atslega);
    // Numbered from 0 without gaps: parcels[0], parcels[1] and so on.
    for (qsizetype i = 0; i < numuri.size(); ++i)
        forma += QStringLiteral("&parcels[%1]=").arg(i) + epUrl(numuri[i]);
    const QString pedejais = numuri.isEmpty() ? QString() : numuri.last();
    const net::HttpResponse r = epSutit(s, QStringLiteral("/parcelsDocumentsApi/manifest"), {forma});
    if (!epIrPdf(r.body)) {
        QString sakums = QString::fromUtf8(r.body.left(40));
        const qsizetype iekava = sakums.indexOf(QLatin1Char('}'));
        // Shows only the start of the answer, up to the first closing brace within 40 bytes:
        // {"error":"x"} followed by a page of HTML is reported as {"error":"x"}.
        if (iekava >= 0) sakums.truncate(iekava + 1);
        zina(epT("btManifestsClick2", "Neizdevās iegūt manifest failu sūtījumam #") + pedejais +
             epT("btManifestsClick3", " kļūda ") + sakums);
        return {};
    }
    const QString fails = QDir(s.Mape).filePath(epFailam(pedejais) + QStringLiteral("_M.pdf"));
    IzrakstRakstitFailu(fails, r.body);
    zina(epT("btManifestsClick1", "Manifest fails sūtījumam #") + pedejais +
         epT("btLabelClick3", " veiksmīgi saglabāts") + QLatin1Char(' ') + QDir::toNativeSeparators(fails));
    return fails;
}
