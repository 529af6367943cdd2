/*
 * Brings payments from the Horizon REST service into this system along two parallel paths. On
 * each, one function builds the query, HorizonVaicat sends it, a parser turns the answer's bytes
 * into structs, and a booking function writes them to the database. The first path ties payments
 * to waybills and follows later changes of the amount; the second books payments as unallocated
 * overpayment. Both booking functions check rights first and commit row by row, so a failure
 * midway leaves the earlier rows booked. Repeated imports are recognised by client, date and
 * document number.
 */
#include "documents/apmaksas/HorizonImports.h"
#include "common/data/RakstitajuTiesibas.h"

#include "common/data/Operacijas.h"
#include "common/data/Tiesibas.h"
#include "platform/core/CodePage.h"
#include "platform/core/Rounding.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include "sesija/Operacijas.h"
#include "sesija/Tiesibas.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

// Built unencoded, in the "path?name=value&name=value" form that HorizonVaicat takes apart again.
// The day itself is included, since the filter is "ge" from midnight.
QString HorizonPavadzimjuVaicajums(const QDate& no) {
    return QStringLiteral("TDdmReaPrecDokSar/query?filter=PDOK_PED_MAKS_DAT ge '") +
           no.toString(QStringLiteral("yyyy-MM-dd")) +
           QStringLiteral(
               "T00:00:00' &orderby=PDOK_DAT_DOK desc&columns=PIESPROC_PROC_PIES,PDOK_PAMV_ID,T_NOSAUK,"
               "PDOK_DOK_NR,PDOK_DAT_DOK,K.PK_KLIENTS,K_KODS,K_NOSAUK,PDOK_SUMMA,PDOK_STATUSS,"
               "PDOK_SUMMA_PIES_PV2V,PDOK_PED_MAKS_DAT");
}

net::HttpResponse HorizonVaicat(const QString& adrese, const QString& lietotajs, const QString& parole,
                                const QString& vaicajums, int sekundes) {
    // the query's values go as pairs, so the client encodes their blanks and quotes
    HorizonPieprasijums p;
    // The text before the first "?" is the path, for example "TDdmMUSar/query".
    p.cels = vaicajums.section(QLatin1Char('?'), 0, 0);
    // Each part is split at its first "=" only, so a value may hold further equals signs, but an
    // "&" inside a value would cut it in two.
    for (const QString& v :
         vaicajums.section(QLatin1Char('?'), 1).split(QLatin1Char('&'), Qt::SkipEmptyParts))
        p.vaicajums << qMakePair(v.section(QLatin1Char('='), 0, 0), v.section(QLatin1Char('='), 1));
    return HorizonPieprasit(adrese, lietotajs, parole, p, sekundes);
}

net::HttpResponse HorizonPieprasit(const QString& adrese, const QString& lietotajs, const QString& parole,
                                   const HorizonPieprasijums& p, int sekundes, const QString& sertifikats) {
    net::HttpClient h;
    // With 180 seconds the connection may take 180 and the whole exchange 360, so time not used
    // for connecting is left for the answer.
    h.connectTimeoutSeconds = sekundes;
    h.totalTimeoutSeconds = 2 * sekundes;
    h.caFile = sertifikats;
    // Basic authentication joins user and password with a colon, and the receiver splits at the
    // first one, so the user name itself must not contain a colon.
    const QByteArray pieeja = (lietotajs + QLatin1Char(':') + parole).toUtf8().toBase64();
    const net::HttpClient::Pairs galvenes = {
        {QStringLiteral("Authorization"), QStringLiteral("Basic ") + QString::fromLatin1(pieeja)},
        {QStringLiteral("Accept"), QStringLiteral("application/json, text/plain; q=0.9, text/html;q=0.8,")},
        {QStringLiteral("Accept-Charset"), QStringLiteral("utf-8, *;q=0.8")}};
    // Nothing is put between the two parts: either the address ends with a slash or the path
    // begins with one.
    const QString url = adrese + p.cels;
    // The query pairs travel only with a GET and the body only with a POST. A method other than
    // POST or DELETE is sent as a GET.
    if (p.metode == "POST") return h.post(url, p.saturs, QStringLiteral("application/json"), galvenes);
    if (p.metode == "DELETE") return h.del(url, galvenes);
    return h.get(url, p.vaicajums, galvenes);
}

