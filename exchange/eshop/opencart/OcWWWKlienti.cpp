#include "exchange/eshop/opencart/OcWWWKlienti.h"
#include "common/data/Operacijas.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/data/Vaicajumi.h"
#include "common/helpers/Teksti.h"
#include "exchange/eshop/opencart/OcSavienojums.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

QString SaliktAdresi(const QString& iela, const QString& pilseta, const QString& valsts, const QString& indekss) {
    QString r = iela;
    for (const QString* t : {&pilseta, &valsts, &indekss})
        if (!t->isEmpty()) r += QLatin1Char(',') + *t;
    return r.left(60);
}

namespace {

struct Pircejs {
    QString vards, uzvards, epasts, telefons, fakss, parole, sals, custom;
    qint64 klients = 0, pasutijums = 0;
};

struct Adrese {
    QString vards, uzvards, firma, iela, iela2, indekss, pilseta;
    qint64 valsts = 0, zona = 0;
};

// The registration number the shop's custom field holds as its member "2".
QString regNr(const QString& custom) {
    if (custom.isEmpty()) return {};
    const QJsonDocument d = QJsonDocument::fromJson(custom.toUtf8());
    if (!d.isObject() || !d.object().contains(QStringLiteral("2"))) return {};
    QString t = QString::fromUtf8(QJsonDocument(QJsonArray{d.object().value(QStringLiteral("2"))}).toJson(QJsonDocument::Compact));
    t = t.mid(1, t.size() - 2).left(15);
    return t.size() >= 2 ? t.mid(1, t.size() - 2) : QString();
}

} // namespace

