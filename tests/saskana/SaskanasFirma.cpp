/*
 * Fills a test company's database with documents and recomputes its stock, values, prices and
 * payments from the document lines with independent arithmetic. Firma writes the data, through
 * demonstracija or generet, and keeps the resulting departments, goods, clients, days and periods
 * in its own lists. Parskaitijums::lasit then copies the lines into memory, and the calculations
 * answer from that copy, so it has to run again after documents change. Balances and values start
 * at the newest stock count on or before the asked day and add the movements dated later.
 * LoguFirma puts the main form on top, built on first use and taken down before the fixture
 * beneath it.
 */
#include "tests/saskana/SaskanasFirma.h"
#include "app/DatuModulis.h"
#include "common/data/MainFormDati.h"
#include "common/rakstitaji/TO_paspavTable.h"
#include "common/stock/TekAtlikumi.h"
#include "documents/apmaksas/ApmaksuDati.h"
#include "documents/apmaksas/BankasApmaksas.h"
#include "documents/parcenosana/AkcijuParcenosana.h"
#include "documents/parcenosana/ParcenosanaDati.h"
#include "documents/pasutijumi/PavadzimesNoPasutijuma.h"
#include "platform/core/Rounding.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include "platform/registry/RegKey.h"
#include "schema/tool/Schema.h"
#include <QApplication>
#include <QPointer>
#include <algorithm>
#include <cmath>

