// The files the goods reports hub writes itself, on the shared report data set (bench_reportdata), each
// beside a bare that makes the same file from statements written by hand: the sales report for orders
// (June 2024, with orders added over the year's first half and minimums), the sales workbook (2024), the
// transferred goods file by departments and the workbooks by groups and by suppliers (2024, the transfers
// grown to 100 departments and 1,000,000 lines) and the current balances document rows (the data set's
// stock rows and one more for 5,000 goods in each of 20 departments). Before timing, each side once and every
// cell of the two files (or rows) compared: a difference stops the bench naming the first row that differs.
// The additions are rolled back at the end, or kept in a copy of the data set (ZOVADE_HUB_FILES_KOPIJA).
// bench_hub_files [database [name part]]: with a name part only the lines whose name holds it run, and the
// additions only the transfer, balance and order lines need are made for them alone.
#include "../PeakMemory.h"
#include "../reportdata/ReportData.h"
#include "common/output/Excelexport.h"
#include "common/output/Fword.h"
#include "platform/core/CodePage.h"
#include "platform/core/NumberFormat.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/office/SheetReader.h"
#include "platform/office/XlsxWriter.h"
#include "platform/registry/RegKey.h"
#include "reports/atskzovade/PardAtskaitePasutijumiem.h"
#include "reports/atskzovade/ParvietotsXlsx.h"
#include "reports/atskzovade/SalesXlsx.h"
#include "reports/atskzovade/TekAtlikDoc.h"
#include "reports/atskzovade/ZovadeParvietots.h"

#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <array>
#include <cmath>
#include <map>

namespace {

constexpr int reizes = 3;
const char* const kBench = "bench_hub_files";
const char* const kPasutijumiem =
    "sales report for orders, June 2024 (10,000 goods, 20 departments, 300 clients)";
const char* const kSalesWorkbook = "sales workbook, 2024";
const char* const kParvNodalas = "transferred goods by departments, 2024";
const char* const kParvGrupas = "transferred goods by groups, 2024";
const char* const kParvPiegadataji = "transferred goods by suppliers, 2024";
const char* const kAtlikumi = "current balances document rows";

// A checked line: each side once, untimed, the two sides' rows (`rindas` of what each made) compared, the
// bench stopped at the first that differs; then both timed in turn through the shared line. Row
// `virsraksti` of ours holds the column headings a differing cell is named by.
void parbauditaRinda(const char* nosaukums, const std::function<void()>& musu,
                     const std::function<void()>& bare, const std::function<QStringList()>& musuRindas,
                     const std::function<QStringList()>& bareRindas, qsizetype virsraksti = 0) {
    if (!ietvert(nosaukums)) return;
    musu();
    bare();
    const QStringList a = musuRindas(), b = bareRindas();
    // a differing row named by its first cell and its first differing cell, that by its column's heading:
    // a row of a hundred departments is long
    const QStringList galva = a.value(virsraksti).split(QLatin1Char('|'));
    for (qsizetype i = 0; i < std::min(a.size(), b.size()); ++i)
        if (a[i] != b[i]) {
            const QStringList x = a[i].split(QLatin1Char('|')), y = b[i].split(QLatin1Char('|'));
            qsizetype k = 0;
            while (k < std::max(x.size(), y.size()) && x.value(k) == y.value(k))
                ++k;
            throw std::runtime_error(
                QStringLiteral("%1: ours and the bare differ at row %2 of %3/%4 (\"%5\"), cell %6 of %7/%8 "
                               "(\"%9\"): %10 against %11")
                    .arg(QString::fromUtf8(nosaukums))
                    .arg(i)
                    .arg(a.size())
                    .arg(b.size())
                    .arg(x.value(0))
                    .arg(k)
                    .arg(x.size())
                    .arg(y.size())
                    .arg(galva.value(k), k < x.size() ? x[k] : QStringLiteral("none"),
                         k < y.size() ? y[k] : QStringLiteral("none"))
                    .toStdString());
        }
    salidzinatRindas(nosaukums, a, b);
    std::printf("%s: %d rows, every cell equal to the bare's; peak memory %ld MB\n", nosaukums, int(a.size()),
                peakRssKb() / 1024);
    atskaisuDati::rinda(kBench, nosaukums, laiki(reizes, musu, bare));
}

// A cell as both sides' rows are compared: a number to four decimals (a sum added in another order
// differs past them), a date as the file shows it, none as empty, a text as it stands.
QString sunasTeksts(const QVariant& v) {
    if (!v.isValid() || v.isNull()) return {};
    if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Int ||
        v.typeId() == QMetaType::LongLong) {
        const QString t = QString::number(v.toDouble(), 'f', 4);
        return t == QLatin1String("-0.0000") ? QStringLiteral("0.0000") : t;
    }
    if (v.typeId() == QMetaType::QDate) return v.toDate().toString(QStringLiteral("dd.MM.yyyy"));
    return v.toString().trimmed();
}

QString rindasTeksts(const QVector<QVariant>& rinda) {
    QStringList t;
    for (const QVariant& v : rinda)
        t << sunasTeksts(v);
    return t.join(QLatin1Char('|'));
}

// A workbook's first sheet as rows of text: its title row, then every row.
QStringList gramatasRindas(const QString& cels) {
    office::SheetTable lapa;
    QString kluda;
    if (!office::SheetReader::readSheet(cels, {}, lapa, &kluda))
        throw std::runtime_error("the workbook " + cels.toStdString() +
                                 " cannot be read: " + kluda.toStdString());
    QStringList r{lapa.fieldNames.join(QLatin1Char('|'))};
    for (const QVector<QVariant>& rinda : lapa.rows)
        r << rindasTeksts(rinda);
    return r;
}

// The one file a run of ours wrote; a run that wrote none stops the bench.
QString vienigaisFails(const KlientuFailuRezultats& r, const char* nosaukums) {
    if (r.faili.size() != 1)
        throw std::runtime_error(std::string(nosaukums) + ": ours wrote " + std::to_string(r.faili.size()) +
                                 " files " + r.atteikums.toStdString());
    return r.faili.front();
}

// The bare's workbook: a title row and the rows, straight into the spreadsheet writer.
void rakstitGramatu(const QString& cels, const QStringList& galva,
                    const std::vector<QVector<QVariant>>& rindas) {
    office::XlsxWriter w(cels);
    QString kluda;
    // the title row as the program's workbooks write it
    QVector<QVariant> g;
    for (const QString& v : galva)
        g << TExcelExport::CleanName(v).toUpper();
    bool ok = w.addSheet(QStringLiteral("Sheet1"), &kluda) && w.writeRow(g, &kluda);
    for (size_t i = 0; ok && i < rindas.size(); ++i)
        ok = w.writeRow(rindas[i], &kluda);
    if (!ok || !w.close(&kluda)) throw std::runtime_error("the bare's workbook: " + kluda.toStdString());
}

// The period as both sides bind it: from the first day's midnight to the last day's.
db::Params periods(const HubaFailuPieprasijums& p) {
    return {{QStringLiteral("NO"), QDateTime(p.no, QTime(0, 0))},
            {QStringLiteral("LIDZ"), QDateTime(p.lidz, QTime(0, 0))}};
}

// A cost or amount cell of the sales workbook: 0 below a tenth of a cent.
double bezSikumiem(double v) {
    return std::fabs(v) < 0.001 ? 0.0 : v;
}

