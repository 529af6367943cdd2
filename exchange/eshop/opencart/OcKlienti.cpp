/*
 * Creates shop accounts for our e-shop clients. The clients are read into memory first, then
 * handled one by one: the first structural unit gives the e-mail and names, the e-mail decides
 * whether the shop already has the customer, and the password is settled in our database before
 * the shop sees its hash. The customer, address, group and group descriptions follow, tied
 * together by numbers computed before the first insert. A failed insert into these tables is
 * reported through one shared handler and the run goes on.
 */
#include "exchange/eshop/opencart/OcKlienti.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/helpers/Kodi.h"
#include "exchange/eshop/opencart/OcSavienojums.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/ui/Busy.h"
#include <QRandomGenerator>

namespace {

// A password nobody knows, for a client without one: the customer sets its own through the shop.
QString nejausaParole() {
    // Leaves out l, I, O, 0 and 1, which are easily mistaken for one another when read.
    static const char kZimes[] = "abcdefghijkmnopqrstuvwxyzABCDEFGHJKLMNPQRSTUVWXYZ23456789";
    QString p;
    // sizeof counts the closing zero byte, so 1 is taken off. The bound itself is exclusive, which
    // keeps the index on the 57 usable characters.
    for (int i = 0; i < 16; ++i)
        p += QLatin1Char(kZimes[QRandomGenerator::system()->bounded(int(sizeof kZimes) - 1)]);
    return p;
}

} // namespace

