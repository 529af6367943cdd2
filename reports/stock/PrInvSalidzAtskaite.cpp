/*
 * Supplies the query, the calculated columns and the row filter shared by both inventory
 * comparison acts, with m_vietas choosing between the plain act and the act by places. In a run,
 * Parametri binds the act and empties the caches, and the first row calculated makes
 * SagatavotGramatvedibu load the book data for its department and day. Aprekinat then finds the
 * price at the chosen price kind, sets the counted quantity against the book and stores the
 * surplus or shortage. RadaRindu reads those results to decide what is printed, and a printed row
 * is numbered and exported.
 */
#include "reports/stock/PrInvSalidzAtskaite.h"

#include "common/data/Vaicajumi.h"
#include "common/data/Valodas.h"
#include "platform/core/DayNumber.h"
#include "platform/core/NumberFormat.h"
#include "platform/db/Query.h"

#include <QDateTime>
#include <cmath>

namespace {

// The captions of the price kinds, by the hub's index.
const char* const CenuVeidi[] = {"Pārdošanas cenās ar PVN ",   "Vid.Iepirkuma cenās bez PVN",
                                 "Vid.Iepirkuma cenās ar PVN", "Pēd.Iepirkuma cenās bez PVN",
                                 "Pēd.Iepirkuma cenās ar PVN", "Pirmajā jaunajā iep.cenā"};

} // namespace

// The Kol constants pick columns from the m_lauki list, so its order has to follow theirs. The
// date entry depends on the variant, because the act by places selects DATUMS and the other one
// DIENA.
TPrInvSalidzAtskaite::TPrInvSalidzAtskaite(db::Connection& db, const QString& name, const QString& caption,
                                           bool vietas)
    : TPrKrajumuAtskaite(db, name, caption, false), m_vietas(vietas),
      m_lauki({QStringLiteral("ISPRECE"),
               QStringLiteral("ISNODALA"),
               QStringLiteral("FAKT_DAUDZUMS"),
               QStringLiteral("PARDCENA1"),
               QStringLiteral("PARD_SUMMA"),
               QStringLiteral("IEP_SUMMA"),
               QStringLiteral("IEP_ARPVNSUM"),
               QStringLiteral("NEWIEPCENA"),
               vietas ? QStringLiteral("DATUMS") : QStringLiteral("DIENA"),
               QStringLiteral("Cena"),
               QStringLiteral("FaktSumma"),
               QStringLiteral("GramatvDaudzums"),
               QStringLiteral("GramSumma"),
               QStringLiteral("VairakDaudz"),
               QStringLiteral("VairakSumma"),
               QStringLiteral("MazakDaudz"),
               QStringLiteral("MazakSumma"),
               QStringLiteral("CenuStarpiba"),
               QStringLiteral("AtskArtikuls"),
               QStringLiteral("ARTIKULS"),
               QStringLiteral("ARTIKULS2")}) {
    QuickRep1.printIfEmpty = false;
    QuickRep1.page.landscape = true;
    // The landscape page is wider, so these elements move right and QRSysData3 is stretched over
    // the full 277.
    for (const char* e : {"QRSysData2", "QRSysData1"})
        QRBand5->element(QString::fromLatin1(e))->left += 87;
    QRBand5->element(QStringLiteral("QRSysData3"))->width = 277;

    // These columns are not in the SQL; Aprekinat sets them row by row, and one it does not set
    // stays empty.
    for (const char* f : {"Cena", "FaktSumma", "GramatvDaudzums", "GramSumma", "VairakDaudz", "VairakSumma",
                          "MazakDaudz", "MazakSumma"})
        ReportSQL.addCalcField(QString::fromLatin1(f), db::FieldType::Real);
    ReportSQL.addCalcField(QStringLiteral("AtskArtikuls"), db::FieldType::Text, 20);
    ReportSQL.addCalcField(QStringLiteral("CenuStarpiba"), db::FieldType::Text, 1);
    ReportSQL.onCalcFields = [this](db::DataSet& ds) { Aprekinat(ds); };

    // The labels are created empty. The derived constructors give the title its text,
    // IzkartotAtlasi sets the height of the other two, and Opcija and Sagatavot fill those in.
    rep::Element* virsraksts = QRBand1->addLabel(QStringLiteral("TitleTXT"), 0, 0, 277, 6, {});
    virsraksts->align = Qt::AlignHCenter;
    virsraksts->font = rep::defaultFont(11, true);
    virsraksts->font.setItalic(true);
    CenasVeids = QRBand1->addLabel(QStringLiteral("CenasVeids"), 200, 0, 77, 4, {});
    CenasVeids->font = rep::defaultFont(9, true);
    CenasVeids->align = Qt::AlignRight;
    VaiOptimizets = QRBand1->addLabel(QStringLiteral("VaiOptimizets"), 200, 4.5, 77, 4, {});
    VaiOptimizets->font = rep::defaultFont(9, true);
    VaiOptimizets->align = Qt::AlignRight;

    QRBand2->beforePrint = [this] { return RadaRindu(); };
    // Number and export follow only a row that was really printed, so hidden rows leave no gaps in
    // the numbering and do not reach the workbook.
    QRBand2->afterPrint = [this](bool printed) {
        if (!printed) return;
        ++RindasNr;
        EksportetRindu();
    };
}

