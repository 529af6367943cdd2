/*
 * Builds the figures of the supplier-order statistics from the database and writes the finished
 * list as CSV. StatistikasSql gives the statement for the goods list, with filter values as
 * parameters and a sort chosen from fixed texts. StatistikasAprekins is built once per set of
 * inputs: its constructor settles the overall date span and the stock departments and prepares the
 * statements, and rinda then runs them for one goods item. Its second overload passes the computed
 * order quantity through JapasutaAtmina, where a quantity already kept wins over a new one.
 */
#include "documents/pasutijumi/piegadatajiem/PasutPiegArStatistikuDati.h"
#include "common/output/Excelexport.h"
#include "common/stock/Atlikumi.h"
#include "common/stock/Cenas.h"
#include "platform/core/DayNumber.h"
#include "platform/core/Error.h"
#include "platform/core/NumberFormat.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include "platform/office/CsvWriter.h"
#include <QSet>
#include <algorithm>
#include <cmath>

namespace {

// An empty list gives no condition at all, so the caller's sum covers all departments. Keys 3 and
// 7 limit kolonna to those two. The list is parsed into numbers first, so its raw text never
// enters the statement; kolonna does enter as it stands and must be a column name fixed in the
// code.
QString inSaraksts(const QString& kolonna, const QString& nodalas) {
    const std::vector<qint64> atslegas = db::parseKeyList(nodalas);
    if (atslegas.empty()) return {};
    return QStringLiteral(" AND ") + kolonna + QStringLiteral(" IN (") + db::keyListSql(atslegas) +
           QLatin1Char(')');
}

// Adds up all columns of one result row, so the same code serves the statement with two sums and
// the one with a single sum. It reads the row without an eof test, which holds because the
// statements passed here yield exactly one row: a sum without GROUP BY, or a select from
// RDB$DATABASE. The statement must have the parameters P, D1 and D2.
double summa(db::Query& q, int prece, const QDate& no, const QDate& lidz) {
    q.setParam(u"P", prece);
    q.setParam(u"D1", no);
    // the date columns may hold a time: the last day counts whole
    q.setParam(u"D2", lidz.addDays(1));
    q.open();
    double s = 0;
    for (int i = 0; i < q.fieldCount(); ++i)
        s += q.field(i).asDouble();
    q.close();
    return s;
}

} // namespace

// Accepts negative whole numbers too. A fraction such as 2.5 yields nothing, and the limit of one
// million either way keeps the conversion to int within range.
std::optional<int> PasutDienasNoTeksta(const QString& teksts) {
    const std::optional<double> n = core::parseNumber(teksts.trimmed());
    if (!n || *n != std::floor(*n) || std::abs(*n) > 1e6) return std::nullopt;
    return int(*n);
}

