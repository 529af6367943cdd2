/*
 * Fetches orders from the service over HTTP and writes them into the database. DravexGalvas()
 * lists the document headers for a filter; DravexRindasTeksts() and DravexRindasId() carry a
 * document's id through a line of text and back. DravexImportetPasutijumu() then fetches one
 * document by that id, has DravexLasitDokumentu() check it, saves it, and only after that confirms
 * it to the service. Transport errors, bad replies and core::Error during the save come back as a
 * state with a message.
 */
#include "exchange/dravex/DravexImports.h"
#include "common/aprekini/KlprecInfo.h"
#include "common/data/Vaicajumi.h"
#include "common/data/Valodas.h"
#include "common/rakstitaji/TO_paspavTable.h"
#include "platform/core/Error.h"
#include "platform/core/OuterValues.h"
#include "platform/db/DbError.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include "platform/net/HttpClient.h"
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QUrl>
#include <cmath>
#include <optional>

namespace {

// The key is read as Latin-1 and the Latvian text as UTF-8, so letters with diacritics belong only
// in the second argument.
QString importaTeksts(const char* key, const char* latviski) {
    return TranslateLine(QStringLiteral("FromDravex"), QString::fromLatin1(key), QString::fromUtf8(latviski));
}

net::HttpClient::Pairs galvenes(const QString& tokens) {
    return {{QStringLiteral("accept"), QStringLiteral("application/json")},
            {QStringLiteral("Authorization"), QStringLiteral("Bearer ") + tokens}};
}

// For a request that failed in transport or a reply that could not be read; statuss() is for a
// reply that came with another status than 200.
DravexStavoklis kludaPie(const char* cels, const QString& kluda) {
    return {false, QStringLiteral("Kļūda pie dravex/%1.").arg(QString::fromLatin1(cels)),
            QStringLiteral("Paziņojums : ") + kluda};
}

DravexStavoklis statuss(const net::HttpResponse& a) {
    return {false, QStringLiteral("Kļūda. Status=%1").arg(a.status),
            QStringLiteral("Paziņojums :") + QString::fromUtf8(a.body)};
}

// A member's value as text: a text as it is, a number in its shortest form, null as empty; nullopt
// when the member is missing.
std::optional<QString> loceklis(const QJsonObject& o, const char* vards) {
    const QJsonValue v = o.value(QLatin1String(vards));
    if (v.isUndefined()) return std::nullopt;
    if (v.isString()) return v.toString();
    // 15 significant digits keep a numeric code whole: 1234567 stays "1234567", where the default
    // of 6 digits would give "1.23457e+06".
    if (v.isDouble()) return QString::number(v.toDouble(), 'g', 15);
    if (v.isBool()) return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    // Null ends here, and so does an array or an object: present, but empty as text.
    return QString();
}

// A number member: a JSON number, or a text with a decimal point; null or empty as 0.
std::optional<double> skaitlis(const QJsonObject& o, const char* vards) {
    const QJsonValue v = o.value(QLatin1String(vards));
    if (v.isUndefined()) return std::nullopt;
    if (v.isDouble()) return v.toDouble();
    if (v.isNull()) return 0.0;
    if (v.isString()) {
        const QString t = v.toString().trimmed();
        if (t.isEmpty()) return 0.0;
        if (const std::optional<double> d = core::parseOuterNumber(t, core::OuterNumberFormat{u'.', true}))
            return d;
    }
    // A text that is no number, or a value of another kind, gives the same result as a missing
    // member; prasitSkaitli() tells the two apart.
    return std::nullopt;
}

QDate gadsMenesisDiena(const QString& t) {
    // The first ten characters are enough for a date with a time after it, such as
    // "2024-03-05T00:00:00". Other text gives an invalid date, which the caller has to test for.
    return QDate::fromString(t.left(10), QStringLiteral("yyyy-MM-dd"));
}

// Thrown and caught inside DravexLasitDokumentu(). It is not a core::Error, so one that got out
// would pass by the handlers of the import.
struct TrukstLoceklis {
    QString vards;
};

// Only a missing member throws; null passes as an empty text.
QString prasit(const QJsonObject& o, const char* vards) {
    const std::optional<QString> v = loceklis(o, vards);
    if (!v) throw TrukstLoceklis{QString::fromLatin1(vards)};
    return *v;
}

// A line's number member, finite and within its kind's bound: the service's absurd value is refused
// where it is read rather than written into an order.
struct NederigsSkaitlis {
    QString teksts;
};
double prasitSkaitli(const QJsonObject& o, const char* vards, int rinda, core::OuterNumber veids) {
    // The raw value is kept beside the parsed one because skaitlis() gives nullopt both for a
    // missing member and for one that is no number, and each has its own message.
    const QJsonValue j = o.value(QLatin1String(vards));
    const std::optional<double> v = skaitlis(o, vards);
    if (!v) {
        if (j.isUndefined()) throw TrukstLoceklis{QString::fromLatin1(vards)};
        throw NederigsSkaitlis{
            QStringLiteral("%1. rindas lauks %2 nav skaitlis").arg(rinda).arg(QLatin1String(vards))};
    }
    // The finite test is needed beside the bound: a comparison with NaN is false, so NaN would
    // pass the second condition alone.
    if (!std::isfinite(*v) || std::fabs(*v) > core::outerNumberBound(veids))
        throw NederigsSkaitlis{QStringLiteral("%1. rindas lauka %2 vērtība %3 ir ārpus pieļaujamā (līdz %4)")
                                   .arg(rinda)
                                   .arg(QLatin1String(vards), QString::number(*v, 'g', 15),
                                        QString::number(core::outerNumberBound(veids), 'f', 0))};
    // Minus zero also equals 0, so it is turned into a plain zero here.
    return *v == 0 ? 0.0 : *v;
}

// Marks the document as handled at the service with a PUT that has an empty body. The transport
// error is tested first, then the status, then the body itself, so the message names the earliest
// cause.
DravexStavoklis apstiprinat(const net::HttpClient& h, const DravexKonts& k, const QString& tokens, int id) {
    const net::HttpResponse a = h.put(k.adrese + QStringLiteral("/dravex/updatesendflag/%1").arg(id), {},
                                      QStringLiteral("application/json"), galvenes(tokens));
    if (!a.error.isEmpty()) return kludaPie("updatesendflag", a.error);
    if (a.status != 200) return statuss(a);
    // a page of HTML or bytes that are no JSON is not the service's yes, whatever its status
    if (!DravexPienemts(a.status, a.body))
        return {false, QStringLiteral("Kļūda pie dravex/updatesendflag."),
                QStringLiteral("Paziņojums : atbilde nav servisa apstiprinājums: ") +
                    QString::fromUtf8(a.body.left(300))};
    return {true, {}, {}};
}

} // namespace