// Gives an empty text for an index outside 0 to 5 and so never reads past the list.
QString TPrInvSalidzAtskaite::CenuVeids(int cenuTips) {
    return cenuTips >= 0 && cenuTips <= 5 ? QString::fromUtf8(CenuVeidi[cenuTips]) : QString();
}

// Stacks the six selection lines from the given height and fits the band to them: from 7 the lines
// start at 7, 11.5 and so on to 29.5, y ends at 34 and the band is 35 high. The derived
// constructors call it after placing what stands above.
void TPrInvSalidzAtskaite::IzkartotAtlasi(double augsa) {
    CenasVeids->top = augsa;
    VaiOptimizets->top = augsa + 4.5;
    // The department selection is hidden, as Nosacijumi applies no department condition either.
    for (const char* e : {"NodaluAtlase", "NodaluAtlaseTeksts"})
        QuickRep1.element(QString::fromLatin1(e))->enabled = false;
    double y = augsa;
    for (const char* e : {"PrecuGrupuAtlase", "KlientuAtlase", "Papild1GrupuAtlase", "Papild2GrupuAtlase",
                          "Papild3GrupuAtlase", "PrecuAtlase"}) {
        // Each selection consists of two elements, the value under the plain name and its label
        // under that name with "Teksts" added.
        const QString vertiba = QString::fromLatin1(e);
        rep::Element* teksts = QuickRep1.element(vertiba + QStringLiteral("Teksts"));
        rep::Element* izvele = QuickRep1.element(vertiba);
        for (rep::Element* el : {teksts, izvele}) {
            el->enabled = true;
            el->top = y;
        }
        // The label takes 0 to 50 and the value 51 to 196, which keeps clear of the price kind and
        // balance captions that start at 200.
        teksts->width = 50;
        izvele->left = 51;
        izvele->width = 145;
        y += 4.5;
    }
    QuickRep1.element(QStringLiteral("KlientuAtlaseTeksts"))->caption =
        QStringLiteral("Klients no preču kartiņas:");
    QRBand1->height = y + 1;
}

// The caption of the price kind follows it; a kind outside the list keeps the caption it had.
bool TPrInvSalidzAtskaite::Opcija(const QString& nosaukums, const QVariant& vertiba) {
    // The base goes first because it stores the value; CenuTips is read only after that.
    if (!TPrKrajumuAtskaite::Opcija(nosaukums, vertiba)) return false;
    if (nosaukums == QLatin1String("CenuTips") && CenuTips >= 0 && CenuTips <= 5)
        CenasVeids->caption = CenuVeids(CenuTips);
    return true;
}

// These conditions refer to the goods card and its group, so both queries have to keep N_KLPREC
// and N_PRGRUP reachable in their outer WHERE. The act itself is limited in BazesSql.
std::vector<const db::Condition*> TPrInvSalidzAtskaite::Nosacijumi() const {
    return {&PrecuGrupuWhere,   &PrecuWhere,        &Papild1GrupuWhere,
            &Papild2GrupuWhere, &Papild3GrupuWhere, &PiegadatajuWhere};
}

