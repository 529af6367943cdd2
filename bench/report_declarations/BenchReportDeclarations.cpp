// The declarations over the shared report data set (bench_reportdata): Intrastat arrivals 1A and part I
// of the VAT appendix for a month, the alcohol and the tobacco circulation for a year over every
// department, each prepared whole (rows, figures, pages, file) beside bare SQL reading the same rows in a
// read-only snapshot of its own. The data set's goods are neither drinks nor declared goods: for the run
// every tenth goods item gets a KN code, a drink kind, a volume, pieces per box and a supplier, and June's
// receiving waybills of 2024 their totals, all taken away at its end (and at its start, after a run that
// did not finish). Part I's lines of a few milliseconds are timed over as many runs as make about a second,
// and its figures are held to the bare's: the totals without VAT and of VAT over every row read by hand.
// bench_report_declarations [database [name filter]]
#include "../reportdata/ReportData.h"
#include "platform/core/NumberFormat.h"
#include "platform/db/Query.h"
#include "reports/declarations/PrAlkoholaApriteForm.h"
#include "reports/declarations/PrIntrastatForm.h"
#include "reports/declarations/PrPVN_1_1000Form.h"
#include "reports/declarations/PrTabakasApriteForm.h"

#include <QFile>
#include <QHash>
#include <QSaveFile>
#include <QStringEncoder>
#include <cmath>
#include <memory>

