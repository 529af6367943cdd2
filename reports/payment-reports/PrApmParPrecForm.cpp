/*
 * Prints, per goods item, four columns (opening, sold, paid, closing) of three figures each:
 * quantity, purchase sum and sale sum. The main query only lists the goods rows; Sagatavot then
 * fills m_skaitli through four calls of lasit. The detail expressions, the group sums and the
 * detail's suppression test all look up the current row there through Rinda. GrVeids shapes the
 * SQL, the sort order and the visible footers, so it must be set before the query is built, and
 * Sagatavot must run before the bands print.
 */
#include "reports/payment-reports/PrApmParPrecForm.h"

#include "common/data/Kludas.h"
#include "common/data/Valodas.h"
#include "common/output/DrukasSesija.h"
#include "platform/db/Query.h"
#include "reports/ramis/AtlasesJosla.h"

#include <cmath>

namespace {

// The waybill's added costs and the sale value of a line with VAT, its mark-up and cash discount
// (a percentage not written down counts as 0).
const QString Izmaksas = QStringLiteral(
    "(COALESCE(O_PAVOUT.CITAS_IZM, 0) + COALESCE(O_PAVOUT.CITAS_18, 0) + COALESCE(O_PAVOUT.CITAS2_IZM, 0) + "
    "COALESCE(O_PAVOUT.CITAS2_18, 0))");
// Each percentage is a separate factor: price 10, quantity 2, mark-up 20 and VAT 21 give 10 * 2 *
// 1.2 * 1.21 = 29.04. The discount is added like the others, so a stored -5 multiplies by 0.95 and
// a stored 5 by 1.05.
const QString PardSumma = QStringLiteral(
    "O_PRCOUT.CENA * O_PRCOUT.DAUDZUMS * (1 + COALESCE(O_PRCOUT.PIECENOJ, 0) / 100) * "
    "(1 + COALESCE(O_PRCOUT.NODOKLIS, 0) / 100) * (1 + COALESCE(O_PRCOUT.SKONTO_ATL, 0) / 100)");
// A line without a purchase price contributes 0, and its quantity still counts in the other row.
const QString IepSumma = QStringLiteral("O_PRCOUT.DAUDZUMS * COALESCE(O_PRCOUT.IEP_CENA, 0)");

// The sale value's factor that adds its share of the added costs, by its part of the total without them;
// a total of 0, or of added costs alone, adds none.
QString IzmaksuFaktors() {
    // With a total of 110 that includes costs of 10, the factor is 1 + 10 / 100 = 1.1, so a line
    // of 50 becomes 55 and two such lines add up to 110 again. The CASE guards the division.
    // Izmaksas carries its own parentheses, which the subtraction and the division here rely on.
    return QStringLiteral(
               "(CASE WHEN COALESCE(O_PAVOUT.KOPSUMMA, 0) <> 0 AND COALESCE(O_PAVOUT.KOPSUMMA, 0) - %1 "
               "<> 0 THEN 1 + %1 / (O_PAVOUT.KOPSUMMA - %1) ELSE 1 END)")
        .arg(Izmaksas);
}

// The order is fixed: the position here is the column number that vertiba takes, and the position
// in Rindas is the index into its three figures. The names are also joined to form element names
// such as SakAtlDaudz.
const char* const Ailes[4] = {"SakAtl", "Izrakst", "Apmaks", "BeigAtl"};
const char* const Rindas[3] = {"Daudz", "Iep", "Pard"};
// Four columns of 36.5 starting at 131 end at 277, the page width set in the constructor; change
// these numbers together.
constexpr double AilesX = 131, AilesPlatums = 36.5;

} // namespace