namespace {
// The rows of an answer: collection.row.
QJsonArray horizonRindas(const QByteArray& atbilde) {
    // Qt's JSON getters return empty values for a missing or differently typed member, so
    // malformed JSON or an answer without this structure gives an empty list, not an error.
    return QJsonDocument::fromJson(atbilde)
        .object()
        .value(QStringLiteral("collection"))
        .toObject()
        .value(QStringLiteral("row"))
        .toArray();
}
} // namespace

QList<HorizonPavadzime> HorizonPavadzimes(const QByteArray& atbilde, QStringList& zinas) {
    QList<HorizonPavadzime> r;
    int nr = 0;
    for (const QJsonValue& v : horizonRindas(atbilde)) {
        // Counts skipped rows too, so the number in a message is the row's place in the answer,
        // starting at 1.
        ++nr;
        const QJsonObject d = v.toObject().value(QStringLiteral("PDOK")).toObject();
        const QJsonValue pk = d.value(QStringLiteral("PK_DOK")), dat = d.value(QStringLiteral("DAT_DOK")),
                         dokNr = d.value(QStringLiteral("DOK_NR")), summa = d.value(QStringLiteral("SUMMA")),
                         samaksats = d.value(QStringLiteral("SUMMA_PIES_PV2V")),
                         klients =
                             d.value(QStringLiteral("K")).toObject().value(QStringLiteral("PK_KLIENTS"));
        const QString datums = dat.toString();
        // Only the first ten characters count: "2024-03-05T00:00:00" gives 5 March 2024. Missing
        // or other text gives an invalid date, which the check below catches.
        const QDate dt = QDate::fromString(datums.left(10), QStringLiteral("yyyy-MM-dd"));
        if (!summa.isDouble() || !samaksats.isDouble() || !dt.isValid() || !dokNr.isString() ||
            !klients.isObject()) {
            zinas << QStringLiteral("Rinda %1 nav pilnīga, tā izlaista").arg(nr);
            continue;
        }
        HorizonPavadzime p;
        // The key may come as an object holding a link or as plain text; both end up as one
        // string.
        p.pkDok = pk.isObject() ? pk.toObject().value(QStringLiteral("href")).toString() : pk.toString();
        p.klientaAtsauce = klients.toObject().value(QStringLiteral("href")).toString();
        p.dokNr = dokNr.toString();
        p.datums = dt;
        p.summa = summa.toDouble();
        p.samaksats = samaksats.toDouble();
        r << p;
    }
    return r;
}

