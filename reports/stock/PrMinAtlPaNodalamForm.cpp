/*
 * Builds a goods-by-department matrix from minimums, and for kind 2 adds balances, shortages and
 * their value. The main statement yields just the goods; everything per department is loaded by
 * Ielasit into hashes and spread over calculated fields by Aprekinat, one row at a time. Ielasit
 * also decides the layout, since the kind sets the band heights and switches the extra lines on or
 * off. PirmsVaicajuma must reset m_ielasits before each run, otherwise the data and layout of the
 * previous run stay. When mail is requested, printed lines are gathered by Epasts and handed over
 * in batches.
 */
#include "reports/stock/PrMinAtlPaNodalamForm.h"
#include "common/output/DrukasSesija.h"

#include "common/data/Vaicajumi.h"
#include "platform/core/NumberFormat.h"
#include "platform/db/Query.h"
#include "platform/proc/Proc.h"
#include "platform/ui/Busy.h"

#include <QDateTime>
#include <QUrl>
#include <algorithm>

namespace {
// The suffix tells the line within a column: none for the minimum, A for the balance, B for the
// missing quantity, C for its value.
const char* const MenDalas[] = {"", "A", "B", "C"};
// Columns repeat every 16, so the twelfth starts at 84 + 11 * 16 = 260 and ends at 275.
constexpr double MenSak = 84, MenPlatums = 15;
// For example (0, 2) gives MEN_1B and (11, 3) gives MEN_12C. The same name serves the calculated
// field, the printed element and, with a prefix, the sum.
QString menLauks(int k, int dala) {
    return QStringLiteral("MEN_%1%2").arg(k + 1).arg(QLatin1String(MenDalas[dala]));
}
} // namespace