// Dates go as yyyy-MM-dd whatever the locale. With an empty department code the parameter is left
// out altogether, rather than sent with an empty value.
QString DravexSarakstaCels(const DravexAtlase& a) {
    QString q =
        QStringLiteral("/dravex/getdataheaders?DocType=%1&SendFlag=%2&DateFrom=%3&DateTill=%4")
            .arg(a.veids)
            .arg(a.sutits)
            .arg(a.no.toString(QStringLiteral("yyyy-MM-dd")), a.lidz.toString(QStringLiteral("yyyy-MM-dd")));
    // the code comes from the firm's own card; it still goes encoded so that it stays one value
    if (!a.nodalasKods.isEmpty())
        q += QStringLiteral("&DepartmentCode=") + QString::fromLatin1(QUrl::toPercentEncoding(a.nodalasKods));
    return q;
}

// A department without a row gives an empty code, and trimming makes a code of blanks empty too,
// so that DravexSarakstaCels() leaves out the filter in both cases.
QString DravexNodalasKods(db::Connection& c, int nodala) {
    return db::scalar<QString>(c, QStringLiteral("SELECT DRAVEX_KODS FROM N_DEPART WHERE ISN = :N"),
                               {{"N", nodala}}, QString())
        .trimmed();
}

DravexStavoklis DravexGalvas(const net::HttpClient& http, const DravexKonts& k, const QString& tokens,
                             const DravexAtlase& a, std::vector<DravexGalva>& galvas) {
    // Cleared before the request, so that after a failure the caller holds an empty list and not
    // the one from an earlier call.
    galvas.clear();
    const net::HttpResponse r =
        DravexDrossiKlients(http, k).get(k.adrese + DravexSarakstaCels(a), {}, galvenes(tokens));
    if (!r.error.isEmpty()) return kludaPie("getdataheaders", r.error);
    if (r.status != 200) return statuss(r);
    const QJsonDocument d = QJsonDocument::fromJson(r.body);
    for (const QJsonValue& v : d.object().value(QStringLiteral("Headers")).toArray()) {
        const QJsonObject o = v.toObject();
        DravexGalva g;
        // Gaps in a header do not stop the list: a missing Isn becomes 0, a missing text empty and
        // an unreadable date invalid.
        g.id = o.value(QStringLiteral("Isn")).toInt();
        g.numurs = loceklis(o, "DocNo").value_or(QString());
        g.serija = loceklis(o, "DocSerija").value_or(QString());
        g.datums = gadsMenesisDiena(loceklis(o, "DocDate").value_or(QString()));
        g.klients = loceklis(o, "ClientName").value_or(QString());
        galvas.push_back(g);
    }
    return {true, QStringLiteral("Dati ielasīti"), {}};
}