// Everything that stays the same for all goods is settled here, so rinda only sets parameters. The
// department lists become part of the statement texts, therefore a changed choice needs a new
// object.
StatistikasAprekins::StatistikasAprekins(db::Connection& c, const StatistikasIevade& ievade)
    : m_c(c), m_iv(ievade) {
    // The span runs from the earliest start to the latest end, whatever the order of the periods,
    // and includes gaps between them: January and March together span 1 January to 31 March.
    for (const StatistikasPeriods& p : m_iv.periodi) {
        if (!m_sakums.isValid() || p.no < m_sakums) m_sakums = p.no;
        if (!m_beigas.isValid() || p.lidz > m_beigas) m_beigas = p.lidz;
    }
    m_dienas = int(m_sakums.daysTo(m_beigas));

    // A department named in several periods is taken once, otherwise its stock would be added
    // several times in rinda.
    QSet<qint64> redzetas;
    bool visasTuksas = true;
    for (const StatistikasPeriods& p : m_iv.periodi)
        for (qint64 k : db::parseKeyList(p.nodalas)) {
            visasTuksas = false;
            if (!redzetas.contains(k)) {
                redzetas.insert(k);
                m_atlikumaNodalas.push_back(int(k));
            }
        }
    if (visasTuksas) {
        // With no department in any period the stock is that of the ordering department alone; if
        // that is 0 too, the list stays empty and both stock figures remain 0.
        if (m_iv.pasutNodala != 0) m_atlikumaNodalas.push_back(m_iv.pasutNodala);
    } else {
        // only departments that exist count
        std::vector<int> esosas;
        for (int k : m_atlikumaNodalas)
            if (db::scalar<int>(c, QStringLiteral("SELECT ISN FROM N_DEPART WHERE ISN = :ISN"),
                                {{"ISN", k}}) == k)
                esosas.push_back(k);
        m_atlikumaNodalas = esosas;
    }

    // Each period has its own pair of statements because its department condition is part of the
    // text. The received quantity is two independent sums, over O_PRECE and O_ATGPRC, placed in
    // one row for summa to add. The end date is exclusive, matching the extra day that summa adds.
    for (int k = 0; k < 5; ++k) {
        const QString& l = m_iv.periodi[size_t(k)].nodalas;
        // the goods' own lines are few: their index leads, never the dates' (the "+ 0")
        m_sanemts[size_t(k)] = std::make_unique<db::Query>(
            c, QStringLiteral("SELECT (SELECT SUM(O_PRECE.DAUDZUMS) FROM O_PRECE JOIN O_PAVADZ ON "
                              "O_PRECE.ISPAVADZ = O_PAVADZ.ISN WHERE O_PRECE.ISPRECE = :P AND "
                              "O_PAVADZ.DAT_SANEM + 0 >= :D1 AND O_PAVADZ.DAT_SANEM + 0 < :D2") +
                   inSaraksts(QStringLiteral("O_PAVADZ.ISNODALA"), l) +
                   QStringLiteral("), (SELECT SUM(O_ATGPRC.DAUDZUMS) FROM O_ATGPRC JOIN O_ATGPAV ON "
                                  "O_ATGPRC.ISATGPAV = O_ATGPAV.ISN WHERE O_ATGPRC.ISPRECE = :P AND "
                                  "O_ATGPAV.DATUMS + 0 >= :D1 AND O_ATGPAV.DATUMS + 0 < :D2") +
                   inSaraksts(QStringLiteral("O_ATGPAV.ISNODALA"), l) +
                   QStringLiteral(") FROM RDB$DATABASE"));
        m_pardots[size_t(k)] = std::make_unique<db::Query>(
            c,
            QStringLiteral("SELECT SUM(O_PRCOUT.DAUDZUMS) FROM O_PRCOUT JOIN O_PAVOUT ON O_PRCOUT.ISPAVOUT = "
                           "O_PAVOUT.ISN WHERE O_PRCOUT.ISPRECE = :P AND O_PAVOUT.DATUMS + 0 >= :D1 AND "
                           "O_PAVOUT.DATUMS + 0 < :D2") +
                inSaraksts(QStringLiteral("O_PAVOUT.ISNODALA"), l));
    }
    // Among deliveries of the same date the line with the highest key wins, so the result does not
    // vary between runs. ATLAIDE is added as a percentage, so a reduction is a negative value; a
    // missing one counts as 0.
    m_pedeja = std::make_unique<db::Query>(
        c,
        QStringLiteral(
            "SELECT FIRST 1 O_PAVADZ.DAT_SANEM, O_PRECE.DAUDZUMS, "
            "O_PRECE.CENA*(1+COALESCE(O_PRECE.ATLAIDE,0)/100)*O_PRECE.DAUDZUMS FROM O_PRECE JOIN O_PAVADZ ON "
            "O_PRECE.ISPAVADZ = O_PAVADZ.ISN WHERE O_PRECE.ISPRECE = :P "
            "ORDER BY O_PAVADZ.DAT_SANEM DESCENDING, O_PRECE.ISN DESCENDING"));
    // Lines with nothing left open are excluded, so an overdelivered line cannot reduce the
    // others: 10 confirmed with 4 in ATKR_DAUDZ and 5 with 8 give 6, not 3.
    m_pasutits = std::make_unique<db::Query>(
        c, QStringLiteral("SELECT SUM(O_PASPRC.APSTIPRIN_DAUDZ - O_PASPRC.ATKR_DAUDZ) FROM O_PASPRC JOIN "
                          "O_PASPAV ON O_PASPAV.ISN = O_PASPRC.ISPASPAV WHERE O_PASPRC.ISPRECE = :P AND "
                          "O_PASPAV.PIEGADPIRCEJS = 1 AND O_PASPRC.ATKR_DAUDZ < O_PASPRC.APSTIPRIN_DAUDZ"));
}

