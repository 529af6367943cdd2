/*
 * Keeps one balance row per e-shop client in the shop's customer transactions. The clients whose
 * IDKODS can be a shop customer number are read first; for each, the e-mail is compared with the
 * shop's account, the balance is computed on our side, and the row is updated or inserted. Running
 * it again replaces the amount instead of adding to it.
 */
#include "exchange/eshop/opencart/OcKlientuAtlikumi.h"
#include "common/aprekini/KlientaBilance.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/numbering/Apmaksa.h"
#include "exchange/eshop/opencart/OcSavienojums.h"
#include "platform/core/Rounding.h"
#include "platform/db/Condition.h"
#include "platform/db/Query.h"
#include "platform/ui/Busy.h"

namespace {

// Accepts the digits 0 to 9 only. A sign or a space is refused here, although the number
// conversion would let "+5" or " 5" through.
bool tikaiCipari(const QString& t) {
    if (t.isEmpty()) return false;
    for (QChar ch : t)
        if (ch < QLatin1Char('0') || ch > QLatin1Char('9')) return false;
    return true;
}

} // namespace

OcKlientuAtlikumuRezultats SutitKlientuAtlikumusOc(db::Connection& c, const Lietotajs& l, OcSavienojums& s,
                                                   const QDate& sodien,
                                                   const std::function<void(const QString&)>& statuss,
                                                   const std::function<void(const QString&)>& zina,
                                                   ui::IProgress& gaita) {
    PrasitTiesibas(l, RakstitajaVeids::WWWVeikals, Darbiba::Labot);
    struct Klients {
        int isn;
        qint64 pircejs;
        QString epasts;
    };
    std::vector<Klients> klienti;
    {
        db::Query q(c, QStringLiteral("SELECT ISN, IDKODS, SUBSCRIBE_MAIL FROM N_KLIENT WHERE E_KLIENTS = 'T' ORDER BY ISN"));
        for (q.open(); !q.eof(); q.next()) {
            const QString id = q.field(1).asString();
            // a number too long for the shop's key is no customer number either
            if (!tikaiCipari(id) || id.size() > 18) continue;
            // Eighteen digits are at most 999999999999999999, which fits a qint64, so the
            // conversion cannot overflow; nineteen digits could.
            klienti.push_back({q.field(0).asInt(), id.toLongLong(), q.field(2).asString().trimmed()});
        }
    }
    db::MySqlConnection& m = s.c();
    const QString t = s.T(u"customer_transaction");
    // Rows of other descriptions are removed so that they do not add to the balance: the shop sums
    // the amounts of a customer.
    db::MySqlQuery dzest(m, QStringLiteral("DELETE FROM ") + t +
                                QStringLiteral(" WHERE customer_id = :C AND description <> 'Atlikums'"));
    db::MySqlQuery lasit(m, QStringLiteral("SELECT customer_transaction_id FROM ") + t +
                                QStringLiteral(" WHERE customer_id = :C AND order_id = 0 AND description = 'Atlikums' "
                                               "ORDER BY customer_transaction_id LIMIT 1"));
    db::MySqlQuery labot(m, QStringLiteral("UPDATE ") + t + QStringLiteral(" SET amount = :A WHERE customer_transaction_id = :ID"));
    db::MySqlQuery ielikt(m, QStringLiteral("INSERT INTO ") + t +
                                 QStringLiteral(" (customer_id, order_id, description, amount, date_added) VALUES "
                                                "(:C, 0, 'Atlikums', :A, :D)"));
    db::MySqlQuery pircejs(m, QStringLiteral("SELECT email FROM ") + s.T(u"customer") +
                                  QStringLiteral(" WHERE customer_id = :C"));
    // Each client in the list adds to exactly one of the two counters. Clients dropped while
    // reading are in neither.
    OcKlientuAtlikumuRezultats r;
    const int n = int(klienti.size());
    gaita.rows(0, n);
    for (int i = 0; i < n; ++i) {
        const Klients& k = klienti[size_t(i)];
        if (statuss) statuss(QStringLiteral("Klientu atlikumi %1/%2").arg(i + 1).arg(n));
        pircejs.setParam(u"C", k.pircejs).open();
        // Letter case and outer spaces do not count as a difference, as both sides are trimmed.
        if (!pircejs.eof() &&
            pircejs.value(0).toString().trimmed().compare(k.epasts, Qt::CaseInsensitive) != 0) {
            // another person's account under the same number: their balance is not ours to show
            if (zina)
                zina(QStringLiteral("Klientam %1 veikala pircējam %2 ir cits e-pasts, atlikumu nesūtām")
                         .arg(k.isn)
                         .arg(k.pircejs));
            ++r.izlaisti;
            gaita.rows(i + 1, n);
            continue;
        }
        // The sign is turned for the shop, and rounding comes last, on the sum: a balance of
        // 120.50 with order payments of -20.50 is sent as -100.00.
        const double summa = core::roundMoney(
            -(KlientaBilance(c, k.isn, false, false, db::Condition(), QDateTime(sodien, QTime(0, 0))) +
              PasutijumuApmaksuSumma(c, k.isn, sodien)));
        dzest.setParam(u"C", k.pircejs).exec();
        lasit.setParam(u"C", k.pircejs).open();
        const qint64 id = lasit.eof() ? 0 : lasit.value(0).toInt64();
        // An update changes the amount alone, so the row keeps the date of its first sending.
        if (id > 0) labot.setParam(u"A", summa).setParam(u"ID", id).exec();
        else ielikt.setParam(u"C", k.pircejs).setParam(u"A", summa).setParam(u"D", QDateTime(sodien, QTime(0, 0))).exec();
        ++r.nosutiti;
        gaita.rows(i + 1, n);
    }
    return r;
}
