// The hub's sales and gross-profit files, the sales report with quantity and weight and the sales and
// returns by goods window on the shared report data set (bench_reportdata), each beside bare SQL reading
// the same rows. For the files only (rolled back at the end, after the report and the window) the sales
// get 20 agents and the current stock 100,000 rows: 5,000 goods in each of the 20 departments.
// bench_report_clients [database [name part]]: with a name part only the lines whose name holds it run.
#include "../reportdata/ReportData.h"
#include "common/stock/Cenas.h"
#include "platform/core/Clock.h"
#include "platform/core/NumberFormat.h"
#include "platform/db/DataSetModel.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/Grid.h"
#include "reports/atskzovade/AtskZovadeKlientuFaili.h"
#include "reports/goods/PrRealizDaudzSvarsSumForm.h"
#include "reports/goods/RealizUnAtgrPaPreceForm.h"

#include <QDateEdit>
#include <QDateTime>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <array>
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

namespace {

constexpr int reizes = 3;

int lasit(db::Connection& c, const QString& sql, const QDate& no, const QDate& lidz) {
    db::Query q(c, sql);
    if (sql.contains(QLatin1String(":DAT_NO"))) q.setParam(u"DAT_NO", QDateTime(no, QTime(0, 0)));
    if (sql.contains(QLatin1String(":DAT_LIDZ"))) q.setParam(u"DAT_LIDZ", QDateTime(lidz, QTime(0, 0)));
    int n = 0;
    for (q.open(); !q.eof(); q.next())
        ++n;
    return n;
}

int lasitVisus(db::Connection& c, const QStringList& sql, const QDate& no, const QDate& lidz) {
    int n = 0;
    for (const QString& s : sql)
        n += lasit(c, s, no, lidz);
    return n;
}

void izdrukat(const char* nosaukums, const AbuLaiki& l, const int& rindas) {
    std::printf(
        "%s: %.0f / %.0f ms (min / median); bare reads (%d rows) %.0f / %.0f ms; ratio of medians %.2f "
        "(target at most 2)\n",
        nosaukums, l.minA, l.medA, rindas, l.minB, l.medB, l.medA / l.medB);
}

// Times the file against its bare reads and prints the line, when the name filter lets it run.
void salidzinat(const char* nosaukums, const std::function<void()>& fails,
                const std::function<int()>& lasijumi) {
    if (!ietvert(nosaukums)) return;
    int rindas = 0;
    izdrukat(nosaukums, laiki(reizes, fails, [&] { rindas = lasijumi(); }), rindas);
}

// The sums of columns `no` .. `no` + `n` - 1 over every row of a statement of the period, and how many rows.
std::pair<std::vector<double>, int> summas(db::Connection& c, const QString& sql, int no, int n,
                                           const QDate& dNo, const QDate& dLidz) {
    std::vector<double> r(size_t(n), 0.0);
    db::Query q(c, sql);
    q.setParam(u"DAT_NO", QDateTime(dNo, QTime(0, 0)));
    q.setParam(u"DAT_LIDZ", QDateTime(dLidz, QTime(0, 0)));
    int rindas = 0;
    for (q.open(); !q.eof(); q.next(), ++rindas)
        for (int i = 0; i < n; ++i)
            r[size_t(i)] += q.field(no + i).asDouble();
    return {r, rindas};
}

// The bytes of the files a report wrote, read once, so a bare side can write as much as the report does.
std::vector<QByteArray> failuBaiti(const QStringList& faili) {
    std::vector<QByteArray> b;
    for (const QString& f : faili) {
        QFile in(f);
        if (!in.open(QIODevice::ReadOnly)) throw std::runtime_error("cannot read " + f.toStdString());
        b.push_back(in.readAll());
    }
    return b;
}

// Writes the bytes into files of their own beside the report's, each put in place only when whole and
// on the disk, as a report's file must be.
void rakstitBaitus(const std::vector<QByteArray>& baiti, const QStringList& faili) {
    for (size_t i = 0; i < baiti.size(); ++i) {
        QSaveFile f(faili[qsizetype(i)] + QStringLiteral(".bare"));
        if (!f.open(QIODevice::WriteOnly) || f.write(baiti[i]) != baiti[i].size() || !f.commit())
            throw std::runtime_error("the bare cannot write its file");
    }
}

// A file timed against a statement written by hand whose sums of its figures equal those of the
// report's own statement (checked once before the timing); the bare side also writes the bytes of
// the files the report writes, synced and put in place as the report's are.
void salidzinatArRoku(const char* nosaukums, const std::function<QStringList()>& fails, db::Connection& c,
                      const QString& formasSql, int formasNo, const QString& bareSql, int bareNo, int n,
                      const QDate& dNo, const QDate& dLidz) {
    if (!ietvert(nosaukums)) return;
    const std::vector<double> musu = summas(c, formasSql, formasNo, n, dNo, dLidz).first;
    const std::vector<double> pa = summas(c, bareSql, bareNo, n, dNo, dLidz).first;
    for (size_t i = 0; i < musu.size(); ++i)
        if (std::abs(musu[i] - pa[i]) > 1e-6 * std::max(1.0, std::abs(musu[i])))
            throw std::runtime_error(std::string(nosaukums) + ": the bare sums differ from the report's");
    const QStringList faili = fails();
    const std::vector<QByteArray> baiti = failuBaiti(faili);
    qint64 kopa = 0;
    for (const QByteArray& b : baiti)
        kopa += b.size();
    int rindas = 0;
    const AbuLaiki l = laiki(
        reizes, [&] { fails(); },
        [&] {
            rindas = summas(c, bareSql, bareNo, n, dNo, dLidz).second;
            rakstitBaitus(baiti, faili);
        });
    for (const QString& f : faili)
        QFile::remove(f + QStringLiteral(".bare"));
    // the report's files as the last round wrote them are the bytes the bare wrote
    if (failuBaiti(faili) != baiti) throw std::runtime_error(std::string(nosaukums) + ": the files changed");
    std::printf("(bare by hand writes the files' %.0f MB too) ", double(kopa) / 1e6);
    // what the file adds to its own statement: the statement read alone, in turn with the bare side
    const auto [pasa, bare2] = medianas(
        reizes, [&] { summas(c, formasSql, formasNo, n, dNo, dLidz); },
        [&] { summas(c, bareSql, bareNo, n, dNo, dLidz); });
    std::printf("(bare by hand, the same sums; the report's own statement alone %.0f ms against %.0f) ", pasa,
                bare2);
    izdrukat(nosaukums, l, rindas);
}

// The month's sales lines summed by goods and client keys (and agent), unsorted, with the amount
// without VAT the files show.
QString pardosanaPaKlientiem(bool agenti) {
    return QStringLiteral(
               "SELECT %1L.ISPRECE, H.ISKLIENT, SUM(L.DAUDZUMS), SUM(L.CENA * (1 + COALESCE(L.PIECENOJ, 0) / "
               "100) * L.DAUDZUMS * (1.00 + COALESCE(L.SKONTO_ATL, 0) / 100.00)) FROM O_PAVOUT H JOIN "
               "O_PRCOUT L ON L.ISPAVOUT = H.ISN WHERE H.DATUMS BETWEEN :DAT_NO AND :DAT_LIDZ AND "
               "H.ISKLIENT IN (SELECT ISN FROM N_KLIENT) AND L.ISPRECE IN (SELECT P.ISN FROM N_KLPREC P "
               "JOIN N_PRGRUP G ON G.ISN = P.ISPRGRUPA)%2 GROUP BY %3")
        .arg(agenti ? QStringLiteral("H.ISAGENTS, ") : QString(),
             agenti ? QStringLiteral(" AND H.ISAGENTS IN (SELECT ISN FROM N_AGENTS)") : QString(),
             agenti ? QStringLiteral("1, 2, 3") : QStringLiteral("1, 2"));
}

// The sales-and-returns window's figures by hand: per client, unit and goods item the quantities and
// amounts of sales and returns, the goods and the client rows named once each, then every cell's text.
struct LogaBare {
    QHash<QPair<qint64, qint64>, QHash<qint64, double>> izrakstits;
    QHash<qint64, QHash<qint64, double>> atgriezts;
    QHash<QPair<qint64, qint64>, double> pardots, atgrieztsSumma;
    std::vector<std::pair<QPair<qint64, qint64>, QString>> klienti;
    std::vector<QString> vienibas; // each row's structural unit by name, empty for none
    std::vector<qint64> preces;
    int rindas = 0;
    std::vector<QString> teksti; // the cells of the last row made, so they are kept as a grid keeps one
    static QString teksts(double v) {
        return v == 0 ? QStringLiteral("0") : core::shortestText(v, core::decimalSeparator());
    }
    QString suna(qint64 klients, qint64 vieniba, const QString& lauks) const {
        const qint64 prece = lauks.mid(lauks.indexOf(QLatin1Char('_')) + 1).toLongLong();
        const double i = izrakstits.value({klients, vieniba}).value(prece),
                     a = atgriezts.value(klients).value(prece);
        return teksts(lauks.startsWith(QLatin1String("IZR_"))    ? i
                      : lauks.startsWith(QLatin1String("ATGR_")) ? a
                                                                 : a - i);
    }
    // Every row's cells: the client, the unit, the two amounts and three per goods item.
    int sunas() {
        int n = 0;
        for (size_t j = 0; j < klienti.size(); ++j) {
            const auto& [k, vards] = klienti[j];
            teksti.clear();
            teksti.push_back(vards);
            teksti.push_back(vienibas[j]);
            teksti.push_back(core::formatFloat(u"0.00", pardots.value(k)));
            teksti.push_back(core::formatFloat(u"0.00", atgrieztsSumma.value(k)));
            const QHash<qint64, double> tuksa;
            const auto iz = izrakstits.constFind(k);
            const auto at = atgriezts.constFind(k.first);
            const QHash<qint64, double>& izr = iz == izrakstits.cend() ? tuksa : *iz;
            const QHash<qint64, double>& atg = at == atgriezts.cend() ? tuksa : *at;
            for (const qint64 p : preces) {
                const double i = izr.value(p), a = atg.value(p);
                teksti.push_back(teksts(i));
                teksti.push_back(teksts(a));
                teksti.push_back(teksts(a - i));
            }
            n += int(teksti.size());
        }
        return n;
    }
};

// What a view could show of the bare: a minimal table model over its rows, each cell's text made when
// the view asks for it (Qt::DisplayRole), as the bare's loop makes it: the row's client, unit and two
// amounts, then the goods items' three figures by the row's figures looked up by their keys.
class LogaBareModelis : public QAbstractTableModel {
public:
    explicit LogaBareModelis(const LogaBare& b) : m_b(b) {}
    int rowCount(const QModelIndex& = {}) const override { return int(m_b.klienti.size()); }
    int columnCount(const QModelIndex& = {}) const override { return 4 + 3 * int(m_b.preces.size()); }
    QVariant data(const QModelIndex& i, int role) const override {
        if (role != Qt::DisplayRole || !i.isValid()) return {};
        const auto& [k, vards] = m_b.klienti[size_t(i.row())];
        switch (i.column()) {
        case 0:
            return vards;
        case 1:
            return m_b.vienibas[size_t(i.row())];
        case 2:
            return core::formatFloat(u"0.00", m_b.pardots.value(k));
        case 3:
            return core::formatFloat(u"0.00", m_b.atgrieztsSumma.value(k));
        default:
            break;
        }
        const qint64 p = m_b.preces[size_t((i.column() - 4) / 3)];
        const auto iz = m_b.izrakstits.constFind(k);
        const auto at = m_b.atgriezts.constFind(k.first);
        const double izr = iz == m_b.izrakstits.cend() ? 0 : iz->value(p),
                     atg = at == m_b.atgriezts.cend() ? 0 : at->value(p);
        const int veids = (i.column() - 4) % 3;
        return LogaBare::teksts(veids == 0 ? izr : veids == 1 ? atg : atg - izr);
    }

private:
    const LogaBare& m_b;
};

LogaBare logaBare(db::Connection& c, const QDate& no, const QDate& lidz) {
    LogaBare b;
    const auto atvert = [&](db::Query& q) {
        q.setParam(u"DAT_NO", QDateTime(no, QTime(0, 0)));
        q.setParam(u"DAT_LIDZ", QDateTime(lidz, QTime(0, 0)));
        q.open();
    };
    for (const bool atg : {false, true}) {
        db::Query q(
            c, atg ? QStringLiteral("SELECT H.ISKLIENT, COALESCE(H.ISKLSTRV, 0), L.ISPRECE, "
                                    "SUM(L.DAUDZUMS), SUM(L.CENA * L.DAUDZUMS * (1 + COALESCE(L.PIECENOJ, "
                                    "0) / 100.00)) FROM O_ATGPAV H JOIN O_ATGPRC L ON L.ISATGPAV = H.ISN "
                                    "WHERE H.DATUMS BETWEEN :DAT_NO AND :DAT_LIDZ GROUP BY 1, 2, 3")
                   : QStringLiteral("SELECT H.ISKLIENT, COALESCE(H.ISKLSTRV, 0), L.ISPRECE, "
                                    "SUM(L.DAUDZUMS), SUM(L.CENA * L.DAUDZUMS * (1 + COALESCE(L.PIECENOJ, "
                                    "0) / 100.00) * (1 + COALESCE(L.SKONTO_ATL, 0) / 100.00)) FROM "
                                    "O_PAVOUT H JOIN O_PRCOUT L ON L.ISPAVOUT = H.ISN WHERE H.DATUMS "
                                    "BETWEEN :DAT_NO AND :DAT_LIDZ GROUP BY 1, 2, 3"));
        for (atvert(q); !q.eof(); q.next(), ++b.rindas) {
            const QPair<qint64, qint64> k{q.field(0).asInt64(), q.field(1).asInt64()};
            if (atg) {
                b.atgriezts[k.first][q.field(2).asInt64()] += q.field(3).asDouble();
                b.atgrieztsSumma[k] += q.field(4).asDouble();
            } else {
                b.izrakstits[k][q.field(2).asInt64()] += q.field(3).asDouble();
                b.pardots[k] += q.field(4).asDouble();
            }
        }
    }
    db::Query p(c,
                QStringLiteral("SELECT K.ISN, K.GNOS FROM (SELECT L.ISPRECE FROM O_PAVOUT H JOIN O_PRCOUT L "
                               "ON L.ISPAVOUT = H.ISN WHERE H.DATUMS BETWEEN :DAT_NO AND :DAT_LIDZ UNION "
                               "SELECT L.ISPRECE FROM O_ATGPAV H JOIN O_ATGPRC L ON L.ISATGPAV = H.ISN WHERE "
                               "H.DATUMS BETWEEN :DAT_NO AND :DAT_LIDZ) S JOIN N_KLPREC K ON K.ISN = "
                               "S.ISPRECE ORDER BY K.GNOS, K.ISN"));
    for (atvert(p); !p.eof(); p.next(), ++b.rindas)
        b.preces.push_back(p.field(0).asInt64());
    db::Query k(
        c, QStringLiteral("SELECT C.GNOS, S.ISKLIENT, S.ISKLSTRV, U.GNOS FROM (SELECT ISKLIENT, "
                          "COALESCE(ISKLSTRV, 0) ISKLSTRV FROM O_PAVOUT WHERE DATUMS BETWEEN :DAT_NO AND "
                          ":DAT_LIDZ UNION SELECT ISKLIENT, COALESCE(ISKLSTRV, 0) FROM O_ATGPAV WHERE "
                          "DATUMS BETWEEN :DAT_NO AND :DAT_LIDZ) S JOIN N_KLIENT C ON C.ISN = S.ISKLIENT "
                          "LEFT JOIN N_KL_STRV U ON U.ISN = S.ISKLSTRV ORDER BY C.GNOS, U.GNOS, 2, 3"));
    for (atvert(k); !k.eof(); k.next(), ++b.rindas) {
        b.klienti.push_back({{k.field(1).asInt64(), k.field(2).asInt64()}, k.field(0).asString()});
        b.vienibas.push_back(k.field(3).asString());
    }
    return b;
}

// The departments-with-balances workbook's figures by hand: the period's departments, the current
// balances and the period's sales per goods item and department by keys, the goods named once, and for
// each goods item without sales the last purchase price of the first department (in name order) that
// has one, from the item's newest inflow in the stock ledger.
struct AtlikumuBare {
    double atlikumi = 0, realizacija = 0;
    int rindas = 0;
    std::vector<std::tuple<qint64, qint64, double>> cenas; // goods, department, price
};

AtlikumuBare atlikumuBare(db::Connection& c, const QDate& no, const QDate& lidz) {
    AtlikumuBare b;
    const auto atvert = [&](db::Query& q, bool periods = true) {
        if (periods) {
            q.setParam(u"DAT_NO", QDateTime(no, QTime(0, 0)));
            q.setParam(u"DAT_LIDZ", QDateTime(lidz, QTime(0, 0)));
        }
        q.open();
    };
    std::vector<qint64> nodalas;
    db::Query n(
        c, QStringLiteral(
               "SELECT D.ISN FROM (SELECT ISNODALA N FROM O_PAVADZ WHERE DAT_SANEM BETWEEN :DAT_NO AND "
               ":DAT_LIDZ UNION SELECT ISNODALANO FROM O_PARPAV WHERE DATUMS BETWEEN :DAT_NO AND :DAT_LIDZ "
               "UNION SELECT ISNODALAUZ FROM O_PARPAV WHERE DATUMS BETWEEN :DAT_NO AND :DAT_LIDZ UNION "
               "SELECT ISNODALA FROM O_PRATL_PAV WHERE DATUMS BETWEEN :DAT_NO AND :DAT_LIDZ UNION SELECT "
               "ISNODALA FROM O_ATGPAV WHERE DATUMS BETWEEN :DAT_NO AND :DAT_LIDZ UNION SELECT ISNODALA "
               "FROM O_PAVOUT WHERE DATUMS BETWEEN :DAT_NO AND :DAT_LIDZ) S JOIN N_DEPART D ON D.ISN = "
               "S.N ORDER BY D.GNOS, D.ISN"));
    for (atvert(n); !n.eof(); n.next(), ++b.rindas)
        nodalas.push_back(n.field(0).asInt64());
    QHash<QPair<qint64, qint64>, double> daudzums;
    db::Query r(
        c, QStringLiteral("SELECT L.ISPRECE, H.ISNODALA, SUM(L.DAUDZUMS), SUM(L.CENA * (1 + "
                          "COALESCE(L.PIECENOJ, 0) / 100) * L.DAUDZUMS) FROM O_PAVOUT H JOIN O_PRCOUT L "
                          "ON L.ISPAVOUT = H.ISN WHERE H.DATUMS BETWEEN :DAT_NO AND :DAT_LIDZ GROUP BY 1, "
                          "2"));
    for (atvert(r); !r.eof(); r.next(), ++b.rindas) {
        daudzums[{r.field(0).asInt64(), r.field(1).asInt64()}] += r.field(2).asDouble();
        b.realizacija += r.field(3).asDouble();
    }
    QHash<qint64, double> pardots; // per goods item, in the departments of its stock rows
    db::Query a(c, QStringLiteral("SELECT T.ISPRECE, T.ISNODALA, SUM(T.ATLIKUMS) FROM O_TEKATLIK T JOIN "
                                  "N_DEPART D ON D.ISN = T.ISNODALA GROUP BY 1, 2"));
    for (atvert(a, false); !a.eof(); a.next(), ++b.rindas) {
        const qint64 prece = a.field(0).asInt64();
        pardots[prece] += daudzums.value({prece, a.field(1).asInt64()});
        b.atlikumi += a.field(2).asDouble();
    }
    db::Query p(c, QStringLiteral("SELECT K.ISN, K.ARTIKULS, K.GNOS, K.PARDCENA1, K.NODOKLIS FROM (SELECT "
                                  "ISPRECE FROM O_TEKATLIK GROUP BY ISPRECE) S JOIN N_KLPREC K ON K.ISN = "
                                  "S.ISPRECE ORDER BY K.ARTIKULS, K.PARDCENA1, K.NODOKLIS, K.ISN"));
    std::vector<qint64> bez;
    for (atvert(p, false); !p.eof(); p.next(), ++b.rindas)
        if (pardots.value(p.field(0).asInt64()) <= 0) bez.push_back(p.field(0).asInt64());
    db::Query cena(c,
                   QStringLiteral("SELECT FIRST 1 K.VEIDS, K.ISRINDA FROM O_KUSTIBAS K WHERE K.ISPRECE = "
                                  ":P AND K.ISNODALA = :N AND K.VEIDS IN (1, 4) AND K.DATUMS < :D ORDER BY "
                                  "K.DATUMS DESC, K.VEIDS, K.ISDOK DESC, K.ISRINDA DESC"));
    db::Query sanemts(
        c, QStringLiteral("SELECT CENA * (1 + COALESCE(ATLAIDE, 0) / 100) FROM O_PRECE WHERE ISN = :R"));
    db::Query parvietots(c, QStringLiteral("SELECT CENA FROM O_PARPRC WHERE ISN = :R"));
    const QDateTime rit(core::today().addDays(1), QTime(0, 0));
    for (const qint64 prece : bez)
        for (const qint64 nodala : nodalas) {
            cena.setParam(u"P", prece);
            cena.setParam(u"N", nodala);
            cena.setParam(u"D", rit);
            cena.open();
            double v = 0;
            if (!cena.eof()) {
                db::Query& q = cena.field(0).asInt() == 1 ? sanemts : parvietots;
                q.setParam(u"R", cena.field(1).asInt64());
                q.open();
                v = q.eof() ? 0 : q.field(0).asDouble();
                q.close();
            }
            cena.close();
            if (v != 0) {
                b.cenas.emplace_back(prece, nodala, v);
                break;
            }
        }
    return b;
}

const char* const kDaudzSvars = "sales with quantity and weight by client, June 2024";
const char* const kLogs = "sales and returns by goods window, June 2024";

} // namespace

