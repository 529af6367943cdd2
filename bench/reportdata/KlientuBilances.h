#pragma once
// Each client's balance line as a client report prints it, and the same lines by hand, for the client
// report benches.
#include "ReportData.h"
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
#include <tuple>
#include <vector>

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

// The client balance's per-document lines as the form printed them, in their order: the client of the
// group heading, then each line's columns (trimmed), joined by "|".
inline const QStringList bilancesKolonnas{QStringLiteral("PZdatums"),
                                          QStringLiteral("PZNumurs"),
                                          QStringLiteral("ApmLidz"),
                                          QStringLiteral("PZSumma"),
                                          QStringLiteral("ApmAtgrdat"),
                                          QStringLiteral("Banka"),
                                          QStringLiteral("Kase"),
                                          QStringLiteral("Cits"),
                                          QStringLiteral("Atgr"),
                                          QStringLiteral("PZAtlikums"),
                                          QStringLiteral("KopejaisAtlikums"),
                                          QStringLiteral("ApmAtgrNr"),
                                          QStringLiteral("KavetasDienas"),
                                          QStringLiteral("SodaNauda"),
                                          QStringLiteral("Piezimes")};
inline QStringList izdrukatasBilancesRindas(const rep::Document& d) {
    QStringList out;
    QString klients;
    for (const rep::Page& lapa : d.pages)
        for (const rep::PlacedBand& b : lapa.bands) {
            if (b.kind == rep::BandKind::GroupHeader) {
                for (const rep::Item& i : b.items)
                    if (const QString n = BilancesKlients(b, i); !n.isEmpty()) klients = n.trimmed();
                continue;
            }
            if (b.kind != rep::BandKind::Detail) continue;
            QStringList t(bilancesKolonnas.size() + 1);
            t[0] = klients;
            for (const rep::Item& i : b.items)
                if (const qsizetype k = bilancesKolonnas.indexOf(i.element); k >= 0)
                    t[k + 1] = i.text.trimmed();
            out << t.join(QLatin1Char('|'));
        }
    return out;
}