// The sales workbook by hand: the period's lines in waybill order, the price with its surcharge and
// discount and the line's cost and amount worked out here.
std::vector<QVector<QVariant>> pardosanasRindas(db::Connection& c, const HubaFailuPieprasijums& p) {
    db::Query q(
        c, QStringLiteral("SELECT L.DAUDZUMS, L.IEP_CENA, H.DATUMS, H.NR_PAVADZ, P.GNOS, P.ARTIKULS, L.CENA, "
                          "L.PIECENOJ, L.SKONTO_ATL, K.GNOS FROM O_PRCOUT L JOIN O_PAVOUT H ON H.ISN = "
                          "L.ISPAVOUT JOIN N_KLPREC P ON P.ISN = L.ISPRECE JOIN N_KLIENT K ON K.ISN = "
                          "H.ISKLIENT WHERE H.DATUMS BETWEEN :NO AND :LIDZ ORDER BY H.DATUMS, H.NR_PAVADZ, "
                          "L.ISN"));
    q.setParams(periods(p));
    std::vector<QVector<QVariant>> r;
    for (q.open(); !q.eof(); q.next()) {
        const double daudzums = q.field(0).asDouble(), iepCena = q.field(1).asDouble();
        const double cena =
            q.field(6).asDouble() * (1 + q.field(7).asDouble() / 100) * (1 + q.field(8).asDouble() / 100);
        r.push_back({daudzums, bezSikumiem(iepCena),
                     q.field(2).asDate().toString(QStringLiteral("dd.MM.yyyy")), q.field(3).asString(),
                     q.field(4).asString(), q.field(5).asString(), cena, q.field(9).asString(),
                     bezSikumiem(daudzums * iepCena), bezSikumiem(cena * daudzums)});
    }
    return r;
}

// The transferred goods workbook by hand: the period's transfers summed per goods group (or supplier) and
// sending department, the groups of one code (the suppliers of one key) added up here into one line, in
// the order of the code (key); a department's columns come as it is first met, within a line by name.
std::vector<QVector<QVariant>> parvietosanasRindas(db::Connection& c, ParvietotsPec pec,
                                                   const HubaFailuPieprasijums& p, QStringList& galva) {
    const bool grupas = pec == ParvietotsPec::Grupam;
    const auto vardi = [&c](const char* sql) {
        QHash<qint64, QString> r;
        db::Query q(c, QString::fromLatin1(sql));
        for (q.open(); !q.eof(); q.next())
            r.insert(q.field(0).asInt64(), q.field(1).isNull() ? QString() : q.field(1).asString());
        return r;
    };
    const QHash<qint64, QString> nodalas = vardi("SELECT ISN, GNOS FROM N_DEPART");
    const QHash<qint64, QString> atslegas = grupas ? vardi("SELECT ISN, COALESCE(GRUPKOD, '') FROM N_PRGRUP")
                                                   : vardi("SELECT ISN, GNOS FROM N_KLIENT");
    db::Query q(
        c, QStringLiteral("SELECT P.%1, H.ISNODALANO, SUM(L.DAUDZUMS), SUM(L.DAUDZUMS * L.PARD_CENA * (1 + "
                          "COALESCE(L.NODOKLIS, 0) / 100)) FROM O_PARPRC L JOIN O_PARPAV H ON H.ISN = "
                          "L.ISPARVPAV JOIN N_KLPREC P ON P.ISN = L.ISPRECE WHERE H.DATUMS BETWEEN :NO AND "
                          ":LIDZ GROUP BY 1, 2")
               .arg(grupas ? QStringLiteral("ISPRGRUPA") : QStringLiteral("ISPRKLIENT")));
    q.setParams(periods(p));
    // per line (the group code, or the supplier's key) each department's quantity and amount
    std::map<std::pair<qint64, QString>, std::map<std::pair<QString, qint64>, std::pair<double, double>>>
        rindas;
    for (q.open(); !q.eof(); q.next()) {
        const qint64 nodala = q.field(1).asInt64();
        if (!nodalas.contains(nodala)) continue;
        std::pair<qint64, QString> atslega;
        if (grupas) {
            // a goods item of no group, or of one gone, is not in the workbook
            if (q.field(0).isNull() || !atslegas.contains(q.field(0).asInt64())) continue;
            atslega = {0, atslegas.value(q.field(0).asInt64())};
        } else
            atslega = {q.field(0).isNull() ? 0 : q.field(0).asInt64(), {}};
        auto& v = rindas[atslega][{nodalas.value(nodala), nodala}];
        v.first += q.field(2).asDouble();
        v.second += q.field(3).asDouble();
    }
    QVector<qint64> kolonnuNodalas;
    QStringList kolonnuVardi;
    QHash<qint64, int> vieta;
    for (const auto& [atslega, pa] : rindas)
        for (const auto& [nodala, v] : pa)
            if (!vieta.contains(nodala.second)) {
                vieta.insert(nodala.second, int(kolonnuNodalas.size()));
                kolonnuNodalas << nodala.second;
                kolonnuVardi << nodala.first;
            }
    galva = QStringList{grupas ? QStringLiteral("Preču_Grupas_Nr") : QStringLiteral("Piegādātājs"),
                        QStringLiteral("KOPĀ_Daudzums"), QStringLiteral("KOPĀ_Pārd_Summa")};
    for (const QString& v :
         hubafaili::AtskiriguNosaukumi(kolonnuVardi, kolonnuNodalas, 0,
                                       [](const QString& n) { return TExcelExport::CleanName(n).toUpper(); }))
        galva << v + QStringLiteral("_Daudzums") << v + QStringLiteral("_Pard_Summa");
    std::vector<QVector<QVariant>> r;
    for (const auto& [atslega, pa] : rindas) {
        // a department that sent none of the line's goods shows 0, as every number cell left unset does
        QVector<QVariant> l(3 + 2 * kolonnuNodalas.size(), QVariant(0.0));
        l[0] = grupas ? atslega.second : atslegas.value(atslega.first);
        double daudzums = 0, summa = 0;
        for (const auto& [nodala, v] : pa) {
            const int k = vieta.value(nodala.second);
            l[3 + 2 * k] = v.first;
            l[4 + 2 * k] = v.second;
            daudzums += v.first;
            summa += v.second;
        }
        l[1] = daudzums;
        l[2] = summa;
        r.push_back(std::move(l));
    }
    return r;
}

// The current balances document's rows by hand: each goods item's stock per department summed first,
// then named, its price without VAT, packages and the line's sums worked out here.
QStringList atlikumuRindas(db::Connection& c) {
    db::Query q(
        c, QStringLiteral("SELECT A.ISPRECE, P.GNOS, P.ARTIKULS, P.MERVIENIBA, A.DAUDZUMS, P.PARDCENA1, "
                          "G.GNOS, P.SKKASTE, P.NODOKLIS, D.GNOS FROM (SELECT ISPRECE, ISNODALA, "
                          "SUM(ATLIKUMS) DAUDZUMS FROM O_TEKATLIK WHERE ATLIKUMS <> 0 GROUP BY 1, 2) A JOIN "
                          "N_KLPREC P ON P.ISN = A.ISPRECE JOIN N_PRGRUP G ON G.ISN = P.ISPRGRUPA JOIN "
                          "N_DEPART D ON D.ISN = A.ISNODALA"));
    QStringList r;
    for (q.open(); !q.eof(); q.next()) {
        const auto v = [&q](int k) { return atskaisuDati::drukasVertiba(q.field(k).value()); };
        const double daudzums = q.field(4).asDouble(), likme = q.field(8).asDouble(),
                     sk = q.field(7).asDouble();
        const double bez = q.field(5).asDouble() / (1 + likme / 100);
        r << rindasTeksts(
            {v(0), v(1), v(2), v(3), daudzums, v(5), q.field(5).isNull() ? QVariant() : QVariant(bez), v(6),
             v(7), v(8), v(9),
             sk != 0 ? QVariant(core::format(u"%5.2fx%5.2f", {daudzums / sk, sk})) : QVariant(QString()),
             daudzums * bez, likme * daudzums * bez / 100, (likme / 100 + 1) * daudzums * bez});
    }
    r.sort();
    return r;
}