TPrApmParPrec::TPrApmParPrec(db::Connection& db)
    : TPrApmaksuAtskaite(db, QStringLiteral("PrApmParPrec"),
                         QStringLiteral("APMAKSU SADALĪJUMS PAR PRECĒM")) {
    QuickRep1.page.landscape = true;
    LapasPlatums(QuickRep1, 277);
    const double y = AtlasesJosla(QuickRep1, QRBand1,
                                  {{"NodaluAtlase", "Nodaļa/Noliktava (-s):"},
                                   {"PrecuGrupuAtlase", "Preču grupa(-s) :"},
                                   {"KlientuAtlase", "Klients(-i) :"},
                                   {"PrecuAtlase", "Prece(-s):"},
                                   {"Papild1GrupuAtlase", "1.Papildus grupa(-s) :"},
                                   {"Papild2GrupuAtlase", "2.Papildus grupa(-s) :"},
                                   {"Papild3GrupuAtlase", "3.Papildus grupa(-s) :"},
                                   {"KlientuGrupuAtlase", "Klientu grupa(-s) :"},
                                   {"AgentuAtlase", "Aģenti(-s) :"}},
                                  nullptr);
    QRBand1->height = y + 1;

    const QFont virsraksti = rep::defaultFont(8, true), teksts = rep::defaultFont(8);
    QRBand3->height = 10;
    QRBand3->frame.top = QRBand3->frame.bottom = true;
    const auto virsraksts = [&](const char* v, const char* t, double x, double w, Qt::Alignment a) {
        rep::Element* e = QRBand3->addLabel(QString::fromLatin1(v), x, 1, w, 8, QString::fromUtf8(t));
        e->font = virsraksti;
        e->stretch = true;
        e->align = a | Qt::AlignTop;
    };
    virsraksts("lbArtikuls", "Artikuls", 0, 24, Qt::AlignLeft);
    virsraksts("lbPrece", "Zovade nosaukums", 25, 68, Qt::AlignLeft);
    const char* const ailuVirsraksti[4] = {"Sākuma atlikums (apmaksai)", "Pārdots", "Apmaksāts",
                                           "Beigu atlikums (apmaksai)"};
    // The columns start at 131, 167.5, 204 and 240.5, each 1 narrower than its step to leave a
    // gap. The temporary byte array lives until the call ends, and virsraksts copies the name into
    // a QString, so no pointer outlasts it.
    for (int a = 0; a < 4; ++a)
        virsraksts(QStringLiteral("lb%1").arg(QString::fromLatin1(Ailes[a])).toLatin1().constData(),
                   ailuVirsraksti[a], AilesX + a * AilesPlatums, AilesPlatums - 1, Qt::AlignRight);

    // the detail: article and name, then the twelve figures on three lines
    QRBand2->height = 13;
    QRBand2->frame.bottom = true;
    QRBand2->addField(QStringLiteral("ARTIKULS"), 0, 0.5, 24, 4, QStringLiteral("ARTIKULS"))->font = teksts;
    rep::Element* prece = QRBand2->addField(QStringLiteral("PRECE"), 25, 0.5, 68, 4, QStringLiteral("PRECE"));
    prece->font = teksts;
    prece->stretch = true;
    QRBand2->addLabel(QStringLiteral("lbDaudz"), 94, 0.5, 36, 4, QStringLiteral("Daudz.:"))->font = teksts;
    QRBand2->addLabel(QStringLiteral("lbIep"), 94, 4.5, 36, 4, QStringLiteral("Iep.summa bez PVN:"))->font =
        teksts;
    // purchase sums are not shown to a user who may see no purchase prices
    const auto vertibasLauks = [this](rep::Element* e, int rinda) {
        // Row 1 is the purchase sum in the detail and in the footers alike, which is why both pass
        // through this lambda. The check runs for each print of the field, and the text is
        // replaced after the value has been formatted.
        if (rinda == 1)
            e->onPrint = [this](QString& t) {
                if (IepirkumaCenaSlepta(false)) t = Slepts;
            };
        e->align = Qt::AlignRight | Qt::AlignTop;
    };
    for (int a = 0; a < 4; ++a)
        for (int r = 0; r < 3; ++r) {
            const QString v = QString::fromLatin1(Ailes[a]) + QString::fromLatin1(Rindas[r]);
            // The row tops are 0.5, 4.5 and 8.5, so the last figure ends at 12.5, inside the band
            // height of 13.
            const double x = AilesX + a * AilesPlatums, top = 0.5 + r * 4;
            // a and r are captured by value because the expression is evaluated during printing,
            // long after the loops have ended.
            rep::Element* e = QRBand2->addExpression(
                v, x, top, AilesPlatums - 1, 4, [this, a, r] { return QVariant(vertiba(a, r)); },
                QStringLiteral("#0.000"));
            e->font = teksts;
            vertibasLauks(e, r);
        }

    // the agent's and the goods group's footers and the summary: a heading and twelve sums each
    rep::Group* agenti = QuickRep1.addGroup(QStringLiteral("AgentuGrupasSakums"),
                                            QStringList{QStringLiteral("ISAGENTS")}, 0, 13.5);
    // The agent group is added first and is the outer one. The inner key repeats ISAGENTS, so the
    // same goods group under the next agent starts a new group with fresh sums.
    rep::Group* grupas =
        QuickRep1.addGroup(QStringLiteral("PrecuGrupasSakums"),
                           QStringList{QStringLiteral("ISAGENTS"), QStringLiteral("ISPRGRUPA")}, 0, 13.5);
    // Sagatavot finds the two footers by these names to switch them on or off, so the names must
    // match there.
    agenti->footer()->name = QStringLiteral("AgentuGrupasBeigas");
    grupas->footer()->name = QStringLiteral("PrecuGrupasBeigas");
    // The sums end at 12.5 and the remark takes 14 to 18, which the height of 19 has to hold.
    QRBand4->height = 19;
    QRBand4->frame.top = true;
    // A null grupa makes the sums run over the whole report, and a null lauks means there is no
    // name to print beside the heading.
    struct Kopsumma {
        rep::Band* josla;
        rep::Group* grupa;
        const char *prefikss, *virsraksts, *lauks;
    } const kopsummas[] = {{grupas->footer(), grupas, "Gr", "Kopā preču grupai :", "PRGRUPA"},
                           {agenti->footer(), agenti, "Ag", "Kopā aģentam :", "AGENTS"},
                           {QRBand4, nullptr, "Kop", "Kopā :", nullptr}};
    for (const Kopsumma& k : kopsummas) {
        const QString p = QString::fromLatin1(k.prefikss);
        k.josla->frame.top = true;
        k.josla->addLabel(p + QStringLiteral("Teksts"), 0, 0.5, 34, 4, QString::fromUtf8(k.virsraksts))
            ->font = virsraksti;
        if (k.lauks) {
            rep::Element* n = k.josla->addField(p + QStringLiteral("Nosaukums"), 35, 0.5, 58, 4,
                                                QString::fromLatin1(k.lauks));
            n->font = virsraksti;
            n->stretch = true;
        }
        const char* const rinduTeksti[3] = {"Daudzums :", "Iep.summa bez PVN:", "Pārd.summa ar PVN:"};
        for (int r = 0; r < 3; ++r)
            k.josla
                ->addLabel(p + QStringLiteral("Rinda%1").arg(r), 94, 0.5 + r * 4, 36, 4,
                           QString::fromUtf8(rinduTeksti[r]))
                ->font = virsraksti;
        for (int a = 0; a < 4; ++a)
            for (int r = 0; r < 3; ++r) {
                // The prefix keeps the names of the three sets apart: the paid sale sum is
                // GrApmaksPard, AgApmaksPard and KopApmaksPard.
                const QString v = p + QString::fromLatin1(Ailes[a]) + QString::fromLatin1(Rindas[r]);
                rep::Sum* s = QuickRep1.addSum(
                    v, [this, a, r] { return vertiba(a, r); }, k.grupa);
                // rows left out of the detail (all of them in the agent kinds) still count
                s->includeSuppressed = true;
                // Quantities keep three decimals in the footers and sums of money two, while the
                // detail prints three for both.
                rep::Element* e =
                    k.josla->addSum(v, AilesX + a * AilesPlatums, 0.5 + r * 4, AilesPlatums - 1, 4, s,
                                    r == 0 ? QStringLiteral("#0.000") : QStringLiteral("#0.00"));
                e->font = virsraksti;
                vertibasLauks(e, r);
            }
    }
    QRBand4
        ->addLabel(QStringLiteral("lbPiezime"), 0, 14, 190, 4,
                   QStringLiteral("Summā ieskaitītās rezlizācijas pavadzīmju pieskaitāmās izmaksas."))
        ->font = teksts;

    // kinds 0 and 1 leave out the rows with nothing in them; the agent kinds print their footers only
    QRBand2->beforePrint = [this] {
        // Returning false suppresses the detail row; the sums still take it in through
        // includeSuppressed.
        if (agentiem()) return false;
        const Skaitli s = Rinda();
        for (const auto* v : {&s.sak, &s.izr, &s.apm})
            for (double x : *v)
                if (std::fabs(x) >= 0.0005) return true;
        return false;
    };
}

