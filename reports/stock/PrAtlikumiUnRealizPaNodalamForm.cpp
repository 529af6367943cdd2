/*
 * Fills a landscape grid of departments from sets held in memory. PirmsVaicajuma drops the
 * previous run's state; Ielasit then reads departments, balances, sales and prices once, started
 * by Sagatavot or by the first calculated row. Aprekinat matches these sets to the rows of the
 * UNION query by goods item and department, and Drukat decides which rows print. NodalaKolonnai
 * and m_kolonnas keep the departments in the same order, so an index k means one department in the
 * fields, the headings and the workbook.
 */
#include "reports/stock/PrAtlikumiUnRealizPaNodalamForm.h"

#include "common/data/Vaicajumi.h"
#include "platform/db/Query.h"

#include <QDateTime>
#include <climits>

namespace {
constexpr double RlMenSak = 117, RlMenPlatums = 15;

// Names count from 1 while k counts from 0, so k = 0 is MEN_1. The constructor and RezultataLauki
// both build names here, which keeps the fields and their lookup in step.
QString rlMenLauks(int k) {
    return QStringLiteral("MEN_%1").arg(k + 1);
}
QString rlRealizLauks(int k) {
    return QStringLiteral("REALIZ_%1").arg(k + 1);
}
} // namespace

TPrAtlikumiUnRealizPaNodalam::TPrAtlikumiUnRealizPaNodalam(db::Connection& db)
    : TPrKrajumuAtskaite(db, QStringLiteral("PrAtlikumiUnRealizPaNodalam"),
                         QStringLiteral("REALIZĀCIJA UN ATLIKUMI PA NODAĻĀM"), false) {
    QuickRep1.printIfEmpty = true;
    Ainava();
    // All thirty pairs are created although ten print: EksportaRinda reads the others for the
    // workbook.
    for (int k = 0; k < Kolonnas30; ++k) {
        ReportSQL.addCalcField(rlMenLauks(k), db::FieldType::Real);
        ReportSQL.addCalcField(rlRealizLauks(k), db::FieldType::Real);
    }
    ReportSQL.addCalcField(QStringLiteral("IepCena"), db::FieldType::Real);
    ReportSQL.onCalcFields = [this](db::DataSet& ds) { Aprekinat(ds); };

    QRBand3->height = 10;
    const struct {
        const char* nosaukums;
        const char* teksts;
        double x, platums;
    } virsraksti[] = {{"QRLabel1", "Artikuls", 0, 24},
                      {"QRLabel2", "Zovade nosaukums", 25, 58},
                      {"QRLabel4", "Iep.cena ar PVN", 84, 16},
                      {"QRLabel5", "Pārd. cena ar PVN", 101, 15}};
    for (const auto& v : virsraksti) {
        rep::Element* l = QRBand3->addLabel(QString::fromLatin1(v.nosaukums), v.x, 0.5, v.platums, 4,
                                            QString::fromUtf8(v.teksts));
        l->font = rep::defaultFont(7, true);
        l->stretch = true;
    }
    rep::Element* piezime =
        QRBand3->addLabel(QStringLiteral("QRLabel3"), 25, 5, 58, 4,
                          QStringLiteral("1 datu rinda - ATLIKUMS   2. datu rinda REALIZĒTS"));
    piezime->font = rep::defaultFont(6);

    QRBand2->height = 10;
    const struct {
        const char* nosaukums;
        const char* lauks;
        double x, platums;
        const char* maska;
    } lauki[] = {{"QRDBText1", "ARTIKULS", 0, 24, ""},
                 {"PRECE", "PRECE", 25, 58, ""},
                 {"QRDBText3", "IepCena", 84, 16, "#0.000"},
                 {"QRDBText4", "PARDCENA1", 101, 15, "#0.000"}};
    for (const auto& l : lauki) {
        rep::Element* e = QRBand2->addField(QString::fromLatin1(l.nosaukums), l.x, 0.5, l.platums, 4,
                                            QString::fromLatin1(l.lauks));
        e->font = rep::defaultFont(7);
        e->mask = QString::fromLatin1(l.maska);
        if (*l.maska) e->align = Qt::AlignRight;
    }
    QRBand2->addLabel(QStringLiteral("QRLabel6"), 25, 5, 16, 4, QStringLiteral("Preču grupa :"))->font =
        rep::defaultFont(6);
    QRBand2->addField(QStringLiteral("QRDBText5"), 42, 5, 41, 4, QStringLiteral("GRUPA"))->font =
        rep::defaultFont(6);
    QRBand2->addLabel(QStringLiteral("QRLabel7"), 84, 5, 32, 4, QStringLiteral("Realiz. daudz."))->font =
        rep::defaultFont(6);
    for (int k = 0; k < Drukatas; ++k) {
        const double x = RlMenSak + k * (RlMenPlatums + 1);
        rep::Element* v = QRBand3->addLabel(QStringLiteral("MEN_%1TXT").arg(k + 1), x, 0.5, RlMenPlatums, 9,
                                            QStringLiteral("-"));
        v->align = Qt::AlignHCenter;
        v->font = rep::defaultFont(7, true);
        v->stretch = true;
        // Kept so that Ielasit can replace the dash with the department's name, which is known
        // only in a run.
        m_virsraksti[k] = v;
        for (int rinda = 0; rinda < 2; ++rinda) {
            const QString lauks = rinda ? rlRealizLauks(k) : rlMenLauks(k);
            rep::Element* e = QRBand2->addField(lauks, x, 0.5 + rinda * 4.5, RlMenPlatums, 4, lauks);
            e->mask = QStringLiteral("#0.000");
            e->align = Qt::AlignRight;
            e->font = rep::defaultFont(7);
        }
    }
    QRBand2->beforePrint = [this] { return Drukat(); };
    // the summary band prints nothing: its after-print ends the run
    QRBand4->height = 0;
}