// The lines of a written file, each its fields joined by "|" as the workbooks' rows are, for comparing two
// files: their bytes in the program's code page, read back as its text.
QStringList failaRindas(const QString& cels) {
    QFile f(cels);
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error("the file " + cels.toStdString() + " cannot be read");
    const QByteArray baiti = f.readAll();
    const QString teksts = CsvKodaLapa() == 65001 ? QString::fromUtf8(baiti) : core::fromCp1257(baiti);
    QStringList r;
    for (const QString& l : teksts.split(QStringLiteral("\r\n")))
        r << QString(l).replace(QLatin1Char(';'), QLatin1Char('|'));
    return r;
}

// The transferred goods file by departments by hand: the period's transfers summed per goods item and
// sending department, then named; each department's sales and what each goods item came into each department
// (by transfers and by receipts) summed apart and joined here; every figure rounded to cents as the file
// shows it, the totals of the rounded figures, into a file of its own.
void parvietosanasFails(db::Connection& c, const HubaFailuPieprasijums& p, const QString& cels) {
    struct Dala {
        qint64 prece, nodala;
        double daudzums, iepSumma, pardSumma;
    };
    struct Prece {
        QStringList teksti; // group code, group, article, name, supplier, unit
        std::vector<Dala> dalas;
    };
    struct Nodala {
        QString nosaukums;
        qint64 isn;
        double parvDaudz = 0, parvSumma = 0, sanemts = 0, pardDaudz = 0, pardSumma = 0;
    };
    const db::Params per = periods(p);
    std::vector<Prece> preces;
    std::map<std::pair<QString, qint64>, int> nodaluKartiba;
    {
        db::Query q(c, QStringLiteral(
                           "SELECT A.ISPRECE, A.ISNODALANO, A.DAUDZUMS, A.IEP_SUMMA, A.PARD_SUMMA, "
                           "G.GRUPKOD, G.GNOS, P.ARTIKULS, P.GNOS, K.GNOS, P.MERVIENIBA, D.GNOS FROM "
                           "(SELECT L.ISPRECE, H.ISNODALANO, SUM(L.DAUDZUMS) DAUDZUMS, SUM(L.DAUDZUMS * "
                           "L.CENA) IEP_SUMMA, SUM(L.DAUDZUMS * L.PARD_CENA * (1 + COALESCE(L.NODOKLIS, 0) "
                           "/ 100)) PARD_SUMMA FROM O_PARPRC L JOIN O_PARPAV H ON H.ISN = L.ISPARVPAV "
                           "WHERE H.DATUMS BETWEEN :NO AND :LIDZ GROUP BY 1, 2) A JOIN N_KLPREC P ON P.ISN "
                           "= A.ISPRECE JOIN N_PRGRUP G ON G.ISN = P.ISPRGRUPA JOIN N_DEPART D ON D.ISN = "
                           "A.ISNODALANO LEFT JOIN N_KLIENT K ON K.ISN = P.ISPRKLIENT ORDER BY G.GRUPKOD, "
                           "G.GNOS, P.ARTIKULS, P.GNOS, A.ISPRECE, D.GNOS, A.ISNODALANO"));
        q.setParams(per);
        for (q.open(); !q.eof(); q.next()) {
            const qint64 prece = q.field(0).asInt64(), nodala = q.field(1).asInt64();
            if (preces.empty() || preces.back().dalas.front().prece != prece) {
                Prece jauna;
                for (int k = 5; k <= 10; ++k)
                    jauna.teksti << (q.field(k).isNull() ? QString() : q.field(k).asString());
                preces.push_back(std::move(jauna));
            }
            preces.back().dalas.push_back(
                {prece, nodala, q.field(2).asDouble(), q.field(3).asDouble(), q.field(4).asDouble()});
            nodaluKartiba.emplace(std::pair{q.field(11).asString(), nodala}, 0);
        }
    }
    std::vector<Nodala> nodalas;
    QHash<qint64, int> vieta;
    for (const auto& [n, v] : nodaluKartiba) {
        vieta.insert(n.second, int(nodalas.size()));
        nodalas.push_back({n.first, n.second});
    }
    {
        db::Query q(c, QStringLiteral(
                           "SELECT H.ISNODALA, SUM(L.DAUDZUMS), SUM(L.CENA * L.DAUDZUMS * (1 + "
                           "COALESCE(L.PIECENOJ, 0) / 100) * (1 + COALESCE(L.NODOKLIS, 0) / 100)) FROM "
                           "O_PRCOUT L JOIN O_PAVOUT H ON H.ISN = L.ISPAVOUT JOIN N_KLPREC P ON P.ISN = "
                           "L.ISPRECE JOIN N_PRGRUP G ON G.ISN = P.ISPRGRUPA WHERE H.DATUMS BETWEEN :NO AND "
                           ":LIDZ GROUP BY 1"));
        q.setParams(per);
        for (q.open(); !q.eof(); q.next())
            if (const auto it = vieta.constFind(q.field(0).asInt64()); it != vieta.constEnd()) {
                nodalas[size_t(*it)].pardDaudz = q.field(1).asDouble();
                nodalas[size_t(*it)].pardSumma = q.field(2).asDouble();
            }
    }
    QHash<std::pair<qint64, qint64>, double> sanemts;
    for (const char* sql : {"SELECT L.ISPRECE, H.ISNODALAUZ, SUM(L.DAUDZUMS * L.PARD_CENA * (1 + "
                            "COALESCE(L.NODOKLIS, 0) / 100)) FROM "
                            "O_PARPRC L JOIN O_PARPAV H ON H.ISN = L.ISPARVPAV WHERE H.DATUMS BETWEEN :NO "
                            "AND :LIDZ GROUP BY 1, 2",
                            "SELECT L.ISPRECE, H.ISNODALA, SUM(L.PARD_CENA * L.DAUDZUMS) FROM O_PRECE L JOIN "
                            "O_PAVADZ H ON H.ISN = "
                            "L.ISPAVADZ WHERE H.DAT_SANEM BETWEEN :NO AND :LIDZ GROUP BY 1, 2"}) {
        db::Query q(c, QString::fromLatin1(sql));
        q.setParams(per);
        for (q.open(); !q.eof(); q.next())
            if (vieta.contains(q.field(1).asInt64()))
                sanemts[{q.field(0).asInt64(), q.field(1).asInt64()}] += q.field(2).asDouble();
    }

    const auto centi = [](double v) { return core::shortestText(core::roundMoney(v)); };
    const auto procenti = [](double dala, double viss) {
        return core::formatFloat(u"0.00%", dala / viss * 100);
    };
    office::CsvWriter w = klientufaili::CsvRakstitajs();
    QStringList galva{QStringLiteral("Preču_Grupas_Nr"),
                      QStringLiteral("Preču_Grupa"),
                      QStringLiteral("Artikuls"),
                      QStringLiteral("Nosaukums"),
                      QStringLiteral("Piegādātājs"),
                      QStringLiteral("Mērvienība"),
                      QStringLiteral("Iep_cena_bez_PVN"),
                      QStringLiteral("KOPĀ_Pārv_Daudzums"),
                      QStringLiteral("KOPĀ_Pārv_Pārd_Summa"),
                      QStringLiteral("KOPĀ_Saņemts_Pārd_Summa"),
                      QStringLiteral("Pārvietots_Saņemts_Procenti")};
    QStringList vardi;
    QVector<qint64> atslegas;
    for (const Nodala& n : nodalas) {
        vardi << n.nosaukums;
        atslegas << n.isn;
    }
    for (const QString& v : hubafaili::AtskiriguNosaukumi(vardi, atslegas, 50, &TCSVExport::CleanName))
        galva << v + QStringLiteral("_PārvDaudz") << v + QStringLiteral("_PārvPardSum")
              << v + QStringLiteral("_SaņPardSum") << v + QStringLiteral("_PārvSaņProc");
    for (QString& g : galva)
        g = TCSVExport::CleanName(g);
    w.addLine(galva);
    std::vector<const Dala*> pecNodalas(nodalas.size());
    for (const Prece& pr : preces) {
        std::fill(pecNodalas.begin(), pecNodalas.end(), nullptr);
        double daudz = 0, summa = 0, sanemtsKopa = 0;
        for (const Dala& d : pr.dalas) {
            pecNodalas[size_t(vieta.value(d.nodala))] = &d;
            daudz += core::roundMoney(d.daudzums);
            summa += core::roundMoney(d.pardSumma);
        }
        // the cost of the first sending department by name; none where its transfers cancel out
        const Dala& pirma = pr.dalas.front();
        QStringList l{pr.teksti[0],
                      pr.teksti[1],
                      QLatin1Char('\'') + pr.teksti[2],
                      pr.teksti[3],
                      pr.teksti[4],
                      pr.teksti[5],
                      pirma.daudzums == 0 ? QString() : core::shortestText(pirma.iepSumma / pirma.daudzums)};
        QStringList bloki;
        for (size_t j = 0; j < nodalas.size(); ++j) {
            Nodala& n = nodalas[j];
            const double s = sanemts.value({pirma.prece, n.isn});
            const double cd = pecNodalas[j] ? pecNodalas[j]->daudzums : 0,
                         cs = pecNodalas[j] ? pecNodalas[j]->pardSumma : 0;
            bloki << centi(cd) << centi(cs) << centi(s) << (cs != 0 && s != 0 ? procenti(cs, s) : QString());
            sanemtsKopa += s;
            n.sanemts += core::roundMoney(s);
            n.parvSumma += core::roundMoney(cs);
            n.parvDaudz += core::roundMoney(cd);
        }
        w.addLine(l << centi(daudz) << centi(summa) << centi(sanemtsKopa)
                    << (sanemtsKopa != 0 ? procenti(summa, sanemtsKopa) : QString()) << bloki);
    }
    Nodala kopa;
    for (const Nodala& n : nodalas) {
        kopa.parvDaudz += n.parvDaudz;
        kopa.parvSumma += n.parvSumma;
        kopa.sanemts += n.sanemts;
        kopa.pardDaudz += n.pardDaudz;
        kopa.pardSumma += n.pardSumma;
    }
    const QString nulle = QStringLiteral("0");
    const std::pair<const char*, std::function<QStringList(const Nodala&)>> kopsavilkumi[] = {
        {"KOPĀ atskaitē",
         [&](const Nodala& n) {
             return QStringList{centi(n.parvDaudz), centi(n.parvSumma), centi(n.sanemts),
                                n.sanemts != 0 ? procenti(n.parvSumma, n.sanemts) : QString()};
         }},
        {"Realizācija laika periodā",
         [&](const Nodala& n) {
             return QStringList{centi(n.pardDaudz), centi(n.pardSumma), nulle, QString()};
         }},
        {"Procenti", [&](const Nodala& n) {
             return QStringList{n.pardDaudz != 0 ? procenti(n.parvDaudz, n.pardDaudz) : nulle,
                                n.pardSumma != 0 ? procenti(n.parvSumma, n.pardSumma) : nulle, nulle,
                                QString()};
         }}};
    for (const auto& [nosaukums, bloks] : kopsavilkumi) {
        QStringList l{QString(), QString(), QString(), QString::fromUtf8(nosaukums),
                      QString(), QString(), nulle};
        l << bloks(kopa);
        for (const Nodala& n : nodalas)
            l << bloks(n);
        w.addLine(l);
    }
    QString kluda;
    if (!w.save(cels, &kluda)) throw std::runtime_error("the bare's file: " + kluda.toStdString());
}