bool TPrApmParPrec::Opcija(const QString& n, const QVariant& v) {
    // A name other than GrVeids is refused with false, so the caller can tell that it was not
    // taken.
    if (n != QLatin1String("GrVeids")) return false;
    // A number outside 0 to 3, or a value that is no number, becomes kind 0: 7 gives 0, 3 stays 3.
    GrVeids = v.toInt() >= 0 && v.toInt() <= 3 ? v.toInt() : 0;
    return true;
}

db::ColumnList TPrApmParPrec::Kolonnas() const {
    db::ColumnList k;
    // Some columns are listed under a bare and a qualified name, so a condition may use either.
    // The columns come from O_PAVOUT, O_PRCOUT, N_KLPREC and N_KLIENT; BazesSql and both queries
    // in lasit join all four, and a new column must keep to that.
    k.add(QStringLiteral("ISNODALA"), QStringLiteral("O_PAVOUT.ISNODALA"))
        .add(QStringLiteral("O_PAVOUT.ISNODALA"), QStringLiteral("O_PAVOUT.ISNODALA"))
        .add(QStringLiteral("ISKLIENT"), QStringLiteral("O_PAVOUT.ISKLIENT"))
        .add(QStringLiteral("ISKLGRUPA"), QStringLiteral("N_KLIENT.ISKLGRUPA"))
        .add(QStringLiteral("ISAGENTS"), QStringLiteral("O_PAVOUT.ISAGENTS"))
        .add(QStringLiteral("O_PAVOUT.ISAGENTS"), QStringLiteral("O_PAVOUT.ISAGENTS"))
        .add(QStringLiteral("N_KLIENT.ISKLAGENTS"), QStringLiteral("N_KLIENT.ISKLAGENTS"))
        .add(QStringLiteral("ISPRGRUPA"), QStringLiteral("N_KLPREC.ISPRGRUPA"))
        .add(QStringLiteral("ISPRECE"), QStringLiteral("O_PRCOUT.ISPRECE"));
    for (const char* g : {"N_KLPREC.ISPAPILDGRUP1", "N_KLPREC.ISPAPILDGRUP2", "N_KLPREC.ISPAPILDGRUP3"})
        k.add(QString::fromLatin1(g), QString::fromLatin1(g));
    return k;
}

