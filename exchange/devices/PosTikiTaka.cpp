/*
 * Sends the goods to the Tiki-Taka PAY service over HTTP: it logs in, completes the list of units,
 * inserts or updates products, puts products into groups and groups into a section, then has a new
 * synchronization version made. EksportetTikiTakaPay runs these steps in a fixed order and the
 * first one that returns false ends the run. Identifiers that the service gives out are written
 * back to N_KLPREC.ARTIKULS7 and N_PRGRUP.GRUPKOD, so a later run updates instead of inserting.
 * The unit table filled from the service's list is what the product step takes its unit
 * identifiers from.
 */
#include "common/data/RakstitajuTiesibas.h"
#include "common/data/Valodas.h"
#include "common/helpers/Teksti.h"
#include "documents/izrakstisana/kase/KasesTikiTaka.h"
#include "exchange/devices/IericuPreces.h"
#include "exchange/devices/PosEksporti.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/Rounding.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QUrl>

namespace {

// An identifier as the service writes it, a number or a text; empty for anything else.
QString ttId(const QJsonValue& v) {
    // A text is trimmed, so " 17 " and "17" are the same identifier and a blank text counts as
    // none.
    if (v.isString()) return v.toString().trimmed();
    // JSON numbers arrive as doubles: 17 becomes "17", without a decimal point or exponent. Whole
    // numbers are exact up to 2^53.
    if (v.isDouble()) return QString::number(qint64(v.toDouble()));
    return {};
}

// The first "id" of an answer, looked for depth first (an object's own id before its members').
QString ttPirmaisId(const QJsonValue& v) {
    if (v.isObject()) {
        const QJsonObject o = v.toObject();
        // The object's own id wins over nested ones: {"data":{"id":5},"id":9} gives 9.
        const QString id = ttId(o.value(QStringLiteral("id")));
        if (!id.isEmpty()) return id;
        // QJsonObject keeps its members sorted by name, so "first" here follows the names and not
        // the order of the answer: {"b":{"id":1},"a":{"id":2}} gives 2.
        for (auto i = o.begin(); i != o.end(); ++i)
            if (i->isArray() || i->isObject())
                if (const QString x = ttPirmaisId(*i); !x.isEmpty()) return x;
    } else if (v.isArray()) {
        // Bare values in an array are passed over, unlike in ttIdi: [5,{"id":7}] gives 7.
        for (const QJsonValue& x : v.toArray())
            if (const QString id = ttPirmaisId(x); !id.isEmpty()) return id;
    }
    return {};
}

// Every identifier a list answer names: bare numbers or texts, or objects with their id, in an array
// or under any member of an object.
void ttIdi(const QJsonValue& v, QSet<QString>& r) {
    // Results are added to r, which the caller owns and which is not cleared here.
    // [4,{"id":5},"6"] adds 4, 5 and 6; an array placed directly inside another array adds
    // nothing.
    if (v.isArray()) {
        for (const QJsonValue& x : v.toArray()) {
            if (x.isObject())
                ttIdi(x, r);
            else if (const QString id = ttId(x); !id.isEmpty())
                r.insert(id);
        }
    } else if (v.isObject()) {
        const QJsonObject o = v.toObject();
        if (const QString id = ttId(o.value(QStringLiteral("id"))); !id.isEmpty()) r.insert(id);
        // Looks into members that are arrays or objects, whatever their name, so {"results":[4,5]}
        // and a bare [4,5] give the same set. A plain member such as a count is not taken for an
        // identifier.
        for (auto i = o.begin(); i != o.end(); ++i)
            if (i->isArray() || i->isObject()) ttIdi(*i, r);
    }
}

// QJsonObject writes its members sorted by name, so this suits bodies whose order does not matter;
// the others go through ttSecigi.
QByteArray ttJson(const QJsonObject& o) {
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

// A body whose members keep the order given (the service's documented order), each value written
// and escaped as JSON.
using TtLocekli = std::vector<std::pair<QString, QJsonValue>>;
// Builds the object by hand because QJsonObject would sort the members. The pairs id = 0 and title
// = "A" give {"id":0,"title":"A"}; an empty list gives {}.
QByteArray ttSecigi(const TtLocekli& l) {
    QByteArray b = "{";
    for (const auto& [vards, vertiba] : l) {
        if (b.size() > 1) b += ',';
        // QJsonDocument takes an array or an object at its top level, so the name and the value
        // are wrapped in an array to have Qt escape both.
        const QByteArray a = QJsonDocument(QJsonArray{vards, vertiba}).toJson(QJsonDocument::Compact);
        // "[name,value]" without its brackets, the comma between them a colon
        const QByteArray iekss = a.mid(1, a.size() - 2);
        // The name is encoded once more on its own to learn its escaped length. For "id" that is
        // ["id"], 6 bytes, less 2 for the brackets: the first 4 bytes of "id",0 are the name, byte
        // 4 is the comma to replace and the value starts at byte 5. Searching for the comma
        // instead would go wrong with a name that contains one.
        const QByteArray nosaukums = QJsonDocument(QJsonArray{vards}).toJson(QJsonDocument::Compact);
        const qsizetype garums = nosaukums.size() - 2;
        b += iekss.left(garums) + ':' + iekss.mid(garums + 1);
    }
    return b + '}';
}

// The identifiers become member names with the value true: 12 and 15 give
// {"selection":{"12":true,"15":true}}. A repeated identifier would collapse into one member.
QJsonObject ttAtlase(const QStringList& idi) {
    QJsonObject s;
    for (const QString& id : idi)
        s.insert(id, true);
    return QJsonObject{{QStringLiteral("selection"), s}};
}

// The key is read as Latin-1 and the Latvian text as UTF-8, so letters outside ASCII belong in the
// text and not in the key.
QString ttT(const char* atslega, const char* teksts) {
    return TranslateLine(QStringLiteral("Izrakstisana"), QLatin1String(atslega), QString::fromUtf8(teksts));
}

// One run against the service. The object keeps references to what it was built with, so those
// must outlive it. pieteikties comes first, since the later requests take their token from it.
class TikiTakaDarbs {
public:
    TikiTakaDarbs(db::Connection& c, const TikiTakaEksports& e, const TikiTakaSaite& s, const PosZina& z)
        : m_c(c), m_e(e), m_s(s), m_zina(z) {}

    bool pieteikties();
    bool vienibas(MervienibuTabula& t);
    bool preces(const std::vector<PosPass>& pasi, const MervienibuTabula& t);
    bool grupas();
    bool sinhronizet();

private:
    // Put together anew for every request, so the token applies from the first request after the
    // login. The login itself goes out without Authorization because m_tokens is still empty then.
    net::HttpClient::Pairs galvenes() const {
        net::HttpClient::Pairs g{{"Accept", "application/json"}};
        if (!m_tokens.isEmpty()) g.append({"Authorization", "Bearer " + m_tokens.toUtf8()});
        return g;
    }
    // The address and the path are joined as they stand; the paths used here bring their own
    // leading slash.
    net::HttpResponse get(const QString& cels) { return m_s.get(m_e.adrese + cels, galvenes()); }
    net::HttpResponse post(const QString& cels, const QByteArray& saturs,
                           const QString& tips = QStringLiteral("application/json")) {
        return m_s.post(m_e.adrese + cels, saturs, tips, galvenes());
    }
    // The answer as JSON; a message and nothing when it is none.
    std::optional<QJsonValue> json(const net::HttpResponse& r, const QString& cels) {
        // Accepts an object or an array at the top level. An empty body or an HTML page is a parse
        // error and is reported with the path that was asked. Every caller ends its step when it
        // gets nothing back.
        QJsonParseError k;
        const QJsonDocument d = QJsonDocument::fromJson(r.body, &k);
        if (k.error == QJsonParseError::NoError && (d.isObject() || d.isArray()))
            return d.isObject() ? QJsonValue(d.object()) : QJsonValue(d.array());
        m_zina(TranslateLine(QStringLiteral("TExpKaseSvari"), QStringLiteral("TikiTakaJsonM1"),
                             QStringLiteral("Tiki-Taka PAY atbilde uz %1 nav JSON, eksports pārtraukts !!!"),
                             {cels}));
        return std::nullopt;
    }
    static QString teksts(const net::HttpResponse& r) { return QString::fromUtf8(r.body); }
    // A list may come bare or under "results". With neither, toArray gives an empty list, not an
    // error.
    QJsonArray saraksts(const QJsonValue& v) {
        return v.isArray() ? v.toArray() : v.toObject().value(QStringLiteral("results")).toArray();
    }

    db::Connection& m_c;
    const TikiTakaEksports& m_e;
    const TikiTakaSaite& m_s;
    const PosZina& m_zina;
    // Empty until pieteikties has read an access_token; nothing else sets it.
    QString m_tokens;
};

// False ends the whole run: the request failed or a 200 answer was not JSON.
bool TikiTakaDarbs::pieteikties() {
    // Percent-encoding keeps the form's own separators apart from the data: a password "a&b=c" is
    // sent as a%26b%3Dc and stays one value.
    const QByteArray forma = "username=" + QUrl::toPercentEncoding(m_e.lietotajs) +
                             "&password=" + QUrl::toPercentEncoding(m_e.parole);
    const net::HttpResponse r =
        post(QStringLiteral("/clients/token"), forma, QStringLiteral("application/x-www-form-urlencoded"));
    if (!r.error.isEmpty()) {
        m_zina(ttT("TikiTakaMacro5", "Kļūda iegūstot piekļuves kodu. Paziņojums :\n") + r.error);
        return false;
    }
    if (r.status != 200) {
        // the run goes on without a token; the service then refuses what follows
        m_zina(QStringLiteral("Kļūda iegūstot piekļuves koda datos ") + QString::number(r.status) +
               QStringLiteral(" Paziņojums ") + teksts(r));
        return true;
    }
    const std::optional<QJsonValue> j = json(r, QStringLiteral("/clients/token"));
    if (!j) return false;
    // An answer without access_token leaves the token empty, and galvenes then leaves out the
    // Authorization header.
    m_tokens = j->toObject().value(QStringLiteral("access_token")).toString();
    return true;
}

// Inserts the units that the service lacks, then fills t with the name and service identifier of
// each listed unit. preces needs t for id_unit, so this has to run before it.
bool TikiTakaDarbs::vienibas(MervienibuTabula& t) {
    // Used twice, before and after the inserts. A failed or refused request and an answer that is
    // not JSON are reported here, so the callers just return.
    const auto saraksti = [&]() -> std::optional<QJsonArray> {
        const net::HttpResponse r = get(QStringLiteral("/data/units"));
        if (!r.error.isEmpty()) {
            m_zina(QStringLiteral("Kļūda pie mērvienību saraksta iegūšanas. Paziņojums :\n") + r.error);
            return std::nullopt;
        }
        if (r.status != 200) {
            m_zina(ttT("TikiTakaMacro7", "Kļūda iegūstot mērvienību saraksta datus") + u' ' +
                   QString::number(r.status) + QStringLiteral(" Paziņojums ") + teksts(r));
            return std::nullopt;
        }
        const std::optional<QJsonValue> j = json(r, QStringLiteral("/data/units"));
        if (!j) return std::nullopt;
        return saraksts(*j);
    };
    const std::optional<QJsonArray> esosas = saraksti();
    if (!esosas) return false;
    QSet<QString> zinamas;
    for (const QJsonValue& v : *esosas)
        zinamas.insert(v.toObject().value(QStringLiteral("short_title")).toString());
    db::Query q(m_c, QStringLiteral("SELECT DISTINCT MERVIENIBA FROM N_KLPREC WHERE MERVIENIBA <> '' ORDER BY 1"));
    // The missing units are gathered first, so the query is closed before the HTTP requests start.
    QStringList jaunas;
    for (q.open(); !q.eof(); q.next())
        if (!zinamas.contains(q.field(0).asString())) jaunas << q.field(0).asString();
    q.close();
    for (const QString& v : jaunas) {
        // the comparison is exact: "kg" is not "KG"
        const net::HttpResponse r = post(
            QStringLiteral("/data/units/insert"),
            ttSecigi({{QStringLiteral("id"), 0}, {QStringLiteral("short_title"), v}, {QStringLiteral("title"), v}}));
        if (!r.error.isEmpty()) {
            m_zina(QStringLiteral("Kļūda pie mērvienību ievietošanas. Paziņojums :\n") + r.error);
            return false;
        }
    }
    // The answers to the inserts are not read; the identifiers of new units come from this second
    // list.
    const std::optional<QJsonArray> visas = saraksti();
    if (!visas) return false;
    // Entries are numbered from 0 in the order of the list. An identifier that is missing or does
    // not fit an int is stored as 0.
    for (qsizetype i = 0; i < visas->size(); ++i) {
        const QJsonObject o = visas->at(i).toObject();
        t.Iestatit(int(i), {o.value(QStringLiteral("short_title")).toString(), QStringLiteral("F"),
                            ttId(o.value(QStringLiteral("id"))).toInt()});
    }
    return true;
}

// Sends the rows of every pass, one request per row, and stores the identifiers of new products. A
// failed request or an unreadable insert answer ends the run; a refused row is reported and the
// next one follows.
bool TikiTakaDarbs::preces(const std::vector<PosPass>& pasi, const MervienibuTabula& t) {
    // a product inserted by one pass is updated by the next: the list was read before either
    QHash<int, QString> ievietoti;
    for (const PosPass& p : pasi) {
        const PrecuSaraksts& s = *p.s;
        for (const PrecuRinda& r : s.rindas) {
            const QString artikuls = RindasArtikuls(s, r, p.artikulaNr);
            // Rows without an article number for this pass, or with a missing, zero or negative
            // price, are not sent. This also guarantees that PardCena holds a value where it is
            // read below.
            if (artikuls.isEmpty() || r.PardCena.value_or(0) <= 0) continue;
            const int prece = int(s.skaitlis(r, QStringLiteral("ISPRECE")));
            // An identifier received earlier in this run goes before the list's ARTIKULS7, which
            // was read before the insert and may still be empty.
            const QString id = ievietoti.value(prece, s.teksts(r, QStringLiteral("ARTIKULS7")).trimmed());
            const QString inos = s.teksts(r, QStringLiteral("INOS"));
            const QString gnos = s.teksts(r, QStringLiteral("GNOS"));
            // The order of the pairs is the order in the body. A new product goes with id 0, a
            // known one with its identifier as a number. print_title takes INOS, or GNOS when that
            // is empty, and is cut to 40 characters before XMLAizsargat, so the limit counts the
            // raw text and nothing that call adds is cut through.
            TtLocekli b{{QStringLiteral("id"), id.isEmpty() ? 0 : id.toLongLong()},
                        {QStringLiteral("title"), gnos},
                        {QStringLiteral("print_title"), XMLAizsargat((inos.isEmpty() ? gnos : inos).left(40))},
                        {QStringLiteral("short_code"), QString::number(prece)},
                        {QStringLiteral("id_unit"), t.MervienibasID(s.teksts(r, QStringLiteral("MERVIENIBA")), {})}};
            // Deposit packaging takes its category from m_e.depozits whatever its tax rate; other
            // goods look theirs up by rate. With no match the member is left out of the body, not
            // sent as 0.
            std::optional<QString> kategorija;
            if (s.teksts(r, QStringLiteral("DEPOZITATARA")) == QLatin1String("T")) {
                kategorija = m_e.depozits;
            } else {
                const auto i = m_e.nodokli.find(PosLikme(s.skaitlis(r, QStringLiteral("NODOKLIS"))));
                if (i != m_e.nodokli.end()) kategorija = i->second;
            }
            if (kategorija) b.emplace_back(QStringLiteral("id_product_tax_category"), kategorija->toLongLong());
            b.emplace_back(QStringLiteral("price"), core::roundHalfEven(*r.PardCena, m_e.decimales));
            b.emplace_back(QStringLiteral("barcode"), artikuls);
            // Decides the path as well as whether the answer is read: an update brings no new
            // identifier to store.
            const bool jauns = id.isEmpty();
            const net::HttpResponse a =
                post(jauns ? QStringLiteral("/data/products/insert") : QStringLiteral("/data/products/update"), ttSecigi(b));
            if (!a.error.isEmpty()) {
                m_zina(QStringLiteral("Kļūda pie products-insert/update. Artikuls7=") + id +
                       QStringLiteral("\nPaziņojums :\n") + a.error);
                return false;
            }
            if (a.status != 200) {
                m_zina(QStringLiteral("Kļūda pie products-insert/update. ") + artikuls + u' ' + gnos +
                       QStringLiteral("\n Paziņojums :\n") + teksts(a));
                continue;
            }
            if (!jauns) continue;
            const std::optional<QJsonValue> j = json(a, QStringLiteral("/data/products/insert"));
            if (!j) return false;
            const QString jaunsId = ttId(j->toObject().value(QStringLiteral("id")));
            // Without an identifier nothing is stored, so the product still counts as new for the
            // next pass or run.
            if (jaunsId.isEmpty()) continue;
            // Saved product by product: if a later request ends the run, the identifiers received
            // so far stay in the database and the next run updates those products instead of
            // inserting them twice.
            db::SaveScope save(m_c);
            db::Query u(m_c, QStringLiteral("UPDATE N_KLPREC SET ARTIKULS7 = :ARTIKULS7 WHERE ISN = :ISN"));
            u.setParam(u"ARTIKULS7", jaunsId);
            u.setParam(u"ISN", prece);
            u.exec();
            save.commit();
            // Example: product 501 has no ARTIKULS7. The first pass inserts it and receives 88;
            // the second pass finds 501 here and posts an update with id 88.
            ievietoti.insert(prece, jaunsId);
        }
    }
    return true;
}

// Creates missing groups, fills groups with products, then adds groups to the section. It works
// from the database and not from the lists of the run, so products sent by earlier runs are
// covered too. It must follow preces, which writes the ARTIKULS7 values read here.
bool TikiTakaDarbs::grupas() {
    struct Grupa {
        int isn;
        QString nosaukums;
    };
    // The rows are copied out first, so the query on N_PRGRUP is gone before the loop updates that
    // same table.
    std::vector<Grupa> jaunas;
    {
        db::Query q(m_c, QStringLiteral("SELECT ISN, GNOS FROM N_PRGRUP WHERE GRUPKOD IS NULL OR GRUPKOD = '' "
                                        "ORDER BY ISN"));
        for (q.open(); !q.eof(); q.next())
            jaunas.push_back({q.field(0).asInt(), q.field(1).asString()});
    }
    for (const Grupa& g : jaunas) {
        const net::HttpResponse r = post(
            QStringLiteral("/data/groups/insert"),
            ttSecigi({{QStringLiteral("id"), 0}, {QStringLiteral("title"), XMLAizsargat(g.nosaukums)}}));
        if (!r.error.isEmpty()) {
            m_zina(QStringLiteral("Kļūda pie groups-insert. Paziņojums :\n") + r.error);
            return false;
        }
        // A refused group keeps its empty GRUPKOD, so the queries below leave it out, and the
        // other groups go on.
        if (r.status != 200) {
            m_zina(QStringLiteral("Kļūda pie groups-insert ") + g.nosaukums + QStringLiteral("\n Paziņojums :\n") +
                   teksts(r));
            continue;
        }
        const std::optional<QJsonValue> j = json(r, QStringLiteral("/data/groups/insert"));
        if (!j) return false;
        const QString id = ttId(j->toObject().value(QStringLiteral("id")));
        // without an identifier the group stays new and is created again by the next run
        if (id.isEmpty()) continue;
        // Committed group by group, so an identifier is not lost when a later group ends the run.
        db::SaveScope save(m_c);
        db::Query u(m_c, QStringLiteral("UPDATE N_PRGRUP SET GRUPKOD = :GRUPKOD WHERE ISN = :ISN"));
        u.setParam(u"GRUPKOD", id);
        u.setParam(u"ISN", g.isn);
        u.exec();
        save.commit();
    }

    // every sent product into its group, only those the group does not list yet
    struct Prece {
        QString id, grupa, nosaukums;
    };
    std::vector<Prece> preces;
    {
        // Sorting by GRUPKOD puts the products of a group next to each other; the loop below
        // depends on it.
        db::Query q(m_c, QStringLiteral("SELECT K.ARTIKULS7, G.GRUPKOD, G.GNOS FROM N_KLPREC K JOIN N_PRGRUP G ON "
                                        "G.ISN = K.ISPRGRUPA WHERE K.ARTIKULS7 <> '' AND G.GRUPKOD <> '' ORDER BY "
                                        "G.GRUPKOD, K.ARTIKULS7"));
        for (q.open(); !q.eof(); q.next())
            preces.push_back({q.field(0).asString().trimmed(), q.field(1).asString().trimmed(), q.field(2).asString()});
    }
    // Takes one group at a time, as the range from i up to but not including beigas. With groups
    // A, A, B the first round covers rows 0 and 1 and the second covers row 2.
    for (size_t i = 0; i < preces.size();) {
        const QString grupa = preces[i].grupa, nosaukums = preces[i].nosaukums;
        size_t beigas = i;
        while (beigas < preces.size() && preces[beigas].grupa == grupa)
            ++beigas;
        const QString cels = QStringLiteral("/data/groups/%1/products_id_list").arg(grupa);
        const net::HttpResponse r = get(cels);
        const QString kur = QStringLiteral(". Grupas kods ") + grupa + QStringLiteral(" Nosaukums ") + nosaukums;
        // A refusal ends the run here, because without the list it is unknown which products the
        // group lacks.
        if (!r.error.isEmpty() || r.status != 200) {
            m_zina(QStringLiteral("Kļūda pie grupai pievienoto preču iegūšanu") + kur +
                   QStringLiteral("\n Paziņojums :\n") + (r.error.isEmpty() ? teksts(r) : r.error));
            return false;
        }
        const std::optional<QJsonValue> j = json(r, cels);
        if (!j) return false;
        QSet<QString> ir;
        ttIdi(*j, ir);
        // Two goods items may carry the same ARTIKULS7, so each identifier is taken once.
        QStringList trukst;
        for (size_t k = i; k < beigas; ++k)
            if (!ir.contains(preces[k].id) && !trukst.contains(preces[k].id)) trukst << preces[k].id;
        // Moved on before the check below: its continue would otherwise meet the same group again
        // without end.
        i = beigas;
        if (trukst.isEmpty()) continue;
        // Names just the additions: with products 12, 15 and 18 here and 15 already listed, the
        // selection holds 12 and 18.
        const QByteArray b = ttJson(ttAtlase(trukst));
        const net::HttpResponse a = post(QStringLiteral("/data/groups/%1/products/update").arg(grupa), b);
        // A group that could not be filled is reported and the loop goes on with the next one.
        if (!a.error.isEmpty())
            m_zina(QStringLiteral("Kļūda pie data/groups preču pievienošanas grupām") + kur +
                   QStringLiteral("\nPaziņojums :\n") + a.error + QStringLiteral("\nRinda : ") +
                   QString::fromUtf8(b));
        else if (a.status != 200)
            m_zina(QStringLiteral("Kļūda pie preču pievienošanas grupām") + kur + QStringLiteral("\n Paziņojums :\n") +
                   teksts(a));
    }

    // every group into the department's section
    const QString cels = QStringLiteral("/data/sections/%1/groups_id_list").arg(m_e.sadala);
    const net::HttpResponse r = get(cels);
    // As with the product lists, no comparison is possible without this answer, so the run ends.
    if (!r.error.isEmpty() || r.status != 200) {
        m_zina(QStringLiteral("Kļūda pie nodaļai pievienoto preču grupu iegūšanu.\n Paziņojums :\n") +
               (r.error.isEmpty() ? teksts(r) : r.error));
        return false;
    }
    const std::optional<QJsonValue> j = json(r, cels);
    if (!j) return false;
    QSet<QString> ir;
    ttIdi(*j, ir);
    QStringList trukst;
    // Takes every group with a code, including those created above and those without products.
    db::Query q(m_c, QStringLiteral("SELECT GRUPKOD FROM N_PRGRUP WHERE GRUPKOD <> '' ORDER BY GRUPKOD"));
    for (q.open(); !q.eof(); q.next())
        if (const QString g = q.field(0).asString().trimmed(); !ir.contains(g) && !trukst.contains(g)) trukst << g;
    q.close();
    if (trukst.isEmpty()) return true;
    const QByteArray b = ttJson(ttAtlase(trukst));
    const net::HttpResponse a = post(QStringLiteral("/data/sections/%1/groups/update").arg(m_e.sadala), b);
    // Failing to add the groups is reported but does not end the run, so sinhronizet still
    // follows.
    if (!a.error.isEmpty())
        m_zina(QStringLiteral("Kļūda pie grupu pievienošanas nodaļā. Paziņojums :\n") + a.error +
               QStringLiteral("\nRinda : ") + QString::fromUtf8(b));
    else if (a.status != 200)
        m_zina(QStringLiteral("Kļūda pie grupu pievienošanas nodaļās.\n Paziņojums :\n") + teksts(a));
    return true;
}

// Needs a synchronization group and a country to create a version; then marks everything in it and
// calls actualize_with_bot. The calls build on each other, since the last two carry the version's
// identifier in their path.
bool TikiTakaDarbs::sinhronizet() {
    // the first identifier of a list; nullopt when the run ends, empty when the answer was refused
    const auto pirmais = [&](const QString& cels, const char* kluda, const char* nav) -> std::optional<QString> {
        // The two lists are needed for their first identifier alone, as ttPirmaisId finds it. A
        // failed request, an answer that is not JSON and a list without identifiers each give a
        // message and nullopt; a refused status gives an empty text without a message.
        const net::HttpResponse r = get(cels);
        if (!r.error.isEmpty()) {
            m_zina(QString::fromUtf8(kluda) + r.error);
            return std::nullopt;
        }
        if (r.status != 200) return QString();
        const std::optional<QJsonValue> j = json(r, cels);
        if (!j) return std::nullopt;
        const QString id = ttPirmaisId(*j);
        if (id.isEmpty()) {
            m_zina(QString::fromUtf8(nav));
            return std::nullopt;
        }
        return id;
    };
    const std::optional<QString> grupa = pirmais(QStringLiteral("/synchronization/groups"),
                                                 "Kļūda iegūstot synchronization/groups. Paziņojums :\n",
                                                 "Nav atrasta sinhronizācijas grupa, pārtraucam !!!");
    if (!grupa) return false;
    const std::optional<QString> valsts = pirmais(QStringLiteral("/data/countries"),
                                                  "Kļūda iegūstot data/countries. Paziņojums :\n",
                                                  "Nav atrasts valsts kods, pārtraucam !!!");
    if (!valsts) return false;
    // a refused list leaves its identifier unknown: no version is made
    if (grupa->isEmpty() || valsts->isEmpty()) return true;
    // id 0 asks for a new version, as with the other inserts. The group and country identifiers
    // are texts here and go out as numbers.
    const net::HttpResponse v =
        post(QStringLiteral("/synchronization/versions/insert"),
             ttSecigi({{QStringLiteral("id"), 0},
                     {QStringLiteral("color_code"), QStringLiteral("#d2b48c")},
                     {QStringLiteral("sale_data_pincode"), m_e.pinPardosanai},
                     {QStringLiteral("sync_pincode"), m_e.pinSinhronizacijai},
                     {QStringLiteral("card_transaction_limit"), 10000},
                     {QStringLiteral("actual"), true},
                     {QStringLiteral("id_country"), valsts->toLongLong()},
                     {QStringLiteral("id_group"), grupa->toLongLong()}}));
    if (!v.error.isEmpty()) {
        m_zina(QStringLiteral("Kļūda pie versijas ievietošanas. Paziņojums :\n") + v.error);
        return false;
    }
    // From here on a refusal ends the run, unlike for the two lists above: without a version there
    // is nothing to mark.
    if (v.status != 200) {
        m_zina(QStringLiteral("Kļūda pie atjauninājuma versijas ievietošanas.\n Paziņojums :\n") + teksts(v));
        return false;
    }
    const std::optional<QJsonValue> j = json(v, QStringLiteral("/synchronization/versions/insert"));
    if (!j) return false;
    // The identifier may lie at any depth of the answer, while the product and group inserts read
    // it from the top level.
    const QString versija = ttPirmaisId(*j);
    if (versija.isEmpty()) {
        m_zina(QStringLiteral("Nav atrasts versijas kods, pārtraucam !!!"));
        return false;
    }
    const net::HttpResponse m = get(QStringLiteral("/synchronization/versions/%1/mark-all").arg(versija));
    if (!m.error.isEmpty() || m.status != 200) {
        m_zina(m.error.isEmpty() ? QStringLiteral("Kļūda pie versions/mark_all.\n Paziņojums :\n") + teksts(m)
                                 : QStringLiteral("Kļūda pie versions/mark_all. Paziņojums :\n") + m.error);
        return false;
    }
    // The user name and password are sent a second time, now as JSON members besides the token in
    // the header.
    const net::HttpResponse b =
        post(QStringLiteral("/synchronization/versions/%1/actualize_with_bot").arg(versija),
             ttSecigi({{QStringLiteral("email"), m_e.lietotajs}, {QStringLiteral("password"), m_e.parole}}));
    // Success is judged by the status; the body is used for the message alone.
    if (!b.error.isEmpty() || b.status != 200) {
        m_zina(QStringLiteral("Kļūda pie versions/actualize_with_bot. Paziņojums :\n") +
               (b.error.isEmpty() ? teksts(b) : b.error));
        return false;
    }
    return true;
}

} // namespace

// True when all five steps went through; refused rows that were merely reported do not change
// that. The rights are checked before the first request is sent.
bool EksportetTikiTakaPay(db::Connection& c, const Lietotajs& l, const TikiTakaEksports& e,
                          const std::vector<PosPass>& pasi, MervienibuTabula& vienibas,
                          const TikiTakaSaite& s, const PosZina& zina) {
    PrasitTiesibas(l, RakstitajaVeids::KaseSvari, Darbiba::Labot);
    TikiTakaDarbs d(c, e, s, zina);
    // && stops at the first false, and the order matters: vienibas fills the table that preces
    // reads, preces and grupas store the identifiers that the grouping needs, and the version is
    // made last so that it comes after the changes. Nothing is rolled back on false; a new run
    // picks up from the stored identifiers.
    return d.pieteikties() && d.vienibas(vienibas) && d.preces(pasi, vienibas) && d.grupas() && d.sinhronizet();
}
