/*
 * Reads the goods list one page at a time and can write all its pages to a workbook. The
 * parameters become one page statement; its rows are fetched, then assortment kinds, department
 * cells and category names come from separate reads and are appended to each row. The kind and
 * department filters run last, in memory, so a page may keep fewer rows than the statement gave,
 * and the export relies on the count taken before filtering to know when to stop. Cells are found
 * by name through a list that grows in step with the rows.
 */
#include "Klasifikatori/preces/SortimentaVideDati.h"
#include "Klasifikatori/preces/SortimentaAtlase.h"
#include "common/output/Excelexport.h"
#include "platform/core/DayNumber.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include <QHash>
#include <QSet>
#include <algorithm>

// Built once, on the first call. This is also the order of the select list and so of the first
// cells in each row: ISN has to stay first, because the loader takes the goods key from cell 0.
const QStringList& SortimentaVidesLauki() {
    static const QStringList l = [] {
        QStringList r{"ISN",       "ARTIKULS2",  "ARTIKULS",    "ARTIKULS7", "ARTIKULS6",
                      "PREC_NOS",  "NEWIEPCENA", "NEWIEPCENA2", "PARDCENA2", "PARDCENA3",
                      "PIECEN3",   "PARDCENA4",  "PIECEN4",     "PARDCENA5", "PIECEN5",
                      "PARDCENA6", "PIECEN6",    "PARDCENA7",   "PIECEN7"};
        for (int n = 9; n <= 16; ++n)
            r << QStringLiteral("PARDCENA%1").arg(n);
        r << QStringList{
            "PIECEN12",        "PIECEN13",     "PIECEN14",      "NEWCENA8",        "NEWCENA15",
            "NEWCENA16",       "PIEGADATAJS",  "IDKODS",        "PR_GRUPA",        "ISPRGRUPA",
            "ISPARENT",        "SKKASTE",      "MIN_PASUT",     "BONUS_PROC",      "AKCIJAS_VEIDS_1",
            "AKCIJAS_VEIDS_2", "PASUT_SOLIS",  "ST_PIEG_VEIDS", "FAKT_PIEG_VEIDS", "NEWCENDAT",
            "ISPRKLIENT",      "PIEGSK",       "SORTIM_KOMENT", "EXPSVARI",        "MERVIENIBA",
            "LITRAZA",         "NEAKTIVA",     "VALSTS",        "COLOR_IEP_C",     "LOGISTIKA",
            "BONUSS",          "DRN_PROCENTS", "TRANSPORTS",    "AKCIZNOD",        "APLIMESANA",
            "NET_CENA",        "FIELD3",       "FIELD4",        "FIELD5",          "FIELD6",
            "IEVDAT"};
        return r;
    }();
    return l;
}

namespace {
// The statement's expression of a field: the few from other tables or renamed, else the goods column.
QString svIzteiksme(const QString& lauks) {
    // The select list names each expression after its field again, so callers look up PREC_NOS
    // although the column read is N_KLPREC.GNOS; the ordering uses the expression itself.
    if (lauks == QLatin1String("PREC_NOS")) return QStringLiteral("N_KLPREC.GNOS");
    if (lauks == QLatin1String("PIEGADATAJS")) return QStringLiteral("N_KLIENT.GNOS");
    if (lauks == QLatin1String("PR_GRUPA")) return QStringLiteral("N_PRGRUP.GNOS");
    if (lauks == QLatin1String("IDKODS") || lauks == QLatin1String("BONUS_PROC") ||
        lauks == QLatin1String("COLOR_IEP_C"))
        return QStringLiteral("N_KLIENT.") + lauks;
    if (lauks == QLatin1String("ISPARENT")) return QStringLiteral("N_PRGRUP.ISPARENT");
    // only its first 50 characters are shown: read as text, not as a blob opened for every row
    if (lauks == QLatin1String("SORTIM_KOMENT"))
        return QStringLiteral("CAST(SUBSTRING(N_KLPREC.SORTIM_KOMENT FROM 1 FOR 50) AS VARCHAR(50))");
    return QStringLiteral("N_KLPREC.") + lauks;
}

QVariant svVertiba(const db::Value& v) {
    if (v.isInt()) return v.toInt64();
    if (v.isDouble()) return v.toDouble();
    if (v.isDateTime()) return v.toDateTime();
    if (v.isNull()) return {};
    return v.toString();
}
} // namespace

