#include "documents/izrakstisana/kase/KasesTikiTaka.h"
#include "common/data/Accessors.h"
#include "common/data/Lietotajs.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/data/SlepenasKolonnas.h"
#include "common/data/Valodas.h"
#include "common/rakstitaji/RakstitajuPamats.h"
#include "common/rakstitaji/TO_prcoutTable.h"
#include "documents/izrakstisana/kase/KasesImports.h"
#include "documents/izrakstisana/kase/KasesLasitaji.h"
#include "documents/izrakstisana/kase/KasesRiks.h"
#include "documents/izrakstisana/operacijas/IzrakstVieniba.h"
#include "platform/core/Error.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/OuterValues.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>
#include <cmath>

namespace {

QString ttTeksts(const char* forma, const char* atslega, const char* teksts) {
    return TranslateLine(QLatin1String(forma), QLatin1String(atslega), QString::fromUtf8(teksts));
}

// a JSON string value with its quotes
QByteArray jsonTeksts(const QString& t) {
    QByteArray r = "\"";
    for (const QChar ch : t) {
        const ushort u = ch.unicode();
        if (u == '"')
            r += "\\\"";
        else if (u == '\\')
            r += "\\\\";
        else if (u == '\n')
            r += "\\n";
        else if (u == '\r')
            r += "\\r";
        else if (u == '\t')
            r += "\\t";
        else if (u < 0x20)
            r += QStringLiteral("\\u%1").arg(u, 4, 16, QLatin1Char('0')).toLatin1();
        else
            r += QString(ch).toUtf8();
    }
    return r + '"';
}

// The message of a missing register setting: `arLogu` (where to type it) while the cash-register
// export's settings window opens, else what is missing and what the user can do meanwhile.
QString ttIestatijums(const char* atslega, const char* arLogu, const char* kas) {
    if (IzvelnesPunktsPieejams(QStringLiteral("Uzkasesunsvaruapartiem1")))
        return ttTeksts("Izrakstisana", atslega, arLogu);
    return TranslateLine(
        QStringLiteral("Izrakstisana"), QLatin1String(atslega) + QStringLiteral("BezLoga"),
        QString::fromUtf8(kas) +
            QStringLiteral("\nKases aparātu eksporta iestatījumi šajā versijā vēl nav pieejami "
                           "logā: lūdziet sistēmas administratoru ievadīt šo iestatījumu datu "
                           "bāzē. Līdz tam čeku izsitiet pašā Tiki-Taka PAY kasē."));
}

QByteArray ttSkaitlis(const QString& t) {
    return t.toLatin1();
}

struct Pieeja {
    QString adrese, lietotajs, parole;
};

// The credentials and the address; a message (the caller's keys) when one is missing.
std::optional<Pieeja> lasitPieeju(db::Connection& c, const std::function<void(const QString&)>& zina) {
    Pieeja p;
    {
        db::Query q(c, QStringLiteral("SELECT FIRST 1 TIKITAKAUSERNAME, TIKITAKAPASSWORD FROM N_ISI2"));
        q.open();
        if (!q.eof()) {
            p.lietotajs = q.field(0).asString();
            p.parole = AtklatSlepenu(q.field(1).asString());
        }
    }
    if (p.lietotajs.isEmpty()) {
        zina(ttIestatijums(
            "TikiTakaMacro2",
            "Nav iestatīts Tiki-Taka PAY lietotāja vārds !!!\nIestata pie Serviss->Eksports uz kases "
            "aparātiem->Iestatīšana",
            "Nav iestatīts Tiki-Taka PAY lietotāja vārds !!!"));
        return std::nullopt;
    }
    if (p.parole.isEmpty()) {
        zina(ttIestatijums("TikiTakaMacro3",
                           "Nav iestatīts Tiki-Taka PAY parole !!!\nIestata pie  Serviss->Eksports uz kases "
                           "aparātiem->Iestatīšana",
                           "Nav iestatīts Tiki-Taka PAY parole !!!"));
        return std::nullopt;
    }
    p.adrese = KasesIestatijums(kKasesTikiTakaAdrese);
    while (p.adrese.endsWith(u'/'))
        p.adrese.chop(1);
    if (p.adrese.isEmpty()) {
        zina(ttTeksts("Izrakstisana", "TikiTakaAdrese", "Nav iestatīta Tiki-Taka PAY servisa adrese !!!"));
        return std::nullopt;
    }
    return p;
}

QString statusaKluda(const QString& teksts, const net::HttpResponse& r) {
    return teksts + u' ' + QString::number(r.status) + QStringLiteral(" Paziņojums ") +
           QString::fromUtf8(r.body);
}

// The token of a login; a message with `statusaTeksts` when the service gives none.
std::optional<QString> pieteikties(const TikiTakaSaite& s, const Pieeja& p, const QString& statusaTeksts,
                                   const std::function<void(const QString&)>& zina) {
    // form-encoded, so a "&" or "=" in the password cannot change the fields
    const QByteArray saturs =
        "username=" + QUrl::toPercentEncoding(p.lietotajs) + "&password=" + QUrl::toPercentEncoding(p.parole);
    const net::HttpResponse r = s.post(p.adrese + QStringLiteral("/clients/token"), saturs,
                                       QStringLiteral("application/x-www-form-urlencoded"),
                                       {{QStringLiteral("accept"), QStringLiteral("application/json")}});
    if (!r.error.isEmpty()) {
        zina(ttTeksts("Izrakstisana", "TikiTakaMacro5", "Kļūda iegūstot piekļuves kodu. Paziņojums :\n") +
             r.error);
        return std::nullopt;
    }
    const QString tokens = r.status == 200 ? TikiTakaTokens(r.body) : QString();
    if (tokens.isEmpty()) {
        zina(statusaKluda(statusaTeksts, r));
        return std::nullopt;
    }
    return tokens;
}

net::HttpClient::Pairs autorizets(const QString& tokens) {
    return {{QStringLiteral("accept"), QStringLiteral("application/json")},
            {QStringLiteral("Authorization"), QStringLiteral("Bearer ") + tokens}};
}

// The array under "results" of a 200 answer holding JSON; nullopt when there is none.
std::optional<QJsonObject> jsonAtbilde(const net::HttpResponse& r) {
    if (r.status != 200) return std::nullopt;
    const QJsonDocument d = QJsonDocument::fromJson(r.body);
    if (!d.isObject()) return std::nullopt;
    return d.object();
}

} // namespace