// The columns are padded to 10, 5, 10 and 50 characters, then come 100 blanks, a bar and the id.
// Longer values are not cut, so the bar has no fixed place, and DravexRindasId() looks for it
// instead of counting. The id must stay last in the line.
QString DravexRindasTeksts(const DravexGalva& g) {
    return g.numurs.leftJustified(10) + QLatin1Char(' ') + g.serija.leftJustified(5) + QLatin1Char(' ') +
           g.datums.toString(QStringLiteral("dd.MM.yyyy")).leftJustified(10) + QLatin1Char(' ') +
           g.klients.leftJustified(50) + QString(100, QLatin1Char(' ')) + QLatin1Char('|') +
           QString::number(g.id);
}

int DravexRindasId(const QString& teksts) {
    // the last "|": a document number may hold one
    const qsizetype i = teksts.lastIndexOf(QLatin1Char('|'));
    // A line ending in "|4711" gives 4711. Without a bar, or with something other than a number
    // after it, the result is 0.
    return i < 0 ? 0 : teksts.mid(i + 1).trimmed().toInt();
}

DravexPasutijums DravexLasitDokumentu(const QJsonObject& o) {
    // Both inner exceptions are turned into this one type, which carries a ready state for the
    // import to hand to its caller.
    const auto kluda = [](const QString& pazinojums) {
        return DravexAtbildesKluda{{false, QStringLiteral("Kļūda pie dravex/getdatadetails."),
                                    QStringLiteral("Paziņojums : ") + pazinojums}};
    };
    try {
        DravexPasutijums d;
        d.numurs = prasit(o, "DocNo");
        d.serija = prasit(o, "DocSerija");
        d.datums = gadsMenesisDiena(prasit(o, "DocDate"));
        // A date that is there but unreadable is reported like a missing one. PayDue below is
        // optional: it may stay invalid, and the import then writes the 1900 date in its place.
        if (!d.datums.isValid()) throw TrukstLoceklis{QStringLiteral("DocDate")};
        d.klientaKods = prasit(o, "ClientCode");
        d.apmaksa = gadsMenesisDiena(loceklis(o, "PayDue").value_or(QString()));
        const QJsonValue detalas = o.value(QStringLiteral("Details"));
        if (!detalas.isArray()) throw TrukstLoceklis{QStringLiteral("Details")};
        int n = 0;
        for (const QJsonValue& rv : detalas.toArray()) {
            // Counted from 1, so that the messages of prasitSkaitli() name the line as a person
            // would count it.
            ++n;
            const QJsonObject r = rv.toObject();
            DravexPasutijumaRinda x;
            x.artikuls = prasit(r, "Article").trimmed();
            // an empty article ends the lines
            if (x.artikuls.isEmpty()) break;
            x.nosaukums = prasit(r, "Name").trimmed();
            x.mervieniba = prasit(r, "Measure");
            // Each kind of number has its own bound, so the kind passed here decides which values
            // are refused.
            x.daudzums = prasitSkaitli(r, "Quantity", n, core::OuterNumber::Quantity);
            x.atlaide = prasitSkaitli(r, "Discount", n, core::OuterNumber::Percent);
            x.pvn = prasitSkaitli(r, "VAT", n, core::OuterNumber::Percent);
            x.cena = prasitSkaitli(r, "Price", n, core::OuterNumber::Price);
            d.rindas.push_back(x);
        }
        return d;
    } catch (const TrukstLoceklis& t) {
        throw kluda(QStringLiteral("nav lauka ") + t.vards);
    } catch (const NederigsSkaitlis& s) {
        throw kluda(s.teksts);
    }
}

