/*
 * Finds customers with unpaid waybills and turns what they owe into reminders by mail link or text
 * message. The database read comes first and produces one record per customer with its waybills,
 * overdue sums, days and penalties already calculated; the text builders work from those records
 * alone. Both builders return an empty text when a customer has nothing to be reminded of, and the
 * text-message sender relies on that to pass over the customer. Messages go out as e-mail to an
 * operator gateway, whose domains are read separately and passed in.
 */
#include "reports/payment-reports/Paradnieki.h"

#include "common/data/Epasts.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/Rounding.h"
#include "platform/db/Query.h"
#include "reports/ramis/AtlasesJosla.h"

#include <QRegularExpression>
#include <QUrl>

// Waybills not yet due stay in the result with an overdue sum of 0, so a customer can be returned
// without owing anything overdue. The text builders filter these out by sum.
std::vector<Paradnieks> LasitParadniekus(db::Connection& c, const ParadniekuAtlase& a, const QDate& sodien) {
    db::Condition atlase;
    atlase.add(a.nodalas).add(a.klGrupas).add(a.klienti).add(a.agenti);
    db::ColumnList k;
    k.add(QStringLiteral("ISNODALA"), QStringLiteral("O_PAVOUT.ISNODALA"))
        .add(QStringLiteral("O_PAVOUT.ISNODALA"), QStringLiteral("O_PAVOUT.ISNODALA"))
        .add(QStringLiteral("ISKLIENT"), QStringLiteral("O_PAVOUT.ISKLIENT"))
        .add(QStringLiteral("ISKLGRUPA"), QStringLiteral("N_KLIENT.ISKLGRUPA"))
        .add(QStringLiteral("ISAGENTS"), QStringLiteral("O_PAVOUT.ISAGENTS"))
        .add(QStringLiteral("O_PAVOUT.ISAGENTS"), QStringLiteral("O_PAVOUT.ISAGENTS"))
        .add(QStringLiteral("N_KLIENT.ISKLAGENTS"), QStringLiteral("N_KLIENT.ISKLAGENTS"));
    // The period applies either to the due date or to the waybill date; a waybill without a due
    // date cannot match the first.
    const QString kolonna = a.periodsPlanotajam ? QStringLiteral("O_PAVOUT.APM_LIDZ") : QStringLiteral("O_PAVOUT.DATUMS");
    // The half-cent margin keeps rounding remainders out: with a total of 100.00, 99.998 paid
    // counts as settled, while 99.99 paid is still a debt. Without COALESCE a NULL payment or
    // return would make the comparison NULL and drop the unpaid waybill.
    db::Query q(c, QStringLiteral("SELECT N_KLIENT.GNOS, N_KLIENT.ISN, N_KLIENT.MOBTELEFONS, N_KLIENT.SODPROC, "
                                  "O_PAVOUT.NR_PAVADZ, O_PAVOUT.DATUMS, O_PAVOUT.APM_LIDZ, O_PAVOUT.KOPSUMMA, "
                                  "O_PAVOUT.APMAKS_SUM, O_PAVOUT.ATGPRECSUM FROM O_PAVOUT "
                                  "JOIN N_KLIENT ON O_PAVOUT.ISKLIENT = N_KLIENT.ISN WHERE %1 >= :DATNO AND "
                                  "%1 < :DATBEIGAS AND O_PAVOUT.KOPSUMMA - 0.005 > "
                                  "COALESCE(O_PAVOUT.APMAKS_SUM, 0) + COALESCE(O_PAVOUT.ATGPRECSUM, 0)")
                       .arg(kolonna) +
                   ApstiprinasanasWhere(a.apstiprinasana, QStringLiteral("O_PAVOUT")) + atlase.andSql(k) +
                   QStringLiteral(" ORDER BY N_KLIENT.GNOS, N_KLIENT.ISN, O_PAVOUT.DATUMS, O_PAVOUT.ISN"));
    atlase.bind(q);
    q.setParam(u"DATNO", QDateTime(a.no, QTime(0, 0)));
    // The upper bound is midnight after the last day and is exclusive, so waybills with a time of
    // day on the last day are included.
    q.setParam(u"DATBEIGAS", QDateTime(a.lidz.addDays(1), QTime(0, 0)));
    std::vector<Paradnieks> v;
    for (q.open(); !q.eof(); q.next()) {
        const qint64 kl = q.field(1).asInt64();
        // Comparing with the last record is enough to group because the query sorts by name and
        // then ISN; without ISN in the order, customers sharing a name could interleave and be
        // split.
        if (v.empty() || v.back().klients != kl) {
            v.emplace_back();
            v.back().klients = kl;
            v.back().nosaukums = q.field(0).asString();
            v.back().mobilie = q.field(2).asString();
        }
        ParadniekaPavadzime p;
        p.numurs = q.field(4).asString();
        p.datums = q.field(5).asDateTime().date();
        const QDateTime lidz = q.field(6).asDateTime();
        // an empty date reads as day 0 (30.12.1899)
        if (lidz.isValid() && lidz.date() > QDate(1899, 12, 31)) p.apmLidz = lidz.date();
        double atlikums = core::roundMoney(q.field(7).asDouble()) - q.field(8).asDouble() - q.field(9).asDouble();
        if (atlikums < 0) atlikums = 0;
        // a waybill without a due date is overdue as from the day it has none
        const bool kavets = !p.apmLidz.isValid() || p.apmLidz <= sodien;
        p.kavetaSumma = kavets ? atlikums : 0;
        // Signed count: due on the 10th and read on the 15th gives 5, due on the 20th gives -5.
        // Without a due date it is 0, so no penalty accrues although the sum is overdue.
        p.kavetasDienas = p.apmLidz.isValid() ? int(p.apmLidz.daysTo(sodien)) : 0;
        // SODPROC acts as a percentage per day: 0.5 on 200.00 over 10 days gives 0.5 * 200 * 10 /
        // 100 = 10.00.
        p.soda = q.field(3).asDouble() * core::roundMoney(p.kavetaSumma) * p.kavetasDienas / 100;
        v.back().pavadzimes.push_back(p);
    }
    return v;
}