TPrMinAtlPaNodalam::TPrMinAtlPaNodalam(db::Connection& db)
    : TPrKrajumuAtskaite(db, QStringLiteral("PrMinAtlPaNodalam"),
                         QStringLiteral("MINIMĀLIE ATLIKUMI PA NODAĻĀM"), false) {
    QuickRep1.printIfEmpty = true;
    Ainava();
    // no supplier line in this report's title
    ReportSQL.addCalcField(QStringLiteral("PapildGrupa"), db::FieldType::Text, 250);
    // Twelve columns of four values make 48 fields, declared for either kind; kind 1 leaves the A,
    // B and C fields null.
    for (int k = 0; k < Kolonnas12; ++k)
        for (int d = 0; d < 4; ++d)
            ReportSQL.addCalcField(menLauks(k, d), db::FieldType::Real);
    ReportSQL.onCalcFields = [this](db::DataSet& ds) { Aprekinat(ds); };

    QRBand3->height = 9;
    QRBand3->addLabel(QStringLiteral("QRLabel1"), 0, 1, 22, 4, QStringLiteral("Artikuls"))->font =
        rep::defaultFont(8, true);
    QRBand3->addLabel(QStringLiteral("QRLabel2"), 23, 1, 46, 4, QStringLiteral("Zovade nosaukums"))->font =
        rep::defaultFont(8, true);
    m_artikuls = QRBand2->addField(QStringLiteral("QRDBText1"), 0, 0.5, 22, 4, QStringLiteral("ARTIKULS"));
    m_artikuls->font = rep::defaultFont(7);
    rep::Element* nos =
        QRBand2->addField(QStringLiteral("QRDBText3"), 23, 0.5, 46, 4, QStringLiteral("PRECE"));
    nos->font = rep::defaultFont(7);
    QRBand2->addField(QStringLiteral("QRDBText4"), 70, 0.5, 13, 4, QStringLiteral("PapildGrupa"))->font =
        rep::defaultFont(6);
    const char* const rindas[] = {"1. Rinda - Minimums / 2. Rinda - Atlikums", "Trūkst (daudzums)",
                                  "Trūkst (summa iep.cenās ar PVN)"};
    const char* const etiketes[] = {"QRLabel5", "QRLabel8", "QRLabel9"};
    // The labels lie at 5.5, 10.5 and 15.5, the heights at which the fields with d = 1, 2 and 3
    // are placed below. Both steps of 5 have to change together.
    for (int r = 0; r < 3; ++r) {
        rep::Element* l = QRBand2->addLabel(QString::fromLatin1(etiketes[r]), 0, 5.5 + r * 5, 83, 4,
                                            QString::fromUtf8(rindas[r]));
        l->font = rep::defaultFont(7, false);
        l->font.setItalic(true);
        m_otrajaRinda << l;
    }
    QRBand4->height = 6;
    rep::Element* kopa = QRBand4->addLabel(QStringLiteral("QRLabel10"), 0, 1, 83, 4,
                                           QStringLiteral("Trūkst (summa iep.cenās ar PVN)"));
    kopa->font = rep::defaultFont(7, true);
    m_otrajaRinda << kopa;
    for (int k = 0; k < Kolonnas12; ++k) {
        const double x = MenSak + k * (MenPlatums + 1);
        rep::Element* v = QRBand3->addLabel(QStringLiteral("MEN_%1TXT").arg(k + 1), x, 0.5, MenPlatums, 8,
                                            QStringLiteral("-"));
        v->align = Qt::AlignHCenter;
        v->font = rep::defaultFont(7, true);
        v->stretch = true;
        m_virsraksti[k] = v;
        for (int d = 0; d < 4; ++d) {
            rep::Element* e =
                QRBand2->addField(menLauks(k, d), x, 0.5 + d * 5, MenPlatums, 4, menLauks(k, d));
            e->mask = QStringLiteral("#0.00");
            e->align = Qt::AlignRight;
            e->font = rep::defaultFont(7);
            if (d > 0) m_otrajaRinda << e;
        }
        // Just the values are totalled: quantities of different goods have no meaningful sum.
        rep::Sum* s = QuickRep1.addSum(QStringLiteral("SUM_") + menLauks(k, 3), menLauks(k, 3));
        rep::Element* e = QRBand4->addSum(QStringLiteral("QRExpr%1").arg(k + 1), x, 1, MenPlatums, 4, s,
                                          QStringLiteral("#0.00"));
        e->align = Qt::AlignRight;
        e->font = rep::defaultFont(7, true);
        m_otrajaRinda << e;
    }
    QRBand2->afterPrint = [this](bool printed) { Epasts(printed); };
}

bool TPrMinAtlPaNodalam::Opcija(const QString& nosaukums, const QVariant& vertiba) {
    if (nosaukums == QLatin1String("SutitEpastu")) {
        SutitEpastu = vertiba.toBool();
        return true;
    }
    return TPrKrajumuAtskaite::Opcija(nosaukums, vertiba);
}

QString TPrMinAtlPaNodalam::BazesSql() const {
    // The join gives a row per department minimum. DISTINCT folds them into one row per goods
    // item, which works because no column of O_MINIMUMI is selected; adding one could split the
    // line.
    return QStringLiteral("SELECT DISTINCT %1 ARTIKULS, N_KLPREC.GNOS PRECE, N_KLPREC.ISN, "
                          "N_KLPREC.ISPAPILDGRUP1, N_KLPREC.PARDCENA1 FROM N_KLPREC JOIN O_MINIMUMI ON "
                          "N_KLPREC.ISN = O_MINIMUMI.ISPRECE WHERE O_MINIMUMI.DAUDZUMS > 0")
        .arg(ArtikulaKolonna(ArtikulaNr));
}

std::vector<const db::Condition*> TPrMinAtlPaNodalam::Nosacijumi() const {
    // The department condition stays in, unlike in the two other minimum reports: applied to
    // O_MINIMUMI.ISNODALA, it drops goods whose positive minimums all lie in departments that were
    // not chosen.
    return {&NodaluWhere,       &PrecuGrupuWhere,   &PrecuWhere,
            &Papild1GrupuWhere, &Papild2GrupuWhere, &Papild3GrupuWhere};
}