// The sales report for orders' choice as the bare takes it: ranges of keys bound as they are.
struct PasutijumuIzvele {
    QDate no, lidz, pasutNo, pasutLidz;
    int nodalaNo, nodalaLidz, grupaNo, grupaLidz, klientsNo, klientsLidz;
};

// The sales report for orders by hand: the chosen departments and the clients who bought or returned
// goods of the chosen groups there in the period, named; each goods item's prices without VAT and its
// newest receipt's price, picked here; per department what came in by receipts and returns and by
// transfers, each client's purchases less returns, the stock at the period's last day by the stock
// procedure, the ordered and shipped quantities and the minimum; every figure and total written here
// as the file shows it, into a file of its own.
void pasutijumuFails(db::Connection& c, const PasutijumuIzvele& iz, const QString& cels) {
    const auto diena = [](const QDate& d) { return QDateTime(d, QTime(0, 0)); };
    const db::Params per{{QStringLiteral("NO"), diena(iz.no)}, {QStringLiteral("LIDZ"), diena(iz.lidz)}};
    const db::Params nod{{QStringLiteral("N1"), iz.nodalaNo}, {QStringLiteral("N2"), iz.nodalaLidz}};
    const db::Params gr{{QStringLiteral("G1"), iz.grupaNo}, {QStringLiteral("G2"), iz.grupaLidz}};
    const db::Params kl{{QStringLiteral("K1"), iz.klientsNo}, {QStringLiteral("K2"), iz.klientsLidz}};
    const db::Params pasPer{{QStringLiteral("NO"), diena(iz.pasutNo)},
                            {QStringLiteral("LIDZ"), diena(iz.pasutLidz)}};
    // one statement's parameters out of a few of these sets
    const auto kopa = [](std::initializer_list<const db::Params*> kopas) {
        db::Params r;
        for (const db::Params* k : kopas)
            for (const auto& [v, x] : k->items())
                r.set(v, x);
        return r;
    };
    const auto lasit = [&c](const char* sql, const db::Params& p, const std::function<void(db::Query&)>& f) {
        db::Query q(c, QString::fromUtf8(sql));
        q.setParams(p);
        for (q.open(); !q.eof(); q.next())
            f(q);
    };
    struct Vienums {
        qint64 isn;
        QString nosaukums;
    };
    std::vector<Vienums> nodalas, klienti;
    lasit("SELECT ISN, GNOS FROM N_DEPART WHERE ISN BETWEEN :N1 AND :N2 ORDER BY GNOS, ISN", nod,
          [&](db::Query& q) {
              nodalas.push_back({q.field(0).asInt64(), q.field(1).asString()});
          });
    lasit("SELECT K.ISN, K.GNOS FROM N_KLIENT K WHERE K.ISN BETWEEN :K1 AND :K2 AND (EXISTS (SELECT 1 FROM "
          "O_PAVOUT H JOIN O_PRCOUT L ON L.ISPAVOUT = H.ISN JOIN N_KLPREC P ON P.ISN = L.ISPRECE WHERE "
          "H.ISKLIENT = K.ISN AND H.DATUMS BETWEEN :NO AND :LIDZ AND H.ISNODALA BETWEEN :N1 AND :N2 AND "
          "P.ISPRGRUPA BETWEEN :G1 AND :G2) OR EXISTS (SELECT 1 FROM O_ATGPAV H JOIN O_ATGPRC L ON "
          "L.ISATGPAV = H.ISN JOIN N_KLPREC P ON P.ISN = L.ISPRECE WHERE H.ISKLIENT = K.ISN AND H.DATUMS "
          "BETWEEN :NO AND :LIDZ AND H.ISNODALA BETWEEN :N1 AND :N2 AND P.ISPRGRUPA BETWEEN :G1 AND :G2)) "
          "ORDER BY K.GNOS, K.ISN",
          kopa({&per, &nod, &gr, &kl}), [&](db::Query& q) {
              klienti.push_back({q.field(0).asInt64(), q.field(1).asString()});
          });

    struct Prece {
        qint64 isn;
        QStringList teksti; // article, second article, name
        std::array<double, 7> cenas;
        QString kaste, komentars;
        double jaunaIepCena;
    };
    std::vector<Prece> preces;
    lasit("SELECT P.ISN, P.ARTIKULS, P.ARTIKULS2, P.GNOS, P.PARDCENA1, P.PARDCENA2, P.PARDCENA3, "
          "P.PARDCENA4, P.PARDCENA5, P.PARDCENA6, P.PARDCENA7, P.NODOKLIS, P.SKKASTE, P.NEWIEPCENA, "
          "P.KOMENTARS FROM N_KLPREC P JOIN N_PRGRUP G ON G.ISN = P.ISPRGRUPA WHERE P.ISPRGRUPA BETWEEN :G1 "
          "AND :G2 AND COALESCE(P.NEAKTIVA, 'F') IN ('', 'F') ORDER BY P.ARTIKULS, P.ISN",
          gr, [&](db::Query& q) {
              const auto teksts = [&q](int k) {
                  return q.field(k).isNull() ? QString() : q.field(k).asString();
              };
              Prece pr{q.field(0).asInt64(),
                       {teksts(1), teksts(2), teksts(3)},
                       {},
                       {},
                       teksts(14),
                       q.field(13).isNull() ? 0.0 : q.field(13).asDouble()};
              const double likme = q.field(11).isNull() ? 0.0 : q.field(11).asDouble();
              for (int i = 0; i < 7; ++i)
                  pr.cenas[size_t(i)] =
                      q.field(4 + i).isNull() ? 0.0 : q.field(4 + i).asDouble() / (1 + likme / 100);
              if (!q.field(12).isNull()) pr.kaste = core::shortestText(q.field(12).asDouble());
              preces.push_back(std::move(pr));
          });

    // the newest receipt line of each goods item, by day and then line, one without a day the oldest
    QHash<qint64, std::tuple<QDateTime, qint64, double>> jaunakie;
    lasit("SELECT L.ISPRECE, H.DAT_SANEM, L.ISN, L.CENA, L.ATLAIDE FROM O_PRECE L JOIN O_PAVADZ H ON H.ISN "
          "= L.ISPAVADZ JOIN N_KLPREC P ON P.ISN = L.ISPRECE WHERE P.ISPRGRUPA BETWEEN :G1 AND :G2",
          gr, [&](db::Query& q) {
              const qint64 prece = q.field(0).asInt64();
              const QDateTime d = q.field(1).isNull() ? QDateTime() : q.field(1).asDateTime();
              const qint64 rinda = q.field(2).asInt64();
              const double cena = q.field(3).isNull() ? 0.0 : q.field(3).asDouble();
              const double atlaide = q.field(4).isNull() ? 0.0 : q.field(4).asDouble();
              const auto it = jaunakie.constFind(prece);
              const auto jaunaks = [&] {
                  const QDateTime& bija = std::get<0>(*it);
                  if (d.isValid() != bija.isValid()) return d.isValid();
                  return d != bija ? d > bija : rinda > std::get<1>(*it);
              };
              if (it == jaunakie.constEnd() || jaunaks())
                  jaunakie.insert(prece, {d, rinda, cena == 0 ? -1.0 : cena * (1 + atlaide / 100)});
          });

    using Atslega = std::pair<qint64, qint64>;
    const auto summas = [&](const char* sql, const db::Params& p, int n,
                            QHash<Atslega, std::array<double, 3>>& t, double zime) {
        lasit(sql, p, [&](db::Query& q) {
            auto& v = t[{q.field(0).asInt64(), q.field(1).asInt64()}];
            for (int i = 0; i < n; ++i)
                v[size_t(i)] += zime * (q.field(2 + i).isNull() ? 0.0 : q.field(2 + i).asDouble());
        });
    };
    const db::Params perNod = kopa({&per, &nod});
    QHash<Atslega, std::array<double, 3>> sanemts, parvietots, pardots, pasutits;
    summas(
        "SELECT L.ISPRECE, H.ISNODALA, SUM(L.DAUDZUMS) FROM O_PRECE L JOIN O_PAVADZ H ON H.ISN = "
        "L.ISPAVADZ WHERE H.DAT_SANEM BETWEEN :NO AND :LIDZ AND H.ISNODALA BETWEEN :N1 AND :N2 GROUP BY 1, 2",
        perNod, 1, sanemts, 1);
    summas("SELECT L.ISPRECE, H.ISNODALA, SUM(L.DAUDZUMS) FROM O_ATGPRC L JOIN O_ATGPAV H ON H.ISN = "
           "L.ISATGPAV WHERE H.DATUMS BETWEEN :NO AND :LIDZ AND H.ISNODALA BETWEEN :N1 AND :N2 GROUP BY 1, 2",
           perNod, 1, sanemts, 1);
    summas(
        "SELECT L.ISPRECE, H.ISNODALAUZ, SUM(L.DAUDZUMS) FROM O_PARPRC L JOIN O_PARPAV H ON H.ISN = "
        "L.ISPARVPAV WHERE H.DATUMS BETWEEN :NO AND :LIDZ AND H.ISNODALAUZ BETWEEN :N1 AND :N2 GROUP BY 1, "
        "2",
        perNod, 1, parvietots, 1);
    // a client's purchases in any department, the returns taken off
    const db::Params perKl = kopa({&per, &kl});
    summas(
        "SELECT L.ISPRECE, H.ISKLIENT, SUM(L.DAUDZUMS), SUM(L.CENA * L.DAUDZUMS * (1 + COALESCE(L.PIECENOJ, "
        "0) / 100.00) * (1 + COALESCE(L.SKONTO_ATL, 0) / 100.00)), SUM(L.DAUDZUMS * L.IEP_CENA) FROM "
        "O_PRCOUT L JOIN O_PAVOUT H ON H.ISN = L.ISPAVOUT WHERE H.DATUMS BETWEEN :NO AND :LIDZ AND "
        "H.ISKLIENT BETWEEN :K1 AND :K2 GROUP BY 1, 2",
        perKl, 3, pardots, 1);
    summas(
        "SELECT L.ISPRECE, H.ISKLIENT, SUM(L.DAUDZUMS), SUM(L.CENA * L.DAUDZUMS * (1 + COALESCE(L.PIECENOJ, "
        "0) / 100.00)), SUM(L.DAUDZUMS * L.IEP_CENA) FROM O_ATGPRC L JOIN O_ATGPAV H ON H.ISN = L.ISATGPAV "
        "WHERE H.DATUMS BETWEEN :NO AND :LIDZ AND H.ISKLIENT BETWEEN :K1 AND :K2 GROUP BY 1, 2",
        perKl, 3, pardots, -1);
    summas(
        "SELECT L.ISPRECE, H.ISNODALA, SUM(L.APSTIPRIN_DAUDZ), SUM(L.ATKR_DAUDZ), SUM(L.APSTIPRIN_DAUDZ - "
        "L.ATKR_DAUDZ) FROM O_PASPRC L JOIN O_PASPAV H ON H.ISN = L.ISPASPAV WHERE H.DATUMS BETWEEN :NO AND "
        ":LIDZ AND H.ISKLIENT BETWEEN :K1 AND :K2 GROUP BY 1, 2",
        kopa({&pasPer, &kl}), 3, pasutits, 1);
    // each department's stock at the period's last day, by the stock procedure's rule
    QHash<Atslega, double> atlikumi;
    for (const Vienums& n : nodalas)
        lasit("SELECT ISPRECE, SUM(DAUDZUMS) FROM ATLIKUMUSARAKSTS(:D, :N) GROUP BY 1",
              {{QStringLiteral("D"), diena(iz.lidz)}, {QStringLiteral("N"), n.isn}}, [&](db::Query& q) {
                  atlikumi[{q.field(0).asInt64(), n.isn}] += q.field(1).asDouble();
              });
    // a pair's minimum is its first row's
    QHash<Atslega, std::pair<qint64, double>> minimumi;
    lasit("SELECT ISPRECE, ISNODALA, ISN, DAUDZUMS FROM O_MINIMUMI WHERE ISNODALA BETWEEN :N1 AND :N2", nod,
          [&](db::Query& q) {
              const Atslega a{q.field(0).asInt64(), q.field(1).asInt64()};
              const qint64 isn = q.field(2).asInt64();
              if (const auto it = minimumi.constFind(a); it == minimumi.constEnd() || isn < it->first)
                  minimumi.insert(a, {isn, q.field(3).isNull() ? 0.0 : q.field(3).asDouble()});
          });

    const auto datums = [](const QDate& x) { return x.toString(QStringLiteral("dd.MM.yyyy")); };
    office::CsvWriter w = klientufaili::CsvRakstitajs();
    w.addLine({QStringLiteral("Pārdošanas pārskata periods: ") + datums(iz.no) + u'-' + datums(iz.lidz)});
    w.addLine({QStringLiteral("Pasūtījumi periods: ") + datums(iz.pasutNo) + u'-' + datums(iz.pasutLidz)});
    w.addLine({QStringLiteral("Preču grupa: ")});
    w.addLine({QStringLiteral("Nodaļa/noliktava:  ")});
    w.addLine({QStringLiteral("Ņemt vērā atgriešanu")});
    w.addLine({QStringLiteral("Nerādīt neaktīvās zovade")});
    QStringList galva{QStringLiteral("Art. Nr. 1"), QStringLiteral("Art. Nr. 2"),
                      QStringLiteral("Zovade nosaukums"), QStringLiteral("Iepirkuma cena")};
    for (int i = 1; i <= 7; ++i)
        galva << QStringLiteral("Pārdošanas cena %1").arg(i);
    for (const char* g : {"Saņemts-", "Pārv.uz-"})
        for (const Vienums& n : nodalas)
            galva << QString::fromUtf8(g) + n.nosaukums;
    for (const Vienums& k : klienti)
        galva << k.nosaukums;
    galva << QStringLiteral("Realizācija kopā (gab)")
          << QStringLiteral("Realizācija kopā (iep.cenās bez PVN)")
          << QStringLiteral("Realizācija kopā (pārd.cenās bez PVN)");
    for (const Vienums& n : nodalas)
        for (const char* g : {"Atlikums-", "Pasūtīts-", "Atkrauts-", "Neatkrauts-", "Brīvais atlikums-",
                              "Trūkst-", "Min.atlikums-"})
            galva << QString::fromUtf8(g) + n.nosaukums;
    galva << QStringLiteral("Skaits kastē") << QStringLiteral("Komentārs") << QString();
    w.addLine(galva);

    const auto divas = [](double v) { return core::formatFloat(u"0.00", v); };
    std::vector<double> kopsummas;
    for (const Prece& pr : preces) {
        QStringList l = pr.teksti;
        const auto it = jaunakie.constFind(pr.isn);
        const double ic = it == jaunakie.constEnd() ? -1.0 : std::get<2>(*it);
        l << core::formatFloat(u"0.000", ic < 0 ? pr.jaunaIepCena : ic);
        for (double cena : pr.cenas)
            l << core::shortestText(cena);
        std::vector<double> skaitli;
        for (const auto* t : {&sanemts, &parvietots})
            for (const Vienums& n : nodalas)
                skaitli.push_back(t->value({pr.isn, n.isn})[0]);
        double gab = 0, iep = 0, pard = 0;
        for (const Vienums& k : klienti) {
            const std::array<double, 3> x = pardots.value({pr.isn, k.isn});
            skaitli.push_back(x[0]);
            gab += x[0];
            pard += x[1];
            iep += x[2];
        }
        skaitli.insert(skaitli.end(), {gab, iep, pard});
        for (const Vienums& n : nodalas) {
            const double atl = atlikumi.value({pr.isn, n.isn});
            const std::array<double, 3> pas = pasutits.value({pr.isn, n.isn});
            skaitli.insert(skaitli.end(),
                           {atl, pas[0], pas[1], pas[2], atl - pas[2], std::max(0.0, pas[2] - atl),
                            minimumi.value({pr.isn, n.isn}).second});
        }
        kopsummas.resize(skaitli.size(), 0.0);
        for (size_t i = 0; i < skaitli.size(); ++i) {
            kopsummas[i] += skaitli[i];
            l << divas(skaitli[i]);
        }
        w.addLine(l << pr.kaste << pr.komentars);
    }
    QStringList kopaRinda{QStringLiteral("Kopā")};
    for (int i = 0; i < 10; ++i)
        kopaRinda << QString();
    kopsummas.resize(size_t(9 * nodalas.size() + klienti.size() + 3), 0.0);
    for (double v : kopsummas)
        kopaRinda << divas(v);
    w.addLine(kopaRinda << QString());
    QString kluda;
    if (!w.save(cels, &kluda)) throw std::runtime_error("the bare's file: " + kluda.toStdString());
}