void TPrInvSalidzAtskaite::PirmsVaicajuma() {
    const QString forma = m_vietas ? QStringLiteral("TPrInvSalidz3D") : QStringLiteral("TPrInvSalidzAkts");
    const QString teksts = m_vietas ? QStringLiteral("INVENTARIZĀCIJAS AKTS AR SALĪDZINĀMO PĀRSKATU 3D (")
                                    : QStringLiteral("INVENTARIZĀCIJAS AKTS AR SALĪDZINĀMO PĀRSKATU (");
    // The title takes the price kind from the label, so the option has to be set before the query
    // is prepared.
    QuickRep1.title = TranslateLine(forma, QStringLiteral("QuickRep1BeforePrintH1"), teksts) +
                      CenasVeids->caption + QStringLiteral(")");
}

// A goods item without a group is still in the act. The act by places groups its lines by the places'
// and agents' names together with the goods card's columns; the act without places sums the lines per
// act, department, goods item and entry mark first and names each sum after, since the card decides
// its names: the same rows as a grouping by all of them, without sorting every line by its names. It
// takes no column it does not print or export: the server sorts every column at its full width.
QString TPrInvSalidzAtskaite::BazesSql() const {
    // only the purchase value with VAT takes the card's rate per act line; without it the act's
    // lines need the card once per goods item, for its names
    const bool arPvn = CenuTips == 2;
    // The three arguments are the purchase sum with VAT, the card join it needs and the day
    // number. A line of 5 at 2.00 with a rate of 21 adds 2.00 * 1.21 * 5 = 12.10; an empty rate
    // counts as 0 and adds 10.00. For the other price kinds a constant 0 keeps the column in the
    // result. The act condition belongs inside the subquery, where O_PRATL_PAV is known, and the
    // closing WHERE 1 = 1 takes further conditions on the card.
    if (!m_vietas)
        return QStringLiteral(
                   "SELECT N_KLPREC.ARTIKULS, N_KLPREC.ARTIKULS2, N_KLPREC.ARTIKULS6, N_KLPREC.GNOS PRECE, "
                   "AKTS.NR_PAVADZ, N_KLPREC.MERVIENIBA, AKTS.ISNODALA, AKTS.ISPRECE, N_KLPREC.ISPRGRUPA, "
                   "AKTS.AUTO_FLAG, AKTS.FAKT_DAUDZUMS, %3 DIENA, AKTS.IEP_SUMMA, AKTS.PARD_SUMMA, "
                   "AKTS.IEP_ARPVNSUM, N_KLPREC.NEWIEPCENA, N_KLPREC.PARDCENA1 FROM "
                   "(SELECT O_PRATL_PAV.NR_PAVADZ, O_PRATL_PAV.ISNODALA, O_PRATL_PRC.ISPRECE, "
                   "O_PRATL_PRC.AUTO_FLAG, O_PRATL_PAV.DATUMS, SUM(O_PRATL_PRC.DAUDZUMS) FAKT_DAUDZUMS, "
                   "SUM(O_PRATL_PRC.IEP_CENA * O_PRATL_PRC.DAUDZUMS) IEP_SUMMA, "
                   "SUM(O_PRATL_PRC.PARD_CENA * O_PRATL_PRC.DAUDZUMS) PARD_SUMMA, %1 IEP_ARPVNSUM FROM "
                   "O_PRATL_PAV JOIN O_PRATL_PRC ON O_PRATL_PAV.ISN = O_PRATL_PRC.ISPRATLPAV%2 WHERE 1 = 1")
                   .arg(arPvn ? QStringLiteral("SUM(O_PRATL_PRC.IEP_CENA * (1 + COALESCE(K.NODOKLIS, 0) / "
                                               "100) * O_PRATL_PRC.DAUDZUMS)")
                              : QStringLiteral("CAST(0 AS DOUBLE PRECISION)"),
                        arPvn ? QStringLiteral(" JOIN N_KLPREC K ON K.ISN = O_PRATL_PRC.ISPRECE") : QString(),
                        DienasNumurs(QStringLiteral("AKTS.DATUMS"))) +
               InvSalidzinasana::AktaNosacijums(AktaNr) +
               QStringLiteral(
                   " GROUP BY O_PRATL_PAV.ISNODALA, O_PRATL_PRC.ISPRECE, O_PRATL_PRC.AUTO_FLAG, "
                   "O_PRATL_PAV.DATUMS, O_PRATL_PAV.NR_PAVADZ) AKTS JOIN N_KLPREC ON N_KLPREC.ISN "
                   "= AKTS.ISPRECE LEFT JOIN N_PRGRUP ON N_KLPREC.ISPRGRUPA = N_PRGRUP.ISN WHERE 1 = 1");
    // a line without a place or without an agent is not in the act by places
    return QStringLiteral(
               "SELECT N_KLPREC.ARTIKULS, N_KLPREC.ARTIKULS2, N_KLPREC.ARTIKULS6, N_KLPREC.GNOS PRECE, "
               "O_PRATL_PAV.NR_PAVADZ, N_KLPREC.MERVIENIBA, O_PRATL_PAV.ISNODALA, O_PRATL_PRC.ISPRECE, "
               "N_KLPREC.ISPRGRUPA, O_PRATL_PRC.AUTO_FLAG, SUM(O_PRATL_PRC.DAUDZUMS) FAKT_DAUDZUMS, "
               "O_PRATL_PAV.DATUMS, "
               "SUM(O_PRATL_PRC.IEP_CENA * O_PRATL_PRC.DAUDZUMS) IEP_SUMMA, "
               "SUM(O_PRATL_PRC.PARD_CENA * O_PRATL_PRC.DAUDZUMS) PARD_SUMMA, "
               "SUM(O_PRATL_PRC.IEP_CENA * (1 + COALESCE(N_KLPREC.NODOKLIS, 0) / 100) * "
               "O_PRATL_PRC.DAUDZUMS) "
               "IEP_ARPVNSUM, N_KLPREC.NEWIEPCENA, N_PRGRUP.GNOS GRUPA, N_KLPREC.PARDCENA1, N_DEPART.RINDA, "
               "N_DEPART.SEKCIJA, N_DEPART.STAVS, N_AGENTS.GNOS AGENTS FROM O_PRATL_PAV JOIN O_PRATL_PRC ON "
               "O_PRATL_PAV.ISN = O_PRATL_PRC.ISPRATLPAV JOIN N_KLPREC ON O_PRATL_PRC.ISPRECE = N_KLPREC.ISN "
               "LEFT JOIN N_PRGRUP ON N_KLPREC.ISPRGRUPA = N_PRGRUP.ISN JOIN N_DEPART ON "
               "O_PRATL_PRC.IS3DVIETA = N_DEPART.ISN JOIN N_AGENTS ON O_PRATL_PRC.ISAGENTS = N_AGENTS.ISN "
               "WHERE 1 = 1") +
           InvSalidzinasana::AktaNosacijums(AktaNr);
}