int SutitKlientusOc(db::Connection& c, const Lietotajs& l, OcSavienojums& s, const QDate& sodien,
                    const OcKlientuSaites& saites, ui::IProgress& gaita) {
    PrasitTiesibas(l, RakstitajaVeids::WWWVeikals, Darbiba::Labot);
    // A copy of the client row, so that the reading query is closed before the slow work on the
    // shop begins.
    struct Klients {
        int isn;
        QString gnos, pinkods, adrese, adrese2, telefons, fakss, indekss, pilseta, valsts, custom;
    };
    std::vector<Klients> klienti;
    {
        // EXISTS rather than a join keeps a client with several structural units to a single row,
        // and so to a single account.
        db::Query q(c, QStringLiteral("SELECT K.ISN, K.GNOS, K.PINKODS, K.ADRESE, K.ADRESE2, K.TELEFONS, K.FAKSS, "
                                      "K.PASTINDEKS, K.PILSETA, K.VALSTS_KODS, K.WWW_CUSTOM_FIELD FROM N_KLIENT K WHERE "
                                      "K.PIRCEJS = 'T' AND K.E_KLIENTS = 'T' AND EXISTS (SELECT 1 FROM N_KL_STRV S WHERE "
                                      "S.ISKLIENT = K.ISN) ORDER BY K.ISN"));
        for (q.open(); !q.eof(); q.next()) {
            Klients k;
            k.isn = q.field(0).asInt();
            k.gnos = q.field(1).asString();
            k.pinkods = q.field(2).asString();
            k.adrese = q.field(3).asString();
            k.adrese2 = q.field(4).asString();
            k.telefons = q.field(5).asString();
            k.fakss = q.field(6).asString();
            k.indekss = q.field(7).asString();
            k.pilseta = q.field(8).asString();
            // Trimmed because it is later compared with the shop's two-letter country code.
            k.valsts = q.field(9).asString().trimmed();
            k.custom = q.field(10).asString();
            klienti.push_back(k);
        }
    }
    OcServisaRezims rezims(s);
    db::MySqlConnection& m = s.c();
    std::vector<qint64> valodas;
    {
        db::MySqlQuery v(m, QStringLiteral("SELECT language_id FROM ") + s.T(u"language") + QStringLiteral(" ORDER BY language_id"));
        for (v.open(); !v.eof(); v.next())
            valodas.push_back(v.value(0).toInt64());
    }
    // The common answer to a failed insert: the table name and the database's message go to the
    // caller's callback, if it gave one, and nothing is thrown.
    const auto kluda = [&](const char* tabula, const db::Error& e) {
        if (saites.kluda)
            saites.kluda(QStringLiteral("Kļūda ievietojot tabulā %1 (1)\n").arg(QLatin1String(tabula)) + e.message());
    };
    db::MySqlQuery pecEpasta(m, QStringLiteral("SELECT customer_id FROM ") + s.T(u"customer") +
                                    QStringLiteral(" WHERE email = :E LIMIT 1"));
    int izveidoti = 0;
    const int n = int(klienti.size());
    gaita.rows(0, n);
    for (int i = 0; i < n; ++i) {
        const Klients& k = klienti[size_t(i)];
        if (saites.statuss) saites.statuss(QStringLiteral("Klienti %1/%2").arg(i + 1).arg(n));
        // The unit with the lowest ISN speaks for the client. Only its e-mail is looked at; a
        // client whose first unit has none is passed over even if a later unit has one.
        db::Query sv(c, QStringLiteral("SELECT FIRST 1 WEB_FIRSTNAME, WEB_LASTNAME, TELEFONS1, FAX1, E_MAIL1, WEB_ZONE_ID "
                                       "FROM N_KL_STRV WHERE ISKLIENT = :K ORDER BY ISN"));
        sv.setParam(u"K", k.isn);
        sv.open();
        const QString epasts = sv.field(4).asString();
        if (sv.eof() || epasts.isEmpty()) {
            gaita.rows(i + 1, n);
            continue;
        }
        // Asked anew for each client, not from a list read beforehand. When two clients share an
        // e-mail, the second one finds the account just created for the first and is skipped.
        pecEpasta.setParam(u"E", epasts).open();
        if (!pecEpasta.eof()) { // the shop knows the customer: left as it is there
            gaita.rows(i + 1, n);
            continue;
        }
        QString vards = sv.field(0).asString().trimmed(), uzvards = sv.field(1).asString().trimmed();
        const bool bezVardiem = vards.isEmpty() && uzvards.isEmpty();
        // The client's own name stands in only when both names are blank. With just a surname
        // filled in, the first name stays empty.
        if (bezVardiem) vards = k.gnos.trimmed();
        // Taken before the customer is inserted, because the customer row already names its
        // address while the address row is written after it.
        const qint64 adrId = m.scalar(QStringLiteral("SELECT MAX(address_id) FROM ") + s.T(u"address")).toInt64() + 1;
        // One above the highest number in use: 42 after 41. The floor of 2 means that 1 is not
        // given out, neither as a customer nor as a group, since the group below takes the same
        // number.
        const qint64 id = std::max<qint64>(2, m.scalar(QStringLiteral("SELECT MAX(customer_id) FROM ") + s.T(u"customer")).toInt64() + 1);
        // the password: the stored shop form, or a plain or missing one turned into it and kept so first
        QString hash, sals;
        // The stored form is split at the first colon: "ab12:xyz" gives the hash "ab12" and the
        // salt "xyz". A value without a colon is taken as a plain password.
        const qsizetype kols = k.pinkods.indexOf(QLatin1Char(':'));
        if (kols >= 0) {
            hash = k.pinkods.left(kols);
            sals = k.pinkods.mid(kols + 1);
        } else {
            // Fills both the salt and the hash, in that argument order. The random password is not
            // kept anywhere; only its hash remains.
            ParolesHash(k.pinkods.isEmpty() ? nejausaParole() : k.pinkods, sals, hash);
            db::SaveScope save(c);
            db::Query u(c, QStringLiteral("UPDATE N_KLIENT SET PINKODS = :P WHERE ISN = :K"), &save.transaction());
            u.setParam(u"P", hash + QLatin1Char(':') + sals).setParam(u"K", k.isn).exec();
            // Committed before the shop insert. If that insert fails, the next run finds the colon
            // and sends the same pair instead of making a new one.
            save.commit();
        }
        try {
            // :ID is bound to both customer_id and customer_group_id, which gives the customer a
            // group of its own. Phone and fax come from the client, or from the unit where the
            // client has none.
            m.execute(QStringLiteral("INSERT INTO ") + s.T(u"customer") +
                          QStringLiteral(" (customer_id, firstname, lastname, email, address_id, telephone, fax, password, "
                                         "salt, customer_group_id, status, approved, cart, custom_field, ip, safe, token, "
                                         "date_added, language_id, code) VALUES (:ID, :FN, :LN, :E, :A, :T, :F, :P, :S, "
                                         ":ID, 1, 1, ' ', :CF, ' ', 1, ' ', :D, 0, '-')"),
                      {{"ID", id},
                       {"FN", vards.left(32)},
                       {"LN", uzvards.left(32)},
                       {"E", epasts},
                       {"A", adrId},
                       {"T", k.telefons.isEmpty() ? sv.field(2).asString() : k.telefons},
                       {"F", k.fakss.isEmpty() ? sv.field(3).asString() : k.fakss},
                       {"P", hash},
                       {"S", sals},
                       {"CF", k.custom},
                       {"D", sodien.toString(Qt::ISODate)}});
            // Reached only when the insert did not throw, so the returned count leaves out the
            // customers that were refused.
            ++izveidoti;
        } catch (const db::Error& e) {
            kluda("customer", e);
        }
        // The shop refers to countries by its own key, so our country code is translated through
        // iso_code_2.
        const qint64 valsts = m.scalar(QStringLiteral("SELECT country_id FROM ") + s.T(u"country") +
                                           QStringLiteral(" WHERE iso_code_2 = :V LIMIT 1"),
                                       {{"V", k.valsts}})
                                  .toInt64();
        if (m.scalar(QStringLiteral("SELECT COUNT(*) FROM ") + s.T(u"address") +
                         QStringLiteral(" WHERE address_id = :A AND customer_id = :C"),
                     {{"A", adrId}, {"C", id}})
                .toInt64() == 0) {
            try {
                m.execute(QStringLiteral("INSERT INTO ") + s.T(u"address") +
                              QStringLiteral(" (address_id, customer_id, firstname, lastname, address_1, address_2, company, "
                                             "postcode, city, country_id, zone_id, custom_field) VALUES (:A, :C, :FN, :LN, "
                                             ":A1, :A2, :CO, :PC, :CI, :CN, :Z, '-')"),
                          {{"A", adrId},
                           {"C", id},
                           // the shop keeps 32 characters of a name here as in the customer: a longer one
                           // would refuse the whole address
                           {"FN", vards.left(32)},
                           {"LN", uzvards.left(32)},
                           {"A1", k.adrese},
                           {"A2", k.adrese2},
                           {"CO", k.gnos},
                           {"PC", k.indekss},
                           {"CI", k.pilseta},
                           {"CN", valsts},
                           {"Z", sv.field(5).asInt64()}});
            } catch (const db::Error& e) {
                kluda("address", e);
            }
        }
        // A group already standing under this number is kept as it is, together with its
        // descriptions.
        if (m.scalar(QStringLiteral("SELECT COUNT(*) FROM ") + s.T(u"customer_group") +
                         QStringLiteral(" WHERE customer_group_id = :G"),
                     {{"G", id}})
                .toInt64() == 0) {
            try {
                m.execute(QStringLiteral("INSERT INTO ") + s.T(u"customer_group") +
                              QStringLiteral(" (customer_group_id, approval, sort_order) VALUES (:G, 0, 1)"),
                          {{"G", id}});
            } catch (const db::Error& e) {
                kluda("customer_group", e);
            }
            // Each language is tried on its own, so one refused description does not hold back the
            // others.
            for (qint64 l : valodas) {
                try {
                    m.execute(QStringLiteral("INSERT INTO ") + s.T(u"customer_group_description") +
                                  QStringLiteral(" (customer_group_id, language_id, name, description) VALUES (:G, :L, :N, '-')"),
                              {{"G", id}, {"L", l}, {"N", k.gnos.left(32)}});
                } catch (const db::Error& e) {
                    kluda("customer_group_description", e);
                }
            }
        }
        gaita.rows(i + 1, n);
    }
    return izveidoti;
}