namespace {
// The page statement with a select list of its own; the key last in the order keeps equal names in
// one order, so the page and its assortment read see the same goods.
QString svLapasSql(const SortimentaVidesParametri& p, const QString& tail, const QString& saraksts) {
    const QString kartot =
        SortimentaVidesLauki().contains(p.kartosanasLauks) ? p.kartosanasLauks : QStringLiteral("PREC_NOS");
    const QString virziens = p.dilstosi ? QStringLiteral(" DESCENDING") : QStringLiteral(" ASCENDING");
    // Both joins are inner: goods whose group or client row is missing do not appear. Page 3 of
    // 15,000 skips 2 * 15,000 = 30,000 rows, and a page below 1 counts as the first. The four
    // texts go in through one arg call, so a percent sign with a digit inside the tail is not
    // taken for a placeholder.
    return QStringLiteral(
               "SELECT FIRST %1 SKIP %2 %3 FROM N_KLPREC, N_PRGRUP, N_KLIENT WHERE "
               "N_KLPREC.ISPRGRUPA=N_PRGRUP.ISN AND N_KLPREC.ISPRKLIENT=N_KLIENT.ISN%4 ORDER BY %5%6, "
               "N_KLPREC.ISN%6")
        .arg(p.lapasIzmers)
        .arg(qint64(qMax(0, p.lapa - 1)) * p.lapasIzmers)
        .arg(saraksts, tail.isEmpty() ? QString() : QStringLiteral(" AND ") + tail, svIzteiksme(kartot),
             virziens);
}
} // namespace

QString SortimentaVidesSql(const SortimentaVidesParametri& p, const QString& tail) {
    QStringList saraksts;
    for (const QString& l : SortimentaVidesLauki())
        saraksts << svIzteiksme(l) + QStringLiteral(" AS ") + l;
    return svLapasSql(p, tail, saraksts.join(QStringLiteral(", ")));
}