// Defined here because the header only declares db::Query, and the unique_ptr members need the
// complete type to delete it.
StatistikasAprekins::~StatistikasAprekins() = default;

StatistikasRinda StatistikasAprekins::rinda(int prece) {
    StatistikasRinda r;
    r.Cena = PedejaIepirkumaCena(m_c, prece, m_iv.pasutNodala, QStringLiteral("CENA*(1+ATLAIDE/100)"),
                                 QStringLiteral("CENA"), m_iv.sodien);
    for (size_t k = 0; k < 5; ++k) {
        const StatistikasPeriods& p = m_iv.periodi[k];
        r.Sanemts[k] = summa(*m_sanemts[k], prece, p.no, p.lidz);
        r.SanemtsKopa += r.Sanemts[k];
        r.Pardots[k] = summa(*m_pardots[k], prece, p.no, p.lidz);
        r.PardotsKopa += r.Pardots[k];
    }
    // Opening stock is taken at the end of the day before the span, closing stock at its last day.
    for (int n : m_atlikumaNodalas) {
        r.SakAtlik += ZovadeAtlikumsProc(m_c, nullptr, prece, n, m_sakums.addDays(-1));
        r.BeiguAtlikums += ZovadeAtlikumsProc(m_c, nullptr, prece, n, m_beigas);
    }
    // Average daily sales times the order days, rounded up, less the opening stock: 45 sold with
    // m_dienas 30 and 20 order days need 30, and a stock of 12 leaves 18. Without sales, or with
    // m_dienas at 0, the quantity stays 0 and nothing is divided by zero.
    if (m_dienas > 0 && r.PardotsKopa > 0) {
        // a quotient that should be whole may land a hair above it
        const double vajag = std::ceil(r.PardotsKopa / m_dienas * m_iv.dienas - 1e-9);
        r.aprekinats = std::max(0.0, vajag - r.SakAtlik);
    }

    db::Query& pd = *m_pedeja;
    pd.setParam(u"P", prece);
    pd.open();
    if (!pd.eof())
        r.PedPiegade = core::dateText(pd.field(0).asDate()) + QStringLiteral(" Daudz=") +
                       core::formatFloat(u"0", pd.field(1).asDouble()) + QStringLiteral(" Summa=") +
                       core::formatFloat(u"0.00", pd.field(2).asDouble());
    pd.close();

    db::Query& ps = *m_pasutits;
    ps.setParam(u"P", prece);
    ps.open();
    r.JauPasutits = ps.eof() ? 0.0 : ps.field(0).asDouble();
    ps.close();
    return r;
}

// The offer must come before the read, so that a goods item without an entry gets one. If 18 is
// computed but 25 is already kept, japasuta receives 25 while aprekinats still says 18. A null
// japasuta is allowed.
StatistikasRinda StatistikasAprekins::rinda(int prece, JapasutaAtmina& atmina, double* japasuta) {
    StatistikasRinda r = rinda(prece);
    atmina.piedavat(prece, r.aprekinats);
    if (japasuta) *japasuta = atmina.dabut(prece);
    return r;
}

namespace {

struct Kartiba {
    const char* lauks;
    const char* izteiksme;
};
// These expressions are also the list of sorts StatistikasDrosaKartiba accepts. Changing one makes
// a sort stored with the old text fall back to the article.
constexpr Kartiba statKartibas[] = {
    {"ARTIKULS", "N_KLPREC.ARTIKULS"},
    {"ARTIKULS7", "N_KLPREC.ARTIKULS7"},
    {"PRECE", "N_KLPREC.GNOS"},
    {"NEWIEPCENA", "N_KLPREC.NEWIEPCENA"},
    {"PARDCENA2", "N_KLPREC.PARDCENA2"},
    {"NEAKTIVA", "N_KLPREC.NEAKTIVA, N_KLPREC.ARTIKULS"},
    {"PASUT_SOLIS", "N_KLPREC.PASUT_SOLIS, N_KLPREC.ARTIKULS, N_KLPREC.GNOS "},
    {"GNOS3", "N_KLPREC.GNOS3"},
    {"GNOS2", "N_KLPREC.GNOS2"},
    {"PRECU_GRUPA", "N_PRGRUP.GNOS, N_KLPREC.ARTIKULS, N_KLPREC.GNOS"},
    {"GRUPKOD", "N_PRGRUP.GRUPKOD, N_KLPREC.ARTIKULS, N_KLPREC.GNOS"},
    {"PRIORITATE", "N_KLPREC.PRIORITATE, N_KLPREC.ARTIKULS, N_KLPREC.GNOS"},
};
const QString citaKartiba = QStringLiteral(" N_KLPREC.ARTIKULS, N_KLPREC.GNOS ");

} // namespace