int IevietotWWWKlientu(db::Connection& c, OcSavienojums& s, bool tikaiPasutijumi, const OcWWWKlientuVide& v) {
    PrasitTiesibas(v.lietotajs, RakstitajaVeids::WWWVeikals, Darbiba::Labot);
    const auto statuss = [&](const QString& t) {
        if (v.statuss) v.statuss(t);
    };
    int statusId = 1;
    {
        db::Query q(c, QStringLiteral("SELECT FIRST 1 WWW_IMPORTSTATUSID FROM N_ISI2"));
        q.open();
        if (!q.eof() && q.field(0).asInt() != 0) statusId = q.field(0).asInt();
    }
    db::MySqlConnection& m = s.c();
    std::vector<Pircejs> pirceji;
    {
        QString sql = QStringLiteral("SELECT Pasut.shipping_firstname AS firstname, Pasut.shipping_lastname AS lastname, "
                                     "Pasut.email, Pasut.telephone, Pasut.fax, '' AS password, '' AS salt, "
                                     "Pasut.customer_id, Pasut.order_id, Pasut.custom_field FROM ") +
                      s.T(u"order") + QStringLiteral(" Pasut WHERE Pasut.order_status_id = :S");
        if (!tikaiPasutijumi)
            sql += QStringLiteral(" UNION SELECT firstname, lastname, email, telephone, fax, password, salt, customer_id, "
                                  "0, custom_field FROM ") + s.T(u"customer");
        sql += QStringLiteral(" ORDER BY 1, 2");
        db::MySqlQuery q(m, sql);
        q.setParam(u"S", statusId);
        statuss(QStringLiteral("Klientu saņemšana ..."));
        for (q.open(); !q.eof(); q.next())
            pirceji.push_back({q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString(),
                               q.value(4).toString(), q.value(5).toString(), q.value(6).toString(), q.value(9).toString(),
                               q.value(7).toInt64(), q.value(8).toInt64()});
    }
    db::MySqlQuery adreses(m, QStringLiteral("SELECT firstname, lastname, company, address_1, address_2, postcode, city, "
                                             "country_id, zone_id FROM ") + s.T(u"address") +
                                  QStringLiteral(" WHERE customer_id = :C ORDER BY address_id"));
    db::MySqlQuery pasAdrese(m, QStringLiteral("SELECT Pasut.firstname, Pasut.lastname, Pasut.shipping_company, "
                                               "Pasut.shipping_address_1, Pasut.shipping_address_2, Pasut.shipping_postcode, "
                                               "Pasut.shipping_city, Pasut.shipping_country_id, Pasut.shipping_zone_id FROM ") +
                                    s.T(u"order") + QStringLiteral(" Pasut WHERE Pasut.order_id = :O"));
    const auto valsts = [&](qint64 id, QString& nosaukums, QString& kods) {
        db::MySqlQuery q(m, QStringLiteral("SELECT name, iso_code_2 FROM ") + s.T(u"country") +
                                (id < 1 ? QStringLiteral(" WHERE iso_code_2 = 'LV'") : QStringLiteral(" WHERE country_id = :I")) +
                                QStringLiteral(" LIMIT 1"));
        if (id >= 1) q.setParam(u"I", id);
        q.open();
        nosaukums = q.eof() ? QString() : q.value(0).toString();
        kods = q.eof() ? QString() : q.value(1).toString();
    };

    db::SaveScope save(c);
    db::Transaction& t = save.transaction();
    struct Zurnalam {
        QString nosaukums;
        int isn;
    };
    std::vector<Zurnalam> jauni;
    for (const Pircejs& p : pirceji) {
        statuss(QStringLiteral("Pārbaudu klientu ") + p.vards.trimmed() + QLatin1Char(' ') + p.uzvards.trimmed());
        std::vector<Adrese> ar;
        db::MySqlQuery& aq = p.klients != 0 ? adreses : pasAdrese;
        if (p.klients != 0) aq.setParam(u"C", p.klients);
        else aq.setParam(u"O", p.pasutijums);
        for (aq.open(); !aq.eof(); aq.next())
            ar.push_back({aq.value(0).toString(), aq.value(1).toString(), aq.value(2).toString(), aq.value(3).toString(),
                          aq.value(4).toString(), aq.value(5).toString(), aq.value(6).toString(), aq.value(7).toInt64(),
                          aq.value(8).toInt64()});
        const QString epasts = p.epasts.trimmed();
        int klients = 0;
        {
            db::Query q(c, QStringLiteral("SELECT FIRST 1 ISKLIENT FROM N_KL_STRV WHERE E_MAIL1 = :E ORDER BY ISN"), &t);
            q.setParam(u"E", epasts);
            q.open();
            if (!q.eof()) klients = q.field(0).asInt();
        }
        if (klients == 0) {
            db::Query q(c, QStringLiteral("SELECT FIRST 1 ISN FROM N_KLIENT WHERE SUBSCRIBE_MAIL = :E ORDER BY ISN"), &t);
            q.setParam(u"E", epasts);
            q.open();
            if (!q.eof()) klients = q.field(0).asInt();
        }
        if (klients == 0) {
            const Adrese a = ar.empty() ? Adrese{} : ar.front();
            QString vNos, vKods;
            valsts(ar.empty() ? 0 : a.valsts, vNos, vKods);
            QString nos;
            if (a.firma.isEmpty()) {
                nos = XMLAtkodet((p.vards + QLatin1Char(' ') + p.uzvards.trimmed()).trimmed());
                if (nos.isEmpty()) nos = QStringLiteral("Bez nosaukuma ") + QString::number(p.klients);
                nos = nos.trimmed().left(60);
            } else
                nos = XMLAtkodet(a.firma.left(60));
            QString idKods;
            if (p.klients > 0) {
                int sv = 0;
                if (KlientsPecIDKoda(c, QString::number(p.klients), sv) <= 1) idKods = QString::number(p.klients);
            }
            db::Query q(c, QStringLiteral(
                               "INSERT INTO N_KLIENT (ISKLGRUPA, GNOS, PIRCEJS, E_KLIENTS, TELEFONS, FAKSS, PINKODS, ADRESE, "
                               "ADRESE2, KONTS, ISBANKA, PASTINDEKS, VALSTS, VALSTS_KODS, PILSETA, SPECPVNLIKME, "
                               "SUBSCRIBE_MAIL, IDKODS, WWW_CUSTOM_FIELD, REGNR) VALUES (1, :GNOS, 'T', 'T', :TEL, :FAX, "
                               ":PIN, :A1, :A2, '', 1, :PI, :VN, :VK, :PIL, -1, :E, :ID, :CF, :RN) RETURNING ISN"),
                        &t);
            q.setParam(u"GNOS", nos)
                .setParam(u"TEL", p.telefons)
                .setParam(u"FAX", p.fakss)
                .setParam(u"PIN", p.parole.isEmpty() ? QString() : p.parole + QLatin1Char(':') + p.sals)
                .setParam(u"A1", XMLAtkodet(a.iela.left(60)))
                .setParam(u"A2", XMLAtkodet(a.iela2.left(60)))
                .setParam(u"PI", a.indekss)
                .setParam(u"VN", XMLAtkodet(vNos))
                .setParam(u"VK", vKods)
                .setParam(u"PIL", a.pilseta.isEmpty() ? QString() : XMLAtkodet(a.pilseta.left(50)))
                .setParam(u"E", epasts)
                .setParam(u"ID", idKods)
                .setParam(u"CF", p.custom)
                .setParam(u"RN", regNr(p.custom));
            q.exec();
            klients = q.field(0).asInt();
            jauni.push_back({nos, klients});
        }
        for (const Adrese& a : ar) {
            statuss(QStringLiteral("Klienta adrese ") + XMLAtkodet(p.vards.trimmed()) + QLatin1Char(' ') + p.uzvards.trimmed() +
                    QLatin1Char(' ') + a.iela.trimmed());
            QString vNos, vKods;
            valsts(a.valsts, vNos, vKods);
            const QString adrese = SaliktAdresi(XMLAtkodet(a.iela.trimmed()), XMLAtkodet(a.pilseta.trimmed()),
                                                XMLAtkodet(vNos.trimmed()), XMLAtkodet(a.indekss.trimmed()));
            const QString fn = XMLAtkodet(a.vards.trimmed()), ln = XMLAtkodet(a.uzvards.trimmed());
            db::Query q(c, QStringLiteral("SELECT FIRST 1 ISN FROM N_KL_STRV WHERE ISKLIENT = :K AND E_MAIL1 = :E AND "
                                          "WEB_FIRSTNAME = :FN AND WEB_LASTNAME = :LN AND ADRESE = :A"),
                        &t);
            q.setParam(u"K", klients).setParam(u"E", p.epasts).setParam(u"FN", fn).setParam(u"LN", ln).setParam(u"A", adrese);
            q.open();
            if (!q.eof()) continue;
            QString gnos;
            if (a.firma.isEmpty()) {
                gnos = XMLAtkodet(a.vards.trimmed() + QLatin1Char(' ') + a.uzvards.trimmed());
                if (gnos.trimmed().isEmpty()) gnos = QStringLiteral("Bez nosaukuma ") + QString::number(p.klients);
                gnos = gnos.left(60).trimmed();
            } else
                gnos = XMLAtkodet(a.firma.left(60));
            int nodala = 0;
            {
                db::Query d(c, QStringLiteral("SELECT FIRST 1 ISN FROM N_DEPART WHERE WEB_ZONE_ID CONTAINING :Z ORDER BY ISN"), &t);
                d.setParam(u"Z", QString::number(a.zona));
                d.open();
                if (!d.eof()) nodala = d.field(0).asInt();
            }
            db::Query u(c, QStringLiteral("INSERT INTO N_KL_STRV (ISKLIENT, GNOS, ADRESE, ATBILDPERSONA1, TELEFONS1, FAX1, "
                                          "E_MAIL1, WEB_FIRSTNAME, WEB_LASTNAME, WEB_ZONE_ID, ISNODALA_WWW) VALUES (:K, :G, "
                                          ":A, :AP, :T, :F, :E, :FN, :LN, :Z, :N)"),
                        &t);
            u.setParam(u"K", klients)
                .setParam(u"G", gnos)
                .setParam(u"A", adrese)
                .setParam(u"AP", XMLAtkodet(a.vards.trimmed() + QLatin1Char(' ') + a.uzvards.trimmed()))
                .setParam(u"T", p.telefons)
                .setParam(u"F", p.fakss)
                .setParam(u"E", p.epasts)
                .setParam(u"FN", fn)
                .setParam(u"LN", ln)
                .setParam(u"Z", a.zona)
                .setParam(u"N", nodala);
            u.exec();
        }
    }
    save.commit();
    // logged once the clients are there
    if (v.zurnals)
        for (const Zurnalam& z : jauni)
            InsertOperacija(*v.zurnals, v.lietotajs.LietotajaVards, QStringLiteral("J"), z.nosaukums,
                            QStringLiteral("N_KLIENT"), v.sodien, z.isn, QStringLiteral("No E-veikala OC"));
    statuss(QStringLiteral("Klienti saņemti "));
    return int(jauni.size());
}

OcPasutitajs AtrastKlientuPecEpasta(db::Connection& c, const QString& epasts, const QString& adrese) {
    OcPasutitajs r;
    db::Query q(c, QStringLiteral("SELECT FIRST 1 ISN, ISKLIENT, ISNODALA_WWW FROM N_KL_STRV WHERE E_MAIL1 = :E ORDER BY "
                                  "IIF(ADRESE = :A, 0, 1), ISN"));
    q.setParam(u"E", epasts).setParam(u"A", adrese);
    q.open();
    if (!q.eof()) {
        r.vieniba = q.field(0).asInt();
        r.klients = q.field(1).asInt();
        r.nodala = q.field(2).asInt();
        return r;
    }
    db::Query k(c, QStringLiteral("SELECT FIRST 1 ISN FROM N_KLIENT WHERE SUBSCRIBE_MAIL = :E ORDER BY ISN"));
    k.setParam(u"E", epasts);
    k.open();
    if (!k.eof() && k.field(0).asInt() > 0) r.klients = k.field(0).asInt();
    return r;
}
