#pragma once
// Each client's balance line as a client report prints it, and the same lines by hand, for the client
// report benches.
#include "../BenchDataModule.h"
#include "platform/core/Rounding.h"
#include "platform/db/Query.h"
#include "platform/report/Document.h"

#include <QDate>
#include <QHash>
#include <QStringList>
#include <cmath>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>

namespace atskaisuDati {

// One client's, or one name's, balance line: its opening balance and its closing balance as printed.
struct Bilance {
    QString sakums, beigas;
    bool operator==(const Bilance&) const = default;
};
using Bilances = std::map<QString, Bilance>;

// The client a printed item names, or empty: the client balance's group heading.
inline QString BilancesKlients(const rep::PlacedBand& b, const rep::Item& i) {
    if (b.kind != rep::BandKind::GroupHeader || i.element != QLatin1String("ShKlientaRekviziti")) return {};
    return i.text.section(QStringLiteral(" Reģ. Nr :"), 0, 0);
}

// The balance lines a form printed: the client each named item names, then its opening and closing
// balance from the items of those names (trimmed).
inline Bilances izdrukatas(const rep::Document& d,
                           const std::function<QString(const rep::PlacedBand&, const rep::Item&)>& klients,
                           const char* sakums, const char* beigas) {
    Bilances out;
    QString k;
    for (const rep::Page& lapa : d.pages)
        for (const rep::PlacedBand& b : lapa.bands)
            for (const rep::Item& i : b.items) {
                if (const QString n = klients(b, i); !n.isEmpty())
                    k = n;
                else if (i.element == QLatin1String(sakums))
                    out[k].sakums = i.text.trimmed();
                else if (i.element == QLatin1String(beigas))
                    out[k].beigas = i.text.trimmed();
            }
    return out;
}

// The same lines by hand, one grouped pass over each table up to the end: per client its documents
// before the period as its kind's balance counts them (a buyer's waybills, payments rounded as paid and
// returns; a supplier's receipts, payments and returns; each amount to cents), and what the period's
// documents move: waybills of either side, less the period's payments (what their links paid, or the
// whole of one linked to nothing, and a remainder left), less the period's returns. Every client with
// a document up to the end or an opening sum has a line, summed by name. A remainder counts from
// `atlikums` on. The data set's clients have no opening date, which the bare does not follow, and its
// payments' links are to their own client's waybills of their side, which the bare takes as given.
inline Bilances bilancesLidz(db::Connection& c, db::Transaction* t, const QDate& no, const QDate& lidz,
                             double atlikums) {
    const db::Params p{{QStringLiteral("DATNO"), QDateTime(no, QTime(0, 0))},
                       {QStringLiteral("DATPEC"), QDateTime(lidz.addDays(1), QTime(0, 0))}};
    db::Params arAtlikumu = p;
    arAtlikumu.set(QStringLiteral("ATLIKUMS"), atlikums);
    struct Klients {
        QString vards;
        double sakums = 0, pircejam = 0, piegadatajam = 0, periods = 0;
        bool piegadatajs = false, irRinda = false;
    };
    QHash<qint64, Klients> k;
    {
        db::Query q(c, QStringLiteral("SELECT ISN, GNOS, SAKATLSUM, PIEGADAT, SAKATLDAT FROM N_KLIENT"), t);
        for (q.open(); !q.eof(); q.next()) {
            if (!q.field(4).isNull())
                throw std::runtime_error("the bare does not follow a client's opening date");
            Klients& x = k[q.field(0).asInt64()];
            x.vards = q.field(1).asString();
            x.sakums = q.field(2).asDouble();
            x.piegadatajs = q.field(3).asString() == QLatin1String("T");
            x.irRinda = x.sakums != 0;
        }
    }
    // per client: before the period for a buyer, for a supplier; the period's move
    const char* const gajieni[] = {
        "SELECT ISKLIENT, SUM(CASE WHEN DATUMS < :DATNO THEN ROUND_MONEY(COALESCE(KOPSUMMA, 0)) END), NULL, "
        "SUM(CASE WHEN DATUMS >= :DATNO THEN COALESCE(KOPSUMMA, 0) END) FROM O_PAVOUT WHERE DATUMS < :DATPEC "
        "GROUP BY 1",
        "SELECT ISKLIENT, NULL, SUM(CASE WHEN DAT_SANEM < :DATNO THEN ROUND_MONEY(COALESCE(KOPSUMMA, 0)) "
        "END), "
        "SUM(CASE WHEN DAT_SANEM >= :DATNO THEN COALESCE(KOPSUMMA, 0) END) FROM O_PAVADZ WHERE DAT_SANEM < "
        ":DATPEC GROUP BY 1",
        "SELECT ISKLIENT, SUM(CASE WHEN DATUMS < :DATNO THEN -ROUND_MONEY(COALESCE(KOPSUMMA, 0)) END), "
        "SUM(CASE WHEN DATUMS < :DATNO THEN -ROUND_MONEY(COALESCE(KOPSUMMA, 0)) END), "
        "SUM(CASE WHEN DATUMS >= :DATNO THEN -COALESCE(KOPSUMMA, 0) END) FROM O_ATGPAV WHERE DATUMS < "
        ":DATPEC "
        "GROUP BY 1",
        "SELECT A.ISKLIENT, SUM(CASE WHEN A.APMAKS_DAT < :DATNO THEN -ROUND_MONEY(COALESCE(A.APMAKS_SUM, 0) "
        "+ "
        "COALESCE(A.PARPALIKUM, 0)) END), SUM(CASE WHEN A.APMAKS_DAT < :DATNO THEN -(COALESCE(A.APMAKS_SUM, "
        "0) "
        "+ COALESCE(A.PARPALIKUM, 0)) END), SUM(CASE WHEN A.APMAKS_DAT >= :DATNO THEN -(CASE WHEN NOT EXISTS "
        "(SELECT 1 FROM O_APMPAV L WHERE L.ISAPMAKS = A.ISN) THEN COALESCE(A.APMAKS_SUM, 0) ELSE 0 END + "
        "CASE WHEN A.PARPALIKUM > CAST(:ATLIKUMS AS DOUBLE PRECISION) THEN A.PARPALIKUM ELSE 0 END) END) "
        "FROM O_APMAKS A WHERE "
        "A.APMAKS_DAT "
        "< :DATPEC GROUP BY 1",
        ("SELECT A.ISKLIENT, NULL, NULL, -SUM(L.SUMMA) FROM O_APMAKS A JOIN O_APMPAV L ON L.ISAPMAKS = A.ISN "
         "WHERE A.APMAKS_DAT >= :DATNO AND A.APMAKS_DAT < :DATPEC GROUP BY 1")};
    for (const char* sql : gajieni) {
        db::Query q(c, QString::fromLatin1(sql), t);
        q.setParams(QLatin1String(sql).contains(QLatin1String(":ATLIKUMS")) ? arAtlikumu : p);
        for (q.open(); !q.eof(); q.next()) {
            const auto i = k.find(q.field(0).asInt64());
            if (i == k.end()) continue;
            i->pircejam += q.field(1).asDouble();
            i->piegadatajam += q.field(2).asDouble();
            i->periods += q.field(3).asDouble();
            i->irRinda = true;
        }
    }
    std::map<QString, std::pair<double, double>> pecVarda; // opening, closing
    for (const Klients& x : std::as_const(k)) {
        if (!x.irRinda) continue;
        double b = x.sakums + (x.piegadatajs ? x.piegadatajam : x.pircejam);
        if (std::fabs(b) < 0.005) b = 0;
        auto& v = pecVarda[x.vards];
        v.first += b;
        v.second += x.periods;
    }
    Bilances out;
    for (const auto& [vards, v] : pecVarda)
        out[vards] = {QString::asprintf("%10.2f", core::roundMoney(v.first)).trimmed(),
                      QString::asprintf("%10.2f", v.second + v.first).trimmed()};
    return out;
}

// The detail lines a form printed, each the trimmed texts of those elements joined by "|", sorted so
// that two sides compare whatever order each gives lines of one name.
inline QStringList izdrukatasRindas(const rep::Document& d, const QStringList& elementi) {
    QStringList out;
    for (const rep::Page& lapa : d.pages)
        for (const rep::PlacedBand& b : lapa.bands) {
            if (b.kind != rep::BandKind::Detail) continue;
            QStringList t(elementi.size());
            bool ir = false;
            for (const rep::Item& i : b.items)
                if (const qsizetype k = elementi.indexOf(i.element); k >= 0) {
                    t[k] = i.text.trimmed();
                    ir = true;
                }
            if (ir) out << t.join(QLatin1Char('|'));
        }
    out.sort();
    return out;
}

// Where two sorted lists of printed lines first differ (BenchDataModule.h), or empty.
using ::atskiriba;

// Where two sets of lines first differ, or empty.
inline std::string atskiriba(const Bilances& musu, const Bilances& bare) {
    if (musu.size() != bare.size())
        return std::to_string(musu.size()) + " lines against the bare's " + std::to_string(bare.size());
    for (auto a = musu.begin(), b = bare.begin(); a != musu.end(); ++a, ++b)
        if (a->first != b->first || !(a->second == b->second))
            return (a->first + QStringLiteral(": ") + a->second.sakums + QStringLiteral(" / ") +
                    a->second.beigas + QStringLiteral(" against ") + b->first + QStringLiteral(": ") +
                    b->second.sakums + QStringLiteral(" / ") + b->second.beigas)
                .toStdString();
    return {};
}

} // namespace atskaisuDati
