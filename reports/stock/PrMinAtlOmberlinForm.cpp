/*
 * Compares a central department's stock with the shortages of up to three other departments, side
 * by side on one line per goods item. PirmsVaicajuma picks the departments and writes the
 * captions, then the main statement lists the goods having a central minimum. On the first
 * calculated row Aprekinat has Ielasit load the minimums and balances into hashes, and from these
 * it fills the calculated fields. The detail band's beforePrint hook decides from those fields
 * whether the line prints and leaves its findings in m_trukst, which the column hooks read
 * afterwards.
 */
#include "reports/stock/PrMinAtlOmberlinForm.h"

#include "common/data/Vaicajumi.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"

#include <QDateTime>

namespace {
// The three arrays run in parallel, indexed by g: 0 is the minimum, 1 the balance, 2 the missing
// quantity. The entries here are also prefixes of calculated fields, so "Trukst" with department
// group 2 gives the field Trukst2; the constructor, the print hook and Aprekinat build the same
// names.
const char* const OmbGrupas[] = {"MinAtl", "Fakts", "Trukst"};
const char* const OmbVirsraksti[] = {"lbNod%1MinAtl", "lbNod%1FaktAtl", "lbNod%1TrukstAtl"};
const char* const OmbTeksti[] = {"Min. atl. ", "Fakt. atl. ", "Trūkst "};
constexpr double OmbPlatums = 12;
} // namespace

TPrMinAtlOmberlin::TPrMinAtlOmberlin(db::Connection& db)
    : TPrKrajumuAtskaite(db, QStringLiteral("PrMinAtlOmberlin"),
                         QStringLiteral("PREČU MINIMĀLIE ATLIKUMI AR CENTRĀLO NODAĻU UN 4 PAPILDNODAĻĀM"),
                         false) {
    RaditKlientus();
    ReportSQL.addCalcField(QStringLiteral("Atlikums"), db::FieldType::Real);
    // Makes the nine fields MinAtl1 to Trukst3. Aprekinat addresses them by name, so a prefix
    // changed in one place has to change in the others.
    for (int k = 1; k <= 3; ++k)
        for (const char* g : OmbGrupas)
            ReportSQL.addCalcField(QString::fromLatin1(g) + QString::number(k), db::FieldType::Real);
    ReportSQL.onCalcFields = [this](db::DataSet& ds) { Aprekinat(ds); };

    QRBand3->height = 9;
    auto virsraksts = [this](const QString& nosaukums, double x, const QString& teksts) {
        rep::Element* e = QRBand3->addLabel(nosaukums, x, 0.5, OmbPlatums, 4, teksts);
        e->font = rep::defaultFont(6, true);
        e->align = Qt::AlignHCenter;
        e->stretch = true;
        return e;
    };
    auto vertiba = [this](const QString& nosaukums, double x, const QString& lauks) {
        rep::Element* e = QRBand2->addField(nosaukums, x, 0.5, OmbPlatums, 4, lauks);
        e->mask = QStringLiteral("#0");
        e->align = Qt::AlignRight;
        e->font = rep::defaultFont(8);
        return e;
    };
    rep::Element* art =
        QRBand3->addLabel(QStringLiteral("QRLabel1"), 0, 0.5, 15, 4, QStringLiteral("Zovade artikuls"));
    art->font = rep::defaultFont(7, true);
    art->stretch = true;
    QRBand3->addLabel(QStringLiteral("QRLabel2"), 16, 0.5, 27, 4, QStringLiteral("Zovade nosaukums"))->font =
        rep::defaultFont(7, true);
    QRBand2->addField(QStringLiteral("QRDBText1"), 0, 0.5, 15, 4, QStringLiteral("ARTIKULS"))->font =
        rep::defaultFont(7);
    rep::Element* nos = QRBand2->addField(QStringLiteral("PRECE"), 16, 0.5, 27, 4, QStringLiteral("PRECE"));
    nos->font = rep::defaultFont(6);
    nos->stretch = true;
    double x = 44;
    m_centrMin = virsraksts(QStringLiteral("lbCentrMinAtl"), x, QStringLiteral("Centr.nod. Min. atl."));
    vertiba(QStringLiteral("dtCentrMinAtl"), x, QStringLiteral("MINIMUMS"));
    x += OmbPlatums + 1;
    m_centrFakt = virsraksts(QStringLiteral("lbCentrFaktAtl"), x, QStringLiteral("Centr.nod. Fakt. atl."));
    vertiba(QStringLiteral("dtCentrFaktAtl"), x, QStringLiteral("Atlikums"));
    for (int k = 0; k < 3; ++k)
        for (int g = 0; g < 3; ++g) {
            // The central pair stands at 44 and 57, so the groups run in steps of 13 from 70 to
            // 174, and the last column ends at 186.
            x += OmbPlatums + 1;
            m_virsraksti[k][g] = virsraksts(QString::fromLatin1(OmbVirsraksti[g]).arg(k + 1), x, {});
            const QString lauks = QString::fromLatin1(OmbGrupas[g]) + QString::number(k + 1);
            rep::Element* e = vertiba(QStringLiteral("dt") + lauks, x, lauks);
            if (g == 2) e->font = rep::defaultFont(9, true);
            // a group without a department prints nothing; the missing quantity only where missing
            e->onPrint = [this, k, g](QString& t) {
                // Depends on m_trukst holding the state of the current row, which the band's
                // beforePrint sets before the fields are printed. Minimum and balance still show
                // for a department that lacks nothing, as long as the line prints for another one.
                if (PapildNodala[k] == 0 || (g == 2 && !m_trukst[k])) t.clear();
            };
        }
    // printed only when the warehouse can give and some department lacks
    QRBand2->beforePrint = [this] {
        // The central department has to hold strictly more than its own minimum: 14 against 10
        // goes on to the next test, 10 against 10 ends here. Returning early leaves m_trukst as it
        // was, which does no harm because the line is not printed.
        if (ReportSQL.field(u"Atlikums").asDouble() <= ReportSQL.field(u"MINIMUMS").asDouble()) return false;
        bool drukat = false;
        for (int k = 0; k < 3; ++k) {
            const QString n = QString::number(k + 1);
            // The test of the minimum matters for negative balances: a minimum of 0 and a balance
            // of -2 give a difference of 2, yet no shortage is reported, since the department has
            // no minimum to keep.
            m_trukst[k] = PapildNodala[k] > 0 &&
                          ReportSQL.field(QStringLiteral("Trukst") + n).asDouble() > 0 &&
                          ReportSQL.field(QStringLiteral("MinAtl") + n).asDouble() > 0;
            // The loop goes on after the first shortage because the column hooks need m_trukst for
            // all three groups.
            drukat = drukat || m_trukst[k];
        }
        return drukat;
    };
    QRBand2->afterPrint = nullptr;
}