// Works in three passes: fetch the page and collect its keys, read the side tables, then complete
// and filter each row. Entry j of preces and of rindas belongs to the same goods, so nothing may
// be dropped from either before the last pass.
SortimentaVidesLapa IeladetSortimentaLapu(db::Connection& c, const SortimentaVidesParametri& p) {
    SortimentaVidesLapa lapa;
    lapa.lauki = SortimentaVidesLauki();
    db::Query q(c, SortimentaVidesSql(p, p.atlase.sql(SortimentaKolonnas())));
    p.atlase.bind(q);
    std::vector<QVector<QVariant>> rindas;
    std::vector<qint64> preces;
    QSet<qint64> vecaki;
    const int nL = int(lapa.lauki.size());
    // room for the computed fields added below, so no row is copied again
    const int nVisi = nL + 15 + int(p.nodalas.size()) + 4;
    const int iVecaks = lapa.lauks(QStringLiteral("ISPARENT"));
    for (q.open(); !q.eof(); q.next()) {
        QVector<QVariant> r;
        r.reserve(nVisi);
        r.resize(nL);
        // A null column leaves an invalid QVariant, which reads as 0 or empty text below and
        // becomes an empty cell in the export.
        for (int i = 0; i < nL; ++i) {
            const db::Value v = q.field(i).value();
            if (!v.isNull()) r[i] = svVertiba(v);
        }
        preces.push_back(r[0].toLongLong());
        vecaki.insert(r[iVecaks].toLongLong());
        rindas.push_back(std::move(r));
    }
    lapa.nolasitas = int(rindas.size());
    // the page's assortment rows and category names in a few reads, not one per row
    QHash<qint64, QSet<QString>> veidi;
    // Keyed by goods and department together, while veidi gathers the kinds of the goods over all
    // departments, shown or not.
    QHash<QPair<qint64, qint64>, QString> nodalu;
    // the database takes at most 1,500 values in one IN list, and a page holds 15,000 goods
    auto pa = [](const std::vector<qint64>& k, const std::function<void(const std::vector<qint64>&)>& f) {
        // With 2,500 keys the calls get 1,000, 1,000 and 500. No keys means no call, so an empty
        // IN list is not sent.
        for (size_t i = 0; i < k.size(); i += 1000)
            f(std::vector<qint64>(k.begin() + qint64(i), k.begin() + qint64(qMin(k.size(), i + 1000))));
    };
    if (!preces.empty()) {
        // one index range over the page's keys, the rows of other goods passed over here: far cheaper
        // for the database than long IN lists or the page statement run twice
        const auto [min, max] = std::minmax_element(preces.begin(), preces.end());
        const QSet<qint64> lapasPreces(preces.begin(), preces.end());
        db::Query s(
            c, QStringLiteral("SELECT ISPRGRUPA_PRECE, ISNODALA, VEIDS FROM O_SORTIMENTS WHERE FLAG=2 AND "
                              "ISPRGRUPA_PRECE BETWEEN :MIN AND :MAX"));
        s.setParam(u"MIN", *min);
        s.setParam(u"MAX", *max);
        for (s.open(); !s.eof(); s.next()) {
            if (!lapasPreces.contains(s.field(0).asInt64())) continue;
            const QPair<qint64, qint64> k{s.field(0).asInt64(), s.field(1).asInt64()};
            veidi[k.first].insert(s.field(2).asString());
            // several rows for one department: the first one read shows
            if (!nodalu.contains(k)) nodalu.insert(k, s.field(2).asString());
        }
    }
    QHash<qint64, QString> kategorijas;
    pa(std::vector<qint64>(vecaki.begin(), vecaki.end()), [&](const std::vector<qint64>& dala) {
        db::Query k(
            c, QStringLiteral("SELECT ISN, GNOS FROM N_PRGRUP WHERE ISN IN (%1)").arg(db::keyListSql(dala)));
        for (k.open(); !k.eof(); k.next())
            kategorijas.insert(k.field(0).asInt64(), k.field(1).asString());
    });
    // Fifteen kind columns are added however few kinds are given, so the department columns begin
    // at nL + 15 on each page; cells past nVeidi stay empty.
    const int nVeidi = int(qMin<qsizetype>(15, p.veidi.size()));
    for (int k = 1; k <= 15; ++k)
        lapa.lauki << QStringLiteral("Sortim%1").arg(k);
    for (const qint64 n : p.nodalas)
        lapa.lauki << QStringLiteral("ISNODALA_%1").arg(n);
    lapa.lauki << QStringLiteral("Kategorija") << QStringLiteral("ShKomentars")
               << QStringLiteral("PardMervien") << QStringLiteral("shNeaktiva");
    const int iParent = lapa.lauks(QStringLiteral("ISPARENT")),
              iKom = lapa.lauks(QStringLiteral("SORTIM_KOMENT")),
              iSvari = lapa.lauks(QStringLiteral("EXPSVARI")),
              iMerv = lapa.lauks(QStringLiteral("MERVIENIBA")),
              iNeakt = lapa.lauks(QStringLiteral("NEAKTIVA"));
    // Cells must be appended in the order in which the names went into lapa.lauki: kinds,
    // departments, then the four closing fields. If one order changes without the other, a lookup
    // by name returns the wrong cell.
    for (size_t j = 0; j < rindas.size(); ++j) {
        QVector<QVariant>& r = rindas[j];
        const qint64 prece = preces[j];
        const QSet<QString> precesVeidi = veidi.value(prece);
        bool kads = false;
        for (int k = 0; k < 15; ++k) {
            const bool ir = k < nVeidi && precesVeidi.contains(p.veidi.at(k));
            kads = kads || ir;
            r << (ir ? QStringLiteral("X") : QString());
        }
        // Filled only if the filter department is among p.nodalas, so empty means either no such
        // column or no kind for these goods there.
        QString filtraNodala;
        for (const qint64 n : p.nodalas) {
            const QString v = nodalu.value({prece, n});
            if (n == p.nodalasFiltrs) filtraNodala = v;
            r << v;
        }
        // A null flag compares as empty text, not as T, so it gives GAB as the unit and leaves
        // shNeaktiva empty.
        r << kategorijas.value(r[iParent].toLongLong()) << r[iKom].toString().left(50)
          << (r[iSvari].toString() == QLatin1String("T") ? r[iMerv].toString() : QStringLiteral("GAB"))
          << (r[iNeakt].toString() == QLatin1String("T") ? QStringLiteral("STOP") : QString());
        // the filters are either-or; a department without a column lets nothing through
        if (p.sortimentaFiltrs > 0 || p.nodalasFiltrs > 0) {
            // Filter 3 is the second kind: 3 - 1 = 2 must not exceed nVeidi, and the cell tested
            // is nL + 3 - 2 = nL + 1, which is Sortim2. With a department filter set too, goods
            // pass when either condition holds.
            bool iet = false;
            if (p.sortimentaFiltrs == 1) iet = kads;
            if (p.sortimentaFiltrs > 1 && p.sortimentaFiltrs - 1 <= nVeidi)
                iet = !r[nL + p.sortimentaFiltrs - 2].toString().isEmpty();
            if (p.nodalasFiltrs > 0 && !filtraNodala.isEmpty()) iet = true;
            if (!iet) continue;
        }
        lapa.rindas.push_back(std::move(r));
    }
    return lapa;
}