// Only the customer's first N_KL_STRV row by ISN is used, even if its address fields are blank and
// a later row has some. Blank fields are skipped, and no row gives an empty list.
QStringList ParadniekaAdreses(db::Connection& c, qint64 klients) {
    db::Query q(c, QStringLiteral("SELECT N_KL_STRV.E_MAIL1, N_KL_STRV.E_MAIL2, N_KL_STRV.E_MAIL3, "
                                  "N_KL_STRV.E_MAIL4, N_KL_STRV.E_MAIL5 FROM N_KL_STRV "
                                  "WHERE N_KL_STRV.ISKLIENT = :ISKLIENT ORDER BY N_KL_STRV.ISN"));
    q.setParam(u"ISKLIENT", klients);
    QStringList a;
    q.open();
    if (q.eof()) return a;
    for (int i = 0; i < 5; ++i) {
        const QString s = q.field(i).asString().trimmed();
        if (!s.isEmpty()) a << s;
    }
    return a;
}

// Template lines containing a square bracket are repeated for each listed waybill; the others
// appear once. The work is done on a copy, so the caller's template can be reused for the next
// customer.
QString AtgadinajumaTeksts(const QStringList& sablons, const Paradnieks& p, int dienuRobeza, const QDate& datUz) {
    const QString datumaMaska = QStringLiteral("dd.MM.yyyy");
    QStringList rindas = sablons;
    double kopa = 0;
    bool ir = false;
    for (const ParadniekaPavadzime& w : p.pavadzimes) {
        // Skipped waybills are left out of the total as well, so <KOP_PARADS> matches the lines
        // listed.
        if (w.kavetaSumma <= 0.01 || w.kavetasDienas < dienuRobeza) continue;
        ir = true;
        kopa += w.kavetaSumma;
        for (int i = 0; i < rindas.size(); ++i) {
            if (!rindas[i].contains(QLatin1Char('['))) continue;
            QString r = rindas[i];
            r.remove(QLatin1Char('[')).remove(QLatin1Char(']'));
            r.replace(QStringLiteral("<NR_PAVADZ>"), w.numurs)
                .replace(QStringLiteral("<DATUMS>"), w.datums.toString(datumaMaska))
                .replace(QStringLiteral("<SUMMA>"), core::formatFloat(QStringLiteral("0.00"), w.kavetaSumma))
                .replace(QStringLiteral("<APM_LIDZ>"), w.apmLidz.isValid() ? w.apmLidz.toString(datumaMaska) : QString())
                .replace(QStringLiteral("<KAVETAS_DEINAS>"), QString::number(w.kavetasDienas))
                .replace(QStringLiteral("<SODA_PRCENTI>"), core::formatFloat(QStringLiteral("0.00"), w.soda));
            // Inserting before the template line keeps waybills in order: [T] becomes [A, T], then
            // [A, B, T]. The filled copies have lost their brackets, so the next waybill does not
            // expand them again.
            rindas.insert(i, r);
            ++i; // past the template line again
        }
    }
    if (!ir) return {};
    QString t;
    // The template lines themselves still carry brackets and are dropped here.
    for (const QString& r : rindas)
        if (!r.contains(QLatin1Char('[')) && !r.contains(QLatin1Char(']'))) t += r + QLatin1Char('\n');
    return t.replace(QStringLiteral("<KLIENTS>"), p.nosaukums)
        .replace(QStringLiteral("<DAT_UZ>"), datUz.toString(datumaMaska))
        .replace(QStringLiteral("<KOP_PARADS>"), core::formatFloat(QStringLiteral("0.00"), kopa));
}