bool TPrMinAtlOmberlin::Opcija(const QString& nosaukums, const QVariant& vertiba) {
    if (nosaukums == QLatin1String("CentralaNodala")) {
        CentralaNodala = vertiba.toInt();
        return true;
    }
    return TPrKrajumuAtskaite::Opcija(nosaukums, vertiba);
}

// The captions and the column groups of this run: the central warehouse's name, then the first
// three chosen departments by name.
void TPrMinAtlOmberlin::PirmsVaicajuma() {
    // Forces Ielasit to read again on the next run. It must happen here, since the departments
    // chosen below decide what Ielasit loads.
    m_ielasits = false;
    PapildNodala.fill(0);
    for (auto& grupa : m_virsraksti)
        for (rep::Element* e : grupa)
            e->caption.clear();
    const QString centrala =
        db::scalar<QString>(Savienojums(), QStringLiteral("SELECT GNOS FROM N_DEPART WHERE ISN = :ISNODALA"),
                            {{"ISNODALA", CentralaNodala}}, QString());
    m_centrMin->caption = QStringLiteral("Centr.nod. Min. atl. ") + centrala;
    m_centrFakt->caption = QStringLiteral("Centr.nod. Fakt. atl. ") + centrala;
    QString sql = QStringLiteral("SELECT ISN, GNOS FROM N_DEPART");
    sql += NodaluNosacijums(QStringLiteral("N_DEPART.ISN"), QStringLiteral(" WHERE "));
    sql += QStringLiteral(" ORDER BY GNOS");
    db::Query q(Savienojums(), sql);
    NodaluWhere.bind(q);
    q.open();
    // Departments beyond the third by name are ignored. With fewer than three, the remaining
    // entries keep the 0 set above, which marks an unused group for the hooks and for Aprekinat.
    for (int i = 0; i < 3 && !q.eof(); ++i, q.next()) {
        PapildNodala[i] = q.field(0).asInt();
        for (int g = 0; g < 3; ++g)
            m_virsraksti[i][g]->caption = QString::fromUtf8(OmbTeksti[g]) + q.field(1).asString();
    }
}