std::vector<const db::Condition*> TPrApmParPrec::Nosacijumi() const {
    // lasit merges this same list, so a condition added here narrows the figures as well.
    return {&NodaluWhere, &KlientuWhere,      &KlGrupuWhere,      &AgentuWhere,      &PrecuGrupuWhere,
            &PrecuWhere,  &Papild1GrupuWhere, &Papild2GrupuWhere, &Papild3GrupuWhere};
}

// Every goods item sold up to the period's end (in the agent kinds per agent of the waybills); a goods
// item without a group keeps its row.
QString TPrApmParPrec::BazesSql() const {
    const bool ag = agentiem();
    // There is no lower date bound, because goods sold only before the period may still have an
    // opening balance. Outside the agent kinds ISAGENTS is a constant 0, the same 0 that lasit
    // selects, so that the keys in m_skaitli meet. AGENTS must exist in either case, since the
    // agent footer has a field on it.
    return QStringLiteral(
               "SELECT N_KLPREC.ISN ISPRECE, N_KLPREC.ARTIKULS, N_KLPREC.GNOS PRECE, N_PRGRUP.GNOS PRGRUPA, "
               "N_PRGRUP.ISN ISPRGRUPA, ") +
           (ag ? QStringLiteral("N_AGENTS.GNOS AGENTS, N_AGENTS.ISN ISAGENTS ")
               : QStringLiteral("N_PRGRUP.GNOS AGENTS, 0 ISAGENTS ")) +
           QStringLiteral("FROM O_PAVOUT JOIN O_PRCOUT ON O_PRCOUT.ISPAVOUT = O_PAVOUT.ISN "
                          "JOIN N_KLPREC ON O_PRCOUT.ISPRECE = N_KLPREC.ISN "
                          "JOIN N_KLIENT ON O_PAVOUT.ISKLIENT = N_KLIENT.ISN "
                          "LEFT JOIN N_PRGRUP ON N_KLPREC.ISPRGRUPA = N_PRGRUP.ISN ") +
           (ag ? QStringLiteral("JOIN N_AGENTS ON N_AGENTS.ISN = O_PAVOUT.ISAGENTS ") : QString()) +
           QStringLiteral("WHERE O_PAVOUT.DATUMS < :DATBEIGAS");
}

