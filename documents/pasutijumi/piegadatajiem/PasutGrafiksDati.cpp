/*
 * Builds the supplier order schedule for a period as a table of schedule rows against departments,
 * with a status in each cell, and tells whether an order may be prepared automatically from a row.
 * The list takes three passes: the departments, the schedule rows due in the period, then the
 * orders already made, which are looked up in a hash to set the statuses. STATUS_FLAG and
 * REAL_LAIKS run parallel to Nodalas, so an index from Kolonna fits all three. A separate function
 * turns ready texts into CSV.
 */
#include "documents/pasutijumi/piegadatajiem/PasutGrafiksDati.h"

#include "common/data/Tiesibas.h"
#include "common/data/Vaicajumi.h"
#include "common/data/Valodas.h"
#include "common/helpers/Datumi.h"
#include "platform/core/CodePage.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include <QHash>
#include <QTime>
#include <algorithm>

namespace {

struct GrafikaPasutijums {
    int ISN = 0, ISNODALA = 0, ATKR_FLAG = 0;
    QDateTime FTP_DATUMS;
    bool galvena = false;
};

// An order is sent when its sending date's whole-day part is above 10 (smaller values are the
// empty date's neighbours).
bool nosutits(const QDateTime& d) {
    // Counted from 30 December 1899 as day 0, 9 January 1900 is day 10, so 10 January is the first
    // date that counts as sent.
    return d.isValid() && d.date() > QDate(1900, 1, 9);
}

// An order's schedule row: its client, its day and the row's key as the order's text holds it (a text
// that is no plain number names no row).
struct GrafikaAtslega {
    int klients = 0;
    qint64 diena = 0;
    int grafiks = 0;
    bool operator==(const GrafikaAtslega& o) const {
        return klients == o.klients && diena == o.diena && grafiks == o.grafiks;
    }
};
size_t qHash(const GrafikaAtslega& k, size_t seed = 0) {
    return qHashMulti(seed, k.klients, k.diena, k.grafiks);
}

} // namespace

int GrafikaSaraksts::Kolonna(int nodala) const {
    for (int i = 0; i < int(Nodalas.size()); ++i)
        if (Nodalas[size_t(i)].ISN == nodala) return i;
    return -1;
}

QString GrafikaStatussTeksts(int statuss) {
    switch (statuss) {
    case 1:
        return QStringLiteral("Izveidots");
    case 2:
        return QStringLiteral("Nokavēts");
    case 3:
        return QStringLiteral("Nosūtīts");
    case 4:
        return QStringLiteral("Apstrādāts");
    case 5:
        return QStringLiteral("Nesūtīs");
    default:
        return QStringLiteral("Nav izveidots");
    }
}

// The formats are tried in turn and must match the whole text, so "9:30", "9.30" and "9" all work.
// Empty or unreadable text gives the last millisecond of the day, which is never earlier than the
// current time, so such a row is late only from the next day.
QTime GrafikaLaiks(const QString& laiks) {
    const QString t = laiks.trimmed();
    for (const char* f : {"H:mm", "H:mm:ss", "H.mm", "H"}) {
        const QTime x = QTime::fromString(t, QLatin1String(f));
        if (x.isValid()) return x;
    }
    return QTime(23, 59, 59, 999);
}