QByteArray TikiTakaPasutijums(const TikiTakaDati& d) {
    QByteArray b = "{ \"id\": 0,";
    b += "\"short_number\": " + jsonTeksts(QString::number(d.isn)) + ',';
    b += "\"long_number\": " + jsonTeksts(QString::number(d.isn) + u'-' + d.numurs) + ',';
    b += "\"comment\": " +
         jsonTeksts(QStringLiteral("Pz.Nr.") + d.serija.left(10).trimmed() + u' ' + d.numurs) + ',';
    b += "\"buyer_title\": " + jsonTeksts(d.klients) + ',';
    if (d.pircejs) {
        b += "\"buyer_number\": " + jsonTeksts(d.regNr) + ',';
        b += "\"buyer_vat_number\": " + jsonTeksts(d.pvnKods) + ',';
        b += "\"buyer_address\": " + jsonTeksts(d.adrese) + ',';
    }
    b += "\"products\": [ ";
    QByteArrayList produkti;
    for (const TikiTakaRinda& x : d.rindas) {
        const QString nos = x.inos.isEmpty() ? x.prece : x.inos;
        QByteArray p = "{ ";
        p += "\"title\": " + jsonTeksts(nos) + ',';
        p += "\"print_title\": " + jsonTeksts(nos.left(40)) + ',';
        p += "\"short_code\": " + jsonTeksts(QString::number(x.isPrece)) + ',';
        p += "\"quantity\": " + ttSkaitlis(core::shortestText(x.daudzums, u'.')) + ',';
        p += "\"price\": " + ttSkaitlis(core::formatFloat(u"0.000", x.cena, u'.')) + ',';
        p += "\"unit_short_title\": " + jsonTeksts(x.mervieniba) + ',';
        p += "\"unit_id\": " + QByteArray::number(x.vienibaId) + ',';
        p += "\"product_tax_category_id\": " + x.kategorija.toUtf8();
        produkti << p + '}';
    }
    return b + produkti.join(',') + "] } ";
}

QString TikiTakaTokens(const QByteArray& atbilde) {
    const QJsonDocument d = QJsonDocument::fromJson(atbilde);
    return d.isObject() ? d.object().value(QStringLiteral("access_token")).toString() : QString();
}