QString TPrApmParPrec::OrderBy(int) const {
    // Grouping leaves one row per goods item, or per item and agent. Repeated rows would each look
    // up the same figures, and the footers would count them again.
    const QString grupa =
        QStringLiteral(
            " GROUP BY N_KLPREC.ISN, N_KLPREC.ARTIKULS, N_KLPREC.GNOS, N_PRGRUP.GNOS, N_PRGRUP.ISN") +
        (agentiem() ? QStringLiteral(", N_AGENTS.GNOS, N_AGENTS.ISN") : QString());
    // The sort has to keep the rows of each printed group together: kind 2 by agent, kind 3 by
    // agent and then goods group. ISN follows each GNOS so that two agents or groups of one name
    // do not mix.
    switch (GrVeids) {
    case 1:
        return grupa +
               QStringLiteral(
                   " ORDER BY N_PRGRUP.GNOS, N_PRGRUP.ISN, N_KLPREC.ARTIKULS, N_KLPREC.GNOS, N_KLPREC.ISN");
    case 2:
        return grupa +
               QStringLiteral(
                   " ORDER BY N_AGENTS.GNOS, N_AGENTS.ISN, N_KLPREC.ARTIKULS, N_KLPREC.GNOS, N_KLPREC.ISN");
    case 3:
        return grupa + QStringLiteral(" ORDER BY N_AGENTS.GNOS, N_AGENTS.ISN, N_PRGRUP.GNOS, N_PRGRUP.ISN, "
                                      "N_KLPREC.ARTIKULS, N_KLPREC.GNOS, N_KLPREC.ISN");
    default:
        return grupa + QStringLiteral(" ORDER BY N_KLPREC.ARTIKULS, N_KLPREC.GNOS, N_KLPREC.ISN");
    }
}