int main(int argc, char** argv) {
    return BenchMain(argc, argv, [&] {
        auto dm = atskaisuDati::atvert(argc, argv);
        db::Connection& c = dm->c();
        const atskaisuDati::AtskaisuMape mape(true);
        const QDate jun1(2024, 6, 1), jun30(2024, 6, 30), jan1(2024, 1, 1), dec31(2024, 12, 31);
        BenchAtlase(argc, argv);
        int rindas = 0;
        if (ietvert(kDaudzSvars)) {
            std::unique_ptr<TPrRealizDaudzSvarsSum> f(new TPrRealizDaudzSvarsSum(c));
            f->UzstaditPeriodu(jun1, jun30);
            f->AtskaitesVeids = 1;
            f->QuickRep1.prepare();
            // the report's figures: quantity, gross weight and the two amounts over its rows
            const auto summas = [&](const QString& sql, int no) {
                std::array<double, 4> r{};
                db::Query q(c, sql);
                q.setParam(u"DAT_NO", QDateTime(jun1, QTime(0, 0)));
                q.setParam(u"DAT_LIDZ", QDateTime(jun30, QTime(0, 0)));
                int n = 0;
                for (q.open(); !q.eof(); q.next(), ++n)
                    for (int i = 0; i < 4; ++i)
                        r[size_t(i)] += q.field(no + i).asDouble();
                return std::pair{r, n};
            };
            // by hand: the sales lines of the month summed by client and goods keys, unsorted
            const QString bareSql = QStringLiteral(
                "SELECT H.ISKLIENT, L.ISPRECE, SUM(L.DAUDZUMS), SUM(P.BRUTOSVARS * L.DAUDZUMS), "
                "SUM(L.CENA * L.DAUDZUMS * (1 + COALESCE(L.NODOKLIS, 0) / 100) * (1 + COALESCE(L.PIECENOJ, "
                "0) / 100) * (1.00 + COALESCE(L.SKONTO_ATL, 0) / 100.00)), SUM(L.CENA * L.DAUDZUMS * (1 + "
                "COALESCE(L.PIECENOJ, 0) / 100) * (1.00 + COALESCE(L.SKONTO_ATL, 0) / 100.00)) FROM O_PAVOUT "
                "H "
                "JOIN O_PRCOUT L ON L.ISPAVOUT = H.ISN JOIN N_KLPREC P ON P.ISN = L.ISPRECE WHERE H.ISKLIENT "
                "IN (SELECT ISN FROM N_KLIENT) AND H.DATUMS BETWEEN :DAT_NO AND :DAT_LIDZ GROUP BY 1, 2");
            const auto musu = summas(f->Vaicajums(), 3).first;
            const auto [pa, n] = summas(bareSql, 2);
            for (size_t i = 0; i < 4; ++i)
                if (std::abs(musu[i] - pa[i]) > 1e-6 * std::max(1.0, std::abs(musu[i])))
                    throw std::runtime_error("the bare sums of quantity and weight differ from the report's");
            int lapas = 0;
            const AbuLaiki l = laiki(
                reizes, [&] { lapas = int(f->QuickRep1.prepare().pages.size()); },
                [&] { rindas = summas(bareSql, 2).second; });
            std::printf("(%d pages; bare by hand, the same sums) ", lapas);
            izdrukat(kDaudzSvars, l, rindas);
        }
        if (ietvert(kLogs)) {
            TRealizUnAtgrPaPrece logs(nullptr, dm->d);
            logs.DatumsNo->setDate(jun1);
            logs.DatumsLidz->setDate(jun30);
            int sunas = 0, bareSunas = 0;
            const QAbstractItemModel* m = nullptr;
            LogaBare bare;
            const AbuLaiki l = laiki(
                reizes,
                [&] {
                    logs.VeidotSarakstu();
                    db::DataSet& ds = *logs.qSaraksts;
                    sunas = 0;
                    // every cell's text, as a reader of the whole list takes it from the grid's model
                    const db::DataSetModel* dm = logs.grdSaraksts->dataModel();
                    m = dm;
                    ds.fetchAll();
                    const int rindas = dm->rowCount(), kolonnas = dm->columnCount();
                    for (int r = 0; r < rindas; ++r)
                        for (int k = 0; k < kolonnas; ++k, ++sunas)
                            (void)dm->text(r, k);
                },
                [&] {
                    bare = logaBare(c, jun1, jun30);
                    bareSunas = bare.sunas();
                });
            // the bare's cells are the window's: every cell of its first and last rows
            const db::DataSet& ds = *logs.qSaraksts;
            for (const int r : {0, m->rowCount() - 1})
                for (int k = 4; k < m->columnCount(); ++k) {
                    const QString lauks = static_cast<const db::DataSetModel*>(m)->fieldOf(k);
                    const QString tas = m->data(m->index(r, k)).toString();
                    const QString bares = bare.suna(ds.value(r, u"ISKLIENT").toInt64(),
                                                    ds.value(r, u"ISKLSTRV").toInt64(), lauks);
                    if (static_cast<const db::DataSetModel*>(m)->text(r, k) != tas)
                        throw std::runtime_error("the model's text of " + lauks.toStdString() +
                                                 " differs from what it gives the view");
                    if (tas != bares)
                        throw std::runtime_error("the bare's cell " + lauks.toStdString() + " differs: " +
                                                 tas.toStdString() + " against " + bares.toStdString());
                }
            if (sunas != bareSunas) throw std::runtime_error("the bare makes another number of cells");
            // what the clerk waits for: the list made and its first screen shown, against the figures read
            const AbuLaiki atvert = laiki(
                reizes,
                [&] {
                    logs.VeidotSarakstu();
                    const QAbstractItemModel* mm = logs.grdSaraksts->model();
                    for (int r = 0; r < std::min(40, mm->rowCount()); ++r)
                        for (int k = 0; k < std::min(24, mm->columnCount()); ++k)
                            (void)mm->data(mm->index(r, k)).toString();
                },
                [&] { bare = logaBare(c, jun1, jun30); });
            // the cells alone, the list made once and every cell read again and again, against the bare's
            // loop making the same cells: per cell, so the figure is the same at any scale of the data
            logs.VeidotSarakstu();
            logs.qSaraksts->fetchAll();
            const db::DataSetModel* mc = logs.grdSaraksts->dataModel();
            const int cr = mc->rowCount(), ck = mc->columnCount();
            const int apli = std::max(1, int(20'000'000 / std::max<qint64>(1, qint64(cr) * ck)));
            const auto bareVisas = [&] {
                for (int a = 0; a < apli; ++a)
                    bare.sunas();
            };
            // every cell `apli` times; a template, so no call through a function object per cell
            const auto katraSuna = [&](auto&& suna) {
                return [&, suna] {
                    for (int a = 0; a < apli; ++a)
                        for (int r = 0; r < cr; ++r)
                            for (int k = 0; k < ck; ++k)
                                suna(r, k);
                };
            };
            // the grid's own path for a cell it paints: an index and the text its cells are painted with
            const auto* zimetajs = dynamic_cast<const ui::GridCells*>(logs.grdSaraksts->itemDelegate());
            if (!zimetajs)
                throw std::runtime_error("the window's grid paints its cells through another delegate");
            const AbuLaiki rezgim =
                laiki(reizes * 2 + 1,
                      katraSuna([mc, zimetajs](int r, int k) { (void)zimetajs->text(mc->index(r, k)); }),
                      bareVisas);
            const AbuLaiki teksti =
                laiki(reizes * 2 + 1, katraSuna([mc](int r, int k) { (void)mc->text(r, k); }), bareVisas);
            // what the view pays for a cell's display text: an index, data() and the QVariant read back;
            // and the QVariant alone, made from a cell's text and read back in a plain loop
            const AbuLaiki skatam = laiki(reizes * 2 + 1, katraSuna([mc](int r, int k) {
                                              (void)mc->data(mc->index(r, k), Qt::DisplayRole).toString();
                                          }),
                                          bareVisas);
            // the same through a minimal model over the bare's rows, every cell checked equal to the
            // grid's first
            const LogaBareModelis bm(bare);
            if (bm.rowCount() != cr || bm.columnCount() != ck)
                throw std::runtime_error(
                    QStringLiteral("the bare's model has %1 rows of %2 cells, the grid's "
                                   "%3 of %4")
                        .arg(bm.rowCount())
                        .arg(bm.columnCount())
                        .arg(cr)
                        .arg(ck)
                        .toStdString());
            for (int r = 0; r < cr; ++r)
                for (int k = 0; k < ck; ++k)
                    if (const QString a = mc->data(mc->index(r, k), Qt::DisplayRole).toString(),
                        b = bm.data(bm.index(r, k), Qt::DisplayRole).toString();
                        a != b || zimetajs->text(mc->index(r, k)) != a)
                        throw std::runtime_error(
                            QStringLiteral("the view's cell at row %1, column %2 (%3): the "
                                           "grid's %4 (painted %5) against the bare model's %6")
                                .arg(r)
                                .arg(k)
                                .arg(mc->fieldOf(k), a, zimetajs->text(mc->index(r, k)), b)
                                .toStdString());
            const AbuLaiki modelim = laiki(reizes * 2 + 1, katraSuna([mc](int r, int k) {
                                               (void)mc->data(mc->index(r, k), Qt::DisplayRole).toString();
                                           }),
                                           katraSuna([&bm](int r, int k) {
                                               (void)bm.data(bm.index(r, k), Qt::DisplayRole).toString();
                                           }));
            const QString nulle = QStringLiteral("0");
            const double variants =
                medianas(reizes * 2 + 1, katraSuna([&nulle](int, int) { (void)QVariant(nulle).toString(); }),
                         [] {})
                    .first;
            const double uzSunu = 1e6 / (double(apli) * cr * ck);
            std::printf(
                "%s, one cell through the grid's own path (an index, the text its cells are painted "
                "with), every cell %d times: %.1f ns a cell (median) against the bare's plain loop's %.1f, "
                "ratio %.2f (target at most 2)\n",
                kLogs, apli, rezgim.medA * uzSunu, rezgim.medB * uzSunu, rezgim.medA / rezgim.medB);
            std::printf(
                "%s, its cells alone (%d times each of %d): the model's text %.1f ns a cell (median) "
                "against the bare's %.1f, ratio %.2f; through data() for another view %.1f ns against "
                "%.1f, ratio %.2f, of it a QVariant made and read back alone %.1f ns\n",
                kLogs, apli, cr * ck, teksti.medA * uzSunu, teksti.medB * uzSunu, teksti.medA / teksti.medB,
                skatam.medA * uzSunu, skatam.medB * uzSunu, skatam.medA / skatam.medB, variants * uzSunu);
            std::printf("%s, every cell through the view's path (an index, data(), the QVariant read back) "
                        "against a minimal model over the bare's rows, all %d cells equal: %.1f ns a cell "
                        "against %.1f, ratio %.2f\n",
                        kLogs, cr * ck, modelim.medA * uzSunu, modelim.medB * uzSunu,
                        modelim.medA / modelim.medB);
            std::printf(
                "%s, made and its first screen shown: %.0f / %.0f ms (min / median); its figures read "
                "by hand %.0f / %.0f ms; ratio of medians %.2f\n",
                kLogs, atvert.minA, atvert.medA, atvert.minB, atvert.medB, atvert.medA / atvert.medB);
            std::printf("(%d cells; bare by hand: the figures by keys, the goods and clients named once, "
                        "every cell's text made in a plain loop) ",
                        sunas);
            izdrukat(kLogs, l, bare.rindas);
        }
        // the report form's stopwatch commits the shared transaction: the additions come after it
        db::SaveScope tikaiSim(c); // never committed: the shared data set stays as it is
        const auto simulet = [&](const QString& sql) { c.executeImmediate(sql, &c.shared()); };
        simulet(QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 20) DO BEGIN "
                               "INSERT INTO N_AGENTS (ISN, GNOS) VALUES (900 + :I, 'Aģents ' || :I); "
                               "I = I + 1; END END"));
        simulet(QStringLiteral("UPDATE O_PAVOUT SET ISAGENTS = 900 + MOD(ISN, 20)"));
        simulet(atskaisuDati::tekosieAtlikumi(0));
        std::printf("stock rows %d\n", db::scalar<int>(c, QStringLiteral("SELECT COUNT(*) FROM O_TEKATLIK")));

        KlientuFailuPieprasijums men;
        men.no = jun1;
        men.lidz = jun30;
        KlientuFailuPieprasijums gads = men;
        gads.no = jan1;
        gads.lidz = dec31;
        gads.atgriesana = true;
        const QStringList vaicM = KlientuFailuVaicajumi(men), vaicG = KlientuFailuVaicajumi(gads);
        const QStringList bruto = BrutoDarbgramatuVaicajumi(men);

        salidzinatArRoku(
            "sales by goods and clients, June 2024 (3,000 clients)",
            [&] { return RealizParPrecKlientCSV(c, men).faili; }, c, vaicM[0], 4, pardosanaPaKlientiem(false),
            2, 2, jun1, jun30);
        salidzinatArRoku(
            "the same by 20 agents, June 2024", [&] { return RealizParPrecKlientCSV2(c, men).faili; }, c,
            vaicM[1], 6, pardosanaPaKlientiem(true), 3, 2, jun1, jun30);
        salidzinat(
            "gross profit by clients and months with returns, 2024",
            [&] { BrutPelnaKlientiPaMenesiemCSV(c, gads); }, [&] { return lasit(c, vaicG[2], jan1, dec31); });
        salidzinat(
            "gross profit by goods groups and suppliers workbook, June 2024, all departments",
            [&] { BrutPelnaVirselXLS(c, men); }, [&] { return lasitVisus(c, bruto.mid(0, 5), jun1, jun30); });
        if (const char* v =
                "gross profit by departments with balances workbook, June 2024, 100,000 stock rows";
            ietvert(v)) {
            AtlikumuBare pirmais = atlikumuBare(c, jun1, jun30);
            // the figures the workbook is made of, against its own statements and, for a sample of the
            // goods without sales, against the last purchase price read from the document lines
            const QStringList savi = BrutoDarbgramatuVaicajumi(men);
            double atlikumi = 0, realizacija = 0;
            for (const QString& sql : savi) {
                if (sql.contains(QLatin1String("FROM O_TEKATLIK JOIN"))) {
                    db::Query q(c, sql);
                    for (q.open(); !q.eof(); q.next())
                        atlikumi += q.field(2).asDouble();
                }
                if (sql.contains(QLatin1String("PARD_SUMMA FROM O_PAVOUT")))
                    realizacija = summas(c, sql, 4, 1, jun1, jun30).first[0];
            }
            if (std::abs(atlikumi - pirmais.atlikumi) > 1e-6 * std::max(1.0, atlikumi) ||
                std::abs(realizacija - pirmais.realizacija) > 1e-6 * std::max(1.0, realizacija))
                throw std::runtime_error("the bare balances or sales differ from the workbook's statements'");
            int parbauditas = 0;
            for (const auto& [prece, nodala, cena] : pirmais.cenas) {
                if (parbauditas++ == 200) break;
                const double noRindam =
                    PedejaIepirkumaCena(c, int(prece), int(nodala), QStringLiteral("CENA*(1+ATLAIDE/100)"),
                                        QStringLiteral("CENA"), core::today());
                if (std::abs(noRindam - cena) > 1e-9)
                    throw std::runtime_error("a bare last purchase price differs from the lines'");
            }
            int rindas = 0;
            const AbuLaiki l = laiki(
                reizes, [&] { BrutPelnaKestrovaXLSX(c, men); },
                [&] { rindas = atlikumuBare(c, jun1, jun30).rindas; });
            std::printf("(bare by hand: the departments, the balances and the sales by keys, the goods named "
                        "once, the last purchase price of %d goods without sales from the ledger, the same "
                        "sums) ",
                        int(pirmais.cenas.size()));
            izdrukat(v, l, rindas);
        }
    });
}