TikiTakaAtbilde LasitTikiTakaPardotas(const QByteArray& atbilde) {
    const QJsonDocument d = QJsonDocument::fromJson(atbilde);
    if (!d.isObject()) {
        const QByteArray sakums = atbilde.left(40).simplified();
        throw core::Error(
            QStringLiteral(
                "Tiki-Taka PAY atbilde uz pārdoto preču pieprasījumu nav JSON objekts (%1 baiti%2); "
                "nekas nav iegrāmatots. Pārbaudiet Tiki-Taka PAY servisa adresi un nolasiet vēlreiz.")
                .arg(atbilde.size())
                .arg(sakums.isEmpty() ? QString()
                                      : QStringLiteral(", sākas ar \"%1\"").arg(QString::fromUtf8(sakums))));
    }
    const QJsonObject o = d.object();
    const QJsonArray ieraksti = o.value(QStringLiteral("results")).toArray();
    TikiTakaAtbilde r;
    const QJsonValue kopa = o.value(QStringLiteral("total"));
    // the declared count is only compared: a count no integer holds compares unequal
    const double k = kopa.isString() ? kopa.toString().toDouble() : kopa.toDouble();
    r.deklarets = std::isfinite(k) && std::fabs(k) < 1e15 ? qint64(k) : -1;
    const QString vieta = QStringLiteral("Tiki-Taka PAY company_sold_products");
    const auto skaitlis = [](const QJsonObject& x, const char* nosaukums, const QString& lauks,
                             core::OuterNumber veids, const core::OuterPlace& kur) {
        const QJsonValue j = x.value(QLatin1String(nosaukums));
        if (j.isDouble()) return core::checkOuterNumber(j.toDouble(), kur, lauks, veids);
        if (j.isString()) return core::outerNumber(j.toString(), kur, lauks, veids);
        throw core::Error(core::outerLineMessage(
            kur, QStringLiteral("ierakstā nav %1 (%2) skaitļa").arg(QLatin1String(nosaukums), lauks)));
    };
    for (qsizetype i = 0; i < ieraksti.size(); ++i) {
        const core::OuterPlace kur{vieta, int(i) + 1};
        if (!ieraksti.at(i).isObject())
            throw core::Error(core::outerLineMessage(kur, QStringLiteral("ieraksts nav JSON objekts")));
        const QJsonObject x = ieraksti.at(i).toObject();
        const QJsonValue kods = x.value(QStringLiteral("code"));
        TikiTakaPardota e;
        e.kods = kods.isString() ? kods.toString() : QString::number(kods.toDouble(), 'g', 15);
        e.nosaukums = x.value(QStringLiteral("title")).toString();
        e.daudzums = skaitlis(x, "quantity", QStringLiteral("daudzums"), core::OuterNumber::Quantity, kur);
        e.summa = skaitlis(x, "total", QStringLiteral("summa"), core::OuterNumber::Sum, kur);
        r.ieraksti.push_back(e);
    }
    return r;
}

std::vector<TikiTakaMerv>& TikiTakaMervienibas() {
    static std::vector<TikiTakaMerv> t(50);
    return t;
}

int TikiTakaMervienibasID(const QString& mervieniba) {
    for (const TikiTakaMerv& m : TikiTakaMervienibas())
        if (m.veids == QLatin1String("F") && m.nosaukums == mervieniba) return m.id;
    return 1;
}

TikiTakaSaite TikiTakaHttp() {
    TikiTakaSaite s;
    // the service may take long over a big period: the Part's 30 minutes
    s.get = [](const QString& url, const net::HttpClient::Pairs& g) {
        net::HttpClient h;
        h.connectTimeoutSeconds = h.totalTimeoutSeconds = 1800;
        return h.get(url, {}, g);
    };
    s.post = [](const QString& url, const QByteArray& saturs, const QString& tips,
                const net::HttpClient::Pairs& g) {
        net::HttpClient h;
        h.connectTimeoutSeconds = h.totalTimeoutSeconds = 1800;
        return h.post(url, saturs, tips, g);
    };
    return s;
}