GrafikaSaraksts VeidotGrafikaSarakstu(db::Connection& c, const GrafikaAtlase& a) {
    GrafikaSaraksts s;
    // the departments: the chosen ones and always the window's own beside them
    std::vector<int> izveletas;
    // An empty izveletas means no department restriction in either query below. A window
    // department that was chosen as well is merely listed twice, which changes no result.
    if (a.NodaluIzvele != 0 && !a.Nodalas.empty()) {
        izveletas = a.Nodalas;
        izveletas.push_back(a.IsNodala);
    }
    {
        QString sql = QStringLiteral("SELECT ISN, GNOS FROM N_DEPART WHERE SORTIMENTS = 'T'");
        if (!izveletas.empty())
            sql += QStringLiteral(" AND ISN IN (%1)")
                       .arg(db::keyListSql(std::vector<qint64>(izveletas.begin(), izveletas.end())));
        db::Query q(c, sql + QStringLiteral(" ORDER BY GNOS, ISN"));
        for (q.open(); !q.eof(); q.next())
            s.Nodalas.push_back({q.field(0).asInt(), q.field(1).asString().trimmed()});
    }

    // the schedule rows; texts and keys go in bound
    db::Params p;
    QString sql = QStringLiteral(
        "SELECT G.ISN, K.GNOS, G.TERMINS_FLAG, G.DIENA_DATUMS, G.PASUT_LAIKS, G.ISKLIENT, G.NODALAS, "
        "G.PIEGAD_VEIDS, G.PASUT_VEIDS, K.TELEFONS, G.KOMENTARS FROM N_KLPASGRAF G JOIN N_KLIENT K ON "
        "K.ISN = G.ISKLIENT WHERE 1 = 1");
    if (!izveletas.empty()) {
        QStringList v;
        for (size_t i = 0; i < izveletas.size(); ++i) {
            const QString n = QStringLiteral("N%1").arg(i);
            v << QStringLiteral("G.NODALAS CONTAINING :%1").arg(n);
            // The bars keep keys apart inside the NODALAS text: |5| is not found in |15|, while a
            // bare 5 would be.
            p.set(n, QStringLiteral("|%1|").arg(izveletas[i]));
        }
        sql += QStringLiteral(" AND (%1)").arg(v.join(QStringLiteral(" OR ")));
    }
    if (!a.PiegadVeidi.isEmpty()) {
        QStringList v;
        for (int i = 0; i < a.PiegadVeidi.size(); ++i) {
            const QString n = QStringLiteral("V%1").arg(i);
            v << QLatin1Char(':') + n;
            p.set(n, a.PiegadVeidi[i].trimmed());
        }
        sql += QStringLiteral(" AND G.PIEGAD_VEIDS IN (%1)").arg(v.join(QStringLiteral(", ")));
    }
    if (a.Klients > 1) {
        sql += QStringLiteral(" AND G.ISKLIENT = :KLIENTS");
        p.set(QStringLiteral("KLIENTS"), a.Klients);
    }
    if (a.Virsel) {
        sql += QStringLiteral(
            " AND EXISTS (SELECT 1 FROM O_SORTIMENTS S JOIN N_KLPREC P ON P.ISN = S.ISPRGRUPA_PRECE WHERE "
            "S.FLAG = 2 AND S.ISNODALA = :ISNODALA AND (P.ISPRKLIENT = G.ISKLIENT OR P.IEKSLOGISTS_FLAG = "
            "1))");
        p.set(QStringLiteral("ISNODALA"), a.IsNodala);
    }
    sql += QStringLiteral(" ORDER BY G.PASUT_LAIKS, K.GNOS, G.ISN");
    {
        db::Query q(c, sql);
        q.setParams(p);
        for (q.open(); !q.eof(); q.next()) {
            GrafikaSarakstaRinda r;
            r.TERMINS_FLAG = q.field(2).asInt();
            r.DIENA_DATUMS = q.field(3).asInt();
            // each row once, at its first due date on or after the period's start
            r.NextPasutDatums = NedelasDienaUnNedela(r.TERMINS_FLAG, r.DIENA_DATUMS, a.No);
            // Both ends of the period are included; a row without a valid date is dropped.
            if (!r.NextPasutDatums.isValid() || r.NextPasutDatums < a.No || r.NextPasutDatums > a.Lidz)
                continue;
            r.ISN = q.field(0).asInt();
            r.KLIENTS = q.field(1).asString().trimmed();
            r.PASUT_LAIKS = q.field(4).asString().trimmed();
            r.ISKLIENT = q.field(5).asInt();
            r.NODALAS = q.field(6).asString();
            r.PIEGAD_VEIDS = q.field(7).asString().trimmed();
            r.PASUT_VEIDS = q.field(8).asString().trimmed();
            r.TELEFONS = q.field(9).asString().trimmed();
            r.KOMENTARS = q.field(10).asString().left(250);
            s.Rindas.push_back(std::move(r));
        }
    }
    // The departments are already filled, so an empty list still has its columns.
    if (s.Rindas.empty()) return s;

    // the orders made from schedule rows in the period, read once and matched by client, date and row
    QHash<GrafikaAtslega, std::vector<GrafikaPasutijums>> pasutijumi;
    {
        // Orders can only match on a due date, so reading stops at the latest one instead of at
        // the period's end.
        QDate lidz = a.No;
        for (const GrafikaSarakstaRinda& r : s.Rindas)
            lidz = std::max(lidz, r.NextPasutDatums);
        db::Query q(c, QStringLiteral(
                           "SELECT H.ISN, H.ISKLIENT, H.DATUMS, H.APMNOTEIKUMI, H.ISNODALA, H.FTP_DATUMS, "
                           "H.ATKR_FLAG, D.GALV_NODALA FROM O_PASPAV H LEFT JOIN N_DEPART D ON D.ISN = "
                           "H.ISNODALA WHERE H.DATUMS >= :NO AND H.DATUMS < :LIDZ AND H.APMNOTEIKUMI IS NOT "
                           "NULL"));
        q.setParam(u"NO", a.No);
        q.setParam(u"LIDZ", lidz.addDays(1));
        for (q.open(); !q.eof(); q.next()) {
            GrafikaPasutijums o;
            o.ISN = q.field(0).asInt();
            o.ISNODALA = q.field(4).asInt();
            o.FTP_DATUMS = q.field(5).asDateTime();
            o.ATKR_FLAG = q.field(6).asInt();
            o.galvena = q.field(7).asString().trimmed() == QLatin1String("T");
            bool sk = false;
            const QString g = q.field(3).asString().trimmed();
            const int grafiks = g.toInt(&sk);
            // Only the exact form that QString::number writes is accepted: "7" names row 7, while
            // "007" parses as 7 but is skipped.
            if (!sk || QString::number(grafiks) != g) continue;
            // The day number drops any time of day, so an order stamped 14:00 still meets the
            // row's date.
            pasutijumi[{q.field(1).asInt(), q.field(2).asDate().toJulianDay(), grafiks}].push_back(o);
        }
    }

    const QDate sodien = a.Tagad.date();
    const QTime tagad = a.Tagad.time();
    // a.Statuss is the wanted status plus one: 3 keeps rows whose first department has 2, and 0
    // keeps everything. With no department columns a set filter leaves no rows.
    std::vector<GrafikaSarakstaRinda> paliek;
    for (GrafikaSarakstaRinda& r : s.Rindas) {
        r.STATUS_FLAG.assign(s.Nodalas.size(), 0);
        r.REAL_LAIKS.assign(s.Nodalas.size(), QDateTime());
        const auto it = pasutijumi.constFind({r.ISKLIENT, r.NextPasutDatums.toJulianDay(), r.ISN});
        // o refers to this object when no order matched, so it must live as long as o does.
        const std::vector<GrafikaPasutijums> tuksi;
        const std::vector<GrafikaPasutijums>& o = it == pasutijumi.cend() ? tuksi : *it;
        const bool kopejais = std::any_of(o.begin(), o.end(), [](const auto& x) { return x.galvena; });
        // a day gone by is late whatever its hour; today only once the order time has passed
        const bool nokavets = sodien > r.NextPasutDatums ||
                              (sodien == r.NextPasutDatums && GrafikaLaiks(r.PASUT_LAIKS) < tagad);
        for (size_t i = 0; i < s.Nodalas.size(); ++i) {
            // One order from a department with GALV_NODALA "T" covers the row in every column, and
            // the departments' own orders are not looked at.
            if (kopejais) {
                r.STATUS_FLAG[i] = 4;
                continue;
            }
            // with several orders of the department, the first made
            auto x = o.end();
            for (auto y = o.begin(); y != o.end(); ++y)
                if (y->ISNODALA == s.Nodalas[i].ISN && (x == o.end() || y->ISN < x->ISN)) x = y;
            // A sending date outranks ATKR_FLAG: an order with flag 4 that has been sent shows 3,
            // and only an unsent one shows 5.
            if (x == o.end())
                r.STATUS_FLAG[i] = nokavets ? 2 : 0;
            else if (nosutits(x->FTP_DATUMS)) {
                r.STATUS_FLAG[i] = 3;
                r.REAL_LAIKS[i] = x->FTP_DATUMS;
            } else
                r.STATUS_FLAG[i] = x->ATKR_FLAG == 4 ? 5 : 1;
        }
        // the status filter looks at the first department shown
        if (a.Statuss > 0 && (s.Nodalas.empty() || r.STATUS_FLAG[0] + 1 != a.Statuss)) continue;
        paliek.push_back(std::move(r));
    }
    s.Rindas = std::move(paliek);
    return s;
}