// In the act by places the GROUP BY stands here and not in BazesSql, because further conditions on
// the WHERE have to come before it. A plain column added to that SELECT must be added to this
// grouping too. The tie-breakers start with a comma and rely on PrecuKartosana giving an ORDER BY.
QString TPrInvSalidzAtskaite::OrderBy(int kartosana) const {
    // rows alike in the chosen order keep one order from run to run
    if (!m_vietas)
        return PrecuKartosana(kartosana) +
               QStringLiteral(", AKTS.ISPRECE, AKTS.ISNODALA, AKTS.AUTO_FLAG, AKTS.DATUMS, AKTS.NR_PAVADZ");
    // two places of the same row, section and level stay apart
    return QStringLiteral(
               " GROUP BY N_KLPREC.ARTIKULS, N_KLPREC.GNOS, O_PRATL_PAV.ISNODALA, O_PRATL_PRC.ISPRECE, "
               "O_PRATL_PAV.DATUMS, N_PRGRUP.GNOS, O_PRATL_PAV.NR_PAVADZ, N_KLPREC.MERVIENIBA, "
               "N_KLPREC.ISPRGRUPA, N_KLPREC.ARTIKULS2, N_KLPREC.ARTIKULS6, O_PRATL_PRC.AUTO_FLAG, "
               "N_KLPREC.NEWIEPCENA, N_KLPREC.PARDCENA1, N_DEPART.RINDA, N_DEPART.SEKCIJA, N_DEPART.STAVS, "
               "N_AGENTS.GNOS, O_PRATL_PRC.IS3DVIETA") +
           PrecuKartosana(kartosana) +
           QStringLiteral(
               ", O_PRATL_PRC.ISPRECE, O_PRATL_PAV.ISNODALA, O_PRATL_PRC.AUTO_FLAG, N_DEPART.RINDA, "
               "N_DEPART.SEKCIJA, N_DEPART.STAVS, N_AGENTS.GNOS");
}