QString StatistikasKartibaPecLauka(const QString& lauks) {
    for (const Kartiba& k : statKartibas)
        if (lauks.compare(QLatin1String(k.lauks), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(k.izteiksme);
    return citaKartiba;
}

// Returns the program's own constant and never the text passed in, so a stored value can select a
// sort but cannot add SQL.
QString StatistikasDrosaKartiba(const QString& kartiba) {
    const QString t = kartiba.trimmed();
    if (t == citaKartiba.trimmed()) return citaKartiba;
    for (const Kartiba& k : statKartibas)
        if (t == QString::fromLatin1(k.izteiksme).trimmed()) return QString::fromLatin1(k.izteiksme);
    return QStringLiteral("N_KLPREC.ARTIKULS");
}

// Parameters are set only together with the condition that names them, so p holds exactly what the
// statement uses. WHERE 1=1 lets each filter begin with AND.
QString StatistikasSql(const StatistikasAtlase& a, db::Params& p) {
    QString sql = QStringLiteral(
        "SELECT N_KLPREC.ISN AS ISPRECE, N_KLPREC.ARTIKULS, N_KLPREC.ARTIKULS7, N_KLPREC.GNOS AS PRECE, "
        "N_KLPREC.NEWIEPCENA, N_KLPREC.PARDCENA1, N_KLPREC.PARDCENA2, N_KLPREC.NEAKTIVA, "
        "N_KLPREC.PASUT_SOLIS, "
        "N_KLPREC.SKKASTE, N_KLPREC.SKKASTELIELA, N_KLPREC.SKPALETE, N_KLPREC.GNOS3, N_KLPREC.GNOS2, "
        "N_PRGRUP.GNOS AS PRECU_GRUPA, N_PRGRUP.GRUPKOD, N_KLPREC.PRIORITATE, N_KLPREC.NODOKLIS, "
        "N_KLPREC.ISPAPILDGRUP2 FROM N_KLPREC LEFT JOIN N_PRGRUP ON N_KLPREC.ISPRGRUPA = N_PRGRUP.ISN "
        "WHERE 1=1");
    if (a.prGrupa > 0) {
        sql += QStringLiteral(" AND N_KLPREC.ISPRGRUPA = :GRUPA");
        p.set(QStringLiteral("GRUPA"), a.prGrupa);
    }
    if (a.piegadatajs > 0) {
        sql += QStringLiteral(" AND N_KLPREC.ISPRKLIENT = :PIEG");
        p.set(QStringLiteral("PIEG"), a.piegadatajs);
    }
    // NULL, an empty value and 'F' all count as active. Any aktivs other than 1 or 2 adds no
    // condition.
    if (a.aktivs == 1)
        sql += QStringLiteral(
            " AND (N_KLPREC.NEAKTIVA IS NULL OR N_KLPREC.NEAKTIVA = '' OR N_KLPREC.NEAKTIVA = 'F')");
    else if (a.aktivs == 2)
        sql += QStringLiteral(" AND N_KLPREC.NEAKTIVA = 'T'");
    if (a.filtrs && !a.atrais.isEmpty()) {
        sql +=
            QStringLiteral(" AND (N_KLPREC.ARTIKULS STARTING WITH :T OR N_KLPREC.ARTIKULS7 STARTING WITH :T "
                           "OR N_PRGRUP.GRUPKOD STARTING WITH :T OR N_KLPREC.GNOS STARTING WITH :T)");
        p.set(QStringLiteral("T"), a.atrais.trimmed());
    }
    if (a.rangs && !a.rangsTeksts.isEmpty()) {
        sql += QStringLiteral(" AND N_KLPREC.PRIORITATE = :RANGS");
        p.set(QStringLiteral("RANGS"), a.rangsTeksts);
    }
    // ORDER BY cannot take a parameter, so the sort is checked against the fixed texts instead.
    return sql + QStringLiteral(" ORDER BY ") + StatistikasDrosaKartiba(a.kartiba);
}

QStringList StatistikasRangi(db::Connection& c) {
    QStringList r;
    db::Query q(c, QStringLiteral("SELECT DISTINCT PRIORITATE FROM N_KLPREC"));
    for (q.open(); !q.eof(); q.next())
        r << q.field(0).asString();
    return r;
}

// Articles and the group code must match exactly, on the first 25 characters of the text, while
// the name needs only to begin with the whole text. There is no ORDER BY, so with several matches
// the database decides which one is returned.
int StatistikasAtraMeklesana(db::Connection& c, const QString& teksts) {
    return db::scalar<int>(
        c,
        QStringLiteral(
            "SELECT FIRST 1 N_KLPREC.ISN FROM N_KLPREC LEFT JOIN N_PRGRUP ON N_KLPREC.ISPRGRUPA = "
            "N_PRGRUP.ISN WHERE N_KLPREC.ARTIKULS = :ARTIKULS OR N_KLPREC.ARTIKULS7 = :ARTIKULS OR "
            "N_PRGRUP.GRUPKOD = :ARTIKULS OR N_KLPREC.GNOS STARTING WITH :NOSAUKUMS"),
        {{"ARTIKULS", teksts.left(25)}, {"NOSAUKUMS", teksts}}, 0);
}

QString StatistikasPiegadatajuRinda(db::Connection& c, int prece, const QString& virsraksts) {
    QString t = virsraksts;
    QSet<int> redzeti;
    db::Query q(c, QStringLiteral("SELECT N_KLIENT.GNOS, N_KLIENT.ISN, "
                                  "O_PRECE.CENA*(1+COALESCE(O_PRECE.NODOKLIS,0)/"
                                  "100)*(1+COALESCE(O_PRECE.ATLAIDE,0)/100) FROM O_PRECE "
                                  "JOIN O_PAVADZ ON O_PRECE.ISPAVADZ = O_PAVADZ.ISN JOIN N_KLIENT ON "
                                  "O_PAVADZ.ISKLIENT = N_KLIENT.ISN WHERE O_PRECE.ISPRECE = :P "
                                  "ORDER BY O_PAVADZ.DAT_SANEM DESCENDING, O_PRECE.ISN DESCENDING"));
    q.setParam(u"P", prece);
    for (q.open(); !q.eof(); q.next()) {
        const int k = q.field(1).asInt();
        // Rows come newest first, so the first row of a supplier holds its latest price and the
        // later ones are skipped. The key decides, not the name: two suppliers with the same name
        // are both listed.
        if (redzeti.contains(k)) continue;
        redzeti.insert(k);
        t += q.field(0).asString().trimmed() + QLatin1Char(' ') + core::shortestText(q.field(2).asDouble()) +
             QLatin1Char(',');
    }
    return t;
}

QString StatistikasCsv(const QStringList& virsraksti, const std::vector<QStringList>& rindas,
                       const std::vector<int>& artikulaKolonnas) {
    office::CsvWriter w(QLatin1Char(';'), office::TextEncoding::Cp1257);
    // every value is followed by ";": an empty last field gives the closing separator
    w.addLine(QStringList(virsraksti) << QString());
    // Each row is copied because the apostrophe and the closing field are added to it; the
    // caller's rows stay unchanged. Positions outside a row are ignored.
    for (QStringList r : rindas) {
        // an apostrophe keeps a spreadsheet from reading the article as a number
        for (int i : artikulaKolonnas)
            if (i >= 0 && i < r.size() && !r[i].isEmpty()) r[i] = QLatin1Char('\'') + r[i];
        w.addLine(r << QString());
    }
    const QString cels = DokumentuIzvade::PilnsCels(QStringLiteral("PasutPiegadArStatistiku.CSV"));
    QString kluda;
    if (!w.save(cels, &kluda)) throw core::Error(kluda);
    return cels;
}