bool TikiTakaMacro(db::Connection& c, qint64 pavadzime, const CekaVide& v, const TikiTakaSaite& s) {
    // the register records a sale: refused before its file and its payments
    PrasitTiesibas(v.lietotajs, RakstitajaVeids::FiskalieCeki, Darbiba::Jauns);
    const std::function<void(const QString&)> zina = [&](const QString& t) {
        if (v.zina) v.zina(t);
    };
    const auto p = lasitPieeju(c, zina);
    if (!p) return false;
    const auto g = LasitCekaPavadzimi(c, pavadzime);
    if (!g) return false;
    const int nodala = g->nodala, konts = g->konts;
    const QString numurs = g->numurs, serija = g->serija;
    if (g->nodalasKods.isEmpty()) {
        zina(ttTeksts("Izrakstisana", "TikiTakaMacro4",
                      "Nav ievadīts nodaļas kases aparāta kods, eksports nenotiks!!!\nIevada pie "
                      "Dati-Saraksti-Nodaļas/noliktavas-Kods (kases tīkla adrese)"));
        return false;
    }
    const auto tokens = pieteikties(
        s, *p, ttTeksts("Izrakstisana", "TikiTakaMacro6", "Kļūda iegūstot piekļuves koda datos"), zina);
    if (!tokens) return false;
    {
        const net::HttpResponse r = s.get(p->adrese + QStringLiteral("/data/units"), autorizets(*tokens));
        if (!r.error.isEmpty()) {
            zina(ttTeksts("Izrakstisana", "TikiTakaMacro8",
                          "Kļūda pie mērvienību saraksta iegūšanas. Paziņojums :\n") +
                 u' ' + r.error);
            return false;
        }
        if (r.status != 200) {
            zina(statusaKluda(
                ttTeksts("Izrakstisana", "TikiTakaMacro7", "Kļūda iegūstot mērvienību saraksta datus"), r));
            return false;
        }
        if (const auto o = jsonAtbilde(r)) {
            const QJsonArray a = o->value(QStringLiteral("results")).toArray();
            std::vector<TikiTakaMerv>& t = TikiTakaMervienibas();
            // the table holds 50 units; the service's further ones are not offered
            for (qsizetype i = 0; i < a.size() && i < qsizetype(t.size()); ++i) {
                const QJsonObject m = a.at(i).toObject();
                t[size_t(i)] = {m.value(QStringLiteral("short_title")).toString(), QStringLiteral("F"),
                                m.value(QStringLiteral("id")).toInt()};
            }
        }
    }
    TikiTakaDati d;
    d.isn = pavadzime;
    d.numurs = numurs;
    d.serija = serija;
    double kopsumma = 0;
    QString regNr;
    int kategorijuNav = 0;
    QString kategorijas[7];
    {
        db::Query q(c, QStringLiteral(
                           "SELECT FIRST 1 POSNOD_0, POSNOD_5, POSNOD_10, POSNOD_12, POSNOD_21, POSNOD_22, "
                           "POSNOD_DEPOZITATARA FROM N_ISI2"));
        q.open();
        if (!q.eof())
            for (int i = 0; i < 7; ++i)
                kategorijas[i] = q.field(i).isNull() ? QString() : q.field(i).asString().trimmed();
    }
    {
        db::Query q(
            c, QStringLiteral("SELECT K.REGNR, K.PVNKODS, K.GNOS, K.ADRESE, "
                              "L.CENA*(1+COALESCE(L.NODOKLIS,0)/100)*(1+COALESCE(L.PIECENOJ,0)/100), "
                              "L.DAUDZUMS, L.ISPRECE, N.GNOS, "
                              "N.INOS, N.MERVIENIBA, N.DEPOZITATARA, L.NODOKLIS, P.KOPSUMMA FROM O_PRCOUT L "
                              "JOIN O_PAVOUT P ON P.ISN = L.ISPAVOUT JOIN N_KLIENT K ON K.ISN = P.ISKLIENT "
                              "JOIN N_KLPREC N ON N.ISN = L.ISPRECE WHERE P.ISN = :ISN ORDER BY L.ISN"));
        q.setParam(u"ISN", pavadzime);
        for (q.open(); !q.eof(); q.next()) {
            if (d.rindas.empty()) {
                regNr = q.field(0).asString();
                d.regNr = regNr;
                d.pvnKods = q.field(1).asString();
                d.klients = q.field(2).asString();
                d.adrese = q.field(3).asString();
                kopsumma = q.field(12).asDouble();
            }
            TikiTakaRinda x;
            x.cena = q.field(4).asDouble();
            x.daudzums = q.field(5).asDouble();
            x.isPrece = q.field(6).asInt();
            x.prece = q.field(7).asString();
            x.inos = q.field(8).asString();
            x.mervieniba = q.field(9).asString();
            x.vienibaId = TikiTakaMervienibasID(x.mervieniba);
            if (q.field(10).asString().trimmed() == QLatin1String("T")) {
                x.kategorija = kategorijas[6];
            } else {
                static const int likmes[6] = {0, 5, 10, 12, 21, 22};
                const long l = std::lround(q.field(11).asDouble());
                for (int i = 0; i < 6; ++i)
                    if (l == likmes[i]) x.kategorija = kategorijas[i];
            }
            // an empty setting is no category either: the service would get a broken body
            if (x.kategorija.isEmpty()) ++kategorijuNav;
            d.rindas.push_back(x);
        }
    }
    // a return goes on without the question here
    if (!CekaSummaDer(kopsumma, v, true, false)) return false;
    if (kategorijuNav > 0) {
        zina(ttIestatijums("TikiTakaMacro9",
                           "Kādai no pavadzīmes precēm nav piešķirts PVN TikiTaka kods!!!!!!\nIestata pie "
                           "Serviss->Eksports uz kases aparātiem->Iestatīšana",
                           "Kādai no pavadzīmes precēm nav piešķirts PVN TikiTaka kods!!!!!!"));
        return false;
    }
    d.pircejs = v.klientaRekviziti && !regNr.trimmed().isEmpty();
    const net::HttpResponse r =
        s.post(p->adrese + QStringLiteral("/data/online_orders/insert"), TikiTakaPasutijums(d),
               QStringLiteral("application/json"), autorizets(*tokens));
    const QString kludaTeksts =
        ttTeksts("Izrakstisana", "TikiTakaMacro12", "Kļūda pie online_orders/insert.\n Paziņojums :\n");
    if (!r.error.isEmpty()) {
        zina(kludaTeksts + u' ' + r.error);
        return false;
    }
    if (r.status != 200) {
        if (r.body.contains("unique.violation"))
            zina(
                ttTeksts("Izrakstisana", "TikiTakaMacro11",
                         "Šis čeks jau ir vienreiz nosūtīts uz Tiki-Taka PAY. Otrreiz nosūtīt nedrīkst !!!"));
        else
            zina(kludaTeksts + u' ' + QString::fromUtf8(r.body));
        return false;
    }
    const auto sloti =
        v.sanemtNaudu ? v.sanemtNaudu(kopsumma, nodala, konts) : std::optional<std::array<CekaSlots, 3>>();
    if (!sloti) return false;
    IerakstitSlotuMaksajumus(c, *v.sesija, v.lietotajs, pavadzime, kopsumma, *sloti, zina);
    return true;
}