db::Condition virkne(const char* kolonna, int no, int skaits) {
    std::vector<db::Value> k;
    for (int i = 0; i < skaits; ++i)
        k.emplace_back(qint64(no + i));
    return db::Condition().add(QString::fromLatin1(kolonna), db::Op::In, k);
}

// What papildinat() adds, as the grown copy's marks name it: a copy grown by other additions is grown anew.
const char* const kPapildinajumi =
    "80 departments; transfers to 1,000,000 lines over 100 departments; a stock row for 5,000 goods in each "
    "of 20 departments; 2,000 orders of 10 lines over January to June 2024; minimums of every 97th goods "
    "item in 20 departments; 200 receipts of 10 lines on 30.06.2024";

// The additions the lines other than the sales workbook read (kPapildinajumi).
void papildinat(db::Connection& c) {
    const auto simulet = [&](const QString& sql) { c.executeImmediate(sql, &c.shared()); };
    simulet(
        QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 80) DO BEGIN INSERT INTO "
                       "N_DEPART (ISN, GNOS) VALUES (%1 + :I, 'Papildnodaļa ' || :I); I = I + 1; END END")
            .arg(atskaisuDati::pirmaNodala + atskaisuDati::nodalas));
    // transfers grown to 1,000,000 lines whatever the data set's scale
    const int galvas =
        std::max(0, 1000000 - db::scalar<int>(c, QStringLiteral("SELECT COUNT(*) FROM O_PARPRC"))) / 20;
    for (int no = 0; no < galvas; no += 5000)
        simulet(
            QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = %1; DECLARE J INTEGER; DECLARE H INTEGER; "
                           "BEGIN WHILE (I < %2) DO BEGIN INSERT INTO O_PARPAV (DATUMS, ISNODALANO, "
                           "ISNODALAUZ, NELEGALIZ, NR_PAVADZ) VALUES (DATEADD(MOD(:I * 7, 1827) DAY TO "
                           "CAST('01.01.2020' AS TIMESTAMP)), %3 + MOD(:I, 100), %3 + MOD(:I + 1, 100), 'F', "
                           ":I) RETURNING ISN INTO :H; J = 0; WHILE (J < 20) DO BEGIN INSERT INTO O_PARPRC "
                           "(ISPARVPAV, ISPRECE, DAUDZUMS, CENA, PARD_CENA, NODOKLIS) VALUES (:H, %4 + "
                           "MOD(:I * 37 + :J * 1009, %5), 2, 1.5, 2.5, 21); J = J + 1; END I = I + 1; END "
                           "END")
                .arg(no)
                .arg(std::min(no + 5000, galvas))
                .arg(atskaisuDati::pirmaNodala)
                .arg(atskaisuDati::pirmaPrece)
                .arg(atskaisuDati::preces));
    simulet(atskaisuDati::tekosieAtlikumi(1));
    // orders of the report's clients, departments and groups (the goods item's group is its key's last
    // two digits), partly shipped, so that its order columns hold figures; the header totals left out
    simulet(
        QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 0; DECLARE J INTEGER; DECLARE H INTEGER; "
                       "DECLARE X INTEGER; BEGIN X = RDB$SET_CONTEXT('USER_TRANSACTION', "
                       "'ZOVADE_SUMMAS_VELAK', '1'); WHILE (I < 2000) DO BEGIN INSERT INTO O_PASPAV "
                       "(PIEGADPIRCEJS, DATUMS, NR_PAVADZ, ISKLIENT, ISNODALA) VALUES (2, DATEADD(MOD(:I, "
                       "182) DAY TO CAST('01.01.2024' AS TIMESTAMP)), :I, %1 + MOD(:I * 7, 300), %2 + "
                       "MOD(:I, %3)) RETURNING ISN INTO :H; J = 0; WHILE (J < 10) DO BEGIN INSERT INTO "
                       "O_PASPRC (ISPASPAV, ISPRECE, DAUDZUMS, APSTIPRIN_DAUDZ, ATKR_DAUDZ) VALUES (:H, %4 "
                       "+ MOD(:I * 1100 + :J * 100 + MOD(:I + :J, 10), %5), 1 + :J, 1 + :J, MOD(:J, 3)); J "
                       "= J + 1; END I = I + 1; END END")
            .arg(atskaisuDati::pirmaisKlients)
            .arg(atskaisuDati::pirmaNodala)
            .arg(atskaisuDati::nodalas)
            .arg(atskaisuDati::pirmaPrece)
            .arg(atskaisuDati::preces));
    // receipts on the orders report's last day into its departments, of its groups' goods at prices and
    // discounts apart: the newest receipt's price and the stock at that day then show in its figures (the
    // data set's documents fall on every seventh day only, its receipts all at one price)
    simulet(QStringLiteral(
                "EXECUTE BLOCK AS DECLARE I INTEGER = 0; DECLARE J INTEGER; DECLARE H INTEGER; BEGIN "
                "WHILE (I < 200) DO BEGIN INSERT INTO O_PAVADZ (DAT_PAVADZ, DAT_SANEM, ISNODALA, "
                "ISKLIENT, NELEGALIZ, NR_PAVADZ) VALUES ('30.06.2024', '30.06.2024', %1 + MOD(:I, %2), "
                "%3 + MOD(:I, 300), 'F', :I) RETURNING ISN INTO :H; J = 0; WHILE (J < 10) DO BEGIN "
                "INSERT INTO O_PRECE (ISPAVADZ, ISPRECE, DAUDZUMS, CENA, ATLAIDE, NODOKLIS, PARD_CENA) "
                "VALUES (:H, %4 + MOD(:I * 1300 + :J * 100 + MOD(:I + :J, 10), %5), 3, 1.5 + MOD(:I "
                "+ :J, 5) * 0.25, MOD(:I, 3) * 5, 21, 2.5); J = J + 1; END I = I + 1; END END")
                .arg(atskaisuDati::pirmaNodala)
                .arg(atskaisuDati::nodalas)
                .arg(atskaisuDati::pirmaisKlients)
                .arg(atskaisuDati::pirmaPrece)
                .arg(atskaisuDati::preces));
    simulet(QStringLiteral(
                "INSERT INTO O_MINIMUMI (ISPRECE, ISNODALA, DAUDZUMS) SELECT K.ISN, D.ISN, 3 FROM "
                "N_KLPREC K CROSS JOIN N_DEPART D WHERE MOD(K.ISN, 97) = 0 AND D.ISN BETWEEN %1 AND %2")
                .arg(atskaisuDati::pirmaNodala)
                .arg(atskaisuDati::pirmaNodala + atskaisuDati::nodalas - 1));
}