void TPrInvSalidzAtskaite::Parametri() {
    const db::Params akts = InvSalidzinasana::AktaParametri(AktaNr, DatumsNo, DatumsLidz);
    for (const auto& [n, v] : akts.items())
        ReportSQL.setParam(n, v);
    // Only the query without places calculates a day number, so only it gets the zero day.
    if (!m_vietas)
        ReportSQL.setParam(QStringLiteral("DIENA_NULLE"), QDateTime(core::zeroDate(), QTime(0, 0)));
    // Everything read for the previous run goes, since the act, the period or the price kind may
    // have changed. Clearing the flag makes the next first row load the book data again, and
    // m_lauki looks up its columns anew.
    m_sagatavots = false;
    m_lauki.Notirit();
    m_iepSummas.clear();
    m_atlikumi.reset();
    m_precuAtlikumi.clear();
    m_apgrozijums.clear();
    m_aktaCenas.clear();
    m_pedejasCenas.clear();
}

void TPrInvSalidzAtskaite::Sagatavot() {
    TPrKrajumuAtskaite::Sagatavot();
    // The condition mirrors the one in SagatavotGramatvedibu that decides whether the balance list
    // is used. The act by places uses the list whatever the option says, and its caption says so.
    VaiOptimizets->caption = BezOptimizacijas && !m_vietas ? QStringLiteral("Bez optimizētajiem atlikumiem")
                                                           : QStringLiteral("Ar optimizētajiem atlikumiem");
}

// The first row names the department and the day whose book data every row is set against.
void TPrInvSalidzAtskaite::SagatavotGramatvedibu(db::DataSet& ds) {
    m_sagatavots = true;
    const int d = ds.field(u"ISNODALA").asInt();
    const QDate a = AktaDatums(ds);
    db::Connection& c = Savienojums();
    db::Transaction* tr = &Lasisana();
    // For these kinds the book quantity comes with the purchase sums, so neither balances nor
    // turnover are read and Aprekinat does not ask for them.
    if (CenuTips == 1 || CenuTips == 2) {
        // also without the optimised balances: these kinds value the book from the previous act on
        m_iepSummas = InvSalidzinasana::IepSummas(c, tr, d, InvSalidzinasana::IepriekshejaAkta(c, tr, d, a),
                                                  a, CenuTips == 2);
        return;
    }
    // The book quantity is built from the balance at the close of the day before the act plus the
    // turnover of the act's day. When the list is not read, m_atlikumi stays unset, and that sends
    // Aprekinat to Atlikums instead.
    if (!BezOptimizacijas || m_vietas)
        m_atlikumi = InvSalidzinasana::NodalasAtlikumi(c, tr, d, a.addDays(-1));
    m_apgrozijums = InvSalidzinasana::DienasApgrozijums(c, tr, d, a);
    // Prices from the act lines themselves, for goods counted at 0, where a sum divided by
    // quantity gives no price.
    if (CenuTips == 0) {
        db::Query q(
            c,
            QStringLiteral("SELECT O_PRATL_PRC.ISPRECE, O_PRATL_PAV.ISNODALA, O_PRATL_PRC.PARD_CENA FROM "
                           "O_PRATL_PAV JOIN O_PRATL_PRC ON O_PRATL_PAV.ISN = O_PRATL_PRC.ISPRATLPAV "
                           "WHERE 1 = 1") +
                InvSalidzinasana::AktaNosacijums(AktaNr) + QStringLiteral(" ORDER BY O_PRATL_PRC.ISN"),
            tr);
        q.setParams(InvSalidzinasana::AktaParametri(AktaNr, DatumsNo, DatumsLidz));
        q.open();
        for (; !q.eof(); q.next()) {
            const QPair<int, int> k(q.field(0).asInt(), q.field(1).asInt());
            // The lines come in order of their ISN and the first one wins: with 2.00 followed by
            // 2.50 for the same goods item and department, 2.00 is kept.
            if (!m_aktaCenas.contains(k)) m_aktaCenas.insert(k, q.field(2).asDouble());
        }
    }
}