DravexImportaIznakums DravexImportetPasutijumu(db::Connection& c, const Lietotajs& l,
                                               const FirmasIestatijumi& f, const net::HttpClient& http,
                                               const DravexKonts& k, const QString& tokens, int id,
                                               const DravexImportaVide& v) {
    DravexImportaIznakums iz;
    const net::HttpClient h = DravexDrossiKlients(http, k);
    const net::HttpResponse a =
        h.get(k.adrese + QStringLiteral("/dravex/getdatadetails/%1").arg(id), {}, galvenes(tokens));
    if (!a.error.isEmpty()) {
        iz.stavoklis = kludaPie("getdatadetails", a.error);
        return iz;
    }
    QJsonParseError pe;
    const QJsonDocument d = QJsonDocument::fromJson(a.body, &pe);
    if (a.status != 200 || pe.error != QJsonParseError::NoError || !d.isObject()) {
        // The status comes before the parse error: an error page in HTML fails to parse as well,
        // and its status tells more.
        iz.stavoklis = a.status != 200 ? statuss(a) : kludaPie("getdatadetails", pe.errorString());
        return iz;
    }
    const QJsonObject o = d.object();
    try {
        // The whole document is read and checked before the first database call, so a bad number
        // in the last line cannot leave an order with only part of its lines.
        const DravexPasutijums dok = DravexLasitDokumentu(o);
        const QString& numurs = dok.numurs;
        const QString& serija = dok.serija;
        const QDate& datums = dok.datums;
        const QString& klientaKods = dok.klientaKods;
        const QDate& apmaksa = dok.apmaksa;

        int strv = 0;
        const int klients = KlientsPecFTPKoda(c, klientaKods, strv);
        {
            // Covers the search for a duplicate and all the inserts. An exception leaves the block
            // without reaching commit(). The block also ends before the confirmation, so the
            // request to the service is not made inside it.
            db::SaveScope vieniba(c);
            TO_paspavTable p(c, l);
            // A duplicate is the same client, number and date; the series is not compared. It is
            // no error: the run goes on to the confirmation below. So when an order was saved but
            // its confirmation failed, the next import finds it here and confirms it again.
            if (p.AtrastPasutijumu(klients, numurs, datums) > 0) {
                iz.veids = DravexImportaIznakums::JauBija;
                iz.pasutijums = p.ISPASPAV;
                iz.zina = importaTeksts("InsertO_PASPAV1", "Pasūtījums ar numuru") + QLatin1Char(' ') +
                          numurs + QLatin1Char(' ') + importaTeksts("InsertO_PASPAV2", "un datumu") +
                          QLatin1Char(' ') + datums.toString(QStringLiteral("dd.MM.yyyy")) +
                          QLatin1Char(' ') + importaTeksts("InsertO_PASPAV3", "jau ievadīts !!!");
            } else {
                p.NR_PAVADZ = numurs;
                p.PZ_SERIJA = serija;
                p.DATUMS = datums;
                p.DAT_PIEGADE = datums;
                p.FTP_KLKODS = klientaKods;
                p.ISKLIENT = klients;
                p.ISKLSTRV = strv;
                // not after the order date: the writer takes the client's payment days
                p.APM_LIDZ = apmaksa.isValid() && apmaksa > datums ? apmaksa : rakstitaji::Datums1900();
                p.ISNODALA = v.nodala;
                p.ISAGENTS = v.agents;
                p.ISMASINA = v.masina;
                p.PIEGADPIRCEJS = 2;
                p.OperacijuPiezimes = QStringLiteral("No Dravex REST API");
                // The header goes in before the lines, which are inserted through the same object
                // p.
                p.O_PASPAVInsert();
                for (const DravexPasutijumaRinda& r : dok.rindas) {
                    const QString& artikuls = r.artikuls;
                    // One object serves all lines, so a field not set anew would keep what the
                    // line before left in it. That is why ISPRECE and ARTIKULS2 are reset although
                    // the document has no value for them.
                    p.ISPRECE = 0;
                    p.ARTIKULS = artikuls;
                    p.ARTIKULS2.clear();
                    p.GNOS = r.nosaukums;
                    p.MERVIENIBA = r.mervieniba;
                    p.DAUDZUMS = r.daudzums;
                    p.APSTIPRIN_DAUDZ = p.DAUDZUMS;
                    p.PIECENOJ = r.atlaide;
                    p.NODOKLIS = r.pvn;
                    p.CENA = r.cena;
                    if (v.cenaNoKlasifikatora) {
                        // The classifier's price replaces the one from the document, and the
                        // object is made anew for each line's article.
                        TN_KlprecInfo info(c, l, f, artikuls, 1);
                        if (info.ISN > 0) {
                            info.ISKLIENT = klients;
                            info.KLIENTNODALAFLAG = 1;
                            info.ISNODALA = v.nodala;
                            info.DATUMS = datums.startOfDay();
                            // Takes the tax out of the price, at the classifier's rate and not the
                            // document's: 12.10 at 21 % gives 10.00. Client, department and date
                            // are filled in before Cena() is called.
                            p.CENA = info.Cena() / (1 + info.NODOKLIS / 100);
                        } else {
                            // An article the classifier does not know gets 0; the service's price
                            // is not used in its stead.
                            p.CENA = 0;
                        }
                    }
                    p.O_PASPRCInsert();
                }
                p.Saglabat();
                iz.pasutijums = p.ISPASPAV;
                iz.veids = DravexImportaIznakums::Ierakstits;
            }
            vieniba.commit();
        }
    } catch (const DravexAtbildesKluda& k) {
        iz.veids = DravexImportaIznakums::Kluda;
        // The order number may already be set when a later step throws, such as the commit, so it
        // is cleared together with the kind.
        iz.pasutijums = 0;
        iz.stavoklis = k.stavoklis;
        return iz;
    } catch (const core::Error& e) {
        iz.veids = DravexImportaIznakums::Kluda;
        iz.pasutijums = 0;
        iz.stavoklis = {false, importaTeksts("IelasitPasutijumuREST1", "Pasūtījums netika ierakstīts."),
                        QStringLiteral("Paziņojums : ") + e.message()};
        return iz;
    }
    // Reached both for a new order and for one already there. If the confirmation fails, the kind
    // and the order number stay as they were and only the state tells of the failure, so a caller
    // has to look at both: a false state here does not mean that the order was not saved.
    const DravexStavoklis s = apstiprinat(h, k, tokens, id);
    iz.stavoklis = s;
    return iz;
}