// The data set named as the report benches name it, opened at `cels` instead.
std::unique_ptr<BenchDataModule> atvertKopiju(char* programma, const QString& cels) {
    QByteArray k = QFile::encodeName(cels);
    char* args[] = {programma, k.data()};
    return atskaisuDati::atvert(2, args);
}

// With ZOVADE_HUB_FILES_KOPIJA naming a file, the bench runs on a copy of the data set kept there with the
// additions committed, so that a run does not spend minutes growing the data again: the copy is reused
// while its marks (beside it, ".marks") still name the data set's path, size and time and the additions,
// and is made again from the data set otherwise. The data set must not be open elsewhere while it is
// copied. The marks are written last, so a copy whose growing was cut off is never reused.
std::unique_ptr<BenchDataModule> audzetaKopija(int argc, char** argv, const QString& kopija) {
    const QString avots = atskaisuDati::cels(argc, argv);
    if (!QFileInfo::exists(avots)) (void)atskaisuDati::atvert(argc, argv); // builds the data set first
    const QFileInfo a(avots);
    const QByteArray zimes = QStringLiteral("%1\n%2\n%3\n%4\n")
                                 .arg(a.canonicalFilePath())
                                 .arg(a.size())
                                 .arg(a.lastModified().toMSecsSinceEpoch())
                                 .arg(QLatin1String(kPapildinajumi))
                                 .toUtf8();
    const QString zimjuCels = kopija + QStringLiteral(".marks");
    if (QFile z(zimjuCels);
        QFileInfo::exists(kopija) && z.open(QIODevice::ReadOnly) && z.readAll() == zimes) {
        std::printf("the grown copy %s reused\n", qPrintable(kopija));
        return atvertKopiju(argv[0], kopija);
    }
    const QString dala = kopija + QStringLiteral(".part");
    for (const QString& f : {zimjuCels, kopija, dala})
        QFile::remove(f);
    if (!QFile::copy(avots, dala) || !QFile::rename(dala, kopija))
        throw std::runtime_error("the data set " + avots.toStdString() + " could not be copied to " +
                                 kopija.toStdString());
    auto dm = atvertKopiju(argv[0], kopija);
    QElapsedTimer t;
    t.start();
    {
        db::SaveScope s(dm->c());
        papildinat(dm->c());
        s.commit();
    }
    QSaveFile z(zimjuCels);
    if (!z.open(QIODevice::WriteOnly) || z.write(zimes) != zimes.size() || !z.commit())
        throw std::runtime_error("the marks of the grown copy " + kopija.toStdString() +
                                 " could not be written");
    std::printf("the copy %s grown in %.1f s and kept\n", qPrintable(kopija), t.elapsed() / 1000.0);
    return dm;
}

} // namespace