QString TPrMinAtlPaNodalam::OrderBy(int) const {
    return QStringLiteral(" ORDER BY 1, 2");
}

void TPrMinAtlPaNodalam::PirmsVaicajuma() {
    m_ielasits = false;
}

void TPrMinAtlPaNodalam::Sagatavot() {
    TPrKrajumuAtskaite::Sagatavot();
    // Ielasit is called here and in Aprekinat. Whichever comes first does the work and the other
    // returns at once, so bands and captions are set even when no row is calculated.
    Ielasit();
}

// Once per run, in its snapshot, before the first line is calculated: the kind's lines, the
// columns, and the minimums and balances read as sets, so each line costs no query of its own.
void TPrMinAtlPaNodalam::Ielasit() {
    if (m_ielasits) return;
    m_ielasits = true;
    const bool otrais = AtskaitesVeids == 2;
    // Four lines in steps of 5 plus the 0.5 top margin need 20.5; the minimum alone fits in 5.
    QRBand2->height = otrais ? 20.5 : 5;
    // kind 1 prints no totals; a band of no height still ends the run
    QRBand4->height = otrais ? 6 : 0;
    for (rep::Element* e : m_otrajaRinda)
        e->enabled = otrais;
    const bool pirmais = ArtikulaKolonna(ArtikulaNr) == QLatin1String("N_KLPREC.ARTIKULS");
    const int zimes = pirmais ? 25 : 13;
    m_artikuls->onPrint = [zimes](QString& t) { t = t.left(zimes); };

    NodalaKolonnai.fill(0);
    for (rep::Element* v : m_virsraksti)
        v->caption.clear();
    // The null test is needed because NULL <> 'T' is not true in SQL, and departments without the
    // flag would vanish. DISTINCT reduces the many minimum rows of a department to one column.
    QString sql =
        QStringLiteral("SELECT DISTINCT N_DEPART.GNOS, N_DEPART.ISN FROM N_DEPART JOIN O_MINIMUMI ON "
                       "N_DEPART.ISN = O_MINIMUMI.ISNODALA WHERE (N_DEPART.FLAG_3D IS NULL OR "
                       "N_DEPART.FLAG_3D <> 'T')");
    sql += NodaluNosacijums(QStringLiteral("N_DEPART.ISN"));
    sql += QStringLiteral(" ORDER BY N_DEPART.GNOS");
    db::Query q(Savienojums(), sql, &Lasisana());
    NodaluWhere.bind(q);
    std::vector<db::Value> kolonnas;
    q.open();
    for (int i = 0; i < Kolonnas12 && !q.eof(); ++i, q.next()) {
        m_virsraksti[i]->caption = q.field(0).asString();
        // The position in this array is the column number; Aprekinat searches it to find where a
        // department's figures go.
        NodalaKolonnai[i] = q.field(1).asInt();
        kolonnas.emplace_back(NodalaKolonnai[i]);
    }

    m_minimumi.clear();
    m_atlikumi.clear();
    m_cenas.clear();
    m_papildGrupas.clear();
    EpastaTeksts.clear();
    EpastaRindas = 0;
    // Without columns there would be an empty IN list. The return comes after the clearing, so
    // nothing from an earlier run is left to print or mail.
    if (kolonnas.empty()) return;
    const db::Condition tikai = db::Condition().add(QStringLiteral("ISNODALA"), db::Op::In, kolonnas);
    db::ColumnList mk;
    mk.add(QStringLiteral("ISNODALA"), QStringLiteral("ISNODALA"));
    db::Query m(Savienojums(),
                QStringLiteral("SELECT ISPRECE, ISNODALA, DAUDZUMS FROM O_MINIMUMI WHERE ") + tikai.sql(mk),
                &Lasisana());
    tikai.bind(m);
    // every goods item's minimum, balance and price per department: the run shows it and may stop
    ui::IProgress& gaita = QuickRep1.progress();
    for (m.open(); !m.eof(); m.next()) {
        m_minimumi[m.field(0).asInt()].append({m.field(1).asInt(), m.field(2).asDouble()});
        gaita.tick();
    }
    // Kind 1 shows neither balances nor values, so it is spared both of the following queries.
    if (!otrais) return;
    db::Query a(Savienojums(),
                QStringLiteral("SELECT ISPRECE, ISNODALA, SUM(DAUDZUMS) FROM ATLIKUMUSARAKSTS(:DATLIDZ, 0) "
                               "WHERE ") +
                    tikai.sql(mk) + QStringLiteral(" GROUP BY ISPRECE, ISNODALA"),
                &Lasisana());
    tikai.bind(a);
    a.setParam(u"DATLIDZ", QDateTime(DatumsLidz, QTime(0, 0)));
    for (a.open(); !a.eof(); a.next()) {
        m_atlikumi.insert({a.field(0).asInt(), a.field(1).asInt()}, a.field(2).asDouble());
        gaita.tick();
    }

    // the value's price: the newest non-zero purchase price with VAT of a receipt or transfer in up to
    // DatumsLidz, per goods item and department, read in date order so the last line of a pair is it
    db::ColumnList sk, pk;
    // One condition is rendered twice, against the department column of each half of the union,
    // and bound once for the whole statement.
    sk.add(QStringLiteral("ISNODALA"), QStringLiteral("O_PAVADZ.ISNODALA"));
    pk.add(QStringLiteral("ISNODALA"), QStringLiteral("O_PARPAV.ISNODALAUZ"));
    // Both percentages are added to 100, and null counts as 0, since a null factor would make the
    // price null and lose the row. A price of 10 with ATLAIDE -5 and NODOKLIS 21 gives 10 * 0.95 *
    // 1.21 = 11.495.
    db::Query c(
        Savienojums(),
        QStringLiteral(
            "SELECT ISPRECE, ISNODALA, CENA FROM (SELECT O_PRECE.ISPRECE, O_PAVADZ.ISNODALA, "
            "O_PAVADZ.DAT_SANEM "
            "DATUMS, O_PRECE.CENA*(1+COALESCE(O_PRECE.ATLAIDE,0)/100)*(1+COALESCE(O_PRECE.NODOKLIS,0)/100) "
            "CENA "
            "FROM O_PRECE JOIN "
            "O_PAVADZ ON O_PAVADZ.ISN = O_PRECE.ISPAVADZ WHERE O_PAVADZ.DAT_SANEM < :DATPEC AND ") +
            tikai.sql(sk) +
            QStringLiteral(" UNION ALL SELECT O_PARPRC.ISPRECE, O_PARPAV.ISNODALAUZ, O_PARPAV.DATUMS, "
                           "O_PARPRC.CENA*(1+COALESCE(O_PARPRC.NODOKLIS,0)/100) FROM O_PARPRC JOIN O_PARPAV "
                           "ON O_PARPAV.ISN "
                           "= O_PARPRC.ISPARVPAV WHERE O_PARPAV.DATUMS < :DATPEC AND ") +
            tikai.sql(pk) + QStringLiteral(") WHERE CENA <> 0 ORDER BY ISPRECE, ISNODALA, DATUMS"),
        &Lasisana());
    tikai.bind(c);
    // Midnight of the following day with a strict comparison takes in every time of day on
    // DatumsLidz.
    c.setParam(u"DATPEC", QDateTime(DatumsLidz.addDays(1), QTime(0, 0)));
    for (c.open(); !c.eof(); c.next()) {
        // Inserting an existing key replaces its value, so the ORDER BY on the date is what makes
        // the newest price win.
        m_cenas.insert({c.field(0).asInt(), c.field(1).asInt()}, c.field(2).asDouble());
        gaita.tick();
    }
}