HorizonRezultats GramatotHorizonPavadzimes(db::Connection& c, TMainFormDati& sesija,
                                           const QList<HorizonPavadzime>& rindas) {
    PrasitTiesibas(sesija.LietotajaDati(), RakstitajaVeids::Apmaksas, Darbiba::Jauns);
    HorizonRezultats rez;
    for (const HorizonPavadzime& p : rindas) {
        // These rows are left out without a message, unlike those on a locked day.
        if (!p.pkDok.contains(QLatin1String("TNdmPvzSale")) || p.summa == 0 || p.samaksats == 0) continue;
        const qsizetype i = p.klientaAtsauce.indexOf(QLatin1String("TDdmCustomer/"));
        bool ok = false;
        // 13 is the length of "TDdmCustomer/", so a reference ending in "TDdmCustomer/123" gives
        // 123. The rest must be a number as a whole; with anything after the digits, or without
        // the marker, `ok` stays false and the row is passed over.
        const int horizonId = i < 0 ? 0 : p.klientaAtsauce.mid(i + 13).toInt(&ok);
        if (!ok) continue;
        const int klients =
            db::scalar<int>(c,
                            QStringLiteral("SELECT FIRST 1 ISN FROM N_KLIENT WHERE HORIZON_ID = "
                                           ":H ORDER BY ISN"),
                            {{"H", horizonId}}, 0);
        // When several clients share the HORIZON_ID, the query has taken the one with the lowest
        // ISN; 0 means there was none.
        if (klients <= 0) continue;
        QString serija, numurs = p.dokNr;
        // Splits at the first dash only: "AB-12-3" gives series "AB" and number "12-3". Without a
        // dash the whole text is the number and the series stays empty, which the query below also
        // matches to a NULL series.
        if (const qsizetype s = p.dokNr.indexOf(QLatin1Char('-')); s >= 0) {
            serija = p.dokNr.left(s).trimmed();
            numurs = p.dokNr.mid(s + 1);
        }
        numurs.remove(QLatin1Char('\\'));
        db::Query w(
            c, QStringLiteral("SELECT ISN, ISNODALA, ISAGENTS, NR_PAVADZ, DATUMS FROM O_PAVOUT WHERE "
                              "NR_PAVADZ = :NR AND COALESCE(PZ_SERIJA, '') = :S AND CAST(DATUMS AS DATE) = "
                              ":D AND ISKLIENT = :K ORDER BY ISN"));
        w.setParams({{"NR", numurs}, {"S", serija}, {"D", p.datums}, {"K", klients}});
        w.open();
        if (w.eof()) continue;
        // The fields are copied out before the query is closed, because the payment, its link and
        // the waybill update below need them.
        const int pavadzime = w.field(0).asInt(), nodala = w.field(1).asInt(), agents = w.field(2).asInt();
        const QString pzNr = w.field(3).asString();
        const QDate pzDat = w.field(4).asDate();
        w.close();
        // Tested after the waybill is found, so a locked day is reported only for rows that could
        // otherwise have been imported.
        if (!DienaNavBloketa(sesija, p.datums)) {
            rez.zinas << QStringLiteral("Datums %1 ir bloķēts, pavadzīme %2 netika importēta")
                             .arg(p.datums.toString(QStringLiteral("dd.MM.yyyy")), p.dokNr);
            continue;
        }
        const double samaksats = core::roundMoney(p.samaksats);
        // Holds the ISN of a newly inserted payment and stays 0 when an earlier one is changed;
        // the log entry after the commit depends on it.
        int jauna = 0;
        {
            db::SaveScope save(c);
            // WITH LOCK holds a payment found here until the transaction ends, so its amount
            // cannot change between this read and the difference computed from it.
            db::Query a(c,
                        QStringLiteral("SELECT FIRST 1 ISN, APMAKS_SUM FROM O_APMAKS WHERE ISKLIENT = :K AND "
                                       "APMAKS_DAT = :D AND APMAKS_DOK = :N ORDER BY ISN WITH LOCK"));
            a.setParams({{"K", klients}, {"D", p.datums}, {"N", numurs}});
            a.open();
            int apmaksa = 0;
            // The amount to add to the waybill: the whole payment when it is new, only the change
            // when it was booked before.
            double saite = samaksats;
            if (!a.eof()) {
                apmaksa = a.field(0).asInt();
                const double bija = a.field(1).asDouble();
                a.close();
                // An unchanged amount leaves the scope before anything is written, so importing
                // the same answer again adds no second link and does not raise the waybill's
                // total.
                if (core::sameMoney(bija, samaksats)) continue;
                // If 100 was booked and the service now says 150, the payment is set to 150 while
                // the link and the waybill get 50. With 80 they get -20.
                saite = core::roundMoney(samaksats - bija);
                db::Query u(c, QStringLiteral("UPDATE O_APMAKS SET APMAKS_SUM = :S WHERE ISN = :I"));
                u.setParams({{"S", samaksats}, {"I", apmaksa}});
                u.exec();
            } else {
                a.close();
                db::Query n(
                    c, QStringLiteral("INSERT INTO O_APMAKS (ISKLIENT, ISNODALA, ISAGENTS, APMAKS_SUM, "
                                      "APMAKS_DOK, APMAKS_DAT, PARPALIKUM, ISAPMAKSVEIDS, SANEM_IZR, "
                                      "QUIVO_EXPORT, NELEGALIZ) VALUES (:K, :ND, :AG, :S, :N, :D, 0, 1, 2, "
                                      "'F', 'F') RETURNING ISN"));
                n.setParams({{"K", klients},
                             {"ND", nodala},
                             {"AG", agents},
                             {"S", samaksats},
                             {"N", numurs},
                             {"D", p.datums}});
                // Opened rather than executed, because RETURNING hands back a row with the new
                // ISN.
                n.open();
                apmaksa = jauna = n.field(0).asInt();
            }
            // A changed amount adds another link row instead of rewriting the first, so the links
            // of a payment booked here add up to its amount: 100 and then 50 for 150.
            db::Query l(
                c, QStringLiteral("INSERT INTO O_APMPAV (DAT_PAVADZ, ISAPMAKS, ISPAVADZ, NR_PAVADZ, SUMMA, "
                                  "PASUTIJUMS) VALUES (:D, :A, :P, :N, :S, 'F')"));
            l.setParams({{"D", pzDat}, {"A", apmaksa}, {"P", pavadzime}, {"N", pzNr.left(15)}, {"S", saite}});
            l.exec();
            // raised by the link, so payments booked in other ways stay counted
            db::Query u(
                c, QStringLiteral("UPDATE O_PAVOUT SET APMAKS_SUM = ROUND_MONEY(COALESCE(APMAKS_SUM, 0) + "
                                  ":S), APMAKS_DOK = :N, ISAPMAKSVEIDS = 1, APMAKS_DAT = :D WHERE ISN = :P"));
            u.setParams({{"S", saite}, {"N", numurs.left(15)}, {"D", p.datums}, {"P", pavadzime}});
            u.exec();
            // Payment, link and waybill total become valid together; a commit between them could
            // leave a payment that its waybill does not show.
            save.commit();
        }
        // Reached for new and changed payments alike, and only after the commit.
        ++rez.gramatotas;
        if (jauna > 0)
            InsertOperacija(sesija, QStringLiteral("J"), numurs, QStringLiteral("O_APMAKS"), p.datums, jauna,
                            QStringLiteral("No Horizon REST"));
    }
    return rez;
}