// An empty state is first turned into PREC_NOS ascending, then the click is judged. A first click
// on PREC_NOS therefore gives descending, and one on ARTIKULS gives ARTIKULS ascending. The
// replacement stays even when the clicked field cannot be sorted.
void MainitKartosanu(QString& lauks, bool& dilstosi, const QString& klikskinats) {
    if (lauks.isEmpty()) {
        lauks = QStringLiteral("PREC_NOS");
        dilstosi = false;
    }
    if (!SortimentaVidesLauki().contains(klikskinats)) return;
    if (klikskinats == lauks) {
        dilstosi = !dilstosi;
    } else {
        lauks = klikskinats;
        dilstosi = false;
    }
}

// The order of the tests decides. With the analysis on, a cell "I" is yellow at stock 0 and blue
// at stock 5, and an empty cell is green at stock 5 and uncoloured at 0. Without it the stock
// counts as 0 and yellow is ruled out, so only the kind colours remain. Negative stock is treated
// like none.
SortimentaKrasa NodalasSunasKrasa(double atlikums, bool analize, const QString& suna) {
    if (!analize) atlikums = 0;
    if (atlikums > 0 && suna.isEmpty()) return SortimentaKrasa::Zala;
    if (analize && atlikums <= 0 && !suna.isEmpty()) return SortimentaKrasa::Dzeltena;
    if (suna == QLatin1String("I")) return SortimentaKrasa::Zila;
    if (suna == QLatin1String("P")) return SortimentaKrasa::Sarkana;
    return SortimentaKrasa::Nav;
}