// The client balance by hand: each client's opening balance from its documents before the period (the
// grouped passes of bilancesLidz over them alone), and each client's documents of the period as the form
// prints them, read plainly per table over the period and put in the form's order (the
// clients by name and key, then receiving waybills, sales waybills, returns and payments linked to
// nothing, each by date and key): a waybill with what its payments of the period paid by their kind's
// class (a sales waybill showing its first payment, a receiving waybill its last) and their breakdown,
// a return with its amount, a payment with its amount; the running balance from the client's opening,
// the closing balance where it ends.
// The lines go into pages of `rindasLapa` lines each (a client's heading, its lines and its closing
// line), the plainest pagination. The data set has no planned payment dates, no returns' splits, no
// remainders and links only to the period's waybills of their side, which the bare does not follow
// and stops on.
struct BilancesLapas {
    Bilances bilances;
    QStringList rindas;             // the per-document lines, as izdrukatasBilancesRindas gives them
    std::vector<QStringList> lapas; // the pages' lines
};
inline BilancesLapas bilancesLapas(db::Connection& c, db::Transaction* t, const QDate& no, const QDate& lidz,
                                   int rindasLapa) {
    BilancesLapas out;
    // the openings: a period ending before it starts
    out.bilances = bilancesLidz(c, t, no, no.addDays(-1), 0.005);
    const db::Params p{{QStringLiteral("DATNO"), QDateTime(no, QTime(0, 0))},
                       {QStringLiteral("DATPEC"), QDateTime(lidz.addDays(1), QTime(0, 0))}};
    const auto nav = [&](const char* sql, const char* ko) {
        db::Query q(c, QString::fromLatin1(sql), t);
        for (const auto& [n, v] : p.items())
            if (QLatin1String(sql).contains(QLatin1Char(':') + n)) q.setParam(n, v);
        q.open();
        if (!q.eof()) throw std::runtime_error(std::string("the bare does not follow ") + ko);
    };
    nav("SELECT FIRST 1 1 FROM O_ATGSADAL WHERE DATUMS < :DATPEC", "returns' splits");
    nav("SELECT FIRST 1 1 FROM O_APMAKS WHERE APMAKS_DAT >= :DATNO AND APMAKS_DAT < :DATPEC AND PARPALIKUM > "
        "0.005",
        "payments' remainders");
    // an amount of a column (nought without its sign), the running balance, a day, a breakdown entry
    const auto summa = [](double v) { return QString::asprintf("%.2f", v == 0 ? 0.0 : v); };
    const auto divas = [](double v) { return QString::asprintf("%.2f", v); };
    const auto diena = [](const QDateTime& d) {
        const QDate x = d.date();
        return QString::asprintf("%02d.%02d.%04d", x.day(), x.month(), x.year());
    };
    const auto ieraksts = [&](double v, const QDateTime& d) {
        return QString::asprintf("%8.2f-", v) + diena(d) + QLatin1Char(' ');
    };
    QHash<qint64, int> klases;
    {
        db::Query q(c, QStringLiteral("SELECT ISN, BANKAKASECITS FROM O_APMKONTI"), t);
        for (q.open(); !q.eof(); q.next())
            klases.insert(q.field(0).asInt64(), q.field(1).asInt());
    }
    struct Rinda {
        int veids; // 1 receiving, 2 sales, 3 return, 4 payment
        QDateTime datums;
        qint64 isn;
        QString nr;
        double summa = 0, apm[3] = {}, atgr = 0;
        QDateTime apmDat;
        QString apmNr, piezimes;
    };
    QHash<qint64, QString> vardi;
    {
        db::Query q(c, QStringLiteral("SELECT ISN, GNOS FROM N_KLIENT"), t);
        for (q.open(); !q.eof(); q.next())
            vardi.insert(q.field(0).asInt64(), q.field(1).asString());
    }
    // each client's lines, under its name (as bilancesLidz sums them) and its key
    std::map<QString, std::map<qint64, std::vector<Rinda>>> klienti;
    QHash<std::pair<int, qint64>, std::pair<qint64, size_t>> pavadzimes; // side, key: client, place
    const auto klientam = [&](qint64 k) -> std::vector<Rinda>* {
        const auto v = vardi.constFind(k);
        if (v == vardi.cend()) return nullptr;
        return &klienti[*v][k];
    };
    for (const auto& [veids, sql] :
         {std::pair{1,
                    "SELECT ISKLIENT, DAT_SANEM, ISN, NR_PAVADZ, PZ_SERIJA, KOPSUMMA, APM_LIDZ FROM O_PAVADZ "
                    "WHERE DAT_SANEM >= :DATNO AND DAT_SANEM < :DATPEC"},
          std::pair{2, "SELECT ISKLIENT, DATUMS, ISN, NR_PAVADZ, PZ_SERIJA, KOPSUMMA, APM_LIDZ FROM O_PAVOUT "
                       "WHERE DATUMS >= :DATNO AND DATUMS < :DATPEC"},
          std::pair{3, "SELECT ISKLIENT, DATUMS, ISN, NR_PAVADZ, NULL, KOPSUMMA, NULL FROM O_ATGPAV WHERE "
                       "DATUMS >= :DATNO AND DATUMS < :DATPEC"}}) {
        db::Query q(c, QString::fromLatin1(sql), t);
        q.setParams(p);
        for (q.open(); !q.eof(); q.next()) {
            if (!q.field(6).isNull())
                throw std::runtime_error("the bare does not follow planned payment dates");
            std::vector<Rinda>* r = klientam(q.field(0).asInt64());
            if (!r) continue;
            Rinda x{veids, q.field(1).asDateTime(), q.field(2).asInt64()};
            const QString serija = q.field(4).asString().trimmed();
            x.nr =
                serija.isEmpty() ? q.field(3).asString() : serija + QLatin1Char(' ') + q.field(3).asString();
            if (veids == 3) {
                x.atgr = q.field(5).asDouble();
                x.apmDat = x.datums;
                x.apmNr = x.nr;
            } else {
                x.summa = q.field(5).asDouble();
                pavadzimes.insert({veids, x.isn}, {q.field(0).asInt64(), r->size()});
            }
            r->push_back(std::move(x));
        }
    }
    // the period's payments, and what their links paid for the period's waybills, in date order
    QSet<qint64> piesaistitas;
    {
        db::Query q(
            c,
            QStringLiteral("SELECT L.ISAPMAKS, L.ISPAVADZ, A.SANEM_IZR, A.ISKLIENT, L.SUMMA, "
                           "A.ISAPMAKSVEIDS, A.APMAKS_DAT, A.APMAKS_DOK FROM O_APMAKS A JOIN O_APMPAV L ON "
                           "L.ISAPMAKS = A.ISN WHERE A.APMAKS_DAT >= :DATNO AND A.APMAKS_DAT < :DATPEC "
                           "ORDER BY A.APMAKS_DAT, A.ISN, L.ISN"),
            t);
        q.setParams(p);
        for (q.open(); !q.eof(); q.next()) {
            piesaistitas.insert(q.field(0).asInt64());
            const auto w = pavadzimes.constFind({q.field(2).asInt() == 1 ? 1 : 2, q.field(1).asInt64()});
            if (w == pavadzimes.cend() || w->first != q.field(3).asInt64())
                throw std::runtime_error(
                    "the bare does not follow links to other than the period's waybills");
            std::vector<Rinda>* r = klientam(w->first);
            Rinda& x = (*r)[w->second];
            const double s = q.field(4).asDouble();
            const int k = q.field(5).isNull() ? 0 : klases.value(q.field(5).asInt64());
            x.apm[k == 0 || k == 1 ? k : 2] += s;
            x.piezimes += ieraksts(s, q.field(6).asDateTime());
            if (x.veids == 1 || x.apmDat.isNull()) {
                x.apmDat = q.field(6).asDateTime();
                x.apmNr = q.field(7).asString();
            }
        }
    }
    {
        db::Query q(
            c,
            QStringLiteral("SELECT ISKLIENT, APMAKS_DAT, ISN, APMAKS_DOK, APMAKS_SUM, ISAPMAKSVEIDS FROM "
                           "O_APMAKS WHERE APMAKS_DAT >= :DATNO AND APMAKS_DAT < :DATPEC"),
            t);
        q.setParams(p);
        for (q.open(); !q.eof(); q.next()) {
            if (piesaistitas.contains(q.field(2).asInt64())) continue;
            std::vector<Rinda>* r = klientam(q.field(0).asInt64());
            if (!r) continue;
            Rinda x{4, q.field(1).asDateTime(), q.field(2).asInt64()};
            x.apmDat = x.datums;
            x.apmNr = q.field(3).asString();
            const double s = q.field(4).asDouble();
            const int k = q.field(5).isNull() ? 0 : klases.value(q.field(5).asInt64());
            x.apm[k == 0 || k == 1 ? k : 2] += s;
            x.piezimes = ieraksts(s, x.datums);
            r->push_back(std::move(x));
        }
    }
    // the lines, a client's after another's, and the pages
    QStringList lapa;
    const auto likt = [&](const QString& rinda) {
        if (lapa.size() >= rindasLapa) {
            out.lapas.push_back(std::move(lapa));
            lapa.clear();
        }
        if (lapa.isEmpty()) lapa << QStringLiteral("Lappuse : %1").arg(out.lapas.size() + 1);
        lapa << rinda;
    };
    // a client of the period's documents alone opens at nought
    for (const auto& [vards, rindas] : klienti)
        if (out.bilances.find(vards) == out.bilances.end())
            out.bilances[vards] = {QStringLiteral("0.00"), {}};
    for (auto& [vards, b] : out.bilances) {
        likt(vards + QStringLiteral(" Klienta sākotnējais atlikums : ") + b.sakums);
        double tekosais = b.sakums.toDouble();
        for (auto& [klients, rindas] : klienti[vards]) {
            std::stable_sort(rindas.begin(), rindas.end(), [](const Rinda& x, const Rinda& y) {
                return std::tie(x.veids, x.datums, x.isn) < std::tie(y.veids, y.datums, y.isn);
            });
            for (const Rinda& x : rindas) {
                const bool pz = x.veids <= 2;
                const double atl = pz ? x.summa - x.apm[0] - x.apm[1] - x.apm[2] - x.atgr
                                      : -x.apm[0] - x.apm[1] - x.apm[2] - x.atgr;
                tekosais += atl;
                const QString dat = pz ? diena(x.datums) : QString();
                const QString rinda = QStringList{vards.trimmed(),
                                                  dat,
                                                  pz ? x.nr : QString(),
                                                  QString(),
                                                  pz ? summa(x.summa) : QStringLiteral("()"),
                                                  x.apmDat.isNull() ? QString() : diena(x.apmDat),
                                                  summa(x.apm[0]),
                                                  summa(x.apm[1]),
                                                  summa(x.apm[2]),
                                                  summa(x.atgr),
                                                  summa(atl),
                                                  divas(tekosais),
                                                  x.apmNr,
                                                  QString(),
                                                  summa(0),
                                                  x.piezimes.trimmed()}
                                          .join(QLatin1Char('|'));
                out.rindas << rinda;
                likt(rinda);
            }
        }
        b.beigas = divas(tekosais);
        likt(QStringLiteral("Klienta beigu atlikums : ") + b.beigas);
    }
    if (!lapa.isEmpty()) out.lapas.push_back(std::move(lapa));
    return out;
}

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