// Selects by LASTEV.LAIKS and not by the document's date, and writes the day as dd.MM.yyyy where
// the waybill query uses yyyy-MM-dd. The result has the same form for HorizonVaicat to split.
QString HorizonApmaksuVaicajums(const QDate& no) {
    return QStringLiteral(
               "TDdmMUSar/query?columns=PDOK.DAT_DOK,PDOK.SUMMA_PV,PDOK.BK.DAR_REGNUM,PDOK.PAMAT,K."
               "KODS,LASTEV.LAIKS&filter=LASTEV.LAIKS gt '") +
           no.toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral("' and startswith(K.KODS, 'E')");
}

QList<HorizonApmaksa> HorizonApmaksas(const QByteArray& atbilde, QStringList& zinas) {
    QList<HorizonApmaksa> r;
    int nr = 0;
    for (const QJsonValue& v : horizonRindas(atbilde)) {
        ++nr;
        const QJsonObject d = v.toObject().value(QStringLiteral("PDOK")).toObject();
        const QJsonObject k = d.value(QStringLiteral("K")).toObject();
        const QJsonValue summa = d.value(QStringLiteral("SUMMA_PV")),
                         regNr = d.value(QStringLiteral("BK")).toObject().value(QStringLiteral("DAR_REGNUM"));
        const QDate dt = QDate::fromString(d.value(QStringLiteral("DAT_DOK")).toString().left(10),
                                           QStringLiteral("yyyy-MM-dd"));
        // The amount must be a number and the date valid, but DAR_REGNUM and KODS need only be
        // present: a null passes and reads as empty text.
        if (!summa.isDouble() || !dt.isValid() || regNr.isUndefined() ||
            !k.contains(QStringLiteral("KODS"))) {
            zinas << QStringLiteral("Rinda %1 nav pilnīga, tā izlaista").arg(nr);
            continue;
        }
        HorizonApmaksa a;
        a.datums = dt;
        a.summa = summa.toDouble();
        // a null reads as the empty text
        a.pamat = d.value(QStringLiteral("PAMAT")).toString();
        a.kods = k.value(QStringLiteral("KODS")).toString();
        // Not required. It only helps GramatotHorizonApmaksas to tell whose payment a row without
        // a client code is, and to word the message.
        a.klientaAtsauce =
            k.value(QStringLiteral("PK_KLIENTS")).toObject().value(QStringLiteral("href")).toString();
        a.regNr = regNr.toString();
        r << a;
    }
    return r;
}