void TPrMinAtlPaNodalam::Aprekinat(db::DataSet& ds) {
    Ielasit();
    // Fields not set below stay null, so a department without a minimum for these goods shows
    // blank and not 0.
    for (int k = 0; k < Kolonnas12; ++k)
        for (int d = 0; d < 4; ++d)
            ds.field(menLauks(k, d)).clear();
    const int grupa = ds.field(u"ISPAPILDGRUP1").asInt();
    auto g = m_papildGrupas.find(grupa);
    // Group names are looked up once per key and remembered for the run, as many goods share a
    // group.
    if (g == m_papildGrupas.end())
        g = m_papildGrupas.insert(grupa, GetNotUseString(Savienojums(), QStringLiteral("N_PAPILDGRUP1"),
                                                         grupa, QStringLiteral("GNOS"),
                                                         FormasLietotajs(*this).LietotajaVards));
    ds.field(u"PapildGrupa").setValue(*g);
    const int prece = ds.field(u"ISN").asInt();
    for (const auto& [nodala, minimums] : m_minimumi.value(prece)) {
        const int k =
            int(std::find(NodalaKolonnai.begin(), NodalaKolonnai.end(), nodala) - NodalaKolonnai.begin());
        // An unsuccessful search yields Kolonnas12, one past the last column, which has no field.
        if (k >= Kolonnas12) continue;
        ds.field(menLauks(k, 0)).setValue(minimums);
        if (AtskaitesVeids != 2) continue;
        const double atlikums = m_atlikumi.value({prece, nodala});
        ds.field(menLauks(k, 1)).setValue(atlikums);
        double trukst = 0, vertiba = 0;
        // A minimum of 10, a balance of 4 and a price of 2.42 give 6 missing, worth 14.52. A
        // missing balance counts as 0, so the full minimum is lacking; a missing price gives the
        // value 0. At or above the minimum both stay 0.
        if (minimums > atlikums) {
            trukst = minimums - atlikums;
            vertiba = m_cenas.value({prece, nodala}) * trukst;
        }
        ds.field(menLauks(k, 2)).setValue(trukst);
        ds.field(menLauks(k, 3)).setValue(vertiba);
    }
}