// An empty result allows the preparation. The checks go from the date lock through the row's
// status in the list to a fresh query, and the first that fails gives the message.
QString GrafikaSagatavotAtteikums(db::Connection& c, const GrafikaSaraksts& s, const GrafikaSarakstaRinda& r,
                                  int isNodala) {
    if (!DienaNavBloketa(c, r.NextPasutDatums))
        return TranslateLine(QStringLiteral("o_parpav"), QStringLiteral("ParvNoSaraksta1"),
                             QStringLiteral("Datums ir bloķēts, datus ievadīt nedrīkst !!!"));
    const int k = s.Kolonna(isNodala);
    if (k >= 0) {
        switch (r.STATUS_FLAG[size_t(k)]) {
        case 2:
            return TranslateLine(
                QStringLiteral("PasutGrafiks"), QStringLiteral("btAutoPasutClick1"),
                QStringLiteral("Pasūtījuma veidošana ir nokavēta, automātiski sagatavot nedrīkst !!!"));
        case 4:
            return TranslateLine(
                QStringLiteral("PasutGrafiks"), QStringLiteral("btAutoPasutClick2"),
                QStringLiteral("Izveidots kopējais pasūtījums, automātiski sagatavot nedrīkst !!!"));
        case 1:
        case 3:
            return TranslateLine(
                QStringLiteral("PasutGrafiks"), QStringLiteral("btAutoPasutClick3"),
                QStringLiteral("Pasūtījums jau sagatavots, otreiz automātiski nevar sagatavot !!!"));
        // Statuses 0 and 5 go on to the query below; the mark written by GrafikaNesutit holds the
        // same row key and is refused there.
        default:
            break;
        }
    } else {
        // Without a column there is no status to judge by, so the row is refused and the missing
        // department named.
        return TranslateLine(
                   QStringLiteral("TPasutGrafiks"), QStringLiteral("btAutoPasutClickM1"),
                   QStringLiteral("Kaut kas nav kārtībā ar nodaļu izvēli !!!\nKolonnās trūkst nodaļa :")) +
               QLatin1Char(' ') +
               GetNotUseString(c, QStringLiteral("N_DEPART"), isNodala, QStringLiteral("GNOS")).trimmed();
    }
    // The list may be older than the database, so an order made since it was built is caught here.
    // APMNOTEIKUMI narrows the check to this schedule row; another order to the same client that
    // day does not refuse.
    const int jau = db::scalar<int>(
        c,
        QStringLiteral(
            "SELECT FIRST 1 ISN FROM O_PASPAV WHERE DATUMS = :D AND ISKLIENT = :K AND ISNODALA = :N "
            "AND APMNOTEIKUMI = :G"),
        {{"D", r.NextPasutDatums}, {"K", r.ISKLIENT}, {"N", isNodala}, {"G", QString::number(r.ISN)}}, 0);
    if (jau >= 1)
        return TranslateLine(QStringLiteral("PasutGrafiks"), QStringLiteral("btAutoPasutClick4"),
                             QStringLiteral("Pasūtījums jau izveidots !!!"));
    return {};
}

// Each field, the last one too, is closed with a semicolon and each line with CR LF. Encoding to
// code page 1257 is done once, on the finished text.
QByteArray GrafikaCsv(const QStringList& virsraksti, const std::vector<QStringList>& rindas) {
    QString t;
    for (const QString& v : virsraksti)
        t += v + QLatin1Char(';');
    t += QStringLiteral("\r\n");
    for (const QStringList& r : rindas) {
        for (QString v : r) {
            // indexOf gives -1 when there is no break, and left(-1) returns the whole text.
            // "abc\r\ndef" becomes "abc\r" here and "abc" in the next step.
            v = v.left(v.indexOf(QLatin1Char('\n')));
            v = v.left(v.indexOf(QLatin1Char('\r')));
            // Data fields get a leading apostrophe and headings do not: 0012 is written as '0012;
            t += QLatin1Char('\'') + v + QLatin1Char(';');
        }
        t += QStringLiteral("\r\n");
    }
    return core::toCp1257(t);
}