void TPrApmParPrec::Parametri() {
    // The main query has no :DATNO, so only the end is bound: the day after DatumsLidz at
    // midnight, which the strict < excludes.
    ReportSQL.setParam(QStringLiteral("DATBEIGAS"), QDateTime(DatumsLidz.addDays(1), QTime(0, 0)));
}

void TPrApmParPrec::VaicajumaKluda(const QString& kluda) {
    MyErrorHandle(Savienojums(), FormasLietotajs(*this).LietotajaVards,
                  QStringLiteral("TPrApmParPrec::QuickRep1BeforePrint"),
                  TranslateLine(QStringLiteral("TPrApmParPrec"), QStringLiteral("QuickRep1BeforePrintM1"),
                                QStringLiteral("Nav pareizi izveidota atlase !!! ")) +
                      QStringLiteral("\n\n"),
                  kluda);
}

// The figures of every goods row from four grouped reads: sales and payments, before the period and in
// it. A line's share of the added costs and of a payment is linear in the line, so the reads sum the
// lines' shares straight away.
void TPrApmParPrec::Sagatavot() {
    // The footers are set on every run, before the early return below, because GrVeids may have
    // changed since the last one.
    QuickRep1.band(QStringLiteral("AgentuGrupasBeigas"))->enabled = agentiem();
    QuickRep1.band(QStringLiteral("PrecuGrupasBeigas"))->enabled = GrVeids == 3;
    // lasit adds to what is already stored, so without clearing a second run would double the
    // figures.
    m_skaitli.clear();
    if (!ReportSQL.active() || ReportSQL.eof()) return;
    // Sales before the period raise the opening figures and payments before it lower them; sales
    // and payments within it fill izr and apm.
    for (bool apmaksas : {false, true})
        for (bool periods : {false, true})
            lasit(apmaksas, periods);
}