int main(int argc, char** argv) {
    return BenchMain(argc, argv, [&] {
        BenchAtlase(argc, argv);
        const QString kopija = qEnvironmentVariable("ZOVADE_HUB_FILES_KOPIJA");
        auto dm = kopija.isEmpty() ? atskaisuDati::atvert(argc, argv) : audzetaKopija(argc, argv, kopija);
        db::Connection& c = dm->c();
        const atskaisuDati::AtskaisuMape mape(true);

        db::SaveScope tikaiSim(c); // never committed: the data set (or the kept copy) stays as it is
        // the additions are for the lines other than the sales workbook; a kept copy has them already
        bool vajag = false;
        for (const char* n : {kPasutijumiem, kParvNodalas, kParvGrupas, kParvPiegadataji, kAtlikumi})
            vajag = vajag || ietvert(n);
        if (vajag && kopija.isEmpty()) papildinat(c);
        std::printf("transfer lines %d, departments %d, stock rows %d, order lines %d\n",
                    db::scalar<int>(c, QStringLiteral("SELECT COUNT(*) FROM O_PARPRC")),
                    db::scalar<int>(c, QStringLiteral("SELECT COUNT(*) FROM N_DEPART")),
                    db::scalar<int>(c, QStringLiteral("SELECT COUNT(*) FROM O_TEKATLIK")),
                    db::scalar<int>(c, QStringLiteral("SELECT COUNT(*) FROM O_PASPRC")));

        {
            PasutijumuIzvele iz{QDate(2024, 6, 1),
                                QDate(2024, 6, 30),
                                QDate(2024, 1, 1),
                                QDate(2024, 6, 30),
                                atskaisuDati::pirmaNodala,
                                atskaisuDati::pirmaNodala + atskaisuDati::nodalas - 1,
                                atskaisuDati::pirmaGrupa,
                                atskaisuDati::pirmaGrupa + 9,
                                atskaisuDati::pirmaisKlients,
                                atskaisuDati::pirmaisKlients + 299};
            HubaFailuPieprasijums p;
            p.no = iz.no;
            p.lidz = iz.lidz;
            p.pasutNo = iz.pasutNo;
            p.pasutLidz = iz.pasutLidz;
            p.nodalas = atskaisuDati::nodalasNo(atskaisuDati::nodalas);
            p.grupas = virkne("ISPRGRUPA", atskaisuDati::pirmaGrupa, 10);
            p.klienti = virkne("ISKLIENT", atskaisuDati::pirmaisKlients, 300);
            const QTemporaryDir bareMape;
            const QString bareFails = bareMape.filePath(QStringLiteral("bare.csv"));
            QString musuFails;
            parbauditaRinda(
                kPasutijumiem,
                [&] { musuFails = vienigaisFails(PardAtskaitePasutijumiem(c, p), kPasutijumiem); },
                [&] { pasutijumuFails(c, iz, bareFails); }, [&] { return failaRindas(musuFails); },
                [&] { return failaRindas(bareFails); }, 6);
        }
        const QTemporaryDir bareMape;
        const QString bareGramata = bareMape.filePath(QStringLiteral("bare.xlsx"));
        {
            HubaFailuPieprasijums p;
            p.no = QDate(2024, 1, 1);
            p.lidz = QDate(2024, 12, 31);
            QString musuFails;
            parbauditaRinda(
                kSalesWorkbook, [&] { musuFails = vienigaisFails(SalesXLSX(c, p), kSalesWorkbook); },
                [&] {
                    rakstitGramatu(bareGramata,
                                   {QStringLiteral("SKAITS"), QStringLiteral("EXP_2"),
                                    QStringLiteral("DATUMS"), QStringLiteral("NR_PAVADZ"),
                                    QStringLiteral("GNOS"), QStringLiteral("ARTIKULS"),
                                    QStringLiteral("CENA"), QStringLiteral("KLIENTS"),
                                    QStringLiteral("EXP_10"), QStringLiteral("EXP_11")},
                                   pardosanasRindas(c, p));
                },
                [&] { return gramatasRindas(musuFails); }, [&] { return gramatasRindas(bareGramata); });
            const QString bareFails = bareMape.filePath(QStringLiteral("bare.csv"));
            parbauditaRinda(
                kParvNodalas, [&] { musuFails = vienigaisFails(ZovadeParvietotsCSV(c, p), kParvNodalas); },
                [&] { parvietosanasFails(c, p, bareFails); }, [&] { return failaRindas(musuFails); },
                [&] { return failaRindas(bareFails); });
            for (const auto& [n, pe] : {std::pair{kParvGrupas, ParvietotsPec::Grupam},
                                        std::pair{kParvPiegadataji, ParvietotsPec::Piegadatajiem}}) {
                const char* nosaukums = n;
                const ParvietotsPec pec = pe;
                parbauditaRinda(
                    nosaukums, [&] { musuFails = vienigaisFails(ParvietotsXLSX(c, pec, p), nosaukums); },
                    [&] {
                        QStringList galva;
                        const auto rindas = parvietosanasRindas(c, pec, p, galva);
                        rakstitGramatu(bareGramata, galva, rindas);
                    },
                    [&] { return gramatasRindas(musuFails); }, [&] { return gramatasRindas(bareGramata); });
            }
        }
        {
            HubaFailuPieprasijums p;
            QStringList musu, bare;
            parbauditaRinda(
                kAtlikumi,
                [&] {
                    const FWordDati d = TekAtlikumiDOC(c, p);
                    musu.clear();
                    for (const QVector<QVariant>& r : d.rindas)
                        musu << rindasTeksts(r);
                    musu.sort();
                },
                [&] { bare = atlikumuRindas(c); }, [&] { return musu; }, [&] { return bare; });
        }
    });
}