// Without the balance list: every document's stock of the row's department at the close of the
// day before the row's act, one set per department and day.
double TPrInvSalidzAtskaite::Atlikums(int prece, int nodala, const QDate& datums) {
    const QPair<int, qint64> k(nodala, datums.toJulianDay());
    auto it = m_precuAtlikumi.find(k);
    // The whole department is read on the first request for that day, so later goods items need no
    // query of their own.
    if (it == m_precuAtlikumi.end())
        it = m_precuAtlikumi.insert(
            k, InvSalidzinasana::PrecuAtlikumi(Savienojums(), &Lasisana(), nodala, datums));
    return it->value(prece);
}

// Both variants give a QDate from here: the act by places holds a date, the other one a day number
// that has to be converted.
QDate TPrInvSalidzAtskaite::AktaDatums(db::DataSet& ds) {
    const db::DataField f = m_lauki(ds, kDatums);
    return m_vietas ? f.asDate() : core::dateFromDayNumber(f.asDouble());
}

void TPrInvSalidzAtskaite::Aprekinat(db::DataSet& ds) {
    // Loading waits for a row because the department and day are known only from the result.
    if (!m_sagatavots) SagatavotGramatvedibu(ds);
    const int prece = m_lauki(ds, kPrece).asInt(), nodala = m_lauki(ds, kNodala).asInt();
    const double q = m_lauki(ds, kFakts).asDouble();
    // Unset means that no price was found: the Cena column then stays empty and the calculation
    // goes on with 0.
    std::optional<double> cena;
    double atsauce = 0, b = 0;
    std::optional<double> gramSumma;
    try {
        switch (CenuTips) {
        case 0:
            atsauce = m_lauki(ds, kPardCena1).asDouble();
            // The price is the average over the act lines: 3 at 2.00 and 1 at 4.00 give 10.00 / 4
            // = 2.50. With nothing counted, the first price in the act is used, and failing that
            // the card's first sale price.
            if (std::fabs(q) > 0)
                cena = m_lauki(ds, kPardSumma).asDouble() / q;
            else
                cena = m_aktaCenas.value({prece, nodala}, atsauce);
            break;
        case 1:
        case 2: {
            const InvSalidzinasana::IepSumma s = m_iepSummas.value(prece);
            b = s.daudzums;
            // The book value is taken as it was summed and not as quantity times price, so it can
            // differ from b * c.
            if (!m_vietas) gramSumma = CenuTips == 1 ? s.bezPvn : s.arPvn;
            // With nothing counted, the price comes from the book: 10.00 for a quantity of 4 gives
            // 2.50. The limit avoids dividing by a quantity that is zero but for rounding. The act
            // by places has no gramSumma, so its price stays unset.
            if (q != 0)
                cena = m_lauki(ds, CenuTips == 1 ? kIepSumma : kIepArPvn).asDouble() / q;
            else if (!m_vietas && std::fabs(b) > 0.000001)
                cena = *gramSumma / b;
            break;
        }
        case 3:
        case 4: {
            // each department's last purchase prices, read once per run as a set
            auto it = m_pedejasCenas.find(nodala);
            if (it == m_pedejasCenas.end())
                it = m_pedejasCenas.insert(
                    nodala, InvSalidzinasana::PedejasIepirkumaCenas(Savienojums(), &Lasisana(), nodala,
                                                                    DatumsLidz, CenuTips == 4));
            // The last purchase price serves as both price and reference. It is looked up as of
            // DatumsLidz, not of the act's date.
            atsauce = it->value(prece);
            cena = atsauce;
            break;
        }
        case 5:
            cena = m_lauki(ds, kJaunaCena).asDouble();
            break;
        default:
            break;
        }
    } catch (const std::exception&) {
        // A failure while finding the price does not stop the report; the row goes on with a price
        // of 0, which is written to Cena.
        cena = 0;
    }
    if (cena) m_lauki(ds, kCena).setValue(*cena);
    const double c = cena.value_or(0);
    m_lauki(ds, kFaktSumma).setValue(q * c);
    if (CenuTips != 1 && CenuTips != 2) {
        const QDate datums = AktaDatums(ds);
        // For example, a balance of 10 the day before and a turnover of -3 on the day give a book
        // quantity of 7; at 2.50 that is a book value of 17.50.
        b = m_atlikumi ? m_atlikumi->value(prece) : Atlikums(prece, nodala, datums.addDays(-1));
        b += m_apgrozijums.value(prece);
        gramSumma = b * c;
    }
    m_lauki(ds, kGramDaudz).setValue(b);
    if (gramSumma && !m_vietas) m_lauki(ds, kGramSumma).setValue(*gramSumma);
    // When both quantities are equal, the surplus and shortage columns stay empty. The comparison
    // is exact, so a tiny rounding gap still gets through here and is left to the limits in
    // RadaRindu.
    if (b != q) {
        const InvSalidzinasana::Starpiba s = InvSalidzinasana::Salidzinat(q, b, c);
        // the act by places takes the quantities only
        const struct {
            Kol lauks;
            // Points into s, which lives until the loop below has finished.
            const std::optional<double>* v;
            // Marks the value columns, which the act by places leaves empty.
            bool summa;
        } lauki[] = {{kVairakDaudz, &s.vairakDaudz, false},
                     {kVairakSumma, &s.vairakSumma, true},
                     {kMazakDaudz, &s.mazakDaudz, false},
                     {kMazakSumma, &s.mazakSumma, true}};
        for (const auto& [lauks, v, summa] : lauki)
            if (*v && (!m_vietas || !summa)) m_lauki(ds, lauks).setValue(**v);
    }
    if (!m_vietas) m_lauki(ds, kCenuStarpiba).setValue(InvSalidzinasana::CenuStarpiba(atsauce, c));
    // Cut to the 20 characters declared for the calculated field.
    m_lauki(ds, kAtskArtikuls)
        .setValue(m_lauki(ds, OtraisArtikuls ? kArtikuls2 : kArtikuls).asString().left(20));
}