void TikiTakaImport(db::Connection& c, qint64 pavadzime, const QString& mape, const KasesVide& v,
                    const TikiTakaSaite& s) {
    const std::function<void(const QString&)> zina = [&](const QString& t) {
        if (v.zina) v.zina(t);
    };
    const auto p = lasitPieeju(c, zina);
    if (!p) return;
    QDate no, lidz;
    QString numurs, nelegaliz;
    int klients = 0;
    {
        db::Query q(
            c, QStringLiteral("SELECT DATUMS, DAT_ATKR, NR_PAVADZ, NELEGALIZ, ISKLIENT FROM O_PAVOUT WHERE "
                              "ISN = :P"));
        q.setParam(u"P", pavadzime);
        q.open();
        if (q.eof()) return;
        no = q.field(0).asDate();
        lidz = q.field(1).asDate();
        numurs = q.field(2).asString();
        nelegaliz = q.field(3).asString();
        klients = q.field(4).asInt();
    }
    if (!lidz.isValid()) lidz = no;
    const QString statusaTeksts =
        ttTeksts("NoKases", "TikiTakaImport8", "Kļūda pie realizācijas datu ielasīšanas.\n");
    const auto tokens = pieteikties(s, *p, statusaTeksts, zina);
    if (!tokens) return;
    const net::HttpResponse r = s.get(
        p->adrese + QStringLiteral("/clients/analytic/my/company_sold_products?limit=1000&range_start=") +
            no.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral("T00:00:00&range_end=") +
            lidz.addDays(1).toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral("T00:00:00"),
        autorizets(*tokens));
    if (!r.error.isEmpty()) {
        zina(ttTeksts("NoKases", "TikiTakaImport6",
                      "Kļūda pie realizācijas datu ielasīšanas. Paziņojums :\n") +
             r.error);
        return;
    }
    if (r.status != 200) {
        zina(statusaKluda(statusaTeksts, r));
        return;
    }
    TikiTakaAtbilde atbilde;
    try {
        atbilde = LasitTikiTakaPardotas(r.body);
    } catch (const core::Error& e) {
        zina(e.message());
        return;
    }
    if (atbilde.deklarets != qint64(atbilde.ieraksti.size()))
        zina(QStringLiteral("Nesakrīt datu ierakstu skaitu ar uzrādīto !!!\nLŪdzu kontaktēties ar TikiTaka "
                            "izstrādātājiem!\nUzrādītais %1 datu ierakstu skaits %2")
                 .arg(atbilde.deklarets)
                 .arg(atbilde.ieraksti.size()));
    const std::vector<TikiTakaPardota>& parbauditi = atbilde.ieraksti;
    db::Query pecIsn(c, QStringLiteral("SELECT ISN, NODOKLIS FROM N_KLPREC WHERE ISN = :ISN"));
    db::Query pecKodiem(
        c, QStringLiteral("SELECT ISN, NODOKLIS FROM N_KLPREC WHERE ARTIKULS = :ARTIKULS OR ARTIKULS2 "
                          "= :ARTIKULS OR ARTIKULS3 = :ARTIKULS OR ARTIKULS4 = :ARTIKULS OR ARTIKULS5 "
                          "= :ARTIKULS OR ARTIKULS6 = :ARTIKULS OR ARTIKULS7 = :ARTIKULS7 OR "
                          "ARTIKULI_N CONTAINING :ARTIKULI_N ROWS 1"));
    QStringList saraksts;
    // a lock conflict on a stock row books the whole answer again from its start
    rakstitaji::SaglabatAtkartojot(c, [&] {
        saraksts.clear();
        IzrVieniba save(c);
        TO_prcoutTable w(c, v.lietotajs);
        w.ISPAVOUT = int(pavadzime);
        w.ISKLIENT = klients;
        w.NR_PAVADZ = numurs;
        w.NELEGALIZ = nelegaliz;
        w.KustetAtlikumu = true;
        w.OperacijuPiezimes = QStringLiteral("NO TIKI-TAKA PAY");
        for (const TikiTakaPardota& e : parbauditi) {
            const QString& k = e.kods;
            try {
                const double daudzums = e.daudzums;
                const double summa = e.summa;
                int prece = 0;
                double nodoklis = 0;
                bool ok = false;
                const int isn = k.toInt(&ok);
                if (ok) {
                    pecIsn.close();
                    pecIsn.setParam(u"ISN", isn);
                    pecIsn.open();
                    if (!pecIsn.eof()) {
                        prece = pecIsn.field(0).asInt();
                        nodoklis = pecIsn.field(1).asDouble();
                    }
                }
                if (prece == 0) {
                    pecKodiem.close();
                    pecKodiem.setParam(u"ARTIKULS", k.left(25));
                    pecKodiem.setParam(u"ARTIKULS7", k);
                    pecKodiem.setParam(u"ARTIKULI_N", u'|' + k + u'|');
                    pecKodiem.open();
                    if (!pecKodiem.eof()) {
                        prece = pecKodiem.field(0).asInt();
                        nodoklis = pecKodiem.field(1).asDouble();
                    }
                }
                if (prece >= 1) {
                    w.ISPRECE = prece;
                    w.DAUDZUMS = daudzums;
                    w.CENA = daudzums != 0 ? summa / (nodoklis / 100 + 1) / daudzums : 0;
                    w.O_PRCOUTInsert();
                } else if (daudzums != 0) {
                    if (v.statuss)
                        v.statuss(ttTeksts("TNoKases", "OptimaImportM2", "Nav atrasts") +
                                  QStringLiteral(" Isn/Kods=") + k);
                    saraksts << QStringLiteral("Nav atrasts Isn/kods=%1 %2 Daudzums=%3 summa=%4")
                                    .arg(k, e.nosaukums, core::shortestText(daudzums),
                                         core::shortestText(summa));
                }
            } catch (const rakstitaji::Konflikts&) {
                throw;
            } catch (const core::Error& err) {
                zina(ttTeksts("NoKases", "TikiTakaImport7", "Kļūda pie datu iegūšanas code=") + k +
                     QStringLiteral(" Paziņojums :\n") + err.message());
                saraksts << QStringLiteral("Kļūda ielasot=") + k;
            }
        }
        w.Saglabat();
        save.commit();
    });
    if (!saraksts.isEmpty() && PierakstitNezinamasPardosanas(mape, saraksts, v.sodien))
        RaditNeiegajusoSarakstu(mape, v.sodien);
}