// The text must be percent-encoded, since a raw & would end the body parameter and line breaks are
// not allowed in a link. The @ of the address is left readable.
QString AtgadinajumaSaite(const QString& adrese, const QString& teksts) {
    const auto kodet = [](const QString& s, const QByteArray& atstat = {}) {
        return QString::fromLatin1(QUrl::toPercentEncoding(s, atstat));
    };
    return QStringLiteral("mailto:") + kodet(adrese, "@") + QStringLiteral("?subject=") +
           kodet(QStringLiteral("Atgādinājums par apmaksu")) + QStringLiteral("&body=") + kodet(teksts);
}

// Both domains stay empty when the table has no row; sending then reports the numbers as skipped.
SmsVartejas LasitSmsVartejas(db::Connection& c) {
    db::Query q(c, QStringLiteral("SELECT FIRST 1 SMS_VARTEJA1, SMS_VARTEJA2 FROM N_ISI2 ORDER BY ISN"));
    q.open();
    SmsVartejas v;
    if (q.eof()) return v;
    v.pirma = q.field(0).asString().trimmed();
    v.otra = q.field(1).asString().trimmed();
    return v;
}

// Unlike the mail reminder there is no minimum number of days, so a waybill due today is included.
// Each one adds a part such as " P/Z #A12-05.03" followed by its sum.
QString IszinasTeksts(const Paradnieks& p, const QString& firma) {
    QString t = QStringLiteral("Ludzu apmaksajiet paradu firmai ") + firma.trimmed();
    bool ir = false;
    for (const ParadniekaPavadzime& w : p.pavadzimes) {
        if (w.kavetaSumma <= 0.01) continue;
        ir = true;
        t += QStringLiteral(" P/Z #") + w.numurs + QLatin1Char('-') + w.datums.toString(QStringLiteral("dd.MM")) +
             QStringLiteral(" Summa=") + core::shortestText(core::roundMoney(w.kavetaSumma));
    }
    return ir ? t : QString();
}

// Every usable number of a customer gets its own message, so the counters count messages, not
// customers. Numbers rejected before sending are listed with the reason and counted in neither
// total.
IszinuRezultats SutitIszinas(const std::vector<Paradnieks>& paradnieki, const QString& firma,
                            const SmsVartejas& vartejas, IServisaEpasts& sutitajs) {
    static const QRegularExpression cipari(QStringLiteral("^[0-9]+$"));
    IszinuRezultats r;
    for (const Paradnieks& p : paradnieki) {
        const QString teksts = IszinasTeksts(p, firma);
        if (teksts.isEmpty()) continue;
        for (const QString& dala : p.mobilie.split(QLatin1Char(','))) {
            const QString numurs = dala.trimmed();
            // An empty part ends this customer's list: in "26111111,,26222222" the second number
            // is not reached.
            if (numurs.isEmpty()) break;
            if (!cipari.match(numurs).hasMatch()) {
                r.izlaisti << p.nosaukums + QStringLiteral(": ") + numurs + QStringLiteral(" (nav tikai cipari)");
                continue;
            }
            // The first two digits choose the gateway: 95 to 98 use the first, anything else the
            // second. The numbers are therefore expected without the 371 country code, which is
            // prepended to the address below.
            const QString prieks = numurs.left(2);
            const bool pirmais = prieks == QLatin1String("95") || prieks == QLatin1String("96") ||
                                 prieks == QLatin1String("97") || prieks == QLatin1String("98");
            const QString domens = pirmais ? vartejas.pirma : vartejas.otra;
            if (domens.isEmpty()) {
                r.izlaisti << p.nosaukums + QStringLiteral(": ") + numurs + QStringLiteral(" (operatoram nav vārtejas)");
                continue;
            }
            const int k = sutitajs.SendEMail(QString(), teksts, QStringLiteral("371") + numurs + QLatin1Char('@') + domens,
                                             QString(), QString());
            // Only a positive result counts as sent; a failure does not stop the remaining
            // numbers.
            if (k > 0)
                ++r.nosutitas;
            else
                ++r.neizdevas;
        }
    }
    return r;
}