QString TPrMinAtlPaNodalam::EpastaSaite(const QString& teksts) {
    // encoded whole: an "&", "#" or "?" in a goods name would add fields to the link or cut it
    return QStringLiteral("mailto:?Subject=") +
           QString::fromLatin1(QUrl::toPercentEncoding(QStringLiteral("Minimālie atlikumi "))) +
           QStringLiteral("&body=") + QString::fromLatin1(QUrl::toPercentEncoding(teksts));
}

void TPrMinAtlPaNodalam::Epasts(bool printed) {
    if (!printed || !SutitEpastu) return;
    EpastaTeksts += ReportSQL.field(u"ARTIKULS").asString() + QStringLiteral("  ") +
                    ReportSQL.field(u"PRECE").asString() + QStringLiteral(" Trūkst=") +
                    core::formatFloat(u"0.00", ReportSQL.field(u"MEN_1B").asDouble()) +
                    QStringLiteral(" Pard.cena=") +
                    core::formatFloat(u"0.00", ReportSQL.field(u"PARDCENA1").asDouble()) + QLatin1Char('\n');
    // The count is tested before it is raised, so the first message goes out when 31 earlier lines
    // are counted, with the 32nd. That line then raises the reset count to 1, which makes later
    // messages one shorter. The second test sends the remainder with the last row.
    if (EpastaRindas > 30 || ReportSQL.row() == ReportSQL.count() - 1) {
        EpastaRindas = 0;
        proc::openLink(EpastaSaite(EpastaTeksts));
        EpastaTeksts.clear();
    }
    ++EpastaRindas;
}