std::optional<QString> HorizonKlientaKods(const QString& pamat) {
    static const QString marks = QStringLiteral("Identifikācijas numurs:");
    QString t;
    // The long marker is matched in exact case and wins over "ID" wherever both occur. The short
    // one is found in any case, even inside a word.
    if (const qsizetype i = pamat.indexOf(marks); i >= 0)
        t = pamat.mid(i + marks.size() + 1);
    else if (const qsizetype j = pamat.indexOf(QLatin1String("ID"), 0, Qt::CaseInsensitive); j >= 0)
        t = pamat.mid(j + 2);
    else
        return std::nullopt;
    t = t.trimmed();
    // Cuts one leading `z` together with the blanks after it; text that starts with something else
    // is left alone.
    auto nost = [&t](QChar z) {
        if (!t.startsWith(z)) return;
        qsizetype n = 1;
        while (n < t.size() && t[n].isSpace())
            ++n;
        t = t.mid(n);
    };
    // Repeats because the signs may be mixed: ":-: 4711" becomes ": 4711" in the first round and
    // "4711" in the second.
    for (int i = 0; i < 3; ++i) {
        nost(QLatin1Char(':'));
        nost(QLatin1Char('-'));
    }
    // A shorter code comes back as it is. When nothing follows the marker the result is an empty
    // text, not nullopt, so the caller goes on to look for a client with it.
    return t.left(6);
}

namespace {
// Shortens a reference for the message: one ending in "TDdmCustomer/55" gives "55", and one
// without a known marker is shown whole.
QString horizonAtsaucesKlients(const QString& atsauce) {
    for (const QLatin1String m : {QLatin1String("TDdmCustomer/"), QLatin1String("TdmVPersonaBL/")})
        if (const qsizetype i = atsauce.indexOf(m); i >= 0) return atsauce.mid(i + m.size());
    return atsauce;
}
} // namespace