void TPrApmParPrec::lasit(bool apmaksas, bool periods) {
    db::Condition atlase;
    for (const db::Condition* n : Nosacijumi())
        atlase.add(*n);
    db::ColumnList k = Kolonnas();
    const QString datums =
        apmaksas ? QStringLiteral("O_APMAKS.APMAKS_DAT") : QStringLiteral("O_PAVOUT.DATUMS");
    // The second column is the agent half of the m_skaitli key and must agree with ISAGENTS in
    // BazesSql, including the constant 0.
    QString sql = QStringLiteral("SELECT O_PRCOUT.ISPRECE, ") +
                  (agentiem() ? QStringLiteral("O_PAVOUT.ISAGENTS") : QStringLiteral("0"));
    if (apmaksas) {
        // the part of the waybill a payment pays; an allocation to an order is no waybill's
        const QString dala = QStringLiteral("COALESCE(O_APMPAV.SUMMA, 0) / O_PAVOUT.KOPSUMMA");
        // An allocation of 55 to a waybill of 110 gives a share of 0.5: of 4 pieces 2 count as
        // paid, and of a sale value of 110, 55. KOPSUMMA <> 0 keeps that division defined. IS
        // DISTINCT FROM also keeps allocations whose PASUTIJUMS is NULL, which a plain <> would
        // drop.
        sql += QStringLiteral(", SUM(O_PRCOUT.DAUDZUMS * %1), SUM(%2 * %1), SUM(%3 * %4 * %1) FROM O_APMAKS "
                              "JOIN O_APMPAV ON O_APMPAV.ISAPMAKS = O_APMAKS.ISN "
                              "JOIN O_PAVOUT ON O_PAVOUT.ISN = O_APMPAV.ISPAVADZ "
                              "JOIN O_PRCOUT ON O_PRCOUT.ISPAVOUT = O_PAVOUT.ISN "
                              "JOIN N_KLPREC ON O_PRCOUT.ISPRECE = N_KLPREC.ISN "
                              "JOIN N_KLIENT ON O_APMAKS.ISKLIENT = N_KLIENT.ISN "
                              "WHERE O_APMAKS.SANEM_IZR = 2 AND O_APMPAV.PASUTIJUMS IS DISTINCT FROM 'T' "
                              "AND O_PAVOUT.KOPSUMMA <> 0 AND ")
                   .arg(dala, IepSumma, PardSumma, IzmaksuFaktors());
        // For payments the client is the one on the payment, matching the join of N_KLIENT in this
        // query.
        k.add(QStringLiteral("ISKLIENT"), QStringLiteral("O_APMAKS.ISKLIENT"));
    } else {
        sql += QStringLiteral(", SUM(O_PRCOUT.DAUDZUMS), SUM(%1), SUM(%2 * %3) FROM O_PAVOUT "
                              "JOIN O_PRCOUT ON O_PRCOUT.ISPAVOUT = O_PAVOUT.ISN "
                              "JOIN N_KLPREC ON O_PRCOUT.ISPRECE = N_KLPREC.ISN "
                              "JOIN N_KLIENT ON O_PAVOUT.ISKLIENT = N_KLIENT.ISN WHERE ")
                   .arg(IepSumma, PardSumma, IzmaksuFaktors());
    }
    // The two ranges meet without overlap: with DatumsNo 01.03. a sale of 28.02. goes into the
    // opening figures and one of 01.03. at 00:00 into the period.
    sql += periods ? datums + QStringLiteral(" >= :DATNO AND ") + datums + QStringLiteral(" < :DATBEIGAS")
                   : datums + QStringLiteral(" < :DATNO");
    // The conditions must come before GROUP BY, and the agent is grouped exactly when it is
    // selected above.
    sql += atlase.andSql(k) + QStringLiteral(" GROUP BY O_PRCOUT.ISPRECE") +
           (agentiem() ? QStringLiteral(", O_PAVOUT.ISAGENTS") : QString());

    db::Query q(Savienojums(), sql, &Lasisana());
    atlase.bind(q);
    q.setParam(u"DATNO", QDateTime(DatumsNo, QTime(0, 0)));
    // The query for the time before the period has no :DATBEIGAS, so the parameter is set only for
    // the other one.
    if (periods) q.setParam(u"DATBEIGAS", QDateTime(DatumsLidz.addDays(1), QTime(0, 0)));
    for (q.open(); !q.eof(); q.next()) {
        // The record is created at first access, so it does not matter which of the four reads
        // meets a goods item first.
        Skaitli& s = m_skaitli[qMakePair(q.field(0).asInt64(), q.field(1).asInt64())];
        std::array<double, 3>& a = periods ? (apmaksas ? s.apm : s.izr) : s.sak;
        // Earlier payments are subtracted from the same array that earlier sales were added to:
        // 100 sold and 60 paid before the period leave 40 as the opening figure.
        const double zime = apmaksas && !periods ? -1 : 1;
        for (int i = 0; i < 3; ++i)
            a[size_t(i)] += zime * q.field(2 + i).asDouble();
    }
    Papildus(sql);
}

TPrApmParPrec::Skaitli TPrApmParPrec::Rinda() {
    if (!ReportSQL.active() || ReportSQL.eof()) return {};
    // value() returns a default record when the key is missing and inserts nothing, so looking up
    // a row does not change m_skaitli.
    return m_skaitli.value(
        qMakePair(ReportSQL.field(u"ISPRECE").asInt64(), ReportSQL.field(u"ISAGENTS").asInt64()));
}

double TPrApmParPrec::vertiba(int aile, int rinda) {
    const Skaitli s = Rinda();
    // Columns 0 to 2 are stored figures; any other number takes the closing ones, which beigas()
    // works out. vertiba(2, 1) is thus the purchase sum of what was paid in the period. rinda is
    // not checked and must be 0 to 2.
    const std::array<double, 3> v = aile == 0 ? s.sak : aile == 1 ? s.izr : aile == 2 ? s.apm : s.beigas();
    return v[size_t(rinda)];
}
