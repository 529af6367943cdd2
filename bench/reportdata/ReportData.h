#pragma once
// The report benchmarks' shared data set: at scale 1, 5,000,000 document lines of every kind over the
// five years 2020-2024 (2,500,000 sales, 1,000,000 receiving, 500,000 transfer, 500,000 return and
// 500,000 stock-taking lines; every tenth document unapproved, half the returns to suppliers), 100,000
// goods in 100 groups with 3,000 suppliers, 20 departments and 3,000 clients. Each department counts
// 5,000 goods at every year's end; the acts of even years are marked optimised. A smaller scale
// shrinks the documents and the acts' lines alike.
#include "../BenchDataModule.h"
#include "common/output/Excelexport.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/Rounding.h"
#include "platform/db/Condition.h"
#include "platform/db/SaveScope.h"
#include "platform/registry/RegKey.h"
#include "platform/report/Document.h"
#include "platform/report/Report.h"

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cmath>
#include <optional>

namespace atskaisuDati {

constexpr int nodalas = 20, pirmaNodala = 100, klienti = 3000, pirmaisKlients = 1000, grupas = 100,
              pirmaGrupa = 1000, preces = 100000, pirmaPrece = 100000, dienas = 1827;
inline const char* const sakums = "01.01.2020";

// The kept database: the first argument, else one in the user's cache folder.
inline QString cels(int argc, char** argv) {
    if (argc > 1) return QString::fromLocal8Bit(argv[1]);
    const QString mape =
        QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + QStringLiteral("/zovade");
    QDir().mkpath(mape);
    return mape + QStringLiteral("/reportdata.fdb");
}

// `galvas` headers of `rindas` lines each, in blocks of 5,000 headers per statement.
inline void dokumenti(db::Connection& c, int galvas, const QString& galva, const QString& rinda) {
    for (int no = 0; no < galvas; no += 5000)
        izpildit(c, QStringLiteral(
                        "EXECUTE BLOCK AS DECLARE I INTEGER = %1; DECLARE J INTEGER; DECLARE H INTEGER; "
                        "DECLARE D TIMESTAMP; DECLARE N INTEGER; DECLARE K INTEGER; DECLARE L CHAR(1); "
                        "BEGIN WHILE (I < %2) DO BEGIN "
                        "D = DATEADD(MOD(:I * 7, %3) DAY TO CAST('%4' AS TIMESTAMP)); "
                        "N = %5 + MOD(:I, %6); K = %7 + MOD(:I * 13, %8); "
                        "L = IIF(MOD(:I, 10) = 0, 'T', 'F'); %9 J = 0; "
                        "WHILE (J < 20) DO BEGIN %10 J = J + 1; END I = I + 1; END END")
                        .arg(no)
                        .arg(std::min(no + 5000, galvas))
                        .arg(dienas)
                        .arg(QLatin1String(sakums))
                        .arg(pirmaNodala)
                        .arg(nodalas)
                        .arg(pirmaisKlients)
                        .arg(klienti)
                        .arg(galva, rinda));
}

// A statement giving 5,000 goods items (every twentieth of the data set's) a current stock in each
// department of `pirmais` to `pirmais` + 6 pieces: the key's one row (a goods item, department and
// approval have one) set so, made where it has none, as a data set whose stock a bench recounted has.
inline QString tekosieAtlikumi(int pirmais) {
    return QStringLiteral(
               "EXECUTE BLOCK AS DECLARE I INTEGER = 0; DECLARE N INTEGER; BEGIN WHILE (I < 5000) DO "
               "BEGIN N = 0; WHILE (N < %1) DO BEGIN UPDATE OR INSERT INTO O_TEKATLIK (ISPRECE, ISNODALA, "
               "NELEGALIZ, ATLIKUMS) VALUES (%2 + :I * 20, %3 + :N, 'F', %4 + MOD(:I + :N, 7)) "
               "MATCHING (ISPRECE, ISNODALA, NELEGALIZ); N = N + 1; END I = I + 1; END END")
        .arg(nodalas)
        .arg(pirmaPrece)
        .arg(pirmaNodala)
        .arg(pirmais);
}

// The goods item of line J of header I.
inline QString prece() {
    return QStringLiteral("%1 + MOD(:I * 37 + :J * 1009, %2)").arg(pirmaPrece).arg(preces);
}

// The optimizer's figures of every index anew, after a fill.
inline void indeksuStatistika(db::Connection& c) {
    db::Query ix(c, QStringLiteral("SELECT TRIM(RDB$INDEX_NAME) FROM RDB$INDICES WHERE RDB$SYSTEM_FLAG = 0"));
    QStringList indeksi;
    for (ix.open(); !ix.eof(); ix.next())
        indeksi << ix.field(0).asString();
    ix.close();
    for (const QString& i : indeksi)
        izpildit(c, QStringLiteral("SET STATISTICS INDEX ") + i);
}

inline void piepildit(db::Connection& c, double merogs) {
    QElapsedTimer t, solis;
    t.start();
    solis.start();
    // each step's time, so a slow one shows
    const auto laiks = [&solis](const char* ko) {
        std::printf("  %-28s %.1f s\n", ko, solis.restart() / 1000.0);
        std::fflush(stdout);
    };
    for (const char* tr :
         {"UPD_O_PAVADZ_SUM_1", "UPD_O_PAVOUT_SUM_1", "UPD_O_PARPAV_SUM_1", "UPD_O_ATGPAV_SUM_1"})
        izpildit(c, QStringLiteral("ALTER TRIGGER %1 INACTIVE").arg(QLatin1String(tr)));
    izpildit(c, QStringLiteral(
                    "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < %1) DO BEGIN "
                    "INSERT INTO N_DEPART (ISN, GNOS) VALUES (%2 + :I, 'Nodaļa ' || :I); I = I + 1; END "
                    "I = 0; WHILE (I < %3) DO BEGIN INSERT INTO N_KLIENT (ISN, GNOS) VALUES (%4 + :I, "
                    "'Klients ' || :I); I = I + 1; END I = 0; WHILE (I < %5) DO BEGIN INSERT INTO "
                    "N_PRGRUP (ISN, ISPARENT, GNOS, GRUPKOD) VALUES (%6 + :I, 0, 'Grupa ' || :I, 'G' || "
                    ":I); I = I + 1; END END")
                    .arg(nodalas)
                    .arg(pirmaNodala)
                    .arg(klienti)
                    .arg(pirmaisKlients)
                    .arg(grupas)
                    .arg(pirmaGrupa));
    laiks("departments, clients, groups");
    izpildit(c, QStringLiteral(
                    "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < %1) DO BEGIN "
                    "INSERT INTO N_KLPREC (ISN, GNOS, ARTIKULS, ISPRGRUPA, ISPRKLIENT, NODOKLIS, LITRAZA, "
                    "BRUTOSVARS) VALUES (%2 + :I, 'Prece ' || :I, 'A' || CAST(%2 + :I AS INTEGER), %3 + "
                    "MOD(:I, %4), %5 "
                    "+ MOD(:I, %6), 21, 0.5, 1.2); I = I + 1; END END")
                    .arg(preces)
                    .arg(pirmaPrece)
                    .arg(pirmaGrupa)
                    .arg(grupas)
                    .arg(pirmaisKlients)
                    .arg(klienti));
    laiks("goods");
    const auto n = [&](int galvas) { return std::max(1, int(galvas * merogs)); };
    const QString p = prece();
    dokumenti(
        c, n(125000),
        "INSERT INTO O_PAVOUT (DATUMS, ISNODALA, ISKLIENT, NELEGALIZ, NR_PAVADZ) VALUES (:D, :N, :K, :L, :I) "
        "RETURNING ISN INTO :H;",
        "INSERT INTO O_PRCOUT (ISPAVOUT, ISPRECE, DAUDZUMS, CENA, IEP_CENA, NODOKLIS, PIECENOJ) VALUES "
        "(:H, " +
            p + ", 1 + MOD(:J, 3), 2.5, 1.5, 21, 0);");
    laiks("sales");
    dokumenti(
        c, n(50000),
        "INSERT INTO O_PAVADZ (DAT_PAVADZ, DAT_SANEM, ISNODALA, ISKLIENT, NELEGALIZ, NR_PAVADZ) VALUES (:D, "
        ":D, "
        ":N, :K, :L, :I) RETURNING ISN INTO :H;",
        "INSERT INTO O_PRECE (ISPAVADZ, ISPRECE, DAUDZUMS, CENA, ATLAIDE, NODOKLIS, PARD_CENA) VALUES (:H, " +
            p + ", 5 + MOD(:J, 7), 1.5, 0, 21, 2.5);");
    laiks("receipts");
    dokumenti(c, n(25000),
              "INSERT INTO O_PARPAV (DATUMS, ISNODALANO, ISNODALAUZ, NELEGALIZ, NR_PAVADZ) VALUES (:D, :N, " +
                  QStringLiteral("%1 + MOD(:I + 1, %2)").arg(pirmaNodala).arg(nodalas) +
                  ", :L, :I) RETURNING ISN INTO :H;",
              "INSERT INTO O_PARPRC (ISPARVPAV, ISPRECE, DAUDZUMS, CENA, PARD_CENA, NODOKLIS) VALUES (:H, " +
                  p + ", 2, 1.5, 2.5, 21);");
    laiks("transfers");
    dokumenti(c, n(25000),
              "INSERT INTO O_ATGPAV (DATUMS, ISNODALA, ISKLIENT, FROM_WHAT, NELEGALIZ, NR_PAVADZ) VALUES "
              "(:D, :N, :K, "
              "1 + MOD(:I, 2), :L, :I) RETURNING ISN INTO :H;",
              "INSERT INTO O_ATGPRC (ISATGPAV, ISPRECE, DAUDZUMS, CENA, IEP_CENA, NODOKLIS, PIECENOJ) VALUES "
              "(:H, " +
                  p + ", 1, 2.5, 1.5, 21, 0);");
    laiks("returns");
    // every department counts goods at each year's end
    const int aktaRindas = n(5000);
    for (int gads = 2020; gads <= 2024; ++gads)
        izpildit(c,
                 QStringLiteral(
                     "EXECUTE BLOCK AS DECLARE I INTEGER = 0; DECLARE J INTEGER; DECLARE H INTEGER; "
                     "BEGIN WHILE (I < %1) DO BEGIN INSERT INTO O_PRATL_PAV (ISNODALA, DATUMS, OPTIMIZETS, "
                     "NEAPSTIPR) VALUES (%2 + :I, '31.12.%3', '%4', 'F') RETURNING ISN INTO :H; J = 0; "
                     "WHILE (J < %5) DO BEGIN INSERT INTO O_PRATL_PRC (ISPRATLPAV, ISPRECE, DAUDZUMS, "
                     "IEP_CENA, PARD_CENA) VALUES (:H, %6 + MOD(:I * 4999 + :J * 19, %7), 10, 1.5, 2.5); "
                     "J = J + 1; END I = I + 1; END END")
                     .arg(nodalas)
                     .arg(pirmaNodala)
                     .arg(gads)
                     .arg(gads % 2 == 0 ? "T" : "F")
                     .arg(aktaRindas)
                     .arg(pirmaPrece)
                     .arg(preces));
    laiks("stock-taking acts");
    // the stock ledger's month rows, one per line as the saves wrote them, folded as the firm's
    // maintenance folds them
    izpildit(c,
             QStringLiteral("EXECUTE BLOCK AS DECLARE N INTEGER; BEGIN SELECT SALOKTS FROM ZV_KUSTIBU_SALOKT "
                            "INTO :N; END"));
    laiks("stock ledger folded");
    for (const char* tr :
         {"UPD_O_PAVADZ_SUM_1", "UPD_O_PAVOUT_SUM_1", "UPD_O_PARPAV_SUM_1", "UPD_O_ATGPAV_SUM_1"})
        izpildit(c, QStringLiteral("ALTER TRIGGER %1 ACTIVE").arg(QLatin1String(tr)));
    indeksuStatistika(c);
    laiks("index statistics");
    std::printf("generated in %.1f s\n", t.elapsed() / 1000.0);
}

// The line counts per kind, for the record.
inline void skaiti(db::Connection& c) {
    std::printf("lines: sales %d, receiving %d, transfers %d, returns %d, stock-taking %d; goods %d\n",
                db::scalar<int>(c, QStringLiteral("SELECT COUNT(*) FROM O_PRCOUT")),
                db::scalar<int>(c, QStringLiteral("SELECT COUNT(*) FROM O_PRECE")),
                db::scalar<int>(c, QStringLiteral("SELECT COUNT(*) FROM O_PARPRC")),
                db::scalar<int>(c, QStringLiteral("SELECT COUNT(*) FROM O_ATGPRC")),
                db::scalar<int>(c, QStringLiteral("SELECT COUNT(*) FROM O_PRATL_PRC")),
                db::scalar<int>(c, QStringLiteral("SELECT COUNT(*) FROM N_KLPREC")));
}

// The data module on the kept data set, built first when missing (scale from ZOVADE_REPORTDATA_SCALE);
// its line counts printed for the record.
inline std::unique_ptr<BenchDataModule> atvert(int argc, char** argv) {
    const QString c = cels(argc, argv);
    const double merogs = qEnvironmentVariableIsSet("ZOVADE_REPORTDATA_SCALE")
                              ? qEnvironmentVariable("ZOVADE_REPORTDATA_SCALE").toDouble()
                              : 1.0;
    QByteArray arg = c.toLocal8Bit();
    char* args[] = {argv[0], arg.data()};
    auto dm = std::make_unique<BenchDataModule>(
        2, args, QString(), [merogs](db::Connection& k) { piepildit(k, merogs); }, BenchDb::Reuse, true);
    skaiti(dm->c());
    return dm;
}

// A folder of the run's own where the forms write their workbooks and files; with `iestatijumi` the
// settings file there too, so a run changes none of the user's.
class AtskaisuMape {
public:
    explicit AtskaisuMape(bool iestatijumi = false) {
        DokumentuIzvade::AtskaisuKatalogs = m_mape.path();
        if (iestatijumi) reg::setFile(m_mape.filePath(QStringLiteral("reg.ini")));
    }
    ~AtskaisuMape() { DokumentuIzvade::AtskaisuKatalogs.clear(); }
    AtskaisuMape(const AtskaisuMape&) = delete;
    AtskaisuMape& operator=(const AtskaisuMape&) = delete;

private:
    QTemporaryDir m_mape;
};

// The data set's first `skaits` departments: as a condition on ISNODALA, and as the keys' list text.
inline db::Condition nodalasNo(int skaits) {
    std::vector<db::Value> k;
    for (int n = 0; n < skaits; ++n)
        k.emplace_back(qint64(pirmaNodala + n));
    return db::Condition().add(QStringLiteral("ISNODALA"), db::Op::In, k);
}
inline QString sarakstsNo(int skaits) {
    QStringList k;
    for (int n = 0; n < skaits; ++n)
        k << QString::number(pirmaNodala + n);
    return k.join(QLatin1Char(','));
}

// One line of a bench's figures: report and bare SQL, best and median, and the ratio of the medians
// (a best of a few runs on a shared machine is one lucky round, the median is what a clerk waits).
inline void rinda(const char* bench, const char* nosaukums, const AbuLaiki& l) {
    std::printf(
        "%s: %-44s report %8.1f ms (median %8.1f), bare SQL %8.1f ms (median %8.1f), %.2fx of medians\n",
        bench, nosaukums, l.minA, l.medA, l.minB, l.medB, l.medB > 0 ? l.medA / l.medB : 0.0);
    std::fflush(stdout);
}

// The numbers the items of `elements` printed over a laid-out form, in order, each text read as a number
// with spaces between thousands and a decimal comma or point; nullopt for a text that is none.
inline std::vector<std::optional<double>> izdrukatieSkaitli(const rep::Document& d, const QString& elements) {
    std::vector<std::optional<double>> r;
    for (const rep::Page& lapa : d.pages)
        for (const rep::PlacedBand& b : lapa.bands)
            for (const rep::Item& i : b.items)
                if (i.element == elements) {
                    QString t = i.text;
                    t.remove(u' ').remove(QChar(0xA0)).replace(u',', u'.');
                    bool ok = false;
                    const double v = t.toDouble(&ok);
                    r.push_back(ok ? std::optional<double>(v) : std::nullopt);
                }
    return r;
}

// The number the last item of `elements` printed (a summary band's total); nullopt when none was printed.
inline std::optional<double> izdrukataisSkaitlis(const rep::Document& d, const QString& elements) {
    const auto v = izdrukatieSkaitli(d, elements);
    return v.empty() ? std::nullopt : v.back();
}

// The numbers every item of `elements` printed (a group footer's figure on each of its lines), added up,
// and how many it printed.
inline std::pair<int, double> izdrukatoKopsumma(const rep::Document& d, const QString& elements) {
    int n = 0;
    double summa = 0;
    for (const std::optional<double>& v : izdrukatieSkaitli(d, elements))
        if (v) {
            summa += *v;
            ++n;
        }
    return {n, summa};
}

// How many items of `elements` a laid-out form printed (a group footer's field once per group).
inline int izdrukatoSkaits(const rep::Document& d, const QString& elements) {
    int n = 0;
    for (const rep::Page& lapa : d.pages)
        for (const rep::PlacedBand& b : lapa.bands)
            for (const rep::Item& i : b.items)
                n += i.element == elements;
    return n;
}

// The name of the element of a report's detail band (or its children) that prints field `lauks`; empty
// when none does.
inline QString laukaElements(const rep::Report& r, const QString& lauks) {
    for (const rep::Band* b = r.band(rep::BandKind::Detail); b; b = b->child())
        for (const auto& e : b->elements())
            if (e->enabled && e->field.compare(lauks, Qt::CaseInsensitive) == 0) return e->name;
    return {};
}

// One figure of a bench's two sides: what it is, ours, the bare's, and the decimals they agree to.
struct Skaitlis {
    QString kas;
    double musu, bare;
    int decimalas = 2;
};

// Stops the bench at the first figure whose two sides differ at its decimals, naming the report, the
// figure and both values; says on one line that they are alike otherwise.
inline void parbauditSkaitlus(const char* nosaukums, const std::vector<Skaitlis>& skaitli) {
    for (const Skaitlis& s : skaitli) {
        const double k = std::pow(10.0, s.decimalas);
        if (std::llround(s.musu * k) != std::llround(s.bare * k))
            throw std::runtime_error(QStringLiteral("%1: %2 is %3, the bare's %4")
                                         .arg(QString::fromUtf8(nosaukums), s.kas)
                                         .arg(s.musu, 0, 'f', s.decimalas)
                                         .arg(s.bare, 0, 'f', s.decimalas)
                                         .toStdString());
    }
    QStringList t;
    for (const Skaitlis& s : skaitli)
        t << QStringLiteral("%1 %2").arg(s.kas).arg(s.musu, 0, 'f', s.decimalas);
    std::printf("%s: %s, equal to the bare's\n", nosaukums, qPrintable(t.join(QStringLiteral(", "))));
}

// How many detail lines a laid-out form printed.
inline int izdrukatasDetalas(const rep::Document& d) {
    int n = 0;
    for (const rep::Page& lapa : d.pages)
        for (const rep::PlacedBand& b : lapa.bands)
            n += b.kind == rep::BandKind::Detail;
    return n;
}

// What a checked line takes from the form's laid-out document and the bare's result to compare.
using DrukasSkaitli = std::function<std::vector<Skaitlis>(const rep::Document&, const std::vector<double>&)>;

// A report bench's checked line, when the command line's name part lets it run: the form and the bare once
// each, untimed, the figures `skaitli` takes from both checked equal (the bench stops at the first that
// differs), then `reizes` rounds of each in turn (0: about a second of rounds), through the shared line.
inline void parbauditaRinda(const char* bench, const char* nosaukums, int reizes,
                            const std::function<rep::Document()>& forma,
                            const std::function<std::vector<double>()>& bare, const DrukasSkaitli& skaitli) {
    if (!ietvert(nosaukums)) return;
    parbauditSkaitlus(nosaukums, skaitli(forma(), bare()));
    const auto a = [&] { (void)forma(); };
    const auto b = [&] { (void)bare(); };
    rinda(bench, nosaukums, reizes > 0 ? laiki(reizes, a, b) : laikiPecIlguma(a, b));
}

// What bare statements read, each row's every value taken: per statement its rows and each column's
// sum of numbers, the figures a form's totals are checked against.
struct BareSummas {
    std::vector<int> rindas;
    std::vector<std::vector<double>> summas;
    int visasRindas() const {
        int n = 0;
        for (const int r : rindas)
            n += r;
        return n;
    }
    double summa(size_t sql, int kolonna) const {
        return sql < summas.size() && size_t(kolonna) < summas[sql].size() ? summas[sql][size_t(kolonna)] : 0;
    }
};
inline BareSummas lasitSummejot(db::Connection& c, const std::vector<std::pair<QString, db::Params>>& bare) {
    const auto tr = c.newTransaction(db::Transaction::Kind::ReadOnlySnapshot);
    BareSummas b;
    for (const auto& [sql, parametri] : bare) {
        db::Query q(c, sql, tr.get());
        q.setParams(parametri);
        std::vector<double> s;
        int n = 0;
        for (q.open(); !q.eof(); q.next(), ++n) {
            s.resize(size_t(q.fieldCount()));
            for (int k = 0; k < q.fieldCount(); ++k)
                if (const db::Value v = q.field(k).value(); v.isDouble() || v.isInt())
                    s[size_t(k)] += v.toDouble();
        }
        b.rindas.push_back(n);
        b.summas.push_back(std::move(s));
    }
    return b;
}

// A printed total and the bare's figure it must equal to the cent: the sum of a column of one statement.
struct Kopsumma {
    const char* elements;
    size_t sql;
    int kolonna;
};
// The first printed total (or, with `detalas` at 0 or above, the count of detail lines) that differs
// from the bare's, named; empty when all are equal.
inline std::string kopsummuAtskiriba(const rep::Document& d, const BareSummas& b,
                                     const std::vector<Kopsumma>& kopsummas, int detalas = -1) {
    if (detalas >= 0 && izdrukatasDetalas(d) != detalas)
        return std::to_string(izdrukatasDetalas(d)) + " lines printed, " + std::to_string(detalas) + " bare";
    for (const Kopsumma& k : kopsummas) {
        const auto v = izdrukataisSkaitlis(d, QString::fromLatin1(k.elements));
        const double bare = b.summa(k.sql, k.kolonna);
        if (!v || core::moneyCents(*v) != core::moneyCents(bare))
            return QStringLiteral("total %1 printed %2, bare %3")
                .arg(QLatin1String(k.elements), v ? QString::number(*v, 'f', 2) : QStringLiteral("none"))
                .arg(bare, 0, 'f', 2)
                .toStdString();
    }
    return {};
}

// A form beside its bare statements: each side once, untimed, the printed totals (and with `detalas` a
// detail line per row of the first statement) checked equal to the bare's, the bench stopped naming the
// first that differs; then both timed in turn. The pages and the rows read bare into `lapas`, `rindas`.
inline AbuLaiki salidzinatKopsummas(const std::string& nosaukums, int reizes, db::Connection& c,
                                    const std::function<rep::Document()>& forma,
                                    const std::vector<std::pair<QString, db::Params>>& bare,
                                    const std::vector<Kopsumma>& kopsummas, bool detalas, int& lapas,
                                    int& rindas) {
    rep::Document d;
    BareSummas summas;
    const auto musu = [&] {
        d = forma();
        lapas = int(d.pages.size());
    };
    const auto tiesi = [&] {
        summas = lasitSummejot(c, bare);
        rindas = summas.visasRindas();
    };
    musu();
    tiesi();
    if (const std::string kluda = kopsummuAtskiriba(d, summas, kopsummas, detalas ? summas.rindas[0] : -1);
        !kluda.empty())
        throw std::runtime_error(nosaukums + ": " + kluda);
    std::printf("%s: %d rows, %d pages, the printed totals equal to the bare's\n", nosaukums.c_str(), rindas,
                lapas);
    return laiki(reizes, musu, tiesi);
}

// One statement run and committed on its own, through a save scope.
inline void izpilditSaglabajot(db::Connection& c, const QString& sql) {
    db::SaveScope s(c);
    c.executeImmediate(sql, &c.shared());
    s.commit();
}

// The data set gives its clients no group: a run that needs one lends them group `grupa` and takes it
// back at its end (and at its start, after a run that stopped half-way).
class KlientuGrupa {
public:
    KlientuGrupa(db::Connection& c, int grupa) : m_c(c), m_grupa(grupa) {
        atdot();
        izpilditSaglabajot(
            c, QStringLiteral("INSERT INTO N_KLGRUP (ISN, GNOS) VALUES (%1, 'Bench')").arg(grupa));
        izpilditSaglabajot(
            c, QStringLiteral("UPDATE N_KLIENT SET ISKLGRUPA = %1 WHERE ISKLGRUPA IS NULL").arg(grupa));
    }
    ~KlientuGrupa() { atdot(); }
    KlientuGrupa(const KlientuGrupa&) = delete;
    KlientuGrupa& operator=(const KlientuGrupa&) = delete;

private:
    void atdot() {
        izpilditSaglabajot(
            m_c, QStringLiteral("UPDATE N_KLIENT SET ISKLGRUPA = NULL WHERE ISKLGRUPA = %1").arg(m_grupa));
        izpilditSaglabajot(m_c, QStringLiteral("DELETE FROM N_KLGRUP WHERE ISN = %1").arg(m_grupa));
    }
    db::Connection& m_c;
    int m_grupa;
};

// Takes a run's rows away again when the run ends, also when a mismatch or a failure stops it, so that
// none stays in the shared data set for the next bench to read; a failure of the taking away is left to
// the next run's start, which takes them away too.
class RindasAtdot {
public:
    explicit RindasAtdot(std::function<void()> atdot) : m_atdot(std::move(atdot)) {}
    ~RindasAtdot() {
        try {
            m_atdot();
        } catch (const std::exception& e) {
            std::fprintf(stderr, "the run's rows were not taken away: %s\n", e.what());
        }
    }
    RindasAtdot(const RindasAtdot&) = delete;
    RindasAtdot& operator=(const RindasAtdot&) = delete;

private:
    std::function<void()> m_atdot;
};

// A run's payments whose document number starts with `prefikss` (a bench's own constant), taken away
// with their waybill links.
inline void atdotApmaksas(db::Connection& c, const char* prefikss) {
    izpilditSaglabajot(
        c, QStringLiteral("DELETE FROM O_APMPAV WHERE ISAPMAKS IN (SELECT ISN FROM O_APMAKS WHERE "
                          "APMAKS_DOK STARTING WITH '%1')")
               .arg(QLatin1String(prefikss)));
    izpilditSaglabajot(c, QStringLiteral("DELETE FROM O_APMAKS WHERE APMAKS_DOK STARTING WITH '%1'")
                              .arg(QLatin1String(prefikss)));
}

// A period a bench runs its forms over, by its name in the figures.
struct Periods {
    const char* nosaukums;
    QDate no, lidz;
};

// The period as the bare statements take it: from its first day up to the day after its last.
inline db::Params periodaParametri(const QDate& no, const QDate& lidz) {
    return {{QStringLiteral("DATNO"), QDateTime(no, QTime(0, 0))},
            {QStringLiteral("DATBEIGAS"), QDateTime(lidz.addDays(1), QTime(0, 0))}};
}
inline db::Params periodaParametri(const Periods& p) {
    return periodaParametri(p.no, p.lidz);
}

// The bands whose lines a comparison reads: the detail lines and sub-detail lines; a form whose lines
// are its groups' footers, or that prints its summary as one more line, names those.
using Joslas = std::vector<rep::BandKind>;
inline const Joslas detalas{rep::BandKind::Detail, rep::BandKind::SubDetail};

// The lines of `joslas` a form printed, each the trimmed texts of those elements joined by "|", sorted
// so that two sides compare whatever order each gives lines of one name.
inline QStringList izdrukatasRindas(const rep::Document& d, const QStringList& elementi,
                                    const Joslas& joslas = detalas) {
    QStringList out;
    for (const rep::Page& lapa : d.pages)
        for (const rep::PlacedBand& b : lapa.bands) {
            if (std::find(joslas.begin(), joslas.end(), b.kind) == joslas.end()) continue;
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

// The display format each of `elementi` was printed with (empty for one never printed or printed
// without one), so that the bare writes its figures as the form writes them.
inline QStringList izdrukatasMaskas(const rep::Document& d, const QStringList& elementi) {
    QStringList m(elementi.size());
    QList<bool> ir(elementi.size(), false);
    for (const rep::Page& lapa : d.pages)
        for (const rep::PlacedBand& b : lapa.bands)
            for (const rep::Item& i : b.items)
                if (const qsizetype k = elementi.indexOf(i.element); k >= 0 && !ir[k]) {
                    m[k] = i.mask;
                    ir[k] = true;
                }
    return m;
}

// One bare line as the form prints it: a number through the element's display format (its shortest
// text without one), any other value as its trimmed text, joined by "|" as izdrukatasRindas joins.
inline QString drukasRinda(const QStringList& maskas, const QVariantList& vertibas) {
    QStringList t;
    for (qsizetype k = 0; k < vertibas.size(); ++k) {
        const QVariant& v = vertibas[k];
        if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Int ||
            v.typeId() == QMetaType::LongLong)
            t << (maskas.value(k).isEmpty() ? core::shortestText(v.toDouble())
                                            : core::formatFloat(maskas.value(k), v.toDouble()))
                     .trimmed();
        else
            t << v.toString().trimmed();
    }
    return t.join(QLatin1Char('|'));
}

// A value read by hand as drukasRinda takes it: none as an empty text (a form prints nothing for it), a
// number as a number, anything else as its text.
inline QVariant drukasVertiba(const db::Value& v) {
    if (v.isNull()) return QString();
    if (v.isInt()) return v.toInt64();
    if (v.isDouble()) return v.toDouble();
    return v.toString();
}

// Every row of a statement with its parameters, its values taken, in `tr`.
inline std::vector<std::vector<db::Value>> lasitRindas(db::Connection& c, const QString& sql,
                                                       const db::Params& p, db::Transaction* tr) {
    db::Query q(c, sql, tr);
    q.setParams(p);
    std::vector<std::vector<db::Value>> r;
    for (q.open(); !q.eof(); q.next())
        r.push_back(q.rowValues());
    return r;
}

// Each goods item's newest purchase price in department `nodala` before day `pec`, as the stock forms
// take it: its newest receipt's (`sanemsana` of the receiving line L), or its newest transfer in's
// (`parvietosana` of the transfer line L) when that is newer still; newest by day, document, line.
inline QHash<qint64, double> pedejasIepirkumaCenas(db::Connection& c, db::Transaction& tr, qint64 nodala,
                                                   const QDate& pec, const QString& sanemsana,
                                                   const QString& parvietosana) {
    const db::Params p{{QStringLiteral("N"), nodala}, {QStringLiteral("PEC"), QDateTime(pec, QTime(0, 0))}};
    QHash<qint64, std::pair<QDateTime, double>> r;
    for (const bool parvietots : {false, true}) {
        db::Query q(c,
                    (parvietots
                         ? QStringLiteral("SELECT L.ISPRECE, H.DATUMS, %1 FROM O_PARPRC L JOIN O_PARPAV H "
                                          "ON H.ISN = L.ISPARVPAV WHERE H.ISNODALAUZ = :N AND H.DATUMS < "
                                          ":PEC ORDER BY 1, 2 DESC, H.ISN DESC, L.ISN DESC")
                         : QStringLiteral("SELECT L.ISPRECE, H.DAT_SANEM, %1 FROM O_PRECE L JOIN O_PAVADZ H "
                                          "ON H.ISN = L.ISPAVADZ WHERE H.ISNODALA = :N AND H.DAT_SANEM < "
                                          ":PEC ORDER BY 1, 2 DESC, H.ISN DESC, L.ISN DESC"))
                        .arg(parvietots ? parvietosana : sanemsana),
                    &tr);
        q.setParams(p);
        qint64 ieprieksejais = -1;
        for (q.open(); !q.eof(); q.next()) {
            const qint64 prece = q.field(0).asInt64();
            if (prece == ieprieksejais) continue;
            ieprieksejais = prece;
            const QDateTime datums = q.field(1).asDateTime();
            const auto s = r.constFind(prece);
            if (!parvietots ||
                datums > (s == r.cend() ? QDateTime(QDate(1900, 1, 1), QTime(0, 0)) : s->first))
                r.insert(prece, {datums, q.field(2).asDouble()});
        }
    }
    QHash<qint64, double> cenas;
    for (auto it = r.cbegin(); it != r.cend(); ++it)
        cenas.insert(it.key(), it->second);
    return cenas;
}

// The bare side of a form's line: its statements read by hand in the snapshot given, their rows made
// into the lines the form prints (through the display formats given, one per element compared).
using BareRindas = std::function<QStringList(db::Transaction&, const QStringList& maskas)>;

// One line of figures: the form's whole run `reizes` times beside the bare, each in a read-only snapshot
// of its own, both sides making their printed lines of `elementi` (the form's from the bands `joslas` of
// its pages). Before
// timing, one run of each: the two sides' lines, every figure of them, must be equal, else the bench
// stops naming the first line that differs. The lines and pages first, the ratio of medians last.
template <class Forma>
void salidzinat(const char* bench, int reizes, db::Connection& c, Forma& f, const char* nosaukums,
                const QStringList& elementi, const BareRindas& bare, const Joslas& joslas = detalas) {
    int lapas = 0;
    QStringList musu, bareRindas;
    QStringList maskas;
    const auto forma = [&] {
        const rep::Document d = f.QuickRep1.prepare();
        lapas = int(d.pages.size());
        musu = izdrukatasRindas(d, elementi, joslas);
        if (maskas.isEmpty()) maskas = izdrukatasMaskas(d, elementi);
    };
    const auto tiesi = [&] {
        const auto tr = c.newTransaction(db::Transaction::Kind::ReadOnlySnapshot);
        bareRindas = bare(*tr, maskas);
        bareRindas.sort();
    };
    forma();
    tiesi();
    if (const std::string a = atskiriba(musu, bareRindas); !a.empty())
        throw std::runtime_error(std::string(nosaukums) + ": the form's lines and the bare's differ at " + a);
    const AbuLaiki l = laiki(reizes, forma, tiesi);
    std::printf("%s: %d lines equal to the bare's in every figure, %d pages\n", nosaukums, int(musu.size()),
                lapas);
    rinda(bench, nosaukums, l);
}

// The same over period `p`, the line named by the report and the period.
template <class Forma>
void salidzinat(const char* bench, int reizes, db::Connection& c, Forma& f, const Periods& p,
                const char* atskaite, const QStringList& elementi, const BareRindas& bare,
                const Joslas& joslas = detalas) {
    f.UzstaditPeriodu(p.no, p.lidz);
    const QByteArray nosaukums =
        QStringLiteral("%1, %2").arg(QLatin1String(atskaite), QLatin1String(p.nosaukums)).toUtf8();
    salidzinat(bench, reizes, c, f, nosaukums.constData(), elementi, bare, joslas);
}

} // namespace atskaisuDati