HorizonRezultats GramatotHorizonApmaksas(db::Connection& c, TMainFormDati& sesija,
                                         const QList<HorizonApmaksa>& rindas, int nodala) {
    PrasitTiesibas(sesija.LietotajaDati(), RakstitajaVeids::Apmaksas, Darbiba::Jauns);
    HorizonRezultats rez;
    for (const HorizonApmaksa& a : rindas) {
        const QString datums = a.datums.toString(QStringLiteral("dd.MM.yyyy"));
        const std::optional<QString> kods = HorizonKlientaKods(a.pamat);
        if (!kods) {
            // the firm's own and its employees' payments carry no client
            if (a.klientaAtsauce.contains(QLatin1String("TDdmUznemums")) ||
                a.klientaAtsauce.contains(QLatin1String("TdmaDarbinKlBL")))
                continue;
            rez.zinas << QStringLiteral("Nav atrasts pamatojumā ID | Kods=") + a.kods +
                             QStringLiteral(" | Pamat=") + a.pamat + QStringLiteral(" Datums=") + datums +
                             QStringLiteral(" vai nevar atšīfrēt klienta kodu no ") +
                             horizonAtsaucesKlients(a.klientaAtsauce);
            continue;
        }
        db::Query k(
            c, QStringLiteral("SELECT FIRST 1 ISN, KLKOMENT FROM N_KLIENT WHERE IDKODS = :K ORDER BY ISN"));
        k.setParams({{"K", *kods}});
        k.open();
        // As no code matched, the message repeats the basis text, so that the client can be traced
        // by hand.
        if (k.eof()) {
            rez.zinas << QStringLiteral("Nav atrasts klients pēc koda ") + *kods +
                             QStringLiteral(" | Kods=") + a.kods + QStringLiteral(" | Pamat=") + a.pamat +
                             QStringLiteral(" Datums=") + datums;
            continue;
        }
        const int klients = k.field(0).asInt();
        const QString komentars = k.field(1).asString();
        k.close();
        if (!DienaNavBloketa(sesija, a.datums)) {
            rez.zinas
                << QStringLiteral("Datums %1 ir bloķēts, apmaksa %2 netika importēta").arg(datums, a.regNr);
            continue;
        }
        // The cut number serves both the search for an earlier payment and the insert. Cutting it
        // in only one place would make a longer number look new at each import.
        const QString dok = a.regNr.left(15);
        db::SaveScope save(c);
        // the code goes into the comment once, and only while the comment's width holds it
        const QStringList kodi = komentars.split(QLatin1Char(','));
        const QString jauns = komentars.isEmpty() ? a.kods : komentars + QLatin1Char(',') + a.kods;
        // A comment of 245 characters, the comma and a code of 4 make exactly 250 and fit; one
        // character more and the comment stays as it is, while the payment is still booked.
        if (!a.kods.isEmpty() && !kodi.contains(a.kods) && jauns.size() <= 250) {
            db::Query u(c, QStringLiteral("UPDATE N_KLIENT SET KLKOMENT = :T WHERE ISN = :K"));
            u.setParams({{"T", jauns}, {"K", klients}});
            u.exec();
        }
        const int bija = db::scalar<int>(
            c,
            QStringLiteral(
                "SELECT COUNT(*) FROM O_APMAKS WHERE ISKLIENT = :K AND APMAKS_DAT = :D AND APMAKS_DOK "
                "= :N"),
            {{"K", klients}, {"D", a.datums}, {"N", dok}}, 0);
        // The amount plays no part in the test: a payment already booked is left untouched even if
        // the service now gives another sum, unlike in the waybill import.
        if (bija == 0) {
            // The whole amount goes to PARPALIKUM and APMAKS_SUM is 0, because no waybill is
            // linked here.
            db::Query n(c, QStringLiteral("INSERT INTO O_APMAKS (ISKLIENT, ISNODALA, ISAGENTS, APMAKS_SUM, "
                                          "PARPALIKUM, APMAKS_DOK, APMAKS_DAT, ISAPMAKSVEIDS, SANEM_IZR, "
                                          "QUIVO_EXPORT, NELEGALIZ) VALUES (:K, :ND, 1, 0, :S, :N, :D, 1, 2, "
                                          "'F', 'F')"));
            n.setParams({{"K", klients},
                         {"ND", nodala > 0 ? nodala : 1},
                         {"S", core::roundMoney(a.summa)},
                         {"N", dok},
                         {"D", a.datums}});
            n.exec();
            ++rez.gramatotas;
        }
        // Commits even when the payment was already there, so that a code newly added to the
        // client's comment is kept.
        save.commit();
    }
    return rez;
}

// Replaces the file's earlier content; an empty list leaves an empty file.
void RakstitHorizonNeiegaja(const QString& cels, const QStringList& rindas) {
    QFile f(cels);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw core::Error(QStringLiteral("Nevar ierakstīt failu ") + cels + QStringLiteral(": ") +
                          f.errorString());
    QByteArray b;
    // Taken by value, because the line breaks are replaced in the copy and the caller's list is
    // constant.
    for (QString r : rindas) {
        // a line break inside a basis text would split its line
        r.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
        // The file is opened without text mode, so the line end written here reaches the disk
        // unchanged on every platform.
        b += core::toCp1257(r) + "\r\n";
    }
    // A short write counts as a failure too, so the caller does not take a partly written list for
    // a full one.
    if (f.write(b) != b.size())
        throw core::Error(QStringLiteral("Nevar ierakstīt failu ") + cels + QStringLiteral(": ") +
                          f.errorString());
}