namespace {

// The Intrastat, alcohol and tobacco lines hand this count to laiki; part I's lines go through
// laikiPecIlguma and do not use it.
constexpr int reizes = 3;
const char* const bench = "bench_report_declarations";
using atskaisuDati::izpilditSaglabajot;

// Finds the prepared goods by their KN code marker and not by their number, so a second call, or
// one on a data set without the marker, changes nothing. The goods let go of the drink kind before
// its row is deleted, as ISPAPILDGRUP1 points to that row.
void novakt(db::Connection& c) {
    izpilditSaglabajot(
        c, QStringLiteral("UPDATE N_KLPREC SET KN_KODS = NULL, ISPAPILDGRUP1 = NULL, LITRAZA = NULL, "
                          "SKKASTE = NULL, ISPRKLIENT = NULL WHERE KN_KODS STARTING WITH 'BENCH'"));
    izpilditSaglabajot(c, QStringLiteral("DELETE FROM N_PAPILDGRUP1 WHERE KODS = 'BENCH'"));
}

// Makes a half-open period: DATPEC is midnight after the last day. For June 2024 the bounds are 1
// June 00:00 and 1 July 00:00, so a document stamped 30 June 15:00 still passes the statements' "<
// :DATPEC". A statement using BETWEEN or "<=" with these parameters would let in midnight of the
// next day.
db::Params periods(const QDate& no, const QDate& lidz) {
    return {{QStringLiteral("DATNO"), QDateTime(no, QTime(0, 0))},
            {QStringLiteral("DATPEC"), QDateTime(lidz.addDays(1), QTime(0, 0))}};
}

// The same rows by hand: the period's receiving lines and buyers' returns grouped as the declaration
// groups them.
const QString IntrastatSql = QStringLiteral(
    "SELECT G.KN_KODS, G.INTRASTAT_C, G.INTRASTAT_D, G.VALSTS, G.VALSTS_KODS, K.VALSTS, K.VALSTS_KODS, "
    "H.INTRA_DARV, SUM(G.NETTO * L.DAUDZUMS), SUM(L.DAUDZUMS), SUM(L.CENA * L.DAUDZUMS * 1.21) "
    "FROM O_PAVADZ H JOIN O_PRECE L ON L.ISPAVADZ = H.ISN JOIN N_KLPREC G ON G.ISN = L.ISPRECE "
    "JOIN N_KLIENT K ON K.ISN = H.ISKLIENT WHERE H.DAT_PAVADZ >= :DATNO AND H.DAT_PAVADZ < :DATPEC "
    "AND L.CENA * L.DAUDZUMS > 0 GROUP BY 1, 2, 3, 4, 5, 6, 7, 8 "
    "UNION ALL SELECT G.KN_KODS, G.INTRASTAT_C, G.INTRASTAT_D, G.VALSTS, G.VALSTS_KODS, K.VALSTS, "
    "K.VALSTS_KODS, H.INTRA_DARV, SUM(G.NETTO * L.DAUDZUMS), SUM(L.DAUDZUMS), SUM(L.CENA * L.DAUDZUMS) "
    "FROM O_ATGPAV H JOIN O_ATGPRC L ON L.ISATGPAV = H.ISN + 0 JOIN N_KLPREC G ON G.ISN = L.ISPRECE "
    "JOIN N_KLIENT K ON K.ISN = H.ISKLIENT WHERE H.DATUMS >= :DATNO AND H.DATUMS < :DATPEC "
    "AND H.FROM_WHAT = 2 AND L.CENA * L.DAUDZUMS > 0 GROUP BY 1, 2, 3, 4, 5, 6, 7, 8 ORDER BY 1, 7, 5, 8");
// the period's waybills with VAT from suppliers paying it
const QString Pvn1Sql = QStringLiteral(
    "SELECT H.ISN, K.ISN, K.GNOS, H.NR_PAVADZ, H.DAT_PAVADZ, K.PVNKODS, H.BEZPVNSUMMA, H.PVNSUMMA, "
    "H.PZ_SERIJA, "
    "H.PVN_DARVEIDS, H.PVN_DOKVEIDS FROM O_PAVADZ H JOIN N_KLIENT K ON K.ISN = H.ISKLIENT "
    "WHERE H.DAT_PAVADZ >= :DATNO AND H.DAT_PAVADZ < :DATPEC AND H.PVNSUMMA > 0 "
    "AND (H.PVN_DARVEIDS < 5 OR H.PVN_DARVEIDS IS NULL) AND (K.NAVAPGRNOD = 'F' OR K.NAVAPGRNOD IS NULL) "
    "ORDER BY K.GNOS, K.ISN, H.DAT_PAVADZ, H.ISN");
// every movement of the drinks from each department's last count, each kind of document read once
const QString Kustiba = QStringLiteral(
    "SELECT G.ISPAPILDGRUP1, G.ISPRKLIENT, G.ISN, SUM(L.DAUDZUMS * G.LITRAZA) FROM %1 L JOIN %2 H ON L.%3 = "
    "H.ISN "
    "JOIN N_KLPREC G ON G.ISN = L.ISPRECE JOIN N_PAPILDGRUP1 P ON P.ISN = G.ISPAPILDGRUP1 "
    "JOIN N_KLIENT K ON K.ISN = G.ISPRKLIENT WHERE H.%4 > COALESCE((SELECT MAX(A.DATUMS) FROM O_PRATL_PAV A "
    "WHERE A.ISNODALA = H.%5 AND A.DATUMS < :DATNO), CAST('01.01.1900' AS TIMESTAMP)) AND H.%4 < :DATPEC "
    "GROUP BY 1, 2, 3");

// Part I's file by hand from its rows: the waybills from 150 EUR net one by one, the smaller ones summed
// per partner in the order the partners come, a partner's sum from 150 EUR on a line of its own and the
// rest on the one line below the threshold; the firm's two rows for the head; each line of the file
// made straight into its bytes in code page 1257 and the file put in place whole. The rows it wrote.
int pvn1Fails(db::Connection& c, db::Transaction* t, const db::Params& par, const QDate& no,
              const QString& cels) {
    QStringEncoder cp("windows-1257");
    QByteArray out;
    // The file is later compared byte for byte with the form's, so the count of leading spaces and
    // the CR LF ending are part of the result, uneven indents of the calls below included.
    const auto rinda = [&](int atkape, const QString& teksts) {
        out += QByteArray(atkape, ' ');
        out += cp.encode(teksts);
        out += "\r\n";
    };
    // The ampersand has to be replaced first, because the later replacements bring in ampersands
    // of their own. "A<B" becomes "A&lt;B"; with the order turned round it would end as
    // "A&amp;lt;B". The argument is taken by value, so the caller's string stays as it was.
    const auto teksts = [](QString v) {
        return v.replace(u'&', QStringLiteral("&amp;"))
            .replace(u'<', QStringLiteral("&lt;"))
            .replace(u'>', QStringLiteral("&gt;"))
            .replace(u'"', QStringLiteral("&quot;"))
            .replace(u'\'', QStringLiteral("&apos;"));
    };
    // Only the value is escaped; the tag goes in as given, so it must already be a valid element
    // name.
    const auto elements = [&](int atkape, const char* tags, const QString& v) {
        const QString t = QString::fromLatin1(tags);
        rinda(atkape, u'<' + t + u'>' + teksts(v) + QStringLiteral("</") + t + u'>');
    };
    const auto summa = [](double v) { return core::formatFloat(u"0.00", v, QLatin1Char('.')); };
    QString nosaukums, kods, telefons, epasts, konts;
    {
        // With no row in N_ISI the four strings stay empty and their elements are still written,
        // just without content.
        db::Query q(
            c,
            QStringLiteral("SELECT FIRST 1 ISINOD_NR, ISIORGTEL, ISIUSER_MAIL, ISINORREKINS FROM N_ISI "
                           "ORDER BY ISN"),
            t);
        q.open();
        if (!q.eof())
            kods = q.field(0).asString(), telefons = q.field(1).asString(), epasts = q.field(2).asString(),
            konts = q.field(3).asString();
        // The values of this second row are not used in the file; it is read so that the bare side
        // carries the cost of both head rows.
        lasitVisas(c,
                   QStringLiteral(
                       "SELECT FIRST 1 GRAMATV_AMATS, ISIGNOS_GRAMATV, VADITAJS FROM N_ISI2 ORDER BY ISN"),
                   {}, t);
    }
    rinda(0, QStringLiteral("<?xml version=\"1.0\" encoding=\"windows-1257\" ?>"));
    rinda(0, QStringLiteral("<DokPVNv4 xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\""));
    rinda(1, QStringLiteral("xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">"));
    elements(2, "ParskGads", QString::number(no.year()));
    // A code longer than 12 characters loses its first two: the 13 characters LV12345678901 are
    // written as 12345678901, while a code of 12 or fewer goes in unchanged.
    elements(2, "NmrKods", kods.size() > 12 ? kods.mid(2).trimmed() : kods);
    elements(1, "Epasts", epasts);
    elements(2, "Talrunis", telefons);
    elements(1, "SummaParm", QStringLiteral("0"));
    elements(1, "ParmaksUzKontu", QStringLiteral("false"));
    elements(1, "ParmaksUzKontuSumma", QStringLiteral("0"));
    elements(1, "IbanNumurs", konts);
    rinda(1, QStringLiteral("<PVN>"));
    for (const char* r :
         {"R41", "R411", "R42", "R43", "R46", "R47", "R48", "R481", "R482", "R49", "R50", "R51", "R52",
          "R53", "R54",  "R55", "R56", "R57", "R61", "R62", "R63",  "R64",  "R65", "R66", "R67"})
        elements(4, r, QStringLiteral("0.00"));
    rinda(2, QStringLiteral("</PVN>"));
    rinda(4, QStringLiteral("<PVN1I>"));
    int rindas = 0;
    const auto r = [&](const QString& kods, const QString& vards, const QString& darVeids, double bez,
                       double pvn, const QString& dokVeids, const QString& numurs, const QDate& datums) {
        rinda(6, QStringLiteral("<R>"));
        // The same length rule as in the head, but here the two letters cut off are kept as the
        // country: 13 characters give a country and a number, a shorter code gives an empty
        // country and the whole code as the number.
        const bool garss = kods.size() > 12;
        elements(8, "DpValsts", garss ? kods.left(2) : QString());
        elements(8, "DpNumurs", garss ? kods.mid(2).trimmed() : kods);
        // The ampersand becomes an underscore before the escaping sees it, so "A & B" is written
        // "A _ B" and not with an entity.
        elements(8, "DpNosaukums", QString(vards).replace(u'&', u'_'));
        elements(8, "DarVeids", darVeids);
        elements(8, "VertibaBezPvn", summa(bez));
        elements(8, "PvnVertiba", summa(pvn));
        elements(8, "DokVeids", dokVeids);
        elements(8, "DokNumurs", numurs);
        // A record without a date, as a partner's sum has, is written as 1899-12-30 instead of an
        // empty element.
        elements(8, "DokDatums", (datums.isValid() ? datums : QDate(1899, 12, 30)).toString(Qt::ISODate));
        rinda(6, QStringLiteral("</R>"));
        ++rindas;
    };
    struct Partneris {
        QString vards, kods;
        double bez = 0, pvn = 0;
    };
    std::vector<Partneris> mazie;
    // Maps a partner's ISN to its place in mazie. The vector keeps the order in which the query
    // brought the partners, which the hash would lose, and an index stays valid when push_back
    // moves the elements.
    QHash<qint64, size_t> kurs;
    db::Query q(c, Pvn1Sql, t);
    q.setParams(par);
    // Indexed by PVN_DARVEIDS: 0 gives A, 2 gives N. A value outside 0 to 6 gives an empty element
    // instead of reading past the letters.
    static const char burti[] = "AINKTZV";
    for (q.open(); !q.eof(); q.next()) {
        const double bez = q.field(6).asDouble(), pvn = q.field(7).asDouble();
        // The limit itself belongs here: 150.00 gets a record of its own, 149.99 goes to the
        // partner's sum. The document kind is written one higher than stored, and the series is
        // joined to the number by a hyphen only when there is one, as in "AB-123".
        if (bez >= 150) {
            const int dv = q.field(9).asInt();
            const QString serija = q.field(8).asString(), nr = q.field(3).asString();
            r(q.field(5).asString(), q.field(2).asString(),
              dv >= 0 && dv < 7 ? QString(QLatin1Char(burti[dv])) : QString(), bez, pvn,
              QString::number(q.field(10).asInt() + 1), serija.isEmpty() ? nr : serija + u'-' + nr,
              q.field(4).asDate());
            continue;
        }
        const qint64 k = q.field(1).asInt64();
        auto i = kurs.find(k);
        if (i == kurs.end()) {
            // The size is taken before the push_back below, so it is the index the new partner is
            // about to get; swapping the two steps would point one past it.
            i = kurs.insert(k, mazie.size());
            mazie.push_back({q.field(2).asString(), q.field(5).asString()});
        }
        mazie[*i].bez += bez;
        mazie[*i].pvn += pvn;
    }
    double zemBez = 0, zemPvn = 0;
    // The sums can be judged only after the last row is read. Waybills of 100 and 60 make 160 and
    // earn the partner a V record with a blank document number; a partner with a single 100 goes
    // into the common sum instead.
    for (const Partneris& p : mazie) {
        if (p.bez >= 150)
            r(p.kods, p.vards, QStringLiteral("V"), p.bez, p.pvn, QString(), QStringLiteral(" "), QDate());
        else
            zemBez += p.bez, zemPvn += p.pvn;
    }
    // Written even when no small waybill was met, then with sums of 0.00, so the returned count is
    // at least 1. It is dated with the first day of the period.
    r(QString(), QString::fromUtf8("Darījumi zem 150 EUR"), QStringLiteral("T"), zemBez, zemPvn,
      QStringLiteral("1"), QString(), no);
    rinda(4, QStringLiteral("</PVN1I>"));
    for (const char* dala : {"PVN1II", "PVN1III"}) {
        rinda(4, QStringLiteral("<") + QLatin1String(dala) + u'>');
        rinda(4, QStringLiteral("</") + QLatin1String(dala) + u'>');
    }
    rinda(0, QStringLiteral("</DokPVNv4>"));
    // QSaveFile writes to a temporary file and replaces the target only in commit. A failed open,
    // a short write or a failed commit throws, and the file that was there before stays.
    QSaveFile f(cels);
    if (!f.open(QIODevice::WriteOnly) || f.write(out) != out.size() || !f.commit())
        throw std::runtime_error("cannot write " + cels.toStdString());
    return rindas;
}

// Throws when the file can't be opened; returning empty bytes would let two unreadable files pass
// as equal.
QByteArray saturs(const QString& cels) {
    QFile f(cels);
    if (!f.open(QIODevice::ReadOnly)) throw std::runtime_error("cannot read " + cels.toStdString());
    return f.readAll();
}

// Part I's totals without VAT and of VAT against the same sums over the rows read by hand.
void salidzinatPvn(db::Connection& c, const TPrPVN_1_1000& f, const QString& sql, const db::Params& par,
                   const char* nosaukums) {
    double bezPvn = 0, pvn = 0, bareBezPvn = 0, barePvn = 0;
    // A row without a figure adds nothing to the total.
    for (const PVN1Rinda& r : f.Rindas())
        bezPvn += r.bezPvn.value_or(0), pvn += r.pvn.value_or(0);
    db::Query q(c, sql);
    q.setParams(par);
    for (q.open(); !q.eof(); q.next())
        bareBezPvn += q.field(6).asDouble(), barePvn += q.field(7).asDouble();
    // Half a cent is allowed because the two sides add doubles in different groupings, which can
    // differ in the last digits. A difference of 0.004 passes, one of 0.01 ends the run with both
    // pairs of totals in the message.
    if (std::abs(bezPvn - bareBezPvn) > 0.005 || std::abs(pvn - barePvn) > 0.005)
        throw std::runtime_error(std::string(nosaukums) + ": the totals differ from the bare's: " +
                                 std::to_string(bezPvn) + " / " + std::to_string(pvn) + " against " +
                                 std::to_string(bareBezPvn) + " / " + std::to_string(barePvn));
    std::printf("%s: totals %.2f without VAT, %.2f VAT, equal to the bare's\n", nosaukums, bezPvn, pvn);
}

} // namespace

int main(int argc, char** argv) {
    BenchAtlase(argc, argv);
    return BenchMain(argc, argv, [&] {
        auto dm = atskaisuDati::atvert(argc, argv);
        db::Connection& c = dm->c();
        atskaisuDati::AtskaisuMape mape;
        // An exception further down skips the clearing at the end, so the leftovers of such a run
        // are removed here before new ones are made.
        novakt(c);
        // The kind must be there before the goods are updated, since their update looks up its ISN
        // by this KODS.
        izpilditSaglabajot(c,
                           QStringLiteral("INSERT INTO N_PAPILDGRUP1 (GNOS, KODS) VALUES ('Vīns', 'BENCH')"));
        // Item 1230 gets KN code BENCH66 (1230 mod 97) and the supplier numbered 30 above the
        // lowest client ISN (1230 mod 50). As only multiples of ten are touched, the supplier
        // offsets are 0, 10, 20, 30 and 40. The movement statements join N_KLIENT, so goods whose
        // computed supplier does not exist drop out of them.
        izpilditSaglabajot(
            c, QStringLiteral(
                   "UPDATE N_KLPREC SET KN_KODS = 'BENCH' || MOD(ISN, 97), LITRAZA = 0.75, SKKASTE = 200, "
                   "ISPAPILDGRUP1 = (SELECT MAX(ISN) FROM N_PAPILDGRUP1 WHERE KODS = 'BENCH'), "
                   "ISPRKLIENT = (SELECT MIN(ISN) FROM N_KLIENT) + MOD(ISN, 50) WHERE MOD(ISN, 10) = 0"));
        izpilditSaglabajot(c, QStringLiteral("UPDATE N_ISI2 SET INTRASTAT_HOSTS = 'aptauja.example.lv'"));
        izpilditSaglabajot(
            c, QStringLiteral(
                   "UPDATE O_PAVADZ H SET BEZPVNSUMMA = (SELECT SUM(CENA * DAUDZUMS) FROM O_PRECE WHERE "
                   "ISPAVADZ = H.ISN) WHERE H.DAT_PAVADZ BETWEEN '01.01.2024' AND '31.12.2024'"));
        // Has to follow the statement above, whose net total it takes: 150.00 gives 31.50 of VAT.
        izpilditSaglabajot(c,
                           QStringLiteral("UPDATE O_PAVADZ SET PVNSUMMA = ROUND(BEZPVNSUMMA * 0.21, 2) WHERE "
                                          "DAT_PAVADZ BETWEEN '01.01.2024' AND '31.12.2024'"));
        atskaisuDati::indeksuStatistika(c);

        const QDate junijs1(2024, 6, 1), junijs30(2024, 6, 30), gads1(2024, 1, 1), gads31(2024, 12, 31);
        // One line of the benchmark. The form is held as a factory, so a form is built only for a
        // line that passes the name filter, and each line starts with a fresh one.
        struct Atskaite {
            const char* nosaukums;
            std::function<std::unique_ptr<TPrAtskaite>()> forma;
            QDate no, lidz;
            std::vector<QString> bare;
        };
        std::vector<QString> aprite;
        // Each entry fills the statement's line table, document table, linking column and date
        // column; the department column is the same for all three.
        const char* const kustibas[][4] = {{"O_PRECE", "O_PAVADZ", "ISPAVADZ", "DAT_SANEM"},
                                           {"O_PRCOUT", "O_PAVOUT", "ISPAVOUT", "DATUMS"},
                                           {"O_ATGPRC", "O_ATGPAV", "ISATGPAV", "DATUMS"}};
        for (const auto& k : kustibas)
            aprite.push_back(Kustiba.arg(QString::fromLatin1(k[0]), QString::fromLatin1(k[1]),
                                         QString::fromLatin1(k[2]), QString::fromLatin1(k[3]),
                                         QStringLiteral("ISNODALA")));
        // The O_PARPAV documents name two departments, and each has its own last count, so they
        // are read twice: here by ISNODALAUZ, below by ISNODALANO.
        aprite.push_back(Kustiba.arg(QStringLiteral("O_PARPRC"), QStringLiteral("O_PARPAV"),
                                     QStringLiteral("ISPARVPAV"), QStringLiteral("DATUMS"),
                                     QStringLiteral("ISNODALAUZ")));
        aprite.push_back(Kustiba.arg(QStringLiteral("O_PARPRC"), QStringLiteral("O_PARPAV"),
                                     QStringLiteral("ISPARVPAV"), QStringLiteral("DATUMS"),
                                     QStringLiteral("ISNODALANO")));
        const Atskaite atskaites[] = {
            {"Intrastat 1A, June 2024",
             [&] { return std::unique_ptr<TPrAtskaite>(new TPrIntrastat1AIeved(c)); },
             junijs1,
             junijs30,
             {IntrastatSql}},
            {"VAT appendix part I, June 2024",
             [&] { return std::unique_ptr<TPrAtskaite>(new TPrPVN_1_1000(c)); },
             junijs1,
             junijs30,
             {Pvn1Sql}},
            {"VAT appendix part I, 2024",
             [&] { return std::unique_ptr<TPrAtskaite>(new TPrPVN_1_1000(c)); },
             gads1,
             gads31,
             {Pvn1Sql}},
            {"alcohol circulation, 2024",
             [&] { return std::unique_ptr<TPrAtskaite>(new TPrAlkoholaAprite(c)); }, gads1, gads31, aprite},
            {"tobacco circulation, 2024",
             [&] { return std::unique_ptr<TPrAtskaite>(new TPrTabakasAprite(c)); }, gads1, gads31, aprite},
        };
        for (const Atskaite& a : atskaites) {
            if (!ietvert(a.nosaukums)) continue;
            std::unique_ptr<TPrAtskaite> f = a.forma();
            f->UzstaditPeriodu(a.no, a.lidz);
            const db::Params par = periods(a.no, a.lidz);
            int lapas = 0, rindas = 0;
            const auto musu = [&] { lapas = int(f->QuickRep1.prepare().pages.size()); };
            // Null for the forms other than part I's; the choice of the timing, of the bare work
            // and of the checks below hangs on it.
            const auto* pvn = dynamic_cast<const TPrPVN_1_1000*>(f.get());
            // The bare's file needs a name other than the form's, or one would overwrite the other
            // and the comparison would mean nothing.
            const QString bareFails = DokumentuIzvade::PilnsCels(QStringLiteral("EDS_PVN_1_1000-bare.XML"));
            const auto bare = [&] {
                // Opened anew in every round, so its start is part of the bare's time, and held in
                // tr until the reading is done.
                const auto tr = c.newTransaction(db::Transaction::Kind::ReadOnlySnapshot);
                // The bare runs several times but the count should be of one run: without the
                // reset, three rounds over 500 rows would print 1500.
                rindas = 0;
                if (pvn) {
                    rindas = pvn1Fails(c, tr.get(), par, a.no, bareFails);
                    return;
                }
                for (const QString& sql : a.bare)
                    rindas += lasitVisas(c, sql, par, tr.get());
            };
            const AbuLaiki l = pvn ? laikiPecIlguma(musu, bare) : laiki(reizes, musu, bare);
            if (pvn) {
                // Checked after the timing, so neither the second reading nor the comparison of
                // files counts in it. Both sides have run by then, and the files compared are
                // those their last rounds left.
                salidzinatPvn(c, *pvn, a.bare.front(), par, a.nosaukums);
                if (saturs(pvn->XmlFails) != saturs(bareFails))
                    throw std::runtime_error(std::string(a.nosaukums) +
                                             ": the file differs from the bare's " + bareFails.toStdString());
                std::printf("%s: the file and the bare's byte-equal\n", a.nosaukums);
            }
            std::printf("%s: %d rows, %d pages\n", a.nosaukums, rindas, lapas);
            atskaisuDati::rinda(bench, a.nosaukums, l);
        }
        novakt(c);
    });
}