bool TPrAtlikumiUnRealizPaNodalam::Opcija(const QString& nosaukums, const QVariant& vertiba) {
    if (nosaukums == QLatin1String("SalidzinamaNodala")) {
        SalidzinamaNodala = vertiba.toInt();
        return true;
    }
    return TPrKrajumuAtskaite::Opcija(nosaukums, vertiba);
}

// Nosacijumi returns nothing here, so BazesSql writes these six filters into each part of the
// UNION itself and Parametri supplies their values. Both must build them from this one method for
// the parameter names to agree.
db::Condition TPrAtlikumiUnRealizPaNodalam::Atlase() const {
    db::Condition a;
    for (const db::Condition* c : {&NodaluWhere, &PrecuGrupuWhere, &PrecuWhere, &Papild1GrupuWhere,
                                   &Papild2GrupuWhere, &Papild3GrupuWhere})
        a.add(*c);
    return a;
}

// One select per kind of line that brings stock into a department; a sale alone brings none.
QString TPrAtlikumiUnRealizPaNodalam::BazesSql() const {
    // Each entry gives the line table, its document table, the key linking them, the document's
    // date and the department that gets the goods.
    const struct {
        const char* rindas;
        const char* galva;
        const char* saite;
        const char* datums;
        const char* nodala;
    } dalas[] = {{"O_PRECE", "O_PAVADZ", "ISPAVADZ", "DAT_SANEM", "ISNODALA"},
                 {"O_PARPRC", "O_PARPAV", "ISPARVPAV", "DATUMS", "ISNODALAUZ"},
                 {"O_PRATL_PRC", "O_PRATL_PAV", "ISPRATLPAV", "DATUMS", "ISNODALA"},
                 {"O_ATGPRC", "O_ATGPAV", "ISATGPAV", "DATUMS", "ISNODALA"}};
    const db::Condition atlase = Atlase();
    const QString artikuls = ArtikulaKolonna(ArtikulaNr);
    QStringList selekti;
    for (const auto& d : dalas) {
        const QString r = QString::fromLatin1(d.rindas), g = QString::fromLatin1(d.galva);
        // The parts must return the same six columns in the same order: UNION matches them by
        // position and OrderBy sorts by position. The date has no lower limit, so goods brought in
        // long before DatumsNo are listed too.
        QString s =
            QStringLiteral("SELECT %1.ISPRECE, N_KLPREC.GNOS PRECE, %3 ARTIKULS, N_PRGRUP.GNOS GRUPA, "
                           "N_KLPREC.MERVIENIBA, N_KLPREC.PARDCENA1 FROM %1 JOIN %2 ON %2.ISN = %1.%4 "
                           "JOIN N_KLPREC ON %1.ISPRECE = N_KLPREC.ISN LEFT JOIN N_PRGRUP ON "
                           "N_KLPREC.ISPRGRUPA = N_PRGRUP.ISN WHERE %2.%5 < :DATPEC")
                .arg(r, g, artikuls, QString::fromLatin1(d.saite), QString::fromLatin1(d.datums));
        if (!atlase.isEmpty())
            s += QStringLiteral(" AND ") +
                 atlase.sql(KrajumuKolonnas(g + QLatin1Char('.') + QLatin1String(d.nodala)));
        selekti << s;
    }
    // Plain UNION drops equal rows, so an item both received and returned is listed once; UNION
    // ALL would repeat it.
    return selekti.join(QStringLiteral(" UNION "));
}