QString TPrMinAtlOmberlin::BazesSql() const {
    // The row's own minimum is the central department's, so goods without a positive one there
    // never appear, whatever the other departments lack. The left join keeps goods that belong to
    // no group.
    return QStringLiteral(
               "SELECT %1 ARTIKULS, N_KLPREC.GNOS PRECE, O_MINIMUMI.DAUDZUMS MINIMUMS, "
               "O_MINIMUMI.ISPRECE, O_MINIMUMI.ISNODALA FROM N_KLPREC JOIN O_MINIMUMI ON N_KLPREC.ISN = "
               "O_MINIMUMI.ISPRECE LEFT JOIN N_PRGRUP ON N_KLPREC.ISPRGRUPA = N_PRGRUP.ISN WHERE "
               "O_MINIMUMI.ISNODALA = :ISNODALA AND O_MINIMUMI.DAUDZUMS > 0")
        .arg(ArtikulaKolonna(ArtikulaNr));
}

// The departments choose the column groups, not the rows.
std::vector<const db::Condition*> TPrMinAtlOmberlin::Nosacijumi() const {
    std::vector<const db::Condition*> n = TPrKrajumuAtskaite::Nosacijumi();
    // Assumes that the department condition comes first in the base list. Left in, it would refer
    // to N_DEPART, which this statement does not join.
    n.erase(n.begin());
    return n;
}

QString TPrMinAtlOmberlin::OrderBy(int kartosana) const {
    if (kartosana == 0) return QStringLiteral(" ORDER BY 1, 2");
    // The group name is not among the selected columns, so it is sorted by its full name and not
    // by position.
    if (kartosana == 2) return QStringLiteral(" ORDER BY N_PRGRUP.GNOS, 2");
    return QStringLiteral(" ORDER BY 2, 1");
}

void TPrMinAtlOmberlin::Parametri() {
    ReportSQL.setParam(QStringLiteral("ISNODALA"), CentralaNodala);
}

// Once per run, in its snapshot: the minimums and balances of the warehouse and the groups'
// departments, so a line costs no query of its own.
void TPrMinAtlOmberlin::Ielasit() {
    if (m_ielasits) return;
    m_ielasits = true;
    m_minimumi.clear();
    m_atlikumi.clear();
    // Starting with the central department means that the IN list has at least one value even when
    // no group is in use.
    std::vector<db::Value> nodalas{CentralaNodala};
    for (int n : PapildNodala)
        if (n) nodalas.emplace_back(n);
    const db::Condition tikai = db::Condition().add(QStringLiteral("ISNODALA"), db::Op::In, nodalas);
    db::ColumnList k;
    k.add(QStringLiteral("ISNODALA"), QStringLiteral("ISNODALA"));
    db::Query m(Savienojums(),
                QStringLiteral("SELECT ISPRECE, ISNODALA, DAUDZUMS FROM O_MINIMUMI WHERE ") + tikai.sql(k),
                &Lasisana());
    tikai.bind(m);
    for (m.open(); !m.eof(); m.next())
        m_minimumi.insert({m.field(0).asInt(), m.field(1).asInt()}, m.field(2).asDouble());
    db::Query a(
        Savienojums(),
        QStringLiteral("SELECT ISPRECE, ISNODALA, SUM(DAUDZUMS) FROM ATLIKUMUSARAKSTS(:DATLIDZ, 0) WHERE ") +
            tikai.sql(k) + QStringLiteral(" GROUP BY ISPRECE, ISNODALA"),
        &Lasisana());
    tikai.bind(a);
    a.setParam(u"DATLIDZ", QDateTime(DatumsLidz, QTime(0, 0)));
    for (a.open(); !a.eof(); a.next())
        m_atlikumi.insert({a.field(0).asInt(), a.field(1).asInt()}, a.field(2).asDouble());
}

void TPrMinAtlOmberlin::Aprekinat(db::DataSet& ds) {
    Ielasit();
    const int prece = ds.field(u"ISPRECE").asInt();
    // QHash::value gives 0 for an absent key, so goods without a balance row count as having none
    // in stock.
    ds.field(u"Atlikums").setValue(m_atlikumi.value({prece, CentralaNodala}));
    for (int k = 0; k < 3; ++k) {
        const QString n = QString::number(k + 1);
        // Null instead of 0 keeps an unused group apart from a department that really has a zero
        // balance.
        if (!PapildNodala[k]) {
            for (const char* g : OmbGrupas)
                ds.field(QString::fromLatin1(g) + n).clear();
            continue;
        }
        const double minimums = m_minimumi.value({prece, PapildNodala[k]});
        const double atlikums = m_atlikumi.value({prece, PapildNodala[k]});
        ds.field(QStringLiteral("MinAtl") + n).setValue(minimums);
        ds.field(QStringLiteral("Fakts") + n).setValue(atlikums);
        // May be negative: a minimum of 5 and a balance of 8 give -3, which the print hooks hide.
        // With a balance of 2 the result is 3 and the line qualifies.
        ds.field(QStringLiteral("Trukst") + n).setValue(minimums - atlikums);
    }
}