namespace saskana {

// Three decimals match the thousandths in which generated quantities are drawn, so floating-point
// noise in the later digits of a sum stays out of the text.
QString teksts(double v) {
    return QString::number(v, 'f', 3);
}

// Each container is cleared before it is filled, so a second call gives the current rows and not
// doubled ones. The calculations below run no query and see the data as it stood at the last call.
void Parskaitijums::lasit(db::Connection& c) {
    kustibas.clear();
    akti.clear();
    // every line with its signed quantity and its unit values; each kind read on its own, nothing
    // joined but its header
    const struct {
        // S is a receipt, P a sale, N the sending and U the receiving side of a transfer, A a
        // return to a supplier and B a return from a buyer. A transfer line is read twice with
        // opposite signs, so it shifts stock between departments and nets to zero over both. P, N
        // and A are negated in the SQL, which lets the later sums simply add.
        char veids;
        // The columns are read by position: goods, department, date, signed quantity, unit cost,
        // unit sale value, line key, and for S and U the VAT rate as an eighth. Percentages carry
        // their own sign: a price of 10 with ATLAIDE -12.5 costs 10 * 0.875 = 8.75. COALESCE keeps
        // a null percentage from turning the whole product null.
        const char* sql;
    } avoti[] = {
        {'S',
         "SELECT L.ISPRECE, H.ISNODALA, H.DAT_SANEM, L.DAUDZUMS, L.CENA * (1 + COALESCE(L.ATLAIDE, 0) / "
         "100), L.PARD_CENA / (1 + COALESCE(L.NODOKLIS, 0) / 100), L.ISN, L.NODOKLIS FROM O_PRECE L JOIN "
         "O_PAVADZ H ON H.ISN = L.ISPAVADZ"},
        {'P', "SELECT L.ISPRECE, H.ISNODALA, H.DATUMS, -L.DAUDZUMS, L.IEP_CENA, L.CENA * (1 + "
              "COALESCE(L.PIECENOJ, 0) / 100) * (1 + COALESCE(L.SKONTO_ATL, 0) / 100), L.ISN FROM O_PRCOUT L "
              "JOIN O_PAVOUT H ON H.ISN = L.ISPAVOUT"},
        {'N', "SELECT L.ISPRECE, H.ISNODALANO, H.DATUMS, -L.DAUDZUMS, L.CENA, L.PARD_CENA, L.ISN FROM "
              "O_PARPRC L JOIN O_PARPAV H ON H.ISN = L.ISPARVPAV"},
        {'U',
         "SELECT L.ISPRECE, H.ISNODALAUZ, H.DATUMS, L.DAUDZUMS, L.CENA, L.PARD_CENA, L.ISN, L.NODOKLIS FROM "
         "O_PARPRC L JOIN O_PARPAV H ON H.ISN = L.ISPARVPAV"},
        // a supplier takes the goods back at what they cost; its own price is the sale side
        {'A', "SELECT L.ISPRECE, H.ISNODALA, H.DATUMS, -L.DAUDZUMS, L.CENA * (1 + COALESCE(L.PIECENOJ, 0) / "
              "100), L.IEP_CENA, L.ISN FROM O_ATGPRC L JOIN O_ATGPAV H ON H.ISN = L.ISATGPAV WHERE "
              "H.FROM_WHAT = 1"},
        {'B', "SELECT L.ISPRECE, H.ISNODALA, H.DATUMS, L.DAUDZUMS, L.IEP_CENA, L.CENA * (1 + "
              "COALESCE(L.PIECENOJ, 0) / 100), L.ISN FROM O_ATGPRC L JOIN O_ATGPAV H ON H.ISN = L.ISATGPAV "
              "WHERE H.FROM_WHAT = 2"},
    };
    for (const auto& a : avoti) {
        db::Query q(c, QString::fromLatin1(a.sql));
        // Kinds without an eighth column get a rate of 0. pedejaCena, which applies the rate,
        // picks S and U lines only.
        for (q.open(); !q.eof(); q.next())
            kustibas.push_back({q.field(0).asInt(), q.field(1).asInt(), q.field(2).asDate(),
                                q.field(3).asDouble(), a.veids, q.field(4).asDouble(), q.field(5).asDouble(),
                                q.field(6).asInt(), q.fieldCount() > 7 ? q.field(7).asDouble() : 0.0});
    }
    pavadzimes.clear();
    pardots.clear();
    {
        db::Query q(
            c, QStringLiteral(
                   "SELECT H.ISKLIENT, H.DATUMS, L.DAUDZUMS, L.ISPRECE, L.IEP_CENA, L.CENA, "
                   "L.PIECENOJ, L.SKONTO_ATL, H.ISNODALA, H.NELEGALIZ FROM O_PRCOUT L JOIN O_PAVOUT H ON "
                   "H.ISN = L.ISPAVOUT"));
        for (q.open(); !q.eof(); q.next()) {
            const double d = q.field(2).asDouble();
            // Totals for the line, not unit values: price 10, quantity 2 and PIECENOJ -10 with no
            // SKONTO_ATL give a sale value of 18. The last member is true for any NELEGALIZ other
            // than T, so an empty flag does not exclude the waybill.
            pardots.push_back({q.field(0).asInt(), q.field(1).asDate(), d, q.field(3).asInt(),
                               q.field(4).asDouble() * d,
                               q.field(5).asDouble() * (1 + q.field(6).asDouble() / 100) * d *
                                   (1 + q.field(7).asDouble() / 100),
                               q.field(8).asInt(), q.field(9).asString() != QLatin1String("T")});
        }
    }
    apmaksats.clear();
    samaksats.clear();
    {
        // the lines' values summed per waybill, the document's rule rounding each part
        const struct {
            int puse;
            const char* sql;
        } summas[] = {
            {1,
             "SELECT H.ISN, H.ISKLIENT, H.DAT_SANEM, SUM(L.CENA * (1 + COALESCE(L.ATLAIDE, 0) / 100) * "
             "L.DAUDZUMS), SUM(L.CENA * (1 + COALESCE(L.ATLAIDE, 0) / 100) * L.DAUDZUMS * L.NODOKLIS / 100) "
             "FROM O_PAVADZ H JOIN O_PRECE L ON L.ISPAVADZ = H.ISN GROUP BY 1, 2, 3"},
            {2,
             "SELECT H.ISN, H.ISKLIENT, H.DATUMS, SUM(L.CENA * L.DAUDZUMS * (1 + COALESCE(L.PIECENOJ, 0) / "
             "100)), SUM(L.CENA * L.DAUDZUMS * L.NODOKLIS / 100 * (1 + COALESCE(L.PIECENOJ, 0) / 100)) FROM "
             "O_PAVOUT H JOIN O_PRCOUT L ON L.ISPAVOUT = H.ISN GROUP BY 1, 2, 3"},
        };
        // Net and VAT are summed unrounded over the lines, each sum is rounded, then their total
        // is rounded again. Rounding line by line or only once at the end could give another
        // total. NODOKLIS has no COALESCE: a null rate makes that line's VAT null, SUM skips it,
        // and the line adds no VAT.
        for (const auto& a : summas) {
            db::Query q(c, QString::fromLatin1(a.sql));
            for (q.open(); !q.eof(); q.next())
                pavadzimes.push_back({q.field(0).asInt(), q.field(1).asInt(), a.puse, q.field(2).asDate(),
                                      core::roundMoney(core::roundMoney(q.field(3).asDouble()) +
                                                       core::roundMoney(q.field(4).asDouble()))});
        }
        // Keyed by side and waybill, because receipts and sales lie in two tables and a waybill
        // key alone does not say which one is meant. Several payments on one waybill add up.
        db::Query l(
            c, QStringLiteral("SELECT A.SANEM_IZR, L.ISPAVADZ, L.SUMMA FROM O_APMPAV L JOIN O_APMAKS A ON "
                              "A.ISN = L.ISAPMAKS"));
        for (l.open(); !l.eof(); l.next())
            apmaksats[{l.field(0).asInt(), l.field(1).asInt()}] += l.field(2).asDouble();
        // What each client paid in all on each side, the overpaid part included, whether or not it
        // was assigned to a waybill.
        db::Query m(c, QStringLiteral(
                           "SELECT SANEM_IZR, ISKLIENT, APMAKS_SUM + COALESCE(PARPALIKUM, 0) FROM O_APMAKS"));
        for (m.open(); !m.eof(); m.next())
            samaksats[{m.field(0).asInt(), m.field(1).asInt()}] += m.field(2).asDouble();
    }
    aktuVertibas.clear();
    // The count's sale price includes VAT, and the rate to take off comes from the goods row,
    // joined here for that purpose.
    db::Query q(c, QStringLiteral("SELECT L.ISPRECE, A.ISNODALA, A.DATUMS, L.DAUDZUMS, L.IEP_CENA, "
                                  "L.PARD_CENA / (1 + COALESCE(K.NODOKLIS, 0) / 100) FROM O_PRATL_PRC L "
                                  "JOIN O_PRATL_PAV A ON A.ISN = L.ISPRATLPAV JOIN N_KLPREC K ON K.ISN = "
                                  "L.ISPRECE"));
    for (q.open(); !q.eof(); q.next()) {
        const Vieta v{q.field(0).asInt(), q.field(1).asInt()};
        const QDate d = q.field(2).asDate();
        const double daudz = q.field(3).asDouble();
        // Two counts of the same goods in the same department on one day add up into one starting
        // point, in quantity here and in value below.
        akti[v][d] += daudz;
        Vertiba& x = aktuVertibas[v][d];
        // Ten pieces counted at cost 1 and sale price 2 with 21% VAT give a cost value of 10 and a
        // sale value of 10 * 2 / 1.21, about 16.53.
        x.iep += daudz * q.field(4).asDouble();
        x.pard += daudz * q.field(5).asDouble();
    }
}

// Cost and sale value of one goods item in one department at the end of the day. The newest count
// not after the day replaces everything before it; without a count the sum runs from the first
// movement.
Vertiba Parskaitijums::vertiba(int prece, int nodala, const QDate& diena) const {
    QDate no;
    Vertiba s;
    if (auto a = aktuVertibas.find({prece, nodala}); a != aktuVertibas.end()) {
        // The inner map is ordered by date, so the last assignment that passes the test is the
        // newest count in range.
        for (const auto& [d, x] : a->second)
            if (d <= diena) {
                no = d;
                s = x;
            }
    }
    // Strictly later than the count: what moved on the count's own day is taken to be in the
    // counted value already. An invalid date means no count was found and lets all earlier
    // movements in.
    for (const Kustiba& k : kustibas)
        if (k.prece == prece && k.nodala == nodala && k.diena <= diena && (!no.isValid() || k.diena > no)) {
            s.iep += k.daudzums * k.iep;
            s.pard += k.daudzums * k.pard;
        }
    return s;
}

// The same rule as vertiba, worked out for all places in one pass over the movements. A place with
// neither a count nor a movement by that day is absent from the result, while one whose value
// comes to zero stays in it.
std::map<Vieta, Vertiba> Parskaitijums::vertibas(const QDate& diena) const {
    std::map<Vieta, QDate> akts;
    std::map<Vieta, Vertiba> s;
    for (const auto& [v, dienas] : aktuVertibas)
        for (const auto& [d, x] : dienas)
            if (d <= diena) {
                akts[v] = d;
                s[v] = x;
            }
    for (const Kustiba& k : kustibas) {
        if (k.diena > diena) continue;
        const Vieta v{k.prece, k.nodala};
        // A place without a count falls through and takes all its movements; otherwise those up to
        // and including the count's day are skipped.
        if (auto a = akts.find(v); a != akts.end() && k.diena <= a->second) continue;
        s[v].iep += k.daudzums * k.iep;
        s[v].pard += k.daudzums * k.pard;
    }
    return s;
}

// The latest unit cost known on the day, with VAT added on request, or 0 when nothing came in. A
// nodala of 0 searches all departments.
double Parskaitijums::pedejaCena(int prece, int nodala, const QDate& diena, bool arPvn) const {
    // the newest receipt (date, then line), then a transfer in dated after its day
    const Kustiba* sanemts = nullptr;
    const Kustiba* parvietots = nullptr;
    // A null pointer loses to any line, so the first candidate is accepted. On equal dates the
    // higher line key wins.
    const auto jaunaks = [](const Kustiba* a, const Kustiba& b) {
        return !a || b.diena > a->diena || (b.diena == a->diena && b.rinda > a->rinda);
    };
    for (const Kustiba& k : kustibas) {
        if (k.prece != prece || (nodala && k.nodala != nodala) || k.diena > diena) continue;
        if (k.veids == 'S' && jaunaks(sanemts, k)) sanemts = &k;
    }
    // A second pass, since a transfer can be judged only once the newest receipt is settled. With
    // a receipt on 5 January, a transfer in on the 5th is ignored and one on the 6th wins; a
    // further receipt on the 10th puts both transfers out.
    for (const Kustiba& k : kustibas) {
        if (k.prece != prece || (nodala && k.nodala != nodala) || k.diena > diena || k.veids != 'U') continue;
        if (sanemts && k.diena <= sanemts->diena) continue;
        if (jaunaks(parvietots, k)) parvietots = &k;
    }
    const Kustiba* k = parvietots ? parvietots : sanemts;
    return !k ? 0 : arPvn ? k->iep * (1 + k->pvn / 100) : k->iep;
}

// Quantity in stock at the end of the day. If a count on 15 January found 10, a sale of 3 on the
// 15th changes nothing and a sale of 2 on the 16th leaves 8. The result may be negative.
double Parskaitijums::atlikums(int prece, int nodala, const QDate& diena) const {
    QDate no;
    double s = 0;
    if (auto a = akti.find({prece, nodala}); a != akti.end()) {
        for (const auto& [d, daudz] : a->second)
            if (d <= diena) {
                no = d;
                s = daudz;
            }
    }
    for (const Kustiba& k : kustibas)
        if (k.prece == prece && k.nodala == nodala && k.diena <= diena && (!no.isValid() || k.diena > no))
            s += k.daudzums;
    return s;
}

// Balances of all places in one pass, by the rule of atlikums, without the empty ones.
std::map<Vieta, double> Parskaitijums::atlikumi(const QDate& diena) const {
    std::map<Vieta, QDate> akts;
    std::map<Vieta, double> s;
    for (const auto& [v, dienas] : akti)
        for (const auto& [d, daudz] : dienas)
            if (d <= diena) {
                akts[v] = d;
                s[v] = daudz;
            }
    for (const Kustiba& k : kustibas) {
        if (k.diena > diena) continue;
        const Vieta v{k.prece, k.nodala};
        if (auto a = akts.find(v); a != akts.end() && k.diena <= a->second) continue;
        s[v] += k.daudzums;
    }
    // Half a thousandth is the limit: quantities have three decimals, so anything smaller is the
    // residue of adding doubles. erase returns the next iterator, which keeps the loop valid after
    // a removal.
    for (auto i = s.begin(); i != s.end();)
        i = std::abs(i->second) < 0.0005 ? s.erase(i) : std::next(i);
    return s;
}

// Newest nonzero unit cost among receipts and transfers in. Unlike pedejaCena it passes over lines
// costing 0 and needs one definite department. It gives 0 when no line qualifies.
double Parskaitijums::jaunakaCena(int prece, int nodala, const QDate& diena) const {
    std::vector<const Kustiba*> r;
    for (const Kustiba& k : kustibas)
        if (k.prece == prece && k.nodala == nodala && k.diena <= diena &&
            (k.veids == 'S' || k.veids == 'U') && k.iep != 0)
            r.push_back(&k);
    // "Less" means newer here, so min_element yields the newest line. On one day a receipt goes
    // before a transfer, and within one kind the higher line key goes first.
    const auto jaunaka = std::min_element(r.begin(), r.end(), [](const Kustiba* a, const Kustiba* b) {
        if (a->diena != b->diena) return a->diena > b->diena;
        if (a->veids != b->veids) return a->veids == 'S';
        return a->rinda > b->rinda;
    });
    return jaunaka == r.end() ? 0 : (*jaunaka)->iep;
}

// Turnover of one kind per place, both end days included. The absolute value turns the negative
// outgoing quantities into positive turnover.
std::map<Vieta, double> Parskaitijums::apgrozijums(char veids, const QDate& no, const QDate& lidz) const {
    std::map<Vieta, double> s;
    for (const Kustiba& k : kustibas)
        if (k.veids == veids && k.diena >= no && k.diena <= lidz)
            s[{k.prece, k.nodala}] += std::abs(k.daudzums);
    return s;
}

void Firma::SetUp() {
    BibliotekasVide::SetUp();
    RegistretPrecuSaites();
}

// A sample of the goods for costly checks: up to 100 goods are all taken, above that every tenth,
// so 500 goods give 50.
QList<int> Firma::izlase() const {
    QList<int> r;
    for (int i = 0; i<preces.size(); i += preces.size()> 100 ? 10 : 1)
        r << preces[i];
    return r;
}

// Takes the demo data as the company and derives the lists from what it holds, where generet would
// set them itself. The lists can stay short or empty if the demo data has little in it.
void Firma::demonstracija() {
    demo = true;
    schema::fillDemo(c());
    commit();
    const auto atslegas = [this](const QString& sql) {
        QList<int> r;
        db::Query q(c(), sql);
        for (q.open(); !q.eof(); q.next())
            r << q.field(0).asInt();
        return r;
    };
    nodalas = atslegas(QStringLiteral("SELECT ISN FROM N_DEPART ORDER BY ISN"));
    preces = atslegas(QStringLiteral("SELECT ISN FROM N_KLPREC ORDER BY ISN"));
    klienti = atslegas(QStringLiteral("SELECT ISN FROM N_KLIENT WHERE PIRCEJS = 'T' ORDER BY ISN"));
    piegadataji = atslegas(QStringLiteral("SELECT ISN FROM N_KLIENT WHERE PIEGADAT = 'T' ORDER BY ISN"));
    // At most two count days, the oldest ones, leaving room for the last document day.
    db::Query a(c(), QStringLiteral("SELECT DISTINCT DATUMS FROM O_PRATL_PAV ORDER BY 1"));
    for (a.open(); !a.eof() && dienas.size() < 2; a.next())
        dienas << a.field(0).asDate();
    const QDate pedeja = db::scalar<QDate>(
        c(),
        QStringLiteral("SELECT MAX(D) FROM (SELECT MAX(DATUMS) D FROM O_PAVOUT UNION SELECT MAX(DAT_SANEM) "
                       "FROM O_PAVADZ UNION SELECT MAX(DATUMS) FROM O_PARPAV)"),
        {}, QDate());
    const QDate pirma = db::scalar<QDate>(
        c(),
        QStringLiteral("SELECT MIN(D) FROM (SELECT MIN(DATUMS) D FROM O_PAVOUT UNION SELECT MIN(DAT_SANEM) "
                       "FROM O_PAVADZ UNION SELECT MIN(DATUMS) FROM O_PARPAV)"),
        {}, QDate());
    if (pedeja.isValid() && !dienas.contains(pedeja)) dienas << pedeja;
    // With no receipt, sale or transfer there are no periods, and periodi.front() below would have
    // nothing to return. When pirma is valid, pedeja is too, as both come from the same columns,
    // and the loop then adds at least one month.
    if (!pirma.isValid()) return;
    for (QDate m(pirma.year(), pirma.month(), 1); m <= pedeja && periodi.size() < 3; m = m.addMonths(1))
        periodi.push_back({m, m.addMonths(1).addDays(-1)});
    // three days in all: the first month's last day, then the middle of the history make up the rest
    if (dienas.size() < 3 && !dienas.contains(periodi.front().second)) dienas << periodi.front().second;
    // For a history from 1 January to 31 March 2026 that is 89 / 2 = 44 days on, 14 February.
    const QDate vidus = pirma.addDays(pirma.daysTo(pedeja) / 2);
    if (dienas.size() < 3 && !dienas.contains(vidus)) dienas << vidus;
    std::sort(dienas.begin(), dienas.end());
}

// Each department carries two fifths of the goods, each goods item two departments.
QList<int> Firma::nodalasPreces(int nodala) const {
    // The department's position in the list, not its key, picks the goods. The first department
    // takes goods 0, 1, 5, 6 and so on, the second 0, 4, 5, 9: neighbours share half of their
    // goods, and departments two apart share none.
    const int n = int(nodalas.indexOf(nodala));
    QList<int> r;
    for (int i = 0; i < preces.size(); ++i)
        if ((i + n) % 5 < 2) r << preces[i];
    return r;
}

// Writes three months of business day by day. The documents share one random generator and one
// number counter, so an added call or a changed order alters all data drawn after it.
void Firma::generet() {
    for (int i = 0; i < 5; ++i)
        nodalas << ievietot(QStringLiteral("INSERT INTO N_DEPART (GNOS, CENKODS) VALUES (:G, 0)"),
                            {{"G", QStringLiteral("Nodaļa %1").arg(i + 1)}});
    // Sale prices repeat every 37 goods, from 1.00 up to 1 + 36 * 0.37 = 14.32. pardCenas mirrors
    // them for the repricing documents, which have to name the current price.
    for (int i = 0; i < 500; ++i) {
        preces << ievietot(QStringLiteral("INSERT INTO N_KLPREC (GNOS, ARTIKULS, ISPRGRUPA, PARDCENA1, "
                                          "NODOKLIS, ISSERTIF1, MERVIENIBA) VALUES (:G, :A, 1, :C, 21, 1, "
                                          "'gab')"),
                           {{"G", QStringLiteral("Prece %1").arg(i + 1)},
                            {"A", QStringLiteral("A%1").arg(i + 1, 4, 10, QLatin1Char('0'))},
                            {"C", 1 + (i % 37) * 0.37}});
        pardCenas[preces.back()] = 1 + (i % 37) * 0.37;
    }
    for (int i = 0; i < 200; ++i) {
        // The first ten are suppliers and the other 190 buyers, never both.
        const bool pieg = i < 10;
        const int k = ievietot(
            QStringLiteral("INSERT INTO N_KLIENT (GNOS, IDKODS, PIRCEJS, PIEGADAT) VALUES (:G, :I, :P, :S)"),
            {{"G", QStringLiteral("Klients %1").arg(i + 1)},
             {"I", QStringLiteral("K%1").arg(i + 1)},
             {"P", pieg ? "F" : "T"},
             {"S", pieg ? "T" : "F"}});
        (pieg ? piegadataji : klienti) << k;
    }
    commit();
    dienas = {QDate(2026, 1, 15), QDate(2026, 2, 15), QDate(2026, 3, 16)};
    for (int m = 1; m <= 3; ++m)
        periodi.push_back({QDate(2026, m, 1), QDate(2026, m, 1).addMonths(1).addDays(-1)});
    // Opening stock goes in first, on 1 January, and covers all the goods of each department; the
    // daily loop starts on the 2nd.
    for (int n : nodalas)
        sanemsana(n, QDate(2026, 1, 1), nodalasPreces(n), true);
    const QList<QDate> aktuDienas = datumi();
    for (QDate d(2026, 1, 2); d <= QDate(2026, 3, 31); d = d.addDays(1)) {
        const bool darbaDiena = d.dayOfWeek() <= 5;
        // every month's first and last day has documents, a weekend's too: a period's edge left out
        // shows
        const bool malas = d.day() == 1 || d.addDays(1).day() == 1;
        for (int i = 0; i < nodalas.size(); ++i) {
            const int n = nodalas[i];
            if (d.dayOfWeek() == 1) {
                QList<int> kas = nodalasPreces(n);
                // The start is drawn so that a full run of 20 fits: with 200 goods it lies between
                // 0 and 179. The list has to be longer than the run, or the bound would not be
                // positive.
                kas = kas.mid(int(rng.bounded(quint32(kas.size() - 20))), 20);
                sanemsana(n, d, kas, false);
                parvietosana(n, nodalas[(i + 1) % nodalas.size()], d);
            }
            if (darbaDiena || aktuDienas.contains(d) || malas) pardosana(n, d);
            // Mondays had their receipt and transfer above, so a month's edge falling on a Monday
            // does not get a second set.
            if (malas && d.dayOfWeek() != 1) {
                QList<int> kas = nodalasPreces(n);
                sanemsana(n, d, kas.mid(int(rng.bounded(quint32(kas.size() - 10))), 10), false);
                if (i == 0) atgriezsana(n, d);
                if (i == 1) parvietosana(n, nodalas[0], d);
            }
            if (d.dayOfWeek() == 3) pasutijums(n, d);
            if (d.day() == 20) atgriezsana(n, d);
            if (d == QDate(2026, 2, 2) && i == 0) parcenosana(n, d);
            if (d == QDate(2026, 3, 20) && i == 1) akcija(n, d);
            if (aktuDienas.contains(d)) {
                // The receipts and sales above come before the count on purpose. Both orders on
                // one day must give the same balance, because the date alone decides what a count
                // covers.
                akts(n, d);
                // after the count, on its day, goods still leave: they are in the count already
                pardosana(n, d);
                parvietosana(n, nodalas[(i + 2) % nodalas.size()], d);
            }
        }
    }
    commit();
    // Runs after the daily documents, as its updates reach only rows already present, and before
    // the payments, which then meet waybills with empty fields.
    nekartigi();
    // money: some buyers pay part of what they owe, a supplier is paid in part
    for (int i = 0; i < 40; ++i)
        maksajums(klienti[i], 2, 20 + i * 7.13, QDate(2026, 2, 10 + i % 15));
    for (int i = 0; i < 5; ++i)
        maksajums(piegadataji[i], 1, 500 + i * 111.11, QDate(2026, 3, 5 + i));
    commit();
    // Comes last, because it looks for waybills that the payments above left unpaid.
    izraksts(QDate(2026, 3, 25));
}

namespace {
// The VAT rates of one document, line by line.
constexpr double likmes[] = {21, 12, 5, 0};
// A quantity in thousandths and a price in fractions of a cent.
double tukstosdalas(QRandomGenerator& r, double no, int lidz) {
    // The upper bound of the whole part is exclusive: no = 40 and lidz = 60 give 40.000 to 99.999.
    return no + r.bounded(lidz) + r.bounded(1000) / 1000.0;
}
double cena(QRandomGenerator& r, double no, int centi) {
    // Steps of 0.0001: no = 0.5 and centi = 2000 give 0.5000 to 20.4999.
    return no + r.bounded(centi * 100) / 10000.0;
}
} // namespace

void Firma::nekartigi() {
    // discounts and VAT rates left empty as an import or an old workstation leaves them; the lines'
    // own triggers keep the totals and the ledger
    for (const char* sql : {"UPDATE O_PRECE SET ATLAIDE = NULL WHERE ATLAIDE = 0 AND MOD(ISN, 2) = 0",
                            "UPDATE O_PRCOUT SET PIECENOJ = NULL WHERE PIECENOJ = 0 AND MOD(ISN, 2) = 0",
                            "UPDATE O_PRCOUT SET NODOKLIS = NULL WHERE NODOKLIS = 0 AND MOD(ISN, 3) = 0",
                            "UPDATE O_ATGPRC SET PIECENOJ = NULL WHERE PIECENOJ = 0 AND MOD(ISN, 2) = 0",
                            "UPDATE O_ATGPRC SET NODOKLIS = NULL WHERE NODOKLIS = 0"})
        izpildit(QString::fromLatin1(sql), {});
    // an agent whose row was removed while its waybills stay: they are still sold, to their clients
    const int agents = ievietot(QStringLiteral("INSERT INTO N_AGENTS (GNOS) VALUES ('Aģents X')"));
    // Every seventh key gets the agent before the row is deleted, which leaves those waybills
    // pointing at a key that no longer exists.
    izpildit(QStringLiteral("UPDATE O_PAVOUT SET ISAGENTS = :A WHERE MOD(ISN, 7) = 0"), {{"A", agents}});
    izpildit(QStringLiteral("DELETE FROM N_AGENTS WHERE ISN = :A"), {{"A", agents}});
    // waybills without an approval flag, as an old import left them: they count as approved
    izpildit(QStringLiteral("UPDATE O_PAVOUT SET NELEGALIZ = NULL WHERE MOD(ISN, 5) = 0"));
    commit();
}

// Raises the price of the department's first 20 goods by a tenth, effective at once.
void Firma::parcenosana(int nodala, const QDate& d) {
    ParcenGalva g;
    g.DATUMS = d;
    g.NR_PAVADZ = QStringLiteral("PC-%1").arg(++numurs);
    g.ISNODALA = nodala;
    g.PZ_VEIDS = 0;
    // The parameter d hides the member of the same name, hence this->d here and in the other
    // document methods that take a date called d.
    const int akts = SaglabatGalvu(c(), g, this->d.LietotajaDati());
    for (int p : nodalasPreces(nodala).mid(0, 20)) {
        ParcenRinda r;
        r.ISPRECE = p;
        r.KADA_CENA = 1;
        r.DAUDZUMS = 1;
        r.NODOKLIS = 21;
        r.CENA_NO = pardCenas[p];
        r.CENA_UZ = core::roundMoney(pardCenas[p] * 1.1);
        QString kluda;
        // A failed ASSERT leaves only this method; the caller goes on with the next document.
        ASSERT_EQ(InsertInParcenosana(c(), this->d.LietotajaDati(), this->d.FirmasDati(), r, akts, true, {},
                                      &kluda),
                  1)
            << kluda.toStdString();
        // The mirror is kept per goods item, not per department, so the next repricing of this
        // item starts from the new price in whichever department it is made.
        pardCenas[p] = r.CENA_UZ;
    }
    commit();
}

// A price reduction of a fifth with a start and an end. The document is stored and committed
// first, then ParcenotAkciju is run for its start day and must succeed.
void Firma::akcija(int nodala, const QDate& no) {
    ParcenGalva g;
    g.DATUMS = no;
    g.NR_PAVADZ = QStringLiteral("AK-%1").arg(++numurs);
    g.ISNODALA = nodala;
    g.PZ_VEIDS = 1;
    g.AKCIJA_NO = no;
    // From 20 March this lasts to 20 May, beyond the generated period, so the reduction is still
    // running on the last day.
    g.AKCIJA_LIDZ = no.addMonths(2);
    const int akts = SaglabatGalvu(c(), g, this->d.LietotajaDati());
    // goods the repricing left alone
    for (int p : nodalasPreces(nodala).mid(30, 10)) {
        ParcenRinda r;
        r.ISPRECE = p;
        r.KADA_CENA = 1;
        r.DAUDZUMS = 1;
        r.NODOKLIS = 21;
        r.CENA_NO = pardCenas[p];
        r.CENA_UZ = core::roundMoney(pardCenas[p] * 0.8);
        QString kluda;
        ASSERT_EQ(InsertInParcenosana(c(), d.LietotajaDati(), d.FirmasDati(), r, akts, true, {}, &kluda), 1)
            << kluda.toStdString();
        pardCenas[p] = r.CENA_UZ;
    }
    commit();
    ASSERT_TRUE(AkcijuParcenosana(c(), d.LietotajaDati(), d.FirmasDati(), no, {}).ParcenotAkciju(akts, 1));
    commit();
}

// Stores a three-line buyer's order and has a waybill made from it, so part of the sales arise by
// this route and not through pardosana.
void Firma::pasutijums(int nodala, const QDate& d) {
    const QList<int> kas = nodalasPreces(nodala);
    TO_paspavTable w(c(), this->d.LietotajaDati());
    w.ISKLIENT = klienti[int(rng.bounded(quint32(klienti.size())))];
    w.ISNODALA = nodala;
    w.DATUMS = d;
    w.PIEGADPIRCEJS = 2;
    w.NR_PAVADZ = QStringLiteral("O-%1").arg(++numurs);
    w.O_PASPAVInsert();
    for (int i = 0; i < 3; ++i) {
        w.ISPRECE = kas[int(rng.bounded(quint32(kas.size())))];
        // The approved quantity equals the ordered one, 1 to 3 whole pieces.
        w.DAUDZUMS = w.APSTIPRIN_DAUDZ = 1 + rng.bounded(3);
        w.CENA = 1 + rng.bounded(2000) / 100.0;
        w.NODOKLIS = 21;
        w.O_PASPRCInsert();
    }
    w.Saglabat();
    IzrakstPZParametri p;
    // The order is handed over by key alone, so it has to be saved before MakeIzrakstPZ is called.
    p.pasutijums = w.ISPASPAV;
    p.kluss = true;
    const IzrakstPZIznakums r = MakeIzrakstPZ(c(), this->d.LietotajaDati(), p, {});
    ASSERT_FALSE(r.atteikts);
    commit();
}

// Builds a bank statement as XML and takes it through reading, matching and posting. skaits counts
// the entries written, and both the lines read and the payments posted have to equal it.
void Firma::izraksts(const QDate& d) {
    // each of ten buyers pays the total of its oldest unpaid waybill, naming it
    QString ieraksti;
    int skaits = 0;
    // generet gives single payments to buyers 0 to 39; starting at 45 keeps these ten apart from
    // them.
    for (int k : klienti.mid(45, 10)) {
        db::Query q(c(),
                    QStringLiteral("SELECT FIRST 1 NR_PAVADZ, KOPSUMMA FROM O_PAVOUT WHERE ISKLIENT = :K "
                                   "AND COALESCE(APMAKS_SUM, 0) < KOPSUMMA ORDER BY DATUMS, ISN"));
        q.setParam(u"K", k);
        q.open();
        // A buyer with nothing unpaid adds no entry and is not counted.
        if (q.eof()) continue;
        // The client key padded to seven digits keeps the number distinct for each buyer: key 52
        // ends in 0000052. The same text goes into the client's row and into the entry.
        const QString regNr = QStringLiteral("4000%1").arg(k, 7, 10, QLatin1Char('0'));
        izpildit(QStringLiteral("UPDATE N_KLIENT SET REGNR = :R WHERE ISN = :K"), {{"R", regNr}, {"K", k}});
        const QString summa = QString::number(core::roundMoney(q.field(1).asDouble()), 'f', 2);
        // %1 occurs twice and both places take the sum. The registration and document numbers are
        // filled in by one last call, so a percent sign in the document number is not taken for a
        // placeholder.
        ieraksti +=
            QStringLiteral(
                "<Ntry><Amt Ccy=\"EUR\">%1</Amt><CdtDbtInd>CRDT</CdtDbtInd><Sts>BOOK</Sts><BookgDt><Dt>%2"
                "</Dt></BookgDt><AcctSvcrRef>B%3</AcctSvcrRef><NtryDtls><TxDtls><AmtDtls><TxAmt><Amt "
                "Ccy=\"EUR\">%1</Amt></TxAmt></AmtDtls><RltdPties><Dbtr><Nm>Klients</Nm><Id><OrgId><Othr>"
                "<Id>%4</Id></Othr></OrgId></Id></Dbtr></RltdPties><RmtInf><Ustrd>Rēķins %5</Ustrd>"
                "</RmtInf></TxDtls></NtryDtls></Ntry>")
                .arg(summa, d.toString(Qt::ISODate))
                .arg(k)
                .arg(regNr, q.field(0).asString());
        ++skaits;
    }
    // The registration numbers are committed before the statement is matched against the clients.
    commit();
    const QByteArray fails =
        QStringLiteral(
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Document "
            "xmlns=\"urn:iso:std:iso:20022:tech:xsd:camt.053.001.02\"><BkToCstmrStmt><GrpHdr><MsgId>S-1"
            "</MsgId><CreDtTm>%1T08:00:00</CreDtTm></GrpHdr><Stmt><Id>1</Id><Acct><Id><IBAN>"
            "LV55HABA0551099999999</IBAN></Id></Acct>%2</Stmt></BkToCstmrStmt></Document>\n")
            .arg(d.toString(Qt::ISODate), ieraksti)
            .toUtf8();
    IzrakstaNolasijums n = LasitIzrakstu(IzrakstaFormats::ISO, fails, {}, QStringLiteral("izraksts.xml"));
    ASSERT_EQ(n.kluda, QString());
    ASSERT_EQ(n.rindas.size(), skaits);
    SaskanotIzrakstu(c(), n.rindas, {});
    GramatosanasVide v;
    v.nodala = nodalas[0];
    // Questions asked during posting are answered yes, so the run needs nobody at the screen.
    v.jautat = [](const QString&) { return true; };
    v.lietotajs = this->d.LietotajaVards;
    const GramatosanasRezultats r = GramatotIzrakstu(c(), this->d, n.rindas, v);
    ASSERT_EQ(r.gramatotas, skaits);
    commit();
}

// puse is 1 for money paid to a supplier and 2 for money received from a buyer, the same sides
// that lasit uses in its keys.
void Firma::maksajums(int klients, int puse, double summa, const QDate& d) {
    Apmaksa a;
    a.klients = klients;
    a.nodala = nodalas[0];
    a.veids = 1;
    a.datums = d;
    a.dok = QStringLiteral("M-%1").arg(++numurs);
    a.summa = summa;
    a.puse = puse;
    SaglabatJaunuApmaksu(c(), this->d.LietotajaDati(), a, SaglabasRezims::VisiDokumenti, {}, false, {});
}

// A receipt from a random supplier, one line per goods item in kas. Opening lines bring 40 to just
// under 100 units and later ones 5 to just under 35, so stock begins well filled.
void Firma::sanemsana(int nodala, const QDate& d, const QList<int>& kas, bool sakums) {
    TO_preceTable w(c(), this->d.LietotajaDati(), this->d.FirmasDati());
    w.ISKLIENT = piegadataji[int(rng.bounded(quint32(piegadataji.size())))];
    w.ISNODALA = nodala;
    w.DAT_SANEM = d;
    w.DAT_PAVADZ = d;
    w.APM_LIDZ = d.addDays(14);
    w.NR_PAVADZ = QStringLiteral("S-%1").arg(++numurs);
    w.O_PAVADZInsert();
    int i = 0;
    for (int p : kas) {
        w.ISPRECE = p;
        w.DAUDZUMS = sakums ? tukstosdalas(rng, 40, 60) : tukstosdalas(rng, 5, 30);
        w.CENA = cena(rng, 0.5, 2000);
        // Discounts repeat every three lines and VAT rates every four, so twelve lines cover all
        // pairs. i is advanced in the rate's index, after the discount was chosen, so both belong
        // to the same line number.
        w.ATLAIDE = i % 3 == 1 ? -5 : i % 3 == 2 ? -12.5 : 0;
        w.NODOKLIS = likmes[i++ % 4];
        w.O_PRECEInsert();
    }
    w.Saglabat();
}

// A six-line sale to a random buyer. Goods are drawn with repetition, so one item can stand on two
// lines of the same waybill.
void Firma::pardosana(int nodala, const QDate& d) {
    const QList<int> kas = nodalasPreces(nodala);
    TO_prcoutTable w(c(), this->d.LietotajaDati());
    w.ISKLIENT = klienti[int(rng.bounded(quint32(klienti.size())))];
    w.ISNODALA = nodala;
    w.DATUMS = d;
    w.APM_LIDZ = d.addDays(10);
    w.NR_PAVADZ = QStringLiteral("P-%1").arg(++numurs);
    w.KustetAtlikumu = true;
    w.O_PAVOUTInsert();
    for (int i = 0; i < 6; ++i) {
        w.ISPRECE = kas[int(rng.bounded(quint32(kas.size())))];
        w.DAUDZUMS = tukstosdalas(rng, 1, 4);
        w.CENA = cena(rng, 1, 3000);
        w.ATLAIDE = i % 3 == 1 ? -10 : i % 3 == 2 ? 5 : 0;
        w.NODOKLIS = likmes[i % 4];
        // The cost is set at 70% of the undiscounted price and is not looked up from the receipts.
        w.IEP_CENA = w.CENA * 0.7;
        w.O_PRCOUTInsert();
    }
    w.Saglabat();
}

// One document moves five lines out of no and into uz. The goods come from the sender's list, so
// the receiver can end up with goods outside its own list.
void Firma::parvietosana(int no, int uz, const QDate& d) {
    const QList<int> kas = nodalasPreces(no);
    TO_parpavTable w(c(), this->d.LietotajaDati());
    w.ISNODALANO = no;
    w.ISNODALAUZ = uz;
    w.DATUMS = d;
    w.NR_PAVADZ = QStringLiteral("N-%1").arg(++numurs);
    w.KustetAtlikumu = true;
    w.O_PARPAVInsert();
    for (int i = 0; i < 5; ++i) {
        w.ISPRECE = kas[int(rng.bounded(quint32(kas.size())))];
        w.DAUDZUMS = tukstosdalas(rng, 1, 5);
        w.CENA = cena(rng, 1, 1000);
        w.O_PARPRCInsert();
    }
    w.Saglabat();
}

// Two documents at a time: FROM_WHAT 1 goes back to a supplier and takes stock out, FROM_WHAT 2
// comes from a buyer and brings stock in.
void Firma::atgriezsana(int nodala, const QDate& d) {
    const QList<int> kas = nodalasPreces(nodala);
    for (int noKa : {1, 2}) {
        TO_atgpavTable w(c(), this->d.LietotajaDati());
        w.ISKLIENT = noKa == 1 ? piegadataji[int(rng.bounded(quint32(piegadataji.size())))]
                               : klienti[int(rng.bounded(quint32(klienti.size())))];
        w.ISNODALA = nodala;
        w.DATUMS = d;
        w.FROM_WHAT = noKa;
        w.NR_PAVADZ = QStringLiteral("A-%1").arg(++numurs);
        w.KustetAtlikumu = true;
        w.O_ATGPAVInsert();
        for (int i = 0; i < 3; ++i) {
            w.ISPRECE = kas[int(rng.bounded(quint32(kas.size())))];
            w.DAUDZUMS = tukstosdalas(rng, 1, 3);
            w.CENA = cena(rng, 1, 1000);
            w.PIECENOJ = i == 1 ? -5 : 0;
            w.IEP_CENA = w.CENA;
            // The document number shifts the start of the rates, so three-line documents reach all
            // four over time. Number 1 gives 12, 5, 0 and number 2 gives 5, 0, 21.
            w.NODOKLIS = likmes[(i + numurs) % 4];
            w.O_ATGPRCInsert();
        }
        w.Saglabat();
    }
}

// Counts 30 consecutive goods of the department. Those left out get no new starting point, and
// their balance keeps running from an earlier count or from the opening receipt.
void Firma::akts(int nodala, const QDate& d) {
    atlikumi::AktaGalva g;
    g.nodala = nodala;
    g.datums = d;
    g.nr = QStringLiteral("INV-%1").arg(++numurs);
    const int isn = atlikumi::SaglabatGalvu(c(), this->d.LietotajaDati(), g, std::nullopt, {}, true);
    const atlikumi::AktaInfo a = atlikumi::LasitAktu(c(), isn);
    QList<int> kas = nodalasPreces(nodala);
    kas = kas.mid(int(rng.bounded(quint32(kas.size() - 30))), 30);
    for (int p : kas) {
        atlikumi::AktaRinda r;
        r.akts = isn;
        r.prece = p;
        // Whole pieces from 0 to 59, unrelated to the stock on the books. A drawn 0 is a valid
        // count and restarts the balance at zero.
        r.daudzums = rng.bounded(60);
        r.pardCena = 2;
        r.iepCena = 1;
        atlikumi::SaglabatRindu(c(), this->d.LietotajaDati(), this->d.FirmasDati(), a, r, true);
    }
    commit();
}

void LoguFirma::TearDown() {
    // Destroying the main form may delete some of these windows as well. A QPointer turns null
    // when that happens, and deleting null does nothing, so no window is deleted twice.
    QList<QPointer<QWidget>> logi;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != forma.get()) logi << w;
    forma.reset();
    // The session points at the member d, so it is cleared once the form is gone and while d still
    // exists.
    UzstaditProgrammasSesiju(nullptr);
    for (QPointer<QWidget>& w : logi)
        delete w.data();
    klerks.reset();
    Firma::TearDown();
}

// Opens a window by its menu path. The main form is built on the first call and reused afterwards,
// so tests that open no window do not pay for it.
QWidget* LoguFirma::atvertLogu(const QStringList& cels) {
    if (!forma) {
        // The settings file and the session are put in place before the form is constructed, so
        // that its constructor already finds them.
        reg::setFile(tmp.file(QStringLiteral("reg.ini")));
        testlib::useTestFont();
        klerks = std::make_unique<testlib::WindowDriver>();
        UzstaditProgrammasSesiju(&d);
        forma = std::make_unique<TMainForm>(nullptr);
        testlib::showAndSettle(forma.get());
    }
    QWidget* w = klerks->openFromMenu(forma->MainMenu1, cels);
    // A path that opens nothing gives null, which is passed on for the test to check. The caller
    // does not delete the window: TearDown removes the top-level ones.
    if (w) testlib::showAndSettle(w);
    return w;
}

} // namespace saskana