// Positions in the select list: 2 is the name, 3 the article, 4 the group. Values other than 0 and
// 2 sort by name.
QString TPrAtlikumiUnRealizPaNodalam::OrderBy(int kartosana) const {
    if (kartosana == 0) return QStringLiteral(" ORDER BY 3, 2");
    if (kartosana == 2) return QStringLiteral(" ORDER BY 4, 2");
    return QStringLiteral(" ORDER BY 2, 3");
}

void TPrAtlikumiUnRealizPaNodalam::Parametri() {
    const db::Params vertibas = Atlase().params();
    for (const auto& [nosaukums, vertiba] : vertibas.items())
        ReportSQL.setParam(nosaukums, vertiba);
    // The midnight after the last day: for 31 March the limit is 1 April 00:00, so a document
    // stamped 31 March 18:00 still passes the "<" test.
    ReportSQL.setParam(QStringLiteral("DATPEC"), QDateTime(DatumsLidz.addDays(1), QTime(0, 0)));
}

// Has to come before the rows of a new run are calculated; otherwise Ielasit would return at once
// and the old figures would stay. Resetting m_lauki puts prece back to -1, so the positions are
// looked up again.
void TPrAtlikumiUnRealizPaNodalam::PirmsVaicajuma() {
    m_ielasits = false;
    m_lauki = {};
}

const TPrAtlikumiUnRealizPaNodalam::Lauki& TPrAtlikumiUnRealizPaNodalam::RezultataLauki(db::DataSet& ds) {
    if (m_lauki.prece < 0) {
        for (int k = 0; k < Kolonnas30; ++k) {
            m_lauki.men[size_t(k)] = ds.field(rlMenLauks(k)).index();
            m_lauki.realiz[size_t(k)] = ds.field(rlRealizLauks(k)).index();
        }
        m_lauki.iepCena = ds.field(u"IepCena").index();
        // Assigned last because it marks the struct as filled: if an earlier lookup throws, it is
        // still -1 and the next call starts over.
        m_lauki.prece = ds.field(u"ISPRECE").index();
    }
    return m_lauki;
}

// Calls Ielasit here as well because Aprekinat needs a row to run, and a report without rows still
// needs its headings and workbook columns.
void TPrAtlikumiUnRealizPaNodalam::Sagatavot() {
    TPrKrajumuAtskaite::Sagatavot();
    Ielasit();
}

// Sums the balance per goods item and department, keyed in that order. Pairs without a row are
// absent and read as 0 by the callers. An empty list returns early, before an IN condition without
// values is built.
QHash<QPair<int, int>, double> TPrAtlikumiUnRealizPaNodalam::Atlikumi(const std::vector<db::Value>& nodalas,
                                                                      bool tekosie) {
    QHash<QPair<int, int>, double> r;
    if (nodalas.empty()) return r;
    const db::Condition tikai = db::Condition().add(QStringLiteral("ISNODALA"), db::Op::In, nodalas);
    db::ColumnList k;
    k.add(QStringLiteral("ISNODALA"), QStringLiteral("ISNODALA"));
    db::Query q(Savienojums(),
                (tekosie ? QStringLiteral("SELECT ISPRECE, ISNODALA, SUM(ATLIKUMS) FROM O_TEKATLIK WHERE ")
                         : QStringLiteral("SELECT ISPRECE, ISNODALA, SUM(DAUDZUMS) FROM "
                                          "ATLIKUMUSARAKSTS(:DATLIDZ, 0) WHERE ")) +
                    tikai.sql(k) + QStringLiteral(" GROUP BY ISPRECE, ISNODALA"),
                &Lasisana());
    tikai.bind(q);
    // Only the procedure's text contains :DATLIDZ. It gets the last day itself, not the following
    // midnight used for document dates.
    if (!tekosie) q.setParam(u"DATLIDZ", QDateTime(DatumsLidz, QTime(0, 0)));
    for (q.open(); !q.eof(); q.next())
        r.insert({q.field(0).asInt(), q.field(1).asInt()}, q.field(2).asDouble());
    return r;
}