// p is a copy because the page number is advanced in it; the page set by the caller plays no part,
// as the export starts from 1.
int SortimentaVideUzXLSX(db::Connection& c, SortimentaVidesParametri p,
                         const QList<QPair<QString, QString>>& kolonnas, const QString& fails,
                         ui::IProgress& progress) {
    // a column is named by its caption: one without a caption, or a caption met before, cannot be named
    QList<QPair<QString, QString>> izvade;
    // Holds cleaned names, so two captions that CleanName makes equal count as one and the first
    // column wins.
    QSet<QString> jau;
    for (const auto& k : kolonnas)
        if (!k.second.trimmed().isEmpty() && !jau.contains(TExcelExport::CleanName(k.second))) {
            jau.insert(TExcelExport::CleanName(k.second));
            izvade.append(k);
        }
    TExcelExport x(fails);
    x.NewSheet(QStringLiteral("Sheet"));
    int n = 0;
    bool kolonnasPievienotas = false;
    TExcelExport::AtmestNepabeigtu atmest(x);
    for (p.lapa = 1;; ++p.lapa) {
        const SortimentaVidesLapa lapa = IeladetSortimentaLapu(c, p);
        // Columns wait for the first page with rows left after the filters, since their types are
        // read from values. They are added once, before the first line goes in.
        if (!kolonnasPievienotas && !lapa.rindas.empty()) {
            kolonnasPievienotas = true;
            // a column is typed by the first rows' values: numbers as numbers, dates as dates
            for (const auto& k : izvade) {
                const int i = lapa.lauks(k.first);
                int veids = 1;
                // The first value that is not null decides the type for the whole workbook; a
                // column that is null throughout this page gets 1.
                for (const QVector<QVariant>& r : lapa.rindas) {
                    const QVariant v = i >= 0 ? r.value(i) : QVariant();
                    if (v.isNull()) continue;
                    const int t = v.typeId();
                    veids = t == QMetaType::Double                               ? 6
                            : t == QMetaType::Int || t == QMetaType::LongLong    ? 3
                            : t == QMetaType::QDate || t == QMetaType::QDateTime ? 9
                                                                                 : 1;
                    break;
                }
                x.AddColumn(k.second, veids);
            }
        }
        // only a page the statement left empty ends it, not one the filters emptied
        if (lapa.nolasitas == 0) break;
        std::vector<int> indeksi;
        for (const auto& k : izvade)
            indeksi.push_back(lapa.lauks(k.first));
        for (const QVector<QVariant>& r : lapa.rindas) {
            progress.tick();
            for (int i = 0; i < izvade.size(); ++i)
                if (indeksi[size_t(i)] >= 0) {
                    const QVariant v = r.value(indeksi[size_t(i)]);
                    if (v.isNull())
                        x.SetTukss(izvade.at(i).second);
                    else if (v.typeId() == QMetaType::Double)
                        x.SetSkaitlis(izvade.at(i).second, v.toDouble());
                    else if (v.typeId() == QMetaType::QDate || v.typeId() == QMetaType::QDateTime)
                        x.SetValue(izvade.at(i).second, core::dateTimeText(v.toDateTime()));
                    else
                        x.SetValue(izvade.at(i).second, v.toString());
                }
            if (!x.InsertLine()) break;
            if (++n % 10 == 0) progress.line(QStringLiteral("Exporta ieraksts : %1").arg(n), true);
        }
        // A short page is the last, which saves a query. With 30,000 goods and pages of 15,000 the
        // second page is full, so a third is read and the empty-page test ends the loop; with
        // 30,001 the third page gives 1 row and the loop ends here.
        if (lapa.nolasitas < p.lapasIzmers) break;
    }
    // No row passed the filters on any page: the columns are still added, with type 1 as there are
    // no values to judge by.
    if (!kolonnasPievienotas)
        for (const auto& k : izvade)
            x.AddColumn(k.second, 1);
    // Reached only when the loop ended without an exception; a stop thrown from the loop leaves
    // the function with atmest not told that the work was finished.
    atmest.pabeigts();
    if (!x.Close()) return -1;
    return n;
}