// An empty column reads as 0, so RadaRindu can test a surplus or shortage that was never set.
double TPrInvSalidzAtskaite::Vertiba(Kol k) {
    return ReportSQL.active() ? m_lauki.Vertiba(ReportSQL, k).toDouble() : 0;
}

// The result works on the printed, rounded sums.
void TPrInvSalidzAtskaite::RezultataRinda(rep::Element* etikete, const QString& vards,
                                          const rep::Element* vairak, const rep::Element* mazak) {
    // The totals have to be printed before this label, because their printed text is parsed: a
    // surplus of 3.0004 shown as 3.000 enters as 3. Text that is not a number counts as 0.
    etikete->onPrint = [vards, vairak, mazak](QString& t) {
        const auto skaitlis = [](const rep::Element* e) {
            return core::parseNumber(e->printedText.trimmed()).value_or(0);
        };
        t = InvSalidzinasana::Rezultats(vards, skaitlis(vairak), skaitlis(mazak));
    };
}

bool TPrInvSalidzAtskaite::RadaRindu() {
    if (!ReportSQL.active()) return false;
    // the row was calculated, so its columns were found
    const auto mazs = [this](Kol k, double robeza) { return std::fabs(Vertiba(k)) < robeza; };
    // A row counts as matching only if every gap is below its limit. In the act without places, a
    // quantity gap of 0.0004 worth 0.04 is still printed, because 0.04 is not below 0.01.
    if (TikaiNesakritosie && mazs(kVairakDaudz, 0.001) && mazs(kMazakDaudz, 0.001) &&
        (m_vietas || (mazs(kVairakSumma, 0.01) && mazs(kMazakSumma, 0.01))))
        return false;
    // Absolute values are compared, so a negative book balance is not taken for zero and stays
    // visible.
    if (NeraditNulles && mazs(kGramDaudz, 0.001) && mazs(kFakts, 0.001)) return false;
    // Written before printing with the current number; the counter moves on only after the row has
    // been printed.
    if (ShNrPk) ShNrPk->caption = QString::number(RindasNr);
    return true;
}