// Once per run, before the first row is calculated: the columns, and the balances and sales of
// the listed departments read as sets, so a row costs no query but its goods item's price.
void TPrAtlikumiUnRealizPaNodalam::Ielasit() {
    if (m_ielasits) return;
    m_ielasits = true;
    // Zeros and dashes go in first, so a run with fewer departments than the one before leaves no
    // old column behind.
    NodalaKolonnai.fill(0);
    for (rep::Element* v : m_virsraksti)
        v->caption = QStringLiteral("-");
    // Asks for the whole list, not just thirty, so that the loop can recognise the compared
    // department even at place 35. For the same reason the loop skips entries past the last column
    // instead of stopping there.
    m_kolonnas = NodaluKolonnas(INT_MAX);
    m_irNodalas = !m_kolonnas.isEmpty();
    std::vector<db::Value> kolonnas;
    bool salidzinamaSaraksta = false;
    for (int k = 0; k < m_kolonnas.size(); ++k) {
        if (m_kolonnas[k].first == SalidzinamaNodala) salidzinamaSaraksta = true;
        if (k >= Kolonnas30) continue;
        NodalaKolonnai[k] = m_kolonnas[k].first;
        kolonnas.emplace_back(m_kolonnas[k].first);
        if (k < Drukatas) m_virsraksti[k]->caption = m_kolonnas[k].second;
    }
    // Cut to the column count: EksportaKolonnas makes one pair per entry, and EksportaRinda uses
    // the pair's index in arrays of thirty.
    m_kolonnas = m_kolonnas.mid(0, Kolonnas30);
    m_atlikumi = Atlikumi(kolonnas, NemtTekAtlikumus);
    // Cleared here and not beside the sales query, because the method can return before that query
    // and the last run's sales would remain.
    m_pardots.clear();
    m_salidzinamie.clear();
    if (SalidzinamaNodala != 0) {
        // a listed department's balance as its column shows it; any other one's at DatumsLidz
        const auto s = Atlikumi({db::Value(SalidzinamaNodala)}, salidzinamaSaraksta && NemtTekAtlikumus);
        for (auto i = s.begin(); i != s.end(); ++i)
            m_salidzinamie.insert(i.key().first, i.value());
    }
    // the last purchase price with VAT at DatumsLidz in any department
    m_cenas = PedejasCenas(
        "O_PRECE.CENA * (1 + COALESCE(O_PRECE.ATLAIDE,0) / 100) * (1 + COALESCE(O_PRECE.NODOKLIS,0) / 100)",
        "O_PARPRC.CENA * (1 + COALESCE(O_PARPRC.NODOKLIS,0) / 100)", DatumsLidz, false);
    // Without departments there are no sales to read; the prices above are still needed, as
    // Aprekinat sets them on such rows too.
    if (kolonnas.empty()) return;
    const db::Condition tikai = db::Condition().add(QStringLiteral("ISNODALA"), db::Op::In, kolonnas);
    db::ColumnList k;
    k.add(QStringLiteral("ISNODALA"), QStringLiteral("O_PAVOUT.ISNODALA"));
    // The period runs from DatumsNo 00:00 up to, but not including, the midnight after DatumsLidz.
    // Grouping gives one row per item and department, so each pair is inserted with its full sum.
    db::Query p(
        Savienojums(),
        QStringLiteral("SELECT O_PRCOUT.ISPRECE, O_PAVOUT.ISNODALA, SUM(O_PRCOUT.DAUDZUMS) FROM O_PRCOUT "
                       "JOIN O_PAVOUT ON O_PAVOUT.ISN = O_PRCOUT.ISPAVOUT WHERE O_PAVOUT.DATUMS >= :DATNO "
                       "AND O_PAVOUT.DATUMS < :DATPEC AND ") +
            tikai.sql(k) + QStringLiteral(" GROUP BY 1, 2"),
        &Lasisana());
    tikai.bind(p);
    p.setParam(u"DATNO", QDateTime(DatumsNo, QTime(0, 0)));
    p.setParam(u"DATPEC", QDateTime(DatumsLidz.addDays(1), QTime(0, 0)));
    for (p.open(); !p.eof(); p.next())
        m_pardots.insert({p.field(0).asInt(), p.field(1).asInt()}, p.field(2).asDouble());
}

void TPrAtlikumiUnRealizPaNodalam::Aprekinat(db::DataSet& ds) {
    Ielasit();
    const Lauki& l = RezultataLauki(ds);
    const int prece = ds.field(l.prece).asInt();
    for (size_t k = 0; k < size_t(Kolonnas30); ++k) {
        // With no department at all the cells are null. With three departments, columns 1 to 3
        // hold their figures, or 0 where the sets have no entry, and columns 4 to 30 hold 0.
        if (!m_irNodalas) {
            ds.field(l.men[k]).clear();
            ds.field(l.realiz[k]).clear();
            continue;
        }
        const QPair<int, int> a{prece, NodalaKolonnai[k]};
        ds.field(l.men[k]).setValue(NodalaKolonnai[k] ? m_atlikumi.value(a) : 0.0);
        ds.field(l.realiz[k]).setValue(NodalaKolonnai[k] ? m_pardots.value(a) : 0.0);
    }
    // The price sits under department 0, as it is one price for all columns; an item with no
    // purchase price found gets 0.
    ds.field(l.iepCena).setValue(m_cenas.value({prece, 0}));
}

// The comparison: the goods the compared department has while a printed department has none
// (a negative balance is no gap).
bool TPrAtlikumiUnRealizPaNodalam::Drukat() {
    if (SalidzinamaNodala == 0) return true;
    const Lauki& l = RezultataLauki(ReportSQL);
    const double salidzinamais = m_salidzinamie.value(ReportSQL.field(l.prece).asInt(), 0.0);
    if (salidzinamais <= 0) return false;
    // Only the printed columns count, so a gap in column 11 or later does not print the row.
    // Columns without a department also hold 0 and must be skipped, or each would pass as a gap.
    // With 5 in the compared department, balances of 3 and 0 print the row, while 3 and -1 do not.
    for (size_t k = 0; k < size_t(Drukatas); ++k)
        if (NodalaKolonnai[k] != 0 && ReportSQL.field(l.men[k]).asDouble() == 0) return true;
    return false;
}

void TPrAtlikumiUnRealizPaNodalam::EksportaKolonnas(TExcelExport& e) {
    for (const char* k : {"Artikuls", "Zovade_Nosaukums", "Zovade_Grupa"})
        e.AddColumn(QString::fromLatin1(k), 1);
    for (const char* k : {"Iepirkuma_Cena", "Pard_Cena"})
        e.AddColumn(QString::fromLatin1(k), 6);
    m_eksportaKolonnas.clear();
    // Needs m_kolonnas as Ielasit left it. The names use the department's key, so department 7
    // gives Atlik_7 and Realiz_7, and two departments with equal names keep separate columns.
    for (const auto& [isn, nosaukums] : m_kolonnas) {
        m_eksportaKolonnas.emplace_back(QStringLiteral("Atlik_%1").arg(isn),
                                        QStringLiteral("Realiz_%1").arg(isn));
        e.AddColumn(m_eksportaKolonnas.back().first, 6);
        e.AddColumn(m_eksportaKolonnas.back().second, 6);
    }
}

void TPrAtlikumiUnRealizPaNodalam::EksportaRinda(TExcelExport& e) {
    e.SetValue(QStringLiteral("Artikuls"), ReportSQL.field(u"ARTIKULS").asString());
    e.SetValue(QStringLiteral("Zovade_Nosaukums"), ReportSQL.field(u"PRECE").asString());
    e.SetValue(QStringLiteral("Zovade_Grupa"), ReportSQL.field(u"GRUPA").asString());
    e.SetSkaitlis(QStringLiteral("Iepirkuma_Cena"), ReportSQL.field(u"IepCena").asDouble());
    e.SetSkaitlis(QStringLiteral("Pard_Cena"), ReportSQL.field(u"PARDCENA1").asDouble());
    const Lauki& l = RezultataLauki(ReportSQL);
    // Pair k and field k belong to the same department, as both follow the order of m_kolonnas.
    for (size_t k = 0; k < m_eksportaKolonnas.size(); ++k) {
        e.SetSkaitlis(m_eksportaKolonnas[k].first, ReportSQL.field(l.men[k]).asDouble());
        e.SetSkaitlis(m_eksportaKolonnas[k].second, ReportSQL.field(l.realiz[k]).asDouble());
    }
}
